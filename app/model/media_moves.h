// app/model/media_moves.h - MediaMoves: the media files a save has moved, told to whatever names them.
#pragma once
#include <functional>

#include "platform/lang/lang_array.h"

namespace stirpola {

/// The media files that saves move out of the temporary media folder (a GEDCOM load's pictures,
/// "TEMP/..." names) into the media folder under new names, told to every window and cache that
/// holds a picture by its name rather than by its record: the image viewer, the gallery's and
/// the editors' thumbnail caches. A listener is told the old name and the new one, both as the
/// records carry them (relative to the media folder), before the record that named the file is
/// changed and its RECORD_CHANGED sent, so that what reads the record then finds the picture
/// under its new name already. Listeners are called in the order they came; one that goes
/// during a call is not called after it. Event thread only: nothing is locked.
class MediaMoves {
public:
    using Listener = std::function<void(const vexomir::CharArray& from, const vexomir::CharArray& to)>;
    /// Adds a listener; the token returned removes it.
    static int listen(Listener listener);
    /// Removes the listener of the token; nothing for an unknown one.
    static void unlisten(int token);
    /// The file named `from` is now named `to`.
    static void moved(const vexomir::CharArray& from, const vexomir::CharArray& to);
    /// The listeners now (for tests).
    static int listeners();
};

}  // namespace stirpola
