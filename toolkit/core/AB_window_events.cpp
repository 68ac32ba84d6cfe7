// toolkit/core/AB_window_events.cpp - how a root pane takes its window's keys, mouse, sizes, paints and
// activation.
#include <algorithm>

#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/event/tick_clock.h"
#include "platform/window/window.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IW_popup_owner.h"
#include "toolkit/core/IX_owned_popup.h"
#include "toolkit/core/menu_bar_hooks.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

void AB::attachWindow(Window* w) {
    host_ = WeakRef<Window>(w);
    WeakRef<AA> self(this);
    setPaintPoster([self] {
        EventQueue::invokeLater(WeakRef<Object>(self), [self] {
            if (AA* a = self.get()) static_cast<AB*>(a)->flushPaintRequests();
        });
    });
}

Window* AB::getWindow() const {
    return host_.get();
}

IB* AB::hostIB() const {
    return dynamic_cast<IB*>(host_.get());
}

std::optional<Cursor> AB::getCursor() const {
    if (Window* w = host_.get()) return w->getCursor();
    return std::nullopt;
}

void AB::setCursor(const Cursor& c) {
    if (Window* w = host_.get()) w->setCursor(c);
}

bool AB::isWaitCursor() const {
    std::optional<Cursor> c = getCursor();
    return c && c->getType() == Cursor::WAIT_CURSOR;
}

IC* AB::getUserClipboard() const {
    IB* ib = hostIB();
    return ib ? ib->getUserClipboard() : nullptr;
}

void AB::setUserClipboardEnabled(bool b) {
    if (IB* ib = hostIB()) ib->setUserClipboardEnabled(b);
}

void AB::doBeep() {
    if (beepallowed_) FB::beep();
}

void AB::dropPopups() {
    // A copy: an owner that unpops removes its pop-up from the pane.
    std::vector<Ref<AA>> kids;
    for (int i = 0; i < popup_->getComponentCount(); ++i) kids.push_back(popup_->getComponent(i));
    for (const Ref<AA>& k : kids) {
        auto* owned = dynamic_cast<IX*>(k.get());
        if (!owned) continue;
        if (auto* owner = dynamic_cast<IW*>(owned->getOwner())) owner->unpop();
    }
}

bool AB::isWindowShowing() const {
    if (Window* w = host_.get()) return w->isShowing();
    return windowShowing_;
}

void AB::flushPaintRequests() {
    Window* w = host_.get();
    Ref<Graphics> g = w ? w->getGraphics() : nullptr;
    if (!g) {
        // Not showing: the requests are dropped.
        std::lock_guard<std::mutex> lk(qlock_);
        queue_.clear();
        return;
    }
    processPaintRequests(*g);
}

bool AB::menuShowing() const {
    for (int i = 0; i < menu_->getComponentCount(); ++i)
        if (menu_->getComponent(i)->isVisible()) return true;
    return false;
}

bool AB::windowKeyEvent(KeyEvent& e) {
    auto held = std::find_if(heldkeys_.begin(), heldkeys_.end(),
                             [&](const std::pair<int, bool>& k) { return k.first == e.getKeyCode(); });
    switch (e.getID()) {
        case KeyEvent::KEY_PRESSED:
            droptyped_ = false;
            if (!e.isAutoRepeat()) {
                if (held != heldkeys_.end()) heldkeys_.erase(held);
                heldkeys_.emplace_back(e.getKeyCode(), menuShowing());
            } else if (held != heldkeys_.end() && !held->second && menuShowing()) {
                droptyped_ = true;
                e.consume();
                return true;
            }
            break;
        case KeyEvent::KEY_TYPED:
            if (droptyped_) {
                e.consume();
                return true;
            }
            break;
        case KeyEvent::KEY_RELEASED:
            droptyped_ = false;
            if (held != heldkeys_.end()) heldkeys_.erase(held);
            break;
        default:
            break;
    }
    Ref<AA> focused = current_.lock();
    if (focused && focused->hasFocus() && focused.get() != this) focused->dispatchEvent(e);
    if (!e.isConsumed()) processKeyEvent(e);
    return e.isConsumed();
}

AA* AB::componentAt(int x, int y, Point* local) {
    // The glass, menu and pop-up panes are transparent: only what lies in them takes the
    // pointer; a point on their bare surface falls through to the panes below.
    auto deepest = [](AA* c, int lx, int ly, Point& at) {
        for (bool deeper = true; deeper;) {
            deeper = false;
            c->makeParts();
            for (int i = 0; i < c->getComponentCount(); ++i) {
                AA* k = c->getComponent(i).get();
                if (!k->isVisible() || k->doNotLayout()) continue;
                if (k->contains(lx - k->getX(), ly - k->getY())) {
                    lx -= k->getX();
                    ly -= k->getY();
                    c = k;
                    deeper = true;
                    break;
                }
            }
        }
        at = {lx, ly};
        return c;
    };
    for (int i = 0; i < getComponentCount(); ++i) {
        AA* k = getComponent(i).get();
        if (!k->isVisible() || k->doNotLayout() || !k->contains(x - k->getX(), y - k->getY())) continue;
        Point at;
        AA* hit = deepest(k, x - k->getX(), y - k->getY(), at);
        bool transparent = k == glass_.get() || k == menu_.get() || k == popup_.get();
        if (hit == k && transparent) continue;
        if (local) *local = at;
        return hit;
    }
    if (local) *local = {x, y};
    return this;
}

namespace {

// Whether c lies in pane's tree with every component from c up to the pane visible: only such a
// component keeps the pointer's enter state.
bool visibleUnder(const AA* pane, const AA* c) {
    if (!c || !pane->isAncestorOf(c)) return false;
    for (const AA* k = c; k != pane; k = k->getParent())
        if (!k->isVisible()) return false;
    return true;
}

// A window point in c's coordinates (the pane lies at the window's origin).
Point toLocal(const AA* pane, const AA* c, Point p) {
    for (const AA* k = c; k && k != pane; k = k->getParent()) {
        p.x -= k->getX();
        p.y -= k->getY();
    }
    return p;
}

// The topmost ancestor of c (c itself when it has no parent).
const AA* topOf(const AA* c) {
    while (c->getParent()) c = c->getParent();
    return c;
}

Ref<AA> refOf(AA* c) {
    return c && c->selfRef() ? std::static_pointer_cast<AA>(c->selfRef()) : nullptr;
}

// Where on the screen one of the program's windows last saw the pointer, and whether it left
// that window since (for another window or the bare screen). Event thread.
struct PointerOnScreen {
    bool known = false, left = false;
    Point at;
};
PointerOnScreen& pointerOnScreen() {
    static PointerOnScreen p;
    return p;
}

}  // namespace

void AB::setMouseOver(AA* now, const MouseEvent& e, Point p, bool buttonsUp) {
    Ref<AA> old = entered_.lock();
    // A component moved under another window meanwhile is that window's to leave.
    if (old && !isAncestorOf(old.get()) && topOf(old.get())->isRootPane()) old.reset();
    if (now == this) now = nullptr;  // the pane passes no mouse events to itself
    Ref<AA> next = refOf(now);
    // Only a showing component is entered (a captured one may have been hidden meanwhile).
    if (next && !visibleUnder(this, next.get())) next.reset();
    entered_ = WeakRef<AA>(next.get());
    if (old == next) return;
    auto send = [&](AA* c, int id) {
        Point at = toLocal(this, c, p);
        int mods = e.getModifiers();
        if (buttonsUp) mods &= ~(InputEvent::BUTTON1_MASK | InputEvent::BUTTON2_MASK | InputEvent::BUTTON3_MASK);
        MouseEvent m(WeakRef<Object>(c), id, e.getWhen(), mods, at.x, at.y, 0, false);
        c->dispatchEvent(m);
    };
    // The component left gets its exit even when it was hidden or taken out meanwhile (a card
    // switched away, a menu panel closed over it): it would keep its hover look otherwise.
    if (old) send(old.get(), MouseEvent::MOUSE_EXITED);
    if (!next) return;
    // The exit's receiver may have changed the tree: a component no longer under the pane or
    // hidden gets no enter.
    if (!visibleUnder(this, next.get())) {
        if (entered_.get() == next.get()) entered_.reset();
        return;
    }
    send(next.get(), MouseEvent::MOUSE_ENTERED);
}

void AB::windowMouseEvent(MouseEvent& e) {
    const int id = e.getID();
    const Point p = e.getPoint();
    Window* win = host_.get();
    PointerOnScreen& screen = pointerOnScreen();
    // The window's enter carries no reliable position: the first motion inside sends the enter.
    if (id == MouseEvent::MOUSE_ENTERED) {
        entering_ = true;
        return;
    }
    if (id == MouseEvent::MOUSE_EXITED) {
        // The pointer left for elsewhere, unless the window is going away from under it or a
        // modal box now stands over it.
        if (win && win->isShowing() && !win->isBlockedByModal()) screen.left = true;
        pointerknown_ = pointerknownbefore_ = resting_ = entering_ = false;
        setMouseOver(nullptr, e, p);
        return;
    }
    const Point onScreen = win ? Point{win->getX() + p.x, win->getY() + p.y} : p;
    const bool motion = id == MouseEvent::MOUSE_MOVED || id == MouseEvent::MOUSE_DRAGGED;
    if (entering_ && id != MouseEvent::MOUSE_CLICKED) {
        entering_ = false;
        // A press before any motion tells where the pointer is by itself.
        if (motion && screen.known && !screen.left && screen.at == onScreen) {
            // Another window went away from over the resting pointer: nothing here moved onto.
            resting_ = true;
        } else if (motion) {
            // Moved onto its place from outside the window, in one motion.
            pointerknown_ = true;
            pointerat_ = {-1, -1};
        }
    }
    if (id != MouseEvent::MOUSE_CLICKED) {
        screen.known = true;
        screen.left = false;
        screen.at = onScreen;
    }
    if (resting_) {
        if (motion && (!pointerknown_ || pointerat_ == p)) {
            pointerknown_ = true;
            pointerat_ = p;
            return;
        }
        resting_ = false;
    }
    pointerknownbefore_ = pointerknown_;
    pointerbefore_ = pointerat_;
    pointerknown_ = true;
    pointerat_ = p;
    if (id == MouseEvent::MOUSE_CLICKED) {
        // A click belongs to the component that had the press and the release over it, whatever
        // lies under the pointer now: the release may have shown another card there.
        Ref<AA> c = clickable_.lock();
        clickable_.reset();
        if (!c || c.get() == this || !visibleUnder(this, c.get())) return;
        Point at = toLocal(this, c.get(), p);
        e.translatePoint(at.x - e.getX(), at.y - e.getY());
        c->dispatchEvent(e);
        return;
    }
    Ref<AA> target = pressed_.lock();
    const bool captured = target && isAncestorOf(target.get());
    Point local = p;
    if (captured) {
        local = toLocal(this, target.get(), p);
        // Held by a press: only the pressed component hears of the pointer leaving and coming back;
        // the release settles the rest below.
        if (id != MouseEvent::MOUSE_RELEASED)
            setMouseOver(target->contains(local.x, local.y) ? target.get() : nullptr, e, p);
    } else {
        // Only a component that takes mouse events is a target (see AA::getMouseEventTarget).
        target = refOf(getMouseEventTarget(p.x, p.y, &local));
        setMouseOver(target.get(), e, p);
        if (!target) return;
    }
    if (id == MouseEvent::MOUSE_PRESSED) {
        pressed_ = WeakRef<AA>(target.get());
        clickable_.reset();
    }
    if (id == MouseEvent::MOUSE_RELEASED) {
        pressed_.reset();
        // Released over the pressed component: the click that follows is its own.
        if (captured && target->contains(local.x, local.y)) clickable_ = WeakRef<AA>(target.get());
        else clickable_.reset();
    }
    if (target.get() != this) {
        e.translatePoint(local.x - e.getX(), local.y - e.getY());
        target->dispatchEvent(e);
    }
    // Searched again: the release may have changed what lies under the pointer (a button
    // showing another card). The button is up by now: a button entered so is armed for the
    // next press, as one entered by a plain move.
    if (captured && id == MouseEvent::MOUSE_RELEASED) setMouseOver(getMouseEventTarget(p.x, p.y), e, p, true);
}

void AB::windowWheelEvent(MouseWheelEvent& e) {
    AA* hit = componentAt(e.getX(), e.getY());
    if (hit == this) hit = nullptr;
    if (wheel_.posted && (wheel_.target.get() != hit || wheel_.modifiers != e.getModifiers())) sendWheel();
    if (!hit) return;
    wheel_.target = WeakRef<AA>(hit);
    wheel_.at = e.getPoint();
    wheel_.when = e.getWhen();
    wheel_.modifiers = e.getModifiers();
    wheel_.dx += e.getWheelX();
    wheel_.dy += e.getWheelY();
    if (wheel_.posted) return;
    wheel_.posted = true;
    WeakRef<AA> self(this);
    EventQueue::invokeLater(WeakRef<Object>(self), [self] {
        if (AA* a = self.get()) static_cast<AB*>(a)->sendWheel();
    });
}

void AB::sendWheel() {
    if (!wheel_.posted) return;
    PendingWheel w = wheel_;
    wheel_ = PendingWheel{};
    Window* win = host_.get();
    if (win && win->isBlockedByModal()) return;
    Ref<AA> target = refOf(w.target.get());
    if (!target || !visibleUnder(this, target.get())) return;
    // The open drop-down lists stand where their owners were: scrolling those away from under
    // them would leave the lists hanging, so a wheel elsewhere closes them, as a press does.
    if (popup_->getComponentCount() > 0 && !popup_->isAncestorOf(target.get())) {
        dropPopups();
        if (!visibleUnder(this, target.get())) return;
    }
    // Each component on the way up hears it in its own coordinates, as its source.
    for (Ref<AA> c = target; c && c.get() != this; c = refOf(c->getParent())) {
        if (!c->eventEnabled(MouseWheelEvent::MOUSE_WHEEL)) continue;
        Point at = toLocal(this, c.get(), w.at);
        MouseWheelEvent ev(WeakRef<Object>(c.get()), w.when, w.modifiers, at.x, at.y, w.dx, w.dy);
        c->dispatchEvent(ev);
        if (!ev.isConsumed()) continue;
        // What lies under the resting pointer has changed (a list's row under the pointer).
        pointerRests(w.at, w.when, w.modifiers);
        return;
    }
}

void AB::pointerRests(Point at, int64_t when, int modifiers) {
    const int buttons = InputEvent::BUTTON1_MASK | InputEvent::BUTTON2_MASK | InputEvent::BUTTON3_MASK;
    if ((modifiers & buttons) || pressed_.get()) return;
    MouseEvent move(WeakRef<Object>(this), MouseEvent::MOUSE_MOVED, when, modifiers, at.x, at.y, 0, false);
    windowMouseEvent(move);
}

void AB::newLookUnderPointer() {
    // A window come up under the resting pointer hears of it only once it moves.
    if (!pointerknown_ || resting_) return;
    if (Window* win = host_.get(); win && win->isBlockedByModal()) return;
    pointerRests(pointerat_, TickClock::now(), 0);
}

void AB::windowResized(int w, int h) {
    // Open pop-ups were placed for the old size.
    if (w != getWidth() || h != getHeight()) dropPopups();
    setBounds(0, 0, w, h);
    validate();
    postPaintEventFor(0, 0, w, h, nullptr);
}

void AB::windowPaint(Graphics& g) {
    if (!isValid()) validate();
    paint(g);
}

void AB::windowActivated(bool active) {
    if (active) {
        AA* c = current_.get();
        if (!c) c = previous_.get();
        // A component disabled meanwhile takes no focus (it passed it on, or had none to pass).
        if (c && !c->hasFocus() && c->isEnabled()) c->sendFocusEvent(FOCUS_GAINED);
    } else {
        dropPopups();
        if (menubar_ && menubar_->isVisible())
            if (auto* bar = dynamic_cast<MenuBarHooks*>(menubar_.get())) bar->force();
    }
}

}  // namespace vexomir
