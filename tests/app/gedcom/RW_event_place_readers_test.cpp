// tests/app/gedcom/RW_event_place_readers_test.cpp - EVEN records and the place records PLAC, _PLAC and _PLAC_DEFN.
#include <gtest/gtest.h>

#include "tests/app/gedcom/rw_test_support.h"
#include "toolkit/util/BW_grid_converter.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::String;

namespace {

// A null list becomes an empty vector, so a record without notes compares as no lines instead of
// being dereferenced.
std::vector<std::string> lines(const vexomir::Ref<vexomir::BP>& l) {
    return l ? Bound::text(*l) : std::vector<std::string>{};
}

}  // namespace

// Shows that the event type and the role together decide what a participant gets: a private event
// of their own, in some cases also set as birth or death event, or only a line in the event's
// notes. The assertions run straight after feeding, without the end-of-load step.
TEST(RWEvent, RolesLinkParticipantsByEventType) {
    Bound b;
    // None of I1 to I8 has a record of its own here. The ROLE lines alone bring them into the
    // store, which is why byXref can find them below.
    b.feed({{"0 @E1@ EVEN birt", "1 ROLE CHIL @I1@", "1 ROLE MOTH @I2@", "1 NAME Birth of A"},
            {"0 @E2@ EVEN CENS", "1 ROLE HEAD @I3@", "1 ROLE @I4@", "1 ROLE Lodger @I5@"},
            {"0 @E3@ EVEN MARR", "1 ROLE BRID @I6@", "1 ROLE GROO @I7@"},
            {"0 @E4@ EVEN DEAT", "1 ROLE DEAD @I8@", "2 PRIN Y"}});
    auto e1 = b.byXref("E1");
    // The type text is kept as written, in lower case, yet the CHIL role below still links a
    // birth, so recognising the type does not depend on case.
    EXPECT_EQ(user(*e1, rec::globalevent::user::OTHER_EVENT_TYPE), "birt");
    EXPECT_EQ(user(*e1, rec::globalevent::user::EVENT_NAME), "Birth of A");
    auto i1 = b.byXref("I1"), i2 = b.byXref("I2");
    ASSERT_EQ(i1->getObjIds(rec::person::slot::PRIVATE_EVENTS)->size(), 1);
    int pev = i1->getObjIds(rec::person::slot::PRIVATE_EVENTS)->get(0);
    // One id joins the records: the person's birth slot and private event list hold the same
    // private event, whose fwdiid leads to the global event and whose refby leads back to the
    // person.
    EXPECT_EQ(i1->peekIntValue(rec::person::slot::BIRTH_EVENT), pev);
    EXPECT_EQ(b.pl().get(pev)->fwdiid, e1->iid);
    EXPECT_EQ(b.pl().get(pev)->refby->get(0), i1->iid);
    // The mother at a birth gets no private event, as the birth is not hers. Her role survives as
    // a note with the tag value as read and the store id that I2 was resolved to.
    EXPECT_EQ(i2->getObjIds(rec::person::slot::PRIVATE_EVENTS)->size(), 0);
    EXPECT_EQ(lines(e1->notes.ref()),
              (std::vector<std::string>{"ROLE.MOTH: MOTH @I2@ for id " + std::to_string(i2->iid)}));
    // A known role, a missing role and a free-text role each count as a participant of the census,
    // giving three back references.
    EXPECT_EQ(b.byXref("E2")->refby->size(), 3);
    for (const char* x : {"I3", "I4", "I5"}) {
        EXPECT_EQ(b.byXref(x)->getObjIds(rec::person::slot::PRIVATE_EVENTS)->size(), 1) << x;
        // Zero means the slot is unset: a census gives a private event but must not pass for a
        // birth.
        EXPECT_EQ(b.byXref(x)->peekIntValue(rec::person::slot::BIRTH_EVENT), 0) << x;
    }
    auto e3 = b.byXref("E3");
    // Bride and groom leave no back reference on the marriage event. They are kept only as notes,
    // each naming the role, the cross-reference and the resolved id.
    EXPECT_EQ(e3->refby->size(), 0);
    EXPECT_EQ(lines(e3->notes.ref()),
              (std::vector<std::string>{"EVEN.MARR: BRID @I6@ BRID " + std::to_string(b.byXref("I6")->iid),
                                    "EVEN.MARR: GROO @I7@ GROO " + std::to_string(b.byXref("I7")->iid)}));
    auto i8 = b.byXref("I8");
    EXPECT_EQ(i8->peekIntValue(rec::person::slot::DEATH_EVENT),
              i8->getObjIds(rec::person::slot::PRIVATE_EVENTS)->get(0));
    // PRIN stands below the role, so its note carries the id of that role's person to stay
    // attributable.
    EXPECT_EQ(lines(b.byXref("E4")->notes.ref()),
              (std::vector<std::string>{"PRIN: Y for id " + std::to_string(i8->iid)}));
}

TEST(RWEvent, DatesQualityPlacesMediaAndReports) {
    Bound b;
    // E1 packs well-formed and incomplete lines into one record, with ATTR last, so finding ATTR
    // in the notes shows that the empty ROLE and the textual PLAC did not stop the reader.
    b.feed({{"0 @E1@ EVEN CENS", "1 DATE", "2 DATF 1850", "1 QUAY 3", "2 SOUR @S1@", "1 PLAC @P1@", "1 MMED @M1@",
             "1 WITN x", "2 CONC y", "1 ROLE", "1 PLAC Leeds", "1 ATTR tall"},
            {"0 @E2@ EVEN CENS", "1 DATE 1851", "2 DATF 1850"},
            {"0 @F1@ FAM"},
            {"0 @E4@ EVEN CENS", "1 ROLE HEAD @I9@", "2 QUAY x", "3 SOUR @S7@"},
            {"0 @E3@ EVEN CENS", "1 ROLE HEAD @F1@", "1 NAME not read"}});
    auto e1 = b.byXref("E1");
    // Both records must hold a date before editSdp is called on them; otherwise the test stops
    // here.
    ASSERT_TRUE(e1->sdp.held());
    ASSERT_TRUE(b.byXref("E2")->sdp.held());
    // The DATE line of E1 has no value, so the year comes from DATF below it. E2 has both, and
    // there the value on DATE, 1851, is expected rather than the 1850 of DATF.
    EXPECT_NE(e1->editSdp().toString1().toUtf8().find("1850"), std::string::npos);
    EXPECT_NE(b.byXref("E2")->editSdp().toString1().toUtf8().find("1851"), std::string::npos);
    // QUAY 3 below the event: the citation has "3 - primary".
    auto s1 = b.byXref("S1");
    ASSERT_EQ(s1->refby->size(), 1);
    // The stored code is one higher than the number in the file, so QUAY 3 is held as 4.
    EXPECT_EQ(b.pl().get(s1->refby->get(0))->gconfi, 4);
    auto p1 = b.byXref("P1");
    EXPECT_EQ(p1->type, PC::GLOBALADDRESS);
    // No PLAC record for P1 is fed. The pointer alone makes the address, linked in both
    // directions: fwdiid from event to place, refby from place to event.
    EXPECT_EQ(e1->fwdiid, p1->iid);
    EXPECT_EQ(p1->refby->get(0), e1->iid);
    // A media link without sources: a new evidence pair lists the file and is kept for the end.
    auto m1 = b.byXref("M1");
    ASSERT_EQ(m1->refby->size(), 1);
    auto ge = b.pl().get(m1->refby->get(0));
    EXPECT_EQ(ge->type, PC::GLOBALEVIDENCE);
    EXPECT_EQ(ge->getObjIds(rec::globalevidence::slot::FILES)->get(0), m1->iid);
    // Kept for the end of the load, which gives the evidence the file's name as its description.
    EXPECT_EQ(user(*ge, rec::globalevidence::user::DESCRIPTION), "");
    // The order matters: the description is checked as empty before this call and as filled after
    // it, which places the work in the end step and not in the reader.
    b.finish();
    EXPECT_NE(user(*ge, rec::globalevidence::user::DESCRIPTION), "");
    std::string msg = "UNRECOGNISED EVEN TAG: WITN in " + std::to_string(e1->iid) + "/E1";
    EXPECT_TRUE(b.reported(msg));
    EXPECT_FALSE(b.reported("2 CONC y"));
    auto n = lines(e1->notes.ref());
    // A ROLE without a person and a place given as text are kept, and the record read on.
    EXPECT_NE(std::find(n.begin(), n.end(), "EVEN.PLAC: Leeds"), n.end());
    EXPECT_NE(std::find(n.begin(), n.end(), "ATTR: tall"), n.end());
    EXPECT_NE(std::find(n.begin(), n.end(), "1 ROLE"), n.end());
    // A quality outside 0..3 is unset and reported under its path.
    EXPECT_TRUE(b.reported("INVALID EVEN.ROLE.QUAY VALUE, TAKEN AS UNSET: x"));
    // A person id used by a couple: a conflict, and the rest of the record is not read.
    EXPECT_EQ(user(*b.byXref("E3"), 1), "");
}

TEST(RWPlace, CoordinateConversion) {
    // Fractions become whole minutes and seconds, with the rest cut off: for S33.8688, 0.8688 * 60
    // = 52.128 gives 52 minutes, and 0.128 * 60 = 7.68 gives 7 seconds. A sign may replace the
    // letter, and a letter alone counts as zero degrees. A trailing letter, a comma, a second
    // point, a letter of the other axis or an oversized degree number gives an empty value.
    struct Case { const char* v; bool lon; const char* out; } cases[] = {
        {"N50.381667", false, "N-50-22-54"}, {"S33.8688", false, "S-33-52-7"},  {"+51.5", false, "N-51-30-0"},
        {"n 51.5", false, "N-51-30-0"},      {"N51", false, "N-51-0-0"},        {"N", false, "N-0-0-0"},
        {"51.5N", false, ""},                {"N51,5", false, ""},              {"N51.5.2", false, ""},
        {"W3.233", true, "W-3-13-58"},       {"E151.2093", true, "E-151-12-33"}, {"-74.006", true, "W-74-0-21"},
        {"E190.5", true, "W-170-30-0"},      {"W181", true, "E-179-0-0"},        {"E540", true, "E-180-0-0"},
        {"E", false, ""},                    {"N99999999999999999999", false, ""},
        {"N1.12345678901234567890123", false, "N-1-7-24"},
    };
    // Each value on a place of its own (the places are keyed by their text), then read back.
    Bound b;
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "0 _PLAC Place " + std::to_string(n++);
        std::string line = std::string(c.lon ? "2 LONG " : "2 LATI ") + c.v;
        b.feedLines({name, "1 MAP", line});
    }
    // A LATI line without a value still leaves a place, fed last so that the index of each earlier
    // place matches its row in the table.
    b.feedLines({"0 _PLAC Bare", "1 MAP", "2 LATI"});
    auto places = b.ofType(PC::GLOBALADDRESS);
    // The loop pairs places[i] with cases[i], so it relies on one place per row, in feeding order.
    // If two had merged under one key, the count would stop the test before the pairs went out of
    // step.
    ASSERT_EQ(places.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        int k = c.lon ? rec::globaladdress::user::LONGITUDE : rec::globaladdress::user::LATITUDE;
        EXPECT_EQ(user(*places[i], k), c.out) << c.v;
    }
    // No value at all stays empty, unlike the lone N in the table, which reads as N-0-0-0.
    EXPECT_EQ(user(*places.back(), rec::globaladdress::user::LATITUDE), "");
}

// Places are shared by a key made from their text, across PLAC, _PLAC and _PLAC_DEFN records.
// "York, England" and "york england" meet in one place, so neither case nor the comma counts.
TEST(RWPlace, PlaceRecordsShareGlobalAddressesByKey) {
    Bound b;
    b.feed({{"0 @P1@ PLAC", "1 PLAS York, England", "2 JURI City", "2 CONT more", "2 SITE Minster", "3 ADDR Deangate",
             "4 CONT York", "1 PERI 1200"},
            {"0 @P2@ PLAC", "1 PLAS york england"},
            {"0 @P3@ PLAC", "1 PLAS Leeds", "1 PLAS Hull"},
            {"0 @L1@ _PLAC London", "1 MAP", "2 LATI N51.50735", "2 LONG W0.12776"},
            {"0 _PLAC"},
            {"0 _PLAC Leeds"},
            {"0 _PLAC_DEFN", "1 PLAC Bath", "2 MAP", "3 LATI N51.38", "3 LONG W2.36", "1 PLAC Wells", "1 _X y"}});
    auto p1 = b.byXref("P1");
    ASSERT_TRUE(p1);
    EXPECT_FALSE(b.byXref("P2")) << "P2 found P1's place by its key and made none";
    EXPECT_EQ(user(*p1, rec::globaladdress::user::GEDCOM_PLAC), "York, England");
    // The SITE value becomes the description, while the ADDR below it, with its CONT, fills the
    // address lines checked further down.
    EXPECT_EQ(user(*p1, rec::globaladdress::user::DESCRIPTION), "Minster");
    EXPECT_EQ(p1->type2, rec::code::addrcat::GENERAL_LOCALITY);
    // Values without a field of their own go into the notes behind a label. The CONT below PLAS is
    // among them: it is not joined to the place name, which would change the name the place is
    // known by.
    EXPECT_EQ(lines(p1->notes.ref()),
              (std::vector<std::string>{"Jurisdiction: City", "Unaccepted PLAS Continuation: more",
                                                          "Period: 1200"}));
    EXPECT_EQ(lines(p1->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"Deangate", "York"}));
    EXPECT_EQ(user(*b.byXref("P3"), 7), "Hull") << "each PLAS of P3 its own place, the last named by P3";
    vexomir::Ref<PA> london, bath, wells;
    // Bath and Wells come from a record without a cross-reference, so places are looked up by
    // their GEDCOM text. The loop header has no step; next() in the body advances the iterator.
    for (auto it = b.pl().getIndexIterator(PC::GLOBALADDRESS); it.hasNext();) {
        auto p = it.next();
        if (user(*p, rec::globaladdress::user::GEDCOM_PLAC) == "London") london = p;
        if (user(*p, rec::globaladdress::user::GEDCOM_PLAC) == "Bath") bath = p;
        if (user(*p, rec::globaladdress::user::GEDCOM_PLAC) == "Wells") wells = p;
    }
    ASSERT_TRUE(london && bath && wells);
    EXPECT_EQ(user(*london, rec::globaladdress::user::LATITUDE), "N-51-30-26");
    // Seconds are cut off, not rounded: 0.12776 * 60 = 7.6656 minutes, and 0.6656 * 60 = 39.936
    // seconds, held as 39.
    EXPECT_EQ(user(*london, rec::globaladdress::user::LONGITUDE), "W-0-7-39");
    EXPECT_EQ(user(*london, rec::globaladdress::user::SHORT_FORM), "London");
    EXPECT_EQ(user(*bath, rec::globaladdress::user::LATITUDE), "N-51-22-48");
    EXPECT_EQ(user(*bath, rec::globaladdress::user::SHORT_FORM),
              "");  // only the last place of the record is closed
    EXPECT_EQ(user(*wells, rec::globaladdress::user::SHORT_FORM), "Wells");
    // "0 _PLAC Leeds" has no xref: its text still starts right after the tag, and finds the place
    // of the PLAC record.
    for (auto it = b.pl().getIndexIterator(PC::GLOBALADDRESS); it.hasNext();) {
        auto p = it.next();
        if (user(*p, rec::globaladdress::user::GEDCOM_PLAC) == "Leeds") {
            EXPECT_EQ(user(*p, rec::globaladdress::user::SHORT_FORM), "Leeds");
        }
    }
    // Eight names were fed, but York and Leeds each occur twice, which leaves six places. The
    // count also backs the loop above, which would pass without checking anything if no Leeds were
    // found.
    EXPECT_EQ(b.countType(PC::GLOBALADDRESS), 6);  // York, Leeds, Hull, London, Bath, Wells; "0 _PLAC" alone makes none
    // The unknown tag is reported against Wells, the place being read at that point. Nothing
    // follows the slash because the record has no cross-reference.
    EXPECT_TRUE(b.reported("UNRECOGNISED _PLAC_DEFN TAG: _X in " + std::to_string(wells->iid) + "/"));
}

// A _PLAC without text makes a place once it has a MAP, whereas the bare "0 _PLAC" of the previous
// test makes none.
TEST(RWPlace, MapOnlyPlaceGetsItsShortFormFromTheCoordinates) {
    Bound b;
    b.feed({{"0 _PLAC", "1 MAP", "2 LATI N51.5", "2 LONG W0.5"}});
    ASSERT_EQ(b.countType(PC::GLOBALADDRESS), 1);
    auto p = b.pl().getIndexIterator(PC::GLOBALADDRESS).next();
    vexomir::BW bw;
    // The expected text runs the stored coordinates through the same converter, latitude first,
    // with two spaces between them.
    EXPECT_EQ(user(*p, rec::globaladdress::user::SHORT_FORM),
              u8(bw.getChars(chars("N-51-30-0"))) + "  " + u8(bw.getChars(chars("W-0-30-0"))));
    EXPECT_FALSE(user(*p, rec::globaladdress::user::SHORT_FORM).empty());
}

// Each level of an EVEN record reports what it does not know under its own path, keeps it in
// the record's notes, and a line that names nothing is reported without ending the record.
TEST(RWEvent, UnknownLinesAreReportedUnderTheirPathAndTheRecordReadOn) {
    Bound b;
    // I1 has its own record ahead of the event, so here the CHIL role meets a person already in
    // the store.
    b.feed({{"0 @I1@ INDI"},
            {"0 @E1@ EVEN BIRT", "1 DATE 1 JAN 1900", "2 DATP 1900", "2 ODDX y", "1 ROLE CHIL @I1@", "2 ODD z",
             "1 ROLE", "1 ATTR something", "2 ZZZ q", "1 MMED", "1 WHAT is this", "1 PLAC Paris",
             "1 NAME Last line read"}});
    auto e1 = b.byXref("E1");
    ASSERT_TRUE(e1);
    int id = e1->iid;
    // The path in each message shows the level: ODDX below DATE is reported as EVEN.DATE, while
    // WHAT, directly in the record, is reported as plain EVEN. A ROLE or MMED that names nothing
    // has a MISSING message of its own.
    for (std::string head : {"UNRECOGNISED EVEN.DATE TAG: ODDX", "UNRECOGNISED EVEN.ROLE TAG: ODD",
                                    "MISSING PERSON IN EVEN TAG: ROLE", "UNRECOGNISED EVEN.ATTR TAG: ZZZ",
                                    "MISSING MEDIA IN EVEN TAG: MMED", "UNRECOGNISED EVEN TAG: WHAT"})
        EXPECT_TRUE(b.reported(head + " in " + std::to_string(id) + "/E1")) << head;
    auto notes = lines(e1->notes.ref());
    // Known tags are kept as a label and value, such as "DATP: 1900". Unknown ones are kept as the
    // raw line with its level number, such as "2 ODDX y".
    for (std::string kept : {"DATP: 1900", "ATTR: something", "EVEN.PLAC: Paris", "2 ODDX y", "1 WHAT is this"})
        EXPECT_NE(std::find(notes.begin(), notes.end(), kept), notes.end()) << kept;
    // NAME is the last line of the record, so its value arrives only if none of the odd lines
    // before it ended the reading.
    EXPECT_EQ(user(*e1, rec::globalevent::user::EVENT_NAME), "Last line read");
    EXPECT_GT(b.byXref("I1")->peekIntValue(rec::person::slot::BIRTH_EVENT), 0);  // the CHIL role links the birth
}
