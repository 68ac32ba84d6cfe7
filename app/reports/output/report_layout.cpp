// app/reports/output/report_layout.cpp - the page count, line fitting and card filling.
#include "app/reports/output/report_layout.h"

#include <algorithm>

namespace stirpola {

using namespace vexomir;

// The remainder adds the part page: 121 lines with 2 header lines and 59 a page leave 119, which
// is 2 full pages and one over, so "(3 Pages)". A `perPage` of zero or less gives "(0 Pages)"
// instead of a division by zero.
String pageCountText(int shown, int perPage, int header) {
    int n = shown - header;
    int pages = perPage > 0 ? n / perPage + (n % perPage != 0 ? 1 : 0) : 0;
    std::string t = "(" + std::to_string(pages) + (pages == 1 ? " Page)" : " Pages)");
    return String(t);
}

// ---- fitting ----

void LineFitter::copy(Ref<BH>& lines) {
    // Once `copied_` is set, `lines` is taken to be the fitter's own copy already. So a second
    // check on the same fitter must be given the list the first one returned, not the caller's.
    if (copied_) return;
    int n = lines->size();
    auto c = make<BH>(std::max(1, n * 5 / 4 + 1), std::max(1, n / 4 + 1));
    c->setSuppressEvents(true);
    c->setMinimumSpace(n);
    // The copy shares the line arrays with the caller's list, so a changed line must be put in as
    // a new array and never written in place.
    for (int i = 0; i < n; i++) c->addNoCopy(lines->get(i));
    lines = c;
    copied_ = true;
}

// Builds running sums, so the width of characters a to b - 1 is `widths_[b] - widths_[a]` without
// measuring again. The sums hold until the next call, and the line must not be null.
void LineFitter::measure(const CharArray& line) {
    int n = line.length();
    widths_.resize(static_cast<size_t>(n) + 1);
    widths_[0] = 0;
    const char16_t* p = line.data();
    for (int i = 0; i < n; i++) widths_[i + 1] = widths_[i] + metrics_.charWidth(p[i]);
}

// Returns the largest number of blanks, at most 250, whose width is strictly less than `room`.
// With blanks 5 wide and room 23 the answer is 4 (20 wide); with room 20 it is 3.
int LineFitter::indentFor(int room) {
    if (blankw_.empty()) {
        int blank = metrics_.charWidth(u' ');
        blankw_.resize(250);
        for (int j = 0; j < 250; j++) blankw_[j] = blank * (j + 1);
    }
    if (room <= 0) return 0;
    int j = 250;
    while (j > 0 && blankw_[j - 1] >= room) j--;
    return j;
}

namespace {
CharArray part(const CharArray& line, int from, int to, int indent = 0) {
    CharArray c(indent + to - from);
    for (int i = 0; i < indent; i++) c[i] = u' ';
    std::copy(line.data() + from, line.data() + to, c.data() + indent);
    return c;
}
}  // namespace

Ref<BH> LineFitter::checkLineLength(const Ref<BH>& in, int W) {
    Ref<BH> lines = in;
    // The size is read again each round because a split inserts the rest at i + 1, where the next
    // round measures it.
    for (int i = 0; i < lines->size() - 1; i++) {
        CharArray line = lines->get(i);
        int n = line.isNull() ? 0 : line.length();
        if (n == 0) continue;
        measure(line);
        if (widths_[n] <= W) continue;
        auto width = [this](int k) { return k <= 0 ? 0 : widths_[k]; };
        // The last blank that leaves a prefix that fits.
        int k = n;
        // Each step goes back to a blank at p and sets k to p - 1. With characters 10 wide and W
        // 65, "ab cd ef" finds the blank at 5, so k is 4: the head is "ab cd" and the rest " ef".
        // Without a blank k turns negative, which `width` counts as 0.
        while (width(k) > W) {
            k--;
            int p = k;
            while (p >= 0 && line[p] > 32) p--;
            k = p - 1;
        }
        bool word = false;
        for (int j = 0; j <= k && !word; j++) word = line[j] > 32;
        if (!word) {  // no blank leaves a head with text: break inside the text
            k = n;
            while (k > 0 && width(k) > W) k--;
        }
        copy(lines);
        int tailWidth = widths_[n] - widths_[k + 1];
        // In the same example the rest is 30 wide, leaving room 35 and so 3 blanks of indent. A
        // rest as wide as W or wider gets none and is split again in the next round.
        int indent = indentFor(W - tailWidth);
        lines->setNoCopy(i, part(line, 0, k + 1));
        if (k + 1 < n || indent > 0) lines->insertNoCopy(i + 1, part(line, k + 1, n, indent));
    }
    int last = lines->size() - 1;
    if (last >= 0) {
        CharArray line = lines->get(last);
        int n = line.isNull() ? 0 : line.length();
        if (n > 3 && line[0] == u'D' && line[1] == u'a' && line[2] == u't' && line[3] == u'a') {
            measure(line);
            if (widths_[n] > W) {
                int p = 0;
                while (p < n - 2 && !(line[p] == u'.' && line[p + 1] == u'.' && line[p + 2] == u'.')) p++;
                // Without a "..." p stops at n - 2 and the line stays as it is. With 80 characters
                // and the dots at 20, the new line has 23 + 15 = 38 characters.
                if (p < n - 2) {
                    int m = std::min(15, n - (p + 3));
                    CharArray c(p + 3 + m);
                    std::copy(line.data(), line.data() + p + 3, c.data());
                    std::copy(line.data() + n - m, line.data() + n, c.data() + p + 3);
                    copy(lines);
                    lines->setNoCopy(last, c);
                }
            }
        }
    }
    return lines;
}

Ref<BH> LineFitter::checkLineCount(const Ref<BH>& in, int perCard, Card card) {
    Ref<BH> lines = in;
    if (card == Card::none || perCard <= 0) return lines;
    int rem = lines->size() % perCard;
    if (rem == 0) return lines;
    copy(lines);
    // Inserting at size - 2 each time keeps the two closing lines last: 20 lines on cards of 15
    // get 10 blank ones from index 18 on. The lower bound of 0 serves a list of one line.
    for (int pad = perCard - rem; pad > 0; pad--)
        lines->insertNoCopy(std::max(0, lines->size() - 2), CharArray(0));
    return lines;
}

// ---- line lists ----

Ref<BH> loadReportLines(const LoadReport* report) {
    LoadReportLinesFill f;
    f.report = report;
    loadReportLinesPart(f, std::chrono::steady_clock::time_point::max());
    return f.rows;
}


// All progress is kept in `f`, so the same object must be passed until the result is true. A null
// `rows` marks the first call.
bool loadReportLinesPart(LoadReportLinesFill& f, std::chrono::steady_clock::time_point until) {
    const LoadReport* report = f.report;
    const int n = report ? report->size() : 0;
    if (!f.rows) {
        f.rows = make<BH>(std::max(n, 1));
        f.rows->setSuppressEvents(true);
        f.rows->reserve(n);
        f.texts.assign(static_cast<size_t>(report ? report->distinctTexts() : 0), CharArray());
    }
    constexpr int kRun = 2048;  // lines between two readings of the clock
    while (f.next < n) {
        const int end = std::min(n, f.next + kRun);
        for (; f.next < end; f.next++) {
            const int number = report->textOf(f.next);
            CharArray& text = f.texts[static_cast<size_t>(number)];
            // Only the first line of a text fetches its characters; later lines with the same
            // number add the same array again.
            if (text.isNull()) text = report->textChars(number);
            f.rows->addNoCopy(text);
        }
        // The clock is read after a run, so even a deadline already past moves the list on by up
        // to 2048 lines. A list completed late still returns true, as the count is tested first.
        if (f.next < n && std::chrono::steady_clock::now() >= until) return false;
    }
    f.texts = std::vector<CharArray>();
    return true;
}

// A null line also comes back as an empty array, so callers can take the length without a test.
CharArray lineOrEmpty(const BH& lines, int i) {
    if (i < 0 || i >= lines.size()) return CharArray(0);
    CharArray c = lines.get(i);
    return c.isNull() ? CharArray(0) : c;
}

}  // namespace stirpola
