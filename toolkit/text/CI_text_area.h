// toolkit/text/CI_text_area.h - CI, the multi-line editable text area: lines kept as typed, shown
// wrapped to the area's width.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/font_metrics.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/text_rows_view.h"
#include "toolkit/util/BD_text_document.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// The text is a list of lines, exactly as they were set and typed: a line ends only where a
/// line of the set text ended or where the user pressed Enter. The area shows each line wrapped
/// to its width (the width less the insets): a row ends after the last blank that still
/// fits, or inside a word that does not fit on a row by itself; blanks at a row's end may run
/// past the edge, as nothing of them shows. Wrapping is for the eye only: no width, font or
/// scroll position ever changes the lines. Tabs and other control characters are kept in the
/// lines and drawn as blanks.
///
/// Positions: the insertion point, the selection, the mouse and the keys work on the rows as
/// shown (the view's rows); a selection by Shift keys or a drag runs over rows and lines as the
/// insertion point does, and what is highlighted is what is copied, cut and replaced;
/// getCurrentPos, setCurrentPos, getInsertPos, getChars and the text
/// out are in lines. An edit is made on the lines at the insertion point and only the edited
/// lines are wrapped again, so typing costs the same in a note of any length.
///
/// Signals to the generic receivers (each held once; silenced by setGenericReceiverEnabled):
/// TEXT_SET after every text replacement, TEXT_CHANGED after every edit, append, conc and
/// setCurrentPos, LINE_COUNT_CHANGED when an edit or a text set changed the number of rows shown
/// while showing (a new width or font, which changes no line, tells nothing);
/// Enter sends TEXT_CHANGED, then ENTER to the action receivers (held as often as added, never
/// silenced). Receivers are not owned; dead ones are skipped.
///
/// Line ends: CR LF, CR and LF each end one line, in set texts and in pasted ones. Pasted text
/// keeps its line breaks as lines only when new lines are allowed; otherwise its line breaks and
/// control characters other than tabs arrive as blanks. Typing and pasting never make a line
/// longer than 32767 characters (what does not fit is dropped with a beep); a longer line that
/// was set is kept whole. No children ("CI cannot have children"). Event thread only; the
/// cursor blinks from the root pane's timer.
class CI : public TextRowsView {
public:
    CI() : CI(LEFT, false) {}
    explicit CI(int hor) : CI(hor, false) {}
    CI(int hor, bool bold);
    const char* className() const override { return "CI"; }

    // ---- base operations ----
    void setEnabled(bool b) override;
    void setEditable(bool b) override;
    bool isEditable() const { return editable_; }
    bool takesTyping() override { return editable_ && isEnabled(); }
    /// A change of the colour shown repaints the whole area.
    void setPending(bool b) override;
    bool isPending() override { return pending_; }
    void setPendingAllowed(bool b);
    void setAllowNewLines(bool b) { allownl_ = b; }
    void flipTextCursor() override;
    void uiColors(IH& ih) override;
    void uiCalc() override {}
    /// The number of rows shown.
    int getDataSize() const override { return static_cast<int>(rows_.size()); }

    // ---- text in ----
    void setText() { setChars(); }
    void setChars();
    /// One line (null: one empty line); with new lines allowed, each line end starts a line.
    void setText(const String& s);
    void setChars(const CharArray& c) { setText(c.isNull() ? String() : String::fromChars(c)); }
    /// One line per element, copied as it is; no elements give no lines.
    void setText(const BE& list);
    void setChars(const LineListBase& list);
    void setChars(const BD& doc);
    void setLines(std::vector<std::u16string> lines) { replaceText(std::move(lines)); }
    /// The text becomes a single empty line replaced, or a new last line.
    void append(const String& s);
    void append(const CharArray& c) { append(c.isNull() ? String("") : String::fromChars(c)); }
    void append(const BE& list);
    void append(const BD& doc);
    void append(const LineListBase& list);
    void conc(const String& s);
    void conc(const CharArray& c) { conc(c, 0); }
    void conc(const CharArray& c, int from);

    // ---- text out (lines) ----
    int getLineCount() const { return static_cast<int>(text_.size()); }
    /// A copy of the line; an empty array past the last line.
    CharArray getChars(int line) const;
    const std::vector<std::u16string>& lines() const { return text_; }
    Ref<BD> getCharsBD() const;
    Ref<BH> getCharsBH() const;
    Ref<BP> getCharsBP() const;
    Ref<BE> getTextBE() const;
    int getLength() const;
    /// Empties the text, reads the file's UTF-8 lines (CR LF one end), repaints; null on success.
    std::shared_ptr<Error> read(const String& name);
    std::shared_ptr<Error> write(const String& name);

    // ---- positions ----
    /// The insertion point as (line, column in the line).
    AN getCurrentPos() const { return lineAt(curr_); }
    int getInsertPos() const { return lineAt(curr_).col; }
    /// The row shown with the insertion point.
    int getCaretRow() const { return curr_.row; }
    /// (line, column): the line limited to the lines; a column at or past the line's end goes
    /// before its last character.
    void setCurrentPos(const AN& p);
    /// The (line, column) of a shown (row, column), and the shown row and column of a (line,
    /// column): a column where a line's rows meet is shown at the start of the later row.
    AN lineAt(const AN& row) const;
    AN rowAt(const AN& line) const;
    /// The first row the line is shown on (the row count past the last line).
    int firstRowOf(int line) const;
    /// The characters shown on row r (control characters as blanks), for tests and owners.
    std::u16string rowText(int r) const;
    /// The line shown at the top of the portal, and a scroll that brings a line's first row
    /// there (as far as the text allows).
    int getFirstShowingLine();
    void setFirstShowingLine(int line);

    // ---- editing ----
    void insertChar(char16_t c);
    void deleteSelection();
    void cut();
    /// The system clipboard's text at the insertion point.
    void insert();
    void paste();
    void paste(char16_t c);
    /// Each paragraph (lines up to a blank line, an indented line or a word beginning with "-")
    /// joined into one line, words one blank apart; a text set (TEXT_SET).
    void reflow() override;
    /// The text area cannot be searched.
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

    // ---- receivers ----
    void addGenericReceiver(IR* r);
    void removeGenericReceiver(IR* r) { gl_.remove(r); }
    void setGenericReceiverEnabled(bool b) { i2enabled_ = b; }
    void sendTextSignal(int code);
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    void sendEnterKeyed();

    // ---- listeners ----
    void keyTyped(KeyEvent& e) override;
    void keyPressed(KeyEvent& e) override;
    void keyReleased(KeyEvent& e) override;

    bool isCursorShown() const { return paintcursor_; }

protected:
    void checkAddable(AA*) override;
    CharArray rowChars(int r) const override { return rows_[static_cast<size_t>(r)]; }
    int rowLength(int r) const override { return rows_[static_cast<size_t>(r)].length(); }
    String copyRows(int r1, int c1, int r2, int c2) override;
    Color bodyBackground() override;
    bool cursorShown() const override { return editable_ && paintcursor_ && isEnabled(); }
    bool dropsPopupsOnPress() const override { return editable_; }
    bool movesOnPress() const override { return editable_; }
    bool wholeRepaintOnPress() const override { return editable_; }
    void layoutChanged() override;
    /// Along the line: a place where two rows of a line meet is passed once, a letter beyond
    /// the 16-bit range whole.
    bool stepAlong(bool right) override;
    bool samePlace(const AN& a, const AN& b) const override;
    bool endsLine(int r) const override {
        return r + 1 >= getDataSize() || rowline_[static_cast<size_t>(r + 1)] != rowline_[static_cast<size_t>(r)];
    }
    /// The component asks for the width of its widest line, so that a layout that gives it
    /// what it asks for shows every line on a row of its own; a portal's view asks for the
    /// widest row shown, as the rows follow the portal's width.
    int textWidth(bool portal) override;

private:
    void replaceText(std::vector<std::u16string> lines);
    /// A text's lines: split at its line ends where new lines are allowed, else one line; at
    /// least one.
    std::vector<std::u16string> textLines(const String& s) const;
    /// Replaces the text from a to b (lines and columns, a not after b) with t, whose LFs end
    /// lines, wraps the lines it touched again and puts the insertion point after t. Typing and
    /// pasting never grow a line past 32767 characters: what does not fit is left out. True
    /// when something was left out.
    bool replaceRange(AN a, AN b, const std::u16string& t);
    /// The shown rows of lines [first, first + was) replaced by those of [first, first + now).
    void layoutLines(int first, int was, int now);
    void layoutAll();
    FontMetrics wrapMetrics() const;
    /// The end of the row of line s that starts at `start` (the line's length for its last).
    int rowEnd(const std::u16string& s, int start, const FontMetrics& fm) const;
    /// The starts of the rows line s is shown on.
    void rowStarts(const std::u16string& s, std::vector<int>& out, const FontMetrics& fm) const;
    static int charsWidth(const std::u16string& s, size_t from, size_t to, const FontMetrics& fm);
    /// The line's width is now `width`: the widest line follows.
    void widthOfLine(int line, int width);
    /// One line was edited: [from, oldEnd) of it is now [from, newEnd), its width changed by
    /// widthDelta. Its rows are wrapped again from the row before the edit until they meet its
    /// old rows again.
    void relayoutEdit(int line, int from, int oldEnd, int newEnd, int widthDelta);
    CharArray shownChars(const std::u16string& s, int from, int to) const;
    /// After the rows changed: sizes, and a signal when their number changed, unless only the
    /// width or the font did (`signal` false: the text is as it was, so nothing tells of it).
    void rowsChanged(int before, bool signal = true);
    void newline();
    /// Backspace (before) or Delete: the character, or the line end, next to the insertion point.
    void deleteAdjacent(bool before);
    /// The edit's marks (no selection, stale widths, pending), its signal when asked, the rows
    /// it touched drawn again (all of them when their number or the colour changed), the
    /// caret's row shown. `before` is the row count before the edit.
    void edited(int before, bool signal);
    void appendLines(std::vector<std::u16string> add, bool intoEmpty);
    void concText(const std::u16string& t);
    bool showsPending() const { return pending_ && pendingallowed_; }

    std::vector<std::u16string> text_;
    std::vector<CharArray> rows_;        // the characters shown on each row
    std::vector<int> rowline_, rowstart_;  // each row's line and the column it starts at
    int wrapwidth_ = 0;                  // the width the rows were wrapped to (0 none)
    Font layoutfont_;                    // and the font
    int editfirst_ = 0, editrows_ = 0;   // the rows the last wrap of edited lines made
    std::vector<int> linewidth2_;        // each line's width in the font, unwrapped
    int widestline_ = -1, widestwidth_ = 0;  // the widest line and its width (-1: look again)
    bool editable_ = true, pending_ = false, pendingallowed_ = true, allownl_ = false;
    Color notedcolor_;
    SignalList<IR> gl_;
    bool i2enabled_ = true;
    SignalList<IT> al_;
};

}  // namespace vexomir
