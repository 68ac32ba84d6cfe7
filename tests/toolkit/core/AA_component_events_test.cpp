// tests/toolkit/core/AA_component_events_test.cpp - component events of bounds and visibility changes, and the event masks of the base component.
#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/LD_row_layout.h"

using namespace vexomir;

namespace {

// Checks which events a component posts, which kinds it lets through and who receives them in the
// end. Bounds and visibility changes are posted, so nothing is logged until drain() runs the
// system queue, while focus events arrive within requestFocus. Recorder logs listener calls as
// text; Probe logs event ids at the process methods and then calls the base, so listeners still
// run. TestWindow drains after each simulated key, click or move. Tests that start with drain()
// clear the shared queue of events left by earlier tests.
void drain() { EventQueue::getSystemEventQueue().dispatchPending(); }

// Records every listener call it gets as "<name>:<what>".
struct Recorder : ComponentListener, FocusListener, KeyListener, MouseListener, MouseMotionListener {
    std::vector<std::string> log;
    std::string name;
    explicit Recorder(std::string n = "") : name(std::move(n)) {}
    void put(const std::string& what) { log.push_back(name.empty() ? what : name + ":" + what); }
    void componentResized(ComponentEvent&) override { put("resized"); }
    void componentMoved(ComponentEvent&) override { put("moved"); }
    void componentShown(ComponentEvent&) override { put("shown"); }
    void componentHidden(ComponentEvent&) override { put("hidden"); }
    void focusGained(FocusEvent&) override { put("gained"); }
    void focusLost(FocusEvent&) override { put("lost"); }
    void keyPressed(KeyEvent& e) override { put("key" + std::to_string(e.getKeyCode())); }
    // The coordinates are logged as the listener sees them, which lets the tests check the
    // translation into the receiving component's space.
    void mousePressed(MouseEvent& e) override { put("press@" + std::to_string(e.getX()) + "," + std::to_string(e.getY())); }
    void mouseReleased(MouseEvent&) override { put("release"); }
    void mouseClicked(MouseEvent&) override { put("click"); }
    void mouseMoved(MouseEvent& e) override { put("move@" + std::to_string(e.getX()) + "," + std::to_string(e.getY())); }
    void mouseDragged(MouseEvent&) override { put("drag"); }
};

// Counts what reaches its process methods, so masks can be tested without listeners.
struct Probe : AA {
    std::vector<int> ids;
    bool focusable = true;
    bool isFocusTraversable() override { return focusable; }
    void processComponentEvent(ComponentEvent& e) override {
        // Recorded before the base call, so the id shows that the event got this far even when no
        // listener hears it.
        ids.push_back(e.getID());
        AA::processComponentEvent(e);
    }
    void processKeyEvent(KeyEvent& e) override {
        ids.push_back(e.getID());
        AA::processKeyEvent(e);
    }
    void processMouseEvent(MouseEvent& e) override {
        ids.push_back(e.getID());
        AA::processMouseEvent(e);
    }
    void processMouseMotionEvent(MouseEvent& e) override {
        ids.push_back(e.getID());
        AA::processMouseMotionEvent(e);
    }
    void processFocusEvent(int id) override {
        ids.push_back(id);
        AA::processFocusEvent(id);
    }
};

// A shown 120 x 60 frame whose content pane holds what the test puts there at fixed bounds.
struct TestWindow {
    Ref<AC> frame = make<AC>(String("Events"));
    Recorder windowKeys{"window"};
    TestWindow() {
        frame->addKeyListener(&windowKeys);
        frame->setBounds(0, 0, 120, 60);
        frame->show();
        // Delivers what showing the frame has posted, so that it does not turn up in a test's
        // first log.
        drain();
    }
    ~TestWindow() {
        // Members outlive the destructor body, so windowKeys is still there for whatever dispose()
        // posts and drain() delivers.
        frame->dispose();
        drain();
    }
    AA* content() { return frame->getRootPane()->getContentPane(); }
    void place(AA* parent, const Ref<AA>& c, int x, int y, int w, int h) {
        // Added under NOLAYOUT so that the bounds set next stay as given. Order counts as well: a
        // child added earlier lies on top of later ones.
        parent->add(c, AA::NOLAYOUT);
        c->setBounds(x, y, w, h);
    }
    void key(int code) {
        HeadlessScreen::typeKey(*frame, code, KeyEvent::CHAR_UNDEFINED);
        drain();
    }
    void click(int x, int y) {
        HeadlessScreen::click(*frame, x, y);
        drain();
    }
    void move(int x, int y) {
        HeadlessScreen::moveMouse(*frame, x, y);
        drain();
    }
};

}  // namespace

TEST(AAEvents, BoundsChangesPostResizedThenMovedOncePerRealChange) {
    drain();
    auto c = make<AA>();
    Recorder r;
    c->addComponentListener(&r);
    c->setBounds(0, 0, 10, 10);
    drain();
    // The first bounds only provide a known start; their events are thrown away.
    r.log.clear();
    struct Case {
        const char* what;
        // The rows share one component and run in order, each starting from the bounds the
        // previous one left. "size" ends at 20 by 31, so "width only" changes 20 to 21 and keeps x
        // at 7.
        std::function<void()> change;
        std::vector<std::string> want;
    } cases[] = {
        {"both", [&] { c->setBounds(5, 6, 20, 30); }, {"resized", "moved"}},
        {"same bounds", [&] { c->setBounds(5, 6, 20, 30); }, {}},
        {"location", [&] { c->setLocation(7, 6); }, {"moved"}},
        {"same location", [&] { c->setLocation(7, 6); }, {}},
        {"size", [&] { c->setSize(20, 31); }, {"resized"}},
        {"width only", [&] { c->setBounds(c->getBounds().x, 6, 21, 31); }, {"resized"}},
        {"same size", [&] { c->setSize(21, 31); }, {}},
    };
    for (auto& k : cases) {
        k.change();
        EXPECT_TRUE(r.log.empty()) << k.what << ": posted, not sent at once";
        drain();
        EXPECT_EQ(r.log, k.want) << k.what;
        r.log.clear();
    }
    // Two changes before the queue runs: two pairs, in order, with the final bounds in place.
    c->setBounds(0, 0, 1, 1);
    // The size stays 1 by 1 here, so this call adds a lone "moved" to the "resized" and "moved" of
    // the call before.
    c->setBounds(2, 2, 1, 1);
    drain();
    EXPECT_EQ(r.log, (std::vector<std::string>{"resized", "moved", "moved"}));
}

TEST(AAEvents, VisibilityChangesPostShownAndHidden) {
    drain();
    auto c = make<AA>();
    Recorder r;
    c->addComponentListener(&r);
    c->setVisible(true);  // visible from the start: no change
    c->setVisible(false);
    c->setVisible(false);
    drain();
    EXPECT_EQ(r.log, (std::vector<std::string>{"hidden"}));
    EXPECT_FALSE(c->isVisible());
    // Quick changes are not merged: three real changes give three events, even though the
    // component ends up as visible as it began.
    c->setVisible(true);
    c->setVisible(false);
    c->setVisible(true);
    drain();
    EXPECT_EQ(r.log, (std::vector<std::string>{"hidden", "shown", "hidden", "shown"}));
    // A removed listener hears nothing more, and a component gone before delivery is skipped.
    c->removeComponentListener(&r);
    c->setVisible(false);
    auto gone = make<AA>();
    gone->addComponentListener(&r);
    gone->setSize(3, 3);
    // Drops the last reference while the resize event is still queued, so delivery has to cope
    // with a target that no longer exists.
    gone.reset();
    drain();
    EXPECT_EQ(r.log.size(), 4u);
}

TEST(AAEvents, ComponentEventsNeedAListenerOrTheMask) {
    drain();
    auto plain = make<Probe>(), masked = make<Probe>();
    masked->enableEvents(AWTEvent::COMPONENT_EVENT_MASK);
    for (auto* p : {plain.get(), masked.get()}) {
        p->setBounds(1, 1, 5, 5);
        p->setVisible(false);
    }
    drain();
    EXPECT_TRUE(plain->ids.empty());
    // From 0 by 0 at the origin to 5 by 5 at (1,1) is both a resize (101) and a move (100); hiding
    // adds 103.
    EXPECT_EQ(masked->ids, (std::vector<int>{101, 100, 103}));
    // The kind is checked again on delivery: switched off meanwhile, the queued event is dropped.
    masked->setSize(9, 9);
    masked->disableEvents(AWTEvent::COMPONENT_EVENT_MASK);
    drain();
    EXPECT_EQ(masked->ids.size(), 3u);
    // A parent laying out its children hears of its own change only.
    auto parent = make<Probe>();
    parent->enableEvents(AWTEvent::COMPONENT_EVENT_MASK);
    parent->setLayoutManager(make<LD>(0));
    auto child = make<Probe>();
    parent->add(child, "G");
    parent->setBounds(0, 0, 50, 20);
    parent->validate();
    drain();
    EXPECT_EQ(child->getWidth(), 50);
    EXPECT_TRUE(child->ids.empty());
    // The parent stays at (0,0), so there is a 101 and no 100, and the resize of its child adds
    // nothing to its list.
    EXPECT_EQ(parent->ids, (std::vector<int>{101}));
}

TEST(AAEvents, EventEnabledFollowsListenersAndMasksKindByKind) {
    auto c = make<AA>();
    Recorder r;
    // One id for component, focus and key events, then mouse press, move, drag and click. The
    // digits of enabled() follow this order, so "0001001" means press and click.
    const int ids[] = {100, 1004, 401, 501, 503, 506, 500};
    auto enabled = [&] {
        std::string s;
        for (int id : ids) s += c->eventEnabled(id) ? '1' : '0';
        return s;
    };
    EXPECT_EQ(enabled(), "0000000");
    EXPECT_TRUE(c->eventEnabled(AWTEvent::RESERVED_ID_MAX + 1)) << "the toolkit's own events always pass";
    EXPECT_FALSE(c->eventEnabled(PaintEvent::PAINT));
    c->addMouseListener(&r);
    EXPECT_EQ(enabled(), "0001001");
    EXPECT_TRUE(c->takesMouseEvents());
    c->removeMouseListener(&r);
    c->enableEvents(AWTEvent::MOUSE_MOTION_EVENT_MASK);
    EXPECT_EQ(enabled(), "0000110");
    EXPECT_TRUE(c->takesMouseEvents());
    c->disableEvents(AWTEvent::MOUSE_MOTION_EVENT_MASK);
    c->addFocusListener(&r);
    c->addKeyListener(&r);
    EXPECT_EQ(enabled(), "0110000");
    auto reporter = make<AA>();
    reporter->reportKeyEventToParent(false);
    reporter->reportMouseEventToParent(false);
    // The argument false still switches the mask on: the call itself enables the kind of event,
    // whichever way the reporting is set.
    EXPECT_EQ(reporter->getEnabledEvents(), AWTEvent::KEY_EVENT_MASK | AWTEvent::MOUSE_EVENT_MASK);
}

TEST(AAEvents, FocusEventsReachOnlyComponentsThatAskForThem) {
    TestWindow w;
    auto deaf = make<Probe>(), listening = make<Probe>(), masked = make<Probe>();
    Recorder r;
    listening->addFocusListener(&r);
    masked->enableEvents(AWTEvent::FOCUS_EVENT_MASK);
    w.place(w.content(), deaf, 0, 0, 10, 10);
    w.place(w.content(), listening, 10, 0, 10, 10);
    w.place(w.content(), masked, 20, 0, 10, 10);
    AB* ab = w.frame->getRootPane();
    deaf->requestFocus();
    // Being focus traversable is not enough: without a focus listener or the focus mask the
    // request changes nothing, and the root pane records no focused component.
    EXPECT_TRUE(deaf->ids.empty());
    EXPECT_FALSE(deaf->hasFocus()) << "the flag follows the focus events only";
    EXPECT_EQ(ab->getCurrentFocussedRecord(), nullptr);
    listening->requestFocus();
    EXPECT_TRUE(listening->hasFocus());
    masked->requestFocus();
    // One listener logs both entries: "gained" from its own request and "lost" when the masked
    // component takes over.
    EXPECT_EQ(r.log, (std::vector<std::string>{"gained", "lost"}));
    EXPECT_EQ(listening->ids, (std::vector<int>{1004, 1005}));
    EXPECT_EQ(masked->ids, (std::vector<int>{1004}));
    EXPECT_EQ(ab->getCurrentFocussedRecord(), masked.get());
    EXPECT_EQ(ab->getPreviousFocussedRecord(), listening.get());
}

TEST(AAEvents, KeysReachTheFocusedComponentOnlyWithKeyEventsEnabledAndTheWindowAlways) {
    TestWindow w;
    auto field = make<Probe>();
    // The focus mask lets the field take the focus but does not enable keys, so the first key
    // below passes it by and reaches the window's listener alone.
    field->enableEvents(AWTEvent::FOCUS_EVENT_MASK);
    w.place(w.content(), field, 0, 0, 50, 20);
    field->requestFocus();
    ASSERT_TRUE(field->hasFocus());
    field->ids.clear();
    w.key('A');
    EXPECT_TRUE(field->ids.empty());
    EXPECT_EQ(w.windowKeys.log, (std::vector<std::string>{"window:key65"}));
    Recorder r;
    field->addKeyListener(&r);
    w.key('B');
    // A typed key arrives as press (401) and release (402). Recorder overrides keyPressed alone,
    // hence the single entry in its log.
    EXPECT_EQ(field->ids, (std::vector<int>{401, 402}));
    EXPECT_EQ(r.log, (std::vector<std::string>{"key66"}));
    EXPECT_EQ(w.windowKeys.log, (std::vector<std::string>{"window:key65", "window:key66"}));
}

TEST(AAEvents, MouseGoesToTheDeepestComponentThatTakesIt) {
    TestWindow w;
    Recorder pr("panel"), cr("child"), mr("mover");
    auto panel = make<Probe>(), child = make<Probe>(), mover = make<Probe>();
    // In window coordinates the child starts at (15,15) and the mover at (60,15). A click at
    // (20,20) is therefore (10,10) for the panel and (5,5) for the child.
    w.place(w.content(), panel, 10, 10, 100, 40);
    w.place(panel.get(), child, 5, 5, 20, 20);
    w.place(panel.get(), mover, 50, 5, 20, 20);
    panel->addMouseListener(&pr);
    panel->addMouseMotionListener(&pr);
    mover->addMouseMotionListener(&mr);
    // The child asks for nothing: its parent takes the press, in the parent's coordinates.
    w.click(20, 20);
    EXPECT_TRUE(child->ids.empty());
    EXPECT_EQ(pr.log, (std::vector<std::string>{"panel:press@10,10", "panel:release", "panel:click"}));
    pr.log.clear();
    // Once the child listens it takes the press, and the parent hears nothing.
    child->addMouseListener(&cr);
    w.click(20, 20);
    EXPECT_EQ(cr.log, (std::vector<std::string>{"child:press@5,5", "child:release", "child:click"}));
    EXPECT_TRUE(pr.log.empty());
    // Motion only: moves reach it; presses are its own too, and dropped there, not passed up.
    w.move(65, 20);
    w.click(65, 20);
    EXPECT_EQ(mr.log, (std::vector<std::string>{"mover:move@5,5"}));
    EXPECT_EQ(mover->ids, (std::vector<int>{503}));
    EXPECT_TRUE(pr.log.empty());
    // Moves over the child, which takes no motion, are dropped there; elsewhere the panel moves.
    w.move(20, 20);
    w.move(100, 45);
    EXPECT_EQ(pr.log, (std::vector<std::string>{"panel:move@90,35"}));
}

TEST(AAEvents, AComponentOnTopThatTakesNoMouseLetsItThrough) {
    TestWindow w;
    Recorder below("below");
    auto cover = make<Probe>(), under = make<Probe>();
    w.place(w.content(), cover, 0, 0, 60, 60);  // child 0: on top
    w.place(w.content(), under, 0, 0, 60, 60);
    under->addMouseListener(&below);
    w.click(30, 30);
    EXPECT_TRUE(cover->ids.empty());
    EXPECT_EQ(below.log.front(), "below:press@30,30");
    // Nobody under the pointer takes the mouse: the event goes nowhere.
    w.click(100, 30);
    // The three entries are the press, release and click of the first click; this one lands at x
    // 100, beyond the 60 wide components.
    EXPECT_EQ(below.log.size(), 3u);
    // Reporting to the parent enables mouse events, so the cover becomes the target again.
    cover->reportMouseEventToParent(false);
    w.click(30, 30);
    // The mouse mask also lets through the enter event (504), which comes before press, release
    // and click.
    EXPECT_EQ(cover->ids, (std::vector<int>{504, 501, 502, 500}));
    EXPECT_EQ(below.log.size(), 3u);
}

TEST(AAEvents, TheWindowsOwnMouseListenersKeepWindowCoordinates) {
    TestWindow w;
    Recorder inner("inner"), outer("window");
    auto c = make<Probe>();
    w.place(w.content(), c, 40, 0, 40, 40);
    c->addMouseListener(&inner);
    w.frame->addMouseListener(&outer);
    w.click(50, 7);
    EXPECT_EQ(inner.log.front(), "inner:press@10,7");
    EXPECT_EQ(outer.log.front(), "window:press@50,7");
}

TEST(AAEvents, TheRootPaneHearsItsWindowsComponentEventsFirst) {
    TestWindow w;
    Recorder r("pane");
    AB* ab = w.frame->getRootPane();
    ab->addComponentListener(&r);
    // The window reports its move before its resize, the reverse of the order AA::setBounds posts.
    w.frame->setBounds(5, 0, 150, 60);
    drain();
    // The window's move and resize as the window sends them, then the pane's own resize, posted
    // as the pane follows the window's size.
    EXPECT_EQ(r.log, (std::vector<std::string>{"pane:moved", "pane:resized", "pane:resized"}));
    EXPECT_EQ(ab->getWidth(), 150);
    r.log.clear();
    w.frame->setVisible(false);
    drain();
    // A single entry: the pane passes on the window's hiding and posts none of its own.
    EXPECT_EQ(r.log, (std::vector<std::string>{"pane:hidden"}));
    // r is destroyed before w, whose destructor still disposes the frame and drains the queue.
    // Left registered, the listener could be called after its end.
    ab->removeComponentListener(&r);
}
