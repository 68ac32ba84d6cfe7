// toolkit/controls/underline_cache.h - UnderlineCache, a caption's mnemonic underline measured once.
#pragma once

#include "platform/gfx/font.h"
#include "platform/gfx/graphics.h"
#include "platform/lang/lang_string.h"
#include "toolkit/controls/mnemonic_underline.h"

namespace vexomir {

/// The place of a caption's mnemonic underline, measured at its first use and kept until the
/// caption, its mnemonic or its font changes (forget). Shared by the push button, the
/// captioned toggles and the menu entries.
class UnderlineCache {
public:
    /// The caption, mnemonic or font changed: the next measure measures again.
    void forget() { width_ = -1; }
    /// Measures the underline of `m` in `text` unless already measured.
    void measure(const String& text, char16_t m, const Font& f) {
        if (width_ == -1) mnemonicUnderline(text, m, f, width_, offset_);
    }
    /// The underline's width (0: none) and its x offset from the caption's left edge; valid
    /// after measure.
    int width() const { return width_; }
    int offset() const { return offset_; }
    /// Draws the measured underline, one pixel high, at row `y` of a caption whose left edge is
    /// `x`, in the current colour; nothing when there is none.
    void paint(Graphics& g, int x, int y) const {
        if (width_ > 0) g.fillRect(x + offset_, y, width_, 1);
    }

private:
    int width_ = -1, offset_ = 0;
};

}  // namespace vexomir
