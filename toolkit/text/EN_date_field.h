// toolkit/text/EN_date_field.h - EN, the date field: year, month and day parts joined by "-".
#pragma once

#include "toolkit/text/parts_field.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// Three numeric parts (digits and "?") of at most 4, 2 and 2 characters with "-" separators
/// and a filler; the text is the parts joined by "-" ("--" when empty, never padded). A full
/// first or second part, and Right at a part's end, move the focus to the start of the next
/// part; Left at a part's start to the end of the previous one. The field's own generic
/// receivers hear TEXT_CHANGED, with the field as source, after every change of a part (so a
/// setText reaches them three times); setGenericReceiverEnabled(false) silences them while the
/// focus moves go on. Receivers are not owned; a receiver added twice is told twice.
class EN : public PartsField {
public:
    EN() : EN(OVERALL) {}
    explicit EN(int style);
    const char* className() const override { return "EN"; }
    /// Preferred sizes of the parts from "0000." and "00."; with OVERALL the separators and
    /// filler take the first part's background.
    void uiCalc() override;

    void addGenericReceiver(IR* r) { gl_.add(r); }
    void removeGenericReceiver(IR* r) { gl_.remove(r); }
    void setGenericReceiverEnabled(bool b) { i2enabled_ = b; }
    void sendGenericEvent();

protected:
    void partTextChanged() override { sendGenericEvent(); }

private:
    SignalList<IR> gl_;
    bool i2enabled_ = true;
};

}  // namespace vexomir
