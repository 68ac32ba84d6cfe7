// tests/toolkit/util/BU_id_allocator_test.cpp - id allocator: floor moves, pages, bounds, text.
#include <gtest/gtest.h>

#include "toolkit/util/BU_id_allocator.h"

using namespace vexomir;

TEST(BU, NextFreeStartsAtFloorAndMovesPastIt) {
    BU u;
    // The lowest int is spelled as a subtraction because the literal 2147483648 does not fit an
    // int. It is the ceiling before the first add.
    EXPECT_EQ(u.getCeiling(), -2147483647 - 1);
    EXPECT_EQ(u.getNextFree(), 0);
    EXPECT_EQ(u.pageCount(), 1);
    EXPECT_TRUE(u.add(0));
    EXPECT_EQ(u.getNextFree(), 1);

    BU v;
    for (int i = 0; i <= 5; ++i) v.add(i);
    EXPECT_EQ(v.getNextFree(), 6);
    EXPECT_EQ(v.getNextFree(), 7);  // 6 was handed out, not added, and is passed over
    EXPECT_TRUE(v.remove(3));
    // Removing an id below the floor pulls the floor down to it, here from 8 to 3.
    EXPECT_EQ(v.getFloor(), 3);
    EXPECT_EQ(v.getNextFree(), 3);
    EXPECT_EQ(v.getFloor(), 4);
    // 4 and 5 are in use. 6 was handed out earlier but never added, so with the floor back below
    // it, it counts as free again.
    EXPECT_EQ(v.getNextFree(), 6);
    // setFloor() searches again from the start; 3 was handed out but not added, so it is the
    // lowest free id.
    v.setFloor();
    EXPECT_EQ(v.getNextFree(), 3);

    BU w;
    for (int i = 0; i < 10; ++i) w.add(i);
    w.getNextFree();  // floor 11
    EXPECT_FALSE(w.remove(10));  // free: false, but the floor still drops
    EXPECT_EQ(w.getFloor(), 10);
    EXPECT_FALSE(w.remove(50000));  // beyond the pages

    BU gap;  // the one free id lies past a full page and a run of used ids
    for (int i = 0; i < 1500; ++i)
        if (i != 1234) gap.add(i);
    EXPECT_EQ(gap.getNextFree(), 1234);
    EXPECT_EQ(gap.getNextFree(), 1500);
}

TEST(BU, PagesAreCreatedInOrder) {
    BU u;
    EXPECT_TRUE(u.add(2500));
    // Id 2500 lies in page 2 at 1000 ids a page, and pages 0 and 1 must exist before it.
    EXPECT_EQ(u.pageCount(), 3);
    EXPECT_EQ(u.getCeiling(), 2500);
    EXPECT_EQ(u.getNextFree(), 0);
    EXPECT_TRUE(u.add(5));
    EXPECT_FALSE(u.add(5));

    BU full;
    for (int i = 0; i < 1000; ++i) full.add(i);
    // Page 0 is full, so the search runs off its end and creates page 1 to hold 1000.
    EXPECT_EQ(full.getNextFree(), 1000);
    EXPECT_EQ(full.pageCount(), 2);
    full.add(1000);
    full.setFloor();
    EXPECT_EQ(full.getFloor(), 1001);

    BU allUsed;
    for (int i = 0; i < 1000; ++i) allUsed.add(i);
    allUsed.setFloor();
    // With no free id in the pages, the floor becomes the first id after them.
    EXPECT_EQ(allUsed.getFloor(), 1000);
}

TEST(BU, RemoveAllKeepsPagesAndCeiling) {
    BU u;
    u.add(1200);
    u.add(3);
    u.getNextFree();
    // Only the used marks and the floor are cleared, which is why 1200 can be added anew below.
    u.removeAll();
    EXPECT_EQ(u.getCeiling(), 1200);
    EXPECT_EQ(u.pageCount(), 2);
    EXPECT_EQ(u.getNextFree(), 0);
    EXPECT_TRUE(u.add(1200));
}

TEST(BU, RejectsNegativeAndHugeIds) {
    BU u;
    for (int bad : {-1, BU::MAX_ID + 1, 2147483647}) {
        try {
            u.add(bad);
            ADD_FAILURE() << bad;
        } catch (const IndexError& e) {
            EXPECT_EQ(e.index(), bad);
        }
    }
    // remove() differs from add() at the upper end: a negative id throws, but one that is too
    // large just gives false.
    EXPECT_THROW(u.remove(-4), IndexError);
    EXPECT_EQ(u.pageCount(), 0);  // nothing was reserved
    EXPECT_EQ(u.getCeiling(), -2147483647 - 1);
    EXPECT_FALSE(u.remove(2147483647));
    EXPECT_TRUE(u.add(BU::MAX_ID));
}

TEST(BU, TextFormListsEveryByteOfEveryPage) {
    BU u;
    u.add(1);
    std::string s = u.getString().toUtf8();
    std::string head = "vexomir.BU floor=0 interval=1000 maxval=1 [0,1,0,";
    EXPECT_EQ(s.substr(0, head.size()), head);
    // The 2 is for the brackets; 2000 is one page of 1000 ids, each written as a digit and a
    // comma.
    EXPECT_EQ(s.size(), std::string("vexomir.BU floor=0 interval=1000 maxval=1 ").size() + 2 + 2000);
    EXPECT_EQ(s.substr(s.size() - 3), "0,]");
}
