// app/editors/events/P4_global_address_editor.cpp - P4: the global address's fields, lines, style,
// structured address, picture, users and evidence, and the caution before changing a shared address.
#include "app/editors/events/P4_global_address_editor.h"

#include "app/editors/editor_support.h"
#include "app/editors/events/record_picture.h"
#include "app/model/PA_value_lists.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace aslot = rec::globaladdress::slot;

P4::P4(LC* lc, bool viewonly)
    : OwnedEditor(u'S', lc, viewonly, EditorButtons::text(QP::getInstance().P4),
                  EditorButtons::text(QP::getInstance().P4sz)) {
    auto ca3a = make<CA>(make<LE>(0));
    ip2_ = make<PI>(13, this);
    ca3a->add(ip2_, Constraint("P"));
    ca4_ = make<CA>(make<LD>(0));
    ea4c_ = make<CA>(make<LE>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String("Map UTM Reference  Z"));
    ea4c_->add(label, Constraint("P"));
    cc_ = make<CC>();
    cc_->setScaleToFit(true);
    cc_->setAlignment(3);  // bottom
    cc_->setBorder(String(), AA::EMPTY, 0, 0, 0, M::GAP8);
    ea4c_->add(cc_, Constraint("G"));
    ca4_->add(ea4c_, Constraint("P"));
    ed2notes_ = make<ED>(2, this);
    ca4_->add(ed2notes_, Constraint("G"));
    ca3a->add(ca4_, Constraint("G"));
    body().add(ca3a, Constraint("P"));

    auto ca3b = make<CA>(make<LE>(M::GAP8));
    ed2lines_ = make<ED>(true, String("Address Lines"), 2, this);
    ed2lines_->setAutoReflow(false);
    ca3b->add(ed2lines_, Constraint("P"));
    addrstyle_ = make<EA>(PAValueLists::getAddrStyleList());
    addrstyle_->setPendingAllowed(true);
    addrstyle_->addGenericReceiver(this);
    ca3b->add(addrstyle_, Constraint("P"));
    auto sbox = make<CA>(make<LE>(0));
    sbox->setBorder(String("Gedcom Structured Address"), AA::STANDARD);
    sb_ = make<SB>();
    sb_->addGenericReceiver(this);
    sb_->setBusy([this] { return RecordEditor::changePending(); });
    sbox->add(make<EM>(sb_, false, true), Constraint("P"));
    ca3b->add(sbox, Constraint("P"));
    pbrefby_ = make<PB>(this, false, true, 20);
    pbrefby_->setTitle(String("This Address is used by"));
    ca3b->add(pbrefby_, Constraint("P"));
    r1_ = make<R1>(lc, viewonly, true);
    ca3b->add(r1_, Constraint("G"));
    body().add(ca3b, Constraint("G"));
}

void P4::setFile(PL* store) {
    OwnedEditor::setFile(store);
    r1_->setFile(store);
}

void P4::loadOwn(PA* ad) {
    Ref<PL> store = storeRef();
    Ref<PA> r = held(ad);
    ip2_->loadInfo(store, r);
    // A copy: the editor breaks over-long lines in the list it is given.
    Ref<BP> lines = r ? r->peekLines(aslot::ADDRESS_LINES) : nullptr;
    Ref<BP> shown = lines ? lines->clone() : nullptr;
    ed2lines_->setChars(shown.get());
    addrstyle_->setGenericReceiverEnabled(false);
    addrstyle_->setSelectedIndex(r ? r->type5 : 0);
    addrstyle_->setPending(false);
    addrstyle_->setGenericReceiverEnabled(true);
    sb_->loadInfo(store.get(), r.get());
    loadNotes(*ed2notes_, r.get());
}

void P4::loadFields(PA* ad) {
    loadOwn(ad);
    Ref<PA> r = held(ad);
    Ref<PL> store = storeRef();
    pbrefby_->setRefByList(store.get(), r ? r->refby.ifHeld() : nullptr);
    if (!r) return;  // Return: the picture and the evidence panel keep what they show
    RecordPicture::show(*cc_, store.get(), r.get(), "Panel P4");
    r1_->setList(pathLabel()->getText(), owner().get(), r.get());
    ip2_->repaintFields();
    r1_->repaintFields();
}

void P4::reloadFields(PA& r) {
    loadOwn(&r);
}

void P4::saveFields(PA& r) {
    ip2_->saveInfo(held(&r));
    Ref<BP> text = ed2lines_->getCharsBP();
    Ref<BP> lines = r.getObjLines(aslot::ADDRESS_LINES);
    lines->removeAll();
    if (text) lines->append(*text);
    ed2lines_->setPending(false);
    ed2lines_->repaintDirect();
    r.type5 = static_cast<int8_t>(addrstyle_->getSelectedIndex());
    addrstyle_->setPending(false);
    addrstyle_->repaintDirect();
    sb_->saveInfo(&r);
    saveNotes(*ed2notes_, r);
}

void P4::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    sb_->setEditable(editable);
    ed2notes_->setEditable(editable);
    ed2lines_->setEditable(editable);
    addrstyle_->setEnabled(editable);
}

bool P4::confirmSave(PA& r) {
    if (r.refby->size() > 1) {
        int answer = EditorMessages::confirm(*this, 137, {String("Address")});
        if (EditorMessages::stops(answer)) {
            cancel();
            return false;
        }
    }
    return true;
}

void P4::cancel() {
    if (Ref<PA> r = record()) {
        FlagGuard quiet(ignoreFlag());
        reloadFields(*r);
    } else if (recordId() == 0 && applyButton()->isEnabled()) {
        EditorMessages::info(*this, 114, {String("Address"), EditorMessages::plain(ownerId())});
    }
    setClean();
    ip2_->repaintFields();
    sb_->repaintFields();
    ed2lines_->repaintDirect();
    addrstyle_->repaintDirect();
    ed2notes_->repaintDirect();
}

void P4::actionSignalled(Object* source, int action) {
    if (!getFile()) return;
    if (action == IT::RESET) {
        AB* ab = getABOrNull();
        WeakRef<AA> focus(ab ? ab->getPreviousFocussedRecord() : nullptr);
        cancel();
        if (AA* f = focus.get(); f && f->isFocusTraversable()) f->requestFocus();
        return;
    }
    if (!patternAction(action)) {
        logAction(EditorButtons::text(QP::getInstance().P4), action);
        return;
    }
    RecordEditor::actionSignalled(source, action);
}

void P4::personChanged(const PJ& e) {
    PL* pl = getFile();
    if (!pl || e.getSource() == this) return;
    Ref<PA> changed = pl->get(e.getId1());
    if (!changed) return;
    Ref<PA> ad = record();
    if (e.getSource() == r1_.get()) {
        RecordPicture::show(*cc_, pl, ad.get(), "Panel P4");
        ea4c_->repaintDirect();
        return;
    }
    if (ad && changed->type == u'S' && changed->iid == ad->iid) reload();
}

void P4::uiCalc() {
    OwnedEditor::uiCalc();
    Dimension f = ip2_->getPreferredSize();
    Dimension n = ed2notes_->getPreferredSize();
    ca4_->setPreferredSize(f.width, n.height);
}

}  // namespace stirpola
