// tests/app/gedcom/RW_family_reader_test.cpp - FAM records: partners, children, family events and the other family tags; whole files.
#include <gtest/gtest.h>

#include "tests/app/gedcom/gedcom_fixtures.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "app/gedcom/gedcom_loader.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "platform/sys/clock.h"
#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::String;

TEST(RWFamily, PartnersAndChildrenAreLinkedThroughParentageRecords) {
    Bound b;
    b.feed({{"0 @I1@ INDI"},
            {"0 @F1@ FAM", "1 HUSB @I1@", "2 _PREF Y", "1 WIFE @I2@", "1 CHIL @I3@", "2 _MREL Foster", "2 _FREL birth",
             "1 CHIL @I3@", "2 ADOP legal", "1 NCHI 2", "1 _XYZ odd", "2 CONC skipped"}});
    auto f = b.byXref("F1");
    ASSERT_TRUE(f);
    auto h = b.byXref("I1"), w = b.byXref("I2"), c = b.byXref("I3");
    ASSERT_TRUE(h && w && c);
    EXPECT_EQ(f->peekIntValue(rec::couple::slot::MALE_PARTNER), h->iid);
    EXPECT_EQ(f->peekIntValue(rec::couple::slot::FEMALE_PARTNER), w->iid);
    EXPECT_EQ(h->type2, rec::code::sex::MALE);
    EXPECT_EQ(w->type2, rec::code::sex::FEMALE);
    EXPECT_EQ(h->peekIds(rec::person::slot::COUPLES)->get0(), f->iid);
    ASSERT_EQ(f->peekIds(rec::couple::slot::CHILDREN)->size(), 1)
        << "a child listed twice gets one parentage record";
    auto par = b.pl().get(f->peekIds(rec::couple::slot::CHILDREN)->get0());
    EXPECT_EQ(par->type, PC::PARENTAGE);
    EXPECT_EQ(par->fwdiid, f->iid);
    EXPECT_EQ(par->refby->get0(), c->iid);
    EXPECT_EQ(c->peekIds(rec::person::slot::PARENTAGES)->get0(), par->iid);
    EXPECT_EQ(par->type5, rec::code::parentage::FOSTER) << "FOSTER is the list's foster entry";
    EXPECT_EQ(par->type4, rec::code::parentage::NATURAL);
    EXPECT_EQ(u8(f->notes->get(0)), "FAM.HUSB._PREF: Y");
    EXPECT_EQ(u8(c->notes->get(0)), "FAM.CHIL.ADOP: legal");
    EXPECT_TRUE(b.reported("UNRECOGNISED FAM TAG: _XYZ in " + std::to_string(f->iid) + "/F1"));
    EXPECT_FALSE(b.reported("2 CONC skipped"));
    EXPECT_EQ(u8(c->previds->get(0)), "I3") << "a person first met in a family keeps its xref";
}

TEST(RWFamily, ASexAlreadyGivenIsKeptAndConflictsStopTheRecord) {
    Bound b;
    // I1 was recorded as female by its own record; being named HUSB does not change that.
    b.feed({{"0 @I1@ INDI"}});
    b.byXref("I1")->type2 = rec::code::sex::FEMALE;
    b.feed({{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@"},
            {"0 @I1@ FAM", "1 HUSB @I2@"},
            {"0 @F2@ FAM", "1 HUSB @F1@", "1 WIFE @I9@"}});
    EXPECT_EQ(b.byXref("I1")->type2, rec::code::sex::FEMALE);
    EXPECT_EQ(b.byXref("F1")->peekIntValue(rec::couple::slot::MALE_PARTNER), b.byXref("I1")->iid);
    EXPECT_TRUE(b.reported("RECORD TYPE CONFLICT: ID " + std::to_string(b.byXref("I1")->iid) + " (I1) Wanted E Got D"));
    EXPECT_TRUE(b.reported("RECORD TYPE CONFLICT: ID " + std::to_string(b.byXref("F1")->iid) + " (F1) Wanted D Got E"));
    EXPECT_FALSE(b.byXref("I9")) << "the rest of a record with a conflict is not read";
}

TEST(RWFamily, EventsOtherTagsAndDescriptionsAtTheEnd) {
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 MARR", "2 DATE 5 MAR 1900", "2 PLAC London", "1 MARR Y", "1 _FA3 x", "1 DIV",
             "1 QUAY 2", "2 SOUR @S1@", "1 QUAY 7", "2 SOUR @S1@", "1 _MEND widowed", "1 _STAT", "1 REFN",
             "2 TYPE t", "1 SUBM @U1@", "1 MSTA @M1@", "1 UID abc", "1 EMAIL a@b.c", "1 SLGS", "2 DATE 1900",
             "2 PLAC Temple", "1 ADDR 1 High St", "2 CITY Leeds"},
            {"0 @F2@ FAM", "1 SUBM @U1@"}});
    auto f = b.byXref("F1");
    ASSERT_TRUE(f);
    auto events = f->peekIds(rec::couple::slot::PRIVATE_EVENTS);
    ASSERT_EQ(events->size(), 3) << "two MARR and one _FA3; DIV without value or lines makes none";
    EXPECT_EQ(f->fwdiid, events->get(1)) << "the last MARR names the marriage";
    auto g1 = b.pl().get(b.pl().get(events->get(0))->fwdiid);
    EXPECT_EQ(g1->type2, rec::code::eventtype::MARRIAGE);
    EXPECT_EQ(u8(g1->sdp->date1), "1900-03-05");
    auto place = b.pl().get(g1->fwdiid);
    ASSERT_TRUE(place);
    EXPECT_EQ(user(*place, rec::globaladdress::user::GEDCOM_PLAC), "London");
    EXPECT_EQ(b.pl().get(b.pl().get(events->get(2))->fwdiid)->type2, rec::code::UNSET);

    auto pe1 = b.pl().get(f->evidid->get(0)), pe2 = b.pl().get(f->evidid->get(1));
    EXPECT_EQ(pe1->gconfi, 3);
    EXPECT_EQ(pe2->gconfi, 0) << "a QUAY outside 0-3 is unset, not an index past the list";
    EXPECT_TRUE(b.reported("INVALID FAM.QUAY VALUE, TAKEN AS UNSET: 7"));
    EXPECT_EQ(f->type3, rec::code::coupleend::OTHER);
    EXPECT_EQ(user(*f, rec::couple::user::OTHER_END_REASON), "WIDOWED");
    EXPECT_EQ(user(*f, rec::couple::user::OTHER_COUPLE_TYPE), "");
    ASSERT_EQ(f->previds->size(), 3);
    EXPECT_EQ(f->previdtypes->get(1), 9);
    EXPECT_EQ(u8(f->previds->get(2)), "t");
    EXPECT_EQ(f->peekIds(rec::couple::slot::SUBMITTERS)->get0(),
              b.byXref("F2")->peekIds(rec::couple::slot::SUBMITTERS)->get0());
    auto notes = Bound::text(*f->notes);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "FAM.EMAIL: a@b.c"), notes.end());
    EXPECT_NE(std::find(notes.begin(), notes.end(), "FAM.SLGS.PLAC: Temple"), notes.end());
    auto addr = b.pl().get(b.pl().get(f->peekIds(rec::couple::slot::PRIVATE_ADDRESSES)->get0())->fwdiid);
    EXPECT_EQ(u8(addr->peekLines(rec::globaladdress::slot::ADDRESS_LINES)->get0()), "1 High St");
    EXPECT_EQ(u8(addr->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->get(2)), "Leeds");

    b.rw.EofProcessing();
    // The end of the load names each of the family's events after the couple, and notes the
    // marriage status its MSTA line points at (no MSTA record here).
    EXPECT_EQ(user(*g1, rec::globalevent::user::EVENT_NAME), "Marriage: =");
    for (int i = 1; i < 3; ++i) {
        std::string name =
            user(*b.pl().get(b.pl().get(events->get(i))->fwdiid), rec::globalevent::user::EVENT_NAME);
        EXPECT_EQ(name.substr(name.size() - 1), "=") << name;
    }
    notes = Bound::text(*f->notes);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "MSTA value translates as: (null)"), notes.end());
}

namespace {

int countLevel0(const std::string& path, const std::string& tag) {
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Count level-0 records carrying the tag, whatever the line ends and encoding (UTF-16 files
    // are counted on their ASCII bytes with the zero bytes removed).
    all.erase(std::remove(all.begin(), all.end(), '\0'), all.end());
    std::regex re("(^|[\r\n])\\s*0\\s+@[^@]+@\\s+" + tag + "\\b");
    return static_cast<int>(std::distance(std::sregex_iterator(all.begin(), all.end(), re), std::sregex_iterator()));
}

}  // namespace

TEST(RWFamily, RealFilesLoadWithEveryFamilyLinked) {
    for (const char* file : {"bronte.ged", "Queen.ged", "royal92.ged", "IrishKings-ansi.ged", "USPresidents-ibmpc.ged",
                             "bronte-utf16le-bom.ged", "ansel-diacritics.ged"}) {
        std::string path = testing_support::gedcomFixture(file);
        if (!std::filesystem::exists(path)) continue;
        PlainGedcomWindow win;
        win.persons = vexomir::make<PL>();
        win.persons->setFastMode(true);
        win.persons->setFileName(String(path));
        RW rw;
        RW::setRunLogSink([](const String&) {});
        GedcomPass pass = loadGedcomFile(rw, win, String(path));
        RW::setRunLogSink({});
        auto r = Bound::text(*win.persons->loaderr);
        EXPECT_TRUE(pass.trlrFound) << file;
        int fams = countLevel0(path, "FAM");
        EXPECT_EQ(reportedCount(r, "FAM"), fams) << file;
        EXPECT_EQ(reportedCount(r, "INDI"), countLevel0(path, "INDI")) << file;
        int couples = 0, withPartner = 0, children = 0;
        for (auto it = win.persons->getIndexIterator(PC::COUPLE); it.hasNext();) {
            auto c = it.next();
            ++couples;
            if (c->peekIntValue(rec::couple::slot::MALE_PARTNER) > 0 ||
                c->peekIntValue(rec::couple::slot::FEMALE_PARTNER) > 0)
                ++withPartner;
            if (auto k = c->peekIds(rec::couple::slot::CHILDREN)) children += k->size();
        }
        // Queen.ged's persons also point (FAMS, FAMC) to 120 families that have no record of their own
        EXPECT_EQ(couples, fams + (std::string(file) == "Queen.ged" ? 120 : 0)) << file;
        EXPECT_GE(withPartner, fams * 9 / 10) << file;
        if (fams > 2) {
            EXPECT_GT(children, 0) << file;
        }
        EXPECT_FALSE(win.reportName.isEmpty()) << file;
    }
}

// HUSB, WIFE and CHIL lines without a pointer each make a new empty person, as before, and each
// gets a load report line naming the tag, the person made and the family.
TEST(RWFamily, PartnerOrChildWithoutAPointerIsReported) {
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 HUSB", "1 WIFE Mary Smith", "1 CHIL", "1 CHIL", "1 CHIL @I9@"}});
    auto f = b.byXref("F1");
    ASSERT_TRUE(f);
    auto named = b.byXref("I9");
    ASSERT_TRUE(named);
    ASSERT_EQ(f->peekIds(4)->size(), 3) << "each CHIL line without a pointer is a child of its own";
    std::vector<int> children;
    for (int i = 0; i < f->peekIds(4)->size(); ++i)
        children.push_back(b.pl().get(f->peekIds(4)->get(i))->refby->get0());
    std::string in = " in " + std::to_string(f->iid) + "/F1";
    EXPECT_TRUE(
        b.reported("FAM.HUSB WITHOUT A POINTER: new person " + std::to_string(f->peekIntValue(1)) + in));
    EXPECT_TRUE(
        b.reported("FAM.WIFE WITHOUT A POINTER: new person " + std::to_string(f->peekIntValue(2)) + in));
    EXPECT_TRUE(b.reported("FAM.CHIL WITHOUT A POINTER: new person " + std::to_string(children[0]) + in));
    EXPECT_TRUE(b.reported("FAM.CHIL WITHOUT A POINTER: new person " + std::to_string(children[1]) + in));
    EXPECT_NE(children[0], children[1]);
    EXPECT_EQ(children[2], named->iid);
    EXPECT_FALSE(b.reported("FAM.CHIL WITHOUT A POINTER: new person " + std::to_string(named->iid) + in));
}

// A family names one husband and one wife: a second HUSB or WIFE line keeps the first partner,
// is reported with its line and does not link the second person to the family.
TEST(RWFamily, ASecondHusbandOrWifeIsReportedNotLinked) {
    Bound b;
    b.feed({{"0 @I1@ INDI"},
            {"0 @I2@ INDI"},
            {"0 @I3@ INDI"},
            {"0 @I4@ INDI"},
            {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I3@", "1 HUSB @I2@", "2 _PREF Y", "1 WIFE @I4@",
             "1 WIFE @I3@"}});
    auto f = b.byXref("F1");
    auto i1 = b.byXref("I1"), i2 = b.byXref("I2"), i3 = b.byXref("I3"), i4 = b.byXref("I4");
    ASSERT_TRUE(f && i1 && i2 && i3 && i4);
    EXPECT_EQ(f->peekIntValue(rec::couple::slot::MALE_PARTNER), i1->iid);
    EXPECT_EQ(f->peekIntValue(rec::couple::slot::FEMALE_PARTNER), i3->iid);
    EXPECT_FALSE(i2->peekIds(rec::person::slot::COUPLES)) << "the second husband is not linked";
    EXPECT_FALSE(i4->peekIds(rec::person::slot::COUPLES));
    ASSERT_TRUE(i3->peekIds(rec::person::slot::COUPLES));
    EXPECT_EQ(i3->peekIds(rec::person::slot::COUPLES)->size(), 1) << "the same wife named twice is linked once";
    std::string in = " in " + std::to_string(f->iid) + "/F1";
    EXPECT_TRUE(b.reported("SECOND FAM.HUSB NOT LINKED: person " + std::to_string(i2->iid) + in));
    EXPECT_TRUE(b.reported("SECOND FAM.WIFE NOT LINKED: person " + std::to_string(i4->iid) + in));
    EXPECT_TRUE(b.reported("1 HUSB @I2@"));
    std::vector<std::string> notes;
    for (int i = 0; i < f->notes->size(); ++i) notes.push_back(u8(f->notes->get(i)));
    EXPECT_NE(std::find(notes.begin(), notes.end(), "1 HUSB @I2@"), notes.end()) << "nothing is lost";
}

// Each family tag that has a handler is taken in without an "UNRECOGNISED FAM TAG" line, whatever
// its place in the reader's table; a tag without one is reported with the line.
// HUSB and WIFE decide the partner slots, also where the partners' FAMS lines came first and
// put them in other slots; a partner entered before that the family's lines leave no room for
// leaves the couple, and the load report says so.
TEST(RWFamily, HusbandAndWifeLinesDecideThePartnerSlots) {
    namespace cs = rec::couple::slot;
    auto couplesOf = [](PA& p) {
        std::vector<int> out;
        if (auto l = p.peekIds(rec::person::slot::COUPLES))
            for (int i = 0; i < l->size(); ++i) out.push_back(l->get(i));
        return out;
    };
    {
        // Two persons without a sex, both met through FAMS before the family swaps them round.
        Bound b;
        b.feed({{"0 @I1@ INDI", "1 FAMS @F1@"}, {"0 @I2@ INDI", "1 FAMS @F1@"},
                {"0 @F1@ FAM", "1 HUSB @I2@", "1 WIFE @I1@"}});
        auto f = b.byXref("F1");
        auto i1 = b.byXref("I1"), i2 = b.byXref("I2");
        EXPECT_EQ(f->peekIntValue(cs::MALE_PARTNER), i2->iid);
        EXPECT_EQ(f->peekIntValue(cs::FEMALE_PARTNER), i1->iid);
        EXPECT_EQ(i2->type2, rec::code::sex::MALE);
        EXPECT_EQ(i1->type2, rec::code::sex::FEMALE);
        EXPECT_EQ(couplesOf(*i1), std::vector<int>{f->iid});
        EXPECT_EQ(couplesOf(*i2), std::vector<int>{f->iid});
        EXPECT_EQ(b.report().size(), 2u) << "nothing beyond the report's title lines";
    }
    {
        // A person whose FAMS line names a family that names two others leaves it.
        Bound b;
        b.feed({{"0 @I3@ INDI", "1 FAMS @F1@"}, {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@"}});
        auto f = b.byXref("F1");
        auto i1 = b.byXref("I1"), i2 = b.byXref("I2"), i3 = b.byXref("I3");
        EXPECT_EQ(f->peekIntValue(cs::MALE_PARTNER), i1->iid);
        EXPECT_EQ(f->peekIntValue(cs::FEMALE_PARTNER), i2->iid);
        EXPECT_TRUE(couplesOf(*i3).empty());
        const std::string replaced =
            "FAM.WIFE REPLACES PARTNER: person " + std::to_string(i3->iid) + " in " + std::to_string(f->iid) + "/F1";
        EXPECT_TRUE(b.reported(replaced));
        EXPECT_EQ(Bound::text(*i3->notes), std::vector<std::string>{replaced}) << "the person keeps what it said";
        EXPECT_TRUE(b.reported("1 WIFE @I2@"));
    }
    {
        // A woman named HUSB moves to the first slot and keeps her sex.
        Bound b;
        b.feed({{"0 @I1@ INDI", "1 SEX F", "1 FAMS @F1@"}, {"0 @F1@ FAM", "1 HUSB @I1@"}});
        auto f = b.byXref("F1");
        EXPECT_EQ(f->peekIntValue(cs::MALE_PARTNER), b.byXref("I1")->iid);
        EXPECT_EQ(f->peekIntValue(cs::FEMALE_PARTNER), 0);
        EXPECT_EQ(b.byXref("I1")->type2, rec::code::sex::FEMALE);
    }
    {
        // A second record of the same family replaces the first one's partners.
        Bound b;
        b.feed({{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@"}, {"0 @F1@ FAM", "1 HUSB @I3@"}});
        auto f = b.byXref("F1");
        auto i1 = b.byXref("I1"), i3 = b.byXref("I3");
        EXPECT_EQ(f->peekIntValue(cs::MALE_PARTNER), i3->iid);
        EXPECT_EQ(f->peekIntValue(cs::FEMALE_PARTNER), b.byXref("I2")->iid);
        EXPECT_TRUE(couplesOf(*i1).empty()) << "the person replaced leaves the couple";
        EXPECT_EQ(couplesOf(*i3), std::vector<int>{f->iid});
        EXPECT_TRUE(b.reported("FAM.HUSB REPLACES PARTNER: person " + std::to_string(i1->iid) + " in " +
                               std::to_string(f->iid) + "/F1"));
    }
    {
        // One person named as both partners of one record is linked once.
        Bound b;
        b.feed({{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I1@"}});
        auto f = b.byXref("F1");
        auto i1 = b.byXref("I1");
        EXPECT_EQ(f->peekIntValue(cs::MALE_PARTNER), i1->iid);
        EXPECT_EQ(f->peekIntValue(cs::FEMALE_PARTNER), 0);
        EXPECT_TRUE(b.reported("FAM.WIFE NOT LINKED, ALREADY FAM.HUSB: person " + std::to_string(i1->iid) + " in " +
                               std::to_string(f->iid) + "/F1"));
    }
}

namespace {

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Partners without a sex whose FAMS lines come before their family: the export of the import
// keeps the family's husband and wife, and a second round changes nothing.
TEST(RWFamily, PartnersWithoutASexComeBackAsTheFamilySaid) {
    namespace fs = std::filesystem;
    // The clock is fixed, so that the header's date and time and the records' stamps are the
    // same in every export.
    struct FixedClock {
        FixedClock() { vexomir::Clock::setFixed(1767323045000LL); }
        ~FixedClock() { vexomir::Clock::useSystemTime(); }
    } clock;
    char tmpl[] = "/tmp/rw_family_XXXXXX";
    fs::path dir = mkdtemp(tmpl);
    {
        std::ofstream(dir / "in.ged") << "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n"
                                         "0 @I1@ INDI\n1 NAME Ann /Roe/\n1 FAMS @F1@\n"
                                         "0 @I2@ INDI\n1 NAME Bob /Roe/\n1 FAMS @F1@\n"
                                         "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n0 TRLR\n";
    }
    auto husbandName = [](PL& pl) {
        std::vector<std::string> out;
        for (auto it = pl.getIndexIterator(PC::COUPLE); it.hasNext();) {
            Ref<PA> c = it.next();
            Ref<PA> h = pl.get(c->peekIntValue(rec::couple::slot::MALE_PARTNER));
            vexomir::BZ bz(256);
            std::string name = h ? u8(PA::getNameInitials(pl, h.get(), bz)) : "";
            while (!name.empty() && name.back() == ' ') name.pop_back();
            out.push_back(name);
        }
        return out;
    };
    auto once = [&](const std::string& from, const std::string& to) {
        Ref<PL> pl = testing_support::importGedcomFile((dir / from).string());
        EXPECT_EQ(husbandName(*pl), std::vector<std::string>{"Bob"}) << from;
        for (const auto& l : Bound::text(*pl->loaderr))
            EXPECT_EQ(l.find("NOT LINKED"), std::string::npos) << from << ": " << l;
        testing_support::exportGedcomFile(*pl, (dir / to).string(), "roe.ged");
    };
    once("in.ged", "out1.ged");
    once("out1.ged", "out2.ged");
    EXPECT_EQ(fileText(dir / "out1.ged"), fileText(dir / "out2.ged"));
    fs::remove_all(dir);
}

TEST(RWFamily, EveryHandledTagIsTakenInAndAnOtherOneReported) {
    const char* handled[] = {"MARR",  "EVEN",   "ANUL",  "DIV",   "DIVF", "ENGA",   "MARB", "MARC", "MARL",
                             "MARS",  "SEPA",   "_SEPR", "_FA1",  "_FA9", "CENS",   "CEN5", "UMAR", "SITE",
                             "PHON",  "EMAIL",  "EMAL",  "_EMAIL", "_EMAL", "FAX",  "_FAX", "WWW",  "_WWW",
                             "URL",   "_URL",   "RESN",  "_NONE", "RIN",  "_RIN",   "RFN",  "_RFN", "NUMB",
                             "SOUR",  "QUAY",   "NOTE",  "_MEN",  "INFO", "COMM",   "OBJE", "CHAN", "MSTA",
                             "SUBM",  "_MST",   "SLGS",  "REFN",  "ADDR", "UID",    "_UID", "HTML", "_HTML",
                             "_STAT", "_MSTAT", "_MEND", "NCHI"};
    auto unrecognised = [](const std::vector<std::string>& report) {
        for (const std::string& l : report)
            if (l.rfind("UNRECOGNISED FAM TAG: ", 0) == 0) return l;
        return std::string();
    };
    for (const char* tag : handled) {
        Bound b;
        b.feedLines({"0 @F1@ FAM", std::string("1 ") + tag + " value"});
        EXPECT_EQ(unrecognised(b.report()), "") << tag;
    }
    Bound b;
    b.feedLines({"0 @F1@ FAM", "1 _NOSUCH value"});
    EXPECT_EQ(unrecognised(b.report()).rfind("UNRECOGNISED FAM TAG: _NOSUCH in ", 0), 0u);
    EXPECT_TRUE(b.reported("1 _NOSUCH value"));
}
