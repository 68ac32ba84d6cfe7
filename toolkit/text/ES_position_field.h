// toolkit/text/ES_position_field.h - ES, the latitude or longitude field: hemisphere, degrees, minutes,
// seconds.
#pragma once

#include "toolkit/text/parts_field.h"

namespace vexomir {

/// Degrees (2 characters for a latitude, 3 for a longitude), minutes and seconds (2 each), each
/// of digits and "?" and followed by a "°", "'" or '"' separator, then a one-letter hemisphere
/// part (typing takes N, S, n, s for a latitude, E, W, e, w otherwise; setText takes any
/// character) and a filler. The text is hemisphere, degrees, minutes and seconds joined by "-"
/// ("---" when empty). Full number parts and Right at a part's end move the focus to the next
/// part's start, Left at a start to the previous part's end. Receivers are passed to the parts
/// (generic and ENTER, with the part as source); disabling generic ones stops the focus moves.
class ES : public PartsField {
public:
    static constexpr int LATITUDE = 1, LONGITUDE = 2;
    ES() : ES(OVERALL, LATITUDE) {}
    explicit ES(int kind) : ES(OVERALL, kind) {}
    ES(int style, int kind);
    const char* className() const override { return "ES"; }
    /// Preferred sizes from "000." (degrees), "00." and "W."; with OVERALL the separators and
    /// filler take the degrees part's background.
    void uiCalc() override;

    int getKind() const { return orient_; }
    void addGenericReceiver(IR* r) { eachPart(&CG::addGenericReceiver, r); }
    void removeGenericReceiver(IR* r) { eachPart(&CG::removeGenericReceiver, r); }
    void setGenericReceiverEnabled(bool b) { eachPart(&CG::setGenericReceiverEnabled, b); }
    void addActionReceiver(IT* r) { eachPart(&CG::addActionReceiver, r); }
    void removeActionReceiver(IT* r) { eachPart(&CG::removeActionReceiver, r); }

private:
    uint8_t orient_;
};

}  // namespace vexomir
