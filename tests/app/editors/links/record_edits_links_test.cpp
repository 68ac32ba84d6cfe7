// tests/app/editors/links/record_edits_links_test.cpp - the edit service's link operations the link panels
// use: the exclusive rule, evidence assignments, hierarchies without loops, choices and pictures.
#include "tests/app/editors/links/links_fixture.h"

using namespace linkstest;

namespace {

class LinkEditsTest : public LinksTest {
protected:
    RecordEdits edits() { return RecordEdits(*pl, this->spy.get()); }
};

TEST_F(LinkEditsTest, EvidenceAssignmentIsAPrivateRecordOfItsOwn) {
    Ref<PA> v = rec(u'V', "Census 1881");
    p1->user->set(rec::STAMP, String("old"));
    v->user->set(rec::STAMP, String("old"));
    clear();
    RecordEdits e = edits();
    Ref<PA> q = e.assignEvidence(*p1, *v);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->type, u'Q');
    EXPECT_EQ(q->fwdiid, v->iid);
    EXPECT_EQ(ids(*q->refby), "1");
    EXPECT_EQ(ids(*p1->evidid), std::to_string(q->iid));
    EXPECT_EQ(ids(*v->refby), std::to_string(q->iid));
    EXPECT_NE(stamp(*p1), "old");
    EXPECT_NE(stamp(*v), "old");
    std::string qi = std::to_string(q->iid), vi = std::to_string(v->iid);
    EXPECT_EQ(events(), "ADDED Spy " + qi + "; LINKED Spy 1 " + qi + "; LINKED Spy " + qi + " " + vi);
    EXPECT_EQ(e.findAssignment(*p1, *v), q);
    // The exclusive rule: an exclusive global record with a referrer takes no further link.
    for (int status : {rec::code::exclusive::EXCLUSIVE, rec::code::exclusive::EXCLUSIVE_FIXED}) {
        v->type4 = static_cast<int8_t>(status);
        EXPECT_TRUE(RecordEdits::closed(*v));
        EXPECT_FALSE(e.assignEvidence(*p2, *v));
        Ref<PA> ev = rec(u'T');
        EXPECT_FALSE(e.linkGlobal(*ev, *v)) << "any kind is refused";
    }
    v->type4 = 1;  // non-exclusive
    EXPECT_FALSE(RecordEdits::closed(*v));
    EXPECT_TRUE(e.assignEvidence(*p2, *v));
    EXPECT_FALSE(e.assignEvidence(*p1, *p2)) << "only global evidence";
    // Withdrawing deletes the private record (and its own private groups) after the unlink.
    Ref<PA> g = rec(u'P');
    e.link(*q, RecordEdits::Place::ids(rec::privateevidence::slot::PRIVATE_GROUPS), *g);
    int gid = g->iid, qid = q->iid;
    clear();
    ASSERT_TRUE(e.withdrawEvidence(*p1, *v));
    EXPECT_EQ(p1->evidid->size(), 0);
    EXPECT_EQ(v->refby->index(qid), -1);
    EXPECT_FALSE(pl->get(qid));
    EXPECT_FALSE(pl->get(gid));
    ASSERT_GE(spy->log.size(), 3u);
    EXPECT_EQ(spy->log.front(), "UNLINKED Spy 1 " + vi);
    EXPECT_EQ(spy->log.back(), "DELETED Spy " + qi);
    EXPECT_FALSE(e.withdrawEvidence(*p1, *v)) << "nothing left to withdraw";
}

TEST_F(LinkEditsTest, SubRecordLoopsAreRefusedAtAnyDepth) {
    RecordEdits e = edits();
    // For each depth a chain root > ... > last: the root (the one record of the chain without
    // a parent) is refused below the last, so no record becomes its own ancestor.
    Ref<PA> last;
    std::vector<Ref<PA>> chain;
    for (int depth : {1, 2, 50}) {
        chain = {rec(u'B', "root")};
        for (int i = 1; i <= depth; i++) {
            chain.push_back(rec(u'B'));
            ASSERT_TRUE(e.linkSub(*chain[static_cast<size_t>(i - 1)], *chain.back())) << i;
        }
        last = chain.back();
        EXPECT_EQ(e.subStatus(*last, *chain[0]), 0) << "depth " << depth;
        EXPECT_FALSE(e.linkSub(*last, *chain[0])) << "depth " << depth;
        EXPECT_EQ(chain[0]->peekIntValue(rec::task::slot::PARENT_TASK), 0);
    }
    EXPECT_EQ(e.subStatus(*last, *last), 0);
    EXPECT_EQ(e.subStatus(*chain[49], *last), 2);
    EXPECT_EQ(e.subStatus(*chain[10], *chain[12]), 0) << "it has another parent";
    Ref<PA> free = rec(u'B');
    EXPECT_EQ(e.subStatus(*last, *free), 1);
    EXPECT_EQ(e.subStatus(*last, *rec(u'X')), 0) << "kinds differ";
    // A loop already in stored parents (not made here) ends the walk and refuses.
    Ref<PA> a = rec(u'U'), b = rec(u'U'), c = rec(u'U');
    a->getObjInt(rec::globalgroup::slot::PARENT_GROUP)->setInt(b->iid);
    b->getObjInt(rec::globalgroup::slot::PARENT_GROUP)->setInt(a->iid);
    EXPECT_EQ(e.subStatus(*a, *c), 0);
    // Unlink clears the parent only when it names the parent unlinked from.
    Ref<PA> x1 = rec(u'X'), x2 = rec(u'X'), x3 = rec(u'X');
    x1->getObjIds(rec::archive::slot::HELD)->add(x3->iid);
    x3->getObjInt(rec::archive::slot::PARENT_ARCHIVE)->setInt(x2->iid);
    EXPECT_EQ(e.subStatus(*x1, *x3), 2);
    clear();
    EXPECT_TRUE(e.unlinkSub(*x1, *x3));
    EXPECT_EQ(x3->peekIntValue(rec::archive::slot::PARENT_ARCHIVE), x2->iid);
    EXPECT_EQ(x1->peekIds(rec::archive::slot::HELD)->size(), 0);
    EXPECT_EQ(events(), "UNLINKED Spy " + std::to_string(x1->iid) + " " + std::to_string(x3->iid));
    // addSub: a new record below, ADDED then LINKED.
    clear();
    Ref<PA> n = e.addSub(*x1, String("New Sub-Archive"));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->peekIntValue(rec::archive::slot::PARENT_ARCHIVE), x1->iid);
    EXPECT_EQ(u8(n->user->get(rec::MAIN_TEXT)), "New Sub-Archive");
    EXPECT_EQ(events(), "ADDED Spy " + std::to_string(n->iid) + "; LINKED Spy " + std::to_string(x1->iid) + " " +
                            std::to_string(n->iid));
    EXPECT_FALSE(e.addSub(*p1, String("x"))) << "a person has no hierarchy";
}

TEST_F(LinkEditsTest, ChoicesPicturesAndForwardLinks) {
    RecordEdits e = edits();
    Ref<PA> ev = rec(u'O');
    p1->user->set(rec::STAMP, String("old"));
    pl->setChanged(false);
    clear();
    auto birth = RecordEdits::Place::holder(rec::person::slot::BIRTH_EVENT);
    ASSERT_TRUE(e.choose(*p1, birth, *ev));
    EXPECT_EQ(p1->peekIntValue(rec::person::slot::BIRTH_EVENT), ev->iid);
    EXPECT_EQ(ev->refby->size(), 0) << "a choice keeps no referring list";
    EXPECT_EQ(stamp(*p1), "old") << "and sets no stamp";
    EXPECT_TRUE(pl->isChanged());
    EXPECT_FALSE(e.choose(*p1, birth, *rec(u'O'))) << "one birth event";
    Ref<PA> other = rec(u'O');
    EXPECT_FALSE(e.unchoose(*p1, birth, *other)) << "only the chosen event is cleared";
    EXPECT_TRUE(e.unchoose(*p1, birth, *ev));
    EXPECT_EQ(events(), "LINKED Spy 1 " + std::to_string(ev->iid) + "; UNLINKED Spy 1 " + std::to_string(ev->iid));
    // Pictures: no stamps, CHANGED of the file and then of the record.
    Ref<PA> y1 = rec(u'Y'), y2 = rec(u'Y');
    clear();
    EXPECT_TRUE(e.setImage(*p1, *y1));
    EXPECT_FALSE(e.setImage(*p1, *y2)) << "take the picture away first";
    EXPECT_TRUE(e.clearImage(*p1));
    EXPECT_EQ(p1->imageid, 0);
    EXPECT_EQ(y1->refby->size(), 0);
    std::string y = std::to_string(y1->iid);
    EXPECT_EQ(events(), "CHANGED Spy " + y + "; CHANGED Spy 1; CHANGED Spy " + y + "; CHANGED Spy 1");
    EXPECT_FALSE(e.clearImage(*p1));
    // A forward link to a record that is gone is cleared and told as a change.
    Ref<PA> arc = rec(u'X');
    arc->fwdiid = 9999;
    clear();
    EXPECT_TRUE(e.unlinkGlobal(*arc));
    EXPECT_EQ(arc->fwdiid, 0);
    EXPECT_EQ(events(), "CHANGED Spy " + std::to_string(arc->iid));
    // A new global address replaces a dangling fwdiid.
    arc->fwdiid = 9999;
    clear();
    Ref<PA> s = e.addGlobalAddress(*arc, String("New Address"));
    ASSERT_TRUE(s);
    EXPECT_EQ(arc->fwdiid, s->iid);
    EXPECT_EQ(ids(*s->refby), std::to_string(arc->iid));
    EXPECT_EQ(u8(s->peekLines(rec::globaladdress::slot::ADDRESS_LINES)->get(0)), "New Address");
    EXPECT_EQ(events(), "ADDED Spy " + std::to_string(s->iid) + "; LINKED Spy " + std::to_string(arc->iid) + " " +
                            std::to_string(s->iid));
    EXPECT_FALSE(e.addGlobalAddress(*arc, String("again"))) << "already linked";
}

}  // namespace
