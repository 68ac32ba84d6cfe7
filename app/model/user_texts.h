// app/model/user_texts.h - UserTexts, a record's free texts by index, the change stamp held apart.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/lang/lang_object.h"

namespace stirpola {

using vexomir::CharArray;

/// A record's user texts (PA::user): texts by fixed index, entry 0 the change stamp, read and
/// changed as the line list they were before (`r.user->get(i)`, `r.user->size()`,
/// `r.user->set(i, s)`, `r.user->setNoCopy(i, c)`, `if (!r.user) ...`), with the same sizes,
/// capacities, growth, errors and texts: IndexError(i) outside 0 .. size()-1, NullError for a
/// null text given to a copying call, an entry read back as what was stored (a null stored
/// through a NoCopy form reads null; empty lines read as empty texts).
///
/// Only what is not empty takes room: entry 0 is held in the record itself (most records of a
/// file hold nothing else: one shared stamp text per clock second, see PL::stamp), and the other
/// entries in one small block, made only when one of them is given a text that is not empty (or
/// null). While there is no block the size, capacity and growth step are kept in the word that
/// would point at it. Empty lines may come back as another empty text than the one stored (user
/// lines are replaced, never written into in place).
///
/// States: null (no user texts: types A, z and letters without set-up; `!r.user`), or held
/// (made by the record's set-up or make(); `r.user` is true even at size 0). A null one reads
/// as size 0; setting an entry of it fails as reading past its end does, and adding to it (add,
/// setMinimumElements, setMinimumSpace) makes it first as make() does.
///
/// Ownership: the record owns its texts (the block is never shared; not copyable); a text handed
/// out is shared as any CharArray is. No locking: used on the thread of its record.
class UserTexts {
public:
    UserTexts() = default;
    UserTexts(const UserTexts&) = delete;
    UserTexts& operator=(const UserTexts&) = delete;
    ~UserTexts() { drop(); }

    /// Held afterwards, empty, with capacity `initial` (1 when not positive) and growth step
    /// `increment` (the capacity when not positive), as a new line list of those figures.
    void make(int initial = 10, int increment = 10);
    /// Null afterwards (`r.user = nullptr`).
    UserTexts& operator=(std::nullptr_t) {
        drop();
        return *this;
    }
    explicit operator bool() const noexcept { return rest_ != 0; }
    /// The list's own face, for the calls written as through a handle (`r.user->size()`).
    UserTexts* operator->() noexcept { return this; }
    const UserTexts* operator->() const noexcept { return this; }
    UserTexts& operator*() noexcept { return *this; }
    const UserTexts& operator*() const noexcept { return *this; }

    int size() const noexcept { return (rest_ & kInline) ? field(rest_, kSizeAt) : (rest_ ? figures().size : 0); }
    int capacity() const noexcept;
    /// Entry i itself; IndexError(i) outside 0 .. size()-1.
    CharArray get(int i) const { return at(i); }
    const CharArray& at(int i) const {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(size())) outOfRange(i);
        if (i == 0) return stamp_;
        if (rest_ & kInline) return emptyText();
        return i - 1 < figures().room ? entries()[i - 1] : emptyText();
    }
    /// The length of entry i; NullError when it is null.
    int getLength(int i) const;

    /// Entry i becomes a copy of c; NullError for a null c.
    void set(int i, const CharArray& c);
    /// Entry i becomes the characters of s; NullError for a null s.
    void set(int i, const vexomir::String& s);
    /// Entry i becomes c itself (null too).
    void setNoCopy(int i, CharArray c);
    /// Appends a copy of c (NullError for null), the characters of s (NullError for null), c itself.
    void add(const CharArray& c);
    void add(const vexomir::String& s);
    void addNoCopy(CharArray c);
    /// Ensures room for max(n, 0) + 2 entries.
    void setMinimumSpace(int n);
    /// Ensures room for max(n, 0) entries, then appends empty entries up to n.
    void setMinimumElements(int n);
    /// The same, appending c (which no one may write into) up to n; a null c appends nulls.
    void setMinimumElements(int n, const CharArray& c);
    /// setMinimumElements(capacity(), emptyText()): every line up to the capacity an empty text
    /// (a new record's set-up; a list just made holds no block and gets none).
    void fillToCapacity();
    /// Drops the entries; the capacity stays.
    void removeAll();

    /// The one shared empty text that empty entries read as (PA::zerochar). Never written into.
    static const CharArray& emptyText();

    /// "vexomir.BP <capacity> <size> [text0, text1, ...]", as the line list's diagnostic text.
    vexomir::String getString() const;
    /// True while the entries past 0 take no room of their own (for tests and measurements).
    bool compact() const noexcept { return (rest_ & kInline) != 0 || rest_ == 0; }
    /// The entries from 0 that may hold a text: every entry from there on reads empty.
    int heldCount() const noexcept {
        const int n = size();
        if (compact()) return n < 1 ? n : 1;
        const int held = 1 + figures().room;
        return held < n ? held : n;
    }

private:
    // The block of entries 1 .. size-1 and the figures, once one of them holds a text. It has
    // room for the entries up to the last one given a text; those past its room read empty. Its
    // figures come first, in 16 bits each while all fit (Small, rest_ tagged kSmall), else in
    // 32 bits each (Wide); the entries follow.
    struct Wide {
        int32_t size, cap, incr, room;  // room: entries the block has room for (entry i at i - 1)
    };
    struct Small {
        uint16_t size, cap, incr, room;
    };
    static_assert(sizeof(Wide) % alignof(CharArray) == 0 && sizeof(Small) % alignof(CharArray) == 0);
    struct Figures {
        int size, cap, incr, room;
        bool small() const noexcept {
            return size <= kFieldMax && cap <= kFieldMax && incr <= kFieldMax && room <= kFieldMax;
        }
    };
    static constexpr uintptr_t kSmall = 2, kTags = 3;
    /// The figures of the block (rest_ names one).
    Figures figures() const noexcept {
        if (rest_ & kSmall) {
            const auto* h = reinterpret_cast<const Small*>(rest_ & ~kTags);
            return {h->size, h->cap, h->incr, h->room};
        }
        const auto* h = reinterpret_cast<const Wide*>(rest_);
        return {h->size, h->cap, h->incr, h->room};
    }
    CharArray* entries() const noexcept {
        return reinterpret_cast<CharArray*>((rest_ & ~kTags) + ((rest_ & kSmall) ? sizeof(Small) : sizeof(Wide)));
    }
    /// Writes the block's size and capacity, widening its figures when they no longer fit.
    void setBlockFigures(int size, int cap);
    /// A new block of the figures f (room f.room) holding the entries as they read, in place of
    /// the one held (freed) or the figures in the word.
    void rebuild(const Figures& f);
    void freeBlock() noexcept;

    // Without a block, rest_ holds kInline and the size, capacity and growth step, 16 bits each.
    static constexpr uintptr_t kInline = 1;
    static constexpr int kSizeAt = 1, kCapAt = 17, kIncrAt = 33;
    static constexpr int kFieldMax = 0xFFFF;
    static int field(uintptr_t w, int at) noexcept { return static_cast<int>((w >> at) & kFieldMax); }
    static uintptr_t packed(int size, int cap, int incr) noexcept {
        return kInline | (static_cast<uintptr_t>(size) << kSizeAt) | (static_cast<uintptr_t>(cap) << kCapAt) |
               (static_cast<uintptr_t>(incr) << kIncrAt);
    }
    [[noreturn]] static void outOfRange(int i);

    int increment() const noexcept { return (rest_ & kInline) ? field(rest_, kIncrAt) : (rest_ ? figures().incr : 1); }
    /// Sets the figures (without a block: a block is made when one does not fit in 16 bits).
    void setFigures(int size, int cap);
    /// The capacity grown to at least `need`, by at least the growth step.
    void grow(int need);
    /// The block, made (holding the entries as they read) when there is none, with room for
    /// `need` entries past 0: just that many when there is no block, doubled up to the size
    /// when there is one, doubled past it when `appending`. Returns its entries.
    CharArray* blockWith(int need, bool appending = false);
    /// Stores entry i (below size), making the block for a text that is not empty.
    void store(int i, CharArray c);
    void append(CharArray c);
    void drop() noexcept;

    CharArray stamp_;    // entry 0
    uintptr_t rest_ = 0;  // 0 null; kInline and the figures; or the block (kSmall when small)
};

}  // namespace stirpola
