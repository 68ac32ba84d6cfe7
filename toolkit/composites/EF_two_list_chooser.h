// toolkit/composites/EF_two_list_chooser.h - EF, the two-list chooser: available entries on the left, assigned ones
// on the right.
#pragma once

#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CD_marked_list.h"
#include "toolkit/text/CE_string_list.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// A fixed list of available entries (CE) with an entry field beneath it, a column of buttons
/// ("Include >", "Exclude >", optionally "Move up >" and "Move down >", and "Add >" level with
/// the field), and the assigned entries (CD), kept in order. Including, adding, excluding and
/// moving change only the assigned list and never put a text in it twice; each such change tells
/// the owner's generic receivers TEXT_CHANGED with the chooser as source (a receiver added twice
/// is told twice; receivers are not owned). setComposedList and reset send nothing. Every button
/// starts disabled and follows the selections and the field. Owns its parts. Event thread only.
class EF : public AA, public IT, public IR {
public:
    /// Null titles become "Available" and "Assigned"; empty ones show no title.
    EF(const String& available, const String& assigned, bool moves);
    EF() : EF(String(""), String(""), false) {}
    const char* className() const override { return "EF"; }

    /// Null gives an empty available list.
    void setFixedList(const Array<String>& items);
    /// Null empties the assigned list; no duplicate check, no signal.
    void setComposedList(const LineListBase* lines);
    Ref<BH> getComposedList() const;
    Ref<BP> getComposedListBP() const { return cd3_->getBP(); }
    /// Clears the available selection and the field; the assigned list and buttons stay.
    void reset();
    void addGenericReceiver(IR* r) { gl_.add(r); }
    void removeGenericReceiver(IR* r) { gl_.remove(r); }
    /// The field's pending mark: a text typed there shows as an edit, as in any entry field.
    void setPending(bool b) override { cg1_->setPending(b); }
    bool isPending() override { return cg1_->isPending(); }
    /// The two portals, the field and the buttons, each at once.
    void repaintAll();

    void genericSignalled(Object* source, int code) override;
    void actionSignalled(Object* source, int action) override;

    CE* getAvailableList() const { return ce1_.get(); }
    CD* getAssignedList() const { return cd3_.get(); }
    CG* getField() const { return cg1_.get(); }
    CP* getIncludeButton() const { return b_inc_.get(); }
    CP* getExcludeButton() const { return b_exc_.get(); }
    CP* getAddButton() const { return b_add_.get(); }
    CP* getMoveUpButton() const { return b_up_.get(); }
    CP* getMoveDownButton() const { return b_down_.get(); }
    AA* getAvailableColumn() const { return ca1_.get(); }
    AA* getAssignedColumn() const { return ca3_.get(); }

private:
    Ref<CP> addButton(const char* text, int action, char16_t mnemonic);
    void sendTextEvent();
    void itemSelectedAvailable();
    void itemSelectedAssigned();
    void fieldChanged();
    void listSignal(int code, bool available);
    void insertAssigned(const String& s);

    Ref<EM> em1_, em3_;
    Ref<CE> ce1_;
    Ref<CD> cd3_;
    Ref<CG> cg1_;
    Ref<CP> b_inc_, b_exc_, b_add_, b_up_, b_down_;
    Ref<CA> ca1_, ca2_, ca3_;
    SignalList<IR> gl_;
};

}  // namespace vexomir
