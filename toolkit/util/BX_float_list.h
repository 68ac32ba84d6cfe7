// toolkit/util/BX_float_list.h - growable list of 32-bit floating-point values with an ordered flag.
#pragma once

#include "toolkit/util/ordered_value_list.h"

namespace vexomir {

/// Growable list of 32-bit floating-point values: the int list's growth, ordered flag and ordered merge, without its
/// stack, sort and text forms (see OrderedValueList). Owned by its creator; one thread at a time.
class BX : public OrderedValueList<float, BX> {
public:
    using OrderedValueList::OrderedValueList;
    static constexpr bool kSetAlwaysClearsOrder = false;
    const char* className() const override { return "BX"; }
};

}  // namespace vexomir
