// toolkit/controls/DK_menu_spacer.h - DK, the spacer that pushes the menu bar's later members to the right.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/controls/IA_selection_group.h"
#include "toolkit/controls/IM_group_member.h"
#include "toolkit/core/AA_component.h"

namespace vexomir {

/// Takes the menu bar's free width (added with "G"); prefers 0 x 0, never takes the focus. A
/// left click on it makes it the bar's open member, which closes the menu that was open (its
/// own force does nothing). Takes no children ("DK cannot have children") and no border ("DK
/// cannot have border set"). The group is held without ownership. Event thread only.
class DK : public AA, public IM, public MouseListener {
public:
    DK();
    const char* className() const override { return "DK"; }
    bool isFocusTraversable() override { return false; }
    bool getComponentPreferredSize(Dimension& out) override {
        out = {0, 0};
        return true;
    }
    void doClick() override { doClick(0); }
    void doClick(int);
    void paintBody(Graphics& g) override;

    bool isSelected() const { return false; }
    void flipSelected() {}
    void setSelected(bool) {}
    void force() override {}
    void setGroup(IA* group) override { group_ = group; }
    bool isMouseOver() const { return mouseover_; }

    void mousePressed(MouseEvent& e) override;
    void mouseReleased(MouseEvent& e) override;
    void mouseEntered(MouseEvent&) override { mouseover_ = true; }
    void mouseExited(MouseEvent&) override { mouseover_ = false; }

protected:
    void checkAddable(AA*) override;
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    IA* group_ = nullptr;
    bool mouseover_ = false;
};

}  // namespace vexomir
