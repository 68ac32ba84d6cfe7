// toolkit/text/text_rows_view.h - TextRowsView, what the text area and the text viewer share: rows, geometry,
// selection, painting, scrolling.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/util/AN_text_position.h"
#include "toolkit/util/line_list_base.h"

namespace vexomir {

/// A column of text rows in one font, each row one line of the component, with an insertion
/// point (row, column), a selection kept as an anchor and a moving end (places between
/// characters, as rows and columns) from which the first and last selected rows and columns and
/// the band's ends follow, mouse and keyboard selection, and
/// the scrollable-content contract (IG) with a vertical bar that moves the component inside its
/// portal (the parent).
///
/// Costs follow what is shown: painting touches only the rows that meet the clip and show in
/// the portal; character widths are measured for one row at a time (tab, a running sum of the
/// per-character advances the text is drawn at, 32-bit), rebuilt only for another row or after
/// an edit; the widest row's width for the preferred size is kept and measured again over all
/// rows only after the rows were replaced or in another font.
///
/// The subclasses hold the rows (a document for the area, a line list for the viewer) and
/// answer the row access below. The vertical bar is held weakly. Event thread only.
class TextRowsView : public AA,
                     public IG,
                     public FocusListener,
                     public ComponentListener,
                     public KeyListener {
public:
    // ---- base operations ----
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override;
    bool isFocusTraversable() override { return isEnabled(); }
    bool getComponentPreferredSize(Dimension& out) override;
    /// The theme's font; the rows are wrapped anew as a first showing wraps them (see doLayout).
    void uiFonts(IH& ih) override;
    /// Once laid out at a width the rows were not wrapped to (after a font change), wraps them
    /// to it.
    void doLayout() override;
    void paintBody(Graphics& g) override;

    // ---- configuration ----
    void setUseSystemBackground(bool b);
    /// Buffered rows paint as prepared once; mouse selection is then off.
    void setBuffered(bool b) { buffered_ = b; }
    void setHiliteAllowed(bool b) { hiliteallowed_ = b; }
    void setDrawRules(bool b) { drawrules_ = b; }
    /// Rows the portal's preferred size asks for; 0 all.
    void setSizingLines(int n) { sizinglines_ = n; }
    int getSizingLines() const { return sizinglines_; }
    int getHorizontalAlignment() const { return hor_; }
    /// The width the rows are wrapped to: the component width less its insets.
    int getLineWidth() const { return linewidth_; }
    int getRowHeight() const { return rowheight_; }
    virtual void reflow() {}

    // ---- position and selection ----
    AN getCurrentPos() const { return curr_; }
    int getInsertPos() const { return curr_.col; }
    /// After the last character of the last row (row 0 without rows).
    void setInsertAtEnd();
    int getHiStartX() const { return hilite_ ? histartX_ : -1; }
    int getHiEndX() const { return hilite_ ? hiendX_ : -1; }
    bool hasSelection() const { return hilite_; }
    /// The selected text, rows joined by "\n"; "" without a selection.
    String getHilitedString();
    /// The selection's first place and the place after its last character (rows and columns);
    /// both the insertion point without a selection.
    AN getSelectionStart() const { return hilite_ ? AN(histartline_, histartpos_) : curr_; }
    AN getSelectionEnd() const { return hilite_ ? AN(hiendline_, hiendpos_ + 1) : curr_; }
    /// To the nearest character boundary: the left two thirds of a character land before it,
    /// its right third after it; below the last row at the end of the last row.
    void setInsertXY(Point p);
    void selectAll();
    void selectNone();
    /// The word (or run of blanks) at the point; the insertion point goes after it.
    void selectWordAt(Point p);
    /// The selection to the window's user clipboard when it has one, else the system clipboard.
    void copy();

    // ---- rows on screen ----
    int getFirstShowingRow();
    int getLastShowingRow();
    void setFirstShowingRow(int r);
    bool isRowShowing(int r);
    /// Scrolls the least that brings row r into the portal (nothing without a bar or parent).
    void showRow(int r);
    int rowToY(int r);
    /// 0 while the row height is 0; limited to the rows.
    int yToRow(int y);
    int yToRow2(int y);
    Rectangle getRowRect(int r);
    int getRowYOffsetInPortal(int r);
    void repaintRow(int r);
    void repaintFrom(int r);
    /// The size a portal asks for: the widest row shown and the sizing lines in place of all
    /// rows (the rows when none are set).
    Dimension getComponentPreferredSize2();
    Dimension getSizeFor(const String& s);
    Dimension getSizeFor(const CharArray& c);

    // ---- scrollable content ----
    void setScrollerX(IF*) override {}
    IF* getScrollerX() override { return nullptr; }
    void setScrollerY(IF* bar) override;
    IF* getScrollerY() override;
    int getUnitIncrement(int orientation, int direction) override;
    Dimension getPortalPreferredSize() override;

    // ---- listeners ----
    void focusGained(FocusEvent& e) override;
    void focusLost(FocusEvent& e) override;
    void componentShown(ComponentEvent& e) override;
    void componentResized(ComponentEvent& e) override;

    /// The characters of row r (may be longer than the row) and its length; subclasses.
    virtual int getDataSize() const = 0;

protected:
    TextRowsView(int hor, bool bold);
    virtual CharArray rowChars(int r) const = 0;
    virtual int rowLength(int r) const = 0;
    virtual String copyRows(int r1, int c1, int r2, int c2) = 0;
    /// The background behind the rows (the area adds its pending colour).
    virtual Color bodyBackground();
    /// Whether the cursor is drawn now (the viewer never draws one).
    virtual bool cursorShown() const { return false; }
    /// Closes the window's pop-ups on a press (the area, when editable).
    virtual bool dropsPopupsOnPress() const { return false; }
    /// Moves the insertion point on a press (the area only when editable).
    virtual bool movesOnPress() const { return true; }
    virtual bool wholeRepaintOnPress() const { return false; }
    /// The font or the wrap width changed (the area lays its rows out again).
    virtual void layoutChanged() {}
    /// The text's width in the preferred sizes: of the component (`portal` false) and of a
    /// portal's view (true). The widest row for both here.
    virtual int textWidth(bool portal);

    void applyBackground(IH& ih, bool editable);
    /// The navigation keys both share (arrows, Page Up, Page Down, Home, End); `viewer` makes
    /// plain Home and End go to the text's ends. With Shift held each moves the insertion point
    /// as it does without, and the selection runs from where it was started (its anchor) to the
    /// insertion point, across rows and lines. Consumes what it handles.
    ///
    /// Up, Down, Page Up and Page Down go to the place nearest the caret's x on the row they
    /// reach (one row, or as many rows as the view shows, which the view scrolls by too); a run
    /// of them keeps the x where the run began, so a shorter row on the way does not pull the
    /// caret to the left. Up on the first row goes to its start, Down on the last to its end.
    /// Any other key, a press of the mouse, an edit or a new text ends the run.
    void navigationKey(KeyEvent& e, bool viewer);
    /// The next Up or Down starts a new run from the caret's x.
    void endVerticalRun() { goalx_ = -1; }
    /// A press on a bar ends a run of Up and Down keys, as a press in the text does.
    void scrollerPressed() override { endVerticalRun(); }
    /// Left or Right without Shift: one place along the text; false when there is none. The
    /// rows view steps along its rows; the area along its lines.
    virtual bool stepAlong(bool right);
    /// Two places (rows and columns) that are one place in the text: the same, or where two
    /// shown rows of one line meet (the area).
    virtual bool samePlace(const AN& a, const AN& b) const { return a.row == b.row && a.col == b.col; }
    /// Whether a line of the text ends after row r (every row of the viewer; the last row of a
    /// line of the area).
    virtual bool endsLine(int) const { return true; }
    /// The selection from the anchor a to the moving end b (places between characters, in
    /// either order, each limited to the rows); none when they are one place. No repaint.
    void selectBetween(const AN& a, const AN& b);
    /// Where a selection grown by a Shift key starts: the selection's other end when the
    /// insertion point stands at one of its ends, else the insertion point.
    AN selectionAnchor() const;
    /// The anchor and the moving end of the selection (valid while there is one).
    AN anchorPlace() const { return anchor_; }
    AN movingPlace() const { return moving_; }
    /// Ctrl+A and Ctrl+C on release; true when handled.
    bool selectionKeyReleased(KeyEvent& e);
    /// Measures row r into tab_ (nothing when it is measured already).
    void doTable(int r);
    int getInsertX();
    int rowOffset(int r, int textwidth);
    int rowWidth(int r);
    /// The rows were replaced: positions, measures and selection start again.
    void rowsReplaced();
    /// A row's text changed: its measures are stale and the widest width may grow.
    void rowEdited(int r);
    /// The row count changed: the widest width is measured again when asked.
    void widthsStale() { maxwidth_ = -1; }
    /// The widest of the lines [from, to) in the font, as the preferred size measures the rows
    /// (0 for a null font).
    static int widestOf(const LineListBase& lines, int from, int to, const Font& f);
    /// The widest row's width measured by the caller in the font `in` (measured again when
    /// asked in another font).
    void widestKnown(int width, const Font& in);
    /// The insertion point to p: the row limited to the rows, a negative column 0, a column at
    /// or past the row's end before its last character (0 on an empty row).
    void placeCurrent(const AN& p);
    /// The insertion point back inside the text (after a read or outside changes).
    void clampCurrent();
    /// A file's rows replaced the text: no remembered row, no selection, the widest width
    /// measured again, the insertion point kept inside the new rows.
    void rowsRead();
    int innerWidth();
    int portalInnerHeight();
    void scrollTo(int slave);
    void repaintEdges();
    /// The x of row r's text (its text width tw) in the component: the inset and the alignment
    /// offset.
    int textLeft(int r, int tw);
    /// The x of the caret on the insertion row r (its text width tw), kept inside the inner
    /// width (blanks at a row's end may run past it).
    int caretX(int r, int tw);

    int hor_;
    bool bold_;
    AN curr_;
    AN pressed_;  // where the last press landed: a drag selects from there
    int linewidth_ = 0, sizinglines_ = 0, rowheight_ = 0, cursorht_ = 0, savewidth_ = -1;
    bool usesysbkd_ = false, drawrules_ = false, buffered_ = false;
    bool showcurrent_ = false;  // the insertion row is shown at the next resize (new row height)
    int prevrow_ = -1;
    IntArray tab_{0};
    int tablen_ = 0;
    bool hiliteallowed_ = true, hilite_ = false;
    // The selection's first row and place, its last row and last character (inclusive; -1 when
    // it ends at that row's start), and where its band starts and ends in those rows.
    int histartX_ = 0, hiendX_ = 0, histartpos_ = 0, hiendpos_ = 0;
    int histartline_ = 0, hiendline_ = 0;
    bool paintcursor_ = false, ignoretick_ = false;

private:
    void mousePressed(MouseEvent& e);
    void mouseClicked(MouseEvent& e);
    void mouseDragged(MouseEvent& e);
    /// The place a point lands on (setInsertXY's rule), the insertion point unmoved.
    AN placeAt(Point p);
    /// The insertion point moved by a navigation key as without Shift; false when the key is
    /// none of them (`ctrl`: Ctrl held).
    bool moveByKey(int code, bool ctrl, bool viewer, bool& moved);
    /// The insertion point `rows` rows down (up when negative) at the run's x, as Up, Down,
    /// Page Up and Page Down move it; false when it stays.
    bool moveRows(int rows);
    /// The rows the view shows whole (at least 1): a page for Page Up and Page Down.
    int pageRows();
    /// The view moved by the rows the insertion point moved (Page Up, Page Down), as far as the
    /// text reaches.
    void scrollRows(int rows);
    /// The x of the insertion point on its row, from the row's left inset.
    int caretRowX();
    /// The column of row r nearest the x (from the left inset): a letter's left half lands
    /// before it, its right half after it; the place where a wrapped row ends after a blank is
    /// the next row's start, so it is not taken on this row.
    int columnNearX(int r, int x);
    void goTextStart();
    void goTextEnd();
    int widest();
    int leftX(int col);
    AN anchor_, moving_;  // the selection's anchor and moving end
    // The x a run of Up and Down keeps (-1: no run) and the place the run's last key left the
    // insertion point: moved from there by anything else, the run is over.
    int goalx_ = -1;
    AN goalat_;
    WeakRef<Object> scrollerLife_;
    IF* scrollery_ = nullptr;
    bool scrollerWeak_ = false;
    /// The widest row's width (-1 not known) and the font it was measured in: measured again
    /// in another font.
    int maxwidth_ = -1;
    Font widthfont_;
};

}  // namespace vexomir
