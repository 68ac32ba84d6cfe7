// platform/io/file_streams.cpp - file byte streams over POSIX descriptors.
#include "platform/io/file_streams.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vexomir {
namespace {

// Opens a file under the name File::nativePath finds and moves bytes with plain POSIX calls. The
// constructors test for a folder and for the permission bits before opening, and report a refusal
// as FileNotFoundError; later failures are IOError. An fd_ of -1 means closed. The output stream
// counts its bytes in written_, which limits what rewrite may touch.
[[noreturn]] void notFound(const String& path, const char* reason) {
    throw FileNotFoundError(path.toUtf8() + " (" + reason + ")");
}

std::string parentOf(const std::string& p) {
    size_t i = p.rfind('/');
    if (i == std::string::npos) return ".";
    if (i == 0) return "/";
    return p.substr(0, i);
}

}  // namespace

FileInputStream::FileInputStream(const File& file) : path_(file.getPath()) {
    std::string p = file.nativePath();
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) notFound(path_, std::strerror(errno));
    // open would accept a folder for reading, and the failure would only show at the first read.
    if (S_ISDIR(st.st_mode)) notFound(path_, "Is a directory");
    if (!file_access::permits(p, 4)) notFound(path_, "Permission denied");
    fd_ = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) notFound(path_, std::strerror(errno));
}

FileInputStream::~FileInputStream() {
    if (fd_ >= 0) ::close(fd_);
}

int FileInputStream::readRaw(int8_t* dst, int len) {
    if (fd_ < 0) throw IOError("Stream Closed");
    for (;;) {
        ssize_t n = ::read(fd_, dst, static_cast<size_t>(len));
        if (n > 0) return static_cast<int>(n);
        if (n == 0) return -1;
        // A signal that interrupts the read is no error; the loop tries again.
        if (errno != EINTR) throw IOError(path_.toUtf8() + " (" + std::strerror(errno) + ")");
    }
}

int64_t FileInputStream::skip(int64_t n) {
    if (fd_ < 0) throw IOError("Stream Closed");
    if (n <= 0) return 0;
    off_t cur = ::lseek(fd_, 0, SEEK_CUR);
    off_t end = ::lseek(fd_, 0, SEEK_END);
    // A pipe cannot seek, so the base class does the skipping.
    if (cur < 0 || end < 0) return InputStream::skip(n);
    // At position 90 of a 100-byte file, skip(50) moves by 10. The difference is negative when the
    // file was cut below the position; then k is 0 and the seek restores `cur`.
    int64_t k = std::min<int64_t>(n, end - cur);
    if (k < 0) k = 0;
    ::lseek(fd_, cur + k, SEEK_SET);
    return k;
}

int FileInputStream::available() {
    if (fd_ < 0) throw IOError("Stream Closed");
    int n = 0;
    if (::ioctl(fd_, FIONREAD, &n) != 0) return 0;
    return n;
}

void FileInputStream::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

FileOutputStream::FileOutputStream(const File& file, bool append) : append_(append), path_(file.getPath()) {
    std::string p = file.nativePath();
    struct stat st;
    // These tests must precede open, whose O_TRUNC would already empty the file.
    if (::stat(p.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) notFound(path_, "Is a directory");
        if (!file_access::permits(p, 2)) notFound(path_, "Permission denied");
    } else if (errno == ENOENT && ::stat(parentOf(p).c_str(), &st) == 0 && !file_access::permits(parentOf(p), 2)) {
        // A new file needs write permission on its folder. If the folder is missing too, open
        // below gives the reason.
        notFound(path_, "Permission denied");
    }
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    fd_ = ::open(p.c_str(), flags, 0666);
    if (fd_ < 0) notFound(path_, std::strerror(errno));
}

FileOutputStream::~FileOutputStream() {
    if (fd_ >= 0) ::close(fd_);
}

void FileOutputStream::writeRaw(const int8_t* src, int len) {
    if (fd_ < 0) throw IOError("Stream Closed");
    while (len > 0) {
        ssize_t n = ::write(fd_, src, static_cast<size_t>(len));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IOError(path_.toUtf8() + " (" + std::strerror(errno) + ")");
        }
        // write may take fewer bytes than asked, so the loop goes on with the rest.
        src += n;
        len -= static_cast<int>(n);
        written_ += n;
    }
}

void FileOutputStream::rewrite(int64_t pos, const int8_t* src, int len) {
    if (fd_ < 0) throw IOError("Stream Closed");
    // The file started at length 0, so written_ is also its end: after 100 bytes, 4 bytes at 96
    // fit and 5 do not. Appending streams are refused because their count does not start at the
    // file's beginning.
    if (append_ || pos < 0 || len < 0 || pos + len > written_) throw IOError("rewrite outside the written bytes");
    while (len > 0) {
        // pwrite leaves the file position alone, so the next writeRaw continues at the end.
        ssize_t n = ::pwrite(fd_, src, static_cast<size_t>(len), static_cast<off_t>(pos));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IOError(path_.toUtf8() + " (" + std::strerror(errno) + ")");
        }
        src += n;
        pos += n;
        len -= static_cast<int>(n);
    }
}

void FileOutputStream::close() {
    if (fd_ < 0) return;
    int fd = fd_;
    // Cleared before closing, so a failed close is not repeated by the destructor on a number that
    // may be in use again. The destructor ignores errors, so call close() to learn of a late write
    // failure.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throw IOError(path_.toUtf8() + " (" + std::strerror(errno) + ")");
}

}  // namespace vexomir
