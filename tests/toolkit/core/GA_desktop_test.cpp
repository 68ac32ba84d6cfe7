// tests/toolkit/core/GA_desktop_test.cpp - desktop and internal frames: selection, focus, z-order, states, icons, mouse, closing.
#include "toolkit/core/GA_desktop.h"

#include <gtest/gtest.h>

#include "tests/toolkit/core/error_text.h"

#include "platform/event/events.h"
#include "platform/gfx/image.h"
#include "platform/window/cursor.h"
#include "platform/window/window_backend.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AH_theme.h"

using namespace vexomir;

using toolkit_test::errorText;

namespace {

// Drives a desktop and its internal frames, mostly by sending events straight to components, and
// checks the resulting bounds, order, focus and states. Desk builds a root pane with the desktop
// inside and adds frames to it, while Field gives a frame something that can take the focus. Index
// 0 of the desktop's children is the top of the z-order, so tests read stacking from the order of
// the list. Resizes of the desktop reach the icons and maximised frames only once the event queue
// has been dispatched. The last test repeats selection, dragging and cursor changes through a real
// window object and its queue.
struct Field : AA {
    Field() { enableEvents(AWTEvent::FOCUS_EVENT_MASK); }
    bool isFocusTraversable() override { return true; }
};

// Bounds are set by hand on the root pane, its content pane and the desktop, so the expected
// coordinates follow from w and h alone. The root pane is marked as showing although no window
// holds it.
struct Desk {
    Ref<AB> ab = make<AB>();
    Ref<GA> ga = make<GA>();
    explicit Desk(int w = 400, int h = 300) {
        ab->setBounds(0, 0, w, h);
        ab->getContentPane()->setBounds(0, 0, w, h);
        ab->getContentPane()->add(ga);
        ab->setWindowShowing(true);
        ga->setBounds(0, 0, w, h);
    }
    // Index -1 appends, so each new frame starts below the earlier ones. The validate at the end
    // gives the title bar, label and content pane their positions, which tests read right after
    // this call.
    Ref<GB> frame(const char* title, Rectangle b = {10, 10, 150, 100}) {
        auto f = make<GB>(String(title));
        ga->add(f, -1);
        f->setBounds(b);
        ab->trees(f.get());
        f->validate();
        return f;
    }
    // The minimised face is (10 + button width) by (10 + button height).
    static void iconSize(GB* f, int w, int h) { f->getMinimizedButton()->setPreferredSize(w - 10, h - 10); }
    // Front to back, as raw pointers, so that a whole stacking order can be compared in one
    // expectation.
    std::vector<GB*> order() {
        std::vector<GB*> v;
        for (auto& f : ga->getAllGB()) v.push_back(f.get());
        return v;
    }
};

// Hands the event directly to c, without the queue or any search for the component under the
// pointer; x and y are therefore in c's own coordinates. Moves without a button pass 0 for mods.
void mouse(AA* c, int id, int x, int y, int mods = InputEvent::BUTTON1_MASK) {
    MouseEvent e(WeakRef<Object>(), id, 0, mods, x, y, 1, false);
    c->processMouseEvent(e);
}


}  // namespace

TEST(GA, AcceptsOnlyFramesAndFramesTakeContentOnlyInTheirContentPane) {
    Desk d;
    EXPECT_EQ(errorText([&] { d.ga->add(make<CA>()); }), "Added component must be type GB");
    // The refused component must not be left behind as a child.
    EXPECT_EQ(d.ga->getComponentCount(), 0);
    auto f = d.frame("One");
    EXPECT_EQ(errorText([&] { f->add(make<CA>()); }), "GB addImpl error");
    auto field = make<Field>();
    f->getContentPane()->add(field, "G");
    EXPECT_EQ(field->getParent(), f->getContentPane());
    EXPECT_EQ(make<GB>()->getTitle(), String("(null)"));
    EXPECT_EQ(f->getTitle(), String("One"));
    // Built state: normal face shown with its glass pane, normal bounds 100 square.
    EXPECT_EQ(f->getCardLayout()->getCurrentName(), String("1"));
    EXPECT_TRUE(f->getGlassPane1()->isVisible());
    EXPECT_EQ(make<GB>()->getNormalBounds(), (Rectangle{0, 0, 100, 100}));
    EXPECT_TRUE(f->isNormalized() && f->isResizable() && !f->isSelected());
    // A menu bar goes above the content; a second one replaces the first.
    auto bar1 = make<CA>(), bar2 = make<CA>();
    bar1->setPreferredSize(10, 12);
    bar2->setPreferredSize(10, 16);
    f->setMenuBar(bar1);
    f->setMenuBar(bar2);
    f->validate();
    EXPECT_EQ(bar1->getParent(), nullptr);
    // The 150-pixel frame loses a 5-pixel border on both sides, which leaves 140. The y values
    // here are relative to the area below the title bar, so the menu bar starts at 0 and the
    // content at 16.
    EXPECT_EQ(bar2->getBounds(), (Rectangle{0, 0, 140, 16}));
    EXPECT_EQ(f->getContentPane()->getY(), 16);
    // 90 is the frame's height of 100 less the two 5-pixel borders; title bar and menu bar share
    // it with the content.
    EXPECT_EQ(f->getContentPane()->getHeight(), 90 - f->getTitlebarHeight() - 16);
}

TEST(GA, SelectingAFrameDeselectsTheOtherRaisesItAndRestoresItsFocus) {
    Desk d;
    auto a = d.frame("A"), b = d.frame("B");
    auto a1 = make<Field>(), b1 = make<Field>(), b2 = make<Field>();
    a->getContentPane()->add(a1, "G");
    b->getContentPane()->add(b1, "G");
    b->getContentPane()->add(b2, "G");

    b->setSelected(true);
    EXPECT_TRUE(b1->hasFocus()) << "first focus-traversable descendant";
    EXPECT_FALSE(b->getGlassPane1()->isVisible());
    EXPECT_TRUE(b->getTitleBar()->isSelected());
    // Moves the focus off the default b1, so that the later return to B can tell a remembered
    // component from the first traversable one.
    b2->requestFocus();

    a->setSelected(true);
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(b->getGlassPane1()->isVisible());
    EXPECT_TRUE(a1->hasFocus());
    // Selecting A raised it above B, which had been brought to the top by its own selection.
    EXPECT_EQ(d.order(), (std::vector<GB*>{a.get(), b.get()}));

    b->setSelected(true);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(d.order(), (std::vector<GB*>{b.get(), a.get()}));
    EXPECT_TRUE(b2->hasFocus()) << "the component that had the focus when B was deselected";
    EXPECT_FALSE(b1->hasFocus());

    // A frame with nothing focusable takes the focus itself.
    auto c = d.frame("C");
    c->setSelected(true);
    EXPECT_TRUE(c->hasFocus());
}

TEST(GA, GlassPanePressAndReleaseSelectAnUnselectedFrame) {
    Desk d;
    auto a = d.frame("A"), b = d.frame("B");
    a->setSelected(true);
    // An unselected frame keeps its glass pane visible, so that pane receives the presses meant
    // for the frame's content.
    AA* glass = b->getGlassPane1();
    mouse(glass, MouseEvent::MOUSE_PRESSED, 5, 5);
    EXPECT_FALSE(b->isSelected()) << "the press only arms";
    mouse(glass, MouseEvent::MOUSE_RELEASED, 5, 5);
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(d.order()[0], b.get());
    // A mouse exit between press and release disarms it.
    mouse(a->getGlassPane1(), MouseEvent::MOUSE_PRESSED, 5, 5);
    mouse(a->getGlassPane1(), MouseEvent::MOUSE_EXITED, 5, 5);
    mouse(a->getGlassPane1(), MouseEvent::MOUSE_RELEASED, 5, 5);
    EXPECT_FALSE(a->isSelected());
}

TEST(GA, FocusGainedRotatesTheFramesAboveToTheBottomAndSelectsThatFrame) {
    Desk d;
    auto a = d.frame("A"), b = d.frame("B"), c = d.frame("C"), e = d.frame("E");
    a->setSelected(true);
    EXPECT_EQ(d.order(), (std::vector<GB*>{a.get(), b.get(), c.get(), e.get()}));
    c->requestFocus();  // e.g. the focus traversal reaching the frame
    // A and B, which lay above C, go to the bottom in their old order, and E keeps its place right
    // behind C. Simply raising C would have given C, A, B, E.
    EXPECT_EQ(d.order(), (std::vector<GB*>{c.get(), e.get(), a.get(), b.get()}));
    EXPECT_TRUE(c->isSelected());
    EXPECT_FALSE(a->isSelected());
    // The last frame comes to the top too.
    b->requestFocus();
    // Three frames lie above B this time, and all three move behind it with their order unchanged.
    EXPECT_EQ(d.order(), (std::vector<GB*>{b.get(), c.get(), e.get(), a.get()}));
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected());
}

TEST(GA, MoveToFrontAndBackKeepTheSelection) {
    Desk d;
    auto a = d.frame("A"), b = d.frame("B"), c = d.frame("C");
    a->setSelected(true);
    d.ga->moveToBack(a.get());
    EXPECT_EQ(d.order(), (std::vector<GB*>{b.get(), c.get(), a.get()}));
    d.ga->moveToFront(c.get());
    // Only C changes place here; a rotation like the one after a focus gain would have given C, A,
    // B.
    EXPECT_EQ(d.order(), (std::vector<GB*>{c.get(), b.get(), a.get()}));
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(c->isSelected());
    // A frame that is not on this desktop is ignored by both calls and is not added by them.
    auto stray = make<GB>();
    d.ga->moveToFront(stray.get());
    d.ga->setSelectedRotate(stray.get());
    EXPECT_EQ(d.ga->getComponentCount(), 3);
}

TEST(GA, MinimisedFramesFillRowsFromTheBottomLeftAndCloseUpOnRestore) {
    Desk d(250, 300);
    auto a = d.frame("A", {20, 20, 150, 100}), b = d.frame("B"), c = d.frame("C");
    for (auto* f : {a.get(), b.get(), c.get()}) {
        // The preferred size has to be set before minimising, because the icon's bounds are taken
        // from the button at that moment.
        Desk::iconSize(f, 100, 30);
        f->setMinimized();
    }
    // Icons sit on the bottom edge: 300 - 30 = 270. Two of them use 200 of the 250 pixels, so a
    // third 100 wide no longer fits and goes one row up, to 240.
    EXPECT_EQ(a->getBounds(), (Rectangle{0, 270, 100, 30}));
    EXPECT_EQ(b->getBounds(), (Rectangle{100, 270, 100, 30}));
    EXPECT_EQ(c->getBounds(), (Rectangle{0, 240, 100, 30})) << "third at the left of the row above";
    // The next free place is right after C in the second row; rows count from 0 at the bottom.
    EXPECT_EQ(d.ga->getNextMinX(), 100);
    EXPECT_EQ(d.ga->getNextMinRow(), 1);
    ASSERT_EQ(d.ga->getMinBA().size(), 3);
    // The list keeps the order in which frames were minimised, and the close-up below follows that
    // order too.
    EXPECT_EQ(d.ga->getMinBA().get(2).get(), c.get());
    EXPECT_TRUE(a->isMinimized() && !a->isResizable());
    EXPECT_EQ(a->getCardLayout()->getCurrentName(), String("2"));
    EXPECT_EQ(a->getMinimizedButton()->getText(), String("A"));
    // The icon's bounds must not overwrite the normal bounds, since restoring reads them back.
    EXPECT_EQ(a->getNormalBounds(), (Rectangle{20, 20, 150, 100}));

    // The minimised button restores; the others close up.
    a->getMinimizedButton()->doClick();
    EXPECT_FALSE(a->isMinimized());
    EXPECT_TRUE(a->isResizable());
    EXPECT_EQ(a->getBounds(), (Rectangle{20, 20, 150, 100}));
    EXPECT_EQ(a->getCardLayout()->getCurrentName(), String("1"));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(d.ga->getMinBA().size(), 2);
    // With A gone from the list, B moves to the first place and C comes down into the bottom row,
    // which puts the next free x at 200.
    EXPECT_EQ(b->getBounds(), (Rectangle{0, 270, 100, 30}));
    EXPECT_EQ(c->getBounds(), (Rectangle{100, 270, 100, 30}));
    EXPECT_EQ(d.ga->getNextMinX(), 200);
    EXPECT_EQ(d.ga->getNextMinRow(), 0);
}

TEST(GA, IconRowsNarrowAFrameWiderThanTheDesktop) {
    Desk d(250, 300);
    auto a = d.frame("A"), b = d.frame("B");
    Desk::iconSize(a.get(), 100, 30);
    // Wider than the whole desktop, so no row could ever hold it at full size.
    Desk::iconSize(b.get(), 400, 30);
    a->setMinimized();
    b->setMinimized();
    d.ga->reLayoutIcons();
    EXPECT_EQ(a->getBounds(), (Rectangle{0, 270, 100, 30}));
    // 100 + 400 exceeds 250, so B leaves A's row; alone in its own row it is still too wide and is
    // cut to 250.
    EXPECT_EQ(b->getBounds(), (Rectangle{0, 240, 250, 30})) << "new row, narrowed to the row";
    EXPECT_EQ(d.ga->getNextMinRow(), 1);
    // A taller desktop takes its icon rows down with its bottom edge.
    d.ga->setBounds(0, 0, 250, 400);
    // The icons are moved by the desktop's resize event, which waits in the queue until it is
    // dispatched here. Afterwards the rows lie at 400 - 30 = 370 and 400 - 60 = 340.
    EventQueue::getSystemEventQueue().dispatchPending();
    EXPECT_EQ(a->getBounds(), (Rectangle{0, 370, 100, 30}));
    EXPECT_EQ(b->getBounds(), (Rectangle{0, 340, 250, 30}));
}

TEST(GA, RestoringAFrameMinimisedWhileMaximisedFillsTheDesktopAgain) {
    Desk d(400, 300);
    auto f = d.frame("F", {30, 40, 150, 100});
    f->setMaximized();
    EXPECT_EQ(f->getBounds(), (Rectangle{0, 0, 400, 300}));
    EXPECT_EQ(f->getNormalBounds(), (Rectangle{30, 40, 150, 100}));
    f->setMinimized();
    // A frame reports one state at a time, yet it remembers that it was maximised, which decides
    // what its button restores it to.
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->getNormalBounds(), (Rectangle{30, 40, 150, 100})) << "not taken from the maximised bounds";
    f->getMinimizedButton()->doClick();
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->getBounds(), (Rectangle{0, 0, 400, 300}));
    // The bar offers the way out of the current state: while maximised, the normal icon takes the
    // place of the maximise icon.
    EXPECT_FALSE(f->getTitleBar()->getMaximizeIcon()->isVisible());
    EXPECT_TRUE(f->getTitleBar()->getNormalIcon()->isVisible());
    f->setNormalized();
    EXPECT_EQ(f->getBounds(), (Rectangle{30, 40, 150, 100}));
    // The desktop's resize carries a maximised frame along.
    f->setMaximized();
    d.ga->setBounds(0, 0, 500, 350);
    EventQueue::getSystemEventQueue().dispatchPending();  // the desktop hears of its resize
    EXPECT_EQ(f->getBounds(), (Rectangle{0, 0, 500, 350}));
}

TEST(GA, AFrameThatIsNotResizableKeepsItsStateAndShowsNoStateIcons) {
    Desk d;
    auto f = d.frame("F", {30, 40, 150, 100});
    f->setResizable(false);
    GC* bar = f->getTitleBar();
    for (AA* i : {(AA*)bar->getMinimizeIcon(), (AA*)bar->getNormalIcon(), (AA*)bar->getMaximizeIcon()})
        EXPECT_FALSE(i->isVisible());
    // These setters return without effect while the frame is not resizable; no icon is registered
    // with the desktop either.
    f->setMinimized();
    f->setMaximized();
    f->setNormalized();
    EXPECT_TRUE(f->isNormalized());
    EXPECT_EQ(f->getBounds(), (Rectangle{30, 40, 150, 100}));
    EXPECT_EQ(d.ga->getMinBA().size(), 0);
    f->setResizable(true);
    EXPECT_TRUE(bar->getMinimizeIcon()->isVisible());
    EXPECT_TRUE(bar->getMaximizeIcon()->isVisible());
    // The frame is already in its normal state, so this icon stays hidden even after the others
    // come back.
    EXPECT_FALSE(bar->getNormalIcon()->isVisible());
}

TEST(GA, StateIconClicksChangeTheStateAndSelectTheFrame) {
    Desk d;
    auto f = d.frame("F", {30, 40, 150, 100});
    GC* bar = f->getTitleBar();
    auto click = [&](DesktopIcon* icon, int mods = InputEvent::BUTTON1_MASK) {
        MouseEvent e(WeakRef<Object>(), MouseEvent::MOUSE_CLICKED, 0, mods, 2, 2, 1, false);
        icon->processMouseEvent(e);
    };
    click(bar->getMaximizeIcon(), InputEvent::BUTTON3_MASK);
    EXPECT_FALSE(f->isMaximized()) << "other buttons do nothing";
    click(bar->getMaximizeIcon());
    EXPECT_TRUE(f->isMaximized());
    EXPECT_TRUE(f->isSelected());
    click(bar->getNormalIcon());
    EXPECT_TRUE(f->isNormalized());
    EXPECT_EQ(f->getBounds(), (Rectangle{30, 40, 150, 100}));
    click(bar->getMinimizeIcon());
    EXPECT_TRUE(f->isMinimized());
    // Deselecting first makes the next call a real change from unselected to selected, which is
    // what moves the focus.
    f->setSelected(false);
    f->setSelected(true);
    EXPECT_TRUE(f->getMinimizedButton()->hasFocus()) << "a minimised frame, when selected, focuses its button";
}

TEST(GA, ClosingSelectsTheFirstOtherFrameThatIsNotMinimised) {
    Desk d;
    auto a = d.frame("A"), b = d.frame("B"), c = d.frame("C");
    Desk::iconSize(b.get(), 60, 20);
    b->setMinimized();
    a->setSelected(true);
    a->close();
    // B was added before C but is minimised, so it is passed over; selecting C also raises it
    // above B.
    EXPECT_EQ(d.order(), (std::vector<GB*>{c.get(), b.get()}));
    EXPECT_TRUE(c->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_FALSE(a->isVisible());
    b->close();
    // Closing a minimised frame must free its icon place as well as remove it from the desktop.
    EXPECT_EQ(d.ga->getMinBA().size(), 0);
    EXPECT_EQ(d.order(), (std::vector<GB*>{c.get()}));

    struct Sticky : GB {
        bool isCloseAllowed() override { return false; }
    };
    auto s = make<Sticky>();
    d.ga->add(s);
    // A false from isCloseAllowed makes close() leave the frame on the desktop.
    s->close();
    EXPECT_EQ(s->getParent(), d.ga.get());
}

TEST(GA, ATitleBarPressStartsAMoveThatStaysPartlyInsideTheDesktop) {
    Desk d(400, 300);
    auto f = d.frame("F", {50, 60, 150, 100});
    int barH = f->getTitlebarHeight();
    // The press below is at y 7 in the frame, 2 pixels into a bar that starts at 5, so a lower bar
    // would be missed.
    ASSERT_GT(barH, 2);
    // Through the title label: its events reach the frame in frame coordinates.
    AA* label = f->getTitleBar()->getLabel();
    // Turns the frame point (20, 7) into label coordinates by taking off the 5-pixel border and
    // the label's place in the bar.
    int lx = 20 - 5 - label->getX(), ly = 7 - 5 - label->getY();
    mouse(label, MouseEvent::MOUSE_PRESSED, lx, ly);
    EXPECT_TRUE(f->isSelected());
    EXPECT_TRUE(f->isMoving());
    mouse(f.get(), MouseEvent::MOUSE_DRAGGED, 60, 37);
    // The pointer went from (20, 7) to (60, 37), a shift of (40, 30), which moves the frame from
    // (50, 60) to (90, 90).
    EXPECT_EQ(f->getLocation(), (Point{90, 90}));
    mouse(f.get(), MouseEvent::MOUSE_DRAGGED, -1000, -1000);
    // On the left the frame stops at -95, with 55 of its 150 pixels still inside. At the top it
    // stops at -5, where only the border is cut off and the title bar stays reachable.
    EXPECT_EQ(f->getLocation(), (Point{5 - 150 + 50, -5}));
    mouse(f.get(), MouseEvent::MOUSE_DRAGGED, 5000, 5000);
    // To the right and below, 50 pixels of the frame stay inside the desktop.
    EXPECT_EQ(f->getLocation(), (Point{400 - 50, 300 - 50}));
    mouse(f.get(), MouseEvent::MOUSE_RELEASED, 0, 0);
    EXPECT_FALSE(f->isMoving());
    // A press below the bar starts no move.
    mouse(f.get(), MouseEvent::MOUSE_PRESSED, 20, 5 + barH + 3);
    EXPECT_FALSE(f->isMoving());
}

TEST(GA, EdgeCursorsFollowThePointer) {
    Desk d;
    auto f = d.frame("F", {50, 60, 100, 80});
    struct Case {
        int x, y, cursor;
    } cases[] = {
        // Edges: the 5-pixel border, less 5-pixel corner squares.
        {2, 40, Cursor::W_RESIZE_CURSOR},  {97, 40, Cursor::E_RESIZE_CURSOR}, {95, 40, Cursor::DEFAULT_CURSOR},
        {50, 2, Cursor::N_RESIZE_CURSOR},  {50, 78, Cursor::S_RESIZE_CURSOR}, {50, 40, Cursor::DEFAULT_CURSOR},
        {2, 2, Cursor::NW_RESIZE_CURSOR},  {2, 78, Cursor::SW_RESIZE_CURSOR}, {98, 2, Cursor::NE_RESIZE_CURSOR},
        {98, 78, Cursor::SE_RESIZE_CURSOR}, {50, 74, Cursor::DEFAULT_CURSOR}, {98, 78, Cursor::SE_RESIZE_CURSOR},
    };
    for (const auto& c : cases) {
        mouse(f.get(), MouseEvent::MOUSE_MOVED, c.x, c.y, 0);
        EXPECT_EQ(f->getCursorType(), c.cursor) << c.x << "," << c.y;
    }
    f->setMaximized();
    // This point would show the west cursor in a normal frame. The table ends on the south-east
    // corner, so finding that cursor still set shows that the move changed nothing.
    mouse(f.get(), MouseEvent::MOUSE_MOVED, 2, 40, 0);
    EXPECT_EQ(f->getCursorType(), Cursor::SE_RESIZE_CURSOR) << "no edge cursors while maximised";
}

TEST(GA, DraggingAnEdgeResizesWithinTheMinimum) {
    Desk d;
    Dimension m;
    auto resize = [&](int cursorX, int cursorY, int dragX, int dragY) {
        auto f = d.frame("F", {100, 100, 120, 90});
        m = f->getMinimumSize();
        // The move selects the edge to be dragged; the drag then acts on that edge without a press
        // in between.
        mouse(f.get(), MouseEvent::MOUSE_MOVED, cursorX, cursorY, 0);
        mouse(f.get(), MouseEvent::MOUSE_DRAGGED, dragX, dragY);
        Rectangle r = f->getBounds();
        // Closing the frame lets each call start again with a fresh one at the same bounds.
        f->close();
        return r;
    };
    // East and south drags set the size from the pointer: x 150 gives width 150, and the other
    // axis is left alone.
    EXPECT_EQ(resize(119, 45, 150, 0), (Rectangle{100, 100, 150, 90}));  // east
    EXPECT_EQ(resize(60, 89, 0, 40), (Rectangle{100, 100, 120, 40}));   // south
    // West and north drags shift the near edge and keep the far one: the left edge goes to 100 -
    // 30 = 70 and the width to 120 + 30 = 150.
    EXPECT_EQ(resize(1, 45, -30, 0), (Rectangle{70, 100, 150, 90}));    // west
    EXPECT_EQ(resize(60, 0, 0, -20), (Rectangle{100, 80, 120, 110}));   // north
    EXPECT_EQ(resize(119, 89, 1, 1), (Rectangle{100, 100, m.width, m.height}));  // south-east at the minimum
    // North past the top: the top edge stops at -10 and the bottom edge stays.
    EXPECT_EQ(resize(60, 0, 0, -500), (Rectangle{100, -10, 120, 200}));
    // West below the minimum width: the width becomes the minimum, the left edge stays.
    EXPECT_EQ(resize(1, 45, 500, 0), (Rectangle{100, 100, m.width, 90}));
}

TEST(GA, PaintsDesktopFramesAndSelectionColours) {
    Desk d(200, 150);
    d.ab->trees();
    auto f = d.frame("F", {20, 20, 120, 90});
    auto paint = [&] {
        auto img = RasterImage::create(200, 150);
        auto g = img->getGraphics();
        // Frames added or changed since the last layout need valid bounds before their pixels are
        // read.
        d.ga->validate();
        d.ga->paint(*g);
        return img;
    };
    Ref<AH> ih = AH::getCurrentInstance();
    // Drops the alpha byte, so that only red, green and blue are compared.
    auto rgb = [](const Color& c) { return c.getRGB() & 0xFFFFFF; };
    auto img = paint();
    EXPECT_EQ(img->getRGB(5, 5) & 0xFFFFFF, rgb(ih->getPrimary1())) << "desktop background";
    EXPECT_EQ(img->getRGB(20, 60) & 0xFFFFFF, rgb(ih->getSecondary3())) << "outer ring, unselected";
    f->setSelected(true);
    img = paint();
    EXPECT_EQ(img->getRGB(20, 60) & 0xFFFFFF, rgb(ih->getPrimary1())) << "outer ring, selected";
    EXPECT_EQ(img->getRGB(24, 60) & 0xFFFFFF, rgb(ih->getPrimary1())) << "inner ring";
    // The selected bar's background where the title label lies.
    AA* label = f->getTitleBar()->getLabel();
    // 25 is the frame's position of 20 plus its 5-pixel border, where the title bar begins; the
    // point is the label's last column.
    EXPECT_EQ(img->getRGB(25 + label->getX() + label->getWidth() - 1, 25 + 1) & 0xFFFFFF, rgb(ih->getPrimary3()));
}

TEST(GA, InAWindowClicksOnAFrameSelectItAndItsTitleBarDragsIt) {
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto win = make<AC>(String("Desk"));
    auto ga = make<GA>();
    AA* content = win->getRootPane()->getContentPane();
    // With this layout the desktop fills the content pane, so window and desktop coordinates agree
    // in the points used below.
    content->setLayoutManager(make<LA>());
    content->add(ga);
    auto a = make<GB>(String("A")), b = make<GB>(String("B"));
    ga->add(a);
    ga->add(b);
    a->setBounds(10, 10, 120, 80);
    b->setBounds(150, 10, 120, 80);
    win->getRootPane()->trees();
    win->setBounds(0, 0, 300, 200);
    win->show();
    q.dispatchPending();
    a->setSelected(true);
    // A click on B's body lands on its glass pane and selects B.
    HeadlessScreen::click(*win, 200, 60);
    q.dispatchPending();
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    // Press on B's title bar, drag by (-30, +20), release.
    int y = 10 + 5 + b->getTitlebarHeight() / 2;
    win->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_PRESSED, 0, 16, 250, y, 1, false));
    HeadlessScreen::moveMouse(*win, 220, y + 20, 16);
    win->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_RELEASED, 0, 16, 220, y + 20, 1, false));
    q.dispatchPending();
    // The pointer moved from x 250 to 220 and down by 20, so B goes from (150, 10) to (120, 30).
    EXPECT_EQ(b->getLocation(), (Point{120, 30}));
    EXPECT_FALSE(b->isMoving());
    // Over A's right edge the window shows the east-resize cursor.
    HeadlessScreen::moveMouse(*win, 10 + 120 - 2, 20);  // above B, which now covers y 30 on
    q.dispatchPending();
    EXPECT_EQ(win->getCursor().getType(), Cursor::E_RESIZE_CURSOR);
    win->dispose();
    // Delivers what disposing the window left in the system queue, which other tests use too.
    q.dispatchPending();
}
