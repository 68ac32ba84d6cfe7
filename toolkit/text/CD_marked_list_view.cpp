// toolkit/text/CD_marked_list_view.cpp - the marked list's theme, bands, painting, mouse and keys.
#include <algorithm>

#include "toolkit/text/CD_marked_list.h"
#include "toolkit/text/line_size.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// ---- theme ----

void CD::uiFonts(IH& ih) {
    Font f = ih.getSystemFont();
    setFont(f);
    setRowMetrics(FB::getHeight(f) + 1, FB::getAscent(f));
}

void CD::uiColors(IH& ih) {
    AA::uiColors(ih);
    setForeground(ih.getBlack());
    setBackground(ih.getOffWhite());
    Color s = getSelectedColor();
    backhilite1_ = Color(s.getBlue(), s.getRed(), s.getGreen());
    backhilite2_ = Color(s.getGreen(), s.getBlue(), s.getRed());
}

// ---- repainting ----

void CD::setSelectedIndexAndRepaint(int i) {
    int old = selectedindex_;
    setSelectedIndex(i);
    repaintAfterSelect(old, selectedindex_, !suppress_);
}

// ---- sizes ----

Dimension CD::getSizeFor(const String& s) {
    return getSizeFor(s.toCharArray());
}

Dimension CD::getSizeFor(const CharArray& c) {
    return line_size::of(*this, c);
}

// ---- painting ----

void CD::paintBody(Graphics& g) {
    int first, last;
    if (!startRowPaint(g, first, last)) return;
    Insets in = getInsets();
    int x0 = in.left, w = getWidth() - in.left - in.right;
    int h2 = w / 2, h3 = w / 3, t3 = (2 * w) / 3, rh = rowheight_;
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
        drawRowText(g, r, y, selectedindex_);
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
            repaintAfterPress(old, r);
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

// ---- keys ----

void CD::keyPressed(KeyEvent& e) {
    if (e.isAltDown() || e.isShiftDown()) return;
    int n = list_->size();
    if (n < 2) {
        e.consume();
        return;
    }
    int s = selectedindex_;
    if (navigate(e, s, [this](int r) { setSelectedIndex(r); })) {
        e.consume();
        return;
    }
    switch (e.getKeyCode()) {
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
