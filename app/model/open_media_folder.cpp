// app/model/open_media_folder.cpp - link-free opening of the media folders, and deleting real files there.
#include "app/model/open_media_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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

bool isPlainMediaName(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos;
}

std::string tempMediaComponent(const CharArray& line, std::string* why) {
    auto none = [why](const char* reason) {
        if (why) *why = reason;
        return std::string();
    };
    const char* elsewhere = "is not a file of the temporary media folder";
    if (line.isNull() || line.length() < 6) return none(elsewhere);
    if (line[0] != u'T' || line[1] != u'E' || line[2] != u'M' || line[3] != u'P') return none(elsewhere);
    if (line[4] != u'\\' && line[4] != u'/') return none(elsewhere);
    String rest = String::fromChars(line, 5, line.length() - 5);
    std::u16string_view v = rest.view();
    for (size_t i = 0; i < v.size(); ++i) {
        char16_t c = v[i];
        if (c == u'/' || c == u'\\' || c == 0 || c == u':') return none(elsewhere);
        // The UTF-8 form of the name must be the name itself: U+FFFD and lone surrogates come
        // out as the bytes of U+FFFD, the name of another file that only reads the same.
        bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < v.size() && v[i + 1] >= 0xDC00 && v[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        if (c == 0xFFFD || high || low)
            return none("holds a character that stands for bytes that are not UTF-8 text, so it names no one file exactly");
    }
    std::string name = rest.toUtf8();
    if (name == "." || name == "..") return none(elsewhere);
    return name;
}

void MediaDigest::add(const void* bytes, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    std::uint64_t h = value_;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
    value_ = h;
}

bool mediaFileIdentity(int fd, std::uint64_t digest, MediaFileIdentity& out) {
    out = {};
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    out.dev = static_cast<std::uint64_t>(st.st_dev);
    out.ino = static_cast<std::uint64_t>(st.st_ino);
    out.changedSeconds = st.st_ctim.tv_sec;
    out.changedNanos = st.st_ctim.tv_nsec;
    out.size = st.st_size;
    // A new inode's generation differs from that of the file that had its number before, where
    // the file system keeps one; the kernel writes it as an int.
    long generation = 0;
    if (::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0) out.generation = static_cast<std::uint32_t>(generation);
    out.digest = digest;
    return true;
}

namespace {

// The digest of the whole content of the open file `fd`; false when it cannot be read.
bool contentDigest(int fd, std::uint64_t& out) {
    MediaDigest digest;
    char buffer[65536];
    for (off_t at = 0;;) {
        ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        digest.add(buffer, static_cast<size_t>(n));
        at += n;
    }
    out = digest.value();
    return true;
}

MediaMomentWatcher& momentWatcher() {
    static MediaMomentWatcher w;
    return w;
}

// What an entry that is not a real file is, in the words of the run log.
std::string notAFile(const std::string& path, mode_t mode) {
    return path + (S_ISLNK(mode) ? " is a symbolic link" : S_ISDIR(mode) ? " is a folder" : " is not a plain file") +
           ", not a real file inside the media folder";
}

}  // namespace

bool readMediaFileIdentity(int fd, MediaFileIdentity& out) {
    out = {};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::uint64_t digest = 0;
    if (!contentDigest(fd, digest)) return false;
    // Taken after the reading, so that a change meanwhile shows in the change time.
    return mediaFileIdentity(fd, digest, out);
}

bool sameMediaFileStatus(const MediaFileIdentity& a, const MediaFileIdentity& b) {
    MediaFileIdentity x = a;
    x.digest = b.digest;
    return x == b;
}

void setMediaMomentWatcher(MediaMomentWatcher watcher) { momentWatcher() = std::move(watcher); }

void mediaMoment(MediaMoment moment, int dirfd, const std::string& name, const std::string& aside) {
    if (momentWatcher()) momentWatcher()(moment, dirfd, name, aside);
}

OpenMediaFolder::OpenMediaFolder(const String& base, const std::vector<std::string>& steps, bool make) {
    std::string root = File(File(base).getAbsolutePath()).nativePath();
    path_ = root;
    int dfd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        refusal_ = root + " cannot be opened";
        return;
    }
    for (const std::string& step : steps) {
        if (!isPlainMediaName(step)) {
            refusal_ = path_ + "/" + step + " is not a plain folder name";
            ::close(dfd);
            return;
        }
        // The name each step has on disk: as written, else the one the program's paths find by
        // the letter-case fallback (an existing "media" where "MEDIA" is missing). The fallback
        // lists only the real folder opened so far, never one behind a link.
        std::string n = step;
        struct stat st;
        if (::fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
            std::string alt = File::findIgnoringCaseAt(dfd, step);
            if (!alt.empty()) n = alt;
        }
        path_ += "/" + n;
        int next = ::openat(dfd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && make && ::mkdirat(dfd, n.c_str(), 0755) == 0)
            next = ::openat(dfd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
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

namespace {

// Renames `from` of the folder to `to` unless `to` exists: 0, or -1 with errno (EEXIST when taken).
int renameNoReplace(int dirfd, const std::string& from, const std::string& to) {
    int r = ::renameat2(dirfd, from.c_str(), dirfd, to.c_str(), RENAME_NOREPLACE);
    if (r == 0 || (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)) return r;
    // A file system without that rename: a second name (which never replaces one), then the
    // first one goes.
    r = ::linkat(dirfd, from.c_str(), dirfd, to.c_str(), 0);
    if (r == 0) ::unlinkat(dirfd, from.c_str(), 0);
    return r;
}

// Moves `name` of the folder aside to a new name of the program's own beside it (a hidden name
// no user file has, and which the start's sweep of unfinished files leaves alone): that name, or
// empty with errno (ENOENT when the name is gone).
std::string moveAside(int dirfd, const std::string& name) {
    static std::atomic<unsigned> counter{0};
    const std::string base = "." + name.substr(0, 200) + ".aside" + std::to_string(::getpid()) + "-";
    for (int tries = 0; tries < 100; ++tries) {
        std::string aside = base + std::to_string(counter++);
        int r = ::renameat2(dirfd, name.c_str(), dirfd, aside.c_str(), RENAME_NOREPLACE);
        if (r != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
            // Without that rename the name aside is first made the program's own (a new empty
            // file), then the rename replaces only that.
            int held = ::openat(dirfd, aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (held < 0) {
                if (errno == EEXIST) continue;
                return std::string();
            }
            ::close(held);
            r = ::renameat(dirfd, name.c_str(), dirfd, aside.c_str());
            if (r != 0) {
                int error = errno;
                ::unlinkat(dirfd, aside.c_str(), 0);
                errno = error;
            }
        }
        if (r == 0) return aside;
        if (errno != EEXIST) return std::string();
    }
    errno = EEXIST;
    return std::string();
}

}  // namespace

OpenMediaFolder::Removal OpenMediaFolder::removeFile(const std::string& name, std::string& why,
                                                     const MediaFileIdentity* only) const {
    why.clear();
    std::string path = path_ + "/" + name;
    if (fd_ < 0) return Removal::Missing;
    if (!isPlainMediaName(name)) {
        why = path + " is not one plain file name";
        return Removal::Refused;
    }
    struct stat st;
    if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Removal::Missing : Removal::Failed;
    if (!S_ISREG(st.st_mode)) {
        why = notAFile(path, st.st_mode);
        return Removal::Refused;
    }
    if (!only) {
        if (::unlinkat(fd_, name.c_str(), 0) != 0) return errno == ENOENT ? Removal::Missing : Removal::Failed;
        return Removal::Removed;
    }
    // The very file as it was, or nothing: a file that cannot be opened or told here is kept
    // too (a picture kept stays in the folder; one deleted is lost).
    const std::string changed = path + " is not the same file any more: it was changed or replaced since the program wrote or copied it";
    const std::string untold = path + " cannot be read to tell whether it is still the same file";
    int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Removal::Missing;
        if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
            why = notAFile(path, st.st_mode);
            return Removal::Refused;
        }
        why = untold;
        return Removal::Kept;
    }
    MediaFileIdentity now;
    bool told = mediaFileIdentity(fd, 0, now);
    if (told && ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = notAFile(path, st.st_mode);
        return Removal::Refused;
    }
    if (!told || !sameMediaFileStatus(now, *only)) {
        ::close(fd);
        why = told ? changed : untold;
        return Removal::Kept;
    }
    mediaMoment(MediaMoment::Checked, fd_, name);
    // Whatever has the name now is moved aside; what is there is the file told only when it is
    // the same inode (held open meanwhile, so its number is not given to another file) with the
    // same content: else it is put back.
    const std::string aside = moveAside(fd_, name);
    if (aside.empty()) {
        int error = errno;
        ::close(fd);
        return error == ENOENT ? Removal::Missing : Removal::Failed;
    }
    mediaMoment(MediaMoment::MovedAside, fd_, name, aside);
    Removal result = Removal::Kept;
    why = changed;
    int moved = ::openat(fd_, aside.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat ast;
    if (moved < 0 || ::fstat(moved, &ast) != 0) {
        if (::fstatat(fd_, aside.c_str(), &ast, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(ast.st_mode)) {
            why = notAFile(path, ast.st_mode);
            result = Removal::Refused;
        }
    } else if (!S_ISREG(ast.st_mode)) {
        why = notAFile(path, ast.st_mode);
        result = Removal::Refused;
    } else {
        std::uint64_t digest = 0;
        if (static_cast<std::uint64_t>(ast.st_dev) == now.dev && static_cast<std::uint64_t>(ast.st_ino) == now.ino &&
            ast.st_size == only->size && contentDigest(moved, digest) && digest == only->digest) {
            if (::unlinkat(fd_, aside.c_str(), 0) == 0) {
                result = Removal::Removed;
            } else {
                result = Removal::Failed;
                why = path + " could not be deleted: " + std::strerror(errno);
            }
        }
    }
    if (moved >= 0) ::close(moved);
    ::close(fd);
    if (result == Removal::Removed) {
        why.clear();
        return result;
    }
    if (renameNoReplace(fd_, aside, name) != 0) {
        const bool taken = errno == EEXIST;
        why += "; it is kept as " + path_ + "/" + aside +
               (taken ? ", since another file has taken its name meanwhile" : ", since it could not be put back");
        if (result == Removal::Failed) result = Removal::Kept;
    }
    return result;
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

}  // namespace stirpola
