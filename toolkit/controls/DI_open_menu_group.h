// toolkit/controls/DI_open_menu_group.h - DI, the open-menu group of a menu bar or drop-down panel.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/controls/IA_selection_group.h"
#include "toolkit/controls/IM_group_member.h"
#include "toolkit/core/AA_component.h"

namespace vexomir {

/// Keeps at most one member open. Selecting a new member forces the old one closed first and
/// then stores the new one (a menu's force clears the group through dropSelected, so the
/// order matters). The member is held weakly. Event thread only.
class DI : public Object, public IA {
public:
    const char* className() const override { return "DI"; }
    void setSelected(AA* c) override {
        AA* cur = current_.get();
        if (c == cur) return;
        if (auto* m = dynamic_cast<IM*>(cur)) m->force();
        current_ = WeakRef<AA>(c);
    }
    void dropSelected() override { current_.reset(); }
    AA* getSelected() override { return current_.get(); }
    bool isSelected(AA* c) override { return c == current_.get(); }

private:
    WeakRef<AA> current_;
};

}  // namespace vexomir
