// toolkit/controls/CQ_radio_group.cpp - the radio group's membership, theme and background.
#include "toolkit/controls/CQ_radio_group.h"

#include "toolkit/controls/CO_radio_button.h"

namespace vexomir {

void CQ::childAdded(AA* c) {
    auto* co = dynamic_cast<CO*>(c);
    if (!co) return;
    if (co->isSelected()) setSelected(co);
    co->setGroup(this);
}

void CQ::remove(AA* c) {
    Ref<AA> keep = c ? std::static_pointer_cast<AA>(c->selfRef()) : nullptr;
    AA::remove(c);
    auto* co = dynamic_cast<CO*>(c);
    if (!co) return;
    if (current_.get() == co) current_ = WeakRef<AA>();
    co->setGroup(nullptr);
}

void CQ::uiColors(IH& ih) {
    AA::uiColors(ih);
    setForeground(ih.getPrimary1());
}

void CQ::uiFonts(IH& ih) {
    setFont(ih.getSystemFont());
}

void CQ::paintBody(Graphics& g) {
    if (!getPaintBackground()) return;
    Rectangle clip = g.getClipBounds();
    g.setColor(isBackgroundSelected() ? getSelectedColor() : getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
}

}  // namespace vexomir
