// toolkit/text/CM_display_field.cpp - the display field's borders, theme, sizes and painting.
#include "toolkit/text/CM_display_field.h"

#include "toolkit/core/colour_styles.h"
#include "toolkit/core/layout_helpers.h"
#include "toolkit/text/line_size.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Draws one read-only line at a chosen alignment and computes the size the field asks for. Sizing
// and painting share a cached text width, where -1 means it must be measured again; a new text or
// font resets it through invalidate. Theme walks apply the colour and font styles that their
// setters merely record. The pending flags affect just the background, and alignments outside the
// accepted values become LEFT and TOP.
CM::CM(const String& s, int ha, int va)
    : st_(s),
      ha_(ha == CENTER || ha == LEFT || ha == RIGHT ? ha : LEFT),
      va_(va == CENTER || va == TOP || va == BOTTOM ? va : TOP) {
    setBorder(String(), EMPTY, 2, 2, 2, 2);
}

void CM::checkAddable(AA*) {
    throw RuntimeError("CM cannot have children");
}

void CM::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) {
    // Both checks come before any member is written, so a refused border leaves the old one in
    // place. An EMPTY border may be replaced, while a STANDARD one blocks later calls. STANDARD
    // asked for with 2 on a side is stored as 3.
    if (getBorderType() != NONE && getBorderType() != EMPTY)
        throw RuntimeError("CM border has already been set");
    if (type == STANDARD) {
        ++top;
        ++left;
        ++bottom;
        ++right;
    } else if (type != EMPTY) {
        throw RuntimeError("CM invalid border type");
    }
    in_top_ = top;
    in_left_ = left;
    in_bottom_ = bottom;
    in_right_ = right;
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

void CM::invalidate() {
    caw_ = -1;
    AA::invalidate();
}

void CM::setPending(bool b) {
    // The highlight needs both flags, so the look is compared before and after: setting pending
    // while it is not allowed changes no colour shown.
    bool was = showsPending();
    pending_ = b;
    repaintWhenLookChanges(was, showsPending());
}

void CM::setPendingAllowed(bool b) {
    bool was = showsPending();
    pendingallowed_ = b;
    repaintWhenLookChanges(was, showsPending());
}

void CM::setText(const String& s) {
    st_ = s;
    // Cleared directly rather than through setPending, so no repaint is requested here.
    pending_ = false;
    invalidate();
}

CharArray CM::getChars() const {
    return st_.isNull() ? CharArray(0) : st_.toCharArray();
}

void CM::setSizingText(const String& s) {
    caw_ = -1;
    szingtext_ = s;
    AA::invalidate();
}

void CM::uiColors(IH& ih) {
    AA::uiColors(ih);
    notedcolor_ = notedColour(ih);
    applyColourStyle(*this, ih, cstyle_);
}

void CM::uiFonts(IH& ih) {
    setFont(fstyle_ == 0 ? ih.getLabelFont() : ih.getApplicationFont());
    caw_ = -1;
    invalidate();
}

Dimension CM::getSizeFor(const String& s) {
    return line_size::of(*this, s);
}

Dimension CM::getSizeFor(const CharArray& c) {
    return line_size::of(*this, c);
}

bool CM::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    if (f.isNull()) {
        out = {0, 0};
        return true;
    }
    // Caches the real text's width, which textPosition aligns by, even when the sizing text
    // decides w.
    if (caw_ == -1) caw_ = st_.isNull() ? 0 : FB::getStringWidth(st_, f);
    int w = szingtext_.isNull() ? caw_ : FB::getStringWidth(szingtext_, f);
    Insets in = getInsets();
    out = {in.left + w + in.right, in.top + FB::getHeight(f) + in.bottom};
    return true;
}

Point CM::textPosition() {
    Font f = getFont();
    Insets in = getInsets();
    if (caw_ == -1) caw_ = st_.isNull() ? 0 : FB::getStringWidth(st_, f);
    int x = in.left, y = in.top;
    int w = getWidth() - in.left - in.right;
    // With a field 100 wide, side insets of 2 and a text 40 wide, w is 96: CENTER gives x = 2 + 28
    // = 30 and RIGHT gives 58. A text 120 wide centres at x = -10, so it overruns both ends.
    if (ha_ == CENTER)
        x += (w - caw_) / 2;
    else if (ha_ == RIGHT)
        x = in.left + w - caw_;
    int h = getHeight() - in.top - in.bottom, fh = FB::getHeight(f);
    if (va_ == CENTER)
        y = in.top + (h - fh) / 2;
    else if (va_ == BOTTOM)
        y = in.top + h - fh;
    return {x, lineTopInside(y, fh, getHeight()) + FB::getAscent(f)};
}

void CM::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(notedOrBackground(*this, pending_ && pendingallowed_, notedcolor_));
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    Point p = textPosition();
    g.setColor(getForeground());
    if (!st_.isNull() && st_.length() > 0) {
        Font f = getFont();
        if (!f.isNull()) g.setFont(f);
        g.drawString(st_, p.x, p.y);
    }
}

}  // namespace vexomir
