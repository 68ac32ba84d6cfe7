// toolkit/util/BP_line_list.h - BP, the plain growable list of text lines.
#pragma once

#include "toolkit/util/line_list_base.h"

namespace vexomir {

/// Growable list of text lines (char arrays) without events, search position or receivers:
/// the list in which lines travel or are held without anyone following their changes. All
/// line operations are those of LineListBase; BP adds joining with re-wrapping, cloning and
/// appending another BP. Owned by its creator; one thread at a time.
///
/// A plain class, not an Object (24 bytes; see LineListBase): held by Ref as before, make<BP>
/// builds it in the small-block pool; className() and toString() are plain methods.
class BP : public LineListBase {
public:
    /// Capacity 10, increment 10.
    BP() : BP(10, 10) {}
    /// Capacity `initial` (1 when not positive), increment 10.
    explicit BP(int initial) : BP(initial, 10) {}
    /// Capacity `initial` (1 when not positive), increment `increment` (the capacity when not positive).
    BP(int initial, int increment) : LineListBase(initial, increment) {}

    /// A new BP(size()) holding a copy of every line (a null line stays null).
    Ref<BP> clone() const;

    /// Appends copies of the other list's lines (those it held when the call began; a null line
    /// stays null).
    void append(const BP& other);
    /// Appends the other list's arrays themselves.
    void appendNoCopy(const BP& other);

    /// Joins c (from index `from`) to the last line, or appends it as a new line on an empty
    /// list. Nothing for a null c, a negative `from` or a `from` not below c's length.
    void conc(const CharArray& c) { conc(c, 0, 0); }
    void conc(const CharArray& c, int from) { conc(c, from, 0); }
    /// Nothing for a null or empty s.
    void conc(const String& s);
    /// As above; with a width w above 0 the joined last line is re-wrapped into lines of at most
    /// w characters, breaking at the last blank that fits (the blank is dropped), else after w
    /// characters. A blank that directly follows a full-width break is the break itself and is
    /// dropped too, so "hello world" at width 5 gives "hello", "world" with no empty line.
    void conc(const CharArray& c, int from, int w);

    /// True when other is this list, or has the same size and equal lines.
    bool equals(const BP& other) const;
    using LineListBase::equals;

private:
    void wrap(const CharArray& text, int w);
};

}  // namespace vexomir
