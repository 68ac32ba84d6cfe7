// app/tools/RA_help_window.h - RA, the help, system message and user memo window: contents list and document
// page.
#pragma once

#include <string>

#include "app/model/PK_record_listener.h"
#include "app/navigator/PB_record_list.h"
#include "app/reports/output/PH_printer.h"
#include "app/tools/tool_window.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EJ_file_viewer.h"
#include "toolkit/util/BI_dot_formatter.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// One window class for three folders of text documents of the working folder, by type: 1 help
/// files ("HELP", formatted from their dot-command markup, "Stirpola Help"), 2 system message
/// files ("MSG", formatted, "Stirpola System Messages"), 3 user memo files ("USERMEMO", plain
/// text the user can add, edit and delete, "Stirpola User Memo Files"). Two cards: the contents
/// list (one line per document: the first eight characters of its name, two blanks, its first
/// line) with "View...", "Print...", for memos "Add User File" and "Delete User File", and
/// "Close"; and the document page with "Previous", "Next", "Return", for memos "Apply", "Reset"
/// and "Edit Mode". A memo being typed locks "Previous", "Next" and "Return" until applied or
/// reset; only an empty memo can be deleted; only a Yes answer deletes or applies. Every file
/// read or written lies inside its folder; a memo is written beside and renamed over, so a
/// failed save leaves the old file whole and says why; a memo that could not be read is never
/// written over. Closing with unapplied edits asks first. "Print..." prints the selected document
/// under its whole list entry through the printer `PH`, made at the first print and kept.
/// Made by the main frame (at most one per type; it listens to the window's closing and forgets
/// it); the window holds its parts; the contents list holds it as a receiver without owning it.
/// Event thread only.
class RA : public ToolWindow, public vexomir::IT, public vexomir::IR, public PK {
public:
    /// Fails with a RuntimeError "Invalid Help type specified (not 1-3)" for another type.
    explicit RA(int type = 1);
    ~RA() override;
    /// The stand-alone start: a help window (type 1) where the platform puts it, shown later.
    static vexomir::Ref<RA> startAlone();
    const char* className() const override { return "RA"; }

    /// Whether the window of `type` lists a file of this name: its length within the type's
    /// bounds, its upper-cased form beginning and ending with the type's texts ("HELP" and
    /// ".HLP" for help files).
    static bool listsName(int type, const vexomir::String& name);

    int type() const { return type_; }
    /// The index of the document on the document page.
    int bsel() const { return bsel_; }
    /// "1" (contents) or "2" (document).
    vexomir::String currentCard() const { return lc_->getCurrentName(); }

    void personSelected(const PJ& e) override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    /// Asks about unapplied memo edits first (Yes applies, No drops them, Cancel keeps the
    /// window open), then closes (hidden, disposed).
    void windowClosing(vexomir::WindowEvent& e) override;

    // ---- parts, for the frame and tests ----
    PB* contents() const { return pl_.get(); }
    vexomir::CL* heading() const { return cl1_.get(); }
    vexomir::EJ* viewer() const { return ej2_.get(); }
    vexomir::ED* editor() const { return ed2_.get(); }
    vexomir::CP* viewButton() const { return b1_view_.get(); }
    vexomir::CP* printButton() const { return b1_print_.get(); }
    /// The printer, once the first print made it; null before.
    PH* printer() const { return ph_.get(); }
    vexomir::CP* addButton() const { return b1_add_.get(); }
    vexomir::CP* deleteButton() const { return b1_delete_.get(); }
    vexomir::CP* closeButton() const { return b1_close_.get(); }
    vexomir::CP* previousButton() const { return b2_prev_.get(); }
    vexomir::CP* nextButton() const { return b2_next_.get(); }
    vexomir::CP* returnButton() const { return b2_return_.get(); }
    vexomir::CP* applyButton() const { return b2_apply_.get(); }
    vexomir::CP* resetButton() const { return b2_reset_.get(); }
    vexomir::CT* editBox() const { return b2_edit_.get(); }
    /// The lines the document page shows (viewer or editor).
    vexomir::Ref<vexomir::BP> shownLines() const;

    /// Value 2: the document on view is formatted again (after a theme walk); the others as
    /// every tool window takes them.
    void invokeIP(int value) override;

protected:
    void beforeShow() override;
    /// After a theme walk: a formatted document on view is formatted again for its new font
    /// and width, once the walk's layout is done (posted as `invokeIP(2)`).
    void uiCalc() override;

private:
    struct Kind {
        const char* folder;
        size_t minLen, maxLen;
        const char *begins, *ends, *heading, *title;
    };
    static const Kind& kind(int type);

    vexomir::Ref<vexomir::CP> button(const vexomir::String& caption, int action, char16_t mnemonic,
                                     bool enabled);
    vexomir::Ref<vexomir::CP> catalogueButton(int entry, int action, bool enabled);
    void buildContentsPage();
    void buildDocumentPage();
    void primeFormatter();
    vexomir::Font documentFont() const;
    void setList();
    /// The document path of entry i: inside the type's folder, or null.
    vexomir::String entryPath(int i) const;
    /// Shows document `bsel` (by type); sets "Previous" and "Next".
    void showDocument();
    void formatInto(const vexomir::String& path, bool viewer);
    /// A help or message document is on the document page.
    bool formattedOnView() const;
    /// Draws the document component's text at once.
    void repaintDocument();
    void clearDocument();
    void select();
    void print();
    void step(int by);
    void goBack();
    // memos
    void nwf();
    void deleteMemo();
    /// Writes the memo's edits; false (and told) when not written.
    bool applyMemo(bool refocus);
    void resetMemo();
    void editModeChanged();
    void afterApplyButtons();
    /// Puts the entry into the list at its place and selects it.
    void mergeAndSelect(const vexomir::String& entry);
    int showConfirm(int n, const std::vector<vexomir::String>& args);
    void showInfo(int n, const std::vector<vexomir::String>& args);
    void showProblem(const std::string& title, const std::string& text);

    int type_;
    vexomir::AA* con_ = nullptr;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<vexomir::CA> ea1a_, ea1b_, ea1c_, ea1e_, ea1f_, ea2a_, ea2c_;
    vexomir::Ref<vexomir::CL> cl1_;
    vexomir::Ref<PB> pl_;
    vexomir::Ref<vexomir::EJ> ej2_;
    vexomir::Ref<vexomir::ED> ed2_;
    vexomir::Ref<vexomir::CP> b1_view_, b1_print_, b1_add_, b1_delete_, b1_close_, b2_prev_, b2_next_,
        b2_return_, b2_apply_, b2_reset_;
    vexomir::Ref<vexomir::CT> b2_edit_;
    vexomir::BI bi_;
    vexomir::Ref<PH> ph_;
    int bsel_ = 0;
    bool memoRead_ = false;     // the memo on the page was read whole from its file
    vexomir::String memoPath_;  // and this is its file
    bool inEditBox_ = false;    // the Edit Mode box is being re-ticked from here
};

}  // namespace stirpola
