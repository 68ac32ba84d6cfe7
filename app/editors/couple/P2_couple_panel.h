// app/editors/couple/P2_couple_panel.h - P2, the couple panel of the navigator's Couples tab, with its
// couple card (CoupleCard): the couple and marriage forms, the marriage event box, the children
// and the twins lists.
#pragma once
#include <unordered_set>
#include <vector>

#include "app/editors/editor_support.h"
#include "app/editors/links/P5_link_special_event.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/navigator/PB_record_list.h"
#include "app/navigator/navigator_page.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CC_image_view.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {

class P2;
class R7;
class RM;

/// Card "2" of the couple panel: one couple in the couple form (layout 2), its marriage event in
/// the marriage form (layout 10), the "Marriage Event" box (the event's id, Add or View...,
/// Link... or Unlink), the "Marriage Certificate" flag, the notes with the couple's picture, the
/// "Children" list, the "Twins Lists" box and the couple's evidence. An editor of the shared
/// pattern without arrows or Return: the forms, the notes and the certificate flag wait for
/// Apply (one RECORD_CHANGED for the couple); the marriage event and twins actions change the
/// couple at once, stamp it and send their events. The couple is held by id and looked up at
/// every action, also after every message box.
///
/// Twins lists (couple slot MULTIPLE_BIRTHS): one text per list, each a run of zero-padded child
/// ids each followed by "/". An id that names no child of the couple is reported (message 151)
/// when the couple is shown and is not kept: it is not shown, and the next change of that list
/// writes the list without it.
///
/// Owned by its panel P2; a record listener of its store (registered by setFile). Event thread
/// only.
class CoupleCard : public RecordEditor {
public:
    CoupleCard(P2& panel, vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "CoupleCard"; }

    void setFile(PL* store) override;
    /// Shows the couple (none: empties everything, disables the marriage buttons and the flag).
    void showCouple(PA* couple);

    void actionSignalled(vexomir::Object* source, int action) override;
    void uiCalc() override;
    void doLayout() override;
    void personSelected(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    /// Switches the change signals of both forms and the notes editor (and the marriage watch).
    void setGenericReceiverEnabled(bool b);
    /// Adds (removes) a further change receiver of both forms and the notes editor, and switches
    /// the marriage watch on (off).
    void addGenericReceiver(vexomir::IR* r);
    void removeGenericReceiver(vexomir::IR* r);

    PI* coupleForm() const { return ip2_.get(); }
    PI* marriageForm() const { return ip2a_.get(); }
    vexomir::CG* eventId() const { return cg2ev_.get(); }
    vexomir::CP* eventAddButton() const { return b_evadd_.get(); }
    vexomir::CP* eventLinkButton() const { return b_evlink_.get(); }
    vexomir::CT* certificate() const { return certmarr_.get(); }
    vexomir::ED* notesEditor() const { return ed2notes_.get(); }
    vexomir::CC* image() const { return cc_.get(); }
    PB* children() const { return pl2children_.get(); }
    PB* twins() const { return pl2twinslist_.get(); }
    vexomir::CP* twinsAddButton() const { return b_tadd_.get(); }
    vexomir::CP* twinsDeleteButton() const { return b_tdelete_.get(); }
    vexomir::CP* twinsLinkButton() const { return b_tlink_.get(); }
    vexomir::CP* twinsUnlinkButton() const { return b_tunlink_.get(); }
    vexomir::CP* taskListButton() const { return b_sel_.get(); }
    vexomir::CP* notesListButton() const { return b_sel2_.get(); }
    R1* evidence() const { return r1_.get(); }
    int selectedChild() const { return pl2childrensel_; }
    int selectedTwins() const { return pl2twinslistsel_; }

    /// The ids of a stored twins text, in order; a token that is no id gives -1.
    static std::vector<int> twinsIds(const vexomir::String& text,
                                     std::vector<vexomir::String>* tokens = nullptr);

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;

private:
    friend class MarriageWatch;
    class MarriageWatch;

    vexomir::Ref<PA> couple() const { return record(); }
    Ref<PA> marriageEvent(PA& c) const;
    /// The marriage event's global event; null when there is none.
    Ref<PA> marriageGlobal(PA& c) const;
    /// True when the record event tells of the marriage's place: its first record is the
    /// address of the marriage event's global event (one-record events), or it links or
    /// unlinks an address and that global event, or a global event and the marriage event.
    /// Such an event shows the place again in the marriage form's Location alone (which the form
    /// never saves), so typed edits and the state stay.
    bool aboutPlace(PA& c, const PJ& e, bool link) const;
    bool isChild(PA& c, int person) const;
    /// The ids of the couple's children (the first referrer of each parentage of the list).
    std::unordered_set<int> childIds(PA& c) const;
    void setBox(PA* c);
    void fillChildren(PA& c);
    void fillTwins(PA& c);
    void reportTwins();
    void showImage(PA& c);
    void loadNotes(PA* c);
    void setTwins();
    void twinsButtons();
    void markPending();
    void viewMarriage();
    void openLinkDialog();
    void addMarriage();
    void unlinkMarriage();
    void addTwins();
    void deleteTwins();
    void linkTwin();
    void unlinkTwin();
    void reload();

    vexomir::WeakRef<P2> panel_;
    bool viewonly_;
    vexomir::Ref<PI> ip2_, ip2a_;
    vexomir::Ref<vexomir::CG> cg2ev_;
    vexomir::Ref<vexomir::CP> b_evadd_, b_evlink_, b_tadd_, b_tdelete_, b_tlink_, b_tunlink_, b_sel_, b_sel2_;
    vexomir::Ref<vexomir::CT> certmarr_;
    vexomir::Ref<vexomir::ED> ed2notes_;
    vexomir::Ref<vexomir::CA> notesrow_;
    vexomir::Ref<vexomir::CC> cc_;
    vexomir::Ref<PB> pl2children_, pl2twinslist_;
    int pl2childrensel_ = -1, pl2twinslistsel_ = -1;
    vexomir::Ref<MarriageWatch> chl_;
    vexomir::Ref<R1> r1_;
    /// 151 reports of the last load, shown once the lists are filled.
    std::vector<std::pair<int, vexomir::String>> bad_;
    bool reporting_ = false;
};

/// The couple panel: the page of the navigator's Couples tab. Card "2" is the couple card; the
/// couple's tasks (R7), notes records (RM), the marriage event's editor (the private event
/// editor, by type letter "O") and the special event link dialog (P5) are further cards, made on
/// first use under a unique name and kept; each goes back to card "2" by its own Return. Made by
/// the navigator, which owns it; event thread only.
class P2 : public vexomir::AA, public NavigatorPage {
public:
    explicit P2(bool viewonly);
    const char* className() const override { return "P2"; }

    vexomir::AA& component() override { return *this; }
    /// Gives the store to the card and every sub-panel made so far, then shows no couple.
    void setFile(PL* store) override;
    /// Shows the couple (another type or none: no couple) on card "2", the back stack cleared.
    void setCurrentPerson(PA* record) override;
    PA* getCurrentPerson() const;
    int currentId() const override { return card_->recordId(); }
    bool changePending() const override;
    void applyChanges() override;
    void resetChanges() override;

    CoupleCard* card() const { return card_.get(); }
    vexomir::LC* cards() const { return lc_.get(); }
    /// A further change receiver of the couple card's forms and notes (CoupleCard's).
    void addGenericReceiver(vexomir::IR* r) { card_->addGenericReceiver(r); }
    void removeGenericReceiver(vexomir::IR* r) { card_->removeGenericReceiver(r); }
    R7* tasks() const { return r7_.get(); }
    RM* notes() const { return rm_.get(); }
    RecordEditor* eventEditor() const { return py_.get(); }
    P5* linkDialog() const { return p5_.get(); }

    /// The sub-panels, opened on the couple (path: the card's status line).
    void openTasks(PA& couple, vexomir::CM* path);
    void openNotes(PA& couple, vexomir::CM* path);
    /// The marriage event in the private event editor; nothing (and a run-log line) while no
    /// editor of private events is known.
    void openEvent(PA& event, const vexomir::String& path);
    void openLink(PA& couple, const vexomir::CharArray& line, const vexomir::String& path);

private:
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<CoupleCard> card_;
    OnceCard<R7> r7_;
    OnceCard<RM> rm_;
    OnceCard<RecordEditor> py_;
    OnceCard<P5> p5_;
};

}  // namespace stirpola
