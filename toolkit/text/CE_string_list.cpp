// toolkit/text/CE_string_list.cpp - the string list's rows, selection, painting, mouse and keys.
#include "toolkit/text/CE_string_list.h"

#include <algorithm>

#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
CharArray charsOf(const String& s) {
    return s.isNull() ? CharArray(0) : s.toCharArray();
}
}  // namespace

CE::CE() : selectedindexes_(make<BB>(1, 5)) {
    sizinglines_ = -1;
    addFocusListener(this);
    addMouseListener(this);
    addMouseMotionListener(this);
    addKeyListener(this);
}

CE::CE(const Array<String>& rows) : CE() {
    if (rows.isNull()) return;
    list_ = Array<CharArray>(rows.length());
    for (int i = 0; i < rows.length(); ++i) list_[i] = charsOf(rows[i]);
}

void CE::checkAddable(AA*) {
    throw RuntimeError("CE cannot have children");
}

// ---- rows ----

void CE::setListData(const Array<String>& rows) {
    list_ = Array<CharArray>(rows.lengthOrZero());
    for (int i = 0; i < list_.length(); ++i) list_[i] = charsOf(rows[i]);
    invalidate();
    clearSelection();
}

void CE::setListData(const Array<CharArray>& rows) {
    list_ = Array<CharArray>(rows.lengthOrZero());
    for (int i = 0; i < list_.length(); ++i) list_[i] = rows[i].isNull() ? CharArray() : rows[i].clone();
    invalidate();
    clearSelection();
}

void CE::setListDataNoCopy(const Array<CharArray>& rows) {
    list_ = rows;
    invalidate();
    clearSelection();
}

void CE::setListData() {
    list_ = Array<CharArray>();
    invalidate();
    clearSelection();
}

void CE::addItem(const String& s) {
    if (s.isNull()) return;
    int n = getDataSize();
    Array<CharArray> next(n + 1);
    for (int i = 0; i < n; ++i) next[i] = list_[i];
    next[n] = s.toCharArray();
    list_ = next;
    invalidate();
}

void CE::addAtFront(const String& s) {
    if (s.isNull() || multimode_) return;
    int n = getDataSize();
    Array<CharArray> next(n + 1);
    next[0] = s.toCharArray();
    for (int i = 0; i < n; ++i) next[i + 1] = list_[i];
    list_ = next;
    if (selectedindex_ >= 0) {
        ++selectedindex_;
        if (selectedindexes_->size() > 0) selectedindexes_->set(0, selectedindex_);
    }
    invalidate();
}

void CE::set(int i, const String& s) {
    if (s.isNull()) return;
    list_[i] = s.toCharArray();
}

void CE::removeItem(int i) {
    int n = getDataSize();
    if (multimode_ || n == 0 || i >= n || i < 0) return;
    Array<CharArray> next(n - 1);
    for (int k = 0, j = 0; k < n; ++k)
        if (k != i) next[j++] = list_[k];
    list_ = next;
    if (selectedindex_ == i)
        selectedindex_ = -1;
    else if (selectedindex_ > i)
        --selectedindex_;
    invalidate();
}

void CE::removeItem(const String& s) {
    if (s.isNull() || multimode_ || getDataSize() == 0) return;
    int i = index(s);
    if (i >= 0) removeItem(i);
}

void CE::removeAllItems() {
    list_ = Array<CharArray>(0);
    clearSelection();
    invalidate();
}

int CE::index(const String& s) const {
    if (s.isNull()) return -1;
    for (int i = 0; i < getDataSize(); ++i) {
        const CharArray& r = list_[i];
        if (!r.isNull() && r.length() == s.length() && std::equal(r.begin(), r.end(), s.str().begin()))
            return i;
    }
    return -1;
}

// ---- selection ----

int CE::limit(int i) const {
    int last = list_.isNull() ? 0 : getDataSize() - 1;
    return std::min(std::max(i, -1), last);
}

void CE::setSelectedIndex(int i, bool toggle) {
    selectedindex_ = limit(i);
    if (!multimode_) {
        if (selectedindex_ >= 0) {
            selectedindexes_->removeAll();
            selectedindexes_->add(selectedindex_);
        }
    } else if (toggle) {
        if (chosen(selectedindex_)) selectedindexes_->removeValue(selectedindex_);
    } else if (selectedindex_ >= 0 && !chosen(selectedindex_)) {
        selectedindexes_->add(selectedindex_);
    }
    sendIndexChanged();
}

void CE::setSelectedIndexAndRepaint(int i) {
    int old = selectedindex_;
    selectedindex_ = limit(i);
    if (selectedindex_ >= 0) {
        if (multimode_) {
            if (!chosen(selectedindex_)) selectedindexes_->add(selectedindex_);
        } else {
            selectedindexes_->removeAll();
            selectedindexes_->add(selectedindex_);
        }
    }
    sendIndexChanged();
    repaintAfterSelect(old, selectedindex_, true);
}

CharArray CE::getSelectedValue() const {
    if (selectedindex_ < 0 || list_.isNull()) return CharArray(0);
    return list_[selectedindex_];
}

void CE::removeSelectedIndex(int r) {
    if (multimode_ && chosen(r)) selectedindexes_->removeValue(r);
}

void CE::clearSelection() {
    selectedindexes_->removeAll();
    selectedindex_ = -1;
    sendIndexChanged();
}

void CE::addGenericReceiver(IR* r) {
    if (!r || sl_.contains(r)) return;
    sl_.add(r);
}

void CE::sendIndexChanged() {
    Ref<Object> keep = selfRef();
    sl_.send([this](IR& r) { r.genericSignalled(this, IR::INDEX_VALUE_CHANGED); });
}

// ---- theme, sizes, painting ----

void CE::uiFonts(IH& ih) {
    Font f = ih.getSystemFont();
    setFont(f);
    setRowMetrics(FB::getHeight(f), FB::getAscent(f));
}

void CE::uiColors(IH& ih) {
    AA::uiColors(ih);
    setForeground(ih.getBlack());
    setBackground(ih.getOffWhite());
}

Dimension CE::getSizeFor(const CharArray& c) {
    Font f = getFont();
    if (f.isNull()) return {0, 0};
    Insets in = getInsets();
    return {in.left + in.right + FB::getCharsWidth(c, f), in.top + rowheight_ + in.bottom};
}

void CE::paintBody(Graphics& g) {
    int first, last;
    if (!startRowPaint(g, first, last)) return;
    Insets in = getInsets();
    int x0 = in.left, w = getWidth() - in.left - in.right, rh = rowheight_;
    for (int r = first; r <= last; ++r) {
        int y = rowToY(r);
        if (r == mouserow_ || chosen(r)) {
            g.setColor(r == mouserow_ ? getFocusColor() : getSelectedColor());
            g.fillRect(x0, y, w, rh);
        }
        if (multimode_) {
            g.setColor(getFocusColor());
            g.drawLine(x0, y + rh - 1, x0 + w + 1, y + rh - 1);
        }
        drawRowText(g, r, y, selectedindex_);
    }
}

// ---- input ----

void CE::mousePressed(MouseEvent& e) {
    if (!isEnabled() || !isVisible()) return;
    if (!hasFocus()) requestFocus();
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
    int r = yToRow(e.getY());
    if (r < 0) return;
    int old = selectedindex_;
    setSelectedIndex(r, e.isControlDown());
    repaintAfterPress(old, r);
}

void CE::keyPressed(KeyEvent& e) {
    if (e.isAltDown() || e.isShiftDown()) return;
    if (getDataSize() < 2) {
        e.consume();
        return;
    }
    bool ctrl = e.isControlDown();
    if (navigate(e, selectedindex_, [this, ctrl](int r) { setSelectedIndex(r, ctrl); })) {
        e.consume();
        return;
    }
    switch (e.getKeyCode()) {
        case KeyEvent::VK_ESCAPE:
            if (auto* iw = dynamic_cast<IW*>(owner_.get())) iw->unpopAndFocus();
            e.consume();
            break;
        case KeyEvent::VK_ENTER:
        case 13:
            e.consume();
            break;
        default:
            break;
    }
}

}  // namespace vexomir
