// tests/app/reports/output/report_layout_test.cpp - the page count, the card figures, line fitting and
// card filling.
#include "app/reports/output/report_layout.h"

#include <gtest/gtest.h>

#include "tests/app/reports/output/report_output_support.h"

using namespace stirpola;
using namespace stirpola::output_test;
using vexomir::BH;

// Checks how report lines become pages and index cards. Page counts are compared as finished text,
// while line fitting runs on a metric of fixed widths, 10 units for a letter and 6 for a blank, so
// an expected split can be reckoned by hand. Lists go in through linesOf and are read back with
// textsOf; where nothing needs changing, the tests compare pointers, because the caller's own list
// must come back and not an equal copy. The tests share no state.
TEST(ReportPages, CardFiguresAndPageCounts) {
    struct Figures {
        Card card;
        int width, height, lines;
    } cards[] = {{Card::inch5x3, 5, 3, 15}, {Card::inch6x4, 6, 4, 21}, {Card::inch8x5, 8, 5, 27}, {Card::none, 0, 0, 0}};
    for (const auto& c : cards) {
        EXPECT_EQ(cardFigures(c.card).widthInches, c.width);
        EXPECT_EQ(cardFigures(c.card).heightInches, c.height);
        EXPECT_EQ(cardFigures(c.card).lines, c.lines);
        ReportEntry e;
        e.layout.card = c.card;
        // A paged report has no card figures, so the entry supplies 62 lines and 2 header lines
        // itself; a card takes its line count from the table and has no header.
        EXPECT_EQ(e.linesPerPage(), c.card == Card::none ? 62 : c.lines);
        EXPECT_EQ(e.headerLines(), c.card == Card::none ? 2 : 0);
    }
    ReportEntry load = ReportEntry::finished(String("Queen"));
    EXPECT_FALSE(load.isIndexCard()) << "a load report is paged";
    EXPECT_FALSE(load.layout.csv);
    EXPECT_EQ(load.code.toUtf8(), "Queen");
    // The header is taken off before dividing and the result is rounded up: 65 shown lines less 2
    // leave 63, which at 62 a page makes 2 pages. Exactly the header gives 0 pages, yet 1 line,
    // fewer than the header, still gives 1 page.
    struct Count {
        int shown, perPage, header;
        const char* text;
    } counts[] = {
        {2, 62, 2, "(0 Pages)"},   {64, 62, 2, "(1 Page)"},
        {65, 62, 2, "(2 Pages)"},  {126, 62, 2, "(2 Pages)"},
        {127, 62, 2, "(3 Pages)"}, {1, 62, 2, "(1 Page)"},
        {42, 21, 0, "(2 Pages)"},  {42, 62, 2, "(1 Page)"},
        {30, 15, 0, "(2 Pages)"},  {9999 * 62 + 2, 62, 2, "(9999 Pages)"},
    };
    for (const auto& c : counts)
        EXPECT_EQ(pageCountText(c.shown, c.perPage, c.header).toUtf8(), c.text) << c.shown;
}

TEST(LineFitter, SplitsAtTheLastBlankAndIndentsTheRestToTheRightEdge) {
    LineFitter fit(fixedMetrics());
    // 5 letters (50) + blank (6) + 5 letters + blank + 5 letters = 162 at a width of 100.
    Ref<BH> in = linesOf({"aaaaa bbbbb ccccc", "fits", "last line is never split even when it is long"});
    Ref<BH> out = fit.checkLineLength(in, 100);
    // The head keeps the blank the prefix ends before; the rest begins with its blank and ends
    // at the right edge: 7 blanks (42) + " ccccc" (56) = 98.
    EXPECT_EQ(textsOf(*out), (std::vector<std::string>{"aaaaa bbbbb", "        ccccc", "fits",
                                                       "last line is never split even when it is long"}));
    EXPECT_TRUE(fit.copied());
    EXPECT_EQ(textsOf(*in), (std::vector<std::string>{"aaaaa bbbbb ccccc", "fits",
                                                      "last line is never split even when it is long"}))
        << "the caller's list is never changed";
    LineFitter none(fixedMetrics());
    // The width of 10000 is beyond every line here, so this run takes the path that makes no copy.
    Ref<BH> same = none.checkLineLength(in, 10000);
    EXPECT_EQ(same.get(), in.get()) << "nothing to split: the list itself comes back";
    EXPECT_FALSE(none.copied());
}

TEST(LineFitter, BreaksInsideAWordThatNoBlankLeavesRoomFor) {
    LineFitter fit(fixedMetrics());
    // One word 11 letters wide (110) at a width of 100: the head keeps one more letter than fits.
    Ref<BH> out = fit.checkLineLength(linesOf({"abcdefghijk", "x"}), 100);
    std::vector<std::string> t = textsOf(*out);
    // The size must hold before t[0] and t[1] are read, so this check stops the test on failure.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "abcdefghijk") << "one letter too wide keeps all its letters";
    // 16 blanks are 96 units wide; a seventeenth would make 102 and pass the width of 100.
    EXPECT_EQ(t[1], std::string(16, ' ')) << "followed by a line of the blanks narrower than the width";
}

// Inputs on which the split rules as first drawn up never end: a word too wide for the room
// behind its indent, words wider than the page, paths, a line of blanks before a word.
TEST(LineFitter, EndsOnHostileLinesAndKeepsEveryCharacter) {
    std::string longWord(10000, 'x');
    std::string path = "Source: " + std::string(120, 'p');
    std::string spaced;
    for (int i = 0; i < 3000; i++) spaced += "ab ";
    std::string indented = std::string(40, ' ') + std::string(300, 'w');
    for (const std::string& line : {longWord, path, spaced, indented}) {
        LineFitter fit(fixedMetrics());
        // The extra "end" takes the place of the last line, which is exempt from splitting, so the
        // line under test really is split.
        Ref<BH> out = fit.checkLineLength(linesOf({line, "end"}), 1018);
        std::string letters, all;
        // The loop stops before "end", whose letters are not part of the input being compared.
        for (int i = 0; i + 1 < out->size(); i++) {
            std::string t = String::fromChars(out->get(i)).toUtf8();
            for (char c : t)
                if (c != ' ') letters += c;
            int w = 0;
            for (char c : t) w += c == ' ' ? 6 : 10;
            EXPECT_LE(w, 1018 + 10) << "a piece is at most one character over the width";
        }
        // Blanks are left out on both sides because splitting adds indents; the other characters
        // must match in number and order.
        std::string expect;
        for (char c : line)
            if (c != ' ') expect += c;
        EXPECT_EQ(letters, expect) << line.substr(0, 20);
        // The bound catches splitting that advances too slowly: 10000 letters need about 100
        // pieces and may take fewer than 1010.
        EXPECT_LT(out->size(), static_cast<int>(line.size()) / 10 + 10) << line.substr(0, 20);
    }
}

// The data file line is the last one, so it is shortened in place instead of split. Everything up
// to the dots stays, "long/folder/names/the-" goes and "family-file.ged" remains.
TEST(LineFitter, ShortensTheDataFileLineAtItsDots) {
    LineFitter fit(fixedMetrics());
    std::string last = "Data from File:  /home/user/families/...long/folder/names/the-family-file.ged";
    Ref<BH> out = fit.checkLineLength(linesOf({"card", last}), 400);
    EXPECT_EQ(String::fromChars(out->get(1)).toUtf8(),
              "Data from File:  /home/user/families/...family-file.ged");
    LineFitter wide(fixedMetrics());
    EXPECT_EQ(String::fromChars(wide.checkLineLength(linesOf({"card", last}), 10000)->get(1)).toUtf8(), last);
}

TEST(LineFitter, FillsIndexCardsBeforeTheirClosingLines) {
    struct Case {
        Card card;
        // perCard is the line capacity and expect the size after filling: 31 lines at 15 a card
        // need a third card, so 45. Full cards and paged reports gain nothing.
        int size, perCard, expect;
    } cases[] = {
        {Card::inch5x3, 30, 15, 30},
        {Card::inch5x3, 31, 15, 45},
        {Card::inch6x4, 5, 21, 21},
        {Card::none, 31, 62, 31},
    };
    for (const auto& c : cases) {
        std::vector<std::string> l;
        for (int i = 0; i < c.size; i++) l.push_back("line " + std::to_string(i));
        Ref<BH> in = linesOf(l);
        LineFitter fit(fixedMetrics());
        Ref<BH> out = fit.checkLineCount(in, c.perCard, c.card);
        // The checks below index the list by the expected size, so a wrong size must end the test
        // here.
        ASSERT_EQ(out->size(), c.expect) << c.size;
        EXPECT_EQ(in->size(), c.size) << "the caller's list keeps its lines";
        if (c.expect == c.size) {
            EXPECT_EQ(out.get(), in.get());
            continue;
        }
        std::vector<std::string> t = textsOf(*out);
        EXPECT_EQ(t[c.expect - 1], "line " + std::to_string(c.size - 1))
            << "the closing lines end the last card";
        EXPECT_EQ(t[c.expect - 2], "line " + std::to_string(c.size - 2));
        EXPECT_EQ(t[c.size - 2], "") << "the blank lines come before them";
        EXPECT_EQ(t[c.size - 3], "line " + std::to_string(c.size - 3));
    }
}
