// app/reports/generators/PR_folder_listings.cpp - PR's listings of the program's data folders
// (RPT011-RPT015).
#include <sys/stat.h>

#include "app/reports/generators/PR_file_reports.h"
#include "app/services/frame_services.h"

namespace stirpola {

using vexomir::File;
using vexomir::String;

namespace {

/// True when the entry itself is a symbolic link (whatever it points at, even nothing).
bool isLink(const File& f) {
    struct stat st;
    return ::lstat(f.nativePath().c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isReadOnly(const File& f) {
    return !f.canWrite() && f.canRead();
}

}  // namespace

void PR::folderListing(int index, const char* folder) {
    header(index);
    File dir(FrameSettings::userdir() + "\\" + folder + "\\");
    if (!dir.isDirectory()) {
        bz.reset();
        bz.a("Directory ").a(folder).a(" not found.");
        addLine(bz);
        return;
    }
    int n = filelist(dir);
    addEmpty();
    bz.reset();
    bz.a("Number listed:  ").a(n);
    addLine(bz);
    footer();
}

int PR::filelist(const File& folder) {
    vexomir::Array<String> names = folder.list();
    if (names.isNull()) return 0;
    int count = 0;
    for (int i = 0; i < names.length(); i++) {
        File f(folder, names[i]);
        bz.reset();
        appendFitting(bz, names[i].toCharArray(), 48);
        if (isLink(f)) {
            // A link may lead out of the program's folders (or back up into them): it is named,
            // never followed, and not counted.
            bz.a("  (link, not followed)");
            addLine(bz);
        } else if (f.isDirectory()) {
            bz.a("  (Start of Directory)");
            if (isReadOnly(f)) bz.a("  (read-only)");
            addLine(bz);
            count += filelist(f);
            bz.reset();
            appendFitting(bz, names[i].toCharArray(), 48);
            bz.a("  (End of Directory)");
            addLine(bz);
        } else {
            bz.a("  (").a(static_cast<int64_t>(f.length())).a(" bytes)");
            if (isReadOnly(f)) bz.a("  (read-only)");
            addLine(bz);
            count++;
        }
    }
    return count;
}

}  // namespace stirpola
