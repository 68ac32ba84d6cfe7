// platform/window/window_backend.h - WindowBackend: native top-level windows, screen, clipboard, beep.
#pragma once
#include <memory>
#include <string>

#include "platform/event/event_queue.h"
#include "platform/gfx/geometry.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

class Window;
namespace gfx {
struct Surface;
}

/// The native side of top-level windows. One backend serves the process, chosen on first use:
/// `headless` (windows without a screen) only when asked for with STIRPOLA_DISPLAY=headless,
/// otherwise `sdl` on the display that DISPLAY or WAYLAND_DISPLAY names. When no display can
/// be opened there is no backend: a program asks `open` first and says so; `get` without one
/// writes why on standard error and ends the process with status 1.
/// Every call runs on the event thread (Window marshals to it); handles are small positive ints.
class WindowBackend {
public:
    enum class Kind { Frame, Dialog, Borderless };

    virtual ~WindowBackend() = default;
    virtual const char* name() const = 0;

    virtual int createWindow(Window& w, Kind kind, int ownerHandle, const Rectangle& bounds) = 0;
    virtual void destroyWindow(int h) = 0;
    virtual void setTitle(int h, const std::string& utf8) = 0;
    virtual void setBounds(int h, const Rectangle& r) = 0;
    virtual void setVisible(int h, bool visible) = 0;
    virtual void setModal(int h, bool modal) = 0;
    virtual void toFront(int h) = 0;
    virtual void toBack(int h) = 0;
    virtual void setCursor(int h, int type) = 0;
    /// Shows the part r of the window's drawing surface on the screen.
    virtual void present(int h, gfx::Surface& backing, const Rectangle& r) = 0;

    virtual Dimension getScreenSize() = 0;
    virtual String getClipboardText() = 0;
    virtual void setClipboardText(const String& s) = 0;
    virtual void beep() = 0;
    /// The pump the event queue waits in; null when the backend has no native events.
    virtual EventPump* pump() = 0;

    /// Chooses the backend now, on the event thread: false when no display can be opened and
    /// running without windows was not asked for; `why` then says what was missing or what the
    /// display answered ("neither DISPLAY nor WAYLAND_DISPLAY is set"). Nothing is written.
    static bool open(std::string* why = nullptr);
    /// The process's backend (made on first use, on the event thread).
    static WindowBackend& get();
    /// True when the headless backend is in use.
    static bool isHeadless();
};

/// Input injection and counters for tests. The injected events are posted to the window as a
/// real keyboard or mouse would send them (time stamps from TickClock); they arrive when the
/// event thread next dispatches. Any backend; meant for the headless one.
struct HeadlessScreen {
    static int beepCount();
    static void resetBeepCount();
    /// KEY_PRESSED (vk, ch), KEY_TYPED (ch) unless ch is KeyEvent::CHAR_UNDEFINED, KEY_RELEASED.
    static void typeKey(Window& w, int vk, char16_t ch, int modifiers = 0);
    /// A key held down as the display gives it: the press (and its character) to the active
    /// window, then `repeats` repeated presses (each with its character) and the release, each
    /// to the window active when the event thread comes to it (a box opened by the press gets
    /// the repeats and the release, as it has the keyboard by then).
    static void holdKey(int vk, char16_t ch, int repeats, int modifiers = 0);
    /// MOUSE_PRESSED, MOUSE_RELEASED and MOUSE_CLICKED at (x, y) in window coordinates.
    static void click(Window& w, int x, int y, int modifiers = 16, int clickCount = 1);
    /// MOUSE_MOVED, or MOUSE_DRAGGED when `modifiers` hold button 1.
    static void moveMouse(Window& w, int x, int y, int modifiers = 0);
    /// The pointer coming into the window at (x, y) as the display tells it: MOUSE_ENTERED, then
    /// MOUSE_MOVED at its place (a box that closed over it, or the pointer brought in from
    /// another window or the bare screen).
    static void pointerEnters(Window& w, int x, int y);
    /// The pointer leaving the window for another one or the bare screen: MOUSE_EXITED at (-1, -1).
    static void pointerLeaves(Window& w);
    /// MOUSE_WHEEL at (x, y): dy notches towards the user (negative away), dx to the right.
    static void wheel(Window& w, int x, int y, double dy, double dx = 0, int modifiers = 0);
};

std::unique_ptr<WindowBackend> makeHeadlessBackend();
/// Null when SDL cannot open a display; `why` then holds SDL's reason.
std::unique_ptr<WindowBackend> makeSdlBackend(std::string* why = nullptr);

}  // namespace vexomir
