// toolkit/core/II_radio_group.h - II, the radio-group interface: which member is selected.
#pragma once

namespace vexomir {

class AA;

/// A group that keeps one selected member (the radio group panel CQ). The group does not own
/// the member it names; it forgets one that has died.
class II {
public:
    virtual ~II() = default;
    /// The member becomes the selection (null: none); nothing else happens.
    virtual void setSelected(AA* c) = 0;
    /// The selection; null for none.
    virtual AA* getSelected() = 0;
    virtual bool isSelected(AA* c) = 0;
};

}  // namespace vexomir
