// tests/app/frame/main_road_tree_print_test.cpp - the tree window's print in the running program:
// royal92.ged's Edward VII printed to a file on every paper the print dialog offers, upright and
// turned, each page holding the whole worksheet with its header and footer, as the PDF file does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/charts/PT_tree_window.h"
#include "app/charts/QS_ancestor_worksheet.h"
#include "app/frame/PF_file_window.h"
#include "platform/window/print_dialog.h"
#include "tests/app/frame/main_road_fixture.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

class TreePrint : public MainRoadTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({"royal92.ged"});
    }
    void TearDown() override {
        PrintDialog::clearScriptedAnswers();
        MainRoadTest::TearDown();
    }
    /// royal92.ged loaded, person `id` made current and the file's tree window opened from the
    /// file window, as a user does it.
    PT* openTree(int id, harness::ScriptedBoxes& boxes) {
        PD* pd = loadNavigator("royal92.ged", boxes);
        openShown(pd->getPeopleList(), id);
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("royal92.ged");
        if (!pf) return nullptr;
        clickCentre(pf->treeChartButton());
        for (auto& w : rz->getWindows())
            if (auto* t = dynamic_cast<PT*>(w.get()); t && !t->isClosed()) return t;
        return nullptr;
    }
};

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

TEST_F(TreePrint, EveryPaperHoldsTheWholeWorksheet) {
    harness::ScriptedBoxes boxes;
    PT* pt = openTree(49, boxes);
    ASSERT_TRUE(pt);
    QS* qs = pt->worksheet();
    ASSERT_TRUE(qs->getCurrentPerson());
    ASSERT_EQ(qs->getCurrentPerson()->iid, 49);
    const bool tools =
        std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") == 0;
    for (const char* paper : {"letter", "legal", "executive", "a4", "a5"}) {
        for (const char* orientation : {"portrait", "landscape"}) {
            std::string name = std::string("edward-") + paper + "-" + orientation + ".pdf";
            PrintChoices chosen;
            PrintDialog::scriptNextAnswer([&](PrintChoices& c) {
                c.paper = String(paper);
                c.orientation = String(orientation);
                c.toFile = true;
                c.fileName = String(name);
                chosen = c;
                return true;
            });
            pt->menuSignalled(pt->printItem(), String(""));
            SCOPED_TRACE(name);
            const WorksheetMetrics* m = qs->printMetrics();
            ASSERT_TRUE(m);
            double w, h;
            chosen.pageInches(w, h);
            const int W = int(w * 300), H = int(h * 300);
            // The boxes, the header and the footer (baseline and descent) all on the page.
            EXPECT_GE(m->column(4), 0);
            EXPECT_LE(m->column(0) + m->xbox, W);
            EXPECT_GE(m->yheader - m->fm.getMaxAscent(), 0);
            EXPECT_GE(m->y[1], 0);
            EXPECT_LE(m->y[16] + m->ybox, H);
            EXPECT_LE(m->yfooter + m->fm.getMaxDescent(), H);
            EXPECT_LE(m->xfooter + m->fm.stringWidth(WorksheetPage::footerText()), W);
            // Three lines of text still fit a box.
            EXPECT_LE(3 * m->fmyinc3, m->ybox);
            fs::path file = dir / "PDF" / name;
            ASSERT_TRUE(fs::exists(file));
            if (!tools) continue;
            std::string text = run("pdftotext -layout '" + file.string() + "' -");
            for (const char* t : {"Edward", "Caroline", "royal92.ged", "5-Generation Ancestor Worksheet"})
                EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
            if (std::getenv("STIRPOLA_SWEEP_PICTURES"))
                run("pdftoppm -r 40 -png '" + file.string() + "' '" +
                    (fs::temp_directory_path() / ("tree-print-" + std::string(paper) + "-" + orientation))
                        .string() +
                    "'");
        }
    }
    // The PDF file of the same worksheet: one A4 page, laid out by the same code.
    FileDialog::scriptNextAnswer(String((dir / "PDF").string() + "/"), String("edward.pdf"));
    pt->menuSignalled(pt->pdfItem(), String(""));
    ASSERT_TRUE(qs->pdfMetrics());
    EXPECT_EQ(qs->pdfMetrics()->xborder1, 80);
    EXPECT_EQ(qs->pdfMetrics()->column(0), 960);
    EXPECT_EQ(qs->pdfMetrics()->yfooter, 1640);
}

}  // namespace
