// toolkit/core/LB_root_pane_layout.h - LB, the root pane's layout: a menu bar above four stacked panes.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// Roles by constraint: "C" content, "M" menu, "P" pop-up, "G" glass pane, "B" menu bar (each
/// replacing the one before); "donotlayout" records nothing; anything else fails with
/// "Invalid constraint - Object not added to layout". The menu bar takes its preferred height at
/// the top; every pane gets the rest of the inner box. Holds its parts weakly.
class LB : public Object, public ID {
public:
    const char* className() const override { return "LB"; }
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    WeakRef<AA> content_, menu_, popup_, glass_, menubar_;
};

}  // namespace vexomir
