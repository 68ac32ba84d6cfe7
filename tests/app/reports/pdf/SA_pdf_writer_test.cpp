// tests/app/reports/pdf/SA_pdf_writer_test.cpp - SA's file side: exact bytes, object numbers, cross-reference
// table and failures.
#include "app/reports/pdf/SA_pdf_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/image.h"
#include "tests/app/reports/pdf/pdf_file_reading.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using testing_support::inflate;
using testing_support::streamData;
using testing_support::xrefProblems;
using testing_support::xrefRows;
using vexomir::RasterImage;
using vexomir::testing_support::TempFolder;

// Formats one in-use cross-reference row. The format's fixed width of 20 bytes (10 digits, " 00000
// ", "n" and the line end) matters because xrefRows steps through the table 20 bytes at a time.
std::string row(long long offset) {
    char b[32];
    std::snprintf(b, sizeof b, "%010lld 00000 n\r\n", offset);
    return b;
}

// Row 0 and each reserved number that was never used share this same text; unused rows are not
// chained to one another.
const std::string kFree = "0000000000 65535 f\r\n";
// Opens the content of a page before anything is drawn: select the graphics state GS1, then scale
// by 0.5, so one drawing unit is half a point.
const std::string kStart = "/GS1 gs\r\n0.5 0 0 0.5 0 0 cm\r\n";

// Writes a file of `pages` announced pages; `draw` is called once per written page.
template <class Draw>
std::string writeFile(const TempFolder& tmp, int announced, int written, Draw draw) {
    // The order startFile, then initPage, drawing and writePage for each page, then finishFile is
    // what the writer expects. The file is read back only after finishFile, because nothing is
    // left in the folder until then.
    std::string path = tmp / "out.pdf";
    auto sa = vexomir::make<SA>();
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(sa->startFile(String(path.c_str()), announced));
    // `written` may be smaller than `announced`, even 0, which lets callers test numbers that were
    // reserved but not used.
    for (int p = 0; p < written; ++p) {
        sa->initPage();
        draw(*sa, p);
        sa->writePage();
    }
    sa->finishFile();
    return TempFolder::read(path);
}

std::string writeFile(const TempFolder& tmp, int announced, int written) {
    return writeFile(tmp, announced, written, [](SA&, int) {});
}

// Builds the expected file piece by piece and compares it whole. Only the compressed bytes are
// taken from the file itself, so the test does not depend on how well the deflater packs them.
TEST(SA, MinimalFileIsByteExactOutsideItsStream) {
    TempFolder tmp;
    std::string pdf = writeFile(tmp, 1, 1);

    // The catalog, object 1, already names the page tree as object 12, long before that object is
    // written. This works because its number follows from the announced count: 2 x 1 + 10 = 12.
    std::string head =
        "%PDF-1.3\r\n%\x81\x82\x83\x84\r\n"
        "1 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 12 0 R\r\n>>\r\nendobj\r\n"
        "2 0 obj\r\n<<\r\n/Type /ExtGState\r\n/SA true\r\n/LJ 0\r\n>>\r\nendobj\r\n"
        "3 0 obj\r\n<</Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding "
        "/WinAnsiEncoding>>\r\nendobj\r\n"
        "4 0 obj\r\n<</Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding "
        "/WinAnsiEncoding>>\r\nendobj\r\n"
        "5 0 obj\r\n<</Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding "
        "/WinAnsiEncoding>>\r\nendobj\r\n"
        "6 0 obj\r\n<</Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding "
        "/WinAnsiEncoding>>\r\nendobj\r\n";
    ASSERT_EQ(head.size(), 533u);
    std::string data = streamData(pdf, 7);
    EXPECT_EQ(inflate(data), kStart);
    ASSERT_EQ(data.substr(0, 2), "\x78\x01") << "zlib format at level 1";
    // L is the stream's length and d the number of digits needed to print it. Everything after
    // object 7 shifts by d + L, so later offsets are written as a constant plus these two.
    long long L = (long long)data.size(), d = (long long)std::to_string(L).size();

    std::string stream = "7 0 obj\r\n<</Length " + std::to_string(L) +
                         "\r\n/Filter /FlateDecode\r\n>>\r\nstream\r\n" + data +
                         "\r\nendstream\r\nendobj\r\n";
    EXPECT_EQ((long long)stream.size(), 76 + d + L);
    // F1 and F3 are listed although the page draws no text. The box is the default page of 1190 x
    // 1683 units, halved and cut to whole points.
    std::string page =
        "8 0 obj\r\n<</Type /Page /Parent 12 0 R\r\n/MediaBox [0 0 595 841]\r\n/Contents 7 0 R\r\n"
        "/Resources <</ProcSet [/PDF /Text]\r\n/ExtGState <</GS1 2 0 R>>\r\n/Font <</F1 3 0 R /F3 5 0 "
        "R>>\r\n>>\r\n>>\r\n"
        "endobj\r\n";
    EXPECT_EQ(page.size(), 191u);
    std::string pages = "12 0 obj\r\n<</Type /Pages\r\n/Kids 13 0 R\r\n/Count 1\r\n>>\r\nendobj\r\n";
    std::string kids = "13 0 obj\r\n[\r\n8 0 R\r\n]\r\nendobj\r\n";
    EXPECT_EQ(pages.size(), 62u);
    EXPECT_EQ(kids.size(), 31u);
    // The table's own offset adds up the parts before it: 533 + (76 + d + L) + 191 + 62 + 31 = 893
    // + d + L.
    long long x = 893 + d + L;
    // Rows 9 to 11 are free: one announced page reserves numbers 7 to 11, but its content and page
    // objects take only 7 and 8. The page tree still sits at 12 and its list of pages at 13.
    std::string xref = "xref\r\n0 14\r\n" + kFree + row(17) + row(73) + row(133) + row(231) + row(334) +
                       row(434) + row(533) + row(609 + d + L) + kFree + kFree + kFree + row(800 + d + L) +
                       row(862 + d + L);
    std::string trailer = "trailer\r\n<<\r\n/Size 14\r\n/Root 1 0 R\r\n>>\r\nstartxref\r\n" +
                          std::to_string(x) + "\r\n%%EOF\r\n";
    EXPECT_EQ(pdf, head + stream + page + pages + kids + xref + trailer);
}

// Files of several shapes, each checked for matching cross-reference rows and by qpdf.
TEST(SA, CrossReferenceRowsPointAtTheirObjects) {
    auto image = RasterImage::create(3, 2);
    struct Case {
        const char* what;
        int announced, written, images;
        int size;  // of the table
    } cases[] = {
        {"one page", 1, 1, 0, 14},
        {"one page with an image", 1, 1, 1, 14},
        {"five announced by 0", 0, 1, 0, 22},
        {"fewer written than announced", 4, 2, 0, 20},
        {"no page", 3, 0, 0, 18},
        {"three pages, three images", 3, 3, 3, 18},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        std::string pdf = writeFile(tmp, c.announced, c.written, [&](SA& sa, int p) {
            // All images go on the first page, so c.images is the total for the file. With no page
            // written, this callback never runs.
            if (p == 0)
                for (int i = 0; i < c.images; ++i) sa.drawImage(image, 10, 10, 30, 20);
            sa.drawLine(0, 0, 100, 100);
        });
        EXPECT_EQ(xrefProblems(pdf), "") << c.what;
        auto rows = xrefRows(pdf);
        EXPECT_EQ(int(rows.size()), c.size) << c.what;
        // Number of the page tree object, where a count of 0 is treated as 5. For 4 announced
        // pages it is 18, and with the list of pages at 19 the table has 20 rows.
        int n = 2 * (c.announced > 0 ? c.announced : 5) + 10;
        EXPECT_NE(pdf.find("/Pages " + std::to_string(n) + " 0 R"), std::string::npos) << c.what;
        EXPECT_NE(pdf.find("/Count " + std::to_string(c.written) + "\r\n"), std::string::npos) << c.what;
        // First number not handed out: six fixed objects, two for each written page, one for each
        // image. One page with an image gives 7 + 2 + 1 = 10, so rows 10 and 11 must be free;
        // three pages with three images give 16, which equals n, and no row is left over.
        int used = 7 + 2 * c.written + (c.written ? c.images : 0);
        for (int i = used; i < n; ++i) EXPECT_FALSE(rows[i].used) << c.what << " row " << i;
        if (testing_support::haveTool("qpdf")) {
            int st = 0;
            std::string out = testing_support::runCommand("qpdf --check '" + (tmp / "out.pdf") + "'", &st);
            EXPECT_EQ(st, 0) << c.what << "\n" << out;
            // Looked for separately from the exit status, so a warning in the output fails the
            // case on its own.
            EXPECT_EQ(out.find("WARNING"), std::string::npos) << c.what << "\n" << out;
        }
    }
    // Skips only after the loop, so the checks that need no outside tool have run by then.
    if (!testing_support::haveTool("qpdf")) GTEST_SKIP() << "qpdf is not installed (scripts/setup adds it)";
}

TEST(SA, ImageObjectComesBeforeThePageThatShowsIt) {
    TempFolder tmp;
    auto image = RasterImage::create(2, 1);
    // Pixels are 0xAARRGGBB. The alpha byte does not reach the file: six bytes, red, green and
    // blue for each pixel, are expected below.
    image->setRGB(0, 0, int32_t(0xFF102030));
    image->setRGB(1, 0, int32_t(0xFFA0B0C0));
    std::string pdf = writeFile(tmp, 1, 1, [&](SA& sa, int) { sa.drawImage(image, 0, 0); });
    std::string data = streamData(pdf, 7);
    EXPECT_EQ(data.substr(0, 2), "\x78\x9c") << "zlib format at the default level";
    auto rows = xrefRows(pdf);
    // Objects 7 and 8 are adjacent in the file, so the distance between their offsets is the full
    // text of object 7.
    std::string obj = pdf.substr(size_t(rows[7].offset), size_t(rows[8].offset - rows[7].offset));
    // Here "endstream" follows the data directly, whereas a page's content stream has a line end
    // in between.
    EXPECT_EQ(obj,
              "7 0 obj\r\n<</Type /XObject /Subtype /Image\r\n/Width 2 /Height 1\r\n"
              "/ColorSpace /DeviceRGB /BitsPerComponent 8\r\n/Length " +
                  std::to_string(data.size()) + "\r\n/Filter /FlateDecode\r\n>>\r\nstream\r\n" + data +
                  "endstream\r\nendobj\r\n");
    std::string rgb = inflate(data);
    ASSERT_EQ(rgb.size(), 6u);
    unsigned char expect[] = {0x10, 0x20, 0x30, 0xA0, 0xB0, 0xC0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ((unsigned char)rgb[i], expect[i]) << i;
    EXPECT_NE(pdf.find("/Contents 8 0 R\r\n/Resources <</ProcSet [/PDF /Text /ImageC]\r\n/XObject "
                       "<<\r\n/IMG0 7 0 R\r\n>>\r\n"),
              std::string::npos);
    // PDF draws an image in a unit square with y counted from the bottom, so the matrix scales it
    // to 2 x 1 and moves it up. Drawn at y = 0 on a page 1683 units high, it lands at 1683 - 0 - 1
    // = 1682.
    EXPECT_EQ(inflate(streamData(pdf, 8)), kStart + "q\r\n2 0 0 1 0 1682 cm\r\n/IMG0 Do\r\nQ\r\n");
}

TEST(SA, ImageNamesRestartOnEveryPage) {
    TempFolder tmp;
    auto image = RasterImage::create(1, 1);
    // Two announced pages reserve 2 x 2 + 3 = 7 numbers, 7 to 13. Three images and two pages use
    // exactly those.
    std::string pdf = writeFile(tmp, 2, 2, [&](SA& sa, int p) {
        sa.drawImage(image, 0, 0);
        if (p == 0) sa.drawImage(image, 5, 5);
    });
    // Page 1: images 7 and 8, content 9, page 10; page 2: image 11, content 12, page 13.
    EXPECT_NE(pdf.find("/XObject <<\r\n/IMG0 7 0 R\r\n/IMG1 8 0 R\r\n>>"), std::string::npos);
    EXPECT_NE(pdf.find("/XObject <<\r\n/IMG0 11 0 R\r\n>>"), std::string::npos);
    std::string page1 = inflate(streamData(pdf, 9)), page2 = inflate(streamData(pdf, 12));
    EXPECT_NE(page1.find("/IMG1 Do"), std::string::npos);
    EXPECT_NE(page2.find("/IMG0 Do"), std::string::npos);
    EXPECT_EQ(page2.find("/IMG1"), std::string::npos);
}

TEST(SA, LargeImageDataIsWrittenWhole) {
    TempFolder tmp;
    // Noise compresses badly, so the data spans several pieces of 10000 bytes.
    int w = 120, h = 100;
    auto image = RasterImage::create(w, h);
    // A fixed seed gives the same picture on every run; unsigned arithmetic makes the wraparound
    // below well defined.
    uint32_t seed = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            image->setRGB(x, y, int32_t(0xFF000000u | (seed >> 8)));
        }
    std::string pdf = writeFile(tmp, 1, 1, [&](SA& sa, int) { sa.drawImage(image, 0, 0, 100, 100); });
    std::string data = streamData(pdf, 7);
    // The raw data is 120 x 100 x 3 = 36000 bytes. More than 20000 after compression means at
    // least three pieces, so a full piece lies between the first and the last.
    EXPECT_GT(data.size(), 20000u);
    std::string rgb = inflate(data);
    ASSERT_EQ(rgb.size(), size_t(w * h * 3));
    // The final byte is the blue of the bottom right pixel, which would be missing or wrong if the
    // last, partly filled piece were lost.
    uint32_t p = uint32_t(image->getRGB(w - 1, h - 1));
    EXPECT_EQ((unsigned char)rgb[rgb.size() - 1], p & 0xFF);
    EXPECT_EQ(xrefProblems(pdf), "");
}

// The size in points is the size in units halved and rounded down: format 0 is 4767 units wide,
// and 4767 / 2 gives 2383.
TEST(SA, PageSizesFromTheFormatTable) {
    struct Case {
        int format, pointsW, pointsH, unitsW, unitsH;
    } cases[] = {
        {0, 2383, 3370, 4767, 6740}, {1, 1684, 2383, 3368, 4767}, {2, 1190, 1684, 2381, 3368},
        {3, 841, 1190, 1683, 2381},  {4, 595, 841, 1190, 1683},   {5, 419, 595, 839, 1190},
        {6, 297, 419, 594, 839},     {7, 209, 297, 419, 594},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        std::string path = tmp / "size.pdf";
        auto sa = vexomir::make<SA>();
        sa->setPageSize(c.format);
        EXPECT_EQ(sa->getPageWidth(), c.unitsW) << c.format;
        EXPECT_EQ(sa->getPageHeight(), c.unitsH) << c.format;
        sa->startFile(String(path.c_str()), 1);
        sa->initPage();
        sa->writePage();
        sa->finishFile();
        std::string box =
            "/MediaBox [0 0 " + std::to_string(c.pointsW) + " " + std::to_string(c.pointsH) + "]";
        EXPECT_NE(TempFolder::read(path).find(box), std::string::npos) << c.format;
    }
    SA sa;
    // 1191 is not a width in the table, so the last check would notice if a refused format had
    // changed the size.
    sa.setPageSize(1191, 1683);
    EXPECT_EQ(sa.getPageHeight(), 1683);
    // 8 and -1 lie just outside the valid range of 0 to 7.
    EXPECT_THROW(sa.setPageSize(8), vexomir::IndexError);
    EXPECT_THROW(sa.setPageSize(-1), vexomir::IndexError);
    EXPECT_EQ(sa.getPageWidth(), 1191) << "a bad format changes nothing";
}

// More objects than the numbers reserved at the start would make the cross-reference table
// lie; the writer refuses the object, removes the unfinished file and leaves an older one.
TEST(SA, ObjectsBeyondTheReservedNumbersFailCleanly) {
    auto image = RasterImage::create(1, 1);
    {
        TempFolder tmp;
        std::string path = tmp.write("out.pdf", "older file");
        auto sa = vexomir::make<SA>();
        ASSERT_TRUE(sa->startFile(String(path.c_str()), 1));
        // One page announced: room for 1 x 2 + 3 = 5 objects after object 6.
        sa->initPage();
        // Images take 7 to 9 and the page's content and page objects 10 and 11, which fills the
        // reservation exactly.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(sa->drawImage(image, 0, 0, 1, 1));
        sa->writePage();
        testing::internal::CaptureStdout();
        sa->initPage();
        // initPage still succeeds since it needs no number. The content stream of this second page
        // would be object 12, which belongs to the page tree.
        EXPECT_THROW(sa->writePage(), vexomir::RuntimeError);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "SA Problem writing PDF File\n");
        EXPECT_EQ(TempFolder::read(path), "older file");
        // The single entry is the older file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 1)
            << "no partial file left";
        // The failure sticks to the writer: a later finishFile throws under its own name instead
        // of completing a broken file.
        try {
            sa->finishFile();
            ADD_FAILURE() << "finishFile after a failure must fail";
        } catch (const vexomir::RuntimeError& e) {
            EXPECT_STREQ(e.what(), "SA finishFile");
        }
    }
    {
        TempFolder tmp;
        std::string path = tmp / "out.pdf";
        auto sa = vexomir::make<SA>();
        ASSERT_TRUE(sa->startFile(String(path.c_str()), 1));
        sa->initPage();
        // Objects 7 to 11 are free for images; the content stream would then need 12.
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(sa->drawImage(image, 0, 0, 1, 1));
        testing::internal::CaptureStdout();
        try {
            // Here the limit is hit while drawing, so the error comes from drawImage and not from
            // writePage.
            sa->drawImage(image, 0, 0, 1, 1);
            ADD_FAILURE() << "object 12 must be refused";
        } catch (const vexomir::RuntimeError& e) {
            EXPECT_STREQ(e.what(), "SA formImageXObj");
        }
        // Ends the capture, which would otherwise swallow later output; the text itself is not
        // checked.
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 0);
    }
}

TEST(SA, FileThatCannotBeMadeIsReportedAtEveryStep) {
    TempFolder tmp;
    std::string parent = tmp.write("plain", "a regular file");
    // A path below a regular file cannot be created, whatever rights the user running the test
    // has.
    std::string path = parent + "/out.pdf";
    auto sa = vexomir::make<SA>();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // startFile reports failure by returning false. initPage and drawString then pass without
    // throwing, and writePage is the first call that does.
    EXPECT_FALSE(sa->startFile(String(path.c_str()), 1));
    sa->initPage();
    sa->drawString("text", 10, 10);
    try {
        sa->writePage();
        ADD_FAILURE() << "writePage without a file must fail";
    } catch (const vexomir::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "SA writePage");
    }
    EXPECT_THROW(sa->finishFile(), vexomir::RuntimeError);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    // Three lines for three failing calls: startFile, writePage and finishFile.
    EXPECT_EQ(out, "SA Problem writing PDF File\nSA Problem writing PDF File\nSA Problem writing PDF File\n");
    EXPECT_NE(err.find("IOError"), std::string::npos) << err;
    EXPECT_EQ(TempFolder::read(parent), "a regular file");
}

TEST(SA, PageCountWhoseObjectNumbersOverflowIsRefused) {
    TempFolder tmp;
    auto sa = vexomir::make<SA>();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The page tree's number would be 2 x 2147483647 + 10, far beyond a 32-bit int.
    EXPECT_FALSE(sa->startFile(String((tmp / "out.pdf").c_str()), INT32_MAX));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SA Problem writing PDF File\n");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("too many pages announced: 2147483647"),
              std::string::npos);
    // Nothing, not even an unfinished file, is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 0);
}

TEST(SA, UnfinishedFileIsDroppedWithTheWriter) {
    TempFolder tmp;
    {
        // The inner scope releases the writer without finishFile, although its one announced page
        // is complete. The folder must be empty afterwards, so writing every page is not enough to
        // keep a file.
        auto sa = vexomir::make<SA>();
        ASSERT_TRUE(sa->startFile(String((tmp / "out.pdf").c_str()), 1));
        sa->initPage();
        sa->writePage();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 0);
}

}  // namespace
}  // namespace stirpola
