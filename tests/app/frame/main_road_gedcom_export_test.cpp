// tests/app/frame/main_road_gedcom_export_test.cpp - the main road of a GEDCOM export: a small GEDCOM
// file loaded, a person added in the navigator (its forename and title of two words each), a source
// made in the Evidence tab with only its description typed, an imported generic event's type text
// looked at in the event editors; saved as GEDCOM, the export loaded again and compared (the NAME
// value whole, the source's TITL, the events' TYPE texts); a person by quick entry whose second
// forename is made a nickname on the naming tab, exported and loaded again with the nickname as it
// was made; at the default font step and the largest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/entry/PE_quick_entry.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "app/services/frame_services.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/EA_combo_box.h"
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
        std::string name = "types-export-" + std::to_string(step) + ".ged";
        std::vector<std::string> exported = saveGedcomAs(boxes, "types.ged", name);
        ASSERT_FALSE(exported.empty());
        auto has = [&](const std::string& line) {
            return std::find(exported.begin(), exported.end(), line) != exported.end();
        };
        EXPECT_TRUE(has("1 NAME New Title New Forename /New standalone/")) << "the NAME value, whole";
        EXPECT_TRUE(has("2 NPFX New Title")) << "the title, one part";
        EXPECT_TRUE(has("1 TITL " + title));
        for (const char* type : {"Military", "CENSUS", "Élection", "Separation", "SEPA"})
            EXPECT_TRUE(has(std::string("2 TYPE ") + type)) << type;

        closeFile(fileWindow(name), boxes);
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

/// The person's forenames: each record's text, type and Known As ("Annie 2/0").
std::string forenames(PL& pl, int person) {
    std::string out;
    const BB* ids = pl.get(person)->idsIn(rec::person::slot::FORENAMES);
    for (int i = 0; ids && i < ids->size(); ++i) {
        Ref<PA> g = pl.get(ids->get(i));
        out += (out.empty() ? "" : " ") + text(g->user->get(rec::name::user::NAME)) + " " +
               std::to_string(g->type2) + "/" + std::to_string(g->type4);
    }
    return out;
}

// A person typed in Person Quick Add ("Weber", forenames "Anna Maria, Annie"), the second forename
// made a nickname on the naming tab (Known As left unset) and applied: the navigator's CURRENT
// SELECTION reads "Weber, Anna Maria Annie". Saved as GEDCOM and loaded again, the nickname comes
// back as made (nickname, Known As unset), so the person reads the same there; the export of the
// export is the export.
TEST_F(MainRoadGedcomExport, NicknameMadeInTheWindowComesBackAsItWasMade) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("types.ged", boxes);
        PL* pl = pd->getFile();
        ASSERT_TRUE(pl);

        int id = quickAdd(pd, u"Weber", u"Anna Maria, Annie");
        ASSERT_GT(id, 0);

        // Persons > 7. Naming: the forename "Annie" opened, its type "nickname" chosen, applied.
        PB* people = pd->getPeopleList();
        openId(people, id);
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        ASSERT_TRUE(p1);
        ASSERT_EQ(p1->currentId(), id);
        tabKey(7);
        P6& naming = *p1->naming();
        int annie = pl->get(id)->idsIn(rec::person::slot::FORENAMES)->get(1);
        openLine(naming.list(1), naming.list(1)->indexStartsWith(annie));
        NameCard& card = *naming.card(1);
        ASSERT_EQ(card.recordId(), annie);
        card.form()->combo(PI::ea1)->setSelectedIndex(rec::code::forenametype::NICKNAME);
        settle();
        picture("gedcom-export-3-nickname-step-" + std::to_string(step));
        clickCentre(card.applyButton());
        clickCentre(card.returnButton());
        EXPECT_EQ(forenames(*pl, id), "Anna Maria 0/0 Annie 2/0");
        BZ bz(512);
        EXPECT_EQ(text(PA::getFullName(*pl, pl->get(id).get(), bz)), "Weber, Anna Maria Annie");
        EXPECT_EQ(status(pd), "PERSON " + std::to_string(id) + "  Weber, Anna Maria Annie");

        // Saved as GEDCOM, closed and loaded again.
        std::string name = "nickname-" + std::to_string(step) + ".ged";
        std::vector<std::string> first = saveGedcomAs(boxes, "types.ged", name);
        auto at = std::find(first.begin(), first.end(), "1 NAME Anna Maria /Weber/");
        ASSERT_NE(at, first.end());
        EXPECT_EQ(std::vector<std::string>(at, std::min(at + 4, first.end())),
                  (std::vector<std::string>{"1 NAME Anna Maria /Weber/", "2 GIVN Anna Maria", "2 NICK Annie",
                                            "3 _KNOWNAS UNSET"}));
        closeFile(fileWindow(name), boxes);  // the window names the file saved
        PL* again = loadAgain(name, boxes);
        ASSERT_TRUE(again);
        int back = personNamed(*again, "Weber");
        ASSERT_GT(back, 0);
        EXPECT_EQ(forenames(*again, back), "Anna 0/0 Maria 0/0 Annie 2/0") << "the nickname as it was made";
        EXPECT_EQ(text(PA::getFullName(*again, again->get(back).get(), bz)), "Weber, Anna Maria Annie");
        PD* shown = rz->openFiles().navigators().back().get();
        ASSERT_GE(shown->getPeopleList()->indexStartsWith(back), 0);
        openId(shown->getPeopleList(), back);
        EXPECT_EQ(status(shown), "PERSON " + std::to_string(back) + "  Weber, Anna Maria Annie");

        // The export of the export is the export (the header names the file written).
        std::vector<std::string> second = saveGedcomAs(boxes, name, "again-" + name);
        auto named = [](std::vector<std::string> v) {
            v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& l) { return l.rfind("1 FILE ", 0) == 0; }),
                    v.end());
            return testing_support::comparable(v);
        };
        EXPECT_EQ(named(second), named(first));
        closeFile(fileWindow("again-" + name), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

/// The names of the store's global events, sorted.
std::vector<std::string> eventNames(PL& pl) {
    std::vector<std::string> v;
    IntArray ids = pl.indexKeysToSortedIntArray(PC::GLOBALEVENT);
    for (int i = 0; i < ids.length(); ++i)
        v.push_back(text(pl.get(ids[i])->user->get(rec::globalevent::user::EVENT_NAME)));
    std::sort(v.begin(), v.end());
    return v;
}

/// The notes of the global groups of the store, one line each.
std::vector<std::string> groupNotes(PL& pl) {
    std::vector<std::string> v;
    IntArray ids = pl.indexKeysToSortedIntArray(PC::GLOBALGROUP);
    for (int i = 0; i < ids.length(); ++i) {
        Ref<PA> g = pl.get(ids[i]);
        v.push_back(text(g->user->get(rec::globalgroup::user::NAME)) + ":");
        for (int k = 0; g->notes.ifHeld() && k < g->notes->size(); ++k)
            v.back() += " " + text(g->notes->get(k));
    }
    return v;
}

// bronte.ged, another program's file, loaded in the window; the name of Patrick Brontë's first event
// typed in the global event editor and applied. Saved as GEDCOM, the export carries that name alone
// on a _NAME line (the import names every other event so again), and Patrick's ALIA line as it was,
// not a block of the program's own; loaded again, every event has its name and the alias group is
// back.
TEST_F(MainRoadGedcomExport, OnlyATypedEventNameGoesOnALineOfTheProgramsOwnAndTheAliasGoesBackAsAlia) {
    fs::copy_file(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / "bronte.ged", data / "bronte.ged");
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bronte.ged", boxes);
        PL* pl = pd->getFile();
        ASSERT_TRUE(pl);
        std::vector<std::string> groups = groupNotes(*pl);
        EXPECT_EQ(groups, (std::vector<std::string>{"Person alias group: Gedcom ALIA tag names Brunty"}));
        int patrick = 0;
        IntArray persons = pl->indexKeysToSortedIntArray(PC::PERSON);
        for (int i = 0; i < persons.length() && patrick == 0; ++i)
            if (pl->get(persons[i])->idsIn(rec::person::slot::PRIVATE_GROUPS)) patrick = persons[i];
        ASSERT_GT(patrick, 0);

        PB* people = pd->getPeopleList();
        ctrlKey(u'S');
        openId(people, patrick);
        ctrlKey(u'E');
        auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
        ASSERT_TRUE(pq && pq->leftList()->dataSize() > 0);
        openLine(pq->leftList(), 0);
        auto* py = dynamic_cast<PY*>(pq->privateEditor());
        ASSERT_TRUE(py);
        clickCentre(py->moreButton());
        P3* p3 = py->globalEditor();
        ASSERT_TRUE(p3 && pq->cards()->getVisibleObject() == p3);
        CG* name = p3->form()->entry(PI::name1);
        std::string before = name->getText().toUtf8();
        clickCentre(name);
        name->selectAll();
        typeText(u"Born at Emdale");
        clickCentre(p3->applyButton());
        picture("gedcom-export-3-event-name-step-" + std::to_string(step));
        clickCentre(p3->returnButton());
        clickCentre(py->returnButton());
        std::vector<std::string> names = eventNames(*pl);
        ASSERT_NE(std::find(names.begin(), names.end(), "Born at Emdale"), names.end()) << before;

        std::string file = "bronte-export-" + std::to_string(step) + ".ged";
        std::vector<std::string> exported = saveGedcomAs(boxes, "bronte.ged", file);
        ASSERT_FALSE(exported.empty());
        std::vector<std::string> own;
        for (const auto& l : exported)
            if (l.rfind("2 _NAME", 0) == 0 || l.rfind("1 _GROUP", 0) == 0 || l.rfind("1 ALIA", 0) == 0)
                own.push_back(l);
        EXPECT_EQ(own, (std::vector<std::string>{"2 _NAME Born at Emdale", "1 ALIA Brunty"}));

        closeFile(fileWindow(file), boxes);
        PL* again = loadAgain(file, boxes);
        ASSERT_TRUE(again);
        EXPECT_EQ(eventNames(*again), names);
        EXPECT_EQ(groupNotes(*again), groups);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace
}  // namespace stirpola
