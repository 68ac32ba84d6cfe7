// app/editors/editor_support.h - the small helpers every editor, list card and link dialog shares:
// the scope guard of a flag, the numbered message boxes over a component, the cards made once, and
// the line pieces.
#pragma once
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace stirpola {

class PB;

/// Sets a flag for the life of the guard and gives it back its old value on every way out, so a
/// failure halfway through a load never leaves an editor deaf.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag, bool value = true) : flag_(flag), old_(flag) { flag_ = value; }
    ~FlagGuard() { flag_ = old_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool old_;
};

/// Measures c and every container above it up to `top` anew (containers keep the sizes they
/// measured: a text or a button shown later needs this), then lays `top` out again.
void relayout(vexomir::AA* c, vexomir::AA* top);
/// Measures every component of the tree anew and lays it out: a card built before the window's
/// theme gave its widgets their fonts keeps the sizes it measured then.
void remeasure(vexomir::AA& tree);
/// Gives `row` (a notes row beneath a record's form) the form's preferred width and the notes
/// editor's preferred height, when they differ from what it has. Called when the editor is laid
/// out as well as in its calculation: the form's sizes follow its own calculation, which the
/// theme walk runs after its host's, so a new font step is measured there.
void fitBeneath(vexomir::AA& row, vexomir::AA& form, vexomir::AA& notes);
/// Gives the focus back to a component that is still there and can take it.
void refocus(const vexomir::WeakRef<vexomir::AA>& focus);

/// Numbered messages shown in a modal box owned by the window that holds `over` (no window: a
/// box without owner). Each box is made for one message and disposed afterwards.
struct EditorMessages {
    static void info(vexomir::AA& over, int n, const std::vector<vexomir::String>& args = {});
    /// YES 0, NO 1, CANCEL 2, or -1 for a box closed without an answer.
    static int confirm(vexomir::AA& over, int n, const std::vector<vexomir::String>& args = {});
    /// The answers that stop an action asked with a "go on unless No" question (110, 138): No
    /// and Cancel.
    static bool stops(int answer);
    /// The run-log line of an action code a panel does not handle: the catalogue's panel name
    /// (`panelKey`, QP::P8 ...), " unrecognised Action Value:", a blank and the code.
    static void unknownAction(int panelKey, int action);
    /// The decimal text of a number, as messages show ids.
    static vexomir::String plain(int n) { return vexomir::String::valueOf(static_cast<int32_t>(n)); }
};

/// A record's lines in a notes editor: its notes, and the list slots shown the same way (a name's
/// other spellings, a medical record's conditions, an address's lines). The editor shows the
/// lines wrapped to its width and keeps them as they are: it is shown a copy of the list
/// (ED::showChars), and a save takes its lines only once they were edited, each stored line a
/// line of the editor, so that a record shown at any font size keeps its lines and its stamps.
/// load shows the notes with the line `notesind` (the record's remembered place) at the top and
/// the cursor there; save writes the edited lines back and clears the editor's pending mark.
/// The remembered place is the record's: where the box happens to be scrolled is not an edit,
/// so a save leaves it as it was.
struct EditorNotes {
    static void load(vexomir::ED& ed, const PA& r);
    /// load, or for no record an empty editor at its first row.
    static void load(vexomir::ED& ed, const PA* r);
    /// Shows the lines (none: an empty text) without handing the broken ones back to the list.
    static void show(vexomir::ED& ed, const vexomir::BP* lines);
    /// The lines a save stores: null while the editor holds what show last showed (nothing
    /// typed since, or all of it undone), so the stored lines stay as they are; otherwise the
    /// editor's lines as the user left them, one stored line a line of the editor.
    static vexomir::Ref<vexomir::BP> edited(const vexomir::ED& ed);
    /// Replaces the lines of `into` (made by `list` when it is first needed) with the edited
    /// lines; nothing while unedited. True when it wrote.
    template <class Make>
    static bool saveLines(const vexomir::ED& ed, Make&& list) {
        vexomir::Ref<vexomir::BP> text = edited(ed);
        if (!text) return false;
        vexomir::BP& into = list();
        into.removeAll();
        into.append(*text);
        return true;
    }
    static void save(vexomir::ED& ed, PA& r);
};

/// Push buttons made from the catalogue's caption n (QP::a[n]) with the mnemonic candidate at
/// `letter` (0: none), a border shown on focus only, reporting to `receiver`.
struct EditorButtons {
    static vexomir::Ref<vexomir::CP> make(int n, int action, int letter, bool enabled, vexomir::IT* receiver);
    /// The catalogue's text for a key (a panel name "Panel RM1", a sizing sample).
    static vexomir::String text(int key);
};

/// The cards a list panel adds to its own card layout.
struct EditorCards {
    /// Adds `card` to `host` (whose layout is a card layout) under a name no other card has, the
    /// layout's next unique number followed by `code`, themes it and lays the host out again;
    /// returns the name the card is shown by.
    static vexomir::String add(vexomir::AA& host, const vexomir::Ref<vexomir::AA>& card, const char* code);
    /// add to the container that the card layout `lc` manages; null (nothing added) without a
    /// card layout or container.
    static vexomir::String addTo(vexomir::LC* lc, const vexomir::Ref<vexomir::AA>& card, const char* code);
};

/// One card of a card layout, made once on first use: `made` makes it (by default `T(lc, viewonly)`),
/// adds it to the container the layout manages under a new name ending in `code` (EditorCards::add)
/// and gives it the store; later calls give the same card. Null before the first use, and from a
/// first use without a container (nothing made). The holder owns the card; event thread only.
template <class T>
class OnceCard {
public:
    template <class Make>
    T* made(vexomir::LC* lc, const char* code, PL* store, Make&& make) {
        if (!card_) {
            vexomir::AA* host = lc ? lc->getParent() : nullptr;
            if (!host) return nullptr;
            vexomir::Ref<T> c = make();
            if (!c) return nullptr;
            card_ = c;
            name_ = EditorCards::add(*host, card_, code);
            card_->setFile(store);
        }
        return card_.get();
    }
    T* made(vexomir::LC* lc, bool viewonly, const char* code, PL* store) {
        return made(lc, code, store, [&] { return vexomir::make<T>(lc, viewonly); });
    }
    /// Takes a card its holder made and added itself, shown by `name`.
    void use(const vexomir::Ref<T>& card, const vexomir::String& name) {
        card_ = card;
        name_ = name;
    }
    /// Brings the card to the front of `lc` (made before).
    void show(vexomir::LC& lc) const { lc.forward(name_); }
    T* get() const { return card_.get(); }
    explicit operator bool() const { return static_cast<bool>(card_); }
    void setFile(PL* store) const {
        if (card_) card_->setFile(store);
    }
    bool changePending() const { return card_ && card_->changePending(); }

private:
    vexomir::Ref<T> card_;
    vexomir::String name_;
};

/// The pieces of record list lines: ids written with leading zeros to the id width.
struct EditorLines {
    /// Appends the id zero-padded to the id width.
    static void id(vexomir::BJ& b, int id);
    /// The record's title line (user line 1), empty when it has none.
    static vexomir::CharArray title(const PA& r);
    /// "id  title" (the form the list fills give a plain record, not cut).
    static vexomir::CharArray plainLine(const PA& r);
    /// "id title" with one blank (the current-record line handed to a link dialog).
    static vexomir::CharArray headerLine(const PA& r);
    /// What an entry field of `max` characters saves for a stored text: the stored text whole
    /// while the field still shows its first `max` characters unchanged (a long imported text is
    /// never cut by an Apply of another field), else the field's text trimmed.
    static vexomir::CharArray entryText(const vexomir::CharArray& stored, const vexomir::CharArray& field, int max);
    /// Empties a record list: its lines, selection and marks, and the store it remembers.
    static void empty(PB& list);
    /// The record of a store with that id when it has the type; null otherwise.
    static vexomir::Ref<PA> find(PL* store, int id, char16_t type);
};

}  // namespace stirpola
