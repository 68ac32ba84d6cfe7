// tests/app/gedcom/RW_line_cursor_test.cpp - the GEDCOM line cursor: levels, tags and their codes, the walk, cross-references.
#include "app/gedcom/RW_line_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::BP;
using vexomir::CharArray;
using vexomir::String;

namespace {
/// The text of a counted buffer.
std::string countedText(const CharArray& buf) { return String::fromChars(buf.copyOfRange(1, 1 + buf[0])).toUtf8(); }
}  // namespace

// getLevel reads the number that starts a line and gives -1 when there is none, when a letter
// follows the digits directly, or when the number does not fit an int. getTag3A then cuts the tag
// and sets two positions, both counted from 0.
TEST(RWLineCursor, LevelsTagsAndPositions) {
    // For "1 NAME  John" the tag ends at 6, so contpos is 7, one separator on, and keeps the
    // second blank, while aftertagpos is 8, past both. For "12 DATE" nothing follows the tag:
    // aftertagpos stops at the length, 7, but contpos still steps on to 8.
    struct Case { const char* line; int level; const char* tag; int after; int cont; const char* cut; } cases[] = {
        {"1 NAME John", 1, "NAME", 7, 7, "1 NAME John"},
        {"1 NAME  John", 1, "NAME", 8, 7, "1 NAME  John"},
        {"2 givn Ann", 2, "GIVN", 7, 7, "2 GIVN Ann"},
        {"1 _uid x", 1, "_UID", 7, 7, "1 _UID x"},
        {"12 DATE", 12, "DATE", 7, 8, "12 DATE"},
        {"01 SEX M", 1, "SEX", 7, 7, "01 SEX M"},
        {"1", 1, "", 1, 1, "1"},
        {"1x TAG", -1, nullptr, 0, 0, nullptr},
        {"NAME x", -1, nullptr, 0, 0, nullptr},
        {"99999999999 TAG", -1, nullptr, 0, 0, nullptr},
        {"", -1, nullptr, 0, 0, nullptr},
    };
    GedcomLineCursor rw;
    CharArray tag = CharArray(2);  // grows for the longer tags
    for (const auto& c : cases) {
        CharArray line = chars(c.line);
        EXPECT_EQ(GedcomLineCursor::getLevel(line), c.level) << c.line;
        // A null tag marks a line without a readable level; getTag3A is not called for those.
        if (!c.tag) continue;
        rw.getTag3A(line, tag);
        // Slot 0 of the buffer holds the length. The buffer is reused for every row, so for the
        // line "1" a length of 0 has to hide what earlier tags left behind.
        EXPECT_EQ(countedText(tag), c.tag) << c.line;
        EXPECT_EQ(rw.aftertagpos, c.after) << c.line;
        EXPECT_EQ(rw.contpos, c.cont) << c.line;
        EXPECT_EQ(u8(line), c.cut) << "tag upper-cased in the line itself";
    }
    rw.getTag3A(chars("1 name x"), tag);
    EXPECT_EQ(countedText(tag), "NAME");
    EXPECT_EQ(rw.aftertagpos, 7);
}

// The walk cuts a line's tag from where its level ends and hands it in two forms; each must
// agree with getTag3A on the text, the positions and the upper-casing, and the code must match
// only the literal of the same tag.
TEST(RWLineCursor, TheWalkHandsOutTheTagOfGetTagInEveryForm) {
    // A code packs up to eight characters, one byte each with the first one highest: the
    // upper-cased U+00C9, T, A, T gives 0xC9544154. It is 0 when the tag is empty, longer than
    // eight characters, or has a character that does not fit a byte, so 0 identifies no tag.
    struct Case {
        const char* line;
        const char* tag;
        uint64_t code;
    } cases[] = {
        {"1 NAME John", "NAME", GedcomLineCursor::tc("NAME")},
        {"1   name  John", "NAME", GedcomLineCursor::tc("NAME")},
        {"1\tDATE 1900", "DATE", GedcomLineCursor::tc("DATE")},
        {"1 _APPLIES", "_APPLIES", GedcomLineCursor::tc("_APPLIES")},
        {"1 _ABCDEF value", "_ABCDEF", GedcomLineCursor::tc("_ABCDEF")},
        {"1 ABCDEFGH value", "ABCDEFGH", GedcomLineCursor::tc("ABCDEFGH")},
        {"1 _ABCDEf value", "_ABCDEF", GedcomLineCursor::tc("_ABCDEF")},
        {"1 B@\x01 value", "B@", GedcomLineCursor::tc("B@")},
        {"1 _APPLIES_TO x", "_APPLIES_TO", 0},  // nine characters and more: compared by text
        {"1 \u00e9tat x", "\u00c9TAT", 0xC9544154},
        {"1 \u0416AB x", "\u0416AB", 0},  // past U+00FF
        {"1", "", 0},
        {"1 ", "", 0},
    };
    for (const auto& c : cases) {
        std::string text = c.line;
        GedcomLineCursor rw;
        CharArray counted = CharArray(32);
        CharArray ref = chars(text.c_str());
        CharArray cut = CharArray(32);
        // getTag3A sets the reference for both forms below. It also upper-cases the tag inside
        // ref, which is why ref can serve as the expected line later.
        rw.getTag3A(ref, cut);
        std::string tag = countedText(cut);
        int after = rw.aftertagpos, cont = rw.contpos;
        EXPECT_EQ(rw.tagcode, c.code) << c.line;
        EXPECT_EQ(GedcomLineCursor::tagCode(String(tag).str()), c.code) << c.line;
        for (int form = 1; form < 3; ++form) {
            BP lines;
            lines.add(String("0 @I1@ INDI"));
            lines.add(String(text));
            rw.curr = 1;
            // A stale code is planted so that a form which leaves tagcode unset fails, also on the
            // rows that expect 0.
            rw.tagcode = 12345;
            CharArray line;
            std::string got;
            if (form == 1) {
                ASSERT_TRUE(rw.nextTagLine(lines, 1, line, counted));
                got = countedText(counted);
            } else {
                GedcomLineCursor::LineTag t;
                ASSERT_TRUE(rw.nextTagLine(lines, 1, line, t));
                got = String(std::u16string(t.text)).toUtf8();
                EXPECT_EQ(t.code, c.code) << c.line;
            }
            EXPECT_EQ(got, tag) << c.line << " form " << form;
            EXPECT_EQ(rw.tagcode, c.code) << c.line << " form " << form;
            EXPECT_EQ(rw.aftertagpos, after) << c.line << " form " << form;
            EXPECT_EQ(rw.contpos, cont) << c.line << " form " << form;
            EXPECT_EQ(u8(line), u8(ref)) << "the same upper-casing in the line";
        }
    }
    // A tag that shares its first eight characters with a literal is not that literal.
    EXPECT_NE(GedcomLineCursor::tagCode(u"_APPLIES_TO"), GedcomLineCursor::tc("_APPLIES"));
    // A shorter tag must not match as a prefix: the fourth character has to change the code.
    EXPECT_NE(GedcomLineCursor::tc("CONC"), GedcomLineCursor::tc("CON"));
}

TEST(RWLineCursor, CrossReferencesPointersAndPackedTags) {
    GedcomLineCursor rw;
    // recid is made for 20 entries, yet the last record below has an id of 23 characters, so
    // getRecId has to enlarge the buffer.
    CharArray recid = CharArray(20), tag = CharArray(32), tagt = CharArray(32);
    struct Rec { const char* line; const char* xref; const char* tag; } recs[] = {
        {"0 @I1@ INDI", "I1", "INDI"},
        {"0 HEAD", "", "HEAD"},
        {"0 @@ INDI", "", nullptr},
        {"0 @A B@ FAM", "A B", nullptr},
        // Legal GEDCOM allows 20 characters; longer ones must not fail the load either.
        {"0 @I2345678901234567890123@ INDI", "I2345678901234567890123", "INDI"},
    };
    for (const auto& r : recs) {
        CharArray line = chars(r.line);
        rw.getRecId(line, recid);
        EXPECT_EQ(countedText(recid), r.xref) << r.line;
        if (!r.tag) continue;
        // An empty id means the tag follows the level directly, as in "0 HEAD". With an id in
        // between, as in "0 @I1@ INDI", getTag4A is the one that steps over it.
        if (recid[0] == 0)
            rw.getTag3A(line, tag);
        else
            rw.getTag4A(line, tag);
        EXPECT_EQ(countedText(tag), r.tag) << r.line;
    }
    // getId3 puts the pointer into the buffer and the trimmed text before it into tagparm. Two at
    // signs side by side enclose nothing, so "a@@b" gives an empty pointer and only "a" as text.
    struct Ptr { const char* line; const char* ptr; const char* parm; } ptrs[] = {
        {"1 HUSB @I1@", "I1", ""},
        {"2 ROLE CHIL @E1@", "E1", "CHIL"},
        {"1 NOTE no pointer here ", "", "no pointer here"},
        {"1 NOTE a@@b", "", "a"},
    };
    for (const auto& p : ptrs) {
        rw.getId3(chars(p.line), tagt);
        EXPECT_EQ(countedText(tagt), p.ptr) << p.line;
        EXPECT_EQ(u8(rw.tagparm), p.parm) << p.line;
    }
}

TEST(RWLineCursor, WalkingLevelsSkipsDeeperLinesAndReportsUnreadableOnes) {
    struct Bad : GedcomLineCursor::Sink {
        std::vector<std::string> lines;
        void badLine(const CharArray& line) override { lines.push_back(u8(line)); }
    } bad;
    BP lines;
    for (const char* s : {"0 @I1@ INDI", "1 A", "2 B", "3 C", "2 D", "junk line", "2 E", "1 F"}) lines.add(String(s));
    GedcomLineCursor rw(&bad);
    // The walk goes forward from curr and each call continues where the last one stopped, so the
    // expectations below depend on their order.
    rw.curr = 1;
    EXPECT_EQ(u8(rw.getRequestedLevel(lines, 1)), "1 A");
    EXPECT_EQ(u8(rw.getRequestedLevel(lines, 2)), "2 B");
    EXPECT_EQ(u8(rw.getRequestedLevel(lines, 2)), "2 D");
    // The unreadable line is reported and passed over; the record goes on behind it.
    EXPECT_EQ(u8(rw.getRequestedLevel(lines, 2)), "2 E");
    // "1 F" is above level 2 and ends the search with null. It must not be consumed, because the
    // next call at level 1 still has to find it.
    EXPECT_TRUE(rw.getRequestedLevel(lines, 2).isNull());
    EXPECT_EQ(u8(rw.getRequestedLevel(lines, 1)), "1 F");
    EXPECT_EQ(bad.lines, std::vector<std::string>{"junk line"});
    // Stepping back makes the line just handed out available again to a caller that read one line
    // too far.
    rw.backtrackLevel();
    EXPECT_EQ(u8(rw.getRequestedLevel(lines, 1)), "1 F");
}

