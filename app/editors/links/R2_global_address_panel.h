// app/editors/links/R2_global_address_panel.h - R2, the "Global Address" panel that shows and changes
// the global address a record is linked to.
#pragma once
#include "app/editors/links/R5_link_global_address.h"
#include "app/editors/record_editor.h"
#include "app/model/PK_record_listener.h"
#include "toolkit/composites/EJ_file_viewer.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {

/// The small panel titled "Global Address" that record editors embed to show the one global
/// address the current record links to (its fwdiid, the address's refby): the address's id and
/// lines, and two buttons that follow the link: "Add" (a new global address "New Address",
/// linked at once) or "View..." (the global address editor, made by EditorKinds for "S"; none
/// registered: nothing opens, with a run-log line), and "Link..." (the Link Global Address
/// dialog R5) or "Unlink". Every change goes through the edit service; the panel follows the
/// links and unlinks of the dialog and the changes of the address's lines through record
/// events. An fwdiid that names no record, or a record that is no global address, shows its id
/// with "Add" and "Link...".
///
/// `mstart` -1 gives plain captions; 0 or more numbers the buttons `mstart` and `mstart`+1 (the
/// number's first digit is the mnemonic). `layout` 0 puts " Id:", the id and the buttons in a
/// row above the lines; another value stacks them left of the lines.
///
/// Records are held by id and looked up at each action. The address editor and the dialog are
/// cards of the host's card layout, made on first use. Owned by its host; a record listener of
/// its store from setFile on. Event thread only.
class R2 : public vexomir::AA, public PK, public vexomir::IT {
public:
    R2(vexomir::LC* lc, bool viewonly, int mstart = -1, int layout = 0);
    ~R2() override;
    const char* className() const override { return "R2"; }

    void setFile(PL* store);
    PL* getFile() const { return pl_.get(); }
    /// Shows the link of `record` (none: no record, both buttons disabled); `header` names the
    /// record for the address editor, `owner` is the host's owner record.
    void setText(const vexomir::String& title, const vexomir::CharArray& header, PA* owner, PA* record);
    /// True while an address editor this panel opened holds unapplied edits.
    bool changePending() const;
    void repaintFields();
    void uiCalc() override;

    void personChanged(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;
    void actionSignalled(vexomir::Object* source, int action) override;

    vexomir::CG* idField() const { return cg_.get(); }
    vexomir::EJ* viewer() const { return ej_.get(); }
    vexomir::CP* firstButton() const { return b_more_.get(); }
    vexomir::CP* secondButton() const { return b_link_.get(); }
    R5* linkDialog() const { return r5_.get(); }
    RecordEditor* addressEditor() const { return p4_.get(); }
    /// What the host last asked: the path, the owner's and the record's ids, how many setText.
    const vexomir::String& lastPath() const { return path_; }
    int lastOwnerId() const { return perid_; }
    int lastRecordId() const { return objid_; }
    int calls() const { return calls_; }

private:
    vexomir::Ref<PA> record() const;
    vexomir::Ref<PA> address(const PA& r) const;
    void show();
    void buttonsFor(bool linked);
    void addNew();
    void view();
    void link();
    void unlink();

    vexomir::WeakRef<vexomir::LC> lc_;
    bool viewonly_;
    int mstart_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0, objid_ = 0, calls_ = 0;
    vexomir::String path_{""};
    vexomir::CharArray hdr_;
    vexomir::Ref<vexomir::CG> cg_;
    vexomir::Ref<vexomir::EJ> ej_;
    vexomir::Ref<vexomir::CP> b_more_, b_link_;
    vexomir::Ref<R5> r5_;
    vexomir::String r5name_;
    vexomir::Ref<RecordEditor> p4_;
    vexomir::String p4name_;
};

}  // namespace stirpola
