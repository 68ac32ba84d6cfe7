// tests/app/model/PL_kinship_test.cpp - ancestry and direct relation between persons.
#include <gtest/gtest.h>

#include "tests/app/model/model_fixture.h"

namespace stirpola {

// These tests build small families in a fixture store and check how its kinship queries read them.
// Persons are joined through couples, and a child reaches its parents through a parentage that
// points to a couple, so ancestry is climbed from the child upwards. One query gives a generation
// count or -1, the others whether and how two persons are directly related. Two tests cover
// awkward data, an empty first parentage and a loop, and the last checks that asking leaves the
// records as they were.
TEST(PLKinship, AncestryCountsGenerations) {
    testing::Family f;
    auto father = f.person(), mother = f.person(), child = f.person(), grandpa = f.person(), grandma = f.person();
    auto parents = f.couple(father->iid, mother->iid);
    f.child(*parents, *child);
    auto maternal = f.couple(grandpa->iid, grandma->iid);
    f.child(*maternal, *mother);
    EXPECT_EQ(f.pl.isAncestorOf(0, father->iid, child->iid), 1);
    EXPECT_EQ(f.pl.isAncestorOf(0, mother->iid, child->iid), 1);
    EXPECT_EQ(f.pl.isAncestorOf(0, grandpa->iid, child->iid), 2);
    // The first argument is a starting count to which the generations are added: 3 plus child to
    // mother to grandpa gives 5.
    EXPECT_EQ(f.pl.isAncestorOf(3, grandpa->iid, child->iid), 5);
    // Direction matters: the second argument is the supposed ancestor, so swapping the two gives
    // -1.
    EXPECT_EQ(f.pl.isAncestorOf(0, child->iid, father->iid), -1);
    EXPECT_EQ(f.pl.isAncestorOf(0, 999, child->iid), -1);
}

TEST(PLKinship, PartnerlessFirstParentageEndsTheSearch) {
    testing::Family f;
    auto father = f.person(), child = f.person();
    auto empty = f.couple(0, 0);
    f.child(*empty, *child);
    auto real = f.couple(father->iid, 0);
    // The order of the two parentages is the point: the father stands only in the second, and the
    // search doesn't go on to it once the first names no partner.
    f.child(*real, *child);
    EXPECT_EQ(f.pl.isAncestorOf(0, father->iid, child->iid), -1);
}

TEST(PLKinship, LoopingAncestryEnds) {
    testing::Family f;
    auto a = f.person(), b = f.person(), stranger = f.person();
    // a is recorded as b's parent and b as a's parent.
    auto ca = f.couple(a->iid, 0);
    f.child(*ca, *b);
    auto cb = f.couple(b->iid, 0);
    f.child(*cb, *a);
    // The stranger is in neither line, so a search that kept climbing a, b, a would never return.
    EXPECT_EQ(f.pl.isAncestorOf(0, stranger->iid, a->iid), -1);
    // The loop doesn't hide a real parent: a is met one step above b.
    EXPECT_EQ(f.pl.isAncestorOf(0, a->iid, b->iid), 1);
}

TEST(PLKinship, DirectRelation) {
    testing::Family f;
    auto father = f.person(), mother = f.person(), c1 = f.person(), c2 = f.person();
    auto parents = f.couple(father->iid, mother->iid);
    f.child(*parents, *c1);
    f.child(*parents, *c2);
    auto uncle = f.person(), cousin = f.person();
    auto gp = f.person();
    auto gpc = f.couple(gp->iid, 0);
    f.child(*gpc, *father);
    f.child(*gpc, *uncle);
    auto uc = f.couple(uncle->iid, 0);
    f.child(*uc, *cousin);
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(c1->iid, c1->iid));
    // Equal ids count as related even when no record has that id.
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(12345, 12345));
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(c1->iid, c2->iid));
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(c2->iid, c1->iid));
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(father->iid, mother->iid));
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(mother->iid, father->iid));
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(gp->iid, c1->iid));
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(c1->iid, gp->iid));
    // Cousins share only gp, and neither descends from the other, so this is no direct relation.
    EXPECT_FALSE(f.pl.isDirectlyRelatedTo(c1->iid, cousin->iid));
    EXPECT_FALSE(f.pl.isDirectlyRelatedTo(c1->iid, 999));
    // What the second person is to the first, as the check found it (the link refusals name it).
    using K = PL::Kinship;
    struct {
        int a, b;
        K k;
    } cases[] = {
        {c1->iid, c1->iid, K::Same},
        {c1->iid, c2->iid, K::Sibling},
        {father->iid, mother->iid, K::Partner},
        {gp->iid, c1->iid, K::Descendant},
        {c1->iid, gp->iid, K::Ancestor},
        {father->iid, c1->iid, K::Descendant},
        {c1->iid, father->iid, K::Ancestor},
        {c1->iid, cousin->iid, K::None},
        {c1->iid, 999, K::None},
    };
    for (const auto& t : cases) EXPECT_EQ(f.pl.kinshipOf(t.a, t.b), t.k) << t.a << " " << t.b;
}

TEST(PLKinship, AQueryChangesNothingInTheRecordsItReads) {
    // A family as a load leaves it: partners as plain ints, the lists the records' own.
    testing::Family f;
    auto father = f.person(), child = f.person(), sibling = f.person();
    auto c = f.make(PC::COUPLE);
    c->setObjInt(rec::couple::slot::MALE_PARTNER, father->iid);
    // The 0 is stored as an entry of its own, which the check after the queries must still find as
    // an int.
    c->setObjInt(rec::couple::slot::FEMALE_PARTNER, 0);
    father->editIds(rec::person::slot::COUPLES).add(c->iid);
    for (PA* kid : {child.get(), sibling.get()}) {
        auto pg = f.make(PC::PARENTAGE);
        pg->fwdiid = c->iid;
        // Each child has its own parentage; siblings meet only at the couple it points to.
        pg->editRefby().add(kid->iid);
        kid->editIds(rec::person::slot::PARENTAGES).add(pg->iid);
        c->editIds(rec::couple::slot::CHILDREN).add(pg->iid);
    }
    EXPECT_EQ(f.pl.isAncestorOf(0, father->iid, child->iid), 1);
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(child->iid, sibling->iid));
    EXPECT_TRUE(f.pl.isDirectlyRelatedTo(father->iid, child->iid));
    for (int k : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER}) {
        EXPECT_FALSE(c->objects.holds(k)) << k;  // no holder made
        EXPECT_NE(c->objects.findInt(k), nullptr) << k;
    }
    // The couple's two partner ints are held but not owned, hence the 2; every other entry must
    // still be the record's own.
    for (PA* r : {c.get(), father.get(), child.get(), sibling.get()})
        EXPECT_EQ(r->objects.ownedCount(), r->objects.heldCount() - (r == c.get() ? 2 : 0)) << r->iid;
}

}  // namespace stirpola
