// tests/toolkit/core/EK_split_pane_test.cpp - split layout limits and placement; split pane keys, drags and focus switch.
#include "toolkit/core/EK_split_pane.h"

#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/window/window.h"
#include "toolkit/core/AB_root_pane.h"

using namespace vexomir;

namespace {
struct Part : AA {
    Part() { enableEvents(AWTEvent::FOCUS_EVENT_MASK); }
    bool isFocusTraversable() override { return true; }
};

// Sets up a split pane with two focusable parts in a root pane, laid out and counted as showing.
// Orientation 1 has a horizontal bar whose position is a y value; orientation 2 has a vertical bar
// whose position is an x value.
struct Split {
    Ref<AB> ab = make<AB>();
    Ref<Part> top = make<Part>(), bottom = make<Part>();
    Ref<EK> ek;
    explicit Split(int orientation = 1, int w = 300, int h = 400) {
        ek = make<EK>(orientation, top, bottom);
        ab->getContentPane()->add(ek);
        ab->setWindowShowing(true);
        ab->trees();
        ek->setBounds(0, 0, w, h);
        ek->validate();
    }
    bool key(int code, int mods = 0) {
        KeyEvent e(WeakRef<Object>(ek.get()), KeyEvent::KEY_PRESSED, 0, mods, code, KeyEvent::CHAR_UNDEFINED);
        // Calls the handler directly; the returned flag tells whether the pane made use of the
        // key.
        ek->processKeyEvent(e);
        return e.isConsumed();
    }
    void mouse(int id, int x, int y, int mods = InputEvent::BUTTON1_MASK) {
        MouseEvent e(WeakRef<Object>(ek.get()), id, 0, mods, x, y, 1, false);
        ek->processMouseEvent(e);
    }
};
}  // namespace

TEST(EK, ThemedPaneAndLayout) {
    Split s;
    EXPECT_EQ(s.ek->getThickness(), 12);
    EXPECT_EQ(s.ek->layout().getDividerThickness(), 12);
    EXPECT_EQ(s.ek->getDividerMoveIncr(), 6);
    EXPECT_EQ(s.ek->getDividerPosition(), 36);
    s.ek->setDividerPosition(100);
    s.ek->validate();
    // The position is where the band starts: the top part gets 100 lines, the band the next 12,
    // and the bottom part runs from 112 for the remaining 400 - 112 = 288.
    EXPECT_EQ(s.top->getBounds(), (Rectangle{0, 0, 300, 100}));
    EXPECT_EQ(s.bottom->getBounds(), (Rectangle{0, 112, 300, 288}));
    // The smallest position is one band, 12. A value below it is raised to 12, and the far too
    // large 40000 is stored as 12 too, not as the largest position.
    struct Case { int set, stored; } cases[] = {{5, 12}, {40000, 12}, {200, 200}};
    for (const auto& c : cases) {
        s.ek->setDividerPosition(c.set);
        EXPECT_EQ(s.ek->getDividerPosition(), c.stored) << c.set;
    }
    // The float overload takes a fraction of the height less one band: 1.0 gives 400 - 12 = 388.
    // Layout then limits the top part to 400 - 24 = 376, while the stored position stays 388.
    s.ek->setDividerPosition(1.0f);
    EXPECT_EQ(s.ek->getDividerPosition(), 388);
    s.ek->validate();
    EXPECT_EQ(s.top->getHeight(), 376) << "layout clamps to the height less two bands";
    // A fraction above 1 is refused before anything is stored.
    EXPECT_THROW(s.ek->setDividerPosition(1.5f), ArgumentError);
    EXPECT_EQ(s.ek->getDividerPosition(), 388);
    auto more = make<AA>();
    try {
        // The constructor already filled both places, so a second component for "T" is refused.
        s.ek->add(more, "T");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "top component already present");
    }
    EXPECT_THROW(s.ek->add(make<AA>(), "t"), ArgumentError);
    EXPECT_THROW(EK(3, make<AA>(), make<AA>()), ArgumentError);
}

TEST(EK, KeysMoveTheDividerWithinItsLimits) {
    Split s(2, 401, 100);  // vertical bar: Right makes the position smaller
    s.ek->setDividerPosition(100);
    // One key press moves the bar by the increment of 6, from 100 to 94; key 37 takes it back.
    EXPECT_TRUE(s.key(39));
    EXPECT_EQ(s.ek->getDividerPosition(), 94);
    EXPECT_TRUE(s.key(37));
    EXPECT_EQ(s.ek->getDividerPosition(), 100);
    EXPECT_FALSE(s.key(37, InputEvent::SHIFT_MASK));
    // Key 36 jumps to the minimum and is consumed because the bar moved. Pressed again it moves
    // nothing and is left for others.
    EXPECT_TRUE(s.key(36));
    EXPECT_FALSE(s.key(36)) << "already at the minimum: not consumed";
    EXPECT_TRUE(s.key(35));
    // The largest position leaves two bands free: 401 - 24 = 377.
    EXPECT_EQ(s.ek->getDividerPosition(), 401 - 24);
    EXPECT_FALSE(s.key(40)) << "at the maximum";
    s.ek->keySignalled(27, 0, true);
    // The middle is 401 / 2 rounded down. The bar is already there, so asking the layout for the
    // middle reports no change.
    EXPECT_EQ(s.ek->getDividerPosition(), 200);
    EXPECT_FALSE(s.ek->layout().setDividerAtMidPosition());
}

TEST(EK, DraggingStartsOnlyInTheBand) {
    Split s;
    s.ek->setDividerPosition(100);
    s.mouse(MouseEvent::MOUSE_PRESSED, 10, 50);
    s.mouse(MouseEvent::MOUSE_DRAGGED, 10, 70);
    EXPECT_EQ(s.ek->getDividerPosition(), 100) << "a press outside the band starts no drag";
    s.mouse(MouseEvent::MOUSE_RELEASED, 10, 70);
    s.mouse(MouseEvent::MOUSE_PRESSED, 10, 100);  // the band's first line: offset 0
    EXPECT_TRUE(s.ek->isDragging());
    // The press was on the band's first line, so the position follows the pointer exactly, to 150.
    s.mouse(MouseEvent::MOUSE_DRAGGED, 10, 150);
    EXPECT_EQ(s.ek->getDividerPosition(), 150);
    s.mouse(MouseEvent::MOUSE_RELEASED, 10, 150, 0);
    EXPECT_FALSE(s.ek->isDragging());
    // Grabbing the bar also gives the pane the focus.
    EXPECT_TRUE(s.ek->hasFocus());
}

TEST(EK, F6SwitchesTheFocusBetweenTheParts) {
    Split s;
    auto inner = make<Part>();
    s.bottom->add(inner);
    // Names the component that gets the focus for the second part; without it the focus would not
    // be expected inside bottom, which can take the focus itself.
    s.ek->setFocus2(inner.get());
    s.top->requestFocus();
    // Code 117 is F6. The key goes from the first part to inner and, pressed again, back to top.
    s.ek->keySignalled(117, 0, true);
    EXPECT_TRUE(inner->hasFocus());
    s.ek->keySignalled(117, 0, true);
    EXPECT_TRUE(s.top->hasFocus());
    // Code 119 is F8, which puts the focus on the split pane itself, where the keys move the
    // divider.
    s.ek->keySignalled(119, 0, true);
    EXPECT_TRUE(s.ek->hasFocus());
    EXPECT_EQ(s.ab->actionKeyCount(), 3);
}

TEST(EK, TheWindowShowsTheResizeCursorOverTheBandAndWhileDragging) {
    struct Case { int orientation; int over; int type; } cases[] = {
        {1, 105, Cursor::N_RESIZE_CURSOR},  // horizontal bar: the pointer's y
        {2, 105, Cursor::E_RESIZE_CURSOR},  // vertical bar: its x
    };
    for (const auto& c : cases) {
        Split s(c.orientation);
        auto win = make<Window>();
        // The cursor belongs to the window, so the pane needs one attached before any change can
        // be observed.
        s.ab->attachWindow(win.get());
        s.ek->setDividerPosition(100);
        // Starts from a cursor that is not the default, so that the reset done by trees() can be
        // seen.
        win->setCursor(Cursor(Cursor::WAIT_CURSOR));
        s.ab->trees();
        EXPECT_EQ(win->getCursor().getType(), Cursor::DEFAULT_CURSOR) << "theming sets the default cursor";
        // Passes the same value as x and y, so one set of steps serves both orientations: 105 is
        // inside the band from 100 to 111, and 50 is outside it.
        auto at = [&](int id, int v, int mods) { s.mouse(id, v, v, mods); };
        at(MouseEvent::MOUSE_MOVED, c.over, 0);
        EXPECT_EQ(win->getCursor().getType(), c.type) << c.orientation;
        at(MouseEvent::MOUSE_MOVED, 50, 0);
        EXPECT_EQ(win->getCursor().getType(), Cursor::DEFAULT_CURSOR);
        at(MouseEvent::MOUSE_PRESSED, c.over, InputEvent::BUTTON1_MASK);
        EXPECT_EQ(win->getCursor().getType(), c.type);
        at(MouseEvent::MOUSE_MOVED, 50, 0);
        EXPECT_EQ(win->getCursor().getType(), c.type) << "a drag keeps the resize cursor";
        // Released outside the band, so the cursor goes back at once, without another move.
        at(MouseEvent::MOUSE_RELEASED, 50, 0);
        EXPECT_EQ(win->getCursor().getType(), Cursor::DEFAULT_CURSOR);
        // Brings the resize cursor back first; otherwise the check after the focus loss would hold
        // without any reset.
        at(MouseEvent::MOUSE_MOVED, c.over, 0);
        s.ek->processFocusEvent(AA::FOCUS_LOST);
        EXPECT_EQ(win->getCursor().getType(), Cursor::DEFAULT_CURSOR) << "losing the focus resets it";
        win->dispose();
    }
    // Runs the events that the disposed windows left behind, so they do not reach a later test.
    EventQueue::getSystemEventQueue().dispatchPending();
}
