// toolkit/util/receiver_entry.h - ReceiverEntry, one receiver held without ownership by a receiver list.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// A receiver of interface I as a receiver list holds it: one that is also an Object is held with
/// a liveness token and counts as dead once that object has died; one that is no Object is
/// trusted to outlive its registration (it never dies here).
template <class I>
struct ReceiverEntry {
    WeakRef<Object> life;
    I* receiver = nullptr;
    bool weak = false;  // false for a plain receiver

    /// The entry of r; `object` is r's Object side, or null when it has none.
    static ReceiverEntry of(I* r, Object* object) {
        return {object ? WeakRef<Object>(object) : WeakRef<Object>(), r, object != nullptr};
    }
    bool alive() const { return !weak || life.alive(); }
    /// Whether the receiver lives; a weakly held one is kept alive in `keep` for one call.
    bool hold(Ref<Object>& keep) const {
        if (!weak) return true;
        keep = life.lock();
        return keep != nullptr;
    }
};

}  // namespace vexomir
