// app/model/slot_table.h - SlotTable, a record's object slots, holding only the slots in use.
#pragma once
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
/// Ownership: the table owns its entries (one heap block, grown by doubling, never shared; the
/// table cannot be copied). A pointer to an entry is valid until the next at() or setInt() of a
/// slot not held, erase(), shrinkToFit() or clear(). No locking: used on the thread of its record.
class SlotTable {
public:
    SlotTable() = default;
    /// `count` empty slots (0 to 255); nothing is allocated until a slot is filled.
    explicit SlotTable(int count);
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;
    SlotTable(SlotTable&& o) noexcept : b_(o.b_), count_(o.count_) {
        o.b_ = nullptr;
        o.count_ = -1;
    }
    SlotTable& operator=(SlotTable&& o) noexcept;
    ~SlotTable() { clear(); }

    bool isNull() const noexcept { return count_ < 0; }
    explicit operator bool() const noexcept { return count_ >= 0; }
    /// Number of slots; NullError when the table is null.
    int length() const;
    int lengthOrZero() const noexcept { return count_ < 0 ? 0 : count_; }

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
    /// Number of slots holding an entry (for tests and measurements).
    int heldCount() const noexcept;

private:
    struct Block;
    void regrow(int cap, int icap);
    void eraseObject(int k) noexcept;
    void eraseInt(int k) noexcept;
    Block* b_ = nullptr;
    int16_t count_ = -1;
};

}  // namespace stirpola
