// tests/app/gedcom/RW_substructures_test.cpp - note, citation, source reference, media link, address, event, attribute and change-date structures.
#include <gtest/gtest.h>

#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::BP;
using vexomir::CharArray;
using vexomir::Ref;
using vexomir::String;

namespace {

// The person a one-line INDI record of its own made, each structure read under a person.
Ref<PA> person(Bound& b, const char* xref) {
    Ref<PA> p = b.byXref(xref);
    // The ASSERT macros need a function that returns void, so a missing person is only recorded as
    // a failure here, with its xref. The null Ref still goes back to the caller.
    EXPECT_TRUE(p) << xref;
    return p;
}

}  // namespace

// A NOTE value is either a pointer, which links a shared notes record, or text, which goes to the
// person's own notes. The lines below it are read differently in the two cases: _PRIV is unknown
// under a pointer but becomes a note line under text.
TEST(RWNoteStructure, PointersInlineTextAndContinuations) {
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 NOTE @N1@", "2 _PRIV Y"}, {"0 @I2@ INDI", "1 NOTE @N1@"}});
    auto p = person(b, "I1");
    auto n = b.byXref("N1");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->type, PC::NOTESRECORD);
    // N1 has no record of its own in this load, so it keeps the title its pointer gave it. Both
    // persons refer to that one record.
    EXPECT_EQ(user(*n, rec::notesrecord::user::TITLE), "Gedcom NOTE record");
    EXPECT_EQ(n->refby->size(), 2);
    EXPECT_EQ(p->noteid->get0(), n->iid);
    EXPECT_TRUE(b.reported("UNRECOGNISED NOTE TAG: _PRIV")) << "below a pointer _PRIV is not known";

    b.feed({{"0 @I3@ INDI", "1 NOTE earlier", "1 NOTE Mail me at a@b.org or c@d.org", "2 CONC  please",
             "2 CONT   indented", "2 CONT", "2 _PRIV Y", "2 QUAY 3", "3 SOUR @S1@"}});
    p = person(b, "I3");
    // A value with two at signs is text, not a pointer to a notes record "b.org or c".
    EXPECT_FALSE(b.byXref("b.org or c"));
    // CONC drops its leading blanks and joins without one, hence "orgplease". CONT loses only the
    // one blank that ends the tag and keeps the rest as indentation.
    EXPECT_EQ(Bound::text(*p->notes), (std::vector<std::string>{"earlier", "Mail me at a@b.org or c@d.orgplease",
                                                                 "  indented", "", "NOTE._PRIV: Y"}));
    ASSERT_EQ(p->evidid->size(), 1);
    // The QUAY below the note rates the SOUR under it: 3 is stored as 4, since 0 means unset. The
    // citation hangs on the person, not on the note.
    EXPECT_EQ(b.pl().get(p->evidid->get0())->gconfi, 4);
}

// A citation makes a private evidence record that points through fwdiid to a global one. What
// belongs to this use (page, quality, weight, date) stays on the private record, and what
// describes the source goes to the global one, where other citations of that source see it too.
TEST(RWCitation, PointerAndInlineForms) {
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 SOUR Parish books @S1@", "2 PAGE p. 12", "2 PAGE line 3", "2 QUAY 3",
             "2 CONS supporting", "2 DIRE INDIRECTLY", "2 DATA", "3 TEXT Date of Import: 5 MAR 2004",
             "2 _XYZ odd", "1 SOUR Parish register", "2 TEXT first", "3 CONT second", "2 TEXT third",
             "2 PAGE a", "2 PAGE b"},
            {"0 @I2@ INDI", "1 SOUR @S1@", "2 CONS SUPP"}});
    auto p = person(b, "I1"), q = person(b, "I2");
    auto ge = b.byXref("S1");
    ASSERT_TRUE(ge);
    EXPECT_EQ(ge->type, PC::GLOBALEVIDENCE);
    EXPECT_EQ(ge->refby->size(), 2) << "two citations share the source through two private records";
    // Text in front of the pointer becomes the source's description, because S1 has no record here
    // that would give it a title.
    EXPECT_EQ(user(*ge, rec::globalevidence::user::DESCRIPTION), "Parish books");
    auto pe = b.pl().get(p->evidid->get0());
    EXPECT_EQ(pe->fwdiid, ge->iid);
    // Under a pointer, repeated PAGE lines are joined with a blank. The inline citation below
    // behaves differently: there the last PAGE replaces the one before it.
    EXPECT_EQ(user(*pe, rec::privateevidence::user::REFERENCE), "p. 12 line 3");
    EXPECT_EQ(pe->gconfi, 4);
    EXPECT_EQ(pe->type2, rec::code::UNSET) << "a lower-case CONS matches nothing";
    // Directness is written to the shared source, so it holds for each citation of S1, not just
    // this one.
    EXPECT_EQ(ge->peekIntValue(rec::globalevidence::slot::DIRECTNESS), rec::code::eviddirectness::INDIRECT);
    // A TEXT of the form "Date of Import: 5 MAR 2004" also dates the citation, stored with year,
    // month and day in that order.
    EXPECT_EQ(u8(pe->sdp->date1), "2004-03-05");
    EXPECT_EQ(b.pl().get(q->evidid->get0())->type2, rec::code::evidweight::POSITIVE);
    EXPECT_TRUE(b.reported("UNRECOGNISED SOUR TAG: _XYZ"));
    EXPECT_EQ(Bound::text(*pe->notes).back(), "2 _XYZ odd");

    auto pe2 = b.pl().get(p->evidid->get(1));
    auto ge2 = b.pl().get(pe2->fwdiid);
    EXPECT_EQ(user(*ge2, rec::globalevidence::user::DESCRIPTION), "Parish register");
    // A second TEXT starts a new block behind an empty line, while CONT stays within its block.
    EXPECT_EQ(Bound::text(*ge2->peekLines(rec::globalevidence::slot::TRANSCRIPTION)),
              (std::vector<std::string>{"first", "second", "", "third"}));
    EXPECT_EQ(user(*pe2, rec::privateevidence::user::REFERENCE), "b");

    // A reference too long for one line, continued as the export writes it.
    b.feed(
        {{"0 @I3@ INDI", "1 SOUR @S1@", "2 PAGE Series Title: General Index 18", "3 CONC 61-1934",
          "3 CONT Series Number: T288", "3 CONC", "2 QUAY 2", "1 SOUR inline", "2 PAGE p. 4", "3 CONC 5"}});
    auto r = person(b, "I3");
    auto pe3 = b.pl().get(r->evidid->get(0));
    // CONC completes a number split between lines ("18" and "61-1934" give "1861-1934"), CONT adds
    // a blank first because the reference is one line, and an empty CONC adds nothing.
    EXPECT_EQ(user(*pe3, rec::privateevidence::user::REFERENCE),
              "Series Title: General Index 1861-1934 Series Number: T288");
    EXPECT_EQ(pe3->gconfi, 3);
    EXPECT_EQ(user(*b.pl().get(r->evidid->get(1)), 1), "p. 45");

    b.feed({{"0 @I4@ INDI", "1 SOUR", "1 SEX M"}});
    EXPECT_EQ(person(b, "I4")->evidid->size(), 0) << "a citation with neither text nor lines makes nothing";
    // The SEX line behind the empty citation is still read, so giving up the citation does not end
    // the record.
    EXPECT_EQ(person(b, "I4")->type2, rec::code::sex::MALE);

    // A citation whose pointer names a person: the conflict is reported with the whole record.
    b.feed({{"0 @N9@ INDI"}, {"0 @I5@ INDI", "1 SOUR @N9@"}});
    // A pointer to a record of another type makes no citation at all, not even a private record
    // without a source.
    EXPECT_EQ(person(b, "I5")->evidid->size(), 0);
    EXPECT_TRUE(b.reported("Whole Gedcom record follows:"));
}

TEST(RWSourceReference, AssessmentWordsAndUnknownTags) {
    // The SOUR lines under a QUAY: each a citation of the quality the QUAY line gives.
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 QUAY 2", "2 SOUR @S1@", "3 CONS REFUTES", "3 SOQU SECONDARY",
             "3 DIRE DIRECTLY", "3 QUAY 1"}});
    auto p = person(b, "I1");
    ASSERT_EQ(p->evidid->size(), 1);
    Ref<PA> pe = b.pl().get(p->evidid->get0());
    // The outer QUAY 2 sets the quality, stored as 3. The QUAY 1 inside the SOUR block is reported
    // as unknown and does not override it.
    EXPECT_EQ(pe->gconfi, 3);
    auto ge = b.pl().get(pe->fwdiid);
    // The weight is kept on the citation, but importance and directness, checked next, are kept on
    // the source it points to.
    EXPECT_EQ(pe->type2, rec::code::evidweight::NEGATIVE);
    EXPECT_EQ(ge->peekIntValue(rec::globalevidence::slot::IMPORTANCE), rec::code::evidimportance::SECONDARY);
    EXPECT_EQ(ge->peekIntValue(rec::globalevidence::slot::DIRECTNESS), rec::code::eviddirectness::DIRECT);
    EXPECT_TRUE(b.reported("UNRECOGNISED QUAY.SOUR TAG: QUAY in " + std::to_string(ge->iid) + "/S1"));
    b.feed({{"0 @I2@ INDI", "1 QUAY 1", "2 SOUR", "1 SEX M"}});
    EXPECT_EQ(person(b, "I2")->evidid->size(), 0);
}

TEST(RWMultimediaLink, LinksAndInlineObjects) {
    Bound b;
    // One link is a pointer and one is an inline object. They become citations 0 and 1 of the
    // person, so the inline object is looked up at index 1.
    b.feed({{"0 @I1@ INDI", "1 OBJE @O1@", "1 OBJE", "2 FORM jpeg", "2 TITL Wedding", "2 _SSHOW Y",
             "3 _STIME 5", "2 FILE a.jpg", "2 FILE ../b.gif", "2 _ABC x"}});
    auto p = person(b, "I1");
    EXPECT_EQ(b.byXref("O1")->type, PC::GLOBALEVIDENCE);
    // Goes from the person to the private evidence and on through its fwdiid to the global
    // evidence, which holds the title, notes and files.
    auto ge = b.pl().get(b.pl().get(p->evidid->get(1))->fwdiid);
    EXPECT_EQ(user(*ge, rec::globalevidence::user::DESCRIPTION), "Wedding");
    auto files = ge->peekIds(rec::globalevidence::slot::FILES);
    ASSERT_EQ(files->size(), 2);
    auto f1 = b.pl().get(files->get(0)), f2 = b.pl().get(files->get(1));
    EXPECT_EQ(user(*f1, rec::computerfile::user::DESCRIPTION), "")
        << "only the last file gets the title and format";
    EXPECT_EQ(user(*f2, rec::computerfile::user::ORIGINAL_NAME), "../b.gif")
        << "the name is kept as text; nothing is opened by it";
    // The format is kept as upper-case text with the type code OTHER.
    EXPECT_EQ(user(*f2, rec::computerfile::user::OTHER_FILE_TYPE), "JPEG");
    EXPECT_EQ(f2->type2, rec::code::filetype::OTHER);
    // _SSHOW and the _STIME below it make one note line, not two.
    EXPECT_EQ(u8(ge->notes->get0()), "OBJE._SSHOW: Y _STIME=5");
    EXPECT_TRUE(b.reported("UNRECOGNISED OBJE TAG: _ABC"));
}

// The global address behind a person's first private address.
Ref<PA> addressOf(Bound& b, const Ref<PA>& p) {
    // Gives null if the person has no private address, so a test can also check that none was
    // made. Otherwise it follows the fwdiid of the first one.
    auto priv = p->peekIds(rec::person::slot::PRIVATE_ADDRESSES);
    if (!priv || priv->size() == 0) return nullptr;
    return b.pl().get(b.pl().get(priv->get0())->fwdiid);
}

TEST(RWAddress, LinesStructuredPartsPhonesAndNotes) {
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 ADDR 12 High St", "2 PHON 0123", "2 CONT    Leeds", "2 ADR3 Mill Lane",
             "2 ADR2 North", "2 ADR3 Back", "2 CITY York", "2 COYN Yorks", "2 EMAIL x@y", "2 _NAME",
             "2 SOUR @S1@"}});
    auto p = person(b, "I1");
    auto a = addressOf(b, p);
    ASSERT_TRUE(a);
    // The phone is put behind the whole address text, although its line comes before the CONT.
    // Without that, "0123" would split the street from the town.
    EXPECT_EQ(Bound::text(*a->peekLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"12 High St", "   Leeds", "0123"}));
    // ADR2 sets the second of the six parts anew and an ADR3 behind it joins with a comma, giving
    // "North, Back". The result depends on line order: the ADR3 in front of ADR2 gives way.
    EXPECT_EQ(Bound::text(*a->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)),
              (std::vector<std::string>{"", "North, Back", "York", "", "", ""}));
    EXPECT_EQ(Bound::text(*a->notes), (std::vector<std::string>{"COYN: Yorks"}));
    EXPECT_TRUE(b.reported("UNRECOGNISED ADDR TAG: EMAIL"));
    // A SOUR below ADDR becomes a citation of the person, and the _NAME line likewise goes to the
    // person's notes; COYN goes to the notes of the address.
    EXPECT_EQ(p->evidid->size(), 1);
    auto pn = Bound::text(*p->notes);
    EXPECT_NE(std::find(pn.begin(), pn.end(), "ADDR._NAME: "), pn.end());

    // An address of nothing but a citation makes no address.
    b.feed({{"0 @I2@ INDI", "1 ADDR", "2 SOUR @S1@"}});
    EXPECT_FALSE(addressOf(b, person(b, "I2")));
    EXPECT_EQ(person(b, "I2")->evidid->size(), 1);
}

// Each event is a private record on the person that points to a global event, which in turn points
// to its place or address. The cases cover when an event is made, how TYPE picks its kind, and
// when two events share one place.
TEST(RWEventStructure, RecordsCategoriesPlacesAndRoles) {
    Bound b;
    int n = 0;
    // One person per event: its record's lines below the INDI line, and its last private event.
    auto event = [&](std::vector<std::string> lines) -> Ref<PA> {
        // A fresh xref for each call keeps the persons apart, so the last private event found
        // belongs to the lines just fed.
        std::string xref = "P" + std::to_string(++n);
        lines.insert(lines.begin(), "0 @" + xref + "@ INDI");
        b.feedLines(lines);
        auto evs = person(b, xref.c_str())->peekIds(rec::person::slot::PRIVATE_EVENTS);
        return evs && evs->size() > 0 ? b.pl().get(evs->get(evs->size() - 1)) : nullptr;
    };
    // A value of "?" counts as no value, so neither line makes an event.
    EXPECT_FALSE(event({"1 BIRT", "1 DEAT ?"})) << "an event with neither value nor lines makes nothing";
    auto pe = event({"1 DEAT Y"});
    ASSERT_TRUE(pe);
    auto ge = b.pl().get(pe->fwdiid);
    // "Y" is enough to make the event, and the value is kept with its tag as a note.
    EXPECT_EQ(Bound::text(*ge->notes), (std::vector<std::string>{"DEAT Y"}));
    EXPECT_EQ(user(*ge, rec::globalevent::user::EVENT_NAME), "Death:   ");
    EXPECT_EQ(user(*ge, rec::globalevent::user::OTHER_EVENT_TYPE), "DEAT");
    EXPECT_EQ(ge->fwdiid, 0);

    struct T {
        const char* value;
        int kind;
    } types[] = {{"Other", rec::code::eventtype::OTHER},
                 {"b", rec::code::eventtype::BIRTH},
                 {"other legal", rec::code::eventtype::OTHER_LEGAL},
                 {"IMMIGRATION", -1}};
    // A kind of -1 marks a type without a code of its own; for it the event's name is checked
    // instead. "Other" and "other legal" begin alike but must get different kinds.
    for (const auto& t : types) {
        auto e = event({"1 EVEN", std::string("2 TYPE ") + t.value});
        ASSERT_TRUE(e) << t.value;
        auto g = b.pl().get(e->fwdiid);
        if (t.kind >= 0)
            EXPECT_EQ(g->type2, t.kind) << t.value;
        else
            EXPECT_EQ(user(*g, rec::globalevent::user::EVENT_NAME), "Event: (IMMIGRATION)    ");
    }

    auto pb = event({"1 BIRT", "2 DATE 1 JAN 1900", "2 PLAC London", "3 MAP", "4 LATI N1", "2 ROLE MOTH @E1@",
                     "2 ROLE none", "2 CAUS x", "2 _PRIM Y", "2 CONC z"});
    ASSERT_TRUE(pb);
    // n still holds the number of the last call, so this is the person of the BIRT record, not the
    // one in E1. That person has two private events: the birth at 0 and the role at 1, which is
    // why pb is the role.
    auto mother = person(b, ("P" + std::to_string(n)).c_str());
    auto evs = mother->peekIds(rec::person::slot::PRIVATE_EVENTS);
    ASSERT_EQ(evs->size(), 2);
    auto gb = b.pl().get(b.pl().get(evs->get(0))->fwdiid);
    EXPECT_TRUE(b.reported("UNRECOGNISED EVEN.PLAC TAG: MAP"));
    // The unknown MAP is reported once and the lines below it are skipped.
    EXPECT_FALSE(b.reported("4 LATI N1"));
    EXPECT_TRUE(b.reported("UNRECOGNISED EVEN TAG: BIRT._PRIM"));
    EXPECT_TRUE(b.reported("UNRECOGNISED EVEN TAG: BIRT.CONC"));
    EXPECT_EQ(user(*gb, rec::globalevent::user::CAUSE), "x")
        << "a ROLE without pointer is reported and the event read on";
    EXPECT_EQ(pb->fwdiid, b.byXref("E1")->iid) << "the role: a private event of the person in E1";
    EXPECT_EQ(pb->type3, rec::code::eventrole::MOTHER) << "MOTH is the role list's mother";

    // "london" and "London" give the same key, so both events point to one place, whose refby then
    // has two entries.
    auto gl = b.pl().get(event({"1 BURI", "2 PLAC london"})->fwdiid);
    EXPECT_EQ(gl->fwdiid, gb->fwdiid) << "places with the same key share one record";
    auto place = b.pl().get(gb->fwdiid);
    EXPECT_EQ(place->type2, rec::code::addrcat::GENERAL_LOCALITY);
    EXPECT_EQ(place->refby->size(), 2);

    // A PHON beside the PLAC makes an address of this event's own instead of a shared place. The
    // place name moves to GEDCOM_PLAC, and no locality category is set.
    auto ga = b.pl().get(event({"1 EVEN", "2 PLAC Leeds", "2 PHON 0123"})->fwdiid);
    auto own = b.pl().get(ga->fwdiid);
    EXPECT_EQ(user(*own, rec::globaladdress::user::GEDCOM_PLAC), "Leeds");
    EXPECT_EQ(Bound::text(*own->peekLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"", "0123"}));
    EXPECT_EQ(own->type2, rec::code::UNSET);

    // The structured address has its six parts also without an ADDR line, and the parts of one
    // event's ADDR never reach the next event's address.
    auto parts = [&](const Ref<PA>& pe) {  // the structured address behind a private event
        // Two steps: the private event names the global event, and that names the address. Neither
        // step is checked for null, so it serves only events that have an address.
        auto address = b.pl().get(b.pl().get(pe->fwdiid)->fwdiid);
        return Bound::text(*address->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS));
    };
    EXPECT_EQ(Bound::text(*own->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)),
              std::vector<std::string>(6, ""));
    EXPECT_EQ(parts(event({"1 EVEN", "2 ADDR 1 High St", "3 CITY York"})),
              (std::vector<std::string>{"", "", "York", "", "", ""}));
    EXPECT_EQ(parts(event({"1 EVEN", "2 PHON 0456"})), std::vector<std::string>(6, ""));
}

// What PLAC means depends on the attribute and its value: for a religion it may be the name itself
// or an address of the person, for an occupation an address of the occupation.
TEST(RWAttribute, PlacesChurchesAddressesAndTheAttributesOwnLines) {
    Bound b;
    // The first record in one of the person's id lists, or null if the list is absent or empty.
    auto first = [&](const char* xref, int slot) {
        auto ids = person(b, xref)->peekIds(slot);
        return ids && ids->size() > 0 ? b.pl().get(ids->get0()) : nullptr;
    };
    // A church named only as the place is the religion itself; as the place of a named one, an address.
    b.feed({{"0 @I1@ INDI", "1 RELI", "2 PLAC Methodist"},
            {"0 @I2@ INDI", "1 RELI Methodist", "2 PLAC Wesley Chapel"}});
    auto k1 = first("I1", rec::person::slot::RELIGIONS);
    ASSERT_TRUE(k1);
    EXPECT_EQ(user(*k1, rec::culture::user::NAME), "Methodist");
    // The place was used up as the religion's name, so no address may be made from it as well.
    EXPECT_FALSE(addressOf(b, person(b, "I1")));
    auto ga = addressOf(b, person(b, "I2"));
    ASSERT_TRUE(ga);
    EXPECT_EQ(user(*ga, rec::globaladdress::user::GEDCOM_PLAC), "Wesley Chapel");
    // (a residence of the person, made as a RESI line's address is: a locality, not exclusive)
    EXPECT_EQ(ga->type2, rec::code::addrcat::GENERAL_LOCALITY);
    EXPECT_EQ(ga->type4, rec::code::UNSET);

    b.feed({{"0 @I3@ INDI", "1 OCCU Miner", "2 TYPE Senior", "2 PLAC Pit", "2 EMAIL a@b", "2 NATI x"}});
    auto m = first("I3", rec::person::slot::OCCUPATIONS);
    ASSERT_TRUE(m);
    // TYPE is appended to the attribute's value with a blank between them.
    EXPECT_EQ(user(*m, rec::career::user::DESCRIPTION), "Miner Senior");
    auto gm = b.pl().get(m->fwdiid);
    ASSERT_TRUE(gm);
    // EMAIL is taken as an address line behind an empty one here, whereas below an ADDR line the
    // same tag is reported as unknown.
    EXPECT_EQ(Bound::text(*gm->peekLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"", "a@b"}));
    EXPECT_FALSE(addressOf(b, person(b, "I3"))) << "an occupation's address hangs on the occupation";
    EXPECT_TRUE(b.reported("UNRECOGNISED ATTRIBUTE TAG: NATI"));

    b.feed({{"0 @I4@ INDI", "1 NAME A /B/", "1 IDNO 42", "2 TYPE x", "3 NOTE y", "1 SEX M"}});
    auto notes = Bound::text(*person(b, "I4")->notes);
    // Guards the end() - 5 below, which needs at least five lines. Only the tail is compared, so
    // earlier notes of the person do not matter.
    ASSERT_GE(notes.size(), 5u);
    std::vector<std::string> tail(notes.end() - 5, notes.end());
    // An attribute the reader does not process is kept line by line with its levels, so the nested
    // NOTE stays raw text and is not read as a note.
    EXPECT_EQ(tail, (std::vector<std::string>{"IDNO unprocessed attribute", "Gedcom lines of the attribute follow:",
                                              "1 IDNO 42", "2 TYPE x", "3 NOTE y"}));

    // An attribute's value continued: CONC lines join it, CONT lines go to its notes (an empty
    // one as an empty line), and the attribute's own lines are read behind them.
    b.feed({{"0 @I5@ INDI", "1 OCCU x", "2 CONC abc", "2 CONC   def", "2 CONT", "2 CONT   more",
             "2 DATE 1900"}});
    auto r = first("I5", rec::person::slot::OCCUPATIONS);
    ASSERT_TRUE(r);
    // CONC drops leading blanks here too: "x", "abc" and "  def" give "xabcdef".
    EXPECT_EQ(user(*r, rec::career::user::DESCRIPTION), "xabcdef");
    EXPECT_EQ(Bound::text(*r->notes), (std::vector<std::string>{"", "  more"}));
    EXPECT_NE(u8(r->sdp->date1).find("1900"), std::string::npos);
}

TEST(RWChangeDate, DateTimeNotesAndUnknownTags) {
    Bound b;
    // The stamp is fourteen characters, year to second. A one-digit hour gets a leading zero
    // (9:08:07 gives 090807), missing seconds are filled with two blanks to keep the width, and a
    // fraction of a second is cut off.
    struct Case { const char* time; const char* stamp;
    } cases[] = {
        {"3 TIME 9:08:07", "20040305090807"},
        {"3 TIME 12:34", "200403051234  "},
        {"3 TIME 12:34:56.78", "20040305123456"},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string xref = "I" + std::to_string(++n);
        // CHAN's own sub-lines are one level deeper: DATE at 2, TIME at 3.
        b.feedLines({"0 @" + xref + "@ INDI", "1 CHAN", "2 DATE 5 MAR 2004", c.time});
        EXPECT_EQ(user(*person(b, xref.c_str()), rec::STAMP), c.stamp) << c.time;
    }
    // A CHAN without a date leaves the stamp the load gave.
    b.feed({{"0 @J1@ INDI"}, {"0 @J2@ INDI", "1 CHAN", "2 NOTE changed", "2 _XYZ q"}});
    auto p = person(b, "J2");
    // J1 comes from the same feed and has no CHAN, so its stamp is the one the load gives.
    EXPECT_EQ(user(*p, rec::STAMP), user(*person(b, "J1"), rec::STAMP));
    EXPECT_EQ(Bound::text(*p->notes), (std::vector<std::string>{"changed", "UNRECOGNISED CHAN TAG: _XYZ", "2 _XYZ q"}));

    // The medical record is made once, whatever number of its lines come.
    b.feed({{"0 @J3@ INDI", "1 HEIG 180", "1 WEIG 80"}});
    // HEIG makes the medical record and WEIG must find it through this slot. One entry in refby
    // shows that the second line did not link the person again.
    auto med = person(b, "J3")->peekInt(rec::person::slot::MEDICAL);
    ASSERT_TRUE(med);
    EXPECT_EQ(b.countType(PC::MEDICAL), 1);
    EXPECT_EQ(b.pl().get(med->getInt())->refby->size(), 1);
}
