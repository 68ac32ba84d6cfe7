// app/editors/RM_notes_panel.cpp - RM, the notes panel, and NotesCard, its editor card.
#include "app/editors/RM_notes_panel.h"

#include "app/editors/R7_task_panel.h"
#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

namespace {
// Both captions are sized by the same text rather than by their own, so the title field and the
// notes editor beside them start at the same left edge.
Ref<CM> boldLabel(const char* text) {
    auto l = make<CM>(String(text), CM::LEFT);
    l->setFontStyle(1);
    l->setSizingText(String("Notes   "));
    return l;
}
}  // namespace

NotesCard::NotesCard(LC* lc, bool viewonly)
    : RecordEditor(u'C', lc, viewonly, EditorButtons::text(QP::getInstance().RM2),
                   EditorButtons::text(QP::getInstance().RMsz)) {
    auto left = make<CA>(make<LE>(0));
    auto titleRow = make<CA>(make<LD>(0));
    desc_ = make<CG>(100);
    desc_->addGenericReceiver(this);
    titleRow->add(boldLabel("Title"), Constraint("P"));
    titleRow->add(desc_, Constraint("G"));
    left->add(titleRow, Constraint("P"));
    auto notesRow = make<CA>(make<LD>(0));
    ednotes_ = make<ED>(2, this);
    ednotes_->setPreferredSize(M::DPI * 5, 0);
    notesRow->add(boldLabel("Notes"), Constraint("P"));
    notesRow->add(ednotes_, Constraint("G"));
    left->add(notesRow, Constraint("G"));
    // The side column keeps what its list titles and the evidence buttons need; the title and
    // notes column gives way for it (a font step too large for the window).
    auto fit = make<FittingRow>(M::GAP3);
    body().setLayoutManager(fit);
    body().add(left, Constraint("P"));
    auto right = make<CA>(make<LE>(M::GAP6));
    pl2refby_ = make<PB>(this, false, true, 20);
    pl2refby_->setTitle(String("This is referenced by"));
    pl2refby_->setSizingLines(8);
    right->add(pl2refby_, Constraint("P"));
    r1_ = make<R1>(lc, viewonly);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("G"));
    fit->yields(left.get());
    fit->least(right.get(), [right = right.get(), list = pl2refby_.get(), r1 = r1_.get()] {
        return FittingRow::sideWidth(*right, FittingRow::titleWidth(*list), *r1);
    });
}

void NotesCard::uiCalc() {
    RecordEditor::uiCalc();
    // An entry field asks for the width of its text: a long title would widen the column and
    // take the side column's room. It asks for the width of an empty field instead, the same for
    // every title.
    if (desc_->getFont()) desc_->setPreferredSize(desc_->getSizeFor(String(std::string(32, 'm'))));
}

// Used for a first load and for a reload alike. A null record empties both fields, so nothing of
// the former record stays on the card.
void NotesCard::loadText(PA* r) {
    if (!r) {
        desc_->setChars();
        ednotes_->setChars();
        return;
    }
    desc_->setChars(EditorLines::title(*r));
    EditorNotes::load(*ednotes_, *r);
}

// Besides the text, this fills the list of referring records and hands the record to the evidence
// panel. With a null record the reference list is emptied instead.
void NotesCard::loadFields(PA* r) {
    loadText(r);
    if (r) {
        pl2refby_->setRefByList(getFile(), r->refby.ifHeld());
        r1_->setList(pathLabel()->getText(), r, r);
    } else {
        pl2refby_->setListData();
    }
    pl2refby_->setTitle(String("This is referenced by"));
}

void NotesCard::showTitle(const String& title) {
    // The guard covers the whole method, so a change signal raised by setText arrives while the
    // ignore flag is set.
    FlagGuard quiet(ignoreFlag());
    desc_->setText(title);
}

void NotesCard::genericSignalled(Object* source, int code) {
    if (!cardShowing()) return;
    RecordEditor::genericSignalled(source, code);
}

// The evidence panel keeps a file of its own and has to follow each change of file made to the
// card.
void NotesCard::setFile(PL* store) {
    RecordEditor::setFile(store);
    r1_->setFile(store);
}

// Refreshes title and notes only; the reference list and the evidence panel stay as loadFields
// left them.
void NotesCard::reloadFields(PA& r) {
    loadText(&r);
}

// The title is written only if the record's user values reach as far as the TITLE slot; a record
// with fewer keeps what it has. The limit of 100 passed here matches the one the title field was
// made with.
void NotesCard::saveFields(PA& r) {
    if (r.user && r.user->size() > rec::notesrecord::user::TITLE)
        r.user->set(rec::notesrecord::user::TITLE,
                    EditorLines::entryText(EditorLines::title(r), desc_->getChars(), 100));
    EditorNotes::save(*ednotes_, r);
    // The pending marks are dropped only once both values are in the record, and the fields are
    // then redrawn to match.
    desc_->setPending(false);
    ednotes_->setPending(false);
    desc_->repaintDirect();
    ednotes_->repaintDirect();
}

void NotesCard::setFieldsEditable(bool editable) {
    desc_->setEditable(editable);
    ednotes_->setEditable(editable);
}

CharArray NotesCard::listLine(PA& r) {
    return EditorLines::plainLine(r);
}

// The base constructor has made the card layout by the time cards() is called for the editor card.
// The final argument asks for the task list button, whose clicks extraAction answers.
RM::RM(LC* parentlc, bool viewonly)
    : AttachmentPanel(parentlc, viewonly, u'C', "Notes", "NOTES Records", EditorButtons::text(QP::getInstance().RM1),
                      true) {
    card_ = make<NotesCard>(cards(), viewonly);
    addEditorCard(card_);
}

// R7 is only forward declared in the header, so the destructor is defined here, where the full
// type is known to the Ref that releases it.
RM::~RM() = default;

// Edits in the task panel count as the notes panel's own. r7_ is null until the task list is first
// opened.
bool RM::changePending() const {
    return card_->changePending() || (r7_ && r7_->changePending());
}

CharArray RM::line(PA& r) const {
    return EditorLines::plainLine(r);
}

void RM::fillWholeFile(PL* store) {
    list()->setFileNotesList(store);
}

void RM::fillAttached(PL* store, PA& current) {
    list()->setNotesList(store, current.noteid.ifHeld());
}

// Runs before the new record gets its row in the list, so the row already shows the default title.
// The record also starts with one empty note line.
void RM::fillNew(PA& r) {
    if (r.user && r.user->size() > rec::notesrecord::user::TITLE)
        r.user->set(rec::notesrecord::user::TITLE, String("New Notes Record"));
    r.editNotes().add(String(""));
    card_->showTitle(String("New Notes Record"));
}

// Only an explicit YES lets the deletion go on; every other answer keeps the record.
bool RM::mayDelete(PA& r) {
    return EditorMessages::confirm(*this, 104, {String("Notes"), EditorMessages::plain(r.iid)}) == PM::YES;
}

Ref<LinkDialog> RM::makeLinkDialog() {
    return make<RN>(cards(), viewOnly());
}

// A task panel not made yet needs nothing here: extraAction gives it the current file when it
// makes it.
void RM::fileChanged(PL* store) {
    if (r7_) r7_->setFile(store);
}

// True means the click is used up and the common handling is skipped, which also holds when no
// record is selected. The source has to be compared because the View button sends the same SELECT
// action.
bool RM::extraAction(Object* source, int action) {
    if (source != taskListButton().get() || action != IT::SELECT) return false;
    Ref<PA> r = selectedRecord();
    if (!r) return true;
    if (!r7_) {
        r7_ = make<R7>(cards(), viewOnly());
        r7name_ = addCard(r7_, "R7");
        r7_->setFile(getFile());
    }
    // Done at every opening, not just the first, because the panel is kept and the selected notes
    // record may be another one by now.
    r7_->setCurrentPerson(r.get(), pathLabel());
    cards()->forward(r7name_);
    return true;
}

}  // namespace stirpola
