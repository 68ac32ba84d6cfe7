// toolkit/text/EI_time_field.h - EI, the time field: two two-digit parts and a free third part joined by ":".
#pragma once

#include "toolkit/text/parts_field.h"

namespace vexomir {

/// Two digit-only parts of at most 2 characters with a ":" separator and an empty one, then a
/// free left-aligned part of up to 32767 characters taking the rest of the row; the text is the
/// three joined by ":" ("::" when empty). A full first part and Right at a part's end move the
/// focus to the next part's start (a full second part does not); Left at a part's start to the
/// previous one's end. Receivers are passed to the parts: they hear each part's signals with
/// the part as source, and disabling them stops the focus moves too.
class EI : public PartsField {
public:
    EI() : EI(OVERALL) {}
    explicit EI(int style);
    const char* className() const override { return "EI"; }
    /// Preferred sizes from "00." and, for the third part, "WW"; with OVERALL the ":"
    /// separator takes the first part's background.
    void uiCalc() override;

    void addGenericReceiver(IR* r) { eachPart(&CG::addGenericReceiver, r); }
    void removeGenericReceiver(IR* r) { eachPart(&CG::removeGenericReceiver, r); }
    void setGenericReceiverEnabled(bool b) { eachPart(&CG::setGenericReceiverEnabled, b); }
};

}  // namespace vexomir
