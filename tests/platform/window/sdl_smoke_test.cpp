// tests/platform/window/sdl_smoke_test.cpp - real SDL windows, run only when the sdl backend is chosen:
//   STIRPOLA_DISPLAY=sdl xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/toolkit_tests --gtest_filter='SdlSmoke.*'
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "platform/gfx/image.h"
#include "platform/window/frame.h"
#include "platform/window/toolkit.h"

using namespace vexomir;

namespace {
// Each event id is recorded before Frame handles it, so the list shows arrival order. The red
// square covers 10 to 59 on both axes, which puts the pixel tested later, (20, 20), well inside
// it.
class PaintedFrame : public Frame {
public:
    PaintedFrame() : Frame("Smoke") {}
    std::vector<int> ids;
    void processEvent(AWTEvent& e) override {
        ids.push_back(e.getID());
        Frame::processEvent(e);
    }
    void paint(Graphics& g) override {
        g.setColor(Color::red);
        g.fillRect(10, 10, 50, 50);
        g.setColor(Color::black);
        g.drawString("Stirpola", 10, 90);
    }
};
}  // namespace

TEST(SdlSmoke, RealWindowShowsPaintsAndWakesTheLoop) {
    if (WindowBackend::isHeadless()) GTEST_SKIP() << "needs STIRPOLA_DISPLAY=sdl and a display";
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto f = make<PaintedFrame>();
    f->setBounds(50, 50, 200, 120);
    f->setVisible(true);
    // A call from another thread must wake the loop out of its native wait.
    std::atomic<bool> called{false};
    // The 200 ms pause gives the loop below time to go into its wait before the call is posted.
    // Posted at once, the call could already be queued when the loop starts, and no wake-up would
    // be tested.
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EventQueue::invokeLater([&] { called = true; });
    });
    q.runUntil([&] { return called.load(); });
    // Join before the locals captured by reference go away; destroying a thread that is still
    // joinable would also terminate the program.
    t.join();
    bool timer = false;
    q.scheduleTimer(100, [&] { timer = true; });
    q.runUntil([&] { return timer; });
    EXPECT_NE(std::find(f->ids.begin(), f->ids.end(), WindowEvent::WINDOW_OPENED), f->ids.end());
    // Pixels come back as signed ARGB, hence the cast of opaque red to int32_t.
    EXPECT_EQ(f->getSurfaceImage()->getRGB(20, 20), int32_t(0xFFFF0000));
    Dimension screen = Toolkit::getScreenSize();
    EXPECT_GE(screen.width, 1024);
    Toolkit::getSystemClipboard().setText("smoke");
    EXPECT_EQ(Toolkit::getSystemClipboard().getText(), String("smoke"));
    f->dispose();
    q.dispatchPending();
}

namespace {
class TypedFrame : public Frame {
public:
    TypedFrame() : Frame("Typed text") {}
    std::u16string typed;
    bool opened = false;
    void processEvent(AWTEvent& e) override {
        if (e.getID() == WindowEvent::WINDOW_OPENED) opened = true;
        // The cast relies on the id: an event with KEY_TYPED is taken to be a KeyEvent.
        if (e.getID() == KeyEvent::KEY_TYPED) typed += static_cast<KeyEvent&>(e).getKeyChar();
        Frame::processEvent(e);
    }
};
}  // namespace

// Text typed in one go (an input method, a paste of keys) reaches the window character by
// character, every one of them as it was typed.
TEST(SdlSmoke, TypedTextArrivesWhole) {
    if (WindowBackend::isHeadless()) GTEST_SKIP() << "needs STIRPOLA_DISPLAY=sdl and a display";
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto f = make<TypedFrame>();
    f->setBounds(50, 50, 200, 120);
    f->setVisible(true);
    q.runUntil([&] { return f->opened; });
    Uint32 id = 0;
    // SDL events name their window by SDL's own id, so the ids are searched for the window with
    // this title. The string must stay the same as the one TypedFrame's constructor passes;
    // unknown ids give null and are passed over.
    for (Uint32 i = 1; i < 4096; i++) {
        SDL_Window* w = SDL_GetWindowFromID(i);
        if (w && std::strcmp(SDL_GetWindowTitle(w), "Typed text") == 0) id = i;
    }
    ASSERT_NE(id, 0u);
    // The three escaped pairs are two-byte UTF-8 letters, so 21 bytes become 18 UTF-16 units. That
    // count ends the wait below.
    const char* text = "Stirpola \xC3\x84\xC3\x96\xC3\x9C typed";
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = id;
    // The event was zeroed above and the copy stops one byte short of the array, so the text stays
    // terminated.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_SetModState(KMOD_NONE);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    std::u16string want = String::fromUtf8(text).str();
    bool late = false;
    // Bounds the wait: if characters go missing, the loop ends after two seconds and the
    // comparison fails, instead of the test hanging.
    q.scheduleTimer(2000, [&] { late = true; });
    q.runUntil([&] { return late || f->typed.size() >= want.size(); });
    EXPECT_EQ(f->typed, want);
    f->dispose();
    q.dispatchPending();
}
