// tests/app/datafile/PA_native_lines_test.cpp - every record type's native lines read and written back, the shared encodings and the mended faults.
#include "app/datafile/PA_native_lines.h"

#include <gtest/gtest.h>

#include "tests/app/datafile/datafile_test_support.h"

namespace stirpola::testing {
namespace {

using vexomir::make;

// Each record written in its canonical form: reading it and writing it again gives the same
// lines, so every code position, field and continuation letter of the layout is exercised.
TEST(PANativeLines, EveryTypeWritesBackWhatItRead) {
    // A record is a list of lines: the main line first, with the type letter after "A", then its
    // continuation lines in the writer's order. Whole lists are compared, so an order that the
    // reader also accepts but the writer does not use would fail here. In the "AS" record the "Bg"
    // line between two runs of "Bf" lines tells the runs apart.
    const Lines cases[] = {
        {"AB010007/3/11", "BC2020-01-01", "BC", "BC", "BC", "BC2020-02-02", "BDu0", "BDu1", "BE2", "BElog one", "BR4/5",
         "BZ6", "Baresearch", "Ba", "Bg1/OLD-7"},
        {"AC/17", "BDfirst", "BE0", "BEnote text", "BF3", "BR9", "Bg2/X"},
        {"AD12z3456/8//1/2/3/4/100", "BA1", "BB2", "BDJohn", "BE1", "BEline", "BF3", "BG10/11", "BH12", "BI13", "BJ14",
         "BK15", "BL16", "BM17", "BO18", "BP19", "BT20", "BU21", "BV22", "Bg3/P-9"},
        {"AE1213/5//7/8/9/200", "BA1", "BB2", "BDc", "BE0", "BEn", "BF3", "BM4", "BNtwins", "BO5", "BP6", "BS7", "Bg1/C"},
        {"AF1221234//300/25/201", "BA1", "BB2", "BC1900", "BCabout", "BDu", "BE0", "BEn", "BF3", "BP4", "Bg1/F"},
        {"AG121345623/3//25/300", "BA1", "BB2", "BC1900", "BDuser", "BE0", "BEn", "BF3", "BP4", "BWvariant", "Bg1/G"},
        {"AHA2100006/1//25/301", "BWx"},
        {"AI1210000/2//25/302", "BP4"},
        {"AJ120000//25/303", "BWw"},
        {"AK120000//25/304", "BC1900"},
        {"AL10000//7/25/305", "BP4"},
        {"AM11234//7/25/306", "BDclerk"},
        {"AN1B2A1234//7/25/307", "BP4", "Bg1/N"},
        {"AOGI1234//7/25/308", "BD", "BD", "BD", "BDplace"},
        {"AP1234//7/25/309", "BB2"},
        {"AQ123412//7/25/310", "BA1", "BC1900", "BDx", "BE0", "BEn", "BP4", "BX4", "BXa", "BXb", "Bg1/Q"},
        {"ASB1A1234/8/1//311", "BA1", "BB2", "BC1900", "BDx", "BE0", "BEn", "BF3", "BP4", "BR5", "Bfline one", "Bfline two",
         "Bg1/S", "Bfstruc one"},
        {"ATG11234/8//7/312", "BDx", "BP4", "BR5", "Bg1/T"},
        {"AUF11234//9/313", "BR5", "BZ6", "Bg1/U"},
        {"AV11K1234A56B12//7/9/314", "BA1", "BC1900", "BDx", "BE0", "BEn", "BP4", "BQ2", "BQevidence text", "BR5", "BZ6",
         "Bb7", "Bc  /Template", "Bc  /Version", "Bdx", "Bd", "Bdy", "Bev1", "Be", "Bg1/V"},
        {"AX1121234//7/9/315", "BA1", "BC1900", "BDx", "BE0", "BEn", "BP4", "BR5", "BZ6", "Bg1/X"},
        {"AY1112//316", "BA1", "BC1900", "BDx", "BE0", "BEn", "BP4", "BR5", "Bg1/Y"},
        {"Aa//25/317", "BDx", "BE0", "BEn", "BF3", "BP4", "BWw"},
    };
    for (const Lines& lines : cases) {
        Ref<PA> r = readRecord(lines);
        EXPECT_EQ(writeRecord(*r), lines) << lines[0];
        Ref<PA> again = readRecord(writeRecord(*r));
        EXPECT_EQ(writeRecord(*again), lines) << lines[0];
    }
}

// The seven characters after "AD" are codes with fixed places; the slash fields follow, and the
// last of them is the id. In "12z3456" the first character sets type2, the third type4, the fifth
// gives the birth certificate 4 and the seventh the census entries 6.
TEST(PANativeLines, MainLineReadsIntoTheRightFields) {
    Ref<PA> p = readRecord({"AD12z3456/8//1/2/3/4/0100", "BG10/11", "Bg3/P-9/rest"});
    EXPECT_EQ(p->iid, 100);
    EXPECT_EQ(p->type2, rec::code::sex::MALE);
    EXPECT_EQ(p->type4, PA::getDeathTypeList().length() - 1);
    EXPECT_EQ(p->peekIntValue(rec::person::slot::BIRTH_CERTIFICATE), 4);
    EXPECT_EQ(p->peekIntValue(rec::person::slot::CENSUS_ENTRIES), 6);
    EXPECT_EQ(p->imageid, 8);
    EXPECT_EQ(p->peekIntValue(rec::person::slot::BIRTH_EVENT), 1);
    EXPECT_EQ(p->peekIntValue(rec::person::slot::MEDICAL), 4);
    ASSERT_TRUE(p->peekIds(rec::person::slot::COUPLES));
    EXPECT_EQ(p->peekIds(rec::person::slot::COUPLES)->size(), 2);
    EXPECT_EQ(p->peekIds(rec::person::slot::COUPLES)->get(1), 11);
    EXPECT_EQ(text(p->previds->get(0)), "P-9");
    EXPECT_EQ(p->previdtypes->get(0), 3);

    Ref<PA> n = readRecord({"AG010000000///25/5"});
    EXPECT_EQ(n->type5, rec::code::namegroupmask::DEFAULT) << "an empty name group reads as group 1";
    EXPECT_EQ(writeRecord(*n)[0], "AG010000000/1//25/5");

    // "[" lies between "Z" and "a" in the character table and "~" after "z", so neither is a
    // letter or a digit. They try both ends of the range: the first becomes unset, the second is
    // held to the last entry.
    Ref<PA> code = readRecord({"AF[~00000///5"});
    EXPECT_EQ(code->type4, rec::code::UNSET) << "a code character below a letter reads as unset";
    EXPECT_EQ(code->type5, PA::getParentageList().length() - 1) << "above z reads as the last entry";
}

TEST(PANativeLines, NewRecordsWriteTheirEmptyForms) {
    // The number of slashes belongs to the type, even when nothing is set. "AD0000000///////17"
    // has seven zero codes, six empty fields and the id; with one slash fewer, later fields would
    // be taken for their neighbours.
    struct Case {
        char16_t type;
        std::string line;
    } cases[] = {
        {u'C', "AC/17"},
        {u'D', "AD0000000///////17"},
        {u'E', "AE0000//////17"},  // couple slot 0 starts at 1 once made, but an unmade slot writes 0
        {u'B', "AB000000//17"},
        {u'a', "Aa///17"},
        {u'Y', "AY0000//17"},
        {u'U', "AU000000///17"},
    };
    for (const auto& c : cases) {
        PA r(c.type);
        r.iid = 17;
        EXPECT_EQ(writeRecord(r), Lines{c.line}) << c.line;
    }
    // Writing makes nothing: the int slots whose codes come from their holders (forename,
    // surname, global address and evidence) stay unmade, and a second write is the same.
    for (char16_t type : {u'G', u'H', u'S', u'V'}) {
        PA r(type);
        r.iid = 5;
        std::vector<bool> held;
        for (int k = 0; k < r.slotCount(); k++) held.push_back(r.peekIntIf(k).has_value());
        Lines first = writeRecord(r);
        for (int k = 0; k < r.slotCount(); k++)
            EXPECT_EQ(r.peekIntIf(k).has_value(), held[static_cast<size_t>(k)]) << char(type) << " slot " << k;
        EXPECT_EQ(writeRecord(r), first);
    }
    // The codes are type2, type3, one more digit and the priority padded to three: 0, 1, 0 and 007
    // give "AB010007".
    PA task(u'B');
    task.iid = 3;
    task.type3 = 1;
    task.setObj(rec::task::slot::PRIORITY, make<QA>(7));
    EXPECT_EQ(writeRecord(task)[0], "AB010007//3");
}

TEST(PANativeLines, UnknownTypesKeepTheirLinesAndTakeANewId) {
    RunLogCapture log;
    Ref<PA> r = readRecord({"AW3/5/42", "BXtext"});
    EXPECT_EQ(r->iid, 42);
    // The notes hold the main line as well as "BXtext". Writing puts them out again but replaces
    // the last slash field of the main line by the record's present id, so 43 appears below while
    // "3/5" stays.
    ASSERT_EQ(r->notes->size(), 2);
    EXPECT_EQ(log.lines, (Lines{"Input: unknown type: W id: 42", "AW3/5/42"}));
    EXPECT_EQ(writeRecord(*r), (Lines{"AW3/5/42", "BXtext"}));
    EXPECT_EQ(log.lines.back(), "Output: unknown type: W id: 42");
    r->iid = 43;
    EXPECT_EQ(writeRecord(*r), (Lines{"AW3/5/43", "BXtext"}));
}

TEST(PANativeLines, IdListsBreakAfterSeventyCharacters) {
    // An id here takes four digits and a slash. Fourteen of them make 70 characters and end the
    // line; with "BF" in front and the last slash removed it has 2 + 70 - 1 = 71. The other eleven
    // ids, from 1014 on, go to a second "BF" line.
    PA p(u'C');
    p.iid = 1;
    for (int i = 0; i < 25; i++) p.editEvidid().add(1000 + i);
    Lines out = writeRecord(p);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].size(), 71u);
    EXPECT_EQ(out[1].substr(0, 7), "BF1000/");
    EXPECT_NE(out[1].back(), '/');
    EXPECT_EQ(out[2], "BF1014/1015/1016/1017/1018/1019/1020/1021/1022/1023/1024");

    // The closing slash adds no fourth id: "4//5/" gives 4, 0 and 5.
    Ref<PA> r = readRecord({"AC/1", "BF4//5/"});
    ASSERT_EQ(r->evidid->size(), 3);
    EXPECT_EQ(r->evidid->get(1), 0) << "a doubled slash is an id 0";
    EXPECT_EQ(r->evidid->get(2), 5);
}

TEST(PANativeLines, TextsUserFieldsAndDates) {
    PA n(u'C');
    n.iid = 2;
    n.editNotes().add(chars(""));
    EXPECT_EQ(writeRecord(n), Lines{"AC/2"}) << "one empty notes line writes nothing";
    // Next to another text an empty one is written as a bare "BE", since dropping it would change
    // the number of notes. The first "BE" line is the indicator, so "BE3" is read as notesind and
    // the two after it as texts.
    n.editNotes().removeAll();
    n.editNotes().add(chars("abc"));
    n.editNotes().add(chars(""));
    n.notesind = 3;
    EXPECT_EQ(writeRecord(n), (Lines{"AC/2", "BE3", "BEabc", "BE"}));
    Ref<PA> back = readRecord(writeRecord(n));
    EXPECT_EQ(back->notesind, 3);
    ASSERT_EQ(back->notes->size(), 2);
    EXPECT_EQ(text(back->notes->get(1)), "");

    PA g(u'U');
    g.iid = 4;
    // User fields are told apart by position alone. The unset field between the stamp and the
    // purpose becomes a bare "BD"; without it "y" would come back as the second field.
    g.user->setNoCopy(rec::STAMP, chars("x"));
    g.user->setNoCopy(rec::globalgroup::user::PURPOSE, chars("y"));
    EXPECT_EQ(writeRecord(g), (Lines{"AU000000///4", "BDx", "BD", "BDy"}));

    // Writing this record changes it: the "::" text yields no "BD" line and is cleared in the
    // record too.
    PA e(u'O');
    e.iid = 5;
    e.user->setNoCopy(rec::privateevent::user::EVENT_TIME, chars("::"));
    EXPECT_EQ(writeRecord(e).size(), 1u);
    EXPECT_EQ(text(e.user->get(rec::privateevent::user::EVENT_TIME)), "")
        << "the event's \"::\" field is emptied in the record";

    // The number k is the place of the text among eight "BC" lines: 0 to 3 lie in sdp, 4 to 7 in
    // edp. Empty places before a text are written as bare "BC" lines and those after it are left
    // out, so place 7 needs seven of them and place 0 none.
    struct DateCase {
        int k;
        const char* value;
        Lines lines;
    } dates[] = {
        {0, "2000-01-01", {"BC2000-01-01"}},
        {0, "--", {}},
        {0, "-- ", {}},
        {0, "--01-01", {"BC--01-01"}},  // a day and a month without a year are not lost
        {0, "--?", {"BC--?"}},
        {7, "late", {"BC", "BC", "BC", "BC", "BC", "BC", "BC", "BClate"}},
    };
    for (const auto& d : dates) {
        PA f(u'F');
        f.iid = 6;
        // The next line takes 0 as date1 and any other k as narrative2, so a case with a new k
        // needs its own field there.
        RB& rb = d.k < 4 ? f.editSdp() : f.editEdp();
        (d.k == 0 ? rb.date1 : rb.narrative2) = chars(d.value);
        Lines out = writeRecord(f);
        EXPECT_EQ(Lines(out.begin() + 1, out.end()), d.lines) << d.value;
        Ref<PA> r = readRecord(out);
        // A date of dashes and blanks is not written, so reading has nothing to bring back.
        if (!d.lines.empty()) {
            EXPECT_EQ(text(d.k < 4 ? r->sdp->date1 : r->edp->narrative2), d.value);
        }
    }
}

TEST(PANativeLines, OtherIdsAndCoupleStrings) {
    // "BN/twins" has no number, so the link is 0 and the text "twins"; "BN/" and "BN" add no text.
    // Of the four "Bg" lines, "Bg/Z" is dropped for want of a kind, which leaves three ids.
    Ref<PA> c = readRecord({"AE0000//////1", "BN/twins", "BN/", "BN", "Bg5/ABC/DEF", "Bgx/Y", "Bg/Z", "Bg7/"});
    ASSERT_TRUE(c->peekIntValue(rec::couple::slot::PARTNER_LINK) == 0);
    Ref<BE> s = c->peekStrings(rec::couple::slot::MULTIPLE_BIRTHS);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), 1);
    EXPECT_EQ(s->get(0).toUtf8(), "twins");
    ASSERT_EQ(c->previds->size(), 3) << "an empty id is kept, a line without a kind is not";
    EXPECT_EQ(text(c->previds->get(0)), "ABC");
    EXPECT_EQ(c->previdtypes->get(0), 5);
    EXPECT_EQ(c->previdtypes->get(1), 0) << "a kind that is not all digits becomes 0";
    EXPECT_EQ(c->previdtypes->get(2), 7);
    EXPECT_EQ(text(c->previds->get(2)), "");
    EXPECT_EQ(writeRecord(*c).back(), "Bg7/") << "and written back as it was read";
}

// Texts that end in blanks or control characters come back whole: the line is closed by the
// escape mark, which reading drops; a text of blanks only too.
TEST(PANativeLines, TextsEndingInBlanksComeBackWhole) {
    // The last two texts hold the escape mark themselves, one at its end and one before a blank,
    // so the reader must tell the mark that closes a line from one that belongs to the text.
    for (const char* t : {"Death:  Bach Veit ", "x  ", " ", "tab\t", "a \u241B", "\u241B "}) {
        PA n(u'C');
        n.iid = 3;
        n.editNotes().add(chars(t));
        n.user->setNoCopy(rec::STAMP, chars(t));
        Lines out = writeRecord(n);
        Ref<PA> back = readRecord(out);
        EXPECT_EQ(text(back->notes->get(0)), t);
        EXPECT_EQ(text(back->user->get(rec::STAMP)), t);
        EXPECT_EQ(writeRecord(*back), out) << "a second save is the first";
    }
}

TEST(PANativeLines, UnparsableNumbersFailTheRecord) {
    PANativeLines::install();
    const Lines bad[] = {
        {"AD0000x00///////1"},      // a digit position
        {"AC/2147483648"},          // an id past the int range
        {"AD00/5"},                 // shorter than the codes
        {"AC/1", "BF12345678901"},  // an id token longer than ten characters
        {"AD1000000"},              // no id at all
    };
    for (const auto& lines : bad) EXPECT_THROW(readRecord(lines), vexomir::Error) << lines[0];
}

// The load box shows the failure's text: numbers read in place fail with the same class and text
// as the record class's parsers, and fields that parse leniently still do.
TEST(PANativeLines, DamagedRecordsSayWhatFailed) {
    PANativeLines::install();
    struct Case {
        Lines lines;
        const char* error;  // class name and text, or "" when the record reads
    } cases[] = {
        {{"AD0000x00///////1"}, "ArgumentError: Invalid digit"},
        {{"AC/2147483648"}, "ArgumentError: AC/2147483648"},
        {{"AD1000000///////12345678901"}, "ArgumentError: AD1000000///////12345678901"},
        {{"AD00/5"}, "IndexError: 6"},
        {{"AC/1", "BF12345678901"}, "ArgumentError: 12345678901"},
        {{"AC/1", "BF9999999999"}, "ArgumentError: 9999999999"},
        {{"AD1000000/12345678901///////1"}, "ArgumentError: 12345678901"},
        {{"AD1000000//99999999999999999999999///////1"}, "ArgumentError: 99999999999999999999999"},
        {{"AD1000000"}, "ArgumentError: record line without id: AD1000000"},
        {{"AC/1", "BF1234567890/x1/-5"}, ""},     // ten digits within range; lenient digits
        {{"AD1000000//abc!//////1"}, ""},          // the reserved field is not kept
        {{"AB001012/7/5"}, ""},
        {{"AB00112/7/5"}, ""},  // a short priority takes the "/" as a digit
    };
    for (const auto& c : cases) {
        std::string got;
        try {
            readRecord(c.lines);
        } catch (const vexomir::Error& e) {
            got = std::string(e.className()) + ": " + e.what();
        }
        EXPECT_EQ(got, c.error) << c.lines[0];
    }
    Ref<PA> r = readRecord({"AC/1", "BF1234567890/x1/-5"});
    EXPECT_EQ(r->evidid->get(0), 1234567890);
    // "x" is 120 and "0" is 48, so "x1" gives 72 * 10 + 1 = 721. In the same way "-" is 45 and
    // counts as -3, so "-5" gives -30 + 5 = -25, not minus five.
    EXPECT_EQ(r->evidid->get(1), (u'x' - u'0') * 10 + 1);  // characters count as code minus "0"
    EXPECT_EQ(r->evidid->get(2), (u'-' - u'0') * 10 + 5);
    EXPECT_EQ(readRecord({"AB001012/7/5"})->peekIntValue(rec::task::slot::PRIORITY), 12);
    // The priority takes three characters whatever they are. Here they are "1", "2" and "/", and
    // "/" is 47, one below "0": 100 + 20 - 1 = 119.
    EXPECT_EQ(readRecord({"AB00112/7/5"})->peekIntValue(rec::task::slot::PRIORITY), 119);
}

// ---- faults of the old layouts, mended ----

TEST(PANativeLines, GlobalEvidenceKeepsItsEvidenceIdsInBothOrders) {
    PA v(u'V');
    v.iid = 9;
    v.getObjIds(rec::globalevidence::slot::PRIVATE_GROUPS)->add(44);
    v.getObjLines(rec::globalevidence::slot::ASSESSMENT)->add(chars("text"));
    Lines out = writeRecord(v);
    Ref<PA> back = readRecord(out);
    ASSERT_TRUE(back->peekIds(rec::globalevidence::slot::PRIVATE_GROUPS));
    EXPECT_EQ(back->peekIds(rec::globalevidence::slot::PRIVATE_GROUPS)->get(0), 44);
    // Files written with the text before the ids read both as well.
    Ref<PA> old = readRecord({"AV0000000000000//0/0/9", "BQ0", "BQtext", "BP44", "BR3"});
    ASSERT_TRUE(old->peekIds(rec::globalevidence::slot::PRIVATE_GROUPS));
    EXPECT_EQ(old->peekIds(rec::globalevidence::slot::PRIVATE_GROUPS)->get(0), 44);
    EXPECT_EQ(text(old->peekLines(rec::globalevidence::slot::ASSESSMENT)->get(0)), "text");
    EXPECT_EQ(old->refby->get(0), 3);
}

TEST(PANativeLines, GlobalAddressKeepsBothRunsOfAddressLines) {
    // Both runs are "Bf" lines, and the "Bg" line between them starts the second. A record without
    // other ids has to write a bare "Bg" for this, which must not come back as an id, so both
    // kinds of record are tried.
    for (bool otherIds : {false, true}) {
        PA s(u'S');
        s.iid = 8;
        s.getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(chars("1 High Street"));
        s.getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->add(chars("High Street"));
        s.getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->add(chars("Town"));
        if (otherIds) {
            s.editPrevids().add(chars("X"));
            s.editPrevidtypes().add(1);
        }
        Ref<PA> back = readRecord(writeRecord(s));
        ASSERT_EQ(back->peekLines(rec::globaladdress::slot::ADDRESS_LINES)->size(), 1) << otherIds;
        EXPECT_EQ(text(back->peekLines(rec::globaladdress::slot::ADDRESS_LINES)->get(0)), "1 High Street");
        ASSERT_EQ(back->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->size(), 2) << otherIds;
        EXPECT_EQ(text(back->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->get(1)), "Town");
        EXPECT_EQ(back->previds->size(), otherIds ? 1 : 0);
    }
}

TEST(PANativeLines, AnEmptyReferrerFieldAddsNoReferrer) {
    for (const char* line : {"AF0000000////5", "Aa///5", "AJ000000///5", "AQ000000////5"}) {
        // The field before the id is the referrer. Left empty it adds nothing, unlike an empty
        // place in a "BF" list, which reads as id 0.
        Ref<PA> r = readRecord({line});
        EXPECT_EQ(r->refby->size(), 0) << line;
    }
    Ref<PA> r = readRecord({"AF0000000///25/5"});
    ASSERT_EQ(r->refby->size(), 1);
    EXPECT_EQ(r->refby->get(0), 25);
}

TEST(PANativeLines, OutOfRangeDigitsDoNotShiftLaterCodes) {
    PA p(u'D');
    p.iid = 1;
    // A code has a fixed width, so a value too large is held to the largest that fits: 12 becomes
    // 9 in one digit, 4000 becomes 999 in three. Written in full, 12 would push the codes behind
    // it one place to the right.
    p.setObj(rec::person::slot::BIRTH_CERTIFICATE, make<QA>(12));
    p.type5 = 2;
    PA t(u'B');
    t.iid = 2;
    t.type2 = 15;
    t.setObj(rec::task::slot::PRIORITY, make<QA>(4000));
    Lines pl = writeRecord(p);
    EXPECT_EQ(pl[0], "AD0002900///////1");
    EXPECT_EQ(readRecord(pl)->type5, 2);
    EXPECT_EQ(writeRecord(t)[0], "AB900999//2");
}

TEST(PANativeLines, LineBreaksInTextsCannotForgeRecords) {
    PA n(u'C');
    n.iid = 3;
    // The text imitates a record: put out as it is, its second line would be read as a person with
    // id 99.
    n.editNotes().add(chars("harmless\nAD0000000///////99\r\nBDforged"));
    n.user->setNoCopy(rec::STAMP, chars("a\rb"));
    Lines out = writeRecord(n);
    // The four are the main line, the "BD" stamp, the notes indicator and one "BE" text.
    ASSERT_EQ(out.size(), 4u) << "every text stays on its own line";
    for (const auto& l : out) EXPECT_EQ(l.find('\r'), std::string::npos);
    Ref<PA> back = readRecord(out);
    EXPECT_EQ(text(back->notes->get(0)), "harmless\nAD0000000///////99\r\nBDforged");
    EXPECT_EQ(text(back->user->get(rec::STAMP)), "a\rb");
}

// The characters that stand for line ends in the file come back as themselves when a text holds
// them, next to real line ends and the escape mark itself; an old file's lone mark reads as written.
TEST(PANativeLines, TheLineEndSymbolsOfATextComeBackAsThemselves) {
    const char* texts[] = {
        "\u240A",    "\u240D", "\u241B", "a\u240Ab\nc\u240D\rd\u241B\u240Ae", "\u241B\u241B\u241B",
        "end\u241B", "\u241Bx"};
    for (const char* t : texts) {
        PA n(u'C');
        n.iid = 3;
        n.editNotes().add(chars(t));
        Lines out = writeRecord(n);
        ASSERT_EQ(out.size(), 3u) << t;
        EXPECT_EQ(text(readRecord(out)->notes->get(0)), t);
    }
    // A mark before a character that needs no escape is kept as text, while the line feed symbol
    // on its own becomes a line feed. getChars skips the two letters of the line code.
    EXPECT_EQ(text(PANativeLines::getChars(chars("BE\u241Bx\u240A"))), "\u241Bx\n");
}

TEST(PANativeLines, LongLinesAreWrittenWholeAndReadBackWhole) {
    PA n(u'C');
    n.iid = 3;
    std::string longText(3000, 'x');
    n.editNotes().add(chars(longText.c_str()));
    Lines out = writeRecord(n);
    ASSERT_EQ(out.size(), 3u);
    // Texts are not broken up like id lists: the line is "BE" and the 3000 characters.
    EXPECT_EQ(out[2].size(), 3002u);
    EXPECT_EQ(text(readRecord(out)->notes->get(0)), longText);
}

}  // namespace
}  // namespace stirpola::testing
