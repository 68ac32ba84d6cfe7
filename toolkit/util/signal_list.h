// toolkit/util/signal_list.h - SignalList, the receiver list of a widget.
#pragma once

#include <vector>

#include "platform/lang/lang_object.h"
#include "toolkit/util/receiver_entry.h"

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
        entries_.push_back(ReceiverEntry<I>::of(r, obj));
    }
    /// Removes the first entry of r; nothing for null or an absent receiver.
    void remove(I* r) {
        if (!r) return;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].receiver == r) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    int size() const { return static_cast<int>(entries_.size()); }
    /// Whether r is held (alive or not).
    bool contains(I* r) const {
        for (const ReceiverEntry<I>& e : entries_)
            if (e.receiver == r) return true;
        return false;
    }

    /// Calls fn(receiver) for each entry in order. The size is read again after each call, so
    /// a receiver that removes itself makes the one after it skipped in this pass (as an index
    /// walk over a shrinking list does), and one added meanwhile is called. Dead receivers are
    /// skipped. A failure inside a receiver ends the pass and reaches the caller.
    template <class F>
    void send(F&& fn) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            ReceiverEntry<I> e = entries_[i];
            Ref<Object> keep;
            if (!e.hold(keep)) continue;
            fn(*e.receiver);
        }
    }

private:
    std::vector<ReceiverEntry<I>> entries_;
};

}  // namespace vexomir
