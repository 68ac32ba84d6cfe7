// toolkit/core/GB_internal_frame.cpp - the internal frame's faces, selection, states, border and mouse handling.
#include "toolkit/core/GB_internal_frame.h"

#include <algorithm>

#include "platform/event/events.h"
#include "platform/window/cursor.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/GA_desktop.h"
#include "toolkit/core/LB_root_pane_layout.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/core/LA_single_child_layout.h"

namespace vexomir {

namespace {

/// A glass pane of an internal frame: transparent, and its mouse events (with the pane as their
/// source) go to the frame.
class FrameGlass : public CA {
public:
    explicit FrameGlass(GB* owner) : owner_(owner) {
        setPaintBackground(false);
        enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
    }
    const char* className() const override { return "CA"; }
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }
    void processMouseEvent(MouseEvent& e) override {
        AA::processMouseEvent(e);
        Ref<GB> owner = owner_.lock();
        if (!owner) return;
        WeakRef<Object> old = e.source();
        e.setSource(WeakRef<Object>(this));
        owner->takeMouseEvent(this, e);
        e.setSource(old);
    }

private:
    WeakRef<GB> owner_;
};

/// The first descendant that holds the focus, depth first in child order; null when none.
AA* focusedIn(AA* c) {
    for (int i = 0; i < c->getComponentCount(); ++i) {
        AA* k = c->getComponent(i).get();
        if (k->hasFocus()) return k;
        if (AA* f = focusedIn(k)) return f;
    }
    return nullptr;
}

/// The first visible focus-traversable descendant, depth first in child order. Hidden
/// components (the other face's parts among them) are passed over: the focus never goes to
/// something the user cannot see.
AA* firstTraversable(AA* c) {
    c->makeParts();
    for (int i = 0; i < c->getComponentCount(); ++i) {
        AA* k = c->getComponent(i).get();
        if (!k->isVisible()) continue;
        if (k->isFocusTraversable()) return k;
        if (AA* f = firstTraversable(k)) return f;
    }
    return nullptr;
}

}  // namespace

GB::GB() : GB(String("(null)")) {}

GB::GB(const String& title)
    : titlebar_(make<GC>(this)),
      rootpane1_(make<CA>(make<LB>())),
      rootpane2_(make<CA>(make<LB>())),
      contentpane1_(make<CA>(make<LD>())),
      contentpane2_(make<CA>(make<LA>())),
      glasspane1_(make<FrameGlass>(this)),
      glasspane2_(make<FrameGlass>(this)),
      lc_(make<LC>(this)),
      ea1_(make<CA>(make<LE>())),
      cp_(make<DesktopButton>(String(""), 0, u' ', true)) {
    setLayoutManager(lc_);
    setBorder(this, OWN);
    addFocusListener(this);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
    ea1_->add(titlebar_, "P");
    ea1_->add(rootpane1_, "G");
    rootpane1_->add(glasspane1_, "G");
    rootpane1_->add(contentpane1_, "C");
    rootpane2_->add(glasspane2_, "G");
    rootpane2_->add(contentpane2_, "C");
    contentpane2_->add(cp_);
    add(ea1_, "1");
    add(rootpane2_, "2");
    titlebar_->setTitle(title);
    cp_->addActionReceiver(this);
    glasspane1_->setVisible(true);
    glasspane2_->setVisible(true);
    lc_->show2(String("1"));
    usecontentpane1_ = true;
}

void GB::checkAddable(AA*) {
    if (usecontentpane1_) throw RuntimeError("GB addImpl error");
}

GA* GB::desktop() const { return dynamic_cast<GA*>(getParent()); }

void GB::repaintParent() {
    if (AA* p = getParent()) p->repaintDirect();
}

void GB::setMenuBar(const Ref<AA>& bar) {
    if (menubar_) rootpane1_->remove(menubar_.get());
    menubar_ = bar;
    if (bar) rootpane1_->add(bar, "B");
    invalidate();
    repaintDirect();
}

// ---- selection ----

void GB::setSelected(bool b) {
    if (selected_ == b) return;
    // Set first: giving the focus below tells focusGained, which must see the frame selected.
    selected_ = b;
    Ref<AA> keep = selfRef() ? std::static_pointer_cast<AA>(selfRef()) : nullptr;
    if (b) {
        if (GA* d = desktop()) d->setSelected(this);
        AA* target = nullptr;
        if (minimized_) {
            target = cp_.get();
        } else {
            AA* last = lastfocus_.get();
            target = last && isAncestorOf(last) ? last : firstTraversable(this);
        }
        if (target) target->requestFocus();
        else requestFocus();
        if (minimized_) {
            glasspane2_->setVisible(false);
            contentpane2_->setBackground(selborderhilite_);
        } else {
            glasspane1_->setVisible(false);
        }
    } else {
        if (minimized_) {
            glasspane2_->setVisible(true);
            contentpane2_->setBackground(borderhilite_);
        } else {
            glasspane1_->setVisible(true);
        }
        lastfocus_ = WeakRef<AA>(focusedIn(this));
    }
    titlebar_->setSelected(b);
    repaintDirect();
}

void GB::focusGained(FocusEvent&) {
    if (selected_) return;
    lastfocus_.reset();
    if (GA* d = desktop()) d->setSelectedRotate(this);
}

// ---- states ----

void GB::setResizable(bool b) {
    resizable_ = b;
    titlebar_->setResizable(b);
    invalidate();
    repaintDirect();
}

Dimension GB::getMinimumSize() {
    Insets in = getInsets();
    return {in.left + in.right, capInt(int64_t(in.top) + in.bottom + titlebar_->getPreferredSize().height)};
}

void GB::setMinimized() {
    if (minimized_) return;
    if (!maximized_) normal_ = getBounds();
    if (!resizable_) return;
    wasmaximized_ = maximized_;
    wasresizable_ = resizable_;
    minimized_ = true;
    maximized_ = false;
    resizable_ = false;
    cp_->setText(titlebar_->getTitle(), titlebar_->getMnemonic());
    // The minimised face's root-pane layout has its preferred size as its minimum.
    Insets in = getInsets();
    // A new title changes the button's size: drop the faces' cached sizes.
    contentpane2_->invalidate();
    rootpane2_->invalidate();
    Dimension m = rootpane2_->getPreferredSize();
    int w = capInt(int64_t(in.left) + in.right + m.width);
    int h = capInt(int64_t(in.top) + in.bottom + m.height);
    setVisible(false);
    if (GA* d = desktop()) {
        Insets di = d->getInsets();
        int x = d->getNextMinX(), row = d->getNextMinRow();
        if (int64_t(x) + w > int64_t(d->getWidth()) - di.left - di.right) {
            x = di.left;
            ++row;
        }
        setBounds(x, capInt(int64_t(d->getHeight()) - di.bottom - h - int64_t(h) * row), w, h);
        d->setNextMinPos(capInt(int64_t(x) + w), row);
        d->getMinBA().add(std::static_pointer_cast<GB>(selfRef()));
    } else {
        setSize(w, h);
    }
    contentpane2_->setBackground(selected_ ? selborderhilite_ : borderhilite_);
    setVisible(true);
    glasspane2_->setVisible(!selected_);
    lc_->show2(String("2"));
    repaintParent();
}

void GB::actionSignalled(Object* source, int) {
    if (source != cp_.get()) return;
    restore();
}

void GB::restore() {
    if (!minimized_) return;  // the button is only reachable on the minimised face
    setVisible(false);
    minimized_ = false;
    resizable_ = wasresizable_;
    GA* d = desktop();
    if (d) {
        auto& mini = d->getMinBA();
        for (int i = 0; i < mini.size(); ++i) {
            if (mini.get(i).get() == this) {
                mini.remove(i);
                break;
            }
        }
        d->reLayoutIcons();
    }
    AA* p = getParent();
    if (wasmaximized_ && p) {
        maximized_ = true;
        Insets pi = p->getInsets();
        setBounds(pi.left, pi.top, p->getWidth() - pi.left - pi.right, p->getHeight() - pi.top - pi.bottom);
    } else {
        maximized_ = wasmaximized_;
        setBounds(normal_);
    }
    titlebar_->setState(false, maximized_);
    lc_->show2(String("1"));
    setVisible(true);
    glasspane1_->setVisible(!selected_);
    repaintParent();
}

void GB::setMaximized() {
    if (maximized_) return;
    if (!minimized_) normal_ = getBounds();
    if (!resizable_) return;
    maximized_ = true;
    minimized_ = false;
    if (AA* p = getParent()) {
        Insets pi = p->getInsets();
        setBounds(pi.left, pi.top, p->getWidth() - pi.left - pi.right, p->getHeight() - pi.top - pi.bottom);
    }
    repaintDirect();
}

void GB::setNormalized() {
    if (!resizable_ || (!minimized_ && !maximized_)) return;
    minimized_ = false;
    maximized_ = false;
    setBounds(normal_);
    // The frame shrank: what it uncovered is the parent's to paint.
    repaintParent();
}

// ---- closing ----

void GB::close() {
    if (!isCloseAllowed()) return;
    Ref<Object> keep = selfRef();
    GA* d = desktop();
    if (selected_) {
        setSelected(false);
        if (d) {
            for (int i = 0; i < d->getComponentCount(); ++i) {
                auto* f = dynamic_cast<GB*>(d->getComponent(i).get());
                if (f && f != this && !f->isMinimized()) {
                    f->setSelected(true);
                    break;
                }
            }
        }
    }
    setVisible(false);
    if (AA* p = getParent()) {
        p->remove(this);
        p->repaintDirect();
    }
    if (d) {
        auto& mini = d->getMinBA();
        for (int i = 0; i < mini.size(); ++i) {
            if (mini.get(i).get() == this) {
                mini.remove(i);
                break;
            }
        }
    }
    // Empty every pane; the parts themselves stay, empty, so a late call cannot reach freed ones.
    for (AA* pane : {contentpane1_.get(), contentpane2_.get(), glasspane1_.get(), glasspane2_.get(),
                     rootpane1_.get(), rootpane2_.get(), ea1_.get()})
        pane->removeAll();
    removeAll();
    menubar_.reset();
    lastfocus_.reset();
    noted_ = Point{};
    normal_ = Rectangle{};
}

// ---- theme and border ----

void GB::uiColors(IH& ih) {
    AA::uiColors(ih);
    setBorderColor(ih.getSecondary3());
    selbordercolor_ = ih.getPrimary1();
}

void GB::uiFonts(IH& ih) {
    AA::uiFonts(ih);
    setFont(ih.getLabelFont());
}

void GB::paintOwnBorder(Graphics& g) {
    int w = getWidth(), h = getHeight();
    Color ring = selected_ ? selbordercolor_ : getBorderColor();
    Color hilite = selected_ ? selborderhilite_ : borderhilite_;
    for (int k = 0; k < 5; ++k) {
        // An absent colour changes nothing: the ring keeps the colour of the one before.
        Color c = k == 2 ? hilite : ring;
        if (!c.isNull()) g.setColor(c);
        g.drawLine(k, k, w - 1 - k, k);
        g.drawLine(k, k, k, h - 1 - k);
        g.drawLine(w - 1 - k, h - 1 - k, w - 1 - k, k + 1);
        g.drawLine(w - 1 - k, h - 1 - k, k + 1, h - 1 - k);
    }
}

// ---- mouse ----

void GB::takeMouseEvent(AA* from, MouseEvent& e) {
    int dx = 0, dy = 0;
    AA* c = from;
    for (; c && c != this; c = c->getParent()) {
        dx += c->getX();
        dy += c->getY();
    }
    if (c != this) return;
    Ref<Object> keep = selfRef();  // a handler may close the frame
    e.translatePoint(dx, dy);
    processMouseEvent(e);
    e.translatePoint(-dx, -dy);
}

void GB::processMouseEvent(MouseEvent& e) {
    int id = e.getID();
    bool first = (e.getModifiers() & InputEvent::BUTTON1_MASK) != 0;
    Object* s = e.getSource();
    bool onGlass1 = s && s == glasspane1_.get();
    bool onGlass2 = s && s == glasspane2_.get();
    if (id == MouseEvent::MOUSE_PRESSED && first) {
        if (onGlass1 && lc_->getCurrentName() == String("1") && glasspane1_->isVisible()) {
            pressed1_ = true;
            return;
        }
        if (onGlass2 && lc_->getCurrentName() == String("2") && glasspane2_->isVisible()) {
            pressed2_ = true;
            return;
        }
    }
    if (id == MouseEvent::MOUSE_RELEASED && first) {
        if (onGlass1 && pressed1_) {
            pressed1_ = false;
            setSelected(true);
            return;
        }
        if (onGlass2 && pressed2_) {
            pressed2_ = false;
            setSelected(true);
            return;
        }
    }
    if (id == MouseEvent::MOUSE_EXITED) {
        pressed1_ = pressed2_ = false;
        return;
    }
    AA::processMouseEvent(e);
    switch (id) {
        case MouseEvent::MOUSE_PRESSED: mousePressed(e); break;
        case MouseEvent::MOUSE_RELEASED: mouseReleased(e); break;
        case MouseEvent::MOUSE_MOVED: mouseMoved(e); break;
        case MouseEvent::MOUSE_DRAGGED: mouseDragged(e); break;
        default: break;
    }
}

void GB::mousePressed(MouseEvent& e) {
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK) || minimized_) return;
    if (!selected_) setSelected(true);
    noted_ = e.getPoint();
    Insets in = getInsets();
    int x = e.getX(), y = e.getY();
    bool inBar = x > in.left && x < getWidth() - in.right && y > in.top && y < in.top + getTitlebarHeight();
    if (inBar && !draggable_) draggable_ = true;
}

void GB::mouseReleased(MouseEvent& e) {
    if (e.getModifiers() & InputEvent::BUTTON1_MASK) draggable_ = false;
}

void GB::setCursorType(int type) {
    cursortype_ = type;
    if (AB* ab = getABOrNull()) ab->setCursor(Cursor(type));
}

void GB::mouseMoved(MouseEvent& e) {
    if (!resizable_ || maximized_) return;
    int x = e.getX(), y = e.getY(), w = getWidth(), h = getHeight(), o = offset_;
    Insets in = getInsets();
    int type = Cursor::DEFAULT_CURSOR;
    if (o < y && y < h - o) {
        if (x < in.left) type = Cursor::W_RESIZE_CURSOR;
        else if (x > w - in.right) type = Cursor::E_RESIZE_CURSOR;
    } else if (o < x && x < w - o) {
        if (y < in.top) type = Cursor::N_RESIZE_CURSOR;
        else if (y > h - in.bottom) type = Cursor::S_RESIZE_CURSOR;
    } else if ((x <= o && y <= in.top) || (x <= in.left && y <= o)) {
        type = Cursor::NW_RESIZE_CURSOR;
    } else if ((x <= o && y >= h - in.bottom) || (x <= in.left && y >= h - o)) {
        type = Cursor::SW_RESIZE_CURSOR;
    } else if ((x >= w - o && y <= in.top) || (x >= w - in.right && y <= o)) {
        type = Cursor::NE_RESIZE_CURSOR;
    } else if ((x >= w - o && y >= h - in.bottom) || (x >= w - in.right && y >= h - o)) {
        type = Cursor::SE_RESIZE_CURSOR;
    }
    setCursorType(type);
}

void GB::mouseDragged(MouseEvent& e) {
    int mods = e.getModifiers();
    if (!((mods & InputEvent::BUTTON1_MASK) || mods == 0) || maximized_) return;
    Rectangle b = getBounds();
    int x = e.getX(), y = e.getY();
    Insets in = getInsets();
    if (draggable_) {
        AA* p = getParent();
        int64_t nx = int64_t(b.x) - noted_.x + x, ny = int64_t(b.y) - noted_.y + y;
        if (p) {
            Insets pi = p->getInsets();
            int64_t pw = int64_t(p->getWidth()) - pi.left - pi.right;
            int64_t ph = int64_t(p->getHeight()) - pi.top - pi.bottom;
            nx = std::min<int64_t>(std::max<int64_t>(nx, int64_t(in.left) - b.width + 50), pw - 50);
            ny = std::min<int64_t>(std::max<int64_t>(ny, -int64_t(in.top)), ph - 50);
        }
        setLocation(capInt(nx), capInt(ny));
        repaintParent();
        return;
    }
    if (!resizable_) return;
    int t = cursortype_;
    bool west = t == Cursor::W_RESIZE_CURSOR || t == Cursor::NW_RESIZE_CURSOR || t == Cursor::SW_RESIZE_CURSOR;
    bool east = t == Cursor::E_RESIZE_CURSOR || t == Cursor::NE_RESIZE_CURSOR || t == Cursor::SE_RESIZE_CURSOR;
    bool north = t == Cursor::N_RESIZE_CURSOR || t == Cursor::NW_RESIZE_CURSOR || t == Cursor::NE_RESIZE_CURSOR;
    bool south = t == Cursor::S_RESIZE_CURSOR || t == Cursor::SW_RESIZE_CURSOR || t == Cursor::SE_RESIZE_CURSOR;
    if (!west && !east && !north && !south) return;
    Dimension m = getMinimumSize();
    Rectangle n = b;
    if (west) {
        n.x = capInt(int64_t(b.x) + x);
        n.width = capInt(int64_t(b.width) - x);
        if (n.width < m.width) {
            n.width = m.width;
            n.x = b.x;
        }
    }
    if (east) n.width = std::max(x, m.width);
    if (north) {
        n.y = capInt(int64_t(b.y) + y);
        n.height = capInt(int64_t(b.height) - y);
        if (n.y < -10) {
            n.y = -10;
            n.height = capInt(int64_t(b.y) + b.height + 10);
        } else if (n.height < m.height) {
            n.height = m.height;
            n.y = b.y;
        }
    }
    if (south) n.height = std::max(y, m.height);
    setBounds(n);
    repaintParent();
    setCursorType(t);
}

}  // namespace vexomir
