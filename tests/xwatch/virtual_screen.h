// tests/xwatch/virtual_screen.h - what the tests that run programs on a virtual X server share:
// a server of their own, and programs started in a given environment.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace xwatch {

inline bool onPath(const std::string& prog) {
    const char* p = std::getenv("PATH");
    std::stringstream path(p ? p : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + prog).c_str(), X_OK) == 0) return true;
    return false;
}

/// The environment with the given settings in place of those of the same names.
inline std::vector<std::string> environment(const std::vector<std::string>& set) {
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    for (const auto& s : set) {
        std::string key = s.substr(0, s.find('=') + 1);
        std::erase_if(envs, [&](const std::string& x) { return x.rfind(key, 0) == 0; });
        envs.push_back(s);
    }
    return envs;
}

/// Starts the program args[0] (looked up on the path); its process id, -1 when it cannot start.
inline pid_t spawn(std::vector<std::string> args, std::vector<std::string> envs, posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0].c_str(), actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

/// Waits for the process to end; its exit status, -1 when it did not exit by itself.
inline int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A virtual X server of its own: Xvfb picks a free display and writes its number, so tests
/// running at the same time never share or race for one. It never resets: an X server resets
/// when its last client leaves, and a client that connects then (the next program of the test,
/// or a driver) finds no display. Stopped when it goes.
class VirtualScreen {
public:
    VirtualScreen() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t a;
        posix_spawn_file_actions_init(&a);
        posix_spawn_file_actions_adddup2(&a, fds[1], 3);
        posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
        pid_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-br", "-nolisten", "tcp",
                      "-noreset"},
                     environment({}), &a);
        posix_spawn_file_actions_destroy(&a);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (pid_ > 0 && ::poll(&p, 1, 30000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualScreen() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        waitFor(pid_);
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    /// ":N", empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace xwatch
