// toolkit/core/AC_frame.h - AC, AD and AE: the frame, the dialog and the borderless window of the toolkit.
#pragma once

#include "platform/window/dialog.h"
#include "platform/window/frame.h"
#include "toolkit/core/IB_root_pane_host.h"
#include "toolkit/core/root_pane_window.h"

namespace vexomir {

/// What the three windows answer their root pane (IB): no user clipboard unless a subclass
/// offers one by overriding getUserClipboard and setUserClipboardEnabled.
template <class Base>
class HostWindow : public RootPaneWindow<Base>, public IB {
public:
    template <class... A>
    explicit HostWindow(A&&... args) : RootPaneWindow<Base>(std::forward<A>(args)...) {
        this->getRootPane()->windowCalc = [this] { uiCalc(); };
    }
    void uiCalc() override {}
    bool isVisible() const override { return Base::isVisible(); }
    Cursor getCursor() const override { return Base::getCursor(); }
    IC* getUserClipboard() override { return nullptr; }
    void setUserClipboardEnabled(bool) override {}
};

/// A titled, decorated top-level window holding one root pane. Made with make<AC>(...).
class AC : public HostWindow<Frame> {
public:
    AC() : AC(String("")) {}
    explicit AC(const String& title) : HostWindow<Frame>(title) {}
    const char* className() const override { return "AC"; }
};

/// A titled dialog owned by a frame, modal or not, holding one root pane.
class AD : public HostWindow<Dialog> {
public:
    AD(Window* owner, const String& title, bool modal) : HostWindow<Dialog>(owner, title, modal) {}
    const char* className() const override { return "AD"; }
};

/// An undecorated window owned by a frame (or none), holding one root pane.
class AE : public HostWindow<Window> {
public:
    explicit AE(Window* owner = nullptr) : HostWindow<Window>(owner) {}
    const char* className() const override { return "AE"; }
};

}  // namespace vexomir
