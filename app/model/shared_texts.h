// app/model/shared_texts.h - SharedTexts, the texts a load makes for its records, each distinct text held once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/model/page_room.h"
#include "platform/lang/lang_array.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

class LoadReport;

/// The texts one load makes for the records it builds. A file repeats the same short texts
/// (places, ages, sources, the lines of tags the reader does not take in) in thousands of
/// records; each distinct text is made once here and every record that holds it holds that same
/// array. That is sound only because a record's texts are never written into in place: user
/// lines, note lines and other ids are replaced (`set`, `setNoCopy`), and every window, editor
/// and report that changes characters does so in a copy of its own (docs/ARCHITECTURE.md,
/// "Reading and changing a record's lists and dates").
///
/// A load opens a `Scope` around its reading; the readers' spots that make a record's text call
/// `SharedTexts::of`, which takes the text from the table of the scope open on the calling thread,
/// or makes a plain copy when none is open (an editor, a test, any other thread). A table whose
/// texts do not repeat closes once it is large (closed()), so such a load costs what it did.
///
/// Ownership: the scope owns its table and drops it when the load ends; the arrays live on in
/// the records that hold them. The table holds one handle on each distinct text. Threads: one
/// thread at a time (the loader's); a scope is seen only by the thread that opened it. Nulls:
/// none handed out; an empty text is one shared empty array.
class SharedTexts {
public:
    /// Opens a table for the calling thread until the scope ends (the previous one, if any,
    /// comes back then).
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        SharedTexts& texts() { return *texts_; }

    private:
        std::unique_ptr<SharedTexts> texts_;
        SharedTexts* before_;
    };
    /// The text of these characters from the calling thread's open table, or a new array when no
    /// scope is open.
    static vexomir::CharArray of(std::u16string_view chars);
    /// The same for `line` from `from` to its end (see text(line, from)).
    static vexomir::CharArray of(const vexomir::CharArray& line, int from);
    /// of(chars) with the characters' hash (text_scan::hashChars) already made.
    static vexomir::CharArray of(std::u16string_view chars, std::uint32_t hash);
    /// of(chars, hash), the text also added as a line of `report`. A text the table holds that
    /// went into this report before is added by the number the report gave it then, with no
    /// look-up in the report's own table (a large load reports the same lines again and again).
    static vexomir::CharArray reported(std::u16string_view chars, std::uint32_t hash, LoadReport& report);
    /// Starts fetching the slot of a text of this hash in the calling thread's open table (none
    /// open: nothing), so that a look-up soon after does not wait for it; changes nothing.
    static void prefetch(std::uint32_t hash);
    /// Appends the text of c from `from` to `into` as the line list's add(c, from) does (a negative
    /// from appends nothing, from == length an empty line, a from past the end nothing; a null c
    /// fails with NullError), the text taken through of().
    static void add(vexomir::BP& into, const vexomir::CharArray& c, int from);
    /// The calling thread's open table, null when none is open.
    static SharedTexts* current();

    SharedTexts() = default;
    SharedTexts(const SharedTexts&) = delete;
    SharedTexts& operator=(const SharedTexts&) = delete;

    /// The array holding exactly these characters: made (a copy of them) at the first call for
    /// them, the same array at every later call with equal characters. The view may point into
    /// any buffer; it is not kept.
    vexomir::CharArray text(std::u16string_view chars);
    /// The same with the characters' hash (text_scan::hashChars) already made.
    vexomir::CharArray text(std::u16string_view chars, std::uint32_t hash);
    /// text(chars, hash), the text also added as a line of `report` (see reported()).
    vexomir::CharArray textReported(std::u16string_view chars, std::uint32_t hash, LoadReport& report);
    /// The characters of `line` from `from` to its end; a `from` at or past the end gives the
    /// empty text. A null line fails with NullError.
    vexomir::CharArray text(const vexomir::CharArray& line, int from);

    /// How many distinct texts the table holds.
    int distinct() const { return static_cast<int>(count_); }
    /// How many calls found a text the table held.
    std::size_t hits() const { return hits_; }
    /// True once the table takes no new texts: it grew past kOpenUntil texts while fewer than one
    /// in kFewHits was met again (texts that do not repeat would only cost its room and time).
    bool closed() const { return closed_; }
    static constexpr std::size_t kOpenUntil = 49152;  // three quarters of 65,536 slots
    static constexpr std::size_t kFewHits = 4;
    /// The bytes of the table itself (its slots), not of the texts.
    std::size_t tableBytes() const { return slots_.capacity() * sizeof(Slot); }
    /// Drops the table's handles and room; the texts handed out stay valid.
    void clear();

private:
    void grow();
    /// The slot of these characters: the one holding them, or the free one they would take.
    std::size_t find(std::u16string_view chars, std::uint32_t hash);
    /// Enters a text made for free slot i; false once the table is closed (the slot stays free).
    bool enter(std::size_t i, const vexomir::CharArray& made, std::uint32_t hash);

    /// A text and its hash side by side: a lookup reads one slot, and growing hashes nothing
    /// again. `reported` (in what would be the slot's padding) is the number + 1 the load report
    /// of epoch reportEpoch_ gave the text, 0 while it has none.
    struct Slot {
        vexomir::CharArray text;  // null for a free slot
        std::uint32_t hash = 0;
        std::int32_t reported = 0;
    };
    static_assert(sizeof(void*) != 8 || sizeof(Slot) == 16, "the report's number takes no room");
    std::vector<Slot, PageRoom<Slot>> slots_;
    std::size_t count_ = 0;
    std::size_t hits_ = 0;
    bool closed_ = false;
    std::uint64_t reportEpoch_ = 0;  // the report the slots' numbers are of
    bool anyReported_ = false;       // some slot holds a number
};

}  // namespace stirpola
