// toolkit/controls/menu_focus.h - menu_focus, the moves of the focus along a menu bar's or a drop-down
// panel's entries.
#pragma once

#include "platform/event/events.h"
#include "toolkit/core/AA_component.h"

namespace vexomir::menu_focus {

/// The first focus-traversable child from index `from` to `to` (stepping by `step`) gets the
/// focus and the key is consumed; nothing when none is found.
inline void focusFrom(AA& parent, int from, int to, int step, KeyEvent& e) {
    for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
        Ref<AA> c = parent.getComponent(i);
        if (c->isFocusTraversable()) {
            c->requestFocus();
            e.consume();
            return;
        }
    }
}

/// Left on a bar, Up in a panel: from the focused child (searched from index 1) toward index 0;
/// nothing with a single child or on the first focusable one (no wrap).
inline void previous(AA& parent, KeyEvent& e) {
    int n = parent.getComponentCount();
    if (n <= 1) return;
    for (int i = 1; i < n; ++i)
        if (parent.getComponent(i)->hasFocus()) return focusFrom(parent, i - 1, 0, -1, e);
}

/// Right on a bar, Down in a panel: from the focused child (searched up to the last but one)
/// toward the end; no wrap.
inline void next(AA& parent, KeyEvent& e) {
    int n = parent.getComponentCount();
    for (int i = 0; i < n - 1; ++i)
        if (parent.getComponent(i)->hasFocus()) return focusFrom(parent, i + 1, n - 1, 1, e);
}

/// Home and End: the first or the last focusable child, whichever child had the focus.
inline void first(AA& parent, KeyEvent& e) {
    focusFrom(parent, 0, parent.getComponentCount() - 1, 1, e);
}
inline void last(AA& parent, KeyEvent& e) {
    focusFrom(parent, parent.getComponentCount() - 1, 0, -1, e);
}

/// The four moves by key: along a row (Left, Right and their keypad keys) or a column (Up,
/// Down and theirs), Home and End. Returns whether the key was one of them (consumed only when
/// the focus moved).
inline bool byKey(AA& parent, KeyEvent& e, bool column) {
    const int code = e.getKeyCode();
    if (code == (column ? KeyEvent::VK_UP : KeyEvent::VK_LEFT) ||
        code == (column ? KeyEvent::VK_KP_UP : KeyEvent::VK_KP_LEFT))
        previous(parent, e);
    else if (code == (column ? KeyEvent::VK_DOWN : KeyEvent::VK_RIGHT) ||
             code == (column ? KeyEvent::VK_KP_DOWN : KeyEvent::VK_KP_RIGHT))
        next(parent, e);
    else if (code == KeyEvent::VK_HOME)
        first(parent, e);
    else if (code == KeyEvent::VK_END)
        last(parent, e);
    else
        return false;
    return true;
}

}  // namespace vexomir::menu_focus
