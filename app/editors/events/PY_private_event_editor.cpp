// app/editors/events/PY_private_event_editor.cpp - PY: the private event's fields, its link box with
// Add, Link..., View... and Unlink of the global event, and its record events.
#include "app/editors/events/PY_private_event_editor.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/link_box.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

// Edits one private event together with its link to a global event, whose id the event keeps in
// fwdiid. The link box offers Add and Link or View and Unlink, and actionSignalled sends each
// choice to its own method. Changes to the link made here go through RecordEdits with this editor
// as source, and the form is refreshed directly. Events from other sources arrive in
// personChanged, personDeleted and linkEvent, which reload when the event, its global event, that
// event's address or its evidence is concerned.
PY::PY(LC* lc, bool viewonly)
    : OwnedEditor(u'O', lc, viewonly, EditorButtons::text(QP::getInstance().PY),
                  EditorButtons::text(QP::getInstance().PYsz)) {
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::PrivateEvent, this);
    left->add(ip2_, Constraint("P"));
    left->add(buildNotesRow("  YYYY-MM-DD  ", false), Constraint("G"));
    body().add(left, Constraint("P"));

    auto right = make<CA>(make<LE>(M::GAP6));
    cg2ev_ = LinkBox::idField();
    b_evmore_ = LinkBox::button("1 View...", IT::VIEW, u'1', "1 View...", this);
    b_evlink_ = LinkBox::button("2 Unlink", IT::UNLINK, u'2', "2 Link...", this);
    box_ = LinkBox::build(String("Global Event"), cg2ev_, b_evmore_, b_evlink_);
    right->add(box_, Constraint("P"));
    r2_ = make<R2>(lc, viewonly, 3, 1);
    r2_->setBorder(String("Global Address for this Event"), AA::STANDARD);
    right->add(r2_, Constraint("P"));
    r1_ = make<R1>(lc, viewonly);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("G"));
}

void PY::setFile(PL* store) {
    OwnedEditor::setFile(store);
    // The global event editor and the link card are reached through holders, which need the new
    // file as well as the visible panels do.
    p3_.setFile(store);
    r6_.setFile(store);
    r1_->setFile(store);
    r2_->setFile(store);
}

bool PY::changePending() const {
    // Edits waiting in the opened cards or in the address panel count as pending here too,
    // although they are not in this form.
    return RecordEditor::changePending() || p3_.changePending() || r6_.changePending() || r2_->changePending();
}

CharArray PY::addressHeader(const PA& evt) const {
    BJ b(64);
    // The title "Event" and id 51 give " from Event (51)".
    b.append(" from ").append(titleLabel()->getText()).append(" (").append(static_cast<int32_t>(evt.iid)).append(")");
    return b.getChars();
}

void PY::showGlobal(int gid) {
    static const LinkBox::Captions captions{"1 Add", u'1', "1 View...", u'1', "2 Link...", u'2', "2 Unlink", u'2'};
    LinkBox::show(*cg2ev_, *b_evmore_, *b_evlink_, gid, captions);
    box_->repaintDirect();
}

void PY::showLink(PA& evt) {
    PL* pl = getFile();
    showGlobal(evt.fwdiid);
    Ref<PA> g = EditorLines::find(pl, evt.fwdiid, u'T');
    // The address hangs on the global event, not on the private one, so the panel gets the global
    // record, or null when there is no link or its target is not found.
    showAddress(evt, g.get());
    r1_->setList(pathLabel()->getText(), owner().get(), &evt);
    cg2ev_->repaintDirect();
    r2_->repaintFields();
    r1_->repaintFields();
}

void PY::showAddress(const PA& evt, PA* global) {
    r2_->setText(pathLabel()->getText(), addressHeader(evt), owner().get(), global);
}

void PY::loadFields(PA* r) {
    Ref<PA> evt = held(r);
    ip2_->loadInfo(storeRef(), evt);
    loadNotes(evt.get());
    // With no record the link box, the address panel and the evidence panel keep what they show.
    if (!evt) return;
    showLink(*evt);
    ip2_->repaintFields();
}

void PY::reloadFields(PA& r) {
    Ref<PA> evt = held(&r);
    ip2_->loadInfo(storeRef(), evt);
    loadNotes(evt.get());
    if (evt) {
        // Only the link box follows a reload; the address and evidence panels are filled by
        // showLink in a full load.
        showGlobal(evt->fwdiid);
    }
}

void PY::saveFields(PA& r) {
    ip2_->saveInfo(held(&r));
    saveNotes(r);
}

void PY::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    notes()->setEditable(editable);
}

void PY::actionSignalled(Object* source, int action) {
    if (!getFile()) return;
    // The link actions count only when they come from these two buttons. Other codes from them are
    // dropped and do not reach the base class.
    if (source == b_evmore_.get() || source == b_evlink_.get()) {
        switch (action) {
            case IT::VIEW:
                viewGlobal();
                return;
            case IT::ADD:
                addGlobal();
                return;
            case IT::LINK:
                openLink();
                return;
            case IT::UNLINK:
                unlinkGlobal();
                return;
            default:
                return;
        }
    }
    if (!patternAction(action)) return;
    RecordEditor::actionSignalled(source, action);
}

void PY::viewGlobal() {
    Ref<PA> evt = record();
    PL* pl = getFile();
    LC* lc = cards();
    if (!evt || !pl) return;
    Ref<PA> g = EditorLines::find(pl, evt->fwdiid, u'T');
    // Reached when the event has no link or the linked record is not found; the message quotes the
    // id field as shown.
    if (!g) {
        EditorMessages::info(*this, 114, {String("Event"), cg2ev_->getText()});
        return;
    }
    P3* p3 = p3_.made(lc, isViewOnly(), "P3", pl);
    if (!p3) return;
    BJ h(48);
    h.append(" from ").append(PA::getTitle(u'O')).append(" ").append(static_cast<int32_t>(evt->iid));
    Ref<PA> own = owner();
    // An owner id of 0 stands for no owner.
    p3->setOwner(own ? own->iid : 0);
    p3->openRecord(*g, pathLabel()->getText(), h.getString());
    p3_.show(*lc);
}

void PY::addGlobal() {
    PL* pl = getFile();
    Ref<PA> evt = record();
    // A private event holds at most one global event, so an existing link, even a dangling one,
    // stops the addition.
    if (!pl || !evt || evt->fwdiid != 0) return;
    RecordEdits edits(*pl, this);
    Ref<PA> g = edits.create(u'T');
    if (!g) return;
    g->user->set(rec::globalevent::user::EVENT_NAME, String("New Event"));
    {
        // The hold covers the link, and also the removal if linking fails, which keeps an unused
        // global event from staying in the file. The two record events are sent by hand at the
        // end.
        RecordEdits::Hold hold(edits);
        if (!edits.link(*evt, RecordEdits::Place::forward(), *g)) {
            edits.remove(g->iid);
            return;
        }
    }
    reloadForm(*evt);
    // The new global event can hold an address at once: its panel offers "3 Add" and "4 Link...".
    showAddress(*evt, g.get());
    // Sent last, when the form and the address panel already show the new link; the creation is
    // announced before the link that refers to it.
    edits.added(*g);
    edits.linked(*evt, *g);
}

void PY::openLink() {
    PL* pl = getFile();
    Ref<PA> evt = record();
    LC* lc = cards();
    if (!pl || !evt) return;
    R6* r6 = r6_.made(lc, isViewOnly(), "R6", pl);
    if (!r6) return;
    BJ b(64);
    EditorLines::id(b, evt->iid);
    b.append(" ");
    EditorLines::id(b, evt->fwdiid);
    // The card's line is the event's id, the linked id and the global event's title. A link whose
    // record is gone reads "(not found)", and an id of 0 adds no text.
    if (Ref<PA> g = EditorLines::find(pl, evt->fwdiid, u'T'))
        b.append(EditorLines::title(*g));
    else if (evt->fwdiid != 0)
        b.append("(not found)");
    r6->setText(pathLabel()->getText(), u'O', b.getChars());
    r6_.show(*lc);
}

void PY::unlinkGlobal() {
    PL* pl = getFile();
    Ref<PA> evt = record();
    if (!pl || !evt) return;
    // The ids are copied because both records are looked up again after the question below.
    int id = evt->iid;
    RecordEdits edits(*pl, this);
    Ref<PA> g = EditorLines::find(pl, evt->fwdiid, u'T');
    if (!g) {
        if (evt->fwdiid == 0) return;
        // The global event is gone: the dangling link is cleared and the file counts as changed.
        {
            RecordEdits::Hold quiet(edits);
            edits.unlinkGlobal(*evt);
        }
        // The full refresh also empties the address panel, as no global event is found any more.
        showLink(*evt);
        return;
    }
    int gid = g->iid;
    // With more than one record using this private event, the unlinking would show in all of them,
    // so the user is asked first.
    if (evt->refby->size() > 1) {
        int answer = EditorMessages::confirm(*this, 138, {EditorMessages::plain(id), EditorMessages::plain(gid)});
        if (EditorMessages::stops(answer)) return;
        // The box ran the event loop: look both up again.
        evt = EditorLines::find(pl, id, u'O');
        g = EditorLines::find(pl, gid, u'T');
        // While the question was open, either record may have gone or the link may have moved to
        // another global event; then nothing is unlinked.
        if (!evt || !g || evt->fwdiid != gid) return;
    }
    if (!edits.unlink(*evt, RecordEdits::Place::forward(), *g)) return;
    // Without a global event there is no address to reach, so the panel gets null.
    r2_->setText(pathLabel()->getText(), titleLabel()->getText().toCharArray(), owner().get(), nullptr);
    reloadForm(*evt);
    r2_->repaintFields();
}

void PY::reloadForm(PA& evt) {
    // The form shows the global event's name, dates and time where the private event has none of
    // its own, and saves what it shows: it is loaded again whether or not edits are pending, so
    // that it never writes the global event's old values. The notes and the state stay.
    {
        FlagGuard quiet(ignoreFlag());
        ip2_->loadInfo(storeRef(), held(&evt));
    }
    showGlobal(evt.fwdiid);
    ip2_->repaintFields();
}

void PY::personChanged(const PJ& e) {
    PL* pl = getFile();
    // Changes sent by this editor are skipped, since the method that made them refreshes the form
    // itself.
    if (!pl || e.getSource() == this || !owner()) return;
    Ref<PA> r = pl->get(e.getId1());
    Ref<PA> evt = record();
    if (!r || !evt) return;
    if (r->type == u'O') {
        // Pending edits in this form are not overwritten by a change to the same event from
        // elsewhere. The qualified call leaves the opened cards and the address panel out of the
        // question.
        if (r->iid == evt->iid && !RecordEditor::changePending()) reload();
        return;
    }
    Ref<PA> g = EditorLines::find(pl, evt->fwdiid, u'T');
    // Follows the chain from the private event to its global event and on to the address: with 51
    // pointing to 40 and 40 to address 70, a change of 40 or 70 reloads. A change to any record of
    // type Q reloads as well.
    if ((r->type == u'T' && r->iid == evt->fwdiid) || (r->type == u'S' && g && g->fwdiid == r->iid) ||
        r->type == u'Q')
        reload();
}

void PY::personDeleted(const PJ& e) {
    PL* pl = getFile();
    if (pl && e.getSource() != this && owner() && !leaveOnDelete(e)) {
        // The checks read the type and id of the deleted record, so they have an effect only while
        // the file still returns it.
        Ref<PA> r = pl->get(e.getId1());
        Ref<PA> evt = record();
        if (r && evt) {
            Ref<PA> g = EditorLines::find(pl, evt->fwdiid, u'T');
            if ((r->type == u'T' && r->iid == evt->fwdiid) || (r->type == u'S' && g && g->fwdiid == r->iid) ||
                r->type == u'Q')
                reload();
        }
    }
    // The base class is told in every case, also when the event came from this editor or no file
    // is set.
    RecordEditor::personDeleted(e);
}

void PY::linkEvent(const PJ& e) {
    PL* pl = getFile();
    if (!pl || e.getSource() == this || !owner()) return;
    Ref<PA> evt = record();
    Ref<PA> a = pl->get(e.getId1());
    Ref<PA> b = pl->get(e.getId2());
    if (!evt || !a || !b) return;
    Ref<PA> g = EditorLines::find(pl, evt->fwdiid, u'T');
    bool mine = a->iid == evt->iid;  // linked or unlinked elsewhere (the link card, another window)
    bool global = b->type == u'T' && b->iid == evt->fwdiid;
    bool address = b->type == u'S' && g && g->fwdiid == b->iid;
    // Here a type Q record counts only if its id is in this event's own evidence list; a negative
    // index means that it is not.
    bool evidence = b->type == u'Q' && evt->evidid->index(b->iid) >= 0;
    if (mine || global || address || evidence) reload();
}

void PY::uiCalc() {
    OwnedEditor::uiCalc();
    // The base class recalculates first; the id field and the notes row are sized after it.
    LinkBox::sizeId(*cg2ev_);
    sizeNotesRow(*ip2_);
}

}  // namespace stirpola
