// app/editors/links/R2_global_address_panel.h - R2, the "Global Address" panel that shows and changes
// the global address a record is linked to; a stand-in until the link panels are built.
#pragma once
#include "app/editors/links/link_panel_stand_in.h"

namespace stirpola {

/// Stand-in of the global address panel: keeps what the host last asked (setText) and shows
/// nothing else. `mstart`: the number in front of the first button's caption (-1: none);
/// `layout` 0 puts the id and the buttons in a row, any other value stacks them.
class R2 : public LinkPanelStandIn {
public:
    R2(vexomir::LC* lc, bool viewonly, int mstart = -1, int layout = 0)
        : LinkPanelStandIn(vexomir::String("Global Address"), lc, viewonly) {
        (void)mstart;
        (void)layout;
    }
    const char* className() const override { return "R2"; }
    /// Shows the link of `record` (none: no record); `header` names the record for the address
    /// editor, `owner` is the host's owner record.
    void setText(const vexomir::String& title, const vexomir::CharArray& header, PA* owner, PA* record) {
        (void)header;
        noteList(title, owner, record);
    }
    /// True while an address editor this panel opened holds unapplied edits.
    bool changePending() const { return false; }
};

}  // namespace stirpola
