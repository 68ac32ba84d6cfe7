// app/editors/person/PX_special_event_tab.cpp - PX: the special event tab's card, its loading and
// saving, Add, View, Link, Unlink and the record events.
#include "app/editors/person/PX_special_event_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_kinds.h"
#include "app/editors/editor_support.h"
#include "app/editors/link_box.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace ps = rec::person::slot;

namespace {

// Yields nullptr for a kind outside 1 to 3, in which case the constructor keeps the catalogue text
// it put into ftitle_ first.
const char* titleOf(int kind) {
    return kind == 1 ? "Birth Event" : kind == 2 ? "Death Event" : kind == 3 ? "Burial Event" : nullptr;
}

}  // namespace

// Accepts the id in the slot only if it resolves to a private event that also refers back to the
// person. With 40 in the slot, event 40 must list the person's iid in refby; if index() gives -1
// the result is null, just as for a slot whose event cannot be found.
Ref<PA> specialEvent(PL* store, const PA& person, int slot) {
    int id = person.peekIntValue(slot);
    Ref<PA> ev = EditorLines::find(store, id, PC::PRIVATEEVENT);
    if (!ev || ev->refby->index(person.iid) < 0) return nullptr;
    return ev;
}

// The controls are built once and filled later through setCurrentPerson. The closing setTextc(0)
// puts the id field and its two buttons into the no-event state, so it has to run after all three
// exist.
PX::PX(int kind, bool viewonly) : PersonEditTab(viewonly, "2"), kind_(kind), editable_(!viewonly) {
    QP& q = QP::getInstance();
    ftitle_ = q.stxt(q.g28);
    if (const char* t = titleOf(kind)) ftitle_ = String(t);
    b_sel_ = EditorButtons::make(21, IT::SELECT, 1, false, this);
    b_sel2_ = EditorButtons::make(20, IT::SELECT, 1, false, this);
    b_evmore_ = LinkBox::button("1 View...", IT::VIEW, u'1', "1 View...", this);
    b_evlink_ = LinkBox::button("2 Unlink", IT::UNLINK, u'2', "2 Unlink", this);

    Ref<CA> body = firstCard(M::GAP6);
    ce2a_ = make<CL>(ftitle_);
    body->add(PersonTabs::titleRow(ce2a_, {{b_sel_, b_sel2_}, {state_.apply(), state_.reset()}},
                                   q.stxt(q.PX) + String::valueOf(static_cast<int32_t>(kind))),
              Constraint("P"));

    auto row = make<CA>(make<LD>(M::GAP3));
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::specialEvent(kind), this);
    left->add(ip2_, Constraint("P"));
    left->add(PersonTabs::notesRow(String("Pr Event Notes"),
                                   kind == 2 ? String("Cause of Death  ") : q.stxt(q.g12), ednotes_, this),
              Constraint("G"));
    row->add(left, Constraint("P"));

    auto right = make<CA>(make<LE>(M::GAP6));
    auto box = make<CA>(make<LD>(M::GAP12));
    box->setBorder(PA::getTitleMixed(PC::PRIVATEEVENT), AA::STANDARD, 0, M::GAP30, M::GAP16, M::GAP30);
    box->add(make<CB>(), Constraint("G"));
    box->add(make<CM>(String(" Id:"), CM::LEFT), Constraint("P"));
    cg2ev_ = make<CG>(10);
    box->add(cg2ev_, Constraint("P"));
    box->add(make<CB>(), Constraint("G"));
    box->add(b_evmore_, Constraint("P"));
    box->add(b_evlink_, Constraint("P"));
    box->add(make<CB>(), Constraint("G"));
    right->add(box, Constraint("P"));
    r2_ = make<R2>(lc_.get(), viewonly, 3);
    right->add(r2_, Constraint("P"));
    r1_ = make<R1>(lc_.get(), viewonly);
    right->add(r1_, Constraint("G"));
    row->add(right, Constraint("G"));
    body->add(row, Constraint("G"));
    ip2_->addGenericReceiver(this);
    ednotes_->addGenericReceiver(this);
    setTextc(0);
}

// Maps the kind to the person's slot; a kind other than 1 or 2 falls through to the burial slot.
// Loading, Add, Unlink and the link events all go through here, so they agree on one slot.
int PX::slot() const {
    return kind_ == 1 ? ps::BIRTH_EVENT : kind_ == 2 ? ps::DEATH_EVENT : ps::BURIAL_EVENT;
}

// Goes out with the link events of addEvent, for example "PX2" for kind 2, and otherTag()
// recognises it in the tabs of the other kinds.
String PX::tag() const {
    return String("PX") + String::valueOf(static_cast<int32_t>(kind_));
}

// Looks the event up afresh from evtid_ on each call, so a record that has gone or no longer
// refers to the person comes back as null. Callers must test the result even when evtid_ is not 0.
Ref<PA> PX::event() const {
    Ref<PA> p = person();
    Ref<PA> ev = p ? EditorLines::find(pl_.get(), evtid_, PC::PRIVATEEVENT) : nullptr;
    return ev && ev->refby->index(p->iid) >= 0 ? ev : nullptr;
}

// The held event id belongs to the previous store and is dropped. py_ and p5_ are created on first
// use, hence the null tests; one created later gets the store at that point.
void PX::setFile(PL* store) {
    PersonTab::setFile(store);
    evtid_ = 0;
    if (py_) py_->setFile(store);
    if (p5_) p5_->setFile(store);
    r1_->setFile(store);
    r2_->setFile(store);
}

// A null record, or one that is not a person, yields no event, and setText() then shows the tab
// empty.
void PX::setCurrentPerson(const String& heading, PA* p) {
    Ref<PA> ev = p && p->type == PC::PERSON ? specialEvent(pl_.get(), *p, slot()) : nullptr;
    setText(heading, p, ev.get());
}

// holdPerson() has to come first because the event test reads perid_. evtid_ is cleared before
// that test, so an event of the wrong type or of another person leaves the tab without an event
// instead of keeping the old one.
void PX::setText(const String& heading, PA* p, PA* ev) {
    if (!pl_.get()) return;
    holdPerson(heading, ftitle_, p);
    evtid_ = 0;
    if (perid_ && ev && ev->type == PC::PRIVATEEVENT && ev->refby->index(perid_) >= 0) evtid_ = ev->iid;
    setTexta();
    state_.setClean();
    showFirstCard();
}

// The tab's own state does not cover edits made in py_ or r2_, so these are asked separately; py_
// may not have been created yet.
bool PX::changePending() const {
    if (PersonEditTab::changePending()) return true;
    if (py_ && py_->changePending()) return true;
    return r2_->changePending();
}

// Reloads everything from the records behind perid_ and evtid_, replacing what the fields hold.
// Event handlers that must spare unsaved input therefore test state_.pending() before they call
// it.
void PX::setTexta() {
    PL* pl = pl_.get();
    Ref<PL> store = WeakRef<PL>(pl).lock();
    Ref<PA> p = person();
    Ref<PA> ev = event();
    {
        // Filling the fields must not count as user input, so the ignore flag stays set for the
        // whole load and is released before the repaints.
        FlagGuard quiet(state_.ignoreFlag());
        String path = nav_->getText();
        if (!ev) {
            // Drops an id that no longer resolves, so that applyStates() below disables the select
            // buttons, which depend on evtid_.
            evtid_ = 0;
            ip2_->loadInfo(store, nullptr);
            r2_->setText(path, CharArray(0), nullptr, nullptr);
            ednotes_->setChars(static_cast<BP*>(nullptr));
            setTextc(0);
            r1_->setList(path, nullptr, nullptr);
        } else {
            ip2_->loadInfo(store, ev);
            BJ head(64);
            // For kind 1 and a forward id of 57 this gives " from Birth Event (57)".
            head.append(" from ").append(ftitle_).append(" (").append(static_cast<int32_t>(ev->fwdiid)).append(")");
            Ref<PA> global = pl ? pl->get(ev->fwdiid) : nullptr;
            // A forward id that leads to another type of record is treated as no global event.
            if (global && global->type != PC::GLOBALEVENT) global = nullptr;
            r2_->setText(path, head.getChars(), p.get(), global.get());
            EditorNotes::load(*ednotes_, ev.get());
            setTextc(ev->iid);
            r1_->setList(path, p.get(), ev.get());
        }
        applyStates();
    }
    // Runs once, on the first load that finds the form built; measured_ is set beforehand, so a
    // load started from within remeasure() would not repeat it.
    if (!measured_ && ip2_->isBuilt()) {
        measured_ = true;
        remeasure(*this);
    }
    nav_->repaintDirect();
    ip2_->repaintFields();
    cg2ev_->repaintDirect();
    r2_->repaintFields();
    ednotes_->repaintDirect();
    r1_->repaintFields();
}

// The same two buttons serve both states: Add and Link... for id 0, View... and Unlink for an
// event. This is why actionSignalled() handles four actions for them.
void PX::setTextc(int eventId) {
    static const LinkBox::Captions captions{"1 Add", u'1', "1 View...", u'1', "2 Link...", u'2', "2 Unlink", u'2'};
    LinkBox::show(*cg2ev_, *b_evmore_, *b_evlink_, eventId, captions);
}

// Sizes the id field from a sample id line plus a space, not from the shown event, so its width
// does not change with the record. The base call comes first.
void PX::uiCalc() {
    PersonEditTab::uiCalc();
    BJ sample(16);
    EditorLines::id(sample, 0);
    sample.append(" ");
    Dimension d = cg2ev_->getSizeFor(sample);
    cg2ev_->setPreferredSize(d.width, d.height);
    applyStates();
}

// Derives the button states from evtid_, so it has to be called after each change of that id.
void PX::applyStates() {
    // The form keeps its person cells closed while it shows no person (no event).
    cg2ev_->setEditable(false);
    ip2_->setEditable(editable_);
    ednotes_->setEditable(false);
    b_sel_->setEnabled(evtid_ != 0);
    b_sel2_->setEnabled(evtid_ != 0);
}

// An empty name means the card has not been added yet. The first call adds it and stores the name
// through the reference; later calls only bring the card forward.
void PX::openCard(const Ref<AA>& card, String& name, const char* code) {
    if (name.isNull() || name.length() == 0) name = EditorCards::add(*this, card, code);
    lc_->forward(name);
}

void PX::actionSignalled(Object* source, int action) {
    PL* pl = pl_.get();
    if (!pl) return;
    switch (action) {
        case IT::APPLY: {
            // Person and event are both written before the first edits.change(), so whoever reacts
            // to one change finds the other record up to date as well. The focus is noted before
            // any of this and handed to settle().
            WeakRef<AA> focus = EditState::focusBefore(*this);
            Ref<PA> p = person();
            Ref<PA> ev = event();
            Ref<PA> saved = p ? ip2_->saveInfo(p) : nullptr;
            if (ev) {
                EditorNotes::save(*ednotes_, *ev);
                ednotes_->repaintDirect();
            }
            state_.settle(&focus);
            RecordEdits edits(*pl, this);
            if (saved) edits.change(*saved);
            if (ev) edits.change(*ev);
            return;
        }
        case IT::RESET:
            state_.resetWith(*this, [this] { setTexta(); });
            return;
        case IT::SELECT: {
            Ref<PA> ev = event();
            if (!ev) return;
            if (source == b_sel_.get() || source == b_sel2_.get())
                side_->show(source == b_sel_.get(), *ev, nav_.get());
            return;
        }
        case IT::VIEW: {
            Ref<PA> ev = EditorLines::find(pl, evtid_, PC::PRIVATEEVENT);
            if (!ev) {
                EditorMessages::info(*this, 114, {String("Event"), cg2ev_->getText()});
                return;
            }
            // If no editor can be made, py_ stays null and the next View... tries again.
            if (!py_) {
                py_ = EditorKinds::make(PC::PRIVATEEVENT, lc_.get(), viewonly_);
                if (!py_) {
                    AA::log(String("Panel PX: no private event editor to open event"), static_cast<int64_t>(ev->iid));
                    return;
                }
                py_->setFile(pl);
            }
            // Added (and themed) as a card before it opens the record, so that it measures its
            // fields with the window's fonts.
            if (lcnamey_.isNull() || lcnamey_.length() == 0) lcnamey_ = EditorCards::add(*this, py_, "PY");
            py_->openRecord(*ev, nav_->getText(), String(""));
            openCard(py_, lcnamey_, "PY");
            return;
        }
        case IT::ADD:
            addEvent();
            return;
        case IT::LINK: {
            Ref<PA> p = person();
            if (!p) return;
            if (!p5_) {
                p5_ = make<P5>(lc_.get(), viewonly_);
                p5_->setFile(pl);
            }
            BJ sub(32);
            EditorLines::id(sub, p->iid);
            sub.append("  ??");
            p5_->setText(nav_->getText(), p.get(), kind_, sub.getChars());
            openCard(p5_, lcname5_, "P5");
            return;
        }
        case IT::UNLINK:
            unlinkEvent();
            return;
        default:
            return;
    }
}

// Add works only while the slot holds 0; any other id blocks it, even one that does not resolve.
// The new event is linked twice, into the person's list of private events and into the special
// slot, and gets a new global event of its own.
void PX::addEvent() {
    PL* pl = pl_.get();
    Ref<PA> p = person();
    if (!pl || !p || p->peekIntValue(slot()) != 0) return;
    RecordEdits edits(*pl, this);
    Ref<PA> ev, global;
    {
        // The hold covers creating and linking only. Its block ends before added() and linked()
        // are called, when the records are already joined up.
        RecordEdits::Hold hold(edits);
        ev = edits.create(PC::PRIVATEEVENT);
        if (!ev) return;
        edits.link(*p, RecordEdits::Place::ids(ps::PRIVATE_EVENTS), *ev);
        edits.linkSpecial(*p, RecordEdits::Place::holder(slot()), *ev);
        global = edits.create(PC::GLOBALEVENT);
        // Without a global event the private event is kept and shown alone, and the second pair of
        // announcements is skipped.
        if (global) {
            global->user->set(rec::globalevent::user::EVENT_NAME, String("New Global Event (Special)"));
            edits.link(*ev, RecordEdits::Place::forward(), *global);
        }
    }
    // Must be set before applyStates(), which enables the select buttons from it.
    evtid_ = ev->iid;
    {
        FlagGuard quiet(state_.ignoreFlag());
        setTextc(ev->iid);
        ip2_->loadInfo(WeakRef<PL>(pl).lock(), ev);
        r1_->setList(nav_->getText(), p.get(), ev.get());
        applyStates();
    }
    edits.added(*ev);
    edits.linked(*p, *ev, tag());
    if (global) {
        edits.added(*global);
        edits.linked(*ev, *global, tag());
    }
    ip2_->repaintFields();
    ednotes_->repaintDirect();
    r1_->repaintFields();
}

// The tab reloads itself here because its handlers ignore events that have the tab as source. With
// an empty slot nothing is unlinked, but the display is still cleared.
void PX::unlinkEvent() {
    PL* pl = pl_.get();
    Ref<PA> p = person();
    if (!pl || !p) return;
    int id = p->peekIntValue(slot());
    if (id != 0) {
        if (Ref<PA> ev = pl->get(id)) RecordEdits(*pl, this).unlinkSpecial(*p, RecordEdits::Place::holder(slot()), *ev);
    }
    evtid_ = 0;
    setTexta();
}

// For kind 2, "PX1" and "PX3" are foreign, while "PX2", a null command or one of another length is
// not. The three tabs thus ignore each other's tagged link events.
bool PX::otherTag(const PJ& e) const {
    const String& c = e.getCommand();
    if (c.isNull() || c.length() != 3) return false;
    for (int k = 1; k <= 3; ++k)
        if (k != kind_ && c == String("PX") + String::valueOf(static_cast<int32_t>(k))) return true;
    return false;
}

// Reloads only if the record is part of the chain on display. An event with unsaved input is left
// alone when its own record changes.
void PX::oneRecord(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || !evtid_ || otherTag(e) || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    Ref<PA> ev = event();
    if (!r || !ev) return;
    Ref<PA> global = pl->get(ev->fwdiid);
    bool reload = false;
    switch (r->type) {
        case PC::PRIVATEEVENT:
            reload = r->iid == evtid_ && !state_.pending();
            break;
        case PC::GLOBALEVENT:
            reload = r->iid == ev->fwdiid;
            break;
        case PC::GLOBALADDRESS:
            // The address is two steps away: with event 40 forwarding to 57 and 57 to 91, a change
            // of record 91 reloads and one of 92 does not.
            reload = global && ev->fwdiid != 0 && r->iid == global->fwdiid;
            break;
        case PC::PRIVATEEVIDENCE:
            reload = true;
            break;
        default:
            break;
    }
    if (reload) setTexta();
}

// Unlike the other two handlers this one runs without a shown event, since a link may be what
// brings the first one. Id1 is the holder and id2 the record linked to it.
void PX::personLinked(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || otherTag(e) || e.getSource() == this) return;
    Ref<PA> a = pl->get(e.getId1()), b = pl->get(e.getId2());
    if (!a || !b) return;
    Ref<PA> ev = event();
    bool reload = false;
    switch (b->type) {
        case PC::PRIVATEEVENT:
            // The slot comparison separates this kind's event from the person's other private
            // events. While input is unsaved the new event is not taken over.
            if (!state_.pending() && a->iid == perid_ && a->peekIntValue(slot()) == b->iid) {
                evtid_ = b->iid;
                reload = true;
            }
            break;
        case PC::GLOBALEVENT:
            reload = ev && a->iid == ev->iid && ev->fwdiid == b->iid;
            break;
        case PC::GLOBALADDRESS:
            if (ev) {
                Ref<PA> global = pl->get(ev->fwdiid);
                reload = global && ev->fwdiid != 0 && a->iid == global->iid && global->fwdiid == b->iid;
            }
            break;
        case PC::PRIVATEEVIDENCE:
            reload = a->iid == perid_ && !state_.pending();
            break;
        default:
            break;
    }
    if (reload) setTexta();
}

// Judges by the state after the unlinking. For global events and addresses only the holder is
// compared, because its forward id may no longer name the record that was removed.
void PX::personUnLinked(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || !evtid_ || otherTag(e) || e.getSource() == this) return;
    Ref<PA> a = pl->get(e.getId1()), b = pl->get(e.getId2());
    if (!a || !b) return;
    Ref<PA> ev = event();
    bool reload = false;
    switch (b->type) {
        case PC::PRIVATEEVENT:
            // The shown event is no longer the person's special event of this kind.
            if (a->iid == perid_ && b->iid == evtid_ && a->peekIntValue(slot()) != evtid_) {
                evtid_ = 0;
                // With unsaved input only the id field and its buttons change to the no-event
                // state, quietly; the form keeps what was typed. Otherwise the whole tab is
                // reloaded empty.
                if (state_.pending()) {
                    FlagGuard quiet(state_.ignoreFlag());
                    setTextc(0);
                } else {
                    reload = true;
                }
            }
            break;
        case PC::GLOBALEVENT:
            reload = ev && a->iid == ev->iid;
            break;
        case PC::GLOBALADDRESS:
            if (ev) {
                Ref<PA> global = pl->get(ev->fwdiid);
                reload = global && ev->fwdiid != 0 && a->iid == global->iid;
            }
            break;
        case PC::PRIVATEEVIDENCE:
            reload = true;
            break;
        default:
            break;
    }
    if (reload) setTexta();
}

}  // namespace stirpola
