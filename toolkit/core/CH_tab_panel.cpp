// toolkit/core/CH_tab_panel.cpp - the tab panel: tabs, selection, widths, painting, keys, mouse and mnemonics.
#include "toolkit/core/CH_tab_panel.h"

#include <algorithm>

#include "platform/event/events.h"
#include "platform/lang/lang_rules.h"
#include "toolkit/util/FB_static_services.h"
#include "toolkit/core/LE_column_layout.h"

namespace vexomir {

namespace {
// Shows one page at a time below a strip of tabs, which is painted as the panel's own border. The
// pages sit in an inner pane whose layout shows them by title, while titles, mnemonics and gaps
// are kept in parallel lists sharing one tab index. Changes set recalc_, and recalculate() works
// out the tab widths when painting or repainting next needs them. Mouse, keys and mnemonics go
// through requestTabChange(), which asks the veto holder first, and send the change event if it
// returns true; setSelectedIndex() does neither.
const String& trunc() {
    static const String s("...");
    return s;
}
}  // namespace

CH::CH() : CH(1, 2) {}

// The first argument is not used. A style other than FIXED_WIDTH is taken as VARIABLE_WIDTH.
CH::CH(int, int style) {
    tabstyle_ = static_cast<int16_t>(style == FIXED_WIDTH ? FIXED_WIDTH : VARIABLE_WIDTH);
    // Has to come while constructed_ is still false, because setBorderImpl() refuses borders
    // afterwards.
    setBorder(this, OWN);
    setLayoutManager(make<LE>(0));
    pane_ = make<CA>();
    add(pane_, "G");
    lc_ = make<LC>(pane_.get());
    pane_->setLayoutManager(lc_);
    // Keys, focus, presses and drags all come through the process methods below.
    enableEvents(AWTEvent::FOCUS_EVENT_MASK | AWTEvent::KEY_EVENT_MASK | AWTEvent::MOUSE_EVENT_MASK |
                 AWTEvent::MOUSE_MOTION_EVENT_MASK);
    constructed_ = true;
}

void CH::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) {
    // The tab strip is this border, and the insets and the painting depend on it, so a caller may
    // not replace it.
    if (constructed_ || getBorderType() == OWN) throw StateError("CH cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

void CH::invalidate() {
    // Titles, fonts or sizes may have changed, so the widths are measured again before their next
    // use.
    recalc_ = true;
    AA::invalidate();
}

// Takes the focus if at least one page is enabled; otherwise the arrow keys would have no tab to
// go to.
bool CH::isFocusTraversable() {
    if (tabcomp_.empty() || !isEnabled()) return false;
    for (const auto& p : tabcomp_)
        if (p->isEnabled()) return true;
    return false;
}

bool CH::getComponentPreferredSize(Dimension& out) {
    // Without a layout manager to ask, the base class decides.
    if (!getLayoutManager()) return AA::getComponentPreferredSize(out);
    out = getLayoutManager()->preferredLayoutSize(this);
    return true;
}

// The top inset makes room for the margin and the tab strip. The other sides are 1 pixel wide with
// the FULL modifier, for the frame lines, and 0 without it.
Insets CH::getBorderInsets() {
    int m = getBorderModifier() == FULL ? 1 : 0;
    return Insets{bordertopmargin_ + tabheight_, m, m, m};
}

void CH::uiFonts(IH& ih) {
    AA::uiFonts(ih);
    setFont(ih.getBoldSystemFont());
    // The strip height follows from the font, so the bold font has to be set first.
    tabheight_ = static_cast<int16_t>(tabinsets_.top + tabinsets_.bottom + FB::getHeight(getFont()));
    recalc_ = true;
}

void CH::uiCalc() { setMnemonics(); }

void CH::setBounds(int x, int y, int w, int h) {
    AA::setBounds(x, y, w, h);
    int gaps = 0;
    for (int16_t g : gapafter_) gaps += g;
    // Compares the width less the gaps, the form in which recalculate() stores it. With gaps of 10
    // and a width of 300, calcwidth_ is 290, so a move or a change of height alone does not ask
    // for new widths.
    if (w - gaps != calcwidth_) recalc_ = true;
}

// Null takes the veto away; tab changes then go through unasked.
void CH::setVetoHolder(IE* holder) { vetoholder_ = holder; }

bool CH::isEnabledAt(int index) const {
    if (index < 0) return false;
    // A negative index means no tab and gives false, while one past the end throws from at().
    return tabcomp_.at(static_cast<size_t>(index))->isEnabled();
}

void CH::setEnabledAt(int index, bool b) {
    if (index < 0) return;
    AA* p = tabcomp_.at(static_cast<size_t>(index)).get();
    if (p->isEnabled() == b) return;
    p->setEnabled(b);
    // Without a font the tabs cannot be measured, so there is no strip to repaint yet.
    if (!getFont().isNull()) repaintTab(index);
}

// Appends a tab and puts its page into the pane under the title, the name select() later uses to
// show it. All the per-tab lists must grow together. The selection is not touched.
void CH::addTab(const String& title, const Ref<AA>& page, char16_t mnemonic) {
    pane_->add(page, Constraint(title));
    tabcomp_.push_back(page);
    titles_.push_back(title);
    int pos = -1;
    if (mnemonic != u' ') {
        // Finds the character to underline, upper case first: 'A' gives 5 in "Save As" and,
        // through the lower-case search, 1 in "Save as".
        pos = title.indexOf(static_cast<char16_t>(lang::toUpper(mnemonic)));
        if (pos < 0) pos = title.indexOf(static_cast<char16_t>(lang::toLower(mnemonic)));
    }
    // A mnemonic that does not occur in the title is dropped. One that does is stored as passed
    // and later compared with the key code, so callers must give it in that form.
    tabmnemonics_.push_back(pos >= 0 ? mnemonic : u' ');
    tabmnepos_.push_back(pos);
    // The old widths no longer match the tabs. While the list is empty, indexForPoint() finds no
    // tab.
    tabwidths_.clear();
    gapafter_.push_back(0);
    recalc_ = true;
}

void CH::removeTabAt(int i) {
    if (i < 0 || i >= getTabCount()) return;
    // The page is looked up through tabcomp_, so it must leave the pane before its entry is erased
    // below.
    pane_->remove(pane_->indexOf(tabcomp_[static_cast<size_t>(i)].get()));
    auto at = static_cast<std::ptrdiff_t>(i);
    tabcomp_.erase(tabcomp_.begin() + at);
    titles_.erase(titles_.begin() + at);
    tabmnemonics_.erase(tabmnemonics_.begin() + at);
    tabmnepos_.erase(tabmnepos_.begin() + at);
    gapafter_.erase(gapafter_.begin() + at);
    tabwidths_.clear();
    recalc_ = true;
    // Tabs behind the removed one move down by one. With tab 2 selected, removing tab 1 selects
    // index 1, which is the same page; removing tab 2 itself selects the tab before it. Neither
    // asks the veto holder nor sends an event.
    if (i <= selectedindex_) setSelectedIndex(std::max(selectedindex_ - 1, -1));
    else repaintBorder();
}

// Removes the first tab with this title; an unknown title does nothing.
void CH::removeTab(const String& title) {
    for (int i = 0; i < getTabCount(); ++i) {
        if (titles_[static_cast<size_t>(i)] == title) {
            removeTabAt(i);
            return;
        }
    }
}

void CH::removeTab(AA* page) {
    // Searches from the end, so of several tabs with the same page the last one goes.
    for (int i = getTabCount() - 1; i >= 0; --i) {
        if (tabcomp_[static_cast<size_t>(i)].get() == page) {
            removeTabAt(i);
            return;
        }
    }
}

void CH::removeAllTabs() {
    // Runs backwards so that the indexes still to come stay valid.
    for (int i = pane_->getComponentCount() - 1; i >= 0; --i) pane_->remove(i);
    tabcomp_.clear();
    titles_.clear();
    tabmnemonics_.clear();
    tabmnepos_.clear();
    gapafter_.clear();
    selectedindex_ = -1;
    tabwidths_.clear();
    recalc_ = true;
}

void CH::replaceTabAt(int index, const Ref<AA>& page) {
    if (index < 0 || index >= getTabCount()) return;
    // Title and mnemonic are copied out first, since removeTabAt() erases them.
    String title = titles_[static_cast<size_t>(index)];
    char16_t mn = tabmnemonics_[static_cast<size_t>(index)];
    removeTabAt(index);
    addTab(title, page, mn);
}

void CH::setTitleAt(int index, const String& title) {
    if (index == -1) return;
    String& old = titles_.at(static_cast<size_t>(index));
    // The layout must learn the new name along with titles_, because select() shows pages by
    // title. It comes before the assignment, which overwrites the old name it needs.
    lc_->changeName(old, title);
    old = title;
    recalc_ = true;
    repaintBorder();
}

void CH::setCurrentTitle(const String& title) {
    if (selectedindex_ >= 0) setTitleAt(selectedindex_, title);
}

void CH::setGapAfter(int index, int gap) {
    if (index < 0 || index >= getTabCount()) throw IndexError(index);
    // Negative gaps count as 0, so tabs cannot overlap.
    gapafter_[static_cast<size_t>(index)] = static_cast<int16_t>(gap < 0 ? 0 : gap);
    recalc_ = true;
}

// Returns true only if the selection was handed on to setSelectedIndex(), so callers know when to
// send the event. Asking for the tab already selected gives false without troubling the veto
// holder.
bool CH::requestTabChange(int index) {
    if (index == selectedindex_) return false;
    if (vetoholder_ && vetoholder_->veto(this)) return false;
    setSelectedIndex(index);
    return true;
}

// Does the work for both setters, which differ in the layout call used to show the page. Indexes
// are clamped, not refused: with 3 tabs, 7 selects tab 2 and -5 selects none.
void CH::select(int index, bool repaintPage) {
    if (index == selectedindex_) return;
    if (index < -1) index = -1;
    if (index >= getTabCount()) index = getTabCount() - 1;
    selectedindex_ = index;
    String name = index < 0 ? String() : titles_[static_cast<size_t>(index)];
    if (repaintPage) lc_->show(name);
    else lc_->show2(name);
    // The focus outline follows the selection.
    focusindex_ = selectedindex_;
}

void CH::setSelectedIndex(int index) { select(index, true); }
void CH::setSelectedIndex2(int index) { select(index, false); }

// A receiver may unregister itself while being told: the pass walks a snapshot.
void CH::sendGenericEvent() { sl_.sendToSnapshot(this, IR::INDEX_VALUE_CHANGED); }

// Registers the tab keys in one of two ways: as Ctrl+Alt action keys, or as one set of mnemonics.
// Both end in mnemonicSignalled(), the former by way of keySignalled().
void CH::setMnemonics() {
    if (usectrl_) {
        // The earlier keys go first, since the tabs may have changed since they were registered.
        unregisterActionKeys(this);
        for (char16_t m : tabmnemonics_) registerActionKey(this, m, InputEvent::CTRL_MASK | InputEvent::ALT_MASK, 0);
    } else {
        IntArray keys(getTabCount());
        for (int i = 0; i < getTabCount(); ++i) keys[i] = tabmnemonics_[static_cast<size_t>(i)];
        registerMnemonics(this, keys);
    }
}

void CH::repaintTab(int index) {
    // -1 stands for no tab, so callers can pass a remembered index without checking it.
    if (index == -1) return;
    if (recalc_) recalculate();
    if (index < 0 || index >= static_cast<int>(tabwidths_.size())) return;
    // Adds up the widths and gaps in front of the tab: with an inset of 1, no indent, a first tab
    // of 60 and a gap of 5, tab 1 starts at 66.
    int x = leftInset() + tabIndent_;
    for (int i = 0; i < index; ++i) x += tabwidths_[static_cast<size_t>(i)] + gapafter_[static_cast<size_t>(i)];
    // One pixel wider than the tab, for the edge line drawn at x + w. Starting at row 0 takes in
    // the raised top of the selected tab.
    repaintDirect(x, 0, tabwidths_[static_cast<size_t>(index)] + 1, bordertopmargin_ + tabheight_);
}

void CH::repaintBorder() {
    if (recalc_) recalculate();
    repaintDirect(0, 0, getWidth(), bordertopmargin_ + tabheight_);
}

const std::vector<int>& CH::tabWidths() {
    if (recalc_) recalculate();
    return tabwidths_;
}

// The shortest form of a title. With minchars_ at 3, "Settings" would become "Set..." and "Log"
// would stay whole.
String CH::minText(const String& s) const {
    if (s.length() > minchars_) return s.substring(0, minchars_) + trunc();
    return s;
}

String CH::fitted(const String& s, int room) const {
    Font f = getFont();
    // The dots are counted before any character, so the shortened text including them stays within
    // the room. If not even one character fits beside them, the result is empty.
    int sum = FB::getStringWidth(trunc(), f);
    int k = 0;
    for (; k < s.length(); ++k) {
        sum += FB::getCharWidth(s.charAt(k), f);
        if (sum > room) break;
    }
    if (k == 0) return String("");
    return s.substring(0, k - 1) + trunc();
}

// Works out a width per tab from the room left after gaps, insets and indent. It also sets
// squashindex_, from which drawnText() knows how far to shorten each title in the variable style.
void CH::recalculate() {
    const int n = getTabCount();
    const int pad = tabinsets_.left + tabinsets_.right;
    Font f = getFont();
    int gaps = 0;
    for (int16_t g : gapafter_) gaps += g;
    // Kept for setBounds(), which compares a new width against it.
    calcwidth_ = getWidth() - gaps;
    Insets in = getBorderInsets();
    const int available = calcwidth_ - in.left - in.right - tabIndent_;
    std::vector<int> minw(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) minw[static_cast<size_t>(i)] = FB::getStringWidth(minText(titles_[static_cast<size_t>(i)]), f) + pad;
    tabwidths_.assign(static_cast<size_t>(n), 0);
    if (tabstyle_ == FIXED_WIDTH) {
        // Without tabs there is neither a divisor nor a largest element to read.
        if (n > 0) {
            // Equal shares, but never below the widest shortest title: 300 for 4 tabs gives 75
            // each, or 90 each if one title needs 90. The strip may then run past the available
            // room.
            int w = std::max(available / n, *std::max_element(minw.begin(), minw.end()));
            tabwidths_.assign(static_cast<size_t>(n), w);
        }
    } else {
        std::vector<int> full(static_cast<size_t>(n));
        int total = 0;
        for (int i = 0; i < n; ++i) {
            full[static_cast<size_t>(i)] = FB::getStringWidth(titles_[static_cast<size_t>(i)], f) + pad;
            total += full[static_cast<size_t>(i)];
        }
        if (total <= available) {
            tabwidths_ = full;
            // Beyond the last tab, so drawnText() treats all titles as uncut.
            squashindex_ = n + 1;
        } else {
            squashindex_ = 0;
            // Shrinks tabs from the last one forwards until the rest fit. With full widths of 100,
            // 100, 100, shortest widths of 40 and 220 available, tab 2 gets 40 and the total is
            // 240. Shrinking tab 1 gives 180, which fits, so it takes what is left, 220 - (180 -
            // 40) = 80, and tab 0 keeps 100. If the loop never fits, all tabs stay at their
            // shortest width.
            for (int i = n - 1; i >= 0; --i) {
                auto u = static_cast<size_t>(i);
                total = total - full[u] + minw[u];
                if (total <= available) {
                    tabwidths_[u] = available - (total - minw[u]);
                    squashindex_ = i;
                    for (int j = 0; j < i; ++j) tabwidths_[static_cast<size_t>(j)] = full[static_cast<size_t>(j)];
                    break;
                }
                tabwidths_[u] = minw[u];
            }
        }
    }
    recalc_ = false;
}

// Must agree with the widths from recalculate(): in the variable style, titles before squashindex_
// are whole, the one at it is cut to its room and those behind it use their shortest form.
String CH::drawnText(int i) {
    if (recalc_) recalculate();
    const String& t = titles_.at(static_cast<size_t>(i));
    Font f = getFont();
    int room = tabwidths_.at(static_cast<size_t>(i)) - tabinsets_.left - tabinsets_.right;
    bool fits = FB::getStringWidth(t, f) <= room;
    if (tabstyle_ == FIXED_WIDTH) return fits ? t : fitted(t, room);
    if (i < squashindex_) return t;
    if (i == squashindex_) return fits ? t : fitted(t, room);
    return minText(t);
}

// Paints the background, the frame, then the tabs from left to right, and last the base line to
// the right of them. B is the row of that base line, C the size of a tab's slanted corner and J
// how far the selected tab rises above the others.
void CH::paintOwnBorder(Graphics& g) {
    if (recalc_) recalculate();
    const int M = bordertopmargin_, TH = tabheight_, J = jog_, C = tabinsets_.top + 1;
    const int L = tabinsets_.left, T = tabinsets_.top, W = getWidth(), H = getHeight();
    const int B = M + TH - 1, m = leftInset(), x0 = m + tabIndent_;
    const Font f = getFont();
    g.setColor(getBackground());
    g.fillRect(0, 0, W, B);
    g.setColor(getBorderColor());
    if (getBorderModifier() == FULL) {
        g.drawLine(0, M + TH, 0, H - 1);
        g.drawLine(0, H - 1, W - 1, H - 1);
        g.drawLine(W - 1, M + TH, W - 1, H - 1);
    }
    const int n = getTabCount();
    if (n > 0) g.drawLine(0, B, x0 - 1, B);
    if (!f.isNull()) g.setFont(f);
    int x = x0;
    for (int i = 0; i < n; ++i) {
        auto u = static_cast<size_t>(i);
        const int w = tabwidths_[u], gap = gapafter_[u];
        const bool sel = i == selectedindex_;
        const int y = sel ? M - J : M;
        Color fill;
        bool doFill = true;
        // The pressed colour wins over the mouse-over colour, and that over the selected one.
        // Other tabs keep the background already painted.
        if (i == pressedindex_) fill = getDisabledColor();
        else if (i == mouseoverindex_) fill = getFocusColor();
        else if (sel) fill = getSelectedColor();
        else doFill = false;
        if (doFill) {
            const int top = sel ? M - J : M;
            const int rh = sel ? TH + 1 : TH - 1;
            g.setColor(fill);
            // Fills the slanted corner row by row, one pixel wider each time: with C at 4, row 0
            // covers x + 4 alone and row 3 covers x + 1 to x + 4. The two rectangles then fill the
            // part below the corner and the rest of the tab.
            for (int k = 0; k < C; ++k) g.drawLine(x + C - k, top + k, x + C, top + k);
            g.fillRect(x + 1, top + C, C, rh - C);
            g.fillRect(x + C + 1, top, w - 1 - C, rh);
        }
        g.setColor(getBorderColor());
        g.drawLine(x, y + C, x + C, y);
        g.drawLine(x + C, y, x + w, y);
        g.drawLine(x + w, y, x + w, B);
        // Without a gap the previous tab's right edge already lies on this column, so a left edge
        // is needed only for the first tab or after a gap.
        if (i == 0 || gapafter_[u - 1] > 0) g.drawLine(x, y + C, x, B);
        // The base line is left open below the selected tab, so that it joins its page; just the
        // gap behind it is closed.
        if (!sel) g.drawLine(x, B, x + w + gap, B);
        else if (gap > 0) g.drawLine(x + w, B, x + w + gap, B);
        const bool on = tabcomp_[u]->isEnabled();
        g.setColor(on ? getForeground() : getDisabledColor());
        if (!f.isNull()) {
            String s = drawnText(i);
            if (!s.isEmpty()) g.drawString(s, x + L, y + T + FB::getAscent(f));
            int p = tabmnepos_[u];
            // A shortened title may have lost the mnemonic's character, and then nothing is
            // underlined.
            if (p >= 0 && p < s.length()) {
                int ux = x + L + FB::getStringWidth(s.substring(0, p), f);
                g.fillRect(ux, y + T + FB::getHeight(f) - 1, FB::getCharWidth(s.charAt(p), f), 1);
            }
        }
        // The focus outline runs 3 pixels inside the tab and follows its slant. It is shown while
        // the panel has the focus and the selected page is enabled.
        if (i == focusindex_ && hasFocus() && selectedindex_ >= 0 &&
            tabcomp_[static_cast<size_t>(selectedindex_)]->isEnabled()) {
            g.setColor(getFocusColor());
            g.drawLine(x + 3, y + 3 + C, x + 3, y + TH - 3);
            g.drawLine(x + 3, y + 2 + C, x + 2 + C, y + 3);
            g.drawLine(x + 3 + C, y + 3, x + w - 3, y + 3);
            g.drawLine(x + 3, y + TH - 3, x + w - 3, y + TH - 3);
            g.drawLine(x + w - 3, y + 3, x + w - 3, y + TH - 3);
        }
        x += w + gap;
    }
    g.setColor(getBorderColor());
    // If the tabs reach past the right side, max() keeps the line from running back over them.
    g.drawLine(x, B, std::max(x, W - getBorderInsets().right), B);
}

// Walks the edges from left to right and gives -1 for a gap or any place outside the tabs. From
// edge 0 with widths 60 and 50 and a gap of 5 between them, x = 59 is tab 0, x = 62 is -1 and x =
// 65 is tab 1.
int CH::indexForPoint(int x, int y) {
    const int M = bordertopmargin_;
    if (y < M || y > M + tabheight_) return -1;
    int edge = leftInset() + tabIndent_;
    if (x < edge) return -1;
    // Checks both sizes because tabwidths_ is empty between adding or removing a tab and the next
    // recalculation.
    for (size_t i = 0; i < tabwidths_.size() && i < gapafter_.size(); ++i) {
        edge += tabwidths_[i];
        if (x < edge) return static_cast<int>(i);
        edge += gapafter_[i];
        if (x < edge) return -1;
    }
    return -1;
}

void CH::keySignalled(int key, int, bool pressed) { mnemonicSignalled(key, pressed); }

// A press takes the focus and shows the tab as pressed; the selection changes on the release.
void CH::mnemonicSignalled(int key, bool pressed) {
    if (!isEnabled()) return;
    const int n = getTabCount();
    if (pressed) {
        pressedindex_ = -1;
        for (int i = 0; i < n; ++i) {
            if (tabmnemonics_[static_cast<size_t>(i)] != key) continue;
            if (tabcomp_[static_cast<size_t>(i)]->isEnabled()) {
                requestFocus();
                pressedindex_ = i;
                repaintTab(i);
                return;
            }
            doBeep();
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (tabmnemonics_[static_cast<size_t>(i)] != key) continue;
        // Remembered before the change, so the tab that loses the selection can be repainted.
        int prev = selectedindex_ >= 0 ? selectedindex_ : i;
        if (tabcomp_[static_cast<size_t>(i)]->isEnabled()) {
            focusindex_ = i;
            if (requestTabChange(i)) sendGenericEvent();
        }
        pressedindex_ = -1;
        // If the tab is now selected, two tabs need repainting. Otherwise the change was refused
        // or the page is disabled, and the whole panel is repainted.
        if (i == selectedindex_) {
            repaintTab(prev);
            repaintTab(i);
        } else {
            repaintDirect();
        }
        return;
    }
}

void CH::processKeyEvent(KeyEvent& e) {
    AA::processKeyEvent(e);
    if (e.getID() == KeyEvent::KEY_PRESSED) keyPressed(e);
}

void CH::keyPressed(KeyEvent& e) {
    // Presses with Alt or Shift are left unconsumed for others to handle.
    if (!isEnabled() || (e.getModifiers() & (InputEvent::ALT_MASK | InputEvent::SHIFT_MASK))) return;
    const bool ctrl = e.getModifiers() & InputEvent::CTRL_MASK;
    const int n = getTabCount();
    switch (e.getKeyCode()) {
        case 37: case 226: case 39: case 227: {
            if (ctrl) return;
            const bool left = e.getKeyCode() == 37 || e.getKeyCode() == 226;
            int j = -1;
            // Looks for the nearest enabled tab in the key's direction, without wrapping round.
            // From tab 0 with tab 1 disabled, the search to the right lands on tab 2.
            if (left) {
                for (int k = selectedindex_ - 1; selectedindex_ > 0 && k >= 0; --k)
                    if (tabcomp_[static_cast<size_t>(k)]->isEnabled()) { j = k; break; }
            } else {
                for (int k = selectedindex_ + 1; k < n; ++k)
                    if (tabcomp_[static_cast<size_t>(k)]->isEnabled()) { j = k; break; }
            }
            if (j >= 0) {
                int oldfocus = focusindex_, oldsel = selectedindex_;
                focusindex_ = j;
                if (requestTabChange(j)) sendGenericEvent();
                repaintTab(oldfocus);
                repaintTab(oldsel);
                repaintTab(j);
            }
            // Consumed even when there was no tab to move to.
            e.consume();
            return;
        }
        case 40: case 225: {
            AA* page = lc_->getVisibleObject();
            // Hands the focus to the visible page and takes the outline off the tabs. If no
            // enabled page is visible, the key is not consumed.
            if (page && page->isEnabled()) {
                page->requestFirstFocus();
                focusindex_ = -1;
                repaintDirect();
                e.consume();
            }
            return;
        }
        case 38: case 224:
            // With Ctrl the focus comes back to the tab strip, on the selected tab. Without it the
            // key is consumed and does nothing else.
            if (ctrl) {
                requestFocus();
                focusindex_ = selectedindex_;
                repaintDirect();
            }
            e.consume();
            return;
        default:
            return;
    }
}

// A click is a press and a release on the same tab: the press records it in pressedindex_ and the
// release compares. The base class sees the event first.
void CH::processMouseEvent(MouseEvent& e) {
    AA::processMouseEvent(e);
    const int x = e.getX(), y = e.getY();
    switch (e.getID()) {
        case MouseEvent::MOUSE_PRESSED: {
            if (!(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
            int t = indexForPoint(x, y);
            int oldfocus = focusindex_, oldpressed = pressedindex_;
            // A disabled tab beeps and takes neither focus nor press, unless it is the selected
            // one.
            if (t >= 0 && t != selectedindex_ && !tabcomp_[static_cast<size_t>(t)]->isEnabled()) {
                pressedindex_ = -1;
                doBeep();
                return;
            }
            if (!hasFocus()) requestFocus();
            // A press beside the tabs gives -1, which clears both marks.
            focusindex_ = pressedindex_ = t;
            repaintTab(oldfocus);
            repaintTab(oldpressed);
            repaintTab(t);
            return;
        }
        case MouseEvent::MOUSE_RELEASED: {
            int t = indexForPoint(x, y);
            // The cases in order: the tab already selected, a place beside the tabs, another tab
            // than the pressed one, and at last a full click. Only the last asks for a change.
            // After a press that was not accepted, pressedindex_ is -1 and no tab can match it.
            if (t >= 0 && t == selectedindex_) {
                pressedindex_ = -1;
                repaintTab(t);
            } else if (t < 0) {
                pressedindex_ = -1;
                repaintBorder();
            } else if (t != pressedindex_) {
                pressedindex_ = -1;
                repaintTab(focusindex_);
                repaintTab(t);
            } else {
                if (requestTabChange(t)) sendGenericEvent();
                pressedindex_ = -1;
                repaintBorder();
            }
            return;
        }
        case MouseEvent::MOUSE_MOVED:
        case MouseEvent::MOUSE_DRAGGED: {
            int t = indexForPoint(x, y);
            // Disabled tabs count as none here, so they do not light up under the mouse.
            if (t >= 0 && !tabcomp_[static_cast<size_t>(t)]->isEnabled()) t = -1;
            // Movement within one tab repaints nothing.
            if (t != mouseoverindex_) {
                int old = mouseoverindex_;
                mouseoverindex_ = t;
                repaintTab(old);
                repaintTab(t);
            }
            return;
        }
        case MouseEvent::MOUSE_ENTERED:
            // A press does not survive leaving the panel, so a release after coming back selects
            // nothing.
            mouseoverindex_ = pressedindex_ = -1;
            return;
        case MouseEvent::MOUSE_EXITED: {
            int old = mouseoverindex_;
            mouseoverindex_ = pressedindex_ = -1;
            repaintTab(old);
            return;
        }
        default:
            return;
    }
}

void CH::processFocusEvent(int id) {
    AA::processFocusEvent(id);
    if (id == FOCUS_GAINED) {
        mouseoverindex_ = -1;
        // Puts the outline on the selected tab, wherever it was before the focus was lost.
        focusindex_ = selectedindex_;
    } else if (id == FOCUS_LOST) {
        focusindex_ = mouseoverindex_ = -1;
    }
    repaintBorder();
}

}  // namespace vexomir
