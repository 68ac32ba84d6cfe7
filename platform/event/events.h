// platform/event/events.h - AWTEvent and the component, focus, key, mouse, window, paint and invocation events.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/gfx/geometry.h"
#include "platform/lang/lang_object.h"

namespace vexomir {

class Window;

/// Something events are delivered to: windows and the toolkit's components. The event queue
/// calls dispatchEvent on the event thread for every event whose source is a living target.
class EventTarget : public Object {
public:
    virtual void dispatchEvent(class AWTEvent& e) = 0;
};

/// Root of every event. The source is held weakly: an event whose source has died is dropped
/// by the queue. Ids up to RESERVED_ID_MAX belong to the platform; the toolkit's own events
/// use higher ids and ride the same queue.
class AWTEvent : public Object {
public:
    static constexpr int64_t COMPONENT_EVENT_MASK = 1, CONTAINER_EVENT_MASK = 2, FOCUS_EVENT_MASK = 4,
                             KEY_EVENT_MASK = 8, MOUSE_EVENT_MASK = 16, MOUSE_MOTION_EVENT_MASK = 32,
                             WINDOW_EVENT_MASK = 64, ACTION_EVENT_MASK = 128, ADJUSTMENT_EVENT_MASK = 256,
                             ITEM_EVENT_MASK = 512, TEXT_EVENT_MASK = 1024, MOUSE_WHEEL_EVENT_MASK = 131072;
    static constexpr int RESERVED_ID_MAX = 1999;

    AWTEvent(const WeakRef<Object>& source, int id) : source_(source), id_(id) {}
    const char* className() const override { return "AWTEvent"; }

    int getID() const { return id_; }
    /// The source, or null once it has died.
    Object* getSource() const { return source_.get(); }
    const WeakRef<Object>& source() const { return source_; }
    void setSource(const WeakRef<Object>& s) { source_ = s; }
    void consume() { consumed_ = true; }
    bool isConsumed() const { return consumed_; }
    String paramString() const;
    String toString() const override;

protected:
    WeakRef<Object> source_;
    int id_;
    bool consumed_ = false;
};

/// Moved 100, resized 101, shown 102, hidden 103.
class ComponentEvent : public AWTEvent {
public:
    static constexpr int COMPONENT_MOVED = 100, COMPONENT_RESIZED = 101, COMPONENT_SHOWN = 102, COMPONENT_HIDDEN = 103;
    using AWTEvent::AWTEvent;
    const char* className() const override { return "ComponentEvent"; }
};

/// Gained 1004, lost 1005.
class FocusEvent : public ComponentEvent {
public:
    static constexpr int FOCUS_GAINED = 1004, FOCUS_LOST = 1005;
    FocusEvent(const WeakRef<Object>& source, int id, bool temporary = false)
        : ComponentEvent(source, id), temporary_(temporary) {}
    const char* className() const override { return "FocusEvent"; }
    bool isTemporary() const { return temporary_; }

private:
    bool temporary_;
};

/// Keyboard and mouse events: modifiers and time stamp. Button 2 shares the Alt bit and button 3
/// the Meta bit, as programs of this kind expect.
class InputEvent : public ComponentEvent {
public:
    static constexpr int SHIFT_MASK = 1, CTRL_MASK = 2, META_MASK = 4, ALT_MASK = 8, BUTTON1_MASK = 16,
                         BUTTON2_MASK = 8, BUTTON3_MASK = 4;
    InputEvent(const WeakRef<Object>& source, int id, int64_t when, int modifiers)
        : ComponentEvent(source, id), when_(when), modifiers_(modifiers) {}
    int getModifiers() const { return modifiers_; }
    void setModifiers(int m) { modifiers_ = m; }
    int64_t getWhen() const { return when_; }
    bool isShiftDown() const { return modifiers_ & SHIFT_MASK; }
    bool isControlDown() const { return modifiers_ & CTRL_MASK; }
    bool isMetaDown() const { return modifiers_ & META_MASK; }
    bool isAltDown() const { return modifiers_ & ALT_MASK; }

private:
    int64_t when_;
    int modifiers_;
};

/// Typed 400, pressed 401, released 402. A typed event carries a character and VK_UNDEFINED;
/// pressed and released carry a key code and the character it gives, or CHAR_UNDEFINED.
class KeyEvent : public InputEvent {
public:
    static constexpr int KEY_TYPED = 400, KEY_PRESSED = 401, KEY_RELEASED = 402;
    static constexpr char16_t CHAR_UNDEFINED = 0xFFFF;
    static constexpr int VK_UNDEFINED = 0, VK_CANCEL = 3, VK_BACK_SPACE = 8, VK_TAB = 9, VK_ENTER = 10, VK_CLEAR = 12,
                         VK_SHIFT = 16, VK_CONTROL = 17, VK_ALT = 18, VK_PAUSE = 19, VK_CAPS_LOCK = 20, VK_ESCAPE = 27,
                         VK_SPACE = 32, VK_PAGE_UP = 33, VK_PAGE_DOWN = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37,
                         VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_COMMA = 44, VK_MINUS = 45, VK_PERIOD = 46,
                         VK_SLASH = 47, VK_0 = 48, VK_9 = 57, VK_SEMICOLON = 59, VK_EQUALS = 61, VK_A = 65, VK_Z = 90,
                         VK_OPEN_BRACKET = 91, VK_BACK_SLASH = 92, VK_CLOSE_BRACKET = 93, VK_NUMPAD0 = 96,
                         VK_NUMPAD9 = 105, VK_MULTIPLY = 106, VK_ADD = 107, VK_SEPARATOR = 108, VK_SUBTRACT = 109,
                         VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112, VK_F12 = 123, VK_DELETE = 127,
                         VK_NUM_LOCK = 144, VK_SCROLL_LOCK = 145, VK_PRINTSCREEN = 154, VK_INSERT = 155, VK_HELP = 156,
                         VK_META = 157, VK_BACK_QUOTE = 192, VK_QUOTE = 222, VK_KP_UP = 224, VK_KP_DOWN = 225,
                         VK_KP_LEFT = 226, VK_KP_RIGHT = 227;

    KeyEvent(const WeakRef<Object>& source, int id, int64_t when, int modifiers, int keyCode, char16_t keyChar)
        : InputEvent(source, id, when, modifiers), keyCode_(keyCode), keyChar_(keyChar) {}
    const char* className() const override { return "KeyEvent"; }
    int getKeyCode() const { return keyCode_; }
    void setKeyCode(int k) { keyCode_ = k; }
    char16_t getKeyChar() const { return keyChar_; }
    void setKeyChar(char16_t c) { keyChar_ = c; }
    /// Keys that give no character: arrows, Home/End, page keys, function keys and the like.
    bool isActionKey() const;
    /// A press the display repeats while the key is held (and the characters it types), as
    /// opposed to the key's first press.
    bool isAutoRepeat() const { return repeat_; }
    void setAutoRepeat(bool b) { repeat_ = b; }

private:
    int keyCode_;
    char16_t keyChar_;
    bool repeat_ = false;
};

/// Clicked 500, pressed 501, released 502, moved 503, entered 504, exited 505, dragged 506.
class MouseEvent : public InputEvent {
public:
    static constexpr int MOUSE_CLICKED = 500, MOUSE_PRESSED = 501, MOUSE_RELEASED = 502, MOUSE_MOVED = 503,
                         MOUSE_ENTERED = 504, MOUSE_EXITED = 505, MOUSE_DRAGGED = 506;
    MouseEvent(const WeakRef<Object>& source, int id, int64_t when, int modifiers, int x, int y, int clickCount,
               bool popupTrigger)
        : InputEvent(source, id, when, modifiers), x_(x), y_(y), clickCount_(clickCount), popup_(popupTrigger) {}
    const char* className() const override { return "MouseEvent"; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    Point getPoint() const { return {x_, y_}; }
    void translatePoint(int dx, int dy) {
        x_ += dx;
        y_ += dy;
    }
    int getClickCount() const { return clickCount_; }
    bool isPopupTrigger() const { return popup_; }

private:
    int x_, y_, clickCount_;
    bool popup_;
};

/// The mouse wheel turned (507), at the pointer's place like the other mouse events. The
/// amounts are in notches of a wheel since the last event (a trackpad or a smooth wheel sends
/// fractions): y positive when the wheel turns towards the user, so that the content moves on
/// towards its end; x positive for a turn to the right (a tilted wheel or a sideways swipe).
/// The modifiers hold the keys and the buttons held as the wheel turned.
class MouseWheelEvent : public MouseEvent {
public:
    static constexpr int MOUSE_WHEEL = 507;
    MouseWheelEvent(const WeakRef<Object>& source, int64_t when, int modifiers, int x, int y, double wheelX,
                    double wheelY)
        : MouseEvent(source, MOUSE_WHEEL, when, modifiers, x, y, 0, false), wheelX_(wheelX), wheelY_(wheelY) {}
    const char* className() const override { return "MouseWheelEvent"; }
    double getWheelX() const { return wheelX_; }
    double getWheelY() const { return wheelY_; }

private:
    double wheelX_, wheelY_;
};

/// Opened 200, closing 201, closed 202, iconified 203, deiconified 204, activated 205, deactivated 206.
class WindowEvent : public ComponentEvent {
public:
    static constexpr int WINDOW_OPENED = 200, WINDOW_CLOSING = 201, WINDOW_CLOSED = 202, WINDOW_ICONIFIED = 203,
                         WINDOW_DEICONIFIED = 204, WINDOW_ACTIVATED = 205, WINDOW_DEACTIVATED = 206;
    using ComponentEvent::ComponentEvent;
    const char* className() const override { return "WindowEvent"; }
    /// The window the event concerns, or null once it is gone.
    Window* getWindow() const;
};

/// Paint 800, update 801: a rectangle of the source to draw again.
class PaintEvent : public ComponentEvent {
public:
    static constexpr int PAINT = 800, UPDATE = 801;
    PaintEvent(const WeakRef<Object>& source, int id, const Rectangle& r) : ComponentEvent(source, id), rect_(r) {}
    const char* className() const override { return "PaintEvent"; }
    Rectangle getUpdateRect() const { return rect_; }

private:
    Rectangle rect_;
};

/// A call to run on the event thread (id 1200). With a source, it is dropped once the source
/// has died, so a deferred call to a disposed window never runs.
class InvocationEvent : public AWTEvent {
public:
    static constexpr int INVOCATION_DEFAULT = 1200;
    InvocationEvent(const WeakRef<Object>& source, std::function<void()> fn, bool needsSource = false)
        : AWTEvent(source, INVOCATION_DEFAULT), fn_(std::move(fn)), needsSource_(needsSource) {}
    const char* className() const override { return "InvocationEvent"; }
    void dispatch() {
        if (fn_) fn_();
    }
    bool needsSource() const { return needsSource_; }

private:
    std::function<void()> fn_;
    bool needsSource_;
};

}  // namespace vexomir
