// app/editors/record_editor.cpp - RecordEditor: frame, titles, states, message 110, Esc and focus.
#include "app/editors/record_editor.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/services/frame_metrics.h"
#include "platform/event/events.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

namespace {
constexpr int ESC = 27;

Ref<CB> filler() {
    return make<CB>();
}
}  // namespace

RecordEditor::RecordEditor(char16_t kind, LC* lc, bool viewonly, const String& panelName, const String& sizing)
    : kind_(kind), lc_(lc), viewonly_(viewonly) {
    setLayoutManager(make<LE>(0));
    auto outer = make<CA>(make<LE>(M::GAP6));
    outer->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    add(outer, Constraint("G"));
    nav_ = make<CM>();
    nav_->setFontStyle(1);
    nav_->setColourStyle(7);
    nav_->setBorder(AA::STANDARD);
    add(nav_, Constraint("P"));

    auto buttons = make<CA>(make<LD>(M::GAP20));
    title_ = make<CM>();
    title_->setSizingText(sizing);
    ee_ = make<EE>();
    ee_->addActionReceiver(this);
    apply_ = EditorButtons::make(8, IT::APPLY, 1, false, this);
    apply_->setPendingWhenEnabled(true);
    reset_ = EditorButtons::make(9, IT::RESET, 1, false, this);
    reset_->setPendingWhenEnabled(true);
    return_ = EditorButtons::make(24, IT::RETURN, 1, true, this);
    panel_ = make<CM>(panelName, CM::RIGHT);
    buttons->add(title_, Constraint("P"));
    buttons->add(filler(), Constraint("G"));
    buttons->add(ee_, Constraint("P"));
    buttons->add(filler(), Constraint("G"));
    buttons->add(apply_, Constraint("P"));
    buttons->add(reset_, Constraint("P"));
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

void RecordEditor::setFile(PL* store) {
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    id_ = 0;
    list_ = WeakRef<PB>();
    listsel_ = -1;
}

Ref<PA> RecordEditor::record() const {
    return EditorLines::find(pl_.get(), id_, kind_);
}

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

void RecordEditor::load(PA* r) {
    id_ = r ? r->iid : 0;
    setTitles();
    {
        FlagGuard quiet(ignore_);
        loadFields(r);
    }
    setClean();
    remeasure(*this);
    repaintDirect();
}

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

void RecordEditor::setClean() {
    apply_->setEnabled(false);
    reset_->setEnabled(false);
    setPrevNext();
    return_->setEnabled(true);
}

bool RecordEditor::cardShowing() const {
    LC* lc = lc_.get();
    return !lc || lc->getVisibleObject() == this;
}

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
    r = record();
    if (!r) return false;
    saveFields(*r);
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
    if (focus) refocus(*focus);
    setClean();
    edits.changed(*r);
    saved(*r);
    return true;
}

bool RecordEditor::confirmLeave() {
    if (!apply_->isEnabled()) return true;
    int answer = EditorMessages::confirm(*this, 110);
    if (EditorMessages::stops(answer)) return false;
    if (!pl_.get() || !applyEdits()) return false;
    setClean();
    return true;
}

void RecordEditor::move(int action) {
    PB* list = list_.get();
    if (!list || list->dataSize() == 0) return;
    int last = list->dataSize() - 1;
    int to = listsel_;
    switch (action) {
        case IT::FIRST:
            if (listsel_ > 0) to = 0;
            break;
        case IT::PREVIOUS:
            if (listsel_ > 0) to = listsel_ - 1;
            break;
        case IT::NEXT:
            if (listsel_ >= 0 && listsel_ < last) to = listsel_ + 1;
            break;
        default:
            if (listsel_ >= 0 && listsel_ < last) to = last;
            break;
    }
    if (to == listsel_) return;
    Ref<PA> r = EditorLines::find(pl_.get(), list->getId(to), kind_);
    if (!r) return;  // a line whose record is gone: the editor stays where it is
    listsel_ = to;
    load(r.get());
}

void RecordEditor::actionSignalled(Object* source, int action) {
    (void)source;
    if (!pl_.get()) return;
    AB* ab = getABOrNull();
    switch (action) {
        case IT::FIRST:
        case IT::PREVIOUS:
        case IT::NEXT:
        case IT::LAST:
            if (confirmLeave()) move(action);
            return;
        case IT::RETURN: {
            if (!confirmLeave()) return;
            if (LC* lc = lc_.get(); lc && lc->stackSize() > 0) lc->backward();
            FlagGuard quiet(ignore_);
            loadFields(nullptr);
            return;
        }
        case IT::APPLY: {
            WeakRef<AA> focus(ab ? ab->getPreviousFocussedRecord() : nullptr);
            applyEdits(&focus);
            return;
        }
        case IT::RESET: {
            if (!reset_->isEnabled()) return;
            WeakRef<AA> focus(ab ? ab->getPreviousFocussedRecord() : nullptr);
            if (Ref<PA> r = record()) {
                FlagGuard quiet(ignore_);
                reloadFields(*r);
            }
            refocus(focus);
            setClean();
            repaintDirect();
            return;
        }
        default:
            return;
    }
}

void RecordEditor::genericSignalled(Object* source, int code) {
    (void)source;
    if (ignore_ || (code != IR::TEXT_CHANGED && code != IR::INDEX_VALUE_CHANGED)) return;
    markPending();
}

void RecordEditor::markPending() {
    apply_->setEnabled(true);
    reset_->setEnabled(true);
    ee_->setContentsEnabled(false);
    return_->setEnabled(false);
}

void RecordEditor::keySignalled(int key, int modifiers, bool pressed) {
    (void)modifiers;
    if (pressed || key != ESC) return;
    AB* ab = getABOrNull();
    WeakRef<AA> focus(ab ? ab->getCurrentFocussedRecord() : nullptr);
    reset_->doClick();
    refocus(focus);
}

void RecordEditor::uiCalc() {
    AA::uiCalc();
    registerActionKey(this, ESC, 0, 3);
    setFieldsEditable(!viewonly_);
}

void RecordEditor::personDeleted(const PJ& e) {
    if (e.getId1() == id_ && id_ != 0) {
        Ref<PA> r = pl_.get() ? pl_.get()->get(id_) : nullptr;
        if (!r || r->type == kind_) id_ = 0;
    }
}

}  // namespace stirpola
