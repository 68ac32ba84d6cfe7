// app/frame/file_selector.h - FileSelector, the open-file selector (a stand-in for the combo box).
#pragma once

#include <vector>

#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// The open-file selector's entries and its selected entry, shown in a bordered display field.
/// It stands in for the toolkit's combo box until that exists: it keeps the entries and the
/// selection the main frame works with and tells its receivers (action value SELECT) when the
/// selection changes, but offers no drop-down of its own. Event thread only.
class FileSelector : public vexomir::CA {
public:
    explicit FileSelector(const vexomir::String& first);
    const char* className() const override { return "FileSelector"; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    vexomir::String getItemAt(int i) const;
    void addItem(const vexomir::String& s);
    void removeItemAt(int i);
    void setItemAt(int i, const vexomir::String& s);
    int getSelectedIndex() const { return selected_; }
    vexomir::String getSelectedItem() const { return getItemAt(selected_); }
    /// Selects entry i (ignored outside the list); receivers hear of a change.
    void setSelectedIndex(int i);
    void addActionReceiver(vexomir::IT* r);
    void setFontStyle(int s) { field_->setFontStyle(s); }
    void setPendingAllowed(bool b) { field_->setPendingAllowed(b); }

private:
    std::vector<vexomir::String> items_;
    int selected_ = 0;
    vexomir::Ref<vexomir::CM> field_;
    std::vector<vexomir::WeakRef<vexomir::Object>> receivers_;
};

}  // namespace stirpola
