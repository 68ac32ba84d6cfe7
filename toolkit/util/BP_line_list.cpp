// toolkit/util/BP_line_list.cpp - the plain line list: joining, re-wrapping, cloning.
#include "toolkit/util/BP_line_list.h"

namespace vexomir {

// Joins, re-wraps, copies and compares lists of text lines held in the inherited lines_ and k_. A
// join runs from conc into wrap when a width is given, and wrap stores each piece through
// appendRaw as a new last line. clone and append copy the text of each line, while appendNoCopy
// puts the same arrays into both lists.
Ref<BP> BP::clone() const {
    auto c = make<BP>(k_);
    for (int i = 0; i < k_; ++i) {
        const CharArray& line = lines_[i];
        c->addNoCopy(line.isNull() ? CharArray() : line.clone());
    }
    return c;
}

void BP::append(const BP& other) {
    // The count is taken before anything is appended, so a list appended to itself gains its lines
    // once instead of chasing its own growth.
    int n = other.k_;
    il(k_ + n);
    for (int i = 0; i < n; ++i) {
        const CharArray& line = other.lines_[i];
        appendRaw(line.isNull() ? CharArray() : line.clone());
    }
}

void BP::appendNoCopy(const BP& other) {
    int n = other.k_;
    il(k_ + n);
    for (int i = 0; i < n; ++i) appendRaw(other.lines_[i]);
}

void BP::conc(const String& s) {
    if (s.isNull()) return;
    conc(s.toCharArray(), 0, 0);
}

void BP::conc(const CharArray& c, int from, int w) {
    if (c.isNull() || from < 0 || from >= c.length()) return;
    int tail = c.length() - from;
    // The first line is stored as it comes, whatever w is; only a joined line is wrapped.
    if (k_ == 0) {
        appendRaw(copyRange(c, from, tail));
        return;
    }
    const CharArray& last = lines_[k_ - 1];
    if (last.isNull()) throw NullError("line is null");
    CharArray joined(last.length() + tail);
    CharArray::copy(last, 0, joined, 0, last.length());
    CharArray::copy(c, from, joined, last.length(), tail);
    if (w > 0) {
        // The old last line leaves the list before wrap appends, so the pieces take its place. Its
        // text is already in joined, and last must not be read after this.
        lines_[--k_] = nullptr;
        wrap(joined, w);
    } else {
        lines_[k_ - 1] = joined;
    }
}

void BP::wrap(const CharArray& text, int w) {
    if (w < 1) return;
    int n = text.length();
    if (n <= w) {
        appendRaw(text.clone());
        return;
    }
    int s = 0;
    for (;;) {
        if (n - s <= w) {
            appendRaw(copyRange(text, s, n - s));
            return;
        }
        int p = -1;
        // The search runs backwards from the last column that fits: "ab cd ef" at width 5 finds
        // the blank at index 2 and gives "ab", then "cd ef".
        for (int q = s + w - 1; q >= s; --q) {
            if (text[q] == u' ') {
                p = q;
                break;
            }
        }
        if (p >= 0) {
            appendRaw(copyRange(text, s, p - s));
            s = p + 1;
        } else {
            appendRaw(copyRange(text, s, w));
            s += w;
            // The blank right after a full line is where the line breaks; keeping it would make
            // the next line start with it and come out empty.
            if (s < n && text[s] == u' ') ++s;
        }
        // Reached with nothing left when the blank dropped after a full-width piece was the final
        // character: "hello " at width 5 gives only "hello".
        if (s >= n) return;
    }
}

bool BP::equals(const BP& other) const {
    if (&other == this) return true;
    if (other.k_ != k_) return false;
    for (int i = 0; i < k_; ++i)
        if (!LineListBase::equals(lines_[i], other.lines_[i])) return false;
    return true;
}

}  // namespace vexomir
