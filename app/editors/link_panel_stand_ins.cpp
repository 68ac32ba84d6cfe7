// app/editors/link_panel_stand_ins.cpp - the stand-ins R0 and R1: a titled box and the calls kept.
#include "app/editors/link_panel_stand_ins.h"

#include "app/services/frame_metrics.h"
#include "toolkit/core/LA_single_child_layout.h"

namespace stirpola {

using namespace vexomir;

// Shows a titled box with a single text field, and records what noteList was last told along with
// the number of calls.
LinkPanelStandIn::LinkPanelStandIn(const String& title, LC* lc, bool viewonly) : lc_(lc), viewonly_(viewonly) {
    setLayoutManager(make<LA>());
    setBorder(title, AA::STANDARD);
    text_ = make<CM>(String(""), CM::LEFT);
    add(text_, Constraint("G"));
    setPreferredSize(FrameMetrics::DPI * 3, FrameMetrics::DPI);
}

// Keeps ids instead of pointers, so nothing here depends on how long the records live. A null
// owner or record is kept as 0, and such calls are counted too.
void LinkPanelStandIn::noteList(const String& path, PA* owner, PA* record) {
    path_ = path.isNull() ? String("") : path;
    ownerid_ = owner ? owner->iid : 0;
    recordid_ = record ? record->iid : 0;
    ++calls_;
    (void)viewonly_;
    text_->setText(record ? String("(not built yet)") : String(""));
    text_->repaintDirect();
}

}  // namespace stirpola
