// app/editors/person/person_tab_support.h - PersonSidePanels, the tasks and notes panels the person
// panel and its tabs open on a record as cards of their own, made on first use; and the Esc rule of
// the person editor's cards.
#pragma once
#include <initializer_list>
#include <memory>

#include "app/editors/editor_support.h"
#include "app/editors/record_editor.h"
#include "app/model/PL_record_store.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

class R7;
class RM;

/// The task panel R7 and the notes panel RM of one host (a tab with its own card layout `lc`): each
/// is made on its first use (OnceCard), added to the host as a card named by the layout's next
/// unique number and "R7" or "RM", given the store, and kept; later uses show the same card. A
/// member of its host (it refers to the host's layout for the host's life). Event thread only.
class PersonSidePanels {
public:
    PersonSidePanels(vexomir::LC& lc, bool viewonly) : lc_(lc), viewonly_(viewonly) {}
    void setFile(PL* store);
    /// Shows the tasks (`tasks`) or the notes records of `record` on the host's card layout;
    /// `label` is the path field whose text the panel continues.
    void show(bool tasks, PA& record, vexomir::CM* label);
    bool changePending() const;
    R7* tasks() const { return r7_.get(); }
    RM* notes() const { return rm_.get(); }

private:
    vexomir::LC& lc_;
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    OnceCard<R7> r7_;
    OnceCard<RM> rm_;
};

/// The small steps every person tab repeats.
struct PersonTabs {
    /// Moves `self`'s listener registration from the store `held` names to `store` (none: to no
    /// store) and holds `store`.
    static void moveListener(vexomir::WeakRef<PL>& held, PL* store, PK* self);
    /// A tab's card: a column of `body` (spacing `gap`, the tabs' empty border; it takes the
    /// room) over the status line `status` (bold, framed, showing `text`).
    static vexomir::Ref<vexomir::CA> card(int gap, vexomir::Ref<vexomir::CA>& body, vexomir::Ref<vexomir::CM>& status,
                                          const vexomir::String& text = vexomir::String(""));
    /// A tab's title row: `title`, then per group of buttons a stretch and the buttons, then a
    /// stretch and the tab's tag `tag` on the right.
    static vexomir::Ref<vexomir::CA> titleRow(
        const vexomir::Ref<vexomir::AA>& title,
        std::initializer_list<std::initializer_list<vexomir::Ref<vexomir::CP>>> groups,
        const vexomir::String& tag);
    /// A notes row: the bold label `label` (as wide as `sizing`) left of the notes editor
    /// `notes` (made here, reporting its changes to `receiver`), which takes the room.
    static vexomir::Ref<vexomir::CA> notesRow(const vexomir::String& label, const vexomir::String& sizing,
                                              vexomir::Ref<vexomir::ED>& notes, vexomir::IR* receiver);
    /// Whether the record event `e` may change what the person's tabs show of its birth, death
    /// and burial events (object slots 0 to 2, and the global events they stand for): one of
    /// those records changed, a private event linked to or unlinked from the person, or a
    /// global event linked to or unlinked from one of the person's special events. (Neither
    /// kind is deleted while a person names it: the events tab refuses.)
    static bool touchesSpecialEvents(PL& pl, const PA& person, const PJ& e);
};

/// The contract between the person panel and one of its tabs, and what every tab keeps: the
/// store (weakly; the tab is a record listener of it), the current person by id (looked up at
/// every action), the tab's own card layout with its first card, the tasks and notes cards
/// (PersonSidePanels) and the status line under the first card. The panel calls every tab
/// through this contract only, from its table of tabs. Owned by the person panel; event thread
/// only.
class PersonTab : public vexomir::AA, public PK {
public:
    ~PersonTab() override;

    /// The file's store (none: no file): the tab listens to it and forgets its person.
    virtual void setFile(PL* store);
    /// Shows the person (none, or no person: nothing); `heading` is the panel's status text,
    /// which the tab's status line continues. The tab goes back to its first card.
    virtual void setCurrentPerson(const vexomir::String& heading, PA* person) = 0;
    /// True while the tab or one of its cards holds edits not yet applied or reset.
    virtual bool changePending() const { return side_->changePending(); }
    /// The tab's own Apply and Reset, for tabs that have them: they act only while edits are
    /// pending.
    virtual void applyChanges() {}
    virtual void resetChanges() {}

    int personId() const { return perid_; }
    /// The person shown, looked up now; null when it is gone.
    vexomir::Ref<PA> person() const;
    vexomir::LC* cards() const { return lc_.get(); }
    vexomir::CM* pathLabel() const { return nav_.get(); }
    const PersonSidePanels& sidePanels() const { return *side_; }

protected:
    /// `firstCard`: the name of the card the tab shows first (its status line's card).
    PersonTab(bool viewonly, const char* firstCard);
    /// Builds the first card (a column of spacing `gap` over the status line), adds it to the
    /// tab's cards under its name, shows it and gives its column to fill.
    vexomir::Ref<vexomir::CA> firstCard(int gap);
    /// The person becomes current: the status line shows "`heading` / `what`" and the person
    /// (a person record, else none) is held by id.
    void holdPerson(const vexomir::String& heading, const vexomir::String& what, PA* person);
    /// Back to the first card, the back stack cleared.
    void showFirstCard();

    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0;
    vexomir::Ref<vexomir::LC> lc_;
    std::unique_ptr<PersonSidePanels> side_;
    vexomir::Ref<vexomir::CM> nav_;

private:
    vexomir::String first_;
};

/// A person tab with its own Apply and Reset (the birth, death, burial and medical tabs): its
/// editing state (framed buttons, laid out by the tab), a field's change that makes it pending,
/// Esc (its press) as Reset, and the contract's changePending, applyChanges and resetChanges
/// through them. The tab's Apply and Reset come to its actionSignalled.
class PersonEditTab : public PersonTab, public vexomir::IT, public vexomir::IR, public vexomir::IK {
public:
    bool changePending() const override { return state_.pending() || PersonTab::changePending(); }
    void applyChanges() override;
    void resetChanges() override;
    void uiCalc() override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void keySignalled(int key, int modifiers, bool pressed) override;
    vexomir::CP* applyButton() const { return state_.applyButton(); }
    vexomir::CP* resetButton() const { return state_.resetButton(); }

protected:
    PersonEditTab(bool viewonly, const char* firstCard)
        : PersonTab(viewonly, firstCard), state_(this, true) {}

    EditState state_;
};

/// A record editor card of the person editor: Esc acts when it is pressed (the person editor's
/// rule), not when it is released.
class PersonCard : public RecordEditor {
public:
    PersonCard(char16_t kind, vexomir::LC* lc, bool viewonly, const vexomir::String& panelName,
               const vexomir::String& sizing)
        : RecordEditor(kind, lc, viewonly, panelName, sizing) {
        setEscOnPress(true);
    }
    /// open(), keeping the path for reload.
    void openLine(PB* list, int index, const vexomir::String& path) {
        path_ = path;
        open(list, index, path);
    }
    /// Reloads the record shown from the store (another window changed it); edits are dropped.
    void reload();

private:
    vexomir::String path_{""};
};

}  // namespace stirpola
