// app/editors/person/person_tab_support.cpp - the person tabs' tasks and notes cards, and the cards'
// reload.
#include "app/editors/person/person_tab_support.h"

#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

// Keeps the store weakly for show, which does nothing while no store is held, and passes it on to
// both cards.
void PersonSidePanels::setFile(PL* store) {
    pl_ = WeakRef<PL>(store);
    r7_.setFile(store);
    rm_.setFile(store);
}

// The panel is handed its record before its card comes to the front. A record shown later goes
// into the same kept panel.
void PersonSidePanels::show(bool tasks, PA& record, CM* label) {
    PL* pl = pl_.get();
    if (!pl) return;
    if (tasks) {
        r7_.made(&lc_, viewonly_, "R7", pl)->setCurrentPerson(&record, label);
        r7_.show(lc_);
    } else {
        rm_.made(&lc_, viewonly_, "RM", pl)->setCurrentPerson(&record, label);
        rm_.show(lc_);
    }
}

bool PersonSidePanels::changePending() const {
    return r7_.changePending() || rm_.changePending();
}

// The old registration is dropped before the new one is made, so `self` is not left listening to
// two stores, and passing the same store again just renews it. A null store leaves `held` empty.
void PersonTabs::moveListener(WeakRef<PL>& held, PL* store, PK* self) {
    if (PL* old = held.get()) old->removePersonReceiver(self);
    held = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(self);
}

// `body` and `status` are out parameters: the caller fills the one and sets the text of the other,
// while the returned card holds both.
Ref<CA> PersonTabs::card(int gap, Ref<CA>& body, Ref<CM>& status, const String& text) {
    using M = FrameMetrics;
    auto card = make<CA>(make<LE>(0));
    body = make<CA>(make<LE>(gap));
    body->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    card->add(body, Constraint("G"));
    status = make<CM>(text);
    status->setFontStyle(1);
    status->setColourStyle(7);
    status->setBorder(AA::STANDARD);
    card->add(status, Constraint("P"));
    return card;
}

// Each group brings its own stretch in front, and one more precedes the tag. Two groups give
// title, stretch, group 1, stretch, group 2, stretch, tag, so the spare width is shared between
// the groups.
Ref<CA> PersonTabs::titleRow(const Ref<AA>& title,
                             std::initializer_list<std::initializer_list<Ref<CP>>> groups,
                             const String& tag) {
    auto row = make<CA>(make<LD>(FrameMetrics::GAP20));
    row->add(title, Constraint("P"));
    for (const auto& group : groups) {
        row->add(make<CB>(), Constraint("G"));
        for (const Ref<CP>& b : group) row->add(b, Constraint("P"));
    }
    row->add(make<CB>(), Constraint("G"));
    row->add(make<CM>(tag, CM::RIGHT), Constraint("P"));
    return row;
}

// Example: the person's birth slot holds 40, and private event 40 has fwdiid 7. A change of 40
// counts through `special`, a change of global event 7 counts through `standsFor`, and a change of
// an unrelated event 41 does not count.
bool PersonTabs::touchesSpecialEvents(PL& pl, const PA& person, const PJ& e) {
    namespace ps = rec::person::slot;
    static constexpr int kSlots[] = {ps::BIRTH_EVENT, ps::DEATH_EVENT, ps::BURIAL_EVENT};
    // An empty slot reads 0, so id 0 must be refused or it would match every empty slot.
    auto special = [&](int id) {
        for (int s : kSlots)
            if (id != 0 && person.peekIntValue(s) == id) return true;
        return false;
    };
    // Goes the other way, from a global event back to the person: each slot's private event is
    // looked up and its fwdiid compared. Empty slots, events no longer in the store and events
    // with fwdiid 0 are passed over.
    auto standsFor = [&](int global) {
        for (int s : kSlots) {
            int id = person.peekIntValue(s);
            Ref<PA> ev = id != 0 ? pl.get(id) : nullptr;
            if (ev && ev->fwdiid != 0 && ev->fwdiid == global) return true;
        }
        return false;
    };
    Ref<PA> a = pl.get(e.getId1());
    if (!a) return false;
    switch (e.getType()) {
        case PJ::RECORD_CHANGED:
            return (a->type == PC::PRIVATEEVENT && special(a->iid)) || (a->type == PC::GLOBALEVENT && standsFor(a->iid));
        case PJ::RECORD_LINKED:
        case PJ::RECORD_UNLINKED: {
            Ref<PA> b = pl.get(e.getId2());
            if (!b) return false;
            // The slots are not consulted here, so an unlink counts even when no slot names the
            // event any more.
            if (a->iid == person.iid) return b->type == PC::PRIVATEEVENT;
            return a->type == PC::PRIVATEEVENT && special(a->iid) && b->type == PC::GLOBALEVENT;
        }
        default:
            return false;
    }
}

Ref<CA> PersonTabs::notesRow(const String& label, const String& sizing, Ref<ED>& notes, IR* receiver) {
    auto row = make<CA>(make<LD>(0));
    auto text = make<CM>(label, CM::LEFT);
    text->setFontStyle(1);
    text->setSizingText(sizing);
    row->add(text, Constraint("P"));
    notes = make<ED>(2, receiver);
    row->add(notes, Constraint("G"));
    return row;
}

// ---- PersonTab ----

PersonTab::PersonTab(bool viewonly, const char* firstCard) : viewonly_(viewonly), first_(firstCard) {
    // The layout must exist before the side panels, which keep a reference to it.
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    side_ = std::make_unique<PersonSidePanels>(*lc_, viewonly);
}

PersonTab::~PersonTab() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

// The id is only meaningful in the store it came from. Kept across a change of file, it could name
// some other person.
void PersonTab::setFile(PL* store) {
    PersonTabs::moveListener(pl_, store, this);
    perid_ = 0;
    side_->setFile(store);
}

Ref<PA> PersonTab::person() const {
    return EditorLines::find(pl_.get(), perid_, PC::PERSON);
}

// Also makes nav_, so it has to run before holdPerson, which writes to that field.
Ref<CA> PersonTab::firstCard(int gap) {
    Ref<CA> body;
    Ref<CA> card = PersonTabs::card(gap, body, nav_);
    add(card, Constraint(first_));
    lc_->show(first_);
    return body;
}

// Heading "Person" with "10. Medical" shows "Person / 10. Medical". A null record, or one that is
// not a person, is held as id 0.
void PersonTab::holdPerson(const String& heading, const String& what, PA* p) {
    nav_->setText((heading.isNull() ? String("") : heading) + String(" / ") + what);
    perid_ = p && p->type == PC::PERSON ? p->iid : 0;
}

void PersonTab::showFirstCard() {
    lc_->clearStack();
    lc_->show(first_);
}

// ---- PersonEditTab ----

void PersonEditTab::applyChanges() {
    if (state_.pending()) state_.applyButton()->doClick();
}

void PersonEditTab::resetChanges() {
    if (state_.pending()) state_.resetButton()->doClick();
}

void PersonEditTab::uiCalc() {
    AA::uiCalc();
    registerActionKey(this, EditState::ESC, 0, 3);
}

void PersonEditTab::genericSignalled(Object* source, int code) {
    (void)source;
    state_.heard(code);
}

void PersonEditTab::keySignalled(int key, int modifiers, bool pressed) {
    (void)modifiers;
    state_.escape(*this, key, pressed, true);
}

// Works only for a card with a list and a valid position, whose line is opened again with the path
// openLine kept. If the record is gone, the card is left as it stands.
void PersonCard::reload() {
    Ref<PA> r = record();
    if (!r) return;
    if (PB* list = browsed(); list && position() >= 0) open(list, position(), path_);
}

}  // namespace stirpola
