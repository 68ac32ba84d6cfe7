// toolkit/util/FB_static_services.h - FB, the toolkit's static services: font widths with a font-metrics cache.
#pragma once
#include <mutex>

#include "platform/event/event_queue.h"
#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/image.h"
#include "platform/gfx/font_metrics.h"
#include "platform/lang/lang_array.h"

namespace vexomir {

/// Static services shared by the toolkit's components. This part holds the font measurements:
/// each font's metrics are obtained from the platform once (getFM) and kept in a table (AX,
/// keyed by logical name, style and size) for the life of the process; the figures are the
/// platform's, passed through unchanged. Every service runs under one shared lock, released on every path; a
/// failing measurement passes its failure to the caller. Safe on any thread. A null Font
/// measures 0.
class FB {
public:
    /// Line measures of the font; 0 for a null font.
    static int getAscent(const Font& font);
    static int getDescent(const Font& font);
    static int getLeading(const Font& font);
    static int getHeight(const Font& font);
    /// The width of the string; 0 for a null font; a null string fails with NullError.
    static int getStringWidth(const String& s, const Font& font);
    /// The advance width in pixels of c in font; 0 for a null font.
    static int getCharWidth(char16_t c, const Font& font);
    /// The width of the whole array drawn in font; 0 for a null font; a null array fails with NullError.
    static int getCharsWidth(const CharArray& a, const Font& font);
    /// The width of count chars from offset; 0 for a null font; a bad range fails with IndexError.
    static int getCharsWidth(const CharArray& a, int offset, int count, const Font& font);
    /// The font's metrics from the table, obtained from the platform on first use; a null handle
    /// for a null font. Fonts with one key share the metrics of the first one fetched.
    static FontMetrics getFM(const Font& font);
    /// Entries in the metrics table (for tests and diagnostics).
    static int metricsTableSize();

    // ---- the platform services that belong to no window ----
    static void beep();
    /// Asked of the platform anew at each call.
    static int getScreenResolution();
    static Dimension getScreenSize();
    /// Bits per pixel of the screen.
    static int getPixelSize();
    /// The clipboard's text, or "" when it holds none (a failure reading it is logged on the
    /// standard error stream and gives "").
    static String getClipboardContents();
    static void setClipboardContents(const String& s);
    /// The queue the toolkit posts its own events on; takes no lock.
    static EventQueue& getSystemEventQueue();
    /// The picture in the file; a missing or unreadable file gives a broken image (-1 by -1),
    /// not a failure.
    static Ref<Image> getImage(const String& path);

    /// The one lock of the toolkit's static services (recursive: a service may call another).
    static std::recursive_mutex& lock();
};

}  // namespace vexomir
