// app/model/PL_record_store.h - PL, the store of every record of one open file, with its listeners and
// iterators.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PJ_record_event.h"
#include "app/model/PK_record_listener.h"
#include "app/model/load_report.h"
#include "app/model/message_sink.h"
#include "app/model/open_media_folder.h"
#include "platform/lang/fast_modulo.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BU_id_allocator.h"

namespace vexomir {
class SimpleDateFormat;
class TimeZone;
}  // namespace vexomir

namespace stirpola {

/// The records of one open file, keyed by id in a chained hash table, with one newest-first list
/// per type letter, an id set handing out the lowest free id, the changed flag and the record
/// listeners. The store owns its records (Ref<PA>) and disposes them when it removes them.
/// Listeners are not owned. No locks: the loader thread uses a store while it loads, the event
/// thread afterwards.
///
/// Events: insertion sends RECORD_ADDED and removal RECORD_DELETED (while the record is still
/// intact and findable by id), each only outside fast mode; every event delivered to at least one
/// listener sets the changed flag, except RECORD_MARKED (marks are never saved). Changing
/// operations take the source object first and pass it on as the events' source.
///
/// Ids are 1 to BU::MAX_ID; 0 is reserved. A record whose id is in use, out of that range, or
/// whose type letter lies outside 'A'..'z' is refused.
class PL : public vexomir::Object {
public:
    static constexpr float LOADFACTOR = 0.9f;
    /// The most buckets a loader asks for: room for every id a store can hold, so a store
    /// reserved for a large file never grows near the end of its load.
    static constexpr int kMostBuckets = static_cast<int>(vexomir::BU::MAX_ID / LOADFACTOR) + 1;

    /// One entry: a record with its bucket and type-list links, or a type-list head (then `hash`
    /// counts the list's records). Entries are named by their number in the store's pool (0 is
    /// none), which keeps an entry at 32 bytes.
    struct A {
        int hash = 0;
        uint32_t next = 0;  ///< next entry of the bucket chain, or of the free list
        uint32_t fwd = 0;   ///< next (older) entry of the type list
        /// The entry before it in the type list (its head, or a newer entry); kDying marks an
        /// entry whose RECORD_DELETED is being sent (it is unlinked right after).
        uint32_t bkd = 0;
        Ref<PA> value;
        static constexpr uint32_t kDying = 0x80000000u;
        bool dying() const { return (bkd & kDying) != 0; }
        uint32_t before() const { return bkd & ~kDying; }
    };

    /// Told after every record the store takes in or lets go of, by whatever operation and in
    /// either mode, with or without a record event: the file window keeps its record counts and
    /// the time of the last change by it. A removal tells it once the record has left the store.
    /// removeAll tells it nothing: it empties a store that is being closed (on the loader thread,
    /// where the watcher must not be called) or a failed load's. Not owning: a watcher that is an
    /// Object is passed over once it has died. A store made for a load has none until the load is
    /// over, so a load tells nobody.
    class CountWatcher {
    public:
        virtual ~CountWatcher() = default;
        virtual void recordCountChanged(PL& store) = 0;
    };

    /// The store's listeners in registration order. Not owning: a listener that is an Object is
    /// skipped once dead; any other must unregister before it dies.
    class L {
    public:
        explicit L(int room);
        int size() const { return k_; }
        int capacity() const { return static_cast<int>(room_); }
        /// IndexError(i) outside 0..size()-1.
        PK* get(int i) const;
        void add(PK* l);
        /// First position holding that very listener, or -1.
        int index(const PK* l) const;
        void remove(int i);
        void remove(PK* l);
        void removeAll();
        /// The listener at i, or null when it was an Object that has died.
        PK* live(int i) const;

    private:
        struct Entry {
            PK* pk = nullptr;
            vexomir::WeakRef<vexomir::Object> life;
            bool tracked = false;
        };
        std::vector<Entry> list_;
        int k_ = 0;
        size_t room_;
        int incr_ = 25;
    };

    /// All records, by bucket and chain order. The store must not change while one is in use.
    class Iterator {
    public:
        explicit Iterator(const PL& pl);
        bool hasNext() const { return e_ != nullptr; }
        /// The next record, or null once exhausted.
        Ref<PA> next();
        int currentIndex() const { return index_; }

    private:
        void seek();
        const PL& pl_;
        A* e_ = nullptr;
        int ind_ = -1;
        int index_ = -1;
        uint32_t changes_;  ///< the store's change count when the walk began
    };

    /// The records of one type, newest first. The store must not change while one is in use.
    class IndexIterator {
    public:
        IndexIterator(const PL& pl, char16_t type);
        bool hasNext() const { return e_ != nullptr; }
        Ref<PA> next();
        int currentIndex() const { return index2_; }

    private:
        const PL& pl_;
        A* e_ = nullptr;
        int index1_;
        int index2_ = -1;
    };

    explicit PL(int size = 5003);
    ~PL() override;
    PL(const PL&) = delete;
    PL& operator=(const PL&) = delete;
    const char* className() const override { return "PL"; }

    /// Bucket count for a size request (the fixed prime table; odd numbers above 1000003).
    static int bucketCount(int n);

    // ---- lookups ----
    /// The record with that id; null for ids below 0 and ids not held.
    Ref<PA> get(int id) const;
    Ref<PA> get(const QA* holder) const { return holder ? get(holder->getInt()) : nullptr; }
    Ref<PA> get(const Ref<QA>& holder) const { return get(holder.get()); }
    /// get of PA::parseInt(text); a parse failure passes to the caller.
    Ref<PA> get(const String& text) const;
    /// The record with that id as a plain pointer (no handle copied, so no count changed), or
    /// null as get gives null. Valid while the store holds the record; for walks that read many
    /// records while the store stays unchanged, and safe on several threads at once while no
    /// thread changes the store.
    PA* peek(int id) const;
    bool containsKey(int id) const;
    int size() const { return count_; }
    int getRecordCount() const { return count_; }
    int capacity() const { return capacity_; }
    int getSlotCount() const { return slotcount_; }

    // ---- state ----
    bool isChanged() const { return changed_; }
    void setChanged(bool b) { changed_ = b; }
    bool isFastMode() const { return fastmode_; }
    void setFastMode(bool b) { fastmode_ = b; }
    int getDroppedCount() const { return dropped_; }
    void resetDroppedCount() { dropped_ = 0; }
    void resetNotCreated() { notcreated_ = 0; }
    /// Owner window of the store's message boxes, and the sink that shows them on it (the frame's
    /// `messageSink()`); neither is kept alive by the store. Without an owner no box is shown.
    void setOwner(vexomir::Object* w, MessageSink* sink) {
        w_ = vexomir::WeakRef<vexomir::Object>(w);
        sink_ = sink;
    }
    void setFileName(const String& name) { filename_ = name; }
    const String& getFileName() const { return filename_; }

    // ---- ids ----
    /// Lowest free id at or above the id set's floor (not marked until a record takes it).
    int getFirstAvailableId();
    bool addId(int id);
    bool removeId(int id);
    void removeAllIds();

    // ---- creation and insertion ----
    /// New empty record of the type with the lowest free id, inserted with put; null when refused.
    Ref<PA> create(vexomir::Object* src, char16_t type);
    Ref<PA> create(vexomir::Object* src, char16_t type, int id);
    /// Record read from its data-file lines; on refusal its id stays marked in use.
    Ref<PA> create(vexomir::Object* src, char16_t type, const BP& lines);
    Ref<PA> createFastMode(vexomir::Object* src, char16_t type);
    Ref<PA> createFastMode(vexomir::Object* src, char16_t type, int id);
    Ref<PA> createFastMode(vexomir::Object* src, char16_t type, const BP& lines);
    /// Record filled by `read` (see PA::Fill) instead of the installed reader; otherwise as the
    /// lines forms, a refused record's id staying marked in use.
    Ref<PA> create(vexomir::Object* src, char16_t type, const PA::Fill& read);
    Ref<PA> createFastMode(vexomir::Object* src, char16_t type, const PA::Fill& read);
    /// Inserted with put2 (no event); a refusal also shows the "Add Record" box (at most 5 times
    /// between resetNotCreated calls, only while the owner window shows).
    Ref<PA> createFastMode2(vexomir::Object* src, char16_t type, int id);
    /// Inserts r: false for null or a refused record (id in use: message 155 on the owner window
    /// for the first refusal since resetDroppedCount, dropped count + 1). Sends RECORD_ADDED
    /// outside fast mode; sets the changed flag.
    bool put(vexomir::Object* src, const Ref<PA>& r);
    bool putFastMode(vexomir::Object* src, const Ref<PA>& r);
    /// As put, never sending an event.
    bool put2(vexomir::Object* src, const Ref<PA>& r);
    bool putFastMode2(vexomir::Object* src, const Ref<PA>& r) { return put2(src, r); }

    // ---- removal ----
    /// Removes and disposes the record with that id, sending RECORD_DELETED first outside fast
    /// mode; the id is unmarked whether or not a record was held.
    void remove(vexomir::Object* src, int id);
    void removeFastMode(vexomir::Object* src, int id);
    void remove(vexomir::Object* src, PA& r) { remove(src, r.iid); }
    void removeFastMode(vexomir::Object* src, PA& r) { removeFastMode(src, r.iid); }
    /// deleteTemps, then removes every record bucket by bucket (RECORD_DELETED for each outside
    /// fast mode, before it is disposed); clears the id set.
    void removeAll(vexomir::Object* src);
    void removeAllFastMode(vexomir::Object* src);

    // ---- texts and files ----
    /// "yyyy-MM-dd HH:mm:ss" and "yyyyMMddHHmmss" of the platform clock in the store's time zone.
    /// getStamp's text is shared: every call within one second of the clock returns the same
    /// array, which no one writes into (the user lines are replaced, never changed in place).
    CharArray getDateTime() const;
    CharArray getStamp() const;
    /// Sets the record's change stamp (user line 0) to getStamp(), sharing its text; a record
    /// without user lines is given a list first.
    void stamp(PA& r) const;
    /// The close's step for the temporary pictures: deletes the files this store's GEDCOM load
    /// wrote into the working folder's MEDIA/TEMP (addLoadMedia) and that no file saved from the
    /// store names (keepLoadMedia), each only while it is the very file the load wrote. A picture
    /// the load did not write (one a native file or an editor named there) is never deleted. The
    /// folders are opened a step at a time without following a link (OpenMediaFolder): a linked
    /// MEDIA or MEDIA/TEMP is refused whole, and an entry that is not a real file (a link, a
    /// folder) or not the load's file as it wrote it (changed or replaced since) is left alone,
    /// each with a run-log line; a missing file is passed over silently.
    /// Afterwards the store holds no picture of the load.
    void deleteTemps();
    /// The GEDCOM load wrote the picture `name` (one plain name) into MEDIA/TEMP: the close
    /// deletes it unless keepLoadMedia is told about it first.
    void addLoadMedia(const std::string& name, const MediaFileIdentity& file);
    /// The picture `name` of MEDIA/TEMP is no longer the close's to delete: a saved file names it,
    /// or it was moved into MEDIA. A name the load did not write changes nothing.
    void keepLoadMedia(const std::string& name);
    /// keepLoadMedia for every picture of MEDIA/TEMP that a computer-file record names (a native
    /// save, which writes them all, has just written those names).
    void keepNamedMedia();
    /// The pictures the close would delete, in the order written.
    std::vector<std::string> loadMedia() const;
    /// deleteTemps, then drops the table; the store is not used again.
    void dispose();

    // ---- listeners and events ----
    void addPersonReceiver(PK* l);
    void removePersonReceiver(PK* l);
    /// The one watcher of the store's record count (null: none); replaces the one before.
    void setCountWatcher(CountWatcher* w);
    CountWatcher* countWatcher() const;
    L& listeners() { return list_; }
    /// One-record event (ADDED, CHANGED, DELETED, MARKED); nothing for a null record or no
    /// listener. Other types write "send event for wrong type" to the run log.
    void sendPersonEvent(vexomir::Object* src, int type, PA* r);
    /// Two-record event (LINKED, UNLINKED); other types write "send event not for LINKED/UNLINKED".
    void sendPersonEvent(vexomir::Object* src, int type, PA* r1, PA* r2);
    void sendPersonEvent(vexomir::Object* src, int type, PA* r1, PA* r2, const String& command);

    // ---- iteration, id arrays, kinship ----
    Iterator getIterator() const { return Iterator(*this); }
    IndexIterator getIndexIterator(char16_t type) const { return IndexIterator(*this, type); }
    /// The number of records of the type, kept by the store, so nothing is walked (0 for a letter
    /// outside 'A'..'z').
    int sizeForIndex(char16_t type) const;
    /// Every id, in the reverse of the whole-store iterator's order.
    vexomir::IntArray keysToIntArray() const;
    vexomir::IntArray keysToSortedIntArray() const;
    /// Indexed by id up to the highest id ever marked: the id where a record is held, else -1.
    vexomir::IntArray keysToOrderedIntArray() const;
    /// The type's ids, oldest first.
    vexomir::IntArray indexKeysToIntArray(char16_t type) const;
    vexomir::IntArray indexKeysToSortedIntArray(char16_t type) const;
    vexomir::IntArray indexKeysToOrderedIntArray(char16_t type) const;
    /// Generations from person up to ancestor plus `depth`, or -1. Each person is climbed
    /// through once per query, so looping ancestry data ends the search.
    int isAncestorOf(int depth, int ancestor, int person) const;
    /// What person b is to person a, as the direct-relation check finds it, tested in this
    /// order: the same id (held or not), a child of another parentage of one of a's parent
    /// couples (a sibling), the other partner of one of a's couples, one of a's descendants, one
    /// of a's ancestors; None when neither is, or when either record is missing.
    enum class Kinship { None, Same, Sibling, Partner, Descendant, Ancestor };
    Kinship kinshipOf(int a, int b) const;
    /// kinshipOf(a, b) is not None.
    bool isDirectlyRelatedTo(int a, int b) const { return kinshipOf(a, b) != Kinship::None; }
    void profile(bool verbose) const;
    String toString1() const;

    // ---- GEDCOM side data, filled by the GEDCOM reader and echoed by the writer ----
    Ref<BP> gedhead;
    Ref<BP> submrec;
    Ref<BP> unrec;
    Ref<LoadReport> loaderr;

private:
    friend class Iterator;
    friend class IndexIterator;
    static int typeIndex(char16_t type);
    /// The platform's default zone as `SimpleTimeZone::stampZone` gives it: CET, MEZ, EET, WET and
    /// a UK zone without rules of its own get summer time from the last Sunday of March to the
    /// last Sunday of October; a plain GMT or UTC stays without summer time.
    static Ref<vexomir::TimeZone> storeTimeZone();
    /// The entry of number n (n > 0), and null for 0.
    A* at(uint32_t n) const { return &pool_[n >> kPoolShift][n & (kPoolBlock - 1)]; }
    A* ptr(uint32_t n) const { return n ? at(n) : nullptr; }
    /// The head entry of a type list (typeIndex t).
    A* head(int t) const { return at(static_cast<uint32_t>(1 + t)); }
    /// Number of a new entry holding r under id.
    uint32_t newEntry(int id, const Ref<PA>& r);
    void freeEntry(uint32_t n);
    void grow();
    /// Number of the entry holding id, or 0.
    uint32_t findEntry(int id) const;
    A* find(int id) const { return ptr(findEntry(id)); }
    bool insert(vexomir::Object* src, const Ref<PA>& r, bool events, bool markFirst);
    bool markId(const Ref<PA>& r);
    void refuse();
    void removeImpl(vexomir::Object* src, int id);
    void removeAllImpl(vexomir::Object* src);
    void releaseAllFast();
    void unlink(uint32_t n);
    /// Tells the count watcher, when there is one.
    void countChanged() {
        if (watcher_) tellWatcher();
    }
    void tellWatcher();
    Ref<PA> created(const Ref<PA>& r, bool inserted, bool keepId, bool addRecordBox, char16_t type);
    void deliver(const PJ& ev, void (PK::*op)(const PJ&), bool marksChanged);
    int ancestor(int depth, int ancestor, int person, std::vector<int>& seen) const;
    static void sortInts(vexomir::IntArray& a);

    /// The first entry of each bucket's chain (0 for none).
    std::vector<uint32_t> slots_;
    int slotcount_ = 0;
    vexomir::FastModulo bucketOf_;  ///< the bucket of an id: id % slotcount_
    int bucket(int id) const { return static_cast<int>(bucketOf_.of(static_cast<uint32_t>(id))); }
    int count_ = 0;
    int capacity_ = 0;
    uint32_t empty_ = 0;  ///< first entry of the free list
    int dyingCount_ = 0;  ///< entries whose removal is under way (their RECORD_DELETED being sent)
    /// Counts insertions and removals: a walk over an unchanged store ends at its last record
    /// instead of scanning the empty buckets after it.
    uint32_t changes_ = 0;
    // Owns every entry ever made, in blocks of kPoolBlock (one heap block per entry would cost
    // the allocator's overhead and a pointer here for each of a large file's million records);
    // entries never move, and poolUsed_ of the last block are handed out. Entry 0 is unused (it
    // stands for none), entries 1 to 64 are the heads of the type lists.
    static constexpr int kPoolShift = 10;
    static constexpr uint32_t kPoolBlock = 1u << kPoolShift;
    static constexpr uint32_t kFirstRecordEntry = 65;
    std::vector<std::unique_ptr<A[]>> pool_;
    uint32_t poolUsed_ = kPoolBlock;
    bool changed_ = false;
    bool fastmode_ = false;
    int dropped_ = 0;
    vexomir::BU idlist_;
    L list_{50};
    CountWatcher* watcher_ = nullptr;
    vexomir::WeakRef<vexomir::Object> watcherLife_;
    bool watcherTracked_ = false;
    String filename_{""};
    vexomir::WeakRef<vexomir::Object> w_;
    MessageSink* sink_ = nullptr;
    int notcreated_ = 0;
    /// The pictures of addLoadMedia not kept since, in the order written.
    std::vector<std::pair<std::string, MediaFileIdentity>> loadMedia_;
    std::unique_ptr<BO> bo_;
    std::unique_ptr<vexomir::SimpleDateFormat> sd1_, sd2_;
    /// Stores of more records than this free them with the allocator's caches put aside.
    static constexpr int kBulkRecords = 10000;
    mutable int64_t stampSecond_ = 0;  ///< clock second of stampText_ (when it is not null)
    mutable CharArray stampText_;
};

}  // namespace stirpola
