// toolkit/text/row_list.h - RowList, the row geometry, scrolling and pointer tracking the two lists share.
#pragma once

#include <vector>

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/event_timer.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/core/IW_popup_owner.h"
#include "toolkit/core/IX_owned_popup.h"

namespace vexomir {

/// The common part of the marked list and the string list: rows of one height stacked from
/// the top inset, the list as tall as all its rows inside a scroll pane's portal (its parent)
/// and moved by the pane's vertical bar (its y position is 0 at the top, negative when scrolled);
/// what is visible, hit, painted and scrolled into view; the unit increment that keeps rows
/// aligned; the row under the pointer; Up, Down, Home and End. The list's top and bottom
/// margins (its insets) stay at the head and the foot of the viewport wherever the list stands,
/// as at its start and its end, and the rows show between them: a list standing a whole number
/// of rows from its start shows whole rows there (the unit steps, the wheel, a row brought into
/// view and a new font keep it so). Everything costs what is visible,
/// not what is held; a row height of 0 (before theming) never divides: nothing is hit then.
/// The list never scrolls sideways: a row wider than the list shows its whole text in a tip just
/// below it once the pointer, moved onto the row, has rested there for TIPDELAY ms (in the
/// window's pop-up pane, wrapped onto more lines when the row is wider than the window can
/// show). The tip goes, and everything it covered is drawn again, the moment the pointer leaves
/// the row or the list, the list moves, a pop-up owner is asked to close or a press closes the
/// window's pop-ups. Only a motion of the pointer itself starts the wait, from wherever in the
/// window it comes (one motion from outside the list included): the motion that comes when a
/// window is entered where the pointer already stands (a box closed over the list) and the one
/// that follows a wheel turn show no tip. Owner and scroller are held without
/// ownership. Event thread.
class RowList : public AA,
                public IG,
                public IX,
                public IW,
                public FocusListener,
                public KeyListener,
                public MouseListener,
                public MouseMotionListener {
public:
    ~RowList() override { hideTip(); }
    void setOwner(AA* owner) override { owner_ = WeakRef<AA>(owner); }
    AA* getOwner() override { return owner_.get(); }
    void setScrollerX(IF*) override {}
    void setScrollerY(IF* bar) override { scrollery_ = bar; }
    IF* getScrollerX() override { return nullptr; }
    IF* getScrollerY() override { return scrollery_; }
    /// 0 sideways; otherwise the part of the first showing row hidden above the viewport (towards
    /// home) or the rest of it (away), a whole row when rows are aligned.
    int getUnitIncrement(int orientation, int direction) override;
    /// 0 x 0 without a font; otherwise the viewport size (getComponentPreferredSize2).
    Dimension getPortalPreferredSize() override;
    /// The rows to show in the viewport's preferred height: above 0 that many, else all.
    void setSizingLines(int n) { sizinglines_ = n; }
    int getSizingLines() const { return sizinglines_; }
    /// The preferred width from this text's width in the list's font in place of the widest
    /// row's, so that the list keeps its width whatever rows it holds (a row it cuts shows whole
    /// in its tip); null goes back to the widest row.
    void setSizingText(const String& s) { sizingtext_ = s; }
    /// 0 x 0 without a font; otherwise the widest row plus the side insets by all rows.
    bool getComponentPreferredSize(Dimension& out) override;
    /// The same width by the sizing lines (all rows when not above 0).
    Dimension getComponentPreferredSize2();

    int getFirstShowingRow();
    int getLastShowingRow();
    /// The row at y (no inset subtracted): 0 above, the last row below the end, -1 without rows.
    int yToRow(int y) const;
    /// Places the list at its top through the scroller.
    void showTop();
    void repaintRow(int r);
    void repaintFrom(int r);
    int getRowHeight() const { return rowheight_; }
    int getMouseRow() const { return mouserow_; }

    /// How long the pointer rests on a cut row before its tip shows, in ms.
    static constexpr int TIPDELAY = 500;

    void mouseMoved(MouseEvent& e) override;
    void mouseDragged(MouseEvent& e) override;
    void mouseEntered(MouseEvent&) override {}
    void mouseExited(MouseEvent& e) override;
    /// A move of the list (its scrolling) takes the tip away. The first new height after a new
    /// row height (the layout of a new font) keeps the rows whole (setRowMetrics).
    void setBounds(int x, int y, int w, int h) override;
    using AA::setBounds;
    void unpop() override { hideTip(); }
    void unpopAndFocus() override { hideTip(); }
    /// The tip showing the whole text of the row under the pointer, null while none shows.
    AA* rowTip() const { return tip_.get(); }
    /// The lines the tip shows (the row's text, wrapped); empty while none shows.
    std::vector<CharArray> rowTipLines() const;
    /// Whether the pointer rests on a row whose tip is still to come.
    bool tipPending() const { return rest_.isPending(); }

protected:
    virtual int rowCount() const = 0;
    /// Row i's characters (null rows are skipped when measuring and drawing).
    virtual CharArray rowAt(int i) const = 0;
    /// The width of the widest row in font f (0 without rows); this measures every row.
    virtual int widestRow(const Font& f);
    /// Draws row r's text at the row's top y and, when r is the current row and the list has
    /// the focus, the focus frame around it.
    void drawRowText(Graphics& g, int r, int y, int current);
    /// Whether scrolling a row into view is switched off.
    virtual bool scrollSuppressed() const { return false; }
    /// The current row (the selected one, with the focus frame); -1 for none.
    virtual int currentRow() const { return -1; }
    /// The row height and ascent of the list's font (uiFonts). A list standing away from its top
    /// keeps the row at its top margin there, whole, once the layout has given it its new height,
    /// with its current row in view where it showed: as a fresh load at that size draws whole rows.
    void setRowMetrics(int rowheight, int ascent);
    /// Moves the current row by Up, Down, Home or End: select(row) selects it as the list does.
    /// Returns false for any other key.
    bool navigate(KeyEvent& e, int current, const std::function<void(int)>& select);
    /// After a press selected row r (old the previous current row): repaints what changed and
    /// scrolls the row into view when it lies outside the list.
    void repaintAfterPress(int old, int r);
    /// After the selection moved to s programmatically: scrolls and repaints (mayScroll false
    /// leaves the position as it is).
    void repaintAfterSelect(int old, int s, bool mayScroll);
    /// The rows to paint in clip; false when there are none.
    bool paintRange(const Rectangle& clip, int& first, int& last);
    /// The start of a list's painting: fills the clip with the background; when there are rows
    /// to paint, puts them in first..last, sets the list's font (if any) on g and returns true.
    bool startRowPaint(Graphics& g, int& first, int& last);

    bool isRowShowing(int r);
    int getFirstPaintableRow(const Rectangle& clip);
    int getLastPaintableRow(const Rectangle& clip);
    /// As yToRow, but -1 below the last row.
    int yToRow2(int y) const;
    int rowToY(int r);
    Rectangle getRowRect(int r);
    /// Scrolls row r into view (past the end: the last row when clampPastEnd).
    void showRow(int r, bool clampPastEnd = true);
    int visibleHeight();
    /// The pointer is over row r (-1: none); `moved` when the pointer itself moved there, which
    /// starts the wait for the row's tip.
    void moveMouseRow(int r, bool moved = false);
    /// Shows the tip of row r when the list cuts its text; takes it away otherwise.
    void showTip(int r);
    /// Takes the tip away (its whole rectangle drawn again from what lies under it) and ends
    /// the wait for one.
    void hideTip();

    int rowheight_ = 0, caascent_ = 0;
    int sizinglines_ = 0;
    String sizingtext_;
    int mouserow_ = -1;
    IF* scrollery_ = nullptr;
    WeakRef<AA> owner_;
    Ref<AA> tip_;
    int tiprow_ = -1;
    EventTimer rest_;  // the wait for the tip of the row the pointer rests on

private:
    /// Brings the row kept by setRowMetrics back to the top margin, and the current row into view.
    void keepRowsAfterNewHeight();
    int keeprow_ = -1, keepcurrent_ = -1;  // kept through a new row height; -1 for none
};

}  // namespace vexomir
