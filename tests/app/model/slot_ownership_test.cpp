// tests/app/model/slot_ownership_test.cpp - a slot's list is the record's own until a handle to it is taken.
//
// This file replaces the global operator new and delete of the test program with ones that can
// be told to fail (failAllocation): every other test allocates as before, through malloc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

// The replacement pair below is malloc and free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// The number of allocations still to succeed before one fails (0: none fails).
thread_local int allocationsLeft = 0;
}  // namespace

// Every plain form, so that whatever these allocate their deletes free (the aligned forms are
// left to the library, which pairs them itself).
void* operator new(std::size_t n) {
    if (allocationsLeft > 0 && --allocationsLeft == 0) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return ::operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace stirpola {
namespace {

using vexomir::make;

/// The n-th allocation from now on fails with bad_alloc.
void failAllocation(int n) { allocationsLeft = n; }

// One list slot of a record type, and how to fill, read and share it.
struct ListSlot {
    const char* name;
    char16_t type;
    int slot;
    void (*fill)(PA&, int);         // adds one value through the non-sharing accessor
    int (*size)(const PA&, int);    // -1 when idsIn and its siblings give null
    const void* (*in)(PA&, int);    // the list, read in place
    std::shared_ptr<void> (*handle)(PA&, int);  // getObjIds and its siblings
};

const ListSlot kSlots[] = {
    {"person couples (ids)", PC::PERSON, rec::person::slot::COUPLES,
     [](PA& r, int k) { r.editIds(k).add(r.editIds(k).size() + 1); },
     [](const PA& r, int k) { return r.idsIn(k) ? r.idsIn(k)->size() : -1; },
     [](PA& r, int k) -> const void* { return r.idsIn(k); },
     [](PA& r, int k) -> std::shared_ptr<void> { return r.getObjIds(k); }},
    {"forename spellings (lines)", PC::FORENAME, rec::forename::slot::SPELLINGS,
     [](PA& r, int k) { r.editLines(k).add(String("x")); },
     [](const PA& r, int k) { return r.linesIn(k) ? r.linesIn(k)->size() : -1; },
     [](PA& r, int k) -> const void* { return r.linesIn(k); },
     [](PA& r, int k) -> std::shared_ptr<void> { return r.getObjLines(k); }},
    {"couple multiple births (strings)", PC::COUPLE, rec::couple::slot::MULTIPLE_BIRTHS,
     [](PA& r, int k) { r.editStrings(k).add(String("y")); },
     [](const PA& r, int k) { return r.stringsIn(k) ? r.stringsIn(k)->size() : -1; },
     [](PA& r, int k) -> const void* { return r.stringsIn(k); },
     [](PA& r, int k) -> std::shared_ptr<void> { return r.getObjStrings(k); }},
};

TEST(SlotOwnership, AListIsTheRecordsOwnUntilAHandleIsTakenAndTheHandleSeesLaterChanges) {
    for (const ListSlot& c : kSlots) {
        SCOPED_TRACE(c.name);
        PA r(c.type);
        const int owned0 = r.objects.ownedCount();
        EXPECT_EQ(c.size(r, c.slot), -1);  // nothing made by reading
        c.fill(r, c.slot);
        c.fill(r, c.slot);
        const void* list = c.in(r, c.slot);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(r.objects.ownedCount(), owned0 + 1);
        // Filling the record's other slots moves the table, not the list.
        for (int k = 0; k < r.slotCount(); k++)
            if (k != c.slot) r.getObj(k);
        EXPECT_EQ(c.in(r, c.slot), list);

        std::shared_ptr<void> h = c.handle(r, c.slot);
        EXPECT_EQ(h.get(), list);  // the same object, shared from now on
        EXPECT_EQ(r.objects.ownedCount(), owned0);
        EXPECT_EQ(c.in(r, c.slot), list);
        c.fill(r, c.slot);  // a change through the record, seen through the handle
        EXPECT_EQ(c.size(r, c.slot), 3);
        EXPECT_EQ(c.handle(r, c.slot), h);
        EXPECT_EQ(r.objects[c.slot].index(), r.getObj(c.slot)->index());
    }
}

TEST(SlotOwnership, AHandleKeepsTheListAfterTheRecordDropsIt) {
    // Emptied slot, replaced list, disposed record and destroyed record: the handle keeps its
    // list whole; a list nobody shared goes with its record (the sanitizer build checks leaks).
    for (int way = 0; way < 4; way++) {
        SCOPED_TRACE(way);
        auto r = make<PA>(PC::PERSON);
        const int k = rec::person::slot::PARENTAGES;
        r->editIds(k).add(7);
        r->editIds(k).add(8);
        r->editIds(rec::person::slot::COUPLES).add(9);  // owned, never shared
        Ref<BB> h = r->peekIds(k);
        ASSERT_NE(h, nullptr);
        if (way == 0) r->setObj(k, std::monostate{});
        if (way == 1) r->resetIds(k, 1, 1).add(1);
        if (way == 2) r->dispose();
        if (way == 3) r = nullptr;
        ASSERT_EQ(h->size(), 2);
        EXPECT_EQ(h->get(1), 8);
        EXPECT_EQ(h.use_count(), 1);
        if (way < 2) {
            EXPECT_NE(r->idsIn(k), h.get());
        }
    }
}

TEST(SlotOwnership, ABadAllocOnTheFirstHandleLeavesTheListOwnedAndWhole) {
    PA r(PC::PERSON);
    const int k = rec::person::slot::FORENAMES;
    for (int v = 1; v <= 5; v++) r.editIds(k).add(v);
    const BB* list = r.idsIn(k);
    // Each of the allocations the first handle needs fails in turn (a box for the slot and the
    // handle's count, one of them from the small-block pool in the normal build).
    int failed = 0;
    for (int n = 1; n < 10; n++) {
        failAllocation(n);
        Ref<BB> h;
        try {
            h = r.peekIds(k);
        } catch (const std::bad_alloc&) {
            failed++;
            failAllocation(0);
            EXPECT_EQ(r.objects.ownedCount(), 1) << n;
            EXPECT_EQ(r.idsIn(k), list) << n;
            ASSERT_EQ(list->size(), 5) << n;
            EXPECT_EQ(list->get(4), 5) << n;
            continue;
        }
        failAllocation(0);
        ASSERT_EQ(h.get(), list);
        EXPECT_EQ(r.objects.ownedCount(), 0);
        break;
    }
    EXPECT_GE(failed, 1);
    // A new slot's list that cannot be made leaves the slot empty.
    failAllocation(1);
    bool threw = false;
    try {
        r.editIds(rec::person::slot::SURNAMES);
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    failAllocation(0);
    if (threw) {
        EXPECT_EQ(r.idsIn(rec::person::slot::SURNAMES), nullptr);
    }
    EXPECT_EQ(r.idsIn(k)->size(), 5);
}

TEST(SlotOwnership, TheNonSharingAccessorsRefuseWhatGetObjRefuses) {
    PA couple(PC::COUPLE);
    const int male = rec::couple::slot::MALE_PARTNER;
    couple.setObjInt(male, 4);
    struct Case {
        const char* name;
        PA* r;
        int k;
        int error;  // 1 index, 2 type
    } cases[] = {
        {"an int slot", &couple, male, 2},
        {"past the last slot", &couple, rec::couple::slot::COUNT, 1},
        {"before the first", &couple, -1, 1},
    };
    PA noSlots(u'A');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.r->idsIn(c.k), nullptr);
        if (c.error == 1) {
            EXPECT_THROW(c.r->editIds(c.k), vexomir::IndexError);
        } else {
            EXPECT_THROW(c.r->editIds(c.k), vexomir::TypeError);
            EXPECT_THROW(c.r->getObjIds(c.k), vexomir::TypeError);
        }
    }
    EXPECT_EQ(couple.peekIntValue(male), 4);  // a refused edit changes nothing
    EXPECT_THROW(couple.editLines(rec::couple::slot::CHILDREN), vexomir::TypeError);
    EXPECT_THROW(noSlots.editIds(0), vexomir::NullError);
    EXPECT_THROW(noSlots.resetIds(0, 1, 1), vexomir::NullError);
    EXPECT_THROW(couple.resetLines(rec::couple::slot::COUNT, 1, 1), vexomir::IndexError);
    EXPECT_EQ(noSlots.idsIn(0), nullptr);
}

std::vector<Ref<PA>> recordsOf(const PL& pl) {
    std::vector<Ref<PA>> all;
    for (int id : pl.keysToSortedIntArray()) all.push_back(pl.get(id));
    return all;
}

// Every list the records hold in their slots is owned by its record alone: nothing on the way
// made a handle to it.
void expectAllOwned(const std::vector<Ref<PA>>& records, const char* when) {
    int lists = 0, shared = 0;
    for (const Ref<PA>& r : records) {
        for (int k = 0; r && k < r->slotCount(); k++) {
            if (!r->idsIn(k) && !r->linesIn(k) && !r->stringsIn(k)) continue;
            lists++;
            if (r->objects.boxed(k) && ++shared <= 5)
                ADD_FAILURE() << when << ": record " << static_cast<char>(r->type) << " " << r->iid << " slot " << k
                              << " is shared";
        }
    }
    EXPECT_EQ(shared, 0) << when;
    EXPECT_GT(lists, 1000) << when;
}

TEST(SlotOwnership, AGedcomLoadAndBothSavesMakeNoHandle) {
    Ref<PL> pl = testing_support::importGedcomFile(std::string(STIRPOLA_TEST_DATA) + "/gedcom/pres2020.ged");
    std::vector<Ref<PA>> loaded = recordsOf(*pl);
    expectAllOwned(loaded, "after the load");
    auto out = std::filesystem::temp_directory_path() / ("slot_ownership_" + std::to_string(::getpid()) + ".ged");
    testing_support::exportGedcomFile(*pl, out.string(), "x.ged");
    std::filesystem::remove(out);
    expectAllOwned(loaded, "after the GEDCOM save");
    // The native writer, then its reader: the records read back own their lists too.
    std::vector<Ref<PA>> back;
    for (const Ref<PA>& r : loaded) {
        testing::Lines lines = testing::writeRecord(*r);
        if (!lines.empty()) back.push_back(testing::readRecord(lines));
    }
    expectAllOwned(loaded, "after the native save");
    expectAllOwned(back, "after the native read");
}

}  // namespace
}  // namespace stirpola
