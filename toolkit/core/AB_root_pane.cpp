// toolkit/core/AB_root_pane.cpp - the panes, theme walks, focus hand-over and paint requests of AB.
#include "toolkit/core/AB_root_pane.h"

#include <functional>

#include "platform/sys/system.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LB_root_pane_layout.h"
#include "toolkit/core/menu_bar_hooks.h"

namespace vexomir {

namespace {
MenuBarHooks::Maker barMaker = nullptr;  // constant-initialised: set before any root pane is made
}  // namespace

void MenuBarHooks::setMaker(Maker m) {
    barMaker = m;
}
MenuBarHooks::Maker MenuBarHooks::maker() {
    return barMaker;
}

AB::AB() {
    setLayoutManager(make<LB>());
    glass_ = make<CA>();
    menu_ = make<CA>();
    popup_ = make<CA>();
    content_ = make<CA>();
    // The glass, menu and pop-up panes show only what is put in them.
    glass_->setPaintBackground(false);
    menu_->setPaintBackground(false);
    popup_->setPaintBackground(false);
    add(glass_, "G");
    add(menu_, "M");
    add(popup_, "P");
    add(content_, "C");
    panes_ = {content_.get(), popup_.get(), menu_.get(), glass_.get()};
    // The window's one menu bar: out of the layout and hidden until showMenuBar(true).
    if (MenuBarHooks::Maker mk = MenuBarHooks::maker()) {
        menubar_ = mk();
        menubar_->setDoNotLayout(true);
        menubar_->setVisible(false);
        add(menubar_, "B");
    }
    ctimer_ = make<AT>(this, 100, 500);
    ctimer_->start();
    // The panes cover the whole pane; the content pane paints the background.
    setPaintBackground(false);
}

void AB::timerTick(AT* source) {
    if (source != ctimer_.get()) return;
    if (Ref<AA> c = current_.lock()) c->flipTextCursor();
    if (++gck_ > 400) {
        if (gcallowed_) Runtime::gc();
        gck_ = 0;
    }
}

void AB::showMenuBar(bool show) {
    if (!menubar_) return;
    menubar_->setDoNotLayout(!show);
    menubar_->setVisible(show);
    invalidate();
}

Ref<IH> AB::getIH() const {
    if (ih_) return ih_;
    return AH::getCurrentInstance();
}

void AB::walkColors(AA* c, IH& ih) {
    c->uiColors(ih);
    for (int i = 0; i < c->getComponentCount(); ++i) walkColors(c->getComponent(i).get(), ih);
}
void AB::walkFonts(AA* c, IH& ih) {
    c->uiFonts(ih);
    // Whatever a component's own fonts, its border's title is in the theme's label font.
    c->uiBorderFont(ih);
    // Sizes measured in the fonts it had are gone before anything measures again: the
    // calculation walk that follows (a form that sizes one part by another) sees the new fonts'
    // sizes, as after a start in them.
    c->invalidate();
    for (int i = 0; i < c->getComponentCount(); ++i) walkFonts(c->getComponent(i).get(), ih);
}
void AB::walkBoth(AA* c, IH& ih) {
    c->uiColors(ih);
    c->uiFonts(ih);
    c->uiBorderFont(ih);
    c->invalidate();
    for (int i = 0; i < c->getComponentCount(); ++i) walkBoth(c->getComponent(i).get(), ih);
}

void AB::colorTree(AA* c) {
    if (!c) return;
    Ref<IH> ih = getIH();
    walkColors(c, *ih);
}
void AB::fontTree(AA* c) {
    if (!c) return;
    Ref<IH> ih = getIH();
    walkFonts(c, *ih);
}
void AB::calcTree(AA* c) {
    if (!c) return;
    c->uiCalc();
    for (int i = 0; i < c->getComponentCount(); ++i) calcTree(c->getComponent(i).get());
}
void AB::trees(AA* c) {
    if (!c) return;
    Ref<IH> ih = getIH();
    walkBoth(c, *ih);
    calcTree(c);
    if (windowCalc) windowCalc();
}

std::vector<AA*> AB::parts() const {
    std::vector<AA*> v{content_.get()};
    if (menubar_) v.push_back(menubar_.get());
    v.push_back(menu_.get());
    v.push_back(popup_.get());
    v.push_back(glass_.get());
    return v;
}

void AB::colorTrees() {
    for (AA* p : parts()) {
        colorTree(p);
        calcTree(p);
    }
    if (windowCalc) windowCalc();
    newLookUnderPointer();
}
void AB::fontTrees() {
    auto ps = parts();
    for (AA* p : ps) fontTree(p);
    for (AA* p : ps) calcTree(p);
    if (windowCalc) windowCalc();
    // New fonts, new sizes: every component measures again (cards not showing too) and the
    // window lays out at once, so no caption keeps the width it had at the old step.
    std::function<void(AA*)> invalidateAll = [&](AA* c) {
        c->invalidate();
        for (int i = 0; i < c->getComponentCount(); ++i) invalidateAll(c->getComponent(i).get());
    };
    for (AA* p : ps) invalidateAll(p);
    invalidate();
    validate();
    newLookUnderPointer();
}
void AB::trees() {
    auto ps = parts();
    Ref<IH> ih = getIH();
    for (AA* p : ps) walkBoth(p, *ih);
    for (AA* p : ps) calcTree(p);
    if (windowCalc) windowCalc();
}

void AB::setCurrentFocussed(AA* c) {
    current_ = WeakRef<AA>(c);
    bool inMenus = false;
    for (AA* p = c; p && !inMenus; p = p->getParent())
        inMenus = p == menu_.get() || (menubar_ && p == menubar_.get());
    if (!inMenus) lastnonmenu_ = WeakRef<AA>(c);
    if (!inMenus && c && c->takesTyping()) lasttyping_ = WeakRef<AA>(c);
    if (auto* bar = dynamic_cast<MenuBarHooks*>(menubar_.get())) bar->focusStatus(inMenus);
}

void AB::setDefaultFirstFocus(AA* c) {
    if (c && c->isVisible()) current_ = WeakRef<AA>(c);
}

void AB::requestFocusFor(AA* c) {
    AA* old = current_.get();
    if (old == c && c && c->hasFocus()) return;
    if (old && old != c && old->hasFocus()) old->sendFocusEvent(FOCUS_LOST);
    if (c) c->sendFocusEvent(FOCUS_GAINED);
}

void AB::passFocusFrom(AA* c) {
    if (!c || !c->hasFocus() || !isAncestorOf(c)) return;
    AA* part = c;
    while (part->getParent() && part->getParent() != this) part = part->getParent();
    // The part's components in the order requestFirstFocus meets them.
    std::vector<Ref<AA>> order;
    std::function<void(AA*)> collect = [&](AA* k) {
        for (int i = 0; i < k->getComponentCount(); ++i) collect(k->getComponent(i).get());
        if (k->selfRef()) order.push_back(std::static_pointer_cast<AA>(k->selfRef()));
    };
    collect(part);
    size_t at = 0;
    while (at < order.size() && order[at].get() != c) ++at;
    AA* next = nullptr;
    for (size_t n = 1; n < order.size() && !next; ++n) {
        AA* k = order[(at + n) % order.size()].get();
        if (k != c && k->isFocusTraversable() && k->isShowing()) next = k;
    }
    c->sendFocusEvent(FOCUS_LOST);
    if (next) requestFocusFor(next);
}

// ---- paint requests ----

void AB::postPaintEventFor(int x, int y, int w, int h, AA* target) {
    std::function<void()> poster;
    {
        std::lock_guard<std::mutex> g(qlock_);
        queue_.push_back(PaintRequest{Rectangle{x, y, w, h}, WeakRef<AA>(target), target == nullptr});
        poster = poster_;
    }
    if (poster) poster();
}

void AB::setPaintPoster(std::function<void()> poster) {
    std::lock_guard<std::mutex> g(qlock_);
    poster_ = std::move(poster);
}

int AB::pendingPaintRequests() const {
    std::lock_guard<std::mutex> g(qlock_);
    return static_cast<int>(queue_.size());
}

void AB::processPaintRequests(Graphics& g) {
    while (true) {
        PaintRequest r;
        {
            std::lock_guard<std::mutex> lk(qlock_);
            if (queue_.empty()) return;
            r = queue_.front();
            queue_.pop_front();
        }
        paintRequest(g, r);
    }
}

void AB::paintRequest(Graphics& g, const PaintRequest& r) {
    Ref<Graphics> cg = g.create();
    cg->setClip(r.area);
    cg->setPaintMode();
    if (r.whole) {
        if (!isValid()) validate();
        paint(*cg);
        cg->dispose();
        return;
    }
    Ref<AA> held = r.target.lock();
    if (!held || !isAncestorOf(held.get())) {
        cg->dispose();
        return;
    }
    // A target that leaves its background to its parent is painted from the nearest component
    // that paints one: drawn over itself without it, its smoothed text and lines would thicken.
    AA* t = held.get();
    while (!t->getPaintBackground() && t->getParent() && t->getParent() != this && !t->isRootPane())
        t = t->getParent();
    int dx = 0, dy = 0;
    for (AA* c = t; c && c != this; c = c->getParent()) {
        dx += c->getX();
        dy += c->getY();
    }
    cg->translate(dx, dy);
    Font f = t->getFont();
    if (!f.isNull()) cg->setFont(f);
    Color fg = t->getForeground();
    if (!fg.isNull()) cg->setColor(fg);
    if (!t->isValid()) t->validate();
    AA* pane = t->getRootPane();
    int px = pane ? pane->getX() : 0, py = pane ? pane->getY() : 0;
    // The target's offset in its pane: the location of t and of its parents below the pane.
    int ox = dx - px, oy = dy - py;
    Rectangle area{r.area.x - px, r.area.y - py, r.area.width, r.area.height};
    for (const Rectangle& part : uncoveredParts(pane, area)) {
        cg->setClip(part.x - ox, part.y - oy, part.width, part.height);
        t->paint(*cg);
    }
    cg->dispose();
}

std::vector<Rectangle> AB::uncoveredParts(AA* pane, const Rectangle& area) const {
    std::vector<Rectangle> clips{area};
    int level = -1;
    for (int i = 0; i < 3; ++i)
        if (pane && panes_[static_cast<size_t>(i)] == pane) level = i;
    if (level < 0) return clips;  // glass pane, menu bar: nothing lies above
    for (int above = level + 1; above < 4; ++above) {
        AA* higher = panes_[static_cast<size_t>(above)];
        for (int k = 0; k < higher->getComponentCount(); ++k) {
            AA* child = higher->getComponent(k).get();
            // A child kept out of layout and painting covers nothing on the screen.
            if (!child->isVisible() || child->doNotLayout()) continue;
            Rectangle rr = child->getBounds();
            // Parts appended here are tested against the same rectangle too; they never meet it.
            for (size_t j = 0; j < clips.size(); ++j) {
                Rectangle cr = clips[j];
                if (cr.width == -1 || !cr.intersects(rr)) continue;
                int left = cr.x, right = cr.x + cr.width - 1;
                if (rr.x > cr.x) {
                    clips.push_back({cr.x, cr.y, rr.x - cr.x, cr.height});
                    left = rr.x;
                }
                if (rr.x + rr.width < cr.x + cr.width) {
                    clips.push_back({rr.x + rr.width, cr.y, cr.x + cr.width - rr.x - rr.width, cr.height});
                    right = rr.x + rr.width - 1;
                }
                if (rr.y > cr.y) clips.push_back({left, cr.y, right - left + 1, rr.y - cr.y});
                if (rr.y + rr.height < cr.y + cr.height)
                    clips.push_back(
                        {left, rr.y + rr.height, right - left + 1, cr.y + cr.height - rr.y - rr.height});
                clips[j].width = -1;
            }
        }
    }
    std::erase_if(clips, [](const Rectangle& c) { return c.width == -1; });
    return clips;
}

}  // namespace vexomir
