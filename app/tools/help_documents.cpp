// app/tools/help_documents.cpp - the help documents written into an empty HELP folder at start.
#include "app/tools/help_documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/tools/RA_help_window.h"
#include "app/tools/tool_files.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

std::string HelpDocuments::title(const Document& d) {
    std::string t(d.text);
    return t.substr(0, t.find('\n'));
}

namespace {

// Writes `text` as the new file `path`: made here (never one that exists, never through a
// link); removed again when it could not be written whole. "" when written, else why not.
std::string writeNew(const std::string& path, const char* text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno == EEXIST ? "a file of that name is there already" : std::strerror(errno);
    size_t left = std::strlen(text);
    const char* at = text;
    std::string why;
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing written";
            break;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (!why.empty()) ::unlink(path.c_str());
    return why;
}

}  // namespace

std::vector<std::string> HelpDocuments::seed() {
    std::vector<std::string> log;
    File folder(ToolFiles::folderPath("HELP"));
    const std::string where = folder.getAbsolutePath().toUtf8();
    struct stat st;
    if (::lstat(folder.nativePath().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        log.push_back("Help documents not written: " + where + " is not a folder of its own.");
        return log;
    }
    Array<String> names = folder.list();
    for (int i = 0; !names.isNull() && i < names.length(); i++)
        if (RA::listsName(1, names[i])) return log;  // the user's own help files (or ours, kept)
    int written = 0;
    for (const Document& d : all()) {
        String path = ToolFiles::inside("HELP", String(d.name));
        std::string why = path.isNull() ? "its name leads out of the folder" : writeNew(File(path).nativePath(), d.text);
        if (why.empty())
            ++written;
        else
            log.push_back(std::string("Help document ") + d.name + " not written: " + why + ".");
    }
    log.push_back("Help documents written: " + std::to_string(written) + " into " + where);
    return log;
}

}  // namespace stirpola
