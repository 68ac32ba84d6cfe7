// tests/app/charts/PP_tree_diagram_test.cpp - the tree diagram: tree types, metrics, the descendants drawing,
// markers, highlights, focus moves and partner flips on small hand-made trees.
#include "app/charts/PP_tree_diagram.h"

#include <gtest/gtest.h>

#include "app/services/frame_services.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using namespace vexomir;

namespace {

constexpr int M = rec::code::sex::MALE, F = rec::code::sex::FEMALE;

/// Adam (1) with two wives: Beth (2, couple 5001, children Carl 3 and Dora 4) and Gwen (7,
/// couple 5002, no children); Carl married Emma (5) in couple 5003 with the child Finn (6),
/// adopted by Emma.
struct Diagram : ::testing::Test {
    harness::WidgetHarness h{900, 700};
    stirpola::testing::Store s;
    Ref<PP> pp = make<PP>();
    FrameOptions kept = FrameSettings::options();
    Ref<PA> adam, beth, carl, dora, emma, finn, gwen, c1, c2, c3;
    void SetUp() override {
        FrameSettings::options() = FrameOptions();
        adam = s.person(1, "Adam", "Ash", M);
        beth = s.person(2, "Beth", "Birch", F);
        carl = s.person(3, "Carl", "Ash", M);
        dora = s.person(4, "Dora", "Ash", F);
        emma = s.person(5, "Emma", "Elm", F);
        finn = s.person(6, "Finn", "Ash", M);
        gwen = s.person(7, "Gwen", "Gale", F);
        c1 = couple(5001, 1, 2);
        s.child(6001, *c1, *carl);
        s.child(6002, *c1, *dora);
        c2 = couple(5002, 1, 7);
        c2->getObjIds(rec::couple::slot::CHILDREN);
        c3 = couple(5003, 3, 5);
        s.child(6003, *c3, *finn, rec::code::parentage::NATURAL, rec::code::parentage::ADOPTED);
        s.event(7001, "1801-02-03", 7002, adam.get(), rec::person::slot::BIRTH_EVENT);
        s.event(7003, "1825-06-07");
        c1->fwdiid = 7003;
        carl->getObjInt(rec::person::slot::BIRTH_CERTIFICATE)->setInt(1);
        h.place(pp, 0, 0, 880, 680);
    }
    void TearDown() override { FrameSettings::options() = kept; }
    Ref<PA> couple(int id, int a, int b) {
        auto c = s.couple(id, a, b);
        c->getObjInt(rec::couple::slot::PARTNER_LINK)->setInt(1);
        return c;
    }
    void show(const Ref<PA>& root) {
        pp->setFile(s.pl, root);
        pp->setTreeType(PP::DESCENDANTS);
        h.retheme();
        h.idle();
    }
    int x0(int c) const { return c * pp->xgrid + pp->xborder; }
    int y0(int r) const { return r * pp->ygrid + pp->yborder; }
};

TEST_F(Diagram, TypesMetricsAndReceivers) {
    harness::SignalRecorder rec;
    pp->addGenericReceiver(&rec);
    pp->addGenericReceiver(&rec);
    pp->setFile(s.pl, adam);
    h.retheme();
    EXPECT_EQ(pp->getTreeType(), PP::COMBINED);
    EXPECT_EQ(pp->layout().treex, 0) << "the combined tree lays out nothing";
    pp->setTreeType(7);
    EXPECT_EQ(pp->getTreeType(), PP::DESCENDANTS);
    h.retheme();
    EXPECT_TRUE(rec.log.empty()) << "receivers hear nothing until enabled";
    pp->invalidateDiagram();
    pp->setGenericReceiverEnabled(true);
    h.retheme();
    ASSERT_EQ(rec.log.size(), 1u) << "one receiver, registered twice, told once";
    EXPECT_EQ(rec.log[0].code, -1);
    pp->setTreeType(-3);
    EXPECT_EQ(pp->getTreeType(), PP::COMBINED);
    // Metrics from the font; the marker size even; the canvas an A3 page.
    EXPECT_EQ(pp->xspace, pp->xbox / 3);
    EXPECT_EQ(pp->mw % 2, 0);
    EXPECT_EQ(pp->pagex, 1169 * 96 / 100);
    EXPECT_EQ(pp->pagey, 1654 * 96 / 100);
    Dimension d;
    pp->getComponentPreferredSize(d);
    EXPECT_EQ(d, (Dimension{pp->pagex, pp->pagey}));
    EXPECT_EQ(pp->getUnitIncrement(0, 1), pp->xgrid);
    EXPECT_EQ(pp->getUnitIncrement(1, -1), pp->ygrid);
    EXPECT_EQ(pp->colorselected.getRGB() & 0xFFFFFF, 0xFF0000);
    // A couple as the root: its male partner.
    pp->setCurrentPerson(c3);
    EXPECT_EQ(pp->getCurrentPerson(), carl.get());
}

TEST_F(Diagram, DescendantsPictureAndCells) {
    show(adam);
    const DescendantLayout& t = pp->layout();
    // Column 0: Adam, his couples with Beth and Gwen; column 1 the children and Carl's couple.
    EXPECT_EQ(t.id(0, 0), 1);
    EXPECT_EQ(t.kind(0, 0), 0);
    EXPECT_EQ(t.partnerMark(0, 0), 0);
    int rc1 = -1;
    for (int r = 0; r < t.maxrow; r++)
        if (t.id(r, 0) == 5001) rc1 = r;
    ASSERT_GE(rc1, 1);
    EXPECT_EQ(t.kind(rc1, 0), 5);
    EXPECT_EQ(rc1, (t.first(rc1, 0) + t.last(rc1, 0)) / 2);
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(pp.get()), "app/charts/pp_descendants.png"));
    // The root's box in the selected colour (red), Beth's (a partner box) in black.
    EXPECT_EQ(h.pixel(x0(0) + 20, y0(0), pp.get()) & 0xFFFFFF, 0xFF0000);
    EXPECT_EQ(h.pixel(x0(0) + 20, y0(rc1), pp.get()) & 0xFFFFFF, 0x000000);
}

TEST_F(Diagram, MarkersHighlightsFocusAndFlips) {
    show(adam);
    const DescendantLayout& t = pp->layout();
    int rc1 = -1, rc2 = -1;
    for (int r = 0; r < t.maxrow; r++) {
        if (t.id(r, 0) == 5001) rc1 = r;
        if (t.id(r, 0) == 5002) rc2 = r;
    }
    ASSERT_GT(rc2, rc1);
    // The partner marker under Adam's box.
    int mx = x0(0) + (pp->xbox - pp->mw) / 2 + 1, my = y0(0) + pp->ybox + 1;
    pp->fillMarker(mx, my);
    EXPECT_TRUE(pp->isPartnerMarker(0, 0));
    EXPECT_FALSE(pp->isChildMarker(0, 0));
    EXPECT_EQ(pp->partnermarkrow, 0);
    EXPECT_EQ(pp->getPersonForMarker(mx, my), adam);
    // The child marker of the first couple; off every marker unmarks.
    pp->fillMarker(x0(0) + pp->xbox + 1, y0(rc1) + pp->ybox / 2);
    EXPECT_TRUE(pp->isChildMarker(0, 0));
    EXPECT_FALSE(pp->isPartnerMarker(0, 0));
    pp->fillMarker(2, 2);
    EXPECT_FALSE(pp->isChildMarker(0, 0));
    // The parent marker square of Carl (link 1) counts although the drawing shows a line.
    int rcarl = -1;
    for (int r = 0; r < t.maxrow; r++)
        if (t.id(r, 1) == 3) rcarl = r;
    pp->fillMarker(x0(1) - pp->mw + 1, y0(rcarl) + pp->ybox / 2);
    EXPECT_TRUE(pp->isParentMarker(0, 0));

    // A click on a partner box highlights the couple; a gap does nothing.
    EXPECT_EQ(c1->hilite, 0);
    pp->markBox(x0(0) + 10, y0(rc1) + 10);
    EXPECT_EQ(c1->hilite, 1);
    EXPECT_EQ(pp->personFromPoint(x0(0) + 10, y0(rc1) + 10), c1);
    pp->markBox(x0(0) + pp->xbox + 3, y0(0) + 3);
    EXPECT_EQ(adam->hilite, 0);
    EXPECT_EQ(pp->personFromPoint(x0(0) + pp->xbox + 3, y0(0) + 3), nullptr);

    // Focus: the partner shown for a couple; arrow keys walk the column, then the next one.
    EXPECT_EQ(pp->getFocusPartner(c1.get()), beth);
    EXPECT_EQ(pp->getFocusPartner(c3.get()), emma);
    EXPECT_EQ(pp->getFocusPartner(adam.get()), nullptr);
    pp->setFocusPerson(adam);
    EXPECT_EQ(pp->focusrow, 0);
    pp->moveFocus(40);
    EXPECT_EQ(pp->getFocusPerson(), c1.get());
    pp->moveFocus(40);
    EXPECT_EQ(pp->getFocusPerson(), c2.get());
    pp->moveFocus(40);
    EXPECT_EQ(pp->focuscol, 1) << "past the last box of a column the next column's first";
    pp->moveFocus(38);
    EXPECT_EQ(pp->getFocusPerson(), c2.get());
    pp->setFocusPerson(nullptr);
    pp->moveFocus(38);
    EXPECT_EQ(pp->getFocusPerson(), nullptr) << "nothing above cell (0, 0)";
    pp->setFocusPerson(adam);
    pp->setNotedId();
    EXPECT_EQ(pp->getNotedId(), 1);

    // Hiding Adam's first couple: a closed marker under him and only the Gwen couple below;
    // again shows it. The store counts the change.
    s.pl->setChanged(false);
    pp->flipPartnerLink(adam.get());
    EXPECT_EQ(c1->peekIntValue(rec::couple::slot::PARTNER_LINK), 0);
    EXPECT_TRUE(s.pl->isChanged());
    h.retheme();
    EXPECT_EQ(t.partnerMark(0, 0), 1);
    EXPECT_EQ(t.id(1, 0), 5002);
    pp->flipPartnerLink(adam.get());
    h.retheme();
    EXPECT_EQ(c1->peekIntValue(rec::couple::slot::PARTNER_LINK), 1);
    EXPECT_EQ(t.partnerMark(0, 0), 0);
}

TEST_F(Diagram, TextHelpers) {
    auto str = [](const CharArray& a) { return String::fromChars(a).toUtf8(); };
    EXPECT_EQ(str(PP::trimDashes(String("1850-03-12-").toCharArray())), "1850-03-12");
    EXPECT_EQ(str(PP::trimDashes(String("---").toCharArray())), "");
    EXPECT_EQ(PP::trimDashes(CharArray()).length(), 0);
    Font f(String("Dialog"), Font::PLAIN, 12);
    CharArray name = String("Wilhelmina Charlotte").toCharArray();
    CharArray cut = PP::truncate(name, 50, f);
    EXPECT_GT(cut.length(), 0);
    EXPECT_LT(cut.length(), name.length());
    EXPECT_LE(FontMetrics(f).charsWidth(cut, 0, cut.length()), 50);
    EXPECT_EQ(PP::truncate(String("W").toCharArray(), 1, f).length(), 0);
    EXPECT_EQ(str(PP::truncate(String("Al").toCharArray(), 500, f)), "Al");
}

}  // namespace
