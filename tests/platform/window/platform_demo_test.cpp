// tests/platform/window/platform_demo_test.cpp - the demonstration program, headless and on a virtual X server.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/image.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

// Runs the program with the arguments and extra environment settings; its exit status.
int run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    pid_t pid = xwatch::spawn(std::move(args), xwatch::environment(env), nullptr);
    return pid < 0 ? -1 : xwatch::waitFor(pid);
}

using xwatch::onPath;

// Runs the shell script with its arguments ($1, $2, ...) on a virtual X server of its own, the
// program's display the real one; its exit status, -1 when no server started. The server picks
// its display itself, so tests running at the same time never race for one.
int onVirtualScreen(const char* script, std::vector<std::string> args) {
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) return -1;
    args.insert(args.begin(), {"sh", "-c", script, "sh"});
    return run(args, {"STIRPOLA_DISPLAY=sdl", "DISPLAY=" + screen.display()});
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
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_addopen(&a, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = xwatch::spawn({STIRPOLA_DEMO_EXE, "--snapshot", png},
                              xwatch::environment({"DISPLAY=", "WAYLAND_DISPLAY=", "STIRPOLA_DISPLAY="}), &a);
    posix_spawn_file_actions_destroy(&a);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(xwatch::waitFor(pid), 1);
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
    // The script's inputs come as positional parameters, never spliced into its text.
    const char* script =
        "\"$1\" --ready \"$2\" --seconds 20 & pid=$!\n"
        "while [ ! -e \"$2\" ] && kill -0 $pid 2>/dev/null; do sleep 0.1; done\n"
        "xwd -root -silent > \"$3\"; kill $pid 2>/dev/null; wait $pid; exit 0\n";
    int rc = onVirtualScreen(script, {STIRPOLA_DEMO_EXE, ready, dump});
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(std::filesystem::exists(ready)) << "the demo never showed its window";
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
    // The demo's standard output and error are its run log.
    const char* script = "\"$1\" --stress 300 > \"$2\" 2>&1; echo \"exit $?\" >> \"$2\"\n";
    ASSERT_EQ(onVirtualScreen(script, {STIRPOLA_DEMO_EXE, log}), 0);
    std::string out = TempFolder::read(log);
    EXPECT_NE(out.find("stress done: 300 dialogs"), std::string::npos) << out;
    EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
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
    const char* script =
        "\"$1\" \"$4\" \"$3\" 20 & owner=$!\n"
        "while [ ! -e \"$3\" ] && kill -0 $owner 2>/dev/null; do sleep 0.05; done\n"
        "\"$2\" --paste \"$5\"; rc=$?; kill $owner 2>/dev/null; wait $owner 2>/dev/null; exit $rc\n";
    for (size_t length : {size_t(150), size_t(4500), size_t(100000)}) {
        std::string pasted = t / ("pasted" + std::to_string(length));
        std::filesystem::remove(ready);
        ASSERT_EQ(onVirtualScreen(script, {STIRPOLA_SELECTION_OWNER_EXE, STIRPOLA_DEMO_EXE, ready,
                                           std::to_string(length), pasted}),
                  0)
            << length;
        std::string text = TempFolder::read(pasted);
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(text.substr(0, 10), "0123456789");
        EXPECT_EQ(text.substr(text.size() - 3), "END") << length;
    }
}
#endif
