// toolkit/text/CL_label.h - CL, the plain label: one line in the label font at a fixed two-pixel offset.
#pragma once

#include "toolkit/core/AA_component.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

/// A caption: one line of text in the theme's label font and first primary colour, drawn at
/// (2, 2 + ascent) whatever the label's size, with a fixed margin of 2 on every side. The text
/// is never absent ("" when empty). It keeps the EMPTY border of 2 it is made with: any later
/// border fails with "CL cannot have border set". Never takes the focus; takes no children
/// ("CL cannot have children"). Setters invalidate; the owner repaints. Event thread only.
class CL : public AA {
public:
    CL() : CL(String("")) {}
    /// Null gives "".
    explicit CL(const String& s);
    explicit CL(const BJ& b) : CL(b.getString()) {}
    const char* className() const override { return "CL"; }

    bool isFocusTraversable() override { return false; }
    bool getComponentPreferredSize(Dimension& out) override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    String getText() const { return ta_; }
    void setText() { setText(String("")); }
    void setText(const String& s);
    CharArray getChars() const { return ta_.toCharArray(); }
    void setChars() { setText(String("")); }
    /// Both copy into a new string; null gives "".
    void setChars(const CharArray& c) { setText(c.isNull() ? String("") : String::fromChars(c)); }
    void setCharsNoCopy(const CharArray& c) { setChars(c); }
    /// Text width + 4 by font height + 4; 0 x 0 without a font.
    Dimension getSizeFor(const String& s);
    Dimension getSizeFor(const BJ& b) { return getSizeFor(b.getChars()); }
    Dimension getSizeFor(const CharArray& c);

    static constexpr int in_top = 2, in_left = 2, in_bottom = 2, in_right = 2;

protected:
    void checkAddable(AA*) override;
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    String ta_;
};

}  // namespace vexomir
