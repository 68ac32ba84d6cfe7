// tests/app/tools/tool_window_driver.h - ToolWindowDriver: the harness's mouse, keys and pixels aimed at a tool
// window of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/event/tick_clock.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/AT_cursor_timer.h"

namespace tooltest {

using namespace vexomir;

/// Gives the window the harness's theme and shows it.
template <class W>
void showThemed(harness::WidgetHarness& h, W& w) {
    w.getRootPane()->setIH(h.rootPane()->getIH());
    w.getRootPane()->trees();
    w.show();
    h.idle();
}

/// Sends input to a shown tool window (a frame other than the harness's) as the platform
/// would, in the coordinates of one of its components, and reads its pixels. The harness
/// gives the 96-dpi resolution, the fresh theme and virtual time; the driver runs its queue.
template <class W>
class ToolWindowDriver {
public:
    ToolWindowDriver(harness::WidgetHarness& h, W& w) : h_(h), w_(w) {}

    Point origin(AA* c) const {
        Point p{0, 0};
        for (AA* k = c; k && !k->isRootPane(); k = k->getParent()) {
            p.x += k->getX();
            p.y += k->getY();
        }
        return p;
    }
    void mouse(int id, int x, int y, int modifiers, int clicks, AA* c) {
        Point o = origin(c);
        w_.postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(), modifiers, o.x + x, o.y + y, clicks,
                                      false));
        h_.idle();
    }
    void move(AA* c, int x, int y) { mouse(MouseEvent::MOUSE_MOVED, x, y, 0, 0, c); }
    void click(AA* c, int x, int y, int clicks = 1, int modifiers = InputEvent::BUTTON1_MASK) {
        move(c, x, y);
        mouse(MouseEvent::MOUSE_PRESSED, x, y, modifiers, clicks, c);
        mouse(MouseEvent::MOUSE_RELEASED, x, y, modifiers, clicks, c);
        mouse(MouseEvent::MOUSE_CLICKED, x, y, modifiers, clicks, c);
    }
    void doubleClick(AA* c, int x, int y) {
        click(c, x, y, 1);
        click(c, x, y, 2);
    }
    void leave() {
        w_.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_EXITED, TickClock::now(), 0, -1, -1, 0,
                                      false));
        h_.idle();
    }
    bool key(int code, int modifiers = 0, char16_t ch = KeyEvent::CHAR_UNDEFINED) {
        KeyEvent e(WeakRef<Object>(&w_), KeyEvent::KEY_PRESSED, TickClock::now(), modifiers, code, ch);
        bool consumed = w_.getRootPane()->windowKeyEvent(e);
        h_.idle();
        KeyEvent up(WeakRef<Object>(&w_), KeyEvent::KEY_RELEASED, TickClock::now(), modifiers, code, ch);
        w_.getRootPane()->windowKeyEvent(up);
        h_.idle();
        return consumed;
    }
    void type(const std::u16string& text) {
        for (char16_t ch : text) {
            KeyEvent e(WeakRef<Object>(&w_), KeyEvent::KEY_TYPED, TickClock::now(), 0, KeyEvent::VK_UNDEFINED, ch);
            w_.getRootPane()->windowKeyEvent(e);
            h_.idle();
        }
    }
    Ref<RasterImage> snapshot(AA* c = nullptr) {
        h_.idle();
        Ref<RasterImage> all = w_.getSurfaceImage();
        if (!c) return all;
        Point o = origin(c);
        int w = c->getWidth(), hh = c->getHeight();
        IntArray px(w * hh);
        all->getRGB(o.x, o.y, w, hh, px, 0, w);
        return RasterImage::fromPixels(w, hh, px, 0, w);
    }
    int pixel(AA* c, int x, int y) {
        h_.idle();
        Point o = origin(c);
        return w_.getSurfaceImage()->getRGB(o.x + x, o.y + y) & 0xFFFFFF;
    }

private:
    harness::WidgetHarness& h_;
    W& w_;
};

}  // namespace tooltest

namespace tooltest {

/// A copy of the pixels the window shows now (its surface is shared, so a later paint would
/// change a plain snapshot of it).
inline Ref<RasterImage> shownNow(Window& w) {
    Ref<RasterImage> s = w.getSurfaceImage();
    int width = s->getWidth(), height = s->getHeight();
    IntArray px(width * height);
    s->getRGB(0, 0, width, height, px, 0, width);
    return RasterImage::fromPixels(width, height, px, 0, width);
}

/// Whether the pane's window shows what a whole fresh paint of it shows: its pixels after the
/// queue ran out, against those after it was painted anew from nothing (as when it is uncovered
/// or resized). A part that changed and was never repainted differs. On a difference both
/// pictures are written for viewing as `name`-shown.png and `name`-fresh.png.
/// The text cursor blinks on the pane's timer, on the steady clock in the frame's tests: the
/// timer is held for the comparison, so that a blink between the two pictures is no difference
/// (the cursor stays as it was shown; the timer runs again after).
inline ::testing::AssertionResult paintedAsFresh(AB& pane, const std::string& name) {
    struct HeldBlink {
        AT* timer;
        bool wasRunning;
        ~HeldBlink() {
            if (wasRunning) timer->start();
        }
    };
    AT* blink = pane.getCursorTimer();
    HeldBlink held{blink, blink && blink->isRunning()};
    if (held.wasRunning) blink->stop();
    Window& w = *pane.getWindow();
    auto& q = EventQueue::getSystemEventQueue();
    auto drain = [&q] {
        for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
        }
    };
    drain();
    Ref<RasterImage> shown = shownNow(w);
    w.repaint();
    drain();
    Ref<RasterImage> fresh = shownNow(w);
    if (shown->getWidth() != fresh->getWidth() || shown->getHeight() != fresh->getHeight())
        return ::testing::AssertionFailure() << name << ": the window changed its size";
    int differ = 0, left = shown->getWidth(), top = shown->getHeight(), right = -1, bottom = -1;
    for (int y = 0; y < shown->getHeight(); y++)
        for (int x = 0; x < shown->getWidth(); x++)
            if ((shown->getRGB(x, y) & 0xFFFFFF) != (fresh->getRGB(x, y) & 0xFFFFFF)) {
                differ++;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (differ == 0) return ::testing::AssertionSuccess();
    std::string a = harness::writeForViewing(shown, name + "-shown.png");
    std::string b = harness::writeForViewing(fresh, name + "-fresh.png");
    return ::testing::AssertionFailure() << name << ": " << differ << " pixels differ from a fresh paint, within ("
                                         << left << ", " << top << ") to (" << right << ", " << bottom << "); see "
                                         << a << " and " << b;
}

/// The same for a window with a root pane of its own (a frame, a dialog, a tool window).
template <class W>
::testing::AssertionResult paintedAsFresh(W& w, const std::string& name) {
    return paintedAsFresh(*w.getRootPane(), name);
}

/// Sets the current theme's font step for the life of the guard (the tool windows take the
/// current theme when they are built) and puts the step before back after.
class FontStep {
public:
    explicit FontStep(int step) : kept_(AH::getCurrentInstance()->getFontStep()) {
        AH::getCurrentInstance()->setFonts(step);
    }
    ~FontStep() { AH::getCurrentInstance()->setFonts(kept_); }
    FontStep(const FontStep&) = delete;
    FontStep& operator=(const FontStep&) = delete;

private:
    int kept_;
};

}  // namespace tooltest
