// tests/app/tables/RQ_tag_table_test.cpp - short-tag table: packing, aliasing, length rules,
// counting, removal and reuse, growth, negative packed keys, iterator.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/tables/RQ_tag_table.h"

using namespace vexomir;
using stirpola::RQ;

namespace {

// Checks short tags in the forms a caller may hold them: a char array, an array with its length in
// front, an array with a separate length, and the packed int. All forms of a tag must reach the
// same entry. The helpers build these forms from literals, and the tests then go through length
// rules, counting, reuse of entries, growth and iteration.
CharArray chars(const char16_t* s) { return String(s).toCharArray(); }

// Element 0 holds the number of characters and the tag starts at element 1, the layout get3 reads.
CharArray counted(const char16_t* s) {
    std::u16string body(s);
    CharArray b(static_cast<int>(body.size()) + 1);
    b[0] = static_cast<char16_t>(body.size());
    for (size_t i = 0; i < body.size(); ++i) b[static_cast<int>(i) + 1] = body[i];
    return b;
}

int32_t packed(const char16_t* s) {
    std::u16string k(s);
    return RQ::pack(k.data(), static_cast<int>(k.size()));
}

// The marker text makes a missing exception show up as a failed comparison; exceptions of other
// types pass through to the test.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.what();
    }
    return "<no RuntimeError>";
}

}  // namespace

TEST(RQ, PacksTagsBigEndianAndFindsThemInEveryForm) {
    // One byte per character, the first one highest: N is 4E, A 41, M 4D and E 45.
    EXPECT_EQ(packed(u"NAME"), 0x4E414D45);
    EXPECT_EQ(packed(u"SEX"), 0x00534558);
    EXPECT_EQ(packed(u"A"), 65);
    const char16_t nulThenA[] = {0, u'A'};
    EXPECT_EQ(RQ::pack(nulThenA, 2), 65);  // a leading U+0000 adds nothing: the same key

    RQ t(311);
    ASSERT_TRUE(t.put(packed(u"NAME"), 0));
    EXPECT_EQ(t.get(chars(u"NAME")), 0);
    EXPECT_EQ(t.get3(counted(u"NAME")), 0);
    // Only the first four characters count, so NAMES is looked up as NAME.
    EXPECT_EQ(t.get(chars(u"NAMES"), 4), 0);
    EXPECT_EQ(t.get(chars(u"NAM")), -1);

    t.put(chars(u"A"), 7);
    CharArray nulA(2);
    nulA[1] = u'A';
    EXPECT_EQ(t.get(nulA), 7);
}

// A character above 255 added into the character before it, so "NALŅ" read as "NAME".
TEST(RQ, KeysWithCharactersAbove255AreNeverPackedAlike) {
    RQ t;
    t.put(chars(u"NAME"), 5);
    // B followed by U+0000 packs to 0x4200, the same as A followed by U+0100, because 0x4100 +
    // 0x100 is 0x4200.
    CharArray bNul(2);
    bNul[0] = u'B';
    t.put(bNul, 6);
    // U+0145 is 0x45 plus 0x100, and the carry turns L, 4C, into M, 4D. The char forms must
    // therefore check the characters before packing.
    ASSERT_EQ(packed(u"NAL\u0145"), packed(u"NAME"));
    EXPECT_EQ(t.get(chars(u"NAL\u0145")), -1);
    EXPECT_EQ(t.get3(counted(u"NAL\u0145")), -1);
    EXPECT_EQ(t.get(chars(u"A\u0100")), -1);
    EXPECT_FALSE(t.put(chars(u"A\u0100"), 9));
    t.remove(chars(u"NAL\u0145"));
    EXPECT_EQ(t.get(chars(u"NAME")), 5);
    EXPECT_EQ(t.get(bNul), 6);
    EXPECT_EQ(t.size(), 2);
}

TEST(RQ, LengthRules) {
    RQ t;
    t.put(chars(u"ABCD"), 1);
    CharArray five = counted(u"ABCD");
    five[0] = 5;  // a count past 4 is not read further
    // The count claims more characters than the buffer has, so it must be checked before any are
    // read.
    CharArray shortFive(2);
    shortFive[0] = 5;
    struct Case { int got; const char* what; } misses[] = {
        {t.get3(counted(u"")), "count 0"}, {t.get3(five), "count 5"}, {t.get3(shortFive), "count 5, short buffer"},
        {t.get(chars(u"ABCDE")), "five chars"}, {t.get(chars(u"ABCD"), 0), "len 0"}, {t.get(chars(u"")), "empty"},
    };
    // Lookups answer a bad length with -1, while put and remove throw for it.
    for (const auto& c : misses) EXPECT_EQ(c.got, -1) << c.what;
    const std::string bad = "Key invalid length (must be 1-4)";
    EXPECT_EQ(messageOf([&] { t.put(chars(u"ABCDE"), 1); }), bad);
    EXPECT_EQ(messageOf([&] { t.put(chars(u""), 1); }), bad);
    EXPECT_EQ(messageOf([&] { t.remove(chars(u"ABCDE")); }), bad);
    EXPECT_EQ(t.size(), 1);
    // A length of 3 is within 1 to 4 but runs past the two characters, so this is an index error
    // and not a miss.
    EXPECT_THROW(t.get(chars(u"AB"), 3), IndexError);
    EXPECT_THROW(t.get(CharArray()), NullError);
    EXPECT_THROW(t.remove(CharArray()), NullError);
}

TEST(RQ, PutCountRemoveAndReuse) {
    RQ t;
    // The char form refuses -1 because get returns -1 for a missing tag.
    EXPECT_FALSE(t.put(chars(u"BIRT"), -1));
    EXPECT_FALSE(t.put(CharArray(), 1));
    EXPECT_EQ(t.size(), 0);
    EXPECT_TRUE(t.put(packed(u"DEAT"), -1));  // the int form stores any value
    EXPECT_EQ(t.size(), 1);
    EXPECT_TRUE(t.put(chars(u"BIRT"), 3));
    EXPECT_TRUE(t.put(chars(u"BIRT"), 4));
    EXPECT_EQ(t.get(chars(u"BIRT")), 4);
    EXPECT_EQ(t.size(), 2);

    t.updateCount(packed(u"SEX"));
    t.updateCount(packed(u"SEX"));
    t.updateCount(packed(u"BIRT"));
    EXPECT_EQ(t.get(chars(u"SEX")), 2);
    // Counting goes on from the stored 4, while a new tag such as SEX starts at 1.
    EXPECT_EQ(t.get(chars(u"BIRT")), 5);

    t.remove(packed(u"NOTE"));
    EXPECT_EQ(t.size(), 3);
    t.remove(chars(u"SEX"));
    EXPECT_EQ(t.get(chars(u"SEX")), -1);
    EXPECT_EQ(t.size(), 2);
    t.put(chars(u"PLAC"), 1);
    // DEAT, BIRT and SEX made three entries, and PLAC reuses the one SEX gave back.
    EXPECT_EQ(t.entriesMade(), 3);

    t.removeAll();
    EXPECT_EQ(t.size(), 0);
    EXPECT_EQ(t.freeCount(), 3);
    EXPECT_EQ(t.toString1(), String("RQ [slotcount=101,capacity=75,count=0,]"));
}

TEST(RQ, GrowsKeepingEveryKeyIncludingNegativePackedOnes) {
    RQ t(3);
    std::set<int32_t> keys;
    for (char16_t a = u'A'; a <= u'Z'; ++a)
        for (char16_t b = u'A'; b <= u'J'; ++b) {
            char16_t k[] = {a, b, u'0', u'\xC9'};  // a first char of 128+ packs negative below
            // The value tells the letters apart, as b stays below 100: B and C give 66 * 100 + 67
            // = 6667.
            t.put(RQ::pack(k, 4), a * 100 + b);
            keys.insert(RQ::pack(k, 4));
            char16_t neg[] = {u'\xC9', a, b, u'X'};
            ASSERT_LT(RQ::pack(neg, 4), 0);
            t.put(RQ::pack(neg, 4), a * 100 + b);
            keys.insert(RQ::pack(neg, 4));
        }
    // 26 * 10 letter pairs, each stored under one positive and one negative key.
    EXPECT_EQ(t.size(), 520);
    EXPECT_GT(t.slotCount(), 520);
    for (char16_t a = u'A'; a <= u'Z'; ++a)
        for (char16_t b = u'A'; b <= u'J'; ++b) {
            char16_t neg[] = {u'\xC9', a, b, u'X'};
            ASSERT_EQ(t.get(RQ::pack(neg, 4)), a * 100 + b);
            EXPECT_EQ(t.get(chars(std::u16string(neg, 4).c_str())), a * 100 + b);
        }
    std::set<int32_t> walked;
    for (auto it = t.getIterator(); it.hasNext();) walked.insert(it.next());
    EXPECT_EQ(walked, keys);
}

TEST(RQ, IteratorOverAnEmptyTable) {
    RQ t;
    auto it = t.getIterator();
    EXPECT_FALSE(it.hasNext());
    EXPECT_EQ(it.next(), -1);
    t.put(packed(u"B"), 1);  // 66: slot 66
    t.put(packed(u"A"), 1);  // 65: slot 65
    auto it2 = t.getIterator();
    // The walk follows slots and not insertion: 66 was put first, yet 65 comes out first.
    EXPECT_EQ(it2.next(), 65);
    EXPECT_EQ(it2.next(), 66);
    EXPECT_FALSE(it2.hasNext());
}
