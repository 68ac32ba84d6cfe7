// app/editors/evidence/evidence_scroll.cpp - the scrolling box's holder and layout.
#include "app/editors/evidence/evidence_scroll.h"

#include <algorithm>

#include "toolkit/core/LA_single_child_layout.h"

namespace stirpola {

using namespace vexomir;

// The scrolled panel: the content fills it; the bar moves it.
class EvidenceScroll::Holder : public CA, public IG {
public:
    Holder() : CA(make<LA>()) {}
    const char* className() const override { return "EvidenceScrollHolder"; }
    void setScrollerX(IF*) override {}
    void setScrollerY(IF* bar) override { y_ = bar; }
    IF* getScrollerX() override { return nullptr; }
    IF* getScrollerY() override { return y_; }
    int getUnitIncrement(int, int) override { return std::max(1, getFont().isNull() ? 16 : getFont().getSize() * 2); }
    Dimension getPortalPreferredSize() override { return getPreferredSize(); }
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

private:
    IF* y_ = nullptr;
};

// Portal "P" and bar "V": the bar shows only while the content is taller than the box.
class EvidenceScroll::Layout : public Object, public ID {
public:
    explicit Layout(EvidenceScroll* box) : box_(box) {}
    const char* className() const override { return "EvidenceScrollLayout"; }
    void addLayoutComponent(AA*, const Constraint&) override {}
    void removeLayoutComponent(AA*) override {}
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* p) override {
        Insets in = p->getInsets();
        Dimension d = box_->holder_->getPreferredSize();
        return {d.width + in.left + in.right, d.height + in.top + in.bottom};
    }
    void layoutContainer(AA* p) override {
        Insets in = p->getInsets();
        int w = p->getWidth() - in.left - in.right, h = p->getHeight() - in.top - in.bottom;
        AA* holder = box_->holder_.get();
        EL* bar = box_->bar_.get();
        int need = holder->getPreferredSize().height;
        if (need <= h) {
            bar->setVisible(false);
            box_->portal_->setBounds(in.left, in.top, w, h);
            holder->setBounds(0, 0, w, h);
        } else {
            int t = bar->getPreferredSize().width;
            bar->setVisible(true);
            bar->setBounds(in.left + w - t, in.top, t, h);
            box_->portal_->setBounds(in.left, in.top, w - t, h);
            int y = std::clamp(holder->getY(), h - need, 0);
            holder->setBounds(0, y, w - t, need);
        }
        bar->setPortalExtent();
        Rectangle now = holder->getBounds();
        if (now.x != box_->shown_.x || now.width != box_->shown_.width || now.height != box_->shown_.height) {
            box_->shown_ = now;
            box_->reshown_ = true;
        }
    }

private:
    EvidenceScroll* box_;  // the owner: the layout lives inside it
};

void EvidenceScroll::validate() {
    CA::validate();
    // The bar came or went or the content changed its height: what was painted in the old
    // places is stale, the whole box paints again once its children are laid out.
    if (reshown_) {
        reshown_ = false;
        repaintDirect();
    }
}

EvidenceScroll::EvidenceScroll(const Ref<AA>& content) {
    setLayoutManager(make<Layout>(this));
    portal_ = make<CA>();
    holder_ = make<Holder>();
    holder_->add(content);
    portal_->add(holder_);
    bar_ = make<EL>(VERTICAL);
    bar_->setVisible(false);
    add(portal_);
    add(bar_);
    bar_->setSlave(holder_.get());
    bar_->setPortal(portal_.get());
}

}  // namespace stirpola
