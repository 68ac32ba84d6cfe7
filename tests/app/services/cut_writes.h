// tests/app/services/cut_writes.h - writes cut short on purpose: a full disk, and a process killed while it writes.
#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace stirpola::testing_support {

/// While it lives, no file of this process grows past `bytes`: a write past it fails with EFBIG
/// as on a full disk (the signal that would end the process is ignored).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = {bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct rlimit old_;
    sighandler_t oldSignal_;
};

/// Runs `work` in a child process that is killed the moment one of its files passes `bytes`
/// (as a kill or a power cut in the middle of a write would end it); true when it ended so.
inline bool killedWhileWriting(rlim_t bytes, const std::function<void()>& work) {
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        struct rlimit none = {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        struct rlimit old;
        ::getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit small = {bytes, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::signal(SIGXFSZ, SIG_DFL);
        work();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace stirpola::testing_support
