// toolkit/core/I9_display_value_provider.h - I9, the provider of the text a combo box shows for its chosen
// rows.
#pragma once

#include "platform/lang/lang_array.h"
#include "toolkit/util/BB_int_list.h"

namespace vexomir {

/// Composes the characters a combo box shows from its rows and the numbers of the chosen rows
/// (several in multi mode). Held without ownership; called on the event thread.
class I9 {
public:
    virtual ~I9() = default;
    virtual CharArray getDisplayValue(const Array<CharArray>& rows, const BB& chosen) = 0;
};

}  // namespace vexomir
