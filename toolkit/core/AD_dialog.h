// toolkit/core/AD_dialog.h - AD, the dialog: a titled window owned by a frame, modal or not.
#pragma once

#include "platform/window/dialog.h"
#include "toolkit/core/host_window.h"

namespace vexomir {

/// A titled dialog owned by a frame, modal or not, holding one root pane.
class AD : public HostWindow<Dialog> {
public:
    AD(Window* owner, const String& title, bool modal) : HostWindow<Dialog>(owner, title, modal) {}
    const char* className() const override { return "AD"; }
};

}  // namespace vexomir
