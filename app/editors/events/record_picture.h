// app/editors/events/record_picture.h - RecordPicture, the picture an event or address record shows:
// the computer file its imageid names, read strictly from inside the working folder's MEDIA folder.
#pragma once
#include <string>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "toolkit/controls/CC_image_view.h"

namespace stirpola {

/// Finds and reads the picture of a record. The record's `imageid` names a computer-file record
/// (type Y) whose file-name line is a name inside the media folder; a name from a data file may
/// be anything, so it is resolved strictly inside "MEDIA" under the working folder (no absolute
/// names, no "..", no symbolic link out of it). Anything that gives no picture (no imageid, no
/// such computer file, a refused name, a missing or unreadable file) shows none and says why in
/// the run log. Stateless; event thread only.
struct RecordPicture {
    /// The picture of `record`'s computer file; null with `reason` set ("" when the record has
    /// no picture at all, which is not worth a log line).
    static vexomir::Ref<vexomir::Image> load(PL* store, const PA* record, std::string& reason);
    /// Shows the picture in `cc` (none: the view is emptied); a failure's reason goes to the run
    /// log after `panel`'s name.
    static void show(vexomir::CC& cc, PL* store, const PA* record, const char* panel);
};

}  // namespace stirpola
