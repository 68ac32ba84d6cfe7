// app/services/frame_metrics.cpp - the spacings derived from the screen resolution.
#include "app/services/frame_metrics.h"

#include <algorithm>

namespace stirpola {

int FrameMetrics::screenWidth = 1280, FrameMetrics::screenHeight = 1024;
int FrameMetrics::DPI = 96, FrameMetrics::PIX = 24;
// These have no initialiser and hold 0 until init first runs.
int FrameMetrics::GAP2, FrameMetrics::GAP3, FrameMetrics::GAP4, FrameMetrics::GAP5, FrameMetrics::GAP6,
    FrameMetrics::GAP8, FrameMetrics::GAP10, FrameMetrics::GAP12, FrameMetrics::GAP16, FrameMetrics::GAP20,
    FrameMetrics::GAP24, FrameMetrics::GAP30, FrameMetrics::GAP40, FrameMetrics::GAP50;

namespace {
// The comma expression runs init for its effect and then yields true. That fills the spacings
// during static initialisation, so code running before the start-up call already finds the 96 dpi
// values, such as 48 for GAP2.
const bool initialised = (FrameMetrics::init(1280, 1024, 96, 24), true);
}

void FrameMetrics::init(int width, int height, int dpi, int pix) {
    (void)initialised;
    screenWidth = width;
    screenHeight = height;
    DPI = dpi;
    PIX = pix;
    GAP2 = dpi / 2;
    GAP3 = dpi / 3;
    GAP4 = dpi / 4;
    GAP5 = dpi / 5;
    GAP6 = dpi / 6;
    GAP8 = dpi / 8;
    GAP10 = dpi / 10;
    GAP12 = dpi / 12;
    GAP16 = dpi / 16;
    // Integer division would shrink the finest spacings too far on a coarse screen. At 72 dpi the
    // quotients for 20, 30 and 40 are 3, 2 and 1 and are raised to 4, 3 and 2; at 96 dpi no floor
    // takes effect.
    GAP20 = std::max(dpi / 20, 4);
    GAP24 = std::max(dpi / 24, 3);
    GAP30 = std::max(dpi / 30, 3);
    GAP40 = std::max(dpi / 40, 2);
    GAP50 = std::max(dpi / 50, 1);
}

vexomir::Rectangle FrameMetrics::fit(vexomir::Rectangle r, int W, int H) {
    // The size is cut first so that W - r.width cannot be negative below. On a 1280 wide screen, x
    // 1000 with width 400 moves to 880, and width 1500 is cut to 1280 and lands at 0.
    r.width = std::min(r.width, W);
    r.height = std::min(r.height, H);
    if (r.x + r.width > W) r.x = W - r.width;
    if (r.x < 0) r.x = 0;
    if (r.y + r.height > H) r.y = H - r.height;
    if (r.y < 0) r.y = 0;
    return r;
}

vexomir::Rectangle FrameMetrics::resizedOnScreen(const vexomir::Rectangle& before, vexomir::Rectangle now) {
    const int W = screenWidth, H = screenHeight;
    // A window starting at 0 is not counted as standing at the right edge, even if it spans the
    // screen. One at x 980 with width 300 on 1280 does touch it, so growing to 400 puts it at 880.
    if (before.x > 0 && before.x + before.width >= W) now.x = W - now.width;
    if (before.y > 0 && before.y + before.height >= H) now.y = H - now.height;
    return onScreen(now);
}

vexomir::Rectangle FrameMetrics::resizedOnScreen(const vexomir::Rectangle& before, const vexomir::Rectangle& now,
                                                 std::optional<Moved>& moved) {
    auto at = [](const vexomir::Rectangle& r) { return vexomir::Point{r.x, r.y}; };
    // A window no longer where the last move put it was moved since, so the remembered place is
    // dropped.
    if (moved && moved->placed != at(before)) moved.reset();
    if (moved) {
        vexomir::Rectangle back{moved->earlier.x, moved->earlier.y, now.width, now.height};
        vexomir::Rectangle placed = onScreen(back);
        // The earlier place is kept until it fits again, so repeated changes do not drift. A
        // window at 900 that grows to 400 wide on 1280 goes to 880, at 450 to 830, and back at 300
        // it returns to 900 and the record is cleared.
        if (placed == back)
            moved.reset();
        else
            moved->placed = at(placed);
        return placed;
    }
    vexomir::Rectangle placed = resizedOnScreen(before, now);
    // Only a changed corner is recorded; a change of size alone leaves nothing to undo.
    if (at(placed) != at(before)) moved = Moved{at(before), at(placed)};
    return placed;
}

}  // namespace stirpola
