// tests/xwatch/virtual_screen.h - what the tests that run programs on a virtual X server share:
// a server of their own, and programs started in a given environment (tests/xwatch/process.h).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/xwatch/process.h"
#include "tests/xwatch/wait_bound.h"

extern char** environ;

namespace xwatch {

inline bool onPath(const std::string& prog) {
    return !onPathAt(prog).empty();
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

/// A virtual X server of its own: Xvfb picks a free display and writes its number, so tests
/// running at the same time never share or race for one. It never resets: an X server resets
/// when its last client leaves, and a client that connects then (the next program of the test,
/// or a driver) finds no display. Stopped when it goes.
class VirtualScreen {
public:
    VirtualScreen() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        Launch how;
        how.err = "/dev/null";
        how.fd3 = fds[1];
        server_ = Process({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-br", "-nolisten",
                           "tcp", "-noreset"},
                          environment({}), how);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (server_.started() && ::poll(&p, 1, int(kWaitSeconds * 1000)) == 1 &&
               ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    /// ":N", empty when the server did not start.
    const std::string& display() const { return display_; }
    /// The server's process id.
    pid_t serverPid() const { return server_.pid(); }

private:
    Process server_;  // ended (SIGTERM, then SIGKILL) when the screen goes
    std::string display_;
};

}  // namespace xwatch
