// app/model/slot_table.h - SlotTable, a record's object slots, holding only the slots in use.
#pragma once
#include <cstddef>
#include <cstdint>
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
/// Ownership: the table owns its entries (one heap block, grown by two slots up to eight, then by
/// doubling, never shared; the table cannot be copied). A pointer to an entry is valid until the
/// next at() or setInt() of a slot not held, reserveAll(), erase(), shrinkToFit() or clear(). No
/// locking: used on the thread of its record.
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

    /// Slot k as it stands (empty when it holds nothing); NullError when the table is null,
    /// IndexError outside 0 to length() - 1.
    Slot operator[](int k) const;
    /// The held object entry of slot k, or null when slot k holds no object (no range check).
    Slot* find(int k) noexcept;
    const Slot* find(int k) const noexcept;
    /// The plain int of slot k, or null when slot k holds none (no range check).
    int32_t* findInt(int k) noexcept;
    const int32_t* findInt(int k) const noexcept;
    /// The object entry of slot k, added empty when none is held (a plain int there is dropped;
    /// the caller range-checks k).
    Slot& at(int k);
    /// Slot k holds `value` as a plain int (an object entry there is dropped; the caller
    /// range-checks k).
    void setInt(int k, int value);
    /// Slot k holds nothing afterwards.
    void erase(int k) noexcept;
    /// Every slot holds nothing afterwards; the number of slots stays.
    void clear() noexcept;
    /// Gives the block back its unused room (entries stay, pointers to them do not).
    void shrinkToFit();
    /// Makes room for every slot to be filled, as objects or as plain ints, so that filling a
    /// whole record allocates once; shrinkToFit() afterwards gives the unused room back.
    /// Nothing for a null table or one without slots. Pointers to entries do not stay.
    void reserveAll();
    /// Number of slots holding an entry (for tests and measurements).
    int heldCount() const noexcept;

private:
    // One heap block: the number of slots, the counts and rooms of the object entries and of
    // the plain ints; then the slot number of each, the object entries and the int values. A
    // table holding nothing points at a shared block with no room (emptyFor); a null table at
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
        Slot* entries() {
            return reinterpret_cast<Slot*>(reinterpret_cast<char*>(this) + entriesOffset(cap, icap));
        }
        int32_t* ints() { return reinterpret_cast<int32_t*>(entries() + cap); }
        static Block* make(int count, int cap, int icap);
        static void destroy(Block* b) noexcept;
        static Block* emptyFor(int count);
    };
    [[noreturn]] static void nullTable();
    void regrow(int cap, int icap);
    void eraseObject(int k) noexcept;
    void eraseInt(int k) noexcept;
    Block* b_ = nullptr;
};

}  // namespace stirpola
