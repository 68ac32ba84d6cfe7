// toolkit/core/IW_popup_owner.h - IW, a component that can close the pop-up it opened, and IX, an owned pop-up.
#pragma once

namespace vexomir {

class AA;

/// An owner of a pop-up (the combo box): closes it on request.
class IW {
public:
    virtual ~IW() = default;
    virtual void unpop() = 0;
    virtual void unpopAndFocus() = 0;
};

/// A pop-up put in the root pane's pop-up pane by an owner; the owner may be null.
class IX {
public:
    virtual ~IX() = default;
    virtual void setOwner(AA* owner) = 0;
    virtual AA* getOwner() = 0;
};

}  // namespace vexomir
