// tests/app/model/PA_deletion_test.cpp - deletion cascades: unlinking attachments and deleting private records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/model/model_fixture.h"

namespace stirpola {

namespace {
// Keeps the store's notices as text in the order they arrive, such as "unlinked 12,7", so that a
// test can compare a whole cascade, order included, with one list. The test holds the reference
// while the store is handed the plain pointer.
struct Log : vexomir::Object, PK {
    std::vector<std::string> seen;
    void add(const char* what, const PJ& e) {
        seen.push_back(std::string(what) + " " + std::to_string(e.getId1()) + "," + std::to_string(e.getId2()));
    }
    void personDeleted(const PJ& e) override { add("deleted", e); }
    void personUnLinked(const PJ& e) override { add("unlinked", e); }
};
}  // namespace

TEST(PADeletion, DeleteGeneralUnlinksOnlyTasksAndNotes) {
    testing::Family f;
    auto owner = f.person();
    auto task = f.make(PC::TASK);
    auto other = f.person();
    task->editRefby().add(owner->iid);
    task->editRefby().add(owner->iid);  // two links from one owner: one occurrence goes
    BB list(4, 2);
    // Three cases in one list: a task that refers back to the owner, a person, and an id with no
    // record. Only the task brings a notice; the other two are passed over in silence, yet the
    // list ends empty.
    for (int id : {task->iid, other->iid, 999}) list.add(id);
    auto log = vexomir::make<Log>();
    f.pl.addPersonReceiver(log.get());
    owner->deleteGeneral(f.pl, *owner, &list);
    EXPECT_EQ(log->seen, std::vector<std::string>{"unlinked " + std::to_string(owner->iid) + "," + std::to_string(task->iid)});
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(task->refby->size(), 1);
    EXPECT_EQ(task->user->get(rec::STAMP).length(), 14);  // stamped
    EXPECT_TRUE(f.pl.containsKey(task->iid));
    // A null list is accepted and does nothing.
    owner->deleteGeneral(f.pl, *owner, nullptr);
}

TEST(PADeletion, DeletePrivateRemovesEventsWithTheirEvidenceAndGroups) {
    testing::Family f;
    auto p = f.person();
    auto o = f.event(*p, 0, "1850");
    auto g = f.pl.get(o->fwdiid);
    // The event's own citation and group membership go first.
    auto v = f.make(PC::GLOBALEVIDENCE);
    auto q = f.make(PC::PRIVATEEVIDENCE);
    // A citation is tied both ways, fwdiid to the global record and refby back to the private one.
    // Both are set by hand here, since the test later expects the global side's refby to be empty.
    q->fwdiid = v->iid;
    v->editRefby().add(q->iid);
    o->editEvidid().add(q->iid);
    auto u = f.make(PC::GLOBALGROUP);
    auto grp = f.make(PC::PRIVATEGROUP);
    grp->fwdiid = u->iid;
    u->editRefby().add(grp->iid);
    o->getObjIds(rec::privateevent::slot::PRIVATE_GROUPS)->add(grp->iid);
    // A private event whose global event is gone is deleted too, not left behind unlisted.
    auto orphan = f.make(PC::PRIVATEEVENT);
    orphan->fwdiid = 4242;
    p->getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(orphan->iid);

    // The log joins only after the records are built, so it holds nothing but the notices of the
    // deletion.
    auto log = vexomir::make<Log>();
    f.pl.addPersonReceiver(log.get());
    auto events = p->getObjIds(rec::person::slot::PRIVATE_EVENTS);
    p->deletePrivate(f.pl, events.get());
    auto s = [](int a, int b) { return std::to_string(a) + "," + std::to_string(b); };
    // The orphan was added last and goes first. It has no global record to leave, so it gives no
    // "unlinked" line. For the others the unlinking comes before the deletion, and the event's
    // citation and group go before the event itself. An "unlinked" line names the private id, then
    // the global one; a "deleted" line has 0 in second place.
    std::vector<std::string> expect = {
        "deleted " + s(orphan->iid, 0),
        "unlinked " + s(q->iid, v->iid),    "deleted " + s(q->iid, 0),
        "unlinked " + s(grp->iid, u->iid),  "deleted " + s(grp->iid, 0),
        "unlinked " + s(o->iid, g->iid),    "deleted " + s(o->iid, 0),
    };
    EXPECT_EQ(log->seen, expect);
    EXPECT_EQ(events->size(), 0);
    for (auto& r : {o, q, grp, orphan}) EXPECT_FALSE(f.pl.containsKey(r->iid));
    // The global event, evidence and group outlive the private records that pointed to them, with
    // no reference left behind.
    for (auto& r : {g, v, u}) {
        EXPECT_TRUE(f.pl.containsKey(r->iid));
        EXPECT_EQ(r->refby->size(), 0);
    }
}

}  // namespace stirpola
