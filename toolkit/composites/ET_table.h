// toolkit/composites/ET_table.h - ET, the table: a titles pane over a scroll pane around the table body.
#pragma once

#include <vector>

#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/composites/EP_table_body.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LR_table_row_layout.h"

namespace vexomir {

/// The toolkit's table: a titles pane across the top and below it a scroll pane with a
/// vertical bar only around the table body (EP), whose rows share one row layout (LR). Built
/// either around a titles pane of the caller's (the rows then take the titles pane's size),
/// or from title texts and column widths (labels with a one-pixel rule at their right, drawn
/// by the table, and the widths with one more column of 17 for the bar). The row, selection
/// and receiver operations pass to the body. Event thread only; the table owns its parts.
class ET : public AA {
public:
    /// The titles pane may be null (set later with setTitlesPane and setRef).
    explicit ET(const Ref<AA>& titlesPane);
    /// Null arrays give no titles and empty widths.
    ET(const std::vector<String>* titles, const IntArray& widths);
    const char* className() const override { return "ET"; }

    void invalidate() override;
    void setEditable(bool b) override { ep_->setEditable(b); }
    void setPending(bool b) override { ep_->setPending(b); }
    Insets getCustomBorderInsets() override { return {0, 0, 0, 1}; }
    /// The portal paints its background in the theme's white.
    void uiCalc() override;
    /// A one-pixel rule at the right edge of a title, in the table's border colour.
    void paintCustomBorder(AA* c, Graphics& g) override;

    void setFixedRowHeight(bool b) { ep_->setFixedRowHeight(b); }
    /// Only for tables built around a titles pane ("ET has no titles holder" otherwise).
    void setTitlesPane(const Ref<AA>& pane);
    void setRef(AA* ref) { ep_->setRef(ref); }
    /// Null gives none; otherwise a copy with one more width, 17, at the end.
    void setWidths(const IntArray& widths);
    IntArray getWidths() const { return widths_; }
    void loadRows(const BA* rows) { ep_->loadRows(rows); }
    void addRow(const Ref<ER>& row) { ep_->addRow(row); }
    int getRowCount() const { return ep_->getRowCount(); }
    int getFocusRowIndex() { return ep_->getFocusRowIndex(); }
    int getRowIndex(ER* row) const { return ep_->getRowIndex(row); }
    int getRowIndexForObject(AA* c) const { return ep_->getRowIndexForObject(c); }
    ER* getRow(int index) const { return ep_->getRow(index); }
    void removeRow(ER* row) { ep_->removeRow(row); }
    void removeRow(int index) { ep_->removeRow(index); }
    void removeRowsFrom(int first) { ep_->removeRowsFrom(first); }
    void removeAllRows() { ep_->removeAllRows(); }
    bool moveRowUp(int index) { return ep_->moveRowUp(index); }
    bool moveRowDown(int index) { return ep_->moveRowDown(index); }
    void showRow(int index) { ep_->showRow(index); }
    EP* getPane() const { return ep_.get(); }
    AA* getPortal() const { return em_->getPortal(); }
    EM* getScrollPane() const { return em_.get(); }
    void setSelectedIndex(int i) { ep_->setSelectedIndex(i); }
    int getSelectedIndex() const { return ep_->getSelectedIndex(); }
    void addActionReceiver(IT* r) { ep_->addActionReceiver(r); }
    void removeActionReceiver(IT* r) { ep_->removeActionReceiver(r); }
    void addGenericReceiver(IR* r) { ep_->addGenericReceiver(r); }
    void removeGenericReceiver(IR* r) { ep_->removeGenericReceiver(r); }
    void setGenericReceiverEnabled(bool ignore) { ep_->setGenericReceiverEnabled(ignore); }
    void repaintFields() { ep_->repaintFields(); }
    LR* getRowLayout() const { return lr_.get(); }

private:
    void buildBody();

    Ref<AA> aa_;
    Ref<CA> ca_;
    Ref<CB> cb_;
    Ref<EM> em_;
    Ref<EP> ep_;
    Ref<LR> lr_;
    IntArray widths_;
};

}  // namespace vexomir
