// app/gedcom/media_file_writer.h - opens the media folders without following links and writes new media files there without overwriting.
#pragma once
#include <string>
#include <vector>

#include "platform/lang/lang_string.h"

namespace stirpola {

enum class MediaWriteResult { Written, Exists, Failed };

/// A media folder below a base folder (the working folder), opened step by step so that each
/// step is a real folder: a symbolic link (wherever it leads) or a file on the way is refused and
/// nothing is read or written through it. Each step's name is the one the program's paths find
/// (an existing "media" where "MEDIA" is missing). Owns its descriptor; one thread; move-only.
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
    /// The names in the folder (empty when not open).
    std::vector<std::string> names() const;

private:
    int fd_ = -1;
    std::string path_;
    std::string refusal_;
};

/// Writes the byte arrays, in order, as the new file `name` in the open folder `dirfd`.
/// `name` must be one plain file name: a name with a separator, "." or ".." is refused (Failed).
/// The file is created exclusively and never through a symbolic link: an existing name gives
/// Exists and leaves that file alone. On a write failure the partial file is removed (Failed).
MediaWriteResult writeNewMediaFileAt(int dirfd, const vexomir::String& name,
                                     const std::vector<vexomir::ByteArray>& chunks);
/// The same into the folder at `folder` (made when missing).
MediaWriteResult writeNewMediaFile(const vexomir::String& folder, const vexomir::String& name,
                                   const std::vector<vexomir::ByteArray>& chunks);

}  // namespace stirpola
