// toolkit/core/LA_single_child_layout.h - LA, the single-child layout (also a scroll pane's portal).
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// One child. As a scroll pane's portal (modes VERT, HORI, BOTH) it keeps scrollable content
/// (IG) inside its scroll range and tells the bars the corrected offset; NONE fills the inner box,
/// PREF centres the child at its preferred size cut to the box.
class LA : public Object, public ID {
public:
    static constexpr int NONE = 0, BOTH = 1, VERT = 2, HORI = 3, PREF = 4;
    LA() = default;
    explicit LA(int mode) : sg_(mode < 0 || mode > 4 ? NONE : mode) {}
    const char* className() const override { return "LA"; }
    /// A second child fails with "Layout already has an object".
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA*) override { aa_.reset(); }
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;
    int getMode() const { return sg_; }

private:
    void correctVertical(AA* p, AA* c, int ph);
    void correctHorizontal(AA* p, AA* c, int pw);
    WeakRef<AA> aa_;
    int sg_ = NONE;
};

}  // namespace vexomir
