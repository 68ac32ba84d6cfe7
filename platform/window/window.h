// platform/window/window.h - Window: a native top-level window with a drawing surface and its events.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/event/event_queue.h"
#include "platform/event/listeners.h"
#include "platform/gfx/color.h"
#include "platform/gfx/graphics.h"
#include "platform/window/cursor.h"
#include "platform/window/window_backend.h"

namespace vexomir {

class RasterImage;
namespace gfx {
struct Surface;
}

/// A top-level window: the borderless kind itself, and the base of Frame and Dialog. It owns a
/// drawing surface the size of its bounds (bounds are the drawing area; insets are zero) and a
/// native window made on first need. Events from the native window (close box, moves, resizes,
/// activation, keys, mouse) and the events this class posts itself all reach processEvent on
/// the event thread, in the order posted:
/// - setVisible(true): WINDOW_OPENED on the first show, COMPONENT_SHOWN, and, without a
///   native window manager (headless), WINDOW_ACTIVATED (WINDOW_DEACTIVATED to the window that
///   was active); a PAINT of the whole window follows. What was drawn on the surface before
///   (a window painted before it is shown) reaches the screen as the window appears.
/// - setVisible(false): COMPONENT_HIDDEN, and WINDOW_DEACTIVATED when it was active.
/// - setBounds: COMPONENT_MOVED and/or COMPONENT_RESIZED when they changed (resizing also asks
///   for a PAINT).
/// - while a modal dialog shows, key and mouse input for other windows is dropped (windows
///   the dialog owns still get theirs); as it shows, each window it blocks gets one
///   MOUSE_EXITED (at -1, -1), so that what was under the pointer there loses its hover look.
/// - the close box sends WINDOW_CLOSING only; the window stays until the program disposes it.
/// - dispose: hides the window and its owned windows, frees the native window and sends
///   WINDOW_CLOSED; the window registry lets go of it after the current event.
/// Windows are made with make<...>() and held by the registry while shown; the program keeps
/// its own Ref if it wants one. Methods may be called from any thread: what touches the native
/// window runs on the event thread (other threads wait for it), so the event thread must be
/// running. Listeners are not owned (see ListenerList).
class Window : public EventTarget {
public:
    explicit Window(Window* owner = nullptr);
    ~Window() override;
    const char* className() const override { return "Window"; }

    Window* getOwner() const { return owner_.get(); }
    /// The living windows owned by this one.
    std::vector<Ref<Window>> getOwnedWindows() const;
    /// Every shown or not yet disposed window that the registry holds, in the order shown.
    static std::vector<Ref<Window>> getWindows();

    String getTitle() const;
    virtual void setTitle(const String& title);

    Rectangle getBounds() const;
    void setBounds(int x, int y, int w, int h);
    void setBounds(const Rectangle& r) { setBounds(r.x, r.y, r.width, r.height); }
    void setLocation(int x, int y);
    void setSize(int w, int h);
    Dimension getSize() const;
    int getX() const { return getBounds().x; }
    int getY() const { return getBounds().y; }
    int getWidth() const { return getBounds().width; }
    int getHeight() const { return getBounds().height; }
    Point getLocationOnScreen() const { return {getX(), getY()}; }
    /// Always zero: the bounds are the drawing area.
    Insets getInsets() const { return {}; }

    virtual void setVisible(bool b);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isVisible() const { return visible_.load(); }
    bool isShowing() const { return isVisible(); }
    /// True between the first show and dispose (the native window exists).
    bool isDisplayable() const;
    /// Makes the native window now (it is otherwise made on first show).
    void addNotify();
    void dispose();
    bool isActive() const;
    void toFront();
    void toBack();
    void requestFocus() { toFront(); }

    Cursor getCursor() const;
    void setCursor(const Cursor& c);
    Color getBackground() const;
    void setBackground(const Color& c);
    Color getForeground() const;
    void setForeground(const Color& c);
    Font getFont() const;
    void setFont(const Font& f);
    FontMetrics getFontMetrics(const Font& f) const { return FontMetrics(f); }

    /// A context on the window's surface, with its background, foreground and font; what is
    /// drawn reaches the screen when the event thread next runs dry. Null after dispose.
    Ref<Graphics> getGraphics();
    /// The window's surface as an image sharing its pixels (for checks and snapshots).
    Ref<RasterImage> getSurfaceImage();
    /// Writes the window's contents as PNG; IOError when it cannot.
    void writeSnapshot(const String& path);
    /// Asks for a PAINT of the whole window.
    void repaint();
    /// Clears to the background, then paints.
    virtual void update(Graphics& g);
    virtual void paint(Graphics&) {}

    /// Kept for callers that ask for kinds of events; every kind is delivered regardless.
    void enableEvents(int64_t mask) { mask_ |= mask; }
    int64_t getEnabledEvents() const { return mask_; }

    void addWindowListener(WindowListener* l) { windowListeners_.add(l); }
    void removeWindowListener(WindowListener* l) { windowListeners_.remove(l); }
    void addKeyListener(KeyListener* l) { keyListeners_.add(l); }
    void removeKeyListener(KeyListener* l) { keyListeners_.remove(l); }
    void addMouseListener(MouseListener* l) { mouseListeners_.add(l); }
    void removeMouseListener(MouseListener* l) { mouseListeners_.remove(l); }
    void addMouseMotionListener(MouseMotionListener* l) { motionListeners_.add(l); }
    void removeMouseMotionListener(MouseMotionListener* l) { motionListeners_.remove(l); }
    void addMouseWheelListener(MouseWheelListener* l) { wheelListeners_.add(l); }
    void removeMouseWheelListener(MouseWheelListener* l) { wheelListeners_.remove(l); }
    void addFocusListener(FocusListener* l) { focusListeners_.add(l); }
    void removeFocusListener(FocusListener* l) { focusListeners_.remove(l); }
    void addComponentListener(ComponentListener* l) { componentListeners_.add(l); }
    void removeComponentListener(ComponentListener* l) { componentListeners_.remove(l); }

    /// Posts e with this window as its source.
    void postEvent(const Ref<AWTEvent>& e);

    /// Hands e to processEvent, except key and mouse input while a modal dialog that this
    /// window is not (and is not owned by) is showing: that input is dropped, but for the exit
    /// the dialog sent as it showed. A window takes only the keys pressed while it shows: the
    /// repeats of a key held since before it was shown (or pressed in another window), the
    /// characters they type and that key's release are dropped, so that a box opened by a key
    /// press is never answered by the same key held a moment too long.
    void dispatchEvent(AWTEvent& e) override;
    /// True while a modal dialog other than this window and its owners' chain above it shows.
    bool isBlockedByModal() const;
    virtual void processEvent(AWTEvent& e);
    virtual void processWindowEvent(WindowEvent& e);
    virtual void processKeyEvent(KeyEvent& e);
    virtual void processMouseEvent(MouseEvent& e);
    virtual void processMouseMotionEvent(MouseEvent& e);
    virtual void processMouseWheelEvent(MouseWheelEvent& e);
    virtual void processFocusEvent(FocusEvent& e);
    virtual void processComponentEvent(ComponentEvent& e);
    virtual void processPaintEvent(PaintEvent& e);

    // ---- for the backends (event thread) ----
    void nativeCloseRequested();
    void nativeMoved(int x, int y);
    void nativeResized(int w, int h);
    void nativeIconified(bool iconified);
    void nativeActivated(bool active);
    void nativeExposed();
    int nativeHandle() const { return handle_; }
    /// Shows what was drawn since the last call, for every window (the pump's idle step).
    static void presentAll();

protected:
    virtual WindowBackend::Kind kind() const { return WindowBackend::Kind::Borderless; }
    /// Makes the window visible and sends the show events; event thread.
    void showNow();
    /// Hides it and sends the hide events; event thread.
    void hideNow();
    /// Waits on the calling thread (not the event thread) until the window is hidden after `gen`.
    void waitHidden(uint64_t gen);
    uint64_t hiddenGeneration() const;
    void ensureNative();

private:
    void resizeSurface(int w, int h);
    /// Whether the key event belongs to this window's showing (see dispatchEvent); keeps the
    /// record of the keys held. Event thread.
    bool takesKey(const KeyEvent& e);
    /// Shows what was drawn since the last present, when the window is on the screen.
    void presentSurface();
    static void activate(Window* w);

    WeakRef<Window> owner_;
    mutable std::mutex m_;
    std::condition_variable hiddenCv_;
    uint64_t hiddenGen_ = 0;
    String title_{""};
    Rectangle bounds_;
    std::atomic<bool> visible_{false};
    bool opened_ = false;
    uint64_t showing_ = 0;  // the number of the window's current showing (event thread)
    bool disposed_ = false;
    std::atomic<int> handle_{0};  // read by any thread, changed on the event thread
    Cursor cursor_;
    Color background_ = SystemColor::control, foreground_ = Color::black;
    Font font_{"Dialog", Font::PLAIN, 12};
    std::shared_ptr<gfx::Surface> surface_;
    std::atomic<bool> dirty_{false};
    int64_t mask_ = 0;
    ListenerList<WindowListener> windowListeners_;
    ListenerList<KeyListener> keyListeners_;
    ListenerList<MouseListener> mouseListeners_;
    ListenerList<MouseMotionListener> motionListeners_;
    ListenerList<MouseWheelListener> wheelListeners_;
    ListenerList<FocusListener> focusListeners_;
    ListenerList<ComponentListener> componentListeners_;
};

}  // namespace vexomir
