// platform/window/window.cpp - Window state, its native window, the registry, activation and event routing.
#include "platform/window/window.h"

#include <algorithm>

#include "platform/gfx/cairo_surface.h"
#include "platform/gfx/image.h"
#include "platform/window/dialog.h"

namespace vexomir {

namespace {

// Keeps each window's state in step with its native window and carries events between the platform
// and the listeners. Public setters and the native... methods store state under the window's mutex
// and post events to the queue; dispatchEvent filters what comes back before processEvent hands it
// to listeners. A shared registry keeps shown windows alive and knows the active window and the
// modal dialogs. Drawing goes to an off-screen surface, which presentSurface sends to the backend
// when it is marked dirty. Showing a modal Dialog holds its caller until the dialog is hidden.
struct Registry {
    std::mutex m;
    std::vector<Ref<Window>> held;       // shown windows, not yet disposed
    std::vector<WeakRef<Window>> all;    // every living window, in creation order
    WeakRef<Window> active;
    std::vector<WeakRef<Window>> modal;  // modal dialogs showing, oldest first
};

Registry& registry() {
    // Made once and not deleted, so code that still runs as the program exits finds a usable mutex
    // and lists.
    static Registry* r = new Registry;
    return *r;
}

/// The exit a modal dialog sends, as it shows, to each window it blocks: the one mouse event a
/// blocked window takes, so that the component under the pointer there loses its hover look.
struct ModalExit : MouseEvent {
    using MouseEvent::MouseEvent;
};

/// The keys held down (event thread): each with the window and the showing of it that took
/// the key's first press. `dropTyped`: the last press was a repeat the window did not take, so
/// the characters it types go too.
struct HeldKey {
    int code;
    WeakRef<Window> window;
    // The window's showing_ at the time of the press. A window hidden and shown again has a new
    // number and no longer counts as the one that took the key.
    uint64_t showing;
};
struct KeyState {
    std::vector<HeldKey> held;
    bool dropTyped = false;
    // Goes up by one each time a hidden window is shown, whichever window it is, so two showings
    // do not share a number.
    uint64_t showings = 0;
};

// The state has no lock, so it must be touched on the event thread alone.
KeyState& keyState() {
    static KeyState* k = new KeyState;
    return *k;
}

// Runs f on the event thread and returns when it is done. On that thread f runs at once, because
// waiting there for a queued call would block the thread that has to run it.
template <class F>
void onEventThread(F&& f) {
    if (EventQueue::isDispatchThread())
        f();
    else
        EventQueue::invokeAndWait(std::forward<F>(f));
}

}  // namespace

Window* WindowEvent::getWindow() const { return dynamic_cast<Window*>(getSource()); }

Window::Window(Window* owner) : owner_(owner) {
    // A 1 by 1 surface stands in until a size is set, so surface_ is not null and drawing can
    // begin before the window is shown.
    surface_ = gfx::newRasterSurface(1, 1, background_);
    surface_->background = background_;
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.m);
    // Entries of windows that have died are cleared out here, which keeps the list from growing as
    // windows come and go.
    r.all.erase(std::remove_if(r.all.begin(), r.all.end(), [](const WeakRef<Window>& w) { return !w.alive(); }), r.all.end());
    r.all.push_back(WeakRef<Window>(this));
}

Window::~Window() {
    // dispose() sets handle_ to 0, so a disposed window has nothing left to destroy here.
    if (handle_ != 0) {
        int h = handle_;
        handle_ = 0;
        // The native window must go on the event thread; a window dying elsewhere leaves it
        // to a deferred call that needs nothing of this object.
        if (EventQueue::isDispatchThread())
            WindowBackend::get().destroyWindow(h);
        else
            EventQueue::invokeLater([h] { WindowBackend::get().destroyWindow(h); });
    }
}

// Finds the windows whose owner is this one by going through the whole registry. The result holds
// strong references, so the caller can dispose of them after the lock is released.
std::vector<Ref<Window>> Window::getOwnedWindows() const {
    std::vector<Ref<Window>> out;
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.m);
    for (const auto& w : r.all)
        if (Window* p = w.get(); p && p->owner_.refersTo(this))
            if (auto ref = w.lock()) out.push_back(ref);
    return out;
}

std::vector<Ref<Window>> Window::getWindows() {
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.m);
    // Returns a copy, so callers can walk it without the lock while windows are shown or disposed.
    return r.held;
}

String Window::getTitle() const {
    std::lock_guard<std::mutex> l(m_);
    return title_;
}

void Window::setTitle(const String& title) {
    {
        std::lock_guard<std::mutex> l(m_);
        title_ = title.isNull() ? String("") : title;
    }
    // getTitle locks m_ again, which is why the block above has to end first. Reading the title
    // inside the call also sends the newest one if another thread has changed it meanwhile.
    if (handle_) onEventThread([this] { WindowBackend::get().setTitle(handle_, getTitle().toUtf8()); });
}

Rectangle Window::getBounds() const {
    std::lock_guard<std::mutex> l(m_);
    return bounds_;
}

Dimension Window::getSize() const {
    Rectangle b = getBounds();
    return {b.width, b.height};
}

void Window::setLocation(int x, int y) {
    Rectangle b = getBounds();
    setBounds(x, y, b.width, b.height);
}

void Window::setSize(int w, int h) {
    Rectangle b = getBounds();
    setBounds(b.x, b.y, w, h);
}

void Window::setBounds(int x, int y, int w, int h) {
    // Negative sizes become 0, so the bounds that are stored and compared have no negative width
    // or height.
    w = std::max(w, 0);
    h = std::max(h, 0);
    onEventThread([&] {
        Rectangle old = getBounds();
        Rectangle nb{x, y, w, h};
        if (nb == old) return;
        {
            std::lock_guard<std::mutex> l(m_);
            // Stored before the backend is told. If the platform reports the same bounds back,
            // nativeMoved and nativeResized find no change and post nothing.
            bounds_ = nb;
        }
        if (handle_) WindowBackend::get().setBounds(handle_, nb);
        if (old.x != x || old.y != y) postEvent(make<ComponentEvent>(WeakRef<Object>(this), ComponentEvent::COMPONENT_MOVED));
        // A move alone keeps the surface and its drawing. Going from 200x100 to 300x100 at the
        // same place sends just COMPONENT_RESIZED, and a repaint if the window is visible.
        if (old.width != w || old.height != h) {
            resizeSurface(w, h);
            postEvent(make<ComponentEvent>(WeakRef<Object>(this), ComponentEvent::COMPONENT_RESIZED));
            if (isVisible()) repaint();
        }
    });
}

// Replaces the surface with a blank one, at least 1 by 1 even for an empty window. The old drawing
// is not copied over, so callers ask for a repaint afterwards.
void Window::resizeSurface(int w, int h) {
    auto s = gfx::newRasterSurface(std::max(w, 1), std::max(h, 1), background_);
    s->background = background_;
    std::lock_guard<std::mutex> l(m_);
    surface_ = std::move(s);
}

bool Window::isDisplayable() const { return handle_ != 0; }

// Makes the native window if there is none. The owner's is made first, and so on up the chain,
// because createWindow needs the owner's handle. State set earlier, such as title and cursor, is
// sent now since the setters had no handle to send it to.
void Window::ensureNative() {
    if (handle_) return;
    Window* owner = owner_.get();
    int oh = 0;
    if (owner) {
        owner->ensureNative();
        oh = owner->handle_;
    }
    WindowBackend& b = WindowBackend::get();
    handle_ = b.createWindow(*this, kind(), oh, getBounds());
    b.setTitle(handle_, getTitle().toUtf8());
    b.setCursor(handle_, cursor_.getType());
    if (auto* d = dynamic_cast<Dialog*>(this)) b.setModal(handle_, d->isModal());
}

void Window::addNotify() {
    onEventThread([this] { ensureNative(); });
}

void Window::setVisible(bool b) {
    onEventThread([&] { b ? showNow() : hideNow(); });
}

void Window::showNow() {
    // Showing a visible window just raises it: no events are posted for the showing and its number
    // stays the same.
    if (visible_) {
        toFront();
        return;
    }
    {
        std::lock_guard<std::mutex> l(m_);
        // A disposed window may be shown again. Clearing this lets getGraphics work and stops the
        // clean-up queued by dispose() from dropping the window.
        disposed_ = false;
    }
    ensureNative();
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> l(r.m);
        // The registry's strong reference keeps a shown window alive without help from the caller.
        // The search prevents a second entry when the window was hidden but not disposed.
        if (Ref<Object> self = selfRef()) {
            auto me = std::static_pointer_cast<Window>(self);
            if (std::find(r.held.begin(), r.held.end(), me) == r.held.end()) r.held.push_back(me);
        }
    }
    visible_ = true;
    showing_ = ++keyState().showings;
    std::vector<Ref<Window>> blocked;
    if (auto* d = dynamic_cast<Dialog*>(this); d && d->isModal()) {
        // The windows that were taking input until now (one blocked already had its exit).
        std::vector<Ref<Window>> open;
        // Collected before this dialog joins the modal list, because afterwards the windows it
        // newly blocks could not be told from those blocked already.
        for (auto& w : getWindows())
            if (w.get() != this && w->isVisible() && !w->isBlockedByModal()) open.push_back(w);
        {
            Registry& r = registry();
            std::lock_guard<std::mutex> l(r.m);
            r.modal.push_back(WeakRef<Window>(this));
        }
        // Windows owned by the dialog, directly or through others, are not blocked and get no
        // exit.
        for (auto& w : open)
            if (w->isBlockedByModal()) blocked.push_back(w);
    }
    WindowBackend::get().setVisible(handle_, true);
    // The pointer's last place in a window the dialog now blocks is left: its exit comes before
    // anything the dialog's own showing sends.
    for (auto& w : blocked)
        w->postEvent(make<ModalExit>(WeakRef<Object>(w.get()), MouseEvent::MOUSE_EXITED, 0, 0, -1, -1, 0, false));
    // What was drawn before the window showed appears with it, before the events queued meanwhile.
    presentSurface();
    if (!opened_) {
        // WINDOW_OPENED is sent for the first showing only, while COMPONENT_SHOWN follows each
        // change from hidden to visible.
        opened_ = true;
        postEvent(make<WindowEvent>(WeakRef<Object>(this), WindowEvent::WINDOW_OPENED));
    }
    postEvent(make<ComponentEvent>(WeakRef<Object>(this), ComponentEvent::COMPONENT_SHOWN));
    // Without a display no platform reports activation through nativeActivated, so it is done
    // here.
    if (WindowBackend::isHeadless()) activate(this);
    repaint();
}

void Window::hideNow() {
    if (!visible_) return;
    visible_ = false;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> l(r.m);
        // Taken off the modal list before the owner is activated below, so the owner is no longer
        // blocked by this dialog when its events arrive.
        std::erase_if(r.modal, [this](const WeakRef<Window>& w) { return !w.alive() || w.refersTo(this); });
    }
    if (handle_) WindowBackend::get().setVisible(handle_, false);
    postEvent(make<ComponentEvent>(WeakRef<Object>(this), ComponentEvent::COMPONENT_HIDDEN));
    if (isActive()) {
        Window* owner = owner_.get();
        // Activation goes back to the owner if it is visible, else to no window.
        activate(owner && owner->isVisible() ? owner : nullptr);
    }
    {
        std::lock_guard<std::mutex> l(m_);
        // A counter, not a flag, so a waiter notices a hide even if the window is shown again
        // before it wakes. It is changed under m_, the mutex waitHidden waits with, so the wake-up
        // cannot be missed.
        ++hiddenGen_;
    }
    hiddenCv_.notify_all();
    EventQueue::getSystemEventQueue().wake();  // a nested loop waiting for this re-checks
}

uint64_t Window::hiddenGeneration() const {
    std::lock_guard<std::mutex> l(m_);
    return hiddenGen_;
}

// Blocks until a hide later than gen: with gen 4, the hide that makes the count 5 ends the wait.
// The event thread must not call this, since hideNow runs there.
void Window::waitHidden(uint64_t gen) {
    std::unique_lock<std::mutex> l(m_);
    hiddenCv_.wait(l, [&] { return hiddenGen_ > gen; });
}

void Window::dispose() {
    onEventThread([this] {
        // Owned windows go first, while their owner's native window still exists. The list is a
        // copy, so disposing of them does not disturb the loop.
        for (auto& w : getOwnedWindows()) w->dispose();
        hideNow();
        bool wasOpen = handle_ != 0;
        if (handle_) {
            WindowBackend::get().destroyWindow(handle_);
            handle_ = 0;
        }
        {
            std::lock_guard<std::mutex> l(m_);
            disposed_ = true;
        }
        // Sent only if a native window existed, so a second dispose() posts no second
        // WINDOW_CLOSED.
        if (wasOpen) postEvent(make<WindowEvent>(WeakRef<Object>(this), WindowEvent::WINDOW_CLOSED));
        // The registry lets go after the current event (and after WINDOW_CLOSED was delivered).
        WeakRef<Window> me(this);
        EventQueue::invokeLater([me] {
            Registry& r = registry();
            Ref<Window> keep;  // released outside the lock
            std::lock_guard<std::mutex> l(r.m);
            for (auto it = r.held.begin(); it != r.held.end(); ++it)
                if (me.refersTo(it->get())) {
                    Window* w = it->get();
                    // Locks are taken in this order, registry first and then the window's m_. Code
                    // that holds m_ must not ask for the registry lock, or two threads could wait
                    // for each other.
                    std::lock_guard<std::mutex> wl(w->m_);
                    if (!w->disposed_ || w->visible_) return;  // shown again meanwhile
                    // Without this reference the erase could destroy the window while its own
                    // mutex is locked. keep is declared before both guards, so it is released
                    // after them.
                    keep = *it;
                    r.held.erase(it);
                    break;
                }
        });
    });
}

bool Window::isActive() const {
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.m);
    return r.active.refersTo(this);
}

// Moves activation, sending WINDOW_DEACTIVATED to the window losing it and WINDOW_ACTIVATED to
// the one gaining it. Event thread.
void Window::activate(Window* w) {
    Window* old;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> l(r.m);
        old = r.active.get();
        // Activating the window that is already active posts nothing.
        if (old == w) return;
        // Changed before the events are posted, so isActive() already gives the new answer when
        // listeners hear of it.
        r.active = WeakRef<Window>(w);
    }
    if (old) old->postEvent(make<WindowEvent>(WeakRef<Object>(old), WindowEvent::WINDOW_DEACTIVATED));
    if (w) w->postEvent(make<WindowEvent>(WeakRef<Object>(w), WindowEvent::WINDOW_ACTIVATED));
}

void Window::toFront() {
    onEventThread([this] {
        if (!handle_) return;
        WindowBackend::get().toFront(handle_);
        if (WindowBackend::isHeadless() && isVisible()) activate(this);
    });
}

void Window::toBack() {
    onEventThread([this] {
        if (handle_) WindowBackend::get().toBack(handle_);
    });
}

Cursor Window::getCursor() const {
    std::lock_guard<std::mutex> l(m_);
    return cursor_;
}

void Window::setCursor(const Cursor& c) {
    {
        std::lock_guard<std::mutex> l(m_);
        cursor_ = c;
    }
    if (handle_) onEventThread([this, c] {
        // Tested again on the event thread, as the native window may have been destroyed between
        // the first test and this call.
        if (handle_) WindowBackend::get().setCursor(handle_, c.getType());
    });
}

Color Window::getBackground() const {
    std::lock_guard<std::mutex> l(m_);
    return background_;
}
void Window::setBackground(const Color& c) {
    if (c.isNull()) return;
    std::lock_guard<std::mutex> l(m_);
    background_ = c;
    // The surface keeps its own copy of the colour, which has to follow the window's. What is
    // already drawn stays until the next repaint.
    surface_->background = c;
}
Color Window::getForeground() const {
    std::lock_guard<std::mutex> l(m_);
    return foreground_;
}
void Window::setForeground(const Color& c) {
    if (c.isNull()) return;
    std::lock_guard<std::mutex> l(m_);
    foreground_ = c;
}
Font Window::getFont() const {
    std::lock_guard<std::mutex> l(m_);
    return font_;
}
void Window::setFont(const Font& f) {
    if (f.isNull()) return;
    std::lock_guard<std::mutex> l(m_);
    font_ = f;
}

Ref<Graphics> Window::getGraphics() {
    std::shared_ptr<gfx::Surface> s;
    {
        std::lock_guard<std::mutex> l(m_);
        if (disposed_) return nullptr;
        // Taken under the lock because a resize may swap surface_ at any moment. The shared
        // pointer keeps this surface alive in the meantime.
        s = surface_;
    }
    Ref<Graphics> g = gfx::newGraphics(s);
    g->setBackground(getBackground());
    g->setColor(getForeground());
    g->setFont(getFont());
    // Handing out a Graphics counts as drawing, so the next presentSurface sends the surface out
    // even if nothing was painted.
    dirty_ = true;
    return g;
}

Ref<RasterImage> Window::getSurfaceImage() {
    std::lock_guard<std::mutex> l(m_);
    return make<RasterImage>(surface_);
}

void Window::writeSnapshot(const String& path) { getSurfaceImage()->writePng(path); }

// Posts a PAINT event for the whole window and returns. The painting happens when the event is
// dispatched.
void Window::repaint() {
    Rectangle b = getBounds();
    postEvent(make<PaintEvent>(WeakRef<Object>(this), PaintEvent::PAINT, Rectangle{0, 0, b.width, b.height}));
}

void Window::update(Graphics& g) {
    Rectangle b = getBounds();
    g.clearRect(0, 0, b.width, b.height);
    paint(g);
}

void Window::postEvent(const Ref<AWTEvent>& e) {
    if (!e) return;
    // Overwrites the source the event was made with, so an event posted here is reported as coming
    // from this window.
    e->setSource(WeakRef<Object>(this));
    EventQueue::getSystemEventQueue().postEvent(e);
}

bool Window::isBlockedByModal() const {
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.m);
    Window* top = nullptr;
    // The newest modal dialog still alive decides. Entries whose dialog has died are passed over.
    for (auto it = r.modal.rbegin(); it != r.modal.rend() && !top; ++it) top = it->get();
    if (!top) return false;
    // A window is free if it is the top dialog or has it among its owners. With dialog D owned by
    // frame F and a popup P owned by D, P reaches D and takes input, while F does not and is
    // blocked.
    for (const Window* w = this; w; w = w->owner_.get())
        if (w == top) return false;
    return true;
}

void Window::dispatchEvent(AWTEvent& e) {
    // A blocked window drops key and mouse input before takesKey sees it, so the held keys are not
    // changed by it. Paint, window and component events still pass, which keeps blocked windows
    // drawn.
    if ((dynamic_cast<KeyEvent*>(&e) || dynamic_cast<MouseEvent*>(&e)) && !dynamic_cast<ModalExit*>(&e) &&
        isBlockedByModal())
        return;
    if (auto* ke = dynamic_cast<KeyEvent*>(&e); ke && !takesKey(*ke)) return;
    processEvent(e);
}

// Decides whether a key event belongs to this showing of the window. If Enter closes a dialog
// while held down, its repeats, the characters they type and its release may reach the owner. They
// are refused there, as the owner did not take the first press, and the next fresh press works as
// usual.
bool Window::takesKey(const KeyEvent& e) {
    KeyState& k = keyState();
    auto it = std::find_if(k.held.begin(), k.held.end(), [&](const HeldKey& h) { return h.code == e.getKeyCode(); });
    // Worked out before the release case erases the entry, after which the iterator can no longer
    // be used.
    const bool mine = it != k.held.end() && it->window.refersTo(this) && it->showing == showing_;
    switch (e.getID()) {
        case KeyEvent::KEY_PRESSED:
            if (e.isAutoRepeat()) {
                k.dropTyped = !mine;
                return mine;
            }
            // A fresh press takes the key over even if an entry is left from a release that was
            // not seen, so a key code has at most one entry.
            if (it != k.held.end())
                *it = HeldKey{e.getKeyCode(), WeakRef<Window>(this), showing_};
            else
                k.held.push_back(HeldKey{e.getKeyCode(), WeakRef<Window>(this), showing_});
            k.dropTyped = false;
            return true;
        case KeyEvent::KEY_TYPED:
            return !k.dropTyped;
        case KeyEvent::KEY_RELEASED:
            k.dropTyped = false;
            // A release whose press was never seen (held as the program started) is the window's.
            if (it == k.held.end()) return true;
            k.held.erase(it);
            return mine;
        default:
            return true;
    }
}

// Sends the event to the handler for its type. The order matters, since a cast to a base type also
// accepts derived events: wheel events are tested before MouseEvent. An event of none of these
// types is dropped.
void Window::processEvent(AWTEvent& e) {
    if (auto* we = dynamic_cast<WindowEvent*>(&e)) return processWindowEvent(*we);
    if (auto* ke = dynamic_cast<KeyEvent*>(&e)) return processKeyEvent(*ke);
    if (auto* we = dynamic_cast<MouseWheelEvent*>(&e)) return processMouseWheelEvent(*we);
    if (auto* me = dynamic_cast<MouseEvent*>(&e)) {
        if (me->getID() == MouseEvent::MOUSE_MOVED || me->getID() == MouseEvent::MOUSE_DRAGGED)
            return processMouseMotionEvent(*me);
        // ModalExit ends up here as a plain MOUSE_EXITED.
        return processMouseEvent(*me);
    }
    if (auto* fe = dynamic_cast<FocusEvent*>(&e)) return processFocusEvent(*fe);
    if (auto* pe = dynamic_cast<PaintEvent*>(&e)) return processPaintEvent(*pe);
    if (auto* ce = dynamic_cast<ComponentEvent*>(&e)) return processComponentEvent(*ce);
}

void Window::processWindowEvent(WindowEvent& e) {
    windowListeners_.send([&](WindowListener& l) {
        switch (e.getID()) {
            case WindowEvent::WINDOW_OPENED: l.windowOpened(e); break;
            case WindowEvent::WINDOW_CLOSING: l.windowClosing(e); break;
            case WindowEvent::WINDOW_CLOSED: l.windowClosed(e); break;
            case WindowEvent::WINDOW_ICONIFIED: l.windowIconified(e); break;
            case WindowEvent::WINDOW_DEICONIFIED: l.windowDeiconified(e); break;
            case WindowEvent::WINDOW_ACTIVATED: l.windowActivated(e); break;
            case WindowEvent::WINDOW_DEACTIVATED: l.windowDeactivated(e); break;
            default: break;
        }
    });
}

void Window::processKeyEvent(KeyEvent& e) {
    keyListeners_.send([&](KeyListener& l) {
        switch (e.getID()) {
            case KeyEvent::KEY_TYPED: l.keyTyped(e); break;
            case KeyEvent::KEY_PRESSED: l.keyPressed(e); break;
            case KeyEvent::KEY_RELEASED: l.keyReleased(e); break;
            default: break;
        }
    });
}

void Window::processMouseEvent(MouseEvent& e) {
    mouseListeners_.send([&](MouseListener& l) {
        switch (e.getID()) {
            case MouseEvent::MOUSE_CLICKED: l.mouseClicked(e); break;
            case MouseEvent::MOUSE_PRESSED: l.mousePressed(e); break;
            case MouseEvent::MOUSE_RELEASED: l.mouseReleased(e); break;
            case MouseEvent::MOUSE_ENTERED: l.mouseEntered(e); break;
            case MouseEvent::MOUSE_EXITED: l.mouseExited(e); break;
            default: break;
        }
    });
}

void Window::processMouseMotionEvent(MouseEvent& e) {
    motionListeners_.send([&](MouseMotionListener& l) {
        if (e.getID() == MouseEvent::MOUSE_DRAGGED)
            l.mouseDragged(e);
        else
            l.mouseMoved(e);
    });
}

void Window::processMouseWheelEvent(MouseWheelEvent& e) {
    wheelListeners_.send([&](MouseWheelListener& l) { l.mouseWheelMoved(e); });
}

void Window::processFocusEvent(FocusEvent& e) {
    focusListeners_.send([&](FocusListener& l) {
        if (e.getID() == FocusEvent::FOCUS_GAINED)
            l.focusGained(e);
        else
            l.focusLost(e);
    });
}

void Window::processComponentEvent(ComponentEvent& e) {
    componentListeners_.send([&](ComponentListener& l) {
        switch (e.getID()) {
            case ComponentEvent::COMPONENT_MOVED: l.componentMoved(e); break;
            case ComponentEvent::COMPONENT_RESIZED: l.componentResized(e); break;
            case ComponentEvent::COMPONENT_SHOWN: l.componentShown(e); break;
            case ComponentEvent::COMPONENT_HIDDEN: l.componentHidden(e); break;
            default: break;
        }
    });
}

void Window::processPaintEvent(PaintEvent& e) {
    // A PAINT queued before the window was hidden may arrive afterwards and is ignored.
    if (!isVisible()) return;
    Ref<Graphics> g = getGraphics();
    if (!g) return;
    // Set before anything is cleared, so an UPDATE, whose update() clears the whole window, still
    // touches only the rectangle asked for.
    g->setClip(e.getUpdateRect());
    if (e.getID() == PaintEvent::UPDATE)
        update(*g);
    else {
        g->clearRect(e.getUpdateRect().x, e.getUpdateRect().y, e.getUpdateRect().width, e.getUpdateRect().height);
        paint(*g);
    }
    g->dispose();
}

void Window::nativeCloseRequested() {
    // Only tells the listeners. The window stays open unless one of them hides or disposes of it.
    postEvent(make<WindowEvent>(WeakRef<Object>(this), WindowEvent::WINDOW_CLOSING));
}

void Window::nativeMoved(int x, int y) {
    Rectangle b = getBounds();
    if (b.x == x && b.y == y) return;
    {
        std::lock_guard<std::mutex> l(m_);
        bounds_.x = x;
        bounds_.y = y;
    }
    postEvent(make<ComponentEvent>(WeakRef<Object>(this), ComponentEvent::COMPONENT_MOVED));
}

void Window::nativeResized(int w, int h) {
    Rectangle b = getBounds();
    if (b.width == w && b.height == h) return;
    {
        std::lock_guard<std::mutex> l(m_);
        bounds_.width = w;
        bounds_.height = h;
    }
    // The new surface is blank, so it has to be in place before the repaint is posted.
    resizeSurface(w, h);
    postEvent(make<ComponentEvent>(WeakRef<Object>(this), ComponentEvent::COMPONENT_RESIZED));
    repaint();
}

void Window::nativeIconified(bool iconified) {
    // The frame's state is changed before the event is posted, so listeners read the new state.
    if (auto* f = dynamic_cast<Frame*>(this)) f->setStateFromNative(iconified ? Frame::ICONIFIED : Frame::NORMAL);
    postEvent(make<WindowEvent>(WeakRef<Object>(this),
                                iconified ? WindowEvent::WINDOW_ICONIFIED : WindowEvent::WINDOW_DEICONIFIED));
}

void Window::nativeActivated(bool active) {
    if (active)
        activate(this);
    else if (isActive())
        activate(nullptr);
}

// The surface still holds the drawing, so no paint event is needed. The mark makes the next
// presentSurface send it out again.
void Window::nativeExposed() { dirty_ = true; }

void Window::presentAll() {
    std::vector<Ref<Window>> ws = getWindows();
    for (auto& w : ws) w->presentSurface();
}

void Window::presentSurface() {
    // The exchange comes last on purpose: a hidden window, or one without a native window, keeps
    // its mark and is sent out once it shows. Clearing the mark before the surface is read means
    // later drawing sets it afresh.
    if (!handle_ || !isVisible() || !dirty_.exchange(false)) return;
    std::shared_ptr<gfx::Surface> s;
    {
        std::lock_guard<std::mutex> l(m_);
        s = surface_;
    }
    // Cairo may hold back drawing, which must reach the pixels before the backend reads them.
    cairo_surface_flush(s->s);
    WindowBackend::get().present(handle_, *s, {0, 0, s->width, s->height});
}

namespace {
std::mutex gModalHookM;
std::function<void(Dialog&)> gModalHook;

// Copies the hook under the lock and runs it outside, so the hook may itself call setModalShowHook
// or show another modal dialog without blocking on the mutex.
void runModalHook(Dialog& d) {
    std::function<void(Dialog&)> hook;
    {
        std::lock_guard<std::mutex> l(gModalHookM);
        hook = gModalHook;
    }
    if (hook) hook(d);
}
}  // namespace

void Dialog::setModalShowHook(std::function<void(Dialog&)> hook) {
    std::lock_guard<std::mutex> l(gModalHookM);
    gModalHook = std::move(hook);
}

// Showing a modal dialog returns once it is hidden again; hiding, or a dialog that is not modal,
// goes straight to Window. On the event thread a nested loop keeps events moving meanwhile.
// Another thread shows the dialog there and then sleeps in waitHidden.
void Dialog::setVisible(bool b) {
    if (!b || !isModal()) {
        Window::setVisible(b);
        return;
    }
    if (EventQueue::isDispatchThread()) {
        // Read before showing, so a hide that comes as early as in the hook is counted and the
        // loop's condition is already true.
        uint64_t gen = hiddenGeneration();
        showNow();
        runModalHook(*this);
        EventQueue::getSystemEventQueue().runUntil([&] { return hiddenGeneration() > gen || !isVisible(); });
        return;
    }
    uint64_t gen = hiddenGeneration();
    Ref<Object> keep = selfRef();  // the dialog lives until the wait ends
    EventQueue::invokeAndWait([this] {
        showNow();
        runModalHook(*this);
    });
    // The wait is outside invokeAndWait, which leaves the event thread free to serve the dialog.
    waitHidden(gen);
}

}  // namespace vexomir
