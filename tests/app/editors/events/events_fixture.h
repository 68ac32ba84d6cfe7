// tests/app/editors/events/events_fixture.h - a small store of events and addresses around two persons
// and their couple, for the event and address editors and their tabs.
#pragma once
#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PQ_events_tab.h"
#include "tests/app/editors/editor_fixture.h"

namespace editortest {

/// The store of EditorTest (persons 1 and 2, notes 3, task 4) and:
/// 5 global address "12 High Street" / "Leeds"; 6 private address of person 1 pointing to 5;
/// 7 global event "Coronation"; 8 and 9 private events of persons 1 and 2, both pointing to 7;
/// 10 the couple of persons 1 and 2; 11 a private event of the couple, linked to nothing.
class EventsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        namespace ps = rec::person::slot;
        namespace cs = rec::couple::slot;
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        s5 = edits.create(u'S');
        Ref<vexomir::BP> lines = s5->getObjLines(rec::globaladdress::slot::ADDRESS_LINES);
        lines->add(String("12 High Street"));
        lines->add(String("Leeds"));
        n6 = edits.create(u'N');
        edits.link(*p1, RecordEdits::Place::ids(ps::PRIVATE_ADDRESSES), *n6);
        edits.link(*n6, RecordEdits::Place::forward(), *s5);
        t7 = edits.create(u'T');
        t7->user->set(rec::globalevent::user::EVENT_NAME, String("Coronation"));
        o8 = edits.create(u'O');
        edits.link(*p1, RecordEdits::Place::ids(ps::PRIVATE_EVENTS), *o8);
        edits.link(*o8, RecordEdits::Place::forward(), *t7);
        o9 = edits.create(u'O');
        edits.link(*p2, RecordEdits::Place::ids(ps::PRIVATE_EVENTS), *o9);
        edits.link(*o9, RecordEdits::Place::forward(), *t7);
        c10 = edits.create(u'E');
        edits.linkPartner(*p1, *c10, cs::MALE_PARTNER);
        edits.linkPartner(*p2, *c10, cs::FEMALE_PARTNER);
        o11 = edits.create(u'O');
        edits.link(*c10, RecordEdits::Place::ids(cs::PRIVATE_EVENTS), *o11);
        pl->setChanged(false);
    }
    /// Places a tab filling the window and attaches the store; the spy listens last.
    template <class T>
    Ref<T> tab(bool viewonly = false) {
        auto t = make<T>(viewonly);
        h.place(t, 0, 0, 1000, 640);
        t->setFile(pl.get());
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
        h.idle();
        return t;
    }
    /// Selects a row of a list and presses the view button beside it.
    void openRow(PB* list, int row, vexomir::CP* view) {
        list->setSelectedIndex(row);
        view->doClick();
        h.idle();
    }
    /// Types into a notes editor (makes the editor pending).
    void typeNotes(vexomir::ED* ed, const std::u16string& text) {
        h.focus(ed->getCI());
        h.type(text);
    }
    /// Every id the records hold names a live record that names it back: refby against the
    /// owner lists and forward ids of the events and addresses.
    void expectConsistent() {
        for (char16_t t : {u'N', u'O'}) {
            vexomir::IntArray ids = pl->indexKeysToSortedIntArray(t);
            for (int i = 0; i < ids.length(); i++) {
                Ref<PA> p = pl->get(ids[i]);
                if (p->fwdiid != 0) {
                    Ref<PA> g = pl->get(p->fwdiid);
                    ASSERT_TRUE(g) << "private " << p->iid << " names a missing global record";
                    EXPECT_GE(g->refby->index(p->iid), 0) << "global " << g->iid << " lacks " << p->iid;
                }
            }
        }
        for (char16_t t : {u'S', u'T'}) {
            vexomir::IntArray ids = pl->indexKeysToSortedIntArray(t);
            for (int i = 0; i < ids.length(); i++) {
                Ref<PA> g = pl->get(ids[i]);
                for (int k = 0; k < g->refby->size(); k++) {
                    Ref<PA> p = pl->get(g->refby->get(k));
                    ASSERT_TRUE(p) << "global " << g->iid << " names a missing record";
                    EXPECT_EQ(p->fwdiid, g->iid);
                }
            }
        }
    }

    Ref<PA> s5, n6, t7, o8, o9, c10, o11;
};

}  // namespace editortest
