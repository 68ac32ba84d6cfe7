// tests/app/frame/editor_tour.h - EditorTour, the running program taken through every editor and
// every tab of it as a user reaches them (the person's ten tabs, the couple, the evidence editor's
// tabs, the archive, the global event, address and group editors, the private event, address,
// evidence and group editors, the note record and the task), each with a record shown or with
// none; and the list of a page's inputs, each with its panel and its field, with its editable and
// enabled state.
//
// Use: derive the test's fixture from EditorTour, start it with startTour (bourbon.ged in the data
// folder, view-only or not), load the file with loadNavigator, find its records with Cast, and
// visit tour::stops() in their order: each stop's show brings its page up from any other page and
// returns the component that holds it (null when the stop has nothing to show in this mode, e.g. a
// group to be made in view-only mode). tour::inputs lists what the page offers the hand;
// tour::differences compares two such lists.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/editors/PN_groups_tab.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/attachment_panel.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/evidence/evidence_scroll.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/person_tab_support.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/every_input.h"
#include "tests/app/frame/main_road_fixture.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/controls/button_base.h"
#include "toolkit/controls/toggle_base.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/parts_field.h"

namespace stirpola {
namespace tour {

using namespace vexomir;

/// One input a page offers: the panel it belongs to (the path of the program's panels from the
/// page down, "P1/PX/PI"), its field ("PI.other5" for a detail form's cell, else its kind and
/// place in the panel, "ED#0", "CP#2 [1 Add]"), and its state.
struct Input {
    std::string panel;
    std::string field;
    AA* widget = nullptr;
    bool editable = false;  ///< takes typing (entry fields and text areas; else as `enabled`)
    bool enabled = false;

    std::string key() const { return panel + " " + field; }
    std::string state() const {
        return std::string(editable ? "editable" : "read-only") + ", " + (enabled ? "enabled" : "disabled");
    }
};

/// The detail form's field names, in the order of PI::Field.
inline const char* formFieldName(int f) {
    static const char* const names[] = {
        "lab0",        "lab1",          "lab1a",       "lab2",         "id",          "parid",
        "ea1",         "ea2",           "ea3",         "ea4",          "ea5",         "other1",
        "other2",      "other3",        "other4",      "other5",       "name1",       "name2",
        "name3",       "name4",         "name5",       "title",        "shortdesc",   "fulldesc",
        "sdate1",      "sdate2",        "edate1",      "edate2",       "sdate1type",  "sdate2type",
        "edate1type",  "edate2type",    "snarrative1", "snarrative2",  "enarrative1", "enarrative2",
        "time",        "exc",           "confi",       "gconfi",       "exclab",      "esname",
        "eknownas",    "enarr",         "etitle",      "enationality", "ereligion",   "eeducation",
        "eoccupation", "eaddress",      "esex",        "maleid",       "malename",    "malefnames",
        "maledob",     "femaleid",      "femalename",  "femalefnames", "femaledob",   "nchild",
        "nuse",        "ngrp",          "nknownas",    "surref",       "assoc",       "prefix",
        "mononame",    "sndx",          "sarchid",     "condition",    "condother",   "security",
        "secother",    "prstatus",      "prweight",    "endreason",    "name3lati",   "name3long",
        "name3utm",    "name3mapother", "cg1",         "cg2"};
    static_assert(sizeof(names) / sizeof(names[0]) == PI::FIELD_COUNT, "one name per field");
    return f >= 0 && f < PI::FIELD_COUNT ? names[f] : "?";
}

/// Whether c is one of the program's panels (not a toolkit part): a detail form, an editor, a
/// person tab, a navigator page or another panel of the program's own (two-letter class names
/// from P, Q, R and S, and the named cards).
inline bool isPanel(AA* c) {
    if (dynamic_cast<PI*>(c) || dynamic_cast<RecordEditor*>(c) || dynamic_cast<PersonTab*>(c) ||
        dynamic_cast<AttachmentPanel*>(c) || dynamic_cast<NavigatorPage*>(c))
        return true;
    std::string n = c->className();
    return n.size() == 2 && (n[0] == 'P' || n[0] == 'Q' || n[0] == 'R' || n[0] == 'S');
}

namespace detail {
inline void collect(AA* c, const std::string& panel, PI* form, std::map<std::string, int>& counts,
                    std::vector<Input>& out, const std::string& owner = "") {
    if (!c || !c->isVisible()) return;
    std::string here = panel;
    PI* pi = form;
    if (isPanel(c)) {
        here = panel.empty() ? std::string(c->className()) : panel + "/" + c->className();
        if (auto* p = dynamic_cast<PI*>(c)) pi = p;
    }
    auto named = [&](const char* kind) {
        if (pi && owner.empty())
            for (int f = 0; f < PI::FIELD_COUNT; f++)
                if (pi->widget(static_cast<PI::Field>(f)) == c) return std::string("PI.") + formFieldName(f);
        std::string base = owner.empty() ? std::string(kind) : owner + "." + kind;
        return base + "#" + std::to_string(counts[here + " " + base]++);
    };
    // Offered to the hand: showing and of some size (a scroll bar an empty pane keeps at no
    // size is not).
    const bool offered = c->isShowing() && c->getWidth() > 0 && c->getHeight() > 0;
    auto add = [&](const std::string& field, bool editable) {
        if (offered) out.push_back({here, field, c, editable, c->isEnabled()});
    };
    if (auto* cg = dynamic_cast<CG*>(c)) return add(named("CG"), cg->isEditable());
    if (auto* ci = dynamic_cast<CI*>(c)) return add(named("CI"), ci->isEditable());
    if (dynamic_cast<EA*>(c)) return add(named("EA"), c->isEnabled());
    if (auto* b = dynamic_cast<CP*>(c))
        return add(named("CP") + " [" + b->getText().toUtf8() + "]", c->isEnabled());
    if (dynamic_cast<ButtonBase*>(c) || dynamic_cast<ToggleBase*>(c))
        return add(named(c->className()), c->isEnabled());
    // The parts of a composite input are named after it: "PI.sdate1.CG#0", "ED#1.CI#0".
    std::string inner = owner;
    if (dynamic_cast<ED*>(c) || dynamic_cast<PartsField*>(c)) {
        inner = named(c->className());
        if (!offered) return;
        out.push_back({here, inner, c, c->isEnabled(), c->isEnabled()});
    }
    for (int i = 0; i < c->getComponentCount(); i++)
        collect(c->getComponent(i).get(), here, pi, counts, out, inner);
}
}  // namespace detail

/// The showing inputs under `page` (entry fields, text areas, combo boxes, buttons, check boxes,
/// the notes editors and the date, time and position fields with their parts), in the order a
/// hand meets them, each with its panel and field.
inline std::vector<Input> inputs(AA* page) {
    std::vector<Input> out;
    std::map<std::string, int> counts;
    detail::collect(page, "", nullptr, counts, out);
    return out;
}

/// "" when the two lists hold the same inputs in the same states; else one line per input that
/// differs ("P1/PX/PI PI.other5: fresh read-only, disabled, now editable, enabled") and, with
/// `sameSet`, per input in one list only (without it, pages of two font sizes are compared: a
/// scroll bar the larger one needs is no difference).
inline std::string differences(const std::vector<Input>& fresh, const std::vector<Input>& now,
                               bool sameSet = true) {
    std::map<std::string, const Input*> was, is;
    for (const Input& i : fresh) was[i.key()] = &i;
    for (const Input& i : now) is[i.key()] = &i;
    std::ostringstream out;
    for (const auto& [key, i] : was) {
        auto n = is.find(key);
        if (n == is.end()) {
            if (sameSet) out << "  " << key << ": shown fresh (" << i->state() << "), now missing\n";
        } else if (n->second->editable != i->editable || n->second->enabled != i->enabled) {
            out << "  " << key << ": fresh " << i->state() << ", now " << n->second->state() << "\n";
        }
    }
    for (const auto& [key, n] : is)
        if (sameSet && !was.count(key))
            out << "  " << key << ": not shown fresh, now shown (" << n->state() << ")\n";
    return out.str();
}

/// "" when the two pictures are the same outside the rectangles `leftOut`, else how they differ.
/// The text cursor blinks on its own clock: upright strokes of at most a row's height in a few
/// columns are no difference.
inline std::string pictureDifference(const Ref<RasterImage>& a, const Ref<RasterImage>& b,
                                     const std::vector<Rectangle>& leftOut = {}) {
    auto out = [&](int x, int y) {
        for (const Rectangle& r : leftOut)
            if (r.contains(x, y)) return true;
        return false;
    };
    if (a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight())
        return "sizes " + std::to_string(a->getWidth()) + "x" + std::to_string(a->getHeight()) + " and " +
               std::to_string(b->getWidth()) + "x" + std::to_string(b->getHeight());
    std::map<int, int> columns;
    int differ = 0, top = a->getHeight(), bottom = -1;
    for (int y = 0; y < a->getHeight(); y++)
        for (int x = 0; x < a->getWidth(); x++)
            if ((a->getRGB(x, y) & 0xFFFFFF) != (b->getRGB(x, y) & 0xFFFFFF) && !out(x, y)) {
                differ++;
                columns[x]++;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    bool cursorOnly = columns.size() <= 4;
    for (auto& [x, n] : columns) cursorOnly = cursorOnly && n < 40;
    if (differ == 0 || cursorOnly) return "";
    return std::to_string(differ) + " pixels in columns " + std::to_string(columns.begin()->first) + " to " +
           std::to_string(columns.rbegin()->first) + ", rows " + std::to_string(top) + " to " +
           std::to_string(bottom);
}

/// The place of most of the person's events (a place of one event where none has more); 0 for none.
inline int placeOfMostEvents(PL& pl, int person) {
    Ref<PA> p = pl.get(person);
    Ref<BB> events = p ? p->peekIds(rec::person::slot::PRIVATE_EVENTS) : nullptr;
    Ref<PA> place;
    for (int i = 0; events && i < events->size(); ++i) {
        Ref<PA> own = pl.get(events->get(i));
        Ref<PA> event = own ? pl.get(own->fwdiid) : nullptr;
        Ref<PA> at = event ? pl.get(event->fwdiid) : nullptr;
        if (at && at->type == PC::GLOBALADDRESS && (!place || at->refby->size() > place->refby->size()))
            place = at;
    }
    return place ? place->iid : 0;
}

/// The records of bourbon.ged (or any file) the tour shows, found from the store: the person with
/// the most attached to it (`rich`: events, notes, evidence, names) and one with the least
/// (`bare`: no birth, death or burial event), a couple with a marriage event and one without, the
/// first source, archive and note record.
struct Cast {
    int rich = 0, bare = 0, married = 0, unmarried = 0, source = 0, archive = 0, note = 0;
    explicit Cast(PL& pl) {
        namespace ps = rec::person::slot;
        int most = -1, least = 1 << 30;
        for (int id : pl.indexKeysToSortedIntArray(PC::PERSON)) {
            Ref<PA> p = pl.get(id);
            Ref<BB> events = p->peekIds(ps::PRIVATE_EVENTS);
            const int specials = (p->peekIntValue(ps::BIRTH_EVENT) != 0) +
                                 (p->peekIntValue(ps::DEATH_EVENT) != 0) +
                                 (p->peekIntValue(ps::BURIAL_EVENT) != 0);
            const int n = p->noteid->size() + p->evidid->size() + (events ? events->size() : 0) + specials;
            if (specials == 3 && n > most) most = n, rich = id;
            if (n < least) least = n, bare = id;
        }
        for (int id : pl.indexKeysToSortedIntArray(PC::COUPLE)) {
            Ref<PA> c = pl.get(id);
            if (c->fwdiid != 0 && !married) married = id;
            if (c->fwdiid == 0 && !unmarried) unmarried = id;
        }
        auto first = [&](char16_t kind) {
            IntArray ids = pl.indexKeysToSortedIntArray(kind);
            return ids.length() > 0 ? ids[0] : 0;
        };
        source = first(PC::GLOBALEVIDENCE);
        archive = first(u'X');
        note = first(u'C');
    }
};

/// A record shown, or none (the page of a record with nothing of that kind).
enum class State { Record, Empty };

class Tourist;

/// One stop of the tour: its name ("person-rich-3-death"), its state and how a user brings it up
/// from any page; show returns the component of the page (null: nothing to show in this mode).
struct Stop {
    std::string name;
    State state;
    std::function<AA*(Tourist&, PD*, const Cast&)> show;
};

/// The hand's moves the stops use.
class Tourist : public MainRoadTest {
protected:
    /// Nothing started: the test starts the program with startTour.
    void SetUp() override { frametest::DataFolderTest::SetUp(); }

public:
    using MainRoadTest::chooseLine;
    using MainRoadTest::click;
    using MainRoadTest::clickCentre;
    using MainRoadTest::ctrlKey;
    using MainRoadTest::openLine;
    using MainRoadTest::openShown;
    using MainRoadTest::settle;

    /// The part of a date, time or position field change() typed into, by field.
    std::map<AA*, CG*> typedPart_;

    /// The user's change of an input: typing at the end of a text (digits where letters are
    /// refused), another digit in a date's or time's last part, the next choice (the one before
    /// at the end of the list), a line at the end of a text area, a click on a check box.
    void change(const everyinput::Input& in, int round) {
        reach(in.widget);
        const std::u16string word = round == 1 ? u"Zq" : round == 2 ? u"Wy" : u"Xk";
        switch (in.kind) {
            case everyinput::Kind::Text: {
                auto* cg = static_cast<CG*>(in.widget);
                std::string was = everyinput::shown(in);
                clickCentre(cg);
                key(KeyEvent::VK_END);
                typeText(word);
                if (everyinput::shown(in) == was) {
                    cg->selectAll();
                    typeText(std::u16string(1, static_cast<char16_t>(u'0' + round)));
                }
                return;
            }
            case everyinput::Kind::Parts: {
                auto* pf = static_cast<PartsField*>(in.widget);
                // An empty date is given a whole one, as a user types it.
                if (auto* en = dynamic_cast<EN*>(pf); en && en->getLength() == 0) {
                    typeDate(*en, u"1701", u"02", std::u16string(u"0") + static_cast<char16_t>(u'0' + round));
                    typedPart_[pf] = en->part(2);
                    return;
                }
                // The last part in the row (the day of a date, the minutes of a time) given
                // another digit; a part that takes no digit (the hemisphere of a position) lets
                // the part before it take one.
                std::vector<CG*> parts;
                for (int i = 0; i < pf->getComponentCount(); ++i)
                    if (auto* cg = dynamic_cast<CG*>(pf->getComponent(i).get())) parts.push_back(cg);
                const std::string was = everyinput::shown(in);
                for (auto it = parts.rbegin(); it != parts.rend() && everyinput::shown(in) == was; ++it) {
                    std::string before = everyinput::utf8((*it)->getChars());
                    clickCentre(*it);
                    (*it)->selectAll();
                    for (char16_t d : {u'1', u'2', u'3'})
                        if (before != std::string(1, static_cast<char>(d))) {
                            typeText(std::u16string(1, d));
                            break;
                        }
                    typedPart_[pf] = *it;
                }
                return;
            }
            case everyinput::Kind::Choice: {
                auto* ea = static_cast<EA*>(in.widget);
                bool up = ea->getSelectedIndex() + 1 >= ea->dataSize();
                clickCentre(ea->getArrow());
                key(up ? KeyEvent::VK_UP : KeyEvent::VK_DOWN);
                key(KeyEvent::VK_ENTER, 0, u'\n');
                return;
            }
            case everyinput::Kind::Area: {
                auto* ci = static_cast<CI*>(in.widget);
                click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
                key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
                key(KeyEvent::VK_ENTER, 0, u'\n');
                typeText(word);
                return;
            }
            case everyinput::Kind::Toggle:
                clickCentre(in.widget);
                return;
            case everyinput::Kind::Chooser: {  // a new choice typed and taken with Enter (the chooser's Add)
                CG* field = static_cast<EF*>(in.widget)->getField();
                clickCentre(field);
                field->selectAll();
                typeText(word);
                key(KeyEvent::VK_ENTER, 0, u'\n');
                return;
            }
        }
    }

    /// Whether the middle of c shows inside every panel around it (not scrolled out of sight).
    bool inSight(AA* c) {
        Point p = at(c, c->getWidth() / 2, c->getHeight() / 2);
        for (AA* a = c->getParent(); a && !a->isRootPane(); a = a->getParent()) {
            Point o = at(a, 0, 0);
            if (p.x < o.x || p.y < o.y || p.x >= o.x + a->getWidth() || p.y >= o.y + a->getHeight())
                return false;
        }
        return true;
    }
    /// The input brought into sight as a user does: the wheel over the scroll pane around it,
    /// down and then up; the arrows of the evidence tabs' bars (a form wider or taller than the
    /// tab at a large font step).
    void reach(AA* c) {
        for (AA* a = c->getParent(); a; a = a->getParent())
            if (auto* box = dynamic_cast<EvidenceScroll*>(a))
                for (EL* bar : {box->sideBar(), box->bar()}) {
                    const bool sideways = bar == box->sideBar();
                    for (int k = 0; bar && bar->isShowing() && k < 400; ++k) {
                        Point p = at(c, c->getWidth() / 2, c->getHeight() / 2), o = at(box->portal(), 0, 0);
                        int at = sideways ? p.x - o.x : p.y - o.y;
                        int room = sideways ? box->portal()->getWidth() : box->portal()->getHeight();
                        if (at >= 0 && at < room) break;
                        clickCentre(at < 0 ? bar->towardsHomeArrow() : bar->awayFromHomeArrow());
                    }
                }
        EM* em = nullptr;
        for (AA* a = c->getParent(); a && !em; a = a->getParent()) em = dynamic_cast<EM*>(a);
        for (int k = 0; em && k < 40 && !inSight(c); ++k) wheel(em, k < 20 ? 1 : -1);
    }

    /// The program started with `files` in its data folder, view-only or not.
    void startTour(std::initializer_list<const char*> files, bool viewOnly) {
        if (viewOnly)
            startWithData(files, {"viewonly=y"});
        else
            startWithData(files);
    }
    /// The pointer rested on the navigator's status line, off every button (a button under the
    /// pointer shows so).
    void pointerAway(PD* pd) {
        Point p = at(pd->getStatus(), 2, 2);
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x,
                                       p.y, 0, false));
        settle();
    }
    /// Options > "Colour Theme" > `entry` with the mouse; the menu, which stays open for the next
    /// choice, closed with its "Dismiss menu".
    void chooseColourTheme(const std::string& entry) {
        chooseOption("Colour Theme", entry);
        if (AA* dismiss = rz->findMenuEntry({"Options", "Dismiss menu"}); dismiss && dismiss->isShowing())
            clickCentre(dismiss);
    }
    /// As a click on a tab of a tab panel does: the page, its tab marked, its receivers told.
    void showTab(CH* tabs, int index) {
        if (tabs->requestTabChange(index)) tabs->sendGenericEvent();
        tabs->repaintBorder();
        settle();
    }
    /// The whole file made current (from any page), the navigator's tab `key` shown.
    void wholeFile(PD* pd, char16_t key) {
        if (pd->getCurrentPerson()) {
            ctrlKey(u'S');
            clickCentre(pd->button("Whole File"));
        }
        ctrlKey(key);
    }
    /// Person `id` made current from the Selection tab and the navigator's tab `key` shown.
    void person(PD* pd, int id, char16_t key) {
        ctrlKey(u'S');
        openShown(pd->getPeopleList(), id);
        ctrlKey(key);
    }
    /// The person's tab `index` (0 "1. Summary" to 9 "10. Medical") on the Persons tab.
    AA* personTab(PD* pd, int id, int index) {
        person(pd, id, u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        if (!p1) return nullptr;
        showTab(p1->tabs(), index);
        return p1;
    }
    /// Back from the editor a card layout shows to the lists under it, with the editor's
    /// "Return" (the same page again shows no new current record).
    void backToLists(LC* cards) {
        for (int i = 0; i < 3 && cards; i++) {
            auto* editor = dynamic_cast<RecordEditor*>(cards->getVisibleObject());
            if (!editor || !editor->returnButton()->isEnabled()) return;
            clickCentre(editor->returnButton());
        }
    }
    /// Line `row` of a list opened (double click); `page` when the list has that line, else null.
    AA* openRow(PB* list, int row, AA* page) {
        if (!list || list->getCD()->getDataSize() <= row) return nullptr;
        list->setSelectedIndex(row);
        settle();
        openLine(list, row);
        return page;
    }
    /// The evidence editor's template type `kind` chosen as a user does: the list opened, stepped
    /// down to it, taken. False when the box shows another kind afterwards.
    bool chooseTemplateKind(P8& p8, int kind) {
        EA* type = p8.templateType();
        clickCentre(type->getArrow());
        for (int k = type->getSelectedIndex(); k < kind; ++k) key(KeyEvent::VK_DOWN);
        key(KeyEvent::VK_ENTER, 0, u'\n');
        return type->getSelectedIndex() == kind;
    }
    /// Which inputs of a page a user edits there (null: every input).
    using Edits = std::function<bool(AA* page, const everyinput::Input&)>;
    static std::vector<everyinput::Input> edited(AA* page, const Edits& edits = nullptr) {
        std::vector<everyinput::Input> ins, out;
        everyinput::collect(page, ins);
        for (const everyinput::Input& in : ins)
            if (!edits || edits(page, in)) out.push_back(in);
        return out;
    }
    /// Every input of `page` that its user edits changed as a user does (`round` 1, 2 or 3) and
    /// applied input by input where its editor's "Apply" lights; each input that shows what it
    /// showed before goes to `untaken` as "page / field".
    void changeEveryInput(AA* page, const std::string& name, std::ostream& untaken, int round = 1,
                          const Edits& edits = nullptr) {
        const size_t n = edited(page, edits).size();
        for (size_t i = 0; i < n; ++i) {
            std::vector<everyinput::Input> now = edited(page, edits);
            if (i >= now.size()) break;
            const std::string was = everyinput::shown(now[i]);
            change(now[i], round);
            const everyinput::Owner o = everyinput::ownerOf(now[i].widget);
            if (o.apply && o.apply->isEnabled()) clickCentre(o.apply);
            if (everyinput::shown(now[i]) == was) untaken << "\n  " << name << " / " << now[i].name;
        }
    }
    /// What every input of the page that its user edits shows, one line each ("field: text").
    static std::vector<std::string> shownOn(AA* page, const Edits& edits = nullptr) {
        std::vector<std::string> out;
        for (const everyinput::Input& in : edited(page, edits)) out.push_back(in.name + ": " + everyinput::shown(in));
        return out;
    }
    /// The Return of the editor shown on the page, clicked where it is lit.
    void leave(AA* page) {
        std::vector<everyinput::Input> ins;
        everyinput::collect(page, ins);
        for (const everyinput::Input& in : ins)
            if (everyinput::Owner o = everyinput::ownerOf(in.widget);
                o.editor && o.editor->returnButton()->isEnabled()) {
                clickCentre(o.editor->returnButton());
                return;
            }
    }
    /// The first line of a list opened, made with `add` (when it is enabled) while the list is
    /// empty.
    AA* openOrAdd(PB* list, CP* add, AA* page) {
        if (list && list->getCD()->getDataSize() == 0 && add && add->isEnabled() && add->isShowing())
            clickCentre(add);
        return openRow(list, 0, page);
    }
};

/// Person tab captions in their order, for the stop names.
inline const char* const kPersonTabs[] = {"1-summary", "2-birth",  "3-death",   "4-burial",     "5-parents",
                                          "6-couples", "7-naming", "8-culture", "9-occupation", "10-medical"};

/// Every stop, in the order a tour visits them (each one's show works from any page).
inline std::vector<Stop> stops() {
    std::vector<Stop> v;
    for (int tab = 0; tab < 10; tab++) {
        v.push_back({std::string("person-") + kPersonTabs[tab], State::Record,
                     [tab](Tourist& t, PD* pd, const Cast& c) { return t.personTab(pd, c.rich, tab); }});
        v.push_back({std::string("bare-person-") + kPersonTabs[tab], State::Empty,
                     [tab](Tourist& t, PD* pd, const Cast& c) { return t.personTab(pd, c.bare, tab); }});
    }
    // The birth tab's private event in its editor ("1 View...").
    v.push_back({"person-birth-private-event", State::Record, [](Tourist& t, PD* pd, const Cast& c) -> AA* {
                     auto* p1 = dynamic_cast<P1*>(t.personTab(pd, c.rich, 1));
                     if (!p1 || !p1->birth()) return nullptr;
                     CP* view = nullptr;
                     for (const Input& i : inputs(p1->birth()))
                         if (i.field.find("[1 View...]") != std::string::npos)
                             view = dynamic_cast<CP*>(i.widget);
                     if (!view) return nullptr;
                     t.clickCentre(view);
                     return p1;
                 }});
    auto couple = [](int Cast::*which) {
        return [which](Tourist& t, PD* pd, const Cast& c) -> AA* {
            if (!(c.*which)) return nullptr;
            t.ctrlKey(u'S');
            t.openShown(pd->getCoupleList(), c.*which);
            t.ctrlKey(u'C');
            return &pd->page(NavTab::Couples)->component();
        };
    };
    v.push_back({"couple", State::Record, couple(&Cast::married)});
    v.push_back({"couple-no-marriage", State::Empty, couple(&Cast::unmarried)});
    // The two-list tabs: a global record of the whole file, a private record of the person, and
    // the page of the person with none.
    struct ListTab {
        const char* name;
        char16_t key;
        NavTab tab;
    };
    for (ListTab lt : {ListTab{"events", u'E', NavTab::Events}, ListTab{"addresses", u'A', NavTab::Addresses},
                       ListTab{"groups", u'G', NavTab::Groups}}) {
        v.push_back(
            {std::string(lt.name) + "-global", State::Record, [lt](Tourist& t, PD* pd, const Cast&) -> AA* {
                 t.wholeFile(pd, lt.key);
                 auto* two = dynamic_cast<TwoListTab*>(pd->page(lt.tab));
                 return two ? t.openOrAdd(two->leftList(), two->addButton(), two) : nullptr;
             }});
        v.push_back({std::string(lt.name) + "-private", State::Record,
                     [lt](Tourist& t, PD* pd, const Cast& c) -> AA* {
                         t.person(pd, c.rich, lt.key);
                         auto* two = dynamic_cast<TwoListTab*>(pd->page(lt.tab));
                         return two ? t.openOrAdd(two->leftList(), two->addButton(), two) : nullptr;
                     }});
        v.push_back(
            {std::string(lt.name) + "-none", State::Empty, [lt](Tourist& t, PD* pd, const Cast& c) -> AA* {
                 t.person(pd, c.bare, lt.key);
                 return &pd->page(lt.tab)->component();
             }});
    }
    // The evidence editor's tabs, the archive, the private evidence and the person with none.
    for (int tab = 0; tab < 6; tab++)
        v.push_back({"evidence-tab-" + std::to_string(tab + 1), State::Record,
                     [tab](Tourist& t, PD* pd, const Cast& c) -> AA* {
                         t.wholeFile(pd, u'V');
                         auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
                         if (!p9 || !c.source) return nullptr;
                         if (!p9->globalEditor() || p9->globalEditor()->recordId() != c.source ||
                             p9->cards()->getVisibleObject() != p9->globalEditor())
                             t.openShown(p9->evidenceList(), c.source);
                         P8* p8 = p9->globalEditor();
                         if (!p8) return nullptr;
                         t.showTab(p8->tabs(), tab);
                         return p9;
                     }});
    v.push_back({"archive", State::Record, [](Tourist& t, PD* pd, const Cast&) -> AA* {
                     t.wholeFile(pd, u'V');
                     auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
                     if (!p9) return nullptr;
                     t.backToLists(p9->cards());
                     return t.openRow(p9->archiveList(), 0, p9);
                 }});
    v.push_back({"evidence-private", State::Record, [](Tourist& t, PD* pd, const Cast& c) -> AA* {
                     t.person(pd, c.rich, u'V');
                     auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
                     return p9 ? t.openRow(p9->evidenceList(), 0, p9) : nullptr;
                 }});
    v.push_back({"evidence-none", State::Empty, [](Tourist& t, PD* pd, const Cast& c) -> AA* {
                     t.person(pd, c.bare, u'V');
                     return &pd->page(NavTab::Evidence)->component();
                 }});
    // The note record and the task of the whole file; the person with none.
    struct Attached {
        const char* name;
        char16_t key;
        NavTab tab;
    };
    for (Attached at : {Attached{"note", u'N', NavTab::Notes}, Attached{"task", u'T', NavTab::Tasks}}) {
        v.push_back({at.name, State::Record, [at](Tourist& t, PD* pd, const Cast&) -> AA* {
                         t.wholeFile(pd, at.key);
                         auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(at.tab));
                         AttachmentPanel* ap = page ? page->panel() : nullptr;
                         return ap ? t.openOrAdd(ap->list(), ap->addButton(), page) : nullptr;
                     }});
        v.push_back(
            {std::string(at.name) + "-none", State::Empty, [at](Tourist& t, PD* pd, const Cast& c) -> AA* {
                 t.person(pd, c.bare, at.key);
                 return &pd->page(at.tab)->component();
             }});
    }
    return v;
}

}  // namespace tour
}  // namespace stirpola
