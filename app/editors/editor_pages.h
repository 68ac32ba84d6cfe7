// app/editors/editor_pages.h - AttachmentTabPage, the navigator page of the Notes and Tasks tabs: an
// attachment panel told the file and the current record by the navigator.
#pragma once
#include "app/editors/attachment_panel.h"
#include "app/navigator/navigator_page.h"

namespace stirpola {

/// The page of a navigator tab that shows one attachment panel (RM for Notes, R7 for Tasks)
/// filling the page. The navigator owns the page, the page owns the panel; the panel keeps ids
/// only. Event thread only.
class AttachmentTabPage : public vexomir::AA, public NavigatorPage {
public:
    explicit AttachmentTabPage(const vexomir::Ref<AttachmentPanel>& panel);
    const char* className() const override { return "AttachmentTabPage"; }
    vexomir::AA& component() override { return *this; }
    void setFile(PL* store) override;
    void setCurrentPerson(PA* record) override { panel_->setCurrentPerson(record); }
    int currentId() const override { return panel_->currentId(); }
    bool changePending() const override { return panel_->changePending(); }
    void applyChanges() override;
    void resetChanges() override;
    AttachmentPanel* panel() const { return panel_.get(); }

    /// A page with a new notes panel and one with a new task panel.
    static vexomir::Ref<NavigatorPage> notes(bool viewonly);
    static vexomir::Ref<NavigatorPage> tasks(bool viewonly);

private:
    vexomir::Ref<AttachmentPanel> panel_;
};

}  // namespace stirpola
