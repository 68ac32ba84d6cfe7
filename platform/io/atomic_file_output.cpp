// platform/io/atomic_file_output.cpp - temporary file beside the target, fsync, rename over it.
#include "platform/io/atomic_file_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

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

// The names of the temporary files this process is writing now (unique in the process: they hold
// its id and a counter); a leftover scan never removes them. A name joins before its file is made
// and leaves after the file is renamed or removed.
std::mutex& inFlightLock() {
    static std::mutex m;
    return m;
}
std::set<std::string>& inFlight() {
    static std::set<std::string> s;
    return s;
}

// The path the stream writes: the target as written, or the file a link there leads to. A link
// that leads to no file (a missing one, a loop of links) gives "" and the reason in `why`:
// writing there would replace the link by a plain file.
std::string resolvedTarget(const File& target, std::string& why) {
    std::string t = target.writePath();
    struct stat st;
    if (::lstat(t.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return t;
    if (char* resolved = ::realpath(t.c_str(), nullptr)) {
        std::string r = resolved;
        std::free(resolved);
        return r;
    }
    int err = errno;
    std::string to(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
    ssize_t n = ::readlink(t.c_str(), to.data(), to.size());
    to.resize(n > 0 ? static_cast<size_t>(n) : 0);
    std::string link = "a symbolic link" + (to.empty() ? std::string() : " to " + File::printable(to));
    if (err == ENOENT || err == ENOTDIR)
        why = link + ", which leads to no file; the link is left as it is";
    else if (err == ELOOP)
        why = link + ", which leads round a loop of links; the link is left as it is";
    else
        why = link + " that cannot be followed: " + std::strerror(err) + "; the link is left as it is";
    return std::string();
}

// The longest additions ".new", PID, "-" and N of a temporary file's name can make.
constexpr size_t kAddedRoom = 4 + 10 + 1 + 10;

// The longest name the folder takes (255 on the usual file systems).
size_t longestName(const std::string& folder) {
    long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<size_t>(n) : 255;
}

// What stands for the target's name in its temporary files' names: the name itself, or, for a
// name too long to take the additions within the folder's limit, its first bytes (whole
// characters) with "~" and a hash of the whole name, the same in every process.
std::string nameKey(const std::string& name, size_t longest) {
    if (1 + name.size() + kAddedRoom <= longest) return name;
    uint64_t h = 14695981039346656037ull;  // 64-bit FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    char hash[18];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(h));
    size_t keep = longest > 1 + kAddedRoom + 17 ? longest - 1 - kAddedRoom - 17 : 0;
    keep = std::min(keep, name.size());
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) keep--;
    return name.substr(0, keep) + hash;
}

// A target name holding U+FFFD may stand for a name that is not UTF-8 text, which a String
// cannot hold (see File::isUtf8): when the folder has such a name that reads as this one, the
// write would go under another name. Gives that name, or "".
std::string notUtf8Original(const std::string& folder, const std::string& name) {
    if (name.find("\xEF\xBF\xBD") == std::string::npos) return std::string();
    DIR* d = ::opendir(folder.c_str());
    if (!d) return std::string();
    String want = String::fromUtf8(name);
    std::string found;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != name && !File::isUtf8(n) && String::fromUtf8(n) == want) {
            found = n;
            break;
        }
    }
    ::closedir(d);
    return found;
}

bool allDigits(const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; i++)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Splits ".NAME.newPID-N" into NAME and PID; false for any other name.
bool splitLeftover(const std::string& name, std::string& target, long long& pid) {
    if (name.size() < 9 || name[0] != '.') return false;
    size_t at = name.rfind(".new");
    if (at == std::string::npos || at < 2) return false;
    size_t dash = name.find('-', at + 4);
    if (dash == std::string::npos || !allDigits(name, at + 4, dash) || !allDigits(name, dash + 1, name.size()))
        return false;
    if (dash - (at + 4) > 18) return false;
    target = name.substr(1, at - 1);
    pid = std::stoll(name.substr(at + 4, dash - at - 4));
    return true;
}

// When the process started, in seconds since 1970; -1 when the system does not say.
double processStart(long long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string f;
    // After the command come the state (field 3) and so on; the start time is field 22.
    for (int i = 3; i <= 22; i++)
        if (!(fields >> f)) return -1;
    long ticks = ::sysconf(_SC_CLK_TCK);
    std::ifstream boot("/proc/stat");
    std::string key;
    long long btime = -1;
    while (boot >> key) {
        if (key == "btime") {
            boot >> btime;
            break;
        }
        std::getline(boot, line);
    }
    if (btime < 0 || ticks <= 0) return -1;
    return static_cast<double>(btime) + std::stod(f) / static_cast<double>(ticks);
}

// Whether the leftover `name` (last written at mtime) may still be written by process pid.
bool writerAlive(long long pid, const std::string& name, time_t mtime) {
    if (pid <= 0 || pid > INT_MAX) return false;
    if (pid == ::getpid()) return inFlight().count(name) > 0;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    // A process with that id that started after the file was last written did not write it (the
    // id was given again).
    double start = processStart(pid);
    return start < 0 || start <= static_cast<double>(mtime) + 1;
}

// Removes the leftovers in `folder` (of the target named `only` when it is not empty, by its name
// or by the name's key) whose writer is gone.
std::vector<std::string> sweep(const std::string& folder, const std::string& only) {
    const std::string key = only.empty() ? only : nameKey(only, longestName(folder));
    std::vector<std::string> removed;
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return removed;
    DIR* d = ::fdopendir(dfd);
    if (!d) {
        ::close(dfd);
        return removed;
    }
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) names.push_back(e->d_name);
    for (const std::string& n : names) {
        std::string target;
        long long pid = 0;
        if (!splitLeftover(n, target, pid) || (!only.empty() && target != only && target != key)) continue;
        struct stat st;
        if (::fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        std::string path = (folder == "/" ? "" : folder) + "/" + n;
        std::lock_guard<std::mutex> g(inFlightLock());
        if (writerAlive(pid, n, st.st_mtime)) continue;
        if (::unlinkat(dfd, n.c_str(), 0) == 0) removed.push_back(path);
    }
    ::closedir(d);
    return removed;
}

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw IOError(path + " (" + what + ": " + std::strerror(errno) + ")");
}

// A write into a pipe or fifo whose reader has gone: EPIPE, and the signal that would end the
// process is taken here (unless one was waiting already) instead of being delivered.
ssize_t writeWithoutBrokenPipeSignal(int fd, const int8_t* src, size_t len) {
    sigset_t pipeSignal, old, waiting;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    sigemptyset(&waiting);
    sigpending(&waiting);
    const bool waitingBefore = sigismember(&waiting, SIGPIPE) == 1;
    ssize_t n = ::write(fd, src, len);
    int err = errno;
    if (n < 0 && err == EPIPE && !waitingBefore) {
        struct timespec none = {0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return n;
}

const char* kindOf(mode_t mode) {
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISBLK(mode)) return "it is a block device, not a file";
    return "it is not a plain file";
}

}  // namespace

WriteTarget WriteTarget::of(const File& target) {
    WriteTarget t;
    auto refuse = [&t](std::string why, bool readonly = false) {
        t.kind = Kind::Refused;
        t.why = std::move(why);
        t.readonly = readonly;
        return t;
    };
    const std::string path = target.writePath();
    struct stat st;
    t.exists = ::stat(path.c_str(), &st) == 0;
    // The name without its ending would name another file: never written.
    if (target.namesFolder()) return refuse("its name ends in \"/\", which names a folder");
    if (t.exists) {
        if (S_ISDIR(st.st_mode)) return refuse("that name is a folder");
        if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
            if (!file_access::permits(path, 2)) return refuse("it is marked readonly", true);
            t.kind = Kind::InPlace;
            return t;
        }
        if (!S_ISREG(st.st_mode)) return refuse(kindOf(st.st_mode));
    }
    // A link that leads to no file is refused by the stream, which names the link and where it
    // leads; the folder looked at is the link's own until then.
    std::string why;
    std::string real = resolvedTarget(target, why);
    if (real.empty()) real = path;
    const std::string folder = folderOf(real);
    struct stat fs;
    if (::stat(folder.c_str(), &fs) != 0 || !S_ISDIR(fs.st_mode)) return refuse("its folder does not exist");
    if (!file_access::permits(folder, 2)) return refuse("its folder is marked readonly");
    if (t.exists && !file_access::permits(real, 2)) return refuse("it is marked readonly", true);
    return t;
}

bool AtomicFileOutputStream::isLeftoverName(const std::string& name) {
    std::string target;
    long long pid = 0;
    return splitLeftover(name, target, pid);
}

std::vector<std::string> AtomicFileOutputStream::removeLeftovers(const File& target) {
    std::string why;
    std::string t = resolvedTarget(target, why);
    // A link that leads to no file: its own leftovers, had it been written as a file before.
    if (t.empty()) t = target.writePath();
    return sweep(folderOf(t), nameOf(t));
}

std::vector<std::string> AtomicFileOutputStream::removeLeftoversIn(const File& folder) {
    return sweep(folder.nativePath(), std::string());
}

AtomicFileOutputStream::AtomicFileOutputStream(const File& target) {
    const WriteTarget check = WriteTarget::of(target);
    if (check.refused())
        throw IOError(File::printable(target.writePath()) + (target.namesFolder() ? "/" : "") + " (" + check.why + ")");
    if (check.kind == WriteTarget::Kind::InPlace) {
        openInPlace(target.writePath());
        return;
    }
    // A new file is written under its own name, never a look-alike.
    std::string why;
    target_ = resolvedTarget(target, why);
    if (target_.empty()) throw IOError(File::printable(target.writePath()) + " (" + why + ")");
    std::string original = notUtf8Original(folderOf(target_), nameOf(target_));
    if (!original.empty())
        throw IOError(File::printable(target_) + " (the name stands for " + File::printable(original) +
                      ", which is not UTF-8 text: it cannot be written under its own name)");
    // A name the folder cannot take is refused before anything is written, not at the rename.
    const size_t longest = longestName(folderOf(target_));
    if (nameOf(target_).size() > longest) {
        errno = ENAMETOOLONG;
        fail("cannot create", File::printable(target_));
    }
    removed_ = sweep(folderOf(target_), nameOf(target_));
    struct stat st;
    bool existed = ::stat(target_.c_str(), &st) == 0;
    mode_t mode = existed ? (st.st_mode & 07777) : 0666;
    static std::atomic<unsigned> counter{0};
    // The name beside stays within the folder's limit for any name the target can have.
    std::string base = folderOf(target_) + "/." + nameKey(nameOf(target_), longest) + ".new" +
                       std::to_string(::getpid()) + "-";
    for (int tries = 0; tries < 100 && fd_ < 0; tries++) {
        std::string candidate = base + std::to_string(counter++);
        {
            std::lock_guard<std::mutex> g(inFlightLock());
            inFlight().insert(nameOf(candidate));
        }
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, existed ? 0600 : mode);
        if (fd_ >= 0) {
            temp_ = candidate;
            continue;
        }
        int err = errno;
        {
            std::lock_guard<std::mutex> g(inFlightLock());
            inFlight().erase(nameOf(candidate));
        }
        errno = err;
        if (err != EEXIST) fail("cannot create", candidate);
    }
    if (fd_ < 0) fail("cannot create a new file beside it", target_);
    if (existed) (void)::fchmod(fd_, mode);
}

void AtomicFileOutputStream::openInPlace(const std::string& path) {
    target_ = path;
    // Without waiting for a reader: a fifo that no program reads fails at once (ENXIO).
    fd_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd_ < 0) {
        if (errno == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
            throw IOError(File::printable(path) + " (it is a fifo that no program is reading)");
        fail("cannot open", File::printable(path));
    }
    if (::fstat(fd_, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        throw IOError(File::printable(path) + " (it changed while it was opened; nothing was written)");
    }
    // From here on a full pipe waits for its reader, as any program's output does.
    int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    inPlace_ = true;
}

AtomicFileOutputStream::~AtomicFileOutputStream() { abort(); }

void AtomicFileOutputStream::writeRaw(const int8_t* src, int len) {
    if (fd_ < 0 || closed_) throw IOError("Stream Closed");
    while (len > 0) {
        ssize_t n = inPlace_ ? writeWithoutBrokenPipeSignal(fd_, src, static_cast<size_t>(len))
                             : ::write(fd_, src, static_cast<size_t>(len));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EPIPE)
                throw IOError(File::printable(target_) + " (the program reading it stopped before the end)");
            fail("write failed", inPlace_ ? File::printable(target_) : temp_);
        }
        src += n;
        len -= static_cast<int>(n);
        written_ += n;
    }
    if (inPlace_) return;
    // The bytes are sent on to the disk as they come, a few megabytes at a time, without waiting
    // for them: the flush of commit then has little left to wait for, where a large file would
    // otherwise be written out only there, whole.
    if (written_ - sentOn_ >= kSendOn) {
        (void)::sync_file_range(fd_, sentOn_, written_ - sentOn_, SYNC_FILE_RANGE_WRITE);
        sentOn_ = written_;
    }
}

void AtomicFileOutputStream::rewrite(int64_t pos, const int8_t* src, int len) {
    if (fd_ < 0 || closed_) throw IOError("Stream Closed");
    if (inPlace_) throw IOError("bytes written into a device or a fifo cannot be written over");
    if (pos < 0 || len < 0 || pos + len > written_) throw IOError("rewrite outside the written bytes");
    while (len > 0) {
        ssize_t n = ::pwrite(fd_, src, static_cast<size_t>(len), static_cast<off_t>(pos));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write failed", temp_);
        }
        src += n;
        pos += n;
        len -= static_cast<int>(n);
    }
}

void AtomicFileOutputStream::commit() {
    if (fd_ < 0) throw IOError("Stream Closed");
    if (inPlace_) {
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail("close failed", File::printable(target_));
        return;
    }
    try {
        if (::fsync(fd_) != 0) fail("cannot flush to disk", temp_);
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail("close failed", temp_);
        // What came in its place meanwhile (a fifo, a folder) is not replaced either.
        struct stat st;
        if (::lstat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            throw IOError(File::printable(target_) + " (it is no longer a plain file; it is left as it is)");
        }
        if (::rename(temp_.c_str(), target_.c_str()) != 0) fail("cannot replace", target_);
    } catch (...) {
        abort();
        throw;
    }
    {
        std::lock_guard<std::mutex> g(inFlightLock());
        inFlight().erase(nameOf(temp_));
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
        std::lock_guard<std::mutex> g(inFlightLock());
        inFlight().erase(nameOf(temp_));
        temp_.clear();
    }
}

}  // namespace vexomir
