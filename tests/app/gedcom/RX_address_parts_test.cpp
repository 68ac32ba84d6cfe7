// tests/app/gedcom/RX_address_parts_test.cpp - the structured parts (ADR1 .. CTRY) of exported addresses, written and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/gedcom/gedcom_loader.h"
#include "platform/io/file_streams.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_writer_support.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::GedcomWriterFixture;
using stirpola::testing_support::exportGedcomFile;
using stirpola::testing_support::importGedcomFile;

using Lines = std::vector<std::string>;

namespace {

class RXAddressParts : public GedcomWriterFixture {
protected:
    /// Puts the six structured entries (ADR1, ADR2, CITY, STAE, POST, CTRY) into g's slot 3.
    static void parts(PA& g, std::initializer_list<const char*> six) {
        Ref<BP> s = g.getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS);
        s->removeAll();
        for (const char* v : six) s->add(String(v));
    }
    /// A residence of person 1 (private address id, global address id + 1).
    Ref<PA> residence(PA& p, int id) {
        auto priv = add(PC::PRIVATEADDRESS, id);
        auto glob = add(PC::GLOBALADDRESS, id + 1);
        priv->fwdiid = glob->iid;
        link(p, 13, id);
        return glob;
    }
    Lines indiBody() {
        Lines l = record("0 @I1@ INDI");
        return Lines(l.begin() + 2, l.end());
    }
};

}  // namespace

TEST_F(RXAddressParts, RepositoryLinesThenNonEmptyPartsWithAtDoubled) {
    auto x = add(PC::ARCHIVE, 3);
    text(*x, 1, "Archives");
    auto s = add(PC::GLOBALADDRESS, 4);
    s->type4 = rec::code::exclusive::EXCLUSIVE;  // as the import makes an archive's address
    x->fwdiid = 4;
    lines(*s, 0, {"2 Avenue de Lunca", "", "+33 161 373 630"});
    parts(*s, {"", "Bat@B", "Montigny-le-Bretonneux", "", "78180", "France"});
    EXPECT_EQ(record("0 @R3@ REPO"),
              (Lines{"0 @R3@ REPO", "1 NAME Archives", "1 ADDR 2 Avenue de Lunca", "2 CONT +33 161 373 630",
                     "2 ADR2 Bat@@B", "2 CITY Montigny-le-Bretonneux", "2 POST 78180", "2 CTRY France"}));

    // Parts only: an ADDR line without a value carries them.
    s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->removeAll();
    parts(*s, {"Hall 3", "", "", "Yvelines", "", ""});
    EXPECT_EQ(record("0 @R3@ REPO"),
              (Lines{"0 @R3@ REPO", "1 NAME Archives", "1 ADDR", "2 ADR1 Hall 3", "2 STAE Yvelines"}));

    // Six empty entries write nothing, as before.
    parts(*s, {"", "", "", "", "", ""});
    EXPECT_EQ(record("0 @R3@ REPO"), (Lines{"0 @R3@ REPO", "1 NAME Archives"}));
}

TEST_F(RXAddressParts, ResidenceAndEventAddresses) {
    auto p = add(PC::PERSON, 1);
    // Free-form lines and parts.
    auto a = residence(*p, 10);
    lines(*a, 0, {"Le Chateau"});
    parts(*a, {"", "", "Versailles,Yvelines", "", "78000", ""});
    // Parts only.
    auto b = residence(*p, 12);
    parts(*b, {"", "", "Pearland", "TX", "77584", "USA"});
    // A place text as the PLAC line it was read from (it was split into address lines, which an
    // import reads back as address lines and no place), then the parts; the dates of the
    // residence, which were not written at all, on a DATE line.
    auto c = residence(*p, 14);
    c->sdp = make<RB>(RB::FRM, String("1850--").toCharArray(), String("").toCharArray(), 0,
                      String("").toCharArray(), String("").toCharArray());
    c->edp = make<RB>(RB::TO, String("1860--").toCharArray(), String("").toCharArray(), 0,
                      String("").toCharArray(), String("").toCharArray());
    text(*c, 7, "Mill Lane,Leeds");
    c->type2 = rec::code::addrcat::GENERAL_LOCALITY;  // as the import makes a residence's place
    parts(*c, {"", "", "", "", "LS1", ""});
    // An event address of parts only, below its PLAC line.
    auto e = event(20, "CENS");
    auto g = pl->get(21);
    auto ea = add(PC::GLOBALADDRESS, 22);
    g->fwdiid = 22;
    text(*ea, 7, "Leeds");
    parts(*ea, {"1 Main Street", "", "Leeds", "", "", "England"});
    link(*p, 14, 20);
    EXPECT_EQ(indiBody(), (Lines{"1 CENS ", "2 PLAC Leeds", "2 ADDR", "3 ADR1 1 Main Street", "3 CITY Leeds",
                                 "3 CTRY England", "1 RESI", "2 ADDR Le Chateau", "3 CITY Versailles,Yvelines",
                                 "3 POST 78000", "1 RESI", "2 ADDR", "3 CITY Pearland", "3 STAE TX",
                                 "3 POST 77584", "3 CTRY USA", "1 RESI", "2 DATE FROM 1850 TO 1860",
                                 "2 PLAC Mill Lane,Leeds", "2 ADDR", "3 POST LS1"}));
}

TEST_F(RXAddressParts, IdentityNumberIsNoAddressPartAndLongPartIsContinued) {
    auto p = add(PC::PERSON, 1);
    // An identity number that cannot be written as its own line (its residence has a note) keeps
    // the number out of the address parts; its kind, number and category go below a bare ADDR
    // line, as the texts and choices of any address without a place do.
    auto priv = add(PC::PRIVATEADDRESS, 30);
    auto glob = add(PC::GLOBALADDRESS, 31);
    priv->fwdiid = 31;
    glob->type2 = rec::code::addrcat::OTHER;
    text(*glob, 6, "IDNO");
    text(*glob, 10, "495-50-5300");
    glob->getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->add(String("495-50-5300"));
    note(*priv, {"checked"});
    link(*p, 13, 30);
    EXPECT_EQ(indiBody(), (Lines{"1 RESI", "2 ADDR", "3 _OCAT IDNO", "3 _OTYPE 495-50-5300", "3 _CAT 11",
                                 "2 NOTE checked"}));

    // A part longer than a line goes on as CONC lines like every other value, nothing cut.
    p->getObjIds(rec::person::slot::PRIVATE_ADDRESSES)->removeAll();
    auto r = residence(*p, 40);
    std::string city(150, 'a');
    city += " " + std::string(150, 'b');
    parts(*r, {"", "", city.c_str(), "", "", ""});
    Lines l = indiBody();
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[1], "2 ADDR");
    std::string joined = l[2].substr(std::string("3 CITY ").size());
    for (size_t i = 3; i < l.size(); ++i) {
        ASSERT_EQ(l[i].rfind("4 CONC ", 0), 0u) << l[i];
        joined += l[i].substr(7);
    }
    for (const auto& x : l) EXPECT_LE(x.size(), static_cast<size_t>(RX::MAXLEN));
    EXPECT_EQ(joined, city);
}

// ---------------------------------------------------------------- round trip

namespace {

/// The non-empty structured addresses of a store, each as "ADR1|ADR2|CITY|STAE|POST|CTRY", sorted.
std::vector<std::string> structuredAddresses(PL& pl) {
    std::vector<std::string> out;
    IntArray ids = pl.indexKeysToIntArray(PC::GLOBALADDRESS);
    for (int i = 0; i < ids.length(); ++i) {
        Ref<PA> g = pl.get(ids[i]);
        Ref<BP> s = g ? g->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS) : nullptr;
        if (!s || g->type2 == rec::code::addrcat::OTHER) continue;
        std::string joined;
        bool any = false;
        for (int k = 0; k < 6; ++k) {
            CharArray v = k < s->size() ? s->get(k) : CharArray();
            if (k > 0) joined += "|";
            if (v.lengthOrZero() == 0) continue;
            any = true;
            joined += String::fromChars(v).toUtf8();
        }
        if (any) out.push_back(joined);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Addresses given only or partly as structured parts: a repository (with a part continued on a
// CONC line), a residence and an event.
const char* const kSmallFile =
    "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n"
    "0 @I1@ INDI\n1 NAME Ann /Lee/\n"
    "1 RESI\n2 ADDR\n3 CITY Pearland\n3 STAE TX\n3 POST 77584\n3 CTRY USA\n"
    "1 BIRT\n2 DATE 1900\n2 PLAC Leeds\n2 ADDR 1 Main Street\n3 ADR1 Flat 2\n3 ADR2 Block B\n3 ADR3 Wing C\n"
    "3 CITY Leeds\n3 POST LS1\n"
    "0 @R1@ REPO\n1 NAME Office\n1 ADDR\n2 CITY Wake@@field\n2 CTRY Eng\n3 CONC land\n3 NOTE x\n"
    "0 TRLR\n";

}  // namespace

TEST(RXAddressPartsRoundTrip, ImportExportImportKeepsStructuredParts) {
    char tmpl[] = "/tmp/ged_addr_parts_XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    std::string small = (dir / "small.ged").string();
    std::ofstream(small, std::ios::binary) << kSmallFile;
    struct Case {
        std::string path;
        std::vector<std::string> expected;  // entries the first import must hold
    } cases[] = {
        {std::string(STIRPOLA_TEST_DATA) + "/gedcom/bourbon.ged",
         {"||Montigny-le-Bretonneux||78180|France", "||Versailles,Yvelines||78000|"}},
        {small,
         {"||Pearland|TX|77584|USA", "Flat 2|Block B, Wing C|Leeds||LS1|", "||Wake@field|||England"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Ref<PL> first = importGedcomFile(c.path);
        std::vector<std::string> before = structuredAddresses(*first);
        for (const auto& e : c.expected)
            EXPECT_NE(std::find(before.begin(), before.end(), e), before.end()) << e;
        std::string out = (dir / "out.ged").string();
        exportGedcomFile(*first, out, "out.ged");
        Ref<PL> second = importGedcomFile(out);
        EXPECT_EQ(structuredAddresses(*second), before);
    }
    std::filesystem::remove_all(dir);
}
