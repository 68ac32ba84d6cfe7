// tests/app/tables/RR_text_table_test.cpp - text-to-text table: sizing, growth, slice and counted
// lookups, held arrays, removal and reuse, negative hashes of long keys, texts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/tables/RR_text_table.h"

using namespace vexomir;
using stirpola::RR;

namespace {

CharArray chars(const char* s) { return String(s).toCharArray(); }
// A null array gets a spelling of its own, so a missing value can't pass for an empty text and a
// failed comparison prints something readable.
std::string text(const CharArray& a) { return a.isNull() ? "<null>" : String::fromChars(a).toUtf8(); }

// Builds the form get3 reads: element 0 holds the character count and the characters follow from
// element 1, so "M.D" becomes 3, 'M', '.', 'D'.
CharArray counted(const char* s) {
    std::u16string body = String(s).str();
    CharArray b(static_cast<int>(body.size()) + 1);
    b[0] = static_cast<char16_t>(body.size());
    for (size_t i = 0; i < body.size(); ++i) b[static_cast<int>(i) + 1] = body[i];
    return b;
}

std::string key(int i) { return "k" + std::to_string(i); }

}  // namespace

TEST(RR, SizingUsesTheListWith263) {
    // Capacity is the slot count times the load factor, cut to a whole number: 103 * 0.75 = 77.25
    // gives 77. The last two rows show the factor held between 0.1 and 0.9: 11 slots give 9 for a
    // factor of 2.0 and 1 for 0.0.
    struct Case { int requested; float lf; int slots, capacity; } cases[] = {
        {101, 0.75f, 101, 75}, {0, 0.75f, 3, 2}, {102, 0.75f, 103, 77}, {263, 0.75f, 263, 197},
        {101744, 0.75f, 101745, 76308}, {101745, 0.75f, 101745, 76308},
        {10, 2.0f, 11, 9}, {10, 0.0f, 11, 1},
    };
    for (const auto& c : cases) {
        RR t(c.requested, c.lf);
        EXPECT_EQ(t.slotCount(), c.slots) << c.requested;
        EXPECT_EQ(t.capacity(), c.capacity) << c.requested;
    }
    RR d;
    EXPECT_EQ(d.size(), 0);
    EXPECT_EQ(d.toString1(), String("RR [slotcount=101,capacity=75,count=0,]"));
}

TEST(RR, The77thKeyGrowsTheDefaultTableAndEveryKeyIsFound) {
    RR t;
    // Capacity is 75, yet 76 keys fit: the size is compared before a new key is added, so the 76th
    // put still sees 75. The 77th sees 76 and grows the table.
    for (int i = 0; i < 76; ++i) t.put(String(key(i)), String(std::to_string(i)).toCharArray());
    EXPECT_EQ(t.slotCount(), 101);
    t.put(String(key(76)), chars("76"));
    EXPECT_EQ(t.slotCount(), 211);
    EXPECT_EQ(t.capacity(), 158);
    EXPECT_EQ(t.size(), 77);
    for (int i = 0; i < 77; ++i) EXPECT_EQ(text(t.get(String(key(i)))), std::to_string(i)) << i;
}

TEST(RR, LookupsBySliceAndCountedBuffer) {
    RR t(29);
    CharArray md = chars("MD");
    ASSERT_TRUE(t.put(chars("M.D"), md));
    EXPECT_TRUE(t.get(chars("M.D")).same(md));  // the caller's own array is held
    EXPECT_TRUE(t.get3(counted("M.D")).same(md));
    // The length argument cuts the query to "M.D", while the next line looks up all five
    // characters and must find nothing.
    EXPECT_TRUE(t.get(chars("M.D.S"), 3).same(md));
    EXPECT_TRUE(t.get(chars("M.D.S")).isNull());
    EXPECT_TRUE(t.get(String("m.d")).isNull());
    // A null String is answered with a null result; a null CharArray throws, as checked further
    // down.
    EXPECT_TRUE(t.get(String()).isNull());

    std::string longKey(40, 'x');  // counted keys of every length, also above 12
    t.put(String(longKey), chars("long"));
    EXPECT_EQ(text(t.get3(counted(longKey.c_str()))), "long");

    // The overloads taking single characters must store the same key as an array would, so the
    // entry is read back through the array and String lookups.
    ASSERT_TRUE(t.put(u'A', u'B', chars("ab")));
    EXPECT_EQ(text(t.get(chars("AB"))), "ab");
    ASSERT_TRUE(t.put(u'P', u'h', u'.', u'D', chars("PhD")));
    EXPECT_EQ(text(t.get(String("Ph.D"))), "PhD");

    // A stored key that is the query followed by U+0000 has the same hash and matches a slice
    // lookup, but put matches whole keys and adds a second one.
    RR z;
    // The third element is not assigned and stays U+0000. With weights 1, 2, 3 the sum is 65 + 2 *
    // 66 + 3 * 0 = 197, the same as for "AB" alone.
    CharArray withNul(3);
    withNul[0] = u'A';
    withNul[1] = u'B';
    z.put(withNul, chars("nul"));
    EXPECT_EQ(text(z.get(chars("AB"))), "nul");
    z.put(chars("AB"), chars("plain"));
    EXPECT_EQ(z.size(), 2);

    RR e;  // count 0 looks up the empty key
    e.put(chars(""), chars("empty"));
    EXPECT_EQ(text(e.get(chars("xyz"), 0)), "empty");
    EXPECT_EQ(text(e.get3(counted(""))), "empty");

    EXPECT_THROW(t.get(CharArray()), NullError);
    // A length past the end of the array must throw and not read on; the counted form below claims
    // 4 characters where 2 follow.
    EXPECT_THROW(t.get(chars("AB"), 3), IndexError);
    CharArray over = counted("AB");
    over[0] = 4;
    EXPECT_THROW(t.get3(over), IndexError);
}

TEST(RR, PutReplacesRefusesNullsAndRemovalFreesEntries) {
    RR t;
    CharArray v1 = chars("one"), v2 = chars("two");
    EXPECT_TRUE(t.put(chars("K"), v1));
    EXPECT_TRUE(t.put(chars("K"), v2));
    EXPECT_EQ(t.size(), 1);
    EXPECT_TRUE(t.get(chars("K")).same(v2));
    // A null key and a null value are both refused by returning false, and the size check after
    // these calls shows that nothing was stored.
    EXPECT_FALSE(t.put(CharArray(), v1));
    EXPECT_FALSE(t.put(chars("L"), CharArray()));
    EXPECT_FALSE(t.put(String(), v1));
    EXPECT_FALSE(t.put(u'A', CharArray()));
    EXPECT_EQ(t.size(), 1);

    t.remove(chars("K"));
    t.remove(chars("absent"));
    EXPECT_TRUE(t.get(chars("K")).isNull());
    EXPECT_EQ(t.size(), 0);
    t.put(chars("M"), v1);  // reuses the removed entry
    EXPECT_EQ(t.entriesMade(), 1);
    EXPECT_THROW(t.remove(CharArray()), NullError);

    // These 50 keys join "M", so removeAll has 51 entries to free. That is the list size the
    // profile must report.
    for (int i = 0; i < 50; ++i) t.put(String(key(i)), v1);
    t.removeAll();
    EXPECT_EQ(t.size(), 0);
    EXPECT_EQ(t.slotCount(), 101);
    std::ostringstream p;
    t.profile(false, p);
    EXPECT_NE(p.str().find("Empty list size=51\n"), std::string::npos) << p.str();
}

// A key of more than 255 characters can hash negative; its slot must still lie in the table.
TEST(RR, LongKeysWithNegativeHashesAreStoredAndFound) {
    // Starting with 3 slots makes the 40 short keys below force several growths, each of which
    // must place the negative hash again.
    RR t(3);
    std::u16string big(300, u'\xFFFF');
    CharArray k = String(big).toCharArray();
    uint32_t h = 0;
    // Unsigned arithmetic wraps without undefined behaviour. The sum is 65535 * 45150 =
    // 2958905250, which is above 2147483647 and so reads as negative in 32 signed bits.
    for (int i = 0; i < 300; ++i) h += 0xFFFFu * static_cast<uint32_t>(i + 1);
    ASSERT_LT(static_cast<int32_t>(h), 0);
    ASSERT_TRUE(t.put(k, chars("neg")));
    for (int i = 0; i < 40; ++i) t.put(String(key(i)), chars("x"));  // growths re-link it
    EXPECT_EQ(text(t.get(String(big).toCharArray())), "neg");
    t.remove(String(big).toCharArray());
    EXPECT_TRUE(t.get(k).isNull());
}

TEST(RR, ProfileListsSlotsWhenAskedFor) {
    RR t;
    std::ostringstream brief, all;
    t.profile(false, brief);
    t.profile(true, all);
    std::string rule(44, '-');
    std::string head = rule + "\nSlots=101 Capacity=75 Contents=0\nMaximum Load Factor=0.75 Actual Load Factor=0.0\n";
    // The average is NaN because an empty table divides a depth of 0 by 0 occupied slots.
    std::string tail = "Counted Contents=0\nOccupied slots=0\nMaximum sublist depth=0 Average sublist depth=0.0:NaN\n"
                       "Empty list size=0\n" + rule + "\n";
    EXPECT_EQ(brief.str(), head + tail);
    std::string nulls;
    for (int i = 0; i < 101; ++i) nulls += "null\n";
    EXPECT_EQ(all.str(), head + nulls + tail);
}
