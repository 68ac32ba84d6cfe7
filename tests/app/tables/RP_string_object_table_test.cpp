// tests/app/tables/RP_string_object_table_test.cpp - string-to-object table: colliding and
// negative hashes, replacement, growth, removal releasing the value.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/tables/RP_string_object_table.h"

using namespace vexomir;
using stirpola::RP;

namespace {
// Stores numbered objects under string keys and checks which one comes back. Thing carries only a
// number, and numberOf turns a missing object into -1, so a lookup is checked with one int.
class Thing : public Object {
public:
    explicit Thing(int n) : n(n) {}
    int n;
};
int numberOf(const Ref<Object>& o) { return o ? static_cast<Thing*>(o.get())->n : -1; }
}  // namespace

TEST(RP, CollidingAndNegativeHashes) {
    RP t;
    // Both give 2112: 65 * 31 + 97 and 66 * 31 + 66. The lookups must therefore compare the
    // strings, not only the hashes.
    ASSERT_EQ(String("Aa").hashCode(), String("BB").hashCode());
    t.put(String("Aa"), make<Thing>(1));
    t.put(String("BB"), make<Thing>(2));
    EXPECT_EQ(numberOf(t.get(String("Aa"))), 1);
    EXPECT_EQ(numberOf(t.get(String("BB"))), 2);
    EXPECT_EQ(t.size(), 2);

    String neg("polygenelubricants");  // hash code INT_MIN
    ASSERT_LT(neg.hashCode(), 0);
    // Flipping the bits of INT_MIN gives INT_MAX, whereas negating it would overflow and leave no
    // usable slot number.
    EXPECT_EQ(RP::keyHash(neg), ~neg.hashCode());
    EXPECT_EQ(RP::keyHash(String("BB")), 2112);
    t.put(neg, make<Thing>(3));
    EXPECT_EQ(numberOf(t.get(neg)), 3);
    std::ostringstream p;
    t.profile(true, p);
    EXPECT_NE(p.str().find(std::to_string(~neg.hashCode()) + " "), std::string::npos);
}

TEST(RP, PutReplacesRefusesNullsAndGrows) {
    RP t;
    // A null key or value is refused with false, so a null from get can only mean that the key is
    // absent.
    EXPECT_FALSE(t.put(String(), make<Thing>(1)));
    EXPECT_FALSE(t.put(String("k"), nullptr));
    EXPECT_EQ(t.get(String()), nullptr);
    EXPECT_TRUE(t.put(String("k"), make<Thing>(1)));
    EXPECT_TRUE(t.put(String("k"), make<Thing>(2)));
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(numberOf(t.get(String("k"))), 2);
    for (int i = 0; i < 500; ++i) t.put(String("key" + std::to_string(i)), make<Thing>(i));
    EXPECT_GT(t.slotCount(), 500);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(numberOf(t.get(String("key" + std::to_string(i)))), i);
    EXPECT_EQ(t.toString1().toUtf8().rfind("RP [slotcount=", 0), 0u);
}

TEST(RP, RemovalReleasesKeyAndValue) {
    RP t;
    auto v = make<Thing>(9);
    std::weak_ptr<Thing> watch = v;
    t.put(String("gone"), v);
    // The test's own reference goes, leaving the table as the sole owner that watch can observe.
    v.reset();
    t.remove(String("absent"));
    EXPECT_EQ(t.size(), 1);
    t.remove(String("gone"));
    EXPECT_EQ(t.get(String("gone")), nullptr);
    EXPECT_TRUE(watch.expired());  // the freed entry no longer holds the value
    EXPECT_EQ(t.freeCount(), 1);
    t.put(String("next"), make<Thing>(1));
    // The new key takes the freed entry, so the number made stays 1.
    EXPECT_EQ(t.entriesMade(), 1);
    // Unlike get and put, remove throws on a null key.
    EXPECT_THROW(t.remove(String()), NullError);

    t.dispose();
    EXPECT_THROW(t.get(String("next")), NullError);
}
