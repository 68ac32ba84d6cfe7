// tests/app/chartdraw/worksheet_page_test.cpp - the ancestor worksheet: page metrics per output, the ancestor table
// over real and hand-made files, the drawing and the PDF file.
#include "app/chartdraw/worksheet_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/datafile/PF_data_file.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"
#include "tests/app/chartdraw/recording_graphics.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/app/reports/pdf/pdf_file_reading.h"

namespace stirpola {
namespace {

using testing::RecordingGraphics;
using testing::Store;
using vexomir::CharArray;
using vexomir::Font;
using Target = WorksheetPage::Target;

/// Box styles and marks as a new tree window sets them; restored after each test.
struct Options {
    FrameOptions kept = FrameSettings::options();
    bool upper = FrameSettings::surnameupper();
    Options() {
        FrameOptions& o = FrameSettings::options();
        o.boxmalestyle = 1;
        o.boxfemalestyle = 2;
        o.boxunknownstyle = 3;
        o.certificates = true;
        o.parentage = true;
        FrameSettings::surnameupper() = false;
    }
    ~Options() {
        FrameSettings::options() = kept;
        FrameSettings::surnameupper() = upper;
    }
};

WorksheetMetrics metricsAt(int dpi, bool pdf, RecordingGraphics& g) {
    g.setFont(Font(String("Serif"), Font::PLAIN, pdf ? 17 : dpi * 9 / 72));
    return WorksheetMetrics(WorksheetPage::PAGESIZE, dpi, g, pdf);
}

TEST(WorksheetMetrics, WorkedValuesOfEachOutput) {
    struct Case {
        int dpi;
        bool pdf;
        std::vector<int> expect;
    } cases[] = {
        {96, false, {793, 1122, 21, 21, 31, 31, 19, 135, 154, 13, 54, 67, 9, 27, 6, 16, 8, 11, 534, 31, 1036, 637, 483, 329, 175, 21, 194, 40, 1091}},
        {120, false, {992, 1402, 25, 25, 37, 37, 24, 169, 193, 17, 67, 84, 11, 33, 8, 20, 11, 13, 668, 37, 1297, 798, 605, 412, 219, 26, 242, 50, 1365}},
        {144, true, {1190, 1683, 80, 38, 43, 43, 28, 192, 220, 20, 81, 101, 13, 40, 10, 24, 13, 15, 801, 43, 1558, 960, 740, 520, 300, 80, 328, 60, 1640}},
        {300, false, {2481, 3507, 60, 60, 78, 78, 60, 424, 484, 42, 170, 212, 28, 85, 21, 52, 29, 31, 1668, 78, 3258, 1997, 1513, 1029, 545, 61, 604, 127, 3429}},
    };
    for (const Case& c : cases) {
        RecordingGraphics g;
        WorksheetMetrics m = metricsAt(c.dpi, c.pdf, g);
        std::vector<int> got = {m.xpage,  m.ypage,   m.xborder1,  m.xborder2,  m.yborder1,  m.yborder2,
                                m.xspace, m.xbox,    m.xgrid,     m.yspace,    m.ybox,      m.ygrid,
                                m.radius, m.ybox2,   m.yadj,      m.fmyinc3,   m.lineleft,  m.lineright,
                                m.y[0],   m.y[1],    m.y[16],     m.column(0), m.column(1), m.column(2),
                                m.column(3), m.column(4), m.xheader, m.yheader, m.yfooter};
        EXPECT_EQ(got, c.expect) << c.dpi;
        EXPECT_EQ(m.xfooter, m.xheader);
        EXPECT_EQ(m.zy[2], m.y[8] + m.ybox2);
        EXPECT_EQ(m.zy[15], m.y[15] + m.ybox2);
        EXPECT_EQ(m.zy[6], m.y[12] + m.ybox2);
    }
}

/// Loads a real GEDCOM file of the test data.
struct Loaded {
    testing::FixedClock clock;
    FileWindowServices services;
    Ref<PF> pf = vexomir::make<PF>(services);
    explicit Loaded(const std::string& name) {
        pf->loadFile(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name));
        EXPECT_EQ(pf->getFileStatus().toUtf8(), "OK") << name;
    }
};

/// The names of a box's first two lines never reach past the box: a name is cut to xbox - 10
/// and a "." follows.
void expectTextsInsideColumns(const WorksheetMetrics& m, const RecordingGraphics& g, const std::string& what) {
    for (const auto& op : g.of("text")) {
        if (op.y == m.yheader || op.y == m.yfooter || op.text.size() == 1) continue;
        int col = -1;
        for (int i = 0; i < 5; i++)
            if (op.x >= m.column(i) && op.x < m.column(i) + m.xbox) col = i;
        ASSERT_GE(col, 0) << what << " " << op.text;
        int w = m.fm.stringWidth(String::fromUtf8(op.text));
        EXPECT_LE(op.x + w, m.column(col) + m.xbox) << what << " " << op.text;
    }
}

TEST(WorksheetPage, AncestorTablesOverRealFiles) {
    Options options;
    // royal92.ged holds people with four full generations; bach.ged has gaps.
    struct Case {
        const char* file;
        bool wantFull;
    } cases[] = {{"royal92.ged", true}, {"bach.ged", false}, {"Queen.ged", false}, {"bronte.ged", false}};
    for (const Case& c : cases) {
        Loaded f(c.file);
        Ref<PL> pl = f.pf->persons;
        WorksheetPage page;
        page.setFile(pl);
        int full = 0, gaps = 0;
        vexomir::IntArray ids = pl->keysToSortedIntArray();
        for (int k = 0; k < ids.length(); k++) {
            Ref<PA> p = pl->get(ids[k]);
            if (!p || p->type != u'D') continue;
            ASSERT_TRUE(page.setCurrentPerson(p));
            int present = 0;
            for (int i = 1; i < 16; i++) present += page.node(i) != nullptr;
            if (present == 15 && full++ == 0) ::testing::Test::RecordProperty(std::string("full_") + c.file, p->iid);
            if (page.node(1) && present < 15) gaps++;
            // Each couple of the table is the best parent couple of a partner of the one before.
            for (int i = 1; i < 8; i++) {
                if (!page.node(i)) continue;
                for (int side = 0; side < 2; side++) {
                    auto id = page.node(i)->peekIntIf(side == 0 ? rec::couple::slot::MALE_PARTNER
                                                                 : rec::couple::slot::FEMALE_PARTNER);
                    Ref<PA> partner = id ? pl->get(*id) : nullptr;
                    Ref<PA> expect = partner ? PA::getBestParentCouple(*pl, partner.get(), true, true) : nullptr;
                    EXPECT_EQ(page.node(2 * i + side), expect) << c.file << " " << p->iid << " entry " << i;
                }
            }
            if (k % 7 == 0) {  // the drawing of a sample of them
                RecordingGraphics g;
                WorksheetMetrics m = metricsAt(96, false, g);
                page.paint(m, g, Target::Screen);
                expectTextsInsideColumns(m, g, std::string(c.file) + " " + std::to_string(p->iid));
            }
        }
        if (c.wantFull) {
            EXPECT_GT(full, 0) << c.file;
        }
        EXPECT_GT(gaps, 0) << c.file;
    }
}

/// A small family: Ann (1) child of Bob (2) and Cat (3) in couple 50; Bob child of Dan (4) and
/// Eve (5) in couple 51; Cat's parent couple 52 has Fay (6) and no wife.
struct Family : Store {
    Ref<PA> ann = person(1, "Ann", "Ash", rec::code::sex::FEMALE);
    Ref<PA> bob = person(2, "Bob", "Ash", rec::code::sex::MALE);
    Ref<PA> cat = person(3, "Cat", "Birch", rec::code::sex::FEMALE);
    Ref<PA> dan = person(4, "Dan", "Ash", rec::code::sex::MALE);
    Ref<PA> eve = person(5, "Eve", "Cole", rec::code::sex::FEMALE);
    Ref<PA> fay = person(6, "Fay", "Birch", rec::code::sex::MALE);
    Ref<PA> c50 = couple(50, 2, 3);
    Ref<PA> c51 = couple(51, 4, 5);
    Ref<PA> c52 = couple(52, 6, 0);
    Family() {
        child(60, *c50, *ann);
        child(61, *c51, *bob);
        child(62, *c52, *cat);
    }
};

TEST(WorksheetPage, HandMadeTablesWithGapsLoopsAndCollapse) {
    Options options;
    Family f;
    WorksheetPage page;
    page.setFile(f.pl);
    EXPECT_EQ(page.getCurrentPerson(), nullptr);
    ASSERT_TRUE(page.setCurrentPerson(f.ann));
    EXPECT_FALSE(page.setCurrentPerson(f.ann));
    EXPECT_EQ(page.node(0), f.ann);
    EXPECT_EQ(page.node(1), f.c50);
    EXPECT_EQ(page.node(2), f.c51);
    EXPECT_EQ(page.node(3), f.c52);
    for (int i = 4; i < 16; i++) EXPECT_EQ(page.node(i), nullptr) << i;

    // A couple given as the current record leaves an empty table.
    ASSERT_TRUE(page.setCurrentPerson(f.c50));
    EXPECT_EQ(page.getCurrentPerson(), nullptr);
    for (int i = 0; i < 16; i++) EXPECT_EQ(page.node(i), nullptr);

    // A loop: Dan is made his own grandfather's son (couple 51 becomes his own parents'), and
    // Eve shares them: pedigree collapse. The table still has sixteen entries and is built once.
    f.child(63, *f.c51, *f.eve);
    f.child(64, *f.c50, *f.dan);
    ASSERT_TRUE(page.setCurrentPerson(f.ann));
    EXPECT_EQ(page.node(2), f.c51);
    EXPECT_EQ(page.node(4), f.c50);  // Dan's parents are Bob and Cat: a loop
    EXPECT_EQ(page.node(5), f.c51);  // Eve's parents are Dan and Eve
    EXPECT_EQ(page.node(8), f.c51);
    EXPECT_EQ(page.node(10), f.c50);
    RecordingGraphics g;
    WorksheetMetrics m = metricsAt(96, false, g);
    page.paint(m, g, Target::Screen);
    EXPECT_TRUE(g.hasText("Ann"));
}

/// The boxes (rectangles, round rectangles, clipped boxes by their top edges) at column x.
int boxesAt(const RecordingGraphics& g, const WorksheetMetrics& m, int x) {
    int n = 0;
    for (const auto& op : g.ops)
        if ((op.kind == "rect" || op.kind == "round") && op.x == x && op.w == m.xbox) n++;
    return n;
}

TEST(WorksheetPage, DrawsBoxesTextsMarksAndStylesPerTarget) {
    Options options;
    Family f;
    f.pl->setFileName(String("family.per"));
    f.cat->getObjInt(rec::person::slot::BIRTH_CERTIFICATE)->setInt(1);
    f.bob->getObjInt(rec::person::slot::DEATH_CERTIFICATE)->setInt(1);
    f.c50->getObjInt(rec::couple::slot::MARRIAGE_CERTIFICATE)->setInt(1);
    // Ann's birth: her own date "18" has two characters, so the global event's date shows;
    // Bob's death date "1901-05-" has its own text, less the dash.
    f.event(70, "1850-03-02", 71, f.ann.get(), rec::person::slot::BIRTH_EVENT);
    f.pl->get(71)->editSdp().date1 = testing::text("18");
    f.event(72, "1777", 73, f.bob.get(), rec::person::slot::DEATH_EVENT);
    f.pl->get(73)->editSdp().date1 = testing::text("1901-05-");
    // The marriage of couple 50: start date empty but a narrative: the forward date is not taken.
    f.event(74, "1849");
    auto own = f.make(PC::PRIVATEEVENT, 75);
    own->fwdiid = 74;
    own->editSdp().narrative1 = testing::text("in spring");
    own->editEdp().date1 = testing::text("1890");
    f.c50->fwdiid = 75;
    WorksheetPage page;
    page.setFile(f.pl);
    page.setCurrentPerson(f.ann);

    RecordingGraphics g;
    WorksheetMetrics m = metricsAt(96, false, g);
    page.paint(m, g, Target::Screen);
    int x0 = m.column(0), x1 = m.column(1);
    int tx = x0 + m.dpi / 20;
    ASSERT_NE(g.textAt(tx, m.y[0] + m.fmyinc3 - 1), nullptr);
    EXPECT_EQ(g.textAt(tx, m.y[0] + m.fmyinc3 - 1)->text, "Ann");
    EXPECT_EQ(g.textAt(tx, m.y[0] + 2 * m.fmyinc3 - 1)->text, "Ash");
    EXPECT_EQ(g.textAt(tx, m.y[0] + 3 * m.fmyinc3 - 1)->text, "1850-03-02");
    int bobx = x1 + m.xbox / 2 + m.dpi / 20;
    EXPECT_EQ(g.textAt(bobx, m.y[8] + 3 * m.fmyinc3 - 1)->text, "1901-05");
    EXPECT_EQ(g.textAt(x1 - m.mwidth + 1, m.y[8] + 3 * m.fmyinc3 - 1)->text, "D");  // Bob's death certificate
    EXPECT_EQ(g.textAt(x1 - m.mwidth + 1, m.y[9] + m.fmyinc3 - 1)->text, "B");      // Cat's birth certificate
    int ty = m.y[9] - (m.yspace - m.fmyinc1) / 2 - 2;
    EXPECT_EQ(g.textAt(x1 - m.mwidth + 1, ty)->text, "M");
    EXPECT_EQ(g.textAt(x1 + m.dpi / 20, ty), nullptr);  // "" is not drawn: the narrative blocks the forward date
    EXPECT_EQ(g.textAt(x1 + m.xbox / 2 + m.dpi / 20, ty)->text, "1890");
    // No header or footer on the screen; 31 boxes: men plain, women round (style 1 and 2).
    EXPECT_FALSE(g.hasText(WorksheetPage::footerText().toUtf8()));
    int boxes = 0;
    for (int i = 0; i < 5; i++) boxes += boxesAt(g, m, m.column(i));
    EXPECT_EQ(boxes, 31);
    EXPECT_EQ(g.of("round").size(), 15u);  // Ann, Cat, Eve and twelve empty mothers
    // Three arrowhead strokes left of Ann's box on the screen.
    int yc = m.y[0] + m.ybox / 2;
    int strokes = 0;
    for (const auto& op : g.of("line"))
        if (op.x == op.w && op.x < x0 && op.x >= x0 - 5 && op.y < yc && op.h > yc) strokes++;
    EXPECT_EQ(strokes, 3);

    // Certificates off: no letters. Male style 3: clipped corners 6 deep at 96 dpi.
    FrameSettings::options().certificates = false;
    FrameSettings::options().boxmalestyle = 3;
    FrameSettings::options().boxfemalestyle = 1;
    FrameSettings::surnameupper() = true;
    RecordingGraphics g2;
    WorksheetMetrics m2 = metricsAt(96, false, g2);
    page.paint(m2, g2, Target::Printer);
    for (const char* letter : {"B", "D", "M"}) EXPECT_FALSE(g2.hasText(letter)) << letter;
    EXPECT_TRUE(g2.hasText("BIRCH"));
    bool clipped = false;
    for (const auto& op : g2.of("line"))
        clipped = clipped || (op.x == x1 + 6 && op.y == m.y[8] && op.w == x1 + m.xbox - 6 && op.h == m.y[8]);
    EXPECT_TRUE(clipped);
    EXPECT_TRUE(g2.of("round").empty());
    EXPECT_TRUE(g2.hasText(WorksheetPage::footerText().toUtf8()));
    EXPECT_TRUE(g2.textAt(m2.xheader, m2.yheader) != nullptr);

    // The PDF target: four strokes and the double bar three units apart.
    RecordingGraphics g3;
    WorksheetMetrics m3 = metricsAt(144, true, g3);
    page.paint(m3, g3, Target::Pdf);
    int xm = m3.column(1) + m3.xbox / 2 - 1;
    int bars = 0;
    for (const auto& op : g3.of("line"))
        if (op.y == m3.y[9] && op.h == m3.y[9] - m3.yspace && (op.x == xm || op.x == xm + 3)) bars++;
    EXPECT_EQ(bars, 2);
    yc = m3.y[0] + m3.ybox / 2;
    strokes = 0;
    for (const auto& op : g3.of("line"))
        if (op.x == op.w && op.x < m3.column(0) && op.x >= m3.column(0) - 6 && op.y < yc && op.h > yc) strokes++;
    EXPECT_EQ(strokes, 4);
}

TEST(WorksheetPage, TextHelpers) {
    auto s = [](const CharArray& a) { return String::fromChars(a).toUtf8(); };
    struct Dash {
        const char* in;
        const char* out;
    } dashes[] = {{"1850-03-", "1850-03"}, {"1850-03-12 and more", "1850-03-12"}, {"--", ""}, {"", ""}, {"Abt 1700", "Abt 1700"}};
    for (const Dash& d : dashes) EXPECT_EQ(s(WorksheetPage::trimDashes(testing::text(d.in))), d.out) << d.in;
    EXPECT_EQ(WorksheetPage::trimDashes(CharArray()).length(), 0);

    RecordingGraphics g;
    WorksheetMetrics m = metricsAt(96, false, g);
    CharArray fits = testing::text("Mary");
    EXPECT_EQ(WorksheetPage::truncate(m, fits).data(), fits.data());  // the array itself
    std::string huge(10000, 'W');
    CharArray cut = WorksheetPage::truncate(m, testing::text(huge.c_str()));
    ASSERT_GT(cut.length(), 1);
    EXPECT_EQ(cut[cut.length() - 1], u'.');
    EXPECT_LE(m.fm.charsWidth(cut, 0, cut.length() - 1), m.xbox - 10);
    EXPECT_GT(m.fm.charsWidth(testing::text(huge.substr(0, size_t(cut.length())).c_str()), 0, cut.length()), m.xbox - 10);
    m.xbox = 12;  // a limit of 2 units: not even one character fits
    EXPECT_EQ(WorksheetPage::truncate(m, testing::text("W")).length(), 0);

    CharArray up = testing::text("van der Berg");
    EXPECT_EQ(WorksheetPage::upperInPlace(up).data(), up.data());
    EXPECT_EQ(s(up), "VAN DER BERG");

    std::string eighty(80, 'a'), more = std::string(35, 'b') + std::string(6, 'c') + std::string(40, 'd');
    EXPECT_EQ(WorksheetPage::headerText(String(eighty)).toUtf8(), eighty);
    EXPECT_EQ(WorksheetPage::headerText(String(more)).toUtf8(), std::string(35, 'b') + "..." + std::string(40, 'd'));
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(WorksheetPage, WritesOnePagePdfWithNamesInTheirBoxes) {
    Options options;
    Family f;
    f.pl->setFileName(String("family.per"));
    f.setUser(*f.pl->get(101), rec::MAIN_TEXT, "Annabella Maximiliana Theodora");
    WorksheetPage page;
    page.setFile(f.pl);
    page.setCurrentPerson(f.ann);
    std::string dir = ::testing::TempDir() + "worksheet_pdf";
    vexomir::File(String::fromUtf8(dir)).mkdirs();
    std::string path = dir + "/ann";  // no extension: written under exactly that name
    std::unique_ptr<WorksheetMetrics> used;
    ASSERT_NO_THROW(page.writePdf(String::fromUtf8(path), nullptr, &used));
    ASSERT_TRUE(used);
    EXPECT_EQ(used->xborder1, 80);
    std::string pdf = slurp(path);
    EXPECT_EQ(testing_support::xrefProblems(pdf), "");
    EXPECT_NE(pdf.find("/MediaBox [0 0 595 841]"), std::string::npos);
    using testing_support::haveTool;
    using testing_support::runCommand;
    if (haveTool("qpdf")) {
        int st = 0;
        std::string out = runCommand("qpdf --check '" + path + "'", &st);
        EXPECT_EQ(st, 0) << out;
    }
    if (haveTool("pdftotext")) {
        std::string text = runCommand("pdftotext -layout '" + path + "' -");
        EXPECT_NE(text.find("Bob"), std::string::npos) << text;
        EXPECT_NE(text.find("Birch"), std::string::npos);
        EXPECT_NE(text.find("family.per"), std::string::npos);
        EXPECT_NE(text.find("5-Generation Ancestor Worksheet"), std::string::npos);
        EXPECT_NE(text.find("Produced by"), std::string::npos);
        // The long forenames are cut to the box with a full stop and do not reach the next one.
        EXPECT_EQ(text.find("Annabella Maximiliana Theodora"), std::string::npos);
        EXPECT_NE(text.find("Annabella"), std::string::npos);
    }
    // A folder that does not exist: nothing written, the writer's reason thrown.
    try {
        page.writePdf(String::fromUtf8(dir + "/missing/x.pdf"));
        ADD_FAILURE() << "written into a folder that does not exist";
    } catch (const vexomir::IOError& e) {
        EXPECT_NE(std::string(e.getMessage()).find("(its folder does not exist)"), std::string::npos) << e.getMessage();
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
}

TEST(WorksheetPage, BlankFormPdfStatements) {
    Options options;
    Family f;
    f.pl->setFileName(String("family.per"));
    WorksheetPage page;
    page.setFile(f.pl);  // a store and no person: the blank five-generation form
    std::string path = ::testing::TempDir() + "worksheet_blank.pdf";
    ASSERT_NO_THROW(page.writePdf(String::fromUtf8(path)));
    std::string pdf = slurp(path), content;
    for (size_t at = pdf.find("stream\r\n"); at != std::string::npos; at = pdf.find("stream\r\n", at + 1)) {
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
        size_t len = pdf.rfind("/Length ", at);
        content += testing_support::inflate(pdf.substr(at + 8, size_t(std::stoll(pdf.substr(len + 8)))));
    }
    // Ancestor 1's box, its connector and the four arrowhead strokes, in this order; the header
    // and footer at (328, 60) and (328, 1640) of the page, y counted up in points by the writer.
    size_t at = content.find("0.5 0 0 0.5 0 0 cm");
    ASSERT_NE(at, std::string::npos) << content.substr(0, 400);
    for (const char* st : {"960 801 192 81 re", "S", "960 842 m", "945 842 l", "S", "958 843 m", "958 841 l",
                           "957 844 m", "956 845 m", "955 846 m", "328 1623 Td", "328 43 Td"}) {
        size_t next = content.find(st, at);
        ASSERT_NE(next, std::string::npos) << st << "\n" << content.substr(at, 600);
        at = next;
    }
    EXPECT_EQ(content.find("(Ann)"), std::string::npos);
}

}  // namespace
}  // namespace stirpola
