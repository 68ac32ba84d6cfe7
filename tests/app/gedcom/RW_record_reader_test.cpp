// tests/app/gedcom/RW_record_reader_test.cpp - the record reader's field and id helpers, binding, level-0 dispatch and HEAD record.
#include "app/gedcom/RW_record_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::BP;
using vexomir::CharArray;
using vexomir::String;

TEST(RWIds, CrossReferencesNameOneRecordEachAndTypesDoNotMix) {
    Bound b;
    // A pointer seen before its record gives the record its id; the same text names the same
    // record for the whole load, another text another record, and no text a new record each time.
    b.feed({{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@"},
            {"0 @I1@ INDI", "1 SEX M"},
            {"0 INDI"},
            {"0 INDI"},
            {"0 @I1@ FAM"}});
    auto f1 = b.byXref("F1"), i1 = b.byXref("I1"), i2 = b.byXref("I2");
    ASSERT_TRUE(f1 && i1 && i2);
    EXPECT_EQ(f1->peekIntValue(rec::couple::slot::MALE_PARTNER), i1->iid);
    EXPECT_NE(i1->iid, i2->iid);
    EXPECT_EQ(i1->type2, rec::code::sex::MALE) << "the INDI record fills the person its pointer made";
    EXPECT_EQ(b.countType(PC::PERSON), 4);
    // An id taken by a person is not a family's: the record is refused, with the whole record.
    EXPECT_EQ(b.countType(PC::COUPLE), 1);
    auto rep = b.report();
    auto conflict = std::find_if(rep.begin(), rep.end(), [](const std::string& l) {
        return l.rfind("RECORD TYPE CONFLICT: ", 0) == 0;
    });
    ASSERT_NE(conflict, rep.end());
    EXPECT_NE(std::find(conflict, rep.end(), "0 @I1@ FAM"), rep.end());
}

TEST(RWIndividualTags, LevelOneTagsByTheirCodes) {
    // The table of level-1 INDI tags: two spellings of one event, note tags of several programs,
    // and tags that only look like known ones.
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 CHR", "2 DATE 1800", "1 CHRI", "2 DATE 1801", "1 CONF", "2 DATE 1812",
             "1 _MEN first", "1 NOTE second", "1 XYZ a", "1 _PLACE b", "1 NAMES c", "1 AME d"}});
    auto i1 = b.byXref("I1");
    ASSERT_TRUE(i1);
    auto priv = i1->peekIds(rec::person::slot::PRIVATE_EVENTS);
    ASSERT_EQ(priv->size(), 3);
    std::vector<std::string> names;
    for (int i = 0; i < priv->size(); ++i)
        names.push_back(
            user(*b.pl().get(b.pl().get(priv->get(i))->fwdiid), rec::globalevent::user::EVENT_NAME));
    EXPECT_EQ(names[0], names[1]) << "CHR and CHRI are one kind";
    EXPECT_NE(names[0], names[2]);
    auto notes = Bound::text(*i1->notes);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "first"), notes.end());
    EXPECT_NE(std::find(notes.begin(), notes.end(), "second"), notes.end());
    for (const char* t : {"XYZ", "_PLACE", "NAMES", "AME"})
        EXPECT_TRUE(
            b.reported(std::string("UNRECOGNISED INDI TAG: ") + t + " in " + std::to_string(i1->iid) + "/I1"))
            << t;
}

TEST(RWIndividualOrder, FamiliesByMarriageDateUndatedFirstInTheirOwnOrder) {
    // Equal keys keep their order (a person's undated families), so a file that lists them in
    // the store's order is read back in that order.
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 MARR", "2 DATE 1900"},
            {"0 @F2@ FAM"},
            {"0 @F3@ FAM", "1 MARR", "2 DATE 1850"},
            {"0 @F4@ FAM"},
            {"0 @F5@ FAM"},
            {"0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @F2@", "1 FAMS @F3@", "1 FAMS @F4@", "1 FAMS @F5@"}});
    std::vector<int> got, want;
    auto couples = b.byXref("I1")->peekIds(rec::person::slot::COUPLES);
    for (int i = 0; i < couples->size(); ++i) got.push_back(couples->get(i));
    for (const char* f : {"F2", "F4", "F5", "F3", "F1"}) want.push_back(b.byXref(f)->iid);
    EXPECT_EQ(got, want);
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
    EXPECT_EQ(Bound::text(*second.persons->loaderr)[0], "Stirpola  -  GEDCOM File Load Report for /data/second.ged");
    b.rw.EofProcessing();  // the second load counts none of the first's records
    EXPECT_EQ(reportedCount(Bound::text(*second.persons->loaderr), "INDI"), 0);
    EXPECT_EQ(reportedCount(Bound::text(*second.persons->loaderr), "FAM"), 0);
    // The id table starts afresh: the first load's cross-reference names a new record here.
    b.feed({{"0 @F1@ FAM", "1 HUSB @I1@"}});
    Ref<PA> again = recordOfXref(*second.persons, "I1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->type, PC::PERSON);
    EXPECT_EQ(recordOfXref(*second.persons, "F1")->peekIntValue(rec::couple::slot::MALE_PARTNER), again->iid);
    (void)firstId;

    // Bound to a window without a store: records are read into nothing, and nothing fails.
    PlainGedcomWindow noStore;
    b.rw.setFile(&noStore, true);
    b.feed({{"0 @I5@ INDI"}});
    EXPECT_FALSE(b.rw.EofProcessing().lines);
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
    RW::setRunLogSink([&](const String& s) { log.push_back(s.toUtf8()); });
    b.feed({{"0 HEAD", "1 SOUR", "2 VERS 5.1", "2 CORP Firm", "3 ADDR 1 High St", "4 CONT Leeds", "4 CITY York",
             "3 _XYZ odd", "2 NAME Prog", "1 GEDC", "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8", "1 NOTE first",
             "2 CONC  part", "2 CONT second", "1 SCHEMA", "2 _X y", "1 _LIST l1", "1 _ODD z", "2 SUB w"}});
    RW::setRunLogSink({});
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

// A file reports the same few event and tag pairs a great many times; each pair keeps its own
// message however many pairs there are and in whatever order they come, and a message of a long
// tag (one without a packed code) is made from its text each time.
TEST(RWReport, EveryEventAndTagPairGetsItsOwnMessage) {
    Bound b;
    const char* events[] = {"BIRT", "DEAT", "BURI", "CHR", "BAPM", "EVEN"};
    std::vector<std::string> lines = {"0 @I1@ INDI", "1 NAME A /B/"}, want;
    for (int round = 0; round < 3; ++round) {
        for (int e = 0; e < 6; ++e) {
            lines.push_back(std::string("1 ") + events[e]);
            for (int t = 0; t < 30; ++t) {
                std::string tag = "_T" + std::to_string((t * 7 + round) % 30);
                if (t == 29) tag = "_AVERYLONGTAG";
                std::string line = "2 " + tag + " v" + std::to_string(round);
                lines.push_back(line);
                want.push_back(std::string("UNRECOGNISED EVEN TAG: ") + events[e] + "." + tag);
                want.push_back(line);
            }
        }
    }
    b.feedLines(lines);
    auto report = b.report();
    ASSERT_GE(report.size(), want.size() + 2);
    EXPECT_EQ(std::vector<std::string>(report.begin() + 2, report.begin() + 2 + want.size()), want);
    auto person = b.byXref("I1");
    ASSERT_TRUE(person);
    auto evs = person->peekIds(rec::person::slot::PRIVATE_EVENTS);
    ASSERT_EQ(evs->size(), 18);
    auto last = b.pl().get(b.pl().get(evs->get(17))->fwdiid);
    auto notes = Bound::text(*last->notes);
    EXPECT_EQ(std::vector<std::string>(notes.end() - 60, notes.end()),
              std::vector<std::string>(want.end() - 60, want.end()));
}

// Every record kind reads REFN alike: the value and its TYPE lines become the record's other ids
// (REFN, REFN.TYPE), and any other line below it is reported with the record's path. INDI keeps
// its first TYPE alone, and an empty type when there is none.
TEST(RWIds, EveryRecordKindReadsREFNAlike) {
    struct Case {
        const char* head;
        const char* xref;
        const char* report;  // the report line of the unknown line below the REFN
        bool firstTypeOnly;
    } cases[] = {
        {"0 @I1@ INDI", "I1", "UNRECOGNISED INDI.REFN TAG: _X", true},
        {"0 @F1@ FAM", "F1", "UNRECOGNISED FAM.REFN TAG: _X", false},
        {"0 @S1@ SOUR", "S1", "UNRECOGNISED SOUR.REFN TAG: _X", false},
        {"0 @R1@ REPO", "R1", "UNRECOGNISED REPO.REFN TAG: _X", false},
        {"0 @N1@ NOTE text", "N1", "UNRECOGNISED NOTE.REFN TAG: _X", false},
        {"0 @M1@ OBJE", "M1", "UNRECOGNISED SOUR.REFN TAG: _X", false},
    };
    for (const Case& c : cases) {
        for (bool typed : {true, false}) {
            Bound b;
            std::vector<std::string> lines = {c.head, "1 REFN 77"};
            if (typed) lines.insert(lines.end(), {"2 TYPE user", "2 _X y", "2 TYPE second"});
            else lines.push_back("2 _X y");
            lines.push_back("1 RIN 5");
            b.feedLines(lines);
            auto r = b.byXref(c.xref);
            ASSERT_TRUE(r) << c.head;
            std::vector<std::string> ids;
            for (int i = 0; i < r->previds->size(); ++i)
                ids.push_back(std::to_string(r->previdtypes->get(i)) + ":" + u8(r->previds->get(i)));
            std::vector<std::string> want = {"0:" + std::string(c.xref), "9:77"};
            if (typed) want.push_back("10:user");
            if (typed && !c.firstTypeOnly) want.push_back("10:second");
            if (!typed && c.firstTypeOnly) want.push_back("10:");
            want.push_back("3:5");
            EXPECT_EQ(ids, want) << c.head << (typed ? " typed" : "");
            std::string message = std::string(c.report) + " in " + std::to_string(r->iid) + "/" + c.xref;
            auto report = b.report();
            auto at = std::find(report.begin(), report.end(), message);
            ASSERT_NE(at, report.end()) << c.head;
            ASSERT_NE(at + 1, report.end());
            EXPECT_EQ(*(at + 1), "2 _X y") << c.head;
        }
    }
}
