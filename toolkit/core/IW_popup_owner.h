// toolkit/core/IW_popup_owner.h - IW, a component that can close the pop-up it opened.
#pragma once

namespace vexomir {

/// An owner of a pop-up (the combo box): closes it on request.
class IW {
public:
    virtual ~IW() = default;
    virtual void unpop() = 0;
    virtual void unpopAndFocus() = 0;
};

}  // namespace vexomir
