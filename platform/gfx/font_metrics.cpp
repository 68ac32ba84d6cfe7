// platform/gfx/font_metrics.cpp - FontMetrics over a cached FontInstance.
#include "platform/gfx/font_metrics.h"

#include "platform/gfx/font_engine.h"

namespace vexomir {

FontMetrics::FontMetrics(const Font& font) : font_(font) {
    if (font.isNull()) throw NullError("font is null");
    inst_ = gfx::FontInstance::get(font.face(), font.getStyle(), font.getSize());
}

const gfx::FontInstance& FontMetrics::instance() const {
    if (!inst_) throw NullError("font metrics are null");
    return *inst_;
}

int FontMetrics::getAscent() const { return instance().ascent; }
int FontMetrics::getDescent() const { return instance().descent; }
int FontMetrics::getLeading() const { return instance().leading; }
int FontMetrics::getHeight() const {
    const auto& i = instance();
    return i.ascent + i.descent + i.leading;
}
int FontMetrics::getMaxAscent() const { return instance().maxAscent; }
int FontMetrics::getMaxDescent() const { return instance().maxDescent; }
int FontMetrics::getMaxAdvance() const { return instance().maxAdvance; }

int FontMetrics::charWidth(char16_t c) const { return instance().advance(c); }

int FontMetrics::charsWidth(const CharArray& chars, int off, int len) const {
    const auto& in = instance();
    chars.checkRange(off, len);
    const char16_t* p = chars.data() + off;
    int w = 0;
    for (int i = 0; i < len; ++i) w += in.advance(p[i]);
    return w;
}

int FontMetrics::stringWidth(const String& s) const {
    const auto& in = instance();
    int w = 0;
    for (char16_t c : s.view()) w += in.advance(c);
    return w;
}

}  // namespace vexomir
