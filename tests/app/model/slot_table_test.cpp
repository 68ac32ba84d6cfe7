// tests/app/model/slot_table_test.cpp - a record's object slots hold only what is stored in them.
#include "app/model/slot_table.h"

#include <gtest/gtest.h>

#include "app/model/PA_record.h"

namespace stirpola {

using vexomir::make;

TEST(SlotTable, HeldSlotsKeepTheirObjectsAsOthersAreAddedAndRemoved) {
    PA person(PC::PERSON);
    EXPECT_EQ(person.objects.heldCount(), 0);
    EXPECT_EQ(person.objects[rec::person::slot::COUPLES].index(), 0u);
    std::vector<Ref<BB>> made;
    // Fill every slot in an order that is not the slot order, so the table grows several times.
    for (int k = rec::person::slot::COUNT - 1; k >= rec::person::slot::COUPLES; k--)
        made.push_back(person.getObjIds(k));
    for (int k = 0; k < rec::person::slot::COUPLES; k++) person.getObjInt(k)->setInt(k + 1);
    EXPECT_EQ(person.objects.heldCount(), rec::person::slot::COUNT);
    for (int k = rec::person::slot::COUNT - 1, i = 0; k >= rec::person::slot::COUPLES; k--, i++) {
        EXPECT_EQ(person.getObjIds(k), made[i]) << k;
        EXPECT_EQ(person.peekIds(k), made[i]) << k;
    }
    for (int k = 0; k < rec::person::slot::COUPLES; k++) EXPECT_EQ(person.peekIntValue(k), k + 1) << k;

    // Emptying one slot leaves the others as they were; reading it again makes a new empty one.
    person.setObj(rec::person::slot::FORENAMES, std::monostate{});
    EXPECT_EQ(person.objects.heldCount(), rec::person::slot::COUNT - 1);
    EXPECT_EQ(person.peekIds(rec::person::slot::FORENAMES), nullptr);
    EXPECT_EQ(person.objects[rec::person::slot::FORENAMES].index(), 0u);
    EXPECT_EQ(person.peekIds(rec::person::slot::RESERVED), made[0]);
    EXPECT_EQ(person.peekIntValue(rec::person::slot::BIRTH_EVENT), 1);
    auto fresh = person.getObjIds(rec::person::slot::FORENAMES);
    EXPECT_NE(fresh, made[rec::person::slot::COUNT - 1 - rec::person::slot::FORENAMES]);
    EXPECT_EQ(fresh->size(), 0);

    // A stored object is the one read back; the former holder keeps its own.
    auto mine = make<BB>(1, 2);
    mine->add(7);
    person.setObj(rec::person::slot::COUPLES, mine);
    EXPECT_EQ(person.peekIds(rec::person::slot::COUPLES), mine);
    EXPECT_EQ(made[rec::person::slot::COUNT - 1 - rec::person::slot::COUPLES].use_count(), 1);

    person.dispose();
    EXPECT_EQ(person.objects.heldCount(), 0);
    EXPECT_EQ(person.slotCount(), rec::person::slot::COUNT);
    EXPECT_EQ(mine->size(), 1);  // released, not emptied
    EXPECT_EQ(mine.use_count(), 1);
}

TEST(SlotTable, AnIntHeldAsAValueBecomesAHolderWhenAskedFor) {
    PA couple(PC::COUPLE);
    const int male = rec::couple::slot::MALE_PARTNER;
    EXPECT_FALSE(couple.peekIntIf(male));
    EXPECT_EQ(couple.peekInt(male), nullptr);
    couple.setObjInt(male, 0);  // held, though 0: not the same as empty
    ASSERT_TRUE(couple.peekIntIf(male));
    EXPECT_EQ(*couple.peekIntIf(male), 0);
    ASSERT_NE(couple.peekInt(male), nullptr);
    couple.setObjInt(male, 12);
    EXPECT_EQ(couple.peekIntValue(male), 12);
    // A peeked holder is a copy while the value is plain; the record's own holder is made once.
    couple.peekInt(male)->setInt(99);
    EXPECT_EQ(couple.peekIntValue(male), 12);
    Ref<QA> own = couple.getObjInt(male);
    EXPECT_EQ(own->getInt(), 12);
    own->setInt(13);
    EXPECT_EQ(couple.peekIntValue(male), 13);
    EXPECT_EQ(couple.peekInt(male), own);
    EXPECT_EQ(couple.getObjInt(male), own);
    EXPECT_THROW(couple.setObjInt(rec::couple::slot::COUNT, 1), vexomir::IndexError);
    EXPECT_THROW(PA(u'A').setObjInt(0, 1), vexomir::NullError);
}

TEST(SlotTable, PlainIntsAndObjectsShareTheTable) {
    SlotTable t(6);
    // Ints and objects in turn, so both parts of the block grow while the other holds entries.
    for (int k = 0; k < 6; k++) {
        if (k % 2)
            t.at(k) = make<BB>(k, 1);
        else
            t.setInt(k, 100 + k);
    }
    EXPECT_EQ(t.heldCount(), 6);
    t.shrinkToFit();
    for (int k = 0; k < 6; k++) {
        if (k % 2) {
            ASSERT_NE(t.find(k), nullptr);
            EXPECT_EQ(std::get<Ref<BB>>(*t.find(k))->capacity(), k);
            EXPECT_EQ(t.findInt(k), nullptr);
        } else {
            ASSERT_NE(t.findInt(k), nullptr);
            EXPECT_EQ(*t.findInt(k), 100 + k);
            EXPECT_EQ(std::get<int>(t[k]), 100 + k);
        }
    }
    t.setInt(1, 7);  // an int replaces the object, an object the int
    EXPECT_EQ(t.find(1), nullptr);
    EXPECT_EQ(*t.findInt(1), 7);
    t.at(2) = make<QA>(9);
    EXPECT_EQ(t.findInt(2), nullptr);
    EXPECT_EQ(t.heldCount(), 6);
    t.erase(1);
    t.erase(2);
    EXPECT_EQ(t[1].index(), 0u);
    EXPECT_EQ(t[2].index(), 0u);
    EXPECT_EQ(*t.findInt(4), 104);
    EXPECT_EQ(t.heldCount(), 4);
    for (int k : {0, 3, 4, 5}) t.erase(k);
    t.shrinkToFit();
    EXPECT_EQ(t.heldCount(), 0);
    t.setInt(5, 1);
    EXPECT_EQ(*t.findInt(5), 1);
}

TEST(SlotTable, RoomForAWholeRecordKeepsWhatIsHeld) {
    SlotTable t(20);
    t.at(3) = make<QA>(3);
    t.setInt(4, 4);
    t.reserveAll();  // the entries already held move into the room
    for (int k = 0; k < 20; k++) {
        if (k == 3 || k == 4) continue;
        if (k % 3)
            t.setInt(k, k);
        else
            t.at(k) = make<QA>(k);
    }
    t.shrinkToFit();
    EXPECT_EQ(t.heldCount(), 20);
    for (int k = 0; k < 20; k++) {
        Slot s = t[k];
        int v = std::holds_alternative<int>(s) ? std::get<int>(s) : std::get<Ref<QA>>(s)->getInt();
        EXPECT_EQ(v, k) << k;
    }
    SlotTable none, zero(0);
    none.reserveAll();
    zero.reserveAll();
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(zero.heldCount(), 0);
}

TEST(SlotTable, NullAndOutOfRange) {
    SlotTable none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.lengthOrZero(), 0);
    EXPECT_THROW(none.length(), vexomir::NullError);
    EXPECT_THROW(none[0], vexomir::NullError);
    SlotTable one(1);
    EXPECT_EQ(one.length(), 1);
    EXPECT_THROW(one[1], vexomir::IndexError);
    EXPECT_THROW(one[-1], vexomir::IndexError);
    one.at(0) = make<QA>(5);
    EXPECT_EQ(one.heldCount(), 1);
    SlotTable moved = std::move(one);
    EXPECT_TRUE(one.isNull());
    ASSERT_NE(moved.find(0), nullptr);
    EXPECT_EQ(std::get<Ref<QA>>(*moved.find(0))->getInt(), 5);
    EXPECT_THROW(SlotTable(256), vexomir::ArgumentError);
}

}  // namespace stirpola
