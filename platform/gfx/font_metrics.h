// platform/gfx/font_metrics.h - FontMetrics: integer line and character measures of a Font.
#pragma once
#include <memory>

#include "platform/gfx/font.h"
#include "platform/lang/lang_array.h"

namespace vexomir {

namespace gfx {
class FontInstance;
}

/// The measures of one Font, in whole pixels. Every surface (window, offscreen image, print or
/// PDF page) gives the same numbers and draws text at exactly these advances, so a sum of
/// charWidth values is where the next character is drawn. Ascent and descent are rounded up.
/// A character the Liberation face lacks is measured and drawn in a fallback face that has it;
/// a character no face has is the Liberation face's missing-glyph box. A Font of size 0 or less
/// measures 0 everywhere. A cheap handle; safe on any thread.
///
/// A surface that sets text in a face of its own (a PDF page in a standard PDF font) measures
/// through a Source instead, so that text measured there is measured as it is printed.
class FontMetrics {
public:
    /// Fixed integer measures of a face at one size. Immutable once made; safe on any thread.
    class Source {
    public:
        virtual ~Source() = default;
        virtual int ascent() const = 0;
        virtual int descent() const = 0;
        virtual int leading() const = 0;
        virtual int maxAscent() const = 0;
        virtual int maxDescent() const = 0;
        virtual int maxAdvance() const = 0;
        virtual int advance(char16_t c) const = 0;
    };

    FontMetrics() = default;
    /// Throws NullError for a null font.
    explicit FontMetrics(const Font& font);
    /// The measures of `source` for text in `font`; NullError for a null font or source.
    FontMetrics(const Font& font, std::shared_ptr<const Source> source);

    bool isNull() const noexcept { return !inst_ && !src_; }
    Font getFont() const { return font_; }

    int getAscent() const;
    int getDescent() const;
    /// Extra space between lines recommended by the face (0 or more).
    int getLeading() const;
    /// ascent + descent + leading.
    int getHeight() const;
    int getMaxAscent() const;
    int getMaxDescent() const;
    int getMaxAdvance() const;

    int charWidth(char16_t c) const;
    /// Sum of charWidth over chars [off, off+len). A null array throws NullError, a range
    /// outside it IndexError.
    int charsWidth(const CharArray& chars, int off, int len) const;
    /// Sum of charWidth over the text; a null String throws NullError.
    int stringWidth(const String& s) const;

    /// The resolved font behind these measures (used by the drawing code); NullError for
    /// measures made from a Source.
    const gfx::FontInstance& instance() const;

private:
    int advance(char16_t c) const;
    Font font_;
    std::shared_ptr<const gfx::FontInstance> inst_;
    std::shared_ptr<const Source> src_;
};

}  // namespace vexomir
