// app/reports/output/open_data_files.cpp - OpenDataFiles: the report windows' stores and the check of an output's path against their files.
#include "app/reports/output/open_data_files.h"

#include <map>

#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

namespace {
// Records which store each window is attached to and turns down output paths that would hit such a
// store's file. The map holds weak references, so an entry does not keep its store alive, and
// contains asks each living store for its file name at the moment of the check. Callers read a
// null String from refuseTarget or targetRefusal as permission to write.
std::map<const void*, WeakRef<PL>>& attached() {
    static std::map<const void*, WeakRef<PL>> m;
    return m;
}
}  // namespace

void OpenDataFiles::attach(const void* who, PL* store) {
    if (store) attached()[who] = WeakRef<PL>(store);
    else attached().erase(who);
}

bool OpenDataFiles::contains(const String& path) {
    if (path.isNull() || path.isEmpty()) return false;
    File chosen(path);
    for (auto it = attached().begin(); it != attached().end();) {
        Ref<PL> store = it->second.lock();
        if (!store) {
            // Entries of stores that are gone are removed during the search; erase returns the
            // next entry, so the loop must not advance again.
            it = attached().erase(it);
            continue;
        }
        const String& name = store->getFileName();
        if (!name.isNull() && !name.isEmpty() &&
            (chosen.isSameFileForWriting(File(name)) || chosen == File(name)))
            return true;
        ++it;
    }
    return false;
}

String OpenDataFiles::refusal() { return String("Error:\nThe file chosen is the open data file.\nNo action taken.\n"); }

String OpenDataFiles::targetRefusal(const String& path) {
    if (path.isNull()) return String();
    WriteTarget t = WriteTarget::of(File(path));
    if (!t.refused()) return String();
    return String::fromUtf8("Error:\nThe file\n" + path.toUtf8() +
                            (t.readonly ? "\nis marked readonly.\n" : "\ncannot be written: " + t.why + ".\n") +
                            "No action taken.\n");
}

String OpenDataFiles::refuseTarget(const String& path) {
    // Tested first, so an open data file that is also read-only gets the open-file message.
    if (contains(path)) return refusal();
    return targetRefusal(path);
}

}  // namespace stirpola
