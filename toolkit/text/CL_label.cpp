// toolkit/text/CL_label.cpp - the plain label's border rule, theme, size and painting.
#include "toolkit/text/CL_label.h"

#include "toolkit/core/layout_helpers.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Draws one line of text at a fixed margin and reports the size it needs. The constructor sets the
// single border the label accepts, so it uses up the one call that setBorderImpl lets through. A
// new text or theme font invalidates the layout, and the preferred size is measured from the
// current text and font on each request, with no width cached.
CL::CL(const String& s) : ta_(s.isNull() ? String("") : s) {
    setBorder(String(), EMPTY, in_top, in_left, in_bottom, in_right);
}

void CL::checkAddable(AA*) {
    throw RuntimeError("CL cannot have children");
}

void CL::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) {
    // The constructor's own call passes because the type is not EMPTY yet; afterwards it is, and a
    // further call throws before the base class is reached.
    if (getBorderType() == EMPTY) throw RuntimeError("CL cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

void CL::setText(const String& s) {
    ta_ = s.isNull() ? String("") : s;
    AA::invalidate();
}

Dimension CL::getSizeFor(const String& s) {
    Font f = getFont();
    if (f.isNull()) return {0, 0};
    return {FB::getStringWidth(s, f) + in_left + in_right, FB::getHeight(f) + in_top + in_bottom};
}

Dimension CL::getSizeFor(const CharArray& c) {
    Font f = getFont();
    if (f.isNull()) return {0, 0};
    return {FB::getCharsWidth(c, f) + in_left + in_right, FB::getHeight(f) + in_top + in_bottom};
}

bool CL::getComponentPreferredSize(Dimension& out) {
    out = getSizeFor(ta_);
    return true;
}

void CL::uiColors(IH& ih) {
    AA::uiColors(ih);
    setForeground(ih.getPrimary1());
}

void CL::uiFonts(IH& ih) {
    setFont(ih.getLabelFont());
    AA::invalidate();
}

void CL::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(isBackgroundSelected() ? getSelectedColor() : getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    g.setColor(getForeground());
    Font f = getFont();
    // The background is already filled at this point, so a label whose text was emptied still
    // erases the old one.
    if (f.isNull() || ta_.length() == 0) return;
    g.setFont(f);
    g.drawString(ta_, in_left, lineTopInside(in_top, FB::getHeight(f), getHeight()) + FB::getAscent(f));
}

}  // namespace vexomir
