// tests/app/gedcom/note_lines_fixture.h - note texts that must come back as they were, and a small store of every kind of record that holds such a text.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"

namespace stirpola::testing_support {

using NoteText = std::vector<std::string>;

/// One line of `n` characters: words and runs of blanks and tabs of every length, so that a
/// CONC line begins or ends near each of them.
inline std::string wordsLine(size_t n) {
    static const char* const pieces[] = {"Lorem", " ", "ipsum", "  ", "dolor", "\t", "sit", "   ", "amet,", " \t ",
                                         "größer", " ", "a", " ", "b", "  ", "ÆØÅ", " "};
    std::string s;
    size_t chars = 0;
    for (size_t i = 0; chars < n; ++i) {
        std::string p = pieces[i % (sizeof pieces / sizeof *pieces)];
        s += p;
        chars += p == "größer" ? 6 : p == "ÆØÅ" ? 3 : p.size();
    }
    return s;
}

/// The lines of a file (an export), each without its line end.
inline std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), l;
    std::vector<std::string> lines;
    for (char c : all)
        if (c == '\n') {
            lines.push_back(l);
            l.clear();
        } else {
            l += c;
        }
    return lines;
}

/// A text of `n` copies of one piece.
inline std::string repeated(const std::string& piece, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += piece;
    return s;
}

/// Note texts as a user types them, each a list of lines: paragraphs parted by empty lines, blanks
/// and tabs at the ends and in runs, letters beyond ASCII (beyond the 16-bit range too), "@" (and a
/// first line in the form of a pointer), long lines with and without blanks, a line of blanks alone.
inline const std::vector<NoteText>& noteTexts() {
    static const std::vector<NoteText> texts = {
        {"First paragraph.", "", "Second paragraph, after an empty line."},
        {"", "The first line is empty, and so is the last.", ""},
        {"  two blanks before", "two blanks after  ", "\ttabs\tinside and at both ends\t", "runs   of    blanks"},
        {"   ", "The line above holds three blanks, the one below a tab.", "\t"},
        {"Ærøskøbing, Ñandú, Größe, 10 €", "𝄞 and 😀: letters beyond the 16-bit range", "ǅ"},
        {"An e-mail a@b.org, @@ twice, @N1@ in a text", "@"},
        {wordsLine(10000)},
        {repeated("x", 10000), "short line", repeated("é", 600)},
        {repeated("a ", 400), repeated(" b", 400)},
        {repeated("😀", 300), repeated("𝄞 ", 200)},
        {std::string(300, ' '), "after three hundred blanks"},
        {"ends in a blank "},
        {"Two", "", "", "empty lines above"},
        {"@N1@", "The first line is a pointer's form, but text."},
        {" @I1@ "},
    };
    return texts;
}

/// A GEDCOM file of one record of each kind that holds a note text: a person with a birth cited
/// from a source, a couple, a notes record, the source and its archive.
inline const std::string& noteHoldersGedcom() {
    static const std::string text =
        "0 HEAD\n1 SOUR TEST\n1 GEDC\n2 VERS 5.5\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n1 BIRT\n2 DATE 1 JAN 1900\n2 SOUR @S1@\n3 PAGE p. 1\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 WIFE @I1@\n"
        "0 @N1@ NOTE A notes record\n"
        "0 @S1@ SOUR\n1 TITL Parish register\n1 REPO @R1@\n"
        "0 @R1@ REPO\n1 NAME County archive\n"
        "0 TRLR\n";
    return text;
}

/// One text of a record of that store: its notes, or a line list in one of its slots.
struct NoteHolder {
    std::string what;
    PA* record = nullptr;
    int slot = -1;  // -1: the notes
    BP& lines() const { return slot < 0 ? record->editNotes() : record->editLines(slot); }
    NoteText text() const {
        const BP* l = slot < 0 ? record->notes.ifHeld() : record->linesIn(slot);
        NoteText out;
        if (l)
            for (int i = 0; i < l->size(); ++i)
                out.push_back(l->get(i).isNull() ? std::string() : vexomir::String::fromChars(l->get(i)).toUtf8());
        return out;
    }
    void set(const NoteText& t) const {
        BP& l = lines();
        l.removeAll();
        for (const auto& s : t) l.add(vexomir::String::fromUtf8(s));
    }
};

/// The first record of a type in the store (the store of noteHoldersGedcom holds one of each).
inline PA* firstOf(PL& pl, char16_t type) {
    auto it = pl.getIndexIterator(type);
    return it.hasNext() ? it.next().get() : nullptr;
}

/// The note texts of a store made from noteHoldersGedcom (or loaded from a save or an export of
/// it): the person's, the couple's, the notes record's, the source's notes, transcription and
/// assessment, the archive's, the birth's (its global event's: where an event's notes are read
/// into) and the birth citation's. Empty when a record is missing.
inline std::vector<NoteHolder> noteHolders(PL& pl) {
    namespace GS = rec::globalevidence::slot;
    PA* person = firstOf(pl, PC::PERSON);
    PA* source = firstOf(pl, PC::GLOBALEVIDENCE);
    PA* birth = person ? pl.get(person->peekIntValue(rec::person::slot::BIRTH_EVENT)).get() : nullptr;
    PA* event = birth ? pl.get(birth->fwdiid).get() : nullptr;
    PA* citation = nullptr;
    for (PA* r : {birth, event})
        if (!citation && r && r->evidid->size() > 0) citation = pl.get(r->evidid->get(0)).get();
    std::vector<NoteHolder> h = {
        {"person", person},
        {"couple", firstOf(pl, PC::COUPLE)},
        {"notes record", firstOf(pl, PC::NOTESRECORD)},
        {"source", source},
        {"source transcription", source, GS::TRANSCRIPTION},
        {"source assessment", source, GS::ASSESSMENT},
        {"archive", firstOf(pl, PC::ARCHIVE)},
        {"birth", event},
        {"citation", citation},
    };
    for (const auto& x : h)
        if (!x.record) return {};
    return h;
}

}  // namespace stirpola::testing_support
