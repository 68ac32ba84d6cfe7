// app/editors/person/RC_record_statistics.h - RC, the record statistics box: how many records of each
// kind are linked to a person or a couple.
#pragma once
#include <vector>

#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// A read-only box of count lines for one record: format 1 a person (twelve lines, forenames to
/// groups), format 2 a couple (children, multiple births, addresses, events, groups). Each
/// count is the number of entries of one object slot, read as it stands (a slot never made
/// shows "0"); no slot is ever made. The lines are built on the first load and kept.
///
/// The box listens to the store of its last load and recounts on every record added, changed,
/// deleted, linked or unlinked (not on its own events; not while it has no record). It holds
/// the store weakly and the record by id. Owned by its host; event thread only.
class RC : public vexomir::AA, public PK {
public:
    /// `format` 1 or 2; `border` a standard border, titled when `title` is not empty.
    RC(int format, bool border, const vexomir::String& title);
    ~RC() override;
    const char* className() const override { return "RC"; }

    /// Shows the counts of `record` of `store` (none: every count empty). Moves the listener
    /// registration when the store differs from the last one.
    void loadInfo(PL* store, PA* record);
    void repaintFields();
    /// Fails with the run-log text "Panel RC unrecognised Format: N" for a format other than 1, 2.
    void uiCalc() override;
    int getPreferredHeight() { return getPreferredSize().height; }

    void personAdded(const PJ& e) override { recount(e); }
    void personChanged(const PJ& e) override { recount(e); }
    void personDeleted(const PJ& e) override { recount(e); }
    void personLinked(const PJ& e) override { recount(e); }
    void personUnLinked(const PJ& e) override { recount(e); }

    int getFormat() const { return format_; }
    /// The count text of line `row` ("" before the lines exist or for no record).
    vexomir::String count(int row) const;
    int lineCount() const { return static_cast<int>(f_.size()); }

private:
    void recount(const PJ& e);
    void build();
    static vexomir::Ref<vexomir::CM> getLab(const char* text);
    static vexomir::Ref<vexomir::CM> getField();

    int format_;
    vexomir::Ref<vexomir::LI> li_;
    vexomir::WeakRef<PL> persons_;
    int id_ = 0;
    std::vector<vexomir::Ref<vexomir::CM>> f_;
};

}  // namespace stirpola
