// toolkit/text/CM_display_field.h - CM, the single-line read-only display field.
#pragma once

#include "toolkit/core/AA_component.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

/// One line of read-only text drawn with a horizontal (CENTER 0, LEFT 2, RIGHT 4) and a
/// vertical (CENTER 0, TOP 1, BOTTOM 3) alignment, a colour style 0..11 and a font style taken
/// from the theme at each theme walk, optionally sized by a sizing text, with an optional
/// pending highlight (the noted colour) while both pending and pending-allowed are set.
/// The text may be absent: it shows nothing and reads back as "". A text wider than the field
/// is not cut: the clip hides what falls outside. Never takes the focus; takes no children
/// ("CM cannot have children"). Borders: EMPTY any number of times, then one STANDARD (one
/// pixel further out than asked); any later border fails with "CM border has already been
/// set", another type with "CM invalid border type". Setters invalidate and leave repainting
/// to the owner. Event thread only.
class CM : public AA {
public:
    CM() : CM(String(""), LEFT, TOP) {}
    CM(int ha, int va) : CM(String(""), ha, va) {}
    explicit CM(const String& s) : CM(s, LEFT, TOP) {}
    CM(const String& s, int ha) : CM(s, ha, TOP) {}
    CM(const String& s, int ha, int va);
    explicit CM(const CharArray& c) : CM(c, LEFT, TOP) {}
    CM(const CharArray& c, int ha) : CM(c, ha, TOP) {}
    CM(const CharArray& c, int ha, int va) : CM(c.isNull() ? String("") : String::fromChars(c), ha, va) {}
    explicit CM(const BJ& b) : CM(b, LEFT, TOP) {}
    CM(const BJ& b, int ha) : CM(b, ha, TOP) {}
    CM(const BJ& b, int ha, int va) : CM(b.getString(), ha, va) {}
    const char* className() const override { return "CM"; }

    void invalidate() override;
    bool isFocusTraversable() override { return false; }
    /// A change of the colour shown repaints the whole field.
    void setPending(bool b) override;
    bool isPending() override { return pending_; }
    bool getComponentPreferredSize(Dimension& out) override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    /// Null removes it. When set, its width replaces the text's in the preferred size.
    void setSizingText(const String& s);
    /// 0..11, anything else 0; takes effect at the next theme walk.
    void setColourStyle(int s) { cstyle_ = (s >= 0 && s <= 11) ? s : 0; }
    /// 0 the label font, 1 the application font; anything else 0.
    void setFontStyle(int s) { fstyle_ = (s == 0 || s == 1) ? s : 0; }
    /// Recorded only (0 or 1, else 0): neither drawing nor size changes.
    void setBorderStyle(int s) { bstyle_ = (s == 0 || s == 1) ? s : 0; }
    int getBorderStyle() const { return bstyle_; }
    void setPendingAllowed(bool b);

    /// "" when the text is absent.
    String getText() const { return st_.isNull() ? String("") : st_; }
    /// The setters clear pending and invalidate.
    void setText() { setText(String("")); }
    void setText(const String& s);
    void setText(const BJ& b) { setText(b.getString()); }
    /// A new array; empty when the text is absent.
    CharArray getChars() const;
    void setChars() { setText(String("")); }
    /// Both copy: the field never keeps the caller's array. Null gives "".
    void setChars(const CharArray& c) { setText(c.isNull() ? String("") : String::fromChars(c)); }
    void setCharsNoCopy(const CharArray& c) { setChars(c); }
    /// The size the text needs in the current font and insets (the sizing text is ignored);
    /// 0 x 0 without a font.
    Dimension getSizeFor(const String& s);
    Dimension getSizeFor(const BJ& b) { return getSizeFor(b.getChars()); }
    Dimension getSizeFor(const CharArray& c);

    int getColourStyle() const { return cstyle_; }
    int getFontStyle() const { return fstyle_; }
    int getHorizontalAlignment() const { return ha_; }
    int getVerticalAlignment() const { return va_; }
    /// Where the text's left edge and baseline are drawn.
    Point textPosition();

protected:
    void checkAddable(AA*) override;
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    String st_;
    String szingtext_;
    int ha_, va_;
    int cstyle_ = 0, fstyle_ = 0, bstyle_ = 0;
    int caw_ = -1;
    Color notedcolor_;
    bool pending_ = false, pendingallowed_ = false;
    bool showsPending() const { return pending_ && pendingallowed_; }
    int in_top_ = 2, in_left_ = 2, in_bottom_ = 2, in_right_ = 2;
};

}  // namespace vexomir
