// app/services/frame_metrics.h - FrameMetrics, the screen figures and layout spacings.
#pragma once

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
};

}  // namespace stirpola
