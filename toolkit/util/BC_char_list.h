// toolkit/util/BC_char_list.h - growable list of 16-bit characters in insertion order.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Growable plain sequence of chars (no ordering, no duplicate rule), growing by a fixed
/// increment. Owned by its creator; one thread at a time.
class BC : public Object {
public:
    /// Capacity `initial` (1 when not positive), growing by `increment` (the capacity when not positive).
    BC(int initial, int increment);
    explicit BC(int initial) : BC(initial, 0) {}
    BC() : BC(10, 0) {}

    const char* className() const override { return "BC"; }

    int size() const { return k_; }
    int capacity() const { return list_.length(); }
    void setMinimumSpace(int n);
    Ref<BC> clone() const;
    /// First position of c by a forward scan, or -1.
    int index(char16_t c) const;
    char16_t get(int i) const;
    void set(int i, char16_t c);
    void add(char16_t c);
    void addAtFront(char16_t c);
    /// Removes the first occurrence of c, if any.
    void remove(char16_t c);
    /// Removes the char at i; fails with IndexError(i) outside 0 .. size()-1.
    void remove(int i);
    void removeAll();
    /// A new array of exactly size() chars.
    CharArray getChars() const;
    /// "vexomir.BC <capacity> <count> [a, b, ...]".
    String getString() const;
    String toString() const override { return getString(); }

private:
    void check(int i) const;
    void growIfFull();

    CharArray list_;
    int k_ = 0;
    int z_ = 1;
};

}  // namespace vexomir
