// app/editors/events/PZ_private_address_editor.cpp - PZ: the private address's fields, its panels and
// its record events.
#include "app/editors/events/PZ_private_address_editor.h"

#include "app/editors/editor_support.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

// Couples the private address's form and notes with two side panels, which are filled on a
// separate path. Loading a record fills the form and notes and then hands it to panels(), while
// reloadFields leaves the side panels alone. The listener methods look up the ids of an event in
// the store and compare type and id with the held record and with its fwdiid, the id of the global
// address it points to. What matches decides between a full reload, a refresh of the address panel
// and nothing.
PZ::PZ(LC* lc, bool viewonly)
    : OwnedEditor(u'N', lc, viewonly, EditorButtons::text(QP::getInstance().PZ),
                  EditorButtons::text(QP::getInstance().PZsz)) {
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::PrivateAddress, this);
    left->add(ip2_, Constraint("P"));
    left->add(buildNotesRow("  YYYY-MM-DD  ", false), Constraint("G"));
    body().add(left, Constraint("P"));
    auto right = make<CA>(make<LE>(M::GAP6));
    r2_ = make<R2>(lc, viewonly, -1, 1);
    r2_->setBorder(String("Global Address for this Address"), AA::STANDARD);
    right->add(r2_, Constraint("P"));
    r1_ = make<R1>(lc, viewonly);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("G"));
}

void PZ::setFile(PL* store) {
    OwnedEditor::setFile(store);
    r1_->setFile(store);
    r2_->setFile(store);
}

// Keeps the header in bj_ before handing it on, because globalChanged passes the same text again
// without building it anew. For record 57 it ends in a blank and "57".
void PZ::panels(PA& adr) {
    BJ b(48);
    b.append(" from ").append(PA::getTitle(u'N')).append(" ").append(static_cast<int32_t>(adr.iid));
    bj_ = b.getChars();
    Ref<PA> own = owner();
    r2_->setText(pathLabel()->getText(), bj_, own.get(), &adr);
    r1_->setList(pathLabel()->getText(), own.get(), &adr);
    r2_->repaintFields();
    r1_->repaintFields();
}

void PZ::loadFields(PA* r) {
    Ref<PA> adr = held(r);
    ip2_->loadInfo(storeRef(), adr);
    loadNotes(adr.get());
    // Without a record the form and notes have still been loaded, with null; panels() takes a
    // reference and so has to be skipped.
    if (!adr) return;
    panels(*adr);
    ip2_->repaintFields();
}

void PZ::reloadFields(PA& r) {
    Ref<PA> adr = held(&r);
    ip2_->loadInfo(storeRef(), adr);
    loadNotes(adr.get());
}

void PZ::saveFields(PA& r) {
    ip2_->saveInfo(held(&r));
    saveNotes(r);
}

void PZ::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    notes()->setEditable(editable);
}

void PZ::globalChanged() {
    Ref<PA> adr = record();
    if (!adr) return;
    // The qualified call leaves out r2_->changePending(), which this class's own override adds: an
    // edit pending in the address panel alone does not hold back the reload.
    if (!RecordEditor::changePending()) {
        reload();
        return;
    }
    // Typed values stay: the form shows nothing of the global address, only its panel follows.
    r2_->setText(pathLabel()->getText(), bj_, owner().get(), adr.get());
    r2_->repaintFields();
}

void PZ::personChanged(const PJ& e) {
    PL* pl = getFile();
    if (!pl || e.getSource() == this || !owner()) return;
    Ref<PA> r = pl->get(e.getId1());
    Ref<PA> adr = record();
    if (!r || !adr) return;
    if (r->type == u'N' && r->iid == adr->iid) {
        if (!RecordEditor::changePending()) reload();
    } else if (r->type == u'S' && r->iid == adr->fwdiid) {
        // With fwdiid 40, a change of S record 40 comes here, while one of S record 41 changes
        // nothing.
        globalChanged();
    } else if (r->type == u'Q') {
        reload();
    }
}

// The deleted record is looked up by id to learn its type, so the reload depends on the store
// still returning it. When leaveOnDelete answers true the reload is skipped; the base method runs
// on each path.
void PZ::personDeleted(const PJ& e) {
    PL* pl = getFile();
    if (pl && e.getSource() != this && owner() && !leaveOnDelete(e)) {
        Ref<PA> r = pl->get(e.getId1());
        Ref<PA> adr = record();
        if (r && adr && ((r->type == u'S' && r->iid == adr->fwdiid) || r->type == u'Q')) reload();
    }
    RecordEditor::personDeleted(e);
}

void PZ::linkEvent(const PJ& e) {
    PL* pl = getFile();
    if (!pl || e.getSource() == this || !owner()) return;
    Ref<PA> adr = record();
    if (!adr) return;
    Ref<PA> a = pl->get(e.getId1());
    Ref<PA> b = pl->get(e.getId2());
    // The two ids may come in either order, so both are tested. For address 12 pointing to 40, the
    // pair (12, 70) matches here, and (7, 40), another record's link to the same global address,
    // matches in the next test.
    bool mine = (a && a->iid == adr->iid) || (b && b->iid == adr->iid);
    bool global = (a && a->type == u'S' && a->iid == adr->fwdiid) || (b && b->type == u'S' && b->iid == adr->fwdiid);
    if (mine || global) reload();
}

void PZ::uiCalc() {
    OwnedEditor::uiCalc();
    sizeNotesRow(*ip2_);
}

}  // namespace stirpola
