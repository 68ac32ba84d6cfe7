// tests/app/gedcom/gedcom_place_links_test.cpp - every address an import makes of an event's place is
// the one its events point to: none is left behind that an event names without pointing to it.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::all;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::str;

namespace {

/// The addresses that name a record among their users which does not point to them.
std::string strayAddresses(PL& pl) {
    std::string out;
    for (const Ref<PA>& a : all(pl, PC::GLOBALADDRESS))
        for (int i = 0; i < a->refby->size(); ++i) {
            Ref<PA> user = pl.get(a->refby->get(i));
            if (!user || user->fwdiid != a->iid)
                out += "\n  " + str(a->user->get(rec::globaladdress::user::GEDCOM_PLAC)) + " (" +
                       std::to_string(a->iid) + ") names " + std::to_string(a->refby->get(i));
        }
    return out;
}

}  // namespace

// An event's place with a FORM line is an address of the event's own, with the place text, the
// form and the notes of its ADDR line; no shared place of the text is made beside it. A place of
// a PLAC line alone is still shared by its events. So in the program's own file.
TEST(GedcomPlaceLinks, APlaceWithAFormIsTheEventsOwnAddressAndNoOtherIsMade) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Anne /Capet/\n1 SEX F\n"
        "1 BIRT\n2 PLAC Paris\n3 FORM City\n2 ADDR\n3 NOTE by the river\n"
        "1 DEAT\n2 PLAC Paris\n1 BURI\n2 PLAC Paris\n0 TRLR\n";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "the program's own file" : "another program's file");
        Ref<PL> pl = importText(ged);
        if (round) pl = importText(joined(exportStore(*pl)));
        EXPECT_EQ(strayAddresses(*pl), "");
        EXPECT_EQ(all(*pl, PC::GLOBALADDRESS).size(), 2u);
        for (const Ref<PA>& a : all(*pl, PC::GLOBALADDRESS)) {
            const bool own = str(a->user->get(rec::globaladdress::user::GEDCOM_FORM)) == "City";
            EXPECT_EQ(a->refby->size(), own ? 1 : 2);
            if (own) {
                ASSERT_TRUE(a->notes->size() > 0);
                EXPECT_EQ(str(a->notes->get(0)), "by the river");
            }
        }
    }
}
