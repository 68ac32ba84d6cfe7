// tests/app/charts/PT_tree_window_test.cpp - the tree window and its worksheet: title, menus and options, the
// screen picture, printing through a recording lp, the PDF file, closing.
#include "app/charts/PT_tree_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/window/file_dialog.h"
#include "platform/window/print_dialog.h"
#include "platform/window/toolkit.h"
#include "toolkit/controls/DA_dropdown_panel.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DG_menu_separator.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AH_theme.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/text_fit.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

void idle() {
    auto& q = EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// A small family (Ann, her parents Bob and Cat, Bob's parents Dan and Eve) in a store named
/// "family.per", a working folder of its own, and the chart options as at start.
struct TreeWindow : ::testing::Test {
    stirpola::testing::Store s;
    Ref<PA> ann, bob, cat, dan, eve, c50, c51;
    fs::path dir = fs::temp_directory_path() / ("stirpola-charts-" + std::to_string(::getpid()));
    FrameOptions kept = FrameSettings::options();
    String keptDir = FrameSettings::userdir();
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "PDF");
        FrameSettings::userdir() = String(dir.string());
        FrameSettings::options() = FrameOptions();
        Toolkit::setScreenResolution(96);
        ann = s.person(1, "Ann", "Ash", rec::code::sex::FEMALE);
        bob = s.person(2, "Bob", "Ash", rec::code::sex::MALE);
        cat = s.person(3, "Cat", "Birch", rec::code::sex::FEMALE);
        dan = s.person(4, "Dan", "Ash", rec::code::sex::MALE);
        eve = s.person(5, "Eve", "Cole", rec::code::sex::FEMALE);
        c50 = s.couple(50, 2, 3);
        c51 = s.couple(51, 4, 5);
        s.child(60, *c50, *ann);
        s.child(61, *c51, *bob);
        s.event(70, "1850-03-02", 71, ann.get(), rec::person::slot::BIRTH_EVENT);
        s.pl->setFileName(String("family.per"));
    }
    void TearDown() override {
        FrameSettings::options() = kept;
        FrameSettings::userdir() = keptDir;
        FileDialog::clearScriptedAnswers();
        PrintDialog::clearScriptedAnswers();
        fs::remove_all(dir);
    }
};

// The bar's menus and their entries, one line each: "Menu (m)" and "  Item (m)", "  -" for a
// separator, "(none)" for no mnemonic, " [off]" for a disabled entry.
std::string menuOutline(AA& bar) {
    auto entry = [](const MenuEntry& e) {
        std::string m = e.getMnemonic() == u' ' || e.getMnemonic() == 0 ? "none" : String(std::u16string(1, e.getMnemonic())).toUtf8();
        return e.getText().toUtf8() + " (" + m + ")" + (e.isEnabled() ? "" : " [off]");
    };
    std::string out;
    for (int i = 0; i < bar.getComponentCount(); i++) {
        auto* menu = dynamic_cast<DC*>(bar.getComponent(i).get());
        if (!menu) continue;
        out += entry(*menu) + "\n";
        DA* panel = menu->getDropdown();
        for (int j = 0; j < panel->getComponentCount(); j++) {
            Ref<AA> c = panel->getComponent(j);
            if (auto* e = dynamic_cast<MenuEntry*>(c.get())) out += "  " + entry(*e) + "\n";
            else if (dynamic_cast<DG*>(c.get())) out += "  -\n";
        }
    }
    return out;
}

TEST_F(TreeWindow, MenuCaptionsAndMnemonics) {
    auto pt = make<PT>(8, true);
    EXPECT_EQ(menuOutline(*pt->getRootPane()->getMenuBar()),
              "Window (W)\n"
              "  Show Data Window (S)\n"
              "  Print (P)\n"
              "  Write PDF (D)\n"
              "  Close (C)\n"
              "View (V)\n"
              "  5-Generation Ancestor Worksheet (none) [off]\n"
              "Options (O)\n"
              "  1  Male Sharp-Cornered (1)\n"
              "  2  Male Round-Cornered (2)\n"
              "  3  Male Flat-Cornered (3)\n"
              "  -\n"
              "  4  Female Sharp-Cornered (4)\n"
              "  5  Female Round-Cornered (5)\n"
              "  6  Female Flat-Cornered (6)\n"
              "  -\n"
              "  7  Unknown Sharp-Cornered (7)\n"
              "  8  Unknown Round-Cornered (8)\n"
              "  9  Unknown Flat-Cornered (9)\n"
              "  -\n"
              "  -\n"
              "  Show Certificate Flags (C)\n"
              "  -\n"
              "  Distinguish Parentage (P)\n"
              "  -\n"
              "  Dismiss menu (D)\n");
    pt->dispose();
    idle();
}

TEST_F(TreeWindow, TitleFileAndPersonAndOptions) {
    FrameSettings::options().boxmalestyle = 2;  // as a settings file may have left it
    auto pt = make<PT>(3, true);
    EXPECT_EQ(pt->getTitle().toUtf8(), "Stirpola Window 3  Tree");
    // Building the window keeps the program-wide style and shows it.
    EXPECT_EQ(FrameSettings::options().boxmalestyle, 2);
    EXPECT_TRUE(pt->styleItem(1)->isSelected());
    EXPECT_TRUE(pt->styleItem(4)->isSelected());
    EXPECT_TRUE(pt->styleItem(8)->isSelected());
    EXPECT_TRUE(pt->certificatesItem()->isSelected());

    // Detached: a person changes nothing; print and PDF do nothing (no dialog is asked for).
    pt->setCurrentPerson(ann);
    EXPECT_EQ(pt->worksheet()->getCurrentPerson(), nullptr);
    pt->menuSignalled(pt->printItem(), String(""));
    pt->menuSignalled(pt->pdfItem(), String(""));
    pt->menuSignalled(pt->showDataItem(), String(""));

    pt->setFile(s.pl);
    EXPECT_EQ(pt->getTitle().toUtf8(), "Stirpola Window 3  Tree: family.per");
    EXPECT_EQ(pt->getFileName().toUtf8(), "family.per");
    EXPECT_EQ(pt->worksheet()->getCurrentPerson(), nullptr) << "no subject until the next person";
    pt->setCurrentPerson(ann);
    EXPECT_EQ(pt->worksheet()->getCurrentPerson(), ann.get());
    EXPECT_EQ(pt->worksheet()->page().node(2), c51);
    pt->setCurrentPerson(c50);  // a couple clears the worksheet
    EXPECT_EQ(pt->worksheet()->getCurrentPerson(), nullptr);
    pt->setCurrentPerson(ann);

    // Options: the radio sets the program-wide style; the marks likewise.
    pt->styleItem(2)->setSelected(true);
    EXPECT_EQ(FrameSettings::options().boxmalestyle, 3);
    pt->styleItem(3)->setSelected(true);
    EXPECT_EQ(FrameSettings::options().boxfemalestyle, 1);
    pt->styleItem(6)->setSelected(true);
    EXPECT_EQ(FrameSettings::options().boxunknownstyle, 1);
    pt->certificatesItem()->setSelected(false);
    EXPECT_FALSE(FrameSettings::options().certificates);
    pt->parentageItem()->setSelected(false);
    EXPECT_FALSE(FrameSettings::options().parentage);
    // A second window shows the settings as they now are.
    auto other = make<PT>(4, false);
    EXPECT_TRUE(other->styleItem(2)->isSelected());
    EXPECT_FALSE(other->certificatesItem()->isSelected());

    pt->setFile(nullptr);
    EXPECT_EQ(pt->getTitle().toUtf8(), "Stirpola Window 3  Tree: ");
    pt->dispose();
    other->dispose();
    idle();
}

TEST_F(TreeWindow, WorksheetPictureOnScreen) {
    harness::WidgetHarness h(800, 1130);
    auto qs = make<QS>(h.frame());
    Dimension d;
    qs->getComponentPreferredSize(d);
    EXPECT_EQ(d, (Dimension{793, 1122}));
    qs->setFile(s.pl);
    qs->setCurrentPerson(ann);
    h.place(qs, 0, 0, 793, 1122);
    ASSERT_TRUE(qs->screenMetrics());
    EXPECT_EQ(qs->getUnitIncrement(0, 1), 154);
    EXPECT_EQ(qs->getUnitIncrement(1, 1), 54);
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(qs.get()), "app/charts/qs_family.png"));
    // A box corner of ancestor 1 in the drawing colour, the page background white.
    EXPECT_EQ(h.pixel(637 + 10, 534, qs.get()) & 0xFFFFFF, 0x000000);
    EXPECT_EQ(h.pixel(5, 5, qs.get()) & 0xFFFFFF, 0xFFFFFF);
}

// Birth and death dates side by side in a box stay apart and inside it.
TEST_F(TreeWindow, WorksheetDatesStandApart) {
    s.event(72, "1841-11-09", 73, bob.get(), rec::person::slot::BIRTH_EVENT);
    s.event(74, "1910-05-06", 75, bob.get(), rec::person::slot::DEATH_EVENT);
    harness::WidgetHarness h(800, 1130);
    auto qs = make<QS>(h.frame());
    qs->setFile(s.pl);
    qs->setCurrentPerson(ann);
    h.place(qs, 0, 0, 793, 1122);
    std::vector<harness::DrawnText> texts = harness::drawnTexts(qs.get());
    std::string all;
    for (auto& t : texts) all += t.text + "|";
    EXPECT_NE(all.find("1841-11-09|"), std::string::npos) << all;
    EXPECT_NE(all.find("1910-05-06|"), std::string::npos) << all;
    EXPECT_EQ(harness::overlaps(texts), "");
    // Bob's box, with his two dates.
    Ref<vexomir::RasterImage> page = h.snapshot(qs.get());
    const int x = 478, y = 495, w = 146, hh = 66;
    vexomir::IntArray px(w * hh);
    page->getRGB(x, y, w, hh, px, 0, w);
    EXPECT_TRUE(harness::matchesPicture(vexomir::RasterImage::fromPixels(w, hh, px, 0, w),
                                        "app/charts/qs_dates.png"));
}

// At the largest font step the tree window's menu bar and mode caption are whole, and the
// worksheet keeps its boxes (their fonts are the page's, not the theme's).
TEST_F(TreeWindow, LargestFontStepShowsTheWindowWhole) {
    auto pt = make<PT>(9, true);
    Ref<AH> theme = AH::createNewInstance();
    theme->setFonts(AH::getAvailableFontSizes().length() - 1);
    pt->getRootPane()->setIH(theme);
    // As a font step chosen in the program reaches an open window: every component measures anew.
    pt->getRootPane()->fontTrees();
    pt->setFile(s.pl);
    pt->setCurrentPerson(ann);
    pt->setBounds(10, 10, 1000, 740);
    pt->setVisible(true);
    idle();
    pt->getRootPane()->validate();
    idle();
    EXPECT_EQ(harness::describe(harness::textCuts(pt->getRootPane())), "");
    // The menu bar with the mode caption, and the subject's box with his parents'.
    Ref<RasterImage> window = pt->getSurfaceImage();
    if (std::getenv("STIRPOLA_SWEEP_PICTURES")) harness::writeForViewing(window, "pt-16pt-window.png");
    EXPECT_TRUE(harness::matchesPicture(harness::part(window, 0, 0, 1000, 26), "app/charts/pt-16pt-bar.png"));
    EXPECT_TRUE(harness::matchesPicture(harness::part(window, 476, 517, 304, 136), "app/charts/pt-16pt-boxes.png"));
    pt->dispose();
    idle();
}

// Stepped with the arrow to the end and back, at the default and the largest font step and in
// windows of several heights, the worksheet's last row of boxes stands whole in the portal and
// the page reaches the portal's end: the scroll bar's last step stops at the page's end (a whole box
// height once carried the page past it, leaving the portal's end unpainted and the last box in pieces).
TEST_F(TreeWindow, ArrowStepsStopAtThePageEnds) {
    struct Case {
        int step, width, height;
    };
    int largest = AH::getAvailableFontSizes().length() - 1;
    for (Case c : {Case{-1, 969, 768}, Case{-1, 1000, 740}, Case{largest, 969, 768}, Case{largest, 700, 500}}) {
        SCOPED_TRACE("font step " + std::to_string(c.step) + ", " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        auto pt = make<PT>(9, true);
        if (c.step >= 0) {
            Ref<AH> theme = AH::createNewInstance();
            theme->setFonts(c.step);
            pt->getRootPane()->setIH(theme);
            pt->getRootPane()->fontTrees();
        }
        pt->setFile(s.pl);
        pt->setCurrentPerson(ann);
        pt->setBounds(10, 10, c.width, c.height);
        pt->setVisible(true);
        idle();
        pt->getRootPane()->validate();
        idle();
        QS* qs = pt->worksheet();
        AA* portal = pt->scrollPane()->getPortal();
        EL* bar = pt->scrollPane()->getVerticalSlider();
        Insets in = portal->getInsets();
        int inner = portal->getHeight() - in.top - in.bottom;
        ASSERT_LT(inner, qs->getHeight()) << "the page must be taller than the portal";
        for (int i = 0; i < 100 && bar->awayFromHomeArrow()->isEnabled(); i++) {
            bar->moveaway();
            idle();
        }
        ASSERT_TRUE(qs->screenMetrics());
        const WorksheetMetrics& m = *qs->screenMetrics();
        int top = qs->getY() - in.top;  // the page's top in the portal's inner area
        EXPECT_EQ(top + qs->getHeight(), inner) << "the page ends at the portal's end";
        EXPECT_GE(top + m.y[16], 0);
        EXPECT_LE(top + m.y[16] + m.ybox + 1, inner) << "the last box is cut";
        // Drawn: the last box's top edge in the drawing colour, in the portal.
        Point at{0, 0};
        for (AA* a = portal; a && a != pt->getRootPane(); a = a->getParent()) at = {at.x + a->getX(), at.y + a->getY()};
        Ref<RasterImage> window = pt->getSurfaceImage();
        int left = at.x + qs->getX() + m.xborder1, y = at.y + qs->getY() + m.y[16];
        int inked = 0;
        for (int x = left; x < left + m.xbox; x++) inked += (window->getRGB(x, y) & 0xFFFFFF) == 0;
        EXPECT_GT(inked, m.xbox / 2) << "the last box's top edge at y " << y;
        if (std::getenv("STIRPOLA_SWEEP_PICTURES"))
            harness::writeForViewing(window, "pt-bottom-" + std::to_string(c.step) + "-" + std::to_string(c.height) + ".png");
        for (int i = 0; i < 100 && bar->towardsHomeArrow()->isEnabled(); i++) {
            bar->movetowards();
            idle();
        }
        EXPECT_EQ(qs->getY(), in.top) << "back at the page's top";
        pt->dispose();
        idle();
    }
}

TEST_F(TreeWindow, PrintsThroughRecordingLpWithTheSharedSettings) {
    // A recording lp: keeps its arguments and the file it was handed.
    fs::path bin = dir / "bin";
    fs::create_directories(bin);
    {
        std::ofstream lp(bin / "lp");
        lp << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dir / "lp.args").string() << "'\n"
           << "for a; do last=\"$a\"; done\ncp \"$last\" '" << (dir / "printed.pdf").string() << "'\n";
    }
    fs::permissions(bin / "lp", fs::perms::owner_all);
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    std::vector<std::string> log;
    RunLog::setSink([&](const std::string& l) { log.push_back(l); });

    auto pt = make<PT>(5, true);
    pt->setFile(s.pl);
    pt->setCurrentPerson(ann);
    // Cancelled: nothing printed, no settings written.
    PrintDialog::scriptNextAnswer([](PrintChoices&) { return false; });
    pt->menuSignalled(pt->printItem(), String(""));
    EXPECT_FALSE(fs::exists(dir / "lp.args"));
    EXPECT_FALSE(fs::exists(dir / "CONFIG" / "PRINT.PRP"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Print Properties File not found."), 1);

    fs::create_directories(dir / "CONFIG");
    PrintDialog::scriptNextAnswer([](PrintChoices& c) {
        c.paper = String("a4");
        c.copies = 2;
        return true;
    });
    pt->menuSignalled(pt->printItem(), String(""));
    setenv("PATH", path.c_str(), 1);
    RunLog::setSink({});
    std::string args = slurp(dir / "lp.args");
    EXPECT_NE(args.find("Print Ancestor Worksheet"), std::string::npos) << args;
    EXPECT_NE(args.find("2"), std::string::npos) << args;
    ASSERT_TRUE(pt->worksheet()->printMetrics());
    EXPECT_EQ(pt->worksheet()->printMetrics()->xbox, 424);
    EXPECT_EQ(pt->worksheet()->printMetrics()->column(0), 1997);
    std::string prp = slurp(dir / "CONFIG" / "PRINT.PRP");
    EXPECT_EQ(prp.rfind("#Stirpola", 0), 0u) << prp;
    EXPECT_NE(prp.find("awt.print.numCopies=2"), std::string::npos) << prp;
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        std::string txt = dir.string() + "/printed.txt";
        ASSERT_EQ(std::system(("pdftotext -layout '" + (dir / "printed.pdf").string() + "' '" + txt + "'").c_str()), 0);
        std::string text = slurp(txt);
        for (const char* t : {"Ann", "Bob", "Birch", "family.per", "5-Generation Ancestor Worksheet"})
            EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
    // The next print's dialog starts from the saved choices.
    PrintChoices seen;
    PrintDialog::scriptNextAnswer([&](PrintChoices& c) {
        seen = c;
        return false;
    });
    pt->menuSignalled(pt->printItem(), String(""));
    EXPECT_EQ(seen.copies, 2);
    pt->dispose();
    idle();
}

TEST_F(TreeWindow, WritesPdfThroughTheSaveDialog) {
    harness::ScriptedBoxes boxes;
    auto pt = make<PT>(6, true);
    pt->setFile(s.pl);
    pt->setCurrentPerson(ann);
    EXPECT_EQ(pt->worksheet()->pdfFolder().toUtf8(), dir.string() + "/PDF/");
    // No name chosen: the warning box.
    FileDialog::scriptNextAnswer(String(), String());
    boxes.expect("Write PDF", "OK");
    pt->menuSignalled(pt->pdfItem(), String(""));
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(boxes.lastText(), "Warning:\nNo File specified. No action taken.");
    // A name without an extension: written under exactly that name; the folder is remembered.
    std::string folder = (dir / "PDF").string() + "/";
    FileDialog::scriptNextAnswer(String(folder), String("ann"));
    pt->menuSignalled(pt->pdfItem(), String(""));
    ASSERT_TRUE(fs::exists(dir / "PDF" / "ann"));
    EXPECT_EQ(slurp(dir / "PDF" / "ann").substr(0, 5), "%PDF-");
    EXPECT_EQ(pt->worksheet()->pdfFolder().toUtf8(), folder);
    ASSERT_TRUE(pt->worksheet()->pdfMetrics());
    EXPECT_EQ(pt->worksheet()->pdfMetrics()->xborder1, 80);
    // The same name again: the user is asked; No keeps the file as it was.
    fs::resize_file(dir / "PDF" / "ann", 3);
    FileDialog::scriptNextAnswer(String(folder), String("ann"));
    boxes.expect("Write PDF", "No");
    pt->menuSignalled(pt->pdfItem(), String(""));
    EXPECT_EQ(fs::file_size(dir / "PDF" / "ann"), 3u);
    // The file of the store shown is refused at once, whatever the user would answer.
    std::ofstream(dir / "PDF" / "family.per") << "data";
    s.pl->setFileName(String((dir / "PDF" / "family.per").string()));
    FileDialog::scriptNextAnswer(String(folder), String("family.per"));
    boxes.expect("Write PDF", "OK");
    pt->menuSignalled(pt->pdfItem(), String(""));
    EXPECT_EQ(boxes.lastText(), "Error:\nThe file chosen is the open data file.\nNo action taken.");
    EXPECT_EQ(slurp(dir / "PDF" / "family.per"), "data");
    // A read-only file is refused before any question, and stays as it was.
    std::ofstream(dir / "PDF" / "kept.pdf") << "kept";
    fs::permissions(dir / "PDF" / "kept.pdf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    FileDialog::scriptNextAnswer(String(folder), String("kept.pdf"));
    boxes.expect("Write PDF", "OK");
    pt->menuSignalled(pt->pdfItem(), String(""));
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(boxes.lastText(), "Error:\nThe file\n" + folder + "kept.pdf\nis marked readonly.\nNo action taken.");
    EXPECT_EQ(slurp(dir / "PDF" / "kept.pdf"), "kept");
    fs::permissions(dir / "PDF" / "kept.pdf", fs::perms::owner_write, fs::perm_options::add);
    // A folder that does not exist: the writer fails and the user is told.
    FileDialog::scriptNextAnswer(String(folder + "missing/"), String("x.pdf"));
    boxes.expect("Write PDF", "OK");
    pt->menuSignalled(pt->pdfItem(), String(""));
    EXPECT_EQ(boxes.pending(), 0);
    // A link that leads to no file: refused in the writer's words, the link left as it was.
    fs::create_symlink("gone.pdf", dir / "PDF" / "dangling.pdf");
    FileDialog::scriptNextAnswer(String(folder), String("dangling.pdf"));
    boxes.expect("Write PDF", "OK");
    pt->menuSignalled(pt->pdfItem(), String(""));
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_NE(boxes.lastText().find("(a symbolic link to gone.pdf, which leads to no file; the link is left as it is)"),
              std::string::npos)
        << boxes.lastText();
    EXPECT_EQ(fs::read_symlink(dir / "PDF" / "dangling.pdf").string(), "gone.pdf");
    pt->dispose();
    idle();
}

TEST_F(TreeWindow, CloseDetachesAndDisposes) {
    auto pt = make<PT>(7, true);
    pt->setFile(s.pl);
    pt->setDefaultSize();
    pt->setVisible(true);
    idle();
    EXPECT_EQ(pt->getWidth(), FrameMetrics::screenWidth * 3 / 4 + 9);
    pt->menuSignalled(pt->closeItem(), String(""));
    EXPECT_FALSE(pt->isClosed()) << "closing goes through the event queue";
    idle();
    EXPECT_TRUE(pt->isClosed());
    EXPECT_EQ(pt->getFile(), nullptr);
    EXPECT_FALSE(pt->isVisible());
}

}  // namespace
