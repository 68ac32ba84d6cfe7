// tests/app/gedcom/RW_end_of_file_test.cpp - the fix-ups at the end of a GEDCOM load and the exact layout of its load report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/gedcom/gedcom_loader.h"
#include "tests/app/gedcom/gedcom_fixtures.h"
#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::String;

namespace {

std::vector<std::string> lines(const vexomir::Ref<vexomir::BP>& l) {
    return l ? Bound::text(*l) : std::vector<std::string>{};
}

}  // namespace

TEST(RWEndOfFile, ReportOfAFileWithNothingToReport) {
    Bound b;
    b.feed({{"0 HEAD"}, {"0 TRLR"}});
    GedcomLoadReport handed = b.rw.EofProcessing();
    EXPECT_EQ(b.report(), (std::vector<std::string>{
                              "Stirpola  -  GEDCOM File Load Report for test.ged", "", "Nothing to report", "",
                              "End of File Load Report", "", "GEDCOM Record Count", "00000 INDI", "00000 FAM",
                              "00000 Total Gedcom Records input", "End of GEDCOM Record Count"}));
    EXPECT_EQ(handed.name.toUtf8(), "test");
    EXPECT_EQ(handed.lines.get(), b.pl().loaderr.get()) << "the store's lines themselves";
}

TEST(RWEndOfFile, CountsOnlyWhatWasThereAndWideCounts) {
    Bound b;
    b.feed({{"0 @I1@ INDI"}, {"0 @I2@ INDI"}, {"0 @I3@ INDI"}, {"0 @F1@ FAM"}, {"0 @N1@ NOTE a"},
            {"0 @N2@ NOTE b"}, {"0 @X1@ WHAT"}, {"0 @C1@ CSTA"}});
    b.rw.EofProcessing();
    auto r = b.report();
    EXPECT_EQ(std::vector<std::string>(r.end() - 7, r.end()),
              (std::vector<std::string>{"GEDCOM Record Count", "00003 INDI", "00001 FAM", "00002 NOTE", "00001 other",
                                        "00007 Total Gedcom Records input", "End of GEDCOM Record Count"}));
    // The unrecognised record was reported, so no "Nothing to report".
    for (const auto& l : r) EXPECT_NE(l, "Nothing to report");

    // A count past five digits is written whole.
    Bound w;
    vexomir::BP rec;
    for (int i = 0; i < 123456; ++i) {
        rec.removeAll();
        rec.add(String("0 @I" + std::to_string(i) + "@ INDI"));
        w.rw.processGEDRecord(rec);
    }
    w.rw.EofProcessing();
    EXPECT_TRUE(w.reported("123456 INDI"));
    EXPECT_TRUE(w.reported("123456 Total Gedcom Records input"));
}

TEST(RWEndOfFile, ReportNames) {
    struct Case { const char* file; const char* name; } cases[] = {
        {"C:\\DATA\\smith.family.ged", "smith"},
        {"/home/u/DATA/jones.ged", "jones"},
        {"plain.name.ged", "plain"},
        {"noext", "noext"},
    };
    for (const auto& c : cases) {
        Bound named;
        named.pl().setFileName(String(c.file));
        EXPECT_EQ(named.rw.EofProcessing().name.toUtf8(), c.name) << c.file;
    }

    // No file name: the report stays in the store, the run log says why.
    Bound b;
    b.pl().setFileName(String(""));
    std::vector<std::string> log;
    RW::setRunLogSink([&](const String& s) { log.push_back(s.toUtf8()); });
    GedcomLoadReport handed = b.rw.EofProcessing();
    RW::setRunLogSink({});
    EXPECT_EQ(log, (std::vector<std::string>{"GedcomLoad Load Report Filename empty"}));
    EXPECT_FALSE(handed.lines);
    EXPECT_TRUE(handed.name.isNull());
}

TEST(RWEndOfFile, ComputerFileTitlesFromFileNames) {
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 OBJE", "2 FILE c:\\pics\\a.jpg", "1 OBJE", "2 FILE pics/b.gif", "1 OBJE",
             "2 FILE photo.jpg", "1 OBJE", "2 FILE dir/"}});
    b.rw.EofProcessing();
    std::map<std::string, std::string> titles;
    for (auto it = b.pl().getIndexIterator(PC::COMPUTERFILE); it.hasNext();) {
        auto f = it.next();
        titles[user(*f, rec::computerfile::user::ORIGINAL_NAME)] =
            user(*f, rec::computerfile::user::DESCRIPTION);
    }
    EXPECT_EQ(titles["c:\\pics\\a.jpg"], "a.jpg");
    EXPECT_EQ(titles["pics/b.gif"], "b.gif");
    EXPECT_EQ(titles["photo.jpg"], "");
    EXPECT_EQ(titles["dir/"], "");
}

TEST(RWEndOfFile, EvidenceDescriptionsFromOwnerFilesTextAndNotes) {
    Bound b;
    std::string longNote(150, 'n');
    b.feed({{"0 @F1@ FAM", "1 SOUR @S1@", "1 MARR", "2 SOUR @S2@"},
            {"0 @S1@ SOUR", "1 NOTE x"},
            {"0 @S2@ SOUR"},
            {"0 @S3@ SOUR", "1 TEXT Transcribed", "1 NOTE y"},
            {"0 @S4@ SOUR", std::string("1 NOTE " + longNote).c_str()},
            {"0 @S5@ SOUR", "1 TITL Kept"}});
    setUserLine(*b.byXref("F1"), 1, chars("The Smiths"));
    b.rw.EofProcessing();
    EXPECT_EQ(user(*b.byXref("S1"), 1), "The Smiths");
    auto s2 = b.byXref("S2");
    // Cited by an event: the event's description and its category text.
    auto pe = b.pl().get(s2->refby->get(0));
    auto owner = b.pl().get(pe->refby->get(0));
    ASSERT_EQ(owner->type, PC::GLOBALEVENT);
    EXPECT_EQ(user(*s2, rec::globalevidence::user::DESCRIPTION),
              user(*owner, rec::globalevent::user::EVENT_NAME));
    EXPECT_EQ(user(*s2, rec::globalevidence::user::OTHER_CATEGORY),
              user(*owner, rec::globalevent::user::OTHER_EVENT_TYPE));
    EXPECT_EQ(s2->type5, rec::code::evidcategory::UNKNOWN);
    EXPECT_EQ(user(*b.byXref("S3"), 1), "Transcribed");
    EXPECT_EQ(user(*b.byXref("S4"), 1), std::string(100, 'n'));
    EXPECT_EQ(user(*b.byXref("S5"), 1), "Kept");
}

TEST(RWEndOfFile, OtherIdentitiesIntoNotes) {
    Bound b;
    b.feed({{"0 @N1@ NOTE a"}, {"0 @N2@ NOTE b", "1 RIN 7", "1 REFN r", "2 TYPE t"}});
    b.rw.EofProcessing();
    EXPECT_EQ(lines(b.byXref("N1")->notes.ref()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(lines(b.byXref("N2")->notes.ref()),
              (std::vector<std::string>{"b", "OTHER IDENTITIES:", " N2", "RIN 7", "REFN r", "REFN.TYPE t"}));
}

TEST(RWEndOfFile, OtherIdentitiesOfRecordsGivenThemLateOrWithoutACrossReference) {
    // S1 is made by a citation, its cross-reference its only other id until its own record gives
    // it a RIN; the inline source has no cross-reference, only a REFN; I2 has its own alone.
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 SOUR @S1@", "1 SOUR inline text", "2 REFN x"},
            {"0 @I2@ INDI", "1 NOTE n"},
            {"0 @S1@ SOUR", "1 RIN 5"}});
    b.rw.EofProcessing();
    EXPECT_EQ(lines(b.byXref("S1")->notes.ref()),
              (std::vector<std::string>{"OTHER IDENTITIES:", " S1", "RIN 5"}));
    EXPECT_EQ(lines(b.byXref("I2")->notes.ref()), (std::vector<std::string>{"n"}));
    Ref<PA> i1 = b.byXref("I1");
    ASSERT_EQ(i1->evidid->size(), 2);
    Ref<PA> inlineSource = b.pl().get(b.pl().get(i1->evidid->get(1))->fwdiid);
    ASSERT_TRUE(inlineSource);
    EXPECT_EQ(lines(inlineSource->notes.ref()),
              (std::vector<std::string>{"inline text", "OTHER IDENTITIES:", "REFN x"}));
}

TEST(RWEndOfFile, OtherIdentitiesAlsoOfRecordsTheStoreHeldBefore) {
    // A reader bound to a store that already holds records reports their other ids at its end
    // as well as those of the records it read itself.
    Bound b;
    b.feed({{"0 @N1@ NOTE a", "1 RIN 7"}});
    RW second;
    second.setFile(&b.win, true);
    BP n2;
    for (const char* l : {"0 @N2@ NOTE b", "1 RIN 8"}) n2.add(String(l));
    second.processGEDRecord(n2);
    second.EofProcessing();
    EXPECT_EQ(lines(b.byXref("N1")->notes.ref()),
              (std::vector<std::string>{"a", "OTHER IDENTITIES:", " N1", "RIN 7"}));
    Ref<PA> n2rec = b.byXref("N2");
    ASSERT_TRUE(n2rec);
    EXPECT_EQ(lines(n2rec->notes.ref()),
              (std::vector<std::string>{"b", "OTHER IDENTITIES:", " N2", "RIN 8"}));
}

TEST(RWEndOfFile, OtherIdentitiesNotedOnceAcrossOurOwnExports) {
    // A file this program wrote: each record under the letter of its kind and its own id, its
    // notes holding the identities an earlier import noted (a REFN without TYPE comes back with
    // its "REFN.TYPE " line trimmed).
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 NOTE Met in 1850.", "2 CONT OTHER IDENTITIES:", "2 CONT  I44027",
             "2 CONT RIN 7", "2 CONT REFN r", "2 CONT REFN.TYPE", "1 RIN 7", "1 REFN r"},
            {"0 @I9@ INDI", "1 NOTE OTHER IDENTITIES:", "2 CONT  I3", "2 CONT RIN 8", "1 RIN 8"},
            {"0 @I3@ INDI", "1 NOTE OTHER IDENTITIES:", "2 CONT  I3", "2 CONT RIN 9", "1 RIN 9", "1 RIN 10"},
            {"0 @I4@ INDI", "1 NOTE RIN 5", "1 RIN 5"}});
    ASSERT_EQ(b.byXref("I1")->iid, 1);
    ASSERT_NE(b.byXref("I9")->iid, 9);
    b.rw.EofProcessing();
    // Back under its own id, with nothing new: no second block.
    EXPECT_EQ(lines(b.byXref("I1")->notes.ref()),
              (std::vector<std::string>{"Met in 1850.", "OTHER IDENTITIES:", " I44027", "RIN 7", "REFN r",
                                        "REFN.TYPE"}));
    // Under another id: its cross-reference is only the id it had in the store that wrote the
    // file, no identity of its own, so nothing is new either.
    EXPECT_EQ(lines(b.byXref("I9")->notes.ref()),
              (std::vector<std::string>{"OTHER IDENTITIES:", " I3", "RIN 8"}));
    // A new RIN: a whole block again.
    auto i3 = lines(b.byXref("I3")->notes.ref());
    EXPECT_EQ(std::count(i3.begin(), i3.end(), "OTHER IDENTITIES:"), 2);
    EXPECT_EQ(i3.back(), "RIN 10");
    // Lines a user wrote are no block an import noted.
    EXPECT_EQ(lines(b.byXref("I4")->notes.ref()).size(), 4u);
}

TEST(RWEndOfFile, RealFilesLoadCompletelyWithAReport) {
    for (const char* file : {"bronte.ged", "Queen.ged", "royal92.ged", "IrishKings-ansi.ged", "USPresidents-ibmpc.ged",
                             "bronte-utf16le-bom.ged", "ansel-diacritics.ged", "bach.ged", "bourbon.ged",
                             "IvarKingOfDublin.ged", "pres2020.ged"}) {
        std::string path = testing_support::gedcomFixture(file);
        if (!std::filesystem::exists(path)) continue;
        PlainGedcomWindow win;
        win.persons = vexomir::make<PL>();
        win.persons->setFastMode(true);
        win.persons->setFileName(String(path));
        RW rw;
        RW::setRunLogSink([](const String&) {});
        loadGedcomFile(rw, win, String(path));
        RW::setRunLogSink({});
        auto r = Bound::text(*win.persons->loaderr);
        ASSERT_GE(r.size(), 8u) << file;
        EXPECT_EQ(r[0], "Stirpola  -  GEDCOM File Load Report for " + path);
        // The UTF-16 copy of bronte.ged keeps its "1 CHAR UTF-8": read by its bytes, and said so.
        bool utf16 = std::string(file).find("utf16") != std::string::npos;
        EXPECT_EQ(r[2] == "HEAD.CHAR MISMATCH: UTF-8 named, file read as UTF-16", utf16)
            << file << ": " << r[2];
        EXPECT_EQ(r.back(), "End of GEDCOM Record Count") << file;
        // The total is every level-0 record but the header and the trailer, and the sum of the
        // counts by tag above it.
        int total = 0, byTag = 0;
        {
            std::ifstream in(path, std::ios::binary);
            std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), l;
            for (size_t a = 0; a < all.size();) {
                size_t b = all.find_first_of("\r\n", a);
                if (b == std::string::npos) b = all.size();
                l = all.substr(a, b - a);
                a = b + 1;
                size_t i = l.find_first_not_of(" \t\xEF\xBB\xBF");
                if (i != std::string::npos && l[i] == '0' && i + 1 < l.size() && l[i + 1] == ' ' &&
                    l.find("HEAD", i) != i + 2 && l.find("TRLR", i) != i + 2)
                    ++total;
            }
        }
        for (size_t i = 0; i + 2 < r.size(); ++i)
            if (r[i].size() > 6 && r[i][5] == ' ' && r[i].find_first_not_of("0123456789") == 5)
                byTag += std::stoi(r[i].substr(0, 5));
        if (!utf16) {
            EXPECT_EQ(byTag, total) << file;
        }
        total = byTag;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%05d Total Gedcom Records input", total);
        EXPECT_EQ(r[r.size() - 2], buf) << file;
        // No record of a reader left unread.
        // No record of these readers left unread (INDI records have a reader of their own).
        for (const auto& l : r)
            if (l.rfind("RECORD NOT READ", 0) == 0) {
                EXPECT_EQ(l.rfind("RECORD NOT READ: INDI", 0), 0u) << file << ": " << l;
            }
        // The SOUR, REPO, NOTE and OBJE records of these files hold only tags the readers know,
        // apart from a link tag of one program. (Citations and media links inside INDI records,
        // whose reported lines are of level 2 or deeper, may carry a program's own tags.)
        for (size_t i = 0; i < r.size(); ++i) {
            const std::string& l = r[i];
            bool nested = i + 1 < r.size() && !r[i + 1].empty() && r[i + 1][0] >= '2' && r[i + 1][0] <= '9';
            if (nested && l.rfind("UNRECOGNISED ", 0) == 0) continue;
            for (const char* p : {"UNRECOGNISED SOUR", "UNRECOGNISED REPO", "UNRECOGNISED NOTE", "UNRECOGNISED OBJE",
                                  "RECORD TYPE CONFLICT", "BLOB", "MEDIA FILE"})
                if (l.rfind(p, 0) == 0 && l.rfind("UNRECOGNISED SOUR TAG: _LINK", 0) != 0) ADD_FAILURE() << file << ": " << l;
        }
        // Every global evidence record has a description after the fix-ups when it had anything.
        int sources = 0;
        for (auto it = win.persons->getIndexIterator(PC::GLOBALEVIDENCE); it.hasNext(); it.next()) ++sources;
        if (int sourK = reportedCount(r, "SOUR"); sourK > 0) {
            EXPECT_GE(sources, sourK) << file;
        }
        EXPECT_FALSE(win.reportName.isEmpty()) << file;
    }
}
