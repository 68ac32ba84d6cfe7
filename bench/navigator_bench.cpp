// bench/navigator_bench.cpp - the navigator of a large file with every tab's editor: each tab shown, the
// current person changed with each tab shown, and the single-record actions of the tabs with record
// lists (Add, a move up and down, Delete, Link through the link dialog, Unlink), the Evidence tab's
// own actions, the person and couple editors' naming and twins lists and their special event boxes
// (birth, death, burial, marriage: Add, Link through their own dialog, Unlink), each laid out and
// painted as the window would.
//   navigator_bench [benchmark flags]                      # the 100,000-person file (big_gedcom.h)
//   STIRPOLA_NAV_FILE=/tmp/pres430.ged navigator_bench     # another file (the million-person store)
//
// Every figure is one user step: the counters give its mean and its longest time in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

#include "app/editors/attachment_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/two_list_tab.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/link_dialog.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/P6_naming_tab.h"
#include "app/editors/person/R3_parents_tab.h"
#include "app/frame/navigator_page_makers.h"
#include "app/model/record_slots.h"
#include "app/navigator/PD_navigator.h"
#include "bench/editor_bench.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/core/CH_tab_panel.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;

namespace {

/// The navigator in a headless frame, attached to the file, a person of the middle of the list
/// current.
struct Scene {
    bench::HeadlessFrame hf;
    PF* pf = nullptr;
    Ref<PD> pd;
    vexomir::IntArray persons;
    int middle = 0;
    Scene() {
        setUpNavigatorPages();
        pf = std::getenv("STIRPOLA_NAV_FILE") ? bench::namedFile("STIRPOLA_NAV_FILE") : &bigFile();
        if (!pf || !pf->persons) return;
        pd = make<PD>(false);
        hf.show(pd);
        pd->setBounds(0, 0, 1180, 680);
        pd->validate();
        pd->setFile(pf->persons.get());
        persons = pf->persons->indexKeysToSortedIntArray(u'D');
        middle = persons.length() > 0 ? persons[persons.length() / 2] : 0;
        // The person with the most events of the first 20,000: the lists the actions change.
        size_t most = 0;
        for (int i = 0; i < std::min(persons.length(), 20000); ++i)
            if (Ref<PA> p = pf->persons->get(persons[i])) {
                Ref<BB> ev = p->peekIds(rec::person::slot::PRIVATE_EVENTS);
                size_t n = ev ? static_cast<size_t>(ev->size()) : 0;
                if (n > most) {
                    most = n;
                    middle = persons[i];
                }
            }
        pd->selectPerson(middle);
    }
    /// Shows the tab as a click on it does: selected, laid out and painted.
    void show(int tab) {
        pd->getTabs()->setSelectedIndex(tab);
        settle();
    }
    void settle() {
        pd->validate();
        hf.paint(*pd);
    }
};

Scene* scene(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    if (s.pd && s.persons.length() > 0) return &s;
    state.SkipWithError("the file did not load");
    return nullptr;
}

/// Mean and longest time of the steps timed with it, in ms, as counters.
struct Steps {
    double total = 0, longest = 0;
    int n = 0;
    template <class F>
    void time(F&& f) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    void add(double ms) {
        total += ms;
        longest = std::max(longest, ms);
        ++n;
    }
    void report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_ms"] = n ? total / n : 0;
        state.counters[name + "_max_ms"] = longest;
    }
};

constexpr NavTab kTabs[] = {NavTab::Persons,  NavTab::Couples, NavTab::Events,  NavTab::Addresses, NavTab::Evidence,
                            NavTab::Groups,   NavTab::Notes,   NavTab::Reports, NavTab::Tasks};

void tabArgs(benchmark::internal::Benchmark* b) {
    for (NavTab t : kTabs) b->Arg(tabIndex(t));
}

/// The tab shown from the selection page (the person current), each change timed.
void BM_TabChange(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    int tab = static_cast<int>(state.range(0));
    state.SetLabel(navTabInfo(tabAt(tab)).title);
    Steps steps;
    for (auto _ : state) {
        s->show(tabIndex(NavTab::Selection));
        steps.time([&] { s->show(tab); });
    }
    steps.report(state, "change");
}
BENCHMARK(BM_TabChange)->Apply(tabArgs)->Unit(benchmark::kMillisecond)->Iterations(10);

/// With the tab shown, 200 persons spread over the list made current one after the other (as a
/// click in the persons list does; every page is told), each change timed.
void BM_CurrentPersonChange(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    int tab = static_cast<int>(state.range(0));
    state.SetLabel(navTabInfo(tabAt(tab)).title);
    s->show(tab);
    Steps steps;
    int n = s->persons.length(), step = std::max(1, n / 200);
    for (auto _ : state)
        for (int i = 0; i < n; i += step)
            steps.time([&] {
                s->pd->selectPerson(s->persons[i]);
                s->settle();
            });
    steps.report(state, "change");
    s->pd->selectPerson(s->middle);
}
BENCHMARK(BM_CurrentPersonChange)->Apply(tabArgs)->Unit(benchmark::kMillisecond)->Iterations(1);

/// One click of a button of the tab, laid out and painted.
void click(Scene& s, vexomir::CP* b) {
    b->doClick();
    s.settle();
}

/// Shows the tab with the person of the scene current (range(1) 0) or the whole file (1, the
/// lists of every record of the kind); false when the page is not of the kind wanted.
void prepare(Scene& s, benchmark::State& state, bool& whole) {
    int tab = static_cast<int>(state.range(0));
    whole = state.range(1) != 0;
    state.SetLabel(std::string(navTabInfo(tabAt(tab)).title) + (whole ? ", whole file" : ", one person"));
    if (whole)
        s.pd->selectWholeFile();
    else
        s.pd->selectPerson(s.middle);
    s.show(tab);
}

void listArgs(benchmark::internal::Benchmark* b, std::initializer_list<NavTab> tabs) {
    for (NavTab t : tabs)
        for (int whole : {0, 1}) b->Args({tabIndex(t), whole});
}

/// Rounds of the actions of a tab with a list and Add, Move Up, Move Down and Delete buttons,
/// on the current person's list or the whole file's: Add (the new line selected), a move up and
/// a move down (the person's list only), Delete (confirmed), and where the tab has one, on a
/// person's list Add then Unlink; each timed. `not_removed` 0: every added line went again.
template <class Tab, class List>
void listRounds(Scene& s, benchmark::State& state, Tab& t, bool whole, List* list, vexomir::CP* unlinkButton) {
    bench::AnswerBoxes yes("Yes");
    bool unlinks = unlinkButton && !whole;
    Steps add, up, down, del, unlink;
    int before = list->dataSize(), lost = 0;
    for (auto _ : state) {
        add.time([&] { click(s, t.addButton()); });
        if (!whole) {
            up.time([&] { click(s, t.moveUpButton()); });
            down.time([&] { click(s, t.moveDownButton()); });
        }
        del.time([&] { click(s, t.deleteButton()); });
        if (unlinks) {
            add.time([&] { click(s, t.addButton()); });
            unlink.time([&] { click(s, unlinkButton); });
        }
        lost += list->dataSize() != before;
    }
    add.report(state, "add");
    if (!whole) {
        up.report(state, "up");
        down.report(state, "down");
    }
    if (unlinks) unlink.report(state, "unlink");
    del.report(state, "delete");
    state.counters["lines"] = before;
    state.counters["not_removed"] = lost;
}

/// The actions of a two-list tab (Events, Addresses, Groups) on the current person's list or
/// the whole file's: Add (the new line selected), a move up and a move down (the person's list
/// only), Delete (confirmed); each timed.
void BM_TwoListActions(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    bool whole = false;
    prepare(*s, state, whole);
    int tab = static_cast<int>(state.range(0));
    auto* t = dynamic_cast<TwoListTab*>(&s->pd->page(tabAt(tab))->component());
    if (!t) {
        state.SkipWithError("not a two-list tab");
        return;
    }
    listRounds(*s, state, *t, whole, t->leftList(), nullptr);
}
BENCHMARK(BM_TwoListActions)
    ->Apply([](benchmark::internal::Benchmark* b) { listArgs(b, {NavTab::Events, NavTab::Addresses, NavTab::Groups}); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

/// The Notes or Tasks tab of the benchmark's argument, prepared; null (the run skipped) for
/// another tab.
AttachmentPanel* attachmentTab(Scene& s, benchmark::State& state, bool& whole) {
    prepare(s, state, whole);
    int tab = static_cast<int>(state.range(0));
    auto* page = dynamic_cast<AttachmentTabPage*>(s.pd->page(tabAt(tab)));
    AttachmentPanel* t = page ? page->panel() : nullptr;
    if (!t) state.SkipWithError("not a notes or tasks tab");
    return t;
}

/// The actions of the Notes and Tasks tabs on the current person's list or the whole file's:
/// Add, a move up, a move down, Delete (confirmed), and on a person's list Add then Unlink;
/// each timed.
void BM_AttachmentActions(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    bool whole = false;
    AttachmentPanel* t = attachmentTab(*s, state, whole);
    if (!t) return;
    listRounds(*s, state, *t, whole, t->list(), t->unlinkButton());
}
BENCHMARK(BM_AttachmentActions)
    ->Apply([](benchmark::internal::Benchmark* b) { listArgs(b, {NavTab::Notes, NavTab::Tasks}); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

/// Apply in the person editor (the current person's birth certificate mark changed first) and in
/// the couple editor (the current couple's marriage certificate mark): the record written, its
/// line in the navigator's list and every page told; each Apply timed, and the change of the
/// mark that enables it.
void BM_EditorApply(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    bool couple = state.range(0) == tabIndex(NavTab::Couples);
    state.SetLabel(couple ? "Couples" : "Persons");
    vexomir::CT* mark = nullptr;
    std::function<void()> apply;  // what the editor's Apply runs
    std::function<bool()> pending;
    if (couple) {
        vexomir::IntArray couples = s->pf->persons->indexKeysToSortedIntArray(PC::COUPLE);
        if (couples.length() == 0) {
            state.SkipWithError("no couple");
            return;
        }
        s->pd->selectCouple(couples[couples.length() / 2]);
        auto* p2 = dynamic_cast<P2*>(&s->pd->page(NavTab::Couples)->component());
        CoupleCard* card = p2 ? p2->card() : nullptr;
        mark = card ? card->certificate() : nullptr;
        if (card) apply = [card] { card->applyButton()->doClick(); };
        pending = [p2] { return p2->changePending(); };
    } else {
        s->pd->selectPerson(s->middle);
        auto* p1 = dynamic_cast<P1*>(&s->pd->page(NavTab::Persons)->component());
        mark = p1 ? p1->birthCertificate() : nullptr;
        if (p1) apply = [p1] { p1->applyButton()->doClick(); };
        pending = [p1] { return p1->changePending(); };
    }
    if (!mark || !apply) {
        state.SkipWithError("no editor");
        return;
    }
    s->show(static_cast<int>(state.range(0)));
    Steps change, applied;
    int missed = 0;
    for (auto _ : state) {
        change.time([&] {
            mark->setSelected(!mark->isSelected());
            s->settle();
        });
        missed += !pending();
        applied.time([&] {
            apply();
            s->settle();
        });
        missed += pending();
    }
    change.report(state, "change");
    applied.report(state, "apply");
    state.counters["missed"] = missed;  // 0: each change made Apply pending and Apply cleared it
}
BENCHMARK(BM_EditorApply)
    ->Arg(tabIndex(NavTab::Persons))
    ->Arg(tabIndex(NavTab::Couples))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

/// A click as `click`, then the selection reports the lists queued delivered.
void clickAndDeliver(Scene& s, vexomir::CP* b) {
    b->doClick();
    vexomir::EventQueue::getSystemEventQueue().dispatchPending();
    s.settle();
}

/// A click whose dialog goes on filling its list after it shows: the time until the dialog is
/// painted, the fill's slices not among it (the window paints before the next slice's timer);
/// the events it queued are delivered after.
void clickAndPaint(Scene& s, vexomir::CP* b, double& ms) {
    auto t = std::chrono::steady_clock::now();
    b->doClick();
    s.settle();
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    vexomir::EventQueue::getSystemEventQueue().dispatchPending();
}

/// A line of a list selected as a click on it selects it, its reports delivered.
void pick(Scene& s, PB* list, int row) {
    list->setSelectedIndex(row);
    vexomir::EventQueue::getSystemEventQueue().dispatchPending();
    s.settle();
}

/// Rows of the dialog's list spread over it selected (`row` the last one) until one can be
/// linked, at most 50; each selection timed by `choose` when given. False when none could.
bool pickLinkable(Scene& s, LinkDialog& d, int& row, Steps* choose) {
    PB* all = d.availableList();
    int lines = all->dataSize();
    for (int tries = 0; tries < 50 && lines > 0; ++tries) {
        row = (row + std::max(1, lines / 23)) % lines;
        if (choose)
            choose->time([&] { pick(s, all, row); });
        else
            pick(s, all, row);
        if (d.linkButton()->isEnabled()) return true;
    }
    return false;
}

/// Rounds through the link dialog that `open` opens: the dialog opened (its list filled at the
/// first opening), a record not linked yet selected (the rows spread over the list; one already
/// linked passed over), Link, Unlink, and Return; each timed. `missed` 0: every Link linked,
/// every Unlink took the link away again and the host's list (`count`) came back as it was.
/// With `filling`, a dialog whose list fills after it opens (the window answering meanwhile): the
/// time from the opening's end until the list is whole is `filled`, the event loop running.
void dialogRounds(Scene& s, benchmark::State& state, vexomir::CP* openButton, const std::function<LinkDialog*()>& dialog,
                  const std::function<int()>& count, const std::function<bool()>& filling = nullptr) {
    Steps open, filled, choose, link, unlink, back;
    int before = count(), missed = 0, row = 0, lines = 0;
    for (auto _ : state) {
        if (filling) {
            double ms = 0;
            clickAndPaint(s, openButton, ms);
            open.add(ms);
        } else {
            open.time([&] { clickAndDeliver(s, openButton); });
        }
        LinkDialog* d = dialog();
        if (!d) {
            state.SkipWithError("no link dialog");
            return;
        }
        if (filling)
            filled.time([&] {
                vexomir::EventQueue::getSystemEventQueue().runUntil([&] { return !filling(); });
                s.settle();
            });
        PB* all = d->availableList();
        lines = all->dataSize();
        if (lines == 0) {
            state.SkipWithError("nothing to link");
            return;
        }
        if (!pickLinkable(s, *d, row, &choose)) {
            ++missed;
            clickAndDeliver(s, d->returnButton());
            continue;
        }
        link.time([&] { clickAndDeliver(s, d->linkButton()); });
        missed += !d->unlinkButton()->isEnabled();
        unlink.time([&] { clickAndDeliver(s, d->unlinkButton()); });
        back.time([&] { clickAndDeliver(s, d->returnButton()); });
        missed += count() != before;
    }
    open.report(state, "open");
    if (filling) filled.report(state, "filled");
    choose.report(state, "select");
    link.report(state, "link");
    unlink.report(state, "unlink");
    back.report(state, "return");
    state.counters["lines"] = lines;
    state.counters["missed"] = missed;
}

/// Link and Unlink through the link dialog of the Notes or Tasks tab, for the current person:
/// the dialog opened from the tab (its list of every record of the kind filled at the first
/// opening), a record not linked yet selected, Link, Unlink, and back to the tab; each timed.
void BM_LinkInTab(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    bool whole = false;
    AttachmentPanel* t = attachmentTab(*s, state, whole);
    if (!t) return;
    bench::AnswerBoxes yes("Yes");
    // A file without records of the kind gets a few, unlinked (as an Add then an Unlink leaves
    // them), before the count below.
    // The first opening makes the dialog and fills its list: `first_open`, then until whole.
    auto first = std::chrono::steady_clock::now();
    double opened = 0;
    clickAndPaint(*s, t->linkButton(), opened);
    if (LinkDialog* d = t->linkDialog())
        vexomir::EventQueue::getSystemEventQueue().runUntil([d] { return !d->filling(); });
    state.counters["first_open_ms"] = opened;
    state.counters["first_filled_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first).count();
    bool none = t->linkDialog() && t->linkDialog()->availableList()->dataSize() == 0;
    if (t->linkDialog()) clickAndDeliver(*s, t->linkDialog()->returnButton());
    for (int i = 0; none && i < 5; ++i) {
        clickAndDeliver(*s, t->addButton());
        clickAndDeliver(*s, t->unlinkButton());
    }
    AttachmentPanel* panel = t;
    dialogRounds(*s, state, t->linkButton(), [panel] { return panel->linkDialog(); },
                 [panel] { return panel->list()->dataSize(); });
}
BENCHMARK(BM_LinkInTab)
    ->Args({tabIndex(NavTab::Notes), 0})
    ->Args({tabIndex(NavTab::Tasks), 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

/// The private event editor's "2 Link..." (the link card of every global event) from the scene's
/// person's birth tab: the birth event made first when the person has none ("1 Add" makes it
/// linked to a new global event, "2 Unlink" in the event's editor takes that link away), then
/// rounds of the card opened (its list of every global event filled after it shows, `filled`), a
/// global event selected, Link, Unlink and Return; each timed.
void BM_LinkPrivateToGlobal(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    s->pd->selectPerson(s->middle);
    s->show(tabIndex(NavTab::Persons));
    auto* p1 = dynamic_cast<P1*>(&s->pd->page(NavTab::Persons)->component());
    PX* px = p1 ? static_cast<PX*>(p1->tab(1)) : nullptr;
    if (!px) {
        state.SkipWithError("no birth tab");
        return;
    }
    p1->tabs()->setSelectedIndex(1);
    s->settle();
    bench::AnswerBoxes yes("Yes");
    if (px->eventId() == 0) clickAndDeliver(*s, px->moreButton());  // 1 Add
    clickAndDeliver(*s, px->moreButton());                            // 1 View...
    auto* py = dynamic_cast<PY*>(px->eventEditor());
    if (!py || px->eventId() == 0) {
        state.SkipWithError("no private event editor");
        return;
    }
    const int event = px->eventId();
    auto linked = [s, event] {
        Ref<PA> e = s->pf->persons->get(event);
        return e && e->fwdiid != 0;
    };
    if (linked()) clickAndDeliver(*s, py->linkButton());  // 2 Unlink
    if (linked()) {
        state.SkipWithError("the event stayed linked");
        return;
    }
    dialogRounds(
        *s, state, py->linkButton(), [py] { return static_cast<LinkDialog*>(py->linkPanel()); },
        [linked] { return linked() ? 1 : 0; }, [py] { return py->linkPanel() && py->linkPanel()->filling(); });
    p1->tabs()->setSelectedIndex(0);
}
BENCHMARK(BM_LinkPrivateToGlobal)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The Evidence tab's own actions over the whole file (where it makes, files and deletes):
/// a new evidence record and a new archive (each selected), the evidence filed in the archive
/// (Link) and taken out again (Unlink), both deleted (confirmed); each timed.
void BM_EvidenceActions(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    s->pd->selectWholeFile();
    s->show(tabIndex(NavTab::Evidence));
    auto* p9 = dynamic_cast<P9*>(&s->pd->page(NavTab::Evidence)->component());
    if (!p9) {
        state.SkipWithError("no evidence tab");
        return;
    }
    bench::AnswerBoxes yes("Yes");
    Steps addEv, addArc, link, unlink, delEv, delArc;
    int evidence = p9->evidenceList()->dataSize(), archives = p9->archiveList()->dataSize(), missed = 0;
    for (auto _ : state) {
        addEv.time([&] { clickAndDeliver(*s, p9->button(P9::ADD1)); });
        addArc.time([&] { clickAndDeliver(*s, p9->button(P9::ADD2)); });
        missed += !p9->button(P9::LINK)->isEnabled();
        link.time([&] { clickAndDeliver(*s, p9->button(P9::LINK)); });
        missed += !p9->button(P9::UNLINK)->isEnabled();
        unlink.time([&] { clickAndDeliver(*s, p9->button(P9::UNLINK)); });
        delEv.time([&] { clickAndDeliver(*s, p9->button(P9::DEL1)); });
        delArc.time([&] { clickAndDeliver(*s, p9->button(P9::DEL2)); });
        missed += p9->evidenceList()->dataSize() != evidence || p9->archiveList()->dataSize() != archives;
    }
    addEv.report(state, "add_evidence");
    addArc.report(state, "add_archive");
    link.report(state, "link");
    unlink.report(state, "unlink");
    delEv.report(state, "delete_evidence");
    delArc.report(state, "delete_archive");
    state.counters["evidence_lines"] = evidence;
    state.counters["archive_lines"] = archives;
    state.counters["missed"] = missed;  // 0: every step could run and both lists came back
}
BENCHMARK(BM_EvidenceActions)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The person editor's Naming tab: in each of its lists (surnames, forenames, titles) Add, a
/// move up, a move down and Delete (confirmed); each timed.
void BM_NamingActions(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    s->pd->selectPerson(s->middle);
    s->show(tabIndex(NavTab::Persons));
    auto* p1 = dynamic_cast<P1*>(&s->pd->page(NavTab::Persons)->component());
    P6* p6 = p1 ? p1->naming() : nullptr;
    if (!p6) {
        state.SkipWithError("no naming tab");
        return;
    }
    p1->tabs()->setSelectedIndex(static_cast<int>(P1::TabId::Naming));
    s->settle();
    int k = static_cast<int>(state.range(0));
    state.SetLabel(k == 0 ? "surnames" : k == 1 ? "forenames" : "titles");
    bench::AnswerBoxes yes("Yes");
    Steps add, up, down, del;
    int before = p6->list(k)->dataSize(), lost = 0;
    for (auto _ : state) {
        add.time([&] { clickAndDeliver(*s, p6->addButton(k)); });
        up.time([&] { clickAndDeliver(*s, p6->moveUpButton(k)); });
        down.time([&] { clickAndDeliver(*s, p6->moveDownButton(k)); });
        del.time([&] { clickAndDeliver(*s, p6->deleteButton(k)); });
        lost += p6->list(k)->dataSize() != before;
    }
    add.report(state, "add");
    up.report(state, "up");
    down.report(state, "down");
    del.report(state, "delete");
    state.counters["lines"] = before;
    state.counters["not_deleted"] = lost;
    p1->tabs()->setSelectedIndex(0);
}
BENCHMARK(BM_NamingActions)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The couple editor showing the couple of the first 20,000 with the most of the slot's ids,
/// the Couples tab shown; null (the run skipped) without a couple or an editor.
CoupleCard* coupleWithMost(Scene& s, benchmark::State& state, int slot) {
    vexomir::IntArray couples = s.pf->persons->indexKeysToSortedIntArray(PC::COUPLE);
    int best = 0, most = -1;
    for (int i = 0; i < std::min(couples.length(), 20000); ++i)
        if (Ref<PA> c = s.pf->persons->get(couples[i])) {
            Ref<BB> ids = c->peekIds(slot);
            int n = ids ? ids->size() : 0;
            if (n > most) {
                most = n;
                best = couples[i];
            }
        }
    if (best == 0) {
        state.SkipWithError("no couple");
        return nullptr;
    }
    s.pd->selectCouple(best);
    s.show(tabIndex(NavTab::Couples));
    auto* p2 = dynamic_cast<P2*>(&s.pd->page(NavTab::Couples)->component());
    CoupleCard* card = p2 ? p2->card() : nullptr;
    if (!card) state.SkipWithError("no couple editor");
    return card;
}

/// The couple editor's twins lists: Add (the new list selected), a child of the couple selected
/// and linked into it, unlinked again, and the list deleted (confirmed); each timed. The couple
/// is the one with the most children of the first 20,000 couples.
void BM_TwinsActions(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    CoupleCard* card = coupleWithMost(*s, state, rec::couple::slot::CHILDREN);
    if (!card) return;
    bench::AnswerBoxes yes("Yes");
    Steps add, choose, link, unlink, del;
    int before = card->twins()->dataSize(), missed = 0;
    for (auto _ : state) {
        add.time([&] { clickAndDeliver(*s, card->twinsAddButton()); });
        if (card->children()->dataSize() > 0) {
            choose.time([&] { pick(*s, card->children(), 0); });
            missed += !card->twinsLinkButton()->isEnabled();
            link.time([&] { clickAndDeliver(*s, card->twinsLinkButton()); });
            missed += !card->twinsUnlinkButton()->isEnabled();
            unlink.time([&] { clickAndDeliver(*s, card->twinsUnlinkButton()); });
        }
        del.time([&] { clickAndDeliver(*s, card->twinsDeleteButton()); });
        missed += card->twins()->dataSize() != before;
    }
    add.report(state, "add");
    choose.report(state, "select_child");
    link.report(state, "link");
    unlink.report(state, "unlink");
    del.report(state, "delete");
    state.counters["children"] = card->children()->dataSize();
    state.counters["missed"] = missed;  // 0: every step could run and the twins lists came back
}
BENCHMARK(BM_TwinsActions)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Rounds of a special event box's own buttons (a person's birth, death or burial tab, the
/// couple's marriage event): the first button reads Add or View..., the second Link... or
/// Unlink. Each round: Unlink in the box (when the record has its special event), Add (a new
/// event made and linked), Unlink, Link... (the link dialog of the record's own events opened),
/// an event selected, Link, Unlink and Link in the dialog, Return; each timed. `missed` 0: every
/// step could run and the record ended each round with its special event.
void specialRounds(Scene& s, benchmark::State& state, vexomir::CP* add, vexomir::CP* link,
                   const std::function<P5*()>& dialog, const std::function<bool()>& linked) {
    bench::AnswerBoxes yes("Yes");
    Steps adds, unlinks, open, choose, links, dialogUnlink, back;
    int missed = 0, row = 0, lines = 0;
    for (auto _ : state) {
        if (linked()) unlinks.time([&] { clickAndDeliver(s, link); });
        missed += linked();
        adds.time([&] { clickAndDeliver(s, add); });
        missed += !linked();
        unlinks.time([&] { clickAndDeliver(s, link); });
        open.time([&] { clickAndDeliver(s, link); });
        P5* d = dialog();
        if (!d || !d->isShowing()) {
            state.SkipWithError("no link dialog");
            return;
        }
        PB* all = d->availableList();
        lines = all->dataSize();
        if (lines == 0) {
            state.SkipWithError("no event to link");
            return;
        }
        row = (row + 1) % lines;
        choose.time([&] { pick(s, all, row); });
        missed += !d->linkButton()->isEnabled();
        links.time([&] { clickAndDeliver(s, d->linkButton()); });
        missed += !d->unlinkButton()->isEnabled();
        dialogUnlink.time([&] { clickAndDeliver(s, d->unlinkButton()); });
        missed += linked();
        links.time([&] { clickAndDeliver(s, d->linkButton()); });
        back.time([&] { clickAndDeliver(s, d->returnButton()); });
        missed += !linked();
    }
    adds.report(state, "add");
    unlinks.report(state, "unlink");
    open.report(state, "open");
    choose.report(state, "select");
    links.report(state, "link");
    dialogUnlink.report(state, "dialog_unlink");
    back.report(state, "return");
    state.counters["events"] = lines;
    state.counters["missed"] = missed;
}

/// The special event boxes' own buttons: range(0) 1, 2, 3 the birth, death and burial tabs of
/// the person editor (the scene's person), 0 the couple editor's marriage event (the couple with
/// the most events of the first 20,000).
void BM_SpecialEventActions(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    int kind = static_cast<int>(state.range(0));
    static const char* const names[] = {"marriage", "birth", "death", "burial"};
    state.SetLabel(names[kind]);
    if (kind == 0) {
        CoupleCard* card = coupleWithMost(*s, state, rec::couple::slot::PRIVATE_EVENTS);
        if (!card) return;
        int best = card->recordId();
        auto* p2 = dynamic_cast<P2*>(&s->pd->page(NavTab::Couples)->component());
        specialRounds(
            *s, state, card->eventAddButton(), card->eventLinkButton(), [p2] { return p2->linkDialog(); },
            [s, best] {
                Ref<PA> c = s->pf->persons->get(best);
                return c && c->fwdiid != 0;
            });
        return;
    }
    s->pd->selectPerson(s->middle);
    s->show(tabIndex(NavTab::Persons));
    auto* p1 = dynamic_cast<P1*>(&s->pd->page(NavTab::Persons)->component());
    PX* px = p1 ? static_cast<PX*>(p1->tab(kind)) : nullptr;
    if (!px) {
        state.SkipWithError("no special event tab");
        return;
    }
    p1->tabs()->setSelectedIndex(kind);
    s->settle();
    int slot = kind == 1 ? rec::person::slot::BIRTH_EVENT : kind == 2 ? rec::person::slot::DEATH_EVENT
                                                                      : rec::person::slot::BURIAL_EVENT;
    int person = s->middle;
    specialRounds(*s, state, px->moreButton(), px->linkButton(), [px] { return px->linkDialog(); },
                  [s, person, slot] {
                      Ref<PA> p = s->pf->persons->get(person);
                      return p && p->peekIntValue(slot) != 0;
                  });
    p1->tabs()->setSelectedIndex(0);
}
BENCHMARK(BM_SpecialEventActions)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The person editor's assigned evidence panel (its summary tab, the scene's person): range(0) 0,
/// the Link Evidence dialog's rounds (as `dialogRounds`, over every global evidence record);
/// 1, Link in the dialog, Return, the new assignment selected in the panel and the panel's own
/// Unlink (confirmed); each timed.
void BM_EvidencePanelActions(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    s->pd->selectPerson(s->middle);
    s->show(tabIndex(NavTab::Persons));
    auto* p1 = dynamic_cast<P1*>(&s->pd->page(NavTab::Persons)->component());
    R1* r1 = p1 ? p1->evidence() : nullptr;
    if (!r1) {
        state.SkipWithError("no evidence panel");
        return;
    }
    p1->tabs()->setSelectedIndex(0);
    s->settle();
    bench::AnswerBoxes yes("Yes");
    if (state.range(0) == 0) {
        state.SetLabel("link dialog");
        dialogRounds(
            *s, state, r1->linkButton(), [r1] { return static_cast<LinkDialog*>(r1->linkDialog()); },
            [r1] { return r1->list()->dataSize(); }, [r1] { return r1->linkDialog() && r1->linkDialog()->filling(); });
        return;
    }
    state.SetLabel("panel unlink");
    Steps choose, unlink;
    int before = r1->list()->dataSize(), missed = 0, row = 0;
    for (auto _ : state) {
        clickAndDeliver(*s, r1->linkButton());
        LinkDialog* d = r1->linkDialog();
        if (d) vexomir::EventQueue::getSystemEventQueue().runUntil([d] { return !d->filling(); });
        int lines = d ? d->availableList()->dataSize() : 0;
        if (lines == 0) {
            state.SkipWithError("nothing to link");
            return;
        }
        if (pickLinkable(*s, *d, row, nullptr)) clickAndDeliver(*s, d->linkButton());
        clickAndDeliver(*s, d->returnButton());
        missed += r1->list()->dataSize() != before + 1;
        choose.time([&] { pick(*s, r1->list(), r1->list()->dataSize() - 1); });
        missed += !r1->unlinkButton()->isEnabled();
        unlink.time([&] { clickAndDeliver(*s, r1->unlinkButton()); });
        missed += r1->list()->dataSize() != before;
    }
    choose.report(state, "select");
    unlink.report(state, "unlink");
    state.counters["missed"] = missed;  // 0: every link made one assignment and Unlink took it away
}
BENCHMARK(BM_EvidencePanelActions)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The moves of the person editor's own ordered lists: range(0) 0, the person's couples (its
/// Couples tab), 1, its parentages (the Parents tab). The person is the first of the list with
/// at least two of them; its second line selected, then a move up and a move down,
/// each timed. `missed` 0: every move could run.
void BM_PersonOrderMoves(benchmark::State& state) {
    Scene* s = scene(state);
    if (!s) return;
    bool parents = state.range(0) == 1;
    state.SetLabel(parents ? "parentages" : "couples");
    int slot = parents ? rec::person::slot::PARENTAGES : rec::person::slot::COUPLES, person = 0;
    for (int i = 0; i < s->persons.length() && person == 0; ++i)
        if (Ref<PA> p = s->pf->persons->get(s->persons[i])) {
            Ref<BB> ids = p->peekIds(slot);
            if (ids && ids->size() >= 2) person = s->persons[i];
        }
    if (person == 0) {
        state.SkipWithError("no person with two of them");
        return;
    }
    s->pd->selectPerson(person);
    s->show(tabIndex(NavTab::Persons));
    auto* p1 = dynamic_cast<P1*>(&s->pd->page(NavTab::Persons)->component());
    R3* r3 = p1 ? p1->parents() : nullptr;
    if (!r3) {
        state.SkipWithError("no person editor");
        return;
    }
    p1->tabs()->setSelectedIndex(static_cast<int>(parents ? P1::TabId::Parents : P1::TabId::Couples));
    s->settle();
    PB* list = parents ? r3->list() : p1->couples();
    vexomir::CP* up = parents ? r3->moveUpButton() : p1->moveUpButton();
    vexomir::CP* down = parents ? r3->moveDownButton() : p1->moveDownButton();
    Steps choose, ups, downs;
    int missed = 0;
    for (auto _ : state) {
        choose.time([&] { pick(*s, list, 1); });
        missed += !up->isEnabled();
        ups.time([&] { clickAndDeliver(*s, up); });
        missed += !down->isEnabled();
        downs.time([&] { clickAndDeliver(*s, down); });
    }
    choose.report(state, "select");
    ups.report(state, "up");
    downs.report(state, "down");
    state.counters["lines"] = list->dataSize();
    state.counters["missed"] = missed;
    p1->tabs()->setSelectedIndex(0);
    s->pd->selectPerson(s->middle);
}
BENCHMARK(BM_PersonOrderMoves)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
