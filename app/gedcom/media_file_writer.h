// app/gedcom/media_file_writer.h - writes a new media file into the media folder without overwriting or following links.
#pragma once
#include <vector>

#include "platform/lang/lang_string.h"

namespace stirpola {

enum class MediaWriteResult { Written, Exists, Failed };

/// Writes the byte arrays, in order, as the new file `name` in `folder` (made when missing).
/// `name` must be one plain file name: a name with a separator, "." or ".." is refused (Failed).
/// The file is created exclusively and never through a symbolic link: an existing name gives
/// Exists and leaves that file alone. On a write failure the partial file is removed (Failed).
MediaWriteResult writeNewMediaFile(const vexomir::String& folder, const vexomir::String& name,
                                   const std::vector<vexomir::ByteArray>& chunks);

}  // namespace stirpola
