// app/editors/link_dialog.cpp - LinkDialog: layout, selections, Link, Unlink, marks and record
// events; the task dialog's refusal of sub-tasks.
#include "app/editors/link_dialog.h"

#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/model/PA_value_lists.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/services/QP_text_catalogue.h"
#include "app/ui/view_only.h"
#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

// Runs a dialog of two lists: pl51_ holds the current record's line, pl52_ the records it can be
// linked with. setFile registers with the store and may start the fill of pl52_; setText then
// shows a record and resets the selected pair. Selection events pass through buttons to verdict,
// which decides between Link and Unlink, and both actions go through act to the edit service. Long
// fills run in timer slices governed by running_, restart_ and generation_, and record events from
// elsewhere keep pl52_ current.
LinkDialog::LinkDialog(LC* lc, bool viewonly, const char* code) : code_(code), lc_(lc), viewonly_(viewonly) {
    setLayoutManager(make<LE>(M::GAP6));
    setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    ea5a_ = make<CA>(make<LE>(0));
    CA* ea5a = ea5a_.get();
    auto ea5c = make<CA>(make<LD>(0));
    ce5a_ = make<CL>(String(""));
    ce5b_ = make<CM>(String("Panel ") + code_, CM::RIGHT);
    ea5c->add(ce5a_, Constraint("P"));
    ea5c->add(make<CB>(), Constraint("G"));
    ea5c->add(ce5b_, Constraint("P"));
    ea5a->add(ea5c, Constraint("P"));
    auto ea5b = make<CA>(make<LD>(M::GAP20));
    ea5b->setBorder(String(), AA::EMPTY, M::GAP12, M::GAP20, M::GAP12, M::GAP20);
    link_ = EditorButtons::make(10, IT::LINK, 1, true, this);
    unlink_ = EditorButtons::make(12, IT::UNLINK, 1, true, this);
    return_ = EditorButtons::make(24, IT::RETURN, 1, true, this);
    xref_ = make<CT>(QP::getInstance().atxt(QP::getInstance().a[25]), u' ');
    xref_->addActionReceiver(this);
    ea5b->add(make<CB>(), Constraint("G"));
    ea5b->add(link_, Constraint("P"));
    ea5b->add(unlink_, Constraint("P"));
    ea5b->add(return_, Constraint("P"));
    ea5b->add(make<CB>(), Constraint("G"));
    ea5b->add(xref_, Constraint("P"));
    ea5a->add(ea5b, Constraint("P"));
    add(ea5a_, Constraint("P"));
    auto ea5d = make<CA>(make<LD>(M::GAP3));
    pl51_ = make<PB>(this, false, false, 20);
    pl51_->setTitle(String(""));
    pl52_ = make<PB>(this, false, false, 20);
    ea5d->add(pl51_, Constraint("G"));
    ea5d->add(pl52_, Constraint("G"));
    add(ea5d, Constraint("G"));
    nav_ = make<CM>();
    nav_->setFontStyle(1);
    nav_->setColourStyle(7);
    nav_->setBorder(AA::STANDARD);
    add(nav_, Constraint("P"));
}

// The store is held weakly, so a null here means it went first and there is no registration left
// to remove.
LinkDialog::~LinkDialog() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

bool LinkDialog::linkable(const PA& item) const {
    (void)item;
    return true;
}

// Returned by reference because actionSignalled writes the check box's state through it.
bool& LinkDialog::crossReference() const {
    return FrameSettings::options().xrefr5;
}

namespace {
// A fill's first run, where it starts, and each later slice on the timer; on the virtual clock
// (headless tests) a fill is whole at once unless times were set.
constexpr std::chrono::milliseconds kFirstRun{10}, kSlice{25};
std::chrono::milliseconds firstRun = kFirstRun, slice = kSlice;
bool timesSet = false;

// The latest possible time point serves as a deadline that is never reached, which makes a fill
// whole in one call.
std::chrono::steady_clock::time_point runEnd(std::chrono::milliseconds length) {
    if (TickClock::isVirtual() && !timesSet) return std::chrono::steady_clock::time_point::max();
    return std::chrono::steady_clock::now() + length;
}
}  // namespace

void LinkDialog::setRunTimes(std::chrono::milliseconds first, std::chrono::milliseconds later) {
    firstRun = first;
    slice = later;
    timesSet = true;
}

void LinkDialog::resetRunTimes() {
    firstRun = kFirstRun;
    slice = kSlice;
    timesSet = false;
}

// Raising generation_ retires a slice still waiting on the timer: one scheduled under generation 4
// finds 5 when it fires and does nothing. running_ has to be set before fillMore, which returns at
// once without it.
void LinkDialog::startFill(PL* store) {
    fill_ = GlobalListFill();
    fill_.store = store;
    running_ = true;
    restart_ = false;
    ++generation_;
    fillMore(runEnd(firstRun));
}

void LinkDialog::stopFill() {
    running_ = restart_ = false;
    ++generation_;
    fill_ = GlobalListFill();
}

void LinkDialog::fillMore(std::chrono::steady_clock::time_point until) {
    if (!running_) return;
    // The fill begins again within the same chain of slices, so generation_ stays as it is. The
    // available selection is dropped because its index belongs to rows that the new fill empties.
    if (restart_) {
        restart_ = false;
        pl52sel_ = -1;
        fill_ = GlobalListFill();
        fill_.store = pl_.get();
    }
    bool whole = false;
    try {
        whole = fillAvailable(*pl52_, fill_, until);
    } catch (...) {
        stopFill();  // no slice follows a failed one
        throw;
    }
    if (!whole) {
        // The timer may fire after the dialog is gone, so it holds a weak reference and takes a
        // strong one only while the slice runs. The generation is copied now, to be compared with
        // the member's value then.
        WeakRef<Object> self(this);
        const int generation = generation_;
        EventQueue::getSystemEventQueue().scheduleTimer(TickClock::isVirtual() ? 0 : 2, [self, generation] {
            if (Ref<Object> o = self.lock()) {
                auto* d = static_cast<LinkDialog*>(o.get());
                if (d->generation_ == generation) d->fillMore(runEnd(slice));
            }
        });
        pl52_->repaintDirect();
        return;
    }
    // Clears running_ before the marks are made, so that later record events change the list
    // directly and no longer ask for a restart.
    stopFill();
    remark();  // the marks, now that every row is in
}

// The old store is reached through pl_, so its registration has to be removed before pl_ is
// replaced. Passing null leaves the dialog registered nowhere.
void LinkDialog::setFile(PL* store) {
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    EditorLines::empty(*pl51_);
    stopFill();
    if (fillsOnSetFile())
        startFill(store);
    else
        EditorLines::empty(*pl52_);
    pl52_->setTitle(availableTitle());
    pl51sel_ = pl52sel_ = -1;
}

// startPair comes after showCurrentLine because it selects row 0 of the list that call has just
// filled. The layout is measured again since the caption and titles have changed.
void LinkDialog::setText(const String& path, char16_t type, const CharArray& line) {
    showPath(path);
    ce5b_->setText(String("Panel ") + code_ + String::valueOf(type));
    showCurrentLine(line);
    const String& name = PA::getRecordTypeName(type);
    BJ c(64);
    c.append("Link ").append(name).append(captionTail());
    ce5a_->setText(c.getString());
    pl51_->setBorderText(String("Current ") + name);
    startPair();
    remeasure(*this);
    pl51_->repaintDirect();
    pl52_->repaintDirect();
}

void LinkDialog::showPath(const String& path) {
    BJ b(128);
    b.append(path.isNull() ? String("") : path).append(" / ").append(pathTitle());
    nav_->setText(b.getString());
}

void LinkDialog::showCurrentLine(const CharArray& line) {
    EditorLines::empty(*pl51_);
    pl51_->setPersons(pl_.get());
    if (!line.isNull() && line.length() > 0) pl51_->add(line);
}

// An empty current list gives selection -1, any other gives row 0. The index is read back from the
// list, so pl51sel_ holds what the list accepted.
void LinkDialog::startPair() {
    pl51_->setSelectedIndex(pl51_->dataSize() > 0 ? 0 : -1);
    pl51sel_ = pl51_->getSelectedIndex();
    pl52_->clearSelection();
    pl52sel_ = -1;
    link_->setEnabled(false);
    unlink_->setEnabled(false);
    verdictShown(-1);
    doXref5(crossReference());
}

void LinkDialog::remark() {
    xrefto52();
    xrefto51();
    pl51_->repaintDirect();
    pl52_->repaintDirect();
}

void LinkDialog::doXref5(bool on) {
    if (xref_->isSelected() != on) xref_->setSelected(on);
}

Ref<PA> LinkDialog::current() const {
    PL* pl = pl_.get();
    if (!pl || pl51sel_ < 0) return nullptr;
    int id = pl51_->getSelectedId();
    return id > 0 ? pl->get(id) : nullptr;
}

Ref<PA> LinkDialog::item() const {
    if (pl52sel_ < 0) return nullptr;
    return EditorLines::find(pl_.get(), pl52_->getSelectedId(), itemType());
}

// Verdict 1 enables Link alone, 2 Unlink alone and 0 neither, so the two buttons are never enabled
// together here.
void LinkDialog::buttons(bool selectionCleared) {
    if (selectionCleared || pl51sel_ < 0 || pl52sel_ < 0) {
        link_->setEnabled(false);
        unlink_->setEnabled(false);
        verdictShown(-1);
        return;
    }
    Ref<PA> c = current();
    Ref<PA> n = item();
    if (!c || !n) return;
    int v = verdict(*c, *n);
    link_->setEnabled(v == 1);
    unlink_->setEnabled(v == 2);
    verdictShown(v);
}

// Reads the link from the item's side. With c.iid 12 and a refby of 5 and 12, index gives 1 and
// the verdict is 2. This test comes before linkable, so an item that may not be linked can still
// be unlinked.
int LinkDialog::verdict(const PA& c, const PA& n) const {
    if (n.refby->index(c.iid) >= 0) return 2;
    return linkable(n) ? 1 : 0;
}

void LinkDialog::verdictShown(int) {}

String LinkDialog::availableTitle() const {
    return String("Available Notes Records");
}

bool LinkDialog::marking() const {
    return crossReference();
}

bool LinkDialog::follows(const PA& r) const {
    return r.type == itemType();
}

void LinkDialog::returned() {}

String LinkDialog::logText() const {
    return String("Panel ") + code_ + String(" unrecognised Action Value:");
}

// A selection in one list decides the marks of the other: a new current row re-marks pl52_, a new
// available row re-marks pl51_. The index is stored first because current and item depend on it.
void LinkDialog::personSelected(const PJ& e) {
    Object* src = e.getSource();
    if (src == this || (src != pl51_.get() && src != pl52_.get())) return;
    if (src == pl51_.get()) {
        pl51sel_ = e.getSelectedIndex();
        xrefto52();
    } else {
        pl52sel_ = e.getSelectedIndex();
        xrefto51();
    }
    buttons(e.getCommand() == String("MC0"));
    static_cast<PB*>(src)->repaintDirect();
}

// Old marks are cleared before any test, so they also vanish when marking is off or the current
// side has no selection.
void LinkDialog::xrefto52() {
    pl52_->getCD()->clearIndex1Values();
    if (!marking() || pl51sel_ < 0 || pl51_->dataSize() == 0) return;
    if (Ref<PA> c = current()) markAvailable(*c);
}

void LinkDialog::markAvailable(const PA& c) {
    const BB& ids = linkedIds(c);
    for (int i = 0; i < ids.size(); i++) pl52_->setIndex1WordAtEquals(0, ids.get(i));
}

void LinkDialog::xrefto51() {
    pl51_->getCD()->clearIndex1Values();
    if (!marking() || pl52sel_ < 0) return;
    if (Ref<PA> n = item()) markCurrent(*n);
}

// Works from the item's refby, the reverse of the list markAvailable reads, so each side's marks
// come from the record selected on the other side.
void LinkDialog::markCurrent(const PA& n) {
    const BB& ids = *n.refby;
    for (int i = 0; i < ids.size(); i++) pl51_->setIndex1WordAtEquals(0, ids.get(i));
}

void LinkDialog::link() {
    act(true);
}

void LinkDialog::act(bool linking) {
    if (pl51sel_ < 0 || pl52sel_ < 0) {
        EditorMessages::info(*this, 101);
        return;
    }
    Ref<PA> c = current();
    Ref<PA> n = item();
    if (!c || !n || !(linking ? linkPair(*c, *n) : unlinkPair(*c, *n))) return;
    // Looked up again: a message box of linkPair or unlinkPair runs the event loop.
    c = current();
    // The old references could describe a record that has since left the store, so the verdict is
    // taken from fresh ones.
    n = item();
    // After a link the verdict is normally 2, which turns the buttons over to Unlink. If a record
    // is no longer found, the direction of the action decides instead: 2 after linking, 1 after
    // unlinking.
    int v = c && n ? verdict(*c, *n) : linking ? 2 : 1;
    link_->setEnabled(v == 1);
    unlink_->setEnabled(v == 2);
    verdictShown(v);
    // The marks have to be renewed here because the dialog ignores record events that name itself
    // as source.
    remark();
}

// Tests the current record's own list, whereas verdict reads the item's refby. A true result means
// that the edit service made the link; act then updates the buttons and marks.
bool LinkDialog::linkPair(PA& c, PA& n) {
    if (linkedIds(c).index(n.iid) >= 0) {
        EditorMessages::info(*this, 134, {EditorMessages::plain(c.iid)});
        return false;
    }
    if (!linkable(n)) return false;
    // Passing this makes the dialog the source of the resulting events, which its own handlers
    // skip. The store is present here, since act found both records through it.
    RecordEdits edits(*pl_.get(), this);
    return edits.link(c, place(), n);
}

void LinkDialog::unlink() {
    act(false);
}

// A pair that is not linked on the current record's side gives false without a message, and act
// then leaves the buttons and marks alone.
bool LinkDialog::unlinkPair(PA& c, PA& n) {
    if (linkedIds(c).index(n.iid) < 0) return false;
    RecordEdits edits(*pl_.get(), this);
    return edits.unlink(c, place(), n);
}

void LinkDialog::uiCalc() {
    AA::uiCalc();
    if (viewonly_) ViewOnly::lock(*this);
}

void LinkDialog::actionSignalled(Object* source, int action) {
    if (!pl_.get()) return;
    if (source == xref_.get()) {
        // The switch is written before marking is asked, because marking reads that switch by
        // default.
        crossReference() = xref_->isSelected();
        if (marking()) {
            xrefto52();
            xrefto51();
        } else {
            pl51_->getCD()->clearIndex1Values();
            pl52_->getCD()->clearIndex1Values();
        }
        pl51_->repaintDirect();
        pl52_->repaintDirect();
        return;
    }
    switch (action) {
        case IT::LINK:
            link();
            return;
        case IT::UNLINK:
            unlink();
            return;
        case IT::RETURN:
            // Going back needs a card on the stack; the current side is emptied either way. The
            // available rows stay in, so the next setText can use them without another fill.
            if (LC* lc = lc_.get(); lc && lc->stackSize() > 0) lc->backward();
            ce5a_->setText(String(""));
            ce5b_->setText(String(""));
            pl51_->setTitle(String(""));
            EditorLines::empty(*pl51_);
            pl51sel_ = pl52sel_ = -1;
            returned();
            return;
        default:
            AA::log(logText(), static_cast<int64_t>(action));
            return;
    }
}

CharArray LinkDialog::eventLine(const PA& r) const {
    return EditorLines::headerLine(r);
}

namespace {
// Ids of 0 or less name no record and give null, which the handlers take as nothing to do.
Ref<PA> eventRecord(PL* pl, const PJ& e) {
    return pl && e.getId1() > 0 ? pl->get(e.getId1()) : nullptr;
}
}  // namespace

void LinkDialog::personAdded(const PJ& e) {
    if (e.getSource() == this) return;
    if (running_) {
        restart_ = true;  // the ids being gathered may have moved: the next slice starts again
        return;
    }
    Ref<PA> r = eventRecord(pl_.get(), e);
    if (!r || !follows(*r)) return;
    // The row is merged only when no row starts with this id, so a record already listed does not
    // appear twice.
    if (pl52_->indexStartsWith(r->iid) < 0) pl52_->merge(eventLine(*r));
    xrefto52();
    pl52_->repaintDirect();
}

// Unlike an added or deleted record, a changed one does not restart a fill under way; its line is
// replaced by id. The marks are then computed again for the new line.
void LinkDialog::personChanged(const PJ& e) {
    if (e.getSource() == this) return;
    Ref<PA> r = eventRecord(pl_.get(), e);
    if (!r || !follows(*r)) return;
    pl52_->setStartsWith(r->iid, eventLine(*r));
    xrefto52();
    pl52_->repaintDirect();
}

void LinkDialog::personDeleted(const PJ& e) {
    if (e.getSource() == this) return;
    if (running_) {
        restart_ = true;  // told before the record goes: the next slice starts again once it is gone
        return;
    }
    Ref<PA> r = eventRecord(pl_.get(), e);
    if (!r || !follows(*r)) return;
    pl52_->removeStartsWith(r->iid);
    // Only the current side's marks are computed again, as removing a row leaves the marks of the
    // other available rows as they were.
    xrefto51();
    pl52_->repaintDirect();
}

// A parent id of 31 makes the task a sub-task and gives false, while 0 gives true. For a refused
// task that is not yet linked the verdict is 0, so both buttons stay disabled.
bool RE::linkable(const PA& item) const {
    return item.peekIntValue(rec::task::slot::PARENT_TASK) <= 0;
}

}  // namespace stirpola
