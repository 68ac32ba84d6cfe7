// app/editors/editor_support.cpp - the flag guard's neighbours: message boxes over a component and
// the line pieces of record lists.
#include "app/editors/editor_support.h"

#include "app/model/record_slots.h"
#include "app/navigator/PB_record_list.h"
#include "app/services/QP_text_catalogue.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LC_card_layout.h"

namespace stirpola {

using namespace vexomir;

namespace {

Ref<PM> box(AA& over) {
    if (AB* ab = over.getABOrNull()) return make<PM>(ab, true);
    return make<PM>(static_cast<Window*>(nullptr), true);
}

}  // namespace

// Marks the chain of parents from c up to top, then validates top once, after all the marks are
// set. A null c leaves just top to lay out; a null top marks the chain up to the root and lays
// nothing out.
void relayout(AA* c, AA* top) {
    for (AA* k = c; k && k != top; k = k->getParent()) k->invalidate();
    if (top) {
        top->invalidate();
        top->validate();
    }
}

namespace {
void invalidateAll(AA& c) {
    c.invalidate();
    for (int i = 0; i < c.getComponentCount(); i++)
        if (Ref<AA> k = c.getComponent(i)) invalidateAll(*k);
}
}  // namespace

// Marks the whole tree before the single validate, since relayout marks one chain of parents and
// leaves siblings with their old sizes.
void remeasure(AA& tree) {
    invalidateAll(tree);
    tree.validate();
}

void fitBeneath(AA& row, AA& form, AA& notes) {
    Dimension want{form.getPreferredSize().width, notes.getPreferredSize().height};
    // The size is set just when it differs, because this also runs during layout, where setting an
    // equal size would be needless work.
    if (row.getPreferredSize() != want) row.setPreferredSize(want);
}

void refocus(const WeakRef<AA>& focus) {
    if (AA* f = focus.get(); f && f->isFocusTraversable()) f->requestFocus();
}

void EditorMessages::info(AA& over, int n, const std::vector<String>& args) {
    Ref<PM> pm = box(over);
    pm->showInfo(n, args);
    pm->dispose();
}

void EditorMessages::unknownAction(int panelKey, int action) {
    AA::log(EditorButtons::text(panelKey) + QP::getInstance().stxt(QP::getInstance().g1), static_cast<int64_t>(action));
}

void EditorNotes::load(ED& ed, const PA& r) {
    show(ed, r.notes.ifHeld());
    // The row and cursor are set after the text is shown, since notesind counts lines of the text
    // just loaded.
    ed.setFirstShowingRow(r.notesind);
    ed.setPos(r.notesind, 0);
}

void EditorNotes::load(ED& ed, const PA* r) {
    if (r) {
        load(ed, *r);
        return;
    }
    show(ed, nullptr);
    ed.setFirstShowingRow(0);
    ed.setPos(0, 0);
}

void EditorNotes::show(ED& ed, const BP* lines) {
    ed.showChars(lines);
}

Ref<BP> EditorNotes::edited(const ED& ed) {
    if (ed.isAsShown()) return nullptr;
    Ref<BP> text = ed.getCharsBP();
    // Null and an empty list mean different things to saveLines: null leaves the stored lines
    // alone, while an empty list clears them. A user who deleted all the text must therefore get
    // an empty list here.
    return text ? text : make<BP>();
}

void EditorNotes::save(ED& ed, PA& r) {
    // The list is passed as a lambda so that editNotes is called just when there are edited lines
    // to write. The pending mark is cleared either way, also after typing that was undone.
    saveLines(ed, [&]() -> BP& { return r.editNotes(); });
    ed.setPending(false);
}

int EditorMessages::confirm(AA& over, int n, const std::vector<String>& args) {
    Ref<PM> pm = box(over);
    int answer = pm->showConfirm(n, args);
    pm->dispose();
    return answer;
}

// A box closed without an answer gives -1, which matches neither value, so the action goes on.
bool EditorMessages::stops(int answer) {
    return answer == PM::NO || answer == PM::CANCEL;
}

Ref<CP> EditorButtons::make(int n, int action, int letter, bool enabled, IT* receiver) {
    QP& q = QP::getInstance();
    const CharArray& m = q.m[n];
    // The letter is an index into the caption's mnemonic candidates. Index 0, or one past the end,
    // gives a blank: with three candidates, 1 and 2 pick a character and 3 does not.
    char16_t mnemonic = !m.isNull() && letter > 0 && letter < m.length() ? m[letter] : u' ';
    auto b = vexomir::make<CP>(q.atxt(q.a[n]), action, mnemonic, enabled);
    b->setHiddenBorder(true);
    if (receiver) b->addActionReceiver(receiver);
    return b;
}

String EditorButtons::text(int key) {
    return QP::getInstance().stxt(key);
}

void EditorLines::id(BJ& b, int id) {
    PB::appendId(b, id);
}

CharArray EditorLines::title(const PA& r) {
    // The size is checked before the read because a record may hold fewer user lines than the
    // title's index.
    if (!r.user || r.user->size() <= rec::MAIN_TEXT) return CharArray(0);
    CharArray t = r.user->get(rec::MAIN_TEXT);
    return t.isNull() ? CharArray(0) : t;
}

CharArray EditorLines::plainLine(const PA& r) {
    BJ b(64);
    id(b, r.iid);
    b.append("  ");
    b.append(title(r));
    return b.getChars();
}

CharArray EditorLines::headerLine(const PA& r) {
    BJ b(64);
    id(b, r.iid);
    b.append(" ");
    b.append(title(r));
    return b.getChars();
}

// With max 5 and "abcdefg" stored, a field still showing "abcde" returns the whole "abcdefg",
// while "abcdx" is saved as "abcdx" and the hidden tail goes. A stored text of max characters or
// fewer always takes the trimmed field.
CharArray EditorLines::entryText(const CharArray& stored, const CharArray& field, int max) {
    if (!stored.isNull() && stored.length() > max && !field.isNull() && field.length() == max) {
        bool same = true;
        for (int i = 0; i < max && same; i++) same = stored[i] == field[i];
        if (same) return stored;
    }
    return String::fromChars(field.isNull() ? CharArray(0) : field).trim().toCharArray();
}

String EditorCards::add(AA& host, const Ref<AA>& card, const char* code) {
    // The unique number comes first, so two cards with the same code still get different names:
    // number 7 with code "RM" gives "7RM".
    String name = String::valueOf(static_cast<int32_t>(LC::getUnique())) + String(code);
    host.add(card, Constraint(name));
    host.trees(card.get());
    host.validate();
    return name;
}

String EditorCards::addTo(LC* lc, const Ref<AA>& card, const char* code) {
    AA* host = lc ? lc->getParent() : nullptr;
    return host ? add(*host, card, code) : String();
}

void EditorLines::empty(PB& list) {
    list.removeAll();
    list.setListData();
}

Ref<PA> EditorLines::find(PL* store, int id, char16_t type) {
    if (!store || id <= 0) return nullptr;
    Ref<PA> r = store->get(id);
    // An id can belong to a record of another kind, so the type is compared before the record is
    // handed out as the kind asked for.
    return r && r->type == type ? r : nullptr;
}

}  // namespace stirpola
