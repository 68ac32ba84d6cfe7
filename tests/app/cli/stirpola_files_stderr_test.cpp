// tests/app/cli/stirpola_files_stderr_test.cpp - the harness's standard error when one of its writes
// fails: each write the command makes to standard error fails in turn (the tool runs under a small
// tracer that fails that one write and lets every other through), and every line the command
// writes after it starts a line of its own, the closing notice included.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/io/temp_folder.h"

namespace {

using vexomir::testing_support::TempFolder;

/// The exit code of a child that may not be traced here.
constexpr int kCannotTrace = 125;

struct TracedRun {
    int code = -1;
    int writes = 0;  // the writes to standard error the program made
    std::string out, err;
};

#if defined(__x86_64__)
/// Runs `argv` with standard output and error into files of `dir`, traced: its `failAt`-th
/// write to standard error (counted from 1; 0 for none) fails with EIO and writes nothing.
/// Standard output goes to `outTo` when given (such as /dev/full).
TracedRun runFailing(const TempFolder& dir, const std::vector<std::string>& argv, int failAt,
                     const std::string& outTo = "") {
    TracedRun r;
    const std::string out = outTo.empty() ? dir / "out.txt" : outTo, err = dir / "err.txt";
    pid_t pid = fork();
    if (pid == 0) {
        int o = outTo.empty() ? ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) : ::open(out.c_str(), O_WRONLY);
        int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) _exit(126);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Where tracing is not allowed (a container's policy), say so and stop at once: the
        // parent would wait for a stop that never comes.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kCannotTrace);
        raise(SIGSTOP);
        execv(args[0], args.data());
        _exit(127);
    }
    int st = 0;
    if (pid < 0 || waitpid(pid, &st, WUNTRACED) != pid) return r;
    if (WIFEXITED(st) && WEXITSTATUS(st) == kCannotTrace) {
        r.code = kCannotTrace;
        return r;
    }
    if (!WIFSTOPPED(st)) return r;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE | PTRACE_O_TRACEEXEC);
    std::map<pid_t, bool> inCall, failing, known{{pid, true}};
    ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
    for (;;) {
        pid_t t = waitpid(-1, &st, __WALL);
        if (t < 0) break;
        if (WIFEXITED(st) || WIFSIGNALED(st)) {
            if (t == pid) r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            continue;
        }
        if (!WIFSTOPPED(st)) continue;
        int sig = WSTOPSIG(st), deliver = 0;
        if (sig == (SIGTRAP | 0x80)) {
            user_regs_struct regs;
            ptrace(PTRACE_GETREGS, t, nullptr, &regs);
            bool& in = inCall[t];
            if (!in) {
                long nr = static_cast<long>(regs.orig_rax);
                if ((nr == SYS_write || nr == SYS_writev || nr == SYS_pwrite64 || nr == SYS_pwritev) && regs.rdi == 2 &&
                    ++r.writes == failAt) {
                    regs.orig_rax = static_cast<unsigned long long>(-1);  // the call is skipped
                    ptrace(PTRACE_SETREGS, t, nullptr, &regs);
                    failing[t] = true;
                }
            } else if (failing[t]) {
                regs.rax = static_cast<unsigned long long>(-EIO);
                ptrace(PTRACE_SETREGS, t, nullptr, &regs);
                failing[t] = false;
            }
            in = !in;
        } else if (sig == SIGTRAP && (st >> 16) != 0) {
            // exec and clone events
        } else if (sig == SIGSTOP && !known[t]) {
            known[t] = true;  // a new thread's first stop
        } else {
            deliver = sig;
        }
        ptrace(PTRACE_SYSCALL, t, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
    }
    if (outTo.empty()) r.out = TempFolder::read(out);
    r.err = TempFolder::read(err);
    return r;
}
#endif

std::vector<std::string> linesOf(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

// report and save, each write of their standard error failing in turn: the failed line is lost,
// or its line end, never the lines after it; each of those starts a line of its own (at most an
// empty line stands where a line was lost); the closing notice says what was lost, on its own
// line, and the command fails; standard output is as in a run without failures.
TEST(StirpolaFilesStandardError, EachFailedWriteLeavesTheLinesAfterItOnLinesOfTheirOwn) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the tracer reads x86-64 registers";
#else
    TempFolder dir;
    const std::string ged = std::string(STIRPOLA_TEST_DATA) + "/gedcom/bach.ged";
    const std::string exe = STIRPOLA_FILES_EXE;
    const std::string notice = "stirpola-files: 1 line of the run log could not be written to standard error";
    const std::string outNotice = "stirpola-files: the output could not be written in full to standard output";
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        std::string outTo;  // standard output, when not a file of its own
    } cases[] = {{"report", {exe, "report", ged, "RPT140", "--stamp", "20260101120000"}, ""},
                 {"save", {exe, "save", ged, dir / "out.per", "--stamp", "20260101120000"}, ""},
                 {"report to a full standard output", {exe, "report", ged, "RPT140"}, "/dev/full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each save writes a new file (over an old one it would ask, and say so).
        auto run = [&](int failAt) {
            std::remove((dir / "out.per").c_str());
            return runFailing(dir, c.argv, failAt, c.outTo);
        };
        TracedRun clean = run(0);
        if (clean.code == kCannotTrace) GTEST_SKIP() << "this machine does not allow a process to be traced";
        ASSERT_EQ(clean.code, c.outTo.empty() ? 0 : 1) << clean.err;
        ASSERT_GE(clean.writes, 4) << "the run log writes lines to standard error";
        std::vector<std::string> cleanLines = linesOf(clean.err);
        if (!c.outTo.empty()) {
            ASSERT_EQ(cleanLines.back(), outNotice);
            cleanLines.pop_back();
        }
        ASSERT_EQ(clean.err.back(), '\n');
        for (int k = 1; k <= static_cast<int>(cleanLines.size()) * 2; k++) {
            SCOPED_TRACE("write " + std::to_string(k) + " of " + std::to_string(clean.writes) + " fails");
            TracedRun r = run(k);
            EXPECT_EQ(r.code, 1) << r.err;
            // The lines of a run log line timings; only their beginnings are compared.
            auto begins = [](const std::string& l) { return l.substr(0, l.find(':') + 1); };
            std::vector<std::string> expected;
            for (const auto& l : cleanLines) expected.push_back(begins(l));
            std::vector<std::string> got;
            bool noticed = false, outNoticed = false;
            for (const auto& l : linesOf(r.err)) {
                if (l == notice || l == outNotice) {
                    (l == notice ? noticed : outNoticed) = true;
                    continue;
                }
                if (l.find("stirpola-files:") != std::string::npos) {
                    EXPECT_EQ(l.find("stirpola-files:"), 0u) << "a notice runs on from a line: " << l;
                }
                if (!l.empty()) got.push_back(begins(l));
            }
            EXPECT_TRUE(noticed) << r.err;
            EXPECT_EQ(outNoticed, !c.outTo.empty()) << r.err;
            EXPECT_EQ(r.err.back(), '\n') << r.err;
            // Every line but at most the one whose write failed is there, in order.
            size_t missing = 0, i = 0;
            for (const auto& e : expected) {
                if (i < got.size() && got[i] == e)
                    i++;
                else
                    missing++;
            }
            EXPECT_EQ(i, got.size()) << r.err;
            EXPECT_LE(missing, 1u) << r.err;
            if (std::string(c.name) == "report") {
                EXPECT_EQ(r.out, clean.out);
            }
        }
    }
#endif
}

}  // namespace
