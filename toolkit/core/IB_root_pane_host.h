// toolkit/core/IB_root_pane_host.h - IB, what a root pane asks of the window that holds it.
#pragma once
#include "platform/window/cursor.h"
#include "toolkit/core/IC_user_clipboard.h"

namespace vexomir {

/// A top-level window holding a root pane: the frame, dialog and borderless window implement it.
/// The root pane finds its window's user clipboard through it.
class IB {
public:
    virtual ~IB() = default;
    /// Run after the root pane's whole-window theme walks.
    virtual void uiCalc() = 0;
    virtual bool isVisible() const = 0;
    virtual Cursor getCursor() const = 0;
    /// The window's user clipboard, owned by the window; null when it offers none.
    virtual IC* getUserClipboard() = 0;
    virtual void setUserClipboardEnabled(bool b) = 0;
};

}  // namespace vexomir
