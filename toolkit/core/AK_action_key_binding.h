// toolkit/core/AK_action_key_binding.h - AK, an action-key binding of a root pane.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

class AA;

/// An action key: component (it must implement IK), key, the exact modifiers and a focus
/// condition (0 any; bits 1 is focus, 2 contains focus, 4 contained by focus; above 7 never).
class AK : public Object {
public:
    static constexpr int ANY = 0, IS_FOCUS = 1, CONTAINS_FOCUS = 2, CONTAINED_BY_FOCUS = 4;
    AK(AA* instance, int key, int modifiers, int condition)
        : instance(instance), key(key), modifiers(modifiers), condition(condition) {}
    const char* className() const override { return "AK"; }
    void performAction1();
    void performAction2();
    String getString() const;

    WeakRef<AA> instance;
    int key;
    int modifiers;
    int condition;
    bool unlocked = true;
};

}  // namespace vexomir
