// tests/app/frame/message_width_test.cpp - the failure boxes of the report window's PDF and CSV writers
// and of the tree window's PDF, for a target whose path is 300 characters long and a link leading
// to no file: at the default font step and at the largest, each box stands within the screen with
// its buttons on it, and its text is whole (the paths cut into pieces, lines folded). Each box
// twice in a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/charts/PT_tree_window.h"
#include "app/charts/QS_ancestor_worksheet.h"
#include "app/reports/window/PW_report_window.h"
#include "app/ui/PM_message_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/text_fit.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;

namespace {

std::string squeezed(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

class MessageWidth : public MainRoadTest {
protected:
    /// A folder whose path is `length` characters long with the slash after it, made under the
    /// working folder.
    std::string longFolder(const std::string& name, size_t length) {
        std::string path = (dir / name).string();
        for (int i = 0; path.size() + 44 <= length; i++) path += "/" + std::string(40, static_cast<char>('a' + i % 26));
        path += "/" + std::string(length - 2 - path.size(), 'z');
        std::filesystem::create_directories(path);
        return path + "/";
    }
    /// What each box showed: its bounds, its buttons' bounds on the screen and its text.
    struct Seen {
        Rectangle box;
        std::vector<Rectangle> buttons;
        std::string text;
        std::string cuts;
    };
    std::vector<Seen> seen;
    std::set<std::string> written;  // the pictures written for viewing
    void watch(harness::ScriptedBoxes& boxes, const std::string& picture) {
        boxes.onShow([this, picture](Dialog& d) {
            auto* ad = dynamic_cast<AD*>(&d);
            ASSERT_TRUE(ad);
            frametest::idle();
            Seen s;
            s.box = d.getBounds();
            std::function<void(AA*)> walk = [&](AA* c) {
                if (!c->isVisible()) return;
                if (auto* b = dynamic_cast<CP*>(c)) {
                    Rectangle r = harness::inWindow(b);
                    s.buttons.push_back({s.box.x + r.x, s.box.y + r.y, r.width, r.height});
                }
                if (auto* t = dynamic_cast<CI*>(c))
                    for (int i = 0; i < t->getLineCount(); i++) s.text += String::fromChars(t->getChars(i)).toUtf8() + "\n";
                for (int i = 0; i < c->getComponentCount(); i++) walk(c->getComponent(i).get());
            };
            walk(ad->getRootPane()->getContentPane());
            s.cuts = harness::describe(harness::textCuts(ad->getRootPane()));
            if (written.insert(picture).second) harness::writeForViewing(ad->getSurfaceImage(), picture + ".png");
            seen.push_back(s);
        });
    }
};

// A 300-character target inside a folder that exists, the file there a link leading to a
// 300-character path of no file: the writers refuse it and say why, naming both.
TEST_F(MessageWidth, FailureBoxesOfLongPathsStayWithinTheScreenWithTheirTextWhole) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        openId(pd->getPeopleList(), 93);
        const std::string folder = longFolder("OUT" + std::to_string(step), 290);
        const std::string nowhere = longFolder("GONE" + std::to_string(step), 290) + "lost/x.pdf";
        for (const char* name : {"report.pdf", "report.csv", "charts.pdf"}) {
            std::filesystem::create_symlink(nowhere, folder + name);
            ASSERT_EQ((folder + name).size(), 300u);
        }
        seen.clear();
        std::string at = "message-width-step" + std::to_string(step);

        // The report window: a report shown, then Write PDF and Write CSV.
        auto* pw = dynamic_cast<PW*>(pd->page(NavTab::Reports));
        ASSERT_TRUE(pw);
        const BE& names = pw->families().generators()[1]->getReportList();
        int list = -1;
        for (int i = 0; i < names.size() && list < 0; i++)
            if (names.get(i).startsWith(String("RPT140"))) list = i;
        ASSERT_GE(list, 0);
        pw->getTabs()->requestTabChange(1);
        pw->getTabs()->sendGenericEvent();
        pw->getList(1)->setSelectedIndex(list);
        pw->actionSignalled(pw->button(IT::GENERATE), IT::GENERATE);
        ASSERT_EQ(pw->getReportName().toUtf8(), "RPT140");
        // The window writes CSV files of person lists, which no offered report gives.
        ReportEntry personList = ReportEntry::finished(String("RPT151"));
        personList.layout.csv = true;
        Ref<BH> persons = make<BH>();
        for (const char* l : {"RPT151 Persons as CSV", "File name: bach.ged", "", "[000093] BACH, Johann Sebastian"})
            persons->add(String(l));
        std::vector<std::string> targets;
        for (int round = 0; round < 2; round++) {
            watch(boxes, at + "-pdf");
            boxes.expect("Write PDF File", "OK");
            FileDialog::scriptNextAnswer(String(folder), String("report.pdf"));
            pw->actionSignalled(pw->button(IT::WRITEPDF), IT::WRITEPDF);
            targets.push_back(folder + "report.pdf");
            pw->setReport(persons, personList);
            watch(boxes, at + "-csv");
            boxes.expect("Write CSV File", "OK");
            FileDialog::scriptNextAnswer(String(folder), String("report.csv"));
            pw->actionSignalled(pw->button(IT::WRITECSV), IT::WRITECSV);
            targets.push_back(folder + "report.csv");
            pw->actionSignalled(pw->button(IT::GENERATE), IT::GENERATE);
        }
        // The tree window's Write PDF.
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("bach.ged");
        ASSERT_TRUE(pf);
        clickCentre(pf->treeChartButton());
        PT* pt = pf->treeWindow();
        ASSERT_TRUE(pt);
        for (int round = 0; round < 2; round++) {
            watch(boxes, at + "-tree");
            boxes.expect("Write PDF", "OK");
            FileDialog::scriptNextAnswer(String(folder), String("charts.pdf"));
            pt->worksheet()->writePDF();
            targets.push_back(folder + "charts.pdf");
        }
        boxes.onShow({});
        EXPECT_EQ(boxes.pending(), 0);
        ASSERT_EQ(seen.size(), 6u);
        const Dimension screen = FB::getScreenSize();
        for (size_t i = 0; i < seen.size(); i++) {
            const Seen& s = seen[i];
            SCOPED_TRACE("box " + std::to_string(i) + ":\n" + s.text);
            EXPECT_GE(s.box.x, 0);
            EXPECT_LE(s.box.x + s.box.width, screen.width) << "the box runs past the screen";
            EXPECT_FALSE(s.buttons.empty());
            for (const Rectangle& b : s.buttons) {
                EXPECT_GE(b.x, 0);
                EXPECT_LE(b.x + b.width, screen.width) << "a button off the screen";
            }
            EXPECT_EQ(s.cuts, "");
            // The text whole: the target's path and the link's target are in it, cut or not.
            if (!targets[i].empty()) {
                EXPECT_NE(squeezed(s.text).find(targets[i]), std::string::npos);
            }
            EXPECT_NE(squeezed(s.text).find(nowhere), std::string::npos) << "the link's target";
            // No path runs longer than its pieces.
            for (size_t a = 0, e; a < s.text.size(); a = e + 1) {
                e = s.text.find('\n', a);
                std::istringstream words(s.text.substr(a, e - a));
                std::string w;
                while (words >> w) {
                    while (!w.empty() && std::string(",;:.)").find(w.back()) != std::string::npos) w.pop_back();
                    if (w.find('/') != std::string::npos) {
                        EXPECT_LE(w.size(), PM::PATH_PIECE) << w;
                    }
                }
            }
        }
        EXPECT_EQ(seen[0].text, seen[1 * 2].text) << "the same box twice";
    });
}

}  // namespace
