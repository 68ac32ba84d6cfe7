// toolkit/core/LC_card_layout.cpp - registration, showing, the back stack and placement of the card layout.
#include "toolkit/core/LC_card_layout.h"

#include <algorithm>
#include <mutex>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/IW_popup_owner.h"

namespace vexomir {

namespace {
// Closes the pop-ups open inside c: c's own when it owns one, else those of its children.
void unpopInside(AA* c) {
    if (auto* w = dynamic_cast<IW*>(c)) {
        w->unpop();
        return;
    }
    for (int i = 0; i < c->getComponentCount(); ++i) unpopInside(c->getComponent(i).get());
}
}  // namespace

LC::LC(AA* parent) : parent_(parent) {}

// Null means either that the name has no entry or that its card is gone; show2 and forward treat
// both as a name with no card.
AA* LC::find(const String& name) const {
    for (const auto& e : table_)
        if (e.name == name) return e.card.get();
    return nullptr;
}

bool LC::onStack(const String& name) const {
    return std::any_of(stack_.begin(), stack_.end(), [&](const String& s) { return s == name; });
}

void LC::addLayoutComponent(AA* child, const Constraint& c) {
    if (!c.isString()) throw ArgumentError("Name must be a String");
    const String& name = c.string();
    if (name.length() == 0) throw ArgumentError("Name must be a String of length greater than zero");
    // This return comes before the null check, so a child kept out of the layout is neither
    // examined nor hidden.
    if (c.is(AA::NOLAYOUT)) return;
    if (!child) throw ArgumentError("Null Object not allowed");
    // The back stack holds names, not cards, so giving a waiting name to another card would make
    // backward return to the wrong one.
    if (onStack(name)) throw RuntimeError(name.toUtf8() + " name already in use");
    // A new card must not appear over the one showing; it stays hidden until a show names it.
    child->setVisible(false);
    // Dropping the old entry of this name keeps names unique in table_, and entries whose card is
    // gone are cleared out in the same pass. One card may still be registered under several names.
    std::erase_if(table_, [&](const Card& e) { return e.name == name || !e.card.alive(); });
    table_.push_back(Card{name, WeakRef<AA>(child)});
}

void LC::removeLayoutComponent(AA* child) {
    for (size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].card.refersTo(child)) {
            table_.erase(table_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void LC::hideAll(AA* p) {
    if (!p) return;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->getComponent(i).get();
        // Pop-ups are closed only inside children that were visible, right after each is hidden.
        if (c->isVisible()) {
            c->setVisible(false);
            unpopInside(c);
        }
    }
}

void LC::show2(const String& name) {
    AA* p = parent_.get();
    if (name.isNull()) {
        hideAll(p);
        prevname_ = currname_;
        currname_ = String("");
        visible_.reset();
        if (p) p->repaintDirect();  // the container's own background where a card stood
        return;
    }
    if (name == currname_) return;
    AA* card = find(name);
    // The lookup fails before anything is hidden or renamed, so an unknown name leaves the present
    // card showing.
    if (!card) throw NoSuchElementError(name.toUtf8());
    if (card->isVisible()) return;
    // Hiding must come before setVisible below, because hideAll hides every visible child,
    // whichever it is.
    hideAll(p);
    // The name being left is saved before currname_ is overwritten; forward reads it from
    // prevname_ to fill the back stack.
    prevname_ = currname_;
    currname_ = name;
    visible_ = WeakRef<AA>(card);
    card->setVisible(true);
    // The card shown is drawn whole at once: nothing of the card it replaces stays on the screen.
    card->repaintDirect();
}

void LC::show(const String& name) {
    // Taken before show2 replaces visible_, so that the comparison below can tell a repeated show
    // from a new one.
    AA* was = visible_.get();
    show2(name);
    // A card newly shown was drawn by show2; the one already showing is drawn again.
    if (AA* v = visible_.get(); v && v == was) v->repaintDirect();
}

void LC::forward(const String& name) {
    if (name.isNull()) throw NoSuchElementError("Name null");
    // Checked before the show, so a failing name changes neither the card nor the stack.
    if (!find(name)) throw NoSuchElementError(name.toUtf8());
    // Going forward to the current name pushes nothing, so repeated calls do not pile up entries.
    if (name == currname_) return;
    show(name);
    // The push has to follow show, which sets prevname_ to the name just left. Example: with "A"
    // current, forward("B") leaves "B" current and pushes "A"; backward then shows "A" and pops
    // it.
    stack_.push_back(prevname_);
}

void LC::forward(AA* card) {
    String name;
    // The flag keeps a card that has no entry apart from one registered under a null name. A card
    // with several names goes by the first one in table_.
    bool registered = false;
    for (const auto& e : table_) {
        if (e.card.refersTo(card)) {
            name = e.name;
            registered = true;
            break;
        }
    }
    if (!registered) throw NoSuchElementError("");
    if (name.isNull()) throw NoSuchElementError("Name null");
    if (name == currname_) return;
    show(name);
    stack_.push_back(prevname_);
}

void LC::backward() {
    if (stack_.empty()) throw NoSuchElementError("Stack empty");
    // A copy is taken because the name is still needed while the stack changes. The entry is
    // popped last, so a show that throws leaves the stack as it was.
    String top = stack_.back();
    show(top);
    prevname_ = currname_;
    currname_ = top;
    stack_.pop_back();
}

// Hides the current card and forgets where the user has been, but keeps table_, so each registered
// card can still be shown by name.
void LC::clearStack() {
    if (AA* v = visible_.get()) v->setVisible(false);
    visible_.reset();
    prevname_ = String("");
    currname_ = String("");
    stack_.clear();
}

void LC::changeName(const String& oldName, const String& newName) {
    for (auto& e : table_) {
        if (e.name == oldName && e.card.alive()) {
            // Copied out first, since the erase below destroys the entry e refers to. The loop
            // must also end with the return, as its iterators no longer hold.
            WeakRef<AA> card = e.card;
            // Another card already registered under newName loses that name here.
            std::erase_if(table_, [&](const Card& x) { return x.name == oldName || x.name == newName; });
            table_.push_back(Card{newName, card});
            // The card keeps its place: shown, left or waiting on the back stack, under its new name.
            if (currname_ == oldName) currname_ = newName;
            if (prevname_ == oldName) prevname_ = newName;
            for (String& s : stack_)
                if (s == oldName) s = newName;
            return;
        }
    }
    throw NoSuchElementError(oldName.isNull() ? std::string() : oldName.toUtf8());
}

// Visibility is not tested, so hidden cards are sized too and have their bounds ready when shown.
void LC::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        c->setBounds(in.left, in.top, p->getWidth() - in.left - in.right,
                     p->getHeight() - in.top - in.bottom);
    }
}

Dimension LC::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    // The largest width and the largest height may come from different cards, hidden ones
    // included.
    int64_t w = 0, h = 0;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        Dimension d = c->getPreferredSize();
        w = std::max<int64_t>(w, d.width);
        h = std::max<int64_t>(h, d.height);
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

int LC::getUnique() {
    static std::mutex m;
    static int unique = 999;
    // The lock covers both the increment and the read of the result, so two threads cannot be
    // handed the same number.
    std::lock_guard<std::mutex> g(m);
    return ++unique;
}

}  // namespace vexomir
