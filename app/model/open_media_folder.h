// app/model/open_media_folder.h - the media folders opened without following links; real files deleted only there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/lang/lang_string.h"

namespace stirpola {

/// True when `name` is one plain file name: not empty, not "." or "..", without a separator
/// ('/' or '\\') or a NUL.
bool isPlainMediaName(const std::string& name);

/// The file name of a computer-file record's temporary media name ("TEMP/" or "TEMP\" in
/// capitals, then the name) when that name is one plain name of MEDIA/TEMP, without ":"; empty
/// otherwise (not a temporary name, or one that would lead elsewhere). A name holding U+FFFD or
/// a lone surrogate is empty too: it stands for bytes that are not UTF-8 text (or for a file
/// whose name only reads the same), so it names no one file exactly. A save moves only files
/// named so. With `why`, a non-empty name that gives nothing is told the reason.
std::string tempMediaComponent(const vexomir::CharArray& name, std::string* why = nullptr);

/// Which file a name stood for, and with what in it, when the program last changed it (its
/// rename into place included): its device and inode, and what neither a later file at a reused
/// inode nor the same file changed since can share with it: its change time to the nanosecond, its
/// size, the inode's generation where the file system keeps one (-1 where it keeps none) and a
/// digest of its content (MediaDigest). The default identity matches no file.
struct MediaFileIdentity {
    std::uint64_t dev = 0;
    std::uint64_t ino = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanos = 0;
    std::int64_t size = -1;
    std::int64_t generation = -1;
    std::uint64_t digest = 0;
    friend bool operator==(const MediaFileIdentity&, const MediaFileIdentity&) = default;
};

/// The digest of a media file's content, fed in pieces (64-bit FNV-1a): with the change time and
/// the size it tells a file rewritten in place within one tick of the file system's clock.
class MediaDigest {
public:
    void add(const void* bytes, size_t n);
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

/// The identity of the open file `fd` with the content digest `digest`; false when the file
/// cannot be read (the identity then matches no file).
bool mediaFileIdentity(int fd, std::uint64_t digest, MediaFileIdentity& out);
/// The identity of the open file `fd` (open for reading) as it is now, its whole content read for
/// the digest; false when it cannot be read or is not a plain file.
bool readMediaFileIdentity(int fd, MediaFileIdentity& out);
/// True when the two identities differ only in their digests: the same file, as far as its
/// status tells, with no change since (the content aside).
bool sameMediaFileStatus(const MediaFileIdentity& a, const MediaFileIdentity& b);

/// The moments of a picture's copy and removal at which another program could change the file
/// under its name. A watcher installed with setMediaMomentWatcher is called at each (the tests put
/// another file there then); none is installed in the program.
enum class MediaMoment {
    CopyOpened,  ///< the picture to be copied is open, nothing of it read yet
    CopyRead,    ///< the copy has read its first block, the rest still to come
    Checked,     ///< a removal told the file under the name, before it moves the name aside
    MovedAside,  ///< the name moved aside (`aside`), before what was moved is told again
};
/// The watcher: the moment, the open folder, the file's name and, at MovedAside, the name aside.
using MediaMomentWatcher = std::function<void(MediaMoment, int dirfd, const std::string& name, const std::string& aside)>;
/// Replaces the watcher; an empty function removes it.
void setMediaMomentWatcher(MediaMomentWatcher watcher);
/// Calls the watcher, when one is installed.
void mediaMoment(MediaMoment moment, int dirfd, const std::string& name, const std::string& aside = std::string());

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

    enum class Removal { Removed, Missing, Refused, Kept, Failed };
    /// Deletes the plain file `name` (one plain name) of the folder. A symbolic link, a folder or
    /// anything else that is not a real file is left alone (Refused, `why` saying what it is), as
    /// is a name that is not one plain name; a missing name is Missing; a failed delete Failed.
    /// With `only`, only that very file as it was is deleted: a file under the name that is
    /// another one (made since, at another inode or a reused one), the file changed since, or one
    /// that cannot be told is kept (Kept, `why` saying so). The check and the delete leave no gap
    /// in between: the file told is moved aside under a name of the program's own in the same
    /// folder (never over another file), told again there through a descriptor that follows no
    /// link, and only then deleted; what is not the file meant is put back under its name, or,
    /// when another file has taken the name meanwhile, kept under the name aside (`why` gives it).
    Removal removeFile(const std::string& name, std::string& why, const MediaFileIdentity* only = nullptr) const;
    /// Removes the unfinished files that writes of the folder left when their process ended (the
    /// saves' sweep, through this folder only); gives their paths. None when not open.
    std::vector<std::string> removeLeftovers() const;

private:
    int fd_ = -1;
    std::string path_;
    std::string refusal_;
};

}  // namespace stirpola
