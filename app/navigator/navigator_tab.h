// app/navigator/navigator_tab.h - NavigatorTab, the placeholder page of a navigator tab until its
// editor fills it: it keeps the file, the current record and pending changes and shows its title;
// the report tab also shows a finished report handed to it.
#pragma once
#include "app/navigator/navigator_page.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/CV_text_viewer.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola {

/// The placeholder page of a tab (NavigatorPages makes it for a tab without its editor). Made by
/// the navigator, which owns it; event thread only. The store may be null.
class NavigatorTab : public vexomir::AA, public NavigatorPage {
public:
    explicit NavigatorTab(const vexomir::String& title, bool viewonly);
    const char* className() const override { return "NavigatorTab"; }

    vexomir::AA& component() override { return *this; }
    void setFile(PL* pl) override {
        pl_ = pl;
        clearReport();
    }
    PL* getFile() const { return pl_; }
    /// A new current record (or none) clears the report shown, as the report tab does.
    void setCurrentPerson(PA* r) override {
        current_ = r ? r->iid : 0;
        ++calls_;
        clearReport();
    }
    bool changePending() const override { return pending_; }
    void setChangePending(bool b) { pending_ = b; }  // for tests
    int currentId() const override { return current_; }
    /// How many times it was told of a current record.
    int calls() const { return calls_; }
    const vexomir::String& title() const { return title_; }
    bool viewOnly() const { return viewonly_; }

    /// Shows a copy of the lines under the name in a read-only viewer in place of the title,
    /// until the next current record or file. Null lines do nothing.
    void setReport(const vexomir::Ref<LoadReport>& lines, const vexomir::String& name) override;
    /// The name of the report shown; null when none is shown.
    const vexomir::String& reportName() const { return reportname_; }
    /// The viewer of the report shown; null when none is shown.
    vexomir::CV* reportViewer() const { return reportname_.isNull() ? nullptr : viewer_.get(); }

private:
    void clearReport();
    void show(const vexomir::Ref<vexomir::AA>& page);

    vexomir::String title_;
    bool viewonly_;
    PL* pl_ = nullptr;
    int current_ = 0;
    int calls_ = 0;
    bool pending_ = false;
    vexomir::Ref<vexomir::CM> text_;
    vexomir::Ref<vexomir::CV> viewer_;
    vexomir::Ref<vexomir::EM> scroller_;
    vexomir::Ref<vexomir::CM> heading_;  // the report's name, above the viewer
    vexomir::Ref<vexomir::AA> report_;
    vexomir::String reportname_;
};

}  // namespace stirpola
