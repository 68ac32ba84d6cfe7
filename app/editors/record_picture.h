// app/editors/record_picture.h - RecordPicture, the picture a record shows: the computer file its
// imageid names (or any computer file), read strictly from inside the working folder's MEDIA folder.
#pragma once
#include <string>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "platform/lang/lang_string.h"
#include "toolkit/controls/CC_image_view.h"

namespace stirpola {

class ThumbnailCache;

/// Finds and reads the picture of a record. The record's `imageid` names a computer-file record
/// (type Y) whose file-name line is a name inside the media folder; a name from a data file may
/// be anything, so it is resolved strictly inside "MEDIA" under the working folder (no absolute
/// names, no "..", no symbolic link out of it). Anything that gives no picture (no imageid, no
/// such computer file, a refused name, a missing or unreadable file) shows none and says why in
/// the run log. The editors of every kind (persons, couples, events, addresses, evidence) show
/// their pictures here, through the thumbnail cache they use (the person and couple editors their
/// evidence panel's own, the global event, address and evidence editors the shared ones).
/// Stateless; event thread only.
struct RecordPicture {
    /// The file name of a computer-file record (user line FILE_NAME), null for none.
    static vexomir::CharArray fileName(const PA& file);
    /// The path of a media name inside the media folder; null when empty or leading out.
    static vexomir::String path(const vexomir::CharArray& name);
    /// The computer-file record (type Y) `record`'s imageid names; null when none.
    static vexomir::Ref<PA> file(PL* store, const PA* record);
    /// The picture of the computer-file record `file`; null with `reason` set.
    static vexomir::Ref<vexomir::Image> loadFile(const PA& file, std::string& reason);
    /// The picture of `record`'s computer file; null with `reason` set ("" when the record has
    /// no picture at all, which is not worth a log line).
    static vexomir::Ref<vexomir::Image> load(PL* store, const PA* record, std::string& reason);
    /// Shows `record`'s picture in `cc` through `cache` (read, reduced and kept there; what
    /// cannot be shown the cache says in the run log); none: the view is emptied.
    static void show(vexomir::CC& cc, PL* store, const PA* record, ThumbnailCache& cache);
    /// Shows the picture of the media name in `cc` through `cache`; false (the view emptied)
    /// when it gives none.
    static bool showName(vexomir::CC& cc, const vexomir::CharArray& name, ThumbnailCache& cache);
};

}  // namespace stirpola
