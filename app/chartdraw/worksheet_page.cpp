// app/chartdraw/worksheet_page.cpp - WorksheetPage: the worksheet's ancestor table, its drawing and its PDF file.
#include "app/chartdraw/worksheet_page.h"

#include <algorithm>

#include "app/model/record_slots.h"
#include "app/services/frame_services.h"
#include "app/version.h"
#include "platform/lang/lang_errors.h"

namespace stirpola {

using vexomir::CharArray;
using vexomir::Color;
using vexomir::Font;
using vexomir::Graphics;
using vexomir::String;
using vexomir::make;

namespace {

/// Where each entry of the ancestor table stands: its column (1..4 from the right) and the rows
/// of the husband and the wife; the connecting line of entries 2..15 runs from the gap between
/// them to their child's box centre.
struct Placement {
    int column, husband, wife;
};
// Entry 0 is a filler, since paint draws the person shown separately at y[0]. Entry 2 stands in
// column 2 on rows 4 and 5, and its line ends at zy[2], the centre of row 8, where entry 1 puts
// its husband. A change of rows here must be matched in the row table of WorksheetMetrics.
constexpr Placement kPlacement[16] = {{0, 0, 0},   {1, 8, 9},   {2, 4, 5},   {2, 12, 13}, {3, 2, 3},   {3, 6, 7},
                                      {3, 10, 11}, {3, 14, 15}, {4, 1, 2},   {4, 3, 4},   {4, 5, 6},   {4, 7, 8},
                                      {4, 9, 10},  {4, 11, 12}, {4, 13, 14}, {4, 15, 16}};

}  // namespace

// These two records stand for the partners of an unknown couple. Their sex selects the box style,
// and drawPerson recognises them by pointer and stops after the outline and arrow.
WorksheetPage::WorksheetPage() {
    nullmale_ = make<PA>(u'D');
    nullmale_->type2 = rec::code::sex::MALE;
    nullfemale_ = make<PA>(u'D');
    nullfemale_->type2 = rec::code::sex::FEMALE;
}

void WorksheetPage::setFile(const Ref<PL>& store) {
    persons_ = store;
    // Without this reset, setCurrentPerson would take the same record for the one already shown
    // and leave the table empty.
    current_ = nullptr;
    for (auto& n : nodes_) n = nullptr;
}

bool WorksheetPage::setCurrentPerson(const Ref<PA>& record) {
    if (record == current_) return false;
    current_ = record && record->type == u'D' ? record : nullptr;
    // current_ must be set before this call, because extract copies it into entry 0.
    extract(current_.get());
    return true;
}

// Gives null for a missing couple, a detached store or a couple without a value in the slot, so
// callers test only the result.
Ref<PA> WorksheetPage::partner(PA* couple, int slot) const {
    if (!couple || !persons_) return nullptr;
    std::optional<int> id = couple->peekIntIf(slot);
    return id ? persons_->get(*id) : nullptr;
}

void WorksheetPage::extract(PA* person) {
    for (auto& n : nodes_) n = nullptr;
    if (!person || !persons_) return;
    PL& pl = *persons_;
    nodes_[0] = current_;
    nodes_[1] = PA::getBestParentCouple(pl, person, true, true);
    // Ascending order matters: entry i has to be filled before its partners can lead to entries 2i
    // and 2i + 1. Entry 3, for example, has ancestors 6 and 7 as partners, whose parents go into
    // entries 6 and 7. The loop ends at 7 because 2 * 7 + 1 is the last entry, 15. A missing
    // couple leaves the entries above it null.
    for (int i = 1; i <= 7; i++) {
        if (!nodes_[i]) continue;
        Ref<PA> husband = partner(nodes_[i].get(), rec::couple::slot::MALE_PARTNER);
        if (husband) nodes_[2 * i] = PA::getBestParentCouple(pl, husband.get(), true, true);
        Ref<PA> wife = partner(nodes_[i].get(), rec::couple::slot::FEMALE_PARTNER);
        if (wife) nodes_[2 * i + 1] = PA::getBestParentCouple(pl, wife.get(), true, true);
    }
}

String WorksheetPage::headerText(const String& fileName) {
    if (fileName.isNull()) return String("");
    if (fileName.length() <= 80) return fileName;
    // A cut name has 35 + 3 + 40 = 78 characters, so a name of 81 loses six from its middle.
    return fileName.substring(0, 35) + String("...") + fileName.substring(fileName.length() - 40);
}

String WorksheetPage::footerText() {
    return String("5-Generation Ancestor Worksheet   Produced by ") + String(productTitle()) + String(" ") +
           String(productVersion());
}

CharArray WorksheetPage::trimDashes(const CharArray& text) {
    if (text.isNull()) return CharArray(0);
    // The cut to ten comes first, so only dashes at the end of those ten are dropped: "1850-06---"
    // becomes "1850-06", and a text of dashes alone becomes empty.
    int n = std::min(text.length(), 10);
    while (n > 0 && text[n - 1] == u'-') n--;
    CharArray out(n);
    for (int i = 0; i < n; i++) out[i] = text[i];
    return out;
}

CharArray WorksheetPage::truncate(const WorksheetMetrics& m, const CharArray& text) {
    if (text.isNull()) return CharArray(0);
    int limit = m.xbox - 10;
    // Text is set at the advances of its characters, so the width of a shorter start is the
    // whole width less the advances dropped: one measure, not one per length.
    int n = text.length();
    int width = m.fm.charsWidth(text, 0, n);
    while (n > 0 && width > limit) width -= m.fm.charWidth(text[--n]);
    // A limit of zero or less, from a very narrow box, also ends here for text that has width.
    if (n == 0) return CharArray(0);
    if (n == text.length()) return text;
    // The extra place is for the dot, whose width is not counted against the limit.
    CharArray out(n + 1);
    for (int i = 0; i < n; i++) out[i] = text[i];
    out[n] = u'.';
    return out;
}

// The caller's own array is changed, so pass only text that may be overwritten.
CharArray WorksheetPage::upperInPlace(const CharArray& text) {
    for (int i = 0; i < text.length(); i++) text[i] = PA::upper(text[i]);
    return text;
}

// The far edges lie at x + w and y + h themselves. With c = 4 the top edge runs from x + 4 to x +
// w - 4, and the diagonals join it to the sides 4 units down.
void WorksheetPage::drawCutCorners(Graphics& g, int x, int y, int w, int h, int c) {
    g.drawLine(x + c, y, x + w - c, y);
    g.drawLine(x + w - c, y, x + w, y + c);
    g.drawLine(x + w, y + c, x + w, y + h - c);
    g.drawLine(x + w, y + h - c, x + w - c, y + h);
    g.drawLine(x + c, y + h, x + w - c, y + h);
    g.drawLine(x, y + h - c, x + c, y + h);
    g.drawLine(x, y + c, x, y + h - c);
    g.drawLine(x, y + c, x + c, y);
}

// Skips null and empty text, so callers can pass on a missing name or date without a test.
void WorksheetPage::drawChars(Graphics& g, const CharArray& text, int x, int y) {
    if (!text.isNull() && text.length() > 0) g.drawChars(text, 0, text.length(), x, y);
}

// Needs a person and an attached store, which drawPerson has checked. A missing event gives a null
// array, which drawChars skips.
CharArray WorksheetPage::personDate(PA* person, int slot) {
    std::optional<int> id = person->peekIntIf(slot);
    Ref<PA> ev = id ? persons_->get(*id) : nullptr;
    if (!ev) return CharArray();
    const RB* d = &*ev->sdp;
    // Declared outside the condition so that the forwarded record stays held while d points into
    // it.
    Ref<PA> fwd;
    // A date of fewer than three characters counts as missing and is replaced by the start date of
    // the record the event forwards to. If that record is not found, the short text stays.
    if (d->date1.length() < 3 && ev->fwdiid != 0 && (fwd = persons_->get(ev->fwdiid))) d = &*fwd->sdp;
    return trimDashes(d->date1);
}

void WorksheetPage::drawPerson(const WorksheetMetrics& m, Graphics& g, PA* person, int x, int y, bool arrow,
                               Target target) {
    const FrameOptions& o = FrameSettings::options();
    // A style option of 0 means the default: 1 for a male, 2 for anyone else. A null person gets
    // the plain rectangle. Any style but 1 and 2 draws cut corners two thirds of the radius deep,
    // so a radius of 9 cuts 6.
    int style = !person ? 1 : person->type2 == rec::code::sex::MALE ? (o.boxmalestyle == 0 ? 1 : o.boxmalestyle)
                                                                    : (o.boxfemalestyle == 0 ? 2 : o.boxfemalestyle);
    if (style == 1)
        g.drawRect(x, y, m.xbox, m.ybox);
    else if (style == 2)
        g.drawRoundRect(x, y, m.xbox, m.ybox, m.radius, m.radius);
    else
        drawClippedRect(g, x, y, m.xbox, m.ybox, (m.radius + m.radius) / 3, (m.radius + m.radius) / 3);
    if (arrow) {
        int yc = y + m.ybox / 2;
        // The shaft runs left into the gap by lineright, which brings it to the line that paint
        // draws at lineleft from the next column's boxes. The two must keep adding up to xspace.
        g.drawLine(x, yc, x - m.lineright, yc);
        int strokes = target == Target::Pdf ? 4 : 3;
        // Upright strokes that lengthen away from the box form a head pointing at it: the first is
        // at x - 2 and reaches 1 unit up and down, the third is at x - 4 and reaches 3.
        for (int k = 1; k <= strokes; k++) g.drawLine(x - 1 - k, yc - k, x - 1 - k, yc + k);
    }
    if (!person || person == nullmale_.get() || person == nullfemale_.get() || !persons_) return;
    PL& pl = *persons_;
    int tx = x + m.dpi / 20;
    drawChars(g, truncate(m, PA::getForenames(pl, person, bz_)), tx, y + m.fmyinc3 - 1);
    CharArray surname = PA::getSurname(pl, person, bz_);
    // Done before truncate measures the name, since capitals may be wider.
    if (FrameSettings::surnameupper()) upperInPlace(surname);
    drawChars(g, truncate(m, surname), tx, y + 2 * m.fmyinc3 - 1);
    // Three baselines share the box at a step of 4/13 of its height: a box 130 high has a step of
    // 40 and baselines at 39, 79 and 119.
    int base3 = y + 3 * m.fmyinc3 - 1;
    drawChars(g, personDate(person, rec::person::slot::BIRTH_EVENT), tx, base3);
    drawChars(g, personDate(person, rec::person::slot::DEATH_EVENT), x + m.xbox / 2 + m.dpi / 20, base3);
    if (o.certificates) {
        // An absent value does not compare equal to 1, so it prints no letter.
        if (person->peekIntIf(rec::person::slot::BIRTH_CERTIFICATE) == 1)
            g.drawString(String("B"), x - m.mwidth + 1, y + m.fmyinc3 - 1);
        if (person->peekIntIf(rec::person::slot::DEATH_CERTIFICATE) == 1)
            g.drawString(String("D"), x - m.mwidth + 1, base3);
    }
}

// Here y is the top of the wife's box, and everything is drawn in or beside the gap above it. The
// lines are drawn for a null couple too; only the text and the certificate letter need a record.
void WorksheetPage::drawCoupleText(const WorksheetMetrics& m, Graphics& g, PA* couple, int x, int y, Target target) {
    if (!persons_) return;
    PL& pl = *persons_;
    int ty = y - (m.yspace - m.fmyinc1) / 2 - 2;
    Ref<PA> ev = couple && couple->fwdiid > 0 ? pl.get(couple->fwdiid) : nullptr;
    if (ev) {
        Ref<PA> fwd = ev->fwdiid != 0 ? pl.get(ev->fwdiid) : nullptr;
        const RB* s = &*ev->sdp;
        // The fallback here needs both date and narrative to be empty, unlike the length test in
        // personDate. Start and end are decided separately, so one may come from the event and the
        // other from its forwarded record.
        if (s->date1.length() == 0 && s->narrative1.length() == 0 && fwd) s = &*fwd->sdp;
        drawChars(g, trimDashes(s->date1), x + m.dpi / 20, ty);
        const RB* e = &*ev->edp;
        if (e->date1.length() == 0 && e->narrative1.length() == 0 && fwd) e = &*fwd->edp;
        drawChars(g, trimDashes(e->date1), x + m.xbox / 2 + m.dpi / 20, ty);
    }
    if (couple && FrameSettings::options().certificates &&
        couple->peekIntIf(rec::couple::slot::MARRIAGE_CERTIFICATE) == 1)
        g.drawString(String("M"), x - m.mwidth + 1, ty);
    // This stub leaves at mid-gap and meets the upright line in paint. For entry 1 it meets the
    // arrow shaft of ancestor 1 directly, as that box is centred on the same height.
    g.drawLine(x + m.xbox, y - m.yspace / 2, x + m.xbox + m.lineleft, y - m.yspace / 2);
    int xm = x + m.xbox / 2 - 1;
    // Spans exactly from the wife's top to the husband's bottom, which holds because the placement
    // table puts them on adjacent rows.
    g.drawLine(xm, y, xm, y - m.yspace);
    int bar = target == Target::Pdf ? 3 : 2;
    g.drawLine(xm + bar, y, xm + bar, y - m.yspace);
}

void WorksheetPage::paint(const WorksheetMetrics& m, Graphics& g, Target target) {
    if (!persons_) return;
    drawPerson(m, g, nodes_[0].get(), m.column(0), m.y[0], true, target);
    for (int i = 1; i < 16; i++) {
        const Placement& p = kPlacement[i];
        PA* c = nodes_[i].get();
        Ref<PA> husband = c ? partner(c, rec::couple::slot::MALE_PARTNER) : nullmale_;
        Ref<PA> wife = c ? partner(c, rec::couple::slot::FEMALE_PARTNER) : nullfemale_;
        int x = m.column(p.column);
        // Entries 1 to 7 hold ancestors 2 to 15, whose parents are drawn further left; the last
        // column has nothing to point from.
        bool arrow = i < 8;
        drawPerson(m, g, husband.get(), x, m.y[p.husband], arrow, target);
        drawPerson(m, g, wife.get(), x, m.y[p.wife], arrow, target);
        drawCoupleText(m, g, c, x, m.y[p.wife], target);
        if (i >= 2) {
            int lx = x + m.xbox + m.lineleft;
            g.drawLine(lx, m.y[p.wife] - m.yadj, lx, m.zy[i]);
        }
    }
    if (target == Target::Screen) return;
    CharArray header = headerText(persons_->getFileName()).toCharArray();
    drawChars(g, header, m.xheader, m.yheader);
    CharArray footer = footerText().toCharArray();
    drawChars(g, footer, m.xfooter, m.yfooter);
}

std::unique_ptr<WorksheetMetrics> WorksheetPage::fitPage(Graphics& g, int pageWidth, int pageHeight,
                                                         int resolution, Target target,
                                                         const std::function<int(int dpi)>& fontSize) {
    // The page of A4 at the output's resolution, or as large as another paper takes it whole.
    int a4w = resolution * SA::FMTX[PAGESIZE] / 100, a4h = resolution * SA::FMTY[PAGESIZE] / 100;
    // One unit of difference on either side still counts as A4, so rounding in the page size does
    // not alter the resolution.
    int dpi = std::abs(a4w - pageWidth) <= 1 && std::abs(a4h - pageHeight) <= 1
                  ? resolution
                  : WorksheetMetrics::fittedDpi(PAGESIZE, pageWidth, pageHeight);
    // Must come before the metrics are built, because their constructor reads the font from g.
    g.setFont(Font(String("Serif"), Font::PLAIN, std::max(1, fontSize(dpi))));
    auto m = std::make_unique<WorksheetMetrics>(PAGESIZE, dpi, g, target == Target::Pdf);
    // Rounding the resolution up can make the worksheet slightly larger than the page; the lower
    // bound of 0 then keeps it at the page's edge.
    m->moveBy(std::max(0, (pageWidth - m->xpage) / 2), std::max(0, (pageHeight - m->ypage) / 2));
    g.setClip(0, 0, pageWidth, pageHeight);
    g.setColor(Color::black);
    return m;
}

void WorksheetPage::writePdf(const String& path, const SA::Notice& notice, std::unique_ptr<WorksheetMetrics>* used) {
    auto sa = make<SA>(notice);
    // The page size below uses the same formula as fitPage, so the resolution stays d and the font
    // size comes out as 17.
    const int d = SA::getDPI();
    // The writer's page is A4: the worksheet at the writer's own resolution, its font 17 units.
    auto m = fitPage(*sa, d * SA::FMTX[PAGESIZE] / 100, d * SA::FMTY[PAGESIZE] / 100, d, Target::Pdf,
                     [d](int dpi) { return 17 * dpi / d; });
    // A target the writer refuses before it starts (a link that leads to no file, a name it
    // cannot write) or that fails while it is written (a full disk) is told in the file side's
    // own words.
    sa->writeFile(path, 1, [&] {
        sa->initPage();
        paint(*m, *sa, Target::Pdf);
        sa->writePage();
        sa->finishFile();
    });
    // Handed over only after the write, because the callback paints with these metrics. If
    // writeFile throws, the caller's pointer is left as it was.
    if (used) *used = std::move(m);
}

}  // namespace stirpola
