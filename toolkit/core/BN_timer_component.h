// toolkit/core/BN_timer_component.h - BN, a timer component whose ticks reach a receiver on its own thread or on the event thread.
#pragma once
#include <memory>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/IP_deferred_target.h"
#include "toolkit/core/IS_timer_target.h"

namespace vexomir {

/// A timer with a thread of its own. After start() it waits the initial delay and then, until
/// stopped, ticks every period: with `immediate` set the receiver's timerSignalled(this, -1) runs
/// on the timer thread; otherwise each tick posts a deferred call to this component, which the
/// event thread delivers as timerSignalled(this, 0).
///
/// Lifetime: the receiver is held weakly when it is an Object (a receiver that died gets no more
/// ticks; one that is not an Object must outlive the timer or stop it first); a null receiver
/// gets nothing. The thread never owns the component. stop() and the destructor make sure no
/// tick starts after they return, and wait for an immediate tick that is running on the timer
/// thread to end (except when called from inside that tick), so the receiver may be released
/// once stop() has returned. An immediate tick must therefore not wait for the thread that stops
/// the timer. A deferred tick still queued when the timer stops or dies is dropped.
/// start and stop may be called from any thread.
class BN : public AA, public IP {
public:
    /// The delays are not bounded; negative ones wait as 0.
    BN(int initialDelay, int period, IS* receiver, bool immediate);
    ~BN() override;
    const char* className() const override { return "BN"; }
    /// Nothing when running already; otherwise a new timer thread starts.
    void start();
    /// Ends the ticks (see the class comment). The thread ends after its current wait.
    void stop();
    bool isRunning() const;
    /// Whether a timer thread is still alive (it may outlive stop() until its wait ends).
    bool hasThread() const;
    /// Timer threads of all timer components alive in the process (stopped ones included until
    /// their wait ends), so an exit can wait for them.
    static int liveThreads();
    int getInitialDelay() const { return initialdelay_; }
    int getRunDelay() const { return rundelay_; }
    bool isImmediate() const { return immed_; }
    /// The deferred tick: the receiver's timerSignalled(this, value). Event thread.
    void invokeIP(int value) override;

private:
    struct Run;
    static void body(const std::shared_ptr<Run>& run, uint64_t generation);
    const int initialdelay_, rundelay_;
    const bool immed_;
    std::shared_ptr<Run> run_;
};

}  // namespace vexomir
