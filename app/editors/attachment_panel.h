// app/editors/attachment_panel.h - AttachmentPanel, the list card shared by the notes and task panels:
// the two modes, the type-letter titles, Add, Delete, Link, Unlink, reordering and record events.
#pragma once
#include "app/editors/link_dialog.h"
#include "app/editors/record_editor.h"
#include "app/model/PK_record_listener.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// A panel of records attached to other records (notes records, tasks) with its own card
/// layout: card "1" the list and its buttons, card "2" the editor of one listed record, further
/// cards the link dialog (and, for notes, the task panel) made on first use.
///
/// Modes, chosen by setCurrentPerson: whole file (no current record: every record of the kind)
/// or attached (the records in the current record's list, in its order). The current record is
/// held by id and looked up at every action; a current record deleted meanwhile ends nothing
/// but acts on nothing.
///
/// Add, Delete, Unlink change records through the edit service with the panel as source: Add
/// makes the record without an event, gives it its default texts, attaches it in attached mode
/// and then sends RECORD_ADDED; Delete asks first, refuses what the member refuses, and removes
/// the record with RECORD_DELETED (its id leaves every list that named it); Unlink sends
/// RECORD_UNLINKED (current record, record). Moving a line reorders the current record's list,
/// stamps it and marks the file changed (no event). Link opens the member's link dialog.
///
/// Ownership: the host owns the panel; the panel owns its cards. It is a record listener of its
/// store and of its list. Event thread only.
class AttachmentPanel : public vexomir::AA, public PK, public vexomir::IT {
public:
    ~AttachmentPanel() override;

    /// Moves the listener registration, hands the store to the cards that exist; disables
    /// View and Delete. The host calls setCurrentPerson afterwards.
    virtual void setFile(PL* store);
    PL* getFile() const { return pl_.get(); }
    /// Chooses the mode for the record (none: the whole file) and refills the list; `label` is
    /// the host's path field (only its text is read). Pending edits of card "2" are dropped:
    /// hosts ask changePending first.
    void setCurrentPerson(PA* record, vexomir::CM* label = nullptr);
    /// The id of the current record (0: whole file).
    int currentId() const { return perid_; }
    virtual bool changePending() const { return editor().changePending(); }

    void actionSignalled(vexomir::Object* source, int action) override;
    /// A view-only panel's changing buttons stay disabled (its cards made later too).
    void uiCalc() override;
    void personSelected(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    PB* list() const { return pl1_.get(); }
    vexomir::LC* cards() const { return lc_.get(); }
    vexomir::CM* pathLabel() const { return nav1_.get(); }
    vexomir::CP* viewButton() const { return b_sel1_.get(); }
    vexomir::CP* addButton() const { return b_add_.get(); }
    vexomir::CP* deleteButton() const { return b_del_.get(); }
    vexomir::CP* linkButton() const { return b_link_.get(); }
    vexomir::CP* unlinkButton() const { return b_unlink_.get(); }
    vexomir::CP* moveUpButton() const { return b_up_.get(); }
    vexomir::CP* moveDownButton() const { return b_down_.get(); }
    /// The list card's "Return" (only in a host's card layout; null otherwise).
    vexomir::CP* returnButton() const { return b_ret_.get(); }
    LinkDialog* linkDialog() const { return link_.get(); }
    /// The editor card ("2").
    virtual RecordEditor& editor() const = 0;

protected:
    /// `word` names the kind in titles ("Notes", "Task"), `heading` and `panelName` are the
    /// list card's texts ("NOTES Records", "Panel RM1"); `withTaskList` adds "View Task
    /// List..." after "Delete".
    AttachmentPanel(vexomir::LC* parentlc, bool viewonly, char16_t kind, const char* word, const char* heading,
                    const vexomir::String& panelName, bool withTaskList);
    /// Builds the cards: card "1" here, then the member adds its editor as card "2".
    void addEditorCard(const vexomir::Ref<RecordEditor>& editor);
    char16_t kind() const { return kind_; }
    bool viewOnly() const { return viewonly_; }
    /// The current record, looked up now (null in whole-file mode or when it is gone).
    vexomir::Ref<PA> current() const;
    /// The list line of one record of the kind.
    virtual vexomir::CharArray line(PA& r) const = 0;
    /// Fills the list in whole-file mode, and from the current record's list.
    virtual void fillWholeFile(PL* store) = 0;
    virtual void fillAttached(PL* store, PA& current) = 0;
    /// Where the current record keeps its attachments, and its list as it stands.
    virtual RecordEdits::Place place() const = 0;
    virtual const BB& attached(const PA& owner) const = 0;
    /// The texts of a new record (its title line, one empty notes line).
    virtual void fillNew(PA& r) = 0;
    /// Asks and checks before a Delete; false stops it (the record is looked up again after).
    virtual bool mayDelete(PA& r) = 0;
    /// A new link dialog of the member.
    virtual vexomir::Ref<LinkDialog> makeLinkDialog() = 0;
    /// Hands on the store to the member's extra cards.
    virtual void fileChanged(PL* store) { (void)store; }
    /// The member's own actions (View Task List...); true when handled.
    virtual bool extraAction(vexomir::Object* source, int action) {
        (void)source;
        (void)action;
        return false;
    }
    /// Opens the selected line in card "2".
    void view();
    int selected() const { return pl1sel_; }
    vexomir::Ref<PA> selectedRecord() const;
    /// Adds a card under a unique name made of LC::getUnique and the class code.
    vexomir::String addCard(const vexomir::Ref<vexomir::AA>& card, const char* code);

private:
    void buildListCard(const vexomir::String& panelName, const char* heading, bool withTaskList);
    void buttons();
    void addRecord();
    void deleteRecord();
    void openLink();
    void unlink();
    void moveBy(int step);
    bool listShowing() const;

    vexomir::WeakRef<vexomir::LC> parentlc_;
    bool viewonly_;
    char16_t kind_;
    const char* word_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0;
    char16_t pertype_ = 0;
    int pl1sel_ = -1;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<PB> pl1_;
    vexomir::Ref<vexomir::CM> nav1_;
    vexomir::Ref<vexomir::CP> b_sel1_, b_add_, b_del_, b_sel3_, b_link_, b_unlink_, b_up_, b_down_, b_ret_;
    vexomir::Ref<LinkDialog> link_;
    vexomir::String linkname_;

protected:
    vexomir::Ref<vexomir::CP> taskListButton() const { return b_sel3_; }
};

}  // namespace stirpola
