// app/editors/events/P7_addresses_tab.h - P7, the navigator's Addresses tab.
#pragma once
#include "app/editors/events/owned_editor.h"
#include "app/editors/two_list_tab.h"

namespace stirpola {

/// The Addresses tab: every global address of the file (whole-file mode), or the private
/// addresses of the current person or couple beside those of its couples or partners. Opens the
/// global address editor P4 and the private address editor PZ; a global address's row text is its
/// address lines joined; a new global address has the line "New Address". Deleting a private
/// address that points to a global address tells RECORD_UNLINKED (private, global) first. An
/// action code none of its buttons sends goes to the run log. As TwoListTab otherwise.
class P7 : public TwoListTab {
public:
    explicit P7(bool viewonly);
    const char* className() const override { return "P7"; }
    /// attachFile with no end.
    void setFile(PL* store) override;
    /// The whole-file list filled a run of rows at a time, then the rest of setFile, whose
    /// whole-file view finds the list made.
    bool attachFile(PL* store, std::chrono::steady_clock::time_point until) override;

protected:
    vexomir::CharArray globalText(PA& g) const override;
    void fillGlobal(PB& list) override;
    void fillPrivate(PB& list, const vexomir::BB* ids) override;
    bool fillWholeFile(PB& list, GlobalListFill& f,
                       std::chrono::steady_clock::time_point until) override {
        return list.fillGlobalAddrList(f, until);
    }
    void fillCouples(PB& list, PA& person) override;
    void fillPartners(PB& list, PA& couple) override;
    vexomir::Ref<RecordEditor> makeGlobalEditor(vexomir::LC* lc, bool viewonly) override;
    vexomir::Ref<RecordEditor> makePrivateEditor(vexomir::LC* lc, bool viewonly) override;
    vexomir::CharArray initGlobal(PA& g) override;
    vexomir::CharArray initPrivate(PA& p) override;
    /// The editors learn the tab's current record as their owner.
    void opening(RecordEditor& editor) override { static_cast<OwnedEditor&>(editor).setOwner(currentId()); }
    bool announceUnlink() const override { return true; }
    void unknownAction(int code) override;
};

}  // namespace stirpola
