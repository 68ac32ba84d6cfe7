// toolkit/core/AA_component.cpp - children, validation, preferred size, painting, repaint path, focus and theme of AA.
#include "toolkit/core/AA_component.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>
#include <vector>

#include "platform/event/event_queue.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

AA::AA() = default;

namespace {
// How many components are invalid under a valid parent (left so by a validation that ended
// with a child invalidated again). While there is none, every invalid component's ancestors
// are invalid and an invalidation stops at the first ancestor already invalid; while there
// is one, an invalidation walks up to the root.
std::atomic<int> strayInvalid{0};

// What a validation moved on the screen. Each place, size or visibility change of a component
// counts; a showing container whose layout changed any of its children's is drawn again whole
// when the outermost validation ends (its children stand inside it, so their old and new places
// are both covered), once for it and everything inside it. A layout run outside a paint (a font
// step, a text area's new row count, a card shown) thus never leaves the old picture standing.
thread_local uint64_t boundsChanges = 0;
struct Relaid {
    int depth = 0;
    std::vector<WeakRef<AA>> moved;
};
thread_local Relaid relaid;
}  // namespace

AA::~AA() {
    // Children outlive nothing of ours: drop their parent links explicitly so a child kept alive
    // elsewhere does not see a half-destroyed parent.
    for (auto& c : children_) c->unparent();
    setStray(false);
}

void AA::setStray(bool b) {
    if (b == stray_) return;
    stray_ = b;
    strayInvalid.fetch_add(b ? 1 : -1, std::memory_order_relaxed);
}

void AA::unparent() {
    parent_.reset();
    setStray(false);
}

int AA::strayInvalidCount() {
    return strayInvalid.load(std::memory_order_relaxed);
}

// ---- children ----

void AA::checkAddable(AA*) {}

void AA::add(const Ref<AA>& child, const Constraint& constraint, int index) {
    if (!child) throw TypeError("AA child must be instance of AA");
    checkAddable(child.get());
    if (child.get() == this || child->isAncestorOf(this)) throw ArgumentError("adding container's parent to itself");
    if (index < -1 || index > getComponentCount()) throw ArgumentError("illegal component position");
    Ref<AA> keep = child;
    if (AA* old = child->parent_.get()) {
        int i = old->indexOf(child.get());
        if (old == this && i >= 0 && index > i) --index;
        old->remove(child.get());
    }
    if (index < 0) children_.push_back(child);
    else children_.insert(children_.begin() + index, child);
    child->parent_ = WeakRef<AA>(this);
    child->invalidate();
    if (lm_) lm_->addLayoutComponent(child.get(), constraint);
    childAdded(child.get());
}

void AA::remove(AA* child) {
    if (!child) return;
    int i = indexOf(child);
    if (i < 0) return;
    Ref<AA> keep = children_[static_cast<size_t>(i)];
    remove(i);
    if (lm_) {
        lm_->removeLayoutComponent(child);
        child->removeAB();
    }
}

void AA::remove(int index) {
    if (index < 0 || index >= getComponentCount()) throw IndexError(index);
    Ref<AA> c = children_[static_cast<size_t>(index)];
    // Where a shown child stood is painted again, as the container is now: whatever takes its
    // place (or the container's body) appears whole, not only what repaints itself.
    bool shown = c->isShowing();
    Rectangle was = c->getBounds();
    detach(index);
    if (shown) repaintDirect(was.x, was.y, was.width, was.height);
}

void AA::detach(int index) {
    Ref<AA> c = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    c->unparent();
    invalidate();
}

void AA::removeAll() {
    removeFrom(0);
}

void AA::removeFrom(int first) {
    size_t from = static_cast<size_t>(std::max(first, 0));
    if (from >= children_.size()) return;
    bool shown = false;
    for (size_t i = from; i < children_.size(); ++i) shown = shown || children_[i]->isShowing();
    // One invalidation for all: a container whose invalidation walks its children (a table
    // body) would otherwise cost the square of their number.
    while (children_.size() > from) {
        Ref<AA> c = std::move(children_.back());
        children_.pop_back();
        c->unparent();
    }
    invalidate();
    // One repaint of the whole container in place of one per child.
    if (shown) repaintDirect();
}

void AA::addLate(const std::vector<std::pair<Ref<AA>, const char*>>& parts, const std::function<void()>& settle) {
    bool was = valid_;
    // Invalid for the time being, so that the parts' invalidations end here; laid out again
    // below before anything else can look.
    valid_ = false;
    try {
        for (const auto& [c, constraint] : parts) add(c, Constraint(constraint));
        if (settle) settle();
    } catch (...) {
        invalidate();  // its ancestors too, as after a plain add
        throw;
    }
    if (was) validate();
}

Ref<AA> AA::getComponent(int i) const {
    if (i < 0 || i >= getComponentCount()) throw IndexError(i);
    return children_[static_cast<size_t>(i)];
}

AA* AA::childAt(int i) const {
    if (i < 0 || i >= getComponentCount()) throw IndexError(i);
    return children_[static_cast<size_t>(i)].get();
}

int AA::indexOf(const AA* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

bool AA::isAncestorOf(const AA* c) const {
    for (AA* p = c ? c->getParent() : nullptr; p; p = p->getParent())
        if (p == this) return true;
    return false;
}

// ---- layout ----

void AA::doLayout() {
    if (lm_) lm_->layoutContainer(this);
}

void AA::validate() {
    if (valid_) return;
    struct Depth {
        Depth() { ++relaid.depth; }
        ~Depth() {
            if (--relaid.depth == 0 && !relaid.moved.empty()) repaintMoved();
        }
    } depth;
    const uint64_t before = boundsChanges;
    doLayout();
    if (boundsChanges != before && isShowing()) relaid.moved.emplace_back(this);
    // By index, the count read at each step, without a copy of the list (an allocation and a
    // handle per child at every pass over a large table): a validation may validate its
    // parent again (a table body's height check) and a layout may change its own children,
    // but none takes a child away from its parent.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->validate();
    valid_ = true;
    setStray(false);
    // A child invalidated again while its later siblings were validated stays invalid under
    // this now valid container: noted, so that invalidations below it reach the root.
    for (const Ref<AA>& c : children_)
        if (!c->valid_) c->setStray(true);
}

void AA::repaintMoved() {
    std::vector<WeakRef<AA>> moved;
    moved.swap(relaid.moved);
    // Outer containers were laid out before those inside them: one repaint for the outermost.
    std::unordered_set<const AA*> drawn;
    for (const WeakRef<AA>& m : moved) {
        Ref<AA> c = m.lock();
        if (!c || !drawn.insert(c.get()).second) continue;
        bool inside = false;
        for (const AA* p = c->getParent(); p && !inside; p = p->getParent()) inside = drawn.count(p) != 0;
        if (!inside) c->repaintDirect();
    }
}

void AA::invalidate() {
    prfsz_ = setprfsz_;
    hasPrfsz_ = hasSetprfsz_;
    if (lm_) lm_->invalidateLayout(this);
    valid_ = false;
    if (strayInvalid.load(std::memory_order_relaxed) == 0) {
        for (AA* c = getParent(); c && c->valid_; c = c->getParent()) c->valid_ = false;
        return;
    }
    for (AA* c = this; c; c = c->getParent()) {
        c->setStray(false);  // its parent is made invalid now, if it has one
        c->valid_ = false;
    }
}

// ---- sizes ----

Dimension AA::getPreferredSize() {
    if (hasSetprfsz_) return setprfsz_;
    if (hasPrfsz_) return prfsz_;
    if (lm_) {
        prfsz_ = lm_->preferredLayoutSize(this);
        hasPrfsz_ = true;
        return prfsz_;
    }
    Dimension d;
    if (getComponentPreferredSize(d)) {
        prfsz_ = d;
        hasPrfsz_ = true;
        return d;
    }
    return Dimension{0, 0};
}

Dimension AA::getNaturalPreferredSize() {
    if (lm_) return lm_->preferredLayoutSize(this);
    Dimension d;
    return getComponentPreferredSize(d) ? d : Dimension{0, 0};
}

bool AA::getComponentPreferredSize(Dimension& out) {
    if (!lm_) return false;
    out = lm_->preferredLayoutSize(this);
    return true;
}

void AA::setPreferredSize(const Dimension& d) {
    setprfsz_ = d;
    hasSetprfsz_ = true;
    prfsz_ = d;
    hasPrfsz_ = true;
    invalidate();
}

void AA::setBounds(int x, int y, int w, int h) {
    bool resized = w != w_ || h != h_;
    bool moved = x != x_ || y != y_;
    x_ = x;
    y_ = y;
    w_ = w;
    h_ = h;
    if (resized || moved) ++boundsChanges;
    if (resized) invalidate();
    if (resized) postComponentEvent(ComponentEvent::COMPONENT_RESIZED);
    if (moved) postComponentEvent(ComponentEvent::COMPONENT_MOVED);
}

// ---- state ----

void AA::setVisible(bool b) {
    if (b == visible_) return;
    visible_ = b;
    ++boundsChanges;
    postComponentEvent(b ? ComponentEvent::COMPONENT_SHOWN : ComponentEvent::COMPONENT_HIDDEN);
}

void AA::setEnabled(bool b) {
    enabled_ = b;
    if (!b && focus_ && !isFocusTraversable())
        if (AB* ab = getABOrNull()) ab->passFocusFrom(this);
}

bool AA::isShowing() const {
    if (!visible_) return false;
    const AA* c = this;
    while (!c->isRootPane()) {
        c = c->getParent();
        if (!c || !c->visible_) return false;
    }
    return c->isWindowShowing();
}

Color AA::getForeground() const {
    for (const AA* c = this; c; c = c->getParent())
        if (!c->foreground_.isNull()) return c->foreground_;
    return Color();
}

Color AA::getBackground() const {
    for (const AA* c = this; c; c = c->getParent())
        if (!c->background_.isNull()) return c->background_;
    return Color();
}

Font AA::getFont() const {
    for (const AA* c = this; c; c = c->getParent())
        if (!c->font_.isNull()) return c->font_;
    return Font();
}

// ---- painting ----

void AA::paint(Graphics& g) {
    if (nolayout_) return;
    makeParts();
    paintBody(g);
    if (!children_.empty()) {
        Rectangle clip = g.getClipBounds();
        Ref<Graphics> cg = g.create();
        int first = 0, last = static_cast<int>(children_.size()) - 1;
        childrenToPaint(clip, first, last);
        first = std::max(first, 0);
        last = std::min(last, static_cast<int>(children_.size()) - 1);
        std::vector<Ref<AA>> kids;
        if (first <= last) kids.assign(children_.begin() + first, children_.begin() + last + 1);
        for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
            AA* c = kids[static_cast<size_t>(i)].get();
            if (c->doNotLayout() || !c->isVisible()) continue;
            if (!c->isValid()) c->validate();
            Rectangle r = clip.intersection(c->getBounds());
            if (r.width <= 0 || r.height <= 0) continue;
            cg->setClip(r);
            Font f = c->getFont();
            if (!f.isNull()) cg->setFont(f);
            Color fg = c->getForeground();
            if (!fg.isNull()) cg->setColor(fg);
            cg->setPaintMode();
            cg->translate(c->getX(), c->getY());
            c->paint(*cg);
            cg->translate(-c->getX(), -c->getY());
        }
        cg->dispose();
    }
    paintBorder(g);
}

void AA::paintBody(Graphics& g) {
    if (!paintbackground_) return;
    Color bg = getBackground();
    if (bg.isNull()) return;
    Rectangle r = g.getClipBounds();
    Color old = g.getColor();
    g.setColor(bg);
    g.fillRect(r.x, r.y, r.width, r.height);
    g.setColor(old);
}

void AA::repaintDirect() { repaintDirect(0, 0, w_, h_); }

void AA::repaintDirect(int x, int y, int w, int h) {
    if (!isShowing()) return;
    repaint2(x, y, w, h, this);
}

void AA::repaint2(int x, int y, int w, int h, AA* target) {
    AA* c = this;
    while (true) {
        AA* p = c->getParent();
        if (!p) return;
        if (x < 0) {
            w += x;
            x = 0;
            if (w <= 0) return;
        }
        if (y < 0) {
            h += y;
            y = 0;
            if (h <= 0) return;
        }
        if (int64_t(x) + w > c->w_) {
            w = c->w_ - x;
            if (w <= 0) return;
        }
        if (int64_t(y) + h > c->h_) {
            h = c->h_ - y;
            if (h <= 0) return;
        }
        x += c->x_;
        y += c->y_;
        Insets in = p->getInsets();
        if (x < in.left) {
            w = x + w - in.left;
            x = in.left;
            if (w <= 0) return;
        }
        if (y < in.top) {
            h = y + h - in.top;
            y = in.top;
            if (h <= 0) return;
        }
        if (int64_t(x) + w > p->w_ - in.right) {
            w = (p->w_ - in.right) - x;
            if (w <= 0) return;
        }
        if (int64_t(y) + h > p->h_ - in.bottom) {
            h = (p->h_ - in.bottom) - y;
            if (h <= 0) return;
        }
        if (p->isRootPane()) {
            p->postPaintEvent(x, y, w, h, target);
            return;
        }
        c = p;
    }
}

void AA::paintDragArea(Graphics& g, bool active, int x, int y, int w, int h) {
    Ref<IH> ih = getIH();
    Color dot = active ? ih->getPrimary1() : ih->getSecondary1();
    g.translate(x, y);
    g.setColor(backselected_ || active ? selectedcolor_ : getBackground());
    g.fillRect(0, 0, w, h);
    if (w - 4 >= 3 && h - 4 >= 3) {
        g.setColor(dot);
        for (int i = 3; i <= w - 4; i += 4) {
            for (int j = 3; j <= h - 4; j += 4) {
                g.drawLine(i, j, i, j);
                g.drawLine(i + 2, j + 2, i + 2, j + 2);
            }
        }
    }
    g.translate(-x, -y);
}

// ---- theme ----

void AA::uiColors(IH& ih) {
    background_ = ih.getSecondary3();
    foreground_ = ih.getBlack();
    disabledcolor_ = ih.getSecondary2();
    focuscolor_ = ih.getPrimary2();
    selectedcolor_ = ih.getPrimary3();
    bordertextcolor_ = ih.getPrimary1();
    bordercolor_ = ih.getSecondary1();
}

void AA::uiFonts(IH& ih) {
    font_ = ih.getSystemFont();
    uiBorderFont(ih);
}

void AA::uiBorderFont(IH& ih) {
    borderfont_ = ih.getLabelFont();
    bordertextwidth_ = bordertext_.isNull() ? 0 : FB::getStringWidth(bordertext_, borderfont_);
    // A titled border's room follows its font: measured again in the new size.
    if (!bordertext_.isNull()) cains_.top = -1;
}

Ref<IH> AA::getIH() const {
    AB* ab = const_cast<AA*>(this)->getABOrNull();
    if (ab) return ab->getIH();
    return AH::getCurrentInstance();
}

void AA::trees(AA* c) {
    if (AB* ab = getABOrNull()) ab->trees(c);
}
void AA::colorTree(AA* c) {
    if (AB* ab = getABOrNull()) {
        ab->colorTree(c);
        ab->calcTree(c);
    }
}
void AA::fontTree(AA* c) {
    if (AB* ab = getABOrNull()) {
        ab->fontTree(c);
        ab->calcTree(c);
    }
}
void AA::calcTree(AA* c) {
    if (AB* ab = getABOrNull()) ab->calcTree(c);
}

// ---- root pane ----

AB* AA::findAB(bool fail) {
    if (AA* cached = ab_.get()) return static_cast<AB*>(cached);
    for (AA* c = this; c; c = c->getParent()) {
        if (c->isRootPane()) {
            ab_ = WeakRef<AA>(c);
            return static_cast<AB*>(c);
        }
    }
    if (fail) throw StateError("No instance of AB found");
    return nullptr;
}

AB* AA::getAB() { return findAB(true); }
AB* AA::getABOrNull() { return findAB(false); }

AA* AA::getRootPane() {
    AA* last = nullptr;
    for (AA* c = this; c; c = c->getParent()) {
        if (c->isRootPane()) return last;
        last = c;
    }
    return nullptr;
}

bool AA::getRectInRootPane(Rectangle& out) {
    AA* layer = getRootPane();
    if (!layer) return false;
    if (layer == this) {
        out = {0, 0, w_, h_};
        return true;
    }
    Rectangle r = getBounds();
    for (AA* p = getParent(); p; p = p->getParent()) {
        r.x += p->x_;
        r.y += p->y_;
        if (p == layer) {
            r.x -= layer->x_;
            r.y -= layer->y_;
            break;
        }
    }
    out = r;
    return true;
}

AA* AA::getContentPane() {
    AB* ab = getABOrNull();
    return ab ? ab->getContentPane() : nullptr;
}
AA* AA::getPopupPane() {
    AB* ab = getABOrNull();
    return ab ? ab->getPopupPane() : nullptr;
}
bool AA::isWaitCursor() {
    AB* ab = getABOrNull();
    return ab ? ab->isWaitCursor() : false;
}
IC* AA::getUserClipboard() {
    AB* ab = getABOrNull();
    return ab ? ab->getUserClipboard() : nullptr;
}
void AA::doBeep() {
    if (AB* ab = getABOrNull()) ab->doBeep();
}
void AA::dropPopups() {
    if (AB* ab = getABOrNull()) ab->dropPopups();
}

// ---- events ----

namespace {
bool isMotion(int id) { return id == MouseEvent::MOUSE_MOVED || id == MouseEvent::MOUSE_DRAGGED; }
}  // namespace

bool AA::eventEnabled(int id) const {
    if (id > AWTEvent::RESERVED_ID_MAX) return true;
    if (id >= ComponentEvent::COMPONENT_MOVED && id <= ComponentEvent::COMPONENT_HIDDEN)
        return (eventmask_ & AWTEvent::COMPONENT_EVENT_MASK) || !componentlisteners_.empty();
    if (id == FocusEvent::FOCUS_GAINED || id == FocusEvent::FOCUS_LOST)
        return (eventmask_ & AWTEvent::FOCUS_EVENT_MASK) || !focuslisteners_.empty();
    if (id >= KeyEvent::KEY_TYPED && id <= KeyEvent::KEY_RELEASED)
        return (eventmask_ & AWTEvent::KEY_EVENT_MASK) || !keylisteners_.empty();
    if (isMotion(id)) return (eventmask_ & AWTEvent::MOUSE_MOTION_EVENT_MASK) || !motionlisteners_.empty();
    if (id == MouseWheelEvent::MOUSE_WHEEL)
        return (eventmask_ & AWTEvent::MOUSE_WHEEL_EVENT_MASK) || !wheellisteners_.empty();
    if (id >= MouseEvent::MOUSE_CLICKED && id <= MouseEvent::MOUSE_EXITED)
        return (eventmask_ & AWTEvent::MOUSE_EVENT_MASK) || !mouselisteners_.empty();
    return false;
}

bool AA::takesMouseEvents() const {
    return (eventmask_ & (AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK)) ||
           !mouselisteners_.empty() || !motionlisteners_.empty();
}

void AA::postComponentEvent(int id) {
    if (!eventEnabled(id)) return;
    EventQueue::getSystemEventQueue().postEvent(make<ComponentEvent>(WeakRef<Object>(this), id));
}

void AA::dispatchEvent(AWTEvent& e) {
    if (eventEnabled(e.getID())) processEvent(e);
}

void AA::sendFocusEvent(int id) {
    FocusEvent e(WeakRef<Object>(this), id);
    dispatchEvent(e);
}

void AA::processEvent(AWTEvent& e) {
    const int id = e.getID();
    if (auto* w = dynamic_cast<MouseWheelEvent*>(&e)) {
        processMouseWheelEvent(*w);
    } else if (auto* m = dynamic_cast<MouseEvent*>(&e)) {
        if (isMotion(id)) processMouseMotionEvent(*m);
        else processMouseEvent(*m);
    } else if (auto* k = dynamic_cast<KeyEvent*>(&e)) {
        processKeyEvent(*k);
    } else if (dynamic_cast<FocusEvent*>(&e)) {
        processFocusEvent(id);
    } else if (auto* c = dynamic_cast<ComponentEvent*>(&e)) {
        if (id >= ComponentEvent::COMPONENT_MOVED && id <= ComponentEvent::COMPONENT_HIDDEN) processComponentEvent(*c);
    }
}

void AA::processComponentEvent(ComponentEvent& e) {
    switch (e.getID()) {
        case ComponentEvent::COMPONENT_MOVED: componentlisteners_.send([&](ComponentListener& l) { l.componentMoved(e); }); break;
        case ComponentEvent::COMPONENT_RESIZED: componentlisteners_.send([&](ComponentListener& l) { l.componentResized(e); }); break;
        case ComponentEvent::COMPONENT_SHOWN: componentlisteners_.send([&](ComponentListener& l) { l.componentShown(e); }); break;
        case ComponentEvent::COMPONENT_HIDDEN: componentlisteners_.send([&](ComponentListener& l) { l.componentHidden(e); }); break;
        default: break;
    }
}

void AA::processKeyEvent(KeyEvent& e) {
    if (reportkey_)
        if (AA* p = getParent()) p->processKeyEvent(e);
    switch (e.getID()) {
        case KeyEvent::KEY_TYPED: keylisteners_.send([&](KeyListener& l) { l.keyTyped(e); }); break;
        case KeyEvent::KEY_PRESSED: keylisteners_.send([&](KeyListener& l) { l.keyPressed(e); }); break;
        case KeyEvent::KEY_RELEASED: keylisteners_.send([&](KeyListener& l) { l.keyReleased(e); }); break;
        default: break;
    }
}

void AA::processMouseEvent(MouseEvent& e) {
    if (isMotion(e.getID())) {
        AA::processMouseMotionEvent(e);
        return;
    }
    if (reportmouse_)
        if (AA* p = getParent()) p->processMouseEvent(e);
    switch (e.getID()) {
        case MouseEvent::MOUSE_CLICKED: mouselisteners_.send([&](MouseListener& l) { l.mouseClicked(e); }); break;
        case MouseEvent::MOUSE_PRESSED: mouselisteners_.send([&](MouseListener& l) { l.mousePressed(e); }); break;
        case MouseEvent::MOUSE_RELEASED: mouselisteners_.send([&](MouseListener& l) { l.mouseReleased(e); }); break;
        case MouseEvent::MOUSE_ENTERED: mouselisteners_.send([&](MouseListener& l) { l.mouseEntered(e); }); break;
        case MouseEvent::MOUSE_EXITED: mouselisteners_.send([&](MouseListener& l) { l.mouseExited(e); }); break;
        default: break;
    }
}

void AA::processMouseMotionEvent(MouseEvent& e) {
    if (reportmouse_)
        if (AA* p = getParent()) p->processMouseMotionEvent(e);
    if (e.getID() == MouseEvent::MOUSE_MOVED) motionlisteners_.send([&](MouseMotionListener& l) { l.mouseMoved(e); });
    else if (e.getID() == MouseEvent::MOUSE_DRAGGED)
        motionlisteners_.send([&](MouseMotionListener& l) { l.mouseDragged(e); });
}

void AA::processMouseWheelEvent(MouseWheelEvent& e) {
    wheellisteners_.send([&](MouseWheelListener& l) { l.mouseWheelMoved(e); });
}

AA* AA::getMouseEventTarget(int x, int y, Point* local) {
    makeParts();
    // Nothing here calls out of the tree but makeParts, which only adds the parts of the
    // component it is called on: the children cannot change during the search.
    for (auto& k : children_) {
        if (!k->visible_ || k->nolayout_ || !k->contains(x - k->x_, y - k->y_)) continue;
        if (AA* t = k->getMouseEventTarget(x - k->x_, y - k->y_, local)) return t;
    }
    if (!contains(x, y) || !takesMouseEvents()) return nullptr;
    if (local) *local = {x, y};
    return this;
}

// ---- key bindings ----

void AA::registerMenuMnemonic(AA* t, int key) {
    if (AB* ab = getABOrNull()) ab->registerMenuMnemonic(t, key);
}
void AA::unregisterMenuMnemonic(AA* t) {
    if (AB* ab = getABOrNull()) ab->unregisterMenuMnemonic(t);
}
void AA::registerMnemonic(AA* t, int key) {
    if (AB* ab = getABOrNull()) ab->registerMnemonic(t, key);
}
void AA::unregisterMnemonic(AA* t) {
    if (AB* ab = getABOrNull()) ab->unregisterMnemonic(t);
}
void AA::registerMnemonics(AA* t, const IntArray& keys) {
    if (AB* ab = getABOrNull()) ab->registerMnemonics(t, keys);
}
void AA::unregisterMnemonics(AA* t) {
    if (AB* ab = getABOrNull()) ab->unregisterMnemonics(t);
}
void AA::registerActionKey(AA* t, int key, int modifiers, int condition) {
    if (AB* ab = getABOrNull()) ab->registerActionKey(t, key, modifiers, condition);
}
void AA::unregisterActionKey(AA* t, int key, int modifiers, int condition) {
    if (AB* ab = getABOrNull()) ab->unregisterActionKey(t, key, modifiers, condition);
}
void AA::unregisterActionKeys(AA* t) {
    if (AB* ab = getABOrNull()) ab->unregisterActionKeys(t);
}

// ---- focus ----

void AA::processFocusEvent(int id) {
    AB* ab = getABOrNull();
    if (id == FOCUS_GAINED) {
        focus_ = true;
        if (ab) ab->setCurrentFocussed(this);
    } else if (id == FOCUS_LOST) {
        focus_ = false;
        if (ab) ab->setPreviousFocussed(this);
    } else {
        return;
    }
    FocusEvent e(WeakRef<Object>(this), id);
    if (id == FOCUS_GAINED) focuslisteners_.send([&](FocusListener& l) { l.focusGained(e); });
    else focuslisteners_.send([&](FocusListener& l) { l.focusLost(e); });
}

void AA::requestFocus() {
    if (!isFocusTraversable()) return;
    if (AB* ab = getABOrNull()) ab->requestFocusFor(this);
}

bool AA::requestFirstFocus() {
    makeParts();
    std::vector<Ref<AA>> kids = children_;
    for (auto& c : kids)
        if (c->requestFirstFocus()) return true;
    if (isFocusTraversable()) {
        requestFocus();
        return true;
    }
    return false;
}

void AA::requestNextFocus() {
    AA* p = getParent();
    if (!focus_ || !p) return;
    int i = p->indexOf(this);
    for (int k = i + 1; k < p->getComponentCount(); ++k) {
        Ref<AA> s = p->getComponent(k);
        if (s->isFocusTraversable()) {
            s->requestFocus();
            return;
        }
    }
    p->requestFocus();
}

void AA::requestPreviousFocus() {
    AA* p = getParent();
    if (!focus_ || !p) return;
    int i = p->indexOf(this);
    for (int k = i - 1; k >= 0; --k) {
        Ref<AA> s = p->getComponent(k);
        if (s->isFocusTraversable()) {
            s->requestFocus();
            return;
        }
    }
    p->requestFocus();
}

AA* AA::getCurrentFocussed() { return getAB()->getCurrentFocussedRecord(); }
AA* AA::getPreviousFocussed() { return getAB()->getPreviousFocussedRecord(); }

String AA::toString() const {
    return String(std::string(className()) + "[" + std::to_string(x_) + "," + std::to_string(y_) + "," +
                  std::to_string(w_) + "x" + std::to_string(h_) + (visible_ ? "" : ",hidden") +
                  (valid_ ? "" : ",invalid") + "]");
}

}  // namespace vexomir
