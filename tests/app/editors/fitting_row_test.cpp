// tests/app/editors/fitting_row_test.cpp - the editors' fitting row: children keep what they need where
// the row is short, and with room enough it is the plain row.
#include <gtest/gtest.h>

#include "app/editors/fitting_row.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"

namespace {

using namespace vexomir;
using stirpola::FittingRow;

Ref<CB> sized(int w) {
    auto c = make<CB>();
    c->setPreferredSize(w, 10);
    return c;
}

struct Row {
    Ref<FittingRow> fit = make<FittingRow>(10);
    Ref<CA> row = make<CA>(fit);
    void lay(int width) {
        row->setBounds(0, 0, width, 20);
        fit->layoutContainer(row.get());
    }
};

// A title, a button and a panel name, all at their preferred widths: the title gives way when
// the row is short, so that the others stay whole inside it.
TEST(FittingRow, AYieldingChildGivesWayWhenThePreferredOnesAreWiderThanTheRow) {
    struct Case {
        int width, title, button, name;
    } cases[] = {
        {400, 200, 80, 60},  // room enough: as the plain row
        {300, 140, 80, 60},  // 60 short: the title gives it
        {100, 0, 80, 0},     // shorter than the others: the title is gone, the rest as the row lays it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Row r;
        auto title = sized(200), button = sized(80), name = sized(60);
        for (const Ref<CB>& k : {title, button, name}) r.row->add(k, Constraint("P"));
        r.fit->yields(title.get());
        r.lay(c.width);
        EXPECT_EQ(title->getWidth(), c.title);
        EXPECT_EQ(button->getWidth(), c.button);
        if (c.width >= 300) {
            EXPECT_EQ(name->getWidth(), c.name);
            EXPECT_LE(name->getX() + name->getWidth(), c.width);
        }
    }
}

// A form that wants 500 beside a side column that yields but needs 200: the form grows at the
// side column's cost up to what it wants, never past what leaves the side column its 200.
TEST(FittingRow, AGridChildBesideAYieldingOneGrowsUpToWhatItWants) {
    struct Case {
        int width, form, side;
    } cases[] = {
        {1000, 600, 390},  // room enough: the plain row (the side at 390, the form the rest)
        {800, 500, 290},   // the form takes what it wants, the side keeps more than its least
        {600, 390, 200},   // the form takes what the side's least leaves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Row r;
        auto form = sized(500), side = sized(390);
        r.row->add(form, Constraint("G"));
        r.row->add(side, Constraint("P"));
        r.fit->besideYielding(r.row.get(), form.get(), [] { return 500; }, side.get(), [] { return 200; });
        r.lay(c.width);
        EXPECT_EQ(form->getWidth(), c.form);
        EXPECT_EQ(side->getWidth(), c.side);
        EXPECT_EQ(side->getX() + side->getWidth(), c.width);
    }
}

}  // namespace
