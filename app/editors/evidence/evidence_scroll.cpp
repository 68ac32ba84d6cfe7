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
    void setScrollerX(IF* bar) override { x_ = bar; }
    void setScrollerY(IF* bar) override { y_ = bar; }
    IF* getScrollerX() override { return x_; }
    IF* getScrollerY() override { return y_; }
    int getUnitIncrement(int, int) override { return std::max(1, getFont().isNull() ? 16 : getFont().getSize() * 2); }
    Dimension getPortalPreferredSize() override { return getPreferredSize(); }
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

private:
    IF *x_ = nullptr, *y_ = nullptr;
};

// The portal and the two bars: a bar shows only while the content is longer than the box
// along its axis (a bar that shows takes room from the other axis).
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
        EL* ybar = box_->bar_.get();
        EL* xbar = box_->xbar_.get();
        Dimension need = holder->getPreferredSize();
        int tv = ybar->getPreferredSize().width, th = xbar->getPreferredSize().height;
        bool down = need.height > h, across = box_->sideways_ && need.width > w;
        if (across && !down) down = need.height > h - th;
        if (down && !across) across = box_->sideways_ && need.width > w - tv;
        int pw = w - (down ? tv : 0), ph = h - (across ? th : 0);
        ybar->setVisible(down);
        xbar->setVisible(across);
        if (down) ybar->setBounds(in.left + pw, in.top, tv, ph);
        if (across) xbar->setBounds(in.left, in.top + ph, pw, th);
        box_->portal_->setBounds(in.left, in.top, pw, ph);
        int cw = across ? need.width : pw, ch = down ? need.height : ph;
        holder->setBounds(std::clamp(holder->getX(), pw - cw, 0), std::clamp(holder->getY(), ph - ch, 0), cw, ch);
        ybar->setPortalExtent();
        xbar->setPortalExtent();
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

EvidenceScroll::EvidenceScroll(const Ref<AA>& content, bool sideways) : sideways_(sideways) {
    setLayoutManager(make<Layout>(this));
    portal_ = make<CA>();
    holder_ = make<Holder>();
    holder_->add(content);
    portal_->add(holder_);
    bar_ = make<EL>(VERTICAL);
    xbar_ = make<EL>(HORIZONTAL);
    add(portal_);
    for (const Ref<EL>& b : {bar_, xbar_}) {
        b->setVisible(false);
        add(b);
        b->setSlave(holder_.get());
        b->setPortal(portal_.get());
    }
}

}  // namespace stirpola
