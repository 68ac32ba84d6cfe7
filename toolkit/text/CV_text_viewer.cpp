// toolkit/text/CV_text_viewer.cpp - the text viewer's rows, keys, searching and sorting.
#include "toolkit/text/CV_text_viewer.h"

#include <algorithm>

#include "toolkit/core/IU_sort_receiver.h"
#include "toolkit/core/IY_sortable_container.h"
#include "toolkit/text/line_ends.h"
#include "toolkit/util/FA_file_reader.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
// An empty list for n rows, its line array made at once.
Ref<BH> newRows(int n) {
    auto rows = make<BH>(std::max(n, 1));
    rows->setSuppressEvents(true);
    rows->reserve(n);
    return rows;
}
}  // namespace

CV::CV(int hor, bool bold) : TextRowsView(hor, bold), lines_(make<BH>(1)) {
    lines_->addGenericReceiver(this);
}

void CV::checkAddable(AA*) {
    throw RuntimeError("CV cannot have children");
}

void CV::setEnabled(bool b) {
    if (b == isEnabled()) return;
    AA::setEnabled(b);
    repaintDirect();
}

void CV::uiColors(IH& ih) {
    AA::uiColors(ih);
    applyBackground(ih, false);
}

void CV::setSuppressEvents(bool b) {
    // The setting is kept here because the methods below silence the list for their own work and
    // then restore this value, not plain false.
    suppress_ = b;
    lines_->setSuppressEvents(b);
}

void CV::genericSignalled(Object* source, int) {
    if (source != lines_.get()) return;
    invalidate();
    if (AA* p = getParent()) p->validate();
    // The owner is held weakly and need not be sortable: in both cases the cast can give null, and
    // the step is then skipped.
    if (auto* sortable = dynamic_cast<IY*>(owner_.get())) sortable->setSortEnabled(lines_->size() > 0);
}

// ---- text in ----

template <class Fill>
void CV::replaceRows(Fill fill) {
    // The position goes back to (0, 0) before the old rows disappear, and the list stays silent
    // until the last line, so the owner hears of one finished change and not of a half-filled
    // list.
    curr_ = AN();
    lines_->setSuppressEvents(true);
    lines_->removeAll();
    fill(*lines_);
    rowsReplaced();
    currentrow_ = 0;
    lines_->setSuppressEvents(suppress_);
}

void CV::setChars() {
    replaceRows([](BH& h) { h.add(CharArray(0)); });
}

void CV::setText(const String& s) {
    replaceRows([&](BH& h) { h.add(s.isNull() ? CharArray(0) : s.toCharArray()); });
}

void CV::setChars(const LineListBase& list) {
    replaceRows([&](BH& h) {
        h.setMinimumSpace(list.size());
        for (int i = 0; i < list.size(); ++i) h.add(list.get(i));
        if (list.size() == 0) h.add(CharArray(0));
    });
}

void CV::setCharsNoCopy(const LineListBase& list) {
    TextRowsFill f;
    setCharsNoCopyPart(f, list, std::chrono::steady_clock::time_point::max());
}

bool CV::setCharsNoCopyPart(TextRowsFill& f, const LineListBase& list,
                            std::chrono::steady_clock::time_point until) {
    const int n = list.size();
    if (!f.started) {
        f.started = true;
        f.rows = newRows(n);
        // The font is fixed at the first call, so the widths of all runs stay comparable even if
        // the viewer's font changes between calls.
        f.font = getFont();
    }
    return fillRows(f, n, until, [&](int from, int to) {
        for (int i = from; i < to; ++i) f.rows->addNoCopy(list.get(i));
        return widestOf(list, from, to, f.font);
    });
}

bool CV::takeRowsPart(TextRowsFill& f, const Ref<BH>& rows, std::chrono::steady_clock::time_point until) {
    if (!f.started) {
        f.started = true;
        // Only the first call looks at rows; later ones work on f.rows. A null list becomes an
        // empty one, which fillRows() gives its single empty row.
        f.rows = rows ? rows : newRows(0);
        f.rows->setSuppressEvents(true);
        f.font = getFont();
    }
    const BH& list = *f.rows;
    return fillRows(f, list.size(), until, [&](int from, int to) { return widestOf(list, from, to, f.font); });
}

template <class Run>
bool CV::fillRows(TextRowsFill& f, int n, std::chrono::steady_clock::time_point until, Run run) {
    // Runs of rows with the clock read between them: each row taken and measured once.
    constexpr int kRun = 4096;
    while (f.next < n) {
        const int from = f.next, to = std::min(n, from + kRun);
        f.widest = std::max(f.widest, run(from, to));
        f.next = to;
        // The clock is read only after a run, so a call whose time is already over still takes up
        // to 4096 rows. With n = 10000 and no time left, the first two calls stop at 4096 and 8192
        // and give false; the third reaches 10000 and goes on to show the rows.
        if (f.next < n && std::chrono::steady_clock::now() >= until) return false;
    }
    if (f.rows->size() == 0) f.rows->add(CharArray(0));
    // The taken rows become the view's: the old ones go at once, not one by one.
    curr_ = AN();
    lines_->removeGenericReceiver(this);
    // The old list is held until the method ends, because its search position is carried over to
    // the new one below.
    Ref<BH> old = std::move(lines_);
    lines_ = std::move(f.rows);
    lines_->resetSearch(old->getSearchRow(), old->getSearchCol());
    lines_->addGenericReceiver(this);
    rowsReplaced();
    widestKnown(f.widest, f.font);
    currentrow_ = 0;
    // The fill is emptied, so the caller's next call with it starts a new one.
    f = TextRowsFill();
    lines_->setSuppressEvents(suppress_);
    return true;
}

void CV::append(const CharArray& c) {
    int rows = lines_->size();
    lines_->setSuppressEvents(true);
    // A lone empty row is filled instead of kept: after setChars(), appending "abc" leaves one
    // row, not two. The unchanged row count then tells the code below that repainting one row will
    // do.
    if (rows == 1 && lines_->getLength(0) == 0)
        lines_->set(0, c.isNull() ? CharArray(0) : c);
    else
        lines_->add(c.isNull() ? CharArray(0) : c);
    rowEdited(lines_->size() - 1);
    lines_->setSuppressEvents(suppress_);
    if (lines_->size() == rows)
        repaintRow(curr_.row);
    else
        repaintDirect();
}

void CV::append(const BH& list) {
    lines_->setSuppressEvents(true);
    lines_->setMinimumSpace(lines_->size() + list.size());
    for (int i = 0; i < list.size(); ++i) lines_->add(list.get(i));
    widthsStale();
    lines_->setSuppressEvents(suppress_);
}

std::shared_ptr<Error> CV::read(const String& name) {
    lines_->setSuppressEvents(true);
    lines_->removeAll();
    FA fa(name.isNull() ? String("") : name);
    // Read into a list that grows in large steps, then take its rows: a long report costs its
    // length, not its length squared.
    BH read(64, 8192);
    // The old rows are already gone here, and whatever was read is shown even when an error comes
    // back, so a failed read does not restore the previous text.
    std::shared_ptr<Error> err = fa.read(read);
    lines_->setMinimumSpace(read.size());
    lines_->appendNoCopy(read);
    rowsRead();
    lines_->setSuppressEvents(suppress_);
    repaintDirect();
    return err;
}

std::shared_ptr<Error> CV::write(const String& name) {
    FA fa(name.isNull() ? String("") : name);
    return line_ends::writeRows(fa, *lines_);
}

// ---- text out ----

Ref<BH> CV::getCharsBH() const {
    auto h = make<BH>(std::max(1, lines_->size()));
    for (int i = 0; i < lines_->size(); ++i) h->add(lines_->get(i));
    return h;
}

Ref<BP> CV::getCharsBP() const {
    auto p = make<BP>(std::max(1, lines_->size()));
    for (int i = 0; i < lines_->size(); ++i) p->add(lines_->get(i));
    return p;
}

CharArray CV::getChars(int row) const {
    if (row < 0 || row >= lines_->size()) return CharArray(0);
    return lines_->get(row).clone();
}

void CV::setCurrentPos(const AN& p) {
    placeCurrent(p);
}

// ---- searching, sorting, jumping ----

void CV::positionTo(int row) {
    // A row outside the data selects from column 0 to column 0, so rowLength() is not asked about
    // a row that is not there.
    selectBetween(AN(row, 0), AN(row, row >= 0 && row < getDataSize() ? rowLength(row) : 0));
    showRow(row);
    currentrow_ = row;
    repaintDirect();
}

void CV::sort() {
    lines_->sort();
    prevrow_ = -1;
    showTop();
    repaintDirect();
}

void CV::sort(int order, int first, int last) {
    // Any order but DESCENDING sorts ascending. A negative first becomes 0 and a negative last
    // becomes 2147483646, in effect no upper limit.
    lines_->sort(order == DESCENDING ? DESCENDING : ASCENDING, std::max(0, first),
                 last < 0 ? 2147483646 : last);
    prevrow_ = -1;
    showTop();
    repaintDirect();
}

void CV::sort(int order, int first, int last, int firstRow, int lastRow) {
    // Negative row limits become 0. Unlike last, a negative lastRow does not stand for the end.
    lines_->sort(order == DESCENDING ? DESCENDING : ASCENDING, std::max(0, first),
                 last < 0 ? 2147483646 : last, std::max(0, firstRow), std::max(0, lastRow));
    prevrow_ = -1;
    showTop();
    repaintDirect();
}

void CV::showTop() {
    if (getScrollerY()) scrollTo(0);
}

// ---- keys ----

void CV::keyPressed(KeyEvent& e) {
    if (e.isAltDown()) return;
    // Handling the key may release the viewer, so it holds a reference to itself until the method
    // returns.
    Ref<Object> keep = selfRef();
    dropPopups();
    // Rows can be removed through getBH() without the position being moved here, so it is brought
    // back into range before the key is applied.
    clampCurrent();
    navigationKey(e, true);
}

}  // namespace vexomir
