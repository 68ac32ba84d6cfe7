// toolkit/core/IJ_key_receivers.h - IJ and IK, the receivers of mnemonic and action-key signals.
#pragma once

namespace vexomir {

/// A component bound to a mnemonic: pressed is true when the key went down, false when it came up.
class IJ {
public:
    virtual ~IJ() = default;
    virtual void mnemonicSignalled(int key, bool pressed) = 0;
};

/// A component bound to an action key: the binding's own key and modifiers.
class IK {
public:
    virtual ~IK() = default;
    virtual void keySignalled(int key, int modifiers, bool pressed) = 0;
};

}  // namespace vexomir
