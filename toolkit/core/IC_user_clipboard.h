// toolkit/core/IC_user_clipboard.h - IC, the program's own clipboard beside the system clipboard.
#pragma once
#include "platform/lang/lang_string.h"

namespace vexomir {

/// A clipboard a window may offer in addition to the system clipboard; text fields copy to it
/// when their window has one. Owned by the window that offers it; event thread.
class IC {
public:
    virtual ~IC() = default;
    virtual void setUserClipboardText(const String& s) = 0;
    virtual String getUserClipboardText() = 0;
};

}  // namespace vexomir
