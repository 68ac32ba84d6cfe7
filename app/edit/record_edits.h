// app/edit/record_edits.h - RecordEdits, the one way code adds, links, unlinks, deletes and stamps
// records of a store and sends their record events.
#pragma once
#include "app/model/PL_record_store.h"

namespace stirpola {

/// Changes the records of one store PL and announces them through the store's listeners as
/// record events PJ. Every window, editor, dialog and reader that adds, links, unlinks, deletes or
/// stamps records does it here; selection events stay with the record lists.
///
/// Source: every event carries the source given at construction (the window or reader that
/// acts); listeners ignore events of their own making by it.
///
/// Modes: in Normal mode every operation stamps the records it changes (user line 0 =
/// PL::getStamp) and sends its events, synchronously, before it returns. Fast mode is the
/// loader's: no events at all, and only the new records are stamped (a record that is only linked
/// keeps the stamp the file gave it). Fast mode takes links as the data gives them: the kinship
/// refusals (a person as their own child or partner) hold in Normal mode only, so a load loses
/// nothing (the linkage validity check reports such loops).
///
/// Hold: while a Hold scope of the service is open, the operations send no events; a command
/// that makes several records in one step announces them afterwards with added, linked,
/// unlinked and deleted, in the order its own command gives. Nothing else is held back.
///
/// Checks: every operation checks its ids, types and the state it relies on before its first
/// change; a refusal (false or null) leaves the store exactly as it was.
///
/// Not owning: the store and the source outlive the service (it is a small value made where it
/// is used). No threads of its own: used on the thread that owns the store.
class RecordEdits {
public:
    enum class Mode { Normal, Fast };

    /// Where a link puts the linked record's id in the owner (the linked record always lists the
    /// owner in its refby): one of the common lists, an id-list slot, an int slot, or fwdiid.
    struct Place {
        enum Kind { NOTES, TASKS, EVIDENCE, ID_SLOT, INT_SLOT, FORWARD };
        Kind kind;
        int slot = -1;  ///< the slot of ID_SLOT and INT_SLOT (a rec:: slot name)
        static Place notes() { return {NOTES}; }
        static Place tasks() { return {TASKS}; }
        static Place evidence() { return {EVIDENCE}; }
        static Place ids(int slot) { return {ID_SLOT, slot}; }
        static Place holder(int slot) { return {INT_SLOT, slot}; }
        static Place forward() { return {FORWARD}; }
    };

    RecordEdits(PL& store, vexomir::Object* source, Mode mode = Mode::Normal)
        : pl_(store), src_(source), fast_(mode == Mode::Fast) {}

    PL& store() const { return pl_; }
    vexomir::Object* source() const { return src_; }
    bool isFast() const { return fast_; }

    /// Holds back the operations' events while it lives (nested holds count).
    class Hold {
    public:
        explicit Hold(RecordEdits& e) : e_(e) { ++e_.held_; }
        ~Hold() { --e_.held_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        RecordEdits& e_;
    };

    // ---- stamps and events (nothing is sent in fast mode; Hold does not stop these) ----
    /// Sets the record's change stamp to the store's stamp (a record without user lines gets a
    /// list first). Stamps in both modes.
    void stamp(PA& r) const { pl_.stamp(r); }
    /// RECORD_ADDED, RECORD_CHANGED, RECORD_DELETED about r; RECORD_LINKED and RECORD_UNLINKED
    /// about a (id1) and b (id2) with an optional command text. Source: the service's.
    void added(PA& r) const;
    void changed(PA& r) const;
    void deleted(PA& r) const;
    void linked(PA& a, PA& b) const;
    void linked(PA& a, PA& b, const vexomir::String& command) const;
    void unlinked(PA& a, PA& b) const;
    void unlinked(PA& a, PA& b, const vexomir::String& command) const;

    // ---- records ----
    /// A new empty record of the type with the lowest free id, stamped; no event. Null when the
    /// store refuses it (Fast mode shows the store's "Add Record" box as the loader does).
    Ref<PA> create(char16_t type);
    /// create, then RECORD_ADDED (the new record).
    Ref<PA> add(char16_t type);
    /// Stamps r, marks the store changed and sends RECORD_CHANGED (r). False when r is not a
    /// record of this store.
    bool change(PA& r);
    /// Stamps r and marks the store changed, sending no event: for a change that only the
    /// window making it shows (a list the editor replaced while it has the record open), or one
    /// that operations under a Hold made and no event will announce. False when r is not a
    /// record of this store.
    bool touch(PA& r);
    /// Sets int slot `slot` of r, one that holds a code or a flag (never a record id), to value
    /// and marks the store changed; no stamp and no event, as for a choice (a couple's
    /// partner-link flag, which the tree diagram redraws itself). False when r is not a record
    /// of this store, or the slot is no int slot of r's type or one that holds record ids.
    bool setCode(PA& r, int slot, int value);
    /// Marks or unmarks r in the record lists (its hilite, never saved) and marks the store
    /// changed, as a marked list line does; no stamp and no event. False when r is not a record
    /// of this store.
    bool mark(PA& r, bool on);
    /// Marks the store changed for a change of the data file's own texts (its description,
    /// originator and notes), which belong to no record; no stamp and no event.
    void fileChanged();
    /// Deletes the record with that id: RECORD_DELETED (the record) while it is intact and
    /// findable, then removes its id from every record it names or that names it (refby, the
    /// notes, task and evidence lists, id-list slots, the int slots that hold ids, fwdiid; each such record
    /// stamped), then removes it from the store. No RECORD_UNLINKED is sent. The records it owns
    /// are not deleted with it (the caller deletes what the model says goes with it first).
    /// False for a missing id.
    bool remove(int id);

    // ---- children and partners of couples ----
    /// The parentage record linking child to couple (in the couple's children list, naming the
    /// child first in its refby), or null; looked up along the shorter of the couple's children
    /// and the child's parentages, so its cost does not grow with the family's size.
    Ref<PA> findParentage(PA& child, PA& couple) const;
    /// Makes child a child of couple through a parentage record: the parentage names the couple
    /// in fwdiid and the child in refby, both parentage codes (type4, type5) take `code` (a
    /// rec::code::parentage name), and its id joins the couple's children and the child's
    /// parentages. `parentage` is a new empty parentage made by create (for a caller that needs
    /// its id first); null makes one. Stamps the parentage, and in Normal mode the child and the
    /// couple. Events, in order: RECORD_ADDED (parentage), RECORD_LINKED (child, couple),
    /// RECORD_LINKED (child, parentage), RECORD_LINKED (parentage, couple). Returns the
    /// parentage; null when child is not a person, couple not a couple, the child is already a
    /// child of the couple, a given parentage is not a new one, or (Normal mode) the child is a
    /// partner of the couple.
    Ref<PA> linkChild(PA& child, PA& couple, int code, PA* parentage = nullptr);
    /// Undoes linkChild: removes the parentage from both lists, stamps the child and the couple,
    /// deletes the parentage's private evidence and groups (PA::deletePrivate, with their own
    /// events) and the parentage. Events, in order: RECORD_UNLINKED (child, couple),
    /// RECORD_UNLINKED (child, parentage), RECORD_UNLINKED (parentage, couple), the private
    /// records' events, RECORD_DELETED (parentage). False when the child is no child of it.
    bool unlinkChild(PA& child, PA& couple);
    /// Deletes a parentage record as unlinkChild does, also when its couple or child is missing
    /// (the records that exist are unlinked, stamped and told). False when f is not a parentage
    /// of this store. f must not be used afterwards.
    bool removeParentage(PA& f);
    /// Enters person in the couple's partner slot `slot` (rec::couple::slot::MALE_PARTNER or
    /// FEMALE_PARTNER) and the couple in the person's couples (once). Normal mode stamps both.
    /// Event: RECORD_LINKED (person, couple). False when the types are wrong, the slot is not a
    /// partner slot or it holds another person, or (Normal mode) the person already holds the
    /// other slot or is a child of the couple.
    bool linkPartner(PA& person, PA& couple, int slot);
    /// Empties the partner slot that holds person and removes the couple from the person's
    /// couples; stamps both. Event: RECORD_UNLINKED (person, couple). False when the person is
    /// no partner of the couple.
    bool unlinkPartner(PA& person, PA& couple);

    // ---- any two records ----
    /// Puts item's id at `place` in owner (appended to a list, or into the int slot or fwdiid)
    /// and owner's id into item's refby; stamps both. Event: RECORD_LINKED (owner, item). False
    /// when owner and item are one record, either is not in this store, the place does not fit
    /// the owner's type, item is already there, or the int slot or fwdiid names another record.
    bool link(PA& owner, Place place, PA& item);
    /// Undoes link: removes item's id from the place in owner (an int slot or fwdiid becomes 0)
    /// and owner's id from item's refby; stamps both. Event: RECORD_UNLINKED (owner, item).
    /// False when item is not at that place.
    bool unlink(PA& owner, Place place, PA& item);

    // ---- special events ----
    /// Names item as owner's special event (a person's birth, death or burial slot or its medical
    /// record, a couple's marriage in fwdiid): puts item's id at `place` (an int slot or fwdiid
    /// that holds 0). Item must already list owner in its refby (it is one of owner's private
    /// events, or the record the slot held before); its refby is left as it is, so owner stays
    /// named once. Stamps both. Event: RECORD_LINKED (owner, item, command). False when owner
    /// and item are one record, either is not in this store, the place is a list or does not fit
    /// the owner's type, it names a record already, or item's refby does not hold owner.
    bool linkSpecial(PA& owner, Place place, PA& item, const vexomir::String& command = vexomir::String(""));
    /// Undoes linkSpecial: the place becomes 0 when it names item; item keeps owner in its refby
    /// (it stays one of owner's private events). Stamps both. Event: RECORD_UNLINKED (owner,
    /// item, command). False when owner is not in this store, the place is a list or does not
    /// fit the owner's type, or it does not name item.
    bool unlinkSpecial(PA& owner, Place place, PA& item, const vexomir::String& command = vexomir::String(""));

    // ---- global records and evidence assignments ----
    /// True when the global record is exclusive (type4 "exclusive" or "exclusive (fixed)") and
    /// already has a referring record: it takes no further link.
    static bool closed(const PA& global);
    /// link(owner, forward(), global), refused also when global is closed.
    bool linkGlobal(PA& owner, PA& global);
    /// Undoes a forward link of owner: unlink(owner, forward(), the record its fwdiid names).
    /// When no record has that id any more, fwdiid becomes 0 all the same and the owner is
    /// stamped and told as RECORD_CHANGED (owner), so the change is never lost unsaved
    /// (unlinkGone). False when fwdiid is 0.
    bool unlinkGlobal(PA& owner);
    /// Clears a link that names a record no longer in this store (deleted elsewhere, or a
    /// damaged file): id leaves owner's list at `place` (each time it is there), or the int slot
    /// or fwdiid holding it becomes 0; owner stamped, the store marked changed. Event:
    /// RECORD_CHANGED (owner), as there is no record to name as unlinked. False when id is 0, a
    /// record has that id (unlink, unlinkSpecial or unlinkGlobal it), the place does not fit the
    /// owner's type, or it does not hold id.
    bool unlinkGone(PA& owner, Place place, int id);
    /// A new global address linked to owner (its fwdiid, the address's refby) whose address
    /// lines hold `line` and whose category (type2) is unset; both stamped. Events: RECORD_ADDED
    /// (address), RECORD_LINKED (owner, address). A fwdiid that names no record is replaced.
    /// Null when owner is not in this store, already names an existing record, or the store
    /// makes no record.
    Ref<PA> addGlobalAddress(PA& owner, const vexomir::String& line);
    /// Assigns global evidence v to c through a new private evidence record Q: Q forwards to v
    /// and names c first in its refby, Q's id joins c's evidence list and v's refby; c, Q and v
    /// stamped. Events: RECORD_ADDED (Q), RECORD_LINKED (c, Q), RECORD_LINKED (Q, v). Null when
    /// v is not global evidence, c is v, either is not in this store, v is closed, or the store
    /// makes no record.
    Ref<PA> assignEvidence(PA& c, PA& v);
    /// The first private evidence record of c's evidence list that exists and forwards to v;
    /// null when there is none.
    Ref<PA> findAssignment(const PA& c, const PA& v) const;
    /// Takes the assignment of v to c away and deletes its private evidence record Q: Q leaves
    /// c's evidence list and v's refby (c and v stamped). Events: RECORD_UNLINKED (c, v), the
    /// events of Q's own private records (PA::deletePrivate), RECORD_DELETED (Q) while Q is
    /// findable; then Q leaves the store. False when c has no assignment of v.
    bool withdrawEvidence(PA& c, PA& v);

    // ---- record hierarchies (tasks, global groups, global evidence, archives) ----
    /// The slot of the sub-record id list of a hierarchy kind; -1 for other types.
    static int subSlot(char16_t type);
    /// The int slot that names the parent of a hierarchy kind; -1 for other types.
    static int parentSlot(char16_t type);
    /// The verdict on b below a: 0 neither link nor unlink (one record, b has another parent,
    /// b is a or one of a's ancestors, kinds differ), 1 b may become a's sub-record, 2 b is a's
    /// sub-record (its parent names a, or a's list holds it). The walk up from a visits a's
    /// ancestors only, each once: a loop in stored parents ends the walk with 0.
    int subStatus(const PA& a, const PA& b) const;
    /// Makes b a sub-record of a (verdict 1 only): b's parent becomes a, b's id is appended to
    /// a's list; both stamped. Event: RECORD_LINKED (a, b). False for any other verdict, so a
    /// record never becomes its own ancestor.
    bool linkSub(PA& a, PA& b);
    /// Takes b from below a (verdict 2 only): b's id leaves a's list, and b's parent becomes 0
    /// when it named a (a parent that names another record is left alone); both stamped. Event:
    /// RECORD_UNLINKED (a, b).
    bool unlinkSub(PA& a, PA& b);
    /// A new record of a's kind below a, its title line `text`: its parent a, its id at the end
    /// of a's list; both stamped. Events: RECORD_ADDED (new), RECORD_LINKED (a, new). Null when
    /// a is no hierarchy kind or not in this store, or the store makes no record.
    Ref<PA> addSub(PA& a, const vexomir::String& text);

    // ---- choices and pictures (no refby, no stamps) ----
    /// Makes item owner's choice at `place` (an int slot or fwdiid: a person's birth, death or
    /// burial event, a couple's marriage event): no refby changes and no stamps. Event:
    /// RECORD_LINKED (owner, item), which marks the store changed. False when the place is no int
    /// slot or fwdiid, does not fit the owner, or already holds an id.
    bool choose(PA& owner, Place place, PA& item);
    /// Clears owner's choice at `place` when it is item; no stamps. Event: RECORD_UNLINKED
    /// (owner, item). False when the place does not hold item's id.
    bool unchoose(PA& owner, Place place, PA& item);
    /// Takes owner's picture away: the computer-file record imageid names (when it exists)
    /// loses owner's id from its refby, imageid becomes 0. Events: RECORD_CHANGED (file, when it
    /// exists), RECORD_CHANGED (owner); no stamps. False when owner has no picture.
    bool clearImage(PA& owner);
    /// Makes the computer-file record owner's picture: owner's id appended to its refby, imageid
    /// its id. Events: RECORD_CHANGED (file), RECORD_CHANGED (owner); no stamps. False when the
    /// file is no computer-file record, owner already has a picture, or either is not in this
    /// store.
    bool setImage(PA& owner, PA& file);

    /// Exchanges the places of the ids a and b in owner's list at `place` (each searched from
    /// the list's end), stamps owner and marks the store changed; no event (a reorder tells
    /// nobody). False when the place is not a list of the owner's type or either id is missing.
    bool swap(PA& owner, Place place, int a, int b);

private:
    bool sending() const { return !fast_ && held_ == 0; }
    bool mine(const PA& r) const;
    BB* list(PA& owner, const Place& place, bool make) const;

    PL& pl_;
    vexomir::Object* src_;
    bool fast_;
    int held_ = 0;
};

}  // namespace stirpola
