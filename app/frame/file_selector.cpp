// app/frame/file_selector.cpp - the open-file selector's entries and selection.
#include "app/frame/file_selector.h"

#include "toolkit/core/LA_single_child_layout.h"

namespace stirpola {

using namespace vexomir;

// Keeps a list of strings with one selected index and mirrors the selected string in a single
// display field. Entry 0 comes from the constructor and cannot be removed, so the list is never
// empty. Selection changes go through setSelectedIndex, which refreshes the field before it tells
// the receivers; setItemAt rewrites the field without a signal.
FileSelector::FileSelector(const String& first) : items_{first} {
    setLayoutManager(make<LA>());
    field_ = make<CM>(first, CM::LEFT, CM::CENTER);
    field_->setBorder(String(), STANDARD, 1, 2, 4, 2, 4);
    add(field_);
}

String FileSelector::getItemAt(int i) const {
    return i >= 0 && i < getItemCount() ? items_[static_cast<size_t>(i)] : String();
}

void FileSelector::addItem(const String& s) {
    items_.push_back(s);
}

void FileSelector::removeItemAt(int i) {
    if (i <= 0 || i >= getItemCount()) return;
    items_.erase(items_.begin() + i);
    if (selected_ >= getItemCount())
        setSelectedIndex(getItemCount() - 1);
    else if (selected_ == i)
        setSelectedIndex(i - 1);
}

void FileSelector::setItemAt(int i, const String& s) {
    if (i < 0 || i >= getItemCount()) return;
    items_[static_cast<size_t>(i)] = s;
    if (i == selected_) field_->setText(s);
}

void FileSelector::setSelectedIndex(int i) {
    if (i < 0 || i >= getItemCount()) return;
    bool changed = i != selected_;
    selected_ = i;
    field_->setText(items_[static_cast<size_t>(i)]);
    repaint();
    if (!changed) return;
    // Iterates over a copy, so a receiver that registers another one during the call cannot
    // invalidate the loop.
    for (auto r : std::vector<WeakRef<Object>>(receivers_))
        if (auto* it = dynamic_cast<IT*>(r.get())) it->actionSignalled(this, IT::SELECT);
}

void FileSelector::addActionReceiver(IT* r) {
    // A receiver that is not also an Object cannot be held weakly and is silently not registered.
    if (auto* o = dynamic_cast<Object*>(r)) receivers_.emplace_back(o);
}

}  // namespace stirpola
