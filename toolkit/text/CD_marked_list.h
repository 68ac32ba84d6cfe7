// toolkit/text/CD_marked_list.h - CD, the list of text rows with two marks per row and a selection.
#pragma once

#include <map>
#include <vector>

#include "toolkit/core/sortable_content.h"
#include "toolkit/text/row_list.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// Rows of 16-bit text in a line list (display order), with two int marks per row index (shown
/// as set when exactly 1; they move with their rows on merge, remove and swap), at most one
/// selected and one active row, divider lines and generic receivers (each held once; dead ones
/// skipped) that hear of selection moves (INDEX_VALUE_CHANGED), clicks (MOUSE_CLICKED1/2),
/// activation (SET_ACTIVE), row-count changes (LINE_COUNT_CHANGED) and user flips of mark 2
/// (USER_BASE + row). Normally the child of a scroll pane: as tall as all its rows, scrolled by
/// the pane's vertical bar. Painting, hit testing and scrolling cost what is visible, not what
/// is held; a row height of 0 (before theming) never divides. Takes no children ("CD cannot
/// have children"): remove(int) and removeAll act on rows. Event thread only.
class CD : public RowList, public IR, public SortableContent {
public:
    static constexpr int ASCENDING = 0, DESCENDING = 1;

    CD() : CD(20) {}
    explicit CD(int n);
    const char* className() const override { return "CD"; }

    bool isFocusTraversable() override { return isEnabled() && list_->size() > 0; }
    /// Removes row i (an index outside fails with IndexError before anything changes).
    void remove(int i);
    void removeAll() override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    // ---- configuration ----
    void setDividers(const IntArray& d) { div_ = d.isNull() ? IntArray(0) : d.clone(); }
    void setMarkable(bool b) { markable_ = b; }
    void setActiveIndexAllowed(bool b) { activeindexallowed_ = b; }
    void setMinimumSpace(int n) { list_->setMinimumSpace(n); }
    void setSuppressEvents(bool b);

    // ---- IG ----
    int searchFor(const CharArray& text) override { return list_->searchFor(text); }
    void positionTo(int r) override { setSelectedIndexAndRepaint(r); }
    void resetSearch(int row, int col) override { list_->resetSearch(row, col); }

    // ---- sorting ----
    void sort() override;
    void sort(int order, int first, int last) override;
    void sort(int order, int first, int last, int fromRow, int toRow) override;

    // ---- rows ----
    void setListNoCopy(const Ref<BE>& strings);
    void setListNoCopy(const Ref<BH>& lines);
    const Ref<BH>& getListNoCopy() const { return list_; }
    const Ref<BH>& getBH() const { return list_; }
    Ref<BP> getBP() const;
    void setListData();
    void add(const String& s) { add(s.toCharArray()); }
    void add(const CharArray& c);
    void addNoShow(const String& s);
    void addNoShow(const CharArray& c);
    void addNoCopyNoShow(const CharArray& c);
    void addNoCopy(const CharArray& c);
    void addAtFront(const String& s);
    void addAtFront(const CharArray& c);
    int addAndNote(const String& s) { return addAndNote(s.toCharArray()); }
    int addAndNote(const CharArray& c);
    int addNoCopyAndNote(const CharArray& c);
    void set(int i, const String& s) { set(i, s.toCharArray()); }
    void set(int i, const CharArray& c);
    void swap(int a, int b);
    void merge(const String& s) { mergeAndNote(s.toCharArray()); }
    void merge(const CharArray& c) { mergeAndNote(c); }
    void mergeNoShow(const String& s) { mergeImpl(s.toCharArray(), false); }
    void mergeNoShow(const CharArray& c) { mergeImpl(c, false); }
    void mergeNoCopy(const CharArray& c) { mergeAndNote(c); }
    int mergeAndNote(const String& s) { return mergeAndNote(s.toCharArray()); }
    int mergeAndNote(const CharArray& c) { return mergeImpl(c, true); }
    void remove(const String& s) { remove(s.toCharArray()); }
    void remove(const CharArray& c);
    int index(const String& s) const { return list_->index(s); }
    int index(const CharArray& c) const { return list_->index(c); }
    int indexOfContains(const CharArray& c) const { return list_->indexOfContains(c); }
    int indexOfContains(const CharArray& c, int from) const { return list_->indexOfContains(c, from); }
    int indexOfContains(const String& s, int from) const {
        return list_->indexOfContains(s.toCharArray(), from);
    }
    int indexStartsWith(const String& s) const { return list_->indexStartsWith(s); }
    int indexStartsWith(const CharArray& c) const { return list_->indexStartsWith(c); }
    /// The line list's indexStartsWith(int), answered from the rows' ids (see the id index below)
    /// without a pass over every line.
    int indexStartsWith(int id) const;
    /// The first row whose first token is the number id written in one to nine digits (after at
    /// most one blank), every row before it having such a token too; -1 when no row has it and
    /// every row has such a token; -2 when a row without one comes first (the caller then searches
    /// the lines themselves). Costs a scan of the ids, not of the lines.
    int rowOfId(int id) const;
    /// Keeps the id index from now on (as after a first look-up by id), through fills, sorts and
    /// whole new line lists, so that no later look-up waits for it to be made.
    void keepIds();
    static bool startsWith(const CharArray& a, const CharArray& b) { return BH::startsWith(a, b); }
    static bool startsWith(const CharArray& a, const String& b) { return BH::startsWith(a, b); }
    /// Row i itself (the stored array).
    CharArray get(int i) const { return list_->get(i); }
    int getDataSize() const { return list_->size(); }

    // ---- active row and marks ----
    void setActiveIndex(int i);
    int getActiveIndex() const { return activeindex_; }
    int getIndex1(int r) const;
    int getIndex2(int r) const;
    void clearBothIndexes();
    void clearIndex1Values();
    void clearIndex2Values();
    void addToBothIndexes(int r);
    void insertBothIndexesAt(int i);
    void removeBothIndexesAt(int i);
    void setIndex1ValueAt(int value, int r);
    void setIndex2ValueAt(int value, int r);
    int getIndex1ValueAt(int r) const;
    int getIndex2ValueAt(int r) const;
    void flipIndex1ValueAt(int r);
    void flipIndex2ValueAt(int r);
    int markCapacity() const { return ind1_.length(); }

    // ---- receivers and selection ----
    /// Each receiver is held once.
    void addGenericReceiver(IR* r);
    void removeGenericReceiver(IR* r) { sl_.remove(r); }
    void setSelectedIndex(int i);
    void setSelectedIndexAndRepaint(int i);
    void clearSelection();
    int getSelectedIndex() const { return selectedindex_; }
    /// The selected row itself, or an empty array.
    CharArray getSelectedValue() const;

    // ---- geometry ----
    Dimension getSizeFor(const String& s);
    Dimension getSizeFor(const BJ& b) { return getSizeFor(b.getChars()); }
    Dimension getSizeFor(const CharArray& c);

    // ---- listeners ----
    void mousePressed(MouseEvent& e) override;
    void mouseClicked(MouseEvent& e) override;
    void focusGained(FocusEvent&) override { repaintRow(selectedindex_); }
    void focusLost(FocusEvent&) override { repaintRow(selectedindex_); }
    void keyPressed(KeyEvent& e) override;
    /// From the own line list only: the row count changed.
    void genericSignalled(Object* source, int code) override;

protected:
    void checkAddable(AA*) override;
    int rowCount() const override { return list_->size(); }
    CharArray rowAt(int i) const override { return list_->get(i); }
    bool scrollSuppressed() const override { return suppress_; }
    /// From the widths of the rows kept by the list's own row operations (see RowWidths).
    int widestRow(const Font& f) override;

private:
    void setup(int n);
    void iszs(int r);
    void sendIndexChanged() { send(IR::INDEX_VALUE_CHANGED); }
    void sendMouseClicked(int count);
    void sendStateChanged(int r) { send(IR::USER_BASE + r); }
    void sendSetActive() { send(IR::SET_ACTIVE); }
    void sendLineCountChanged() { send(IR::LINE_COUNT_CHANGED); }
    void send(int code);
    int mergeImpl(const CharArray& c, bool show);
    void clearMarks(IntArray& a);

    /// The rows' widths in the list's font as counts by width, so that the preferred size, asked
    /// at every row-count change, costs a look-up and not a pass over every row. The list's own
    /// row operations add the width of a row they put in and take out that of a row they remove
    /// or replace, before the line list changes (its count events ask for the size at once);
    /// while events are suppressed (a fill) they drop the counts instead, so that a fill is
    /// measured once, at its end; rows a fill only adds at the end are measured when the size is
    /// next asked, those rows alone (a fill made in steps measures each row once). Any other change to the line list (a count event outside those operations, a row count
    /// that differs from the counted one, another font, a failure inside an operation) drops
    /// the counts; the next size measures every row once.
    class RowWidths;
    void noteRowIn(const CharArray& c, bool atEnd = false);
    void noteRowOut(int i);
    int measureRow(const CharArray& c) const;
    std::map<int, int> widths_;
    int widthrows_ = 0;
    /// Rows appendedfrom_ .. appendedto_ - 1, added at the end while events were held back, are
    /// not counted yet (appendedfrom_ -1: none); every row before them is.
    int appendedfrom_ = -1, appendedto_ = 0;
    int ownchanges_ = 0;
    bool widthsvalid_ = false;
    Font widthfont_;

    /// The id index: the leading number of each row (kNoId for a row without one), in row order,
    /// so that a row is found by its record id with a scan of these ints instead of the lines. Made
    /// by the first look-up by id or keepIds() (and again after anything it cannot follow); from
    /// then on kept by the list's own row operations (appends, merges, sets, removals, emptying),
    /// which a fill goes through too, and made again after a sort or a whole new line list. A
    /// change of the line count made to the line list from outside drops it; a row it names is
    /// checked against the line before it is returned, and a mismatch drops it too. Changes made
    /// to the line list itself that keep its count are not seen: rows change through the list.
    static constexpr int kNoId = -2147483647 - 1;
    static int leadingId(const CharArray& line);
    void idsBuild() const;
    void idsDrop() const;
    void idsRemade();
    void idsAppended();
    void idsInserted(int i);
    void idsSet(int i);
    void idsRemoved(int i);
    void idsEmptied();
    mutable std::vector<int> rowids_;
    mutable bool idsvalid_ = false;
    mutable bool idsused_ = false;

    Ref<BH> list_;
    int selectedindex_ = -1;
    SignalList<IR> sl_;
    IntArray ind1_, ind2_;
    /// Every mark at or past this index is 0, so that clearing and moving marks cost the rows
    /// marked, not the arrays' length (which never shrinks).
    int marksend_ = 0;
    int activeindex_ = -1;
    bool activeindexallowed_ = false, markable_ = true;
    Color backhilite1_, backhilite2_;
    IntArray div_;
    bool suppress_ = false;
};

}  // namespace vexomir
