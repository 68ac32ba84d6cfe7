// app/editors/events/global_editor.cpp - GlobalEditor: message 137, Reset, the picture and the run log.
#include "app/editors/links/thumbnail_cache.h"
#include "app/editors/events/global_editor.h"

#include "app/editors/editor_support.h"
#include "app/editors/evidence/evidence_scroll.h"
#include "app/editors/fitting_row.h"
#include "app/editors/record_picture.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/AB_root_pane.h"

namespace stirpola {

using namespace vexomir;

// Puts a question before the save of a shared record and handles Reset, picture changes and
// unknown action codes ahead of the base editor. Reset and a refused save both end in cancel(),
// which brings the stored values back. The record word is kept as a plain pointer, so the text
// passed in must outlive the editor.
GlobalEditor::GlobalEditor(char16_t kind, LC* lc, bool viewonly, int panelKey, int sizingKey, const char* word)
    : OwnedEditor(kind, lc, viewonly, EditorButtons::text(panelKey), EditorButtons::text(sizingKey)),
      panel_(EditorButtons::text(panelKey)), word_(word) {
    r1_ = make<R1>(lc, viewonly, true);
}

void GlobalEditor::setFile(PL* store) {
    OwnedEditor::setFile(store);
    r1_->setFile(store);
}

bool GlobalEditor::confirmSave(PA& r) {
    // With one referring record the save goes on unasked; from two on the question comes. On a
    // refusal cancel() has already run when false is returned.
    if (r.refby->size() > 1) {
        int answer = EditorMessages::confirm(*this, 137, {String(word_)});
        if (EditorMessages::stops(answer)) {
            cancel();
            return false;
        }
    }
    return true;
}

void GlobalEditor::cancel() {
    if (Ref<PA> r = record()) {
        // The guard covers just the reload of the fields and ends with this block, before
        // setClean. With no record only the state is reset.
        FlagGuard quiet(ignoreFlag());
        reloadFields(*r);
    }
    setClean();
    repaintDirect();
}

void GlobalEditor::showPicture(PA* record) {
    // The global event and global address editors keep the pictures of their records in the
    // caches they share for the whole run.
    if (CC* cc = pictureView())
        RecordPicture::show(*cc, getFile(), record,
                            kind() == u'T' ? ThumbnailCache::p3cache() : ThumbnailCache::p4cache());
}

void GlobalEditor::actionSignalled(Object* source, int action) {
    if (!getFile()) return;
    if (action == IT::RESET) {
        AB* ab = getABOrNull();
        // Noted before cancel() reloads the fields, so that focus can be put back afterwards; the
        // weak reference does not keep the component alive.
        WeakRef<AA> focus(ab ? ab->getPreviousFocussedRecord() : nullptr);
        cancel();
        refocus(focus);
        return;
    }
    // A code the pattern does not know is logged here and does not reach the base method.
    if (!patternAction(action)) {
        logAction(panel_, action);
        return;
    }
    RecordEditor::actionSignalled(source, action);
}

void GlobalEditor::personChanged(const PJ& e) {
    PL* pl = getFile();
    if (!pl || e.getSource() == this) return;
    Ref<PA> changed = pl->get(e.getId1());
    if (!changed) return;
    Ref<PA> shown = record();
    // Tested before the id comparison below; otherwise a picture set for the shown record would
    // reload the whole editor and replace its edits.
    if (e.getSource() == r1_.get()) {
        showPicture(shown.get());
        if (CA* c = pictureColumn()) c->repaintDirect();
        return;
    }
    if (shown && changed->iid == shown->iid) reload();
}

void GlobalEditor::besideForm(const Ref<AA>& form, const Ref<AA>& side, std::function<int()> sideLeast,
                              bool scrolls) {
    auto fit = make<FittingRow>(FrameMetrics::GAP3);
    CA* row = &body();
    if (scrolls) {
        auto columns = make<CA>(fit);
        body().add(make<EvidenceScroll>(columns, false), Constraint("G"));
        // From here on both cases are the same: the columns go into the scrolled container or
        // straight into the body, whichever has the fitting layout.
        row = columns.get();
    } else {
        body().setLayoutManager(fit);
    }
    row->add(form, Constraint("P"));
    row->add(side, Constraint("G"));
    fit->yields(form.get());
    // The least width is passed as a function, so it can be measured afresh when asked for. It
    // captures plain pointers, so the side column and the evidence panel must live as long as the
    // layout may call it.
    fit->least(side.get(), [side = side.get(), r1 = r1_.get(), sideLeast = std::move(sideLeast)] {
        return FittingRow::sideWidth(*side, sideLeast(), *r1);
    });
}

}  // namespace stirpola
