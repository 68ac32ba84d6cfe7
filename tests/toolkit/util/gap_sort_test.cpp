// tests/toolkit/util/gap_sort_test.cpp - the shared gap sort against the two insertion sorts it replaced.
#include "toolkit/util/gap_sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/lang/lang_string.h"
#include "toolkit/util/text_order.h"

using namespace vexomir;

namespace {

// Checks gapsort::sortIds against a plain gap sort kept here as the reference. The sort under test
// gets an id list and a map from id to key, while the reference gets parallel id and key vectors,
// and the two orders are compared position by position under both tie rules. Both sides use cmp,
// which ranks whole keys ascending with null keys last, so a mismatch comes from the sorting and
// not from the comparison.
int cmp(const CharArray& a, const CharArray& b) {
    return compareCharArrays(a, b, 0, 2147483646, true);
}

// The plain diminishing-gap insertion sort; moveOnEqual walks past equal keys too.
std::vector<int> reference(std::vector<int> id, std::vector<CharArray> key, bool moveOnEqual) {
    int n = static_cast<int>(id.size());
    auto pass = [&](int g) {
        for (int p = g; p < n; ++p) {
            int v = id[p];
            CharArray kv = key[p];
            int j = p - g;
            while (j >= 0 && (moveOnEqual ? cmp(key[j], kv) >= 0 : cmp(key[j], kv) > 0)) {
                id[j + g] = id[j];
                key[j + g] = key[j];
                j -= g;
            }
            id[j + g] = v;
            key[j + g] = kv;
        }
    };
    // Two rows start the loop below at gap 1, where its test fails at once, so they need a pass of
    // their own.
    if (n == 2) pass(1);
    for (int g = n - 1; g > 1;) {
        // The gap shrinks to an odd number until it reaches 1: for n = 40 it starts from 39 and
        // the passes use 9, 5, 3 and 1. The order of equal keys depends on these gaps, so changing
        // them changes the expected result.
        g = g > 15 ? g / 8 * 2 + 1 : g / 4 * 2 + 1;
        pass(g);
    }
    return id;
}

}  // namespace

// Dates with many repeats and a few missing keys: both tie rules give the order the old sorts gave.
TEST(GapSort, GivesTheOrderOfTheSortsItReplaced) {
    std::mt19937 rng(7);
    for (int n : {0, 1, 2, 3, 5, 16, 17, 40, 333}) {
        for (int round = 0; round < 20; ++round) {
            BB ids;
            std::unordered_map<int, CharArray> keys;
            std::vector<int> id;
            std::vector<CharArray> key;
            for (int i = 0; i < n; ++i) {
                int v = 100 + i;
                ids.add(v);
                id.push_back(v);
                int r = static_cast<int>(rng() % 6);
                CharArray k = r == 0
                                  ? CharArray()
                                  : String(r == 1 ? "" : std::to_string(18500100 + r).c_str()).toCharArray();
                // A null key is left out of the map, so an id without an entry must sort like the
                // null key the reference gets. The empty key from r == 1 is not null and does go
                // in.
                if (r != 0) keys[v] = k;
                key.push_back(k);
            }
            for (bool reverse : {false, true}) {
                BB got;
                for (int v : id) got.add(v);
                gapsort::sortIds(got, keys, cmp, reverse ? gapsort::Ties::reverse : gapsort::Ties::stay);
                std::vector<int> want = reference(id, key, reverse);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(got.get(i), want[i]) << "n=" << n << " reverse=" << reverse;
            }
        }
    }
}

// 200,000 equal keys and one earlier date, as a hostile file of undated couples gives.
TEST(GapSort, AHugeRunOfEqualKeysEnds) {
    BB ids;
    std::unordered_map<int, CharArray> keys;
    CharArray same = String("19000101").toCharArray();
    for (int i = 0; i < 200000; ++i) {
        ids.add(i);
        keys[i] = same;
    }
    // The last id gets the only smaller key, so it has to cross the whole list to reach row 0.
    keys[199999] = String("18000101").toCharArray();
    for (auto ties : {gapsort::Ties::stay, gapsort::Ties::reverse}) {
        BB copy;
        for (int i = 0; i < ids.size(); ++i) copy.add(ids.get(i));
        gapsort::sortIds(copy, keys, cmp, ties);
        EXPECT_EQ(copy.get(0), 199999);
        EXPECT_EQ(copy.size(), 200000);
    }
}
