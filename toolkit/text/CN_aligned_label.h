// toolkit/text/CN_aligned_label.h - CN, the aligned label: a character array aligned left, centred or right.
#pragma once

#include "toolkit/core/AA_component.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

/// One line held as a character array (the whole array is shown), aligned CENTER 0 (the
/// default), LEFT 2 or RIGHT 4 and always centred vertically, in the theme's application font
/// and a colour style 0..8 (7, off-white, by default). Its insets are the border's plus 1 on
/// each side; it has no border until the owner sets one. The NoCopy forms and CN(CharArray)
/// keep the caller's array: changes the caller makes show at the next paint (the cached width
/// is measured again only after invalidate). Never takes the focus; takes no children
/// ("CN cannot have children"). Setters invalidate; the owner repaints. Event thread only.
class CN : public AA {
public:
    CN() : CN(CharArray(0), CENTER) {}
    /// Null gives an empty text.
    explicit CN(const String& s) : CN(s, CENTER) {}
    CN(const String& s, int ha) : CN(s.isNull() ? CharArray(0) : s.toCharArray(), ha) {}
    /// Keeps the caller's array itself; it must not be null.
    explicit CN(const CharArray& c) : CN(c, CENTER) {}
    CN(const CharArray& c, int ha);
    explicit CN(const BJ& b) : CN(b.getChars(), CENTER) {}
    CN(const BJ& b, int ha) : CN(b.getChars(), ha) {}
    const char* className() const override { return "CN"; }

    void invalidate() override;
    bool isFocusTraversable() override { return false; }
    /// The border's insets, each side one more.
    Insets getInsets() override;
    bool getComponentPreferredSize(Dimension& out) override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    /// 0..8, anything else 0; takes effect at the next theme walk.
    void setColourStyle(int s) { cstyle_ = (s >= 0 && s <= 8) ? s : 0; }
    int getColourStyle() const { return cstyle_; }
    int getHorizontalAlignment() const { return ha_; }

    String getText() const { return String::fromChars(ta_); }
    void setText() { setChars(); }
    void setText(const String& s) { setCharsNoCopy(s.isNull() ? CharArray(0) : s.toCharArray()); }
    /// A copy.
    CharArray getChars() const { return ta_.clone(); }
    void setChars() { setCharsNoCopy(CharArray(0)); }
    void setChars(const CharArray& c) { setCharsNoCopy(c.isNull() ? CharArray(0) : c.clone()); }
    /// Keeps c itself (null gives an empty text).
    void setCharsNoCopy(const CharArray& c);
    /// left + text width + right by top + font height + bottom; 0 x 0 without a font.
    Dimension getSizeFor(const String& s);
    Dimension getSizeFor(const BJ& b) { return getSizeFor(b.getChars()); }
    Dimension getSizeFor(const CharArray& c);
    /// Where the text's left edge and baseline are drawn.
    Point textPosition();

protected:
    void checkAddable(AA*) override;

private:
    CharArray ta_;
    int ha_;
    int cstyle_ = 7;
    int caw_ = -1;
};

}  // namespace vexomir
