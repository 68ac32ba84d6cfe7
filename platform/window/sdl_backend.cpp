// platform/window/sdl_backend.cpp - the sdl backend: real windows through SDL2, drawn from cairo surfaces.
#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <mutex>
#include <string>

#if VEXOMIR_HAVE_X11
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

#include "platform/event/tick_clock.h"
#include "platform/gfx/cairo_surface.h"
#include "platform/window/frame.h"
#include "platform/window/window.h"
#include "platform/window/window_backend.h"
#include "platform/window/x11_selection.h"

namespace vexomir {

namespace {

int vkOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyEvent::VK_A + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return KeyEvent::VK_0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyEvent::VK_F1 + (k - SDLK_F1);
    switch (k) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyEvent::VK_ENTER;
        case SDLK_BACKSPACE: return KeyEvent::VK_BACK_SPACE;
        case SDLK_TAB: return KeyEvent::VK_TAB;
        case SDLK_ESCAPE: return KeyEvent::VK_ESCAPE;
        case SDLK_SPACE: return KeyEvent::VK_SPACE;
        case SDLK_DELETE: return KeyEvent::VK_DELETE;
        case SDLK_INSERT: return KeyEvent::VK_INSERT;
        case SDLK_HOME: return KeyEvent::VK_HOME;
        case SDLK_END: return KeyEvent::VK_END;
        case SDLK_PAGEUP: return KeyEvent::VK_PAGE_UP;
        case SDLK_PAGEDOWN: return KeyEvent::VK_PAGE_DOWN;
        case SDLK_LEFT: return KeyEvent::VK_LEFT;
        case SDLK_RIGHT: return KeyEvent::VK_RIGHT;
        case SDLK_UP: return KeyEvent::VK_UP;
        case SDLK_DOWN: return KeyEvent::VK_DOWN;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return KeyEvent::VK_SHIFT;
        case SDLK_LCTRL: case SDLK_RCTRL: return KeyEvent::VK_CONTROL;
        case SDLK_LALT: case SDLK_RALT: return KeyEvent::VK_ALT;
        case SDLK_LGUI: case SDLK_RGUI: return KeyEvent::VK_META;
        case SDLK_CAPSLOCK: return KeyEvent::VK_CAPS_LOCK;
        case SDLK_NUMLOCKCLEAR: return KeyEvent::VK_NUM_LOCK;
        case SDLK_SCROLLLOCK: return KeyEvent::VK_SCROLL_LOCK;
        case SDLK_PAUSE: return KeyEvent::VK_PAUSE;
        case SDLK_PRINTSCREEN: return KeyEvent::VK_PRINTSCREEN;
        case SDLK_HELP: return KeyEvent::VK_HELP;
        case SDLK_COMMA: return KeyEvent::VK_COMMA;
        case SDLK_MINUS: return KeyEvent::VK_MINUS;
        case SDLK_PERIOD: return KeyEvent::VK_PERIOD;
        case SDLK_SLASH: return KeyEvent::VK_SLASH;
        case SDLK_SEMICOLON: return KeyEvent::VK_SEMICOLON;
        case SDLK_EQUALS: return KeyEvent::VK_EQUALS;
        case SDLK_LEFTBRACKET: return KeyEvent::VK_OPEN_BRACKET;
        case SDLK_RIGHTBRACKET: return KeyEvent::VK_CLOSE_BRACKET;
        case SDLK_BACKSLASH: return KeyEvent::VK_BACK_SLASH;
        case SDLK_BACKQUOTE: return KeyEvent::VK_BACK_QUOTE;
        case SDLK_QUOTE: return KeyEvent::VK_QUOTE;
        case SDLK_KP_0: case SDLK_KP_1: case SDLK_KP_2: case SDLK_KP_3: case SDLK_KP_4:
        case SDLK_KP_5: case SDLK_KP_6: case SDLK_KP_7: case SDLK_KP_9: {
            static const int pad[] = {SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4, SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
            if (!(SDL_GetModState() & KMOD_NUM)) {
                if (k == SDLK_KP_4) return KeyEvent::VK_KP_LEFT;
                if (k == SDLK_KP_6) return KeyEvent::VK_KP_RIGHT;
                if (k == SDLK_KP_2) return KeyEvent::VK_KP_DOWN;
            }
            if (k == SDLK_KP_0) return KeyEvent::VK_NUMPAD0;
            for (int i = 0; i < 9; ++i)
                if (pad[i] == k) return KeyEvent::VK_NUMPAD0 + 1 + i;
            return KeyEvent::VK_UNDEFINED;
        }
        case SDLK_KP_8: return (SDL_GetModState() & KMOD_NUM) ? KeyEvent::VK_NUMPAD0 + 8 : KeyEvent::VK_KP_UP;
        case SDLK_KP_MULTIPLY: return KeyEvent::VK_MULTIPLY;
        case SDLK_KP_PLUS: return KeyEvent::VK_ADD;
        case SDLK_KP_MINUS: return KeyEvent::VK_SUBTRACT;
        case SDLK_KP_DIVIDE: return KeyEvent::VK_DIVIDE;
        case SDLK_KP_PERIOD: return KeyEvent::VK_DECIMAL;
        default: return KeyEvent::VK_UNDEFINED;
    }
}

int keyModifiers(Uint16 mod) {
    int m = 0;
    if (mod & KMOD_SHIFT) m |= InputEvent::SHIFT_MASK;
    if (mod & KMOD_CTRL) m |= InputEvent::CTRL_MASK;
    if (mod & KMOD_GUI) m |= InputEvent::META_MASK;
    if (mod & KMOD_ALT) m |= InputEvent::ALT_MASK;
    return m;
}

int buttonMask(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return InputEvent::BUTTON1_MASK;
        case SDL_BUTTON_MIDDLE: return InputEvent::BUTTON2_MASK;
        case SDL_BUTTON_RIGHT: return InputEvent::BUTTON3_MASK;
        default: return 0;
    }
}

// The control character a key gives on its own, for keys that send no text input.
char16_t controlChar(int vk, int mods, SDL_Keycode k) {
    switch (vk) {
        case KeyEvent::VK_ENTER: return 10;
        case KeyEvent::VK_BACK_SPACE: return 8;
        case KeyEvent::VK_TAB: return 9;
        case KeyEvent::VK_ESCAPE: return 27;
        case KeyEvent::VK_DELETE: return 127;
        default: break;
    }
    if ((mods & InputEvent::CTRL_MASK) && k >= SDLK_a && k <= SDLK_z) return char16_t(1 + (k - SDLK_a));
    return KeyEvent::CHAR_UNDEFINED;
}

class SdlBackend;

#if VEXOMIR_HAVE_X11
// An X error (a request naming a window that was closed meanwhile, say) is written to the
// standard error stream, the run log, as one line, and the program goes on; Xlib's own handler
// would end the process.
int logXError(Display* d, XErrorEvent* e) {
    char text[160] = "", request[80] = "", code[16];
    XGetErrorText(d, e->error_code, text, sizeof text);
    std::snprintf(code, sizeof code, "%d", int(e->request_code));
    XGetErrorDatabaseText(d, "XRequest", code, code, request, sizeof request);
    std::fprintf(stderr, "X error ignored: %s, request %s (%d.%d), resource 0x%lx\n", text, request,
                 int(e->request_code), int(e->minor_code), static_cast<unsigned long>(e->resourceid));
    std::fflush(stderr);
    return 0;
}
#endif

// The loop waits on the display's connection and on a pipe of its own: another thread wakes it
// by writing a byte into the pipe, never by sending an event to one of the windows (which may
// be closing by the time the display server gets the request).
class SdlPump final : public EventPump {
public:
    explicit SdlPump(SdlBackend& b) : b_(b) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            wakeRead_ = fds[0];
            wakeWrite_ = fds[1];
        }
    }
    ~SdlPump() override {
        if (wakeRead_ >= 0) ::close(wakeRead_);
        if (wakeWrite_ >= 0) ::close(wakeWrite_);
    }
    void poll() override;
    void wait(int64_t millis) override;
    void wake() override;
    void idle() override { Window::presentAll(); }
    /// The display connection's descriptor, once a window has told it; -1 before.
    int displayFd = -1;

private:
    SdlBackend& b_;
    int wakeRead_ = -1, wakeWrite_ = -1;
};

class SdlBackend final : public WindowBackend {
public:
    SdlBackend() : pump_(*this) {
        const char* driver = SDL_GetCurrentVideoDriver();
        x11_ = driver && std::strcmp(driver, "x11") == 0;
    }
    ~SdlBackend() override = default;
    const char* name() const override { return "sdl"; }

    int createWindow(Window& w, Kind kind, int ownerHandle, const Rectangle& r) override {
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        if (kind == Kind::Borderless) flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
        SDL_Window* sw = SDL_CreateWindow("", r.x, r.y, std::max(r.width, 1), std::max(r.height, 1), flags);
        if (!sw) throw RuntimeError(std::string("window cannot be made: ") + SDL_GetError());
        if (pump_.displayFd < 0) {
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
#if VEXOMIR_HAVE_X11
            if (SDL_GetWindowWMInfo(sw, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
                pump_.displayFd = ConnectionNumber(info.info.x11.display);
                xdisplay_ = info.info.x11.display;
            }
#endif
        }
        int h = next_++;
        Native n;
        n.win = sw;
        n.owner = ownerHandle;
        n.target = WeakRef<Window>(&w);
        natives_[h] = n;
        byId_[SDL_GetWindowID(sw)] = h;
        return h;
    }
    void destroyWindow(int h) override {
        auto it = natives_.find(h);
        if (it == natives_.end()) return;
        byId_.erase(SDL_GetWindowID(it->second.win));
        SDL_DestroyWindow(it->second.win);
        natives_.erase(it);
    }
    void setTitle(int h, const std::string& t) override {
        if (auto* n = find(h)) SDL_SetWindowTitle(n->win, t.c_str());
    }
    void setBounds(int h, const Rectangle& r) override {
        if (auto* n = find(h)) {
            SDL_SetWindowPosition(n->win, r.x, r.y);
            SDL_SetWindowSize(n->win, std::max(r.width, 1), std::max(r.height, 1));
        }
    }
    void setVisible(int h, bool v) override {
        auto* n = find(h);
        if (!n) return;
        if (v) {
            SDL_ShowWindow(n->win);
            if (n->modal && n->owner)
                if (auto* o = find(n->owner)) SDL_SetWindowModalFor(n->win, o->win);
            SDL_RaiseWindow(n->win);
        } else {
            SDL_HideWindow(n->win);
        }
    }
    void setModal(int h, bool m) override {
        if (auto* n = find(h)) n->modal = m;
    }
    void toFront(int h) override {
        if (auto* n = find(h)) SDL_RaiseWindow(n->win);
    }
    void toBack(int) override {}  // SDL has no lowering call; the window stays where it is
    void setCursor(int h, int type) override {
        auto* n = find(h);
        if (!n) return;
        n->cursor = type;
        if (SDL_GetMouseFocus() == n->win) applyCursor(type);
    }
    void present(int h, gfx::Surface& backing, const Rectangle&) override {
        auto* n = find(h);
        if (!n) return;
        SDL_Surface* ws = SDL_GetWindowSurface(n->win);
        if (!ws) return;
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(backing.s), backing.width, backing.height, 32,
            cairo_image_surface_get_stride(backing.s), SDL_PIXELFORMAT_ARGB8888);
        if (!src) return;
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src, nullptr, ws, nullptr);
        SDL_FreeSurface(src);
        SDL_UpdateWindowSurface(n->win);
    }
    Dimension getScreenSize() override {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(0, &r) != 0) return {1280, 1024};
        return {r.w, r.h};
    }
    String getClipboardText() override {
        if (x11_) {
            std::string text, error;
            switch (X11Selection::read(text, error)) {
                case X11Selection::Result::Text: return String::fromUtf8(text);
                case X11Selection::Result::Failed: throw IOError("the clipboard's text cannot be taken: " + error);
                case X11Selection::Result::OwnWindow: break;
            }
        }
        char* t = SDL_GetClipboardText();
        String s = String::fromUtf8(t ? t : "");
        SDL_free(t);
        return s;
    }
    void setClipboardText(const String& s) override {
        SDL_SetClipboardText(s.isNull() ? "" : s.toUtf8().c_str());
        if (x11_) {
            SDL_PumpEvents();  // sends the change of owner to the display
            X11Selection::noteOwnOwner();
        }
    }
    void beep() override {}
    EventPump* pump() override { return &pump_; }

    void handle(const SDL_Event& e);

private:
    struct Native {
        SDL_Window* win = nullptr;
        int owner = 0;
        bool modal = false;
        bool minimized = false;
        int cursor = 0;
        WeakRef<Window> target;
        int pressX = 0, pressY = 0, buttons = 0;
        bool moved = false;
    };
    Native* find(int h) {
        auto it = natives_.find(h);
        return it == natives_.end() ? nullptr : &it->second;
    }
    Native* byWindowId(Uint32 id) {
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : find(it->second);
    }
    void applyCursor(int type) {
        static const SDL_SystemCursor map[] = {
            SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_WAIT,
            SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENESW,
            SDL_SYSTEM_CURSOR_SIZENS, SDL_SYSTEM_CURSOR_SIZENS, SDL_SYSTEM_CURSOR_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE,
            SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_SIZEALL};
        if (type < 0 || type > 13) type = 0;
        if (!cursors_[type]) cursors_[type] = SDL_CreateSystemCursor(map[type]);
        if (cursors_[type]) SDL_SetCursor(cursors_[type]);
    }

    /// Whether the display holds the key down at this moment (false when it cannot tell).
    bool keyDownOnDisplay(SDL_Keycode k) {
#if VEXOMIR_HAVE_X11
        if (!xdisplay_) return false;
        KeySym sym = NoSymbol;
        switch (k) {
            case SDLK_RETURN: sym = XK_Return; break;
            case SDLK_KP_ENTER: sym = XK_KP_Enter; break;
            case SDLK_ESCAPE: sym = XK_Escape; break;
            case SDLK_BACKSPACE: sym = XK_BackSpace; break;
            case SDLK_TAB: sym = XK_Tab; break;
            case SDLK_DELETE: sym = XK_Delete; break;
            default:
                if ((k >= 32 && k < 127) || (k >= 0xA0 && k <= 0xFF)) {
                    sym = KeySym(k);
                } else if (const char* name = SDL_GetKeyName(k); name && *name) {
                    sym = XStringToKeysym(name);
                }
        }
        KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(xdisplay_, sym);
        if (!code) return false;
        char keys[32] = {};
        XQueryKeymap(xdisplay_, keys);
        return (keys[code / 8] >> (code % 8)) & 1;
#else
        (void)k;
        return false;
#endif
    }

    SdlPump pump_;
#if VEXOMIR_HAVE_X11
    Display* xdisplay_ = nullptr;  // SDL's own connection, for the keys held
#endif
    // Keys still held on the display whose release SDL made up as one of the windows lost the
    // keyboard: the presses that follow are the display's repeats of the same hold.
    std::set<SDL_Keycode> heldThrough_;
    bool x11_ = false;  // the clipboard is read through the selection protocol itself
    int next_ = 1;
    std::map<int, Native> natives_;
    std::map<Uint32, int> byId_;
    SDL_Cursor* cursors_[14] = {};
};

void SdlBackend::handle(const SDL_Event& e) {
    int64_t when = TickClock::now();
    switch (e.type) {
        case SDL_WINDOWEVENT: {
            Native* n = byWindowId(e.window.windowID);
            Window* w = n ? n->target.get() : nullptr;
            if (!w) return;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: w->nativeCloseRequested(); break;
                case SDL_WINDOWEVENT_MOVED: w->nativeMoved(e.window.data1, e.window.data2); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: w->nativeResized(e.window.data1, e.window.data2); break;
                case SDL_WINDOWEVENT_EXPOSED: w->nativeExposed(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    n->minimized = true;
                    w->nativeIconified(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (n->minimized) {
                        n->minimized = false;
                        w->nativeIconified(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // A key let go while no window of the program had the keyboard is no longer held.
                    std::erase_if(heldThrough_, [this](SDL_Keycode k) { return !keyDownOnDisplay(k); });
                    w->nativeActivated(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST: w->nativeActivated(false); break;
                case SDL_WINDOWEVENT_ENTER:
                    applyCursor(n->cursor);
                    w->postEvent(make<MouseEvent>(WeakRef<Object>(w), MouseEvent::MOUSE_ENTERED, when, 0, 0, 0, 0, false));
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    w->postEvent(make<MouseEvent>(WeakRef<Object>(w), MouseEvent::MOUSE_EXITED, when, 0, -1, -1, 0, false));
                    break;
                default: break;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key's repeats are marked: a window takes only those of a press it had. As
            // a window loses the keyboard (also one closed meanwhile) SDL lets go of the keys
            // held and takes the display's next repeat for a new press: a release while the
            // display still holds the key is no release, and the presses after it are repeats.
            const SDL_Keycode held = e.key.keysym.sym;
            if (e.type == SDL_KEYUP && keyDownOnDisplay(held)) {
                heldThrough_.insert(held);
                break;
            }
            const bool repeat = e.type == SDL_KEYDOWN && (e.key.repeat != 0 || heldThrough_.count(held) > 0);
            if (e.type == SDL_KEYUP) heldThrough_.erase(held);
            Native* n = byWindowId(e.key.windowID);
            Window* w = n ? n->target.get() : nullptr;
            if (!w) return;
            int vk = vkOf(e.key.keysym.sym);
            int mods = keyModifiers(e.key.keysym.mod);
            char16_t ch = controlChar(vk, mods, e.key.keysym.sym);
            SDL_Keycode k = e.key.keysym.sym;
            if (ch == KeyEvent::CHAR_UNDEFINED && k >= 32 && k < 127) {
                ch = char16_t(k);
                if ((mods & InputEvent::SHIFT_MASK) && k >= 'a' && k <= 'z') ch = char16_t(k - 32);
            }
            bool down = e.type == SDL_KEYDOWN;
            auto press = make<KeyEvent>(WeakRef<Object>(w), down ? KeyEvent::KEY_PRESSED : KeyEvent::KEY_RELEASED, when,
                                        mods, vk, ch);
            press->setAutoRepeat(repeat);
            w->postEvent(press);
            // Keys that give a control character send no text input: their typed event is made here.
            char16_t typed = controlChar(vk, mods, k);
            if (down && typed != KeyEvent::CHAR_UNDEFINED) {
                auto t = make<KeyEvent>(WeakRef<Object>(w), KeyEvent::KEY_TYPED, when, mods, KeyEvent::VK_UNDEFINED, typed);
                t->setAutoRepeat(repeat);
                w->postEvent(t);
            }
            break;
        }
        case SDL_TEXTINPUT: {
            Native* n = byWindowId(e.text.windowID);
            Window* w = n ? n->target.get() : nullptr;
            if (!w) return;
            int mods = keyModifiers(SDL_GetModState());
            if (mods & InputEvent::CTRL_MASK) return;  // made from the key press instead
            // The text is held for the whole loop: a view of a temporary would outlive it.
            String text = String::fromUtf8(e.text.text);
            for (char16_t c : text.view())
                w->postEvent(make<KeyEvent>(WeakRef<Object>(w), KeyEvent::KEY_TYPED, when, mods, KeyEvent::VK_UNDEFINED, c));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Native* n = byWindowId(e.button.windowID);
            Window* w = n ? n->target.get() : nullptr;
            if (!w) return;
            int mods = keyModifiers(SDL_GetModState()) | buttonMask(e.button.button);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            bool popup = e.button.button == SDL_BUTTON_RIGHT;
            if (down) {
                n->pressX = e.button.x;
                n->pressY = e.button.y;
                n->moved = false;
                n->buttons |= buttonMask(e.button.button);
            } else {
                n->buttons &= ~buttonMask(e.button.button);
            }
            w->postEvent(make<MouseEvent>(WeakRef<Object>(w), down ? MouseEvent::MOUSE_PRESSED : MouseEvent::MOUSE_RELEASED,
                                          when, mods, e.button.x, e.button.y, e.button.clicks, popup && down));
            if (!down && !n->moved)
                w->postEvent(make<MouseEvent>(WeakRef<Object>(w), MouseEvent::MOUSE_CLICKED, when, mods, e.button.x,
                                              e.button.y, e.button.clicks, false));
            break;
        }
        case SDL_MOUSEMOTION: {
            Native* n = byWindowId(e.motion.windowID);
            Window* w = n ? n->target.get() : nullptr;
            if (!w) return;
            if (e.motion.x != n->pressX || e.motion.y != n->pressY) n->moved = true;
            int mods = keyModifiers(SDL_GetModState()) | n->buttons;
            w->postEvent(make<MouseEvent>(WeakRef<Object>(w), n->buttons ? MouseEvent::MOUSE_DRAGGED : MouseEvent::MOUSE_MOVED,
                                          when, mods, e.motion.x, e.motion.y, 0, false));
            break;
        }
        case SDL_MOUSEWHEEL: {
            Native* n = byWindowId(e.wheel.windowID);
            Window* w = n ? n->target.get() : nullptr;
            if (!w) return;
            // SDL counts a turn away from the user as positive; the event counts towards.
#if SDL_VERSION_ATLEAST(2, 0, 18)
            double dx = e.wheel.preciseX, dy = -double(e.wheel.preciseY);
#else
            double dx = e.wheel.x, dy = -double(e.wheel.y);
#endif
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            if (dx == 0 && dy == 0) return;
#if SDL_VERSION_ATLEAST(2, 26, 0)
            int x = e.wheel.mouseX, y = e.wheel.mouseY;
#else
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
#endif
            int mods = keyModifiers(SDL_GetModState()) | n->buttons;
            w->postEvent(make<MouseWheelEvent>(WeakRef<Object>(w), when, mods, x, y, dx, dy));
            break;
        }
        default: break;
    }
}

void SdlPump::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) b_.handle(e);
}

void SdlPump::wait(int64_t millis) {
    // What the display sent while the windows were drawn is read first: once SDL has taken
    // every queued event, anything new arrives on the connection.
    SDL_Event e;
    if (SDL_PollEvent(&e)) {
        b_.handle(e);
        return;
    }
    int ms = millis < 0 ? 1000 : int(std::min<int64_t>(millis, 1000));
    // Without a display connection to watch (no window yet, or not X) the wait is cut short so
    // that native events are still read in time.
    if (displayFd < 0) ms = std::min(ms, 10);
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {displayFd, POLLIN, 0}};
    int n = displayFd >= 0 ? 2 : 1;
    if (wakeRead_ < 0) n = 0;
    if (n == 0) {
        SDL_Delay(Uint32(std::min(ms, 10)));
    } else if (::poll(fds, nfds_t(n), ms) > 0 && (fds[0].revents & POLLIN)) {
        char buf[64];
        while (::read(wakeRead_, buf, sizeof buf) > 0) {
        }
    }
    poll();
}

void SdlPump::wake() {
    if (wakeWrite_ < 0) return;
    char one = 1;
    ssize_t r = ::write(wakeWrite_, &one, 1);  // a full pipe already holds a wake-up
    (void)r;
}

}  // namespace

std::unique_ptr<WindowBackend> makeSdlBackend(std::string* why) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Windows are drawn through SDL's own framebuffer (shared memory on X), never through a
    // texture of its render layer: trying that first loads an OpenGL driver (a tenth of a second
    // and more) and makes every window's native window anew at its first present, so each
    // window would appear, vanish and appear again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click on a window that has not got the focus acts as it does on a focused one: without
    // this SDL drops a press that arrives within a few milliseconds of the window's focus (the
    // click that brings the window forward, or the first click into a box that has just shown),
    // and the user has to click again.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only the drivers of the displays named: where the display cannot be reached SDL would go
    // on with one that draws nowhere ("offscreen"), and the program would run on unseen. A
    // driver the user names in SDL_VIDEODRIVER is taken as asked for.
    auto named = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    std::string drivers = named("DISPLAY") ? "x11" : "";
    if (named("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (why) *why = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
#if VEXOMIR_HAVE_X11
    // Process-wide, for every display connection (SDL's own as well).
    if (std::strcmp(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "", "x11") == 0)
        XSetErrorHandler(logXError);
#endif
    SDL_StartTextInput();
    return std::make_unique<SdlBackend>();
}

}  // namespace vexomir
