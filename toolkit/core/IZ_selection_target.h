// toolkit/core/IZ_selection_target.h - IZ, a container told which of its children was pressed.
#pragma once

namespace vexomir {

class AA;

/// A selection target: a container (the table body) that a child (a table row) tells when it
/// is pressed, so that the container selects it. The child is valid for the call only.
class IZ {
public:
    virtual ~IZ() = default;
    virtual void setSelected(AA* child) = 0;
};

}  // namespace vexomir
