// tests/app/gedcom/RW_individual_reader_test.cpp - the INDI record reader on small records and on real GEDCOM files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/gedcom/RW_record_reader.h"
#include "app/gedcom/gedcom_file_input.h"
#include "app/gedcom/gedcom_load_target.h"
#include "tests/app/gedcom/rw_test_support.h"

namespace stirpola {
namespace {

using vexomir::BP;
using vexomir::CharArray;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

// An unset array reads as an empty string here, so an expectation of "" holds both for a line that
// was never set and for one set to nothing.
std::string utf8(const CharArray& c) { return c.isNull() ? std::string() : String::fromChars(c).toUtf8(); }

// Copies any list with size() and get(int) into a vector that gtest can compare and print. A null
// pointer gives an empty vector, so a missing list and an empty one look the same to the tests,
// and callers need no check before they pass a list that may not exist.
template <class Lines>
std::vector<std::string> texts(const Lines* bp) {
    std::vector<std::string> out;
    if (bp)
        for (int i = 0; i < bp->size(); ++i) out.push_back(utf8(bp->get(i)));
    return out;
}

// The integer counterpart of texts, with the same rule: a null reference gives an empty vector.
// Tests can therefore write ids(...).empty() for a slot that was never filled.
std::vector<int> ids(const Ref<vexomir::BB>& bb) {
    std::vector<int> out;
    if (bb)
        for (int i = 0; i < bb->size(); ++i) out.push_back(bb->get(i));
    return out;
}

// One load into a fresh store: feed GEDCOM text, then look at what the store holds.
struct Load {
    // The reader is handed the address of win in the constructor. Members are destroyed in reverse
    // order of declaration, so win has to stay declared before rw to outlive it. For the same
    // reason a Load should not be copied: the copy's reader would still point at the first window.
    PlainGedcomWindow win;
    RW rw;

    // The store is put into the window before the reader is given the window, since store() and
    // the lookups below dereference win.persons without a check.
    Load() {
        win.persons = make<PL>();
        win.persons->setFastMode(true);
        rw.setFile(&win, true);
        rw.setPF(&win);
    }

    // Dereferences without a check, which holds because the constructor makes the store.
    PL& store() { return *win.persons; }

    // Cuts the text into records at level-0 lines and dispatches each.
    void feed(const std::string& text) {
        // Stands in for the file input. It strips leading blanks, skips blank lines and leaves
        // trailing blanks alone. It can be called several times on one Load, and later text then
        // adds to the same store. It never runs the end-of-load step, so a test that needs that
        // step calls EofProcessing itself.
        std::istringstream in(text);
        std::string line;
        BP rec;
        // Dispatches the lines gathered so far and empties the list for the next record. The size
        // check matters for the first level-0 line, when nothing has been gathered yet.
        auto flush = [&] {
            if (rec.size() > 0) rw.processGEDRecord(rec);
            rec.removeAll();
        };
        while (std::getline(in, line)) {
            size_t b = line.find_first_not_of(' ');
            if (b == std::string::npos) continue;
            line = line.substr(b);
            // Flushing comes before the line is added, so a level-0 line closes the record before
            // it and becomes the first line of its own. Only the first character is looked at: "X
            // not a line" stays inside the current record, which is how the tests feed broken
            // lines to the reader.
            if (line[0] == '0') flush();
            rec.add(String(line));
        }
        // The last record has no level-0 line after it to trigger the flush.
        flush();
    }

    // The id of the record made for a cross-reference, -1 when none was.
    int idOf(const std::string& xref) {
        // Returns -1 instead of failing, so a test can assert that a pointer made no record, as is
        // done for I9 under ASSO.
        Ref<PA> r = testing_support::recordOfXref(store(), xref.c_str());
        return r ? r->iid : -1;
    }
    // For an unknown cross-reference this asks the store for id -1, so tests assert the result
    // before they use it. The method shares its name with the namespace rec; a name in front of ::
    // is looked up among namespaces, types and templates only, so rec::person still means the
    // namespace inside this struct.
    Ref<PA> rec(const std::string& xref) { return store().get(idOf(xref)); }
    Ref<PA> get(int id) { return store().get(id); }
    // Reads slot k as a record id and follows it. A slot that was never set reads as 0, so the
    // caller has to check the result where the slot may be empty.
    Ref<PA> slotRecord(PA& r, int k) { return store().get(r.peekIntValue(k)); }
    std::vector<std::string> report() { return texts(store().loaderr.get()); }
    // Matches any part of a line. A text ending in "/I1" is therefore also found in a line about
    // "/I12", which matters when choosing cross-references for a test.
    bool reported(const std::string& text) {
        for (const auto& l : report())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The id must name an existing record, because the result of get is dereferenced at once.
    std::string user(int id, int k) { return utf8(testing_support::userLine(*get(id), k)); }
    // Walks the store's index for one record type. Counting is how the tests prove that two lines
    // met in one record instead of making a second one.
    int count(char16_t type) {
        int n = 0;
        PL::IndexIterator it(store(), type);
        while (it.hasNext()) n += it.next() ? 1 : 0;
        return n;
    }
    // The global event behind each private event of the person, in list order.
    std::vector<Ref<PA>> globalEvents(PA& person) {
        // Takes two steps for each entry: the person's list holds ids of private events, and the
        // fwdiid of a private event is the id of the global event that carries the type and the
        // title. Index i here is the same event as index i in the person's list.
        std::vector<Ref<PA>> out;
        for (int id : ids(person.peekIds(rec::person::slot::PRIVATE_EVENTS)))
            out.push_back(get(get(id)->fwdiid));
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// frame

TEST(RWIndividual, PersonIsMadeOrFoundUnderItsCrossReference) {
    Load l;
    // The BIRT line has no value, but its DATE sub-line is enough to make it an event, so the list
    // checked below has one entry.
    l.feed("0 @I1@ INDI\n1 SEX M\n0 @I1@ INDI\n1 birt\n2 DATE 1900\n");
    Ref<PA> p = l.rec("I1");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->type, PC::PERSON);
    EXPECT_EQ(p->type2, rec::code::sex::MALE);
    EXPECT_EQ(texts(&*p->previds), std::vector<std::string>{"I1"});
    EXPECT_EQ(utf8(testing_support::userLine(*p, rec::STAMP)).size(), 14u);
    // the second record with the same cross-reference adds to the same person, lower case tag found
    EXPECT_EQ(ids(p->peekIds(rec::person::slot::PRIVATE_EVENTS)).size(), 1u);
    // Without this count a second person holding the birth could go unnoticed, since the lookup by
    // cross-reference returns one record.
    EXPECT_EQ(l.count(PC::PERSON), 1);
}

TEST(RWIndividual, CrossReferenceOfAnotherTypeIsReportedAndNothingRead) {
    Load l;
    // The FAM record takes I1 first, so the INDI record finds a couple where it wants a person. In
    // the report D stands for the person type and E for the couple type; ChildLinkProblems shows
    // the reverse case.
    l.feed("0 @I1@ FAM\n0 @I1@ INDI\n1 NAME John /Smith/\n");
    EXPECT_EQ(l.count(PC::PERSON), 0);
    EXPECT_TRUE(l.reported("RECORD TYPE CONFLICT: ID "));
    EXPECT_TRUE(l.reported("Wanted D Got E"));
    // The name line after the conflict must leave nothing, which shows that reading stopped and
    // that the name was not put on the couple.
    EXPECT_EQ(l.count(PC::FORENAME), 0);
}

TEST(RWIndividual, IgnoredTagsLeaveNoTrace) {
    Load l;
    // The sub-lines matter as much as the tags: NOTE under NCHI and the unknown FOO under HTML are
    // skipped with their parent, without a note and without a report line.
    l.feed("0 @I1@ INDI\n1 NCHI 3\n2 NOTE x\n1 NMR 1\n1 UID abc\n1 _UID def\n1 HTML <b>\n2 FOO bar\n");
    Ref<PA> p = l.rec("I1");
    EXPECT_TRUE(texts(&*p->notes).empty());
    // The one entry is the cross-reference itself; neither UID value is kept as an identifier.
    EXPECT_EQ(texts(&*p->previds).size(), 1u);
    EXPECT_EQ(l.report().size(), 2u);  // the title and its empty line
}

TEST(RWIndividual, LongPointersAndBadLinesDoNotEndTheRecord) {
    Load l;
    // The two pointers are 20 and 25 characters long without their at signs. Both have to come
    // back uncut, one as the record's own key and the other as a key met only in a FAMC line.
    std::string x20 = "I2345678901234567890", f25 = "F234567890123456789012345";
    l.feed("0 @" + x20 + "@ INDI\n1 FAMC @" + f25 + "@\nX not a line\n1 SEX F\n");
    Ref<PA> p = l.rec(x20);
    ASSERT_TRUE(p);
    EXPECT_EQ(texts(&*p->previds), std::vector<std::string>{x20});
    // SEX stands after the broken line, so this shows that the reader went on with the next line
    // of the same record.
    EXPECT_EQ(p->type2, rec::code::sex::FEMALE);
    ASSERT_TRUE(l.rec(f25));
    EXPECT_EQ(texts(&*l.rec(f25)->previds), std::vector<std::string>{f25});
    EXPECT_TRUE(l.reported("X not a line"));
}

// ---------------------------------------------------------------------------------------------
// NAME

TEST(RWIndividual, NameAndItsSubTags) {
    Load l;
    l.feed(
        "0 @I1@ INDI\n"
        "1 NAME John /Smith/\n"
        "2 TYPE birth\n"
        "2 _MARN Jones\n"
        "2 givn Henry\n"
        "2 _XYZ odd\n"
        "1 NAME\n"
        "2 _ADATE 1900\n");
    Ref<PA> p = l.rec("I1");
    std::vector<std::string> forenames;
    for (int id : ids(p->peekIds(rec::person::slot::FORENAMES)))
        forenames.push_back(l.user(id, rec::forename::user::NAME));
    // John comes from the NAME value and Henry from the lower-case givn line below it, which adds
    // a forename and does not replace the first.
    EXPECT_EQ(forenames, (std::vector<std::string>{"John", "Henry"}));
    // One surname only: the _MARN value Jones becomes a note of the person, not a second surname.
    ASSERT_EQ(ids(p->peekIds(rec::person::slot::SURNAMES)).size(), 1u);
    EXPECT_EQ(l.user(ids(p->peekIds(rec::person::slot::SURNAMES))[0], 1), "Smith");
    // TYPE goes to the name record of its NAME; under a NAME without value to the person
    std::vector<std::string> nameNotes;
    // Slots 8 and 9 hold the forename and surname records here. Gathering the notes of both lists
    // into one vector checks that the TYPE text was written once in total; a copy on each name
    // record would fail.
    for (int k : {8, 9})
        for (int id : ids(p->peekIds(k)))
            for (const auto& n : texts(&*l.get(id)->notes)) nameNotes.push_back(n);
    EXPECT_EQ(nameNotes, std::vector<std::string>{"NAME.TYPE: birth"});
    // The notes follow the order of the lines. The unknown _XYZ leaves a heading and its own line
    // on the person, while the message with the person's id goes to the load report, checked next.
    EXPECT_EQ(texts(&*p->notes),
              (std::vector<std::string>{"NAME._MARN: Jones", "INDI.NAME UNIDENTIFIED OR MISPLACED TAG:",
                                        "2 _XYZ odd", "NAME._ADATE: 1900"}));
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.NAME TAG: _XYZ in " + std::to_string(p->iid) + "/I1"));
}

// The layout in which the export writes the notes of name records, and a NAME value continued
// on CONC lines, come back into the records they were written from.
TEST(RWIndividual, ExportedNameNotesAndLongNamesComeBack) {
    Load l;
    // Below a heading such as "Notes for Given Names", a line equal to one of the person's names
    // chooses the record for the lines after it. "Ann" picks the first forename, which gets one
    // line; "Mary" then picks the second, which gets two.
    l.feed(
        "0 @I1@ INDI\n"
        "1 NAME Ann Mary /Lee/ Jr\n"
        "2 NOTE Notes for Given Names\n"
        "3 CONT Ann\n"
        "3 CONT named after her aunt\n"
        "3 CONT Mary\n"
        "3 CONT after her grandmother\n"
        "3 CONT and a saint\n"
        "2 NOTE Notes for Name Suffixes\n"
        "3 CONT Jr\n"
        "3 CONT as her father\n"
        "2 NOTE Notes for Surnames\n"
        "3 CONT Smith\n"
        "3 CONT no such surname\n"
        "0 @I2@ INDI\n"
        "1 NAME Maria Theresa Walburga Amalia /Habsburg\n"
        "2 CONC -Lothringen/\n"
        "2 GIVN Maria Theresa Walburga Amalia Chris\n"
        "3 CONC tina\n"
        "2 SURN Este;\n"
        "3 CONC Modena;\n"
        "1 SEX F\n");
    Ref<PA> p = l.rec("I1");
    // The slot is given by number: 8 forenames, 9 surnames, 10 titles. The index i is not checked,
    // so it must lie inside that list.
    auto notesOf = [&](int slot, int i) { return texts(l.get(ids(p->peekIds(slot))[i])->notes.ifHeld()); };
    EXPECT_EQ(notesOf(8, 0), std::vector<std::string>{"named after her aunt"});
    EXPECT_EQ(notesOf(8, 1), (std::vector<std::string>{"after her grandmother", "and a saint"}));
    // A note that does not name a record of the person stays with the name record it was read to
    // (the title, made last).
    EXPECT_EQ(notesOf(10, 0),
              (std::vector<std::string>{"as her father", "Notes for Surnames", "Smith", "no such surname"}));
    // Lee is the person's one surname. The note names Smith, so nothing of it may be put on Lee.
    EXPECT_TRUE(notesOf(9, 0).empty());

    // The closing slash of this surname stands on the CONC line, so the value has to be joined
    // before it is split into given names and surname.
    Ref<PA> q = l.rec("I2");
    // CONC lines under GIVN and SURN are joined to their values too.
    ASSERT_EQ(ids(q->peekIds(rec::person::slot::SURNAMES)).size(), 2u);
    EXPECT_EQ(l.user(ids(q->peekIds(rec::person::slot::SURNAMES))[0], 1), "Habsburg-Lothringen");
    // "Este;" and "Modena;" are joined into one surname record with the semicolons kept; they do
    // not separate two surnames.
    EXPECT_EQ(l.user(ids(q->peekIds(rec::person::slot::SURNAMES))[1], 1), "Este;Modena;");
    // NAME gives Maria, Theresa, Walburga and Amalia. GIVN repeats these four and adds "Chris" +
    // "tina", so five records means that the repeated names were not entered twice.
    ASSERT_EQ(ids(q->peekIds(rec::person::slot::FORENAMES)).size(), 5u);
    EXPECT_EQ(l.user(ids(q->peekIds(rec::person::slot::FORENAMES))[4], 1), "Christina");
    EXPECT_TRUE(texts(&*q->notes).empty()) << "the CONC line is part of the name";
}

// A name of thousands of characters, written on CONC lines as the export writes it, comes back
// whole, surname included; a value past the joining bound is reported, its line with it.
TEST(RWIndividual, VeryLongNamesOnConcLinesComeBackWhole) {
    // Numbered names, Given0 to Given299, make a lost or misjoined piece visible: the count
    // changes or the last name reads differently.
    std::string given;
    for (int i = 0; i < 300; ++i) given += "Given" + std::to_string(i) + " ";
    std::string name = given + "/Surname/";
    // Cut inside words, as the export does: a blank at either side of a cut is not kept.
    std::string text = "0 @I1@ INDI\n1 NAME ";
    size_t from = 0;
    // Cuts the name about every 200 characters and moves a cut forward while a blank stands on
    // either side of it. The first cut stays at 200, inside "Given26": the first piece ends in
    // "Gi" and the next starts with "ven26". The bound on at keeps the last piece inside the
    // string and ends the loop.
    for (size_t at = 200; from < name.size(); at = std::min(name.size(), at + 200)) {
        while (at < name.size() && (name[at] == ' ' || name[at - 1] == ' ')) ++at;
        // The first piece completes the "1 NAME " line already in text; later pieces become CONC
        // lines one level below it.
        text += (from == 0 ? "" : "2 CONC ") + name.substr(from, at - from) + "\n";
        from = at;
    }
    text += "0 @I2@ INDI\n1 NAME A /B/\n";
    // 140 pieces of 240 characters make 33600, which is past the 32768 named in the report line,
    // so joining must stop before the last piece.
    std::string piece(240, 'x');
    for (int i = 0; i < 140; ++i) text += "2 CONC " + piece + "\n";
    Load l;
    l.feed(text);
    Ref<PA> p = l.rec("I1");
    ASSERT_EQ(ids(p->peekIds(rec::person::slot::FORENAMES)).size(), 300u);
    // The last given name and the surname lie in the final pieces, so they are the first to be
    // lost if the value is cut short.
    EXPECT_EQ(l.user(ids(p->peekIds(rec::person::slot::FORENAMES))[299], 1), "Given299");
    ASSERT_EQ(ids(p->peekIds(rec::person::slot::SURNAMES)).size(), 1u);
    EXPECT_EQ(l.user(ids(p->peekIds(rec::person::slot::SURNAMES))[0], 1), "Surname");
    EXPECT_TRUE(l.reported("VALUE LONGER THAN 32768 CHARACTERS, CONC LINE NOT JOINED in " +
                           std::to_string(l.rec("I2")->iid) + "/I2"));
}

// A value that goes on in CONC lines right below it, in another program's file too, is read
// whole: a nationality, a cause of death, a residence's type and cause, a place's form, a physical
// description, an archive's name; the lines after the CONC lines are read as before, and no
// CONC line is noted as unrecognised.
TEST(RWIndividual, ValuesGoOnInTheirConcLines) {
    Load l;
    // Each CONC stands one level below the line it continues, so the same joining is tried at
    // levels 2, 3 and 4. Where another sub-line follows, such as DATE after NATI or NOTE after
    // DSCR, it must still be read as a line of the parent.
    l.feed("0 @I1@ INDI\n1 NAME A /B/\n1 NATI Fren\n2 CONC ch\n2 DATE 1900\n"
           "1 DEAT\n2 CAUS Fe\n3 CONC ver\n2 PLAC Paris\n3 FORM Ci\n4 CONC ty\n"
           "1 RESI\n2 TYPE Ren\n3 CONC ted\n2 CAUS Wo\n3 CONC rk\n2 PLAC Lyon\n3 FORM To\n4 CONC wn\n"
           "1 DSCR Ta\n2 CONC ll\n2 NOTE seen\n"
           "0 @R1@ REPO\n1 NAME Arch\n2 CONC ive\n1 NOTE kept\n");
    Ref<PA> p = l.rec("I1");
    namespace ps = rec::person::slot;
    const auto nationalities = ids(p->peekIds(ps::NATIONALITIES));
    ASSERT_EQ(nationalities.size(), 1u);
    EXPECT_EQ(l.user(nationalities[0], rec::attribute::user::TEXT), "French");
    // The cause of death is kept in two places, on the person and on the global death event, and
    // both must hold the joined text.
    EXPECT_EQ(utf8(testing_support::userLine(*p, rec::person::user::CAUSE_OF_DEATH)), "Fever");
    // Goes from the person's slot to the private event and from there to the global event. The
    // fwdiid of the global event in turn leads to the address record with the place, which is
    // where the joined form is checked.
    Ref<PA> death = l.get(l.slotRecord(*p, ps::DEATH_EVENT)->fwdiid);
    EXPECT_EQ(l.user(death->iid, rec::globalevent::user::CAUSE), "Fever");
    EXPECT_EQ(l.user(death->fwdiid, rec::globaladdress::user::GEDCOM_FORM), "City");
    const auto residences = ids(p->peekIds(ps::PRIVATE_ADDRESSES));
    ASSERT_EQ(residences.size(), 1u);
    EXPECT_EQ(l.user(residences[0], rec::privateaddress::user::OTHER_TYPE), "Rented");
    EXPECT_EQ(l.user(residences[0], rec::privateaddress::user::CAUSE), "Work");
    const int home = l.get(residences[0])->fwdiid;
    EXPECT_EQ(l.user(home, rec::globaladdress::user::GEDCOM_PLAC), "Lyon");
    EXPECT_EQ(l.user(home, rec::globaladdress::user::GEDCOM_FORM), "Town");
    Ref<PA> medical = l.slotRecord(*p, ps::MEDICAL);
    EXPECT_EQ(l.user(medical->iid, rec::medical::user::DESCRIPTION), "Tall");
    EXPECT_EQ(texts(&*medical->notes), std::vector<std::string>{"seen"});
    // The archive is a record of its own type in the same text, so the joining is checked outside
    // the INDI reader too.
    EXPECT_EQ(l.user(l.idOf("R1"), rec::archive::user::NAME), "Archive");
    // Looks for the bare word, so any report line that mentions a CONC line fails the test,
    // whatever its message.
    EXPECT_FALSE(l.reported("CONC"));
}

TEST(RWIndividual, AliasLinesShareOneGroup) {
    Load l;
    // The persons the lines point at come later and take the ids the pointers gave them.
    l.feed("0 @I1@ INDI\n1 NAME A /B/\n2 ALIA @I2@\n1 ALIA @I3@\n1 ALIA @I2@\n0 @I2@ INDI\n0 @I3@ INDI\n");
    // One ALIA line stands under NAME and two stand directly under the person; the three must end
    // in the same group.
    Ref<PA> p = l.rec("I1");
    auto groups = ids(p->peekIds(rec::person::slot::PRIVATE_GROUPS));
    ASSERT_EQ(groups.size(), 1u);
    Ref<PA> priv = l.get(groups[0]);
    Ref<PA> group = l.get(priv->fwdiid);
    EXPECT_EQ(group->type, PC::GLOBALGROUP);
    EXPECT_EQ(group->type2, rec::code::group::POSSIBLE_DUPLICATES);
    EXPECT_EQ(utf8(testing_support::userLine(*group, rec::globalgroup::user::NAME)), "Person alias group");
    // The notes hold record ids, not cross-references, so the expected texts are built from the
    // ids after the load.
    std::string i2 = std::to_string(l.idOf("I2")), i3 = std::to_string(l.idOf("I3"));
    // I2 is pointed at twice and is noted twice, in line order: the group is shared, but its notes
    // are not freed of repeats.
    EXPECT_EQ(texts(&*group->notes),
              (std::vector<std::string>{"Gedcom ALIA tag cites id " + i2, "Gedcom ALIA tag cites id " + i3,
                                        "Gedcom ALIA tag cites id " + i2}));
    EXPECT_EQ(l.count(PC::GLOBALGROUP), 1);
    // The link back has to exist as well: the private group lists the person as its one referrer.
    EXPECT_EQ(ids(priv->refby.ref()), std::vector<int>{p->iid});
}

// ---------------------------------------------------------------------------------------------
// SEX and events

TEST(RWIndividual, SexCodes) {
    // Upper-case M and F are accepted, as are MALE and Male, but a lower-case m is not and leaves
    // the sex unset. The last row shows that a later SEX line without a value does not clear the F
    // already read.
    struct Case { const char* lines; int sex; } cases[] = {
        {"1 SEX M", rec::code::sex::MALE},    {"1 SEX MALE", rec::code::sex::MALE},
        {"1 SEX Male", rec::code::sex::MALE}, {"1 SEX F", rec::code::sex::FEMALE},
        {"1 SEX m", rec::code::UNSET},        {"1 SEX U", rec::code::UNSET},
        {"1 SEX X", rec::code::UNSET},        {"1 SEX F\n1 SEX", rec::code::sex::FEMALE},
    };
    for (const auto& c : cases) {
        // A fresh load for each row, since a second record for I1 would add to the same person and
        // carry the earlier sex over.
        Load l;
        l.feed(std::string("0 @I1@ INDI\n") + c.lines + "\n");
        EXPECT_EQ(l.rec("I1")->type2, c.sex) << c.lines;
    }
}

TEST(RWIndividual, EventTypesAndPersonSlots) {
    // type is the code expected on the global event. slot is the person's slot that must name the
    // event: 0 for birth, 1 for death, 2 for burial, and -1 where no slot does. CREM and _FNRL
    // share the burial slot with BURI, and STIL shares the birth slot with BIRT, yet each has its
    // own title.
    struct Case { const char* tag; int type; int slot; const char* title; } cases[] = {
        {"BIRT", 1, 0, "Birth: "},       {"CHR", 6, -1, "Christening: "}, {"CHRI", 6, -1, "Christening: "},
        {"DEAT", 2, 1, "Death: "},       {"BURI", 3, 2, "Burial: "},      {"CREM", 3, 2, "Cremation: "},
        {"ADOP", 5, -1, "Adoption: "},   {"CEN3", 8, -1, "Census: "},     {"IMIG", 11, -1, "Immigration: "},
        {"NATU", 12, -1, "Naturalization: "}, {"MARL", 15, -1, "Marriage License: "},
        {"CONF", 6, -1, "Confirmation: "},  // a religious event, not a marriage
        {"EVEN", 16, -1, "Event: "},     {"STIL", 1, 0, "Stillbirth: "},  {"DIV", 0, -1, "Divorce: "},
        {"FAMI", 0, -1, "Family: "},     {"_FA3", 0, -1, "_FA3: "},       {"_FA12", 0, -1, "_FA12: "},
        {"_FNRL", 3, 2, "Funeral: "},
    };
    for (const auto& c : cases) {
        Load l;
        // The value Y is needed: an event line with neither a value nor sub-lines makes no event.
        l.feed(std::string("0 @I1@ INDI\n1 ") + c.tag + " Y\n");
        Ref<PA> p = l.rec("I1");
        auto evs = l.globalEvents(*p);
        ASSERT_EQ(evs.size(), 1u) << c.tag;
        EXPECT_EQ(evs[0]->type2, c.type) << c.tag;
        // rfind with position 0 tests whether the title starts with the text. The rest of the
        // title is built from the person's name and is left open here.
        EXPECT_EQ(
            utf8(testing_support::userLine(*evs[0], rec::globalevent::user::EVENT_NAME)).rfind(c.title, 0),
            0u)
            << c.tag;
        // Checks the three slots in every row, so an event put in the wrong slot fails too. For
        // BURI, slot 2 must hold the private event's id while slots 0 and 1 stay 0. With slot -1
        // no k matches and all three must be 0.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(p->peekIntValue(k),
                      k == c.slot ? ids(p->peekIds(rec::person::slot::PRIVATE_EVENTS))[0] : 0)
                << c.tag << " slot " << k;
    }
}

TEST(RWIndividual, LaterEventOfAKindTakesTheSlot) {
    Load l;
    // Index by index the events are: 0 "BIRT Y", 1 the BIRT with a date, 2 BURI, 3 _FNRL, 4 STIL.
    // The first bare BIRT is not among them.
    l.feed("0 @I1@ INDI\n1 BIRT\n1 BIRT Y\n1 BIRT\n2 DATE 1900\n1 BURI Y\n1 _FNRL Y\n1 STIL\n2 DATE 1901\n");
    Ref<PA> p = l.rec("I1");
    auto evs = ids(p->peekIds(rec::person::slot::PRIVATE_EVENTS));
    ASSERT_EQ(evs.size(), 5u);  // the BIRT line without value or sub-lines makes nothing
    EXPECT_EQ(p->peekIntValue(rec::person::slot::BIRTH_EVENT), evs[4]);  // the stillbirth replaces the births
    EXPECT_EQ(p->peekIntValue(rec::person::slot::BURIAL_EVENT), evs[3]);  // the funeral replaces the burial
}

// A later event of a kind the person points at, holding neither a date nor a place, leaves an
// earlier one that holds either as the person's event; both stay the person's events.
TEST(RWIndividual, LaterEventWithoutDateOrPlaceLeavesTheDatedOne) {
    namespace ps = rec::person::slot;
    // In each row the two event lines are of a kind that shares one slot. A kept value of 0 means
    // the slot still names the first event, 1 that the second took it over. With a date on the
    // first and a place on the second, the second wins, because either of the two is enough.
    struct Case {
        const char* lines;
        int slot;
        int kept;  // index of the private event the slot names
    } cases[] = {
        {"1 BIRT\n2 DATE 14 OCT 1574\n2 PLAC Skanderborg\n1 BIRT\n2 NOTE a second birth\n", ps::BIRTH_EVENT, 0},
        {"1 BIRT\n2 PLAC Skanderborg\n1 BIRT\n2 _UID 123\n", ps::BIRTH_EVENT, 0},
        {"1 BIRT\n2 DATE ABT 1574\n1 STIL Y\n", ps::BIRTH_EVENT, 0},
        {"1 DEAT\n2 DATE 1600\n1 DEAT Y\n", ps::DEATH_EVENT, 0},
        {"1 BURI\n2 DATE 1600\n1 CREM\n2 NOTE ashes\n", ps::BURIAL_EVENT, 0},
        {"1 DEAT\n2 DATE in the spring\n1 DEAT Y\n", ps::DEATH_EVENT, 0},  // a date kept as text
        // otherwise the later one is the person's event
        {"1 BIRT Y\n1 BIRT\n2 NOTE second\n", ps::BIRTH_EVENT, 1},
        {"1 BIRT\n2 DATE 1574\n1 BIRT\n2 PLAC Aarhus\n", ps::BIRTH_EVENT, 1},
        {"1 BIRT\n2 PLAC Aarhus\n1 BIRT\n2 DATE 1575\n", ps::BIRTH_EVENT, 1},
        {"1 BURI\n2 DATE 1600\n1 CREM\n2 DATE 1601\n", ps::BURIAL_EVENT, 1},
    };
    for (const auto& c : cases) {
        Load l;
        l.feed(std::string("0 @I1@ INDI\n") + c.lines);
        Ref<PA> p = l.rec("I1");
        auto evs = ids(p->peekIds(rec::person::slot::PRIVATE_EVENTS));
        // Both events must exist before kept can be used as an index, and it confirms that the
        // event which loses the slot is not dropped from the list.
        ASSERT_EQ(evs.size(), 2u) << c.lines;
        EXPECT_EQ(p->peekIntValue(c.slot), evs[c.kept]) << c.lines;
    }
}

TEST(RWIndividual, EventTitlesGetThePersonsName) {
    Load l;
    l.feed("0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT Y\n0 @I2@ INDI\n1 DEAT Y\n");
    auto ev = l.globalEvents(*l.rec("I1"));
    // "Birth: " takes seven characters, at positions 0 to 6, so a name found at 8 has one
    // character before it. The surname comes first. The exact position also fails the test if the
    // name is missing, since find then returns npos.
    EXPECT_EQ(utf8(testing_support::userLine(*ev[0], rec::globalevent::user::EVENT_NAME)).find("Smith John"),
              8u);
    auto ev2 = l.globalEvents(*l.rec("I2"));
    // A person without a name still gets its event titled; only blanks follow the colon.
    EXPECT_EQ(utf8(testing_support::userLine(*ev2[0], rec::globalevent::user::EVENT_NAME)), "Death:   ");
    // The events of one person are titled once: the next person's name reaches none of them.
    l.feed("0 @I3@ INDI\n1 NAME Ann /Lee/\n1 BURI Y\n");
    EXPECT_EQ(utf8(testing_support::userLine(*ev[0], rec::globalevent::user::EVENT_NAME)).find("Lee"),
              std::string::npos);
    EXPECT_EQ(utf8(testing_support::userLine(*ev2[0], rec::globalevent::user::EVENT_NAME)), "Death:   ");
}

// ---------------------------------------------------------------------------------------------
// attributes

TEST(RWIndividual, CultureRecords) {
    // A question mark is treated as no value. The bare "OCCU ?" makes nothing, while the one with
    // a DATE line makes a record because there is a date to keep.
    Load l;
    l.feed(
        "0 @I1@ INDI\n"
        "1 OCCU ?\n"
        "1 OCCU ?\n2 DATE 1900\n"
        "1 NATI ?\n2 DATE 1900\n"
        "1 EDUC Sch\n2 CONC ool\n2 CONC  one\n2 CONT second line\n"
        "1 CAST high\n1 RELI C of E\n");
    Ref<PA> p = l.rec("I1");
    auto occ = ids(p->peekIds(rec::person::slot::OCCUPATIONS));
    ASSERT_EQ(occ.size(), 1u);
    // The two kinds differ in what they store for a question mark: an occupation keeps it as its
    // description, a nationality leaves its name empty.
    EXPECT_EQ(l.user(occ[0], rec::career::user::DESCRIPTION), "?");
    auto nat = ids(p->peekIds(rec::person::slot::NATIONALITIES));
    ASSERT_EQ(nat.size(), 1u);
    EXPECT_EQ(l.user(nat[0], rec::culture::user::NAME), "");
    auto edu = ids(p->peekIds(rec::person::slot::EDUCATIONS));
    ASSERT_EQ(edu.size(), 1u);
    // "Sch" + "ool" + " one" gives "Schoolone": the blank in front of a CONC value is not kept.
    // The CONT line is not part of the description but becomes a note.
    EXPECT_EQ(l.user(edu[0], rec::career::user::DESCRIPTION), "Schoolone");
    EXPECT_EQ(texts(&*l.get(edu[0])->notes), std::vector<std::string>{"second line"});
    auto rel = ids(p->peekIds(rec::person::slot::RELIGIONS));
    // CAST and RELI both go to the religion list, and the record made from CAST has the religion
    // type as well.
    ASSERT_EQ(rel.size(), 2u);
    EXPECT_EQ(l.get(rel[0])->type, PC::RELIGION);
    EXPECT_EQ(l.user(rel[1], rec::culture::user::NAME), "C of E");
    EXPECT_EQ(ids(l.get(rel[1])->refby.ref()), std::vector<int>{p->iid});
}

TEST(RWIndividual, MedicalRecordCollectsDescriptionAndNotes) {
    Load l;
    l.feed(
        "0 @I1@ INDI\n1 DSCR tall\n1 DSCR dark hair\n1 HEIG 180 cm\n1 HEIG 5 ft 11 in\n1 EYES Blue\n"
        "1 CAUS\n1 HEAL poor\n1 _MDCL asthma\n1 WEIG 80\n1 HAIR red\n1 COLO fair\n");
    Ref<PA> p = l.rec("I1");
    // Slot 3 of the person names its medical record. The count below shows that the many different
    // tags all write to this one record.
    Ref<PA> med = l.slotRecord(*p, 3);
    ASSERT_TRUE(med);
    EXPECT_EQ(med->type, PC::MEDICAL);
    EXPECT_EQ(l.count(PC::MEDICAL), 1);
    // A repeated tag adds to the line it filled before, separated by ". ", so the second DSCR or
    // HEIG does not overwrite the first.
    EXPECT_EQ(l.user(med->iid, rec::medical::user::DESCRIPTION), "tall. dark hair");
    EXPECT_EQ(l.user(med->iid, rec::medical::user::HEIGHT), "180 cm. 5 ft 11 in");
    EXPECT_EQ(l.user(med->iid, rec::medical::user::WEIGHT), "80");
    EXPECT_EQ(l.user(med->iid, rec::medical::user::HAIR), "red");
    EXPECT_EQ(l.user(med->iid, rec::medical::user::EYES), "Blue");
    EXPECT_EQ(l.user(med->iid, rec::medical::user::SKIN), "fair");
    // HEAL and _MDCL have no line of their own in the record and become notes. The CAUS line
    // without a value adds none.
    EXPECT_EQ(texts(&*med->notes), (std::vector<std::string>{"poor", "asthma"}));

    // A note under DSCR is a note: line 1 of the medical record is its height.
    Load n;
    n.feed("0 @I1@ INDI\n1 DSCR slim\n2 NOTE from a letter\n");
    Ref<PA> med2 = n.slotRecord(*n.rec("I1"), 3);
    ASSERT_TRUE(med2);
    EXPECT_EQ(n.user(med2->iid, rec::medical::user::HEIGHT), "");
    EXPECT_EQ(n.user(med2->iid, rec::medical::user::DESCRIPTION), "slim");
    EXPECT_EQ(texts(&*med2->notes), std::vector<std::string>{"from a letter"});
}

TEST(RWIndividual, IdentityNumbersBecomeAddresses) {
    // SSN and SSI are brought together under one label, so the loaded record no longer tells which
    // of the two tags was used.
    struct Case { const char* line; const char* label; } cases[] = {
        {"1 IDNO 12-34", "IDNO"}, {"1 SSN 12-34", "SSN/SSI"}, {"1 SSI 12-34", "SSN/SSI"},
    };
    for (const auto& c : cases) {
        Load l;
        l.feed(std::string("0 @I1@ INDI\n") + c.line + "\n");
        Ref<PA> p = l.rec("I1");
        auto addrs = ids(p->peekIds(rec::person::slot::PRIVATE_ADDRESSES));
        ASSERT_EQ(addrs.size(), 1u) << c.line;
        Ref<PA> priv = l.get(addrs[0]);
        Ref<PA> glob = l.get(priv->fwdiid);
        EXPECT_EQ(glob->type2, rec::code::addrcat::OTHER);
        EXPECT_EQ(l.user(glob->iid, rec::globaladdress::user::OTHER_CATEGORY), c.label);
        // The number is stored twice, as the address's type text and as its first structured line,
        // and both copies are checked.
        EXPECT_EQ(l.user(glob->iid, rec::globaladdress::user::OTHER_TYPE), "12-34");
        EXPECT_EQ(glob->peekIntValue(rec::globaladdress::slot::ADDRESS_TYPE), rec::code::addr2type::OTHER);
        EXPECT_EQ(texts(glob->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS).get()),
                  std::vector<std::string>{"12-34"});
        EXPECT_EQ(ids(glob->refby.ref()), std::vector<int>{priv->iid});
    }
    Load l;
    // An IDNO line without a value makes no address, yet its continuation lines are not lost: they
    // go on from the person's last note. "first" + " more" becomes "firstmore", and the CONT text
    // starts a new line. PROP is kept only where it has a value.
    l.feed("0 @I1@ INDI\n1 NOTE first\n1 IDNO\n2 CONC  more\n2 CONT next\n1 PROP\n1 PROP house\n");
    Ref<PA> p = l.rec("I1");
    EXPECT_TRUE(ids(p->peekIds(rec::person::slot::PRIVATE_ADDRESSES)).empty());
    EXPECT_EQ(texts(&*p->notes), (std::vector<std::string>{"firstmore", "next", "INDI.PROP: house"}));
}

TEST(RWIndividual, NoteAttributes) {
    Load l;
    l.feed(
        "0 @I1@ INDI\n1 FACT Far\n2 CONC mer\n2 CONT  kept blank\n1 TITL\n1 HIST story\n2 CONT more\n"
        "1 _DEG BA\n1 SIGN\n1 RESN locked\n1 _NAMS Smyth\n1 BIRTS undefined\n1 BIRTS twins\n");
    // Most of these tags put their path in front of the text, but HIST stores its story plain.
    // TITL and SIGN without values leave nothing, nor does "BIRTS undefined". A CONT value loses
    // the one blank after the tag, so a second blank is part of the text.
    EXPECT_EQ(texts(&*l.rec("I1")->notes),
              (std::vector<std::string>{"INDI.FACT: Farmer", " kept blank", "story", "INDI._DEG: BA",
                                        "INDI.RESN: locked", "INDI._NAMS: Smyth", "INDI.BIRTS: twins"}));
}

TEST(RWIndividual, AttributeOfThePersonWithSubLinesKeepsItsOwnLines) {
    Load l;
    l.feed("0 @I1@ INDI\n1 NAME A /B/\n1 FACT Farmer\n2 TYPE job\n3 NOTE deep\n1 SEX M\n");
    Ref<PA> p = l.rec("I1");
    auto notes = texts(&*p->notes);
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes[0], "INDI.FACT: Farmer");
    EXPECT_EQ(notes[1], "FACT unprocessed attribute");
    // The sub-lines kept as notes must be those of FACT alone. A NAME line among them would mean
    // that the whole record had been copied.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "1 NAME A /B/"), 0);  // not the whole record
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "2 TYPE job"), 1);
    // SEX follows the deepest sub-line, so it is read only if the reader resumes at the right line
    // after the block.
    EXPECT_EQ(p->type2, rec::code::sex::MALE);
}

TEST(RWIndividual, MilitaryServiceIsAnOccupation) {
    Load l;
    l.feed("0 @I1@ INDI\n1 _MILT ?\n1 MILI_DIS ?\n2 DATE 1918\n1 MILT Navy\n");
    auto occ = ids(l.rec("I1")->peekIds(rec::person::slot::OCCUPATIONS));
    // The same rule as for OCCU: the bare question mark makes nothing, the one with a DATE line
    // does.
    ASSERT_EQ(occ.size(), 2u);
    EXPECT_EQ(l.user(occ[0], rec::career::user::DESCRIPTION), "?");
    EXPECT_EQ(l.user(occ[1], rec::career::user::DESCRIPTION), "Navy");
}

// ---------------------------------------------------------------------------------------------
// RESI

struct Residence {
    // The private address ties a person to a place and carries the type, cause and notes; the
    // global address it leads to carries the address lines, category and dates.
    Ref<PA> priv, glob;
};

std::vector<Residence> residences(Load& l, PA& p) {
    std::vector<Residence> out;
    for (int id : ids(p.peekIds(rec::person::slot::PRIVATE_ADDRESSES))) {
        Ref<PA> priv = l.get(id);
        out.push_back({priv, l.get(priv->fwdiid)});
    }
    return out;
}

TEST(RWIndividual, ResidenceAddressLinesAndCategory) {
    // A category of -1 is this table's own mark for "no residence is made"; other values are
    // compared with the record. PLAC alone gives category 1, while an address line gives 0 even
    // beside a PLAC. Contact data is set off by empty lines: one before the two phones and one
    // before the e-mail. The one before a phone is written even where there is no address above
    // it.
    struct Case {
        const char* lines;
        std::vector<std::string> addr;
        int category;
    } cases[] = {
        {"1 RESI 3 High St", {"3 High St"}, 0},
        {"1 RESI ?", {}, -1},
        {"1 RESI\n2 PLAC Leeds", {}, 1},
        {"1 RESI\n2 PLAC Leeds\n2 ADDR 3 High St", {"3 High St"}, 0},
        {"1 RESI\n2 ADDR 3 High St\n2 PHON 111\n2 PHON 222\n2 EMAIL a@b", {"3 High St", "", "111", "222", "", "a@b"}, 0},
        {"1 RESI\n2 PHON 111", {"", "111"}, 0},
    };
    for (const auto& c : cases) {
        Load l;
        l.feed(std::string("0 @I1@ INDI\n") + c.lines + "\n");
        auto r = residences(l, *l.rec("I1"));
        if (c.category < 0) {
            EXPECT_TRUE(r.empty()) << c.lines;
            continue;
        }
        ASSERT_EQ(r.size(), 1u) << c.lines;
        EXPECT_EQ(texts(r[0].glob->peekLines(rec::globaladdress::slot::ADDRESS_LINES).get()), c.addr)
            << c.lines;
        EXPECT_EQ(r[0].glob->type2, c.category) << c.lines;
        // The structured lines must exist in each case, also where none of the input lines fills
        // them.
        EXPECT_TRUE(r[0].glob->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)) << c.lines;
    }
}

TEST(RWIndividual, ResidenceFieldsNotesAndDates) {
    Load l;
    l.feed(
        "0 @I1@ INDI\n"
        "1 RESI\n2 TYPE lodger\n2 CAUS work\n2 AGE 30\n2 SITE Mill\n2 TOWN Leeds\n"
        "2 PLAC Leeds\n3 CONC , Yorks\n3 FORM town\n3 INFO x\n"
        "2 FROM 1851\n2 TO 1861\n2 _XX y\n"
        "1 RESI Other\n2 DATE 1871\n");
    Ref<PA> p = l.rec("I1");
    auto r = residences(l, *p);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(l.user(r[0].priv->iid, rec::privateaddress::user::OTHER_TYPE), "lodger");
    EXPECT_EQ(l.user(r[0].priv->iid, rec::privateaddress::user::CAUSE), "work");
    // The comma and the blank after it come from the CONC value, so "Leeds" is joined to ", Yorks"
    // without anything put between them.
    EXPECT_EQ(l.user(r[0].glob->iid, rec::globaladdress::user::GEDCOM_PLAC), "Leeds, Yorks");
    EXPECT_EQ(l.user(r[0].glob->iid, rec::globaladdress::user::GEDCOM_FORM), "town");
    std::string who = " in " + std::to_string(p->iid) + "/I1";
    // The two unknown tags are noted differently. INFO under PLAC leaves the full message with the
    // person's id, while _XX directly under RESI leaves a heading in the notes and sends its
    // message to the load report.
    EXPECT_EQ(texts(&*r[0].priv->notes),
              (std::vector<std::string>{"INDI.RESI.AGE: 30", "Site Name: Mill", "INDI.RESI.TOWN: Leeds",
                                        "UNRECOGNISED INDI.RESI.PLAC TAG: INFO" + who, "3 INFO x",
                                        "INDI.RESI UNIDENTIFIED OR MISPLACED TAG:", "2 _XX y"}));
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.RESI TAG: _XX" + who));
    // FROM and TO keep their dates as the start and end of a period
    EXPECT_EQ(r[0].glob->sdp->date1type, 9);
    EXPECT_EQ(utf8(r[0].glob->sdp->date1), "1851--");
    EXPECT_EQ(r[0].glob->edp->date1type, 10);
    EXPECT_EQ(utf8(r[0].glob->edp->date1), "1861--");
    // each residence has its own lines and dates
    EXPECT_EQ(texts(r[1].glob->peekLines(rec::globaladdress::slot::ADDRESS_LINES).get()),
              std::vector<std::string>{"Other"});
    EXPECT_EQ(utf8(r[1].glob->sdp->date1), "1871--");
}

// ---------------------------------------------------------------------------------------------
// FAMC

Ref<PA> onlyParentage(Load& l, PA& child) {
    // Returns null both for no parentage and for more than one, so an ASSERT_TRUE on the result
    // also catches a child linked twice to the same couple.
    auto list = ids(child.peekIds(rec::person::slot::PARENTAGES));
    return list.size() == 1 ? l.get(list[0]) : nullptr;
}

TEST(RWIndividual, ChildLinkMakesCoupleAndParentage) {
    Load l;
    // Both FAMC lines name F1, so the second adds to the parentage made by the first. It has no
    // PEDI line and must leave the foster setting alone. Of its sub-lines, STAT is noted on the
    // parentage and NOTE on the person.
    l.feed("0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI foster\n1 FAMC @F1@\n2 NOTE hi\n2 STAT proven\n0 @F1@ FAM\n");
    Ref<PA> p = l.rec("I1");
    Ref<PA> couple = l.rec("F1");
    ASSERT_TRUE(couple);
    EXPECT_EQ(couple->type, PC::COUPLE);
    EXPECT_EQ(texts(&*couple->previds), std::vector<std::string>{"F1"});
    Ref<PA> f = onlyParentage(l, *p);
    ASSERT_TRUE(f);
    EXPECT_EQ(ids(couple->peekIds(rec::couple::slot::CHILDREN)), std::vector<int>{f->iid});
    // The link is checked from both ends: the couple lists the parentage as a child, the parentage
    // leads to the couple and is referred to by the person.
    EXPECT_EQ(f->fwdiid, couple->iid);
    EXPECT_EQ(ids(f->refby.ref()), std::vector<int>{p->iid});
    EXPECT_EQ(f->type4, rec::code::parentage::FOSTER);
    EXPECT_EQ(f->type5, rec::code::parentage::FOSTER);
    EXPECT_EQ(texts(&*f->notes), std::vector<std::string>{"INDI.FAMC.STAT: proven"});
    EXPECT_EQ(texts(&*p->notes), std::vector<std::string>{"hi"});
}

TEST(RWIndividual, PedigreeValues) {
    namespace pc = rec::code::parentage;
    // type4 is the husband's side and type5 the wife's. PEDI sets both sides; _HUSB and _WIFE
    // below it set one each. Values match in either case. "Half Sister" has no code, so it is
    // noted and leaves the step setting made by PEDI. The last two rows hold ADOP and PEDI in both
    // orders, and the later line decides.
    struct Case { const char* subs; int husb, wife; std::vector<std::string> notes; } cases[] = {
        {"2 PEDI Birth", pc::NATURAL, pc::NATURAL, {}},
        {"2 PEDI sealing", rec::code::UNSET, rec::code::UNSET, {}},
        {"2 PEDI\n3 _HUSB ADOPTED\n3 _WIFE birth", pc::ADOPTED, pc::NATURAL, {}},
        {"2 PEDI step\n3 _WIFE Half Sister", pc::STEP, pc::STEP, {"INDI.FAMC.PEDI._WIFE: Half Sister"}},
        {"2 PEDI birth\n2 ADOP", pc::ADOPTED, pc::ADOPTED, {}},
        {"2 ADOP both\n2 PEDI GUARDIAN", pc::GUARDIAN, pc::GUARDIAN, {"INDI.FAMC.ADOP: both"}},
    };
    for (const auto& c : cases) {
        Load l;
        l.feed(std::string("0 @I1@ INDI\n1 FAMC @F1@\n") + c.subs + "\n");
        Ref<PA> f = onlyParentage(l, *l.rec("I1"));
        ASSERT_TRUE(f) << c.subs;
        EXPECT_EQ(f->type4, c.husb) << c.subs;
        EXPECT_EQ(f->type5, c.wife) << c.subs;
        EXPECT_EQ(texts(&*f->notes), c.notes) << c.subs;
    }
}

// A child link without a pedigree is a birth link: natural on both sides, whichever record names
// it; a pedigree the program has no code for unsets only a side no other line has set.
TEST(RWIndividual, ChildLinkWithoutPedigreeIsNatural) {
    namespace pc = rec::code::parentage;
    // Natural by default and natural by a line behave differently. "PEDI birth" with "_WIFE Half
    // Sister" stays natural, because PEDI had set that side; with a bare PEDI the same _WIFE line
    // unsets it. In the last row _FREL had set the husband's side, so "PEDI sealing" leaves it at
    // step and unsets the wife's side, which was natural only by default.
    struct Case { const char* text; int husb, wife; } cases[] = {
        {"0 @I1@ INDI\n1 FAMC @F1@\n", pc::NATURAL, pc::NATURAL},
        {"0 @F1@ FAM\n1 CHIL @I1@\n", pc::NATURAL, pc::NATURAL},
        {"0 @I1@ INDI\n1 FAMC @F1@\n2 NOTE no pedigree\n0 @F1@ FAM\n1 CHIL @I1@\n", pc::NATURAL, pc::NATURAL},
        {"0 @F1@ FAM\n1 CHIL @I1@\n2 _FREL Adopted\n0 @I1@ INDI\n1 FAMC @F1@\n", pc::ADOPTED, pc::NATURAL},
        {"0 @F1@ FAM\n1 CHIL @I1@\n2 _MREL Unknown\n", pc::NATURAL, rec::code::UNSET},
        {"0 @F1@ FAM\n1 CHIL @I1@\n2 _MREL Sealed\n", pc::NATURAL, rec::code::UNSET},
        {"0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI\n3 _WIFE Half Sister\n", pc::NATURAL, rec::code::UNSET},
        {"0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI birth\n3 _WIFE Half Sister\n", pc::NATURAL, pc::NATURAL},
        {"0 @F1@ FAM\n1 CHIL @I1@\n2 _FREL Step\n0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI sealing\n", pc::STEP,
         rec::code::UNSET},
    };
    for (const auto& c : cases) {
        Load l;
        l.feed(c.text);
        Ref<PA> f = onlyParentage(l, *l.rec("I1"));
        ASSERT_TRUE(f) << c.text;
        EXPECT_EQ(f->type4, c.husb) << c.text;
        EXPECT_EQ(f->type5, c.wife) << c.text;
    }
}

TEST(RWIndividual, ChildLinkFindsTheParentageOfTheCouple) {
    Load l;
    // The link comes from two separate records of one person, so the existing parentage has to be
    // found through the couple. The pedigree read later then changes that record.
    l.feed("0 @I1@ INDI\n1 FAMC @F1@\n0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI adopted\n");
    Ref<PA> p = l.rec("I1");
    EXPECT_EQ(l.count(PC::PARENTAGE), 1);
    EXPECT_EQ(onlyParentage(l, *p)->type4, rec::code::parentage::ADOPTED);
}

TEST(RWIndividual, ChildOfAFamilyGetsOneParentageInEitherOrder) {
    // Whichever record comes first makes the parentage, and the other must find it. In the second
    // text the plain CHIL line comes last and must not reset the step setting to natural.
    for (const char* text : {"0 @F1@ FAM\n1 CHIL @I1@\n0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI step\n",
                             "0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI step\n0 @F1@ FAM\n1 CHIL @I1@\n"}) {
        Load l;
        l.feed(text);
        EXPECT_EQ(l.count(PC::PARENTAGE), 1) << text;
        Ref<PA> f = onlyParentage(l, *l.rec("I1"));
        ASSERT_TRUE(f) << text;
        EXPECT_EQ(f->fwdiid, l.idOf("F1")) << text;
        EXPECT_EQ(ids(l.rec("F1")->peekIds(rec::couple::slot::CHILDREN)), std::vector<int>{f->iid}) << text;
        EXPECT_EQ(f->type4, rec::code::parentage::STEP) << text;
    }
}

TEST(RWIndividual, ChildLinkProblems) {
    Load l;
    l.feed(
        "0 @I2@ INDI\n"
        "0 @I1@ INDI\n"
        "1 FAMC\n1 FAMC no pointer\n"
        "1 FAMC @F1@\n2 SOUR @S1@\n3 PAGE 4\n2 PEDI\n3 _XX 1\n"
        "1 FAMC @I2@\n"
        "1 NAME Never /Read/\n");
    Ref<PA> p = l.rec("I1");
    std::string who = " in " + std::to_string(p->iid) + "/I1";
    // each FAMC without a pointer gets a couple of its own
    EXPECT_EQ(l.count(PC::COUPLE), 3);
    EXPECT_EQ(ids(p->peekIds(rec::person::slot::PARENTAGES)).size(), 3u);
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.FAMC TAG: SOUR" + who));
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.FAMC.PEDI TAG: _XX" + who));
    // The SOUR line under FAMC is reported as unknown, so neither it nor its PAGE line may make an
    // evidence record.
    EXPECT_EQ(l.count(PC::GLOBALEVIDENCE), 0);
    // a pointer to a person ends the record
    EXPECT_TRUE(l.reported("Wanted E Got D"));
    EXPECT_TRUE(ids(p->peekIds(rec::person::slot::FORENAMES)).empty());
}

// ---------------------------------------------------------------------------------------------
// ordinances

TEST(RWIndividual, OrdinancesBecomeNoteLines) {
    Load l;
    l.feed(
        "0 @I1@ INDI\n"
        "1 BAPL completed\n2 DATE 12 MAR 1960\n2 TEMP SLAKE\n2 STAT\n3 DATE 1961\n2 stat done\n2 FAMC @F1@\n"
        "1 SLGC\n2 FAMC @F1@\n2 STATUS x\n2 NOTE sealed\n");
    Ref<PA> p = l.rec("I1");
    std::string who = " in " + std::to_string(p->iid) + "/I1";
    // Sub-lines become notes in order, each with its path. The STAT without a value is left out
    // together with its DATE, and the value of BAPL itself is not noted. FAMC is unknown under
    // BAPL but known under SLGC.
    EXPECT_EQ(texts(&*p->notes),
              (std::vector<std::string>{"INDI.BAPL.DATE: 12 MAR 1960", "INDI.BAPL.TEMP: SLAKE",
                                        "INDI.BAPL.STAT: done", "UNRECOGNISED INDI.BAPL TAG: FAMC" + who,
                                        "2 FAMC @F1@", "INDI.SLGC.FAMC: @F1@",
                                        "UNRECOGNISED INDI.SLGC TAG: STATUS" + who, "2 STATUS x", "sealed"}));
    // FAMC under SLGC is kept as text only; its pointer must not create a family.
    EXPECT_EQ(l.count(PC::COUPLE), 0);
}

// ---------------------------------------------------------------------------------------------
// FAMS and partners

TEST(RWIndividual, SpouseLinksEnterThePartners) {
    Load l;
    // I1 names the same family twice and may list it once. I3 has no sex, and the test expects it
    // in the male slot, the first of the two.
    l.feed(
        "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F1@\n2 _PREF Y\n"
        "0 @I2@ INDI\n1 SEX F\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 FAMS @F2@\n");
    Ref<PA> c1 = l.rec("F1");
    EXPECT_EQ(c1->peekIntValue(rec::couple::slot::MALE_PARTNER), l.idOf("I1"));
    EXPECT_EQ(c1->peekIntValue(rec::couple::slot::FEMALE_PARTNER), l.idOf("I2"));
    EXPECT_EQ(ids(l.rec("I1")->peekIds(rec::person::slot::COUPLES)), std::vector<int>{c1->iid});
    EXPECT_EQ(l.rec("F2")->peekIntValue(rec::couple::slot::MALE_PARTNER), l.idOf("I3"));
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.FAMS TAG: _PREF"));
    // The line for an unknown FAMS sub-tag does not go on with " in" right after the tag, unlike
    // the messages for other parent tags.
    EXPECT_FALSE(l.reported("UNRECOGNISED INDI.FAMS TAG: _PREF in"));
}

TEST(RWIndividual, PartnersOfOneSexDoNotReplaceEachOther) {
    Load l;
    // I1 takes the female slot by her sex. I2 finds it taken and gets the free male slot although
    // she is female too. I3 finds both taken, and neither of the first two may be pushed out.
    l.feed(
        "0 @I1@ INDI\n1 SEX F\n1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 SEX F\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 SEX F\n1 FAMS @F1@\n");
    Ref<PA> c = l.rec("F1");
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::FEMALE_PARTNER), l.idOf("I1"));
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::MALE_PARTNER), l.idOf("I2"));
    EXPECT_TRUE(l.reported("INDI.FAMS COUPLE " + std::to_string(c->iid) + " ALREADY HAS PARTNERS"));
    // the person left out does not list the couple; its notes keep the line's report
    EXPECT_TRUE(ids(l.rec("I3")->peekIds(rec::person::slot::COUPLES)).empty());
    auto notes = texts(&*l.rec("I3")->notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind("INDI.FAMS COUPLE " + std::to_string(c->iid) + " ALREADY HAS PARTNERS", 0), 0u);
    // the person reading its record twice stays in its one slot
    l.feed("0 @I1@ INDI\n1 FAMS @F1@\n");
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::FEMALE_PARTNER), l.idOf("I1"));
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::MALE_PARTNER), l.idOf("I2"));
}

TEST(RWIndividual, PartnerNamedByTheFamilyKeepsItsSlot) {
    Load l;
    // HUSB fills the male slot before the person's sex is known. When her own record then says F
    // and names the family again, she must be recognised as a partner already, not moved or
    // entered a second time.
    l.feed("0 @F1@ FAM\n1 HUSB @I1@\n0 @I1@ INDI\n1 SEX F\n1 FAMS @F1@\n");
    Ref<PA> c = l.rec("F1");
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::MALE_PARTNER), l.idOf("I1"));
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::FEMALE_PARTNER), 0);
}

TEST(RWIndividual, SpouseLinkToAPersonEndsTheRecord) {
    Load l;
    l.feed("0 @I2@ INDI\n0 @I1@ INDI\n1 FAMS @I2@\n1 SEX F\n");
    EXPECT_TRUE(l.reported("Wanted E Got D"));
    // SEX stands after the faulty line, so an unset sex proves that the rest of the record was not
    // read.
    EXPECT_EQ(l.rec("I1")->type2, rec::code::UNSET);
}

// ---------------------------------------------------------------------------------------------
// ASSO, ANCI, DESI, identifiers, submitters

TEST(RWIndividual, AssociationsAndInterests) {
    Load l;
    l.feed(
        "0 @I1@ INDI\n"
        "1 ASSO @I9@\n2 TYPE INDI\n2 RELA\n2 RELA Godfather\n2 _PREF x\n"
        "1 ANCI @U1@\n2 SUBM @S1@\n2 SUBM\n"
        "1 DESI\n2 FOO 1\n");
    Ref<PA> p = l.rec("I1");
    std::string who = " in " + std::to_string(p->iid) + "/I1";
    // The bare pointer of ANCI.SUBM is a key of its own; its id is written in the note.
    auto notes = texts(&*p->notes);
    // Guards the access to notes[5] below, which would otherwise read past the end if a note were
    // missing.
    ASSERT_GE(notes.size(), 6u);
    // The id is not known beforehand, so it is cut out of the note: the fixed prefix is dropped
    // and the text up to the next blank is kept. From "INDI.ANCI.SUBM: @S1@ 7 (S1)" this leaves
    // "7". std::stoi throws if there is no number, which fails the test as well.
    std::string s1 = notes[5].substr(std::string("INDI.ANCI.SUBM: @S1@ ").size());
    s1 = s1.substr(0, s1.find(' '));
    EXPECT_GT(std::stoi(s1), 0);
    // Lines without a value, such as the first RELA, the second SUBM and DESI itself, leave no
    // note.
    EXPECT_EQ(texts(&*p->notes),
              (std::vector<std::string>{"INDI.ASSO.TYPE: INDI", "INDI.ASSO.RELA: Godfather",
                                        "UNRECOGNISED INDI.ASSO TAG: _PREF" + who, "2 _PREF x", "INDI.ANCI: @U1@",
                                        "INDI.ANCI.SUBM: @S1@ " + s1 + " (S1)", "UNRECOGNISED INDI.DESI TAG: FOO" + who,
                                        "2 FOO 1"}));
    EXPECT_EQ(l.idOf("I9"), -1);  // the association's pointer is not kept
    EXPECT_EQ(l.count(PC::PERSON), 1);
}

TEST(RWIndividual, OtherIdentifiers) {
    Load l;
    l.feed(
        "0 @I1@ INDI\n1 RIN I1\n1 RIN 77\n1 RIN 77\n1 AFN 77\n1 REFN 77\n2 TYPE user\n2 TYPE second\n2 X y\n"
        "1 REFN\n1 RIN\n1 _RIN 5\n1 NUMB 6\n1 SUBM @S1@\n0 @I2@ INDI\n1 SUBM @S1@\n1 ANCI\n2 SUBM @S1@\n");
    Ref<PA> p = l.rec("I1");
    // The values and their types are two lists read by the same index. The RIN equal to the
    // cross-reference, the repeated RIN and the AFN with a value already listed add nothing. REFN
    // adds a pair, the number as type 9 and its TYPE as type 10, even when 77 is listed or both
    // are empty. A second TYPE does not replace the first.
    EXPECT_EQ(texts(&*p->previds), (std::vector<std::string>{"I1", "77", "77", "user", "", "", "5", "6"}));
    EXPECT_EQ(ids(p->previdtypes.ref()), (std::vector<int>{0, 3, 9, 10, 9, 10, 4, 11}));
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.REFN TAG: X"));
    // the submitter key keeps its at signs; the bare pointer of ANCI.SUBM is another key
    auto s1 = ids(p->peekIds(rec::person::slot::RESERVED));
    ASSERT_EQ(s1.size(), 1u);
    // Both persons name @S1@ in a SUBM line, so both must hold the one id that was made for it.
    EXPECT_EQ(ids(l.rec("I2")->peekIds(rec::person::slot::RESERVED)), s1);
    auto n2 = texts(&*l.rec("I2")->notes);
    ASSERT_EQ(n2.size(), 1u);
    EXPECT_EQ(n2[0].rfind("INDI.ANCI.SUBM: @S1@ ", 0), 0u);
    EXPECT_NE(n2[0], "INDI.ANCI.SUBM: @S1@ " + std::to_string(s1[0]) + " (S1)");
}

TEST(RWIndividual, PointerSeenFirstInAnAliasKeepsItsId) {
    Load l;
    // The lines between the alias and the record of I2 make records of their own. The id handed
    // out for I2 must not be given to one of them, or the later INDI record would find another
    // type under its key.
    l.feed("0 @I1@ INDI\n1 ALIA @I2@\n1 BIRT Y\n1 ANCI\n2 SUBM @U1@\n1 DEAT Y\n0 @I2@ INDI\n1 NAME Ann /Lee/\n");
    EXPECT_FALSE(l.reported("RECORD TYPE CONFLICT"));
    Ref<PA> p2 = l.rec("I2");
    ASSERT_TRUE(p2);
    EXPECT_EQ(p2->type, PC::PERSON);
    EXPECT_EQ(l.count(PC::PERSON), 2);
}

// ---------------------------------------------------------------------------------------------
// QUAY and MMED

TEST(RWIndividual, QualityOfCitations) {
    // The stored code is the QUAY value plus one, so 0 stays apart from "unset": 3 gives 4 and 0
    // gives 1. A missing value counts as 0. A value outside 0 to 3 gives 0 and is reported, also
    // when it is negative or too large for an int. The values carry their own leading blank
    // because they are added straight to the tag.
    struct Case { const char* value; int code; bool reported; } cases[] = {
        {" 3", 4, false}, {" 0", 1, false}, {"", 1, false}, {" 7", 0, true}, {" 99999999999", 0, true}, {" -1", 0, true},
    };
    for (const auto& c : cases) {
        Load l;
        l.feed(std::string("0 @I1@ INDI\n1 QUAY") + c.value + "\n2 SOUR @S1@\n2 NOTE x\n");
        Ref<PA> p = l.rec("I1");
        auto ev = ids(p->evidid.ref());
        ASSERT_EQ(ev.size(), 1u) << c.value;
        EXPECT_EQ(l.get(ev[0])->gconfi, c.code) << c.value;
        EXPECT_EQ(l.reported("INVALID INDI.QUAY VALUE"), c.reported) << c.value;
        EXPECT_TRUE(l.reported("UNRECOGNISED INDI.QUAY TAG: NOTE")) << c.value;
    }
}

TEST(RWIndividual, MediaLinkWithoutCitation) {
    Load l;
    l.feed("0 @I1@ INDI\n1 MMED @M1@\n1 DEAT Y\n");
    Ref<PA> p = l.rec("I1");
    Ref<PA> file = l.rec("M1");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->type, PC::COMPUTERFILE);
    auto ev = ids(p->evidid.ref());
    ASSERT_EQ(ev.size(), 1u);
    Ref<PA> priv = l.get(ev[0]);
    Ref<PA> glob = l.get(priv->fwdiid);
    ASSERT_TRUE(glob);
    // The path runs from the person to a private evidence, from there to a global evidence and on
    // to the file; the refby lists checked below must lead back along the same records.
    EXPECT_EQ(ids(glob->peekIds(rec::globalevidence::slot::FILES)), std::vector<int>{file->iid});
    EXPECT_EQ(ids(file->refby.ref()), std::vector<int>{glob->iid});
    EXPECT_EQ(ids(glob->refby.ref()), std::vector<int>{priv->iid});
    EXPECT_NE(p->peekIntValue(rec::person::slot::DEATH_EVENT), 0);  // the next line was read
    // Listed for the end of the load, which describes the evidence by its owner.
    EXPECT_EQ(utf8(testing_support::userLine(*glob, rec::globalevidence::user::DESCRIPTION)), "");
    // feed ends records but not the load, so this step has to be started by hand.
    l.rw.EofProcessing();
    EXPECT_NE(utf8(testing_support::userLine(*glob, rec::globalevidence::user::DESCRIPTION)), "");
}

TEST(RWIndividual, MediaLinkThroughAQualifiedCitation) {
    Load l;
    // The SOUR under QUAY already makes an evidence. The file has to be attached to that one, so
    // the person ends with a single evidence whose code is 3 for the QUAY value 2.
    l.feed("0 @I1@ INDI\n1 MMED @M1@\n2 QUAY 2\n3 SOUR @S1@\n3 PAGE 1\n2 FOO x\n");
    Ref<PA> p = l.rec("I1");
    auto ev = ids(p->evidid.ref());
    ASSERT_EQ(ev.size(), 1u);
    Ref<PA> priv = l.get(ev[0]);
    EXPECT_EQ(priv->gconfi, 3);
    Ref<PA> glob = l.get(priv->fwdiid);
    EXPECT_EQ(ids(glob->peekIds(rec::globalevidence::slot::FILES)), std::vector<int>{l.idOf("M1")});
    std::string who = " in " + std::to_string(p->iid) + "/I1";
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.MMED.QUAY TAG: PAGE" + who));
    EXPECT_TRUE(l.reported("UNRECOGNISED INDI.MMED TAG: FOO" + who));
}

TEST(RWIndividual, MediaLinkWithoutPointerIsReportedAndTheRecordGoesOn) {
    Load l;
    // Without a pointer there is no file to attach, so nothing is made for it, but the DEAT line
    // after the block must still be read.
    l.feed("0 @I1@ INDI\n1 MMED photo.jpg\n2 QUAY 1\n1 DEAT Y\n");
    Ref<PA> p = l.rec("I1");
    EXPECT_TRUE(l.reported("INDI.MMED WITHOUT POINTER in " + std::to_string(p->iid) + "/I1"));
    EXPECT_EQ(l.count(PC::COMPUTERFILE), 0);
    EXPECT_NE(p->peekIntValue(rec::person::slot::DEATH_EVENT), 0);
}

// ---------------------------------------------------------------------------------------------
// tags outside the table and the address of the person

TEST(RWIndividual, UnknownTagsAreReported) {
    Load l;
    l.feed("0 @I12@ INDI\n1 _xyz value\n2 CONT lost\n1 PHONE 1\n1\n");
    Ref<PA> p = l.rec("I12");
    std::string id = std::to_string(p->iid);
    // The tag is put in upper case in the message and in the line kept with it. The CONT line
    // below an unknown tag is neither noted nor reported. A line holding just its level gives an
    // empty tag, hence the two blanks in the message.
    std::vector<std::string> expect{"UNRECOGNISED INDI TAG: _XYZ in " + id + "/I12", "1 _XYZ value",
                                    "UNRECOGNISED INDI TAG: PHONE in " + id + "/I12", "1 PHONE 1",
                                    "UNRECOGNISED INDI TAG:  in " + id + "/I12", "1"};
    EXPECT_EQ(texts(&*p->notes), expect);
    auto rep = l.report();
    // The first two report lines are the title and its empty line; what follows must equal the
    // person's notes line for line.
    EXPECT_EQ(std::vector<std::string>(rep.begin() + 2, rep.end()), expect);
}

TEST(RWIndividual, CollectedContactDataBecomesOneAddress) {
    Load l;
    l.feed("0 @I1@ INDI\n1 PHON 111\n1 _EMAIL a@b\n1 ADDR\n2 CITY Leeds\n1 WWW w\n0 @I2@ INDI\n1 PHON\n");
    auto addrs = ids(l.rec("I1")->peekIds(rec::person::slot::PRIVATE_ADDRESSES));
    ASSERT_EQ(addrs.size(), 1u);
    Ref<PA> glob = l.get(l.get(addrs[0])->fwdiid);
    // Contact lines spread over the record are gathered in the order read, here without the empty
    // lines that a residence puts between them.
    EXPECT_EQ(texts(glob->peekLines(rec::globaladdress::slot::ADDRESS_LINES).get()),
              (std::vector<std::string>{"111", "a@b", "w"}));
    auto struc = texts(glob->peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS).get());
    ASSERT_GE(struc.size(), 3u);
    // The city has a fixed place, index 2, so the two entries before it exist although the record
    // gives neither.
    EXPECT_EQ(struc[2], "Leeds");
    EXPECT_TRUE(ids(l.rec("I2")->peekIds(rec::person::slot::PRIVATE_ADDRESSES)).empty());
}

// ---------------------------------------------------------------------------------------------
// real files

struct FileLoad {
    // counted in the file's text
    int indiRecords = 0, namedRecords = 0, sexedRecords = 0, eventRecords = 0;
    // counted in the store
    int persons = 0, named = 0, sexed = 0, withEvents = 0;
    // Kept whole, so that the caller can search it for messages that must not appear.
    std::vector<std::string> report;
};

// Counts the same facts twice, once with a simple scan of the text and once in the loaded store.
// The scan does not use the reader, so a mistake in the reader cannot hide in both numbers.
FileLoad loadFile(const std::string& name) {
    FileLoad out;
    std::string path = std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name;
    {
        static const std::vector<std::string> eventTags{"BIRT", "CHR", "DEAT", "BURI", "CREM", "BAPM", "BAPT",
                                                        "CENS", "EVEN", "GRAD", "EMIG", "IMMI", "PROB"};
        // Opened in binary so that carriage returns arrive unchanged on every platform; they are
        // stripped from the line end below.
        std::ifstream in(path, std::ios::binary);
        std::string line;
        // an event line counts when it has a value or sub-lines (a bare "1 BIRT" makes no event)
        bool indi = false, named = false, sexed = false, event = false, bare = false;
        // Adds the flags of the record just ended, as 0 or 1 each, so a person with three events
        // counts once. Records of other types set the same flags, which is why they are dropped
        // unless indi is set.
        auto close = [&] {
            if (!indi) return;
            out.namedRecords += named;
            out.sexedRecords += sexed;
            out.eventRecords += event;
        };
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            // A UTF-8 byte order mark would otherwise keep the first line from being seen as level
            // 0.
            if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line = line.substr(3);
            size_t b = line.find_first_not_of(' ');
            if (b == std::string::npos) continue;
            line = line.substr(b);
            // Uses bare as the line before left it, so it must run before the reset below: a bare
            // "1 BIRT" counts only when the next line is at level 2.
            if (bare && line[0] == '2') event = true;
            bare = false;
            if (line[0] == '0') {
                // Must run while indi and the flags still describe the record that ends; the lines
                // below overwrite them for the new one.
                close();
                // The length check keeps size() - 5 from wrapping around on short lines.
                indi = line.compare(0, 3, "0 @") == 0 && line.size() > 5 && line.compare(line.size() - 5, 5, " INDI") == 0;
                out.indiRecords += indi;
                named = sexed = event = false;
            }
            // A name made of blanks and slashes, such as "1 NAME //", does not count, since it
            // gives no forename or surname.
            if (line.compare(0, 7, "1 NAME ") == 0 && line.find_first_not_of(" /", 7) != std::string::npos) named = true;
            if (line == "1 SEX M" || line == "1 SEX F") sexed = true;
            for (const auto& t : eventTags) {
                // The compared length is that of the tag plus three: the level digit and two
                // blanks. The blank after the tag keeps "1 CHR " from matching a CHRI line.
                if (line.compare(0, t.size() + 3, "1 " + t + " ") == 0) event = true;
                if (line == "1 " + t) bare = true;
            }
        }
        // The last record has no level-0 line after it.
        close();
    }
    Load l;
    RV rv;
    GedcomFileInput in(rv);
    in.open(String(path));
    for (;;) {
        // The end is asked for before next() is called, so the record that next() returns once the
        // end is reached is still processed.
        bool last = in.eof();
        l.rw.processGEDRecord(in.next());
        if (last) break;
    }
    PL::IndexIterator it(l.store(), PC::PERSON);
    while (it.hasNext()) {
        Ref<PA> p = it.next();
        ++out.persons;
        // A forename or a surname is enough, in line with the scan, which accepts a name with
        // either part.
        if (ids(p->peekIds(rec::person::slot::FORENAMES)).size() +
                ids(p->peekIds(rec::person::slot::SURNAMES)).size() >
            0)
            ++out.named;
        if (p->type2 != rec::code::UNSET) ++out.sexed;
        if (!ids(p->peekIds(rec::person::slot::PRIVATE_EVENTS)).empty()) ++out.withEvents;
    }
    out.report = l.report();
    return out;
}

TEST(RWIndividual, RealFilesLoadTheirPersons) {
    for (const char* name : {"bronte.ged", "bach.ged", "bourbon.ged", "IrishKings-ansi.ged", "IvarKingOfDublin.ged",
                             "USPresidents-ibmpc.ged", "royal92.ged", "pres2020.ged", "Queen.ged"}) {
        FileLoad f = loadFile(name);
        // With no person found in the text, several of the comparisons below would hold as 0
        // against 0.
        ASSERT_GT(f.indiRecords, 0) << name;
        // Queen.ged also names 497 persons in family records that have no INDI record of their own
        if (std::string(name) == "Queen.ged") EXPECT_EQ(f.persons, f.indiRecords + 497) << name;
        else EXPECT_EQ(f.persons, f.indiRecords) << name;
        // Integer form of "at least 99 percent": with 200 named records, 198 persons must have a
        // name.
        EXPECT_GE(f.named * 100, f.namedRecords * 99) << name;
        EXPECT_EQ(f.sexed, f.sexedRecords) << name;
        // The scan knows a limited list of event tags, so the store may hold more persons with
        // events than were counted. That is why this is a lower bound and not an equality.
        EXPECT_GE(f.withEvents * 100, f.eventRecords * 99) << name;
        EXPECT_GT(f.withEvents, 0) << name;
        // Real files may leave report lines about unknown tags, so the report need not be empty;
        // these two messages, which mean that lines were left unread, must not occur.
        for (const auto& line : f.report) {
            EXPECT_EQ(line.find("RECORD NOT FULLY READ"), std::string::npos) << name << ": " << line;
            EXPECT_EQ(line.find("RECORD TYPE CONFLICT"), std::string::npos) << name << ": " << line;
        }
    }
}

}  // namespace
}  // namespace stirpola
