// toolkit/text/CD_marked_list_ids.cpp - the marked list's rows held by record id, their texts made
// by the row maker whenever they are read.
#include <algorithm>
#include <cstdint>
#include <mutex>

#include "toolkit/text/CD_marked_list.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {

constexpr int kPow10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

/// The digits a held row's id is written in: at least `width` (zero-filled), more for a larger id.
int digitsOf(int id, int width) {
    int d = 1;
    while (d < 9 && id >= kPow10[d]) ++d;
    return std::max(d, width);
}

/// The id written as a held row's text begins, at the start of c (n chars): its digits (at least
/// `width`, zero-filled to that many, more only without a leading zero; at most 9) and a blank.
/// -1 for any other start; `digits` gets their count.
int idOfForm(const char16_t* c, int n, int width, int* digits = nullptr) {
    if (width < 1 || width > 9) return -1;
    int v = 0, d = 0;
    for (; d < n && c[d] != u' '; ++d) {
        if (d == 9 || c[d] < u'0' || c[d] > u'9') return -1;
        v = v * 10 + (c[d] - u'0');
    }
    if (d == n || d < width || (d > width && c[0] == u'0')) return -1;
    if (digits) *digits = d;
    return v;
}

/// The order of two held rows' starts (ids a and b written in la and lb digits, then a blank), as
/// the chars compare: -1, 0 or 1.
int compareIds(int a, int la, int b, int lb) {
    if (la == lb) return a < b ? -1 : a > b ? 1 : 0;
    if (la < lb) {
        const int head = b / kPow10[lb - la];
        return a < head ? -1 : a > head ? 1 : -1;  // the same digits: a's blank comes first
    }
    const int head = a / kPow10[la - lb];
    return head < b ? -1 : head > b ? 1 : 1;
}

/// The line list's merge rule for one line: c goes before l when it is less at the first char
/// where they differ, or when l is longer and begins with c.
bool goesBefore(const char16_t* c, int cn, const char16_t* l, int ln) {
    const int m = std::min(cn, ln);
    int col = 0;
    while (col < m && c[col] == l[col]) ++col;
    if (col < m) return c[col] < l[col];
    return ln > cn;
}

/// The line list's search for t in a line from column `from` (the line's chars in place).
int indexIn(const std::vector<char16_t>& line, const CharArray& t, int from) {
    return LineListBase::index(line.data(), static_cast<int>(line.size()), t, from);
}

bool sameChars(const std::vector<char16_t>& t, const CharArray& c) {
    return static_cast<int>(t.size()) == c.length() && std::equal(t.begin(), t.end(), c.data());
}

/// Which held rows may begin with p, from the digits of p (up to its first other char).
struct HeldPrefix {
    int width, n, run = 0, value = 0;
    bool blank = false;  ///< a blank ends p's digits
    bool other = false;  ///< some other char ends them (or there are more than 9)
    HeldPrefix(const CharArray& p, int w) : width(w), n(p.length()) {
        while (run < n && p[run] >= u'0' && p[run] <= u'9' && run < 9) value = value * 10 + (p[run++] - u'0');
        if (run < n) {
            blank = p[run] == u' ';
            other = !blank;
        }
    }
    /// Whether the start of the row of `id` agrees with p so far; `needsText`: p runs past it.
    bool mayHold(int id, bool& needsText) const {
        needsText = false;
        if (n == 0) return true;
        if (other) return false;
        const int d = digitsOf(id, width);
        if (blank) {
            needsText = n > run + 1;
            return d == run && id == value;
        }
        return d >= run && id / kPow10[d - run] == value;
    }
};

}  // namespace

// ---- the maker and the texts ----

void CD::setRowMaker(RowMaker maker, int width) {
    if (byid_) giveTexts();
    maker_ = width >= 1 && width <= 9 ? std::move(maker) : RowMaker();
    idwidth_ = width;
    if (!maker_) return;
    RowWidths w(*this);
    byid_ = true;
    const int n = list_->size();
    if (n == 0) {
        heldEmptied();
        return;
    }
    // The rows there are stay lines of their own; their ids and widths become the rows' data.
    rowids_.clear();
    idsBuild();
    rowwidths_.assign(static_cast<size_t>(n), 0);
    widthsvalid_ = false;
}

void CD::setMinimumSpace(int n) {
    list_->setMinimumSpace(n);
    if (byid_ && n > 0) {  // the rows' own data grows with the lines, not by doubling
        rowids_.reserve(static_cast<size_t>(n));
        rowwidths_.reserve(static_cast<size_t>(n));
    }
}

const std::vector<char16_t>& CD::makeText(int id) const {
    madebuf_.clear();
    maker_(id, madebuf_);
    ++textsmade_;
    return madebuf_;
}

CharArray CD::madeArray(int id) const {
    const std::vector<char16_t>& t = makeText(id);
    return CharArray::of(t.data(), static_cast<int>(t.size()));
}

CharArray CD::text(int i) const {
    const CharArray& c = list_->at(i);
    if (!c.isNull() || !byid_ || static_cast<size_t>(i) >= rowids_.size()) return c;
    const int id = rowids_[static_cast<size_t>(i)];
    if (id == kNoId) return c;
    const std::vector<char16_t>& t = makeText(id);
    Handed& h = handed_[static_cast<size_t>(id) % kHanded];
    if (h.id != id || !sameChars(t, h.text)) {
        h.id = id;
        h.text = CharArray::of(t.data(), static_cast<int>(t.size()));
    }
    return h.text;
}

void CD::forgetHanded() const {
    for (Handed& h : handed_) h = Handed();
}

int CD::formId(const CharArray& c) const {
    return c.isNull() ? -1 : idOfForm(c.data(), c.length(), idwidth_, nullptr);
}

int CD::heldId(const CharArray& c) const {
    if (!byid_) return -1;
    const int id = formId(c);
    return id >= 0 && sameChars(makeText(id), c) ? id : -1;
}

int CD::heldPrefix(int id, char16_t* out) const {
    const int d = digitsOf(id, idwidth_);
    for (int k = d - 1; k >= 0; --k, id /= 10) out[k] = static_cast<char16_t>(u'0' + id % 10);
    out[d] = u' ';
    return d + 1;
}

int CD::rowsHeldById() const {
    int held = 0;
    for (int i = 0, n = list_->size(); i < n; ++i) held += this->held(i) ? 1 : 0;
    return held;
}

void CD::giveTexts() const {
    if (!byid_) return;
    for (int i = 0, n = list_->size(); i < n; ++i)
        if (held(i)) list_->setNoCopy(i, text(i));  // the arrays already handed out stay the rows
    byid_ = false;
    forgetHanded();
    std::vector<uint16_t>().swap(rowwidths_);
    widthsvalid_ = false;  // the lines' own widths, measured afresh
}

const Ref<BH>& CD::getListNoCopy() const {
    giveTexts();
    return list_;
}

// ---- widths ----

uint16_t CD::heldWidthIn(const char16_t* c, int n) {
    if (!widthsvalid_) return 0;
    int w = 0;
    if (n > 0) {
        if (scratch_.lengthOrZero() < n) scratch_ = CharArray(std::max(n, 2 * scratch_.lengthOrZero()));
        std::copy(c, c + n, scratch_.data());
        std::lock_guard<std::recursive_mutex> g(FB::lock());  // as each measure of FB holds it
        w = widthfm_.charsWidth(scratch_, 0, n);
    }
    ++widths_[w];
    ++widthrows_;
    return w >= 0 && w < kWide ? static_cast<uint16_t>(w) : kWide;
}

void CD::heldWidthOut(int i) {
    if (!widthsvalid_) return;
    int w = rowwidths_[static_cast<size_t>(i)];
    if (w == kWide) {  // counted by its measure: measured again (a changed record drops the counts)
        const CharArray t = text(i);
        w = 0;
        if (!t.isNull() && t.length() > 0) {
            std::lock_guard<std::recursive_mutex> g(FB::lock());
            w = widthfm_.charsWidth(t, 0, t.length());
        }
    }
    auto it = widths_.find(w);
    if (it == widths_.end()) {
        widthsvalid_ = false;
        return;
    }
    if (--it->second == 0) widths_.erase(it);
    --widthrows_;
}

void CD::heldEmptied() {
    forgetHanded();
    rowids_.clear();
    rowwidths_.clear();
    idsvalid_ = true;
    widths_.clear();
    widthrows_ = 0;
    appendedfrom_ = -1;
    widthfont_ = getFont();
    widthsvalid_ = !widthfont_.isNull();
    widthfm_ = widthsvalid_ ? FB::getFM(widthfont_) : FontMetrics();
}

int CD::heldWidest(const Font& f) {
    const int n = list_->size();
    // In the midst of a row operation (its count event) the counts stand as the operation left them.
    const bool inStep = static_cast<int>(rowids_.size()) == n && static_cast<int>(rowwidths_.size()) == n;
    if (inStep && (!widthsvalid_ || !(f == widthfont_) || widthrows_ != n)) {
        // Every row measured once, held rows by their texts made now (another font, a failure).
        widths_.clear();
        widthfont_ = f;
        widthfm_ = FB::getFM(f);
        for (int i = 0; i < n; ++i) {
            const std::vector<char16_t>* t = held(i) ? &makeText(rowids_[static_cast<size_t>(i)]) : nullptr;
            const CharArray& line = list_->at(i);
            const int len = t ? static_cast<int>(t->size()) : line.lengthOrZero();
            int w = 0;
            if (len > 0) {
                if (t) {
                    if (scratch_.lengthOrZero() < len) scratch_ = CharArray(std::max(len, 2 * scratch_.lengthOrZero()));
                    std::copy(t->begin(), t->end(), scratch_.data());
                }
                std::lock_guard<std::recursive_mutex> g(FB::lock());
                w = widthfm_.charsWidth(t ? scratch_ : line, 0, len);
            }
            ++widths_[w];
            rowwidths_[static_cast<size_t>(i)] = w >= 0 && w < kWide ? static_cast<uint16_t>(w) : kWide;
        }
        widthrows_ = n;
        widthsvalid_ = true;
    }
    return widths_.empty() ? 0 : std::max(widths_.rbegin()->first, 0);
}

// ---- row operations ----

void CD::heldInserted(int i, int id, uint16_t w) {
    rowids_.insert(rowids_.begin() + i, id);
    rowwidths_.insert(rowwidths_.begin() + i, w);
}

namespace {
/// Runs a change of the line list after the rows' data changed for it: when the line list
/// refuses it before changing, `undo` puts the data back.
template <class Change, class Undo>
void changeLines(const Ref<BH>& list, Change change, Undo undo) {
    const int before = list->size();
    try {
        change();
    } catch (...) {
        if (list->size() == before) undo();
        throw;
    }
}
}  // namespace

void CD::addMadeNoShow(int id, const char16_t* chars, int n) {
    if (!byid_ || idOfForm(chars, n, idwidth_) != id) {
        addNoCopyNoShow(CharArray::of(chars, n));
        return;
    }
    RowWidths w(*this);
    const int at = list_->size();
    heldInserted(at, id, heldWidthIn(chars, n));
    changeLines(list_, [&] { list_->addNoCopy(CharArray()); }, [&] { rowsOut(at); });
}

void CD::heldAppend(const CharArray& c, bool copy, bool note, bool show) {
    RowWidths w(*this);
    if (c.isNull() && copy) throw NullError("char array is null");  // as the line list refuses it
    const int id = heldId(c);
    const int at = list_->size();
    heldInserted(at, id >= 0 ? id : leadingId(c), heldWidthIn(c.isNull() ? nullptr : c.data(), c.lengthOrZero()));
    CharArray line = id >= 0 ? CharArray() : copy ? c.clone() : c;
    changeLines(
        list_,
        [&] {
            if (note)
                list_->addNoCopyAndNote(line);
            else
                list_->addNoCopy(line);
        },
        [&] { rowsOut(at); });
    if (show) showRow(list_->size() - 1);
}

void CD::heldAddAtFront(const CharArray& c) {
    RowWidths w(*this);
    const int id = heldId(c);
    heldInserted(0, id >= 0 ? id : leadingId(c), heldWidthIn(c.isNull() ? nullptr : c.data(), c.lengthOrZero()));
    changeLines(list_, [&] { list_->addAtFront(id >= 0 ? CharArray() : c); }, [&] { rowsOut(0); });
    showRow(0);
}

void CD::heldSet(int i, const CharArray& c) {
    RowWidths w(*this);
    if (i < 0 || i >= list_->size() || c.isNull()) {
        list_->set(i, c);  // refused by the line list, as without a maker
        return;
    }
    const int id = heldId(c);
    heldWidthOut(i);
    const size_t k = static_cast<size_t>(i);
    rowwidths_[k] = heldWidthIn(c.data(), c.length());
    rowids_[k] = id >= 0 ? id : leadingId(c);
    list_->setNoCopy(i, id >= 0 ? CharArray() : c.clone());
    showRow(i);
}

void CD::heldRemove(int i) {
    RowWidths w(*this);
    if (i < 0 || i >= list_->size()) {
        list_->remove(i);  // refused by the line list
        return;
    }
    heldWidthOut(i);
    const int id = rowids_[static_cast<size_t>(i)];
    const uint16_t width = rowwidths_[static_cast<size_t>(i)];
    rowsOut(i);
    changeLines(list_, [&] { list_->remove(i); }, [&] { heldInserted(i, id, width); });
}

void CD::rowsOut(int i) {
    rowids_.erase(rowids_.begin() + i);
    rowwidths_.erase(rowwidths_.begin() + i);
}

int CD::heldMergePosition(const CharArray& c) const {
    const int n = list_->size(), cn = c.length();
    const char16_t* cp = c.data();
    int cdigits = 0;
    const int cid = c.isNull() ? -1 : idOfForm(cp, cn, idwidth_, &cdigits);
    char16_t prefix[11];
    for (int i = 0; i < n; ++i) {
        if (held(i)) {
            // A held row's text begins with its id and a blank: the ids decide unless it is c's
            // own, and only then is its text made.
            const int k = rowids_[static_cast<size_t>(i)];
            if (cid >= 0) {
                const int order = compareIds(cid, cdigits, k, digitsOf(k, idwidth_));
                if (order < 0) return i;
                if (order > 0) continue;
                const std::vector<char16_t>& t = makeText(k);
                if (goesBefore(cp, cn, t.data(), static_cast<int>(t.size()))) return i;
                continue;
            }
            // c has not that form: it differs within the row's id and blank, or is shorter.
            const int len = heldPrefix(k, prefix);
            if (goesBefore(cp, std::min(cn, len), prefix, len)) return i;
            continue;
        }
        const CharArray& line = list_->at(i);
        if (line.isNull()) throw NullError("char array is null");
        if (goesBefore(cp, cn, line.data(), line.length())) return i;
    }
    return n;
}

int CD::heldMerge(const CharArray& c, bool show) {
    RowWidths w(*this);
    if (c.isNull()) return -1;
    const int at = heldMergePosition(c);
    const int id = heldId(c);
    heldInserted(at, id >= 0 ? id : leadingId(c), heldWidthIn(c.data(), c.length()));
    CharArray line = id >= 0 ? CharArray() : c.clone();
    changeLines(
        list_,
        [&] {
            // One count event either way, as the line list's own merge makes.
            if (at < list_->size())
                list_->insertNoCopy(at, line);
            else
                list_->addNoCopy(line);
        },
        [&] { rowsOut(at); });
    if (markable_) insertBothIndexesAt(at);
    if (show) showRow(at);
    return at;
}

void CD::heldSwap(int a, int b) {
    CharArray la = list_->at(a), lb = list_->at(b);
    list_->setNoCopy(a, lb);
    list_->setNoCopy(b, la);
    std::swap(rowids_[static_cast<size_t>(a)], rowids_[static_cast<size_t>(b)]);
    std::swap(rowwidths_[static_cast<size_t>(a)], rowwidths_[static_cast<size_t>(b)]);
    showRow(a);
    showRow(b);
}

void CD::heldSort(const std::function<void(BH&)>& sort) {
    const int n = list_->size();
    // The texts, in a line list of their own, sorted by the line list's own sort: the order is the
    // one the texts themselves would take. Each text is known again by its array.
    auto lines = vexomir::make<BH>(std::max(n, 1));
    std::vector<std::pair<uintptr_t, int>> from;  // each text's array, and the row it was
    from.reserve(static_cast<size_t>(n));
    std::vector<char> wasHeld(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        wasHeld[static_cast<size_t>(i)] = held(i);
        CharArray t = held(i) ? madeArray(rowids_[static_cast<size_t>(i)]) : list_->at(i);
        if (!t.isNull() && t.length() > 0) from.emplace_back(reinterpret_cast<uintptr_t>(t.data()), i);
        lines->addNoCopy(t);
    }
    std::sort(from.begin(), from.end());
    sort(*lines);
    std::vector<int> ids(static_cast<size_t>(n));
    std::vector<uint16_t> widths(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const CharArray& t = lines->at(i);
        const size_t k = static_cast<size_t>(i);
        const uintptr_t at = t.isNull() || t.length() == 0 ? 0 : reinterpret_cast<uintptr_t>(t.data());
        auto it = at == 0 ? from.end() : std::lower_bound(from.begin(), from.end(), std::pair<uintptr_t, int>(at, -1));
        if (it == from.end() || it->first != at) {  // a null or empty line
            ids[k] = kNoId;
            widths[k] = 0;
            list_->setNoCopy(i, t);
            continue;
        }
        const size_t j = static_cast<size_t>(it->second);
        ids[k] = rowids_[j];
        widths[k] = rowwidths_[j];
        list_->setNoCopy(i, wasHeld[j] ? CharArray() : t);
    }
    rowids_.swap(ids);
    rowwidths_.swap(widths);
}

// ---- reading ----

int CD::searchFor(const CharArray& t) {
    if (!byid_) return list_->searchFor(t);
    // The line list's search, row by row through the rows' texts.
    int col = list_->getSearchCol();
    if (list_->getSearchRow() < 0) list_->resetSearch(0, col);
    for (int r = list_->getSearchRow(), n = list_->size(); r < n; ++r) {
        const int from = col < 0 ? 0 : col;
        const int p = held(r) ? indexIn(makeText(rowids_[static_cast<size_t>(r)]), t, from)
                              : LineListBase::index(list_->at(r), t, from);
        if (p >= 0) {
            list_->resetSearch(r, p + 1);
            return r;
        }
        col = 0;
    }
    return -1;
}

int CD::index(const CharArray& c) const {
    if (!byid_) return list_->index(c);
    if (c.isNull()) return -1;
    const int cid = formId(c);
    for (int i = 0, n = list_->size(); i < n; ++i) {
        if (held(i)) {
            if (cid == rowids_[static_cast<size_t>(i)] && sameChars(makeText(cid), c)) return i;
        } else if (LineListBase::equals(list_->at(i), c)) {
            return i;
        }
    }
    return -1;
}

int CD::indexOfContains(const CharArray& t, int from) const {
    if (!byid_) return list_->indexOfContains(t, from);
    if (from < 0) throw IndexError(from);
    for (int i = from, n = list_->size(); i < n; ++i)
        if ((held(i) ? indexIn(makeText(rowids_[static_cast<size_t>(i)]), t, 0) : LineListBase::index(list_->at(i), t, 0)) >= 0)
            return i;
    return -1;
}

int CD::indexStartsWith(const CharArray& p) const {
    if (!byid_) return list_->indexStartsWith(p);
    if (p.isNull()) return -1;
    const HeldPrefix test(p, idwidth_);
    for (int i = 0, n = list_->size(); i < n; ++i) {
        if (held(i)) {
            const int id = rowids_[static_cast<size_t>(i)];
            bool needsText = false;
            if (!test.mayHold(id, needsText)) continue;
            if (!needsText) return i;
            const CharArray t = madeArray(id);
            if (t.length() >= p.length() && LineListBase::startsWith(t, p)) return i;
        } else if (rowStartsWith(i, p)) {
            return i;
        }
    }
    return -1;
}

bool CD::rowStartsWith(int i, const CharArray& p) const {
    if (p.isNull()) return false;
    if (held(i)) {
        const int id = rowids_[static_cast<size_t>(i)];
        bool needsText = false;
        if (!HeldPrefix(p, idwidth_).mayHold(id, needsText)) return false;
        if (!needsText) return true;
        const CharArray t = madeArray(id);
        return t.length() >= p.length() && LineListBase::startsWith(t, p);
    }
    const CharArray& line = list_->at(i);
    const int n = p.length();
    if (line.isNull() || line.length() < n) return false;
    for (int col = 0; col < n; ++col)
        if (line[col] != p[col]) return false;
    return true;
}

}  // namespace vexomir
