// toolkit/core/FB_static_services.cpp - the font-metrics table and the width services.
#include "toolkit/core/FB_static_services.h"

#include <map>

#include "toolkit/core/AX_font_metrics_table.h"

namespace vexomir {

namespace {

struct FontTable {
    FB::MetricsSource source;
    // Keyed by the font's identity; the font is kept so its address is never reused meanwhile.
    std::map<const Object*, std::pair<Ref<Object>, Ref<FB::Metrics>>> metrics;
};

FontTable& table() {
    static FontTable t;
    return t;
}

// The platform metrics cache, sized 50 (59 slots, capacity 44); lives for the whole run.
AX& fmtable() {
    static AX* t = new AX(50);
    return *t;
}

}  // namespace

FontMetrics FB::getFM(const Font& font) {
    if (font.isNull()) return FontMetrics();
    std::lock_guard<std::recursive_mutex> g(lock());
    FontMetrics fm = fmtable().get(font);
    if (fm.isNull()) {
        fm = FontMetrics(font);
        fmtable().put(font, fm);
    }
    return fm;
}

int FB::metricsTableSize() {
    std::lock_guard<std::recursive_mutex> g(lock());
    return fmtable().size();
}

int FB::getAscent(const Font& font) { return font.isNull() ? 0 : getFM(font).getAscent(); }
int FB::getDescent(const Font& font) { return font.isNull() ? 0 : getFM(font).getDescent(); }
int FB::getLeading(const Font& font) { return font.isNull() ? 0 : getFM(font).getLeading(); }
int FB::getHeight(const Font& font) { return font.isNull() ? 0 : getFM(font).getHeight(); }
int FB::getCharWidth(char16_t c, const Font& font) { return font.isNull() ? 0 : getFM(font).charWidth(c); }

int FB::getCharsWidth(const CharArray& a, const Font& font) {
    if (font.isNull()) return 0;
    if (a.isNull()) throw NullError("array is null");
    return getFM(font).charsWidth(a, 0, a.length());
}

int FB::getCharsWidth(const CharArray& a, int offset, int count, const Font& font) {
    if (font.isNull()) return 0;
    return getFM(font).charsWidth(a, offset, count);
}

int FB::getStringWidth(const String& s, const Font& font) {
    if (font.isNull()) return 0;
    return getFM(font).stringWidth(s);
}

std::recursive_mutex& FB::lock() {
    static std::recursive_mutex m;
    return m;
}

void FB::setMetricsSource(MetricsSource source) {
    std::lock_guard<std::recursive_mutex> g(lock());
    table().source = std::move(source);
    table().metrics.clear();
}

Ref<FB::Metrics> FB::getFM(const Ref<Object>& font) {
    if (!font) return nullptr;
    std::lock_guard<std::recursive_mutex> g(lock());
    FontTable& t = table();
    auto it = t.metrics.find(font.get());
    if (it != t.metrics.end()) return it->second.second;
    Ref<Metrics> m = t.source ? t.source(font) : nullptr;
    t.metrics[font.get()] = {font, m};
    return m;
}

int FB::getCharWidth(char16_t c, const Ref<Object>& font) {
    if (!font) return 0;
    std::lock_guard<std::recursive_mutex> g(lock());
    Ref<Metrics> m = getFM(font);
    return m ? m->charWidth(c) : 0;
}

int FB::getCharsWidth(const CharArray& a, const Ref<Object>& font) {
    if (a.isNull()) throw NullError("array is null");
    return getCharsWidth(a, 0, a.length(), font);
}

int FB::getCharsWidth(const CharArray& a, int offset, int count, const Ref<Object>& font) {
    if (!font) return 0;
    a.checkRange(offset, count);
    std::lock_guard<std::recursive_mutex> g(lock());
    Ref<Metrics> m = getFM(font);
    return m ? m->charsWidth(a.data() + offset, count) : 0;
}

}  // namespace vexomir
