// app/navigator/navigator_tab.h - the stand-in record tabs of the navigator until their
// editors fill them: each takes setFile, setCurrentPerson and changePending and shows
// its title; the report tab also shows a finished report handed to it.
#pragma once
#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "app/model/load_report.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/CV_text_viewer.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola {

/// Made by the navigator, which owns it; event thread only.
class NavigatorTab : public vexomir::AA {
public:
    explicit NavigatorTab(const vexomir::String& title, bool viewonly);
    const char* className() const override { return "NavigatorTab"; }

    void setFile(PL* pl) {
        pl_ = pl;
        clearReport();
    }
    PL* getFile() const { return pl_; }
    /// A new current record (or none) clears the report shown, as the report tab does.
    void setCurrentPerson(PA* r) {
        current_ = r ? r->iid : 0;
        ++calls_;
        clearReport();
    }
    /// The person editor's form with a list position.
    void setCurrentPerson(PA* r, int) { setCurrentPerson(r); }
    bool changePending() const { return pending_; }
    void setChangePending(bool b) { pending_ = b; }  // for tests
    int currentId() const { return current_; }
    int calls() const { return calls_; }
    const vexomir::String& title() const { return title_; }
    bool viewOnly() const { return viewonly_; }

    /// Shows a copy of the lines under the name in a read-only viewer in place of the title,
    /// until the next current record or file. Null lines do nothing.
    void setReport(const vexomir::Ref<LoadReport>& lines, const vexomir::String& name);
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
