// toolkit/core/LA_single_child_layout.cpp - placement and preferred sizes of the single-child (portal) layout.
#include "toolkit/core/LA_single_child_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/IF_scroller.h"
#include "toolkit/core/IG_scrollable.h"

namespace vexomir {

// Places one child in a container by the mode in sg_: filling it, centred at no more than its
// preferred size, or free to scroll along one axis or both. The child is held weakly, so a second
// one is refused only while the first is alive, and a child added with NOLAYOUT is not recorded at
// all. When scrollable content has a bar, layoutContainer first has correctVertical or
// correctHorizontal settle the offset and tell the bar, then works out the size from that offset.
void LA::addLayoutComponent(AA* child, const Constraint& c) {
    if (c.is(AA::NOLAYOUT)) return;
    if (aa_.alive()) throw RuntimeError("Layout already has an object");
    aa_ = WeakRef<AA>(child);
}

Dimension LA::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int64_t w = 0, h = 0;
    if (AA* c = aa_.get()) {
        auto* ig = dynamic_cast<IG*>(c);
        Dimension d = ig ? ig->getPortalPreferredSize() : c->getPreferredSize();
        w = d.width;
        h = d.height;
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

// The caller must have checked that c is an IG with a vertical bar; neither is tested here. A
// negative slack is the furthest the content may be scrolled: with height 100, no insets and ph
// 300 it is -200, so a child at -250 is pulled back to -200, while one at -50 stays and the bar is
// not called.
void LA::correctVertical(AA* p, AA* c, int ph) {
    Insets in = p->getInsets();
    IF* bar = dynamic_cast<IG*>(c)->getScrollerY();
    int64_t slack = int64_t(p->getHeight()) - in.top - in.bottom - ph;
    if (slack >= 0) {
        c->setLocation(in.left, 0);
        bar->setSlavePosition(0);
    } else if (c->getY() < slack) {
        c->setLocation(in.left, capInt(slack));
        bar->setSlavePosition(capInt(slack));
    }
}

// Follows the rule of correctVertical along x, and needs a horizontal bar in the same way.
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
        // With height 100, no insets and the child at 0, a ph of 60 is stretched to 99, while a ph
        // of 100 is kept.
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
            int w = std::min(pw, iw), h = std::min(ph, ih);
            // An odd spare pixel falls to the right or bottom: iw 101 and w 50 leave 51, so the
            // child starts 25 in.
            c->setBounds(in.left + (iw - w) / 2, in.top + (ih - h) / 2, w, h);
            break;
        }
        case VERT:
            c->setLocation(in.left, c->getY());
            if (ig && ig->getScrollerY()) {
                // Runs before vlen, which reads the child's y as corrected here.
                correctVertical(p, c, ph);
                c->setSize(iw, vlen());
            } else {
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
            // Content that is not an IG has no bars to consult, so it keeps its location and takes
            // its preferred size.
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

}  // namespace vexomir
