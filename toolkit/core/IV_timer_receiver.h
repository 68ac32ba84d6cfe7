// toolkit/core/IV_timer_receiver.h - IV, the receiver of a cursor timer's ticks.
#pragma once

namespace vexomir {

class AT;

/// The receiver of a timer's ticks.
class IV {
public:
    virtual ~IV() = default;
    virtual void timerTick(AT* source) = 0;
};

}  // namespace vexomir
