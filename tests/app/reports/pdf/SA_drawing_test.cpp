// tests/app/reports/pdf/SA_drawing_test.cpp - SA's drawing side: the content lines of every operation, text
// bytes and measures.
#include <gtest/gtest.h>

#include <functional>

#include "app/reports/pdf/SA_pdf_writer.h"
#include "app/reports/pdf/times_roman_metrics.h"
#include "platform/gfx/image.h"
#include "platform/gfx/image_producer.h"
#include "tests/app/reports/pdf/pdf_file_reading.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using vexomir::RasterImage;
using vexomir::testing_support::TempFolder;

// Draws on SA pages and compares the PDF statements they produce byte for byte. Most drawing tests
// go through contentOf, which writes a one-page file, reads it back, inflates the content stream
// and strips the two statements held here, so that an expectation lists just what the drawing
// added. The 0.5 scale makes a drawing unit half a point, which agrees with the 144 DPI checked
// further down. Later tests cover images whose pixels cannot be read, the answers of a page
// without a file, and text measures that must agree with the printed widths.
const std::string kStart = "/GS1 gs\r\n0.5 0 0 0.5 0 0 cm\r\n";

// The content a page 1000 x 1500 units gets from `draw`, without its two opening statements.
std::string contentOf(const std::function<void(SA&)>& draw, const std::function<void(SA&)>& before = {}) {
    // The folder has to outlive the read below, since the PDF lies in it.
    TempFolder tmp;
    std::string path = tmp / "page.pdf";
    auto sa = vexomir::make<SA>();
    // A height of 1500 makes the flip of the y axis easy to follow: PDF counts upwards from the
    // bottom, so y 200 is written as 1300.
    sa->setPageSize(1000, 1500);
    // Runs before the file is started, so a caller can set state while there is no page to write
    // to.
    if (before) before(*sa);
    EXPECT_TRUE(sa->startFile(String(path.c_str()), 1));
    sa->initPage();
    draw(*sa);
    sa->writePage();
    // The file is read back only after it is finished, when the page and the objects it refers to
    // have been written.
    sa->finishFile();
    std::string pdf = TempFolder::read(path);
    // The first /Contents entry belongs to the only page. The 10 skipped characters are the key
    // with its blank, and stoi stops after the object number that follows.
    size_t contents = pdf.find("/Contents ");
    int content = std::stoi(pdf.substr(contents + 10));
    std::string text = testing_support::inflate(testing_support::streamData(pdf, content));
    // Checked before it is cut off, so a changed opening shows up as itself and not as a shifted
    // drawing.
    EXPECT_EQ(text.substr(0, kStart.size()), kStart);
    return text.substr(kStart.size());
}

vexomir::IntArray ints(std::initializer_list<int> v) {
    vexomir::IntArray a(int(v.size()));
    int i = 0;
    for (int x : v) a[i++] = x;
    return a;
}

TEST(SADrawing, OperationsWriteTheirContentLines) {
    vexomir::CharArray abc(3);
    abc[0] = u'a', abc[1] = u'b', abc[2] = u'c';
    // Holds the bytes 0x80 to 0xFF as signed values, -128 to -1. drawBytes must pass them through
    // as they are, whereas drawString converts characters to windows-1252 and writes "?" for those
    // it lacks.
    vexomir::ByteArray high(128);
    for (int i = 0; i < 128; ++i) high[i] = int8_t(128 + i);
    std::string highText;
    for (int i = 128; i < 256; ++i) highText.push_back(char(i));
    // Points are written as 1500 - y. A rectangle is given by its lower left corner, so y 20 with
    // height 40 becomes 1500 - 20 - 40 = 1440, and a height of -4 at y 0 gives 1504. Nothing is
    // clipped: y 1600 is written as -100. Colour parts are divided by 255, so 51 becomes 0.2, with
    // RG for the stroke and rg for the fill.
    struct Case {
        const char* what;
        std::function<void(SA&)> draw;
        // The exact statements, line ends included. An empty string here means the call must leave
        // the page untouched, while empty text still writes a whole text object with "()".
        std::string lines;
    } cases[] = {
        {"empty text", [](SA& g) { g.drawString("", 100, 200); },
         "BT\r\n/F3 17 Tf\r\n100 1300 Td\r\n() Tj\r\nET\r\n"},
        {"escapes", [](SA& g) { g.drawString("a\\b(c)", 0, 0); },
         "BT\r\n/F3 17 Tf\r\n0 1500 Td\r\n(a\\\\b\\(c\\)) Tj\r\nET\r\n"},
        {"windows-1252 bytes", [](SA& g) { g.drawString(u"\u20ac\u2019\u0141\u00e9", 0, 0); },
         "BT\r\n/F3 17 Tf\r\n0 1500 Td\r\n(\x80\x92?\xe9) Tj\r\nET\r\n"},
        {"chars, length 0", [&](SA& g) { g.drawChars(abc, 1, 0, 5, 5); },
         "BT\r\n/F3 17 Tf\r\n5 1495 Td\r\n() Tj\r\nET\r\n"},
        {"chars, a range", [&](SA& g) { g.drawChars(abc, 1, 2, 5, 5); },
         "BT\r\n/F3 17 Tf\r\n5 1495 Td\r\n(bc) Tj\r\nET\r\n"},
        {"bytes unchanged", [&](SA& g) { g.drawBytes(high, 0, 128, 0, 0); },
         "BT\r\n/F3 17 Tf\r\n0 1500 Td\r\n(" + highText + ") Tj\r\nET\r\n"},
        {"font size",
         [](SA& g) {
             // The bold style leaves the font resource at /F3; just the size changes from the
             // default 17 to 20.
             g.setFont(Font("Serif", Font::BOLD, 20));
             g.drawString("x", 1, 2);
         },
         "BT\r\n/F3 20 Tf\r\n1 1498 Td\r\n(x) Tj\r\nET\r\n"},
        {"stroke colour", [](SA& g) { g.setColor(Color(255, 0, 128)); }, "1.0 0.0 0.5019608 RG\r\n"},
        {"black", [](SA& g) { g.setColor(Color::black); }, "0.0 0.0 0.0 RG\r\n"},
        {"fill colour", [](SA& g) { g.setFillColor(Color(51, 255, 0)); }, "0.2 1.0 0.0 rg\r\n"},
        {"line", [](SA& g) { g.drawLine(10, 20, 30, 40); }, "10 1480 m\r\n30 1460 l\r\nS\r\n"},
        {"below the page", [](SA& g) { g.drawLine(-5, 1600, 0, 0); }, "-5 -100 m\r\n0 1500 l\r\nS\r\n"},
        {"rectangle", [](SA& g) { g.drawRect(10, 20, 30, 40); }, "10 1440 30 40 re\r\nS\r\n"},
        {"filled rectangle", [](SA& g) { g.fillRect(10, 20, 30, 40); }, "10 1440 30 40 re\r\nf\r\n"},
        {"negative size", [](SA& g) { g.drawRect(0, 0, -3, -4); }, "0 1504 -3 -4 re\r\nS\r\n"},
        {"round rectangle", [](SA& g) { g.drawRoundRect(10, 20, 100, 50, 20, 8); },
         "30 1480 m\r\n90 1480 l\r\n110 1480 110 1460 v\r\n110 1450 l\r\n110 1430 90 1430 v\r\n30 1430 l\r\n"
         "10 1430 10 1450 v\r\n10 1460 l\r\n10 1480 30 1480 v\r\nS\r\n"},
        {"filled round rectangle, no arc", [](SA& g) { g.fillRoundRect(0, 0, 10, 10, 0, 0); },
         "0 1500 m\r\n10 1500 l\r\n10 1500 10 1500 v\r\n10 1490 l\r\n10 1490 10 1490 v\r\n0 1490 l\r\n"
         "0 1490 0 1490 v\r\n0 1500 l\r\n0 1500 0 1500 v\r\nf\r\n"},
        {"polygon",
         [](SA& g) {
             // The outline ends with "s", which closes the path before stroking it; a polyline
             // ends with "S" and stays open.
             g.drawPolygon(ints({1, 2, 3}), ints({4, 5, 6}), 3);
         },
         "1 1496 m\r\n2 1495 l\r\n3 1494 l\r\ns\r\n"},
        {"polyline cut to the shorter array",
         [](SA& g) {
             // The count of 9 is cut to the shorter array, here the two y values, so the third x
             // is dropped and nothing is read past an end.
             g.drawPolyline(ints({1, 2, 3}), ints({4, 5}), 9);
         },
         "1 1496 m\r\n2 1495 l\r\nS\r\n"},
        {"polygon of one point", [](SA& g) { g.drawPolygon(ints({7}), ints({8}), 1); }, "7 1492 m\r\ns\r\n"},
        {"filled polygon object",
         [](SA& g) {
             // The object form writes the same kind of path as the arrays do; "h f" closes it
             // before filling.
             vexomir::Polygon p;
             p.addPoint(0, 0);
             p.addPoint(10, 0);
             p.addPoint(0, 10);
             g.fillPolygon(p);
         },
         "0 1500 m\r\n10 1500 l\r\n0 1490 l\r\nh f\r\n"},
        {"polygon, count 0", [](SA& g) { g.drawPolygon(ints({1}), ints({1}), 0); }, ""},
        {"polygon, negative count", [](SA& g) { g.fillPolygon(ints({1}), ints({1}), -2); }, ""},
        {"polygon, empty arrays", [](SA& g) { g.drawPolygon(ints({}), ints({}), 3); }, ""},
        {"polygon, null arrays", [](SA& g) { g.drawPolyline(vexomir::IntArray(), vexomir::IntArray(), 3); },
         ""},
        {"not offered",
         [](SA& g) {
             // These calls are accepted and write nothing, so code drawing on a general Graphics
             // can make them on a page. That goes for translate and the clip calls too, which put
             // no statement in the content.
             g.drawOval(0, 0, 5, 5);
             g.fillOval(0, 0, 5, 5);
             g.drawArc(0, 0, 5, 5, 0, 90);
             g.fillArc(0, 0, 5, 5, 0, 90);
             g.clearRect(0, 0, 5, 5);
             g.copyArea(0, 0, 5, 5, 1, 1);
             g.draw3DRect(0, 0, 5, 5, true);
             g.fill3DRect(0, 0, 5, 5, false);
             g.setXORMode(Color::red);
             g.setPaintMode();
             g.translate(3, 3);
             g.setClip(0, 0, 1, 1);
             g.clipRect(0, 0, 1, 1);
             g.dispose();
         },
         ""},
        {"image with a background colour",
         [](SA& g) {
             auto img = RasterImage::create(2, 2);
             // All three forms with a background colour refuse the image by answering false and
             // leave no trace on the page.
             EXPECT_FALSE(g.drawImage(img, 0, 0, Color::white));
             EXPECT_FALSE(g.drawImage(img, 0, 0, 5, 5, Color::white));
             EXPECT_FALSE(g.drawImage(img, 0, 0, 5, 5, 0, 0, 2, 2, Color::white));
         },
         ""},
        {"image in a rectangle",
         [](SA& g) { EXPECT_TRUE(g.drawImage(RasterImage::create(2, 2), 10, 20, 300, 200)); },
         "q\r\n300 0 0 200 10 1280 cm\r\n/IMG0 Do\r\nQ\r\n"},
        {"image by its corners",
         [](SA& g) { EXPECT_TRUE(g.drawImage(RasterImage::create(2, 2), 10, 20, 310, 220, 0, 0, 1, 1)); },
         "q\r\n1 0 0 1 10 1280 cm\r\n300 0 0 200 0 0  cm\r\n/IMG0 Do\r\nQ\r\n"},
    };
    // Each case gets a file of its own, so a colour or font set in one cannot reach the next.
    for (const auto& c : cases) EXPECT_EQ(contentOf(c.draw), c.lines) << c.what;
}

TEST(SADrawing, StateSetBeforeThePageLastsButWritesNothing) {
    std::string lines = contentOf([](SA& g) { g.drawString("t", 0, 0); },
                                  [](SA& g) {
                                      // The colour is set but does not appear in the expected
                                      // lines; the font size does, because each text object names
                                      // its font.
                                      g.setColor(Color(255, 0, 0));
                                      g.setFont(Font("Dialog", 0, 30));
                                  });
    EXPECT_EQ(lines, "BT\r\n/F3 30 Tf\r\n0 1500 Td\r\n(t) Tj\r\nET\r\n");
}

TEST(SADrawing, TextLongerThanOneStatementGoesOnInTheSameTextObject) {
    std::u16string text;
    // Every hundredth character is a parenthesis, 15 in all, and each is written with a backslash.
    // The 1500 characters thus become 1515 bytes, too many for one statement and few enough for
    // two.
    for (int i = 0; i < 1500; ++i) text.push_back(i % 100 == 99 ? u'(' : char16_t(u'a' + i % 26));
    std::string lines = contentOf([&](SA& g) { g.drawString(String(text), 0, 0); });
    std::string runs;
    size_t at = 0, count = 0;
    // A text statement's string is found by the line end before its parenthesis; an escaped one
    // follows a backslash and cannot match. The text holds no closing parenthesis, so the first ")
    // Tj" is the true end.
    while ((at = lines.find("\r\n(", at)) != std::string::npos) {
        size_t end = lines.find(") Tj\r\n", at);
        ASSERT_NE(end, std::string::npos);
        // The 3 takes off the line end and the opening parenthesis, leaving the string's own
        // bytes, escapes counted.
        EXPECT_LE(end - at - 3, 1017u);
        runs += lines.substr(at + 3, end - at - 3);
        at = end;
        ++count;
    }
    EXPECT_EQ(count, 2u);
    std::string expect;
    for (char16_t c : text) {
        if (c == u'(') expect += '\\';
        expect += char(c);
    }
    EXPECT_EQ(runs, expect);
    // The first 26 characters are the opening of the text object, its font and its position.
    EXPECT_EQ(lines.substr(0, 26), "BT\r\n/F3 17 Tf\r\n0 1500 Td\r\n");
    EXPECT_EQ(lines.substr(lines.size() - 4), "ET\r\n");
}

// A picture whose pixels cannot be read is left out and the user told why.
class AbortingSource : public vexomir::ImageProducer {
    // Reports a size and then gives up without sending a pixel, so a reader of the pixels ends
    // with a failure status.
    void produce(vexomir::ImageConsumer& c) override {
        c.setDimensions(4, 3);
        c.imageComplete(vexomir::ImageConsumer::IMAGEABORTED);
    }
};
class UnreadableImage : public Image {
public:
    int getWidth() const override { return 4; }
    int getHeight() const override { return 3; }
    // With no raster to hand out, the pixels have to come from getSource, which aborts.
    Ref<RasterImage> toRaster() override { return nullptr; }
    Ref<vexomir::ImageProducer> getSource() override { return vexomir::make<AbortingSource>(); }
};

TEST(SADrawing, UnreadablePixelsLeaveTheImageOutAndTellTheUser) {
    TempFolder tmp;
    std::vector<std::pair<std::string, std::string>> told;
    // The callback stands in for the message to the user and collects title and text in the order
    // they are told.
    auto sa = vexomir::make<SA>(
        [&](const String& title, const String& text) { told.emplace_back(title.toUtf8(), text.toUtf8()); });
    ASSERT_TRUE(sa->startFile(String((tmp / "x.pdf").c_str()), 1));
    sa->initPage();
    auto img = vexomir::make<UnreadableImage>();
    EXPECT_FALSE(sa->drawImage(img, 0, 0, 10, 10));
    EXPECT_TRUE(sa->drawImage(img, 0, 0)) << "the form at the image's own size answers true";
    // A file that does not exist yields an image object that can be passed on; its size is told as
    // -1x-1 and drawing it fails like the aborted one.
    EXPECT_FALSE(sa->drawImage(RasterImage::load("/nonexistent/picture.png"), 0, 0, 10, 10));
    sa->writePage();
    sa->finishFile();
    // Three messages for three calls: the form that answers true has left its image out and told
    // the user as well, so its answer says nothing about success.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].first, "Write PDF File");
    EXPECT_EQ(told[0].second,
              "Error:\nImage (4x3)\nPixel extraction failed in drawImage.\nStatus Code: 131\nImage omitted "
              "from PDF file.\n");
    EXPECT_EQ(told[2].second,
              "Error:\nImage (-1x-1)\nPixel extraction failed in drawImage.\nStatus Code: 192\nImage omitted "
              "from PDF "
              "file.\n");
    std::string pdf = TempFolder::read(tmp / "x.pdf");
    EXPECT_EQ(pdf.find("/XObject"), std::string::npos);
    // Object 7 is this page's content stream, so the number must follow if the writer numbers its
    // objects differently. Content equal to kStart shows that no part of an image statement was
    // left behind.
    EXPECT_EQ(testing_support::inflate(testing_support::streamData(pdf, 7)), kStart);
}

TEST(SADrawing, ContextQueriesOfAPage) {
    // No file is started and no font set, so these are the answers of a fresh object: font and
    // metrics are null, and asking for a further context gives nullptr.
    SA sa;
    EXPECT_TRUE(sa.getFont().isNull());
    EXPECT_TRUE(sa.getFontMetrics().isNull());
    EXPECT_TRUE(sa.getFontMetrics(Font()).isNull());
    EXPECT_EQ(sa.create(), nullptr);
    EXPECT_EQ(sa.create(0, 0, 5, 5), nullptr);
    EXPECT_EQ(sa.toString().toUtf8(), "");
    EXPECT_EQ(sa.getColor(), Color::black);
    EXPECT_EQ(sa.getFillColor(), Color(192, 192, 192));
    EXPECT_EQ(SA::getDPI(), 144);
    Rectangle clip = sa.getClipBounds();
    // The default page in drawing units: at 144 to the inch, 1190 x 1683 is about 8.26 x 11.69
    // inches.
    EXPECT_EQ(clip.width, 1190);
    EXPECT_EQ(clip.height, 1683);
    EXPECT_TRUE(sa.isPrintGraphics());
}

// Text on a page is measured with the widths it is printed with, also by code that only knows
// it draws on a Graphics.
TEST(SADrawing, MeasuresAreThoseOfTimesRoman) {
    SA sa;
    sa.setFont(Font("Serif", Font::PLAIN, 20));
    // Measuring goes through the base class on purpose, to show that callers who hold a plain
    // Graphics get the same widths.
    const Graphics& g = sa;
    FontMetrics fm = g.getFontMetrics();
    // Each character is rounded up before adding. "Genealogy" therefore measures 88, while
    // rounding its total of 4332 / 50 once would give 87, so a change to the rounding shows here.
    struct Case {
        const char16_t* text;
        int width;  // at size 20: each width / 50, rounded up
    } cases[] = {
        {u"a", 9},                  // 444
        {u"W", 19},                 // 944
        {u" ", 5},                  // 250
        {u"\u20ac\u2019", 10 + 7},  // euro 500, right quote 333
        {u"\u0141", 9},             // not in windows-1252: measured as "?" (444), as printed
        {u"Genealogy", 15 + 9 + 10 + 9 + 9 + 6 + 10 + 10 + 10},
    };
    for (const auto& c : cases) EXPECT_EQ(fm.stringWidth(String(c.text)), c.width) << String(c.text).toUtf8();
    EXPECT_EQ(fm.getAscent(), 14);  // 683
    EXPECT_EQ(fm.getDescent(), 5);  // 217
    EXPECT_EQ(fm.getLeading(), 0);
    // Height is ascent, descent and leading together: 14 + 5 + 0. The first two are rounded up
    // from 13.66 and 4.34.
    EXPECT_EQ(fm.getHeight(), 19);
    // At size 1000 the width equals the table's own figure, and a font named "Dialog" is measured
    // with the same table.
    EXPECT_EQ(g.getFontMetrics(Font("Dialog", 0, 1000)).charWidth(u'm'), 778);
    vexomir::CharArray chars(3);
    chars[0] = u'a', chars[1] = u'W', chars[2] = u'a';
    // The arguments are a start and a length, so this measures "W" and the last "a".
    EXPECT_EQ(fm.charsWidth(chars, 1, 2), 19 + 9);
    // Starting at 2 with length 2 would run past the three characters, which must throw instead of
    // measuring a part.
    EXPECT_THROW(fm.charsWidth(chars, 2, 2), vexomir::IndexError);
}

TEST(SADrawing, WindowsCodePageBytes) {
    // Codes up to 0x7F and from 0xA0 to 0xFF keep their value. The bytes from 0x80 to 0x9F are
    // reached through the characters windows-1252 puts there, as the euro sign 0x20AC gives 0x80,
    // while the control codes 0x80 and 0x81 themselves become "?". So does half of a surrogate
    // pair such as 0xD83D.
    struct Case {
        char16_t c;
        int byte;
    } cases[] = {{u'A', 'A'},    {0x7F, 0x7F},   {0x20AC, 0x80}, {0x2019, 0x92}, {0x0178, 0x9F},
                 {0x00A0, 0xA0}, {0x00FF, 0xFF}, {0x0080, '?'},  {0x0081, '?'},  {0x0141, '?'},
                 {0xFFFD, '?'},  {0xD83D, '?'},  {0x201A, 0x82}, {0x017E, 0x9E}};
    for (const auto& c : cases) EXPECT_EQ(int(winAnsiByte(c.c)), c.byte) << std::hex << int(c.c);
}

}  // namespace
}  // namespace stirpola
