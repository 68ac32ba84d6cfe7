// tests/app/gedcom/gedcom_note_lines_test.cpp - a note's lines through the GEDCOM import, and through the export and the import of it, exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/note_lines_fixture.h"
#include "tests/app/gedcom/rw_test_support.h"
#include "tests/platform/io/temp_folder.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::Ref;
using vexomir::String;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

NoteText linesOf(const vexomir::BP* l) {
    NoteText out;
    if (l)
        for (int i = 0; i < l->size(); ++i)
            out.push_back(l->get(i).isNull() ? std::string() : String::fromChars(l->get(i)).toUtf8());
    return out;
}

NoteText notesOf(const PA& r) {
    return linesOf(r.notes.ifHeld());
}

/// The record a cross-reference of the file was read into.
PA& byXref(PL& pl, const char* xref) {
    Ref<PA> r = recordOfXref(pl, xref);
    if (!r) throw std::runtime_error(std::string("no record for ") + xref);
    return *r;
}

}  // namespace

// Another program's file: an empty continuation line ("2 CONT", and "2 CONT " with the blank many
// programs write) is an empty line of the note wherever it stands, in an inline note under any
// record as in a NOTE record, and CONC lines join a long line as it was, without breaking it anew.
TEST(GedcomNoteLines, EmptyContinuationLinesAreEmptyLinesEverywhere) {
    const std::string hundred = repeated("word ", 20).substr(0, 99) + "x";
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Smith/\n"
        "1 NOTE First paragraph.\n2 CONT\n2 CONT Second paragraph.\n2 CONT \n2 CONT   Third, indented.\n"
        "1 BIRT\n2 DATE 1900\n2 NOTE Event note.\n3 CONT \n3 CONT After an empty line.\n"
        "2 SOUR @S1@\n3 NOTE Citation note.\n4 CONT\n4 CONT end.\n"
        "1 RESI\n2 ADDR High Street\n3 NOTE Address note.\n4 CONT\n4 CONT end.\n"
        "1 NOTE " + hundred + "\n2 CONC " + hundred + "\n2 CONC " + hundred + "\n2 CONT\n"
        "0 @F1@ FAM\n1 WIFE @I1@\n1 NOTE\n2 CONT\n2 CONT After a note line without text and an empty line.\n"
        "0 @N1@ NOTE Record line one.\n1 CONT \n1 CONT Record line three.\n"
        "0 @N2@ NOTE\n1 CONT\n1 CONT Second line of a record without a first.\n"
        "0 @S1@ SOUR\n1 TITL Register\n1 NOTE Source note.\n2 CONT\n2 CONT end.\n"
        "1 TEXT Transcribed\n2 CONT\n2 CONT text.\n1 REPO @R1@\n"
        "0 @R1@ REPO\n1 NAME Archive\n1 NOTE Archive note.\n2 CONT \n2 CONT end.\n"
        "0 TRLR\n";
    TempFolder dir;
    Ref<PL> pl = importGedcomFile(dir.write("other.ged", ged));
    PA& person = byXref(*pl, "I1");
    NoteText personNotes = notesOf(person);
    NoteText expected = {"First paragraph.", "", "Second paragraph.", "", "  Third, indented.",
                         hundred + hundred + hundred, ""};
    for (const auto& l : expected)
        EXPECT_NE(std::find(personNotes.begin(), personNotes.end(), l), personNotes.end()) << "[" << l << "]";
    auto at = std::find(personNotes.begin(), personNotes.end(), "First paragraph.");
    ASSERT_LE(at + 5, personNotes.end());
    EXPECT_EQ(NoteText(at, at + 5), NoteText(expected.begin(), expected.begin() + 5));
    auto longLine = std::find(personNotes.begin(), personNotes.end(), hundred + hundred + hundred);
    ASSERT_NE(longLine, personNotes.end());
    ASSERT_NE(longLine + 1, personNotes.end());
    EXPECT_EQ(*(longLine + 1), "");

    PA* birth = pl->get(person.peekIntValue(rec::person::slot::BIRTH_EVENT)).get();
    ASSERT_TRUE(birth);
    PA* event = pl->get(birth->fwdiid).get();
    ASSERT_TRUE(event);
    EXPECT_EQ(notesOf(*event), (NoteText{"Event note.", "", "After an empty line."}));
    PA* citation = nullptr;
    for (PA* r : {birth, event})
        if (!citation && r->evidid->size() > 0) citation = pl->get(r->evidid->get(0)).get();
    ASSERT_TRUE(citation);
    EXPECT_EQ(notesOf(*citation), (NoteText{"Citation note.", "", "end."}));
    bool addressNote = false;
    for (auto it = pl->getIndexIterator(PC::GLOBALADDRESS); it.hasNext();)
        if (notesOf(*it.next()) == NoteText{"Address note.", "", "end."}) addressNote = true;
    EXPECT_TRUE(addressNote);

    EXPECT_EQ(notesOf(byXref(*pl, "F1")), (NoteText{"", "After a note line without text and an empty line."}));
    EXPECT_EQ(notesOf(byXref(*pl, "N1")), (NoteText{"Record line one.", "", "Record line three."}));
    EXPECT_EQ(notesOf(byXref(*pl, "N2")), (NoteText{"", "Second line of a record without a first."}));
    PA& source = byXref(*pl, "S1");
    EXPECT_EQ(notesOf(source), (NoteText{"Source note.", "", "end."}));
    EXPECT_EQ(linesOf(source.linesIn(rec::globalevidence::slot::TRANSCRIPTION)),
              (NoteText{"Transcribed", "", "text."}));
    EXPECT_EQ(notesOf(byXref(*pl, "R1")), (NoteText{"Archive note.", "", "end."}));
}

// Every note text of the table in every kind of record that holds one, exported and the export
// imported again: the same lines, character for character.
TEST(GedcomNoteLines, ExportAndImportGiveTheSameLines) {
    TempFolder dir;
    std::string source = dir.write("holders.ged", noteHoldersGedcom());
    int n = 0;
    for (const NoteText& text : noteTexts()) {
        SCOPED_TRACE("note text " + std::to_string(n));
        Ref<PL> first = importGedcomFile(source);
        std::vector<NoteHolder> a = noteHolders(*first);
        ASSERT_FALSE(a.empty());
        for (const auto& h : a) h.set(text);
        std::string exported = dir / ("export" + std::to_string(n++) + ".ged");
        exportGedcomFile(*first, exported, "export.ged");
        Ref<PL> second = importGedcomFile(exported);
        std::vector<NoteHolder> b = noteHolders(*second);
        ASSERT_EQ(b.size(), a.size());
        for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i].text(), text) << b[i].what;
    }
}

// A stored line is written as one NOTE or CONT line, with CONC lines only where it is long, each
// line within the length GEDCOM allows; a line ending in blanks is written with them, and no empty
// CONC line follows it.
TEST(GedcomNoteLines, OneFileLineAStoredLineAndConcOnlyWhereLong) {
    TempFolder dir;
    Ref<PL> pl = importGedcomFile(dir.write("holders.ged", noteHoldersGedcom()));
    std::vector<NoteHolder> h = noteHolders(*pl);
    ASSERT_FALSE(h.empty());
    PA* notes = h[2].record;
    h[2].set({"First line", "", "ends in a blank ", repeated("y", 600)});
    std::string path = dir / "export.ged";
    exportGedcomFile(*pl, path, "export.ged");
    std::vector<std::string> lines = fileLines(path);
    std::string head = "0 @N" + std::to_string(notes->iid) + "@ NOTE";
    auto at = std::find(lines.begin(), lines.end(), head + " First line");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "1 CONT ");
    EXPECT_EQ(*(at + 2), "1 CONT ends in a blank ");
    std::string joined = (at + 3)->substr(7);
    EXPECT_EQ((at + 3)->substr(0, 7), "1 CONT ");
    int conc = 0;
    for (auto l = at + 4; l != lines.end() && l->rfind("1 CONC ", 0) == 0; ++l, ++conc) joined += l->substr(7);
    EXPECT_EQ(joined, repeated("y", 600));
    EXPECT_EQ(conc, 2);
    for (const auto& l : lines) {
        EXPECT_LE(String::fromUtf8(l).length(), RX::MAXLEN) << l;
        EXPECT_NE(l, "1 CONC");
    }
}

// The real files: imported, exported and the export imported again, every record's note lines
// are those of the first import: each record the export writes as a record of its own (found by
// the cross-reference it was given) has the same lines, and every note of the records below them
// (events, citations, addresses, names) stands in the second import as often (which may hold
// more: an event line the first import kept as no event comes back as an event). Groups have no
// GEDCOM records and are left out.
TEST(GedcomNoteLines, RealFilesKeepEveryNoteLine) {
    TempFolder dir;
    for (const auto& e : fs::directory_iterator(std::string(STIRPOLA_TEST_DATA) + "/gedcom")) {
        if (e.path().extension() != ".ged") continue;
#if defined(__SANITIZE_ADDRESS__)
        if (e.file_size() > 300000) continue;
#endif
        std::string name = e.path().filename().string();
        SCOPED_TRACE(name);
        Ref<PL> first = importGedcomFile(e.path().string());
        std::string exported = dir / name;
        exportGedcomFile(*first, exported, name);
        Ref<PL> second = importGedcomFile(exported);
        std::map<std::string, PA*> byXref;
        for (PL::Iterator it = second->getIterator(); it.hasNext();) {
            PA* r = it.next().get();
            for (int i = 0; r && i < r->previds->size(); ++i)
                if (r->previdtypes->get(i) == 0) byXref[String::fromChars(r->previds->get(i)).toUtf8()] = r;
        }
        const std::map<char16_t, char> letters = {{PC::PERSON, 'I'},         {PC::COUPLE, 'F'}, {PC::NOTESRECORD, 'N'},
                                                  {PC::GLOBALEVIDENCE, 'S'}, {PC::ARCHIVE, 'R'}};
        std::map<char16_t, std::vector<NoteText>> below, belowAgain;
        int matched = 0;
        for (PL::Iterator it = first->getIterator(); it.hasNext();) {
            PA* r = it.next().get();
            if (!r || r->type == PC::GLOBALGROUP || r->type == PC::PRIVATEGROUP) continue;
            auto letter = letters.find(r->type);
            if (letter == letters.end()) {
                if (r->notes->size() > 0) below[r->type].push_back(notesOf(*r));
                continue;
            }
            auto again = byXref.find(letter->second + std::to_string(r->iid));
            if (again == byXref.end()) continue;  // a source written inside another's record
            ++matched;
            EXPECT_EQ(notesOf(*again->second), notesOf(*r)) << letter->second << r->iid;
        }
        EXPECT_GT(matched, 0);
        for (PL::Iterator it = second->getIterator(); it.hasNext();) {
            PA* r = it.next().get();
            if (r && !letters.count(r->type) && r->notes->size() > 0) belowAgain[r->type].push_back(notesOf(*r));
        }
        for (auto& [type, texts] : below) {
            SCOPED_TRACE(std::string("records of type ") + static_cast<char>(type));
            std::vector<NoteText>& again = belowAgain[type];
            std::sort(texts.begin(), texts.end());
            std::sort(again.begin(), again.end());
            std::vector<NoteText> lost;
            std::set_difference(texts.begin(), texts.end(), again.begin(), again.end(), std::back_inserter(lost));
            EXPECT_TRUE(lost.empty()) << lost.size() << " notes lost, the first beginning ["
                                      << (lost.empty() || lost[0].empty() ? "" : lost[0][0]) << "]";
        }
    }
}
