// app/model/lazy_part.h - LazyPart, a record's list or date that exists only once something is stored in it.
#pragma once
#include <utility>

#include "platform/lang/lang_object.h"

namespace stirpola {

/// One of a record's common lists or dates (PA::notes, PA::refby, PA::sdp, ...), held only
/// once something is stored in it. Reading needs no null check: `r.refby->size()`,
/// `r.notes->get(i)` and `*r.sdp` read the held object, or a shared empty one of the same class
/// when the record holds none, so reading an empty list costs nothing. That stand-in is read
/// only: `->` and `*` give const access, so a change must go through the record's edit
/// accessor (PA::editRefby() and its siblings), which makes the object at the first write with
/// the room and growth step the record type gives it. ifHeld() changes a held object in place
/// without making one (removing values, emptying).
///
/// Ownership: the part is a shared handle, as the fields were before it: ref() is the handle
/// itself (null while nothing is held), and whoever keeps it keeps the object alive and sees
/// later changes; assigning a Ref replaces the object (a null Ref drops it), and the former
/// holders keep theirs. The stand-in is a function-local constant, made once and read by any
/// thread; the held object is used on the thread of the record.
template <class T>
class LazyPart {
public:
    LazyPart() = default;
    LazyPart(vexomir::Ref<T> p) : p_(std::move(p)) {}  // NOLINT: a Ref converts, as the plain field did
    LazyPart& operator=(vexomir::Ref<T> p) {
        p_ = std::move(p);
        return *this;
    }

    /// The held object, or the shared empty stand-in; for reading only.
    const T& operator*() const { return p_ ? *p_ : empty(); }
    const T* operator->() const { return p_ ? p_.get() : &empty(); }
    /// True once an object is held (written, read from a file, or assigned).
    bool held() const { return p_ != nullptr; }
    /// The held object for changing in place; null when none is held (nothing is made).
    T* ifHeld() const { return p_.get(); }
    /// The shared handle itself; null while nothing is held.
    const vexomir::Ref<T>& ref() const { return p_; }
    /// Drops the held object (its other holders keep it).
    void reset() { p_ = nullptr; }
    /// The held object, made first by `make()` (which returns a vexomir::Ref<T>) when none is held.
    template <class F>
    T& orMake(F&& make) {
        if (!p_) p_ = make();
        return *p_;
    }
    /// The shared empty object that stands in for one not held; never changed.
    static const T& empty() {
        static const T e;
        return e;
    }

private:
    vexomir::Ref<T> p_;
};

}  // namespace stirpola
