// app/editors/links/R0_subrecord_panel.h - R0, the sub-record list panel (a record's parent and
// its sub-records); a stand-in until the link panels are built.
#pragma once
#include "app/editors/links/link_panel_stand_in.h"

namespace stirpola {

/// Stand-in of the sub-record list panel (a record's parent and sub-records).
class R0 : public LinkPanelStandIn {
public:
    R0(const vexomir::String& title, vexomir::LC* lc, bool viewonly) : LinkPanelStandIn(title, lc, viewonly) {}
    const char* className() const override { return "R0"; }
    void setList(const vexomir::String& path, PA* record) { noteList(path, nullptr, record); }
};

}  // namespace stirpola
