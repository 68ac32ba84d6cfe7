// toolkit/core/LO_title_bar_layout.cpp - positions, placement and preferred size of the title-bar layout.
#include "toolkit/core/LO_title_bar_layout.h"

#include <algorithm>
#include <cstring>

#include "toolkit/core/AA_component.h"

namespace vexomir {

namespace {
constexpr const char* kBadConstraint = "LO Invalid constraint - Object not added to layout";
bool shown(AA* c) { return c && c->isVisible(); }
}  // namespace

void LO::addLayoutComponent(AA* child, const Constraint& c) {
    if (!c.isString()) throw ArgumentError(kBadConstraint);
    addLayoutComponent(c.string(), child);
}

void LO::addLayoutComponent(const String& name, AA* child) {
    WeakRef<AA>* slot = nullptr;
    if (name == String(APPLICON)) slot = &applicon_;
    else if (name == String(TITLE)) slot = &title_;
    else if (name == String(MINIICON)) slot = &miniicon_;
    else if (name == String(NORMICON)) slot = &normicon_;
    else if (name == String(MAXIICON)) slot = &maxiicon_;
    else throw ArgumentError(kBadConstraint);
    *slot = WeakRef<AA>(child);
}

void LO::removeLayoutComponent(AA* child) {
    for (WeakRef<AA>* r : {&applicon_, &title_, &miniicon_, &normicon_, &maxiicon_}) {
        if (r->refersTo(child)) {
            r->reset();
            return;
        }
    }
}

AA* LO::get(const char* name) const {
    if (!std::strcmp(name, APPLICON)) return applicon_.get();
    if (!std::strcmp(name, TITLE)) return title_.get();
    if (!std::strcmp(name, MINIICON)) return miniicon_.get();
    if (!std::strcmp(name, NORMICON)) return normicon_.get();
    if (!std::strcmp(name, MAXIICON)) return maxiicon_.get();
    return nullptr;
}

void LO::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int h = capInt(int64_t(p->getHeight()) - in.top - in.bottom);
    int64_t free = int64_t(p->getWidth()) - in.left - in.right;
    int64_t x = in.left;
    if (AA* a = applicon_.get(); shown(a)) {
        int w = a->getPreferredSize().width;
        a->setBounds(in.left, in.top, w, h);
        x = int64_t(in.left) + icongap + w;
        free -= int64_t(icongap) + w;
    }
    for (AA* c : {maxiicon_.get(), normicon_.get(), miniicon_.get()}) {
        if (!shown(c)) continue;
        int pw = c->getPreferredSize().width;
        c->setBounds(capInt(x + free - pw - icongap), in.top, capInt(int64_t(pw) + icongap), h);
        free -= int64_t(icongap) + pw;
    }
    if (AA* t = title_.get()) {
        if (free > 0) {
            int64_t w = std::min<int64_t>(free, t->getPreferredSize().width);
            t->setBounds(capInt(x), in.top, capInt(w), h);
            x += w;
            free -= w;
        } else {
            t->setBounds(capInt(x), in.top, 0, h);
        }
    }
    if (free < 0) free = 0;
    dragarea_ = Rectangle{capInt(x), in.top, capInt(free), h};
}

Dimension LO::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int64_t w = int64_t(in.left) + in.right, h = 0;
    if (AA* a = applicon_.get(); shown(a)) {
        w += int64_t(a->getWidth()) + icongap;
        h = std::max<int64_t>(h, a->getHeight());
    }
    if (AA* t = title_.get()) {
        Dimension d = t->getPreferredSize();
        w += 2 * int64_t(d.width);
        h = std::max<int64_t>(h, d.height);
    }
    for (AA* c : {miniicon_.get(), normicon_.get(), maxiicon_.get()}) {
        if (!shown(c)) continue;
        w += int64_t(c->getWidth()) + icongap;
        h = std::max<int64_t>(h, c->getHeight());
    }
    return {capInt(w), capInt(h + in.top + in.bottom)};
}

}  // namespace vexomir
