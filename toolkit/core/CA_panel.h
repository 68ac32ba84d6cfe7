// toolkit/core/CA_panel.h - CA, the plain container every form is built from.
#pragma once

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// A panel with an optional toolkit layout manager; themed with the base colours and the
/// theme's primary 1 as foreground.
class CA : public AA {
public:
    CA() = default;
    explicit CA(const Ref<ID>& layout) { setLayoutManager(layout); }
    const char* className() const override { return "CA"; }
    void uiColors(IH& ih) override {
        AA::uiColors(ih);
        setForeground(ih.getPrimary1());
    }
};

}  // namespace vexomir
