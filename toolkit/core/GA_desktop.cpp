// toolkit/core/GA_desktop.cpp - the desktop's frame checks, selection, z-order, icon rows and resizing.
#include "toolkit/core/GA_desktop.h"

#include <vector>

namespace vexomir {

GA::GA() { addComponentListener(this); }

void GA::checkAddable(AA* child) {
    if (!dynamic_cast<GB*>(child)) throw RuntimeError("Added component must be type GB");
}

void GA::uiColors(IH& ih) {
    AA::uiColors(ih);
    setBackground(ih.getPrimary1());
}

void GA::paintBody(Graphics& g) {
    Color bg = getBackground();
    if (bg.isNull()) return;
    Rectangle r = g.getClipBounds();
    g.setColor(bg);
    g.fillRect(r.x, r.y, r.width, r.height);
}

Array<Ref<GB>> GA::getAllGB() const {
    Array<Ref<GB>> all(getComponentCount());
    for (int i = 0; i < getComponentCount(); ++i) all[i] = std::static_pointer_cast<GB>(getComponent(i));
    return all;
}

std::vector<Ref<GB>> GA::frames() const {
    std::vector<Ref<GB>> all;
    for (int i = 0; i < getComponentCount(); ++i) all.push_back(std::static_pointer_cast<GB>(getComponent(i)));
    return all;
}

void GA::reAdd(GB* frame, int index) {
    int i = indexOf(frame);
    if (i < 0) return;
    Ref<AA> keep = getComponent(i);
    remove(frame);
    add(keep, index);
    repaintDirect();
}

void GA::setSelected(GB* frame) {
    std::lock_guard<std::recursive_mutex> g(lock_);
    for (const Ref<GB>& f : frames())
        if (f.get() != frame && f->isSelected()) f->setSelected(false);
    reAdd(frame, 0);
}

void GA::setSelectedRotate(GB* frame) {
    std::lock_guard<std::recursive_mutex> g(lock_);
    int i = indexOf(frame);
    if (i < 0) return;
    for (const Ref<GB>& f : frames()) {
        if (f->isSelected()) {
            f->setSelected(false);
            break;
        }
    }
    i = indexOf(frame);
    if (i < 0) return;
    // The frames above it go to the bottom in their order, so the frame comes to the top.
    std::vector<Ref<AA>> above;
    for (int k = 0; k < i; ++k) above.push_back(getComponent(k));
    for (auto& c : above) remove(c.get());
    for (auto& c : above) add(c);
    std::static_pointer_cast<GB>(getComponent(0))->setSelected(true);
}

void GA::moveToFront(GB* frame) {
    std::lock_guard<std::recursive_mutex> g(lock_);
    reAdd(frame, 0);
}

void GA::moveToBack(GB* frame) {
    std::lock_guard<std::recursive_mutex> g(lock_);
    reAdd(frame, -1);
}

void GA::reLayoutIcons() {
    Insets in = getInsets();
    int x = in.left, row = 0;
    int64_t base = int64_t(getHeight()) - in.bottom;
    int right = getWidth() - in.right;
    bool rowEmpty = true;
    for (int i = 0; i < mini_.size(); ++i) {
        GB* f = mini_.get(i).get();
        int w = f->getWidth(), h = f->getHeight();
        if (int64_t(x) + w > right) {
            if (rowEmpty) {
                w = right - x;
            } else {
                ++row;
                base -= h;
                x = in.left;
                if (int64_t(x) + w > right) w = right - x;
            }
        }
        f->setBounds(x, capInt(base - h), w, h);
        x = capInt(int64_t(x) + w);
        rowEmpty = false;
    }
    np_ = Point{x, row};
}

void GA::componentResized(ComponentEvent&) {
    Insets in = getInsets();
    for (const Ref<GB>& f : frames())
        if (f->isMaximized()) f->setSize(getWidth() - in.left - in.right, getHeight() - in.top - in.bottom);
    reLayoutIcons();
}

}  // namespace vexomir
