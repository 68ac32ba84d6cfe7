// toolkit/util/BF_long_list.h - growable list of 64-bit signed integers with an ordered flag.
#pragma once

#include "toolkit/util/ordered_value_list.h"

namespace vexomir {

/// Growable list of 64-bit signed integers: the int list's growth, ordered flag and ordered merge, without its
/// stack, sort and text forms (see OrderedValueList). Owned by its creator; one thread at a time.
/// Unlike the other ordered lists, set(i, x) always clears the ordered flag.
class BF : public OrderedValueList<int64_t, BF> {
public:
    using OrderedValueList::OrderedValueList;
    static constexpr bool kSetAlwaysClearsOrder = true;
    const char* className() const override { return "BF"; }
};

}  // namespace vexomir
