// tests/toolkit/util/BI_dot_formatter_test.cpp - markup commands, lists, margins and runs of the dot-command formatter.
#include "toolkit/util/BI_dot_formatter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "buffer_test_support.h"
#include "mono_font.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {

using Lines = std::vector<std::string>;

// Each row is cut at its own getLength(), so only the characters that count as text are compared.
Lines lines(const BD& d) {
    Lines out;
    for (int i = 0; i < d.size(); i++) out.push_back(String::fromChars(d.get(i), 0, d.getLength(i)).toUtf8());
    return out;
}

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The test font gives all characters the same advance, so wrapping can be worked out by counting
// characters. A changed width takes effect at the next fresh(), which run() calls and again() does
// not.
struct Dot : ::testing::Test {
    std::unique_ptr<BI> bi;
    int w = monoWidth();  // every char, the blank included, is one advance wide
    int width = 30;       // in chars
    void SetUp() override { fresh(); }
    void fresh() {
        bi = std::make_unique<BI>();
        bi->setFont(monoFont());
        bi->setAvailableWidth(width * w);
    }
    /// Formats `in` on the formatter as it stands (state carries over between runs).
    Lines again(const Lines& in, int skip = 0) {
        BE text;
        for (const auto& l : in) text.add(String(l));
        bi->setText(text);
        bi->format(skip);
        return lines(*bi->getChars());
    }
    /// Formats `in` on a new formatter.
    Lines run(const Lines& in, int skip = 0) {
        fresh();
        return again(in, skip);
    }
};

}  // namespace

// Words ending in '.', ':' or ';' are followed by two blanks, others by one. Commands ignore case
// but must match a whole word: ".lm5" and ".lm." are plain text, and the latter's final dot earns
// it the second blank. ".nl" on an empty line adds no line, ".np" writes an empty one, and ".ce"
// swallows the rest of its input line.
TEST_F(Dot, WordsCommandsAndParagraphs) {
    struct Case { Lines in; Lines out; } cases[] = {
        {{}, {}},
        {{"", "  "}, {"", ""}},
        {{"  one   two  "}, {"one two"}},
        {{"end. next: more; last"}, {"end.  next:  more;  last"}},
        {{".LM 2 a .Nl b"}, {"  a", "  b"}},
        {{".lm5 .lm. .xx"}, {".lm5 .lm.  .xx"}},
        {{".nl a", "b .np c"}, {"a b", "", "c"}},
        {{"a", "", "b"}, {"a", "", "b"}},
        {{"a .ce hidden words", "b"}, {"a b"}},
        {{"a .ne b"}, {"a b"}},
        {{"a\tb"}, {"a\tb"}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.in), c.out) << testing::PrintToString(c.in);
}

TEST_F(Dot, LineBreaksAtTheRightMargin) {
    // The fixture's width is in characters; run() builds a new formatter, so it is picked up
    // there.
    width = 10;
    EXPECT_EQ(run({"aaaa bbbbb ccc"}), (Lines{"aaaa bbbbb", "ccc"}));  // exactly the width stays
    EXPECT_EQ(run({"x. yyyyyyy"}), (Lines{"x.", "yyyyyyy"}));         // the second blank counts
    // A word wider than the width stands alone; at a line without text the empty start is written.
    EXPECT_EQ(run({"a bbbbbbbbbbbb c"}), (Lines{"a", "bbbbbbbbbbbb", "c"}));
    EXPECT_EQ(run({"bbbbbbbbbbbb"}), (Lines{"", "bbbbbbbbbbbb"}));
    // A word far longer than the width is neither split nor cut.
    std::string huge(5000, 'w');
    EXPECT_EQ(run({"a " + huge + " b"}), (Lines{"a", huge, "b"}));
}

// The label hangs at margin 6 and takes "1." plus two blanks, so item text starts at column 10.
// "aaaa" ends at 14 of 15; adding " bbbb" would reach 19, so it wraps to column 10, under the text
// and not under the label.
TEST_F(Dot, NumberedListWithHangingLabels) {
    width = 15;
    EXPECT_EQ(run({".lm 6", ".sp 1", ".ip aaaa bbbb", ".ip cc"}),
              (Lines{"", "      1.  aaaa", blanks(10) + "bbbb", "", "      2.  cc"}));
}

TEST_F(Dot, LetteredAndDashedLists) {
    Lines in{".sp a"};
    for (int i = 0; i < 27; i++) in.push_back(".ip x");
    Lines out = run(in);
    // Each item writes an empty line and its own, so item n is at index 2n - 1: the 26th at 51 and
    // the 27th at 53, where the letters begin again at "a".
    ASSERT_EQ(out.size(), 54u);
    EXPECT_EQ(out[1], "a)  x");
    EXPECT_EQ(out[51], "z)  x");
    EXPECT_EQ(out[53], "a)  x");

    // The argument sets both the case and the starting letter.
    EXPECT_EQ(run({".sp C .ip x .ip y .sp"}), (Lines{"", "C)  x", "", "D)  y"}));
    // The 0 after the list mark drops the empty lines between items. The last ".sp" closes the
    // list, which brings "z" back to margin 2.
    EXPECT_EQ(run({".lm 2 .sp - 0 .ip x .ip y .sp .nl z"}), (Lines{"  -  x", "  -  y", "  z"}));
    EXPECT_EQ(run({".sp . .pe ( .ip x .ip y"}), (Lines{"", "(.  x", "", "(.  y"}));
    EXPECT_EQ(run({".ip a .pe x b"}), (Lines{"a b"}));  // no list open: nothing happens
    EXPECT_EQ(run({".sp ?? .ip a"}), (Lines{"a"}));  // anything else opens no list
}

TEST_F(Dot, Margins) {
    // Signed numbers are relative: 6 + 4 gives 10, and 10 - 20 stops at 0.
    EXPECT_EQ(run({".lm 6 .lm +4 x .nl .lm -20 y .nl .lm << z"}), (Lines{blanks(10) + "x", "y", "z"}));
    EXPECT_EQ(run({".lm 3 .lm 5 x .nl .lm .lm .nl y"}), (Lines{blanks(5) + "x", "y"}));
    EXPECT_EQ(run({".lm 3 .lm x y"}), (Lines{"   y"}));  // the word is the argument, invalid, dropped
    EXPECT_EQ(run({".lm 8 x .lm 2 y .nl z"}), (Lines{blanks(8) + "x y", "  z"}));  // text keeps its start
    EXPECT_EQ(run({".lm 4 .sp - .lm 2 .lm < a"}), (Lines{"    a"}));
    // With no earlier margin to go back to, "<" changes nothing, and the invalid "q" is consumed
    // as an argument.
    EXPECT_EQ(run({".lm < a .lm q b"}), (Lines{"a b"}));

    width = 10;
    // 10 - 6 leaves 4 characters, and "aa bb" needs 5.
    EXPECT_EQ(run({".rm -6 aa bb cc"}), (Lines{"aa", "bb", "cc"}));
    // A bare ".rm" brings back the full width.
    EXPECT_EQ(run({".rm -6 .rm .nl aaa bbb cc"}), (Lines{"aaa bbb cc"}));
    EXPECT_EQ(run({".rm 5 aaa bbb cc ddd"}), (Lines{"aaa bbb cc", "ddd"}));  // a plain number changes nothing
    EXPECT_EQ(run({".rm -20 .rm +50 aaa bbb ccc"}), (Lines{"aaa bbb", "ccc"}));  // '-' stops at 0
    EXPECT_EQ(run({".rm +5 aaa bbb ccc"}), (Lines{"aaa bbb", "ccc"}));  // never past the width
    // 10 - 6 + 2 leaves 6, enough for "aaaaa" but not for "aaaaa bb".
    EXPECT_EQ(run({".rm -6 .rm +2 aaaaa bb"}), (Lines{"aaaaa", "bb"}));
    // The margins carry over, and a new width moves them with it.
    run({".rm -5"});
    // The right margin is kept as a distance from the edge: 20 - 5 leaves 15, exactly "aaaaaaa
    // bbbbbbb". Once ".rm" clears it, all 19 characters fit in 20.
    bi->setAvailableWidth(20 * w);
    EXPECT_EQ(again({"aaaaaaa bbbbbbb ccc"}), (Lines{"aaaaaaa bbbbbbb", "ccc"}));
    EXPECT_EQ(again({".rm .nl aaaaaaa bbbbbbb ccc"}), (Lines{"aaaaaaa bbbbbbb ccc"}));
}

TEST_F(Dot, Rules) {
    EXPECT_EQ(run({".hr"}), (Lines{std::string(30, '_')}));
    EXPECT_EQ(run({"a .hr word b"}), (Lines{"a", std::string(30, '_'), "b"}));  // the word was the argument
    Lines inList = run({".lm 4 .sp - .ip x .hr 1 .hr"});
    ASSERT_EQ(inList.size(), 4u);
    // A rule starts at its indent and ends at the right edge, so indent and underscores add up to
    // 30 both times: 4 + 26 and 8 + 22.
    EXPECT_EQ(inList[2], blanks(4) + std::string(30 - 4, '_'));
    EXPECT_EQ(inList[3], blanks(8) + std::string(30 - 8, '_'));
    EXPECT_EQ(run({".sp .ip a"}), (Lines{"a"}));  // ".ip" is not taken as an argument of ".sp"
}

// The inserted blanks come on top of the normal ones on either side: 3 gives 1 + 3 + 1 = 5. A
// missing or invalid count means 1, while an explicit 0 leaves just the two normal blanks.
TEST_F(Dot, BlankInserts) {
    struct Case { Lines in; Lines out; } cases[] = {
        {{"a .ib 3 b"}, {"a     b"}},
        {{"a .ib", "b"}, {"a   b"}},
        {{"a .ib zz b"}, {"a   b"}},
        {{"a .ib 0 b"}, {"a  b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.in), c.out) << testing::PrintToString(c.in);
}

// In single paragraph mode formatting ends at the first empty line, and what follows is copied as
// it stands, commands and indents included.
TEST_F(Dot, SingleParagraphAndCopiedLines) {
    fresh();
    bi->setSingleParagraph(true);
    EXPECT_EQ(again({"a b", "c", "", ".lm 5 d", "  e"}), (Lines{"a b c", "", ".lm 5 d", "  e"}));
    // The two skipped lines are copied without being read as commands, so ".lm 3" does not indent
    // "a b".
    EXPECT_EQ(run({".lm 3 x", "  keep  ", "a b"}, 2), (Lines{".lm 3 x", "  keep  ", "a b"}));
}

// The margin survives from run to run, but the unfinished line does not: the two blanks left by
// ".ib" must not show up before "b".
TEST_F(Dot, EveryRunStartsOnACleanIndentedLine) {
    EXPECT_EQ(run({".lm 4 word"}), (Lines{"    word"}));
    EXPECT_EQ(again({"x"}), (Lines{"    x"}));
    EXPECT_EQ(again({".nl x"}), (Lines{"    x"}));
    EXPECT_EQ(again({"a .ib"}), (Lines{"    a  "}));
    EXPECT_EQ(again({"b"}), (Lines{"    b"}));
}

TEST_F(Dot, OutputForms) {
    auto direct = make<BD>();
    bi->setDirectOutput(direct);
    // The result goes into the caller's list and can still be read from the formatter in its other
    // list forms.
    again({"a", "", "b"});
    EXPECT_EQ(lines(*direct), (Lines{"a", "", "b"}));
    EXPECT_EQ(bi->getCharsBH()->size(), 3);
    EXPECT_EQ(bi->getCharsBP()->size(), 3);
    BD in;
    in.add(String("x y"));
    bi->setCharsNoCopy(in);
    // A new run replaces what the direct output held; the three earlier lines are gone.
    bi->format();
    EXPECT_EQ(lines(*direct), (Lines{"x y"}));
    bi->setChars(in);
    bi->format();
    EXPECT_EQ(lines(*direct), (Lines{"x y"}));
}

TEST(DotWithoutFont, ZeroWidthsDoNotFail) {
    BI bi;
    bi.setAvailableWidth(100);
    BE text;
    text.add(String(".sp 12 .ip a .hr .sp .ip b"));
    bi.setText(text);
    bi.format();
    // The numbered indent is counted in chars (2 digits, '.', two blanks); the rule has no underscores.
    EXPECT_EQ(lines(*bi.getChars()), (Lines{"", "12.  a", "     ", "     b"}));
}

// Removing the margin while the list is open moves the labels to column 0, and the second item
// stays there too.
TEST_F(Dot, ListMarginRemovedInsideTheList) {
    EXPECT_EQ(run({".sp - .lm << .ip a .ip b"}), (Lines{"", "-  a", "", "-  b"}));
}

TEST_F(Dot, ReadsHelpFiles) {
    // mkstemp replaces the X's in place, so the array must be writable, and parallel test runs get
    // separate files.
    char name[] = "/tmp/bi_help_XXXXXX";
    int fd = mkstemp(name);
    // Covers both line endings and a closing \x1A; neither the carriage return nor the \x1A may
    // reach the text.
    std::string bytes = ".lm 2\nhello\r\nworld\x1A";
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    // readFile returns its error instead of throwing it; null means success.
    EXPECT_EQ(bi->readFile(String(name)), nullptr);
    bi->format();
    EXPECT_EQ(lines(*bi->getChars()), (Lines{"  hello world"}));
    std::remove(name);

    auto error = bi->readFile(String("/tmp/no/such/help.txt"));
    ASSERT_NE(error, nullptr);
    EXPECT_NE(dynamic_cast<FileNotFoundError*>(error.get()), nullptr);
    // A null file name also comes back as an error object.
    EXPECT_NE(bi->readFile(String()), nullptr);
}
