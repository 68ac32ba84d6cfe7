// tests/app/editors/events/events_real_files_test.cpp - the Events and Addresses tabs over real GEDCOM
// files: every event and address of the person with the most of them opens in its editor, with its
// global event, and the first 300 global events and addresses open, twice, without a message, a
// run-log line or a change to the file.
#include <gtest/gtest.h>

#include <chrono>

#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/events/PZ_private_address_editor.h"
#include "app/services/file_window_services.h"
#include "tests/app/editors/events/events_fixture.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

using namespace editortest;
using namespace vexomir;

namespace {

/// The person with the most private events and addresses.
Ref<PA> busiest(PL& pl) {
    IntArray ids = pl.indexKeysToSortedIntArray(u'D');
    Ref<PA> best;
    int most = -1;
    for (int i = 0; i < ids.length(); i++) {
        Ref<PA> p = pl.get(ids[i]);
        int n = 0;
        for (int s : {rec::person::slot::PRIVATE_EVENTS, rec::person::slot::PRIVATE_ADDRESSES})
            if (Ref<BB> l = p->peekIds(s)) n += l->size();
        if (n > most) {
            most = n;
            best = p;
        }
    }
    return best;
}

/// The first line where two store dumps differ, with the record line above it ("" when equal).
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t pos = 0, record = 0;
    while (pos < a.size() && pos < b.size()) {
        size_t ea = a.find('\n', pos), eb = b.find('\n', pos);
        std::string la = a.substr(pos, ea - pos), lb = b.substr(pos, eb - pos);
        if (la.rfind("type ", 0) == 0) record = pos;
        if (la != lb) return a.substr(record, a.find('\n', record) - record) + ": " + la + " / was " + lb;
        if (ea == std::string::npos || eb == std::string::npos) break;
        pos = ea + 1;
    }
    return a.size() == b.size() ? std::string() : std::string("lengths differ");
}

/// Opens every row of a list (the first `most`) in the tab's editor, steps once with Next, and
/// returns.
template <class Editor>
int openEvery(PB* list, CP* view, TwoListTab& tab, const std::function<void(Editor&)>& more, int most = 1 << 30) {
    int opened = 0;
    for (int i = 0; i < list->dataSize() && i < most; i++) {
        list->setSelectedIndex(i);
        view->doClick();
        Editor* e = dynamic_cast<Editor*>(tab.cards()->getVisibleObject());
        if (!e) {
            ADD_FAILURE() << "row " << i << " opened nothing";
            continue;
        }
        EXPECT_EQ(e->recordId(), list->getId(i));
        EXPECT_FALSE(e->applyButton()->isEnabled()) << "opening is no edit";
        more(*e);
        e->actionSignalled(e->arrows(), IT::NEXT);
        e->returnButton()->doClick();
        opened++;
    }
    return opened;
}

TEST(EventsRealFiles, EveryEventAndAddressOfAPersonOpens) {
    harness::WidgetHarness h(1000, 640);
    auto pq = h.place(make<PQ>(false), 0, 0, 1000, 640);
    auto p7 = h.place(make<P7>(false), 0, 0, 1000, 640);
    std::vector<std::string> runlog;
    RunLog::setSink([&](const std::string& l) { runlog.push_back(l); });
    for (const char* name : {"royal92.ged", "pres2020.ged"}) {
        SCOPED_TRACE(name);
        Ref<PL> pl = stirpola::testing_support::importGedcomFile(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name);
        pl->setChanged(false);
        std::string before = formtest::dumpStore(*pl);
        runlog.clear();
        harness::ScriptedBoxes boxes;  // any box fails the test
        auto start = std::chrono::steady_clock::now();
        pq->setFile(pl.get());
        p7->setFile(pl.get());
        Ref<PA> person = busiest(*pl);
        ASSERT_TRUE(person);
        int events = 0, addresses = 0, globals = 0;
        for (int round = 0; round < 2; round++) {
            pq->setCurrentPerson(person.get());
            p7->setCurrentPerson(person.get());
            events += openEvery<PY>(pq->leftList(), pq->viewButton(), *pq, [&](PY& py) {
                if (py.moreButton()->getActionValue() != IT::VIEW) return;
                py.moreButton()->doClick();
                if (P3* g = py.globalEditor(); g && pq->cards()->getVisibleObject() == g) {
                    globals++;
                    EXPECT_FALSE(g->applyButton()->isEnabled());
                    g->returnButton()->doClick();
                }
            });
            events += openEvery<PY>(pq->rightList(), pq->rightViewButton(), *pq, [](PY&) {});
            addresses += openEvery<PZ>(p7->leftList(), p7->viewButton(), *p7, [](PZ&) {});
            addresses += openEvery<PZ>(p7->rightList(), p7->rightViewButton(), *p7, [](PZ&) {});
            // The whole file: the first 300 global events and addresses.
            pq->setCurrentPerson(nullptr);
            p7->setCurrentPerson(nullptr);
            globals += openEvery<P3>(pq->leftList(), pq->viewButton(), *pq, [](P3&) {}, 300);
            globals += openEvery<P4>(p7->leftList(), p7->viewButton(), *p7, [](P4&) {}, 300);
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::cerr << name << ": " << events << " events, " << addresses << " addresses, " << globals
                  << " global records opened in " << ms << " ms\n";
        EXPECT_GT(events + addresses, 0);
        EXPECT_TRUE(boxes.transcript().empty());
        EXPECT_TRUE(runlog.empty()) << runlog.front();
        EXPECT_EQ(firstDifference(formtest::dumpStore(*pl), before), "");
        EXPECT_FALSE(pl->isChanged());
        pq->setFile(nullptr);
        p7->setFile(nullptr);
    }
    RunLog::setSink({});
}

}  // namespace
