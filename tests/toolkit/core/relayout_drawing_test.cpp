// tests/toolkit/core/relayout_drawing_test.cpp - what a font walk and a layout outside a paint
// leave: sizes measured in the fonts in force, and a container whose parts moved drawn again.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/EV_plain_panel.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

using namespace vexomir;

namespace {

/// A leaf as wide as ten times its font's size, which it takes in the font walk (and, as the
/// widgets do, drops its own measure then).
class Sized : public EV {
public:
    int fixed = 0;  // a width of its own when not 0
    bool getComponentPreferredSize(Dimension& out) override {
        Font f = getFont();
        out = {fixed ? fixed : (f.isNull() ? 0 : f.getSize() * 10), 20};
        return true;
    }
    void uiFonts(IH& ih) override {
        EV::uiFonts(ih);
        invalidate();
    }
};

/// A host that, as a form sizing one part by another, reads a part's preferred width in its
/// calculation.
class Host : public CA {
public:
    explicit Host(const Ref<AA>& part) : CA(make<LE>(0)), part_(part) {}
    void uiCalc() override {
        CA::uiCalc();
        read = part_->getPreferredSize().width;
    }
    int read = -1;

private:
    Ref<AA> part_;
};

// A host's calculation in the font walk measures its parts in the new fonts, as in a fresh tree
// at that step: no container keeps the size it measured in the old ones.
TEST(FontWalk, AHostsCalculationMeasuresItsPartsInTheNewFonts) {
    auto measure = [](Host&, Sized& leaf) { return leaf.getFont().getSize() * 10; };
    harness::WidgetHarness h;
    auto leaf = make<Sized>();
    auto inner = make<CA>(make<LE>(0));
    inner->add(leaf, "P");
    auto host = make<Host>(inner);
    host->add(inner, "P");
    h.place(host, 0, 0, 400, 200);
    ASSERT_EQ(host->read, measure(*host, *leaf));
    const int first = host->read;
    auto* theme = dynamic_cast<AH*>(h.rootPane()->getIH().get());
    ASSERT_TRUE(theme);
    for (int step : {AH::getAvailableFontSizes().length() - 1, 0}) {
        SCOPED_TRACE(step);
        theme->setFonts(step);
        h.rootPane()->fontTrees();
        h.idle();
        EXPECT_EQ(host->read, measure(*host, *leaf)) << "the part's width in the fonts in force";
        if (step != 0) {
            EXPECT_GT(host->read, first) << "larger fonts, a wider part";
        }
    }
    EXPECT_EQ(host->read, first);
}

// A layout run outside a paint (a part that asks for another size) draws the container whose
// parts moved: the window shows what a fresh paint shows.
TEST(Relayout, AContainerWhosePartsMovedIsDrawnAgain) {
    harness::WidgetHarness h;
    auto row = make<EV>();
    row->setLayoutManager(make<LD>(4));
    std::vector<Ref<Sized>> parts;
    for (int i = 0; i < 3; i++) {
        auto p = make<Sized>();
        p->fixed = 60;
        parts.push_back(p);
        row->add(p, "P");
    }
    auto column = make<EV>();
    column->setLayoutManager(make<LE>(0));
    column->add(row, "P");
    h.place(column, 0, 0, 400, 100);
    h.retheme();
    for (int i = 0; i < 3; i++)
        parts[static_cast<size_t>(i)]->setBackground(Color(0x20 + 0x60 * i, 0x40, 0x80));
    column->repaintDirect();
    h.idle();
    ASSERT_TRUE(harness::shownAsFresh(h, "relayout-before"));
    // The first part grows (the others move right, and a layout lays them out again), then it
    // shrinks back: twice in a row.
    for (int width : {140, 60, 140, 60}) {
        SCOPED_TRACE(width);
        parts[0]->fixed = width;
        for (AA* c = parts[0].get(); c; c = c->getParent()) c->invalidate();
        h.rootPane()->validate();
        h.idle();
        EXPECT_EQ(parts[1]->getX(), width + 4);
        EXPECT_TRUE(harness::shownAsFresh(h, "relayout-moved-" + std::to_string(width)));
    }
}

// A card shown by name alone (show2) is drawn at once, the card it replaces gone from the screen;
// a card showing already is drawn by show.
TEST(CardShown, TheNewCardIsDrawnWholeAtOnce) {
    harness::WidgetHarness h;
    auto deck = make<EV>();
    auto lc = make<LC>(deck.get());
    deck->setLayoutManager(lc);
    auto a = make<EV>(), b = make<EV>();
    deck->add(a, "a");
    deck->add(b, "b");
    h.place(deck, 0, 0, 200, 100);
    a->setBackground(Color(0xC0, 0x20, 0x20));
    b->setBackground(Color(0x20, 0x20, 0xC0));
    lc->show2("a");
    h.idle();
    ASSERT_TRUE(harness::shownAsFresh(h, "card-a"));
    for (int round = 0; round < 2; round++) {
        lc->show2("b");
        h.idle();
        EXPECT_TRUE(harness::shownAsFresh(h, "card-b-" + std::to_string(round)));
        lc->show2("a");
        h.idle();
        EXPECT_TRUE(harness::shownAsFresh(h, "card-a-" + std::to_string(round)));
    }
    lc->show2(String());
    h.idle();
    EXPECT_TRUE(harness::shownAsFresh(h, "card-none"));
}

}  // namespace
