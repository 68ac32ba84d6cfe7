// app/charts/QS_ancestor_worksheet.cpp - QS, the ancestor worksheet component: painting, printing, PDF output.
#include "app/charts/QS_ancestor_worksheet.h"

#include "app/reports/output/open_data_files.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/file_chooser.h"
#include "platform/io/file.h"
#include "platform/window/file_dialog.h"
#include "platform/window/window.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IH_theme.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using vexomir::Color;
using vexomir::Dimension;
using vexomir::File;
using vexomir::Font;
using vexomir::Graphics;
using vexomir::make;
using vexomir::String;
using Target = WorksheetPage::Target;

namespace {
// Asked once and kept for the life of the program, so page size and screen metrics always use the
// same resolution.
int screenDpi() {
    static const int dpi = vexomir::FB::getScreenResolution();
    return dpi;
}
}  // namespace

// The folder is worked out here, once; a later change of the user folder does not move it, but
// writePDF replaces it with the folder chosen in its dialog.
QS::QS(vexomir::Window* frame) : fr_(frame) {
    pdfdir_ = FrameSettings::userdir() + String("/PDF/");
}

// The format tables hold hundredths of an inch. Multiplying before dividing loses less than a
// pixel: 250 at 96 dpi gives 24000 / 100 = 240, where dividing first would give 2 * 96 = 192.
Dimension QS::pageSize(int dpi) {
    return Dimension(SA::FMTX[WorksheetPage::PAGESIZE] * dpi / 100, SA::FMTY[WorksheetPage::PAGESIZE] * dpi / 100);
}

// The entry is keyed by this component's address, so it has to go before the object does.
QS::~QS() { OpenDataFiles::attach(this, nullptr); }

void QS::setFile(const Ref<PL>& store) {
    page_.setFile(store);
    OpenDataFiles::attach(this, store.get());  // its own file is never written over either
    setLocation(0, 0);
    repaintDirect();
}

// The page reports whether the person changed. If not, the early return keeps the user's scroll
// position and saves a repaint.
void QS::setCurrentPerson(const Ref<PA>& record) {
    if (!page_.setCurrentPerson(record)) return;
    setLocation(0, 0);
    repaintDirect();
}

void QS::uiColors(vexomir::IH& ih) {
    AA::uiColors(ih);
    setBackground(ih.getWhite());
    colordraw1_ = ih.getBlack();
}

// 9 points turned into pixels: with a DPI of 96 this is 96 * 9 / 72 = 12.
void QS::uiFonts(vexomir::IH&) {
    setFont(Font(String("Serif"), Font::PLAIN, FrameMetrics::DPI * 9 / 72));
    paintparm_.reset();  // measured with the font
}

void QS::setPageSize(int format) {
    if (format == pagesize_) return;
    pagesize_ = format;
    Dimension d = pageSize(screenDpi());
    setSize(d.width, d.height);
    paintparm_.reset();
    printparm_.reset();
}

bool QS::getComponentPreferredSize(Dimension& out) {
    out = pageSize(screenDpi());
    return true;
}

Dimension QS::getPortalPreferredSize() {
    return pageSize(screenDpi());
}

// The metrics are missing before the first paint and again after uiFonts drops them; until the
// next paint the step is 1.
int QS::getUnitIncrement(int orientation, int) {
    if (!paintparm_) return 1;
    return orientation == 0 ? paintparm_->xgrid : paintparm_->ybox;
}

// One routine serves three outputs and picks the metrics by the kind of graphics it is given. The
// SA test comes first, so a PDF surface is treated as PDF whatever isPrintGraphics answers. Each
// set of metrics is built only when absent, so a job that needs fresh ones must put them in place
// beforehand.
void QS::paintBody(Graphics& g) {
    const WorksheetMetrics* m;
    Target target;
    if (dynamic_cast<SA*>(&g)) {
        if (!pdfparm_) pdfparm_ = std::make_unique<WorksheetMetrics>(pagesize_, SA::getDPI(), g, true);
        m = pdfparm_.get();
        target = Target::Pdf;
    } else if (g.isPrintGraphics()) {
        // A fallback at 300 dpi for print graphics that arrive with no metrics set; printBody
        // stores fitted ones first.
        if (!printparm_) printparm_ = std::make_unique<WorksheetMetrics>(pagesize_, 300, g, false);
        m = printparm_.get();
        target = Target::Printer;
    } else {
        // The font goes in before the metrics are built, because they are measured from this
        // graphics.
        g.setFont(getFont());
        if (!paintparm_) paintparm_ = std::make_unique<WorksheetMetrics>(pagesize_, screenDpi(), g, false);
        m = paintparm_.get();
        vexomir::Rectangle clip = g.getClipBounds();
        // Clears just the clip area, then switches to the drawing colour; without that switch the
        // page would start in the background colour.
        g.setColor(getBackground());
        g.fillRect(clip.x, clip.y, clip.width, clip.height);
        g.setColor(colordraw1_);
        target = Target::Screen;
    }
    page_.paint(*m, g, target);
    // A file without a chosen person says so on the screen, where paper has its header; the
    // empty form still prints and writes as it is.
    if (target == Target::Screen && page_.getFile() && !page_.getCurrentPerson())
        g.drawString(String(NO_PERSON), m->xheader, m->yheader);
}

// The frame is held weakly, so the owner may be null by the time a message is shown.
void QS::tell(const String& title, const String& text) {
    vexomir::Window* owner = fr_.get();
    auto pm = make<PM>(owner, true);
    pm->showInfo(title, text);
    pm->dispose();
}

// The printer is made at the first call and kept, with its message and question callbacks leading
// back to this component's dialogs. Drawing happens in the callback given to printPage, once the
// paper size and resolution are known.
void QS::printBody() {
    if (!ph_) {
        ph_ = make<PH>([this](const String& title, const String& text) { tell(title, text); });
        ph_->setQuestion([this](const String& title, const String& text) {
            auto pm = make<PM>(fr_.get(), true);
            int answer = pm->showConfirm(title, text);
            pm->dispose();
            return answer == PM::YES;
        });
    }
    ph_->printPage(fr_.get(), String("Print Ancestor Worksheet"),
                   [this](Graphics& pg, int res, Dimension paper) {
                       // The whole worksheet on whatever paper was chosen: fitted to it, the font with it.
                       int screenSize = getFont().isNull() ? FrameMetrics::DPI * 9 / 72 : getFont().getSize();
                       // Replaces the metrics of any earlier job before paintBody runs, which
                       // would otherwise reuse them. The font keeps its screen proportion plus 2
                       // pixels: 12 pixels at a DPI of 96 become 300 * 12 / 96 + 2 = 39 at 300
                       // dpi, the division cutting 37.5 to 37.
                       printparm_ = WorksheetPage::fitPage(
                           pg, paper.width, paper.height, res, Target::Printer,
                           [screenSize](int dpi) { return dpi * screenSize / FrameMetrics::DPI + 2; });
                       paintBody(pg);
                   });
}

// Asks for a name, checks the target, asks before replacing a file, then writes. Each step that
// fails or is declined returns before anything is written.
void QS::writePDF() {
    vexomir::Window* owner = fr_.get();
    auto fd = fileChooser(owner, String("Write PDF File"), vexomir::FileDialog::SAVE);
    fd->setDirectory(pdfdir_);
    fd->setVisible(true);
    String dir = fd->getDirectory(), name = fd->getFile();
    fd->dispose();
    // A dialog left without a name ends here too, and pdfdir_ keeps its former value.
    if (name.isNull() || name.length() == 0 || dir.isNull()) {
        tell(String("Write PDF"), String("Warning:\nNo File specified. No action taken.\n"));
        return;
    }
    String path = dir + name;
    // Remembered as soon as a name is given, so the next dialog opens here even if the target is
    // refused or the write fails.
    pdfdir_ = dir;
    // Never over an open data file, a read-only file or a folder: refused before the question.
    String refused = OpenDataFiles::refuseTarget(path);
    if (!refused.isNull()) {
        tell(String("Write PDF"), refused);
        return;
    }
    if (File(path).exists()) {
        auto pm = make<PM>(owner, true);
        int answer = pm->showConfirm(String("Write PDF"), String("The file ") + path + String(" exists already.\nReplace it?\n"));
        pm->dispose();
        // Only the answer 0 goes on to replace the file; every other answer leaves it untouched
        // and shows no message.
        if (answer != 0) return;
    }
    std::unique_ptr<WorksheetMetrics> used;
    bool ok = false;
    String why;
    // A vexomir::Error is turned into a message below; other exceptions pass on to the caller.
    try {
        page_.writePdf(path, [this](const String& t, const String& x) { tell(t, x); }, &used);
        ok = true;
    } catch (const vexomir::Error& e) {
        why = String::fromUtf8(e.getMessage());
    }
    // Taken over only when writePdf handed some back, so a failure before that point keeps the
    // metrics of the previous job.
    if (used) pdfparm_ = std::move(used);
    // The reason follows on a line of its own when there is one; a null reason adds nothing.
    if (!ok)
        tell(String("Write PDF"), String("Warning:\nThe PDF file ") + path + String(" could not be written.\n") +
                                      (why.isNull() ? String("") : why + String("\n")));
}

}  // namespace stirpola
