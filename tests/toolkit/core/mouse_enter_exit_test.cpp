// tests/toolkit/core/mouse_enter_exit_test.cpp - the root pane's enter and exit events as the pointer crosses components.
#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "toolkit/core/AC_frame.h"

using namespace vexomir;

namespace {

void drain() { EventQueue::getSystemEventQueue().dispatchPending(); }

using Log = std::vector<std::string>;

// Writes every mouse call it hears into a log shared by all components of a test, as
// "<name>:<what>@x,y", with "+<modifiers>" when there are any.
struct Recorder : MouseListener, MouseMotionListener {
    Log* log;
    std::string name;
    Recorder(Log* l, std::string n) : log(l), name(std::move(n)) {}
    void put(const char* what, MouseEvent& e) {
        std::string s = name + ":" + what + "@" + std::to_string(e.getX()) + "," + std::to_string(e.getY());
        if (e.getModifiers()) s += "+" + std::to_string(e.getModifiers());
        log->push_back(s);
    }
    void mouseEntered(MouseEvent& e) override { put("enter", e); }
    void mouseExited(MouseEvent& e) override { put("exit", e); }
    void mousePressed(MouseEvent& e) override { put("press", e); }
    void mouseReleased(MouseEvent& e) override { put("release", e); }
    void mouseMoved(MouseEvent& e) override { put("move", e); }
    void mouseDragged(MouseEvent& e) override { put("drag", e); }
};

// What reaches processMouseEvent, by id, with or without listeners.
struct Probe : AA {
    std::vector<int> ids;
    void processMouseEvent(MouseEvent& e) override {
        ids.push_back(e.getID());
        AA::processMouseEvent(e);
    }
};

// A shown 120 x 60 frame. In the content pane: panel (10, 10, 100, 40) holding a (5, 5, 20, 20)
// and b (50, 5, 20, 20); all three listen to the mouse (not to motion) into one log.
struct Scene {
    Ref<AC> frame = make<AC>(String("Enter and exit"));
    Ref<Probe> panel = make<Probe>(), a = make<Probe>(), b = make<Probe>();
    Log log;
    Recorder rp{&log, "panel"}, ra{&log, "a"}, rb{&log, "b"};
    Scene() {
        frame->setBounds(0, 0, 120, 60);
        frame->show();
        drain();
        place(frame->getRootPane()->getContentPane(), panel, 10, 10, 100, 40);
        place(panel.get(), a, 5, 5, 20, 20);
        place(panel.get(), b, 50, 5, 20, 20);
        panel->addMouseListener(&rp);
        a->addMouseListener(&ra);
        b->addMouseListener(&rb);
    }
    ~Scene() {
        frame->dispose();
        drain();
    }
    static void place(AA* parent, const Ref<AA>& c, int x, int y, int w, int h) {
        parent->add(c, AA::NOLAYOUT);
        c->setBounds(x, y, w, h);
    }
    // One native event at window point (x, y); returns what the log gained.
    Log post(int id, int x, int y, int mods = 0) {
        size_t before = log.size();
        frame->postEvent(make<MouseEvent>(WeakRef<Object>(), id, 0, mods, x, y, 0, false));
        drain();
        return Log(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
    }
    Log move(int x, int y, int mods = 0) { return post(MouseEvent::MOUSE_MOVED, x, y, mods); }
    Log drag(int x, int y) { return post(MouseEvent::MOUSE_DRAGGED, x, y, InputEvent::BUTTON1_MASK); }
};

}  // namespace

TEST(MouseEnterExit, CrossingSendsExitThenEnterInEachComponentsOwnCoordinates) {
    Scene s;
    s.b->addMouseMotionListener(&s.rb);
    struct Step {
        int x, y, mods;
        Log want;
    } steps[] = {
        {12, 12, 0, {"panel:enter@2,2"}},
        {14, 13, 0, {}},  // still over the panel: nothing new
        {20, 20, 0, {"panel:exit@10,10", "a:enter@5,5"}},
        // Straight from a to b: a's exit first, then b's enter, then the move itself; the
        // crossing events carry the event's modifiers.
        {65, 20, InputEvent::SHIFT_MASK, {"a:exit@50,5+1", "b:enter@5,5+1", "b:move@5,5+1"}},
        {66, 21, 0, {"b:move@6,6"}},
        // Onto the content pane, which takes no mouse: out of everything.
        {115, 55, 0, {"b:exit@55,40"}},
        {116, 55, 0, {}},
        // A press where nothing was entered yet enters first.
        {20, 20, -1, {"a:enter@5,5+16", "a:press@5,5+16"}},
    };
    for (auto& st : steps) {
        Log got = st.mods < 0 ? s.post(MouseEvent::MOUSE_PRESSED, st.x, st.y, InputEvent::BUTTON1_MASK)
                              : s.move(st.x, st.y, st.mods);
        EXPECT_EQ(got, st.want) << "at " << st.x << "," << st.y;
    }
}

TEST(MouseEnterExit, TheWindowsExitLeavesTheComponentAndItsEnterSendsNothing) {
    Scene s;
    s.move(20, 20);
    // The native exit comes at (-1, -1): the exit is in a's coordinates.
    EXPECT_EQ(s.post(MouseEvent::MOUSE_EXITED, -1, -1), (Log{"a:exit@-16,-16"}));
    EXPECT_EQ(s.post(MouseEvent::MOUSE_EXITED, -1, -1), Log{});
    // The native enter has no position worth trusting; the first move inside enters.
    EXPECT_EQ(s.post(MouseEvent::MOUSE_ENTERED, 0, 0), Log{});
    EXPECT_EQ(s.move(20, 20), (Log{"a:enter@5,5"}));
}

TEST(MouseEnterExit, APressHoldsEnterAndExitToThePressedComponentUntilTheRelease) {
    Scene s;
    s.a->addMouseMotionListener(&s.ra);
    s.move(20, 20);
    EXPECT_EQ(s.post(MouseEvent::MOUSE_PRESSED, 20, 20, 16), (Log{"a:press@5,5+16"}));
    struct Step {
        int id, x, y;
        Log want;
    } steps[] = {
        {MouseEvent::MOUSE_DRAGGED, 30, 20, {"a:drag@15,5+16"}},
        // Past a's right edge, then over b: a is left, b hears nothing, the drags stay a's.
        {MouseEvent::MOUSE_DRAGGED, 36, 20, {"a:exit@21,5+16", "a:drag@21,5+16"}},
        {MouseEvent::MOUSE_DRAGGED, 65, 20, {"a:drag@50,5+16"}},
        {MouseEvent::MOUSE_DRAGGED, 34, 34, {"a:enter@19,19+16", "a:drag@19,19+16"}},
        // Out of the window while held: the window's exit leaves a; coming back enters it again.
        {MouseEvent::MOUSE_EXITED, -1, -1, {"a:exit@-16,-16+16"}},
        {MouseEvent::MOUSE_DRAGGED, -5, 20, {"a:drag@-20,5+16"}},
        {MouseEvent::MOUSE_DRAGGED, 20, 20, {"a:enter@5,5+16", "a:drag@5,5+16"}},
        {MouseEvent::MOUSE_DRAGGED, 65, 20, {"a:exit@50,5+16", "a:drag@50,5+16"}},
        // Released over b: a gets the release, then b its enter, without the button, which is
        // up by then (a button entered with a button held would not take the next click).
        {MouseEvent::MOUSE_RELEASED, 65, 20, {"a:release@50,5+16", "b:enter@5,5"}},
        {MouseEvent::MOUSE_MOVED, 20, 20, {"b:exit@-40,5", "a:enter@5,5", "a:move@5,5"}},
    };
    for (auto& st : steps)
        EXPECT_EQ(s.post(st.id, st.x, st.y, st.id == MouseEvent::MOUSE_MOVED ? 0 : 16), st.want)
            << st.id << " at " << st.x << "," << st.y;
    // Released over the pressed component itself: nothing crosses.
    s.post(MouseEvent::MOUSE_PRESSED, 20, 20, 16);
    EXPECT_EQ(s.post(MouseEvent::MOUSE_RELEASED, 21, 20, 16), (Log{"a:release@6,5+16"}));
}

TEST(MouseEnterExit, AComponentRemovedOrHiddenMeanwhileGetsItsExitWhenThePointerMovesOn) {
    Scene s;
    s.move(20, 20);
    // Taken out of the tree (still alive here): it is left before the panel is entered, so it
    // keeps no hover look for when it comes back.
    s.panel->remove(s.a.get());
    EXPECT_EQ(s.move(21, 20), (Log{"a:exit@16,15", "panel:enter@11,10"}));
    // Hidden: likewise; shown again, it is entered afresh.
    s.move(65, 20);
    s.b->setVisible(false);
    EXPECT_EQ(s.move(66, 20), (Log{"b:exit@6,5", "panel:enter@56,10"}));
    s.b->setVisible(true);
    EXPECT_EQ(s.move(65, 20), (Log{"panel:exit@55,10", "b:enter@5,5"}));
    // A hidden ancestor counts too (a card switched away, a menu panel closed): the entered
    // component itself is left, and nothing showing is entered.
    s.panel->setVisible(false);
    EXPECT_EQ(s.move(66, 20), (Log{"b:exit@6,5"}));
    EXPECT_EQ(s.move(67, 20), Log{});
    s.panel->setVisible(true);
    // Gone altogether: nothing is sent to it, and the next component is entered as usual.
    EXPECT_EQ(s.move(65, 20), (Log{"b:enter@5,5"}));
    s.b->removeMouseListener(&s.rb);
    s.panel->remove(s.b.get());
    s.b.reset();
    auto c = make<Probe>();
    Scene::place(s.panel.get(), c, 60, 5, 20, 20);
    c->addMouseListener(&s.ra);
    EXPECT_EQ(s.move(75, 20), (Log{"a:enter@5,5"}));
    // The exit's receiver takes the next component away: it gets no enter, and no one is left
    // holding an entered component that died.
    struct Remover : MouseListener {
        Ref<AA>* victim;
        void mouseExited(MouseEvent&) override {
            (*victim)->getParent()->remove(victim->get());
            victim->reset();
        }
    };
    Ref<AA> next = make<Probe>();
    Scene::place(s.panel.get(), next, 5, 5, 20, 20);
    next->addMouseListener(&s.rb);
    Remover remover;
    remover.victim = &next;
    c->addMouseListener(&remover);
    EXPECT_EQ(s.move(20, 20), (Log{"a:exit@-50,5"}));
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(s.move(21, 20), (Log{"panel:enter@11,10"}));
    c->removeMouseListener(&remover);
    s.move(75, 20);
    // The pressed component removed during the drag: it is left, and the pointer's component
    // takes over.
    s.post(MouseEvent::MOUSE_PRESSED, 75, 20, 16);
    s.panel->remove(c.get());
    EXPECT_EQ(s.drag(76, 20), (Log{"a:exit@16,15+16", "panel:enter@66,10+16"}));
    EXPECT_EQ(s.post(MouseEvent::MOUSE_RELEASED, 76, 20, 16), (Log{"panel:release@66,10+16"}));
}

TEST(MouseEnterExit, AComponentMovedIntoAnotherWindowIsLeftToThatWindow) {
    Scene s;
    s.move(20, 20);
    auto other = make<AC>(String("Other"));
    other->setBounds(0, 0, 120, 60);
    other->show();
    drain();
    s.panel->remove(s.a.get());
    Scene::place(other->getRootPane()->getContentPane(), s.a, 5, 5, 20, 20);
    // This window's pointer moves on: the other window's component hears nothing of it.
    EXPECT_EQ(s.move(21, 20), (Log{"panel:enter@11,10"}));
    other->dispose();
    drain();
}

TEST(MouseEnterExit, EnterAndExitFollowTheMouseMaskLikeTheOtherMouseEvents) {
    Scene s;
    // Motion only: it is the pointer's target, so the panel below is left, yet it takes no
    // enter or exit of its own.
    auto mover = make<Probe>();
    mover->enableEvents(AWTEvent::MOUSE_MOTION_EVENT_MASK);
    Scene::place(s.panel.get(), mover, 30, 25, 10, 10);
    // The mouse mask alone, no listener: processMouseEvent sees both.
    auto masked = make<Probe>();
    masked->enableEvents(AWTEvent::MOUSE_EVENT_MASK);
    Scene::place(s.panel.get(), masked, 80, 25, 10, 10);
    EXPECT_EQ(s.move(12, 40), (Log{"panel:enter@2,30"}));
    EXPECT_EQ(s.move(45, 40), (Log{"panel:exit@35,30"}));
    EXPECT_EQ(s.move(46, 40), Log{});
    EXPECT_EQ(mover->ids, (std::vector<int>{})) << "moves go to the motion processing";
    EXPECT_EQ(s.move(95, 40), Log{});
    EXPECT_EQ(masked->ids, (std::vector<int>{504}));
    EXPECT_EQ(s.move(12, 40), (Log{"panel:enter@2,30"}));
    EXPECT_EQ(masked->ids, (std::vector<int>{504, 505}));
    // Switched off meanwhile: the exit is dropped like any other event of the kind.
    s.move(95, 40);
    masked->disableEvents(AWTEvent::MOUSE_EVENT_MASK);
    masked->enableEvents(AWTEvent::MOUSE_MOTION_EVENT_MASK);
    s.move(12, 40);
    EXPECT_EQ(masked->ids, (std::vector<int>{504, 505, 504}));
    // The base hands enter and exit to the parent first when the child reports to it.
    auto reporter = make<Probe>();
    reporter->reportMouseEventToParent(true);
    Scene::place(s.panel.get(), reporter, 80, 5, 10, 10);
    EXPECT_EQ(s.move(95, 20), (Log{"panel:exit@85,10", "panel:enter@5,5"}));
    EXPECT_EQ(reporter->ids, (std::vector<int>{504}));
}
