// toolkit/composites/EB_spin_box.h - EB, the numeric spin box: a right-aligned number field with up and down
// arrows.
#pragma once

#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// A numbers-only entry field followed by an up and a down arrow (small, repeating every
/// 250 ms while held) that step an integer value by a fixed increment within a minimum and a
/// maximum; the field shows the value. Changes made by the arrows, and by taking the field's
/// number over (actionSignalled with NOTHING), are told to the generic receivers with the new
/// value itself as the event code, once setGenericReceiverEnabled(true) has been called. The
/// Enter of the field (ENTER, 15) is ignored: typed text does not become the value by itself.
/// At the range's ends a press changes and tells nothing. A disabled box ignores its arrows.
/// Event thread only.
class EB : public AA, public IT {
public:
    EB();
    const char* className() const override { return "EB"; }

    /// Enables the field and both arrows alike.
    void setEnabled(bool b) override;
    /// The field only; the arrows stay usable.
    void setEditable(bool b) override;
    void uiCalc() override {}

    /// Stores the three values, then fails with "EB invalid setValues minimum>maximum" when the
    /// minimum is above the maximum; otherwise the value becomes the minimum and is shown. The
    /// increment is not checked. Tells nobody.
    void setValues(int minimum, int maximum, int increment);
    /// Stores the value, then fails with "EB invalid setValue selected<minimum" or
    /// "EB invalid setValue selected>maximum" outside the range (the text is left); otherwise
    /// shows it. Tells nobody.
    void setValue(int v);
    int getValue() const { return sel_; }
    /// Does nothing.
    void setArray(const std::vector<String>&) {}
    /// Also passed on to the field's own switch.
    void setGenericReceiverEnabled(bool b);
    /// Held once; also registered with the field, so the receiver hears the field's events.
    void addGenericReceiver(IR* r);
    void removeGenericReceiver(IR* r);
    /// Kept, never called.
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    /// UP (1) and DOWN (2) step, NOTHING (0) takes the field's number over (clamped); others
    /// are ignored, and everything while disabled.
    void actionSignalled(Object* source, int action) override;

    CG* getField() const { return cg_.get(); }
    CR* getUpArrow() const { return up_.get(); }
    CR* getDownArrow() const { return down_.get(); }

private:
    void show();
    void sendSelectionValueChanged();

    Ref<CG> cg_;
    Ref<CR> up_, down_;
    int min_ = 0, max_ = 0, incr_ = 0, sel_ = 0;
    bool editable_ = true;
    bool i2enabled_ = false;
    SignalList<IT> al_;
    SignalList<IR> gl_;
};

}  // namespace vexomir
