// app/reports/pdf/SA_drawing.cpp - SA's drawing side: the content statements of colours, text, lines, shapes
// and images.
#include <iostream>

#include "app/reports/pdf/SA_pdf_writer.h"
#include "app/reports/pdf/times_roman_metrics.h"
#include "platform/gfx/image.h"
#include "platform/gfx/image_producer.h"
#include "platform/sys/system.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace stirpola {

namespace {

// The longest escaped text one text-run statement holds: "(", the text, ") Tj" and CR LF fit
// the 1024 characters of the statement buffer.
constexpr int kRunText = 1017;

}  // namespace

// ---- statements ----

void SA::addStatement() {
    // Every drawing method builds its text in `bz_` and hands it over here. The reset leaves the
    // buffer empty, so the next statement can be started at once.
    blstream_.addNoCopy(bz_.getBytes());
    bz_.reset();
}

// Coordinates are written from 64-bit sums, so no value the caller passes can overflow.
void SA::pointLine(int x, int y, const char* op) {
    // Callers measure y downwards from the top of the page, PDF upwards from the bottom: on a page
    // 1683 high, y 60 is written as 1623. The point is only appended, so the caller resets `bz_`
    // before and adds the statement after, which lets several points share one statement.
    bz_.a(int32_t(x)).b().a(int64_t(pageh_) - y).b().a(op).a(u'\r').a(u'\n');
}

// ---- colours and fonts ----

// A component c as the single-precision c / 255 in its shortest text (128 gives 0.5019608).
void SA::colourStatement(const Color& c, const char* op) {
    bz_.reset();
    bz_.a(float(c.getRed()) / 255.0f)
        .b()
        .a(float(c.getGreen()) / 255.0f)
        .b()
        .a(float(c.getBlue()) / 255.0f)
        .b();
    bz_.a(op).a("\r\n");
    addStatement();
}

// "RG" sets the stroking colour, used by lines and outlines; filled shapes and text take the one
// set by `setFillColor`. A null colour leaves the current one in force.
void SA::setColor(const Color& c) {
    if (c.isNull()) return;
    colour_ = c;
    colourStatement(c, "RG");
}

void SA::setFillColor(const Color& c) {
    if (c.isNull()) return;
    fcolour_ = c;
    colourStatement(c, "rg");
}

// Nothing is written to the page here: `textRun` puts the size into each text object it starts.
// The face has no effect on the output, as the text is always set in /F3.
void SA::setFont(const Font& f) {
    if (f.isNull()) return;
    font_ = f;
    point_ = f.getSize();
}

FontMetrics SA::getFontMetrics() const {
    return font_.isNull() ? FontMetrics() : getFontMetrics(font_);
}

// One set of metrics is kept, for the size last asked for, and the size alone decides whether it
// is used again. Metrics handed out earlier share ownership of theirs, so they stay valid when
// another size takes the place.
FontMetrics SA::getFontMetrics(const Font& f) const {
    if (f.isNull()) return FontMetrics();
    auto m = metrics_;
    if (!m || m->size() != f.getSize()) {
        m = std::make_shared<const TimesRomanMetrics>(f.getSize());
        metrics_ = m;
    }
    return FontMetrics(f, m);
}

// ---- text ----

void SA::textRun(const uint8_t* bytes, int n, int x, int y) {
    // Expects text already turned into one byte a character. Each call writes a complete text
    // object from BT to ET, so its position counts from the page origin and not from the text
    // before.
    bz_.reset();
    bz_.a("BT\r\n");
    addStatement();
    bz_.a("/F3 ").a(int32_t(point_)).a(" Tf\r\n");
    addStatement();
    bz_.a(int32_t(x)).b().a(int64_t(pageh_) - y).a(" Td\r\n");
    addStatement();
    // A text longer than one statement holds goes on in further runs of the same text object,
    // each starting where the one before ended.
    int i = 0;
    // The body runs at least once, so an empty text still gives one "() Tj".
    do {
        bz2_.reset();
        for (; i < n; ++i) {
            char16_t c = bytes[i];
            bool escape = c == u'\\' || c == u'(' || c == u')';
            // The room for a character and its backslash is tested together, so an escaped pair is
            // never parted between two runs. The character that did not fit is not consumed and
            // starts the next run: 2000 plain characters go out as 1017 and 983.
            if (bz2_.length() + (escape ? 2 : 1) > kRunText) break;
            if (escape) bz2_.a(u'\\');
            bz2_.a(c);
        }
        bz_.a(u'(').a(bz2_).a(") Tj\r\n");
        addStatement();
    } while (i < n);
    bz_.a("ET\r\n");
    addStatement();
}

void SA::drawString(const String& s, int x, int y) {
    if (s.isNull()) throw vexomir::NullError("string is null");
    std::u16string_view v = s.view();
    std::vector<uint8_t> b(v.size());
    // Conversion goes by UTF-16 unit, so a character made of a surrogate pair yields two bytes.
    for (size_t i = 0; i < v.size(); ++i) b[i] = winAnsiByte(v[i]);
    textRun(b.data(), int(b.size()), x, y);
}

void SA::drawChars(const CharArray& chars, int off, int len, int x, int y) {
    // The range is checked before the pointer is moved by `off`, so a bad range never reaches the
    // reading loop.
    chars.checkRange(off, len);
    std::vector<uint8_t> b(static_cast<size_t>(len));
    const char16_t* p = chars.data() + off;
    for (int i = 0; i < len; ++i) b[size_t(i)] = winAnsiByte(p[i]);
    textRun(b.data(), len, x, y);
}

// The bytes go out unconverted except for the escaping, so they must already be in the encoding
// that `winAnsiByte` produces.
void SA::drawBytes(const ByteArray& bytes, int off, int len, int x, int y) {
    bytes.checkRange(off, len);
    textRun(reinterpret_cast<const uint8_t*>(bytes.data() + off), len, x, y);
}

// ---- lines and shapes ----

void SA::drawLine(int x1, int y1, int x2, int y2) {
    bz_.reset();
    pointLine(x1, y1, "m");
    pointLine(x2, y2, "l");
    bz_.a("S\r\n");
    addStatement();
}

void SA::drawRect(int x, int y, int w, int h) {
    bz_.reset();
    // The PDF operator wants the lower left corner, while the caller gives the upper left: on a
    // page 1683 high, y 100 and height 50 give 1533.
    bz_.a(int32_t(x)).b().a(int64_t(pageh_) - y - h).b().a(int32_t(w)).b().a(int32_t(h)).a(" re\r\nS\r\n");
    addStatement();
}

void SA::fillRect(int x, int y, int w, int h) {
    bz_.reset();
    bz_.a(int32_t(x)).b().a(int64_t(pageh_) - y - h).b().a(int32_t(w)).b().a(int32_t(h)).a(" re\r\nf\r\n");
    addStatement();
}

// Appends only the outline to `bz_`; the caller resets the buffer before and adds the painting
// operator after. `arcW` is the distance from the corner at which the curve starts, on both axes.
void SA::drawRoundRect2(int x, int y, int w, int h, int arcW, int) {
    int64_t r = arcW, left = x, right = int64_t(x) + w;
    int64_t top = int64_t(pageh_) - y, bottom = int64_t(pageh_) - (int64_t(y) + h);
    auto line = [&](std::initializer_list<int64_t> operands, const char* op) {
        for (int64_t v : operands) bz_.a(v).b();
        bz_.a(op).a("\r\n");
    };
    line({left + r, top}, "m");
    line({right - r, top}, "l");
    // "v" takes the current point as the first control point, so the operands are the corner as
    // the second one and then the end. With the right edge at 300, the top at 1583 and r 10, the
    // curve runs from (290, 1583) to (300, 1573).
    line({right, top, right, top - r}, "v");
    line({right, bottom + r}, "l");
    line({right, bottom, right - r, bottom}, "v");
    line({left + r, bottom}, "l");
    line({left, bottom, left, bottom + r}, "v");
    line({left, top - r}, "l");
    line({left, top, left + r, top}, "v");
}

void SA::drawRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    bz_.reset();
    drawRoundRect2(x, y, w, h, arcW, arcH);
    bz_.a("S\r\n");
    addStatement();
}

void SA::fillRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    bz_.reset();
    drawRoundRect2(x, y, w, h, arcW, arcH);
    bz_.a("f\r\n");
    addStatement();
}

// `last` is the painting operator: "S" strokes the open path, "s" closes it first, and "h f"
// closes and fills it.
void SA::polyPath(const IntArray& xs, const IntArray& ys, int n, const char* last) {
    if (n <= 0) return;
    // The count is cut to the shorter array, and a null array counts as empty. With no point left
    // nothing is written, so no painting operator stands without a path.
    n = std::min(n, xs.isNull() ? 0 : xs.length());
    n = std::min(n, ys.isNull() ? 0 : ys.length());
    if (n == 0) return;
    for (int i = 0; i < n; ++i) {
        // Each point is a statement of its own, so the number of points is not limited by the
        // statement buffer.
        bz_.reset();
        pointLine(xs[i], ys[i], i == 0 ? "m" : "l");
        addStatement();
    }
    bz_.reset();
    bz_.a(last).a("\r\n");
    addStatement();
}

void SA::drawPolyline(const IntArray& xs, const IntArray& ys, int n) {
    polyPath(xs, ys, n, "S");
}
void SA::drawPolygon(const IntArray& xs, const IntArray& ys, int n) {
    polyPath(xs, ys, n, "s");
}
void SA::fillPolygon(const IntArray& xs, const IntArray& ys, int n) {
    polyPath(xs, ys, n, "h f");
}

// ---- images ----

void SA::tell(const String& text) const {
    // The message goes to the callback when there is one, otherwise to the error stream. No line
    // break is added, so the text must bring its own.
    if (notice_)
        notice_(String(u"Write PDF File"), text);
    else
        std::cerr << "Write PDF File: " << text.toUtf8() << std::flush;
}

// With `corners` false, w and h are the size; with it true they are the opposite corner. False is
// returned when the pixels cannot be read, after a message and before anything is added to the
// page.
bool SA::placeImage(const Ref<Image>& img, int x, int y, int w, int h, bool corners) {
    int iw = img->getWidth(), ih = img->getHeight();
    // A broken image measures -1 by -1; its grab then fails with its status.
    int gw = std::max(iw, 0), gh = std::max(ih, 0);
    int64_t count = int64_t(gw) * gh;
    // The product is taken in 64 bits because an array length is an int: 50000 x 50000 would be
    // 2500000000 pixels, which is over the limit.
    if (count > INT32_MAX) throw vexomir::OutOfMemoryError("image of " + std::to_string(count) + " pixels");
    IntArray pixels(static_cast<int>(count));
    int status;
    {
        vexomir::PixelGrabber grabber(img, 0, 0, gw, gh, pixels, 0, gw);
        bool complete = grabber.grabPixels();
        status = grabber.getStatus();
        if (!complete || (status & vexomir::PixelGrabber::ABORT)) {
            vexomir::BJ text(256);
            text.append("Error:\n")
                .append("Image (")
                .append(int32_t(iw))
                .append(u'x')
                .append(int32_t(ih))
                .append(")\n");
            text.append("Pixel extraction failed in drawImage.\n");
            if (status & vexomir::PixelGrabber::ABORT)
                text.append("Status Code: ").append(int32_t(status)).append("\n");
            text.append("Image omitted from PDF file.\n");
            tell(text.getString());
            return false;
        }
    }
    compressRGB(pixels, iw, ih, blimage_);
    // Lets go of the pixel array before the image object is built, so that both need not be held
    // in memory together.
    pixels = IntArray();
    try {
        formImageXObj(iw, ih);
    } catch (const Error& e) {
        // Empties the list so that data of the failed image is not left in it for the next one.
        blimage_.removeAll();
        fail("SA formImageXObj", &e);
    }
    // The image is named by its place in the list, so this must follow `formImageXObj` and take
    // the newest entry.
    int index = imageobjs_.size() - 1;
    bz_.reset();
    // "q" saves the graphics state and "Q" restores it, so the scaling below applies to this image
    // alone.
    bz_.a("q\r\n");
    addStatement();
    if (!corners) {
        // PDF draws an image into a unit square, which the matrix stretches and moves. For 200 x
        // 100 at (50, 60) on a page 1683 high it is "200 0 0 100 50 1523".
        bz_.a(int32_t(w))
            .a(" 0 0 ")
            .a(int32_t(h))
            .b()
            .a(int32_t(x))
            .b()
            .a(int64_t(pageh_) - y - h)
            .a(" cm\r\n");
        addStatement();
    } else {
        // (x, y) and (w, h) are the corners here.
        int64_t dw = int64_t(w) - x, dh = int64_t(h) - y;
        // The move has to come before the scaling, as a later matrix acts inside the earlier one;
        // the other way round the offset would be scaled too. Corners (50, 60) and (250, 160) give
        // a move to (50, 1523) and a scale of 200 by 100. Corners given in reverse order give
        // negative scales, which mirror the image.
        bz_.a("1 0 0 1 ").a(int32_t(x)).b().a(int64_t(pageh_) - y - dh).a(" cm\r\n");
        addStatement();
        bz_.a(dw).a(" 0 0 ").a(dh).a(" 0 0 ").a(" cm\r\n");
        addStatement();
    }
    bz_.a("/IMG").a(int32_t(index)).a(" Do\r\n");
    addStatement();
    bz_.a("Q\r\n");
    addStatement();
    vexomir::Runtime::gc();
    return true;
}

bool SA::drawImage(const Ref<Image>& img, int x, int y, const Color& bg) {
    // A background colour is not supported: any colour but null returns false with nothing drawn,
    // as a null image does.
    if (!img || !bg.isNull()) return false;
    // Without a given size, one pixel takes one drawing unit.
    placeImage(img, x, y, img->getWidth(), img->getHeight(), false);
    return true;
}

bool SA::drawImage(const Ref<Image>& img, int x, int y, int w, int h, const Color& bg) {
    if (!img || !bg.isNull()) return false;
    return placeImage(img, x, y, w, h, false);
}

bool SA::drawImage(const Ref<Image>& img, int dx1, int dy1, int dx2, int dy2, int, int, int, int,
                   const Color& bg) {
    if (!img || !bg.isNull()) return false;
    return placeImage(img, dx1, dy1, dx2, dy2, true);
}

}  // namespace stirpola
