// toolkit/core/IP_deferred_target.h - IP, the target of a deferred call posted through a root pane.
#pragma once

namespace vexomir {

/// Receives a deferred call on the event thread. The program's windows post STARTUP to
/// themselves from their constructors to finish their set-up once built.
class IP {
public:
    static constexpr int STARTUP = 1;
    virtual ~IP() = default;
    virtual void invokeIP(int value) = 0;
};

}  // namespace vexomir
