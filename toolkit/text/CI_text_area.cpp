// toolkit/text/CI_text_area.cpp - the text area's lines, their rows on screen, editing, keys, clipboard and
// signals.
#include "toolkit/text/CI_text_area.h"

#include <algorithm>

#include "toolkit/core/colour_styles.h"
#include "toolkit/text/line_ends.h"
#include "toolkit/util/FA_file_reader.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
constexpr int kMaxLine = BD::kMaxLine;

bool isControl(char16_t c) {
    return c < 32 || (c >= 127 && c < 160);
}
/// Where a row may end: a blank, a tab or another control character.
bool isBlank(char16_t c) {
    return c <= u' ' || (c >= 127 && c < 160);
}
bool isHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
std::u16string toStr(const CharArray& c, int n) {
    if (c.isNull() || n <= 0) return std::u16string();
    return std::u16string(c.data(), static_cast<size_t>(std::min(n, c.length())));
}
/// The lines of an LF-ended text: one leading LF is passed over, and a last LF ends the last
/// line without starting another, as the document reads a text with line feeds.
std::vector<std::u16string> splitLines(const std::u16string& t) {
    std::vector<std::u16string> out;
    std::u16string body = !t.empty() && t[0] == u'\n' ? t.substr(1) : t;
    line_ends::forEachLine(body, [&](int first, int count) { out.push_back(body.substr(first, count)); });
    return out;
}
/// Replaces the part [from, to) of v with the values of w.
template <class T>
void splice(std::vector<T>& v, size_t from, size_t to, std::vector<T>& w) {
    size_t old = to - from, now = w.size();
    size_t common = std::min(old, now);
    for (size_t i = 0; i < common; ++i) v[from + i] = std::move(w[i]);
    if (now > old)
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(to), std::make_move_iterator(w.begin() + common),
                 std::make_move_iterator(w.end()));
    else if (old > now)
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(from + now), v.begin() + static_cast<std::ptrdiff_t>(to));
}
}  // namespace

CI::CI(int hor, bool bold) : TextRowsView(hor, bold) {
    setBorder(String(), STANDARD, 2, 2, 2, 2);
    setChars();
}

void CI::checkAddable(AA*) {
    throw RuntimeError("CI cannot have children");
}

// ---- states ----

void CI::setEnabled(bool b) {
    if (b == isEnabled()) return;
    AA::setEnabled(b);
    paintcursor_ = false;
    repaintDirect();
}

void CI::setPending(bool b) {
    bool was = showsPending();
    pending_ = b;
    repaintWhenLookChanges(was, showsPending());
}

void CI::setPendingAllowed(bool b) {
    bool was = showsPending();
    pendingallowed_ = b;
    repaintWhenLookChanges(was, showsPending());
}

void CI::setEditable(bool b) {
    if (b == editable_) return;
    editable_ = b;
    if (Ref<IH> ih = getIH()) applyBackground(*ih, editable_);
    paintcursor_ = false;
}

void CI::uiColors(IH& ih) {
    AA::uiColors(ih);
    applyBackground(ih, editable_);
    notedcolor_ = notedColour(ih);
}

Color CI::bodyBackground() {
    if (pending_ && pendingallowed_) return notedcolor_;
    return TextRowsView::bodyBackground();
}

void CI::flipTextCursor() {
    if (ignoretick_) {
        ignoretick_ = false;
        return;
    }
    if (!editable_ || !isShowing()) return;
    paintcursor_ = !paintcursor_;
    int n = getDataSize();
    int x = getInsets().left, y = rowToY(0) + 1;
    if (n > 0) {
        int r = std::min(curr_.row, n - 1);
        int len = rowLength(r);
        int tw = len > 0 ? FB::getCharsWidth(rowChars(r), 0, len, getFont()) : 0;
        x = caretX(r, tw);
        y = rowToY(r) + 1;
    }
    repaintDirect(x, y, 1, cursorht_);
}

// ---- receivers ----

void CI::addGenericReceiver(IR* r) {
    if (r && !gl_.contains(r)) gl_.add(r);
}

void CI::sendTextSignal(int code) {
    if (!i2enabled_) return;
    Ref<Object> keep = selfRef();
    gl_.send([this, code](IR& r) { r.genericSignalled(this, code); });
}

void CI::sendEnterKeyed() {
    Ref<Object> keep = selfRef();
    sendTextSignal(IR::TEXT_CHANGED);
    al_.send([this](IT& r) { r.actionSignalled(this, IT::ENTER); });
}

// ---- rows on screen ----

FontMetrics CI::wrapMetrics() const {
    Font f = getFont();
    return f.isNull() ? FontMetrics() : FB::getFM(f);
}

int CI::rowEnd(const std::u16string& s, int start, const FontMetrics& fm) const {
    int n = static_cast<int>(s.size());
    int limit = std::min(n, start + kMaxLine);
    int j = limit;
    if (wrapwidth_ > 0 && !fm.isNull()) {
        int w = 0;
        for (j = start; j < limit; ++j) {
            int cw = fm.charWidth(isControl(s[static_cast<size_t>(j)]) ? u' ' : s[static_cast<size_t>(j)]);
            if (w + cw > wrapwidth_) break;
            w += cw;
        }
    }
    if (j >= n) return n;
    int e;
    if (j == start) {
        e = start + 1;  // not even one character fits: it has a row of its own
    } else if (isBlank(s[static_cast<size_t>(j)])) {
        // Blanks at the edge stay on the row they follow: nothing of them shows.
        e = j;
        while (e < n && e < start + kMaxLine && isBlank(s[static_cast<size_t>(e)])) ++e;
    } else {
        int k = j - 1;
        while (k > start && !isBlank(s[static_cast<size_t>(k)])) --k;
        e = k > start && isBlank(s[static_cast<size_t>(k)]) ? k + 1 : j;
    }
    // A letter beyond the 16-bit range is never cut in two.
    if (e < n && isLow(s[static_cast<size_t>(e)]) && isHigh(s[static_cast<size_t>(e - 1)]))
        e = e - 1 > start ? e - 1 : e + 1;
    return std::min(e, n);
}

void CI::rowStarts(const std::u16string& s, std::vector<int>& out, const FontMetrics& fm) const {
    int n = static_cast<int>(s.size());
    int start = 0;
    out.push_back(0);
    while (start < n) {
        int e = rowEnd(s, start, fm);
        if (e >= n) return;
        out.push_back(e);
        start = e;
    }
}

CharArray CI::shownChars(const std::u16string& s, int from, int to) const {
    CharArray c(to - from);
    char16_t* p = c.data();
    for (int i = from; i < to; ++i) *p++ = isControl(s[static_cast<size_t>(i)]) ? u' ' : s[static_cast<size_t>(i)];
    return c;
}

int CI::charsWidth(const std::u16string& s, size_t from, size_t to, const FontMetrics& fm) {
    if (fm.isNull()) return 0;
    int w = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) w += fm.charWidth(isControl(s[i]) ? u' ' : s[i]);
    return w;
}

void CI::widthOfLine(int line, int width) {
    linewidth2_[static_cast<size_t>(line)] = width;
    if (widestline_ < 0) return;
    if (width > widestwidth_) {
        widestwidth_ = width;
        widestline_ = line;
    } else if (line == widestline_ && width < widestwidth_) {
        widestline_ = -1;  // it may no longer be the widest: looked for again when asked
    }
}

void CI::layoutLines(int first, int was, int now) {
    size_t r0 = static_cast<size_t>(firstRowOf(first)), r1 = static_cast<size_t>(firstRowOf(first + was));
    FontMetrics fm = wrapMetrics();
    std::vector<CharArray> rows;
    std::vector<int> lines, starts, at, widths;
    for (int l = first; l < first + now; ++l) {
        const std::u16string& s = text_[static_cast<size_t>(l)];
        at.clear();
        rowStarts(s, at, fm);
        for (size_t k = 0; k < at.size(); ++k) {
            int e = k + 1 < at.size() ? at[k + 1] : static_cast<int>(s.size());
            rows.push_back(shownChars(s, at[k], e));
            lines.push_back(l);
            starts.push_back(at[k]);
        }
        widths.push_back(charsWidth(s, 0, s.size(), fm));
    }
    size_t made = rows.size();
    splice(rows_, r0, r1, rows);
    splice(rowline_, r0, r1, lines);
    splice(rowstart_, r0, r1, starts);
    splice(linewidth2_, static_cast<size_t>(first), static_cast<size_t>(first + was), widths);
    if (now != was)
        for (size_t i = r0 + made; i < rowline_.size(); ++i) rowline_[i] += now - was;
    editfirst_ = static_cast<int>(r0);
    editrows_ = static_cast<int>(made);
    // The widest line: looked for again only when it was among the lines replaced.
    if (widestline_ >= first && widestline_ < first + was) {
        widestline_ = -1;
    } else if (widestline_ >= 0) {
        if (widestline_ >= first + was) widestline_ += now - was;
        for (int l = first; l < first + now; ++l) widthOfLine(l, linewidth2_[static_cast<size_t>(l)]);
    }
    prevrow_ = -1;
    for (size_t i = r0; i < r0 + made; ++i) rowEdited(static_cast<int>(i));
}

void CI::relayoutEdit(int line, int from, int oldEnd, int newEnd, int widthDelta) {
    const std::u16string& s = text_[static_cast<size_t>(line)];
    const int n = static_cast<int>(s.size()), delta = newEnd - oldEnd;
    const int f0 = firstRowOf(line), l0 = firstRowOf(line + 1);
    FontMetrics fm = wrapMetrics();
    // From the row before the one the edit begins in: where a row ends can hang on the
    // character after it.
    int k = static_cast<int>(std::upper_bound(rowstart_.begin() + f0, rowstart_.begin() + l0, from) - rowstart_.begin()) - 1;
    int k0 = std::max(f0, k - 1);
    std::vector<int> starts;
    int start = rowstart_[static_cast<size_t>(k0)];
    int m = k0 + 1, resume = l0;
    while (true) {
        starts.push_back(start);
        int e = rowEnd(s, start, fm);
        if (e >= n) break;
        // Past the edit, a row that starts where an old row (moved by the edit) started is that
        // old row: the rows from there on stay as they are.
        while (m < l0 && (rowstart_[static_cast<size_t>(m)] < oldEnd || rowstart_[static_cast<size_t>(m)] + delta < e)) ++m;
        if (e >= newEnd && m < l0 && rowstart_[static_cast<size_t>(m)] + delta == e) {
            resume = m;
            break;
        }
        start = e;
    }
    for (int r = resume; r < l0; ++r) rowstart_[static_cast<size_t>(r)] += delta;
    int endOfMade = resume < l0 ? rowstart_[static_cast<size_t>(resume)] : n;
    std::vector<CharArray> rows;
    std::vector<int> lines(starts.size(), line);
    for (size_t i = 0; i < starts.size(); ++i)
        rows.push_back(shownChars(s, starts[i], i + 1 < starts.size() ? starts[i + 1] : endOfMade));
    size_t made = rows.size();
    splice(rows_, static_cast<size_t>(k0), static_cast<size_t>(resume), rows);
    splice(rowline_, static_cast<size_t>(k0), static_cast<size_t>(resume), lines);
    splice(rowstart_, static_cast<size_t>(k0), static_cast<size_t>(resume), starts);
    editfirst_ = k0;
    editrows_ = static_cast<int>(made);
    widthOfLine(line, linewidth2_[static_cast<size_t>(line)] + widthDelta);
    prevrow_ = -1;
    for (size_t i = static_cast<size_t>(k0); i < static_cast<size_t>(k0) + made; ++i) rowEdited(static_cast<int>(i));
}

void CI::layoutAll() {
    Font f = getFont();
    wrapwidth_ = !f.isNull() && linewidth_ > 0 ? linewidth_ : 0;
    layoutfont_ = f;
    FontMetrics fm = wrapMetrics();
    rows_.clear();
    rowline_.clear();
    rowstart_.clear();
    linewidth2_.assign(text_.size(), 0);
    rows_.reserve(text_.size());
    std::vector<int> at;
    for (size_t l = 0; l < text_.size(); ++l) {
        const std::u16string& s = text_[l];
        at.clear();
        rowStarts(s, at, fm);
        for (size_t k = 0; k < at.size(); ++k) {
            int e = k + 1 < at.size() ? at[k + 1] : static_cast<int>(s.size());
            rows_.push_back(shownChars(s, at[k], e));
            rowline_.push_back(static_cast<int>(l));
            rowstart_.push_back(at[k]);
        }
        linewidth2_[l] = charsWidth(s, 0, s.size(), fm);
    }
    prevrow_ = -1;
    widestline_ = -1;
    widthsStale();
}

void CI::layoutChanged() {
    Font f = getFont();
    int width = !f.isNull() && linewidth_ > 0 ? linewidth_ : 0;
    if (width == wrapwidth_ && f == layoutfont_) return;
    AN at = lineAt(curr_), pressedAt = lineAt(pressed_);
    int before = getDataSize();
    bool selected = hilite_ && !rows_.empty();
    AN from = lineAt(anchorPlace()), to = lineAt(movingPlace());
    layoutAll();
    curr_ = rowAt(at);
    pressed_ = rowAt(pressedAt);
    if (selected)
        selectBetween(rowAt(from), rowAt(to));
    else
        hilite_ = false;
    rowsChanged(before, false);
    // The rows wrapped anew may leave part of the portal uncovered: it is drawn with the area.
    if (AA* p = getParent())
        p->repaintDirect();
    else
        repaintDirect();
}

int CI::textWidth(bool portal) {
    if (portal) return TextRowsView::textWidth(true);
    if (getFont().isNull()) return 0;
    if (widestline_ < 0) {
        widestline_ = 0;
        widestwidth_ = 0;
        for (size_t l = 0; l < linewidth2_.size(); ++l)
            if (linewidth2_[l] > widestwidth_) {
                widestwidth_ = linewidth2_[l];
                widestline_ = static_cast<int>(l);
            }
    }
    return widestwidth_;
}

void CI::rowsChanged(int before, bool signal) {
    if (getDataSize() == before) return;
    // A new height, shown or not: the next layout asks for it. In a scroll pane the portal
    // alone follows it; laid out among other components (a column of figures, a message), every
    // container up to the window asks its size anew, as the new height may move them all.
    invalidate();
    bool inPane = getScrollerY() != nullptr;
    AA* top = getParent();
    if (!inPane)
        for (AA* p = getParent(); p; p = p->getParent()) {
            p->invalidate();
            top = p;
        }
    if (!isShowing()) return;
    if (top) top->validate();
    showRow(curr_.row);
    if (signal) sendTextSignal(IR::LINE_COUNT_CHANGED);
}

int CI::firstRowOf(int line) const {
    return static_cast<int>(std::lower_bound(rowline_.begin(), rowline_.end(), line) - rowline_.begin());
}

AN CI::lineAt(const AN& p) const {
    if (rows_.empty()) return AN();
    int r = std::clamp(p.row, 0, getDataSize() - 1);
    int c = std::clamp(p.col, 0, rowLength(r));
    return AN(rowline_[static_cast<size_t>(r)], rowstart_[static_cast<size_t>(r)] + c);
}

AN CI::rowAt(const AN& q) const {
    if (rows_.empty() || text_.empty()) return AN();
    int line = std::clamp(q.row, 0, getLineCount() - 1);
    int col = std::clamp(q.col, 0, static_cast<int>(text_[static_cast<size_t>(line)].size()));
    auto from = rowstart_.begin() + firstRowOf(line), to = rowstart_.begin() + firstRowOf(line + 1);
    int k = static_cast<int>(std::upper_bound(from, to, col) - rowstart_.begin()) - 1;
    return AN(k, col - rowstart_[static_cast<size_t>(k)]);
}

std::u16string CI::rowText(int r) const {
    if (r < 0 || r >= getDataSize()) return std::u16string();
    return toStr(rows_[static_cast<size_t>(r)], rowLength(r));
}

int CI::getFirstShowingLine() {
    if (rows_.empty()) return 0;
    return rowline_[static_cast<size_t>(std::clamp(getFirstShowingRow(), 0, getDataSize() - 1))];
}

void CI::setFirstShowingLine(int line) {
    setFirstShowingRow(firstRowOf(std::clamp(line, 0, std::max(0, getLineCount() - 1))));
}

String CI::copyRows(int r1, int c1, int r2, int c2) {
    AN a = lineAt(AN(r1, c1)), b = lineAt(AN(r2, c2 + 1));
    std::u16string out;
    for (int l = a.row; l <= b.row; ++l) {
        const std::u16string& s = text_[static_cast<size_t>(l)];
        int from = l == a.row ? a.col : 0;
        int to = l == b.row ? b.col : static_cast<int>(s.size());
        if (l > a.row) out += u'\n';
        if (to > from) out.append(s, static_cast<size_t>(from), static_cast<size_t>(to - from));
    }
    return String(out);
}

// ---- text in ----

void CI::replaceText(std::vector<std::u16string> lines) {
    int before = getDataSize();
    text_ = std::move(lines);
    layoutAll();
    rowsReplaced();
    pending_ = false;
    rowsChanged(before);
    sendTextSignal(IR::TEXT_SET);
    invalidate();
}

void CI::setChars() {
    replaceText({std::u16string()});
}

void CI::setText(const String& s) {
    if (s.isNull()) {
        setChars();
        return;
    }
    replaceText(textLines(s));
}

std::vector<std::u16string> CI::textLines(const String& s) const {
    std::u16string t = s.isNull() ? std::u16string() : line_ends::toLineFeeds(s).str();
    std::vector<std::u16string> lines;
    if (allownl_)
        lines = splitLines(t);
    else
        lines.push_back(t);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

namespace {
std::vector<std::u16string> linesOf(const BE& list) {
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i) lines.push_back(list.get(i).isNull() ? u"" : list.get(i).str());
    return lines;
}
/// A line list's or a document's lines (each keeps its length apart from its array).
template <class List>
std::vector<std::u16string> linesOf(const List& list) {
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i) lines.push_back(toStr(list.get(i), list.getLength(i)));
    return lines;
}
}  // namespace

void CI::setText(const BE& list) {
    replaceText(linesOf(list));
}

void CI::setChars(const LineListBase& list) {
    replaceText(linesOf(list));
}

void CI::setChars(const BD& doc) {
    replaceText(linesOf(doc));
}

void CI::appendLines(std::vector<std::u16string> add, bool intoEmpty) {
    int before = getDataSize();
    int first = getLineCount(), was = 0;
    if (intoEmpty && text_.size() == 1 && text_[0].empty()) {
        first = 0;
        was = 1;
        text_.clear();
    }
    int now = static_cast<int>(add.size());
    text_.insert(text_.end(), std::make_move_iterator(add.begin()), std::make_move_iterator(add.end()));
    layoutLines(first, was, now);
    pending_ = false;
    rowsChanged(before);
    sendTextSignal(IR::TEXT_CHANGED);
}

void CI::append(const String& s) {
    appendLines(textLines(s.isNull() ? String("") : s), true);
    repaintDirect();
}

void CI::append(const BE& list) {
    appendLines(linesOf(list), false);
}

void CI::append(const BD& doc) {
    appendLines(linesOf(doc), false);
}

void CI::append(const LineListBase& list) {
    appendLines(linesOf(list), false);
}

void CI::concText(const std::u16string& t) {
    int before = getDataSize();
    if (text_.empty()) {
        text_.push_back(t);
        layoutLines(0, 0, 1);
    } else {
        text_.back() += t;
        layoutLines(getLineCount() - 1, 1, 1);
    }
    rowsChanged(before);
    sendTextSignal(IR::TEXT_CHANGED);
}

void CI::conc(const String& s) {
    if (s.isNull()) return;
    concText(s.str());
}

void CI::conc(const CharArray& c, int from) {
    if (c.isNull() || from < 0 || from > c.length()) return;
    concText(std::u16string(c.data() + from, static_cast<size_t>(c.length() - from)));
}

// ---- text out ----

CharArray CI::getChars(int line) const {
    if (line < 0 || line >= getLineCount()) return CharArray(0);
    const std::u16string& s = text_[static_cast<size_t>(line)];
    return CharArray::of(s.data(), static_cast<int>(s.size()));
}

Ref<BD> CI::getCharsBD() const {
    auto d = make<BD>(std::max(1, getLineCount()));
    for (int i = 0; i < getLineCount(); ++i) d->add(getChars(i));
    return d;
}

Ref<BH> CI::getCharsBH() const {
    auto h = make<BH>(std::max(1, getLineCount()));
    for (int i = 0; i < getLineCount(); ++i) h->add(getChars(i));
    return h;
}

Ref<BP> CI::getCharsBP() const {
    auto p = make<BP>(std::max(1, getLineCount()));
    for (int i = 0; i < getLineCount(); ++i) p->add(getChars(i));
    return p;
}

Ref<BE> CI::getTextBE() const {
    auto e = make<BE>(std::max(1, getLineCount()));
    for (int i = 0; i < getLineCount(); ++i) e->add(getChars(i));
    return e;
}

int CI::getLength() const {
    size_t n = 0;
    for (const std::u16string& s : text_) n += s.size();
    return static_cast<int>(std::min<size_t>(n, 2147483647));
}

std::shared_ptr<Error> CI::read(const String& name) {
    int before = getDataSize();
    pending_ = false;
    FA fa(name.isNull() ? String("") : name);
    // Read into a document that grows in large steps: a long file costs its length, not its
    // length squared.
    BD read(64, 8192);
    std::shared_ptr<Error> err = fa.read(read);
    text_.clear();
    text_.reserve(static_cast<size_t>(read.size()));
    for (int i = 0; i < read.size(); ++i) text_.push_back(toStr(read.get(i), read.getLength(i)));
    layoutAll();
    rowsRead();
    rowsChanged(before);
    invalidate();
    repaintDirect();
    return err;
}

std::shared_ptr<Error> CI::write(const String& name) {
    FA fa(name.isNull() ? String("") : name);
    Ref<BP> lines = getCharsBP();
    return line_ends::writeRows(fa, *lines);
}

// ---- position ----

void CI::setCurrentPos(const AN& p) {
    int n = getLineCount();
    int line = std::clamp(p.row, 0, std::max(0, n - 1));
    int len = n > 0 ? static_cast<int>(text_[static_cast<size_t>(line)].size()) : 0;
    int col = std::max(0, p.col);
    if (col >= len) col = std::max(0, len - 1);
    AN at = rowAt(AN(line, col));
    if (at.row != curr_.row) prevrow_ = -1;
    curr_ = at;
    sendTextSignal(IR::TEXT_CHANGED);
}

// ---- editing ----

bool CI::replaceRange(AN a, AN b, const std::u16string& t) {
    if (text_.empty()) {
        text_.emplace_back();
        layoutLines(0, 0, 1);
        a = b = AN();
    }
    auto clampPos = [this](AN p) {
        p.row = std::clamp(p.row, 0, getLineCount() - 1);
        p.col = std::clamp(p.col, 0, static_cast<int>(text_[static_cast<size_t>(p.row)].size()));
        return p;
    };
    a = clampPos(a);
    b = clampPos(b);
    if (b.row < a.row || (b.row == a.row && b.col < a.col)) b = a;
    const size_t headlen = static_cast<size_t>(a.col);
    const size_t taillen = text_[static_cast<size_t>(b.row)].size() - static_cast<size_t>(b.col);
    std::vector<std::u16string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i == t.size() || t[i] == u'\n') {
            parts.push_back(t.substr(start, i - start));
            start = i + 1;
        }
    }
    // Nothing typed or pasted makes a line longer than the maximum; a line already longer
    // (set whole) takes nothing more.
    bool cut = false;
    size_t last = parts.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        size_t fixed = (i == 0 ? headlen : 0) + (i == last ? taillen : 0);
        size_t room = fixed >= static_cast<size_t>(kMaxLine) ? 0 : kMaxLine - fixed;
        if (parts[i].size() > room) {
            parts[i].resize(room);
            if (!parts[i].empty() && isHigh(parts[i].back())) parts[i].pop_back();
            cut = true;
        }
    }
    if (a.row == b.row && last == 0) {
        // Within one line: only its rows near the edit are wrapped again.
        std::u16string& line = text_[static_cast<size_t>(a.row)];
        if (b.col > a.col || !parts[0].empty()) {
            FontMetrics fm = wrapMetrics();
            int widthDelta = charsWidth(parts[0], 0, parts[0].size(), fm) -
                             charsWidth(line, static_cast<size_t>(a.col), static_cast<size_t>(b.col), fm);
            line.replace(static_cast<size_t>(a.col), static_cast<size_t>(b.col - a.col), parts[0]);
            int end = a.col + static_cast<int>(parts[0].size());
            relayoutEdit(a.row, a.col, b.col, end, widthDelta);
        } else {
            editfirst_ = editrows_ = 0;
        }
        curr_ = rowAt(AN(a.row, a.col + static_cast<int>(parts[0].size())));
        return cut;
    }
    std::u16string head = text_[static_cast<size_t>(a.row)].substr(0, headlen);
    std::u16string tail = text_[static_cast<size_t>(b.row)].substr(static_cast<size_t>(b.col));
    std::vector<std::u16string> made(parts.size());
    made[0] = head + parts[0];
    for (size_t i = 1; i <= last; ++i) made[i] = std::move(parts[i]);
    int endcol = static_cast<int>(made[last].size());
    made[last] += tail;
    int was = b.row - a.row + 1, now = static_cast<int>(made.size());
    splice(text_, static_cast<size_t>(a.row), static_cast<size_t>(b.row + 1), made);
    layoutLines(a.row, was, now);
    curr_ = rowAt(AN(a.row + static_cast<int>(last), endcol));
    return cut;
}

void CI::edited(int before, bool signal) {
    endVerticalRun();
    prevrow_ = -1;
    hilite_ = false;
    bool was = showsPending();
    pending_ = true;
    rowsChanged(before);
    if (signal) sendTextSignal(IR::TEXT_CHANGED);
    if (getDataSize() != before) {
        if (AA* p = getParent())
            p->repaintDirect();
        else
            repaintDirect();
    } else if (was != showsPending()) {
        repaintDirect();
    } else {
        for (int r = editfirst_; r < editfirst_ + editrows_; ++r) repaintRow(r);
        repaintRow(curr_.row);
    }
    // The document may tell of a new row count before the edit has moved the insertion point,
    // so the view follows the insertion point once it stands.
    if (isShowing()) showRow(curr_.row);
}

void CI::insertChar(char16_t c) {
    if (isControl(c) && c != u'\t' && !allownl_) c = u' ';
    int before = getDataSize();
    editrows_ = 0;
    AN p = lineAt(curr_);
    if (replaceRange(p, p, std::u16string(1, c == u'\r' ? u'\n' : c))) doBeep();  // the line is full
    edited(before, true);
}

void CI::newline() {
    if (text_.empty()) return;
    int before = getDataSize();
    AN p = lineAt(curr_);
    replaceRange(p, p, u"\n");
    edited(before, false);
}

void CI::deleteAdjacent(bool before) {
    int rows = getDataSize();
    editrows_ = 0;
    if (!text_.empty()) {
        AN p = lineAt(curr_), a = p, b = p;
        const std::u16string& s = text_[static_cast<size_t>(p.row)];
        int len = static_cast<int>(s.size());
        if (before) {
            if (p.col > 0) {
                a.col = p.col - 1;
                if (a.col > 0 && isLow(s[static_cast<size_t>(a.col)]) && isHigh(s[static_cast<size_t>(a.col - 1)]))
                    --a.col;
            } else if (p.row > 0) {
                a = AN(p.row - 1, static_cast<int>(text_[static_cast<size_t>(p.row - 1)].size()));
            }
        } else {
            if (p.col < len) {
                b.col = p.col + 1;
                if (b.col < len && isHigh(s[static_cast<size_t>(p.col)]) && isLow(s[static_cast<size_t>(b.col)]))
                    ++b.col;
            } else if (p.row < getLineCount() - 1) {
                b = AN(p.row + 1, 0);
            }
        }
        if (a.row != b.row || a.col != b.col) replaceRange(a, b, u"");
    }
    edited(rows, true);
}

void CI::deleteSelection() {
    if (!editable_ || !hilite_ || rows_.empty()) return;
    int rows = getDataSize();
    int last = rows - 1;
    int r1 = std::min(histartline_, last), r2 = std::min(hiendline_, last);
    int c1 = std::clamp(histartpos_, 0, rowLength(r1));
    int c2 = std::clamp(hiendpos_ + 1, 0, rowLength(r2));
    AN a = lineAt(AN(r1, c1)), b = lineAt(AN(r2, c2));
    replaceRange(a, b, u"");
    edited(rows, true);
}

void CI::cut() {
    if (!editable_) return;
    copy();
    deleteSelection();
}

void CI::insert() {
    if (!editable_) return;
    int rows = getDataSize();
    editrows_ = 0;
    String s = FB::getClipboardContents();
    if (s.isNull()) s = String("");
    std::u16string t = line_ends::toLineFeeds(s).str();
    // Line breaks become lines only where the text may hold them; tabs stay as they are, and
    // any other control character arrives as a blank, as typed ones do.
    if (!allownl_)
        for (char16_t& c : t)
            if (isControl(c) && c != u'\t') c = u' ';
    AN p = lineAt(curr_);
    if (replaceRange(p, p, t)) doBeep();  // a line would pass its maximum
    edited(rows, true);
}

void CI::paste() {
    if (!editable_) return;
    deleteSelection();
    insert();
}

void CI::paste(char16_t c) {
    if (!editable_) return;
    deleteSelection();
    insertChar(c);
}

void CI::reflow() {
    if (text_.empty()) return;
    std::vector<std::u16string> out;
    std::u16string pending, indent;
    auto add = [&](const std::u16string& s) { out.push_back(s); };
    for (const std::u16string& src : text_) {
        size_t a = 0;
        while (a < src.size() && isBlank(src[a])) ++a;
        if (a == src.size()) {
            if (!pending.empty()) add(pending);
            add(u"");
            pending.clear();
            indent.clear();
            continue;
        }
        if (a > 0 && indent.empty()) {
            if (!pending.empty()) add(pending);
            indent = src.substr(0, a);
            pending = indent;
        }
        size_t i = a;
        while (i < src.size()) {
            size_t e = src.find(u' ', i);
            if (e == std::u16string::npos) e = src.size();
            std::u16string word = src.substr(i, e - i);
            i = src.find_first_not_of(u' ', e);
            if (i == std::u16string::npos) i = src.size();
            if (word.empty()) continue;
            if (word[0] == u'-') {
                if (pending.size() > indent.size()) add(pending);
                pending = indent + word;
            } else {
                if (!pending.empty() && pending.back() != u' ' && pending.size() > indent.size()) pending += u' ';
                pending += word;
            }
        }
    }
    if (pending.size() > indent.size()) add(pending);
    replaceText(std::move(out));
}

// ---- keys ----

void CI::keyTyped(KeyEvent& e) {
    char16_t c = e.getKeyChar();
    if (!editable_) {
        if (!isControl(c) && c != KeyEvent::CHAR_UNDEFINED) doBeep();
        e.consume();
        return;
    }
    if (e.isAltDown() || e.isControlDown()) return;
    if (c == u'\n' || c == u'\r') {
        deleteSelection();
        newline();
        sendEnterKeyed();
    } else if (c == 8) {
        if (hilite_)
            deleteSelection();
        else
            deleteAdjacent(true);
    } else if (isControl(c) || c == KeyEvent::CHAR_UNDEFINED) {
        return;
    } else {
        deleteSelection();
        insertChar(c);
    }
    e.consume();
}

bool CI::stepAlong(bool right) {
    if (rows_.empty()) return false;
    AN p = lineAt(curr_);
    const std::u16string& s = text_[static_cast<size_t>(p.row)];
    int len = static_cast<int>(s.size());
    if (right) {
        if (p.col < len) {
            ++p.col;
            if (p.col < len && isLow(s[static_cast<size_t>(p.col)]) && isHigh(s[static_cast<size_t>(p.col - 1)]))
                ++p.col;
        } else if (p.row < getLineCount() - 1) {
            p = AN(p.row + 1, 0);
        } else {
            return false;
        }
    } else {
        if (p.col > 0) {
            --p.col;
            if (p.col > 0 && isLow(s[static_cast<size_t>(p.col)]) && isHigh(s[static_cast<size_t>(p.col - 1)]))
                --p.col;
        } else if (p.row > 0) {
            p = AN(p.row - 1, static_cast<int>(text_[static_cast<size_t>(p.row - 1)].size()));
        } else {
            return false;
        }
    }
    curr_ = rowAt(p);
    prevrow_ = -1;
    return true;
}

bool CI::samePlace(const AN& a, const AN& b) const {
    AN x = lineAt(a), y = lineAt(b);
    return x.row == y.row && x.col == y.col;
}

void CI::keyPressed(KeyEvent& e) {
    if (!editable_ || e.isAltDown()) return;
    Ref<Object> keep = selfRef();
    dropPopups();
    int code = e.getKeyCode();
    if (code == KeyEvent::VK_DELETE) {
        endVerticalRun();
        if (hilite_)
            deleteSelection();
        else
            deleteAdjacent(false);
        e.consume();
        return;
    }
    clampCurrent();
    navigationKey(e, false);
    if (e.isConsumed() && isShowing()) showRow(curr_.row);
}

void CI::keyReleased(KeyEvent& e) {
    if (selectionKeyReleased(e)) return;
    if (e.isAltDown() || e.isShiftDown() || !e.isControlDown()) return;
    if (e.getKeyCode() == 88 && editable_) cut();
    if (e.getKeyCode() == 86 && editable_) paste();
}

}  // namespace vexomir
