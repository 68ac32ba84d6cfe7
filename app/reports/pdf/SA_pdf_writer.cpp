// app/reports/pdf/SA_pdf_writer.cpp - SA's file side: objects, pages, streams, images, cross-reference table
// and trailer.
#include "app/reports/pdf/SA_pdf_writer.h"

#include <cstdio>
#include <iostream>

#include "app/model/run_log.h"
#include "app/reports/pdf/times_roman_metrics.h"
#include "platform/io/file.h"
#include "platform/sys/system.h"

namespace stirpola {

namespace {

// Writes a PDF in one forward pass. Text lines are built in bz_ and sent by writeLine, and
// compressed data goes through writePieces; both advance k_, from which startObject records each
// object's offset. The index in offsets_ is the object number, so the order of writing fixes the
// numbers that other objects refer to. startFile writes the fixed objects, initPage and writePage
// handle one page at a time, and finishFile adds the page tree, cross-reference table and trailer
// before the file is committed. Errors in these steps go through fail, which drops the streams, so
// later steps find bos_ null.
constexpr int kContentPiece = 5000;  // compressed page content is held in pieces of this size
constexpr int kImagePiece = 10000;   // and compressed pixels in pieces of this size
// A cross-reference row holds ten digits of offset.
constexpr int64_t kMaxOffset = 9999999999LL;
// The largest count for which N = 2 x pages + 10 and the table size N + 2 still fit an int:
// 1073741817 pages give N = 2147483644 and size 2147483646.
constexpr int kMaxPages = (INT32_MAX - 12) / 2;

// An offset as the ten digits of a cross-reference row.
std::string tenDigits(int64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%010lld", static_cast<long long>(v));
    return b;
}

}  // namespace

SA::SA(Notice notice) : notice_(std::move(notice)) {
    setPageSize(4);
}

SA::~SA() {
    abandonFile();
}

String SA::toString() const {
    return String(u"");
}

void SA::setPageSize(int format) {
    if (format < 0 || format >= int(FMTX.size())) throw vexomir::IndexError(format);
    // Integer division drops fractions: format 4 (827 x 1169) becomes a page box of 595 x 841
    // points and a drawing area of 1190 x 1683 units.
    docpagew_ = FMTX[format] * 72 / 100;
    docpageh_ = FMTY[format] * 72 / 100;
    pagew_ = FMTX[format] * DPI / 100;
    pageh_ = FMTY[format] * DPI / 100;
}

void SA::setPageSize(int width, int height) {
    pagew_ = width;
    pageh_ = height;
    // Widened to 64 bits because the product with 72 can overflow an int before the division.
    docpagew_ = int(int64_t(width) * 72 / DPI);
    docpageh_ = int(int64_t(height) * 72 / DPI);
}

// ---- failure handling ----

void SA::fail(const char* what, const Error* cause) {
    std::cout << "SA Problem writing PDF File" << std::endl;
    std::string why = cause ? cause->getMessage() : std::string("no file is open");
    RunLog::error(cause ? std::string(cause->className()) + ": " + why : why);
    // The first reason, with what the target holds now; later steps fail for want of the file.
    if (failure_.empty()) failure_ = target_.told(why, fos_ != nullptr, existed_);
    // Must follow the told() call above, which needs to know whether fos_ was still open.
    abandonFile();
    // startFile passes null for what, so it can return false instead of raising.
    if (what) throw vexomir::RuntimeError(what);
}

// Does nothing once finishFile has succeeded, because fos_ is null by then; the destructor
// therefore leaves a finished file alone.
void SA::abandonFile() noexcept {
    if (fos_) fos_->abort();
    bos_.reset();
    fos_.reset();
}

// ---- lines and objects ----

void SA::writeLine() {
    bz_.a(u'\r').a(u'\n');
    int n = bz_.length();
    const char16_t* p = bz_.chars().data();
    std::array<int8_t, 1026> bytes;
    // Keeps the low byte of each character, so the 0x81 to 0x84 of the file's second line go out
    // as single bytes.
    for (int i = 0; i < n; ++i) bytes[i] = int8_t(uint8_t(p[i] & 0xFF));
    if (!bos_) throw vexomir::IOError("no file is open");
    bos_->writeRaw(bytes.data(), n);
    k_ += n;
    bz_.reset();
}

void SA::startObject() {
    // The two closing objects have their numbers from the start; an object that reached them
    // would leave a cross-reference table that does not match the file.
    if (offsets_.size() >= pagesObject())
        throw vexomir::StateError("object " + std::to_string(offsets_.size()) +
                                  " would take the reserved number " + std::to_string(pagesObject()) +
                                  ": more pages or images than announced");
    if (k_ > kMaxOffset) throw vexomir::IOError("file too large for its cross-reference table");
    // Taken before the header line is written, so the offset points at the object's number. With 5
    // pages announced N is 20: numbers 1 to 6 go to the fixed objects and 10 to the pages, which
    // leaves 17, 18 and 19 for images.
    offsets_.add(k_);
    bz_.reset();
    bz_.a(int32_t(offsets_.size() - 1)).a(" 0 obj");
    writeLine();
}

void SA::writeLines(std::initializer_list<const char*> lines) {
    for (const char* l : lines) {
        bz_.a(l);
        writeLine();
    }
}

// The length line (after `lengthStart`), the rest of the dictionary, the data and the end.
void SA::writeStream(const char* lengthStart, BL& pieces, bool lineEnd) {
    // The length stands before the data in the file, so it is summed first; writePieces empties
    // the list afterwards.
    int64_t length = 0;
    for (int i = 0; i < pieces.size(); ++i) length += pieces.getLength(i);
    bz_.a(lengthStart).a(length);
    writeLine();
    writeLines({"/Filter /FlateDecode", ">>", "stream"});
    writePieces(pieces);
    // bz_ is empty here, so this writes just a line end, which the length above does not count.
    if (lineEnd) writeLine();
    writeLines({"endstream", "endobj"});
}

void SA::writePieces(BL& pieces) {
    for (int i = 0; i < pieces.size(); ++i) {
        ByteArray b = pieces.get(i);
        if (b.length() == 0) continue;
        bos_->writeRaw(b.data(), b.length());
        // These bytes bypass writeLine, so they are counted here; otherwise the offsets of all
        // later objects would be wrong.
        k_ += b.length();
    }
    pieces.removeAll();
}

// ---- the file ----

bool SA::startFile(const String& name, int pages) {
    filename_ = name;
    // The pages object's number, 2 x pages + 10, and the one after it must be ints.
    npages_ = pages > 0 && pages <= kMaxPages ? pages : 5;
    def_ = std::make_unique<Deflater>(Deflater::kBestSpeed);
    failure_.clear();
    // Looked up before the output stream is created, so that a failure message can describe the
    // target as it was found.
    existed_ = !name.isNull() && vexomir::File(name).existsForWriting();
    target_ = name.isNull() ? vexomir::WriteTarget() : vexomir::WriteTarget::of(vexomir::File(name));
    try {
        // Thrown inside the try so that it is reported through fail like other start errors.
        // npages_ has already fallen back to 5, which keeps pagesObject within int.
        if (pages > kMaxPages)
            throw vexomir::ArgumentError("too many pages announced: " + std::to_string(pages));
        if (name.isNull()) throw vexomir::NullError("file name is null");
        fos_ = vexomir::make<AtomicFileOutputStream>(vexomir::File(name));
        bos_ = vexomir::make<BufferedOutputStream>(fos_, 8192);
        formFileStart();
        return true;
    } catch (const Error& e) {
        fail(nullptr, &e);
    } catch (const std::bad_alloc&) {
        vexomir::OutOfMemoryError e("out of memory");
        fail(nullptr, &e);
    }
    return false;
}

void SA::formFileStart() {
    k_ = 0;
    offsets_.removeAll();
    // Entry 0 stands for the table's free head row, which makes the first real object number 1.
    offsets_.add(0);
    int n = pagesObject();
    bz_.reset();
    bz_.a("%PDF-1.3");
    writeLine();
    // Bytes above 0x7F in a comment near the top are the PDF convention for marking a file as
    // binary to transfer tools.
    bz_.a(u'%').a(char16_t(0x81)).a(char16_t(0x82)).a(char16_t(0x83)).a(char16_t(0x84));
    writeLine();

    // The catalog must be object 1, because the trailer names it as "/Root 1 0 R".
    startObject();
    writeLines({"<<", "/Type /Catalog"});
    bz_.a("/Pages ").a(int32_t(n)).a(" 0 R");
    writeLine();
    writeLines({">>", "endobj"});

    // Object 2, which the page resources name GS1.
    startObject();
    writeLines({"<<", "/Type /ExtGState", "/SA true", "/LJ 0", ">>", "endobj"});

    static const char* const fonts[] = {
        "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding>>",
        "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding>>",
        "<</Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding /WinAnsiEncoding>>",
        "<</Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding /WinAnsiEncoding>>",
    };
    // The fonts become objects 3 to 6 in array order. Page resources refer to 3 (Helvetica) and 5
    // (Times-Roman) by number, so reordering the array would change the typeface.
    for (const char* f : fonts) {
        startObject();
        bz_.a(f);
        writeLine();
        bz_.a("endobj");
        writeLine();
    }
}

void SA::initPage() {
    blstream_.removeAll();
    bz_.reset();
    bz_.a("/GS1 gs\r\n");
    addStatement();
    // scale is 72 / 144 = 0.5, so a drawing 1190 units wide covers 595 points.
    bz_.a(scale).a(" 0 0 ").a(scale).a(" 0 0 cm\r\n");
    addStatement();
    streamobj_ = 0;
    // Image names are positions in this list, so they start again at IMG0 on each page.
    imageobjs_.removeAll();
}

void SA::writePage() {
    try {
        // Checked before formStreamObj, since compressBL uses def_ without a test and finishFile
        // drops def_.
        if (!bos_) throw vexomir::IOError("no file is open");
        // The content stream goes first because the page object refers to its number through
        // streamobj_.
        formStreamObj();
        formPageObj();
    } catch (const Error& e) {
        blstream_.removeAll();
        fail("SA writePage", &e);
    } catch (const std::bad_alloc&) {
        blstream_.removeAll();
        vexomir::OutOfMemoryError e("out of memory");
        fail("SA writePage", &e);
    }
    blstream_.removeAll();
}

void SA::formStreamObj() {
    compressBL(blstream_, blstream2_);
    startObject();
    streamobj_ = offsets_.size() - 1;
    writeStream("<</Length ", blstream2_, true);
}

void SA::formPageObj() {
    int n = pagesObject();
    startObject();
    pageobjs_.add(offsets_.size() - 1);
    // The parent is written only at the end of the file, but its number is already fixed by the
    // announced page count.
    bz_.a("<</Type /Page /Parent ").a(int32_t(n)).a(" 0 R");
    writeLine();
    bz_.a("/MediaBox [0 0 ").a(int32_t(docpagew_)).b().a(int32_t(docpageh_)).a("]");
    writeLine();
    bz_.a("/Contents ").a(int32_t(streamobj_)).a(" 0 R");
    writeLine();
    if (imageobjs_.size() == 0) {
        bz_.a("/Resources <</ProcSet [/PDF /Text]");
        writeLine();
    } else {
        bz_.a("/Resources <</ProcSet [/PDF /Text /ImageC]");
        writeLine();
        bz_.a("/XObject <<");
        writeLine();
        for (int i = 0; i < imageobjs_.size(); ++i) {
            bz_.a("/IMG").a(int32_t(i)).a(" ").a(int32_t(imageobjs_.get(i))).a(" 0 R");
            writeLine();
        }
        bz_.a(">>");
        writeLine();
    }
    writeLines({"/ExtGState <</GS1 2 0 R>>", "/Font <</F1 3 0 R /F3 5 0 R>>", ">>", ">>", "endobj"});
}

void SA::formImageXObj(int width, int height) {
    startObject();
    // Remembered so that formPageObj can list the image among the page's resources.
    imageobjs_.add(offsets_.size() - 1);
    bz_.a("<</Type /XObject /Subtype /Image");
    writeLine();
    bz_.a("/Width ").a(int32_t(width)).a(" /Height ").a(int32_t(height));
    writeLine();
    bz_.a("/ColorSpace /DeviceRGB /BitsPerComponent 8");
    writeLine();
    // No line end between the data and "endstream" here, unlike the page content.
    writeStream("/Length ", blimage_, false);
}

void SA::finishFile() {
    blstream_.removeAll();
    if (def_) def_->end();
    def_.reset();
    try {
        if (!bos_) throw vexomir::IOError("no file is open");
        formFileEnd();
        bos_->close();
        fos_->commit();
        // Released only after commit, so that an error in any step above still leaves fos_ for
        // fail to abort.
        bos_.reset();
        fos_.reset();
    } catch (const Error& e) {
        fail("SA finishFile", &e);
    } catch (const std::bad_alloc&) {
        vexomir::OutOfMemoryError e("out of memory");
        fail("SA finishFile", &e);
    }
}

void SA::formFileEnd() {
    int n = pagesObject();
    // The two closing objects bypass startObject, which would refuse their numbers; their offsets
    // are kept in p and q instead.
    int written = offsets_.size();  // objects 0 .. written - 1 are in the file
    int64_t p = k_;
    bz_.a(int32_t(n)).a(" 0 obj");
    writeLine();
    bz_.a("<</Type /Pages");
    writeLine();
    bz_.a("/Kids ").a(int32_t(n + 1)).a(" 0 R");
    writeLine();
    // The number of pages actually written, which may be below the number announced.
    bz_.a("/Count ").a(int32_t(pageobjs_.size()));
    writeLine();
    writeLines({">>", "endobj"});

    int64_t q = k_;
    bz_.a(int32_t(n + 1)).a(" 0 obj");
    writeLine();
    bz_.a("[");
    writeLine();
    for (int i = 0; i < pageobjs_.size(); ++i) {
        bz_.a(int32_t(pageobjs_.get(i))).a(" 0 R");
        writeLine();
    }
    writeLines({"]", "endobj"});

    offsetxref1_ = k_;
    if (offsetxref1_ > kMaxOffset) throw vexomir::IOError("file too large for its cross-reference table");
    // Rows run from 0 to n + 1. startObject keeps written from exceeding n, so this comes to n +
    // 2.
    int size = std::max(written, n) + 2;
    bz_.a("xref");
    writeLine();
    bz_.a("0 ").a(int32_t(size));
    writeLine();
    // Each row must be exactly 20 bytes: 18 characters plus the CR LF from writeLine.
    bz_.a("0000000000 65535 f");
    writeLine();
    for (int i = 1; i < written; ++i) {
        bz_.a(tenDigits(offsets_.get(i)).c_str()).a(" 00000 n");
        writeLine();
    }
    // Reserved numbers that were not used are marked free. One announced page without images gives
    // n = 12 and written = 9, so rows 9 to 11 are free and the size is 14.
    for (int i = written; i < n; ++i) {
        bz_.a("0000000000 65535 f");
        writeLine();
    }
    bz_.a(tenDigits(p).c_str()).a(" 00000 n");
    writeLine();
    bz_.a(tenDigits(q).c_str()).a(" 00000 n");
    writeLine();

    writeLines({"trailer", "<<"});
    bz_.a("/Size ").a(int32_t(size));
    writeLine();
    writeLines({"/Root 1 0 R", ">>", "startxref"});
    bz_.a(offsetxref1_);
    writeLine();
    bz_.a("%%EOF");
    writeLine();
}

// ---- compression ----

void SA::compressBL(const BL& input, BL& output) {
    output.removeAll();
    if (input.size() == 0) return;
    // One deflater serves all pages, and each page needs a compressed stream of its own.
    def_->reset();
    int64_t total = 0;
    for (int i = 0; i < input.size(); ++i) total += input.getLength(i);
    if (total > INT32_MAX) throw vexomir::OutOfMemoryError("page content too large");
    ByteArray all(static_cast<int>(total));
    int at = 0;
    for (int i = 0; i < input.size(); ++i) {
        ByteArray b = input.get(i);
        ByteArray::copy(b, 0, all, at, b.length());
        at += b.length();
    }
    def_->setInput(all);
    def_->finish();
    ByteArray work(kContentPiece);
    while (!def_->finished()) {
        int got = def_->deflate(work);
        // The last argument is the index of the final byte, not a length: 5000 bytes are 0 to
        // 4999.
        if (got > 0) output.add(work, 0, got - 1);
    }
}

void SA::compressRGB(const IntArray& pixels, int width, int height, BL& output) {
    output.removeAll();
    if (pixels.isNull() || pixels.length() == 0) return;
    // Limited to the pixels present, in 64 bits so the product cannot overflow; a negative
    // dimension gives 0.
    int64_t count = std::min<int64_t>(int64_t(std::max(width, 0)) * std::max(height, 0), pixels.length());
    auto sink = vexomir::make<A>(pixels.length());
    vexomir::DeflaterOutputStream out(sink, Deflater::kDefaultCompression);
    try {
        // A row's worth of bytes at a time.
        int row = std::max(1, std::min(width, 1 << 16));
        std::vector<int8_t> rgb(size_t(row) * 3);
        for (int64_t at = 0; at < count;) {
            int n = int(std::min<int64_t>(row, count - at));
            const int32_t* px = pixels.data() + at;
            for (int i = 0; i < n; ++i) {
                // The top byte is dropped and the rest stored as red, green, blue: 0xFF336699
                // becomes 33 66 99.
                uint32_t v = uint32_t(px[i]);
                rgb[size_t(i) * 3] = int8_t(v >> 16);
                rgb[size_t(i) * 3 + 1] = int8_t(v >> 8);
                rgb[size_t(i) * 3 + 2] = int8_t(v);
            }
            out.writeRaw(rgb.data(), n * 3);
            at += n;
        }
        // Has to come before the sink is read, because the compressor may still hold back output
        // until it is finished.
        out.finish();
        sink->flush();
    } catch (const vexomir::IOError& e) {
        RunLog::error(std::string(e.className()) + ": " + e.getMessage());
        throw vexomir::RuntimeError("SA IOException in compressRGB");
    }
    const ByteArray& buf = sink->getBuf();
    int total = sink->getCount();
    // Bounded by the byte count, as the array may be longer than its data. 25000 bytes give pieces
    // 0 to 9999, 10000 to 19999 and 20000 to 24999.
    for (int at = 0; at < total; at += kImagePiece)
        output.add(buf, at, std::min(total, at + kImagePiece) - 1);
    try {
        // The pieces are already in output, so an error here is logged and the image is kept.
        out.close();
    } catch (const Error& e) {
        RunLog::error(std::string(e.className()) + ": " + e.getMessage());
    }
}

}  // namespace stirpola
