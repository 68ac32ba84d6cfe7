// app/editors/editor_kinds.h - EditorKinds, the editors that panels open on a record of another kind,
// found by the record's type letter.
#pragma once
#include <functional>
#include "app/editors/record_editor.h"

namespace stirpola {

/// The table from a record type letter to the maker of its editor. A panel that opens the
/// editor of another kind of record (the address panel opening the global address editor, the
/// evidence panel the private evidence editor, a person's tab the private event editor) asks
/// here, so panels and the editors they open never need to include each other. The program
/// fills the table once at start (`setUpEditorKinds`, with the navigator's pages); a test fills
/// the entries it needs.
///
/// A made editor is a card of the host's card layout `lc`: the caller adds it (EditorCards::add),
/// gives it the store (setFile) and opens the record (openRecord). Event thread only.
struct EditorKinds {
    using Maker = std::function<vexomir::Ref<RecordEditor>(vexomir::LC* lc, bool viewonly)>;
    /// Sets (or, with an empty maker, clears) the maker of type letter `type`.
    static void set(char16_t type, Maker maker);
    /// A new editor of `type`; null when the table has no maker for it.
    static vexomir::Ref<RecordEditor> make(char16_t type, vexomir::LC* lc, bool viewonly);
    static bool has(char16_t type);
    /// Empties the table (tests).
    static void clear();
};

}  // namespace stirpola
