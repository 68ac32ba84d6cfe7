// app/editors/evidence/PG_archive_editor.cpp - PG, the archive editor.
#include "app/editors/evidence/PG_archive_editor.h"

#include "app/editors/editor_support.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

// Lays out one archive in two columns and moves its data between the record and the controls.
// loadFields fills the whole editor and leans on reloadFields for the form, used-by list and
// notes, which the change handler also calls on its own. The event handlers compare ids with the
// record on show, so with no record they refresh nothing.
PG::PG(LC* lc, bool viewonly)
    : RecordEditor(u'X', lc, viewonly, EditorButtons::text(QP::getInstance().PG),
                   EditorButtons::text(QP::getInstance().PGsz)) {
    QP& qp = QP::getInstance();
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::Archive, this);
    left->add(ip2_, Constraint("P"));
    auto notesRow = make<CA>(make<LD>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String("Contact DetailsZZZ  "));
    ednotes_ = make<ED>(2, this);
    notesRow->add(label, Constraint("P"));
    notesRow->add(ednotes_, Constraint("G"));
    left->add(notesRow, Constraint("G"));
    auto right = make<CA>(make<LE>(M::GAP6));
    r2_ = make<R2>(lc, viewonly);
    pb_ = make<PB>(this, false, true, 100);
    pb_->setTitle(qp.stxt(qp.g39));
    r0_ = make<R0>(PA::getTitleMixed(u'X'), lc, viewonly);
    r0_->setMnemonics(u'd', u'L', u'U');
    right->add(r2_, Constraint("P"));
    right->add(pb_, Constraint("G"));
    right->add(r0_, Constraint("G"));
    body().add(left, Constraint("P"));
    body().add(right, Constraint("G"));
}

// The two panels need the store handed to them here; the form and the used-by list get it with
// each load instead.
void PG::setFile(PL* store) {
    RecordEditor::setFile(store);
    r2_->setFile(store);
    r0_->setFile(store);
}

void PG::loadFields(PA* r) {
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    if (!r) {
        // Return: the address and the sub-archives keep what they show.
        ip2_->loadInfo(store, nullptr);
        pb_->removeAll();
        ednotes_->setChars(static_cast<BP*>(nullptr));
        return;
    }
    reloadFields(*r);
    // Archive 12 gives the heading " from ARCHIVE 12".
    BJ header(32);
    header.append(" from ARCHIVE ").append(static_cast<int32_t>(r->iid));
    r2_->setText(pathLabel()->getText(), header.getChars(), nullptr, r);
    r0_->setList(pathLabel()->getText(), r);
}

// The form reads the record looked up by id in the store, the notes read r itself. With the store
// gone the form keeps what it shows.
void PG::reloadFields(PA& r) {
    if (Ref<PL> store = WeakRef<PL>(getFile()).lock()) ip2_->loadInfo(store, store->get(r.iid));
    pb_->setRefByList(getFile(), r.refby.ifHeld());
    EditorNotes::load(*ednotes_, r);
}

void PG::saveFields(PA& r) {
    if (PL* pl = getFile()) ip2_->saveInfo(pl->get(r.iid));
    EditorNotes::save(*ednotes_, r);
    ednotes_->repaintDirect();
}

void PG::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    ednotes_->setEditable(editable);
}

CharArray PG::listLine(PA& r) {
    return EditorLines::plainLine(r);
}

void PG::personChanged(const PJ& e) {
    Ref<PA> r = record();
    // The base class test is named on purpose: edits pending only in the address panel do not hold
    // back the reload, which leaves that panel alone.
    if (!r || e.getSource() == this || e.getId1() != r->iid || RecordEditor::changePending()) return;
    FlagGuard quiet(ignoreFlag());
    reloadFields(*r);
    ip2_->repaintFields();
    pb_->repaintDirect();
    ednotes_->repaintDirect();
}

void PG::personDeleted(const PJ& e) {
    Ref<PA> r = record();
    // Going back is tied to being the visible card, since otherwise it would turn away some other
    // card.
    if (r && e.getSource() != this && e.getId1() == r->iid && cards() && cards()->getVisibleObject() == this) {
        cards()->backward();
        FlagGuard quiet(ignoreFlag());
        loadFields(nullptr);
        setClean();
    }
    // Runs for every deletion, including this editor's own and those of other records.
    RecordEditor::personDeleted(e);
}

void PG::personLinked(const PJ& e) {
    Ref<PA> r = record();
    // With archive 12 on show, an event with 12 as second id refills the list; 12 as first id does
    // not. Pending edits need no check, as form and notes stay untouched.
    if (!r || e.getSource() == this || e.getId2() != r->iid) return;
    pb_->setRefByList(getFile(), r->refby.ifHeld());
    pb_->repaintDirect();
}

}  // namespace stirpola
