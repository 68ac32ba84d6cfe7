// tests/app/model/PA_record_test.cpp - record set-up per type, object slots, release and value codes.
#include "app/model/PA_record.h"

#include <gtest/gtest.h>

#include "tests/app/model/model_test_util.h"

namespace stirpola {

using testing::utf8;

TEST(PA, NewRecordsGetTheirTypesSetUp) {
    PA person(PC::PERSON);
    ASSERT_TRUE(person.user);
    EXPECT_EQ(person.user->size(), 7);
    // A new record's user texts are filled with the shared zerochar() array, not left null, so
    // they can be read before they are set.
    for (int i = 0; i < 7; i++) EXPECT_TRUE(person.user->get(i).same(PA::zerochar()));
    EXPECT_EQ(person.slotCount(), 20);
    EXPECT_EQ(person.type2 + person.type3 + person.type4 + person.type5, 0);
    EXPECT_EQ(person.taskid->size() + person.noteid->size() + person.evidid->size() + person.refby->size(), 0);
    EXPECT_EQ(person.hashCode(), 0);
    person.setId(42);
    EXPECT_EQ(person.hashCode(), 42);

    // Each row gives the type letter, the number of user texts, the number of object slots, and
    // the starting values of type3, type4 and type5. 'F' is the one row where all three start at
    // 1.
    struct Case { char16_t type; int user, slots; int t3, t4, t5; } cases[] = {
        {u'G', 4, 4, 1, 0, 0}, {u'F', 3, 1, 1, 1, 1}, {u'S', 12, 4, 0, 0, 0}, {u'V', 10, 15, 0, 0, 0},
        {u'a', 7, 2, 0, 0, 0}, {u'R', 1, 0, 0, 0, 0}, {u'C', 2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        PA r(c.type);
        EXPECT_EQ(r.user->size(), c.user) << char(c.type);
        EXPECT_EQ(r.slotCount(), c.slots) << char(c.type);
        EXPECT_EQ(r.type3, c.t3) << char(c.type);
        EXPECT_EQ(r.type4, c.t4) << char(c.type);
        EXPECT_EQ(r.type5, c.t5) << char(c.type);
        EXPECT_TRUE(r.editRefby().getAllowDups());
    }
}

// For a letter with no set-up the user list and the slot array stay null. Reading a slot then
// gives nullptr instead of throwing, and dispose() has to cope with both being absent.
TEST(PA, LettersWithoutSetUpHaveOnlyTheCommonPart) {
    for (char16_t t : {u'A', u'z', u'1'}) {
        PA r(t);
        EXPECT_FALSE(r.user);
        EXPECT_TRUE(r.objects.isNull());
        EXPECT_EQ(r.getObj(0), nullptr);
        EXPECT_EQ(r.refby->size() + r.notes->size() + r.taskid->size(), 0);
        EXPECT_FALSE(r.editRefby().getAllowDups());  // as the data file's readers made it
        r.dispose();
    }
}

TEST(PA, SlotsAreMadeOnFirstUseWithTheirKind) {
    PA person(PC::PERSON);
    // The first typed get on an empty slot makes the object and stores it, so the second get
    // returns the same object and a value set through it stays with the record.
    auto cert = person.getObjInt(rec::person::slot::BIRTH_CERTIFICATE);
    EXPECT_EQ(cert->getInt(), 0);
    EXPECT_EQ(person.getObjInt(rec::person::slot::BIRTH_CERTIFICATE), cert);
    EXPECT_EQ(person.getObjIds(rec::person::slot::RESERVED)->size(), 0);
    // The peek calls look without making, so they show whether a slot has been filled; a get here
    // would create the list and defeat the check.
    EXPECT_FALSE(person.peekIds(rec::person::slot::FORENAMES));  // never asked for: not made
    EXPECT_THROW(person.getObj(rec::person::slot::COUNT), vexomir::IndexError);
    EXPECT_THROW(person.getObj(-1), vexomir::IndexError);
    // A slot keeps the kind it was made with: this one holds an int, so asking for lines throws
    // instead of replacing the value.
    EXPECT_THROW(person.getObjLines(rec::person::slot::BIRTH_CERTIFICATE), vexomir::TypeError);

    PA couple(PC::COUPLE);
    // Not every int slot starts at 0; the partner link of a couple starts at 1.
    EXPECT_EQ(couple.getObjInt(rec::couple::slot::PARTNER_LINK)->getInt(), 1);
    EXPECT_EQ(couple.getObjStrings(rec::couple::slot::MULTIPLE_BIRTHS)->size(), 0);

    PA place(PC::GLOBALADDRESS);
    auto structured = place.peekLines(rec::globaladdress::slot::STRUCTURED_ADDRESS);
    ASSERT_TRUE(structured);  // made at construction
    EXPECT_EQ(structured->capacity(), 6);
    EXPECT_EQ(place.getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS), structured);

    PA evidence(PC::GLOBALEVIDENCE);
    // Slots 0 to 5 of an evidence record are already there after construction, which peekInt()
    // shows because it makes nothing.
    for (int k = 0; k <= 5; k++) EXPECT_TRUE(evidence.peekInt(k)) << k;
    evidence.getObjInt(rec::globalevidence::slot::DIRECTNESS)->setInt(3);
    // Storing monostate empties the slot, so the next getObjInt() makes a fresh object at 0 and
    // the 3 set before is gone.
    evidence.setObj(rec::globalevidence::slot::DIRECTNESS, std::monostate{});
    EXPECT_EQ(evidence.getObjInt(rec::globalevidence::slot::DIRECTNESS)->getInt(), 0);
    EXPECT_EQ(evidence.getObjText(rec::globalevidence::slot::WEB_ADDRESS).length(), 0);
    EXPECT_EQ(evidence.getObjLines(rec::globalevidence::slot::DETAILS)->capacity(), 16);

    EXPECT_THROW(PA(PC::NOTESRECORD).getObj(rec::notesrecord::slot::COUNT), vexomir::IndexError);
    // 'R' has a slot array of length zero, so index 0 is out of range and throws. That differs
    // from a letter without set-up, which has no array and answers nullptr.
    EXPECT_THROW(PA(u'R').getObj(0), vexomir::IndexError);
}

// groupSlot() gives the index of the slot that holds a type's group ids, or -1 for a type without
// one, so the result must be tested before it is used as an index.
TEST(PA, GroupSlotPerType) {
    struct Case { char16_t type; int slot; } cases[] = {
        {u'D', 15}, {u'E', 8}, {u'F', 0}, {u'O', 0}, {u'Q', 0}, {u'S', 1}, {u'T', 0}, {u'V', 6}, {u'X', 1},
        {u'Y', 0}, {u'a', 0}, {u'B', -1}, {u'C', -1}, {u'P', -1}, {u'U', -1}, {u'R', -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PA::groupSlot(c.type), c.slot) << char(c.type);
        if (c.slot >= 0) {
            // The index must also name a slot of the id-list kind; this ties the groupSlot() table
            // to the slot kinds of each type, and a change to one alone fails here.
            EXPECT_NO_THROW(PA(c.type).getObjIds(c.slot)) << char(c.type);
        }
    }
}

TEST(PA, DisposeReleasesListsAndSlots) {
    PA task(PC::TASK);
    task.getObjLines(rec::task::slot::CATEGORIES)->add(testing::chars("visit"));
    task.getObjIds(rec::task::slot::SUBTASKS)->add(7);
    // This reference keeps the list alive past dispose(), which makes it visible that dispose()
    // empties the list itself as well as letting go of it.
    auto cats = task.peekLines(rec::task::slot::CATEGORIES);
    task.setId(5);
    task.dispose();
    EXPECT_EQ(cats->size(), 0);
    EXPECT_FALSE(task.sdp.held());
    EXPECT_FALSE(task.notes.held());
    EXPECT_FALSE(task.refby.held());
    EXPECT_FALSE(task.peekLines(rec::task::slot::CATEGORIES));
    // The user texts and the id survive dispose(); the dates, lists and slots do not.
    EXPECT_TRUE(task.user);
    EXPECT_EQ(task.iid, 5);
}

// A record's dates and lists exist only once something is stored: reading one not held reads a
// shared empty object and makes nothing; the first write makes it with the room and growth step
// of the record type; a held list is its own object, outlives the record while held, and stays
// usable when the record's field is replaced or the record disposed.
TEST(PA, DatesAndListsAreMadeAtTheFirstWriteAndOutliveTheRecord) {
    // Declared outside the block so that they are still held when the record is destroyed at its
    // end.
    Ref<BB> taskid, refby;
    Ref<BP> notes;
    Ref<RB> sdp;
    {
        auto r = vexomir::make<PA>(PC::PERSON);
        EXPECT_EQ(r->notes->size() + r->taskid->size() + r->refby->size() + r->previds->size(), 0);
        EXPECT_EQ(r->sdp->date1.length() + r->edp->narrative1.length() + r->sdp->date1type, 0);
        // Comparing addresses proves that two records of different types, neither holding a list,
        // read one and the same object.
        EXPECT_EQ(&*r->refby, &*PA(PC::COUPLE).refby) << "every record reads the one stand-in";
        for (bool held : {r->sdp.held(), r->edp.held(), r->notes.held(), r->taskid.held(), r->noteid.held(),
                          r->evidid.held(), r->refby.held(), r->previds.held(), r->previdtypes.held()})
            EXPECT_FALSE(held);
        EXPECT_EQ(r->evidid.ifHeld(), nullptr);
        struct Room {
            int capacity, increment;
        } rooms[] = {
            {r->editTaskid().capacity(), r->taskid->increment()},
            {r->editNoteid().capacity(), r->noteid->increment()},
            {r->editRefby().capacity(), r->refby->increment()},
            {r->editEvidid().capacity(), r->evidid->increment()},
            {r->editPrevidtypes().capacity(), r->previdtypes->increment()},
        };
        // Person lists differ in room: refby grows by 5 where the others grow by 2, and evidid
        // starts with room for 2 instead of 1.
        const Room want[] = {{1, 2}, {1, 2}, {1, 5}, {2, 2}, {1, 2}};
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(rooms[i].capacity, want[i].capacity) << i;
            EXPECT_EQ(rooms[i].increment, want[i].increment) << i;
        }
        EXPECT_EQ(r->editNotes().capacity(), 1);
        EXPECT_EQ(r->editPrevids().capacity(), 1);
        EXPECT_TRUE(r->refby->getAllowDups());
        EXPECT_NE(static_cast<const void*>(&*r->taskid), static_cast<const void*>(&*r->noteid));
        r->editTaskid().add(3);
        EXPECT_EQ(&r->editTaskid(), &*r->taskid) << "the same list at every later write";
        EXPECT_EQ(r->noteid->size(), 0);
        EXPECT_EQ(PA(PC::PERSON).taskid->size(), 0) << "the stand-in was not written";
        // ref() takes a share in the held list, so from here on the list has an owner besides the
        // record.
        taskid = r->taskid.ref();
        refby = r->refby.ref();
        notes = r->notes.ref();
        r->editSdp();
        sdp = r->sdp.ref();
        // Assigning the field swaps the record's list only; the local reference still points to
        // the old one, so "new" must not show up there.
        r->notes = vexomir::make<BP>(4);
        r->editNotes().add(testing::chars("new"));
        EXPECT_EQ(notes->size(), 0) << "the replaced list is not the record's any more";
        r->dispose();
        EXPECT_EQ(r->notes->size(), 0);
        EXPECT_EQ(r->user->size(), 7) << "dispose keeps the user texts";
    }
    taskid->add(4);
    // The same id is added twice on purpose: refby of a person allows duplicates, and the size
    // must be 2 even after the record is gone.
    refby->add(8);
    refby->add(8);
    notes->add(testing::chars("kept"));
    sdp->date1 = testing::chars("1850");
    EXPECT_EQ(taskid->size(), 1);  // dispose emptied it, the 3 is gone
    EXPECT_EQ(taskid->get0(), 4);
    EXPECT_EQ(refby->size(), 2);
    EXPECT_EQ(utf8(notes->get(0)), "kept");
    static_assert(!std::is_base_of_v<vexomir::Object, BP>, "record lists keep no token or Ref to themselves");
    EXPECT_EQ(emptyPart<RB>().date1.length(), 0) << "the stand-in date was not written";
}

namespace {
// Plays the part of the data file's reader: it sets the id and appends the supplied lines to the
// user list that the constructor has already made.
void readerAddingUserLines(PA& r, char16_t, const BP& lines, BO&) {
    r.iid = 9;
    for (int i = 0; i < lines.size(); i++) r.user->addNoCopy(lines.get(i));
}
}  // namespace

TEST(PA, DataFileRecordKeepsExtraUserLinesAndFillsUp) {
    BP lines(20);
    for (int i = 0; i < 9; i++) lines.add(testing::chars("x"));
    BO bo;
    // The reader is shared by the whole class, not kept per record, so it must be set before the
    // constructor runs and taken away afterwards.
    PA::setRecordReader(&readerAddingUserLines);
    PA r(PC::GLOBALGROUP, lines, bo);  // 4 user texts by type, 9 supplied
    PA::setRecordReader(nullptr);
    EXPECT_EQ(r.iid, 9);
    // After the reader returns, the rest of the user list is filled up to its capacity with
    // zerochar(), so the last entry is a filler and not one of the nine "x" lines.
    EXPECT_EQ(r.user->size(), r.user->capacity());
    EXPECT_GE(r.user->size(), 9);
    EXPECT_TRUE(r.user->get(r.user->size() - 1).same(PA::zerochar()));
    // With no reader set, building a record from data lines throws instead of giving a half-filled
    // record.
    EXPECT_THROW(PA(PC::GLOBALGROUP, lines, bo), vexomir::StateError);
}

// Indices 0 to 9 become '0'-'9', 10 to 35 become 'A'-'Z', and 36 onward start at 'a'; so 25 is 'A'
// + 15 = 'P'. In the 27-entry list the last index, 26, is written as 'z'.
TEST(PA, OneCharacterCodes) {
    const auto& cat = PA::getEvidCategoryList();  // 27 entries
    EXPECT_EQ(PA::getSuffix(cat, 25), u'P');
    EXPECT_EQ(PA::getSuffix(cat, 26), u'z');
    EXPECT_EQ(PA::setSuffix(cat, u'z'), 26);
    EXPECT_EQ(PA::setSuffix(cat, u'P'), 25);
    EXPECT_EQ(PA::setSuffix(cat, u'#'), 0);
    // '[' comes just after 'Z' and falls back to 0, while '{' comes just after 'z' and is read as
    // the last entry.
    EXPECT_EQ(PA::setSuffix(cat, u'['), 0);
    EXPECT_EQ(PA::setSuffix(cat, u'{'), 26);
    EXPECT_EQ(PA::setSuffix(cat, u'y'), 26);  // past the end reads as the last entry
    const auto& sex = PA::getSexList();
    for (int8_t i = 0; i < sex.length(); i++) EXPECT_EQ(PA::setSuffix(sex, PA::getSuffix(sex, i)), i);
    // In a list of 40, index 36 is not the last, so it gets the ordinary letter 'a'.
    StringArray big(40);
    EXPECT_EQ(PA::getSuffix(big, 36), u'a');
    EXPECT_EQ(PA::setSuffix(big, u'a'), 36);
    QA q(3);
    EXPECT_EQ(PA::getSuffix(sex, &q), u'3');
}

TEST(PA, TitlesAndTemplateLayouts) {
    EXPECT_EQ(PA::getTitle(u'R').toUtf8(), "");
    EXPECT_EQ(PA::getTitle(u'N').toUtf8(), "PRIVATE ADDRESS");
    EXPECT_EQ(PA::getTitleMixed(u'a').toUtf8(), "Medical Notes");
    struct Case { int code, layout; } cases[] = {{0, 2}, {1, 3}, {2, 4}, {8, 10}, {9, 22}, {13, 26}};
    for (const auto& c : cases) {
        EXPECT_EQ(PA::getEAIndexToRDType(c.code), c.layout);
        EXPECT_EQ(PA::getRDTypeToEAIndex(c.layout), c.code);
    }
    // Values outside the table fall back to the first pair: code 14 gives layout 2, and layout 11
    // gives code 0.
    EXPECT_EQ(PA::getEAIndexToRDType(14), 2);
    EXPECT_EQ(PA::getRDTypeToEAIndex(11), 0);
}

}  // namespace stirpola

namespace stirpola {

// Collecting starts at currline and looks at the second character. "B" and "BAx" are passed over,
// "Ba" and "Babc" are taken without their first two characters, and "Bb9" ends the run, so "Ba
// late" is not reached although its letter matches.
TEST(PA, CollectsContinuationLinesOfOneLetter) {
    BP lines(8);
    for (const char* l : {"AB/1", "B", "BAx", "Ba", "Babc", "Bb9", "Ba late"}) lines.add(testing::chars(l));
    PA task(PC::TASK);
    task.currline = 1;
    auto got = task.gBP(lines, u'a', nullptr);
    EXPECT_EQ(got, task.peekLines(rec::task::slot::CATEGORIES));
    ASSERT_EQ(got->size(), 2);
    // "Ba" has nothing after its two leading characters and still yields an entry, the shared
    // empty text, so blank lines keep their place.
    EXPECT_TRUE(got->get(0).same(PA::zerochar()));
    EXPECT_EQ(testing::utf8(got->get(1)), "bc");
    EXPECT_EQ(task.currline, 5);  // on the first line of a later letter
}

}  // namespace stirpola
