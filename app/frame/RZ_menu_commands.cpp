// app/frame/RZ_menu_commands.cpp - the main frame's menu commands and its file and window lists.
#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/ui/file_chooser.h"
#include "app/ui/text_edits.h"
#include "platform/event/event_queue.h"
#include "platform/io/file.h"
#include "platform/window/file_dialog.h"
#include "toolkit/controls/DE_check_menu_item.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/util/AJ_file_name_filter.h"

namespace stirpola {

using namespace vexomir;
using C = MenuCommand;

namespace {

std::string str(int v) {
    return std::to_string(v);
}

// The load dialog's filter: data files ending in "per" or "ged".
class DataFileFilter : public FilenameFilter {
public:
    DataFileFilter() : aj_(make<AJ>(Array<String>{String("per"), String("ged")})) {}
    bool accept(const String& dir, const String& name) override { return aj_->accept(File(dir), name); }

private:
    // The name test is left to this filter, built once with the two endings, so each accept call
    // only wraps the folder in a File and passes it on.
    Ref<AJ> aj_;
};

}  // namespace

// Takes the first row whose command matches and stops there, so a second row for the same command
// would not run. When no row matches, the loop ends without effect.
void RZ::runCommand(MenuCommand c, bool mark, int index) {
    for (const CommandRow& row : commandTable())
        if (row.command == c) return row.run(*this, mark, index);
}

const std::vector<RZ::CommandRow>& RZ::commandTable() {
    // Built at the first call and kept for the program's life. The lambdas capture nothing, which
    // lets them convert to the plain function pointers of CommandRow; the frame they act on comes
    // in as rz. Exit posts a closing event to the frame instead of ending the program here, so the
    // menu signal can finish first.
    static const std::vector<CommandRow> rows = {
        {C::New, [](RZ& rz, bool, int) { rz.openFiles().newFile(); }},
        {C::Load, [](RZ& rz, bool, int) { rz.loadFromMenu(); }},
        {C::Exit,
         [](RZ& rz, bool, int) { rz.postEvent(make<WindowEvent>(&rz, WindowEvent::WINDOW_CLOSING)); }},
        {C::OpenNotePad, [](RZ& rz, bool, int) { rz.openNotePad(); }},
        {C::OpenCharacterMap, [](RZ& rz, bool, int) { rz.showCharacterMap(); }},
        {C::EditCharacterMap, [](RZ& rz, bool, int) { rz.showCharacterMap(); }},
        // Its menu item is built disabled: nothing reaches this in the program.
        {C::RunScript,
         [](RZ& rz, bool, int) {
             // The runner is made once and kept in qz_, so later runs use the same one.
             if (!rz.qz_) rz.qz_ = make<QZ>(&rz);
             rz.qz_->runScript();
         }},
        {C::Cut, [](RZ& rz, bool, int) { rz.clipboardCommand(C::Cut); }},
        {C::Copy, [](RZ& rz, bool, int) { rz.clipboardCommand(C::Copy); }},
        {C::Paste, [](RZ& rz, bool, int) { rz.clipboardCommand(C::Paste); }},
        {C::ShowStartup, [](RZ&, bool mark, int) { FrameSettings::options().showstartup = mark; }},
        {C::ShowExitConfirm, [](RZ&, bool mark, int) { FrameSettings::options().confirmonexit = mark; }},
        {C::SaveSettingsOnExit, [](RZ&, bool mark, int) { FrameSettings::options().savesetonexit = mark; }},
        {C::SurnameUpper, [](RZ&, bool mark, int) { FrameSettings::surnameupper() = mark; }},
        {C::SourceXref,
         [](RZ& rz, bool mark, int) {
             FrameSettings::options().xrefp5 = mark;
             rz.PDxrefp5();
         }},
        {C::ShowClipboard, [](RZ& rz, bool mark, int) { rz.showClipboard(mark); }},
        {C::AllowBeep,
         [](RZ& rz, bool mark, int) {
             // Both places must change together: the option is the stored choice, while the root
             // pane is told directly so that the new mark takes effect at once.
             FrameSettings::options().allowbeep = mark;
             rz.getRootPane()->setBeepAllowed(mark);
         }},
        {C::Compress, [](RZ&, bool mark, int) { FileSettings::compress() = mark; }},
        {C::FewerMessages, [](RZ&, bool mark, int) { FileSettings::fewermsgs() = mark; }},
        {C::CachedImages, [](RZ&, bool mark, int) { FrameSettings::options().cacheallowed = mark; }},
        {C::CompoundRecords, [](RZ&, bool mark, int) { FrameSettings::options().createrec = mark; }},
        {C::RememberFiles, [](RZ&, bool mark, int) { FrameSettings::options().remfiles = mark; }},
        {C::SaveSettingsNow, [](RZ& rz, bool, int) { rz.saveSettings(rz.settingsPath()); }},
        {C::Help, [](RZ& rz, bool, int) { rz.openHelpWindow(0); }},
        {C::SystemMessages, [](RZ& rz, bool, int) { rz.openHelpWindow(1); }},
        {C::UserMemo, [](RZ& rz, bool, int) { rz.openHelpWindow(2); }},
        {C::About, [](RZ& rz, bool, int) { rz.showProdInfo(); }},
        {C::ColourTheme,
         [](RZ& rz, bool mark, int index) {
             // A radio entry may also signal without its mark, and -1 stands for no index; neither
             // changes the theme. Index 0 is a valid theme.
             if (mark && index >= 0) rz.setThemeColors(index);
         }},
        {C::FontSize,
         [](RZ& rz, bool mark, int index) {
             if (mark && index >= 0) rz.setThemeFonts(index);
         }},
    };
    return rows;
}

void RZ::loadFromMenu() {
    if (openFiles().menuLoadRunning()) return;
    // The dialog gets the address of this local, so the filter has to outlive it. Being declared
    // before fd, it is destroyed after fd lets the dialog go.
    DataFileFilter filter;
    auto fd = fileChooser(this, String("Load Data File"), FileDialog::LOAD);
    fd->setFilenameFilter(&filter);
    fd->setDirectory(loaddir_);
    fd->setVisible(true);
    // The choice is read before dispose, while the dialog still holds it.
    String name = fd->getFile(), folder = fd->getDirectory();
    fd->dispose();
    // A null and an empty name are treated alike: the user is told, and loaddir_ keeps its former
    // folder.
    if (name.isNull() || name.length() == 0) {
        showInfo2(String("File Data Load"), String("Error: No file selected"));
        return;
    }
    // Remembered before the file is checked, so the next dialog opens in this folder even when the
    // chosen name turns out not to be a file. A null folder becomes "" because loaddir_ is joined
    // into the path next.
    loaddir_ = folder.isNull() ? String("") : folder;
    // Nothing is put between the two parts, so the folder must end in its own separator: "/data/"
    // and "a.ged" give "/data/a.ged".
    String path(loaddir_.toUtf8() + name.toUtf8());
    if (!File(path).isFile()) {
        showInfo2(String("File Data Load"),
                  String("Error: Data File " + name.toUtf8() + "\n" + "is not a valid file.\n"));
        return;
    }
    openFiles().load(path, true, true);
}

void RZ::openNotePad() {
    const int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    Cursor kept = getCursor();
    setCursor(Cursor(Cursor::WAIT_CURSOR));
    // New pads step 20 pixels right and down from the last one. With W = 1920 the limit is 960:
    // count 48 gives x = 960 and stands, count 49 gives 980, so the count returns to 1 and x to
    // 20. The height wraps on its own count, so the two directions usually restart at different
    // pads.
    int x = ++dwxorg_ * 20;
    if (x > W / 2) dwxorg_ = 1, x = 20;
    int y = ++dwyorg_ * 20;
    if (y > H / 2) dwyorg_ = 1, y = 20;
    int number = getNextWindowId();
    auto pad = make<PS>(number);
    // Registered so that the Window lists can offer the pad and savePads can write it.
    frames_.push_back(pad);
    pad->setDefaultSize();
    pad->setLocation(x, y);
    pad->setVisible(true);
    setCursor(kept);
}

void RZ::showCharacterMap() {
    if (!r9_) {
        r9_ = make<R9>();
        // The receiver is added just once, together with the grid. It is what brings the grid's
        // clicks to genericSignalled; adding it again at each showing could paste a character more
        // than once.
        r9_->addGenericReceiver(this);
        frames_.push_back(r9_);
    }
    if (!r9_->isVisible()) r9_->setVisible(true);
    r9_->requestFocus();
}

namespace {
/// Whether c is a component of the window's pane that shows now (a box left behind with its
/// card, or taken out of the window, takes nothing from the window's menus and tools).
bool showsIn(AA* c, AB* rp) {
    // The null test comes first, so both callers may pass on whatever the root pane gives them and
    // use the pointer once this returns true.
    return c && c->getABOrNull() == rp && c->isShowing();
}
}  // namespace

void RZ::clipboardCommand(MenuCommand c) {
    // Copy leaves the text as it is, so it stays available in view-only mode; Cut and Paste would
    // change it.
    if (st_.viewonly && c != C::Copy) return;
    // The box that last had the focus outside the menus, as Ctrl+X, C and V act on the box
    // with the focus: a text area (a notes box) or an entry field.
    AB* rp = getRootPane();
    AA* target = rp->getLastNonMenuFocussed();
    if (!showsIn(target, rp)) return;
    // Whatever is neither Cut nor Copy ends up as Paste, so callers must pass one of these three
    // commands.
    editText(target, c == C::Cut ? TextEdit::Cut : c == C::Copy ? TextEdit::Copy : TextEdit::Paste);
}

void RZ::showClipboard(bool mark) {
    FrameOptions& o = FrameSettings::options();
    // A mark equal to the stored state ends here, so repeating it leaves the clipboard window's
    // mode alone.
    if (mark == o.clipboard) return;
    o.clipboard = mark;
    // Without a clipboard window the option alone records the choice.
    if (clpbd_) {
        clpbd_->setVisible(mark);
        if (!mark) {
            // Hiding puts the option and the window back to REPLACE together, so the next showing
            // starts in that mode and the two agree.
            o.clipboardmode = PU::REPLACE;
            clpbd_->setMode(PU::REPLACE);
        }
    }
}

void RZ::openHelpWindow(int k) {
    // k indexes ra_ unchecked and must be 0, 1 or 2. A window already open is brought forward
    // where it stands; its bounds are not set again.
    if (ra_[k]) {
        ra_[k]->requestFocus();
        return;
    }
    const int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    ra_[k] = make<RA>(k + 1);
    frames_.push_back(ra_[k]);
    ra_[k]->addWindowListener(this);
    // One place and size for the three; two thirds of the screen, centred, until known.
    if (st_.hxext == 0 || st_.hyext == 0) {
        // A zero width or height means that no place is known yet. On a 1920 by 1080 screen this
        // gives 1280 by 720 at (320, 180). The result goes into the settings, so the other two
        // windows open in the same place.
        st_.hxext = W * 2 / 3;
        st_.hyext = H * 2 / 3;
        st_.hxorg = (W - st_.hxext) / 2;
        st_.hyorg = (H - st_.hyext) / 2;
    }
    ra_[k]->setBounds(st_.hxorg, st_.hyorg, st_.hxext, st_.hyext);
    ra_[k]->showLater();
}

void RZ::showProdInfo() {
    QP& qp = QP::getInstance(String(""));
    Ref<PM> pm = getPM();
    pm->showInfo(qp.stxt(qp.g3), PM::getMsg(165));
    pm->dispose();
}

std::vector<RZ::ListItem> RZ::fileSelectList() const {
    std::vector<ListItem> out;
    // The name serves as the command because chooseFileSelectItem looks the file up by name.
    // Remembered files that are not open are listed too; choosing one leads to the log line there.
    for (const String& n : st_.loadednames) out.push_back({n, n});
    return out;
}

std::vector<RZ::ListItem> RZ::fileList(char16_t letter) const {
    // The number in a command counts open files from 0, one less than the selector's index. With
    // "a.ged" and "b.ged" open, letter 'C' gives "C=0" for selector entry 1 and "C=1" for entry 2.
    std::vector<ListItem> out;
    // One item per open file window: the selector's entries after "(None Selected)", in order.
    for (int i = 1; i < selectorCount(); i++)
        out.push_back({String("File " + selectorItem(i).toUtf8()),
                       String(std::u16string(1, letter) + u"=" + String::valueOf(i - 1).str())});
    return out;
}

std::vector<RZ::ListItem> RZ::windowDDList(char16_t letter) const {
    std::vector<ListItem> out;
    for (size_t i = 0; i < frames_.size(); i++) {
        Window* w = frames_[i].get();
        // Hidden windows and those that are not frames are skipped without renumbering: if window
        // 1 is hidden, the commands run "S=0", "S=2". The number must stay the registry index,
        // since chooseWindowItem looks it up in frames_.
        if (!w->isVisible() || !dynamic_cast<AC*>(w)) continue;
        if (letter == u'C' && w == clpbd_.get()) continue;
        out.push_back({w->getTitle(), String(std::u16string(1, letter) + u"=" +
                                             String::valueOf(static_cast<int>(i)).str())});
    }
    return out;
}

void RZ::chooseWindowItem(const String& command) {
    auto f = parseStringArray(command, String("="), true);
    if (f.length() != 2 || verify(f[1], false) != -1) return;
    int i = 0;
    try {
        i = Int(f[1]);
    } catch (const Error&) {
        return;
    }
    // The registry may have shrunk since the list was filled, so the index is checked again here.
    if (i < 0 || i >= static_cast<int>(frames_.size())) return;
    // This reference keeps the window alive through the closing steps below, even if its own
    // closing takes it out of the registry.
    Ref<Window> w = frames_[static_cast<size_t>(i)];
    if (f[0] == String("S")) {
        w->requestFocus();
    } else if (f[0] == String("C")) {
        // The list leaves the clipboard window out, but the index may by now point at it, so it is
        // refused here as well.
        if (w.get() == clpbd_.get()) return;
        if (FrameSettings::options().confirmonexit &&
            showConfirm(String("Confirm Window Close"), String("Are you sure you want to close window\n" +
                                                               w->getTitle().toUtf8() + "?")) != PM::YES)
            return;
        if (auto* own = dynamic_cast<WindowListener*>(w.get())) {
            // The window's own closing step runs now, while it is held here (a pad saves): one
            // that is still showing afterwards refused to close and stays registered.
            auto ev = make<WindowEvent>(w.get(), WindowEvent::WINDOW_CLOSING);
            own->windowClosing(*ev);
            if (w->isVisible()) return;
        } else {
            // A window that does not listen to its own events has no closing step to ask, so it is
            // hidden and disposed of directly.
            w->setVisible(false);
            w->dispose();
        }
        // Emptying the slot lets openHelpWindow build a new window next time; otherwise it would
        // try to focus the closed one.
        for (auto& ra : ra_)
            if (ra.get() == w.get()) ra = nullptr;
        // Removed by pointer, not by index, because the closing step may already have changed the
        // positions in frames_.
        removeWindow(w.get());
    }
}

void RZ::chooseFileSelectItem(const String& command, int position) {
    for (int i = 1; i < selectorCount(); i++)
        if (selectorItem(i) == command) {
            // The selector and the card area are set to the same file together; changing one alone
            // would show a name that does not belong to the card.
            eafile_->setSelectedIndex(i);
            lc_->show2(command);
            getRootPane()->getContentPane()->repaintDirect();
            return;
        }
    // Reached when the name has no selector entry, as for a remembered file that is not open. The
    // position counts the menu's items from 0.
    RunLog::line("File select error " + str(position));
}

void RZ::renameFile(const String& from, const String& to) {
    // Changes the first matching name and stops. The name may be remembered without being open, so
    // the selector is searched separately.
    for (String& n : st_.loadednames)
        if (n == from) {
            n = to;
            break;
        }
    bool open = false;
    for (int i = 1; i < selectorCount(); i++)
        if (selectorItem(i) == from) {
            eafile_->setItem(from, to);
            open = true;
        }
    eafile_->setSelectedIndex(eafile_->getSelectedIndex());
    if (open) lc_->changeName(from, to);  // only an open file has a card
}

void RZ::genericSignalled(Object* source, int code) {
    // Signals from anything but the character grid are ignored, as is a null source, which would
    // otherwise equal r9_ before the grid exists.
    if (!source || source != r9_.get()) return;
    // The field of this window that last had the typing cursor, also when a list row, a
    // button or a check box has taken the focus since (and whether or not a click in the grid's
    // window took it from the main window). A field gone, taken out of the window, hidden with
    // its card or no longer editable takes nothing, and nothing else takes the character.
    AB* rp = getRootPane();
    AA* last = rp->getLastTypingFocussed();
    if (!showsIn(last, rp) || !last->takesTyping()) return;
    // Keeps the low 16 bits, one UTF-16 unit: code 233 pastes U+00E9.
    char16_t c = static_cast<char16_t>(code & 0xffff);
    if (auto* cg = dynamic_cast<CG*>(last))
        cg->paste(c);
    else if (auto* ci = dynamic_cast<CI*>(last))
        ci->paste(c);
}

void RZ::buildMenus() {
    AB* rp = getRootPane();
    rp->showMenuBar(true);
    mbar_ = dynamic_cast<DB*>(rp->getMenuBar());
    // Without a bar of this kind no menus are built and mbar_ stays null, which findMenuEntry
    // checks for.
    if (!mbar_) return;
    // The current scheme and font names go in with the lists, so that the layout can mark the
    // radio entries in use.
    auto layout =
        mainMenuLayout(AH::getSchemeList(), ah_->getSchemeName(), AH::getFontList(), ah_->getFontName());
    for (const MainMenuEntry& e : layout) {
        if (e.kind == MainMenuEntry::Spacer) {
            mbar_->addSpacer();
            continue;
        }
        auto menu = make<DC>(e.caption, e.mnemonic);
        mbar_->add(menu);
        addEntries(*menu, e.children);
    }
}

void RZ::addEntries(DC& menu, const std::vector<MainMenuEntry>& entries) {
    // One group per call, hence per menu: radio entries in different submenus do not clear each
    // other's marks. It is made at the first radio entry, and groups_ keeps it after this call
    // returns.
    Ref<DH> group;
    for (const MainMenuEntry& e : entries) {
        Ref<MenuEntry> made;
        switch (e.kind) {
            case MainMenuEntry::Separator:
                menu.addSeparator();
                // A separator has no entry to enable or bind, so it skips the common steps after
                // the switch.
                continue;
            case MainMenuEntry::Menu: {
                auto sub = make<DC>(e.caption, e.mnemonic);
                menu.addMenu(sub);
                addEntries(*sub, e.children);
                made = sub;
                break;
            }
            case MainMenuEntry::Check: {
                auto c = make<DE>(e.caption, e.mnemonic);
                c->setSelected(e.marked);
                menu.addMenuItem(c);
                made = c;
                break;
            }
            case MainMenuEntry::Radio: {
                auto r = make<DF>(e.caption, e.mnemonic);
                menu.addMenuItem(r);
                if (e.marked) r->setSelected(true);
                if (!group) {
                    group = make<DH>();
                    groups_.push_back(group);
                }
                group->add(r.get());
                made = r;
                break;
            }
            default: {
                auto d = make<DD>(e.caption, e.mnemonic);
                menu.addMenuItem(d);
                made = d;
                break;
            }
        }
        // Enabling and binding come after the entry has been added and marked, so the initial mark
        // is set before this frame becomes its receiver.
        made->setEnabled(e.enabled);
        if (e.receiver) {
            made->addMenuReceiver(this);
            // Pairs the entry with its command for menuSignalled, which compares the source with
            // it. The weak reference does not keep a removed entry alive.
            bound_.emplace_back(WeakRef<Object>(made.get()), Bound{e.command, e.index});
        }
    }
}

MenuEntry* RZ::findMenuEntry(const std::vector<std::string>& path) const {
    if (!mbar_ || path.empty()) return nullptr;
    // Walks one caption per level: for "Options", "Colour Theme", "Purple", depth 0 searches the
    // bar, depth 1 the Options dropdown, and depth 2 returns the match. Since the last depth
    // returns at once, path[depth] stays in range.
    std::function<MenuEntry*(AA*, size_t)> find = [&](AA* in, size_t depth) -> MenuEntry* {
        for (int i = 0; i < in->getComponentCount(); i++) {
            auto* m = dynamic_cast<MenuEntry*>(in->getComponent(i).get());
            if (!m || m->getText().toUtf8() != path[depth]) continue;
            if (depth + 1 == path.size()) return m;
            if (auto* dc = dynamic_cast<DC*>(m))
                if (MenuEntry* r = find(dc->getDropdown(), depth + 1)) return r;
        }
        return nullptr;
    };
    return find(mbar_, 0);
}

void RZ::fillList(DC& menu, const std::vector<ListItem>& items, std::vector<Ref<DD>>& dd) {
    menu.removeAll();
    // dd may hold items from another menu, since Save, Save As and Close share fileDD_. Those
    // items lose the receiver here, and their own list is made anew when its menu next signals.
    for (auto& item : dd) item->removeMenuReceiver(this);
    dd.clear();
    for (const ListItem& it : items) {
        auto d = make<DD>(it.caption, u' ');
        d->setCommand(it.command);
        menu.addMenuItem(d);
        getRootPane()->trees(d.get());
        d->addMenuReceiver(this);
        // Kept in the order of items: menuSignalled recognises a choice by finding its source in
        // this list, and passes the index on as the position for File > "Select".
        dd.push_back(d);
    }
}

void RZ::menuSignalled(Object* source, const String& command) {
    if (eafile_) eafile_->unpop();
    // A refill of the generated lists, or a fixed entry: found by the identity of the source.
    for (const auto& [entry, b] : bound_) {
        if (entry.get() != source) continue;
        auto* menu = dynamic_cast<DC*>(source);
        switch (b.command) {
            case C::FileSelect:
                // The lists are built anew at each signal, so they show the files and windows as
                // they stand at that moment.
                return fillList(*menu, fileSelectList(), selfileDD_);
            case C::FileSave:
                return fillList(*menu, fileList(u'S'), fileDD_);
            case C::FileSaveAs:
                return fillList(*menu, fileList(u'A'), fileDD_);
            case C::FileClose:
                return fillList(*menu, fileList(u'C'), fileDD_);
            case C::WindowSelect:
                return fillList(*menu, windowDDList(u'S'), winDD_);
            case C::WindowClose:
                return fillList(*menu, windowDDList(u'C'), winDD_);
            default:
                break;
        }
        bool mark = false;
        // Entries that are not toggles keep mark false; their commands do not use it.
        if (auto* t = dynamic_cast<ToggleMenuItem*>(source)) mark = t->isSelected();
        if (!eafile_) return;  // marks set while the bar is built
        return runCommand(b.command, mark, b.index);
    }
    // A source not among the fixed entries is looked up in the generated lists, and the list that
    // holds it decides how the command text is read: as a window index, a file name or a file
    // command.
    for (auto& d : winDD_)
        if (d.get() == source) return chooseWindowItem(command);
    for (size_t i = 0; i < selfileDD_.size(); i++)
        if (selfileDD_[i].get() == source) return chooseFileSelectItem(command, static_cast<int>(i));
    for (auto& d : fileDD_)
        if (d.get() == source) return openFiles().chooseFileItem(command);
}

}  // namespace stirpola
