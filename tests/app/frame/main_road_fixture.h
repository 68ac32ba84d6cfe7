// tests/app/frame/main_road_fixture.h - MainRoadTest, the running program with bach.ged and Queen.ged
// in its data folder, and the hand's moves: clicks, double clicks on list lines, keys, typing,
// pictures, and a file saved, closed and loaded again.
#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/entry/PE_quick_entry.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/navigator/PD_navigator.h"
#include "app/reports/window/PW_report_window.h"
#include "platform/event/events.h"
#include "platform/event/tick_clock.h"
#include "platform/gfx/image.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/row_list.h"

namespace stirpola {

using namespace vexomir;

/// Each main-road test file derives from this fixture; it starts the frame with both files in
/// the data folder and loads none.
class MainRoadTest : public frametest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({"bach.ged", "Queen.ged"});
    }
    void load(const std::string& name) { menuLoad(name); }
    // The point (x, y) of c in the root pane's coordinates.
    Point at(AA* c, int x, int y) const {
        for (AA* k = c; k && !k->isRootPane(); k = k->getParent()) {
            x += k->getX();
            y += k->getY();
        }
        return {x, y};
    }
    void mouse(int id, Point p, int clicks) {
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(), InputEvent::BUTTON1_MASK, p.x,
                                       p.y, clicks, false));
    }
    /// A click as a hand makes it: the pointer comes, the button goes down and up.
    void click(AA* c, int x, int y, int clicks = 1) {
        Point p = at(c, x, y);
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x,
                                       p.y, 0, false));
        mouse(MouseEvent::MOUSE_PRESSED, p, clicks);
        mouse(MouseEvent::MOUSE_RELEASED, p, clicks);
        mouse(MouseEvent::MOUSE_CLICKED, p, clicks);
        settle();
    }
    void clickCentre(AA* c) { click(c, c->getWidth() / 2, c->getHeight() / 2); }
    /// `notches` of the wheel over the middle of c (negative: up).
    void wheel(AA* c, double notches) {
        Point p = at(c, c->getWidth() / 2, c->getHeight() / 2);
        rz->postEvent(make<MouseWheelEvent>(WeakRef<Object>(), TickClock::now(), 0, p.x, p.y, 0, notches));
        settle();
    }
    // Chooses entry `index` of the private evidence editor's confidence box as the user does;
    // the editor then has an edit to apply.
    void chooseConfidence(P0& p0, int index) {
        auto* confidence = dynamic_cast<EA*>(p0.form()->widget(PI::confi));
        ASSERT_TRUE(confidence);
        confidence->setSelectedIndex(index);
        p0.genericSignalled(confidence, IR::INDEX_VALUE_CHANGED);
        ASSERT_TRUE(p0.applyButton()->isEnabled());
    }
    /// Double click on line `row` of a record list.
    void openLine(PB* list, int row) {
        chooseLine(list, row);
        chooseLine(list, row, 2);
    }
    void chooseLine(PB* list, int row, int clicks = 1) {
        CD* cd = list->getCD();
        int h = cd->getRowHeight();
        click(cd, 40, cd->getInsets().top + row * h + h / 2, clicks);
    }
    /// Double click on the line of the record `id` in a record list.
    void openId(PB* list, int id) { openLine(list, list->indexStartsWith(id)); }
    /// Double click on the line of record `id`, scrolled into view first.
    void openShown(PB* list, int id) {
        int row = list->indexStartsWith(id);
        ASSERT_GE(row, 0) << id;
        list->setSelectedIndex(row);
        settle();
        openLine(list, row);
    }
    /// A key pressed and released; with a character (Return's "\n") the keyboard's typed event
    /// comes between.
    void key(int code, int modifiers = 0, char16_t ch = KeyEvent::CHAR_UNDEFINED) {
        for (int id : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_TYPED, KeyEvent::KEY_RELEASED}) {
            if (id == KeyEvent::KEY_TYPED && ch == KeyEvent::CHAR_UNDEFINED) continue;
            KeyEvent e(WeakRef<Object>(rz.get()), id, TickClock::now(), modifiers,
                       id == KeyEvent::KEY_TYPED ? KeyEvent::VK_UNDEFINED : code, ch);
            rz->getRootPane()->windowKeyEvent(e);
            settle();
        }
    }
    /// Ctrl, Alt and a tab's mnemonic, as the keyboard sends them.
    void ctrlKey(char16_t letter) {
        int code = KeyEvent::VK_A + (letter - u'A');
        for (int id : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_RELEASED}) {
            KeyEvent e(WeakRef<Object>(rz.get()), id, TickClock::now(),
                       InputEvent::CTRL_MASK | InputEvent::ALT_MASK, code, KeyEvent::CHAR_UNDEFINED);
            rz->getRootPane()->windowKeyEvent(e);
            settle();
        }
    }
    /// Ctrl, Alt and a digit: the person panel's tab of that number.
    void tabKey(int digit) {
        for (int id : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_RELEASED}) {
            KeyEvent e(WeakRef<Object>(rz.get()), id, TickClock::now(), InputEvent::CTRL_MASK | InputEvent::ALT_MASK,
                       '0' + digit, KeyEvent::CHAR_UNDEFINED);
            rz->getRootPane()->windowKeyEvent(e);
            settle();
        }
    }
    /// A date typed as a user does: the first part clicked, then each part's text selected and
    /// typed over (a full year or month moves on by itself).
    void typeDate(EN& date, const std::u16string& year, const std::u16string& month, const std::u16string& day) {
        const std::u16string* parts[] = {&year, &month, &day};
        clickCentre(date.part(0));
        for (int k = 0; k < 3; ++k) {
            date.part(k)->selectAll();
            typeText(*parts[k]);
        }
    }
    /// Types the text as the keyboard does into the focused component: of the main frame, or of
    /// the window whose root pane is given.
    void typeText(const std::u16string& text, AB* root = nullptr) {
        WeakRef<Object> source(root ? nullptr : rz.get());
        if (!root) root = rz->getRootPane();
        for (char16_t c : text) {
            for (int kind : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_TYPED, KeyEvent::KEY_RELEASED}) {
                KeyEvent e(source, kind, TickClock::now(), 0,
                           kind == KeyEvent::KEY_TYPED ? KeyEvent::VK_UNDEFINED : KeyEvent::VK_A, c);
                root->windowKeyEvent(e);
            }
        }
        settle();
    }
    void settle() {
        frametest::idle();
        rz->getRootPane()->validate();
        frametest::idle();
    }
    void picture(const std::string& name) {
        settle();
        harness::writeForViewing(rz->getSurfaceImage(), "main-road-" + name + ".png");
    }
    PD* navigator(size_t i) { return rz->openFiles().navigators().at(i).get(); }
    /// The file window of a file in the data folder; null when it is not open.
    PFFileWindow* fileWindow(const std::string& name) { return rz->openFiles().find(String(folder() + name)); }
    /// The file window's Save As, answered with `name` in the data folder.
    void saveAs(PFFileWindow* pf, const std::string& name) {
        FileDialog::scriptNextAnswer(String(folder()), String(name));
        pf->actionSignalled(nullptr, PFFileWindow::SAVEAS);
        settle();
    }
    /// File `from` saved as GEDCOM with the file window's Save As (the Misc. tab shown, the
    /// format's warning answered Yes) as `name` in the data folder: the file's lines (none when
    /// `from` is not open).
    std::vector<std::string> saveGedcomAs(harness::ScriptedBoxes& boxes, const std::string& from,
                                          const std::string& name) {
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow(from);
        EXPECT_TRUE(pf) << from;
        if (!pf) return {};
        boxes.expect("File Save - in Gedcom format", "Yes");
        saveAs(pf, name);
        return fileLines(data / name);
    }
    /// The file window's Close, its "Confirm File Close" answered Yes.
    void closeFile(PFFileWindow* pf, harness::ScriptedBoxes& boxes) {
        boxes.expect("Confirm File Close", "Yes");
        pf->actionSignalled(nullptr, PFFileWindow::CLOSE);
        settle();
    }
    /// Loads a file of the data folder, its "File Load Completed" answered OK; its navigator.
    PD* loadNavigator(const std::string& name, harness::ScriptedBoxes& boxes) {
        boxes.expect("File Load Completed", "OK");
        load(name);
        return rz->openFiles().navigators().back().get();
    }
    /// File `from` saved as GEDCOM `name` (saveGedcomAs), its window closed and `name` loaded
    /// again: the new navigator; null when nothing was saved.
    PD* exportCloseAndLoad(harness::ScriptedBoxes& boxes, const std::string& from, const std::string& name) {
        if (saveGedcomAs(boxes, from, name).empty()) return nullptr;
        closeFile(fileWindow(name), boxes);
        return loadNavigator(name, boxes);
    }
    /// Loads a file of the data folder, its "File Load Completed" answered OK; the loaded store.
    PL* loadAgain(const std::string& name, harness::ScriptedBoxes& boxes) {
        return loadNavigator(name, boxes)->getFile();
    }
    /// The round trip of a main road: bach.ged's file window brought up, saved as the native file
    /// `name`, closed, and `name` loaded again. The loaded store; null when bach.ged is not open.
    PL* saveCloseAndLoad(const std::string& name, harness::ScriptedBoxes& boxes) {
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("bach.ged");
        if (!pf) {
            ADD_FAILURE() << "bach.ged has no file window";
            return nullptr;
        }
        saveAs(pf, name);
        closeFile(pf, boxes);
        return loadAgain(name, boxes);
    }
    std::string status(PD* pd) { return pd->getStatus()->getText().toUtf8(); }
    /// Options > "Font Size" > `entry`, chosen with the mouse.
    void chooseFontSize(const std::string& entry) { chooseOption("Font Size", entry); }
    /// Options > `submenu` > `entry` ("Colour Theme" > "Red"), chosen with the mouse.
    void chooseOption(const std::string& submenu, const std::string& entry) {
        auto* options = dynamic_cast<DC*>(rz->findMenuEntry({"Options"}));
        auto* menu = dynamic_cast<DC*>(rz->findMenuEntry({"Options", submenu}));
        auto* chosen = dynamic_cast<DF*>(rz->findMenuEntry({"Options", submenu, entry}));
        ASSERT_TRUE(options && menu && chosen) << submenu << " > " << entry;
        clickCentre(options);
        ASSERT_TRUE(menu->isShowing());
        EXPECT_TRUE(menu->isEnabled()) << "an entry can be chosen";
        clickCentre(menu);
        ASSERT_TRUE(chosen->isShowing()) << "the entries are listed";
        clickCentre(chosen);
        EXPECT_TRUE(chosen->isSelected()) << "the chosen entry is marked";
    }
    /// A small green picture `name` written into the folder "scans" beside the data folder, outside
    /// the working folder's MEDIA; the folder's path with its slash.
    std::string outsidePicture(const std::string& name) {
        std::filesystem::path outside = dir / "scans";
        std::filesystem::create_directories(outside);
        auto img = RasterImage::create(24, 16);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 24; x++) img->setRGB(x, y, 0xFF20A040);
        img->writePng(String((outside / name).string()));
        return outside.string() + "/";
    }
    /// The Reports tab's person summary (RPT101) of the current person, generated and written as
    /// the PDF file `pdfName` in the data folder (or the folder `into`, ending with "/"); the
    /// report window, null without one. The file's first five bytes are in `head`.
    PW* summaryAsPdf(PD* pd, const std::string& pdfName, std::string& head, const std::string& into = "") {
        auto* pw = dynamic_cast<PW*>(pd->page(NavTab::Reports));
        if (!pw) return nullptr;
        const vexomir::BE& names = pw->families().generators()[1]->getReportList();
        int summary = -1;
        for (int i = 0; i < names.size() && summary < 0; i++)
            if (names.get(i).startsWith(String("RPT101"))) summary = i;
        pw->getTabs()->requestTabChange(1);
        pw->getTabs()->sendGenericEvent();
        pw->getList(1)->setSelectedIndex(summary);
        pw->actionSignalled(pw->button(IT::GENERATE), IT::GENERATE);
        const std::string to = into.empty() ? folder() : into;
        FileDialog::scriptNextAnswer(String::fromUtf8(to), String(pdfName));
        pw->actionSignalled(pw->button(IT::WRITEPDF), IT::WRITEPDF);
        std::ifstream pdf(to + pdfName, std::ios::binary);
        head.assign(5, '\0');
        pdf.read(head.data(), 5);
        return pw;
    }
    /// The program left and started again at font step `step` (6 is the largest, "16 pt"), as
    /// a user finds it who chose that step: the step written into the settings file (option
    /// string "p.3", its tenth character) between the two runs. The data folder stays; no file
    /// or window is open afterwards (the remembered ones are left out of the file). `mainWindow`,
    /// a settings line "w.0=main,..." of the main window's place and size, is written in their
    /// stead (none: the window opens at its default place and size).
    void restartAtFontStep(int step, const std::string& mainWindow = "") {
        rz->saveSettings(rz->settingsPath());
        std::filesystem::path path = dir / "CONFIG" / "SETTINGS.PRP";
        std::string text, line;
        {
            std::ifstream in(path);
            while (std::getline(in, line)) {
                // The remembered files and windows are left out: the run starts with none open.
                if (line.rfind("f.", 0) == 0 || line.rfind("w.", 0) == 0) continue;
                if (line.rfind("p.3=", 0) == 0 && line.size() > 13) line[13] = static_cast<char>('0' + step);
                text += line + "\n";
            }
        }
        if (!mainWindow.empty()) text += mainWindow + "\n";
        stop();
        ASSERT_NE(text.find("p.3="), std::string::npos) << "the settings file holds the options";
        std::ofstream(path) << text;
        start();
        ASSERT_TRUE(rz);
    }
    /// `body` at the default font step and, after a start at it, at the largest; its argument is
    /// the step. A fatal failure at the first step ends the test there.
    void atBothSteps(const std::function<void(int step)>& body) {
        for (int step : {0, 6}) {
            SCOPED_TRACE("font step " + std::to_string(step));
            if (step != 0) restartAtFontStep(step);
            if (HasFatalFailure()) return;
            body(step);
            if (HasFatalFailure()) return;
        }
    }
    /// The lines of a file the program wrote, without line ends and the blanks before them.
    static std::vector<std::string> fileLines(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::vector<std::string> v;
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
            v.push_back(l);
        }
        return v;
    }
    /// A new source made with the Evidence tab's Add, its line opened: its editor, shown; null when
    /// the tab or the editor is missing.
    P8* newSourceEditor(PD* pd) {
        ctrlKey(u'V');
        auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
        if (!p9) return nullptr;
        clickCentre(p9->button(P9::ADD1));
        if (p9->evidenceList()->getSelectedId() <= 0) return nullptr;
        openLine(p9->evidenceList(), p9->evidenceList()->getSelectedIndex());
        P8* p8 = p9->globalEditor();
        return p8 && p9->cards()->getVisibleObject() == p8 ? p8 : nullptr;
    }
    /// The pointer brought onto row `row` of a list as a hand brings it (two moves on the row) and
    /// resting there until the row's tip shows or its wait is over (the frame's clock is the
    /// steady one); the tip, null when none shows.
    AA* restOnRow(RowList* list, int row, int x = 20) {
        int y = list->getInsets().top + row * list->getRowHeight() + list->getRowHeight() / 2;
        for (int dx : {1, 0}) {
            Point p = at(list, x + dx, y);
            rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x,
                                           p.y, 0, false));
            settle();
        }
        return waitForTip(list);
    }
    /// The pointer resting where it is until the tip of the list's row under it shows or its
    /// wait is over; the tip, null when none shows.
    AA* waitForTip(RowList* list) {
        for (int i = 0; i < 400 && list->tipPending(); i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            settle();
        }
        return list->rowTip();
    }
    /// "Person Quick Add" from the Selection tab as a user fills it: the surname, the forenames
    /// (a comma before a second forename) and the title typed (an empty one left alone), then
    /// "Create" and "Return". The new person's id, found by its surname (0 for none).
    int quickAdd(PD* pd, const std::u16string& surname, const std::u16string& forenames,
                 const std::u16string& title = u"") {
        ctrlKey(u'S');
        clickCentre(pd->button("Person Quick Add"));
        auto* pe = dynamic_cast<PE*>(pd->quickEntryWindow());
        if (!pe) {
            ADD_FAILURE() << "no quick entry window";
            return 0;
        }
        settle();
        const std::pair<PE::Field, const std::u16string*> fields[] = {
            {PE::SURNAME, &surname}, {PE::FIRSTNAME, &forenames}, {PE::TITLE, &title}};
        for (const auto& [field, value] : fields) {
            if (value->empty()) continue;
            clickIn(*pe, pe->entry(field));
            typeText(*value, pe->getRootPane());
        }
        clickIn(*pe, pe->createButton());
        clickIn(*pe, pe->returnButton());
        return personNamed(*pd->getFile(), String(surname).toUtf8());
    }
    /// The person whose surname record reads `surname`; 0 for none.
    static int personNamed(PL& pl, const std::string& surname) {
        IntArray ids = pl.indexKeysToSortedIntArray(PC::PERSON);
        for (int i = 0; i < ids.length(); ++i) {
            Ref<PA> p = pl.get(ids[i]);
            if (const BB* s = p->idsIn(rec::person::slot::SURNAMES))
                for (int k = 0; k < s->size(); ++k)
                    if (Ref<PA> h = pl.get(s->get(k)); h) {
                        const CharArray& n = h->user->get(rec::name::user::NAME);
                        if (!n.isNull() && String::fromChars(n).toUtf8() == surname) return p->iid;
                    }
        }
        return 0;
    }
    /// A click on c in another top-level window of the program (the quick entry window), as a
    /// hand makes it: the pointer comes, the button goes down and up.
    void clickIn(Window& w, AA* c) {
        int x = c->getWidth() / 2, y = c->getHeight() / 2;
        for (AA* k = c; k && !k->isRootPane(); k = k->getParent()) {
            x += k->getX();
            y += k->getY();
        }
        w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, x, y, 0,
                                     false));
        for (int id : {MouseEvent::MOUSE_PRESSED, MouseEvent::MOUSE_RELEASED, MouseEvent::MOUSE_CLICKED})
            w.postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(), InputEvent::BUTTON1_MASK, x,
                                         y, 1, false));
        settle();
    }
};

}  // namespace stirpola
