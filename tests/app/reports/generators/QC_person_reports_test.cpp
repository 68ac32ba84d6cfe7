// tests/app/reports/generators/QC_person_reports_test.cpp - person report texts of a small hand-made family,
// line by line.
#include <gtest/gtest.h>

#include "tests/app/model/model_test_util.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using testing::text;
using Lines = std::vector<std::string>;

// Follows the line count on the last line of a full report. The index card has name and version in
// its own expected text, so a change of version has to be made there as well.
const std::string FOOTER_VERSION = "   Produced by  Stirpola Suite 0.1.0";

/// Hans and Zoë with their children Anna and Karl; Karl and Anna's son Otto (pedigree
/// collapse); Hans's second couple without a partner, with daughter Lise. Hans's birth is circa
/// 1850; the couple of Hans and Zoë married in Zürich.
struct Family : Store {
    // Fixed ids below 40 belong to the family: persons 1 to 6, couples 10, 14 and 15, parentages
    // 11, 12, 13 and 16, events 20 to 22, and the address, job and nationality at 23, 30 and 31.
    // Tests that add records of their own start at 40.
    Ref<PA> hans, zoe, anna, karl, otto, lise, first, second, inner;
    Family() {
        pl->setFileName(String("family.per"));
        hans = person(1, "Hans", "Müller", rec::code::sex::MALE);
        zoe = person(2, "Zoë", "Dupré", rec::code::sex::FEMALE);
        anna = person(3, "Anna", "Müller", rec::code::sex::FEMALE);
        karl = person(4, "Karl", "Müller", rec::code::sex::MALE);
        otto = person(5, "Otto", "Müller", rec::code::sex::MALE);
        lise = person(6, "Lise", "Müller", rec::code::sex::FEMALE);
        // Event 21 holds the date and 20 is the private event in Hans's birth slot; the card shows
        // the pair as [20,21].
        auto born = event(21, "1850", 20, hans.get(), rec::person::slot::BIRTH_EVENT);
        pl->get(21)->editSdp().date1type = RB::ABT;
        first = couple(10, 1, 2);
        child(11, *first, *anna);
        child(12, *first, *karl);
        // No private event is made for the wedding, so the card shows 0 in its place: [0,22].
        auto wedding = event(22, "1875-05-01");
        auto town = make(PC::GLOBALADDRESS, 23);
        setUser(*town, rec::globaladdress::user::GEDCOM_PLAC, "Zürich");
        wedding->fwdiid = 23;
        first->fwdiid = 22;
        // Karl and Anna are brother and sister, which gives Otto the same two grandparents on both
        // sides.
        inner = couple(14, 4, 3);
        child(13, *inner, *otto);
        // Partner id 0 stands for no recorded partner; the reports show it as (not recorded) or
        // (not known).
        second = couple(15, 1, 0);
        child(16, *second, *lise);
        auto job = make(PC::OCCUPATION, 30);
        setUser(*job, rec::career::user::DESCRIPTION, "Miller");
        setUser(*job, rec::career::user::ROLE, "master");
        job->editEdp().date1 = text("1900-01");
        hans->getObjIds(rec::person::slot::OCCUPATIONS)->add(30);
        auto nat = make(PC::NATIONALITY, 31);
        setUser(*nat, rec::culture::user::ABBREVIATION, "CH");
        zoe->getObjIds(rec::person::slot::NATIONALITIES)->add(31);
    }
};

TEST(QCTexts, IndexCardOfAPersonWithTwoCouples) {
    Family f;
    QC qc(nullptr);
    EXPECT_EQ(f.run(qc, "RPT103", f.hans.get()), (Lines{
                                                     "MÜLLER,  Hans  (1850-????"
                                                     ")    [1]",
                                                     "",
                                                     "Natural parents not recorded",
                                                     "b. ?? ??? 1850  [20,21]",
                                                     "d. (not recorded)",
                                                     "m. Zoë DUPRÉ 01 May 1875  [0,22]  Zürich  [23]",
                                                     "      1. MÜLLER, Anna    [3]",
                                                     "      2. MÜLLER, Karl    [4]",
                                                     "m. (not recorded) (not recorded)",
                                                     "      1. MÜLLER, Lise    [6]",
                                                     "o. ?????"
                                                     "-??"
                                                     "-??"
                                                     " - ?? Jan 1900  Miller master  [30]",
                                                     "e. (none recorded)",
                                                     "n. (none recorded)",
                                                     "r. (none recorded)",
                                                     "",
                                                     "Produced 2026-01-02 03:04:05  by  Stirpola Suite 0.1.0",
                                                     "Data from File:  family.per",
                                                 }));
    EXPECT_FALSE(qc.isSortable());
    // The two reports give the same text for Hans. Comparing them whole works because the produced
    // time is fixed as well.
    EXPECT_EQ(f.run(qc, "RPT104", f.hans.get()), f.run(qc, "RPT105", f.hans.get()));
    Lines lise = f.run(qc, "RPT103", f.lise.get());
    EXPECT_EQ(lise[0],
              "MÜLLER,  Lise  (????"
              "-????"
              ")    [6]");
    // Lise's sex chooses the word daughter. The missing mother is still named as (not recorded),
    // and both the couple and the parentage that links Lise to it are cited.
    EXPECT_EQ(lise[2], "daughter of Hans MÜLLER [1] and (not recorded)    Couple [15]  Parentage [16]");
    Lines zoe = f.run(qc, "RPT103", f.zoe.get());
    EXPECT_EQ(zoe[5], "m. Hans MÜLLER 01 May 1875  [0,22]  Zürich  [23]");
    EXPECT_EQ(zoe[10],
              "n. ?????"
              "-??"
              "-??"
              "  CH  [31]");
}

TEST(QCTexts, AdoptedPartnerIsNoNaturalParentage) {
    Family f;
    // Parentage 16 links Lise to couple 15. Marking it as adopted is the only change to the
    // family, and it turns the parents line into the one for unrecorded parents.
    f.pl->get(16)->type5 = static_cast<int8_t>(rec::code::parentage::ADOPTED);
    QC qc(nullptr);
    EXPECT_EQ(f.run(qc, "RPT103", f.lise.get())[2], "Natural parents not recorded");
}

TEST(QCTexts, AhnentafelWithPedigreeCollapse) {
    Family f;
    QC qc(nullptr);
    // The father of n is 2n and the mother 2n+1. Karl (2) and Anna (3) share their parents, so
    // Hans is 4 and 6 and Zoë 5 and 7; the later number points back to the first. The 6 recorded
    // ancestors are numbers 2 to 7, without the subject, and 4 of them are different people. The
    // last line counts the 24 lines before it.
    EXPECT_EQ(f.run(qc, "RPT110", f.otto.get()),
              (Lines{
                  "RPT110 Selected Person Ahnentafel List          Date Produced:  2026-01-02 03:04:05",
                  "File name: family.per",
                  "",
                  "Selected Person:  Müller, Otto  [5]",
                  "",
                  "Generation 1:  Subject",
                  "1  [5]  Müller, Otto  b. (not recorded)",
                  "",
                  "Generation 2:  Parents",
                  "2  [4]  Müller, Karl  b. (not recorded)",
                  "3  [3]  Müller, Anna  b. (not recorded)",
                  "",
                  "Generation 3:  Grand Parents",
                  "4  [1]  Müller, Hans  b. ?? ??? 1850",
                  "5  [2]  Dupré, Zoë  b. (not recorded)",
                  "6  [1]  Müller, Hans  b. ?? ??? 1850  (see 4)",
                  "7  [2]  Dupré, Zoë  b. (not recorded)  (see 5)",
                  "",
                  "Number of recorded ancestors: 6  (4 unique individuals)",
                  "",
                  "The following individuals appear more than once:",
                  "[000001]  Müller, Hans  b. ?? ??? 1850  (2 times, gen 3-3)",
                  "[000002]  Dupré, Zoë  b. (not recorded)  (2 times, gen 3-3)",
                  "",
                  "End of Report - Number of Lines 24" + FOOTER_VERSION,
              }));
}

TEST(QCTexts, AncestorListShowsMissingPartners) {
    Family f;
    QC qc(nullptr);
    Lines lines = f.run(qc, "RPT111", f.lise.get());
    Lines body(lines.begin() + 4, lines.end());
    // Couple 15 has no second partner: the gap is shown as id 000000 but not counted, which leaves
    // Hans as the 1 ancestor. Nobody appears twice, so the part for repeated persons is absent.
    // The 17 includes the four header lines cut off above.
    EXPECT_EQ(body, (Lines{
                        "",
                        "Generation 1:  Subject",
                        "[000006]  Müller, Lise  b. (not recorded)",
                        "--Parents: [15]",
                        "----[000001]  Müller, Hans  b. ?? ??? 1850",
                        "----[000000]  (not known)",
                        "",
                        "Generation 2:  Parents",
                        "[000001]  Müller, Hans  b. ?? ??? 1850",
                        "--Parents: (not known)",
                        "",
                        "Number of recorded ancestors: 1  (1 unique individuals)",
                        "",
                        "End of Report - Number of Lines 17" + FOOTER_VERSION,
                    }));
}

TEST(QCTexts, DescendantsInEachWalkMode) {
    Family f;
    QC qc(nullptr);
    Lines all = f.run(qc, "RPT121", f.zoe.get());
    Lines body(all.begin() + 4, all.end() - 2);
    // Otto is met under Anna and again under Karl, since both belong to couple 14. The second
    // mention points to generation 3, where he has a single entry. The total of 4 is Anna, Karl
    // and Otto twice, and 3 of them are different people.
    EXPECT_EQ(body, (Lines{
                        "",
                        "Generation 1:  Subject",
                        "[000002] Dupré, Zoë  b. (not recorded)",
                        "--Couple: [10] with [1] Müller, Hans  b. ?? ??? 1850",
                        "----[000003] Müller, Anna  b. (not recorded)",
                        "----[000004] Müller, Karl  b. (not recorded)",
                        "",
                        "Generation 2:  Children",
                        "[000003] Müller, Anna  b. (not recorded)",
                        "--Couple: [14] with [4] Müller, Karl  b. (not recorded)",
                        "----[000005] Müller, Otto  b. (not recorded)",
                        "[000004] Müller, Karl  b. (not recorded)",
                        "--Couple: [14] with [3] Müller, Anna  b. (not recorded)",
                        "----[000005] Müller, Otto  b. (not recorded)  (see gen 3)",
                        "",
                        "Generation 3:  Grand Children",
                        "[000005] Müller, Otto  b. (not recorded)",
                        "",
                        "Number of recorded descendants: 4  (3 unique individuals)",
                        "",
                        "The following individuals appear more than once:",
                        "[000005]  Müller, Otto  b. (not recorded)  (2 times, gen 3-3)",
                    }));
    // The female-line walk goes on through daughters: Anna is listed and Karl is not. Anna's son
    // Otto is not counted either, so the total is 1.
    Lines daughters = f.run(qc, "RPT123", f.zoe.get());
    EXPECT_NE(std::find(daughters.begin(), daughters.end(), "----[000003] Müller, Anna  b. (not recorded)"),
              daughters.end());
    EXPECT_EQ(std::find(daughters.begin(), daughters.end(), "----[000004] Müller, Karl  b. (not recorded)"),
              daughters.end());
    EXPECT_NE(std::find(daughters.begin(), daughters.end(),
                        "Number of recorded female lines descendants: 1  (1 unique individuals)"),
              daughters.end());
}

TEST(QCTexts, SummaryDetailsSectionsWhenNothingIsLinked) {
    Family f;
    QC qc(nullptr);
    Lines lines = f.run(qc, "RPT101", f.karl.get());
    ASSERT_GE(lines.size(), 9u);
    // Seven sections stand before the two closing lines. The spaces after a colon differ, one or
    // two, and are part of the expected text.
    Lines tail(lines.end() - 9, lines.end() - 2);
    EXPECT_EQ(tail, (Lines{"Addresses: (none recorded)", "Events: (none recorded)", "Groups: (none recorded)",
                           "Medical:  (no record)", "Evidence:  (none recorded)", "Notes:  (none recorded)",
                           "Tasks:  (none recorded)"}));
    EXPECT_EQ(lines[3],
              "MÜLLER,  Karl  (????"
              "-????"
              ")    [4]");
    EXPECT_EQ(lines[5], "son of Hans MÜLLER [1] and Zoë DUPRÉ [2]    Couple [10]  Parentage [12]");
}

TEST(QCTexts, RecordStatisticsCountEverySlot) {
    Family f;
    auto med = f.make(PC::MEDICAL, 40);
    // The medical slot holds a single id, set through getObjInt, while a slot such as occupations
    // holds a list that ids are added to.
    f.hans->getObjInt(rec::person::slot::MEDICAL)->setInt(40);
    QC qc(nullptr);
    Lines lines = f.run(qc, "RPT109", f.hans.get());
    Lines body(lines.begin() + 3, lines.end());
    // A slot without records still gets its line, and the total is the sum of the counts: 1 + 1 +
    // 2 + 1 + 1 + 1 = 7. The one event is the birth; the wedding hangs on the couple and is not
    // counted for Hans.
    EXPECT_EQ(body, (Lines{"Selected Person:  Müller, Hans  [1]",
                           "",
                           "000001  SURNAMES",
                           "000001  FORENAMES",
                           "000000  TITLES",
                           "000002  COUPLES",
                           "000000  PARENTAGE",
                           "000001  MEDICAL",
                           "000000  EDUCATION",
                           "000001  OCCUPATION",
                           "000000  NATIONALITY",
                           "000000  RELIGION",
                           "000000  ADDRESSES",
                           "000001  EVENTS",
                           "000000  EVIDENCE",
                           "000000  GROUPS",
                           "000000  NOTE RECORDS",
                           "000000  TASK RECORDS",
                           "000000  OTHER IDS",
                           "",
                           "Number listed:  7",
                           "",
                           "End of Report - Number of Lines 25" + FOOTER_VERSION}));
}

TEST(QCTexts, CouplesSiblingsAndCousins) {
    Family f;
    QC qc(nullptr);
    BZ work(256);
    // Each result is turned into a string of its own before the next call gets the same work
    // buffer.
    std::string first = testing::utf8(PA::getCoupleDoubleSurname(*f.pl, f.first.get(), work));
    std::string second = testing::utf8(PA::getCoupleDoubleSurname(*f.pl, f.second.get(), work));
    Lines couples = f.run(qc, "RPT125", f.hans.get());
    EXPECT_EQ(
        Lines(couples.begin() + 5, couples.end() - 2),
        (Lines{"[000010] " + first + "  Number of children: 2",
               "[000015] " + second + "  Number of children: 1", "", "Number of recorded couples:  2"}));
    Lines siblings = f.run(qc, "RPT126", f.anna.get());
    ASSERT_GE(siblings.size(), 8u);
    EXPECT_EQ(siblings[6], "[4]  Müller, Karl  b. (not recorded)");
    // Lise shares only her father with Anna and is not counted as a sibling.
    EXPECT_EQ(siblings[8], "Number of recorded siblings:  1");
    // Otto's parents are both children of Hans and Zoë, and their only couple is Otto's own.
    Lines cousins = f.run(qc, "RPT127", f.otto.get());
    EXPECT_EQ(cousins[5].substr(0, 20), "GrandParent Couple: ");
    EXPECT_EQ(cousins.end()[-3], "Number of recorded cousins:  0");
}

// Anna's father Hans has a second couple (with Lise) and her mother Zoë one of her own (with
// Max): both are her parents' couples, and their children are her half-sisters and
// half-brothers, not her cousins. Hans's brother Fritz's daughter Gret is her one cousin.
TEST(QCTexts, CousinsLeaveOutEveryCoupleOfAParent) {
    Family f;
    f.person(40, "Jakob", "Müller", rec::code::sex::MALE);
    f.person(41, "Vreni", "Keller", rec::code::sex::FEMALE);
    auto fritz = f.person(42, "Fritz", "Müller", rec::code::sex::MALE);
    auto gret = f.person(43, "Gret", "Müller", rec::code::sex::FEMALE);
    f.person(44, "Paul", "Weber", rec::code::sex::MALE);
    auto max = f.person(45, "Max", "Weber", rec::code::sex::MALE);
    auto grand = f.couple(50, 40, 41);
    f.child(51, *grand, *f.hans);
    f.child(52, *grand, *fritz);
    // Fritz's couple has no second partner, yet Gret must still be found through it.
    auto uncle = f.couple(53, 42, 0);
    f.child(54, *uncle, *gret);
    f.person(46, "Louis", "Dupré", rec::code::sex::MALE);
    auto zoeParents = f.couple(55, 46, 0);
    f.child(56, *zoeParents, *f.zoe);
    // Paul (44) is the partner here; Max (45) is the child of this couple and so Anna's
    // half-brother.
    auto zoeSecond = f.couple(57, 44, 2);
    f.child(58, *zoeSecond, *max);
    QC qc(nullptr);
    Lines cousins = f.run(qc, "RPT127", f.anna.get());
    std::string all;
    // Joined with line breaks so that one search can cover two neighbouring lines.
    for (const std::string& l : cousins) all += l + "\n";
    EXPECT_NE(all.find("Uncle/Aunt Couple: "), std::string::npos) << all;
    // The line of couple 53 ends with its id and Gret's line must come directly after it, so she
    // is listed under her own parent couple.
    EXPECT_NE(all.find("[53]\n[43]  Müller, Gret"), std::string::npos) << all;
    // Persons are searched as an id with two spaces behind it, couples as an id at the end of a
    // line. Lise and Max are 6 and 45, their parent couples 15 and 57.
    for (const char* half : {"[6]  ", "[45]  ", "[15]\n", "[57]\n"})
        EXPECT_EQ(all.find(half), std::string::npos) << half << "\n" << all;
    EXPECT_EQ(cousins.end()[-3], "Number of recorded cousins:  1") << all;
    // Hans's and Zoë's own parent couples are listed, each grandparent couple once per parent.
    EXPECT_NE(all.find("GrandParent Couple: "), std::string::npos);
    // 50 is the couple of Hans's parents and 55 that of Zoë's father, so both sides of Anna's
    // family are walked.
    EXPECT_NE(all.find("[50]\n"), std::string::npos) << all;
    EXPECT_NE(all.find("[55]\n"), std::string::npos) << all;
}

}  // namespace
}  // namespace stirpola
