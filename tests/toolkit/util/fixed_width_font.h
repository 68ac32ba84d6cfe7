// tests/toolkit/util/fixed_width_font.h - a test font whose chars have fixed pixel widths.
#pragma once
#include <map>

#include "toolkit/core/FB_static_services.h"

namespace vexomir::testsupport {

/// A font object for the width services: every char is `width` pixels wide unless listed.
struct FixedWidthFont : Object {
    int width = 10;
    std::map<char16_t, int> special;
    const char* className() const override { return "FixedWidthFont"; }
};

struct FixedWidthMetrics : FB::Metrics {
    Ref<FixedWidthFont> font;
    int charWidth(char16_t c) override {
        auto it = font->special.find(c);
        return it == font->special.end() ? font->width : it->second;
    }
    int charsWidth(const char16_t* p, int n) override {
        int w = 0;
        for (int i = 0; i < n; i++) w += charWidth(p[i]);
        return w;
    }
};

/// Installs the fixed-width source and gives a font of that width.
inline Ref<FixedWidthFont> fixedWidthFont(int width = 10) {
    FB::setMetricsSource([](const Ref<Object>& f) -> Ref<FB::Metrics> {
        auto font = std::dynamic_pointer_cast<FixedWidthFont>(f);
        if (!font) return nullptr;
        auto m = std::make_shared<FixedWidthMetrics>();
        m->font = font;
        return m;
    });
    auto f = make<FixedWidthFont>();
    f->width = width;
    return f;
}

}  // namespace vexomir::testsupport
