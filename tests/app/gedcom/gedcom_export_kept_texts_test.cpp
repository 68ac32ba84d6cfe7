// tests/app/gedcom/gedcom_export_kept_texts_test.cpp - what the program holds comes back from its
// GEDCOM export: a generic event's type text, every piece of a name made in the window on the NAME
// line, a source's title that stands in its description alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"
#include "tests/app/gedcom/gedcom_writer_support.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::exportGedcomFile;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importGedcomFile;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::TextRoundTrip;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

std::string userText(const PA& r, int k) {
    return r.user && r.user->size() > k && !r.user->get(k).isNull() ? String::fromChars(r.user->get(k)).toUtf8()
                                                                     : "";
}

Lines readLines(const fs::path& p) {
    std::ifstream in(p);
    Lines v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

/// Each level-1 event line of the records of an export that start with `head`, followed by its
/// TYPE line's value ("EVEN: Military"; "EVEN" alone when it has none).
Lines eventTypes(const Lines& lines, const std::string& head) {
    Lines out;
    bool in = false;
    for (const auto& l : lines) {
        if (l.rfind("0 ", 0) == 0) in = l.find(head) != std::string::npos;
        if (!in) continue;
        if (l.rfind("1 EVEN", 0) == 0 || l.rfind("1 BIRT", 0) == 0 || l.rfind("1 SEPA", 0) == 0)
            out.push_back(l.substr(2, 4));
        else if (l.rfind("2 TYPE ", 0) == 0 && !out.empty())
            out.back() += ": " + l.substr(7);
    }
    return out;
}

/// The global events of the store, each as its own type text and its description.
std::vector<std::pair<std::string, std::string>> globalEvents(PL& pl) {
    std::vector<std::pair<std::string, std::string>> out;
    IntArray ids = pl.indexKeysToSortedIntArray(PC::GLOBALEVENT);
    for (int i = 0; i < ids.length(); ++i) {
        Ref<PA> g = pl.get(ids[i]);
        out.emplace_back(userText(*g, rec::globalevent::user::OTHER_EVENT_TYPE),
                         userText(*g, rec::globalevent::user::EVENT_NAME));
    }
    return out;
}

class KeptTexts : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/ged_kept_texts_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

// A TYPE text that names no event category is what a generic event was: it is kept as written (case
// and accents as in the file) as the event's own type text, the description as it was, and the
// export writes it on the event's TYPE line, save after save. A tag the reader knows no event of
// (SEPA) is written as EVEN with its tag for type, which comes back the same way. A text that names
// a category sets it, and the category word is written; under a birth (BIRT) the text is the
// person's birth type and goes into the description, and the tag stays the event's own type text;
// the birth type goes back on the birth's TYPE line. An event
// read under a tag that names no category (a custom fact, a person's DIV) is written as EVEN with
// that tag for type.
TEST_F(KeptTexts, GenericEventTypeTextsAfterTwoSaves) {
    fs::path a = dir / "a.ged", b = dir / "b.ged";
    Ref<PL> first = importGedcomFile(std::string(STIRPOLA_TEST_DATA) + "/gedcom-export/event-types.ged");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(globalEvents(*first), (Pairs{{"BIRT", "Birth: (TWIN BIRTH)   Lee Ann "},
                                           {"Military", "Event: (MILITARY)   Lee Ann "},
                                           {"EVEN", "Event:  Lee Ann "},
                                           {"Élection", "Event: (ÉLECTION)   Lee Ann "},
                                           {"_FA1", "_FA1:  Lee Ann "},
                                           {"DIV", "Divorce:  Lee Ann "},
                                           {"Separation", "Event: (SEPARATION)  Hall=Lee"},
                                           {"SEPA", "Separation: Hall=Lee"}}));
    exportGedcomFile(*first, a.string(), "a.ged");
    Ref<PL> second = importGedcomFile(a.string());
    exportGedcomFile(*second, b.string(), "b.ged");
    for (const fs::path& p : {a, b}) {
        SCOPED_TRACE(p.filename().string());
        Lines l = readLines(p);
        EXPECT_EQ(eventTypes(l, " INDI"), (Lines{"BIRT: Twin birth", "EVEN: Military", "EVEN: CENSUS", "EVEN: Élection",
                                                 "EVEN: _FA1", "EVEN: DIV"}));
        EXPECT_EQ(eventTypes(l, " FAM"), (Lines{"EVEN: Separation", "EVEN: SEPA"}));
    }
    // The census category is read back as such; every text is the event's own again.
    std::vector<int> categories;
    IntArray ids = second->indexKeysToSortedIntArray(PC::GLOBALEVENT);
    for (int i = 0; i < ids.length(); ++i) categories.push_back(second->get(ids[i])->type2);
    EXPECT_EQ(categories, (std::vector<int>{1, 16, 8, 16, 16, 16, 16, 16}));
    Pairs again = globalEvents(*second);
    ASSERT_EQ(again.size(), 8u);
    EXPECT_EQ(again[1].first, "Military");
    EXPECT_EQ(again[4].first, "_FA1");
    EXPECT_EQ(again[5].first, "DIV");
    // Each event's name is its own again (the export's _NAME line), not one the import makes anew.
    EXPECT_EQ(again, globalEvents(*first));
}

class KeptWindowTexts : public testing_support::GedcomWriterFixture {
protected:
    /// A name record as the window makes one: in use, in the default group.
    Ref<PA> name(PA& p, char16_t type, int slot, int id, const char* t) {
        auto r = add(type, id);
        text(*r, rec::name::user::NAME, t);
        r->type3 = rec::code::nameuse::YES;
        r->type5 = rec::code::namegroupmask::DEFAULT;
        link(p, slot, id);
        return r;
    }
    static std::string nameValue(const Lines& lines) {
        for (const auto& l : TextRoundTrip::record(lines, "0 @I"))
            if (l.rfind("1 NAME ", 0) == 0) return l.substr(7);
        return "<none>";
    }
};

// A person made in the window has a surname of its name, the forename "New Forename" and the title
// "New Title" (each a record of two words): the NAME value holds the title, then the forename in
// front of the surname, the NPFX line the title; the import reads the forename's words back one
// record a word, the title as one title, whose words are no forenames.
TEST_F(KeptWindowTexts, NameValueHoldsTitleAndForenameOfTwoWords) {
    namespace ps = rec::person::slot;
    auto p = add(PC::PERSON, 1);
    name(*p, PC::SURNAME, ps::SURNAMES, 2, "Female in 021437");
    name(*p, PC::FORENAME, ps::FORENAMES, 3, "New Forename");
    name(*p, PC::TITLE, ps::TITLES, 4, "New Title");
    Lines l = exportStore(*pl);
    EXPECT_EQ(nameValue(l), "New Title New Forename /Female in 021437/");
    Lines indi = TextRoundTrip::record(l, "0 @I1@ INDI");
    EXPECT_NE(std::find(indi.begin(), indi.end(), "2 GIVN New Forename"), indi.end());
    EXPECT_NE(std::find(indi.begin(), indi.end(), "2 NPFX New Title"), indi.end());

    Ref<PL> back = importText(joined(l));
    auto words = [&](int slot) {
        Lines out;
        Ref<PA> person = back->get(back->indexKeysToSortedIntArray(PC::PERSON)[0]);
        if (auto ids = person->peekIds(slot))
            for (int i = 0; i < ids->size(); ++i) out.push_back(userText(*back->get(ids->get(i)), rec::name::user::NAME));
        return out;
    };
    EXPECT_EQ(words(ps::FORENAMES), (Lines{"New", "Forename"}));
    EXPECT_EQ(words(ps::TITLES), (Lines{"New Title"}));
    EXPECT_EQ(words(ps::SURNAMES), (Lines{"Female", "in", "021437"}));
    // The export of that import gives every piece again.
    EXPECT_EQ(nameValue(exportStore(*back)), "New Title New Forename /(Female) (in) 021437/");
}

// A source made in the window (its description typed, no document details) is exported with its
// description as its title, which comes back as the description and the document title. A source
// the import made keeps its export: one read without a title has a description the import makes
// of its other lines (here its note), and no TITL line is added.
TEST_F(KeptWindowTexts, SourceTitleFromItsDescription) {
    auto v = add(PC::GLOBALEVIDENCE, 5);
    const char* title = "Halifax St John parish register, baptisms and marriages 1840-1880";
    text(*v, rec::globalevidence::user::DESCRIPTION, title);
    text(*v, rec::globalevidence::user::ARCHIVE_LOCATION, "HX/SJ/1");
    Lines l = exportStore(*pl);
    Lines sour = TextRoundTrip::record(l, "0 @S5@ SOUR");
    EXPECT_EQ(sour, (Lines{"0 @S5@ SOUR", std::string("1 TITL ") + title, "1 ABBR HX/SJ/1"}));

    TextRoundTrip t(joined(l));
    IntArray ids = t.first->indexKeysToSortedIntArray(PC::GLOBALEVIDENCE);
    ASSERT_EQ(ids.length(), 1);
    Ref<PA> back = t.first->get(ids[0]);
    EXPECT_EQ(userText(*back, rec::globalevidence::user::DESCRIPTION), title);
    const BP* details = back->linesIn(rec::globalevidence::slot::DETAILS);
    ASSERT_TRUE(details && details->size() > rec::globalevidence::details::TITLE);
    EXPECT_EQ(String::fromChars(details->get(rec::globalevidence::details::TITLE)).toUtf8(), title);
    EXPECT_EQ(testing_support::comparable(t.again), testing_support::comparable(t.exported));

    TextRoundTrip imported("0 HEAD\n1 CHAR UTF-8\n0 @S1@ SOUR\n1 NOTE Parish book of St John\n0 TRLR\n");
    Lines s = TextRoundTrip::record(imported.exported, "0 @S");
    EXPECT_EQ(s.size(), 2u) << ::testing::PrintToString(s);
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](auto& x) { return x.rfind("1 TITL", 0) == 0; }), 0);
}

// A type text too long for one line is written over CONC lines under the TYPE line; the import joins
// them, so the whole text comes back, save after save.
TEST(KeptLongTexts, TypeTextOverContinuationLines) {
    std::string type;
    for (int i = 0; i < 80; ++i) type += (i ? " word" : "Word") + std::to_string(i);
    TextRoundTrip t("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 EVEN\n2 TYPE " + type + "\n0 TRLR\n");
    Lines indi = TextRoundTrip::record(t.exported, "0 @I1@ INDI");
    EXPECT_GT(std::count_if(indi.begin(), indi.end(), [](auto& l) { return l.rfind("3 CONC ", 0) == 0; }), 0);
    for (PL* pl : {t.first.get(), t.second.get()}) {
        IntArray ids = pl->indexKeysToSortedIntArray(PC::GLOBALEVENT);
        ASSERT_EQ(ids.length(), 1);
        EXPECT_EQ(userText(*pl->get(ids[0]), rec::globalevent::user::OTHER_EVENT_TYPE), type);
    }
    EXPECT_EQ(testing_support::comparable(t.again), testing_support::comparable(t.exported));
}
