// platform/window/x11_selection.h - X11Selection: the X clipboard's text read on a connection of its own, large texts included.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vexomir {

/// Reads the text of the X selection CLIPBOARD from whichever program owns it, on a display
/// connection of its own (so that the events of the transfer never reach the windows' queue).
/// A text of any size is taken whole: a small one in one piece, a large one in the pieces of
/// the incremental transfer (INCR) that its owner sends. Event thread; made on first use.
class X11Selection {
public:
    enum class Result {
        Text,       // `utf8` holds the text (empty when the clipboard is empty or holds no text)
        OwnWindow,  // the owner is the window named by noteOwnOwner(): ask the window library
        Failed,     // no display, no answer in time, or more than `limit` bytes: `error` says which
    };
    /// The longest wait for one answer of the owner.
    static constexpr int64_t TIMEOUT_MS = 3000;
    /// The largest text taken; a larger one is refused rather than held in memory.
    static constexpr size_t LIMIT = 64u << 20;

    static Result read(std::string& utf8, std::string& error);
    /// Records the clipboard's current owner as this process's own, after the window library
    /// took the clipboard; a later read from it goes to the window library.
    static void noteOwnOwner();
};

}  // namespace vexomir
