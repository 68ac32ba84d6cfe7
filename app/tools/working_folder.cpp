// app/tools/working_folder.cpp - the program's folders and help documents made at every start.
#include "app/tools/working_folder.h"

#include <sys/stat.h>

#include "app/services/frame_services.h"
#include "app/tools/help_documents.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

// Prepares the working folder at a start and returns the log lines for it. prepare walks the names
// from folders in their listed order, so MEDIA is handled before MEDIA/TEMP, and then seeds the
// help documents.
const std::vector<const char*>& WorkingFolder::folders() {
    static const std::vector<const char*> names = {"DATA", "MEDIA",  "MEDIA/TEMP", "PAD", "REPORTS", "PDF",
                                                   "CSV",  "CONFIG", "HELP",       "MSG", "USERMEMO"};
    return names;
}

std::vector<std::string> WorkingFolder::prepare() {
    std::vector<std::string> log;
    const std::string base = FrameSettings::userdir().toUtf8();
    for (const char* n : folders()) {
        File f(String(base + "/" + n));
        struct stat parent;
        // Only nested names need this test. lstat looks at the parent itself, so a link to a
        // folder fails S_ISDIR.
        if (std::string(n).find('/') != std::string::npos &&
            (::lstat(f.getParentFile().nativePath().c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode)))
            continue;
        // A failed mkdir adds no log line and does not stop the loop.
        if (!f.exists() && f.mkdir()) log.push_back(std::string("Generated ") + n + " Directory");
    }
    std::vector<std::string> help = HelpDocuments::seed();
    log.insert(log.end(), help.begin(), help.end());
    return log;
}

}  // namespace stirpola
