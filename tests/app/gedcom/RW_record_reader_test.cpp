// tests/app/gedcom/RW_record_reader_test.cpp - the record reader's field and id helpers, binding, level-0 dispatch and HEAD record.
#include "app/gedcom/gedcom_load.h"

#include <gtest/gtest.h>

#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::BP;
using vexomir::CharArray;
using vexomir::String;

TEST(RWLineHelpers, CopyFieldGivesTheSharedEmptyTextOutsideTheLine) {
    GedcomLoad rw;
    CharArray l = chars("1 NAME x");
    EXPECT_TRUE(rw.copyField(l, 8).same(rw.zerochar));
    EXPECT_TRUE(rw.copyField(l, -1).same(rw.zerochar));
    EXPECT_EQ(u8(rw.copyField(l, 0)), "1 NAME x");
}

TEST(RWLineHelpers, TranslateIdAndCreate) {
    Bound b;
    GedcomLoad& rw = b.rw;
    CharArray x(8);
    x[0] = 2, x[1] = 'I', x[2] = '1';
    int a = rw.translateId(x);
    EXPECT_EQ(rw.translateId(x), a);
    x[2] = '2';
    EXPECT_NE(rw.translateId(x), a) << "a second new xref gets its own id before any record exists";
    CharArray empty(4);
    EXPECT_NE(rw.translateId(empty), rw.translateId(empty));
    auto r = rw.create(PC::PERSON, a);
    ASSERT_TRUE(r);
    EXPECT_FALSE(rw.create(PC::COUPLE, a)) << "an id in use is refused";
    EXPECT_EQ(b.pl().get(a)->type, PC::PERSON);
    // A new id is told apart from a known one: only a known one can name a record already made.
    bool fresh = false;
    x[2] = '3';
    int c = rw.translateId(x, fresh);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(b.pl().get(c));
    EXPECT_EQ(rw.translateId(x, fresh), c);
    EXPECT_FALSE(fresh);
    x[2] = '1';
    EXPECT_EQ(rw.translateId(x, fresh), a);
    EXPECT_FALSE(fresh);
    rw.translateId(empty, fresh);
    EXPECT_TRUE(fresh);
}

TEST(RWCharacterHelpers, ComparisonsSortAndTables) {
    EXPECT_EQ(GedcomLoad::upper(u'z'), u'Z');
    EXPECT_EQ(GedcomLoad::upper(u'{'), u'{');
    EXPECT_EQ(GedcomLoad::upper(u'\u00e9'), u'\u00c9');
    EXPECT_TRUE(GedcomLoad::equals(CharArray(0), CharArray(0)));
    EXPECT_FALSE(GedcomLoad::equals(chars("Birt"), chars("BIRT")));
    EXPECT_TRUE(GedcomLoad::partialequals(CharArray(0), chars("X")));
    EXPECT_TRUE(GedcomLoad::partialequals(chars("BIRT"), chars("BI")));
    EXPECT_FALSE(GedcomLoad::partialequals(chars("BIRT"), chars("BURI")));

    struct T { const char* tag; int code;
    } tags[] = {
        {"CONF", 26}, {"_MEN", 88},   {"CHR", 3},    {"CHRI", 3}, {"NOTE", 88},
        {"XYZ", -1},  {"_PLACE", -1}, {"NAMES", -1}, {"AME", -1}, {"", -1},
    };
    for (const auto& t : tags) {
        EXPECT_EQ(GedcomLoad::indiTagCodeOf(GedcomLineCursor::tagCode(String(t.tag).str())), t.code) << t.tag;
    }

    GedcomLoad rw;
    vexomir::BB ids(5, 5);
    std::unordered_map<int, CharArray> keys{{1, chars("b")}, {2, chars("a")}, {3, chars("x")}, {4, chars("x")},
                                            {5, chars("x")}};
    ids.add(1), ids.add(2);
    rw.sort(ids, keys);
    EXPECT_EQ(ids.get(0), 2);
    EXPECT_EQ(ids.get(1), 1);
    vexomir::BB same(5, 5);
    same.add(3), same.add(4), same.add(5);
    rw.sort(same, keys);
    // Equal keys keep their order (a person's undated families, a child's parentages), so a file
    // that lists them in the store's order is read back in that order.
    EXPECT_EQ(same.get(0), 3) << "equal keys keep their order";
    EXPECT_EQ(same.get(1), 4);
    EXPECT_EQ(same.get(2), 5);
    vexomir::BB mixed(5, 5);
    for (int id : {5, 1, 3, 2, 4}) mixed.add(id);
    rw.sort(mixed, keys);
    EXPECT_EQ(mixed.get(0), 2);
    EXPECT_EQ(mixed.get(1), 1);
    EXPECT_EQ(mixed.get(2), 5);
    EXPECT_EQ(mixed.get(3), 3);
    EXPECT_EQ(mixed.get(4), 4);
}

TEST(RWBinding, ReportTitleAndResetBetweenLoads) {
    Bound b;
    EXPECT_EQ(b.report(), (std::vector<std::string>{"Stirpola  -  GEDCOM File Load Report for test.ged", ""}));
    b.feed({{"0 @I1@ indi"}, {"0 @F1@ FAM", "1 HUSB @I1@"}, {"0 TRLR"}});
    EXPECT_TRUE(b.rw.wasTRLRFound());
    int firstId = b.byXref("I1")->iid;
    auto counts = b.finish();
    EXPECT_EQ(reportedCount(counts, "INDI"), 1);
    EXPECT_EQ(reportedCount(counts, "FAM"), 1);

    PlainGedcomWindow second;
    second.persons = vexomir::make<PL>();
    second.persons->setFileName(String("/data/second.ged"));
    b.rw.setFile(&second, true);
    EXPECT_FALSE(b.rw.wasTRLRFound());
    EXPECT_TRUE(b.rw.idtable.empty());
    EXPECT_EQ(Bound::text(*second.persons->loaderr)[0], "Stirpola  -  GEDCOM File Load Report for /data/second.ged");
    b.rw.EofProcessing();  // the second load counts none of the first's records
    EXPECT_EQ(reportedCount(Bound::text(*second.persons->loaderr), "INDI"), 0);
    EXPECT_EQ(reportedCount(Bound::text(*second.persons->loaderr), "FAM"), 0);
    (void)firstId;

    PlainGedcomWindow noStore;
    b.rw.setFile(&noStore, true);
    EXPECT_FALSE(b.rw.persons);
}

TEST(RWDispatch, RecordKindsCountsAndUnrecognisedRecords) {
    Bound b;
    b.feed({
        {"0 @I1@ indi", "1 NAME A /B/"},
        {"0 INDI"},
        {"0 @S1@ SUBM", "1 NAME Me"},
        {"0 @S2@ SUBM"},
        {"0 SUBN"},
        {"0 @P1@ _PLAC", "1 x"},
        {"0 @P2@ _PLAC_DEFN"},
        {"0 _EVDEF", "1 TYPE x"},
        {"0 @X1@ _PLACE", "1 A", "1 B"},
        {"0 @Z9@"},
    });
    EXPECT_EQ(Bound::text(*b.pl().submrec), (std::vector<std::string>{"0 @S1@ SUBM", "1 NAME Me", "0 @S2@ SUBM"}));
    auto rep = b.report();
    auto at = std::find(rep.begin(), rep.end(), "UNRECOGNISED RECORD TAG: _PLACE");
    ASSERT_NE(at, rep.end());
    EXPECT_EQ(*(at + 1), "0 @X1@ _PLACE");
    EXPECT_EQ(*(at + 3), "1 B");
    EXPECT_TRUE(b.reported("UNRECOGNISED RECORD TAG: "));
    auto notes = Bound::text(b.win.notes);
    EXPECT_EQ(notes[0], "Record discarded: ");
    EXPECT_EQ(notes[1], "0 _EVDEF");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "GEDCOM UNRECOGNISED RECORD TYPE TAG======"), notes.end());
    EXPECT_EQ(Bound::text(*b.pl().unrec), (std::vector<std::string>{"0 @X1@ _PLACE", "1 A", "1 B", "0 @Z9@"}));
    EXPECT_EQ(b.byXref("I1")->type, PC::PERSON);
    auto counts = b.finish();
    EXPECT_EQ(reportedCount(counts, "INDI"), 2);
    EXPECT_EQ(reportedCount(counts, "SUBM"), 2);
    EXPECT_EQ(reportedCount(counts, "PLAC"), 2);
    EXPECT_EQ(reportedCount(counts, "other"), 2);
}

TEST(RWDispatch, LevelZeroTitleBecomesASourceRecord) {
    Bound b;
    BP lines;
    for (const char* s : {"0 @T1@ TITL Parish register", "1 DATE 1900", "1 PUBR Press", "2 ADDR Leeds", "1 DATE 1901"})
        lines.add(String(s));
    b.rw.processGEDRecord(lines);
    EXPECT_EQ(Bound::text(lines), (std::vector<std::string>{"0 @T1@ SOUR", "1 TITL Parish register", "2 CONT 1900",
                                                            "1 PUBL Press", "2 CONT Leeds", "2 CONT 1901"}));
    BP untitled;
    for (const char* s : {"0 @T2@ TITL", "1 DATE 1900", "1 DATE 1901"}) untitled.add(String(s));
    b.rw.processGEDRecord(untitled);
    EXPECT_EQ(Bound::text(untitled), (std::vector<std::string>{"0 @T2@ SOUR", "1 DATE 1900", "2 CONT 1901"}));
    // The rewritten lines are read at their new levels: the CONT lines continue the lines above.
    for (const std::string& l : b.report()) EXPECT_EQ(l.find("CONT"), std::string::npos) << l;
    // An unreadable line inside a record is reported and the lines behind it are still read.
    b.feed({{"0 @I1@ INDI", "1 NAME Ann /Lee/", "junk line", "2 GIVN Ann", "1 SEX F"}});
    EXPECT_TRUE(b.reported("INVALID GEDCOM LINE SKIPPED (NO LEVEL):"));
    EXPECT_TRUE(b.reported("junk line"));
    EXPECT_EQ(b.byXref("I1")->type2, rec::code::sex::FEMALE);
    EXPECT_EQ(reportedCount(b.finish(), "SOUR"), 2);  // both titles counted as source records
}

TEST(RWHeader, HeaderLinesReportsAndRunLog) {
    Bound b;
    std::vector<std::string> log;
    GedcomLoad::setRunLogSink([&](const String& s) { log.push_back(s.toUtf8()); });
    b.feed({{"0 HEAD", "1 SOUR", "2 VERS 5.1", "2 CORP Firm", "3 ADDR 1 High St", "4 CONT Leeds", "4 CITY York",
             "3 _XYZ odd", "2 NAME Prog", "1 GEDC", "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8", "1 NOTE first",
             "2 CONC  part", "2 CONT second", "1 SCHEMA", "2 _X y", "1 _LIST l1", "1 _ODD z", "2 SUB w"}});
    GedcomLoad::setRunLogSink({});
    EXPECT_EQ(Bound::text(*b.pl().gedhead),
              (std::vector<std::string>{"Version Number: 5.1", "Name of Business: Firm", "Business Address: 1 High St",
                                        "          Leeds", "York", "Product Name: Prog",
                                        "Gedcom Form: LINEAGE-LINKED", "Charset: UTF-8", "Notes: firstpart",
                                        "second"}));
    EXPECT_EQ(log, (std::vector<std::string>{"Gedcom Version: LINEAGE-LINKED ", "Gedcom Charset: UTF-8 "}));
    EXPECT_TRUE(b.reported("UNRECOGNISED HEAD.CORP TAG: _XYZ"));
    EXPECT_TRUE(b.reported("3 _XYZ odd"));
    EXPECT_TRUE(b.reported("UNRECOGNISED HEAD TAG: _ODD"));
    EXPECT_FALSE(b.reported("2 _X y"));
    EXPECT_EQ(Bound::text(b.win.notes),
              (std::vector<std::string>{"firstpart", "second", "HRDR._LIST: l1", "UNRECOGNISED HEAD TAG: ", "1 _ODD z"}));
    EXPECT_EQ(Bound::text(*b.pl().unrec), (std::vector<std::string>{"1 _ODD z"}));
    EXPECT_TRUE(b.win.notesLoaded);
}

// Paths three levels deep, a block given twice (each GEDC gives its own run-log line) and the
// unrecognised tags of each level, named by their path.
TEST(RWHeader, DeepPathsRepeatedBlocksAndUnknownTagsByPath) {
    Bound b;
    std::vector<std::string> log;
    RW::setRunLogSink([&](const String& s) { log.push_back(s.toUtf8()); });
    b.feed({{"0 HEAD", "1 SOUR X", "2 DATA Db", "3 COPR c1", "4 CONT c2", "4 _Q q", "3 _R r", "1 GEDC", "2 VERS 5.5",
             "1 GEDC", "2 FORM F", "1 COMM n", "2 _Y y", "1 DATE 1 JAN 2000", "2 TIME 10:00", "2 _Z z",
             "1 PLAC", "2 FORM a, b", "1 LANG English"}});
    RW::setRunLogSink({});
    EXPECT_EQ(Bound::text(*b.pl().gedhead),
              (std::vector<std::string>{"Approved System Id: X", "Source: Db", "Source Copyright: c1", "c2",
                                        "Gedcom Version: 5.5", "Gedcom Form: F", "Notes: n",
                                        "Transmission Date: 1 JAN 2000", "Transmission Time: 10:00",
                                        "Default Place Hierachy: a, b", "Language: English"}));
    EXPECT_EQ(log, (std::vector<std::string>{"Gedcom Version:  5.5", "Gedcom Version: F "}));
    for (const char* l : {"UNRECOGNISED HEAD.DATA.COPR TAG: _Q", "4 _Q q", "UNRECOGNISED HEAD.DATA TAG: _R",
                          "UNRECOGNISED HEAD.NOTE TAG: _Y", "UNRECOGNISED HEAD.DATE TAG: _Z"})
        EXPECT_TRUE(b.reported(l)) << l;
    EXPECT_EQ(Bound::text(b.win.notes), (std::vector<std::string>{"n", "UNRECOGNISED HEAD.NOTE TAG: _Y", "2 _Y y"}));
}

TEST(RWEndOfLoad, ReportClosesWithCountsAndIsHandedBack) {
    Bound b;
    b.pl().setFileName(String("/home/u/royal.family.ged"));
    b.rw.setFile(&b.win, true);
    b.feed({{"0 @I1@ INDI"}, {"0 @I2@ INDI"}, {"0 @F1@ FAM"}, {"0 @X@ FOO"}, {"0 TRLR"}});
    GedcomLoadReport handed = b.rw.EofProcessing();
    auto rep = b.report();
    EXPECT_EQ(rep[rep.size() - 6], "GEDCOM Record Count");
    EXPECT_EQ(rep[rep.size() - 5], "00002 INDI");
    EXPECT_EQ(rep[rep.size() - 4], "00001 FAM");
    EXPECT_EQ(rep[rep.size() - 3], "00001 other");
    EXPECT_EQ(rep[rep.size() - 2], "00004 Total Gedcom Records input");
    EXPECT_EQ(rep.back(), "End of GEDCOM Record Count");
    EXPECT_EQ(handed.name.toUtf8(), "royal");
    EXPECT_TRUE(handed.lines.get() == b.pl().loaderr.get());
}

// A line the reader does not take in goes to the load report and to the record's notes; the two
// share no array, so an edit of the notes in place leaves the report as it was, and a report
// that repeats a message many times holds its text once.
TEST(RWReport, ReportedLinesAndTheNotesThatRepeatThemAreIndependent) {
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 _XYZ abc"}, {"0 @F2@ FAM", "1 _XYZ abc"}});
    auto f1 = b.byXref("F1");
    ASSERT_TRUE(f1);
    std::string msg = "UNRECOGNISED FAM TAG: _XYZ in " + std::to_string(f1->iid) + "/F1";
    ASSERT_GE(f1->notes->size(), 2);
    EXPECT_EQ(u8(f1->notes->get(0)), msg);
    EXPECT_EQ(u8(f1->notes->get(1)), "1 _XYZ abc");
    auto before = b.report();
    ASSERT_TRUE(b.reported(msg));
    for (int i = 0; i < 2; ++i) f1->notes->get(i)[0] = u'#';  // edited in place, as an editor may
    EXPECT_EQ(b.report(), before);
    b.pl().loaderr->get(2)[0] = u'#';  // an array handed out by the report is the caller's own
    EXPECT_EQ(b.report(), before);
    EXPECT_EQ(u8(f1->notes->get(1)), "# _XYZ abc");
    int repeats = 0;
    for (const auto& l : before) repeats += l == "1 _XYZ abc";
    EXPECT_EQ(repeats, 2);
    EXPECT_LT(b.pl().loaderr->distinctTexts(), b.pl().loaderr->size());
}

TEST(RWHeader, ALineWithALevelAloneIsReadLikeALineWithoutValue) {
    Bound b;
    b.feed({{"0 HEAD", "1 SOUR", "2 CORP X", "3 ADDR", "4", "4 CONT", "1 DEST d"}});
    auto head = Bound::text(*b.pl().gedhead);
    EXPECT_EQ(head.back(), "Intended Destination: d") << "the rest of the header is still read";
    EXPECT_FALSE(b.reported("RECORD NOT FULLY READ: "));
}
