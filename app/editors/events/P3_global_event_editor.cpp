// app/editors/events/P3_global_event_editor.cpp - P3: the global event's fields, picture, address,
// users and evidence, and the owner told after Apply.
#include "app/editors/events/P3_global_event_editor.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

// Edits one global event by copying its values between the record and a set of panels. A full load
// fills the form, the notes, the picture, the list of users, the address panel and the evidence
// panel. A reload reads only the form and the notes again, and a save writes just those two back.
// The address panel needs a header of its own, which a load derives from the editor's title. Once
// a save is done, the owner, if there is one, is reported as changed too.
P3::P3(LC* lc, bool viewonly)
    : GlobalEditor(u'T', lc, viewonly, QP::getInstance().P3, QP::getInstance().P3sz, "Event") {
    auto ea2b = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::GlobalEvent, this);
    ea2b->add(ip2_, Constraint("P"));
    ea2b->add(buildNotesRow("Excl / Confidence  Z", true), Constraint("G"));

    auto ea2d = make<CA>(make<LE>(M::GAP6));
    r2_ = make<R2>(lc, viewonly, -1, 1);
    r2_->setBorder(String("Global Address for this Event"), AA::STANDARD);
    ea2d->add(r2_, Constraint("P"));
    pb2_ = make<PB>(this, false, true, 20);
    pb2_->setTitle(String("This Event is used by"));
    pb2_->setSizingLines(5);
    ea2d->add(pb2_, Constraint("P"));
    ea2d->add(evidenceRef(), Constraint("G"));
    besideForm(ea2b, ea2d, [r2 = r2_.get(), pb2 = pb2_.get()] {
        return std::max(r2->getPreferredSize().width, FittingRow::titleWidth(*pb2));
    });
}

void P3::setFile(PL* store) {
    GlobalEditor::setFile(store);
    r2_->setFile(store);
    // The guard lasts to the end of the method, so it covers both the empty load and the address
    // panel's text.
    FlagGuard quiet(ignoreFlag());
    loadFields(nullptr);
    // A load of null returns before it reaches the address panel, so the panel is emptied here
    // with an empty header and no records.
    r2_->setText(pathLabel()->getText(), CharArray(0), nullptr, nullptr);
}

void P3::loadFields(PA* r) {
    Ref<PL> store = storeRef();
    Ref<PA> ev = held(r);
    ip2_->loadInfo(store, ev);
    pb2_->setRefByList(store.get(), ev ? ev->refby.ifHeld() : nullptr);
    loadNotes(ev.get());
    if (!ev) return;  // Return: the picture and both link panels keep what they show
    showPicture(ev.get());
    Ref<PA> own = owner();
    String path = pathLabel()->getText();
    evidencePanel()->setList(path, own.get(), ev.get());
    // The address panel's header: what follows the title's dash, or the title and the id.
    String title = titleLabel()->getText();
    // Skips the dash and the character after it: "Event - from X 7" has its dash at 6, so the
    // header is "from X 7". A title that ends right after the dash gives an empty header. Without
    // a dash, the title "Event" and id 7 give " from Event (7)".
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
    evidencePanel()->repaintFields();
}

void P3::reloadFields(PA& r) {
    Ref<PA> ev = held(&r);
    ip2_->loadInfo(storeRef(), ev);
    loadNotes(ev.get());
}

void P3::saveFields(PA& r) {
    ip2_->saveInfo(held(&r));
    saveNotes(r);
}

void P3::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    notes()->setEditable(editable);
}

void P3::saved(PA& r) {
    (void)r;
    PL* pl = getFile();
    Ref<PA> own = owner();
    // An editor opened without an owner sends nothing here.
    if (pl && own) RecordEdits(*pl, this).changed(*own);
}

void P3::uiCalc() {
    GlobalEditor::uiCalc();
    sizeNotesRow(*ip2_);
}

}  // namespace stirpola
