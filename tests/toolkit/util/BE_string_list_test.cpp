// tests/toolkit/util/BE_string_list_test.cpp - string list: merge order, ordered flag, search, events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_receivers.h"
#include "toolkit/util/BE_string_list.h"

using namespace vexomir;

namespace {

std::vector<std::string> strings(const BE& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.size(); ++i) r.push_back(l.get(i).toUtf8());
    return r;
}

CharArray ch(const char* s) { return String(s).toCharArray(); }

using V = std::vector<std::string>;

}  // namespace

// While the list is ordered, merge inserts in sorted position and skips a string already there.
// Once the flag is lost, merge appends, duplicates included. Emptying the list restores the flag.
TEST(BE, MergeSortsWithoutDuplicatesWhileOrdered) {
    BE l;
    auto r = make<CountingReceiver>();
    l.addGenericReceiver(r.get());
    for (const char* s : {"b", "a", "c"}) l.merge(String(s));
    // take gives the number of events since the previous take, so each check starts from zero.
    EXPECT_EQ(r->take(), 3);
    l.merge(String("a"));
    EXPECT_EQ(r->take(), 0);  // the duplicate adds nothing and sends nothing
    // For a duplicate the index of the string already stored comes back.
    EXPECT_EQ(l.mergeAndNote(String("a")), 0);
    EXPECT_EQ(l.mergeAndNote(String("bb")), 2);
    EXPECT_EQ(strings(l), (V{"a", "b", "bb", "c"}));
    EXPECT_TRUE(l.isOrdered());

    BE u;
    u.merge(String("a"));
    u.merge(String("B"));
    // Capitals sort before small letters.
    EXPECT_EQ(strings(u), (V{"B", "a"}));

    BE z;
    // A plain add clears the flag even for the first string, so the merges that follow append.
    z.add(String("z"));
    EXPECT_FALSE(z.isOrdered());
    z.merge(String("a"));
    z.merge(String("a"));
    EXPECT_EQ(strings(z), (V{"z", "a", "a"}));
    z.removeAll();
    EXPECT_TRUE(z.isOrdered());
    z.merge(String("y"));
    z.merge(String("x"));
    EXPECT_EQ(strings(z), (V{"x", "y"}));
    // The clone does not count as ordered although its strings are in order; only the clone of an
    // empty list does.
    EXPECT_FALSE(z.clone()->isOrdered());
    EXPECT_TRUE(BE().clone()->isOrdered());

    BE self;
    self.add(String("q"));
    self.merge(self);  // unordered: appends the one string it held
    EXPECT_EQ(strings(self), (V{"q", "q"}));
}

TEST(BE, OrderedFlagAndEventsOfEachChange) {
    BE l;
    auto r = make<CountingReceiver>();
    l.addGenericReceiver(r.get());
    BE other;
    // The steps run in sequence on one list, each starting from what the previous one left. Events
    // follow the number of strings: conc on a non-empty list and set change a string but send
    // nothing, and calls that add or remove nothing send nothing and leave the flag alone.
    struct Step { const char* what; std::function<void()> op; int passes; bool ordered; } steps[] = {
        {"conc on empty", [&] { l.conc(ch("xyz"), 1); }, 1, false},
        {"removeAll", [&] { l.removeAll(); }, 1, true},
        {"append empty list", [&] { l.append(other); }, 0, true},
        {"append null", [&] { l.append(String()); }, 0, true},
        {"merge", [&] { l.merge(String("abc")); }, 1, true},
        {"conc on non-empty", [&] { l.conc(String("def")); }, 0, true},
        {"remove missing", [&] { l.remove(String("nope")); }, 0, true},
        {"add at index", [&] { l.add(0, String("k")); }, 1, false},
        {"reset", [&] { l.reset(); }, 1, true},
        {"addAtFront", [&] { l.addAtFront(String("f")); }, 1, false},
        {"set", [&] { l.set(0, String("g")); }, 0, false},
        {"remove", [&] { l.remove(String("g")); }, 1, false},
    };
    for (auto& s : steps) {
        s.op();
        EXPECT_EQ(r->take(), s.passes) << s.what;
        EXPECT_EQ(l.isOrdered(), s.ordered) << s.what;
    }
    BE c;
    c.add(String("abc"));
    c.conc(String("def"));
    EXPECT_EQ(strings(c), (V{"abcdef"}));
    BE y;
    // On an empty list the text from the offset on becomes the first string.
    y.conc(ch("xyz"), 1);
    EXPECT_EQ(strings(y), (V{"yz"}));

    l.setSuppressEvents(true);
    l.add(String("q"));
    EXPECT_EQ(r->take(), 0);
    // The add made while events were held back is reported once they are allowed again.
    l.setSuppressEvents(false);
    EXPECT_EQ(r->take(), 1);
}

TEST(BE, SearchForMovesPastEachHit) {
    // The list remembers row and column between searches and continues behind the last hit: column
    // 1 of "xa" first, then column 0 of "ab", then nothing more.
    BE l;
    l.add(String("xa"));
    l.add(String("ab"));
    EXPECT_EQ(l.searchFor(ch("a")), 0);
    EXPECT_EQ(l.searchFor(ch("a")), 1);
    EXPECT_EQ(l.searchFor(ch("a")), -1);
    l.resetSearch(0);  // column 1 stays
    EXPECT_EQ(l.searchFor(ch("a")), 0);
    EXPECT_EQ(l.searchFor(ch("")), 0);  // an empty text is found at once
    l.resetSearch(5, 0);
    EXPECT_EQ(l.searchFor(ch("a")), -1);
    // A negative row is accepted by the reset and only fails in the search that follows.
    l.resetSearch(-1, 0);
    EXPECT_THROW(l.searchFor(ch("a")), IndexError);
}

TEST(BE, LookupsAndFailures) {
    BE l;
    // On an empty list a null string is simply not found, but with strings stored it throws.
    EXPECT_EQ(l.index(String()), -1);
    for (const char* s : {"12 a", "7 b", "abc"}) l.add(String(s));
    EXPECT_EQ(l.index(String("7 b")), 1);
    EXPECT_THROW(l.index(String()), NullError);
    EXPECT_EQ(l.indexOfContains(String("b")), 1);
    EXPECT_EQ(l.indexOfContains(String("b"), 2), 2);
    EXPECT_EQ(l.indexOfContains(String("a"), 0, 3), 0);  // '12 a' has 'a' at column 3
    // The start column applies to each row and not just the first; otherwise "abc" would be found
    // at 2.
    EXPECT_EQ(l.indexOfContains(String("a"), 1, 3), -1);
    EXPECT_EQ(l.indexOfContains(ch("bc")), 2);
    EXPECT_EQ(l.indexStartsWith(String("")), 0);
    EXPECT_EQ(l.indexStartsWith(String("ab")), 2);
    // Compares the number at the start of each string, passing over 12 before it reaches 7.
    EXPECT_EQ(l.indexStartsWith(7), 1);
    EXPECT_THROW(l.indexStartsWith(9), NumberFormatError);  // reaches 'abc'
    EXPECT_EQ(l.getId(0), 12);
    EXPECT_THROW(l.get(-1), IndexError);
    EXPECT_THROW(BE().get0(), IndexError);
    EXPECT_THROW(l.remove(3), IndexError);
    EXPECT_THROW(l.add(-1, String("x")), IndexError);
    // The offset may not lie beyond the text. None of the refused calls changes the list, as the
    // size below confirms.
    EXPECT_THROW(l.add(ch("ab"), 3), IndexError);
    EXPECT_EQ(l.size(), 3);
    // A null string can be stored and shows as empty in the text form.
    l.set(1, String());
    EXPECT_EQ(l.getString(), String("vexomir.BE 10,3 [12 a, , abc]"));
    EXPECT_EQ(BE().getString(), String("vexomir.BE 10,0 []"));
    // With one argument the step equals the size, so the third string takes the capacity from 2 to
    // 4. A request for space then raises it to at least 100, even for a negative number.
    BE g(2);
    for (int i = 0; i < 3; ++i) g.add(String("s"));
    EXPECT_EQ(g.capacity(), 4);
    g.setMinimumSpace(-3);
    EXPECT_EQ(g.capacity(), 100);
}

// The string array is allocated at the first string: before it the list must behave as one that
// holds its room, and growth must go the same way afterwards, whichever call stores first.
TEST(BE, FreshListBeforeAndAtItsFirstString) {
    BE e(3, 2);
    EXPECT_EQ(e.index(String("a")), -1);
    EXPECT_EQ(e.indexStartsWith(String("a")), -1);
    EXPECT_EQ(e.searchFor(ch("a")), -1);
    e.remove(String("a"));
    e.removeAll();
    e.append(BE());
    EXPECT_EQ(e.clone()->capacity(), 1);
    EXPECT_EQ(e.getString(), String("vexomir.BE 3,0 []"));
    e.setMinimumSpace(0);  // room for 100: grows by 97 before any string
    EXPECT_EQ(e.capacity(), 100);

    // Only a first merge keeps the list ordered, so that "a" goes before it.
    struct Case { const char* how; void (*first)(BE&); V want; } cases[] = {
        {"add", [](BE& l) { l.add(String("b")); }, {"b", "a", "c"}},
        {"addAtFront", [](BE& l) { l.addAtFront(String("b")); }, {"b", "a", "c"}},
        {"insert", [](BE& l) { l.add(0, String("b")); }, {"b", "a", "c"}},
        {"merge", [](BE& l) { l.merge(String("b")); }, {"a", "b", "c"}},
        {"conc", [](BE& l) { l.conc(String("b")); }, {"b", "a", "c"}},
    };
    for (const auto& c : cases) {
        // Room for two with a step of 3: whichever call stores first, the third string must bring
        // the capacity to 5.
        BE l(2, 3);
        c.first(l);
        // Shows which state the first call left behind: "a" goes in front of "b" on an ordered
        // list and behind it otherwise.
        l.merge(String("a"));
        l.add(String("c"));
        EXPECT_EQ(strings(l), c.want) << c.how;
        EXPECT_EQ(l.capacity(), 5) << c.how;
    }
}
