// app/services/media_folder.cpp - media files written beside their names and put in place whole in the
// link-free media folders; the start's sweep there.
#include "app/services/media_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

// ---------------------------------------------------------------- MediaFileBeside

MediaFileBeside::MediaFileBeside(int dirfd, const std::string& name) : dirfd_(dirfd), name_(name) {
    if (dirfd < 0 || !isPlainMediaName(name)) {
        failure_ = "not one plain file name";
        return;
    }
    struct stat st;
    if (::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        status_ = MediaWriteResult::Exists;
        return;
    }
    // The name the saves give their unfinished files, so the start's sweep knows it.
    static std::atomic<unsigned> counter{0};
    std::string base = "." + name + ".new" + std::to_string(::getpid()) + "-";
    for (int tries = 0; tries < 100 && fd_ < 0; tries++) {
        std::string candidate = base + std::to_string(counter++);
        fd_ = ::openat(dirfd, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd_ >= 0) {
            temp_ = candidate;
        } else if (errno != EEXIST) {
            failure_ = std::string("cannot create a new file beside it: ") + std::strerror(errno);
            return;
        }
    }
    if (fd_ >= 0) status_ = MediaWriteResult::Written;
}

MediaFileBeside::~MediaFileBeside() { drop(); }

void MediaFileBeside::drop() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlinkat(dirfd_, temp_.c_str(), 0);
        temp_.clear();
    }
}

bool MediaFileBeside::writeOut(const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd_, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            failure_ = std::string("write failed: ") + std::strerror(w < 0 ? errno : ENOSPC);
            status_ = MediaWriteResult::Failed;
            drop();
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool MediaFileBeside::writeBuffer() {
    size_t n = buffered_;
    buffered_ = 0;
    return n == 0 || writeOut(buffer_.get(), n);
}

bool MediaFileBeside::write(const void* bytes, size_t n) {
    if (status_ != MediaWriteResult::Written) return false;
    const char* p = static_cast<const char*>(bytes);
    digest_.add(p, n);
    flushed_ = false;
    if (buffered_ + n > BUFFER && !writeBuffer()) return false;
    // A piece as large as the buffer goes straight out.
    if (n >= BUFFER) return writeOut(p, n);
    if (!buffer_) buffer_ = std::make_unique<char[]>(BUFFER);
    std::memcpy(buffer_.get() + buffered_, p, n);
    buffered_ += n;
    return true;
}

bool MediaFileBeside::flush() {
    if (status_ != MediaWriteResult::Written || !writeBuffer()) return false;
    if (::fsync(fd_) != 0) {
        failure_ = std::string("cannot flush to disk: ") + std::strerror(errno);
        status_ = MediaWriteResult::Failed;
        drop();
        return false;
    }
    flushed_ = true;
    return true;
}

MediaWriteResult MediaFileBeside::commit(bool flush) {
    if (status_ != MediaWriteResult::Written) return status_;
    auto failed = [this](const char* what) {
        failure_ = std::string(what) + ": " + std::strerror(errno);
        status_ = MediaWriteResult::Failed;
        drop();
        return status_;
    };
    if (!writeBuffer()) return status_;
    if (flush && !flushed_ && ::fsync(fd_) != 0) return failed("cannot flush to disk");
    // A second handle on the file outlives the checked close, for its identity once named.
    int held = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (held < 0) return failed("cannot read what was written");
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        ::close(held);
        return failed("close failed");
    }
    // The whole file takes its name only if no file has it: never over another.
    int r = ::renameat2(dirfd_, temp_.c_str(), dirfd_, name_.c_str(), RENAME_NOREPLACE);
    if (r != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        // A file system without that rename: a second name, then the first one goes.
        r = ::linkat(dirfd_, temp_.c_str(), dirfd_, name_.c_str(), 0);
        if (r == 0) ::unlinkat(dirfd_, temp_.c_str(), 0);
    }
    if (r != 0) {
        int error = errno;
        ::close(held);
        errno = error;
        if (error == EEXIST) {
            drop();
            status_ = MediaWriteResult::Exists;
            return status_;
        }
        return failed("cannot give the file its name");
    }
    temp_.clear();
    // Taken after the program's last change to the file, its new name, which changes its change
    // time too. A file that cannot be told matches no file: the close keeps it.
    (void)mediaFileIdentity(held, digest_.value(), identity_);
    ::close(held);
    if (flush) (void)::fsync(dirfd_);  // the new name must reach the disk too
    return status_;
}

std::vector<std::string> removeMediaLeftovers(const String& base, std::vector<std::string>& refused) {
    std::vector<std::string> gone;
    for (const std::vector<std::string>& steps : {std::vector<std::string>{"MEDIA"}, std::vector<std::string>{"MEDIA", "TEMP"}}) {
        OpenMediaFolder folder(base, steps, false);
        if (!folder.refusal().empty()) {
            refused.push_back(folder.refusedLine() + ". The leftovers of interrupted writes there were not removed.");
            break;
        }
        std::vector<std::string> more = folder.removeLeftovers();
        gone.insert(gone.end(), more.begin(), more.end());
    }
    return gone;
}

MediaWriteResult writeNewMediaFileAt(int dfd, const String& name, const std::vector<ByteArray>& chunks,
                                     MediaFileWritten* written) {
    MediaFileBeside out(dfd, name.toUtf8());
    for (const ByteArray& a : chunks)
        if (!out.write(a.data(), static_cast<size_t>(a.lengthOrZero()))) break;
    MediaWriteResult r = out.commit(false);
    if (written) {
        written->identity = out.identity();
        written->failure = out.failure();
    }
    return r;
}

MediaWriteResult writeNewMediaFile(const String& folder, const String& name, const std::vector<ByteArray>& chunks) {
    if (!isPlainMediaName(name.toUtf8())) return MediaWriteResult::Failed;
    File dir(folder);
    if (!dir.isDirectory()) dir.mkdirs();
    int dfd = ::open(dir.nativePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return MediaWriteResult::Failed;
    MediaWriteResult r = writeNewMediaFileAt(dfd, name, chunks);
    ::close(dfd);
    return r;
}

}  // namespace stirpola
