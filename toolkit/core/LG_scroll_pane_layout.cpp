// toolkit/core/LG_scroll_pane_layout.cpp - placement and preferred sizes of the scroll pane's layout.
#include "toolkit/core/LG_scroll_pane_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/layout_helpers.h"

namespace vexomir {

// Holds up to five parts by role and fits them around the portal, which takes what the others
// leave. The search bar's and horizontal bar's preferred heights and the vertical bar's preferred
// width fix the borders. A later child simply replaces the earlier one in its role.
void LG::addLayoutComponent(AA* child, const Constraint& c) {
    if (!c.isString()) throw ArgumentError("Invalid constraint - must be a String Object");
    if (c.is("P"))
        portal_ = WeakRef<AA>(child);
    else if (c.is("V"))
        east_ = WeakRef<AA>(child);
    else if (c.is("H"))
        south_ = WeakRef<AA>(child);
    else if (c.is("C"))
        corner_ = WeakRef<AA>(child);
    else if (c.is("S"))
        search_ = WeakRef<AA>(child);
    else if (c.is(AA::NOLAYOUT))
        return;
    else
        throw ArgumentError("Invalid constraint value - Object not added to layout");
}

void LG::removeLayoutComponent(AA* child) {
    for (WeakRef<AA>* r : {&portal_, &east_, &south_, &corner_, &search_}) {
        if (r->refersTo(child)) {
            r->reset();
            return;
        }
    }
}

void LG::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int sh = prefOf(search_).height, hh = prefOf(south_).height, vw = prefOf(east_).width;
    int iw = p->getWidth() - in.left - in.right;
    int y0 = in.top + sh;
    int bottom = p->getHeight() - in.bottom - hh;
    int right = p->getWidth() - in.right - vw;
    // Both the portal and the vertical bar use this height, so they stay level. Example: a 200 by
    // 150 pane without insets, with search height 20, bottom bar 10 and side bar 12, gives the
    // portal (0, 20, 188, 120) and the corner (188, 140, 12, 10).
    int mid = portalHeight(p, p->getHeight());
    if (AA* c = south_.get()) c->setBounds(in.left, bottom, iw - vw, hh);
    if (AA* c = east_.get()) c->setBounds(right, y0, vw, mid);
    if (AA* c = search_.get()) c->setBounds(in.left, in.top, iw, sh);
    if (AA* c = portal_.get()) c->setBounds(in.left, y0, iw - vw, mid);
    if (AA* c = corner_.get()) c->setBounds(right, bottom, vw, hh);
}

// Takes the height as an argument so that a size the pane does not have yet can be tried. The
// result is not clamped and goes negative when the bars and insets need more than height.
int LG::portalHeight(AA* p, int height) {
    Insets in = p->getInsets();
    return height - in.bottom - prefOf(south_).height - in.top - prefOf(search_).height;
}

Dimension LG::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    Dimension s = prefOf(search_), po = prefOf(portal_), v = prefOf(east_), h = prefOf(south_);
    int64_t w = std::max<int64_t>(int64_t(std::max(s.width, po.width)) + v.width, h.width);
    // The vertical bar stands beside the search bar and portal here, so the taller side counts
    // before the bottom bar is added.
    int64_t ht = std::max<int64_t>(int64_t(s.height) + po.height, v.height) + h.height;
    return {capInt(w + in.left + in.right), capInt(ht + in.top + in.bottom)};
}

}  // namespace vexomir
