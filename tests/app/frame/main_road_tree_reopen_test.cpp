// tests/app/frame/main_road_tree_reopen_test.cpp - tree windows open when the settings are saved,
// reopened by the next start: each shows the tree of the person it showed while its file holds that
// person, and says that no person is chosen when the file no longer does; a file saved under a new
// name takes its windows with it, to the next start too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/charts/PT_tree_window.h"
#include "app/charts/QS_ancestor_worksheet.h"
#include "app/frame/PF_file_window.h"
#include "app/tools/QV_image_gallery.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class ReopenedTree : public MainRoadTest {
protected:
    void SetUp() override {
        MainRoadTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(STIRPOLA_TEST_DATA) / "gedcom" / "bourbon.ged",
                                   data / "bourbon.ged");
    }
    /// The tree windows of the run that are not closed.
    std::vector<PT*> trees() {
        std::vector<PT*> found;
        for (auto& w : rz->getWindows())
            if (auto* t = dynamic_cast<PT*>(w.get()); t && !t->isClosed()) found.push_back(t);
        return found;
    }
    /// The open tree window of a file of the data folder; null when there is none.
    PT* treeOf(const std::string& name) {
        for (PT* t : trees())
            if (t->getFileName().toUtf8() == folder() + name) return t;
        return nullptr;
    }
    /// The id of the person with these forenames in the store; 0 when there is none.
    static int personNamed(PL* pl, const std::string& forenames) {
        BZ bz(512);
        for (PL::IndexIterator it(*pl, u'D'); it.hasNext();) {
            Ref<PA> p = it.next();
            if (p && String::fromChars(PA::getForenames(*pl, p.get(), bz)).toUtf8() == forenames) return p->iid;
        }
        return 0;
    }
    /// The file loaded, the person made current in its navigator and the file's tree window
    /// opened from its file window, as a user does it. The person's id.
    int openTreeOn(const std::string& file, const std::string& forenames, harness::ScriptedBoxes& boxes) {
        PD* pd = loadNavigator(file, boxes);
        int id = personNamed(pd->getFile(), forenames);
        if (id == 0) {
            ADD_FAILURE() << file << " has no " << forenames;
            return 0;
        }
        openId(pd->getPeopleList(), id);
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow(file);
        if (!pf) {
            ADD_FAILURE() << file << " has no file window";
            return 0;
        }
        clickCentre(pf->treeChartButton());
        PT* t = treeOf(file);
        EXPECT_TRUE(t && t->worksheet()->getCurrentPerson() && t->worksheet()->getCurrentPerson()->iid == id)
            << "the tree window shows " << forenames << " before the restart";
        return id;
    }
    /// The settings saved as at the program's end, the program left and started again in the
    /// same folder, the remembered files loaded; `between` runs while the program is not running.
    void restart(harness::ScriptedBoxes& boxes, const std::function<void()>& between = {}) {
        rz->saveSettings(rz->settingsPath());
        stop();
        if (between) between();
        boxes.expect("File Load", "OK");  // "Start-up loading of files complete."
        start();
        ASSERT_TRUE(rz);
        waitLoads();
        settle();
    }
    /// Dark pixels of the worksheet's header line, where the screen says that no person is
    /// chosen (no box stands there); the window painted as a fresh paint paints it.
    int inkOfNoPersonLine(PT* t, const std::string& picture) {
        t->getRootPane()->validate();
        frametest::idle();
        EXPECT_TRUE(tooltest::paintedAsFresh(*t, picture));
        harness::writeForViewing(tooltest::shownNow(*t), picture + ".png");
        QS* qs = t->worksheet();
        const WorksheetMetrics* m = qs->screenMetrics();
        if (!m) {
            ADD_FAILURE() << "the worksheet was never painted";
            return 0;
        }
        Point at{qs->getX(), qs->getY()};
        for (AA* a = qs->getParent(); a && !a->isRootPane(); a = a->getParent()) at = {at.x + a->getX(), at.y + a->getY()};
        Ref<RasterImage> shown = tooltest::shownNow(*t);
        int ink = 0, width = m->fm.stringWidth(String("No individual currently selected"));
        for (int y = at.y + m->yheader - m->fmyinc1; y <= at.y + m->yheader; y++)
            for (int x = at.x + m->xheader; x < at.x + m->xheader + width; x++)
                if (x >= 0 && y >= 0 && x < shown->getWidth() && y < shown->getHeight())
                    ink += (shown->getRGB(x, y) & 0xFFFFFF) < 0x404040;
        return ink;
    }
};

// Louis XIII's tree in bourbon.ged's tree window and William VIII's in Queen.ged's, the settings
// saved, the program started again: each file is loaded for its window, and each window is
// titled with its file over the tree of its person, his parents in their boxes, with no line
// saying that no person is chosen. Twice in a row, at both font steps.
TEST_F(ReopenedTree, EachWindowShowsThePersonItShowed) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        struct Shown {
            const char* file;
            const char* forenames;
            int id;
        };
        std::vector<Shown> shown = {{"bourbon.ged", "Louis XIII", 0}, {"Queen.ged", "William VIII", 0}};
        for (Shown& s : shown) s.id = openTreeOn(s.file, s.forenames, boxes);
        ASSERT_FALSE(HasFailure());
        for (int round = 1; round <= 2; round++) {
            SCOPED_TRACE("start " + std::to_string(round));
            restart(boxes);
            ASSERT_EQ(trees().size(), shown.size()) << "one tree window per file";
            for (const Shown& s : shown) {
                SCOPED_TRACE(s.file);
                PT* t = treeOf(s.file);
                ASSERT_TRUE(t) << "its file is loaded and the window is its tree window";
                PFFileWindow* pf = fileWindow(s.file);
                ASSERT_TRUE(pf);
                EXPECT_EQ(pf->treeWindow(), t);
                std::string title = t->getTitle().toUtf8();
                EXPECT_NE(title.find("  Tree: " + folder() + s.file), std::string::npos) << title;
                PA* p = t->worksheet()->getCurrentPerson();
                ASSERT_TRUE(p) << "the worksheet shows a person";
                EXPECT_EQ(p->iid, s.id) << "the person it showed";
                EXPECT_TRUE(t->worksheet()->page().node(1)) << "with his parents";
                std::string picture = "reopened-tree-" + std::string(s.file) + "-step" + std::to_string(step) +
                                      "-start" + std::to_string(round);
                EXPECT_EQ(inkOfNoPersonLine(t, picture), 0) << "no 'no person' line over a tree";
            }
        }
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// The person is no longer in the file when the program starts again: the file was replaced by
// another family's (the id names someone else), or the person's record was taken out of it. The
// window is titled with its file and its worksheet says plainly that no individual is selected; a
// person picked in the navigator then shows as ever.
TEST_F(ReopenedTree, APersonNoLongerInTheFileIsNotShown) {
    struct Case {
        const char* name;
        const char* picture;
        std::function<void(const std::filesystem::path&)> change;
    };
    const Case cases[] = {
        {"the file replaced by another family's", "reopened-tree-file-replaced",
         [](const std::filesystem::path& f) {
             std::filesystem::copy_file(std::filesystem::path(STIRPOLA_TEST_DATA) / "gedcom" / "royal92.ged", f,
                                        std::filesystem::copy_options::overwrite_existing);
         }},
        {"his record taken out of the file", "reopened-tree-person-gone",
         [](const std::filesystem::path& f) {
             std::ifstream in(f);
             std::string text, line;
             bool skipping = false;
             while (std::getline(in, line)) {
                 if (line.rfind("0 ", 0) == 0) skipping = line.rfind("0 @I1@ INDI", 0) == 0;
                 if (!skipping) text += line + "\n";
             }
             in.close();
             std::ofstream(f) << text;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::ScriptedBoxes boxes;
        int louis = openTreeOn("bourbon.ged", "Louis XIII", boxes);
        ASSERT_NE(louis, 0);
        std::filesystem::path file = data / "bourbon.ged";
        restart(boxes, [&] { c.change(file); });
        PT* t = treeOf("bourbon.ged");
        ASSERT_TRUE(t);
        std::string title = t->getTitle().toUtf8();
        EXPECT_NE(title.find("  Tree: " + folder() + "bourbon.ged"), std::string::npos) << title;
        EXPECT_FALSE(t->worksheet()->getCurrentPerson()) << "no other person in his place";
        EXPECT_GT(inkOfNoPersonLine(t, c.picture), 0)
            << "the worksheet says that no individual is selected";
        // The navigator's person is shown as before, and the line goes.
        PD* pd = navigator(0);
        Ref<PA> inHisPlace = pd->getFile()->get(louis);
        EXPECT_TRUE(inHisPlace && inHisPlace->type == u'D') << "his id names another person now";
        int someone = pd->getPeopleList()->getId(0);
        ASSERT_GT(someone, 0);
        openLine(pd->getPeopleList(), 0);
        ASSERT_TRUE(t->worksheet()->getCurrentPerson());
        EXPECT_EQ(t->worksheet()->getCurrentPerson()->iid, someone);
        EXPECT_EQ(inkOfNoPersonLine(t, std::string(c.picture) + "-picked"), 0);
        EXPECT_EQ(boxes.pending(), 0);
        fresh();
        startWithData({"bach.ged", "Queen.ged", "bourbon.ged"});
    }
}

// bourbon.ged's tree window open on Louis XIII and its gallery open, then File > Save As s.per:
// the tree window's title and the gallery's file line name s.per (the gallery painted as a fresh
// paint paints it); the settings keep the tree window on s.per beside the one remembered file
// s.per and name bourbon.ged nowhere; the next start loads s.per alone ("1 file loaded") and its
// tree window, titled with s.per, shows Louis XIII. The same after the file window's own Save As
// of the file reopened, under another name again. At both font steps.
TEST_F(ReopenedTree, WindowsThatNameTheFileFollowItsSaveAs) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        int louis = openTreeOn("bourbon.ged", "Louis XIII", boxes);
        ASSERT_NE(louis, 0);
        const std::string s = "s" + std::to_string(step) + ".per", t = "t" + std::to_string(step) + ".per";
        struct Step {
            std::string from, to;
            bool byMenu;  // File > Save As, else the file window's own button
        } steps[] = {{"bourbon.ged", s, true}, {s, t, false}};
        for (const Step& st : steps) {
            SCOPED_TRACE(st.from + " saved as " + st.to);
            const std::string from = folder() + st.from, to = folder() + st.to;
            ctrlKey(u'M');
            PFFileWindow* pf = fileWindow(st.from);
            ASSERT_TRUE(pf);
            clickCentre(pf->galleryButton());
            QV* gallery = pf->gallery();
            ASSERT_TRUE(gallery);
            if (st.byMenu) {
                FileDialog::scriptNextAnswer(String(folder()), String(st.to));
                rz->openFiles().chooseFileItem(String("A=0"));
                settle();
            } else {
                saveAs(pf, st.to);
            }
            ASSERT_EQ(fileWindow(st.to), pf) << "the file is open under its new name";
            ASSERT_EQ(rz->openFiles().files().size(), 1u);

            PT* tree = pf->treeWindow();
            ASSERT_TRUE(tree);
            std::string title = tree->getTitle().toUtf8();
            EXPECT_TRUE(title.ends_with("  Tree: " + to)) << title;
            EXPECT_EQ(tree->getFileName().toUtf8(), to);
            EXPECT_EQ(gallery->fileLabel()->getText().toUtf8(), "File:  " + to);
            const std::string picture = "save-as-gallery-" + st.to;
            EXPECT_TRUE(tooltest::paintedAsFresh(*gallery, picture));
            harness::writeForViewing(tooltest::shownNow(*gallery), picture + ".png");

            rz->saveSettings(rz->settingsPath());
            std::vector<std::string> treeLines, files;
            for (const std::string& l : fileLines(dir / "CONFIG" / "SETTINGS.PRP")) {
                EXPECT_EQ(l.find(from), std::string::npos) << "the old name is kept nowhere: " << l;
                if (l.rfind("w.", 0) == 0 && l.find("=tree,") != std::string::npos) treeLines.push_back(l);
                if (l.rfind("f.", 0) == 0) files.push_back(l);
            }
            ASSERT_EQ(treeLines.size(), 1u);
            EXPECT_NE(treeLines[0].find("," + to + "," + std::to_string(louis) + ","), std::string::npos)
                << treeLines[0];
            EXPECT_EQ(files, std::vector<std::string>{"f.0=" + to});

            restart(boxes);
            ASSERT_FALSE(boxes.transcript().empty());
            std::string said;
            for (const std::string& l : boxes.transcript().back().lines) said += l + "\n";
            EXPECT_NE(said.find("1 file loaded."), std::string::npos) << said;
            ASSERT_EQ(rz->openFiles().files().size(), 1u) << "the one file";
            ASSERT_TRUE(fileWindow(st.to));
            ASSERT_EQ(trees().size(), 1u);
            tree = treeOf(st.to);
            ASSERT_TRUE(tree) << "its tree window";
            title = tree->getTitle().toUtf8();
            EXPECT_TRUE(title.ends_with("  Tree: " + to)) << title;
            ASSERT_TRUE(tree->worksheet()->getCurrentPerson());
            EXPECT_EQ(tree->worksheet()->getCurrentPerson()->iid, louis);
            EXPECT_EQ(boxes.pending(), 0);
        }
    });
}

// A new file with a person and its tree window open, then the file's first "Save", which names
// it: the tree window's title names the file, and the next start reopens the window on it.
TEST_F(ReopenedTree, ANewFilesTreeWindowTakesTheNameOfItsFirstSave) {
    harness::ScriptedBoxes boxes;
    rz->runCommand(MenuCommand::New);
    settle();
    PD* pd = rz->openFiles().navigators().back().get();
    clickCentre(pd->addPersonButton());
    ASSERT_EQ(pd->getPeopleList()->dataSize(), 1);
    ctrlKey(u'M');
    PFFileWindow* pf = rz->openFiles().find(String("(UN-NAMED 1)"));
    ASSERT_TRUE(pf);
    clickCentre(pf->treeChartButton());
    PT* t = pf->treeWindow();
    ASSERT_TRUE(t);
    FileDialog::scriptNextAnswer(String(folder()), String("new.per"));
    pf->actionSignalled(nullptr, PFFileWindow::SAVE);
    settle();
    ASSERT_EQ(pf->getFileName().toUtf8(), folder() + "new.per");
    std::string title = t->getTitle().toUtf8();
    EXPECT_TRUE(title.ends_with("  Tree: " + folder() + "new.per")) << title;
    restart(boxes);
    ASSERT_EQ(rz->openFiles().files().size(), 1u);
    PT* again = treeOf("new.per");
    ASSERT_TRUE(again) << "the file's tree window is reopened on it";
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
