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

// Reads the level-1 structure that starts at line 1 of `lines` into `owner` with `read`, the
// way a record reader hands it over (the cursor behind the line, its tag cut).
template <class F>
void readAt(Bound& b, BP& lines, F read) {
    GedcomLoad& rw = b.rw;
    rw.cur.curr = 1;
    rw.cur.currlevel = 0;
    CharArray l = rw.cur.getRequestedLevel(lines, 1);
    rw.cur.getTag3A(l, rw.tag);
    read(l);
}

BP make(std::initializer_list<const char*> ls) {
    BP bp;
    for (const char* s : ls) bp.add(String(s));
    return bp;
}

Ref<PA> person(Bound& b) {
    Ref<PA> p = b.rw.create(PC::PERSON);
    return p;
}

}  // namespace

TEST(RWNoteStructure, PointersInlineTextAndContinuations) {
    Bound b;
    auto p = person(b), q = person(b);
    BP ptr = make({"0 @I1@ INDI", "1 NOTE @N1@", "2 _PRIV Y"});
    readAt(b, ptr, [&](const CharArray& l) { b.rw.readNoteStruc(l, ptr, p.get()); });
    BP ptr2 = make({"0 @I2@ INDI", "1 NOTE @N1@"});
    readAt(b, ptr2, [&](const CharArray& l) { b.rw.readNoteStruc(l, ptr2, q.get()); });
    auto n = b.byXref("N1");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->type, PC::NOTESRECORD);
    EXPECT_EQ(user(*n, rec::notesrecord::user::TITLE), "Gedcom NOTE record");
    EXPECT_EQ(n->refby->size(), 2);
    EXPECT_EQ(p->noteid->get0(), n->iid);
    EXPECT_TRUE(b.reported("UNRECOGNISED NOTE TAG: _PRIV")) << "below a pointer _PRIV is not known";

    p->editNotes().add(String("earlier"));
    BP text = make({"0 @I1@ INDI", "1 NOTE Mail me at a@b.org or c@d.org", "2 CONC  please",
                    "2 CONT   indented", "2 CONT", "2 _PRIV Y", "2 QUAY 3", "3 SOUR @S1@"});
    readAt(b, text, [&](const CharArray& l) { b.rw.readNoteStruc(l, text, p.get()); });
    // A value with two at signs is text, not a pointer to a notes record "b.org or c".
    EXPECT_FALSE(b.byXref("b.org or c"));
    EXPECT_EQ(Bound::text(*p->notes), (std::vector<std::string>{"earlier", "Mail me at a@b.org or c@d.orgplease",
                                                                 "  indented", "NOTE._PRIV: Y"}));
    ASSERT_EQ(p->evidid->size(), 1);
    EXPECT_EQ(b.pl().get(p->evidid->get0())->gconfi, 4);
}

TEST(RWCitation, PointerAndInlineForms) {
    Bound b;
    auto p = person(b), q = person(b);
    BP c1 = make({"0 @I1@ INDI", "1 SOUR Parish books @S1@", "2 PAGE p. 12", "2 PAGE line 3", "2 QUAY 3",
                  "2 CONS supporting", "2 DIRE INDIRECTLY", "2 DATA", "3 TEXT Date of Import: 5 MAR 2004",
                  "2 _XYZ odd"});
    readAt(b, c1, [&](const CharArray& l) { b.rw.readSourceStruc(l, c1, p.get()); });
    BP c2 = make({"0 @I2@ INDI", "1 SOUR @S1@", "2 CONS SUPP"});
    readAt(b, c2, [&](const CharArray& l) { b.rw.readSourceStruc(l, c2, q.get()); });
    auto ge = b.byXref("S1");
    ASSERT_TRUE(ge);
    EXPECT_EQ(ge->type, PC::GLOBALEVIDENCE);
    EXPECT_EQ(ge->refby->size(), 2) << "two citations share the source through two private records";
    EXPECT_EQ(user(*ge, rec::globalevidence::user::DESCRIPTION), "Parish books");
    auto pe = b.pl().get(p->evidid->get0());
    EXPECT_EQ(pe->fwdiid, ge->iid);
    EXPECT_EQ(user(*pe, rec::privateevidence::user::REFERENCE), "p. 12 line 3");
    EXPECT_EQ(pe->gconfi, 4);
    EXPECT_EQ(pe->type2, rec::code::UNSET) << "a lower-case CONS matches nothing";
    EXPECT_EQ(ge->peekIntValue(rec::globalevidence::slot::DIRECTNESS), rec::code::eviddirectness::INDIRECT);
    EXPECT_EQ(u8(pe->sdp->date1), "2004-03-05");
    EXPECT_EQ(b.pl().get(q->evidid->get0())->type2, rec::code::evidweight::POSITIVE);
    EXPECT_TRUE(b.reported("UNRECOGNISED SOUR TAG: _XYZ"));
    EXPECT_EQ(Bound::text(*pe->notes).back(), "2 _XYZ odd");

    BP inl = make({"0 @I1@ INDI", "1 SOUR Parish register", "2 TEXT first", "3 CONT second", "2 TEXT third",
                   "2 PAGE a", "2 PAGE b"});
    readAt(b, inl, [&](const CharArray& l) { b.rw.readSourceStruc(l, inl, p.get()); });
    auto pe2 = b.pl().get(p->evidid->get(1));
    auto ge2 = b.pl().get(pe2->fwdiid);
    EXPECT_EQ(user(*ge2, rec::globalevidence::user::DESCRIPTION), "Parish register");
    EXPECT_EQ(Bound::text(*ge2->peekLines(rec::globalevidence::slot::TRANSCRIPTION)),
              (std::vector<std::string>{"first", "second", "", "third"}));
    EXPECT_EQ(user(*pe2, rec::privateevidence::user::REFERENCE), "b");

    // A reference too long for one line, continued as the export writes it.
    BP longPage = make({"0 @I1@ INDI", "1 SOUR @S1@", "2 PAGE Series Title: General Index 18", "3 CONC 61-1934",
                        "3 CONT Series Number: T288", "3 CONC", "2 QUAY 2", "1 SOUR inline", "2 PAGE p. 4",
                        "3 CONC 5"});
    auto r = person(b);
    readAt(b, longPage, [&](const CharArray& l) {
        b.rw.readSourceStruc(l, longPage, r.get());
        b.rw.cur.currlevel = 0;
        CharArray next = b.rw.cur.getRequestedLevel(longPage, 1);
        b.rw.cur.getTag3A(next, b.rw.tag);
        b.rw.readSourceStruc(next, longPage, r.get());
    });
    auto pe3 = b.pl().get(r->evidid->get(0));
    EXPECT_EQ(user(*pe3, rec::privateevidence::user::REFERENCE),
              "Series Title: General Index 1861-1934 Series Number: T288");
    EXPECT_EQ(pe3->gconfi, 3);
    EXPECT_EQ(user(*b.pl().get(r->evidid->get(1)), 1), "p. 45");

    BP none = make({"0 @I1@ INDI", "1 SOUR", "1 NAME x"});
    int before = b.pl().getRecordCount();
    readAt(b, none, [&](const CharArray& l) { b.rw.readSourceStruc(l, none, p.get()); });
    EXPECT_EQ(b.pl().getRecordCount(), before) << "a citation with neither text nor lines makes nothing";

    BP conflict = make({"0 @I1@ INDI", "1 SOUR @N9@"});
    b.feed({{"0 @N9@ INDI"}});
    readAt(b, conflict, [&](const CharArray& l) { b.rw.readSourceStruc(l, conflict, p.get()); });
    EXPECT_EQ(p->evidid->size(), 2);
    EXPECT_TRUE(b.reported("Whole Gedcom record follows:"));
}

TEST(RWSourceReference, AssessmentWordsAndUnknownTags) {
    Bound b;
    auto p = person(b);
    BP r = make({"0 @I1@ INDI", "1 SOUR @S1@", "2 CONS REFUTES", "2 SOQU SECONDARY", "2 DIRE DIRECTLY", "2 QUAY 1"});
    Ref<PA> pe;
    readAt(b, r, [&](const CharArray& l) { pe = b.rw.readSOURStruc(l, r, p.get()); });
    ASSERT_TRUE(pe);
    auto ge = b.pl().get(pe->fwdiid);
    EXPECT_EQ(pe->type2, rec::code::evidweight::NEGATIVE);
    EXPECT_EQ(ge->peekIntValue(rec::globalevidence::slot::IMPORTANCE), rec::code::evidimportance::SECONDARY);
    EXPECT_EQ(ge->peekIntValue(rec::globalevidence::slot::DIRECTNESS), rec::code::eviddirectness::DIRECT);
    EXPECT_TRUE(b.reported("UNRECOGNISED QUAY.SOUR TAG: QUAY in " + std::to_string(ge->iid) + "/S1"));
    BP empty = make({"0 @I1@ INDI", "1 SOUR", "1 SEX M"});
    readAt(b, empty, [&](const CharArray& l) { pe = b.rw.readSOURStruc(l, empty, p.get()); });
    EXPECT_FALSE(pe);
}

TEST(RWMultimediaLink, LinksAndInlineObjects) {
    Bound b;
    auto p = person(b);
    BP link = make({"0 @I1@ INDI", "1 OBJE @O1@"});
    readAt(b, link, [&](const CharArray& l) { b.rw.readMultimediaStruc(l, link, p.get()); });
    EXPECT_EQ(b.byXref("O1")->type, PC::GLOBALEVIDENCE);
    BP inl = make({"0 @I1@ INDI", "1 OBJE", "2 FORM jpeg", "2 TITL Wedding", "2 _SSHOW Y", "3 _STIME 5", "2 FILE a.jpg",
                   "2 FILE ../b.gif", "2 _ABC x"});
    readAt(b, inl, [&](const CharArray& l) { b.rw.readMultimediaStruc(l, inl, p.get()); });
    auto ge = b.pl().get(b.pl().get(p->evidid->get(1))->fwdiid);
    EXPECT_EQ(user(*ge, rec::globalevidence::user::DESCRIPTION), "Wedding");
    auto files = ge->peekIds(rec::globalevidence::slot::FILES);
    ASSERT_EQ(files->size(), 2);
    auto f1 = b.pl().get(files->get(0)), f2 = b.pl().get(files->get(1));
    EXPECT_EQ(user(*f1, rec::computerfile::user::DESCRIPTION), "")
        << "only the last file gets the title and format";
    EXPECT_EQ(user(*f2, rec::computerfile::user::ORIGINAL_NAME), "../b.gif")
        << "the name is kept as text; nothing is opened by it";
    EXPECT_EQ(user(*f2, rec::computerfile::user::OTHER_FILE_TYPE), "JPEG");
    EXPECT_EQ(f2->type2, rec::code::filetype::OTHER);
    EXPECT_EQ(u8(ge->notes->get0()), "OBJE._SSHOW: Y _STIME=5");
    EXPECT_TRUE(b.reported("UNRECOGNISED OBJE TAG: _ABC"));
}

TEST(RWAddress, LinesStructuredPartsPhonesAndNotes) {
    Bound b;
    auto p = person(b);
    BP a = make({"0 @I1@ INDI", "1 ADDR 12 High St", "2 PHON 0123", "2 CONT    Leeds", "2 ADR3 Mill Lane", "2 ADR2 North",
                 "2 ADR3 Back", "2 CITY York", "2 COYN Yorks", "2 EMAIL x@y", "2 _NAME", "2 SOUR @S1@"});
    BP addr, struc, notes;
    bool got = false;
    readAt(b, a, [&](const CharArray& l) { got = b.rw.readAddressStruc(l, a, p.get(), addr, struc, notes); });
    EXPECT_TRUE(got);
    EXPECT_EQ(Bound::text(addr), (std::vector<std::string>{"12 High St", "   Leeds", "0123"}));
    EXPECT_EQ(Bound::text(struc), (std::vector<std::string>{"", "North, Back", "York", "", "", ""}));
    EXPECT_EQ(Bound::text(notes), (std::vector<std::string>{"COYN: Yorks"}));
    EXPECT_TRUE(b.reported("UNRECOGNISED ADDR TAG: EMAIL"));
    EXPECT_EQ(p->evidid->size(), 1);
    auto pn = Bound::text(*p->notes);
    EXPECT_NE(std::find(pn.begin(), pn.end(), "ADDR._NAME: "), pn.end());

    BP only = make({"0 @I1@ INDI", "1 ADDR", "2 SOUR @S1@"});
    BP a2, s2, n2;
    readAt(b, only, [&](const CharArray& l) { got = b.rw.readAddressStruc(l, only, p.get(), a2, s2, n2); });
    EXPECT_FALSE(got);
    EXPECT_EQ(s2.size(), 6);
}

TEST(RWEventStructure, RecordsCategoriesPlacesAndRoles) {
    Bound b;
    auto p = person(b);
    vexomir::BB ids(5, 5);
    auto event = [&](BP& lines, int kind, const char* label) {
        Ref<PA> pe;
        readAt(b, lines, [&](const CharArray& l) {
            pe = b.rw.readEventStruc(b.rw.tag, kind, l, lines, p.get(), String(label), ids);
        });
        return pe;
    };
    BP empty = make({"0 @I1@ INDI", "1 BIRT", "1 DEAT ?"});
    EXPECT_FALSE(event(empty, 1, "Birth"));
    BP dead = make({"0 @I1@ INDI", "1 DEAT Y"});
    auto pe = event(dead, 2, "Death");
    ASSERT_TRUE(pe);
    auto ge = b.pl().get(pe->fwdiid);
    EXPECT_EQ(Bound::text(*ge->notes), (std::vector<std::string>{"DEAT Y"}));
    EXPECT_EQ(user(*ge, rec::globalevent::user::EVENT_NAME), "Death: ");
    EXPECT_EQ(user(*ge, rec::globalevent::user::OTHER_EVENT_TYPE), "DEAT");
    EXPECT_EQ(ge->fwdiid, 0);
    EXPECT_EQ(p->peekIds(rec::person::slot::PRIVATE_EVENTS)->get0(), pe->iid);

    struct T {
        const char* value;
        int kind;
    } types[] = {{"Other", rec::code::eventtype::OTHER},
                 {"b", rec::code::eventtype::BIRTH},
                 {"other legal", rec::code::eventtype::OTHER_LEGAL},
                 {"IMMIGRATION", -1}};
    for (const auto& t : types) {
        std::string line = std::string("2 TYPE ") + t.value;
        BP ev = make({"0 @I1@ INDI", "1 EVEN", line.c_str()});
        auto e = event(ev, 16, "Event");
        auto g = b.pl().get(e->fwdiid);
        if (t.kind >= 0) EXPECT_EQ(g->type2, t.kind) << t.value;
        else
            EXPECT_EQ(user(*g, rec::globalevent::user::EVENT_NAME), "Event: (IMMIGRATION)  ");
    }

    BP birth = make({"0 @I1@ INDI", "1 BIRT", "2 DATE 1 JAN 1900", "2 PLAC London", "3 MAP", "4 LATI N1",
                     "2 ROLE MOTH @E1@", "2 ROLE none", "2 CAUS x", "2 _PRIM Y", "2 CONC z"});
    auto pb = event(birth, 1, "Birth");
    auto gb = b.pl().get(pb->fwdiid);
    EXPECT_TRUE(b.reported("UNRECOGNISED EVEN.PLAC TAG: MAP"));
    EXPECT_FALSE(b.reported("4 LATI N1"));
    EXPECT_TRUE(b.reported("UNRECOGNISED EVEN TAG: BIRT._PRIM"));
    EXPECT_TRUE(b.reported("UNRECOGNISED EVEN TAG: BIRT.CONC"));
    EXPECT_EQ(user(*gb, rec::globalevent::user::CAUSE), "x")
        << "a ROLE without pointer is reported and the event read on";
    auto role = b.pl().get(p->peekIds(rec::person::slot::PRIVATE_EVENTS)
                               ->get(p->peekIds(rec::person::slot::PRIVATE_EVENTS)->size() - 1));
    EXPECT_EQ(role->fwdiid, b.byXref("E1")->iid);
    EXPECT_EQ(role->type3, rec::code::eventrole::MOTHER) << "MOTH is the role list's mother";

    BP again = make({"0 @I1@ INDI", "1 BURI", "2 PLAC london"});
    auto gl = b.pl().get(event(again, 3, "Burial")->fwdiid);
    EXPECT_EQ(gl->fwdiid, gb->fwdiid) << "places with the same key share one record";
    auto place = b.pl().get(gb->fwdiid);
    EXPECT_EQ(place->type2, rec::code::addrcat::GENERAL_LOCALITY);
    EXPECT_EQ(place->refby->size(), 2);

    BP addr = make({"0 @I1@ INDI", "1 RESI", "2 PLAC Leeds", "2 PHON 0123"});
    auto ga = b.pl().get(event(addr, 16, "Residence")->fwdiid);
    auto own = b.pl().get(ga->fwdiid);
    EXPECT_EQ(user(*own, rec::globaladdress::user::GEDCOM_PLAC), "Leeds");
    EXPECT_EQ(Bound::text(*own->peekLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"", "0123"}));
    EXPECT_EQ(own->type2, rec::code::UNSET);

    // The structured address has its six parts also without an ADDR line, and the parts of one
    // event's ADDR never reach the next event's address.
    auto parts = [&](const Ref<PA>& pe) {  // the structured address behind a private event
        auto address = b.pl().get(b.pl().get(pe->fwdiid)->fwdiid);
        return Bound::text(*address->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS));
    };
    EXPECT_EQ(Bound::text(*own->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)),
              std::vector<std::string>(6, ""));
    BP york = make({"0 @I1@ INDI", "1 RESI", "2 ADDR 1 High St", "3 CITY York"});
    EXPECT_EQ(parts(event(york, 16, "Residence")), (std::vector<std::string>{"", "", "York", "", "", ""}));
    BP phone = make({"0 @I1@ INDI", "1 RESI", "2 PHON 0456"});
    EXPECT_EQ(parts(event(phone, 16, "Residence")), std::vector<std::string>(6, ""));
}

TEST(RWAttribute, PlacesChurchesAddressesAndTheAttributesOwnLines) {
    Bound b;
    auto p = person(b);
    auto attr = [&](BP& lines, char16_t type, const char* value) {
        Ref<PA> r = b.rw.create(type);
        if (value) GedcomLoad::setUser(*r, 1, chars(value));
        readAt(b, lines, [&](const CharArray&) { b.rw.processAttribute(b.rw.tag, lines, *p, *r); });
        return r;
    };
    BP reli = make({"0 @I1@ INDI", "1 RELI", "2 PLAC Methodist"});
    auto k1 = attr(reli, u'K', nullptr);
    EXPECT_EQ(user(*k1, rec::culture::user::NAME), "Methodist");
    EXPECT_EQ(k1->refby->size(), 0);
    BP reli2 = make({"0 @I1@ INDI", "1 RELI Methodist", "2 PLAC Wesley Chapel"});
    attr(reli2, u'K', "Methodist");
    auto pa = b.pl().get(p->peekIds(rec::person::slot::PRIVATE_ADDRESSES)->get0());
    auto ga = b.pl().get(pa->fwdiid);
    EXPECT_EQ(user(*ga, rec::globaladdress::user::GEDCOM_PLAC), "Wesley Chapel");
    EXPECT_EQ(ga->type2, rec::code::addrcat::GENERAL_LOCALITY);
    EXPECT_EQ(ga->type4, rec::code::exclusive::EXCLUSIVE);

    BP occu = make({"0 @I1@ INDI", "1 OCCU Miner", "2 TYPE Senior", "2 PLAC Pit", "2 EMAIL a@b", "2 NATI x"});
    auto m = attr(occu, u'M', "Miner");
    EXPECT_EQ(user(*m, rec::career::user::DESCRIPTION), "Miner Senior");
    auto gm = b.pl().get(m->fwdiid);
    ASSERT_TRUE(gm);
    EXPECT_EQ(Bound::text(*gm->peekLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"", "a@b"}));
    EXPECT_EQ(p->peekIds(rec::person::slot::PRIVATE_ADDRESSES)->size(), 1)
        << "an occupation's address hangs on the occupation";
    EXPECT_TRUE(b.reported("UNRECOGNISED ATTRIBUTE TAG: NATI"));

    BP idno = make({"0 @I1@ INDI", "1 NAME A /B/", "1 IDNO 42", "2 TYPE x", "3 NOTE y", "1 SEX M"});
    b.rw.cur.curr = 1;
    b.rw.cur.getRequestedLevel(idno, 1);
    CharArray l = b.rw.cur.getRequestedLevel(idno, 1);
    b.rw.cur.getTag3A(l, b.rw.tag);
    b.rw.processAttribute(b.rw.tag, idno, *p, *p);
    auto notes = Bound::text(*p->notes);
    std::vector<std::string> tail(notes.end() - 5, notes.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"IDNO unprocessed attribute", "Gedcom lines of the attribute follow:",
                                              "1 IDNO 42", "2 TYPE x", "3 NOTE y"}));
}

TEST(RWChangeDate, DateTimeNotesAndUnknownTags) {
    Bound b;
    struct Case { const char* time; const char* stamp; } cases[] = {
        {"2 TIME 9:08:07", "20040305090807"}, {"2 TIME 12:34", "200403051234  "}, {"2 TIME 12:34:56.78", "20040305123456"},
    };
    for (const auto& c : cases) {
        auto p = person(b);
        BP chan = make({"0 @I1@ INDI", "1 CHAN", "2 DATE 5 MAR 2004", c.time});
        // CHAN's own sub-lines are one level deeper: DATE at 2, TIME at 3.
        chan.set(3, String(std::string("3") + (c.time + 1)));
        readAt(b, chan, [&](const CharArray&) { b.rw.readChangeDate(chan, p.get(), b.rw.tagt); });
        EXPECT_EQ(user(*p, rec::STAMP), c.stamp) << c.time;
    }
    auto p = person(b);
    GedcomLoad::setUser(*p, 0, chars("20200101000000"));
    BP odd = make({"0 @I1@ INDI", "1 CHAN", "2 NOTE changed", "2 _XYZ q"});
    readAt(b, odd, [&](const CharArray&) { b.rw.readChangeDate(odd, p.get(), b.rw.tagt); });
    EXPECT_EQ(user(*p, rec::STAMP), "20200101000000");
    EXPECT_EQ(Bound::text(*p->notes), (std::vector<std::string>{"changed", "UNRECOGNISED CHAN TAG: _XYZ", "2 _XYZ q"}));

    auto med1 = b.rw.getMedical(*p);
    auto med2 = b.rw.getMedical(*p);
    EXPECT_EQ(med1.get(), med2.get());
    EXPECT_EQ(med1->refby->size(), 1);

    auto r = b.rw.create(u'M');
    GedcomLoad::setUser(*r, rec::career::user::DESCRIPTION, chars("x"));
    BP conc = make({"0 @I1@ INDI", "1 OCCU x", "2 CONC abc", "2 CONC   def", "2 CONT", "2 CONT   more", "2 DATE 1900"});
    readAt(b, conc, [&](const CharArray&) { b.rw.tryAttrCONC(conc, *r, rec::career::user::DESCRIPTION); });
    EXPECT_EQ(user(*r, rec::career::user::DESCRIPTION), "xabcdef");
    EXPECT_EQ(Bound::text(*r->notes), (std::vector<std::string>{"  more"}));
    EXPECT_EQ(u8(b.rw.cur.getRequestedLevel(conc, 2)), "2 DATE 1900");
}
