// toolkit/composites/ED_notes_editor.h - ED, the notes editor panel: a text area in a scroll pane with Apply,
// Reset, Reflow or Log buttons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {

/// A text area (CI) in a scroll pane with a vertical bar, under an optional titled border, with
/// one of five arrangements: 1 read-only for good, 2 read-only until setEditable(true), 3
/// "Apply Changes" and "Reset" (both shown pending while enabled), 4 those two and "Reflow", 5
/// "Log Date/Time". It keeps the text last set, loaded or applied, which "Reset" restores. The
/// lines are kept as they were given and typed: the area wraps them for showing only, so no
/// width or font changes them, and a list given to a set is only read.
///
/// Files: loadFile keeps the file name only when the read succeeded, so a later saveFile never
/// overwrites a file that was not read; text files are UTF-8 lines, CR LF one end. Failures are
/// returned, never raised.
///
/// Owns its parts; the owner's receiver (i2, may be null, not owned) is registered with the text
/// area after the panel, so it hears the area's signals (with the area as source) after the
/// panel has reacted. The panel sends no signal of its own. Event thread only.
class ED : public AA, public IR, public IT {
public:
    ED(bool border, const String& title, int type, IR* i2);
    ED(bool border, const String& title, int type) : ED(border, title, type, nullptr) {}
    ED(int type, IR* i2) : ED(false, String(""), type, i2) {}
    const char* className() const override { return "ED"; }

    void setEnabled(bool b) override;
    /// Nothing in arrangement 1; otherwise the area's, and the portal takes its background.
    void setEditable(bool b) override;
    void setPending(bool b) override { ci_->setPending(b); }
    bool isPending() override { return ci_->isPending(); }

    EM* getEM() const { return em_.get(); }
    AA* getPortal() const { return em_->getPortal(); }
    CI* getCI() const { return ci_.get(); }
    int getLength() const { return ci_->getLength(); }
    void setAllowNewLines(bool b) { ci_->setAllowNewLines(b); }
    void setDrawRules(bool b) { ci_->setDrawRules(b); }
    void setPendingAllowed(bool b) { ci_->setPendingAllowed(b); }
    /// The line shown at the top, cut to 16 bits; a scroll that brings a line's first row there.
    int getFirstShowingRow() { return static_cast<int16_t>(ci_->getFirstShowingLine()); }
    void setFirstShowingRow(int line) { ci_->setFirstShowingLine(line); }
    /// The insertion point to (line, column).
    void setPos(int row, int col) { ci_->setCurrentPos(AN(row, col)); }
    int getRow() const { return ci_->getCurrentPos().row; }
    int getCol() const { return ci_->getCurrentPos().col; }

    // ---- files ----
    void setDirectory(const String& d) { dir_ = d.isNull() ? String("") : d; }
    /// Null or empty does nothing. The name is kept only when the read succeeded (otherwise no
    /// file is named); the text read (all of it, or what came before the failure) becomes the
    /// saved text either way.
    std::shared_ptr<Error> loadFile(const String& name);
    /// Nothing without a file loaded.
    std::shared_ptr<Error> saveFile();
    /// The file name stays.
    std::shared_ptr<Error> saveFileAs(const String& name);
    void closeFile() { filename_ = String(""); }
    const String& getFileName() const { return filename_; }

    /// "cut", "copy", "paste", "selectall" (exactly); others do nothing.
    void editAction(const String& cmd);

    // ---- text ----
    /// The string's lines (LF, CR LF or CR each end one); null appends nothing.
    void append(const String& s);
    void append(const CharArray& c);
    void append(const BE* list);
    void append(const BD* list);
    void append(const LineListBase* list);
    void conc(const String& s) { ci_->conc(s); }
    void conc(const CharArray& c) { ci_->conc(c); }
    void conc(const CharArray& c, int from) { ci_->conc(c, from); }
    void cancelApplyReset();
    void setText() { setChars(); }
    void setText(const String& s);
    void setText(const BE* list);
    void setChars();
    /// One line per line of the list, copied as it is; the list is only read.
    void setChars(const BD* doc);
    void setChars(const LineListBase* list);
    void setCharsNoCopy(const BD* doc) { setChars(doc); }
    void setCharsNoCopy(const LineListBase* list) { setChars(list); }
    Ref<BD> getCharsBD() const { return ci_->getCharsBD(); }
    Ref<BH> getCharsBH() const { return ci_->getCharsBH(); }
    Ref<BP> getCharsBP() const { return ci_->getCharsBP(); }
    String getHilitedString() { return ci_->getHilitedString(); }
    bool hasBeenChanged() const { return changed_; }
    /// The text "Reset" restores.
    const std::vector<std::u16string>& getSavedText() const { return currtext_; }
    /// Shows a copy of the lines (none: an empty text) as a text set does and remembers what it
    /// showed. For an owner whose lines stay its own while they are only looked at.
    void showChars(const LineListBase* list);
    /// True while the area holds the lines the last showChars showed: nothing typed, pasted,
    /// appended, logged or reflowed since, or all of it undone, and no other text set, clear or
    /// file load since. "Apply Changes" and "Reset" keep what was shown. An owner saves nothing
    /// back while this holds, so a record looked at keeps its lines and its stamps.
    bool isAsShown() const;

    void addGenericReceiver(IR* r) { ci_->addGenericReceiver(r); }
    void removeGenericReceiver(IR* r) { ci_->removeGenericReceiver(r); }
    void setGenericReceiverEnabled(bool b);
    void genericSignalled(Object* source, int code) override;
    void actionSignalled(Object* source, int action) override;

    CP* getApplyButton() const { return b_apply_.get(); }
    CP* getResetButton() const { return b_reset_.get(); }
    CP* getReflowButton() const { return b_reflow_.get(); }
    CP* getLogButton() const { return b_logdt_.get(); }

private:
    Ref<CP> addButton(const char* text, int action, char16_t mnemonic);
    template <class Get>
    void takeLines(int n, Get get);
    void setLines(std::vector<std::u16string> lines);
    void appendLines(const std::vector<std::u16string>& lines);
    void enableApplyReset(bool b);
    void refocus(AA* previous);

    int type_;
    Ref<CA> ea_;
    Ref<EM> em_;
    Ref<CI> ci_;
    Ref<CP> b_apply_, b_reset_, b_reflow_, b_logdt_;
    bool changed_ = false;
    bool i2enabled_ = true;
    String dir_{""}, filename_{""};
    std::vector<std::u16string> currtext_;
    std::optional<std::vector<std::u16string>> shown_;  // the lines of the last showChars; none after any other set
    AN currpos_;
};

}  // namespace vexomir
