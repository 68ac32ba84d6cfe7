// toolkit/util/IR_generic_receiver.h - IR, the receiver interface of generic events, and its codes.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Receiver of generic events. Implemented by objects that follow a list or document they
/// show; the sender calls genericSignalled synchronously on the thread that changed it, after
/// the change. Senders hold receivers without owning them, so an implementing class must also
/// derive from Object (the sender keeps a WeakRef to it and skips it once it has died).
class IR {
public:
    static constexpr int UNSET = -1;
    static constexpr int DEFAULT = 0;
    static constexpr int STATE_CHANGED = 1;
    static constexpr int INDEX_VALUE_CHANGED = 2;
    static constexpr int MOUSE_CLICKED1 = 3;
    static constexpr int MOUSE_CLICKED2 = 4;
    static constexpr int SET_ACTIVE = 5;
    static constexpr int LINE_COUNT_CHANGED = 6;
    static constexpr int TEXT_SET = 7;
    static constexpr int MAX_CHARS_REACHED = 8;
    static constexpr int CURSOR_EXIT_LEFT = 9;
    static constexpr int CURSOR_EXIT_RIGHT = 10;
    static constexpr int TEXT_CHANGED = 11;
    static constexpr int ROW_COUNT_CHANGED = 12;
    static constexpr int DISMISS_DISPLAY = 13;
    static constexpr int CANCEL_ACTIVITY = 14;
    static constexpr int USER_BASE = 1000;

    virtual ~IR() = default;
    /// `source` is the sender (valid for the call only); `code` one of the codes above.
    virtual void genericSignalled(Object* source, int code) = 0;
};

}  // namespace vexomir
