// app/ui/text_edits.cpp - Cut, Copy, Paste and Select All on a text area or an entry field.
#include "app/ui/text_edits.h"

#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"

namespace stirpola {

namespace {
template <class Text>
void apply(Text& t, TextEdit e) {
    switch (e) {
        case TextEdit::Cut:
            t.cut();
            break;
        case TextEdit::Copy:
            t.copy();
            break;
        case TextEdit::Paste:
            t.paste();
            break;
        case TextEdit::SelectAll:
            t.selectAll();
            break;
    }
}
}  // namespace

bool editText(vexomir::AA* c, TextEdit e) {
    if (auto* ci = dynamic_cast<vexomir::CI*>(c)) {
        apply(*ci, e);
        return true;
    }
    if (auto* cg = dynamic_cast<vexomir::CG*>(c)) {
        apply(*cg, e);
        return true;
    }
    return false;
}

}  // namespace stirpola
