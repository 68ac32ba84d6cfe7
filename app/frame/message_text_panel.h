// app/frame/message_text_panel.h - MessageTextPanel, the message dialog's lines of text.
#pragma once

#include "toolkit/core/CA_panel.h"

namespace stirpola {

/// Read-only text of a message box: each line feed starts a new line, shown left-aligned in the
/// theme's label font, one label per line in a gapless column. It stands in for the toolkit's
/// text area until that exists; the message dialog needs no more of it than `setText`.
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
