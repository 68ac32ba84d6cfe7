// toolkit/controls/dropdown_owner.h - DropdownOwner, what the menu and the pop-up menu share: their own
// drop-down panel.
#pragma once

#include "toolkit/controls/DA_dropdown_panel.h"

namespace vexomir {

/// The drop-down panel a menu (DC) or a pop-up menu (DJ) makes and owns, named after it as its
/// owner, and the calls that fill it. Event thread only.
class DropdownOwner {
public:
    void addMenu(const Ref<DC>& menu) { dropdown_->addMenu(menu); }
    /// A menu fails with "DC: use addMenu not addMenuItem".
    void addMenuItem(const Ref<AA>& entry) { dropdown_->addMenuItem(entry); }
    void addSeparator() { dropdown_->addSeparator(); }
    DA* getDropdown() const { return dropdown_.get(); }

protected:
    explicit DropdownOwner(AA* owner) : dropdown_(make<DA>(owner)) {}
    Ref<DA> dropdown_;
};

}  // namespace vexomir
