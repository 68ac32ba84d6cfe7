// app/editors/record_editor.cpp - EditState, browseStep and RecordEditor.
#include "app/editors/record_editor.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/services/frame_metrics.h"
#include "app/ui/view_only.h"
#include "platform/event/events.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

namespace {
Ref<CB> filler() {
    return make<CB>();
}
}  // namespace

// ---- EditState ----

EditState::EditState(IT* receiver, bool framed) {
    // The enabled state of the two buttons carries the editing state, so setClean and markPending
    // switch them together.
    apply_ = EditorButtons::make(8, IT::APPLY, 1, false, receiver);
    apply_->setPendingWhenEnabled(true);
    reset_ = EditorButtons::make(9, IT::RESET, 1, false, receiver);
    reset_->setPendingWhenEnabled(true);
    if (framed) {
        apply_->setHiddenBorder(false);
        reset_->setHiddenBorder(false);
    }
}

// The follower is optional, and calling an empty std::function would throw.
void EditState::follow(bool pending) {
    if (follower_) follower_(pending);
}

void EditState::setClean() {
    apply_->setEnabled(false);
    reset_->setEnabled(false);
    follow(false);
}

void EditState::markPending() {
    apply_->setEnabled(true);
    reset_->setEnabled(true);
    follow(true);
}

// Returns whether the change counted. While ignore_ is set, changes come from the code filling the
// fields, not from the user, and must not make the editor pending.
bool EditState::heard(int code) {
    if (ignore_ || (code != IR::TEXT_CHANGED && code != IR::INDEX_VALUE_CHANGED)) return false;
    markPending();
    return true;
}

// Takes the previous focus, not the current one, because a click on Apply or Reset can itself have
// moved the focus to the button. Held weakly, as the component may go away before the focus is put
// back.
WeakRef<AA> EditState::focusBefore(AA& owner) {
    AB* ab = owner.getABOrNull();
    return WeakRef<AA>(ab ? ab->getPreviousFocussedRecord() : nullptr);
}

// The focus goes back to the field before setClean disables the buttons. With a null `focus` it is
// left where it is.
void EditState::settle(const WeakRef<AA>* focus) {
    if (focus) refocus(*focus);
    setClean();
}

// Returns false when there was nothing to reset, so the caller can skip its repaint. The guard
// covers just the reload: the fields being refilled report changes, which would otherwise mark the
// state pending.
bool EditState::resetWith(AA& owner, const std::function<void()>& reload) {
    if (!reset_->isEnabled()) return false;
    WeakRef<AA> focus = focusBefore(owner);
    {
        FlagGuard quiet(ignore_);
        reload();
    }
    refocus(focus);
    setClean();
    return true;
}

// A key press does not move the focus as a click does, so here the current focus is remembered and
// restored. The click needs no pending test, since resetWith ignores it while Reset is disabled.
void EditState::escape(AA& owner, int key, bool pressed, bool onPress) {
    if (key != ESC || pressed != onPress) return;
    AB* ab = owner.getABOrNull();
    WeakRef<AA> focus(ab ? ab->getCurrentFocussedRecord() : nullptr);
    reset_->doClick();
    refocus(focus);
}

// True means the caller may go on. Without pending edits no question is put; after an answer that
// does not stop, the result of `apply` decides, so a failed save also keeps the user in the
// editor.
bool EditState::confirmLeave(AA& owner, const std::function<bool()>& apply) {
    if (!pending()) return true;
    int answer = EditorMessages::confirm(owner, 110);
    if (EditorMessages::stops(answer)) return false;
    return apply();
}

// A result equal to `at` means there is nowhere to go. With 5 lines, NEXT from 3 gives 4 and from
// 4 gives 4 again; FIRST from 3 gives 0. LAST is handled by the default branch.
int browseStep(int at, int count, int action) {
    int last = count - 1;
    switch (action) {
        case IT::FIRST:
            return at > 0 ? 0 : at;
        case IT::PREVIOUS:
            return at > 0 ? at - 1 : at;
        case IT::NEXT:
            return at < last ? at + 1 : at;
        default:
            return at < last ? last : at;
    }
}

// ---- RecordEditor ----

RecordEditor::RecordEditor(char16_t kind, LC* lc, bool viewonly, const String& panelName,
                           const String& sizing)
    : kind_(kind), lc_(lc), viewonly_(viewonly), state_(this) {
    // While edits are pending, browsing and Return are shut off; once clean, setPrevNext enables
    // the browse buttons that suit the position. The follower uses ee_ and return_, so the state
    // must not be marked or cleaned before both are made below.
    state_.setFollower([this](bool pending) {
        if (pending) {
            ee_->setContentsEnabled(false);
        } else {
            setPrevNext();
        }
        return_->setEnabled(!pending);
    });
    setLayoutManager(make<LE>(0));
    auto outer = make<CA>(make<LE>(M::GAP6));
    outer->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    add(outer, Constraint("G"));
    nav_ = make<CM>();
    nav_->setFontStyle(1);
    nav_->setColourStyle(7);
    nav_->setBorder(AA::STANDARD);
    add(nav_, Constraint("P"));

    // The title is sized for the longest title it shows; where the row is short (a large font
    // step) it gives way so that the buttons and the panel name stay whole.
    auto head = make<FittingRow>(M::GAP20);
    auto buttons = make<CA>(head);
    title_ = make<CM>();
    title_->setSizingText(sizing);
    head->yields(title_.get());
    ee_ = make<EE>();
    ee_->addActionReceiver(this);
    return_ = EditorButtons::make(24, IT::RETURN, 1, true, this);
    panel_ = make<CM>(panelName, CM::RIGHT);
    buttons->add(title_, Constraint("P"));
    buttons->add(filler(), Constraint("G"));
    buttons->add(ee_, Constraint("P"));
    buttons->add(filler(), Constraint("G"));
    buttons->add(state_.apply(), Constraint("P"));
    buttons->add(state_.reset(), Constraint("P"));
    buttons->add(filler(), Constraint("G"));
    buttons->add(return_, Constraint("P"));
    buttons->add(filler(), Constraint("G"));
    buttons->add(panel_, Constraint("P"));
    outer->add(buttons, Constraint("P"));
    body_ = make<CA>(make<LD>(M::GAP3));
    outer->add(body_, Constraint("G"));
}

RecordEditor::~RecordEditor() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

// Drops the id, list and position, which belong to the old store. The fields are not emptied here;
// that takes a later load.
void RecordEditor::setFile(PL* store) {
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    id_ = 0;
    list_ = WeakRef<PB>();
    listsel_ = -1;
}

// Looked up afresh at each call, so the result can turn null between two calls and has to be
// tested each time.
Ref<PA> RecordEditor::record() const {
    return EditorLines::find(pl_.get(), id_, kind_);
}

// All checks come before the first assignment, so a refused call leaves the editor on its present
// record. In a list of 3 lines, index 3 is refused.
void RecordEditor::open(PB* list, int index, const String& path) {
    PL* pl = pl_.get();
    if (!pl || !list || index < 0 || index >= list->dataSize()) return;
    Ref<PA> r = EditorLines::find(pl, list->getId(index), kind_);
    if (!r) return;
    list_ = WeakRef<PB>(list);
    listsel_ = index;
    path_ = path.isNull() ? String("") : path;
    header_ = String("");
    ee_->setContentsVisible(true);
    load(r.get());
}

// Opens a record outside any list: the browse buttons are hidden, and `header` takes the place of
// the position in the title.
void RecordEditor::openRecord(PA& record, const String& path, const String& header) {
    if (!pl_.get() || record.type != kind_) return;
    list_ = WeakRef<PB>();
    listsel_ = -1;
    path_ = path.isNull() ? String("") : path;
    header_ = header.isNull() ? String("") : header;
    ee_->setContentsVisible(false);
    load(&record);
}

void RecordEditor::openNone() {
    list_ = WeakRef<PB>();
    listsel_ = -1;
    header_ = String("");
    ee_->setContentsVisible(false);
    load(nullptr);
}

// Drops pending edits, as load ends in setClean.
void RecordEditor::refill() {
    if (Ref<PA> r = record()) load(r.get());
}

// The list, position, path and header must be set before this call: setTitles reads them, and
// setClean reaches setPrevNext through the follower. The fields are filled under the ignore flag
// so that filling does not count as editing.
void RecordEditor::load(PA* r) {
    id_ = r ? r->iid : 0;
    setTitles();
    {
        FlagGuard quiet(ignoreFlag());
        loadFields(r);
    }
    setClean();
    remeasure(*this);
    repaintDirect();
}

// Position 2 in a list of 7 adds " 3 of 7" to the title. Without a list, or once the weakly held
// list is gone, a non-empty header is added after a dash.
void RecordEditor::setTitles() {
    BJ b(64);
    b.append(PA::getTitle(kind_));
    if (PB* list = list_.get()) {
        b.append(" ").append(static_cast<int32_t>(listsel_ + 1)).append(" of ");
        b.append(static_cast<int32_t>(list->dataSize()));
    } else if (header_.length() > 0) {
        b.append(" - ").append(header_);
    }
    title_->setText(b.getString());
    BJ n(64);
    n.append(path_).append(" / ").append(navKind());
    nav_->setText(n.getString());
}

void RecordEditor::setPrevNext() {
    if (PB* list = list_.get()) ee_->checkEnabled(list->dataSize(), listsel_);
}

// An editor without a card layout has nothing that could cover it, so it counts as showing.
bool RecordEditor::cardShowing() const {
    LC* lc = lc_.get();
    return !lc || lc->getVisibleObject() == this;
}

// Returns false, with the edits still pending, when there is no store, the record is gone or
// confirmSave refuses. Otherwise the fields go into the record, the list line is renewed, and
// listeners are told after the editor is clean.
bool RecordEditor::applyEdits(const WeakRef<AA>* focus) {
    PL* pl = pl_.get();
    if (!pl) return false;
    Ref<PA> r = record();
    if (!r) {
        // Deleted by another window meanwhile: nothing is written, the edits stay pending.
        EditorMessages::info(*this, 114, {PA::getTitleMixed(kind_), EditorMessages::plain(id_)});
        return false;
    }
    if (!confirmSave(*r)) return false;
    // Looked up again because the record may have gone while confirmSave ran.
    r = record();
    if (!r) return false;
    saveFields(*r);
    // The line is replaced only if listLine supplies one and the list still has a line for this
    // id.
    if (PB* list = list_.get()) {
        CharArray line = listLine(*r);
        if (!line.isNull() && list->indexStartsWith(r->iid) >= 0) {
            list->setStartsWith(r->iid, line);
            list->repaintRow(r->iid);
        }
    }
    RecordEdits edits(*pl, this);
    {
        // Stamped and marked now; told once the editor stands clean, so that a listener that
        // looks at it sees the edits as saved.
        RecordEdits::Hold hold(edits);
        edits.change(*r);
    }
    state_.settle(focus);
    edits.changed(*r);
    saved(*r);
    return true;
}

bool RecordEditor::confirmLeave() {
    // No focus is passed, since the user is leaving. The second setClean clears whatever was
    // marked pending by the listeners or by saved(), which run after applyEdits has settled the
    // state.
    return state_.confirmLeave(*this, [this] {
        if (!pl_.get() || !applyEdits()) return false;
        setClean();
        return true;
    });
}

// listsel_ changes only once the target record is found, so position and shown record stay in
// step. At either end nothing is reloaded.
void RecordEditor::move(int action) {
    PB* list = list_.get();
    if (!list || list->dataSize() == 0) return;
    int to = browseStep(listsel_, list->dataSize(), action);
    if (to == listsel_) return;
    Ref<PA> r = EditorLines::find(pl_.get(), list->getId(to), kind_);
    if (!r) return;  // a line whose record is gone: the editor stays where it is
    listsel_ = to;
    load(r.get());
}

void RecordEditor::actionSignalled(Object* source, int action) {
    (void)source;
    if (!pl_.get()) return;
    switch (action) {
        case IT::FIRST:
        case IT::PREVIOUS:
        case IT::NEXT:
        case IT::LAST:
            if (confirmLeave()) move(action);
            return;
        // Leaving is confirmed first, then the card goes back if the stack has an entry, and the
        // fields are emptied under the ignore flag so that this does not leave the editor pending.
        case IT::RETURN: {
            if (!confirmLeave()) return;
            if (LC* lc = lc_.get(); lc && lc->stackSize() > 0) lc->backward();
            {
                FlagGuard quiet(ignoreFlag());
                loadFields(nullptr);
            }
            // Runs a copy, so a step that replaces returnStep_ does not destroy the function being
            // executed.
            if (std::function<void()> step = returnStep_) step();
            return;
        }
        case IT::APPLY: {
            // Must be read before applyEdits, whose messages can move the focus.
            WeakRef<AA> focus = EditState::focusBefore(*this);
            applyEdits(&focus);
            return;
        }
        case IT::RESET:
            // Only the fields are reloaded; titles, list and position are still right, so load is
            // not needed.
            if (state_.resetWith(*this, [this] {
                    if (Ref<PA> r = record()) reloadFields(*r);
                }))
                repaintDirect();
            return;
        default:
            return;
    }
}

void RecordEditor::genericSignalled(Object* source, int code) {
    (void)source;
    state_.heard(code);
}

void RecordEditor::keySignalled(int key, int modifiers, bool pressed) {
    (void)modifiers;
    state_.escape(*this, key, pressed, escOnPress_);
}

// Fields are first made editable or not by mode, then view-only mode locks the editor as a whole.
void RecordEditor::uiCalc() {
    AA::uiCalc();
    registerActionKey(this, EditState::ESC, 0, 3);
    setFieldsEditable(!viewonly_);
    if (viewonly_) ViewOnly::lock(*this);
}

// Forgetting the id makes record() find nothing, so a later Apply writes nothing. The id is kept
// if the store still has a record of another kind under it. The test for 0 keeps an editor without
// a record out of this.
void RecordEditor::personDeleted(const PJ& e) {
    if (e.getId1() == id_ && id_ != 0) {
        Ref<PA> r = pl_.get() ? pl_.get()->get(id_) : nullptr;
        if (!r || r->type == kind_) id_ = 0;
    }
}

}  // namespace stirpola
