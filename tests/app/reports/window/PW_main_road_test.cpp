// tests/app/reports/window/PW_main_road_test.cpp - the report window over real files, driven as the
// navigator's Reports tab drives it: Queen.ged's long load report after setFile, a person report on the
// current person written as PDF, and every offered report of every family over bach.ged, each run twice.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/datafile/PF_data_file.h"
#include "app/reports/window/PW_report_window.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/window/file_dialog.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/app/reports/output/report_output_support.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using vexomir::IT;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;
using vexomir::testing_support::TempFolder;

namespace {

// The trailing slash lets a bare file name be appended, as Loaded does with "Queen.ged".
const std::string kGedcom = std::string(STIRPOLA_TEST_DATA) + "/gedcom/";

// The services are declared first because members are built in declaration order and pf is
// constructed from them. The constructor loads at once but doesn't report the outcome, so each
// test asserts getFileStatus before it uses the store.
struct Loaded {
    FileWindowServices services;
    PF pf{services};
    explicit Loaded(const std::string& name) { pf.loadFile(String(kGedcom + name)); }
};

class PWRoad : public ::testing::Test {
protected:
    // userdir() hands out a reference to a setting shared by the process, so the old value is kept
    // and the window's files go to a temporary folder. The empty sink swallows the run log.
    void SetUp() override {
        keptDir = FrameSettings::userdir();
        FrameSettings::userdir() = String(work.path());
        RunLog::setSink([](const std::string&) {});
        pw = h.place(make<PW>(), 0, 0, 1180, 760);
    }
    // Undoes the shared state that SetUp and writePdf touched; a scripted file answer left over
    // here could otherwise be taken by a later test's dialog.
    void TearDown() override {
        RunLog::setSink(nullptr);
        FrameSettings::userdir() = keptDir;
        vexomir::FileDialog::clearScriptedAnswers();
    }
    // Goes through the tab change, the list selection and the button action in the order a user
    // would. The index is passed on unchecked, so a -1 from indexOf shows up in the caller's check
    // of the report name.
    void run(int family, int index) {
        pw->getTabs()->requestTabChange(family);
        pw->getTabs()->sendGenericEvent();
        pw->getList(family)->setSelectedIndex(index);
        pw->actionSignalled(pw->button(IT::GENERATE), IT::GENERATE);
    }
    // Matches by prefix because the offered names carry a title after the code, as in "RPT101
    // Selected Person Summary Details". The first match wins.
    int indexOf(int family, const char* code) {
        const vexomir::BE& names = pw->families().generators()[static_cast<size_t>(family)]->getReportList();
        for (int i = 0; i < names.size(); i++)
            if (names.get(i).startsWith(String(code))) return i;
        return -1;
    }
    // The answer must be queued before the button action, since the dialog opens inside that
    // action. The path comes back whether or not a file was written, so callers have to check the
    // file itself.
    std::string writePdf(const std::string& name) {
        vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String(name));
        pw->actionSignalled(pw->button(IT::WRITEPDF), IT::WRITEPDF);
        return work / name;
    }
    int shownLines() { return pw->getView()->getCV()->getDataSize(); }

    stirpola::testing::FixedClock clock;
    TempFolder work;
    String keptDir;
    harness::WidgetHarness h{1200, 780};
    Ref<PW> pw;
};

}  // namespace

TEST_F(PWRoad, QueenLoadReportThenAPersonReportAsPdf) {
    Loaded queen("Queen.ged");
    ASSERT_EQ(queen.pf.getFileStatus().toUtf8(), "OK");
    Ref<PL> store = queen.pf.persons;
    ASSERT_TRUE(store->loaderr);
    // As the navigator hands it over: the file first, then its load report.
    pw->setFile(store.get());
    // setFile empties the view, so the load report has to come second or it would be gone again.
    pw->setReport(store->loaderr, String("Queen"));
    const LoadReport& report = *store->loaderr;
    ASSERT_GT(report.size(), 1000) << "Queen.ged's load report is long";
    ASSERT_EQ(shownLines(), report.size());
    // Samples the first, middle and last line; with 1001 lines these are 0, 500 and 1000.
    for (int i : {0, report.size() / 2, report.size() - 1})
        EXPECT_EQ(String::fromChars(pw->getView()->getCV()->getBH().get(i)), String(report.view(i))) << i;
    EXPECT_EQ(pw->getReportName().toUtf8(), "Queen");
    EXPECT_TRUE(pw->button(IT::PRINT)->isEnabled());
    std::string loadPdf = writePdf("queen-load.pdf");
    ASSERT_TRUE(std::filesystem::exists(loadPdf));

    // The navigator makes a person current: the load report goes, a person report runs on him.
    vexomir::IntArray persons = store->indexKeysToSortedIntArray(PC::PERSON);
    // Guards the choice of the middle key below, which needs a store that isn't empty.
    ASSERT_GT(persons.length(), 100);
    Ref<PA> person = store->get(persons[persons.length() / 2]);
    pw->setCurrentPerson(person.get());
    // A cleared view holds one empty line, so the count is 1 and not 0.
    EXPECT_EQ(shownLines(), 1);
    int summary = indexOf(1, "RPT101");
    run(1, summary);
    ASSERT_EQ(pw->getReportName().toUtf8(), "RPT101");
    std::string first = String::fromChars(pw->getView()->getCV()->getBH().get(3)).toUtf8();
    EXPECT_NE(first.find("[" + std::to_string(person->iid) + "]"), std::string::npos) << first;
    std::string pdf = writePdf("person.pdf");
    // Another report in between makes sure the second summary is really produced again and isn't
    // just the old lines left standing.
    run(1, indexOf(1, "RPT109"));  // the record statistics, then the summary again
    run(1, summary);
    EXPECT_EQ(String::fromChars(pw->getView()->getCV()->getBH().get(3)).toUtf8(), first)
        << "the same run twice";

    // The skip ends the test here, so the checks that need no outside program come before it.
    if (!testing_support::haveTool("qpdf") || !testing_support::haveTool("pdftotext"))
        GTEST_SKIP() << "qpdf or pdftotext is not installed (scripts/setup adds them)";
    EXPECT_EQ(output_test::qpdfProblems(loadPdf), "");
    // Integer division makes this a lower bound at 62 lines a page: 1300 lines must give at least
    // 20 pages.
    EXPECT_GE(output_test::pdfPages(loadPdf), report.size() / 62);
    EXPECT_EQ(output_test::qpdfProblems(pdf), "");
    std::string text = output_test::pdfText(pdf);
    EXPECT_NE(text.find("RPT101 Selected Person Summary Details"), std::string::npos);
    // Runs of blanks shrink to one, because the text taken from the PDF is searched with single
    // blanks: "a   b" becomes "a b".
    std::string squeezed;
    for (char c : first)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    EXPECT_NE(text.find(squeezed), std::string::npos) << squeezed;
}

// Every offered report of every family on bach.ged, with a person current, twice in a row: only the
// two reports whose numbers are not numbers fail, each with its box; a run gives the same lines twice.
TEST_F(PWRoad, EveryReportOfEveryFamilyTwice) {
    Loaded bach("bach.ged");
    ASSERT_EQ(bach.pf.getFileStatus().toUtf8(), "OK");
    pw->setFile(bach.pf.persons.get());
    pw->setCurrentPerson(bach.pf.persons->get(93).get());
    harness::ScriptedBoxes boxes;
    int runs = 0;
    for (int f = 0; f < PW::FAMILIES; f++) {
        const vexomir::BE& names = pw->families().generators()[static_cast<size_t>(f)]->getReportList();
        for (int i = 0; i < names.size(); i++) {
            // In a name such as "RPT28?" the question mark sits at index 5, the last place of the
            // code.
            bool fails = names.get(i).indexOf(u'?') == 5;
            std::vector<std::string> once;
            for (int round = 0; round < 2; round++) {
                // One box is expected per round, since a box answers a single failure and both
                // rounds fail.
                if (fails) boxes.expect("Produce Requested Report", "OK");
                run(f, i);
                // This holds for failing reports too: a failed run still leaves its code as the
                // report name.
                ASSERT_EQ(pw->getReportName(), names.get(i).substring(0, 6));
                std::vector<std::string> lines;
                vexomir::BH& l = pw->getView()->getCV()->getBH();
                for (int k = 0; k < l.size(); k++)
                    if (k != 0)
                        lines.push_back(String::fromChars(l.get(k)).toUtf8());  // line 0 holds the time
                if (round == 0) {
                    once = lines;
                } else {
                    EXPECT_EQ(lines, once) << names.get(i).toUtf8();
                }
                runs++;
            }
            // A failed run leaves nothing to write, so the PDF button must be off.
            if (fails) {
                EXPECT_FALSE(pw->button(IT::WRITEPDF)->isEnabled()) << names.get(i).toUtf8();
            }
        }
    }
    EXPECT_EQ(boxes.pending(), 0);
    // Guards against empty lists, with which the loops would pass unseen; over 300 runs means more
    // than 150 reports, each run twice.
    EXPECT_GT(runs, 300);
}
