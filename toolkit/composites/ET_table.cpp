// toolkit/composites/ET_table.cpp - the table's two constructions, titles and widths.
#include "toolkit/composites/ET_table.h"

#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CN_aligned_label.h"

namespace vexomir {

void ET::buildBody() {
    ep_ = make<EP>(lr_);
    em_ = make<EM>(ep_, false, true, EM::NEITHER);
    add(em_, "G");
}

ET::ET(const Ref<AA>& titlesPane) : aa_(titlesPane) {
    setLayoutManager(make<LE>(0));
    ca_ = make<CA>(make<LD>(0));
    ca_->setBorder(STANDARD);
    cb_ = make<CB>();
    cb_->setPreferredSize(18, 1);
    add(ca_, "P");
    if (aa_) {
        ca_->add(aa_, "P");
        ca_->add(cb_, "P");
    }
    lr_ = make<LR>();
    buildBody();
    // The row layout forgets its reference when given widths: widths first, then the
    // reference, so that the rows take the titles pane's size.
    setWidths(IntArray());
    ep_->setRef(aa_.get());
}

ET::ET(const std::vector<String>* titles, const IntArray& widths) {
    bool none = !titles || widths.isNull();
    setLayoutManager(make<LE>(0));
    lr_ = make<LR>();
    aa_ = make<CA>(lr_);
    aa_->setBorder(STANDARD);
    add(aa_, "P");
    if (!none)
        for (const String& t : *titles) {
            auto label = make<CN>(t.isNull() ? CharArray(0) : t.toCharArray());
            label->setBorder(this, OTHER);
            aa_->add(label);
        }
    cb_ = make<CB>();
    cb_->setVisible(false);
    aa_->add(cb_);
    buildBody();
    setWidths(none ? IntArray(0) : widths);
}

void ET::setTitlesPane(const Ref<AA>& pane) {
    if (!ca_) throw StateError("ET has no titles holder");
    ca_->removeAll();
    aa_ = pane;
    if (!aa_) return;
    ca_->add(aa_, "P");
    ca_->add(cb_, "G");
    aa_->invalidate();
}

void ET::setWidths(const IntArray& widths) {
    if (widths.isNull()) {
        widths_ = IntArray();
    } else {
        widths_ = IntArray(widths.length() + 1);
        for (int i = 0; i < widths.length(); ++i) widths_[i] = widths[i];
        widths_[widths.length()] = 17;
    }
    lr_->setWidths(widths_);
}

void ET::invalidate() {
    AA::invalidate();
    if (aa_) aa_->invalidate();
}

void ET::uiCalc() {
    AA* portal = em_->getPortal();
    portal->setPaintBackground(true);
    Color white = getIH()->getWhite();
    portal->setBackground(white);
    // The vertical bar gives the portal its content's background at its own theme step,
    // which comes after this one: the body takes the white too.
    ep_->setBackground(white);
}

void ET::paintCustomBorder(AA* c, Graphics& g) {
    g.setColor(getBorderColor());
    g.drawLine(c->getWidth() - 1, 0, c->getWidth() - 1, c->getHeight() - 1);
}

}  // namespace vexomir
