// toolkit/text/CD_marked_list.cpp - the marked list's rows, marks, selection, active row, sorting and events.
#include "toolkit/text/CD_marked_list.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "toolkit/core/IY_sortable_container.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

CD::CD(int n) : list_(make<BH>(n, n)) {
    setup(n);
}

void CD::setup(int n) {
    selectedindex_ = -1;
    activeindex_ = -1;
    activeindexallowed_ = false;
    ind1_ = IntArray(std::max(n, 0));
    ind2_ = IntArray(std::max(n, 0));
    markable_ = true;
    div_ = IntArray(0);
    mouserow_ = -1;
    sizinglines_ = 0;
    list_->addGenericReceiver(this);
    addFocusListener(this);
    addMouseListener(this);
    addMouseMotionListener(this);
    addKeyListener(this);
}

void CD::checkAddable(AA*) {
    throw RuntimeError("CD cannot have children");
}

void CD::setSuppressEvents(bool b) {
    RowWidths w(*this);  // the pass on switching back on changes no row; a changed count is seen
    suppress_ = b;
    list_->setSuppressEvents(b);
}

// ---- row widths ----

int CD::measureRow(const CharArray& c) const {
    return c.isNull() || c.length() == 0 ? 0 : FB::getCharsWidth(c, widthfont_);
}

void CD::noteRowIn(const CharArray& c, bool atEnd) {
    if (!widthsvalid_) return;
    const bool sameFont = getFont() == widthfont_;
    if (suppress_ && atEnd && sameFont && list_->size() == (appendedfrom_ < 0 ? widthrows_ : appendedto_)) {
        // A fill adding at the end: the rows counted so far stay counted, and the rows added are
        // measured when the size is next asked (a fill made in steps measures each row once).
        if (appendedfrom_ < 0) appendedfrom_ = list_->size();
        appendedto_ = list_->size() + 1;
        return;
    }
    if (suppress_ || !sameFont || appendedfrom_ >= 0) {  // a fill: measured once at its end
        widthsvalid_ = false;
        return;
    }
    ++widths_[measureRow(c)];
    ++widthrows_;
}

void CD::noteRowOut(int i) {
    if (appendedfrom_ >= 0) widthsvalid_ = false;
    if (!widthsvalid_ || i < 0 || i >= list_->size()) return;
    auto it = !suppress_ && getFont() == widthfont_ ? widths_.find(measureRow(list_->get(i))) : widths_.end();
    if (it == widths_.end()) {
        widthsvalid_ = false;
        return;
    }
    if (--it->second == 0) widths_.erase(it);
    --widthrows_;
}

int CD::widestRow(const Font& f) {
    if (byid_) return heldWidest(f);
    int n = list_->size();
    // Rows added at the end by a fill since the last count: only they are measured.
    int from = 0;
    if (appendedfrom_ >= 0) {
        if (widthsvalid_ && f == widthfont_ && appendedfrom_ == widthrows_ && appendedto_ == n) from = widthrows_;
        appendedfrom_ = -1;
    }
    if (from > 0 || !widthsvalid_ || widthrows_ != n || !(f == widthfont_)) {
        if (from == 0) widths_.clear();
        widthfont_ = f;
        {
            FontMetrics fm = FB::getFM(f);
            std::lock_guard<std::recursive_mutex> g(FB::lock());  // as each measure of FB holds it
            int last = -1, count = 0;  // runs of rows of one width go in at once
            for (int i = from; i < n; ++i) {
                const CharArray& c = list_->get(i);
                int w = c.isNull() || c.length() == 0 ? 0 : fm.charsWidth(c, 0, c.length());
                if (w != last) {
                    if (count > 0) widths_[last] += count;
                    last = w;
                    count = 0;
                }
                ++count;
            }
            if (count > 0) widths_[last] += count;
        }
        widthrows_ = n;
        widthsvalid_ = true;
    }
    return widths_.empty() ? 0 : std::max(widths_.rbegin()->first, 0);
}

// ---- rows ----

void CD::add(const CharArray& c) {
    if (byid_) return heldAppend(c, true, false, true);
    RowWidths w(*this);
    noteRowIn(c, true);
    list_->add(c);
    idsAppended();
    showRow(list_->size() - 1);
}

void CD::addNoShow(const String& s) {
    if (byid_ && !s.isNull()) return heldAppend(s.toCharArray(), false, false, false);
    RowWidths w(*this);
    if (!s.isNull()) noteRowIn(s.toCharArray(), true);
    list_->add(s);
    idsAppended();
}

void CD::addNoShow(const CharArray& c) {
    if (byid_) return heldAppend(c, true, false, false);
    RowWidths w(*this);
    noteRowIn(c, true);
    list_->add(c);
    idsAppended();
}

void CD::addNoCopyNoShow(const CharArray& c) {
    if (byid_) return heldAppend(c, false, false, false);
    RowWidths w(*this);
    noteRowIn(c, true);
    list_->addNoCopy(c);
    idsAppended();
}

void CD::addNoCopy(const CharArray& c) {
    if (byid_) return heldAppend(c, false, false, true);
    RowWidths w(*this);
    noteRowIn(c, true);
    list_->addNoCopy(c);
    idsAppended();
    showRow(list_->size() - 1);
}

void CD::addAtFront(const String& s) {
    if (byid_ && !s.isNull()) return heldAddAtFront(s.toCharArray());
    RowWidths w(*this);
    if (!s.isNull()) noteRowIn(s.toCharArray());
    list_->addAtFront(s);
    idsInserted(0);
    showRow(0);
}

void CD::addAtFront(const CharArray& c) {
    if (byid_) return heldAddAtFront(c);
    RowWidths w(*this);
    noteRowIn(c);
    list_->addAtFront(c);
    idsInserted(0);
    showRow(0);
}

int CD::addAndNote(const CharArray& c) {
    if (byid_) {
        heldAppend(c, true, true, true);
        return list_->size() - 1;
    }
    RowWidths w(*this);
    noteRowIn(c, true);
    int i = list_->addAndNote(c);
    idsAppended();
    showRow(i);
    return i;
}

int CD::addNoCopyAndNote(const CharArray& c) {
    if (byid_) {
        heldAppend(c, false, true, true);
        return list_->size() - 1;
    }
    RowWidths w(*this);
    noteRowIn(c, true);
    int i = list_->addNoCopyAndNote(c);
    idsAppended();
    showRow(i);
    return i;
}

void CD::set(int i, const CharArray& c) {
    if (byid_) return heldSet(i, c);
    RowWidths w(*this);
    if (i >= 0 && i < list_->size() && !c.isNull()) {
        noteRowOut(i);
        noteRowIn(c);
    }
    list_->set(i, c);
    idsSet(i);
    showRow(i);
}

int CD::mergeImpl(const CharArray& c, bool show) {
    if (byid_) return heldMerge(c, show);
    RowWidths w(*this);
    if (!c.isNull()) noteRowIn(c);
    int i = list_->mergeAndNote(c);
    if (i < 0) return i;
    idsInserted(i);
    if (markable_) insertBothIndexesAt(i);
    if (show) showRow(i);
    return i;
}

void CD::remove(int i) {
    if (byid_) {
        heldRemove(i);
    } else {
        RowWidths w(*this);
        noteRowOut(i);
        list_->remove(i);
        idsRemoved(i);
    }
    removeBothIndexesAt(i);
    if (i == selectedindex_) clearSelection();
    if (list_->size() == 0) clearSelection();
    showRow(i);
}

void CD::remove(const CharArray& c) {
    int i = index(c);
    if (i >= 0)
        remove(i);
    else if (list_->size() == 0)
        clearSelection();
}

void CD::removeAll() {
    {
        RowWidths w(*this);
        widths_.clear();
        widthrows_ = 0;
        appendedfrom_ = -1;
        list_->removeAll();
        idsEmptied();
        if (byid_) heldEmptied();
    }
    clearBothIndexes();
    setActiveIndex(-1);
    clearSelection();
}

void CD::setListData() {
    {
        RowWidths w(*this);
        widths_.clear();
        widthrows_ = 0;
        appendedfrom_ = -1;
        list_->removeAll();
        idsEmptied();
        if (byid_) heldEmptied();
    }
    clearSelection();
    setActiveIndex(-1);
    clearBothIndexes();
}

void CD::setListNoCopy(const Ref<BH>& lines) {
    if (byid_) {
        setSuppressEvents(true);
        {
            RowWidths w(*this);
            list_->removeAll();
            heldEmptied();
        }
        int n = lines ? lines->size() : 0;
        list_->setMinimumSpace(n);
        for (int i = 0; i < n; ++i) heldAppend(lines->get(i), true, false, false);
        setSuppressEvents(false);
        clearSelection();
        setActiveIndex(-1);
        clearBothIndexes();
        return;
    }
    setSuppressEvents(true);
    widthsvalid_ = false;  // every row new: measured afresh
    appendedfrom_ = -1;
    list_->removeAll();
    idsDrop();
    int n = lines ? lines->size() : 0;
    list_->setMinimumSpace(n);
    for (int i = 0; i < n; ++i) list_->add(lines->get(i));
    idsRemade();
    setSuppressEvents(false);
    clearSelection();
    setActiveIndex(-1);
    clearBothIndexes();
}

void CD::setListNoCopy(const Ref<BE>& strings) {
    if (byid_) {
        auto lines = make<BH>(std::max(strings ? strings->size() : 0, 1));
        for (int i = 0; strings && i < strings->size(); ++i) lines->add(strings->get(i));
        return setListNoCopy(lines);
    }
    setSuppressEvents(true);
    widthsvalid_ = false;
    appendedfrom_ = -1;
    list_->removeAll();
    idsDrop();
    int n = strings ? strings->size() : 0;
    list_->setMinimumSpace(n);
    for (int i = 0; i < n; ++i) list_->add(strings->get(i));
    idsRemade();
    setSuppressEvents(false);
    clearSelection();
    setActiveIndex(-1);
    clearBothIndexes();
}

Ref<BP> CD::getBP() const {
    auto bp = make<BP>(std::max(list_->size(), 1));
    for (int i = 0; i < list_->size(); ++i) bp->add(text(i));
    return bp;
}

void CD::swap(int a, int b) {
    int n = list_->size();
    if (a < 0 || b < 0 || a >= n || b >= n) return;
    RowWidths w(*this);
    int s = selectedindex_;
    if (byid_) {
        heldSwap(a, b);
    } else {
        CharArray ta = list_->get(a), tb = list_->get(b);
        set(a, tb);
        set(b, ta);
    }
    int m1a = getIndex1ValueAt(a), m1b = getIndex1ValueAt(b);
    setIndex1ValueAt(m1b, a);
    setIndex1ValueAt(m1a, b);
    int m2a = getIndex2ValueAt(a), m2b = getIndex2ValueAt(b);
    setIndex2ValueAt(m2b, a);
    setIndex2ValueAt(m2a, b);
    if (activeindex_ == a)
        setActiveIndex(b);
    else if (activeindex_ == b)
        setActiveIndex(a);
    setSuppressEvents(true);
    if (s == a)
        setSelectedIndex(b);
    else if (s == b)
        setSelectedIndex(a);
    setSuppressEvents(false);
}

// ---- rows by id ----

int CD::leadingId(const CharArray& line) {
    // The rule of the line list's search by number for a line it reads without its tokenizer.
    if (line.isNull()) return kNoId;
    int len = line.length(), at = len > 0 && line[0] == u' ' ? 1 : 0, v = 0, digits = 0;
    for (; at < len && line[at] != u' '; ++at, ++digits) {
        char16_t c = line[at];
        if (c < u'0' || c > u'9' || digits == 9) return kNoId;
        v = v * 10 + (c - u'0');
    }
    return digits > 0 ? v : kNoId;
}

void CD::idsBuild() const {
    int n = list_->size();
    // Held rows are known by their ids alone: those entries stay (in step with the rows, as every
    // operation keeps them); a line's id is read again.
    const bool keepHeld = byid_ && static_cast<int>(rowids_.size()) == n;
    rowids_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (!(keepHeld && held(i))) rowids_[static_cast<size_t>(i)] = leadingId(list_->at(i));
    idsvalid_ = true;
}

void CD::idsDrop() const {
    if (byid_) return;  // the held rows' own data
    idsvalid_ = false;
    std::vector<int>().swap(rowids_);
}

void CD::keepIds() {
    idsused_ = true;
    if (!idsvalid_) idsBuild();
}

void CD::idsRemade() {
    if (byid_) return;  // kept by the held operations themselves
    if (idsused_)
        idsBuild();
    else
        idsDrop();
}

void CD::idsAppended() {
    if (!idsvalid_) return;
    if (static_cast<int>(rowids_.size()) + 1 != list_->size()) return idsDrop();
    rowids_.push_back(leadingId(list_->at(list_->size() - 1)));
}

void CD::idsInserted(int i) {
    if (!idsvalid_) return;
    if (static_cast<int>(rowids_.size()) + 1 != list_->size() || i < 0 || i >= list_->size()) return idsDrop();
    rowids_.insert(rowids_.begin() + i, leadingId(list_->at(i)));
}

void CD::idsSet(int i) {
    if (!idsvalid_) return;
    if (static_cast<int>(rowids_.size()) != list_->size() || i < 0 || i >= list_->size()) return idsDrop();
    rowids_[static_cast<size_t>(i)] = leadingId(list_->at(i));
}

void CD::idsRemoved(int i) {
    if (!idsvalid_) return;
    if (static_cast<int>(rowids_.size()) != list_->size() + 1 || i < 0 || i > list_->size()) return idsDrop();
    rowids_.erase(rowids_.begin() + i);
}

void CD::idsEmptied() {
    rowids_.clear();
    idsvalid_ = idsused_;  // a list looked up by id keeps its index through the next fill
}

int CD::rowOfId(int id) const {
    idsused_ = true;
    int n = list_->size();
    if (!idsvalid_ || static_cast<int>(rowids_.size()) != n) idsBuild();
    const int* d = rowids_.data();
    int r = 0;
    while (r < n && d[r] != id && d[r] != kNoId) ++r;
    if (r == n) return -1;
    if (d[r] == kNoId) return -2;
    if (held(r) || leadingId(list_->at(r)) == id) return r;
    idsDrop();  // the lines were changed where the index could not see it
    idsBuild();
    return rowOfId(id);
}

int CD::indexStartsWith(int id) const {
    int r = rowOfId(id);
    if (r != -2) return r;
    if (!byid_) return list_->indexStartsWith(id);
    // The line list's rule row by row: a held row by its id, a line by the line list's own test.
    BP one(1);
    for (int i = 0, n = list_->size(); i < n; ++i) {
        if (held(i)) {
            if (rowids_[static_cast<size_t>(i)] == id) return i;
            continue;
        }
        one.removeAll();
        one.addNoCopy(list_->at(i));
        if (one.indexStartsWith(id) == 0) return i;
    }
    return -1;
}

// ---- marks ----

void CD::iszs(int r) {
    if (r < ind1_.length()) return;
    int n = std::max(ind1_.length() + 1000, r + 1);
    ind1_ = ind1_.copyOf(n);
    ind2_ = ind2_.copyOf(n);
}

int CD::getIndex1(int r) const {
    return r >= 0 && r < ind1_.length() ? ind1_[r] : 0;
}
int CD::getIndex2(int r) const {
    return markable_ && r >= 0 && r < ind2_.length() ? ind2_[r] : 0;
}
int CD::getIndex1ValueAt(int r) const {
    return r >= 0 && r < ind1_.length() ? ind1_[r] : -1;
}
int CD::getIndex2ValueAt(int r) const {
    return r >= 0 && r < ind2_.length() ? ind2_[r] : -1;
}

void CD::setIndex1ValueAt(int value, int r) {
    if (r < 0) return;
    iszs(r);
    ind1_[r] = value;
    marksend_ = std::max(marksend_, r + 1);
    repaintRow(r);
}

void CD::setIndex2ValueAt(int value, int r) {
    if (!markable_ || r < 0) return;
    iszs(r);
    ind2_[r] = value;
    marksend_ = std::max(marksend_, r + 1);
    repaintRow(r);
}

void CD::flipIndex1ValueAt(int r) {
    if (r < 0) return;
    iszs(r);
    ind1_[r] = ind1_[r] == 0 ? 1 : 0;
    marksend_ = std::max(marksend_, r + 1);
    repaintRow(r);
}

void CD::flipIndex2ValueAt(int r) {
    if (!markable_ || r < 0) return;
    iszs(r);
    ind2_[r] = ind2_[r] == 0 ? 1 : 0;
    marksend_ = std::max(marksend_, r + 1);
    repaintRow(r);
}

void CD::clearMarks(IntArray& a) {
    int* d = a.data();
    for (int i = 0, n = std::min(marksend_, a.length()); i < n; ++i) {
        if (d[i] == 0) continue;
        d[i] = 0;
        if (!suppress_) repaintRow(i);
    }
}

void CD::clearIndex1Values() {
    clearMarks(ind1_);
}
void CD::clearIndex2Values() {
    clearMarks(ind2_);
}

void CD::clearBothIndexes() {
    for (int i = 0, n = std::min(marksend_, ind1_.length()); i < n; ++i) {
        bool changed = ind1_[i] != 0 || ind2_[i] != 0;
        ind1_[i] = 0;
        ind2_[i] = 0;
        if (changed && !suppress_) repaintRow(i);
    }
    marksend_ = 0;
}

void CD::addToBothIndexes(int r) {
    if (r >= ind1_.length()) {
        iszs(r);
        return;
    }
    if (r < 0) return;
    ind1_[r] = 0;
    ind2_[r] = 0;
}

void CD::insertBothIndexesAt(int i) {
    if (i < 0) return;
    iszs(i);
    // Past marksend_ every entry is 0 already: only the entries before it move.
    if (i < marksend_) {
        int end = std::min(marksend_ + 1, ind1_.length());
        for (IntArray* a : {&ind1_, &ind2_}) {
            int* d = a->data();
            std::copy_backward(d + i, d + end - 1, d + end);
            d[i] = 0;
        }
        marksend_ = end;
    }
    if (activeindex_ >= 0 && i <= activeindex_) ++activeindex_;
}

void CD::removeBothIndexesAt(int i) {
    if (i < 0 || i >= ind1_.length()) return;
    if (i < marksend_) {
        int end = std::min(marksend_, ind1_.length());
        for (IntArray* a : {&ind1_, &ind2_}) {
            int* d = a->data();
            std::copy(d + i + 1, d + end, d + i);
            d[end - 1] = 0;
        }
        marksend_ = end - 1;
    }
    if (activeindex_ >= 0) {
        if (i == activeindex_)
            activeindex_ = -1;
        else if (i < activeindex_)
            --activeindex_;
    }
}

// ---- active row, selection, events ----

void CD::setActiveIndex(int i) {
    if (!activeindexallowed_ || i == activeindex_) return;
    int old = activeindex_;
    activeindex_ = i > list_->size() ? -1 : i;
    if (suppress_) return;
    if (activeindex_ == -1) {
        repaintRow(old);
        return;
    }
    Rectangle r = getRowRect(activeindex_);
    if (r.y < 0 || r.y + rowheight_ > getHeight()) {
        showRow(activeindex_);
        repaintRow(activeindex_);
    } else {
        repaintRow(old);
        repaintRow(activeindex_);
    }
}

void CD::addGenericReceiver(IR* r) {
    if (!r || sl_.contains(r)) return;
    sl_.add(r);
}

void CD::send(int code) {
    Ref<Object> keep = selfRef();
    sl_.send([this, code](IR& r) { r.genericSignalled(this, code); });
}

void CD::sendMouseClicked(int count) {
    if (count == 1)
        send(IR::MOUSE_CLICKED1);
    else if (count == 2)
        send(IR::MOUSE_CLICKED2);
}

void CD::setSelectedIndex(int i) {
    int last = list_->size() - 1;
    selectedindex_ = std::clamp(i, -1, std::max(last, -1));
    if (i > last) selectedindex_ = last;
    list_->resetSearch(selectedindex_);
    sendIndexChanged();
}

void CD::clearSelection() {
    selectedindex_ = -1;
    list_->resetSearch(0);
    sendIndexChanged();
}

CharArray CD::getSelectedValue() const {
    if (selectedindex_ < 0 || list_->size() == 0) return CharArray(0);
    return text(selectedindex_);
}

void CD::genericSignalled(Object* source, int) {
    if (source != list_.get()) return;
    if (ownchanges_ == 0) widthsvalid_ = false;  // the line list was changed from outside
    if (ownchanges_ == 0) idsDrop();
    invalidate();
    if (AA* p = getParent()) p->validate();
    sendLineCountChanged();
    if (auto* iy = dynamic_cast<IY*>(owner_.get())) iy->setSortEnabled(list_->size() > 0);
}

// ---- sorting ----

void CD::sort() {
    clearSelection();
    setActiveIndex(-1);
    clearBothIndexes();
    if (byid_)
        heldSort([](BH& l) { l.sort(); });
    else
        list_->sort();
    idsRemade();
    showTop();
}

void CD::sort(int order, int first, int last) {
    clearSelection();
    setActiveIndex(-1);
    clearBothIndexes();
    const int code = order == DESCENDING ? 1 : 0, from = std::max(first, 0), to = last < 0 ? 2147483646 : last;
    if (byid_)
        heldSort([&](BH& l) { l.sort(code, from, to); });
    else
        list_->sort(code, from, to);
    idsRemade();
    showTop();
}

void CD::sort(int order, int first, int last, int fromRow, int toRow) {
    const int code = order == DESCENDING ? 1 : 0, from = std::max(first, 0), to = last < 0 ? 2147483646 : last;
    const int r0 = std::max(fromRow, 0), r1 = std::max(toRow, 0);
    if (byid_)
        heldSort([&](BH& l) { l.sort(code, from, to, r0, r1); });
    else
        list_->sort(code, from, to, r0, r1);
    idsRemade();
    showTop();
}

}  // namespace vexomir
