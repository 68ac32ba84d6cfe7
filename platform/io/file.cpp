// platform/io/file.cpp - path mapping, letter-case fallback, permission-bit tests and folder operations.
#include "platform/io/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/lang/lang_errors.h"

namespace vexomir {
namespace {

// Cleans a path name once, when a File is made, and then turns it into the bytes handed to POSIX
// calls. Lookups go through nativePath, which repairs letter case segment by segment; writePath
// does so for the folders only. A File keeps no descriptor and no stat result, so a query resolves
// the path again and sees the disk as it is then. Listing, making, removing and renaming test the
// permission bits first, and report failure as null or false without a reason.
std::vector<std::string> splitSegments(const std::string& p) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        // Empty pieces are skipped, so "/a//b/" gives "a" and "b".
        if (j > i) out.push_back(p.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// lstat does not follow a link, so a dangling link counts as present here, though exists() says
// false for it.
bool lexists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` ignoring letter case, or "" when none does.
std::string findIgnoringCase(const std::string& dir, const std::string& name) {
    // An empty `dir` is the start of a relative path, hence the working folder.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string found = File::findIgnoringCaseAt(fd, name);
    ::close(fd);
    return found;
}

std::string join(const std::string& base, const std::string& seg) {
    if (base.empty()) return seg;
    if (base == "/") return "/" + seg;
    return base + "/" + seg;
}

std::string parentOf(const std::string& p) {
    size_t i = p.rfind('/');
    if (i == std::string::npos) return ".";
    if (i == 0) return "/";
    return p.substr(0, i);
}

bool statOf(const std::string& p, struct stat& st) { return ::stat(p.c_str(), &st) == 0; }

// The length of the well-formed UTF-8 sequence that starts at s[i], or 0 when none does there.
size_t utf8At(std::string_view s, size_t i) {
    Utf8Sequence q = utf8SequenceAt(s, i);
    return q.valid ? q.length : 0;
}

}  // namespace

// Sorted so that the choice among several candidates is the same on every run.
std::string File::findIgnoringCaseAt(int dirfd, const std::string& name) {
    // Opening "." anew gives the listing its own descriptor and read position; closedir then
    // closes that one and the caller's `dirfd` stays open and unmoved.
    int dup = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dup < 0) return {};
    DIR* d = ::fdopendir(dup);
    if (!d) {
        ::close(dup);
        return {};
    }
    String want = String::fromUtf8(name);
    std::vector<std::string> found;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        // Names are compared as text but kept as bytes, so the result is exactly the entry on
        // disk.
        if (String::fromUtf8(n).equalsIgnoreCase(want)) found.push_back(n);
    }
    ::closedir(d);
    if (found.empty()) return {};
    std::sort(found.begin(), found.end());
    return found.front();
}

namespace file_access {
bool permits(const std::string& nativePath, int mode) {
    struct stat st;
    if (!statOf(nativePath, st)) return false;
    uid_t uid = ::geteuid();
    unsigned bits;
    // Just one class of bits counts: an owner whose own bits forbid access is refused even if the
    // group or others may. For mode 0640 a group member gets (0640 >> 3) & 7 = 4, so reading
    // passes and writing does not.
    if (uid == st.st_uid) {
        bits = (st.st_mode >> 6) & 7;
    } else {
        bool member = ::getegid() == st.st_gid;
        if (!member) {
            // The first call only asks for the number of groups. A failure gives -1, the loop does
            // not run, and the bits for others apply.
            int n = ::getgroups(0, nullptr);
            std::vector<gid_t> groups(n > 0 ? n : 0);
            if (n > 0) n = ::getgroups(n, groups.data());
            for (int i = 0; i < n && !member; ++i) member = groups[i] == st.st_gid;
        }
        bits = member ? (st.st_mode >> 3) & 7 : st.st_mode & 7;
    }
    if ((bits & static_cast<unsigned>(mode)) == 0) return false;
    // The system's own answer still counts: a read-only file system, access lists.
    return ::access(nativePath.c_str(), mode == 2 ? W_OK : R_OK) == 0;
}
}  // namespace file_access

String File::mapName(const String& name) {
    if (name.isNull()) throw NullError("file name is null");
    std::string s = name.replace(u'\\', u'/').toUtf8();
    bool absolute = !s.empty() && s[0] == '/';
    std::string out = absolute ? std::string(1, '/') : std::string();
    for (const std::string& seg : splitSegments(s)) {
        if (seg == ".") continue;
        // For an absolute path `out` already ends in "/", so no second one is added.
        if (!out.empty() && out.back() != '/') out += '/';
        out += seg;
    }
    // A name made only of "." segments would end up empty; it becomes "." instead. An empty name
    // stays empty.
    if (out.empty() && !s.empty()) out.push_back('.');
    return String::fromUtf8(out);
}

std::string File::currentFolder() {
    // Asked for a buffer of its own, the system names a folder at any depth.
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) throw IOError(std::string("the current folder cannot be named (") + std::strerror(errno) + ")");
    std::string out = cwd;
    std::free(cwd);
    return out;
}

bool File::isUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        size_t n = utf8At(bytes, i);
        // Besides giving the answer, this return keeps the loop from standing still on a length of
        // 0.
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string File::printable(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t n = utf8At(bytes, i);
        if (n > 0) {
            out.append(bytes.substr(i, n));
            i += n;
            continue;
        }
        // Room for the backslash, "x", two digits and the closing zero. The cast to unsigned char
        // keeps a byte such as 0xFF from widening to a negative int with more digits.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(bytes[i++]));
        out += hex;
    }
    return out;
}

// Bytes that are not UTF-8 become U+FFFD in a String, and the folder search reads entry names
// through the same conversion, so the intended folder can still be found. When two folders turn
// into the same text, byte order picks one, so the path found has to be compared with the given
// bytes.
std::string File::whyNotWritableName(const std::string& native) {
    if (isUtf8(native)) return {};
    size_t slash = native.rfind('/');
    std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    if (!isUtf8(name))
        return "its name is not UTF-8 text, so it would be written under another name";
    // Only folders on the way are not: the name mapping finds an existing folder by its text,
    // which must be the one the bytes name.
    if (File(String::fromUtf8(native)).writePath() != native)
        return "a folder on its way is not named in UTF-8 text, so it would be written into another folder";
    return {};
}

namespace {

// Whether a name as given ends as only a folder's name can: in a separator, or in a "." or ".."
// segment.
bool endsAsFolder(const String& given) {
    // Works on the name as given, because mapName drops the ending this looks for: "DATA\" maps to
    // "DATA".
    std::string s = given.replace(u'\\', u'/').toUtf8();
    if (s.empty()) return false;
    if (s.back() == '/') return true;
    size_t slash = s.rfind('/');
    std::string last = slash == std::string::npos ? s : s.substr(slash + 1);
    return last == "." || last == "..";
}

}  // namespace

// path_ is declared first and so is set first: a null name throws in mapName before endsAsFolder
// uses it.
File::File(const String& path) : path_(mapName(path)), namesFolder_(endsAsFolder(path)) {}

// A null parent means the name stands alone. A name that starts with "/" still lands under the
// parent, as "a" and "/b" give "a//b", mapped to "a/b".
File::File(const String& parent, const String& name)
    : path_(parent.isNull() ? mapName(name) : mapName(parent + String("/") + name)),
      namesFolder_(parent.isNull() ? endsAsFolder(name) : endsAsFolder(parent + String("/") + name)) {}

File::File(const File& parent, const String& name) : File(parent.path_, name) {}

String File::getName() const {
    int i = std::max(path_.lastIndexOf(u'/'), path_.lastIndexOf(u'\\'));
    // Without a separator `i` is -1 and the whole path is returned.
    return path_.substring(i + 1);
}

String File::getParent() const {
    int i = path_.lastIndexOf(u'/');
    // "a" and "/" have no parent, while "/a" has "/".
    if (i < 0 || path_.length() == 1) return String();
    if (i == 0) return String("/");
    return path_.substring(0, i);
}

File File::getParentFile() const {
    String p = getParent();
    // The result is never a null path, so a loop climbing upwards must test getParent() to find
    // the top, as mkdirs does.
    return File(p.isNull() ? String(".") : p);
}

String File::getAbsolutePath() const {
    if (isAbsolute()) return path_;
    char buf[PATH_MAX];
    std::string cwd = ::getcwd(buf, sizeof buf) ? buf : ".";
    if (path_.isEmpty() || path_ == String(".")) return String::fromUtf8(cwd);
    return String::fromUtf8(join(cwd, path_.toUtf8()));
}

// Walks down from the start, swapping each missing segment for an entry that differs only in case.
// With "DATA/img" on disk, "data/IMG/x.jpg" becomes "DATA", then "DATA/img", and the missing
// "x.jpg" is added as written.
std::string File::nativePath() const {
    std::string p = path_.toUtf8();
    // An exact match wins, so no folder is listed in the usual case.
    if (p.empty() || lexists(p)) return p;
    bool absolute = p[0] == '/';
    std::vector<std::string> segs = splitSegments(p);
    std::string cur = absolute ? "/" : "";
    for (size_t i = 0; i < segs.size(); ++i) {
        std::string next = join(cur, segs[i]);
        // ".." is a step, not an entry name to look for, so it is kept even when the path so far
        // does not exist.
        if (!lexists(next) && segs[i] != "..") {
            std::string alt = findIgnoringCase(cur, segs[i]);
            if (alt.empty()) {
                // Nothing like it: the rest is kept as written (a file about to be made).
                for (size_t k = i; k < segs.size(); ++k) cur = join(cur, segs[k]);
                return cur;
            }
            next = join(cur, alt);
        }
        cur = next;
    }
    return cur;
}

std::string File::writePath() const {
    std::string p = path_.toUtf8();
    size_t slash = p.rfind('/');
    // With no folder part there is nothing to repair, and the name is used as it stands.
    if (slash == std::string::npos) return p;
    std::string name = p.substr(slash + 1);
    std::string folder =
        slash == 0 ? std::string("/") : File(String::fromUtf8(p.substr(0, slash))).nativePath();
    return join(folder, name);
}

bool File::existsForWriting() const {
    struct stat st;
    return statOf(writePath(), st);
}

bool File::isSameFileForWriting(const File& source) const {
    struct stat a, b;
    // False when either one is missing, so a target still to be made is never the same file. stat
    // follows links, so a link and its target compare equal.
    if (!statOf(writePath(), a) || !statOf(source.nativePath(), b)) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool File::exists() const {
    struct stat st;
    return statOf(nativePath(), st);
}

bool File::isFile() const {
    struct stat st;
    return statOf(nativePath(), st) && S_ISREG(st.st_mode);
}

bool File::isDirectory() const {
    struct stat st;
    return statOf(nativePath(), st) && S_ISDIR(st.st_mode);
}

bool File::canRead() const { return file_access::permits(nativePath(), 4); }
bool File::canWrite() const { return file_access::permits(nativePath(), 2); }

int64_t File::length() const {
    struct stat st;
    // The size is reported for regular files only; a folder's st_size is not a content length.
    if (!statOf(nativePath(), st) || !S_ISREG(st.st_mode)) return 0;
    return static_cast<int64_t>(st.st_size);
}

int64_t File::lastModified() const {
    struct stat st;
    if (!statOf(nativePath(), st)) return 0;
    // 12 s and 345,678,901 ns give 12,000 + 345 = 12,345 ms.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

Array<String> File::list() const {
    std::string p = nativePath();
    struct stat st;
    // Null means the folder could not be read, whereas an empty folder gives an array of length 0.
    if (!statOf(p, st) || !S_ISDIR(st.st_mode) || !file_access::permits(p, 4)) return nullptr;
    DIR* d = ::opendir(p.c_str());
    if (!d) return nullptr;
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(std::move(n));
    }
    ::closedir(d);
    // Sorting comes before the conversion to String, so the order is that of the bytes and not of
    // the folder's own listing.
    std::sort(names.begin(), names.end());
    Array<String> out(static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) out[static_cast<int>(i)] = String::fromUtf8(names[i]);
    return out;
}

bool File::mkdir() const {
    // exists() applies the letter-case fallback, so "data" is not made beside an existing "DATA".
    if (exists()) return false;
    std::string p = nativePath();
    if (!file_access::permits(parentOf(p), 2)) return false;
    // The process's umask takes bits away from 0777.
    return ::mkdir(p.c_str(), 0777) == 0;
}

// Tries the folder itself first and climbs only when that fails. For "a/b/c" with just "a"
// present, the inner call makes "a/b" and the last line makes "c". Parents already made stay if a
// later step fails.
bool File::mkdirs() const {
    if (exists()) return false;
    if (mkdir()) return true;
    String parent = getParent();
    if (parent.isNull()) return false;
    File pf(parent);
    if (!pf.exists() && !pf.mkdirs()) return false;
    return mkdir();
}

bool File::remove() const {
    std::string p = nativePath();
    struct stat st;
    // lstat sees the link itself, so a link to a folder is unlinked and its target is left alone.
    if (::lstat(p.c_str(), &st) != 0) return false;
    // Removing an entry changes the folder that holds it, so that folder's write bit decides, not
    // the file's.
    if (!file_access::permits(parentOf(p), 2)) return false;
    return (S_ISDIR(st.st_mode) ? ::rmdir(p.c_str()) : ::unlink(p.c_str())) == 0;
}

bool File::renameTo(const File& to) const {
    // The fallback applies to the target too: with "b.txt" present, renaming to "B.txt" replaces
    // "b.txt".
    std::string from = nativePath(), dest = to.nativePath();
    if (!lexists(from)) return false;
    if (!file_access::permits(parentOf(from), 2) || !file_access::permits(parentOf(dest), 2)) return false;
    return ::rename(from.c_str(), dest.c_str()) == 0;
}

String File::resolveInside(const File& folder, const String& name) {
    if (name.isNull() || name.isEmpty()) return String();
    std::string s = name.replace(u'\\', u'/').toUtf8();
    // The system calls take zero-terminated strings, so a name holding a zero would be cut short
    // there and differ from the one checked.
    if (s.find('\0') != std::string::npos) return String();
    if (s[0] == '/') return String();
    if (s.size() >= 2 && s[1] == ':') return String();  // a drive letter
    std::vector<std::string> segs;
    for (const std::string& seg : splitSegments(s)) {
        // Refused wherever it stands, even in "a/../b", which would stay inside.
        if (seg == "..") return String();
        if (seg != ".") segs.push_back(seg);
    }
    if (segs.empty()) return String();

    // Every part of the name that already exists must stay inside the folder once links are
    // followed; the parts that do not exist yet are plain names and cannot lead out.
    char buf[PATH_MAX];
    // Skipped when the folder cannot be resolved, as when it does not exist yet; then only the
    // tests on the name itself apply.
    if (char* base = ::realpath(folder.nativePath().c_str(), buf)) {
        std::string root = base;
        std::string cur = root;
        for (std::string& seg : segs) {
            std::string next = join(cur, seg);
            struct stat st;
            if (::lstat(next.c_str(), &st) != 0) {
                // Opening applies the letter-case fallback, so the entry it would find is the
                // one to check, and the one to name in the result.
                std::string alt = findIgnoringCase(cur, seg);
                // Below a missing segment nothing exists, so the rest needs no link check.
                if (alt.empty()) break;
                seg = alt;
                next = join(cur, seg);
            }
            cur = next;
            char rbuf[PATH_MAX];
            char* real = ::realpath(cur.c_str(), rbuf);
            if (!real) return String();  // a dangling link could be followed out later
            std::string r = real;
            // The separator test tells a subfolder from a neighbour: for root "/srv/data", the
            // path "/srv/data2/x" has the same first 9 characters, but the next is "2". A root of
            // "/" already ends in the separator. A link back to the root itself is refused, since
            // the path must be longer.
            bool inside = r.size() > root.size() && r.compare(0, root.size(), root) == 0 &&
                          (root == "/" || r[root.size()] == '/');
            if (!inside) return String();
        }
    }
    std::string rel;
    for (const std::string& seg : segs) rel = rel.empty() ? seg : rel + "/" + seg;
    // Built on the folder's path as given, not its resolved form, with existing segments in their
    // spelling on disk.
    return File(folder, String::fromUtf8(rel)).getPath();
}

}  // namespace vexomir
