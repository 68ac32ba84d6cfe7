// tests/app/frame/command_line_test.cpp - the program run in an empty folder: with --help and with
// --version it prints the usage or the version on standard output and ends with status 0; with no
// display to open it says so on standard error and ends with a status that is not 0. Either way
// the folder is left empty (no run log, no settings, no data folders).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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
    std::string err;  ///< what it wrote on standard error
    std::vector<std::string> left;  ///< what it made in its folder
};

/// This process's environment without the variables named (a user's shell over ssh without X
/// forwarding: no display, and no choice of running without windows).
std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> envs = xwatch::environment({});
    for (const std::string& n : names) std::erase_if(envs, [&](const std::string& e) { return e.rfind(n + "=", 0) == 0; });
    return envs;
}

const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "STIRPOLA_DISPLAY"};

/// The program started in the empty folder `work` with these arguments in the environment given
/// (none: no display); stopped when it has not ended within the bound of tests/xwatch/wait_bound.h
/// (a run that starts the windows never ends by itself).
ProgramRun runIn(const TempFolder& t, const std::vector<std::string>& args,
                 const std::vector<std::string>& envs = environmentWithout(kNoDisplay)) {
    const std::string work = t / "work", out = t / "out.txt", err = t / "err.txt";
    std::filesystem::create_directories(work);
    xwatch::Launch how;
    how.dir = work;
    how.out = out;
    how.err = err;
    std::vector<std::string> argv = {STIRPOLA_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    xwatch::Process program(argv, envs, how);
    ProgramRun r;
    if (!program.started()) return r;
    r.status = program.wait();
    r.out = TempFolder::read(out);
    r.err = TempFolder::read(err);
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
        ProgramRun r = runIn(t, {c.arg});
        EXPECT_EQ(r.status, 0);
        for (const std::string& s : c.says) EXPECT_NE(r.out.find(s), std::string::npos) << s << " in:\n" << r.out;
        EXPECT_EQ(r.left, std::vector<std::string>{}) << "the folder it ran in stays empty";
    }
    TempFolder t;
    EXPECT_EQ(runIn(t, {"--version"}).out, version) << "the version alone";
#endif
}

// Started where no display can be opened (over ssh without X forwarding: no DISPLAY, no
// WAYLAND_DISPLAY, or both set empty; or a DISPLAY that names no display it can reach), the
// program says so on standard error, with how to give it one, and ends with a status that is not
// 0, whatever it was asked to start: the main window, a tool window alone, the quick entry window.
// Nothing is made in the folder it was started in.
TEST(CommandLine, WithoutADisplayItSaysSoEndsAndMakesNothing) {
#if !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the program was not built with the tests";
#else
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> envs;
    } cases[] = {
        {"no display variables", {}, environmentWithout(kNoDisplay)},
        {"both display variables empty", {"viewonly=y"},
         xwatch::environment({"DISPLAY=", "WAYLAND_DISPLAY=", "STIRPOLA_DISPLAY="})},
        {"a display that cannot be reached", {}, [] {
             std::vector<std::string> e = environmentWithout(kNoDisplay);
             e.push_back("DISPLAY=no-such-display");  // not a display name: nothing is tried on the network
             return e;
         }()},
        {"a tool window alone", {"--tool", "tree"}, environmentWithout(kNoDisplay)},
        {"the converter alone", {"--converter"}, environmentWithout(kNoDisplay)},
        {"the quick entry window alone", {"--quick-entry"}, environmentWithout(kNoDisplay)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        ProgramRun r = runIn(t, c.args, c.envs);
        EXPECT_GT(r.status, 0) << "it ends by itself, with a status that is not 0";
        for (const char* s : {"no display could be opened", "DISPLAY", "ssh -X"})
            EXPECT_NE(r.err.find(s), std::string::npos) << s << " in:\n" << r.err;
        EXPECT_EQ(r.out, "") << "nothing on standard output";
        EXPECT_EQ(r.left, std::vector<std::string>{}) << "the folder it ran in stays empty";
    }
#endif
}
