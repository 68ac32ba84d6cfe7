// app/ui/view_only.h - ViewOnly: what a panel of a file opened in view-only mode lets the
// user do: look at its records, never change them.
#pragma once

#include "toolkit/controls/button_base.h"
#include "toolkit/core/AA_component.h"

namespace stirpola {

/// In view-only mode a file's records can be looked at, listed, reported and saved as they are,
/// but nothing changes them: every button whose action adds, deletes, links, unlinks, moves or
/// applies stays disabled (a button that switches between such an action and a looking one,
/// "Add" and "View...", is enabled only while it looks), and the fields are read only (each
/// editor's own setEditable). The panels that are cards of a view-only tab lock themselves when
/// they take the theme; the navigator's pages are locked as they are made.
struct ViewOnly {
    /// Whether a button with this action changes the store: ADD, REMOVE, DELETE, LINK, UNLINK,
    /// MOVEUP, MOVEDOWN, MOVE, APPLY, CREATE, MERGE, TOARCHIVE, INCLUDE, EXCLUDE.
    static bool changes(int action);
    /// Gates every button of the tree (hidden ones and those of cards not shown included): its
    /// changing actions are refused. Locking again changes nothing.
    static void lock(vexomir::AA& tree);
    /// Gates one button whose every action changes the store (a picture chosen, a list
    /// reordered under a looking action code).
    static void lockAll(vexomir::ButtonBase& button);
};

}  // namespace stirpola
