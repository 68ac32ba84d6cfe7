// tests/app/tools/PV_image_viewer_test.cpp - the image viewer: titles by resolution, fitting, the slider, a
// picture that cannot be read, closing, the PDF page.
#include "app/tools/PV_image_viewer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/reports/output/open_data_files.h"
#include "app/services/frame_metrics.h"
#include "platform/window/file_dialog.h"
#include "platform/window/print_dialog.h"
#include "tests/app/reports/pdf/pdf_file_reading.h"
#include "tests/app/tools/media_fixture.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;

namespace {

// Runs each test with a media folder of its own and keeps the viewers it opens. Members are
// destroyed in reverse order, so the harness, declared first, outlives both the folder and the
// references in `made`.
struct ViewerTest : ::testing::Test {
    harness::WidgetHarness h;
    tooltest::MediaFolder media;
    std::vector<Ref<PV>> made;
    // Opens a picture by name and fetches the new viewer through lastInstance(), a weak reference
    // that must be locked to use it. The reference stored in `made` keeps the viewer alive until
    // TearDown, so a test about its release has to clear that list.
    Ref<PV> open(const std::string& name) {
        EXPECT_TRUE(PV::createInstance(String(name)));
        Ref<PV> pv = PV::lastInstance().lock();
        h.idle();
        made.push_back(pv);
        return pv;
    }
    void TearDown() override {
        for (auto& pv : made)
            if (pv) pv->dispose();
        h.idle();
    }
    static std::string title(PV& pv) { return pv.getTitle().toUtf8(); }
};

TEST_F(ViewerTest, ASmallPictureOpensAtItsOwnSize) {
    media.picture("ROOF.PNG", 300, 200);
    Ref<PV> pv = open("ROOF.PNG");
    ASSERT_TRUE(pv);
    EXPECT_TRUE(pv->isVisible());
    // The title gives the name, the picture's own size and the size shown. At 100% the two sizes
    // agree.
    EXPECT_EQ(title(*pv), "ROOF.PNG (300x200) (300x200)");
    EXPECT_EQ(pv->scaleSlider()->getValue(), 100);
    EXPECT_EQ(pv->scaleLabel()->getText().toUtf8(), "100%");
    EXPECT_FLOAT_EQ(pv->getPanel()->getScaleFactor(), 1.0f);
    EXPECT_EQ(pv->getPanel()->getWidth(), 300);
    EXPECT_TRUE(pv->pdfButton()->isEnabled());
    EXPECT_TRUE(pv->printButton()->isEnabled());
    // An empty name is turned down, unlike the name of a missing file, which still opens a viewer.
    EXPECT_FALSE(PV::createInstance(CharArray()));
}

TEST_F(ViewerTest, ResolutionsGiveTheTrueSize) {
    media.picture("BIG.PNG", 1200, 900);
    Ref<PV> pv = open("BIG.PNG");
    // Each row has a list index, the end of the expected title and the scale: 384 / 1200 = 0.32,
    // 768 / 1200 = 0.64 and 12 / 1200 = 0.01. The scale goes down, up and down again, so each
    // result must be worked out from the picture's own size and not from the size last shown.
    struct Case {
        int index;
        const char* ends;
        float factor;
    } cases[] = {{3, "(1200x900) (384x288)", 0.32f}, {2, "(1200x900) (768x576)", 0.64f}, {8, "(1200x900) (12x9)", 0.01f}};
    for (const Case& c : cases) {
        pv->resolutionList()->setSelectedIndex(c.index);
        // The test delivers the signal itself after setting the index, as the viewer's handler is
        // what is being tried.
        pv->actionSignalled(pv->resolutionList(), IT::SELECT);
        std::string t = title(*pv);
        // Compares only the end of the title, where the two sizes stand.
        EXPECT_EQ(t.substr(t.size() - std::string(c.ends).size()), c.ends) << c.index;
        EXPECT_NEAR(pv->getPanel()->getScaleFactor(), c.factor, 0.001f);
    }
}

TEST_F(ViewerTest, APictureLargerThanTheScreenIsReducedToFit) {
    media.picture("HUGE.PNG", 2600, 1000);
    Ref<PV> pv = open("HUGE.PNG");
    int v = pv->scaleSlider()->getValue();
    // The exact percentage depends on the screen, so only a range is checked. The panel's factor
    // must then match the slider: a value of 60 means 0.60.
    EXPECT_GE(v, 50);
    EXPECT_LT(v, 100);
    EXPECT_LE(pv->getWidth(), FrameMetrics::screenWidth);
    EXPECT_LT(pv->shownWidth(), 2600);
    EXPECT_NEAR(pv->getPanel()->getScaleFactor(), v / 100.0f, 0.001f);
}

TEST_F(ViewerTest, TheSliderScalesWithoutResizingTheWindow) {
    media.picture("ROOF.PNG", 300, 200);
    Ref<PV> pv = open("ROOF.PNG");
    // Noted before scaling, because the picture grows to 450 x 300 while the window must keep this
    // size.
    int w = pv->getWidth(), hgt = pv->getHeight();
    pv->scaleSlider()->setValue(150);
    pv->genericSignalled(pv->scaleSlider(), IR::UNSET);
    h.idle();
    EXPECT_EQ(title(*pv), "ROOF.PNG (300x200) (450x300)");
    EXPECT_EQ(pv->scaleLabel()->getText().toUtf8(), "150%");
    EXPECT_FLOAT_EQ(pv->getPanel()->getScaleFactor(), 1.5f);
    EXPECT_EQ(pv->getWidth(), w);
    EXPECT_EQ(pv->getHeight(), hgt);
    EXPECT_EQ(pv->getPanel()->getWidth(), 450);
}

TEST_F(ViewerTest, AnUnreadablePictureShowsNothingAndOffersNoOutput) {
    media.junk("BAD.JPG");
    for (const char* name : {"BAD.JPG", "MISSING.JPG", "../outside.png"}) {
        Ref<PV> pv = open(name);
        EXPECT_FALSE(pv->getPanel()->getImage()) << name;
        EXPECT_EQ(pv->imageWidth(), 2 * 96);
        EXPECT_EQ(pv->imageHeight(), 96);
        EXPECT_FALSE(pv->printButton()->isEnabled());
        EXPECT_FALSE(pv->pdfButton()->isEnabled());
    }
}

TEST_F(ViewerTest, PrintHandsThePictureToThePrinter) {
    // A recording lp first on PATH: each argument on a line of "args", the spooled file kept.
    vexomir::testing_support::TempFolder fake;
    // The script appends to "args", so two prints add up there, while "printed.pdf" is overwritten
    // and holds the last one. After the loop `last` is the final argument, the file to be printed.
    std::string lp = fake.write("lp", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + (fake / "args") +
                                          "'; last=\"$a\"; done\ncp \"$last\" '" + (fake / "printed.pdf") + "'\n");
    ::chmod(lp.c_str(), 0755);
    // Copied into a string, since the setenv below may invalidate the pointer from getenv. A
    // missing PATH is taken as empty.
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The old PATH stays behind the fake folder, because the script itself needs cp.
    setenv("PATH", (fake.path() + ":" + path).c_str(), 1);
    media.picture("ROOF.PNG", 300, 200);
    Ref<PV> pv = open("ROOF.PNG");
    for (int i = 0; i < 2; i++) {  // twice: one printer serves both, each print spooled once
        vexomir::PrintDialog::scriptNextAnswer([](vexomir::PrintChoices&) { return true; });
        pv->actionSignalled(pv->printButton(), IT::PRINT);
        h.idle();
    }
    // Put back before the results are looked at, so later tests find the real programs.
    setenv("PATH", path.c_str(), 1);
    std::string args = vexomir::testing_support::TempFolder::read(fake / "args");
    // "-t" and its newline take three characters, so searching from 3 finds the end of the title
    // line, and the + 1 keeps that newline. The job's title leaves out the shown size.
    EXPECT_EQ(args.substr(0, args.find('\n', 3) + 1), "-t\nROOF.PNG (300x200)\n") << args;
    size_t spooled = 0;
    // Stepping on by 3 passes the match just counted; without it the search would find the same
    // place for ever.
    for (size_t at = 0; (at = args.find("-t\n", at)) != std::string::npos; at += 3) spooled++;
    EXPECT_EQ(spooled, 2u);
    EXPECT_EQ(vexomir::testing_support::TempFolder::read(fake / "printed.pdf").substr(0, 5), "%PDF-");
}

TEST_F(ViewerTest, CloseDisposesTheViewer) {
    media.picture("ROOF.PNG", 300, 200);
    Ref<PV> pv = open("ROOF.PNG");
    // Watches the viewer without keeping it alive.
    WeakRef<PV> weak(pv.get());
    pv->actionSignalled(pv->closeButton(), IT::CLOSE);
    h.idle();
    EXPECT_FALSE(pv->isVisible());
    // The list and `pv` are the test's own references. Once both are dropped and the queue has
    // run, a viewer still reachable would be held by something else.
    made.clear();
    pv = nullptr;
    h.idle();
    EXPECT_FALSE(weak.lock()) << "nothing keeps a closed viewer";
}

TEST_F(ViewerTest, Picture) {
    media.picture("ROOF.PNG", 300, 200);
    Ref<PV> pv = open("ROOF.PNG");
    tooltest::ToolWindowDriver<PV> d(h, *pv);
    pv->getRootPane()->setIH(h.rootPane()->getIH());
    pv->getRootPane()->trees();
    EXPECT_TRUE(harness::matchesPicture(d.snapshot(), "app/tools/PV_image_viewer.png"));
}

// The page content, inflated.
std::string pageContent(const std::string& pdf) {
    // The searched text is 10 characters long, so stoi starts at the object number: "/Contents 5 0
    // R" gives 5. Only the first page's entry is found, and a file without one gives an empty
    // string.
    size_t contents = pdf.find("/Contents ");
    if (contents == std::string::npos) return "";
    int n = std::stoi(pdf.substr(contents + 10));
    return stirpola::testing_support::inflate(stirpola::testing_support::streamData(pdf, n));
}

TEST_F(ViewerTest, WritesOnePdfPageAndRemembersTheFolder) {
    media.picture("ROOF.PNG", 300, 200);
    Ref<PV> pv = open("ROOF.PNG");
    std::string pdfdir = (media.dir / "PDF").string() + "/";
    // The folder ends in a slash, and writeDir() must later return it in just that form.
    FileDialog::scriptNextAnswer(String(pdfdir), String("roof.pdf"));
    pv->writePDF();
    std::ifstream in(media.dir / "PDF" / "roof.pdf", std::ios::binary);
    ASSERT_TRUE(in) << "the file is written";
    std::stringstream ss;
    ss << in.rdbuf();
    std::string content = pageContent(ss.str());
    // Parentheses inside a PDF string are escaped with a backslash, so the search text has to
    // contain the backslashes too.
    EXPECT_NE(content.find("(Image Size \\(300x200\\)) Tj"), std::string::npos) << content.substr(0, 400);
    EXPECT_NE(content.find("(Size Used \\(300x200\\)) Tj"), std::string::npos);
    // The matrix moves the picture by 495 and 1231 without scaling it, which fits the 300x200
    // given as the size used.
    EXPECT_NE(content.find("1 0 0 1 495 1231 cm"), std::string::npos) << "centred under the lines";
    EXPECT_EQ(pv->writeDir().toUtf8(), pdfdir);
    // The outside check of the file's structure runs only where qpdf is installed.
    if (stirpola::testing_support::haveTool("qpdf")) {
        int st = 0;
        std::string out = stirpola::testing_support::runCommand("qpdf --check '" + (media.dir / "PDF" / "roof.pdf").string() + "'", &st);
        EXPECT_EQ(st, 0) << out;
    }

    // No file chosen: the warning; an existing file: replaced only after Yes.
    harness::ScriptedBoxes boxes;
    // An empty folder and name stand for a dialog left without a choice.
    FileDialog::scriptNextAnswer(String(), String());
    boxes.expect("Write Image as PDF File", "OK");
    pv->writePDF();
    ASSERT_EQ(boxes.transcript().size(), 1u);
    EXPECT_EQ(boxes.transcript()[0].lines, (std::vector<std::string>{"Warning:", "No File specified. No action taken."}));
    boxes.expect("Write Image as PDF File", "No");
    // roof.pdf exists from the first write. Its content is replaced by "kept" before the question
    // comes, so any writing after No would show.
    FileDialog::scriptNextAnswer(String(pdfdir), String("roof.pdf"));
    std::ofstream(media.dir / "PDF" / "roof.pdf") << "kept";
    pv->writePDF();
    std::ifstream again(media.dir / "PDF" / "roof.pdf");
    std::string kept((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "kept");

    // An open data file (any window's store) is refused before any question of replacing it.
    std::ofstream(media.dir / "PDF" / "family.per") << "data";
    auto store = make<PL>();
    store->setFileName(String((media.dir / "PDF" / "family.per").string()));
    // Only the address of this variable is used, standing for a window to which the store is
    // attached.
    int window = 0;
    OpenDataFiles::attach(&window, store.get());
    FileDialog::scriptNextAnswer(String(pdfdir), String("family.per"));
    boxes.expect("Write Image as PDF File", "OK");
    pv->writePDF();
    // Attached as null again while `window` and the store still exist, so later tests do not meet
    // this store.
    OpenDataFiles::attach(&window, nullptr);
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(boxes.lastText(), "Error:\nThe file chosen is the open data file.\nNo action taken.");
    EXPECT_EQ(vexomir::testing_support::TempFolder::read((media.dir / "PDF" / "family.per").string()), "data");
}

TEST_F(ViewerTest, APdfThatCannotBeWrittenIsToldWithTheReasonEachTime) {
    media.picture("ROOF.PNG", 30, 20);
    Ref<PV> pv = open("ROOF.PNG");
    harness::ScriptedBoxes boxes;
    // A link that leads to no file: passed by the window's own checks, refused by the writer.
    std::string pdfdir = (media.dir / "PDF").string() + "/";
    // The folder "nowhere" is not created, so its absence at the end shows that nothing was made
    // through the link.
    std::filesystem::create_symlink(media.dir / "PDF" / "nowhere" / "x.pdf", media.dir / "PDF" / "roof.pdf");
    // The second round shows that a repeated failure is told as fully as the first. Each round
    // needs its own dialog answer and its own box.
    for (int round = 0; round < 2; ++round) {
        FileDialog::scriptNextAnswer(String(pdfdir), String("roof.pdf"));
        boxes.expect("Write Image as PDF File", "OK");
        pv->writePDF();
        EXPECT_EQ(boxes.pending(), 0) << "round " << round;
        const std::string text = boxes.lastText();
        // rfind with position 0 matches only at the very start, so this is a test of how the text
        // begins. The wording between this opening and "No file was written." is not compared.
        EXPECT_EQ(text.rfind("Warning:\nThe PDF file " + pdfdir + "roof.pdf could not be written.\n", 0), 0u) << text;
        EXPECT_NE(text.find("No file was written."), std::string::npos) << text;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(media.dir / "PDF" / "roof.pdf")) << "the link is left as it is";
    EXPECT_FALSE(std::filesystem::exists(media.dir / "PDF" / "nowhere"));
}

}  // namespace
