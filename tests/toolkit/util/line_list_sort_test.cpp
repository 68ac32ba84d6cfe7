// tests/toolkit/util/line_list_sort_test.cpp - the line lists' heap sorts by columns and rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_receivers.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"

using namespace vexomir;

namespace {

CharArray ch(const char* s) { return String(s).toCharArray(); }

template <class L>
L listOf(std::initializer_list<const char*> xs) {
    L l;
    for (const char* x : xs) l.add(String(x));
    return l;
}

std::vector<std::string> lines(const LineListBase& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.size(); ++i) r.push_back(l.get(i).isNull() ? "<null>" : String::fromChars(l.get(i)).toUtf8());
    return r;
}

using V = std::vector<std::string>;

}  // namespace

TEST(LineListSort, WholeListBothDirections) {
    BH l = listOf<BH>({"b", "A", "a", "B"});
    auto r = make<CountingReceiver>();
    l.addGenericReceiver(r.get());
    const auto& arr = l.sort();
    EXPECT_EQ(lines(l), (V{"A", "B", "a", "b"}));
    EXPECT_EQ(arr.length(), l.capacity());  // the list's own array
    EXPECT_TRUE(arr[0].same(l.get(0)));
    l.sort(BH::DESCENDING, 0, 2147483646);
    EXPECT_EQ(lines(l), (V{"b", "a", "B", "A"}));
    l.sort(7, -5, 2147483647);  // any other code ascends; columns are clamped
    EXPECT_EQ(lines(l), (V{"A", "B", "a", "b"}));
    EXPECT_EQ(r->calls, 0);  // sorting sends nothing

    BP p = listOf<BP>({"zeta", "\xc3\x89mile", "Ezra", "apple", "Zebra"});
    p.sort();
    // Accented capitals sort among their base letters; capitals before small letters.
    V got = lines(p);
    EXPECT_EQ(V(got.begin() + 2, got.end()), (V{"Zebra", "apple", "zeta"}));
    EXPECT_TRUE((got[0] == "Ezra" && got[1] == "\xc3\x89mile") || (got[1] == "Ezra" && got[0] == "\xc3\x89mile"));
}

TEST(LineListSort, NullLinesGoLastAndColumnsSelectTheKey) {
    BH l = listOf<BH>({"xxB", "yyA"});
    l.addNoCopy(CharArray());
    l.add(String("zzC"));
    l.sort(BH::ASCENDING, 2, 2);
    EXPECT_EQ(lines(l), (V{"yyA", "xxB", "zzC", "<null>"}));
    l.sort(BH::DESCENDING, 2, 2);
    EXPECT_EQ(lines(l), (V{"zzC", "xxB", "yyA", "<null>"}));
    l.sort(BH::ASCENDING, 3, 1);  // end below start: left as it was
    EXPECT_EQ(lines(l), (V{"zzC", "xxB", "yyA", "<null>"}));
}

TEST(LineListSort, RowRange) {
    BH l = listOf<BH>({"e", "d", "c", "b", "a"});
    l.sort(BH::ASCENDING, 0, 100, 1, 3);
    EXPECT_EQ(lines(l), (V{"e", "b", "c", "d", "a"}));
    l.sort(BH::ASCENDING, 0, 100, -4, 99);  // rows clamped to the list
    EXPECT_EQ(lines(l), (V{"a", "b", "c", "d", "e"}));
    l.sort(BH::DESCENDING, 0, 100, 2, 2);  // last not above first: unchanged
    EXPECT_EQ(lines(l), (V{"a", "b", "c", "d", "e"}));
    BH empty;
    empty.sort(BH::ASCENDING, 0, 100, 0, 5);
    EXPECT_EQ(empty.size(), 0);

    // Every range of every small permutation comes out sorted, and rows outside stay put.
    std::vector<std::string> base{"d", "a", "f", "c", "b", "e", "g"};
    for (int first = 0; first < 7; ++first) {
        for (int last = first + 1; last < 7; ++last) {
            BP p;
            for (auto& s : base) p.add(String(s.c_str()));
            p.sort(BP::ASCENDING, 0, 10, first, last);
            V expect = base;
            std::sort(expect.begin() + first, expect.begin() + last + 1);
            EXPECT_EQ(lines(p), expect) << first << ".." << last;
        }
    }
}

TEST(LineListSort, PublicComparisonSetsTheSortFields) {
    BH l;
    EXPECT_EQ(l.compareCharArrays(ch("Zebra"), ch("apple"), true), -1);
    EXPECT_EQ(l.compareCharArrays(ch("\xc3\x89mile"), ch("Ezra"), true), 1);
    EXPECT_EQ(l.compareCharArrays(ch("Ezra"), ch("\xc3\x89mile"), true), 1);  // first column decides
    EXPECT_EQ(l.compareCharArrays(ch("abc"), ch("abcd"), false), 1);
    EXPECT_EQ(l.compareCharArrays(CharArray(), ch("A"), false), 1);
}
