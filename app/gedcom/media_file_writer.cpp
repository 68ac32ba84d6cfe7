// app/gedcom/media_file_writer.cpp - link-free opening of the media folders, exclusive creation of media files there.
#include "app/gedcom/media_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Walks a chain of folders from a base folder, opening each step relative to the descriptor of the
// one before, and creates media files through such a descriptor. A finished walk leaves one open
// descriptor, which the listing reads through and the destructor closes; a failed walk closes what
// it opened. Folder steps and file names must pass the same single-name check, because ".." or a
// slash would lead elsewhere. The write by folder path makes the folder when needed and then hands
// its descriptor to the exclusive creation.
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
    // The "/" test keeps a root "/w" from matching "/wide". With root "/w" and found
    // "/w/MEDIA/TEMP", reading starts at 3 and gives "MEDIA" and "TEMP".
    if (found.size() > root.size() && found.compare(0, root.size(), root) == 0 && found[root.size()] == '/') {
        std::vector<std::string> parts;
        size_t at = root.size() + 1;
        while (at <= found.size()) {
            size_t end = found.find('/', at);
            if (end == std::string::npos) end = found.size();
            parts.push_back(found.substr(at, end - at));
            at = end + 1;
        }
        // Found names replace the steps one for one, so a differing count keeps the steps as
        // given.
        if (parts.size() == steps.size()) names = parts;
    }
    path_ = root;
    // The root may itself be reached through a link; O_NOFOLLOW applies only to the steps below
    // it.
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
            // This look only chooses the wording. A missing folder with `make` false leaves
            // refusal_ empty, which is why MediaStep::folderRefused has a text of its own.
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
    // Without this both destructors would close the same descriptor.
    other.fd_ = -1;
}

std::vector<std::string> OpenMediaFolder::names() const {
    std::vector<std::string> out;
    if (fd_ < 0) return out;
    // Opening "." gives a read position of its own, so each call lists from the start, and
    // closedir() leaves fd_ open.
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

MediaWriteResult writeNewMediaFileAt(int dfd, const String& name, const std::vector<ByteArray>& chunks) {
    std::string n = name.toUtf8();
    if (dfd < 0 || !plainName(n)) return MediaWriteResult::Failed;
    // O_EXCL makes the existence test and the creation one step; a link under that name also
    // counts as existing. The caller keeps ownership of dfd.
    int fd = ::openat(dfd, n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno == EEXIST ? MediaWriteResult::Exists : MediaWriteResult::Failed;
    bool ok = true;
    for (const ByteArray& a : chunks) {
        const int8_t* p = a.data();
        size_t left = static_cast<size_t>(a.lengthOrZero());
        while (ok && left > 0) {
            // A write may take only part: 4096 of 10000 bytes leaves 5904 for the next round.
            ssize_t w = ::write(fd, p, left);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            p += w;
            left -= static_cast<size_t>(w);
        }
        if (!ok) break;
    }
    // Closing can report a write error that came late, so it counts towards the result, and a
    // failed file loses its name again.
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlinkat(dfd, n.c_str(), 0);
    return ok ? MediaWriteResult::Written : MediaWriteResult::Failed;
}

MediaWriteResult writeNewMediaFile(const String& folder, const String& name, const std::vector<ByteArray>& chunks) {
    // Tested before mkdirs(), so a bad name leaves no new folder behind.
    if (!plainName(name.toUtf8())) return MediaWriteResult::Failed;
    File dir(folder);
    if (!dir.isDirectory()) dir.mkdirs();
    // The result of mkdirs() is not looked at; this open decides whether the folder is usable.
    int dfd = ::open(dir.nativePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return MediaWriteResult::Failed;
    MediaWriteResult r = writeNewMediaFileAt(dfd, name, chunks);
    ::close(dfd);
    return r;
}

}  // namespace stirpola
