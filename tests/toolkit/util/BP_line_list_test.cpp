// tests/toolkit/util/BP_line_list_test.cpp - line list: storage rules, merge order, join and wrap, ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/util/BP_line_list.h"

using namespace vexomir;

namespace {

CharArray ch(const char* s) { return String(s).toCharArray(); }

std::vector<std::string> lines(const LineListBase& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.size(); ++i) r.push_back(l.get(i).isNull() ? "<null>" : String::fromChars(l.get(i)).toUtf8());
    return r;
}

using V = std::vector<std::string>;

}  // namespace

TEST(BP, GrowthAndCapacity) {
    BP z(0, 0);
    EXPECT_EQ(z.capacity(), 1);
    z.add(ch("a"));
    z.add(ch("b"));
    EXPECT_EQ(z.capacity(), 2);
    z.add(ch("c"));
    EXPECT_EQ(z.capacity(), 3);
    BP d(3);
    for (int i = 0; i < 4; ++i) d.add(ch("x"));
    EXPECT_EQ(d.capacity(), 13);  // BP(int) grows by 10
    BP m;
    m.setMinimumSpace(20);
    EXPECT_EQ(m.capacity(), 22);
    BP e(1, 1);
    e.setMinimumElements(3);
    EXPECT_EQ(lines(e), (V{"", "", ""}));
    EXPECT_EQ(e.capacity(), 3);
    EXPECT_FALSE(e.get(0).same(e.get(1)));  // each its own array
    // The shared form: the same capacity and growth, every new line the one array given.
    CharArray blank(0);
    for (int have : {0, 2, 5}) {
        SCOPED_TRACE(have);
        BP s(4, 3), t(4, 3);
        for (int i = 0; i < have; ++i) s.add(ch("k")), t.add(ch("k"));
        s.setMinimumElements(7, blank);
        t.setMinimumElements(7);
        EXPECT_EQ(lines(s), lines(t));
        EXPECT_EQ(s.capacity(), t.capacity());
        for (int i = have; i < 7; ++i) {
            EXPECT_TRUE(s.get(i).same(blank)) << i;
        }
        s.add(ch("z"));
        t.add(ch("z"));
        EXPECT_EQ(s.capacity(), t.capacity());
    }
    EXPECT_EQ(BP().getString(), String("vexomir.BP 10 0 []"));
}

TEST(BP, CopiesVersusCallerArrays) {
    BP l;
    CharArray a = ch("abc");
    l.add(a);
    l.addNoCopy(a);
    l.addAtFront(a);
    EXPECT_TRUE(l.get(0).same(a));
    EXPECT_FALSE(l.get(1).same(a));
    EXPECT_TRUE(l.get(2).same(a));
    l.set(1, a, 2);
    EXPECT_EQ(lines(l)[1], "ab");
    EXPECT_THROW(l.set(1, a, 4), IndexError);
    l.set(ch("top"));  // the stack's set keeps the array
    EXPECT_EQ(String::fromChars(l.peek()), String("top"));
    EXPECT_THROW(l.add(CharArray()), NullError);
    EXPECT_EQ(l.size(), 3);

    auto c = l.clone();
    EXPECT_EQ(lines(*c), lines(l));
    EXPECT_FALSE(c->get(0).same(l.get(0)));
    EXPECT_TRUE(c->equals(l));
    c->set(0, String("zz"));
    EXPECT_FALSE(c->equals(l));
    EXPECT_EQ(c->capacity(), 3);
}

TEST(BP, RangedAddsAndInsert) {
    BP l;
    CharArray c = ch("abc");
    l.add(c, -1);  // nothing
    l.add(c, 3);   // empty line
    l.add(c, 4);   // nothing
    l.add(c, 1);
    l.add(c, 1, 0);  // empty line, c not read
    l.add(c, 2, 0);  // nothing
    l.add(c, 0, 1);
    EXPECT_THROW(l.add(c, 1, 3), IndexError);
    EXPECT_EQ(lines(l), (V{"", "bc", "", "ab"}));

    BP i;
    for (const char* s : {"a", "b", "c"}) i.add(String(s));
    i.insert(5, ch("xyz"), 2);  // past the end: the whole text
    i.insert(1, ch("pq"), 1);
    EXPECT_EQ(lines(i), (V{"a", "p", "b", "c", "xyz"}));
    EXPECT_THROW(i.insert(-1, ch("x")), IndexError);
    i.remove(1, 99);
    EXPECT_EQ(lines(i), (V{"a"}));
    i.add(String("b"));
    i.add(String("c"));
    i.remove(0, 0);
    EXPECT_EQ(lines(i), (V{"b", "c"}));
    EXPECT_THROW(i.remove(1, 0), IndexError);
    EXPECT_THROW(i.remove(5, 9), IndexError);  // would otherwise grow the list
    EXPECT_EQ(i.size(), 2);
}

TEST(BP, MergeKeepsRawCodeUnitOrder) {
    BP l;
    for (const char* s : {"b", "a", "ab", "a"}) l.merge(ch(s));
    EXPECT_EQ(lines(l), (V{"a", "a", "ab", "b"}));
    BP m;
    for (const char* s : {"a", "Z", "z", "\xc3\x89"}) m.merge(ch(s));  // É after z
    EXPECT_EQ(lines(m), (V{"Z", "a", "z", "\xc3\x89"}));
    m.merge(CharArray());
    EXPECT_EQ(m.size(), 4);
    CharArray own = ch("b");
    m.mergeNoCopy(own);
    EXPECT_TRUE(m.get(2).same(own));
}

TEST(BP, JoinAndRewrap) {
    struct Case { const char* last; const char* text; int width; V expect; } cases[] = {
        {"abc", "def", 80, {"abcdef"}},
        {"abc", "def", 5, {"abcde", "f"}},
        {"ab", " cd efghi", 5, {"ab", "cd", "efghi"}},
        {"abcdef", "ghijkl", 5, {"abcde", "fghij", "kl"}},
        // A blank right after a full line is the break: no empty line appears.
        {"hello", " world", 5, {"hello", "world"}},
        {"hello", " world again", 5, {"hello", "world", "again"}},
        {"ab", "  cdefg", 3, {"ab", "", "cde", "fg"}},  // a run of blanks still gives an empty line
    };
    for (const auto& c : cases) {
        BP l;
        l.add(String("first"));
        l.add(String(c.last));
        l.conc(ch(c.text), 0, c.width);
        V expect{"first"};
        expect.insert(expect.end(), c.expect.begin(), c.expect.end());
        EXPECT_EQ(lines(l), expect) << c.last << "|" << c.text << "@" << c.width;
    }
    BP empty;
    empty.conc(ch("abcdefgh"), 0, 5);
    EXPECT_EQ(lines(empty), (V{"abcdefgh"}));
    empty.conc(ch("xy"), 1);
    empty.conc(ch("xy"), 2);  // from not below the length: nothing
    empty.conc(String(""));
    empty.conc(String("!"));
    EXPECT_EQ(lines(empty), (V{"abcdefghy!"}));
}

TEST(BP, LeadingNumbers) {
    struct Case { const char* line; int id; } cases[] = {
        {"123 Smith", 123}, {" 123", 0}, {"", 0}, {"12a", 169}, {"00042 abc", 42}, {"/ x", -1}, {"2147483647 z", 2147483647},
    };
    BP l;
    for (const auto& c : cases) l.add(String(c.line));
    for (int i = 0; i < l.size(); ++i) EXPECT_EQ(l.getId(i), cases[i].id) << cases[i].line;
    for (const char* bad : {"99999999999 x", "2147483648", "999999999999999999999999"}) {
        BP b;
        b.add(String(bad));
        try {
            b.getId(0);
            ADD_FAILURE() << bad;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.getMessage(), bad);
        }
    }
    BP t;
    t.add(String("12 a"));
    t.add(String("7 b"));
    EXPECT_EQ(t.indexStartsWith(7), 1);
    EXPECT_EQ(t.indexStartsWith(8), -1);
    BP bad;
    bad.add(String(""));
    bad.add(String("7 b"));
    EXPECT_THROW(bad.indexStartsWith(7), NumberFormatError);
    // The id is the first blank-delimited token, read as the number parser reads it, whatever
    // its form: leading zeros, a blank first, a sign, more digits than an int's nine.
    BP forms;
    for (const char* line : {"000012  a", " 34 b", "+56 c", "0000000000078 d", "90"}) forms.add(String(line));
    for (auto [id, at] : {std::pair{12, 0}, {34, 1}, {56, 2}, {78, 3}, {90, 4}, {0, -1}, {1, -1}})
        EXPECT_EQ(forms.indexStartsWith(id), at) << id;
}

TEST(BP, SearchesAndComparisons) {
    BP l;
    for (const char* s : {"ab", "xabc", "abc"}) l.add(String(s));
    EXPECT_EQ(l.index(ch("abc")), 2);
    EXPECT_EQ(l.index(CharArray()), -1);
    EXPECT_EQ(l.index(String("zz")), -1);
    EXPECT_EQ(l.indexStartsWith(ch("abc")), 2);
    EXPECT_EQ(l.indexStartsWith(ch("")), 0);
    EXPECT_EQ(l.indexOfContains(ch("bc")), 1);
    EXPECT_EQ(l.indexOfContains(ch("bc"), 2), 2);
    EXPECT_THROW(l.indexOfContains(ch("bc"), -1), IndexError);
    EXPECT_TRUE(BP::startsWith(ch("ab"), ch("abc")));
    EXPECT_TRUE(BP::startsWith(ch(""), ch("abc")));
    EXPECT_THROW(BP::startsWith(CharArray(), ch("a")), NullError);

    struct Col { const char* line; const char* t; int from; int expect; } cols[] = {
        {"abcabc", "bc", 0, 1}, {"abcabc", "bc", 2, 4}, {"abc", "", 0, -1}, {"abc", "abcd", 0, -1}, {"abc", "c", 3, -1}, {"abc", "c", 9, -1},
    };
    for (auto c : cols) EXPECT_EQ(BP::index(ch(c.line), ch(c.t), c.from), c.expect) << c.line << "/" << c.t;
    EXPECT_THROW(BP::index(ch("a"), ch("a"), -1), IndexError);

    EXPECT_TRUE(BP::equals(ch(""), ch("")));
    EXPECT_FALSE(BP::equals(CharArray(), CharArray()));
    EXPECT_FALSE(l.equals(-1, ch("ab")));
    EXPECT_FALSE(l.equals(3, ch("ab")));
    EXPECT_TRUE(l.equals(0, ch("ab")));
    EXPECT_THROW(l.equals(-2, ch("ab")), IndexError);
    EXPECT_TRUE(BP::equalsIgnoreCase(ch("\xc3\xbfX"), ch("\xc5\xb8x")));  // ÿ and Ÿ map alike
    EXPECT_FALSE(BP::equalsIgnoreCase(ch("a"), CharArray()));
    EXPECT_TRUE(l.equalsIgnoreCase(1, ch("XABC")));
}

TEST(BP, TextHelpersAndStack) {
    CharArray c = ch("Ab\xc3\x9f");
    CharArray up = BP::upperNewCopy(c);
    EXPECT_EQ(String::fromChars(up), String("AB\xc3\x9f"));  // ß has no single upper case
    EXPECT_EQ(String::fromChars(c), String("Ab\xc3\x9f"));
    EXPECT_TRUE(BP::lowerSameCopy(c).same(c));
    EXPECT_EQ(String::fromChars(c), String("ab\xc3\x9f"));
    EXPECT_EQ(String::fromChars(BP::replaceNewCopy(ch("a-b-c"), u'-', u'/')), String("a/b/c"));

    BP s;
    for (auto f : {+[](BP& x) { x.pop(); }, +[](BP& x) { x.peek(); }, +[](BP& x) { x.set(CharArray(1)); }}) {
        try {
            f(s);
            ADD_FAILURE();
        } catch (const StateError& e) {
            EXPECT_EQ(e.getMessage(), "Empty Stack");
        }
    }
    CharArray own = ch("x");
    s.pushNoCopy(own);
    s.push(own);
    EXPECT_FALSE(s.peek().same(own));
    s.pop();
    EXPECT_TRUE(s.pop().same(own));
    EXPECT_THROW(s.get(0), IndexError);
}

// The line array is allocated at the first line: before it the list must behave as one that
// holds its room, and growth must go the same way afterwards.
TEST(BP, FreshListBeforeAndAtItsFirstLine) {
    BP e(3, 2);
    EXPECT_EQ(e.index(ch("a")), -1);
    EXPECT_EQ(e.indexOfContains(ch("a")), -1);
    EXPECT_EQ(e.indexStartsWith(ch("a")), -1);
    EXPECT_EQ(e.indexStartsWith(5), -1);
    EXPECT_FALSE(e.equals(0, ch("a")));
    EXPECT_THROW(e.get(0), IndexError);
    EXPECT_THROW(e.pop(), StateError);
    e.remove(0, 0);
    e.removeAll();
    e.reset();
    EXPECT_TRUE(e.equals(BP(9)));
    EXPECT_EQ(e.clone()->size(), 0);
    EXPECT_EQ(e.getString(), String("vexomir.BP 3 0 []"));
    // sort hands out the list's own array, so it is there even while the list is empty.
    Array<CharArray> own = e.sort();
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(own.length(), 3);
    e.add(ch("b"));
    EXPECT_TRUE(e.sort().same(own));

    BP g(2, 3);
    g.setMinimumSpace(1);  // room for 3: grows by the increment to 5 before any line
    EXPECT_EQ(g.capacity(), 5);
    for (const char* s : {"e", "d", "c", "b", "a"}) g.merge(ch(s));
    EXPECT_EQ(g.capacity(), 5);
    g.insert(0, ch("z"));
    EXPECT_EQ(g.capacity(), 8);
    EXPECT_EQ(lines(g), (V{"z", "a", "b", "c", "d", "e"}));

    BP m(2, 2);
    m.setMinimumElements(3);
    EXPECT_EQ(lines(m), (V{"", "", ""}));
    EXPECT_EQ(m.capacity(), 4);
    BP f(1, 1);
    f.appendNoCopy(m);
    f.conc(ch("x"));
    EXPECT_EQ(lines(f), (V{"", "", "x"}));
}

// The line array is lengthened as lines arrive, within the capacity: lines must survive each
// lengthening, and sort() must still hand out an array as long as the capacity.
TEST(BP, LinesKeptWhileTheArrayCatchesUpWithTheCapacity) {
    for (int initial : {1, 3, 40, 100}) {
        SCOPED_TRACE(initial);
        BP l(initial, 10);
        V want;
        for (int i = 0; i < 45; ++i) {
            std::string s = std::to_string(100 + i);
            if (i % 2)
                l.add(ch(s.c_str()));
            else
                l.insert(l.size(), ch(s.c_str()));
            want.push_back(s);
            if (i == 2) l.remove(1);
            if (i == 2) want.erase(want.begin() + 1);
        }
        EXPECT_EQ(lines(l), want);
        Array<CharArray> own = l.sort();
        EXPECT_EQ(own.length(), l.capacity());
        EXPECT_EQ(String::fromChars(own[0]), String("100"));
        if (l.size() < l.capacity()) {
            l.add(ch("999"));
            EXPECT_TRUE(l.sort().same(own));
        }
    }
}

// A list growing by a small increment keeps the capacity and steps it reports while its array
// grows by doubling; an array handed out by sort() is exactly as long as the capacity, stays the
// list's own while the capacity holds, and is replaced at the next growth.
TEST(BP, GrowthByIncrementKeepsItsStepsAndSortsHandedOutArray) {
    BP l(3, 2);
    for (int i = 0; i < 5000; ++i) {
        l.add(ch(std::to_string(i).c_str()));
        ASSERT_EQ(l.capacity(), i < 3 ? 3 : 3 + ((i - 3) / 2 + 1) * 2) << i;
    }
    for (int i = 0; i < 5000; i += 499) EXPECT_EQ(String::fromChars(l.get(i)), String(std::to_string(i).c_str()));
    Array<CharArray> own = l.sort();
    EXPECT_EQ(own.length(), l.capacity());
    while (l.size() < l.capacity()) l.add(ch("x"));
    EXPECT_TRUE(l.sort().same(own));
    l.add(ch("y"));
    Array<CharArray> grown = l.sort();
    EXPECT_FALSE(grown.same(own));
    EXPECT_EQ(grown.length(), l.capacity());
    EXPECT_EQ(own.length(), 5001);  // the old array keeps what it was handed out with
}
