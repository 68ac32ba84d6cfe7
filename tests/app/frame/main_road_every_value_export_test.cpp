// tests/app/frame/main_road_every_value_export_test.cpp - every value a user gives the editors of a
// nationality, a religion, an education, an occupation and a couple of bourbon.ged (each text, date,
// narrative, choice and check box changed as a user does), applied, saved with the file window's
// Save As (GEDCOM), loaded again with File > Load, shows again in the same field of the same editor.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/two_list_tab.h"
#include "app/editors/person/P1_person_panel.h"
#include "tests/app/frame/editor_tour.h"
#include "tests/app/frame/every_input.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::everyinput;

namespace {

/// A page a user edits: its name and how it is brought up for a cast of the store shown.
struct Page {
    std::string name;
    std::function<AA*(tour::Tourist&, PD*, const tour::Cast&)> show;
    /// The inputs the user changes there; every input where not given.
    std::function<bool(const Input&)> changes = {};
};

class MainRoadEveryValueExport : public tour::Tourist {
protected:
    void SetUp() override {
        tour::Tourist::SetUp();
        startTour({"bourbon.ged"}, false);
    }

    /// Card k of the rich person's culture (tab 7) or occupation (tab 8) tab, opened (made where
    /// its list is empty).
    static Page card(int tab, int k, const char* name) {
        return {name, [tab, k](tour::Tourist& t, PD* pd, const tour::Cast& c) -> AA* {
                    auto* p1 = dynamic_cast<P1*>(t.personTab(pd, c.rich, tab));
                    if (!p1) return nullptr;
                    P6* p6 = tab == 7 ? p1->culture() : p1->occupation();
                    if (!t.openOrAdd(p6->list(k), p6->addButton(k), p6) || !p6->card(k)->isShowing())
                        return nullptr;
                    return p6->card(k);
                }};
    }
    /// The global address editor of the place of the rich person's first event that has one
    /// (shared by another event where one is), opened from the whole file's Addresses tab: every
    /// choice and the dates with their narratives changed.
    static Page eventPlace() {
        auto show = [](tour::Tourist& t, PD* pd, const tour::Cast& c) -> AA* {
            PL& pl = *pd->getFile();
            Ref<PA> person = pl.get(c.rich);
            Ref<BB> events = person ? person->peekIds(rec::person::slot::PRIVATE_EVENTS) : nullptr;
            Ref<PA> place;
            for (int i = 0; events && i < events->size(); ++i) {
                Ref<PA> own = pl.get(events->get(i));
                Ref<PA> event = own ? pl.get(own->fwdiid) : nullptr;
                Ref<PA> at = event ? pl.get(event->fwdiid) : nullptr;
                if (!at || at->type != PC::GLOBALADDRESS) continue;
                if (!place || (place->refby->size() < 2 && at->refby->size() >= 2)) place = at;
            }
            if (!place) return nullptr;
            t.wholeFile(pd, u'A');
            auto* two = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
            if (!two) return nullptr;
            t.backToLists(two->cards());
            t.openShown(two->leftList(), place->iid);
            return two->globalEditor();
        };
        auto choiceOrDate = [](const Input& in) {
            return in.kind == Kind::Choice || (in.kind == Kind::Parts && in.name.find("YYYY") == 0) ||
                   (in.kind == Kind::Text && in.name.find("Date Narrative") == 0);
        };
        return {"event place", show, choiceOrDate};
    }
    static std::vector<Page> pages() {
        std::vector<Page> v = {card(7, 0, "nationality"), card(7, 1, "religion"), card(8, 0, "education"),
                               card(8, 1, "occupation")};
        // The rich person's first couple, which the load of the export names as the first load did.
        for (const tour::Stop& s : tour::stops())
            if (s.name == "groups-private")
                v.push_back({s.name, s.show});
        for (const tour::Stop& s : tour::stops())
            if (s.name == "couple")
                v.push_back({s.name, [show = s.show](tour::Tourist& t, PD* pd, const tour::Cast& c) -> AA* {
                                 tour::Cast own = c;
                                 Ref<BB> couples = pd->getFile()->get(c.rich)->peekIds(rec::person::slot::COUPLES);
                                 if (!couples || couples->size() == 0) return nullptr;
                                 own.married = couples->get(0);
                                 return show(t, pd, own);
                             }});
        v.push_back(eventPlace());
        return v;
    }
    /// What every input of the page shows, one line each ("field: text").
    static std::vector<std::string> shownOn(AA* page) {
        std::vector<Input> ins;
        collect(page, ins);
        std::vector<std::string> out;
        for (const Input& in : ins) out.push_back(in.name + ": " + shown(in));
        return out;
    }
    /// The Return of the editor shown on the page, clicked where it is lit.
    void leave(AA* page) {
        std::vector<Input> ins;
        collect(page, ins);
        for (const Input& in : ins)
            if (Owner o = ownerOf(in.widget); o.editor && o.editor->returnButton()->isEnabled()) {
                clickCentre(o.editor->returnButton());
                return;
            }
    }
};

TEST_F(MainRoadEveryValueExport, EveryValueOfTheEditorsComesBackFromTheExport) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    const tour::Cast cast(*pd->getFile());

    // Every input of each page changed and applied, input by input.
    std::vector<std::vector<std::string>> given;
    std::ostringstream untaken;
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.name);
        AA* shownPage = page.show(*this, pd, cast);
        ASSERT_TRUE(shownPage);
        std::vector<Input> ins;
        collect(shownPage, ins);
        ASSERT_FALSE(ins.empty());
        for (size_t i = 0; i < ins.size(); ++i) {
            std::vector<Input> now;
            collect(shownPage, now);
            if (i >= now.size()) break;
            if (page.changes && !page.changes(now[i])) continue;
            const std::string was = shown(now[i]);
            change(now[i], 1);
            const Owner o = ownerOf(now[i].widget);
            if (o.apply && o.apply->isEnabled()) clickCentre(o.apply);
            if (shown(now[i]) == was) untaken << "\n  " << page.name << " / " << now[i].name;
        }
        given.push_back(shownOn(shownPage));
        leave(shownPage);
    }
    RecordProperty("unchanged-inputs", untaken.str());

    // Saved as GEDCOM, closed, loaded again: each page shows what it showed.
    ASSERT_FALSE(saveGedcomAs(boxes, "bourbon.ged", "values.ged").empty());
    closeFile(fileWindow("values.ged"), boxes);
    PD* again = loadNavigator("values.ged", boxes);
    ASSERT_TRUE(again);
    const tour::Cast castAgain(*again->getFile());
    std::ostringstream notBack;
    size_t k = 0;
    for (const Page& page : pages()) {
        AA* shownPage = page.show(*this, again, castAgain);
        const std::vector<std::string> back = shownPage ? shownOn(shownPage) : std::vector<std::string>{};
        const std::vector<std::string>& wanted = given[k++];
        for (size_t i = 0; i < std::max(back.size(), wanted.size()); ++i) {
            const std::string w = i < wanted.size() ? wanted[i] : "(none)", b = i < back.size() ? back[i] : "(none)";
            if (w != b) notBack << "\n  " << page.name << ": [" << w << "] comes back as [" << b << "]";
        }
        if (page.name == "occupation") picture("every-value-occupation");
        if (page.name == "event place") picture("every-value-event-place");
        if (shownPage) leave(shownPage);
    }
    EXPECT_EQ(notBack.str(), "") << "values that do not come back after the GEDCOM round trip";
    closeFile(fileWindow("values.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
