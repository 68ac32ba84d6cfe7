// app/reports/generators/PR_folder_listings.cpp - PR's listings of the program's data folders
// (RPT011-RPT015).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/reports/generators/PR_file_reports.h"
#include "app/services/frame_services.h"
#include "app/services/media_folder.h"
#include "platform/io/atomic_file_output.h"

namespace stirpola {

using vexomir::CharArray;
using vexomir::File;
using vexomir::String;

namespace {

/// The entries of a folder, sorted by their bytes, without "." and ".."; false when the folder
/// cannot be read. Names are taken as the system gives them: a "\\" in a name is part of it.
bool folderEntries(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    if (!vexomir::file_access::permits(path, 4)) return false;
    DIR* d = ::opendir(path.c_str());
    if (!d) return false;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(std::move(n));
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return true;
}

bool isReadOnly(const std::string& path) {
    return !vexomir::file_access::permits(path, 2) && vexomir::file_access::permits(path, 4);
}

}  // namespace

void PR::folderListing(int index, const char* folder) {
    header(index);
    File dir(FrameSettings::userdir() + "/" + folder + "/");
    if (!dir.isDirectory()) {
        bz.reset();
        bz.a("Directory ").a(folder).a(" not found.");
        addLine(bz);
        return;
    }
    if (std::strcmp(folder, "MEDIA") == 0) {
        // The media folder is read only as the loads write it: a real folder of the working
        // folder, never a link to somewhere else.
        OpenMediaFolder media(FrameSettings::userdir(), {folder}, false);
        if (!media.refusal().empty()) {
            bz.reset();
            appendFitting(bz, String::fromUtf8(media.refusedLine() + ". Its files were not listed.").toCharArray());
            addLine(bz);
            return;
        }
    }
    int n = filelist(dir);
    addEmpty();
    bz.reset();
    bz.a("Number listed:  ").a(n);
    addLine(bz);
    footer();
}

int PR::filelist(const File& folder) {
    return listFolder(folder.nativePath());
}

int PR::listFolder(const std::string& path) {
    std::vector<std::string> names;
    if (!folderEntries(path, names)) return 0;
    int count = 0;
    for (const std::string& name : names) {
        // The entry is named by its own path, never remapped, and looked at without following a
        // link: a link may lead out of the program's folders (or back up into them), so it is
        // named, never followed, and not counted.
        std::string entry = path + "/" + name;
        CharArray shown = String::fromUtf8(name).toCharArray();
        struct stat st;
        bool known = ::lstat(entry.c_str(), &st) == 0;
        bz.reset();
        appendFitting(bz, shown, 48);
        if (known && S_ISLNK(st.st_mode)) {
            bz.a("  (link, not followed)");
            addLine(bz);
        } else if (known && S_ISDIR(st.st_mode)) {
            bz.a("  (Start of Directory)");
            if (isReadOnly(entry)) bz.a("  (read-only)");
            addLine(bz);
            count += listFolder(entry);
            bz.reset();
            appendFitting(bz, shown, 48);
            bz.a("  (End of Directory)");
            addLine(bz);
        } else if (known && S_ISREG(st.st_mode) && vexomir::AtomicFileOutputStream::isLeftoverName(name)) {
            // The unfinished new file of a save (one in hand, or one cut short in an earlier run)
            // is no data file.
            bz.a("  (unfinished save, not counted)");
            addLine(bz);
        } else {
            int64_t length = known && S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
            bz.a("  (").a(length).a(" bytes)");
            if (isReadOnly(entry)) bz.a("  (read-only)");
            addLine(bz);
            count++;
        }
    }
    return count;
}

}  // namespace stirpola
