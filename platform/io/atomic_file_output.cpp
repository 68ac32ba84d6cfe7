// platform/io/atomic_file_output.cpp - temporary file beside the target, fsync, rename over it.
#include "platform/io/atomic_file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace vexomir {
namespace {

std::string folderOf(const std::string& p) {
    size_t i = p.rfind('/');
    if (i == std::string::npos) return ".";
    if (i == 0) return "/";
    return p.substr(0, i);
}

std::string nameOf(const std::string& p) {
    size_t i = p.rfind('/');
    return i == std::string::npos ? p : p.substr(i + 1);
}

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw IOError(path + " (" + what + ": " + std::strerror(errno) + ")");
}

}  // namespace

AtomicFileOutputStream::AtomicFileOutputStream(const File& target) {
    target_ = target.writePath();  // a new file is written under its own name, never a look-alike
    char resolved[PATH_MAX];
    struct stat st;
    bool existed = ::lstat(target_.c_str(), &st) == 0;
    if (existed && S_ISLNK(st.st_mode) && ::realpath(target_.c_str(), resolved)) target_ = resolved;
    existed = ::stat(target_.c_str(), &st) == 0;
    mode_t mode = existed ? (st.st_mode & 07777) : 0666;
    static std::atomic<unsigned> counter{0};
    std::string base = folderOf(target_) + "/." + nameOf(target_) + ".new" + std::to_string(::getpid()) + "-";
    for (int tries = 0; tries < 100 && fd_ < 0; tries++) {
        std::string candidate = base + std::to_string(counter++);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, existed ? 0600 : mode);
        if (fd_ >= 0)
            temp_ = candidate;
        else if (errno != EEXIST)
            fail("cannot create", candidate);
    }
    if (fd_ < 0) fail("cannot create a new file beside it", target_);
    if (existed) (void)::fchmod(fd_, mode);
}

AtomicFileOutputStream::~AtomicFileOutputStream() { abort(); }

void AtomicFileOutputStream::writeRaw(const int8_t* src, int len) {
    if (fd_ < 0 || closed_) throw IOError("Stream Closed");
    while (len > 0) {
        ssize_t n = ::write(fd_, src, static_cast<size_t>(len));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write failed", temp_);
        }
        src += n;
        len -= static_cast<int>(n);
    }
}

void AtomicFileOutputStream::commit() {
    if (fd_ < 0) throw IOError("Stream Closed");
    try {
        if (::fsync(fd_) != 0) fail("cannot flush to disk", temp_);
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail("close failed", temp_);
        if (::rename(temp_.c_str(), target_.c_str()) != 0) fail("cannot replace", target_);
    } catch (...) {
        abort();
        throw;
    }
    temp_.clear();
    // The rename itself must reach the disk too.
    int dir = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

void AtomicFileOutputStream::abort() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

}  // namespace vexomir
