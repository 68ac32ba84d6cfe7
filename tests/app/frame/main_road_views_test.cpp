// tests/app/frame/main_road_views_test.cpp - views that follow edits, on the main road: the couple lines
// after an edit of a partner read as after a load; the summary and the medical tab show a birth date
// changed in the private event editor at once; at the default font step and the largest, saved, loaded
// again and compared.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/PX_special_event_tab.h"
#include "app/editors/person/RT_medical_tab.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EN_date_field.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadViews : public MainRoadTest {
protected:
    /// Person `id` made current by a double click on its line, then the Persons tab.
    P1* openPerson(PD* pd, int id) {
        ctrlKey(u'S');
        openId(pd->getPeopleList(), id);
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        if (!p1 || p1->currentId() != id) ADD_FAILURE() << "person " << id << " is not current";
        return p1;
    }
    std::string coupleLine(PD* pd, int id) {
        PB* couples = pd->getCoupleList();
        int i = couples->indexStartsWith(id);
        return i < 0 ? std::string("(none)") : couples->get(i).toUtf8();
    }
    /// For a screenshot of the real window (xwd under xvfb-run): the window stays a while when
    /// STIRPOLA_VIEWS_HOLD_MS asks for it.
    void hold() {
        const char* ms = std::getenv("STIRPOLA_VIEWS_HOLD_MS");
        if (!ms) return;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(ms));
        while (std::chrono::steady_clock::now() < until) {
            settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    static std::string text(PI& form, PI::Field f) {
        if (CG* cg = form.entry(f)) return cg->getText().toUtf8();
        if (CM* cm = form.display(f)) return cm->getText().toUtf8();
        return "<none>";
    }
    /// What the summary and the medical tab show of the person's life dates.
    static std::string lifeDates(P1& p1) {
        PI& m = *p1.medical()->form();
        return text(*p1.form(), PI::name4) + " | " + text(*p1.form(), PI::name5) + " | " + text(m, PI::cg1) +
               " | " + text(m, PI::cg2) + " | " + text(m, PI::name5);
    }
};

// Bach,J (93) is a partner of the couples 50 and 101, whose type is unset. An appellation typed
// on his summary and applied rewrites their lines: they read as after the load (" = "), before
// and after a save, close and load again.
TEST_F(MainRoadViews, AnEditOfAPartnerLeavesTheCoupleLinesAsALoadShowsThem) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PL* store = pd->getFile();
        std::vector<std::string> loaded;
        for (int c : {50, 101}) {
            ASSERT_TRUE(store->get(c));
            EXPECT_EQ(store->get(c)->type2, 0) << "couple " << c << " has no type";
            loaded.push_back(coupleLine(pd, c));
            EXPECT_NE(loaded.back().find("Bach,J = "), std::string::npos) << loaded.back();
        }
        P1* p1 = openPerson(pd, 93);
        ASSERT_TRUE(p1);
        clickCentre(p1->form()->entry(PI::name1));
        typeText(u"Thomaskantor");
        ASSERT_TRUE(p1->applyButton()->isEnabled());
        clickCentre(p1->applyButton());
        EXPECT_FALSE(p1->applyButton()->isEnabled());
        ctrlKey(u'S');
        picture("views-couples-step-" + std::to_string(step));
        EXPECT_EQ(coupleLine(pd, 50), loaded[0]) << "after the edit";
        EXPECT_EQ(coupleLine(pd, 101), loaded[1]) << "after the edit";

        PL* again = saveCloseAndLoad("couples-" + std::to_string(step) + ".per", boxes);
        ASSERT_TRUE(again);
        PD* pd2 = rz->openFiles().navigators().back().get();
        EXPECT_EQ(String::fromChars(again->get(93)->user->get(rec::person::user::APPELLATION)).toUtf8(),
                  "Thomaskantor");
        EXPECT_EQ(coupleLine(pd2, 50), loaded[0]) << "loaded again";
        EXPECT_EQ(coupleLine(pd2, 101), loaded[1]) << "loaded again";
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// Persons > 2. Birth > "1 View...": the birth date set in the private event editor, Apply,
// Return. The summary and the medical tab show the new date (and age) at once, as they do when
// another person is made current and this one again; saved, loaded again, they show it too.
TEST_F(MainRoadViews, ABirthDateChangedInItsEventEditorShowsOnTheSummaryAndTheMedicalTab) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PL* store = pd->getFile();
        P1* p1 = openPerson(pd, 93);
        ASSERT_TRUE(p1);
        std::string before = lifeDates(*p1);
        tabKey(2);
        PX& birth = *p1->birth();
        int event = birth.eventId();
        ASSERT_NE(event, 0);
        clickCentre(birth.moreButton());
        auto* py = dynamic_cast<PY*>(birth.eventEditor());
        ASSERT_TRUE(py);
        ASSERT_EQ(py->recordId(), event);
        EN* date = py->form()->date(PI::sdate1);
        ASSERT_TRUE(date);
        typeDate(*date, u"1685", u"02", u"21");
        ASSERT_TRUE(py->applyButton()->isEnabled());
        clickCentre(py->applyButton());
        EXPECT_EQ(String::fromChars(store->get(event)->sdp->date1).toUtf8(), "1685-02-21");
        EXPECT_EQ(birth.eventEditor(), py);
        EXPECT_TRUE(py->isShowing()) << "the event editor stays open after its Apply";
        clickCentre(py->returnButton());
        tabKey(1);
        picture("views-birth-summary-step-" + std::to_string(step));
        std::string shown = lifeDates(*p1);
        EXPECT_NE(shown, before);
        EXPECT_NE(shown.find("21st Feb 1685"), std::string::npos) << shown;
        p1->tabs()->setSelectedIndex(9);
        p1->tabs()->repaintDirect();
        picture("views-birth-medical-step-" + std::to_string(step));
        p1->tabs()->setSelectedIndex(0);
        settle();
        // Another person and this one again: a fresh setText shows the same.
        P1* other = openPerson(pd, 42);
        ASSERT_TRUE(other);
        openPerson(pd, 93);
        EXPECT_EQ(lifeDates(*p1), shown) << "as a fresh setText shows it";

        saveCloseAndLoad("birth-" + std::to_string(step) + ".per", boxes);
        PD* pd2 = rz->openFiles().navigators().back().get();
        ASSERT_TRUE(pd2->getFile()->get(event));
        EXPECT_EQ(String::fromChars(pd2->getFile()->get(event)->sdp->date1).toUtf8(), "1685-02-21");
        P1* again = openPerson(pd2, 93);
        ASSERT_TRUE(again);
        EXPECT_EQ(lifeDates(*again), shown) << "loaded again";
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/evidence/evidence_scroll.h"
#include "app/tools/RA_help_window.h"
#include "app/tools/help_documents.h"
#include "toolkit/util/BP_line_list.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/core/CH_tab_panel.h"

namespace {

// The 1841 census template of a global evidence at the largest font step in the 960 x 768
// window: its table is wider than the tab, and the bar at the foot moves it sideways. Stepped
// with the bar's right arrow to its end, dragged back a piece and stepped again, after each
// move and after a tab switch the content's right edge never passes the portal's (nothing of
// the old picture shows beside it), the content stays where the bar shows it, and what is on
// the screen is what a full repaint draws.
TEST_F(MainRoadViews, TheSidewaysEvidenceScrollDrawsTheContentOnceWhereTheBarShowsIt) {
    restartAtFontStep(6);
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    ASSERT_EQ(rz->getWidth(), 960);
    ASSERT_EQ(rz->getHeight(), 768);
    P8* p8 = newSourceEditor(pd);
    ASSERT_TRUE(p8);
    auto showTab = [&](int t) {
        p8->tabs()->requestTabChange(t);
        p8->tabs()->repaintBorder();
        settle();
    };
    showTab(3);
    p8->templateType()->setSelectedIndex(2);
    ASSERT_EQ(p8->templateType()->getSelectedValue().toUtf8(), "UK 1841 Census (Household)");
    p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
    settle();
    EvidenceScroll* box = nullptr;
    for (AA* k = p8->templatePanel(); k && !box; k = k->getParent()) box = dynamic_cast<EvidenceScroll*>(k);
    ASSERT_TRUE(box);
    EL* bar = box->sideBar();
    ASSERT_TRUE(bar->isVisible()) << "the census table is wider than the tab";
    AA* holder = box->holder();
    // What the screen shows of the box, and what a full repaint of the window draws there.
    auto boxPixels = [&] {
        settle();
        Ref<RasterImage> img = rz->getSurfaceImage();
        Point o = at(box, 0, 0);
        std::vector<int32_t> px;
        for (int y = 0; y < box->getHeight(); ++y)
            for (int x = 0; x < box->getWidth(); ++x) px.push_back(img->getRGB(o.x + x, o.y + y));
        return px;
    };
    auto check = [&](const std::string& what) {
        SCOPED_TRACE(what);
        int room = box->portal()->getWidth();
        EXPECT_LE(holder->getX(), 0);
        EXPECT_GE(holder->getX() + holder->getWidth(), room) << "the content's right edge stays at the portal's";
        std::vector<int32_t> shown = boxPixels();
        rz->getRootPane()->repaintDirect();
        EXPECT_TRUE(shown == boxPixels()) << "the screen holds what a full repaint draws";
    };
    picture("views-scroll-1-start");
    for (int i = 0; i < 200 && bar->awayFromHomeArrow()->isEnabled(); ++i) clickCentre(bar->awayFromHomeArrow());
    picture("views-scroll-2-right");
    hold();
    EXPECT_EQ(holder->getX() + holder->getWidth(), box->portal()->getWidth()) << "the end shows the right edge";
    EXPECT_EQ(bar->getPosition(), static_cast<int>(bar->getMaxPosition() + 0.5f));
    check("stepped to the end");
    int x = holder->getX(), thumb = bar->getPosition();
    showTab(0);
    showTab(3);
    picture("views-scroll-3-tab-switch");
    hold();
    EXPECT_EQ(holder->getX(), x) << "a tab switch leaves the content where it was";
    EXPECT_EQ(bar->getPosition(), thumb) << "and the bar's thumb";
    check("after a tab switch");
    // Back a piece by the thumb, then stepped to the end again, then back to the start.
    bar->setPosition(bar->getMaxPosition() / 3);
    check("the thumb moved back");
    clickCentre(bar->awayFromHomeArrow());
    check("one step on");
    for (int i = 0; i < 200 && bar->towardsHomeArrow()->isEnabled(); ++i) clickCentre(bar->towardsHomeArrow());
    EXPECT_EQ(holder->getX(), 0) << "the start shows the left edge";
    check("stepped back to the start");
    showTab(1);
    showTab(3);
    EXPECT_EQ(holder->getX(), 0);
    check("a tab switch at the start");
    EXPECT_EQ(boxes.pending(), 0);
}

// A first start in an empty working folder: the HELP folder gets the program's help documents,
// and Help > "Help..." lists every one of them; each opens on the document page with its text.
// A later start (at the largest font step) finds the folder as it was and lists the same.
TEST_F(MainRoadViews, HelpListsTheProgramsOwnDocumentsFromTheFirstStartOn) {
    const auto& docs = HelpDocuments::all();
    atBothSteps([&](int step) {
        for (const auto& d : docs) {
            std::ifstream in(dir / "HELP" / d.name);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text, d.text) << d.name;
        }
        rz->runCommand(MenuCommand::Help);
        settle();
        RA* ra = rz->helpWindow(0);
        ASSERT_TRUE(ra) << "Help... opens the help window";
        PB* contents = ra->contents();
        ASSERT_EQ(contents->dataSize(), static_cast<int>(docs.size()));
        for (int i = 0; i < contents->dataSize(); ++i)
            EXPECT_EQ(contents->get(i).toUtf8(), std::string(docs[i].name).substr(0, 8) + "  " + HelpDocuments::title(docs[i]));
        for (int i = 0; i < contents->dataSize(); ++i) {
            SCOPED_TRACE(docs[i].name);
            contents->setSelectedIndex(i);
            settle();
            ra->actionSignalled(ra->viewButton(), IT::SELECT);
            settle();
            ASSERT_EQ(ra->currentCard().toUtf8(), "2");
            std::string shown;
            Ref<BP> lines = ra->shownLines();
            for (int k = 0; k < lines->size(); ++k)
                if (!lines->get(k).isNull()) shown += String::fromChars(lines->get(k)).toUtf8() + " ";
            // The title's words, one blank between them (the formatter puts two after a colon).
            auto words = [](const std::string& t) {
                std::istringstream in(t);
                std::string w, out;
                while (in >> w) out += w + " ";
                return out;
            };
            EXPECT_EQ(words(shown).rfind(words(HelpDocuments::title(docs[i])), 0), 0u) << shown;
            if (i == 0 || i == 5) {
                harness::writeForViewing(ra->getSurfaceImage(), "main-road-views-help-" + std::to_string(i + 1) +
                                                                     "-step-" + std::to_string(step) + ".png");
            }
            ra->actionSignalled(ra->returnButton(), IT::RETURN);
            settle();
        }
        ra->actionSignalled(ra->closeButton(), IT::CLOSE);
        settle();
    });
}

}  // namespace
