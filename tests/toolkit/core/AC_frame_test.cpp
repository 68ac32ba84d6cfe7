// tests/toolkit/core/AC_frame_test.cpp - headless frames: the root pane fills the window, paints, takes keys and mouse.
#include "toolkit/core/AC_frame.h"

#include <gtest/gtest.h>

#include "platform/gfx/image.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IJ_mnemonic_receiver.h"
#include "toolkit/core/LD_row_layout.h"

using namespace vexomir;

namespace {

// Fetching the queue also runs whatever is waiting in it, so events left by an earlier test can't
// leak into the next one. It also means that a check of a state before dispatch must not call this
// first.
EventQueue& queue() {
    EventQueue& q = EventQueue::getSystemEventQueue();
    q.dispatchPending();
    return q;
}

// Focusable component that logs its input, so a test can tell which of two neighbours an event
// reached. Key codes are logged for presses alone, while consumeKeys consumes releases too.
struct Field : AA, IJ {
    std::vector<int> keys;
    std::vector<std::string> mouse;
    std::vector<std::string> mnemonics;
    bool consumeKeys = false;
    Field() { enableEvents(AWTEvent::FOCUS_EVENT_MASK | AWTEvent::KEY_EVENT_MASK | AWTEvent::MOUSE_EVENT_MASK); }
    bool isFocusTraversable() override { return true; }
    void processKeyEvent(KeyEvent& e) override {
        // The base class handles the event first; logging and consuming come after it, so a
        // consumed key still shows up in the log.
        AA::processKeyEvent(e);
        if (e.getID() == KeyEvent::KEY_PRESSED) keys.push_back(e.getKeyCode());
        if (consumeKeys) e.consume();
    }
    void processMouseEvent(MouseEvent& e) override {
        // Logged as "id@x,y" in the coordinates the event arrives with, which lets a test check
        // the translation into this component as well as the order.
        mouse.push_back(std::to_string(e.getID()) + "@" + std::to_string(e.getX()) + "," + std::to_string(e.getY()));
    }
    void mnemonicSignalled(int key, bool pressed) override {
        // Key code and direction in one string: N down and up give "78+" and "78-".
        mnemonics.push_back(std::to_string(key) + (pressed ? "+" : "-"));
    }
};

struct Listener : KeyListener {
    std::vector<int> keys;
    void keyPressed(KeyEvent& e) override { keys.push_back(e.getKeyCode()); }
};

// Shows an 80 by 40 frame whose content pane holds two fields side by side. The constructor
// returns with layout and first painting done, so tests can read bounds and pixels at once.
struct Fixture {
    Ref<AC> frame = make<AC>(String("Test"));
    Ref<Field> left = make<Field>(), right = make<Field>();
    Listener listener;
    Fixture() {
        AA* content = frame->getRootPane()->getContentPane();
        content->setLayoutManager(make<LD>(0));
        content->add(left, "G");
        content->add(right, "G");
        // Run before the two backgrounds are set, so the red and blue that the pixel checks look
        // for are the last colours written.
        frame->getRootPane()->trees();
        left->setBackground(Color(255, 0, 0));
        right->setBackground(Color(0, 0, 255));
        frame->addKeyListener(&listener);
        frame->setBounds(0, 0, 80, 40);
        frame->show();
        // Painting is done from the event queue; without this the surface would not show the
        // fields yet.
        queue().dispatchPending();
    }
    ~Fixture() {
        // Disposal and the final drain happen while the listener and both fields still exist,
        // since members are destroyed after this body.
        frame->dispose();
        queue().dispatchPending();
    }
    void key(int code, int mods = 0) {
        // The event names no source, so the frame itself has to find the target. Press and release
        // are both queued before either is dispatched.
        frame->postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_PRESSED, 0, mods, code, KeyEvent::CHAR_UNDEFINED));
        frame->postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_RELEASED, 0, mods, code, KeyEvent::CHAR_UNDEFINED));
        queue().dispatchPending();
    }
    // Drops the alpha byte: 0xFFFF0000 becomes 0xFF0000.
    int pixel(int x, int y) { return frame->getSurfaceImage()->getRGB(x, y) & 0xFFFFFF; }
};

}  // namespace

TEST(AC, RootPaneFillsTheWindowAndPaintsIt) {
    Fixture f;
    EXPECT_EQ(f.frame->getRootPane()->getBounds(), (Rectangle{0, 0, 80, 40}));
    EXPECT_EQ(f.left->getBounds(), (Rectangle{0, 0, 40, 40}));
    EXPECT_EQ(f.pixel(10, 10), 0xFF0000);
    EXPECT_EQ(f.pixel(60, 10), 0x0000FF);
    // A repaint request is carried out later, on the event thread.
    f.left->setBackground(Color(0, 255, 0));
    // Asks for the 10 by 10 corner: (5, 5) lies inside it and turns green after the dispatch, (15,
    // 15) lies outside and stays red.
    f.left->repaintDirect(0, 0, 10, 10);
    EXPECT_EQ(f.pixel(5, 5), 0xFF0000);
    queue().dispatchPending();
    EXPECT_EQ(f.pixel(5, 5), 0x00FF00);
    EXPECT_EQ(f.pixel(15, 15), 0xFF0000) << "only the requested area";
    EXPECT_EQ(make<AC>()->getTitle(), String(""));
}

TEST(AC, KeysGoToTheFocusedComponentThenBindingsThenListeners) {
    Fixture f;
    f.right->requestFocus();
    // Registered in lower case, yet matched by key code 'N' (78).
    f.frame->getRootPane()->registerMnemonic(f.left.get(), 'n');
    f.key('N', 8);  // Alt+N: not consumed by the field, taken by the mnemonic
    EXPECT_EQ(f.right->keys, (std::vector<int>{'N'}));
    EXPECT_EQ(f.left->mnemonics, (std::vector<std::string>{"78+", "78-"}));
    EXPECT_TRUE(f.listener.keys.empty()) << "a matched binding hides the key from the window's listeners";
    f.key('Q');
    EXPECT_EQ(f.listener.keys, (std::vector<int>{'Q'})) << "an unmatched key reaches the listeners once";
    f.right->consumeKeys = true;
    f.key('Z');
    EXPECT_EQ(f.listener.keys, (std::vector<int>{'Q'}));
}

TEST(AC, MouseGoesToTheDeepestComponentInItsCoordinatesAndPressesCapture) {
    Fixture f;
    // The right field starts at x = 40, so window x 50 becomes 10 in its coordinates; y stays 7.
    HeadlessScreen::click(*f.frame, 50, 7, InputEvent::BUTTON1_MASK, 1);
    queue().dispatchPending();
    // An assertion, not an expectation: the three indexed reads below need the entries to exist.
    // More events may follow them.
    ASSERT_GE(f.right->mouse.size(), 3u);
    EXPECT_EQ(f.right->mouse[0], "504@10,7") << "the pointer's first event over it enters it";
    EXPECT_EQ(f.right->mouse[1], "501@10,7");
    EXPECT_EQ(f.right->mouse[2], "502@10,7");
    EXPECT_TRUE(f.left->mouse.empty());
}
