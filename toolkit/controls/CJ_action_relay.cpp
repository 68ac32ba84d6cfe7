// toolkit/controls/CJ_action_relay.cpp - the action relay's construction and refusal of children.
#include "toolkit/controls/CJ_action_relay.h"

namespace vexomir {

CJ::CJ() {
    addFocusListener(this);
    addMouseListener(this);
    addKeyListener(this);
}

void CJ::checkAddable(AA*) {
    throw RuntimeError("CJ cannot have children");
}

}  // namespace vexomir
