// toolkit/util/signal_list.h - SignalList, the receiver list of a widget.
#pragma once

#include <vector>

#include "platform/lang/lang_object.h"

namespace vexomir {

/// The receivers (of interface I: IR, IT, IL) a widget signals, in the order added. The list
/// does not own them: a receiver that is also an Object is held with a liveness token and
/// skipped once it has died; one that is no Object is trusted to outlive the list. A receiver
/// added twice is held, and called, twice; remove takes out the first entry that is that very
/// receiver. One thread at a time (the event thread).
template <class I>
class SignalList {
public:
    /// Null is ignored.
    void add(I* r) {
        if (!r) return;
        auto* obj = dynamic_cast<Object*>(r);
        entries_.push_back({obj ? WeakRef<Object>(obj) : WeakRef<Object>(), r, obj != nullptr});
    }
    /// Removes the first entry of r; nothing for null or an absent receiver.
    void remove(I* r) {
        if (!r) return;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].r == r) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    int size() const { return static_cast<int>(entries_.size()); }
    /// Whether r is held (alive or not).
    bool contains(I* r) const {
        for (const Entry& e : entries_)
            if (e.r == r) return true;
        return false;
    }

    /// Calls fn(receiver) for each entry in order. The size is read again after each call, so
    /// a receiver that removes itself makes the one after it skipped in this pass (as an index
    /// walk over a shrinking list does), and one added meanwhile is called. Dead receivers are
    /// skipped. A failure inside a receiver ends the pass and reaches the caller.
    template <class F>
    void send(F&& fn) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry e = entries_[i];
            Ref<Object> keep;
            if (e.weak) {
                keep = e.life.lock();
                if (!keep) continue;
            }
            fn(*e.r);
        }
    }

private:
    struct Entry {
        WeakRef<Object> life;
        I* r;
        bool weak;
    };
    std::vector<Entry> entries_;
};

}  // namespace vexomir
