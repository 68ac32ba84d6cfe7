// platform/lang/lang_object.h - common object base, owning Ref, non-owning WeakRef and make().
#pragma once
#include <atomic>
#include <memory>
#include <type_traits>

#include "platform/lang/lang_string.h"
#include "platform/lang/pool_allocator.h"

namespace vexomir {

/// Owning reference. Children, kept sub-panels, collection elements and stored records are Refs.
template <class T>
using Ref = std::shared_ptr<T>;

class Object;

/// Liveness flag shared between an object and every WeakRef to it. Cleared by the object's
/// destructor, so a WeakRef taken inside a constructor (before any Ref exists) still learns of death.
/// Counted by hand: the object holds one count and every WeakRef one more.
struct LiveToken {
    std::atomic<bool> alive{true};
    std::atomic<int> refs{1};
    /// The object's own Ref as a weak handle, set once by make() before the object is handed
    /// out, for the classes that keep one (see Object::keepsSelfRef); released when it dies.
    std::weak_ptr<Object> self;
};

/// A counted handle to a LiveToken.
class LiveTokenHandle {
public:
    LiveTokenHandle() = default;
    explicit LiveTokenHandle(LiveToken* t) noexcept : t_(t) {
        if (t_) t_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    LiveTokenHandle(const LiveTokenHandle& o) noexcept : LiveTokenHandle(o.t_) {}
    LiveTokenHandle(LiveTokenHandle&& o) noexcept : t_(o.t_) { o.t_ = nullptr; }
    LiveTokenHandle& operator=(LiveTokenHandle o) noexcept {
        std::swap(t_, o.t_);
        return *this;
    }
    ~LiveTokenHandle() { release(t_); }
    bool alive() const noexcept { return t_ && t_->alive.load(std::memory_order_acquire); }
    bool operator==(const LiveTokenHandle& o) const noexcept { return t_ == o.t_; }
    void reset() noexcept {
        release(t_);
        t_ = nullptr;
    }
    static void release(LiveToken* t) noexcept {
        if (t && t->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete t;
    }

private:
    LiveToken* t_ = nullptr;
};

/// Common base of the system's objects: identity, a diagnostic name and text, and the liveness
/// token behind WeakRef. The token is made on the first WeakRef, so objects never referred to
/// weakly (most list and record parts) cost no extra allocation. Copying an Object gives the copy
/// its own identity and token.
///
/// An object made with make() learns its own Ref (selfRef, and WeakRef::lock owning), kept in its
/// token, unless its class declares `static constexpr bool keepsSelfRef = false;`: the list
/// classes, of which a large file holds millions and which nothing refers to weakly, do, and so
/// cost no token and no self handle (the record class is not an Object at all).
class Object {
public:
    Object() = default;
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        LiveToken* t = token_.load(std::memory_order_acquire);
        if (t) {
            t->alive.store(false, std::memory_order_release);
            t->self.reset();
            LiveTokenHandle::release(t);
        }
    }

    /// Short class name used in diagnostic texts ("PA", "BB").
    virtual const char* className() const { return "Object"; }
    /// Deterministic default text: class name and identity hash.
    virtual String toString() const;
    /// Identity hash unless a class defines value identity.
    virtual int32_t hashCode() const;
    /// Identity equality unless a class defines value identity.
    virtual bool equals(const Object* other) const { return other == this; }

    /// The liveness token, made on first use (safe from any thread).
    LiveTokenHandle liveToken() const { return LiveTokenHandle(token()); }
    /// An owning Ref to this object when it was made with make() and its class keeps its own Ref;
    /// empty otherwise (for example while it is still being constructed).
    Ref<Object> selfRef() const {
        LiveToken* t = token_.load(std::memory_order_acquire);
        return t ? t->self.lock() : nullptr;
    }

private:
    template <class T, class... A>
    friend Ref<T> make(A&&... args);
    template <class T, class O>
    friend Ref<T> shareInside(const Ref<O>& owner, T* part);
    /// The token, made on first use (safe from any thread).
    LiveToken* token() const {
        LiveToken* t = token_.load(std::memory_order_acquire);
        if (!t) {
            auto* made = new LiveToken;
            if (token_.compare_exchange_strong(t, made, std::memory_order_acq_rel))
                t = made;
            else
                delete made;
        }
        return t;
    }
    void setSelf(const Ref<Object>& self) { token()->self = self; }

    mutable std::atomic<LiveToken*> token_{nullptr};
};

namespace object_detail {
template <class T, class = void>
struct KeepsSelfRef : std::true_type {};
template <class T>
struct KeepsSelfRef<T, std::void_t<decltype(T::keepsSelfRef)>> : std::bool_constant<T::keepsSelfRef> {};
}  // namespace object_detail

/// Creates an object owned by a Ref. Objects derived from Object learn their own Ref, so a
/// WeakRef to them can later be turned back into an owning Ref, and are made with
/// std::make_shared. The classes that keep no Ref of their own (the record and list classes, made
/// by the million) and the plain classes (a record's dates) are made, with their shared count, in
/// one block of the small-block pool when it is small enough.
template <class T, class... A>
Ref<T> make(A&&... args) {
    if constexpr (std::is_base_of_v<Object, T> && object_detail::KeepsSelfRef<T>::value) {
        auto p = std::make_shared<T>(std::forward<A>(args)...);
        static_cast<Object&>(*p).setSelf(std::static_pointer_cast<Object>(p));
        return p;
    } else {
        return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<A>(args)...);
    }
}

/// An owning Ref to an object that lives inside the block `owner` holds (several objects made in
/// one allocation): the Ref keeps the whole block alive, as any Ref to a part of it does. Objects
/// derived from Object learn this Ref as their own, as with make().
template <class T, class O>
Ref<T> shareInside(const Ref<O>& owner, T* part) {
    Ref<T> r(owner, part);
    if constexpr (std::is_base_of_v<Object, T> && object_detail::KeepsSelfRef<T>::value) {
        static_cast<Object&>(*part).setSelf(std::static_pointer_cast<Object>(r));
    }
    return r;
}

/// Non-owning reference that knows when its target has died. Parent links, receivers,
/// listeners and the targets of queued events are WeakRefs. It works from inside the target's
/// constructor. get() gives null once the target is destroyed.
/// Only valid for T derived from Object.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* p) : ptr_(p), token_(p ? static_cast<const Object*>(p)->liveToken() : LiveTokenHandle()) {}
    WeakRef(const Ref<T>& p) : WeakRef(p.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& o) : ptr_(o.ptr_), token_(o.token_) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const Ref<U>& p) : WeakRef(static_cast<T*>(p.get())) {}

    /// The target, or null when none was set or it has died. Use the result only within the call.
    T* get() const noexcept {
        return token_.alive() ? ptr_ : nullptr;
    }
    /// An owning Ref when the target lives and was made with make(); otherwise a non-owning
    /// Ref to a living target (valid only within the call), or null.
    Ref<T> lock() const {
        T* p = get();
        if (!p) return nullptr;
        if (auto owner = static_cast<const Object*>(p)->selfRef()) return Ref<T>(owner, p);
        return Ref<T>(Ref<T>(), p);
    }
    bool alive() const noexcept { return get() != nullptr; }
    explicit operator bool() const noexcept { return alive(); }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullError("target is gone");
        return p;
    }
    /// True when both name the same object (alive or not).
    bool same(const WeakRef& o) const noexcept { return ptr_ == o.ptr_ && token_ == o.token_; }
    bool refersTo(const T* p) const noexcept { return get() == p && p != nullptr; }
    void reset() noexcept {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    template <class U>
    friend class WeakRef;
    T* ptr_ = nullptr;
    LiveTokenHandle token_;
};

}  // namespace vexomir
