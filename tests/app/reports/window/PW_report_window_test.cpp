// tests/app/reports/window/PW_report_window_test.cpp - the report window on a store made in the test:
// families and names, the combo's current records, runs, the page count, the button states, the sort dialog,
// failure boxes, and the PDF, CSV and print actions.
#include "app/reports/window/PW_report_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <new>

#include "app/reports/output/report_layout.h"
#include "platform/window/file_dialog.h"
#include "platform/window/print_dialog.h"
#include "tests/app/navigator/navigator_fixture.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/app/reports/output/report_output_support.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/core/AB_root_pane.h"

using namespace navtest;
using stirpola::output_test::FakePrograms;
using vexomir::BH;
using vexomir::CP;
using vexomir::IT;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// Each test gets a small store of father, mother, son and their couple record, with the window
// already placed and given that store. Tests that need longer lists add persons and call setFile
// again.
class PWTest : public ::testing::Test {
protected:
    // Scripted dialog answers and the user folder are shared by the process, so they are reset
    // before the window exists. The records are made before setFile, and idle lets pending work
    // finish before a test looks at the window.
    void SetUp() override {
        vexomir::FileDialog::clearScriptedAnswers();
        vexomir::PrintDialog::clearScriptedAnswers();
        keptDir = FrameSettings::userdir();
        FrameSettings::userdir() = String(work.path());
        m = fam.person("Bach", "Johann Ambrosius", 1, "1645", "1695");
        w = fam.person("Lammerhirt", "Elisabeth", 2, "1644", "1694");
        js = fam.person("Bach", "Johann Sebastian", 1, "1685-03-21", "1750-07-28");
        c = fam.couple(m.get(), w.get(), 1);
        fam.child(*c, *js);
        pw = h.place(make<PW>(), 0, 0, 1180, 760);
        pw->setFile(fam.pl.get());
        h.idle();
    }
    void TearDown() override {
        FrameSettings::userdir() = keptDir;
        vexomir::FileDialog::clearScriptedAnswers();
        vexomir::PrintDialog::clearScriptedAnswers();
    }
    /// The tab change a user makes (the veto holder asked first); false when refused.
    bool tab(int family) {
        // A refused request stops here, so no tab event is sent and the old family stays selected.
        // The failed run test relies on this result to see the veto.
        if (!pw->getTabs()->requestTabChange(family)) return false;
        pw->getTabs()->sendGenericEvent();
        pw->getTabs()->repaintDirect();  // as the tab panel does after a click or its key
        return true;
    }
    // An unknown code is recorded as a failure but doesn't stop the test; the caller goes on with
    // -1, which selects nothing.
    int indexOf(int family, const char* code) {
        const vexomir::BE& names = pw->families().generators()[static_cast<size_t>(family)]->getReportList();
        for (int i = 0; i < names.size(); i++)
            if (names.get(i).startsWith(String(code))) return i;
        ADD_FAILURE() << "no report " << code;
        return -1;
    }
    /// Chooses the report in its family's list, as a click does (the list sends "VC").
    void choose(int family, const char* code) {
        // The family comes first, because Generate follows the choice in the selected tab's list.
        // A refused change isn't noticed here.
        tab(family);
        pw->getList(family)->setSelectedIndex(indexOf(family, code));
    }
    void run(int family, const char* code) {
        choose(family, code);
        press(IT::GENERATE);
    }
    // Calls the window's handler directly and doesn't ask whether the button is enabled. Tests use
    // this to check that an action without a store, or CSV for an unmarked report, does nothing.
    void press(int action) { pw->actionSignalled(pw->button(action), action); }
    /// Generate, Clear, Save, Print, PDF, CSV, Select and the scroll pane's Sort: 1 on, 0 off.
    std::string states() {
        // Read the result by position: "1101100 0" means Generate, Clear, Print and PDF on, Save,
        // CSV and Select off, and Sort off.
        std::string s;
        for (int a : {IT::GENERATE, IT::CLEAR, IT::SAVE, IT::PRINT, IT::WRITEPDF, IT::WRITECSV, IT::SELECT})
            s += pw->button(a)->isEnabled() ? '1' : '0';
        s += ' ';
        s += sortButton()->isEnabled() ? '1' : '0';
        return s;
    }
    /// The scroll pane's "Sort" button.
    CP* sortButton() {
        // Walks the scroll pane's component tree with its own stack, depth first and last child
        // first, until a button with the SORT action turns up. states() uses the result without a
        // null check, so the pane must have such a button.
        std::vector<vexomir::AA*> todo = {pw->getView()->getEM()};
        while (!todo.empty()) {
            vexomir::AA* a = todo.back();
            todo.pop_back();
            if (auto* b = dynamic_cast<CP*>(a); b && b->getActionValue() == IT::SORT) return b;
            for (int k = 0; k < a->getComponentCount(); k++) todo.push_back(a->getComponent(k).get());
        }
        return nullptr;
    }
    // Copies the lines out, so a later sort or clear in the view doesn't change what a test has
    // kept. A cleared view gives one empty string, not an empty vector.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        vexomir::BH& l = pw->getView()->getCV()->getBH();
        for (int i = 0; i < l.size(); i++) out.push_back(u8(l.get(i)));
        return out;
    }
    std::string pages() { return u8(pw->getPageCountField()->getText()); }

    // Holds the time at 2026-01-02 03:04:05, which reports print in their first line; without it
    // two runs or a picture could differ by the clock.
    stirpola::testing::FixedClock clock;
    TempFolder work;
    String keptDir;
    harness::WidgetHarness h{1200, 780};
    Family fam;
    Ref<PA> m, w, js, c;
    // Declared last, so this reference is let go before the store and the harness, which are
    // destroyed after it.
    Ref<PW> pw;
};

}  // namespace

TEST_F(PWTest, FamiliesNamesAndTheComboBeforeAndAfterTheTheme) {
    // This window is never placed in the harness, so no theme has reached it and its lists are
    // still empty; uiCalc below does by hand what placing did for pw.
    auto fresh = make<PW>();
    EXPECT_EQ(fresh->getCombo()->dataSize(), 0) << "nothing before the theme";
    for (int f = 0; f < PW::FAMILIES; f++) EXPECT_EQ(fresh->getList(f)->dataSize(), 0);
    fresh->setCurrentPerson(nullptr);
    EXPECT_EQ(fresh->getCombo()->dataSize(), 0) << "\"none\" comes with the theme";
    fresh->setCurrentPerson(js.get());  // a record made current before the theme: "none" stays last
    EXPECT_EQ(fresh->getCombo()->dataSize(), 1);
    // The walk appends "none" after the record added earlier, so the size goes from 1 to 2 and
    // "none" lands at index 1.
    fresh->uiCalc();
    EXPECT_EQ(fresh->getCombo()->dataSize(), 2);
    EXPECT_EQ(u8(fresh->getCombo()->getListData()->get(1)), "none");
    fresh->setCurrentPerson(nullptr);
    EXPECT_EQ(u8(fresh->getCombo()->getSelectedValue()), "none");

    const char* captions[] = {"General",  "Persons",  "Couples", "Events", "Addresses",
                              "Evidence", "Archives", "Groups",  "Notes",  "Tasks"};
    // Must be an assert, since the loop below indexes the captions by family.
    ASSERT_EQ(pw->getTabs()->getTabCount(), PW::FAMILIES);
    for (int f = 0; f < PW::FAMILIES; f++) {
        EXPECT_EQ(u8(pw->getTabs()->getTitleAt(f)), captions[f]);
        EXPECT_TRUE(pw->getTabs()->isEnabledAt(f));
        const vexomir::BE& names = pw->families().generators()[static_cast<size_t>(f)]->getReportList();
        ASSERT_EQ(pw->getList(f)->dataSize(), names.size()) << captions[f];
        for (int i = 0; i < names.size(); i++) {
            EXPECT_EQ(pw->getList(f)->get(i), names.get(i));
            // Index 3 is the first digit after "RPT": "RPT101" gives 1, Persons, and "RPT28?"
            // gives 2, Couples. The odd last character doesn't matter here.
            EXPECT_EQ(names.get(i).charAt(3) - u'0', f) << "the hundreds digit is the family";
        }
    }
    EXPECT_EQ(pw->getTabs()->getSelectedIndex(), 0);
    EXPECT_EQ(pw->getCombo()->dataSize(), 1);
    EXPECT_EQ(u8(pw->getCombo()->getSelectedValue()), "none");
    EXPECT_EQ(pw->getFile(), fam.pl.get());
    EXPECT_FALSE(pw->changePending());
    EXPECT_EQ(states(), "0000000 0");
    // Every theme walk fills the lists again; the name chosen stays chosen.
    choose(1, "RPT101");
    // Refilling a list could drop its selection or add "none" again; the checks below cover both.
    pw->uiCalc();
    EXPECT_EQ(pw->getList(1)->dataSize(), pw->families().generators()[1]->getReportList().size());
    EXPECT_EQ(pw->getList(1)->getSelectedIndex(), indexOf(1, "RPT101"));
    EXPECT_EQ(pw->getCombo()->dataSize(), 1) << "\"none\" once";
}

TEST_F(PWTest, TheComboKeepsTheRecordsThatWereCurrent) {
    auto entries = [&] {
        std::vector<std::string> e;
        Ref<vexomir::BE> l = pw->getCombo()->getListData();
        for (int i = 0; i < l->size(); i++) e.push_back(u8(l->get(i)));
        return e;
    };
    std::string M = std::to_string(m->iid), JS = std::to_string(js->iid), C = std::to_string(c->iid);
    pw->setCurrentPerson(js.get());
    pw->setCurrentPerson(js.get());
    // A new record goes to the top, and a repeat is dropped just when it equals the record made
    // current right before it. From here M, JS and C give C, JS, M, JS, "none": JS is there twice
    // because M came between.
    EXPECT_EQ(entries(), (std::vector<std::string>{JS, "none"})) << "the same record twice is added once";
    pw->setCurrentPerson(m.get());
    pw->setCurrentPerson(js.get());
    pw->setCurrentPerson(c.get());
    EXPECT_EQ(entries(), (std::vector<std::string>{C, JS, M, JS, "none"})) << "seen earlier: added again";
    EXPECT_EQ(u8(pw->getCombo()->getSelectedValue()), C);
    pw->setCurrentPerson(nullptr);
    EXPECT_EQ(u8(pw->getCombo()->getSelectedValue()), "none");
    // Choosing another entry changes only what the box shows.
    run(1, "RPT101");
    ASSERT_EQ(pw->getReportName().toUtf8(), "RPT101");
    // Entry 1 is JS, while the current record is still none. If the choice counted as a new
    // current record, the report would be cleared and its name gone.
    pw->getCombo()->setSelectedIndex(1);
    pw->actionSignalled(pw->getCombo(), IT::ACCEPT);
    EXPECT_EQ(pw->getReportName().toUtf8(), "RPT101");
}

TEST_F(PWTest, RunsClearAndTheButtonStates) {
    pw->setCurrentPerson(js.get());
    // A current record alone doesn't enable Generate; a chosen report name does.
    EXPECT_EQ(states(), "0000000 0");
    choose(1, "RPT101");
    EXPECT_EQ(states(), "1000000 0") << "a name chosen";
    tab(2);
    // Generate looks at the choice in the selected tab, not at the last one made anywhere, so an
    // unused family turns it off.
    EXPECT_EQ(states(), "0000000 0") << "a family never used";
    tab(1);
    EXPECT_EQ(states(), "1000000 0") << "the remembered choice";
    press(IT::GENERATE);
    EXPECT_EQ(pw->getReportName().toUtf8(), "RPT101");
    EXPECT_EQ(states(), "1101100 0") << "lines produced, not sortable";
    EXPECT_TRUE(pw->button(IT::WRITEPDF)->isEnabled());
    std::vector<std::string> first = shown();
    ASSERT_GT(first.size(), 3u);
    // rfind with position 0 is a test for "starts with": it gives 0 when the line begins with the
    // title.
    EXPECT_EQ(first[0].rfind("RPT101 Selected Person Summary Details", 0), 0u) << first[0];
    EXPECT_NE(first[0].find("Date Produced:  2026-01-02 03:04:05"), std::string::npos);
    EXPECT_EQ(pages(), "(1 Page)");
    press(IT::GENERATE);
    // Equal contents also show that a second run replaces the lines and doesn't append to them.
    EXPECT_EQ(shown(), first) << "the same report twice";
    EXPECT_EQ(pages(), "(1 Page)");

    run(1, "RPT140");  // All Persons Summary List: sortable
    EXPECT_EQ(states(), "1101100 1");
    EXPECT_EQ(pw->getReportName().toUtf8(), "RPT140");
    run(0, "RPT007");
    EXPECT_EQ(pw->getReportName().toUtf8(), "RPT007") << "another family replaces the lines and the code";

    press(IT::CLEAR);
    // Clear drops the lines, the name and the page count but not the choice in the list, so
    // Generate stays on.
    EXPECT_EQ(states(), "1000000 0");
    EXPECT_TRUE(pw->getReportName().isNull());
    EXPECT_EQ(shown(), std::vector<std::string>{""});
    EXPECT_EQ(pages(), "");

    // A double click runs at once; a new current record clears, keeping the choices.
    pw->personSelected(
        PJ(nullptr, pw->getList(0), PJ::RECORD_SELECTED, String("MC2"), indexOf(0, "RPT007"), 0));
    // The "MC2" event named the row, and the run followed without a press of Generate.
    EXPECT_EQ(pw->getReportName().toUtf8(), "RPT007");
    pw->setCurrentPerson(m.get());
    EXPECT_EQ(states(), "1000000 0");
    // A record change throws away the lines but not the remembered choice, so the next report
    // needs one press.
    EXPECT_EQ(pw->getRemembered(0), indexOf(0, "RPT007"));
    // A selection event with row -1 takes the choice back, and Generate goes off with it.
    pw->personSelected(PJ(nullptr, pw->getList(0), PJ::RECORD_SELECTED, String("MC0"), -1, 0));
    EXPECT_EQ(states(), "0000000 0") << "the selection cleared";

    // A second store forgets every choice.
    run(1, "RPT101");
    // The second store belongs to this local, which ends before the test class's window does;
    // setFile(nullptr) below detaches the window in time.
    Family other;
    other.person("Other", "One", 1);
    pw->setFile(other.pl.get());
    EXPECT_EQ(states(), "0000000 0");
    EXPECT_EQ(pw->getRemembered(1), -1);
    EXPECT_EQ(shown(), std::vector<std::string>{""});
    pw->setFile(nullptr);
    press(IT::GENERATE);  // no store: nothing happens
    EXPECT_TRUE(pw->getReportName().isNull());
}

TEST_F(PWTest, PageCountsOfCardsAndReports) {
    // The RPT101 rows fit two header lines and 62 further lines a page, rounded up: 64 lines give
    // 62 / 62 = 1, 126 give 124 / 62 = 2, and 127 spill one line onto a third page. With 2 lines
    // nothing is left after the header, hence 0 pages. RPT104 holds fewer lines a page, so the
    // same 42 lines take 2 pages there and 1 in RPT101.
    struct Case {
        const char* code;
        int lines;
        const char* pages;
    } cases[] = {
        {"RPT101", 2, "(0 Pages)"},   {"RPT101", 64, "(1 Page)"},  {"RPT101", 126, "(2 Pages)"},
        {"RPT101", 127, "(3 Pages)"}, {"RPT104", 42, "(2 Pages)"}, {"RPT101", 42, "(1 Page)"},
    };
    for (const auto& c : cases) {
        auto lines = make<BH>(c.lines + 1, 10);
        for (int i = 0; i < c.lines; i++) lines->add(String("x"));
        // The offered entry is passed and not just its code, because it carries the layout that
        // decides lines per page and header lines.
        const ReportEntry& e = *pw->families().find(String(c.code)).entry;
        pw->setReport(lines, e);
        // The count is worked out from the lines just set, so setReport has to come first in each
        // round.
        EXPECT_EQ(u8(pw->getPageCount(pw->getReportShown().linesPerPage(), pw->getReportShown().headerLines())),
                  c.pages)
            << c.code << " " << c.lines;
    }
}

TEST_F(PWTest, AFinishedReportIsShownUntilTheNextRecord) {
    auto empty = make<BH>(1, 1);
    pw->setReport(empty, String("bach"));
    // Generate is off although a report is shown, since the report came from outside and no list
    // has a choice.
    EXPECT_EQ(states(), "0101100 0") << "an empty report: no sort, but clear, print and PDF";
    EXPECT_EQ(shown(), std::vector<std::string>{""});
    auto report = make<stirpola::LoadReport>();
    report->add(String("GEDCOM load of bach.ged"));
    report->add(String("Line 12: unknown tag"));
    // The same text twice on purpose: equal lines may share storage, but they must still show as
    // two lines.
    report->add(String("Line 12: unknown tag"));
    pw->setReport(report, String("bach"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"GEDCOM load of bach.ged", "Line 12: unknown tag",
                                                 "Line 12: unknown tag"}));
    EXPECT_EQ(states(), "0101100 1");
    EXPECT_EQ(pw->getReportName().toUtf8(), "bach");
    pw->setCurrentPerson(js.get());
    EXPECT_EQ(shown(), std::vector<std::string>{""});
    EXPECT_EQ(states(), "0000000 0");
}

// A load report shown a run of lines at a time (the attach of a loaded file) is shown as in one
// pass: the same lines, buttons, name, size, search and sort; the lines of one text share one
// array.
TEST_F(PWTest, ALoadReportShownInRunsAsAtOnce) {
    auto report = make<stirpola::LoadReport>();
    report->add(String("GEDCOM load of big.ged"));
    for (int i = 0; i < 30000; i++)
        report->add(String(i % 3 ? "Line " + std::to_string(i % 1000) + ": unknown tag" : std::string("Repeated text")));
    vexomir::CV& cv = *pw->getView()->getCV();
    const CharArray tag = String("7: unknown").toCharArray();
    struct Seen {
        std::vector<std::string> lines, sorted;
        std::string buttons;
        vexomir::Dimension size;
        int found = -1, foundAgain = -1;
    };
    // The order matters: the lines, buttons, size and searches are taken first, because the sort
    // at the end changes the lines in the view. The search is reset so that both looks start from
    // the top.
    auto look = [&] {
        h.idle();
        Seen s;
        s.lines = shown();
        s.buttons = states();
        s.size = cv.getPreferredSize();
        cv.resetSearch(0, 0);
        s.found = cv.searchFor(tag);
        s.foundAgain = cv.searchFor(tag);
        // Of 30001 lines this sorts rows 3 to 29996 and leaves the first three and the last four
        // in place.
        pw->getView()->getEM()->sort(1, 5, -1, 3, static_cast<int>(s.lines.size()) - 5);
        s.sorted = shown();
        return s;
    };
    pw->setReport(report, String("big"));
    const Seen atOnce = look();
    ASSERT_EQ(atOnce.lines.size(), 30001u);
    // If the sort changed nothing, comparing the two sorted copies later would prove nothing.
    ASSERT_NE(atOnce.sorted, atOnce.lines);
    // Empties the sorted view, so what the stepwise showing leaves there can't be left over from
    // the first.
    pw->setCurrentPerson(js.get());
    ASSERT_EQ(shown(), std::vector<std::string>{""});
    int calls = 1;
    // The deadline has already come when the call looks at it, so a call does one run of lines and
    // returns false until the last is done. The count starts at 1 to include the final call, which
    // returns true and skips the loop body.
    while (!pw->showReport(report, String("big"), std::chrono::steady_clock::now())) {
        calls++;
        ASSERT_EQ(shown(), std::vector<std::string>{""}) << "nothing shown before the last run";
    }
    EXPECT_GE(calls, 3) << "a run of lines a call";
    EXPECT_EQ(pw->getReportName().toUtf8(), "big");
    vexomir::BH& rows = cv.getBH();
    EXPECT_TRUE(rows.get(1).same(rows.get(4)) && rows.get(2).same(rows.get(1002)))
        << "one array for the lines of one text";
    EXPECT_FALSE(rows.get(1).same(rows.get(2)));
    const Seen inRuns = look();
    EXPECT_EQ(inRuns.lines, atOnce.lines);
    EXPECT_EQ(inRuns.buttons, atOnce.buttons);
    EXPECT_EQ(inRuns.size, atOnce.size);
    EXPECT_EQ(inRuns.found, atOnce.found);
    EXPECT_EQ(inRuns.foundAgain, atOnce.foundAgain);
    EXPECT_EQ(inRuns.sorted, atOnce.sorted);
    // An empty load report: one empty line, no sort.
    pw->setReport(make<stirpola::LoadReport>(), String("none"));
    EXPECT_EQ(shown(), std::vector<std::string>{""});
    EXPECT_EQ(states(), "0101100 0");
}

TEST_F(PWTest, AFailedRunShowsItsBoxAndLeavesTheWindowUsable) {
    harness::ScriptedBoxes boxes;
    bool vetoed = false;
    // The probe is called in the middle of a run, the one moment when the veto can be seen. Its
    // throw then stands in for memory running out, so one run checks both the veto and the failure
    // path.
    pw->setRunProbe([&](int, int) {
        vetoed = pw->veto(nullptr) && !tab(3);
        throw std::bad_alloc();
    });
    boxes.expect("Produce Requested Report", "OK");
    run(1, "RPT101");
    EXPECT_TRUE(vetoed) << "the tabs refuse to change during a run";
    EXPECT_EQ(boxes.lastText(),
              "Error: The requested report cannot be produced.\nNot enough memory available.");
    // After a failure the choice is kept and the user can try again, but there are no lines to
    // clear, print or write.
    EXPECT_EQ(states(), "1000000 0");
    EXPECT_FALSE(pw->isRunning());
    // Must go before the next run, which would otherwise throw again and hide the generator's own
    // error.
    pw->setRunProbe(nullptr);

    // "RPT28?" is offered and never runs: the generator's own error.
    boxes.expect("Produce Requested Report", "OK");
    run(2, "RPT28?");
    EXPECT_EQ(boxes.lastText(),
              "An error occurred while processing report.\nError was: For input string: \"28?\"\n"
              "The requested report was not produced.");
    // Shows that the veto ends after a failed run as well, not just after a finished one.
    EXPECT_TRUE(tab(4)) << "the tabs change again";
    run(1, "RPT101");
    EXPECT_EQ(pw->getReportName().toUtf8(), "RPT101");
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(PWTest, TheSortDialogSortsOnlyTheDataLines) {
    // The names run from Zed9 down to Zed3 while the records are added in order, so sorting by
    // name and sorting by Id give different results.
    for (int i = 0; i < 7; i++) fam.person(("Zed" + std::to_string(9 - i)).c_str(), "X", 1);
    pw->setFile(fam.pl.get());
    run(1, "RPT140");
    std::vector<std::string> before = shown();
    ASSERT_EQ(before.size(), 17u) << "3 header, 10 persons, 4 trailer lines";
    std::vector<std::string> descending, restored;
    Ref<vexomir::RasterImage> picture;
    // The hook runs while the dialog is being shown, so the steps inside act on an open dialog
    // without a user; sortSignalled returns after they have closed it.
    vexomir::Dialog::setModalShowHook([&](vexomir::Dialog& d) {
        vexomir::AD* sw = pw->getSortDialog();
        ASSERT_EQ(&d, static_cast<vexomir::Dialog*>(sw));
        EXPECT_EQ(d.getTitle().toUtf8(), "");
        // Options 1 and 3 are the starting choice and give Id, ascending; 2 and 4 give the name,
        // descending, as the line checks at the end show.
        EXPECT_TRUE(pw->sortOption(1)->isSelected() && pw->sortOption(3)->isSelected());
        h.idle();
        sw->getRootPane()->validate();
        picture = sw->getSurfaceImage();
        pw->sortOption(2)->setSelected(true);
        pw->sortOption(4)->setSelected(true);
        // Leaves the CSV button on, so that the check after the sort has a change to see.
        press(IT::WRITECSV);
        ASSERT_TRUE(pw->button(IT::WRITECSV)->isEnabled());
        pw->actionSignalled(pw->sortButton(1), IT::SORT);
        EXPECT_FALSE(pw->button(IT::WRITECSV)->isEnabled()) << "any other action turns it off";
        descending = shown();
        pw->sortOption(1)->setSelected(true);
        pw->sortOption(3)->setSelected(true);
        pw->actionSignalled(pw->sortButton(1), IT::SORT);
        restored = shown();
        // Without a store the dialog's buttons do nothing (its close control still hides it).
        Ref<PL> store = fam.pl;
        // Dropping the store also empties the view, so both sorted copies are taken before this.
        // The local reference is what the window gets back afterwards.
        pw->setFile(nullptr);
        pw->actionSignalled(pw->sortButton(2), IT::CLOSE);
        EXPECT_TRUE(d.isVisible());
        pw->setFile(store.get());
        pw->actionSignalled(pw->sortButton(2), IT::CLOSE);
    });
    pw->sortSignalled(pw->getView()->getEM());
    // Removed so that the second opening below is answered by the scripted box and not by these
    // steps again.
    vexomir::Dialog::setModalShowHook(nullptr);
    EXPECT_EQ(pw->getSortDialog(), nullptr);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("", "");  // the window's close control
        pw->sortSignalled(pw->getView()->getEM());
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(pw->getSortDialog(), nullptr) << "closed and let go";
    ASSERT_EQ(descending.size(), before.size());
    // With 17 lines the header is 0 to 2 and the trailer 13 to 16; neither may move in a sort.
    for (size_t i : {0u, 1u, 2u, 13u, 14u, 15u, 16u}) EXPECT_EQ(descending[i], before[i]) << i;
    for (size_t i = 4; i < 13; i++) EXPECT_GE(descending[i - 1].substr(10), descending[i].substr(10)) << i;
    EXPECT_NE(descending, before);
    for (size_t i : {0u, 1u, 2u, 13u, 14u, 15u, 16u}) EXPECT_EQ(restored[i], before[i]) << i;
    for (size_t i = 4; i < 13; i++)
        EXPECT_LT(restored[i - 1].substr(0, 8), restored[i].substr(0, 8)) << "Id, ascending";
    ASSERT_TRUE(picture);
    EXPECT_TRUE(harness::matchesPicture(picture, "app/reports/pw_sort_dialog.png"));
}

TEST_F(PWTest, CardsComeFromTheReportRunNotFromANameThatLooksLikeACode) {
    // A load report of a file named like a card report ("RPT103.ged") is paged: A4 with its
    // header, not a 5 x 3 card.
    pw->setReport(stirpola::output_test::linesOf({"load", "file", "", "line"}), String("RPT103"));
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String("load.pdf"));
    press(IT::WRITEPDF);
    // The page size is in points, 595 by 841 for A4.
    EXPECT_NE(TempFolder::read(work / "load.pdf").find("/MediaBox [0 0 595 841]"), std::string::npos);
    // The couple card run from its tab is a card.
    pw->setCurrentPerson(c.get());
    run(2, "RPT205");
    EXPECT_EQ(pw->getReportShown().layout.card, Card::inch5x3);
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String("card.pdf"));
    press(IT::WRITEPDF);
    // At 72 points an inch, 5 x 72 = 360 and 3 x 72 = 216.
    EXPECT_NE(TempFolder::read(work / "card.pdf").find("/MediaBox [0 0 360 216]"), std::string::npos);
}

TEST_F(PWTest, PdfOfTheLinesShownAfterASort) {
    for (int i = 0; i < 7; i++) fam.person(("Zed" + std::to_string(i)).c_str(), "X", 1);
    pw->setFile(fam.pl.get());
    run(1, "RPT140");
    // Sorts through the scroll pane without the dialog; 17 lines give the range 3 to 12, the
    // persons alone.
    pw->getView()->getEM()->sort(1, 10, -1, 3, static_cast<int>(shown().size()) - 5);
    std::vector<std::string> sorted = shown();
    harness::ScriptedBoxes boxes;
    // No file chosen: the warning, nothing written.
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String());
    boxes.expect("Write Report as PDF File", "OK");
    press(IT::WRITEPDF);
    EXPECT_EQ(boxes.lastText(), "Warning:\nNo File specified. No action taken.");
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String("list.pdf"));
    press(IT::WRITEPDF);
    std::string path = work / "list.pdf";
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(pw->pdfFolder().toUtf8(), work.path() + "/") << "the folder is offered next time";
    EXPECT_EQ(shown(), sorted) << "writing changes nothing shown";
    // An existing file is replaced only when the user agrees.
    auto stamp = fs::last_write_time(path);
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String("list.pdf"));
    boxes.expect("Write Report as PDF File", "No");
    press(IT::WRITEPDF);
    EXPECT_EQ(fs::last_write_time(path), stamp);
    // Never over the open data file, whatever the user answers.
    std::string data = work.write("family.per", "data");
    // Makes the chosen file the store's own data file, which the window must refuse with an error
    // and not with a question about replacing it.
    fam.pl->setFileName(String(data));
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String("family.per"));
    boxes.expect("Write Report as PDF File", "OK");
    press(IT::WRITEPDF);
    EXPECT_EQ(boxes.lastText(), "Error:\nThe file chosen is the open data file.\nNo action taken.");
    EXPECT_EQ(TempFolder::read(data), "data");
    EXPECT_EQ(boxes.pending(), 0);
    if (!stirpola::testing_support::haveTool("qpdf") || !stirpola::testing_support::haveTool("pdftotext"))
        GTEST_SKIP() << "qpdf or pdftotext is not installed (scripts/setup adds them)";
    EXPECT_EQ(stirpola::output_test::qpdfProblems(path), "");
    std::string text = stirpola::output_test::pdfText(path);
    size_t at = 0;
    // Each search starts where the last Id was found, so the Ids must stand in the PDF in the
    // sorted order shown, not merely be there. The bounds leave out the three header and four
    // trailer lines.
    for (size_t i = 3; i + 4 < sorted.size(); i++) {
        std::string id = sorted[i].substr(0, 8);
        size_t next = text.find(id, at);
        ASSERT_NE(next, std::string::npos) << id;
        at = next;
    }
}

TEST_F(PWTest, CsvOfAPersonListAndItsFailureBox) {
    harness::ScriptedBoxes boxes;
    auto lines = stirpola::output_test::linesOf({"RPT151 Persons as CSV", "File name: f.ged", "",
                                                 "[000001] BACH, Johann", "[000002] LAMMERHIRT, Elisabeth"});
    // The CSV mark belongs to the entry's layout, so it is set by hand here; the name alone
    // wouldn't turn CSV on, as the end of this test checks.
    ReportEntry csv = ReportEntry::finished(String("RPT151"));
    csv.layout.csv = true;  // no offered report is written as CSV
    pw->setReport(lines, csv);
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String("p.csv"));
    press(IT::WRITECSV);
    // The three header lines give way to one row of column titles. "[000001] BACH, Johann" splits
    // into the Id without brackets, the surname before the comma and the rest after it.
    EXPECT_EQ(TempFolder::read(work / "p.csv"),
              "\"Id\",\"Surname\",\"Other "
              "Names\"\n\"000001\",\"BACH\",\"Johann\"\n\"000002\",\"LAMMERHIRT\",\"Elisabeth\"\n");
    EXPECT_TRUE(pw->button(IT::WRITECSV)->isEnabled());
    press(IT::CLEAR);
    EXPECT_FALSE(pw->button(IT::WRITECSV)->isEnabled()) << "every other action turns it off";

    // The fourth line is good and the fifth isn't, so the failure comes after there was already a
    // row to write; still no file may be left.
    pw->setReport(stirpola::output_test::linesOf({"t", "f", "", "[1] A, B", "broken"}), csv);
    vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String("q.csv"));
    boxes.expect("Write CSV File", "OK");
    press(IT::WRITECSV);
    EXPECT_EQ(boxes.lastText(),
              "Error while saving CSV file:\nRPT151\nError was: line 5: the line has no blank. No file was written.");
    EXPECT_FALSE(std::filesystem::exists(work / "q.csv")) << "a failed CSV leaves no cut file";

    pw->setReport(lines, String("RPT151"));
    press(IT::WRITECSV);  // a report not marked CSV, whatever its name: no dialog, no file
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(PWTest, PrintHandsTheLinesShownToThePrinter) {
    FakePrograms fake;
    fake.recordingLp();
    run(1, "RPT140");
    vexomir::PrintDialog::scriptNextAnswer([](vexomir::PrintChoices&) { return true; });
    press(IT::PRINT);
    ASSERT_TRUE(pw->getPrinter());
    std::string args = TempFolder::read(fake.t / "args");
    // Arguments are recorded one to a line, so the part before "--" holds the options: -t and the
    // job title made from the report's code.
    EXPECT_EQ(args.substr(0, args.find("--\n")), "-t\nReport RPT140\n");
    // The print settings are saved under the user folder, which SetUp pointed at the temporary
    // one.
    EXPECT_TRUE(fs::exists(work / "CONFIG/PRINT.PRP"));
    PH* first = pw->getPrinter();
    // Returning false stands for a cancelled dialog; the printer object made by the first print
    // must still be there and be the same one.
    vexomir::PrintDialog::scriptNextAnswer([](vexomir::PrintChoices&) { return false; });
    press(IT::PRINT);
    EXPECT_EQ(pw->getPrinter(), first) << "one printer serves every print";
}

TEST_F(PWTest, PictureOfTheTabWithAReport) {
    pw->setCurrentPerson(js.get());
    run(1, "RPT101");
    // Lets pending layout and painting finish, so the picture shows the report and not a state
    // halfway.
    h.idle();
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(pw.get()), "app/reports/pw_report_tab.png"));
}
