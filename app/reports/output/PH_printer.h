// app/reports/output/PH_printer.h - PH, the printer: reports, texts, pictures and drawn pages printed
// through the platform's print job.
#pragma once
#include <functional>

#include "app/reports/generators/report_entry.h"
#include "platform/gfx/font.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"
#include "platform/io/properties.h"
#include "platform/window/print_job.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"

namespace vexomir {
class Window;
}

namespace stirpola {

/// Prints line lists, single pictures and drawn pages on the printer. Each print loads the saved print
/// settings ("<working folder>/CONFIG/PRINT.PRP"), asks the platform's print dialog (seeded
/// with them) for a print job, lays the lines out on the job's pages (or on index cards for the
/// six card reports) with corner marks on every page, and for reports a page header ("Page n of
/// N", the title line split at its first "Date", the file line) and rules for blank lines; then
/// ends the job, which hands it to the spooler (`lp`, run with an argument list, never a shell),
/// and saves the settings again, written beside the file and renamed over it. A cancelled
/// dialog prints nothing and saves nothing. Lines are fitted to the text width by the rules of
/// LineFitter, measured with the print font on the job's own surface; the caller's list is never
/// changed.
///
/// A print to a file (chosen in the print dialog) goes into the working folder's "PDF" folder
/// unless the name chosen is a full path; a name that leads out of that folder, or that names an
/// open data file, is refused, and so is a read-only file, a folder or a name ending in "/"
/// ("Error:\nThe file\n", the path, "\nis marked readonly.\nNo action taken.\n" and the like,
/// OpenDataFiles::targetRefusal); a file that exists is replaced only when the question says so
/// (without a question, never); the file is written beside and renamed over the old one, and a
/// device or a fifo is written straight into.
///
/// Made by each window that prints, at its first print, and kept for its later prints; one
/// print at a time on the event thread (the print dialog is modal). The owner window may be null
/// (the dialog then has no owner). Failures of the print system ("no printer available", a
/// spooler that fails) go to the run log and to the notice (the owner's message box) when one
/// is set; settings that cannot be read or written only go to the run log.
class PH : public vexomir::Object {
public:
    /// Tells the user of a failed print: a title and a text.
    using Notice = std::function<void(const vexomir::String& title, const vexomir::String& text)>;

    /// Asks the user a Yes/No question: true for Yes.
    using Question = std::function<bool(const vexomir::String& title, const vexomir::String& text)>;

    explicit PH(Notice notice = nullptr);
    /// The question asked before a print to a file replaces a file.
    void setQuestion(Question question) { question_ = std::move(question); }
    const char* className() const override { return "PH"; }

    /// Report print: the job is titled "Report " + `code` (cut to its first six characters);
    /// `card` chooses an index card in the sheet's corner or the job's pages (none); `header`
    /// gives every page the report's header and draws blank lines as rules. Nothing happens for
    /// a null code or without an owner window (as for the text and picture prints).
    void print(vexomir::Window* owner, const vexomir::String& code, const vexomir::Ref<vexomir::BH>& lines,
               const vexomir::Font& font, bool header, Card card);
    /// Text print: the lines as they are under the job title `title`, without page header or
    /// rules. Nothing happens for a null title.
    void print(vexomir::Window* owner, const vexomir::String& title, const vexomir::Ref<vexomir::BH>& lines,
               const vexomir::Font& font);
    void print(vexomir::Window* owner, const vexomir::String& title, const vexomir::BP& lines,
               const vexomir::Font& font);
    /// Picture print: the caption and the image's sizes (as loaded, as asked for and as used),
    /// then the image at the view's scale, reduced to fit the text area less seven lines and
    /// centred on the page. Nothing happens for a null image.
    void printImage(vexomir::Window* owner, const vexomir::String& title,
                    const vexomir::Ref<vexomir::Image>& image, float scale, const vexomir::CharArray& caption,
                    int imageWidth, int imageHeight, int requestedWidth, int requestedHeight);
    /// Draws one page: the page's surface, the job's resolution (dots per inch) and the size of
    /// the paper chosen in the print dialog (in the job's units, turned for landscape).
    using PageDrawer = std::function<void(vexomir::Graphics& page, int resolution, vexomir::Dimension paper)>;
    /// Page print: one page under the job title `title`, drawn wholly by `draw` (no corner
    /// marks, no header); the surface starts with the print font and black. Nothing happens for
    /// a null title or drawer.
    void printPage(vexomir::Window* owner, const vexomir::String& title, const PageDrawer& draw);

    /// The settings file's path.
    const vexomir::String& settingsPath() const { return prpname_; }
    /// The settings of the last print (loaded anew by each print).
    vexomir::Properties* settings() const { return prp_.get(); }
    /// Pages of the last print (0 when it was cancelled or failed before its first page).
    int lastPageCount() const { return pagesDone_; }

private:
    void printLines(vexomir::Window* owner, const vexomir::Ref<vexomir::BH>& lines,
                    const vexomir::Font& font);
    vexomir::Ref<vexomir::PrintJob> startJob(vexomir::Window* owner);
    /// Loads the settings, asks for the job, makes the first page, runs `pages`, ends the job and
    /// saves the settings; a cancelled dialog returns before anything, a failure is reported.
    void runJob(vexomir::Window* owner, const std::function<void()>& pages);
    void failed(const vexomir::Error& e);
    /// A print to a file: the file's full path set on the job; false (after telling why, or
    /// after the user's No) when the file may not be written.
    bool fileTarget();
    /// A refused file target: the box's text, and the run log's line naming the file.
    void tell(const vexomir::String& text, const vexomir::String& path);
    /// The first page's surface, the print font and the page geometry (cards by card_).
    void firstPage();
    void header();
    void trailer();
    void loadprp();
    void saveprp();

    Notice notice_;
    Question question_;
    vexomir::String prpname_;
    vexomir::Ref<vexomir::Properties> prp_;
    vexomir::Ref<vexomir::PrintJob> pj_;
    vexomir::Ref<vexomir::Graphics> pg_;
    vexomir::Ref<vexomir::BH> bh_;
    vexomir::CharArray hdr1_, hdr2a_;
    vexomir::String rname_{""}, rtitle_{""};
    Card card_ = Card::none;
    bool hrules_ = false, pz_ = false;
    vexomir::Font newfont_;
    vexomir::FontMetrics fm_;
    int page_ = 0, pagek_ = 0, x_ = 0, y_ = 0, start_ = 0;
    int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
    int pagew_ = 0, pageh_ = 0, bodyw_ = 0, bodyh_ = 0;
    int r_ = 300, lineheight_ = 50, lineone_ = 0;
    int pagesDone_ = 0;
};

}  // namespace stirpola
