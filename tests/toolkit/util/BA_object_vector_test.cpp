// tests/toolkit/util/BA_object_vector_test.cpp - object vector: identity lookups, growth, removal.
#include <gtest/gtest.h>

#include "toolkit/util/BA_object_vector.h"

using namespace vexomir;

namespace {

// Two items with the same value are equal by content yet remain different objects, which lets the
// lookups below tell identity from equality.
struct Item : Object {
    explicit Item(int v) : value(v) {}
    int value;
    bool equals(const Object* o) const override {
        auto* i = dynamic_cast<const Item*>(o);
        return i && i->value == value;
    }
};

}  // namespace

// An initial size of 0 becomes 1, and a step of 0 becomes the initial size, so the second add goes
// from 1 to 2. With one argument the step equals the size: 3 grows to 6.
TEST(BA, GrowsByIncrement) {
    BA a(0, 0);
    EXPECT_EQ(a.capacity(), 1);
    a.add(make<Item>(1));
    a.add(make<Item>(2));
    EXPECT_EQ(a.capacity(), 2);
    BA b(3);
    for (int i = 0; i < 4; ++i) b.add(nullptr);
    EXPECT_EQ(b.capacity(), 6);
    BA c;
    c.setMinimumSpace(0);  // 10 + 0 >= 10
    EXPECT_EQ(c.capacity(), 20);
}

TEST(BA, LookupsCompareIdentityNotContent) {
    auto x = make<Item>(5), twin = make<Item>(5);
    BA a;
    a.add(x);
    a.add(nullptr);
    a.add(x);
    EXPECT_EQ(a.index(x), 0);
    EXPECT_EQ(a.index(twin), -1);
    // A null is a stored element like the others and can be looked up.
    EXPECT_EQ(a.index(nullptr), 1);
    a.remove(twin);  // not stored: nothing
    EXPECT_EQ(a.size(), 3);
    a.remove(x);  // only the first goes
    EXPECT_EQ(a.size(), 2);
    EXPECT_EQ(a.index(x), 1);
}

TEST(BA, PositionalEditsAndReleases) {
    auto p = make<Item>(1), q = make<Item>(2), r = make<Item>(3);
    // Room for two with a step of 1: the third object raises the capacity to 3. The contents go
    // from p, q to r, p, q, then r, q, q after the set, and q, q after the removal.
    BA a(2, 1);
    a.add(p);
    a.add(q);
    a.addAtFront(r);
    EXPECT_EQ(a.get(0), r);
    EXPECT_EQ(a.get(2), q);
    a.set(1, q);
    a.remove(0);
    EXPECT_EQ(a.get(0), q);
    EXPECT_EQ(a.size(), 2);
    // Index 2 equals the size, so it is refused although the capacity is 3.
    for (int bad : {-1, 2}) {
        try {
            a.get(bad);
            ADD_FAILURE();
        } catch (const IndexError& e) {
            EXPECT_EQ(e.index(), bad);
        }
        EXPECT_THROW(a.remove(bad), IndexError);
        EXPECT_THROW(a.set(bad, p), IndexError);
    }
    // Removal releases the freed slot: the vector no longer keeps r alive.
    EXPECT_EQ(r.use_count(), 1);
    a.removeAll();
    EXPECT_EQ(p.use_count(), 1);
    // Emptying drops the references but keeps the room.
    EXPECT_EQ(a.capacity(), 3);
}

TEST(BA, CloneSharesObjectsAndTypedAccess) {
    auto x = make<Item>(1);
    BA a;
    a.add(x);
    a.add(nullptr);
    auto c = a.clone();
    // The copy has room for just the two elements, not for the original's 10.
    EXPECT_EQ(c->capacity(), 2);
    c->getAs<Item>(0)->value = 9;
    EXPECT_EQ(x->value, 9);
    EXPECT_EQ(c->getAs<Item>(1), nullptr);
    c->set(1, make<BA>());
    // A null element passes the typed access as null, while an object of another type throws.
    EXPECT_THROW(c->getAs<Item>(1), TypeError);
}

TEST(BA, TextFormListsNoReferences) {
    BA a;
    for (int i = 0; i < 3; ++i) a.add(make<Item>(i));
    // The text gives the type name, capacity and size; the brackets stay empty even with three
    // objects stored.
    EXPECT_EQ(a.getString(), String("vexomir.BA 10 3 []"));
}
