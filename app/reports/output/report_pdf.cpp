// app/reports/output/report_pdf.cpp - ReportPdf: report pages written through the PDF writer.
#include "app/reports/output/report_pdf.h"

#include "app/reports/output/report_layout.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;

namespace {

// A line of spaces is not blank here: it is drawn as text and does not become a rule.
bool isBlank(const CharArray& c) {
    return c.isNull() || c.length() == 0;
}

// A match that would run past either end of the line is false, so callers need not check the
// length first.
bool at(const CharArray& c, int i, std::u16string_view s) {
    if (i < 0 || i + static_cast<int>(s.size()) > c.length()) return false;
    for (size_t j = 0; j < s.size(); j++)
        if (c[i + static_cast<int>(j)] != s[j]) return false;
    return true;
}

CharArray slice(const CharArray& c, int from, int to) {
    CharArray r(to - from);
    for (int i = from; i < to; i++) r[i - from] = c[i];
    return r;
}

}  // namespace

int ReportPdf::write(const String& path, const Ref<BH>& in, Card card, bool header,
                     SA::Notice notice) {
    auto sa = make<SA>(std::move(notice));
    sa->setColor(Color::black);
    const int dpi = SA::getDPI();
    // At 144 units an inch a line is 24 units high, a rule lies 7 above the baseline and the font
    // size is 20.
    const int lineheight = dpi / 6;
    const int ruleoffset = lineheight * 31 / 100;
    Font font(String("Serif"), Font::PLAIN, dpi * 10 / 72);
    sa->setFont(font);
    FontMetrics safont = sa->getFontMetrics(font);

    int pagew, pageh, xborder1, xborder2, yborder1, yborder2;
    if (card != Card::none) {
        pagew = dpi * cardFigures(card).widthInches;
        pageh = dpi * cardFigures(card).heightInches;
        xborder1 = xborder2 = yborder1 = yborder2 = dpi / 4;
    } else {
        pagew = dpi * 827 / 100;
        pageh = dpi * 1169 / 100;
        xborder1 = dpi * 7 / 10;
        xborder2 = dpi * 5 / 10;
        yborder1 = dpi / 4;
        yborder2 = dpi / 3;
    }
    sa->setPageSize(pagew, pageh);
    sa->setClip(0, 0, pagew, pageh);

    // On A4 this is (1683 - 36 - 48) / 24 = 66 lines; on a 5 x 3 card it is (432 - 72) / 24 = 15.
    const int perPage = (pageh - yborder1 - yborder2) / lineheight;
    const int textw = pagew - xborder1 - xborder2;
    LineFitter fitter(safont);
    Ref<BH> lines = fitter.checkLineLength(in, textw);
    // Filling the cards must come after the splitting, which can add lines and so change the count
    // that has to come out even.
    lines = fitter.checkLineCount(lines, perPage, card);

    const int lineone = safont.getAscent() + yborder1 + 1;
    const int y1 = yborder1 + lineheight, y2 = y1 + lineheight, y3 = y2 + lineheight;

    // The title line: the title at the left, the date part ("Date Produced:  " and the date,
    // the last 35 characters) at the right.
    CharArray line0 = lineOrEmpty(*lines, 0);
    CharArray middle = lineOrEmpty(*lines, 1);
    CharArray left(0), right(0);
    int n0 = line0.length();
    if (n0 >= 35) {
        // The date part must start exactly 35 characters from the end. The blanks before it are
        // dropped from the title.
        if (at(line0, n0 - 35, u"Date")) {
            int e = n0 - 35;
            while (e > 0 && line0[e - 1] == u' ') e--;
            left = slice(line0, 0, e);
            // Counted from "Date", these are characters 12 to 14, the "d: " that ends "Produced:
            // ".
            if (line0[n0 - 23] == u'd' && line0[n0 - 22] == u':' && line0[n0 - 21] == u' ')
                right = slice(line0, n0 - 35, n0);
        } else {
            left = line0;
        }
    }

    const int skip = header ? 2 : 0;
    const int bodyLines = lines->size() - skip;
    // The heading takes the room of four lines, so an A4 page with a header holds 62 body lines.
    // This must agree with the `counter` that `openPage` sets, or the page total would differ from
    // the pages drawn.
    const int bodyPerPage = header ? perPage - 4 : perPage;
    // The total is needed before the first page is drawn, since each heading names it: 128 body
    // lines at 62 a page make 3.
    int pages = bodyLines > 0 ? bodyLines / bodyPerPage + (bodyLines % bodyPerPage != 0 ? 1 : 0) : 0;
    if (pages < 1) pages = 1;  // a report with nothing after its header still has its one page

    // The high start value makes the first body line open the first page.
    int counter = 9999, y = lineone, page = 0;
    sa->writeFile(path, pages, [&] {
        auto openPage = [&] {
            // A page is closed only when the next one opens, so the last one is closed after the
            // loop.
            if (page > 0) sa->writePage();
            sa->initPage();
            page++;
            if (header) {
                sa->drawString(String("Page " + std::to_string(page) + " of " + std::to_string(pages)), pagew / 2,
                               y1);
                sa->drawChars(left, 0, left.length(), xborder1, y2);
                int rw = safont.charsWidth(right, 0, right.length());
                // The text ends at the last unit inside the right margin: a date 300 wide on A4
                // starts at 100 + 1018 - 1 - 300 = 817.
                sa->drawChars(right, 0, right.length(), xborder1 + textw - 1 - rw, y2);
                sa->drawChars(middle, 0, middle.length(), xborder1, y3);
                y = yborder1 + 5 * lineheight;
                counter = 4;
            } else {
                y = lineone;
                counter = 0;
            }
        };
        for (int i = skip; i < lines->size(); i++) {
            if (counter >= perPage) openPage();
            const CharArray& line = lines->at(i);
            // Without the header flag a blank line draws nothing but still takes up its line.
            if (header && isBlank(line))
                sa->drawLine(xborder1, y - ruleoffset, pagew - xborder2 - 1, y - ruleoffset);
            else if (!isBlank(line))
                sa->drawChars(line, 0, line.length(), xborder1, y);
            counter++;
            y += lineheight;
        }
        // With no body lines the loop has opened no page, and the heading still needs one.
        if (page == 0) openPage();
        // Closes the body with a rule, unless the last line was blank and has drawn one already.
        // Here `y` is already one line below the last text.
        if (header && lines->size() > 0 && !isBlank(lines->at(lines->size() - 1)))
            sa->drawLine(xborder1, y - ruleoffset, pagew - xborder2 - 1, y - ruleoffset);
        sa->writePage();
        sa->finishFile();
    });
    return page;
}

}  // namespace stirpola
