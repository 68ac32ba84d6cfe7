// app/model/slot_table.h - SlotTable, a record's object slots, holding only the slots in use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "app/model/QA_int_holder.h"
#include "platform/lang/lang_object.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

/// One object slot of a record: empty, an int holder, an id list, a line list, a string list, a
/// text, or an int held as a plain value (an int slot filled by PA::setObjInt, which becomes a
/// holder when PA::getObj asks for it). The kind of each slot is fixed per record type (see
/// PA::getObj).
using Slot = std::variant<std::monostate, vexomir::Ref<QA>, vexomir::Ref<vexomir::BB>,
                          vexomir::Ref<vexomir::BP>, vexomir::Ref<vexomir::BE>, vexomir::CharArray, int>;

/// The object slots of one record (PA::objects): a fixed number of slots, of which only those
/// holding something take room, and an int kept as a plain value (setInt) only its 4 bytes.
/// Reading `objects[k]` gives a copy of the slot (an empty one when slot k holds nothing, the
/// int alternative for a plain int); changes go through PA::getObj, PA::setObj and
/// PA::setObjInt, which use at(), setInt() and erase(). A table made without slots (the
/// default) is null: isNull(), length() throws NullError, lengthOrZero() is 0.
///
/// Ownership: the table owns its entries (one heap block, never shared; the table cannot be
/// copied). Each object entry is one word: an id, line or string list (BB, BP, BE) owned by the
/// table alone, with no shared count (own(), PA::editIds and its siblings), or a pooled Slot
/// holding a shared handle or a text (set(), at()). An owned list is shared the first time its
/// slot is read as a Slot (find(), at(), operator[]): a handle to the same object is made then
/// and kept in the entry, so every handle sees later changes and keeps the list alive after the
/// table drops it. list() and holds() read without sharing. A pointer from list() is valid while
/// the slot holds that list (until the slot is set, erased or cleared, or the table goes; sharing
/// and the table's growth leave it); a pointer from find() or at() until the slot is set, erased
/// or cleared. No locking: used on the thread of its record.
class SlotTable {
public:
    SlotTable() = default;
    /// `count` empty slots (0 to 255); nothing is allocated until a slot is filled.
    explicit SlotTable(int count);
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;
    SlotTable(SlotTable&& o) noexcept : b_(o.b_) { o.b_ = nullptr; }
    SlotTable& operator=(SlotTable&& o) noexcept;
    ~SlotTable();

    bool isNull() const noexcept { return !b_; }
    explicit operator bool() const noexcept { return b_ != nullptr; }
    /// Number of slots; NullError when the table is null.
    int length() const {
        if (!b_) nullTable();
        return b_->count;
    }
    int lengthOrZero() const noexcept { return b_ ? b_->count : 0; }

    /// Slot k as it stands (empty when it holds nothing; an owned list is shared from then on);
    /// NullError when the table is null, IndexError outside 0 to length() - 1.
    Slot operator[](int k) const;
    /// True when slot k holds an object entry (no range check; nothing is shared).
    bool holds(int k) const noexcept { return entry(k) != nullptr; }
    /// The list of class T (BB, BP or BE) slot k holds, owned or shared, or null when it holds
    /// none (no range check; nothing is shared or made).
    template <class T>
    T* list(int k) const noexcept {
        return static_cast<T*>(listAt(k, tagOf<T>()));
    }
    /// The entry of slot k when it is held as a Slot (a handle or a text), or null when slot k
    /// holds no object or an owned list (no range check; nothing is shared).
    const Slot* boxed(int k) const noexcept;
    /// The held object entry of slot k as a Slot, or null when slot k holds no object (no range
    /// check). An owned list is shared first (bad_alloc leaves it owned, nothing changed).
    Slot* find(int k);
    const Slot* find(int k) const;
    /// The plain int of slot k, or null when slot k holds none (no range check).
    int32_t* findInt(int k) noexcept;
    const int32_t* findInt(int k) const noexcept;
    /// The object entry of slot k as a Slot, added empty when none is held (a plain int there is
    /// dropped; an owned list is shared first; the caller range-checks k).
    Slot& at(int k);
    /// Slot k holds `value` (a handle or a text; not empty, not a plain int) as given: a handle
    /// stays shared with its other holders. What the slot held is dropped; on bad_alloc the slot
    /// keeps it (the caller range-checks k).
    void set(int k, Slot value);
    /// Slot k holds `list`, made by the caller from the small-block pool (PoolAllocator<T>), owned
    /// by the table alone from now on (what the slot held is dropped; on bad_alloc the list is
    /// destroyed and the slot keeps what it held; the caller range-checks k).
    template <class T>
    T& own(int k, T* list) {
        put(k, reinterpret_cast<uintptr_t>(list) | tagOf<T>());
        return *list;
    }
    /// Slot k holds `value` as a plain int (an object entry there is dropped; the caller
    /// range-checks k).
    void setInt(int k, int value);
    /// Slot k holds nothing afterwards.
    void erase(int k) noexcept;
    /// Every slot holds nothing afterwards; the number of slots stays.
    void clear() noexcept;
    /// Gives the block back its unused room (entries stay, pointers into the block do not).
    void shrinkToFit();
    /// Makes room for every slot to be filled, as objects or as plain ints, so that filling a
    /// whole record allocates once; shrinkToFit() afterwards gives the unused room back.
    /// Nothing for a null table or one without slots.
    void reserveAll();
    /// Number of slots holding an entry (for tests and measurements).
    int heldCount() const noexcept;
    /// Number of slots holding a list owned by the table alone (for tests and measurements).
    int ownedCount() const noexcept;

    /// The low bits of an entry word: 0 for a pooled Slot, else the class of an owned list.
    static constexpr uintptr_t kBoxed = 0, kIds = 1, kLines = 2, kStrings = 3, kTagBits = 3;
    template <class T>
    static constexpr uintptr_t tagOf() {
        static_assert(std::is_same_v<T, vexomir::BB> || std::is_same_v<T, vexomir::BP> ||
                          std::is_same_v<T, vexomir::BE>,
                      "a slot owns id, line and string lists");
        return std::is_same_v<T, vexomir::BB> ? kIds : std::is_same_v<T, vexomir::BP> ? kLines : kStrings;
    }

private:
    // One heap block: the number of slots, the counts and rooms of the object entries and of
    // the plain ints; then the slot number of each, the object entry words and the int values.
    // A table holding nothing points at a shared block with no room (emptyFor); a null table at
    // nothing.
    struct Block {
        uint8_t count;  // slots of the table
        uint8_t n;      // object entries
        uint8_t cap;    // room for object entries
        uint8_t ni;     // plain ints
        uint8_t icap;   // room for plain ints

        uint8_t* keys() { return reinterpret_cast<uint8_t*>(this) + sizeof(Block); }
        uint8_t* intKeys() { return keys() + cap; }
        static size_t entriesOffset(int cap, int icap);
        /// The size of a block of cap slots and icap int slots.
        static size_t bytes(int cap, int icap);
        uintptr_t* entries() {
            return reinterpret_cast<uintptr_t*>(reinterpret_cast<char*>(this) + entriesOffset(cap, icap));
        }
        int32_t* ints() { return reinterpret_cast<int32_t*>(entries() + cap); }
        static Block* make(int count, int cap, int icap);
        static void destroy(Block* b) noexcept;
        static Block* emptyFor(int count);
    };
    [[noreturn]] static void nullTable();
    /// The entry word of slot k, or null.
    uintptr_t* entry(int k) const noexcept;
    void* listAt(int k, uintptr_t tag) const noexcept;
    /// Turns the entry word `w` into a pooled Slot holding a handle to the owned list (the word
    /// is changed only once everything is made).
    static void share(uintptr_t& w);
    /// Slot k takes entry word `w` (its former entry released); on bad_alloc `w` is released and
    /// the slot keeps what it held.
    void put(int k, uintptr_t w);
    static void release(uintptr_t w) noexcept;
    void regrow(int cap, int icap);
    void eraseObject(int k) noexcept;
    void eraseInt(int k) noexcept;
    Block* b_ = nullptr;
};

}  // namespace stirpola
