// app/editors/two_list_tab.h - TwoListTab, the two-list navigator tab that the Addresses, Events and
// Groups tabs share: the global records of the file, or the private records of the current person or
// couple beside those of its couples or partners.
#pragma once
#include "app/editors/editor_support.h"
#include "app/editors/record_editor.h"
#include "app/model/PK_record_listener.h"
#include "app/navigator/PB_record_list.h"
#include "app/navigator/navigator_page.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

class R7;
class RM;

/// A navigator tab over one pair of record kinds, a global kind (S address, T event, U group) and
/// its private kind (N, O, P). Two modes, chosen by the navigator's current record:
/// - whole file (none, or no file): one list of every global record of the file;
/// - record mode (a person or couple): on the left the current record's private records in its
///   order, on the right those of the person's couples, or of the couple's two partners.
///
/// Buttons: "View..." (the left list's record in its editor), "Add", "Delete" (message 104, then
/// the refusals: a global record still used, message 113; a kind's own refusal), "View Task
/// List...", "View Notes List...", "Move Up", "Move Down" (record mode: the owner's list is
/// reordered, the owner stamped and the file marked changed, no record event) and, right,
/// "View..." (the right list's record). A double click opens the record. The editors, the task
/// panel and the notes panel are cards of the tab's own card layout, made once on first use (or
/// handed over made by the kind, `useEditors`); a new current record brings the tab back to its
/// lists (card "1").
///
/// Records change only through the edit service, with the tab as source: Add sends exactly one
/// RECORD_ADDED; Delete removes the private record's id from every list that holds it (owner,
/// global record) and deletes its own private evidence and groups, never the global record it
/// points to, and sends one RECORD_DELETED. Record events of other windows change single rows,
/// found by id; the tab's own events are not heard back.
///
/// Ownership: the navigator owns the tab; the tab owns its lists and cards; the store and the
/// current record are held weakly (the record by id). A record listener of its store. Event
/// thread only.
class TwoListTab : public vexomir::AA, public NavigatorPage, public PK, public vexomir::IT {
public:
    /// What differs between the kinds.
    struct Kind {
        char16_t global, priv;          ///< type letters
        const char* word;               ///< "Address": list titles and message 104's record word
        const char* globalHeading;      ///< "GLOBAL ADDRESSES"
        const char* privateHeading;     ///< "PRIVATE ADDRESSES"
        const char* globalNav;          ///< "Global Address": "Whole File / Global Address Selection"
        const char* privateNav;         ///< "Pr Address": "Person / Pr Address Selection"
        const char* otherNav;           ///< the same for a current record of another type (null: privateNav)
        int personSlot, coupleSlot;     ///< the owner's id list of private records
        int globalGroupSlot;            ///< the global record's private-group slot (-1: none)
        int privateGroupSlot;           ///< the private record's private-group slot (-1: none)
        int panelKey;                   ///< catalogue key of the tab's panel name
        int capacity1, capacity2;       ///< room of the two lists
        const char* globalCode;         ///< card names: "P4", "P3"
        const char* privateCode;        ///< "PZ", "PY"
        int listGap;                    ///< between the lists, the spacers and the buttons
        int boxGap;                     ///< between the two button boxes
        int buttonGap;                  ///< between the buttons of a box
        bool idColumns;                 ///< the rows' id columns divided
        bool edge;                      ///< an empty one-pixel edge round the tab
    };

    TwoListTab(const Kind& kind, bool viewonly);
    ~TwoListTab() override;

    vexomir::AA& component() override { return *this; }
    void setFile(PL* store) override;
    void setCurrentPerson(PA* record) override;
    int currentId() const override { return perid_; }
    bool changePending() const override;
    PL* getFile() const { return pl_.get(); }
    void uiCalc() override;

    void actionSignalled(vexomir::Object* source, int action) override;
    void personSelected(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    PB* leftList() const { return pl1_.get(); }
    PB* rightList() const { return pl2_.get(); }
    vexomir::LC* cards() const { return lc_.get(); }
    vexomir::CL* heading() const { return lab1_.get(); }
    vexomir::CM* pathLabel() const { return nav_.get(); }
    RecordEditor* globalEditor() const { return ged_.get(); }
    RecordEditor* privateEditor() const { return ped_.get(); }
    R7* taskPanel() const { return r7_.get(); }
    RM* notesPanel() const { return rm_.get(); }
    vexomir::CP* viewButton() const { return b_sel1_.get(); }
    vexomir::CP* addButton() const { return b_add_.get(); }
    vexomir::CP* deleteButton() const { return b_del_.get(); }
    vexomir::CP* taskListButton() const { return b_sel3_.get(); }
    vexomir::CP* notesListButton() const { return b_sel4_.get(); }
    vexomir::CP* moveUpButton() const { return b_up_.get(); }
    vexomir::CP* moveDownButton() const { return b_down_.get(); }
    vexomir::CP* rightViewButton() const { return b_sel2_.get(); }

    /// The rows the tab builds itself: "id  text" and "id  global id  global text".
    vexomir::CharArray globalLine(PA& g) const;
    vexomir::CharArray privateLine(PA& p) const;

protected:
    /// The global record's text in its rows.
    virtual vexomir::CharArray globalText(PA& g) const = 0;
    virtual void fillGlobal(PB& list) = 0;
    virtual void fillPrivate(PB& list, const vexomir::BB* ids) = 0;
    virtual void fillCouples(PB& list, PA& person) = 0;
    virtual void fillPartners(PB& list, PA& couple) = 0;
    /// The editors, made on first use unless handed over by useEditors.
    virtual vexomir::Ref<RecordEditor> makeGlobalEditor(vexomir::LC* lc, bool viewonly) {
        (void)lc;
        (void)viewonly;
        return nullptr;
    }
    virtual vexomir::Ref<RecordEditor> makePrivateEditor(vexomir::LC* lc, bool viewonly) {
        (void)lc;
        (void)viewonly;
        return nullptr;
    }
    /// The values of a new record (type2 and the rest); its row text after the id part.
    virtual vexomir::CharArray initGlobal(PA& g) = 0;
    virtual vexomir::CharArray initPrivate(PA& p) = 0;
    /// A kind's own refusal to delete a global record (after message 104 and the refusal 113);
    /// true when refused (the message is shown).
    virtual bool refuseGlobalDelete(PA& g) {
        (void)g;
        return false;
    }
    /// A kind's own refusal to delete a private record of the owner (after message 104); true
    /// when refused (the message is shown).
    virtual bool refusePrivateDelete(PA& owner, PA& p) {
        (void)owner;
        (void)p;
        return false;
    }
    /// Before a private record is deleted: its link to the global record it points to is undone,
    /// told with RECORD_UNLINKED (the address tab) or not told (the others).
    virtual bool announceUnlink() const { return false; }
    /// A private record held by more than one record is deleted all the same; told here first.
    virtual void sharedDelete(PA& p) { (void)p; }
    /// An action code none of the buttons sends.
    virtual void unknownAction(int code) { (void)code; }
    /// Just before a record of a list opens in its editor.
    virtual void opening(RecordEditor& editor) { (void)editor; }
    /// At the end of setCurrentPerson (the lists shown again).
    virtual void currentShown() {}
    /// Another window linked or unlinked a private record of the lists to or from a global record
    /// (its rows are rebuilt already).
    virtual void linkChanged(PA& p) { (void)p; }

    /// Hands over editors the kind made itself, already cards of the tab under these names.
    void useEditors(const vexomir::Ref<RecordEditor>& global, const vexomir::String& globalName,
                    const vexomir::Ref<RecordEditor>& priv, const vexomir::String& privateName);
    /// Rebuilds the rows of a global or private record in both lists.
    void replaceRows(PA& r);

    // A tab whose left list's whole-file fill is made in runs during an attach and kept while
    // nothing may have changed it (no record event, the tab's own included; no sort; no other
    // list shown): the whole-file view then shows it as filled in place of a new fill.
    /// One run of the kept fill (the tab's stepped whole-file fill: true once the list is whole).
    virtual bool fillWholeFile(PB& list, GlobalListFill& f,
                               std::chrono::steady_clock::time_point until) {
        (void)list, (void)f, (void)until;
        return true;
    }
    /// The kept fill of `store` carried on until `until`: true once the left list is whole.
    bool fillKept(PL* store, std::chrono::steady_clock::time_point until);
    /// A new kept fill from the start (setFile).
    void restartKept();
    /// fillGlobal of such a tab: the kept list shown as filled, or a whole new fill kept.
    void fillGlobalKept(PB& list);
    /// fillPrivate of such a tab: the left list no longer the kept one.
    void leftNotKept(PB& list) {
        if (&list == pl1_.get()) filled_ = false;
    }
    const Kind& kind() const { return kind_; }
    bool isViewOnly() const { return viewonly_; }

private:
    void buildListCard();
    vexomir::Ref<PA> current() const;
    vexomir::Ref<PA> selectedLeft() const;
    int ownerSlot(const PA& owner) const;
    void buttons();
    void open(PB* list, int index);
    void addRecord();
    void deleteRecord();
    void moveBy(int step);
    void openPanel(bool tasks);
    void replaceUsersOf(PA& g);

    Kind kind_;
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0;
    char16_t pertype_ = 0;
    int pl1sel_ = -1, pl2sel_ = -1;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<vexomir::CL> lab1_;
    vexomir::Ref<PB> pl1_, pl2_;
    vexomir::Ref<vexomir::CA> box1_, box2_, cb1_, cb2_;
    vexomir::Ref<vexomir::CM> nav_;
    vexomir::Ref<vexomir::CP> b_sel1_, b_add_, b_del_, b_sel3_, b_sel4_, b_up_, b_down_, b_sel2_;
    OnceCard<RecordEditor> ged_, ped_;
    OnceCard<R7> r7_;
    OnceCard<RM> rm_;
    vexomir::IntArray shincr_, princr_;
    /// The left list's kept whole-file fill (in hand while `filled_` is false).
    GlobalListFill fill_;
    /// The left list holds the whole-file list fill_ made of the tab's store, unchanged since.
    bool filled_ = false;
    int sorts_ = 0;
};

}  // namespace stirpola
