// tests/app/tools/R9_character_grid_test.cpp - the character grid: its cells, highlight, the codes it sends, its picture.
#include "app/tools/R9_character_grid.h"

#include <gtest/gtest.h>

#include "tests/app/tools/tool_window_driver.h"

using namespace stirpola;
using namespace vexomir;

namespace {

// Shows the character grid in a widget harness and works it with a driven mouse, checking the
// cells, the codes sent, the highlight, closing and a reference picture. The click and highlight
// tests turn a cell's index into a point of the grid panel with mid and hand that point to the
// driver, so they pass through the panel's own search for the cell. TearDown disposes the window
// and lets the harness run idle while both still exist.
struct GridFixture : ::testing::Test {
    harness::WidgetHarness h;
    Ref<R9> r9 = make<R9>();
    // Built from h and r9, so it must stay declared below them: members are initialised in the
    // order of their declaration.
    tooltest::ToolWindowDriver<R9> d{h, *r9};
    void SetUp() override { tooltest::showThemed(h, *r9); }
    void TearDown() override {
        r9->dispose();
        h.idle();
    }
    // The middle of cell i, in the grid panel's coordinates.
    Point mid(int i) {
        CM* c = r9->cell(i);
        return {c->getX() + c->getWidth() / 2, c->getY() + c->getHeight() / 2};
    }
};

TEST_F(GridFixture, CellsHoldBasicLatinAndLatin1InRows) {
    EXPECT_EQ(r9->getTitle().toUtf8(), "Stirpola Character Grids");
    EXPECT_EQ(r9->tabs()->getTabCount(), 1);
    // Cells 0 to 94 count up from 0x20 and cells 96 to 191 from 0xA0: cell 94 is 0x20 + 94 = 0x7E,
    // cell 191 is 0xA0 + 95 = 0xFF. Cell 95 would be 0x7F, a control code, so it has no text and
    // reads as a space.
    struct Case {
        int cell;
        char16_t ch;
    } cases[] = {{0, u' '}, {1, u'!'}, {16, u'0'}, {94, u'~'}, {95, u' '}, {96, u'\u00a0'}, {97, u'\u00a1'},
                 {191, u'\u00ff'}};
    for (const Case& c : cases) EXPECT_EQ(R9::getChar(*r9->cell(c.cell)), c.ch) << c.cell;
    EXPECT_EQ(r9->cell(95)->getText().length(), 0);
    // Row by row, 16 a row: cell 16 starts the second row under cell 0.
    EXPECT_EQ(r9->cell(16)->getX(), r9->cell(0)->getX());
    EXPECT_GT(r9->cell(16)->getY(), r9->cell(0)->getY());
    EXPECT_EQ(r9->cell(15)->getY(), r9->cell(0)->getY());
}

TEST_F(GridFixture, LeftClickSendsTheCodeToEachReceiverOnce) {
    harness::SignalRecorder rec, other;
    r9->addGenericReceiver(&rec);
    // A second add of the same receiver and a null one must change nothing; otherwise a click on
    // cell 33 would record 0x41 twice.
    r9->addGenericReceiver(&rec);
    r9->addGenericReceiver(&other);
    r9->addGenericReceiver(nullptr);
    struct Case {
        int cell;
        int code;
    } cases[] = {{33, 0x41}, {0, 32}, {95, 32}, {191, 0xFF}, {96, 0xA0}};
    for (const Case& c : cases) {
        rec.clear();
        Point p = mid(c.cell);
        d.click(r9->gridPanel(), p.x, p.y);
        ASSERT_EQ(rec.codes(), std::vector<int>{c.code}) << c.cell;
        EXPECT_EQ(rec.log[0].source, r9.get());
    }
    // This recorder is not cleared between clicks, so it holds one code for each of the five
    // cases.
    EXPECT_EQ(other.codes().size(), 5u);
    rec.clear();
    Point p = mid(33);
    d.click(r9->gridPanel(), p.x, p.y, 1, InputEvent::BUTTON3_MASK);
    d.click(r9->gridPanel(), p.x, p.y, 1, InputEvent::BUTTON2_MASK);
    EXPECT_TRUE(rec.codes().empty()) << "only the left button sends";
    r9->removeGenericReceiver(&rec);
    d.click(r9->gridPanel(), p.x, p.y);
    EXPECT_TRUE(rec.codes().empty());
}

TEST_F(GridFixture, ClickOnTheBorderSendsNothing) {
    harness::SignalRecorder rec;
    r9->addGenericReceiver(&rec);
    d.click(r9->gridPanel(), 0, 0);
    EXPECT_TRUE(rec.codes().empty());
}

TEST_F(GridFixture, OneCellHighlightedUnderThePointerNoneAfterLeaving) {
    Ref<IH> ih = r9->getRootPane()->getIH();
    // The mask drops the alpha byte and leaves the 24 colour bits that the pixels are compared
    // with.
    int white = ih->getWhite().getRGB() & 0xFFFFFF, hi = ih->getPrimary2().getRGB() & 0xFFFFFF;
    Point a = mid(40), b = mid(41);
    d.move(r9->gridPanel(), a.x, a.y);
    EXPECT_EQ(r9->highlighted(), r9->cell(40));
    EXPECT_EQ(d.pixel(r9->cell(40), 2, 2), hi);
    d.move(r9->gridPanel(), b.x, b.y);
    EXPECT_EQ(r9->highlighted(), r9->cell(41));
    EXPECT_EQ(d.pixel(r9->cell(40), 2, 2), white);
    EXPECT_EQ(d.pixel(r9->cell(41), 2, 2), hi);
    d.leave();
    EXPECT_EQ(r9->highlighted(), nullptr);
    EXPECT_EQ(d.pixel(r9->cell(41), 2, 2), white);
}

TEST_F(GridFixture, ClosingOnlyHides) {
    r9->setVisible(true);
    h.idle();
    // The request is only queued here; the window hides when idle lets the queue run.
    r9->postEvent(make<WindowEvent>(r9.get(), WindowEvent::WINDOW_CLOSING));
    h.idle();
    EXPECT_FALSE(r9->isVisible());
    r9->invokeIP(1);
    EXPECT_TRUE(r9->isVisible());
    EXPECT_EQ(R9::getChar(*r9->cell(33)), u'A');
}

TEST_F(GridFixture, Picture) {
    Point p = mid(33);
    d.move(r9->gridPanel(), p.x, p.y);
    EXPECT_TRUE(harness::matchesPicture(d.snapshot(), "app/tools/R9_character_grid.png"));
}

}  // namespace
