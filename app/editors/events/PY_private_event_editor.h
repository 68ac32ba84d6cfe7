// app/editors/events/PY_private_event_editor.h - PY, the private event editor: one person's or
// couple's own event, with the global event it may be linked to.
#pragma once
#include "app/editors/events/owned_editor.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/editors/editor_support.h"
#include "app/editors/links/R6_link_private_global.h"
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {

class P3;

/// Edits one private event record (type O) in the detail form's private event layout with its
/// notes; beside them the id of the global event it is linked to with two numbered buttons
/// ("1 Add" and "2 Link..." while unlinked, "1 View..." and "2 Unlink" while linked), the global
/// address of that global event (R2) and the event's evidence (R1).
///
/// "1 Add" makes a global event "New Event" and links the private event to it (RECORD_ADDED, then
/// RECORD_LINKED private, global); "2 Link..." opens the link card R6; "1 View..." opens the global
/// event editor P3 as a card of the same card layout (made once); "2 Unlink" undoes the link
/// (message 138 first when the private event is held by more than one record; RECORD_UNLINKED
/// private, global). A link to an event that no longer exists is cleared without asking. The link
/// buttons work in view-only mode too. Add and Unlink load the form again (typed form values
/// give way, the notes and the Apply, Reset and Return buttons stay as they were).
///
/// The form shows the global event's name, and its dates and time where the private event has
/// none of its own, and Apply writes what it shows: so whatever changes what it shows reloads the
/// whole editor, typed edits or not. Hosts: the Events tab (a list of private events), the
/// person's birth, death and burial tabs and the couple panel (one event, openRecord); each sets
/// the owner first (setOwner). Record events of other windows: a change of the shown event
/// reloads it while clean (typed edits stay); a change, deletion, link or unlink of its global
/// event or that event's address, a change or deletion of any private evidence and a link or
/// unlink of one of its own evidence records reload it always, replacing typed edits. Its deletion elsewhere takes the
/// editor back with Return. Ownership and threads as RecordEditor; P3 and R6 are cards of the
/// host's container, made on first use.
class PY : public OwnedEditor {
public:
    PY(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "PY"; }
    void setFile(PL* store) override;
    bool changePending() const override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override { linkEvent(e); }
    void personUnLinked(const PJ& e) override { linkEvent(e); }
    void uiCalc() override;

    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return notes(); }
    vexomir::CG* globalId() const { return cg2ev_.get(); }
    vexomir::CP* moreButton() const { return b_evmore_.get(); }
    vexomir::CP* linkButton() const { return b_evlink_.get(); }
    R1* evidencePanel() const { return r1_.get(); }
    R2* addressPanel() const { return r2_.get(); }
    P3* globalEditor() const { return p3_.get(); }
    R6* linkPanel() const { return r6_.get(); }

protected:
    vexomir::String navKind() const override { return vexomir::String("Pr Event"); }
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;

private:
    /// The link box shows the global event gid (0: none).
    void showGlobal(int gid);
    void showLink(PA& evt);
    /// The address panel on the address of `global` (none: no global event to hold one).
    void showAddress(const PA& evt, PA* global);
    void viewGlobal();
    void addGlobal();
    void openLink();
    void unlinkGlobal();
    /// The form (and the link box) loaded again from the event, typed form values replaced; the
    /// notes, the panels and the state are left as they are (Add and Unlink).
    void reloadForm(PA& evt);
    void linkEvent(const PJ& e);
    vexomir::CharArray addressHeader(const PA& evt) const;

    vexomir::Ref<PI> ip2_;
    vexomir::Ref<vexomir::CA> box_;
    vexomir::Ref<vexomir::CG> cg2ev_;
    vexomir::Ref<vexomir::CP> b_evmore_, b_evlink_;
    vexomir::Ref<R2> r2_;
    vexomir::Ref<R1> r1_;
    OnceCard<P3> p3_;
    OnceCard<R6> r6_;
};

}  // namespace stirpola
