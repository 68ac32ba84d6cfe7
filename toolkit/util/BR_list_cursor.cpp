// toolkit/util/BR_list_cursor.cpp - independent cursor over a linked list.
#include "toolkit/util/BR_list_cursor.h"

namespace vexomir {

// Walks a linked list from a position of its own, which starts at the anchor. Each move steps
// curr_ along the node links and answers through current(), which gives null at the anchor. From
// the anchor, next and prev stay put, so a walk begins with first or last.
void BR::reset(Ref<BS> list) {
    list_ = std::move(list);
    anchor_ = list_ ? list_->getAnchor() : nullptr;
    curr_ = anchor_;
}

void BR::checkAttached() const {
    if (!list_) throw NullError("cursor is attached to no list");
}

// The list clears prev when it unlinks a node, so a dead prev marks a removed one.
bool BR::onRemovedNode() const { return curr_ != anchor_ && !curr_->prev.alive(); }

Ref<Object> BR::first() {
    checkAttached();
    curr_ = anchor_->next;
    return current();
}

Ref<Object> BR::last() {
    checkAttached();
    curr_ = anchor_->prev.lock();
    return current();
}

Ref<Object> BR::current() const {
    checkAttached();
    if (curr_ == anchor_ || onRemovedNode()) return nullptr;
    return curr_->object;
}

Ref<Object> BR::next() {
    checkAttached();
    if (curr_ == anchor_) return nullptr;
    // A removed node's next leads into the spare chain, so the walk ends at the anchor instead of
    // following it.
    if (onRemovedNode()) {
        curr_ = anchor_;
        return nullptr;
    }
    curr_ = curr_->next;
    return current();
}

Ref<Object> BR::prev() {
    checkAttached();
    if (curr_ == anchor_) return nullptr;
    if (onRemovedNode()) {
        curr_ = anchor_;
        return nullptr;
    }
    curr_ = curr_->prev.lock();
    return current();
}

}  // namespace vexomir
