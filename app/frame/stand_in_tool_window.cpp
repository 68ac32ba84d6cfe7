// app/frame/stand_in_tool_window.cpp - the stand-in tool window.
#include "app/frame/stand_in_tool_window.h"

#include "app/services/frame_metrics.h"

namespace stirpola {

using namespace vexomir;

// Builds the window as its own window listener, so its close box reaches windowClosing, and shows
// it when the deferred call brings code 1.
StandInToolWindow::StandInToolWindow(int number, const String& kind, const String& title)
    : AC(title), number_(number), kind_(kind) {
    addWindowListener(this);
}

void StandInToolWindow::setDefaultSize() {
    int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    // A 1600 by 900 screen gives an 800 by 450 window at (400, 225).
    setBounds(W / 4, H / 4, W / 2, H / 2);
}

void StandInToolWindow::invokeIP(int code) {
    if (code == 1) setVisible(true);
}

}  // namespace stirpola
