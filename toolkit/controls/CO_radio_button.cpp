// toolkit/controls/CO_radio_button.cpp - the radio button's group rule and indicator.
#include "toolkit/controls/CO_radio_button.h"

namespace vexomir {

void CO::setGroup(II* g) {
    auto* obj = dynamic_cast<Object*>(g);
    group_ = obj ? WeakRef<Object>(obj) : WeakRef<Object>();
    group_i_ = obj ? g : nullptr;
}

void CO::setSelected(bool b) {
    if (b == selected_) return;
    Ref<Object> keepGroup = group_.lock();
    II* group = keepGroup ? group_i_ : nullptr;
    if (!group) {
        storeAndSend(b);
        return;
    }
    if (!b) {
        if (group->isSelected(this)) return;
        storeAndSend(false);
        return;
    }
    AA* previous = group->getSelected();
    Ref<Object> keepPrevious = previous ? previous->selfRef() : nullptr;
    group->setSelected(this);
    if (auto* p = dynamic_cast<CO*>(previous); p && p != this) p->setSelected(false);
    storeAndSend(true);
}

void CO::paintIndicator(Graphics& g, int bx, int by) {
    if (selected_)
        g.fillRect(bx + 3, by + 3, bw_ - 5, bw_ - 5);
    else
        g.drawRect(bx + 3, by + 3, bw_ - 6, bw_ - 6);
}

}  // namespace vexomir
