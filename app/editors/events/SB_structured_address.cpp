// app/editors/events/SB_structured_address.cpp - SB: the six structured-address lines, their load,
// save, sizes and record events.
#include "app/editors/events/SB_structured_address.h"

#include "app/model/record_slots.h"
#include "toolkit/core/IF_scroller.h"
#include "toolkit/core/IH_theme.h"

namespace stirpola {

using namespace vexomir;
namespace sa = rec::globaladdress::structured;

namespace {
// Maps six labelled text fields onto the six entries of a global address's line list. One index k
// picks the label, the field, the layout row and the list entry, so the order of these tags is
// also the storage order. loadInfo copies the entries into the fields and takes a snapshot, and
// saveInfo compares with that snapshot before it writes. Between the two only the record's id is
// kept, and reloadOn fetches the record afresh from the store by it.
constexpr const char* kTags[6] = {"ADR1", "ADR2", "CITY", "STAE", "POST", "CTRY"};
constexpr int kMaxChars = 100;
}  // namespace

SB::SB() {
    lj_ = make<LJ>();
    setLayoutManager(lj_);
    for (int k = 0; k < sa::COUNT; k++) {
        labels_[k] = make<CM>(String(kTags[k]), CM::LEFT);
        labels_[k]->setFontStyle(1);
        lines_[k] = make<CG>(kMaxChars);
        lines_[k]->setBorderDrops(true, false, false, true);
        add(labels_[k], Constraint(IntArray{k, 0}));
        add(lines_[k], Constraint(IntArray{k, 1}));
    }
}

// The store is held weakly and may be gone already; if it still exists, this listener has to be
// taken out before it is destroyed.
SB::~SB() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

void SB::loadInfo(PL* store, PA* record) {
    setGenericReceiverEnabled(false);
    // The registration moves only when the store differs, so loading one record after another from
    // the same store does not register this listener twice.
    if (store != pl_.get()) {
        if (PL* old = pl_.get()) old->removePersonReceiver(this);
        pl_ = WeakRef<PL>(store);
        if (store) store->addPersonReceiver(this);
    }
    // Id 0 stands for no record, and reloadOn stops at it.
    id_ = record ? record->iid : 0;
    // Read as it stands (showing a record never changes it); saveInfo makes the six entries.
    Ref<BP> lines = record && record->type == u'S' ? record->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)
                                                  : nullptr;
    // A list of three entries fills fields 0 to 2 and empties 3 to 5. The size is tested before
    // get(k), so a short list is not read past its end.
    for (int k = 0; k < sa::COUNT; k++) {
        // A copy: typing into the field never changes the record before Apply.
        if (lines && k < lines->size() && !lines->get(k).isNull())
            lines_[k]->setChars(lines->get(k).clone());
        else
            lines_[k]->setChars();
        lines_[k]->setPending(false);
    }
    // Has to follow the loop: taken earlier, the snapshot would hold the previous record's texts
    // and saveInfo would see edits nobody made.
    shown_.take(fields());
    setGenericReceiverEnabled(true);
    showTop();
    repaintFields();
}

std::vector<AA*> SB::fields() const {
    std::vector<AA*> v;
    for (const auto& l : lines_) v.push_back(l.get());
    return v;
}

void SB::saveInfo(PA* record) {
    if (!record || record->type != u'S') return;
    // Unchanged since the load: the record keeps its slot as it is (none made).
    if (!shown_.changed(fields())) return;
    setGenericReceiverEnabled(false);
    Ref<BP> lines = record->getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS);
    // Gives the list its full length before set(k) runs, so a list of two entries can take index
    // 5. All the lines are then written, not just the edited ones.
    lines->setMinimumElements(sa::COUNT);
    for (int k = 0; k < sa::COUNT; k++) {
        lines->set(k, lines_[k]->trimAndGetChars());
        lines_[k]->setPending(false);
    }
    // Taken again after the write, so a second save with no typing in between returns early and
    // leaves the record alone.
    shown_.take(fields());
    setGenericReceiverEnabled(true);
    repaintFields();
}

void SB::setEditable(bool b) {
    for (auto& l : lines_) l->setEditable(b);
}
void SB::setPending(bool b) {
    for (auto& l : lines_) l->setPending(b);
}
void SB::addGenericReceiver(IR* r) {
    for (auto& l : lines_) l->addGenericReceiver(r);
}
void SB::removeGenericReceiver(IR* r) {
    for (auto& l : lines_) l->removeGenericReceiver(r);
}
void SB::setGenericReceiverEnabled(bool b) {
    for (auto& l : lines_) l->setGenericReceiverEnabled(b);
}
void SB::repaintFields() {
    for (auto& l : lines_) l->repaintDirect();
}

void SB::showTop() {
    if (scrollery_) scrollery_->setSlavePosition(0);
}

void SB::uiCalc() {
    AA::uiCalc();
    int h = lines_[0]->getSizeFor(String("Wg")).height;
    // Four wide letters, because each tag has four characters.
    int w = labels_[0]->getSizeFor(String("DDDD")).width;
    lj_->updateSizes(h, w);
    if (Ref<IH> ih = getIH()) {
        for (auto& l : labels_) l->setBackground(ih->getOffWhite());
    }
}

int SB::getUnitIncrement(int orientation, int direction) {
    (void)direction;
    if (orientation == 0) return 20;
    // A field 22 high scrolls by 22, one row a step; before layout the height is 0 and the step
    // falls back to 20.
    int h = lines_[0]->getHeight();
    return h > 0 ? h : 20;
}

Dimension SB::getPortalPreferredSize() {
    Insets in = getInsets();
    int h = lines_[0]->getSizeFor(String("Xy")).height;
    int w = labels_[0]->getSizeFor(String("DDDD")).width;
    Dimension d = getPreferredSize();
    // Height for sizing_ rows, not for all six: with the default 4, rows of 20 and insets of 2 and
    // 2 it is 84, and the other rows are reached by scrolling.
    return {d.width > w ? d.width : w, in.top + sizing_ * h + in.bottom};
}

void SB::reloadOn(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || id_ == 0 || e.getSource() == this) return;
    if (busy_ && busy_()) return;  // the host's unapplied edits stay
    Ref<PA> r = pl->get(id_);
    if (!r || r->type != u'S') {
        // Sets the id to 0 while the registration stays, so later events are ignored until a
        // record is loaded again.
        loadInfo(pl, nullptr);
        return;
    }
    loadInfo(pl, r.get());
}

}  // namespace stirpola
