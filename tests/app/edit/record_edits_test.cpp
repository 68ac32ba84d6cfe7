// tests/app/edit/record_edits_test.cpp - the edit service on a hand-made store: each operation's
// record changes and events in order, refusals leaving the store unchanged, delete, fast mode.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/model/record_slots.h"
#include "platform/sys/clock.h"
#include "tests/app/model/model_fixture.h"

namespace stirpola::testing {
namespace {

using vexomir::Clock;
using vexomir::make;
namespace ps = rec::person::slot;
namespace cs = rec::couple::slot;
namespace pc = rec::code::parentage;

/// Records every record event as "KIND id1 id2", with the source checked.
struct Recorder : public vexomir::Object, public PK {
    std::vector<std::string> log;
    std::vector<std::string> commands;  ///< each event's command text, "" when it has none
    vexomir::Object* expected = nullptr;
    bool wrongSource = false;
    void add(const char* k, const PJ& e) {
        if (e.getSource() != expected) wrongSource = true;
        log.push_back(std::string(k) + " " + std::to_string(e.getId1()) + " " + std::to_string(e.getId2()));
        commands.push_back(e.getCommand().isNull() ? std::string() : e.getCommand().toUtf8());
    }
    void personAdded(const PJ& e) override { add("ADDED", e); }
    void personChanged(const PJ& e) override { add("CHANGED", e); }
    void personDeleted(const PJ& e) override { add("DELETED", e); }
    void personLinked(const PJ& e) override { add("LINKED", e); }
    void personUnLinked(const PJ& e) override { add("UNLINKED", e); }
};

std::string ev(const char* k, int a, int b = 0) {
    return std::string(k) + " " + std::to_string(a) + " " + std::to_string(b);
}

void list(std::ostringstream& o, const char* name, const vexomir::BB* l) {
    if (!l || l->size() == 0) return;
    o << ' ' << name << '[';
    for (int k = 0; k < l->size(); ++k) o << (k ? "," : "") << l->get(k);
    o << ']';
}

/// Every record's type, id, forward id, common lists, slots, codes and stamp, in id order.
std::string snapshot(PL& pl) {
    std::ostringstream o;
    vexomir::IntArray ids = pl.keysToSortedIntArray();
    for (int i = 0; i < ids.length(); ++i) {
        Ref<PA> r = pl.get(ids[i]);
        o << static_cast<char>(r->type) << r->iid << " fwd" << r->fwdiid << " c" << int(r->type4) << int(r->type5);
        list(o, "refby", r->refby.ifHeld());
        list(o, "notes", r->noteid.ifHeld());
        list(o, "tasks", r->taskid.ifHeld());
        list(o, "evid", r->evidid.ifHeld());
        for (int k = 0; k < r->slotCount(); ++k) {
            if (Ref<vexomir::BB> l = r->peekIds(k)) list(o, std::to_string(k).c_str(), l.get());
            if (auto v = r->peekIntIf(k); v && *v) o << " s" << k << '=' << *v;
        }
        if (r->user) o << " st" << utf8(r->user->get(rec::STAMP));
        o << '\n';
    }
    return o.str();
}

struct EditsTest : ::testing::Test {
    Family fam;
    Ref<Recorder> spy = make<Recorder>();
    Ref<vexomir::Object> source = make<Recorder>();
    Ref<PA> m, w, kid, other, c;
    void SetUp() override {
        Clock::setFixed(1767225600000LL);  // 2026-01-01T00:00:00Z
        m = fam.person();
        w = fam.person();
        kid = fam.person();
        other = fam.person();
        m->type2 = rec::code::sex::MALE;
        w->type2 = rec::code::sex::FEMALE;
        c = fam.couple(m->iid, w->iid);
        for (int id = 1; id <= c->iid; ++id) Family::setUser(*fam.pl.get(id), rec::STAMP, "old");
        spy->expected = source.get();
        fam.pl.addPersonReceiver(spy.get());
    }
    void TearDown() override {
        fam.pl.removePersonReceiver(spy.get());
        Clock::useSystemTime();
    }
    RecordEdits edits(RecordEdits::Mode mode = RecordEdits::Mode::Normal) {
        return RecordEdits(fam.pl, source.get(), mode);
    }
    static std::string stampOf(PA& r) { return utf8(r.user->get(rec::STAMP)); }
    std::string now() const { return utf8(fam.pl.getStamp()); }
};

TEST_F(EditsTest, AddChangeAndStamp) {
    RecordEdits e = edits();
    Ref<PA> p = e.add(PC::PERSON);
    ASSERT_TRUE(p);
    EXPECT_EQ(stampOf(*p), now());
    e.change(*m);
    EXPECT_EQ(stampOf(*m), now());
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("ADDED", p->iid), ev("CHANGED", m->iid)}));
    EXPECT_FALSE(spy->wrongSource);
    // A record of another store is refused.
    PA stray(PC::PERSON);
    EXPECT_FALSE(e.change(stray));
    // create makes and stamps without an event.
    spy->log.clear();
    Ref<PA> q = e.create(PC::COUPLE);
    ASSERT_TRUE(q);
    EXPECT_EQ(stampOf(*q), now());
    EXPECT_TRUE(spy->log.empty());
}

TEST_F(EditsTest, LinkAndUnlinkChild) {
    RecordEdits e = edits();
    Ref<PA> f = e.linkChild(*kid, *c, pc::ADOPTED);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fwdiid, c->iid);
    EXPECT_EQ(f->refby->get(0), kid->iid);
    EXPECT_EQ(f->type4, pc::ADOPTED);
    EXPECT_EQ(f->type5, pc::ADOPTED);
    EXPECT_EQ(c->peekIds(cs::CHILDREN)->get(0), f->iid);
    EXPECT_EQ(kid->peekIds(ps::PARENTAGES)->get(0), f->iid);
    for (PA* r : {f.get(), kid.get(), c.get()}) EXPECT_EQ(stampOf(*r), now());
    EXPECT_EQ(stampOf(*m), "old");
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("ADDED", f->iid), ev("LINKED", kid->iid, c->iid),
                                                  ev("LINKED", kid->iid, f->iid), ev("LINKED", f->iid, c->iid)}));
    EXPECT_EQ(e.findParentage(*kid, *c).get(), f.get());
    // A private evidence record of the parentage goes with it, told between the unlinks and the
    // parentage's own RECORD_DELETED.
    Ref<PA> q = fam.make(PC::PRIVATEEVIDENCE);
    f->editEvidid().add(q->iid);
    q->editRefby().add(f->iid);
    int fid = f->iid, qid = q->iid;
    spy->log.clear();
    EXPECT_TRUE(e.unlinkChild(*kid, *c));
    EXPECT_FALSE(fam.pl.get(fid));
    EXPECT_FALSE(fam.pl.get(qid));
    EXPECT_EQ(c->peekIds(cs::CHILDREN)->size(), 0);
    EXPECT_EQ(kid->peekIds(ps::PARENTAGES)->size(), 0);
    EXPECT_EQ(spy->log,
              (std::vector<std::string>{ev("UNLINKED", kid->iid, c->iid), ev("UNLINKED", kid->iid, fid),
                                        ev("UNLINKED", fid, c->iid), ev("DELETED", qid), ev("DELETED", fid)}));
    EXPECT_FALSE(e.unlinkChild(*kid, *c));
}

// The parentage of a child and a couple is found from whichever end lists fewer records: a
// family of many children, and a child of many parent couples, give the same answers.
TEST_F(EditsTest, FindParentageFromTheShorterSide) {
    RecordEdits fast = edits(RecordEdits::Mode::Fast);
    std::vector<Ref<PA>> kids;
    std::vector<Ref<PA>> links;
    for (int i = 0; i < 2000; ++i) {
        kids.push_back(fam.person());
        links.push_back(fast.linkChild(*kids.back(), *c, rec::code::UNSET));
        ASSERT_TRUE(links.back());
    }
    // The second link of a child to the same couple is refused whichever side is shorter.
    EXPECT_FALSE(fast.linkChild(*kids[1234], *c, rec::code::UNSET));
    std::vector<Ref<PA>> others;
    for (int i = 0; i < 5; ++i) {
        others.push_back(fam.couple(0, 0));
        ASSERT_TRUE(fast.linkChild(*kids[7], *others.back(), rec::code::UNSET));
    }
    for (int i : {0, 7, 1234, 1999}) EXPECT_EQ(fast.findParentage(*kids[i], *c).get(), links[i].get()) << i;
    // The child of many parent couples, each with one child: looked up from the couple's side.
    for (const Ref<PA>& o : others) {
        Ref<PA> f = fast.findParentage(*kids[7], *o);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->fwdiid, o->iid);
        EXPECT_FALSE(fast.findParentage(*kids[8], *o));
    }
    EXPECT_FALSE(fast.findParentage(*other, *c));
    EXPECT_FALSE(fast.findParentage(*kids[3], *fam.couple(0, 0)));
}

// A parentage made first (its id before the child's) is the one linked; held events are
// announced by the caller in its own order.
TEST_F(EditsTest, LinkChildWithAParentageMadeFirst) {
    RecordEdits e = edits();
    Ref<PA> f = e.create(PC::PARENTAGE);
    Ref<PA> k = e.create(PC::PERSON);
    ASSERT_TRUE(f && k);
    ASSERT_LT(f->iid, k->iid);
    {
        RecordEdits::Hold hold(e);
        EXPECT_EQ(e.linkChild(*k, *c, pc::NATURAL, f.get()).get(), f.get());
    }
    EXPECT_TRUE(spy->log.empty());
    EXPECT_EQ(k->peekIds(ps::PARENTAGES)->get(0), f->iid);
    EXPECT_EQ(f->type4, pc::NATURAL);
    // The same parentage cannot be used twice; twice over, a removal deletes it once.
    EXPECT_FALSE(e.linkChild(*other, *c, pc::NATURAL, f.get()));
    EXPECT_TRUE(e.removeParentage(*f));
    EXPECT_FALSE(fam.pl.get(f->iid));
    EXPECT_EQ(k->peekIds(ps::PARENTAGES)->size(), 0);
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("UNLINKED", k->iid, c->iid), ev("UNLINKED", k->iid, f->iid),
                                                  ev("UNLINKED", f->iid, c->iid), ev("DELETED", f->iid)}));
}

TEST_F(EditsTest, LinkAndUnlinkPartner) {
    Ref<PA> c2 = fam.couple(0, 0);
    Family::setUser(*c2, rec::STAMP, "old");
    RecordEdits e = edits();
    EXPECT_TRUE(e.linkPartner(*other, *c2, cs::FEMALE_PARTNER));
    EXPECT_EQ(c2->peekIntValue(cs::FEMALE_PARTNER), other->iid);
    EXPECT_EQ(other->peekIds(ps::COUPLES)->get(0), c2->iid);
    EXPECT_EQ(stampOf(*other), now());
    EXPECT_EQ(stampOf(*c2), now());
    EXPECT_TRUE(e.unlinkPartner(*other, *c2));
    EXPECT_EQ(c2->peekIntValue(cs::FEMALE_PARTNER), 0);
    EXPECT_EQ(other->peekIds(ps::COUPLES)->size(), 0);
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("LINKED", other->iid, c2->iid),
                                                  ev("UNLINKED", other->iid, c2->iid)}));
    EXPECT_FALSE(spy->wrongSource);
}

// Every refusal leaves every record as it was and sends nothing.
TEST_F(EditsTest, RefusalsChangeNothing) {
    fam.child(*c, *kid);
    Ref<PA> c2 = fam.couple(0, 0);
    Ref<PA> note = fam.make(PC::NOTESRECORD);
    RecordEdits e = edits();
    ASSERT_TRUE(e.link(*m, RecordEdits::Place::notes(), *note));
    spy->log.clear();
    struct Case {
        const char* what;
        std::function<bool()> op;
    };
    PA stray(PC::PERSON);
    stray.iid = 999;
    const std::vector<Case> cases = {
        {"a partner as own child", [&] { return !!e.linkChild(*m, *c, pc::NATURAL); }},
        {"a child twice", [&] { return !!e.linkChild(*kid, *c, pc::NATURAL); }},
        {"a couple as child", [&] { return !!e.linkChild(*c2, *c, pc::NATURAL); }},
        {"a person as couple", [&] { return !!e.linkChild(*kid, *other, pc::NATURAL); }},
        {"a record of no store", [&] { return !!e.linkChild(stray, *c2, pc::NATURAL); }},
        {"a used parentage", [&] { return !!e.linkChild(*other, *c2, pc::NATURAL, fam.pl.get(kid->peekIds(ps::PARENTAGES)->get(0)).get()); }},
        {"a child as partner", [&] { return e.linkPartner(*kid, *c, cs::MALE_PARTNER); }},
        {"a taken slot", [&] { return e.linkPartner(*other, *c, cs::MALE_PARTNER); }},
        {"both slots", [&] { return e.linkPartner(*m, *c, cs::FEMALE_PARTNER); }},
        {"not a partner slot", [&] { return e.linkPartner(*other, *c2, cs::CHILDREN); }},
        {"unlink a non-partner", [&] { return e.unlinkPartner(*other, *c); }},
        {"unlink a non-child", [&] { return e.unlinkChild(*other, *c); }},
        {"link to itself", [&] { return e.link(*m, RecordEdits::Place::notes(), *m); }},
        {"link twice", [&] { return e.link(*m, RecordEdits::Place::notes(), *note); }},
        {"an int slot as list", [&] { return e.link(*m, RecordEdits::Place::ids(ps::MEDICAL), *note); }},
        {"a list as int slot", [&] { return e.link(*m, RecordEdits::Place::holder(ps::COUPLES), *note); }},
        {"a slot past the end", [&] { return e.link(*m, RecordEdits::Place::ids(99), *note); }},
        {"a taken int slot", [&] { return e.link(*c, RecordEdits::Place::holder(cs::MALE_PARTNER), *other); }},
        {"unlink what is not there", [&] { return e.unlink(*w, RecordEdits::Place::notes(), *note); }},
        {"delete a missing id", [&] { return e.remove(4711); }},
    };
    for (const Case& k : cases) {
        std::string before = snapshot(fam.pl);
        EXPECT_FALSE(k.op()) << k.what;
        EXPECT_EQ(snapshot(fam.pl), before) << k.what;
    }
    EXPECT_TRUE(spy->log.empty());
}

// A generic link puts the id in the owner's place and the owner in the item's refby; unlink
// undoes both.
TEST_F(EditsTest, GenericLinksByPlace) {
    Ref<PA> note = fam.make(PC::NOTESRECORD), task = fam.make(PC::TASK), glob = fam.make(PC::GLOBALEVENT);
    Ref<PA> priv = fam.make(PC::PRIVATEEVENT), med = fam.make(PC::MEDICAL);
    struct Case {
        PA* owner;
        RecordEdits::Place place;
        PA* item;
        std::function<bool()> there;
    };
    const std::vector<Case> cases = {
        {m.get(), RecordEdits::Place::notes(), note.get(), [&] { return m->noteid->index(note->iid) >= 0; }},
        {m.get(), RecordEdits::Place::tasks(), task.get(), [&] { return m->taskid->index(task->iid) >= 0; }},
        {m.get(), RecordEdits::Place::ids(ps::PRIVATE_EVENTS), priv.get(),
         [&] { return m->peekIds(ps::PRIVATE_EVENTS)->index(priv->iid) >= 0; }},
        {m.get(), RecordEdits::Place::holder(ps::MEDICAL), med.get(),
         [&] { return m->peekIntValue(ps::MEDICAL) == med->iid; }},
        {priv.get(), RecordEdits::Place::forward(), glob.get(), [&] { return priv->fwdiid == glob->iid; }},
    };
    RecordEdits e = edits();
    for (const Case& k : cases) {
        spy->log.clear();
        ASSERT_TRUE(e.link(*k.owner, k.place, *k.item));
        EXPECT_TRUE(k.there());
        EXPECT_EQ(k.item->refby->index(k.owner->iid), 0);
        EXPECT_TRUE(e.unlink(*k.owner, k.place, *k.item));
        EXPECT_FALSE(k.there());
        EXPECT_EQ(k.item->refby->index(k.owner->iid), -1);
        EXPECT_EQ(spy->log, (std::vector<std::string>{ev("LINKED", k.owner->iid, k.item->iid),
                                                      ev("UNLINKED", k.owner->iid, k.item->iid)}));
    }
}

// A special event: the slot or fwdiid names one of the owner's private events, which refers to
// the owner once; unlinking clears the place and leaves the event among the owner's events.
TEST_F(EditsTest, SpecialEventsNameAPrivateEventOnce) {
    Ref<PA> marriage = fam.make(PC::PRIVATEEVENT), birth = fam.make(PC::PRIVATEEVENT);
    RecordEdits e = edits();
    ASSERT_TRUE(e.link(*c, RecordEdits::Place::ids(cs::PRIVATE_EVENTS), *marriage));
    ASSERT_TRUE(e.link(*m, RecordEdits::Place::ids(ps::PRIVATE_EVENTS), *birth));
    spy->log.clear();
    struct Case {
        PA* owner;
        RecordEdits::Place place;
        PA* item;
        std::function<int()> named;
    } cases[] = {
        {c.get(), RecordEdits::Place::forward(), marriage.get(), [&] { return c->fwdiid; }},
        {m.get(), RecordEdits::Place::holder(ps::BIRTH_EVENT), birth.get(),
         [&] { return m->peekIntValue(ps::BIRTH_EVENT); }},
    };
    for (const Case& k : cases) {
        spy->log.clear();
        ASSERT_TRUE(e.linkSpecial(*k.owner, k.place, *k.item));
        EXPECT_EQ(k.named(), k.item->iid);
        EXPECT_EQ(k.item->refby->size(), 1) << "the owner is named once";
        EXPECT_EQ(stampOf(*k.owner), now());
        std::string before = snapshot(fam.pl);
        EXPECT_FALSE(e.linkSpecial(*k.owner, k.place, *k.item)) << "the place is taken";
        EXPECT_FALSE(e.linkSpecial(*k.owner, RecordEdits::Place::ids(ps::PRIVATE_EVENTS), *k.item))
            << "a list is no special place";
        EXPECT_EQ(snapshot(fam.pl), before);
        ASSERT_TRUE(e.unlinkSpecial(*k.owner, k.place, *k.item));
        EXPECT_EQ(k.named(), 0);
        EXPECT_EQ(k.item->refby->index(k.owner->iid), 0) << "still one of the owner's events";
        EXPECT_FALSE(e.unlinkSpecial(*k.owner, k.place, *k.item)) << "the place names nothing";
        EXPECT_EQ(spy->log, (std::vector<std::string>{ev("LINKED", k.owner->iid, k.item->iid),
                                                      ev("UNLINKED", k.owner->iid, k.item->iid)}));
    }
    EXPECT_FALSE(spy->wrongSource);
}

// A special event must already name its owner; the checks come before any change, and the
// command text rides on both events.
TEST_F(EditsTest, SpecialEventsCheckFirst) {
    RecordEdits e = edits();
    Ref<PA> loose = fam.make(PC::PRIVATEEVENT), other = fam.make(PC::PRIVATEEVENT);
    const RecordEdits::Place birth = RecordEdits::Place::holder(ps::BIRTH_EVENT);
    std::string before = snapshot(fam.pl);
    EXPECT_FALSE(e.linkSpecial(*c, RecordEdits::Place::forward(), *loose)) << "the event does not list the couple";
    EXPECT_FALSE(e.linkSpecial(*m, birth, *loose)) << "the event does not list the person";
    EXPECT_EQ(snapshot(fam.pl), before);
    ASSERT_TRUE(e.link(*m, RecordEdits::Place::ids(ps::PRIVATE_EVENTS), *loose));
    EXPECT_FALSE(e.linkSpecial(*m, RecordEdits::Place::holder(ps::COUPLES), *loose)) << "not an int slot";
    spy->log.clear();
    spy->commands.clear();
    ASSERT_TRUE(e.linkSpecial(*m, birth, *loose, vexomir::String("PX1")));
    EXPECT_EQ(m->peekIntValue(ps::BIRTH_EVENT), loose->iid);
    EXPECT_EQ(loose->refby->size(), 1) << "refby is left as it is";
    other->editRefby().add(m->iid);
    EXPECT_FALSE(e.linkSpecial(*m, birth, *other)) << "the slot names another record";
    EXPECT_FALSE(e.unlinkSpecial(*m, birth, *other));
    ASSERT_TRUE(e.unlinkSpecial(*m, birth, *loose, vexomir::String("PX1")));
    EXPECT_EQ(m->peekIntValue(ps::BIRTH_EVENT), 0);
    EXPECT_EQ(loose->refby->size(), 1);
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("LINKED", m->iid, loose->iid), ev("UNLINKED", m->iid, loose->iid)}));
    EXPECT_EQ(spy->commands, (std::vector<std::string>{"PX1", "PX1"}));
}

// Delete tells RECORD_DELETED while the record is intact, then clears its id everywhere.
TEST_F(EditsTest, DeleteUnlinksEverything) {
    Ref<PA> f = fam.child(*c, *kid);
    Ref<PA> note = fam.make(PC::NOTESRECORD);
    RecordEdits e = edits();
    ASSERT_TRUE(e.link(*kid, RecordEdits::Place::notes(), *note));
    struct Intact : public vexomir::Object, public PK {
        PL* pl;
        int id;
        bool found = false;
        void personDeleted(const PJ& ev) override { found = ev.getId1() == id && pl->get(id); }
    };
    auto intact = make<Intact>();
    intact->pl = &fam.pl;
    intact->id = m->iid;
    fam.pl.addPersonReceiver(intact.get());
    spy->log.clear();
    int mid = m->iid;
    ASSERT_EQ(mid, 1);
    // The couple's flags hold 1 like the id being deleted: only id slots are cleared.
    c->getObjInt(cs::MARRIAGE_CERTIFICATE)->setInt(1);
    c->getObjInt(cs::PARTNER_LINK)->setInt(1);
    EXPECT_TRUE(e.remove(mid));
    EXPECT_EQ(c->peekIntValue(cs::MARRIAGE_CERTIFICATE), 1);
    EXPECT_EQ(c->peekIntValue(cs::PARTNER_LINK), 1);
    EXPECT_TRUE(intact->found);
    EXPECT_FALSE(fam.pl.get(mid));
    EXPECT_EQ(c->peekIntValue(cs::MALE_PARTNER), 0);
    EXPECT_EQ(stampOf(*c), now());
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("DELETED", mid)}));
    // The note names the child in its refby; deleting the child empties it, and deleting the
    // parentage clears both the couple's and the child's lists.
    EXPECT_TRUE(e.remove(kid->iid));
    EXPECT_EQ(note->refby->size(), 0);
    EXPECT_EQ(f->refby->size(), 0);
    EXPECT_TRUE(e.remove(f->iid));
    EXPECT_EQ(c->peekIds(cs::CHILDREN)->size(), 0);
    fam.pl.removePersonReceiver(intact.get());
}

// Fast mode sends nothing and stamps only new records; Hold keeps the operations quiet while
// the announcing calls still send.
TEST_F(EditsTest, FastModeAndHold) {
    RecordEdits fast = edits(RecordEdits::Mode::Fast);
    Ref<PA> f = fast.linkChild(*kid, *c, rec::code::UNSET);
    ASSERT_TRUE(f);
    EXPECT_EQ(stampOf(*f), now());
    EXPECT_EQ(stampOf(*kid), "old");
    EXPECT_EQ(stampOf(*c), "old");
    Ref<PA> c2 = fam.couple(0, 0);
    EXPECT_TRUE(fast.linkPartner(*other, *c2, cs::MALE_PARTNER));
    // The loader takes the data as it is: a partner as child is kept.
    EXPECT_TRUE(fast.linkChild(*m, *c, rec::code::UNSET));
    EXPECT_TRUE(fast.add(PC::PERSON));
    fast.linked(*m, *c);
    EXPECT_TRUE(spy->log.empty());

    RecordEdits e = edits();
    {
        RecordEdits::Hold hold(e);
        EXPECT_TRUE(e.unlinkPartner(*other, *c2));
        EXPECT_TRUE(spy->log.empty());
        e.unlinked(*other, *c2);
    }
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("UNLINKED", other->iid, c2->iid)}));
}

// A reorder exchanges two ids of a list (searched from its end), stamps the owner, marks the
// store changed and tells nobody; missing ids and places that are no list are refused untouched.
TEST_F(EditsTest, SwapReordersAListWithoutAnEvent) {
    RecordEdits e = edits();
    Ref<PA> n1 = e.create(PC::NOTESRECORD), n2 = e.create(PC::NOTESRECORD), n3 = e.create(PC::NOTESRECORD);
    for (const Ref<PA>& n : {n1, n2, n3}) e.link(*m, RecordEdits::Place::notes(), *n);
    Family::setUser(*m, rec::STAMP, "old");
    spy->log.clear();
    fam.pl.setChanged(false);
    std::string before = snapshot(fam.pl);
    EXPECT_FALSE(e.swap(*m, RecordEdits::Place::notes(), n1->iid, 9999));
    EXPECT_FALSE(e.swap(*m, RecordEdits::Place::forward(), n1->iid, n2->iid));
    EXPECT_FALSE(e.swap(*m, RecordEdits::Place::tasks(), n1->iid, n2->iid)) << "no task list";
    EXPECT_EQ(snapshot(fam.pl), before);
    EXPECT_FALSE(fam.pl.isChanged());
    ASSERT_TRUE(e.swap(*m, RecordEdits::Place::notes(), n1->iid, n3->iid));
    EXPECT_EQ(m->noteid->get(0), n3->iid);
    EXPECT_EQ(m->noteid->get(2), n1->iid);
    EXPECT_EQ(stampOf(*m), now());
    EXPECT_TRUE(fam.pl.isChanged());
    EXPECT_TRUE(spy->log.empty());
}

// Links left naming a record that is gone are cleared in a list, an int slot and fwdiid: the owner
// stamped, the store marked changed, RECORD_CHANGED as the only event; a link to a record that
// exists, a place not holding the id and a place the owner's type lacks are refused untouched.
TEST_F(EditsTest, LinksToGoneRecordsAreCleared) {
    RecordEdits e = edits();
    Ref<PA> n = e.create(PC::NOTESRECORD), a = e.create(PC::MEDICAL), g = e.create(PC::GLOBALEVENT);
    ASSERT_TRUE(e.link(*m, RecordEdits::Place::notes(), *n));
    ASSERT_TRUE(e.link(*m, RecordEdits::Place::holder(ps::MEDICAL), *a));
    Ref<PA> o = e.create(PC::PRIVATEEVENT);
    ASSERT_TRUE(e.linkGlobal(*o, *g));
    int nid = n->iid, aid = a->iid, gid = g->iid;
    for (int id : {nid, aid, gid}) fam.pl.removeFastMode(source.get(), id);
    m->editNoteid().add(nid);  // named twice
    Family::setUser(*m, rec::STAMP, "old");
    Family::setUser(*o, rec::STAMP, "old");
    spy->log.clear();
    fam.pl.setChanged(false);
    std::string before = snapshot(fam.pl);
    EXPECT_FALSE(e.unlinkGone(*m, RecordEdits::Place::notes(), 0));
    EXPECT_FALSE(e.unlinkGone(*m, RecordEdits::Place::notes(), w->iid)) << "a record has that id";
    EXPECT_FALSE(e.unlinkGone(*m, RecordEdits::Place::tasks(), nid)) << "not at that place";
    EXPECT_FALSE(e.unlinkGone(*m, RecordEdits::Place::holder(ps::BIRTH_EVENT), aid));
    EXPECT_FALSE(e.unlinkGone(*m, RecordEdits::Place::holder(99), aid)) << "no such slot";
    PA stray(PC::PERSON);
    EXPECT_FALSE(e.unlinkGone(stray, RecordEdits::Place::forward(), gid));
    EXPECT_EQ(snapshot(fam.pl), before);
    EXPECT_FALSE(fam.pl.isChanged());
    EXPECT_TRUE(spy->log.empty());

    EXPECT_TRUE(e.unlinkGone(*m, RecordEdits::Place::notes(), nid));
    EXPECT_TRUE(e.unlinkGone(*m, RecordEdits::Place::holder(ps::MEDICAL), aid));
    EXPECT_TRUE(e.unlinkGlobal(*o));
    EXPECT_FALSE(m->noteid.ifHeld() && m->noteid->index(nid) >= 0);
    EXPECT_EQ(m->peekIntValue(ps::MEDICAL), 0);
    EXPECT_EQ(o->fwdiid, 0);
    EXPECT_EQ(stampOf(*m), now());
    EXPECT_EQ(stampOf(*o), now());
    EXPECT_TRUE(fam.pl.isChanged());
    EXPECT_EQ(spy->log, (std::vector<std::string>{ev("CHANGED", m->iid), ev("CHANGED", m->iid), ev("CHANGED", o->iid)}));
    EXPECT_FALSE(spy->wrongSource);
}

// touch stamps and marks the store changed without an event; setCode writes a code slot and marks
// the store changed without a stamp or an event, and refuses slots that hold record ids.
TEST_F(EditsTest, TouchAndCodesTellNobody) {
    RecordEdits e = edits();
    fam.pl.setChanged(false);
    PA stray(PC::COUPLE);
    EXPECT_FALSE(e.touch(stray));
    EXPECT_FALSE(e.setCode(stray, cs::PARTNER_LINK, 1));
    EXPECT_FALSE(e.setCode(*c, cs::MALE_PARTNER, 0)) << "holds a person id";
    EXPECT_FALSE(e.setCode(*m, ps::MEDICAL, 7)) << "holds a record id";
    EXPECT_FALSE(e.setCode(*c, cs::CHILDREN, 1)) << "an id list";
    EXPECT_FALSE(e.setCode(*c, 99, 1)) << "no such slot";
    EXPECT_EQ(c->peekIntValue(cs::MALE_PARTNER), m->iid);
    EXPECT_FALSE(fam.pl.isChanged());

    ASSERT_TRUE(e.setCode(*c, cs::PARTNER_LINK, 1));
    EXPECT_EQ(c->peekIntValue(cs::PARTNER_LINK), 1);
    EXPECT_EQ(stampOf(*c), "old");
    EXPECT_TRUE(fam.pl.isChanged());

    fam.pl.setChanged(false);
    ASSERT_TRUE(e.touch(*w));
    EXPECT_EQ(stampOf(*w), now());
    EXPECT_TRUE(fam.pl.isChanged());

    // A marked list line: the mark and the changed flag, no stamp; the file's own texts: the flag.
    fam.pl.setChanged(false);
    EXPECT_FALSE(e.mark(stray, true));
    EXPECT_FALSE(fam.pl.isChanged());
    ASSERT_TRUE(e.mark(*c, true));
    EXPECT_EQ(c->hilite, 1);
    EXPECT_EQ(stampOf(*c), "old");
    EXPECT_TRUE(fam.pl.isChanged());
    ASSERT_TRUE(e.mark(*c, false));
    EXPECT_EQ(c->hilite, 0);
    fam.pl.setChanged(false);
    e.fileChanged();
    EXPECT_TRUE(fam.pl.isChanged());
    EXPECT_TRUE(spy->log.empty());
}

}  // namespace
}  // namespace stirpola::testing
