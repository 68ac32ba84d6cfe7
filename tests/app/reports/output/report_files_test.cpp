// tests/app/reports/output/report_files_test.cpp - report CSV files, report PDF files (checked with qpdf and
// pdftotext) and printing through a recording stand-in for the spooler.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "app/reports/output/PH_printer.h"
#include "app/reports/output/open_data_files.h"
#include "app/reports/output/report_csv.h"
#include "app/reports/output/report_pdf.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/lang/lang_errors.h"
#include "platform/window/frame.h"
#include "platform/window/print_dialog.h"
#include "tests/app/reports/output/report_output_support.h"
#include "tests/platform/io/fifo_reader.h"

using namespace stirpola;
using namespace stirpola::output_test;
using vexomir::BH;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// Two PDF tests skip without these programs. The print tests still run and leave out only their
// checks of the printed page's text.
bool tools() {
    return testing_support::haveTool("qpdf") && testing_support::haveTool("pdftotext");
}

}  // namespace

// ---- CSV ----

TEST(ReportCsv, RowsOfPersonLines) {
    // The id is the text between the brackets, zeros kept, and a comma parts the surname from the
    // other names. Without a comma the surname column is empty and the whole text goes into the
    // third. A second blank after the bracket has the same effect even when a comma follows, as
    // the Ritter line shows. Quotes inside a value are doubled.
    struct Case {
        const char* line;
        const char* row;
    } cases[] = {
        {"[000012] SMITH, John William", "\"000012\",\"SMITH\",\"John William\""},
        {"[12] Smith", "\"12\",\"\",\"Smith\""},
        {"[7] O\"Brien, Pat \"Red\"", "\"7\",\"O\"\"Brien\",\"Pat \"\"Red\"\"\""},
        {"[000281]  Ritter, Ludwig", "\"000281\",\"\",\"Ritter, Ludwig\""},
        {"[3] Ł, Zoë", "\"3\",\"Ł\",\"Zoë\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportCsv::row(String(c.line).toCharArray()).toUtf8(), c.row) << c.line;
    // The first blank ends the id, so a line with no blank, or with nothing before it, cannot be
    // split and is refused instead of giving an odd row.
    for (const char* bad : {"nospace", " leading blank"})
        EXPECT_THROW(ReportCsv::row(String(bad).toCharArray()), vexomir::ArgumentError) << bad;
}

// The steps build on each other through one path: two rows, then the heading alone, then a failure
// that must leave that heading alone. The number returned counts the rows without the heading.
TEST(ReportCsv, FileStopsAtTheFirstBlankLineAndAFailureKeepsThePreviousFile) {
    TempFolder t;
    std::string path = t / "persons.csv";
    EXPECT_EQ(ReportCsv::write(String(path), *report(2)), 2);
    EXPECT_EQ(TempFolder::read(path),
              "\"Id\",\"Surname\",\"Other Names\"\n\"000001\",\"\",\"Person number 1\"\n"
              "\"000002\",\"\",\"Person number 2\"\n");
    EXPECT_EQ(ReportCsv::write(String(path), *report(0)), 0) << "line 3 blank: the heading only";
    EXPECT_EQ(TempFolder::read(path), "\"Id\",\"Surname\",\"Other Names\"\n");

    Ref<BH> broken = linesOf({"title", "file", "", "[1] A, B", "unsplittable", "[2] C, D"});
    try {
        ReportCsv::write(String(path), *broken);
        ADD_FAILURE() << "a line without a blank must fail";
    } catch (const vexomir::ArgumentError& e) {
        EXPECT_EQ(e.getMessage(), "line 5: the line has no blank. The previous file is unchanged.");
    }
    EXPECT_EQ(TempFolder::read(path), "\"Id\",\"Surname\",\"Other Names\"\n") << "the file before, whole";
    try {
        // The list still holds its bad line, yet an IOError is expected and not an ArgumentError:
        // the missing folder has to be noticed before the rows are reached.
        ReportCsv::write(String(t / "none/x.csv"), *broken);
        ADD_FAILURE() << "a missing folder must fail";
    } catch (const vexomir::IOError& e) {
        EXPECT_NE(e.getMessage().find(". No file was written."), std::string::npos) << e.getMessage();
    }
}

// ---- PDF ----

TEST(ReportPdf, PagesOfAHeadedReport) {
    if (!tools()) GTEST_SKIP() << "qpdf or pdftotext is not installed (scripts/setup adds them)";
    TempFolder t;
    // Body lines are those from line 2: 62 fill one page, 63 need two.
    struct Case {
        int data;
        bool trailer;
        // A report has 3 heading lines, its data and 4 more lines with a trailer; the first 2 go
        // into the page header. With 200 data lines that is 3 + 200 + 4 - 2 = 205 body lines, and
        // 205 / 62 rounded up is 4 pages.
        int pages;
    } cases[] = {
        {61, false, 1},
        {62, false, 2},
        {200, true, 4},
        {0, false, 1},
    };
    for (const auto& c : cases) {
        Ref<BH> lines = report(c.data, c.trailer);
        std::string path = t / ("r" + std::to_string(c.data) + ".pdf");
        // The writer gets the caller's own list, not a copy, so its size is compared before and
        // after.
        int before = lines->size();
        EXPECT_EQ(ReportPdf::write(String(path), lines, Card::none, true), c.pages) << c.data;
        EXPECT_EQ(lines->size(), before);
        EXPECT_EQ(qpdfProblems(path), "") << c.data;
        // The page count is checked three ways: as returned by the writer, as read from the
        // finished file, and as printed in "Page 1 of n".
        EXPECT_EQ(pdfPages(path), c.pages) << c.data;
        std::string text = pdfText(path);
        EXPECT_NE(text.find("Page 1 of " + std::to_string(c.pages)), std::string::npos)
            << text.substr(0, 300);
        EXPECT_NE(text.find("Date Produced: 2026-01-02 03:04:05"), std::string::npos);
        EXPECT_NE(text.find("File name: family.ged"), std::string::npos);
        // Every data line, in order.
        size_t at = 0;
        for (int i = 1; i <= c.data; i++) {
            std::string id = std::to_string(i);
            size_t next = text.find("[" + std::string(6 - id.size(), '0') + id + "] Person number " + id, at);
            ASSERT_NE(next, std::string::npos) << "line " << i << " of " << c.data;
            at = next;
        }
    }
    Ref<BH> two = report(0, false);
    // Taking out the blank third line leaves just the two header lines, so the body is empty; it
    // must still give one page and not "1 of 0".
    two->remove(2);
    std::string path = t / "header-only.pdf";
    ReportPdf::write(String(path), two, Card::none, true);
    EXPECT_NE(pdfText(path).find("Page 1 of 1"), std::string::npos) << "a header alone is one page of one";
}

TEST(ReportPdf, CardsLongLinesAndShortLists) {
    if (!tools()) GTEST_SKIP() << "qpdf or pdftotext is not installed (scripts/setup adds them)";
    TempFolder t;
    std::vector<std::string> card;
    for (int i = 0; i < 31; i++) card.push_back("card line " + std::to_string(i));
    std::string path = t / "card.pdf";
    EXPECT_EQ(ReportPdf::write(String(path), linesOf(card), Card::inch5x3, false), 3)
        << "31 lines: 3 cards of 15";
    EXPECT_EQ(qpdfProblems(path), "");
    // PDF sizes are in points, 72 to the inch: 5 x 72 = 360 and 3 x 72 = 216. The text is looked
    // for in the raw bytes of the file.
    EXPECT_NE(TempFolder::read(path).find("/MediaBox [0 0 360 216]"), std::string::npos)
        << "a 5 x 3 inch page";
    std::string text = pdfText(path);
    EXPECT_EQ(text.find("Page 1"), std::string::npos) << "cards carry no page header";
    EXPECT_LT(text.find("card line 28"), text.find("card line 30"));

    // A line far wider than the page is split; every word arrives, in order.
    std::string words;
    for (int i = 0; i < 200; i++) words += "word" + std::to_string(i) + " ";
    // The two long lines test different splits: the first has blanks to break at, while the 3,000
    // z's offer none and must still give a readable PDF.
    Ref<BH> lines = linesOf({"Title", "File name: x", "", words, "[" + std::string(3000, 'z') + "]", "end"});
    path = t / "long.pdf";
    ReportPdf::write(String(path), lines, Card::none, true);
    EXPECT_EQ(qpdfProblems(path), "");
    text = pdfText(path);
    size_t at = 0;
    for (int i = 0; i < 200; i++) {
        size_t next = text.find("word" + std::to_string(i) + " ", at);
        // A word at the end of a split piece is followed by a line break and not a blank. One of
        // the two must follow in either search, or "word1" would match inside "word10".
        if (next == std::string::npos) next = text.find("word" + std::to_string(i) + "\n", at);
        ASSERT_NE(next, std::string::npos) << i;
        at = next;
    }
    EXPECT_EQ(String::fromChars(lines->get(3)).toUtf8(), words) << "the caller's lines stay whole";
    EXPECT_EQ(text.find("Title"), std::string::npos) << "a title line under 35 characters draws no title";
    std::string plain = "A title line long enough but without the date part at its end";
    path = t / "plain-title.pdf";
    ReportPdf::write(String(path), linesOf({plain, "File name: y", "", "body"}), Card::none, true);
    EXPECT_NE(pdfText(path).find(plain), std::string::npos) << "drawn whole at the left";

    // Shorter than its header: one page, nothing read past the end.
    for (int n : {0, 1}) {
        path = t / ("short" + std::to_string(n) + ".pdf");
        std::vector<std::string> l(static_cast<size_t>(n), "only");
        EXPECT_EQ(ReportPdf::write(String(path), linesOf(l), Card::none, true), 1);
        EXPECT_EQ(qpdfProblems(path), "");
    }
}

TEST(ReportPdf, AFileThatCannotBeMadeFailsAndLeavesNothing) {
    TempFolder t;
    // A plain file stands where the path needs a folder, so the file cannot be created whatever
    // rights the user running the test has.
    std::string blocker = t.write("plain", "x");
    EXPECT_THROW(ReportPdf::write(String(blocker + "/r.pdf"), report(3), Card::none, true),
                 vexomir::Error);
    EXPECT_FALSE(fs::exists(blocker + "/r.pdf"));
}

// ---- printing ----

namespace {

// Printing works with process-wide state: the scripted dialog answers, the user folder and the log
// sink. Each test points these at its own members and gives them back afterwards. The settings
// file and the PDF folder therefore lie under the temporary work folder, and log lines and notices
// are collected for the checks.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        vexomir::PrintDialog::clearScriptedAnswers();
        // userdir() gives a reference to the shared setting, so the old value has to be copied
        // before the next line overwrites it.
        keptDir = FrameSettings::userdir();
        FrameSettings::userdir() = String(work.path());
        RunLog::setSink([this](const std::string& l) { log.push_back(l); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must be taken out before the fixture is
        // destroyed.
        RunLog::setSink(nullptr);
        FrameSettings::userdir() = keptDir;
        vexomir::PrintDialog::clearScriptedAnswers();
    }
    // Scripts the answer to the next dialog and must be called before the print that asks. False
    // stands for Cancel, even though a paper is chosen.
    void answer(bool ok) {
        vexomir::PrintDialog::scriptNextAnswer([ok](vexomir::PrintChoices& c) {
            c.paper = String("a4");
            return ok;
        });
    }
    TempFolder work;
    String keptDir;
    std::vector<std::string> log;
    std::vector<std::string> notices;
    PH::Notice notice = [this](const String& title, const String& text) {
        notices.push_back(title.toUtf8() + ": " + text.toUtf8());
    };
    vexomir::Font font{String("Serif"), vexomir::Font::PLAIN, 15};
    // The window that prints (never shown).
    Ref<vexomir::Frame> owner = make<vexomir::Frame>(String("Owner"));
    // The name is captured by value: the lambda runs later, inside print, when a temporary passed
    // here no longer exists.
    void answerToFile(const std::string& name) {
        vexomir::PrintDialog::scriptNextAnswer([name](vexomir::PrintChoices& c) {
            c.paper = String("a4");
            c.toFile = true;
            c.fileName = String(name);
            return true;
        });
    }
};

// The grey levels of a page rendered at 300 dots per inch (pdftoppm's PGM); empty when the
// renderer is missing or fails.
struct Gray {
    // The pixels are one byte each, row after row from the top, so px holds w * h bytes. A width
    // of 0 means that nothing was rendered.
    int w = 0, h = 0;
    std::string px;
    // Plain char may be signed, and white, 255, would then come out as -1; the cast keeps the
    // levels at 0 to 255.
    int at(int x, int y) const { return static_cast<unsigned char>(px[static_cast<size_t>(y) * w + x]); }
    // The darkest pixel within a pixel of (x, y): a one-unit line may be drawn half a pixel off.
    int near(int x, int y) const {
        // Starts at white and keeps the lowest level found. Neighbours outside the page are passed
        // over, so a point on an edge can be asked for: at (0, 5) only columns 0 and 1 are read.
        int v = 255;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h) v = std::min(v, at(x + dx, y + dy));
        return v;
    }
};
// Renders the first page only. Each failure gives an empty Gray rather than a test failure, so
// callers must check w before they read pixels.
Gray render(const std::string& pdf, const std::string& stem) {
    Gray g;
    int st = 0;
    testing_support::runCommand("pdftoppm -r 300 -gray -f 1 -l 1 '" + pdf + "' '" + stem + "'", &st);
    if (st != 0) return g;
    std::string data;
    // pdftoppm pads the page number to the width of the document's last page number, so page 1 of
    // a 12-page file ends in "-01".
    for (const char* suffix : {"-1.pgm", "-01.pgm", "-001.pgm"})
        if (fs::exists(stem + suffix)) data = TempFolder::read(stem + suffix);
    if (data.rfind("P5", 0) != 0) return g;
    std::istringstream in(data);
    std::string magic;
    int maxval = 0;
    in >> magic >> g.w >> g.h >> maxval;
    // Exactly one whitespace byte parts the header from the binary pixels. Skipping all whitespace
    // here would also swallow leading pixels whose value happens to be that of a blank or line
    // break.
    in.get();
    g.px = data.substr(static_cast<size_t>(in.tellg()));
    // A file cut short is turned into an empty image, so at() is not led past the end of px.
    if (g.px.size() < static_cast<size_t>(g.w) * g.h) g.w = g.h = 0;
    return g;
}

}  // namespace

TEST_F(PrintTest, NothingIsPrintedWithoutAnOwnerWindow) {
    FakePrograms fake;
    fake.recordingLp();
    auto ph = make<PH>(notice);
    ph->print(nullptr, String("RPT140"), report(3), font, true, Card::none);
    ph->print(nullptr, String("A note"), linesOf({"one"}), font);
    ph->printImage(nullptr, String("Image Viewer"), vexomir::RasterImage::create(10, 10), 1.0f,
                   String("a.png").toCharArray(), 10, 10, 10, 10);
    EXPECT_FALSE(fs::exists(fake.t / "args")) << "no dialog asked, nothing spooled";
    EXPECT_FALSE(fs::exists(work / "CONFIG/PRINT.PRP"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(PrintTest, APrintToAFileGoesIntoThePdfFolderAndReplacesNothingUnasked) {
    FakePrograms fake;
    fake.recordingLp();
    auto ph = make<PH>(notice);
    std::vector<std::string> asked;
    // The question captures this flag by reference, so changing it later changes the answer of the
    // same printer object.
    bool yes = false;
    ph->setQuestion([&](const String& title, const String& text) {
        asked.push_back(title.toUtf8() + ": " + text.toUtf8());
        return yes;
    });
    // A name alone: into the working folder's PDF folder (made when missing), not the
    // process's folder; nothing spooled.
    answerToFile("note.pdf");
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    std::string target = work / "PDF/note.pdf";
    ASSERT_TRUE(fs::exists(target)) << (notices.empty() ? "" : notices.front());
    // rfind with position 0 matches only at the very start, where a PDF has its signature.
    EXPECT_EQ(TempFolder::read(target).rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(fs::exists("note.pdf"));
    EXPECT_FALSE(fs::exists(fake.t / "args"));
    EXPECT_TRUE(asked.empty());
    // The same name again (kept in the settings): asked; No keeps the file, Yes replaces it.
    work.write("PDF/note.pdf", "kept");
    // This answer sets neither the name nor the choice of a file. Both must come from the settings
    // saved by the print before, or the question about replacing would not be asked.
    vexomir::PrintDialog::scriptNextAnswer([](vexomir::PrintChoices& c) {
        EXPECT_EQ(c.fileName.toUtf8(), "note.pdf") << "offered again";
        return true;
    });
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Print: The file\n" + target + "\nexists already. Replace it?\n");
    EXPECT_EQ(TempFolder::read(target), "kept");
    yes = true;
    answerToFile("note.pdf");
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    EXPECT_EQ(TempFolder::read(target).rfind("%PDF-", 0), 0u);
    for (const auto& e : fs::directory_iterator(work / "PDF"))
        EXPECT_EQ(e.path().filename().string(), "note.pdf") << "written beside and renamed over: nothing left";
    EXPECT_TRUE(notices.empty());

    // Refused, whatever the question would say: a name out of the PDF folder, an open data file.
    answerToFile("../out.pdf");
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Print: Error:\nThe file name\n../out.pdf\nleads out of the PDF folder.\nNo action taken.\n");
    EXPECT_FALSE(fs::exists(work / "out.pdf"));
    EXPECT_EQ(log.back(), "Print to file refused: ../out.pdf");
    std::string data = work.write("family.per", "data");
    // The store needs no records; its file name alone makes the file count as the open one.
    auto store = make<PL>();
    store->setFileName(String(data));
    int window = 0;
    // The address of a local variable serves as the window's key. The entry is taken back with a
    // null store straight after the print, while the variable and the store still exist.
    OpenDataFiles::attach(&window, store.get());
    answerToFile(data);
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    OpenDataFiles::attach(&window, nullptr);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1], "Print: Error:\nThe file chosen is the open data file.\nNo action taken.\n");
    EXPECT_EQ(TempFolder::read(data), "data");
    // A full path is taken as it is; without a question an existing file is never replaced.
    std::string full = work / "full.pdf";
    // Nothing exists at this path yet, so this first print asks nothing; it creates the file that
    // the next printer object must refuse to replace.
    answerToFile(full);
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    EXPECT_TRUE(fs::exists(full));
    // A new printer object on which no question is set. It has nobody to ask, so it must take the
    // cautious way and refuse.
    auto mute = make<PH>(notice);
    answerToFile(full);
    mute->print(owner.get(), String("A note"), linesOf({"two"}), font);
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[2], "Print: Error:\nThe file\n" + full + "\nexists already.\nNo action taken.\n");
    // Both questions came from the two repeated prints to note.pdf; the refused names and the new
    // file added none.
    EXPECT_EQ(asked.size(), 2u);
}

// A print to a file refuses a read-only file and a name ending in "/" before anything is
// printed, whatever the question would say; a fifo is written into and stays a fifo.
TEST_F(PrintTest, APrintToAFileRefusesReadOnlyFilesAndFolderNamesAndWritesIntoAFifo) {
    FakePrograms fake;
    fake.recordingLp();
    auto ph = make<PH>(notice);
    int asked = 0;
    // The question would agree to everything, so a refusal below cannot be the result of a No.
    ph->setQuestion([&](const String&, const String&) {
        asked++;
        return true;
    });
    std::string ro = work.write("ro.pdf", "kept");
    // permissions() replaces the whole mode by default, which leaves just the owner's read bit.
    fs::permissions(ro, fs::perms::owner_read);
    answerToFile(ro);
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Print: Error:\nThe file\n" + ro + "\nis marked readonly.\nNo action taken.\n");
    EXPECT_EQ(TempFolder::read(ro), "kept");

    answerToFile("note.pdf/");
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    ASSERT_EQ(notices.size(), 2u);
    // The / operator binds tighter than +, so the folder and the name are joined into a path
    // before the texts are put together.
    EXPECT_EQ(notices[1], "Print: Error:\nThe file\n" + work / "PDF/note.pdf/" +
                              "\ncannot be written: its name ends in \"/\", which names a folder.\nNo action taken.\n");
    EXPECT_FALSE(fs::exists(work / "PDF/note.pdf"));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(fs::exists(fake.t / "args")) << "nothing spooled instead";

    std::string fifo = work / "pipe.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The reader has to be there before the print: opening a fifo for writing normally waits until
    // some process has it open for reading, and the test would hang.
    vexomir::testing_support::FifoReader got(fifo);
    answerToFile(fifo);
    ph->print(owner.get(), String("A note"), linesOf({"one"}), font);
    // Still the two notices from the refusals above, so the fifo was accepted without a word.
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(got.finish().rfind("%PDF-", 0), 0u);
    EXPECT_TRUE(vexomir::testing_support::FifoReader::isFifo(fifo)) << "never replaced by a plain file";
}

TEST_F(PrintTest, CornerMarksOnThePageAndOnTheCardOfACardReport) {
    if (!testing_support::haveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    auto ph = make<PH>(notice);
    // An ordinary report: marks at the corners of the A4 sheet (2480 x 3507 at 300 per inch).
    answerToFile("page.pdf");
    ph->print(owner.get(), String("RPT140"), report(3), font, true, Card::none);
    Gray page = render(work / "PDF/page.pdf", work / "page");
    ASSERT_GT(page.w, 0) << "unrendered";
    int w = page.w, h = page.h;
    // Two points for each corner, one on each arm of its mark, five pixels from the corner. Pixels
    // count from 0, so five in from the last column w - 1 is w - 6. Levels under 160 count as
    // drawn, which leaves room for a line blurred by the renderer.
    for (auto [x, y] : {std::pair{5, 0}, {0, 5}, {w - 6, 0}, {w - 1, 5}, {5, h - 1}, {0, h - 6}, {w - 6, h - 1}, {w - 1, h - 6}})
        EXPECT_LT(page.near(x, y), 160) << x << "," << y;
    EXPECT_GT(page.near(30, 30), 250) << "a mark is ten units long";
    // A 5 x 3 card report: the page is cut to the card at the sheet's top left; the marks stand
    // at the card's corners (1500 x 900), none at the sheet's; the lines are filled up to whole
    // cards of 15.
    answerToFile("card.pdf");
    ph->print(owner.get(), String("RPT103"), report(20), font, false, Card::inch5x3);
    EXPECT_EQ(ph->lastPageCount(), 2) << "3 + 20 + 4 lines on cards of 15";
    Gray card = render(work / "PDF/card.pdf", work / "card");
    ASSERT_GT(card.w, 0);
    // The card measures 5 x 300 = 1500 by 3 x 300 = 900 pixels, so its last column is 1499 and its
    // last row 899; 1494 and 894 lie five pixels in from these.
    for (auto [x, y] : {std::pair{5, 0}, {1494, 0}, {1499, 5}, {5, 899}, {0, 894}, {1494, 899}, {1499, 894}})
        EXPECT_LT(card.near(x, y), 160) << x << "," << y;
    // w and h are still those of the first sheet, as both prints chose A4.
    EXPECT_GT(card.near(w - 6, 0), 250) << "no mark at the sheet's corner";
    EXPECT_GT(card.near(5, h - 1), 250);
    EXPECT_TRUE(notices.empty());
}

TEST_F(PrintTest, ReportBodyStartsAfterOneBlankLine) {
    // The header takes lines 0 and 1; the body starts at the one blank line before the first
    // line that is not blank, or at line 1 when only blank lines follow line 2.
    struct Case {
        std::vector<std::string> lines;
        int pages;
        const char* first;  // text on the page below the header
    } cases[] = {
        {{"Title Date Produced: x", "File name: f", "", "", "", "body"}, 1, "body"},
        {{"Title Date Produced: x", "File name: f", "", "", ""}, 1, "File name: f"},
    };
    for (const auto& c : cases) {
        FakePrograms fake;
        fake.recordingLp();
        auto ph = make<PH>(notice);
        answer(true);
        ph->print(owner.get(), String("RPT140"), linesOf(c.lines), font, true, Card::none);
        EXPECT_EQ(ph->lastPageCount(), c.pages);
        if (!tools()) continue;
        std::string text = pdfText(fake.t / "printed.pdf");
        EXPECT_NE(text.find("Page 1 of 1"), std::string::npos) << text;
        // The file line stands in the header once, and again in the body when the body starts at 1.
        size_t once = text.find("File name: f");
        ASSERT_NE(once, std::string::npos) << text;
        bool twice = text.find("File name: f", once + 1) != std::string::npos;
        // The expected text is made a std::string first, because comparing two char pointers would
        // compare addresses. In the first case the body starts at index 4, past the file line; in
        // the second it starts at index 1 and repeats it.
        EXPECT_EQ(twice, std::string(c.first) == "File name: f") << text;
        EXPECT_NE(text.find(c.first), std::string::npos) << text;
    }
}

TEST_F(PrintTest, AReportIsSpooledWithItsTitleAndTheSettingsAreSaved) {
    FakePrograms fake;
    fake.recordingLp();
    auto ph = make<PH>(notice);
    EXPECT_EQ(ph->settingsPath().toUtf8(), work.path() + "/CONFIG/PRINT.PRP");
    answer(true);
    Ref<BH> lines = report(100);
    ph->print(owner.get(), String("RPT140 All Persons"), lines, font, true, Card::none);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(notices.empty()) << notices.front();
    std::string args = TempFolder::read(fake.t / "args");
    // The recorded arguments stand one to a line, and those before "--" are the options. The job
    // title takes just the code from "RPT140 All Persons".
    EXPECT_EQ(args.substr(0, args.find("--\n")), "-t\nReport RPT140\n") << args;
    EXPECT_EQ(ph->lastPageCount(), 2) << "107 lines less the header: 2 pages of 62";
    EXPECT_EQ(log.front(), "Print Properties File not found.");
    EXPECT_NE(std::find(log.begin(), log.end(), "print font 46"), log.end())
        << "15 screen units at 300 per inch";
    EXPECT_NE(std::find(log.begin(), log.end(), "print font 40"), log.end());
    std::string prp = TempFolder::read(work / "CONFIG/PRINT.PRP");
    EXPECT_EQ(prp.rfind("#Stirpola\n", 0), 0u) << prp;
    EXPECT_NE(prp.find("awt.print.paperSize=a4"), std::string::npos) << prp;
    if (tools()) {
        std::string printed = fake.t / "printed.pdf";
        EXPECT_EQ(pdfPages(printed), 2);
        std::string text = pdfText(printed);
        EXPECT_NE(text.find("Page 1 of 2"), std::string::npos);
        EXPECT_NE(text.find("Page 2 of 2"), std::string::npos);
        EXPECT_NE(text.find("Person number 100"), std::string::npos);
    }

    // The second print offers the saved choices again.
    std::vector<std::string> seen;
    // The answer only looks at the choices and changes none, so the paper it sees is the one saved
    // by the first print.
    vexomir::PrintDialog::scriptNextAnswer([&](vexomir::PrintChoices& c) {
        seen.push_back(c.paper.toUtf8());
        return true;
    });
    ph->print(owner.get(), String("A note"), linesOf({"one", "", "two"}), font);
    EXPECT_EQ(seen, std::vector<std::string>{"a4"});
    EXPECT_EQ(ph->lastPageCount(), 1);
    EXPECT_EQ(lines->size(), 107) << "the caller's list is never changed";
}

TEST_F(PrintTest, CancelPrintsNothingAndAMissingSpoolerIsReported) {
    {
        FakePrograms fake;
        fake.recordingLp();
        auto ph = make<PH>(notice);
        answer(false);
        ph->print(owner.get(), String("RPT103"), report(3), font, false, Card::inch5x3);
        EXPECT_FALSE(fs::exists(fake.t / "args")) << "cancelled: nothing spooled";
        EXPECT_FALSE(fs::exists(work / "CONFIG/PRINT.PRP")) << "cancelled: nothing saved";
        // No answer is scripted for this call: an empty title has to end the print before the
        // dialog is reached.
        ph->print(owner.get(), String(), report(3), font, true, Card::none);  // no code: nothing at all
        EXPECT_TRUE(notices.empty());
    }
    FakePrograms none(true);
    auto ph = make<PH>(notice);
    answer(true);
    ph->print(owner.get(), String("RPT140"), report(3), font, true, Card::none);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("Print: Error: the print was not completed."), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("no printer available"), std::string::npos) << notices[0];
    // The settings are saved once the dialog is accepted and do not wait for the spooler to
    // succeed, whereas the cancelled print above left no file.
    EXPECT_TRUE(fs::exists(work / "CONFIG/PRINT.PRP")) << "the choices were made: they are kept";
}

TEST_F(PrintTest, APictureIsPrintedWithItsSizesAndReducedToThePage) {
    FakePrograms fake;
    fake.recordingLp();
    auto ph = make<PH>(notice);
    auto small = vexomir::RasterImage::create(120, 60);
    answer(true);
    // The numbers after the name are the picture's own size, 120 x 60, followed by the size asked
    // for, 240 x 120.
    ph->printImage(owner.get(), String("Image Viewer"), small, 1.0f, String("portrait.png").toCharArray(), 120,
                   60, 240, 120);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(ph->lastPageCount(), 1);
    std::string args = TempFolder::read(fake.t / "args");
    EXPECT_EQ(args.substr(0, args.find("--\n")), "-t\nImage Viewer\n");
    auto large = vexomir::RasterImage::create(4000, 1000);
    answer(true);
    ph->printImage(owner.get(), String("Image Viewer"), large, 2.0f, String("wide.png").toCharArray(), 4000, 1000,
                   8000, 2000);
    if (!tools()) return;
    // Both prints go to the same printed.pdf, so this text belongs to the second, the wide
    // picture.
    std::string text = pdfText(fake.t / "printed.pdf");
    EXPECT_NE(text.find("wide.png"), std::string::npos) << text;
    EXPECT_NE(text.find("Image Size (4000x1000)"), std::string::npos) << text;
    EXPECT_NE(text.find("Requested Size (8000x2000)"), std::string::npos) << text;
    // A4 at 300 per inch: 2480 wide less the margins 210 and 150 leaves 2120 for 8000 units.
    EXPECT_NE(text.find("Size Used (2120x530)"), std::string::npos) << text;
}

TEST_F(PrintTest, ADrawnPageIsPrintedAsTheDrawerDrawsIt) {
    FakePrograms fake;
    fake.recordingLp();
    auto ph = make<PH>(notice);
    int resolution = 0, drawn = 0;
    vexomir::Dimension paper{0, 0};
    // The drawer notes what it is given and counts its calls, so the test can tell a page not
    // drawn from one drawn twice.
    auto draw = [&](vexomir::Graphics& g, int res, vexomir::Dimension page) {
        resolution = res;
        paper = page;
        drawn++;
        EXPECT_TRUE(g.isPrintGraphics());
        // Using the resolution as both coordinates puts the text one inch from the left and one
        // inch down, at whatever resolution is passed.
        g.drawString(String("Drawn by its owner"), res, res);
    };
    answer(false);
    ph->printPage(owner.get(), String("Print Ancestor Worksheet"), draw);
    EXPECT_EQ(drawn, 0) << "cancelled: not drawn";
    EXPECT_FALSE(fs::exists(work / "CONFIG/PRINT.PRP"));
    ph->printPage(owner.get(), String(), draw);  // no title, or no drawer: nothing at all
    ph->printPage(owner.get(), String("x"), nullptr);
    answer(true);
    ph->printPage(owner.get(), String("Print Ancestor Worksheet"), draw);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(resolution, 300);
    EXPECT_EQ(paper.width, 2480) << "the paper chosen, A4, at 300 dots per inch";
    // A4 is 210 x 297 mm: 297 / 25.4 x 300 is 3507.9, and the fraction is dropped, not rounded up.
    EXPECT_EQ(paper.height, 3507);
    EXPECT_EQ(ph->lastPageCount(), 1);
    std::string args = TempFolder::read(fake.t / "args");
    EXPECT_EQ(args.substr(0, args.find("--\n")), "-t\nPrint Ancestor Worksheet\n");
    EXPECT_EQ(TempFolder::read(work / "CONFIG/PRINT.PRP").rfind("#Stirpola\n", 0), 0u);
    if (tools()) {
        EXPECT_NE(pdfText(fake.t / "printed.pdf").find("Drawn by its owner"), std::string::npos);
    }
    // A drawer that fails is told like any print failure.
    answer(true);
    // The exception must be caught inside printPage and turned into a notice that carries its
    // text; if it escaped, the test itself would fail.
    ph->printPage(
        owner.get(), String("Print Ancestor Worksheet"),
        [](vexomir::Graphics&, int, vexomir::Dimension) { throw vexomir::IOError("page too wide"); });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("page too wide"), std::string::npos) << notices[0];
}
