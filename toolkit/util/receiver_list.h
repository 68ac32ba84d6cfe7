// toolkit/util/receiver_list.h - the non-owning list of IR receivers a list or document notifies.
#pragma once

#include <vector>

#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {

/// Receivers in registration order, held without ownership: a receiver that has died is
/// skipped (and dropped). Each receiver must also be an Object; registering an IR that is not
/// one fails with TypeError. One thread at a time.
class ReceiverList {
public:
    /// Registers r once (the same object is not added twice); null is ignored.
    void add(IR* r) {
        if (!r) return;
        auto* obj = dynamic_cast<Object*>(r);
        if (!obj) throw TypeError("receiver is not an Object");
        for (auto& e : entries_)
            if (e.ir == r && e.obj.alive()) return;
        entries_.push_back({WeakRef<Object>(obj), r});
    }
    /// Removes r if registered; nothing for null.
    void remove(IR* r) {
        if (!r) return;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].ir == r) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    int size() const { return static_cast<int>(entries_.size()); }

    /// One notification pass: every receiver in order gets genericSignalled(source, code). The
    /// count is read again after each call, so a receiver added during the pass is called in it;
    /// a failure inside a receiver ends the pass and reaches the caller.
    void send(Object* source, int code) {
        for (size_t p = 0; p < entries_.size();) {
            if (!entries_[p].obj.alive()) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(p));
                continue;
            }
            IR* r = entries_[p].ir;
            ++p;
            r->genericSignalled(source, code);
        }
    }

private:
    struct Entry {
        WeakRef<Object> obj;
        IR* ir;
    };
    std::vector<Entry> entries_;
};

}  // namespace vexomir
