// platform/window/clipboard.h - Clipboard: the system clipboard's text.
#pragma once
#include "platform/lang/lang_string.h"

namespace vexomir {

/// The system clipboard (the desktop's, or an in-memory one without a display). Text only.
/// Any thread: the work is done on the event thread.
class Clipboard {
public:
    static Clipboard& getSystemClipboard();
    /// The clipboard's text; "" when it is empty, holds no text, or cannot be read.
    String getText();
    /// Puts text on the clipboard; a null String clears it.
    void setText(const String& s);
};

}  // namespace vexomir
