// app/editors/links/R1_evidence_panel.h - R1, the assigned evidence panel ("Assigned Evidence
// Records"); a stand-in until the link panels are built.
#pragma once
#include "app/editors/links/link_panel_stand_in.h"

namespace stirpola {

/// Stand-in of the assigned evidence panel ("Assigned Evidence Records").
class R1 : public LinkPanelStandIn {
public:
    /// `image`: the editor shows a picture of its record (the "Set Image" button).
    R1(vexomir::LC* lc, bool viewonly, bool image = false)
        : LinkPanelStandIn(vexomir::String("Assigned Evidence Records"), lc, viewonly) {
        (void)image;
    }
    const char* className() const override { return "R1"; }
    void setList(const vexomir::String& path, PA* owner, PA* record) { noteList(path, owner, record); }
};

}  // namespace stirpola
