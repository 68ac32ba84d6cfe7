// app/editors/events/PQ_events_tab.cpp - PQ: what the Events tab lists, makes, opens and refuses to
// delete.
#include "app/editors/events/PQ_events_tab.h"

#include "app/editors/editor_support.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"

namespace stirpola {

using namespace vexomir;

namespace {
// Adapts the shared two-list tab to events and adds two things of its own. After the base class
// has handled a record event, the affected rows are written again with the event line that the
// list fills use. Before a private event is deleted, the owner is checked for a birth, death,
// burial or marriage that still names it. Files are attached by filling the whole-file list first
// and handing the store to the base class afterwards.
TwoListTab::Kind eventKind() {
    TwoListTab::Kind k{};
    k.global = u'T';
    k.priv = u'O';
    k.word = "Event";
    k.globalHeading = "GLOBAL EVENTS";
    k.privateHeading = "PRIVATE EVENTS";
    k.globalNav = "Global Event";
    k.privateNav = "Pr Event";
    k.otherNav = nullptr;
    k.personSlot = rec::person::slot::PRIVATE_EVENTS;
    k.coupleSlot = rec::couple::slot::PRIVATE_EVENTS;
    k.globalGroupSlot = rec::globalevent::slot::PRIVATE_GROUPS;
    k.privateGroupSlot = rec::privateevent::slot::PRIVATE_GROUPS;
    k.panelKey = QP::getInstance().PQ;
    k.capacity1 = 5000;
    k.capacity2 = 500;
    k.globalCode = "P3";
    k.privateCode = "PY";
    k.listGap = FrameMetrics::GAP4;
    k.boxGap = FrameMetrics::GAP8;
    k.buttonGap = 0;
    k.idColumns = true;
    k.edge = true;
    return k;
}
}  // namespace

PQ::PQ(bool viewonly) : TwoListTab(eventKind(), viewonly) {
    rightList()->setTitle(String("Event  (no selection)"));
}

CharArray PQ::globalText(PA& g) const {
    return EditorLines::title(g);
}

void PQ::setFile(PL* store) {
    restartKept();
    // With the latest possible time point as deadline, the clock does not interrupt the fill.
    attachFile(store, std::chrono::steady_clock::time_point::max());
}

bool PQ::attachFile(PL* store, std::chrono::steady_clock::time_point until) {
    // The base class gets the store only after a complete fill, because its whole-file view
    // expects to find the list made.
    if (!fillKept(store, until)) return false;
    TwoListTab::setFile(store);
    return true;
}

void PQ::fillGlobal(PB& list) {
    fillGlobalKept(list);
}
void PQ::fillPrivate(PB& list, const BB* ids) {
    leftNotKept(list);
    list.setEventList(getFile(), ids);
}

void PQ::personAdded(const PJ& e) {
    TwoListTab::personAdded(e);
    // Must follow the base call, which rebuilds rows with its own texts. Passing true also
    // refreshes the private events that point to a changed global event.
    followRows(e.getId1(), true);
}
void PQ::personChanged(const PJ& e) {
    TwoListTab::personChanged(e);
    followRows(e.getId1(), true);
}
void PQ::personLinked(const PJ& e) {
    TwoListTab::personLinked(e);
    // Either end of the link may be an event with a row here; followRows ignores an end of another
    // type.
    followRows(e.getId1(), false);
    followRows(e.getId2(), false);
}
void PQ::personUnLinked(const PJ& e) {
    TwoListTab::personUnLinked(e);
    followRows(e.getId1(), false);
}
void PQ::followRows(int id, bool users) {
    PL* pl = getFile();
    Ref<PA> r = pl ? pl->get(id) : nullptr;
    // Record events arrive for other record types too, and the id may no longer be in the file;
    // both cases end here.
    if (!r || (r->type != kind().global && r->type != kind().priv)) return;
    auto follow = [&](PA& x) {
        CharArray line = PB::getEventItem(pl, &x);
        // The same event may have a row in either list, so both are searched; a negative index
        // means that the list does not show it.
        for (PB* l : {leftList(), rightList()}) {
            int row = l->indexStartsWith(x.iid);  // looked up once, then acted on by its index
            if (row < 0) continue;
            l->set(row, line);
            l->getCD()->repaintRow(row);
        }
    };
    follow(*r);
    if (!users || r->type != kind().global) return;
    // If global event 40 is used by private events 51 and 52, the rows of 40, 51 and 52 are all
    // set. Users that are missing or are not private events are skipped.
    for (int k = 0; k < r->refby->size(); k++)
        if (Ref<PA> p = pl->get(r->refby->get(k)); p && p->type == kind().priv) follow(*p);
}

void PQ::fillCouples(PB& list, PA& person) {
    list.setPersonCouplesEventList(getFile(), &person);
}
void PQ::fillPartners(PB& list, PA& couple) {
    list.setPartnersEventList(getFile(), &couple);
}

Ref<RecordEditor> PQ::makeGlobalEditor(LC* lc, bool viewonly) {
    return make<P3>(lc, viewonly);
}
Ref<RecordEditor> PQ::makePrivateEditor(LC* lc, bool viewonly) {
    return make<PY>(lc, viewonly);
}

CharArray PQ::initGlobal(PA& g) {
    g.user->set(rec::globalevent::user::EVENT_NAME, String("New Global Event"));
    return String("New Global Event").toCharArray();
}

CharArray PQ::initPrivate(PA& p) {
    p.type3 = 0;
    // The text is stored in the record and also returned, as for a new global event.
    p.user->set(rec::MAIN_TEXT, String("New Private Event"));
    return String("New Private Event").toCharArray();
}

// Returns true to refuse the deletion. If a person's BIRTH_EVENT slot holds 51 and event 51 is to
// go, message 144 is shown with "51" and "Birth". Slots are only peeked at, and an event that the
// owner does not name in one of these roles gives false without a message.
bool PQ::refusePrivateDelete(PA& owner, PA& p) {
    const char* what = nullptr;
    if (owner.type == u'D') {
        namespace ps = rec::person::slot;
        if (owner.peekIntValue(ps::BIRTH_EVENT) == p.iid)
            what = "Birth";
        else if (owner.peekIntValue(ps::DEATH_EVENT) == p.iid)
            what = "Death";
        else if (owner.peekIntValue(ps::BURIAL_EVENT) == p.iid)
            what = "Burial";
    } else if (owner.type == u'E' && owner.fwdiid == p.iid) {
        // The couple's marriage event: deleting it would leave the couple naming a lost record.
        what = "Marriage";
    }
    if (!what) return false;
    EditorMessages::info(*this, 144, {EditorMessages::plain(p.iid), String(what)});
    return true;
}

// Only writes to the run log; it has no result that could stop the deletion.
void PQ::sharedDelete(PA& p) {
    RunLog::line("Refby size for private item > 1, id: " + std::to_string(p.iid));
}

}  // namespace stirpola
