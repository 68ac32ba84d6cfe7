// toolkit/composites/EP_table_body.h - EP, the table body: a column of table rows with one selected row.
#pragma once

#include "toolkit/composites/ER_table_row.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/IZ_selection_target.h"
#include "toolkit/util/BA_object_vector.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

class EL;

/// The body of a table: table rows (ER) stacked top to bottom at their preferred heights, all
/// laid out by one shared row layout (in a table, a row layout LR pointed at the titles pane),
/// so the cells of every row line up. It keeps one selected index (-1: none; it may name no
/// row, as after Home on an empty body), moves it with Up, Down, Home, End and Escape keeping
/// the focused column, brings the selected row into view through the scroll bar of the scroll
/// pane it sits in, and tells its action receivers SELECT (56) at every change of the index.
/// Generic events of its rows' text areas reach its generic receivers with the body as
/// source, unless silenced by setGenericReceiverEnabled(true) (the reverse sense of the entry
/// field's switch). It is scrollable content (IG) with a unit increment of 4 pixels.
///
/// Removing rows always clears the selection: the row that was selected loses its mark and
/// the receivers hear SELECT once with -1 (nothing when nothing was selected). Row geometry
/// needs rows of one height ("EP must have fixed row height"); a row height of 0, before
/// layout, maps every y to row 0. Event thread only; the body owns its rows, knows its scroll
/// bar weakly, and a receiver may remove rows or the table while told.
class EP : public AA, public IG, public IR, public IZ, public KeyListener {
public:
    explicit EP(const Ref<ID>& rowLayout);
    const char* className() const override { return "EP"; }

    /// The base's validation, then checkHeight (not again from inside checkHeight).
    void validate() override;
    /// The base's, then every row's (not when the body itself is resized: see setBounds).
    void invalidate() override;
    /// A new size lays the rows out again, and a row whose size changes invalidates itself; a
    /// row's own size does not follow the body's, so a resize does not invalidate every row.
    void setBounds(int x, int y, int w, int h) override;
    using AA::setBounds;
    void invalidate(int first);
    /// Key presses only (from the rows, which pass their keys on); no key goes further.
    void processKeyEvent(KeyEvent& e) override;
    void setEditable(bool b) override;
    void setPending(bool b) override;

    void setSizingLines(int n) { sizinglines_ = n; }
    void setFixedRowHeight(bool b) { fixedrowheight_ = b; }
    /// Points the row layout at the reference (it must be a row layout LR; otherwise fails with
    /// "EP row layout is not LR"); null clears the body's reference only.
    void setRef(AA* ref);
    /// Null: only the height check. An element that is not a table row fails with "Row object
    /// must be of type ER" (those before it stay).
    void loadRows(const BA* rows);
    void addRow(const Ref<ER>& row);
    void removeRow(ER* row);
    void removeRow(int index);
    /// Removes the rows from `first` to the end as removeRow does each, with one height check
    /// (and one SELECT of -1 when a row was selected).
    void removeRowsFrom(int first);
    void removeAllRows();
    int getFocusRowIndex();
    int getRowIndex(ER* row) const;
    int getRowIndexForObject(AA* c) const;
    int getRowCount() const { return getComponentCount(); }
    ER* getRow(int index) const;
    bool moveRowUp(int index);
    bool moveRowDown(int index);
    /// Scrolls the row at the index into view through the scroll pane's bar (nothing for an
    /// index without a row or a body outside a scroll pane).
    void showRow(int index);

    // ---- IG ----
    void setScrollerX(IF*) override {}
    void setScrollerY(IF*) override {}
    IF* getScrollerX() override { return nullptr; }
    IF* getScrollerY() override { return nullptr; }
    int getUnitIncrement(int, int) override { return 4; }
    /// Three rows a notch down the rows (of the first row's height); sideways the default.
    int getWheelIncrement(int orientation, int portalExtent) override;
    Dimension getPortalPreferredSize() override { return getComponentPreferredSize2(); }
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

    int getFirstShowingRow();
    int getLastShowingRow();
    bool isRowShowing(int index);
    int yToRow(int y);
    Dimension getComponentPreferredSize2();
    void setSelected(AA* child) override;
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return sel_; }
    void repaintFields();
    void addGenericReceiver(IR* r) { gl_.add(r); }
    void removeGenericReceiver(IR* r) { gl_.remove(r); }
    void setGenericReceiverEnabled(bool ignore) { irignore_ = ignore; }
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    void keyPressed(KeyEvent& e) override;
    void genericSignalled(Object*, int code) override { sendGenericEvent(code); }
    /// The cell of the selected row that has the focus, among its panel's children; -1 when no
    /// row is selected or none has it.
    int getFocusColumnIndex();

protected:
    /// With rows of one height, only the rows under the clip.
    void childrenToPaint(const Rectangle& clip, int& first, int& last) override;

private:
    void setUpRow(const Ref<ER>& row);
    void checkHeight();
    /// checkHeight when the rows from `fresh` on were added since the last check: they were
    /// invalidated as they came in and are not invalidated again.
    void checkHeight(int fresh);
    void setFocusColumnIndex(int column);
    void sendGenericEvent(int code);
    void sendSelectedIndex();
    /// After rows went: the height checked again and a selection forgotten (its index no longer
    /// names the same row).
    void afterRowsRemoved(ER* selected);

    Ref<ID> lm_;
    int sel_ = -1;
    WeakRef<AA> ref_;
    int sizinglines_ = 0;
    bool fixedrowheight_ = true;
    int rowheight_ = 0;
    WeakRef<EL> scroller_;
    SignalList<IT> al_;
    SignalList<IR> gl_;
    bool irignore_ = false;
    bool editflag_ = true, pendflag_ = false;
    bool checking_ = false;
    bool resizing_ = false;  ///< inside setBounds
};

}  // namespace vexomir
