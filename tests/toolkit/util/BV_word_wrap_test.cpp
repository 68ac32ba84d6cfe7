// tests/toolkit/util/BV_word_wrap_test.cpp - line filling, paragraphs and cursor mapping of the word-wrap formatter.
#include "toolkit/util/BV_word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buffer_test_support.h"
#include "mono_font.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {

using Lines = std::vector<std::string>;

Lines lines(const BD& d) {
    Lines out;
    for (int i = 0; i < d.size(); i++) out.push_back(String::fromChars(d.get(i), 0, d.getLength(i)).toUtf8());
    return out;
}

BD doc(const Lines& ls) {
    BD d;
    for (const auto& l : ls) d.add(String(l));
    return d;
}

// The fixture allows ten advances a line, so expected lines can be checked by counting characters:
// "aaa bbb ccc" has 11 and must break, "aaaa bbbbb" has 10 and stays.
struct Wrap : ::testing::Test {
    BV bv;
    int w = monoWidth();  // every char, the blank included, is one advance wide
    void SetUp() override {
        bv.setFont(monoFont());
        bv.setAvailableWidth(10 * w);
    }
    // Formats a copy of the rows and returns the result as plain strings. The first skip rows are
    // passed through unchanged, and filling starts at the row after them.
    Lines run(const Lines& in, int skip = 0) {
        bv.setChars(doc(in));
        bv.format(skip);
        return lines(*bv.getChars());
    }
};

}  // namespace

TEST_F(Wrap, FillsLinesToTheWidth) {
    // Besides the width, the cases fix the blank rules: runs of blanks shrink to one, a full stop,
    // colon or semicolon before a blank gets two, and a row that is empty or all blanks ends the
    // paragraph and comes out empty.
    struct Case { Lines in; Lines out; } cases[] = {
        {{"aaa bbb ccc"}, {"aaa bbb", "ccc"}},
        {{"aaaa bbbbb"}, {"aaaa bbbbb"}},  // exactly 100 pixels stays
        {{"end. next"}, {"end.  next"}},
        {{"a: b; c"}, {"a:  b;  c"}},
        {{"aa", "  bb   cc"}, {"aa bb cc"}},
        {{"abcdefghijkl"}, {"abcdefghijkl"}},
        {{"abcdefghijkl x"}, {"abcdefghijkl", "x"}},
        {{"x abcdefghijkl"}, {"x", "abcdefghijkl"}},
        {{"aa", "", "bb"}, {"aa", "", "bb"}},
        {{"aa", "", "   ", "bb"}, {"aa", "", "", "bb"}},
        {{"a\tb c"}, {"a\tb c"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.in), c.out) << testing::PrintToString(c.in);
}

TEST_F(Wrap, SingleParagraphCopiesTheRest) {
    bv.setSingleParagraph(true);
    // After the skipped "x" only one paragraph is filled. From the empty row on, rows are copied
    // as they are, so the last keeps its 20 characters although the limit is 10.
    EXPECT_EQ(run({"x", "aa", "bb", "", "cc dd ee ff gg hh ii"}, 1),
              (Lines{"x", "aa bb", "", "cc dd ee ff gg hh ii"}));
}

TEST_F(Wrap, CursorFollowsItsWord) {
    // row and col go in as a position in the input and come back as the same character's position
    // in the output. In the first case column 4 of "bb cc" is the second c, which stands at column
    // 7 of "aa bb cc".
    struct Case { Lines in; int row, col; Lines out; int orow, ocol; } cases[] = {
        {{"aa", "bb cc"}, 1, 4, {"aa bb cc"}, 0, 7},
        {{"aaa bbb", "ccc"}, 1, 1, {"aaa bbb", "ccc"}, 1, 1},
        {{"aa", "  bb"}, 1, 0, {"aa bb"}, 0, 3},       // among the blanks before a word: its start
        {{"aa", "bb   "}, 1, 4, {"aa bb"}, 1, 4},      // after trailing blanks: as given
        {{"aaa bbb ccc"}, 0, 9, {"aaa bbb", "ccc"}, 1, 1},
        {{"x", "aa bb"}, 0, 1, {"x", "aa bb"}, 0, 1},  // a copied row is not mapped
    };
    for (const auto& c : cases) {
        // format() overwrites the cursor with the mapped position, so it has to be set again
        // before each run.
        bv.setRow(c.row);
        bv.setCol(c.col);
        bv.setChars(doc(c.in));
        bv.format(c.in[0] == "x" ? 1 : 0);
        EXPECT_EQ(lines(*bv.getChars()), c.out) << testing::PrintToString(c.in);
        EXPECT_EQ(bv.getRow(), c.orow) << testing::PrintToString(c.in);
        EXPECT_EQ(bv.getCol(), c.ocol) << testing::PrintToString(c.in);
    }
}

TEST_F(Wrap, RunsConsumeTheirInputAndReuseTheOutput) {
    auto out = make<BD>();
    bv.setDirectOutput(out);
    BD in = doc({"aaa bbb ccc"});
    bv.setCharsNoCopy(in);
    // A negative skip counts as 0: the first row is filled too.
    bv.format(-3);
    EXPECT_EQ(lines(*out), (Lines{"aaa bbb", "ccc"}));
    // The previous run used up its input, so a run without new text empties the shared output
    // document.
    bv.format();
    EXPECT_EQ(out->size(), 0);
    EXPECT_EQ(lines(in), (Lines{"aaa bbb ccc"}));  // the caller's document is untouched

    BE strings;
    strings.add(String("one two"));
    strings.add(String("three"));
    bv.setText(strings);
    // A skip beyond the last row is accepted and leaves both rows as they were.
    bv.format(99);
    EXPECT_EQ(lines(*out), (Lines{"one two", "three"}));
}

TEST_F(Wrap, WordsLongerThanTheLineBufferStandAlone) {
    std::string longWord(3000, 'w');
    EXPECT_EQ(run({"a " + longWord + " b"}), (Lines{"a", longWord, "b"}));
    bv.setAvailableWidth(10000 * w);
    std::string many;
    for (int i = 0; i < 600; i++) many += "ab ";
    Lines out = run({many});
    ASSERT_EQ(out.size(), 1u);
    // The 1800 characters fit on one line of 10000 advances; the blank after the last word is
    // dropped, leaving 1799.
    EXPECT_EQ(out[0].size(), many.size() - 1);
}

// With no font there are no widths to measure, so the limit of 5 breaks nothing and the rows of a
// paragraph are joined by single blanks.
TEST(WrapWithoutFont, EachParagraphIsOneLine) {
    BV bv;
    bv.setAvailableWidth(5);
    BD in;
    in.add(String("aaa bbb ccc"));
    in.add(String("dd"));
    bv.setChars(in);
    bv.format();
    EXPECT_EQ(lines(*bv.getChars()), (Lines{"aaa bbb ccc dd"}));
}
