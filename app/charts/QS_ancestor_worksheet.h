// app/charts/QS_ancestor_worksheet.h - QS, the five-generation ancestor worksheet component: screen, print and PDF.
#pragma once

#include <memory>

#include "app/chartdraw/worksheet_page.h"
#include "app/reports/output/PH_printer.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/util/receiver_list.h"

namespace vexomir {
class Window;
}

namespace stirpola {

/// The ancestor worksheet of the tree window: an A4 page at screen resolution showing the
/// current person and four generations of parent couples (WorksheetPage), as scrollable content
/// of a scroll pane. It prints the page as one drawn page of the printer `PH` (which owns the
/// shared print settings, read before and written after every job) and writes it as a one-page PDF file named in a save dialog (opened in "PDF" under the working
/// folder, then in the folder last used; an existing file is replaced only when the user says
/// so). The screen, paper and PDF each get their own metrics (WorksheetMetrics): the screen's
/// are made at the first paint; the print's and the PDF's by every job. On the screen, a file
/// without a chosen person shows the empty form under the line "No individual currently
/// selected"; paper and PDF get the empty form alone.
///
/// Reads the store only (no record listener); holds its records by Ref. The owner frame is held
/// weakly and owns the dialogs. Generic receivers are held weakly; nothing sends to them. Event
/// thread only. The printer is made at the first print and kept.
class QS : public vexomir::AA, public vexomir::IG {
public:
    /// What the screen shows over the empty form while a file is attached and no person is chosen.
    static constexpr const char* NO_PERSON = "No individual currently selected";

    /// `frame`: the window whose dialogs these are; may be null.
    explicit QS(vexomir::Window* frame);
    ~QS() override;
    const char* className() const override { return "QS"; }

    /// Attaches a store (or none): no person, empty table, back to the origin, repainted.
    void setFile(const Ref<PL>& store);
    /// A person record becomes the person shown (anything else none); the same record again
    /// does nothing.
    void setCurrentPerson(const Ref<PA>& record);
    PA* getCurrentPerson() const { return page_.getCurrentPerson().get(); }
    const WorksheetPage& page() const { return page_; }
    void invalidateDiagram() {}
    void holdDiagram(bool) {}

    void uiColors(vexomir::IH& ih) override;
    void uiFonts(vexomir::IH& ih) override;
    void uiCalc() override { setPageSize(WorksheetPage::PAGESIZE); }
    bool getComponentPreferredSize(vexomir::Dimension& out) override;
    void paintBody(vexomir::Graphics& g) override;

    // IG
    void setScrollerX(vexomir::IF*) override {}
    void setScrollerY(vexomir::IF*) override {}
    vexomir::IF* getScrollerX() override { return nullptr; }
    vexomir::IF* getScrollerY() override { return nullptr; }
    /// The column pitch across, the box height down (of the screen metrics; 1 before the first paint).
    int getUnitIncrement(int orientation, int direction) override;
    int getWheelIncrement(int, int portalExtent) override { return wheelShare(portalExtent); }
    vexomir::Dimension getPortalPreferredSize() override;
    int searchFor(const vexomir::CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

    /// Prints the page: the print dialog (seeded from the print settings) and one page; a
    /// cancelled dialog prints and saves nothing. A print system that fails is told in a box.
    void printBody();
    /// Asks for a file name and writes the page as a one-page PDF file there (no extension added).
    void writePDF();

    void addGenericReceiver(vexomir::IR* r) { gl_.add(r); }
    void removeGenericReceiver(vexomir::IR* r) { gl_.remove(r); }
    void setGenericReceiverEnabled(bool on) { i2enabled_ = on; }
    void sendGenericEvent() {
        if (i2enabled_ && !gl_.empty()) gl_.send(this, -1);
    }

    /// The A4 page at this resolution, in pixels (793 x 1122 at 96).
    static vexomir::Dimension pageSize(int dpi);
    const WorksheetMetrics* screenMetrics() const { return paintparm_.get(); }
    const WorksheetMetrics* printMetrics() const { return printparm_.get(); }
    const WorksheetMetrics* pdfMetrics() const { return pdfparm_.get(); }
    const vexomir::String& pdfFolder() const { return pdfdir_; }
    /// The printer, once the first print made it; null before.
    PH* printer() const { return ph_.get(); }

private:
    void setPageSize(int format);
    void tell(const vexomir::String& title, const vexomir::String& text);

    WorksheetPage page_;
    std::unique_ptr<WorksheetMetrics> paintparm_, printparm_, pdfparm_;
    int pagesize_ = WorksheetPage::PAGESIZE;
    vexomir::Color colordraw1_ = vexomir::Color::black;
    vexomir::WeakRef<vexomir::Window> fr_;
    Ref<PH> ph_;
    vexomir::String pdfdir_;
    vexomir::ReceiverList gl_;
    bool i2enabled_ = false;
};

}  // namespace stirpola
