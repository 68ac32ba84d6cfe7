// toolkit/util/AJ_file_name_filter.h - AJ, the file dialog's filter by file-name extension.
#pragma once

#include "platform/io/file.h"
#include "platform/lang/lang_object.h"

namespace vexomir {

/// Accepts folders (so the user can move between them) and files whose extension, the text after
/// the last full stop, matches one of the given extensions, ignoring case. Extensions are given
/// without the full stop ("per"); one given with it never matches. One thread at a time.
class AJ : public Object {
public:
    /// No extensions: folders only.
    AJ() = default;
    /// A null extension fails with NullError.
    explicit AJ(const String& extension);
    /// A null array or element fails with NullError.
    explicit AJ(const Array<String>& extensions);

    const char* className() const override { return "AJ"; }

    /// Whether the dialog shows the entry `name` of `folder`. A null name fails with NullError.
    virtual bool accept(const File& folder, const String& name) const;

private:
    Array<String> x_ = Array<String>(0);
};

}  // namespace vexomir
