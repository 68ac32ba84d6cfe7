// app/editors/links/R2_global_address_panel.cpp - R2: the two layouts, the buttons by the state of the
// link, Add, View, Link, Unlink and the record events.
#include "app/editors/links/R2_global_address_panel.h"

#include "app/editors/links/link_cards.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

namespace {
// A negative n leaves the caption plain; otherwise the number goes in front, so n = 3 with
// "Link..." gives "3 Link...". Zero counts as a number.
String numbered(int n, const String& caption) {
    return n < 0 ? caption : String::valueOf(static_cast<int32_t>(n)) + String(" ") + caption;
}
}  // namespace

// Both buttons report to this panel and keep their identity for its whole life; only their
// captions and action values change, in buttonsFor(). The two layouts hold the same fields and
// differ in arrangement alone.
R2::R2(LC* lc, bool viewonly, int mstart, int layout) : lc_(lc), viewonly_(viewonly), mstart_(mstart) {
    QP& q = QP::getInstance();
    b_more_ = make<CP>(String(""), 0, u' ', true);
    b_link_ = make<CP>(String(""), 0, u' ', true);
    for (CP* b : {b_more_.get(), b_link_.get()}) {
        b->setHiddenBorder(true);
        b->addActionReceiver(this);
    }
    b_more_->setSizingText(numbered(mstart, q.atxt(q.a[14])));
    // The -1 case is tested apart because -1 + 1 would be 0, which numbered() would print as a
    // real button number.
    b_link_->setSizingText(numbered(mstart < 0 ? -1 : mstart + 1, q.atxt(q.a[12])));
    setBorder(PA::getTitleMixed(PC::GLOBALADDRESS), AA::STANDARD);
    setBorderModifier(1);
    cg_ = make<CG>(100);
    cg_->setEditable(false);
    ej_ = make<EJ>(false, String(""));
    ej_->getCV()->setSizingLines(7);
    auto ea = make<CA>();
    if (layout == 0) {
        setLayoutManager(make<LE>());
        ea->setLayoutManager(make<LD>(M::GAP12));
        ea->setBorder(String(), AA::STANDARD, 0, M::GAP30, M::GAP16, M::GAP30);
        ea->setBorderModifier(2);
        ea->add(make<CB>(), Constraint("G"));
        ea->add(make<CM>(String(" Id:"), CM::LEFT), Constraint("P"));
        ea->add(cg_, Constraint("P"));
        ea->add(make<CB>(), Constraint("G"));
        ea->add(b_more_, Constraint("P"));
        ea->add(b_link_, Constraint("P"));
        ea->add(make<CB>(), Constraint("G"));
        add(ea, Constraint("P"));
        add(ej_, Constraint("P"));
    } else {
        setLayoutManager(make<LD>());
        ea->setLayoutManager(make<LE>(M::GAP12));
        ea->setBorder(String(), AA::STANDARD, 0, M::GAP16, 0, M::GAP16);
        ea->setBorderDrops(false, false, false, true);
        ea->add(make<CB>(), Constraint("G"));
        ea->add(cg_, Constraint("P"));
        ea->add(b_more_, Constraint("P"));
        ea->add(b_link_, Constraint("P"));
        ea->add(make<CB>(), Constraint("G"));
        add(ea, Constraint("P"));
        add(ej_, Constraint("G"));
    }
    // The captions and actions of the unlinked state are set here so that neither button is ever
    // without one; both stay disabled until show() finds a record.
    buttonsFor(false);
    b_more_->setEnabled(false);
    b_link_->setEnabled(false);
}

// The store is held weakly and may already be gone; if it still lives, it must drop this listener
// before the panel's memory goes.
R2::~R2() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

// The id field is made as wide as the longest id: with idlen() 5 it is measured on five zeros and
// a space.
void R2::uiCalc() {
    AA::uiCalc();
    BJ b(16);
    for (int i = 0; i < FileSettings::idlen(); i++) b.append(u'0');
    b.append(u' ');
    cg_->setPreferredSize(cg_->getSizeFor(b));
}

// Null without a store, with id 0 (no record shown), or when the store no longer has the record,
// so callers must test the result at each use.
Ref<PA> R2::record() const {
    PL* pl = pl_.get();
    return pl && objid_ > 0 ? pl->get(objid_) : nullptr;
}

// Null unless fwdiid names an existing record of the global address type; callers treat null as
// "not linked".
Ref<PA> R2::address(const PA& r) const {
    return EditorLines::find(pl_.get(), r.fwdiid, PC::GLOBALADDRESS);
}

// Caption and action value change together, because actionSignalled() goes by the value alone.
// With mstart 3 a linked record gets buttons 3 (VIEW) and 4 (UNLINK), an unlinked one 3 (ADD) and
// 4 (LINK).
void R2::buttonsFor(bool linked) {
    QP& q = QP::getInstance();
    auto caption = [&](CP& b, int n, int entry, char16_t letter, int action) {
        char16_t mnemonic = n < 0 ? letter : String::valueOf(static_cast<int32_t>(n)).charAt(0);
        b.setText(numbered(n, q.atxt(q.a[entry])), mnemonic);
        b.setActionValue(action);
    };
    int second = mstart_ < 0 ? -1 : mstart_ + 1;
    if (linked) {
        caption(*b_more_, mstart_, 14, u'I', IT::VIEW);
        caption(*b_link_, second, 12, u'K', IT::UNLINK);
    } else {
        caption(*b_more_, mstart_, 16, u'D', IT::ADD);
        caption(*b_link_, second, 11, u'K', IT::LINK);
    }
}

// Reads the link afresh from the store. If fwdiid is 57 but 57 is no global address, the id 57
// still appears, the lines are empty and the buttons offer the unlinked actions. It does not call
// repaintFields(); callers do that afterwards.
void R2::show() {
    Ref<PA> r = record();
    b_more_->setEnabled(r != nullptr);
    b_link_->setEnabled(r != nullptr);
    if (!r || r->fwdiid == 0)
        cg_->setChars();
    else
        cg_->setText(String::valueOf(static_cast<int32_t>(r->fwdiid)));
    Ref<PA> a = r ? address(*r) : nullptr;
    if (a)
        ej_->setChars(a->peekLines(rec::globaladdress::slot::ADDRESS_LINES).get());
    else
        ej_->setChars();
    buttonsFor(a != nullptr);
}

// Without a store the call is dropped whole: ids, path and call count stay as they were. Null
// title and header become empty values, and only the ids of owner and record are kept.
void R2::setText(const String& title, const CharArray& header, PA* owner, PA* record) {
    if (!pl_.get()) return;
    path_ = title.isNull() ? String("") : title;
    hdr_ = header.isNull() ? CharArray(0) : header;
    perid_ = owner ? owner->iid : 0;
    objid_ = record ? record->iid : 0;
    ++calls_;
    show();
    repaintFields();
}

void R2::setFile(PL* store) {
    // The old store has to be left before pl_ is overwritten, or it would go on sending its events
    // to this panel.
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    if (r5_) r5_->setFile(store);
    if (p4_) p4_->setFile(store);
    // Ids belong to one store, and the same number could name a different record in the next. With
    // objid_ at 0, show() finds no record, clears the fields and disables both buttons.
    perid_ = objid_ = 0;
    hdr_ = CharArray(0);
    if (store) show();
    repaintFields();
}

// The editor and the dialog are made on first use; one not yet made has nothing pending.
bool R2::changePending() const {
    return (p4_ && p4_->changePending()) || (r5_ && r5_->changePending());
}

void R2::repaintFields() {
    cg_->repaintDirect();
    b_more_->repaintDirect();
    b_link_->repaintDirect();
    ej_->repaintDirect();
}

// ---- actions ----

void R2::actionSignalled(Object*, int action) {
    if (!pl_.get()) return;
    // The source is not looked at: each button carries the action value that buttonsFor() last
    // gave it.
    switch (action) {
        case IT::ADD: addNew(); return;
        case IT::VIEW: view(); return;
        case IT::LINK: link(); return;
        case IT::UNLINK: unlink(); return;
        default: {
            QP& q = QP::getInstance();
            AA::log(q.stxt(q.R2) + q.stxt(q.g1), static_cast<int64_t>(action));
        }
    }
}

// A refused edit returns before show(), so the display stays as it was.
void R2::addNew() {
    Ref<PA> r = record();
    if (!r) return;
    RecordEdits edits(*pl_.get(), this);
    if (!edits.addGlobalAddress(*r, String("New Address"))) return;
    show();
    repaintFields();
}

// The address is resolved first, so no editor is made for a record without one. LinkCards::editor
// fills p4_ and p4name_, and both are used only after it has returned true.
void R2::view() {
    LC* lc = lc_.get();
    Ref<PA> r = record();
    Ref<PA> a = r ? address(*r) : nullptr;
    if (!a || !LinkCards::editor(PC::GLOBALADDRESS, lc, viewonly_, pl_.get(), p4_, p4name_, "P4", "Panel R2",
                                 "global address"))
        return;
    p4_->openRecord(*a, path_, String::fromChars(hdr_));
    lc->forward(p4name_);
}

// The record's type letter becomes the kind of R5::setText(), which throws for anything but T, L,
// M, N and X, so a host may show only records of those types here. The linking itself happens in
// the dialog, and its result comes back through personLinked().
void R2::link() {
    LC* lc = lc_.get();
    Ref<PA> r = record();
    if (!r || !LinkCards::dialog(lc, pl_.get(), r5_, r5name_, "R5", [&]() { return make<R5>(lc, viewonly_); }))
        return;
    r5_->setText(path_, r->type, EditorLines::headerLine(*r));
    lc->forward(r5name_);
}

// The result of the edit is not needed: show() reads the link back from the store and so displays
// whatever state the record is really in.
void R2::unlink() {
    Ref<PA> r = record();
    if (!r) return;
    RecordEdits edits(*pl_.get(), this);
    edits.unlinkGlobal(*r);
    show();
    repaintFields();
}

// ---- record events ----

void R2::personChanged(const PJ& e) {
    PL* pl = pl_.get();
    Ref<PA> r = record();
    // Only a change of the linked address itself matters: with fwdiid 57, an event for id 57
    // reloads the lines and others are ignored, as are events this panel caused.
    if (!pl || !r || e.getSource() == this || r->fwdiid == 0 || e.getId1() != r->fwdiid) return;
    Ref<PA> a = address(*r);
    if (a)
        ej_->setChars(a->peekLines(rec::globaladdress::slot::ADDRESS_LINES).get());
    else
        ej_->setChars();
    ej_->repaintDirect();
}

// Id1 is the referring record and id2 its target. The record must already name the target in
// fwdiid: for record 12 with fwdiid 57 the pair (12, 57) refreshes, while (12, 80), a link of some
// other sort, does not.
void R2::personLinked(const PJ& e) {
    Ref<PA> r = record();
    if (!r || e.getId1() != r->iid || e.getId2() != r->fwdiid || !address(*r)) return;
    show();
    repaintFields();
}

// Id2 is tested by its type and not against fwdiid, since the link may already be cleared from the
// record when this event arrives.
void R2::personUnLinked(const PJ& e) {
    Ref<PA> r = record();
    if (!r || e.getId1() != r->iid || !EditorLines::find(pl_.get(), e.getId2(), PC::GLOBALADDRESS)) return;
    show();
    repaintFields();
}

}  // namespace stirpola
