// app/services/media_folder.h - media files written beside their names and put in place whole, swept only
// inside the media folders opened without following links (OpenMediaFolder, app/model/open_media_folder.h).
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/model/open_media_folder.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

enum class MediaWriteResult { Written, Exists, Failed };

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
    /// Appends bytes, gathered in a buffer of BUFFER bytes and written a buffer at a time (a
    /// picture comes in pieces of a few dozen bytes); false (and Failed) when a write fails.
    bool write(const void* bytes, size_t n);
    /// Writes out what the buffer holds and puts the content on disk, the name not given yet;
    /// false (and Failed) on a failure. A commit after it need not wait for the disk again.
    bool flush();
    /// Gives the file its name: Written; Exists when a file of that name came meanwhile; Failed on
    /// any other failure. Only Written leaves a file behind. With `flush` the content is on disk
    /// before the name is given, and the name after (as the saves do, so a power cut cannot leave
    /// a short file either); a file that only lives while its data file is open (a load's
    /// temporary pictures) need not wait for that.
    MediaWriteResult commit(bool flush);
    /// Why the last failure happened ("write failed: No space left on device"), empty otherwise.
    const std::string& failure() const { return failure_; }
    /// The file written, as named, once commit gave Written.
    const MediaFileIdentity& identity() const { return identity_; }

    static constexpr size_t BUFFER = 64 * 1024;

private:
    void drop() noexcept;
    /// Writes `n` bytes straight to the file; false (and Failed) when that fails.
    bool writeOut(const char* p, size_t n);
    /// Writes out the buffer.
    bool writeBuffer();
    int dirfd_;
    std::unique_ptr<char[]> buffer_;
    size_t buffered_ = 0;
    bool flushed_ = false;
    int fd_ = -1;
    std::string name_;
    std::string temp_;
    std::string failure_;
    MediaDigest digest_;
    MediaFileIdentity identity_;
    MediaWriteResult status_ = MediaWriteResult::Failed;
};

/// The start's sweep of the media folders: removes the unfinished files that interrupted writes
/// left in `base`/MEDIA and `base`/MEDIA/TEMP (see OpenMediaFolder::removeLeftovers) and gives
/// their paths. A linked folder is not swept; `refused` receives the line that says so.
std::vector<std::string> removeMediaLeftovers(const vexomir::String& base, std::vector<std::string>& refused);

/// Writes the byte arrays, in order, as the new file `name` in the open folder `dirfd`, through
/// MediaFileBeside (not flushed to disk: see commit): an existing name gives Exists and leaves
/// that file alone; a name with a separator, "." or ".." is refused (Failed); a failure leaves
/// nothing behind (Failed). With `written`, Written tells which file was made and Failed why.
struct MediaFileWritten {
    MediaFileIdentity identity;
    std::string failure;
};
MediaWriteResult writeNewMediaFileAt(int dirfd, const vexomir::String& name,
                                     const std::vector<vexomir::ByteArray>& chunks, MediaFileWritten* written = nullptr);
/// The same into the folder at `folder` (made when missing).
MediaWriteResult writeNewMediaFile(const vexomir::String& folder, const vexomir::String& name,
                                   const std::vector<vexomir::ByteArray>& chunks);

}  // namespace stirpola
