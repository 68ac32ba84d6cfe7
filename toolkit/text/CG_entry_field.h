// toolkit/text/CG_entry_field.h - CG, the single-line entry field.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/event_timer.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// One line of 16-bit characters with a maximum length (0..32767), optionally restricted to
/// digits (and "?") or to a set of allowed characters, an insert position, a selection kept in
/// character indices and pixel offsets, and horizontal scrolling when the text is wider than
/// the field. Takes no children ("CG cannot have children").
///
/// Geometry: the width table (tab) holds, for each i, the pixel width of characters 0..i in the
/// field's font, built as a running sum of character advances; the text is drawn at exactly
/// those advances, so caret, selection and glyphs agree. Positions and widths are 32-bit.
///
/// Signals, to the receivers in the order added (a receiver added twice is told twice; ones
/// that died are skipped): TEXT_CHANGED after every change of the characters (user or setter),
/// MAX_CHARS_REACHED after an insertion that fills the field, CURSOR_EXIT_LEFT / _RIGHT at the
/// ends, all four silenced by setGenericReceiverEnabled(false); ENTER to the action receivers
/// when Enter is typed in an editable field, never silenced. Never TEXT_SET.
///
/// Refused input (a full field, a refused character, typing into a read-only field) beeps
/// through the window and changes nothing; outside a window nothing sounds.
///
/// Threads: event thread only. The cursor blinks from the root pane's timer (flipTextCursor);
/// scrolling while the pointer is dragged past an edge runs as an event-thread timer, one
/// character per 120 ms, that ends with the field.
class CG : public AA, public FocusListener, public KeyListener {
public:
    CG();
    /// The maximum is limited to 0..32767.
    explicit CG(int maxchars);
    const char* className() const override { return "CG"; }

    // ---- base operations ----
    void setEnabled(bool b) override;
    void invalidate() override;
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override;
    bool isFocusTraversable() override { return isEnabled(); }
    /// The border's insets, each side one more.
    Insets getInsets() override;
    void setEditable(bool b) override;
    /// On: pending 0; off: -1. A change of the colour shown repaints the whole field.
    void setPending(bool on) override;
    bool isPending() override { return pending_ >= 0; }
    bool getComponentPreferredSize(Dimension& out) override;
    void flipTextCursor() override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    // ---- configuration ----
    /// CENTER 0, LEFT 2 or RIGHT 4 (taken as 16 bits); anything else fails with
    /// "CG invalid horizontal alignment". Nothing is repainted.
    void setHorizontalAlignment(int a);
    void setUseSystemBackground(bool b);
    void setPendingAllowed(bool b);
    /// Turning it on beeps and empties a field that holds a non-digit (no signal, no repaint).
    void setNumericOnly(bool on) { setNumericOnly(on, false); }
    void setNumericOnly(bool on, bool question);
    /// A longer text is cut through setChars (with its TEXT_CHANGED).
    void setMaximumChars(int n);
    /// A copy; null removes the set. Applies to typing only.
    void setAllowedCharacters(const CharArray& chars);
    /// 0 the application font, 1 the label font; others 0. Takes effect at the next uiFonts.
    void setFontStyle(int s) { fstyle_ = (s == 0 || s == 1) ? s : 0; }

    // ---- receivers ----
    void addGenericReceiver(IR* r) { gl_.add(r); }
    void removeGenericReceiver(IR* r) { gl_.remove(r); }
    void setGenericReceiverEnabled(bool b) { i2enabled_ = b; }
    void sendTextEvent() { sendGeneric(IR::TEXT_CHANGED); }
    void sendMaxCharsReached() { sendGeneric(IR::MAX_CHARS_REACHED); }
    void sendCursorExitLeft() { sendGeneric(IR::CURSOR_EXIT_LEFT); }
    void sendCursorExitRight() { sendGeneric(IR::CURSOR_EXIT_RIGHT); }
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    void sendEnterSignalled();

    // ---- text (none of these repaints; callers repaint) ----
    String getText() const;
    String getTextTrimmed() const;
    /// Empty the field (TEXT_CHANGED).
    void setText() { setChars(); }
    void setChars() { setCharsImpl(CharArray(), false); }
    /// At most maxchars are taken; null empties. A numeric-only field refusing a character is
    /// left empty (with a beep). TEXT_CHANGED in every case.
    void setText(const String& s);
    void setChars(const CharArray& c) { setCharsImpl(c, false); }
    /// Keeps the caller's array while it is not edited; the first edit in place copies it, so
    /// the caller's text never changes under it.
    void setCharsNoCopy(const CharArray& c) { setCharsImpl(c, true); }
    /// A new array of exactly the characters.
    CharArray getChars() const;
    CharArray getCharsTrimmed() const;
    /// No blank (or control character) at either end: trimming would leave the text as it is.
    bool isTrimmed() const;
    /// Removes leading and trailing characters at or below U+0020 from the field itself (an edit:
    /// pending 0, TEXT_CHANGED when anything went); returns a copy of what is left.
    CharArray trimAndGetChars();
    int getLength() const { return numchars_; }
    /// -1 when not numeric-only, or when the text holds a non-digit ("?" or pasted text);
    /// otherwise the decimal value (0 when empty); past 2147483647 fails with NumberFormatError
    /// naming the text.
    int getValue() const;

    // ---- editing (these do not look at the editable flag) ----
    void insertChar(char16_t c);
    /// Inserts count characters of c from offset at the insert position, cut at the maximum
    /// (with a beep when the field is filled or would overflow). Control characters arrive as
    /// blanks: the field holds one line.
    void insertChars(const CharArray& c, int offset, int count);
    void deleteChars(int start, int count);

    // ---- editing through the user's rules (read-only fields refuse) ----
    /// Deletes the selection (named so because delete is a keyword).
    void deleteSelection();
    /// The selection to the window's user clipboard when it has one, else the system clipboard.
    void copy();
    void cut();
    /// The system clipboard's text at the insert position (not filtered).
    void insert();
    void paste();
    void paste(char16_t c);

    // ---- selection and position ----
    /// Field x (own coordinates) / text offset forms of the moving selection edge.
    void setHiliteEnd(int x);
    void setHiliteEnd2(int t);
    int getInsertPos() const { return insertpos_; }
    void selectAll();
    /// Clears the selection without repainting.
    void selectNone() {
        hilite_ = false;
        histartpos_ = -1;
    }

    Dimension getSizeFor(const String& s);
    Dimension getSizeFor(const BJ& b);
    Dimension getSizeFor(const CharArray& c);

    // ---- listeners (the field is its own) ----
    void focusGained(FocusEvent& e) override;
    void focusLost(FocusEvent& e) override;
    void keyPressed(KeyEvent& e) override;
    void keyTyped(KeyEvent& e) override;
    void keyReleased(KeyEvent& e) override;
    void mousePressed(MouseEvent& e);
    void mouseClicked(MouseEvent& e);
    void mouseReleased(MouseEvent& e);
    void mouseDragged(MouseEvent& e);

    // ---- state for tests and composite fields ----
    bool hasSelection() const { return hilite_; }
    /// First and last selected index (inclusive); -1 / 0 without a selection.
    int getSelectionStart() const { return histartpos_; }
    int getSelectionEnd() const { return hiendpos_; }
    int getScrollPos() const { return scrollpos_; }
    bool isScrollable() const { return scrollable_; }
    bool isScrolling() const { return scrolling_; }
    bool isCursorShown() const { return paintcursor_; }
    bool isEditable() const { return editable_; }
    bool takesTyping() override { return editable_ && isEnabled(); }
    int getHorizontalAlignment() const { return hor_; }
    /// The width table entry i (built first when stale).
    int tabAt(int i);
    /// The x (field coordinates) where text painting starts.
    int textOriginX();
    /// The x (field coordinates) of the caret column.
    int caretX();

protected:
    void checkAddable(AA*) override;

private:
    struct Origin {
        int x0, y0, w, h;
    };
    void sendGeneric(int code);
    void setCharsImpl(const CharArray& c, bool nocopy);
    void resetPositions();
    void changed();
    void unshare();
    void clampScroll();
    int checkNumeric(const CharArray& c, int n);
    void deletePrevChar();
    void deleteNextChar();
    int fieldToOffset(int x);
    void setInsertX(int x);
    int getInsertX();
    void doTable();
    const IntArray& tab();
    int charWidth(int i);
    void setHiliteStart(int x);
    void setHiliteStart2(int t);
    int getHiStartX();
    int getHiEndX();
    void selectWordAt(int x);
    void startScroll(int direction);
    void stopScroll();
    void scrollStep();
    int getScrolledCharsNum(int width);
    void setScrollPos(int p);
    void setScrollEnd(int width);
    void setMaxScrollEnd();
    void setScrollToShow(int p);
    void repaintFrom(int pos);
    /// Repaints the caret's one-pixel column where it stands now.
    void repaintCursor();
    Origin origin();
    int scrollOffset();
    void applyBackground(IH& ih);
    void moveLeft(KeyEvent& e);
    void moveRight(KeyEvent& e);
    void goStart(KeyEvent& e);
    void goEnd(KeyEvent& e);
    void extendLeft(KeyEvent& e);
    void extendRight(KeyEvent& e);
    void selectToStart(KeyEvent& e);
    void selectToEnd(KeyEvent& e);
    void repaintInner();

    CharArray text_;
    bool shared_ = false;  // text_ is the caller's array (setCharsNoCopy): copy before editing
    int numchars_ = 0;
    int maxchars_;
    bool numonly_ = false, allowqm_ = false;
    CharArray allowed_;
    IntArray tab_;  // null while stale
    IntArray keeptab_;
    int insertpos_ = 0;
    bool hilite_ = false;
    int hi1_ = 0, hi2_ = 0, histartX_ = 0, hiendX_ = 0, histartpos_ = -1, hiendpos_ = 0;
    bool scrollable_ = false;
    int scrollpos_ = 0, scrollend_ = 0;
    int pending_ = -1;
    bool pendingallowed_ = true, editable_ = true, i2enabled_ = true;
    bool showsPending() const { return pending_ >= 0 && pendingallowed_; }
    /// Marks the field pending from `at` on; answers whether the noted colour has just come on,
    /// which the whole field then shows.
    bool markPending(int at);
    /// Scrolls the text so that the caret's column shows (after typing past the right edge, or
    /// a wider font); answers whether the scroll position moved.
    bool showCaretColumn();
    SignalList<IR> gl_;
    SignalList<IT> al_;

    int hor_ = LEFT;
    int fstyle_ = 0;
    bool usesysbkd_ = false;
    Color notedcolor_;
    int caw_ = -1;
    int cursorht_ = 0;
    bool paintcursor_ = false, ignoretick_ = false;
    bool scrolling_ = false;
    int scrollincr_ = 0;
    EventTimer scrolltimer_;
};

}  // namespace vexomir
