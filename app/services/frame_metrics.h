// app/services/frame_metrics.h - FrameMetrics, the screen figures and layout spacings.
#pragma once

#include <optional>

#include "platform/gfx/geometry.h"

namespace stirpola {

/// The program-wide screen figures and the spacings GAP2..GAP50 derived from the resolution.
/// Set once at start-up (`init`) on the thread that starts the program, before any window is
/// built, and only read afterwards (any thread). Until then: 1280 x 1024 at 96 dpi.
struct FrameMetrics {
    static int screenWidth, screenHeight;  // DSS, the screen (not a window) in pixels
    static int DPI, PIX;
    static int GAP2, GAP3, GAP4, GAP5, GAP6, GAP8, GAP10, GAP12, GAP16, GAP20, GAP24, GAP30, GAP40, GAP50;
    /// Sets the figures and the spacings: DPI / n, with floors 4, 3, 3, 2, 1 on GAP20..GAP50.
    static void init(int width, int height, int dpi, int pix);

    /// A window's bounds kept within a screen of W x H: each side at most the screen's, then
    /// moved left and up until it ends inside, never past the left or top edge. A remembered
    /// window is placed so at a start, and a window a font step made larger or smaller is placed
    /// so after the change.
    static vexomir::Rectangle fit(vexomir::Rectangle r, int W, int H);
    /// The same on this screen.
    static vexomir::Rectangle onScreen(const vexomir::Rectangle& r) { return fit(r, screenWidth, screenHeight); }
    /// Where a window that stood at `before` and now has the size of `now` stands on this screen:
    /// a window at the screen's right (bottom) edge keeps to that edge, as the tool windows
    /// placed in the top right corner at a start do; then it is kept within the screen.
    static vexomir::Rectangle resizedOnScreen(const vexomir::Rectangle& before, vexomir::Rectangle now);

    /// A window that a size change moved to keep it on the screen: where it stood before that
    /// move and where the move put it.
    struct Moved {
        vexomir::Point earlier, placed;
    };
    /// The same for a window whose last size change may have moved it (`moved`, kept by the
    /// caller per window and updated here). A window still where that move put it goes back to
    /// its earlier place when the place holds it at its new size, else as near to it as the
    /// screen allows; one moved since (by the user) stands where it was put, as does any other
    /// window, by the rule above. `moved` holds the move this change made, none when the window
    /// stands at its earlier place.
    static vexomir::Rectangle resizedOnScreen(const vexomir::Rectangle& before, const vexomir::Rectangle& now,
                                              std::optional<Moved>& moved);
};

}  // namespace stirpola
