// tests/harness/widget_harness.h - frame, input, time, recorder and picture checks of widget tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event/events.h"
#include "platform/gfx/image.h"
#include "toolkit/controls/IL_menu_receiver.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/core/IT_action_receiver.h"

namespace harness {

using namespace vexomir;

/// c's bounds in its window's coordinates (its root pane's), whichever window it stands in;
/// an empty rectangle at 0, 0 for no component.
Rectangle inWindow(AA* c);

/// A shown headless frame at 96 dpi with a fresh default theme, on virtual time that stands at
/// 0 until advanced, with the beep counter and the clipboard cleared. Components are placed at
/// fixed bounds in the content pane (outside any layout); input goes through the window as the
/// platform's would, so the root pane's capture, enter/exit, focus and key bindings all take
/// part. Coordinates of the mouse calls are those of the component placed last (`widget()`),
/// or of the component given. Every input call runs the event queue until idle afterwards.
/// One harness at a time, on the test's (event) thread; the destructor disposes the frame and
/// returns the clock to steady time.
class WidgetHarness {
public:
    explicit WidgetHarness(int frameWidth = 320, int frameHeight = 200);
    ~WidgetHarness();
    WidgetHarness(const WidgetHarness&) = delete;
    WidgetHarness& operator=(const WidgetHarness&) = delete;

    AC* frame() const { return frame_.get(); }
    AB* rootPane() const { return frame_->getRootPane(); }
    AA* content() const { return rootPane()->getContentPane(); }
    /// The component placed last; null before the first place or once it has died.
    AA* widget() const { return widget_.get(); }

    /// Adds c to `parent` (the content pane when null) at (x, y, w, h), out of any layout, then
    /// applies the theme to the whole window, lays it out and runs until idle.
    template <class T>
    Ref<T> place(const Ref<T>& c, int x, int y, int w, int h, AA* parent = nullptr) {
        placeImpl(c, x, y, w, h, parent);
        return c;
    }
    /// The theme walk over the whole window again (after changing a widget's style settings).
    void retheme();
    /// Gives c (the placed widget when null) the keyboard focus.
    void focus(AA* c = nullptr);

    // ---- keyboard: to the focused component, then the window's bindings ----
    /// One press, typed and release per character (modifiers for all three).
    void type(const std::u16string& text, int modifiers = 0);
    /// A press and a release of the key (typed too when ch is given).
    void key(int code, int modifiers = 0, char16_t ch = KeyEvent::CHAR_UNDEFINED);
    /// A single press, typed or release event; each answers whether it was consumed.
    bool keyDown(int code, int modifiers = 0, char16_t ch = KeyEvent::CHAR_UNDEFINED);
    bool keyTyped(char16_t ch, int modifiers = 0);
    bool keyUp(int code, int modifiers = 0, char16_t ch = KeyEvent::CHAR_UNDEFINED);

    // ---- mouse, in the coordinates of c (the placed widget when null) ----
    void press(int x, int y, int modifiers = InputEvent::BUTTON1_MASK, int clicks = 1, AA* c = nullptr);
    void release(int x, int y, int modifiers = InputEvent::BUTTON1_MASK, int clicks = 1, AA* c = nullptr);
    /// A move to the point (no button held), then press, release and click with the click
    /// count (a double click is click(.., 1) then click(.., 2)).
    void click(int x, int y, int clicks = 1, int modifiers = InputEvent::BUTTON1_MASK, AA* c = nullptr);
    void drag(int x, int y, int modifiers = InputEvent::BUTTON1_MASK, AA* c = nullptr);
    void move(int x, int y, int modifiers = 0, AA* c = nullptr);
    /// The pointer leaves the window.
    void leaveWindow();
    /// The mouse wheel at the point: dy notches towards the user (negative away), dx to the
    /// right. With `queued` the event is only posted (a burst is several of them, then idle()).
    void wheel(int x, int y, double dy, double dx = 0, int modifiers = 0, AA* c = nullptr, bool queued = false);

    // ---- time and the queue ----
    /// Moves virtual time on by ms, one millisecond at a time, running what falls due.
    void advance(int ms);
    /// Runs the event queue (events, due timers, paint requests) until nothing is left.
    void idle();

    // ---- platform services ----
    /// Beeps since the harness was made (the queue is run first: beeps are posted).
    int beeps();
    String clipboard() const;
    void setClipboard(const String& s);

    // ---- pictures ----
    /// 0xRRGGBB of the window pixel under point (x, y) of c (the placed widget when null),
    /// after running until idle.
    int pixel(int x, int y, AA* c = nullptr);
    /// A copy of the window's pixels, or of c's rectangle in it.
    Ref<RasterImage> snapshot(AA* c = nullptr);
    /// c's origin in window coordinates.
    Point origin(AA* c = nullptr) const;

private:
    void placeImpl(const Ref<AA>& c, int x, int y, int w, int h, AA* parent);
    void mouse(int id, int x, int y, int modifiers, int clicks, AA* c);
    bool keyEvent(int id, int code, int modifiers, char16_t ch);
    Ref<AC> frame_;
    WeakRef<AA> widget_;  // owned by its parent: removing it lets it die
    int beepBase_ = 0;
};

/// One signal a recorder heard: kind 'R' (IR generic), 'T' (IT action) or 'L' (IL menu).
struct Signal {
    Object* source;
    char kind;
    int code;             // the event or action code; 0 for menu signals
    std::string command;  // the menu command (UTF-8); empty otherwise
    bool operator==(const Signal&) const = default;
};

/// A receiver of all three kinds that logs what it hears, in order.
class SignalRecorder : public Object, public IR, public IT, public IL {
public:
    const char* className() const override { return "SignalRecorder"; }
    void genericSignalled(Object* source, int code) override { log.push_back({source, 'R', code, {}}); }
    void actionSignalled(Object* source, int action) override { log.push_back({source, 'T', action, {}}); }
    void menuSignalled(Object* source, const String& command) override {
        log.push_back({source, 'L', 0, command.isNull() ? std::string() : command.toUtf8()});
    }
    /// The codes heard, in order.
    std::vector<int> codes() const;
    void clear() { log.clear(); }
    std::vector<Signal> log;
};

/// Compares `actual` with the reference picture tests/data/<name> (PNG). Pixels whose red,
/// green or blue differ by more than `tolerance` count as different; more than `maxShare` of
/// them fails. On failure the actual picture and a difference picture (differing pixels red
/// over a faded copy) are written beside the working folder's "picture-failures/" and named in
/// the message. With STIRPOLA_UPDATE_PICTURES set in the environment the reference is written
/// anew instead, on purpose.
::testing::AssertionResult matchesPicture(const Ref<RasterImage>& actual, const std::string& name,
                                          int tolerance = 48, double maxShare = 0.01);

/// Whether two pictures have the same size and every pixel the same; on failure the three
/// pictures (actual, expected, difference) go to "picture-failures/<stem>-*.png".
::testing::AssertionResult samePixels(const Ref<RasterImage>& actual, const Ref<RasterImage>& want,
                                      const std::string& stem);

/// Whether the harness's window, after the queue ran out, shows what it shows when painted anew
/// from nothing (as when it is uncovered): a part that changed and was never drawn again
/// differs. On a difference the pictures go to "picture-failures/<stem>-*.png".
::testing::AssertionResult shownAsFresh(WidgetHarness& h, const std::string& stem);

/// The part (x, y, w, h) of a picture, cut to the picture's bounds.
Ref<RasterImage> part(const Ref<RasterImage>& img, int x, int y, int w, int h);

/// Writes an image to "picture-failures/<name>" under the working folder (for looking at a
/// picture while writing a test); returns the path.
std::string writeForViewing(const Ref<RasterImage>& img, const std::string& name);

}  // namespace harness
