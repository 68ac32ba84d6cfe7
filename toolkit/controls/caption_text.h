// toolkit/controls/caption_text.h - CaptionText, a control's one-line caption with its mnemonic and measures.
#pragma once

#include "platform/gfx/font.h"
#include "platform/gfx/graphics.h"
#include "platform/lang/lang_string.h"
#include "toolkit/controls/underline_cache.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

/// The caption of the push button, the captioned toggles and the menu entries: its text,
/// mnemonic letter and sizing text, the font's height and ascent, the caption's width (measured
/// at its first use) and the mnemonic's underline. The owner registers the mnemonic, chooses
/// the font, decides when the measures are forgotten and draws the focus mark.
class CaptionText {
public:
    /// Null gives an empty caption; a blank mnemonic means none. Forgets the measures.
    void set(const String& s, char16_t mnemonic) {
        text_ = s.isNull() ? String("") : s;
        mnemonic_ = mnemonic;
        forget();
    }
    /// Null clears it; forgets the caption's width.
    void setSizingText(const String& s) {
        width_ = -1;
        sizing_ = s;
    }
    const String& text() const { return text_; }
    const String& sizingText() const { return sizing_; }
    /// The text whose width makes the preferred width: the sizing text when set.
    const String& sizingOrText() const { return sizing_.isNull() ? text_ : sizing_; }
    char16_t mnemonic() const { return mnemonic_; }

    /// Takes the height and ascent of the owner's new font; forgets the measures.
    void measureFont(const Font& f) {
        height_ = FB::getHeight(f);
        ascent_ = FB::getAscent(f);
        forget();
    }
    int height() const { return height_; }
    int ascent() const { return ascent_; }

    /// The caption, its font or its place changed: width and underline are measured again.
    void forget() {
        width_ = -1;
        underline_.forget();
    }
    /// The mnemonic was registered again: the underline is measured again.
    void forgetUnderline() { underline_.forget(); }

    /// The caption's width in `f`, measured once until forgotten.
    int width(const Font& f) {
        if (width_ == -1) width_ = FB::getStringWidth(text_, f);
        return width_;
    }
    /// The underline's x offset from the caption's left edge and its width (0: none) in `f`.
    int underlineOffset(const Font& f) {
        underline_.measure(text_, mnemonic_, f);
        return underline_.offset();
    }
    int underlineWidth(const Font& f) {
        underline_.measure(text_, mnemonic_, f);
        return underline_.width();
    }

    /// Draws the caption in `f` with its top at `y` and its left edge at `x`, and the
    /// mnemonic's underline on its last row, both in the current colour.
    void paint(Graphics& g, const Font& f, int x, int y) {
        g.setFont(f);
        g.drawString(text_, x, y + ascent_);
        underline_.measure(text_, mnemonic_, f);
        underline_.paint(g, x, y + height_ - 1);
    }

private:
    String text_{""};
    String sizing_;
    char16_t mnemonic_ = u' ';
    int width_ = -1, height_ = 0, ascent_ = 0;
    UnderlineCache underline_;
};

}  // namespace vexomir
