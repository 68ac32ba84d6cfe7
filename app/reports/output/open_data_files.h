// app/reports/output/open_data_files.h - OpenDataFiles: the data files open in the report windows, which no output may replace.
#pragma once
#include "app/model/PL_record_store.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// The data files of the open stores, as the windows attached to them know them: each open
/// file's navigator has one report window, attached to its store, and each tree window's
/// worksheet is attached to the store it shows. The report window, the tree window's worksheet
/// and the image viewer refuse to write a PDF file (or any output) over one of them. Event
/// thread only.
struct OpenDataFiles {
    /// `who` (a window) is attached to `store` from now on; null detaches it.
    static void attach(const void* who, PL* store);
    /// True when `path` names the file of an attached store (the same file on disk, whatever
    /// the path) or, when the file does not exist yet, the same path.
    static bool contains(const vexomir::String& path);
    /// "Error:\nThe file chosen is the open data file.\nNo action taken.\n"
    static vexomir::String refusal();
    /// Why an output cannot be written at `path` (the writers' check, WriteTarget), as a box's
    /// text: "Error:\nThe file\n", the path, "\nis marked readonly.\nNo action taken.\n" for a
    /// read-only target, "\ncannot be written: " and the reason for any other refused one (a
    /// folder, a name ending in "/", a missing or read-only folder); null when it can be.
    static vexomir::String targetRefusal(const vexomir::String& path);
    /// The one check an output's target goes through before any "Replace it?" question:
    /// `refusal()` for an open data file, else `targetRefusal(path)`; null when it may be written.
    static vexomir::String refuseTarget(const vexomir::String& path);
};

}  // namespace stirpola
