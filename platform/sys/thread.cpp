// platform/sys/thread.cpp - named threads over std::thread and the reentrant monitor.
#include "platform/sys/thread.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace vexomir {
namespace {
thread_local String currentThreadName;
}

struct Thread::State {
    std::function<void()> body;
    String name;
    std::atomic<bool> alive{false};
    std::atomic<bool> started{false};
};

Thread::Thread(std::function<void()> body, const String& name) : state_(std::make_shared<State>()) {
    if (!body) throw NullError("thread body is null");
    state_->body = std::move(body);
    state_->name = name.isNull() ? String("Thread") : name;
}

Thread::Thread(Ref<Runnable> body, const String& name)
    : Thread(body ? std::function<void()>([body] { body->run(); }) : std::function<void()>(), name) {}

Thread::~Thread() {
    // The body keeps its own state alive and finishes on its own.
    if (thread_.joinable()) thread_.detach();
}

void Thread::start() {
    if (state_->started.exchange(true)) throw StateError("thread already started");
    state_->alive.store(true);
    std::shared_ptr<State> s = state_;
    thread_ = std::thread([s] {
        currentThreadName = s->name;
        try {
            s->body();
        } catch (const Error& e) {
            std::fprintf(stderr, "Error in thread \"%s\": %s: %s\n", s->name.toUtf8().c_str(), e.className(),
                         e.getMessage().c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Error in thread \"%s\": %s\n", s->name.toUtf8().c_str(), e.what());
        }
        s->body = nullptr;
        s->alive.store(false);
    });
}

bool Thread::isAlive() const { return state_->alive.load(); }

String Thread::getName() const { return state_->name; }

void Thread::join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

String Thread::currentName() {
    return currentThreadName.isNull() ? String("main") : currentThreadName;
}

void Thread::sleep(int64_t millis) {
    if (millis < 0) throw ArgumentError("timeout value is negative");
    std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

void Thread::yield() { std::this_thread::yield(); }

void Monitor::lock() {
    std::unique_lock<std::mutex> lk(m_);
    auto me = std::this_thread::get_id();
    if (depth_ > 0 && owner_ == me) {
        ++depth_;
        return;
    }
    free_.wait(lk, [&] { return depth_ == 0; });
    owner_ = me;
    depth_ = 1;
}

void Monitor::unlock() {
    std::unique_lock<std::mutex> lk(m_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id()) throw StateError("monitor not held");
    if (--depth_ == 0) {
        owner_ = std::thread::id();
        lk.unlock();
        free_.notify_one();
    }
}

void Monitor::wait(int64_t millis) {
    std::unique_lock<std::mutex> lk(m_);
    auto me = std::this_thread::get_id();
    if (depth_ == 0 || owner_ != me) throw StateError("monitor not held");
    int saved = depth_;
    uint64_t gen = generation_;
    depth_ = 0;
    owner_ = std::thread::id();
    free_.notify_one();
    auto notified = [&] { return generation_ != gen; };
    if (millis > 0)
        signal_.wait_for(lk, std::chrono::milliseconds(millis), notified);
    else
        signal_.wait(lk, notified);
    free_.wait(lk, [&] { return depth_ == 0; });
    owner_ = me;
    depth_ = saved;
}

void Monitor::notify() {
    std::lock_guard<std::mutex> lk(m_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id()) throw StateError("monitor not held");
    ++generation_;
    signal_.notify_one();
}

void Monitor::notifyAll() {
    std::lock_guard<std::mutex> lk(m_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id()) throw StateError("monitor not held");
    ++generation_;
    signal_.notify_all();
}

bool Monitor::heldByCurrentThread() {
    std::lock_guard<std::mutex> lk(m_);
    return depth_ > 0 && owner_ == std::this_thread::get_id();
}

}  // namespace vexomir
