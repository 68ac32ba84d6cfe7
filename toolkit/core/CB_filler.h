// toolkit/core/CB_filler.h - CB, the empty filler that takes up room in rows and columns.
#pragma once

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// Draws nothing (only its border, if set) and takes no children.
class CB : public AA {
public:
    CB() { setPaintBackground(false); }
    const char* className() const override { return "CB"; }
    void paintBody(Graphics&) override {}

protected:
    void checkAddable(AA*) override { throw ArgumentError("CB cannot have children"); }
};

}  // namespace vexomir
