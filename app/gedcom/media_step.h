// app/gedcom/media_step.h - MediaStep: the temporary pictures of a GEDCOM load moved into the media folder under permanent names, for the export and the native save.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/gedcom/media_file_writer.h"
#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"

namespace stirpola {

/// The media step of one file window, shared by its GEDCOM export and its native save. A GEDCOM
/// load writes its pictures to MEDIA/TEMP, named "TEMP/" + name by their computer-file records,
/// and the close of the file deletes those that no saved file names (PL::deleteTemps). Before a
/// save writes a record that names such a file, the step moves the file into MEDIA under a new name "MM" + six digits [+ "." + extension]: it
/// copies it (never over an existing file, never through a link, the copy given its name only
/// when whole, on disk and still a copy of the source as it is), removes the temporary original
/// (only while it is the very file copied, unchanged), sets the record's name to the new one
/// and sends RECORD_CHANGED about it through the store (the original is then no longer the
/// close's to delete: PL::keepLoadMedia). Only a plain file of exactly the name the record gives
/// is read (a link, a fifo or a device is refused without waiting on it; a name holding U+FFFD
/// is refused, since it names no one file exactly). A temporary name moved once maps to its
/// new name for the window's whole life, so a second record naming it gets the same name and no
/// second copy. A copy that fails or is refused leaves the record and the temporary file as they
/// were; its name is listed in refused() and the reason written to the run log. So does a
/// temporary file that changed or was replaced while it was moved: it is never deleted, and no
/// copy of it is left in the media folder.
///
/// Runs on the event thread within one save; begin() starts each save and finish() ends it.
class MediaStep : public vexomir::Object {
public:
    MediaStep();
    const char* className() const override { return "MediaStep"; }

    /// True when the name lies in the temporary folder: at least 5 characters, "TEMP" in capitals
    /// and then "/" or "\".
    static bool isTempFile(const CharArray& name);

    /// The media folder; FrameSettings::userdir() + "/MEDIA" until set.
    void setMediaFolder(const vexomir::String& folder) { mediaFolder_ = folder; }
    /// The source of random numbers in [0, 1) for new names (tests fix it).
    void setRandom(std::function<double()> random) { random_ = std::move(random); }

    /// Starts a save: the numbers taken are read from the media folder again when the save first
    /// needs a new name, and the count of renamed records and the list of refused names are
    /// emptied.
    void begin();
    /// Rebuilds mediaNumbers() from the media folder's listing.
    void scanMediaFolder();
    /// Numbers taken by permanent media names, ascending: those found by the last scan and those
    /// given since.
    std::vector<int> mediaNumbers() const;
    /// The name this step gave to a temporary name it moved before, or null.
    CharArray getExistingName(const CharArray& name) const;
    /// A new permanent name "MM" + six digits [+ "." + the extension of the file's own name, when
    /// it is 1 to 8 letters and digits]; null when every number is taken.
    CharArray getNewName(const CharArray& path);

    /// The step for one computer-file record of `store`: the name the record carries afterwards
    /// (its own name when that is not temporary, or the new one), or null when its temporary file
    /// could not be moved (the record then keeps its name). `source` is the events' source.
    CharArray moveToMedia(PA& file, PL& store, vexomir::Object* source);
    /// The step for every computer-file record of the store that names a temporary file, in the
    /// store's order (the native save, which writes them all).
    void moveAll(PL& store, vexomir::Object* source);

    /// Ends a save: the media folders it opened are closed.
    void finish();

    /// Records renamed since begin().
    int renamed() const { return renamed_; }
    /// The temporary names not moved since begin(), each once, in the order met.
    const std::vector<std::string>& refused() const { return refused_; }

private:
    vexomir::String mediaFolder() const;
    /// The media folder (with `temp`, its TEMP folder), each step a real folder, never a link.
    OpenMediaFolder openMedia(bool temp) const;
    /// The same, opened once a save (at its first use) and kept until finish().
    const OpenMediaFolder& folder(bool temp);
    /// Lists the name as not moved (once).
    void refuse(const CharArray& name);
    /// False for an open folder; else logs why `name` is not moved, lists it, and gives true.
    bool folderRefused(const OpenMediaFolder& folder, const CharArray& name);
    /// What a copy gave: the new name (null when not copied), the identity of the source as it
    /// was copied (the open file, with the digest of the bytes read) and of the copy as named;
    /// `changed` when the source changed while it was read (nothing is named then).
    struct Copy {
        CharArray name;
        MediaFileIdentity source;
        MediaFileIdentity copy;
        bool changed = false;
    };
    /// Copies the open plain file `in` (`source`, for the run log; `component` of the temporary
    /// folder) into the media folder `to` as a new file under a new name, drawn again while one
    /// is taken; the name is given once the copy is whole and the source still as it was.
    Copy copyFile(int in, const std::string& source, const OpenMediaFolder& to, const CharArray& tempName,
                  const std::string& component);

    static constexpr int NUMBERS = 999991;  ///< "MM" numbers 0 to 999,990
    /// Which numbers are taken (one flag a number, so a media folder of any size is read and
    /// searched in time proportional to it), and how many.
    std::vector<bool> taken_;
    int takenCount_ = 0;
    std::optional<OpenMediaFolder> temp_;
    std::optional<OpenMediaFolder> media_;
    /// Each temporary name moved by this step and the new name it was given (the life of the
    /// window, across saves).
    std::unordered_map<std::string, CharArray> moved_;
    vexomir::String mediaFolder_;
    std::function<double()> random_;
    bool scanned_ = false;
    int renamed_ = 0;
    std::vector<std::string> refused_;
    std::unordered_set<std::string> refusedSet_;
};

}  // namespace stirpola
