// toolkit/util/AJ_file_name_filter.cpp - file-name filter by extension.
#include "toolkit/util/AJ_file_name_filter.h"

namespace vexomir {

AJ::AJ(const String& extension) {
    if (extension.isNull()) throw NullError("extension is null");
    x_ = Array<String>{extension.toLowerCase()};
}

AJ::AJ(const Array<String>& extensions) {
    if (extensions.isNull()) throw NullError("extensions are null");
    Array<String> x(extensions.length());
    for (int i = 0; i < x.length(); ++i) {
        if (extensions[i].isNull()) throw NullError("extension is null");
        x[i] = extensions[i].toLowerCase();
    }
    x_ = x;
}

bool AJ::accept(const File& folder, const String& name) const {
    if (name.isNull()) throw NullError("name is null");
    if (File(folder, name).isDirectory()) return true;
    int i = name.lastIndexOf(u'.');
    if (i <= 0 || i == name.length() - 1) return false;
    String ext = name.substring(i + 1).toLowerCase();
    for (const String& e : x_)
        if (e.equals(ext)) return true;
    return false;
}

}  // namespace vexomir
