// toolkit/core/AE_borderless_window.h - AE, the borderless window owned by a frame.
#pragma once

#include "platform/window/frame.h"
#include "toolkit/core/host_window.h"

namespace vexomir {

/// An undecorated window owned by a frame (or none), holding one root pane.
class AE : public HostWindow<Window> {
public:
    explicit AE(Window* owner = nullptr) : HostWindow<Window>(owner) {}
    const char* className() const override { return "AE"; }
};

}  // namespace vexomir
