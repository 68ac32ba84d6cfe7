// toolkit/core/FB_static_services.cpp - the font-metrics table and the width services.
#include "toolkit/core/FB_static_services.h"

#include <map>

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

}  // namespace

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
