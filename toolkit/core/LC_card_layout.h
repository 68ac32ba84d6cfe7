// toolkit/core/LC_card_layout.h - LC, the card layout: named cards shown one at a time, with a back stack.
#pragma once
#include <string>
#include <vector>

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// Cards are children of one container, registered under names (the add constraint) and shown
/// one at a time; forward remembers the card left on a back stack, backward returns to it. The
/// container owns the cards; the layout holds them and its container weakly. Event thread only,
/// except getUnique.
class LC : public Object, public ID {
public:
    explicit LC(AA* parent);
    const char* className() const override { return "LC"; }

    AA* getParent() const { return parent_.get(); }
    String getCurrentName() const { return currname_; }
    String getPreviousName() const { return prevname_; }
    /// The card made visible by the last successful show; null when none.
    AA* getVisibleObject() const { return visible_.get(); }

    /// Registers the card, hidden, under the name. Fails with "Name must be a String",
    /// "Name must be a String of length greater than zero", "Null Object not allowed", or
    /// "<name> name already in use" for a name on the back stack.
    void addLayoutComponent(AA* child, const Constraint& c) override;
    /// Unregisters the first name the card has; names and stack are left as they are.
    void removeLayoutComponent(AA* child) override;
    /// Every laid-out child gets the whole inner box.
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

    /// Shows the named card (a null name hides every card) and draws it, or the bare container,
    /// at once. Fails with NoSuchElementError(name) for a name with no card.
    void show2(const String& name);
    /// show2; a card that was showing already is drawn again.
    void show(const String& name);
    /// Shows the card and pushes the card left on the back stack; "Name null" for a null name.
    void forward(const String& name);
    void forward(AA* card);
    /// Returns to the card on top of the stack; "Stack empty" when there is none.
    void backward();
    void clearStack();
    /// Re-registers the card of oldName under newName; NoSuchElementError(oldName) when none.
    /// The current and previous names and the back stack follow the card to its new name.
    void changeName(const String& oldName, const String& newName);
    int stackSize() const { return static_cast<int>(stack_.size()); }
    /// A program-wide counter: 1000 on the first call, then 1001, ... Any thread.
    static int getUnique();

private:
    struct Card {
        String name;
        WeakRef<AA> card;
    };
    AA* find(const String& name) const;
    void hideAll(AA* parent);
    bool onStack(const String& name) const;

    WeakRef<AA> parent_;
    std::vector<Card> table_;
    std::vector<String> stack_;
    String currname_{""}, prevname_{""};
    WeakRef<AA> visible_;
};

}  // namespace vexomir
