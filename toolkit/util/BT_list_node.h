// toolkit/util/BT_list_node.h - node of the doubly linked list BS.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// One node of a BS list (or its sentinel, or a spare node). The list owns its nodes through
/// the `next` links; `prev` does not own, so the ring holds no owning cycle beyond the one the
/// list breaks when it dies. A node that is not linked into a list has no `prev`.
class BT : public Object {
public:
    const char* className() const override { return "BT"; }

    Ref<BT> next;
    WeakRef<BT> prev;
    int key = -1;
    Ref<Object> object;
};

}  // namespace vexomir
