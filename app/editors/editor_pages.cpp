// app/editors/editor_pages.cpp - AttachmentTabPage: the Notes and Tasks tabs of the navigator.
#include "app/editors/editor_pages.h"

#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "toolkit/core/LA_single_child_layout.h"

namespace stirpola {

using namespace vexomir;

AttachmentTabPage::AttachmentTabPage(const Ref<AttachmentPanel>& panel) : panel_(panel) {
    setLayoutManager(make<LA>());
    add(panel_, Constraint("G"));
}

// The store goes in first and no record is shown after it, so the page does not stay on a record
// chosen from the previous store.
void AttachmentTabPage::setFile(PL* store) {
    panel_->setFile(store);
    panel_->setCurrentPerson(nullptr);
}

// Sends the editor the action of its own Apply button, so a save asked for by the navigator runs
// the same path as a click. With nothing pending, no action is sent.
void AttachmentTabPage::applyChanges() {
    RecordEditor& e = panel_->editor();
    if (e.changePending()) e.actionSignalled(e.applyButton(), IT::APPLY);
}

void AttachmentTabPage::resetChanges() {
    RecordEditor& e = panel_->editor();
    if (e.changePending()) e.actionSignalled(e.resetButton(), IT::RESET);
}

Ref<NavigatorPage> AttachmentTabPage::notes(bool viewonly) {
    return make<AttachmentTabPage>(make<RM>(viewonly));
}

Ref<NavigatorPage> AttachmentTabPage::tasks(bool viewonly) {
    return make<AttachmentTabPage>(make<R7>(viewonly));
}

}  // namespace stirpola
