// toolkit/text/CI_text_area.cpp - the text area's text, editing, wrapping, keys, clipboard and signals.
#include "toolkit/text/CI_text_area.h"

#include <algorithm>

#include "toolkit/core/colour_styles.h"
#include "toolkit/text/line_ends.h"
#include "toolkit/util/FA_file_reader.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
bool isControl(char16_t c) {
    return c < 32 || (c >= 127 && c < 160);
}
bool isBlankRow(const BD& d, int r) {
    const CharArray& c = d.get(r);
    for (int i = 0, n = d.getLength(r); i < n; ++i)
        if (c[i] > u' ') return false;
    return true;
}
}  // namespace

/// Gathers the document's row-count events of a bulk change into one.
class CI::Batch {
public:
    explicit Batch(CI& ci) : ci_(ci), rows_(ci.lines_->size()) { ++ci_.bulk_; }
    ~Batch() {
        if (--ci_.bulk_ == 0 && ci_.countchanged_) {
            ci_.countchanged_ = false;
            if (ci_.lines_->size() != rows_) ci_.genericSignalled(ci_.lines_.get(), IR::LINE_COUNT_CHANGED);
        }
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    CI& ci_;
    int rows_;
};

CI::CI(int hor, bool bold) : TextRowsView(hor, bold), lines_(make<BD>(1)) {
    setBorder(String(), STANDARD, 2, 2, 2, 2);
    // Rows wider than the area move sideways with a wheel turned sideways (or with Shift).
    enableEvents(AWTEvent::MOUSE_WHEEL_EVENT_MASK);
    lines_->addGenericReceiver(this);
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
        x = textLeft(r, tw) + getInsertX();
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

void CI::genericSignalled(Object* source, int code) {
    if (source != lines_.get() || code != IR::LINE_COUNT_CHANGED) return;
    if (bulk_ > 0) {
        countchanged_ = true;
        return;
    }
    if (!isShowing()) return;
    invalidate();
    if (AA* p = getParent()) p->validate();
    showRow(curr_.row);
    sendTextSignal(IR::LINE_COUNT_CHANGED);
}

// ---- text in ----

template <class Fill>
void CI::replaceText(Fill fill) {
    {
        Batch b(*this);
        lines_->removeAll();
        fill(*lines_);
    }
    rowsReplaced();
    pending_ = false;
    sendTextSignal(IR::TEXT_SET);
    invalidate();
}

void CI::setChars() {
    replaceText([](BD& d) { d.add(CharArray(0)); });
}

void CI::setText(const String& s) {
    replaceText([&](BD& d) { d.add(s.isNull() ? String("") : line_ends::toLineFeeds(s)); });
}

void CI::setText(const BE& list) {
    replaceText([&](BD& d) {
        d.setMinimumSpace(list.size());
        for (int i = 0; i < list.size(); ++i) d.add(list.get(i).toCharArray());
    });
}

void CI::setChars(const LineListBase& list) {
    replaceText([&](BD& d) {
        d.setMinimumSpace(list.size());
        for (int i = 0; i < list.size(); ++i) d.add(list.get(i));
    });
}

void CI::setChars(const BD& doc) {
    replaceText([&](BD& d) {
        d.setMinimumSpace(doc.size());
        for (int i = 0; i < doc.size(); ++i) d.add(doc.get(i), 0, doc.getLength(i) - 1);
    });
}

void CI::append(const String& s) {
    if (lines_->size() == 1 && lines_->getLength(0) == 0)
        lines_->set(0, s);
    else
        lines_->add(s);
    rowEdited(lines_->size() - 1);
    pending_ = false;
    sendTextSignal(IR::TEXT_CHANGED);
    repaintDirect();
}

void CI::append(const BE& list) {
    {
        Batch b(*this);
        lines_->setMinimumSpace(lines_->size() + list.size());
        for (int i = 0; i < list.size(); ++i) lines_->add(list.get(i).toCharArray());
    }
    widthsStale();
    pending_ = false;
    sendTextSignal(IR::TEXT_CHANGED);
}

void CI::append(const BD& doc) {
    {
        Batch b(*this);
        lines_->setMinimumSpace(lines_->size() + doc.size());
        for (int i = 0; i < doc.size(); ++i) lines_->add(doc.get(i), 0, doc.getLength(i) - 1);
    }
    widthsStale();
    pending_ = false;
    sendTextSignal(IR::TEXT_CHANGED);
}

void CI::append(const LineListBase& list) {
    {
        Batch b(*this);
        lines_->setMinimumSpace(lines_->size() + list.size());
        for (int i = 0; i < list.size(); ++i) lines_->add(list.get(i));
    }
    widthsStale();
    pending_ = false;
    sendTextSignal(IR::TEXT_CHANGED);
}

void CI::conc(const String& s) {
    lines_->conc(s);
    rowEdited(lines_->size() - 1);
    sendTextSignal(IR::TEXT_CHANGED);
}

void CI::conc(const CharArray& c, int from) {
    lines_->conc(c, from);
    rowEdited(lines_->size() - 1);
    sendTextSignal(IR::TEXT_CHANGED);
}

// ---- text out ----

CharArray CI::getChars(int row) const {
    if (row >= lines_->size() || lines_->size() == 0) return CharArray(0);
    return CharArray::of(lines_->get(row).data(), lines_->getLength(row));
}

Ref<BH> CI::getCharsBH() const {
    auto h = make<BH>(std::max(1, lines_->size()));
    for (int i = 0; i < lines_->size(); ++i) h->add(getChars(i));
    return h;
}

Ref<BP> CI::getCharsBP() const {
    auto p = make<BP>(std::max(1, lines_->size()));
    for (int i = 0; i < lines_->size(); ++i) p->add(getChars(i));
    return p;
}

Ref<BE> CI::getTextBE() const {
    auto e = make<BE>(std::max(1, lines_->size()));
    for (int i = 0; i < lines_->size(); ++i) e->add(getChars(i));
    return e;
}

int CI::getLength() const {
    int n = 0;
    for (int i = 0; i < lines_->size(); ++i) n += lines_->getLength(i);
    return n;
}

std::shared_ptr<Error> CI::read(const String& name) {
    std::shared_ptr<Error> err;
    {
        Batch b(*this);
        lines_->removeAll();
        pending_ = false;
        FA fa(name.isNull() ? String("") : name);
        // Read into a document that grows in large steps, then take its rows: a long file
        // costs its length, not its length squared.
        BD read(64, 8192);
        err = fa.read(read);
        lines_->setMinimumSpace(read.size());
        lines_->appendNoCopy(read);
    }
    rowsRead();
    invalidate();
    repaintDirect();
    return err;
}

std::shared_ptr<Error> CI::write(const String& name) {
    FA fa(name.isNull() ? String("") : name);
    return line_ends::writeRows(fa, *lines_);
}

// ---- position ----

void CI::setCurrentPos(const AN& p) {
    placeCurrent(p);
    sendTextSignal(IR::TEXT_CHANGED);
}

// ---- editing ----

bool CI::edited() {
    prevrow_ = -1;
    hilite_ = false;
    bool was = showsPending();
    pending_ = true;
    return was != showsPending();
}

void CI::repaintParent() {
    if (AA* p = getParent())
        p->repaintDirect();
    else
        repaintDirect();
}

void CI::insertChar(char16_t c) {
    clampCurrent();
    int col = curr_.col;
    lines_->insertChar(curr_, c);
    if (curr_.col == col) doBeep();  // the row is full
    bool whole = edited();
    whole = checkWrap() || whole;
    rowEdited(curr_.row);
    sendTextSignal(IR::TEXT_CHANGED);
    if (whole)
        repaintDirect();
    else
        repaintRow(curr_.row);
    showCaretRow();
}

void CI::showCaretRow() {
    // The document tells of a new row count before the edit has moved the insertion point
    // (Enter inserts the row first), so the view follows the insertion point once it stands.
    if (!isShowing()) return;
    showRow(curr_.row);
    showCaretColumn();
}

void CI::newline() {
    if (lines_->size() == 0) return;
    clampCurrent();
    int row = curr_.row, len = lines_->getLength(row);
    if (curr_.col >= len) {
        lines_->insert(row + 1, CharArray(0));
    } else {
        CharArray tail = CharArray::of(lines_->get(row).data() + curr_.col, len - curr_.col);
        lines_->set(row, lines_->get(row), curr_.col);
        lines_->insert(row + 1, tail);
    }
    curr_ = AN(row + 1, 0);
    reformat(row + 1);
    edited();
    rowEdited(row);
    doTable(curr_.row);
    repaintDirect();
    showCaretRow();
}

void CI::deleteAdjacent(bool before) {
    clampCurrent();
    bool joined = before ? lines_->deletePrevChar(curr_) : lines_->deleteNextChar(curr_.row, curr_.col);
    bool whole = edited();
    if (joined) reformat(curr_.row);
    rowEdited(curr_.row);
    doTable(curr_.row);
    sendTextSignal(IR::TEXT_CHANGED);
    if (joined)
        repaintParent();
    else if (whole)
        repaintDirect();
    else
        repaintRow(curr_.row);
    showCaretRow();
}

void CI::deleteSelection() {
    if (!editable_ || !hilite_ || lines_->size() == 0) return;
    int rows = lines_->size();
    int last = rows - 1;
    int r1 = std::min(histartline_, last), r2 = std::min(hiendline_, last);
    int c1 = std::min(histartpos_, lines_->getLength(r1));
    int c2 = std::min(hiendpos_, lines_->getLength(r2) - 1);
    {
        Batch b(*this);
        lines_->deleteChars(r1, c1, r2, c2);
    }
    curr_ = AN(r1, c1);
    bool whole = edited();
    rowEdited(r1);
    sendTextSignal(IR::TEXT_CHANGED);
    if (lines_->size() != rows)
        repaintParent();
    else if (whole)
        repaintDirect();
    else
        repaintRow(curr_.row);
    showCaretRow();
}

void CI::cut() {
    if (!editable_) return;
    copy();
    deleteSelection();
}

void CI::insert() {
    if (!editable_) return;
    clampCurrent();
    int rows = lines_->size();
    String s = FB::getClipboardContents();
    if (s.isNull()) s = String("");
    std::u16string t = line_ends::toLineFeeds(s).str();
    // Line breaks become rows only where the text may hold them; any other control character
    // arrives as a blank, as typed ones do.
    for (char16_t& c : t)
        if (!allownl_ && isControl(c)) c = u' ';
    if (insertText(t)) doBeep();  // a row would pass its maximum
    bool whole = edited();
    widthsStale();
    sendTextSignal(IR::TEXT_CHANGED);
    if (lines_->size() == rows && !whole)
        repaintRow(curr_.row);
    else
        repaintDirect();
    showCaretRow();
}

bool CI::insertText(const std::u16string& t) {
    Batch b(*this);
    if (lines_->size() == 0) lines_->add(CharArray(0));
    int row = curr_.row, col = curr_.col;
    const CharArray& r = lines_->get(row);
    int len = lines_->getLength(row);
    std::u16string head(r.data(), static_cast<size_t>(col)),
        tail(r.data() + col, static_cast<size_t>(len - col));
    std::vector<std::u16string> parts;
    line_ends::forEachLine(t, [&](int first, int count) { parts.push_back(t.substr(first, count)); });
    if (parts.empty() || t.back() == u'\n') parts.emplace_back();
    lines_->setMinimumSpace(lines_->size() + static_cast<int>(parts.size()));
    bool cut = false;
    auto store = [&](int at, const std::u16string& s, bool insertRow) {
        int n = static_cast<int>(std::min<size_t>(s.size(), BD::kMaxLine));
        cut = cut || n < static_cast<int>(s.size());
        CharArray c = CharArray::of(s.data(), n);
        if (insertRow)
            lines_->insert(at, c);
        else
            lines_->set(at, c);
    };
    // The head of the row, the pasted lines, then the rest of the row after the last of them.
    size_t last = parts.size() - 1;
    int endcol =
        static_cast<int>(std::min<size_t>((last == 0 ? head.size() : 0) + parts[last].size(), BD::kMaxLine));
    store(row, head + parts[0] + (last == 0 ? tail : std::u16string()), false);
    for (size_t i = 1; i <= last; ++i)
        store(row + static_cast<int>(i), parts[i] + (i == last ? tail : std::u16string()), true);
    curr_ = AN(row + static_cast<int>(last), endcol);
    return cut;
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

// ---- wrapping ----

bool CI::checkWrap() {
    int row = curr_.row;
    if (row >= lines_->size()) return false;
    doTable(row);
    int len = tablen_;
    if (len == 0 || tab_[len - 1] <= linewidth_ || tab_[0] > linewidth_) return false;
    const CharArray& c = lines_->get(row);
    int split = len - 1;
    int k = len - 1;
    while (k >= 0 && c[k] > u' ') --k;
    if (k >= 0) {
        int end = k;
        while (k > 0 && c[k - 1] <= u' ') --k;
        split = k > 0 ? k : end;
    }
    bool text = false;
    for (int i = split; i < len; ++i)
        if (c[i] > u' ') text = true;
    if (text) {
        CharArray tail = CharArray::of(c.data() + split, len - split);
        lines_->set(row, c, split);
        lines_->insert(row + 1, tail);
        if (curr_.col > split) {
            curr_ = AN(row + 1, curr_.col - split);
        } else if (curr_.col == split) {
            curr_.col = std::max(0, split - 1);
        }
        reformat(row + 1);
    } else if (curr_.col >= len && len >= 2 && c[len - 2] > u' ') {
        // The first blank typed at the end of a full row stays: it separates the word typed
        // next, which then wraps onto the next row instead of joining the row's last word.
        // Further blanks are dropped below.
        return false;
    } else {
        lines_->set(row, c, len - 1);
        curr_.col = len - 1;
    }
    prevrow_ = -1;
    doTable(curr_.row);
    return true;
}

void CI::replaceRows(int start, int end, const BD& with) {
    int old = end - start, now = with.size();
    for (int i = 0; i < std::min(old, now); ++i) {
        lines_->set(start + i, with.get(i), with.getLength(i));
        rowEdited(start + i);
    }
    if (now > old) {
        for (int i = old; i < now; ++i) {
            lines_->insert(start + i, with.get(i), with.getLength(i));
            rowEdited(start + i);
        }
    } else if (old > now) {
        lines_->remove(start + now, end - 1);
    }
}

void CI::reformat(int start) {
    int n = lines_->size();
    if (start < 0 || start >= n) return;
    int end = start;
    while (end < n && !isBlankRow(*lines_, end)) ++end;
    if (end == start) return;
    if (!bv_) bv_ = std::make_unique<BV>();
    Font f = getFont();
    bool inside = curr_.row >= start && curr_.row < end;
    // The paragraph is laid out in growing windows from the start row: once a window's last row
    // comes out as it was and the next row's first word still does not fit after it, the rows
    // after the window stay as they are, so an edit costs the rows it changes and not the rest
    // of a long paragraph.
    int window = std::max(16, (inside ? curr_.row - start : 0) + 2);
    while (true) {
        int wend = std::min(end, start + window);
        BD para(wend - start);
        for (int r = start; r < wend; ++r) para.add(lines_->get(r), 0, lines_->getLength(r) - 1);
        bv_->setSingleParagraph(true);
        bv_->setAvailableWidth(linewidth_);
        bv_->setFont(f);
        bv_->setCharsNoCopy(para);
        bool tracked = curr_.row >= start && curr_.row < wend;
        bv_->setRow(tracked ? curr_.row - start : -1);
        bv_->setCol(curr_.col);
        bv_->format(0);
        Ref<BD> out = bv_->getChars();
        if (wend < end && !settles(*out, wend)) {
            window *= 2;
            continue;
        }
        replaceRows(start, wend, *out);
        if (tracked) curr_ = AN(start + bv_->getRow(), bv_->getCol());
        break;
    }
    prevrow_ = -1;
}

bool CI::settles(const BD& out, int next) {
    int k = out.size() - 1;
    if (k < 0) return false;
    int len = out.getLength(k);
    int prev = next - 1;
    if (lines_->getLength(prev) != len) return false;
    const CharArray& a = out.get(k);
    const CharArray& b = lines_->get(prev);
    for (int i = 0; i < len; ++i)
        if (a[i] != b[i]) return false;
    // The next row's first word must still not fit after that row.
    const CharArray& c = lines_->get(next);
    int m = lines_->getLength(next), i = 0;
    while (i < m && c[i] == u' ') ++i;
    int j = i;
    while (j < m && c[j] != u' ') ++j;
    if (j == i) return false;
    Font f = getFont();
    bool two = len > 0 && (a[len - 1] == u'.' || a[len - 1] == u':' || a[len - 1] == u';');
    int w = FB::getCharsWidth(a, 0, len, f) + (two ? 2 : 1) * FB::getCharWidth(u' ', f) +
            FB::getCharsWidth(c, i, j - i, f);
    return w > linewidth_;
}

void CI::reflow() {
    int n = lines_->size();
    if (n == 0) return;
    Font f = getFont();
    Insets in = getInsets();
    int limit = getWidth() - in.left - in.right;
    int blank = FB::getCharWidth(u' ', f);
    auto width = [&f](const std::u16string& s) {
        return s.empty() ? 0 : FB::getCharsWidth(CharArray::of(s.data(), static_cast<int>(s.size())), f);
    };
    auto out = make<BD>(n);
    std::u16string pending, indent;
    int pw = 0;
    auto addRow = [&](const std::u16string& s) {
        out->add(CharArray::of(s.data(), static_cast<int>(s.size())));
    };
    auto startRow = [&](const std::u16string& word) {
        pending = indent + word;
        pw = width(pending);
    };
    for (int r = 0; r < n; ++r) {
        std::u16string src(lines_->get(r).data(), static_cast<size_t>(lines_->getLength(r)));
        size_t a = src.find_first_not_of(u' ');
        if (a == std::u16string::npos) {
            if (!pending.empty()) addRow(pending);
            addRow(u"");
            pending.clear();
            indent.clear();
            pw = 0;
            continue;
        }
        if (a > 0 && indent.empty()) {
            if (!pending.empty()) addRow(pending);
            std::u16string lead(a, u' ');
            if (width(lead) > limit) {
                while (!lead.empty() && width(lead) > limit) lead.pop_back();
                lead.resize(lead.size() / 2);
            }
            indent = lead;
            pending = lead;
            pw = width(pending);
        }
        size_t i = a;
        while (i < src.size()) {
            size_t e = src.find(u' ', i);
            if (e == std::u16string::npos) e = src.size();
            std::u16string word = src.substr(i, e - i);
            i = src.find_first_not_of(u' ', e);
            if (i == std::u16string::npos) i = src.size();
            int ww = width(word);
            bool sep = !pending.empty() && pending.back() != u' ';
            if (word[0] == u'-') {
                if (pending.size() > indent.size()) addRow(pending);
                startRow(word);
            } else if (in.left + in.right + pw + (sep ? blank : 0) + ww <= limit + in.left + in.right) {
                if (sep) {
                    pending += u' ';
                    pw += blank;
                }
                pending += word;
                pw += ww;
            } else {
                if (pending.size() > indent.size()) {
                    if (pending.back() == u' ') pending.pop_back();
                    addRow(pending);
                }
                startRow(word);
            }
        }
    }
    if (pending.size() > indent.size()) addRow(pending);
    setChars(*out);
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

void CI::keyPressed(KeyEvent& e) {
    if (!editable_ || e.isAltDown()) return;
    Ref<Object> keep = selfRef();
    dropPopups();
    if (e.getKeyCode() == KeyEvent::VK_DELETE) {
        if (hilite_)
            deleteSelection();
        else
            deleteAdjacent(false);
        e.consume();
        return;
    }
    clampCurrent();
    navigationKey(e, false);
    if (e.isConsumed() && isShowing()) showCaretColumn();
}

void CI::keyReleased(KeyEvent& e) {
    if (selectionKeyReleased(e)) return;
    if (e.isAltDown() || e.isShiftDown() || !e.isControlDown()) return;
    if (e.getKeyCode() == 88 && editable_) cut();
    if (e.getKeyCode() == 86 && editable_) paste();
}

}  // namespace vexomir
