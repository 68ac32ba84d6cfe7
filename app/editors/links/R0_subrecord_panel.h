// app/editors/links/R0_subrecord_panel.h - R0, the sub-record list panel: a record's parent and its
// sub-records of the same kind.
#pragma once
#include "app/editors/links/R8_link_subrecords.h"
#include "app/model/PK_record_listener.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// The hierarchy around the record its host shows (a task, global group, global evidence record
/// or archive: the kind named by `title`, "Task", "Group", "Global Evidence" or "Archive"): the
/// parent ("Parent " and the title) and the sub-record list ("... Sub-list"), with "Add" (a new
/// sub-record "New Sub-Task", "New Sub-Group" or "New Sub-Archive", linked and selected),
/// "Link More..." (the Link Sub-records dialog R8) and "Unlink" (the selected sub-record leaves
/// its parent and stays in the file). Every change goes through the edit service; the list
/// follows the links, unlinks, changes and deletions of other panels through record events.
///
/// Records are held by id and looked up at each action. The dialog is a card of the host's card
/// layout, made on first use. Owned by its host; a record listener of its store from setFile
/// on. Event thread only.
class R0 : public vexomir::AA, public PK, public vexomir::IT {
public:
    R0(const vexomir::String& title, vexomir::LC* lc, bool viewonly);
    ~R0() override;
    const char* className() const override { return "R0"; }

    /// The mnemonics of "Add", "Link More..." and "Unlink" (which also get their captions).
    void setMnemonics(char16_t add, char16_t link, char16_t unlink);
    void setFile(PL* store);
    PL* getFile() const { return pl_.get(); }
    /// Shows the hierarchy of `record` (none: empty); `path` is the host's path text.
    void setList(const vexomir::String& path, PA* record);
    void repaintFields();
    void uiCalc() override;
    /// The list widget, which a host sizes.
    vexomir::CD* getCD() const { return pb_->getCD(); }

    void personSelected(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;
    void actionSignalled(vexomir::Object* source, int action) override;

    PB* list() const { return pb_.get(); }
    vexomir::CM* parentField() const { return cm0_.get(); }
    vexomir::CP* addButton() const { return b_add_.get(); }
    vexomir::CP* linkButton() const { return b_link_.get(); }
    vexomir::CP* unlinkButton() const { return b_unlink_.get(); }
    R8* linkDialog() const { return r8_.get(); }
    /// What the host last asked: the path, the record's id, how many setList.
    const vexomir::String& lastPath() const { return path_; }
    int lastRecordId() const { return perid_; }
    int calls() const { return calls_; }

private:
    vexomir::Ref<PA> record() const;
    vexomir::CharArray line(const PA& r) const;
    /// The record of the event's id when it is of a hierarchy kind.
    vexomir::Ref<PA> hierarchy(int id) const;
    /// The pair of a link event: both of the current record's kind, the first the current one.
    vexomir::Ref<PA> pairOf(const PJ& e) const;
    void addNew();
    void link();
    void unlink();

    vexomir::String title_;
    vexomir::WeakRef<vexomir::LC> lc_;
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0, calls_ = 0;
    vexomir::String path_{""};
    vexomir::Ref<vexomir::CM> cm0_;
    vexomir::Ref<PB> pb_;
    vexomir::Ref<vexomir::CP> b_add_, b_link_, b_unlink_;
    vexomir::Ref<R8> r8_;
    vexomir::String r8name_;
};

}  // namespace stirpola
