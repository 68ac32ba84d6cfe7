// tests/app/gedcom/gedcom_couple_address_test.cpp - a couple's address (the family's ADDR of another
// program's file, or one made in the window) goes out in the GEDCOM export and comes back to the
// couple whole in the program's own import of that export; so do an address's sources and an
// identity number's values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/gedcom/own_texts.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::all;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::linesOf;
using stirpola::testing_support::str;
using stirpola::testing_support::TextRoundTrip;
using Lines = std::vector<std::string>;

namespace {

namespace ES = rec::couple::slot;
namespace SS = rec::globaladdress::slot;
namespace SU = rec::globaladdress::user;
namespace NU = rec::privateaddress::user;

std::string file(const std::string& famLines) {
    return "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
           "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 FAMS @F1@\n"
           "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n"
           "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n" +
           famLines + "0 @S1@ SOUR\n1 TITL A source\n0 TRLR\n";
}

/// The couple's private address and its global address (null when there is none).
struct CoupleAddress {
    PA* priv = nullptr;
    PA* glob = nullptr;
    int count = 0;
    explicit CoupleAddress(PL& pl) {
        auto couples = all(pl, PC::COUPLE);
        if (couples.size() != 1) return;
        const BB* ids = couples[0]->idsIn(ES::PRIVATE_ADDRESSES);
        count = ids ? ids->size() : 0;
        if (count == 0) return;
        priv = pl.get(ids->get(0)).get();
        glob = priv ? pl.get(priv->fwdiid).get() : nullptr;
    }
};

/// Every value of an address record that the editors show, as one text.
std::string valuesOf(const PA& r) {
    std::string out;
    // (lines past those a record holds read empty)
    const int texts = r.type == PC::GLOBALADDRESS ? SU::COUNT : NU::COUNT;
    for (int k = 1; k < texts; ++k)
        out += "u" + std::to_string(k) + "=" + (k < r.user->heldCount() ? str(r.user->get(k)) : "") + ";";
    for (const owntexts::OwnCode* c : owntexts::codesOfType(r.type))
        out += std::string(c->tag) + "=" + std::to_string(owntexts::valueOf(r, *c)) + ";";
    out += "type3=" + std::to_string(r.type3) + ";";
    for (const RB* d : {&*r.sdp, &*r.edp})
        out += std::to_string(d->date1type) + "/" + str(d->date1) + "/" + str(d->narrative1) + "/" +
               std::to_string(d->date2type) + "/" + str(d->date2) + "/" + str(d->narrative2) + "|";
    for (const std::string& l : linesOf(r.notes.ifHeld())) out += "note:" + l + ";";
    if (r.type == PC::GLOBALADDRESS) {
        for (const std::string& l : linesOf(r.linesIn(SS::ADDRESS_LINES))) out += "line:" + l + ";";
        for (const std::string& l : linesOf(r.linesIn(SS::STRUCTURED_ADDRESS))) out += "part:" + l + ";";
    }
    return out;
}

// Another program's family address (its lines, parts, phone and notes) goes out as the family's
// residence, which a peer reads, and the import of that export makes the same records again.
TEST(GedcomCoupleAddress, AnotherProgramsFamilyAddressComesBackAsTheSameRecords) {
    TextRoundTrip rt(
        file("1 ADDR 12 High Street\n2 CONT Leeds\n2 CITY Leeds\n2 POST LS1\n2 CTRY England\n"
             "2 PHON 0113 496 0000\n2 NOTE Rented from the mill\n"));
    CoupleAddress before(*rt.first), after(*rt.second);
    ASSERT_TRUE(before.glob);
    ASSERT_EQ(after.count, 1);
    ASSERT_TRUE(after.glob);
    EXPECT_EQ(valuesOf(*after.glob), valuesOf(*before.glob));
    EXPECT_EQ(valuesOf(*after.priv), valuesOf(*before.priv));
    EXPECT_EQ(linesOf(after.glob->linesIn(SS::ADDRESS_LINES)),
              (Lines{"12 High Street", "Leeds", "0113 496 0000"}));
    const Lines fam = TextRoundTrip::record(rt.exported, "0 @F");
    const Lines resi = {"1 RESI",         "2 ADDR 12 High Street",
                        "3 CONT Leeds",   "3 CONT 0113 496 0000",
                        "3 CITY Leeds",   "3 POST LS1",
                        "3 CTRY England", "3 NOTE Rented from the mill"};
    EXPECT_NE(std::search(fam.begin(), fam.end(), resi.begin(), resi.end()), fam.end()) << joined(fam);
    // No line of the program's own: nothing the import would not make again.
    for (const std::string& l : fam) EXPECT_EQ(l.find(" _"), std::string::npos) << l;
    EXPECT_EQ(comparable(rt.again), comparable(rt.exported));
    // A family's residence of another file is read as its address too.
    TextRoundTrip resiOf(file("1 RESI\n2 DATE FROM 1850 TO 1860\n2 ADDR 3 Mill Lane\n3 CITY Leeds\n"));
    CoupleAddress read(*resiOf.first);
    ASSERT_TRUE(read.glob);
    EXPECT_EQ(linesOf(read.glob->linesIn(SS::ADDRESS_LINES)), (Lines{"3 Mill Lane"}));
    EXPECT_EQ(read.glob->sdp->date1type, RB::FRM);
}

/// A slot of a couple's address: where it is, and the value a user gives it.
struct Slot {
    const char* name;
    bool global;
    std::function<void(PA&)> set;
};

std::vector<Slot> slots(bool placed) {
    auto text = [](bool g, int k, const char* v) {
        return Slot{v, g, [k, v](PA& r) { r.user->set(k, String(v)); }};
    };
    auto code = [](bool g, const char* tag, int value) {
        return Slot{tag, g, [tag, value](PA& r) {
                        for (const owntexts::OwnCode* c : owntexts::codesOfType(r.type))
                            if (std::string(c->tag) == tag) owntexts::setValue(r, *c, value);
                    }};
    };
    auto dates = [](bool g) {
        return Slot{
            "dates", g, [g](PA& r) {
                auto t = [&](const char* w) {
                    return String(std::string(g ? "g " : "p ") + w).toCharArray();
                };
                auto d = [](const char* date) { return String(date).toCharArray(); };
                r.editSdp() = RB(RB::ABT, d("1850-03-12"), t("start"), RB::BEF, d("1851-04-"), t("second"));
                r.editEdp() = RB(RB::TO, d("1860--"), t("end"), RB::EST, d("1861-01-02"), t("end second"));
            }};
    };
    auto notes = [](bool g) {
        return Slot{"notes", g, [g](PA& r) {
                        r.editNotes().add(String(g ? "address note" : "residence note").toCharArray());
                        r.editNotes().add(String("its second line").toCharArray());
                    }};
    };
    std::vector<Slot> v = {
        text(false, NU::OTHER_CATEGORY, "private other category"),
        text(false, NU::OTHER_TYPE, "private other type"),
        text(false, NU::CAUSE, "private cause"),
        text(false, NU::LOCATION, "private location"),
        code(false, "_CAT", 3),
        code(false, "_USE", rec::code::nameuse::NO),
        Slot{"kind", false, [](PA& r) { r.type3 = 2; }},
        dates(false),
        notes(false),
        text(true, SU::DESCRIPTION, "description"),
        text(true, SU::SHORT_FORM, "short form"),
        text(true, SU::MAP_OS_REF, "map os"),
        text(true, SU::MAP_UTM_REF, "map utm"),
        text(true, SU::OTHER_MAP_REF, "map other"),
        text(true, SU::LATITUDE, "N53.8"),
        text(true, SU::LONGITUDE, "W1.5"),
        text(true, SU::OTHER_CATEGORY, "other category"),
        text(true, SU::OTHER_TYPE, "other type"),
        code(true, "_CAT", 4),
        code(true, "_ATYPE", 2),
        code(true, "_EXCL", rec::code::exclusive::EXCLUSIVE),
        code(true, "_STYLE", 1),
        dates(true),
        notes(true),
        Slot{"structured", true,
             [](PA& r) {
                 BP& parts = r.resetLines(SS::STRUCTURED_ADDRESS, rec::globaladdress::structured::COUNT, 1);
                 for (const char* p : {"adr1", "adr2", "city", "state", "post", "country"})
                     parts.add(String(p).toCharArray());
             }},
    };
    if (placed) {
        v.push_back(text(true, SU::GEDCOM_PLAC, "Leeds, Yorkshire, England"));
        v.push_back(text(true, SU::GEDCOM_FORM, "City, County, Country"));
    }
    return v;
}

// Every value a user gives a couple's address, with or without a place, and with or without
// address lines, comes back to the couple's address in its slot; the export of the import is the
// same file.
TEST(GedcomCoupleAddress, EveryValueOfACouplesAddressComesBack) {
    for (bool placed : {false, true})
        for (bool lined : {false, true}) {
            SCOPED_TRACE(std::string(placed ? "placed" : "no place") + (lined ? ", lined" : ", no lines"));
            Ref<PL> first = importText(file("1 ADDR 12 High Street\n"));
            CoupleAddress before(*first);
            ASSERT_TRUE(before.glob);
            BP& lines = before.glob->editLines(SS::ADDRESS_LINES);
            lines.removeAll();
            if (lined)
                for (const char* l : {"12 High Street", "Leeds"}) lines.add(String(l).toCharArray());
            for (const Slot& s : slots(placed)) s.set(s.global ? *before.glob : *before.priv);
            const Lines once = exportStore(*first);
            Ref<PL> second = importText(joined(once));
            CoupleAddress after(*second);
            ASSERT_EQ(after.count, 1) << joined(once);
            ASSERT_TRUE(after.glob);
            EXPECT_EQ(valuesOf(*after.priv), valuesOf(*before.priv)) << joined(once);
            EXPECT_EQ(valuesOf(*after.glob), valuesOf(*before.glob)) << joined(once);
            EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
        }
}

}  // namespace

namespace {

/// The titles of the sources a record's evidence links name, with each link's reference.
std::string sourcesOf(PL& pl, const PA* r) {
    std::string out;
    for (int i = 0; r && i < r->evidid->size(); ++i) {
        Ref<PA> q = pl.get(r->evidid->get(i));
        Ref<PA> v = q ? pl.get(q->fwdiid) : nullptr;
        out += (v ? str(v->user->get(rec::globalevidence::user::DESCRIPTION)) : "?") + "/" +
               (q ? str(q->user->get(rec::privateevidence::user::REFERENCE)) : "?") + ";";
    }
    return out;
}

const std::string kPlaces =
    "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Anne /Capet/\n1 SEX F\n"
    "1 BIRT\n2 DATE 1600\n2 PLAC Reims\n1 EVEN\n2 TYPE Voyage\n2 PLAC Reims\n"
    "1 DEAT\n2 ADDR 1 rue Haute\n"
    "1 OCCU Weaver\n2 PLAC Lyon\n1 RESI\n2 PLAC Paris\n1 RESI\n2 ADDR 3 rue Basse\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Louis /Bourbon/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 ADDR 5 place Royale\n"
    "0 @S1@ SOUR\n1 TITL Registre\n1 REPO @R1@\n0 @S2@ SOUR\n1 TITL Cadastre\n"
    "0 @R1@ REPO\n1 NAME Archives\n1 ADDR 7 rue Neuve\n0 TRLR\n";

/// The addresses of the fixture a user links sources to, found by their texts.
struct Places {
    PL& pl;
    explicit Places(PL& p) : pl(p) {}
    PA* byText(const char* text) const {
        for (const Ref<PA>& a : all(pl, PC::GLOBALADDRESS)) {
            if (str(a->user->get(SU::GEDCOM_PLAC)) == text) return a.get();
            const BP* lines = a->linesIn(SS::ADDRESS_LINES);
            if (lines && lines->size() > 0 && str(lines->get(0)) == text) return a.get();
        }
        return nullptr;
    }
    PA* source(const char* title) const {
        for (const Ref<PA>& v : all(pl, PC::GLOBALEVIDENCE))
            if (str(v->user->get(rec::globalevidence::user::DESCRIPTION)) == title) return v.get();
        return nullptr;
    }
};

}  // namespace

// The sources linked to an address (its "Assigned Evidence Records") go out as citations under
// its PLAC line, or its ADDR line where it has no place (an archive's too), and come back to the
// address, not to the events, residences or archives that use it; a place shared by two events has
// them once.
TEST(GedcomAddressEvidence, AnAddresssSourcesComeBackToTheAddressOnce) {
    const char* const addresses[] = {"Reims",       "1 rue Haute",    "Lyon",       "Paris",
                                     "3 rue Basse", "5 place Royale", "7 rue Neuve"};
    Ref<PL> first = importText(kPlaces);
    Places before(*first);
    {
        RecordEdits edits(*first, nullptr);
        for (const char* a : addresses) {
            PA* place = before.byText(a);
            ASSERT_TRUE(place) << a;
            for (const char* s : {"Registre", "Cadastre"}) {
                Ref<PA> q = edits.assignEvidence(*place, *before.source(s));
                ASSERT_TRUE(q) << a;
                q->user->set(rec::privateevidence::user::REFERENCE, String(std::string("folio ") + a));
            }
        }
    }
    ASSERT_EQ(before.byText("Reims")->refby->size(), 2);
    const Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    Places after(*second);
    for (const char* a : addresses) {
        SCOPED_TRACE(a);
        EXPECT_EQ(sourcesOf(*second, after.byText(a)), sourcesOf(*first, before.byText(a)));
    }
    // The shared place is one again, and no event, career or residence took its sources.
    EXPECT_EQ(after.byText("Reims")->refby->size(), 2);
    for (char16_t type : {PC::PRIVATEEVENT, PC::GLOBALEVENT, PC::OCCUPATION, PC::PRIVATEADDRESS, PC::PERSON,
                          PC::COUPLE, PC::ARCHIVE})
        for (const Ref<PA>& r : all(*second, type)) EXPECT_EQ(sourcesOf(*second, r.get()), "") << char(type);
    EXPECT_EQ(all(*second, PC::PRIVATEEVIDENCE).size(), all(*first, PC::PRIVATEEVIDENCE).size());
    EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    // Another program's citation below a place stays the event's.
    Ref<PL> other = importText(
        "0 HEAD\n1 SOUR OTHER\n0 @I1@ INDI\n1 BIRT\n2 PLAC Reims\n3 SOUR @S1@\n"
        "0 @S1@ SOUR\n1 TITL Registre\n0 TRLR\n");
    EXPECT_EQ(sourcesOf(*other, Places(*other).byText("Reims")), "");
}

// An identity number (IDNO, SSN) given a value its line has no room for (a choice, dates, a text
// of its residence or its address) goes out as a residence, which carries it, and comes back whole
// with its number; one as the import made it still goes out as its IDNO or SSN line.
TEST(GedcomIdentityNumber, ItsChoicesDatesAndTextsComeBack) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n0 @I1@ INDI\n1 NAME Anne /Capet/\n1 IDNO 12-34\n"
        "1 SSN 495-50-5300\n0 TRLR\n";
    struct Edit {
        const char* name;
        bool global;
        std::function<void(PA&)> give;
    };
    const Edit edits[] = {
        {"residence category", false, [](PA& r) { r.type2 = 3; }},
        {"residence use", false, [](PA& r) { r.type5 = rec::code::nameuse::NO; }},
        {"residence cause", false, [](PA& r) { r.user->set(NU::CAUSE, String("a cause")); }},
        {"residence dates", false,
         [](PA& r) {
             r.editSdp() = RB(RB::ABT, String("1850-03-12").toCharArray(), String("when").toCharArray(), 0,
                              CharArray(0), CharArray(0));
         }},
        {"address description", true, [](PA& r) { r.user->set(SU::DESCRIPTION, String("a passport")); }},
        {"address style", true, [](PA& r) { r.type5 = 1; }},
        {"address exclusiveness", true, [](PA& r) { r.type4 = rec::code::exclusive::EXCLUSIVE; }},
        {"address dates", true,
         [](PA& r) {
             r.editEdp() = RB(RB::TO, String("1860--").toCharArray(), String("until").toCharArray(), 0,
                              CharArray(0), CharArray(0));
         }},
    };
    auto identities = [](PL& pl) {
        std::vector<std::pair<PA*, PA*>> out;
        for (const Ref<PA>& p : all(pl, PC::PERSON)) {
            const BB* ids = p->idsIn(rec::person::slot::PRIVATE_ADDRESSES);
            for (int i = 0; ids && i < ids->size(); ++i) {
                PA* n = pl.get(ids->get(i)).get();
                out.emplace_back(n, n ? pl.get(n->fwdiid).get() : nullptr);
            }
        }
        return out;
    };
    {
        TextRoundTrip asRead(ged);
        const Lines indi = TextRoundTrip::record(asRead.exported, "0 @I");
        EXPECT_NE(std::find(indi.begin(), indi.end(), "1 IDNO 12-34"), indi.end()) << joined(indi);
        EXPECT_NE(std::find(indi.begin(), indi.end(), "1 SSN 495-50-5300"), indi.end()) << joined(indi);
    }
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        Ref<PL> first = importText(ged);
        auto before = identities(*first);
        ASSERT_EQ(before.size(), 2u);
        ASSERT_TRUE(before[0].second);
        e.give(e.global ? *before[0].second : *before[0].first);
        const Lines once = exportStore(*first);
        Ref<PL> second = importText(joined(once));
        auto after = identities(*second);
        ASSERT_EQ(after.size(), 2u) << joined(once);
        for (size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(after[i].first && after[i].second);
            EXPECT_EQ(valuesOf(*after[i].first), valuesOf(*before[i].first)) << joined(once);
            EXPECT_EQ(valuesOf(*after[i].second), valuesOf(*before[i].second)) << joined(once);
        }
        EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    }
}
