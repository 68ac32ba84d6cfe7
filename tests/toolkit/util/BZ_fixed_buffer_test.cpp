// tests/toolkit/util/BZ_fixed_buffer_test.cpp - the fixed-capacity buffer: appends that never grow.
#include "toolkit/util/BZ_fixed_buffer.h"

#include <gtest/gtest.h>

#include <functional>

#include "buffer_test_support.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {
std::string text(const BZ& b) { return b.getString().toUtf8(); }
// The length of the whole backing array, including the unused part after the text; length() gives
// the text alone.
int capacity(const BZ& b) { return b.chars().length(); }
}  // namespace

TEST(BZ, FullBufferRefusesEveryAppend) {
    // Each entry needs at least one more character than the buffer has. That holds for "line" as
    // well, since the line separator must find room in the buffer before anything is written.
    struct Case { const char* what; std::function<void(BZ&)> op; } cases[] = {
        {"b", [](BZ& z) { z.b(); }},
        {"b2", [](BZ& z) { z.b2(); }},
        {"dot", [](BZ& z) { z.dot(); }},
        {"char", [](BZ& z) { z.a(u'x'); }},
        {"chars", [](BZ& z) { z.a(u'x', 2); }},
        {"string", [](BZ& z) { z.a(String("s")); }},
        {"literal", [](BZ& z) { z.a("s"); }},
        {"int", [](BZ& z) { z.a(7); }},
        {"int width", [](BZ& z) { z.a(7, 3); }},
        {"short", [](BZ& z) { z.a(static_cast<int16_t>(7)); }},
        {"long", [](BZ& z) { z.a(static_cast<int64_t>(7)); }},
        {"double", [](BZ& z) { z.a(1.5); }},
        {"bool", [](BZ& z) { z.a(true); }},
        {"az", [](BZ& z) { z.az(3); }},
        {"aPB", [](BZ& z) { z.aPB(3, 10); }},
        {"aHex", [](BZ& z) { z.aHex(3); }},
        {"array", [](BZ& z) { z.a(chars("x")); }},
        {"counted", [](BZ& z) { z.a3(counted("x")); }},
        {"buffer", [](BZ& z) { BZ o; o.a(u'x'); z.a(o); }},
        {"line", [](BZ& z) { RecordingWriter w; z.writeLineAndReset(w); }},
    };
    for (const auto& c : cases) {
        BZ z(4);
        z.a("abcd");
        EXPECT_THROW(c.op(z), IndexError) << c.what;
        EXPECT_EQ(capacity(z), 4) << c.what;
    }
}

TEST(BZ, ZeroAsNothing) {
    BZ z;
    // az() and aPB() append nothing for 0, where a(0) writes the digit. aPB() takes the value and
    // then the base, so 61 in base 62 is the last digit, z.
    z.az(0).slash().az(-7).slash().az(12).slash().aPB(0, 62).slash().aPB(61, 62).slash().a(0);
    EXPECT_EQ(text(z), "/-7/12//z/0");
    // Both arguments are bad here, and the message names the value: it is checked before the base.
    expectArgumentError([&] { z.aPB(-1, 0); }, "-1");
    expectArgumentError([&] { z.aPB(1, 0); }, "0");
}

TEST(BZ, OnlyTheGrowingOperationsEnlargeIt) {
    BZ z;
    z.a(String(std::u16string(32, u'a')));
    z.a99(5);
    // The 32 characters went in without growth. a99() then needs a 33rd place and makes it by
    // adding 128 to 32.
    EXPECT_EQ(capacity(z), 160);
    EXPECT_EQ(z.length(), 33);
    expectArgumentError([&] { z.a99(100); }, "100");

    BZ e;
    e.ensureLengthFor(300);  // room for 300 after the empty text
    EXPECT_EQ(capacity(e), 300);
    // The text is still empty, so the 300 places already there are enough and the array is kept.
    e.ensureLengthFor(300);
    EXPECT_EQ(capacity(e), 300);
    BZ s(2);
    s.setLength(5);
    EXPECT_EQ(capacity(s), 130);
    // setLength() past the end grows the buffer from 2 to 2 + 128 and fills the new positions with
    // blanks.
    EXPECT_EQ(text(s), "     ");
}

TEST(BZ, AGrowingBufferMakesRoomLikeBJ) {
    BZ z(4);
    EXPECT_FALSE(z.isGrowing());
    EXPECT_THROW(z.a("abcde"), IndexError);
    z.setGrowing(true).a("abcde");
    // Growth takes the larger of 128 extra places and one and a half times the need: 4 + 128 = 132
    // beats 5 * 3 / 2 = 7, while for the 1000 characters below 1500 beats 132 + 128.
    EXPECT_EQ(capacity(z), 132);
    z.reset();
    z.a(String(std::u16string(1000, u'q'))).b2().a(12345, 8);
    EXPECT_EQ(z.length(), 1010);
    EXPECT_EQ(capacity(z), 1000 * 3 / 2);
    BZ other(2);
    // aTo() appends to its argument, so it is the target's growing flag that decides whether 1010
    // characters fit into a buffer of 2.
    z.aTo(other.setGrowing(true));
    EXPECT_EQ(other.length(), 1010);
    z.setGrowing(false);
    // 1010 + 500 is 10 more than the capacity of 1500. The refused append leaves the text as it
    // was.
    EXPECT_THROW(z.a(String(std::u16string(500, u'r'))), IndexError);
    EXPECT_EQ(z.length(), 1010);
}

TEST(BZ, LineWithLengthLimit) {
    const std::string sep = String::fromChars(lineSeparatorChars()).toUtf8();
    // A negative max means no limit, and one beyond the text writes just the text. The limit does
    // not count the separator, which is written even for 0.
    struct Case { int max; const char* expect; } cases[] = {{3, "abc"}, {-1, "abcdef"}, {6, "abcdef"}, {9, "abcdef"}, {0, ""}};
    for (const auto& c : cases) {
        RecordingWriter w;
        BZ z(16);
        z.a("abcdef").writeLineAndReset(w, c.max);
        EXPECT_EQ(w.text(), c.expect + sep) << c.max;
        EXPECT_EQ(z.length(), 0);
    }
    RecordingWriter failing;
    failing.fail = true;
    BZ z(16);
    z.a("abc");
    EXPECT_THROW(z.writeLineAndReset(failing), IOError);
    // The reset comes after the write, so an IOError leaves the buffer filled.
    EXPECT_GT(z.length(), 0);
}

TEST(BZ, NullsAndCountsDifferFromTheGrowableForms) {
    BZ z;
    EXPECT_THROW(z.a(String()), NullError);
    // A null String throws, but a null Object appends nothing. The cast selects the Object
    // overload.
    z.a(static_cast<const Object*>(nullptr));
    z.a2(chars("abc"), 0);
    EXPECT_EQ(z.length(), 0);
    expectIndexError([&] { z.a2(chars("abc"), -1); }, -1);
    // A counted array keeps its count in element 0, which an array of length 0 does not have.
    EXPECT_THROW(z.a3(CharArray(0)), IndexError);
    // In turn these add "ab" (a count of 2), "de" (without a count, a2 stops at the blank), "gh"
    // (the three spare elements are ignored) and " i" (only trailing blanks are trimmed).
    z.a2(chars("abc"), 2).a2(chars("de f")).a3(counted("gh", 3)).aWithTrim(chars(" i  "), 0);
    EXPECT_EQ(text(z), "abdegh i");
}

TEST(BZ, SharesTheBufferRules) {
    BZ z;
    // The width counts digits and not the sign, so -5 at width 3 becomes -005.
    z.a(-5, 3).b().a(static_cast<int16_t>(-32768), 8).b().aHex(171).b2().a(static_cast<int8_t>(-1));
    EXPECT_EQ(text(z), "-005 -32768 AB  -1");
    z.r(0, u'+').r(1, String("1")).r(16, chars("+1"));
    EXPECT_EQ(text(z), "+105 -32768 AB  +1");
    // The text has 18 characters, 0 to 17. Replacing two from 17 would touch 18, and that is the
    // index reported; r() never extends the text.
    expectIndexError([&] { z.r(17, chars("ab")); }, 18);

    BZ other(40);
    other.a(z);
    EXPECT_TRUE(other.equals(z));
    EXPECT_TRUE(other.equals(String("+105 -32768 AB  +1")));
    BZ copy = z.copy();
    // A copy is sized to the text, so it has no room for further appends.
    EXPECT_EQ(capacity(copy), z.length());
    BZ self(40);
    self.a("ab");
    // Appending a buffer to itself must use the length from before the append: "ab" becomes
    // "abab", then "abababab".
    self.a(self).aTo(self);
    EXPECT_EQ(text(self), "abababab");
}
