// toolkit/core/IU_sort_receiver.h - IU, the receiver asked to sort a scroll pane's content.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Asked to sort the content of the source (a scroll pane): it asks the user for the order and
/// columns and calls the pane's sort. Held without ownership.
class IU {
public:
    virtual ~IU() = default;
    virtual void sortSignalled(Object* source) = 0;
};

}  // namespace vexomir
