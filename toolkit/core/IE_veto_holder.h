// toolkit/core/IE_veto_holder.h - IE, the holder asked before a user-made change that it may refuse.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Asked before a change the user makes; `source` is the component about to change (valid for
/// the call only). Answering true refuses the change.
class IE {
public:
    virtual ~IE() = default;
    virtual bool veto(Object* source) = 0;
};

}  // namespace vexomir
