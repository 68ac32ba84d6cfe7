// app/editors/person/R3_parents_tab.cpp - R3, the parents tab: the parentage list, its moves and
// buttons, and the parentage card.
#include "app/editors/person/R3_parents_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace ps = rec::person::slot;

// ---- ParentageCard ----

ParentageCard::ParentageCard(R3& tab, LC* lc, bool viewonly)
    : PersonCard(PC::PARENTAGE, lc, viewonly, EditorButtons::text(QP::getInstance().R32),
                 EditorButtons::text(QP::getInstance().R3sz)),
      tab_(&tab) {
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::Parentage, this);
    left->add(ip2_, Constraint("P"));
    left->add(PersonTabs::notesRow(String("Notes"), String("Female Parentage  "), ednotes_, this),
              Constraint("G"));
    body().add(left, Constraint("P"));
    auto right = make<CA>(make<LE>(M::GAP6));
    r1_ = make<R1>(lc, viewonly);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("G"));
}

// The base class takes the store first, then the evidence panel. The form is not told here: it
// receives the store with the record in loadFields.
void ParentageCard::setFile(PL* store) {
    RecordEditor::setFile(store);
    r1_->setFile(store);
}

// Fills the form, the notes and the evidence for one record, or empties the form and the evidence
// when r is null. The record is fetched again by its id, because the form takes a counted
// reference and r is a bare pointer; with no store the form gets no record either.
void ParentageCard::loadFields(PA* r) {
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    ip2_->loadInfo(store, r && store ? store->get(r->iid) : Ref<PA>());
    EditorNotes::load(*ednotes_, r);
    if (r) {
        R3* t = tab_.get();
        // The evidence belongs to a pair, the tab's current person and this parentage. The tab is
        // held weakly, so the owner is null once the tab is gone or holds no person.
        Ref<PA> owner = t ? t->person() : nullptr;
        r1_->setList(pathLabel()->getText(), owner.get(), r);
    } else {
        r1_->setList(pathLabel()->getText(), nullptr, nullptr);
    }
}

void ParentageCard::saveFields(PA& r) {
    // The form writes into the record the store holds under this id, so it is skipped without a
    // store; the notes go straight into r in both cases.
    if (PL* pl = getFile()) ip2_->saveInfo(pl->get(r.iid));
    EditorNotes::save(*ednotes_, r);
    ednotes_->repaintDirect();
}

// The evidence panel is not switched here: it got its view-only mode in the constructor.
void ParentageCard::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    ednotes_->setEditable(editable);
}

// ---- R3 ----

R3::R3(LC* hostlc, bool viewonly) : PersonTab(viewonly, "1") {
    (void)hostlc;
    QP& q = QP::getInstance();
    // The three select buttons share the action SELECT, so actionSignalled must tell them apart by
    // their source; the two moves have actions of their own.
    b_select1_ = EditorButtons::make(14, IT::SELECT, 1, false, this);
    b_select2_ = EditorButtons::make(21, IT::SELECT, 1, false, this);
    b_select3_ = EditorButtons::make(20, IT::SELECT, 1, false, this);
    b_up1_ = EditorButtons::make(18, IT::MOVEUP, 1, false, this);
    b_down1_ = EditorButtons::make(19, IT::MOVEDOWN, 2, false, this);

    Ref<CA> body = firstCard(M::GAP6);
    auto head = make<CA>(make<LD>(0));
    head->add(make<CL>(String("Person - Parentage")), Constraint("P"));
    head->add(make<CB>(), Constraint("G"));
    head->add(make<CM>(q.stxt(q.R31), CM::RIGHT), Constraint("P"));
    body->add(head, Constraint("P"));
    auto content = make<CA>(make<LD>(M::GAP4));
    list_ = make<PB>(this, false, true, 10);
    list_->setTitle(String("Parent Couples  (Current Person)"));
    list_->setSizingLines(10);
    content->add(list_, Constraint("G"));
    auto buttons = make<CA>(make<LE>(M::GAP16));
    buttons->setBorder(String(), AA::EMPTY, 0, M::GAP4, M::GAP12, M::GAP4);
    for (const Ref<CP>& b : {b_select1_, b_select2_, b_select3_, b_up1_, b_down1_}) buttons->add(b, Constraint("P"));
    buttons->add(make<CB>(), Constraint("G"));
    content->add(buttons, Constraint("P"));
    body->add(content, Constraint("G"));
    // The card shares this tab's own card layout lc_, not the host's, and the name "2" it is added
    // under is the one actionSignalled brings forward.
    card_ = make<ParentageCard>(*this, lc_.get(), viewonly);
    add(card_, Constraint("2"));
}

void R3::setFile(PL* store) {
    PersonTab::setFile(store);
    card_->setFile(store);
    for (auto* b : {b_select1_.get(), b_select2_.get(), b_select3_.get()}) b->setEnabled(false);
    // Runs after the tab and the card have the new store, so no person or selection of the old
    // store is carried over.
    setCurrentPerson(String(""), nullptr);
}

void R3::setCurrentPerson(const String& caption, PA* p) {
    // The person must be held before setText, which takes no argument and reads it back through
    // person().
    holdPerson(caption, String("Parentage Selection"), p);
    setText();
    for (auto* b : {b_select1_.get(), b_select2_.get(), b_select3_.get(), b_up1_.get(), b_down1_.get()})
        b->setEnabled(false);
    plsel_ = -1;
    showFirstCard();
}

void R3::setText() {
    PL* pl = pl_.get();
    if (!pl) return;
    Ref<PA> p = person();
    if (!p)
        list_->removeAll();
    else
        list_->setParentageList(pl, p->peekIds(ps::PARENTAGES).get());
    list_->repaintDirect();
}

// Unsaved edits on card "2" count for the whole tab, also while the list is in front.
bool R3::changePending() const {
    return card_->changePending() || PersonTab::changePending();
}

void R3::uiCalc() {
    AA::uiCalc();
    BJ b(32);
    // The divider stands after the id column: the left inset plus the width of the longest id
    // written as zeros and a blank. With an id length of 5 the measured text is "00000 ".
    b.append(u'0', FileSettings::idlen()).append(u' ');
    IntArray d(1);
    d[0] = list_->getCD()->getInsets().left + list_->getCD()->getSizeFor(b).width;
    list_->getCD()->setDividers(d);
}

// A move needs a neighbour on that side. With three lines, selection 0 allows only down, 1 allows
// both and 2 only up; a single line or no selection allows neither.
void R3::moveButtons() {
    int n = list_->dataSize();
    bool sel = plsel_ >= 0 && plsel_ < n;
    b_up1_->setEnabled(sel && n > 1 && plsel_ > 0);
    b_down1_->setEnabled(sel && n > 1 && plsel_ < n - 1);
}

// The header also routes the added and deleted events to personSelected. The type test drops
// those, and the source test drops selections made in other lists.
bool R3::mine(const PJ& e) const {
    return e.getSource() == list_.get() && e.getType() == PJ::RECORD_SELECTED;
}

void R3::personSelected(const PJ& e) {
    if (!pl_.get() || !mine(e)) return;
    // Must be set before the click below, since the SELECT branch opens the line plsel_ names.
    plsel_ = e.getSelectedIndex();
    if (e.getCommand() == String("MC2")) b_select1_->doClick();
    for (auto* b : {b_select1_.get(), b_select2_.get(), b_select3_.get()}) b->setEnabled(plsel_ >= 0);
    moveButtons();
}

// Refills for a change of whatever record, not just the held person, because a line also shows a
// couple id and a surname that come from other records.
void R3::personChanged(const PJ& e) {
    if (!pl_.get() || !perid_ || e.getSource() == this) return;
    setText();
}

void R3::personLinked(const PJ& e) {
    if (!pl_.get() || !perid_ || e.getSource() == this) return;
    Ref<PA> r = pl_.get()->get(e.getId1());
    // Only a link whose first record is the held person can alter this list; links between other
    // records are passed over.
    if (r && r->iid == perid_) setText();
}

void R3::personUnLinked(const PJ& e) {
    personLinked(e);
}

void R3::move(int step) {
    PL* pl = pl_.get();
    Ref<PA> p = person();
    int i = list_->getSelectedIndex();
    int j = i + step;
    if (!pl || !p || plsel_ < 0 || i < 0 || j < 0 || j >= list_->dataSize()) return;
    int a = list_->getId(i), b = list_->getId(j);
    if (list_->indexStartsWith(a) < 0 || list_->indexStartsWith(b) < 0) return;
    // The person's list is swapped first, by record ids and not by positions. If the edit service
    // refuses, the shown lines stay as they are and still match the person.
    if (!RecordEdits(*pl, this).swap(*p, RecordEdits::Place::ids(ps::PARENTAGES), a, b)) return;
    list_->swapEntries(i, j);
    list_->setSelectedIndex(j);
    // Read back from the list so that the field and the list agree before moveButtons judges the
    // new position; a line that reached the top loses its up button.
    plsel_ = list_->getSelectedIndex();
    moveButtons();
    list_->repaintDirect();
}

void R3::actionSignalled(Object* source, int action) {
    PL* pl = pl_.get();
    if (!pl) return;
    switch (action) {
        case IT::SELECT: {
            if (source == b_select1_.get()) {
                if (plsel_ < 0) return;
                card_->openLine(list_.get(), plsel_, nav_->getText());
                // A record id of 0 means the line could not be loaded, so the list stays in front
                // instead of an empty card.
                if (card_->recordId() != 0) lc_->forward(String("2"));
                return;
            }
            // The tasks and notes buttons share this path. The lookup asks for a parentage, so an
            // id that no longer names one opens nothing.
            Ref<PA> r = EditorLines::find(pl, list_->getSelectedId(), PC::PARENTAGE);
            if (!r) return;
            // The flag picks the panel: true, from b_select2_, for the tasks, false for the notes.
            side_->show(source == b_select2_.get(), *r, nav_.get());
            return;
        }
        case IT::MOVEUP:
            move(-1);
            return;
        case IT::MOVEDOWN:
            move(1);
            return;
        default: {
            QP& q = QP::getInstance();
            AA::log(q.stxt(q.R3) + q.stxt(q.g1), static_cast<int64_t>(action));
            return;
        }
    }
}

}  // namespace stirpola
