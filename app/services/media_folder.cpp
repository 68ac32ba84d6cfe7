// app/services/media_folder.cpp - link-free opening of the media folders; media files written beside
// their names, deleted and swept only there.
#include "app/services/media_folder.h"

#include <dirent.h>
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

namespace {

bool plainName(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos;
}

}  // namespace

OpenMediaFolder::OpenMediaFolder(const String& base, const std::vector<std::string>& steps, bool make) {
    // The names the program's paths find for the steps (the letter-case fallback of File).
    String absolute = File(base).getAbsolutePath();
    std::string root = File(absolute).nativePath();
    std::string joined = absolute.toUtf8();
    for (const std::string& s : steps) joined += "/" + s;
    std::string found = File(String::fromUtf8(joined)).nativePath();
    std::vector<std::string> names = steps;
    if (found.size() > root.size() && found.compare(0, root.size(), root) == 0 && found[root.size()] == '/') {
        std::vector<std::string> parts;
        size_t at = root.size() + 1;
        while (at <= found.size()) {
            size_t end = found.find('/', at);
            if (end == std::string::npos) end = found.size();
            parts.push_back(found.substr(at, end - at));
            at = end + 1;
        }
        if (parts.size() == steps.size()) names = parts;
    }
    path_ = root;
    int dfd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        refusal_ = root + " cannot be opened";
        return;
    }
    for (const std::string& n : names) {
        path_ += "/" + n;
        if (!plainName(n)) {
            refusal_ = path_ + " is not a plain folder name";
            ::close(dfd);
            return;
        }
        int next = ::openat(dfd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && make && ::mkdirat(dfd, n.c_str(), 0755) == 0)
            next = ::openat(dfd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            struct stat st;
            if (::fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                refusal_ = path_ + (S_ISLNK(st.st_mode) ? " is a symbolic link" : " is not a folder") +
                           ", not a real folder inside the working folder";
            } else if (make) {
                refusal_ = path_ + " cannot be made";
            }
            ::close(dfd);
            return;
        }
        ::close(dfd);
        dfd = next;
    }
    fd_ = dfd;
}

OpenMediaFolder::~OpenMediaFolder() {
    if (fd_ >= 0) ::close(fd_);
}

OpenMediaFolder::OpenMediaFolder(OpenMediaFolder&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), refusal_(std::move(other.refusal_)) {
    other.fd_ = -1;
}

std::vector<std::string> OpenMediaFolder::names() const {
    std::vector<std::string> out;
    if (fd_ < 0) return out;
    int dup = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dup < 0) return out;
    DIR* d = ::fdopendir(dup);
    if (!d) {
        ::close(dup);
        return out;
    }
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") out.push_back(std::move(n));
    }
    ::closedir(d);
    return out;
}

std::string OpenMediaFolder::refusedLine() const {
    return refusal_.empty() ? std::string() : "MEDIA FOLDER REFUSED: " + refusal_;
}

OpenMediaFolder::Removal OpenMediaFolder::removeFile(const std::string& name, std::string& why) const {
    why.clear();
    std::string path = path_ + "/" + name;
    if (fd_ < 0) return Removal::Missing;
    if (!plainName(name)) {
        why = path + " is not one plain file name";
        return Removal::Refused;
    }
    struct stat st;
    if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Removal::Missing : Removal::Failed;
    if (!S_ISREG(st.st_mode)) {
        why = path + (S_ISLNK(st.st_mode) ? " is a symbolic link" : S_ISDIR(st.st_mode) ? " is a folder" : " is not a plain file") +
              ", not a real file inside the media folder";
        return Removal::Refused;
    }
    if (::unlinkat(fd_, name.c_str(), 0) != 0) return errno == ENOENT ? Removal::Missing : Removal::Failed;
    return Removal::Removed;
}

std::vector<std::string> OpenMediaFolder::removeLeftovers() const {
    std::vector<std::string> out;
    if (fd_ < 0) return out;
    // The sweep of the saves, given the folder this object holds open (the descriptor's own
    // entry), so that it reaches no other folder whatever the path leads to now.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (const std::string& gone : vexomir::AtomicFileOutputStream::removeLeftoversIn(File(String::fromUtf8(self))))
        out.push_back(gone.compare(0, self.size(), self) == 0 ? path_ + gone.substr(self.size()) : gone);
    return out;
}

// ---------------------------------------------------------------- MediaFileBeside

MediaFileBeside::MediaFileBeside(int dirfd, const std::string& name) : dirfd_(dirfd), name_(name) {
    if (dirfd < 0 || !plainName(name)) {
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

bool MediaFileBeside::write(const void* bytes, size_t n) {
    if (status_ != MediaWriteResult::Written) return false;
    const char* p = static_cast<const char*>(bytes);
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

MediaWriteResult MediaFileBeside::commit(bool flush) {
    if (status_ != MediaWriteResult::Written) return status_;
    auto failed = [this](const char* what) {
        failure_ = std::string(what) + ": " + std::strerror(errno);
        status_ = MediaWriteResult::Failed;
        drop();
        return status_;
    };
    if (flush && ::fsync(fd_) != 0) return failed("cannot flush to disk");
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return failed("close failed");
    // The whole file takes its name only if no file has it: never over another.
    int r = ::renameat2(dirfd_, temp_.c_str(), dirfd_, name_.c_str(), RENAME_NOREPLACE);
    if (r != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        // A file system without that rename: a second name, then the first one goes.
        r = ::linkat(dirfd_, temp_.c_str(), dirfd_, name_.c_str(), 0);
        if (r == 0) ::unlinkat(dirfd_, temp_.c_str(), 0);
    }
    if (r != 0) {
        if (errno == EEXIST) {
            drop();
            status_ = MediaWriteResult::Exists;
            return status_;
        }
        return failed("cannot give the file its name");
    }
    temp_.clear();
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

MediaWriteResult writeNewMediaFileAt(int dfd, const String& name, const std::vector<ByteArray>& chunks) {
    MediaFileBeside out(dfd, name.toUtf8());
    for (const ByteArray& a : chunks)
        if (!out.write(a.data(), static_cast<size_t>(a.lengthOrZero()))) break;
    return out.commit(false);
}

MediaWriteResult writeNewMediaFile(const String& folder, const String& name, const std::vector<ByteArray>& chunks) {
    if (!plainName(name.toUtf8())) return MediaWriteResult::Failed;
    File dir(folder);
    if (!dir.isDirectory()) dir.mkdirs();
    int dfd = ::open(dir.nativePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return MediaWriteResult::Failed;
    MediaWriteResult r = writeNewMediaFileAt(dfd, name, chunks);
    ::close(dfd);
    return r;
}

}  // namespace stirpola
