// toolkit/text/ES_position_field.cpp - the co-ordinate field's parts and its receivers on them.
#include "toolkit/text/ES_position_field.h"

namespace vexomir {

ES::ES(int style, int kind) : PartsField(style, u'-'), orient_(static_cast<uint8_t>(kind)) {
    const char16_t marks[3] = {u'\u00B0', u'\'', u'"'};
    for (int k = 0; k < 3; ++k) {
        // Any kind but LATITUDE gets three degree characters and, below, the E and W letters.
        auto cg = make<CG>(k == 0 && orient_ != LATITUDE ? 3 : 2);
        cg->setNumericOnly(true, true);
        addPart(cg);
        addSeparator(make<CM>(CharArray::of(&marks[k], 1)));
    }
    auto hem = make<CG>(1);
    hem->setChars();
    hem->setAllowedCharacters(String(orient_ == LATITUDE ? u"NSns" : u"EWew").toCharArray());
    addPart(hem);
    addFiller();
    // The hemisphere is the last part on screen but the first in the text: "N-51-30-00" puts N in
    // part 3 and 51, 30 and 00 in parts 0 to 2. This must precede finish(), which otherwise fills
    // in the order of adding.
    setTextOrder({3, 0, 1, 2});
    setMaxMoves(3);
    finish();
}

void ES::uiCalc() {
    part(0)->setPreferredSize(part(0)->getSizeFor(String("000.")));
    part(1)->setPreferredSize(part(1)->getSizeFor(String("00.")));
    part(2)->setPreferredSize(part(2)->getSizeFor(String("00.")));
    part(3)->setPreferredSize(part(3)->getSizeFor(String("W.")));
    matchBackground(false);
}

}  // namespace vexomir
