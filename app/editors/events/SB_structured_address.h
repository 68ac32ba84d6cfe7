// app/editors/events/SB_structured_address.h - SB, the structured address of a global address: the six
// GEDCOM address lines ADR1, ADR2, CITY, STAE, POST and CTRY.
#pragma once
#include <functional>

#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/ui/shown_values.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/core/LJ_two_column_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// The six one-line fields of a global address's structured address, kept in the record's
/// structured-address slot (a line list of at least six entries, in the order ADR1, ADR2, CITY,
/// STAE, POST, CTRY). The scrollable content of the global address editor's scroll pane.
///
/// loadInfo shows a record's six values (copies: typing never changes the record before
/// saveInfo; a shorter list shows the missing values empty and stays as it is) without
/// reporting them as edits; saveInfo makes the list six entries long and writes the trimmed
/// texts. It is a
/// record listener of the store it last loaded from and reloads its record when another panel
/// adds, changes or deletes records, except while `busy` (set by its host) says that the host
/// holds unapplied edits, which a reload would throw away.
///
/// Ownership: owned by its host, the global address editor; the store is held weakly and the
/// record by id. Event thread only.
class SB : public vexomir::AA, public PK, public vexomir::IG {
public:
    SB();
    ~SB() override;
    const char* className() const override { return "SB"; }

    /// Shows `record`'s structured address (null: six empty fields) and moves the listener
    /// registration to `store`.
    void loadInfo(PL* store, PA* record);
    /// Writes the six trimmed texts into the record's slot; nothing for null, nor while every
    /// field shows what the load put there.
    void saveInfo(PA* record);
    void setEditable(bool b);
    void setPending(bool b);
    void addGenericReceiver(vexomir::IR* r);
    void removeGenericReceiver(vexomir::IR* r);
    void setGenericReceiverEnabled(bool b);
    void repaintFields();
    void setSizing(int n) { sizing_ = n; }
    void showTop();
    /// Asked before a reload on a record event; true skips it.
    void setBusy(std::function<bool()> busy) { busy_ = std::move(busy); }
    vexomir::CG* line(int k) const { return lines_[k].get(); }
    int recordId() const { return id_; }

    void uiCalc() override;
    void personAdded(const PJ& e) override { reloadOn(e); }
    void personChanged(const PJ& e) override { reloadOn(e); }
    void personDeleted(const PJ& e) override { reloadOn(e); }

    void setScrollerX(vexomir::IF*) override {}
    void setScrollerY(vexomir::IF* bar) override { scrollery_ = bar; }
    vexomir::IF* getScrollerX() override { return nullptr; }
    vexomir::IF* getScrollerY() override { return scrollery_; }
    int getUnitIncrement(int orientation, int direction) override;
    vexomir::Dimension getPortalPreferredSize() override;
    int searchFor(const vexomir::CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

private:
    void reloadOn(const PJ& e);
    std::vector<vexomir::AA*> fields() const;

    vexomir::Ref<vexomir::LJ> lj_;
    vexomir::Ref<vexomir::CM> labels_[6];
    vexomir::Ref<vexomir::CG> lines_[6];
    vexomir::IF* scrollery_ = nullptr;
    int sizing_ = 4;
    vexomir::WeakRef<PL> pl_;
    int id_ = 0;
    std::function<bool()> busy_;
    ShownValues shown_;  // what the fields showed after the last load or save
};

}  // namespace stirpola
