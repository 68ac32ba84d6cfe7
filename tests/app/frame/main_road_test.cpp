// tests/app/frame/main_road_test.cpp - a user's main road through the running program: load two files,
// walk a family in the navigator with the mouse and keys, switch tabs, open the image gallery and the character
// map, save, close, reopen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <thread>

#include "app/charts/PT_tree_window.h"
#include "app/edit/record_edits.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_pages.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/model/record_slots.h"
#include "app/navigator/PD_navigator.h"
#include "app/reports/window/PW_report_window.h"
#include "app/services/frame_services.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "app/templates/census_tables.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/QV_image_gallery.h"
#include "app/tools/R9_character_grid.h"
#include "app/tools/RA_help_window.h"
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/event/tick_clock.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/DE_check_menu_item.h"
#include "toolkit/core/AB_root_pane.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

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
    auto* reports = dynamic_cast<PW*>(navigator(1)->page(NavTab::Reports));
    ASSERT_TRUE(reports) << "the Reports tab is the report window";
    EXPECT_EQ(reports->getReportName().toUtf8(), "Queen") << "the load report is shown after the load";
    EXPECT_GT(reports->getView()->getCV()->getDataSize(), 10) << "the load report's lines are shown";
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
    openId(people, 93);
    EXPECT_EQ(status(pd).rfind("PERSON 93", 0), 0u) << status(pd);
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection);
    int marked = 0;
    for (int i = 0; i < couples->getCD()->getDataSize(); i++) marked += couples->getCD()->getIndex1(i) == 1;
    EXPECT_EQ(marked, 2) << "his two marriages are marked";
    picture("2-person");

    // The Reports tab follows him: his summary report, written as a PDF file.
    {
        std::string head;
        PW* pw = summaryAsPdf(pd, "person93.pdf", head);
        ASSERT_TRUE(pw);
        EXPECT_EQ(pw->currentId(), 93);
        ASSERT_EQ(pw->getReportName().toUtf8(), "RPT101");
        std::string line = String::fromChars(pw->getView()->getCV()->getBH().get(3)).toUtf8();
        EXPECT_NE(line.find("[93]"), std::string::npos) << line;
        EXPECT_EQ(head, "%PDF-") << "the report is written as PDF";
        if (std::system("command -v qpdf >/dev/null 2>&1") == 0) {
            EXPECT_EQ(std::system(("qpdf --check '" + folder() + "person93.pdf' >/dev/null 2>&1").c_str()), 0);
        }
    }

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
    openId(people, 42);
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
    openId(people, child);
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
    PFFileWindow* pf = fileWindow("bach.ged");
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->currentPersonId(), child);

    // The file's image gallery from its button: the child's pictures (none in this file).
    clickCentre(pf->galleryButton());
    QV* qv = pf->gallery();
    ASSERT_TRUE(qv);
    settle();
    EXPECT_TRUE(qv->isVisible());
    EXPECT_EQ(qv->selectionLabel()->getText().toUtf8().rfind("Current Selection:  PERSON " + std::to_string(child), 0), 0u)
        << qv->selectionLabel()->getText().toUtf8();
    harness::writeForViewing(qv->getSurfaceImage(), "main-road-4-gallery.png");
    qv->postClosing();
    settle();
    EXPECT_FALSE(qv->isVisible());
    EXPECT_EQ(rz->getWindows().size(), 2u) << "the clipboard and the character map stay; the gallery has gone";

    // The character map pastes a click into the field that had the focus.
    pf->descField()->requestFocus();
    settle();
    rz->runCommand(MenuCommand::OpenCharacterMap, false, -1);
    R9* r9 = rz->characterMap();
    ASSERT_TRUE(r9 && r9->isVisible());
    std::string descBefore = pf->descField()->getText().toUtf8();
    CM* cell = r9->cell(0xE9 - 0xA0 + 96);  // é
    Point p = at(cell, cell->getWidth() / 2, cell->getHeight() / 2);
    for (int id : {MouseEvent::MOUSE_MOVED, MouseEvent::MOUSE_PRESSED, MouseEvent::MOUSE_RELEASED, MouseEvent::MOUSE_CLICKED})
        r9->postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(),
                                       id == MouseEvent::MOUSE_MOVED ? 0 : InputEvent::BUTTON1_MASK, p.x, p.y,
                                       id == MouseEvent::MOUSE_MOVED ? 0 : 1, false));
    settle();
    EXPECT_EQ(pf->descField()->getText().toUtf8(), descBefore + "\u00e9");
    harness::writeForViewing(r9->getSurfaceImage(), "main-road-4-charmap.png");
    r9->postClosing();
    settle();
    EXPECT_FALSE(r9->isVisible());
    pf->descField()->setText(String(descBefore));

    ctrlKey(u'S');
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection);

    // A new standalone person from the Add box: a line in the list, a count in the file window.
    int before = people->getCD()->getDataSize();
    clickCentre(pd->addPersonButton());
    EXPECT_EQ(people->getCD()->getDataSize(), before + 1);
    EXPECT_TRUE(pf->getPersons()->isChanged());
    EXPECT_NE(pf->column(3), pf->column(1)) << "the Current column counts the new records";
    picture("4-added");

    // A two-person 1881 census household transcribed on a new evidence record, as the evidence
    // editor does it: the panel writes the record, the edit service stamps it and tells the store.
    Ref<PL> store = std::static_pointer_cast<PL>(pd->getFile()->selfRef());
    RecordEdits edits(*store, nullptr);
    Ref<PA> census = edits.add(PC::GLOBALEVIDENCE);
    ASSERT_TRUE(census);
    census->setObjInt(rec::globalevidence::slot::TEMPLATE_TYPE, 6);
    Ref<RD> transcript = make<RD>(PA::getEAIndexToRDType(6), nullptr, nullptr);
    transcript->loadInfo(store, census, false);
    CensusTable* household = transcript->censusTable();
    household->actionSignalled(household->addButton(), IT::ADD);
    household->actionSignalled(household->addButton(), IT::ADD);
    household->row(0)->setChars(0, String("John Grey").toCharArray());
    household->row(0)->setChars(1, String("Head").toCharArray());
    household->row(1)->setChars(0, String("Ann Grey").toCharArray());
    household->row(1)->setChars(4, String("38").toCharArray());
    ASSERT_EQ(transcript->saveInfo(census), census);
    EXPECT_TRUE(edits.change(*census));
    int censusId = census->iid;

    // Save as a native file with the file window's button, close it, open it again.
    int persons = people->getCD()->getDataSize();
    ctrlKey(u'M');
    saveAs(pf, "bach.per");
    EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "bach.per");
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), folder() + "bach.per");
    EXPECT_EQ(pf->fileNameField()->getText().toUtf8(), folder() + "bach.per");
    CI* saved = pf->statistics(2);
    EXPECT_EQ(saved->getDataSize(), 9);
    EXPECT_GE(saved->getHeight(), saved->getPreferredSize().height)
        << "every line of the As Saved column shows";
    EXPECT_GE(saved->getWidth(), saved->getPreferredSize().width);
    picture("5-saved");
    // The gallery open again; it goes with its file.
    clickCentre(pf->galleryButton());
    WeakRef<QV> gallery(pf->gallery());
    ASSERT_TRUE(gallery.lock() && gallery.lock()->isVisible());
    size_t windows = rz->getWindows().size();
    closeFile(pf, boxes);
    if (Ref<QV> g = gallery.lock()) {
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(g->store(), nullptr) << "a closed file's gallery lets go of its store";
    }
    EXPECT_EQ(rz->getWindows().size(), windows - 1);
    EXPECT_EQ(rz->openFiles().files().size(), 1u);
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), " ") << "the blank card after closing the shown file";
    picture("6-closed");
    boxes.expect("File Load Completed", "OK");
    load("bach.per");
    ASSERT_EQ(rz->openFiles().files().size(), 2u);
    EXPECT_EQ(navigator(1)->getPeopleList()->getCD()->getDataSize(), persons);
    picture("7-reopened");
    // The census household came back with the file: the rows are there.
    Ref<PA> reread = navigator(1)->getFile()->get(censusId);
    ASSERT_TRUE(reread);
    Ref<RD> again = make<RD>(PA::getEAIndexToRDType(reread->peekIntValue(rec::globalevidence::slot::TEMPLATE_TYPE)),
                             nullptr, nullptr);
    again->loadInfo(std::static_pointer_cast<PL>(navigator(1)->getFile()->selfRef()), reread, false);
    ASSERT_EQ(again->censusTable()->getCount(), 2);
    EXPECT_EQ(String::fromChars(again->censusTable()->row(0)->getChars(0)).toUtf8(), "John Grey");
    EXPECT_EQ(String::fromChars(again->censusTable()->row(1)->getChars(4)).toUtf8(), "38");
    EXPECT_EQ(RD::censusYear(again->getType()), 1881);
    rz->runCommand(MenuCommand::ColourTheme, true, 4);
    openLine(navigator(1)->getPeopleList(), 3);
    picture("8-theme");

    // The tool windows from the menus: a note pad, the clipboard viewer, help and user memos.
    auto choose = [&](const std::vector<std::string>& path) {
        MenuEntry* e = rz->findMenuEntry(path);
        ASSERT_TRUE(e) << path.back();
        rz->menuSignalled(e, String(""));
        settle();
    };
    choose({"Window", "Open", "Note Pad"});
    auto* pad = dynamic_cast<PS*>(rz->getWindows().back().get());
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->getTitle().toUtf8(), "Stirpola Window " + std::to_string(pad->getWindowId()) + "  Pad");
    auto* show = dynamic_cast<DE*>(rz->findMenuEntry({"Options", "Show Clipboard"}));
    ASSERT_TRUE(show);
    show->setSelected(true);
    settle();
    EXPECT_TRUE(rz->clipboardWindow()->isVisible());
    choose({"Help", "Help..."});
    ASSERT_TRUE(rz->helpWindow(0));
    EXPECT_TRUE(rz->helpWindow(0)->isVisible());
    choose({"Help", "User Memo Files..."});
    RA* memo = rz->helpWindow(2);
    ASSERT_TRUE(memo);
    EXPECT_TRUE(memo->isVisible());
    memo->actionSignalled(memo->addButton(), IT::ADD);
    settle();
    EXPECT_TRUE(fs::exists(dir / "USERMEMO" / "USER0001.TXT"));
    memo->actionSignalled(memo->closeButton(), IT::CLOSE);
    settle();
    EXPECT_FALSE(rz->helpWindow(2)) << "closed and forgotten: the next choice makes a new one";
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(MainRoadTest, TreeChartFollowsTheNavigator) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PB* people = pd->getPeopleList();
    openId(people, 93);
    ctrlKey(u'M');
    PFFileWindow* pf = fileWindow("bach.ged");
    ASSERT_TRUE(pf);
    ASSERT_TRUE(pf->treeChartButton()->isEnabled());
    size_t windows = rz->getWindows().size();
    clickCentre(pf->treeChartButton());
    PT* pt = pf->treeWindow();
    ASSERT_TRUE(pt);
    EXPECT_TRUE(pt->isVisible());
    EXPECT_EQ(rz->getWindows().size(), windows + 1) << "registered with the main frame";
    std::string title = pt->getTitle().toUtf8();
    EXPECT_EQ(title.rfind("Stirpola Window ", 0), 0u) << title;
    EXPECT_NE(title.find("  Tree: " + folder() + "bach.ged"), std::string::npos) << title;
    ASSERT_TRUE(pt->worksheet()->getCurrentPerson());
    EXPECT_EQ(pt->worksheet()->getCurrentPerson()->iid, 93);
    EXPECT_TRUE(pt->worksheet()->page().node(1)) << "Johann Sebastian's parents";
    settle();
    harness::writeForViewing(pt->getSurfaceImage(), "main-road-tree-93.png");

    // The navigator moves on: the tree window follows; a couple leaves the empty form.
    ctrlKey(u'S');
    openId(people, 42);
    EXPECT_EQ(pt->worksheet()->getCurrentPerson()->iid, 42);
    PB* couples = pd->getCoupleList();
    openId(couples, 50);
    EXPECT_EQ(pt->worksheet()->getCurrentPerson(), nullptr);
    // The button again brings the same window to the front.
    ctrlKey(u'M');
    clickCentre(pf->treeChartButton());
    EXPECT_EQ(pf->treeWindow(), pt);
    EXPECT_EQ(rz->getWindows().size(), windows + 1);
    // "Close" closes it (through the event queue); the next click makes a new one.
    pt->menuSignalled(pt->closeItem(), String(""));
    settle();
    EXPECT_EQ(pf->treeWindow(), nullptr);
    EXPECT_EQ(rz->getWindows().size(), windows);
    clickCentre(pf->treeChartButton());
    ASSERT_TRUE(pf->treeWindow());
    EXPECT_NE(pf->treeWindow()->getWindowId(), 0);
    // Closing the file closes its tree window: it never reads a store that is gone.
    WeakRef<PT> second(pf->treeWindow());
    closeFile(pf, boxes);
    EXPECT_TRUE(rz->openFiles().files().empty());
    EXPECT_TRUE(!second.get() || (second->isClosed() && !second->isVisible()));
    EXPECT_EQ(rz->getWindows().size(), windows) << "the main frame forgot it too";
    EXPECT_EQ(boxes.pending(), 0);
}

// The Notes tab: a notes record added for one person, typed, applied, linked to a second
// person, saved as a native file and loaded again.
TEST_F(MainRoadTest, NotesRecordAddedTypedLinkedSavedAndReloaded) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PB* people = pd->getPeopleList();
    openId(people, 93);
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
    typeText(u"Letters to Leipzig");
    ASSERT_TRUE(card->applyButton()->isEnabled()) << "typing makes the card pending";
    picture("notes-1-typed");
    clickCentre(card->applyButton());
    EXPECT_FALSE(card->applyButton()->isEnabled());
    clickCentre(card->returnButton());
    EXPECT_EQ(rm->cards()->getCurrentName().toUtf8(), "1");

    // The second person: Maria Barbara (42); Link... and the new notes record.
    ctrlKey(u'S');
    openId(people, 42);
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
    PL* pl = saveCloseAndLoad("notes.per", boxes);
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
