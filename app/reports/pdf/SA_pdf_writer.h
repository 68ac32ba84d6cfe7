// app/reports/pdf/SA_pdf_writer.h - SA, the PDF 1.3 writer that is also a drawing context, and its byte
// stream SA::A.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/gfx/graphics.h"
#include "platform/io/atomic_file_output.h"
#include "platform/io/byte_streams.h"
#include "platform/io/deflater.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BF_long_list.h"
#include "toolkit/util/BL_byte_array_list.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

using vexomir::AtomicFileOutputStream;
using vexomir::BB;
using vexomir::BF;
using vexomir::BL;
using vexomir::BufferedOutputStream;
using vexomir::ByteArray;
using vexomir::ByteArrayOutputStream;
using vexomir::BZ;
using vexomir::CharArray;
using vexomir::Color;
using vexomir::Deflater;
using vexomir::Error;
using vexomir::Font;
using vexomir::FontMetrics;
using vexomir::Graphics;
using vexomir::Image;
using vexomir::IntArray;
using vexomir::Rectangle;
using vexomir::Ref;
using vexomir::String;

class TimesRomanMetrics;

/// Writes one PDF 1.3 file while posing as a drawing context: code that paints a page on the
/// screen paints the same page into the file. Drawing units are 1/144 inch (getDPI), y grows
/// downwards from the top of the page; each page's content starts by scaling them to points.
///
/// Use: construct; optionally setPageSize; startFile(name, pages); for each page initPage, the
/// drawing operations, writePage; then finishFile. One writer serves one file. writeFile runs
/// these steps and tells every failure with its reason (the way the program's writers use it).
///
/// The file is written beside its target and renamed over it by finishFile, so an existing file
/// of that name stays whole until the new one is complete. Any failure of the file side writes
/// "SA Problem writing PDF File" to standard output and the failure to standard error (both go
/// to the run log), removes the unfinished file and, except in startFile (which returns false),
/// raises RuntimeError ("SA writePage", "SA finishFile", "SA formImageXObj"). After a failure
/// every later writePage and finishFile fails the same way.
///
/// Object numbers are reserved at the start: pages object N = 2 x pages + 10 and its Kids
/// array N + 1. An object that would need the number N or above (more pages or images than
/// announced leave room for) fails as above instead of producing a file whose cross-reference
/// table does not match it.
///
/// Text is set in the standard Times-Roman font, each character as its windows-1252 byte ("?"
/// for a character outside windows-1252), and getFontMetrics measures it with that font's own
/// widths, so a line measured to fit is printed to fit.
///
/// setColor sets the colour of lines and outlines only; text and fills are painted in the fill
/// colour, which only setFillColor writes, so they are black unless it is called. Colours and the
/// font size last from page to page, but each page's content starts in black: a colour is
/// written when it is set.
///
/// Clipping, translation, derived contexts, ovals, arcs, XOR drawing and images with a
/// background colour are not offered: those calls draw nothing; create() gives null and
/// getClipBounds() the whole page.
///
/// Owned by its caller (make<SA>); one thread at a time; not reentrant.
class SA : public Graphics {
public:
    /// Drawing units per inch.
    static constexpr int DPI = 144;
    /// Drawing units to points, applied once by each page's first statement.
    static constexpr float scale = 72.0f / DPI;
    /// ISO 216 sizes A0 to A7, portrait, in hundredths of an inch.
    static constexpr std::array<int, 8> FMTX = {3311, 2339, 1654, 1169, 827, 583, 413, 291};
    static constexpr std::array<int, 8> FMTY = {4681, 3311, 2339, 1654, 1169, 827, 583, 413};

    /// Tells the user something with a title and a text; the window that owns the writer shows
    /// it as a message box on its frame. Without one the text goes to standard error.
    using Notice = std::function<void(const String& title, const String& text)>;

    /// The growable byte stream the pixel compression writes into, with access to its own
    /// array (not a copy; it may be longer than the data) and its byte count.
    class A : public ByteArrayOutputStream {
    public:
        A() = default;
        explicit A(int initialSize) : ByteArrayOutputStream(initialSize) {}
        const ByteArray& getBuf() const noexcept { return buffer(); }
        int getCount() const noexcept { return size(); }
    };

    /// An empty writer: A4, 5 pages announced, font size 17, black stroke, light grey fill.
    explicit SA(Notice notice = nullptr);
    ~SA() override;
    const char* className() const override { return "SA"; }
    /// The empty text.
    String toString() const override;

    // ---- the file ----

    /// Format 0..7 selects A0..A7; IndexError(format) outside, with nothing changed.
    void setPageSize(int format);
    /// Width and height in drawing units; the page box is their halves, fractions dropped.
    void setPageSize(int width, int height);
    static int getDPI() { return DPI; }
    int getPageWidth() const { return pagew_; }
    int getPageHeight() const { return pageh_; }

    /// Creates the file (beside its name until finishFile) and writes its start. `pages` of 0
    /// or less announces 5. False after a failure, with nothing left on disk; also for more than
    /// about a thousand million pages, whose object numbers would not be ints.
    bool startFile(const String& name, int pages);
    /// The whole file: startFile, then `steps` (the pages and finishFile). Every failure of the
    /// file side, at the start or in a later step, reaches the caller as an IOError in the file
    /// side's own words (a symbolic link that leads to no file, a name that cannot be written, a
    /// full disk) followed by what the target holds now ("The previous file is unchanged."), not
    /// as the step that met it ("SA finishFile"); other failures pass unchanged.
    template <class Steps>
    void writeFile(const String& name, int pages, Steps&& steps) {
        if (!startFile(name, pages))
            throw vexomir::IOError(failure_.empty() ? name.toUtf8() + ": the PDF file cannot be created" : failure_);
        try {
            steps();
        } catch (const vexomir::RuntimeError&) {
            if (failure_.empty()) throw;
            throw vexomir::IOError(failure_);
        }
    }
    /// Begins a page: its content starts with the graphics state and the scale.
    void initPage();
    /// Writes the page's content stream and page object.
    void writePage();
    /// Writes the pages object, the Kids array, the cross-reference table and the trailer, and
    /// puts the file in place.
    void finishFile();

    // ---- drawing ----

    /// The fill colour, which text and fills are painted with; a null colour is ignored.
    void setFillColor(const Color& c);
    Color getFillColor() const { return fcolour_; }

    Ref<Graphics> create() override { return nullptr; }
    Ref<Graphics> create(int, int, int, int) override { return nullptr; }
    void translate(int, int) override {}
    void dispose() override {}

    Color getColor() const override { return colour_; }
    /// The stroke colour of lines and outlines; a null colour is ignored.
    void setColor(const Color& c) override;
    Color getBackground() const override { return background_; }
    void setBackground(const Color& c) override {
        if (!c.isNull()) background_ = c;
    }
    void setPaintMode() override {}
    void setXORMode(const Color&) override {}
    bool isXORMode() const override { return false; }
    /// Null before the first setFont.
    Font getFont() const override { return font_; }
    /// Only the size counts: every text is set in Times-Roman at the font's size.
    void setFont(const Font& f) override;
    /// Times-Roman at the current font's size; null measures before the first setFont.
    FontMetrics getFontMetrics() const override;
    /// Times-Roman at the font's size; null measures for a null font.
    FontMetrics getFontMetrics(const Font& f) const override;

    /// The whole page.
    Rectangle getClipBounds() const override { return {0, 0, pagew_, pageh_}; }
    void clipRect(int, int, int, int) override {}
    void setClip(int, int, int, int) override {}

    void copyArea(int, int, int, int, int, int) override {}
    void drawLine(int x1, int y1, int x2, int y2) override;
    void fillRect(int x, int y, int w, int h) override;
    void drawRect(int x, int y, int w, int h) override;
    void clearRect(int, int, int, int) override {}
    /// Corners reach the arc width along each edge; the arc height is not used.
    void drawRoundRect(int x, int y, int w, int h, int arcW, int arcH) override;
    void fillRoundRect(int x, int y, int w, int h, int arcW, int arcH) override;
    void draw3DRect(int, int, int, int, bool) override {}
    void fill3DRect(int, int, int, int, bool) override {}
    void drawOval(int, int, int, int) override {}
    void fillOval(int, int, int, int) override {}
    void drawArc(int, int, int, int, int, int) override {}
    void fillArc(int, int, int, int, int, int) override {}
    /// n is cut to the shorter array (a null array counts as empty); nothing for n <= 0.
    void drawPolyline(const IntArray& xs, const IntArray& ys, int n) override;
    void drawPolygon(const IntArray& xs, const IntArray& ys, int n) override;
    /// Filled with the non-zero winding rule.
    void fillPolygon(const IntArray& xs, const IntArray& ys, int n) override;
    using Graphics::drawPolygon;
    using Graphics::fillPolygon;

    /// A null string is a NullError.
    void drawString(const String& s, int x, int y) override;
    /// Range checked (IndexError).
    void drawChars(const CharArray& chars, int off, int len, int x, int y) override;
    /// Each byte is written unchanged. Range checked (IndexError).
    void drawBytes(const ByteArray& bytes, int off, int len, int x, int y) override;

    /// The image at its own size. True unless the image is null or a background colour is given,
    /// also when its pixels could not be read and it was left out.
    bool drawImage(const Ref<Image>& img, int x, int y, const Color& bg = Color()) override;
    /// The image's pixels stored once at their own size and placed in the rectangle. False when
    /// left out (null image, background colour given, pixels not readable; the latter is told
    /// through the notice "Write PDF File").
    bool drawImage(const Ref<Image>& img, int x, int y, int w, int h, const Color& bg = Color()) override;
    /// The whole image placed in (dx1, dy1)-(dx2, dy2); the source corners are not used.
    bool drawImage(const Ref<Image>& img, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2,
                   int sy2, const Color& bg = Color()) override;

    bool isPrintGraphics() const override { return true; }

private:
    // File side.
    void formFileStart();
    void formStreamObj();
    void formPageObj();
    void formImageXObj(int width, int height);
    void formFileEnd();
    void compressBL(const BL& input, BL& output);
    void compressRGB(const IntArray& pixels, int width, int height, BL& output);
    void startObject();
    void writeLine();
    void writeLines(std::initializer_list<const char*> lines);
    void writeStream(const char* lengthStart, BL& pieces, bool lineEnd);
    void writePieces(BL& pieces);
    void fail(const char* what, const Error* cause);
    void abandonFile() noexcept;
    int pagesObject() const { return 2 * npages_ + headroom_; }

    // Drawing side.
    void addStatement();
    void colourStatement(const Color& c, const char* op);
    void pointLine(int x, int y, const char* op);
    void polyPath(const IntArray& xs, const IntArray& ys, int n, const char* last);
    void textRun(const uint8_t* bytes, int n, int x, int y);
    void drawRoundRect2(int x, int y, int w, int h, int arcW, int arcH);
    bool placeImage(const Ref<Image>& img, int x, int y, int w, int h, bool corners);
    void tell(const String& text) const;

    BL blstream_{1000, 1000};
    BL blstream2_{1000, 1000};
    BL blimage_{1000, 1000};
    BZ bz_{1024};
    BZ bz2_{1024};
    int docpagew_ = 0, docpageh_ = 0;
    int pagew_ = 0, pageh_ = 0;
    Notice notice_;
    std::unique_ptr<Deflater> def_;
    Ref<AtomicFileOutputStream> fos_;
    Ref<BufferedOutputStream> bos_;
    int npages_ = 5;
    int headroom_ = 10;
    int64_t k_ = 0;
    BF offsets_{50, 50};
    BB pageobjs_{50, 50};
    BB imageobjs_{50, 50};
    int streamobj_ = 0;
    int64_t offsetxref1_ = 0;
    String filename_;
    std::string failure_;  // the first failure since startFile, with what the target holds now
    vexomir::WriteTarget target_;  // what startFile met at the name
    bool existed_ = false;

    int point_ = 17;
    Font font_;
    Color colour_ = Color::black;
    Color fcolour_ = Color::lightGray;
    Color background_ = Color::white;
    mutable std::shared_ptr<const TimesRomanMetrics> metrics_;
};

}  // namespace stirpola
