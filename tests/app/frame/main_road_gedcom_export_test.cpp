// tests/app/frame/main_road_gedcom_export_test.cpp - the main road of a GEDCOM export: a small GEDCOM
// file loaded, a person added in the navigator (its forename and title of two words each), a source
// made in the Evidence tab with only its description typed, an imported generic event's type text
// looked at in the event editors; saved as GEDCOM, the export loaded again and compared (the NAME
// value whole, the source's TITL, the events' TYPE texts); at the default font step and the largest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "app/services/frame_services.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {
namespace {

namespace fs = std::filesystem;

std::string text(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

/// The id of the first global event whose own type text is `type`; 0 for none.
int globalEventOfType(PL& pl, const std::string& type) {
    IntArray ids = pl.indexKeysToSortedIntArray(PC::GLOBALEVENT);
    for (int i = 0; i < ids.length(); ++i) {
        Ref<PA> g = pl.get(ids[i]);
        if (g->user && text(g->user->get(rec::globalevent::user::OTHER_EVENT_TYPE)) == type) return g->iid;
    }
    return 0;
}

class MainRoadGedcomExport : public MainRoadTest {
protected:
    void SetUp() override {
        MainRoadTest::SetUp();
        fs::copy_file(fs::path(STIRPOLA_TEST_DATA) / "gedcom-export" / "event-types.ged", data / "types.ged");
    }
};

TEST_F(MainRoadGedcomExport, WindowNamesSourceAndEventTypesComeBackFromTheExport) {
    atBothSteps([&](int step) {
        FrameSettings::options().createrec = true;  // "Create Compound Records", as it starts
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("types.ged", boxes);
        PL* pl = pd->getFile();
        ASSERT_TRUE(pl);

        // A source from the Evidence tab, its description typed and applied.
        P8* p8 = newSourceEditor(pd);
        ASSERT_TRUE(p8);
        int source = p8->recordId();
        CG* entry = p8->form()->entry(PI::name1);
        clickCentre(entry);
        entry->selectAll();
        const std::string title = "Halifax St John parish register, baptisms and marriages 1840-1880";
        typeText(std::u16string(title.begin(), title.end()));
        clickCentre(p8->applyButton());
        EXPECT_EQ(text(pl->get(source)->user->get(rec::globalevidence::user::DESCRIPTION)), title);
        clickCentre(p8->returnButton());

        // The imported event "1 EVEN / 2 TYPE Military" of Ann Lee: its private event opened in the
        // Events tab, its global event over it; the type text shows in the global event's field.
        int military = globalEventOfType(*pl, "Military");
        ASSERT_GT(military, 0) << "the type text is the event's own";
        Ref<PA> own = pl->get(pl->get(military)->refby->get(0));
        ASSERT_TRUE(own && own->refby->size() > 0);
        int ann = own->refby->get(0);
        PB* people = pd->getPeopleList();
        ctrlKey(u'S');
        openId(people, ann);
        ctrlKey(u'E');
        ASSERT_EQ(pd->getCurrentTab(), NavTab::Events);
        auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
        ASSERT_TRUE(pq);
        int row = -1;
        for (int i = 0; i < pq->leftList()->dataSize(); ++i)
            if (pl->get(pq->leftList()->getId(i))->fwdiid == military) row = i;
        ASSERT_GE(row, 0) << text(pq->leftList()->getTitle()) << " " << pq->leftList()->dataSize() << " ann " << ann
                          << " current " << pq->currentId();
        openLine(pq->leftList(), row);
        auto* py = dynamic_cast<PY*>(pq->privateEditor());
        ASSERT_TRUE(py && pq->cards()->getVisibleObject() == py);
        clickCentre(py->moreButton());
        P3* p3 = py->globalEditor();
        ASSERT_TRUE(p3 && pq->cards()->getVisibleObject() == p3);
        EXPECT_EQ(p3->form()->entry(PI::other1)->getText().toUtf8(), "Military");
        EXPECT_FALSE(p3->applyButton()->isEnabled()) << "showing is no edit";
        picture("gedcom-export-1-event-type-step-" + std::to_string(step));
        clickCentre(p3->returnButton());
        clickCentre(py->returnButton());

        // A standalone person from the Add box: surname, forename "New Forename", title "New Title".
        ctrlKey(u'S');
        clickCentre(pd->addPersonButton());
        int added = people->getSelectedId();
        ASSERT_GT(added, 0);
        Ref<PA> person = pl->get(added);
        ASSERT_TRUE(person && person->type == PC::PERSON);

        // Saved as GEDCOM with the file window's Save As; the export loaded again.
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("types.ged");
        ASSERT_TRUE(pf);
        std::string name = "types-export-" + std::to_string(step) + ".ged";
        boxes.expect("File Save - in Gedcom format", "Yes");
        saveAs(pf, name);
        std::vector<std::string> exported = fileLines(data / name);
        ASSERT_FALSE(exported.empty());
        auto has = [&](const std::string& line) {
            return std::find(exported.begin(), exported.end(), line) != exported.end();
        };
        EXPECT_TRUE(has("1 NAME New Title New Forename /New standalone/")) << "the NAME value, whole";
        EXPECT_TRUE(has("2 NPFX New Title")) << "the title, one part";
        EXPECT_TRUE(has("1 TITL " + title));
        for (const char* type : {"Military", "CENSUS", "Élection", "Separation", "SEPA"})
            EXPECT_TRUE(has(std::string("2 TYPE ") + type)) << type;

        closeFile(pf, boxes);
        PL* again = loadAgain(name, boxes);
        ASSERT_TRUE(again);
        EXPECT_GT(globalEventOfType(*again, "Military"), 0);
        EXPECT_GT(globalEventOfType(*again, "Élection"), 0);
        EXPECT_GT(globalEventOfType(*again, "SEPA"), 0);
        // The census's private event takes back the category its TYPE line gave, which the
        // private event editor shows as the event's type.
        int census = 0;
        IntArray globals = again->indexKeysToSortedIntArray(PC::GLOBALEVENT);
        for (int i = 0; i < globals.length() && census == 0; ++i)
            if (PA::getEventType(again->get(globals[i])->type2).equals(String("census"))) census = globals[i];
        ASSERT_GT(census, 0);
        Ref<PA> census1 = again->get(again->get(census)->refby->get(0));
        ASSERT_TRUE(census1);
        EXPECT_EQ(census1->type2, again->get(census)->type2);
        bool titled = false, named = false;
        IntArray sources = again->indexKeysToSortedIntArray(PC::GLOBALEVIDENCE);
        for (int i = 0; i < sources.length(); ++i)
            titled = titled || text(again->get(sources[i])->user->get(rec::globalevidence::user::DESCRIPTION)) == title;
        IntArray forenames = again->indexKeysToSortedIntArray(PC::FORENAME);
        std::vector<std::string> words;
        for (int i = 0; i < forenames.length(); ++i) words.push_back(text(again->get(forenames[i])->user->get(1)));
        named = std::find(words.begin(), words.end(), "Forename") != words.end();
        EXPECT_TRUE(titled) << "the source's title comes back as its description";
        EXPECT_TRUE(named) << "the NAME value's forename words come back";
        picture("gedcom-export-2-loaded-step-" + std::to_string(step));
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace
}  // namespace stirpola
