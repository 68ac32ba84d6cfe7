// app/editors/links/R0_subrecord_panel.cpp - R0: building, the parent and the list, Add, Link More,
// Unlink and the record events.
#include "app/editors/links/R0_subrecord_panel.h"

#include "app/editors/links/link_cards.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

R0::R0(const String& title, LC* lc, bool viewonly) : title_(title), lc_(lc), viewonly_(viewonly) {
    QP& q = QP::getInstance();
    setLayoutManager(make<LE>(M::GAP16));
    auto ca0 = make<CA>(make<LD>(M::GAP8));
    ca0->add(make<CL>(q.stxt(q.g46) + String(" ") + title), Constraint("P"));
    cm0_ = make<CM>(String(""), CM::LEFT, CM::TOP);
    cm0_->setFontStyle(1);
    cm0_->setColourStyle(7);
    cm0_->setBorderStyle(1);
    cm0_->setBorder(AA::STANDARD);
    ca0->add(cm0_, Constraint("G"));
    add(ca0, Constraint("P"));
    auto ca1 = make<CA>(make<LE>());
    ca1->setBorder(title + String(" ") + q.stxt(q.g45), AA::STANDARD);
    ca1->setBorderModifier(1);
    auto ea1 = make<CA>(make<LD>(M::GAP12));
    ea1->setBorder(String(), AA::STANDARD, 0, M::GAP20, M::GAP16, M::GAP20);
    ea1->setBorderModifier(2);
    b_add_ = EditorButtons::make(16, IT::ADD, 2, true, this);
    b_link_ = EditorButtons::make(11, IT::LINK, 4, true, this);
    b_unlink_ = EditorButtons::make(12, IT::UNLINK, 3, false, this);
    b_link_->setSizingText(q.atxt(q.a[33]));  // the caption setMnemonics gives it
    ea1->add(make<CB>(), Constraint("G"));
    ea1->add(b_add_, Constraint("P"));
    ea1->add(b_link_, Constraint("P"));
    ea1->add(b_unlink_, Constraint("P"));
    ea1->add(make<CB>(), Constraint("G"));
    ca1->add(ea1, Constraint("P"));
    pb_ = make<PB>(this, false, false, 20);
    // As wide as the buttons whatever sub-records it lists: the form beside it keeps its place
    // from one record to the next (a line it cuts shows whole under the pointer).
    pb_->getCD()->setSizingText(String(""));
    ca1->add(pb_, Constraint("G"));
    add(ca1, Constraint("G"));
}

// The store is held weakly and may already be gone. If it is still there, the panel must
// unregister, or the store would keep a receiver that no longer exists.
R0::~R0() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

void R0::setMnemonics(char16_t add, char16_t link, char16_t unlink) {
    QP& q = QP::getInstance();
    b_add_->setText(q.atxt(q.a[16]), add);
    b_link_->setText(q.atxt(q.a[33]), link);
    b_unlink_->setText(q.atxt(q.a[12]), unlink);
}

// Puts the one divider right behind the id column. With an id length of 5 the text "00000 " is
// measured and the list's left inset is added, so it has to be worked out again whenever the font
// or the id length changes.
void R0::uiCalc() {
    AA::uiCalc();
    BJ b(16);
    for (int i = 0; i < FileSettings::idlen(); i++) b.append(u'0');
    b.append(u' ');
    IntArray d(1);
    d[0] = pb_->getCD()->getInsets().left + pb_->getCD()->getSizeFor(b).width;
    pb_->getCD()->setDividers(d);
}

// Looked up afresh by id on each call, so a record that has left the store comes back as null
// instead of as a stale pointer. An id of 0 means that nothing is shown.
Ref<PA> R0::record() const {
    PL* pl = pl_.get();
    return pl && perid_ > 0 ? pl->get(perid_) : nullptr;
}

CharArray R0::line(const PA& r) const {
    return EditorLines::plainLine(r);
}

// The panel leaves the old store before it joins the new one, so events from the old file no
// longer reach it. The dialog, if it has been made already, must follow to the same store. The
// record id is reset because ids belong to one file.
void R0::setFile(PL* store) {
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    if (r8_) r8_->setFile(store);
    perid_ = 0;
    EditorLines::empty(*pb_);
    b_unlink_->setEnabled(false);
}

void R0::setList(const String& path, PA* record) {
    path_ = path.isNull() ? String("") : path;
    perid_ = record ? record->iid : 0;
    ++calls_;
    PL* pl = pl_.get();
    // A negative slot means the record's type has no hierarchy; the parent then stays null and the
    // field is blanked.
    int ps = record ? RecordEdits::parentSlot(record->type) : -1;
    Ref<PA> parent = pl && ps >= 0 ? EditorLines::find(pl, record->peekIntValue(ps), record->type) : nullptr;
    if (parent) {
        BJ b(64);
        // Parent 12 with the title "Letters" shows as "12 Letters".
        b.append(static_cast<int32_t>(parent->iid)).append(u' ').append(EditorLines::title(*parent));
        cm0_->setChars(b.getChars());
    } else {
        cm0_->setText(String(""));
    }
    if (record && pl)
        pb_->setSubGroupingList(pl, record);
    else
        EditorLines::empty(*pb_);
    // The new list starts without a selection to act on; personSelected enables the button again
    // once a line is chosen.
    b_unlink_->setEnabled(false);
    repaintFields();
}

void R0::repaintFields() {
    cm0_->repaintDirect();
    b_add_->repaintDirect();
    b_link_->repaintDirect();
    b_unlink_->repaintDirect();
    pb_->getPortal()->repaintDirect();
}

// ---- actions ----

void R0::actionSignalled(Object*, int action) {
    PL* pl = pl_.get();
    // Without a store or a current record every button is ignored, so the actions below can rely
    // on the store being there.
    if (!pl || !record()) return;
    switch (action) {
        case IT::ADD: addNew(); return;
        case IT::LINK: link(); return;
        case IT::UNLINK: unlink(); return;
        default: {
            QP& q = QP::getInstance();
            AA::log(q.stxt(q.R0) + q.stxt(q.g1), static_cast<int64_t>(action));
        }
    }
}

void R0::addNew() {
    std::string t = title_.toUtf8();
    // The wording depends on the exact panel title given to the constructor. A title outside these
    // five matches nothing, and Add then does nothing, so a new kind of panel needs its own branch
    // here.
    const char* text = t == "Archive" ? "New Sub-Archive"
                       : t == "Group" || t == "Global Evidence" ? "New Sub-Group"
                       : t == "Task" ? "New Sub-Task"
                                     : nullptr;
    Ref<PA> r = record();
    if (!text || !r) return;
    // Passing this panel as the source makes pairOf drop the resulting event. That is why the new
    // line is merged and selected by hand below; the event handlers will not do it.
    RecordEdits edits(*pl_.get(), this);
    Ref<PA> sub = edits.addSub(*r, String(text));
    if (!sub) return;
    pb_->mergeAndSelect(line(*sub));
    pb_->getPortal()->repaintDirect();
}

void R0::link() {
    LC* lc = lc_.get();
    Ref<PA> r = record();
    // The dialog is built by the lambda when it is needed and kept in r8_ with its card name. If
    // there is no record or no dialog can be given, the cards stay as they are.
    if (!r || !LinkCards::dialog(lc, pl_.get(), r8_, r8name_, "R8", [&]() { return make<R8>(title_, lc, viewonly_); }))
        return;
    // The dialog gets its record before its card is brought forward, so it does not appear with
    // the content of an earlier opening.
    r8_->setText(path_, r->type, EditorLines::headerLine(*r));
    lc->forward(r8name_);
}

void R0::unlink() {
    int sel = pb_->getSelectedIndex();
    PL* pl = pl_.get();
    Ref<PA> sub = sel >= 0 ? hierarchy(pb_->getSelectedId()) : nullptr;
    if (!sub) return;
    // The parent is read from the selected sub-record itself, not taken from the record on show,
    // so the link that is cut is the one the sub-record really holds.
    Ref<PA> parent = EditorLines::find(pl, sub->peekIntValue(RecordEdits::parentSlot(sub->type)), sub->type);
    if (!parent) return;
    RecordEdits edits(*pl, this);
    if (!edits.unlinkSub(*parent, *sub)) return;
    pb_->removeStartsWith(sub->iid);
    // Removing the line can change the selection, so the button follows what the list reports now.
    b_unlink_->setEnabled(pb_->getSelectedIndex() >= 0);
    pb_->getPortal()->repaintDirect();
}

// ---- record events ----

Ref<PA> R0::hierarchy(int id) const {
    PL* pl = pl_.get();
    Ref<PA> r = pl && id > 0 ? pl->get(id) : nullptr;
    return r && RecordEdits::parentSlot(r->type) >= 0 ? r : nullptr;
}

// Lets an event through only if it came from elsewhere, names the current record first and a
// second record of the same type. With record 7 on show, the pair (7, 12) passes and (12, 7) does
// not, because there the current record is the sub-record.
Ref<PA> R0::pairOf(const PJ& e) const {
    Ref<PA> r = record();
    if (!r || e.getSource() == this || e.getId1() != r->iid) return nullptr;
    Ref<PA> b = hierarchy(e.getId2());
    return b && b->type == r->type && RecordEdits::parentSlot(r->type) >= 0 ? b : nullptr;
}

void R0::personSelected(const PJ& e) {
    // Selections in other lists reach this receiver too; only this panel's own list may switch its
    // Unlink button.
    if (!pl_.get() || e.getSource() != pb_.get()) return;
    b_unlink_->setEnabled(pb_->getSelectedIndex() >= 0);
}

void R0::personMarked(const PJ& e) {
    Ref<PA> x = e.getSource() == this || !record() ? nullptr : hierarchy(e.getId1());
    int row = x ? pb_->indexStartsWith(x->iid) : -1;
    if (row < 0) return;
    // Only a hilite of exactly 1 shows as marked; other values clear the mark.
    pb_->getCD()->setIndex2ValueAt(x->hilite == 1 ? 1 : 0, row);
    pb_->repaintRow(x->iid);
}

void R0::personAdded(const PJ& e) {
    // A sub-record made elsewhere arrives with the RECORD_LINKED that follows its creation.
    (void)e;
}

void R0::personChanged(const PJ& e) {
    Ref<PA> x = e.getSource() == this || !record() ? nullptr : hierarchy(e.getId1());
    // Changes made by this panel are skipped, as are records without a line here, so a change
    // never adds a line.
    if (!x || pb_->indexStartsWith(x->iid) < 0) return;
    pb_->setStartsWith(x->iid, line(*x));
    pb_->repaintRow(x->iid);
}

// The record is looked up through the store, so this relies on the event arriving while the
// deleted record can still be fetched.
void R0::personDeleted(const PJ& e) {
    Ref<PA> x = e.getSource() == this || !record() ? nullptr : hierarchy(e.getId1());
    if (!x || pb_->indexStartsWith(x->iid) < 0) return;
    pb_->removeStartsWith(x->iid);
    pb_->getPortal()->repaintDirect();
}

void R0::personLinked(const PJ& e) {
    Ref<PA> b = pairOf(e);
    if (!b) return;
    // Once: a second event about the same pair never doubles its line.
    if (pb_->indexStartsWith(b->iid) < 0) pb_->mergeAndSelect(line(*b));
    pb_->getPortal()->repaintDirect();
}

// The counterpart of personLinked. A pair whose line has already gone is ignored, so a repeated
// event does no harm.
void R0::personUnLinked(const PJ& e) {
    Ref<PA> b = pairOf(e);
    if (!b || pb_->indexStartsWith(b->iid) < 0) return;
    pb_->removeStartsWith(b->iid);
    pb_->getPortal()->repaintDirect();
}

}  // namespace stirpola
