// toolkit/composites/EP_table_body.cpp - the table body's rows, selection, keys, row geometry and scrolling.
#include "toolkit/composites/EP_table_body.h"

#include <algorithm>
#include <vector>

#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/core/LR_table_row_layout.h"

namespace vexomir {

namespace {
// Searches depth first. A component with doNotLayout set is skipped with its whole subtree, even
// if the focus is inside it.
bool holdsFocus(AA* c) {
    if (c->doNotLayout()) return false;
    if (c->hasFocus()) return true;
    for (int i = 0; i < c->getComponentCount(); ++i)
        if (holdsFocus(c->childAt(i))) return true;
    return false;
}
bool holds(AA* c, AA* target) {
    if (c->doNotLayout()) return false;
    if (c == target) return true;
    for (int i = 0; i < c->getComponentCount(); ++i)
        if (holds(c->childAt(i), target)) return true;
    return false;
}
}  // namespace

// Two layouts are at work: the body's own LE stacks the rows, while lm_ is handed to each row by
// setUpRow and arranges the cells inside it.
EP::EP(const Ref<ID>& rowLayout) : lm_(rowLayout) {
    setLayoutManager(make<LE>(0));
}

// ---- rows ----

void EP::setUpRow(const Ref<ER>& row) {
    row->setLayoutManager(lm_);
    add(row, "P");
    // A row takes over the body's current flags, so one added after setPending or setEditable
    // behaves like the rows already there.
    row->setPending(pendflag_);
    row->setEditable(editflag_);
    row->reportKeyEventToParent(true);
}

// Adds to the rows already present. With 5 rows and 3 loaded, fresh is 5: rows 0 to 4 are
// invalidated by checkHeight, and 5 to 7 are not invalidated again.
void EP::loadRows(const BA* rows) {
    int fresh = getRowCount();
    if (rows) {
        for (int i = 0; i < rows->size(); ++i) {
            auto row = std::dynamic_pointer_cast<ER>(rows->get(i));
            if (!row) throw StateError("Row object must be of type ER");
            setUpRow(row);
        }
    }
    checkHeight(fresh);
    if (rows && getRowCount() > 0) showRow(0);
}

void EP::addRow(const Ref<ER>& row) {
    if (!row) return;
    setUpRow(row);
    // A body that is not showing skips both the height check and the scrolling.
    if (!isShowing()) return;
    checkHeight();
    showRow(getRowCount() - 1);
}

// The row is held by keep because remove() gives up the body's hold on it while it is still used
// below. The selected row is looked up before the removal, as sel_ may name its neighbour
// afterwards: with A, B, C and B selected, index 1 means C once A is gone.
void EP::removeRow(ER* row) {
    if (!row || indexOf(row) < 0) return;
    Ref<AA> keep = std::static_pointer_cast<AA>(row->selfRef());
    ER* selected = getRow(sel_);
    remove(row);
    row->setLayoutManager(nullptr);
    row->reportKeyEventToParent(false);
    afterRowsRemoved(selected);
}

void EP::afterRowsRemoved(ER* selected) {
    if (isShowing()) checkHeight();
    if (sel_ == -1) return;
    // The index no longer names the same row: unmark the row that was selected, not the one
    // that moved up into its place.
    if (selected) {
        selected->setSelected(false);
        selected->repaintDirect();
    }
    // The index is cleared before the signal, so a receiver that asks for it reads -1.
    sel_ = -1;
    sendSelectedIndex();
}

void EP::removeRow(int index) {
    if (ER* r = getRow(index)) removeRow(r);
}

void EP::removeRowsFrom(int first) {
    first = std::max(first, 0);
    int n = getRowCount();
    if (first >= n) return;
    // Receivers told at the end may let go of the table, so the body keeps itself alive until the
    // method returns. The vector does the same for the rows, which are still detached one by one
    // after removeFrom has dropped them.
    Ref<Object> keepBody = selfRef();
    ER* selected = getRow(sel_);
    std::vector<Ref<AA>> gone;
    gone.reserve(static_cast<size_t>(n - first));
    for (int i = first; i < n; ++i) gone.push_back(getComponent(i));
    removeFrom(first);
    const Ref<ID>& column = getLayoutManager();  // as remove(row) tells it of each row
    for (const Ref<AA>& r : gone) {
        if (column) {
            column->removeLayoutComponent(r.get());
            r->removeAB();
        }
        r->setLayoutManager(nullptr);
        r->reportKeyEventToParent(false);
    }
    afterRowsRemoved(selected);
}

void EP::removeAllRows() {
    // Going from the last row to the first keeps the remaining indexes valid.
    for (int i = getRowCount() - 1; i >= 0; --i) removeRow(getRow(i));
    if (isShowing()) checkHeight();
    // Does nothing if a removal has already cleared the selection; it matters for a body without
    // rows whose index is not -1.
    setSelectedIndex(-1);
}

ER* EP::getRow(int index) const {
    if (index < 0 || index >= getRowCount()) return nullptr;
    return static_cast<ER*>(childAt(index));
}

int EP::getRowIndex(ER* row) const {
    return row ? indexOf(row) : -1;
}

int EP::getRowIndexForObject(AA* c) const {
    if (!c) return -1;
    for (int i = 0; i < getRowCount(); ++i)
        if (holds(childAt(i), c)) return i;
    return -1;
}

int EP::getFocusRowIndex() {
    for (int i = 0; i < getRowCount(); ++i)
        if (holdsFocus(childAt(i))) return i;
    return -1;
}

// The reference keeps the row alive between remove and add. Row 0 has no place above it and is
// refused.
bool EP::moveRowUp(int index) {
    if (index < 1 || index >= getRowCount()) return false;
    Ref<AA> row = getComponent(index);
    remove(row.get());
    add(row, "P", index - 1);
    return true;
}

bool EP::moveRowDown(int index) {
    if (index < 0 || index > getRowCount() - 2) return false;
    Ref<AA> row = getComponent(index);
    remove(row.get());
    // The index counts after the removal: moving A down in A, B, C leaves B, C, and inserting at 1
    // gives B, A, C.
    add(row, "P", index + 1);
    return true;
}

// ---- upkeep ----

void EP::checkHeight() {
    checkHeight(getRowCount());
}

// Validating the parent can lead back into validate() here, and checking_ stops that from starting
// another check. The old value is restored rather than false, so a nested call does not lift the
// guard of the outer one. AA::invalidate is named outright because the body's own override would
// invalidate every row and make fresh pointless.
void EP::checkHeight(int fresh) {
    bool was = checking_;
    checking_ = true;
    AA::invalidate();
    for (int i = 0; i < std::min(fresh, getRowCount()); ++i) childAt(i)->invalidate();
    if (AA* p = getParent()) p->validate();
    checking_ = was;
}

void EP::validate() {
    AA::validate();
    if (!checking_) checkHeight();
}

void EP::invalidate() {
    AA::invalidate();
    if (resizing_) return;
    for (int i = 0; i < getRowCount(); ++i) childAt(i)->invalidate();
}

void EP::setBounds(int x, int y, int w, int h) {
    bool was = resizing_;
    resizing_ = true;
    AA::setBounds(x, y, w, h);
    resizing_ = was;
}

// Rows above first keep their layout; a negative first means all rows.
void EP::invalidate(int first) {
    AA::invalidate();
    for (int i = std::max(first, 0); i < getRowCount(); ++i) childAt(i)->invalidate();
}

void EP::setEditable(bool b) {
    editflag_ = b;
    for (int i = 0; i < getRowCount(); ++i) childAt(i)->setEditable(b);
}

void EP::setPending(bool b) {
    pendflag_ = b;
    for (int i = 0; i < getRowCount(); ++i) childAt(i)->setPending(b);
}

void EP::repaintFields() {
    for (int i = 0; i < getRowCount(); ++i) getRow(i)->repaintFields();
}

void EP::setRef(AA* ref) {
    ref_ = ref ? WeakRef<AA>(ref) : WeakRef<AA>();
    if (!ref) return;
    auto* lr = dynamic_cast<LR*>(lm_.get());
    if (!lr) throw StateError("EP row layout is not LR");
    lr->setRef(ref);
}

Dimension EP::getComponentPreferredSize2() {
    AA* ref = ref_.get();
    // Asks for room for a set number of lines, measured on the reference: 5 lines at a height of
    // 20 with insets of 1 above and below give 102. Without a line count or a living reference the
    // base's size is used.
    if (sizinglines_ > 0 && ref) {
        Insets in = getInsets();
        Dimension r = ref->getPreferredSize();
        return {in.left + r.width + in.right, sizinglines_ * r.height + in.top + in.bottom};
    }
    Dimension d;
    if (!AA::getComponentPreferredSize(d)) d = {0, 0};
    return d;
}

// ---- row geometry ----

int EP::yToRow(int y) {
    if (!fixedrowheight_) throw StateError("EP must have fixed row height");
    int n = getRowCount();
    if (n == 0) return 0;
    // The height is read from the first row at each call, so it follows a new layout. With 5 rows
    // of 20, y = 50 gives row 2, y = 130 is held to row 4 and a negative y to row 0.
    rowheight_ = childAt(0)->getHeight();
    if (rowheight_ <= 0) return 0;
    return std::clamp(y / rowheight_, 0, n - 1);
}

// An early return leaves first and last as the caller set them. Otherwise the range is one row
// wider at each end than the division gives: with rows of 20 from 0, a clip from 45 to 75 touches
// rows 2 and 3 and yields 1 to 4.
void EP::childrenToPaint(const Rectangle& clip, int& first, int& last) {
    int n = getRowCount();
    if (!fixedrowheight_ || n == 0) return;
    int h = childAt(0)->getHeight();
    int top = childAt(0)->getY();
    if (h <= 0) return;
    // A row of another height (the program's rows are alike, but nothing forces it) would
    // misplace the range: check the last row's place against the assumption.
    if (childAt(n - 1)->getY() != top + (n - 1) * h) return;
    first = std::max((clip.y - top) / h - 1, 0);
    last = std::min((clip.y + clip.height - top) / h + 1, n - 1);
}

int EP::getWheelIncrement(int orientation, int) {
    if (orientation != VERTICAL || getRowCount() == 0) return 0;
    return 3 * std::max(1, childAt(0)->getHeight());
}

int EP::getFirstShowingRow() {
    // A body scrolled up has a negative y, so its negation is the distance scrolled: at y = -100
    // with no inset and rows of 20, row 5 is first.
    return yToRow(-(getY() + getInsets().top));
}

int EP::getLastShowingRow() {
    AA* p = getParent();
    int inner = 0;
    if (p) {
        Insets pin = p->getInsets();
        inner = p->getHeight() - pin.top - pin.bottom;
    }
    return yToRow(-getY() + inner - getInsets().top);
}

bool EP::isRowShowing(int index) {
    return getFirstShowingRow() <= index && index <= getLastShowingRow();
}

void EP::showRow(int index) {
    AA* portal = getParent();
    if (index < 0 || index >= getRowCount() || !portal) return;
    // The bar is looked up through the portal's parent once and then remembered weakly; if it has
    // died, the search is made again.
    EL* bar = scroller_.get();
    if (!bar) {
        auto* em = dynamic_cast<EM*>(portal->getParent());
        if (!em || !em->getVerticalSlider()) return;
        bar = em->getVerticalSlider();
        scroller_ = WeakRef<EL>(bar);
    }
    int t, r;
    if (AA* ref = ref_.get()) {
        r = ref->getHeight();
        t = r * index;
    } else {
        // Without a reference the row's own place and height stand for it.
        AA* row = childAt(index);
        t = row->getY();
        r = row->getHeight();
    }
    int y = getY(), H = portal->getHeight();
    // Scrolls only as far as needed. With a portal of 100, rows of 20 and y = 0, row 7 starts at
    // 140, beyond 80, so the body goes to -60 and the row ends at the lower edge. Going back to
    // row 1, whose 20 is less than 60, puts it at the upper edge with -20.
    if (t < -y)
        bar->setSlavePosition(-t);
    else if (t > H - y - r)
        bar->setSlavePosition(H - t - r);
}

// ---- selection ----

void EP::setSelected(AA* child) {
    int i = indexOf(child);
    if (i >= 0) setSelectedIndex(i);
}

// The same index again is no change and sends nothing. The signal comes last, when marks, index
// and scrolling are settled. An index without a row is stored all the same, and no row is marked.
void EP::setSelectedIndex(int index) {
    if (index == sel_) return;
    Ref<Object> keep = selfRef();
    if (ER* old = getRow(sel_)) {
        old->setSelected(false);
        old->repaintDirect();
    }
    sel_ = index;
    if (ER* row = getRow(sel_)) {
        row->setSelected(true);
        row->repaintDirect();
    }
    showRow(sel_);
    sendSelectedIndex();
}

void EP::sendSelectedIndex() {
    Ref<Object> keep = selfRef();
    al_.send([this](IT& r) { r.actionSignalled(this, IT::SELECT); });
}

void EP::sendGenericEvent(int code) {
    if (irignore_) return;
    Ref<Object> keep = selfRef();
    gl_.send([this, code](IR& r) { r.genericSignalled(this, code); });
}

// Looks only at the direct children of the row's first child; focus deeper inside a cell is not
// found.
int EP::getFocusColumnIndex() {
    ER* row = getRow(sel_);
    if (!row || row->getComponentCount() == 0) return -1;
    AA* panel = row->childAt(0);
    for (int i = 0; i < panel->getComponentCount(); ++i)
        if (panel->childAt(i)->hasFocus()) return i;
    return -1;
}

// A column of -1, as getFocusColumnIndex returns for none, leaves the focus where it is, as does a
// column the row does not have.
void EP::setFocusColumnIndex(int column) {
    ER* row = getRow(sel_);
    if (!row || row->getComponentCount() == 0 || column < 0) return;
    AA* panel = row->childAt(0);
    if (column < panel->getComponentCount()) panel->childAt(column)->requestFocus();
}

// ---- keys ----

void EP::processKeyEvent(KeyEvent& e) {
    if (e.getID() == KeyEvent::KEY_PRESSED) keyPressed(e);
}

// A key that changes nothing is not consumed. With no selection (-1) Up does nothing, while Down
// goes to row 0 if there is one, since -1 is below n - 1.
void EP::keyPressed(KeyEvent& e) {
    if (e.isAltDown() || e.isShiftDown()) return;
    int n = getRowCount(), to;
    switch (e.getKeyCode()) {
        case KeyEvent::VK_UP:
        case KeyEvent::VK_KP_UP:
            if (sel_ <= 0) return;
            to = sel_ - 1;
            break;
        case KeyEvent::VK_DOWN:
        case KeyEvent::VK_KP_DOWN:
            if (sel_ >= n - 1) return;
            to = sel_ + 1;
            break;
        case KeyEvent::VK_HOME:
            if (sel_ == 0) return;
            to = 0;
            break;
        case KeyEvent::VK_END:
            if (sel_ >= n - 1) return;
            to = n - 1;
            break;
        case KeyEvent::VK_ESCAPE:
            if (sel_ == -1) return;
            setSelectedIndex(-1);
            e.consume();
            return;
        default:
            return;
    }
    // The column must be read before the selection moves, because it is looked up in the selected
    // row; the focus then goes to the same column of the new one.
    int column = getFocusColumnIndex();
    setSelectedIndex(to);
    setFocusColumnIndex(column);
    e.consume();
}

}  // namespace vexomir
