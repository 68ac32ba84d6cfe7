// app/services/media_folder.h - the media folders opened without following links; media files written
// beside their names and put in place whole, removed and swept only inside those folders.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/lang/lang_string.h"

namespace stirpola {

enum class MediaWriteResult { Written, Exists, Failed };

/// A media folder below a base folder (the working folder), opened step by step so that each
/// step is a real folder: a symbolic link (wherever it leads) or a file on the way is refused and
/// nothing is read, written or deleted through it. Each step's name is the one the program's paths
/// find (an existing "media" where "MEDIA" is missing). Owns its descriptor; one thread; move-only.
class OpenMediaFolder {
public:
    /// Opens base/steps..., making missing steps when `make`. Check ok(); refusal() says why not.
    OpenMediaFolder(const vexomir::String& base, const std::vector<std::string>& steps, bool make);
    ~OpenMediaFolder();
    OpenMediaFolder(OpenMediaFolder&& other) noexcept;
    OpenMediaFolder& operator=(OpenMediaFolder&&) = delete;
    OpenMediaFolder(const OpenMediaFolder&) = delete;
    OpenMediaFolder& operator=(const OpenMediaFolder&) = delete;

    bool ok() const { return fd_ >= 0; }
    /// The open folder's descriptor, -1 when not open.
    int fd() const { return fd_; }
    /// The folder's path (when not open, the path of the step that failed).
    const std::string& path() const { return path_; }
    /// Why the folder is not open ("... is a symbolic link, not a real folder inside the working
    /// folder"); empty when it is open, or when a step is missing and `make` was false.
    const std::string& refusal() const { return refusal_; }
    /// "MEDIA FOLDER REFUSED: " and the refusal, the words the run log and the reports give a
    /// refused folder (empty when nothing was refused).
    std::string refusedLine() const;
    /// The names in the folder (empty when not open).
    std::vector<std::string> names() const;

    enum class Removal { Removed, Missing, Refused, Failed };
    /// Deletes the plain file `name` (one plain name) of the folder. A symbolic link, a folder or
    /// anything else that is not a real file is left alone (Refused, `why` saying what it is), as
    /// is a name that is not one plain name; a missing name is Missing; a failed delete Failed.
    Removal removeFile(const std::string& name, std::string& why) const;
    /// Removes the unfinished files that writes of the folder left when their process ended (the
    /// saves' sweep, through this folder only); gives their paths. None when not open.
    std::vector<std::string> removeLeftovers() const;

private:
    int fd_ = -1;
    std::string path_;
    std::string refusal_;
};

/// A new file of an open folder, written beside its final name under the name the saves give their
/// unfinished files (".NAME.newPID-N", swept at the next start when the writer is gone) and given
/// its name only once it is whole; it never replaces a file of that name. Until then nothing
/// stands under the final name, so a write that is cut short (a kill, a full disk) leaves no short
/// file that looks finished. Without commit the unfinished file is removed. One thread.
class MediaFileBeside {
public:
    /// Starts the file `name` (one plain name) in the open folder `dirfd`: Exists when the name is
    /// taken (nothing is written then), Failed when the name is not one plain name or the
    /// unfinished file cannot be made. status() gives the outcome.
    MediaFileBeside(int dirfd, const std::string& name);
    ~MediaFileBeside();
    MediaFileBeside(const MediaFileBeside&) = delete;
    MediaFileBeside& operator=(const MediaFileBeside&) = delete;

    /// Written while the file is in hand and nothing failed; Exists or Failed otherwise.
    MediaWriteResult status() const { return status_; }
    /// Appends bytes; false (and Failed) when the write fails.
    bool write(const void* bytes, size_t n);
    /// Gives the file its name: Written; Exists when a file of that name came meanwhile; Failed on
    /// any other failure. Only Written leaves a file behind. With `flush` the content is on disk
    /// before the name is given, and the name after (as the saves do, so a power cut cannot leave
    /// a short file either); a file that only lives while its data file is open (a load's
    /// temporary pictures) need not wait for that.
    MediaWriteResult commit(bool flush);
    /// Why the last failure happened ("write failed: No space left on device"), empty otherwise.
    const std::string& failure() const { return failure_; }

private:
    void drop() noexcept;
    int dirfd_;
    int fd_ = -1;
    std::string name_;
    std::string temp_;
    std::string failure_;
    MediaWriteResult status_ = MediaWriteResult::Failed;
};

/// The start's sweep of the media folders: removes the unfinished files that interrupted writes
/// left in `base`/MEDIA and `base`/MEDIA/TEMP (see OpenMediaFolder::removeLeftovers) and gives
/// their paths. A linked folder is not swept; `refused` receives the line that says so.
std::vector<std::string> removeMediaLeftovers(const vexomir::String& base, std::vector<std::string>& refused);

/// Writes the byte arrays, in order, as the new file `name` in the open folder `dirfd`, through
/// MediaFileBeside (not flushed to disk: see commit): an existing name gives Exists and leaves
/// that file alone; a name with a separator, "." or ".." is refused (Failed); a failure leaves
/// nothing behind (Failed).
MediaWriteResult writeNewMediaFileAt(int dirfd, const vexomir::String& name,
                                     const std::vector<vexomir::ByteArray>& chunks);
/// The same into the folder at `folder` (made when missing).
MediaWriteResult writeNewMediaFile(const vexomir::String& folder, const vexomir::String& name,
                                   const std::vector<vexomir::ByteArray>& chunks);

}  // namespace stirpola
