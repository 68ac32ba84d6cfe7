// tests/app/tables/RS_char_array_table_test.cpp - char-array keyed table: lookups, whole-key
// matching, upper-case lookups, refusals, growth, removal and reuse, iterator, sorted keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tables/RS_char_array_table.h"

using namespace vexomir;
using stirpola::RS;

namespace {

CharArray chars(const char* s) { return String(s).toCharArray(); }
// Null is spelled out so that it differs from an empty key in the comparisons.
std::string text(const CharArray& a) { return a.isNull() ? "<null>" : String::fromChars(a).toUtf8(); }

// A counted buffer: element 0 the count, then the characters, then any trailing elements.
CharArray counted(const char* s, const char* trailing = "") {
    std::u16string body = String(s).str(), tail = String(trailing).str();
    // The trailing part lies beyond the count, so a lookup that reads too far picks it up: "ABC"
    // with "XYZ" gives 3, A, B, C, X, Y, Z.
    CharArray b(static_cast<int>(1 + body.size() + tail.size()));
    b[0] = static_cast<char16_t>(body.size());
    for (size_t i = 0; i < body.size(); ++i) b[static_cast<int>(i) + 1] = body[i];
    for (size_t i = 0; i < tail.size(); ++i) b[static_cast<int>(1 + body.size() + i)] = tail[i];
    return b;
}

// Collects the keys in iterator order, which follows the slots and not the order of insertion.
// Tests with keys in several slots sort the result before comparing.
std::vector<std::string> walk(const RS& t) {
    std::vector<std::string> r;
    for (auto it = t.getIterator(); it.hasNext();) r.push_back(text(it.nextNoCopy()));
    return r;
}

// Takes the table by non-const reference, unlike walk, because asking for the sorted keys can
// build the array that the table then keeps.
std::vector<std::string> sortedKeys(RS& t) {
    std::vector<std::string> r;
    for (const CharArray& k : t.getSortedKeyArrayNoCopy()) r.push_back(text(k));
    return r;
}

std::string key(int i) { return "key" + std::to_string(i); }

}  // namespace

TEST(RS, SizingUsesTheListWith264) {
    // Requests below the smallest size, negative ones included, give 3 slots. The factor is held
    // between 0.1 and 0.9: with 101 slots, 1.0 gives 90 and 0.05 gives 10. A request of 263 gives
    // 264 slots here, where the text-to-text table gives 263.
    struct Case { int requested; float lf; int slots, capacity; } cases[] = {
        {101, 0.75f, 101, 75}, {0, 0.75f, 3, 2}, {-5, 0.75f, 3, 2}, {4, 0.75f, 5, 3},
        {158, 0.75f, 163, 122}, {263, 0.75f, 264, 198}, {312, 0.75f, 401, 300},
        {101742, 0.75f, 101743, 76307}, {100, 1.0f, 101, 90}, {100, 0.05f, 101, 10}, {100, 0.5f, 101, 50},
    };
    for (const auto& c : cases) {
        RS t(c.requested, c.lf);
        EXPECT_EQ(t.slotCount(), c.slots) << c.requested;
        EXPECT_EQ(t.capacity(), c.capacity) << c.requested;
    }
    RS d;
    EXPECT_EQ(d.slotCount(), 101);
    EXPECT_EQ(d.capacity(), 75);
    EXPECT_EQ(d.size(), 0);
    EXPECT_EQ(d.toString1(), String("RS [slotcount=101,capacity=75,count=0,]"));
}

TEST(RS, PlainLookups) {
    RS t;
    ASSERT_TRUE(t.put(String("ABC"), 7));
    ASSERT_TRUE(t.put(chars("Zero"), 0));  // 0 is a value like any other
    // The lookups run while the array is being filled, so all of them see the same two keys. The
    // result -1 means "not found", which is why a stored 0 has to come back as 0.
    struct Case { int got, expect; const char* what; } cases[] = {
        {t.get(String("ABC")), 7, "string"},
        {t.get(chars("ABC")), 7, "array"},
        {t.get(chars("ABCDEF"), 3), 7, "first 3 of a longer array"},
        {t.get(chars("abc")), -1, "case counts"},
        {t.get(chars("AB")), -1, "prefix"},
        {t.get(chars("ABCD")), -1, "longer"},
        {t.get(chars("")), -1, "empty array"},
        {t.get(String("")), -1, "empty string"},
        {t.get(String()), -1, "no string"},
        {t.get(chars("ABC"), 0), -1, "len 0"},
        {t.get(chars("ABC"), -1), -1, "len -1"},
        {t.get(chars("Zero")), 0, "value 0"},
        {t.get3(counted("ABC")), 7, "counted"},
        {t.get3(counted("ABC", "XYZ")), 7, "counted, trailing ignored"},
        {t.get3(counted("")), -1, "count 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expect) << c.what;
    // A null array throws, whereas a null String in the table above gives -1. Lengths of zero or
    // less also give -1, but a length beyond the array is an error.
    EXPECT_THROW(t.get(CharArray()), NullError);
    EXPECT_THROW(t.get(chars("AB"), 3), IndexError);
    // An array without elements has no count to read, so this fails before any character is looked
    // at.
    EXPECT_THROW(t.get3(CharArray(0)), IndexError);
    CharArray overcount = counted("AB");
    // The count claims 5 characters where 2 follow, and the lookup must check it against the array
    // length.
    overcount[0] = 5;
    EXPECT_THROW(t.get3(overcount), IndexError);
}

// Keys used to be told apart only by their first 24 characters: two places that began alike
// were one key, and storing a long beginning of a stored key overwrote its value.
TEST(RS, LongKeysAreComparedWhole) {
    const char* a = "Saint Mary the Virgin Church, Little Snoring";  // 30 chars in common with b
    const char* b = "Saint Mary the Virgin Church, Great Snoring";
    // The cuts fall inside "Church": the first 24 characters end in "Ch" and the first 27 in
    // "Churc". Both are therefore beginnings of a and of b.
    std::string prefix24 = std::string(a).substr(0, 24), prefix27 = std::string(a).substr(0, 27);
    RS t;
    EXPECT_TRUE(t.put(chars(a), 1));
    EXPECT_TRUE(t.put(chars(b), 2));
    EXPECT_TRUE(t.put(chars(prefix27.c_str()), 3));
    EXPECT_EQ(t.size(), 3);
    EXPECT_EQ(t.get(chars(a)), 1);
    EXPECT_EQ(t.get(chars(b)), 2);
    EXPECT_EQ(t.get(chars(prefix27.c_str())), 3);
    // Three stored keys begin with these 24 characters, but none ends there, so the lookup must
    // fail until the put3 below stores that key itself.
    EXPECT_EQ(t.get(chars(prefix24.c_str())), -1);
    EXPECT_EQ(t.get3(counted(b)), 2);
    EXPECT_TRUE(t.put3(counted(prefix24.c_str()), 4));
    EXPECT_EQ(t.size(), 4);
    EXPECT_EQ(t.get(chars(a)), 1);
    EXPECT_EQ(t.get(chars(prefix24.c_str())), 4);
    // Still apart after the keys have been re-linked by growth.
    for (int i = 0; i < 200; ++i) t.put(String(key(i)), 100 + i);
    // The 200 extra keys bring the size to 204, which takes the table past capacities 75 and 158.
    // These four keys have therefore been moved to new slots at least twice.
    EXPECT_EQ(t.get(chars(a)), 1);
    EXPECT_EQ(t.get(chars(b)), 2);
    EXPECT_EQ(t.get(chars(prefix27.c_str())), 3);
    EXPECT_EQ(t.get(chars(prefix24.c_str())), 4);
}

TEST(RS, UpperCaseLookupsFindKeysStoredInUpperCase) {
    // getUpper converts the query and leaves the stored keys as they are. A key stored with
    // lower-case letters can't be reached through it, so callers must store upper case.
    RS t;
    t.put(String("CHURCH OF ENGLAND"), 1);
    t.put(String("CHAIRPERSON"), 2);
    t.put(String("smith"), 3);
    t.put(String("ÉVÊQUE"), 4);
    // Thirty characters go past the 24 that were once compared, so the row with 29 of them shows
    // that the length counts as well.
    std::string upper30(30, 'Q'), lower30(30, 'q');
    t.put(String(upper30), 5);
    struct Case { int got, expect; const char* what; } cases[] = {
        {t.getUpper(chars("CHURCH OF ENGLAND")), 1, "as stored"},
        {t.getUpper(chars("Church Of England")), 1, "capital initials"},
        {t.getUpper(chars("church of england")), 1, "lower case"},
        {t.get(chars("Church Of England")), -1, "plain lookup keeps case"},
        {t.getUpper(chars("smith")), -1, "stored lower case never matches"},
        {t.getUpper(chars("SMITH")), -1, "not even in upper case"},
        {t.getUpper(chars("évêque")), 4, "letters above z"},
        {t.getUpper(chars(lower30.c_str())), 5, "30 characters"},
        {t.getUpper(chars(lower30.c_str()), 29), -1, "29 of them"},
        {t.getUpper(chars("CHURCH"), 0), -1, "len 0"},
        {t.getUpper(chars("CHURCH"), -3), -1, "len -3"},
        {t.getUpper3(counted("Chairperson")), 2, "counted"},
        {t.getUpper3(counted("Chairperson", "zz")), 2, "counted, trailing ignored"},
        {t.getUpper3(counted("")), -1, "count 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expect) << c.what;

    // The words grow one letter at a time from "b" to "bcd...", so the shorter keys already stored
    // are beginnings of the one looked up and the length must decide. The '#' after each word
    // shows up any read past the count.
    RS words;  // counted keys of every length up to 24 find their upper-case key
    std::string w;
    for (int n = 1; n <= 24; ++n) {
        w += static_cast<char>('a' + n % 26);
        std::string up = w;
        // Subtracting 32 is enough because n stops at 24, so the letters are plain ASCII from 'b'
        // to 'y'.
        for (char& ch : up) ch = static_cast<char>(ch - 32);
        words.put(String(up), n);
        EXPECT_EQ(words.getUpper3(counted(w.c_str(), "#")), n) << w;
    }
}

TEST(RS, UpperMapsOneCharacter) {
    // The mapping gives one character for one. 'ß' has no single upper-case character in this
    // mapping and stays; 'ÿ' and 'µ' map to characters outside Latin-1, so a result can't be
    // narrowed to a byte.
    struct Case { char16_t in, out; } cases[] = {
        {u'a', u'A'}, {u'z', u'Z'}, {u'é', u'É'}, {u'ÿ', u'Ÿ'}, {u'ä', u'Ä'}, {u'{', u'{'},
        {u'1', u'1'}, {u'Z', u'Z'}, {u'ß', u'ß'}, {u'µ', 0x039C},
    };
    // The casts to int make a failure print character codes.
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(RS::upper(c.in)), static_cast<int>(c.out)) << int(c.in);
}

TEST(RS, RefusalsChangeNothing) {
    RS t;
    t.put(String("keep"), 1);
    // Kept as a witness: the table hands out the same array until its contents change, so identity
    // shows later whether a refused put disturbed it.
    auto before = t.getSortedKeyArrayNoCopy();
    CharArray none;
    // Negative values are refused because lookups use -1 for "not found". Null or empty keys and
    // lengths of zero or less are refused too, in each insertion form tried here.
    bool results[] = {
        t.put(String("x"), -1), t.put(String(), 1), t.put(String(""), 1), t.put(none, 1), t.put(chars(""), 1),
        t.put(chars("abc"), 0, 1), t.put(chars("abc"), -2, 1), t.put(chars("abc"), 2, -5),
        t.put3(counted(""), 1), t.put3(none, 1), t.put3(counted("ab"), -1), t.put(u'A', -1),
        t.put(u'A', u'B', u'C', u'D', u'E', u'F', u'G', -1),
    };
    for (bool r : results) EXPECT_FALSE(r);
    EXPECT_EQ(t.size(), 1);
    EXPECT_TRUE(t.getSortedKeyArrayNoCopy().same(before));  // still valid
    EXPECT_EQ(walk(t), std::vector<std::string>{"keep"});

    // A length or count that runs past the array throws instead of returning false, and the final
    // size check shows that nothing was stored on the way.
    EXPECT_THROW(t.put(chars("ab"), 3, 1), IndexError);
    CharArray overcount = counted("ab");
    overcount[0] = 9;
    EXPECT_THROW(t.put3(overcount, 1), IndexError);
    EXPECT_THROW(t.put3(CharArray(0), 1), IndexError);
    EXPECT_EQ(t.size(), 1);
}

TEST(RS, InsertionFormsStoreTheirOwnCopiesUnderOneHash) {
    RS t;
    CharArray five = chars("ABCDE");
    // Just the first three characters become the key, so "ABC" is found and the full
    // five-character array is not.
    EXPECT_TRUE(t.put(five, 3, 10));
    EXPECT_EQ(t.get(chars("ABC")), 10);
    EXPECT_EQ(t.get(five), -1);
    five[0] = u'X';  // the table holds a copy
    EXPECT_EQ(t.get(chars("ABC")), 10);

    // Keys put in counted form are read back as plain arrays and the other way round, which works
    // only if both forms compute the same hash.
    EXPECT_TRUE(t.put3(counted("I12"), 11));
    EXPECT_EQ(t.get(chars("I12")), 11);
    EXPECT_TRUE(t.put(chars("P7"), 12));
    EXPECT_EQ(t.get3(counted("P7")), 12);

    // In these overloads the last argument is the value and the characters before it make up the
    // key.
    EXPECT_TRUE(t.put(u'A', u'B', 13));
    EXPECT_EQ(t.get(chars("AB")), 13);
    EXPECT_TRUE(t.put(u'M', u'r', u's', 14));
    EXPECT_EQ(t.get(String("Mrs")), 14);
    EXPECT_TRUE(t.put(u'a', u'b', u'c', u'd', u'e', u'f', u'g', 15));
    EXPECT_EQ(t.get(String("abcdefg")), 15);

    // Replacing a value keeps the entry and the count, and invalidates the sorted array.
    auto before = t.getSortedKeyArrayNoCopy();
    // Taken before the value is replaced: the size must stay the same, while the sorted array must
    // be a new one.
    int n = t.size();
    EXPECT_TRUE(t.put(String("ABC"), 20));
    EXPECT_EQ(t.size(), n);
    EXPECT_EQ(t.get(chars("ABC")), 20);
    EXPECT_FALSE(t.getSortedKeyArrayNoCopy().same(before));
}

TEST(RS, GrowsAfterCapacityPlusOneKeysAndKeepsEveryKey) {
    RS t;
    // The put that finds more keys than the capacity does the growing. The 76th finds 75 and
    // leaves 101 slots, the 77th finds 76 and moves to 211, whose capacity is 211 * 0.75 = 158.
    for (int i = 0; i < 76; ++i) t.put(String(key(i)), i);
    EXPECT_EQ(t.slotCount(), 101);
    t.put(String(key(76)), 76);
    EXPECT_EQ(t.slotCount(), 211);
    EXPECT_EQ(t.capacity(), 158);
    EXPECT_EQ(t.size(), 77);
    for (int i = 0; i < 77; ++i) EXPECT_EQ(t.get(String(key(i))), i) << i;

    RS u(71);  // capacity 53: the 55th new key grows it
    for (int i = 0; i < 54; ++i) u.put(String(key(i)), i);
    EXPECT_EQ(u.slotCount(), 71);
    // The 55th key grows the table and three more go in after it, so the check covers keys moved
    // by the growth and keys added later.
    for (int i = 54; i < 58; ++i) u.put(String(key(i)), i);
    EXPECT_EQ(u.slotCount(), 149);
    for (int i = 0; i < 58; ++i) EXPECT_EQ(u.get(String(key(i))), i) << i;

    RS big;
    for (int i = 0; i < 20000; ++i) big.put(String(key(i)), i);
    EXPECT_EQ(big.size(), 20000);
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(big.get(String(key(i))), i) << i;
}

TEST(RS, RemovalAndEntryReuse) {
    const char* chain[] = {"A", "D", "G"};  // 65, 68, 71: one chain in slot 2 of 3
    for (int gone = 0; gone < 3; ++gone) {       // head, middle, last
        // Capacity is 3 * 0.9 = 2.7, cut to 2. The third key finds a size of 2 and causes no
        // growth, which keeps all three keys in one chain.
        RS t(3, 0.9f);
        // The value is the character code of the key, so the check below can derive it from
        // chain[i][0].
        for (const char* k : chain) t.put(String(k), k[0]);
        ASSERT_EQ(t.slotCount(), 3);
        t.remove(chars(chain[gone]));
        // Removing absent keys must leave both the chain and the free list alone, hence a size of
        // 2 and one free entry afterwards.
        t.remove(chars("Q"));   // absent
        t.remove(chars("GG"));  // absent
        EXPECT_EQ(t.size(), 2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(t.get(chars(chain[i])), i == gone ? -1 : chain[i][0]) << gone;
        EXPECT_EQ(t.freeCount(), 1);
        t.put(String("X"), 1);  // reuses the freed entry
        // Still 3 entries made: the new key took the freed entry and no fourth was created.
        EXPECT_EQ(t.entriesMade(), 3);
        EXPECT_EQ(t.freeCount(), 0);
        EXPECT_EQ(t.size(), 3);
    }

    RS d;
    for (int i = 0; i < 76; ++i) d.put(String(key(i)), i);
    // Emptying the table keeps its 101 slots and moves all 76 entries to the free list, from which
    // the second round of 76 keys is served.
    d.removeAll();
    EXPECT_EQ(d.size(), 0);
    EXPECT_EQ(d.slotCount(), 101);
    EXPECT_EQ(d.freeCount(), 76);
    EXPECT_TRUE(walk(d).empty());
    for (int i = 0; i < 76; ++i) d.put(String("new" + std::to_string(i)), i);  // reuse, no growth
    EXPECT_EQ(d.slotCount(), 101);
    EXPECT_EQ(d.entriesMade(), 76);
    std::ostringstream p;
    // An empty list size of 0 confirms that every freed entry is in use again.
    d.profile(false, p);
    EXPECT_NE(p.str().find("Empty list size=0\n"), std::string::npos);

    // remove only matches a stored key of the same length
    RS e;
    e.put(String("ABC"), 1);
    // "AB" is a beginning of the stored key and must not remove it. Null and empty arrays are
    // accepted and do nothing, although get throws on a null array.
    e.remove(chars("AB"));
    e.remove(CharArray());
    e.remove(chars(""));
    EXPECT_EQ(e.get(chars("ABC")), 1);
}

TEST(RS, IteratorWalksSlotsInOrderAndChainsFromTheHead) {
    RS t;
    auto empty = t.getIterator();
    // Past the end, both next forms return a null array and don't throw.
    EXPECT_FALSE(empty.hasNext());
    EXPECT_TRUE(empty.next().isNull());
    EXPECT_TRUE(empty.nextNoCopy().isNull());

    t.put(String("AB"), 1);
    t.put(String("ABC"), 2);
    auto order = walk(t);
    // Which of the two keys comes first depends on their slots, so the names are sorted before
    // comparing.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"AB", "ABC"}));

    RS s(3, 0.9f);  // one chain: storage order
    // "D" is 68 and "A" is 65, both 2 modulo 3, so they share a slot. The walk gives "D" first
    // because new keys go to the end of the chain.
    s.put(String("D"), 1);
    s.put(String("A"), 2);
    EXPECT_EQ(walk(s), (std::vector<std::string>{"D", "A"}));

    // Two fresh iterators on an unchanged table start at the same key, which allows next and
    // nextNoCopy to be compared on one entry.
    auto it = t.getIterator();
    CharArray own = it.nextNoCopy();
    auto it2 = t.getIterator();
    CharArray copy = it2.next();
    EXPECT_EQ(text(copy), text(own));
    EXPECT_FALSE(copy.same(own));
    std::string first = text(own);
    // Writing to the copy must not reach the stored key. An array from nextNoCopy is the table's
    // own, so changing it would alter a key in place.
    copy[0] = u'Z';
    EXPECT_EQ(t.get(chars(first.c_str())), first == "AB" ? 1 : 2);
    EXPECT_TRUE(t.getIterator().nextNoCopy().same(own));

    t.remove(chars("ABC"));
    // The reused entry must show its new key in the walk, with nothing left of "ABC".
    t.put(String("A"), 3);  // reuses the removed entry
    auto after = walk(t);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, (std::vector<std::string>{"A", "AB"}));
}

TEST(RS, SortedKeysUseTheAccentInsensitiveOrder) {
    RS t;
    auto none = t.getSortedKeyArrayNoCopy();
    EXPECT_EQ(none.length(), 0);

    for (const char* k : {"b", "A", "a", "B"}) t.put(String(k), 1);
    auto first = t.getSortedKeyArrayNoCopy();
    // Upper case sorts before lower case, so "B" comes ahead of "a". Accents are folded but case
    // is not.
    EXPECT_EQ(sortedKeys(t), (std::vector<std::string>{"A", "B", "a", "b"}));
    // With no change in between, the same array is handed out and no new sort is visible to the
    // caller.
    EXPECT_TRUE(t.getSortedKeyArrayNoCopy().same(first));

    t.put(String("Émile"), 1);
    auto second = t.getSortedKeyArrayNoCopy();
    EXPECT_FALSE(second.same(first));
    EXPECT_EQ(first.length(), 4);  // the old array is left as it was
    EXPECT_EQ(text(first[0]), "A");
    EXPECT_EQ(text(first[3]), "b");
    EXPECT_EQ(sortedKeys(t), (std::vector<std::string>{"A", "B", "Émile", "a", "b"}));

    // Ties (first differing characters that fold alike) stay together among their base letter.
    RS n;
    for (const char* k : {"Zoë", "Fred", "Éva", "Dora", "Eva", "Zoe", "Åsa", "zebra"}) n.put(String(k), 1);
    auto got = sortedKeys(n);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], "Åsa");
    EXPECT_EQ(got[1], "Dora");
    // "Éva" and "Eva" fold to the same letters and may come in either order, so the pair is
    // compared as a set, as are "Zoe" and "Zoë" below.
    EXPECT_EQ((std::set<std::string>{got[2], got[3]}), (std::set<std::string>{"Éva", "Eva"}));
    EXPECT_EQ(got[4], "Fred");
    EXPECT_EQ((std::set<std::string>{got[5], got[6]}), (std::set<std::string>{"Zoe", "Zoë"}));
    EXPECT_EQ(got[7], "zebra");
}

TEST(RS, DisposedTableHasNoSlots) {
    RS t;
    t.put(String("A"), 1);
    t.dispose();
    // After dispose, lookups, insertions and iterators all throw NullError, so a disposed table
    // doesn't pass for an empty one.
    EXPECT_THROW(t.get(chars("A")), NullError);
    EXPECT_THROW(t.put(String("B"), 1), NullError);
    EXPECT_THROW(t.getIterator(), NullError);
}
