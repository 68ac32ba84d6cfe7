// tests/app/frame/main_road_every_value_export_test.cpp - every value a user gives the editors of a
// nationality, a religion, an education, an occupation, a couple, a couple's address and a person's
// citation of bourbon.ged (each text, date, narrative, choice and check box changed as a user does),
// applied, saved with the
// file window's Save As (GEDCOM), loaded again with File > Load, shows again in the same field of the
// same editor; so does a source linked to a place that many events share, once, and the description
// typed for a source of no title.
// So do, each editor run twice on its record, those of a child's parentage (its sides also at the
// codes GEDCOM 5.5 has no word for), a couple's twins list, the cause and exclusiveness of a death's global
// event, a private event's role, the texts of a place only a career names and the choices of an event's
// citation; and a surname made a matronym, two married names, a title placed in-fix, a partner's
// sex set to unset, a couple's type text "MARRIAGE" and a birth's date qualified "similar to".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R4_link_evidence.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/R3_parents_tab.h"
#include "app/editors/two_list_tab.h"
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
    /// The global address editor of the place of most of the rich person's events (one that other
    /// events share, where one is), opened from the whole file's Addresses tab: every
    /// choice and the dates with their narratives changed.
    static Page eventPlace() {
        auto show = [](tour::Tourist& t, PD* pd, const tour::Cast& c) -> AA* {
            const int place = tour::placeOfMostEvents(*pd->getFile(), c.rich);
            if (!place) return nullptr;
            t.wholeFile(pd, u'A');
            auto* two = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
            if (!two) return nullptr;
            t.backToLists(two->cards());
            t.openShown(two->leftList(), place);
            return two->globalEditor();
        };
        auto choiceOrDate = [](const Input& in) {
            return in.kind == Kind::Choice || (in.kind == Kind::Parts && in.name.find("YYYY") == 0) ||
                   (in.kind == Kind::Text && in.name.find("Date Narrative") == 0);
        };
        return {"event place", show, choiceOrDate};
    }
    /// The Addresses tab of the rich person's first couple, its first address opened (made where
    /// it has none): the couple's address and its global address, every input changed.
    static Page coupleAddress() {
        auto show = [](tour::Tourist& t, PD* pd, const tour::Cast& c) -> AA* {
            Ref<PA> person = pd->getFile()->get(c.rich);
            Ref<BB> couples = person ? person->peekIds(rec::person::slot::COUPLES) : nullptr;
            if (!couples || couples->size() == 0) return nullptr;
            t.ctrlKey(u'S');
            t.openShown(pd->getCoupleList(), couples->get(0));
            t.ctrlKey(u'A');
            auto* two = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
            return two ? t.openOrAdd(two->leftList(), two->addButton(), two) : nullptr;
        };
        return {"couple address", show};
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
        v.push_back(coupleAddress());
        // The rich person's first citation, opened on the person's Evidence tab.
        for (const tour::Stop& s : tour::stops())
            if (s.name == "evidence-private") v.push_back({"citation", s.show});
        return v;
    }
    /// The descriptions of the sources linked to the event place, as its editor's evidence panel
    /// lists them.
    std::vector<std::string> sourcesOfEventPlace(PD* pd, const tour::Cast& c) {
        auto* p4 = dynamic_cast<P4*>(eventPlace().show(*this, pd, c));
        R1* r1 = p4 ? p4->evidencePanel() : nullptr;
        std::vector<std::string> out;
        PL& pl = *pd->getFile();
        for (int i = 0; r1 && i < r1->list()->dataSize(); ++i) {
            Ref<PA> q = pl.get(r1->list()->getId(i));
            Ref<PA> v = q ? pl.get(q->fwdiid) : nullptr;
            out.push_back(v ? String::fromChars(v->user->get(rec::globalevidence::user::DESCRIPTION)).toUtf8()
                            : "(no source)");
        }
        if (p4) leave(p4);
        return out;
    }
    /// "Link..." in the event place's evidence panel, the first source the dialog offers linked;
    /// the place's sources then.
    std::vector<std::string> linkSourceToEventPlace(PD* pd, const tour::Cast& c) {
        auto* p4 = dynamic_cast<P4*>(eventPlace().show(*this, pd, c));
        R1* r1 = p4 ? p4->evidencePanel() : nullptr;
        if (!r1 || !r1->isShowing()) return {};
        const int before = r1->list()->dataSize();
        clickCentre(r1->linkButton());
        R4* r4 = r1->linkDialog();
        if (!r4 || !r4->isShowing() || r4->availableList()->dataSize() == 0) return {};
        chooseLine(r4->availableList(), 0);
        clickCentre(r4->linkButton());
        clickCentre(r4->returnButton());
        if (r1->list()->dataSize() != before + 1) return {};
        picture("every-value-event-place-source");
        leave(p4);
        return sourcesOfEventPlace(pd, c);
    }
    /// One line to `out` for each field of the page `name` whose text after the round trip is
    /// not the one given.
    static void notBackOn(const std::string& name, const std::vector<std::string>& wanted,
                          const std::vector<std::string>& back, std::ostream& out) {
        for (size_t i = 0; i < std::max(back.size(), wanted.size()); ++i) {
            const std::string w = i < wanted.size() ? wanted[i] : "(none)",
                              b = i < back.size() ? back[i] : "(none)";
            if (w != b) out << "\n  " << name << ": [" << w << "] comes back as [" << b << "]";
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
        ASSERT_FALSE(edited(shownPage).empty());
        Edits edits;
        if (page.changes) edits = [&page](AA*, const Input& in) { return page.changes(in); };
        changeEveryInput(shownPage, page.name, untaken, 1, edits);
        given.push_back(shownOn(shownPage));
        leave(shownPage);
    }
    RecordProperty("unchanged-inputs", untaken.str());
    // A source linked to the event place in its editor's "Assigned Evidence Records".
    const std::vector<std::string> placeSources = linkSourceToEventPlace(pd, cast);
    ASSERT_FALSE(placeSources.empty());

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
        notBackOn(page.name, given[k++], back, notBack);
        if (page.name == "occupation") picture("every-value-occupation");
        if (page.name == "event place") picture("every-value-event-place");
        if (page.name == "couple address") picture("every-value-couple-address");
        if (page.name == "citation") picture("every-value-citation");
        if (shownPage) leave(shownPage);
    }
    EXPECT_EQ(notBack.str(), "") << "values that do not come back after the GEDCOM round trip";
    EXPECT_EQ(sourcesOfEventPlace(again, castAgain), placeSources);
    closeFile(fileWindow("values.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

// ---- The parentage, a couple's twins lists, a death's own cause and a career's place ----

/// The records of the second tour, found in the first load by the persons a user reaches them from
/// (the load of the export names each person by the id it had, see movedTo): a child's first
/// parentage and another child's of another couple, a couple with two natural children (its two
/// partners), the global death event of a person, and a global address only educations and
/// occupations name (the person and the place in its education or occupation list).
struct RoadCast {
    int child = 0, otherChild = 0;
    int partner = 0, mate = 0;
    int dead = 0;
    int careerPerson = 0, careerSlot = 0, careerAt = 0;
    /// A person whose birth event cites a source.
    int bornCited = 0;

    explicit RoadCast(PL& pl, int rich) {
        namespace ps = rec::person::slot;
        auto ids = [](PA& r, int slot) {
            Ref<BB> b = r.peekIds(slot);
            std::vector<int> v;
            for (int i = 0; b && i < b->size(); ++i) v.push_back(b->get(i));
            return v;
        };
        auto natural = [&](int f) {
            Ref<PA> r = pl.get(f);
            return r && r->type4 == rec::code::parentage::NATURAL &&
                   r->type5 == rec::code::parentage::NATURAL;
        };
        IntArray persons = pl.indexKeysToSortedIntArray(PC::PERSON);
        if (Ref<PA> p = pl.get(rich); p && !ids(*p, ps::PARENTAGES).empty()) child = rich;
        for (int i = 0; i < persons.length(); ++i) {
            Ref<PA> p = pl.get(persons[i]);
            if (!child && !ids(*p, ps::PARENTAGES).empty()) child = p->iid;
            std::vector<int> couples = ids(*p, ps::COUPLES);
            for (size_t k = 0; !partner && k < couples.size(); ++k) {
                Ref<PA> c = pl.get(couples[k]);
                std::vector<int> kids = c ? ids(*c, rec::couple::slot::CHILDREN) : std::vector<int>{};
                if (kids.size() >= 2 && natural(kids[0]) && natural(kids[1])) {
                    partner = p->iid;
                    mate = c->peekIntValue(rec::couple::slot::FEMALE_PARTNER);
                }
            }
            if (!careerPerson)
                for (int slot : {ps::EDUCATIONS, ps::OCCUPATIONS}) {
                    std::vector<int> careers = ids(*p, slot);
                    for (size_t k = 0; !careerPerson && k < careers.size(); ++k)
                        if (onlyCareers(pl, careers[k]))
                            careerPerson = p->iid, careerSlot = slot, careerAt = int(k);
                }
        }
        // A child of neither the first child's parents nor the twins' couple.
        auto parents = [&](int person) {
            Ref<PA> p = pl.get(person);
            std::vector<int> f = p ? ids(*p, ps::PARENTAGES) : std::vector<int>{};
            Ref<PA> r = f.empty() ? nullptr : pl.get(f[0]);
            return r ? r->fwdiid : 0;
        };
        const int twinsCouple = partner ? couple(pl) : 0;
        for (int i = 0; i < persons.length() && !otherChild; ++i)
            if (int c = parents(persons[i]); c && c != parents(child) && c != twinsCouple)
                otherChild = persons[i];
        for (int i = 0; i < persons.length() && !bornCited; ++i)
            if (int birth = birthEvent(pl, persons[i]); birth && pl.get(birth)->evidid->size() > 0)
                bornCited = persons[i];
        // bourbon.ged's Louis IX, who died of dysentery.
        for (int i = 0; i < persons.length() && !dead; ++i) {
            Ref<PA> p = pl.get(persons[i]);
            if (p->peekIntValue(ps::DEATH_EVENT) &&
                everyinput::utf8(p->user->get(rec::person::user::CAUSE_OF_DEATH)) == "Dysenterie")
                dead = p->iid;
        }
    }
    /// The ids of the persons of the load of the export by the id each had before ("I12" names
    /// the person 12 was).
    static std::map<int, int> movedPersons(PL& pl) {
        std::map<int, int> out;
        for (int id : pl.indexKeysToSortedIntArray(PC::PERSON)) {
            Ref<PA> p = pl.get(id);
            for (int i = 0; p->previds.held() && i < p->previds->size(); ++i)
                if (std::string x = everyinput::utf8(p->previds->get(i)); x.size() > 1 && x[0] == 'I')
                    out[std::atoi(x.c_str() + 1)] = id;
        }
        return out;
    }
    /// The same persons in the load of the export.
    RoadCast movedTo(PL& pl) const {
        std::map<int, int> moved = movedPersons(pl);
        RoadCast out = *this;
        for (int* id : {&out.child, &out.otherChild, &out.partner, &out.mate, &out.dead, &out.careerPerson,
                        &out.bornCited})
            *id = moved[*id];
        return out;
    }
    /// Whether the career's global address is named by educations and occupations alone.
    static bool onlyCareers(PL& pl, int career) {
        Ref<PA> c = pl.get(career);
        Ref<PA> place = c && c->fwdiid ? pl.get(c->fwdiid) : nullptr;
        if (!place || place->type != PC::GLOBALADDRESS || place->refby->size() == 0) return false;
        for (int i = 0; i < place->refby->size(); ++i) {
            Ref<PA> by = pl.get(place->refby->get(i));
            if (!by || (by->type != PC::EDUCATION && by->type != PC::OCCUPATION)) return false;
        }
        return true;
    }
    /// The couple of the two partners; the death's global event; the career's global address.
    int couple(PL& pl) const {
        Ref<BB> b = pl.get(partner)->peekIds(rec::person::slot::COUPLES);
        for (int i = 0; b && i < b->size(); ++i)
            if (Ref<PA> c = pl.get(b->get(i));
                c && c->peekIntValue(rec::couple::slot::FEMALE_PARTNER) == mate)
                return c->iid;
        return 0;
    }
    /// The global birth event of a person; 0 for none.
    static int birthEvent(PL& pl, int person) {
        Ref<PA> own = pl.get(pl.get(person)->peekIntValue(rec::person::slot::BIRTH_EVENT));
        return own ? own->fwdiid : 0;
    }
    int deathEvent(PL& pl) const {
        Ref<PA> own = pl.get(pl.get(dead)->peekIntValue(rec::person::slot::DEATH_EVENT));
        return own ? own->fwdiid : 0;
    }
    int careerPlace(PL& pl) const {
        Ref<BB> b = pl.get(careerPerson)->peekIds(careerSlot);
        Ref<PA> c = b && b->size() > careerAt ? pl.get(b->get(careerAt)) : nullptr;
        return c ? c->fwdiid : 0;
    }
};

class MainRoadParentageExport : public MainRoadEveryValueExport {
protected:
    /// A page of the second tour and which of its inputs a user edits there.
    struct RoadPage {
        std::string name;
        std::function<AA*(MainRoadParentageExport&, PD*, const RoadCast&)> show;
        Edits edits;
        /// Where set, the user's edits of round 1 or 2 in place of a change of every input.
        std::function<void(MainRoadParentageExport&, AA* page, int round)> give = nullptr;
    };
    /// The first parentage of the child on its card.
    static AA* parentageCard(MainRoadParentageExport& t, PD* pd, int child) {
        auto* p1 = dynamic_cast<P1*>(t.personTab(pd, child, 4));
        R3* r3 = p1 ? p1->parents() : nullptr;
        if (!r3 || !t.openRow(r3->list(), 0, r3) || !r3->card()->isShowing()) return nullptr;
        return r3->card();
    }
    /// Entry `index` of a choice box taken as a user does: the list opened, stepped to it with the
    /// arrow keys, taken with Return; then the edit applied.
    void choose(EA* box, int index) {
        clickCentre(box->getArrow());
        for (int k = box->getSelectedIndex(); k < index; ++k) key(KeyEvent::VK_DOWN);
        for (int k = box->getSelectedIndex(); k > index; --k) key(KeyEvent::VK_UP);
        key(KeyEvent::VK_ENTER, 0, u'\n');
        if (Owner o = ownerOf(box); o.apply && o.apply->isEnabled()) clickCentre(o.apply);
    }
    /// The global editor of the whole file's record `id` on the tab `key`.
    template <class Editor>
    static Editor* globalEditor(MainRoadParentageExport& t, PD* pd, char16_t key, NavTab tab, int id) {
        t.wholeFile(pd, key);
        auto* two = dynamic_cast<TwoListTab*>(pd->page(tab));
        if (!two || two->leftList()->indexStartsWith(id) < 0) return nullptr;
        t.backToLists(two->cards());
        t.openShown(two->leftList(), id);
        auto* editor = dynamic_cast<Editor*>(two->globalEditor());
        return editor && editor->isShowing() && editor->recordId() == id ? editor : nullptr;
    }
    static std::vector<RoadPage> roadPages() {
        const tour::Stop* couple = nullptr;
        static const std::vector<tour::Stop> stops = tour::stops();
        for (const tour::Stop& s : stops)
            if (s.name == "couple") couple = &s;
        return {
            {"parentage",
             [](MainRoadParentageExport& t, PD* pd, const RoadCast& c) {
                 return parentageCard(t, pd, c.child);
             },
             nullptr},
            // Its two sides at the codes GEDCOM 5.5 has no word for.
            {"parentage-sides",
             [](MainRoadParentageExport& t, PD* pd, const RoadCast& c) {
                 return parentageCard(t, pd, c.otherChild);
             },
             [](AA* page, const Input& in) {
                 PI* form = static_cast<ParentageCard*>(page)->form();
                 return in.widget == form->widget(PI::ea1) || in.widget == form->widget(PI::ea2);
             },
             [](MainRoadParentageExport& t, AA* page, int round) {
                 namespace pc = rec::code::parentage;
                 PI* form = static_cast<ParentageCard*>(page)->form();
                 t.choose(static_cast<EA*>(form->widget(PI::ea1)), round == 1 ? pc::OTHER : pc::RELATIVE);
                 t.choose(static_cast<EA*>(form->widget(PI::ea2)), round == 1 ? pc::RELATIVE : pc::UNKNOWN);
             }},
            {"couple",
             [couple](MainRoadParentageExport& t, PD* pd, const RoadCast& c) -> AA* {
                 tour::Cast own(*pd->getFile());
                 own.married = c.couple(*pd->getFile());
                 return couple->show(t, pd, own);
             },
             nullptr},
            // Its cause and its exclusiveness.
            {"death-event",
             [](MainRoadParentageExport& t, PD* pd, const RoadCast& c) -> AA* {
                 return globalEditor<P3>(t, pd, u'E', NavTab::Events, c.deathEvent(*pd->getFile()));
             },
             [](AA* page, const Input& in) {
                 PI* form = static_cast<P3*>(page)->form();
                 return form->widget(PI::name4) == in.widget || form->widget(PI::exc) == in.widget;
             }},
            // The role of the dead person's first event on the person's Events tab.
            {"private-event-role",
             [](MainRoadParentageExport& t, PD* pd, const RoadCast& c) -> AA* {
                 t.person(pd, c.dead, u'E');
                 auto* two = dynamic_cast<TwoListTab*>(pd->page(NavTab::Events));
                 if (!two || !t.openRow(two->leftList(), 0, two)) return nullptr;
                 auto* editor = dynamic_cast<PY*>(two->privateEditor());
                 return editor && editor->isShowing() ? editor : nullptr;
             },
             [](AA* page, const Input& in) {
                 return static_cast<PY*>(page)->form()->widget(PI::ea1) == in.widget;
             }},
            // The first citation of a birth event, opened from the event's evidence panel ("View..."):
            // its status, weight, confidence and GEDCOM confidence, the last "unknown", which QUAY
            // has no value for.
            {"event-citation",
             [](MainRoadParentageExport& t, PD* pd, const RoadCast& c) -> AA* {
                 auto* p3 = globalEditor<P3>(t, pd, u'E', NavTab::Events,
                                             RoadCast::birthEvent(*pd->getFile(), c.bornCited));
                 R1* r1 = p3 ? p3->evidencePanel() : nullptr;
                 if (!r1 || r1->list()->dataSize() == 0) return nullptr;
                 t.chooseLine(r1->list(), 0);
                 t.clickCentre(r1->viewButton());
                 AA* p0 = r1->evidenceEditor();
                 return p0 && p0->isShowing() ? p0 : nullptr;
             },
             [](AA* page, const Input& in) {
                 PI* form = static_cast<P0*>(page)->form();
                 for (PI::Field f : {PI::prstatus, PI::prweight, PI::confi, PI::gconfi})
                     if (form->widget(f) == in.widget) return true;
                 return false;
             },
             [](MainRoadParentageExport& t, AA* page, int round) {
                 namespace weight = rec::code::evidweight;
                 PI* form = static_cast<P0*>(page)->form();
                 auto box = [form](PI::Field f) { return static_cast<EA*>(form->widget(f)); };
                 t.choose(box(PI::prstatus), round == 1 ? 3 : 2);  // checked, to be rechecked
                 t.choose(box(PI::prweight), round == 1 ? weight::NEGATIVE : weight::UNKNOWN);
                 t.choose(box(PI::confi), round == 1 ? 7 : 4);   // unknown, probable
                 t.choose(box(PI::gconfi), round == 1 ? 2 : 5);  // 1 - questionable, unknown
             }},
            // Its texts: every box, position, address line and note (its choices and dates aside).
            {"career-place",
             [](MainRoadParentageExport& t, PD* pd, const RoadCast& c) -> AA* {
                 return globalEditor<P4>(t, pd, u'A', NavTab::Addresses, c.careerPlace(*pd->getFile()));
             },
             [](AA* page, const Input& in) {
                 PI* form = static_cast<P4*>(page)->form();
                 for (PI::Field f : {PI::snarrative1, PI::snarrative2, PI::enarrative1, PI::enarrative2})
                     if (form->widget(f) == in.widget) return false;
                 return in.kind == Kind::Text || in.kind == Kind::Area ||
                        (in.kind == Kind::Parts && !dynamic_cast<EN*>(in.widget));
             }},
        };
    }
    static const RoadPage& roadPage(const std::string& name) {
        static const std::vector<RoadPage> all = roadPages();
        for (const RoadPage& r : all)
            if (r.name == name) return r;
        throw std::out_of_range(name);
    }
    /// The ids a twins list's line names ("Twins list 000036 000038").
    static std::vector<int> twinIds(const std::string& line) {
        std::istringstream words(line.substr(std::min(line.size(), std::string("Twins list").size())));
        std::vector<int> out;
        for (int id; words >> id;) out.push_back(id);
        return out;
    }
    /// The couple's twins lists as the card shows them, one line each.
    static std::vector<std::string> twinsShown(CoupleCard& card) {
        std::vector<std::string> out;
        for (int i = 0; i < card.twins()->dataSize(); ++i)
            out.push_back(everyinput::utf8(card.twins()->get(i)));
        return out;
    }
    /// A twins list made on the couple's card and its first two children linked to it, as a user
    /// does: Add, the new list chosen, each child chosen and Link. A second run takes the second
    /// child off the list again and links it back.
    void linkTwins(CoupleCard& card, bool again) {
        if (!again) clickCentre(card.twinsAddButton());
        chooseLine(card.twins(), card.twins()->dataSize() - 1);
        for (int row : {0, 1}) {
            if (again && row == 0) continue;
            chooseLine(card.children(), row);
            if (again) {
                clickCentre(card.twinsUnlinkButton());
                chooseLine(card.twins(), card.twins()->dataSize() - 1);
                chooseLine(card.children(), row);
            }
            clickCentre(card.twinsLinkButton());
        }
    }
    /// The cause of death the person's death tab shows.
    std::string causeOfDeath(PD* pd, int person) {
        auto* p1 = dynamic_cast<P1*>(personTab(pd, person, 2));
        CG* cause = p1 ? dynamic_cast<CG*>(p1->death()->form()->widget(PI::other2)) : nullptr;
        return cause ? everyinput::utf8(cause->getChars()) : "(no death tab)";
    }
};

// Twice in a row on the same record each: every input of a child's parentage, another child's
// parentage sides at codes GEDCOM 5.5 has no word for ("other", "relative", "unknown"), every input
// of a couple (its type and end reason at their second choice, "never married" and "death", each
// with a text beside it) and its twins list, the cause and exclusiveness chosen in a death's global
// event editor, the role chosen in a private event's editor, the texts of a place only an education or
// an occupation names, and the status, weight, confidence and GEDCOM confidence ("unknown", of no QUAY
// value) of a birth's citation opened from the event's evidence panel; applied, saved as GEDCOM, loaded
// again at 16 pt: each field shows what it showed, and the person's cause of death stays beside the
// death's own.
TEST_F(MainRoadParentageExport, TheParentageTwinsDeathCauseAndCareerPlaceComeBackFromTheExport) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    const RoadCast cast(*pd->getFile(), tour::Cast(*pd->getFile()).rich);
    ASSERT_TRUE(cast.child && cast.otherChild && cast.partner && cast.dead && cast.careerPerson &&
                cast.bornCited);
    const std::string causeOfDeathBefore = causeOfDeath(pd, cast.dead);
    ASSERT_FALSE(causeOfDeathBefore.empty());

    std::vector<std::vector<std::string>> given;
    std::ostringstream untaken;
    for (const RoadPage& road : roadPages()) {
        SCOPED_TRACE(road.name);
        for (int round : {1, 2}) {
            AA* page = road.show(*this, pd, cast);
            ASSERT_TRUE(page) << round;
            ASSERT_FALSE(edited(page, road.edits).empty());
            if (road.give)
                road.give(*this, page, round);
            else
                changeEveryInput(page, road.name + " " + std::to_string(round), untaken, round, road.edits);
            if (round == 2) {
                given.push_back(shownOn(page, road.edits));
                picture("parentage-road-" + road.name);
            }
            leave(page);
        }
    }
    EXPECT_EQ(untaken.str(), "") << "inputs that did not take the user's change";
    std::vector<std::string> twins;
    for (bool again : {false, true}) {
        ASSERT_TRUE(roadPage("couple").show(*this, pd, cast));
        auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
        ASSERT_TRUE(p2);
        linkTwins(*p2->card(), again);
        twins = twinsShown(*p2->card());
    }
    ASSERT_EQ(twins.size(), 1u);
    ASSERT_EQ(twinIds(twins[0]).size(), 2u) << "two children on the list: " << twins[0];
    EXPECT_EQ(causeOfDeath(pd, cast.dead), causeOfDeathBefore) << "the death event's own cause is its own";

    const std::vector<std::string> saved = saveGedcomAs(boxes, "bourbon.ged", "road.ged");
    ASSERT_FALSE(saved.empty());
    // The citation's empty date box, saved by each Apply as "--", is no date to write.
    EXPECT_EQ(
        std::count_if(saved.begin(), saved.end(),
                      [](const std::string& l) { return l.find("_DATES 0/--/0/--/") != std::string::npos; }),
        0);
    closeFile(fileWindow("road.ged"), boxes);
    PD* again = loadNavigator("road.ged", boxes);
    ASSERT_TRUE(again);
    const RoadCast castAgain = cast.movedTo(*again->getFile());
    ASSERT_TRUE(castAgain.child && castAgain.otherChild && castAgain.partner && castAgain.mate &&
                castAgain.dead && castAgain.careerPerson && castAgain.bornCited);
    // Shown again at the largest font step.
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    std::ostringstream notBack;
    size_t k = 0;
    for (const RoadPage& road : roadPages()) {
        AA* page = road.show(*this, again, castAgain);
        picture("parentage-road-16pt-" + road.name);
        notBackOn(road.name, given[k++], page ? shownOn(page, road.edits) : std::vector<std::string>{},
                  notBack);
        if (page) leave(page);
    }
    ASSERT_TRUE(roadPage("couple").show(*this, again, castAgain));
    auto* p2 = dynamic_cast<P2*>(again->page(NavTab::Couples));
    ASSERT_TRUE(p2);
    // The children the list names, by the ids they have in the load of the export.
    std::map<int, int> moved = RoadCast::movedPersons(*again->getFile());
    std::vector<int> wantedTwins;
    for (int id : twinIds(twins[0])) wantedTwins.push_back(moved[id]);
    const std::vector<std::string> twinsBack = twinsShown(*p2->card());
    if (twinsBack.size() != 1 || twinIds(twinsBack[0]) != wantedTwins)
        notBack << "\n  twins: [" << twins[0] << "] comes back as ["
                << (twinsBack.empty() ? "(none)" : twinsBack[0]) << "]";
    const std::string causeOfDeathAgain = causeOfDeath(again, castAgain.dead);
    if (causeOfDeathAgain != causeOfDeathBefore)
        notBack << "\n  cause of death: [" << causeOfDeathBefore << "] comes back as [" << causeOfDeathAgain
                << "]";
    EXPECT_EQ(notBack.str(), "") << "values that do not come back after the GEDCOM round trip";
    closeFile(fileWindow("road.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

// ---- A source of no title ----

/// The source of bourbon.ged whose SOUR record has no title (its document title is empty), by the
/// other id its record gave it; in the load of the export, the source whose other id is `xref`.
int untitledSource(PL& pl, const std::string& xref = "") {
    for (int id : pl.indexKeysToSortedIntArray(PC::GLOBALEVIDENCE)) {
        Ref<PA> v = pl.get(id);
        const BP* details = v->linesIn(rec::globalevidence::slot::DETAILS);
        const bool titled = details && details->size() > rec::globalevidence::details::TITLE &&
                            details->get(rec::globalevidence::details::TITLE).lengthOrZero() > 0;
        for (int i = 0; v->previds.held() && i < v->previds->size(); ++i) {
            const std::string x = everyinput::utf8(v->previds->get(i));
            if (xref.empty() ? x.size() > 1 && x[0] == 'S' && !titled : x == xref) return id;
        }
    }
    return 0;
}

// A description typed twice in a row on the Basic tab of the evidence editor of bourbon.ged's
// source of no title, each applied; saved as GEDCOM, loaded again, shown at 16 pt: the editor shows
// the description there, and the source still has no document title.
TEST_F(MainRoadEveryValueExport, ADescriptionTypedForASourceOfNoTitleComesBackFromTheExport) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    const int id = untitledSource(*pd->getFile());
    ASSERT_GT(id, 0);
    auto open = [this](PD* on, int source) -> P8* {
        wholeFile(on, u'V');
        auto* p9 = dynamic_cast<P9*>(on->page(NavTab::Evidence));
        if (!p9) return nullptr;
        backToLists(p9->cards());
        openShown(p9->evidenceList(), source);
        P8* p8 = p9->globalEditor();
        if (!p8 || !p8->isShowing() || p8->recordId() != source) return nullptr;
        showTab(p8->tabs(), 0);
        return p8;
    };
    auto description = [](P8* p8) { return dynamic_cast<CG*>(p8->form()->widget(PI::name1)); };
    const std::u16string typed[] = {u"Registre de Geoffroy", u"Registre de Geoffroy II de Bretagne"};
    for (const std::u16string& text : typed) {
        P8* p8 = open(pd, id);
        ASSERT_TRUE(p8);
        CG* box = description(p8);
        ASSERT_TRUE(box);
        clickCentre(box);
        box->selectAll();
        typeText(text);
        ASSERT_TRUE(p8->applyButton()->isEnabled());
        clickCentre(p8->applyButton());
        EXPECT_EQ(everyinput::utf8(pd->getFile()->get(id)->user->get(rec::globalevidence::user::DESCRIPTION)),
                  String(text).toUtf8());
        picture("untitled-source-description");
        clickCentre(p8->returnButton());
    }

    ASSERT_FALSE(saveGedcomAs(boxes, "bourbon.ged", "untitled.ged").empty());
    closeFile(fileWindow("untitled.ged"), boxes);
    PD* again = loadNavigator("untitled.ged", boxes);
    ASSERT_TRUE(again);
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    const int back = untitledSource(*again->getFile(), "S" + std::to_string(id));
    ASSERT_GT(back, 0);
    P8* p8 = open(again, back);
    ASSERT_TRUE(p8);
    picture("untitled-source-description-16pt");
    EXPECT_EQ(everyinput::utf8(description(p8)->getChars()), String(typed[1]).toUtf8());
    const BP* details = again->getFile()->get(back)->linesIn(rec::globalevidence::slot::DETAILS);
    EXPECT_TRUE(!details || details->size() <= rec::globalevidence::details::TITLE ||
                details->get(rec::globalevidence::details::TITLE).lengthOrZero() == 0)
        << "no document title";
    clickCentre(p8->returnButton());
    closeFile(fileWindow("untitled.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

// ---- The choices the NAME lines carry, an unset sex and a couple's type word ----

// On the rich person's Naming tab a user makes her surname a matronym, adds two married names
// and a title placed in-fix; on the Summary tab a partner's sex is set to unset; a couple's type
// is made "other" with the text "MARRIAGE" (the word its marriage's TYPE line would take for the
// event's own); the rich person's birth date is qualified "similar to". Each applied, the file
// saved as GEDCOM and loaded again: every value back in its record.
TEST_F(MainRoadEveryValueExport, NameChoicesAnUnsetSexAndACoupleTypeWordComeBackFromTheExport) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    PL& pl = *pd->getFile();
    const tour::Cast cast(pl);
    ASSERT_TRUE(cast.married);
    Ref<PA> couple = pl.get(cast.married);
    const int husband = couple->peekIntValue(rec::couple::slot::MALE_PARTNER);
    const int wife = couple->peekIntValue(rec::couple::slot::FEMALE_PARTNER);
    ASSERT_TRUE(husband && wife);

    // The input of that name on a page, and a choice made with the arrow and the keys.
    auto input = [](AA* page, const std::string& name) -> AA* {
        std::vector<Input> ins;
        collect(page, ins);
        for (const Input& in : ins)
            if (in.name == name) return in.widget;
        return nullptr;
    };
    auto choose = [&](AA* page, const std::string& name, const char* entry) {
        auto* ea = dynamic_cast<EA*>(input(page, name));
        ASSERT_TRUE(ea) << name;
        const int target = ea->index(String(entry));
        std::string entries;
        Ref<BE> data = ea->getListData();
        for (int i = 0; data && i < data->size(); ++i) entries += " {" + data->get(i).toUtf8() + "}";
        ASSERT_GE(target, 0) << entry << " is none of" << entries;
        for (int step = 0; step < 20 && ea->getSelectedIndex() != target; ++step) {
            const bool down = target > ea->getSelectedIndex();
            clickCentre(ea->getArrow());
            key(down ? KeyEvent::VK_DOWN : KeyEvent::VK_UP);
            key(KeyEvent::VK_ENTER, 0, u'\n');
        }
        EXPECT_EQ(ea->getSelectedValue().toUtf8(), entry) << name;
    };
    auto apply = [&](AA* page, const std::string& name) {
        CP* button = ownerOf(input(page, name)).apply;
        ASSERT_TRUE(button && button->isEnabled()) << name;
        clickCentre(button);
    };
    // A text typed over the box's text, as a user selects it and types.
    auto typeInto = [&](AA* page, const std::string& name, const std::u16string& text) {
        auto* box = dynamic_cast<CG*>(input(page, name));
        ASSERT_TRUE(box) << name;
        clickCentre(box);
        box->selectAll();
        typeText(text);
    };
    // A record added to list k of the Naming tab and opened on its card.
    auto addAndOpen = [&](P6* naming, int k) {
        const int rows = naming->list(k)->getCD()->getDataSize();
        clickCentre(naming->addButton(k));
        ASSERT_EQ(naming->list(k)->getCD()->getDataSize(), rows + 1);
        ASSERT_TRUE(openRow(naming->list(k), rows, naming));
    };

    auto* p1 = dynamic_cast<P1*>(personTab(pd, cast.rich, 6));
    ASSERT_TRUE(p1);
    P6* naming = p1->naming();
    ASSERT_TRUE(openOrAdd(naming->list(0), naming->addButton(0), naming));
    choose(naming->card(0), "Surname Type", "birth (matronym)");
    apply(naming->card(0), "Surname Type");
    leave(naming->card(0));
    // Two married names added after it (the type "marriage"), each typed and applied.
    for (const char16_t* married : {u"Valois", u"Dupont"}) {
        addAndOpen(naming, 0);
        typeInto(naming->card(0), "Surname", married);
        choose(naming->card(0), "Surname Type", "marriage");
        apply(naming->card(0), "Surname Type");
        leave(naming->card(0));
    }
    picture("every-value-married-names");
    addAndOpen(naming, 2);
    typeInto(naming->card(2), "Title", u"Sire");
    choose(naming->card(2), "Title Position", "in-fix");
    apply(naming->card(2), "Title Position");
    picture("every-value-in-fix-title");
    leave(naming->card(2));

    AA* summary = personTab(pd, husband, 0);
    choose(summary, "Sex", "unset");
    apply(summary, "Sex");
    leave(summary);

    AA* couplePage = nullptr;
    for (const tour::Stop& s : tour::stops())
        if (s.name == "couple") couplePage = s.show(*this, pd, cast);
    ASSERT_TRUE(couplePage);
    choose(couplePage, "Couple Type", "other");
    typeInto(couplePage, "Couple Type #2", u"MARRIAGE");
    apply(couplePage, "Couple Type");
    picture("every-value-couple-type-word");
    leave(couplePage);

    // The rich person's birth, opened from the Birth tab: its date qualified "similar to", which the
    // DATE line has no word for.
    AA* birthPage = nullptr;
    for (const tour::Stop& s : tour::stops())
        if (s.name == "person-birth-private-event") birthPage = s.show(*this, pd, cast);
    ASSERT_TRUE(birthPage);
    choose(birthPage, "Event Date", "similar to");
    apply(birthPage, "Event Date");
    picture("every-value-similar-date");
    leave(birthPage);

    // What the store holds now, and after the round trip.
    auto held = [](PL& store, int person, int partner, int otherPartner) {
        std::vector<std::string> out;
        Ref<PA> p = store.get(person);
        if (!p) return std::vector<std::string>{"(no person)"};
        Ref<BB> surnames = p->peekIds(rec::person::slot::SURNAMES);
        Ref<PA> h = surnames && surnames->size() > 0 ? store.get(surnames->get(0)) : nullptr;
        out.push_back("surname type " + std::to_string(h ? h->type2 : -1));
        for (int i = 1; surnames && i < surnames->size(); ++i)
            if (Ref<PA> m = store.get(surnames->get(i)))
                out.push_back("surname " + utf8(m->user->get(rec::name::user::NAME)) + " type " +
                              std::to_string(m->type2));
        Ref<BB> titles = p->peekIds(rec::person::slot::TITLES);
        for (int i = 0; titles && i < titles->size(); ++i)
            if (Ref<PA> t = store.get(titles->get(i)))
                out.push_back("title " + utf8(t->user->get(rec::name::user::NAME)) + " position " +
                              std::to_string(t->type2));
        Ref<PA> birth = store.get(p->peekIntValue(rec::person::slot::BIRTH_EVENT));
        out.push_back("birth qualifier " + std::to_string(birth ? birth->sdp->date1type : -1) + " " +
                      utf8(birth ? birth->sdp->date1 : CharArray()));
        Ref<PA> man = store.get(partner);
        out.push_back("partner sex " + std::to_string(man ? man->type2 : -1));
        Ref<BB> couples = man ? man->peekIds(rec::person::slot::COUPLES) : nullptr;
        for (int i = 0; couples && i < couples->size(); ++i)
            if (Ref<PA> c = store.get(couples->get(i));
                c && c->peekIntValue(rec::couple::slot::MALE_PARTNER) == partner &&
                c->peekIntValue(rec::couple::slot::FEMALE_PARTNER) == otherPartner && c->fwdiid)
                out.push_back("couple type " + std::to_string(c->type2) + " " +
                              utf8(c->user->get(rec::couple::user::OTHER_COUPLE_TYPE)));
        return out;
    };
    const std::vector<std::string> given = held(pl, cast.rich, husband, wife);
    ASSERT_EQ(given.front(), "surname type " + std::to_string(rec::code::surnametype::BIRTH_MATRONYM));
    const std::string marriage = std::to_string(rec::code::surnametype::NARRATIVE);
    ASSERT_NE(std::find(given.begin(), given.end(), "surname Dupont type " + marriage), given.end());
    ASSERT_NE(std::find(given.begin(), given.end(),
                        "title Sire position " + std::to_string(rec::code::titlepos::IN_FIX)),
              given.end());
    ASSERT_NE(std::find(given.begin(), given.end(), "partner sex 0"), given.end());
    ASSERT_NE(std::find_if(given.begin(), given.end(),
                           [](const std::string& l) {
                               return l.rfind("birth qualifier " + std::to_string(RB::SIM) + " ", 0) == 0;
                           }),
              given.end());
    ASSERT_NE(std::find(given.begin(), given.end(),
                        "couple type " + std::to_string(rec::code::coupletype::OTHER) + " MARRIAGE"),
              given.end());

    PD* again = exportCloseAndLoad(boxes, "bourbon.ged", "name-choices.ged");
    ASSERT_TRUE(again);
    PL& back = *again->getFile();
    std::map<int, int> moved = RoadCast::movedPersons(back);
    EXPECT_EQ(held(back, moved[cast.rich], moved[husband], moved[wife]), given);
    closeFile(fileWindow("name-choices.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}
