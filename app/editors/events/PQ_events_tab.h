// app/editors/events/PQ_events_tab.h - PQ, the navigator's Events tab.
#pragma once
#include "app/editors/events/owned_editor.h"
#include "app/editors/two_list_tab.h"

namespace stirpola {

/// The Events tab: every global event of the file (whole-file mode), or the private events of the
/// current person or couple beside those of its couples or partners. Opens the global event
/// editor P3 and the private event editor PY; a global event's row text is its name. A new
/// global event is "New Global Event", a new private event "New Private Event". Delete refuses a
/// person's birth, death or burial event and a couple's marriage event (message 144); a private
/// event held by more than one record is deleted after a run-log line, and its global event is
/// never deleted with it. As TwoListTab otherwise.
class PQ : public TwoListTab {
public:
    explicit PQ(bool viewonly);
    const char* className() const override { return "PQ"; }

protected:
    vexomir::CharArray globalText(PA& g) const override;
    void fillGlobal(PB& list) override;
    void fillPrivate(PB& list, const vexomir::BB* ids) override;
    void fillCouples(PB& list, PA& person) override;
    void fillPartners(PB& list, PA& couple) override;
    vexomir::Ref<RecordEditor> makeGlobalEditor(vexomir::LC* lc, bool viewonly) override;
    vexomir::Ref<RecordEditor> makePrivateEditor(vexomir::LC* lc, bool viewonly) override;
    vexomir::CharArray initGlobal(PA& g) override;
    vexomir::CharArray initPrivate(PA& p) override;
    /// The editors learn the tab's current record as their owner.
    void opening(RecordEditor& editor) override { static_cast<OwnedEditor&>(editor).setOwner(currentId()); }
    bool refusePrivateDelete(PA& owner, PA& p) override;
    void sharedDelete(PA& p) override;
};

}  // namespace stirpola
