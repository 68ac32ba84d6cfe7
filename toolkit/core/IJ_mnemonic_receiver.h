// toolkit/core/IJ_mnemonic_receiver.h - IJ, the receiver of mnemonic signals.
#pragma once

namespace vexomir {

/// A component bound to a mnemonic: pressed is true when the key went down, false when it came up.
class IJ {
public:
    virtual ~IJ() = default;
    virtual void mnemonicSignalled(int key, bool pressed) = 0;
};

}  // namespace vexomir
