// toolkit/core/AM_mnemonic_binding.h - AM, a mnemonic binding of a root pane.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

class AA;

/// A menu or object mnemonic: the component (held weakly; it must implement IJ) and the key code
/// (an upper-case letter or digit). Signals one press and one release per physical key stroke.
class AM : public Object {
public:
    AM(AA* instance, int key) : instance(instance), key(key) {}
    const char* className() const override { return "AM"; }
    /// The press signal, only while unlocked; then locked until the release.
    void performAction1();
    /// The release signal, always; unlocks.
    void performAction2();
    String getString() const;

    WeakRef<AA> instance;
    int key;
    bool unlocked = true;
};

}  // namespace vexomir
