// toolkit/core/IK_action_key_receiver.h - IK, the receiver of action-key signals.
#pragma once

namespace vexomir {

/// A component bound to an action key: the binding's own key and modifiers.
class IK {
public:
    virtual ~IK() = default;
    virtual void keySignalled(int key, int modifiers, bool pressed) = 0;
};

}  // namespace vexomir
