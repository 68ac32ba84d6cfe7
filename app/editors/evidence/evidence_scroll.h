// app/editors/evidence/evidence_scroll.h - EvidenceScroll, a box that scrolls its content only along
// the axes where it is larger than what shows.
#pragma once

#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IG_scrollable.h"

namespace stirpola {

/// Holds one content panel. While the content's preferred size fits, the content fills the box
/// exactly as a plain single-child panel would and no bar shows; when it is taller, the content
/// keeps its preferred height inside a portal and a vertical bar on the right moves it; when it
/// is wider (a census table at a large font), it keeps its preferred width and a horizontal bar
/// at the foot moves it. A bar's step ends at the content's edge, so the content always covers
/// the portal where the bar shows it. Built not to scroll sideways, the box gives the content its
/// own width whatever it prefers (a layout that narrows its columns) and only the vertical bar
/// shows. The box owns its portal, content holder and bars; event thread only.
class EvidenceScroll : public vexomir::CA {
public:
    explicit EvidenceScroll(const vexomir::Ref<vexomir::AA>& content, bool sideways = true);
    const char* className() const override { return "EvidenceScroll"; }
    vexomir::EL* bar() const { return bar_.get(); }
    vexomir::EL* sideBar() const { return xbar_.get(); }
    vexomir::AA* portal() const { return portal_.get(); }
    /// The scrolled panel (the content's parent).
    vexomir::AA* holder() const { return holder_.get(); }
    void validate() override;

private:
    class Holder;
    class Layout;
    vexomir::Ref<vexomir::CA> portal_, holder_;
    vexomir::Ref<vexomir::EL> bar_, xbar_;
    vexomir::Rectangle shown_;  // the holder's bounds at the last layout
    bool reshown_ = false;
    bool sideways_;
};

}  // namespace stirpola
