// app/chartdraw/worksheet_metrics.cpp - WorksheetMetrics: the worksheet's page geometry per output.
#include "app/chartdraw/worksheet_metrics.h"

#include <algorithm>
#include <cmath>

#include "app/reports/pdf/SA_pdf_writer.h"

namespace stirpola {

// Derives the positions used to draw a worksheet from one resolution, in whole units. The
// constructor runs from the outside in: page size, margins, box and gap sizes, row tops, then the
// box centres that rest on those tops. A caller with a page of another size first takes a
// resolution from fittedDpi, builds the metrics with it and then shifts them with moveBy. The font
// must already be set on the graphics object, since its metrics are read here.
WorksheetMetrics::WorksheetMetrics(int format, int res, const vexomir::Graphics& g, bool pdf) {
    dpi = res;
    thick = 1;
    fm = g.getFontMetrics();
    mwidth = fm.charWidth(u'M');
    fmyinc1 = fm.getMaxAscent();
    xpage = dpi * SA::FMTX[format] / 100;
    ypage = dpi * SA::FMTY[format] / 100;
    if (pdf) {
        xborder1 = static_cast<int>(static_cast<float>(dpi) * 0.55f);
        xborder2 = dpi / 4 + 1;
    } else {
        xborder1 = xborder2 = dpi / 5;
    }
    int w = xpage - xborder1 - xborder2;
    xspace = dpi / 5;
    xbox = (w - 4 * xspace) / 5;
    xgrid = xspace + xbox;
    // Units lost in the division go to the margins: if w - 4 * xspace is 503, xbox is 100 and the
    // remainder 3 adds 1 to each side. The unit still over falls on the left, as columns are
    // measured from the right edge.
    int r = ((w - 4 * xspace) % 5) / 2;
    xborder1 += r;
    xborder2 += r;
    yborder1 = yborder2 = dpi / 4;
    int h = ypage - yborder1 - yborder2;
    yspace = dpi / 7;
    ybox = (h - 15 * yspace) / 16;
    ygrid = yspace + ybox;
    int ry = ((h - 15 * yspace) % 16) / 2;
    yborder1 += ry;
    yborder2 += ry;
    radius = ybox / 6;
    ybox2 = ybox / 2;
    yadj = yspace / 2;
    fmyinc3 = static_cast<int>(static_cast<double>(ybox) / 13.0 * 4.0);
    lineleft = xspace / 2 - 1;
    lineright = xspace - lineleft;
    for (int k = 1; k <= 16; k++) y[k] = yborder1 + (k - 1) * ygrid;
    // Centres ancestor 1's box on the gap between rows 8 and 9, so y[9] must be set first.
    y[0] = y[9] - yadj - ybox2;
    // The row of each ancestor 2..15 (see the placement of the drawing).
    static constexpr int rows[16] = {0, 0, 8, 9, 4, 5, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15};
    for (int k = 2; k <= 15; k++) zy[k] = y[rows[k]] + ybox2;
    xheader = xfooter = xgrid + xborder1 + xspace;
    yheader = dpi / 4 + fmyinc3;
    yfooter = ypage - yborder2;
}

int WorksheetMetrics::fittedDpi(int format, int pageWidth, int pageHeight) {
    double across = 100.0 * pageWidth / SA::FMTX[format], down = 100.0 * pageHeight / SA::FMTY[format];
    return std::max(1, static_cast<int>(std::lround(std::min(across, down))));
}

// Box columns follow through xorigin, which column() adds, while the row positions are shifted
// themselves. Repeated calls add up.
void WorksheetMetrics::moveBy(int dx, int dy) {
    xorigin += dx;
    yorigin += dy;
    for (int& v : y) v += dy;
    for (int k = 2; k <= 15; k++) zy[k] += dy;
    xheader += dx;
    xfooter += dx;
    yheader += dy;
    yfooter += dy;
}

}  // namespace stirpola
