// app/reports/output/PH_printer.cpp - PH, the printer of reports, texts, pictures and drawn pages.
#include "app/reports/output/PH_printer.h"

#include <algorithm>
#include <cmath>

#include "app/reports/output/open_data_files.h"
#include "app/reports/output/report_layout.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/gfx/color.h"
#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "platform/io/file_streams.h"
#include "platform/lang/lang_errors.h"
#include "platform/window/toolkit.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Runs each print as one pass over a platform print job and keeps the job, the page surface, the
// margins and the header texts in members, so one PH carries one print at a time. The public print
// methods set the titles and the header flags, then hand runJob a function that draws the pages.
// runJob gets the job, settles a file target, has firstPage work out font and geometry, runs the
// function, ends the job and saves the settings. Drawing code relies on firstPage having run,
// since pg_, fm_ and the margins come from it.
bool isBlank(const CharArray& c) {
    return c.isNull() || c.length() == 0;
}

int screenDpi() {
    static const int dpi = std::max(1, Toolkit::getScreenResolution());
    return dpi;
}

void drawText(Graphics& g, const CharArray& c, int x, int y) {
    if (!isBlank(c)) g.drawChars(c, 0, c.length(), x, y);
}

}  // namespace

PH::PH(Notice notice) : notice_(std::move(notice)) {
    prpname_ = FrameSettings::userdir() + String("/CONFIG/PRINT.PRP");
}

// The flags must be in place before printLines, because firstPage reads card_ for the page size
// and header reads pz_. Both are put back afterwards: the other prints do not set card_ and would
// otherwise come out at card size.
void PH::print(Window* owner, const String& code, const Ref<BH>& lines, const Font& font, bool header, Card card) {
    if (!owner || code.isNull() || !lines) return;
    rname_ = code.length() > 6 ? code.substring(0, 6) : code;
    card_ = card;
    pz_ = hrules_ = header;
    rtitle_ = String("Report ") + rname_;
    printLines(owner, lines, font);
    pz_ = false;
    card_ = Card::none;
}

void PH::print(Window* owner, const String& title, const Ref<BH>& lines, const Font& font) {
    if (!owner || title.isNull() || !lines) return;
    hrules_ = pz_ = false;
    rname_ = String("");
    rtitle_ = title;
    printLines(owner, lines, font);
}

void PH::print(Window* owner, const String& title, const BP& lines, const Font& font) {
    // The capacity passed is at least 1, also for an empty list.
    auto h = make<BH>(std::max(1, lines.size()), 100);
    h->setSuppressEvents(true);
    for (int i = 0; i < lines.size(); i++) h->addNoCopy(lines.get(i));
    print(owner, title, h, font);
}

// Clears the page count before anything can fail, so a cancelled print reports 0, and loads the
// settings first because the dialog is given them. Page size is taken anew for each job, which
// matters since firstPage shrinks pagew_ and pageh_ for cards.
Ref<PrintJob> PH::startJob(Window* owner) {
    pagesDone_ = 0;
    loadprp();
    Ref<PrintJob> job = Toolkit::getPrintJob(owner, rtitle_, prp_.get());
    if (!job) return nullptr;
    Dimension d = job->getPageDimension();
    r_ = job->getPageResolution();
    pagew_ = d.width;
    pageh_ = d.height;
    // Six lines to the inch: 300 dots per inch give a line height of 50.
    lineheight_ = r_ / 6;
    return job;
}

void PH::tell(const String& text, const String& path) {
    RunLog::line(std::string("Print to file refused: ") + path.toUtf8());
    if (notice_) notice_(String("Print"), text);
}

// A null output file means a print to the printer, which needs no checks. Otherwise the job gets
// the resolved path only after the open-file check, the write check and the replace question have
// all passed.
bool PH::fileTarget() {
    String name = pj_->getOutputFile();
    if (name.isNull()) return true;
    String path;
    if (File(name).isAbsolute()) {
        path = name;
    } else {
        // A name alone goes into the working folder's "PDF" folder, never the process's own.
        File folder(FrameSettings::userdir() + String("/PDF/"));
        path = File::resolveInside(folder, name);
        if (path.isNull()) {
            tell(String("Error:\nThe file name\n") + name + String("\nleads out of the PDF folder.\nNo action taken.\n"),
                 name);
            return false;
        }
        // The folder has to exist before targetRefusal below, which refuses a target in a missing
        // folder.
        folder.mkdirs();
    }
    if (OpenDataFiles::contains(path)) {
        tell(OpenDataFiles::refusal(), path);
        return false;
    }
    // A name ending in "/" names a folder, also once it is placed in the PDF folder (whose path
    // drops that ending).
    String checked = File(name).namesFolder() && !File(path).namesFolder() ? path + String("/") : path;
    String refused = OpenDataFiles::targetRefusal(checked);
    if (!refused.isNull()) {
        tell(refused, path);
        return false;
    }
    if (File(path).existsForWriting()) {
        String ask = String("The file\n") + path + String("\nexists already. Replace it?\n");
        if (!question_) {
            tell(String("Error:\nThe file\n") + path + String("\nexists already.\nNo action taken.\n"), path);
            return false;
        }
        // A No ends the print without a message, as the user has just decided it.
        if (!question_(String("Print"), ask)) return false;
    }
    pj_->setOutputFile(path);
    return true;
}

void PH::failed(const Error& e) {
    RunLog::line(std::string("Problem printing: ") + e.className() + ": " + e.getMessage());
    if (notice_)
        notice_(String("Print"),
                String("Error: the print was not completed.\nError was: " + e.getMessage() + "\n"));
}

void PH::printLines(Window* owner, const Ref<BH>& in, const Font& font) {
    runJob(owner, [&] {
        int fontsize = font.isNull() ? 0 : font.getSize();
        RunLog::line("print font " + std::to_string(r_ * fontsize / screenDpi()));
        RunLog::line("print font " + std::to_string(newfont_.getSize()));
        // At 300 dots per inch on 11 inch paper, bodyh_ is 3300 - 75 - 100 = 3125, which gives 62
        // lines. The test avoids dividing by zero when the resolution is below 6.
        const int perPage = lineheight_ > 0 ? bodyh_ / lineheight_ : 1;
        LineFitter fitter(fm_);
        bh_ = fitter.checkLineLength(in, bodyw_);
        bh_ = fitter.checkLineCount(bh_, perPage, card_);

        x_ = left_;
        y_ = lineheight_;
        page_ = 0;
        start_ = 0;
        if (pz_) {
            CharArray line0 = lineOrEmpty(*bh_, 0);
            String t = String::fromChars(line0);
            // The title line is cut at its first "Date": the part before goes to the left margin,
            // the rest is set flush right by header. Without "Date" the whole line stays on the
            // left.
            int at = t.indexOf(String("Date"));
            if (at < 0) {
                hdr1_ = line0;
                hdr2a_ = CharArray(0);
            } else {
                hdr1_ = t.substring(0, at).toCharArray();
                hdr2a_ = t.substring(at).toCharArray();
            }
            int j = 2;
            while (j < bh_->size() && isBlank(bh_->at(j))) j++;
            // Exactly one blank line before the body: the rule under the header. With nothing
            // but blank lines after line 2, one less than 2.
            if (j == 2) start_ = 2;
            else start_ = j < bh_->size() ? j - 1 : 1;
            // A report of a single line would start at 2, past its end; the limit makes that 1, so
            // the body is empty and bodyLines is 0 rather than negative.
            start_ = std::min(start_, std::max(0, bh_->size()));
        }
        const int bodyLines = bh_->size() - start_;
        // The page header uses up four lines, matching the counter's start of 4 below. With 62
        // lines a page, 58 are left for the body, so 100 body lines make 100 / 58 = 1 full page
        // plus 1 for the rest, 2 in all.
        const int bodyPerPage = std::max(1, pz_ ? perPage - 4 : perPage);
        pagek_ = std::max(1, bodyLines / bodyPerPage + (bodyLines % bodyPerPage != 0 ? 1 : 0));

        const int rule = lineheight_ * 36 / 100;
        // Starts above the page limit so that the first line opens a page through the same branch
        // as later ones.
        int counter = 9999;
        for (int i = start_; i < bh_->size(); i++) {
            if (counter >= perPage) {
                // On the first page page_ is still 0, so the surface made by firstPage is kept;
                // later pages dispose theirs and fetch a new one, which needs font and colour set
                // again.
                if (page_ > 0) trailer();
                if (!pg_) {
                    pg_ = pj_->getGraphics();
                    pg_->setFont(newfont_);
                    pg_->setColor(Color::black);
                }
                header();
                counter = pz_ ? 4 : 0;
            }
            const CharArray& line = bh_->at(i);
            if (hrules_ && isBlank(line))
                pg_->drawLine(x_, y_ - rule, x_ + bodyw_ - 1, y_ - rule);
            else
                drawText(*pg_, line, x_, y_);
            y_ += lineheight_;
            counter++;
        }
        // An empty body never enters the loop, yet the page still gets its corner marks and
        // header.
        if (page_ == 0) header();
        // Closes the body with a rule, unless the last line was blank and has already been drawn
        // as one.
        if (hrules_ && bh_->size() > 0 && !isBlank(bh_->at(bh_->size() - 1)))
            pg_->drawLine(x_, y_ - rule, x_ + bodyw_ - 1, y_ - rule);
    });
}

void PH::runJob(Window* owner, const std::function<void()>& pages) {
    try {
        // A failure here leaves no job, so it returns without saving the settings; a failure while
        // drawing, further down, still reaches saveprp.
        pj_ = startJob(owner);
    } catch (const Error& e) {
        failed(e);
        return;
    }
    if (!pj_) return;  // cancelled: nothing printed, nothing saved
    if (!fileTarget()) {  // refused or not to be replaced: the same
        pj_ = nullptr;
        return;
    }
    try {
        firstPage();
        pages();
        // The last page's surface is disposed before the job is counted and ended. An error thrown
        // before the count leaves pagesDone_ at the 0 set by startJob.
        trailer();
        pagesDone_ = pj_->getPageCount();
        pj_->end();
    } catch (const Error& e) {
        failed(e);
    }
    // The job (and its temporary file) goes whether the print ended or failed.
    pg_ = nullptr;
    pj_ = nullptr;
    bh_ = nullptr;
    saveprp();
}

void PH::firstPage() {
    pg_ = pj_->getGraphics();
    // Scales 13 screen pixels to the job's resolution: 300 * 13 / 96 gives 40.
    newfont_ = Font(String("Serif"), Font::PLAIN, r_ * 13 / screenDpi());
    pg_->setFont(newfont_);
    pg_->setColor(Color::black);
    fm_ = pg_->getFontMetrics(newfont_);
    // The smaller of paper and card is used, so a card layout never exceeds the sheet. Margins are
    // a quarter inch all round, 75 at 300 dots per inch.
    if (card_ != Card::none) {  // the card's corner of the sheet
        pagew_ = std::min(pagew_, r_ * cardFigures(card_).widthInches);
        pageh_ = std::min(pageh_, r_ * cardFigures(card_).heightInches);
        top_ = left_ = bottom_ = right_ = r_ / 4;
    } else {
        top_ = r_ / 4;
        left_ = r_ * 7 / 10;
        bottom_ = r_ / 3;
        right_ = r_ / 2;
    }
    bodyw_ = pagew_ - left_ - right_;
    bodyh_ = pageh_ - top_ - bottom_;
    // Text is drawn from its baseline, so the font's ascent is added to keep the first line below
    // the top margin.
    lineone_ = fm_.getAscent() + top_ + 1;
}

void PH::header() {
    const int w = pagew_, h = pageh_;
    Graphics& g = *pg_;
    g.drawLine(0, 0, 10, 0);
    g.drawLine(0, 0, 0, 10);
    g.drawLine(0, h - 1, 10, h - 1);
    g.drawLine(0, h - 1, 0, h - 11);
    g.drawLine(w - 1, 0, w - 11, 0);
    g.drawLine(w - 1, 0, w - 1, 10);
    g.drawLine(w - 1, h - 1, w - 11, h - 1);
    g.drawLine(w - 1, h - 1, w - 1, h - 11);
    // Counted for every page, with or without a header text; printLines uses it to tell the first
    // page from later ones.
    page_++;
    if (!pz_) {
        y_ = lineone_;
        return;
    }
    String p("Page " + std::to_string(page_) + " of " + std::to_string(pagek_));
    g.drawString(p, (bodyw_ - fm_.stringWidth(p)) / 2 + left_, lineone_);
    drawText(g, hdr1_, left_, lineone_ + lineheight_);
    drawText(g, hdr2a_, bodyw_ + left_ - fm_.charsWidth(hdr2a_, 0, hdr2a_.length()), lineone_ + lineheight_);
    drawText(g, lineOrEmpty(*bh_, 1), left_, lineone_ + 2 * lineheight_);
    y_ = top_ + 5 * lineheight_;
}

// Setting pg_ to null makes printLines fetch the next page's surface, and makes a second call do
// nothing.
void PH::trailer() {
    if (pg_) pg_->dispose();
    pg_ = nullptr;
}

void PH::printImage(Window* owner, const String& title, const Ref<Image>& image, float scale,
                    const CharArray& caption, int imageWidth, int imageHeight, int requestedWidth,
                    int requestedHeight) {
    if (!owner || !image) return;
    rtitle_ = title.isNull() ? String("") : title;
    rname_ = String("");
    hrules_ = pz_ = false;
    runJob(owner, [&] {
        header();
        double f = scale, W = image->getWidth(), H = image->getHeight();
        // The limit of 1.0 means the image is only ever reduced from the requested scale. A text
        // width of 2190 and a scaled image width of 4380 give 0.5 if the height allows more.
        double s = std::min({bodyw_ / (W * f), (bodyh_ - 7.0 * lineheight_) / (H * f), 1.0});
        auto whole = [](double v) {
            // An infinite, undefined or negative size, as from a zero scale, becomes 0 and the
            // image is not drawn; the cap keeps the conversion within int.
            return std::isfinite(v) && v > 0 ? static_cast<int>(std::min(v, 1e9)) : 0;
        };
        int uw = whole(W * f * s), uh = whole(H * f * s);
        int y = top_ + lineheight_;
        drawText(*pg_, caption, left_, y);
        auto size = [](const char* what, int a, int b) {
            return String(std::string(what) + " (" + std::to_string(a) + "x" + std::to_string(b) + ")");
        };
        pg_->drawString(size("Image Size", imageWidth, imageHeight), left_, y += lineheight_);
        pg_->drawString(size("Requested Size", requestedWidth, requestedHeight), left_, y += lineheight_);
        pg_->drawString(size("Size Used", uw, uh), left_, y += lineheight_);
        int top = y + 5 * lineheight_;
        int x = left_;
        // Centres between the left margin and the right page edge: 2550 wide, margin 210 and image
        // 1000 give 210 + 670 = 880.
        if (pagew_ > left_ + uw) x = left_ + (pagew_ - left_ - uw) / 2;
        if (uw > 0 && uh > 0) pg_->drawImage(image, x, top, uw, uh);
    });
}

void PH::printPage(Window* owner, const String& title, const PageDrawer& draw) {
    if (title.isNull() || !draw) return;
    rtitle_ = title;
    rname_ = String("");
    hrules_ = pz_ = false;
    runJob(owner, [&] { draw(*pg_, r_, Dimension{pagew_, pageh_}); });
}

void PH::loadprp() {
    prp_ = make<Properties>();
    File f(prpname_);
    if (!f.exists()) {
        RunLog::line(std::string("Print Properties File not found."));
        RunLog::line(std::string("New empty properties file used."));
        return;
    }
    try {
        FileInputStream in(f);
        prp_->load(in);
    } catch (const Error& e) {
        RunLog::line(std::string("Problem attempting to load Print Properties File"));
        RunLog::line(std::string(e.className()) + ": " + e.getMessage());
        RunLog::line(std::string("New empty properties file used"));
        // Drops whatever was read before the failure, so the print does not run on half-loaded
        // settings.
        prp_ = make<Properties>();
    }
}

void PH::saveprp() {
    if (!prp_) return;
    try {
        File f(prpname_);
        File dir = f.getParentFile();
        if (!dir.getPath().isNull() && !dir.isDirectory()) dir.mkdirs();
        AtomicFileOutputStream out(f);
        prp_->store(out, String("Stirpola"));
        // The stream replaces the settings file only on commit, so an error in store leaves the
        // old file as it was.
        out.commit();
    } catch (const Error& e) {
        RunLog::line(std::string("Problem saving Print Properties File"));
        RunLog::line(std::string(e.className()) + ": " + e.getMessage());
    }
}

}  // namespace stirpola
