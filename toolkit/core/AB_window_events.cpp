// toolkit/core/AB_window_events.cpp - how a root pane takes its window's keys, mouse, sizes, paints and activation.
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/window/window.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/FB_static_services.h"
#include "toolkit/core/IW_popup_owner.h"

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

Window* AB::getWindow() const { return host_.get(); }

IB* AB::hostIB() const { return dynamic_cast<IB*>(host_.get()); }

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

bool AB::windowKeyEvent(KeyEvent& e) {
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

void AB::windowMouseEvent(MouseEvent& e) {
    Ref<AA> target = pressed_.lock();
    Point local{e.getX(), e.getY()};
    if (target && isAncestorOf(target.get())) {
        for (AA* c = target.get(); c && c != this; c = c->getParent()) {
            local.x -= c->getX();
            local.y -= c->getY();
        }
    } else {
        // Only a component that takes mouse events is a target (see AA::getMouseEventTarget).
        AA* at = getMouseEventTarget(e.getX(), e.getY(), &local);
        target = at && at->selfRef() ? std::static_pointer_cast<AA>(at->selfRef()) : nullptr;
        if (!target) return;
    }
    if (e.getID() == MouseEvent::MOUSE_PRESSED) pressed_ = WeakRef<AA>(target.get());
    if (e.getID() == MouseEvent::MOUSE_RELEASED) pressed_.reset();
    if (target.get() == this) return;
    e.translatePoint(local.x - e.getX(), local.y - e.getY());
    target->dispatchEvent(e);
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
        if (c && !c->hasFocus()) c->sendFocusEvent(FOCUS_GAINED);
    } else {
        dropPopups();
    }
}

}  // namespace vexomir
