// toolkit/util/BS_linked_list.cpp - doubly linked list with a sentinel and spare nodes.
#include "toolkit/util/BS_linked_list.h"

namespace vexomir {

// Keeps objects in a ring of nodes closed by an anchor, so linking and unlinking need no special
// case for the ends or an empty list. insert and merge take a node from getNew, which prefers the
// spare chain, and hand it to linkAfter, which also makes it current. remove and removeAll clear
// nodes and return them to that chain. curr_ rests on a linked node or on the anchor, which stands
// for no position.
BS::BS(bool indexed) : indexed_(indexed) {
    anchor_ = make<BT>();
    anchor_->next = anchor_;
    anchor_->prev = anchor_;
    curr_ = anchor_;
}

BS::~BS() {
    // The ring owns itself through `next`: cut it, iteratively so a long list cannot overflow
    // the stack with nested destructors.
    Ref<BT> n = std::move(anchor_->next);
    // Each next is moved out before its node is dropped, so a dying node has no successor to
    // release.
    while (n && n != anchor_) {
        Ref<BT> after = std::move(n->next);
        n = std::move(after);
    }
    n = std::move(free_);
    while (n) {
        Ref<BT> after = std::move(n->next);
        n = std::move(after);
    }
}

Ref<Object> BS::first() {
    curr_ = anchor_->next;
    return current();
}

Ref<Object> BS::last() {
    curr_ = anchor_->prev.lock();
    return current();
}

Ref<Object> BS::current() const { return curr_ == anchor_ ? nullptr : curr_->object; }

Ref<Object> BS::next() {
    if (curr_ == anchor_) return nullptr;
    curr_ = curr_->next;
    return current();
}

Ref<Object> BS::prev() {
    if (curr_ == anchor_) return nullptr;
    curr_ = curr_->prev.lock();
    return current();
}

Ref<BT> BS::getNew() {
    if (!free_) return make<BT>();
    // A spare node comes back with key -1 and no object, because remove and removeAll cleared
    // both; insert relies on that and sets no key.
    Ref<BT> n = free_;
    free_ = std::move(n->next);
    return n;
}

void BS::linkAfter(const Ref<BT>& at, const Ref<BT>& node) {
    node->next = at->next;
    node->prev = at;
    // The old neighbour is reached through at->next, so that link is overwritten only after the
    // neighbour's prev is set.
    at->next->prev = node;
    at->next = node;
    curr_ = node;
    ++k_;
}

void BS::insert(Ref<Object> object) {
    if (indexed_) throw RuntimeError("Cannot insert if indexed (use merge)");
    Ref<BT> n = getNew();
    n->object = std::move(object);
    linkAfter(curr_, n);
}

void BS::remove() {
    if (curr_ == anchor_) return;
    // Local references keep the node alive: before->next = after drops the link that owned it, and
    // prev owns nothing.
    Ref<BT> n = curr_;
    Ref<BT> after = n->next;
    Ref<BT> before = n->prev.lock();
    before->next = after;
    after->prev = before;
    n->object.reset();
    // The empty prev tells a BR cursor still standing here that the node has left the list.
    n->prev.reset();
    n->key = -1;
    n->next = std::move(free_);
    free_ = n;
    curr_ = after;
    --k_;
}

void BS::removeAll() {
    Ref<BT> n = std::move(anchor_->next);
    while (n && n != anchor_) {
        Ref<BT> after = std::move(n->next);
        n->object.reset();
        n->prev.reset();
        n->key = -1;
        n->next = std::move(free_);
        free_ = n;
        n = std::move(after);
    }
    anchor_->next = anchor_;
    anchor_->prev = anchor_;
    curr_ = anchor_;
    k_ = 0;
}

Ref<BT> BS::findKey(int key) const {
    for (Ref<BT> n = anchor_->next; n != anchor_; n = n->next)
        if (n->key == key) return n;
    return nullptr;
}

void BS::merge(Ref<Object> object, int key) {
    if (!indexed_) throw RuntimeError("Cannot merge if not indexed (use insert)");
    // The walk passes equal keys, so objects with one key keep their order of arrival: among keys
    // 1, 3, 3, 5 a new 3 goes just before the 5.
    Ref<BT> at = anchor_;
    while (at->next != anchor_ && at->next->key <= key) at = at->next;
    Ref<BT> n = getNew();
    n->object = std::move(object);
    n->key = key;
    linkAfter(at, n);
}

Ref<Object> BS::get(int key) const {
    if (!indexed_) throw RuntimeError("Cannot get if not indexed");
    Ref<BT> n = findKey(key);
    return n ? n->object : nullptr;
}

void BS::setPosition(int key) {
    if (!indexed_) throw RuntimeError("Cannot set explicit position if not indexed");
    Ref<BT> n = findKey(key);
    curr_ = n ? n : anchor_;
}

}  // namespace vexomir
