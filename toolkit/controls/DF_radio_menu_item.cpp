// toolkit/controls/DF_radio_menu_item.cpp - the radio item's rules within its group, and its square.
#include "toolkit/controls/DF_radio_menu_item.h"

namespace vexomir {

void DF::change(bool b) {
    selected_ = b;
    sendMenuSignalled();
    repaintBox();
}

void DF::setSelected(bool b) {
    if (b == selected_) return;
    Ref<Object> keep = selfRef();
    IA* g = group_.get();
    if (!g) return change(b);
    if (b) {
        Ref<AA> former = WeakRef<AA>(g->getSelected()).lock();
        g->setSelected(this);
        if (auto* f = dynamic_cast<DF*>(former.get()); f && f != this) {
            f->setSelected(false);  // no longer the member: it goes off and tells its receivers
            f->sendMenuSignalled();
        }
        change(true);
    } else if (g->isSelected(this)) {
        sendMenuSignalled();  // the group's member stays on
    } else {
        change(false);
    }
}

void DF::paintMark(Graphics& g) {
    const int s = boxw_ - 6;
    if (selected_)
        g.fillRect(3, 3, s, s);
    else
        g.drawRect(3, 3, s, s);
}

}  // namespace vexomir
