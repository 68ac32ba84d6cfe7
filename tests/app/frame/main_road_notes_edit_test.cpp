// tests/app/frame/main_road_notes_edit_test.cpp - a note edited in the window keeps what was typed where it
// was typed, and nothing else changes. notes-lines.ged (note lines of 150 to 400 characters, with and
// without blanks, with tabs, runs of two blanks and letters beyond ASCII, a short line between long
// ones), at the default font step and the largest: each notes box of the program (a person's, a
// couple's, a notes record's, a source's notes and assessment, a private evidence's notes and
// relevance) edited in the middle of its first line and at its end and applied changes that record's
// lines by exactly those edits and no other record; a native Save As and a GEDCOM Save As loaded
// again give the same lines, and the export breaks lines only where the lines end. bourbon.ged's
// person 2241 with a line typed after its note: the untouched long line stays one line, in the store,
// the native file and the export. A note shown while the font size changes from the Options menu,
// up and down: shown wrapped to the box anew, drawn as a fresh paint draws it, its lines as they
// were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/global_editor.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/model/record_slots.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/main_road_notes.h"
#include "tests/app/frame/main_road_notes_boxes.h"
#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::notesroad;

namespace {

namespace fs = std::filesystem;

/// The lines of a GEDCOM file, each without its line end alone.
Lines rawLines(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    Lines v;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

/// The note of a GEDCOM file whose first line starts with `first` (a NOTE line, or a NOTE
/// record's line), in the record `xref` ("@I2241@") when one is named: that line and each CONT
/// line after it, one level below, with their CONC lines joined on. `count` gets how many such
/// notes there are.
Lines exportedNote(const Lines& file, const std::string& first, int* count = nullptr, const std::string& xref = "") {
    struct Parsed {
        int level = -1;
        std::string tag, value;
    };
    auto parse = [](const std::string& l) {
        Parsed p;
        size_t a = l.find(' ');
        if (a == std::string::npos) return p;
        p.level = std::atoi(l.substr(0, a).c_str());
        size_t b = l.find(' ', a + 1);
        p.tag = l.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        std::string rest = b == std::string::npos ? "" : l.substr(b + 1);
        if (!p.tag.empty() && p.tag[0] == '@') {  // "0 @N1@ NOTE value"
            size_t c = rest.find(' ');
            p.tag = rest.substr(0, c);
            rest = c == std::string::npos ? "" : rest.substr(c + 1);
        }
        p.value = rest;
        return p;
    };
    Lines out;
    int found = 0;
    bool inRecord = xref.empty();
    for (size_t i = 0; i < file.size(); ++i) {
        if (!xref.empty() && file[i].rfind("0 ", 0) == 0) inRecord = file[i].rfind("0 " + xref + " ", 0) == 0;
        Parsed p = parse(file[i]);
        if (!inRecord || p.tag != "NOTE" || p.value.rfind(first, 0) != 0) continue;
        if (found++) continue;
        out.push_back(p.value);
        for (size_t k = i + 1; k < file.size(); ++k) {
            Parsed q = parse(file[k]);
            if (q.level != p.level + 1 || (q.tag != "CONT" && q.tag != "CONC")) break;
            if (q.tag == "CONT")
                out.push_back(q.value);
            else
                out.back() += q.value;
        }
    }
    if (count) *count = found;
    return out;
}


/// Each row shown wider than the text area's room for it (its blanks at the end aside), as
/// "row N: text"; and "shown as one row a line" when no line is shown wrapped.
std::vector<std::string> rowsPastTheBox(const CI& ci, bool wrapped) {
    std::vector<std::string> out;
    Font f = ci.getFont();
    for (int r = 0; r < ci.getDataSize(); ++r) {
        std::u16string row = ci.rowText(r);
        while (!row.empty() && row.back() == u' ') row.pop_back();
        if (FB::getStringWidth(String(row), f) > ci.getLineWidth())
            out.push_back("row " + std::to_string(r) + ": " + utf8(row));
    }
    if (wrapped && ci.getDataSize() <= ci.getLineCount()) out.push_back("shown as one row a line");
    return out;
}

/// "" when the box lies within its window and has room for a few words a row, else where it is.
std::string outOfRoom(ED& ed) {
    Rectangle r = harness::inWindow(&ed);
    AB* root = ed.getABOrNull();
    int width = root ? root->getWidth() : 0;
    if (r.x >= 0 && r.x + r.width <= width && r.width >= width / 5 && r.height > 0) return "";
    return "at x " + std::to_string(r.x) + ", " + std::to_string(r.width) + " x " + std::to_string(r.height) +
           " in a window " + std::to_string(width) + " wide";
}

/// The rows a text area shows, as text.
std::vector<std::string> rowsShown(const CI& ci) {
    std::vector<std::string> v;
    for (int r = 0; r < ci.getDataSize(); ++r) v.push_back(utf8(ci.rowText(r)));
    return v;
}

class MainRoadNotesEdit : public MainRoadNotesBoxes {
protected:
    /// The hand's edit of a box: a click on its first row, Home, Right 20 times, `mid` typed, then
    /// Ctrl+End and `end` typed.
    void editBox(ED& ed, const std::u16string& mid, const std::u16string& end) {
        CI* ci = ed.getCI();
        ASSERT_TRUE(ci->isShowing());
        ASSERT_EQ(ci->getFirstShowingLine(), 0);
        click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
        ASSERT_TRUE(ci->hasFocus());
        key(KeyEvent::VK_HOME);
        for (int i = 0; i < 20; ++i) key(KeyEvent::VK_RIGHT);
        EXPECT_EQ(ci->getCurrentPos().row, 0);
        EXPECT_EQ(ci->getCurrentPos().col, 20) << "line 0, column 20";
        typeText(mid);
        key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
        typeText(end);
    }

    /// Brings up every notes box, edits it and applies it, at the font step `step`; checks the
    /// store after each Apply. The lines each box's record holds in the end, by box.
    std::map<std::string, Lines> editEveryBox(PD* pd, int step) {
        PL& pl = *pd->getFile();
        std::map<std::string, Lines> want;
        for (const NotesBox& box : kBoxes) {
            SCOPED_TRACE(box.name);
            PA* r = noted(pl, box.kind);
            if (!r) return want;
            const int id = r->iid;
            std::map<int, Lines> before = recordsByID(pl);
            Lines lines = linesOf(r, box.slot);
            CP* apply = nullptr;
            ED* ed = openBox(pd, box, id, apply);
            if (!ed || !apply) return want;
            CI& ci = *ed->getCI();
            EXPECT_EQ(outOfRoom(*ed), "") << "the box is shown";
            EXPECT_EQ(rowsPastTheBox(ci, true), std::vector<std::string>()) << "shown wrapped within the box";
            picture("notes-edit-" + box.stem() + "-shown-step" + std::to_string(step));
            EXPECT_EQ(firstDifference(recordsByID(pl)[id], before[id]), "") << "a look changes nothing";

            const std::u16string mid = u"MIDWORD ", end = u" Geprüft 2026.";
            editBox(*ed, mid, end);
            if (::testing::Test::HasFatalFailure()) return want;
            std::u16string first = u16(lines.front());
            first.insert(20, mid);
            lines.front() = utf8(first);
            lines.back() = utf8(u16(lines.back()) + end);
            EXPECT_EQ(listLines(ed->getCharsBP().get()), lines) << "the box holds the lines with the edits";
            EXPECT_EQ(rowsPastTheBox(ci, true), std::vector<std::string>()) << "typed text shown within the box";
            const std::string typed = "notes-edit-" + box.stem() + "-typed-step" + std::to_string(step);
            EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "main-road-" + typed));
            picture(typed);
            EXPECT_TRUE(apply->isEnabled()) << "the edit waits for Apply";
            clickCentre(apply);
            EXPECT_FALSE(apply->isEnabled()) << "applied";

            // The record holds its lines with exactly the two edits, the other records are as
            // they were.
            EXPECT_EQ(linesOf(pl.get(id).get(), box.slot), lines);
            std::map<int, Lines> after = recordsByID(pl);
            EXPECT_EQ(after.size(), before.size()) << "no record made or deleted";
            for (auto& [rid, was] : before) {
                if (rid == id || rid == 0) continue;
                EXPECT_EQ(firstDifference(after[rid], was), "") << "record " << rid;
            }
            EXPECT_EQ(firstDifference(after[id], recordWith(before[id], box.slot, lines, *pl.get(id))), "")
                << "record " << id << ": only the edited lines and the stamp change";
            EXPECT_TRUE(pl.isChanged());
            want[box.name] = lines;
            leaveBox(pd, box);
        }
        return want;
    }

};

// Every notes box edited in the middle of its first line and at its end, at both steps; each
// Apply changes its record's lines by exactly the edits, a native Save As and a GEDCOM Save As
// keep them, and both files loaded again give them back.
TEST_F(MainRoadNotesEdit, EveryBoxEditedInALongLineAndAtItsEndKeepsTheOtherLinesThroughBothSaves) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("notes-lines.ged", boxes);
        PL* pl = pd->getFile();
        ASSERT_TRUE(pl);
        ASSERT_NO_FATAL_FAILURE(giveRelevance(*pl));
        // The file as loaded: what each box starts from.
        std::map<std::string, Lines> loaded = boxLines(*pl);
        for (const NotesBox& box : kBoxes) {
            ASSERT_GE(loaded[box.name].size(), 3u) << box.name;
            EXPECT_EQ(loaded[box.name][1], "short line") << box.name;
            EXPECT_GT(u16(loaded[box.name].front()).size(), 150u) << box.name;
            EXPECT_GT(u16(loaded[box.name].back()).size(), 150u) << box.name;
        }

        std::map<std::string, Lines> want = editEveryBox(pd, step);
        if (HasFatalFailure()) return;
        ASSERT_EQ(want.size(), std::size(kBoxes));
        EXPECT_EQ(boxLines(*pl), want);
        const std::vector<std::string> saved = storeLines(*pl);

        // Save As, native and GEDCOM, from the file window.
        const std::string stem = "edited-" + std::to_string(step);
        ctrlKey(u'M');
        saveAs(fileWindow("notes-lines.ged"), stem + ".per");
        ASSERT_TRUE(fileWindow(stem + ".per"));
        const Lines exported = saveGedcomAs(boxes, stem + ".per", stem + ".ged");
        ASSERT_FALSE(exported.empty());
        closeFile(fileWindow(stem + ".ged"), boxes);

        // The export: each note's lines as stored, broken only where a line ends (long lines go
        // on with CONC); the assessment and the relevance follow their record's notes.
        const Lines file = rawLines(data / (stem + ".ged"));
        for (const NotesBox& box : kBoxes) {
            if (box.slot != kNotes) continue;
            SCOPED_TRACE(box.name);
            Lines note = want[box.name];
            if (box.kind == PC::GLOBALEVIDENCE) note = joined(note, labelled(want["assessment"]));
            if (box.kind == PC::PRIVATEEVIDENCE) note = joined(note, labelled(want["relevance"]));
            int count = 0;
            EXPECT_EQ(exportedNote(file, note.front().substr(0, 30), &count), note);
            EXPECT_EQ(count, 1);
        }

        // Both files loaded again.
        PL* native = loadAgain(stem + ".per", boxes);
        ASSERT_TRUE(native);
        EXPECT_EQ(boxLines(*native), want);
        std::vector<std::string> again = storeLines(*native), was = saved;
        again.pop_back();
        was.pop_back();
        EXPECT_EQ(firstDifference(again, was), "") << "the native file gives the store back";
        PL* gedcom = loadAgain(stem + ".ged", boxes);
        ASSERT_TRUE(gedcom);
        // The program's own export gives the assessment and the relevance back into their boxes.
        EXPECT_EQ(boxLines(*gedcom), want);

        closeFile(fileWindow(stem + ".ged"), boxes);
        closeFile(fileWindow(stem + ".per"), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// bourbon.ged, person 2241 on the Summary: a click in its Notes, Ctrl+End, Return, "Verifie 2026."
// typed and applied: the note holds its lines and the typed one after them; its long line
// "2 TYPE Couronné le 8 décembre 877 ... 878" stays one line in the store, in the native file and
// in the export (one CONT line, its rest in CONC lines), and the export loaded again gives the
// same lines.
TEST_F(MainRoadNotesEdit, ALineTypedAfterANoteKeepsItsLongLineWhole) {
    const std::string crowned =
        "2 TYPE Couronné le 8 décembre 877 à Compiègne, consacré une seconde fois par le pape Jean VIII lors du "
        "concile de Troyes le 8 septembre 878";
    auto theOne = [&](PL& pl) -> PA* {
        PA* found = nullptr;
        IntArray ids = pl.indexKeysToSortedIntArray(PC::PERSON);
        for (int i = 0; i < ids.length(); ++i) {
            Ref<PA> p = pl.get(ids[i]);
            Lines l = noteLines(*p);
            if (std::find(l.begin(), l.end(), crowned) != l.end()) {
                EXPECT_FALSE(found) << "two persons hold the line";
                found = p.get();
            }
        }
        EXPECT_TRUE(found) << "no person holds the line whole";
        return found;
    };
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        PL& pl = *pd->getFile();
        PA* person = theOne(pl);
        ASSERT_TRUE(person);
        ASSERT_EQ(person->iid, 2241);
        Lines want = noteLines(*person);
        want.push_back("Verifie 2026.");
        std::map<int, Lines> before = recordsByID(pl);

        CP* apply = nullptr;
        ED* ed = openBox(pd, kPersonBox, 2241, apply);
        ASSERT_TRUE(ed && apply);
        CI* ci = ed->getCI();
        EXPECT_EQ(rowsPastTheBox(*ci, true), std::vector<std::string>());
        click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
        key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
        key(KeyEvent::VK_ENTER, 0, u'\n');
        typeText(u"Verifie 2026.");
        picture("notes-edit-bourbon-2241-typed-step" + std::to_string(step));
        clickCentre(apply);
        EXPECT_EQ(noteLines(*pl.get(2241)), want);
        std::map<int, Lines> after = recordsByID(pl);
        for (auto& [rid, was] : before) {
            if (rid == 2241 || rid == 0) continue;
            EXPECT_EQ(firstDifference(after[rid], was), "") << "record " << rid;
        }
        EXPECT_EQ(firstDifference(after[2241], recordWith(before[2241], kNotes, want, *pl.get(2241))), "");

        const std::string stem = "bourbon-" + std::to_string(step);
        ctrlKey(u'M');
        saveAs(fileWindow("bourbon.ged"), stem + ".per");
        const Lines exported = saveGedcomAs(boxes, stem + ".per", stem + ".ged");
        ASSERT_FALSE(exported.empty());
        closeFile(fileWindow(stem + ".ged"), boxes);
        const Lines file = rawLines(data / (stem + ".ged"));
        int count = 0;
        EXPECT_EQ(exportedNote(file, want.front(), &count, "@I2241@"), want);
        EXPECT_EQ(count, 1);
        // The long line starts one CONT line of the export, and nothing else of the file does.
        int starts = 0;
        for (const std::string& l : file) starts += l.find(" CONT 2 TYPE Couronné le 8") != std::string::npos;
        EXPECT_EQ(starts, 1);

        PL* native = loadAgain(stem + ".per", boxes);
        ASSERT_TRUE(native && native->get(2241));
        EXPECT_EQ(noteLines(*native->get(2241)), want);
        PL* gedcom = loadAgain(stem + ".ged", boxes);
        ASSERT_TRUE(gedcom);
        PA* again = theOne(*gedcom);
        ASSERT_TRUE(again);
        EXPECT_EQ(noteLines(*again), want);
        closeFile(fileWindow(stem + ".ged"), boxes);
        closeFile(fileWindow(stem + ".per"), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// Each notes box shown while Options > Font Size goes to "16 pt" and back to "Default" (at a
// start at the default step) and to "Default" and back to "16 pt" (at a start at the largest):
// after each change the note is shown wrapped anew to its box, every row within it and as a start
// at that size shows it, the window as a fresh paint draws it, and no record changed.
TEST_F(MainRoadNotesEdit, AShownNoteIsWrappedAnewWhenTheFontSizeChanges) {
    // The rows of each box at a start at a step, and after a change to the other size.
    std::map<int, std::map<std::string, Lines>> started, changed;
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("notes-lines.ged", boxes);
        PL& pl = *pd->getFile();
        ASSERT_NO_FATAL_FAILURE(giveRelevance(pl));
        const std::vector<std::string> before = storeLines(pl);
        const std::string other = step == 0 ? "16 pt" : "Default", own = step == 0 ? "Default" : "16 pt";
        for (const NotesBox& box : kBoxes) {
            // An assessment and a relevance are shown beside their record's notes.
            if (box.slot != kNotes) continue;
            SCOPED_TRACE(box.name);
            PA* r = noted(pl, box.kind);
            ASSERT_TRUE(r);
            CP* apply = nullptr;
            ED* ed = openBox(pd, box, r->iid, apply);
            ASSERT_TRUE(ed && apply);
            std::vector<std::pair<ED*, const NotesBox*>> shown = {{ed, &box}};
            if (auto beside = besideNotes(pd, box); beside.first) shown.push_back(beside);
            for (auto& [e, b] : shown) {
                started[step][b->name] = rowsShown(*e->getCI());
                EXPECT_EQ(outOfRoom(*e), "") << b->name;
                EXPECT_EQ(rowsPastTheBox(*e->getCI(), true), std::vector<std::string>()) << b->name;
            }
            for (const std::string& size : {other, own}) {
                SCOPED_TRACE(size);
                ASSERT_NO_FATAL_FAILURE(chooseFontSize(size));
                const std::string picture = "notes-font-" + box.stem() + "-step" + std::to_string(step) + "-to-" +
                                            (size == "16 pt" ? "16pt" : "default");
                EXPECT_FALSE(apply->isEnabled()) << "a size change is no edit: nothing to apply";
                EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "main-road-" + picture));
                this->picture(picture);
                for (auto& [e, b] : shown) {
                    CI& ci = *e->getCI();
                    EXPECT_TRUE(ci.isShowing()) << b->name;
                    EXPECT_EQ(outOfRoom(*e), "") << b->name;
                    EXPECT_EQ(rowsPastTheBox(ci, true), std::vector<std::string>()) << b->name;
                    EXPECT_LE(ci.getWidth(), e->getPortal()->getWidth()) << b->name << ": no wider than its box";
                    EXPECT_EQ(listLines(e->getCharsBP().get()), linesOf(r, b->slot)) << b->name << ": the lines stay";
                    if (size == own) {
                        EXPECT_EQ(rowsShown(ci), started[step][b->name]) << b->name << ": back at the first size, the first rows";
                    } else {
                        changed[step][b->name] = rowsShown(ci);
                    }
                }
            }
            leaveBox(pd, box);
        }
        EXPECT_EQ(firstDifference(storeLines(pl), before), "") << "a size change is no edit";
        closeFile(fileWindow("notes-lines.ged"), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
    // A size chosen shows each note as a start at that size does.
    EXPECT_EQ(changed[0].size(), std::size(kBoxes));
    for (auto& [name, rows] : changed[0]) EXPECT_EQ(rows, started[6][name]) << name << ": 16 pt chosen";
    for (auto& [name, rows] : changed[6]) EXPECT_EQ(rows, started[0][name]) << name << ": Default chosen";
    for (auto& [name, rows] : started[0]) EXPECT_NE(rows, started[6][name]) << name << ": the sizes wrap it differently";
}

}  // namespace
