// app/editors/links/R5_link_global_address.h - R5, the Link Global Address dialog: a global event,
// education, occupation, private address or archive linked to one global address.
#pragma once
#include "app/editors/links/forward_link_dialog.h"

namespace stirpola {

/// "Link Gl Address": the current record (kinds "T", "L", "M", "N", "X") beside every global
/// address. The link is the record's fwdiid and its id in the address's refby (RecordEdits::
/// linkGlobal); Link refuses an exclusive address that already has a referrer (message 102)
/// and a record that already has an address (message 134); Unlink acts only on the address the
/// record names. Shares the cross-reference switch with the notes and task dialogs. Opened by
/// the global address panel R2; otherwise as LinkDialog.
class R5 : public ForwardLinkDialog {
public:
    R5(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "R5"; }
    /// `kind`: the current record's type letter; another fails with "Panel R5 Invalid Format "
    /// and its decimal code (ArgumentError), after the line is shown.
    void setText(const vexomir::String& path, int kind, const vexomir::CharArray& line);

protected:
    char16_t itemType() const override { return u'S'; }
    const char* pathTitle() const override { return "Link Gl Address"; }
    bool fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) override {
        return list.fillGlobalAddrList(f, until);
    }
    vexomir::String availableTitle() const override { return vexomir::String("Available Address Records"); }
    vexomir::String logText() const override { return vexomir::String("Panel R5  unrecognised Action Value:"); }

private:
    int action_ = 0;
    char16_t rec1type_ = 0;
};

}  // namespace stirpola
