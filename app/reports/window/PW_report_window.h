// app/reports/window/PW_report_window.h - PW, the report window: the navigator's "Reports" tab that runs,
// shows, sorts, prints and writes the reports of the ten report families.
#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "app/model/PA_record.h"
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/model/load_report.h"
#include "app/navigator/PB_record_list.h"
#include "app/navigator/navigator_page.h"
#include "app/reports/generators/report_families.h"
#include "app/reports/output/PH_printer.h"
#include "platform/event/listeners.h"
#include "toolkit/controls/CO_radio_button.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CQ_radio_group.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/EK_split_pane.h"
#include "toolkit/core/IE_veto_holder.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/IU_sort_receiver.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/EJ_file_viewer.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

struct LoadReportLinesFill;

/// The report window: the "Reports" tab of the navigator of one open file. A title row (the
/// combo box of the records that were current, most recent first, "none" last, and "Generate
/// Selected Report") over a split pane: ten family tabs ("General" ... "Tasks"), each listing
/// its generator's report names, above the results (page count, "Clear", "Print...", "Write
/// PDF...", "Write CSV..." and the never enabled "Select Highlighted Id" and "Save") and the
/// read-only text view with "Sort" and "Find".
///
/// What the navigator tells it: setFile (the file's store; none detaches), setCurrentPerson
/// (every change of the current record: a person, a couple or none for the whole file; it
/// clears the report shown, nothing is re-run), setReport (a finished report, such as the
/// GEDCOM load report, handed over after setFile on the event thread); what it asks:
/// changePending (always false: the window changes no record).
///
/// A run is synchronous on the event thread: the chosen family's generator fills the shared
/// line list, the view takes its lines (sharing the arrays), the page count and the sort state
/// follow. A failed run (the generator's error, a line too long for its buffer, memory) shows
/// its "Produce Requested Report" box and leaves the window usable; while a run (and its box)
/// lasts the tabs refuse to change. The PDF and CSV actions write through ReportPdf and
/// ReportCsv (app/reports/output), the print action through the printer PH, made at the first
/// print; none of them changes the lines shown.
///
/// Ownership: owned by its navigator; owns its parts, the generators (ReportFamilies) and the
/// printer; keeps the store alive while attached and the current record by a Ref (so a record
/// deleted meanwhile still reports). Boxes, file dialogs, the sort dialog and the print dialog
/// are modal and owned by the frame that holds the window (none while it is not in a window).
/// Event thread only. Sends nothing.
class PW : public vexomir::AA,
           public PK,
           public vexomir::IT,
           public vexomir::IR,
           public vexomir::IU,
           public vexomir::IE,
           public vexomir::WindowListener,
           public NavigatorPage {
public:
    static constexpr int GENERATE = vexomir::IT::GENERATE, SELECT = vexomir::IT::SELECT,
                         CLEAR = vexomir::IT::CLEAR, SAVE = vexomir::IT::SAVE, PRINT = vexomir::IT::PRINT,
                         WRITEPDF = vexomir::IT::WRITEPDF, WRITECSV = vexomir::IT::WRITECSV,
                         SORT = vexomir::IT::SORT, CLOSE = vexomir::IT::CLOSE;
    static constexpr int FAMILIES = 10;

    PW();
    ~PW() override;
    const char* className() const override { return "PW"; }

    // ---- what the navigator's Reports tab calls ----
    /// Attaches the window and every generator to the store (null detaches): selections are
    /// forgotten, the current record becomes none, nothing is shown, every button is off.
    void setFile(PL* store) override;
    PL* getFile() const { return persons_.get(); }
    /// The navigator's new current record (a person, a couple, or null for the whole file): its
    /// id goes to the front of the combo box unless it is there already, and the report shown
    /// is cleared.
    void setCurrentPerson(PA* record) override;
    /// The id of the current record, 0 for none.
    int currentId() const override { return currper_ ? currper_->iid : 0; }
    vexomir::AA& component() override { return *this; }
    /// Shows finished lines under `name` (the view shares the arrays; the list is not kept):
    /// "Clear", "Print..." and "Write PDF..." on, "Sort" on when there are lines. Null shows an
    /// empty report.
    void setReport(const vexomir::Ref<vexomir::BH>& lines, const vexomir::String& name);
    /// The same for lines shown as the report `report` (its card and CSV mark count).
    void setReport(const vexomir::Ref<vexomir::BH>& lines, const ReportEntry& report);
    /// The GEDCOM load report under the loaded file's name. Null does nothing.
    void setReport(const vexomir::Ref<LoadReport>& report, const vexomir::String& name) override;
    /// The same with the lines made a run at a time until `until`; true once shown.
    bool showReport(const vexomir::Ref<LoadReport>& report, const vexomir::String& name,
                    std::chrono::steady_clock::time_point until) override;
    /// The window holds no unsaved change.
    bool changePending() const override { return false; }

    // ---- the actions ----
    void actionSignalled(vexomir::Object* source, int action) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void sortSignalled(vexomir::Object* source) override;
    bool veto(vexomir::Object*) override { return reportrunning_; }
    void personSelected(const PJ& e) override;
    void windowClosing(vexomir::WindowEvent& e) override;
    void windowClosed(vexomir::WindowEvent& e) override;
    void uiCalc() override;
    /// The page-count text of the lines shown: "(n Pages)" of `perPage` lines after `header`.
    vexomir::String getPageCount(int perPage, int header) const;

    // ---- parts and state, for the navigator's tests and the lead's hook-up ----
    vexomir::CH* getTabs() const { return ch_.get(); }
    PB* getList(int family) const { return pl_[family].get(); }
    int getRemembered(int family) const { return plsel_[family]; }
    vexomir::EA* getCombo() const { return ea_.get(); }
    vexomir::EJ* getView() const { return ej_.get(); }
    vexomir::CM* getPageCountField() const { return lab2b_.get(); }
    vexomir::CP* button(int action) const;
    const vexomir::String& getReportName() const { return rname_; }
    /// The row of the report shown (a default entry when nothing is shown).
    const ReportEntry& getReportShown() const { return report_; }
    bool isRunning() const { return reportrunning_; }
    const ReportFamilies& families() const { return families_; }
    vexomir::AD* getSortDialog() const { return sw_.get(); }
    vexomir::CO* sortOption(int i) const;  ///< 1 Ascending, 2 Descending, 3 Id, 4 Value
    vexomir::CP* sortButton(int i) const {
        return i == 1 ? cp1_.get() : cp2_.get();
    }  ///< 1 Sort, 2 Close Window
    PH* getPrinter() const { return ph_.get(); }
    /// Default folders of the save dialogs (the last used after a file was chosen).
    const vexomir::String& pdfFolder() const { return pdfdir_; }
    const vexomir::String& csvFolder() const { return csvdir_; }
    /// Tests: called inside every run just before the generator, with the family and index;
    /// what it throws is handled as the generator's failure.
    void setRunProbe(std::function<void(int family, int index)> probe) { probe_ = std::move(probe); }

private:
    void run();
    void clear();
    void writePdf();
    void writeCsv();
    void print();
    void sortShown();
    void closeSortDialog();
    /// The save dialog of the PDF and CSV outputs: the chosen path, or null (the box said why).
    vexomir::String choosePath(const vexomir::String& title, vexomir::String& folder);
    void showLines(const vexomir::Ref<vexomir::BH>& lines);
    /// showLines a part at a time (CV::setCharsNoCopyPart): true once shown. With `take` the
    /// list itself becomes the view's rows (CV::takeRowsPart) and is not to be changed again.
    bool showLinesPart(vexomir::TextRowsFill& f, const vexomir::Ref<vexomir::BH>& lines,
                       std::chrono::steady_clock::time_point until, bool take = false);
    /// setReport(lines, report) with the lines taken into the view a part at a time: true once
    /// shown.
    bool showReportLines(vexomir::TextRowsFill& f, const vexomir::Ref<vexomir::BH>& lines,
                         const ReportEntry& report, std::chrono::steady_clock::time_point until,
                         bool take = false);
    void showInfo(const vexomir::String& title, const vexomir::String& text);
    bool confirm(const vexomir::String& title, const vexomir::String& text);
    vexomir::Window* owner() const;
    vexomir::Ref<vexomir::BH> shown() const;
    void enable(std::initializer_list<vexomir::CP*> buttons, bool on);

    vexomir::Ref<PL> persons_;
    vexomir::Ref<PA> currper_;
    ReportFamilies families_;
    vexomir::Ref<vexomir::CP> brun_, bclear_, bsave_, bprint_, bpdf_, bcsv_, bsel_;
    vexomir::Ref<vexomir::CA> ca0_, ca2_, ca2b_;
    vexomir::Ref<vexomir::EA> ea_;
    vexomir::Ref<vexomir::CM> lab2b_;
    vexomir::Ref<vexomir::CH> ch_;
    vexomir::Ref<PB> pl_[FAMILIES];
    int plsel_[FAMILIES];
    vexomir::Ref<vexomir::EJ> ej_;
    vexomir::Ref<vexomir::EK> sp_;
    vexomir::String rname_;  // null: nothing shown
    ReportEntry report_;     // the row of the report shown: its card and CSV mark
    vexomir::String sorttitle_{""};
    int sorta_ = -1, sortb_ = -1;
    bool reportrunning_ = false;
    /// The load report's lines being made by showReport, and that report; then the same list
    /// being taken into the view as its rows.
    std::unique_ptr<LoadReportLinesFill> reportfill_;
    vexomir::TextRowsFill reportview_;
    vexomir::Ref<LoadReport> reportfillof_;
    vexomir::Ref<PH> ph_;
    vexomir::String pdfdir_, csvdir_, savedir_;
    // The sort dialog, built anew at each opening.
    vexomir::Ref<vexomir::AD> sw_;
    vexomir::Ref<vexomir::CQ> cq1_, cq2_;
    vexomir::Ref<vexomir::CO> co1_, co2_, co3_, co4_;
    vexomir::Ref<vexomir::CP> cp1_, cp2_;
    std::function<void(int, int)> probe_;
};

}  // namespace stirpola
