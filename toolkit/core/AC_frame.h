// toolkit/core/AC_frame.h - AC, AD and AE: the frame, the dialog and the borderless window of the toolkit.
#pragma once

#include "platform/window/dialog.h"
#include "platform/window/frame.h"
#include "toolkit/core/root_pane_window.h"

namespace vexomir {

/// A titled, decorated top-level window holding one root pane. Made with make<AC>(...).
class AC : public RootPaneWindow<Frame> {
public:
    AC() : AC(String("")) {}
    explicit AC(const String& title) : RootPaneWindow<Frame>(title) { uiHook(); }
    const char* className() const override { return "AC"; }

private:
    void uiHook() { getRootPane()->windowCalc = [this] { uiCalc(); }; }
};

/// A titled dialog owned by a frame, modal or not, holding one root pane.
class AD : public RootPaneWindow<Dialog> {
public:
    AD(Window* owner, const String& title, bool modal) : RootPaneWindow<Dialog>(owner, title, modal) {
        getRootPane()->windowCalc = [this] { uiCalc(); };
    }
    const char* className() const override { return "AD"; }
};

/// An undecorated window owned by a frame (or none), holding one root pane.
class AE : public RootPaneWindow<Window> {
public:
    explicit AE(Window* owner = nullptr) : RootPaneWindow<Window>(owner) {
        getRootPane()->windowCalc = [this] { uiCalc(); };
    }
    const char* className() const override { return "AE"; }
};

}  // namespace vexomir
