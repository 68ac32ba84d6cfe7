// tests/app/gedcom/QY_name_parser_test.cpp - NAME values and sub-tags into name records.
#include "app/gedcom/QY_name_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stirpola;
using vexomir::CharArray;
using vexomir::String;

namespace {

// Each record is kept as one line of text in slot order, so a single EXPECT_EQ on a list checks
// the words, their type numbers, their order and that nothing extra was stored.
struct Names {
    std::vector<std::string> forenames, surnames, titles;
};

// Holds one store, one parser and the person under test. name() and sub() feed the parser lines
// shaped like those of a GEDCOM file, and names() reads back what then hangs on the person.
class QYTest : public ::testing::Test {
protected:
    // Declared before qy, which is given its address: members are destroyed in reverse order, so
    // the store outlives the parser.
    PL store;
    QY qy;
    Ref<PA> person;

    // Tests also call this by hand to go on with a new person. The store and the parser stay the
    // same and earlier persons keep their records, but names() looks only at the current one.
    // startOfTag() drops a particle still pending from the person before.
    void SetUp() override {
        store.setFastMode(true);
        qy.setFile(&store, true);
        person = store.createFastMode2(nullptr, PC::PERSON, store.getFirstAvailableId());
        qy.startOfTag();
    }

    // A null array prints as "null" and an empty one as nothing, so "Smith::0.1.1" also states
    // that the prefix is there but empty.
    static std::string text(const CharArray& a) { return a ? String::fromChars(a).toUtf8() : "null"; }

    // forename "word:type2.type4.type5", surname "word:user2:type2.type3.type5", title "word:type2".
    Names names() {
        Names n;
        // Walks the ids the person holds in one slot and hands each record to f.
        auto each = [&](int slot, auto&& f) {
            Ref<BB> ids = person->getObjIds(slot);
            for (int i = 0; i < ids->size(); ++i) {
                Ref<PA> r = store.get(ids->get(i));
                // The link must hold both ways: the person lists the record, and the record names
                // the person as its first referrer.
                EXPECT_EQ(r->refby->get(0), person->iid);
                f(*r);
            }
        };
        // In the cases below type4 is 1 for a quoted or parenthesised forename ("Jack:0.1.1") and
        // type5 is 2 for one in square brackets ("Johann:0.0.2").
        each(8, [&](PA& r) {
            n.forenames.push_back(text(r.user->get(rec::name::user::NAME)) + ":" + std::to_string(r.type2) +
                                  "." + std::to_string(r.type4) + "." + std::to_string(r.type5));
        });
        // type3 tells whether another surname follows: "Smith Jones" gives 2 for Smith and 1 for
        // Jones, the last.
        each(9, [&](PA& r) {
            n.surnames.push_back(text(r.user->get(rec::name::user::NAME)) + ":" +
                                 text(r.user->get(rec::surname::user::PREFIX)) + ":" +
                                 std::to_string(r.type2) + "." + std::to_string(r.type3) + "." +
                                 std::to_string(r.type5));
        });
        // type2 is 1 for a title found as a prefix and 3 for one found as a suffix.
        each(10, [&](PA& r) {
            n.titles.push_back(text(r.user->get(rec::name::user::NAME)) + ":" + std::to_string(r.type2));
        });
        return n;
    }

    // "1 NAME " is seven characters, so the value starts at index 7. The result is the last record
    // made, or null when there was none.
    Ref<PA> name(const std::string& value) {
        CharArray line = String("1 NAME " + value).toCharArray();
        return qy.extractNAME(line, 7, person.get());
    }

    // The four letters of XXXX only fill the tag's place, which keeps the value at index 7; the
    // method passed in decides how it is read.
    void sub(void (QY::*op)(const CharArray&, int, PA*), const std::string& value) {
        CharArray line = String("2 XXXX " + value).toCharArray();
        (qy.*op)(line, 7, person.get());
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(QYTest, NameValues) {
    struct Case {
        const char* value;
        V forenames, surnames, titles;
    } cases[] = {
        {"John Smith", {"John:0.0.1", "Smith:0.0.1"}, {}, {}},
        {"/Smith/", {}, {"Smith::0.1.1"}, {}},
        {"John /Smith Jones/", {"John:0.0.1"}, {"Smith::0.2.1", "Jones::0.1.1"}, {}},
        {"John /(Smith)/", {"John:0.0.1"}, {"Smith::0.2.1"}, {}},
        {"John /Smith [Smyth]/", {"John:0.0.1"}, {"Smith::0.2.1", "Smyth::0.1.2"}, {}},
        {"John /Smith or Smyth/", {"John:0.0.1"}, {"Smith::0.2.1", "Smyth::0.1.1"}, {}},
        {"John /van/", {"John:0.0.1"}, {"van::0.1.1"}, {}},
        {"John /Smith van/", {"John:0.0.1"}, {"Smith::0.2.1", "van::0.1.1"}, {}},
        {"Mr. John /Smith/", {"John:0.0.1"}, {"Smith::0.1.1"}, {"Mr:1"}},
        {"MR John /Smith/", {"John:0.0.1"}, {"Smith::0.1.1"}, {"Mr:1"}},
        {"John \"Jack\" /Smith/", {"John:0.0.1", "Jack:0.1.1"}, {"Smith::0.1.1"}, {}},
        {"John [Johann] /Smith/", {"John:0.0.1", "Johann:0.0.2"}, {"Smith::0.1.1"}, {}},
        {"John /Smith/ Jr the younger", {"John:0.0.1"}, {"Smith::0.1.1", "the younger::5.1.1"}, {"Jr:3"}},
        {"John /Smith/, Jr", {"John:0.0.1"}, {"Smith::0.1.1"}, {"Jr:3"}},
        {"John John /Smith/", {"John:0.0.1"}, {"Smith::0.1.1"}, {}},
        {"Dr Jr /Smith/", {}, {"Smith::0.1.1"}, {"Dr:1", "Jr:3"}},
        {"John /Q/", {"John:0.0.1"}, {"Q::0.1.1"}, {}},
        {"Dr John Henry /van der Berg/ Jr", {"John:0.0.1", "Henry:0.0.1"}, {"Berg:van der:0.1.1"}, {"Dr:1", "Jr:3"}},
        {"John /Smith Jr III/", {"John:0.0.1"}, {"Smith::0.1.1"}, {"III:3", "Jr:3"}},
        {"John /M.D. Smith/ M.D.", {"John:0.0.1"}, {"Smith::0.1.1"}, {"MD:1"}},
        {"John B.Sc.", {"John:0.0.1", "B.Sc:0.0.1"}, {}, {}},
        {"MD John /Smith/ MD", {"John:0.0.1"}, {"Smith::0.1.1"}, {"MD:1"}},
        {"John V", {"John:0.0.1"}, {}, {"V:3"}},
        {"? John /?/", {"John:0.0.1"}, {}, {}},
        // "?" in brackets marks an unknown name as "?" does: no surname "?" (one could not be
        // written back).
        {"Mechtilde /(of ENGLAND ?)/", {"Mechtilde:0.0.1"}, {"(of::0.2.1", "ENGLAND::0.2.1"}, {}},
        // The last word of the surname part stays a surname, whatever tables hold it.
        {"John /Major/", {"John:0.0.1"}, {"Major::0.1.1"}, {}},
        {"Anne /Judge/", {"Anne:0.0.1"}, {"Judge::0.1.1"}, {}},
        {"John /X/", {"John:0.0.1"}, {"X::0.1.1"}, {}},
        {"John /Sir Major/", {"John:0.0.1"}, {"Major::0.1.1"}, {"Sir:1"}},
    };
    for (const auto& c : cases) {
        // Without a new person the lists would still hold the names of the cases before.
        SetUp();
        name(c.value);
        Names n = names();
        EXPECT_EQ(n.forenames, c.forenames) << c.value;
        EXPECT_EQ(n.surnames, c.surnames) << c.value;
        EXPECT_EQ(n.titles, c.titles) << c.value;
    }
}

// The parser works in the caller's array: the semicolon between John and Henry comes back as a
// space.
TEST_F(QYTest, ResultIsLastRecordAndLineIsBlanked) {
    CharArray line = String("1 NAME Dr John;Henry /van der Berg/ Jr").toCharArray();
    Ref<PA> r = qy.extractNAME(line, 7, person.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(text(r->user->get(rec::name::user::NAME)), "Jr");
    EXPECT_EQ(text(line), "1 NAME Dr John Henry /van der Berg/ Jr");
    // A start index equal to the length leaves no value to read, so the result is null.
    EXPECT_FALSE(qy.extractNAME(line, line.length(), person.get()));
    // The narrative record is never the result.
    EXPECT_EQ(text(name("/Smith/ the elder")->user->get(rec::name::user::NAME)), "Smith");
}

// A name the person already has is not added again: the second John, Smith, Dr and Billy leave no
// record. New ones carry their tag in type2, 2 from NICK and 3 from AKA or SURN.
TEST_F(QYTest, SubTags) {
    name("John /Smith/");
    sub(&QY::extractGIVN, "John");
    sub(&QY::extractSURN, "Smith");
    // Gives Bill with type4 1, Wilhelm with type5 2 and the lone quote mark as a forename of its
    // own; the question mark is dropped.
    sub(&QY::extractGIVN, "(Bill) [Wilhelm] \" ?");
    sub(&QY::extractNPFX, "Dr.");
    sub(&QY::extractNPFX, "Dr");
    // The tag decides the type, not the word: Sir is a prefix inside a NAME value, yet gets 3
    // here.
    sub(&QY::extractNSFX, "Sir");
    sub(&QY::extractNICK, "\"Billy\"");
    sub(&QY::extractNICK, "Billy");
    sub(&QY::extractNICK, "(Jack)");
    sub(&QY::extractAKA, "Johnny");
    sub(&QY::extractSURN, "Jones, [Smyth]");
    Names n = names();
    EXPECT_EQ(n.forenames, (V{"John:0.0.1", "Bill:0.1.1", "Wilhelm:0.0.2", "\":0.0.1", "Billy:2.1.1", "Jack:2.1.1", "Johnny:3.0.1"}));
    EXPECT_EQ(n.surnames, (V{"Smith::0.1.1", "Jones::3.1.1", "Smyth::3.1.2"}));
    EXPECT_EQ(n.titles, (V{"Dr:1", "Sir:3"}));
}

TEST_F(QYTest, PendingSurnameParticle) {
    // SPFX before or after SURN: written at the end of the NAME structure.
    for (bool spfxFirst : {true, false}) {
        SetUp();
        name("John /Berg/");
        if (spfxFirst) sub(&QY::extractSPFX, "van");
        sub(&QY::extractSURN, "Berg");
        if (!spfxFirst) sub(&QY::extractSPFX, "van");
        // The particle waits until this call, which is why the order of SPFX and SURN makes no
        // difference.
        qy.endOfTag();
        EXPECT_EQ(names().surnames, (V{"Berg:van:0.1.1"})) << spfxFirst;
    }
    // A particle inside SURN goes into the new surname record at once.
    SetUp();
    sub(&QY::extractSURN, "van Berg");
    qy.endOfTag();
    EXPECT_EQ(names().surnames, (V{"Berg:van:3.1.1"}));
    // Nothing is cleared between two NAME structures of one person.
    SetUp();
    name("Jan /Berg/");
    sub(&QY::extractSPFX, "van");
    sub(&QY::extractSURN, "Berg");
    qy.endOfTag();
    name("Jan /Smit/");
    // "van" is still pending from the first NAME, so "de" is joined to it and Smit gets "van de".
    sub(&QY::extractSPFX, "de");
    sub(&QY::extractSURN, "Smit");
    qy.endOfTag();
    EXPECT_EQ(names().surnames, (V{"Berg:van:0.1.1", "Smit:van de:0.1.1"}));
    // The next person starts with nothing pending.
    Ref<PA> first = person;
    SetUp();
    sub(&QY::extractSPFX, "von");
    // Drops the pending "von", so Adler ends with an empty prefix.
    qy.startOfTag();
    sub(&QY::extractSURN, "Adler");
    qy.endOfTag();
    EXPECT_EQ(names().surnames, (V{"Adler::3.1.1"}));
}

TEST(QYTables, WordTables) {
    EXPECT_TRUE(QY::isNamePrefix(u"MR"));
    EXPECT_TRUE(QY::isNamePrefix(u"mr"));
    // Lookups ignore case but editFix() does not: "MR" becomes "Mr", while "mr" stays as it is.
    EXPECT_EQ(QY::editFix(u"MR"), u"Mr");
    EXPECT_EQ(QY::editFix(u"Mr"), u"Mr");
    EXPECT_EQ(QY::editFix(u"mr"), u"mr");
    EXPECT_TRUE(QY::isNameSuffix(u"M.D"));
    EXPECT_EQ(QY::editFix(u"M.D"), u"MD");
    // This is why "John B.Sc." above yields a forename "B.Sc" and no title.
    EXPECT_FALSE(QY::isNameSuffix(u"B.Sc"));
    // A word may stand in both the prefix and the suffix table.
    EXPECT_TRUE(QY::isNamePrefix(u"md"));
    EXPECT_TRUE(QY::isNameSuffix(u"md"));
    EXPECT_TRUE(QY::isNamePrefix2(u"King"));
    EXPECT_FALSE(QY::isNamePrefix(u"King"));
    EXPECT_TRUE(QY::isSurnameParticle(u"d'"));
    EXPECT_TRUE(QY::isNameSuffix(u"xxv"));
    EXPECT_FALSE(QY::isNameSuffix(u"XXVI"));
    // Words past eight characters, and words that begin or end like a table word, are told apart
    // by all their characters.
    EXPECT_TRUE(QY::isNamePrefix(u"ChairPerson"));
    EXPECT_TRUE(QY::isNamePrefix(u"archbishop"));
    for (const char16_t* w : {u"CHAIRPERSO", u"CHAIRPERSONS", u"ARCHBISHOPS", u"RCHBISHOP", u"MRSS", u"M",
                              u"CHAIRPERSONCHAIRPERSON", u"", u"M\u00dcLLER", u"V\u0130N"})
        EXPECT_FALSE(QY::isNamePrefix(w) || QY::isNamePrefix2(w) || QY::isNameSuffix(w) ||
                     QY::isSurnameParticle(w))
            << String(w).toUtf8();
    // The explicit length keeps the closing null character in the string; without it the word
    // would be plain "MR", which is found.
    EXPECT_FALSE(QY::isNamePrefix(std::u16string(u"MR\0", 3)));
}

namespace {
// Notes the two ids of each link event, so the test can check them after parsing.
struct LinkCounter : PK {
    std::vector<std::pair<int, int>> links;
    void personLinked(const PJ& e) override { links.emplace_back(e.getId1(), e.getId2()); }
};
}  // namespace

TEST(QYEvents, OutsideFastModeEachRecordIsLinked) {
    PL store;
    LinkCounter counter;
    store.addPersonReceiver(&counter);
    QY qy;
    qy.setFile(&store, false);
    Ref<PA> person = store.create(nullptr, PC::PERSON, store.getFirstAvailableId());
    CharArray line = String("1 NAME Dr John /Smith/").toCharArray();
    qy.extractNAME(line, 7, person.get());
    // One link each for Dr, John and Smith; creating the person itself adds none.
    ASSERT_EQ(counter.links.size(), 3u);
    for (auto& l : counter.links) {
        EXPECT_EQ(l.first, person->iid);
        EXPECT_NE(store.get(l.second), nullptr);
    }
    // The store was given a plain pointer, and counter, declared later, is destroyed first.
    store.removePersonReceiver(&counter);
}
