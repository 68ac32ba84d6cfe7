// toolkit/text/CN_aligned_label.cpp - the aligned label's theme, sizes and painting.
#include "toolkit/text/CN_aligned_label.h"

#include "toolkit/core/colour_styles.h"
#include "toolkit/core/layout_helpers.h"
#include "toolkit/text/line_size.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Draws a character array as one line, centred vertically and aligned horizontally. The array is
// kept as handed in and is never null: the constructor refuses null, while setCharsNoCopy turns it
// into an empty array, so measuring and drawing need no null check. The text width is cached until
// invalidate sets it to -1. Preferred size and text position both use the widened insets from
// getInsets, which keeps them in agreement.
CN::CN(const CharArray& c, int ha) : ta_(c), ha_(ha == LEFT || ha == RIGHT ? ha : CENTER) {
    if (ta_.isNull()) throw NullError("CN text is null");
}

void CN::checkAddable(AA*) {
    throw RuntimeError("CN cannot have children");
}

void CN::invalidate() {
    caw_ = -1;
    AA::invalidate();
}

Insets CN::getInsets() {
    return line_size::withTextGap(AA::getInsets());
}

void CN::setCharsNoCopy(const CharArray& c) {
    ta_ = c.isNull() ? CharArray(0) : c;
    // Must be this class's invalidate: the base's alone would leave the old text's width in use
    // for sizing and alignment.
    invalidate();
}

Dimension CN::getSizeFor(const String& s) {
    return getSizeFor(s.isNull() ? CharArray(0) : s.toCharArray());
}

Dimension CN::getSizeFor(const CharArray& c) {
    return line_size::of(*this, c);
}

bool CN::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    if (f.isNull()) {
        out = {0, 0};
        return true;
    }
    if (caw_ == -1) caw_ = FB::getCharsWidth(ta_, f);
    Insets in = getInsets();
    out = {in.left + caw_ + in.right, in.top + FB::getHeight(f) + in.bottom};
    return true;
}

void CN::uiColors(IH& ih) {
    AA::uiColors(ih);
    applyColourStyle(*this, ih, cstyle_);
}

void CN::uiFonts(IH& ih) {
    setFont(ih.getApplicationFont());
    caw_ = -1;
    invalidate();
}

Point CN::textPosition() {
    Font f = getFont();
    if (caw_ == -1) caw_ = FB::getCharsWidth(ta_, f);
    Insets in = getInsets();
    int x = in.left, w = getWidth() - in.left - in.right;
    // With a label 50 wide, insets of 1 and a text 31 wide, w is 48: CENTER adds 17 / 2 = 8, the
    // half pixel dropped, for x = 9, and RIGHT gives 18.
    if (ha_ == CENTER)
        x += (w - caw_) / 2;
    else if (ha_ == RIGHT)
        x = in.left + w - caw_;
    int h = getHeight() - in.top - in.bottom, fh = FB::getHeight(f);
    int y = in.top + (h - fh) / 2;
    return {x, lineTopInside(y, fh, getHeight()) + FB::getAscent(f)};
}

void CN::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(isBackgroundSelected() ? getSelectedColor() : getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    Point p = textPosition();
    g.setColor(getForeground());
    Font f = getFont();
    // Tested after the fill, so an empty text still clears what was drawn before.
    if (f.isNull() || ta_.length() == 0) return;
    g.setFont(f);
    g.drawChars(ta_, 0, ta_.length(), p.x, p.y);
}

}  // namespace vexomir
