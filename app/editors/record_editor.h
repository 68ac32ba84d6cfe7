// app/editors/record_editor.h - EditState, the editing state every editor keeps (clean and pending,
// the question about unconfirmed changes, Esc as Reset and the focus), and RecordEditor, the base of
// every record editor: the frame, the titles and the browsing of its list.
#pragma once
#include <functional>

#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/EE_record_navigator.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IK_action_key_receiver.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// The editing state every editor keeps, written once: Apply and Reset (on exactly while edits
/// are pending), the `ignore` flag that silences the fields while the editor fills them (set by
/// scope guards), a field's change that makes the editor pending, Apply's and Reset's focus,
/// Esc as Reset, and message 110 before edits are left.
///
/// States: Clean (Apply and Reset off) and Pending (Apply and Reset on). The owner is told of
/// every step (`setFollower`) to switch what else follows the state (arrows, Return, the tasks
/// and notes buttons). Owned by its editor, whose Apply and Reset buttons it makes (the editor is
/// their receiver and lays them out). Event thread only.
class EditState {
public:
    /// The key code of Esc, which every editor registers as its action key.
    static constexpr int ESC = 27;

    /// `framed`: the buttons keep their border (the person tabs' title rows).
    explicit EditState(vexomir::IT* receiver, bool framed = false);
    EditState(const EditState&) = delete;
    EditState& operator=(const EditState&) = delete;

    vexomir::CP* applyButton() const { return apply_.get(); }
    vexomir::CP* resetButton() const { return reset_.get(); }
    const vexomir::Ref<vexomir::CP>& apply() const { return apply_; }
    const vexomir::Ref<vexomir::CP>& reset() const { return reset_; }
    /// Called with the new state after every step to Clean (false) or Pending (true).
    void setFollower(std::function<void(bool pending)> follower) { follower_ = std::move(follower); }

    bool pending() const { return apply_->isEnabled(); }
    bool ignoring() const { return ignore_; }
    bool& ignoreFlag() { return ignore_; }
    void setClean();
    void markPending();
    /// A field's change signal: TEXT_CHANGED or INDEX_VALUE_CHANGED outside loading makes the
    /// editor pending (true); anything else is not heard.
    bool heard(int code);

    /// The component that had the focus before the click on Apply or Reset.
    static vexomir::WeakRef<vexomir::AA> focusBefore(vexomir::AA& owner);
    /// The end of Apply's work: the focus back to `focus` (none: left where it is), then Clean.
    void settle(const vexomir::WeakRef<vexomir::AA>* focus);
    /// Reset's work while edits are pending: `reload` runs with `ignore` set, the focus goes back
    /// to where it was before the click and the state steps to Clean. False (nothing done) while
    /// clean.
    bool resetWith(vexomir::AA& owner, const std::function<void()>& reload);
    /// Esc: when `key` is Esc and `pressed` is the editor's moment (`onPress`: the press, else
    /// the release), Reset is clicked and the focus comes back to where it is now.
    void escape(vexomir::AA& owner, int key, bool pressed, bool onPress);
    /// Before pending edits are left: message 110; No and Cancel keep them (false); any other
    /// answer, a box closed unanswered too, applies them with `apply` and gives its result.
    /// True at once while clean.
    bool confirmLeave(vexomir::AA& owner, const std::function<bool()>& apply);

private:
    void follow(bool pending);

    vexomir::Ref<vexomir::CP> apply_, reset_;
    std::function<void(bool)> follower_;
    bool ignore_ = false;
};

/// The line a browse step leads to from line `at` of `count` lines: FIRST and PREVIOUS from a
/// line past the first, NEXT and LAST from a line before the last (none yet: NEXT is the first);
/// `at` itself when the step goes nowhere.
int browseStep(int at, int count, int action);

/// One record of an open file shown in fields that the user changes, confirms ("Apply"),
/// discards ("Reset", or Esc) or leaves ("Return"), stepping with the four arrows through the
/// list it was opened from. A derived editor builds its fields into `body()` and says how they
/// load, save and become editable; everything else is here.
///
/// What it holds: the store (weakly), the id of the record shown (looked up in the store at
/// every action, so a record deleted meanwhile is never changed nor announced: its
/// RECORD_DELETED makes the editor forget the id), the list it browses (weakly: the host's
/// record list) and the position in it, the host's card layout (weakly) and the path text.
///
/// Opened by a host with `open` (a line of its list) or `openRecord` (one record, no arrows),
/// after `setFile`; the host then shows the editor's card. Applied with "Apply": the fields are
/// written into the record, which the edit service stamps and announces with RECORD_CHANGED
/// (the editor as source); the record's line in the browsed list is rebuilt. Reset reloads the
/// fields. Left with "Return" (the host's card layout goes back one card and the fields are
/// emptied) or a move; while edits are pending both first ask message 110: No and Cancel keep
/// the edits, any other answer (a box closed unanswered too) applies them and goes on.
///
/// States: Clean (Apply and Reset off; arrows by position; Return on) and Pending (from the
/// first TEXT_CHANGED or INDEX_VALUE_CHANGED of a field outside loading while its card shows:
/// Apply and Reset on, arrows and Return off). `changePending` is true exactly in Pending. The
/// `ignore` flag that silences the fields while the editor fills them is set by a scope guard.
///
/// Ownership: the host's container owns the editor; the editor owns its widgets. It is a
/// record listener of its store (registered by setFile, left in the destructor). Event thread
/// only.
class RecordEditor : public vexomir::AA, public PK, public vexomir::IT, public vexomir::IR, public vexomir::IK {
public:
    /// `kind`: the type letter of the records edited; `lc`: the card layout the editor is a card
    /// of (none: no Return target); `panelName` the catalogue's panel name ("Panel RM2"),
    /// `sizing` the title's sizing sample ("NOTES 999999 of 999999").
    RecordEditor(char16_t kind, vexomir::LC* lc, bool viewonly, const vexomir::String& panelName,
                 const vexomir::String& sizing);
    ~RecordEditor() override;

    /// Moves the listener registration to the store (none: no store), forgets record and list.
    /// Derived editors pass the store on to their sub-panels.
    virtual void setFile(PL* store);
    PL* getFile() const { return pl_.get(); }
    /// Shows the record of line `index` of `list` (its leading id); `path` is the host's path
    /// text. Nothing without a store, a list line or a record of the editor's kind there.
    void open(PB* list, int index, const vexomir::String& path);
    /// Shows one record without arrows; `header` follows the kind in the title (" - header").
    void openRecord(PA& record, const vexomir::String& path, const vexomir::String& header);
    /// Shows no record: forgets the record and the list and empties the fields (a host whose
    /// current record is gone, or none).
    void openNone();
    /// Fills the fields again from the record shown, keeping its list and position, and steps to
    /// Clean (the card shown again after a card on top of it changed what it shows). Nothing
    /// when no record is shown or it is gone.
    void refill();
    /// What runs after Return went back a card and emptied the fields (not after a Return that
    /// message 110 kept): set by the editor that opened this one over its own form, which fills
    /// that form again (the record shown here may have changed in ways no record event tells).
    /// None by default.
    void setReturnStep(std::function<void()> step) { returnStep_ = std::move(step); }

    /// True while Apply is enabled; editors that host other editors or panels add theirs.
    virtual bool changePending() const { return state_.pending(); }
    /// The id of the record shown (0: none, or it was deleted).
    int recordId() const { return id_; }
    /// The record shown, looked up now; null when it is gone.
    vexomir::Ref<PA> record() const;
    int position() const { return listsel_; }
    bool isViewOnly() const { return viewonly_; }
    /// The type letter of the records edited.
    char16_t kind() const { return kind_; }

    void actionSignalled(vexomir::Object* source, int action) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void keySignalled(int key, int modifiers, bool pressed) override;
    void uiCalc() override;
    void personDeleted(const PJ& e) override;

    vexomir::CP* applyButton() const { return state_.applyButton(); }
    vexomir::CP* resetButton() const { return state_.resetButton(); }
    vexomir::CP* returnButton() const { return return_.get(); }
    vexomir::EE* arrows() const { return ee_.get(); }
    vexomir::CM* titleLabel() const { return title_.get(); }
    vexomir::CM* pathLabel() const { return nav_.get(); }

protected:
    /// The row under the buttons where a derived editor builds its fields.
    vexomir::CA& body() { return *body_; }
    /// Fills the fields from the record (null: empties them). Runs with `ignore` set.
    virtual void loadFields(PA* record) = 0;
    /// Reset: reloads the fields from the record; loadFields unless the editor keeps some.
    virtual void reloadFields(PA& record) { loadFields(&record); }
    /// Writes the fields into the record (no stamp, no event: the base does both).
    virtual void saveFields(PA& record) = 0;
    virtual void setFieldsEditable(bool editable) = 0;
    /// The record's line in the browsed list after a save; null leaves the line alone.
    virtual vexomir::CharArray listLine(PA& record) {
        (void)record;
        return vexomir::CharArray();
    }
    /// Asked before Apply (or a confirmed message 110) writes the fields into the record: false
    /// writes nothing (the editor has reloaded or kept its fields as it chose) and the action
    /// stops. Editors of shared records ask their caution here.
    virtual bool confirmSave(PA& record) {
        (void)record;
        return true;
    }
    /// Runs after a save was stamped and announced (RECORD_CHANGED of the record), for editors
    /// that also tell of another record.
    virtual void saved(PA& record) { (void)record; }
    /// The record kind the path line ends with ("/ Pr Event"); by default the kind in mixed case.
    virtual vexomir::String navKind() const { return PA::getTitleMixed(kind_); }
    bool ignoring() const { return state_.ignoring(); }
    bool& ignoreFlag() { return state_.ignoreFlag(); }
    EditState& editState() { return state_; }
    /// Esc acts when it is pressed (default: when it is released).
    void setEscOnPress(bool onPress) { escOnPress_ = onPress; }
    vexomir::LC* cards() const { return lc_.get(); }
    PB* browsed() const { return list_.get(); }
    /// True while the editor's card is the one its card layout shows (always without one).
    bool cardShowing() const;
    /// Back to Clean: Apply and Reset off, arrows by position, Return on.
    void setClean() { state_.setClean(); }
    /// Pending: Apply and Reset on, arrows and Return off (an edit, whoever reports it).
    void markPending() { state_.markPending(); }
    /// Message 110 while edits are pending: false when the user keeps them (No, Cancel) or they
    /// could not be applied; true once they are applied (or none were pending).
    bool confirmLeave();
    /// Apply's work: saves, gives the focus back (when given), steps the buttons to Clean, then
    /// announces RECORD_CHANGED; false when the record is gone (message 114 was shown and the
    /// edits stay pending).
    bool applyEdits(const vexomir::WeakRef<vexomir::AA>* focus = nullptr);

private:
    void move(int action);
    void load(PA* record);
    void setPrevNext();
    void setTitles();

    char16_t kind_;
    vexomir::WeakRef<vexomir::LC> lc_;
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int id_ = 0;
    vexomir::WeakRef<PB> list_;
    int listsel_ = -1;
    vexomir::String path_{""};
    vexomir::String header_{""};
    bool escOnPress_ = false;
    EditState state_;
    vexomir::Ref<vexomir::CA> body_;
    vexomir::Ref<vexomir::CM> title_, nav_, panel_;
    vexomir::Ref<vexomir::EE> ee_;
    vexomir::Ref<vexomir::CP> return_;
    std::function<void()> returnStep_;
};

}  // namespace stirpola
