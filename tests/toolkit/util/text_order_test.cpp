// tests/toolkit/util/text_order_test.cpp - accent fold, accent-insensitive comparison, and the
// heap sorts driven by it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/lang/lang_string.h"
#include "toolkit/util/heap_sort.h"
#include "toolkit/util/text_order.h"

using namespace vexomir;

namespace {

// Tests text ordering in layers: first the accent fold of single code units, then
// compareCharArrays, which uses that fold, and last the heap sorts driven by the comparison. The
// helpers turn UTF-8 literals into char arrays and back, with a null array shown as <null>, so
// that failures print readable text. The sort tests treat a result of 1 as "goes after", which
// matters because accent ties give 1 in both directions.
CharArray chars(const char* utf8) { return String(utf8).toCharArray(); }

std::string text(const CharArray& a) { return a.isNull() ? "<null>" : String::fromChars(a).toUtf8(); }

}  // namespace

TEST(TextOrder, FoldsAccentedLatinLettersToTheirBase) {
    // Each unit folds to a single unit, so ligatures and digraphs keep only their first letter: Œ
    // gives O and Ǆ gives D.
    struct Case { char16_t in, out; } cases[] = {
        {u'A', u'A'}, {0x00BF, 0x00BF},                              // below the folded blocks
        {u'À', u'A'}, {u'Æ', u'A'}, {u'ç', u'c'}, {u'É', u'E'}, {u'ï', u'i'},
        {u'Ð', u'D'}, {u'ð', u'd'}, {u'Ñ', u'N'}, {u'Ø', u'O'}, {u'ø', u'o'},
        {u'Ý', u'Y'}, {u'ý', u'y'}, {u'ÿ', u'y'},
        {u'×', u'×'}, {u'Þ', u'Þ'}, {u'ß', u'ß'}, {u'÷', u'÷'}, {u'þ', u'þ'},
        {u'Ā', u'A'}, {u'č', u'c'}, {u'Đ', u'D'}, {u'İ', u'I'}, {u'ı', u'i'}, {u'Ĳ', u'I'},
        {u'ĸ', u'k'}, {u'Ł', u'L'}, {u'ŉ', u'n'}, {u'Œ', u'O'}, {u'œ', u'o'}, {u'Ÿ', u'Y'},
        {u'Ž', u'Z'}, {u'ž', u'z'}, {u'ſ', u's'},
        {0x0180, 0x0180}, {0x01C3, 0x01C3},                          // unfolded gap
        {u'Ǆ', u'D'}, {u'ǅ', u'D'}, {u'ǆ', u'd'}, {u'ǋ', u'N'}, {u'ǘ', u'u'}, {u'ǝ', u'e'},
        {u'Ǯ', u'z'}, {u'ǯ', u'z'}, {u'ǰ', u'j'}, {u'ǳ', u'd'}, {u'ǵ', u'g'},
        {u'Ƕ', u'Ƕ'}, {u'Ǹ', u'Ǹ'}, {u'ǹ', u'ǹ'}, {u'Ǻ', u'A'}, {u'ǿ', u'o'}, {u'ȗ', u'u'},
        {0x0218, 0x0218}, {u'Ω', u'Ω'}, {0xFFFF, 0xFFFF},
    };
    // The casts to int make a failure print numbers for the code units.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(dropAccents(c.in)), static_cast<int>(c.out)) << std::hex << int(c.in);
}

TEST(TextOrder, FoldsExactly267CodeUnitsAllToAsciiLetters) {
    int folded = 0;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int c = 0; c <= 0xFFFF; ++c) {
        char16_t f = dropAccents(static_cast<char16_t>(c));
        if (f == c) continue;
        ++folded;
        EXPECT_TRUE((f >= u'A' && f <= u'Z') || (f >= u'a' && f <= u'z')) << std::hex << c;
    }
    EXPECT_EQ(folded, 267);
}

TEST(TextOrder, ComparesAtTheFirstRawDifference) {
    // The first column whose raw units differ settles the result, and the fold is applied only
    // there: Éva against Fred compares E with F and gives -1. The end column is included, so xxAB
    // against yyAC over 2 to 3 is decided by B and C. If no column in the range differs, the
    // shorter text comes first, unless both reach the end column, as ab and abc do with end 1. A
    // descending comparison negates the result.
    struct Case { const char* a; const char* b; int start, end; bool asc; int expect; } cases[] = {
        {"Zebra", "apple", 0, 2147483646, true, -1},  // capitals before small letters
        {"Abc", "Abd", 0, 2147483646, true, -1},
        {"Abc", "Abd", 0, 2147483646, false, 1},
        {"Éva", "Fred", 0, 2147483646, true, -1},    // É folds to E, below F
        {"Éva", "Fred", 0, 2147483646, false, 1},
        {"Éva", "Dora", 0, 2147483646, true, 1},      // and above D, not after z
        // a first difference that folds alike counts the first text greater, both ways round
        {"Émile", "Ezra", 0, 2147483646, true, 1},
        {"Ezra", "Émile", 0, 2147483646, true, 1},
        {"Émile", "Emile", 0, 2147483646, true, 1},
        {"Emile", "Émile", 0, 2147483646, true, 1},
        {"Emile", "Émile", 0, 2147483646, false, -1},
        {"ä", "à", 0, 2147483646, true, 1},
        {"×", "z", 0, 2147483646, true, 1},           // unfolded units sort by their own value
        {"abc", "abcd", 0, 2147483646, true, -1},
        {"abcd", "abc", 0, 2147483646, true, 1},
        {"abc", "abcd", 0, 2147483646, false, 1},
        {"abc", "abc", 0, 2147483646, true, 0},
        {"", "", 0, 2147483646, true, 0},
        {"", "a", 0, 2147483646, true, -1},
        {"xxAB", "yyAB", 2, 3, true, 0},               // columns outside the range are not read
        {"xxAB", "yyAC", 2, 3, true, -1},
        {"ab", "abc", 0, 1, true, 0},                  // both reach the end column
        {"abc", "abcd", 5, 2147483646, true, -1},      // start past both: lengths only
        {"abX", "abY", 0, 2147483647, true, -1},       // an end of INT_MAX must not wrap
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareCharArrays(chars(c.a), chars(c.b), c.start, c.end, c.asc), c.expect)
            << c.a << " vs " << c.b << " [" << c.start << "," << c.end << "] asc=" << c.asc;
}

TEST(TextOrder, NullsSortLastInBothDirections) {
    CharArray none;
    for (bool asc : {true, false}) {
        // Direction does not negate the result when one side is null, unlike with two texts, so
        // missing texts stay at the end of a descending list too.
        EXPECT_EQ(compareCharArrays(none, none, 0, 2147483646, asc), 0);
        EXPECT_EQ(compareCharArrays(none, chars("A"), 0, 2147483646, asc), 1);
        EXPECT_EQ(compareCharArrays(chars("A"), none, 0, 2147483646, asc), -1);
    }
}

TEST(TextOrder, NegativeStartFailsWithIndexError) {
    // The catch is written out because the index carried by the error is checked as well: the
    // start column is reported as given, not clamped to 0.
    try {
        compareCharArrays(chars("ab"), chars("ac"), -3, 10, true);
        ADD_FAILURE() << "no IndexError";
    } catch (const IndexError& e) {
        EXPECT_EQ(e.index(), -3);
    }
}

// The heap sorts put an element after another when the comparison of the first with the
// second gives 1; with accent ties the comparison order fixes the result.
TEST(TextOrder, HeapSortsByTheComparisonIncludingAccentTies) {
    // For É and E this is true both ways round, so it is not a strict weak ordering and std::sort
    // could not be used with it.
    auto after = [](const CharArray& x, const CharArray& y) { return compareCharArrays(x, y) == 1; };
    // The pairs É, E and E, É each keep their input order, which pins the order in which the sort
    // hands its two elements to the comparison. Swapping those arguments inside the sort would
    // change these results, though plain texts would still sort correctly.
    struct Case { std::vector<const char*> in, out; } cases[] = {
        {{"b", "A", "a", "B"}, {"A", "B", "a", "b"}},
        {{"É", "E"}, {"É", "E"}},
        {{"E", "É"}, {"E", "É"}},
        {{"Émile", "Emile", "Abel"}, {"Abel", "Émile", "Emile"}},
        {{"zoë", nullptr, "Zoe", "Åsa", nullptr, "Bo"}, {"Åsa", "Bo", "Zoe", "zoë", nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        std::vector<CharArray> v;
        // A nullptr in the table becomes a null array, distinct from an empty text.
        for (const char* s : c.in) v.push_back(s ? chars(s) : CharArray());
        heapsort::sortAll(v.data(), static_cast<int>(v.size()), after);
        std::vector<std::string> got, want;
        for (const auto& a : v) got.push_back(text(a));
        for (const char* s : c.out) want.push_back(s ? s : "<null>");
        EXPECT_EQ(got, want);
    }
}

TEST(TextOrder, HeapSortOfPlainTextsIsAscending) {
    std::mt19937 rng(7);
    // Five letters and lengths from 0 to 6 produce many shared prefixes and some chance of empty
    // or repeated texts.
    std::uniform_int_distribution<int> len(0, 6), ch('a', 'e');
    auto after = [](const CharArray& x, const CharArray& y) { return compareCharArrays(x, y) == 1; };
    for (int round = 0; round < 20; ++round) {
        std::vector<CharArray> v;
        for (int i = 0; i < 50 + round; ++i) {
            std::u16string s(len(rng), u'a');
            for (auto& c : s) c = static_cast<char16_t>(ch(rng));
            v.push_back(String(s).toCharArray());
        }
        heapsort::sortAll(v.data(), static_cast<int>(v.size()), after);
        // Without accents the comparison is a consistent order, so checking neighbours is enough
        // to show that the whole list is sorted.
        for (size_t i = 1; i < v.size(); ++i)
            ASSERT_LE(compareCharArrays(v[i - 1], v[i]), 0) << text(v[i - 1]) << " > " << text(v[i]);
    }
}

TEST(TextOrder, RangeHeapSortTouchesOnlyItsRows) {
    auto after = [](const CharArray& x, const CharArray& y) { return compareCharArrays(x, y) == 1; };
    // Both bounds are included: 1 to 4 sorts d, b, c, a and leaves zz and yy in place. In the
    // fourth case b stays last, although it would sort before q, because row 4 is outside the
    // range. The accent pairs are repeated at an offset, where the tie order must match that of
    // the whole-array sort.
    struct Case { std::vector<const char*> in; int first, last; std::vector<const char*> out; } cases[] = {
        {{"zz", "d", "b", "c", "a", "yy"}, 1, 4, {"zz", "a", "b", "c", "d", "yy"}},
        {{"x", "É", "E", "y"}, 1, 2, {"x", "É", "E", "y"}},
        {{"x", "E", "É", "y"}, 1, 2, {"x", "E", "É", "y"}},
        {{"q", "Ösel", "Oslo", "Åre", "b"}, 0, 3, {"Åre", "Ösel", "Oslo", "q", "b"}},
        {{"b", "a"}, 1, 1, {"b", "a"}},  // a range of one row is left alone
    };
    for (const auto& c : cases) {
        std::vector<CharArray> v;
        for (const char* s : c.in) v.push_back(chars(s));
        heapsort::sortRange(v.data(), c.first, c.last, after);
        std::vector<std::string> got, want;
        for (const auto& a : v) got.push_back(text(a));
        for (const char* s : c.out) want.push_back(s);
        EXPECT_EQ(got, want);
    }
}
