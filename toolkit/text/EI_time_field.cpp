// toolkit/text/EI_time_field.cpp - the time field's parts and its receivers on them.
#include "toolkit/text/EI_time_field.h"

namespace vexomir {

EI::EI(int style) : PartsField(style, u':') {
    for (int k = 0; k < 2; ++k) {
        auto cg = make<CG>(2);
        cg->setNumericOnly(true);
        addPart(cg);
        // The second separator is empty and shows no ":", though getText() still joins all three
        // parts with it.
        addSeparator(k == 0 ? make<CM>(String(":")) : make<CM>());
    }
    addPart(make<CG>(), "G");
    part(2)->setHorizontalAlignment(AA::LEFT);
    // Only part 0 has an index below 1, so filling part 1 does not move the focus.
    setMaxMoves(1);
    finish();
}

void EI::uiCalc() {
    part(0)->setPreferredSize(part(0)->getSizeFor(String("00.")));
    part(1)->setPreferredSize(part(1)->getSizeFor(String("00.")));
    part(2)->setPreferredSize(part(2)->getSizeFor(String("WW")));
    matchBackground(true);
}

}  // namespace vexomir
