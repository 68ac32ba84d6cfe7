// toolkit/core/host_window.h - HostWindow, what the toolkit's three windows answer their root pane.
#pragma once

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

}  // namespace vexomir
