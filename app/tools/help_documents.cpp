// app/tools/help_documents.cpp - the help documents written into an empty HELP folder at start.
#include "app/tools/help_documents.h"

#include <sys/stat.h>

#include <string_view>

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

// The document's lines, as the tool files write them (each ends with a line end).
BP linesOf(const char* text) {
    BP lines(64, 64);
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        lines.add(String::fromUtf8(std::string(rest.substr(0, end))));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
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
        // Never over a file of that name (the folder was seen to hold no help file).
        String path = ToolFiles::inside("HELP", String(d.name));
        std::string why = path.isNull()        ? "its name leads out of the folder"
                          : File(path).exists() ? "a file of that name is there already"
                                                : ToolFiles::writeLines(path, linesOf(d.text));
        if (why.empty())
            ++written;
        else
            log.push_back(std::string("Help document ") + d.name + " not written: " + why + ".");
    }
    log.push_back("Help documents written: " + std::to_string(written) + " into " + where);
    return log;
}

}  // namespace stirpola
