// app/editors/links/R1_evidence_panel.cpp - R1: building, showing a record, the confidence line, the
// buttons' actions and the record events.
#include "app/editors/links/R1_evidence_panel.h"

#include "app/editors/links/link_cards.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/view_only.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

R1::R1(LC* lc, bool viewonly, bool image) : lc_(lc), viewonly_(viewonly) {
    QP& q = QP::getInstance();
    setLayoutManager(make<LE>());
    setBorder(q.stxt(q.g32), AA::STANDARD);
    setBorderModifier(1);
    b_view_ = EditorButtons::make(14, IT::VIEW, 1, false, this);
    b_link_ = EditorButtons::make(11, IT::LINK, 1, true, this);
    b_unlink_ = EditorButtons::make(12, IT::UNLINK, 1, false, this);
    auto ea1 = make<CA>(make<LD>(M::GAP12));
    ea1->setBorder(String(), AA::STANDARD, 0, M::GAP20, M::GAP16, M::GAP20);
    ea1->setBorderModifier(2);
    ea1->add(make<CB>(), Constraint("G"));
    ea1->add(b_view_, Constraint("P"));
    ea1->add(b_link_, Constraint("P"));
    ea1->add(b_unlink_, Constraint("P"));
    // b_image_ exists only when the host asks for it. Otherwise it stays null, which is why each
    // later use tests it first.
    if (image) {
        b_image_ = make<CP>(String("Set Image"), IT::SELECT, u' ', false);
        b_image_->setHiddenBorder(true);
        b_image_->addActionReceiver(this);
        // Choosing the picture changes the record: a view-only panel keeps it disabled.
        if (viewonly) ViewOnly::lockAll(*b_image_);
        ea1->add(b_image_, Constraint("P"));
    }
    ea1->add(make<CB>(), Constraint("G"));
    add(ea1, Constraint("P"));
    pb_ = make<PB>(this, true, false, 20);
    // As wide as the buttons whatever evidence it lists: the form beside it keeps its place
    // from one record to the next (a line it cuts shows whole under the pointer).
    pb_->getCD()->setSizingText(String(""));
    add(pb_, Constraint("G"));
    cm_ = make<CM>(String(""), CM::LEFT, CM::TOP);
    cm_->setFontStyle(1);
    cm_->setColourStyle(7);
    cm_->setBorderStyle(1);
    cm_->setBorder(AA::STANDARD);
    cm_->setBorderModifier(3);
    add(cm_, Constraint("P"));
}

// Unregisters only if the weakly held store still exists, so that it sends no more events to a
// destroyed panel.
R1::~R1() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

void R1::uiCalc() {
    AA::uiCalc();
    // The lock is applied on each layout calculation and not only once, so it also covers what was
    // added to the panel since.
    if (viewonly_) ViewOnly::lock(*this);
    BJ a(32), b(32);
    for (int i = 0; i < FileSettings::idlen(); i++) a.append(u'0');
    // The second width is built while a holds only the digits; the space is appended to a
    // afterwards. With an id length of 5, b becomes "00000  00000 " and a becomes "00000 ", which
    // puts the dividers behind the first and the second id of the lines that entry builds.
    b.append(a.getString()).append("  ").append(a.getString()).append(" ");
    a.append(" ");
    int left = pb_->getCD()->getInsets().left;
    IntArray d(2);
    d[0] = left + pb_->getCD()->getSizeFor(a).width;
    d[1] = left + pb_->getCD()->getSizeFor(b).width;
    pb_->getCD()->setDividers(d);
}

Ref<PA> R1::record() const {
    PL* pl = pl_.get();
    return pl && paid_ > 0 ? pl->get(paid_) : nullptr;
}

// Moves the registration from the old store to the new one and hands the new store to the dialogs
// that already exist. Both ids are reset because they mean nothing in another file, and the
// buttons stay off until setList supplies a record.
void R1::setFile(PL* store) {
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    if (r4_) r4_->setFile(store);
    if (p0_) p0_->setFile(store);
    perid_ = paid_ = 0;
    EditorLines::empty(*pb_);
    cm_->setText(String(""));
    b_view_->setEnabled(false);
    b_link_->setEnabled(false);
    b_unlink_->setEnabled(false);
    if (b_image_) b_image_->setEnabled(false);
}

void R1::setList(const String& path, PA* owner, PA* record) {
    path_ = path.isNull() ? String("") : path;
    perid_ = owner ? owner->iid : 0;
    // Must be set before confidenceData is called below, since that method finds the record
    // through this id.
    paid_ = record ? record->iid : 0;
    ++calls_;
    PL* pl = pl_.get();
    if (record && pl) {
        // A record that holds no evidence list gives null here.
        pb_->setEvidList(pl, record->evidid.ifHeld());
        cm_->setChars(confidenceData());
    } else {
        EditorLines::empty(*pb_);
        cm_->setText(String(""));
    }
    bool on = record != nullptr && pl != nullptr;
    b_view_->setEnabled(false);
    b_unlink_->setEnabled(false);
    b_link_->setEnabled(on);
    // Nothing is selected yet, so the button can only remove a picture; it is enabled just when
    // the record has one. Testing on first keeps a null record from being read.
    if (b_image_) b_image_->setEnabled(on && record->imageid != 0);
    repaintFields();
}

void R1::repaintFields() {
    b_view_->repaintDirect();
    b_link_->repaintDirect();
    b_unlink_->repaintDirect();
    if (b_image_) b_image_->repaintDirect();
    pb_->repaintDirect();
    cm_->repaintDirect();
}

// Builds the confidence line from the record's evidence, leaving out the id in gone. Positive and
// negative evidence are summed up separately: three positive entries counted as 3, 4 and 4 give
// "+3, r=3-4, used 3;", then "-0, r=0-0, used 0;" and "Total 3;".
CharArray R1::confidenceData(int gone) const {
    PL* pl = pl_.get();
    Ref<PA> r = record();
    if (!pl || !r) return String("?").toCharArray();
    const BB* ids = r->evidid.ifHeld();
    // A list whose only entry is the one being left out counts as empty, so deleting the last
    // evidence shows the text for no evidence instead of a row of zeros.
    if (!ids || ids->size() == 0 || (ids->size() == 1 && ids->get(0) == gone)) {
        QP& q = QP::getInstance();
        return q.stxt(q.g33).toCharArray();
    }
    struct Group {
        int n = 0, sum = 0, lo = 0, hi = 0;
        void take(int c) {
            // The first value sets both bounds. Without the test on n, the initial 0 would remain
            // as the lower bound.
            lo = n == 0 || c < lo ? c : lo;
            hi = n == 0 || c > hi ? c : hi;
            sum += c;
            ++n;
        }
        // The fraction is cut off, not rounded: 11 over 3 entries gives 3. An empty group gives 0
        // and avoids dividing by zero.
        int average() const { return n == 0 ? 0 : static_cast<int>(static_cast<float>(sum) / static_cast<float>(n)); }
    } pos, neg;
    int total = 0;
    for (int i = 0; i < ids->size(); i++) {
        if (ids->get(i) == gone) continue;
        // Counted before the checks below, so the total also includes entries that are not
        // applicable, have neither weight or cannot be found. It can therefore be larger than the
        // two "used" figures together.
        ++total;
        Ref<PA> q = pl->get(ids->get(i));
        if (!q || q->confi <= rec::code::confidence::NOT_APPLICABLE) continue;
        // Unknown confidence is not skipped but counted as 0, which lowers the average: a 4 and an
        // unknown give an average of 2 with the range 0-4.
        int c = q->confi >= rec::code::confidence::UNKNOWN ? 0 : q->confi;
        if (q->type2 == rec::code::evidweight::POSITIVE)
            pos.take(c);
        else if (q->type2 == rec::code::evidweight::NEGATIVE)
            neg.take(c);
    }
    BJ b(96);
    auto group = [&b](char16_t sign, const Group& g) {
        b.append(sign).append(g.average()).append(", r=").append(g.lo).append(u'-').append(g.hi);
        b.append(", used ").append(g.n).append(u';');
    };
    group(u'+', pos);
    b.append("  ");
    group(u'-', neg);
    b.append("  Total ").append(total).append(u';');
    return b.getChars();
}

void R1::showConfidence(int gone) {
    cm_->setChars(confidenceData(gone));
    cm_->repaintDirect();
}

// The line starts with the evidence record's own id, because rows are found and removed by that
// leading id. The second id and the title belong to the global evidence record it points to. Keep
// the spacing in step with the dividers set in uiCalc.
CharArray R1::entry(const PA& q) const {
    BJ b(64);
    EditorLines::id(b, q.iid);
    b.append("  ");
    EditorLines::id(b, q.fwdiid);
    b.append("  ");
    PL* pl = pl_.get();
    Ref<PA> v = pl && q.fwdiid > 0 ? pl->get(q.fwdiid) : nullptr;
    if (v)
        b.append(EditorLines::title(*v));
    else
        b.append("No Global Evidence Record");
    return b.getChars();
}

// Follows the chain from private evidence to its global evidence record and on to the first entry
// of that record's file list. A break anywhere gives null, and further files are not considered.
Ref<PA> R1::fileOf(int qid) const {
    PL* pl = pl_.get();
    Ref<PA> q = EditorLines::find(pl, qid, PC::PRIVATEEVIDENCE);
    Ref<PA> v = q ? EditorLines::find(pl, q->fwdiid, PC::GLOBALEVIDENCE) : nullptr;
    Ref<BB> files = v ? v->peekIds(rec::globalevidence::slot::FILES) : nullptr;
    if (!files || files->size() == 0) return nullptr;
    return EditorLines::find(pl, files->get(0), PC::COMPUTERFILE);
}

// ---- actions ----

void R1::actionSignalled(Object*, int action) {
    // The actions below depend on this check; setImage uses the store and the record without
    // testing them again.
    if (!pl_.get() || !record()) return;
    switch (action) {
        case IT::LINK: link(); return;
        case IT::UNLINK: unlink(); return;
        case IT::VIEW: view(); return;
        case IT::SELECT: setImage(); return;
        default: {
            QP& q = QP::getInstance();
            AA::log(q.stxt(q.R1) + q.stxt(q.g1), static_cast<int64_t>(action));
        }
    }
}

void R1::link() {
    LC* lc = lc_.get();
    Ref<PA> r = record();
    if (!r || !LinkCards::dialog(lc, pl_.get(), r4_, r4name_, "R4", [&]() { return make<R4>(lc, viewonly_); }))
        return;
    // The dialog is filled before it is shown, with the path and the header line of the record as
    // it is now.
    r4_->setText(path_, r->type, EditorLines::headerLine(*r));
    lc->forward(r4name_);
}

void R1::unlink() {
    int sel = pb_->getSelectedIndex();
    // An id of 0 stands for no selection and ends the method before the user is asked anything.
    int qid = sel >= 0 ? pb_->getSelectedId() : 0;
    PL* pl = pl_.get();
    if (qid <= 0 || !pl->get(qid)) return;
    // Only Yes unlinks: a box closed without an answer keeps the assignment.
    if (EditorMessages::confirm(*this, 109, {EditorMessages::plain(qid)}) != PM::YES) return;
    // Store, record and evidence are fetched again after the question, since any of them may have
    // changed while the box was open.
    pl = pl_.get();
    Ref<PA> r = record();
    Ref<PA> q = pl ? pl->get(qid) : nullptr;
    if (!r || !q) return;
    RecordEdits edits(*pl, this);
    if (!edits.unlink(*r, RecordEdits::Place::evidence(), *q)) return;
    // The edit names this panel as its source and personUnLinked ignores such events, so the line
    // and the confidence text are updated here.
    pb_->removeStartsWith(qid);
    pb_->getPortal()->repaintDirect();
    showConfidence();
}

void R1::view() {
    int sel = pb_->getSelectedIndex();
    if (sel < 0) return;
    LC* lc = lc_.get();
    Ref<PA> q = EditorLines::find(pl_.get(), pb_->getSelectedId(), PC::PRIVATEEVIDENCE);
    if (!q || !LinkCards::editor(PC::PRIVATEEVIDENCE, lc, viewonly_, pl_.get(), p0_, p0name_, "P0", "Panel R1",
                                 "private evidence"))
        return;
    // One record without a list: the title is the kind alone; the path line tells where from.
    p0_->openRecord(*q, path_, String(""));
    lc->forward(p0name_);
}

// An existing picture is cleared first, then the selected evidence's file is set. With no line
// selected, or one without a file, only the clearing happens, so the same button also removes a
// picture.
void R1::setImage() {
    PL* pl = pl_.get();
    Ref<PA> r = record();
    RecordEdits edits(*pl, this);
    if (r->imageid != 0) edits.clearImage(*r);
    int sel = pb_->getSelectedIndex();
    Ref<PA> file = sel >= 0 ? fileOf(pb_->getSelectedId()) : nullptr;
    // The record is fetched again because clearing the picture has just edited it.
    if (file && (r = record())) edits.setImage(*r, *file);
}

// ---- record events ----

bool R1::listed(const PA& q) const {
    Ref<PA> r = record();
    const BB* ids = r ? r->evidid.ifHeld() : nullptr;
    return q.type == PC::PRIVATEEVIDENCE && ids && ids->index(q.iid) >= 0;
}

void R1::personSelected(const PJ& e) {
    if (e.getSource() != pb_.get() || !pl_.get()) return;
    int sel = pb_->getSelectedIndex();
    // This command opens the selected evidence by way of the View button, so both take the same
    // path. It returns early because the selection itself needs no new button states.
    if (e.getCommand() == String("MC2") && sel >= 0) {
        b_view_->doClick();
        return;
    }
    b_unlink_->setEnabled(sel >= 0);
    b_view_->setEnabled(sel >= 0);
    // Without a selection the button stays available for removing the picture. With one, it needs
    // evidence that leads to a file.
    if (b_image_) b_image_->setEnabled(sel < 0 || fileOf(pb_->getSelectedId()) != nullptr);
}

namespace {
Ref<PA> first(PL* pl, const PJ& e) {
    return pl && e.getId1() > 0 ? pl->get(e.getId1()) : nullptr;
}
}  // namespace

void R1::personAdded(const PJ& e) {
    Ref<PA> q = first(pl_.get(), e);
    // New evidence matters here only if the record already lists it; evidence linked later comes
    // in through personLinked.
    if (e.getSource() == this || !q || !listed(*q)) return;
    // The line may be there already, and a second merge would show it twice. It is not selected,
    // unlike in personLinked.
    if (pb_->indexStartsWith(q->iid) < 0) {
        pb_->merge(entry(*q));
        pb_->getPortal()->repaintDirect();
    }
    showConfidence();
}

void R1::personChanged(const PJ& e) {
    PL* pl = pl_.get();
    Ref<PA> x = first(pl, e);
    Ref<PA> r = record();
    // The check on the held list also covers the dereference of evidid further down.
    if (e.getSource() == this || !x || !r || !r->evidid.ifHeld()) return;
    auto rebuild = [this](const PA& q) {
        int row = pb_->indexStartsWith(q.iid);
        if (row < 0) return;
        pb_->set(row, entry(q));
        // The mark is set again from the record after the line's text has been replaced.
        pb_->getCD()->setIndex2ValueAt(q.hilite == 1 ? 1 : 0, row);
        pb_->repaintRow(q.iid);
    };
    if (listed(*x)) {
        rebuild(*x);
        // A change to private evidence can alter its confidence or weight, so the summary is
        // worked out again.
        showConfidence();
    } else if (x->type == PC::GLOBALEVIDENCE) {
        // A global evidence record has no line of its own, but its title appears in the lines of
        // the evidence that refers to it. Each listed id also found in its refby is rebuilt. The
        // confidence text stays, as it draws on private evidence alone.
        const BB& ids = *r->evidid;
        for (int i = 0; i < ids.size(); i++)
            if (x->refby->index(ids.get(i)) >= 0)
                if (Ref<PA> q = pl->get(ids.get(i))) rebuild(*q);
    }
}

void R1::personDeleted(const PJ& e) {
    Ref<PA> q = first(pl_.get(), e);
    if (e.getSource() == this || !q || q->type != PC::PRIVATEEVIDENCE || !record()) return;
    // Also an assignment already taken from the record (the Link Evidence dialog's Unlink
    // deletes its private evidence record after unlinking it): its line goes with it.
    if (pb_->indexStartsWith(q->iid) < 0) return;
    pb_->removeStartsWith(q->iid);
    pb_->getPortal()->repaintDirect();
    showConfidence(q->iid);  // told while it is still listed: the totals it leaves
}

void R1::personMarked(const PJ& e) {
    Ref<PA> q = first(pl_.get(), e);
    if (e.getSource() == this || !q || !listed(*q)) return;
    // Being listed in the record does not guarantee a row, so the row is checked as well.
    int row = pb_->indexStartsWith(q->iid);
    if (row >= 0) pb_->getCD()->setIndex2ValueAt(q->hilite == 1 ? 1 : 0, row);
}

void R1::personLinked(const PJ& e) {
    PL* pl = pl_.get();
    if (e.getSource() == this || !pl || e.getId1() != paid_ || !record()) return;
    Ref<PA> q = pl->get(e.getId2());
    // The link must already be in the record's evidence ids when the event arrives, otherwise no
    // line is added.
    if (!q || !listed(*q)) return;
    if (pb_->indexStartsWith(q->iid) < 0) {
        pb_->mergeAndSelect(entry(*q));
        pb_->getPortal()->repaintDirect();
    }
    // Runs even if the line was already there, because the totals may still be out of date.
    showConfidence();
}

void R1::personUnLinked(const PJ& e) {
    PL* pl = pl_.get();
    if (e.getSource() == this || !pl || e.getId1() != paid_ || !record()) return;
    Ref<PA> q = pl->get(e.getId2());
    // Tests the type and the visible line instead of calling listed, since an unlinked id is no
    // longer expected among the record's evidence ids.
    if (!q || q->type != PC::PRIVATEEVIDENCE || pb_->indexStartsWith(q->iid) < 0) return;
    pb_->removeStartsWith(q->iid);
    pb_->clearSelection();
    pb_->getPortal()->repaintDirect();
    showConfidence();
}

}  // namespace stirpola
