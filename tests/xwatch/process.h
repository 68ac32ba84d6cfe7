// tests/xwatch/process.h - a program a test starts, ended whatever the test's outcome: its own
// process group, SIGTERM and then SIGKILL to the whole group, and reaped.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/xwatch/wait_bound.h"

namespace xwatch {

/// Where a program starts and where its standard streams go.
struct Launch {
    std::string dir;        ///< its working folder; empty: this process's
    std::string out, err;   ///< files for standard output and error, made or emptied ("/dev/null"
                            ///< throws away); empty: this process's streams
    bool errToOut = false;  ///< standard error into standard output's file
    int fd3 = -1;           ///< a descriptor of this process that it gets as its descriptor 3
};

/// The file a program of that name runs: a name with a slash as it is, else the first one on
/// the path; empty when there is none.
inline std::string onPathAt(const std::string& prog) {
    if (prog.find('/') != std::string::npos) return prog;
    const char* p = std::getenv("PATH");
    std::stringstream path(p ? p : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + prog).c_str(), X_OK) == 0) return dir + "/" + prog;
    return "";
}

/// A started program: the leader of a process group of its own, so that whatever it starts in
/// turn (a shell's commands, the watcher's program) goes with it. Going out of scope ends the
/// group: SIGTERM, SIGKILL after kStopGraceSeconds, the program reaped; so an assertion, an
/// exception or a failed wait never leaves a process behind. Should this process itself die
/// (a crash, or killed by ctest's timeout), the kernel sends the program SIGKILL.
/// Start and end programs on one thread (the parent-death signal follows the thread that
/// started it).
class Process {
public:
    Process() = default;
    /// Starts args[0] (looked up on the path) with the arguments and exactly that environment.
    Process(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const Launch& how = {}) {
        start(args, env, how);
    }
    ~Process() { stop(); }
    Process(Process&& o) noexcept { *this = std::move(o); }
    Process& operator=(Process&& o) noexcept {
        if (this != &o) {
            stop();
            pid_ = std::exchange(o.pid_, -1);
            ended_ = std::exchange(o.ended_, false);
            reapedElsewhere_ = std::exchange(o.reapedElsewhere_, false);
            status_ = std::exchange(o.status_, -1);
        }
        return *this;
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Whether it was started (and not yet reaped).
    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    /// Whether it ends by itself within `seconds` (it is left as it is otherwise).
    bool endsWithin(double seconds) {
        return pid_ > 0 && waitUntil(seconds, [this] { return leaderEnded(); });
    }
    /// Waits at most `seconds` for it to end by itself, then ends what is left of its group; its
    /// exit status, -1 when it was not started, did not end in time or was ended by a signal.
    int wait(double seconds = kWaitSeconds) {
        if (pid_ <= 0) return status_;
        bool ended = endsWithin(seconds);
        stop();
        return ended ? status_ : -1;
    }
    /// Ends it and everything of its group that still runs: SIGTERM, then SIGKILL after a
    /// grace; reaps it. Its exit status (-1 when a signal ended it).
    int stop() {
        if (pid_ <= 0) return status_;
        auto gone = [this] { return leaderEnded() && !othersAlive(); };
        if (!gone()) {
            ::kill(-pid_, SIGTERM);
            if (!waitUntil(kStopGraceSeconds, gone)) {
                ::kill(-pid_, SIGKILL);
                waitUntil(kStopGraceSeconds, gone);
            }
        }
        int st = 0;
        while (!reapedElsewhere_ && ::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
        }
        if (!ended_) status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        ended_ = true;
        pid_ = -1;
        return status_;
    }

private:
    void start(const std::vector<std::string>& args, const std::vector<std::string>& env, const Launch& how) {
        if (args.empty()) return;
        std::string path = onPathAt(args[0]);
        if (path.empty()) return;
        // Everything the child needs is made before the fork: after it, only system calls.
        std::vector<std::string> a = args, e = env;
        std::vector<char*> argv, envp;
        for (auto& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        for (auto& s : e) envp.push_back(s.data());
        envp.push_back(nullptr);
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0) return;
        const pid_t parent = ::getpid();
        const char *dir = how.dir.empty() ? nullptr : how.dir.c_str(),
                   *out = how.out.empty() ? nullptr : how.out.c_str(),
                   *err = how.err.empty() ? nullptr : how.err.c_str();
        const bool errToOut = how.errToOut;
        const int fd3 = how.fd3;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);  // the test died before the line above
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            auto fail = [&] {
                int n = errno;
                ssize_t w = ::write(report[1], &n, sizeof n);
                (void)w;
                ::_exit(127);
            };
            auto onto = [&](const char* file, int target) {
                int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0 || ::dup2(fd, target) < 0) fail();
                if (fd != target) ::close(fd);
            };
            if (out) onto(out, 1);
            if (err) onto(err, 2);
            if (errToOut && ::dup2(1, 2) < 0) fail();
            if (fd3 >= 0) {
                if (fd3 == 3 ? ::fcntl(3, F_SETFD, 0) < 0 : ::dup2(fd3, 3) < 0) fail();
            }
            if (dir && ::chdir(dir) != 0) fail();
            ::execve(path.c_str(), argv.data(), envp.data());
            fail();
        }
        ::close(report[1]);
        if (pid < 0) {
            ::close(report[0]);
            return;
        }
        ::setpgid(pid, pid);  // (also done by the child: whichever comes first)
        int n = 0;
        ssize_t got;
        while ((got = ::read(report[0], &n, sizeof n)) < 0 && errno == EINTR) {
        }
        ::close(report[0]);
        if (got > 0) {  // it could not start
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            return;
        }
        pid_ = pid;
    }

    /// Whether the program has ended (a zombie not yet reaped, which keeps its process group's
    /// number from being taken); its status noted.
    bool leaderEnded() {
        if (ended_) return true;
        siginfo_t si{};
        if (::waitid(P_PID, id_t(pid_), &si, WEXITED | WNOHANG | WNOWAIT) != 0) {
            if (errno != ECHILD) return false;
            ended_ = reapedElsewhere_ = true;  // SIGCHLD ignored: the kernel reaped it
            return true;
        }
        if (si.si_pid != pid_) return false;
        ended_ = true;
        status_ = si.si_code == CLD_EXITED ? si.si_status : -1;
        return true;
    }
    /// Whether another process of its group still runs.
    bool othersAlive() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
            const std::string name = entry.path().filename().string();
            if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
            if (std::stoi(name) == pid_) continue;
            std::ifstream in(entry.path() / "stat");
            std::string line;
            if (!std::getline(in, line)) continue;
            size_t close = line.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream fields(line.substr(close + 1));
            char state = 0;
            long ppid = 0, pgrp = 0;
            fields >> state >> ppid >> pgrp;
            if (pgrp == pid_ && state != 'Z' && state != 'X') return true;
        }
        return false;
    }
    static bool waitUntil(double seconds, const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    pid_t pid_ = -1;
    bool ended_ = false, reapedElsewhere_ = false;
    int status_ = -1;
};

}  // namespace xwatch
