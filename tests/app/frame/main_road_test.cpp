// tests/app/frame/main_road_test.cpp - a user's main road through the running program: load two files,
// walk a family in the navigator with the mouse and keys, switch tabs, save, close, reopen.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_pages.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/model/record_slots.h"
#include "app/navigator/PD_navigator.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/event/tick_clock.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/core/AB_root_pane.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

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
    void key(int code, int modifiers = 0) {
        for (int id : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_RELEASED}) {
            KeyEvent e(WeakRef<Object>(rz.get()), id, TickClock::now(), modifiers, code,
                       KeyEvent::CHAR_UNDEFINED);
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
    std::string status(PD* pd) { return pd->getStatus()->getText().toUtf8(); }
};

TEST_F(MainRoadTest, LoadWalkSaveCloseReopen) {
    harness::ScriptedBoxes boxes;
    boxes.expect("File Load Completed", "OK");
    load("bach.ged");
    boxes.expect("File Load Completed", "OK");
    load("Queen.ged");
    ASSERT_EQ(rz->openFiles().files().size(), 2u);
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), folder() + "Queen.ged")
        << "the file loaded last is shown";
    picture("1-queen");
    ctrlKey(u'R');
    ASSERT_TRUE(navigator(1)->placeholder(NavTab::Reports)->reportViewer()) << "the load report stays until a record is chosen";
    picture("1-queen-report");
    ctrlKey(u'S');

    // Back to bach.ged through the selector of open files.
    rz->fileSelector()->setSelectedIndex(1);
    rz->actionSignalled(rz->fileSelector(), IT::ACCEPT);
    settle();
    PD* pd = navigator(0);
    ASSERT_TRUE(pd->isVisible());
    EXPECT_EQ(status(pd), "Whole File");

    // A person: Johann Sebastian (93), by a double click on his line.
    PB* people = pd->getPeopleList();
    PB* couples = pd->getCoupleList();
    clickCentre(pd->xrefButton(1));  // Partners-Couples
    openLine(people, people->indexStartsWith(93));
    EXPECT_EQ(status(pd).rfind("PERSON 93", 0), 0u) << status(pd);
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection);
    int marked = 0;
    for (int i = 0; i < couples->getCD()->getDataSize(); i++) marked += couples->getCD()->getIndex1(i) == 1;
    EXPECT_EQ(marked, 2) << "his two marriages are marked";
    picture("2-person");

    // The keyboard: Down moves the selection to the next line, Enter makes it current.
    int next = people->getId(people->indexStartsWith(93) + 1);
    key(KeyEvent::VK_DOWN);
    EXPECT_EQ(people->getSelectedIndex(), people->indexStartsWith(next));
    EXPECT_EQ(status(pd).rfind("PERSON 93", 0), 0u) << "moving the selection changes no current record";
    key(KeyEvent::VK_ENTER);
    EXPECT_EQ(status(pd).rfind("PERSON " + std::to_string(next), 0), 0u) << status(pd);

    // His partner: the couple with Maria Barbara (50), then her line.
    int couple = couples->indexStartsWith(50);
    openLine(couples, couple);
    EXPECT_EQ(status(pd).rfind("COUPLE 50", 0), 0u) << status(pd);
    EXPECT_EQ(people->getCD()->getIndex1(people->indexStartsWith(42)), 1) << "the partners are marked";
    openLine(people, people->indexStartsWith(42));
    EXPECT_EQ(status(pd).rfind("PERSON 42", 0), 0u) << status(pd);

    // The children of the couple, then one of them; then his parents.
    clickCentre(pd->xrefButton(2));  // Children-Parents
    chooseLine(couples, couple);
    int children = 0;
    for (int i = 0; i < people->getCD()->getDataSize(); i++) children += people->getCD()->getIndex1(i) == 1;
    EXPECT_GT(children, 0) << "the couple's children are marked";
    picture("3-children");
    Ref<PA> c50 = pd->getFile()->get(50);
    Ref<BB> kids = c50->peekIds(rec::couple::slot::CHILDREN);
    ASSERT_TRUE(kids && kids->size() > 0);
    int child = pd->getFile()->get(kids->get(0))->refby->get(0);
    openLine(people, people->indexStartsWith(child));
    EXPECT_EQ(status(pd).rfind("PERSON " + std::to_string(child), 0), 0u) << status(pd);
    for (int i = 0; i < couples->getCD()->getDataSize(); i++) {
        if (couples->getCD()->getIndex1(i) == 1) {
            EXPECT_EQ(couples->getId(i), 50) << "the child's parents";
        }
    }

    // The tabs: the person's tab, the reports, the file window; back to the selection.
    for (char16_t t : {u'P', u'R', u'M'}) {
        ctrlKey(t);
        picture(std::string("4-tab-") + static_cast<char>(t));
    }
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Misc);
    PFFileWindow* pf = rz->openFiles().find(String(folder() + "bach.ged"));
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->currentPersonId(), child);
    ctrlKey(u'S');
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection);

    // A new standalone person from the Add box: a line in the list, a count in the file window.
    int before = people->getCD()->getDataSize();
    clickCentre(pd->addPersonButton());
    EXPECT_EQ(people->getCD()->getDataSize(), before + 1);
    EXPECT_TRUE(pf->getPersons()->isChanged());
    EXPECT_NE(pf->column(3), pf->column(1)) << "the Current column counts the new records";
    picture("4-added");

    // Save as a native file with the file window's button, close it, open it again.
    int persons = people->getCD()->getDataSize();
    ctrlKey(u'M');
    FileDialog::scriptNextAnswer(String(folder()), String("bach.per"));
    pf->actionSignalled(nullptr, PFFileWindow::SAVEAS);
    settle();
    EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "bach.per");
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), folder() + "bach.per");
    EXPECT_EQ(pf->fileNameField()->getText().toUtf8(), folder() + "bach.per");
    CI* saved = pf->statistics(2);
    EXPECT_EQ(saved->getDataSize(), 9);
    EXPECT_GE(saved->getHeight(), saved->getPreferredSize().height)
        << "every line of the As Saved column shows";
    EXPECT_GE(saved->getWidth(), saved->getPreferredSize().width);
    picture("5-saved");
    boxes.expect("Confirm File Close", "Yes");
    pf->actionSignalled(nullptr, PFFileWindow::CLOSE);
    settle();
    EXPECT_EQ(rz->openFiles().files().size(), 1u);
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), " ") << "the blank card after closing the shown file";
    picture("6-closed");
    boxes.expect("File Load Completed", "OK");
    load("bach.per");
    ASSERT_EQ(rz->openFiles().files().size(), 2u);
    EXPECT_EQ(navigator(1)->getPeopleList()->getCD()->getDataSize(), persons);
    picture("7-reopened");
    rz->runCommand(MenuCommand::ColourTheme, true, 4);
    openLine(navigator(1)->getPeopleList(), 3);
    picture("8-theme");
    EXPECT_EQ(boxes.pending(), 0);
}

// The Notes tab: a notes record added for one person, typed, applied, linked to a second
// person, saved as a native file and loaded again.
TEST_F(MainRoadTest, NotesRecordAddedTypedLinkedSavedAndReloaded) {
    harness::ScriptedBoxes boxes;
    boxes.expect("File Load Completed", "OK");
    load("bach.ged");
    PD* pd = navigator(0);
    PB* people = pd->getPeopleList();
    openLine(people, people->indexStartsWith(93));
    ctrlKey(u'N');
    ASSERT_EQ(pd->getCurrentTab(), NavTab::Notes);
    auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
    ASSERT_TRUE(page) << "the Notes tab has its panel";
    auto* rm = dynamic_cast<RM*>(page->panel());
    ASSERT_TRUE(rm);
    EXPECT_EQ(rm->list()->getTitle().length() > 0, true);
    EXPECT_EQ(String::fromChars(rm->list()->getTitle()).toUtf8(), "Notes  (Current Person)");
    int before = rm->list()->dataSize();
    clickCentre(rm->addButton());
    ASSERT_EQ(rm->list()->dataSize(), before + 1);
    int id = rm->list()->getSelectedId();
    ASSERT_GT(id, 0);
    clickCentre(rm->viewButton());
    NotesCard* card = rm->card();
    ASSERT_EQ(rm->cards()->getCurrentName().toUtf8(), "2");
    clickCentre(card->notesEditor()->getCI());
    for (char16_t c : std::u16string(u"Letters to Leipzig")) {
        for (int kind : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_TYPED, KeyEvent::KEY_RELEASED}) {
            KeyEvent e(WeakRef<Object>(rz.get()), kind, TickClock::now(), 0,
                       kind == KeyEvent::KEY_TYPED ? KeyEvent::VK_UNDEFINED : KeyEvent::VK_A, c);
            rz->getRootPane()->windowKeyEvent(e);
        }
    }
    settle();
    ASSERT_TRUE(card->applyButton()->isEnabled()) << "typing makes the card pending";
    picture("notes-1-typed");
    clickCentre(card->applyButton());
    EXPECT_FALSE(card->applyButton()->isEnabled());
    clickCentre(card->returnButton());
    EXPECT_EQ(rm->cards()->getCurrentName().toUtf8(), "1");

    // The second person: Maria Barbara (42); Link... and the new notes record.
    ctrlKey(u'S');
    openLine(people, people->indexStartsWith(42));
    ctrlKey(u'N');
    picture("notes-2-second");
    ASSERT_EQ(rm->currentId(), 42);
    ASSERT_TRUE(rm->linkButton()->isShowing()) << rm->linkButton()->getWidth();
    clickCentre(rm->linkButton());
    LinkDialog* rn = rm->linkDialog();
    ASSERT_TRUE(rn);
    chooseLine(rn->availableList(), rn->availableList()->indexStartsWith(id));
    ASSERT_TRUE(rn->linkButton()->isEnabled());
    clickCentre(rn->linkButton());
    picture("notes-2-linked");
    clickCentre(rn->returnButton());
    EXPECT_EQ(rm->list()->indexStartsWith(id) >= 0, true) << "the linked record is listed";

    // Saved as a native file, closed and loaded again.
    ctrlKey(u'M');
    PFFileWindow* pf = rz->openFiles().find(String(folder() + "bach.ged"));
    ASSERT_TRUE(pf);
    FileDialog::scriptNextAnswer(String(folder()), String("notes.per"));
    pf->actionSignalled(nullptr, PFFileWindow::SAVEAS);
    settle();
    boxes.expect("Confirm File Close", "Yes");
    pf->actionSignalled(nullptr, PFFileWindow::CLOSE);
    settle();
    boxes.expect("File Load Completed", "OK");
    load("notes.per");
    PL* pl = rz->openFiles().navigators().back()->getFile();
    ASSERT_TRUE(pl);
    Ref<PA> n = pl->get(id);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->type, u'C');
    EXPECT_EQ(String::fromChars(n->user->get(1)).toUtf8(), "New Notes Record");
    ASSERT_GE(n->notes->size(), 1);
    EXPECT_EQ(String::fromChars(n->notes->get(0)).toUtf8(), "Letters to Leipzig");
    EXPECT_GE(n->refby->index(93), 0);
    EXPECT_GE(n->refby->index(42), 0);
    EXPECT_GE(pl->get(93)->noteid->index(id), 0);
    EXPECT_GE(pl->get(42)->noteid->index(id), 0);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
