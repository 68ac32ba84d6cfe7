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

void CI::rowStarts(const std::u16string& s, std::vector<int>& out, const Font& f) const {
    out.push_back(0);
    int n = static_cast<int>(s.size());
    FontMetrics fm = wrapwidth_ > 0 && !f.isNull() ? FB::getFM(f) : FontMetrics();
    bool wrap = wrapwidth_ > 0 && !fm.isNull();
    int start = 0;
    while (start < n) {
        int limit = std::min(n, start + kMaxLine);
        int j = limit;
        if (wrap) {
            int w = 0;
            for (j = start; j < limit; ++j) {
                int cw = fm.charWidth(isControl(s[j]) ? u' ' : s[j]);
                if (w + cw > wrapwidth_) break;
                w += cw;
            }
        }
        if (j >= n) return;
        int e;
        if (j == start) {
            e = start + 1;  // not even one character fits: it has a row of its own
        } else if (isBlank(s[j])) {
            // Blanks at the edge stay on the row they follow: nothing of them shows.
            e = j;
            while (e < n && e < start + kMaxLine && isBlank(s[e])) ++e;
        } else {
            int k = j - 1;
            while (k > start && !isBlank(s[k])) --k;
            e = k > start && isBlank(s[k]) ? k + 1 : j;
        }
        // A letter beyond the 16-bit range is never cut in two.
        if (e < n && isLow(s[e]) && isHigh(s[e - 1])) e = e - 1 > start ? e - 1 : e + 1;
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

void CI::layoutLines(int first, int was, int now) {
    size_t r0 = static_cast<size_t>(firstRowOf(first)), r1 = static_cast<size_t>(firstRowOf(first + was));
    Font f = getFont();
    std::vector<CharArray> rows;
    std::vector<int> lines, starts, at;
    for (int l = first; l < first + now; ++l) {
        const std::u16string& s = text_[static_cast<size_t>(l)];
        at.clear();
        rowStarts(s, at, f);
        for (size_t k = 0; k < at.size(); ++k) {
            int e = k + 1 < at.size() ? at[k + 1] : static_cast<int>(s.size());
            rows.push_back(shownChars(s, at[k], e));
            lines.push_back(l);
            starts.push_back(at[k]);
        }
    }
    size_t made = rows.size();
    splice(rows_, r0, r1, rows);
    splice(rowline_, r0, r1, lines);
    splice(rowstart_, r0, r1, starts);
    if (now != was)
        for (size_t i = r0 + made; i < rowline_.size(); ++i) rowline_[i] += now - was;
    editfirst_ = static_cast<int>(r0);
    editrows_ = static_cast<int>(made);
    prevrow_ = -1;
    for (size_t i = r0; i < r0 + made; ++i) rowEdited(static_cast<int>(i));
}

void CI::layoutAll() {
    Font f = getFont();
    wrapwidth_ = !f.isNull() && linewidth_ > 0 ? linewidth_ : 0;
    layoutfont_ = f;
    rows_.clear();
    rowline_.clear();
    rowstart_.clear();
    rows_.reserve(text_.size());
    std::vector<int> at;
    for (size_t l = 0; l < text_.size(); ++l) {
        const std::u16string& s = text_[l];
        at.clear();
        rowStarts(s, at, f);
        for (size_t k = 0; k < at.size(); ++k) {
            int e = k + 1 < at.size() ? at[k + 1] : static_cast<int>(s.size());
            rows_.push_back(shownChars(s, at[k], e));
            rowline_.push_back(static_cast<int>(l));
            rowstart_.push_back(at[k]);
        }
    }
    prevrow_ = -1;
    widthsStale();
}

void CI::layoutChanged() {
    Font f = getFont();
    int width = !f.isNull() && linewidth_ > 0 ? linewidth_ : 0;
    if (width == wrapwidth_ && f == layoutfont_) return;
    AN at = lineAt(curr_);
    int before = getDataSize();
    layoutAll();
    curr_ = rowAt(at);
    hilite_ = false;
    rowsChanged(before);
    // The rows wrapped anew may leave part of the portal uncovered: it is drawn with the area.
    if (AA* p = getParent())
        p->repaintDirect();
    else
        repaintDirect();
}

void CI::rowsChanged(int before) {
    if (getDataSize() == before || !isShowing()) return;
    invalidate();
    if (AA* p = getParent()) p->validate();
    showRow(curr_.row);
    sendTextSignal(IR::LINE_COUNT_CHANGED);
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
    std::u16string t = line_ends::toLineFeeds(s).str();
    std::vector<std::u16string> lines;
    if (allownl_)
        lines = splitLines(t);
    else
        lines.push_back(t);
    if (lines.empty()) lines.emplace_back();
    replaceText(std::move(lines));
}

void CI::setText(const BE& list) {
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i) lines.push_back(list.get(i).isNull() ? u"" : list.get(i).str());
    replaceText(std::move(lines));
}

void CI::setChars(const LineListBase& list) {
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i) lines.push_back(toStr(list.get(i), list.getLength(i)));
    replaceText(std::move(lines));
}

void CI::setChars(const BD& doc) {
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(doc.size()));
    for (int i = 0; i < doc.size(); ++i) lines.push_back(toStr(doc.get(i), doc.getLength(i)));
    replaceText(std::move(lines));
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
    std::u16string t = s.isNull() ? std::u16string() : line_ends::toLineFeeds(s).str();
    std::vector<std::u16string> add;
    if (allownl_)
        add = splitLines(t);
    else
        add.push_back(t);
    if (add.empty()) add.emplace_back();
    appendLines(std::move(add), true);
    repaintDirect();
}

void CI::append(const BE& list) {
    std::vector<std::u16string> add;
    for (int i = 0; i < list.size(); ++i) add.push_back(list.get(i).isNull() ? u"" : list.get(i).str());
    appendLines(std::move(add), false);
}

void CI::append(const BD& doc) {
    std::vector<std::u16string> add;
    for (int i = 0; i < doc.size(); ++i) add.push_back(toStr(doc.get(i), doc.getLength(i)));
    appendLines(std::move(add), false);
}

void CI::append(const LineListBase& list) {
    std::vector<std::u16string> add;
    for (int i = 0; i < list.size(); ++i) add.push_back(toStr(list.get(i), list.getLength(i)));
    appendLines(std::move(add), false);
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
    const std::u16string& la = text_[static_cast<size_t>(a.row)];
    const std::u16string& lb = text_[static_cast<size_t>(b.row)];
    std::u16string head = la.substr(0, static_cast<size_t>(a.col));
    std::u16string tail = lb.substr(static_cast<size_t>(b.col));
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
        size_t fixed = (i == 0 ? head.size() : 0) + (i == last ? tail.size() : 0);
        size_t room = fixed >= static_cast<size_t>(kMaxLine) ? 0 : kMaxLine - fixed;
        if (parts[i].size() > room) {
            parts[i].resize(room);
            if (!parts[i].empty() && isHigh(parts[i].back())) parts[i].pop_back();
            cut = true;
        }
    }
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

void CI::moveAlongLine(bool right) {
    if (rows_.empty()) return;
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
        }
    } else {
        if (p.col > 0) {
            --p.col;
            if (p.col > 0 && isLow(s[static_cast<size_t>(p.col)]) && isHigh(s[static_cast<size_t>(p.col - 1)]))
                --p.col;
        } else if (p.row > 0) {
            p = AN(p.row - 1, static_cast<int>(text_[static_cast<size_t>(p.row - 1)].size()));
        }
    }
    int old = curr_.row;
    curr_ = rowAt(p);
    prevrow_ = -1;
    repaintRow(old);
    repaintRow(curr_.row);
}

void CI::keyPressed(KeyEvent& e) {
    if (!editable_ || e.isAltDown()) return;
    Ref<Object> keep = selfRef();
    dropPopups();
    int code = e.getKeyCode();
    if (code == KeyEvent::VK_DELETE) {
        if (hilite_)
            deleteSelection();
        else
            deleteAdjacent(false);
        e.consume();
        return;
    }
    clampCurrent();
    bool plain = !e.isShiftDown() && !e.isControlDown();
    bool left = code == KeyEvent::VK_LEFT || code == KeyEvent::VK_KP_LEFT;
    bool right = code == KeyEvent::VK_RIGHT || code == KeyEvent::VK_KP_RIGHT;
    if (plain && (left || right)) {
        // Along the line: a place where two rows of a line meet is passed once.
        moveAlongLine(right);
        e.consume();
    } else {
        navigationKey(e, false);
    }
    if (e.isConsumed() && isShowing()) showRow(curr_.row);
}

void CI::keyReleased(KeyEvent& e) {
    if (selectionKeyReleased(e)) return;
    if (e.isAltDown() || e.isShiftDown() || !e.isControlDown()) return;
    if (e.getKeyCode() == 88 && editable_) cut();
    if (e.getKeyCode() == 86 && editable_) paste();
}

}  // namespace vexomir
