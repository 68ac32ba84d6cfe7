// app/editors/events/P3_global_event_editor.cpp - P3: the global event's fields, picture, address,
// users and evidence, the caution before changing a shared event, and its record events.
#include "app/editors/events/P3_global_event_editor.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/events/record_picture.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

P3::P3(LC* lc, bool viewonly)
    : OwnedEditor(u'T', lc, viewonly, EditorButtons::text(QP::getInstance().P3),
                  EditorButtons::text(QP::getInstance().P3sz)) {
    auto ea2b = make<CA>(make<LE>(0));
    ip2_ = make<PI>(14, this);
    ea2b->add(ip2_, Constraint("P"));
    ea2c_ = make<CA>(make<LD>(0));
    ea4c_ = make<CA>(make<LE>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String("Excl / Confidence  Z"));
    ea4c_->add(label, Constraint("P"));
    cc_ = make<CC>();
    cc_->setScaleToFit(true);
    cc_->setAlignment(3);  // bottom
    cc_->setBorder(String(), AA::EMPTY, 0, 0, 0, M::GAP8);
    ea4c_->add(cc_, Constraint("G"));
    ea2c_->add(ea4c_, Constraint("P"));
    ed2notes_ = make<ED>(2, this);
    ea2c_->add(ed2notes_, Constraint("G"));
    ea2b->add(ea2c_, Constraint("G"));
    body().add(ea2b, Constraint("P"));

    auto ea2d = make<CA>(make<LE>(M::GAP6));
    r2_ = make<R2>(lc, viewonly, -1, 1);
    r2_->setBorder(String("Global Address for this Event"), AA::STANDARD);
    ea2d->add(r2_, Constraint("P"));
    pb2_ = make<PB>(this, false, true, 20);
    pb2_->setTitle(String("This Event is used by"));
    ea2d->add(pb2_, Constraint("P"));
    r1_ = make<R1>(lc, viewonly, true);
    ea2d->add(r1_, Constraint("G"));
    body().add(ea2d, Constraint("G"));
}

void P3::setFile(PL* store) {
    OwnedEditor::setFile(store);
    r1_->setFile(store);
    r2_->setFile(store);
    FlagGuard quiet(ignoreFlag());
    loadFields(nullptr);
    r2_->setText(pathLabel()->getText(), CharArray(0), nullptr, nullptr);
}

void P3::loadFields(PA* r) {
    Ref<PL> store = storeRef();
    Ref<PA> ev = held(r);
    ip2_->loadInfo(store, ev);
    pb2_->setRefByList(store.get(), ev ? ev->refby.ifHeld() : nullptr);
    loadNotes(*ed2notes_, ev.get());
    if (!ev) return;  // Return: the picture and both link panels keep what they show
    RecordPicture::show(*cc_, store.get(), ev.get(), "Panel P3");
    Ref<PA> own = owner();
    String path = pathLabel()->getText();
    r1_->setList(path, own.get(), ev.get());
    // The address panel's header: what follows the title's dash, or the title and the id.
    String title = titleLabel()->getText();
    int dash = title.indexOf(u'-');
    BJ h(64);
    if (dash >= 0) {
        if (dash + 2 < title.length()) h.append(title.substring(dash + 2));
    } else {
        h.append(" from ").append(title).append(" (").append(static_cast<int32_t>(ev->iid)).append(")");
    }
    r2hdr_ = h.getChars();
    r2_->setText(path, r2hdr_, own.get(), ev.get());
    ip2_->repaintFields();
    r2_->repaintFields();
    r1_->repaintFields();
}

void P3::reloadFields(PA& r) {
    Ref<PA> ev = held(&r);
    ip2_->loadInfo(storeRef(), ev);
    loadNotes(*ed2notes_, ev.get());
}

void P3::saveFields(PA& r) {
    ip2_->saveInfo(held(&r));
    saveNotes(*ed2notes_, r);
}

void P3::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    ed2notes_->setEditable(editable);
}

bool P3::confirmSave(PA& r) {
    if (r.refby->size() > 1) {
        int answer = EditorMessages::confirm(*this, 137, {String("Event")});
        if (EditorMessages::stops(answer)) {
            cancel();
            return false;
        }
    }
    return true;
}

void P3::saved(PA& r) {
    (void)r;
    PL* pl = getFile();
    Ref<PA> own = owner();
    if (pl && own) RecordEdits(*pl, this).changed(*own);
}

void P3::cancel() {
    Ref<PA> r = record();
    if (r) {
        FlagGuard quiet(ignoreFlag());
        reloadFields(*r);
    }
    setClean();
    ip2_->repaintFields();
    ed2notes_->repaintDirect();
}

void P3::actionSignalled(Object* source, int action) {
    if (!getFile()) return;
    if (action == IT::RESET) {
        // Reset and Esc reload also when nothing is pending.
        AB* ab = getABOrNull();
        WeakRef<AA> focus(ab ? ab->getPreviousFocussedRecord() : nullptr);
        cancel();
        if (AA* f = focus.get(); f && f->isFocusTraversable()) f->requestFocus();
        return;
    }
    if (!patternAction(action)) {
        logAction(EditorButtons::text(QP::getInstance().P3), action);
        return;
    }
    RecordEditor::actionSignalled(source, action);
}

void P3::personChanged(const PJ& e) {
    PL* pl = getFile();
    if (!pl || e.getSource() == this) return;
    Ref<PA> changed = EditorLines::find(pl, e.getId1(), u'T');
    if (!changed) return;
    Ref<PA> ev = record();
    if (e.getSource() == r1_.get()) {
        RecordPicture::show(*cc_, pl, ev.get(), "Panel P3");
        ea4c_->repaintDirect();
        return;
    }
    if (ev && changed->iid == ev->iid) reload();
}

void P3::uiCalc() {
    OwnedEditor::uiCalc();
    Dimension f = ip2_->getPreferredSize();
    Dimension n = ed2notes_->getPreferredSize();
    ea2c_->setPreferredSize(f.width, n.height);
    // The used-by list shows five lines.
    BJ sample(16);
    EditorLines::id(sample, 0);
    sample.append(" XXXXXXXXXXXXXXXXXXXXXXXX");
    Dimension line = pb2_->getCD()->getSizeFor(sample);
    pb2_->setPreferredSize(line.width, line.height * 7);
}

}  // namespace stirpola
