// toolkit/text/CE_string_list.h - CE, the plain list of text rows with single or multiple selection.
#pragma once

#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/text/row_list.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// Rows of 16-bit text in an array of character arrays, with no marks, no active row and no
/// search. Single mode chooses one row at a time; in multi mode every row the user reaches is
/// added to the chosen rows and Ctrl takes rows out; the current row carries the focus frame.
/// The only event is INDEX_VALUE_CHANGED to the generic receivers (each held once; dead ones
/// skipped); no click events. Escape closes its owner's pop-up when the owner is a closable
/// pop-up owner (the combo box). Geometry and scrolling are the lists' shared ones (RowList).
/// Takes no children ("CE cannot have children"). Event thread only.
class CE : public RowList {
public:
    CE();
    explicit CE(const Array<String>& rows);
    const char* className() const override { return "CE"; }

    bool isFocusTraversable() override { return isEnabled() && isShowing() && getDataSize() > 0; }
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    void setMultiMode(bool b) { multimode_ = b; }
    bool isMultiMode() const { return multimode_; }
    /// Always -1: the string list is not searched.
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int i) override { setSelectedIndexAndRepaint(i); }
    void resetSearch(int, int) override {}

    // ---- rows (none repaints; those that change the count invalidate) ----
    void setListData(const Array<String>& rows);
    void setListData(const Array<CharArray>& rows);
    void setListDataNoCopy(const Array<CharArray>& rows);
    void setListData();
    void addAtFront(const String& s);
    void addItem(const String& s);
    void set(int i, const String& s);
    void removeItem(const String& s);
    void removeItem(int i);
    void removeAllItems();
    int index(const String& s) const;
    /// The row array itself (null before any data).
    const Array<CharArray>& getListData() const { return list_; }
    int getDataSize() const { return list_.lengthOrZero(); }

    // ---- selection ----
    void setSelectedIndex(int i) { setSelectedIndex(i, false); }
    /// The current row becomes i (limited); single mode chooses it, multi mode adds it (or,
    /// with toggle, takes it out); INDEX_VALUE_CHANGED always.
    void setSelectedIndex(int i, bool toggle);
    void setSelectedIndexAndRepaint(int i);
    int getSelectedIndex() const { return selectedindex_; }
    /// The current row itself, or an empty array.
    CharArray getSelectedValue() const;
    /// A copy of the chosen rows, in the order chosen.
    Ref<BB> getSelectedIndexes() const { return selectedindexes_->clone(); }
    void removeSelectedIndex(int r);
    void clearSelection();
    void addGenericReceiver(IR* r);
    void removeGenericReceiver(IR* r) { sl_.remove(r); }

    Dimension getSizeFor(const String& s) { return getSizeFor(s.toCharArray()); }
    Dimension getSizeFor(const BJ& b) { return getSizeFor(b.getChars()); }
    Dimension getSizeFor(const CharArray& c);

    void mousePressed(MouseEvent& e) override;
    void focusGained(FocusEvent&) override { repaintRow(selectedindex_); }
    void focusLost(FocusEvent&) override { repaintRow(selectedindex_); }
    void keyPressed(KeyEvent& e) override;

protected:
    void checkAddable(AA*) override;
    int rowCount() const override { return getDataSize(); }
    int currentRow() const override { return selectedindex_; }
    CharArray rowAt(int i) const override { return list_[i]; }

private:
    void sendIndexChanged();
    int limit(int i) const;
    bool chosen(int r) const { return selectedindexes_->index(r) >= 0; }

    Array<CharArray> list_;
    bool multimode_ = false;
    Ref<BB> selectedindexes_;
    int selectedindex_ = -1;
    SignalList<IR> sl_;
};

}  // namespace vexomir
