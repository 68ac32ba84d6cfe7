// toolkit/util/receiver_list.h - ReceiverList, the non-owning list of IR receivers a list, document or
// component notifies.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/receiver_entry.h"

namespace vexomir {

/// Receivers in registration order, held without ownership: a receiver that is also an Object
/// is held weakly and skipped (and dropped) once it has died. By default every receiver must be
/// an Object and registering one that is not fails with TypeError; a list made with
/// ACCEPT_PLAIN also takes plain receivers, trusted to outlive their registration. Costs one
/// pointer until the first receiver is added. One thread at a time.
class ReceiverList {
public:
    enum Kind { OBJECTS_ONLY, ACCEPT_PLAIN };
    explicit ReceiverList(Kind kind = OBJECTS_ONLY) : kind_(kind) {}
    ReceiverList(ReceiverList&&) = default;
    ReceiverList& operator=(ReceiverList&&) = default;

    /// Registers r once (the same living receiver is not added twice); null is ignored.
    void add(IR* r) {
        if (!r) return;
        auto* obj = dynamic_cast<Object*>(r);
        if (!obj && kind_ == OBJECTS_ONLY) throw TypeError("receiver is not an Object");
        if (!entries_) entries_ = std::make_unique<std::vector<Entry>>();
        for (auto& e : *entries_)
            if (e.receiver == r && e.alive()) return;
        entries_->push_back(Entry::of(r, obj));
    }
    /// Removes r if registered; nothing for null.
    void remove(IR* r) {
        if (!r || !entries_) return;
        for (size_t i = 0; i < entries_->size(); ++i) {
            if ((*entries_)[i].receiver == r) {
                entries_->erase(entries_->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    int size() const { return entries_ ? static_cast<int>(entries_->size()) : 0; }
    bool empty() const { return size() == 0; }

    /// One notification pass: every receiver in order gets genericSignalled(source, code). The
    /// count is read again after each call, so a receiver added during the pass is called in it;
    /// a failure inside a receiver ends the pass and reaches the caller.
    void send(Object* source, int code) {
        if (!entries_) return;
        auto& list = *entries_;
        for (size_t p = 0; p < list.size();) {
            if (!list[p].alive()) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
                continue;
            }
            IR* r = list[p].receiver;
            ++p;
            r->genericSignalled(source, code);
        }
    }
    /// A notification pass over the receivers registered when it starts: one added or removed
    /// during the pass changes the next pass only (a receiver that dies during it is skipped).
    void sendToSnapshot(Object* source, int code) {
        if (!entries_) return;
        std::vector<Entry> copy = *entries_;
        for (const auto& e : copy)
            if (e.alive()) e.receiver->genericSignalled(source, code);
    }

private:
    using Entry = ReceiverEntry<IR>;
    std::unique_ptr<std::vector<Entry>> entries_;
    Kind kind_;
};

}  // namespace vexomir
