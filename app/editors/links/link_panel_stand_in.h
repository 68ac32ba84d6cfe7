// app/editors/links/link_panel_stand_in.h - LinkPanelStandIn, the titled box that the link panels
// not built yet show, keeping what the editors ask of them.
#pragma once
#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// What a stand-in panel was asked: the store, the path and the records of the last setList,
/// and how many setList calls came. Nothing is shown but its title and the record's id.
class LinkPanelStandIn : public vexomir::AA {
public:
    void setFile(PL* store) {
        store_ = vexomir::WeakRef<PL>(store);
        ownerid_ = recordid_ = 0;
    }
    PL* getFile() const { return store_.get(); }
    int calls() const { return calls_; }
    const vexomir::String& lastPath() const { return path_; }
    int lastOwnerId() const { return ownerid_; }
    int lastRecordId() const { return recordid_; }
    void repaintFields() { repaintDirect(); }

protected:
    LinkPanelStandIn(const vexomir::String& title, vexomir::LC* lc, bool viewonly);
    void noteList(const vexomir::String& path, PA* owner, PA* record);

private:
    vexomir::WeakRef<vexomir::LC> lc_;
    bool viewonly_;
    vexomir::WeakRef<PL> store_;
    vexomir::String path_{""};
    int ownerid_ = 0, recordid_ = 0, calls_ = 0;
    vexomir::Ref<vexomir::CM> text_;
};

}  // namespace stirpola
