// app/frame/message_text_panel.cpp - a column of read-only text lines.
#include "app/frame/message_text_panel.h"

#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

using namespace vexomir;

MessageTextPanel::MessageTextPanel() {
    setLayoutManager(make<LE>(0, false));
}

void MessageTextPanel::setText(const String& text) {
    text_ = text.isNull() ? String("") : text;
    removeAll();
    int n = text_.length();
    // A text ending in a line feed has no further empty line after it.
    for (int start = 0; start < n;) {
        int end = text_.indexOf(u'\n', start);
        if (end < 0) end = n;
        add(make<CL>(text_.substring(start, end)), Constraint("P"));
        start = end + 1;
    }
    invalidate();
}

}  // namespace stirpola
