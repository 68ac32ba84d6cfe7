// tests/app/gedcom/gedcom_note_continuations_test.cpp - a note's continuation lines as their writer meant them: long runs of CONC lines, continuation lines that carry a cross-reference, a text of control characters, and the export's lines within 255 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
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

namespace {

NoteText notesOf(const PA& r) {
    NoteText out;
    if (const vexomir::BP* l = r.notes.ifHeld())
        for (int i = 0; i < l->size(); ++i) out.push_back(l->get(i).isNull() ? std::string() : u8(l->get(i)));
    return out;
}

// The n-th piece of 250 letters of a long paragraph (each piece its own text).
std::string piece(int n) {
    std::string p = "piece " + std::to_string(n) + " ";
    while (p.size() < 250) p += static_cast<char>('a' + p.size() % 26);
    return p;
}

}  // namespace

// A paragraph of 5,000 CONC lines is one line of the note, whatever stands between its CONC lines
// that the walk passes over (a deeper line, a line without a level), and the next CONT line starts
// the next line; the same in a NOTE record, around a note inside the note.
TEST(GedcomNoteContinuations, ALongRunOfConcLinesIsOneLineJoinedAsItStands) {
    std::vector<std::string> person = {"0 @I1@ INDI", "1 NAME Ann /Smith/", "1 NOTE start "};
    std::string whole = "start ";
    for (int i = 0; i < 5000; ++i) {
        person.push_back("2 CONC " + piece(i));
        whole += piece(i);
        if (i == 10) person.push_back("3 _DEEPER passed over");
        if (i == 20) person.push_back("no level here");
    }
    person.push_back("2 CONT next line");
    person.push_back("2 CONC  ends here");
    Bound b;
    b.feedLines(person);
    b.feed({{"0 @N1@ NOTE a", "1 CONC b", "1 NOTE inner", "2 CONC x", "2 CONT y", "2 CONC z", "1 CONC c",
             "1 CONT second", "1 CONC !"}});
    Ref<PA> p = b.byXref("I1");
    ASSERT_TRUE(p);
    EXPECT_EQ(notesOf(*p), (NoteText{whole, "next lineends here"}));
    EXPECT_TRUE(b.reported("no level here"));
    Ref<PA> n = b.byXref("N1");
    ASSERT_TRUE(n);
    EXPECT_EQ(notesOf(*n), (NoteText{"abc", "innerx", "yz", "second!"}));
}

// Another program's continuation lines that carry a cross-reference before their tag continue
// the note they stand in: each CONC after one finishes its line, the cross-references are named
// in the load report, and nothing of them is left in the notes.
TEST(GedcomNoteContinuations, ACrossReferenceOnAContinuationLineIsPassedOverAndNamed) {
    TempFolder dir;
    Ref<PL> pl = importGedcomFile(std::string(STIRPOLA_TEST_DATA) + "/gedcom/continuation-xrefs.ged");
    Ref<PA> note = recordOfXref(*pl, "N48");
    ASSERT_TRUE(note);
    EXPECT_EQ(notesOf(*note),
              (NoteText{"Note that one census was writing \"Berdon\" -- MRH.",
                        "1880 Census Place: Lawrence, Missouri; Mo: VA, Anna A. WILLIS, Wife, F, M, W, 24, "
                        "Keeping House, Mo: VA, VA.",
                        "1900 Census Place: Lawrence, Missouri; Source: FHL Film 1254712"}));
    EXPECT_EQ(user(*note, rec::notesrecord::user::TITLE), "Note that one census was writing \"Berdon\" -- MRH.");
    Ref<PA> person = recordOfXref(*pl, "I1");
    ASSERT_TRUE(person);
    EXPECT_EQ(notesOf(*person),
              (NoteText{"A person's own note", "1880 Census: Wife, F, M, W, 24, Mo: VA, Anna kept on her line."}));
    std::vector<std::string> report = Bound::text(*pl->loaderr);
    auto named = [&](const std::string& line) {
        auto at = std::find(report.begin(), report.end(), line);
        return at != report.begin() && at != report.end() &&
               *(at - 1) == "CROSS-REFERENCE ON A CONTINUATION LINE PASSED OVER: " + line.substr(2, line.find('@', 3) - 1);
    };
    EXPECT_TRUE(named("1 @N48@ CONT 1880 Census Place: Lawrence, Missouri; Mo: VA, An"));
    EXPECT_TRUE(named("1 @N48@ CONC , Mo: VA, VA."));
    EXPECT_TRUE(named("1 @N48@ CONT 1900 Census Place: Lawrence, Missouri"));
    EXPECT_TRUE(named("2 @I1@ CONT 1880 Census: Wife, F, M, W, 24, Mo: VA, An"));
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& l) { return l.rfind("UNRECOGNISED", 0) == 0; }),
              0);
    // The export of what was read is the note as read.
    std::string exported = dir / "export.ged";
    exportGedcomFile(*pl, exported, "export.ged");
    Ref<PL> again = importGedcomFile(exported);
    bool found = false;
    for (auto it = again->getIndexIterator(PC::NOTESRECORD); it.hasNext();)
        if (notesOf(*it.next()) == notesOf(*note)) found = true;
    EXPECT_TRUE(found);
}

// A TEXT (or a note's line) that holds control characters alone is no line of any text; the
// export of such a store writes none either.
TEST(GedcomNoteContinuations, ATextOfControlCharactersAloneIsNoLine) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 BIRT\n2 DATE 1900\n"
        "2 SOUR @S1@\n3 NOTE Citation note.\n3 TEXT \v\n3 DATA\n4 TEXT \v\n"
        "2 SOUR An inline source\n3 TEXT \v\n"
        "1 SOUR @S1@\n2 NOTE Another citation note.\n2 TEXT \x0b\x0c\n"
        "0 @S1@ SOUR\n1 TITL Register\n1 TEXT \v\n1 NOTE Source note.\n"
        "0 TRLR\n";
    TempFolder dir;
    std::string first = dir.write("control.ged", ged);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "the file" : "its export");
        Ref<PL> pl = importGedcomFile(first);
        for (auto type : {PC::PRIVATEEVIDENCE, PC::GLOBALEVIDENCE})
            for (auto it = pl->getIndexIterator(type); it.hasNext();) {
                PA* r = it.next().get();
                NoteText notes = notesOf(*r);
                for (const auto& l : notes) EXPECT_FALSE(l.empty() || l.find_first_not_of(" \t\v\f") == std::string::npos) << "[" << l << "]";
                if (const vexomir::BP* t = r->linesIn(rec::globalevidence::slot::TRANSCRIPTION); t && type == PC::GLOBALEVIDENCE) {
                    EXPECT_EQ(t->size(), 0);
                }
            }
        first = dir / "export.ged";
        exportGedcomFile(*pl, first, "export.ged");
    }
}

// A citation's TEXT keeps its CONC and CONT lines in the citation's notes, as a DATA TEXT does; a
// line of another tag under it is named in the load report. Its export read again gives the same.
TEST(GedcomNoteContinuations, ACitationsTextKeepsItsContinuationLines) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Smith/\n"
        "1 SOUR @S1@\n2 PAGE p. 4\n2 TEXT In the year \n3 CONC of our Lord\n3 CONT 1801 the said Ann\n"
        "3 CONT \n3 CONT was wed.\n3 _ODD odd line\n2 NOTE After the text.\n"
        "0 @S1@ SOUR\n1 TITL Register\n0 TRLR\n";
    const NoteText expected = {"In the year of our Lord", "1801 the said Ann", "", "was wed.",
                               "UNRECOGNISED SOUR.TEXT TAG: _ODD", "3 _ODD odd line", "After the text."};
    TempFolder dir;
    std::string first = dir.write("citation.ged", ged);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "the file" : "its export");
        Ref<PL> pl = importGedcomFile(first);
        int seen = 0;
        for (auto it = pl->getIndexIterator(PC::PRIVATEEVIDENCE); it.hasNext(); ++seen) {
            EXPECT_EQ(notesOf(*it.next()), expected);
        }
        EXPECT_EQ(seen, 1);
        if (pass == 0) {
            std::vector<std::string> report = Bound::text(*pl->loaderr);
            EXPECT_NE(std::find(report.begin(), report.end(), "3 _ODD odd line"), report.end());
        }
        first = dir / "export.ged";
        exportGedcomFile(*pl, first, "export.ged");
    }
}

// Long lines whose cut falls on letters of two, three and four bytes in UTF-8: every line of the
// export is at most 255 bytes and 252 characters, cut between two non-blank characters and never
// inside a letter, and the import of the export gives the same lines.
TEST(GedcomNoteContinuations, ExportLinesStayWithin255BytesAndCutBetweenLetters) {
    const std::vector<std::string> letters = {"é", "€", "😀"};
    NoteText text;
    for (const auto& l : letters)
        for (int shift = 0; shift < 4; ++shift) {
            std::string line = std::string(static_cast<size_t>(shift), 'a');
            while (line.size() < 2000) line += l;
            text.push_back(line);
            std::string words = std::string(static_cast<size_t>(shift), 'b');
            for (int i = 0; words.size() < 1500; ++i) words += (i % 7 == 6 ? " " : l);
            text.push_back(words);
        }
    text.push_back(repeated("x", 600));
    TempFolder dir;
    Ref<PL> pl = importGedcomFile(dir.write("holders.ged", noteHoldersGedcom()));
    std::vector<NoteHolder> h = noteHolders(*pl);
    ASSERT_FALSE(h.empty());
    for (const auto& x : h) x.set(text);
    std::string path = dir / "export.ged";
    exportGedcomFile(*pl, path, "export.ged");
    int conc = 0;
    for (const auto& l : fileLines(path)) {
        EXPECT_LE(l.size(), 255u) << l;
        String s = String::fromUtf8(l);
        EXPECT_LE(s.length(), RX::MAXLEN) << l;
        EXPECT_EQ(s.toUtf8(), l);  // whole letters: the line is valid UTF-8 on its own
        size_t at = l.find(" CONC ");
        if (at != std::string::npos && at < 3) {
            ++conc;
            std::string v = l.substr(at + 6);
            ASSERT_FALSE(v.empty());
            EXPECT_NE(v.front(), ' ') << l;
        }
    }
    EXPECT_GT(conc, 100);
    Ref<PL> again = importGedcomFile(path);
    std::vector<NoteHolder> b = noteHolders(*again);
    ASSERT_EQ(b.size(), h.size());
    for (const auto& x : b) EXPECT_EQ(x.text(), text) << x.what;
}

// The blanks a stored line ends in are written as they are, with no empty CONC line after them;
// the import of the program's own file keeps them (also from an older export that closed them
// with an empty CONC line), while another program's file still loses the blanks its lines end in.
TEST(GedcomNoteContinuations, BlanksALineEndsInAreWrittenAndReadBackAsTheyAre) {
    TempFolder dir;
    Ref<PL> pl = importGedcomFile(dir.write("holders.ged", noteHoldersGedcom()));
    std::vector<NoteHolder> h = noteHolders(*pl);
    ASSERT_FALSE(h.empty());
    const NoteText text = {"abc ", "x", "REFN.TYPE ", "two  ", "\t", "tab\t", ""};
    for (const auto& x : h) x.set(text);
    std::string path = dir / "export.ged";
    exportGedcomFile(*pl, path, "export.ged");
    std::vector<std::string> lines = fileLines(path);
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t at = lines[i].find(" CONC");
        EXPECT_FALSE(at != std::string::npos && at + 5 == lines[i].size()) << "an empty CONC line after " << lines[i - 1];
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 NOTE abc "), lines.end());
    Ref<PL> again = importGedcomFile(path);
    std::vector<NoteHolder> b = noteHolders(*again);
    ASSERT_EQ(b.size(), h.size());
    for (const auto& x : b) EXPECT_EQ(x.text(), text) << x.what;

    // An older export of the program's own, and another program's file.
    std::string head = TempFolder::read(path).substr(0, TempFolder::read(path).find("0 @"));
    std::string body = "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 NOTE abc \n2 CONC\n2 CONT two  \n2 CONC\n2 CONT x \n"
                       "0 TRLR\n";
    Ref<PL> older = importGedcomFile(dir.write("older.ged", head + body));
    Ref<PA> p = recordOfXref(*older, "I1");
    ASSERT_TRUE(p);
    EXPECT_EQ(notesOf(*p), (NoteText{"abc ", "two  ", "x "}));
    Ref<PL> other = importGedcomFile(dir.write("other.ged", "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n" + body));
    p = recordOfXref(*other, "I1");
    ASSERT_TRUE(p);
    EXPECT_EQ(notesOf(*p), (NoteText{"abc ", "two  ", "x"}));
}

namespace {

// The texts of the notes in a Gramps XML file (lines parted by "\n"), its escapes undone.
std::vector<std::string> grampsNotes(const std::string& xml) {
    std::vector<std::string> out;
    for (size_t at = xml.find("<note "); at != std::string::npos; at = xml.find("<note ", at + 1)) {
        size_t s = xml.find("<text>", at), e = xml.find("</text>", at);
        if (s == std::string::npos || e == std::string::npos || e < s) break;
        std::string raw = xml.substr(s + 6, e - s - 6), text;
        for (size_t i = 0; i < raw.size(); ++i) {
            static const std::pair<const char*, char> kEscapes[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool done = false;
            for (const auto& [name, c] : kEscapes)
                if (raw.compare(i, std::strlen(name), name) == 0) {
                    text += c;
                    i += std::strlen(name) - 1;
                    done = true;
                    break;
                }
            if (!done) text += raw[i];
        }
        out.push_back(text);
    }
    return out;
}

std::string joined(const NoteText& t) {
    std::string s;
    for (size_t i = 0; i < t.size(); ++i) s += (i ? "\n" : "") + t[i];
    return s;
}

}  // namespace

// The notes of every kind the export writes (inline and record), read by Gramps, a peer reader:
// each text as stored, one blank where one is held. Skipped where Gramps is not installed.
TEST(GedcomNoteContinuations, APeerReaderReadsEveryExportedNoteAsStored) {
    if (std::system("command -v gramps >/dev/null 2>&1") != 0) GTEST_SKIP() << "gramps is not installed";
    // Gramps trims the whole text of a NOTE record at both ends (as it trims every level-0
    // record's value), which no form of the file can keep from it: the notes record (the third
    // holder) has a text that begins and ends in letters.
    const std::vector<NoteText> texts = {
        {"", "the first line empty", ""},
        {"abc ", "x"},
        {"ends in a blank ", "", "two blanks  ", "  indented", "abc ", "x"},
        {wordsLine(600)},
        {repeated("é", 300), repeated("😀", 100), "short"},
        {"REFN.TYPE "},
        {"abcd" + std::string(300, ' ') + "x", "four letters, then blanks"},
    };
    TempFolder dir;
    Ref<PL> pl = importGedcomFile(dir.write("holders.ged", noteHoldersGedcom()));
    std::vector<NoteHolder> h = noteHolders(*pl);
    ASSERT_FALSE(h.empty());
    std::vector<std::string> expected;
    size_t k = 0;
    for (const auto& x : h) {
        if (x.slot >= 0) {
            x.set({});
            continue;
        }
        x.set(texts[k % texts.size()]);
        expected.push_back(joined(texts[k % texts.size()]));
        ++k;
    }
    ASSERT_GE(k, texts.size());
    std::string ged = dir / "export.ged";
    exportGedcomFile(*pl, ged, "export.ged");
    std::string cmd = "cd '" + dir.path() + "' && mkdir -p home && HOME='" + dir.path() +
                      "/home' gramps -y -q -i export.ged -e read.gramps >gramps.log 2>&1 && gzip -dc read.gramps >read.xml";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << TempFolder::read(dir / "gramps.log");
    std::vector<std::string> read = grampsNotes(TempFolder::read(dir / "read.xml"));
    std::string all;
    for (const auto& r : read) all += "\n[" + r.substr(0, 80) + "]";
    for (const auto& e : expected) {
        auto at = std::find(read.begin(), read.end(), e);
        EXPECT_NE(at, read.end()) << "not read as stored: [" << e << "]; Gramps read:" << all;
        if (at != read.end()) read.erase(at);
    }
}

// The other texts that CONC and CONT lines go on with (a source's title and author, a citation's
// page, an occupation, an address part, the header's note) are joined in one buffer as well: the
// same texts as a join line by line gives, whatever the walk passes over between the lines.
TEST(GedcomNoteContinuations, FieldsJoinTheirContinuationLinesAsBefore) {
    Bound b;
    b.feed({{"0 HEAD", "1 SOUR OTHER", "1 CHAR UTF-8", "1 NOTE head note", "2 CONC  one", "2 CONC two", "2 CONT three",
             "2 CONC four", "2 _X odd", "2 CONC five"},
            {"0 @S1@ SOUR", "1 TITL Title", "2 CONC  a", "2 CONT b", "2 _Y odd", "2 CONC c", "1 AUTH Auth", "2 CONC x",
             "2 ABBR ab", "2 CONT y"},
            {"0 @I1@ INDI", "1 NAME A /B/", "1 SOUR @S1@", "2 PAGE p1", "3 CONC p2", "3 CONT p3", "3 _Z z", "3 CONC p4",
             "1 OCCU occ", "2 CONC upation", "2 CONT more", "2 CONC  x", "1 RESI", "2 ADDR a", "3 ADR1 line",
             "4 CONC one", "4 CONC two"}});
    std::vector<std::string> texts;
    for (PL::Iterator it = b.pl().getIterator(); it.hasNext();) {
        PA* r = it.next().get();
        for (int i = 0; r->user && i < r->user->size(); ++i) texts.push_back(u8(r->user->get(i)));
        for (const vexomir::BP* l : {r->notes.ifHeld(), r->linesIn(rec::globalevidence::slot::DETAILS),
                                     r->linesIn(rec::globaladdress::slot::STRUCTURED_ADDRESS)})
            for (int i = 0; l && i < l->size(); ++i) texts.push_back(u8(l->get(i)));
    }
    for (const char* joined : {"Titlea bc", "Authx ABBR: ab y", "p1p2 p3p4", "occupationx", "more", "lineonetwo"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), joined), texts.end()) << joined;
    for (const char* piece : {"Title", "Titlea b", "p1p2", "occupation", "lineone"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), piece), texts.end()) << piece;
    NoteText fileNotes;
    for (int i = 0; i < b.win.notes.size(); ++i) fileNotes.push_back(u8(b.win.notes.get(i)));
    EXPECT_NE(std::find(fileNotes.begin(), fileNotes.end(), "head noteonetwo"), fileNotes.end());
    EXPECT_NE(std::find(fileNotes.begin(), fileNotes.end(), "threefour"), fileNotes.end());
}
