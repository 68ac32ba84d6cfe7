// tests/app/gedcom/RX_sort_keys_test.cpp - FoldedKeys against a stable sort; families' children in key order.
#include "app/gedcom/RX_sort_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "tests/app/gedcom/gedcom_writer_support.h"
#include "toolkit/util/text_order.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::GedcomWriterFixture;
using Lines = std::vector<std::string>;

namespace {

using Key = std::optional<std::u16string>;

/// The order FoldedKeys must give: a stable sort of the keys with their accents folded, unit by
/// unit, null keys last; and each key's place among the distinct keys.
void reference(const std::vector<Key>& keys, std::vector<int>& order, std::vector<int32_t>& ranks) {
    std::vector<Key> folded = keys;
    for (auto& k : folded)
        if (k)
            for (char16_t& c : *k) c = c > 0x7F ? dropAccents(c) : c;
    order.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<int>(i);
    auto before = [&](int a, int b) {
        const Key& x = folded[static_cast<size_t>(a)];
        const Key& y = folded[static_cast<size_t>(b)];
        if (!x || !y) return x.has_value() && !y.has_value();
        return *x < *y;
    };
    std::stable_sort(order.begin(), order.end(), before);
    ranks.assign(keys.size(), 0);
    for (size_t i = 1; i < order.size(); ++i)
        ranks[i] = ranks[i - 1] +
                   (folded[static_cast<size_t>(order[i - 1])] != folded[static_cast<size_t>(order[i])]);
}

/// Keys over a few units (a zero among them, letters that fold alike; when `wide`, units past a
/// byte: of two and three bytes in UTF-8, a surrogate half, the last unit), many of them sharing long
/// beginnings so that runs tie over several eight-unit steps.
std::vector<Key> randomKeys(std::mt19937& gen, int n, bool wide) {
    const std::u16string units =
        wide ? std::u16string(u"ab\0e\u00e9\u4e2d\u00df\u0101\u07ff\u0800\xd800\xdfff\ue000\uffff", 14)
             : std::u16string(u"ab\0e\u00e9 ", 6);
    std::vector<std::u16string> stems;
    for (int s = 0; s < 5; ++s)
        stems.push_back(std::u16string(static_cast<size_t>(gen() % 30), u"xyz"[s % 3]));
    std::vector<Key> keys;
    for (int i = 0; i < n; ++i) {
        if (gen() % 20 == 0) {
            keys.emplace_back(std::nullopt);
            continue;
        }
        std::u16string k = stems[gen() % stems.size()];
        for (int len = static_cast<int>(gen() % 12); len > 0; --len) k.push_back(units[gen() % units.size()]);
        keys.emplace_back(k);
    }
    return keys;
}

/// Adds the keys (record i + 1 for keys[i]) and checks the order and places FoldedKeys gives
/// against the reference.
void expectReferenceOrder(const std::vector<Key>& keys) {
    FoldedKeys folded(static_cast<int>(keys.size()));
    BB ids(static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        folded.add(static_cast<int>(i) + 1, k ? k->data() : nullptr, k ? static_cast<int>(k->size()) : -1);
        ids.add(0);
    }
    std::vector<int32_t> ranks;
    folded.sortInto(ids, &ranks);
    std::vector<int> want;
    std::vector<int32_t> wantRanks;
    reference(keys, want, wantRanks);
    std::vector<int> got;
    for (int i = 0; i < ids.size(); ++i) got.push_back(ids.get(i) - 1);
    ASSERT_EQ(got, want);
    ASSERT_EQ(ranks, wantRanks);
}

}  // namespace

TEST(RXFoldedKeys, OrderAndPlacesAreThoseOfAStableSortOfTheFoldedKeys) {
    std::mt19937 gen(7);
    for (int round = 0; round < 60; ++round) {
        bool wide = round % 3 == 2;
        SCOPED_TRACE(round);
        expectReferenceOrder(randomKeys(gen, 1 + static_cast<int>(gen() % 300), wide));
    }
}

// Keys kept once: many persons of one key (as a file that repeats its persons has), keys that never
// repeat until the table of kept keys gives up and then repeat, and a wide key arriving after
// thousands of shared narrow ones; each ordered as the stable sort orders them.
TEST(RXFoldedKeys, RepeatedKeysKeptOnceOrderAsBefore) {
    auto number = [](int i, int width) {
        std::u16string s;
        for (int k = 0; k < width; ++k, i /= 10) s.insert(s.begin(), static_cast<char16_t>(u'0' + i % 10));
        return s;
    };
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        std::vector<Key> keys;
        const int n = 70000 + 3000;
        for (int i = 0; i < n; ++i) {
            std::u16string k = u"SURNAME FORENAME ";
            if (mode == 0) k += number(i % 997, 4) + u" 1900-01-01";
            if (mode == 1) k += i < 70000 ? number(i * 7919 % 70000, 6) : number(i % 50, 6);
            if (mode == 2) k += number(i % 13, 2) + (i == n - 10 ? u"\u4e2d\u00e9" : u"");
            keys.emplace_back(k);
        }
        expectReferenceOrder(keys);
    }
}

TEST(RXFoldedKeys, KeysOfEveryLengthAroundTheStepsOfEightUnits) {
    // A key that ends inside a step sorts before one that goes on with zeros, at every length.
    for (int n = 0; n <= 20; ++n) {
        std::vector<Key> keys;
        for (int len = n + 3; len >= n; --len)
            keys.emplace_back(std::u16string(static_cast<size_t>(len), u'\0'));
        keys.emplace_back(std::u16string(static_cast<size_t>(n), u'\0') + u"\u0001");
        FoldedKeys folded(0);
        BB ids(static_cast<int>(keys.size()));
        for (size_t i = 0; i < keys.size(); ++i) {
            folded.add(static_cast<int>(i), keys[i]->data(), static_cast<int>(keys[i]->size()));
            ids.add(-1);
        }
        folded.sortInto(ids);
        std::vector<int> got;
        for (int i = 0; i < ids.size(); ++i) got.push_back(ids.get(i));
        EXPECT_EQ(got, (std::vector<int>{3, 2, 1, 0, 4})) << "length " << n;
    }
}

class RXChildOrder : public GedcomWriterFixture {};

// The children of a family go in the order of their persons' keys; children of equal keys keep
// the family's order, whatever order the persons have among themselves.
TEST_F(RXChildOrder, EqualKeysKeepTheFamilysOrder) {
    auto cp = add(PC::COUPLE, 1);
    person(7, "Ann", "Hall");
    person(8, "Ann", "Hall");
    person(9, "Abel", "Hall");
    for (int child : {8, 7, 9}) {
        auto f = add(PC::PARENTAGE, 50 + child);
        f->fwdiid = 1;
        f->editRefby().add(child);
        link(*cp, 4, 50 + child);
    }
    Lines want{"0 @F1@ FAM", "1 CHIL @I9@", "1 CHIL @I8@", "1 CHIL @I7@", "1 NCHI 3"};
    EXPECT_EQ(record("0 @F1@ FAM"), want);
    EXPECT_EQ(record("0 @F1@ FAM"), want);  // a second export through the same writer
}
