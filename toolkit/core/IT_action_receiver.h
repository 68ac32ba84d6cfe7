// toolkit/core/IT_action_receiver.h - IT, the receiver interface of action signals, and the action codes.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Receiver of action signals (a button pressed, a list entry accepted). Senders hold receivers
/// without owning them, so an implementing class should also derive from Object: the sender then
/// skips it once it has died.
class IT {
public:
    static constexpr int NOTHING = 0, UP = 1, DOWN = 2, FIRST = 9, LAST = 10, PREVIOUS = 11, NEXT = 12,
                         ENTER = 15, ESCAPE = 16, TAB = 17, F6 = 18, F8 = 19, PRESSED = 20, RELEASED = 21,
                         POPUP = 22, POPDOWN = 23, ACCEPT = 24, REJECT = 25, IGNORE = 26, MERGE = 27,
                         SELECTALL = 28, CUT = 30, COPY = 31, PASTE = 32, DELETE = 33, ADD = 34, REMOVE = 35,
                         LINK = 36, UNLINK = 37, VIEW = 38, RETURN = 39, DISMISS = 40, OK = 41, CANCEL = 42,
                         PRINT = 43, OPEN = 44, NEW = 45, SAVE = 46, SAVEAS = 47, CLOSE = 48, GENERATE = 49,
                         REFLOW = 50, WRITEPDF = 51, MOVEUP = 52, MOVEDOWN = 53, INCLUDE = 54, EXCLUDE = 55,
                         SELECT = 56, MOVE = 57, BACKUP = 58, YES = 59, NO = 60, CREATE = 61, CLEAR = 62,
                         TOGGLE_SELECTED = 65, TOGGLE_DESELECTED = 66, APPLY = 67, RESET = 68, TOARCHIVE = 69,
                         HELP = 70, SEARCH = 71, SORT = 72, WRITECSV = 73, MAX_USED = 99, MAX_ALLOWED = 999,
                         USER_BASE = 1000;

    virtual ~IT() = default;
    /// `source` is the sender (valid for the call only); `action` the sender's action code.
    virtual void actionSignalled(Object* source, int action) = 0;
};

}  // namespace vexomir
