// tests/toolkit/util/BS_linked_list_test.cpp - linked list, node reuse, modes and the cursor.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/util/BR_list_cursor.h"
#include "toolkit/util/BS_linked_list.h"

using namespace vexomir;

namespace {

struct Name : Object {
    explicit Name(std::string n) : name(std::move(n)) {}
    std::string name;
};

std::string nameOf(const Ref<Object>& o) { return o ? static_cast<Name&>(*o).name : "-"; }

// Walks the list from the front (moving its position) and joins the names.
std::string order(BS& l) {
    std::string s;
    for (auto o = l.first(); o; o = l.next()) s += nameOf(o);
    return s;
}

Ref<Object> n(const char* s) { return make<Name>(s); }

}  // namespace

TEST(BS, WalkingPastEitherEndStaysAtAnchor) {
    BS l;
    EXPECT_EQ(l.first(), nullptr);
    EXPECT_EQ(l.current(), nullptr);
    EXPECT_EQ(l.next(), nullptr);
    EXPECT_EQ(l.size(), 0);
    l.insert(n("a"));
    l.insert(n("b"));
    l.insert(n("c"));
    EXPECT_EQ(nameOf(l.current()), "c");
    EXPECT_EQ(nameOf(l.first()), "a");
    EXPECT_EQ(nameOf(l.next()), "b");
    EXPECT_EQ(nameOf(l.next()), "c");
    EXPECT_EQ(l.next(), nullptr);
    EXPECT_EQ(l.next(), nullptr);
    l.insert(n("d"));  // at the anchor: goes to the front
    EXPECT_EQ(order(l), "dabc");
    EXPECT_EQ(nameOf(l.last()), "c");
    EXPECT_EQ(nameOf(l.prev()), "b");
}

TEST(BS, RemovedNodesAreReused) {
    BS l;
    l.insert(n("a"));
    l.insert(n("b"));
    l.insert(n("c"));
    l.first();
    Ref<BT> firstNode = l.getAnchor()->next;
    l.remove();
    EXPECT_EQ(l.size(), 2);
    EXPECT_EQ(nameOf(l.current()), "b");
    l.insert(n("e"));
    EXPECT_EQ(l.getAnchor()->next->next, firstNode);  // the spare node came back
    EXPECT_EQ(order(l), "bec");

    l.removeAll();
    EXPECT_EQ(l.size(), 0);
    EXPECT_EQ(l.first(), nullptr);
    l.insert(n("x"));
    EXPECT_EQ(l.size(), 1);
    EXPECT_EQ(nameOf(l.current()), "x");
    l.remove();
    l.remove();  // at the anchor: nothing
    EXPECT_EQ(l.size(), 0);
}

TEST(BS, ModesRefuseEachOther) {
    BS indexed(true), positional;
    auto msg = [](auto f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.getMessage();
        }
        return std::string("no error");
    };
    EXPECT_EQ(msg([&] { indexed.insert(n("a")); }), "Cannot insert if indexed (use merge)");
    EXPECT_EQ(msg([&] { positional.merge(n("a"), 1); }), "Cannot merge if not indexed (use insert)");
    EXPECT_EQ(msg([&] { positional.get(0); }), "Cannot get if not indexed");
    EXPECT_EQ(msg([&] { positional.setPosition(0); }), "Cannot set explicit position if not indexed");
    EXPECT_EQ(positional.size(), 0);

    indexed.merge(n("b"), 5);
    indexed.merge(n("a"), 1);
    indexed.merge(n("c"), 5);
    EXPECT_EQ(order(indexed), "abc");
    EXPECT_EQ(nameOf(indexed.get(5)), "b");
    EXPECT_EQ(indexed.get(9), nullptr);
    indexed.setPosition(1);
    EXPECT_EQ(nameOf(indexed.current()), "a");
}

TEST(BR, CursorMovesIndependently) {
    auto l = make<BS>();
    l->insert(n("a"));
    l->insert(n("b"));
    BR r;
    EXPECT_THROW(r.first(), NullError);
    r.reset(l);
    EXPECT_EQ(r.current(), nullptr);
    EXPECT_EQ(nameOf(r.first()), "a");
    EXPECT_EQ(nameOf(r.next()), "b");
    EXPECT_EQ(r.next(), nullptr);
    EXPECT_EQ(nameOf(r.last()), "b");
    EXPECT_EQ(nameOf(l->current()), "b");  // the list's own position is untouched
    l->first();
    EXPECT_EQ(nameOf(r.prev()), "a");

    // The cursor's node is removed under it: it answers nothing instead of walking spare nodes.
    r.first();
    l->first();
    l->remove();
    EXPECT_EQ(r.current(), nullptr);
    EXPECT_EQ(r.next(), nullptr);
    EXPECT_EQ(nameOf(r.first()), "b");
    r.reset(nullptr);
    EXPECT_THROW(r.next(), NullError);
}

TEST(BS, LongListIsReleasedWithoutDeepRecursion) {
    auto obj = n("o");
    {
        BS l;
        for (int i = 0; i < 200000; ++i) l.insert(obj);
        for (int i = 0; i < 1000; ++i) {
            l.first();
            l.remove();
        }
    }
    EXPECT_EQ(obj.use_count(), 1);
}
