// app/editors/R7_task_panel.cpp - R7, the task panel, and TaskForm, its task form.
#include "app/editors/R7_task_panel.h"

#include "app/editors/editor_support.h"
#include "app/model/PA_value_lists.h"
#include "app/model/QA_int_holder.h"
#include "app/model/RB_qualified_date.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace slot = rec::task::slot;

namespace {

Ref<CA> titled(const char* title, const Ref<AA>& child) {
    auto box = make<CA>(make<LA>());
    box->setBorder(String(title), AA::EMPTY);
    box->add(child, Constraint("G"));
    return box;
}

// A date that was never set gives an empty array instead of a null one.
CharArray dateText(const PA& r, bool start) {
    const RB& d = start ? *r.sdp : *r.edp;
    return d.date1.isNull() ? CharArray(0) : d.date1;
}

}  // namespace

TaskForm::TaskForm(LC* lc, bool viewonly)
    : RecordEditor(u'B', lc, viewonly, EditorButtons::text(QP::getInstance().R72),
                   EditorButtons::text(QP::getInstance().R7sz)) {
    auto left = make<CA>(make<LE>(M::GAP12));
    auto top = make<CA>(make<LD>(M::GAP8));
    auto boxes = make<CA>(make<LE>(M::GAP20));
    cm0_ = make<CM>();
    cm0_->setFontStyle(1);
    cm0_->setColourStyle(7);
    cm0_->setBorder(AA::STANDARD);
    cg3_ = make<CG>(3);
    cg3_->setNumericOnly(true);
    cg3_->addGenericReceiver(this);
    cg2_ = make<CG>(100);
    cg2_->addGenericReceiver(this);
    boxes->add(titled("Task Id", cm0_), Constraint("G"));
    boxes->add(titled("Priority", cg3_), Constraint("P"));
    boxes->add(titled("Description", cg2_), Constraint("P"));
    top->add(boxes, Constraint("G"));
    pl2ref_ = make<PB>(this, false, true, 20);
    pl2ref_->setTitle(String("This is used by"));
    top->add(pl2ref_, Constraint("G"));
    left->add(top, Constraint("P"));
    ef_ = make<EF>(String("Available Types"), String("Assigned Types"), false);
    // The left side offers the fixed category list; the assigned side comes from the record in
    // loadValues.
    ef_->setFixedList(PA::getTaskCategoryList());
    ef_->addGenericReceiver(this);
    left->add(ef_, Constraint("P"));
    ct1_ = make<CT>(String("Task Started"), u'T');
    ct2_ = make<CT>(String("Task Finished"), u'I');
    en1_ = make<EN>();
    en2_ = make<EN>();
    // The boxes report through addActionReceiver and are allowed to show as pending, so that a
    // tick can be marked as an unsaved edit like a typed date.
    for (const Ref<CT>& c : {ct1_, ct2_}) {
        c->addActionReceiver(this);
        c->setPendingAllowed(true);
    }
    for (const Ref<EN>& e : {en1_, en2_}) e->addGenericReceiver(this);
    auto row1 = make<CA>(make<LD>(M::GAP8));
    row1->add(ct1_, Constraint("G"));
    row1->add(en1_, Constraint("G"));
    left->add(row1, Constraint("P"));
    auto row2 = make<CA>(make<LD>(M::GAP8));
    row2->add(ct2_, Constraint("G"));
    row2->add(en2_, Constraint("G"));
    left->add(row2, Constraint("P"));
    r0_ = make<R0>(PA::getTitleMixed(u'B'), lc, viewonly);
    r0_->setMnemonics(u'd', u'L', u'U');
    left->add(r0_, Constraint("G"));
    body().add(left, Constraint("G"));
    ed_ = make<ED>(true, String("Log"), 5, this);
    body().add(ed_, Constraint("G"));
}

// Sets a box without the effects of a user's click: while the guard holds the flag,
// actionSignalled drops the toggle. Otherwise loading a started task would replace its stored date
// with today's.
void TaskForm::setBox(CT& box, bool ticked) {
    FlagGuard quiet(ignoreFlag());
    box.setSelected(ticked);
}

// Fills just the values that can be edited, for loadFields as well as for reloadFields. A null
// record blanks them.
void TaskForm::loadValues(PA* r) {
    if (!r) {
        cg2_->setChars();
        cg3_->setChars();
        ef_->setComposedList(nullptr);
        setBox(*ct1_, false);
        setBox(*ct2_, false);
        en1_->setChars();
        en2_->setChars();
        ed_->setChars();
        return;
    }
    cg2_->setChars(EditorLines::title(*r));
    cg3_->setText(String::valueOf(static_cast<int32_t>(r->peekIntValue(slot::PRIORITY))));
    Ref<BP> cats = r->peekLines(slot::CATEGORIES);
    ef_->setComposedList(cats.get());
    setBox(*ct1_, r->type3 != 0);
    en1_->setChars(dateText(*r, true));
    setBox(*ct2_, r->type4 != 0);
    en2_->setChars(dateText(*r, false));
    EditorNotes::load(*ed_, *r);
    // Must come after the fields are filled: this is the state that saveFields compares with to
    // find the user's changes.
    shown_.take(fields());
}

// The order is a contract with saveFields, which uses the positions: 0 description, 1 priority, 2
// started box, 3 start date, 4 finished box, 5 finish date. A field put in between shifts the
// numbers there.
std::vector<AA*> TaskForm::fields() const {
    return {cg2_.get(), cg3_.get(), ct1_.get(), en1_.get(), ct2_.get(), en2_.get()};
}

void TaskForm::loadFields(PA* r) {
    cm0_->setText(r ? String::valueOf(static_cast<int32_t>(r->iid)) : String(""));
    if (r) {
        ef_->reset();
        pl2ref_->setRefByList(getFile(), r->refby.ifHeld());
        r0_->setList(pathLabel()->getText(), r);
    } else {
        pl2ref_->setListData();
    }
    pl2ref_->setTitle(String("This is used by"));
    loadValues(r);
}

void TaskForm::setFile(PL* store) {
    RecordEditor::setFile(store);
    r0_->setFile(store);
}

void TaskForm::reloadFields(PA& r) {
    // A type typed into the chooser's box goes with the edits it made.
    ef_->reset();
    // The id, the used-by list and the sub-record panel are left as they are; loadFields fills
    // those.
    loadValues(&r);
}

void TaskForm::saveFields(PA& r) {
    // Each field is written only once it shows something else than the load put there: an
    // Apply of the notes alone makes no priority, category list or "--" date.
    std::vector<AA*> f = fields();
    auto changed = [&](size_t i) { return shown_.changedAt(i, f[i]); };
    if (changed(0) && r.user && r.user->size() > rec::task::user::DESCRIPTION)
        r.user->set(rec::task::user::DESCRIPTION,
                    EditorLines::entryText(EditorLines::title(r), cg2_->getChars(), 100));
    if (changed(1)) {
        // An empty field counts as 0 and a negative number is raised to 0, so -4 is stored as 0
        // and 7 as 7.
        int priority = cg3_->getLength() == 0 ? 0 : std::max(0, cg3_->getValue());
        r.getObjInt(slot::PRIORITY)->setInt(priority);
    }
    // The chooser is not among fields(), so it is compared with the record itself. A missing list
    // and an empty one count as equal: a task without categories gets no list when nothing was
    // chosen.
    Ref<BP> chosen = ef_->getComposedListBP();
    Ref<BP> held = r.peekLines(slot::CATEGORIES);
    bool noneChosen = !chosen || chosen->size() == 0, noneHeld = !held || held->size() == 0;
    if (noneChosen != noneHeld || (!noneChosen && !chosen->equals(*held))) {
        Ref<BP> lines = r.getObjLines(slot::CATEGORIES);
        // Emptied first, since append would otherwise add the chosen types to the old ones. If the
        // last type was taken away, the record keeps an empty list.
        lines->removeAll();
        if (chosen) lines->append(*chosen);
    }
    if (changed(2)) r.type3 = ct1_->isSelected() ? 1 : 0;
    // Dates and boxes are stored apart, so a date typed by hand is saved without its box being
    // touched.
    if (changed(3)) r.editSdp().date1 = en1_->getChars();
    if (changed(4)) r.type4 = ct2_->isSelected() ? 1 : 0;
    if (changed(5)) r.editEdp().date1 = en2_->getChars();
    // The saved state becomes the new basis, so a second Apply without edits writes none of these
    // six fields again.
    shown_.take(f);
    EditorNotes::save(*ed_, r);
    // The notes and the chooser are added here by hand because fields() leaves them out, yet their
    // pending marks must go as well.
    for (AA* f : std::initializer_list<AA*>{cg2_.get(), cg3_.get(), ct1_.get(), en1_.get(), ct2_.get(),
                                            en2_.get(), ed_.get(), ef_.get()}) {
        f->setPending(false);
        f->repaintDirect();
    }
}

void TaskForm::setFieldsEditable(bool editable) {
    ed_->setEditable(editable);
    // A view-only task is read whole: its texts, dates and boxes too.
    cg2_->setEditable(editable);
    cg3_->setEditable(editable);
    en1_->setEditable(editable);
    en2_->setEditable(editable);
    ct1_->setEnabled(editable);
    ct2_->setEnabled(editable);
}

CharArray TaskForm::listLine(PA& r) {
    return R7::taskLine(r);
}

// Keeps the rule that a finished task is also a started one. The box has already changed when this
// runs, so a refusal has to set it back: ticking Finished with Started clear beeps and unticks it,
// and clearing Started with Finished ticked beeps and ticks it again. An accepted tick puts in
// today's date, an accepted untick blanks the date.
void TaskForm::toggled(CT* box, bool ticked) {
    AB* ab = getABOrNull();
    // Without a root pane there is no date stamp, and a tick then leaves the date field empty.
    CharArray today = ab ? ab->getDateStamp() : CharArray(0);
    if (box == ct2_.get() && ticked) {
        if (!ct1_->isSelected()) {
            setBox(*ct2_, false);
            doBeep();
            return;
        }
        showTickDate(*en2_, today);
    } else if (box == ct1_.get() && ticked) {
        showTickDate(*en1_, today);
    } else if (box == ct1_.get()) {
        if (ct2_->isSelected()) {
            setBox(*ct1_, true);
            doBeep();
            return;
        }
        showTickDate(*en1_, CharArray());
    } else {
        showTickDate(*en2_, CharArray());
    }
}

void TaskForm::showTickDate(EN& date, const CharArray& text) {
    // The date the box put there is the user's edit too: it shows as pending with the box.
    date.setChars(text);
    date.setPending(true);
    date.repaintDirect();
}

void TaskForm::actionSignalled(Object* source, int action) {
    if (source == ct1_.get() || source == ct2_.get()) {
        // Toggles caused by setBox are ignored, so that loading a record or taking back a refused
        // click does not run the rules again.
        if (!ignoring() && (action == IT::TOGGLE_SELECTED || action == IT::TOGGLE_DESELECTED))
            toggled(static_cast<CT*>(source), action == IT::TOGGLE_SELECTED);
        return;
    }
    RecordEditor::actionSignalled(source, action);
}

R7::R7(LC* parentlc, bool viewonly)
    : AttachmentPanel(parentlc, viewonly, u'B', "Task", "TASKS", EditorButtons::text(QP::getInstance().R71), false) {
    form_ = make<TaskForm>(cards(), viewonly);
    addEditorCard(form_);
}

// Puts the task's id, its parent's id and its title in one row with two blanks between them. The
// form's listLine uses it too, so a saved task's row has the same make-up.
CharArray R7::taskLine(const PA& r) {
    BJ b(64);
    EditorLines::id(b, r.iid);
    b.append("  ");
    EditorLines::id(b, r.peekIntValue(slot::PARENT_TASK));
    b.append("  ");
    b.append(EditorLines::title(r));
    return b.getChars();
}

void R7::fillWholeFile(PL* store) {
    list()->setFileTaskList(store, 0);
}

void R7::fillAttached(PL* store, PA& current) {
    list()->setTaskList(store, current.taskid.ifHeld(), 0);
}

void R7::fillNew(PA& r) {
    if (r.user && r.user->size() > rec::task::user::DESCRIPTION)
        r.user->set(rec::task::user::DESCRIPTION, String("New Task"));
    // A new task starts with one empty notes line.
    r.editNotes().add(String(""));
}

bool R7::mayDelete(PA& r) {
    const BB& refby = *r.refby;
    // A task may be deleted when nothing refers to it, or when the current record is the single
    // reference. With current record 40, a list of just 40 leads to the question, while 40 and 41
    // lead to message 113 and a refusal.
    bool onlyCurrent = refby.size() == 1 && refby.get(0) == currentId();
    if (refby.size() > 0 && !onlyCurrent) {
        EditorMessages::info(*this, 113, {EditorMessages::plain(r.iid)});
        return false;
    }
    // Just a plain yes lets the delete go on; every other answer keeps the task.
    return EditorMessages::confirm(*this, 103, {EditorMessages::plain(r.iid)}) == PM::YES;
}

Ref<LinkDialog> R7::makeLinkDialog() {
    return make<RE>(cards(), viewOnly());
}

}  // namespace stirpola
