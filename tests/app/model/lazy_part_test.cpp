// tests/app/model/lazy_part_test.cpp - a record's dates and lists kept in one block of the parts it holds.
#include "app/model/lazy_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/model/PA_record.h"
#include "tests/app/model/model_test_util.h"

namespace stirpola {

using vexomir::make;

namespace {
// Every part of a record, by its index.
std::vector<bool> heldMap(const PA& r) {
    return {r.sdp.held(),    r.edp.held(),   r.notes.held(),   r.taskid.held(),     r.noteid.held(),
            r.evidid.held(), r.refby.held(), r.previds.held(), r.previdtypes.held(), r.extras.held()};
}

// Makes part i of a record through its edit accessor, holding a value that names the part.
void makePart(PA& r, int i) {
    switch (i) {
        case 0:
            r.editSdp().date1 = testing::chars("1900");
            break;
        case 1:
            r.editEdp().date1 = testing::chars("1950");
            break;
        case 2:
            r.editNotes().add(testing::chars("n"));
            break;
        case 3:
            r.editTaskid().add(3);
            break;
        case 4:
            r.editNoteid().add(4);
            break;
        case 5:
            r.editEvidid().add(5);
            break;
        case 6:
            r.editRefby().add(6);
            break;
        case 7:
            r.editPrevids().add(testing::chars("p"));
            break;
        case 8:
            r.editPrevidtypes().add(8);
            break;
        case 9:
            r.imageid = 9;
            break;
    }
}
}  // namespace

TEST(LazyPart, PartsAddedAndDroppedInAnyOrderKeepTheirOwnObjects) {
    // Several orders of making and dropping, so the block grows, shifts and shrinks in each way.
    std::vector<int> order(RecordParts::COUNT);
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < 4; round++) {
        if (round == 1) std::reverse(order.begin(), order.end());
        if (round >= 2) std::rotate(order.begin(), order.begin() + 4 * round - 5, order.end());
        PA r(PC::PERSON);
        EXPECT_EQ(r.heldCount(), 0);
        for (int i : order) {
            makePart(r, i);
        }
        EXPECT_EQ(r.heldCount(), RecordParts::COUNT);
        EXPECT_EQ(testing::utf8(r.sdp->date1), "1900");
        EXPECT_EQ(testing::utf8(r.edp->date1), "1950");
        EXPECT_EQ(testing::utf8(r.notes->get(0)), "n");
        EXPECT_EQ(r.taskid->get0() + r.noteid->get0() + r.evidid->get0() + r.refby->get0(), 18);
        EXPECT_EQ(testing::utf8(r.previds->get(0)), "p");
        EXPECT_EQ(r.previdtypes->get0(), 8);
        EXPECT_EQ(r.imageid, 9);

        // Dropping every other part leaves the rest as they were.
        Ref<BB> refby = r.refby.ref();
        for (int k = 0; k < RecordParts::COUNT; k += 2) r.setPart(order[k], nullptr);
        std::vector<bool> held = heldMap(r);
        for (int k = 0; k < RecordParts::COUNT; k++)
            EXPECT_EQ(held[order[k]], k % 2 == 1) << round << " " << k;
        if (r.refby.held()) {
            EXPECT_EQ(r.refby.ref(), refby);
        }
        EXPECT_EQ(refby->get0(), 6);
        if (r.previds.held()) {
            EXPECT_EQ(testing::utf8(r.previds->get(0)), "p");
        }
        if (r.edp.held()) {
            EXPECT_EQ(testing::utf8(r.edp->date1), "1950");
        }
        if (r.noteid.held()) {
            EXPECT_EQ(r.noteid->get0(), 4);
        }
        EXPECT_EQ(r.imageid, r.extras.held() ? 9 : 0);
        for (int k = 1; k < RecordParts::COUNT; k += 2) r.setPart(order[k], nullptr);
        EXPECT_EQ(r.heldCount(), 0);
        EXPECT_EQ(r.heldParts, 0u);
        EXPECT_EQ(r.refby->size(), 0);
    }
}

TEST(LazyPart, AssigningSharesAndANullDrops) {
    PA a(PC::PERSON), b(PC::COUPLE);
    a.editNotes().add(testing::chars("shared"));
    b.notes = a.notes;  // as assigning the handle did
    EXPECT_EQ(b.notes.ifHeld(), a.notes.ifHeld());
    a.notes = nullptr;
    EXPECT_FALSE(a.notes.held());
    EXPECT_EQ(testing::utf8(b.notes->get(0)), "shared");
    auto list = make<BB>(2, 2);
    b.refby = list;
    EXPECT_EQ(b.refby.ref(), list);
    b.refby.reset();
    EXPECT_FALSE(b.refby.held());
    EXPECT_EQ(list.use_count(), 1);
}

TEST(LazyPart, AnObjectMadeByTheRecordIsSharedOnceAHandleIsTaken) {
    // Made by the edit accessor, the list is the record's alone; the first ref() shares it, and
    // the handle then sees the record's later changes and outlives the record.
    Ref<BB> ids;
    Ref<RB> date;
    {
        PA r(PC::PERSON);
        BB& made = r.editRefby();
        made.add(1);
        ids = r.refby.ref();
        EXPECT_EQ(ids.get(), &made);
        EXPECT_EQ(r.refby.ref(), ids);  // the same handle from then on
        r.editRefby().add(2);
        r.editSdp().date1 = testing::chars("1900");
        date = r.sdp.ref();
        r.editNotes().add(testing::chars("kept alone"));  // never shared: freed with the record
    }
    ASSERT_EQ(ids->size(), 2);
    EXPECT_EQ(ids->get1(), 2);
    EXPECT_TRUE(ids->getAllowDups());
    EXPECT_EQ(ids.use_count(), 1);
    EXPECT_EQ(testing::utf8(date->date1), "1900");
}

TEST(LazyPart, ASinglePartHeldInTheRecordItselfKeepsItsObjectThroughEveryChange) {
    // Each part alone (held in the record's word, no block), then joined by another and left
    // alone again: the object, its handle and the other parts stay as they were.
    for (int i = 0; i < RecordParts::COUNT; i++) {
        PA r(PC::PERSON);
        makePart(r, i);
        EXPECT_EQ(r.heldCount(), 1);
        std::vector<bool> held = heldMap(r);
        for (int k = 0; k < RecordParts::COUNT; k++) EXPECT_EQ(held[k], k == i) << i << " " << k;
        void* alone = r.partAt(i);
        std::shared_ptr<void> shared = r.partRef(i);  // owned alone until now
        EXPECT_EQ(shared.get(), alone);
        EXPECT_EQ(r.partRef(i), shared);
        int other = (i + 4) % RecordParts::COUNT;
        makePart(r, other);
        EXPECT_EQ(r.heldCount(), 2);
        EXPECT_EQ(r.partAt(i), alone);
        r.setPart(other, nullptr);
        EXPECT_EQ(r.heldCount(), 1);
        EXPECT_EQ(r.partAt(i), alone);
        EXPECT_EQ(r.partAt(other), nullptr);
        r.setPart(i, nullptr);
        EXPECT_EQ(r.heldParts, 0u);
        EXPECT_EQ(shared.use_count(), 1);  // the handle outlives the record's hold
    }
    PA r(PC::PERSON);
    r.editRefby().add(6);
    auto replacement = make<BB>(2, 2);
    r.refby = replacement;  // a single part replaced in place
    EXPECT_EQ(r.heldCount(), 1);
    EXPECT_EQ(r.refby.ref(), replacement);
    EXPECT_EQ(r.refby->size(), 0);
    EXPECT_EQ(r.notes->size(), 0);
}

TEST(LazyPart, ExtraFieldsReadZeroUntilSetAndMakeNothingForZero) {
    PA r(PC::PERSON);
    EXPECT_EQ(r.imageid, 0);
    EXPECT_EQ(r.notesind, 0);
    EXPECT_EQ(r.hilite, 0);
    r.hilite = 0;
    r.notesind = 0;
    EXPECT_FALSE(r.extras.held()) << "assigning 0 to a record without extras made them";
    r.editRefby().add(7);
    r.notesind = -3;  // kept as the 16-bit field it stands for
    r.hilite = 1;
    EXPECT_TRUE(r.extras.held());
    EXPECT_EQ(r.heldCount(), 2);
    EXPECT_EQ(r.notesind, -3);
    EXPECT_EQ(r.hilite, 1);
    EXPECT_EQ(r.imageid, 0);
    PA q(PC::PERSON);
    q.hilite = r.hilite;  // the value, not the field, is taken
    r.hilite = 0;
    EXPECT_EQ(q.hilite, 1);
    EXPECT_EQ(r.hilite, 0);
    EXPECT_EQ(r.refby->get0(), 7);
}

}  // namespace stirpola
