// tests/app/frame/command_line_test.cpp - the program run with --help and with --version in an empty
// folder: the usage or the version on standard output, exit status 0, and the folder left empty
// (no run log, no settings, no data folders).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/version.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using vexomir::testing_support::TempFolder;

namespace {

#if defined(STIRPOLA_EXE)
struct ProgramRun {
    int status = -1;  ///< the exit status; -1 when it did not end by itself
    std::string out;  ///< what it wrote on standard output
    std::vector<std::string> left;  ///< what it made in its folder
};

/// The program started in the empty folder `work` with one argument and no display; stopped when
/// it has not ended after a minute (a run that starts the windows never ends by itself).
ProgramRun runIn(const TempFolder& t, const std::string& arg) {
    const std::string work = t / "work", out = t / "out.txt";
    std::filesystem::create_directories(work);
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_addchdir_np(&a, work.c_str());
    posix_spawn_file_actions_addopen(&a, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = xwatch::spawn({STIRPOLA_EXE, arg}, xwatch::environment({"DISPLAY=", "STIRPOLA_DISPLAY="}), &a);
    posix_spawn_file_actions_destroy(&a);
    ProgramRun r;
    if (pid <= 0) return r;
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 600 && (done = ::waitpid(pid, &status, WNOHANG)) == 0; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (done == 0) {
        ::kill(pid, SIGKILL);
        xwatch::waitFor(pid);
    } else if (done == pid && WIFEXITED(status)) {
        r.status = WEXITSTATUS(status);
    }
    r.out = TempFolder::read(out);
    for (const auto& e : std::filesystem::directory_iterator(work)) r.left.push_back(e.path().filename().string());
    return r;
}
#endif

}  // namespace

TEST(CommandLine, HelpAndVersionPrintTheirTextAndMakeNothing) {
#if !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the program was not built with the tests";
#else
    const std::string version = std::string(stirpola::productTitle()) + " " + stirpola::productVersion() + "\n";
    struct Case {
        const char* arg;
        std::vector<std::string> says;
    } cases[] = {
        {"--help", {"Usage: stirpola", "viewonly=y", "viewonly=n", "working folder", "CONFIG", "DATA", "STIRLOGA.TXT"}},
        {"--version", {version}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        TempFolder t;
        ProgramRun r = runIn(t, c.arg);
        EXPECT_EQ(r.status, 0);
        for (const std::string& s : c.says) EXPECT_NE(r.out.find(s), std::string::npos) << s << " in:\n" << r.out;
        EXPECT_EQ(r.left, std::vector<std::string>{}) << "the folder it ran in stays empty";
    }
    TempFolder t;
    EXPECT_EQ(runIn(t, "--version").out, version) << "the version alone";
#endif
}
