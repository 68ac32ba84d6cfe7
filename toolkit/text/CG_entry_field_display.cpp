// toolkit/text/CG_entry_field_display.cpp - the entry field's width table, scrolling, painting, theme, sizes.
#include <algorithm>

#include "toolkit/core/colour_styles.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/core/layout_helpers.h"
#include "toolkit/text/line_size.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// ---- width table ----

void CG::doTable() {
    // The table is reallocated only when the text outgrows it, with 10 entries to spare, so it may
    // be longer than the text: only entries below numchars_ are valid. Its length must not be used
    // as the character count.
    if (keeptab_.length() < numchars_) keeptab_ = IntArray(numchars_ + 10);
    FontMetrics fm = FB::getFM(getFont());
    int sum = 0;
    int* t = keeptab_.data();
    const char16_t* c = text_.data();
    // A running sum of advances: the same figures the text is drawn at.
    for (int i = 0; i < numchars_; ++i) {
        // With advances 5, 7 and 6 the entries become 5, 12 and 18, so character i reaches from
        // entry i-1 (0 for the first) to entry i. Without font metrics each entry is 0.
        if (!fm.isNull()) sum += fm.charWidth(c[i]);
        t[i] = sum;
    }
    tab_ = keeptab_;
}

const IntArray& CG::tab() {
    // The table is built on first use after tab_ was set to null, so whoever changes the font must
    // drop tab_ or old widths stay in use.
    if (tab_.isNull()) doTable();
    return tab_;
}

int CG::tabAt(int i) {
    return tab()[i];
}

int CG::charWidth(int i) {
    return FB::getCharWidth(text_[i], getFont());
}

int CG::scrollOffset() {
    // Pixels of text hidden left of the view: with table 5, 12, 18 and scroll position 2 the
    // result is 12.
    return scrollpos_ > 0 ? tab()[scrollpos_ - 1] : 0;
}

// ---- scroll position ----

void CG::setScrollPos(int p) {
    // The outer max has to come last: for an empty text the upper bound is -1, and the result must
    // still be 0.
    scrollpos_ = std::max(0, std::min(p, numchars_ - 1));
}

void CG::setScrollEnd(int width) {
    if (numchars_ == 0) return;
    const IntArray& t = tab();
    scrollend_ = numchars_ - 1;
    // Looks for the first position from which the rest fits. With table 10, 20, 30, 40 and width
    // 25 the excess is 15, entry 1 (20) is the first above it, and scrolling ends at 2, leaving 20
    // pixels of text. It serves only text wider than the field, since with two or more characters
    // it never yields 0.
    int excess = t[numchars_ - 1] - width;
    for (int i = 0; i <= numchars_ - 2; ++i) {
        if (t[i] > excess) {
            scrollend_ = i + 1;
            break;
        }
    }
}

void CG::setMaxScrollEnd() {
    if (numchars_ == 0) return;
    Insets in = getInsets();
    const IntArray& t = tab();
    scrollend_ = numchars_ - 1;
    // The width here is one pixel more than origin() gives paintBody, and the test below is >=
    // rather than >, so this end can lie before the painted one. For table 10, 20, 30, 40 and an
    // inner width of 20 it is 2, while setScrollEnd(19) gives 3.
    int excess = t[numchars_ - 1] - (getWidth() - in.left - in.right);
    for (int i = 0; i <= numchars_ - 2; ++i) {
        if (t[i] >= excess) {
            scrollend_ = i + 1;
            break;
        }
    }
}

int CG::getScrolledCharsNum(int width) {
    const IntArray& t = tab();
    // The character that crosses the right edge is counted too, so that its visible part is drawn.
    // With table 10, 20, 30, 40, scroll position 1 and width 15 the limit is 25, and characters 1
    // and 2 are drawn.
    int limit = width + scrollOffset();
    for (int i = scrollpos_; i < numchars_; ++i)
        if (t[i] > limit) return i - scrollpos_ + 1;
    return numchars_ - scrollpos_;
}

void CG::setScrollToShow(int p) {
    if (!scrollable_) return;
    setMaxScrollEnd();
    // Character p becomes the leftmost one shown, unless that lies beyond the scroll end. There is
    // no lower bound here, so p must not be negative.
    scrollpos_ = std::min(p, scrollend_);
    repaintDirect();
}

// ---- geometry ----

Insets CG::getInsets() {
    return line_size::withTextGap(AA::getInsets());
}

CG::Origin CG::origin() {
    Insets in = getInsets();
    Font f = getFont();
    Origin o{in.left + 1, in.top, getWidth() - (in.left + 1 + in.right), getHeight() - in.top - in.bottom};
    // caw_ caches the whole text's width and -1 marks it stale; invalidate() resets it.
    if (caw_ == -1) caw_ = numchars_ > 0 ? tab()[numchars_ - 1] : 0;
    // Alignment moves the origin only while the text is narrower than the field. For a width of
    // 100 and a text of 40, CENTER adds 30 and RIGHT adds 59, which leaves one pixel at the right.
    if (o.w > caw_ && hor_ != LEFT) o.x0 += hor_ == CENTER ? (o.w - caw_) / 2 : o.w - caw_ - 1;
    int fh = FB::getHeight(f);
    if (o.h > fh) o.y0 += (o.h - fh) / 2;
    // The line box starts one pixel above the origin (the baseline sits at origin + ascent - 1).
    o.y0 = lineTopInside(o.y0 - 1, fh, getHeight()) + 1;
    return o;
}

int CG::textOriginX() {
    return origin().x0;
}

int CG::caretX() {
    Insets in = getInsets();
    Origin o = origin();
    // paintBody and repaintCursor work out the same column; the three must stay equal, or a blink
    // repaints a column other than the one drawn.
    int cx = std::min(getInsertX() - scrollOffset(), getWidth() - in.right - 2);
    return o.x0 + cx;
}

void CG::repaintFrom(int pos) {
    // Only left-aligned text keeps the characters before pos in place after an edit; centred or
    // right-aligned text shifts as a whole.
    if (pos < 0 || hor_ != LEFT) {
        repaintDirect();
        return;
    }
    Insets in = getInsets();
    int x = (pos > 0 ? tab()[pos - 1] : 0) - scrollOffset() + origin().x0;
    repaintDirect(x, 1, getWidth() - in.right - x, getHeight() - 2);
}

void CG::repaintInner() {
    Insets in = getInsets();
    repaintDirect(in.left, in.top + 1, getWidth() - in.left - in.right, getHeight() - in.top - in.bottom - 2);
}

// ---- painting ----

void CG::paintBody(Graphics& g) {
    tab();
    Insets in = getInsets();
    Font f = getFont();
    Origin o = origin();
    Rectangle clip = g.getClipBounds();
    g.setColor(notedOrBackground(*this, pending_ >= 0 && pendingallowed_, notedcolor_));
    g.fillRect(clip.x, clip.y, clip.width, clip.height);

    // The scroll state first, so that selection, text and cursor are drawn from one position.
    if (o.w >= caw_) {
        scrollable_ = false;
        stopScroll();
        scrollpos_ = 0;
    } else {
        scrollable_ = true;
        setScrollEnd(o.w);
        // After deletes the old position may show less than the field can hold.
        if (scrollpos_ > scrollend_) scrollpos_ = scrollend_;
    }
    // The selection is filled before the text so that the glyphs lie on top of it.
    if (hilite_ && isEnabled()) {
        g.setColor(getFocusColor());
        int s = getHiStartX();
        g.fillRect(o.x0 + s, o.y0 + 1, getHiEndX() - s, cursorht_);
    }
    g.setColor(getForeground());
    if (!f.isNull()) g.setFont(f);
    int baseline = o.y0 + FB::getAscent(f) - 1;
    if (numchars_ > 0) {
        // Scrolled drawing starts with character scrollpos_ at x0 itself, so no offset is
        // subtracted here, unlike for the selection and the caret, whose positions count from the
        // start of the text.
        if (!scrollable_)
            g.drawChars(text_, 0, numchars_, o.x0, baseline);
        else
            g.drawChars(text_, scrollpos_, getScrolledCharsNum(o.w), o.x0, baseline);
    }
    if (hasFocus() && paintcursor_ && editable_ && isEnabled()) {
        int cx = std::min(getInsertX() - scrollOffset(), getWidth() - in.right - 2);
        g.fillRect(o.x0 + cx, o.y0 + 1, 1, cursorht_);
    }
    if (hasFocus()) {
        g.setColor(getFocusColor());
        g.drawRect(in.left, in.top, maxchars_ == 32767 ? o.w : o.w + 1, o.h - 1);
    }
}

void CG::flipTextCursor() {
    // One tick is swallowed after typing or a press, so a caret just switched on stays visible
    // until the tick after it.
    if (ignoretick_) {
        ignoretick_ = false;
        return;
    }
    if (!editable_) return;
    paintcursor_ = !paintcursor_;
    repaintCursor();
}

void CG::repaintCursor() {
    Insets in = getInsets();
    Origin o = origin();
    int cx = std::min(getInsertX() - scrollOffset(), getWidth() - in.right - 2);
    repaintDirect(o.x0 + cx, o.y0 + 1, 1, cursorht_);
}

void CG::focusGained(FocusEvent&) {
    paintcursor_ = false;
    ignoretick_ = true;
    // Four strips, three pixels wide, along the edges cover the change of the focus rectangle
    // without redrawing the text.
    int w = getWidth(), h = getHeight();
    repaintDirect(0, 0, 3, h);
    repaintDirect(0, 0, w, 3);
    repaintDirect(w - 3, 0, 3, h);
    repaintDirect(0, h - 3, w, 3);
}

void CG::focusLost(FocusEvent&) {
    int w = getWidth(), h = getHeight();
    repaintDirect(0, 0, 3, h);
    repaintDirect(0, 0, w, 3);
    repaintDirect(w - 3, 0, 3, h);
    repaintDirect(0, h - 3, w, 3);
    // The caret goes with the focus, also when typing or a press has just asked the blink to
    // skip its next tick.
    if (paintcursor_) {
        paintcursor_ = false;
        ignoretick_ = false;
        repaintCursor();
    }
}

// ---- states and theme ----

void CG::setHorizontalAlignment(int a) {
    // The cut to 16 bits comes before the check, so 65538 is accepted as 2, LEFT.
    auto v = static_cast<int16_t>(a);
    if (v != CENTER && v != LEFT && v != RIGHT) throw RuntimeError("CG invalid horizontal alignment");
    hor_ = v;
}

void CG::applyBackground(IH& ih) {
    applyTextBackground(*this, ih, editable_, usesysbkd_);
}

void CG::setUseSystemBackground(bool b) {
    if (b == usesysbkd_) return;
    usesysbkd_ = b;
    applyBackground(*getIH());
}

void CG::setEditable(bool b) {
    if (b == editable_) return;
    editable_ = b;
    applyBackground(*getIH());
    paintcursor_ = false;
}

void CG::setEnabled(bool b) {
    if (b == isEnabled()) return;
    AA::setEnabled(b);
    paintcursor_ = false;
    repaintDirect();
}

void CG::invalidate() {
    // This drops the cached width but not the width table, which uiFonts clears separately.
    caw_ = -1;
    AA::invalidate();
}

void CG::uiColors(IH& ih) {
    AA::uiColors(ih);
    applyBackground(ih);
    notedcolor_ = notedColour(ih);
}

void CG::uiFonts(IH& ih) {
    Font f = fstyle_ == 1 ? ih.getLabelFont() : ih.getApplicationFont();
    setFont(f);
    cursorht_ = FB::getHeight(f) - 2;
    // The selection edges are pixel offsets in the old font, so they go together with the table.
    // Both, and the cached width through invalidate(), must be dropped before showCaretColumn()
    // measures anything.
    tab_ = IntArray();
    hilite_ = false;
    histartpos_ = -1;
    invalidate();
    // The caret the user is typing at stays in view at the new width; a field without the focus
    // keeps showing its text from the start.
    if (hasFocus()) showCaretColumn();
}

// ---- sizes ----

bool CG::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    if (f.isNull()) {
        out = {0, 0};
        return true;
    }
    Insets in = getInsets();
    if (caw_ == -1) caw_ = numchars_ > 0 ? tab()[numchars_ - 1] : 0;
    // An empty field asks for the width of 32 "m". Otherwise a text of 40 with insets of 3 at each
    // side gives 48, of which origin() leaves 41, enough to show it unscrolled.
    int w = numchars_ == 0 ? 32 * FB::getStringWidth(String("m"), f) : caw_;
    out = {w + in.left + in.right + 2, FB::getHeight(f) + in.top + in.bottom};
    return true;
}

Dimension CG::getSizeFor(const CharArray& c) {
    return line_size::of(*this, c, 2);
}

Dimension CG::getSizeFor(const String& s) {
    return line_size::of(*this, s, 2);
}

Dimension CG::getSizeFor(const BJ& b) {
    return getSizeFor(b.getChars());
}

// ---- drag scrolling ----

void CG::startScroll(int direction) {
    if (!scrollable_) return;
    if (direction == LEFT && scrollpos_ == 0) return;
    if (direction == RIGHT && scrollpos_ >= scrollend_) return;
    if (scrolling_) return;
    scrollincr_ = direction == LEFT ? -1 : 1;
    scrolling_ = true;
    // The first step is started with delay 0; scrollStep then starts each following one itself.
    scrolltimer_.start(this, 0, [this] { scrollStep(); });
}

void CG::stopScroll() {
    scrolling_ = false;
    scrolltimer_.cancel();
}

void CG::scrollStep() {
    // stopScroll clears the flag, so a step that still arrives does nothing and starts no other.
    if (!scrolling_) return;
    if ((scrollincr_ == -1 && scrollpos_ == 0) || (scrollincr_ == 1 && scrollpos_ >= scrollend_) ||
        scrollpos_ >= numchars_ - 1) {
        stopScroll();
        return;
    }
    // The position moves before the selection does, because setHiliteEnd adds the current scroll
    // offset. Leftwards the selection edge goes straight to the start of the text; rightwards it
    // follows the view.
    scrollpos_ += scrollincr_;
    if (hilite_) {
        Insets in = getInsets();
        if (scrollincr_ < 0)
            setHiliteEnd2(0);
        else
            setHiliteEnd(getWidth() - in.left - in.right);
    }
    repaintInner();
    scrolltimer_.start(this, 120, [this] { scrollStep(); });
}

}  // namespace vexomir
