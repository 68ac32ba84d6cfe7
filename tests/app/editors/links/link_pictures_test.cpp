// tests/app/editors/links/link_pictures_test.cpp - reference pictures of the link panels (with records) and
// of each link dialog (a pair selected, its verdict shown).
#include "app/editors/links/P5_link_special_event.h"
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/editors/links/R6_link_private_global.h"
#include "tests/app/editors/links/links_fixture.h"

using namespace linkstest;

namespace {

// Builds small sets of records, brings a panel or dialog to a fixed state and compares its
// snapshot with a stored picture. Panels sit alone on the home card at a small size; their dialogs
// open as cards of the same deck, which is then enlarged. Each block returns from its dialog and
// takes its panel off the home card, so the next picture starts from an empty one. The blocks
// share one store, so records made early can appear in later lists.
class LinkPictures : public LinksTest {
protected:
    // Waiting for idle first lets pending list fills and layout finish, so the snapshot does not
    // depend on timing. A mismatch is reported under the picture's name and the remaining pictures
    // are still compared.
    void check(AA* c, const char* name) {
        h.idle();
        EXPECT_TRUE(harness::matchesPicture(h.snapshot(c), std::string("app/editors/links/") + name + ".png")) << name;
    }
    /// The panel alone in a box of w x hgt.
    template <class P>
    Ref<P> alone(const Ref<P>& p, int w, int hgt) {
        // The panel shares the home card with whatever is still on it, so callers remove their
        // panel again before asking for the next one.
        home->add(p, Constraint("G"));
        h.place(deck, 0, 0, w, hgt);
        p->setFile(pl.get());
        h.idle();
        return p;
    }
};

TEST_F(LinkPictures, PanelsAndDialogs) {
    RecordEdits e(*pl, nullptr);
    Ref<PA> v1 = rec(u'V', "Census 1881, Leeds"), v2 = rec(u'V', "Parish register of St Peter");
    Ref<PA> q1 = e.assignEvidence(*p1, *v1), q2 = e.assignEvidence(*p1, *v2);
    // The two assignments differ in confidence and weight, so the evidence picture shows a
    // positive and a negative row side by side.
    q1->confi = 4;
    q1->type2 = rec::code::evidweight::POSITIVE;
    q2->confi = 3;
    q2->type2 = rec::code::evidweight::NEGATIVE;
    {
        auto r1 = alone(make<R1>(lc.get(), false, true), 560, 260);
        r1->setList(String("Person"), p1.get(), p1.get());
        select(r1->list(), 0);
        check(r1.get(), "evidence-panel");
        r1->linkButton()->doClick();
        // The dialog is fetched after the click that opens it.
        R4* r4 = r1->linkDialog();
        // The deck still has the panel's 560 by 260, so it is widened before the dialog is drawn.
        h.place(deck, 0, 0, 1000, 400);
        r4->xrefBox()->setSelected(true);
        select(r4->availableList(), 1);
        check(r4, "link-evidence");
        // The box is switched off again and the dialog left through Return before its panel is
        // removed.
        r4->xrefBox()->setSelected(false);
        r4->returnButton()->doClick();
        home->remove(r1.get());
    }
    Ref<PA> arc = rec(u'X', "County Record Office"), s = rec(u'S');
    s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("Sheepscar House"));
    s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("Leeds"));
    // The archive needs a linked address, or the two layouts below would have no address lines to
    // show.
    e.linkGlobal(*arc, *s);
    // The same record is drawn in both arrangements: layout 0 passes -1 as the third argument and
    // gives the row picture, layout 1 passes 3 and gives the stacked one.
    for (int layout : {0, 1}) {
        auto r2 = alone(make<R2>(lc.get(), false, layout ? 3 : -1, layout), 560, 200);
        r2->setText(String("Archive"), CharArray(0), arc.get(), arc.get());
        check(r2.get(), layout ? "address-panel-stacked" : "address-panel-row");
        home->remove(r2.get());
    }
    {
        // This record has no address yet, so the dialog opens on a pair that can still be linked.
        Ref<PA> edu = rec(u'L', "Grammar school");
        auto r2 = alone(make<R2>(lc.get(), false), 560, 200);
        r2->setText(String("Education"), CharArray(0), edu.get(), edu.get());
        r2->secondButton()->doClick();
        h.place(deck, 0, 0, 1000, 400);
        select(r2->linkDialog()->availableList(), 0);
        check(r2->linkDialog(), "link-global-address");
        r2->linkDialog()->returnButton()->doClick();
        home->remove(r2.get());
    }
    Ref<PA> t1 = rec(u'B', "Visit the archive"), t2 = rec(u'B', "Order copies"), t3 = rec(u'B', "Write up");
    // With t1 above t2, the panel for t2 has a parent to show; the add button then gives it a
    // record below.
    e.linkSub(*t1, *t2);
    {
        auto r0 = alone(make<R0>(String("Task"), lc.get(), false), 560, 300);
        r0->setMnemonics(u'd', u'L', u'U');
        r0->setList(String("Task"), t2.get());
        r0->addButton()->doClick();
        check(r0.get(), "subrecord-panel");
        r0->linkButton()->doClick();
        h.place(deck, 0, 0, 1000, 400);
        // t3 is neither above nor below t2, so it can be linked. Its row is found by id because
        // the position depends on the other tasks in the store.
        select(r0->linkDialog()->availableList(), r0->linkDialog()->availableList()->indexStartsWith(t3->iid));
        check(r0->linkDialog(), "link-subrecords");
        r0->linkDialog()->returnButton()->doClick();
        home->remove(r0.get());
    }
    {
        Ref<PA> g1 = rec(u'U', "Choir"), pg = rec(u'P');
        auto r6 = make<R6>(lc.get(), false);
        // R6 is a card of the deck itself and not a panel on home, so it is added, given its file
        // and brought forward by hand before setText.
        deck->add(r6, Constraint("r6"));
        h.place(deck, 0, 0, 1000, 400);
        r6->setFile(pl.get());
        lc->forward(String("r6"));
        r6->setText(String("Groups"), u'P', EditorLines::headerLine(*pg));
        select(r6->availableList(), 0);
        check(r6.get(), "link-private-global");
        r6->returnButton()->doClick();
    }
    {
        Ref<PA> ev = rec(u'O'), g = rec(u'T', "Birth in Leeds");
        // The event has to be one of the person's own before P5 lists it; the global event linked
        // next supplies its title.
        e.link(*p1, RecordEdits::Place::ids(rec::person::slot::PRIVATE_EVENTS), *ev);
        e.linkGlobal(*ev, *g);
        auto p5 = make<P5>(lc.get(), false);
        deck->add(p5, Constraint("p5"));
        h.place(deck, 0, 0, 1000, 400);
        p5->setFile(pl.get());
        lc->forward(String("p5"));
        BJ line(16);
        EditorLines::id(line, p1->iid);
        line.append("  ??");
        p5->setText(String("Person"), p1.get(), 1, line.getChars());
        select(p5->availableList(), 0);
        check(p5.get(), "link-special-event");
    }
}

}  // namespace
