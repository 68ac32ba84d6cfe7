// tests/app/frame/main_road_long_notes_test.cpp - the main road of long notes: a GEDCOM file whose
// notes go on in long runs of CONC lines, in continuation lines that carry a cross-reference, in
// lines of letters beyond ASCII and lines that end in blanks, loaded in the window, its notes
// records looked at, saved as GEDCOM twice in a row, the export loaded again and compared; at the
// default font step and the largest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_pages.h"
#include "app/frame/PF_file_window.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/main_road_notes.h"
#include "tests/harness/scripted_boxes.h"

namespace stirpola {
namespace {

namespace fs = std::filesystem;

/// The note lines of every notes record and person of a store, sorted (the export numbers the
/// records anew).
std::vector<std::vector<std::string>> notesOfKinds(PL& pl) {
    std::vector<std::vector<std::string>> out;
    for (char16_t type : {PC::NOTESRECORD, PC::PERSON}) {
        IntArray ids = pl.indexKeysToSortedIntArray(type);
        for (int i = 0; i < ids.length(); ++i) out.push_back(notesroad::noteLines(*pl.get(ids[i])));
    }
    std::sort(out.begin(), out.end());
    return out;
}

class MainRoadLongNotes : public MainRoadTest {
protected:
    void SetUp() override {
        MainRoadTest::SetUp();
        fs::copy_file(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / "continuation-xrefs.ged", data / "xrefs.ged");
        std::ofstream out(data / "long.ged", std::ios::binary);
        out << "0 HEAD\n1 SOUR OTHER\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
               "0 @I1@ INDI\n1 NAME Ann /Long/\n1 NOTE A will, one paragraph: ";
        for (int i = 0; i < 400; ++i) {
            std::string piece = "item " + std::to_string(i) + " of the will, ";
            static const char* const letters[] = {"ß", "€", "😀", "x"};
            for (int k = 0; piece.size() < 250; ++k) piece += letters[k % 4];
            out << "\n2 CONC " << piece;
        }
        out << "\n2 CONT ends in a blank \n2 CONC\n2 CONT\n2 CONT abc \n2 CONC\n2 CONT last\n"
               "0 @N1@ NOTE A census page: ";
        for (int i = 0; i < 2000; ++i) out << "\n1 CONC row " << i << " éé€€😀; ";
        out << "\n1 CONT \n1 CONT after an empty line\n0 TRLR\n";
    }
};

TEST_F(MainRoadLongNotes, LongNotesComeBackFromTwoExportsInARowAsTheyWereRead) {
    atBothSteps([&](int step) {
        for (const std::string file : {"long.ged", "xrefs.ged"}) {
            SCOPED_TRACE(file);
            harness::ScriptedBoxes boxes;
            PD* pd = loadNavigator(file, boxes);
            PL* pl = pd->getFile();
            ASSERT_TRUE(pl);
            std::vector<std::vector<std::string>> read = notesOfKinds(*pl);
            size_t longest = 0;
            for (const auto& n : read)
                for (const auto& l : n) longest = std::max(longest, l.size());
            EXPECT_GT(longest, file == "long.ged" ? 100000u : 100u) << "the long runs of CONC lines, joined";

            // Every notes record looked at in its card, then the list again.
            ctrlKey(u'N');
            auto* notesPage = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
            ASSERT_TRUE(notesPage);
            auto* rm = dynamic_cast<RM*>(notesPage->panel());
            ASSERT_TRUE(rm);
            IntArray notes = pl->indexKeysToSortedIntArray(PC::NOTESRECORD);
            ASSERT_GT(notes.length(), 0);
            for (int i = 0; i < notes.length(); ++i) {
                openShown(rm->list(), notes[i]);
                ASSERT_EQ(rm->card()->recordId(), notes[i]);
                clickCentre(rm->card()->returnButton());
            }
            EXPECT_EQ(notesOfKinds(*pl), read) << "looking changed nothing";

            // Saved as GEDCOM twice in a row: the same lines, none over 255 bytes, no empty CONC.
            std::string stem = file.substr(0, file.size() - 4) + "-" + std::to_string(step);
            std::vector<std::string> first = saveGedcomAs(boxes, file, stem + "-a.ged");
            std::vector<std::string> second = saveGedcomAs(boxes, stem + "-a.ged", stem + "-b.ged");
            ASSERT_FALSE(first.empty());
            auto body = [](std::vector<std::string> l) {
                l.erase(std::remove_if(l.begin(), l.end(),
                                       [](const std::string& s) {
                                           return s.rfind("1 FILE ", 0) == 0 || s.rfind("1 DATE ", 0) == 0 ||
                                                  s.rfind("2 TIME ", 0) == 0;
                                       }),
                        l.end());
                return l;
            };
            EXPECT_EQ(body(first), body(second));
            for (const auto& l : first) {
                EXPECT_LE(l.size(), 255u) << l.substr(0, 40);
                EXPECT_FALSE(l.size() >= 6 && l.compare(l.size() - 5, 5, " CONC") == 0) << "empty CONC";
            }

            closeFile(fileWindow(stem + "-b.ged"), boxes);
            PL* again = loadAgain(stem + "-b.ged", boxes);
            ASSERT_TRUE(again);
            EXPECT_EQ(notesOfKinds(*again), read);
            closeFile(fileWindow(stem + "-b.ged"), boxes);
        }
    });
}

}  // namespace
}  // namespace stirpola
