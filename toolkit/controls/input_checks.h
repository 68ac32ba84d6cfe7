// toolkit/controls/input_checks.h - the small tests on key and mouse events that the controls share.
#pragma once

#include "platform/event/events.h"
#include "toolkit/core/AA_component.h"

namespace vexomir::input_checks {

/// Any of the three mouse buttons, as a modifier mask.
constexpr int kAnyButton = InputEvent::BUTTON1_MASK | InputEvent::BUTTON2_MASK | InputEvent::BUTTON3_MASK;

/// Whether Alt, Control or Shift is held with the key.
inline bool anyModifier(const KeyEvent& e) {
    return e.isAltDown() || e.isControlDown() || e.isShiftDown();
}

/// Whether the pointer lies outside `c`'s bounds (its right and bottom edges still count as
/// inside).
inline bool outside(const AA* c, const MouseEvent& e) {
    return e.getX() < 0 || e.getY() < 0 || e.getX() > c->getWidth() || e.getY() > c->getHeight();
}

}  // namespace vexomir::input_checks
