// toolkit/controls/IA_selection_group.h - IA, a group that keeps at most one member selected (open).
#pragma once

namespace vexomir {

class AA;

/// A selection group: at most one member is selected (for menus: open) at a time. Members are
/// held without ownership.
class IA {
public:
    virtual ~IA() = default;
    /// c becomes the selected member (null: none).
    virtual void setSelected(AA* c) = 0;
    /// Forgets the selected member without telling it.
    virtual void dropSelected() = 0;
    virtual AA* getSelected() = 0;
    virtual bool isSelected(AA* c) = 0;
};

}  // namespace vexomir
