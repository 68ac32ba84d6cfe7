// platform/sys/thread.h - named threads, sleeping, and the reentrant monitor behind synchronized sections.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/lang/lang_object.h"

namespace vexomir {

/// A body that a thread runs.
class Runnable {
public:
    virtual ~Runnable() = default;
    virtual void run() = 0;
};

/// A named thread. The body runs once, after start(). The Thread object may be dropped while
/// the body still runs (the thread then finishes on its own). An Error or std::exception that
/// escapes the body is written to the standard error stream with the thread's name; it ends only
/// that thread.
class Thread : public Object {
public:
    Thread(std::function<void()> body, const String& name);
    Thread(Ref<Runnable> body, const String& name);
    ~Thread() override;

    /// Starts the body; a second start throws StateError.
    void start();
    /// True from start() until the body has returned.
    bool isAlive() const;
    String getName() const;
    /// Waits for the body to end (at once when it never started or already ended, or on itself).
    void join();

    /// Name of the calling thread: the name given to a Thread, "main" for the process's first
    /// thread and any thread not made here.
    static String currentName();
    /// Sleeps for at least `millis` (a negative value is an ArgumentError).
    static void sleep(int64_t millis);
    static void yield();

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

/// A reentrant lock with wait and notify, held by one thread at a time; the owner may take it
/// again. wait() gives it up completely while waiting and takes it back at the same depth.
/// Unlocking, waiting or notifying without holding it throws StateError.
class Monitor {
public:
    void lock();
    void unlock();
    /// Waits for a notify (or at most `millis` when positive). Wake-ups without a notify can happen.
    void wait(int64_t millis = 0);
    void notify();
    void notifyAll();
    bool heldByCurrentThread();

private:
    std::mutex m_;
    std::condition_variable free_;
    std::condition_variable signal_;
    std::thread::id owner_;
    int depth_ = 0;
    uint64_t generation_ = 0;
};

/// Holds a monitor for one scope: `Synchronized s(monitor);`.
class Synchronized {
public:
    explicit Synchronized(Monitor& m) : m_(m) { m_.lock(); }
    ~Synchronized() { m_.unlock(); }
    Synchronized(const Synchronized&) = delete;
    Synchronized& operator=(const Synchronized&) = delete;

private:
    Monitor& m_;
};

}  // namespace vexomir
