// app/model/lazy_part.h - LazyPart, a record's list or date that exists only once something is stored in it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "app/model/RB_qualified_date.h"
#include "platform/lang/lang_object.h"
#include "platform/lang/pool_allocator.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

struct RecordParts;

/// One of a record's common lists or dates (PA::notes, PA::refby, PA::sdp, ...), held only
/// once something is stored in it. Reading needs no null check: `r.refby->size()`,
/// `r.notes->get(i)` and `*r.sdp` read the held object, or a shared empty one of the same class
/// when the record holds none, so reading an empty list costs nothing. That stand-in is read
/// only: `->` and `*` give const access, so a change must go through the record's edit
/// accessor (PA::editRefby() and its siblings), which makes the object at the first write with
/// the room and growth step the record type gives it. ifHeld() changes a held object in place
/// without making one (removing values, emptying).
///
/// Ownership: the part behaves as a shared handle, as the fields did before it: ref() is a
/// handle to the object (null while nothing is held), and whoever keeps it keeps the object alive
/// and sees later changes; assigning a Ref replaces the object (a null Ref drops it), and the
/// former holders keep theirs. An object made by orMake (the edit accessors) is owned by the
/// record alone, with no shared count, until ref() first hands out a handle to it; from then on
/// it is shared like an assigned one. The part itself is an empty field of its record
/// (RecordParts), of a class of its own that names its index: the record keeps its held parts,
/// and only those, in its word or one small block. Code that handles parts of one class alike
/// takes them as `auto&` (their classes differ by index). A part
/// cannot be copied out of its record (hold ref() instead). The stand-in is a function-local
/// constant, made once and read by any thread; the held object is used on the thread of the
/// record.
/// The small fields of a record that few records set (its picture, the first notes line its
/// editor shows, its mark in record lists): held as one more part once one of them is not 0.
struct RecordExtras {
    int imageid = 0;
    int16_t notesind = 0;
    int8_t hilite = 0;
};

/// One field of a record's RecordExtras, read and assigned as the plain field it stands for
/// (`r.imageid = id`, `if (r.hilite == 1)`): reading a record without extras gives 0, and
/// assigning 0 to one makes nothing. An empty field, like the parts.
template <class V, V RecordExtras::*Field>
class ExtraField {
public:
    ExtraField(const ExtraField&) = delete;
    operator V() const;
    ExtraField& operator=(V v);
    /// Takes the other field's value (`a.hilite = b.hilite`).
    ExtraField& operator=(const ExtraField& o) { return *this = static_cast<V>(o); }

private:
    friend struct RecordParts;
    ExtraField() = default;
    RecordParts& owner() const;
};

/// The shared empty object that stands in for a part of class T not held; never changed.
template <class T>
const T& emptyPart() {
    static const T e;
    return e;
}

template <class T, int Index>
class LazyPart {
public:
    LazyPart(const LazyPart&) = delete;
    /// Shares the other part's object, as assigning its ref() does.
    template <int Other>
    LazyPart& operator=(const LazyPart<T, Other>& o) {
        return *this = o.ref();
    }
    LazyPart& operator=(const LazyPart& o) { return *this = o.ref(); }
    LazyPart& operator=(vexomir::Ref<T> p);

    /// The held object, or the shared empty stand-in; for reading only.
    const T& operator*() const {
        const T* p = ifHeld();
        return p ? *p : empty();
    }
    const T* operator->() const {
        const T* p = ifHeld();
        return p ? p : &empty();
    }
    /// True once an object is held (written, read from a file, or assigned).
    bool held() const { return ifHeld() != nullptr; }
    /// The held object for changing in place; null when none is held (nothing is made).
    T* ifHeld() const;
    /// A shared handle to the held object; null while nothing is held.
    vexomir::Ref<T> ref() const;
    /// Drops the held object (its other holders keep it).
    void reset() { *this = nullptr; }
    /// The held object, made first as T(args...) when none is held (owned by the record alone
    /// until ref() shares it).
    template <class... A>
    T& orMake(A&&... args);
    /// The shared empty object that stands in for one not held; never changed.
    static const T& empty() { return emptyPart<T>(); }

private:
    friend struct RecordParts;
    LazyPart() = default;
    RecordParts& owner() const;
};

/// The two dates and seven common lists of a record (the base of PA that holds its fields
/// sdp to previdtypes). Only the parts held take room: one word for the held parts (0 while the
/// record holds no part); the fields themselves take no room. A record holding a single part keeps that
/// part's entry in the word itself, with the part's index in its top byte; a record holding
/// two or more keeps them in a small block the word points at. A layout of plain public fields,
/// so that a field finds its record by its own place (lazy_part_detail::partOffset); `heldParts` is
/// that word, read and changed only through the fields.
///
/// Ownership: the block is owned by the record, never shared. Each entry is one word: the
/// object itself, owned by the record alone (made by LazyPart::orMake: no shared count, no
/// handle), or, once the object is shared (ref(), or a Ref assigned), a pooled shared handle
/// to it. Not copyable. No locking: used on the thread of its record.
struct RecordParts {
    struct Block;
    static constexpr int COUNT = 10;

    RecordParts() = default;
    RecordParts(const RecordParts&) = delete;
    RecordParts& operator=(const RecordParts&) = delete;
    ~RecordParts() { dropParts(); }

    /// 0: no part held; kSingle set: the one part held, its entry in the low bits and its index
    /// at kIndexShift; otherwise the block of the parts held, with their mask and the block's room
    /// (see blockWord).
    uintptr_t heldParts = 0;
    // The parts take no room: each is an empty field of a class of its own (its index is part
    // of its type), so all may share the address of the record's word.
    [[no_unique_address]] LazyPart<RB, 0> sdp;  ///< first date
    [[no_unique_address]] LazyPart<RB, 1> edp;  ///< second date
    [[no_unique_address]] LazyPart<vexomir::BP, 2> notes;
    [[no_unique_address]] LazyPart<vexomir::BB, 3> taskid;
    [[no_unique_address]] LazyPart<vexomir::BB, 4> noteid;
    [[no_unique_address]] LazyPart<vexomir::BB, 5> evidid;
    [[no_unique_address]] LazyPart<vexomir::BB, 6> refby;
    [[no_unique_address]] LazyPart<vexomir::BP, 7> previds;
    [[no_unique_address]] LazyPart<vexomir::BB, 8> previdtypes;
    [[no_unique_address]] LazyPart<RecordExtras, 9> extras;
    /// The record's extras, each read and assigned as a plain field.
    [[no_unique_address]] ExtraField<int, &RecordExtras::imageid> imageid;  ///< computer-file record whose picture stands for this record, 0 none
    [[no_unique_address]] ExtraField<int16_t, &RecordExtras::notesind> notesind;  ///< first notes line the record's editor shows
    [[no_unique_address]] ExtraField<int8_t, &RecordExtras::hilite> hilite;  ///< mark flag of record lists; never saved

    /// The held object of part `index`, or null.
    void* partAt(int index) const noexcept;
    /// A handle to the held object of part `index`, or null; an object the record owned alone
    /// is shared from then on.
    std::shared_ptr<void> partRef(int index) const;
    /// Stores (or, for null, drops) the object of part `index`.
    void setPart(int index, std::shared_ptr<void> p);
    /// Stores an object the record owns alone as part `index` (none may be held there): made
    /// from the small-block pool as the type of that part (RB, BP or BB, see the fields);
    /// destroyed with it (on bad_alloc too).
    void setOwnedPart(int index, void* p);
    /// Destroys an object made for part `index` as setOwnedPart takes it.
    static void destroyOwned(int index, void* p) noexcept;
    /// Drops every held part (their other holders keep them).
    void dropParts() noexcept;
    /// Number of parts held (for tests and measurements).
    int heldCount() const noexcept;

    /// The tag of a word holding one part's entry (entries are 8-byte aligned addresses, with
    /// Block::kShared in the low bit), and where that part's index sits in the word.
    static constexpr uintptr_t kSingle = 2;
    static constexpr int kIndexShift = 56;
    /// The entry a single-part word holds, and that part's index.
    static uintptr_t singleEntry(uintptr_t w) noexcept {
        return w & ((uintptr_t(1) << kIndexShift) - 1) & ~kSingle;
    }
    static int singleIndex(uintptr_t w) noexcept { return static_cast<int>(w >> kIndexShift); }
    /// True when an entry can be held in the word (an address below the index byte).
    static bool fitsWord(uintptr_t e) noexcept { return (e >> kIndexShift) == 0 && !(e & kSingle); }
    static uintptr_t singleWord(int index, uintptr_t e) noexcept {
        return e | kSingle | (static_cast<uintptr_t>(index) << kIndexShift);
    }

    /// A word naming a block of entries: its address in the low kAddressBits bits, one bit per
    /// part held from kMaskShift, the block's room in entries from kRoomShift (kSingle clear).
    static constexpr int kAddressBits = 47;
    static constexpr int kMaskShift = kAddressBits;
    static constexpr int kRoomShift = kMaskShift + COUNT;
    static uintptr_t* blockEntries(uintptr_t w) noexcept {
        return reinterpret_cast<uintptr_t*>(w & ((uintptr_t(1) << kAddressBits) - 1));
    }
    static unsigned blockMask(uintptr_t w) noexcept {
        return static_cast<unsigned>(w >> kMaskShift) & ((1u << COUNT) - 1);
    }
    static int blockRoom(uintptr_t w) noexcept { return static_cast<int>(w >> kRoomShift); }
    static uintptr_t blockWord(uintptr_t* entries, unsigned mask, int room) noexcept {
        return reinterpret_cast<uintptr_t>(entries) | (static_cast<uintptr_t>(mask) << kMaskShift) |
               (static_cast<uintptr_t>(room) << kRoomShift);
    }

private:
    /// The entry of part `index`, or 0 when it is not held.
    uintptr_t entryAt(int index) const noexcept;
    /// Part `index`, which is held, takes entry `e`; on bad_alloc `e` is released and the part
    /// keeps its entry.
    void replaceEntry(int index, uintptr_t e);
    /// Adds the entry of a part not held; on bad_alloc the entry is released.
    void insertEntry(int index, uintptr_t entry);
    /// Takes the entry of a held part out of the block (freed when it was the last) and returns it.
    uintptr_t removeEntry(int index) noexcept;
};

static_assert(std::is_standard_layout_v<RecordParts>);
static_assert(sizeof(RecordParts) == sizeof(uintptr_t), "the parts take no room beside the word");

namespace lazy_part_detail {
// Where part `Index` sits in its RecordParts (all of them share the word's address).
template <int Index>
constexpr size_t partOffset() {
    if constexpr (Index == 0) return offsetof(RecordParts, sdp);
    else if constexpr (Index == 1) return offsetof(RecordParts, edp);
    else if constexpr (Index == 2) return offsetof(RecordParts, notes);
    else if constexpr (Index == 3) return offsetof(RecordParts, taskid);
    else if constexpr (Index == 4) return offsetof(RecordParts, noteid);
    else if constexpr (Index == 5) return offsetof(RecordParts, evidid);
    else if constexpr (Index == 6) return offsetof(RecordParts, refby);
    else if constexpr (Index == 7) return offsetof(RecordParts, previds);
    else if constexpr (Index == 8) return offsetof(RecordParts, previdtypes);
    else return offsetof(RecordParts, extras);
}
static_assert(offsetof(RecordParts, imageid) == 0 && offsetof(RecordParts, notesind) == 0 &&
                  offsetof(RecordParts, hilite) == 0,
              "the extras' fields share the record word's address");
}  // namespace lazy_part_detail

// The held parts in part order: a plain array of entries, its mask and room kept in the
// record's word. An entry is the object's own address when the record owns it alone, or the
// address of a pooled shared handle to it with the low bit set (kShared).
struct RecordParts::Block {
    static constexpr uintptr_t kShared = 1;
    /// The object an entry names.
    static void* object(uintptr_t e) noexcept {
        return (e & kShared) ? reinterpret_cast<std::shared_ptr<void>*>(e & ~kShared)->get()
                             : reinterpret_cast<void*>(e);
    }
    /// The bits set in a 16-bit mask, in a few plain operations: the baseline instruction set
    /// has no population count, and std::popcount would call a library routine per lookup.
    static int bits(unsigned m) {
        m = m - ((m >> 1) & 0x5555u);
        m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
        m = (m + (m >> 4)) & 0x0F0Fu;
        return static_cast<int>((m + (m >> 8)) & 0x1Fu);
    }
    /// The place of part `index` among the parts of `mask`.
    static int position(unsigned mask, int index) { return bits(mask & ((1u << index) - 1)); }
    /// Room for `room` entries, at an address a word can name (std::bad_alloc otherwise).
    static uintptr_t* make(int room);
    /// make(room) for entry `e` of part `index` that is to go into it: on failure `e` is
    /// released (the part is then not held) before the error goes on.
    static uintptr_t* makeFor(int room, int index, uintptr_t e);
    /// Frees the entries; they must have been released.
    static void free(uintptr_t* entries, int room) noexcept;
    /// Releases entry `e` of part `index` (the object, or its shared handle).
    static void release(int index, uintptr_t e) noexcept;
};

inline void* RecordParts::partAt(int index) const noexcept {
    uintptr_t w = heldParts;
    if (w & kSingle) return singleIndex(w) == index ? Block::object(singleEntry(w)) : nullptr;
    unsigned mask = blockMask(w);
    if (!(mask & (1u << index))) return nullptr;
    return Block::object(blockEntries(w)[Block::position(mask, index)]);
}

template <class T, int Index>
RecordParts& LazyPart<T, Index>::owner() const {
    const char* self = reinterpret_cast<const char*>(this);
    return *reinterpret_cast<RecordParts*>(const_cast<char*>(self - lazy_part_detail::partOffset<Index>()));
}

template <class V, V RecordExtras::*Field>
RecordParts& ExtraField<V, Field>::owner() const {
    return *reinterpret_cast<RecordParts*>(const_cast<ExtraField*>(this));
}

template <class V, V RecordExtras::*Field>
ExtraField<V, Field>::operator V() const {
    const RecordExtras* x = owner().extras.ifHeld();
    return x ? x->*Field : V(0);
}

template <class V, V RecordExtras::*Field>
ExtraField<V, Field>& ExtraField<V, Field>::operator=(V v) {
    RecordParts& r = owner();
    if (RecordExtras* x = r.extras.ifHeld()) x->*Field = v;
    else if (v != 0) r.extras.orMake().*Field = v;
    return *this;
}

template <class T, int Index>
T* LazyPart<T, Index>::ifHeld() const {
    return static_cast<T*>(owner().partAt(Index));
}

template <class T, int Index>
vexomir::Ref<T> LazyPart<T, Index>::ref() const {
    return std::static_pointer_cast<T>(owner().partRef(Index));
}

template <class T, int Index>
template <class... A>
T& LazyPart<T, Index>::orMake(A&&... args) {
    if (T* p = ifHeld()) return *p;
    vexomir::PoolAllocator<T> pool;
    T* made = pool.allocate(1);
    try {
        ::new (static_cast<void*>(made)) T(std::forward<A>(args)...);
    } catch (...) {
        pool.deallocate(made, 1);
        throw;
    }
    owner().setOwnedPart(Index, made);
    return *made;
}

template <class T, int Index>
LazyPart<T, Index>& LazyPart<T, Index>::operator=(vexomir::Ref<T> p) {
    owner().setPart(Index, std::move(p));
    return *this;
}

}  // namespace stirpola
