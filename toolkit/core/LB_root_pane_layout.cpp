// toolkit/core/LB_root_pane_layout.cpp - roles, placement and preferred size of the root pane's layout.
#include "toolkit/core/LB_root_pane_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

// Records the root pane's parts by role and later places them from those records, so a child
// without a role gets no bounds here. The four panes share one rectangle and lie on top of each
// other, while the menu bar takes a strip above them. Placement and preferred size both treat a
// bar that opts out of layout as taking no height.
void LB::addLayoutComponent(AA* child, const Constraint& c) {
    if (c.is("C")) content_ = WeakRef<AA>(child);
    else if (c.is("M")) menu_ = WeakRef<AA>(child);
    else if (c.is("P")) popup_ = WeakRef<AA>(child);
    else if (c.is("G")) glass_ = WeakRef<AA>(child);
    else if (c.is("B")) menubar_ = WeakRef<AA>(child);
    else if (c.is(AA::NOLAYOUT)) return;
    else throw ArgumentError("Invalid constraint - Object not added to layout");
}

void LB::removeLayoutComponent(AA* child) {
    for (WeakRef<AA>* r : {&content_, &menu_, &popup_, &glass_, &menubar_}) {
        if (r->refersTo(child)) {
            r->reset();
            return;
        }
    }
}

// Example: with insets of 2, a 100 by 80 container and a bar preferring height 10, y becomes 12
// and each pane gets (2, 12, 96, 66).
void LB::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int y = in.top;
    int iw = p->getWidth() - in.left - in.right;
    AA* bar = menubar_.get();
    if (bar && !bar->doNotLayout()) {
        int h = bar->getPreferredSize().height;
        bar->setBounds(in.left, in.top, iw, h);
        y += h;
    }
    for (WeakRef<AA>* r : {&content_, &menu_, &popup_, &glass_}) {
        if (AA* c = r->get()) c->setBounds(in.left, y, iw, p->getHeight() - in.bottom - y);
    }
}

Dimension LB::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    // The panes overlap, so their sizes combine by maximum and only the bar's height is added.
    int64_t w = 0, h = 0;
    for (WeakRef<AA>* r : {&content_, &menu_, &popup_, &glass_}) {
        if (AA* c = r->get()) {
            Dimension d = c->getPreferredSize();
            w = std::max<int64_t>(w, d.width);
            h = std::max<int64_t>(h, d.height);
        }
    }
    AA* bar = menubar_.get();
    if (bar && !bar->doNotLayout()) {
        Dimension d = bar->getPreferredSize();
        w = std::max<int64_t>(w, d.width);
        h += d.height;
    }
    return {capInt(int64_t(in.left) + in.right + w), capInt(int64_t(in.top) + in.bottom + h)};
}

}  // namespace vexomir
