// tests/platform/window/window_test.cpp - headless windows: events, painting, modal shows, services.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/gfx/image.h"
#include "platform/window/dialog.h"
#include "platform/window/frame.h"
#include "platform/window/toolkit.h"

using namespace vexomir;

namespace {

// Tests share one system queue, so events left by an earlier test are dispatched here, before the
// new test makes its windows and counts what arrives.
EventQueue& queue() {
    EventQueue& q = EventQueue::getSystemEventQueue();
    q.dispatchPending();
    return q;
}

/// A frame that records what reaches it and paints a blue square.
class TestFrame : public Frame, public WindowListener, public KeyListener {
public:
    // The frame is its own listener, so its handlers record events that came through the normal
    // listener path, while processEvent sees them one step earlier.
    explicit TestFrame(const String& t) : Frame(t) {
        addWindowListener(this);
        addKeyListener(this);
    }
    std::vector<int> ids;
    std::vector<int> keys;
    bool keyOnEventThread = false;
    // Records the id before the base class acts on it, so the list holds each event that reaches
    // the window, in order, whether or not a listener handles it.
    void processEvent(AWTEvent& e) override {
        ids.push_back(e.getID());
        Frame::processEvent(e);
    }
    void keyPressed(KeyEvent& e) override {
        keys.push_back(e.getKeyCode());
        keyOnEventThread = EventQueue::isDispatchThread();
    }
    // True only if the event names this very frame as its window, not merely because a closing
    // event came.
    void windowClosing(WindowEvent& e) override { closingSeen = e.getWindow() == this; }
    // The square covers pixels 10 to 29 on both axes: (15, 15) and (29, 29) are blue, (5, 5) stays
    // background.
    void paint(Graphics& g) override {
        g.setColor(Color::blue);
        g.fillRect(10, 10, 20, 20);
    }
    bool closingSeen = false;
};

bool has(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

}  // namespace

TEST(Window, ShowCloseBoxAndDisposeSendTheWindowEvents) {
    EventQueue& q = queue();
    ASSERT_TRUE(WindowBackend::isHeadless());
    auto f = make<TestFrame>("Family file");
    f->setBounds(100, 50, 300, 200);
    f->setVisible(true);
    q.dispatchPending();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->isActive());
    // Opened, then shown, then activated, in posting order.
    auto pos = [&](int id) { return std::find(f->ids.begin(), f->ids.end(), id) - f->ids.begin(); };
    // pos() gives ids.size() for an id that never came, so a missing WINDOW_OPENED is ruled out
    // first. A missing COMPONENT_SHOWN fails the second comparison, since no position is greater
    // than the size.
    ASSERT_TRUE(has(f->ids, WindowEvent::WINDOW_OPENED));
    EXPECT_LT(pos(WindowEvent::WINDOW_OPENED), pos(ComponentEvent::COMPONENT_SHOWN));
    EXPECT_LT(pos(ComponentEvent::COMPONENT_SHOWN), pos(WindowEvent::WINDOW_ACTIVATED));
    EXPECT_EQ(Window::getWindows().back(), f);

    // The close box only asks: the window stays shown.
    f->ids.clear();
    f->nativeCloseRequested();
    q.dispatchPending();
    // Compares the whole list, so a hide or close event sent along with the request would fail
    // here too.
    EXPECT_EQ(f->ids, (std::vector<int>{WindowEvent::WINDOW_CLOSING}));
    EXPECT_TRUE(f->closingSeen);
    EXPECT_TRUE(f->isVisible());

    f->nativeIconified(true);
    q.dispatchPending();
    EXPECT_EQ(f->getState(), Frame::ICONIFIED);
    EXPECT_TRUE(has(f->ids, WindowEvent::WINDOW_ICONIFIED));

    f->ids.clear();
    // The weak reference watches the frame without keeping it alive, to prove at the end that
    // nothing else still holds it.
    WeakRef<Frame> weak(f.get());
    f->dispose();
    q.dispatchPending();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(has(f->ids, WindowEvent::WINDOW_DEACTIVATED));
    EXPECT_TRUE(has(f->ids, WindowEvent::WINDOW_CLOSED));
    for (auto& w : Window::getWindows()) EXPECT_NE(w, f);  // released by the registry
    // This drops the test's own reference. The events were dispatched and the registry checked
    // above, so a frame still alive after this is being held somewhere it should have been
    // released.
    f.reset();
    EXPECT_FALSE(weak.alive());
}

TEST(Window, InjectedEventsReachTheHandlerOnTheEventThread) {
    EventQueue& q = queue();
    auto f = make<TestFrame>("Keys");
    f->setBounds(0, 0, 100, 100);
    f->show();
    // The event is posted from a second thread but dispatched by this one. Joining before
    // dispatchPending() makes sure it is already queued, so the test does not depend on timing.
    std::thread other([&] {
        f->postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_PRESSED, 0, InputEvent::CTRL_MASK, KeyEvent::VK_A, u'a'));
    });
    other.join();
    q.dispatchPending();
    EXPECT_EQ(f->keys, (std::vector<int>{KeyEvent::VK_A}));
    EXPECT_TRUE(f->keyOnEventThread);
    // Bounds changes announce themselves.
    f->ids.clear();
    // The first call changes only the position, from (0, 0) to (5, 5), and the second only the
    // size, from 100x100 to 120x90, so each is the cause of one of the two events expected below.
    f->setBounds(5, 5, 100, 100);
    f->setSize(120, 90);
    q.dispatchPending();
    EXPECT_EQ(f->getBounds(), (Rectangle{5, 5, 120, 90}));
    EXPECT_TRUE(has(f->ids, ComponentEvent::COMPONENT_MOVED));
    EXPECT_TRUE(has(f->ids, ComponentEvent::COMPONENT_RESIZED));
    // A deferred call that arrives for a disposed window is dropped: the registry lets go of
    // the window first.
    bool ran = false;
    WeakRef<Object> weak(f);
    f->dispose();
    f.reset();
    // The order matters: dispose() and reset() come before this call is posted, so by the time its
    // turn comes the weak target is gone and the lambda must not run.
    EventQueue::invokeLater(weak, [&] { ran = true; });
    q.dispatchPending();
    EXPECT_FALSE(ran);
}

TEST(Window, PaintingReachesTheSurfaceAndTheSnapshot) {
    EventQueue& q = queue();
    auto f = make<TestFrame>("Paint");
    f->setBackground(Color::white);
    f->setBounds(0, 0, 64, 48);
    f->setVisible(true);
    q.dispatchPending();
    auto img = f->getSurfaceImage();
    EXPECT_EQ(img->getWidth(), 64);
    EXPECT_EQ(img->getRGB(15, 15), int32_t(0xFF0000FF));
    EXPECT_EQ(img->getRGB(5, 5), int32_t(0xFFFFFFFF));
    std::string path = testing::TempDir() + "window_test_snapshot.png";
    f->writeSnapshot(path);
    auto back = RasterImage::read(path);
    EXPECT_EQ(back->getHeight(), 48);
    // (29, 29) is the last pixel of the square, 10 + 20 - 1, so a square one pixel short, or a
    // picture shifted up or left in the file, shows here.
    EXPECT_EQ(back->getRGB(29, 29), int32_t(0xFF0000FF));
    std::remove(path.c_str());
    f->dispose();
    q.dispatchPending();
    // The test still holds the frame, so the object is valid after dispose(); only its drawing
    // surface is gone, and getGraphics() answers null.
    EXPECT_EQ(f->getGraphics(), nullptr);
}

TEST(Dialog, ModalShowOnTheEventThreadReturnsAfterDispose) {
    EventQueue& q = queue();
    auto owner = make<TestFrame>("Owner");
    owner->show();
    auto d = make<Dialog>(owner.get(), "Confirm", true);
    d->setBounds(10, 10, 200, 100);
    struct Keys : KeyListener {
        std::vector<int> got;
        void keyPressed(KeyEvent& e) override { got.push_back(e.getKeyCode()); }
    } dialogKeys;
    d->addKeyListener(&dialogKeys);
    // Collects the order of three moments: the call run while the dialog is up, the call that
    // disposes it, and the return from the modal show.
    std::vector<std::string> steps;
    // While the dialog is up, events keep flowing: the dialog gets its key, the owner's input is
    // held off but its other events arrive; then the dialog goes.
    EventQueue::invokeLater([&] {
        steps.push_back("inside");
        EXPECT_TRUE(owner->isBlockedByModal());
        owner->postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_PRESSED, 0, 0, KeyEvent::VK_ENTER, u'\n'));
        d->postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_PRESSED, 0, 0, KeyEvent::VK_ESCAPE, 27));
        owner->nativeCloseRequested();
        // Posted after the two keys and the close request, so those are dispatched while the
        // dialog still blocks its owner. Disposing directly here would end the modal state before
        // they arrive.
        EventQueue::invokeLater([&] {
            steps.push_back("dispose");
            d->dispose();
        });
    });
    // Forgets the events from the owner's own showing, so a WINDOW_CLOSING found afterwards came
    // while the dialog was up.
    owner->ids.clear();
    // Does not return until the dialog is disposed, and dispatches events meanwhile. The steps
    // above therefore have to be queued before this line; anything queued after it would come too
    // late to close the dialog.
    d->setVisible(true);
    steps.push_back("returned");
    EXPECT_EQ(steps, (std::vector<std::string>{"inside", "dispose", "returned"}));
    EXPECT_TRUE(owner->keys.empty());
    EXPECT_EQ(dialogKeys.got, (std::vector<int>{KeyEvent::VK_ESCAPE}));
    EXPECT_TRUE(has(owner->ids, WindowEvent::WINDOW_CLOSING));
    EXPECT_FALSE(owner->isBlockedByModal());
    EXPECT_FALSE(d->isVisible());
    q.dispatchPending();
    EXPECT_TRUE(owner->isActive());  // activation goes back to the owner
    owner->dispose();
    q.dispatchPending();
}

// A modal dialog that shows sends each window it blocks one exit of the pointer, before anything
// else, and nothing else of the mouse reaches them while it is up; a dialog over it blocks it in
// turn and sends it its exit. Twice in a row.
TEST(Dialog, AModalShowSendsTheWindowsItBlocksTheirExitAndNothingElse) {
    EventQueue& q = queue();
    struct Mouse : MouseListener, MouseMotionListener {
        std::vector<int> got;
        void mouseEntered(MouseEvent& e) override { got.push_back(e.getID()); }
        void mouseExited(MouseEvent& e) override { got.push_back(e.getID()); }
        void mousePressed(MouseEvent& e) override { got.push_back(e.getID()); }
        void mouseMoved(MouseEvent& e) override { got.push_back(e.getID()); }
    } ownerMouse, otherMouse, dialogMouse;
    auto owner = make<TestFrame>("Owner"), other = make<TestFrame>("Other");
    owner->addMouseListener(&ownerMouse);
    owner->addMouseMotionListener(&ownerMouse);
    other->addMouseListener(&otherMouse);
    owner->show();
    other->show();
    auto hidden = make<TestFrame>("Hidden");
    struct Mouse hiddenMouse;
    hidden->addMouseListener(&hiddenMouse);
    q.dispatchPending();
    // Posts any mouse event id, not only presses; the button mask is set just for MOUSE_PRESSED,
    // as a move or an exit here has no button down.
    auto press = [](Window& w, int id) {
        w.postEvent(make<MouseEvent>(WeakRef<Object>(), id, 0, id == MouseEvent::MOUSE_PRESSED ? InputEvent::BUTTON1_MASK : 0,
                                     5, 5, 1, false));
    };
    const int EXITED = MouseEvent::MOUSE_EXITED;
    // The second round shows that blocking leaves no state behind: a new dialog must send the
    // exits again, once each.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ownerMouse.got.clear();
        otherMouse.got.clear();
        dialogMouse.got.clear();
        auto d = make<Dialog>(owner.get(), "Confirm", true);
        d->setBounds(10, 10, 200, 100);
        d->addMouseListener(&dialogMouse);
        std::vector<int> ownerWhileUp, dialogWhileInner;
        // Each step runs after what the step before posted (the first after the dialog's showing).
        EventQueue::invokeLater([&] {
            // The outer call was queued before the dialog showed, so it can run ahead of events
            // the showing posts. Queuing once more puts this step behind them, and the exit has
            // arrived when the list is copied.
            EventQueue::invokeLater([&] {
                ownerWhileUp = ownerMouse.got;
                // The pointer moves, presses and leaves over the blocked windows: none of it arrives.
                for (int id : {MouseEvent::MOUSE_MOVED, MouseEvent::MOUSE_PRESSED, EXITED}) {
                    press(*owner, id);
                    press(*other, id);
                }
                // Runs after the six events posted above, three to each window, have been
                // dispatched while the first dialog still blocks both windows.
                EventQueue::invokeLater([&] {
                    // A second box over the first blocks it: the first gets its exit.
                    auto inner = make<Dialog>(d.get(), "Sure?", true);
                    inner->setBounds(20, 20, 100, 50);
                    // Queued before the inner show, so it runs inside that show's event loop. The
                    // double step again lets the exit sent to the first dialog arrive before its
                    // list is copied.
                    EventQueue::invokeLater([&] {
                        EventQueue::invokeLater([&] {
                            dialogWhileInner = dialogMouse.got;
                            inner->dispose();
                        });
                    });
                    // Returns only when the queued step disposes the inner box. Then the first
                    // dialog is disposed, which lets the outer setVisible(true) return. The shows
                    // thus end in the reverse of the order they began.
                    inner->setVisible(true);
                    d->dispose();
                });
            });
        });
        d->setVisible(true);
        EXPECT_EQ(ownerWhileUp, (std::vector<int>{EXITED})) << "the exit comes first, once";
        // One of the events posted to the blocked owner was itself an exit, so a leak would show
        // as a second exit, not only as a move or a press.
        EXPECT_EQ(ownerMouse.got, (std::vector<int>{EXITED})) << "nothing else reaches a blocked window";
        EXPECT_EQ(otherMouse.got, (std::vector<int>{EXITED}));
        EXPECT_EQ(dialogWhileInner, (std::vector<int>{EXITED})) << "the box under a second box";
        EXPECT_TRUE(hiddenMouse.got.empty()) << "a window not shown gets nothing";
        q.dispatchPending();
        // Unblocked again: the owner takes the mouse as before.
        press(*owner, MouseEvent::MOUSE_PRESSED);
        q.dispatchPending();
        EXPECT_EQ(ownerMouse.got, (std::vector<int>{EXITED, MouseEvent::MOUSE_PRESSED}));
    }
    owner->dispose();
    other->dispose();
    hidden->dispose();
    q.dispatchPending();
}

// Covers a modal show called off the event thread: the caller blocks while this thread keeps
// dispatching, and hiding the dialog releases it.
TEST(Dialog, ModalShowFromAnotherThreadWaitsUntilHidden) {
    EventQueue& q = queue();
    auto d = make<Dialog>(nullptr, "Loading", true);
    std::atomic<bool> returned{false};
    std::thread loader([&] {
        d->setVisible(true);
        returned = true;
    });
    // The dialog is shown from the loader thread, so this thread must dispatch events until it
    // appears; hiding it earlier could come before the show.
    q.runUntil([&] { return d->isVisible(); });
    q.dispatchPending();
    EXPECT_FALSE(returned);
    d->setVisible(false);
    // The loader can finish only if hiding the dialog ended its wait. Joining first makes the flag
    // final before it is read and ends the thread's use of the dialog before dispose().
    loader.join();
    EXPECT_TRUE(returned);
    d->dispose();
    q.dispatchPending();
}

TEST(Toolkit, ScreenClipboardBeepAndResolution) {
    queue();
    EXPECT_EQ(Toolkit::getScreenSize(), (Dimension{1280, 1024}));
    EXPECT_EQ(Toolkit::getScreenResolution(), 96);
    Toolkit::setScreenResolution(120);
    EXPECT_EQ(Toolkit::getScreenResolution(), 120);
    // Zero is not kept as a resolution but brings back the default, 96. It also undoes the setting
    // for tests that run later in the same process.
    Toolkit::setScreenResolution(0);
    EXPECT_EQ(Toolkit::getScreenResolution(), 96);
    Clipboard& c = Toolkit::getSystemClipboard();
    c.setText(String(u"Jos\u00e9 M\u00fcller"));
    EXPECT_EQ(c.getText(), String(u"Jos\u00e9 M\u00fcller"));
    c.setText(String());
    EXPECT_EQ(c.getText(), String(""));
    // The beep count is shared by the whole process, so it starts from zero here; the queue is
    // dispatched before it is read.
    HeadlessScreen::resetBeepCount();
    Toolkit::beep();
    Toolkit::beep();
    EventQueue::getSystemEventQueue().dispatchPending();
    EXPECT_EQ(HeadlessScreen::beepCount(), 2);
}

TEST(PrintJob, PagesGoToAFileOrTheSpooler) {
    auto job = Toolkit::getPrintJob("Family group sheet");
    // Letter paper at 300 dots per inch: 8.5 x 300 = 2550 wide and 11 x 300 = 3300 high.
    EXPECT_EQ(job->getPageDimension(), (Dimension{2550, 3300}));
    EXPECT_EQ(job->getPageResolution(), 300);
    auto g = job->getGraphics();
    EXPECT_TRUE(g->isPrintGraphics());
    g->drawString("Husband: John Whitfield", 300, 300);
    g->dispose();
    std::string out = testing::TempDir() + "print_job_test.pdf";
    job->setOutputFile(String::fromUtf8(out));
    job->end();
    std::ifstream in(out, std::ios::binary);
    // Filled with zero bytes, so a file shorter than five bytes cannot match the PDF signature.
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    std::remove(out.c_str());
    // This job has no output file and would go to a real printer, so it runs only where none is
    // available. There end() must throw an IOError with this message; returning normally is
    // reported as a failure.
    if (!PrintJob::isPrinterAvailable()) {
        auto j2 = Toolkit::getPrintJob("x");
        j2->getGraphics()->dispose();
        try {
            j2->end();
            ADD_FAILURE() << "printing without a spooler succeeded";
        } catch (const IOError& e) {
            EXPECT_STREQ(e.what(), "no printer available");
        }
    }
}

TEST(HeadlessScreen, InjectedKeysAndClicksArriveAsAKeyboardAndMouseSendThem) {
    EventQueue& q = queue();
    struct Input : KeyListener, MouseListener, MouseMotionListener {
        // The second number depends on the event: the key code for a key press or release, the
        // character for a typed key, x for a mouse press or release, the click count for a click,
        // and y for a move or drag.
        std::vector<std::pair<int, int>> got;  // id and key code, char or x
        void keyPressed(KeyEvent& e) override { got.push_back({e.getID(), e.getKeyCode()}); }
        void keyTyped(KeyEvent& e) override { got.push_back({e.getID(), e.getKeyChar()}); }
        void keyReleased(KeyEvent& e) override { got.push_back({e.getID(), e.getKeyCode()}); }
        void mousePressed(MouseEvent& e) override { got.push_back({e.getID(), e.getX()}); }
        void mouseReleased(MouseEvent& e) override { got.push_back({e.getID(), e.getX()}); }
        void mouseClicked(MouseEvent& e) override { got.push_back({e.getID(), e.getClickCount()}); }
        void mouseDragged(MouseEvent& e) override { got.push_back({e.getID(), e.getY()}); }
        void mouseMoved(MouseEvent& e) override { got.push_back({e.getID(), e.getY()}); }
    } in;
    auto f = make<Frame>("Input");
    f->addKeyListener(&in);
    f->addMouseListener(&in);
    f->addMouseMotionListener(&in);
    f->show();
    HeadlessScreen::typeKey(*f, KeyEvent::VK_A, u'a');
    // A key without a character gives only a press and a release, so the expected list has 401 and
    // 402 for it but no 400.
    HeadlessScreen::typeKey(*f, KeyEvent::VK_LEFT, KeyEvent::CHAR_UNDEFINED);
    // The 2 is the click count the event carries, not a number of clicks to make: one press, one
    // release and one click with count 2 arrive.
    HeadlessScreen::click(*f, 7, 9, InputEvent::BUTTON1_MASK, 2);
    HeadlessScreen::moveMouse(*f, 1, 2);
    // The same move with a button held arrives as a drag: 506 with y 3, where the one before gave
    // 503 with y 2.
    HeadlessScreen::moveMouse(*f, 1, 3, InputEvent::BUTTON1_MASK);
    q.dispatchPending();
    std::vector<std::pair<int, int>> expect = {
        {401, 65}, {400, 'a'}, {402, 65}, {401, 37}, {402, 37}, {501, 7}, {502, 7}, {500, 2}, {503, 2}, {506, 3},
    };
    // Comparing whole lists checks the order as well, and that no extra event slips in between.
    EXPECT_EQ(in.got, expect);
    f->dispose();
    q.dispatchPending();
}
