// toolkit/util/BH_observable_line_list.cpp - the observable line list: events, search, public ordering.
#include "toolkit/util/BH_observable_line_list.h"

namespace vexomir {

// Changes lines through the base class and tells receivers about the line count. The base's add
// and addNoCopy make a pass of their own while appendRaw and insertRaw make none, so methods here
// call note() where a pass is still due or a further one is promised. noteChange() is the one
// place where sendevents_ silences them. Searching keeps its place in searchrow_ and searchcol_
// between calls.
void BH::noteChange() {
    if (sendevents_) sl_.send(this, IR::LINE_COUNT_CHANGED);
}

// The base's notification point: only a BH sets observable_, so this list is one.
void LineListBase::noteObservable() { static_cast<BH*>(this)->noteChange(); }

int BH::addAndNote(const CharArray& c) {
    add(c);
    note();
    return k_ - 1;
}

int BH::addAndNote(const String& s) {
    add(s);
    note();
    return k_ - 1;
}

int BH::addNoCopyAndNote(CharArray c) {
    addNoCopy(std::move(c));
    note();
    return k_ - 1;
}

void BH::append(const BH& other) {
    // The count is taken before the loop, so a list appended to itself gains its original n lines
    // once instead of chasing its own growing end.
    int n = other.k_;
    il(k_ + n);
    for (int i = 0; i < n; ++i) {
        const CharArray& line = other.lines_[i];
        appendRaw(line.isNull() ? CharArray() : line.clone());
    }
    note();
}

void BH::appendNoCopy(const BH& other) {
    int n = other.k_;
    il(k_ + n);
    for (int i = 0; i < n; ++i) appendRaw(other.lines_[i]);
    note();
}

void BH::conc(const CharArray& c) {
    if (c.isNull()) return;
    if (k_ == 0) {
        add(c);
        return;
    }
    const CharArray& last = lines_[k_ - 1];
    if (last.isNull()) throw NullError("line is null");
    CharArray joined(last.length() + c.length());
    CharArray::copy(last, 0, joined, 0, last.length());
    CharArray::copy(c, 0, joined, last.length(), c.length());
    // The joined text is a new array put in the last line's place, so the old array is not written
    // to. The line count stays the same, hence no note().
    lines_[k_ - 1] = joined;
}

void BH::conc(const CharArray& c, int from) {
    if (c.isNull() || from < 0 || from >= c.length()) return;
    conc(copyRange(c, from, c.length() - from));
}

void BH::conc(const String& s) {
    if (s.isNull()) return;
    conc(s.toCharArray());
}

void BH::merge(const String& s) {
    if (s.isNull()) return;
    mergeNoCopy(s.toCharArray());
    note();
}

int BH::mergeAndNote(const CharArray& c) {
    if (c.isNull()) return -1;
    int at = mergePosition(c);
    insertRaw(at, c.clone());
    note();
    return at;
}

int BH::mergeNoCopyAndNote(CharArray c) {
    if (c.isNull()) return -1;
    int at = mergePosition(c);
    // Inside the list insertRaw() is silent and note() makes the one pass; at the end addNoCopy()
    // has already made one, so note() makes the second.
    if (at < k_) {
        insertRaw(at, std::move(c));
        note();
    } else {
        addNoCopy(std::move(c));
        note();
    }
    return at;
}

int BH::mergeAndNote(const String& s) {
    if (s.isNull()) return -1;
    return mergeNoCopyAndNote(s.toCharArray());
}

int BH::searchFor(const CharArray& t) {
    if (searchrow_ < 0) searchrow_ = 0;
    int col = searchcol_;
    for (int r = searchrow_; r < k_; ++r) {
        // The stored column counts for the first row only. For "x" in "axbx" from column 0, the
        // first call leaves column 2, the next finds 3 and leaves 4, and the third moves on to the
        // following rows from column 0.
        int p = index(lines_[r], t, col < 0 ? 0 : col);
        if (p >= 0) {
            searchcol_ = p + 1;
            searchrow_ = r;
            return r;
        }
        col = 0;
    }
    return -1;
}

bool BH::equals(const BH& other) const {
    if (&other == this) return true;
    if (other.k_ != k_) return false;
    for (int i = 0; i < k_; ++i)
        if (!LineListBase::equals(lines_[i], other.lines_[i])) return false;
    return true;
}


void BH::setSuppressEvents(bool suppress) {
    sendevents_ = !suppress;
    // The flag must be set before this call, because noteChange() tests it.
    if (!suppress) note();
}

String BH::copyChars(int row1, int col1, int row2, int col2) const {
    std::u16string s;
    // Counts are 64-bit so that an inclusive end column of 2147483647 can be passed as column + 1.
    // With from 2, count 10 and a line of 5, end is cut from 12 to 5 and three chars are taken.
    auto part = [&s](const CharArray& line, int from, long long count) {
        if (line.isNull()) throw NullError("line is null");
        if (from < 0) throw IndexError(from);
        int n = line.length();
        if (from >= n || count <= 0) return;
        long long end = from + count;
        if (end > n) end = n;
        s.append(line.data() + from, static_cast<size_t>(end - from));
    };
    if (row1 == row2) {
        part(get(row1), col1, static_cast<long long>(col2) - col1 + 1);
    } else {
        CharArray first = get(row1);
        part(first, col1, first.lengthOrZero());
        for (int r = row1 + 1; r < row2; ++r) {
            s += u'\n';
            part(get(r), 0, get(r).lengthOrZero());
        }
        s += u'\n';
        part(get(row2), 0, static_cast<long long>(col2) + 1);
    }
    return String(std::move(s));
}

}  // namespace vexomir
