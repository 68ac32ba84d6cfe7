// tests/app/frame/main_road_long_texts_export_test.cpp - texts longer than one GEDCOM line, typed in
// the editors of bourbon.ged (a person's appellation and cause of death, a global event's cause, a
// private address's other type, the source's archive location, publication details, document
// type, web address and search arguments, the archive's name), come back whole: applied, saved with the file
// window's Save As (GEDCOM), which cuts each onto CONC lines, loaded again with File > Load, and shown in the
// same field of the same editor.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/two_list_tab.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "app/templates/census_tables.h"
#include "tests/app/frame/editor_tour.h"
#include "tests/app/frame/every_input.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::everyinput;

namespace {

/// A field of an editor the tour reaches: the stop that shows it and its caption there.
struct Field {
    const char* stop;
    const char* caption;
};

const Field kFields[] = {
    {"person-1-summary", "Appellation"},
    {"person-3-death", "Cause of Death"},
    {"events-global", "Cause"},
    {"addresses-private", "Type #2"},
    {"evidence-tab-1", "Location in Arc"},
    {"evidence-tab-2", "Title"},
    {"evidence-tab-2", "Edition"},
    {"evidence-tab-2", "Publisher"},
    {"evidence-tab-2", "Publisher Ref"},
    {"evidence-tab-2", "Publication Id (ISBN)"},
    {"evidence-tab-2", "Lib of Congress Cat"},
    {"evidence-tab-2", "Other Catalogue Ref"},
    {"evidence-tab-2", "Copyright"},
    {"evidence-tab-2", "Volume No."},
    {"evidence-tab-2", "Issue No."},
    {"evidence-tab-2", "Document Type #2"},
    {"evidence-tab-2", "Web Address "},
    {"evidence-tab-2", "Search Arguments "},
    {"archive", "Name"},
};

/// The text typed into field k: its number, then letters of three bytes, as many as the field
/// takes (its hundred characters are some 300 bytes, past a GEDCOM line's 255).
std::string longText(size_t k) {
    std::string t = std::to_string(k) + " ";
    for (int i = 0; i < 60; ++i) t += "\u6f22\u5b57";
    return t;
}

/// The record of `store` of type `type` that holds `text` whole as one of its values; 0 for none,
/// -1 for more than one.
int holderOf(PL& store, char16_t type, const std::string& text) {
    int found = 0;
    for (const auto& [id, lines] : records(store)) {
        if (store.get(id)->type != type) continue;
        for (const std::string& l : lines) {
            // A value ends its native line, after the field's separator.
            if (l.size() <= text.size() || l.compare(l.size() - text.size(), text.size(), text) != 0)
                continue;
            const unsigned char before = static_cast<unsigned char>(l[l.size() - text.size() - 1]);
            if (before >= 0x80) continue;  // a longer text that ends so
            found = found == 0 || found == id ? id : -1;
        }
    }
    return found;
}

class MainRoadLongTextsExport : public tour::Tourist {
protected:
    void SetUp() override {
        tour::Tourist::SetUp();
        startTour({"bourbon.ged"}, false);
    }

    /// The page of a stop brought up, showing record `id` where the stop opens the first line of a
    /// whole-file list (0: that line); its text input captioned `caption`, null when it shows none.
    CG* fieldAt(PD* pd, const tour::Cast& cast, const Field& f, int id = 0) {
        const std::string stop = f.stop;
        AA* page = nullptr;
        auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
        if (id && stop == "events-global") {
            wholeFile(pd, u'E');
            auto* two = dynamic_cast<TwoListTab*>(pd->page(NavTab::Events));
            if (!two) return nullptr;
            openShown(two->leftList(), id);
            page = two;
        } else if (id && stop == "archive" && p9) {
            wholeFile(pd, u'V');
            backToLists(p9->cards());
            openShown(p9->archiveList(), id);
            page = p9;
        } else {
            for (const tour::Stop& s : tour::stops())
                if (s.name == stop) page = s.show(*this, pd, cast);
        }
        if (!page) return nullptr;
        std::vector<Input> ins;
        collect(page, ins);
        for (const Input& in : ins)
            if (in.kind == Kind::Text && in.name == f.caption) return static_cast<CG*>(in.widget);
        return nullptr;
    }
};

TEST_F(MainRoadLongTextsExport, LongTextsTypedInTheEditorsComeBackWhole) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    const tour::Cast cast(*pd->getFile());

    // Each field typed over and applied.
    std::ostringstream untyped;
    std::vector<std::string> typed;  // what each field took
    std::vector<char16_t> kinds;     // the type of the record it belongs to
    for (size_t k = 0; k < std::size(kFields); ++k) {
        CG* cg = fieldAt(pd, cast, kFields[k]);
        if (!cg) {
            untyped << "\n  " << kFields[k].stop << " / " << kFields[k].caption << ": not shown";
            typed.emplace_back();
            kinds.push_back(0);
            continue;
        }
        clickCentre(cg);
        cg->selectAll();
        typeText(String::fromUtf8(longText(k)).str());
        typed.push_back(utf8(cg->getChars()));
        if (typed.back().size() < 260 || longText(k).rfind(typed.back(), 0) != 0)
            untyped << "\n  " << kFields[k].caption << ": the field holds [" << typed.back() << "]";
        const Owner owner = ownerOf(cg);
        Ref<PA> shownRecord = owner.editor ? pd->getFile()->get(owner.editor->recordId()) : nullptr;
        kinds.push_back(shownRecord ? shownRecord->type : PC::PERSON);  // the person panel's own fields
        if (!owner.apply || !owner.apply->isEnabled()) {
            untyped << "\n  " << kFields[k].caption << ": no Apply lit";
            continue;
        }
        clickCentre(owner.apply);
        if (holderOf(*pd->getFile(), kinds.back(), typed.back()) <= 0)
            untyped << "\n  " << kFields[k].caption << ": not stored";
    }
    ASSERT_EQ(untyped.str(), "");

    // Saved as GEDCOM: each text is cut onto CONC lines of at most 255 bytes.
    const std::vector<std::string> exported = saveGedcomAs(boxes, "bourbon.ged", "long.ged");
    ASSERT_FALSE(exported.empty());
    int conc = 0;
    for (const std::string& l : exported) {
        EXPECT_LE(l.size(), 255u) << l.substr(0, 40);
        conc += l.find(" CONC \u6f22") != std::string::npos || l.find(" CONC \u5b57") != std::string::npos;
    }
    EXPECT_GE(conc, static_cast<int>(std::size(kFields)));
    closeFile(fileWindow("long.ged"), boxes);

    // Loaded again: each text whole in one record, which its editor shows with the text in the
    // same field.
    PD* again = loadNavigator("long.ged", boxes);
    ASSERT_TRUE(again);
    PL& back = *again->getFile();
    tour::Cast castAgain(back);
    std::ostringstream notBack;
    for (size_t k = 0; k < std::size(kFields); ++k) {
        const std::string where = std::string("\n  ") + kFields[k].stop + " / " + kFields[k].caption + ": ";
        const int id = holderOf(back, kinds[k], typed[k]);
        if (id <= 0) {
            notBack << where << (id == 0 ? "in no record" : "in several records");
            continue;
        }
        if (std::string(kFields[k].stop).rfind("evidence-tab", 0) == 0) castAgain.source = id;
        CG* cg = fieldAt(again, castAgain, kFields[k], id);
        const std::string shownText = cg ? utf8(cg->getChars()) : "<not shown>";
        if (shownText != typed[k]) notBack << where << "shows [" << shownText << "]";
    }
    EXPECT_EQ(notBack.str(), "") << "texts that do not come back after the GEDCOM round trip";
    picture("long-texts-archive");
    closeFile(fileWindow("long.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

// A census household and a certificate typed into new sources' Document tabs, saved as GEDCOM
// and loaded again: each source comes back with its form, every field showing what was typed.
TEST_F(MainRoadLongTextsExport, ATranscriptionComesBackInItsForm) {
    namespace VS = rec::globalevidence::slot;
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    std::map<int, std::vector<std::string>> typed;  // by template kind: what each field shows
    auto fields = [](P8& p8) {
        std::vector<Input> ins;
        collect(p8.templatePanel(), ins);
        std::vector<std::string> out;
        for (const Input& in : ins)
            if (in.kind == Kind::Text) out.push_back(in.name + ": " + shown(in));
        return out;
    };
    for (int kind : {3, 11}) {
        SCOPED_TRACE(kind);
        P8* p8 = newSourceEditor(pd);
        ASSERT_TRUE(p8);
        showTab(p8->tabs(), 3);
        ASSERT_TRUE(chooseTemplateKind(*p8, kind));
        if (p8->applyButton()->isEnabled()) clickCentre(p8->applyButton());
        if (CensusTable* table = p8->templatePanel()->censusTable()) clickCentre(table->addButton());
        std::vector<Input> ins;
        collect(p8->templatePanel(), ins);
        int n = 0;
        for (const Input& in : ins) {
            if (in.kind != Kind::Text || !static_cast<CG*>(in.widget)->isEditable()) continue;
            clickCentre(in.widget);
            typeText(u"Field" + std::u16string(1, static_cast<char16_t>(u'A' + n++ % 26)));
        }
        ASSERT_GT(n, 2);
        clickCentre(p8->applyButton());
        typed[kind] = fields(*p8);
        clickCentre(p8->returnButton());
    }
    ASSERT_FALSE(saveGedcomAs(boxes, "bourbon.ged", "forms.ged").empty());
    closeFile(fileWindow("forms.ged"), boxes);

    PD* again = loadNavigator("forms.ged", boxes);
    ASSERT_TRUE(again);
    PL& back = *again->getFile();
    for (const auto& [kind, shownBefore] : typed) {
        SCOPED_TRACE(kind);
        int id = 0;
        IntArray sources = back.indexKeysToSortedIntArray(PC::GLOBALEVIDENCE);
        for (int i = 0; i < sources.length(); ++i)
            if (back.get(sources[i])->peekIntValue(VS::TEMPLATE_TYPE) == kind) id = sources[i];
        ASSERT_GT(id, 0) << "a source of that form";
        ctrlKey(u'V');
        auto* p9 = dynamic_cast<P9*>(again->page(NavTab::Evidence));
        ASSERT_TRUE(p9);
        backToLists(p9->cards());
        openShown(p9->evidenceList(), id);
        P8* p8 = p9->globalEditor();
        ASSERT_TRUE(p8 && p8->recordId() == id);
        showTab(p8->tabs(), 3);
        EXPECT_EQ(p8->templateType()->getSelectedIndex(), kind);
        EXPECT_EQ(fields(*p8), shownBefore);
        picture("forms-back-" + std::to_string(kind));
        clickCentre(p8->returnButton());
    }
    closeFile(fileWindow("forms.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
