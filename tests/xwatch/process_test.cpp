// tests/xwatch/process_test.cpp - the guard of the programs a test starts (process.h): whatever the
// test's outcome, the program and everything it started are ended and reaped.
#include "tests/xwatch/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using vexomir::testing_support::TempFolder;

namespace {

// Whether the process runs: it is there and is no zombie.
bool runs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(in, line)) return false;
    size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z' &&
           line[close + 2] != 'X';
}

// Whether the process has stopped running within `seconds`.
bool stopsWithin(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (runs(pid)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The number the program wrote into the file, once it is there (at most the bound).
pid_t readPid(const std::string& file) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(xwatch::kWaitSeconds);
    for (;;) {
        std::string text = TempFolder::read(file);
        if (!text.empty() && text.back() == '\n') return pid_t(std::stol(text));
        if (std::chrono::steady_clock::now() > until) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

// A program that ends by itself gives its exit status; one that does not end within the wait is
// ended; one that cannot start is not started.
TEST(TestProcess, WaitGivesTheStatusAndEndsAProgramThatRunsOn) {
    EXPECT_EQ(xwatch::Process({"sh", "-c", "exit 3"}, xwatch::environment({})).wait(), 3);
    xwatch::Process sleeper({"sleep", "600"}, xwatch::environment({}));
    ASSERT_TRUE(sleeper.started());
    const pid_t pid = sleeper.pid();
    EXPECT_FALSE(sleeper.endsWithin(0.2));
    EXPECT_TRUE(runs(pid));
    EXPECT_EQ(sleeper.wait(0.2), -1) << "it did not end by itself";
    EXPECT_FALSE(runs(pid));
    EXPECT_FALSE(xwatch::Process({"/no/such/program"}, xwatch::environment({})).started());
}

// The guard going (as at the end of a test, passed or failed) ends the program and what it
// started: a shell's command running in the background.
TEST(TestProcess, AProgramAndWhatItStartedEndWithTheGuard) {
    TempFolder t;
    pid_t shell = -1, child = -1;
    {
        xwatch::Process p({"sh", "-c", "sleep 600 & echo $! > \"$0\"; wait", t / "child"},
                          xwatch::environment({}));
        ASSERT_TRUE(p.started());
        shell = p.pid();
        child = readPid(t / "child");
        ASSERT_GT(child, 0);
        EXPECT_TRUE(runs(child));
    }
    EXPECT_FALSE(runs(shell));
    EXPECT_TRUE(stopsWithin(child, 1)) << "the shell's command runs on";
}

// A program that ignores SIGTERM, and its command with it, is killed after the grace.
TEST(TestProcess, AProgramThatIgnoresTheRequestToEndIsKilled) {
    TempFolder t;
    xwatch::Process p({"sh", "-c", "trap '' TERM; sleep 600 & echo $! > \"$0\"; wait", t / "child"},
                      xwatch::environment({}));
    ASSERT_TRUE(p.started());
    const pid_t shell = p.pid(), child = readPid(t / "child");
    ASSERT_GT(child, 0);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(p.stop(), -1);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, xwatch::kStopGraceSeconds - 0.1);
    EXPECT_LT(took, xwatch::kStopGraceSeconds + 3);
    EXPECT_FALSE(runs(shell));
    EXPECT_TRUE(stopsWithin(child, 1));
}

// Should the test program itself die without a chance to end its programs (a crash, or killed
// by ctest's timeout), the kernel ends them.
TEST(TestProcess, AProgramEndsWhenTheTestProgramDies) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t test = ::fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        ::close(fds[0]);
        xwatch::Process sleeper({"sleep", "600"}, xwatch::environment({}));
        pid_t pid = sleeper.pid();
        ssize_t w = ::write(fds[1], &pid, sizeof pid);
        (void)w;
        ::_exit(0);  // no destructors: as a crash ends a test
    }
    ::close(fds[1]);
    pid_t sleeper = -1;
    ASSERT_EQ(::read(fds[0], &sleeper, sizeof sleeper), ssize_t(sizeof sleeper));
    ::close(fds[0]);
    ::waitpid(test, nullptr, 0);
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(stopsWithin(sleeper, xwatch::kStopGraceSeconds)) << "the program outlived the test";
}

// A virtual screen's server goes with it, and cleans up after itself (its socket).
TEST(TestProcess, AVirtualScreensServerGoesWithIt) {
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    std::string socket;
    pid_t server = -1;
    {
        xwatch::VirtualScreen screen;
        ASSERT_FALSE(screen.display().empty());
        socket = "/tmp/.X11-unix/X" + screen.display().substr(1);
        EXPECT_TRUE(std::filesystem::exists(socket));
        server = screen.serverPid();
        EXPECT_TRUE(runs(server));
    }
    EXPECT_FALSE(runs(server));
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the server did not clean up";
}
