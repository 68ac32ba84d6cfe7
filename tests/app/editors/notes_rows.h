// tests/app/editors/notes_rows.h - a notes editor scrolled past the rows a record's 16-bit first
// shown row can name.
#pragma once
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/util/BP_line_list.h"

namespace notesrows {

/// 40,000 lines, the first shown row and the cursor at 39,990.
inline void farDown(vexomir::ED& ed) {
    auto lines = vexomir::make<vexomir::BP>();
    for (int i = 0; i < 40000; ++i) lines->add(vexomir::String("line").toCharArray());
    ed.setChars(lines.get());
    ed.setFirstShowingRow(39990);
    ed.setPos(39990, 0);
}

/// The first shown row a record stores for a notes editor that shows row 39,990 first.
constexpr int kStoredRow = 32767;

}  // namespace notesrows
