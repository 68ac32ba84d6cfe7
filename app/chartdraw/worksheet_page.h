// app/chartdraw/worksheet_page.h - WorksheetPage: the ancestor worksheet's ancestors and its drawing on any output.
#pragma once

#include <functional>
#include <memory>

#include "app/chartdraw/worksheet_metrics.h"
#include "app/model/PL_record_store.h"
#include "app/reports/pdf/SA_pdf_writer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

/// The five-generation ancestor worksheet without its window: the ancestor table of one person
/// and the drawing of the A4 page on a screen, a print job's page or the PDF writer `SA`, all
/// through the one `paint` with that output's metrics. The worksheet component (app/charts),
/// the tree window's print and PDF actions and `stirpola-files worksheet` draw through it.
///
/// Ancestor table: entry 0 is the person shown (ancestor 1); entry i (1..15) is the parent
/// couple of ancestor i, whose husband is ancestor 2i and wife ancestor 2i + 1. The entries are
/// held as Refs, so a record deleted from the store meanwhile stays drawable. A person who is
/// their own ancestor (a loop in the data) or an ancestor reached twice (pedigree collapse)
/// simply appears again: the table has sixteen entries and is filled in one pass, so it never
/// loops.
///
/// Reads the store only and changes nothing in it; reads the chart options of the frame
/// (FrameSettings) at every paint. Null store: nothing but the page (no boxes). One thread.
class WorksheetPage {
public:
    /// Which output a paint is for: only paper and PDF carry a header and footer; the PDF writer
    /// draws four arrowhead strokes and a wider double bar.
    enum class Target { Screen, Printer, Pdf };

    WorksheetPage();

    /// Attaches a store (null detaches): no person, empty table.
    void setFile(const Ref<PL>& store);
    const Ref<PL>& getFile() const { return persons_; }
    /// Keeps a person record (type "D") as the person shown, anything else as none, and
    /// rebuilds the table. False (nothing done) when it is the person shown already.
    bool setCurrentPerson(const Ref<PA>& record);
    const Ref<PA>& getCurrentPerson() const { return current_; }
    /// Entry i (0..15) of the ancestor table; null where there is none.
    const Ref<PA>& node(int i) const { return nodes_[i]; }

    /// Draws the page with metrics `m` made for `g`. The caller has set the colour and font
    /// (the screen also fills its background first).
    void paint(const WorksheetMetrics& m, vexomir::Graphics& g, Target target);

    /// The metrics of the worksheet drawn on `g`, a page of `pageWidth` by `pageHeight` units
    /// at `resolution` units per inch (the printer's paper, whatever its size and orientation,
    /// or the PDF writer's A4 page): the worksheet at the resolution that makes it fill the page
    /// as far as it fits whole, its header and footer included (the page's own resolution for
    /// A4 itself), centred on the page. `fontSize` gives the font's size at that resolution;
    /// the font is set on g (a plain "Serif") before its metrics are taken.
    static std::unique_ptr<WorksheetMetrics> fitPage(vexomir::Graphics& g, int pageWidth, int pageHeight,
                                                     int resolution, Target target,
                                                     const std::function<int(int dpi)>& fontSize);
    /// Writes the page as a one-page PDF file at `path` through a new PDF writer (Serif 17, A4),
    /// with `notice` for the writer's messages. A file that cannot be written throws an IOError
    /// with the writer's reason (the writer has logged it and left nothing behind). `used`, when
    /// given, gets the metrics.
    void writePdf(const vexomir::String& path, const SA::Notice& notice = nullptr,
                  std::unique_ptr<WorksheetMetrics>* used = nullptr);

    /// The page format: 4 (A4).
    static constexpr int PAGESIZE = 4;
    /// The header's file name: at most 80 characters; a longer name becomes its first 35, "..."
    /// and its last 40.
    static vexomir::String headerText(const vexomir::String& fileName);
    /// "5-Generation Ancestor Worksheet   Produced by " + the product title and version.
    static vexomir::String footerText();

    // Text helpers (each returns a character array).
    /// The first ten characters at most, less trailing "-"; none gives an empty array.
    static vexomir::CharArray trimDashes(const vexomir::CharArray& text);
    /// Cut to `m.xbox` - 10 in `m.fm` and followed by "." when cut; empty when not even one
    /// character fits; the array itself when it fits whole.
    static vexomir::CharArray truncate(const WorksheetMetrics& m, const vexomir::CharArray& text);
    /// Upper-cases the array in place and returns it.
    static vexomir::CharArray upperInPlace(const vexomir::CharArray& text);
    /// The box with its corners cut by diagonals, the cut (cw + ch) / 2 deep.
    static void drawClippedRect(vexomir::Graphics& g, int x, int y, int w, int h, int cw, int ch) {
        drawCutCorners(g, x, y, w, h, (cw + ch) / 2);
    }
    /// The eight lines of a box whose corners are cut `c` deep by diagonals (the charts' third
    /// box style).
    static void drawCutCorners(vexomir::Graphics& g, int x, int y, int w, int h, int c);

private:
    void extract(PA* person);
    Ref<PA> partner(PA* couple, int slot) const;
    /// The start (`end` false) or end date text of an event, after the fallback rules.
    vexomir::CharArray personDate(PA* person, int slot);
    void drawPerson(const WorksheetMetrics& m, vexomir::Graphics& g, PA* person, int x, int y, bool arrow,
                    Target target);
    void drawCoupleText(const WorksheetMetrics& m, vexomir::Graphics& g, PA* couple, int x, int y, Target target);
    void drawChars(vexomir::Graphics& g, const vexomir::CharArray& text, int x, int y);

    Ref<PL> persons_;
    Ref<PA> nodes_[16];
    Ref<PA> current_;
    Ref<PA> nullmale_, nullfemale_;
    vexomir::BZ bz_{512};
};

}  // namespace stirpola
