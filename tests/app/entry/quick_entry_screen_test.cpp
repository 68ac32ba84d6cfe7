// tests/app/entry/quick_entry_screen_test.cpp - the stand-alone quick entry window on the real backend
// under a virtual X server, driven by a second client with keys and clicks: what "Create" and
// "Reset" change shows at once (Create, disabled, passes its focus on to Reset), and the sex list
// opens below its field, also after the help.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/entry/PE_quick_entry.h"
#include "platform/event/event_queue.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/ppm_shot.h"
#include "tests/xwatch/virtual_screen.h"

using namespace stirpola;
using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

#if defined(STIRPOLA_WINDOW_DRIVER_EXE) && defined(STIRPOLA_EXE)

using xwatch::readShot;
using xwatch::Shot;

/// Where the window's parts stand: the same window made headless in this process (the real
/// backend lays it out alike; the test checks that both windows have one size).
struct Places {
    Dimension window;
    Rectangle message, surname, deathcause, sexField, sexArrow;
    int listHeight = 0;
    // The top edges of the focus marks of Create and Reset (a stretch of them) and their colour.
    Rectangle createMark, resetMark;
    int focusColor = 0;
};

using harness::inWindow;

Places headlessPlaces() {
    harness::WidgetHarness h;
    Ref<PE> pe = make<PE>(make<PL>(), nullptr, 0);
    auto& q = EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
    Places p;
    p.window = {pe->getWidth(), pe->getHeight()};
    p.message = inWindow(pe->messageArea());
    p.surname = inWindow(pe->entry(PE::SURNAME));
    p.deathcause = inWindow(pe->entry(PE::DEATHCAUSE));
    p.sexField = inWindow(pe->choice(PE::SEX)->getTextField());
    p.sexArrow = inWindow(pe->choice(PE::SEX)->getArrow());
    // Five choices, one row each, inside the list's two-pixel border.
    p.listHeight = 5 * pe->choice(PE::SEX)->getTextField()->getHeight() / 2;
    auto mark = [](CP* b) {
        Rectangle at = inWindow(b);
        Point caption = b->captionPosition();
        return Rectangle{at.x + caption.x + 1, at.y + caption.y - 1, 10, 1};
    };
    p.createMark = mark(pe->createButton());
    p.resetMark = mark(pe->resetButton());
    p.focusColor = pe->createButton()->getFocusColor().getRGB() & 0xFFFFFF;
    pe->dispose();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
    return p;
}

#endif

}  // namespace

TEST(QuickEntryScreen, StandaloneShowsWhatCreateResetAndTheSexListDo) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    Places at = headlessPlaces();
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    TempFolder t;
    std::string folder = t / "work";
    std::filesystem::create_directories(folder);
    xwatch::Launch how;
    how.dir = folder;
    how.out = how.err = "/dev/null";
    xwatch::Process program({STIRPOLA_EXE, "--quick-entry"},
                            xwatch::environment({"DISPLAY=" + screen.display(), "STIRPOLA_DISPLAY=sdl"}),
                            how);
    ASSERT_TRUE(program.started());
    auto shot = [&](const char* name) { return "shot=" + (t / name); };
    auto click = [](const Rectangle& r) {
        return "click=" + std::to_string(r.x + r.width / 2) + "," + std::to_string(r.y + r.height / 2);
    };
    std::string arrow = click(at.sexArrow);
    std::vector<std::string> steps{
        STIRPOLA_WINDOW_DRIVER_EXE, "--title", "Quick Data Entry for New Person", "size", shot("start.ppm"),
        // The surname has the focus first.
        "type=Smith", click(at.deathcause), "type=Fever", shot("typed.ppm"), "key=alt+c", shot("created.ppm"),
        "key=alt+s", shot("reset.ppm"), "key=alt+h", "key=alt+r", shot("before.ppm"), arrow, "size",
        shot("open.ppm"), "key=Down", "key=Return", shot("chosen.ppm"), "size"};
    xwatch::Launch driverOut;
    driverOut.out = t / "driver.txt";
    driverOut.err = t / "driver-errors.txt";
    xwatch::Process driver(steps, xwatch::environment({"DISPLAY=" + screen.display()}), driverOut);
    int status = driver.wait(xwatch::kClientSeconds);
    program.stop();
    // A window grown past the screen's bottom cannot be pictured: the driver stops there.
    ASSERT_EQ(status, 0) << "the driver did not finish its steps: "
                         << TempFolder::read(t / "driver-errors.txt") << TempFolder::read(t / "driver.txt");
    std::string size =
        "size " + std::to_string(at.window.width) + " " + std::to_string(at.window.height) + "\n";
    EXPECT_EQ(TempFolder::read(t / "driver.txt"), size + size + size) << "the window's size changed";

    Shot start = readShot(t / "start.ppm"), typed = readShot(t / "typed.ppm"),
         created = readShot(t / "created.ppm"), reset = readShot(t / "reset.ppm"),
         before = readShot(t / "before.ppm"), open = readShot(t / "open.ppm"),
         chosen = readShot(t / "chosen.ppm");
    for (const Shot* s : {&start, &typed, &created, &reset, &before, &open, &chosen})
        ASSERT_EQ((Dimension{s->width, s->height}), at.window);
    if (std::getenv("STIRPOLA_SWEEP_PICTURES")) {
        for (const char* n : {"start", "typed", "created", "reset", "open", "chosen"}) {
            Shot s = readShot(t / (std::string(n) + ".ppm"));
            IntArray px(s.width * s.height);
            for (size_t i = 0; i < s.rgb.size(); i++) px[int(i)] = s.rgb[i] | int(0xFF000000);
            harness::writeForViewing(RasterImage::fromPixels(s.width, s.height, px, 0, s.width),
                                     std::string("quick_entry_screen_") + n + ".png");
        }
    }
    // Create: the result on the message line, the fields read-only (their white gone).
    EXPECT_GT(created.differing(typed, at.message), 100) << "the message line still shows the opening text";
    auto inside = [](const Rectangle& r) { return Point{r.x + r.width - 6, r.y + r.height / 2}; };
    Point s = inside(at.surname), d = inside(at.deathcause);
    EXPECT_EQ(typed.at(s.x, s.y), 0xFFFFFF);
    EXPECT_NE(created.at(s.x, s.y), 0xFFFFFF) << "the surname field is not shown read-only";
    EXPECT_NE(created.at(d.x, d.y), 0xFFFFFF) << "the cause of death field is not shown read-only";
    // Create, disabled by its own press, keeps no focus mark: the focus moved on to Reset.
    auto marked = [&](const Shot& shot, const Rectangle& r) {
        int n = 0;
        for (int x = r.x; x < r.x + r.width; x++) n += shot.at(x, r.y) == at.focusColor;
        return n;
    };
    EXPECT_EQ(marked(created, at.createMark), 0) << "the disabled Create still shows its focus mark";
    EXPECT_EQ(marked(created, at.resetMark), at.resetMark.width) << "the focus did not move on to Reset";
    // Reset: the opening text and empty fields, as at the start (within the fields' focus rings;
    // a text cursor may blink there).
    auto within = [](const Rectangle& r) { return Rectangle{r.x + 3, r.y + 3, r.width - 6, r.height - 6}; };
    EXPECT_EQ(reset.differing(start, at.message), 0) << "the message line keeps the result";
    EXPECT_LT(reset.differing(start, within(at.surname)), 30) << "the old surname is still shown";
    EXPECT_LT(reset.differing(start, within(at.deathcause)), 30) << "the old cause of death is still shown";
    EXPECT_GT(typed.differing(start, within(at.deathcause)), 30) << "the cause of death was not typed";
    // The list below the sex field, then "male" chosen with Down and Return, the list gone.
    Rectangle below{at.sexField.x, at.sexField.y + at.sexField.height, at.sexField.width, at.listHeight};
    EXPECT_GT(open.differing(before, below), 200) << "no list below the field";
    EXPECT_GT(chosen.differing(before, at.sexField), 20) << "the choice did not change";
    EXPECT_LT(chosen.differing(before, below), 30) << "the list stayed up";
#endif
}
