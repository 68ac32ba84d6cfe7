// toolkit/core/layout_helpers.h - small helpers shared by the layouts.
#pragma once

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// The preferred size of a weakly held part; 0 by 0 once it has died or when none is set.
inline Dimension prefOf(const WeakRef<AA>& r) {
    AA* c = r.get();
    return c ? c->getPreferredSize() : Dimension{0, 0};
}

}  // namespace vexomir
