// toolkit/text/text_rows_view.cpp - the shared rows, geometry, selection, keys, mouse and painting of the
// text area and viewer.
#include "toolkit/text/text_rows_view.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "toolkit/core/IC_user_clipboard.h"
#include "toolkit/core/colour_styles.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Any alignment other than CENTER or RIGHT becomes LEFT, so rowOffset has just three cases to tell
// apart.
TextRowsView::TextRowsView(int hor, bool bold)
    : hor_(hor == CENTER || hor == RIGHT ? hor : LEFT), bold_(bold) {
    addFocusListener(this);
    addComponentListener(this);
    addKeyListener(this);
    // Mouse input comes through the processMouse methods below and not through a listener, so its
    // event kinds are enabled here by mask.
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

// ---- measures ----

void TextRowsView::doTable(int r) {
    // The row number is the whole key of this cache: a change of text or font must set prevrow_ to
    // -1, or the old measures are used again. The test for r >= 0 keeps a call with -1 from
    // matching an empty cache and leaving tablen_ at its last value.
    if (r == prevrow_ && r >= 0) return;
    if (r < 0 || r >= getDataSize()) {
        tablen_ = 0;
        prevrow_ = -1;
        return;
    }
    int n = rowLength(r);
    // The table grows and is not cut back, so entries past tablen_ may belong to an earlier row;
    // readers must stay below tablen_.
    if (tab_.length() < n) tab_ = IntArray(n + 16);
    CharArray c = rowChars(r);
    FontMetrics fm = FB::getFM(getFont());
    int sum = 0;
    int* t = tab_.data();
    for (int i = 0; i < n; ++i) {
        if (!fm.isNull()) sum += fm.charWidth(c[i]);
        // Holds the right edge of character i: advances 5, 7 and 6 give 5, 12 and 18. The left
        // edge of character i is therefore the entry before it, or 0 for the first.
        t[i] = sum;
    }
    tablen_ = n;
    prevrow_ = r;
}

// Measures without tab_, so the row measured there stays as it was.
int TextRowsView::rowWidth(int r) {
    if (r < 0 || r >= getDataSize()) return 0;
    int n = rowLength(r);
    return n == 0 ? 0 : FB::getCharsWidth(rowChars(r), 0, n, getFont());
}

namespace {
/// The widest of n rows in the font: one look-up of the font's measures for all of them (a long
/// report has hundreds of thousands).
template <class Chars, class Length>
int widestIn(const Font& font, int n, Chars chars, Length length) {
    int w = 0;
    if (font.isNull()) return 0;
    FontMetrics fm = FB::getFM(font);
    std::lock_guard<std::recursive_mutex> g(FB::lock());  // as each measure of FB holds it
    for (int r = 0; r < n; ++r) {
        int len = length(r);
        if (len > 0) w = std::max(w, fm.charsWidth(chars(r), 0, len));
    }
    return w;
}
}  // namespace

int TextRowsView::widest() {
    Font f = getFont();
    // The kept width counts only while it is known and was measured in the present font, so a font
    // change needs no separate reset.
    if (maxwidth_ < 0 || !(f == widthfont_)) {
        maxwidth_ = widestIn(f, getDataSize(), [this](int r) { return rowChars(r); },
                             [this](int r) { return rowLength(r); });
        widthfont_ = f;
    }
    return maxwidth_;
}

void TextRowsView::widestKnown(int width, const Font& in) {
    // A width without a font cannot be checked later, so it is stored as unknown and widest()
    // measures the rows itself.
    maxwidth_ = in.isNull() ? -1 : width;
    widthfont_ = in;
}

int TextRowsView::widestOf(const LineListBase& lines, int from, int to, const Font& f) {
    // An empty or reversed range gives a count of 0 or less, for which the loop does not run and
    // the result is 0.
    return widestIn(f, to - from, [&](int k) { return lines.get(from + k); },
                    [&](int k) { return lines.getLength(from + k); });
}

void TextRowsView::rowEdited(int r) {
    prevrow_ = -1;
    // Only the edited row is measured, so an edit in a long text stays cheap. The kept width can
    // grow here but not shrink: after the widest row is shortened it is an upper bound until the
    // next full measure. An unknown width stays unknown.
    if (maxwidth_ >= 0) maxwidth_ = std::max(maxwidth_, rowWidth(r));
}

void TextRowsView::rowsReplaced() {
    endVerticalRun();
    curr_ = AN();
    prevrow_ = -1;
    hilite_ = false;
    maxwidth_ = -1;
}

void TextRowsView::rowsRead() {
    endVerticalRun();
    prevrow_ = -1;
    hilite_ = false;
    widthsStale();
    clampCurrent();
}

void TextRowsView::clampCurrent() {
    int n = getDataSize();
    if (n == 0) {
        curr_ = AN();
        return;
    }
    curr_.row = std::clamp(curr_.row, 0, n - 1);
    // The place after the last character is allowed here, unlike in placeCurrent: on a row of 5
    // characters column 5 stays 5, while placeCurrent makes it 4.
    curr_.col = std::clamp(curr_.col, 0, rowLength(curr_.row));
}

void TextRowsView::placeCurrent(const AN& p) {
    int n = getDataSize();
    int row = std::clamp(p.row, 0, std::max(0, n - 1));
    if (row != curr_.row) prevrow_ = -1;
    int len = n > 0 ? rowLength(row) : 0;
    int col = std::max(0, p.col);
    // An empty row gives len - 1 = -1, which the outer max turns into column 0.
    if (col >= len) col = std::max(0, len - 1);
    curr_ = AN(row, col);
}

// The x is counted from the start of the row's text, without inset or alignment offset; callers
// add those. Column 3 reads tab_[2], the right edge of the third character. Afterwards tab_ holds
// the insertion row.
int TextRowsView::getInsertX() {
    if (getDataSize() == 0 || curr_.col <= 0) return 0;
    doTable(curr_.row);
    if (tablen_ == 0) return 0;
    return std::max(0, tab_[std::min(curr_.col, tablen_) - 1]);
}

// Reads whichever row doTable measured last, so that call must come first for the row meant. The
// column must lie within that row: on an empty row it has to be 0, or the index would be -1.
int TextRowsView::leftX(int col) {
    return col > 0 ? tab_[std::min(col, tablen_) - 1] : 0;
}

int TextRowsView::innerWidth() {
    Insets in = getInsets();
    return getWidth() - in.left - in.right;
}

int TextRowsView::rowOffset(int, int textwidth) {
    int w = innerWidth();
    // Text as wide as the inner width or wider starts at the left inset in every alignment, so it
    // runs over on the right and its start stays visible. With 200 pixels inside and text of 140,
    // CENTER gives 30 and RIGHT 60.
    if (hor_ == LEFT || textwidth >= w) return 0;
    return hor_ == CENTER ? (w - textwidth) / 2 : w - textwidth;
}

int TextRowsView::textLeft(int r, int tw) {
    return getInsets().left + rowOffset(r, tw);
}

int TextRowsView::caretX(int r, int tw) {
    Insets in = getInsets();
    // The cap is the last inner pixel, so a caret one pixel wide still shows when the text before
    // it is wider than the row.
    return std::min(textLeft(r, tw) + getInsertX(), in.left + std::max(0, innerWidth() - 1));
}

// ---- rows on screen ----

int TextRowsView::rowToY(int r) {
    return getInsets().top + r * rowheight_;
}

// Expects y with the top inset already taken off, though rowToY adds it: callers subtract it
// first. At a row height of 16, y = 40 is row 2. Without rows the answer is 0, so a caller must
// still check the row count.
int TextRowsView::yToRow(int y) {
    if (rowheight_ == 0) return 0;
    int n = getDataSize();
    return std::clamp(y / rowheight_, 0, std::max(0, n - 1));
}

// Has no upper limit, so a y below the text gives a row number past the last row.
int TextRowsView::yToRow2(int y) {
    if (rowheight_ == 0) return 0;
    return std::max(0, y / rowheight_);
}

Rectangle TextRowsView::getRowRect(int r) {
    r = std::clamp(r, 0, std::max(0, getDataSize() - 1));
    Insets in = getInsets();
    return {in.left, rowToY(r), innerWidth(), rowheight_};
}

int TextRowsView::getRowYOffsetInPortal(int r) {
    r = std::clamp(r, 0, std::max(0, getDataSize() - 1));
    return rowToY(r) + getY();
}

int TextRowsView::portalInnerHeight() {
    AA* p = getParent();
    // Without a parent the component is its own view, and its full height counts.
    if (!p) return getHeight();
    Insets in = p->getInsets();
    return p->getHeight() - in.top - in.bottom;
}

int TextRowsView::getFirstShowingRow() {
    // The component is moved up inside its portal, so getY() is negative once scrolled and -getY()
    // is the hidden height. With y = -40, no inset and rows of 16, the first row showing is 2,
    // partly hidden.
    return yToRow(-getY() - getInsets().top);
}

int TextRowsView::getLastShowingRow() {
    // A row partly in view counts as showing, and so does one whose top lies right on the portal's
    // bottom edge.
    return yToRow(-getY() + portalInnerHeight() - getInsets().top);
}

bool TextRowsView::isRowShowing(int r) {
    return r >= getFirstShowingRow() && r <= getLastShowingRow();
}

void TextRowsView::scrollTo(int slave) {
    // The position handed to the bar is the component's y in the portal: 0 at the top of the text,
    // negative further down.
    if (IF* s = getScrollerY()) s->setSlavePosition(slave);
}

void TextRowsView::showRow(int r) {
    if (!getScrollerY() || r < 0 || !getParent()) return;
    int top = getInsets().top;
    int rowtop = r * rowheight_ + top;
    // A row cut off above is aligned with the portal's top, one cut off below with its bottom, and
    // a row wholly in view causes no scrolling. With a portal 100 high, rows of 16 and no inset,
    // row 9 ends at 160, so the component goes to y = -60.
    if (rowtop + getY() < 0)
        scrollTo(-rowtop);
    else if ((r + 1) * rowheight_ + top + getY() > portalInnerHeight())
        scrollTo(portalInnerHeight() - (r + 1) * rowheight_ - top);
}

void TextRowsView::setFirstShowingRow(int r) {
    // Starting from the top, showRow then scrolls the least it must: a row that fits in the first
    // view leaves the text at its top, and one further down comes in at the portal's bottom edge.
    setLocation(0, 0);
    showRow(r);
}

void TextRowsView::repaintRow(int r) {
    if (!isRowShowing(r)) return;
    Rectangle b = getRowRect(r);
    // The full component width is taken, not the inner width, because the selection band starts
    // one pixel left of the text.
    repaintDirect(0, b.y, getWidth(), b.height);
}

void TextRowsView::repaintFrom(int r) {
    if (!isRowShowing(r)) return;
    int y = rowToY(r);
    // The top of the row after the last showing one is that last row's bottom edge.
    int bottom = rowToY(getLastShowingRow() + 1);
    repaintDirect(0, y, getWidth(), std::max(0, bottom - y));
}

// ---- sizes and scrolling ----

bool TextRowsView::getComponentPreferredSize(Dimension& out) {
    if (getFont().isNull()) {
        out = {0, 0};
        return true;
    }
    Insets in = getInsets();
    out = {textWidth(false) + in.left + in.right, getDataSize() * rowheight_ + in.top + in.bottom};
    return true;
}

Dimension TextRowsView::getComponentPreferredSize2() {
    if (getFont().isNull()) return {0, 0};
    Insets in = getInsets();
    // With 1000 rows of 16 pixels and 10 sizing lines the height asked for is 160 plus insets, not
    // 16000.
    int rows = sizinglines_ > 0 ? sizinglines_ : getDataSize();
    return {textWidth(true) + in.left + in.right, rows * rowheight_ + in.top + in.bottom};
}

int TextRowsView::textWidth(bool) {
    return widest();
}

Dimension TextRowsView::getSizeFor(const String& s) {
    // A null string is measured as an empty one and still gets the height of one row.
    return getSizeFor(s.isNull() ? CharArray(0) : s.toCharArray());
}

Dimension TextRowsView::getSizeFor(const CharArray& c) {
    Font f = getFont();
    if (f.isNull()) return {0, 0};
    Insets in = getInsets();
    return {FB::getCharsWidth(c, f) + in.left + in.right, rowheight_ + in.top + in.bottom};
}

void TextRowsView::setScrollerY(IF* bar) {
    scrollery_ = bar;
    // Only a bar that is also an Object can be watched through a weak reference. For any other bar
    // the plain pointer is kept, and whoever set it must clear it before the bar goes away.
    auto* o = dynamic_cast<Object*>(bar);
    scrollerLife_ = o ? WeakRef<Object>(o) : WeakRef<Object>();
    scrollerWeak_ = o != nullptr;
}

IF* TextRowsView::getScrollerY() {
    // The pointer is cleared once the watched bar is gone, so code here asks this getter and does
    // not read scrollery_ directly.
    if (scrollery_ && scrollerWeak_ && !scrollerLife_.alive()) scrollery_ = nullptr;
    return scrollery_;
}

int TextRowsView::getUnitIncrement(int orientation, int direction) {
    if (orientation == HORIZONTAL) return 1;
    // The part of the first showing row hidden above the view. One step brings the view to a row
    // boundary: with rows of 16 and y = -36, no inset, 4 pixels are hidden, so a step home is 4
    // and a step the other way 12.
    int h = -getY() - rowToY(getFirstShowingRow());
    if (h == 0) return rowheight_;
    return direction == TOWARDSHOME ? h : rowheight_ - h;
}

Dimension TextRowsView::getPortalPreferredSize() {
    return getComponentPreferredSize2();
}

// ---- selection ----

void TextRowsView::selectBetween(const AN& a0, const AN& b0) {
    int n = getDataSize();
    auto limit = [&](AN p) {
        p.row = std::clamp(p.row, 0, std::max(0, n - 1));
        p.col = std::clamp(p.col, 0, n > 0 ? rowLength(p.row) : 0);
        return p;
    };
    // Both ends are copied and limited before any field is written, so a caller may pass curr_ or
    // a place beyond the text.
    AN a = limit(a0), b = limit(b0);
    anchor_ = a;
    moving_ = b;
    if (n == 0 || samePlace(a, b)) {
        hilite_ = false;
        return;
    }
    bool anchorFirst = a.row < b.row || (a.row == b.row && a.col < b.col);
    const AN& s = anchorFirst ? a : b;
    const AN& e = anchorFirst ? b : a;
    histartline_ = s.row;
    histartpos_ = s.col;
    // leftX reads the row measured last, so each end needs its own doTable just before it. Both x
    // values count from the start of the row's text; paintBody adds the alignment.
    doTable(s.row);
    histartX_ = leftX(s.col);
    hiendline_ = e.row;
    // The end is stored as the last selected character: a selection from column 3 to column 7 of a
    // row keeps 3 and 6.
    hiendpos_ = e.col - 1;
    doTable(e.row);
    hiendX_ = leftX(e.col);
    hilite_ = true;
}

AN TextRowsView::selectionAnchor() const {
    if (hilite_) {
        // Must be asked before the insertion point moves. If the point stands at either end, the
        // other end stays fixed. If a plain Left or Right has taken it away from both, a Shift key
        // starts a new selection at the point.
        if (samePlace(curr_, moving_)) return anchor_;
        if (samePlace(curr_, anchor_)) return moving_;
    }
    return curr_;
}

String TextRowsView::getHilitedString() {
    if (!hilite_ || getDataSize() == 0) return String("");
    int last = getDataSize() - 1;
    // The selection's rows and columns are limited again, as the rows may have become fewer or
    // shorter since it was made.
    int r1 = std::min(histartline_, last), r2 = std::min(hiendline_, last);
    int c1 = std::min(histartpos_, rowLength(r1));
    int c2 = std::min(hiendpos_, rowLength(r2) - 1);
    if (r1 == r2 && c2 < c1) return String("");
    // The last column is inclusive, and -1 when the selection ends at the start of row r2, so
    // copyRows has to accept -1 there.
    return copyRows(r1, c1, r2, c2);
}

void TextRowsView::selectAll() {
    int n = getDataSize();
    if (n == 0) return;
    // The insertion point is not moved. A text of one empty row has the same start and end, so
    // nothing gets selected.
    selectBetween(AN(0, 0), AN(n - 1, rowLength(n - 1)));
    repaintDirect();
}

void TextRowsView::selectNone() {
    if (!hilite_) return;
    hilite_ = false;
    repaintDirect();
}

AN TextRowsView::placeAt(Point p) {
    Insets in = getInsets();
    int n = getDataSize();
    if (n == 0) return AN();
    int row = rowheight_ > 0 ? std::max(0, (p.y - in.top) / rowheight_) : 0;
    int x = std::clamp(p.x - in.left, 0, std::max(0, innerWidth()));
    // A point below the text is treated as one at the right edge of the last row.
    if (row >= n) {
        row = n - 1;
        x = innerWidth();
    }
    doTable(row);
    // tab_ counts from the text's own start, so the alignment offset comes off first. A point left
    // of centred text gives a negative x and lands on column 0.
    x -= rowOffset(row, tablen_ > 0 ? tab_[tablen_ - 1] : 0);
    for (int i = 0; i < tablen_; ++i) {
        int w = tab_[i] - (i > 0 ? tab_[i - 1] : 0);
        // For a character from x = 10 to 22, a third is 4 pixels: x up to 18 lands before it, and
        // 19 goes on to the next character.
        if (tab_[i] - w / 3 >= x) return AN(row, i);
    }
    return AN(row, tablen_);
}

void TextRowsView::setInsertXY(Point p) {
    AN at = placeAt(p);
    if (at.row != curr_.row) prevrow_ = -1;
    curr_ = at;
}

void TextRowsView::selectWordAt(Point p) {
    if (getDataSize() == 0) return;
    // An older selection may lie on other rows, so its removal needs a full repaint; otherwise the
    // clicked row is enough.
    bool was = hilite_;
    setInsertXY(p);
    int len = rowLength(curr_.row);
    if (len == 0) {
        hilite_ = false;
        repaintDirect();
        return;
    }
    int c = curr_.col;
    // Past the row's last character there is no word to take; the insertion point has moved, and
    // an earlier selection is left alone.
    if (c >= len) return;
    CharArray t = rowChars(curr_.row);
    int s = c, e = c;
    // Only the space character parts words, so punctuation stays with its word. In "ab  cd" a
    // click on column 2 selects columns 2 to 3 and puts the insertion point at 4.
    bool blank = t[c] == u' ';
    while (s > 0 && (t[s - 1] == u' ') == blank) --s;
    while (e < len - 1 && (t[e + 1] == u' ') == blank) ++e;
    // The insertion point after the word: a Shift key grows the selection from there.
    curr_.col = e + 1;
    selectBetween(AN(curr_.row, s), curr_);
    if (was)
        repaintDirect();
    else
        repaintRow(curr_.row);
}

void TextRowsView::setInsertAtEnd() {
    int n = getDataSize();
    curr_.row = std::max(0, n - 1);
    curr_.col = n > 0 ? rowLength(n - 1) : 0;
    prevrow_ = -1;
}

void TextRowsView::copy() {
    // Without a selection the clipboard keeps what it holds.
    if (!hilite_) return;
    String s = getHilitedString();
    if (IC* uc = getUserClipboard())
        uc->setUserClipboardText(s);
    else
        FB::setClipboardContents(s);
}

// ---- keys ----

bool TextRowsView::stepAlong(bool right) {
    int n = getDataSize();
    if (n == 0) return false;
    int row = std::min(curr_.row, n - 1);
    if (right) {
        // The end of one row and the start of the next are two places here, so crossing a row
        // boundary takes a step of its own.
        if (curr_.col < rowLength(row)) {
            ++curr_.col;
        } else if (row < n - 1) {
            curr_ = AN(row + 1, 0);
            prevrow_ = -1;
        } else {
            return false;
        }
    } else {
        if (curr_.col > 0) {
            --curr_.col;
        } else if (row > 0) {
            curr_ = AN(row - 1, rowLength(row - 1));
            prevrow_ = -1;
        } else {
            return false;
        }
    }
    return true;
}

void TextRowsView::goTextStart() {
    int old = curr_.row;
    curr_ = AN();
    prevrow_ = -1;
    // Scrolling comes before the repaints, because repaintRow skips rows that do not show and must
    // judge by the new position.
    if (getScrollerY()) scrollTo(0);
    repaintRow(old);
    repaintRow(0);
}

void TextRowsView::goTextEnd() {
    int old = curr_.row;
    setInsertAtEnd();
    int n = getDataSize();
    if (getScrollerY() && n > 0) {
        int inner = portalInnerHeight();
        int bottom = rowToY(n - 1) + rowheight_;
        // Text that fits in the portal is not scrolled. With 100 rows of 16, no inset and a portal
        // of 160, the component goes to y = -1440.
        if (bottom > inner) scrollTo(inner - bottom);
    }
    repaintRow(old);
    repaintRow(curr_.row);
}

int TextRowsView::caretRowX() {
    int r = curr_.row;
    doTable(r);
    return rowOffset(r, tablen_ > 0 ? tab_[tablen_ - 1] : 0) + getInsertX();
}

int TextRowsView::columnNearX(int r, int x) {
    doTable(r);
    const int len = tablen_;
    if (len == 0) return 0;
    x -= rowOffset(r, tab_[len - 1]);
    CharArray c = rowChars(r);
    int last = len;
    // For a wrapped row ending in a blank, the last place offered is the one before that blank.
    if (!endsLine(r) && c[len - 1] == u' ') --last;
    // True between the two halves of a surrogate pair, where a caret would split one character.
    auto inPair = [&](int col) {
        return col > 0 && col < len && c[col - 1] >= 0xD800 && c[col - 1] <= 0xDBFF && c[col] >= 0xDC00 &&
               c[col] <= 0xDFFF;
    };
    // The places' x grow along the row: the nearest is the last one not farther than the one
    // before it (a tie goes to the later place, as x on a letter's middle lands after it).
    int best = 0, bestd = std::abs(x);
    // With places at x = 0, 10, 20 and 30 and a goal of 15, the distances are 15, 5, 5 and 15: the
    // loop passes column 1, takes column 2 on the tie and stops at column 3.
    for (int col = 1; col <= last; ++col) {
        if (inPair(col)) continue;
        int d = std::abs(leftX(col) - x);
        if (d > bestd) break;
        best = col;
        bestd = d;
    }
    return best;
}

bool TextRowsView::moveRows(int rows) {
    int n = getDataSize();
    if (n == 0 || rows == 0) return false;
    int row = std::clamp(curr_.row, 0, n - 1);
    // The remembered place is compared too, so a run ends even when other code moved the insertion
    // point without calling endVerticalRun.
    bool run = goalx_ >= 0 && goalat_.row == curr_.row && goalat_.col == curr_.col;
    if (!run) goalx_ = caretRowX();
    AN to;
    // The jump to the text's start or end happens only from the first or last row itself; a page
    // that overshoots stops on that row near the goal x. goalx_ is left as it was, so the opposite
    // key returns to the old x.
    if (rows < 0 && row == 0) {
        to = AN(0, 0);
    } else if (rows > 0 && row == n - 1) {
        to = AN(n - 1, rowLength(n - 1));
    } else {
        int target = std::clamp(row + rows, 0, n - 1);
        to = AN(target, columnNearX(target, goalx_));
    }
    bool moved = to.row != curr_.row || to.col != curr_.col;
    if (to.row != curr_.row) prevrow_ = -1;
    curr_ = to;
    goalat_ = to;
    return moved;
}

int TextRowsView::pageRows() {
    if (rowheight_ <= 0) return 1;
    Insets in = getInsets();
    // Inside a scrolled portal the component is as tall as its text, so the portal's height is
    // what counts; without a bar or parent it is the component's own.
    int shown = getScrollerY() && getParent() ? portalInnerHeight() : getHeight() - in.top - in.bottom;
    // A view of 100 pixels with rows of 16 gives 6. The minimum of 1 lets the page keys move even
    // in a view lower than one row.
    return std::max(1, shown / rowheight_);
}

void TextRowsView::scrollRows(int rows) {
    if (!getScrollerY() || !getParent()) return;
    // The lowest y puts the component's bottom on the portal's bottom; a component shorter than
    // the portal stays at 0. With a portal of 160 and a component of 1600 the limit is -1440, so a
    // page of 10 rows of 16 from -1400 stops there.
    int lowest = std::min(0, portalInnerHeight() - getHeight());
    // The product is taken in 64 bits, so a large row count cannot overflow before the clamp.
    int64_t to = int64_t(getY()) - int64_t(rows) * rowheight_;
    scrollTo(static_cast<int>(std::clamp<int64_t>(to, lowest, 0)));
}

bool TextRowsView::moveByKey(int code, bool ctrl, bool viewer, bool& moved) {
    int n = getDataSize();
    int row = curr_.row;
    // The return value says whether the key belongs here, and moved whether the insertion point
    // changed: Up at the very start of the text gives true with moved false.
    moved = false;
    switch (code) {
        case KeyEvent::VK_LEFT:
        case KeyEvent::VK_KP_LEFT:
        case KeyEvent::VK_RIGHT:
        case KeyEvent::VK_KP_RIGHT:
            if (ctrl) return false;
            moved = stepAlong(code == KeyEvent::VK_RIGHT || code == KeyEvent::VK_KP_RIGHT);
            return true;
        case KeyEvent::VK_UP:
        case KeyEvent::VK_KP_UP:
        case KeyEvent::VK_DOWN:
        case KeyEvent::VK_KP_DOWN:
            if (ctrl) return false;
            moved = moveRows(code == KeyEvent::VK_UP || code == KeyEvent::VK_KP_UP ? -1 : 1);
            return true;
        case KeyEvent::VK_PAGE_UP:
        case KeyEvent::VK_PAGE_DOWN: {
            if (ctrl) return false;
            int page = code == KeyEvent::VK_PAGE_UP ? -pageRows() : pageRows();
            moved = moveRows(page);
            // Scrolls by the rows really passed, which near the text's ends are fewer than a page.
            if (moved) scrollRows(curr_.row - row);
            return true;
        }
        case KeyEvent::VK_HOME:
            if (ctrl || viewer) {
                goTextStart();
            } else {
                curr_.col = 0;
            }
            // Home and End report a move even from the place they lead to, so navigationKey still
            // drops or grows the selection.
            moved = true;
            return true;
        case KeyEvent::VK_END:
            if (ctrl || viewer) {
                goTextEnd();
            } else {
                curr_.col = n > 0 ? rowLength(std::min(row, n - 1)) : 0;
            }
            moved = true;
            return true;
        default:
            return false;
    }
}

void TextRowsView::navigationKey(KeyEvent& e, bool viewer) {
    int code = e.getKeyCode();
    bool shift = e.isShiftDown(), ctrl = e.isControlDown();
    bool home = code == KeyEvent::VK_HOME || code == KeyEvent::VK_END;
    bool sideways = code == KeyEvent::VK_LEFT || code == KeyEvent::VK_KP_LEFT || code == KeyEvent::VK_RIGHT ||
                    code == KeyEvent::VK_KP_RIGHT;
    // The old row, the selection state and the anchor are taken before moveByKey, which changes
    // the insertion point they depend on.
    int row = curr_.row;
    bool shown = hilite_;
    AN anchor = selectionAnchor();
    bool vertical = code == KeyEvent::VK_UP || code == KeyEvent::VK_KP_UP || code == KeyEvent::VK_DOWN ||
                    code == KeyEvent::VK_KP_DOWN || code == KeyEvent::VK_PAGE_UP || code == KeyEvent::VK_PAGE_DOWN;
    // Pressing a modifier alone must not end a vertical run, or adding Shift midway would lose the
    // kept x.
    bool modifier = code == KeyEvent::VK_SHIFT || code == KeyEvent::VK_CONTROL || code == KeyEvent::VK_ALT ||
                    code == KeyEvent::VK_META;
    if (!vertical && !modifier) endVerticalRun();
    bool moved = false;
    // With Shift, plain Home and End of the viewer go to the row's ends as in the area.
    if (!moveByKey(code, ctrl, viewer && !shift, moved)) return;
    if (shift) {
        // Nothing to grow at the text's start or end: the key goes on.
        if (sideways && !moved) return;
        selectBetween(anchor, curr_);
        repaintDirect();
    } else {
        // Up, Down, Home and End drop the selection (the viewer keeps it at its text's ends);
        // Left and Right keep it.
        if (!sideways && moved && !(viewer && home)) hilite_ = false;
        // A dropped selection may have covered many rows, so everything is repainted; otherwise
        // the row left and the row reached are enough.
        if (shown && !hilite_) {
            repaintDirect();
        } else {
            repaintRow(row);
            repaintRow(curr_.row);
        }
    }
    // Home and End are left out: those that change the row have scrolled the view themselves.
    if (moved && !home && getScrollerY()) showRow(curr_.row);
    e.consume();
}

bool TextRowsView::selectionKeyReleased(KeyEvent& e) {
    if (e.isAltDown() || e.isShiftDown() || !e.isControlDown()) return false;
    if (e.getKeyCode() == KeyEvent::VK_A) {
        // Ctrl+A works as a switch: with any selection, even a single word, it clears it, and the
        // next one selects the whole text.
        if (hilite_)
            selectNone();
        else
            selectAll();
        repaintDirect();
        return true;
    }
    if (e.getKeyCode() == 67) {
        copy();
        return true;
    }
    return false;
}

// ---- mouse ----

void TextRowsView::processMouseEvent(MouseEvent& e) {
    switch (e.getID()) {
        case MouseEvent::MOUSE_PRESSED:
            mousePressed(e);
            break;
        case MouseEvent::MOUSE_CLICKED:
            mouseClicked(e);
            break;
        case MouseEvent::MOUSE_RELEASED:
            break;
        // Drags are taken here as well as in processMouseMotionEvent, so they work through either
        // route.
        case MouseEvent::MOUSE_DRAGGED:
            mouseDragged(e);
            break;
        default:
            AA::processMouseEvent(e);
    }
}

void TextRowsView::processMouseMotionEvent(MouseEvent& e) {
    if (e.getID() == MouseEvent::MOUSE_DRAGGED)
        mouseDragged(e);
    else
        AA::processMouseMotionEvent(e);
}

void TextRowsView::mousePressed(MouseEvent& e) {
    if (buffered_ || !isEnabled() || (e.getModifiers() & InputEvent::BUTTON1_MASK) == 0) return;
    // Holds a reference to this object until the press is done, since closing pop-ups or moving
    // the focus can run other code that lets go of it.
    Ref<Object> keep = selfRef();
    endVerticalRun();
    if (dropsPopupsOnPress()) dropPopups();
    requestFocus();
    if (movesOnPress()) setInsertXY({e.getX(), e.getY()});
    // A drag selects from where the press landed.
    pressed_ = placeAt({e.getX(), e.getY()});
    if (hasFocus()) {
        if (hiliteallowed_) {
            bool was = hilite_;
            hilite_ = false;
            if (was) repaintDirect();
        }
        if (wholeRepaintOnPress()) repaintDirect();
    } else {
        requestFocus();
        repaintDirect();
    }
}

void TextRowsView::mouseClicked(MouseEvent& e) {
    if (buffered_ || !isEnabled() || (e.getModifiers() & InputEvent::BUTTON1_MASK) == 0) return;
    if (e.getClickCount() == 2) selectWordAt({e.getX(), e.getY()});
    if (e.getClickCount() == 3) selectAll();
}

void TextRowsView::mouseDragged(MouseEvent& e) {
    int mods =
        e.getModifiers() & (InputEvent::BUTTON1_MASK | InputEvent::BUTTON2_MASK | InputEvent::BUTTON3_MASK);
    // A drag that names no button is accepted; one that names other buttons without the first is
    // not.
    if (buffered_ || !isEnabled() || (mods != 0 && (mods & InputEvent::BUTTON1_MASK) == 0)) return;
    if (!hiliteallowed_ || getDataSize() == 0) return;
    // The range before the change is kept so that rows leaving the selection are repainted too: if
    // rows 2 to 9 were selected and the pointer is back on row 5, rows 2 to 9 are drawn again.
    int oldfirst = hilite_ ? histartline_ : curr_.row, oldlast = hilite_ ? hiendline_ : curr_.row;
    setInsertXY({e.getX(), e.getY()});
    selectBetween(pressed_, curr_);
    int first = std::min({oldfirst, pressed_.row, curr_.row}), last = std::max({oldlast, pressed_.row, curr_.row});
    int top = rowToY(first);
    int bottom = rowToY(last + 1) + 1;
    repaintDirect(3, top, getWidth() - 6, bottom - top);
}

// ---- focus and size ----

void TextRowsView::repaintEdges() {
    // Four strips of 3 pixels along the edges are repainted, so a focus change does not redraw the
    // whole text.
    int w = getWidth(), h = getHeight();
    repaintDirect(0, 0, 3, h);
    repaintDirect(0, 0, w, 3);
    repaintDirect(w - 3, 0, 3, h);
    repaintDirect(0, h - 3, w, 3);
}

void TextRowsView::focusGained(FocusEvent&) {
    paintcursor_ = false;
    ignoretick_ = true;
    repaintEdges();
}

void TextRowsView::focusLost(FocusEvent&) {
    repaintEdges();
    if (paintcursor_) flipTextCursor();
}

void TextRowsView::componentShown(ComponentEvent&) {
    Insets in = getInsets();
    int was = linewidth_;
    linewidth_ = getWidth() - in.left - in.right;
    if (linewidth_ != was) layoutChanged();
}

void TextRowsView::componentResized(ComponentEvent&) {
    // Comes before the width test because a new row height may change the component's height
    // alone, and the return below would then skip it.
    if (showcurrent_) {
        showcurrent_ = false;
        showRow(curr_.row);
    }
    if (getWidth() == savewidth_) return;
    Insets in = getInsets();
    int was = linewidth_;
    linewidth_ = getWidth() - in.left - in.right;
    savewidth_ = getWidth();
    if (linewidth_ != was) layoutChanged();
}

// ---- theme and painting ----

void TextRowsView::applyBackground(IH& ih, bool editable) {
    applyTextBackground(*this, ih, editable, usesysbkd_);
}

void TextRowsView::setUseSystemBackground(bool b) {
    if (b == usesysbkd_) return;
    usesysbkd_ = b;
    // The colours are applied again at once if a theme is set.
    Ref<IH> ih = getIH();
    if (ih) uiColors(*ih);
}

void TextRowsView::uiFonts(IH& ih) {
    Font f = bold_ ? ih.getBoldSystemFont() : ih.getApplicationFont();
    setFont(f);
    // Rows of another height move the insertion row: it is brought into view again once the
    // area has its new size.
    if (rowheight_ != 0 && rowheight_ != FB::getHeight(f)) showcurrent_ = true;
    rowheight_ = FB::getHeight(f);
    // One pixel less than the row, as the caret and the selection band are drawn from y + 1.
    cursorht_ = rowheight_ - 1;
    prevrow_ = -1;
    // The band's ends are pixel positions in the old font, so the selection cannot be kept.
    hilite_ = false;
    endVerticalRun();
    // The rows are laid out in the new font unwrapped, as before a first showing: a width the
    // old font's rows asked for (an area sized by its widest row) does not stay; the layout
    // that follows gives the area its width and wraps them to it.
    linewidth_ = 0;
    // No real width equals -1, so the next resize is not taken for one at an unchanged width.
    savewidth_ = -1;
    layoutChanged();
    invalidate();
}

void TextRowsView::doLayout() {
    AA::doLayout();
    if (getWidth() <= 0) return;
    Insets in = getInsets();
    const int width = getWidth() - in.left - in.right;
    // Rows already wrapped to this width are left alone. The width is stored before layoutChanged,
    // so a further layout at the same width stops here.
    if (width == linewidth_) return;
    linewidth_ = width;
    savewidth_ = getWidth();
    layoutChanged();
}

Color TextRowsView::bodyBackground() {
    return isBackgroundSelected() ? getSelectedColor() : getBackground();
}

void TextRowsView::paintBody(Graphics& g) {
    Insets in = getInsets();
    Rectangle clip = g.getClipBounds();
    Font f = getFont();
    g.setColor(bodyBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    if (f.isNull() || rowheight_ <= 0) return;
    int n = getDataSize();
    int ascent = FB::getAscent(f);
    // Only rows that both meet the clip and show in the portal are drawn, so the cost does not
    // grow with the text's length.
    int first = std::max(yToRow(clip.y - in.top), getFirstShowingRow());
    int last = std::min(yToRow(clip.y + clip.height - in.top), getLastShowingRow());
    if (n == 0 || first >= n) first = 0;
    // Without rows this makes last -1 and the row loop does not run.
    if (last >= n) last = n - 1;
    g.setFont(f);
    if (drawrules_ && !buffered_) {
        g.setColor(getSelectedColor());
        // The rules lie one pixel below each baseline and go on below the last row to the bottom
        // inset.
        for (int y = ascent + rowToY(first) + 1; y < getHeight() - in.bottom; y += rowheight_)
            g.drawLine(0, y, getWidth(), y);
    }
    int inner = innerWidth();
    bool band = hilite_ && hiliteallowed_ && isEnabled() && !buffered_;
    int blank = band ? FB::getStringWidth(String(" "), f) : 0;
    Graphics& rg = g;
    for (int r = first; r <= last && r < n; ++r) {
        int y = rowToY(r);
        int len = rowLength(r);
        CharArray c = rowChars(r);
        int tw = len > 0 ? FB::getCharsWidth(c, 0, len, f) : 0;
        int off = textLeft(r, tw);
        rg.setColor(getForeground());
        if (band && r >= histartline_ && r <= hiendline_) {
            // For a selection over rows 2 to 4, row 2 is filled from histartX_ to its end, row 3
            // whole, and row 4 from 0 to hiendX_.
            int s = r == histartline_ ? histartX_ : 0;
            int e = r == hiendline_ ? hiendX_ : tw;
            // A line end inside the selection shows as a selected blank after the row.
            if (r < hiendline_ && endsLine(r)) e += blank;
            if (inner > s && e > 0) {
                s = std::max(s, 0);
                e = std::min(e, inner);
                rg.setColor(getFocusColor());
                rg.fillRect(off + s - 1, y + 1, e - s, cursorht_);
                rg.setColor(getForeground());
            }
        }
        // Drawn after the band, which would otherwise cover the characters.
        if (len > 0) rg.drawChars(c, 0, len, off, y + ascent);
        if (cursorShown() && r == curr_.row) rg.fillRect(caretX(r, tw), y + 1, 1, cursorht_);
    }
    // Without rows the loop draws no caret, so it is drawn here at the start of the first row's
    // place.
    if (n == 0 && cursorShown()) {
        g.setColor(getForeground());
        g.fillRect(in.left, rowToY(0) + 1, 1, cursorht_);
    }
    if (hasFocus()) {
        g.setColor(getFocusColor());
        int x = std::max(1, in.left - 1);
        g.drawRect(x, in.top, getWidth() - x - in.right,
                   std::max(getHeight() - in.top - in.bottom + 1, rowheight_));
    }
}

}  // namespace vexomir
