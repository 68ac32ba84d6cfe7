// platform/gfx/font_engine.h - resolved fonts: Liberation faces, per-character glyphs and integer advances.
#pragma once
#include <cairo.h>

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/gfx/font.h"

namespace vexomir::gfx {

/// One character as drawn: the scaled font that holds its glyph (the Liberation face, or a fallback
/// face, DejaVu first, for a character it lacks), the glyph index and the integer advance in pixels.
/// `font` is null only for fonts of size 0 or less, which draw nothing.
struct GlyphInfo {
    cairo_scaled_font_t* font = nullptr;
    unsigned long index = 0;
    int advance = 0;
};

/// A font resolved at one pixel size. The same instance serves every surface (screen, offscreen
/// image, PDF page): its numbers come from a scaled font with fixed options (no outline hinting,
/// metrics rounded to whole pixels, identity device matrix), never from the surface drawn on.
/// Instances are cached for the life of the process and are safe to use from any thread.
class FontInstance {
public:
    static std::shared_ptr<const FontInstance> get(Font::Face face, int style, int size);

    int ascent = 0, descent = 0, leading = 0, maxAscent = 0, maxDescent = 0, maxAdvance = 0;
    int size = 0;

    GlyphInfo glyph(char16_t c) const;
    int advance(char16_t c) const { return c < 256 ? latin_[c].advance : glyph(c).advance; }

    FontInstance(Font::Face face, int style, int size);
    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;

private:
    GlyphInfo resolve(char16_t c) const;

    Font::Face face_;
    int style_;
    cairo_scaled_font_t* primary_ = nullptr;
    std::array<GlyphInfo, 256> latin_{};
    mutable std::mutex m_;
    mutable std::unordered_map<char16_t, GlyphInfo> other_;
    mutable std::unordered_map<cairo_font_face_t*, cairo_scaled_font_t*> fallbackFonts_;
};

}  // namespace vexomir::gfx
