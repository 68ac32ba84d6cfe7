// toolkit/core/FB_static_services.h - FB, the toolkit's static services: font measures through a metrics cache.
#pragma once
#include <functional>
#include <mutex>

#include "platform/gfx/font.h"
#include "platform/gfx/font_metrics.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"

namespace vexomir {

/// Static services shared by the toolkit's components. This part holds the font measurements:
/// each font's metrics are obtained once (getFM) and kept in a table for the life of the process.
/// Every service runs under one shared lock, released on every path; a failing measurement
/// passes its failure to the caller. Safe on any thread.
///
/// Two kinds of font are measured: the platform's Font (the components' fonts), whose metrics
/// come from the platform and are cached in an AX table keyed by name, style and size; and any
/// Object a pluggable metrics source understands (used by text tools that measure with their own
/// font objects), cached by the object's identity. A null font measures 0 either way and leaves
/// the tables alone. The figures are the platform's, passed through unchanged.
class FB {
public:
    // ---- the platform's fonts ----
    static int getAscent(const Font& font);
    static int getDescent(const Font& font);
    static int getLeading(const Font& font);
    static int getHeight(const Font& font);
    static int getCharWidth(char16_t c, const Font& font);
    /// Every element of the array; a null array fails with NullError (the lock is released).
    static int getCharsWidth(const CharArray& a, const Font& font);
    /// count chars from offset; a bad range fails with IndexError.
    static int getCharsWidth(const CharArray& a, int offset, int count, const Font& font);
    /// A null string fails with NullError.
    static int getStringWidth(const String& s, const Font& font);
    /// The cached metrics of the font's key (the metrics of the first font fetched under that
    /// key); null metrics for a null font. Fetched from the platform on a miss.
    static FontMetrics getFM(const Font& font);
    /// Entries in the platform metrics table (for tests and diagnostics).
    static int metricsTableSize();

    // ---- fonts of a pluggable metrics source ----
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
