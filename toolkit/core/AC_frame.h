// toolkit/core/AC_frame.h - AC, the frame: the titled, decorated top-level window of the toolkit.
#pragma once

#include "platform/window/frame.h"
#include "toolkit/core/host_window.h"

namespace vexomir {

/// A titled, decorated top-level window holding one root pane. Made with make<AC>(...).
class AC : public HostWindow<Frame> {
public:
    AC() : AC(String("")) {}
    explicit AC(const String& title) : HostWindow<Frame>(title) {}
    const char* className() const override { return "AC"; }
};

}  // namespace vexomir
