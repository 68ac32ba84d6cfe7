// tests/app/gedcom/gedcom_made_texts_test.cpp - the GEDCOM export writes no line of the program's own
// for a text its import makes again: events' names, alias groups; what the user gave still comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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

// Another program's file: events of a person and of a couple, a generic event whose TYPE names no
// category, a second birth (written as EVEN), an ALIA naming another person and one giving a name.
const char* const kForeign =
    "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n"
    "1 EVEN\n2 TYPE Military\n1 CHR\n2 DATE 1900\n1 DEAT\n2 DATE 1980\n"
    "1 ALIA Nancy\n1 ALIA @I2@\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME John /Hall/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1920\n1 DIV\n2 DATE 1930\n"
    "0 TRLR\n";

// The global events' names, in the order of their ids.
Lines eventNames(PL& pl) {
    Lines v;
    for (const Ref<PA>& g : all(pl, PC::GLOBALEVENT))
        v.push_back(str(g->user->get(rec::globalevent::user::EVENT_NAME)));
    return v;
}

Lines withPrefix(const Lines& lines, const std::string& prefix) {
    Lines v;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) v.push_back(l);
    return v;
}

Lines without(const Lines& lines, const std::string& prefix) {
    Lines v;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) != 0) v.push_back(l);
    return v;
}

// The global event whose name starts with `head`.
Ref<PA> eventNamed(PL& pl, const std::string& head) {
    for (const Ref<PA>& g : all(pl, PC::GLOBALEVENT))
        if (str(g->user->get(rec::globalevent::user::EVENT_NAME)).rfind(head, 0) == 0) return g;
    return nullptr;
}

// A person's global groups, each as its name, purpose, kind and notes, and its members' count.
struct Group {
    std::string name, purpose;
    int kind;
    Lines notes;
    int members;
    bool operator==(const Group&) const = default;
};

std::vector<Group> groupsOf(PL& pl, PA& person) {
    std::vector<Group> v;
    const BB* own = person.idsIn(rec::person::slot::PRIVATE_GROUPS);
    for (int i = 0; own && i < own->size(); ++i) {
        Ref<PA> p = pl.get(own->get(i));
        Ref<PA> g = p ? pl.get(p->fwdiid) : nullptr;
        if (!g) continue;
        v.push_back({str(g->user->get(rec::globalgroup::user::NAME)),
                     str(g->user->get(rec::globalgroup::user::PURPOSE)), g->type2, linesOf(g->notes.ifHeld()),
                     g->refby->size()});
    }
    return v;
}

Ref<PA> personNamed(PL& pl, const std::string& surname) {
    BZ work(256);
    for (const Ref<PA>& p : all(pl, PC::PERSON))
        if (str(PA::getSurname(pl, p.get(), work)) == surname) return p;
    return nullptr;
}

}  // namespace

// Another program's file exported and imported again: no event carries a _NAME line, since the
// import names each event so again from its lines and its owner's names, and every event comes back
// with the name it had; the export of that import is the export.
TEST(GedcomMadeTexts, AForeignFilesEventsGoOutWithoutTheNamesTheImportMakes) {
    TextRoundTrip t(kForeign);
    EXPECT_EQ(withPrefix(t.exported, "2 _NAME"), Lines{});
    Lines names = eventNames(*t.first);
    ASSERT_EQ(names.size(), 6u);
    for (const char* name :
         {"Birth:  Lee Ann ", "Event: (MILITARY)   Lee Ann ", "Marriage: Hall=Lee", "Divorce: Hall=Lee"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    Lines back = eventNames(*t.second);
    std::sort(names.begin(), names.end());
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, names);
    EXPECT_EQ(comparable(t.again), comparable(t.exported));
}

// A name the user typed is not what the import makes: it goes on its _NAME line and comes back as
// it was. An event without a name, and every event of the program's own file without its _NAME
// line, is named as any import names it.
TEST(GedcomMadeTexts, AnEditedEventNameComesBackAndAnEventWithoutTheLineIsNamedAsEveryImportNamesIt) {
    Ref<PL> pl = importText(kForeign);
    Lines before = eventNames(*pl);
    Ref<PA> birth = eventNamed(*pl, "Birth:"), marriage = eventNamed(*pl, "Marriage:"),
            death = eventNamed(*pl, "Death:");
    ASSERT_TRUE(birth && marriage && death);
    birth->user->set(rec::globalevent::user::EVENT_NAME, String("Born at sea"));
    marriage->user->set(rec::globalevent::user::EVENT_NAME, String("The wedding"));
    death->user->set(rec::globalevent::user::EVENT_NAME, PA::zerochar());
    Lines exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "2 _NAME"), (Lines{"2 _NAME Born at sea", "2 _NAME The wedding"}));
    Ref<PL> again = importText(joined(exported));
    EXPECT_TRUE(eventNamed(*again, "Born at sea"));
    EXPECT_TRUE(eventNamed(*again, "The wedding"));
    Ref<PA> deathBack = eventNamed(*again, "Death:");
    ASSERT_TRUE(deathBack);
    EXPECT_EQ(str(deathBack->user->get(rec::globalevent::user::EVENT_NAME)), "Death:  Lee Ann ");
    EXPECT_EQ(comparable(exportStore(*again)), comparable(exported));

    Ref<PL> unnamed = importText(joined(without(exported, "2 _NAME")));
    Lines made = eventNames(*unnamed);
    std::sort(made.begin(), made.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(made, before);
}

// The alias group the import makes of a person's ALIA lines goes back as those lines (a
// cross-reference to the person, a name as written), not as a block of the program's own, and
// comes back as the same group.
TEST(GedcomMadeTexts, AnAliasGroupGoesOutAsItsAliaLinesAndComesBackTheSame) {
    TextRoundTrip t(kForeign);
    Lines ann = TextRoundTrip::record(t.exported, "0 @I");
    Ref<PA> annFirst = personNamed(*t.first, "Lee"), johnFirst = personNamed(*t.first, "Hall");
    ASSERT_TRUE(annFirst && johnFirst);
    Lines indi;
    for (const auto& l : t.exported)
        if (l.rfind("1 ALIA", 0) == 0 || l.rfind("1 _GROUP", 0) == 0) indi.push_back(l);
    EXPECT_EQ(indi, (Lines{"1 ALIA Nancy", "1 ALIA @I" + std::to_string(johnFirst->iid) + "@"}));
    Ref<PA> annBack = personNamed(*t.second, "Lee"), johnBack = personNamed(*t.second, "Hall");
    ASSERT_TRUE(annBack && johnBack);
    std::vector<Group> first = groupsOf(*t.first, *annFirst), back = groupsOf(*t.second, *annBack);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].notes, (Lines{"Gedcom ALIA tag names Nancy",
                                     "Gedcom ALIA tag cites id " + std::to_string(johnFirst->iid)}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].name, "Person alias group");
    EXPECT_EQ(back[0].purpose, "Person alias group from gedcom");
    EXPECT_EQ(back[0].kind, rec::code::group::POSSIBLE_DUPLICATES);
    EXPECT_EQ(back[0].notes, (Lines{"Gedcom ALIA tag names Nancy",
                                    "Gedcom ALIA tag cites id " + std::to_string(johnBack->iid)}));
    EXPECT_EQ(comparable(t.again), comparable(t.exported));
}

// A group or task the user made, or an alias group the user added to, comes back whole; the
// block's line shows the group's name or the task's description, which is what a reader that
// shows the block shows.
TEST(GedcomMadeTexts, AUserGroupOrTaskGoesOutAsABlockThatShowsItsName) {
    Ref<PL> pl = importText(kForeign);
    Ref<PA> ann = personNamed(*pl, "Lee"), john = personNamed(*pl, "Hall");
    ASSERT_TRUE(ann && john);
    // The alias group, with a note the user added.
    Ref<PA> alias = pl->get(pl->get(ann->idsIn(rec::person::slot::PRIVATE_GROUPS)->get(0))->fwdiid);
    alias->editNotes().add(String("Checked in the parish book"));
    // A group of both persons and a task of John's.
    Ref<PA> choir = pl->create(nullptr, PC::GLOBALGROUP);
    choir->user->set(rec::globalgroup::user::NAME, String("Church choir"));
    choir->user->set(rec::globalgroup::user::PURPOSE, String("Singers"));
    for (PA* member : {ann.get(), john.get()}) {
        Ref<PA> own = pl->create(nullptr, PC::PRIVATEGROUP);
        own->fwdiid = choir->iid;
        choir->editRefby().add(own->iid);
        own->editRefby().add(member->iid);
        member->getObjIds(rec::person::slot::PRIVATE_GROUPS)->add(own->iid);
    }
    Ref<PA> task = pl->create(nullptr, PC::TASK);
    task->user->set(rec::task::user::DESCRIPTION, String("Find the will"));
    task->editRefby().add(john->iid);
    john->editTaskid().add(task->iid);
    std::vector<Group> annBefore = groupsOf(*pl, *ann);

    Lines exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "1 ALIA"), Lines{});
    EXPECT_EQ(withPrefix(exported, "1 _GROUP"),
              (Lines{"1 _GROUP Person alias group", "1 _GROUP Church choir", "1 _GROUP Church choir"}));
    EXPECT_EQ(withPrefix(exported, "1 _TASK"), (Lines{"1 _TASK Find the will"}));
    EXPECT_EQ(withPrefix(exported, "2 _KEY"), (Lines{"2 _KEY 1", "2 _KEY 2", "2 _KEY 2", "2 _KEY 3"}));

    Ref<PL> again = importText(joined(exported));
    Ref<PA> annBack = personNamed(*again, "Lee"), johnBack = personNamed(*again, "Hall");
    ASSERT_TRUE(annBack && johnBack);
    std::vector<Group> back = groupsOf(*again, *annBack);
    EXPECT_EQ(back.size(), annBefore.size());
    // (A group's kind is a choice, which its block does not carry yet.)
    for (Group& g : back) g.kind = 0;
    for (Group g : annBefore) {
        g.kind = 0;
        EXPECT_NE(std::find(back.begin(), back.end(), g), back.end()) << g.name;
    }
    ASSERT_EQ(johnBack->taskid->size(), 1);
    EXPECT_EQ(str(again->get(johnBack->taskid->get(0))->user->get(rec::task::user::DESCRIPTION)),
              "Find the will");
    EXPECT_EQ(comparable(exportStore(*again)), comparable(exported));

    // An export of an earlier version, with the key on the block's line and the name on _NAME or
    // the description on _DESC, reads the same.
    Lines earlier;
    for (size_t i = 0; i < exported.size(); ++i) {
        const std::string& l = exported[i];
        bool block = l.rfind("1 _GROUP ", 0) == 0 || l.rfind("1 _TASK ", 0) == 0;
        if (block && i + 1 < exported.size() && exported[i + 1].rfind("2 _KEY ", 0) == 0) {
            bool group = l.rfind("1 _GROUP ", 0) == 0;
            earlier.push_back((group ? "1 _GROUP " : "1 _TASK ") + exported[i + 1].substr(7));
            earlier.push_back((group ? "2 _NAME " : "2 _DESC ") + l.substr(group ? 9 : 8));
            ++i;
        } else {
            earlier.push_back(l);
        }
    }
    Ref<PL> old = importText(joined(earlier));
    EXPECT_EQ(comparable(exportStore(*old)), comparable(exported));
}

// A second birth of a person, and a second marriage of a couple, go out under their own tags after
// the record's own (no TYPE line, which the program's own import reads as the person's or couple's
// kind), so they come back named as they were and the person's birth and the couple's marriage
// stay the ones they were.
TEST(GedcomMadeTexts, ASecondBirthOrMarriageGoesOutUnderItsTagAfterTheRecordsOwn) {
    TextRoundTrip t(
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1900\n1 BIRT\n2 PLAC York\n1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 NAME John /Hall/\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1920\n1 MARR\n2 DATE 1925\n"
        "0 TRLR\n");
    EXPECT_EQ(withPrefix(t.exported, "2 _NAME"), Lines{});
    EXPECT_EQ(withPrefix(t.exported, "1 EVEN"), Lines{});
    EXPECT_EQ(withPrefix(t.exported, "1 BIRT").size(), 2u);
    EXPECT_EQ(withPrefix(t.exported, "1 MARR").size(), 2u);
    EXPECT_EQ(withPrefix(t.exported, "2 TYPE"), Lines{});
    for (PL* pl : {t.first.get(), t.second.get()}) {
        Ref<PA> ann = personNamed(*pl, "Lee");
        ASSERT_TRUE(ann);
        Ref<PA> birth = pl->get(ann->peekIntValue(rec::person::slot::BIRTH_EVENT));
        ASSERT_TRUE(birth);
        Ref<PA> where = pl->get(pl->get(birth->fwdiid)->fwdiid);
        ASSERT_TRUE(where);
        EXPECT_EQ(str(where->user->get(rec::globaladdress::user::GEDCOM_PLAC)), "York");
        Ref<PA> couple = pl->get(ann->idsIn(rec::person::slot::COUPLES)->get(0));
        Ref<PA> marriage = pl->get(couple->fwdiid);
        ASSERT_TRUE(marriage);
        EXPECT_EQ(str(pl->get(marriage->fwdiid)->sdp->date1), "1925--");
        Lines names = eventNames(*pl);
        EXPECT_EQ(std::count(names.begin(), names.end(), "Birth:  Lee Ann "), 2);
        EXPECT_EQ(std::count(names.begin(), names.end(), "Marriage: Hall=Lee"), 2);
    }
    EXPECT_EQ(comparable(t.again), comparable(t.exported));
}

// A place's short form that is its place text is what the PLAC line says: no _SHORT line. One of
// its own goes on its _SHORT line and comes back.
TEST(GedcomMadeTexts, APlacesShortFormGoesOutOnlyWhereItIsNotItsPlaceText) {
    Ref<PL> pl = importText(kForeign);
    Ref<PA> leeds;
    for (const Ref<PA>& a : all(*pl, PC::GLOBALADDRESS))
        if (str(a->user->get(rec::globaladdress::user::GEDCOM_PLAC)) == "Leeds") leeds = a;
    ASSERT_TRUE(leeds);
    leeds->user->set(rec::globaladdress::user::SHORT_FORM, String("Leeds"));
    EXPECT_EQ(withPrefix(exportStore(*pl), "3 _SHORT"), Lines{});
    leeds->user->set(rec::globaladdress::user::SHORT_FORM, String("Town of Leeds"));
    Lines exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "3 _SHORT"), (Lines{"3 _SHORT Town of Leeds"}));
    Ref<PL> again = importText(joined(exported));
    Lines shortForms;
    for (const Ref<PA>& a : all(*again, PC::GLOBALADDRESS))
        if (str(a->user->get(rec::globaladdress::user::GEDCOM_PLAC)) == "Leeds")
            shortForms.push_back(str(a->user->get(rec::globaladdress::user::SHORT_FORM)));
    EXPECT_EQ(shortForms, (Lines{"Town of Leeds"}));
}

// An event whose TYPE line gave words to its name, under a tag that gives its category itself,
// goes out with those words on its TYPE line rather than the category, which the tag says: the
// import names it so again, and no _NAME line is needed. A birth's TYPE line is the person's birth
// type, whose text gives the name its words again.
TEST(GedcomMadeTexts, TheWordsOfAnEventsTypeGoBackOnItsTypeLineWhereTheTagGivesTheCategory) {
    TextRoundTrip t(
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 ORDN\n2 TYPE Deacon\n2 DATE 1920\n1 BIRT\n2 TYPE Twin\n"
        "0 TRLR\n");
    Lines indi = TextRoundTrip::record(t.exported, "0 @I1@");
    EXPECT_NE(std::find(indi.begin(), indi.end(), "2 TYPE DEACON"), indi.end());
    EXPECT_NE(std::find(indi.begin(), indi.end(), "2 TYPE Twin"), indi.end());
    EXPECT_EQ(withPrefix(indi, "2 _NAME"), Lines{});
    Lines first = eventNames(*t.first), back = eventNames(*t.second);
    std::sort(first.begin(), first.end());
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, first);
    EXPECT_EQ(std::count(back.begin(), back.end(), "Ordination: (DEACON)   Lee Ann "), 1);
    EXPECT_EQ(std::count(back.begin(), back.end(), "Birth: (TWIN)   Lee Ann "), 1);
    EXPECT_EQ(comparable(t.again), comparable(t.exported));
}

// The TYPE line of a person's birth, death or burial and of a couple's marriage is the person's or
// couple's kind in any file: an entry of the kind's list (which adds nothing to the event's name),
// or else a kind "other" with the line's text, which the name takes as its words; a text that names
// an event category is that category, as under any event. The export writes the kind back on the
// TYPE line, and the import of the export gives the same kind and the same names, with no _NAME
// line. Only the event that becomes the person's or couple's own gives the kind.
TEST(GedcomMadeTexts, ABirthsDeathsBurialsOrMarriagesTypeIsTheKindAndTheNameTakesItsWordsInEveryImport) {
    namespace code = rec::code;
    namespace PU = rec::person::user;
    struct Case {
        const char* lines;  // under the person (I1), or the couple (F1) where `couple`
        bool couple;
        int field;  // 3 birth, 4 death, 5 burial type; 2 the couple's type
        int kind;
        const char* text;
        const char* name;  // the name of the event with the value of `lines`' first line
        const char* nameLine = nullptr;  // the one _NAME line of the export, where there is one
    };
    const Case cases[] = {
        {"1 BIRT\n2 TYPE Illégitime\n2 DATE 930\n", false, 3, code::birthtypes::OTHER, "Illégitime",
         "Birth: (ILLÉGITIME)   Lee A"},
        {"1 BIRT\n2 TYPE Caesarean\n2 DATE 930\n", false, 3, code::birthtypes::CAESAREAN, "",
         "Birth:  Lee A"},
        {"1 DEAT Y\n2 TYPE war\n", false, 4, code::deathtypes::WAR, "", "Death:  Lee A"},
        {"1 DEAT\n2 TYPE Noyade\n2 CAUS Tempête\n", false, 4, code::deathtypes::OTHER, "Noyade",
         "Death: (NOYADE)   Lee A"},
        {"1 BURI Y\n2 TYPE Son cœur à Nantes\n", false, 5, code::burialtypes::OTHER, "Son cœur à Nantes",
         "Burial: (SON CŒUR À NANTES)   Lee A"},
        // (a text naming an event category gives no kind)
        {"1 BIRT\n2 TYPE Birth\n2 DATE 930\n", false, 3, code::UNSET, "", "Birth:  Lee A"},
        // (of two births the later one with a date is the person's: its kind, not the first's; the
        // other birth goes out with no TYPE line, its words on its _NAME line)
        {"1 BIRT\n2 TYPE Illégitime\n1 BIRT\n2 DATE 930\n", false, 3, code::UNSET, "", "Birth:  Lee A",
         "2 _NAME Birth: (ILLÉGITIME)   Lee A "},
        {"1 MARR\n2 TYPE Mariage validé\n2 DATE 1920\n", true, 2, code::coupletype::OTHER, "Mariage validé",
         "Marriage: (MARIAGE VALIDÉ)  Hall=Lee"},
        {"1 MARR\n2 TYPE Common Law\n", true, 2, code::coupletype::COMMON_LAW, "", "Marriage: Hall=Lee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string file = std::string("0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /Lee/\n") +
                                 (c.couple ? "" : c.lines) +
                                 "1 FAMS @F1@\n0 @I2@ INDI\n1 NAME John /Hall/\n1 FAMS @F1@\n"
                                 "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n" +
                                 (c.couple ? c.lines : "") + "0 TRLR\n";
        TextRoundTrip t(file.c_str());
        EXPECT_EQ(withPrefix(t.exported, "2 _NAME"), c.nameLine ? Lines{c.nameLine} : Lines{});
        for (PL* pl : {t.first.get(), t.second.get()}) {
            Ref<PA> owner = c.couple ? all(*pl, PC::COUPLE).at(0) : personNamed(*pl, "Lee");
            ASSERT_TRUE(owner);
            const int kind = c.field == 2 ? owner->type2 : c.field == 3 ? owner->type3 : c.field == 4 ? owner->type4
                                                                                                     : owner->type5;
            EXPECT_EQ(kind, c.kind);
            const int line = c.couple ? rec::couple::user::OTHER_COUPLE_TYPE
                             : c.field == 3 ? PU::OTHER_BIRTH_TYPE
                             : c.field == 4 ? PU::OTHER_DEATH_TYPE
                                            : PU::OTHER_BURIAL_TYPE;
            EXPECT_EQ(str(owner->user->get(line)), c.text);
            EXPECT_TRUE(eventNamed(*pl, c.name)) << c.name;
        }
        Lines first = eventNames(*t.first), back = eventNames(*t.second);
        std::sort(first.begin(), first.end());
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, first);
        EXPECT_EQ(comparable(t.again), comparable(t.exported));
    }
}

// A source cited by one event alone is given the category "unknown" by every import: the export
// writes no _VCAT line for it. A category chosen in its place goes on that line and comes back.
TEST(GedcomMadeTexts, ASourcesCategoryGoesOutOnlyWhereTheImportWouldNotMakeIt) {
    Ref<PL> pl = importText(
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1900\n2 SOUR @S1@\n"
        "0 @S1@ SOUR\n1 TITL Parish register\n0 TRLR\n");
    auto sources = all(*pl, PC::GLOBALEVIDENCE);
    ASSERT_EQ(sources.size(), 1u);
    ASSERT_EQ(sources[0]->type5, rec::code::evidcategory::UNKNOWN);
    Lines exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "1 _VCAT"), Lines{});
    EXPECT_EQ(all(*importText(joined(exported)), PC::GLOBALEVIDENCE)[0]->type5,
              rec::code::evidcategory::UNKNOWN);
    sources[0]->type5 = 3;
    exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "1 _VCAT"), (Lines{"1 _VCAT 3"}));
    EXPECT_EQ(all(*importText(joined(exported)), PC::GLOBALEVIDENCE)[0]->type5, 3);
    // Left unset by the user, it goes out as unset, and the import keeps it so.
    sources[0]->type5 = rec::code::UNSET;
    exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "1 _VCAT"), (Lines{"1 _VCAT 0"}));
    Ref<PL> again = importText(joined(exported));
    EXPECT_EQ(all(*again, PC::GLOBALEVIDENCE)[0]->type5, rec::code::UNSET);
    EXPECT_EQ(comparable(exportStore(*again)), comparable(exported));
}

// An event's type text beside a known category is what the import makes of the event's tag (or of
// an EVEN's TYPE words): no _ETYPE line for it. One the user typed goes on that line and comes back.
TEST(GedcomMadeTexts, AnEventsTypeTextGoesOutOnlyWhereTheImportWouldNotMakeIt) {
    Ref<PL> pl = importText(kForeign);
    Lines exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "2 _ETYPE"), Lines{});
    Ref<PA> birth;
    for (const Ref<PA>& e : all(*pl, PC::GLOBALEVENT))
        if (str(e->user->get(rec::globalevent::user::OTHER_EVENT_TYPE)) == "BIRT") birth = e;
    ASSERT_TRUE(birth);
    birth->user->set(rec::globalevent::user::OTHER_EVENT_TYPE, String("Home birth"));
    exported = exportStore(*pl);
    EXPECT_EQ(withPrefix(exported, "2 _ETYPE"), (Lines{"2 _ETYPE Home birth"}));
    Ref<PL> again = importText(joined(exported));
    Lines types;
    for (const Ref<PA>& e : all(*again, PC::GLOBALEVENT))
        types.push_back(str(e->user->get(rec::globalevent::user::OTHER_EVENT_TYPE)));
    EXPECT_EQ(std::count(types.begin(), types.end(), "Home birth"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "BIRT"), 0);
    EXPECT_EQ(comparable(exportStore(*again)), comparable(exported));
}

// Another program's addresses of every kind the import makes (an event's place, with and without a
// form, and its address, a career's place and address, a residence's place and address, a
// residence made of a religion's place, an archive's address) go out without a line of the
// program's own for their choices and dates, which the import makes again as they were.
TEST(GedcomMadeTexts, AForeignFilesAddressesGoOutWithoutTheirChoicesAndDates) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n2 NAME Another Program\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Anne /Capet/\n1 SEX F\n"
        "1 BIRT\n2 DATE 1600\n2 PLAC Fontainebleau\n1 DEAT\n2 PLAC Versailles\n3 FORM Town\n"
        "1 BURI\n2 ADDR 1 rue Royale\n3 CITY Paris\n1 EVEN\n2 TYPE Voyage\n2 PLAC Fontainebleau\n"
        "1 EDUC School\n2 PLAC Poissy\n1 OCCU Lady\n2 ADDR Louvre\n"
        "1 RESI\n2 DATE FROM 1620 TO 1630\n2 PLAC Paris\n1 RESI\n2 ADDR 3 quai\n3 CITY Paris\n"
        "1 RELI Old faith\n2 PLAC Reims\n1 SOUR @S1@\n"
        "0 @S1@ SOUR\n1 TITL Registre\n1 REPO @R1@\n0 @R1@ REPO\n1 NAME Archives\n1 ADDR Soubise\n2 CITY Paris\n"
        "0 TRLR\n";
    Ref<PL> pl = importText(ged);
    const Lines once = exportStore(*pl);
    Lines own;
    for (const char* tag : {" _CAT ", " _ATYPE ", " _EXCL ", " _STYLE ", " _DATES ", " _USE "})
        for (const std::string& l : once)
            if (l.find(tag) != std::string::npos) own.push_back(l);
    EXPECT_EQ(own, Lines{});
    auto choices = [](PL& p) {
        Lines out;
        for (const Ref<PA>& a : all(p, PC::GLOBALADDRESS))
            out.push_back(str(a->user->get(rec::globaladdress::user::GEDCOM_PLAC)) + " " + std::to_string(a->type2) +
                          "/" + std::to_string(a->peekIntValue(rec::globaladdress::slot::ADDRESS_TYPE)) + "/" +
                          std::to_string(a->type4) + "/" + std::to_string(a->type5));
        std::sort(out.begin(), out.end());
        return out;
    };
    Ref<PL> again = importText(joined(once));
    EXPECT_EQ(choices(*again), choices(*pl));
    EXPECT_EQ(comparable(exportStore(*again)), comparable(once));
}
