// toolkit/core/LG_scroll_pane_layout.h - LG, the scroll pane's layout.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// The scroll pane: search bar "S" on top, portal "P", vertical bar "V" on the right,
/// horizontal bar "H" at the bottom, corner "C".
class LG : public Object, public ID {
public:
    const char* className() const override { return "LG"; }
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;
    /// The portal's height in the pane p were p `height` high.
    int portalHeight(AA* p, int height);

private:
    WeakRef<AA> search_, south_, east_, corner_, portal_;
};

}  // namespace vexomir
