// toolkit/util/FB_static_services.cpp - the font-metrics table and the measuring services.
#include "toolkit/util/FB_static_services.h"

#include <iostream>

#include "platform/window/toolkit.h"
#include "toolkit/util/AX_font_metrics_table.h"

namespace vexomir {

namespace {

// Sized 50 (59 slots, capacity 44); lives for the whole run and only grows.
AX& fmtable() {
    // Never deleted, so it stays usable while static objects are destroyed at exit. Callers hold
    // lock() around each use, as the table is shared by all threads.
    static AX* t = new AX(50);
    return *t;
}

}  // namespace

// Recursive because the width methods hold it while calling getFM, which takes it again; a plain
// mutex would block there.
std::recursive_mutex& FB::lock() {
    static std::recursive_mutex m;
    return m;
}

void FB::beep() {
    std::lock_guard<std::recursive_mutex> g(lock());
    Toolkit::beep();
}

int FB::getScreenResolution() {
    std::lock_guard<std::recursive_mutex> g(lock());
    return Toolkit::getScreenResolution();
}

Dimension FB::getScreenSize() {
    std::lock_guard<std::recursive_mutex> g(lock());
    return Toolkit::getScreenSize();
}

int FB::getPixelSize() {
    std::lock_guard<std::recursive_mutex> g(lock());
    return Toolkit::getColorDepth();
}

String FB::getClipboardContents() {
    std::lock_guard<std::recursive_mutex> g(lock());
    Clipboard& cb = Toolkit::getSystemClipboard();
    // Starts empty, so a null text or a caught failure gives an empty string and not null.
    String result("");
    try {
        String text = cb.getText();
        if (!text.isNull()) result = text;
    } catch (const Error& e) {
        std::cerr << e.className() << ": " << e.what() << std::endl;
    }
    return result;
}

void FB::setClipboardContents(const String& s) {
    // Nothing is caught here, so a clipboard failure reaches the caller, unlike in
    // getClipboardContents.
    std::lock_guard<std::recursive_mutex> g(lock());
    Toolkit::getSystemClipboard().setText(s);
}

// Takes no lock, so fetching the queue does not wait for a thread that is measuring text.
EventQueue& FB::getSystemEventQueue() { return Toolkit::getSystemEventQueue(); }

Ref<Image> FB::getImage(const String& path) {
    std::lock_guard<std::recursive_mutex> g(lock());
    return Toolkit::getImage(path);
}

FontMetrics FB::getFM(const Font& font) {
    if (font.isNull()) return FontMetrics();
    std::lock_guard<std::recursive_mutex> g(lock());
    // Look-up and insertion share one hold of the lock, so a second thread asking for the same new
    // font finds the stored metrics. A null font has already returned and is not stored.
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

// The null test comes first because getFM gives null metrics for a null font.
int FB::getAscent(const Font& font) { return font.isNull() ? 0 : getFM(font).getAscent(); }
int FB::getDescent(const Font& font) { return font.isNull() ? 0 : getFM(font).getDescent(); }
int FB::getLeading(const Font& font) { return font.isNull() ? 0 : getFM(font).getLeading(); }
int FB::getHeight(const Font& font) {
    // The height of the font last asked for: the many fields of a window (a long table's rows
    // at their theme walk) ask for one or two fonts, and the metrics table is a locked look-up.
    thread_local Font last;
    // One remembered font per thread, so a repeat needs no lock. Asking for fonts A, A, B, A makes
    // three look-ups, since B replaces A.
    thread_local int height = 0;
    if (font.isNull()) return 0;
    if (!(last == font)) {
        // Fetched before the font is remembered: if getFM throws, the old font and height still
        // match.
        height = getFM(font).getHeight();
        last = font;
    }
    return height;
}

int FB::getStringWidth(const String& s, const Font& font) {
    if (font.isNull()) return 0;
    std::lock_guard<std::recursive_mutex> g(lock());
    return getFM(font).stringWidth(s);
}

int FB::getCharWidth(char16_t c, const Font& font) {
    if (font.isNull()) return 0;
    std::lock_guard<std::recursive_mutex> g(lock());
    return getFM(font).charWidth(c);
}

int FB::getCharsWidth(const CharArray& a, const Font& font) {
    // Tested before the font, so a null array fails even with a null font; the overload with a
    // range returns 0 for a null font without looking at the array.
    if (a.isNull()) throw NullError("array is null");
    return getCharsWidth(a, 0, a.length(), font);
}

int FB::getCharsWidth(const CharArray& a, int offset, int count, const Font& font) {
    if (font.isNull()) return 0;
    std::lock_guard<std::recursive_mutex> g(lock());
    return getFM(font).charsWidth(a, offset, count);
}

}  // namespace vexomir
