// app/editors/events/owned_editor.cpp - OwnedEditor: the owner, the notes and the reload.
#include "app/editors/events/owned_editor.h"

#include <limits>

#include "app/editors/editor_support.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

Ref<PA> OwnedEditor::owner() const {
    PL* pl = getFile();
    if (!pl) return nullptr;
    auto holder = [&](int id) -> Ref<PA> {
        Ref<PA> r = id > 0 ? pl->get(id) : nullptr;
        return r && (r->type == u'D' || r->type == u'E') ? r : nullptr;
    };
    if (ownerid_ > 0) return holder(ownerid_);
    // Opened by a panel that names no owner: the first person or couple that holds the record.
    if (Ref<PA> r = record())
        for (int k = 0; k < r->refby->size(); k++)
            if (Ref<PA> o = holder(r->refby->get(k))) return o;
    return nullptr;
}

Ref<PA> OwnedEditor::held(const PA* r) const {
    PL* pl = getFile();
    return r && pl ? pl->get(r->iid) : nullptr;
}

void OwnedEditor::setFile(PL* store) {
    RecordEditor::setFile(store);
    ownerid_ = 0;
}

void OwnedEditor::reload() {
    Ref<PA> r = record();
    if (!r) return;
    {
        FlagGuard quiet(ignoreFlag());
        loadFields(r.get());
    }
    setClean();
    repaintDirect();
}

Ref<CA> OwnedEditor::buildNotesRow(const char* sizing, bool picture) {
    notesRow_ = make<CA>(make<LD>(0));
    pictureColumn_ = make<CA>(make<LE>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String(sizing));
    pictureColumn_->add(label, Constraint("P"));
    if (picture) {
        picture_ = make<CC>();
        picture_->setScaleToFit(true);
        picture_->setAlignment(3);  // bottom
        picture_->setBorder(String(), AA::EMPTY, 0, 0, 0, FrameMetrics::GAP8);
        pictureColumn_->add(picture_, Constraint("G"));
    }
    notesRow_->add(pictureColumn_, Constraint("P"));
    notes_ = make<ED>(2, this);
    notesRow_->add(notes_, Constraint("G"));
    return notesRow_;
}

void OwnedEditor::sizeNotesRow(AA& form) {
    if (!notesRow_) return;
    notesForm_ = WeakRef<AA>(&form);
    fitBeneath(*notesRow_, form, *notes_);
}

void OwnedEditor::doLayout() {
    // The form's cells are sized by its own calculation, which a theme walk runs after this
    // editor's: the row follows the form's width as it is when the editor is laid out.
    if (AA* form = notesForm_.get(); form && notesRow_) {
        const Dimension was = notesRow_->getPreferredSize();
        fitBeneath(*notesRow_, *form, *notes_);
        // The containers between the row and the editor measured the row's old size.
        if (notesRow_->getPreferredSize() != was)
            for (AA* c = notesRow_->getParent(); c && c != this; c = c->getParent()) c->invalidate();
    }
    RecordEditor::doLayout();
}

bool OwnedEditor::leaveOnDelete(const PJ& e) {
    Ref<PA> r = record();
    if (!r || e.getId1() != r->iid) return false;
    applyButton()->setEnabled(false);
    resetButton()->setEnabled(false);
    if (cardShowing() && isShowing()) returnButton()->doClick();
    return true;
}

void OwnedEditor::loadNotes(const PA* r) {
    ED& ed = *notes_;
    if (!r) {
        ed.setChars();
        return;
    }
    EditorNotes::load(ed, *r);
}

void OwnedEditor::saveNotes(PA& r) {
    EditorNotes::save(*notes_, r);
    notes_->repaintDirect();
}

void OwnedEditor::logAction(const String& panel, int code) {
    RunLog::line(panel.toUtf8() + " unrecognised Action Value: " + std::to_string(code));
}

bool OwnedEditor::patternAction(int code) {
    switch (code) {
        case IT::FIRST:
        case IT::PREVIOUS:
        case IT::NEXT:
        case IT::LAST:
        case IT::RETURN:
        case IT::APPLY:
        case IT::RESET:
            return true;
        default:
            return false;
    }
}

}  // namespace stirpola
