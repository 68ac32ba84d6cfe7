// app/editors/evidence/QT_computer_file_panel.cpp - QT, the computer-file panel.
#include "app/editors/evidence/QT_computer_file_panel.h"

#include "app/editors/editor_support.h"
#include "app/model/RB_qualified_date.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/templates/template_support.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace cfu = rec::computerfile::user;

namespace {
// The same figure limits the entry fields and goes to entryText on save, so both agree on when a
// stored text is too long for its field.
constexpr int MAXCHARS = 100;
// The text lines the panel shows, in the order of stored_.
constexpr int TEXTS[5] = {cfu::OTHER_FILE_TYPE, cfu::FILE_NAME, cfu::ORIGINAL_NAME, cfu::DESCRIPTION, -1};

Ref<CM> label(const String& s, int align = CM::LEFT) {
    auto l = make<CM>(s, align);
    l->setFontStyle(1);
    return l;
}
void cell(AA& grid, const Ref<AA>& c, int col, int row, int span) {
    templates::place(grid, c, col, row, span);
}
// A record may hold no user lines or fewer than the panel shows, since a load does not pad them.
// With three lines stored, i = 3 gives an empty array instead of reading past the end.
CharArray line(const PA& r, int i) {
    return r.user && r.user->size() > i ? r.user->get(i) : CharArray();
}
}  // namespace

QT::QT(IR* receiver) : gl_(receiver) {}

// The store is held weakly, so get gives null once it is gone. While it lives, the registration
// must end here, or the store would go on reporting to a destroyed panel.
QT::~QT() {
    if (PL* pl = persons_.get()) pl->removePersonReceiver(this);
}

// Takes a generic callable because the widgets have different types. f1_ is left out, so callers
// that need the id field too handle it themselves. The pointers are null until build has run.
template <class F>
void QT::eachInput(F f) {
    f(ea1_.get());
    f(fa_.get());
    f(fb_.get());
    f(fc_.get());
    f(fd_.get());
    f(sdate1type_.get());
    f(sdate2type_.get());
    f(sdate1_.get());
    f(sdate2_.get());
    f(snarr1_.get());
    f(snarr2_.get());
    f(notes_.get());
}

void QT::build() {
    if (init_) return;
    // Set before the widgets are made: addGenericReceiver, called at the end of build, would
    // otherwise only store the receiver again instead of attaching it.
    init_ = true;
    setLayoutManager(make<LE>(0));
    setBorder(String(), AA::EMPTY, M::GAP12, 0, 0, 0);
    li1_ = make<LI>();
    auto grid = make<CA>(li1_);
    grid_ = grid;
    auto entry = [](bool editable) {
        auto c = make<CG>(MAXCHARS);
        c->setEditable(editable);
        return c;
    };
    f1_ = entry(false);
    fa_ = entry(true);
    fb_ = entry(true);
    fc_ = entry(false);
    fd_ = entry(true);
    snarr1_ = entry(true);
    snarr2_ = entry(true);
    ea1_ = make<EA>(PA::getEvidFileTypeList());
    sdate1type_ = make<EA>(RB::getDescriptionList());
    sdate2type_ = make<EA>(RB::getDescriptionList());
    sdate1_ = make<EN>();
    sdate2_ = make<EN>();
    QP& qp = QP::getInstance();
    cell(*grid, label(String("File Id")), 0, 0, 1);
    cell(*grid, f1_, 1, 0, 1);
    cell(*grid, label(String("File Type")), 0, 1, 1);
    cell(*grid, ea1_, 1, 1, 1);
    cell(*grid, fa_, 2, 1, 1);
    cell(*grid, label(String("File Name")), 0, 2, 1);
    cell(*grid, fb_, 1, 2, 2);
    cell(*grid, label(String("Original File Name")), 0, 3, 1);
    cell(*grid, fc_, 1, 3, 2);
    cell(*grid, label(String("Description")), 0, 4, 1);
    cell(*grid, fd_, 1, 4, 2);
    cell(*grid, label(String("Date Added")), 0, 5, 1);
    cell(*grid, sdate1type_, 1, 5, 1);
    cell(*grid, sdate2type_, 2, 5, 1);
    cell(*grid, label(qp.stxt(qp.g16), CM::RIGHT), 0, 6, 1);
    cell(*grid, sdate1_, 1, 6, 1);
    cell(*grid, sdate2_, 2, 6, 1);
    cell(*grid, label(String("Date Narrative  "), CM::RIGHT), 0, 7, 1);
    cell(*grid, snarr1_, 1, 7, 1);
    cell(*grid, snarr2_, 2, 7, 1);
    add(grid, Constraint("P"));
    auto row = make<CA>(make<LD>(0));
    noteslab_ = label(qp.stxt(qp.g31));
    // uiCalc measures this same string for the width it passes to the form layout, so the two
    // literals must stay equal.
    noteslab_->setSizingText(String("Previous File NameX"));
    notes_ = make<ED>(2, nullptr);
    row->add(noteslab_, Constraint("P"));
    row->add(notes_, Constraint("G"));
    add(row, Constraint("G"));
    if (gl_) addGenericReceiver(gl_);
}

void QT::uiCalc() {
    AA::uiCalc();
    // The widgets must exist here, as the sizes below are measured on f1_ and noteslab_.
    build();
    Dimension cellsz = f1_->getSizeFor(String("range excludesXXXZZZZZZZZ"));
    int h = f1_->getSizeFor(String("Xy")).height;
    int w0 = noteslab_->getSizeFor(String("Previous File NameX")).width;
    li1_->updateSizes(cellsz.width, h, 0, 0, w0);
}

void QT::addGenericReceiver(IR* r) {
    if (!r) return;
    // Before the widgets exist the receiver waits in gl_, which holds one pointer, the latest
    // given; build attaches it.
    if (!init_) {
        gl_ = r;
        return;
    }
    eachInput([r](auto* w) { w->addGenericReceiver(r); });
}

void QT::removeGenericReceiver(IR* r) {
    // Building first attaches a remembered receiver, and the loop then takes it off again, so
    // removal ends the same way before and after first use.
    build();
    if (gl_ == r) gl_ = nullptr;
    eachInput([r](auto* w) { w->removeGenericReceiver(r); });
}

void QT::setGenericReceiverEnabled(bool b) {
    build();
    eachInput([b](auto* w) { w->setGenericReceiverEnabled(b); });
}

void QT::setEditable(bool b) {
    build();
    for (EA* e : {ea1_.get(), sdate1type_.get(), sdate2type_.get()}) e->setEnabled(b);
    for (CG* c : {fa_.get(), fb_.get(), fd_.get(), snarr1_.get(), snarr2_.get()}) c->setEditable(b);
    sdate1_->setEditable(b);
    sdate2_->setEditable(b);
    notes_->setEditable(b);
    // The id and the original name stay read-only whatever b is.
    f1_->setEditable(false);
    fc_->setEditable(false);
}

void QT::setPending(bool b) {
    build();
    eachInput([b](auto* w) { w->setPending(b); });
}

void QT::repaintFields() {
    if (!init_) return;
    f1_->repaintDirect();
    eachInput([](auto* w) { w->repaintDirect(); });
}

void QT::dispose() {
    // Does nothing while the panel still has a parent, so a host takes it out first. The store
    // registration is not touched here; it ends in the destructor or when loadInfo gets another
    // store.
    if (getParent()) return;
    removeAll();
}

void QT::loadInfo(PL* store, PA* record, bool flag) {
    (void)flag;
    build();
    // Reloading from the same store skips this, so the panel is not registered twice. A null store
    // just ends the old registration.
    if (store != persons_.get()) {
        if (PL* old = persons_.get()) old->removePersonReceiver(this);
        persons_ = WeakRef<PL>(store);
        if (store) store->addPersonReceiver(this);
    }
    // Id 0 makes personChanged ignore events while no record is shown.
    id_ = record ? record->iid : 0;
    // Receivers are off while fill sets the widgets, so that loading is not reported as the user's
    // input. The guard's destructor turns them on at every exit, an exception included, and so
    // after the snapshot is taken and the pending mark cleared.
    setGenericReceiverEnabled(false);
    struct On {
        QT& q;
        ~On() { q.setGenericReceiverEnabled(true); }
    } on{*this};
    fill(record);
    shown_.take(inputs());
    setPending(false);
}

// The widgets whose values decide whether saveInfo writes the fields. The read-only original name
// is left out, and so are the notes, which are saved by a separate step. Snapshot and comparison
// both use this list, so its order is the same for both.
std::vector<AA*> QT::inputs() const {
    return {ea1_.get(), fa_.get(), fb_.get(), fd_.get(), sdate1type_.get(), sdate1_.get(), snarr1_.get(),
            sdate2type_.get(), sdate2_.get(), snarr2_.get()};
}

void QT::fill(PA* r) {
    // Without a record the kept texts are emptied too, so nothing of the previous record is left
    // for a later save to compare with.
    for (int i = 0; i < 4; i++) stored_[i] = r ? line(*r, TEXTS[i]) : CharArray();
    f1_->setText(r ? EditorMessages::plain(r->iid) : String(""));
    fa_->setChars(stored_[0]);
    fb_->setChars(stored_[1]);
    fc_->setChars(stored_[2]);
    fd_->setChars(stored_[3]);
    if (r) {
        // The record stores positions in the combo lists: type2 and the date types are used
        // directly as indexes here and read back as such in saveInfo, so reordering a list would
        // change what existing records mean.
        ea1_->setSelectedIndex(r->type2);
        const RB& d = *r->sdp;
        sdate1type_->setSelectedIndex(d.date1type);
        sdate2type_->setSelectedIndex(d.date2type);
        sdate1_->setChars(d.date1);
        sdate2_->setChars(d.date2);
        snarr1_->setChars(d.narrative1);
        snarr2_->setChars(d.narrative2);
        EditorNotes::show(*notes_, r->notes.ifHeld());
    } else {
        for (EA* e : {ea1_.get(), sdate1type_.get(), sdate2type_.get()}) e->clearSelection();
        sdate1_->setChars();
        sdate2_->setChars();
        snarr1_->setChars();
        snarr2_->setChars();
        EditorNotes::show(*notes_, nullptr);
    }
}

bool QT::saveInfo(PA* r) {
    if (!r || !init_) return false;
    setGenericReceiverEnabled(false);
    struct On {
        QT& q;
        ~On() { q.setGenericReceiverEnabled(true); }
    } on{*this};
    // The fields are written only once one of them changed: an Apply of the evidence's other
    // boxes leaves the file's record as it is (no empty date made "--").
    bool fields = shown_.changed(inputs());
    if (fields) {
        // A record without user lines gets a list first, which is then grown to COUNT, so the
        // slots written below exist. The original name is not set and keeps its stored line.
        if (!r->user) r->user.make(5);
        r->user->setMinimumElements(rec::computerfile::user::COUNT);
        r->type2 = static_cast<int8_t>(ea1_->getSelectedIndex());
        // The stored text goes along with the field's text so that one longer than the field, say
        // 130 characters against 100, can be kept whole when the user did not change it.
        r->user->set(cfu::OTHER_FILE_TYPE, EditorLines::entryText(stored_[0], fa_->getChars(), MAXCHARS));
        r->user->set(cfu::FILE_NAME, EditorLines::entryText(stored_[1], fb_->getChars(), MAXCHARS));
        r->user->set(cfu::DESCRIPTION, EditorLines::entryText(stored_[3], fd_->getChars(), MAXCHARS));
        RB& d = r->editSdp();
        d = RB(sdate1type_->getSelectedIndex(), sdate1_->getChars(), snarr1_->getCharsTrimmed(),
               sdate2type_->getSelectedIndex(), sdate2_->getChars(), snarr2_->getCharsTrimmed());
    }
    // Notes are saved apart from the fields, so a change in the notes alone leaves the other
    // values untouched. The record's editable notes are requested only if saveLines calls the
    // lambda.
    bool notes = EditorNotes::saveLines(*notes_, [&]() -> BP& { return r->editNotes(); });
    // Kept texts and snapshot are taken afresh from what was just saved, so a second save without
    // further typing finds no changed field.
    for (int i = 0; i < 4; i++) stored_[i] = line(*r, TEXTS[i]);
    shown_.take(inputs());
    setPending(false);
    repaintFields();
    return fields || notes;
}

void QT::personChanged(const PJ& e) {
    PL* pl = persons_.get();
    if (!pl || id_ == 0 || e.getSource() == this || e.getId1() != id_) return;
    Ref<PA> r = pl->get(id_);
    // The record may be gone from the store or no longer be of type Y; the panel then keeps what
    // it shows. Otherwise loadInfo replaces the contents of every field and clears the pending
    // mark.
    if (!r || r->type != u'Y') return;
    loadInfo(pl, r.get());
    repaintFields();
}

}  // namespace stirpola
