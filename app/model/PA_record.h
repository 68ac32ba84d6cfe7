// app/model/PA_record.h - PA, the one record class of every record type, and its per-type object slots.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include "app/model/PA_number_parsing.h"
#include "app/model/PA_value_lists.h"
#include "app/model/PC_record_constants.h"
#include "app/model/QA_int_holder.h"
#include "app/model/RB_qualified_date.h"
#include "app/model/lazy_part.h"
#include "app/model/record_slots.h"
#include "app/model/slot_table.h"
#include "app/model/user_texts.h"
#include "platform/lang/lang_object.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BE;
using vexomir::BO;
using vexomir::BP;
using vexomir::BZ;
using vexomir::CharArray;
using vexomir::Ref;
using vexomir::String;

class PL;

/// A record of a family-history file, whatever its type: the type letter (PC) fixes what the
/// common fields mean and which object slots exist. Records never reference each other: links
/// are ids resolved through the store PL. Owned by the store as Ref<PA>; panels keep ids and hold
/// a Ref only while showing the record. After dispose() a record must not be used again.
/// Equality is identity; the hash is the id. No locking: a record is used on the thread that
/// owns its store. Made by the million, a record is a plain class (no Object base, no virtual
/// calls, no liveness token): nothing refers to it weakly or takes it as an event source, and
/// className(), hashCode() and toString1() are plain methods.
///
/// The dates and common lists read as empty until something is stored in them (LazyPart). The
/// user texts and object slots of types that never have them (A, z and letters with no set-up)
/// are null; every operation of the record class treats a null list as empty.
class PA : public PC, public PAValueLists, public PANumbers, public RecordParts {
public:
    static constexpr int MAXRECLEN = 70;     ///< longest id-list line the native writer builds
    static constexpr int currentversion = 28; ///< native data file format version written
    /// The one shared empty text used for empty text entries. Never written into.
    static const CharArray& zerochar();

    // ---- fields (open to the data file, GEDCOM, editors and reports) ----
    // In the order that packs them behind the base RecordParts: the record is 48 bytes. The
    // picture, the notes position and the list mark (imageid, notesind, hilite) are fields of the
    // base too, held in one part only by the records that set one (see ExtraField).
    char16_t type = 0;
    int8_t confi = 0, gconfi = 0;
    int iid = 0;
    int fwdiid = 0;   ///< the one record this record points at (per type), 0 none
    // The two dates and the common lists (sdp, edp, notes, taskid, noteid, evidid, refby,
    // previds, previdtypes) are the fields of the base RecordParts, held only once something is
    // stored in them (see LazyPart): `r.refby->size()` and `r.sdp->date1` read them, the edit
    // accessors below change them, ifHeld() changes a held one in place.
    int8_t type2 = 0, type3 = 0, type4 = 0, type5 = 0;
    /// Reading position of the native reader in the lines of the record it is reading: one per
    /// thread (a record is read whole on one thread, one record at a time), not a field of each
    /// record; meaningful only while a record is being read.
    static thread_local int currline;
    /// Free texts by fixed index, read as a line list (`user->get(i)`); entry 0 the change stamp;
    /// null for A, z and unlisted letters (see UserTexts).
    UserTexts user;
    /// The object slots: `objects[k]` reads slot k (empty when it holds nothing); getObj and setObj
    /// change them. Null for types without slots (A, z, unlisted letters).
    SlotTable objects;

    /// A new empty record of the type (per-type set-up, user texts filled with zerochar).
    explicit PA(char16_t type);
    /// A record filled from its data-file lines by the installed record reader (readPA).
    PA(char16_t type, const BP& lines, BO& bo);
    /// Fills a record being made, in place of the installed reader: for a reader that keeps the
    /// record's lines its own way. Called once, on the constructing thread.
    using Fill = std::function<void(PA& record, BO& bo)>;
    /// A record filled by `read`, set up before and fitted after as the lines form does.
    PA(char16_t type, const Fill& read, BO& bo);
    const char* className() const { return "PA"; }

    /// Fills a record from its native data-file lines. The native data file installs the
    /// reader with setRecordReader; without one the call fails with StateError.
    using RecordReader = void (*)(PA& record, char16_t type, const BP& lines, BO& bo);
    static void setRecordReader(RecordReader reader);
    void readPA(char16_t type, const BP& lines, BO& bo);

    // ---- the dates and common lists for writing: each is made at the first call with the room
    // and growth step of the record type (refby allows duplicates in the types that have one),
    // and is the same object at every later call until it is replaced or released. ----
    RB& editSdp();
    RB& editEdp();
    BP& editNotes();
    BB& editTaskid();
    BB& editNoteid();
    BB& editEvidid();
    BB& editRefby();
    BP& editPrevids();
    BB& editPrevidtypes();

    /// True when some line holds a character above the blank. Lines that are all blank (an
    /// editor applied with nothing typed) are no text: no note, no assessment.
    static bool holdsText(const BP* lines);
    /// holdsText of the record's note lines.
    bool notesHoldText() const;

    void setId(int id) { iid = id; }
    int32_t hashCode() const { return iid; }
    /// Empties and releases the dates and lists (holders of a list see it empty) and empties
    /// every slot; user, id and codes stay.
    void dispose();

    // ---- object slots ----
    /// Slot k, made first when empty with the kind the record type gives it, as a shared handle
    /// (a list the record owned alone is shared from then on). Null when the record has no slot
    /// array (A, z, unlisted letters); IndexError(k) outside the type's slot count. A type and
    /// slot with no kind (unknown types) stays empty. The pointer is valid until slot k is set or
    /// emptied; copy the Ref out of it.
    Slot* getObj(int k);
    /// Typed forms of getObj; a slot of another kind throws TypeError, no slot array NullError.
    /// Each hands out a handle: whoever keeps it keeps the object alive and sees later changes.
    /// Code that only reads or fills a list takes idsIn or editIds and their siblings instead.
    Ref<QA> getObjInt(int k);
    Ref<BB> getObjIds(int k);
    Ref<BP> getObjLines(int k);
    Ref<BE> getObjStrings(int k);
    CharArray getObjText(int k);
    /// Slot k as it stands, never made: null when the slot is empty, of another kind, out of
    /// range, or the record has no slots. A handle: a list the record owned alone is shared from
    /// then on (which allocates; a bad_alloc leaves it owned); idsIn and its siblings only read. An int the slot holds as a plain value (setObjInt)
    /// comes as a holder of its own: read it, change the slot through getObjInt.
    Ref<QA> peekInt(int k) const;
    Ref<BB> peekIds(int k) const;
    Ref<BP> peekLines(int k) const;
    Ref<BE> peekStrings(int k) const;
    /// The list slot k holds, for reading or changing in place without a handle: null when the
    /// slot is empty, of another kind, out of range, or the record has no slots. Nothing is made
    /// or shared. The pointer is valid while the record holds that list in slot k: until slot k
    /// is set or emptied (setObj, setObjInt, dispose) or the record goes; other slots' changes and
    /// a handle taken later leave it valid (the handle names the same list).
    const BB* idsIn(int k) const { return objects.list<BB>(k); }
    BB* idsIn(int k) { return objects.list<BB>(k); }
    const BP* linesIn(int k) const { return objects.list<BP>(k); }
    BP* linesIn(int k) { return objects.list<BP>(k); }
    const BE* stringsIn(int k) const { return objects.list<BE>(k); }
    /// The text slot k holds, for reading: null when the slot is empty, of another kind, out of
    /// range, or the record has no slots. Nothing is made.
    CharArray textIn(int k) const {
        if (k < 0 || k >= slotCount()) return CharArray();
        const Slot* s = objects.boxed(k);
        const CharArray* c = s ? std::get_if<CharArray>(s) : nullptr;
        return c ? *c : CharArray();
    }
    BE* stringsIn(int k) { return objects.list<BE>(k); }
    /// The list of slot k for filling, made first when empty with the room the record type gives
    /// it and owned by the record alone (no handle, no shared count) until getObjIds or another
    /// handle-giving accessor shares it. The errors of getObjIds; the reference is valid as
    /// idsIn's pointer is.
    BB& editIds(int k);
    BP& editLines(int k);
    BE& editStrings(int k);
    /// Slot k holds a new empty list of the given room and growth step, owned by the record
    /// alone (what the slot held is dropped; its other holders keep it); IndexError outside the
    /// range, NullError without slots. For readers that fill a slot whole (the data-file reader).
    BB& resetIds(int k, int initial, int increment);
    BP& resetLines(int k, int initial, int increment);
    /// Slot k holds a copy of `from` as BP::clone makes it (each text copied), owned by the
    /// record alone; the errors of resetLines.
    BP& setObjLines(int k, const BP& from);
    /// Value of an int slot as it stands (0 when empty).
    int peekIntValue(int k) const;
    /// The value getObjInt(k)->getInt() gives, with its errors, but making nothing: an empty slot
    /// reads as the value its holder would be made with (a writer must not grow the record).
    int objIntValue(int k) const;
    /// Value of an int slot, or none when slot k holds no int (the test peekInt's null makes).
    std::optional<int> peekIntIf(int k) const;
    /// Stores an object into slot k (data-file reader, editors); IndexError outside the range.
    void setObj(int k, Slot value);
    /// Stores an int into slot k as a plain value, with no holder object until getObj or
    /// getObjInt asks for one (the data-file reader fills int slots so); IndexError outside the
    /// range.
    void setObjInt(int k, int value);
    /// Number of object slots of this record (0 when it has none).
    int slotCount() const { return objects.lengthOrZero(); }
    /// The slot that holds a record's private-group ids for a type, or -1 for types without.
    static int groupSlot(char16_t type);

    // ---- deletion cascades, value codes, titles ----
    /// Unlinks the tasks and notes records in `ids` from `owner` (refby, stamp, RECORD_UNLINKED
    /// owner -> record, sent with this record as source) and empties the list.
    void deleteGeneral(PL& pl, PA& owner, BB* ids);
    /// Deletes the private records in `ids` with their own private evidence and group
    /// memberships first; for each: refby of its global record, stamp, RECORD_UNLINKED
    /// (private, global), RECORD_DELETED, removal. Empties the list.
    void deletePrivate(PL& pl, BB* ids);
    /// Value index stored as one base-62 character; 'z' and above read as the list's last entry.
    static int8_t setSuffix(const StringArray& list, char16_t c);
    /// The character that stores a value index; the last entry is always 'z'.
    static char16_t getSuffix(const StringArray& list, int8_t b);
    /// The same for a value given as an object whose text is a decimal number.
    static char16_t getSuffix(const StringArray& list, const vexomir::Object* o);
    static const String& getTitle(char16_t type);
    static const String& getTitleMixed(char16_t type);
    static int getEAIndexToRDType(int code);
    static int getRDTypeToEAIndex(int layout);
    static int getInputIndexToCurrent(int code) { return code; }
    /// Collects the record's continuation lines of one letter, from the reading position on: a
    /// line shorter than two characters or of an earlier letter is passed over, a line of the
    /// letter adds its text after the first two characters (zerochar when nothing follows), a
    /// line of a later letter ends the walk with currline on it. A null target means slot 2 (the
    /// task categories). Returns the target.
    Ref<BP> gBP(const BP& lines, char16_t letter, Ref<BP> target);
    /// Diagnostic text of the record.
    String toString1() const;

    // ---- person name texts (the forms ending in 2 append; without a digit they empty the
    // buffer and return a copy; the mask selects name groups, 1 when omitted). Text longer than
    // the buffer's room is cut, not failed. ----
    static CharArray getForenames(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getForenames(PL& pl, PA* p, BZ& bz) { return getForenames(pl, p, 1, bz); }
    static void getForenames2(PL& pl, PA* p, int mask, BZ& bz);
    static void getForenames2(PL& pl, PA* p, BZ& bz) { getForenames2(pl, p, 1, bz); }
    static void getForenames3(PL& pl, PA* p, int mask, BZ& bz);
    static void getForenames3(PL& pl, PA* p, BZ& bz) { getForenames3(pl, p, 1, bz); }
    static CharArray getFirstForename(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getFirstForename(PL& pl, PA* p, BZ& bz) { return getFirstForename(pl, p, 1, bz); }
    static void getFirstForename2(PL& pl, PA* p, int mask, BZ& bz);
    static void getFirstForename2(PL& pl, PA* p, BZ& bz) { getFirstForename2(pl, p, 1, bz); }
    static CharArray getKnownas(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getKnownas(PL& pl, PA* p, BZ& bz) { return getKnownas(pl, p, 1, bz); }
    static CharArray getNameInitials(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getNameInitials(PL& pl, PA* p, BZ& bz) { return getNameInitials(pl, p, 1, bz); }
    static void getNameInitials2(PL& pl, PA* p, int mask, BZ& bz);
    static void getNameInitials2(PL& pl, PA* p, BZ& bz) { getNameInitials2(pl, p, 1, bz); }
    static void getInitials2(PL& pl, PA* p, int mask, BZ& bz);
    static void getInitials2(PL& pl, PA* p, BZ& bz) { getInitials2(pl, p, 1, bz); }
    static void getFirstInitial2(PL& pl, PA* p, int mask, BZ& bz);
    static void getFirstInitial2(PL& pl, PA* p, BZ& bz) { getFirstInitial2(pl, p, 1, bz); }
    static CharArray getSurname(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getSurname(PL& pl, PA* p, BZ& bz) { return getSurname(pl, p, 1, bz); }
    static void getSurname2(PL& pl, PA* p, int mask, BZ& bz);
    static void getSurname2(PL& pl, PA* p, BZ& bz) { getSurname2(pl, p, 1, bz); }
    static void getSurname3(PL& pl, PA* p, int mask, BZ& bz);
    static void getSurname3(PL& pl, PA* p, BZ& bz) { getSurname3(pl, p, 1, bz); }
    static CharArray getSurnameUpper(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getSurnameUpper(PL& pl, PA* p, BZ& bz) { return getSurnameUpper(pl, p, 1, bz); }
    static void getSurnameUpper2(PL& pl, PA* p, int mask, BZ& bz);
    static void getSurnameUpper2(PL& pl, PA* p, BZ& bz) { getSurnameUpper2(pl, p, 1, bz); }
    static CharArray getSurnameNarrative(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getSurnameNarrative(PL& pl, PA* p, BZ& bz) { return getSurnameNarrative(pl, p, 1, bz); }
    /// Titles of a position (1 pre-fix also takes "unset"); position 0 gives all three joined by " / ".
    static CharArray getTitle(PL& pl, PA* p, int8_t pos, int mask, BZ& bz);
    static CharArray getTitle(PL& pl, PA* p, int8_t pos, BZ& bz) { return getTitle(pl, p, pos, 1, bz); }
    static void getTitle2(PL& pl, PA* p, int8_t pos, int mask, BZ& bz);
    static void getTitle2(PL& pl, PA* p, int8_t pos, BZ& bz) { getTitle2(pl, p, pos, 1, bz); }
    static CharArray getFullName(PL& pl, PA* p, BZ& bz);
    static void getFullName2(PL& pl, PA* p, BZ& bz);
    static CharArray getFullNameUpper(PL& pl, PA* p, BZ& bz);
    static void getFullNameUpper2(PL& pl, PA* p, BZ& bz);
    /// "PERSON <id>  <full name>", "COUPLE <id>  <surname>", or "???".
    static CharArray getHeader(PL& pl, PA* r, BZ& bz);
    /// a-z to A-Z, other characters below 'z' unchanged, above 'z' the platform's mapping.
    static char16_t upper(char16_t c);

    // ---- culture, address and couple texts ----
    static CharArray getNationality(PL& pl, PA* p, BZ& bz);
    static CharArray getReligion(PL& pl, PA* p, BZ& bz);
    static CharArray getEducation(PL& pl, PA* p, BZ& bz);
    static CharArray getOccupation(PL& pl, PA* p, BZ& bz);
    /// Main residences of a person or couple, first address lines joined by "-".
    static CharArray getAddress(PL& pl, PA* r, BZ& bz);
    /// Appends at most 250 characters naming one private address.
    static void getResiAddrLine(PL& pl, PA* n, BZ& bz);
    static CharArray getCoupleSurname(PL& pl, int coupleId, int mask, BZ& bz);
    static CharArray getCoupleSurname(PL& pl, int coupleId, BZ& bz) { return getCoupleSurname(pl, coupleId, 1, bz); }
    static void getCoupleSurname2(PL& pl, int coupleId, int mask, BZ& bz);
    static void getCoupleSurname2(PL& pl, int coupleId, BZ& bz) { getCoupleSurname2(pl, coupleId, 1, bz); }
    static void getCoupleSurnameUpper2(PL& pl, int coupleId, int mask, BZ& bz);
    static void getCoupleSurnameUpper2(PL& pl, int coupleId, BZ& bz) { getCoupleSurnameUpper2(pl, coupleId, 1, bz); }
    static CharArray getCoupleDoubleSurname(PL& pl, PA* c, int mask, BZ& bz);
    static CharArray getCoupleDoubleSurname(PL& pl, PA* c, BZ& bz) { return getCoupleDoubleSurname(pl, c, 1, bz); }
    static CharArray getPartnerSurname(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getPartnerSurname(PL& pl, PA* p, BZ& bz) { return getPartnerSurname(pl, p, 1, bz); }
    static CharArray getParentCoupleSurname(PL& pl, PA* p, int mask, BZ& bz);
    static CharArray getParentCoupleSurname(PL& pl, PA* p, BZ& bz) { return getParentCoupleSurname(pl, p, 1, bz); }
    /// The parent couple to climb through: first natural/natural parentage, then unset/unset,
    /// then the first parentage's couple. Null when there is none.
    static Ref<PA> getBestParentCouple(PL& pl, PA* p, bool male, bool female);

    // ---- sort keys, soundex, permanent id ----
    static CharArray getPersonSortKey(PL& pl, PA* p, BZ& key, BZ& work);
    static CharArray getCoupleSortKey(PL& pl, PA* c, BZ& key, BZ& work);
    static CharArray getNotesSortKey(PL& pl, PA* r, BZ& key, BZ& work);
    static CharArray getEvidenceSortKey(PL& pl, PA* r, BZ& key, BZ& work);
    static CharArray getArchiveSortKey(PL& pl, PA* r, BZ& key, BZ& work);
    /// Four characters; four blanks for an empty name, a first character below 'A' or any
    /// character above U+00FF.
    static CharArray getSoundex(const CharArray& name);
    static CharArray getSoundex(const String& name);
    /// Milliseconds since 1970 times 1000000 plus a per-run counter.
    static int64_t getPermanentId();

private:
    PA() = default;
    void personInit();
    void fillUser();
    /// What both reading constructors do around the reading itself.
    template <class F>
    void readWhole(F&& read);
};

}  // namespace stirpola
