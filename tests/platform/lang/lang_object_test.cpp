// tests/platform/lang/lang_object_test.cpp - WeakRef liveness, also when taken in a constructor; objects that keep no Ref to themselves.
#include <gtest/gtest.h>

#include "platform/lang/lang_object.h"

using namespace vexomir;

namespace {

struct Node;
struct Registry {
    std::vector<WeakRef<Node>> members;
};

struct Node : Object {
    explicit Node(Registry& r) { r.members.emplace_back(this); }  // registers before any Ref exists
    const char* className() const override { return "Node"; }
};

}  // namespace

TEST(WeakRef, DiesWithItsTargetAlsoWhenTakenInConstructor) {
    Registry reg;
    auto a = make<Node>(reg);
    {
        auto b = make<Node>(reg);
        ASSERT_EQ(reg.members.size(), 2u);
        EXPECT_EQ(reg.members[1].get(), b.get());
        Ref<Node> again = reg.members[1].lock();
        EXPECT_EQ(again.use_count(), 2);  // b and again share one owner
        again.reset();
    }
    EXPECT_TRUE(reg.members[0].alive());
    EXPECT_FALSE(reg.members[1].alive());
    EXPECT_EQ(reg.members[1].lock(), nullptr);
    EXPECT_THROW(reg.members[1]->className(), NullError);
}

TEST(WeakRef, LockGivesAnOwningRefThatKeepsTheTargetAlive) {
    Registry reg;
    auto a = make<Node>(reg);
    WeakRef<Node> w(a);
    Ref<Node> held = w.lock();
    a.reset();
    EXPECT_TRUE(w.alive());
    held.reset();
    EXPECT_FALSE(w.alive());
}

namespace {
struct Plain : Object {
    static constexpr bool keepsSelfRef = false;
};
}  // namespace

TEST(Object, ClassesThatKeepNoSelfRefStayWeaklyReferable) {
    Registry reg;
    auto node = make<Node>(reg);
    EXPECT_EQ(node->selfRef(), std::static_pointer_cast<Object>(node));

    auto plain = make<Plain>();
    EXPECT_EQ(plain->selfRef(), nullptr);
    WeakRef<Plain> w(plain.get());
    EXPECT_EQ(w.get(), plain.get());
    Ref<Plain> view = w.lock();  // not owning: the object lives by its own Ref only
    EXPECT_EQ(view.get(), plain.get());
    EXPECT_EQ(plain.use_count(), 1);
    plain.reset();
    EXPECT_FALSE(w.alive());
    EXPECT_EQ(w.lock(), nullptr);
}
