// app/tables/RS_char_array_table.h - hash table from char-array keys to non-negative ints.
#pragma once

#include <iostream>

#include "platform/lang/lang_object.h"
#include "toolkit/util/chained_table.h"

namespace stirpola {

/// Table from keys of 16-bit characters to non-negative int values, on the shared chained-table
/// body with the slot-count list that holds 264. A lookup that finds nothing answers -1; no
/// negative value is ever stored.
///
/// Keys: the hash is taken over at most the first 24 characters (31-multiplier, then mixed so
/// that short keys of one shape spread over the slots), but a stored key matches only a key of the same length with the same characters, so keys
/// that share a long beginning stay apart. Stored keys are the table's own arrays (copies of the
/// caller's characters, or the array built by the single-character forms).
///
/// The sorted key array is built on demand in the accent-insensitive order and kept until the
/// table changes. Owned by its creator; one thread at a time; no locking. After dispose() the
/// table has no slot array and every operation that reads a slot fails with NullError.
class RS : public vexomir::Object {
    struct Entry;

public:
    /// 101 slots, load factor 0.75.
    RS() : RS(101, 0.75f) {}
    explicit RS(int requested) : RS(requested, 0.75f) {}
    RS(int requested, float loadfactor) : t_(vexomir::SlotCounts::with264, requested, loadfactor) {}

    const char* className() const override { return "RS"; }

    int capacity() const { return t_.capacity(); }
    int size() const { return t_.size(); }
    int slotCount() const { return t_.slotCount(); }

    // ---- lookups: the value, or -1 ----
    /// -1 for a null or empty string.
    int get(const vexomir::String& key) const;
    /// The whole array; -1 for an empty one. A null array fails with NullError.
    int get(const vexomir::CharArray& key) const;
    /// The key formed by the first len characters; -1 when len <= 0. A len beyond the array
    /// fails with IndexError.
    int get(const vexomir::CharArray& key, int len) const;
    /// The key held in the counted buffer buf (buf[0] characters in buf[1..]); -1 for a count
    /// of 0. A buffer of length 0, or a count beyond the buffer, fails with IndexError.
    int get3(const vexomir::CharArray& buf) const;
    /// The key upper-cased character by character (upper()), compared with the stored keys as
    /// they stand: finds only keys stored in upper case, of exactly this length.
    int getUpper(const vexomir::CharArray& key) const;
    int getUpper(const vexomir::CharArray& key, int len) const;
    int getUpper3(const vexomir::CharArray& buf) const;

    // ---- insertion: true when the key now maps to the value; false (nothing changed) when refused ----
    /// Refused for value < 0 and a null or empty string.
    bool put(const vexomir::String& key, int value);
    /// Refused for a null array, an empty one and value < 0. Stores a copy of the key.
    bool put(const vexomir::CharArray& key, int value);
    /// Stores a copy of the first len characters. Refused for value < 0, a null array and
    /// len <= 0; a len beyond the array fails with IndexError.
    bool put(const vexomir::CharArray& key, int len, int value);
    /// Stores a copy of the counted buffer's characters. Refused for value < 0, a null buffer
    /// and a count of 0; a buffer of length 0 or a count beyond it fails with IndexError.
    bool put3(const vexomir::CharArray& buf, int value);
    /// The key of these 1 to 7 characters; refused for value < 0.
    bool put(char16_t c1, int value);
    bool put(char16_t c1, char16_t c2, int value);
    bool put(char16_t c1, char16_t c2, char16_t c3, int value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, int value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, int value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6, int value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6, char16_t c7, int value);

    /// Removes the key with exactly these characters, if stored; its entry is reused by the next
    /// new key. A null or empty key does nothing (and leaves the sorted array valid).
    void remove(const vexomir::CharArray& key);
    /// Moves every entry to the free list; the slot count stays.
    void removeAll();
    /// removeAll(), then drops the slot array; the table is not used afterwards.
    void dispose();

    /// Cursor over the stored keys: slots in ascending order, each chain from its first entry.
    /// It must not outlive the table, and the table must not change while it is used.
    class Iterator {
    public:
        explicit Iterator(const RS& table) : c_(table.t_.cursor()) {}
        bool hasNext() const { return c_.hasNext(); }
        /// A new copy of the current key, or null once ended; then steps on.
        vexomir::CharArray next();
        /// The table's own key array (the caller must not change it), or null once ended.
        vexomir::CharArray nextNoCopy();

    private:
        vexomir::ChainedTable<Entry>::Cursor c_;
    };
    Iterator getIterator() const { return Iterator(*this); }

    /// Every stored key, ascending in the accent-insensitive order over whole keys. The array
    /// and the keys in it are the table's own: the caller must not change them. The same array
    /// object is returned until the table changes; a change makes the next call build a new one
    /// and leaves the old one as it was.
    vexomir::Array<vexomir::CharArray> getSortedKeyArrayNoCopy();

    /// "RS [slotcount=..,capacity=..,count=..,]"
    vexomir::String toString1() const;
    /// The statistics lines (slot hashes per slot when `all`).
    void profile(bool all, std::ostream& out = std::cout) const { t_.profile(out, all); }

    /// Upper case of one query character: ASCII letters by -32, everything above 'z' by the
    /// platform's simple upper-case mapping (itself when it has none).
    static char16_t upper(char16_t c);

    /// Entries on the free list, and entries ever made (diagnostics and tests).
    int freeCount() const { return t_.freeCount(); }
    int entriesMade() const { return t_.entriesMade(); }

private:
    struct Entry {
        int32_t hash = 0;
        vexomir::CharArray key;
        int32_t value = 0;
        Entry* next = nullptr;
        int32_t slotHash() const { return hash; }
    };

    Entry* findExact(int32_t hash, const char16_t* chars, int n) const;
    bool store(int32_t hash, const char16_t* chars, int n, int value, vexomir::CharArray built);
    void sort(vexomir::Array<vexomir::CharArray>& a);

    vexomir::ChainedTable<Entry> t_;
    bool valid_ = false;
    vexomir::Array<vexomir::CharArray> sorted_;
    int startpos_ = 0;
    int endpos_ = 2147483646;
};

}  // namespace stirpola
