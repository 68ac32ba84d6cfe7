// app/tools/QU_thumbnail_grid.cpp - the thumbnail grid: placement, painting, selection by mouse and keys.
#include "app/tools/QU_thumbnail_grid.h"

#include "app/services/frame_metrics.h"
#include "app/tools/PV_image_viewer.h"
#include "toolkit/core/IH_theme.h"

namespace stirpola {

using namespace vexomir;

// Lays out thumbnails with names beneath them in wrapped rows, paints them, and turns clicks and
// keys into a selection. `place` is the one layout walk: painting, preferred size, `cellOf` and
// `cellsIn` run on it, so they agree for the same width. Painting also records each cell's frame
// rectangle, which hit testing and the frame repaints read later, so those depend on a painting
// having taken place. Name widths feed the layout and need both the names and the fonts, whichever
// arrives first.
QU::QU() {
    int dpi = FrameMetrics::DPI;
    // At 96 dpi the insets are 16 pixels, leaving room for a selection frame that reaches 6 pixels
    // outside its cell.
    setBorder(String(), AA::EMPTY, 0, dpi / 6, dpi / 6, dpi / 6, dpi / 6);
    xext_ = yext_ = dpi;
    xspace_ = yspace_ = dpi / 4;
    setPaintBackground(false);
    addMouseListener(this);
    addKeyListener(this);
    enableEvents(AWTEvent::FOCUS_EVENT_MASK);  // the focus is what brings the keys
    opener_ = [](const CharArray& name) { PV::createInstance(name); };
}

void QU::setData(const IntArray& ids, const Array<Ref<Image>>& images, const Array<CharArray>& names) {
    fileids_ = ids.isNull() ? IntArray(0) : ids;
    im_ = images.isNull() ? Array<Ref<Image>>(0) : images;
    names_ = names.isNull() ? Array<CharArray>(0) : names;
    int n = names_.length();
    // The per-cell vectors must be as long as the names, since painting indexes them unchecked.
    // The frame rectangles stay zero until the next painting.
    shortnames_.assign(static_cast<size_t>(n), CharArray());
    snw_.assign(static_cast<size_t>(n), 0);
    xpos_.assign(static_cast<size_t>(n), 0);
    ypos_.assign(static_cast<size_t>(n), 0);
    xpext_.assign(static_cast<size_t>(n), 0);
    ypext_.assign(static_cast<size_t>(n), 0);
    selimage_ = -1;
    namesChanged();
}

void QU::namesChanged() {
    for (int i = 0; i < names_.length() && i < static_cast<int>(shortnames_.size()); i++) {
        CharArray name = names_[i];
        // The clone keeps the painted text and its measured width in step when the shared array
        // changes, until this method runs again. Without fonts the width stays 0 and `uiFonts`
        // fills it in.
        CharArray copy = name.isNull() ? CharArray(0) : name.clone();
        shortnames_[static_cast<size_t>(i)] = copy;
        snw_[static_cast<size_t>(i)] = hasFm_ ? fm_.charsWidth(copy, 0, copy.length()) : 0;
    }
}

void QU::setSpacing(int xext, int yext, int xspace, int yspace) {
    xext_ = xext;
    yext_ = yext;
    xspace_ = xspace;
    yspace_ = yspace;
}

void QU::uiFonts(IH& ih) {
    Font f = ih.getSystemFont();
    setFont(f);
    fm_ = FontMetrics(f);
    hasFm_ = true;
    fh_ = fm_.getHeight() + FrameMetrics::DPI / 25;
    for (size_t i = 0; i < shortnames_.size(); i++)
        snw_[i] = fm_.charsWidth(shortnames_[i], 0, shortnames_[i].length());
}

void QU::uiCalc() {
    setBackground(Color::white);
    if (AA* p = getParent()) p->setBackground(Color::white);
}

int QU::cellWidth(int i) const {
    int w = snw_[static_cast<size_t>(i)];
    return w > xext_ ? w : xext_;
}

template <class F>
int QU::place(int left, int right, int top, F&& fn) {
    int x = left, y = top, rows = 1;
    for (int i = 0; i < size(); i++) {
        int cw = cellWidth(i);
        // With left 16, right 400, cells 96 wide and gaps of 24, cells start at 16, 136 and 256;
        // the next would span 376 to 472, so it wraps. Testing `x != left` keeps a cell wider than
        // the row from wrapping forever onto blank rows.
        if (x + cw >= right && x != left) {
            y += yext_ + fh_ + yspace_;
            x = left;
            rows++;
        }
        fn(i, x, y, cw);
        x += cw + xspace_;
    }
    return rows;
}

Rectangle QU::frameOf(int i) const {
    size_t k = static_cast<size_t>(i);
    return {xpos_.at(k), ypos_.at(k), xpext_.at(k), ypext_.at(k)};
}

Rectangle QU::cellOf(int i) {
    Insets in = getInsets();
    // An index outside the grid leaves this empty rectangle.
    Rectangle r{0, 0, 0, 0};
    place(in.left, getWidth() - in.right, in.top, [&](int k, int x, int y, int cw) {
        if (k == i) r = {x, y, cw, yext_ + fh_};
    });
    return r;
}

void QU::cellsIn(const Rectangle& area, std::vector<int>& out) {
    Insets in = getInsets();
    place(in.left, getWidth() - in.right, in.top, [&](int k, int x, int y, int cw) {
        // Strict comparisons leave out cells that only touch the area's edge. The painting test is
        // the same, so a caller can prepare just the cells that painting will request.
        if (y < area.y + area.height && y + yext_ + fh_ > area.y && x < area.x + area.width && x + cw > area.x)
            out.push_back(k);
    });
}

bool QU::getComponentPreferredSize(Dimension& out) {
    int third = FrameMetrics::screenWidth / 3;
    AA* p = getParent();
    // A parent not yet laid out, or a narrow one, gives way to a third of the screen, so the row
    // count rests on a usable width.
    int width = p && p->getWidth() > third ? p->getWidth() : third;
    Insets in = getInsets();
    int rows = place(in.left, width - in.right, in.top, [](int, int, int, int) {});
    int height = rows * (fh_ + yext_ + yspace_) + in.top + in.bottom;
    // Stretches a short grid to the parent's height, so its background covers the whole view.
    if (p && p->getHeight() > height) height = p->getHeight();
    out = {width, height};
    return true;
}

Dimension QU::getPortalPreferredSize() {
    // Without font metrics the name widths and line height are still 0, so any size would be
    // wrong.
    if (!hasFm_) return {0, 0};
    Dimension d;
    getComponentPreferredSize(d);
    return d;
}

int QU::getUnitIncrement(int orientation, int) {
    int v = (orientation == 0 ? getWidth() : getHeight()) / 20;
    return v < 1 ? 1 : v;
}

void QU::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    g.setColor(getForeground());
    if (size() == 0) return;
    g.setFont(getFont());
    Insets in = getInsets();
    // Every cell is walked even when the clip is small, which keeps all the recorded frames
    // current.
    place(in.left, getWidth() - in.right, in.top, [&](int i, int x, int y, int cw) {
        size_t k = static_cast<size_t>(i);
        int w = snw_[k], tx = x, nx = x;
        // The narrower of name and thumbnail is centred on the other: with 96-pixel thumbnails, a
        // 60-pixel name shifts right by 18, while a 120-pixel name shifts the thumbnail by 12.
        if (w <= xext_)
            nx = x + (xext_ - w) / 2;
        else
            tx = x + (w - xext_) / 2;
        if (source_) {
            // Only a cell that meets the clip asks for its thumbnail.
            if (y < clip.y + clip.height && y + yext_ + fh_ > clip.y && x < clip.x + clip.width && x + cw > clip.x)
                if (Ref<Image> im = source_(i)) g.drawImage(im, tx, y);
        } else if (i < im_.length() && im_[i]) {
            g.drawImage(im_[i], tx, y);
        }
        const CharArray& name = shortnames_[k];
        g.drawChars(name, 0, name.length(), nx, y + yext_ + fh_);
        xpos_[k] = x - 6;
        ypos_[k] = y - 6;
        xpext_[k] = cw + 12;
        ypext_[k] = fh_ + yext_ + 12;
        if (i == selimage_) {
            // The `- 1` keeps the lines on the last pixels inside the rectangle, the same strips
            // `drawBox` repaints.
            int l = xpos_[k], t = ypos_[k], r = l + xpext_[k] - 1, b = t + ypext_[k] - 1;
            g.setColor(Color::gray);
            g.drawLine(l, t, l, b);
            g.drawLine(l, b, r, b);
            g.drawLine(r, b, r, t);
            g.drawLine(r, t, l, t);
            g.setColor(getForeground());
        }
    });
}

void QU::drawBox(int i) {
    if (i < 0 || i >= size()) return;
    size_t k = static_cast<size_t>(i);
    int x = xpos_[k], y = ypos_[k], w = xpext_[k], h = ypext_[k];
    // Four one-pixel strips suffice: painting clears them to the background and draws the frame
    // again only if the cell is still selected.
    repaintDirect(x, y, 1, h);
    repaintDirect(x, y + h - 1, w, 1);
    repaintDirect(x + w - 1, y, 1, h);
    repaintDirect(x, y, w, 1);
}

void QU::select(int i) {
    int old = selimage_;
    // Set before the repaints, so that the old frame is erased and the new one drawn.
    selimage_ = i;
    if (old >= 0) drawBox(old);
    if (i >= 0) drawBox(i);
}

void QU::open() {
    if (selimage_ >= 0 && selimage_ < size() && opener_) opener_(names_[selimage_]);
}

void QU::mouseClicked(MouseEvent& e) {
    if ((e.getModifiers() & InputEvent::BUTTON1_MASK) == 0 || !isEnabled()) return;
    if (!hasFocus()) requestFocus();
    int clicks = e.getClickCount();
    if (clicks != 1 && clicks != 2) return;
    int hit = -1;
    for (int i = 0; i < size() && hit < 0; i++) {
        size_t k = static_cast<size_t>(i);
        // Bounds are inclusive and the gap around a cell counts up to its frame; where frames
        // meet, the lower index wins.
        if (e.getX() >= xpos_[k] && e.getX() <= xpos_[k] + xpext_[k] && e.getY() >= ypos_[k] &&
            e.getY() <= ypos_[k] + ypext_[k])
            hit = i;
    }
    int old = selimage_;
    // A click on empty space therefore clears the selection, and a double click there opens
    // nothing.
    selimage_ = -1;
    if (old >= 0) drawBox(old);
    if (hit >= 0) select(hit);
    if (clicks == 2) open();
}

void QU::keyPressed(KeyEvent& e) {
    int code = e.getKeyCode();
    if (code == KeyEvent::VK_UP || code == KeyEvent::VK_DOWN || code == KeyEvent::VK_KP_UP ||
        code == KeyEvent::VK_KP_DOWN)
        return;
    const int mods = InputEvent::SHIFT_MASK | InputEvent::CTRL_MASK | InputEvent::META_MASK | InputEvent::ALT_MASK;
    if (e.getModifiers() & mods) return;
    int last = size() - 1;
    switch (code) {
        case KeyEvent::VK_LEFT:
        case KeyEvent::VK_KP_LEFT:
            if (selimage_ > 0) select(selimage_ - 1);
            break;
        case KeyEvent::VK_RIGHT:
        case KeyEvent::VK_KP_RIGHT:
            // With nothing selected (-1), Right picks cell 0; in an empty grid `last` is also -1,
            // so nothing happens. The other keys need an existing selection.
            if (selimage_ < last) select(selimage_ + 1);
            break;
        case KeyEvent::VK_HOME:
            if (selimage_ >= 0) select(0);
            break;
        case KeyEvent::VK_END:
            if (selimage_ >= 0) select(last);
            break;
        case KeyEvent::VK_ENTER:
            if (selimage_ >= 0) open();
            break;
        default:
            break;
    }
}

}  // namespace stirpola
