// tests/app/frame/main_road_texts_test.cpp - texts of the running program held against what it does:
// the help's sentence on the character map against the real windows (a character goes into the main
// window's field that last had the typing cursor, not into the note pad typed in last); and the
// title of a tree window reopened at start, which names its file only while it shows that file's
// tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/charts/PT_tree_window.h"
#include "app/charts/QS_ancestor_worksheet.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/main_menu_layout.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/R9_character_grid.h"
#include "app/tools/help_documents.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_fixture.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadTexts : public MainRoadTest {
protected:
    /// The tree windows of the run that are not closed.
    std::vector<PT*> trees() {
        std::vector<PT*> found;
        for (auto& w : rz->getWindows())
            if (auto* t = dynamic_cast<PT*>(w.get()); t && !t->isClosed()) found.push_back(t);
        return found;
    }
    /// The settings saved, the program left and started again in the same folder.
    void restart() {
        rz->saveSettings(rz->settingsPath());
        stop();
        start();
        ASSERT_TRUE(rz);
        waitLoads();
        settle();
    }
    /// The Misc. tab shown and `text` typed over the File Description of the file window of
    /// `file`, as a hand does; that window (null when the file is not open).
    PFFileWindow* typeDescription(const std::string& file, const std::u16string& text) {
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow(file);
        if (!pf) return nullptr;
        clickCentre(pf->descField());
        pf->descField()->selectAll();
        typeText(text);
        return pf;
    }
    /// The character map opened from the menu and the character clicked in it, as a hand does.
    void clickCharacter(char16_t c) {
        rz->runCommand(MenuCommand::OpenCharacterMap);
        settle();
        R9* map = rz->characterMap();
        ASSERT_TRUE(map && map->isVisible());
        CM* cell = nullptr;
        for (int i = 0; i < 192 && !cell; i++)
            if (map->cell(i) && R9::getChar(*map->cell(i)) == c) cell = map->cell(i);
        ASSERT_TRUE(cell);
        clickIn(*map, cell);
    }
    std::string settingsText() {
        std::ifstream in(dir / "CONFIG" / "SETTINGS.PRP");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// The help says where a character of the map goes; in the running program a user clicks into the
// file window's File Description, types into a note pad and clicks "é" in the map: it goes into
// the File Description, and the pad keeps what was typed.
TEST_F(MainRoadTexts, TheCharacterMapPutsItsCharacterWhereTheHelpSays) {
    const std::string help = tooltest::helpWords("The tool windows");
    const char* claim =
        "A click on a character puts it into the field of the main window that last had the typing cursor; "
        "the note pad and the other tool windows do not take characters from the grid.";
    EXPECT_NE(help.find(claim), std::string::npos) << help;
    EXPECT_EQ(help.find("into the field that last had the typing cursor"), std::string::npos)
        << "the old claim, which the windows do not keep";

    harness::ScriptedBoxes boxes;
    loadNavigator("bach.ged", boxes);
    PFFileWindow* pf = typeDescription("bach.ged", u"Bach family");
    ASSERT_TRUE(pf);
    CG* desc = pf->descField();
    rz->runCommand(MenuCommand::OpenNotePad);
    settle();
    PS* pad = nullptr;
    for (auto& w : rz->getWindows())
        if (auto* p = dynamic_cast<PS*>(w.get())) pad = p;
    ASSERT_TRUE(pad && pad->isVisible());
    clickIn(*pad, pad->editor()->getCI());
    typeText(u"pad text", pad->getRootPane());
    clickCharacter(u'\u00e9');
    EXPECT_EQ(desc->getText().toUtf8(), "Bach family\u00e9") << "the main window's field takes it";
    Ref<BH> lines = pad->getCharsBH();
    ASSERT_GE(lines->size(), 1);
    EXPECT_EQ(String::fromChars(lines->get(0)).toUtf8(), "pad text") << "the pad does not";
    EXPECT_EQ(boxes.pending(), 0);
}

// Typed into a field of the main window, then a click on a check box or a list row of the same
// window (which takes the focus), then a character of the map: the character goes into the field
// at its caret, as the help says, and the focus stays where the click put it.
TEST_F(MainRoadTexts, TheCharacterMapTypesIntoTheLastFieldAfterAClickElsewhere) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    {
        SCOPED_TRACE("the File Description, then the check box Allow X/File");
        PFFileWindow* pf = typeDescription("bach.ged", u"Bach family");
        ASSERT_TRUE(pf);
        CG* desc = pf->descField();
        for (int i = 0; i < 7; i++) key(KeyEvent::VK_LEFT);  // the caret after "Bach"
        clickCentre(pf->crossFileBox());
        ASSERT_TRUE(pf->crossFileBox()->hasFocus()) << "the check box took the focus";
        clickCharacter(u'\u00e9');
        EXPECT_EQ(desc->getText().toUtf8(), "Bach\u00e9 family");
        clickCentre(pf->crossFileBox());  // as it was
    }
    {
        SCOPED_TRACE("a couple's notes, then a row of its children");
        PB* couples = pd->getCoupleList();
        CoupleCard* card = nullptr;
        for (int row = 0; row < couples->dataSize() && !card; row++) {
            ctrlKey(u'S');
            openLine(couples, row);
            ctrlKey(u'C');
            auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
            ASSERT_TRUE(p2);
            if (p2->card()->children()->dataSize() > 0) card = p2->card();
        }
        ASSERT_TRUE(card) << "a couple with children";
        CI* notes = card->notesEditor()->getCI();
        clickCentre(notes);
        typeText(u"Notes");
        key(KeyEvent::VK_HOME);
        chooseLine(card->children(), 0);
        ASSERT_TRUE(card->children()->getCD()->hasFocus()) << "the list took the focus";
        clickCharacter(u'\u00fc');
        EXPECT_EQ(String::fromChars(notes->getChars(0)).toUtf8().substr(0, 7), "\u00fcNotes");
    }
}

// The field typed in last goes with its file: bach.ged closed after a text was typed into its
// File Description, a character of the map goes nowhere, neither into the other file's fields nor
// into the field of the closed file, and nothing fails.
TEST_F(MainRoadTexts, TheCharacterMapTypesNothingOnceTheFieldsFileIsClosed) {
    harness::ScriptedBoxes boxes;
    loadNavigator("Queen.ged", boxes);
    loadNavigator("bach.ged", boxes);
    ctrlKey(u'M');
    PFFileWindow* bach = fileWindow("bach.ged");
    PFFileWindow* queen = fileWindow("Queen.ged");
    ASSERT_TRUE(bach && queen);
    WeakRef<CG> typed(bach->descField());
    clickCentre(bach->descField());
    typeText(u"Bach family");
    std::string queenDesc = queen->descField()->getText().toUtf8(), queenOrig = queen->origField()->getText().toUtf8();
    boxes.expect("Unsaved Changes", "No");  // the description typed is not kept
    closeFile(bach, boxes);
    ASSERT_FALSE(fileWindow("bach.ged"));
    clickCharacter(u'\u00e9');
    EXPECT_EQ(queen->descField()->getText().toUtf8(), queenDesc);
    EXPECT_EQ(queen->origField()->getText().toUtf8(), queenOrig);
    if (CG* gone = typed.get()) {
        EXPECT_EQ(gone->getText().toUtf8().find("\u00e9"), std::string::npos);
    }
    EXPECT_EQ(boxes.pending(), 0);
}

// A tree window opened from the file window, the settings saved and the program started again:
// the tree window comes back as the tree window of its file, which is loaded again for it; its
// title names that file and the worksheet shows the person chosen in the navigator. Once more: one
// tree window, the same. A remembered tree window whose file is gone comes back without a file in
// its title and is not written back.
TEST_F(MainRoadTexts, AReopenedTreeWindowsTitleSaysWhatItShows) {
    harness::ScriptedBoxes boxes;
    loadNavigator("bach.ged", boxes);
    ctrlKey(u'M');
    PFFileWindow* pf = fileWindow("bach.ged");
    ASSERT_TRUE(pf);
    clickCentre(pf->treeChartButton());
    ASSERT_EQ(trees().size(), 1u);
    std::string path = folder() + "bach.ged";
    EXPECT_NE(trees()[0]->getTitle().toUtf8().find("  Tree: " + path), std::string::npos);

    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE("start " + std::to_string(round + 1));
        boxes.expect("File Load", "OK");  // "Start-up loading of files complete."
        restart();
        std::vector<PT*> t = trees();
        ASSERT_EQ(t.size(), 1u) << "the tree window comes back once";
        PFFileWindow* again = fileWindow("bach.ged");
        ASSERT_TRUE(again) << "its file is loaded for it";
        EXPECT_EQ(again->treeWindow(), t[0]) << "it is the file's tree window";
        std::string title = t[0]->getTitle().toUtf8();
        EXPECT_NE(title.find("  Tree: " + path), std::string::npos) << title;
        PD* pd = rz->openFiles().navigators().back().get();
        openId(pd->getPeopleList(), 93);
        ASSERT_TRUE(t[0]->worksheet()->getCurrentPerson()) << "the worksheet follows the navigator";
        EXPECT_EQ(t[0]->worksheet()->getCurrentPerson()->iid, 93);
    }

    // The file is gone: the window has no file to show, and its title names none.
    rz->saveSettings(rz->settingsPath());
    stop();
    std::filesystem::rename(dir / "DATA" / "bach.ged", dir / "DATA" / "moved.ged");
    boxes.expect("File Load", "OK").expect("File Load", "OK");  // "Cannot load file:", for each
    start();
    ASSERT_TRUE(rz);
    waitLoads();
    settle();
    for (PT* t : trees()) {
        std::string title = t->getTitle().toUtf8();
        EXPECT_EQ(title.find("bach.ged"), std::string::npos) << title;
        EXPECT_EQ(t->getFileName().toUtf8(), "");
    }
    rz->saveSettings(rz->settingsPath());
    EXPECT_EQ(settingsText().find("=tree,"), std::string::npos) << "not written back:\n" << settingsText();
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
