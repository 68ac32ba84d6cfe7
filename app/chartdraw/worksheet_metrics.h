// app/chartdraw/worksheet_metrics.h - WorksheetMetrics: the geometry of one output of the ancestor worksheet.
#pragma once

#include "platform/gfx/font_metrics.h"
#include "platform/gfx/graphics.h"

namespace stirpola {

/// The page geometry of the five-generation ancestor worksheet for one output (the screen, a
/// print job's page or a PDF file), in that output's units: the page, its margins, the person
/// boxes and their spacing, the seventeen row tops, the box centres of ancestors 2 to 15, the
/// text line step and the places of the header and footer. Everything is computed by the
/// constructor from the resolution, the page format and the font set on the output; the box and
/// row geometry depends on the resolution and format alone. The PDF output (`pdf`) has a wider
/// left margin than its right one. An immutable value; any thread.
class WorksheetMetrics {
public:
    /// `format` indexes the page format table (0..7 for A0..A7; the worksheet uses 4); `g`
    /// carries the output's font already.
    WorksheetMetrics(int format, int dpi, const vexomir::Graphics& g, bool pdf);

    int dpi = 0, thick = 1;
    vexomir::FontMetrics fm;
    int fmyinc1 = 0, fmyinc3 = 0, mwidth = 0;
    int xpage = 0, ypage = 0;
    int xborder1 = 0, xborder2 = 0, yborder1 = 0, yborder2 = 0;
    int xbox = 0, ybox = 0, radius = 0, ybox2 = 0;
    int xspace = 0, yspace = 0, xgrid = 0, ygrid = 0;
    int yadj = 0, yadj2 = 0, yadj3 = 0;
    int lineleft = 0, lineright = 0;
    int xheader = 0, yheader = 0, xfooter = 0, yfooter = 0;
    /// y[0] is the top of ancestor 1's box, y[1]..y[16] the tops of the sixteen rows.
    int y[17] = {};
    /// zy[k] is the box centre of ancestor k, for k = 2..15 (0 and 1 unused).
    int zy[16] = {};

    /// Where the worksheet's page stands on the output's page (0, 0 but on paper of another
    /// size, on which it is centred).
    int xorigin = 0, yorigin = 0;

    /// Left edge of column i, from the right: 0 ancestor 1, 4 the great-great-grandparents.
    int column(int i) const { return xorigin + xpage - xborder2 - xbox - i * xgrid; }

    /// The resolution at which the worksheet's page of `format` fills a page of `pageWidth` by
    /// `pageHeight` units as far as it fits whole: the smaller of the two sides' scales, rounded
    /// (its margins take the unit that rounding may add); at least 1.
    static int fittedDpi(int format, int pageWidth, int pageHeight);
    /// Moves everything drawn by (dx, dy): the worksheet's page placed on a larger one.
    void moveBy(int dx, int dy);
};

}  // namespace stirpola
