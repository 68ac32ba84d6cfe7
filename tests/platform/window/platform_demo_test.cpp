// tests/platform/window/platform_demo_test.cpp - the demonstration program, headless and on a virtual X server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/image.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

// Runs the program with the arguments and extra environment settings; its exit status (-1 when
// it did not end within the bound).
int run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    return xwatch::Process(args, xwatch::environment(env)).wait();
}

using xwatch::onPath;

// The environment of a program on the virtual screen: the real backend on its display.
std::vector<std::string> onScreen(const xwatch::VirtualScreen& screen) {
    return xwatch::environment({"STIRPOLA_DISPLAY=sdl", "DISPLAY=" + screen.display()});
}

// Waits, at most the bound, until the file exists or the program has ended; whether it exists.
bool waitForFile(const std::string& path, xwatch::Process& program) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(xwatch::kWaitSeconds);
    while (!std::filesystem::exists(path) && !program.endsWithin(0) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(path);
}

uint32_t rgb(int32_t argb) { return uint32_t(argb) & 0xFFFFFF; }

// Pixels of an X window dump of a 24-bit screen as 0xRRGGBB, row by row.
bool readXwd(const std::string& path, int& w, int& h, std::vector<uint32_t>& out) {
    std::string d = TempFolder::read(path);
    if (d.size() < 100) return false;
    auto be = [&](size_t i) {
        return uint32_t(uint8_t(d[i])) << 24 | uint32_t(uint8_t(d[i + 1])) << 16 | uint32_t(uint8_t(d[i + 2])) << 8 |
               uint8_t(d[i + 3]);
    };
    uint32_t headerSize = be(0), byteOrder = be(28), bpp = be(44), bytesPerLine = be(48), ncolors = be(76);
    w = int(be(16));
    h = int(be(20));
    // Pixels are bits_per_pixel apart (Xvfb's 24 packs three bytes); lines may be padded.
    if (w <= 0 || h <= 0 || (bpp != 24 && bpp != 32) || bytesPerLine < uint32_t(w) * (bpp / 8)) return false;
    size_t step = bpp / 8;
    size_t pix = headerSize + size_t(ncolors) * 12;
    if (d.size() < pix + size_t(bytesPerLine) * h) return false;
    out.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = pix + size_t(y) * bytesPerLine + size_t(x) * step;
            uint32_t b0 = uint8_t(d[i]), b1 = uint8_t(d[i + 1]), b2 = uint8_t(d[i + 2]);
            // LSB first: blue, green, red; MSB first: the value's top byte (unused with 4 bytes) first.
            uint32_t v = byteOrder == 0 ? b0 | b1 << 8 | b2 << 16
                                        : (step == 4 ? be(i) : (b0 << 16 | b1 << 8 | b2));
            out[size_t(y) * w + x] = v & 0xFFFFFF;
        }
    return true;
}

}  // namespace

TEST(PlatformDemo, HeadlessSnapshotShowsShapesTextInEachFontAndThePicture) {
    TempFolder t;
    std::string png = t / "demo.png", picture = t / "picture.png";
    // The picture the demo reads: a yellow top row over green on the left and blue on the right.
    auto pic = RasterImage::create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pic->setRGB(x, y, y == 0 ? 0xFFFFFF00 : x < 8 ? 0xFF00A000 : 0xFF0000C8);
    pic->writePng(String::fromUtf8(picture));
    ASSERT_EQ(run({STIRPOLA_DEMO_EXE, "--picture", picture, "--snapshot", png}, {"STIRPOLA_DISPLAY=headless"}), 0);
    auto img = RasterImage::read(String::fromUtf8(png));
    ASSERT_EQ(img->getWidth(), 420);
    ASSERT_EQ(img->getHeight(), 240);
    EXPECT_EQ(rgb(img->getRGB(50, 40)), 0xFF0000u);   // filled rectangle
    EXPECT_EQ(rgb(img->getRGB(130, 40)), 0x0000FFu);  // filled oval's centre
    EXPECT_EQ(rgb(img->getRGB(101, 21)), 0xFFFFFFu);  // outside the oval, inside its box
    EXPECT_EQ(rgb(img->getRGB(210, 40)), 0x000000u);  // the diagonal line's middle
    EXPECT_EQ(rgb(img->getRGB(370, 50)), 0x404040u);  // polygon
    // The 16x16 picture scaled into 64x64 at (320, 90): a yellow top, green left, blue right.
    EXPECT_EQ(rgb(img->getRGB(340, 91)), 0xFFFF00u);
    EXPECT_EQ(rgb(img->getRGB(330, 130)), 0x00A000u);
    EXPECT_EQ(rgb(img->getRGB(370, 130)), 0x0000C8u);
    // Each of the five lines of text left ink in its band, and the faces differ.
    std::vector<std::string> bands;
    for (int i = 0; i < 5; ++i) {
        std::string band;
        int ink = 0;
        for (int y = 100 + 24 * i - 16; y < 100 + 24 * i + 4; ++y)
            for (int x = 20; x < 300; ++x) {
                bool dark = (rgb(img->getRGB(x, y)) & 0xFF) < 0x80;
                ink += dark;
                band += dark ? '#' : '.';
            }
        EXPECT_GT(ink, 100) << "font line " << i;
        bands.push_back(band);
    }
    EXPECT_NE(bands[0], bands[1]);  // Dialog and bold Serif
    EXPECT_NE(bands[0], bands[3]);  // Dialog and Monospaced
    // A missing picture is an error of the program, not a silent gap.
    EXPECT_EQ(run({STIRPOLA_DEMO_EXE, "--picture", t / "none.png", "--snapshot", png}, {"STIRPOLA_DISPLAY=headless"}), 1);
}

// Started where no display can be opened (DISPLAY and WAYLAND_DISPLAY empty) and without the
// choice of running without a screen, a program that shows windows ends at once with status 1 and
// says on standard error why and how to run without a screen; it draws nothing.
TEST(PlatformDemo, WithoutADisplayOrTheHeadlessChoiceItEndsAndSaysWhy) {
    TempFolder t;
    std::string png = t / "demo.png", err = t / "err.txt";
    xwatch::Launch how;
    how.err = err;
    xwatch::Process demo({STIRPOLA_DEMO_EXE, "--snapshot", png},
                         xwatch::environment({"DISPLAY=", "WAYLAND_DISPLAY=", "STIRPOLA_DISPLAY="}), how);
    ASSERT_TRUE(demo.started());
    EXPECT_EQ(demo.wait(), 1);
    EXPECT_FALSE(std::filesystem::exists(png)) << "no picture drawn";
    std::string said = TempFolder::read(err);
    for (const char* s : {"No display could be opened", "DISPLAY", "STIRPOLA_DISPLAY=headless"})
        EXPECT_NE(said.find(s), std::string::npos) << s << " in:\n" << said;
}

TEST(PlatformDemo, SdlWindowOnAVirtualScreenShowsTheDrawing) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    if (!onPath("xwd")) GTEST_SKIP() << "xwd is not installed (x11-apps, in scripts/setup)";
    TempFolder t;
    std::string dump = t / "screen.xwd", ready = t / "ready";
    xwatch::VirtualScreen screen;
    ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
    xwatch::Process demo({STIRPOLA_DEMO_EXE, "--ready", ready}, onScreen(screen));
    ASSERT_TRUE(waitForFile(ready, demo)) << "the demo never showed its window";
    xwatch::Launch toDump;
    toDump.out = dump;
    ASSERT_EQ(xwatch::Process({"xwd", "-root", "-silent"}, onScreen(screen), toDump).wait(), 0);
    demo.stop();
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(readXwd(dump, w, h, px)) << "unreadable screenshot";
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
    size_t red = 0, green = 0, other = 0;
    uint32_t first = px.empty() ? 0 : px[0];
    for (uint32_t p : px) {
        red += p == 0xFF0000u;
        green += p == 0x00A000u;
        other += p != first;
    }
    EXPECT_GT(other, 0u) << "the screen is blank";
    EXPECT_GE(red, 60u * 40u) << "the filled rectangle is not on the screen";
    EXPECT_GE(green, 400u) << "the picture is not on the screen";
}

TEST(PlatformDemo, DialogsOpenedAndClosedWhileAThreadPostsNeverEndTheProgram) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    TempFolder t;
    std::string log = t / "run.log";
    xwatch::VirtualScreen screen;
    ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
    // The demo's standard output and error are its run log.
    xwatch::Launch how;
    how.out = log;
    how.errToOut = true;
    EXPECT_EQ(xwatch::Process({STIRPOLA_DEMO_EXE, "--stress", "300"}, onScreen(screen), how).wait(), 0)
        << TempFolder::read(log);
    std::string out = TempFolder::read(log);
    EXPECT_NE(out.find("stress done: 300 dialogs"), std::string::npos) << out;
    // The one bad request the demo makes on purpose is logged on one line and ignored; the
    // wake-ups while dialogs closed made none.
    size_t at = out.find("X error ignored: BadWindow");
    EXPECT_NE(at, std::string::npos) << out;
    EXPECT_NE(out.find("request X_MapWindow", at), std::string::npos) << out;
    EXPECT_EQ(out.find("X error ignored", at + 1), std::string::npos) << out;
    EXPECT_EQ(out.find("X Error of failed request"), std::string::npos) << out;
}

#ifdef STIRPOLA_SELECTION_OWNER_EXE
TEST(PlatformDemo, ALongTextCopiedInAnotherProgramIsPastedWhole) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    TempFolder t;
    std::string ready = t / "ready";
    // Another X client owns the clipboard; the demo reads it: 150 characters in one piece,
    // 4,500 and 100,000 in the pieces of the incremental transfer.
    for (size_t length : {size_t(150), size_t(4500), size_t(100000)}) {
        SCOPED_TRACE(length);
        std::string pasted = t / ("pasted" + std::to_string(length));
        std::filesystem::remove(ready);
        xwatch::VirtualScreen screen;
        ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
        xwatch::Process owner({STIRPOLA_SELECTION_OWNER_EXE, std::to_string(length), ready},
                              onScreen(screen));
        ASSERT_TRUE(waitForFile(ready, owner)) << "the other program did not take the clipboard";
        ASSERT_EQ(run({STIRPOLA_DEMO_EXE, "--paste", pasted},
                      {"STIRPOLA_DISPLAY=sdl", "DISPLAY=" + screen.display()}),
                  0);
        owner.stop();
        std::string text = TempFolder::read(pasted);
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(text.substr(0, 10), "0123456789");
        EXPECT_EQ(text.substr(text.size() - 3), "END") << length;
    }
}
#endif

// The sanitizer build's leak checker: a block the program's own code loses ends the program with
// a report and a status that is not 0; a block lost inside a system library of tests/lsan.supp
// (a libdbus message, as SDL's connection to the bus leaves) passes. Both hold just as well for a
// program started by a program that the test started (a shell's command here): the suppressions
// come down through the environment. Without the suppressions the library's block is reported.
TEST(PlatformDemo, ALeakOfItsOwnFailsTheRunALeakInASystemLibraryDoesNot) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the leak checker is in the sanitizer build (scripts/test's build-asan)";
#else
    TempFolder t;
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const std::string demo = STIRPOLA_DEMO_EXE;
    for (const Case& c : {Case{"the demo itself", {demo}},
                          Case{"the demo under a shell", {"sh", "-c", "\"$0\" \"$@\"", demo}}}) {
        SCOPED_TRACE(c.name);
        auto runLeaking = [&](const std::string& kind, const std::vector<std::string>& env) {
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--leak", kind});
            xwatch::Launch how;
            how.err = t / "leak.txt";
            int status = xwatch::Process(args, xwatch::environment(env), how).wait();
            return std::make_pair(status, TempFolder::read(t / "leak.txt"));
        };
        auto [own, ownSaid] = runLeaking("own", {});
        EXPECT_NE(own, 0) << ownSaid;
        EXPECT_NE(ownSaid.find("LeakSanitizer: detected memory leaks"), std::string::npos) << ownSaid;
        EXPECT_NE(ownSaid.find("4096 byte(s) leaked"), std::string::npos) << ownSaid;
        auto [dbus, dbusSaid] = runLeaking("dbus", {});
        EXPECT_EQ(dbus, 0) << dbusSaid;
        EXPECT_EQ(dbusSaid.find("LeakSanitizer"), std::string::npos) << dbusSaid;
        auto [bare, bareSaid] = runLeaking("dbus", {"LSAN_OPTIONS=suppressions=/dev/null"});
        EXPECT_NE(bare, 0) << "the planted leak in libdbus is no leak: the test shows nothing";
        EXPECT_NE(bareSaid.find("libdbus"), std::string::npos) << bareSaid;
    }
#endif
}
