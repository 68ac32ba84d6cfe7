// tests/app/editors/notes_rows.h - a notes editor scrolled past the rows a record's 16-bit remembered
// row can name.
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

}  // namespace notesrows
