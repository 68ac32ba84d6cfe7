// toolkit/core/role_layouts.cpp - placement and preferred sizes of the single-child, scroll-pane and scroll-bar layouts.
#include "toolkit/core/role_layouts.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"

namespace vexomir {

// ---- LA ----

void LA::addLayoutComponent(AA* child, const Constraint& c) {
    // Tested before the slot, so a child kept out of the layout neither takes the single place nor
    // fails when it is taken.
    if (c.is(AA::NOLAYOUT)) return;
    // Only a living child blocks the slot; once it has died, another can be added without a
    // removal.
    if (aa_.alive()) throw RuntimeError("Layout already has an object");
    aa_ = WeakRef<AA>(child);
}

Dimension LA::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int64_t w = 0, h = 0;
    if (AA* c = aa_.get()) {
        // A scrollable child is asked for the size it wants for its visible portal, which need not
        // be its full content size.
        auto* ig = dynamic_cast<IG*>(c);
        Dimension d = ig ? ig->getPortalPreferredSize() : c->getPreferredSize();
        w = d.width;
        h = d.height;
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

// Pulls scrolled content back when its end has come inside the view, and tells the scroller. The
// caller must have checked that c is an IG with a vertical scroller, as neither is tested here.
// With 100 pixels of room and ph 300, slack is -200: a y of -250 becomes -200, while -50 stays and
// the scroller is not told.
void LA::correctVertical(AA* p, AA* c, int ph) {
    Insets in = p->getInsets();
    IF* bar = dynamic_cast<IG*>(c)->getScrollerY();
    int64_t slack = int64_t(p->getHeight()) - in.top - in.bottom - ph;
    // The content fits, so there is nothing to scroll and both the child and the scroller go back
    // to 0.
    if (slack >= 0) {
        c->setLocation(in.left, 0);
        bar->setSlavePosition(0);
    } else if (c->getY() < slack) {
        c->setLocation(in.left, capInt(slack));
        bar->setSlavePosition(capInt(slack));
    }
}

// The same correction along x, with the same precondition for the horizontal scroller: room 80 and
// pw 200 give a lowest x of -120.
void LA::correctHorizontal(AA* p, AA* c, int pw) {
    Insets in = p->getInsets();
    IF* bar = dynamic_cast<IG*>(c)->getScrollerX();
    int64_t slack = int64_t(p->getWidth()) - in.left - in.right - pw;
    if (slack >= 0) {
        c->setLocation(0, in.top);
        bar->setSlavePosition(0);
    } else if (c->getX() < slack) {
        c->setLocation(capInt(slack), in.top);
        bar->setSlavePosition(capInt(slack));
    }
}

// Places the one child by the mode in sg_. In the scrolling modes the order matters: position is
// corrected first and the size set after, because vlen and hlen read the child's current position.
void LA::layoutContainer(AA* p) {
    AA* c = aa_.get();
    if (!c) return;
    Insets in = p->getInsets();
    int iw = p->getWidth() - in.left - in.right, ih = p->getHeight() - in.top - in.bottom;
    Dimension pd = c->getPreferredSize();
    int pw = pd.width, ph = pd.height;
    auto* ig = dynamic_cast<IG*>(c);
    // The content is stretched to end one pixel short of the far edge when it is shorter.
    auto vlen = [&] {
        int64_t y = c->getY();
        // With no insets, height 100, y 0 and ph 40, the result is 99; with y -200 and ph 300 the
        // content ends exactly at the edge and keeps 300.
        if (int64_t(in.top) + in.bottom + y + ph < p->getHeight())
            return capInt(int64_t(p->getHeight()) - in.top - in.bottom - y - 1);
        return ph;
    };
    auto hlen = [&] {
        int64_t x = c->getX();
        if (int64_t(in.left) + in.right + x + pw < p->getWidth())
            return capInt(int64_t(p->getWidth()) - in.left - in.right - x - 1);
        return pw;
    };
    switch (sg_) {
        case NONE:
            c->setBounds(in.left, in.top, iw, ih);
            break;
        case PREF: {
            // Never larger than the inner box: a preferred 60 by 80 in a box of 100 by 50 becomes
            // 60 by 50, placed 20 from the left and 0 from the top.
            int w = std::min(pw, iw), h = std::min(ph, ih);
            c->setBounds(in.left + (iw - w) / 2, in.top + (ih - h) / 2, w, h);
            break;
        }
        case VERT:
            c->setLocation(in.left, c->getY());
            if (ig && ig->getScrollerY()) {
                correctVertical(p, c, ph);
                c->setSize(iw, vlen());
            } else {
                // Without a scroller the current y is kept and the height is the plain preferred
                // one, neither corrected nor stretched.
                c->setSize(iw, ph);
            }
            break;
        case HORI:
            c->setLocation(c->getX(), in.top);
            if (ig && ig->getScrollerX()) {
                correctHorizontal(p, c, pw);
                c->setSize(hlen(), ih);
            } else {
                c->setSize(pw, ih);
            }
            break;
        case BOTH:
            // A child that is no IG has no scrollers to keep in step, so only its size is set and
            // its position stays.
            if (!ig) {
                c->setSize(pw, ph);
                break;
            }
            {
                int h = ph, w = pw;
                if (ig->getScrollerY()) {
                    correctVertical(p, c, ph);
                    h = vlen();
                }
                if (ig->getScrollerX()) {
                    correctHorizontal(p, c, pw);
                    w = hlen();
                }
                c->setSize(w, h);
            }
            break;
    }
}

// ---- LG ----

void LG::addLayoutComponent(AA* child, const Constraint& c) {
    if (!c.isString()) throw ArgumentError("Invalid constraint - must be a String Object");
    // A second child with the same letter silently replaces the first, which then gets no bounds
    // from this layout.
    if (c.is("P")) portal_ = WeakRef<AA>(child);
    else if (c.is("V")) east_ = WeakRef<AA>(child);
    else if (c.is("H")) south_ = WeakRef<AA>(child);
    else if (c.is("C")) corner_ = WeakRef<AA>(child);
    else if (c.is("S")) search_ = WeakRef<AA>(child);
    else if (c.is(AA::NOLAYOUT)) return;
    else throw ArgumentError("Invalid constraint value - Object not added to layout");
}

void LG::removeLayoutComponent(AA* child) {
    for (WeakRef<AA>* r : {&portal_, &east_, &south_, &corner_, &search_}) {
        // Matched by identity, so removing a child that was already replaced leaves its successor
        // in place.
        if (r->refersTo(child)) {
            r->reset();
            return;
        }
    }
}

namespace {
// A part that is unset or has died measures 0 by 0, so the layouts below give it no room and need
// no separate case.
Dimension prefOf(const WeakRef<AA>& r) {
    AA* c = r.get();
    return c ? c->getPreferredSize() : Dimension{0, 0};
}
}  // namespace

// The search part takes the full width at the top, and the portal gets what the bars leave. For
// 200 by 100 without insets, with search height 20 and bars 15 thick, the portal is 185 by 65 at
// (0, 20) and the corner 15 by 15 at (185, 85).
void LG::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int sh = prefOf(search_).height, hh = prefOf(south_).height, vw = prefOf(east_).width;
    int iw = p->getWidth() - in.left - in.right;
    int y0 = in.top + sh;
    int bottom = p->getHeight() - in.bottom - hh;
    int right = p->getWidth() - in.right - vw;
    int mid = bottom - y0;
    if (AA* c = south_.get()) c->setBounds(in.left, bottom, iw - vw, hh);
    if (AA* c = east_.get()) c->setBounds(right, y0, vw, mid);
    if (AA* c = search_.get()) c->setBounds(in.left, in.top, iw, sh);
    if (AA* c = portal_.get()) c->setBounds(in.left, y0, iw - vw, mid);
    if (AA* c = corner_.get()) c->setBounds(right, bottom, vw, hh);
}

// The corner is not asked, since it only fills the crossing of the two bars. Search 120 by 20,
// portal 200 by 100, east 15 by 50 and south 60 by 15 give 215 by 135, at which the portal gets
// exactly its 200 by 100.
Dimension LG::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    Dimension s = prefOf(search_), po = prefOf(portal_), v = prefOf(east_), h = prefOf(south_);
    int64_t w = std::max<int64_t>(int64_t(std::max(s.width, po.width)) + v.width, h.width);
    int64_t ht = std::max<int64_t>(int64_t(s.height) + po.height, v.height) + h.height;
    return {capInt(w + in.left + in.right), capInt(ht + in.top + in.bottom)};
}

// ---- LF ----

LF::LF(int orientation) {
    // The value 1 stacks the parts from top to bottom, 0 sets them from left to right.
    if (orientation != 0 && orientation != 1) throw ArgumentError("invalid orientation");
    orient_ = static_cast<int16_t>(orientation);
}

void LF::addLayoutComponent(AA* child, const Constraint& c) {
    if (c.is("T")) {
        // Unlike LG, a place held by a living child is refused, not replaced; removal or the
        // child's death frees it.
        if (comp1_.alive()) throw ArgumentError("top/left component already present");
        comp1_ = WeakRef<AA>(child);
    } else if (c.is("A")) {
        if (comp2_.alive()) throw ArgumentError("bottom/right component already present");
        comp2_ = WeakRef<AA>(child);
    } else if (c.is("K")) {
        if (track_.alive()) throw ArgumentError("track component already present");
        track_ = WeakRef<AA>(child);
    } else if (c.is(AA::NOLAYOUT)) {
        return;
    } else {
        throw ArgumentError("invalid constraint value");
    }
}

void LF::removeLayoutComponent(AA* child) {
    for (WeakRef<AA>* r : {&comp1_, &comp2_, &track_}) {
        if (r->refersTo(child)) {
            r->reset();
            return;
        }
    }
}

void LF::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int iw = p->getWidth() - in.left - in.right, ih = p->getHeight() - in.top - in.bottom;
    AA* a = comp1_.get();
    AA* t = track_.get();
    AA* z = comp2_.get();
    if (orient_ == 1) {
        // The bar is centred across the container; when there is less room than thick_ it starts
        // at the inset and keeps its full thickness.
        int x = in.left + (iw > thick_ ? (iw - thick_) / 2 : 0);
        // The end parts are square until the length runs short, then share it: with thick_ 16, a
        // length of 100 gives 16, 68, 16, and a length of 21 gives 10, 1, 10.
        int b = std::min<int>(ih / 2, thick_);
        if (a) a->setBounds(x, in.top, thick_, b);
        if (t) t->setBounds(x, in.top + b, thick_, ih - 2 * b);
        if (z) z->setBounds(x, in.top + ih - b, thick_, b);
    } else {
        int y = in.top + (ih > thick_ ? (ih - thick_) / 2 : 0);
        int b = std::min<int>(iw / 2, thick_);
        if (a) a->setBounds(in.left, y, b, thick_);
        if (t) t->setBounds(in.left + b, y, iw - 2 * b, thick_);
        if (z) z->setBounds(in.left + iw - b, y, b, thick_);
    }
}

Dimension LF::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    Dimension a = prefOf(comp1_), t = prefOf(track_), z = prefOf(comp2_);
    int64_t w, h;
    if (orient_ == 1) {
        // A positive thick_ overrides what the parts ask for across the bar; otherwise the widest
        // part decides. Along the bar the three lengths are added.
        w = thick_ > 0 ? thick_ : std::max({a.width, t.width, z.width});
        h = int64_t(a.height) + t.height + z.height;
    } else {
        h = thick_ > 0 ? thick_ : std::max({a.height, t.height, z.height});
        w = int64_t(a.width) + t.width + z.width;
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

}  // namespace vexomir
