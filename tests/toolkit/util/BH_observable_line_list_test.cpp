// tests/toolkit/util/BH_observable_line_list_test.cpp - observable line list: events, merge, search, copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_receivers.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"

using namespace vexomir;

namespace {

// Rows are passed to the list as character arrays; going through String decodes the UTF-8 literal
// first, so "\xc3\xa9" becomes one character.
CharArray ch(const char* s) { return String(s).toCharArray(); }

// Turns the rows back into UTF-8 so that a failed comparison prints readable text.
std::vector<std::string> lines(const BH& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.size(); ++i) r.push_back(String::fromChars(l.get(i)).toUtf8());
    return r;
}

BH listOf(std::initializer_list<const char*> xs) {
    BH l;
    for (const char* x : xs) l.add(String(x));
    return l;
}

using V = std::vector<std::string>;

}  // namespace

// One list goes through the whole table, so a step relies on the rows its predecessors left and
// cannot be moved alone. addAndNote expects index 1 because only "b" is there; mergeAndNote
// expects 6 because "a" to "f" are there by then. The expected figure is the number of receiver
// calls, which differs between operations with the same visible effect: merging inside the list
// gives 1 call, merging at the end gives 2.
TEST(BH, NotificationPassesPerOperation) {
    BH l;
    auto r = make<CountingReceiver>();
    l.addGenericReceiver(r.get());
    l.addGenericReceiver(r.get());  // once only
    BH other = listOf({"p"});
    BH none;
    struct Step { const char* what; std::function<void()> op; int passes; } steps[] = {
        {"removeAll empty", [&] { l.removeAll(); }, 1},
        {"add", [&] { l.add(ch("b")); }, 1},
        {"addAndNote", [&] { EXPECT_EQ(l.addAndNote(ch("d")), 1); }, 2},
        {"merge inside", [&] { l.merge(ch("c")); }, 1},
        {"merge at end", [&] { l.merge(ch("e")); }, 2},
        {"merge string inside", [&] { l.merge(String("a")); }, 2},
        {"merge string at end", [&] { l.merge(String("f")); }, 3},
        {"mergeAndNote at end", [&] { EXPECT_EQ(l.mergeAndNote(ch("g")), 6); }, 1},
        {"mergeNoCopyAndNote at end", [&] { l.mergeNoCopyAndNote(ch("h")); }, 2},
        {"insert inside", [&] { l.insert(0, ch("0")); }, 1},
        {"insert at end", [&] { l.insert(99, ch("z")); }, 2},
        {"add from past end", [&] { l.add(ch("ab"), 3); }, 1},
        {"add from negative", [&] { l.add(ch("ab"), -1); }, 0},
        {"add range past end", [&] { EXPECT_THROW(l.add(ch("ab"), 0, 2), IndexError); }, 0},
        {"set", [&] { l.set(0, ch("1")); }, 0},
        {"conc non-empty", [&] { l.conc(ch("!")); }, 0},
        {"stack set", [&] { l.set(ch("y")); }, 0},
        {"append empty", [&] { l.append(none); }, 1},
        {"appendNoCopy", [&] { l.appendNoCopy(other); }, 1},
        {"pop", [&] { l.pop(); }, 1},
        {"remove", [&] { l.remove(0); }, 1},
        {"remove range", [&] { l.remove(0, 1); }, 1},
        {"setMinimumElements", [&] { l.setMinimumElements(l.size() + 2); }, 2},
        {"setMinimumElements shared", [&] { l.setMinimumElements(l.size() + 2, ch("")); }, 2},
        {"reset", [&] { l.reset(); }, 1},
        {"conc empty", [&] { l.conc(String("x")); }, 1},
    };
    // take() is read after each step and gives only the calls since the last read, so a wrong
    // count is blamed on the step that caused it.
    for (auto& s : steps) {
        s.op();
        EXPECT_EQ(r->take(), s.passes) << s.what;
    }
    EXPECT_EQ(r->lastSource, &l);
    EXPECT_EQ(r->lastCode, IR::LINE_COUNT_CHANGED);

    // A change made while events are suppressed calls nobody. The two calls with false then give
    // two passes together, although the second finds suppression already off.
    l.setSuppressEvents(true);
    l.add(ch("q"));
    EXPECT_EQ(r->take(), 0);
    l.setSuppressEvents(false);
    l.setSuppressEvents(false);
    EXPECT_EQ(r->take(), 2);
    // One removal is enough even though the receiver was registered twice, since the second
    // registration added nothing.
    l.removeGenericReceiver(r.get());
    l.add(ch("q"));
    EXPECT_EQ(r->take(), 0);
}

TEST(BH, ReceiversAreNotOwnedAndJoinARunningPass) {
    BH l;
    auto first = make<CountingReceiver>();
    auto late = make<CountingReceiver>();
    // This callback runs again in the later pass for "b" and registers the same receiver again;
    // late is still called just once there.
    first->onCall = [&] { l.addGenericReceiver(late.get()); };
    l.addGenericReceiver(first.get());
    l.add(ch("a"));
    EXPECT_EQ(first->take(), 1);
    EXPECT_EQ(late->take(), 1);  // added during the pass, called in it
    {
        // The inner scope ends this receiver's life while it is still registered. A use count of 1
        // after registration shows that the list took no share in it.
        auto gone = make<CountingReceiver>();
        l.addGenericReceiver(gone.get());
        EXPECT_EQ(gone.use_count(), 1);
    }
    l.add(ch("b"));  // the dead receiver is skipped
    EXPECT_EQ(late->take(), 1);

    BH failing;
    auto thrower = make<CountingReceiver>();
    thrower->onCall = [] { throw StateError("receiver failed"); };
    failing.addGenericReceiver(thrower.get());
    // The receiver's exception travels through add() to the caller.
    EXPECT_THROW(failing.add(ch("a")), StateError);
    EXPECT_EQ(failing.size(), 1);  // the change happened before the notification
}

// Each case starts from a new [b, d]. An equal text goes after its equal, so "b" lands at 1. Order
// goes by character value: "B" precedes "b" and lands at 0, while U+00E9 comes after "d" and lands
// at 2.
TEST(BH, MergePositions) {
    struct Case { const char* text; int at; } cases[] = {{"c", 1}, {"b", 1}, {"B", 0}, {"bb", 1}, {"\xc3\xa9", 2}};
    for (auto c : cases) {
        BH l = listOf({"b", "d"});
        EXPECT_EQ(l.mergeAndNote(ch(c.text)), c.at) << c.text;
        EXPECT_EQ(String::fromChars(l.get(c.at)), String(c.text));
    }
    BH n = listOf({"Smith", "Taylor"});
    // A text sorts after its own prefix, so "Smithson" goes between "Smith" and "Taylor".
    EXPECT_EQ(n.mergeAndNote(String("Smithson")), 1);
    // A null array is not merged, and -1 stands in for the index.
    EXPECT_EQ(n.mergeAndNote(CharArray()), -1);
}

// Repeated searches continue from the last hit. "b" is found at column 1 of rows 0 and 1 and at
// column 0 of row 2, after which the result is -1.
TEST(BH, SearchKeepsColumnAcrossReset) {
    BH l = listOf({"abc", "xbx", "b"});
    EXPECT_EQ(l.searchFor(ch("b")), 0);
    EXPECT_EQ(l.searchFor(ch("b")), 1);
    EXPECT_EQ(l.searchFor(ch("b")), 2);
    EXPECT_EQ(l.searchFor(ch("b")), -1);
    // The failed search leaves the position just past the last hit: row 2, column 1.
    EXPECT_EQ(l.getSearchRow(), 2);
    EXPECT_EQ(l.getSearchCol(), 1);
    // Giving only a row keeps column 1, which is where "abc" has its "b", so the search finds row
    // 0 again.
    l.resetSearch(0);
    EXPECT_EQ(l.searchFor(ch("b")), 0);
    // An empty text matches nothing, rather than matching at the current position.
    EXPECT_EQ(l.searchFor(ch("")), -1);
    // A negative row is accepted and the search starts at the top.
    l.resetSearch(-4, 0);
    EXPECT_EQ(l.searchFor(ch("x")), 1);
}

// Arguments are start row, start column, end row, end column, and the end column is included: 0,2
// to 2,1 takes "llo", all of "big", then "wo". An end column past the row stops at its last
// character. A start column past the row takes no text from it but still gives the line break.
TEST(BH, CopyCharsAcrossRows) {
    BH l = listOf({"hello", "big", "world"});
    EXPECT_EQ(l.copyChars(0, 2, 2, 1), String("llo\nbig\nwo"));
    EXPECT_EQ(l.copyChars(1, 1, 1, 9), String("ig"));
    EXPECT_EQ(l.copyChars(0, 7, 1, 0), String("\nb"));
    EXPECT_EQ(l.copyChars(2, 0, 2, 4), String("world"));
}

TEST(BH, ReadingAndText) {
    BH l;
    EXPECT_THROW(l.get(0), IndexError);
    EXPECT_THROW(l.pop(), StateError);
    l.add(String("a"));
    l.add(String("b"));
    EXPECT_EQ(l.getString(), String("vexomir.BH 10 2 [a, b]"));
    BH copy;
    copy.append(l);
    EXPECT_TRUE(copy.equals(l));
    // Appending a list copies the character arrays too, so the rows are equal in text yet separate
    // objects.
    EXPECT_FALSE(copy.get(0).same(l.get(0)));
    EXPECT_EQ(lines(copy), (V{"a", "b"}));
    BH t = listOf({"7 x", "12 y"});
    // The number is parsed from the start of the row, so "12 y" matches 12.
    EXPECT_EQ(t.indexStartsWith(12), 1);
    BH bad = listOf({"abc"});
    // A row that does not begin with a number raises an error instead of being skipped.
    EXPECT_THROW(bad.indexStartsWith(12), NumberFormatError);
    BH two = listOf({"a", "b"});
    // An insert position beyond the end appends, and a removal reaching beyond the end takes what
    // is there.
    two.insert(5, ch("c"));
    EXPECT_EQ(lines(two), (V{"a", "b", "c"}));
    two.remove(1, 5);
    EXPECT_EQ(lines(two), (V{"a"}));
}

TEST(BH, ItsObjectAndLineListFacesAreOneList) {
    // The line list base is a plain class inside the Object: a change made through the base
    // still reaches the receivers with the list's Object as the source, and the name and text
    // are the observable list's whichever face is asked.
    BH l;
    auto r = make<CountingReceiver>();
    l.addGenericReceiver(r.get());
    LineListBase& base = l;
    const Object& object = l;
    base.add(ch("a"));
    base.insert(0, ch("b"));
    // Two changes through the base give one pass each; the insert is at the front, where it costs
    // a single pass.
    EXPECT_EQ(r->take(), 2);
    EXPECT_EQ(r->lastSource, &object);
    EXPECT_STREQ(base.className(), "BH");
    EXPECT_STREQ(object.className(), "BH");
    EXPECT_EQ(base.toString(), String("vexomir.BH 10 2 [b, a]"));
    EXPECT_EQ(object.toString(), base.toString());
    // The same base reports a different name here, so the name comes from the concrete list and
    // not from the base.
    BP plain;
    plain.add(ch("a"));
    EXPECT_STREQ(static_cast<LineListBase&>(plain).className(), "BP");
    EXPECT_EQ(plain.toString(), String("vexomir.BP 10 1 [a]"));
}
