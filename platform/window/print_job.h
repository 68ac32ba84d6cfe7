// platform/window/print_job.h - PrintJob: pages drawn through Graphics, spooled as PDF to the print system.
#pragma once
#include "platform/gfx/page_document.h"

namespace vexomir {

/// A print job. Pages are drawn through the ordinary Graphics (getGraphics starts a page, its
/// dispose ends it) into a PDF file in the temporary folder, in page units of getPageResolution
/// per inch. end() hands the file to the system's spooler `lp` (run directly, never through a
/// shell, with the title and file as separate arguments) or, when printing to a file was asked
/// for, writes it there: beside the target first, then renamed over it, so a failed print never
/// leaves a half-written file in its place. Used by one thread.
class PrintJob : public Object {
public:
    /// Pages of widthInches x heightInches at `resolution` units per inch. IOError when the
    /// temporary file cannot be made.
    explicit PrintJob(const String& title, double widthInches = 8.5, double heightInches = 11.0, int resolution = 300);
    ~PrintJob() override;
    const char* className() const override { return "PrintJob"; }

    Dimension getPageDimension() const { return {doc_->getPageWidth(), doc_->getPageHeight()}; }
    int getPageResolution() const { return doc_->getResolution(); }
    /// A new page's context; StateError after end().
    Ref<Graphics> getGraphics() { return doc_->newPage(); }
    int getPageCount() const { return doc_->getPageCount(); }
    /// Instead of printing, end() writes the PDF to `path` (null: print).
    void setOutputFile(const String& path) { outputFile_ = path; }
    /// The file the job is written to instead of printed; null when it is printed.
    const String& getOutputFile() const { return outputFile_; }
    /// The printer `lp` sends to (-d); null or "" for the system's default.
    void setPrinter(const String& name) { printer_ = name; }
    String getPrinter() const { return printer_; }
    /// Copies asked of the spooler (-n), 1 or more.
    void setCopies(int n) { copies_ = n < 1 ? 1 : n; }
    int getCopies() const { return copies_; }
    /// Finishes the pages and prints them. Throws IOError "no printer available" when there is
    /// no spooler, or with the spooler's failure; a second call does nothing.
    void end();
    /// True when the spooler program can be found on the PATH.
    static bool isPrinterAvailable();

private:
    String title_;
    std::string tempPath_;
    String outputFile_;
    String printer_;
    int copies_ = 1;
    Ref<PageDocument> doc_;
    bool ended_ = false;
};

}  // namespace vexomir
