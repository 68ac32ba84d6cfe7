// toolkit/text/CV_text_viewer.h - CV, the multi-line read-only text viewer with search, sort and row jumps.
#pragma once

#include <chrono>
#include <memory>

#include "toolkit/core/IX_owned_popup.h"
#include "toolkit/core/sortable_content.h"
#include "toolkit/text/text_rows_view.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {

/// Rows being put into a text viewer a part at a time (CV::setCharsNoCopyPart, takeRowsPart):
/// kept by the caller between the calls, started by the first.
struct TextRowsFill {
    Ref<BH> rows;  ///< the rows to be shown: taken so far, or all of them when taken whole
    int next = 0;  ///< rows taken and measured
    int widest = 0;  ///< the widest of them in `font`
    Font font;
    bool started = false;
};

/// A line list (BH) shown one row per line, read-only and unwrapped, with a movable position,
/// mouse and keyboard selection, copy, searching, sorting and jumping to a row. Made for long
/// reports: painting and hit-testing touch only the rows shown, and replacing or appending rows
/// tells the owner once (not per row). Every change of the rows lets the owner (a scroll pane,
/// held weakly) know whether there is anything to sort. No text cursor, no signals of its own.
/// No children ("CV cannot have children"). Event thread only.
class CV : public TextRowsView, public IR, public IX, public SortableContent {
public:
    static constexpr int ASCENDING = 0, DESCENDING = 1;
    CV() : CV(LEFT, false) {}
    explicit CV(int hor) : CV(hor, false) {}
    CV(int hor, bool bold);
    const char* className() const override { return "CV"; }

    void setEnabled(bool b) override;
    void uiColors(IH& ih) override;
    int getDataSize() const override { return lines_->size(); }
    void setOwner(AA* owner) override { owner_ = WeakRef<AA>(owner); }
    AA* getOwner() override { return owner_.get(); }
    /// Off makes the list report its row count.
    void setSuppressEvents(bool b);

    // ---- text in (each replacement: position (0, 0), no selection, row 0 current) ----
    void setText() { setChars(); }
    void setChars();
    void setText(const String& s);
    void setChars(const CharArray& c) { setText(c.isNull() ? String() : String::fromChars(c)); }
    /// One row per element, copied; an empty list gives one empty row.
    void setChars(const LineListBase& list);
    /// The same, sharing the caller's arrays.
    void setCharsNoCopy(const LineListBase& list);
    /// setCharsNoCopy(list) a part at a time, so that the window can paint between: each call
    /// takes rows and measures their widths until `until` (a run at least); the view shows its
    /// rows as they were until the last call, which shows the new ones as setCharsNoCopy shows
    /// them and gives true. The list must not change until then.
    bool setCharsNoCopyPart(TextRowsFill& f, const LineListBase& list,
                            std::chrono::steady_clock::time_point until);
    /// The same with `rows` themselves becoming the view's rows (no list of the view's own, so
    /// a long report is held once): the caller gives the list up and changes it no more. Each
    /// call measures rows until `until` (a run at least); the last shows them (an empty list
    /// gets one empty row) and gives true. The same list at every call of one fill.
    bool takeRowsPart(TextRowsFill& f, const Ref<BH>& rows, std::chrono::steady_clock::time_point until);
    void append(const CharArray& c);
    void append(const BH& list);
    void conc(const CharArray& c) { lines_->conc(c); }
    void conc(const CharArray& c, int from) { lines_->conc(c, from); }
    /// Empties the rows and reads the file's UTF-8 lines (CR LF one end); null on success.
    std::shared_ptr<Error> read(const String& name);
    std::shared_ptr<Error> write(const String& name);

    // ---- text out ----
    BH& getBH() { return *lines_; }
    Ref<BH> getCharsBH() const;
    Ref<BP> getCharsBP() const;
    CharArray getChars(int row) const;

    // ---- position (no signal) ----
    void setCurrentPos(const AN& p);
    void cut() {}
    void paste() {}
    void deleteSelection() {}
    void insert() {}

    // ---- searching, sorting, jumping ----
    int searchFor(const CharArray& text) override { return lines_->searchFor(text); }
    void positionTo(int row) override;
    void resetSearch(int row, int col) override { lines_->resetSearch(row, col); }
    void sort() override;
    void sort(int order, int first, int last) override;
    void sort(int order, int first, int last, int firstRow, int lastRow) override;
    void showTop();
    int getCurrentRow() const { return currentrow_; }

    void genericSignalled(Object* source, int code) override;
    void keyPressed(KeyEvent& e) override;
    void keyReleased(KeyEvent& e) override { selectionKeyReleased(e); }

protected:
    void checkAddable(AA*) override;
    CharArray rowChars(int r) const override { return lines_->get(r); }
    int rowLength(int r) const override { return lines_->getLength(r); }
    String copyRows(int r1, int c1, int r2, int c2) override { return lines_->copyChars(r1, c1, r2, c2); }

private:
    template <class Fill>
    void replaceRows(Fill fill);
    /// The part loop of a fill of n rows: run(from, to) takes rows [from, to) and gives their
    /// widest width; the last call makes f.rows the view's rows.
    template <class Run>
    bool fillRows(TextRowsFill& f, int n, std::chrono::steady_clock::time_point until, Run run);

    Ref<BH> lines_;
    WeakRef<AA> owner_;
    int currentrow_ = 0;
    bool suppress_ = false;
};

}  // namespace vexomir
