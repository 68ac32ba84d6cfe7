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
    EXPECT_EQ(t.findOrAdd(u"P1", 4), 4);
    EXPECT_EQ(t.findOrAdd(u"P1", 5), 4) << "a key already there keeps its id";
    t.set(u"P1", 6);
    EXPECT_EQ(t.at(u"P1"), 6);
    EXPECT_EQ(t.size(), 1);
}

TEST(TextIdTable, KeyIsCopiedNotViewed) {
    TextIdTable t;
    std::u16string key = u"@F12@";
    t.set(std::u16string_view(key).substr(1, 3), 12);
    key[2] = u'X';
    EXPECT_EQ(t.at(u"F12"), 12) << "changing the caller's characters leaves the stored key alone";
    EXPECT_EQ(t.find(u"FX2"), nullptr);
}

TEST(TextIdTable, AgreesWithAStandardMapThroughGrowth) {
    TextIdTable t;
    std::unordered_map<std::u16string, int> m;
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
    EXPECT_EQ(t.find(u"I20011"), nullptr);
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
