// app/frame/message_text_panel.h - MessageTextPanel, a column of read-only text lines.
#pragma once

#include "toolkit/core/CA_panel.h"

namespace stirpola {

/// Read-only lines of text: each line feed starts a new line, shown left-aligned in the theme's
/// label font, one label per line in a gapless column. The file window's statistics columns use
/// it where a read-only text area would wrap; they need no more of it than `setText`.
/// Event thread only.
class MessageTextPanel : public vexomir::CA {
public:
    MessageTextPanel();
    const char* className() const override { return "MessageTextPanel"; }
    /// Replaces the text; null gives "". The lines are not wrapped or shortened.
    void setText(const vexomir::String& text);
    vexomir::String getText() const { return text_; }

private:
    vexomir::String text_{""};
};

}  // namespace stirpola
