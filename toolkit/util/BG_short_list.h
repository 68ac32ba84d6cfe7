// toolkit/util/BG_short_list.h - growable list of 16-bit signed integers with an ordered flag.
#pragma once

#include "toolkit/util/ordered_value_list.h"

namespace vexomir {

/// Growable list of 16-bit signed integers: the int list's growth, ordered flag and ordered merge, without its
/// stack, sort and text forms (see OrderedValueList). Owned by its creator; one thread at a time.
class BG : public OrderedValueList<int16_t, BG> {
public:
    using OrderedValueList::OrderedValueList;
    static constexpr bool kSetAlwaysClearsOrder = false;
    const char* className() const override { return "BG"; }
};

}  // namespace vexomir
