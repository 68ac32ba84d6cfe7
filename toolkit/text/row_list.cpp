// toolkit/text/row_list.cpp - row geometry, scrolling into view, repaint rules and keys of the lists.
#include "toolkit/text/row_list.h"

#include <algorithm>

#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
int clampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -2147483647 - 1, 2147483647));
}

/// The whole text of a row its list cuts, drawn in the list's font and colours with a frame.
/// Any pointer event on it takes it away, so that it never stands between the hand and the list.
class RowTip final : public AA, public IX {
public:
    RowTip(const CharArray& text, int ascent) : text_(text), ascent_(ascent) {}
    const char* className() const override { return "RowTip"; }
    void setOwner(AA* owner) override { owner_ = WeakRef<AA>(owner); }
    AA* getOwner() override { return owner_.get(); }
    const CharArray& text() const { return text_; }
    void paintBody(Graphics& g) override {
        AA::paintBody(g);
        g.setColor(getForeground());
        g.drawChars(text_, 0, text_.length(), 2, 1 + ascent_ - 1);
        g.drawRect(0, 0, getWidth() - 1, getHeight() - 1);
    }
    void processMouseEvent(MouseEvent&) override { leave(); }
    void processMouseMotionEvent(MouseEvent&) override { leave(); }

private:
    void leave() {
        if (auto* w = dynamic_cast<IW*>(owner_.get())) w->unpop();
    }
    CharArray text_;
    int ascent_;
    WeakRef<AA> owner_;
};
}  // namespace

int RowList::rowToY(int r) {
    return clampInt(int64_t(getInsets().top) + int64_t(r) * rowheight_);
}

int RowList::yToRow(int y) const {
    int n = rowCount();
    if (rowheight_ <= 0) return n > 0 ? 0 : -1;
    int q = y / rowheight_;
    if (q < 0) return 0;
    if (q >= n) return n - 1;
    return q;
}

int RowList::yToRow2(int y) const {
    if (rowheight_ <= 0) return -1;
    int q = y / rowheight_;
    if (q < 0) return 0;
    return q >= rowCount() ? -1 : q;
}

Rectangle RowList::getRowRect(int r) {
    r = std::clamp(r, 0, std::max(rowCount() - 1, 0));
    Insets in = getInsets();
    return {in.left, rowToY(r), getWidth() - in.left - in.right, rowheight_};
}

int RowList::visibleHeight() {
    AA* p = getParent();
    if (!p) return 0;
    Insets in = p->getInsets();
    return p->getHeight() - in.top - in.bottom;
}

int RowList::getFirstShowingRow() {
    return yToRow(-(getY() + getInsets().top));
}
int RowList::getLastShowingRow() {
    return yToRow(-getY() + visibleHeight() - getInsets().top);
}
bool RowList::isRowShowing(int r) {
    return r >= getFirstShowingRow() && r <= getLastShowingRow();
}

int RowList::getFirstPaintableRow(const Rectangle& clip) {
    return std::max(yToRow(clip.y - getInsets().top), getFirstShowingRow());
}

int RowList::getLastPaintableRow(const Rectangle& clip) {
    return std::min(yToRow(clip.y + clip.height - getInsets().top), getLastShowingRow());
}

bool RowList::paintRange(const Rectangle& clip, int& first, int& last) {
    int n = rowCount();
    if (n == 0 || rowheight_ <= 0) return false;
    first = getFirstPaintableRow(clip);
    last = getLastPaintableRow(clip);
    if (first < 0 || first >= n) first = 0;
    if (last < 0 || last >= n) last = n - 1;
    return true;
}

bool RowList::startRowPaint(Graphics& g, int& first, int& last) {
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    // The bottom margin stays at the viewport's foot wherever the list stands: no row shows a
    // part of itself there (at the end of the list it is the list's own margin).
    if (getParent() && getHeight() > visibleHeight()) {
        int foot = -getY() + visibleHeight() - getInsets().bottom;
        if (foot < clip.y + clip.height) {
            g.clipRect(clip.x, clip.y, clip.width, std::max(0, foot - clip.y));
            clip = g.getClipBounds();
        }
    }
    if (!paintRange(clip, first, last)) return false;
    Font f = getFont();
    if (!f.isNull()) g.setFont(f);
    return true;
}

int RowList::getUnitIncrement(int orientation, int direction) {
    if (orientation == HORIZONTAL) return 0;
    int h = -getY() - (getFirstShowingRow() * rowheight_ + getInsets().top);
    if (direction == TOWARDSHOME) return h != 0 ? h : rowheight_;
    return h != 0 ? rowheight_ - h : rowheight_;
}

bool RowList::getComponentPreferredSize(Dimension& out) {
    int sizing = sizinglines_;
    sizinglines_ = 0;
    out = getComponentPreferredSize2();
    sizinglines_ = sizing;
    return true;
}

Dimension RowList::getComponentPreferredSize2() {
    Font f = getFont();
    if (f.isNull()) return {0, 0};
    int widest = sizingtext_.isNull() ? widestRow(f) : FB::getCharsWidth(sizingtext_.toCharArray(), f);
    Insets in = getInsets();
    int rows = sizinglines_ > 0 ? sizinglines_ : rowCount();
    return {in.left + widest + in.right, clampInt(int64_t(rowheight_) * rows + in.top + in.bottom)};
}

int RowList::widestRow(const Font& f) {
    int widest = 0;
    for (int i = 0; i < rowCount(); ++i) {
        CharArray c = rowAt(i);
        if (!c.isNull()) widest = std::max(widest, FB::getCharsWidth(c, f));
    }
    return widest;
}

void RowList::drawRowText(Graphics& g, int r, int y, int current) {
    Insets in = getInsets();
    int x0 = in.left, w = getWidth() - in.left - in.right;
    g.setColor(getForeground());
    CharArray c = rowAt(r);
    if (!c.isNull() && c.length() > 0) g.drawChars(c, 0, c.length(), x0, y + caascent_ - 1);
    if (r == current && hasFocus() && w > 0 && rowheight_ >= 2) {
        g.setColor(getFocusColor());
        g.drawRect(x0, y, w - 1, rowheight_ - 2);
    }
}

Dimension RowList::getPortalPreferredSize() {
    if (getFont().isNull()) return {0, 0};
    return getComponentPreferredSize2();
}

void RowList::showTop() {
    if (scrollery_) scrollery_->setSlavePosition(0);
}

void RowList::showRow(int r, bool clampPastEnd) {
    if (scrollSuppressed() || !scrollery_ || r < 0 || !getParent()) return;
    if (clampPastEnd) r = std::min(r, rowCount() - 1);
    if (r < 0) return;
    int top = getInsets().top;
    int64_t t = top + int64_t(r) * rowheight_;
    int64_t v = visibleHeight() - getInsets().bottom;
    if (t + getY() < 0)
        scrollery_->setSlavePosition(clampInt(-(int64_t(r) * rowheight_ + top)));
    else if (getY() + top + (int64_t(r) + 1) * rowheight_ - v > 0)
        scrollery_->setSlavePosition(clampInt(v - (int64_t(r) + 1) * rowheight_ - top));
}

void RowList::repaintRow(int r) {
    if (r < 0 || !isRowShowing(r)) return;
    Rectangle rr = getRowRect(r);
    repaintDirect(rr.x, rr.y, rr.width, rr.height);
}

void RowList::repaintFrom(int r) {
    if (r < 0 || !isRowShowing(r)) return;
    int y = rowToY(r);
    int bottom = rowToY(getLastShowingRow() + 1);
    repaintDirect(0, y, getWidth(), bottom - y);
}

void RowList::repaintAfterPress(int old, int r) {
    Rectangle rr = getRowRect(r);
    if (old == -1) {
        repaintDirect();
    } else if (rr.y < 0 || rr.y + rowheight_ > getHeight()) {
        showRow(r);
        repaintDirect();
    } else {
        repaintRow(old);
        repaintDirect(rr.x, rr.y, rr.width, rr.height);
    }
}

void RowList::repaintAfterSelect(int old, int s, bool mayScroll) {
    if (s < 0) {
        repaintRow(old);
        return;
    }
    Rectangle r = getRowRect(s);
    int parentH = getParent() ? getParent()->getHeight() : 0;
    if (r.y < -getY() || r.y + r.height > parentH - getY()) {
        if (mayScroll) showRow(s);
        repaintDirect();
    } else {
        repaintRow(old);
        repaintDirect(r.x, r.y, r.width, r.height);
    }
}

bool RowList::navigate(KeyEvent& e, int s, const std::function<void(int)>& select) {
    int last = rowCount() - 1;
    switch (e.getKeyCode()) {
        case KeyEvent::VK_UP:
        case KeyEvent::VK_KP_UP:
            if (s > 0) {
                select(s - 1);
                if (scrollery_ && s - 1 <= getFirstShowingRow()) showRow(s - 1);
                repaintRow(s);
                repaintRow(s - 1);
            }
            return true;
        case KeyEvent::VK_DOWN:
        case KeyEvent::VK_KP_DOWN:
            if (s >= 0 && s < last) {
                select(s + 1);
                if (scrollery_ && s + 1 >= getLastShowingRow()) showRow(s + 1);
                repaintRow(s);
                repaintRow(s + 1);
            }
            return true;
        case KeyEvent::VK_HOME:
            if (s != 0) {
                select(0);
                if (scrollery_) scrollery_->setSlavePosition(0);
                repaintRow(s);
                repaintRow(0);
            }
            return true;
        case KeyEvent::VK_END:
            if (s != last) {
                select(last);
                int v = visibleHeight() - getInsets().bottom;
                if (scrollery_ && v < getHeight())
                    scrollery_->setSlavePosition(v - (getRowRect(last).y + rowheight_));
                repaintRow(s);
                repaintRow(last);
            }
            return true;
        default:
            return false;
    }
}

void RowList::moveMouseRow(int r) {
    if (r != tiprow_) showTip(r);
    if (r == mouserow_) return;
    int old = mouserow_;
    mouserow_ = r;
    repaintRow(old);
    repaintRow(r);
}

void RowList::showTip(int r) {
    hideTip();
    if (r < 0 || r >= rowCount() || !isShowing()) return;
    Font f = getFont();
    CharArray c = rowAt(r);
    AA* pane = getPopupPane();
    if (f.isNull() || c.isNull() || c.length() == 0 || !pane) return;
    Insets in = getInsets();
    int text = FB::getCharsWidth(c, f);
    if (in.left + text <= getWidth() - in.right) return;  // shown whole
    // The row's place in the pane: the list's place in the root pane less the pane's.
    int x = in.left, y = rowToY(r) + rowheight_;
    for (AA* k = this; k && !k->isRootPane(); k = k->getParent()) {
        x += k->getX();
        y += k->getY();
    }
    x -= pane->getX() + 2;
    y -= pane->getY();
    int w = std::min(text + 5, pane->getWidth()), h = rowheight_ + 2;
    if (y + h > pane->getHeight()) y -= h + rowheight_;  // no room below: above the row
    x = std::max(0, std::min(x, pane->getWidth() - w));
    auto tip = make<RowTip>(c, caascent_);
    tip->setOwner(this);
    tip->setFont(f);
    tip->setForeground(getForeground());
    tip->setBackground(getBackground());
    pane->add(tip);
    tip->setBounds(x, y, w, h);
    tip_ = tip;
    tiprow_ = r;
    tip->repaintDirect();
}

void RowList::hideTip() {
    tiprow_ = -1;
    if (!tip_) return;
    Ref<AA> tip = tip_;
    tip_ = nullptr;
    AA* pane = tip->getParent();
    if (!pane) return;
    Rectangle r = tip->getBounds();
    pane->remove(tip.get());
    // What the tip covered: the pane shows through to the window below it.
    if (AA* root = pane->getParent()) root->repaintDirect(r.x + pane->getX(), r.y + pane->getY(), r.width, r.height);
}

void RowList::setBounds(int x, int y, int w, int h) {
    if (tip_ && (x != getX() || y != getY() || w != getWidth())) hideTip();
    AA::setBounds(x, y, w, h);
}

void RowList::mouseMoved(MouseEvent& e) {
    moveMouseRow(yToRow2(e.getY()));
}

void RowList::mouseDragged(MouseEvent& e) {
    if (e.getX() < 0 || e.getY() < 0 || e.getX() > getWidth() || e.getY() > getHeight())
        moveMouseRow(-1);
    else
        mouseMoved(e);
}

void RowList::mouseExited(MouseEvent&) {
    moveMouseRow(-1);
    hideTip();
}

}  // namespace vexomir
