// toolkit/text/CG_entry_field_input.cpp - the entry field's selection, keys and mouse.
#include <algorithm>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/FB_static_services.h"
#include "toolkit/text/CG_entry_field.h"

namespace vexomir {

// ---- positions ----

int CG::fieldToOffset(int x) {
    Insets in = getInsets();
    // The result is in width table units: with a left inset of 4, a scroll offset of 12 and x 10
    // it is 6 + 12 = 18. The inner max keeps the upper bound from falling below 0 in a very narrow
    // field, which std::clamp requires.
    int t = std::clamp(x - in.left, 0, std::max(0, getWidth() - in.left - in.right));
    return t + scrollOffset();
}

void CG::setInsertX(int x) {
    int t = fieldToOffset(x);
    const IntArray& tb = tab();
    for (int i = 0; i < numchars_; ++i) {
        // The last third of a character counts as the position after it. For one reaching from 10
        // to 20 the limit is 20 - 3 = 17: offset 17 inserts before it, 18 after it.
        if (t <= tb[i] - charWidth(i) / 3) {
            insertpos_ = i;
            return;
        }
    }
    insertpos_ = numchars_;
}

int CG::getInsertX() {
    // The caret stands at the right edge of the character before it, hence entry insertpos_ - 1,
    // which position 0 does not have.
    if (insertpos_ == 0 || numchars_ == 0) return 0;
    return std::max(0, tab()[insertpos_ - 1]);
}

// ---- selection ----

void CG::setHiliteStart(int x) {
    int t = fieldToOffset(x);
    // A press in the empty space right of the text anchors at the end of the text.
    setHiliteStart2(std::min(t, numchars_ > 0 ? tab()[numchars_ - 1] : 0));
}

void CG::setHiliteEnd(int x) {
    int t = fieldToOffset(x);
    setHiliteEnd2(std::min(t, numchars_ > 0 ? tab()[numchars_ - 1] : 0));
}

void CG::setHiliteStart2(int t) {
    // Any selection is dropped and both edges meet at t. hi1_ is the anchor, and the selection
    // appears only once setHiliteEnd2 moves hi2_ away.
    hilite_ = false;
    histartpos_ = -1;
    hi1_ = hi2_ = t;
}

void CG::setHiliteEnd2(int t) {
    if (numchars_ == 0) {
        hilite_ = false;
        histartpos_ = -1;
        return;
    }
    const IntArray& tb = tab();
    hi2_ = t;
    // hi1_ and hi2_ keep their own order, which tells extendLeft and extendRight which edge is the
    // moving one; only these local copies are sorted.
    int lo = std::min(hi1_, hi2_), hi = std::max(hi1_, hi2_);
    int i = 0;
    while (i < numchars_ && tb[i] < lo) ++i;
    if (i < numchars_) {
        int w = charWidth(i);
        // The start snaps by the same one-third rule. With characters 10 wide, offset 14 lies in
        // character 1 and selects from it (x 11, index 1), while 18 is above 17 and selects from
        // the next (x 20, index 2).
        if (lo > tb[i] - w / 3) {
            histartX_ = tb[i];
            histartpos_ = i + 1;
        } else {
            histartX_ = tb[i] - w + 1;
            histartpos_ = i;
        }
    } else {
        histartX_ = tb[numchars_ - 1];
        histartpos_ = numchars_;
    }
    i = 0;
    while (i < numchars_ && tb[i] < hi) ++i;
    if (i < numchars_) {
        int w = charWidth(i);
        // The end index is inclusive, so rounding back gives the character before: offset 18 ends
        // with character 1 (x 20), offset 14 with character 0 (x 10).
        if (hi > tb[i] - w / 3) {
            hiendX_ = tb[i];
            hiendpos_ = i;
        } else {
            hiendX_ = tb[i] - w;
            hiendpos_ = i - 1;
        }
    } else {
        hiendX_ = tb[numchars_ - 1];
        hiendpos_ = numchars_ - 1;
    }
    if (histartX_ != hiendX_) hilite_ = true;
}

int CG::getHiStartX() {
    return hilite_ ? histartX_ - scrollOffset() : -1;
}
int CG::getHiEndX() {
    return hilite_ ? hiendX_ - scrollOffset() : -1;
}

void CG::selectAll() {
    // For an empty field this is all that happens: the selection is cleared and nothing is
    // repainted.
    setHiliteStart2(0);
    if (numchars_ > 0) {
        setHiliteEnd2(tab()[numchars_ - 1]);
        repaintDirect();
    }
}

void CG::selectWordAt(int x) {
    if (numchars_ == 0) return;
    const IntArray& tb = tab();
    int t = fieldToOffset(x);
    int c = 0;
    while (c < numchars_ && !(t < tb[c])) ++c;
    // A double click right of the text takes the last character's run.
    if (c == numchars_) c = numchars_ - 1;
    // A run is either all blanks or all non-blanks, so a double click on a gap selects the gap.
    bool blank = text_[c] == u' ';
    int s = c, e = c;
    while (s > 0 && (text_[s - 1] == u' ') == blank) --s;
    while (e + 1 < numchars_ && (text_[e + 1] == u' ') == blank) ++e;
    // In "ab cd" with characters 10 wide, a click on "d" finds the run 3..4. s then becomes 2, the
    // selection starts at x 30 with index 3 and ends at x 50 with index 4.
    --s;  // the nearest character left of the run
    histartX_ = s < 0 ? 0 : tb[s];
    histartpos_ = s + 1;
    hiendX_ = tb[e];
    hiendpos_ = e;
    hilite_ = true;
    repaintDirect();
}

// ---- keys ----

void CG::keyPressed(KeyEvent& e) {
    // Alt combinations are left unconsumed, and open popups stay as they are.
    if (e.isAltDown()) return;
    dropPopups();
    bool shift = e.isShiftDown(), ctrl = e.isControlDown();
    switch (e.getKeyCode()) {
        case KeyEvent::VK_DELETE:
            if (editable_) {
                if (hilite_)
                    deleteSelection();
                else
                    deleteNextChar();
            }
            e.consume();
            break;
        case KeyEvent::VK_LEFT:
        case KeyEvent::VK_KP_LEFT:
            // Ctrl alone with an arrow is consumed without effect; Ctrl and Shift together match
            // no branch and leave the event unconsumed.
            if (shift && !ctrl) {
                if (editable_) extendLeft(e);
            } else if (ctrl && !shift) {
                e.consume();
            } else if (!shift && !ctrl) {
                moveLeft(e);
            }
            break;
        case KeyEvent::VK_RIGHT:
        case KeyEvent::VK_KP_RIGHT:
            if (shift && !ctrl) {
                if (editable_) extendRight(e);
            } else if (ctrl && !shift) {
                e.consume();
            } else if (!shift && !ctrl) {
                moveRight(e);
            }
            break;
        case KeyEvent::VK_HOME:
            if (shift) {
                if (editable_) selectToStart(e);
            } else {
                goStart(e);
            }
            break;
        case KeyEvent::VK_END:
            if (shift) {
                if (editable_) selectToEnd(e);
            } else {
                goEnd(e);
            }
            break;
        case KeyEvent::VK_UP:
        case KeyEvent::VK_KP_UP:
        case KeyEvent::VK_DOWN:
        case KeyEvent::VK_KP_DOWN:
            // Up and down have no meaning in a single line, yet they are consumed.
            e.consume();
            break;
        default:
            break;
    }
}

void CG::moveLeft(KeyEvent& e) {
    if (scrollable_) {
        if (scrollpos_ > 0)
            setScrollPos(scrollpos_ - 1);
        else
            sendCursorExitLeft();
    }
    if (editable_) {
        if (insertpos_ > 0) {
            --insertpos_;
            // The view follows when the caret would otherwise lie left of the first character
            // shown.
            if (insertpos_ < scrollpos_) setScrollPos(insertpos_);
        } else {
            sendCursorExitLeft();
        }
    }
    // A read-only field whose text fits has nothing to move, so the key stays unconsumed for
    // others.
    if (editable_ || scrollable_) {
        e.consume();
        repaintDirect();
    }
}

void CG::moveRight(KeyEvent& e) {
    if (scrollable_) {
        // The scroll end may date from an earlier paint, so it is worked out again before the
        // comparison.
        setMaxScrollEnd();
        if (scrollpos_ + 1 <= scrollend_)
            setScrollPos(scrollpos_ + 1);
        else
            sendCursorExitRight();
    }
    if (editable_) {
        if (insertpos_ < numchars_)
            ++insertpos_;
        else
            sendCursorExitRight();
    }
    if (editable_ || scrollable_) {
        e.consume();
        repaintDirect();
    }
}

void CG::goStart(KeyEvent& e) {
    // Already at the start, the key is not consumed; goEnd does the same at the end.
    if (insertpos_ <= 0 && scrollpos_ <= 0) return;
    if (scrollable_) setScrollPos(0);
    if (editable_) insertpos_ = 0;
    if (editable_ || scrollable_) {
        e.consume();
        repaintDirect();
    }
}

void CG::goEnd(KeyEvent& e) {
    if (insertpos_ >= numchars_ && scrollpos_ >= scrollend_) return;
    if (scrollable_) {
        setMaxScrollEnd();
        setScrollPos(scrollend_);
    }
    if (editable_) insertpos_ = numchars_;
    if (editable_ || scrollable_) {
        e.consume();
        repaintDirect();
    }
}

void CG::extendLeft(KeyEvent& e) {
    const IntArray& tb = tab();
    int show;
    if (hilite_) {
        if (histartpos_ == 0) return;
        // Entry histartpos_ - 2 is the left edge of the character before the selection. With
        // characters 10 wide and a selection from index 3, x is 20 and the new start is index 2.
        int x = histartpos_ >= 2 ? tb[histartpos_ - 2] : 0;
        show = histartpos_ - 1;
        if (hi1_ <= hi2_) {
            // setHiliteStart2 overwrites both edges, so the one to keep is saved first. Whichever
            // of the two is the left edge moves, so Shift+Left always widens the selection and
            // never narrows it.
            int old2 = hi2_;
            setHiliteStart2(x);
            setHiliteEnd2(old2);
        } else {
            int old1 = hi1_;
            setHiliteStart2(old1);
            setHiliteEnd2(x);
        }
    } else {
        if (insertpos_ == 0) return;
        // The selection starts from the caret: at position 3, with characters 10 wide, the edges
        // are 30 and 21, which selects just character 2. The caret itself does not move.
        setHiliteStart2(tb[insertpos_ - 1]);
        setHiliteEnd2(insertpos_ >= 2 ? tb[insertpos_ - 2] + 1 : 0);
        show = insertpos_ - 1;
    }
    // This repaints only a scrollable field, so the repaint below is still needed.
    setScrollToShow(show);
    e.consume();
    repaintDirect();
}

void CG::extendRight(KeyEvent& e) {
    const IntArray& tb = tab();
    if (hilite_) {
        if (hiendpos_ >= numchars_ - 1) return;
        int p = hiendpos_ + 1;
        // The mirror of extendLeft: the right edge moves to the end of character p, whether it is
        // the anchor or the moving edge.
        if (hi2_ >= hi1_) {
            int old1 = hi1_;
            setHiliteStart2(old1);
            setHiliteEnd2(tb[p]);
        } else {
            int old2 = hi2_;
            setHiliteStart2(tb[p]);
            setHiliteEnd2(old2);
        }
        setScrollToShow(p);
    } else {
        if (insertpos_ >= numchars_) return;
        // At caret position 2, with characters 10 wide, the edges are 20 and 30, which selects
        // character 2.
        setHiliteStart2(insertpos_ > 0 ? tb[insertpos_ - 1] : 0);
        setHiliteEnd2(tb[insertpos_]);
        setScrollToShow(insertpos_);
    }
    e.consume();
    repaintDirect();
}

void CG::selectToStart(KeyEvent& e) {
    if (hilite_) {
        // The rightmost edge is kept, so the existing selection is extended to the start of the
        // text and not replaced.
        int m = std::max(hi1_, hi2_);
        setHiliteStart2(0);
        setHiliteEnd2(m);
    } else if (insertpos_ > 0) {
        setHiliteStart2(0);
        setHiliteEnd2(tab()[insertpos_ - 1]);
    }
    if (scrollable_) setScrollPos(0);
    e.consume();
    repaintDirect();
}

void CG::selectToEnd(KeyEvent& e) {
    if (numchars_ > 0) {
        const IntArray& tb = tab();
        if (hilite_) {
            // Here the leftmost edge is kept, for the same reason.
            int m = std::min(hi1_, hi2_);
            setHiliteStart2(m);
            setHiliteEnd2(tb[numchars_ - 1]);
        } else if (insertpos_ < numchars_) {
            setHiliteStart2(insertpos_ > 0 ? tb[insertpos_ - 1] : 0);
            setHiliteEnd2(tb[numchars_ - 1]);
        }
    }
    if (scrollable_) {
        setMaxScrollEnd();
        setScrollPos(scrollend_);
    }
    e.consume();
    repaintDirect();
}

void CG::keyTyped(KeyEvent& e) {
    char16_t c = e.getKeyChar();
    if (c == KeyEvent::CHAR_UNDEFINED) return;
    bool control = lang::isControl(c);
    if (!editable_) {
        if (!control) doBeep();
        e.consume();
        return;
    }
    // Ctrl and Alt combinations insert nothing; keyReleased handles the Ctrl shortcuts.
    if (e.isAltDown() || e.isControlDown()) return;
    if (c == 10 || c == 13) {
        // The selection goes before the signal, so a receiver reading the text finds it already
        // removed.
        if (hilite_) deleteSelection();
        sendEnterSignalled();
        e.consume();
        return;
    }
    if (c == 8) {
        if (hilite_)
            deleteSelection();
        else
            deletePrevChar();
        e.consume();
        return;
    }
    // Other control characters, such as tab, stay unconsumed for whoever handles them next.
    if (control) return;
    // Both filters run before the selection is deleted, so a refused character leaves text and
    // selection untouched.
    if (numonly_ && !((c >= u'0' && c <= u'9') || (allowqm_ && c == u'?'))) {
        e.consume();
        doBeep();
        return;
    }
    if (!allowed_.isNull() && std::find(allowed_.begin(), allowed_.end(), c) == allowed_.end()) {
        e.consume();
        doBeep();
        return;
    }
    if (hilite_) deleteSelection();
    // The caret is switched on and the next tick skipped, so it stays visible while the user
    // types.
    ignoretick_ = true;
    paintcursor_ = true;
    insertChar(c);
    e.consume();
}

void CG::keyReleased(KeyEvent& e) {
    // The shortcuts act when the letter is released with Ctrl still held; releasing Ctrl first
    // cancels them.
    if (!e.isControlDown() || e.isAltDown() || e.isShiftDown()) return;
    switch (e.getKeyCode()) {
        case KeyEvent::VK_A:
            // Ctrl+A works as a toggle: with any selection present it clears it.
            if (!hilite_)
                selectAll();
            else
                selectNone();
            e.consume();
            repaintDirect();
            break;
        case 67:  // C
            copy();
            e.consume();
            break;
        case 88:  // X
            cut();
            e.consume();
            break;
        case 86:  // V
            paste();
            e.consume();
            break;
        default:
            break;
    }
}

// ---- mouse ----

void CG::processMouseEvent(MouseEvent& e) {
    // Presses, releases and clicks are handled here alone and do not reach the base class.
    switch (e.getID()) {
        case MouseEvent::MOUSE_PRESSED:
            mousePressed(e);
            break;
        case MouseEvent::MOUSE_RELEASED:
            mouseReleased(e);
            break;
        case MouseEvent::MOUSE_CLICKED:
            mouseClicked(e);
            break;
        default:
            AA::processMouseEvent(e);
            break;
    }
}

void CG::processMouseMotionEvent(MouseEvent& e) {
    if (e.getID() == MouseEvent::MOUSE_DRAGGED)
        mouseDragged(e);
    else
        AA::processMouseMotionEvent(e);
}

void CG::mousePressed(MouseEvent& e) {
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK) || !isEnabled()) return;
    if (editable_) dropPopups();
    if (!hasFocus()) requestFocus();
    // Asked again because the request may not have taken effect yet. Without the focus only the
    // insert position moves, and the old selection stays. The caret is switched on after the
    // request, since focusGained switches it off.
    if (hasFocus()) {
        setHiliteStart(e.getX());
        ignoretick_ = true;
        paintcursor_ = true;
    }
    setInsertX(e.getX());
    repaintDirect();
}

void CG::mouseClicked(MouseEvent& e) {
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK) || !isEnabled()) return;
    if (e.getClickCount() == 2)
        selectWordAt(e.getX());
    else if (e.getClickCount() == 3)
        selectAll();
}

void CG::mouseReleased(MouseEvent&) {
    stopScroll();
}

void CG::mouseDragged(MouseEvent& e) {
    int mods = e.getModifiers();
    if (!((mods & InputEvent::BUTTON1_MASK) || mods == 0) || !isEnabled()) return;
    int x = e.getX();
    if (scrolling_) {
        // While the timer scrolls, drags do not touch the selection. Coming back into the field
        // stops the timer, and the next drag selects again.
        if (x >= 0 && x <= getWidth()) stopScroll();
        return;
    }
    Insets in = getInsets();
    // The old edges are read before the update, so that the area covers both states: shrinking
    // from 20..50 to 20..30 must repaint up to 50 to erase the rest. Without a selection the edges
    // are -1, which the max below turns into 0.
    int s0 = getHiStartX(), e0 = getHiEndX();
    setHiliteEnd(x);
    setInsertX(x);
    int s1 = getHiStartX(), e1 = getHiEndX();
    int left = std::max(0, std::min(s0, s1));
    int right = std::min(std::max(e0, e1), getWidth() - in.left - in.right);
    repaintDirect(left + in.left, in.top + 1, right - left, getHeight() - in.top - in.bottom - 2);
    if (scrollable_) {
        if (x < 0)
            startScroll(LEFT);
        else if (x > getWidth())
            startScroll(RIGHT);
    }
}

}  // namespace vexomir
