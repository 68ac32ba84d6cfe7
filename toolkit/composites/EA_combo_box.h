// toolkit/composites/EA_combo_box.h - EA, the combo box: a display field, an arrow and a string list that pops up
// below.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/core/I9_display_value_provider.h"
#include "toolkit/core/IE_veto_holder.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/IW_popup_owner.h"
#include "toolkit/text/CE_string_list.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// A display field (CM) showing the chosen value, an arrow button (CR) and the choices (CE).
/// The arrow pops the list up in the window's pop-up pane below the field: directly when it
/// fits above the pane's bottom, else in a scroll pane reaching to one pixel above it (never a
/// negative height). A click on a choice or Enter accepts (the field shows the pending colour;
/// INDEX_VALUE_CHANGED then ACCEPT, even when unchanged); the arrow again accepts only when the
/// choice moved since opening; Escape, a click on the field, resizing or hiding the combo box or
/// the pop-up pane, disabling and changing the data close without accepting (the choice browsed
/// to stays). The open list follows the combo box when it moves. A veto holder may refuse the
/// opening and closing by the arrow; a display-value provider may compose the shown text.
///
/// Receivers (not owned): generic ones held once, hearing INDEX_VALUE_CHANGED and the list's
/// own events with the combo box as source, silenced by setGenericReceiverEnabled(false);
/// action ones held as often as added, hearing ACCEPT. The combo box owns its parts and the
/// scroll pane made for a pop-up, which is dropped (and detached from the list) when the list
/// goes down. The list is made at its first use (the choices held as given until then, the
/// chosen index kept by the combo box): a combo box that is only set and read, as every cell of
/// a long table is, never makes it. The field and the arrow are made at the first paint, the
/// first mouse or focus search through the combo box, the first question of its size or the
/// first use that needs them (until then it keeps the shown text, the pending state and the
/// borders they get, and takes its theme for them when it has had one): a cell of a long table
/// that never shows makes neither. Event thread only.
class EA : public AA,
           public IR,
           public IT,
           public IW,
           public KeyListener,
           public ComponentListener,
           public FocusListener {
public:
    EA() : EA(Array<String>()) {}
    explicit EA(const Array<String>& items);
    /// Takes its listeners off the parts and the pop-up pane, and an open list out of the pane.
    ~EA() override;
    const char* className() const override { return "EA"; }

    void setEnabled(bool b) override;
    void setPending(bool b) override;
    bool isPending() override { return cm_ ? cm_->isPending() : pending_; }
    /// The field and the arrow, made now if they are not there yet.
    void makeParts() override;
    Dimension getPreferredSize() override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    /// The pop-up pane is looked up again at the next action.
    void uiCalc() override;
    /// The field, the arrow, the scroll pane when there is one, the list when it shows.
    void repaintAll();

    /// Takes effect at the field's next theme, as the field's own setting does.
    void setFontStyle(int s) { field().setFontStyle(s); }
    void setVetoHolder(IE* v) { vetoholder_ = v; }
    void setDisplayValueProvider(I9* p) { i9_ = p; }
    CM* getTextField() const { return &field(); }
    CR* getArrow() const { return &arrow(); }
    CE* getList() const { return &list(); }
    /// The scroll pane of a scroll-mode pop-up while it is up; null otherwise.
    EM* getPopupScrollPane() const { return em_.get(); }
    bool isPoppedUp() const { return popup_; }
    void unpop() override;
    void unpopAndFocus() override;
    void setBorderDrops(bool right);
    void setBorderDrops(bool top, bool left, bool bottom, bool right);
    void setMultiMode(bool b) { list().setMultiMode(b); }
    bool isMultiMode() const { return ce_ && ce_->isMultiMode(); }
    Ref<BB> getSelectedIndexes() const { return list().getSelectedIndexes(); }
    void clearSelection() { list().clearSelection(); }
    void setPendingAllowed(bool b);
    void setNoRepaintOnAccept(bool b) { nroa_ = b; }
    void setGenericReceiverEnabled(bool b) { i2enabled_ = b; }
    void addGenericReceiver(IR* r);
    void removeGenericReceiver(IR* r) { gl_.remove(r); }
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    void genericSignalled(Object* source, int code) override;
    void actionSignalled(Object* source, int action) override;

    // ---- data ----
    void setListData(const Array<String>& items);
    void setListData();
    void setSelectedIndex(int i);
    /// The number the text reads as (null: 0).
    void setSelectedIndex(const String& s);
    /// The current row, 0 when there is none.
    int getSelectedIndex() const { return std::max(0, ce_ ? ce_->getSelectedIndex() : chosen_); }
    String getSelectedValue() const;
    void addItem(const String& s);
    void addAtFront(const String& s);
    void setItem(const String& old, const String& now);
    void removeItem(int i);
    void removeItem(const String& s);
    void removeAllItems();
    Ref<BE> getListData() const;
    int dataSize() const { return ce_ ? ce_->getDataSize() : items_.lengthOrZero(); }
    int index(const String& s) const { return list().index(s); }

    // ---- listeners ----
    void keyReleased(KeyEvent& e) override;
    void componentMoved(ComponentEvent& e) override;
    void componentResized(ComponentEvent& e) override;
    void componentHidden(ComponentEvent& e) override;
    void focusGained(FocusEvent& e) override;

private:
    /// Clicks on the field and on the list, and the pop-up pane's size and visibility, each heard
    /// by a listener of its own (events carry the window as their source).
    struct Clicks : MouseListener {
        Clicks(EA& ea, void (EA::*fn)(MouseEvent&)) : ea(ea), fn(fn) {}
        void mouseClicked(MouseEvent& e) override { (ea.*fn)(e); }
        EA& ea;
        void (EA::*fn)(MouseEvent&);
    };
    struct PaneListener : ComponentListener {
        explicit PaneListener(EA& ea) : ea(ea) {}
        void componentResized(ComponentEvent&) override { ea.unpop(); }
        void componentHidden(ComponentEvent&) override { ea.unpop(); }
        EA& ea;
    };
    void listClicked(MouseEvent& e);
    void fieldClicked(MouseEvent& e);
    /// The list, made now if it is not there yet (after the field and the arrow).
    CE& list() const;
    CM& field() const;
    CR& arrow() const;
    /// The field's text set, or kept for the field when it is not made yet.
    void showText(const String& s);
    /// Repaints the field (the combo box where the field is not made yet).
    void repaintField();
    void refresh();
    void sendSelectionValueChanged();
    void sendAccept();
    void popUp();
    void takeDown(bool repaint);
    /// Paints again what lies under the pop-up's rectangle `r` (the window's content).
    void repaintUnder(const Rectangle& r);
    void afterRemove(int current);
    Point popupPosition();

    // The field and the arrow: null until made. Until then the combo box keeps what they get.
    Ref<CM> cm_;
    Ref<CR> cr_;
    String text_;           ///< the field's text while it is not made
    bool hastext_ = false;  ///< a text was set for it
    bool pending_ = false, pendingallowed_ = true;
    bool cmdrops_[4] = {false, false, false, true}, crdrops_[4] = {false, false, false, false};
    bool colours_ = false, fonts_ = false, calc_ = false;  ///< the theme walks the combo box had
    mutable Ref<CE> ce_;
    Array<String> items_;  ///< the choices while the list is not made (shared, not copied)
    int chosen_ = -1;      ///< the chosen index while the list is not made
    Ref<EM> em_;
    int notedindex_ = -1;
    I9* i9_ = nullptr;
    IE* vetoholder_ = nullptr;
    WeakRef<AA> ppp_, cnp_;
    bool popup_ = false, scroll_ = false, nroa_ = false, i2enabled_ = true;
    bool watching_ = false;  ///< its own component events heard (from the first pop-up on)
    SignalList<IT> al_;
    SignalList<IR> gl_;
    Clicks listclicks_{*this, &EA::listClicked};
    Clicks fieldclicks_{*this, &EA::fieldClicked};
    PaneListener panelistener_{*this};
};

}  // namespace vexomir
