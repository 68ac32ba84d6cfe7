// tests/app/gedcom/RX_records_test.cpp - the GEDCOM writer's header, driver and INDI, FAM, NOTE, REPO and SOUR records.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "app/gedcom/own_texts.h"
#include "app/version.h"
#include "platform/sys/clock.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"
#include "tests/app/gedcom/gedcom_writer_support.h"
#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::GedcomWriterFixture;
using stirpola::testing_support::TextRoundTrip;

using Lines = std::vector<std::string>;

namespace {
CharArray ca(const char* s) { return String(s).toCharArray(); }

/// A record's lines read back by the import, and the first person it made.
struct ReadBack {
    testing_support::Bound b;
    Ref<PA> person;
    explicit ReadBack(const Lines& lines) {
        vexomir::BP rec;
        for (auto& x : lines) rec.add(String(x.c_str()));
        b.rw.processGEDRecord(rec);
        auto it = b.pl().getIndexIterator(PC::PERSON);
        if (it.hasNext()) person = it.next();
    }
    /// The name records of a person slot, each as `text(record)`.
    template <class F>
    std::vector<std::string> names(int slot, F text) {
        std::vector<std::string> out;
        if (auto ids = person->peekIds(slot))
            for (int i = 0; i < ids->size(); ++i) out.push_back(text(*b.pl().get(ids->get(i))));
        return out;
    }
};

std::string nameText(PA& r) {
    return testing_support::user(r, rec::name::user::NAME);
}
}  // namespace

class RXDriver : public GedcomWriterFixture {};

TEST_F(RXDriver, EmptyStoreWritesHeaderSubmitterAndTrailer) {
    file.shortName = String("out.ged");
    file.fileVersion = 28;
    Lines l = exportLines();
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[0], "0 HEAD");
    EXPECT_EQ(l[1], "1 SOUR n/a");
    // The one version text of the product, as --version and the native header give it.
    EXPECT_EQ(l[2], std::string("2 VERS ") + stirpola::productVersion() + " File Version 28");
    EXPECT_EQ(l[3], "2 NAME Stirpola Suite");
    EXPECT_EQ(l[4], "2 CORP Tarnwick Products Ltd");
    EXPECT_EQ(l[5], "3 ADDR " + RX::makerAddress().toUtf8());
    EXPECT_TRUE(std::regex_match(l[6], std::regex("1 DATE [0-9]{2} [A-Z]{3} [0-9]{4}"))) << l[6];
    EXPECT_TRUE(std::regex_match(l[7], std::regex("2 TIME [0-9]{2}:[0-9]{2}:[0-9]{2}"))) << l[7];
    Lines rest(l.begin() + 8, l.end());
    EXPECT_EQ(rest, (Lines{"1 SUBM @SUBM@", "1 FILE out.ged", "1 GEDC", "2 VERS 5.5", "2 FORM LINEAGE-LINKED",
                           "1 CHAR UTF-8", "0 @SUBM@ SUBM", "1 NAME Dummy Submitter Name", "0 TRLR"}));
}

TEST_F(RXDriver, DescriptionNoteAndKeptSubmitterLines) {
    file.description = String(
        "A description long enough to need a second line of the header note here");
    pl->submrec->add(String("0 @U1@ SUBM"));
    pl->submrec->add(String("1 NAME Ann Other"));
    pl->submrec->add(String("1 OBJE @M3@"));
    pl->submrec->add(String("1 PHON 555"));
    pl->submrec->add(String("1 EMAIL ann@example.org"));
    pl->submrec->add(String("1 NOTE a@@b"));
    pl->submrec->add(String("0 @U2@ SUBM"));
    Lines l = exportLines();
    auto at = std::find(l.begin(), l.end(), "1 CHAR UTF-8");
    ASSERT_NE(at, l.end());
    Lines tail(at + 1, l.end());
    // The kept line pointing at a record this file does not have is left out.
    EXPECT_EQ(tail, (Lines{"1 NOTE A description long enough to need a second line of the",
                           "2 CONT header note here", "0 @SUBM@ SUBM", "1 NAME Ann Other", "1 PHON 555",
                           "1 EMAIL ann@@example.org", "1 NOTE a@@b", "0 @U2@ SUBM", "0 TRLR"}));

    pl->submrec->reset();
    pl->submrec->add(String("0 @U1@ SUBM"));
    Lines again = exportLines();
    EXPECT_NE(std::find(again.begin(), again.end(), "1 NAME Dummy Submitter Name"), again.end());
}

TEST_F(RXDriver, RecordsByTypeThenSortKey) {
    person(2, "Zoe", "Young");
    person(1, "Adam", "Black");
    add(PC::COUPLE, 3);
    add(PC::NOTESRECORD, 120);
    add(PC::ARCHIVE, 5);
    add(PC::GLOBALEVIDENCE, 6);
    add(PC::GLOBALEVENT, 9);  // no record of its own
    Lines heads;
    for (auto& l : exportLines())
        if (l.rfind("0 ", 0) == 0) heads.push_back(l);
    EXPECT_EQ(heads, (Lines{"0 HEAD", "0 @SUBM@ SUBM", "0 @I1@ INDI", "0 @I2@ INDI", "0 @F3@ FAM",
                            "0 @N120@ NOTE", "0 @S6@ SOUR", "0 @R5@ REPO", "0 TRLR"}));
}

// Couples, notes records and sources of equal sort keys are written in the order the records
// before them name them, which is the order an import of the file numbers them in; records that
// nothing names follow in the store's order.
TEST_F(RXDriver, RecordsOfEqualKeysInTheOrderTheyAreNamed) {
    auto p = add(PC::PERSON, 1);
    for (int id : {3, 5, 7}) add(PC::COUPLE, id);
    link(*p, 7, 5);
    link(*p, 7, 3);
    Lines heads;
    for (auto& l : exportLines())
        if (l.rfind("0 @F", 0) == 0) heads.push_back(l);
    EXPECT_EQ(heads, (Lines{"0 @F5@ FAM", "0 @F3@ FAM", "0 @F7@ FAM"}));
}

TEST_F(RXDriver, WriteFailureEndsTheExport) {
    struct Failing : public Writer {
        int left = 3;
        void writeRaw(const char16_t*, int) override {
            if (--left < 0) throw IOError("disk full");
        }
    } failing;
    rx.setFiles(*pl, file, failing);
    EXPECT_THROW(rx.writeGEDFile(), IOError);
}

// ---------------------------------------------------------------- INDI

class RXIndividual : public GedcomWriterFixture {
protected:
    Ref<PA> title(PA& p, int id, const char* t, int pos) {
        auto r = add(PC::TITLE, id);
        text(*r, 1, t);
        r->type2 = static_cast<int8_t>(pos);
        link(p, 10, id);
        return r;
    }
    std::string nameLine(int id) {
        for (auto& l : record("0 @I" + std::to_string(id) + "@ INDI"))
            if (l.rfind("1 NAME", 0) == 0) return l;
        return "<none>";
    }
};

TEST_F(RXIndividual, NameLines) {
    add(PC::PERSON, 1);
    EXPECT_EQ(nameLine(1), "1 NAME  //");
    person(2, "John", nullptr);
    EXPECT_EQ(nameLine(2), "1 NAME John //");
    person(3, nullptr, "Smith");
    EXPECT_EQ(nameLine(3), "1 NAME  /Smith/");

    auto p = person(4, "John", "Smith");
    title(*p, 41, "Jr", 3);
    title(*p, 42, "Sir", 2);
    title(*p, 43, "Dr", 1);
    EXPECT_EQ(nameLine(4), "1 NAME Dr Sir John /Smith/ Jr");
}

TEST_F(RXIndividual, ForenameAndSurnameMarks) {
    struct Case {
        const char* forename;
        int use, knownas;
        std::vector<const char*> other;
        const char* expect;
    } cases[] = {
        {"Jack", 2, 1, {}, "1 NAME (\"Jack\") //"},
        {"\"Jack\"", 2, 1, {}, "1 NAME (\"Jack\") //"},
        {"(William)", 1, 0, {}, "1 NAME William //"},
        // Only a pair that encloses the text is taken off: a lone quote or bracket is part of
        // the name, and the import keeps it.
        {"\"", 1, 1, {}, "1 NAME \"\"\" //"},
        {"Peronne?)", 1, 0, {}, "1 NAME Peronne?) //"},
        {"(Miss", 1, 0, {}, "1 NAME (Miss //"},
        // Other spellings are no name words: they go on lines of their own (below).
        {"John", 1, 0, {"Jon", "[Jonny]"}, "1 NAME John //"},
    };
    int id = 10;
    for (const auto& c : cases) {
        auto p = person(id, c.forename, nullptr);
        auto g = pl->get(id * 100 + 1);
        g->type3 = static_cast<int8_t>(c.use);
        g->type4 = static_cast<int8_t>(c.knownas);
        for (auto o : c.other) g->getObjLines(rec::name::slot::SPELLINGS)->add(String(o));
        EXPECT_EQ(nameLine(id), c.expect) << c.forename;
        ++id;
    }
    auto p = person(30, nullptr, "Beethoven");
    auto h = pl->get(3002);
    text(*h, 2, "van");
    h->type3 = rec::code::nameuse::NO;
    // The prefix stays outside the parentheses, so that an import reads it as the prefix of a
    // surname not in use rather than as two surnames "(van" and "Beethoven".
    EXPECT_EQ(nameLine(30), "1 NAME  /van (Beethoven)/");
    auto q = person(31, nullptr, "Smith");
    pl->get(3102)->getObjLines(rec::name::slot::SPELLINGS)->add(String("[Smyth]"));
    text(*pl->get(3102), 2, "of the");
    EXPECT_EQ(nameLine(31), "1 NAME  /of the Smith/");
    // The spellings and a prefix that is not made of particles are the name's lines of the
    // program's own, named by its place among the person's surnames; "van" above needs none.
    Lines l = record("0 @I31@ INDI");
    EXPECT_EQ(Lines(l.begin() + 2, l.end()), (Lines{"2 _SURN 1", "3 _SPFX of the", "3 _SPELL [Smyth]"}));
    Lines b = record("0 @I30@ INDI");
    EXPECT_EQ(std::count(b.begin(), b.end(), "2 _SURN 1"), 0);
    // A marriage surname goes after the slashes.
    auto m = add(PC::SURNAME, 3103);
    text(*m, 1, "Jones");
    m->type2 = rec::code::surnametype::MARRIAGE;
    m->type5 = rec::code::namegroupmask::DEFAULT;
    link(*q, 9, 3103);
    EXPECT_EQ(nameLine(31), "1 NAME  /of the Smith/ Jones");
}

// The name records of an exported person, read back by the import, are the ones written: forenames
// that read like titles ("Sir" in front, "VIII" at the end, beside titles of the same words) come
// back as forenames, which the GIVN line names, a forename with a lone bracket keeps it, and every
// title is in the NAME value and on the NPFX or NSFX line of its side, in order, known or not
// ("Baron" in front, "Count" after the surname): none of them becomes a forename.
TEST_F(RXIndividual, NamesReadBackAsWritten) {
    auto p = person(1, "William", "Gascoigne");
    auto addForename = [&](int id, const char* t) { forename(*p, id, t); };
    addForename(103, "VIII");
    addForename(104, "Peronne?)");
    addForename(105, "(Miss");
    addForename(106, "Sir");
    title(*p, 110, "Sir", 1);
    title(*p, 111, "VIII", 3);
    title(*p, 112, "Baron", 1);
    title(*p, 113, "Count", 3);
    Lines l = record("0 @I1@ INDI");
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(Lines(l.begin() + 1, l.begin() + 5),
              (Lines{"1 NAME Sir Baron William VIII Peronne?) (Miss Sir /Gascoigne/ VIII, Count", "2 NPFX Sir, Baron",
                     "2 GIVN William VIII Peronne?) (Miss Sir", "2 NSFX VIII, Count"}));

    ReadBack back(l);
    ASSERT_TRUE(back.person);
    EXPECT_EQ(back.names(8, nameText),
              (std::vector<std::string>{"William", "VIII", "Peronne?)", "(Miss", "Sir"}));
    EXPECT_EQ(back.names(9, nameText), (std::vector<std::string>{"Gascoigne"}));
    EXPECT_EQ(back.names(10, nameText), (std::vector<std::string>{"Sir", "Baron", "VIII", "Count"}));
    EXPECT_EQ(back.names(10, [](PA& r) { return std::to_string(r.type2); }), (std::vector<std::string>{"1", "1", "3", "3"}));
}

// Titles after the surname go on the NSFX line and after the surname in the NAME value, one part
// each, in their order; a forename known as that the NAME value cannot carry goes on the GIVN line
// in quotes, and one ending in a full stop with one more, which the import takes off.
TEST_F(RXIndividual, TitlesAndGivenNamesReadBackInOrder) {
    auto p = person(1, "Aedd", "Mortimer");
    forename(*p, 120, "King/Duke")->type4 = rec::code::knownas::YES;
    forename(*p, 121, "..");
    title(*p, 110, "Earl", 3);
    title(*p, 111, "of", 3);
    title(*p, 112, "March", 3);
    title(*p, 113, "I", 3);
    Lines l = record("0 @I1@ INDI");
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(Lines(l.begin() + 1, l.begin() + 4),
              (Lines{"1 NAME Aedd /Mortimer/ Earl, of, March, I", "2 GIVN Aedd \"King/Duke\" ...",
                     "2 NSFX Earl, of, March, I"}));

    ReadBack back(l);
    ASSERT_TRUE(back.person);
    EXPECT_EQ(back.names(8, nameText), (std::vector<std::string>{"Aedd", "King/Duke", ".."}));
    EXPECT_EQ(back.names(8, [](PA& r) { return std::to_string(r.type4); }), (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_EQ(back.names(10, nameText), (std::vector<std::string>{"Earl", "of", "March", "I"}));
}

// The import marks only the last surname of a NAME line in use, reads title words at the edges of a
// name part as titles, blanks separators and ends a part at "/": the name lines are planned so that
// every forename and surname comes back in its order, with its in-use mark (a SURN line gives
// each surname it makes the mark in use).
TEST_F(RXIndividual, NameLinesReadBackInOrderWithInUseMarks) {
    struct Surname {
        const char* text;
        int use;
    };
    struct Case {
        std::vector<const char*> forenames;
        std::vector<Surname> surnames;
        Lines expect;              // the name lines, from the first NAME line to the SEX line
        std::vector<Surname> back;  // the surnames read back, with type3
    } cases[] = {
        {{"America"},
         {{"Workman", 1}, {"Grant", 1}},
         {"1 NAME America /Workman/", "2 GIVN America", "1 NAME America /Grant/", "2 GIVN America"},
         {{"Workman", 1}, {"Grant", 1}}},
        {{"John"},
         {{"Smith", 2}, {"Jones", 1}, {"Brown", 2}},
         {"1 NAME John /(Smith) Jones/", "2 GIVN John", "1 NAME John /(Brown)/", "2 GIVN John"},
         {{"Smith", 2}, {"Jones", 1}, {"Brown", 2}}},
        // A surname that reads as a title has a NAME value of its own, where the last word is a surname.
        {{"Gerald"},
         {{"Ford", 2}, {"Jr", 1}},
         {"1 NAME Gerald /(Ford)/", "2 GIVN Gerald", "1 NAME Gerald /Jr/", "2 GIVN Gerald"},
         {{"Ford", 2}, {"Jr", 1}}},
        // A surname holding a separator goes on a SURN line under the NAME line before it; its type
        // and use (none, unset or not in use), where the SURN line makes a matronym in use, in its
        // block (which only the program's own file reads: read back here as another's).
        {{"Ada"},
         {{"Bagration", 1}, {"Artani;", 0}, {"Kartli", 1}},
         {"1 NAME Ada /Bagration/", "2 GIVN Ada", "2 SURN Artani;", "1 NAME Ada /Kartli/", "2 GIVN Ada",
          "2 _SURN 2", "3 _STYPE 0", "3 _USE 0"},
         {{"Bagration", 1}, {"Artani;", 1}, {"Kartli", 1}}},
        {{},
         {{"a/b", 2}},
         {"1 NAME  //", "2 SURN (a/b)", "2 _SURN 1", "3 _STYPE 0", "3 _USE 2"},
         {{"a/b", 1}}},
        // Forenames from one holding "/" on come from the GIVN line alone; one that reads as a title
        // is in the NAME value too, as GIVN names it a forename; "?" stands for an unknown name and
        // is not written.
        {{"Aedd", "King/Duke", "Mawr", "?"},
         {{"Cornwall", 1}},
         {"1 NAME Aedd /Cornwall/", "2 GIVN Aedd King/Duke Mawr"},
         {{"Cornwall", 1}}},
        {{"King", "Arthur"},
         {{"?", 1}, {"Pendragon", 1}},
         {"1 NAME King Arthur /Pendragon/", "2 GIVN King Arthur"},
         {{"Pendragon", 1}}},
    };
    int id = 1;
    for (auto& c : cases) {
        pl = make<PL>(101);
        auto p = person(id, nullptr, nullptr);
        int next = 10;
        for (const char* f : c.forenames) forename(*p, next++, f);
        for (auto& h : c.surnames) {
            auto r = add(PC::SURNAME, next);
            text(*r, 1, h.text);
            r->type3 = static_cast<int8_t>(h.use);
            r->type5 = rec::code::namegroupmask::DEFAULT;
            link(*p, 9, next++);
        }
        Lines l = record("0 @I1@ INDI");
        Lines names(l.begin() + 1, std::find_if(l.begin(), l.end(), [](auto& x) { return x.rfind("1 SEX", 0) == 0; }));
        EXPECT_EQ(names, c.expect) << c.expect[0];

        ReadBack back(l);
        ASSERT_TRUE(back.person);
        std::vector<std::string> expectForenames, expectSurnames;
        for (const char* f : c.forenames)
            if (std::string(f) != "?") expectForenames.push_back(f);
        for (auto& h : c.back) expectSurnames.push_back(std::string(h.text) + " " + std::to_string(h.use));
        EXPECT_EQ(back.names(8, nameText), expectForenames) << c.expect[0];
        EXPECT_EQ(back.names(9, [](PA& r) { return nameText(r) + " " + std::to_string(r.type3); }), expectSurnames)
            << c.expect[0];
        EXPECT_TRUE(back.names(10, nameText).empty()) << c.expect[0];
    }
}

// Nicknames read from a NICK line go back on one when they end the forenames; one among other
// forenames stays in the NAME value in quotes ("known as").
TEST_F(RXIndividual, NicknamesAtTheEndGoOnANickLine) {
    auto p = person(1, "Louis", "Capet");
    auto nickname = [&](int id, const char* t) {
        auto g = forename(*p, id, t);
        g->type2 = rec::code::forenametype::NICKNAME;
        g->type4 = rec::code::knownas::YES;
    };
    nickname(103, "Le");
    nickname(104, "Grand");
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 1, l.end()), (Lines{"1 NAME Louis /Capet/", "2 GIVN Louis", "2 NICK Le Grand"}));
    ReadBack back(l);
    ASSERT_TRUE(back.person);
    auto kinds = [](PA& r) { return nameText(r) + " " + std::to_string(r.type2) + std::to_string(r.type4); };
    EXPECT_EQ(back.names(8, kinds), (std::vector<std::string>{"Louis 00", "Le 21", "Grand 21"}));
    text(*p, 1, "Sun King");
    l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 1, l.end()), (Lines{"1 NAME Louis /Capet/", "2 GIVN Louis", "2 NICK Le Grand \"Sun King\""}))
        << "the appellation ends the one NICK line, in quotes";
    text(*p, 1, "");

    p->getObjIds(rec::person::slot::FORENAMES)->removeAll();
    for (int id : {103, 101}) link(*p, 8, id);
    l = record("0 @I1@ INDI");
    // (the NAME value gives no type: the nickname's goes in its block)
    EXPECT_EQ(Lines(l.begin() + 1, l.end()),
              (Lines{"1 NAME \"Le\" Louis /Capet/", "2 GIVN Le Louis", "2 _FORN 1", "3 _FTYPE 2"}));
}

// A name of the second name group alone is written in square brackets and read back into it.
TEST_F(RXIndividual, SecondNameGroupInSquareBrackets) {
    auto p = person(1, "Herleva", nullptr);
    forename(*p, 103, "Arlette")->type5 = rec::code::namegroupmask::GROUP_2;
    auto h = add(PC::SURNAME, 104);
    text(*h, 1, "Mistress");
    h->type3 = rec::code::nameuse::NO;
    h->type5 = rec::code::namegroupmask::GROUP_2;
    link(*p, 9, 104);
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 1, l.end()), (Lines{"1 NAME Herleva [Arlette] /([Mistress])/", "2 GIVN Herleva [Arlette]"}));
    ReadBack back(l);
    ASSERT_TRUE(back.person);
    auto marks = [](PA& r) { return nameText(r) + " " + std::to_string(r.type3) + std::to_string(r.type5); };
    EXPECT_EQ(back.names(8, marks), (std::vector<std::string>{"Herleva 11", "Arlette 12"}));
    EXPECT_EQ(back.names(9, marks), (std::vector<std::string>{"Mistress 22"}));
}

TEST_F(RXIndividual, NameNotesCitationsNicknameAndSex) {
    auto p = person(1, "Ann", "Lee");
    text(*p, 1, "Nan");
    p->type2 = rec::code::sex::FEMALE;
    auto g = pl->get(101);
    note(*g, {"after her aunt"});
    auto v = add(PC::GLOBALEVIDENCE, 50);
    auto q = add(PC::PRIVATEEVIDENCE, 51);
    q->fwdiid = 50;
    text(*q, 1, "p. 4");
    q->gconfi = 4;
    pl->get(102)->editEvidid().add(51);
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(l, (Lines{"0 @I1@ INDI", "1 NAME Ann /Lee/", "2 GIVN Ann", "2 NICK \"Nan\"", "2 NOTE Notes for Given Names",
                        "3 CONT Ann", "3 CONT after her aunt", "2 SOUR @S50@", "3 PAGE p. 4", "3 QUAY 3",
                        "1 SEX F"}));
    for (int sex : {3, 4}) {
        p->type2 = static_cast<int8_t>(sex);
        Lines s = record("0 @I1@ INDI");
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](auto& x) { return x.rfind("1 SEX", 0) == 0; }), 0);
    }
}

TEST_F(RXIndividual, BirthDeathAndBurial) {
    struct Case {
        int slot;
        int type;
        const char* text;
        bool withEvent;
        Lines expect;
    } cases[] = {
        {0, 3, "", false, {"1 BIRT Y", "2 TYPE STILLBORN"}},
        {0, 5, "", false, {}},
        {0, 0, "", true, {"1 BIRT", "2 DATE 1 JAN 1900"}},
        {0, 4, "", false, {"1 BIRT Y", "2 TYPE OTHER"}},
        {1, 6, "EVEN", true, {"1 DEAT", "2 DATE 1 JAN 1900"}},
        {1, 6, "EVEN", false, {"1 DEAT Y", "2 TYPE EVEN"}},
        // The death event has no cause of its own, which the CAUS line would give it: an empty
        // line of the program's own says so.
        {1, 2, "", true, {"1 DEAT", "2 TYPE ILLNESS", "2 DATE 1 JAN 1900", "2 CAUS ILLNESS", "2 _CAUSE"}},
        {2, 3, "", false, {"1 CREM Y", "2 TYPE CREMATION"}},
        {2, 3, "", true, {"1 CREM", "2 TYPE CREMATION", "2 DATE 1 JAN 1900"}},
        {2, 7, "", true, {"1 BURI", "2 TYPE UNKNOWN", "2 DATE 1 JAN 1900"}},
        {2, 7, "", false, {}},
    };
    for (const auto& c : cases) {
        pl = make<PL>(101);
        auto p = add(PC::PERSON, 1);
        if (c.slot == 0) p->type3 = static_cast<int8_t>(c.type);
        if (c.slot == 1) p->type4 = static_cast<int8_t>(c.type);
        if (c.slot == 2) p->type5 = static_cast<int8_t>(c.type);
        text(*p, 4 + c.slot, c.text);
        if (c.withEvent) {
            auto e = event(10);
            e->sdp = make<RB>(RB::EQU, ca("1900-01-01"), ca(""), 0, ca(""), ca(""));
            hold(*p, c.slot, 10);
            link(*p, 14, 10);  // also listed among the events: written once
        }
        Lines l = record("0 @I1@ INDI");
        Lines got(l.begin() + 2, l.end());
        EXPECT_EQ(got, c.expect) << c.slot << " " << c.type;
    }
}

// The import notes the value of an event line first of the event's notes ("1 DEAT Y" gives
// "DEAT Y"): such a note goes back onto the line, so the event reads back with the same notes and
// the line is the file's own; an event with nothing below its line is asserted with "Y" too.
TEST_F(RXIndividual, AssertedEventsReadBackWithTheirNotes) {
    struct Case {
        int slot;
        std::vector<const char*> notes;
        Lines expect;
    } cases[] = {
        {1, {"DEAT Y", "At sea"}, {"1 DEAT Y", "2 DATE 1 JAN 1900", "2 NOTE At sea"}},
        {0, {"BIRT Y"}, {"1 BIRT Y", "2 DATE 1 JAN 1900"}},
        {0, {}, {"1 BIRT Y"}},
        // Not a note the import makes of a BIRT line.
        {0, {"DEAT Y"}, {"1 BIRT", "2 DATE 1 JAN 1900", "2 NOTE DEAT Y"}},
        {0, {"BIRT Yes"}, {"1 BIRT", "2 DATE 1 JAN 1900", "2 NOTE BIRT Yes"}},
    };
    for (const auto& c : cases) {
        pl = make<PL>(101);
        auto p = add(PC::PERSON, 1);
        auto e = event(10);
        auto g = pl->get(e->fwdiid);
        for (const char* n : c.notes) g->editNotes().add(String(n));
        if (!c.notes.empty()) e->sdp = make<RB>(RB::EQU, ca("1900-01-01"), ca(""), 0, ca(""), ca(""));
        hold(*p, c.slot, 10);
        Lines l = record("0 @I1@ INDI");
        EXPECT_EQ(Lines(l.begin() + 2, l.end()), c.expect) << c.expect[0];

        ReadBack back(l);
        ASSERT_TRUE(back.person);
        auto held = back.person->peekInt(c.slot);
        ASSERT_TRUE(held) << c.expect[0];
        auto global = back.b.pl().get(back.b.pl().get(held->getInt())->fwdiid);
        std::vector<std::string> notes;
        for (int i = 0; i < global->notes->size(); ++i) notes.push_back(String::fromChars(global->notes->get(i)).toUtf8());
        std::vector<std::string> expect(c.notes.begin(), c.notes.end());
        // An event of nothing else comes back with the note of its "Y", which goes back on the line.
        if (expect.empty()) expect.push_back("BIRT Y");
        EXPECT_EQ(notes, expect) << c.expect[0];
    }
}

TEST_F(RXIndividual, CauseOfDeath) {
    struct Case {
        int type;
        const char* cause;
        std::vector<std::string> expect;
    } cases[] = {
        {2, "fever", {"2 CAUS ILLNESS: fever"}},
        {7, "", {"2 CAUS UNKNOWN"}},
        {1, "", {"2 CAUS NOT APPLICABLE"}},
        {6, "lightning", {"2 CAUS lightning"}},
        {0, "", {}},
    };
    for (const auto& c : cases) {
        pl = make<PL>(101);
        auto p = add(PC::PERSON, 1);
        p->type4 = static_cast<int8_t>(c.type);
        text(*p, 3, c.cause);
        event(10);
        hold(*p, 1, 10);
        Lines l = record("0 @I1@ INDI");
        Lines caus;
        for (auto& x : l)
            if (x.rfind("2 CAUS", 0) == 0) caus.push_back(x);
        EXPECT_EQ(caus, c.expect) << c.type;
    }
}

TEST_F(RXIndividual, OtherEventsTagsTypesAndDetails) {
    auto p = add(PC::PERSON, 1);
    struct Case {
        const char* tag;
        int type;
        const char* own;
        int globalType;
        Lines expect;
    } cases[] = {
        {"BAPM", 6, "", 0, {"1 BAPM ", "2 TYPE RELIGIOUS"}},
        // No category: the global event's own type text is written for type, unless it is the tag.
        {"CHRISTENING", 0, "", 0, {"1 EVEN ", "2 TYPE CHRISTENING"}},
        {"", 0, "", 0, {"1 EVEN Y"}},
        // The private event's type text is the TYPE line, which the import makes the global
        // event's as well: the global event's own follows on a line of its own.
        {"Baptism", 16, "Graduation party", 0, {"1 EVEN ", "2 TYPE Graduation party", "2 _ETYPE Baptism"}},
        {"", 8, "", 0, {"1 EVEN ", "2 TYPE CENSUS"}},
        {"", 0, "", 14, {"1 EVEN ", "2 TYPE WILL"}},
        // Nothing under the line: asserted, as the import makes no event of a bare line.
        {"EVEN", 16, "EVEN", 0, {"1 EVEN Y"}},
    };
    int id = 10;
    for (const auto& c : cases) {
        auto e = event(id, c.tag);
        e->type2 = static_cast<int8_t>(c.type);
        text(*e, 2, c.own);
        pl->get(id + 1)->type2 = static_cast<int8_t>(c.globalType);
        link(*p, 14, id);
        id += 10;
    }
    Lines l = record("0 @I1@ INDI");
    Lines expect;
    for (const auto& c : cases) expect.insert(expect.end(), c.expect.begin(), c.expect.end());
    EXPECT_EQ(Lines(l.begin() + 2, l.end()), expect);
}

TEST_F(RXIndividual, EventPlaceAddressCitationAndNotes) {
    auto p = add(PC::PERSON, 1);
    auto e = event(10, "CENS");
    auto g = pl->get(11);
    auto s = add(PC::GLOBALADDRESS, 12);
    g->fwdiid = 12;
    text(*s, 7, "Leeds, Yorkshire");
    lines(*s, 0, {"1 Main Street", "Leeds"});
    note(*e, {"own note"});
    note(*g, {"global note", "second"});
    auto v = add(PC::GLOBALEVIDENCE, 20);
    auto q = add(PC::PRIVATEEVIDENCE, 21);
    q->fwdiid = 20;
    q->sdp = make<RB>(RB::EQU, ca("1881-04-03"), ca(""), 0, ca(""), ca(""));
    q->gconfi = 5;  // "unknown": no QUAY value, a line of the program's own
    lines(*q, 2, {"fits", "well"});
    auto orphan = add(PC::PRIVATEEVIDENCE, 22);  // no global evidence: not citable
    e->editEvidid().add(21);
    e->editEvidid().add(22);
    e->editEvidid().add(99);
    link(*p, 14, 10);
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 2, l.end()),
              (Lines{"1 CENS ", "2 PLAC Leeds, Yorkshire", "2 ADDR 1 Main Street", "3 CONT Leeds",
                     "2 SOUR @S20@", "3 DATA", "4 DATE 3 APR 1881", "3 NOTE Evidence Assessment: fits",
                     "4 CONT Evidence Assessment: well", "3 _GCONF 5", "2 NOTE own note", "3 _OWN",
                     "2 NOTE global note", "3 CONT second"}));
}

TEST_F(RXIndividual, AttributesDescriptionAndResidences) {
    auto p = add(PC::PERSON, 1);
    auto m = add(PC::MEDICAL, 2);
    text(*m, 1, "180 cm");
    text(*m, 4, "blue");
    lines(*m, 1, {"asthma"});
    hold(*p, 3, 2);
    auto occ = add(PC::OCCUPATION, 3);
    text(*occ, 1, "Weaver");
    occ->sdp = make<RB>(RB::ABT, ca("1881--"), ca(""), 0, ca(""), ca(""));
    link(*p, 12, 3);
    auto edu = add(PC::EDUCATION, 4);
    text(*edu, 1, "Grammar school");
    link(*p, 11, 4);
    auto res = add(PC::PRIVATEADDRESS, 5);
    res->type3 = rec::code::addr1type::MAIN_RESIDENCE;
    text(*res, 1, "Mill Lane, Leeds");
    link(*p, 13, 5);
    auto bare = add(PC::PRIVATEADDRESS, 6);
    link(*p, 13, 6);
    // A residence of no global address: its location as address lines, and on a line of its own
    // (the import makes a global address of those lines, and the location would be lost).
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 2, l.end()),
              (Lines{"1 DSCR Height 180 cm, Eyes blue", "2 _HEIGHT 180 cm", "2 _EYES blue",
                     "2 NOTE Medical Terms:", "3 CONT asthma", "2 _COND asthma", "1 EDUC Grammar school",
                     "1 OCCU Weaver", "2 DATE ABT 1881", "1 RESI", "2 TYPE MAIN RESIDENCE",
                     "2 ADDR Mill Lane", "3 CONT  Leeds", "2 _LOCN Mill Lane, Leeds", "1 RESI"}));

    text(*m, 1, "");
    text(*m, 4, "");
    Lines terms = record("0 @I1@ INDI");
    EXPECT_EQ(terms[2], "1 DSCR");
    EXPECT_EQ(terms[3], "2 NOTE Medical Terms:");

    // The import keeps a whole DSCR value as the description: a description alone has no label.
    text(*m, 6, "slim");
    EXPECT_EQ(record("0 @I1@ INDI")[2], "1 DSCR slim");
    text(*m, 2, "60 kg");
    EXPECT_EQ(record("0 @I1@ INDI")[2], "1 DSCR Weight 60 kg, Description slim");
}

TEST_F(RXIndividual, FamilyLinksSkipRecordsThatAreNotWritten) {
    auto child = person(1, "Ann", "Lee");
    auto c1 = add(PC::COUPLE, 2);
    auto c2 = add(PC::COUPLE, 3);
    auto f = add(PC::PARENTAGE, 4);  // made natural/natural
    f->fwdiid = 2;
    f->editRefby().add(1);
    auto f2 = add(PC::PARENTAGE, 5);
    f2->fwdiid = 77;  // no such couple
    f2->editRefby().add(1);
    auto f3 = add(PC::PARENTAGE, 6);
    f3->fwdiid = 3;
    f3->type4 = rec::code::parentage::NATURAL;
    f3->type5 = rec::code::parentage::ADOPTED;
    f3->editRefby().add(1);
    link(*child, 16, 4);
    link(*child, 16, 5);
    link(*child, 16, 6);
    link(*c1, 4, 4);
    link(*child, 7, 2);
    link(*child, 7, 88);  // missing couple
    link(*child, 19, 500);
    // One child in all three families: equal keys, left in their order.
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 3, l.end()),
              (Lines{"1 NCHI 1", "1 NMR 2", "1 FAMC @F2@", "2 PEDI birth", "1 FAMC @F3@", "1 FAMS @F2@",
                     "1 SUBM @SUBM@"}));

    // The same parentage on both sides writes its GEDCOM 5.5 pedigree value (an assumed,
    // guardian or informal one with its keyword under it); step, relative, other and unknown have
    // no PEDI line (their sides go on the family's CHIL line).
    struct Case {
        int type;
        const char* pedi;
    } cases[] = {{1, "2 PEDI birth"}, {4, "2 PEDI adopted"}, {7, "2 PEDI foster"}, {2, "2 PEDI birth"},
                 {3, nullptr},        {5, "2 PEDI foster"},  {6, nullptr},         {8, "2 PEDI foster"},
                 {9, nullptr},        {10, nullptr}};
    for (const auto& c : cases) {
        f->type4 = f->type5 = static_cast<int8_t>(c.type);
        Lines m = record("0 @I1@ INDI");
        auto at = std::find(m.begin(), m.end(), "1 FAMC @F2@");
        ASSERT_NE(at, m.end());
        EXPECT_EQ(*(at + 1), c.pedi ? c.pedi : "1 FAMC @F3@") << c.type;
    }
}

// The families as a spouse keep the person's order, which the import reads back from the FAMS
// lines: the first one names the partner and children of the person's sort key, so a couple that
// would sort first (its marriage is earlier) does not move up.
TEST_F(RXIndividual, FamiliesAsSpouseKeepTheirOrder) {
    auto p = person(1, "Ann", "Lee");
    auto late = add(PC::COUPLE, 30), early = add(PC::COUPLE, 20);
    auto m = event(40);
    m->sdp = make<RB>(RB::EQU, ca("1850-01-01"), ca(""), 0, ca(""), ca(""));
    early->fwdiid = 40;
    link(*p, 7, 30);
    link(*p, 7, 20);
    Lines l = record("0 @I1@ INDI");
    Lines fams;
    for (auto& x : l)
        if (x.rfind("1 FAMS", 0) == 0) fams.push_back(x);
    EXPECT_EQ(fams, (Lines{"1 FAMS @F30@", "1 FAMS @F20@"}));
    ReadBack back(l);
    ASSERT_TRUE(back.person);
    auto couples = back.person->peekIds(7);
    ASSERT_TRUE(couples && couples->size() == 2);
    EXPECT_EQ(back.b.byXref("F30")->iid, couples->get(0));
}

// What the export writes has to come back from an import as it was: notes of a record that has
// its own GEDCOM record are not repeated at the lines that point to it, and no tag line is left
// standing alone where an import would read it as nothing.
TEST_F(RXIndividual, LinesThatReadBackAsTheyWere) {
    auto p = add(PC::PERSON, 1);
    auto c = add(PC::COUPLE, 2);
    note(*c, {"family note"});
    auto f = add(PC::PARENTAGE, 3);
    f->fwdiid = 2;
    f->editRefby().add(1);
    link(*p, 16, 3);
    auto v = add(PC::GLOBALEVIDENCE, 4);
    note(*v, {"source note"});
    auto q = add(PC::PRIVATEEVIDENCE, 5);
    q->fwdiid = 4;
    note(*q, {"citation note"});
    p->editEvidid().add(5);
    auto birth = event(10);  // nothing to say about it but that it happened
    hold(*p, 0, 10);
    auto reli = add(PC::RELIGION, 20);  // a religion without a name or anything else
    link(*p, 18, 20);
    auto phone = add(PC::PRIVATEADDRESS, 30);
    auto pa = add(PC::GLOBALADDRESS, 31);
    phone->fwdiid = 31;
    lines(*pa, 0, {"", "555 1234"});
    link(*p, 13, 30);
    struct Number {
        int id;
        const char* kind;
    } numbers[] = {{40, "SSN/SSI"}, {42, "IDNO"}};
    for (const auto& n : numbers) {
        auto priv = add(PC::PRIVATEADDRESS, n.id);
        auto glob = add(PC::GLOBALADDRESS, n.id + 1);
        priv->fwdiid = glob->iid;
        // (as the import makes it of the IDNO or SSN line)
        owntexts::giveMadeChoices(*glob, owntexts::AddressUse::Identity, false, false);
        text(*glob, 6, n.kind);
        text(*glob, 10, "495-50-5300");
        glob->getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->add(String("495-50-5300"));
        link(*p, 13, n.id);
    }
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 2, l.end()),
              (Lines{"1 BIRT Y", "1 RESI", "2 ADDR 555 1234", "1 SSN 495-50-5300", "1 IDNO 495-50-5300",
                     "1 FAMC @F2@", "2 PEDI birth", "1 SOUR @S4@", "2 NOTE citation note"}));
    EXPECT_EQ(record("0 @F2@ FAM"), (Lines{"0 @F2@ FAM", "1 NOTE family note"}));
    EXPECT_EQ(record("0 @S4@ SOUR"), (Lines{"0 @S4@ SOUR", "1 NOTE source note"}));

    // A religion with a name, or an event with a note, keeps its own lines.
    text(*reli, 1, "Methodist");
    note(*birth, {"at home"});
    l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 2, l.begin() + 6),
              (Lines{"1 BIRT", "2 NOTE at home", "3 _OWN", "1 RELI Methodist"}));
}

TEST_F(RXIndividual, AssociationsIdentifiersAndTrailer) {
    auto a = person(1, "Ann", nullptr);
    auto b = person(2, "Bob", nullptr);
    auto c = add(PC::COUPLE, 3);
    auto grp = add(PC::GLOBALGROUP, 10);
    text(*grp, 1, "Choir");
    for (int m : {11, 12, 13}) {
        auto pg = add(PC::PRIVATEGROUP, m);
        pg->fwdiid = 10;
        grp->editRefby().add(m);
    }
    pl->get(11)->editRefby().add(1);
    pl->get(12)->editRefby().add(2);
    pl->get(13)->editRefby().add(3);
    link(*a, 15, 11);
    auto put = [&](const char* t, int code) {
        a->editPrevids().add(String(t));
        a->editPrevidtypes().add(code);
    };
    put("R-6", 6);
    put("R-5", 5);
    put("REF1", 9);
    put("custom", 10);
    put("REF2", 9);
    put("_r", 4);
    put("r", 3);
    put("AF", 8);
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 3, l.end()),
              (Lines{"1 ASSO @I2@", "2 TYPE INDI", "2 RELA Choir ", "1 ASSO @F3@", "2 TYPE FAM",
                     "2 RELA Choir ", "1 RFN R-5", "1 AFN AF", "1 _GROUP Choir", "2 _KEY 1", "1 REFN REF1",
                     "2 TYPE custom", "1 REFN REF2", "1 RIN r"}));
}

// ---------------------------------------------------------------- FAM

class RXCouple : public GedcomWriterFixture {
protected:
    Lines fam(int id) {
        Lines l = record("0 @F" + std::to_string(id) + "@ FAM");
        return Lines(l.begin() + 1, l.end());
    }
};

TEST_F(RXCouple, MarriageFromTypeAndEvent) {
    struct Case {
        int type;
        const char* own;
        bool withEvent;
        Lines expect;
        bool dated = false;
    } cases[] = {
        {1, "", false, {"1 MARR Y", "2 TYPE MARRIED"}},
        {0, "", false, {}},
        {6, "Handfasting", true, {"1 MARR", "2 TYPE Handfasting"}},
        // With nothing under it, the marriage line is asserted: the import makes no event of a
        // bare MARR. (A TYPE line "MARRIAGE" would name the event's category: the type goes on
        // a line of the program's own, and so does its text.)
        {6, "MARRIAGE", true, {"1 MARR Y", "1 _CTYPE MARRIAGE", "1 _CKIND 6"}},
        {0, "", true, {"1 MARR Y"}},
        // Without a marriage the TYPE line holds the type's name; the text follows on a line of
        // the program's own.
        {6, "Handfasting", false, {"1 MARR Y", "2 TYPE OTHER", "1 _CTYPE Handfasting"}},
        // A type chosen with a text beside it.
        {2, "Handfasting", false, {"1 _CTYPE Handfasting", "1 _CKIND 2"}},
        {0, "", true, {"1 MARR", "2 DATE 1887"}, true},
        // A couple never married, or whose marriage is unknown, states no marriage: its type goes
        // on a line of the program's own.
        {2, "", false, {"1 _CKIND 2"}},
        {7, "", false, {"1 _CKIND 7"}},
        {7, "", true, {"1 MARR Y", "1 _CKIND 7"}},
        {2, "", true, {"1 MARR", "2 TYPE NEVER MARRIED"}},
    };
    for (const auto& c : cases) {
        pl = make<PL>(101);
        auto cp = add(PC::COUPLE, 1);
        cp->type2 = static_cast<int8_t>(c.type);
        text(*cp, 2, c.own);
        if (c.withEvent) {
            auto e = event(10);
            cp->fwdiid = 10;
            link(*cp, 7, 10);
            if (c.dated) e->sdp = make<RB>(RB::EQU, ca("1887--"), ca(""), 0, ca(""), ca(""));
        }
        EXPECT_EQ(fam(1), c.expect) << c.type << " " << c.own;
    }
}

TEST_F(RXCouple, CoupleEventsPartnersAndChildren) {
    auto cp = add(PC::COUPLE, 1);
    auto e1 = event(10, "DIV");
    auto e2 = event(20, "Divorce");
    auto e3 = event(30, "MARR");
    e3->type2 = rec::code::eventtype::MARRIAGE;
    auto e4 = event(40, "MARR");
    e4->type2 = rec::code::eventtype::OTHER;
    text(*e4, 2, "MARRIAGE");
    for (int id : {10, 20, 30, 40}) link(*cp, 7, id);
    person(2, "Tom", "Hall");
    hold(*cp, 1, 2);
    hold(*cp, 2, 99);  // no such person: no WIFE line
    const char* names[] = {"Cyril", "Alice", "Bertha"};
    for (int i = 0; i < 3; ++i) {
        person(5 + i, names[i], "Hall");
        auto f = add(PC::PARENTAGE, 50 + i);
        f->fwdiid = 1;
        f->editRefby().add(5 + i);
        link(*cp, 4, 50 + i);
    }
    add(PC::PARENTAGE, 60);  // no child
    link(*cp, 4, 60);
    // Events with nothing under their line are asserted with "Y"; one of no category written as
    // EVEN has its own type text for type.
    EXPECT_EQ(fam(1), (Lines{"1 DIV Y", "1 EVEN ", "2 TYPE Divorce", "1 MARR ", "2 TYPE MARRIAGE", "1 MARR Y", "1 HUSB @I2@",
                             "1 CHIL @I6@", "1 CHIL @I7@", "1 CHIL @I5@", "1 NCHI 3"}));
    // Once the marriage was written, a further MARR event of the category marriage is MARR again,
    // with no TYPE line (the program's own import keeps the first MARR as the couple's marriage);
    // one of another category is EVEN.
    cp->type2 = rec::code::coupletype::MARRIED;
    Lines l = fam(1);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 7), (Lines{"1 MARR Y", "2 TYPE MARRIED", "1 DIV Y", "1 EVEN ",
                                                      "2 TYPE Divorce", "1 MARR Y", "1 EVEN "}));
}

// ---------------------------------------------------------------- NOTE and REPO

class RXNoteRepo : public GedcomWriterFixture {};

TEST_F(RXNoteRepo, NoteRecords) {
    add(PC::NOTESRECORD, 7);
    auto n = add(PC::NOTESRECORD, 8);
    note(*n, {"first", ""});
    auto n3 = add(PC::NOTESRECORD, 9);
    std::string s245(245, 'a'), s246(246, 'b');
    note(*n3, {"x", s245.c_str(), s246.c_str()});
    auto v = add(PC::GLOBALEVIDENCE, 30);
    auto q = add(PC::PRIVATEEVIDENCE, 31);
    q->fwdiid = 30;
    n->editEvidid().add(31);
    EXPECT_EQ(record("0 @N7@ NOTE"), Lines{"0 @N7@ NOTE"});
    EXPECT_EQ(record("0 @N8@ NOTE first"), (Lines{"0 @N8@ NOTE first", "1 CONT ", "1 SOUR @S30@"}));
    // One CONT line a stored line: a long one goes on in CONC lines.
    EXPECT_EQ(record("0 @N9@ NOTE x"), (Lines{"0 @N9@ NOTE x", "1 CONT " + s245, "1 CONT " + std::string(245, 'b'),
                                             "1 CONC b"}));
}

TEST_F(RXNoteRepo, RepositoryRecords) {
    auto x = add(PC::ARCHIVE, 3);
    text(*x, 1, "County Record Office");
    text(*x, 2, "Parish registers");
    text(*x, 4, "clerk");
    auto s = add(PC::GLOBALADDRESS, 4);
    s->type4 = rec::code::exclusive::EXCLUSIVE;  // as the import makes an archive's address
    text(*s, 7, "Wakefield,Yorkshire");
    x->fwdiid = 4;
    auto nr = add(PC::NOTESRECORD, 5);
    x->editNoteid().add(5);
    x->editNoteid().add(6);  // not a record: no pointer
    EXPECT_EQ(record("0 @R3@ REPO"),
              (Lines{"0 @R3@ REPO", "1 NAME County Record Office", "1 ADDR Wakefield", "2 CONT Yorkshire",
                     "2 _PLAC Wakefield,Yorkshire", "1 NOTE @N5@", "1 NOTE Description: Parish registers",
                     "2 CONT Contact:     clerk"}));

    auto y = add(PC::ARCHIVE, 8);
    text(*y, 3, "the town");
    EXPECT_EQ(record("0 @R8@ REPO"), (Lines{"0 @R8@ REPO", "1 NAME ", "1 NOTE Owner        the town"}));

    // The address's notes and texts go below its ADDR line (a bare one where it has no lines), not
    // among the archive's notes; an address of nothing to write has no ADDR line.
    auto z = add(PC::ARCHIVE, 10);
    text(*z, 1, "Town Hall");
    auto g = add(PC::GLOBALADDRESS, 11);
    g->type4 = rec::code::exclusive::EXCLUSIVE;
    z->fwdiid = 11;
    EXPECT_EQ(record("0 @R10@ REPO"), (Lines{"0 @R10@ REPO", "1 NAME Town Hall"}));
    note(*g, {"open on Mondays", "ring twice"});
    text(*g, rec::globaladdress::user::DESCRIPTION, "the old hall");
    text(*g, rec::globaladdress::user::LATITUDE, "N53.68");
    EXPECT_EQ(record("0 @R10@ REPO"),
              (Lines{"0 @R10@ REPO", "1 NAME Town Hall", "1 ADDR", "2 _DESC the old hall", "2 _LATI N53.68",
                     "2 NOTE open on Mondays", "3 CONT ring twice"}));
}

// ---------------------------------------------------------------- SOUR

class RXSource : public GedcomWriterFixture {};

TEST_F(RXSource, BibliographyTextRepositoryNotesAndAssessment) {
    auto v = add(PC::GLOBALEVIDENCE, 1);
    EXPECT_EQ(record("0 @S1@ SOUR"), Lines{"0 @S1@ SOUR"});
    const char* details[] = {"", "", "", "", "", "Parish Book", "J. Clerk", "2nd", "Press", "P-1",
                             "123", "", "", " 1901", "IV", "2"};
    for (const char* d : details) v->getObjLines(rec::globalevidence::slot::DETAILS)->add(String(d));
    text(*v, 3, "Shelf 4");
    lines(*v, 12, {"Line one", "", "Line three"});
    auto x = add(PC::ARCHIVE, 2);
    note(*x, {"archive note"});
    v->fwdiid = 2;
    lines(*v, 13, {"good"});
    EXPECT_EQ(record("0 @S1@ SOUR"),
              (Lines{"0 @S1@ SOUR", "1 AUTH J. Clerk", "1 TITL Parish Book", "2 CONT 2nd", "1 ABBR Shelf 4",
                     "1 PUBL Press", "2 CONT Publisher's Catalogue No. P-1", "2 CONT ISBN 123",
                     "2 CONT Copyright 1901", "2 CONT Volume No. IV", "2 CONT Issue No. 2", "1 TEXT Line one",
                     "2 CONT ", "2 CONT Line three", "1 REPO @R2@", "1 NOTE Evidence Assessment: good"}));
    note(*v, {"own"});
    Lines l = record("0 @S1@ SOUR");
    // The archive's notes stay in its REPO record: repeated here they would come back as the
    // source's own notes.
    EXPECT_EQ(Lines(l.end() - 3, l.end()),
              (Lines{"1 REPO @R2@", "1 NOTE own", "2 CONT Evidence Assessment: good"}));
    v->fwdiid = 9;  // an archive that is not written gets no pointer
    Lines m = record("0 @S1@ SOUR");
    EXPECT_EQ(std::count(m.begin(), m.end(), "1 REPO @R9@"), 0);
}

// ---------------------------------------------------------------- round trips of small files

namespace {

/// The number of private events a store holds.
int eventCount(PL& pl) { return pl.indexKeysToIntArray(PC::PRIVATEEVENT).length(); }

}  // namespace

// An event whose line has nothing under it that the writer writes (its type kept as a category
// the marriage line does not state, or as "other" with the EVEN tag alone) is asserted with "Y": a
// bare line would be read back as no event at all. The "Y" comes back as the event's first note,
// which goes back onto the line, so the export of the export is the same.
TEST(RXRoundTrip, EventsOfNothingButATypeComeBack) {
    TextRoundTrip t(
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 EVEN\n2 TYPE Other\n1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 NAME Tom /Hall/\n1 SEX M\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 TYPE Religious marriage\n"
        "0 TRLR\n");
    EXPECT_EQ(eventCount(*t.first), 2);
    EXPECT_EQ(eventCount(*t.second), 2) << "every event read back";
    Lines indi = TextRoundTrip::record(t.exported, "0 @I1@ INDI");
    EXPECT_NE(std::find(indi.begin(), indi.end(), "1 EVEN Y"), indi.end()) << ::testing::PrintToString(indi);
    Lines fam = TextRoundTrip::record(t.exported, "0 @F");
    ASSERT_GE(fam.size(), 2u);
    EXPECT_EQ(fam[1], "1 MARR Y");
    // The marriage is the couple's marriage again.
    auto couples = t.second->indexKeysToIntArray(PC::COUPLE);
    ASSERT_EQ(couples.length(), 1);
    Ref<PA> marriage = t.second->get(t.second->get(couples[0])->fwdiid);
    ASSERT_TRUE(marriage);
    EXPECT_EQ(marriage->type, PC::PRIVATEEVENT);
    EXPECT_EQ(testing_support::comparable(t.again), testing_support::comparable(t.exported));
}

// The import puts an event's citations on its global event; the export writes them with the event,
// after the private event's own.
TEST(RXRoundTrip, EventCitationsComeBack) {
    TextRoundTrip t(
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 14 OCT 1574\n2 SOUR @S1@\n3 PAGE p. 2\n"
        "1 DEAT\n2 SOUR @S1@\n3 PAGE p. 9\n3 QUAY 2\n1 CHR\n2 SOUR @S1@\n"
        "0 @S1@ SOUR\n1 TITL Parish book\n"
        "0 TRLR\n");
    Lines indi = TextRoundTrip::record(t.exported, "0 @I1@ INDI");
    auto birth = std::find(indi.begin(), indi.end(), "1 BIRT");
    ASSERT_NE(birth, indi.end());
    Lines events;
    for (auto at = birth; at != indi.end(); ++at) events.push_back(std::regex_replace(*at, std::regex("@S[0-9]+@"), "@S@"));
    EXPECT_EQ(events,
              (Lines{"1 BIRT", "2 DATE 14 OCT 1574", "2 SOUR @S@", "3 PAGE p. 2", "1 DEAT", "2 SOUR @S@",
                     "3 PAGE p. 9", "3 QUAY 2", "1 CHR ", "2 TYPE RELIGIOUS", "2 SOUR @S@"}));
    EXPECT_EQ(testing_support::comparable(t.again), testing_support::comparable(t.exported));
}

TEST_F(RXIndividual, EventCitationsOfThePrivateThenTheGlobalEvent) {
    auto p = add(PC::PERSON, 1);
    auto e = event(10, "CENS");
    auto g = pl->get(11);
    add(PC::GLOBALEVIDENCE, 20);
    add(PC::GLOBALEVIDENCE, 21);
    for (int q : {30, 31, 32}) add(PC::PRIVATEEVIDENCE, q)->fwdiid = q == 31 ? 21 : 20;
    text(*pl->get(30), 1, "own");
    text(*pl->get(31), 1, "global");
    e->editEvidid().add(30);
    g->editEvidid().add(31);
    g->editEvidid().add(32);
    g->editEvidid().add(99);  // no such record
    link(*p, 14, 10);
    auto d = event(40);
    pl->get(41)->editEvidid().add(31);
    hold(*p, 1, 40);
    Lines l = record("0 @I1@ INDI");
    EXPECT_EQ(Lines(l.begin() + 2, l.end()),
              (Lines{"1 DEAT", "2 SOUR @S21@", "3 PAGE global", "1 CENS ", "2 SOUR @S20@", "3 PAGE own",
                     "2 SOUR @S21@", "3 PAGE global", "2 SOUR @S20@"}));
}

// "birth" and "adopted" come back as natural and adopted on both sides (and so does "foster").
TEST(RXRoundTrip, PedigreeValuesOfGedcom55ComeBack) {
    TextRoundTrip t(
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 FAMC @F1@\n2 PEDI birth\n1 FAMC @F2@\n2 PEDI NATURAL\n"
        "0 @I2@ INDI\n1 NAME Bob /Lee/\n1 FAMC @F1@\n2 PEDI adopted\n1 FAMC @F2@\n2 PEDI foster\n"
        "0 @F1@ FAM\n1 CHIL @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 CHIL @I1@\n1 CHIL @I2@\n"
        "0 TRLR\n");
    Lines pedi;
    for (const auto& l : t.exported)
        if (l.rfind("2 PEDI", 0) == 0) pedi.push_back(l);
    EXPECT_EQ(pedi, (Lines{"2 PEDI birth", "2 PEDI birth", "2 PEDI adopted", "2 PEDI foster"}));
    EXPECT_EQ(testing_support::comparable(t.again), testing_support::comparable(t.exported));
}

// Both sides of a child's parentage survive the program's own export and import, for every pair
// of codes: a code the import has a word for comes back by its word, "relative", "other" and
// "unknown" (whose words the import reads as unset) by the family's own line beside the word. A
// GEDCOM 5.5 reader sees a PEDI value only where it is true of a side, and none for a step, unset
// or mixed parentage (which it takes as birth either way).
class RXPedigree : public GedcomWriterFixture {
protected:
    static constexpr int CODES = 11;  // 0 "unset" to 10 "unknown"
    static int child(int father, int mother) { return 10 + father * CODES + mother; }

    /// One family with a child for each pair of codes.
    void build() {
        add(PC::COUPLE, 2);
        for (int f = 0; f < CODES; ++f)
            for (int m = 0; m < CODES; ++m) {
                int id = child(f, m);
                auto p = person(id, "Ann", "Lee");
                auto par = add(PC::PARENTAGE, 20000 + id);  // past the persons' name records
                par->fwdiid = 2;
                par->type4 = static_cast<int8_t>(f);
                par->type5 = static_cast<int8_t>(m);
                par->editRefby().add(id);
                link(*p, 16, par->iid);
                link(*pl->get(2), 4, par->iid);
            }
    }

    /// The sides of the child's one parentage in an imported store.
    static std::pair<int, int> sides(const PL& store, int id) {
        std::string xref = "I" + std::to_string(id);
        Ref<PA> p = testing_support::recordOfXref(store, xref.c_str());
        if (!p) return {-1, -1};
        auto ids = p->peekIds(rec::person::slot::PARENTAGES);
        if (!ids || ids->size() != 1) return {-2, -2};
        Ref<PA> f = store.get(ids->get(0));
        return f ? std::pair<int, int>{f->type4, f->type5} : std::pair<int, int>{-3, -3};
    }

    /// The export with its FAM records moved to just after the header.
    static Lines familiesFirst(const Lines& lines) {
        std::vector<Lines> records;
        for (const auto& l : lines) {
            if (l.rfind("0 ", 0) == 0 || records.empty()) records.emplace_back();
            records.back().push_back(l);
        }
        auto family = [](const Lines& r) {
            return r[0].size() > 4 && r[0].substr(r[0].size() - 4) == " FAM";
        };
        Lines out = records[0];
        for (const auto& r : records)
            if (family(r)) out.insert(out.end(), r.begin(), r.end());
        for (size_t i = 1; i < records.size(); ++i)
            if (!family(records[i])) out.insert(out.end(), records[i].begin(), records[i].end());
        return out;
    }
};

TEST_F(RXPedigree, EveryPairOfSidesComesBack) {
    namespace pc = rec::code::parentage;
    build();
    Lines first = exportLines();
    Ref<PL> back = testing_support::importText(testing_support::joined(first));
    Ref<PL> reordered = testing_support::importText(testing_support::joined(familiesFirst(first)));
    auto noWord = [](int c) { return c == 0 || c == pc::RELATIVE || c >= pc::OTHER; };
    auto keywordOnly = [](int c) { return c == pc::ASSUMED || c == pc::GUARDIAN || c == pc::INFORMAL; };
    auto pediCode = [](int c) { return c == pc::ASSUMED ? pc::NATURAL : pc::FOSTER; };
    for (int f = 0; f < CODES; ++f)
        for (int m = 0; m < CODES; ++m) {
            std::pair<int, int> want{f, m};
            EXPECT_EQ(sides(*back, child(f, m)), want) << f << "/" << m;
            // Read with the families first, a side no PEDI keyword names takes the PEDI value
            // where the other side needs that line.
            if (keywordOnly(f) && noWord(m)) want.second = pediCode(f);
            if (keywordOnly(m) && noWord(f)) want.first = pediCode(m);
            EXPECT_EQ(sides(*reordered, child(f, m)), want) << f << "/" << m << " families first";
        }
    // The export of the import settles: exported and imported again, it is written the same.
    Lines second = testing_support::exportStore(*back);
    Lines third = testing_support::exportStore(*testing_support::importText(testing_support::joined(second)));
    EXPECT_EQ(testing_support::comparable(third), testing_support::comparable(second));
}

// A side's number after the relation word is read from the program's own file alone, and one that
// is no parentage code leaves the side as the word gave it.
TEST_F(RXPedigree, ASidesOwnNumberIsTakenFromTheOwnFileAlone) {
    namespace pc = rec::code::parentage;
    build();
    Lines lines = exportLines();
    for (std::string& l : lines)
        if (l == "2 _FPAR 6") l = "2 _FPAR 99";
    Ref<PL> back = testing_support::importText(testing_support::joined(lines));
    EXPECT_EQ(sides(*back, child(pc::RELATIVE, pc::NATURAL)), (std::pair<int, int>{0, pc::NATURAL}));
    EXPECT_EQ(sides(*back, child(pc::NATURAL, pc::RELATIVE)),
              (std::pair<int, int>{pc::NATURAL, pc::RELATIVE}));
    Ref<PL> other = testing_support::importText(
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 FAMC @F1@\n"
        "0 @F1@ FAM\n1 CHIL @I1@\n2 _FREL Unknown\n2 _FPAR 6\n2 _MPAR 10\n0 TRLR\n");
    EXPECT_EQ(sides(*other, 1), (std::pair<int, int>{0, pc::NATURAL}));
}

TEST_F(RXPedigree, LinesOfEachKindOfParentage) {
    namespace pc = rec::code::parentage;
    build();
    Lines all = exportLines();
    // The lines under a child's FAMC line (to its next level-1 line) and under its CHIL line.
    auto under = [&](const std::string& head, const std::string& line) {
        Lines v;
        bool inRecord = false, in = false;
        for (const auto& l : all) {
            if (l.rfind("0 ", 0) == 0) inRecord = l == head;
            if (l.rfind("0 ", 0) == 0 || l.rfind("1 ", 0) == 0)
                in = inRecord && l == line;
            else if (in)
                v.push_back(l);
        }
        return v;
    };
    auto famc = [&](int f, int m) {
        return under("0 @I" + std::to_string(child(f, m)) + "@ INDI", "1 FAMC @F2@");
    };
    auto chil = [&](int f, int m) {
        return under("0 @F2@ FAM", "1 CHIL @I" + std::to_string(child(f, m)) + "@");
    };
    struct Case {
        int f, m;
        Lines famc, chil;
    } cases[] = {
        {pc::NATURAL, pc::NATURAL, {"2 PEDI birth"}, {}},
        {pc::ADOPTED, pc::ADOPTED, {"2 PEDI adopted"}, {}},
        {pc::FOSTER, pc::FOSTER, {"2 PEDI foster"}, {}},
        {pc::STEP, pc::STEP, {}, {"2 _FREL STEP", "2 _MREL STEP"}},
        {pc::STEP, pc::NATURAL, {}, {"2 _FREL STEP", "2 _MREL NATURAL"}},
        {pc::NATURAL, pc::ADOPTED, {}, {"2 _FREL NATURAL", "2 _MREL ADOPTED"}},
        {0, 0, {}, {"2 _FREL UNKNOWN", "2 _MREL UNKNOWN"}},
        {pc::RELATIVE,
         pc::UNKNOWN,
         {},
         {"2 _FREL FAMILY MEMBER", "2 _MREL UNKNOWN", "2 _FPAR 6", "2 _MPAR 10"}},
        {pc::OTHER, pc::NATURAL, {}, {"2 _FREL UNKNOWN", "2 _MREL NATURAL", "2 _FPAR 9"}},
        {pc::ASSUMED,
         pc::RELATIVE,
         {"2 PEDI birth", "3 _HUSB ASSUMED"},
         {"2 _MREL FAMILY MEMBER", "2 _MPAR 6"}},
        {pc::GUARDIAN, pc::GUARDIAN, {"2 PEDI foster", "3 _HUSB GUARDIAN", "3 _WIFE GUARDIAN"}, {}},
        {pc::INFORMAL, pc::FOSTER, {"2 PEDI foster", "3 _HUSB INFORMAL", "3 _WIFE FOSTER"}, {}},
        {pc::NATURAL, pc::ASSUMED, {"2 PEDI birth", "3 _HUSB BIRTH", "3 _WIFE ASSUMED"}, {}},
        {pc::STEP, pc::GUARDIAN, {"2 PEDI foster", "3 _HUSB STEP", "3 _WIFE GUARDIAN"}, {}},
        {pc::ASSUMED, pc::ADOPTED, {"2 PEDI birth", "3 _HUSB ASSUMED", "3 _WIFE ADOPTED"}, {}},
        {pc::INFORMAL, 0, {"2 PEDI foster", "3 _HUSB INFORMAL"}, {"2 _MREL UNKNOWN"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(famc(c.f, c.m), c.famc) << c.f << "/" << c.m;
        EXPECT_EQ(chil(c.f, c.m), c.chil) << c.f << "/" << c.m;
    }
    // Every PEDI line has a GEDCOM 5.5 value; "birth" only where a side is natural or assumed.
    for (int f = 0; f < CODES; ++f)
        for (int m = 0; m < CODES; ++m)
            for (const auto& l : famc(f, m)) {
                if (l.rfind("2 PEDI", 0) != 0) continue;
                EXPECT_TRUE(l == "2 PEDI birth" || l == "2 PEDI adopted" || l == "2 PEDI foster") << l;
                bool birthSide = f == pc::NATURAL || f == pc::ASSUMED || m == pc::NATURAL || m == pc::ASSUMED;
                if (l == "2 PEDI birth") {
                    EXPECT_TRUE(birthSide) << f << "/" << m;
                }
            }
}

// A file's own pedigree lines, imported, exported and imported again: each child's parentage
// comes back as the first import made it, and the export of the export is the export.
TEST(RXRoundTrip, PedigreeSidesOfAFileComeBack) {
    TextRoundTrip t(
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 FAMC @F1@\n2 PEDI sealing\n"
        "0 @I2@ INDI\n1 NAME Bob /Lee/\n1 FAMC @F1@\n"
        "0 @I3@ INDI\n1 NAME Cat /Lee/\n1 FAMC @F1@\n2 PEDI\n3 _HUSB Guardian\n3 _WIFE Birth\n"
        "0 @I4@ INDI\n1 NAME Dan /Lee/\n1 FAMC @F1@\n2 PEDI Informal\n"
        "0 @F1@ FAM\n1 CHIL @I1@\n1 CHIL @I2@\n2 _FREL Step\n2 _MREL Adopted\n1 CHIL @I3@\n1 CHIL @I4@\n"
        "2 _MREL Unknown\n0 TRLR\n");
    namespace pc = rec::code::parentage;
    auto sides = [](const PL& store, const char* name) {
        auto it = store.getIndexIterator(PC::PERSON);
        while (it.hasNext()) {
            Ref<PA> p = it.next();
            auto g = p->peekIds(rec::person::slot::FORENAMES);
            if (!g || g->size() == 0 || testing_support::user(*store.get(g->get(0)), 1) != name) continue;
            Ref<PA> f = store.get(p->peekIds(rec::person::slot::PARENTAGES)->get(0));
            return std::pair<int, int>{f->type4, f->type5};
        }
        return std::pair<int, int>{-1, -1};
    };
    struct Case {
        const char* name;
        int father, mother;
    } cases[] = {{"Ann", 0, 0},
                 {"Bob", pc::STEP, pc::ADOPTED},
                 {"Cat", pc::GUARDIAN, pc::NATURAL},
                 {"Dan", pc::INFORMAL, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(sides(*t.first, c.name), (std::pair<int, int>{c.father, c.mother})) << c.name;
        EXPECT_EQ(sides(*t.second, c.name), sides(*t.first, c.name)) << c.name;
    }
    EXPECT_EQ(testing_support::comparable(t.again), testing_support::comparable(t.exported));
}
