// tests/app/editors/person/person_fixture.h - a small family for the person editor's tests: two couples,
// a child with its parentage, names, a birth event, and the person panel in a headless window.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/edit/record_edits.h"
#include "app/editors/editor_kinds.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/model/record_slots.h"
#include "tests/app/editors/editor_fixture.h"

namespace persontest {

using namespace editortest;
using namespace stirpola;
using namespace vexomir;
namespace ps = rec::person::slot;

inline CharArray chars(const char* s) {
    return String(s).toCharArray();
}

/// Johann Bach (1) with his surname (2), forename (3) and birth event (4) with its global event
/// (5, 1685-03-21); Maria (6, surname 7, forename 8) his wife in couple 9; their child Carl (10,
/// surname 11, forename 12) by parentage 13; Anna (14, surname 15) his second wife in couple 16.
/// The people list holds 1, 6, 10, 14 in that order. A spy listens last.
class PersonTest : public ::testing::Test {
protected:
    void SetUp() override {
        EditorKinds::clear();  // none that an earlier test (a main frame it built) registered
        pl = make<PL>();
        p1 = person("Bach", "Johann");
        birth = pl->createFastMode(nullptr, u'O');
        Ref<PA> g = pl->createFastMode(nullptr, u'T');
        g->editSdp().date1 = chars("1685-03-21");
        g->user->set(rec::globalevent::user::EVENT_NAME, String("Birth of Bach, Johann"));
        birth->fwdiid = g->iid;
        birth->editRefby().add(p1->iid);
        birth->editNotes().add(String("Born in Eisenach."));
        g->editRefby().add(birth->iid);
        p1->setObjInt(ps::BIRTH_EVENT, birth->iid);
        p1->getObjIds(ps::PRIVATE_EVENTS)->add(birth->iid);
        global = g;
        p2 = person("Bach", "Maria");
        c1 = couple(p1.get(), p2.get());
        p3 = person("Bach", "Carl");
        RecordEdits fast(*pl, nullptr, RecordEdits::Mode::Fast);
        parentage = fast.linkChild(*p3, *c1, rec::code::parentage::NATURAL);
        p4 = person("Wilcke", nullptr);
        c2 = couple(p1.get(), p4.get());
        people = make<PB>(nullptr, false, true, 20);
        pl->setChanged(false);
    }
    void TearDown() override { EditorKinds::clear(); }
    Ref<PA> name(char16_t type, int slot, PA& p, const char* text) {
        Ref<PA> r = pl->createFastMode(nullptr, type);
        r->user->set(rec::name::user::NAME, String(text));
        r->type5 = 1;
        r->editRefby().add(p.iid);
        p.getObjIds(slot)->add(r->iid);
        return r;
    }
    Ref<PA> person(const char* surname, const char* forename) {
        Ref<PA> p = pl->createFastMode(nullptr, u'D');
        if (surname) name(u'H', ps::SURNAMES, *p, surname);
        if (forename) name(u'G', ps::FORENAMES, *p, forename);
        return p;
    }
    Ref<PA> couple(PA* m, PA* w) {
        Ref<PA> c = pl->createFastMode(nullptr, u'E');
        c->setObjInt(rec::couple::slot::MALE_PARTNER, m->iid);
        c->setObjInt(rec::couple::slot::FEMALE_PARTNER, w->iid);
        m->getObjIds(ps::COUPLES)->add(c->iid);
        w->getObjIds(ps::COUPLES)->add(c->iid);
        return c;
    }
    /// The panel filling a window, attached, showing `current` (its index in the people list).
    Ref<P1> showPanel(PA* current, bool viewonly = false) {
        people->setPersonList(pl.get(), false);
        p1panel = make<P1>(viewonly, nullptr);
        h.place(p1panel, 0, 0, 1200, 800);
        p1panel->setList(people.get());
        p1panel->setFile(pl.get());
        p1panel->setCurrentPersonAt(current, current ? people->indexStartsWith(current->iid) : 0);
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
        h.idle();
        return p1panel;
    }
    /// What `shown` reads from a second panel that shows `current` afresh (a fresh setText of
    /// the same store), the first panel put back in the window afterwards.
    std::string asAFreshPanelShows(PA* current, const std::function<std::string(P1&)>& shown) {
        auto again = make<P1>(false, nullptr);
        h.place(again, 0, 0, 1200, 800);
        again->setList(people.get());
        again->setFile(pl.get());
        again->setCurrentPersonAt(current, current ? people->indexStartsWith(current->iid) : 0);
        h.idle();
        std::string s = shown(*again);
        again->setFile(nullptr);
        if (p1panel) h.place(p1panel, 0, 0, 1200, 800);
        return s;
    }
    void tab(int index) {
        p1panel->tabs()->setSelectedIndex(index);
        p1panel->tabs()->repaintDirect();
        h.idle();
    }
    static std::string stamp(const PA& r) { return u8(r.user->get(rec::STAMP)); }
    std::string text(PI& form, PI::Field f) {
        if (auto* cg = form.entry(f)) return u8(cg->getText());
        if (auto* cm = form.display(f)) return u8(cm->getText());
        return "<none>";
    }
    void check(AA* c, const char* name) {
        h.idle();
        EXPECT_TRUE(harness::matchesPicture(h.snapshot(c), std::string("app/editors/person/") + name + ".png")) << name;
    }

    harness::WidgetHarness h{1200, 800};
    Ref<PL> pl;
    Ref<PA> p1, p2, p3, p4, c1, c2, birth, global, parentage;
    Ref<PB> people;
    Ref<P1> p1panel;
    Ref<Spy> spy;
};

}  // namespace persontest
