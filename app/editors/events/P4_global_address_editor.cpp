// app/editors/events/P4_global_address_editor.cpp - P4: the global address's fields, lines, style,
// structured address, picture, users and evidence.
#include "app/editors/events/P4_global_address_editor.h"

#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/model/PA_value_lists.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace aslot = rec::globaladdress::slot;

// Edits one global address, whose values are spread over the form, the notes, the address lines,
// the style choice and the structured address. Loading a record runs reloadFields for these and
// then fills the users, the picture and the evidence. Loading null empties the editable parts and
// the users instead. A save writes the editable parts to the record in one pass and clears the
// pending marks of the lines and the style.
P4::P4(LC* lc, bool viewonly)
    : GlobalEditor(u'S', lc, viewonly, QP::getInstance().P4, QP::getInstance().P4sz, "Address") {
    auto ca3a = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::GlobalAddress, this);
    ca3a->add(ip2_, Constraint("P"));
    ca3a->add(buildNotesRow("Map UTM Reference  Z", true), Constraint("G"));

    auto ca3b = make<CA>(make<LE>(M::GAP8));
    ed2lines_ = make<ED>(true, String("Address Lines"), 2, this);
    ed2lines_->getCI()->setSizingLines(5);
    ca3b->add(ed2lines_, Constraint("P"));
    addrstyle_ = make<EA>(PAValueLists::getAddrStyleList());
    addrstyle_->setPendingAllowed(true);
    addrstyle_->addGenericReceiver(this);
    ca3b->add(addrstyle_, Constraint("P"));
    auto sbox = make<CA>(make<LE>(0));
    sbox->setBorder(String("Gedcom Structured Address"), AA::STANDARD);
    sb_ = make<SB>();
    sb_->addGenericReceiver(this);
    // The structured address panel can ask through this callback whether edits are pending. The
    // qualified call goes straight to RecordEditor's answer, without virtual dispatch.
    sb_->setBusy([this] { return RecordEditor::changePending(); });
    sbox->add(make<EM>(sb_, false, true), Constraint("P"));
    ca3b->add(sbox, Constraint("P"));
    pbrefby_ = make<PB>(this, false, true, 20);
    pbrefby_->setTitle(String("This Address is used by"));
    pbrefby_->setSizingLines(3);
    ca3b->add(pbrefby_, Constraint("P"));
    ca3b->add(evidenceRef(), Constraint("G"));
    // The side column wants more height than the form at the larger font steps: the evidence
    // keeps three rows and the editor scrolls down to them where the window is low.
    evidencePanel()->list()->setSizingLines(3);
    besideForm(
        ca3a, ca3b, [refby = pbrefby_.get()] { return FittingRow::titleWidth(*refby); }, true);
}

void P4::reloadFields(PA& ad) {
    Ref<PL> store = storeRef();
    Ref<PA> r = held(&ad);
    ip2_->loadInfo(store, r);
    Ref<BP> lines = r ? r->peekLines(aslot::ADDRESS_LINES) : nullptr;
    EditorNotes::show(*ed2lines_, lines.get());
    // This editor is a receiver of the style box, so signals are off while code selects an entry;
    // otherwise a load could look like a choice by the user. The pending mark is cleared before
    // signals come back on.
    addrstyle_->setGenericReceiverEnabled(false);
    addrstyle_->setSelectedIndex(r ? r->type5 : 0);
    addrstyle_->setPending(false);
    addrstyle_->setGenericReceiverEnabled(true);
    sb_->loadInfo(store.get(), r.get());
    loadNotes(r.get());
}

void P4::loadFields(PA* ad) {
    Ref<PL> store = storeRef();
    Ref<PA> r = held(ad);
    if (r) {
        reloadFields(*r);
    } else {
        // Return: everything empties but the picture and the evidence panel.
        ip2_->loadInfo(store, nullptr);
        ed2lines_->setChars();
        addrstyle_->setSelectedIndex(0);
        sb_->loadInfo(store.get(), nullptr);
        loadNotes(nullptr);
    }
    // Runs before the return for a null record, so the users of the previous address do not stay
    // in the list.
    pbrefby_->setRefByList(store.get(), r ? r->refby.ifHeld() : nullptr);
    if (!r) return;
    showPicture(r.get());
    evidencePanel()->setList(pathLabel()->getText(), owner().get(), r.get());
    ip2_->repaintFields();
    evidencePanel()->repaintFields();
}

void P4::saveFields(PA& r) {
    ip2_->saveInfo(held(&r));
    // The record's lines are fetched inside a lambda, so getObjLines runs only if saveLines asks
    // for them. Loading uses peekLines instead and passes a null result on.
    EditorNotes::saveLines(*ed2lines_, [&]() -> BP& { return *r.getObjLines(aslot::ADDRESS_LINES); });
    ed2lines_->setPending(false);
    ed2lines_->repaintDirect();
    // The record keeps the position in the style list, not its text: entry 3 is stored as 3 and
    // selected again as 3 by reloadFields. Reordering the list would therefore change the style of
    // stored addresses, and positions above 127 do not fit the type.
    r.type5 = static_cast<int8_t>(addrstyle_->getSelectedIndex());
    addrstyle_->setPending(false);
    addrstyle_->repaintDirect();
    sb_->saveInfo(&r);
    saveNotes(r);
}

void P4::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    sb_->setEditable(editable);
    notes()->setEditable(editable);
    ed2lines_->setEditable(editable);
    // The style box is disabled as a whole, while the other inputs only become read-only. The
    // users list and the evidence panel are not switched here.
    addrstyle_->setEnabled(editable);
}

void P4::uiCalc() {
    GlobalEditor::uiCalc();
    sizeNotesRow(*ip2_);
}

}  // namespace stirpola
