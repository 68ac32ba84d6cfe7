// tests/app/frame/main_road_notes_clipboard_test.cpp - the Edit menu's Cut, Copy and Paste on the notes box
// with the typing cursor, with selections made by Shift keys across a shown row's end and a line's end.
// notes-lines.ged at the default font step and the largest: in each notes box of the program (a
// person's, a couple's, a notes record's, a source's notes and assessment, a private evidence's notes
// and relevance) five characters over the end of the first shown row are selected, copied and cut, pasted
// at the text's end and pasted again over a selection across the first line's end; Apply stores exactly
// those lines and changes no other record; a native Save As and a GEDCOM Save As loaded again give them
// back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/app/frame/main_road_notes_boxes.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::notesroad;

namespace {

std::string clipboard() {
    String s = FB::getClipboardContents();
    return s.isNull() ? std::string() : s.toUtf8();
}

class MainRoadNotesClipboard : public MainRoadNotesBoxes {
protected:
    /// Edit > `entry`, chosen with the mouse.
    void chooseEdit(const std::string& entry) {
        auto* edit = dynamic_cast<DC*>(rz->findMenuEntry({"Edit"}));
        auto* item = dynamic_cast<AA*>(rz->findMenuEntry({"Edit", entry}));
        ASSERT_TRUE(edit && item) << entry;
        clickCentre(edit);
        ASSERT_TRUE(item->isShowing()) << "Edit lists " << entry;
        clickCentre(item);
        ASSERT_FALSE(item->isShowing()) << "the menu closes";
    }

    void shiftKeys(int code, int times) {
        for (int i = 0; i < times; ++i) key(code, InputEvent::SHIFT_MASK);
    }

    /// The hand's clipboard edits in a box whose first line is `lines[0]` and second "short line":
    /// the lines the box holds after them. Its two selections are pictured as `picturePrefix`.
    Lines clipboardEdits(ED& ed, Lines lines, const std::string& picturePrefix) {
        CI* ci = ed.getCI();
        EXPECT_TRUE(ci->isShowing());
        EXPECT_EQ(ci->getFirstShowingLine(), 0);
        EXPECT_GT(ci->firstRowOf(1), 1) << "the first line is shown on more than one row";
        click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
        EXPECT_TRUE(ci->hasFocus());
        key(KeyEvent::VK_HOME);

        // Five characters over the end of the first shown row: copied, then cut.
        const int k = static_cast<int>(ci->rowText(0).size()) - 3;
        for (int i = 0; i < k; ++i) key(KeyEvent::VK_RIGHT);
        EXPECT_EQ(ci->getCurrentPos().row, 0);
        EXPECT_EQ(ci->getCurrentPos().col, k);
        shiftKeys(KeyEvent::VK_RIGHT, 5);
        std::u16string first = u16(lines[0]);
        const std::string five = utf8(first.substr(static_cast<size_t>(k), 5));
        EXPECT_EQ(ci->getHilitedString().toUtf8(), five) << "the selection runs over the row's end";
        picture(picturePrefix + "-row-end");
        FB::setClipboardContents(String(""));
        chooseEdit("Copy");
        EXPECT_EQ(clipboard(), five) << "Edit > Copy";
        EXPECT_EQ(listLines(ed.getCharsBP().get()), lines) << "a copy changes nothing";
        EXPECT_TRUE(ci->hasFocus()) << "the box keeps the typing cursor";
        FB::setClipboardContents(String(""));
        chooseEdit("Cut");
        EXPECT_EQ(clipboard(), five) << "Edit > Cut";
        first.erase(static_cast<size_t>(k), 5);
        lines[0] = utf8(first);
        EXPECT_EQ(listLines(ed.getCharsBP().get()), lines) << "cut out";

        // Pasted at the text's end.
        key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
        chooseEdit("Paste");
        lines.back() += five;
        EXPECT_EQ(listLines(ed.getCharsBP().get()), lines) << "Edit > Paste at the end";

        // Pasted over the last two characters of the first line, its end and two of the next.
        key(KeyEvent::VK_HOME, InputEvent::CTRL_MASK);
        for (int r = 0; r < ci->firstRowOf(1) - 1; ++r) key(KeyEvent::VK_DOWN);
        key(KeyEvent::VK_END);
        key(KeyEvent::VK_LEFT);
        key(KeyEvent::VK_LEFT);
        shiftKeys(KeyEvent::VK_RIGHT, 5);
        first = u16(lines[0]);
        std::u16string second = u16(lines[1]);
        const std::u16string across = first.substr(first.size() - 2) + u"\n" + second.substr(0, 2);
        EXPECT_EQ(ci->getHilitedString().toUtf8(), utf8(across)) << "the selection runs over the line's end";
        picture(picturePrefix + "-line-end");
        chooseEdit("Paste");
        lines[0] = utf8(first.substr(0, first.size() - 2) + u16(five) + second.substr(2));
        lines.erase(lines.begin() + 1);
        EXPECT_EQ(listLines(ed.getCharsBP().get()), lines) << "Edit > Paste over the selection";
        return lines;
    }
};

// Each notes box at both font steps: the Edit menu's Copy, Cut and Paste act on its selection and
// its typing cursor; Apply keeps exactly those lines; both saves loaded again give them back.
TEST_F(MainRoadNotesClipboard, EditMenuCutCopyAndPasteInEveryNotesBoxKeepTheirTextThroughBothSaves) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("notes-lines.ged", boxes);
        PL& pl = *pd->getFile();
        ASSERT_NO_FATAL_FAILURE(giveRelevance(pl));
        std::map<std::string, Lines> want;
        for (const NotesBox& box : kBoxes) {
            SCOPED_TRACE(box.name);
            PA* r = noted(pl, box.kind);
            ASSERT_TRUE(r);
            const int id = r->iid;
            std::map<int, Lines> before = recordsByID(pl);
            Lines lines = linesOf(r, box.slot);
            ASSERT_GE(lines.size(), 3u);
            ASSERT_EQ(lines[1], "short line");
            CP* apply = nullptr;
            ED* ed = openBox(pd, box, id, apply);
            ASSERT_TRUE(ed && apply);
            const std::string shown = "notes-clipboard-" + box.stem() + "-step" + std::to_string(step);
            lines = clipboardEdits(*ed, lines, shown);
            if (HasFatalFailure()) return;
            picture(shown);
            EXPECT_TRUE(apply->isEnabled()) << "the edits wait for Apply";
            clickCentre(apply);
            EXPECT_FALSE(apply->isEnabled()) << "applied";
            EXPECT_EQ(linesOf(pl.get(id).get(), box.slot), lines);
            std::map<int, Lines> after = recordsByID(pl);
            EXPECT_EQ(after.size(), before.size()) << "no record made or deleted";
            for (auto& [rid, was] : before)
                if (rid != id && rid != 0) {
                    EXPECT_EQ(firstDifference(after[rid], was), "") << "record " << rid;
                }
            EXPECT_EQ(firstDifference(after[id], recordWith(before[id], box.slot, lines, *pl.get(id))), "")
                << "record " << id << ": only the edited lines and the stamp change";
            want[box.name] = lines;
            leaveBox(pd, box);
        }
        ASSERT_EQ(boxLines(pl), want);
        const std::vector<std::string> saved = storeLines(pl);

        const std::string stem = "clipboard-" + std::to_string(step);
        ctrlKey(u'M');
        saveAs(fileWindow("notes-lines.ged"), stem + ".per");
        ASSERT_TRUE(fileWindow(stem + ".per"));
        ASSERT_FALSE(saveGedcomAs(boxes, stem + ".per", stem + ".ged").empty());
        closeFile(fileWindow(stem + ".ged"), boxes);

        ASSERT_TRUE(expectStoreBack(stem + ".per", saved, boxes));

        // The GEDCOM export loaded again: each box's lines in its box, an assessment or a
        // relevance also where a reader of GEDCOM finds it, labelled after its record's notes.
        PL* gedcom = loadAgain(stem + ".ged", boxes);
        ASSERT_TRUE(gedcom);
        std::map<std::string, Lines> fromExport = boxLines(*gedcom);
        for (const NotesBox& box : kBoxes) {
            SCOPED_TRACE(box.name);
            const Lines& got = fromExport[box.name];
            if (box.slot == kNotes) {
                ASSERT_GE(got.size(), want[box.name].size());
                EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(want[box.name].size())), want[box.name]);
                for (size_t i = want[box.name].size(); i < got.size(); ++i)
                    EXPECT_EQ(got[i].rfind(kAssessmentLabel, 0), 0u) << "only labelled lines follow";
                continue;
            }
            if (got == want[box.name]) continue;
            EXPECT_TRUE(got.empty()) << "in the box or after the notes";
            const Lines& notes = fromExport[box.kind == PC::GLOBALEVIDENCE ? "source notes" : "private evidence notes"];
            Lines tail(notes.end() - static_cast<long>(std::min(notes.size(), want[box.name].size())), notes.end());
            EXPECT_EQ(tail, labelled(want[box.name]));
        }
        closeFile(fileWindow(stem + ".ged"), boxes);
        closeFile(fileWindow(stem + ".per"), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// An entry field with the typing cursor (the people list's Find field) takes the Edit menu's Copy,
// Cut and Paste as a notes box does, twice in a row.
TEST_F(MainRoadNotesClipboard, EditMenuCutCopyAndPasteInAnEntryField) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("notes-lines.ged", boxes);
    ctrlKey(u'S');
    CG* find = pd->getPeopleList()->getEM()->getFindField();
    clickCentre(find);
    ASSERT_TRUE(find->hasFocus());
    typeText(u"Müller");
    for (int go = 0; go < 2; ++go) {
        SCOPED_TRACE(go);
        key(KeyEvent::VK_HOME, InputEvent::SHIFT_MASK);
        FB::setClipboardContents(String(""));
        chooseEdit("Copy");
        EXPECT_EQ(clipboard(), "Müller");
        chooseEdit("Cut");
        EXPECT_EQ(find->getText().toUtf8(), "");
        EXPECT_EQ(clipboard(), "Müller");
        chooseEdit("Paste");
        EXPECT_EQ(find->getText().toUtf8(), "Müller");
    }
    closeFile(fileWindow("notes-lines.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
