// platform/gfx/font_metrics.cpp - FontMetrics over a cached FontInstance or a fixed Source.
#include "platform/gfx/font_metrics.h"

#include "platform/gfx/font_engine.h"

namespace vexomir {

namespace {
// Takes its measures from one of two backings, fixed by the constructor used: a resolved font
// instance or a source, never both. The source is asked when there is one; otherwise instance()
// supplies the numbers and throws for an object that has neither. Text widths are plain sums of
// advances, added by one template that serves both backings.
template <class Measures>
int sumAdvances(const Measures& m, const char16_t* p, size_t n) {
    int w = 0;
    // Adds UTF-16 units one by one, so a surrogate pair counts as two advances; n of 0 gives 0.
    for (size_t i = 0; i < n; ++i) w += m.advance(p[i]);
    return w;
}
}  // namespace

FontMetrics::FontMetrics(const Font& font) : font_(font) {
    if (font.isNull()) throw NullError("font is null");
    inst_ = gfx::FontInstance::get(font.face(), font.getStyle(), font.getSize());
}

FontMetrics::FontMetrics(const Font& font, std::shared_ptr<const Source> source)
    : font_(font), src_(std::move(source)) {
    if (font.isNull()) throw NullError("font is null");
    // The parameter has been moved from by now, so the check has to look at src_.
    if (!src_) throw NullError("font metric source is null");
}

// inst_ is null for a default-made object and for one backed by a source, so both throw here.
const gfx::FontInstance& FontMetrics::instance() const {
    if (!inst_) throw NullError("font metrics are null");
    return *inst_;
}

int FontMetrics::advance(char16_t c) const {
    return src_ ? src_->advance(c) : instance().advance(c);
}

int FontMetrics::getAscent() const {
    return src_ ? src_->ascent() : instance().ascent;
}
int FontMetrics::getDescent() const {
    return src_ ? src_->descent() : instance().descent;
}
int FontMetrics::getLeading() const {
    return src_ ? src_->leading() : instance().leading;
}
int FontMetrics::getHeight() const {
    return getAscent() + getDescent() + getLeading();
}
int FontMetrics::getMaxAscent() const {
    return src_ ? src_->maxAscent() : instance().maxAscent;
}
int FontMetrics::getMaxDescent() const {
    return src_ ? src_->maxDescent() : instance().maxDescent;
}
int FontMetrics::getMaxAdvance() const {
    return src_ ? src_->maxAdvance() : instance().maxAdvance;
}

int FontMetrics::charWidth(char16_t c) const {
    return advance(c);
}

int FontMetrics::charsWidth(const CharArray& chars, int off, int len) const {
    if (!src_) instance();  // null measures fail before the range is looked at
    chars.checkRange(off, len);
    // inst_ can be dereferenced directly because instance() above has already thrown if it was
    // null.
    return src_ ? sumAdvances(*src_, chars.data() + off, size_t(len))
                : sumAdvances(*inst_, chars.data() + off, size_t(len));
}

int FontMetrics::stringWidth(const String& s) const {
    if (!src_) instance();
    std::u16string_view v = s.view();
    return src_ ? sumAdvances(*src_, v.data(), v.size()) : sumAdvances(*inst_, v.data(), v.size());
}

}  // namespace vexomir
