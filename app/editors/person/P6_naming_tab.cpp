// app/editors/person/P6_naming_tab.cpp - P6, the naming, culture and occupation tab: the lists and their
// actions, and the name card.
#include "app/editors/person/P6_naming_tab.h"

#include <algorithm>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "platform/lang/lang_errors.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace ps = rec::person::slot;

namespace {

// One row describes one list of the tab: the record type it shows, the person's slot holding the
// ids, the card's form layout, and the texts for the list title, the record's word and a freshly
// added record.
struct ListSpec {
    char16_t type;
    int slot;
    PI::Layout layout;
    const char* title;
    const char* word;
    const char* fresh;
};
// Picked by format - 1 and then by the list's place on the tab. The last row of formats 2 and 3 is
// filler with type 0 and slot -1, so loops must stop at listCount().
const ListSpec kSpecs[3][3] = {
    {{PC::SURNAME, ps::SURNAMES, PI::Layout::Surname, "Surname  (Current Person)", "Surname", "New Surname "},
     {PC::FORENAME, ps::FORENAMES, PI::Layout::Forename, "Forename  (Current Person)", "Forename", "New Forename "},
     {PC::TITLE, ps::TITLES, PI::Layout::Title, "Title  (Current Person)", "Title", "New Title "}},
    {{PC::NATIONALITY, ps::NATIONALITIES, PI::Layout::Culture, "Nationality  (Current Person)", "Nationality", "New Nationality "},
     {PC::RELIGION, ps::RELIGIONS, PI::Layout::Culture, "Religion  (Current Person)", "Religion", "New Religion "},
     {0, -1, PI::Layout{}, "", "", ""}},
    {{PC::EDUCATION, ps::EDUCATIONS, PI::Layout::Career, "Education  (Current Person)", "Education", "New Education "},
     {PC::OCCUPATION, ps::OCCUPATIONS, PI::Layout::Career, "Occupation  (Current Person)", "Occupation", "New Occupation "},
     {0, -1, PI::Layout{}, "", "", ""}},
};
// A list with its action buttons beside it, one under another; where the list's height is short of
// the buttons' the buttons go on in a further column, so that every button shows whole.
class ListAndButtons final : public Object, public ID {
public:
    // The gap separates the list from the first button column and one column from the next;
    // buttons within a column touch.
    explicit ListAndButtons(int gap) : gap_(gap) {}
    const char* className() const override { return "ListAndButtons"; }
    void addLayoutComponent(AA*, const Constraint&) override {}
    void removeLayoutComponent(AA*) override {}
    void invalidateLayout(AA*) override {}
    // Component 0 is taken as the list and every later one as a button, so the list must be added
    // first. Buttons all get the width of the widest one.
    void layoutContainer(AA* p) override {
        const int n = p->getComponentCount();
        if (n == 0) return;
        Insets in = p->getInsets();
        const int W = p->getWidth() - in.left - in.right, H = p->getHeight() - in.top - in.bottom;
        // The columns the buttons need at this height, each filled in turn.
        std::vector<std::vector<AA*>> cols(1);
        int bw = 0, h = 0;
        for (int i = 1; i < n; ++i) {
            AA* b = p->getComponent(i).get();
            Dimension d = b->getPreferredSize();
            bw = std::max(bw, d.width);
            // The test for an empty column keeps a button taller than the whole height from
            // opening a blank column before it. With a height of 100 and seven buttons of 30, the
            // columns take 3, 3 and 1.
            if (h + d.height > H && !cols.back().empty()) {
                cols.emplace_back();
                h = 0;
            }
            cols.back().push_back(b);
            h += d.height;
        }
        const int k = static_cast<int>(cols.size());
        const int buttons = k * bw + (k - 1) * gap_;
        // The list gets what the columns leave. For a width of 600, three columns of 80 and a gap
        // of 4, the buttons take 248 and the list 348. In a very narrow container the list shrinks
        // to 0 rather than going negative.
        const int listW = std::max(0, W - buttons - gap_);
        p->getComponent(0)->setBounds(in.left, in.top, listW, H);
        int x = in.left + listW + gap_;
        for (const auto& col : cols) {
            int sum = 0;
            for (AA* b : col) sum += b->getPreferredSize().height;
            // Each column is centred on the height by itself; a column taller than the area starts
            // at the top.
            int y = in.top + std::max(0, (H - sum) / 2);
            for (AA* b : col) {
                int bh = b->getPreferredSize().height;
                b->setBounds(x, y, bw, bh);
                y += bh;
            }
            x += bw + gap_;
        }
    }
    // Asks for room for a single column of buttons: their heights are summed and the widest sets
    // the width. Further columns therefore appear only when the container is given less height
    // than this.
    Dimension preferredLayoutSize(AA* p) override {
        Insets in = p->getInsets();
        Dimension list, buttons;
        for (int i = 0; i < p->getComponentCount(); ++i) {
            Dimension d = p->getComponent(i)->getPreferredSize();
            if (i == 0) {
                list = d;
                continue;
            }
            buttons.width = std::max(buttons.width, d.width);
            buttons.height += d.height;
        }
        return Dimension{in.left + in.right + list.width + gap_ + buttons.width,
                         in.top + in.bottom + std::max(list.height, buttons.height)};
    }

private:
    int gap_;
};

const char* kCaptions[] = {"NAMING", "CULTURE", "OCCUPATIONS"};
const char* kSelections[] = {"Naming Selection", "Culture Selection", "Occupation Selection"};
// Mnemonic positions in the catalogue's letters of View Task List..., Move Up, Move Down.
const int kTaskLetter[] = {2, 1, 3}, kUpLetter[] = {2, 1, 3}, kDownLetter[] = {1, 2, 3};

// Gives an empty array for a missing user list, a list too short for the index or a null entry, so
// callers can test the length and append without a null check.
CharArray userLine(const PA& r, int i) {
    if (!r.user || r.user->size() <= i) return CharArray(0);
    CharArray c = r.user->get(i);
    return c.isNull() ? CharArray(0) : c;
}

void twoDigits(BJ& b, int v) {
    // Only the low byte of the value counts: 300 would be written as 44.
    b.append(static_cast<int32_t>(v & 0xff), 2);
}

}  // namespace

// ---- NameCard ----

NameCard::NameCard(P6& tab, char16_t kind, PI::Layout layout, int format, LC* lc, bool viewonly)
    : PersonCard(kind, lc, viewonly,
                 EditorButtons::text(QP::getInstance().P62) + String::valueOf(static_cast<int32_t>(format)),
                 EditorButtons::text(QP::getInstance().P6sz)),
      tab_(&tab) {
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(layout, this);
    left->add(ip2_, Constraint("P"));
    left->add(PersonTabs::notesRow(
                  String("Notes"),
                  format == 1 ? String("Surname ReferenceZ") : EditorButtons::text(QP::getInstance().g12),
                  ednotes_, this),
              Constraint("G"));
    body().add(left, Constraint("P"));
    auto right = make<CA>(make<LE>(M::GAP6));
    // Format 3 has the address panel where the other formats have the spellings editor. One of r2_
    // and edspell_ is thus null in every card, and later code tests the pointer rather than the
    // format.
    if (format == 3) {
        r2_ = make<R2>(lc, viewonly);
        right->add(r2_, Constraint("P"));
    } else {
        edspell_ = make<ED>(true, String("Other Spellings"), 2, this);
        edspell_->getCI()->setSizingLines(5);
        right->add(edspell_, Constraint("P"));
    }
    r1_ = make<R1>(lc, viewonly);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("G"));
}

void NameCard::setFile(PL* store) {
    RecordEditor::setFile(store);
    r1_->setFile(store);
    if (r2_) r2_->setFile(store);
}

// A null record empties the card: the form gets a null record, the spellings get null lines and
// the panels get no record.
void NameCard::loadFields(PA* r) {
    PL* pl = getFile();
    Ref<PL> store = WeakRef<PL>(pl).lock();
    // The form is handed the record that the store holds under this id, and saveFields writes the
    // form back through the same lookup.
    ip2_->loadInfo(store, r && store ? store->get(r->iid) : Ref<PA>());
    if (edspell_) EditorNotes::show(*edspell_, r ? r->peekLines(rec::name::slot::SPELLINGS).get() : nullptr);
    ednotes_->setPending(false);
    EditorNotes::load(*ednotes_, r);
    P6* t = tab_.get();
    // The owner is the tab's current person, and only when a record is shown; the address and
    // evidence panels both receive it.
    Ref<PA> owner = t && r ? t->person() : nullptr;
    String path = pathLabel()->getText();
    if (r2_) {
        // Builds the heading suffix from the title label and the id, for example " from X (12)"
        // for title X and id 12. It stays empty without a record.
        BJ head(64);
        if (r) head.append(" from ").append(titleLabel()->getText()).append(" (").append(static_cast<int32_t>(r->iid)).append(")");
        Ref<PA> address = r ? EditorLines::find(pl, r->fwdiid, PC::GLOBALADDRESS) : nullptr;
        r2_->setText(path, head.getChars(), owner.get(), r ? r : nullptr);
        (void)address;
    }
    r1_->setList(path, owner.get(), r);
}

void NameCard::saveFields(PA& r) {
    if (PL* pl = getFile()) ip2_->saveInfo(pl->get(r.iid));
    if (edspell_) {
        // The line list is passed as a function, so it is fetched from the record only if the save
        // asks for it.
        EditorNotes::saveLines(*edspell_, [&]() -> BP& { return *r.getObjLines(rec::name::slot::SPELLINGS); });
        edspell_->setPending(false);
    }
    EditorNotes::save(*ednotes_, r);
    ednotes_->repaintDirect();
}

void NameCard::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    ednotes_->setEditable(editable);
    if (edspell_) edspell_->setEditable(editable);
}

// The text comes from the tab's own line(), so a row written through the card has the same form as
// one the tab writes. Once the tab is gone the result is a default array.
CharArray NameCard::listLine(PA& r) {
    P6* t = tab_.get();
    return t ? t->line(r) : CharArray();
}

// ---- P6 ----

P6::P6(int format, bool viewonly) : PersonTab(viewonly, "1"), format_(format) {
    QP& q = QP::getInstance();
    // Must come before the tables are used, because kCaptions, kSelections and kSpecs are indexed
    // with format - 1.
    if (format < 1 || format > 3)
        throw StateError((q.stxt(q.P6) + String(" ") + q.stxt(q.g11) + String(" ") +
                          String::valueOf(static_cast<int32_t>(format)))
                             .toUtf8());
    Ref<CA> body = firstCard(M::GAP6);
    auto head = make<CA>(make<LD>(0));
    head->add(make<CL>(String(kCaptions[format - 1])), Constraint("P"));
    head->add(make<CB>(), Constraint("G"));
    head->add(make<CM>(q.stxt(q.P61), CM::RIGHT), Constraint("P"));
    body->add(head, Constraint("P"));

    for (int k = 0; k < listCount(); ++k) {
        const ListSpec& s = kSpecs[format - 1][k];
        List& l = lists_[static_cast<size_t>(k)];
        l.type = s.type;
        l.slot = s.slot;
        l.title = s.title;
        l.word = s.word;
        l.fresh = s.fresh;
        l.pl = make<PB>(this, false, true, 10);
        l.pl->setTitle(String(s.title));
        l.pl->setShowCount(true);
        // Each list takes three consecutive digits as mnemonics: 1 to 3, 4 to 6 and 7 to 9. For
        // the second list k is 1, so its buttons read "4 View...", "5 Add" and "6 Delete". A
        // fourth list would run past the digit 9.
        char16_t d = static_cast<char16_t>(u'1' + 3 * k);
        auto numbered = [&](int offset, const char* word, int action) {
            char16_t m = static_cast<char16_t>(d + offset);
            std::u16string cap(1, m);
            cap += u" ";
            auto b = make<CP>(String(cap.c_str()) + String(word), action, m, offset == 1);
            b->setHiddenBorder(true);
            b->addActionReceiver(this);
            return b;
        };
        l.view = numbered(0, "View...", IT::SELECT);
        l.add = numbered(1, "Add", IT::ADD);
        l.del = numbered(2, "Delete", IT::DELETE);
        // Tasks and notes send the same SELECT action as View, so actionSignalled has to tell the
        // three apart by the source button.
        l.tasks = EditorButtons::make(21, IT::SELECT, kTaskLetter[k], false, this);
        l.notes = EditorButtons::make(20, IT::SELECT, 0, false, this);
        // The letter position depends on the list, because the same caption appears once for each
        // list on the page.
        l.up = EditorButtons::make(18, IT::MOVEUP, kUpLetter[k], false, this);
        l.down = EditorButtons::make(19, IT::MOVEDOWN, kDownLetter[k], false, this);
        auto block = make<CA>(make<ListAndButtons>(M::GAP4));
        // The list goes in first because ListAndButtons treats component 0 as the list; the order
        // of the buttons after it is their order from top to bottom.
        block->add(l.pl, Constraint("G"));
        for (const Ref<CP>& b : {l.view, l.add, l.del, l.tasks, l.notes, l.up, l.down}) block->add(b, Constraint("P"));
        body->add(block, Constraint("G"));
        l.card = make<NameCard>(*this, s.type, s.layout, format, lc_.get(), viewonly);
        // Names the cards "2a", "2b" and "2c" by list. openRecord brings a card forward by this
        // name, so the add below must use the same one.
        l.cardName = String("2") + String(std::string(1, static_cast<char>('a' + k)));
    }
    for (int k = 0; k < listCount(); ++k)
        add(lists_[static_cast<size_t>(k)].card, Constraint(lists_[static_cast<size_t>(k)].cardName));
}

// The base and the cards get the store first; then the person is cleared, so that no person or
// selection of the former file stays current.
void P6::setFile(PL* store) {
    PersonTab::setFile(store);
    for (int k = 0; k < listCount(); ++k) lists_[static_cast<size_t>(k)].card->setFile(store);
    setCurrentPerson(String(""), nullptr);
}

// Holds the person before setText, which reads it back through person(). Every change of person
// also drops the selections and returns to the page of lists, so no card of the former person
// stays in front.
void P6::setCurrentPerson(const String& caption, PA* p) {
    holdPerson(caption, String(kSelections[format_ - 1]), p);
    setText();
    for (int k = 0; k < listCount(); ++k) {
        List& l = lists_[static_cast<size_t>(k)];
        // Add is left out since it needs no selected row; addRecord itself does nothing without a
        // person.
        for (CP* b : {l.view.get(), l.del.get(), l.tasks.get(), l.notes.get(), l.up.get(), l.down.get()})
            b->setEnabled(false);
        l.sel = -1;
    }
    showFirstCard();
}

void P6::setText() {
    PL* pl = pl_.get();
    if (!pl) return;
    Ref<PA> p = person();
    for (int k = 0; k < listCount(); ++k) {
        List& l = lists_[static_cast<size_t>(k)];
        // Without a person the list is emptied; otherwise it is rebuilt from the ids in the
        // person's slot, in which move() swaps entries.
        if (!p)
            l.pl->removeAll();
        else
            l.pl->setNameList(pl, format_, p->peekIds(l.slot).get(), l.type == PC::SURNAME ? 1 : 0);
        l.pl->repaintDirect();
    }
}

// Unapplied edits in any card count for the whole tab, even while the card is not in front.
bool P6::changePending() const {
    for (int k = 0; k < listCount(); ++k)
        if (lists_[static_cast<size_t>(k)].card->changePending()) return true;
    return PersonTab::changePending();
}

// Makes the row text for a record. It must begin with the record's id, because personChanged and
// deleteRecord find their rows by that prefix.
CharArray P6::line(const PA& r) const {
    BJ b(128);
    EditorLines::id(b, r.iid);
    b.append("  ");
    switch (r.type) {
        case PC::SURNAME: {
            twoDigits(b, r.type5);
            b.append("  ");
            CharArray prefix = userLine(r, rec::surname::user::PREFIX);
            // The space goes in only along with a prefix, so a surname without one is not pushed
            // to the right.
            if (prefix.length() > 0) b.append(prefix).append(" ");
            b.append(userLine(r, rec::name::user::NAME));
            break;
        }
        case PC::FORENAME:
        case PC::TITLE:
            twoDigits(b, r.type5);
            b.append("  ").append(userLine(r, rec::name::user::NAME));
            break;
        case PC::EDUCATION:
        case PC::OCCUPATION: {
            // Education and occupation rows show a second id, that of the record the forward link
            // names, which deleteRecord looks up as an address. Description "Mill" with role
            // "clerk" ends the row as "Mill, clerk".
            EditorLines::id(b, r.fwdiid);
            b.append("  ").append(userLine(r, rec::career::user::DESCRIPTION));
            CharArray role = userLine(r, rec::career::user::ROLE);
            if (role.length() > 0) b.append(", ").append(role);
            break;
        }
        // Nationality and religion come here: the id is followed by their text alone.
        default:
            b.append(userLine(r, rec::attribute::user::TEXT));
            break;
    }
    return b.getChars();
}

// Places the column dividers by measuring sample text in the list's own font, with zeros standing
// for an id of the file's id length. The samples must follow the column order of line(), so a
// change there needs one here.
void P6::uiCalc() {
    AA::uiCalc();
    BJ z(32);
    z.append(u'0', FileSettings::idlen());
    for (int k = 0; k < listCount(); ++k) {
        CD* cd = lists_[static_cast<size_t>(k)].pl->getCD();
        int left = cd->getInsets().left;
        BJ a(32);
        a.append(z.getChars()).append(" ");
        BJ b(64);
        b.append(z.getChars()).append("  ");
        if (format_ == 1) b.append("99 ");
        else b.append(z.getChars()).append(" ");
        // Culture rows have one divider, after the id. Naming rows have a second after the
        // two-digit number, and career rows a second after the second id.
        IntArray d(format_ == 2 ? 1 : 2);
        d[0] = left + cd->getSizeFor(a).width;
        if (format_ != 2) d[1] = left + cd->getSizeFor(b).width;
        cd->setDividers(d);
    }
}

// Maps a list or any of its seven buttons back to its index, which lets one set of handlers serve
// all lists. Any other source gives -1.
int P6::listOf(Object* source) const {
    for (int k = 0; k < listCount(); ++k) {
        const List& l = lists_[static_cast<size_t>(k)];
        for (Object* o : {static_cast<Object*>(l.pl.get()), static_cast<Object*>(l.view.get()),
                          static_cast<Object*>(l.add.get()), static_cast<Object*>(l.del.get()),
                          static_cast<Object*>(l.tasks.get()), static_cast<Object*>(l.notes.get()),
                          static_cast<Object*>(l.up.get()), static_cast<Object*>(l.down.get())})
            if (o == source) return k;
    }
    return -1;
}

// Brings the buttons in line with the selection and must run after each change of l.sel or of the
// row count. Of three rows, the first can only move down and the last only up; a single row can do
// neither.
void P6::buttons(int k) {
    List& l = lists_[static_cast<size_t>(k)];
    int n = l.pl->dataSize();
    bool sel = l.sel >= 0 && l.sel < n;
    for (CP* b : {l.view.get(), l.tasks.get(), l.notes.get(), l.del.get()}) b->setEnabled(sel);
    l.up->setEnabled(sel && l.sel > 0);
    l.down->setEnabled(sel && l.sel < n - 1);
}

void P6::personSelected(const PJ& e) {
    if (e.getType() != PJ::RECORD_SELECTED || !pl_.get()) return;
    int k = listOf(e.getSource());
    if (k < 0) return;
    // Stored before openRecord, which reads l.sel to know the row to open.
    lists_[static_cast<size_t>(k)].sel = e.getSelectedIndex();
    if (e.getCommand() == String("MC2")) openRecord(k);
    buttons(k);
}

void P6::personChanged(const PJ& e) {
    PL* pl = pl_.get();
    // Events sent with the tab itself as source, as move() and the address unlinking do, are
    // skipped here because their caller updates the list.
    if (!pl || !perid_ || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    for (int k = 0; k < listCount(); ++k) {
        List& l = lists_[static_cast<size_t>(k)];
        if (l.type != r->type) continue;
        // Only the text of the row is replaced; the row keeps its place, and a record not in this
        // list is passed over.
        if (int i = l.pl->indexStartsWith(r->iid); i >= 0) {
            l.pl->set(i, line(*r));
            l.pl->repaintDirect();
        }
        // The card is reloaded only when it is in front, shows this very record and did not send
        // the event itself.
        if (e.getSource() != l.card.get() && l.card->recordId() == r->iid &&
            lc_->getVisibleObject() == l.card.get())
            l.card->reload();
    }
}

void P6::openRecord(int k) {
    List& l = lists_[static_cast<size_t>(k)];
    if (l.sel < 0) return;
    l.card->openLine(l.pl.get(), l.sel, nav_->getText());
    // The card comes forward only if openLine gave it a record, so a row that yields none leaves
    // the lists showing.
    if (l.card->recordId() != 0) lc_->forward(l.cardName);
}

// Creates a record of the list's type and links it to the person, and only then announces it and
// adds its row. The list, not the tab, is the source of the edits.
void P6::addRecord(int k) {
    PL* pl = pl_.get();
    Ref<PA> p = person();
    if (!pl || !p) return;
    List& l = lists_[static_cast<size_t>(k)];
    RecordEdits edits(*pl, l.pl.get());
    Ref<PA> r;
    {
        // The hold covers creation, first texts and linking, and ends with the block, before
        // added() is called.
        RecordEdits::Hold hold(edits);
        r = edits.create(l.type);
        if (!r) return;
        r->user->set(rec::name::user::NAME, String(l.fresh));
        r->editNotes().add(String(""));
        // If the link fails, the new record is removed again, so none is left without a person,
        // and neither the announcement nor the row follows.
        if (!edits.link(*p, RecordEdits::Place::ids(l.slot), *r)) {
            edits.remove(r->iid);
            return;
        }
    }
    edits.added(*r);
    l.pl->mergeAndSelect(line(*r));
    // The list decides where the merged row goes, so the selection is read back from it.
    l.sel = l.pl->getSelectedIndex();
    buttons(k);
    l.pl->repaintDirect();
}

// Deletes the record for good only if the current person is the sole one to refer to it; otherwise
// just the link is cut. The row leaves this list either way.
void P6::deleteRecord(int k) {
    PL* pl = pl_.get();
    List& l = lists_[static_cast<size_t>(k)];
    if (!pl || l.sel < 0) return;
    // The id is kept rather than the row index, since it can still be looked up after the
    // confirmation box, when rows may have changed.
    int id = l.pl->getSelectedId();
    if (!EditorLines::find(pl, id, l.type) || !person()) return;
    int answer = EditorMessages::confirm(*this, 104, {String(l.title), EditorMessages::plain(id)});
    if (EditorMessages::stops(answer)) return;
    // The box ran a nested loop: everything is looked up again.
    pl = pl_.get();
    Ref<PA> p = person();
    Ref<PA> r = EditorLines::find(pl, id, l.type);
    if (!pl || !p || !r) return;
    bool shared = false;
    // One reference from anyone else is enough. For person 5, a refby of 5 and 9 means shared,
    // while 5 alone leads to full deletion.
    for (int i = 0; i < r->refby->size(); ++i) shared = shared || r->refby->get(i) != p->iid;
    if (shared) {
        // Another person uses it: only the current person's link goes.
        RecordEdits(*pl, l.pl.get()).unlink(*p, RecordEdits::Place::ids(l.slot), *r);
    } else {
        // The person lets go of the record before anybody hears of its deletion, so that every
        // view that rebuilds the person on the event no longer finds it there.
        RecordEdits edits(*pl, l.pl.get());
        {
            RecordEdits::Hold hold(edits);
            edits.unlink(*p, RecordEdits::Place::ids(l.slot), *r);
        }
        // Only education and occupation records have an address to release. The tab is the source
        // here, so its own personChanged ignores the event.
        if (format_ == 3)
            if (Ref<PA> address = EditorLines::find(pl, r->fwdiid, PC::GLOBALADDRESS))
                RecordEdits(*pl, this).unlink(*r, RecordEdits::Place::forward(), *address);
        // Announced while the record is still in the store. The private records are deleted next,
        // as their id lists are read from this record, and its own removal comes last.
        edits.deleted(*r);
        r->deletePrivate(*pl, r->evidid.ifHeld());
        if (int slot = PA::groupSlot(r->type); slot >= 0) r->deletePrivate(*pl, r->peekIds(slot).get());
        RecordEdits::Hold hold(edits);
        edits.remove(r->iid);
    }
    l.pl->removeStartsWith(id);
    l.sel = -1;
    buttons(k);
    l.pl->repaintDirect();
}

void P6::move(int k, int step) {
    PL* pl = pl_.get();
    Ref<PA> p = person();
    List& l = lists_[static_cast<size_t>(k)];
    if (!pl || !p || l.sel < 0) return;
    int i = l.pl->getSelectedIndex(), j = i + step;
    if (i < 0 || j < 0 || j >= l.pl->dataSize()) return;
    // The person's ids are swapped first, and the rows only if that worked, so the list keeps
    // showing the stored order. Moving row 2 up gives j = 1, and rows 2 and 1 trade places.
    if (!RecordEdits(*pl, this).swap(*p, RecordEdits::Place::ids(l.slot), l.pl->getId(i), l.pl->getId(j))) return;
    l.pl->swapEntries(i, j);
    // The selection follows the moved record, so repeated presses carry the same one further.
    l.pl->setSelectedIndex(j);
    l.sel = l.pl->getSelectedIndex();
    buttons(k);
    l.pl->repaintDirect();
}

// The source button gives the list and the action gives the work. An action from a source outside
// the lists, or an unknown action, leaves the switch and is logged.
void P6::actionSignalled(Object* source, int action) {
    PL* pl = pl_.get();
    if (!pl) return;
    int k = listOf(source);
    List* l = k >= 0 ? &lists_[static_cast<size_t>(k)] : nullptr;
    switch (action) {
        case IT::SELECT:
            if (!l) break;
            if (source == l->view.get()) {
                openRecord(k);
            } else if (Ref<PA> r = EditorLines::find(pl, l->pl->getSelectedId(), l->type)) {
                // The first argument is true for the task button and false for the notes button;
                // the record is looked up by id and type first, so nothing is shown if it is gone.
                side_->show(source == l->tasks.get(), *r, nav_.get());
            }
            return;
        case IT::ADD:
            if (!l) break;
            addRecord(k);
            return;
        case IT::DELETE:
            if (!l) break;
            deleteRecord(k);
            return;
        case IT::MOVEUP:
        case IT::MOVEDOWN:
            if (!l) break;
            move(k, action == IT::MOVEUP ? -1 : 1);
            return;
        default:
            break;
    }
    QP& q = QP::getInstance();
    AA::log(q.stxt(q.P6) + q.stxt(q.g1), static_cast<int64_t>(action));
}

}  // namespace stirpola
