// toolkit/text/CI_text_area.h - CI, the multi-line editable text area with word wrap.
#pragma once

#include <memory>
#include <string>

#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/text_rows_view.h"
#include "toolkit/util/BD_text_document.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/BV_word_wrap.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// A document of rows (BD) shown one row per line, kept wrapped to the component's width as the
/// user types: a row that grows past the wrap width (width less insets less 4) gives its last
/// word to the next row and the rest of that paragraph (up to the next empty or blank row) is
/// laid out again; Enter, and Backspace or Delete joining rows, lay out the paragraph from the
/// insertion row the same way; `reflow` lays out the whole text to the width. Only the edited
/// paragraph is touched, so typing costs the same in a note of any length.
///
/// Signals to the generic receivers (each held once; silenced by setGenericReceiverEnabled):
/// TEXT_SET after every text replacement, TEXT_CHANGED after every edit, append, conc and
/// setCurrentPos, LINE_COUNT_CHANGED when the row count changed while showing (once per edit);
/// Enter sends TEXT_CHANGED, then ENTER to the action receivers (held as often as added, never
/// silenced). Receivers are not owned; dead ones are skipped.
///
/// Line ends: CR LF, CR and LF each end one line, in set texts and in pasted ones. Pasted text
/// keeps its line breaks as rows only when new lines are allowed; otherwise its control
/// characters arrive as blanks. A row holds at most 32767 characters: what does not fit is
/// dropped with a beep. No children ("CI cannot have children"). Event thread only; the cursor
/// blinks from the root pane's timer.
class CI : public TextRowsView, public IR {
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
    void setAllowNewLines(bool b) {
        lines_->setAllowNewLines(b);
        allownl_ = b;
    }
    void flipTextCursor() override;
    void uiColors(IH& ih) override;
    void uiCalc() override {}
    int getDataSize() const override { return lines_->size(); }

    // ---- text in ----
    void setText() { setChars(); }
    void setChars();
    /// One row (null: one empty row); with new lines allowed, each line end starts a row.
    void setText(const String& s);
    void setChars(const CharArray& c) { setText(c.isNull() ? String() : String::fromChars(c)); }
    /// One row per element, copied; no elements give no rows.
    void setText(const BE& list);
    void setChars(const LineListBase& list);
    void setChars(const BD& doc);
    /// The text becomes a single empty row replaced, or a new last row.
    void append(const String& s);
    void append(const CharArray& c) { append(c.isNull() ? String("") : String::fromChars(c)); }
    void append(const BE& list);
    void append(const BD& doc);
    void append(const LineListBase& list);
    void conc(const String& s);
    void conc(const CharArray& c) { conc(c, 0); }
    void conc(const CharArray& c, int from);

    // ---- text out ----
    CharArray getChars(int row) const;
    Ref<BD> getCharsBD() const { return lines_->getBD(); }
    Ref<BH> getCharsBH() const;
    Ref<BP> getCharsBP() const;
    Ref<BE> getTextBE() const;
    int getLength() const;
    /// Empties the text, reads the file's UTF-8 lines (CR LF one end), repaints; null on success.
    std::shared_ptr<Error> read(const String& name);
    std::shared_ptr<Error> write(const String& name);

    // ---- position ----
    /// Row limited to the rows; a column at or past the row's end goes before its last character.
    void setCurrentPos(const AN& p);

    // ---- editing ----
    void insertChar(char16_t c);
    void deleteSelection();
    void cut();
    /// The system clipboard's text at the insertion point.
    void insert();
    void paste();
    void paste(char16_t c);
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
    void genericSignalled(Object* source, int code) override;

    // ---- listeners ----
    void keyTyped(KeyEvent& e) override;
    void keyPressed(KeyEvent& e) override;
    void keyReleased(KeyEvent& e) override;

    /// The document itself (for tests and owners that read it).
    const BD& document() const { return *lines_; }
    bool isCursorShown() const { return paintcursor_; }

protected:
    void checkAddable(AA*) override;
    CharArray rowChars(int r) const override { return lines_->get(r); }
    int rowLength(int r) const override { return lines_->getLength(r); }
    String copyRows(int r1, int c1, int r2, int c2) override { return lines_->copyChars(r1, c1, r2, c2); }
    Color bodyBackground() override;
    bool cursorShown() const override { return editable_ && paintcursor_ && isEnabled(); }
    bool dropsPopupsOnPress() const override { return editable_; }
    bool movesOnPress() const override { return editable_; }
    bool wholeRepaintOnPress() const override { return editable_; }

private:
    class Batch;
    template <class Fill>
    void replaceText(Fill fill);
    /// Inserts LF-ended text at the insertion point (each LF a new row); true when a row was cut.
    bool insertText(const std::u16string& t);
    void newline();
    /// Backspace (before) or Delete: joined rows are laid out again from the insertion row.
    void deleteAdjacent(bool before);
    bool checkWrap();
    void reformat(int start);
    /// Whether the layout from row `next` on is unchanged by a window whose output is `out`.
    bool settles(const BD& out, int next);
    void replaceRows(int start, int end, const BD& with);
    void repaintParent();
    /// The edit's marks: no selection, stale widths, pending. Answers whether the noted colour
    /// has just come on, which the whole area then shows.
    bool edited();
    bool showsPending() const { return pending_ && pendingallowed_; }
    /// Scrolls the insertion row into view after an edit.
    void showCaretRow();

    Ref<BD> lines_;
    bool editable_ = true, pending_ = false, pendingallowed_ = true, allownl_ = false;
    Color notedcolor_;
    std::unique_ptr<BV> bv_;
    SignalList<IR> gl_;
    bool i2enabled_ = true;
    SignalList<IT> al_;
    int bulk_ = 0;  // document events are gathered while above 0
    bool countchanged_ = false;
};

}  // namespace vexomir
