// app/tools/tool_window_pack.h - packToContents, sizing a tool window to what its root pane asks for.
#pragma once

#include "toolkit/core/AB_root_pane.h"

namespace stirpola {

/// Sizes the window to its root pane's preferred size (its place kept) and lays the pane out.
/// Event thread only.
template <class W>
void packToContents(W& w) {
    vexomir::AB* rp = w.getRootPane();
    vexomir::Dimension d = rp->getPreferredSize();
    vexomir::Rectangle b = w.getBounds();
    w.setBounds(b.x, b.y, d.width, d.height);
    rp->setBounds(0, 0, d.width, d.height);
    rp->validate();
}

}  // namespace stirpola
