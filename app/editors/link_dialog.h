// app/editors/link_dialog.h - LinkDialog, the base of the link dialogs: the current record beside the
// records of one other kind, linked and unlinked at once, with cross-reference marks.
#pragma once
#include <chrono>
#include "app/edit/record_edits.h"
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// A card of its host's card layout showing one record of the open file (the current record,
/// the one line of the left list) beside every record of one other kind (the available list).
/// Link and Unlink take effect at once in both records through the edit service (both stamped,
/// RECORD_LINKED or RECORD_UNLINKED with the dialog as source, the current record first); the
/// dialog holds no pending edits. Members say which kind, which list of the current record
/// holds the link, and their texts.
///
/// The records are held by id (the selected lines' leading ids) and looked up at each action;
/// after a message box they are looked up again. The "Cross-Reference" box follows the
/// program-wide switch of the member (FrameOptions::xrefr5 for the notes and task dialogs) and
/// marks the linked rows of both lists.
///
/// A member whose available list may be long fills it a run of rows at a time
/// (fillAvailable): the first run where the fill starts, the rest in slices of about 25 ms on
/// a timer, so that the window shows the dialog and answers while a list of a million records
/// fills; the marks come once the list is whole. A record added or deleted meanwhile starts the
/// fill again at its next slice (the ids are gathered along the store's own lists).
///
/// Ownership: the host's container owns the dialog; the dialog owns its widgets and holds the
/// card layout and the store weakly; it stays a record listener of the store from setFile on, so
/// its available list follows records added, changed and deleted elsewhere. Event thread only.
class LinkDialog : public vexomir::AA, public PK, public vexomir::IT {
public:
    ~LinkDialog() override;

    /// Moves the listener registration, empties the current-record list and refills the
    /// available list; both selections become -1.
    void setFile(PL* store);
    PL* getFile() const { return pl_.get(); }
    /// Shows a current record: the host's path text, its type letter and its line (id, a
    /// blank, its title).
    void setText(const vexomir::String& path, char16_t type, const vexomir::CharArray& line);
    /// Sets the box (and with it the switch and the marks).
    void doXref5(bool on);
    bool changePending() const { return false; }
    /// True while the available list is still being filled.
    bool filling() const { return running_; }
    /// The time of a fill's first run and of each later slice: 10 and 25 ms unless set (0 makes
    /// every slice one run of rows). On the virtual clock of the headless tests a fill is whole
    /// at once unless times were set; resetRunTimes goes back to that.
    static void setRunTimes(std::chrono::milliseconds first, std::chrono::milliseconds later);
    static void resetRunTimes();

    void actionSignalled(vexomir::Object* source, int action) override;
    /// A view-only dialog links and unlinks nothing.
    void uiCalc() override;
    void personSelected(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;

    PB* currentList() const { return pl51_.get(); }
    PB* availableList() const { return pl52_.get(); }
    vexomir::CP* linkButton() const { return link_.get(); }
    vexomir::CP* unlinkButton() const { return unlink_.get(); }
    vexomir::CP* returnButton() const { return return_.get(); }
    vexomir::CT* xrefBox() const { return xref_.get(); }
    vexomir::CL* caption() const { return ce5a_.get(); }
    vexomir::CM* corner() const { return ce5b_.get(); }
    vexomir::CM* pathLabel() const { return nav_.get(); }

protected:
    LinkDialog(vexomir::LC* lc, bool viewonly, const char* code);
    /// The kind of the available records.
    virtual char16_t itemType() const = 0;
    /// Where the current record keeps the link.
    virtual RecordEdits::Place place() const = 0;
    /// The current record's list of linked ids as it stands (empty: none yet).
    virtual const BB& linkedIds(const PA& current) const = 0;
    /// The title on the path line ("Link Notes Record").
    virtual const char* pathTitle() const = 0;
    /// What follows the type name in the caption (" to a Notes Record").
    virtual const char* captionTail() const = 0;
    /// Refills the available list from f.store a run of rows at a time: the first call (f new)
    /// empties the list, each call adds rows until `until` (one run at least) and gives true
    /// once the list is whole. A short list may be made whole at the first call.
    virtual bool fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) = 0;
    /// Whether setFile fills the available list (else it leaves it empty, for setText to fill).
    virtual bool fillsOnSetFile() const { return true; }
    /// Starts the available list's fill (fillAvailable), its first run now, the rest on a
    /// timer; a fill under way is dropped.
    void startFill(PL* store);
    /// Drops a fill under way (the rows in stay).
    void stopFill();
    /// True when an item may be linked (the task dialog refuses sub-tasks).
    virtual bool linkable(const PA& item) const;
    /// The program-wide switch of the box.
    virtual bool& crossReference() const;

    // ---- what the other members of the family change ----
    /// The title the available list holds ("Available Notes Records").
    virtual vexomir::String availableTitle() const;
    /// The verdict on the selected pair: 0 neither, 1 Link, 2 Unlink. By default 2 when the
    /// item's refby names the current record, else 1 when it is linkable, else 0.
    virtual int verdict(const PA& current, const PA& item) const;
    /// Shows a verdict (-1: no pair selected) beyond the buttons; nothing by default.
    virtual void verdictShown(int verdict);
    /// Link of the looked-up pair, after the selection test (message 101); true when linked.
    /// By default: message 134 for a pair the current record's list already holds, then the
    /// edit service's link at place().
    virtual bool linkPair(PA& current, PA& item);
    /// Unlink of the looked-up pair; true when unlinked. By default when the current record's
    /// list holds the item.
    virtual bool unlinkPair(PA& current, PA& item);
    /// Marks the available rows linked with the current record (the list is cleared first).
    virtual void markAvailable(const PA& current);
    /// Marks the current-record rows linked with the selected item (the list is cleared first).
    virtual void markCurrent(const PA& item);
    /// Whether marks are shown: the switch by default.
    virtual bool marking() const;
    /// Whether a record event about r concerns the available list: r is of itemType().
    virtual bool follows(const PA& r) const;
    /// The line of an available record built on a record event: id, a blank, title.
    virtual vexomir::CharArray eventLine(const PA& r) const;
    /// What Return does beyond going back and emptying the current side; nothing by default.
    virtual void returned();
    /// The run-log text in front of an unrecognised action code.
    virtual vexomir::String logText() const;

    // ---- the pieces of setText the members put together ----
    /// The path line: the host's path, " / " and pathTitle().
    void showPath(const vexomir::String& path);
    /// The current-record list takes the line as its only line.
    void showCurrentLine(const vexomir::CharArray& line);
    /// Row 0 of the current side selected, the available side cleared, both buttons disabled,
    /// the box taken from the switch.
    void startPair();
    /// Recomputes both lists' marks and repaints them.
    void remark();

    /// The selected records, looked up now; null when a side has none or it is gone.
    vexomir::Ref<PA> current() const;
    vexomir::Ref<PA> item() const;
    PL* store() const { return pl_.get(); }
    vexomir::LC* cardLayout() const { return lc_.get(); }
    /// The column above the lists (the caption row and the button row); a member adds a row.
    vexomir::CA* topBlock() const { return ea5a_.get(); }
    int currentSelection() const { return pl51sel_; }
    int availableSelection() const { return pl52sel_; }
    void clearAvailableSelection() { pl52sel_ = -1; }
    const vexomir::String& code() const { return code_; }
    bool viewOnly() const { return viewonly_; }

private:
    void fillMore(std::chrono::steady_clock::time_point until);
    void buttons(bool selectionCleared);
    void xrefto52();
    void xrefto51();
    void link();
    void unlink();
    /// Link or Unlink of the selected pair, then the buttons, the verdict and the marks.
    void act(bool linking);

    vexomir::String code_;
    vexomir::WeakRef<vexomir::LC> lc_;
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int pl51sel_ = -1, pl52sel_ = -1;
    vexomir::Ref<vexomir::CA> ea5a_;
    vexomir::Ref<vexomir::CL> ce5a_;
    vexomir::Ref<vexomir::CM> ce5b_, nav_;
    vexomir::Ref<PB> pl51_, pl52_;
    vexomir::Ref<vexomir::CP> link_, unlink_, return_;
    vexomir::Ref<vexomir::CT> xref_;
    GlobalListFill fill_;
    bool running_ = false, restart_ = false;
    int generation_ = 0;
};

/// "Link Notes Record": the current record with notes records (its noteid).
class RN : public LinkDialog {
public:
    RN(vexomir::LC* lc, bool viewonly) : LinkDialog(lc, viewonly, "RN") {}
    const char* className() const override { return "RN"; }

protected:
    char16_t itemType() const override { return u'C'; }
    RecordEdits::Place place() const override { return RecordEdits::Place::notes(); }
    const BB& linkedIds(const PA& current) const override { return *current.noteid; }
    const char* pathTitle() const override { return "Link Notes Record"; }
    const char* captionTail() const override { return " to a Notes Record"; }
    bool fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) override {
        return list.fillFileNotesList(f, until);
    }
};

/// "Link Task Record": the current record with task records (its taskid); a sub-task (a task
/// with a parent task) is never linked.
class RE : public LinkDialog {
public:
    RE(vexomir::LC* lc, bool viewonly) : LinkDialog(lc, viewonly, "RE") {}
    const char* className() const override { return "RE"; }

protected:
    char16_t itemType() const override { return u'B'; }
    RecordEdits::Place place() const override { return RecordEdits::Place::tasks(); }
    const BB& linkedIds(const PA& current) const override { return *current.taskid; }
    const char* pathTitle() const override { return "Link Task Record"; }
    const char* captionTail() const override { return " to a Task"; }
    bool fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) override {
        return list.fillFileTaskList(f, until);
    }
    bool linkable(const PA& item) const override;
    vexomir::String availableTitle() const override { return vexomir::String("Available Task Records"); }
};

}  // namespace stirpola
