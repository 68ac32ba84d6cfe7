// toolkit/util/BS_linked_list.h - doubly linked list of objects with a current position.
#pragma once

#include "toolkit/util/BT_list_node.h"

namespace vexomir {

/// Doubly linked list of object references around a sentinel node (the anchor), with a current
/// position and a chain of spare nodes reused before new ones are made. A list is positional
/// (insert after the current position) or indexed (kept in key order by merge); the mode is
/// fixed at construction and each mode refuses the other's operations with a RuntimeError.
/// The list owns its nodes and shares (does not copy) the stored objects. One thread at a time.
class BS : public Object {
public:
    BS() : BS(false) {}
    explicit BS(bool indexed);
    ~BS() override;
    BS(const BS&) = delete;
    BS& operator=(const BS&) = delete;

    const char* className() const override { return "BS"; }

    int size() const { return k_; }
    bool isIndexed() const { return indexed_; }
    const Ref<BT>& getAnchor() const { return anchor_; }

    /// Moves to the first (last) node and answers its object; null on an empty list.
    Ref<Object> first();
    Ref<Object> last();
    /// The current node's object; null at the anchor.
    Ref<Object> current() const;
    /// At the anchor: null, staying there. Otherwise one node on (back); null when that is the anchor.
    Ref<Object> next();
    Ref<Object> prev();

    /// Positional lists: links a node holding `object` after the current position (at the front
    /// when the position is the anchor) and makes it current.
    void insert(Ref<Object> object);
    /// Unlinks the current node (nothing at the anchor); the node after it becomes current.
    void remove();
    /// Moves every node to the spare chain; the list is as new, its spare nodes kept.
    void removeAll();
    /// Keeps the spare chain (no effect).
    void removeFree() {}

    /// Indexed lists: inserts `object` before the first node with a greater key (after any equal
    /// keys) and makes it current.
    void merge(Ref<Object> object, int key);
    /// Indexed lists: the object of the first node with this key, or null.
    Ref<Object> get(int key) const;
    /// Indexed lists: makes the first node with this key current (the anchor when none has it).
    void setPosition(int key);

private:
    Ref<BT> getNew();
    void linkAfter(const Ref<BT>& at, const Ref<BT>& node);
    Ref<BT> findKey(int key) const;

    Ref<BT> anchor_;
    Ref<BT> curr_;
    Ref<BT> free_;
    int k_ = 0;
    bool indexed_;
};

}  // namespace vexomir
