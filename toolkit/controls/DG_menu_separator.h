// toolkit/controls/DG_menu_separator.h - DG, the one-pixel line between groups of entries in a drop-down
// panel.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"

namespace vexomir {

/// A line across a drop-down panel between groups of entries: 4 by 1 preferred, drawn as its
/// own border along its top in the border colour; never takes the focus. Right-button presses
/// and drags, and every release, go on to a draggable panel (IN). Takes no children ("DG cannot
/// have children") and no border after construction ("DG cannot have border set"). Event
/// thread only.
class DG : public AA, public MouseListener, public MouseMotionListener {
public:
    DG();
    const char* className() const override { return "DG"; }
    bool isFocusTraversable() override { return false; }
    bool getComponentPreferredSize(Dimension& out) override {
        out = {4, 1};
        return true;
    }
    Insets getBorderInsets() override { return Insets{0, 0, 1, 0}; }
    void paintBody(Graphics&) override {}
    void paintOwnBorder(Graphics& g) override;

    void mousePressed(MouseEvent& e) override;
    void mouseDragged(MouseEvent& e) override;
    void mouseReleased(MouseEvent& e) override;

protected:
    void checkAddable(AA*) override;
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;
};

}  // namespace vexomir
