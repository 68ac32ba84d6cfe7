// app/ui/text_edits.h - Cut, Copy, Paste and Select All on whichever text box a command names.
#pragma once

#include "toolkit/core/AA_component.h"

namespace stirpola {

enum class TextEdit { Cut, Copy, Paste, SelectAll };

/// Carries out `e` on c when c is a text area or an entry field (the box decides what it allows:
/// a read-only box cuts and pastes nothing); false when c is neither, or null.
bool editText(vexomir::AA* c, TextEdit e);

}  // namespace stirpola
