// toolkit/core/IS_timer_target.h - IS, the receiver of a timer component's ticks.
#pragma once

namespace vexomir {

class Object;

/// Receives the ticks of a BN. value tells the delivery path: -1 on the timer thread, 0 on the
/// event thread.
class IS {
public:
    virtual ~IS() = default;
    virtual void timerSignalled(Object* source, int value) = 0;
};

}  // namespace vexomir
