// app/tools/PV_image_viewer.cpp - the image viewer: building, fitting, resolution and scale, PDF output.
#include "app/tools/PV_image_viewer.h"

#include <algorithm>

#include "app/model/media_moves.h"
#include "app/reports/output/PH_printer.h"
#include "app/reports/output/open_data_files.h"
#include "app/reports/pdf/SA_pdf_writer.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/file_chooser.h"
#include "platform/io/file.h"
#include "platform/lang/lang_rules.h"
#include "platform/window/file_dialog.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Entry 0 is a word, not a number: `actionSignalled` compares the chosen entry with it and parses
// every other entry as dots per inch. The constructor copies the nine entries by index, so an
// entry added here has to be added there too.
const char* const kResolutions[] = {"screen", "75", "150", "300", "600", "1200", "2400", "4800", "9600"};

// Viewers made and not shown yet: nothing else holds them until the registry does.
std::vector<Ref<PV>>& pending() {
    static std::vector<Ref<PV>> v;
    return v;
}

// Held weakly, so remembering the newest viewer does not keep it alive after it is closed.
WeakRef<PV>& last() {
    static WeakRef<PV> w;
    return w;
}

std::string sizePair(int w, int h) {
    return "(" + std::to_string(w) + "x" + std::to_string(h) + ")";
}

// A null array becomes an empty string, so titles and printed lines can be joined without a test
// at each place.
std::string utf8(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

}  // namespace

// ---- opening ----

String PV::mediaPath(const CharArray& name) {
    return FrameSettings::mediaPath(name);
}

bool PV::isImageFile(const String& name) {
    if (name.isNull()) return false;
    String path = mediaPath(name.toCharArray());
    if (path.isNull()) return false;
    File f(path);
    return f.exists() && f.canRead() && !f.isDirectory();
}

// Only a null name gives false. A name that `mediaPath` refuses still opens a viewer, with a null
// path and so no picture. The constructor has already posted the deferred show when the viewer
// enters `pending()`, which works because that show runs later, from the event loop.
bool PV::createInstance(const CharArray& name) {
    if (name.isNull()) return false;
    auto pv = make<PV>(1, PICTURE, mediaPath(name));
    pending().push_back(pv);
    last() = WeakRef<PV>(pv.get());
    return true;
}

bool PV::createInstance(const String& name) {
    return name.isNull() ? false : createInstance(name.toCharArray());
}

WeakRef<PV> PV::lastInstance() {
    return last();
}

// ---- building ----

PV::PV(int id, int kind, const String& path)
    : ToolWindow(id, numberedTitle(id, String("Image Viewer")), ToolClose::Dispose), type_(kind) {
    using M = FrameMetrics;
    // Never null from here on: `nameTitle` and `fileMoved` read it without a null test, and an
    // empty string means no file.
    filename_ = path.isNull() ? String("") : path;
    writedir_ = String(FrameSettings::userdir().toUtf8() + "/PDF/");
    // At a resolution equal to DPI one picture pixel takes one screen pixel, which is what the
    // "screen" entry stands for.
    reso_ = M::DPI;

    useColumnLayout();
    AA* con = rp()->getContentPane();
    bar_ = make<CA>(make<LD>(M::GAP12, true));
    bar_->setBorder(String(), AA::EMPTY, 0, M::GAP30, M::GAP30, M::GAP30, M::GAP30);
    con->add(bar_, Constraint("P"));
    QP& qp = QP::getInstance();
    String printCaption = qp.atxt(qp.a[2]);
    // The catalogue may have no caption for this button, seen as null or "?"; the English text is
    // used then.
    if (printCaption.isNull() || printCaption.toUtf8() == "?") printCaption = String("Print...");
    b_close_ = make<CP>(String("Close"), IT::CLOSE, u'C', true);
    b_print_ = make<CP>(printCaption, IT::PRINT, u'P', true);
    b_pdf_ = make<CP>(String("Write PDF..."), IT::WRITEPDF, u'D', true);
    ea_ = make<EA>(Array<String>{String(kResolutions[0]), String(kResolutions[1]), String(kResolutions[2]),
                                 String(kResolutions[3]), String(kResolutions[4]), String(kResolutions[5]),
                                 String(kResolutions[6]), String(kResolutions[7]), String(kResolutions[8])});
    ea_->setSelectedIndex(0);
    lab1_ = make<CM>(String(""));
    scale_ = make<EG>(50, 150, 50, 10);
    bar_->add(make<CB>(), Constraint("G"));
    bar_->add(b_close_, Constraint("P"));
    bar_->add(b_print_, Constraint("P"));
    bar_->add(b_pdf_, Constraint("P"));
    bar_->add(make<CM>(String(" Reso")), Constraint("P"));
    bar_->add(ea_, Constraint("P"));
    bar_->add(make<CM>(String(" Scale")), Constraint("P"));
    bar_->add(lab1_, Constraint("P"));
    bar_->add(scale_, Constraint("P"));
    bar_->add(make<CB>(), Constraint("G"));

    lab3_ = make<CC>(CC::JIMI2);
    lab3_->setPaintBackground(false);
    em_ = make<EM>(lab3_, true, true);
    con->add(em_, Constraint("G"));

    // The view decodes the file once, through the platform, within its picture size limit.
    if (!path.isNull()) lab3_->setImage(path);
    lab3_->invalidate();
    im_ = lab3_->getImage();
    // A picture without width or height is treated as none. From here a null `im_` is the one sign
    // of that, and `print` and `writePDF` both test it.
    bool loaded = im_ && im_->getWidth() > 0 && im_->getHeight() > 0;
    if (!loaded) im_ = nullptr;
    // Without a picture these sizes are still above zero, so the size calculations below run the
    // same way in both cases.
    x1_ = loaded ? im_->getWidth() : 2 * M::DPI;
    y1_ = loaded ? im_->getHeight() : M::DPI;
    // Nothing to print or write without a picture.
    b_print_->setEnabled(loaded);
    b_pdf_->setEnabled(loaded);

    // Needs `x1_` and `y1_`, which become part of the title.
    nameTitle();
    setTitle(String::fromChars(title_));

    finishFrame(true);
    layOut();
    // The view stands at its preferred size inside the scroll pane (the pane lays it out only
    // when it is shown), so that is the size the rest of the window is measured against.
    Dimension view = lab3_->getPreferredSize();
    // What the window needs around the view: a window 700 wide with a view 640 wide gives 60. It
    // is measured once, after the frame has its first size and layout, and `set2` relies on it for
    // every later resolution.
    xsub_ = getWidth() - view.width;
    ysub_ = getHeight() - view.height;

    set2();
    int W = M::screenWidth, H = M::screenHeight;
    if (W < xsub_ + x2_ && x2_ > 0) {
        float f = static_cast<float>(W - xsub_ - 20) / static_cast<float>(x2_);
        x2_ = static_cast<int>(static_cast<float>(x2_) * f);
        y2_ = static_cast<int>(static_cast<float>(y2_) * f);
    }
    if (H < ysub_ + y2_ && y2_ > 0) {
        float f = static_cast<float>(H - ysub_ - 20) / static_cast<float>(y2_);
        x2_ = static_cast<int>(static_cast<float>(x2_) * f);
        y2_ = static_cast<int>(static_cast<float>(y2_) * f);
    }
    // The sizes must be final here: this call gives them to the view and the title, and the two
    // calls after it read the slider value that `set2` has set.
    setImage2();
    showScale(scale_->getValue());
    setScaleFactor();

    // Fitted to the screen (the frame has no insets of its own) and centred.
    int w = std::min(getWidth(), W), h = std::min(getHeight(), H);
    setBounds(std::max((W - w) / 2, 0), std::max((H - h) / 2, 0), w, h);
    layOut();

    // The receivers are attached last, so the list and slider values set while building are not
    // handled as choices of the user, with half the sizes still unset.
    b_close_->addActionReceiver(this);
    b_print_->addActionReceiver(this);
    b_pdf_->addActionReceiver(this);
    ea_->addActionReceiver(this);
    scale_->addGenericReceiver(this);
    // A save that moves the picture out of the temporary folder: the viewer names it by its
    // new name (the picture it shows is the same).
    WeakRef<PV> self(this);
    // The listener holds the viewer weakly, so being registered does not keep it alive; the
    // destructor uses the token to take the listener out again.
    moves_ = MediaMoves::listen([self](const CharArray& from, const CharArray& to) {
        if (PV* pv = self.get()) pv->fileMoved(from, to);
    });
    showLater();
}

PV::~PV() {
    MediaMoves::unlisten(moves_);
}

// Call this again whenever `filename_` changes. For example "/m/a.jpg" gives "a.jpg", while
// "/a.jpg" and "m/" stay whole, because their separator is the first or the last character.
void PV::nameTitle() {
    // The name after the last backslash (or slash: the path is the platform's) that stands
    // after the first character and before the last one.
    const std::u16string& full = filename_.str();
    size_t cut = full.find_last_of(u"\\/");
    std::u16string shortname =
        (cut != std::u16string::npos && cut > 0 && cut + 1 < full.size()) ? full.substr(cut + 1) : full;
    shortfilename_ = String(shortname).toCharArray();
    // Holds only the name and the picture's own size, as in "a.jpg (640x480)". The shown size is
    // added to a copy each time the window is titled, so it does not pile up here.
    title_ = String(utf8(shortfilename_) + " " + sizePair(x1_, y1_)).toCharArray();
}

// Moves of other files arrive here too, so both names are turned into full paths and the old one
// is compared with the path shown. Only names and title change: the decoded picture, its sizes and
// the scale stay, and the file is not read again.
void PV::fileMoved(const CharArray& from, const CharArray& to) {
    String was = mediaPath(from), now = mediaPath(to);
    if (was.isNull() || now.isNull() || filename_.length() == 0 || !(was == filename_)) return;
    filename_ = now;
    nameTitle();
    setTitle(String(utf8(title_) + " " + sizePair(x2_, y2_)));
}

// Does nothing until the list and the label exist. The label's sizing text has three figures, as
// many as the slider's top value of 150 needs.
void PV::uiCalc() {
    if (!ea_ || !lab1_) return;
    ea_->setSelectedIndex(0);
    ea_->getTextField()->setSizingText(String(kResolutions[0]));
    lab1_->setSizingText(String("999%"));
}

// ---- sizes ----

void PV::set2() {
    int dpi = FrameMetrics::DPI;
    xtrue_ = dpi * x1_ / reso_;
    ytrue_ = y1_ * dpi / reso_;
    int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    // The lower limit of 1 keeps the division valid when the parts around the view fill the whole
    // screen.
    float fx = static_cast<float>(xtrue_) / static_cast<float>(std::max(W - xsub_, 1));
    float fy = static_cast<float>(ytrue_) / static_cast<float>(std::max(H - ysub_, 1));
    // The tighter direction decides for both sides, which keeps the proportions. With room for 940
    // x 700 and a true size of 1880 x 700 the ratios are 2 and 1, so the picture is shown at 940 x
    // 350 and the slider goes to 50.
    float r = std::max(fx, fy);
    if (r > 1.0f) {
        x2_ = static_cast<int>(static_cast<float>(xtrue_) / r);
        y2_ = static_cast<int>(static_cast<float>(ytrue_) / r);
        scale_->setValue(static_cast<int>(100.0f / r));
    } else {
        x2_ = xtrue_;
        y2_ = ytrue_;
        scale_->setValue(100);
    }
    Dimension bar = bar_->getPreferredSize();
    // A small picture does not make the window narrower than the button bar.
    setSize(std::max(bar.width, xsub_ + x2_), ysub_ + y2_);
    layOut();
}

void PV::layOut() {
    // The pane follows the window's size at once, not only when the resize event comes.
    rp()->setBounds(0, 0, getWidth(), getHeight());
    rp()->validate();
}

// Passes `x2_` and `y2_` on to the view. The scroll pane is invalidated before `layOut`, so that
// the validation there takes up the new view size.
void PV::setImage2() {
    lab3_->setPreferredSize(x2_, y2_);
    lab3_->setSize(x2_, y2_);
    setTitle(String(utf8(title_) + " " + sizePair(x2_, y2_)));
    em_->invalidate();
    layOut();
}

// The factor must agree with `x2_` and `y2_`, which come from the same resolution and slider
// value. With DPI 96, resolution 300 and slider 50 it is 0.16, so 1200 pixels become 192, the same
// as 50 % of the true width 384. Printing and PDF output read this factor back from the view.
void PV::setScaleFactor() {
    float f = (static_cast<float>(FrameMetrics::DPI) / static_cast<float>(reso_)) *
              (static_cast<float>(scale_->getValue()) / 100.0f);
    lab3_->setScaleFactor(f);
}

void PV::showScale(int percent) {
    lab1_->setText(String(std::to_string(percent) + "%"));
    lab1_->repaintDirect();
}

// ---- signals ----

void PV::actionSignalled(Object* source, int code) {
    if (source == b_close_.get() && code == IT::CLOSE) {
        postClosing();
    } else if (source == b_print_.get() && code == IT::PRINT) {
        print();
    } else if (source == b_pdf_.get() && code == IT::WRITEPDF) {
        writePDF();
    } else if (source == ea_.get()) {
        String entry = ea_->getSelectedValue();
        // Set first, so that "screen", a null entry and text that is no number all end at DPI; a
        // number of zero or less is put back to DPI below. This keeps `reso_` above zero, as
        // `set2` and `setScaleFactor` divide by it.
        reso_ = FrameMetrics::DPI;
        if (!entry.isNull() && entry.toUtf8() != kResolutions[0]) {
            try {
                reso_ = lang::parseInt(entry);
            } catch (const Error&) {
            }
            if (reso_ <= 0) reso_ = FrameMetrics::DPI;
        }
        // The order matters: `set2` works out the sizes and moves the slider, and the calls after
        // it use both. A new resolution therefore drops the scale chosen before and starts from
        // 100 % or from the fit to the screen.
        set2();
        setImage2();
        showScale(scale_->getValue());
        setScaleFactor();
        // The area around the view is painted as well, since a smaller picture uncovers part of
        // it.
        if (AA* portal = lab3_->getParent()) portal->repaintDirect();
    }
}

void PV::genericSignalled(Object* source, int) {
    // Values passed through while the slider is still changing are skipped; the picture is resized
    // when the value has settled.
    if (source != scale_.get() || scale_->isValueChanging()) return;
    ratio_ = scale_->getValue();
    showScale(ratio_);
    // Computed from the true size and not from the size now shown, so rounding does not add up
    // over many moves. A true width of 384 at 150 gives 576.
    x2_ = ratio_ * xtrue_ / 100;
    y2_ = ratio_ * ytrue_ / 100;
    setImage2();
    setScaleFactor();
    bar_->repaintDirect();
    if (AA* portal = lab3_->getParent()) portal->repaintDirect();
}

void PV::invokeIP(int value) {
    // Erasing the entry in `pending()` drops a reference to this very object, so one is held here
    // until the method returns.
    Ref<Object> keep = selfRef();
    ToolWindow::invokeIP(value);
    if (value != 1) return;
    auto& v = pending();
    v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<PV>& p) { return p.get() == this; }), v.end());
}

void PV::print() {
    if (!im_) return;
    Ref<PV> keep = WeakRef<PV>(this).lock();
    // Made at the first print and kept for later ones. The viewer owns it, so its callbacks hold
    // the viewer weakly; a strong reference would make a ring that is never freed.
    if (!ph_) {
        WeakRef<PV> self(this);
        ph_ = make<PH>([self](const String& t, const String& text) {
            if (PV* pv = self.get()) {
                auto pm = make<PM>(pv, true);
                pm->showInfo(t, text);
                pm->dispose();
            }
        });
        ph_->setQuestion([self](const String& t, const String& text) {
            PV* pv = self.get();
            // With the viewer gone there is no window to ask in, and the question counts as
            // answered with no.
            if (!pv) return false;
            auto pm = make<PM>(pv, true);
            int answer = pm->showConfirm(t, text);
            pm->dispose();
            return answer == PM::YES;
        });
    }
    ph_->printImage(this, String::fromChars(title_), im_, lab3_->getScaleFactor(), shortfilename_, x1_, y1_, x2_, y2_);
}

// ---- PDF ----

void PV::writePDF() {
    const String title("Write Image as PDF File");
    auto fd = fileChooser(this, title, FileDialog::SAVE);
    fd->setDirectory(writedir_);
    fd->setVisible(true);
    String name = fd->getFile(), folder = fd->getDirectory();
    fd->dispose();
    // A cancelled dialog arrives here as a missing name. The remembered folder stays as it was.
    if (name.isNull() || name.length() == 0) {
        auto pm = make<PM>(this, true);
        pm->showInfo(title, String("Warning:\nNo File specified. No action taken.\n"));
        pm->dispose();
        return;
    }
    if (folder.isNull()) folder = String("");
    // Folder and name are joined as they stand, so the separator has to come with the folder.
    String path(folder.toUtf8() + name.toUtf8());
    writedir_ = folder;
    if (!im_) return;
    // Null means the target is allowed. This is tested before the question about replacing, so
    // nobody is asked about a file that will be refused anyway.
    String refused = OpenDataFiles::refuseTarget(path);
    if (!refused.isNull()) {
        auto pm = make<PM>(this, true);
        pm->showInfo(title, refused);
        pm->dispose();
        return;
    }
    if (File(path).exists()) {
        auto pm = make<PM>(this, true);
        int answer = pm->showConfirm(title, String("The file " + name.toUtf8() + " exists already.\nReplace it?\n"));
        pm->dispose();
        if (answer != PM::YES) return;
    }

    WeakRef<PV> self(this);
    auto sa = make<SA>([self](const String& t, const String& text) {
        if (PV* pv = self.get()) {
            auto pm = make<PM>(pv, true);
            pm->showInfo(t, text);
            pm->dispose();
        }
    });
    const int d = SA::getDPI();
    // A4 in hundredths of an inch, 8.27 x 11.69, turned into the writer's dots. At 72 dots per
    // inch the page is 595 x 841, as the division rounds down.
    const int pagew = d * 827 / 100, pageh = d * 1169 / 100;
    sa->setClip(0, 0, pagew, pageh);
    sa->setColor(Color::black);
    // One text line is a sixth of an inch, 12 dots at 72 dots per inch.
    const int L = d / 6;
    // Every failure, at the start or part way, is told with the file side's reason; the writer
    // has removed the unfinished file by then.
    try {
        sa->writeFile(path, 1, [&] {
            sa->initPage();
            sa->setFont(Font(String("SansSerif"), Font::PLAIN, d * 12 / FrameMetrics::DPI));
            sa->setColor(Color::black);
            int top = d / 4, left = d * 7 / 10, bottom = d / 4, right = d / 2;
            int bodyw = pagew - left - right, bodyh = pageh - top - bottom;
            int x = left, y = top + L;
            int iw = im_->getWidth(), ih = im_->getHeight();
            float s = lab3_->getScaleFactor();
            // The limit of 1 means the picture is reduced to fit but never enlarged. At 72 dots
            // per inch the body is 509 wide; a picture of 2036 x 1000 at scale 0.5 needs 1018 x
            // 500, so f is 0.5 and it is drawn at 509 x 250.
            float f = std::min({static_cast<float>(bodyw) / (static_cast<float>(iw) * s),
                                static_cast<float>(bodyh - 7 * L) / (static_cast<float>(ih) * s), 1.0f});
            int w = static_cast<int>(static_cast<float>(iw) * s * f),
                h = static_cast<int>(static_cast<float>(ih) * s * f);
            const std::string lines[] = {utf8(shortfilename_), "Image Size " + sizePair(x1_, y1_),
                                         "Requested Size " + sizePair(x2_, y2_),
                                         "Size Used " + sizePair(w, h)};
            for (const std::string& line : lines) {
                sa->drawString(String(line), x, y);
                y += L;
            }
            y += 4 * L;
            Ref<Image> pic = im_;
            // Only a reduction makes a new image. The limits of 1 keep a very thin picture from
            // getting a side of zero, and if no scaled image comes back the full one is drawn into
            // the same rectangle.
            if (w < iw || h < ih) {
                Ref<Image> scaled =
                    im_->getScaledInstance(std::max(w, 1), std::max(h, 1), Image::SCALE_SMOOTH);
                if (scaled) pic = scaled;
            }
            // Centres the picture between the left margin and the paper's right edge: with a page
            // of 595, x at 50 and a width of 309 it moves 118 to the right. The text lines above
            // stay at the margin.
            if (pagew > x + w) x += (pagew - x - w) / 2;
            // The source rectangle is taken from `pic`, so it covers the whole image whether that
            // is the scaled or the full one.
            sa->drawImage(pic, x, y, x + w, y + h, 0, 0, pic->getWidth(), pic->getHeight());
            sa->writePage();
            sa->finishFile();
        });
    } catch (const Error& e) {
        auto pm = make<PM>(this, true);
        pm->showInfo(title, String("Warning:\nThe PDF file ") + path + String(" could not be written.\n") +
                                (e.getMessage().empty() ? String("")
                                                        : String::fromUtf8(e.getMessage()) + String("\n")));
        pm->dispose();
    }
}

}  // namespace stirpola
