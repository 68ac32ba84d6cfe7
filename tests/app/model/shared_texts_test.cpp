// tests/app/model/shared_texts_test.cpp - the table of a load's distinct texts and the scope that opens it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/model/load_report.h"
#include "app/model/shared_texts.h"
#include "platform/io/text_scan.h"
#include "platform/lang/lang_errors.h"

using namespace stirpola;
using namespace vexomir;

namespace {

std::u16string text(const CharArray& a) { return std::u16string(a.data(), static_cast<size_t>(a.length())); }

CharArray chars(const std::u16string& s) { return CharArray::of(s.data(), static_cast<int>(s.size())); }

}  // namespace

TEST(SharedTexts, EqualCharactersGiveOneArrayWhateverTheyCameFrom) {
    SharedTexts t;
    std::u16string buffer = u"Leeds, Yorkshire";
    CharArray a = t.text(buffer);
    buffer[0] = u'X';  // the view is copied, never kept
    EXPECT_EQ(text(a), u"Leeds, Yorkshire");
    CharArray line = chars(u"2 PLAC Leeds, Yorkshire");
    EXPECT_TRUE(t.text(line, 7).same(a)) << "a line's field finds the text made from a buffer";
    EXPECT_FALSE(t.text(u"Leeds, Yorkshire ").same(a));
    EXPECT_FALSE(t.text(u"leeds, Yorkshire").same(a));
    EXPECT_EQ(t.distinct(), 3);
    CharArray empty = t.text(u"");
    EXPECT_EQ(empty.length(), 0);
    EXPECT_TRUE(t.text(line, line.length()).same(empty)) << "a field at the line's end is the empty text";
    EXPECT_TRUE(t.text(line, 500).same(empty));
    EXPECT_THROW(t.text(CharArray(), 0), NullError);
}

// Many texts, long ones among them, through every growth of the table: each is still found,
// and a text held only by the table stays valid after the caller dropped it.
TEST(SharedTexts, EveryTextIsFoundAgainAfterTheTableGrows) {
    SharedTexts t;
    std::vector<CharArray> first;
    for (int i = 0; i < 30000; ++i) {
        std::u16string s = u"text " + std::u16string(static_cast<size_t>(i % 97), u'x');
        for (char c : std::to_string(i)) s += static_cast<char16_t>(c);
        first.push_back(t.text(s));
    }
    std::u16string longText(10000, u'n');
    CharArray l = t.text(longText);
    EXPECT_EQ(t.distinct(), 30001);
    for (int i = 0; i < 30000; ++i) ASSERT_TRUE(t.text(text(first[static_cast<size_t>(i)])).same(first[static_cast<size_t>(i)])) << i;
    EXPECT_TRUE(t.text(longText).same(l));
    EXPECT_GE(t.tableBytes(), 30001u * 8);
    std::u16string kept = text(first[5]);
    first.clear();
    EXPECT_EQ(text(t.text(kept)), kept);
    t.clear();
    EXPECT_EQ(t.distinct(), 0);
    EXPECT_EQ(text(l), longText) << "the texts handed out outlive the table";
}

// Outside a scope every text is a new array (editors, tests, other threads); a scope shares
// until it ends, an inner scope has a table of its own, and another thread never sees one.
TEST(SharedTexts, ScopesShareOnTheirOwnThreadOnly) {
    CharArray a = SharedTexts::of(u"Smith"), b = SharedTexts::of(u"Smith");
    EXPECT_FALSE(a.same(b));
    EXPECT_EQ(SharedTexts::current(), nullptr);
    {
        SharedTexts::Scope outer;
        CharArray c = SharedTexts::of(u"Smith");
        EXPECT_TRUE(SharedTexts::of(chars(u"1 SURN Smith"), 7).same(c));
        EXPECT_FALSE(c.same(a));
        bool otherThreadShared = true;
        std::thread([&] {
            otherThreadShared = SharedTexts::current() != nullptr || SharedTexts::of(u"Smith").same(c);
        }).join();
        EXPECT_FALSE(otherThreadShared);
        {
            SharedTexts::Scope inner;
            EXPECT_EQ(SharedTexts::current(), &inner.texts());
            EXPECT_FALSE(SharedTexts::of(u"Smith").same(c));
        }
        EXPECT_EQ(SharedTexts::current(), &outer.texts());
        EXPECT_TRUE(SharedTexts::of(u"Smith").same(c));
    }
    EXPECT_EQ(SharedTexts::current(), nullptr);
    EXPECT_FALSE(SharedTexts::of(u"Smith").same(SharedTexts::of(u"Smith")));
}

// add() keeps the line list's rule for a field taken from `from`, in a scope and outside one.
TEST(SharedTexts, AddFollowsTheLineListsRule) {
    struct Case {
        int from;
        std::vector<std::u16string> lines;  // what the list holds afterwards
    };
    const Case cases[] = {{-1, {}}, {0, {u"1 NOTE x"}}, {7, {u"x"}}, {8, {u""}}, {9, {}}};
    for (bool scoped : {false, true}) {
        std::unique_ptr<SharedTexts::Scope> scope;
        if (scoped) scope = std::make_unique<SharedTexts::Scope>();
        for (const Case& c : cases) {
            BP shared, plain;
            CharArray line = chars(u"1 NOTE x");
            SharedTexts::add(shared, line, c.from);
            plain.add(line, c.from);
            ASSERT_EQ(shared.size(), static_cast<int>(c.lines.size())) << c.from << " scoped " << scoped;
            ASSERT_EQ(plain.size(), shared.size()) << c.from;
            for (int i = 0; i < shared.size(); ++i) EXPECT_EQ(text(shared.get(i)), c.lines[static_cast<size_t>(i)]);
        }
        BP into;
        EXPECT_THROW(SharedTexts::add(into, CharArray(), 0), NullError);
        EXPECT_NO_THROW(SharedTexts::add(into, CharArray(), -1)) << "a negative from reads nothing, as the list's add";
    }
}

// Texts that never repeat (a file of unique note lines) close the table once it is large: what it
// holds is still found, new texts are plain copies. A table whose texts repeat stays open.
TEST(SharedTexts, ATableOfTextsThatNeverRepeatStopsTakingNewOnes) {
    auto numbered = [](const char* prefix, int i) {
        std::u16string s;
        for (const char* p = prefix; *p; ++p) s += static_cast<char16_t>(*p);
        for (char c : std::to_string(i)) s += static_cast<char16_t>(c);
        return s;
    };
    SharedTexts unique;
    CharArray early = unique.text(u"early");
    for (int i = 0; !unique.closed() && i < 200000; ++i) unique.text(numbered("line ", i));
    ASSERT_TRUE(unique.closed());
    EXPECT_GE(unique.distinct(), static_cast<int>(SharedTexts::kOpenUntil));
    EXPECT_LT(unique.distinct(), static_cast<int>(SharedTexts::kOpenUntil) * 2) << "closed at the first check";
    std::size_t room = unique.tableBytes();
    EXPECT_TRUE(unique.text(u"early").same(early)) << "held texts are still given";
    EXPECT_FALSE(unique.text(u"late").same(unique.text(u"late"))) << "new texts are plain copies";
    for (int i = 0; i < 100000; ++i) unique.text(numbered("more ", i));
    EXPECT_EQ(unique.tableBytes(), room) << "a closed table does not grow";

    SharedTexts repeating;
    for (int i = 0; i < 120000; ++i) repeating.text(numbered("place ", i % 1000 == 0 ? i : i % 20000));
    EXPECT_FALSE(repeating.closed());
    EXPECT_TRUE(repeating.text(u"place 7").same(repeating.text(u"place 7")));
}

// A text going into both the table and a load report: the report's lines are those plain adds
// would give, whether the text is new, met again (added by its kept number), met after the table
// grew, after the report was reset, in another report, or once the table is closed; the notes'
// arrays are the table's.
TEST(SharedTexts, ReportedTextsGiveTheLinesOfPlainAdds) {
    auto numbered = [](int i) {
        std::u16string s = u"1 _UID ";
        for (char c : std::to_string(i)) s += static_cast<char16_t>(c);
        return s;
    };
    auto lines = [](const LoadReport& r) {
        std::vector<std::u16string> out;
        for (int i = 0; i < r.size(); ++i) out.emplace_back(r.view(i));
        return out;
    };
    auto both = [](SharedTexts& t, LoadReport& r, LoadReport& plain, const std::u16string& s) {
        std::uint32_t h = text_scan::hashChars(s);
        plain.add(s, h);
        return t.textReported(s, h, r);
    };
    SharedTexts t;
    LoadReport report, plain;
    CharArray first = both(t, report, plain, u"1 RIN MH:1");
    EXPECT_TRUE(both(t, report, plain, u"1 RIN MH:1").same(first)) << "met again: the table's array";
    t.text(u"2 PLAC Leeds");  // in the table, not yet in the report
    both(t, report, plain, u"2 PLAC Leeds");
    for (int i = 0; i < 5000; ++i) both(t, report, plain, numbered(i % 2000));  // the table grows
    report.add(std::u16string_view(u"a line of its own"));
    plain.add(std::u16string_view(u"a line of its own"));
    both(t, report, plain, u"1 RIN MH:1");
    EXPECT_EQ(lines(report), lines(plain));
    EXPECT_EQ(report.distinctTexts(), plain.distinctTexts());

    report.reset();  // its numbers are given again from 0
    plain.reset();
    report.add(std::u16string_view(u"title"));
    plain.add(std::u16string_view(u"title"));
    for (int i = 0; i < 3; ++i) both(t, report, plain, numbered(7 - i));
    both(t, report, plain, u"1 RIN MH:1");
    EXPECT_EQ(lines(report), lines(plain));

    LoadReport other, otherPlain;  // another report: the numbers kept are not its own
    both(t, other, otherPlain, numbered(5));
    both(t, other, otherPlain, u"2 PLAC Leeds");
    both(t, other, otherPlain, numbered(5));
    EXPECT_EQ(lines(other), lines(otherPlain));

    SharedTexts closedTable;
    for (int i = 0; !closedTable.closed(); ++i) closedTable.text(numbered(100000 + i));
    LoadReport late, latePlain;
    for (int i = 0; i < 4; ++i) both(closedTable, late, latePlain, numbered(i % 2));
    EXPECT_EQ(lines(late), lines(latePlain)) << "a closed table's new texts still reach the report";

    LoadReport noScope;
    CharArray copy = SharedTexts::reported(u"1 RIN MH:2", text_scan::hashChars(u"1 RIN MH:2"), noScope);
    EXPECT_EQ(text(copy), u"1 RIN MH:2");
    ASSERT_EQ(noScope.size(), 1);
    EXPECT_EQ(noScope.view(0), u"1 RIN MH:2");
}
