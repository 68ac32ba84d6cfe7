// toolkit/text/CD_marked_list_view.cpp - the marked list's geometry, scrolling, painting, mouse and keys.
#include <algorithm>

#include "toolkit/core/FB_static_services.h"
#include "toolkit/text/CD_marked_list.h"

namespace vexomir {

namespace {
int clampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -2147483647 - 1, 2147483647));
}
}  // namespace

// ---- theme ----

void CD::uiFonts(IH& ih) {
    Font f = ih.getSystemFont();
    setFont(f);
    caascent_ = FB::getAscent(f);
    rowheight_ = FB::getHeight(f) + 1;
}

void CD::uiColors(IH& ih) {
    AA::uiColors(ih);
    setForeground(ih.getBlack());
    setBackground(ih.getOffWhite());
    Color s = getSelectedColor();
    backhilite1_ = Color(s.getBlue(), s.getRed(), s.getGreen());
    backhilite2_ = Color(s.getGreen(), s.getBlue(), s.getRed());
}

// ---- geometry ----

int CD::rowToY(int r) {
    return clampInt(int64_t(getInsets().top) + int64_t(r) * rowheight_);
}

int CD::yToRow(int y) const {
    int n = list_->size();
    // Before the theme gives a font, rows have no height: nothing is hit.
    if (rowheight_ <= 0) return n > 0 ? 0 : -1;
    int q = y / rowheight_;
    if (q < 0) return 0;
    if (q >= n) return n - 1;
    return q;
}

int CD::yToRow2(int y) const {
    if (rowheight_ <= 0) return -1;
    int q = y / rowheight_;
    if (q < 0) return 0;
    return q >= list_->size() ? -1 : q;
}

Rectangle CD::getRowRect(int r) {
    r = std::clamp(r, 0, std::max(list_->size() - 1, 0));
    Insets in = getInsets();
    return {in.left, rowToY(r), getWidth() - in.left - in.right, rowheight_};
}

int CD::visibleHeight() {
    AA* p = getParent();
    if (!p) return 0;
    Insets in = p->getInsets();
    return p->getHeight() - in.top - in.bottom;
}

int CD::getFirstShowingRow() {
    return yToRow(-(getY() + getInsets().top));
}
int CD::getLastShowingRow() {
    return yToRow(-getY() + visibleHeight() - getInsets().top);
}

bool CD::isRowShowing(int r) {
    return r >= getFirstShowingRow() && r <= getLastShowingRow();
}

int CD::getFirstPaintableRow(const Rectangle& clip) {
    return std::max(yToRow(clip.y - getInsets().top), getFirstShowingRow());
}

int CD::getLastPaintableRow(const Rectangle& clip) {
    return std::min(yToRow(clip.y + clip.height - getInsets().top), getLastShowingRow());
}

// ---- IG ----

int CD::getUnitIncrement(int orientation, int direction) {
    if (orientation == HORIZONTAL) return 0;
    int h = -getY() - (getFirstShowingRow() * rowheight_ + getInsets().top);
    if (direction == TOWARDSHOME) return h != 0 ? h : rowheight_;
    return h != 0 ? rowheight_ - h : rowheight_;
}

Dimension CD::getPortalPreferredSize() {
    if (getFont().isNull()) return {0, 0};
    return getComponentPreferredSize2();
}

void CD::showTop() {
    if (scrollery_) scrollery_->setSlavePosition(0);
}

void CD::showRow(int r) {
    if (suppress_ || !scrollery_ || r < 0 || !getParent()) return;
    r = std::min(r, list_->size() - 1);
    if (r < 0) return;
    int top = getInsets().top;
    int64_t t = top + int64_t(r) * rowheight_;
    int64_t v = visibleHeight();
    if (t + getY() < 0)
        scrollery_->setSlavePosition(clampInt(-(int64_t(r) * rowheight_ + top)));
    else if (getY() + top + (int64_t(r) + 1) * rowheight_ - v > 0)
        scrollery_->setSlavePosition(clampInt(v - (int64_t(r) + 1) * rowheight_ - top));
}

// ---- repainting ----

void CD::repaintRow(int r) {
    if (r < 0 || !isRowShowing(r)) return;
    Rectangle rr = getRowRect(r);
    repaintDirect(rr.x, rr.y, rr.width, rr.height);
}

void CD::repaintFrom(int r) {
    if (r < 0 || !isRowShowing(r)) return;
    int y = rowToY(r);
    int bottom = rowToY(getLastShowingRow() + 1);
    repaintDirect(0, y, getWidth(), bottom - y);
}

void CD::setSelectedIndexAndRepaint(int i) {
    int old = selectedindex_;
    setSelectedIndex(i);
    int s = selectedindex_;
    if (s < 0) {
        repaintRow(old);
        return;
    }
    Rectangle r = getRowRect(s);
    int parentH = getParent() ? getParent()->getHeight() : 0;
    if (r.y < -getY() || r.y + r.height > parentH - getY()) {
        if (!suppress_) showRow(s);
        repaintDirect();
    } else {
        repaintRow(old);
        repaintDirect(r.x, r.y, r.width, r.height);
    }
}

// ---- sizes ----

int CD::widest() {
    Font f = getFont();
    int w = 0;
    for (int i = 0; i < list_->size(); ++i) {
        CharArray c = list_->get(i);
        if (!c.isNull()) w = std::max(w, FB::getCharsWidth(c, f));
    }
    return w;
}

bool CD::getComponentPreferredSize(Dimension& out) {
    if (getFont().isNull()) {
        out = {0, 0};
        return true;
    }
    Insets in = getInsets();
    out = {in.left + widest() + in.right, clampInt(int64_t(rowheight_) * list_->size() + in.top + in.bottom)};
    return true;
}

Dimension CD::getComponentPreferredSize2() {
    if (getFont().isNull()) return {0, 0};
    Insets in = getInsets();
    int rows = sizinglines_ > 0 ? sizinglines_ : list_->size();
    return {in.left + widest() + in.right, clampInt(int64_t(rowheight_) * rows + in.top + in.bottom)};
}

Dimension CD::getSizeFor(const String& s) {
    return getSizeFor(s.toCharArray());
}

Dimension CD::getSizeFor(const CharArray& c) {
    Font f = getFont();
    if (f.isNull()) return {0, 0};
    Insets in = getInsets();
    return {in.left + in.right + FB::getCharsWidth(c, f), in.top + in.bottom + FB::getHeight(f)};
}

// ---- painting ----

void CD::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    int n = list_->size();
    if (n == 0 || rowheight_ <= 0) return;
    int first = getFirstPaintableRow(clip), last = getLastPaintableRow(clip);
    if (first < 0 || first >= n) first = 0;
    if (last < 0 || last >= n) last = n - 1;
    Insets in = getInsets();
    int x0 = in.left, w = getWidth() - in.left - in.right;
    int h2 = w / 2, h3 = w / 3, t3 = (2 * w) / 3, rh = rowheight_;
    Font f = getFont();
    if (!f.isNull()) g.setFont(f);
    Color sel = getSelectedColor();
    for (int r = first; r <= last; ++r) {
        int y = rowToY(first) + (r - first) * rh;
        int k = 0;
        if (r != activeindex_)
            k = (r == selectedindex_ ? 1 : 0) + (getIndex1(r) == 1 ? 2 : 0) + (getIndex2(r) == 1 ? 4 : 0);
        auto band = [&](const Color& c, int x, int bw) {
            g.setColor(c);
            g.fillRect(x, y, bw, rh);
        };
        if (r == mouserow_) {
            band(getFocusColor(), x0, w);
        } else {
            switch (k) {
                case 0:
                    if (r == activeindex_) band(getDisabledColor(), x0, w);
                    break;
                case 1:
                    band(sel, x0, w);
                    break;
                case 2:
                    band(backhilite1_, x0, w);
                    break;
                case 3:
                    band(sel, x0, h2 + 1);
                    band(backhilite1_, x0 + h2 + 1, h2);
                    break;
                case 4:
                    band(backhilite2_, x0, w);
                    break;
                case 5:
                    band(sel, x0, h2 + 1);
                    band(backhilite2_, x0 + h2 + 1, h2);
                    break;
                case 6:
                    band(backhilite1_, x0, h2 + 1);
                    band(backhilite2_, x0 + h2 + 1, h2);
                    break;
                default:
                    band(sel, x0, h3 + 1);
                    band(backhilite1_, x0 + h3 + 1, h3 + 1);
                    band(backhilite2_, x0 + t3 + 1, h3);
                    break;
            }
        }
        g.setColor(getFocusColor());
        g.drawLine(x0, y + rh - 1, x0 + w + 1, y + rh - 1);
        for (int d : div_) g.drawLine(x0 + d, y, x0 + d, y + rh - 2);
        g.setColor(getForeground());
        CharArray c = list_->get(r);
        if (!c.isNull() && c.length() > 0) g.drawChars(c, 0, c.length(), x0, y + caascent_ - 1);
        if (r == selectedindex_ && hasFocus() && w > 0 && rh >= 2) {
            g.setColor(getFocusColor());
            g.drawRect(x0, y, w - 1, rh - 2);
        }
    }
}

// ---- mouse ----

void CD::mousePressed(MouseEvent& e) {
    if (!isEnabled() || !isVisible()) return;
    if (!hasFocus()) requestFocus();
    int mods = e.getModifiers();
    if (mods & InputEvent::BUTTON1_MASK) {
        int r = yToRow2(e.getY());
        int old = selectedindex_;
        if (r >= 0) {
            setSelectedIndex(r);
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
        } else {
            setSelectedIndex(-1);
            clearIndex1Values();
            repaintRow(old);
        }
    } else if (mods & InputEvent::BUTTON3_MASK) {
        int r = yToRow2(e.getY());
        if (r >= 0 && markable_) {
            flipIndex2ValueAt(r);
            sendStateChanged(r);
        }
    }
}

void CD::mouseClicked(MouseEvent& e) {
    if (!isEnabled() || !(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
    int r = yToRow2(e.getY());
    if (r == -1) {
        clearSelection();
        return;
    }
    if (e.getClickCount() == 2) setActiveIndex(r);
    sendMouseClicked(e.getClickCount());
}

void CD::moveMouseRow(int r) {
    if (r == mouserow_) return;
    int old = mouserow_;
    mouserow_ = r;
    repaintRow(old);
    repaintRow(r);
}

void CD::mouseMoved(MouseEvent& e) {
    moveMouseRow(yToRow2(e.getY()));
}

void CD::mouseDragged(MouseEvent& e) {
    if (e.getX() < 0 || e.getY() < 0 || e.getX() > getWidth() || e.getY() > getHeight())
        moveMouseRow(-1);
    else
        mouseMoved(e);
}

void CD::mouseExited(MouseEvent&) {
    moveMouseRow(-1);
}

// ---- keys ----

void CD::keyPressed(KeyEvent& e) {
    if (e.isAltDown() || e.isShiftDown()) return;
    int n = list_->size();
    if (n < 2) {
        e.consume();
        return;
    }
    int s = selectedindex_, last = n - 1;
    switch (e.getKeyCode()) {
        case KeyEvent::VK_UP:
        case KeyEvent::VK_KP_UP:
            if (s > 0) {
                setSelectedIndex(s - 1);
                if (scrollery_ && s - 1 <= getFirstShowingRow()) showRow(s - 1);
                repaintRow(s);
                repaintRow(s - 1);
            }
            break;
        case KeyEvent::VK_DOWN:
        case KeyEvent::VK_KP_DOWN:
            if (s >= 0 && s < last) {
                setSelectedIndex(s + 1);
                if (scrollery_ && s + 1 >= getLastShowingRow()) showRow(s + 1);
                repaintRow(s);
                repaintRow(s + 1);
            }
            break;
        case KeyEvent::VK_HOME:
            if (s != 0) {
                setSelectedIndex(0);
                if (scrollery_) scrollery_->setSlavePosition(0);
                repaintRow(s);
                repaintRow(0);
            }
            break;
        case KeyEvent::VK_END:
            if (s != last) {
                setSelectedIndex(last);
                int v = visibleHeight();
                if (scrollery_ && v < getHeight())
                    scrollery_->setSlavePosition(v - (getRowRect(last).y + rowheight_));
                repaintRow(s);
                repaintRow(last);
            }
            break;
        case KeyEvent::VK_ESCAPE:
            if (s >= 0) {
                clearSelection();
                repaintRow(s);
            }
            break;
        case KeyEvent::VK_LEFT:
        case KeyEvent::VK_RIGHT:
        case KeyEvent::VK_KP_LEFT:
        case KeyEvent::VK_KP_RIGHT:
            if (s >= 0 && markable_) {
                flipIndex2ValueAt(s);
                sendStateChanged(s);
            }
            break;
        case KeyEvent::VK_ENTER:
        case 13:
            if (s >= 0) {
                setActiveIndex(s);
                sendSetActive();
            }
            break;
        default:
            return;
    }
    e.consume();
}

}  // namespace vexomir
