// tests/app/frame/main_road_template_forms_test.cpp - the evidence editor's "4. Data Template" with
// every form on the main road: the free text of a long line, each census household with rows and
// each certificate, while Options > "Font Size" goes to "16 pt" and back, chosen on that tab or on
// "1. Basic"; each form then shows as a start at that size shows it, and as before back at the
// first size. And Reset and Apply on a new census household: Reset gives back the stored record,
// and the file gets only what was applied.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/templates/census_tables.h"
#include "tests/app/frame/editor_tour.h"
#include "tests/app/tools/tool_window_driver.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {
namespace {

namespace VS = rec::globalevidence::slot;

/// The template list of a record as texts; "<none>" when the record holds none.
std::vector<std::string> entries(PL& pl, int id) {
    Ref<PA> r = pl.get(id);
    Ref<BP> list = r ? r->peekLines(VS::TRANSCRIPTION) : nullptr;
    if (!list) return {"<none>"};
    std::vector<std::string> out;
    for (int i = 0; i < list->size(); ++i) out.push_back(String::fromChars(list->at(i)).toUtf8());
    return out;
}

class MainRoadTemplateForms : public tour::Tourist {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"long-transcription.ged", "bourbon.ged"});
    }
    Ref<RasterImage> shown(const std::string& name) {
        settle();
        Ref<RasterImage> img = tooltest::shownNow(*rz);
        harness::writeForViewing(img, "template-forms-" + name + ".png");
        return img;
    }
    P9* evidenceTab(PD* pd) {
        wholeFile(pd, u'V');
        return dynamic_cast<P9*>(pd->page(NavTab::Evidence));
    }
    /// The source `id` opened in its editor from the whole file's list of sources (a double click
    /// on its line, as at a start), on its tab `tab`.
    P8* source(PD* pd, int id, int tab) {
        P9* p9 = evidenceTab(pd);
        if (!p9) return nullptr;
        backToLists(p9->cards());
        openShown(p9->evidenceList(), id);
        P8* p8 = p9->globalEditor();
        if (!p8 || p8->recordId() != id) return nullptr;
        showTab(p8->tabs(), tab);
        return p8;
    }
    /// A census household's rows added with "Add", each with a name typed into it.
    void addRows(CensusTable& table, int rows) {
        for (int k = 0; k < rows; ++k) {
            clickCentre(table.addButton());
            CensusRow* row = table.row(table.getCount() - 1);
            ASSERT_TRUE(row);
            auto* name = dynamic_cast<CG*>(row->getObject(0));
            ASSERT_TRUE(name);
            clickCentre(name);
            typeText(u"Person " + std::u16string(1, static_cast<char16_t>(u'A' + k)) + u" of the household");
        }
    }
};

// Every form shown while the size changes, the change made on the form's tab or on "1. Basic":
// the tab shown then is the tab after a start at that size, pixel for pixel, and back at the
// default it is the tab as it was.
TEST_F(MainRoadTemplateForms, EveryFormAfterASizeChangeOnAnyTabShowsAsAStartAtThatSize) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("long-transcription.ged", boxes);
    ASSERT_TRUE(pd);
    // The file's source of one long TEXT line, then a new source of every census household (three
    // rows) and every certificate, applied.
    std::map<std::string, int> forms;
    forms["text"] = pd->getFile()->indexKeysToSortedIntArray(PC::GLOBALEVIDENCE)[0];
    const int kinds = PA::getTemplateTypeList().length();
    for (int kind = 2; kind < kinds; ++kind) {
        SCOPED_TRACE(kind);
        P8* p8 = newSourceEditor(pd);
        ASSERT_TRUE(p8);
        showTab(p8->tabs(), 3);
        ASSERT_TRUE(chooseTemplateKind(*p8, kind));
        if (CensusTable* table = p8->templatePanel()->censusTable()) {
            ASSERT_NO_FATAL_FAILURE(addRows(*table, 3));
        }
        clickCentre(p8->applyButton());
        forms["kind-" + std::to_string(kind)] = p8->recordId();
        clickCentre(p8->returnButton());
    }
    ctrlKey(u'M');
    saveAs(fileWindow("long-transcription.ged"), "forms.per");
    closeFile(fileWindow("forms.per"), boxes);
    pd = loadNavigator("forms.per", boxes);

    std::map<std::string, Ref<RasterImage>> chosen;  // by form and tab of the change
    std::map<std::string, std::vector<tour::Input>> chosenInputs;
    Dimension largeSize;
    for (const auto& [form, id] : forms) {
        for (int tab : {3, 0}) {
            const std::string stem = form + (tab == 3 ? "-on-template" : "-on-basic");
            SCOPED_TRACE(stem);
            P8* p8 = source(pd, id, 3);
            ASSERT_TRUE(p8);
            pointerAway(pd);
            const Ref<RasterImage> before = shown(stem + "-default");
            const std::vector<tour::Input> fresh = tour::inputs(p8);
            ASSERT_FALSE(fresh.empty());
            showTab(p8->tabs(), tab);
            ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
            showTab(p8->tabs(), 3);
            pointerAway(pd);
            EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "template-forms-" + stem + "-16pt"));
            chosen[stem] = shown(stem + "-16pt-chosen");
            chosenInputs[stem] = tour::inputs(p8);
            EXPECT_EQ(tour::differences(fresh, chosenInputs[stem], false), "")
                << "16 pt chosen: inputs whose state differs";
            largeSize = rz->getSize();
            showTab(p8->tabs(), tab);
            ASSERT_NO_FATAL_FAILURE(chooseFontSize("Default"));
            showTab(p8->tabs(), 3);
            pointerAway(pd);
            EXPECT_EQ(tour::pictureDifference(before, shown(stem + "-default-again")), "")
                << "16 pt and back: the tab differs from the tab before";
            EXPECT_EQ(tour::differences(fresh, tour::inputs(p8)), "")
                << "Default again: inputs whose state differs";
        }
    }
    closeFile(fileWindow("forms.per"), boxes);

    ASSERT_NO_FATAL_FAILURE(restartAtFontStep(6));
    rz->setSize(largeSize.width, largeSize.height);
    pd = loadNavigator("forms.per", boxes);
    for (const auto& [form, id] : forms) {
        SCOPED_TRACE(form);
        P8* p8 = source(pd, id, 3);
        ASSERT_TRUE(p8);
        pointerAway(pd);
        const Ref<RasterImage> started = shown(form + "-16pt-started");
        const std::vector<tour::Input> inputs = tour::inputs(p8);
        for (const char* where : {"-on-template", "-on-basic"}) {
            EXPECT_EQ(tour::pictureDifference(chosen[form + where], started), "")
                << "16 pt chosen" << where << " against a start at it";
            EXPECT_EQ(tour::differences(inputs, chosenInputs[form + where]), "")
                << "16 pt chosen" << where << ": inputs whose state differs from a start at it";
        }
    }
    closeFile(fileWindow("forms.per"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

// A new source's 1891 household of three rows not yet applied, "16 pt" chosen while "1. Basic" or
// the household shows, and back: each row's cells stand where a row added at that size has them,
// under their titles.
TEST_F(MainRoadTemplateForms, RowsNotYetAppliedTakeTheNewCellSizesOfAFontChange) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    P8* p8 = newSourceEditor(pd);
    ASSERT_TRUE(p8);
    showTab(p8->tabs(), 3);
    ASSERT_TRUE(chooseTemplateKind(*p8, 7));
    CensusTable* table = p8->templatePanel()->censusTable();
    ASSERT_TRUE(table);
    ASSERT_NO_FATAL_FAILURE(addRows(*table, 3));
    auto cells = [](CensusRow* r) {
        std::vector<std::string> out;
        AA* grid = r->getObject(0)->getParent();
        for (int i = 0; i < grid->getComponentCount(); ++i) {
            Rectangle b = grid->getComponent(i)->getBounds();
            out.push_back(std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) +
                          "x" + std::to_string(b.height));
        }
        return out;
    };
    int step = 0;
    for (const char* size : {"16 pt", "Default", "16 pt", "Default"}) {
        SCOPED_TRACE(size);
        showTab(p8->tabs(), step++ % 2 == 0 ? 0 : 3);  // the change on "1. Basic", then on the household
        ASSERT_NO_FATAL_FAILURE(chooseFontSize(size));
        showTab(p8->tabs(), 3);
        const int rows = table->getCount();
        table->addButton()->doClick();  // a row made at this size (at 16 pt the button is scrolled off)
        settle();
        ASSERT_EQ(table->getCount(), rows + 1);
        const std::vector<std::string> made = cells(table->row(rows));
        for (int i = 0; i < rows; ++i) EXPECT_EQ(cells(table->row(i)), made) << "row " << i;
        picture(std::string("template-forms-pending-rows-") + (size[0] == '1' ? "16pt" : "default"));
    }
    // Reset: the stored record again, a free text without rows.
    clickCentre(p8->resetButton());
    EXPECT_FALSE(p8->templatePanel()->censusTable());
    EXPECT_EQ(p8->templateType()->getSelectedIndex(), 0);
}

// A new source's 1891 household: the rows added and the type chosen are edits like typing; Reset
// gives back the stored record (no template, "unset") and a template can be chosen again; Apply
// writes the household, a later Add and Delete wait for the next Apply, and the file saved and
// loaded again holds exactly what was applied.
TEST_F(MainRoadTemplateForms, ResetGivesBackTheStoredRecordAndTheFileGetsOnlyWhatWasApplied) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    PL& pl = *pd->getFile();
    P8* p8 = newSourceEditor(pd);
    ASSERT_TRUE(p8);
    const int id = p8->recordId();
    showTab(p8->tabs(), 3);
    constexpr int k1891 = 7;
    ASSERT_TRUE(chooseTemplateKind(*p8, k1891));
    CensusTable* table = p8->templatePanel()->censusTable();
    ASSERT_TRUE(table);
    clickCentre(table->addButton());
    clickCentre(table->addButton());
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_TRUE(p8->applyButton()->isEnabled());
    EXPECT_EQ(entries(pl, id), std::vector<std::string>{"<none>"})
        << "nothing reaches the record before Apply";
    EXPECT_EQ(pl.get(id)->peekIntValue(VS::TEMPLATE_TYPE), 0);

    clickCentre(p8->resetButton());
    EXPECT_EQ(p8->templateType()->getSelectedIndex(), 0) << "unset";
    ASSERT_TRUE(p8->templatePanel()->textEditor());
    EXPECT_EQ(p8->templatePanel()->textEditor()->getLength(), 0) << "the free text of a record without one";
    EXPECT_FALSE(p8->applyButton()->isEnabled());
    EXPECT_FALSE(p8->resetButton()->isEnabled());
    EXPECT_EQ(entries(pl, id), std::vector<std::string>{"<none>"});
    picture("template-forms-reset");

    // A template chosen again (no "Attempting to Change Template Type"), two rows, applied.
    ASSERT_TRUE(chooseTemplateKind(*p8, k1891));
    table = p8->templatePanel()->censusTable();
    ASSERT_TRUE(table);
    clickCentre(table->addButton());
    clickCentre(table->addButton());
    clickCentre(p8->applyButton());
    const std::vector<std::string> applied = {"", "",          "", "", "", "",
                                              "", "///0///0/", "", "", "", "///0///0/"};
    EXPECT_EQ(entries(pl, id), applied);
    EXPECT_EQ(pl.get(id)->peekIntValue(VS::TEMPLATE_TYPE), k1891);
    // A third row and Reset: the two applied rows again, the record as applied.
    clickCentre(table->addButton());
    EXPECT_EQ(entries(pl, id), applied);
    clickCentre(p8->resetButton());
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(entries(pl, id), applied);
    // The first row deleted: nothing changes before Apply, Reset brings it back.
    auto deleteRow = [&](int row) {
        clickCentre(table->row(row)->getObject(0));
        boxes.expect("Confirm Row Delete", "Yes");
        clickCentre(table->deleteButton());
    };
    deleteRow(0);
    EXPECT_EQ(table->getCount(), 1);
    EXPECT_EQ(entries(pl, id), applied);
    clickCentre(p8->resetButton());
    EXPECT_EQ(table->getCount(), 2);
    deleteRow(0);
    clickCentre(p8->applyButton());
    EXPECT_EQ(entries(pl, id), (std::vector<std::string>{"", "", "", "", "", "", "", "///0///0/"}));
    // A row added and left pending while the file is saved: the file gets none of it.
    clickCentre(table->addButton());
    EXPECT_TRUE(p8->applyButton()->isEnabled());
    boxes.expect("File Save - Pending Changes", "No");  // not to be reviewed: saved as they stand
    saveAs(fileWindow("bourbon.ged"), "reset-census.per");
    boxes.expect("Pending Changes", "Yes");
    closeFile(fileWindow("reset-census.per"), boxes);
    PL* back = loadAgain("reset-census.per", boxes);
    ASSERT_TRUE(back);
    EXPECT_EQ(entries(*back, id), (std::vector<std::string>{"", "", "", "", "", "", "", "///0///0/"}));
    EXPECT_EQ(back->get(id)->peekIntValue(VS::TEMPLATE_TYPE), k1891);
    closeFile(fileWindow("reset-census.per"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
}  // namespace stirpola
