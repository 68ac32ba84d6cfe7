// toolkit/core/FB_static_services.h - FB, the toolkit's static services: font widths with a font-metrics cache.
#pragma once
#include <functional>
#include <mutex>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"

namespace vexomir {

/// Static services shared by the toolkit's components. This part holds the font measurements:
/// each font's metrics are obtained once (getFM) and kept in a table for the life of the process.
/// Every service runs under one shared lock, released on every path; a failing measurement
/// passes its failure to the caller. Safe on any thread.
///
/// A font is any Object the metrics source understands (the platform's font type); a null font
/// measures 0.
class FB {
public:
    /// Widths of one font, as the platform's font metrics give them.
    class Metrics {
    public:
        virtual ~Metrics() = default;
        virtual int charWidth(char16_t c) = 0;
        /// The advance of n chars from p drawn as one run.
        virtual int charsWidth(const char16_t* p, int n) = 0;
    };
    /// Makes the metrics of a font; null when it has none (its widths are then 0).
    using MetricsSource = std::function<Ref<Metrics>(const Ref<Object>& font)>;

    /// The advance width in pixels of c in font; 0 for a null font.
    static int getCharWidth(char16_t c, const Ref<Object>& font);
    /// The width of the whole array drawn in font; 0 for a null font; a null array fails with NullError.
    static int getCharsWidth(const CharArray& a, const Ref<Object>& font);
    /// The width of count chars from offset; 0 for a null font; a bad range fails with IndexError.
    static int getCharsWidth(const CharArray& a, int offset, int count, const Ref<Object>& font);
    /// The font's metrics from the table, obtained from the source on first use; null for a null
    /// font or when the source has none.
    static Ref<Metrics> getFM(const Ref<Object>& font);

    /// Where metrics come from: set once at start-up by the platform's font layer (tests set
    /// their own). Clears the metrics table.
    static void setMetricsSource(MetricsSource source);
    /// The one lock of the toolkit's static services (recursive: a service may call another).
    static std::recursive_mutex& lock();
};

}  // namespace vexomir
