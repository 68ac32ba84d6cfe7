// app/charts/PP_tree_diagram.cpp - PP, the tree diagram: life cycle, metrics, drawing, focus and markers.
#include "app/charts/PP_tree_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/chartdraw/worksheet_page.h"
#include "app/edit/record_edits.h"
#include "app/model/record_slots.h"
#include "app/reports/pdf/SA_pdf_writer.h"
#include "app/services/frame_services.h"
#include "toolkit/core/IH_theme.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using vexomir::CharArray;
using vexomir::Color;
using vexomir::Dimension;
using vexomir::Font;
using vexomir::FontMetrics;
using vexomir::Graphics;
using vexomir::make;
using vexomir::String;

namespace {
// The kinds markerUnder reports, which setMarker and fillMarker switch on; both treat a value
// other than the first two as the parent marker.
constexpr int MARK_CHILD = 0, MARK_PARTNER = 1, MARK_PARENT = 2;

// The resolution is asked for once, on the first call, and kept for the rest of the process, so a
// later change of screen does not alter the page size computed from it.
int screenDpi() {
    static const int dpi = vexomir::FB::getScreenResolution();
    return dpi;
}
}  // namespace

PP::PP() {
    nullperson_ = make<PA>(PERSON);
    nullperson_->user->setNoCopy(rec::MAIN_TEXT, String("ERROR").toCharArray());
    nullpersonname_ = make<PA>(FORENAME);
    nullpersonname_->setId(0);
    // The two placeholder records are linked both ways: the person lists forename id 0, which the
    // name record was given above, and the name refers back to the person's iid. drawPlaceholder
    // can then draw through drawPerson like any real record.
    nullperson_->getObjIds(rec::person::slot::FORENAMES)->add(0);
    nullpersonname_->editRefby().add(nullperson_->iid);
    nullpersonname_->user->setNoCopy(rec::MAIN_TEXT, String("PERSON NOT FOUND").toCharArray());
    nullpersonname_->editNotes().add(String(""));
}

void PP::setFile(const Ref<PL>& store, const Ref<PA>& person) {
    hold_ = true;
    // The store must be in place before setCurrentPerson runs, because that method looks up a
    // couple's partners in it.
    persons_ = store;
    Ref<PA> focus = store ? person : nullptr;
    // Set here as well because setCurrentPerson returns early for a record that is already current
    // and would then leave the old focus standing.
    focusperson_ = focus;
    setCurrentPerson(focus);
    layout_.initTables(0, 0);
    // Needed for the same early return: the same person in a new store still has to be laid out
    // again.
    treeinvalid_ = true;
    hold_ = false;
    repaintDirect();
}

void PP::setCurrentPerson(const Ref<PA>& record) {
    // A null record passes this test even when nothing is current, so clearing still resets the
    // focus and the noted id and invalidates the layout.
    if (record == currentperson_ && record) return;
    if (!record) {
        currentperson_ = nullptr;
    } else if (record->type == PERSON) {
        currentperson_ = record;
    } else if (record->type == COUPLE && persons_) {
        // The root must be a person, so a couple is replaced by its male partner, or by its female
        // partner when the male id is absent or not found in the store. With neither, nothing is
        // current.
        auto male = record->peekIntIf(rec::couple::slot::MALE_PARTNER);
        currentperson_ = male ? persons_->get(*male) : nullptr;
        if (!currentperson_) {
            auto female = record->peekIntIf(rec::couple::slot::FEMALE_PARTNER);
            currentperson_ = female ? persons_->get(*female) : nullptr;
        }
    } else {
        currentperson_ = nullptr;
    }
    focusperson_ = currentperson_;
    notedid = 0;
    treeinvalid_ = true;
    repaintDirect();
}

void PP::setTreeType(int type) {
    if (type == treetype_) return;
    treetype_ = std::clamp(type, 0, 2);
    treeinvalid_ = true;
    repaintDirect();
}

void PP::holdDiagram(bool hold) {
    hold_ = hold;
    if (!hold) repaintDirect();
}

void PP::uiColors(vexomir::IH& ih) {
    AA::uiColors(ih);
    setBackground(ih.getWhite());
    colordraw1 = ih.getBlack();
    Color s3 = ih.getSecondary3();
    // Lightens the theme colour by 100/95 and caps it: a component of 204 becomes 214, while 250
    // would give 263 and is held at 255.
    colorhilite = Color(std::min(255, s3.getRed() * 100 / 95), std::min(255, s3.getGreen() * 100 / 95),
                        std::min(255, s3.getBlue() * 100 / 95));
    colormarker = colorhilite;
    // The mask drops the bits above the three colour components, so the test is for black whatever
    // the alpha. A theme may give black as its "white"; grid, highlight and selection then need
    // lighter shades to show up.
    if ((getBackground().getRGB() & 0xFFFFFF) == 0) {
        colorgrid = Color(90, 90, 90);
        colorhilite = colormarker = Color(192, 192, 192);
        colorselected = Color(255, 175, 175);
    } else {
        colorgrid = Color(185, 185, 185);
        colorselected = Color(255, 0, 0);
    }
}

// Derives the line metrics from the system font. fmyinc3 is the full line height, and
// setAttributes builds the box height from it, so this has to run before the box sizes are
// computed.
void PP::uiFonts(vexomir::IH& ih) {
    setFont(ih.getSystemFont());
    FontMetrics fm(getFont());
    fmyinc1 = fm.getAscent();
    fmyinc2 = fm.getDescent() + fm.getLeading();
    fmyinc3 = fmyinc1 + fmyinc2;
}

// Derives all box and grid sizes from the font. With an m width of 10, a line height of 15 and a
// descent of 3, the box is 140 by 51, the gaps 46 and 17, the grid step 186 by 68, the radius 12
// and the marker 10.
void PP::setAttributes() {
    Font f = getFont();
    FontMetrics fm(f);
    xbox = 14 * fm.charWidth(u'm');
    ybox = 3 * fmyinc3 + 2 * fm.getDescent();
    xspace = xbox / 3;
    yspace = ybox / 3;
    xborder = xspace;
    yborder = yspace;
    // The minimum of 1 matters because paintBody and cellAt divide by the grid steps.
    xgrid = std::max(1, xspace + xbox);
    ygrid = std::max(1, yspace + ybox);
    radius = ybox / 4;
    mw = xspace / 5;
    // An even size lets mw / 2 split the marker exactly, so it sits centred on the middle line of
    // its box; 9 becomes 10.
    if (mw % 2 == 1) mw++;
    // The width of a full ten-character date. Dates on the right of a box start this far from its
    // inner margin, so shorter ones line up at their first character.
    bd2x = fm.stringWidth(String("0000-00-00"));
    adjx = adjy = 0;
    // Set on every call, which is why drawTree2 clears the flag after calling this method and not
    // before.
    treeinvalid_ = true;
    // Table entries are scaled by dots per inch over 100: at 96 dpi an entry of 800 gives 768
    // pixels. Multiplying first keeps the integer division from losing the fraction too early.
    pagex = SA::FMTX[3] * screenDpi() / 100;
    pagey = SA::FMTY[3] * screenDpi() / 100;
}

// The size offered is that of one page, whatever the extent of the tree; getPortalPreferredSize
// gives the same.
bool PP::getComponentPreferredSize(Dimension& out) {
    out = Dimension(pagex, pagey);
    return true;
}

Dimension PP::getPortalPreferredSize() {
    return Dimension(pagex, pagey);
}

void PP::sendGenericEvent() {
    // Sending is off until setGenericReceiverEnabled(true) is called, so receivers that were
    // merely added hear nothing.
    if (i2enabled_ && !gl_.empty()) gl_.send(this, -1);
}

// ---- helpers ----

CharArray PP::trimDashes(const CharArray& text) {
    // Null becomes an empty array, so callers can measure and draw the result without a test. The
    // text is copied, not cut in place: "1850----" gives "1850", and a text of dashes alone gives
    // an empty one.
    if (text.isNull()) return CharArray(0);
    int n = text.length();
    while (n > 0 && text[n - 1] == u'-') n--;
    CharArray out(n);
    for (int i = 0; i < n; i++) out[i] = text[i];
    return out;
}

// Measures the whole text once, then subtracts the width of each character dropped from the end.
// Five characters of width 10 in a width of 34 go from 50 to 40 to 30, leaving three. A negative
// width ends with an empty array, since the loop also stops at zero characters.
CharArray PP::truncate(const CharArray& text, int width, const Font& font) {
    if (text.isNull()) return CharArray(0);
    FontMetrics fm(font);
    int n = text.length();
    int w = fm.charsWidth(text, 0, n);
    while (n > 0 && w > width) w -= fm.charWidth(text[--n]);
    CharArray out(n);
    for (int i = 0; i < n; i++) out[i] = text[i];
    return out;
}

// Writes through the const reference into the caller's characters, so the argument itself changes.
// drawPerson relies on this and ignores the return value.
CharArray PP::upperInPlace(const CharArray& text) {
    for (int i = 0; i < text.length(); i++) text[i] = PA::upper(text[i]);
    return text;
}

void PP::drawClippedRect(Graphics& g, int x, int y, int w, int h, int a, int b) {
    WorksheetPage::drawCutCorners(g, x, y, w, h, (a + b) / 2 - 4);
}

// Fills the full height between the two cuts and leaves a strip of c pixels bare on either side,
// so the colour stays clear of the cut corners. With a and b both 8, c is 4.
void PP::fillClippedRect(Graphics& g, int x, int y, int w, int h, int a, int b) {
    int c = (a + b) / 2 - 4;
    g.fillRect(x + c, y, w - 2 * c, h);
}

// Each dash covers two pixels and is followed by a gap of two. The outline stays within w by h
// pixels, and the last call sets the lower right corner, which the loops may miss.
void PP::drawDashedRect(Graphics& g, int x, int y, int w, int h) {
    for (int i = x; i < x + w - 1; i += 4) {
        g.drawLine(i, y, i + 1, y);
        g.drawLine(i, y + h - 1, i + 1, y + h - 1);
    }
    for (int j = y; j < y + h - 1; j += 4) {
        g.drawLine(x, j, x, j + 1);
        g.drawLine(x + w - 1, j, x + w - 1, j + 1);
    }
    g.drawLine(x + w - 1, y + h - 1, x + w - 1, y + h - 1);
}

// Hatches the box with parallel diagonals. The spacing is an eighth of the root mean square of the
// sides: an 80 by 80 box gets a step of 10.
void PP::drawNotedBox(Graphics& g, int x, int y, int w, int h) {
    double r = std::sqrt((static_cast<double>(w) * w + static_cast<double>(h) * h) / 2.0);
    int s = std::isnan(r) ? 0 : static_cast<int>(r);
    // A box too small for a step would hatch for ever: one pixel at least.
    int step = std::max(1, s / 8);
    g.drawRect(x, y, w, h);
    int a = y, b = x;
    while (true) {
        a += step;
        if (a > y + w + h - 1) break;
        b += step;
        // The start of a line moves down the left edge and then along the bottom; its end moves
        // along the top and then down the right edge. In an 80 by 80 box at 0,0 the first line
        // runs from 0,10 to 10,0, and for a = 90 it runs from 11,79 to 79,11.
        int sx = x, sy = a;
        if (a > y + h - 1) {
            sx = x + a - (y + h - 1);
            sy = y + h - 1;
        }
        int ex = b, ey = y;
        if (b > x + w - 1) {
            ex = x + w - 1;
            ey = y + b - (x + w - 1);
        }
        g.drawLine(sx, sy, ex, ey);
    }
}

void PP::drawChars(Graphics& g, const CharArray& text, int x, int y) {
    if (!text.isNull() && text.length() > 0) g.drawChars(text, 0, text.length(), x, y);
}

CharArray PP::eventDate(int id, bool) {
    // Id 0 means that no event is recorded. The null array returned then is accepted by truncate,
    // which turns it into an empty one.
    Ref<PA> ev = id ? persons_->get(id) : nullptr;
    if (!ev) return CharArray();
    const RB* d = &*ev->sdp;
    // Declared outside the condition so that the forwarded event is still held while d points into
    // it.
    Ref<PA> fwd;
    if (d->date1.length() == 0 && ev->fwdiid != 0 && (fwd = persons_->get(ev->fwdiid))) d = &*fwd->sdp;
    return trimDashes(d->date1);
}

// ---- drawing ----

void PP::paintBody(Graphics& g) {
    vexomir::Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    // Turns the clip into a range of grid cells. With a border of 46 and a step of 186, a clip
    // from 400 to 700 gives columns 1 to 3. An end left of the grid becomes -1.
    startx_ = std::max(0, (clip.x - xborder) / xgrid);
    endx_ = (clip.x + clip.width - xborder) / xgrid;
    if (endx_ < 0) endx_ = -1;
    starty_ = std::max(0, (clip.y - yborder) / ygrid);
    endy_ = (clip.y + clip.height - yborder) / ygrid;
    if (endy_ < 0) endy_ = -1;
    g.setColor(colorgrid);
    if (treetype_ == DESCENDANTS) {
        drawTree2(g);
    } else if (persons_ && treeinvalid_) {
        // The combined and ancestors trees have no layout: they only say they were "laid out".
        treeinvalid_ = false;
        sendGenericEvent();
    }
}

void PP::drawTree2(Graphics& g) {
    // Returning before the flag is looked at keeps the layout pending until a store is attached.
    if (!persons_) return;
    if (treeinvalid_) {
        // Order matters: setAttributes sets treeinvalid_ again, so the flag is cleared after it,
        // or every paint would lay the tree out anew. The event goes last, so receivers find a
        // finished layout and may invalidate it again without the flag being overwritten.
        layout_.layout(persons_.get(), currentperson_.get());
        setAttributes();
        setLocation(0, 0);
        treeinvalid_ = false;
        sendGenericEvent();
    }
    const DescendantLayout& t = layout_;
    const FrameOptions& o = FrameSettings::options();
    // The window is one cell wider than the clip on each side, because links and markers reach out
    // of their boxes into the gaps. The upper bounds are cut to the tables; with maxcol 0, c1 is
    // -1 and the loops do not run.
    int c0 = std::max(startx_ - adjx - 1, 0), c1 = std::min(std::max(endx_ - adjx + 1, 0), t.maxcol - 1);
    int r0 = std::max(starty_ - adjy - 1, 0), r1 = std::min(std::max(endy_ - adjy + 1, 0), t.maxrow - 1);
    char six[16];
    for (int r = r0; r <= r1; r++) {
        for (int c = c0; c <= c1; c++) {
            int id = t.id(r, c);
            if (id == -1) continue;
            Ref<PA> rec = persons_->get(id);
            std::snprintf(six, sizeof six, "%06d", id);
            // An id the store no longer resolves is still drawn, with its number in the text: id
            // 42 shows as "000042 NULL ENTRY".
            if (!rec) {
                drawPlaceholder(g, c, r, nullperson_->hilite, 0, String(six) + String(" NULL ENTRY"));
            } else if (rec->type == PERSON) {
                drawPerson(g, rec.get(), c, r, rec->hilite, 0);
            } else if (rec->type == COUPLE) {
                // A couple's cell shows one partner: the female for kinds 1 and 5, the male
                // otherwise. flipPartnerLink and getFocusPartner follow the same rule, so the
                // three must change together.
                bool femaleShown = t.kind(r, c) == 1 || t.kind(r, c) == 5;
                auto pid = rec->peekIntIf(femaleShown ? rec::couple::slot::FEMALE_PARTNER : rec::couple::slot::MALE_PARTNER);
                Ref<PA> partner = pid ? persons_->get(*pid) : nullptr;
                // The box takes its highlight and id from the couple, not from the partner shown,
                // because the couple is the record in the cell and the one markBox toggles.
                if (partner)
                    drawPerson(g, partner.get(), c, r, rec->hilite, rec->iid);
                else
                    drawPlaceholder(g, c, r, rec->hilite, rec->iid,
                                    String(femaleShown ? "Undefined Female Partner" : "Undefined Male Partner"));
            } else {
                drawPlaceholder(g, c, r, nullperson_->hilite, 0, String(six) + String(" NOT A PERSON"));
            }
        }
    }
    // Couple lines: the children's line, the marriage bond and the couple's dates.
    g.setColor(colordraw1);
    // Rows start at 0 and not at r0, since a vertical line that belongs to a row outside the clip
    // can still cross the visible part.
    for (int r = 0; r <= std::min(t.maxk, t.maxrow - 1); r++) {
        for (int c = c0; c <= c1; c++) {
            int id = t.id(r, c);
            if (id == -1) continue;
            Ref<PA> rec = persons_->get(id);
            if (!rec) continue;
            int x0 = (adjx + c) * xgrid + xborder, y0 = (adjy + r) * ygrid + yborder;
            int kind = t.kind(r, c);
            if ((kind == 5 || kind == 6) && t.first(r, c) >= 0) {
                // The line stands in the middle of the gap to the right of the box and joins the
                // box centres of the first and last rows: rows 2 to 5 with a step of 68 give a
                // length of 204.
                int x = x0 + xbox + xspace / 2;
                int y1 = (adjy + t.first(r, c)) * ygrid + yborder + ybox / 2;
                g.drawLine(x, y1, x, y1 + (t.last(r, c) - t.first(r, c)) * ygrid);
            }
            if (kind == 1 || kind == 2 || kind == 5 || kind == 6) {
                // Looks up the column for the nearest occupied cell, which the bond has to reach
                // over any empty rows between.
                int p = -1;
                for (int s = r - 1; s >= 0; s--)
                    if (t.id(s, c) >= 0) {
                        p = s;
                        break;
                    }
                // The bond stops mw below the box above, leaving room for the partner marker under
                // it. With r = 4, p = 1, a gap of 17, a step of 68 and a marker of 10, it rises 17
                // + 136 - 10 = 143 pixels. With no box above, it spans the one gap less the
                // marker.
                int top = p < 0 ? y0 - yspace + mw : y0 - yspace - (r - p - 1) * ygrid + mw;
                g.drawLine(x0 + xbox / 2 - 2, y0, x0 + xbox / 2 - 2, top);
                g.drawLine(x0 + xbox / 2 + 2, y0, x0 + xbox / 2 + 2, top);
            }
            if (rec->type == COUPLE) {
                int xr = x0 + xbox, b = y0 - (yspace - fmyinc2) / 2 + 2;
                if (rec->fwdiid > 0) {
                    if (Ref<PA> ev = persons_->get(rec->fwdiid)) {
                        // Each date gets half the box less 10 pixels, so the start date on the
                        // left cannot run into the end date on the right.
                        drawChars(g, truncate(trimDashes(ev->sdp->date1), xbox / 2 - 10, getFont()), x0 + 5, b);
                        drawChars(g, truncate(trimDashes(ev->edp->date1), xbox / 2 - 10, getFont()), xr - 5 - bd2x, b);
                    }
                }
                // An absent value compares unequal to 1, so a couple without the entry gets no
                // letter.
                if (o.certificates && rec->peekIntIf(rec::couple::slot::MARRIAGE_CERTIFICATE) == 1)
                    g.drawString(String("M"), xr + 3, b);
            }
        }
    }
    // Parent links.
    for (int r = r0; r <= r1; r++) {
        for (int c = c0; c <= c1; c++) {
            int id = t.id(r, c);
            if (id == -1) continue;
            Ref<PA> rec = persons_->get(id);
            if (!rec) continue;
            int x0 = (adjx + c) * xgrid + xborder, y0 = (adjy + r) * ygrid + yborder, cy = y0 + ybox / 2;
            int link = t.parentLink(r, c);
            if (link == 0) {
                // Link 0 is shown as a crossed square at the left edge of the box, but just for a
                // record that lists parentages; without them nothing is drawn.
                Ref<BB> parents = rec->peekIds(rec::person::slot::PARENTAGES);
                if (!parents || parents->size() == 0) continue;
                if (parentmarkrow == r && parentmarkcol == c) {
                    g.setColor(colormarker);
                    g.fillRect(x0 - mw, cy - mw / 2, mw, mw);
                }
                g.setColor(colordraw1);
                g.drawRect(x0 - mw, cy - mw / 2, mw, mw);
                g.drawLine(x0, cy - mw / 2, x0 - mw, cy + mw / 2);
                g.drawLine(x0, cy + mw / 2, x0 - mw, cy - mw / 2);
            } else if (link == 1 || (link == 2 && !o.parentage)) {
                g.setColor(colordraw1);
                // The stub reaches half way across the gap, where the children's line of the
                // column to the left runs.
                g.drawLine(x0, cy, x0 - xspace / 2, cy);
            } else if (link == 2) {
                g.setColor(colordraw1);
                // The same stub as a dashed line, drawn from the box leftwards in steps of 4. It
                // replaces the solid one when the parentage option is on.
                for (int x = x0 - 2; x > x0 - xspace / 2 - 2; x -= 4) g.drawLine(x, cy, x + 2, cy);
            }
        }
    }
}

void PP::drawPlaceholder(Graphics& g, int col, int row, int hilite, int coupleId, const String& why) {
    // All placeholders share one name record, so its text has to be replaced right before each
    // drawing.
    nullpersonname_->user->setNoCopy(rec::MAIN_TEXT, why.toCharArray());
    drawPerson(g, nullperson_.get(), col, row, hilite, coupleId);
}

// Draws one box in layers: highlight, outline, three text lines, then the markers. The fill must
// come first or it would cover the rest. A coupleId other than 0 makes the box stand for that
// couple instead of the person drawn in it.
void PP::drawPerson(Graphics& g, PA* person, int col, int row, int hilite, int coupleId) {
    const FrameOptions& o = FrameSettings::options();
    const DescendantLayout& t = layout_;
    currid_ = coupleId != 0 ? coupleId : person->iid;
    bool current = currid_ == (currentperson_ ? currentperson_->iid : 0);
    int x0 = (adjx + col) * xgrid + xborder, y0 = (adjy + row) * ygrid + yborder, cy = y0 + ybox / 2;
    int shape;  // 1 rectangle, 2 rounded, 3 clipped
    if (person->type2 == rec::code::sex::MALE)
        shape = o.boxmalestyle <= 1 ? 1 : o.boxmalestyle == 2 ? 2 : 3;
    else if (person->type2 == rec::code::sex::FEMALE)
        shape = o.boxfemalestyle == 1 ? 1 : (o.boxfemalestyle == 0 || o.boxfemalestyle == 2) ? 2 : 3;
    else
        shape = o.boxunknownstyle == 1 ? 1 : o.boxunknownstyle == 2 ? 2 : 3;
    // The drawing helpers reduce this further: a radius of 12 gives 8 here and a corner cut of 4
    // there.
    int cut = radius * 2 / 3;
    if (hilite == 1) {
        g.setColor(colorhilite);
        if (shape == 1)
            g.fillRect(x0, y0, xbox, ybox);
        else if (shape == 2)
            g.fillRoundRect(x0, y0, xbox, ybox, radius, radius);
        else
            fillClippedRect(g, x0, y0, xbox, ybox, cut, cut);
    }
    Color ink = current ? colorselected : colordraw1;
    g.setColor(ink);
    if (shape == 1)
        g.drawRect(x0, y0, xbox, ybox);
    else if (shape == 2)
        g.drawRoundRect(x0, y0, xbox, ybox, radius, radius);
    else
        drawClippedRect(g, x0, y0, xbox, ybox, cut, cut);
    // The store is dereferenced without a test; drawTree2, from which all drawing of boxes starts,
    // has already returned if there is none.
    PL& pl = *persons_;
    Font f = getFont();
    // The 10 pixels taken off are the margins of 5 on either side; the three text lines have their
    // baselines at one, two and three line heights.
    drawChars(g, truncate(PA::getForenames(pl, person, bz_), xbox - 10, f), x0 + 5, y0 + fmyinc3);
    CharArray surname = PA::getSurname(pl, person, bz_);
    if (FrameSettings::surnameupper()) upperInPlace(surname);
    drawChars(g, truncate(surname, xbox - 10, f), x0 + 5, y0 + 2 * fmyinc3);
    auto birth = person->peekIntIf(rec::person::slot::BIRTH_EVENT);
    auto death = person->peekIntIf(rec::person::slot::DEATH_EVENT);
    // A missing event becomes id 0, for which eventDate gives null and truncate an empty text, so
    // nothing is drawn.
    drawChars(g, truncate(eventDate(birth.value_or(0), false), xbox / 2 - 10, f), x0 + 5, y0 + 3 * fmyinc3);
    drawChars(g, truncate(eventDate(death.value_or(0), false), xbox / 2 - 10, f), x0 + xbox - 5 - bd2x, y0 + 3 * fmyinc3);
    if (o.certificates) {
        if (person->peekIntIf(rec::person::slot::BIRTH_CERTIFICATE) == 1)
            g.drawString(String("B"), x0 + xbox + 3, y0 + fmyinc3);
        if (person->peekIntIf(rec::person::slot::DEATH_CERTIFICATE) == 1)
            g.drawString(String("D"), x0 + xbox + 3, y0 + 3 * fmyinc3);
    }
    // The tables are read below, so a cell outside them has to stop here.
    if (!t.inside(row, col)) return;
    if (t.kind(row, col) >= 0 && t.partnerMark(row, col) >= 0) {
        // The partner marker hangs centred under the box and is crossed when its table value is 1.
        // markerUnder and fillMarker compute the same square again, so a change of position must
        // be made in all three.
        int mx = x0 + (xbox - mw) / 2, my = y0 + ybox;
        if (partnermarkrow == row && partnermarkcol == col) {
            g.setColor(colormarker);
            g.fillRect(mx, my, mw, mw);
        }
        g.setColor(colordraw1);
        g.drawRect(mx, my, mw, mw);
        if (t.partnerMark(row, col) == 1) {
            g.drawLine(mx, my, mx + mw, my + mw);
            g.drawLine(mx + mw, my, mx, my + mw);
        }
    }
    if (t.kind(row, col) == 5 || t.kind(row, col) == 6) {
        // The child marker sits on the right edge at half height, and the short line after it
        // leads on to the children's line in the middle of the gap.
        int mx = x0 + xbox, my = cy - mw / 2;
        if (childmarkrow == row && childmarkcol == col) {
            g.setColor(colormarker);
            g.fillRect(mx, my, mw, mw);
        }
        g.setColor(colordraw1);
        g.drawRect(mx, my, mw, mw);
        g.drawLine(x0 + xbox + mw, cy, x0 + xbox + xspace / 2, cy);
    }
    g.setColor(ink);
}

// ---- focus, markers and navigation ----

bool PP::findCell(int id, int& row, int& col) const {
    const DescendantLayout& t = layout_;
    row = col = -1;
    for (int r = 0; r < std::min(t.treey, t.maxrow); r++)
        for (int c = 0; c < std::min(t.treex, t.maxcol); c++)
            if (t.id(r, c) == id) {
                row = r;
                col = c;
                // Leaves the column loop alone; the rows go on, and a later match replaces this
                // one. An id in rows 2 and 6 is reported in row 6.
                break;
            }
    return row >= 0;
}

// Divides the point into a grid cell and rejects it if the remainder lies beyond the box. With
// border 46, step 186 and box 140, x = 300 leaves 68 and hits column 1, while x = 400 leaves 168
// and falls in the gap. The outputs may be unset on false, so test the result first.
bool PP::cellAt(int px, int py, int& row, int& col) const {
    int c = (px - xborder) / xgrid, r = (py - yborder) / ygrid;
    if (c < adjx || r < adjy) return false;
    if (px - xborder - c * xgrid > xbox || py - yborder - r * ygrid > ybox) return false;
    row = r - adjy;
    col = c - adjx;
    return layout_.inside(row, col);
}

// Rebuilds the marker squares of each cell and returns the first that contains the point, edges
// included; within a cell the child marker is tried first, then partner, then parent. The outputs
// are written just on a hit.
bool PP::markerUnder(int px, int py, int& kind, int& row, int& col) const {
    const DescendantLayout& t = layout_;
    auto inside = [&](int left, int top) { return left <= px && px <= left + mw && top <= py && py <= top + mw; };
    for (int R = adjy; R < t.treey; R++) {
        for (int C = adjx; C < t.treex; C++) {
            int r = R - adjy, c = C - adjx;
            if (!t.inside(r, c)) continue;
            if (t.kind(r, c) > 2 && inside(C * xgrid + xborder + xbox, R * ygrid + (ybox - mw) / 2 + yborder))
                kind = MARK_CHILD;
            else if (t.partnerMark(r, c) >= 0 && inside(C * xgrid + (xbox - mw) / 2 + xborder, R * ygrid + yborder + ybox))
                kind = MARK_PARTNER;
            else if (t.parentLink(r, c) >= 0 && inside(C * xgrid + xborder - mw, R * ygrid + yborder + ybox / 2 - mw / 2))
                kind = MARK_PARENT;
            else
                continue;
            row = r;
            col = c;
            return true;
        }
    }
    return false;
}

void PP::clearMarkers() {
    childmarkrow = childmarkcol = partnermarkrow = partnermarkcol = parentmarkrow = parentmarkcol = -1;
}

// Clears all markers first, so at most one is lit at a time; -1 means none.
void PP::setMarker(int kind, int row, int col) {
    clearMarkers();
    (kind == MARK_CHILD ? childmarkrow : kind == MARK_PARTNER ? partnermarkrow : parentmarkrow) = row;
    (kind == MARK_CHILD ? childmarkcol : kind == MARK_PARTNER ? partnermarkcol : parentmarkcol) = col;
}

void PP::fillMarker(int x, int y) {
    int px = x + getX(), py = y + getY();
    int kind = 0, r = 0, c = 0;
    if (markerUnder(px, py, kind, r, c)) {
        setMarker(kind, r, c);
        int R = r + adjy, C = c + adjx;
        int left = kind == MARK_CHILD ? C * xgrid + xborder + xbox
                   : kind == MARK_PARTNER ? C * xgrid + (xbox - mw) / 2 + xborder
                                          : C * xgrid + xborder - mw;
        int top = kind == MARK_CHILD ? R * ygrid + (ybox - mw) / 2 + yborder
                  : kind == MARK_PARTNER ? R * ygrid + yborder + ybox
                                         : R * ygrid + yborder + ybox / 2 - mw / 2;
        repaintDirect(left, top, mw, mw);
        return;
    }
    // Read before clearMarkers wipes the state: a pointer moving over plain ground then costs no
    // repaint, as one is asked for just when a marker was lit.
    bool any = childmarkcol >= 0 || partnermarkcol >= 0 || parentmarkcol >= 0;
    clearMarkers();
    if (any) repaintDirect();
}

Ref<PA> PP::getPersonForMarker(int x, int y) {
    int kind = 0, r = 0, c = 0;
    if (!persons_ || !markerUnder(x + getX(), y + getY(), kind, r, c)) return nullptr;
    // This is the record in the cell, so for a box that shows a partner the couple is returned,
    // not the person.
    return persons_->get(layout_.id(r, c));
}

void PP::clickChildMarker() {
    // Refreshes focusrow first, because the layout may have changed since the focus was set.
    findFocusBox();
    if (focusrow >= 0 && childmarkcol >= 0) flipChildrenLink(focusperson_.get());
}

void PP::flipChildrenLink(PA* record) {
    if (!record || record->type != COUPLE) return;
    hold_ = true;
    int r, c;
    bool found = findCell(record->iid, r, c);
    hold_ = false;
    if (!found) return;
    treeinvalid_ = true;
    repaintDirect();
}

// Toggles the PARTNER_LINK flag of the next couple in line: a person's first couple for a box of
// kind 0, or the couple after this one for a couple's box. The tree is laid out again even when no
// such couple or flag exists, but not when the record has no cell.
void PP::flipPartnerLink(PA* record) {
    if (!record || !persons_) return;
    hold_ = true;
    int r, c;
    if (!findCell(record->iid, r, c)) {
        hold_ = false;
        return;
    }
    int kind = layout_.kind(r, c);
    Ref<PA> owner;
    if (record->type == COUPLE && (kind == 1 || kind == 5 || kind == 2 || kind == 6)) {
        // The box shows one partner, so the list of couples to walk belongs to the other: the male
        // for kinds 1 and 5, the female for 2 and 6.
        auto pid = record->peekIntIf(kind == 1 || kind == 5 ? rec::couple::slot::MALE_PARTNER : rec::couple::slot::FEMALE_PARTNER);
        owner = pid ? persons_->get(*pid) : nullptr;
    } else {
        owner = persons_->get(record->iid);
    }
    Ref<BB> couples = owner ? owner->peekIds(rec::person::slot::COUPLES) : nullptr;
    Ref<PA> target;
    if (couples && kind == 0 && couples->size() > 0) {
        target = persons_->get(couples->get(0));
    } else if (couples && kind > 0) {
        // The last couple has no successor and so no target: with couples 12, 15 and 19, record 12
        // leads to 15 and record 19 to nothing.
        for (int i = 0; i + 1 < couples->size(); i++)
            if (couples->get(i) == record->iid) {
                target = persons_->get(couples->get(i + 1));
                break;
            }
    }
    if (target) {
        if (auto flag = target->peekIntIf(rec::couple::slot::PARTNER_LINK)) {
            // The file keeps the flag: the change is one to save.
            RecordEdits(*persons_, this).setCode(*target, rec::couple::slot::PARTNER_LINK, *flag == 0 ? 1 : 0);
        }
    }
    hold_ = false;
    treeinvalid_ = true;
    repaintDirect();
}

void PP::markBox(int x, int y) {
    int px = x + getX(), py = y + getY();
    int r, c;
    if (!persons_ || !cellAt(px, py, r, c) || layout_.id(r, c) == -1) return;
    Ref<PA> rec = persons_->get(layout_.id(r, c));
    // The cell names a record the store no longer has, so the layout is out of date and is made
    // again instead of marking anything.
    if (!rec) {
        treeinvalid_ = true;
        repaintDirect();
        return;
    }
    rec->hilite = rec->hilite == 1 ? 0 : 1;
    repaintDirect((c + adjx) * xgrid + xborder, (r + adjy) * ygrid + yborder, xbox, ybox);
}

void PP::markFocusPerson() {
    if (!focusperson_) return;
    focusperson_->hilite = focusperson_->hilite == 1 ? 0 : 1;
    findFocusBox();
    repaintDirect(focuscol * xgrid + xborder, focusrow * ygrid + yborder, xbox, ybox);
}

void PP::setFocusPerson(const Ref<PA>& record) {
    focusperson_ = record;
    findFocusBox();
    repaintDirect();
}

// The focus cell is kept in grid coordinates, with adjx and adjy added, unlike the table cell from
// findCell. It is -1 when the focus record is null or has no box.
void PP::findFocusBox() {
    focusrow = focuscol = -1;
    int r, c;
    if (focusperson_ && findCell(focusperson_->iid, r, c)) {
        focusrow = r + adjy;
        focuscol = c + adjx;
    }
}

Ref<PA> PP::getFocusPartner(PA* couple) {
    if (!couple || couple->type != COUPLE || !persons_) return nullptr;
    int r, c;
    if (!findCell(couple->iid, r, c)) return persons_->get(couple->iid);  // the couple itself
    int kind = layout_.kind(r, c);
    auto pid = couple->peekIntIf(kind == 1 || kind == 5 ? rec::couple::slot::FEMALE_PARTNER : rec::couple::slot::MALE_PARTNER);
    return pid ? persons_->get(*pid) : nullptr;
}

void PP::scrollFocusBoxToCentre() {
    findFocusBox();
    // A focus record without a box leaves the view where it is.
    if (focusrow < 0) return;
    int w = getWidth(), h = getHeight();
    int x = focuscol * xgrid + xbox / 2 + xborder - w / 2;
    int y = focusrow * ygrid + ybox / 2 + yborder - h / 2;
    x = std::min(std::max(x, w / 2), pagex - w / 2);
    y = std::min(std::max(y, h / 2), pagey - h / 2);
    setLocation(x, y);
    repaintDirect();
}

void PP::setNotedId() {
    notedid = focusperson_ ? focusperson_->iid : 0;
    repaintDirect();
}

// A noted id of 0 stands for none and leaves the cell at -1; otherwise the result includes adjx
// and adjy, like the focus cell.
void PP::findNotedBox() {
    notedrow = notedcol = -1;
    int r, c;
    if (notedid != 0 && findCell(notedid, r, c)) {
        notedrow = r + adjy;
        notedcol = c + adjx;
    }
}

Ref<PA> PP::personFromPoint(int x, int y) {
    int r, c;
    if (!persons_ || !cellAt(x + getX(), y + getY(), r, c) || layout_.id(r, c) == -1) return nullptr;
    return persons_->get(layout_.id(r, c));
}

// Walks cell by cell from the focus box, or from 0,0 without one, until it meets an occupied cell.
// Up and down run on into the neighbouring column, left and right into the neighbouring row: with
// three rows, up from row 0 of column 2 goes to row 2 of column 1. Running off the grid leaves the
// focus unchanged.
void PP::moveFocus(int key) {
    if (key < 37 || key > 40) return;
    findFocusBox();
    int R = std::max(focusrow, 0), C = std::max(focuscol, 0);
    const DescendantLayout& t = layout_;
    int maxrow = t.maxrow, maxcol = t.maxcol;
    // Each step visits a new cell; the walk ends at the first box or at the grid's end.
    for (long steps = 0; steps <= static_cast<long>(maxrow) * maxcol; steps++) {
        if (key == 38) {
            if (--R < 0) {
                R = maxrow - 1;
                if (--C < 0) return;
            }
        } else if (key == 40) {
            if (++R == maxrow) {
                R = 0;
                if (++C == maxcol) return;
            }
        } else if (key == 37) {
            if (--C < 0) {
                C = maxcol - 1;
                if (--R < 0) return;
            }
        } else {
            if (++C == maxcol) {
                C = 0;
                if (++R == maxrow) return;
            }
        }
        if (R >= adjy && C >= adjx && t.inside(R - adjy, C - adjx) && t.id(R - adjy, C - adjx) >= 0) {
            focusrow = R;
            focuscol = C;
            focusperson_ = persons_ ? persons_->get(t.id(R - adjy, C - adjx)) : nullptr;
            return;
        }
    }
}

}  // namespace stirpola
