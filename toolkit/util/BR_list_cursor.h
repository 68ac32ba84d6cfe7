// toolkit/util/BR_list_cursor.h - cursor that walks a BS list without moving its position.
#pragma once

#include "toolkit/util/BS_linked_list.h"

namespace vexomir {

/// A cursor over a BS list with a position of its own; the list's current position is never
/// touched. The cursor keeps the list it walks alive. Moves fail with NullError while the
/// cursor is attached to no list. A cursor standing on a node that the list has since removed
/// answers no object and returns to the anchor.
class BR : public Object {
public:
    BR() = default;

    const char* className() const override { return "BR"; }

    /// Attaches to `list` with the position at its anchor; a null list detaches.
    void reset(Ref<BS> list);

    Ref<Object> first();
    Ref<Object> last();
    Ref<Object> current() const;
    Ref<Object> next();
    Ref<Object> prev();

private:
    void checkAttached() const;
    bool onRemovedNode() const;

    Ref<BS> list_;
    Ref<BT> anchor_;
    Ref<BT> curr_;
};

}  // namespace vexomir
