// app/editors/person/person_tab_support.h - PersonSidePanels, the tasks and notes panels the person
// panel and its tabs open on a record as cards of their own, made on first use; and the Esc rule of
// the person editor's cards.
#pragma once
#include "app/editors/editor_support.h"
#include "app/editors/record_editor.h"
#include "app/model/PL_record_store.h"
#include "toolkit/composites/ED_notes_editor.h"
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
    /// Esc pressed in a tab with its own Reset: Reset is clicked (it acts only while enabled) and
    /// the component that had the focus gets it back. Other keys and the release do nothing.
    static void escape(vexomir::AA& tab, vexomir::CP& reset, int key, bool pressed);
    /// A tab's card: a column of `body` (spacing `gap`, the tabs' empty border; it takes the
    /// room) over the status line `status` (bold, framed, showing `text`).
    static vexomir::Ref<vexomir::CA> card(int gap, vexomir::Ref<vexomir::CA>& body, vexomir::Ref<vexomir::CM>& status,
                                          const vexomir::String& text = vexomir::String(""));
};

/// A record editor card of the person editor: Esc acts when it is pressed (the person editor's
/// rule), not when it is released.
class PersonCard : public RecordEditor {
public:
    using RecordEditor::RecordEditor;
    void keySignalled(int key, int modifiers, bool pressed) override {
        RecordEditor::keySignalled(key, modifiers, !pressed);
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
