// app/editors/events/PQ_events_tab.h - PQ, the navigator's Events tab.
#pragma once
#include "app/editors/events/owned_editor.h"
#include "app/editors/two_list_tab.h"

namespace stirpola {

/// The Events tab: every global event of the file (whole-file mode), or the private events of the
/// current person or couple beside those of its couples or partners. Opens the global event
/// editor P3 and the private event editor PY; a row shows the line the event fills make (name and year). A new
/// global event is "New Global Event", a new private event "New Private Event". Delete refuses a
/// person's birth, death or burial event and a couple's marriage event (message 144); a private
/// event held by more than one record is deleted after a run-log line, and its global event is
/// never deleted with it. As TwoListTab otherwise.
class PQ : public TwoListTab {
public:
    explicit PQ(bool viewonly);
    const char* className() const override { return "PQ"; }
    /// attachFile with no end.
    void setFile(PL* store) override;
    /// The whole-file list filled a run of rows at a time, then the rest of setFile, whose
    /// whole-file view finds the list made.
    bool attachFile(PL* store, std::chrono::steady_clock::time_point until) override;

    // The rows a record event rebuilt made again as the fills make them.
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

protected:
    vexomir::CharArray globalText(PA& g) const override;
    void fillGlobal(PB& list) override;
    void fillPrivate(PB& list, const vexomir::BB* ids) override;
    bool fillWholeFile(PB& list, GlobalListFill& f,
                       std::chrono::steady_clock::time_point until) override {
        return list.fillGlobalEventList(f, until);
    }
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

private:
    /// The rows of an event (and, with `users`, of the private events pointing to a global one)
    /// set to the lines the fills make, after TwoListTab rebuilt them with its own texts.
    void followRows(int id, bool users);
};

}  // namespace stirpola
