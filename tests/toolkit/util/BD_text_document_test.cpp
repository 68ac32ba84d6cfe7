// tests/toolkit/util/BD_text_document_test.cpp - lines, events and position edits of the text document.
#include "toolkit/util/BD_text_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buffer_test_support.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {

using Lines = std::vector<std::string>;

// Takes the length from getLength and not from the array, because the array of a line may be
// longer than its text.
Lines lines(const BD& d) {
    Lines out;
    for (int i = 0; i < d.size(); i++) out.push_back(String::fromChars(d.get(i), 0, d.getLength(i)).toUtf8());
    return out;
}

BD doc(const Lines& ls) {
    BD d;
    for (const auto& l : ls) d.add(String(l));
    return d;
}

// Counts the events and checks their code. It only notes the address of the source for comparison
// and does not own it.
struct Counter : Object, IR {
    int events = 0;
    Object* lastSource = nullptr;
    void genericSignalled(Object* source, int code) override {
        EXPECT_EQ(code, IR::LINE_COUNT_CHANGED);
        lastSource = source;
        events++;
    }
};

}  // namespace

TEST(BD, ConstructionAndReading) {
    // A size and step of 0 both become 1, so the second line raises the capacity to 2.
    BD d(0, 0);
    EXPECT_EQ(d.capacity(), 1);
    EXPECT_EQ(d.size(), 0);
    expectIndexError([&] { d.get0(); }, 0);
    expectIndexError([&] { d.get1(); }, 1);
    d.add(chars("ab"));
    d.add(chars("c"));  // growth step 1
    EXPECT_EQ(d.capacity(), 2);
    // getLength never throws: an index below 0 reads the first line and one past the end gives 0.
    // get treats a negative index the same way but throws past the end.
    EXPECT_EQ(d.getLength(-5), 2);
    EXPECT_EQ(d.getLength(100), 0);
    EXPECT_EQ(utf8(d.get(-3)), "ab");
    expectIndexError([&] { d.get(2); }, 2);
    EXPECT_EQ(d.getString().toUtf8(), "vexomir.BD 2 2 [ab, c]");
    EXPECT_EQ(AN(1, 2).getString().toUtf8(), "vexomir.AN row=1,col=2");

    BD big(3);
    big.setMinimumSpace(5);
    EXPECT_EQ(big.capacity(), 13);  // grows by at least the step of 10
    EXPECT_EQ(big.size(), 0);
}

TEST(BD, AddingSplitsAtLineFeedsOnlyWhenAllowed) {
    // When allowed, a line feed separates lines, but one at the very start or end adds no empty
    // line, so a lone line feed yields no lines. An empty text still adds one empty line. When not
    // allowed, the line feed stays inside the line.
    struct Case { const char16_t* text; bool allow; Lines expect; } cases[] = {
        {u"a\n\nb", true, {"a", "", "b"}},
        {u"a\n", true, {"a"}},
        {u"\na", true, {"a"}},
        {u"\n", true, {}},
        {u"a\nb", false, {"a\nb"}},
        {u"", true, {""}},
    };
    for (const auto& c : cases) {
        BD d;
        Counter r;
        d.addGenericReceiver(&r);
        d.setAllowNewLines(c.allow);
        d.add(String(c.text).toCharArray());
        EXPECT_EQ(lines(d), c.expect);
        EXPECT_EQ(r.events, 1);  // one event, also when no line came
        EXPECT_EQ(r.lastSource, &d);
    }
    BD d;
    Counter r;
    d.addGenericReceiver(&r);
    // A null array adds no line and sends no event, while a null string throws.
    d.add(CharArray());
    d.addNoCopy(CharArray());
    EXPECT_EQ(r.events, 0);
    EXPECT_THROW(d.add(String()), NullError);
}

TEST(BD, CopiesAndNoCopyForms) {
    BD d;
    CharArray mine = chars("abc");
    d.addNoCopy(mine);
    d.add(mine);
    EXPECT_TRUE(d.get(0).same(mine));
    EXPECT_FALSE(d.get(1).same(mine));
    // With one number the line starts at that offset: 1 gives "bc", 3 gives an empty line, and 4,
    // past the end, adds nothing.
    d.add(mine, 1);
    d.add(mine, 3);
    d.add(mine, 4);
    // With two numbers the second is the last position, inclusive: 0 to 1 gives "ab", and an end
    // before the start gives an empty line.
    d.add(mine, 0, 1);
    d.add(mine, 2, 1);
    EXPECT_EQ(lines(d), (Lines{"abc", "abc", "bc", "", "ab", ""}));
    EXPECT_THROW(d.add(mine, 1, 5), IndexError);

    // A line holds at most 32767 characters. The no-copy form cuts longer text too, so the line
    // then has an array of that length and not the caller's.
    CharArray huge(40000);
    huge.fill(u'x');
    d.set(0, huge);
    EXPECT_EQ(d.getLength(0), 32767);
    d.setNoCopy(1, huge);
    EXPECT_EQ(d.get(1).length(), 32767);
    // Here the number is a count of characters from the start, unlike the offset that add takes.
    d.set(2, chars("hello"), 2);
    EXPECT_EQ(lines(d)[2], "he");
    expectIndexError([&] { d.set(6, chars("x")); }, 6);
    // The index is refused even though the array is null.
    expectIndexError([&] { d.setNoCopy(9, CharArray()); }, 9);

    BD other = doc({"p", "q"});
    d.reset();
    d.append(other);
    d.appendNoCopy(other);
    EXPECT_FALSE(d.get(0).same(other.get(0)));
    EXPECT_TRUE(d.get(2).same(other.get(0)));
    // Appending the document to itself must stop after the four lines it held at the start.
    d.append(d);
    EXPECT_EQ(d.size(), 8);

    // A typed line keeps spare room in its array; sharing it must not turn the spare into text.
    BD typed;
    AN at;
    typed.insertChar(at, u'a');
    // Makes sure the array really has spare room, as the checks below would prove nothing without
    // it.
    ASSERT_GT(typed.get(0).length(), 1);
    BD shared;
    shared.appendNoCopy(typed);
    EXPECT_EQ(lines(shared), (Lines{"a"}));
    EXPECT_EQ(shared.get(0).length(), 1);

    // The copy has arrays of its own, so edits to one document do not reach the other.
    Ref<BD> copy = d.getBD();
    EXPECT_EQ(lines(*copy), lines(d));
    EXPECT_FALSE(copy->get(0).same(d.get(0)));
}

TEST(BD, Concatenation) {
    // On an empty document the first conc adds a line, and later ones extend it. An offset of 1
    // adds "yz"; an offset at the end, a negative one and a null string add nothing.
    BD d;
    d.conc(String("ab"));
    d.conc(String("cd"));
    d.conc(chars("ef"));
    d.conc(chars("xyz"), 1);
    d.conc(chars("xyz"), 3);
    d.conc(String());
    d.conc(chars("q"), -1);
    EXPECT_EQ(lines(d), (Lines{"abcdefyz"}));
    EXPECT_EQ(d.get(0).length(), 8);
    EXPECT_THROW(d.conc(CharArray()), NullError);

    BD e;
    // An empty document treats null the other way round: the null string throws and the null array
    // is ignored. An offset past the end leaves an empty line.
    EXPECT_THROW(e.conc(String()), NullError);
    e.conc(CharArray());
    EXPECT_EQ(e.size(), 0);
    e.conc(chars("abc"), 5);
    EXPECT_EQ(lines(e), (Lines{""}));
}

TEST(BD, InsertMergeRemove) {
    BD d;
    Counter r;
    d.addGenericReceiver(&r);
    d.addGenericReceiver(&r);  // registered once
    // Merge keeps duplicates here, so both "b" lines stay.
    for (const char* s : {"b", "a", "b", "ab"}) d.merge(chars(s));
    EXPECT_EQ(lines(d), (Lines{"a", "ab", "b", "b"}));
    // Capitals sort before small letters, so "B" goes first. A null merges nothing, gives -1 and
    // sends no event, which leaves 4 + 1 + 1 = 6 events.
    EXPECT_EQ(d.mergeAndNote(chars("B")), 0);
    EXPECT_EQ(d.mergeAndNote(CharArray()), -1);
    EXPECT_EQ(d.mergeNoCopyAndNote(chars("c")), 5);
    EXPECT_EQ(r.events, 6);

    // The 2 is the number of characters taken, and an index past the end, as in the next call,
    // appends.
    d.insert(1, chars("xyz"), 2);
    d.insert(99, String("end"));
    d.insertNoCopy(0, chars("first"));
    EXPECT_EQ(lines(d), (Lines{"first", "B", "xy", "a", "ab", "b", "b", "c", "end"}));

    r.events = 0;
    d.remove(1);
    d.remove(1, 2);
    EXPECT_EQ(lines(d), (Lines{"first", "ab", "b", "b", "c", "end"}));
    // A range running past the last line is cut there. Each of the three removals sends one event,
    // however many lines it takes.
    d.remove(3, 10);
    EXPECT_EQ(lines(d), (Lines{"first", "ab", "b"}));
    EXPECT_EQ(r.events, 3);
    expectIndexError([&] { d.remove(3); }, 3);

    d.removeGenericReceiver(&r);
    d.removeAll();
    EXPECT_EQ(d.size(), 0);
    EXPECT_EQ(r.events, 3);
}

TEST(BD, StackUse) {
    BD d;
    Counter r;
    d.addGenericReceiver(&r);
    // pop, peek and the one-argument set all need a top line and fail alike without one.
    for (auto f : {+[](BD& x) { x.pop(); }, +[](BD& x) { x.peek(); }, +[](BD& x) { x.set(chars("a")); }}) {
        try {
            f(d);
            ADD_FAILURE() << "no error on an empty stack";
        } catch (const StateError& e) {
            EXPECT_EQ(e.getMessage(), "Empty Stack");
        }
    }
    CharArray top = chars("top");
    d.push(chars("under"));
    d.pushNoCopy(top);
    EXPECT_TRUE(d.peek().same(top));
    r.events = 0;
    // pop hands back the stored array itself and sends no event although the line count changes.
    EXPECT_TRUE(d.pop().same(top));
    EXPECT_EQ(r.events, 0);
    d.set(chars("new"));
    EXPECT_EQ(lines(d), (Lines{"new"}));
}

TEST(BD, SearchesAndComparisons) {
    BD d = doc({"42 Smith", "Jones", "jonesy"});
    // index wants the whole line with matching case, so "Jone" finds nothing. The prefix search
    // also minds case, which is why "jon" passes over "Jones".
    EXPECT_EQ(d.index(String("Jones")), 1);
    EXPECT_EQ(d.index(chars("Jone")), -1);
    EXPECT_EQ(d.index(String()), -1);
    EXPECT_EQ(d.indexStartsWith(chars("jon")), 2);
    EXPECT_EQ(d.indexStartsWith(chars("")), 0);
    EXPECT_EQ(d.indexStartsWith(String("Jonesx")), -1);
    // With a number, the leading number of each line is compared in turn. The search stops at a
    // match but throws on reaching a line without a number, so 42 is found here and 7 fails at
    // "Jones".
    EXPECT_EQ(d.indexStartsWith(42), 0);
    EXPECT_THROW(d.indexStartsWith(7), NumberFormatError);
    BD e = doc({"x", "42 Smith"});
    EXPECT_THROW(e.indexStartsWith(42), NumberFormatError);

    EXPECT_TRUE(BD::equals(chars("abc"), chars("abc")));
    EXPECT_FALSE(BD::equals(chars("abc"), chars("abd")));
    // Two null arrays do not count as equal.
    EXPECT_FALSE(BD::equals(CharArray(), CharArray()));
    EXPECT_TRUE(d.equals(1, chars("Jones")));
    EXPECT_FALSE(d.equals(3, chars("Jones")));
    // An index of -1, the answer of a failed search, compares as unequal instead of throwing; -2
    // throws.
    EXPECT_FALSE(d.equals(-1, chars("Jones")));
    EXPECT_THROW(d.equals(-2, chars("Jones")), IndexError);
    EXPECT_TRUE(d.equalsIgnoreCase(2, chars("JONESY")));
    EXPECT_TRUE(BD::equalsIgnoreCase(chars("straße"), chars("STRAßE")));
    EXPECT_FALSE(d.equalsIgnoreCase(2, CharArray()));

    CharArray mixed = chars("aBc");
    EXPECT_EQ(utf8(BD::upperNewCopy(mixed)), "ABC");
    EXPECT_EQ(utf8(mixed), "aBc");
    // The lower-case form changes the array in place and returns that same array, while the
    // upper-case form above leaves its input alone.
    EXPECT_TRUE(BD::lowerSameCopy(mixed).same(mixed));
    EXPECT_EQ(utf8(mixed), "abc");
    EXPECT_THROW(BD::upperNewCopy(CharArray()), NullError);
}

TEST(BD, Typing) {
    BD d;
    Counter r;
    d.addGenericReceiver(&r);
    AN p;
    d.insertChar(p, u'x');
    EXPECT_EQ(lines(d), (Lines{"x"}));
    EXPECT_EQ(p.col, 1);
    EXPECT_EQ(r.events, 0);
    // Without new lines allowed, a typed tab is stored as a blank; once they are allowed, further
    // down, it stays a tab.
    d.insertChar(p, u'\t');
    p.col = 0;
    d.insertChar(p, u'a');
    EXPECT_EQ(lines(d), (Lines{"ax "}));
    d.setAllowNewLines(true);
    AN end(0, 3);
    d.insertChar(end, u'\t');
    EXPECT_EQ(lines(d), (Lines{"ax \t"}));

    // Rows 1 and 2 are created empty, so column 5 is pulled back to 0 and ends at 1 after the
    // character.
    AN far(2, 5);
    d.insertChar(far, u'z');  // extends the document with empty lines, no event
    EXPECT_EQ(lines(d), (Lines{"ax \t", "", "z"}));
    EXPECT_EQ(far.row, 2);
    EXPECT_EQ(far.col, 1);
    EXPECT_EQ(r.events, 0);

    BD limited;
    limited.setMaxLineLength(3);
    limited.add(CharArray(0));
    AN q;
    // The fourth character finds the line full: it is dropped and the column stays at 3.
    for (char16_t c : std::u16string(u"abcd")) limited.insertChar(q, c);
    EXPECT_EQ(lines(limited), (Lines{"abc"}));
    EXPECT_EQ(q.col, 3);
    limited.setMaxLineLength(-4);
    EXPECT_EQ(limited.getMaxLineLength(), 0);

    // Replacing a character stores the line feed as it is and does not split the line.
    d.replaceChar(0, 1, u'\n');
    EXPECT_EQ(lines(d)[0], "a\n \t");
    expectIndexError([&] { d.replaceChar(3, 0, u'x'); }, 3);
    // The column must lie on an existing character; 4 equals the length and is refused.
    expectIndexError([&] { d.replaceChar(0, 4, u'x'); }, 4);
}

TEST(BD, InsertingText) {
    // Each row gives the lines, position and text, then the expected lines and position. Here "\r"
    // or "\r\n" breaks a line, while a lone "\n" stays in the text. After a break, what stood
    // behind the position gets a line of its own: "A\r\nB" in "xyz" at column 2 gives "xyA", "B",
    // "z". The position ends right behind the inserted text.
    struct Case { Lines before; int row, col; const char16_t* text; Lines after; int prow, pcol; } cases[] = {
        {{"xyz"}, 0, 2, u"A\r\nB", {"xyA", "B", "z"}, 1, 1},
        {{"xyz"}, 0, 3, u"A\rB", {"xyzA", "B", ""}, 1, 1},
        {{"xyz"}, 0, 2, u"A", {"xyAz"}, 0, 3},
        {{"xyz"}, 0, 2, u"A\r\rB", {"xyA", "", "B", "z"}, 2, 1},
        {{"xyz"}, 0, 2, u"A\nB", {"xyA\nBz"}, 0, 5},
        {{"xyz"}, 0, 1, u"", {"xyz"}, 0, 1},
        {{}, 0, 0, u"ab\rcd", {"ab", "cd"}, 1, 2},
        {{}, 0, 0, u"ab", {"ab"}, 0, 2},
        // A break at the start or end of the text is a break, not dropped.
        {{"xyz"}, 0, 2, u"A\r", {"xyA", "z"}, 1, 0},
        {{"xyz"}, 0, 2, u"A\r\n", {"xyA", "z"}, 1, 0},
        {{"xyz"}, 0, 2, u"\r\nB", {"xy", "B", "z"}, 1, 1},
        {{"xyz"}, 0, 2, u"\r", {"xy", "z"}, 1, 0},
        {{"xyz"}, 0, 2, u"A\r\r", {"xyA", "", "z"}, 2, 0},
        {{}, 0, 0, u"ab\r", {"ab", ""}, 1, 0},
    };
    for (const auto& c : cases) {
        BD d = doc(c.before);
        AN p(c.row, c.col);
        d.insertString(p, String(c.text));
        std::string what = String(c.text).toUtf8();
        EXPECT_EQ(lines(d), c.after) << what;
        EXPECT_EQ(p.row, c.prow) << what;
        EXPECT_EQ(p.col, c.pcol) << what;
    }
    BD d = doc({"abc"});
    AN p(0, 1);
    // The range runs past the end of the array, which is detected before the line is touched.
    EXPECT_THROW(d.insertChars(p, chars("xy"), 1, 2), IndexError);
    EXPECT_EQ(lines(d), (Lines{"abc"}));
    d.insertChars(p, chars("xy"), 1, 1);
    EXPECT_EQ(lines(d), (Lines{"aybc"}));
}

TEST(BD, DeletingAndCopying) {
    BD d = doc({"ab", "cd"});
    Counter r;
    d.addGenericReceiver(&r);
    AN p(1, 0);
    // At column 0 the line is joined to the previous one with a blank between, and the position
    // moves to the old end of that line. The result is true only when lines were joined.
    EXPECT_TRUE(d.deletePrevChar(p));
    EXPECT_EQ(lines(d), (Lines{"ab cd"}));
    EXPECT_EQ(p.row, 0);
    EXPECT_EQ(p.col, 2);
    EXPECT_EQ(r.events, 1);
    AN start(0, 0);
    EXPECT_FALSE(d.deletePrevChar(start));
    AN past(5, 1);
    EXPECT_FALSE(d.deletePrevChar(past));
    EXPECT_EQ(past.row, 5);
    AN mid(0, 2);
    // A character is deleted, but the result is false because the line count stays the same.
    EXPECT_FALSE(d.deletePrevChar(mid));
    EXPECT_EQ(lines(d), (Lines{"a cd"}));
    EXPECT_EQ(mid.col, 1);

    BD n = doc({"ab", "cd"});
    n.setInsertBlank(false);
    // Column 2 is the end of "ab", so deleting forward joins the next line, here without a blank.
    // At the end of the last line nothing happens.
    EXPECT_TRUE(n.deleteNextChar(0, 2));
    EXPECT_EQ(lines(n), (Lines{"abcd"}));
    EXPECT_FALSE(n.deleteNextChar(0, 4));
    EXPECT_FALSE(n.deleteNextChar(0, 1));
    EXPECT_EQ(lines(n), (Lines{"acd"}));

    BD three = doc({"abc", "def", "ghi"});
    // Both ends are inclusive. An end column of -1 stops before the first character of that row,
    // so from the end of row 0 only the line break is copied.
    EXPECT_EQ(three.copyChars(0, 1, 2, 0).toUtf8(), "bc\ndef\ng");
    EXPECT_EQ(three.copyChars(1, 0, 1, 1).toUtf8(), "de");
    EXPECT_EQ(three.copyChars(0, 3, 1, -1).toUtf8(), "\n");
    three.deleteChars(0, 1, 2, 0);
    EXPECT_EQ(lines(three), (Lines{"ahi"}));
    BD two = doc({"abc", "def"});
    // Removes "bc" and the line break but no character of the second line.
    two.deleteChars(0, 1, 1, -1);
    EXPECT_EQ(lines(two), (Lines{"adef"}));
    two.deleteChars(0, 1, 0, 2);
    EXPECT_EQ(lines(two), (Lines{"af"}));
    // An end before the start deletes nothing.
    two.deleteChars(0, 1, 0, 0);
    EXPECT_EQ(lines(two), (Lines{"af"}));
}

TEST(BD, RemoveRangeSendsOneEventAndMinimumElementsOnePerLine) {
    BD d = doc({"a", "b", "c"});
    Counter r;
    d.addGenericReceiver(&r);
    d.remove(1, 5);
    EXPECT_EQ(lines(d), (Lines{"a"}));
    EXPECT_EQ(r.events, 1);
    d.setMinimumElements(4);
    EXPECT_EQ(lines(d), (Lines{"a", "", "", ""}));
    // One event from the removal plus one for each of the three empty lines added.
    EXPECT_EQ(r.events, 4);
}

TEST(BD, ReceiverThatDiedIsSkipped) {
    BD d;
    Counter kept;
    {
        Counter gone;
        // Registered first, so the document has to get past the destroyed receiver to reach the
        // one still alive.
        d.addGenericReceiver(&gone);
        d.addGenericReceiver(&kept);
    }
    d.add(chars("x"));
    EXPECT_EQ(kept.events, 1);
}
