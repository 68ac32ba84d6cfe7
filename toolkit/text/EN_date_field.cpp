// toolkit/text/EN_date_field.cpp - the date field's parts and its forwarded text signals.
#include "toolkit/text/EN_date_field.h"

namespace vexomir {

EN::EN(int style) : PartsField(style, u'-') {
    for (int k = 0; k < 3; ++k) {
        auto cg = make<CG>(k == 0 ? 4 : 2);
        cg->setNumericOnly(true, true);
        addPart(cg);
        if (k < 2) addSeparator(make<CM>(String("-")));
    }
    addFiller();
    // Indexes 0 and 1 are below 2, so a full year or month moves on; a full day has nowhere to go.
    setMaxMoves(2);
    finish();
}

void EN::uiCalc() {
    part(0)->setPreferredSize(part(0)->getSizeFor(String("0000.")));
    part(1)->setPreferredSize(part(1)->getSizeFor(String("00.")));
    part(2)->setPreferredSize(part(2)->getSizeFor(String("00.")));
    matchBackground(false);
}

void EN::sendGenericEvent() {
    if (!i2enabled_) return;
    // A receiver may release the field while the signal is being sent, so it keeps itself alive
    // until the method returns.
    Ref<Object> keep = selfRef();
    gl_.send([this](IR& r) { r.genericSignalled(this, IR::TEXT_CHANGED); });
}

}  // namespace vexomir
