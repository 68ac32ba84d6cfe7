// tests/app/reports/generators/QC_lists_test.cpp - person report text helpers, value counts, same-value and
// integrity lists.
#include <gtest/gtest.h>

#include "tests/app/model/model_test_util.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using testing::text;
using testing::utf8;
using Lines = std::vector<std::string>;

/// The lines between the three header lines and the four trailer lines of a sortable report.
Lines dataLines(const Lines& all) {
    // ASSERT_ macros need a void function, so this only expects. The guard below keeps a short
    // report from making a reversed iterator range; exactly seven lines give an empty list.
    EXPECT_GE(all.size(), 7u);
    return all.size() < 7 ? Lines{} : Lines(all.begin() + 3, all.end() - 4);
}

TEST(QCHelpers, DatesMonthsDigitsAndUpperCase) {
    testing::FixedClock clock;
    QC qc(nullptr);
    vexomir::BZ buf(64);
    struct Case {
        const char* date;
        const char* narrative;
        const char* shown;
    };
    for (const Case& c : {Case{"1850-07-04", "", "04 Jul 1850"}, Case{"1850-7-4", "", "4 Jul 1850"},
                          Case{"1850-07", "", "?? Jul 1850"}, Case{"1850", "", "?? ??? 1850"},
                          Case{"-07-04", "", "04 Jul ????"}, Case{"1850-13-04", "", "04 ??? 1850"},
                          Case{"1850-00-04", "", "04 ??? 1850"}, Case{"", "about Easter", "about Easter"},
                          Case{"", "", ""}}) {
        RB d;
        d.date1 = text(c.date);
        d.narrative1 = text(c.narrative);
        EXPECT_EQ(utf8(qc.getDate(d, buf)), c.shown) << c.date;
    }
    // The first element spells out std::pair because nested braces alone give the compiler no
    // element type to deduce.
    for (auto [m, shown] :
         {std::pair{"1", "Jan"}, {"12", "Dec"}, {"13", ""}, {"0", ""}, {"x1", ""}, {"", ""}})
        EXPECT_EQ(utf8(QC::getMonth(text(m))), shown) << m;
    // Zero and negative numbers count as one digit, and the result stops at 9: 2000000000 has ten
    // digits but gives 9, just as 100000000 does.
    for (auto [n, d] :
         {std::pair{0, 1}, {-5, 1}, {9, 1}, {10, 2}, {99999999, 8}, {100000000, 9}, {2000000000, 9}})
        EXPECT_EQ(QC::getNumberOfDigits(n), d) << n;
    vexomir::CharArray smith = text("smith");
    EXPECT_EQ(utf8(QC::upperNewCopy(smith)), "SMITH");
    // Must come before upperSameCopy, which changes the array it is given; upperNewCopy has to
    // leave smith in lower case.
    EXPECT_EQ(utf8(smith), "smith");
    EXPECT_EQ(utf8(QC::upperSameCopy(smith)), "SMITH");
    EXPECT_EQ(utf8(smith), "SMITH");
    EXPECT_EQ(utf8(QC::upperNewCopy(text("maría straße"))), "MARÍA STRAßE");
}

TEST(QCHelpers, EventDetailAndLifeYears) {
    Store s;
    auto p = s.person(1, "Ann", "Lee", 2);
    s.event(345, "1850-07-04");
    auto town = s.make(PC::GLOBALADDRESS, 678);
    Store::setUser(*town, rec::globaladdress::user::GEDCOM_PLAC, "London");
    s.pl->get(345)->fwdiid = 678;
    auto priv = s.make(PC::PRIVATEEVENT, 346);
    priv->fwdiid = 345;
    // The birth slot holds the private event's id: 346 leads through fwdiid to event 345 for the
    // date, and from there to address 678 for the place.
    p->getObjInt(rec::person::slot::BIRTH_EVENT)->setInt(346);
    QC qc(nullptr);
    qc.setFile(s.pl);
    vexomir::BZ buf(128);
    EXPECT_EQ(utf8(qc.getYears(*p, buf)),
              "(1850-????"
              ")");
    EXPECT_EQ(utf8(qc.getEventDateAndAddr(346, buf)), "04 Jul 1850  London");
    EXPECT_EQ(utf8(qc.getEventDateAndAddr(1, buf)), "");
    // 999 names no record. With the link broken the whole text is empty, and nothing of the former
    // date is left in the reused buffer.
    priv->fwdiid = 999;
    EXPECT_EQ(utf8(qc.getEventDateAndAddr(346, buf)), "");
    s.pl->get(345)->editSdp().date1 = text("-07-04");
    EXPECT_EQ(utf8(qc.getYears(*p, buf)),
              "(????"
              "-????"
              ")");
}

TEST(QCHelpers, GenerationAndRelationshipLabels) {
    EXPECT_EQ(QC::getParentage(1).toUtf8(), "Subject");
    EXPECT_EQ(QC::getParentage(2).toUtf8(), "Parents");
    EXPECT_EQ(QC::getParentage(3).toUtf8(), "Grand Parents");
    EXPECT_EQ(QC::getParentage(5).toUtf8(), "Great Great Grand Parents");
    // From generation 6 on, the greats are written as G and the generation less 3, so 6 gives G3
    // and 40 gives G37.
    EXPECT_EQ(QC::getParentage(6).toUtf8(), "G3 Grand Parents");
    EXPECT_EQ(QC::getParentage(40).toUtf8(), "G37 Grand Parents");
    EXPECT_EQ(QC::getOffspring(4).toUtf8(), "Great Grand Children");
    for (int n : {0, -1, 41, 93}) EXPECT_EQ(QC::getOffspring(n).toUtf8(), "") << n;
    // The argument is an Ahnentafel number as text: the father of n is 2n, the mother 2n+1, so 7
    // is the mother's mother. 31 ends generation 5 (G2) and 32 opens generation 6 (G3). 8388607 is
    // 2^23 - 1, the last number of generation 23; the next one gives an empty label.
    for (auto [n, r] : {std::pair{"1", "Subject"},
                        {"2", "Father"},
                        {"3", "Mother"},
                        {"7", "Grandmother"},
                        {"8", "G-Grandfather"},
                        {"31", "G2-Grandmother"},
                        {"32", "G3-Grandfather"},
                        {"8388607", "G20-Grandmother"},
                        {"8388608", ""},
                        {"123456789012", ""}})
        EXPECT_EQ(QC::getRelationship(n).toUtf8(), r) << n;
}

TEST(QCLists, ValueCountsFoldCaseButNotAccents) {
    Store s;
    auto a = s.person(1, "Mary", "Dijk", 2);
    Store::setUser(*s.pl->get(201), rec::surname::user::PREFIX, "van");
    s.person(2, "MARY", "Dijk", 2);
    s.person(3, "María", "", 2);
    s.person(4, "Maria", "", 2);
    auto empty = s.make(PC::SURNAME, 250);
    auto prefixOnly = s.make(PC::SURNAME, 251);
    Store::setUser(*prefixOnly, rec::surname::user::PREFIX, "de");
    QC qc(nullptr);
    // The prefix is part of the counted value, so VAN DIJK and DIJK are separate lines. Record 250
    // has neither prefix nor name: it adds no line and is left out of the total of 3 too.
    EXPECT_EQ(dataLines(s.run(qc, "RPT161", nullptr)), (Lines{"01  DE ", "01  DIJK", "01  VAN DIJK"}));
    EXPECT_EQ(s.run(qc, "RPT161", nullptr).end()[-3],
              "Number of Surnames listed:  3    Total Surname Records:  3");
    EXPECT_TRUE(qc.isSortable());
    EXPECT_EQ(qc.getSortStartCol(), 3);  // 17 records: two-digit counts
    Lines forenames = dataLines(s.run(qc, "RPT162", nullptr));
    EXPECT_EQ(forenames, (Lines{"01  MARIA", "01  MARÍA", "02  MARY"}));
}

TEST(QCLists, SameValueListsCompareExactly) {
    Store s;
    auto sel = s.person(1, "Jan", "Smith", 1);
    s.person(2, "Ann", "Smith", 2);
    s.person(3, "Bob", "SMITH", 1);
    auto twice = s.person(4, "Cy", "Smith", 1);
    // A second Smith record on the same person: Cy is listed once for each matching record, so the
    // count of 3 covers lines, not people.
    s.nameRecord(*twice, PC::SURNAME, 300, "Smith", rec::person::slot::SURNAMES);
    QC qc(nullptr);
    Lines lines = s.run(qc, "RPT170", sel.get());
    // This report has five lines in front and two behind, so dataLines does not fit. Jan, the
    // selected person, is not in his own list.
    Lines body(lines.begin() + 5, lines.end() - 2);
    EXPECT_EQ(body, (Lines{"[000004] Smith-Smith, Cy  b. (not recorded)",
                           "[000004] Smith-Smith, Cy  b. (not recorded)",
                           "[000002] Smith, Ann  b. (not recorded)", "", "Number listed:  3"}));
    EXPECT_FALSE(qc.isSortable());
}

TEST(QCLists, WholeFileListsBySex) {
    Store s;
    s.person(1, "Al", "Ash", rec::code::sex::MALE);
    s.person(2, "Bea", "Ash", rec::code::sex::FEMALE);
    s.person(3, "Cy", "Ash", 0);
    s.person(4, "Di", "Ash", 99);
    QC qc(nullptr);
    EXPECT_EQ(dataLines(s.run(qc, "RPT142", nullptr)), (Lines{"[000001]  Ash, Al  b. (not recorded)"}));
    EXPECT_EQ(dataLines(s.run(qc, "RPT144", nullptr)),
              (Lines{"[000004]  Ash, Di  (???"
                     ")  b. (not recorded)",
                     "[000003]  Ash, Cy  (unset)  b. (not recorded)"}));
    // [000004] takes eight characters, so sorting starts right behind the id.
    EXPECT_EQ(qc.getSortStartCol(), 8);
    Lines names = dataLines(s.run(qc, "RPT152", nullptr));
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(names.back(), "[000101] Al  (used by [1] Ash, Al  b. (not recorded))");
    EXPECT_EQ(names[0], "[000104] Di  (used by [4] Ash, Di  b. (not recorded))");
}

TEST(QCLists, IntegrityLists) {
    Store s;
    auto a = s.person(1, "Al", "Ash", 1);
    auto b = s.person(2, "Bea", "Ash", 2);
    auto c = s.person(3, "Cy", "", 1);
    s.couple(10, 1, 2);  // childless
    auto withChild = s.couple(11, 1, 0);
    s.child(12, *withChild, *c);  // Al is a parent elsewhere
    s.couple(13, 2, 77);          // partner 77 names no record
    auto edu1 = s.make(PC::EDUCATION, 20);
    Store::setUser(*edu1, rec::career::user::DESCRIPTION, "School");
    auto edu2 = s.make(PC::EDUCATION, 21);
    auto addr = s.make(PC::GLOBALADDRESS, 22);
    auto edu3 = s.make(PC::EDUCATION, 23);
    // Record 23 has no description, like 21; the address link is the one difference, and it keeps
    // 23 out of RPT190.
    edu3->fwdiid = 22;
    for (int id : {20, 21, 23}) b->getObjIds(rec::person::slot::EDUCATIONS)->add(id);
    QC qc(nullptr);
    // Both of Bea's couples are without children. Al shares couple 10 with her but has Cy in
    // couple 11, so he is not listed.
    EXPECT_EQ(dataLines(s.run(qc, "RPT183", nullptr)), (Lines{"[000002]  Ash, Bea  b. (not recorded)"}));
    EXPECT_EQ(dataLines(s.run(qc, "RPT181", nullptr)),
              (Lines{"[000002]  Ash, Bea  b. (not recorded)", "[000001]  Ash, Al  b. (not recorded)"}));
    EXPECT_EQ(dataLines(s.run(qc, "RPT184", nullptr)), (Lines{"[000003] , Cy  b. (not recorded)"}));
    EXPECT_EQ(dataLines(s.run(qc, "RPT190", nullptr)),
              (Lines{"[000002] Ash, Bea  b. (not recorded)  [20] School",
                     "[000002] Ash, Bea  b. (not recorded)  [21] (none)"}));
    EXPECT_EQ(s.run(qc, "RPT190", nullptr).end()[-3], "Number listed:  2");
    EXPECT_TRUE(qc.isSortable());
    EXPECT_EQ(qc.getSortStartCol(), 8);

    Store none;
    // An empty store still gives a full frame. RPT182 and RPT183 put (none) into it, while RPT180
    // leaves just the seven frame lines.
    EXPECT_EQ(dataLines(none.run(qc, "RPT182", nullptr)), (Lines{"(none)"}));
    EXPECT_EQ(dataLines(none.run(qc, "RPT180", nullptr)), Lines{});
    EXPECT_EQ(dataLines(none.run(qc, "RPT183", nullptr)), (Lines{"(none)"}));
}

TEST(QCLists, RecordLinesThatNoReportCalls) {
    Store s;
    auto p = s.person(1, "Al", "Ash", 1);
    auto t = s.nameRecord(*p, PC::TITLE, 30, "Sir", rec::person::slot::TITLES);
    t->type2 = 1;
    auto lone = s.make(PC::FORENAME, 31);
    auto c = s.couple(10, 1, 0);
    auto f = s.make(PC::PARENTAGE, 11);
    f->fwdiid = 10;
    auto dangling = s.make(PC::SURNAME, 32);
    dangling->editRefby().add(99);
    QC qc(nullptr);
    qc.setFile(s.pl);
    // Taken before any line is written and read at the end, so v has to be the very list that the
    // calls below append to, in their order.
    auto v = qc.getPreviousReport();
    qc.title1(*t, true);
    qc.title1(*t, false);
    qc.forename1(*lone, false);
    qc.surname2(*dangling);
    qc.parentage1(*f, true);
    qc.pitk(PC::ARCHIVE, "ARCHIVES");
    EXPECT_EQ(qc.totalCounted(), 0);
    qc.pitk(PC::PERSON, "PERSONS");
    EXPECT_EQ(qc.totalCounted(), 1);
    // A failed check also writes a line, one text for a target that does not exist and another for
    // a target without a link back. A passed check writes nothing.
    EXPECT_FALSE(qc.checkRef(*f, 77));
    EXPECT_FALSE(qc.checkRef(*f, 10));  // the couple lists the parentage in no refby
    EXPECT_TRUE(qc.checkRef(*p, 30));   // the title names its person in refby
    std::string pos = PA::getTitlePosition(1).toUtf8();
    EXPECT_EQ(Store::lines(*v),
              (Lines{
                  "[000030] TITLE=Sir  (TYPE=" + pos + ")  (used by [1] Ash, Al  b. (not recorded))",
                  "[000030] Sir  (Type=" + pos + ")  (used by [1] Ash, Al  b. (not recorded))",
                  "[000031] (none)  (unreferenced)",
                  "[000032] (none)",
                  "[000011] PARENTAGE COUPLE=000010 CHILD=?",
                  "000000  ARCHIVES",
                  "000001  PERSONS",
                  "000011 refers forward to null 000077",
                  "000011 missing referback in 000010 " + PA::getRecordTypeName(PC::COUPLE).toUtf8(),
              }));
}

TEST(QCLists, ALineTooLongIsCutAndTheRunGoesOn) {
    Store s;
    auto p = s.person(1, "Al", "Ash", 1);
    s.person(2, "Bo", "Ash", 1);
    s.event(20, "1850", 21, p.get(), rec::person::slot::BIRTH_EVENT);
    auto town = s.make(PC::GLOBALADDRESS, 22);
    Store::setUser(*town, rec::globaladdress::user::GEDCOM_PLAC, std::string(5000, 'x').c_str());
    s.pl->get(20)->fwdiid = 22;
    QC qc(nullptr);
    qc.setFile(s.pl);
    Lines lines = s.run(qc, "RPT140", nullptr);
    ASSERT_GE(lines.size(), 6u);
    const std::string& cut = lines[4];
    EXPECT_EQ(cut.size(), 1024u);
    EXPECT_EQ(cut.compare(0, 8, "[000001]"), 0);
    // 1021 characters are kept and three dots added, which makes 1024; from position 1000 that
    // leaves 21 x and the dots.
    EXPECT_EQ(cut.substr(1000), std::string(21, 'x') + "...");
    EXPECT_EQ(lines[3].compare(0, 8, "[000002]"), 0);
    EXPECT_EQ(lines.end()[-3], "Number listed:  2");
    // Seven frame lines and one for ASH, which both persons share: the cut line must not disturb
    // the next run on the same QC.
    EXPECT_EQ(s.run(qc, "RPT161", nullptr).size(), 8u);
}

}  // namespace
}  // namespace stirpola
