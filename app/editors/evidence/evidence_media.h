// app/editors/evidence/evidence_media.h - EvidenceMedia, the media files of computer-file records: a
// record's name resolved inside the MEDIA folder, a chosen file copied in, and the image viewer hook.
#pragma once
#include <functional>
#include <string>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// What the evidence editors do with the media folder ("MEDIA" under the working folder). A
/// record's media name and its path inside the folder come from RecordPicture.
/// Stateless but for the viewer hook; event thread only.
///
/// Safety: a name from a record (user line 1 of a computer-file record) resolves strictly
/// inside the media folder (RecordPicture::path: no "..", no absolute name, no link out), or
/// not at all. Copying in never overwrites: the new file is
/// created exclusively in the media folder, opened step by step without following links.
struct EvidenceMedia {
    /// True when the name resolves inside the media folder to a readable file that begins as a
    /// picture format the image view reads (JPEG, PNG, GIF, BMP, TIFF).
    static bool isPicture(const vexomir::CharArray& name);
    /// "id  description" of a computer-file record (the file list's line, not cut).
    static vexomir::CharArray fileLine(const PA& file);

    /// The outcome of copying a chosen file into the media folder.
    struct Copied {
        vexomir::String name;  ///< the name inside the media folder (null: not copied)
        std::string refusal;   ///< why not, when not
    };
    /// Copies the file at `source` into the media folder under a name no file there has: its
    /// own name when free, else the name with "_2", "_3" ... before its suffix. A file that is
    /// already inside the media folder is not copied: its name there is given. Nothing is
    /// overwritten; a failed copy leaves no partial file.
    static Copied copyIn(const vexomir::String& source);

    /// Opens the image viewer on a media name (the tool windows set it at start; none: nothing
    /// opens). False when nothing opened.
    using Viewer = std::function<bool(const vexomir::CharArray& name)>;
    static void setViewer(Viewer v);
    static bool view(const vexomir::CharArray& name);

    /// True when a record other than `except` names the file (a global evidence record holding
    /// it in its file list, or a record showing it as its picture).
    static bool usedElsewhere(PL& store, const PA& file, int except);
};

}  // namespace stirpola
