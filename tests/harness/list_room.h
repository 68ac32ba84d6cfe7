// tests/harness/list_room.h - the room check: lists that show the rows they are sized for,
// scroll bars with whole arrows, controls inside their boxes and clear of each other.
#pragma once

#include <string>
#include <vector>

#include "toolkit/core/AA_component.h"

namespace harness {

/// One place of a window with less room than it needs.
struct Shortfall {
    std::string component;  // the class name and the path of classes from the root
    std::string what;
};

/// Walks every showing component under root and lists: a list or text view whose viewport shows
/// fewer rows than it is sized for (its sizing lines, one row where it has none); a list whose
/// viewport shows a part of a row under its whole rows where it holds one more (its last row
/// cut); a scroll bar
/// whose arrows are shorter than they are drawn for; a child that runs past its container's
/// inner area; two children of one container that overlap. Scrolled content (IG) may be larger
/// than its portal.
std::vector<Shortfall> roomShortfalls(vexomir::AA* root);

/// The shortfalls as lines, one each ("" when none), for a test's message.
std::string describe(const std::vector<Shortfall>& found);

}  // namespace harness
