// toolkit/core/FB_static_services.cpp - the font-metrics table and the width services.
#include "toolkit/core/FB_static_services.h"

#include <unordered_map>

namespace vexomir {

namespace {

struct FontHash {
    size_t operator()(const Font& f) const { return static_cast<size_t>(f.hashCode()); }
};

// Fonts compare by value, so equal fonts made apart share one entry.
std::unordered_map<Font, FontMetrics, FontHash>& table() {
    static std::unordered_map<Font, FontMetrics, FontHash> t;
    return t;
}

}  // namespace

std::recursive_mutex& FB::lock() {
    static std::recursive_mutex m;
    return m;
}

FontMetrics FB::getFM(const Font& font) {
    if (font.isNull()) return FontMetrics();
    std::lock_guard<std::recursive_mutex> g(lock());
    auto& t = table();
    auto it = t.find(font);
    if (it != t.end()) return it->second;
    FontMetrics fm(font);
    t.emplace(font, fm);
    return fm;
}

int FB::getCharWidth(char16_t c, const Font& font) {
    if (font.isNull()) return 0;
    std::lock_guard<std::recursive_mutex> g(lock());
    return getFM(font).charWidth(c);
}

int FB::getCharsWidth(const CharArray& a, const Font& font) {
    if (a.isNull()) throw NullError("array is null");
    return getCharsWidth(a, 0, a.length(), font);
}

int FB::getCharsWidth(const CharArray& a, int offset, int count, const Font& font) {
    if (font.isNull()) return 0;
    std::lock_guard<std::recursive_mutex> g(lock());
    return getFM(font).charsWidth(a, offset, count);
}

}  // namespace vexomir
