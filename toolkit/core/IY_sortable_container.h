// toolkit/core/IY_sortable_container.h - IY, a container with a sorting control.
#pragma once

namespace vexomir {

/// A container with a sorting control its content switches on and off (the scroll pane).
class IY {
public:
    virtual ~IY() = default;
    virtual void setSortEnabled(bool b) = 0;
};

}  // namespace vexomir
