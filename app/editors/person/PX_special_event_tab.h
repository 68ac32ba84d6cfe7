// app/editors/person/PX_special_event_tab.h - PX, the birth, death and burial tab of the person panel:
// one special event of the current person, its add, view, link and unlink, and the person's own
// fields of that kind.
#pragma once
#include "app/editors/links/P5_link_special_event.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/editors/person/person_tab_support.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

/// The tab of one special event kind: 1 birth (person slot BIRTH_EVENT, form layout 17, tag
/// "PX1"), 2 death (DEATH_EVENT, 18, "PX2"), 3 burial (BURIAL_EVENT, 19, "PX3"). It shows the
/// event (a private event "O" the person names in that slot and that lists the person in its
/// refby; anything else in the slot counts as none), its notes (read-only), its global address
/// and evidence panels, and lets the user edit the person's own fields of the kind.
///
/// Actions: "1 Add" makes the private and the global event through the edit service and sends,
/// in order, RECORD_ADDED (event), RECORD_LINKED (person, event, tag), RECORD_ADDED (global
/// event), RECORD_LINKED (event, global event, tag); "2 Unlink" empties the slot (the event stays
/// one of the person's private events) with RECORD_UNLINKED (person, event); "1 View..." opens
/// the private event editor of type 'O' (EditorKinds; nothing opens without one); "2 Link..."
/// the special event dialog P5. Apply saves the form into the person and the notes into the
/// event and sends RECORD_CHANGED for the person, then the event. Esc (its press) is Reset. The
/// person panel's tab "2. Birth", "3. Death" or "4. Burial".
///
/// Records are held by id and looked up at every action. Events tagged with another kind's tag,
/// or sent by the tab, are ignored. Owned by the person panel; event thread only.
class PX : public PersonEditTab {
public:
    PX(int kind, bool viewonly);
    const char* className() const override { return "PX"; }

    void setFile(PL* store) override;
    /// Shows the person and the event of its special-event slot of the kind.
    void setCurrentPerson(const vexomir::String& heading, PA* person) override;
    /// Shows the person and its special event (a record that is not the person's private event
    /// counts as none). Nothing without a store.
    void setText(const vexomir::String& heading, PA* person, PA* event);
    bool changePending() const override;

    void uiCalc() override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void personAdded(const PJ& e) override { oneRecord(e); }
    void personChanged(const PJ& e) override { oneRecord(e); }
    void personDeleted(const PJ& e) override { oneRecord(e); }
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    int kind() const { return kind_; }
    /// "PX" and the kind digit.
    vexomir::String tag() const;
    int eventId() const { return evtid_; }
    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    vexomir::CG* eventIdField() const { return cg2ev_.get(); }
    vexomir::CP* moreButton() const { return b_evmore_.get(); }
    vexomir::CP* linkButton() const { return b_evlink_.get(); }
    vexomir::CP* taskListButton() const { return b_sel_.get(); }
    vexomir::CP* notesListButton() const { return b_sel2_.get(); }
    R1* evidence() const { return r1_.get(); }
    R2* address() const { return r2_.get(); }
    P5* linkDialog() const { return p5_.get(); }
    RecordEditor* eventEditor() const { return py_.get(); }

private:
    int slot() const;
    /// The shown event, looked up now: a private event listing the person; null otherwise.
    vexomir::Ref<PA> event() const;
    void setTexta();
    /// The one place that decides the tab's editable and enabled states from the event shown and
    /// the mode; the loading, Add and every theme walk use it.
    void applyStates();
    /// The event box shows the special event eventId (0: none) and its buttons to match.
    void setTextc(int eventId);
    void addEvent();
    void unlinkEvent();
    void openCard(const vexomir::Ref<vexomir::AA>& card, vexomir::String& name, const char* code);
    void oneRecord(const PJ& e);
    bool otherTag(const PJ& e) const;

    int kind_;
    bool editable_;
    int evtid_ = 0;
    bool measured_ = false;
    vexomir::String ftitle_;
    vexomir::Ref<vexomir::CL> ce2a_;
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<vexomir::ED> ednotes_;
    vexomir::Ref<vexomir::CG> cg2ev_;
    vexomir::Ref<vexomir::CP> b_evmore_, b_evlink_, b_sel_, b_sel2_;
    vexomir::Ref<R2> r2_;
    vexomir::Ref<R1> r1_;
    vexomir::Ref<RecordEditor> py_;
    vexomir::Ref<P5> p5_;
    vexomir::String lcnamey_, lcname5_;
};

/// The event of a person's special-event slot: a private event that lists the person in its
/// refby; null for an empty slot, a missing record or any other record (a stale or reused id).
vexomir::Ref<PA> specialEvent(PL* store, const PA& person, int slot);

}  // namespace stirpola
