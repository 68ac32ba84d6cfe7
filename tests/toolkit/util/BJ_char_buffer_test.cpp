// tests/toolkit/util/BJ_char_buffer_test.cpp - formats, growth and index rules of the growable buffer.
#include "toolkit/util/BJ_char_buffer.h"

#include <gtest/gtest.h>

#include <climits>

#include "buffer_test_support.h"
#include "platform/lang/lang_object.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {
std::string text(const BJ& b) { return b.getString().toUtf8(); }
// chars() gives the whole backing array and not only the text, so its length is the capacity.
int capacity(const BJ& b) { return b.chars().length(); }
}  // namespace

// The width is a minimum number of digits, and the sign comes on top: -5 with width 3 gives
// "-005". Longer numbers are not cut, and width 0 still prints one digit for 0.  INT_MIN, which
// has no positive counterpart in int, comes out without padding even at width 15.
TEST(BJ, DecimalWithWidthCountsDigitsOnly) {
    struct Case { int value, width; const char* expect; } cases[] = {
        {-5, 3, "-005"}, {5, 3, "005"}, {12345, 3, "12345"}, {0, 0, "0"}, {0, 2, "00"},
        {9, 1, "9"}, {10, 0, "10"}, {999999999, 0, "999999999"}, {1000000000, 12, "001000000000"},
        {INT_MAX, 0, "2147483647"}, {INT_MIN, 15, "-2147483648"}, {-1000, 0, "-1000"},
    };
    for (const auto& c : cases) {
        BJ b;
        b.append(c.value, c.width);
        EXPECT_EQ(text(b), c.expect) << c.value << " width " << c.width;
    }
    // The 16-bit form is tested on its own. Its lowest value likewise takes no padding, while -7
    // with width 4 does.
    struct ShortCase { int16_t value; int width; const char* expect; } shorts[] = {
        {-32768, 8, "-32768"}, {32767, 0, "32767"}, {-7, 4, "-0007"}, {9999, 5, "09999"}, {10000, 2, "10000"},
    };
    for (const auto& c : shorts) {
        BJ b;
        b.append(c.value, c.width);
        EXPECT_EQ(text(b), c.expect) << c.value << " width " << c.width;
    }
}

// An int8_t must print as a number and not as a character. The float must keep its own short form:
// widened to double, 0.9f would show many more digits.
TEST(BJ, OtherNumberTexts) {
    BJ b;
    b.append(static_cast<int8_t>(-128)).comma().append(INT64_MIN).comma().append(1.0).comma().append(0.9f);
    b.comma().append(1.0e7).comma().append(true).comma().append(false);
    EXPECT_EQ(text(b), "-128,-9223372036854775808,1.0,0.9,1.0E7,true,false");
}

// Accepts 0 to 99 and writes no leading zero. A value outside is refused, and the error text names
// it.
TEST(BJ, TwoDigitValues) {
    struct Case { int v; const char* expect; } cases[] = {{0, "0"}, {7, "7"}, {42, "42"}, {99, "99"}, {10, "10"}};
    for (const auto& c : cases) {
        BJ b;
        EXPECT_EQ(text(b.append99(c.v)), c.expect);
    }
    expectArgumentError([] { BJ().append99(100); }, "100");
    expectArgumentError([] { BJ().append99(-1); }, "-1");
}

// Digits run 0-9, A-Z, a-z, so 35 is "Z" and 61 is "z"; 3843 = 61 * 62 + 61 gives "zz", and one
// more needs a third digit. Zero writes nothing at all, in contrast to the decimal form. Bases 1
// and 63 lie just outside the accepted range.
TEST(BJ, PerBaseDigitsAndErrorOrder) {
    struct Case { int64_t v; int base; const char* expect; } cases[] = {
        {0, 2, ""}, {0, 62, ""}, {35, 36, "Z"}, {61, 62, "z"}, {62, 62, "10"}, {255, 16, "FF"},
        {3843, 62, "zz"}, {3844, 62, "100"}, {5, 2, "101"},
        {INT64_MAX, 2, "111111111111111111111111111111111111111111111111111111111111111"},
        {INT64_MAX, 62, "AzL8n0Y58m7"},
    };
    for (const auto& c : cases) {
        BJ b;
        EXPECT_EQ(text(b.appendPerBase(c.v, c.base)), c.expect) << c.v << " base " << c.base;
    }
    expectArgumentError([] { BJ().appendPerBase(10, 1); }, "1");
    expectArgumentError([] { BJ().appendPerBase(10, 63); }, "63");
    expectArgumentError([] { BJ().appendPerBase(-3, 63); }, "-3");  // the value is checked first
}

TEST(BJ, HexDigits) {
    BJ b;
    // The single value form writes two uppercase digits, so 0 gives "00".
    b.appendHex(255).appendHex(0).appendHex(171);
    EXPECT_EQ(text(b), "FF00AB");
    expectIndexError([] { BJ().appendHex(256); }, 256);
    expectIndexError([] { BJ().appendHex(-1); }, -1);

    ByteArray bytes(100);
    // The bytes start at -128, printed as 80, then -125, printed as 83. From i = 86 on the sum
    // exceeds 127 and wraps in the cast, so the last two print as A6 and A9.
    for (int i = 0; i < 100; i++) bytes[i] = static_cast<int8_t>(i * 3 - 128);
    BJ h;
    h.appendHex(bytes, 0, 100);
    EXPECT_EQ(h.length(), 200);
    EXPECT_EQ(h.substring(0, 4).toUtf8(), "8083");
    BJ tail;
    // A count beyond the array is cut, here from 50 to 2; a start at the end or a negative count
    // adds nothing.
    tail.appendHex(bytes, 98, 50).appendHex(bytes, 100, 1).appendHex(bytes, 0, -1);
    EXPECT_EQ(text(tail), "A6A9");
}

// The new capacity is the largest of three: old plus 128, old plus half, and the length needed.
// The 33rd character takes 32 to 160, 500 characters at once give exactly 500, and one more gives
// 500 + 250 = 750.
TEST(BJ, GrowthKeepsStepsOf128OrHalfOrTheNeededLength) {
    BJ b;
    EXPECT_EQ(capacity(b), 32);
    for (int i = 0; i < 33; i++) b.append(u'x');
    EXPECT_EQ(capacity(b), 160);
    EXPECT_EQ(b.length(), 33);

    BJ big;
    big.append(String(std::u16string(500, u'a')));
    EXPECT_EQ(capacity(big), 500);
    big.append(u'b');  // a large buffer grows by half, so a long text is not copied at every step
    EXPECT_EQ(capacity(big), 750);
    BJ longText;
    // Would take very long if growth used a fixed step, since each step copies the whole text.
    for (int i = 0; i < 1000000; i++) longText.append(u'c');
    EXPECT_EQ(longText.length(), 1000000);

    // Room after the text: nothing grows while the capacity holds length + n.
    BJ e;
    // The argument is room wanted after the current text, so zero and negative values ask for
    // nothing.
    e.ensureLengthFor(0);
    e.ensureLengthFor(-5);
    e.ensureLengthFor(10);
    e.ensureLengthFor(32);
    EXPECT_EQ(capacity(e), 32);
    e.append("0123456789012345678901234");
    // 25 + 7 is exactly 32 and still fits.
    e.ensureLengthFor(7);
    EXPECT_EQ(capacity(e), 32);
    e.ensureLengthFor(8);  // 25 + 8 passes 32: one step
    EXPECT_EQ(capacity(e), 160);
    EXPECT_EQ(text(e), "0123456789012345678901234");

    BJ zero(0);
    zero.append(u'q');
    EXPECT_EQ(capacity(zero), 128);
}

// The long line asks for 3000 + 32 = 3032, more than either growth step from 1024 gives, so the
// capacity lands exactly there and stays for the later runs.
TEST(BJ, ALineBufferReusedForEveryLineKeepsTheSizeOfTheLongest) {
    // A buffer that asks for room before each line of a report, run again and again: its
    // capacity follows the longest line, not the number of lines or runs.
    BJ b(1024);
    for (int run = 0; run < 10; run++) {
        for (int line = 0; line < 500; line++) {
            int n = line == 7 ? 3000 : 40;
            // The reset must come first: ensureLengthFor counts from the current length, so asking
            // before it would add the previous line's text to the request.
            b.reset();
            b.ensureLengthFor(n + 32);
            b.append(u'[').append(line, 6).append(u']').append(u'x', n);
            // The 8 extra characters are two brackets and a six-digit line number.
            ASSERT_EQ(b.length(), n + 8);
            ASSERT_LE(capacity(b), 3032) << "run " << run << " line " << line;
        }
        EXPECT_EQ(capacity(b), 3032) << "run " << run;
    }
    // The current length plus INT32_MAX does not fit in an int; the request is refused and the
    // buffer stays as it was.
    EXPECT_THROW(b.ensureLengthFor(INT32_MAX), OutOfMemoryError);
    EXPECT_EQ(capacity(b), 3032);
}

// Source and target are the same buffer, and the append has to grow it. The text taken must be
// what was there before the append began, which doubles the length each time: 3, 6, 12, 24.
TEST(BJ, AppendingItselfAcrossGrowth) {
    BJ b(4);
    b.append("abc");
    b.append(b).append(b);
    EXPECT_EQ(text(b), "abcabcabcabc");
    b.appendTo(b);
    EXPECT_EQ(b.length(), 24);
}

// A longer length is filled with blanks, and a negative one counts as 0.
TEST(BJ, LengthEditing) {
    BJ b;
    b.append("abc").setLength(6);
    EXPECT_EQ(text(b), "abc   ");
    b.setLength(-3);
    EXPECT_EQ(b.length(), 0);
    b.setLength(40);  // grows by the growth rule
    EXPECT_EQ(capacity(b), 160);

    // truncate keeps n characters and adds three dots, but leaves the text alone when n is not
    // below its length. Capacity 12 with n = 9 just holds the dots; a negative n keeps only them.
    struct Case { int cap, n; const char* expect; } cases[] = {
        {32, 5, "abcde..."}, {12, 9, "abcdefghi..."}, {32, 10, "abcdefghij"}, {32, 11, "abcdefghij"}, {32, -1, "..."},
    };
    for (const auto& c : cases) {
        BJ t(c.cap);
        t.append("abcdefghij").truncate(c.n);
        EXPECT_EQ(text(t), c.expect) << c.n;
    }
    BJ tight(10);
    tight.append("abcdefghij");
    EXPECT_THROW(tight.truncate(9), IndexError);  // the dots never grow the buffer

    BJ eod;
    // One call removes at most one trailing \x1A.
    eod.append(u'a').append(u'\x1A').append(u'\x1A').trimEOD();
    EXPECT_EQ(eod.length(), 2);
    eod.trimEOD();
    EXPECT_EQ(text(eod), "a");

    BJ er;
    er.append("hello").erase();
    EXPECT_EQ(er.length(), 0);
    // The loop covers the whole backing array: erase() must leave blanks there and not merely set
    // the length to 0.
    for (char16_t c : er.chars()) EXPECT_EQ(c, u' ');
}

// With one number the array is taken from that index on; with two, the second is a count and is
// cut at the end. A start equal to the length adds nothing, but a negative start or count is an
// error, as is a null array.
TEST(BJ, ArrayAppendsCutAtTheEnd) {
    CharArray a = chars("abcdef");
    BJ b;
    b.append(a, 6).append(a, 6, 3).append(a, 4, 10).slash().append(a, 2).slash().append(a, 1, 2);
    EXPECT_EQ(text(b), "ef/cdef/bc");
    expectIndexError([&] { BJ().append(a, -1, 2); }, -1);
    EXPECT_THROW(BJ().append(a, 1, -1), IndexError);
    EXPECT_THROW(BJ().append(CharArray()), NullError);

    BJ words;
    // Without a number append2 stops at the first blank. Its number is a count from the front, not
    // a start as in append, and 0 or less adds nothing.
    words.append2(chars("ab cd")).slash().append2(chars("abc")).slash().append2(a, 2).append2(a, 0).append2(a, -4);
    EXPECT_EQ(text(words), "ab/abc/ab");

    BJ trimmed;
    // Only trailing white space is dropped; the blank at the start index stays.
    trimmed.appendWithTrim(chars("  ab c  \t"), 1).slash().appendWithTrim(chars("ab   "), 3).appendWithTrim(a, 6);
    EXPECT_EQ(text(trimmed), " ab c/");
}

TEST(BJ, LiteralsAndViewsAppendTheirCharacters) {
    // ASCII literals are copied directly, others decoded; both must give the same characters,
    // also across growth and at the end of an exactly filled buffer.
    BJ b(3);
    b.append("abc").append("").append("\xc3\xa9t\xc3\xa9 \xe2\x82\xac").append(u"x\u00ffy").appendView(u"zz");
    EXPECT_EQ(b.getString().str(), std::u16string(u"abc\u00e9t\u00e9 \u20acx\u00ffyzz"));
    BJ fixed(2);
    // The refused append must not change the length, otherwise "ab" would no longer fit.
    EXPECT_THROW(fixed.appendNoCheck(String("abc")), IndexError);
    fixed.append("ab");
    EXPECT_EQ(text(fixed), "ab");
}

TEST(BJ, CountedAndByteAppends) {
    BJ b;
    // Element 0 of such an array holds the character count. A zero-length array has no count to
    // read: append3 takes it as empty, while the unchecked form fails on the access.
    b.append3(counted("xyz", 2)).append3(CharArray(0));
    EXPECT_EQ(text(b), "xyz");
    EXPECT_THROW(BJ().append3NoCheck(CharArray(0)), IndexError);
    CharArray lying = counted("ab");
    // A count of 5 with only two characters behind it would read past the array.
    lying[0] = 5;
    EXPECT_THROW(BJ().append3(lying), IndexError);

    // Bytes are widened without their sign, so 0xFF becomes U+00FF and not U+FFFF.
    ByteArray bytes{static_cast<int8_t>(0x80), static_cast<int8_t>(0xFF), 0x41};
    BJ latin;
    latin.append(bytes, 0, 3).append(bytes, 1, -2);
    ASSERT_EQ(latin.length(), 3);
    EXPECT_EQ(latin.charAt(0), u'\u0080');
    EXPECT_EQ(latin.charAt(1), u'\u00FF');

    BJ wide;
    // getBytes keeps the low byte of a character: U+0141 becomes 0x41.
    wide.append(u'\u0141').append(u'b');
    ByteArray out = wide.getBytes();
    ASSERT_EQ(out.length(), 2);
    EXPECT_EQ(out[0], 0x41);
    EXPECT_EQ(wide.getBytes(1, 9).length(), 1);
    // Starting at 3 in a text of 2 leaves a size of -1, hence the error type.
    EXPECT_THROW(wide.getBytes(3, 1), NegativeSizeError);
}

// The array fills the three places exactly, so one more character of any kind must fail without
// enlarging the buffer.
TEST(BJ, NoCheckFormsNeverGrow) {
    BJ b(3);
    b.appendNoCheck(u'a').appendNoCheck(chars("bc"));
    EXPECT_THROW(b.appendNoCheck(u'd'), IndexError);
    EXPECT_THROW(b.blankNoCheck(), IndexError);
    EXPECT_THROW(BJ(1).blank2NoCheck(), IndexError);
    EXPECT_THROW(BJ(4).appendNoCheck(String("hello")), IndexError);
    EXPECT_EQ(capacity(b), 3);

    BJ n;
    // The checked forms treat a null string or object as no text, whereas the unchecked one
    // throws. The cast selects the object overload.
    n.append(String()).append(static_cast<const Object*>(nullptr)).append(std::shared_ptr<Object>());
    EXPECT_EQ(n.length(), 0);
    EXPECT_THROW(n.appendNoCheck(String()), NullError);
    n.append(u'-', 3).append(u'x', 0).append(u'x', -2).blank().blank2().dot().dash().colon().comma().slash().lsquare().rsquare();
    EXPECT_EQ(text(n), "---   .-:,/[]");
}

// The error names the first index that is out of range and not the argument passed: replacing two
// characters from 4 in a text of 5 reports 5. The second argument of substring and extract is a
// count, so substring(2, 4) would need index 5.
TEST(BJ, IndexErrorsNameTheOffendingIndex) {
    BJ b;
    b.append("hello");
    expectIndexError([&] { b.charAt(5); }, 5);
    expectIndexError([&] { b.charAt(-1); }, -1);
    expectIndexError([&] { b.replace(4, String("xy")); }, 5);
    expectIndexError([&] { b.replace(-1, u'x'); }, -1);
    expectIndexError([&] { b.replace(5, u'x'); }, 5);
    expectIndexError([&] { b.substring(2, 4); }, 5);
    expectIndexError([&] { b.substring(1, -1); }, -1);
    CharArray dst(10);
    expectIndexError([&] { b.extract(3, 3, dst, 0); }, 5);
    // The source range is valid here; it is the target that runs out, as 7 + 5 exceeds 10.
    EXPECT_THROW(b.extract(0, 5, dst, 7), IndexError);

    b.replace(3, chars("LO")).replace(0, u'H');
    EXPECT_EQ(text(b), "HelLO");
    EXPECT_EQ(b.substring(2, 3).toUtf8(), "lLO");
    b.extract(1, 4, dst, 6);
    EXPECT_EQ(utf8(dst.copyOfRange(6, 10)), "elLO");
}

TEST(BJ, ReadingForms) {
    BJ b;
    // An empty buffer answers with a blank instead of an error.
    EXPECT_EQ(b.getLastChar(), u' ');
    EXPECT_EQ(b.getCharsTrimmed().length(), 0);
    b.append(" \t ");
    EXPECT_EQ(b.getCharsTrimmed().length(), 0);
    b.append("Ab c \n");
    EXPECT_EQ(utf8(b.getCharsTrimmed()), "Ab c");
    EXPECT_EQ(b.getStringTrimmed().toUtf8(), "Ab c");
    EXPECT_EQ(b.getLastChar(), u'\n');
    EXPECT_EQ(b.index(u'b'), 4);
    EXPECT_EQ(b.index(u'z'), -1);
    EXPECT_EQ(utf8(b.getChars(3, 2)), "Ab");
    EXPECT_EQ(utf8(b.getChars(6, 100)), "c \n");

    BJ copy = b.copy();
    // A copy is only as large as its text and does not inherit spare capacity. Changing its case
    // leaves the original alone.
    EXPECT_EQ(capacity(copy), b.length());
    EXPECT_TRUE(copy.equals(b));
    copy.toUpperCase();
    EXPECT_FALSE(copy.equals(b));
    EXPECT_TRUE(b.equals(String(" \t Ab c \n")));
    EXPECT_FALSE(b.equals(String(" \t Ab c")));
    EXPECT_FALSE(b.equals(String(" \t Ab c \n!")));
    EXPECT_FALSE(b.equals(String(" \t ab c \n")));
}

// Each character maps to exactly one, so the length stays 12. U+00DF remains because its uppercase
// would be two letters. The way back is not an exact inverse: U+00B5 returns as U+03BC, and the
// dotless i as a plain "i".
TEST(BJ, CaseMappingIsPerCharacter) {
    BJ b;
    b.append(u"straße ÿ µ ı");
    b.toUpperCase();
    EXPECT_EQ(b.getString(), String(u"STRAßE Ÿ \u039C I"));
    EXPECT_EQ(b.length(), 12);
    b.toLowerCase();
    EXPECT_EQ(b.getString(), String(u"straße ÿ μ i"));
}

TEST(BJ, WritingLinesThenReset) {
    RecordingWriter w;
    BJ b;
    b.append("one").writeLineAndReset(w);
    b.append("two").writeAndReset(w);
    EXPECT_EQ(w.text(), "one" + utf16ToUtf8(String::fromChars(lineSeparatorChars()).str()) + "two");
    // Text and line separator go out in one write, so two lines make two writes.
    EXPECT_EQ(w.writes, 2);
    EXPECT_EQ(b.length(), 0);

    // The reset follows the write, so a failing writer leaves the text in the buffer.
    w.fail = true;
    b.append("three");
    EXPECT_THROW(b.writeLineAndReset(w), IOError);
    EXPECT_EQ(b.length(), 5 + lineSeparatorChars().length());  // not reset; the separator stays
}
