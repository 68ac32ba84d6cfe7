// tests/app/gedcom/text_id_table_test.cpp - the pooled text-to-id table of the GEDCOM input.
#include "app/gedcom/text_id_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

using stirpola::TextIdTable;

TEST(TextIdTable, FindsWhatWasAddedAndNothingElse) {
    TextIdTable t;
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.find(u"I1"), nullptr);
    t.set(u"I1", 7);
    t.set(u"I10", 8);
    t.set(u"", 9);
    ASSERT_NE(t.find(u"I1"), nullptr);
    EXPECT_EQ(*t.find(u"I1"), 7);
    EXPECT_EQ(t.at(u"I10"), 8);
    EXPECT_EQ(t.at(u""), 9) << "the empty key is a key like any other";
    EXPECT_EQ(t.find(u"I"), nullptr) << "a prefix of a key is not the key";
    EXPECT_EQ(t.find(u"I100"), nullptr);
    EXPECT_THROW(t.at(u"F1"), std::out_of_range);
    EXPECT_EQ(t.size(), 3);
}

TEST(TextIdTable, SetReplacesAndFindOrAddKeeps) {
    TextIdTable t;
    // findOrAdd returns the id the table holds after the call: P1 is absent, so 4 is stored and
    // returned; the next call offers 5 and still gets 4. Only set overwrites, and the size stays 1
    // through all three calls.
    EXPECT_EQ(t.findOrAdd(u"P1", 4), 4);
    EXPECT_EQ(t.findOrAdd(u"P1", 5), 4) << "a key already there keeps its id";
    t.set(u"P1", 6);
    EXPECT_EQ(t.at(u"P1"), 6);
    EXPECT_EQ(t.size(), 1);
}

TEST(TextIdTable, KeyIsCopiedNotViewed) {
    TextIdTable t;
    std::u16string key = u"@F12@";
    // The view covers F12 inside "@F12@" and is followed by "@", not by a terminator, so the table
    // has to go by the view's length. Index 2 of the buffer is the 1, which turns the caller's
    // text into FX2.
    t.set(std::u16string_view(key).substr(1, 3), 12);
    key[2] = u'X';
    EXPECT_EQ(t.at(u"F12"), 12) << "changing the caller's characters leaves the stored key alone";
    EXPECT_EQ(t.find(u"FX2"), nullptr);
}

TEST(TextIdTable, AgreesWithAStandardMapThroughGrowth) {
    TextIdTable t;
    std::unordered_map<std::u16string, int> m;
    // Numbers come round again after 20011 steps, so keys repeat and set has to replace ids while
    // the table grows. For example i = 1 and i = 20012 both make I7919, which ends with id 20012;
    // i = 40023 gives the same number but is divisible by 3, so it takes the long prefix.
    for (int i = 0; i < 50000; ++i) {
        std::string s =
            (i % 3 ? "I" : "a long cross-reference of a place ") + std::to_string(i * 7919 % 20011);
        std::u16string k(s.begin(), s.end());
        t.set(k, i);
        m[k] = i;
    }
    EXPECT_EQ(t.size(), static_cast<int>(m.size()));
    for (const auto& [k, v] : m) {
        const int* id = t.find(k);
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(*id, v);
    }
    // Remainders run from 0 to 20010, so this key was never made.
    EXPECT_EQ(t.find(u"I20011"), nullptr);
}

// Short keys of letters, digits and underscores are packed into their slots, the others pooled:
// keys on either side of that line, and keys whose characters would alias if the packing read
// only their low bits, stay distinct.
TEST(TextIdTable, PackedAndPooledKeysStayDistinct) {
    const std::u16string keys[] = {
        u"",           u"0",           u"_",           u"a",          u"A",
        u"z",          u"Z",           u"I1",          u"I10",        u"I1@",
        u"I1-",        u"I1 ",         u"I1\u00e9",    std::u16string(u"I1\0", 3),
        u"I\u0131",    u"I\u0101",     u"\u007f",      u"\u0080",     u"I2184X429",
        u"ABCDEFGHIJ", u"ABCDEFGHIJK", u"ABCDEFGHI_",  u"ABCDEFGHI",  u"zzzzzzzzzz",
        u"__________", u"0000000000",  u"00000000000", std::u16string(10000, u'x'),
    };
    TextIdTable t;
    int id = 100;
    for (const auto& k : keys) t.set(k, id++);
    // Two keys taken for one another would leave the count short, before any id is compared.
    ASSERT_EQ(t.size(), static_cast<int>(std::size(keys)));
    // Ids were given by position from 100, so the same walk over the array expects them again in
    // the same order.
    id = 100;
    for (const auto& k : keys) {
        const int* found = t.find(k);
        ASSERT_NE(found, nullptr) << "key " << k.size() << " chars";
        EXPECT_EQ(*found, id++) << "key " << k.size() << " chars";
    }
    EXPECT_EQ(t.find(u"I"), nullptr);
    EXPECT_EQ(t.find(u"00"), nullptr) << "a run of the first code is not the empty key";
    EXPECT_EQ(t.find(std::u16string(9999, u'x')), nullptr);
    EXPECT_EQ(t.find(u"ABCDEFGHIJKL"), nullptr);
}

TEST(TextIdTable, ClearAndReleaseEmptyTheTable) {
    TextIdTable t;
    t.reserve(1000);
    t.set(u"S1", 1);
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.find(u"S1"), nullptr);
    t.set(u"S2", 2);
    EXPECT_EQ(t.at(u"S2"), 2);
    t.release();
    EXPECT_EQ(t.find(u"S2"), nullptr);
    t.set(u"S3", 3);
    EXPECT_EQ(t.at(u"S3"), 3);
}
