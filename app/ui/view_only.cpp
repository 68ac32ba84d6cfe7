// app/ui/view_only.cpp - the buttons of a view-only panel gated by what their actions do.
#include "app/ui/view_only.h"

#include "toolkit/core/IT_action_receiver.h"

namespace stirpola {

using namespace vexomir;

// An action not listed counts as looking only, so a new action code that alters records must be
// added here or lock leaves its buttons enabled.
bool ViewOnly::changes(int action) {
    switch (action) {
        case IT::ADD:
        case IT::REMOVE:
        case IT::DELETE:
        case IT::LINK:
        case IT::UNLINK:
        case IT::MOVEUP:
        case IT::MOVEDOWN:
        case IT::MOVE:
        case IT::APPLY:
        case IT::CREATE:
        case IT::MERGE:
        case IT::TOARCHIVE:
        case IT::INCLUDE:
        case IT::EXCLUDE:
            return true;
        default:
            return false;
    }
}

void ViewOnly::lock(AA& tree) {
    if (auto* b = dynamic_cast<ButtonBase*>(&tree)) {
        // A gate already present is kept, so a button given to lockAll earlier still refuses every
        // action.
        if (!b->hasActionGate()) b->setActionGate([](int action) { return !changes(action); });
    }
    for (int i = 0; i < tree.getComponentCount(); i++)
        if (AA* c = tree.getComponent(i).get()) lock(*c);
}

// Replaces whatever gate the button has, so it works before or after lock.
void ViewOnly::lockAll(ButtonBase& button) {
    button.setActionGate([](int) { return false; });
}

}  // namespace stirpola
