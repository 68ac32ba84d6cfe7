// toolkit/controls/IL_menu_receiver.h - IL, the receiver interface of menu commands.
#pragma once

#include "platform/lang/lang_object.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

/// Receiver of menu commands: a menu, menu item or pop-up menu calls menuSignalled with itself
/// as source and its command text. Senders hold receivers without owning them, so an
/// implementing class should also derive from Object: the sender then skips it once it has died.
class IL {
public:
    virtual ~IL() = default;
    /// `source` is the sender (valid for the call only).
    virtual void menuSignalled(Object* source, const String& command) = 0;
};

}  // namespace vexomir
