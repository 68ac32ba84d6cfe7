// app/editors/links/R6_link_private_global.h - R6, the Link Private to Global dialog (a private
// evidence record, group or event tied to its global record); a stand-in until the link panels are
// built.
#pragma once
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// Stand-in of the private-global link dialog: a card that keeps what it was asked (the store,
/// the path, the kind and the private record's line) and goes back on "Return". It links
/// nothing. Owned by its host; event thread only.
class R6 : public vexomir::AA, public vexomir::IT {
public:
    R6(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "R6"; }
    void setFile(PL* store) { store_ = vexomir::WeakRef<PL>(store); }
    /// `kind`: the private record's type letter; `line` begins with its id.
    void setText(const vexomir::String& path, int kind, const vexomir::CharArray& line);
    bool changePending() const { return false; }
    void actionSignalled(vexomir::Object* source, int action) override;
    /// What the last setText was given, and how many times it was called.
    const vexomir::String& lastPath() const { return path_; }
    int lastKind() const { return kind_; }
    int calls() const { return calls_; }

private:
    vexomir::WeakRef<vexomir::LC> lc_;
    vexomir::WeakRef<PL> store_;
    vexomir::String path_{""};
    int kind_ = 0;
    int calls_ = 0;
    vexomir::Ref<vexomir::CM> text_;
};

}  // namespace stirpola
