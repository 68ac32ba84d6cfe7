// toolkit/core/menu_bar_hooks.h - MenuBarHooks, what the root pane asks of its menu bar, and the maker of the
// bar.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

class AA;

/// What a root pane asks of the menu bar it holds: told of every focus change, and forced
/// closed when the window is deactivated. The menu bar class lives above the component core
/// (toolkit/controls), implements this and registers its maker when the library is loaded, so
/// that every root pane makes a real bar while the core names nothing of the controls.
class MenuBarHooks {
public:
    virtual ~MenuBarHooks() = default;
    /// Whether the component that has just gained the focus is the bar, the menu pane, or lies
    /// inside either.
    virtual void focusStatus(bool inside) = 0;
    /// Closes the bar's open member, if any.
    virtual void force() = 0;

    /// Makes a new menu bar for a root pane.
    using Maker = Ref<AA> (*)();
    /// Registers the maker (once, while the library loads; null removes it).
    static void setMaker(Maker m);
    /// The registered maker; null when none is (a root pane then has no bar).
    static Maker maker();
};

}  // namespace vexomir
