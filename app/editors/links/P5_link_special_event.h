// app/editors/links/P5_link_special_event.h - P5, the Link Special Event dialog (which private event
// is a person's birth, death or burial, or a couple's marriage); a stand-in until the link panels
// are built.
#pragma once
#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// Stand-in of the special event dialog: a card that keeps what it was asked and goes back on
/// "Return". It links nothing. Owned by its host; event thread only.
class P5 : public vexomir::AA, public vexomir::IT {
public:
    P5(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "P5"; }
    void setFile(PL* store) { store_ = vexomir::WeakRef<PL>(store); }
    /// `format`: 0 marriage (a couple), 1 birth, 2 death, 3 burial (a person); `line` is the
    /// host's line for the record.
    void setText(const vexomir::String& title, PA* record, int format, const vexomir::CharArray& line);
    bool changePending() const { return false; }
    void actionSignalled(vexomir::Object* source, int action) override;
    int lastFormat() const { return format_; }
    int lastRecordId() const { return recordid_; }
    int calls() const { return calls_; }

private:
    vexomir::WeakRef<vexomir::LC> lc_;
    vexomir::WeakRef<PL> store_;
    int format_ = 0, recordid_ = 0, calls_ = 0;
    vexomir::Ref<vexomir::CM> text_;
};

}  // namespace stirpola
