// toolkit/text/row_list.cpp - row geometry, scrolling into view, repaint rules and keys of the lists.
#include "toolkit/text/row_list.h"

#include <algorithm>

#include "platform/window/window.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
int clampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -2147483647 - 1, 2147483647));
}

/// The whole text of a row its list cuts, on one line or more, drawn in the list's font and
/// colours with a frame. It takes no pointer events: the pointer reaches the list through it.
class RowTip final : public AA, public IX {
public:
    RowTip(std::vector<CharArray> lines, int rowheight, int ascent)
        : lines_(std::move(lines)), rowheight_(rowheight), ascent_(ascent) {}
    const char* className() const override { return "RowTip"; }
    void setOwner(AA* owner) override { owner_ = WeakRef<AA>(owner); }
    AA* getOwner() override { return owner_.get(); }
    const std::vector<CharArray>& lines() const { return lines_; }
    void paintBody(Graphics& g) override {
        AA::paintBody(g);
        g.setColor(getForeground());
        for (size_t i = 0; i < lines_.size(); ++i)
            g.drawChars(lines_[i], 0, lines_[i].length(), 2, 1 + static_cast<int>(i) * rowheight_ + ascent_ - 1);
        g.drawRect(0, 0, getWidth() - 1, getHeight() - 1);
    }

private:
    std::vector<CharArray> lines_;
    int rowheight_, ascent_;
    WeakRef<AA> owner_;
};

/// The text in lines no wider than `width` in font f, at most `most` of them (the last one cut
/// where the text goes on): each line ends after the last blank that lets it fit, or, in a word
/// wider than the width, after the last character that fits; every line takes a character at
/// least.
std::vector<CharArray> wrapToWidth(const CharArray& text, int width, const Font& f, int most) {
    std::vector<CharArray> lines;
    FontMetrics fm = FB::getFM(f);
    const char16_t* c = text.data();
    int n = text.length(), start = 0;
    while (start < n && static_cast<int>(lines.size()) < most) {
        int end = start, w = 0, blank = -1;
        while (end < n && (end == start || w + fm.charWidth(c[end]) <= width)) {
            w += fm.charWidth(c[end]);
            if (c[end] == u' ') blank = end;
            ++end;
        }
        // In the middle of a word: the line ends after its last blank, when it has one.
        if (end < n && c[end] != u' ' && blank >= start) end = blank + 1;
        lines.push_back(CharArray::of(c + start, end - start));
        start = end;
        // The blanks at a break start no line.
        while (start < n && c[start] == u' ') ++start;
    }
    return lines;
}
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

// The list's margins stand at the head and the foot of the viewport wherever the list stands:
// the rows that show are those between them.
int RowList::getFirstShowingRow() {
    return yToRow(-getY());
}
int RowList::getLastShowingRow() {
    Insets in = getInsets();
    return yToRow(-getY() + visibleHeight() - in.top - in.bottom - 1);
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
    // The margins stay at the viewport's head and foot wherever the list stands: no row shows
    // a part of itself there (at the list's start and end they are the list's own margins).
    if (getParent()) {
        int head = -getY() + getInsets().top;
        int foot = getHeight() > visibleHeight() ? -getY() + visibleHeight() - getInsets().bottom
                                                 : clip.y + clip.height;
        if (head > clip.y || foot < clip.y + clip.height) {
            int from = std::max(clip.y, head);
            g.clipRect(clip.x, from, clip.width, std::max(0, std::min(foot, clip.y + clip.height) - from));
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
    // The part of the first showing row hidden above the top margin.
    int h = -getY() - getFirstShowingRow() * rowheight_;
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
    if (t + getY() < top)
        scrollery_->setSlavePosition(clampInt(-(int64_t(r) * rowheight_)));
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
    Insets in = getInsets();
    if (r.y < -getY() + in.top || r.y + r.height > visibleHeight() - in.bottom - getY()) {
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

void RowList::moveMouseRow(int r, bool moved) {
    if (tip_ && r != tiprow_) hideTip();
    // Off the row: its wait ends. Moved on a row without its tip: the rest starts (again).
    if (r < 0 || r != mouserow_) rest_.cancel();
    if (moved && r >= 0 && r != tiprow_) {
        rest_.start(this, TIPDELAY, [this, r] {
            if (r == mouserow_) showTip(r);
        });
    }
    if (r == mouserow_) return;
    int old = mouserow_;
    mouserow_ = r;
    repaintRow(old);
    repaintRow(r);
}

std::vector<CharArray> RowList::rowTipLines() const {
    auto* tip = dynamic_cast<RowTip*>(tip_.get());
    return tip ? tip->lines() : std::vector<CharArray>{};
}

void RowList::showTip(int r) {
    hideTip();
    if (r < 0 || r >= rowCount() || !isShowing() || rowheight_ <= 0) return;
    Font f = getFont();
    CharArray c = rowAt(r);
    AA* pane = getPopupPane();
    if (f.isNull() || c.isNull() || c.length() == 0 || !pane) return;
    Insets in = getInsets();
    int text = FB::getCharsWidth(c, f);
    if (in.left + text <= getWidth() - in.right) return;  // shown whole
    // The row's place in the pane: the list's place in the root pane less the pane's.
    int x = in.left, y = rowToY(r);
    for (AA* k = this; k && !k->isRootPane(); k = k->getParent()) {
        x += k->getX();
        y += k->getY();
    }
    x -= pane->getX() + 2;
    y -= pane->getY();
    // The room: the pane, less what of the window lies off the screen.
    Rectangle room{0, 0, pane->getWidth(), pane->getHeight()};
    AB* ab = getABOrNull();
    if (Window* win = ab ? ab->getWindow() : nullptr) {
        Dimension screen = FB::getScreenSize();
        Rectangle at = win->getBounds();
        Rectangle seen = Rectangle{-at.x - pane->getX(), -at.y - pane->getY(), screen.width, screen.height}
                             .intersection(room);
        if (seen.width > 0 && seen.height > 0) room = seen;
    }
    // Wider than the room: the text wraps onto as many lines as the room holds.
    const int frame = 5;  // two pixels before the text, the frame and a pixel after
    std::vector<CharArray> lines =
        text + frame <= room.width
            ? std::vector<CharArray>{c}
            : wrapToWidth(c, room.width - frame, f, std::max(1, (room.height - 2) / rowheight_));
    int widest = 0;
    for (const CharArray& l : lines) widest = std::max(widest, FB::getCharsWidth(l, f));
    int w = std::min(widest + frame, room.width), h = static_cast<int>(lines.size()) * rowheight_ + 2;
    // Just below the row; without room there, just above it.
    if (y + rowheight_ + h <= room.y + room.height)
        y += rowheight_;
    else
        y = std::max(room.y, y - h);
    x = std::max(room.x, std::min(x, room.x + room.width - w));
    auto tip = make<RowTip>(std::move(lines), rowheight_, caascent_);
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
    rest_.cancel();
    tiprow_ = -1;
    if (!tip_) return;
    Ref<AA> tip = tip_;
    tip_ = nullptr;
    AA* pane = tip->getParent();
    if (!pane) return;
    Rectangle r = tip->getBounds();
    pane->remove(tip.get());
    // What the tip covered, whichever pane and component lies there: the whole window is drawn
    // again over the tip's rectangle (in the window's coordinates).
    if (auto* root = dynamic_cast<AB*>(pane->getParent()))
        root->postPaintEventFor(r.x + pane->getX(), r.y + pane->getY(), r.width, r.height, nullptr);
}

void RowList::setRowMetrics(int rowheight, int ascent) {
    // A list away from its top keeps the row at its top margin: taken before the first change
    // of height that a layout has not yet carried out.
    if (rowheight != rowheight_ && rowheight_ > 0 && keeprow_ < 0 && getParent() && getY() < 0) {
        keeprow_ = getFirstShowingRow();
        int current = currentRow();
        keepcurrent_ = current >= 0 && isRowShowing(current) ? current : -1;
    }
    rowheight_ = rowheight;
    caascent_ = ascent;
}

void RowList::setBounds(int x, int y, int w, int h) {
    if ((tip_ || rest_.isPending()) && (x != getX() || y != getY() || w != getWidth())) hideTip();
    const bool newHeight = h != getHeight();
    AA::setBounds(x, y, w, h);
    if (keeprow_ >= 0 && newHeight) keepRowsAfterNewHeight();
}

void RowList::keepRowsAfterNewHeight() {
    const int row = keeprow_, current = keepcurrent_;
    keeprow_ = keepcurrent_ = -1;
    if (!getParent() || rowheight_ <= 0) return;
    // The kept row at the top margin, whole, as far as the rows reach: the list stands a whole
    // number of rows from its start, or at its end.
    int64_t at = std::max<int64_t>(-int64_t(row) * rowheight_, std::min(0, visibleHeight() - getHeight()));
    int to = clampInt(std::min<int64_t>(at, 0));
    if (to != getY()) setLocation(getX(), to);
    if (scrollery_) scrollery_->setSlavePosition(to);
    if (current >= 0 && !isRowShowing(current)) showRow(current);
}

namespace {
// The event's point in the window's coordinates.
Point inWindow(AA* c, const MouseEvent& e) {
    Point p = e.getPoint();
    for (AA* k = c; k && !k->isRootPane(); k = k->getParent()) {
        p.x += k->getX();
        p.y += k->getY();
    }
    return p;
}
}  // namespace

void RowList::mouseMoved(MouseEvent& e) {
    // Only the pointer's own motion counts, from wherever in the window it came: a motion where
    // the pointer already stood (the window entered under it, the list scrolled under it)
    // starts no wait for a tip.
    Point before;
    AB* ab = getABOrNull();
    bool moved = ab && ab->pointerBefore(before) && !(before == inWindow(this, e));
    moveMouseRow(yToRow2(e.getY()), moved);
}

void RowList::mouseDragged(MouseEvent& e) {
    if (e.getX() < 0 || e.getY() < 0 || e.getX() > getWidth() || e.getY() > getHeight())
        moveMouseRow(-1);
    else
        moveMouseRow(yToRow2(e.getY()));
}

void RowList::mouseExited(MouseEvent&) {
    moveMouseRow(-1);
    hideTip();
}

}  // namespace vexomir
