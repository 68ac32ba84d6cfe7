// app/frame/RZ_main_frame.cpp - the main frame's start-up, layout, message helpers and closing.
#include "app/frame/RZ_main_frame.h"

#include <algorithm>


#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/charts/PT_tree_window.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/navigator_page_makers.h"
#include "app/frame/open_files.h"
#include "app/model/PC_record_constants.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/services/media_folder.h"
#include "app/tools/working_folder.h"
#include "platform/event/event_queue.h"
#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "platform/sys/system.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using namespace vexomir;

namespace {
std::string str(int v) {
    return std::to_string(v);
}

// Sets up the fonts of the main window's first picture at the default theme: the font engine
// and the faces, and the sizes measured (any other theme still finds the engine and faces
// ready). Runs beside the display's start; a failure is met again, and reported, where the
// font is first used.
void setUpFirstFonts(int dpi) {
    try {
        Ref<AH> theme = AH::createNewInstance();
        for (const Font& f : {theme->getLabelFont(), theme->getSystemFont(), theme->getApplicationFont()})
            FontMetrics measured(f);
        for (const Font& f : QR::titleFonts(dpi)) FontMetrics measured(f);
    } catch (...) {
    }
}
}  // namespace

String RZ::doTitle() {
    return String(std::string(PC::PRODUCTNAME) + "  " +
                  QP::getInstance().stxt(QP::getInstance().g24).toUtf8());
}

bool RZ::readArguments(const std::vector<String>& args) {
    QP& qp = QP::getInstance();
    bool viewonly = false;
    FrameOptions& o = FrameSettings::options();
    o.vset = false;
    for (const String& arg : args) {
        auto parts = parseStringArray(arg, String("="), true);
        if (parts.length() == 2) {
            if (parts[0].equalsIgnoreCase(qp.stxt(qp.g22))) {
                viewonly = !parts[1].equalsIgnoreCase(String("n"));
                o.vset = true;
            }
        } else {
            RunLog::line(qp.stxt(qp.g23).toUtf8() + arg.toUtf8());
        }
    }
    return viewonly;
}

std::shared_ptr<std::jthread> RZ::setUpFontsAhead() {
    return std::make_shared<std::jthread>(setUpFirstFonts, FB::getScreenResolution());
}

Ref<RZ> RZ::start(const std::vector<String>& args, StartupEnvironment env) {
    QP::getInstance(String(""));
    bool viewonly = readArguments(args);
    Ref<RZ> rz = make<RZ>(viewonly, std::move(env));
    if (rz->hasLeft()) return nullptr;
    rz->open();
    return rz;
}

RZ::RZ(bool viewonly, StartupEnvironment env) : AC(doTitle()), env_(std::move(env)), qp_(QP::getInstance()) {
    setUpNavigatorPages();
    ToolHost::setCurrent(this);
    int dpi = env_.dpi > 0 ? env_.dpi : FB::getScreenResolution();
    if (env_.fontsAhead && env_.fontsAhead->joinable())
        fontsAhead_ = std::move(*env_.fontsAhead);
    else
        fontsAhead_ = std::jthread(setUpFirstFonts, dpi);
    env_.fontsAhead = nullptr;
    Dimension screen = FB::getScreenSize();
    int W = env_.screenWidth > 0 ? env_.screenWidth : screen.width;
    int H = env_.screenHeight > 0 ? env_.screenHeight : screen.height;
    int pix = env_.pix > 0 ? env_.pix : FB::getPixelSize();
    FrameMetrics::init(W, H, dpi, pix);
    st_.viewonly = viewonly;
    openid_ = 0;

    if (W < 1024) {
        showInfo(140, {String::valueOf(W)}, true);
        leave(0);
        return;
    }
    String os = (env_.osName.isNull() ? sysget(String("os.name")) : env_.osName).toLowerCase();
    if (os.indexOf(String("windows 95")) >= 0) {
        showInfo(142, {os}, true);
        leave(0);
        return;
    }
    writeHeader();

    FrameSettings::options().setDefaults();
    getRootPane()->setBeepAllowed(true);
    props_ = qp_.stxt(qp_.g52);
    loadSettings(settingsPath());
    getRootPane()->setBeepAllowed(FrameSettings::options().allowbeep);

    ah_ = AH::getCurrentInstance();
    ah_->setColors(st_.themescheme);
    ah_->setFonts(st_.themefont);
    getRootPane()->setIH(ah_);

    buildMenus();
    buildLayout();
    getRootPane()->trees();
    fontsAhead_ = std::jthread();  // its fonts are in use now; it has ended or ends here
    placeWindow();
    ca2_->invalidate();
    eafile_->addActionReceiver(this);
    addWindowListener(this);
    getRootPane()->setDefaultFirstFocus(eafile_.get());
}

void RZ::open() {
    // Shown once made (a window shows only when the registry can hold it), then the rest runs
    // between the events it answers. The root pane takes the window's size now (not when the
    // resize event comes) and the whole window is drawn, so it appears painted, at its place
    // and size, before any of the posted steps run.
    Rectangle b = getBounds();
    getRootPane()->windowResized(b.width, b.height);
    if (Ref<Graphics> g = getGraphics()) {
        update(*g);
        g->dispose();
    }
    setVisible(true);
    EventQueue::invokeLater(WeakRef<Object>(this), [this] { continueStartup(); });
}

RZ::~RZ() {
    if (ToolHost::current() == this) ToolHost::setCurrent(nullptr);
    for (const Ref<Window>& w : frames_)
        if (w) w->removeWindowListener(this);
}

void RZ::writeHeader() {
    auto prop = [](const char* k) { return sysget(String(k)).toUtf8(); };
    userdir_ = env_.userdir.isNull() ? sysget(String("user.dir")) : env_.userdir;
    FrameSettings::userdir() = userdir_;
    RunLog::line(std::string(PC::PRODUCTNAME) + " " + PC::PRODUCTVERSION + " Log File");
    RunLog::line("Run D/T: " + String::fromChars(getRootPane()->getDateTimeStamp()).toUtf8());
    RunLog::line("OS: " + prop("os.name") + " Version: " + prop("os.version"));
    RunLog::line("Run-time: " + prop("runtime.version") + " " + prop("runtime.format.version") + " " +
                 prop("runtime.vendor"));
    RunLog::line("Run-time: " + prop("runtime.home"));
    RunLog::line(std::string("Locale: ") + "en_GB English (United Kingdom)");
    RunLog::line("Total memory: " + std::to_string(Runtime::totalMemory()));
    RunLog::line(" Free memory: " + std::to_string(Runtime::freeMemory()));
    RunLog::line("User dir: " + userdir_.toUtf8());
    RunLog::line("Screen statistics: " + str(FrameMetrics::screenWidth) + "/" +
                 str(FrameMetrics::screenHeight) + "/" + str(FrameMetrics::DPI) + "/" +
                 str(FrameMetrics::PIX));
}

String RZ::settingsPath() const {
    // ".\CONFIG\SETTINGS.PRP" names the working folder; it is spelt out so the program's folder
    // is meant even where the process's current folder differs (tests).
    String p = props_.isNull() ? qp_.stxt(qp_.g52) : props_;
    if (p.startsWith(String(".\\"))) p = String(userdir_.toUtf8() + p.substring(1).toUtf8());
    return File::mapName(p);  // written as this system writes paths, with "/"
}

void RZ::buildLayout() {
    using F = FrameMetrics;
    AA* aa0 = getRootPane()->getContentPane();
    aa0->setBorder(String(), AA::EMPTY, 0, 0, 0, 0, 0);
    aa0->setLayoutManager(make<LE>(0, false));
    ca1_ = make<CA>();
    ca1_->setLayoutManager(make<LD>(F::GAP12, false));
    ca1_->setBorder(String(), AA::EMPTY, 0, F::GAP8, F::GAP6, F::GAP12, F::GAP6);
    ca1_->add(make<CL>(qp_.stxt(qp_.g51)), Constraint("P"));
    eafile_ = make<EA>(Array<String>{qp_.stxt(qp_.g41)});
    eafile_->setFontStyle(0);
    eafile_->setPendingAllowed(false);
    ca1_->add(eafile_, Constraint("G"));
    aa0->add(ca1_, Constraint("P"));
    ca2_ = make<CA>();
    lc_ = make<LC>(ca2_.get());
    ca2_->setLayoutManager(lc_);
    auto title = make<CA>();
    title->setLayoutManager(make<LE>(0, false));
    qr_ = make<QR>();
    title->add(qr_, Constraint("G"));
    progress_ = make<CM>();
    progress_->setFontStyle(1);
    title->add(progress_, Constraint("P"));
    ca2_->add(title, Constraint(" "));
    aa0->add(ca2_, Constraint("G"));
    lc_->show(String(" "));
}

void RZ::placeWindow() {
    int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    if (st_.mxext == 0 || st_.myext == 0) {
        st_.mxorg = st_.myorg = 0;
        st_.mxext = std::max(W * 3 / 4, 925);
        st_.myext = std::max(H * 3 / 4, 745);
    } else {
        st_.mxext = std::min(st_.mxext, W);
        st_.myext = std::min(st_.myext, H);
        if (st_.mxorg >= W) st_.mxorg = 0;
        if (st_.myorg >= H) st_.myorg = 0;
    }
    setBounds(st_.mxorg, st_.myorg, st_.mxext, st_.myext);
}

template <class W>
void RZ::placeToolWindow(W& w, int x, int y, int cw, int ch) {
    if (cw == 0 || ch == 0) {
        w.setDefaultSize();
        w.setLocation(std::max(FrameMetrics::screenWidth - w.getWidth(), 0), 0);
    } else {
        w.setBounds(x, y, cw, ch);
    }
}

void RZ::continueStartup() {
    Cursor kept = getCursor();
    setCursor(Cursor(Cursor::WAIT_CURSOR));
    clpbd_ = make<PU>(getNextWindowId());
    frames_.push_back(clpbd_);
    placeToolWindow(*clpbd_, st_.cxorg, st_.cyorg, st_.cxext, st_.cyext);
    clpbd_->setMode(FrameSettings::options().clipboardmode);
    clpbd_->showLater();  // shows only while the clipboard option is on
    // The character grid keeps its packed size; a remembered place is kept, else the top right,
    // and the grid stays within the screen (its size at this font step may not be the one saved).
    r9_ = make<R9>();
    r9_->addGenericReceiver(this);
    if (st_.pxext != 0 && st_.pyext != 0)
        r9_->setBounds(FrameMetrics::onScreen({st_.pxorg, st_.pyorg, r9_->getWidth(), r9_->getHeight()}));
    else
        r9_->setLocation(std::max(FrameMetrics::screenWidth - r9_->getWidth(), 0), 0);
    frames_.push_back(r9_);
    if (st_.charvis) r9_->showLater();
    for (int i = 0; i < static_cast<int>(st_.wintype.size()); i++) openWindow(i);
    // The program's folders where missing, and its own help documents in a HELP folder that
    // holds no help file, as every tool window's start alone makes them too.
    for (const std::string& line : WorkingFolder::prepare()) RunLog::line(line);
    removeLeftovers();
    loaddir_ = String(userdir_.toUtf8() + "/DATA/");
    setCursor(kept);
    EventQueue::invokeLater(WeakRef<Object>(this),
                            [this] { openFiles().loadRemembered([this] { finishStartup(); }); });
}

void RZ::removeLeftovers() {
    // Saves interrupted in an earlier run (a crash, a kill, a power cut) leave their unfinished
    // new files beside the targets: those of the program's folders and of the remembered files.
    std::vector<std::string> gone;
    auto add = [&gone](std::vector<std::string> more) { gone.insert(gone.end(), more.begin(), more.end()); };
    add(AtomicFileOutputStream::removeLeftoversIn(File(userdir_)));
    for (const char* n : {"DATA", "PAD", "REPORTS", "PDF", "CSV", "CONFIG"})
        add(AtomicFileOutputStream::removeLeftoversIn(File(String(userdir_.toUtf8() + "/" + n))));
    for (const String& name : st_.loadednames)
        if (!name.isNull() && name.length() > 0) add(AtomicFileOutputStream::removeLeftovers(File(name)));
    // Pictures are written beside their names too (loads, exports, the evidence editor), in the
    // media folders only when they are real folders.
    std::vector<std::string> refused;
    add(removeMediaLeftovers(userdir_, refused));
    for (const std::string& line : refused) RunLog::line(line);
    for (const std::string& path : gone) RunLog::line("Removed the leftover of an interrupted save: " + path);
}

void RZ::finishStartup() {
    int n = selectorCount() - 1;
    if (n == 0) {
        eafile_->setSelectedIndex(0);
    } else {
        eafile_->setSelectedIndex(1);
        lc_->show2(selectorItem(1));
        getRootPane()->getContentPane()->repaintDirect();
    }
    startupDone_ = true;
    if (n > 0)
        showInfo2(String("File Load"), String("Start-up loading of files complete.\n" + str(n) +
                                              (n == 1 ? " file loaded.\n" : " files loaded.\n")));
}

Ref<PM> RZ::getPM() {
    return make<PM>(static_cast<Window*>(this), true);
}

void RZ::showInfo(int n, const std::vector<String>& args, bool log) {
    Ref<PM> pm = getPM();
    pm->showInfo(n, args);
    if (log) RunLog::line(PM::getMsg(n));
    pm->dispose();
}

void RZ::showInfo2(const String& title, const String& text) {
    Ref<PM> pm = getPM();
    pm->showInfo(title, text);
    pm->dispose();
}

int RZ::showConfirm(const String& title, const String& text) {
    Ref<PM> pm = getPM();
    int r = pm->showConfirm(title, text);
    pm->dispose();
    return r;
}

void RZ::leave(int code) {
    if (code < 0) return;
    if (fontsAhead_.joinable()) fontsAhead_.join();
    left_ = true;
    startupDone_ = true;
    setVisible(false);
    // A window disposed here may still be closed later by what holds it (a file window closes its
    // tree window as the frame's tabs go): it forgets the frame now, so that closing never reaches
    // a frame taken apart.
    for (auto& w : std::vector<Ref<Window>>(frames_)) {
        w->dispose();
        w->removeWindowListener(this);
    }
    frames_.clear();
    dispose();
    if (env_.exit) {
        env_.exit(0);
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(0);
}

void RZ::loadSettings(const String& path) {
    SettingsFile::load(path, st_, FrameMetrics::screenWidth, FrameMetrics::screenHeight);
}

std::vector<String> RZ::savePads() {
    std::vector<String> files(frames_.size());
    auto key = [](const String& f) { return File(f).getAbsolutePath().toUtf8(); };
    std::vector<std::string> held;
    for (auto& w : frames_)
        if (auto* p = dynamic_cast<PS*>(w.get()))
            for (const String& f : {p->getFileName(), p->getUnreadFile(), p->getNumberedFile()})
                if (f.length() > 0) held.push_back(key(f));  // a file not read whole is held too
    auto isHeld = [&](const std::string& k) { return std::find(held.begin(), held.end(), k) != held.end(); };
    for (size_t i = 0; i < frames_.size(); i++) {
        auto* p = dynamic_cast<PS*>(frames_[i].get());
        if (!p) continue;
        if (p->getFileName().length() > 0) {
            p->saveFile();
            files[i] = p->getFileName();
            continue;
        }
        // A pad without a file writes into the numbered file of its last settings save; the
        // first time, its position's name, or the next one that no pad holds and no file has
        // (a text "New" left in its file, or one of an earlier run, is never written over).
        String name = p->getNumberedFile();
        if (name.length() == 0) {
            int n = static_cast<int>(i);
            name = SettingsFile::padPath(userdir_, n);
            while (isHeld(key(name)) || File(name).exists()) name = SettingsFile::padPath(userdir_, ++n);
            held.push_back(key(name));
        }
        if (p->saveFileAs(name).empty()) p->setNumberedFile(name);
        files[i] = name;
    }
    return files;
}

SettingsSnapshot RZ::snapshot(const std::vector<String>& padFiles) const {
    SettingsSnapshot s;
    s.stamp = String::fromChars(const_cast<RZ*>(this)->getRootPane()->getDateTimeStamp());
    s.screenW = FrameMetrics::screenWidth;
    s.screenH = FrameMetrics::screenHeight;
    s.dpi = FrameMetrics::DPI;
    Rectangle b = getBounds();
    s.main = {true, true, b.x, b.y, b.width, b.height};
    auto line = [](Window* w) {
        SettingsWindow sw;
        if (!w) return sw;
        Rectangle r = w->getBounds();
        return SettingsWindow{true, w->isVisible(), r.x, r.y, r.width, r.height};
    };
    s.clip = line(clpbd_.get());
    s.cmap = line(r9_.get());
    s.clipMode = clpbd_ ? clpbd_->getMode() : 0;
    for (size_t i = 0; i < frames_.size(); i++) {
        Window* w = frames_[i].get();
        auto* tree = dynamic_cast<PT*>(w);
        bool pad = dynamic_cast<PS*>(w) != nullptr;
        // A closed tree window is not reopened, nor one that shows no file.
        if (!pad && !(tree && !tree->isClosed() && tree->getFileName().length() > 0)) continue;
        Rectangle r = w->getBounds();
        String file = pad ? (i < padFiles.size() ? padFiles[i] : String("")) : tree->getFileName();
        SettingsFurtherWindow fw{static_cast<int>(i), pad, r.x, r.y, r.width, r.height, file};
        if (tree) {
            PT::ShownPerson shown = tree->shownPerson();
            fw.person = shown.id;
            fw.check = shown.check;
        }
        s.further.push_back(fw);
    }
    // The open files in the order of the open-file list, each under the name its window reports
    // (a file saved under a new name is remembered by that name).
    if (files_)
        for (const auto& pf : files_->files()) s.openFiles.push_back(pf->getFileName());
    return s;
}

void RZ::saveSettings(const String& path) {
    // Note pads save their text to their files first.
    std::vector<String> padFiles = savePads();
    SettingsFile::save(path, st_, snapshot(padFiles));
}

void RZ::addWindow(Window* w) {
    if (!w) return;
    w->addWindowListener(this);
    if (Ref<Object> r = w->selfRef()) frames_.push_back(std::static_pointer_cast<Window>(r));
}

void RZ::removeWindow(Window* w) {
    if (!w) return;
    w->removeWindowListener(this);
    for (auto it = frames_.begin(); it != frames_.end(); ++it)
        if (it->get() == w) {
            frames_.erase(it);
            return;
        }
}

void RZ::fileJoined(PFFileWindow& pf) {
    String name = pf.getFileName();
    std::erase_if(waitingTrees_, [&](const WaitingTree& w) {
        Ref<PT> tree = w.window.lock();
        if (!tree || tree->isClosed()) return true;
        if (w.file != name) return false;
        // The navigator's current person, when it has one, else the person the window showed.
        if (pf.adoptTreeWindow(tree) && !tree->worksheet()->getCurrentPerson())
            tree->showRemembered({w.person, w.check});
        return true;
    });
}

void RZ::openWindow(int i) {
    if (i < 0 || i >= static_cast<int>(st_.wintype.size())) return;
    const String& kind = st_.wintype[static_cast<size_t>(i)];
    String file = st_.winfile[static_cast<size_t>(i)];
    bool tree = kind == String("tree"), pad = kind == String("pad");
    if (!tree && !pad) return;
    if (tree && file.length() == 0) return;
    Cursor kept = getCursor();
    setCursor(Cursor(Cursor::WAIT_CURSOR));
    int number = getNextWindowId();
    Ref<PT> treeWindow;
    Ref<PS> padWindow;
    Ref<AC> w;
    // A tree window edits nothing: it says so, as the file window's own tree windows do.
    if (tree)
        w = treeWindow = make<PT>(number, true);
    else
        w = padWindow = make<PS>(number);
    frames_.push_back(w);
    int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    int cw = std::min(st_.winxext[static_cast<size_t>(i)], W),
        ch = std::min(st_.winyext[static_cast<size_t>(i)], H);
    if (cw != 0 && ch != 0)
        w->setSize(cw, ch);
    else if (tree)
        treeWindow->setDefaultSize();
    else
        padWindow->setDefaultSize();
    int x = st_.winxorg[static_cast<size_t>(i)], y = st_.winyorg[static_cast<size_t>(i)];
    if (x > W - 50) x = W / 2;
    if (y > H - 50) y = H / 2;
    // Within the screen, whatever the size and place remembered (a window saved at a larger
    // font step than the screen holds).
    w->setBounds(FrameMetrics::onScreen({x, y, w->getWidth(), w->getHeight()}));
    if (tree) {
        // The window waits, untitled and empty, for its file: once the file has joined the open
        // files the window is that file's tree window. The file is loaded, unshown, when not
        // open; a file that never joins leaves the window without one, and it is not reopened.
        auto at = [i](const std::vector<int>& v) {
            return static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
        };
        waitingTrees_.push_back({file, WeakRef<PT>(treeWindow.get()), at(st_.winperson), at(st_.wincheck)});
        if (PFFileWindow* open = openFiles().find(file))
            fileJoined(*open);
        else if (openFiles().checkFile(file, false))
            openFiles().load(file, false, false);
    } else if (file.length() > 0) {
        String inside = SettingsFile::padPathInside(userdir_, file);
        if (inside.isNull())
            RunLog::line("Note pad file refused (not in the PAD folder): " + file.toUtf8());
        else
            padWindow->loadFile(inside);
    }
    w->getRootPane()->invokeLater(w.get(), 1);
    setCursor(kept);
}

void RZ::walkTheme(bool colours) {
    std::lock_guard<std::recursive_mutex> guard(themeLock_);
    Cursor kept = getCursor();
    setCursor(Cursor(Cursor::WAIT_CURSOR));
    if (colours)
        ah_->setColors(st_.themescheme);
    else
        ah_->setFonts(st_.themefont);
    // Each window shows its new look at once: its whole root pane is painted again. A window
    // the new fonts made larger or smaller stays within the screen; one an earlier change moved
    // to keep it there goes back to where it stood before when that place holds it again.
    std::erase_if(movedByFonts_, [](const auto& m) { return !m.first.alive(); });
    auto walk = [this, colours](AB* rp) {
        Window* w = rp->getWindow();
        Rectangle before = w ? w->getBounds() : Rectangle{};
        if (colours)
            rp->colorTrees();
        else
            rp->fontTrees();
        if (w) {
            Rectangle now = w->getBounds();
            if (now.width != before.width || now.height != before.height) {
                auto kept = std::find_if(movedByFonts_.begin(), movedByFonts_.end(),
                                         [w](const auto& m) { return m.first.get() == w; });
                std::optional<FrameMetrics::Moved> moved;
                if (kept != movedByFonts_.end()) {
                    moved = kept->second;
                    movedByFonts_.erase(kept);
                }
                Rectangle placed = FrameMetrics::resizedOnScreen(before, now, moved);
                if (moved) movedByFonts_.emplace_back(WeakRef<Window>(w), *moved);
                if (placed != now) w->setBounds(placed);
            }
        }
        rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    };
    walk(getRootPane());
    // The registered windows and every other window the platform holds (the image viewers,
    // which are not in the window list), each once.
    std::vector<Ref<Window>> windows(frames_);
    for (auto& w : Window::getWindows())
        if (w.get() != this && std::find(windows.begin(), windows.end(), w) == windows.end()) windows.push_back(w);
    for (auto& w : windows) {
        if (auto* f = dynamic_cast<AC*>(w.get()))
            walk(f->getRootPane());
        else if (auto* d = dynamic_cast<AD*>(w.get()))
            walk(d->getRootPane());
        else
            w->repaint();  // a platform window without a root pane (a file or print dialog)
    }
    setCursor(kept);
}

void RZ::setThemeColors(int scheme) {
    st_.themescheme = scheme;
    walkTheme(true);
}

void RZ::setThemeFonts(int size) {
    st_.themefont = size;
    // The open menus were measured in the old size: they close, and the next opening measures
    // them in the new one.
    if (mbar_ && mbar_->getGroup()->getSelected()) {
        mbar_->force();
        mbar_->restoreFocus();
    }
    walkTheme(false);
}

void RZ::setProgressStart(const String& s) {
    std::lock_guard<std::mutex> guard(progressLock_);
    progressbz_ = s.isNull() ? std::u16string() : s.str();
    progressbzlen_ = progressbz_.size();
}

void RZ::updateProgress(int percent) {
    String text;
    {
        std::lock_guard<std::mutex> guard(progressLock_);
        if (percent >= 0) {
            // An estimate that falls short (a file cut short, a reader's short reads) never shows
            // more than the whole.
            if (percent > 100) percent = 100;
            if (progressbz_.size() < progressbzlen_) progressbz_.resize(progressbzlen_, u' ');
            progressbz_.resize(progressbzlen_);
            for (char c : std::to_string(percent)) progressbz_ += static_cast<char16_t>(c);
            progressbz_ += u'%';
            text = String(progressbz_);
        } else {
            progressbz_.clear();
            text = String("");
        }
    }
    // The display field belongs to the event thread; a loader's update is posted there.
    WeakRef<CM> field(progress_.get());
    auto apply = [field, text] {
        if (CM* f = field.get()) {
            f->setText(text);
            f->repaintDirect();
        }
    };
    if (EventQueue::isDispatchThread())
        apply();
    else
        EventQueue::invokeLater(apply);
}

String RZ::selectorItem(int i) const {
    Ref<BE> items = eafile_->getListData();
    return items && i >= 0 && i < items->size() ? items->get(i) : String();
}

void RZ::actionSignalled(Object* source, int action) {
    if (source != eafile_.get() || action != IT::ACCEPT) return;
    int i = eafile_->getSelectedIndex();
    lc_->show2(i <= 0 ? String(" ") : selectorItem(i));
    getRootPane()->getContentPane()->repaintDirect();
}

void RZ::windowClosing(WindowEvent& e) {
    if (e.getWindow() != this) {
        // The window's own listener ran first: one still showing has refused to close (a pad
        // that could not save, a memo window kept for its edits) and stays registered.
        if (e.getWindow() && e.getWindow()->isVisible()) return;
        for (auto& ra : ra_)
            if (ra && ra.get() == e.getWindow()) {
                Rectangle b = ra->getBounds();
                st_.hxorg = b.x, st_.hyorg = b.y, st_.hxext = b.width, st_.hyext = b.height;
                ra = nullptr;
            }
        removeWindow(e.getWindow());
        return;
    }
    openFiles().shutDown();
}

}  // namespace stirpola
