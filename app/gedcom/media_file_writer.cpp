// app/gedcom/media_file_writer.cpp - exclusive, link-free creation of media files in the media folder.
#include "app/gedcom/media_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

MediaWriteResult writeNewMediaFile(const String& folder, const String& name, const std::vector<ByteArray>& chunks) {
    std::string n = name.toUtf8();
    if (n.empty() || n == "." || n == ".." || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
        n.find('\0') != std::string::npos)
        return MediaWriteResult::Failed;
    File dir(folder);
    if (!dir.isDirectory()) dir.mkdirs();
    int dfd = ::open(dir.nativePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return MediaWriteResult::Failed;
    int fd = ::openat(dfd, n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        int err = errno;
        ::close(dfd);
        return err == EEXIST ? MediaWriteResult::Exists : MediaWriteResult::Failed;
    }
    bool ok = true;
    for (const ByteArray& a : chunks) {
        const int8_t* p = a.data();
        size_t left = static_cast<size_t>(a.lengthOrZero());
        while (ok && left > 0) {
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
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlinkat(dfd, n.c_str(), 0);
    ::close(dfd);
    return ok ? MediaWriteResult::Written : MediaWriteResult::Failed;
}

}  // namespace stirpola
