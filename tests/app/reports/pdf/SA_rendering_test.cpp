// tests/app/reports/pdf/SA_rendering_test.cpp - SA's files as a PDF reader sees them: text read back, text
// widths, the rendered page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "app/reports/pdf/SA_pdf_writer.h"
#include "platform/gfx/image.h"
#include "tests/app/reports/pdf/pdf_file_reading.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using testing_support::haveTool;
using testing_support::runCommand;
using vexomir::RasterImage;
using vexomir::testing_support::TempFolder;

std::string shellWord(const std::string& path) {
    return "'" + path + "'";
}

// A one-page file drawn by `draw` on a page of w x h drawing units.
template <class Draw>
std::string writePage(const TempFolder& tmp, int w, int h, Draw draw) {
    std::string path = tmp / "page.pdf";
    auto sa = vexomir::make<SA>();
    sa->setPageSize(w, h);
    EXPECT_TRUE(sa->startFile(String(path.c_str()), 1));
    sa->initPage();
    draw(*sa);
    sa->writePage();
    sa->finishFile();
    return path;
}

TEST(SARendering, TextIsReadBackWithItsWindowsCodePageCharacters) {
    if (!haveTool("pdftotext"))
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup adds poppler-utils)";
    TempFolder tmp;
    std::u16string longText;
    for (int i = 0; i < 1200; ++i) longText.push_back(char16_t(u'a' + i % 26));
    std::string path = writePage(tmp, 2000, 800, [&](SA& g) {
        g.setFont(Font("Serif", Font::PLAIN, 24));
        g.drawString(u"Price 5 \u20ac \u2014 it\u2019s \u201cquoted\u201d (sic) \\ done", 20, 100);
        g.drawString(u"\u0141\u00f3d\u017a", 20, 200);
        g.setFont(Font("Serif", Font::PLAIN, 2));
        g.drawString(String(longText), 20, 300);
    });
    std::string out = runCommand("pdftotext -enc UTF-8 -nopgbrk " + shellWord(path) + " -");
    EXPECT_NE(out.find("Price 5 \u20ac \u2014 it\u2019s \u201cquoted\u201d (sic) \\ done"), std::string::npos)
        << out;
    EXPECT_NE(out.find("?\u00f3d?"), std::string::npos)
        << out;  // neither U+0141 nor U+017A is in windows-1252
    std::string flat;
    for (char c : out)
        if (c >= 'a' && c <= 'z') flat.push_back(c);
    std::string expect;
    for (char16_t c : longText) expect.push_back(char(c));
    EXPECT_NE(flat.find(expect), std::string::npos) << "the whole long text is printed";
}

// What getFontMetrics measures is what a reader places: the right edge of a measured word lies
// at the measured width, never beyond it.
TEST(SARendering, MeasuredWidthIsPrintedWidth) {
    if (!haveTool("pdftotext"))
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup adds poppler-utils)";
    TempFolder tmp;
    const char16_t* words[] = {u"Genealogy", u"WWWWWWWWWW", u"iiiiiiiiiiiiiiiiiiii", u"Stirpola\u2019s"};
    std::vector<int> widths;
    std::string path = writePage(tmp, 2000, 1000, [&](SA& g) {
        g.setFont(Font("Serif", Font::PLAIN, 40));
        int y = 100;
        for (const char16_t* w : words) {
            g.drawString(String(w), 200, y);
            widths.push_back(g.getFontMetrics().stringWidth(String(w)));
            y += 100;
        }
    });
    std::string html = tmp / "page.html";
    runCommand("pdftotext -bbox " + shellWord(path) + " " + shellWord(html));
    std::string boxes = TempFolder::read(html);
    std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"");
    std::vector<std::pair<double, double>> found;
    for (std::sregex_iterator it(boxes.begin(), boxes.end(), word), end; it != end; ++it)
        found.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    ASSERT_EQ(found.size(), 4u) << boxes;
    for (size_t i = 0; i < found.size(); ++i) {
        double left = 100.0, right = (200.0 + widths[i]) / 2;  // points: half a drawing unit
        EXPECT_NEAR(found[i].first, left, 0.01) << i;
        EXPECT_LE(found[i].second, right + 0.01) << i;
        // Each character is measured rounded up to whole units: at most half a point each.
        EXPECT_GE(found[i].second, right - 0.5 * std::char_traits<char16_t>::length(words[i])) << i;
    }
}

// The reference picture: text, lines, outlines, fills, colours and a picture on a small page.
void drawReferencePage(SA& g) {
    auto img = RasterImage::create(2, 2);
    img->setRGB(0, 0, int32_t(0xFFFF0000));
    img->setRGB(1, 0, int32_t(0xFF00C000));
    img->setRGB(0, 1, int32_t(0xFF0000FF));
    img->setRGB(1, 1, int32_t(0xFFFFC000));
    g.setColor(Color(255, 0, 0));
    g.drawRect(20, 20, 160, 100);
    g.setFillColor(Color(0, 0, 255));
    g.fillRect(200, 20, 80, 60);
    g.setColor(Color(0, 128, 0));
    g.drawLine(20, 280, 380, 200);
    g.drawRoundRect(300, 20, 80, 60, 20, 20);
    g.setFillColor(Color(255, 160, 0));
    g.fillRoundRect(300, 100, 80, 40, 10, 10);
    vexomir::Polygon tri;
    tri.addPoint(40, 250);
    tri.addPoint(100, 250);
    tri.addPoint(70, 200);
    g.setFillColor(Color(0, 160, 0));
    g.fillPolygon(tri);
    g.drawImage(img, 200, 100, 60, 60);
    g.setFillColor(Color(0, 0, 0));
    g.setFont(Font("Serif", Font::PLAIN, 28));
    g.drawString(u"Stirpola \u20ac\u2019", 30, 80);
}

TEST(SARendering, PageLooksLikeItsReferencePicture) {
    if (!haveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed (scripts/setup adds poppler-utils)";
    TempFolder tmp;
    std::string path = writePage(tmp, 400, 300, drawReferencePage);
    std::string png = tmp / "page";
    int st = 0;
    std::string out =
        runCommand("pdftoppm -r 72 -png -singlefile " + shellWord(path) + " " + shellWord(png), &st);
    ASSERT_EQ(st, 0) << out;
    auto got = RasterImage::read(String((png + ".png").c_str()));
    std::string reference = std::string(STIRPOLA_TEST_DATA) + "/app/reports/pdf/sa_page.png";
    // STIRPOLA_KEEP_PICTURES=<folder> keeps the file and its picture there, to be looked at.
    if (const char* keep = std::getenv("STIRPOLA_KEEP_PICTURES")) {
        got->writePng(String((std::string(keep) + "/sa_page.png").c_str()));
        std::filesystem::copy_file(path, std::string(keep) + "/sa_page.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    auto want = RasterImage::read(String(reference.c_str()));
    ASSERT_EQ(got->getWidth(), 200);
    ASSERT_EQ(got->getHeight(), 150);
    ASSERT_EQ(want->getWidth(), 200);
    ASSERT_EQ(want->getHeight(), 150);
    // Glyph edges may be smoothed differently from one renderer release to the next; shapes,
    // colours and the picture may not move.
    int differ = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            uint32_t a = uint32_t(got->getRGB(x, y)), b = uint32_t(want->getRGB(x, y));
            for (int shift : {0, 8, 16})
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 64) {
                    ++differ;
                    break;
                }
        }
    EXPECT_LE(differ, 150) << "pixels that differ from " << reference;
}

}  // namespace
}  // namespace stirpola
