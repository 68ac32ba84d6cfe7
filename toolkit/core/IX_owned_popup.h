// toolkit/core/IX_owned_popup.h - IX, a pop-up put in the root pane by an owner.
#pragma once

namespace vexomir {

class AA;

/// A pop-up put in the root pane's pop-up pane by an owner; the owner may be null.
class IX {
public:
    virtual ~IX() = default;
    virtual void setOwner(AA* owner) = 0;
    virtual AA* getOwner() = 0;
};

}  // namespace vexomir
