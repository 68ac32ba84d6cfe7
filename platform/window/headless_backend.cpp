// platform/window/headless_backend.cpp - the headless backend: windows without a display, for tests and servers.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "platform/window/window.h"
#include "platform/window/window_backend.h"

namespace vexomir {

namespace {

std::atomic<int> gBeeps{0};

/// Windows exist only as their drawing surfaces on a virtual 1280x1024 screen. Tests inject
/// events by posting them to a window; the close box is Window::nativeCloseRequested().
class HeadlessBackend final : public WindowBackend {
public:
    const char* name() const override { return "headless"; }
    int createWindow(Window&, Kind, int, const Rectangle&) override { return next_++; }
    void destroyWindow(int) override {}
    void setTitle(int, const std::string&) override {}
    void setBounds(int, const Rectangle&) override {}
    void setVisible(int, bool) override {}
    void setModal(int, bool) override {}
    void toFront(int) override {}
    void toBack(int) override {}
    void setCursor(int, int) override {}
    void present(int, gfx::Surface&, const Rectangle&) override {}
    Dimension getScreenSize() override { return {1280, 1024}; }
    String getClipboardText() override {
        std::lock_guard<std::mutex> l(m_);
        return clip_;
    }
    void setClipboardText(const String& s) override {
        std::lock_guard<std::mutex> l(m_);
        clip_ = s.isNull() ? String("") : s;
    }
    void beep() override { ++gBeeps; }
    EventPump* pump() override { return nullptr; }

private:
    int next_ = 1;
    std::mutex m_;
    String clip_{""};
};

}  // namespace

std::unique_ptr<WindowBackend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

int HeadlessScreen::beepCount() { return gBeeps.load(); }
void HeadlessScreen::resetBeepCount() { gBeeps = 0; }

void HeadlessScreen::typeKey(Window& w, int vk, char16_t ch, int modifiers) {
    int64_t t = TickClock::now();
    w.postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_PRESSED, t, modifiers, vk, ch));
    if (ch != KeyEvent::CHAR_UNDEFINED)
        w.postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_TYPED, t, modifiers, KeyEvent::VK_UNDEFINED, ch));
    w.postEvent(make<KeyEvent>(WeakRef<Object>(), KeyEvent::KEY_RELEASED, t, modifiers, vk, ch));
}

void HeadlessScreen::holdKey(int vk, char16_t ch, int repeats, int modifiers) {
    // Each press goes to the window active when the event thread comes to it, as the display
    // sends a held key to the window that has the keyboard; the character it types follows it
    // to the same window (a box the press opened gets only what comes after).
    auto to = std::make_shared<WeakRef<Window>>();
    auto send = [=](int id, bool repeat) {
        EventQueue::invokeLater([=] {
            if (id != KeyEvent::KEY_TYPED) {
                to->reset();
                for (const Ref<Window>& w : Window::getWindows())
                    if (w->isActive()) *to = WeakRef<Window>(w.get());
            }
            Ref<Window> w = to->lock();
            if (!w) return;
            int code = id == KeyEvent::KEY_TYPED ? KeyEvent::VK_UNDEFINED : vk;
            auto key = make<KeyEvent>(WeakRef<Object>(w.get()), id, TickClock::now(), modifiers, code, ch);
            key->setAutoRepeat(repeat);
            w->dispatchEvent(*key);
        });
    };
    for (int i = 0; i <= repeats; i++) {
        send(KeyEvent::KEY_PRESSED, i > 0);
        if (ch != KeyEvent::CHAR_UNDEFINED) send(KeyEvent::KEY_TYPED, i > 0);
    }
    send(KeyEvent::KEY_RELEASED, false);
}

void HeadlessScreen::click(Window& w, int x, int y, int modifiers, int clickCount) {
    int64_t t = TickClock::now();
    bool popup = (modifiers & InputEvent::BUTTON3_MASK) && !(modifiers & InputEvent::BUTTON1_MASK);
    w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_PRESSED, t, modifiers, x, y, clickCount, popup));
    w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_RELEASED, t, modifiers, x, y, clickCount, false));
    w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_CLICKED, t, modifiers, x, y, clickCount, false));
}

void HeadlessScreen::moveMouse(Window& w, int x, int y, int modifiers) {
    // Buttons 2 and 3 share the Alt and Meta bits, so only button 1 can mark a drag here.
    int id = (modifiers & InputEvent::BUTTON1_MASK) ? MouseEvent::MOUSE_DRAGGED : MouseEvent::MOUSE_MOVED;
    w.postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(), modifiers, x, y, 0, false));
}

void HeadlessScreen::pointerEnters(Window& w, int x, int y) {
    int64_t t = TickClock::now();
    w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_ENTERED, t, 0, 0, 0, 0, false));
    w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, t, 0, x, y, 0, false));
}

void HeadlessScreen::pointerLeaves(Window& w) {
    w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_EXITED, TickClock::now(), 0, -1, -1, 0, false));
}

void HeadlessScreen::wheel(Window& w, int x, int y, double dy, double dx, int modifiers) {
    w.postEvent(make<MouseWheelEvent>(WeakRef<Object>(), TickClock::now(), modifiers, x, y, dx, dy));
}

}  // namespace vexomir
