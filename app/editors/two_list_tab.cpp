// app/editors/two_list_tab.cpp - TwoListTab: the list card, the two modes, opening, Add, Delete, the
// moves and the record events of the Addresses, Events and Groups tabs.
#include "app/editors/two_list_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/fitting_row.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

// Runs a tab that lists one kind of record in two modes, chosen by perid_: 0 shows the whole
// file's global records in pl1_ alone, while any other id shows the current person's or couple's
// private records in pl1_ and related ones in pl2_. A selection signal stores the row, a button
// then acts on that row, and the editors and panels open as further cards of lc_ over list card
// "1". Edits go through RecordEdits with this tab as source; the record events ignore that source,
// so each edit updates its own rows. setFile must come before any of this has an effect.
TwoListTab::TwoListTab(const Kind& kind, bool viewonly) : kind_(kind), viewonly_(viewonly) {
    if (kind_.edge) setBorder(String(), AA::EMPTY, 0, 0, 0, 0);
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    // The layout manager has to be in place first: buildListCard ends by adding its card under the
    // name "1", which the next line shows.
    buildListCard();
    lc_->show(String("1"));
}

// pl_ is weak, so a store that went away before the tab needs no deregistration; a living one must
// drop this receiver or it would go on calling a destroyed tab.
TwoListTab::~TwoListTab() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

void TwoListTab::buildListCard() {
    auto card = make<CA>(make<LE>(0));
    auto inner = make<CA>(make<LE>(M::GAP6));
    inner->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    auto head = make<CA>(make<LD>(0));
    lab1_ = make<CL>(String(kind_.globalHeading));
    head->add(lab1_, Constraint("P"));
    head->add(make<CB>(), Constraint("G"));
    head->add(make<CM>(EditorButtons::text(kind_.panelKey), CM::RIGHT), Constraint("P"));
    inner->add(head, Constraint("P"));
    // The lists share the row evenly; one whose title bar needs more takes it from the other
    // list, then from the spacers beside the buttons.
    auto fit = make<FittingRow>(kind_.listGap);
    // The whole file's list alone takes the room of both: its rows show whole.
    fit->collapseHidden();
    auto row = make<CA>(fit);
    pl1_ = make<PB>(this, true, true, kind_.capacity1);
    pl2_ = make<PB>(this, true, true, kind_.capacity2);
    pl1_->setTitle(String(kind_.word) + String("  (Whole File)"));
    pl2_->setTitle(String(kind_.word) + String("  (?)"));
    auto spacer = [] {
        auto c = make<CA>();
        c->setPreferredSize(M::GAP3, 100);
        return c;
    };
    cb1_ = spacer();
    cb2_ = spacer();
    auto column = make<CA>(make<LE>(kind_.boxGap));
    box1_ = make<CA>(make<LE>(kind_.buttonGap));
    box1_->setBorder(String("Action"), AA::EMPTY, M::GAP16, 0, M::GAP12, 0);
    // Four buttons of this box and b_sel2_ share IT::SELECT, so the action code cannot tell them
    // apart; actionSignalled compares the source instead. b_sel1_ and b_sel2_ open a row of pl1_
    // and pl2_, b_sel3_ opens the r7_ panel and b_sel4_ the rm_ panel.
    b_sel1_ = EditorButtons::make(14, IT::SELECT, 1, true, this);
    b_add_ = EditorButtons::make(16, IT::ADD, 1, true, this);
    b_del_ = EditorButtons::make(17, IT::DELETE, 1, true, this);
    b_sel3_ = EditorButtons::make(21, IT::SELECT, 1, true, this);
    b_sel4_ = EditorButtons::make(20, IT::SELECT, 1, true, this);
    b_up_ = EditorButtons::make(18, IT::MOVEUP, 1, true, this);
    b_down_ = EditorButtons::make(19, IT::MOVEDOWN, 3, true, this);
    for (const Ref<CP>& b : {b_sel1_, b_add_, b_del_, b_sel3_, b_sel4_, b_up_, b_down_}) box1_->add(b, Constraint("P"));
    box2_ = make<CA>(make<LE>(kind_.buttonGap));
    box2_->setBorder(String("Action ->"), AA::EMPTY, M::GAP16, 0, M::GAP12, 0);
    b_sel2_ = EditorButtons::make(14, IT::SELECT, 2, true, this);
    box2_->add(b_sel2_, Constraint("P"));
    column->add(box1_, Constraint("P"));
    column->add(box2_, Constraint("P"));
    row->add(pl1_, Constraint("G"));
    row->add(cb1_, Constraint("P"));
    row->add(column, Constraint("P"));
    row->add(cb2_, Constraint("P"));
    row->add(pl2_, Constraint("G"));
    // The least width is given as a function because setCurrentPerson changes the titles later; a
    // number taken here would fit only the first ones. The raw pointers stay good as long as pl1_
    // and pl2_ hold the lists.
    for (PB* list : {pl1_.get(), pl2_.get()}) fit->least(list, [list] { return FittingRow::titleWidth(*list); });
    fit->yields(cb1_.get());
    fit->yields(cb2_.get());
    inner->add(row, Constraint("G"));
    card->add(inner, Constraint("G"));
    nav_ = make<CM>();
    nav_->setFontStyle(1);
    nav_->setColourStyle(7);
    nav_->setBorder(AA::STANDARD);
    card->add(nav_, Constraint("P"));
    add(card, Constraint("1"));
}

Ref<PA> TwoListTab::current() const {
    return EditorLines::find(pl_.get(), perid_, pertype_);
}

// Tells which id list of the owner holds this tab's private records: personSlot for type D,
// coupleSlot for type E. Any other type gives -1, which callers must test before using it as a
// slot; adding, deleting and moving then do nothing.
int TwoListTab::ownerSlot(const PA& owner) const {
    return owner.type == u'D' ? kind_.personSlot : owner.type == u'E' ? kind_.coupleSlot : -1;
}

// The record behind the selected row of pl1_, looked up afresh at each call. The range test covers
// a pl1sel_ left over from a longer list, and the kind asked for follows the mode, so an id of the
// wrong kind gives null.
Ref<PA> TwoListTab::selectedLeft() const {
    if (pl1sel_ < 0 || pl1sel_ >= pl1_->dataSize()) return nullptr;
    return EditorLines::find(pl_.get(), pl1_->getId(pl1sel_), perid_ ? kind_.priv : kind_.global);
}

void TwoListTab::setFile(PL* store) {
    // The old store is left before pl_ is overwritten, as afterwards nothing here would know where
    // the tab was registered. A null store is allowed: the lookups find nothing and the actions
    // stop early.
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    perid_ = 0;
    pertype_ = 0;
    ged_.setFile(store);
    ped_.setFile(store);
    r7_.setFile(store);
    rm_.setFile(store);
    for (CP* b : {b_sel1_.get(), b_sel3_.get(), b_sel4_.get(), b_del_.get()}) b->setEnabled(false);
    setCurrentPerson(nullptr);
}

// Switches the mode and rebuilds the whole list card. Null means the whole file; type D fills pl2_
// with the person's couples, type E with the couple's partners, and any other type leaves pl2_
// empty. Only the id and type are kept, not the record, so current() can notice later that it is
// gone.
void TwoListTab::setCurrentPerson(PA* record) {
    perid_ = record ? record->iid : 0;
    pertype_ = record ? record->type : 0;
    bool whole = !record;
    String word(kind_.word);
    box1_->setBorderText(String(whole ? "Action" : "<- Action"));
    if (whole) {
        pl2_->setListData();
        lab1_->setText(String(kind_.globalHeading));
        fillGlobal(*pl1_);
        pl1_->setTitle(word + String("  (Whole File)"));
        nav_->setText(String("Whole File / ") + String(kind_.globalNav) + String(" Selection"));
    } else {
        lab1_->setText(String(kind_.privateHeading));
        int s = ownerSlot(*record);
        // For an owner type without a slot `mine` stays null, and fillPrivate is called with that
        // null below, so every override has to accept it.
        Ref<BB> mine = s >= 0 ? record->peekIds(s) : nullptr;
        auto sel = [](const char* nav) { return String(" / ") + String(nav) + String(" Selection"); };
        if (record->type == u'D') {
            pl1_->setTitle(word + String("  (Current Person)"));
            pl2_->setTitle(word + String("  (Couples for Current Person)"));
            fillCouples(*pl2_, *record);
            nav_->setText(String("Person") + sel(kind_.privateNav));
        } else if (record->type == u'E') {
            pl1_->setTitle(word + String("  (Current Couple)"));
            pl2_->setTitle(word + String("  (Partners in Current Couple)"));
            fillPartners(*pl2_, *record);
            nav_->setText(String("Couple") + sel(kind_.privateNav));
        } else {
            pl1_->setTitle(word + String("  (?)"));
            pl2_->setTitle(word + String("  (?)"));
            pl2_->setListData();
            nav_->setText(String("?") + sel(kind_.otherNav ? kind_.otherNav : kind_.privateNav));
        }
        fillPrivate(*pl1_, mine.get());
    }
    // Whole-file rows in pl1_ start with one id and need one divider; private rows start with two,
    // their own and that of the global record they point to, and need two. Before uiCalc has
    // measured, both arrays are still empty, and uiCalc sets the dividers again by mode.
    if (kind_.idColumns) {
        pl1_->getCD()->setDividers(whole ? shincr_ : princr_);
        pl2_->getCD()->setDividers(princr_);
    }
    pl2_->setVisible(!whole);
    box2_->setVisible(!whole);
    cb1_->setVisible(whole);
    cb2_->setVisible(whole);
    b_up_->setVisible(!whole);
    b_down_->setVisible(!whole);
    // The lists were filled anew, so old row numbers would point at unrelated records; both
    // selections are dropped and every button that depends on one goes off.
    pl1sel_ = pl2sel_ = -1;
    for (CP* b : {b_sel1_.get(), b_del_.get(), b_up_.get(), b_down_.get(), b_sel3_.get(), b_sel4_.get(), b_sel2_.get()})
        b->setEnabled(false);
    currentShown();
    // Clearing the stack before showing card "1" drops the way back to an editor or panel that was
    // opened for the previous record.
    lc_->clearStack();
    lc_->show(String("1"));
    relayout(lab1_.get(), this);
    relayout(b_up_.get(), this);
    relayout(pl1_->getRO() ? static_cast<AA*>(pl1_->getRO()) : pl1_.get(), this);
    relayout(pl2_->getRO() ? static_cast<AA*>(pl2_->getRO()) : pl2_.get(), this);
    repaintDirect();
}

bool TwoListTab::changePending() const {
    return ged_.changePending() || ped_.changePending() || r7_.changePending() || rm_.changePending();
}

void TwoListTab::uiCalc() {
    AA::uiCalc();
    // The samples copy the start of the real rows: `a` is one id and a space as in globalLine, `b`
    // is two ids with two spaces between them as in privateLine. A change to the spacing in either
    // line has to be made here too, or the dividers miss the columns.
    BJ a(16), b(32);
    EditorLines::id(a, 0);
    a.append(" ");
    EditorLines::id(b, 0);
    b.append("  ");
    EditorLines::id(b, 0);
    b.append(" ");
    CD* cd = pl1_->getCD();
    int first = cd->getSizeFor(a).width + cd->getInsets().left;
    int second = cd->getSizeFor(b).width;
    shincr_ = IntArray{first};
    princr_ = IntArray{first, second};
    if (!kind_.idColumns) return;
    pl1_->getCD()->setDividers(perid_ ? princr_ : shincr_);
    pl2_->getCD()->setDividers(princr_);
}

CharArray TwoListTab::globalLine(PA& g) const {
    BJ b(64);
    EditorLines::id(b, g.iid);
    b.append("  ").append(globalText(g));
    return b.getChars();
}

// Builds id, forward id, then the text of the global record the forward id names. The text is
// borrowed, so a change to the global record makes this row stale; replaceUsersOf exists for that.
// If no global record is found, the row ends after the two ids.
CharArray TwoListTab::privateLine(PA& p) const {
    BJ b(64);
    EditorLines::id(b, p.iid);
    b.append("  ");
    EditorLines::id(b, p.fwdiid);
    b.append("  ");
    if (Ref<PA> g = EditorLines::find(pl_.get(), p.fwdiid, kind_.global)) b.append(globalText(*g));
    return b.getChars();
}

void TwoListTab::buttons() {
    bool sel = pl1sel_ >= 0;
    for (CP* b : {b_sel1_.get(), b_del_.get(), b_sel3_.get(), b_sel4_.get()}) b->setEnabled(sel);
    // Order can be changed only in a current record's own list, and only with two rows or more.
    // With three rows and row 0 selected, up is off and down is on; with row 2 it is the other way
    // round.
    bool moves = sel && pl1_->dataSize() > 1 && perid_ != 0;
    b_up_->setEnabled(moves && pl1sel_ > 0);
    b_down_->setEnabled(moves && pl1sel_ < pl1_->dataSize() - 1);
}

void TwoListTab::personSelected(const PJ& e) {
    if (!pl_.get()) return;
    bool twice = e.getCommand() == String("MC2");
    if (e.getSource() == pl1_.get()) {
        pl1sel_ = e.getSelectedIndex();
        // pl1sel_ is stored before the click because the click comes back through actionSignalled,
        // which opens whatever row pl1sel_ names.
        if (twice) b_sel1_->doClick();
        buttons();
    } else if (e.getSource() == pl2_.get()) {
        pl2sel_ = e.getSelectedIndex();
        if (twice) b_sel2_->doClick();
        b_sel2_->setEnabled(pl2sel_ >= 0);
    }
}

// Opens a row of either list in the editor that fits the mode: the global one in whole-file mode,
// the private one otherwise. Rows of pl2_ therefore have to be private records too; an id of
// another kind, a stale row or a missing store opens nothing. The path text of the list card is
// handed on to the editor.
void TwoListTab::open(PB* list, int index) {
    PL* pl = pl_.get();
    if (!pl || index < 0 || index >= list->dataSize()) return;
    bool whole = perid_ == 0;
    if (!EditorLines::find(pl, list->getId(index), whole ? kind_.global : kind_.priv)) return;
    OnceCard<RecordEditor>& card = whole ? ged_ : ped_;
    RecordEditor* ed = card.made(lc_.get(), whole ? kind_.globalCode : kind_.privateCode, pl, [&] {
        return whole ? makeGlobalEditor(lc_.get(), viewonly_) : makePrivateEditor(lc_.get(), viewonly_);
    });
    if (!ed) return;
    opening(*ed);
    ed->open(list, index, nav_->getText());
    card.show(*lc_);
}

void TwoListTab::openPanel(bool tasks) {
    Ref<PA> r = selectedLeft();
    if (!r) return;
    if (tasks) {
        r7_.made(lc_.get(), viewonly_, "R7", pl_.get())->setCurrentPerson(r.get(), nav_.get());
        r7_.show(*lc_);
    } else {
        rm_.made(lc_.get(), viewonly_, "RM", pl_.get())->setCurrentPerson(r.get(), nav_.get());
        rm_.show(*lc_);
    }
}

// Creates a record, fills it through the kind's init hook and shows its row selected. It relies on
// actionSignalled having checked the store, since pl is dereferenced at once. In private mode the
// owner and its slot are checked before anything is created.
void TwoListTab::addRecord() {
    PL* pl = pl_.get();
    RecordEdits edits(*pl, this);
    CharArray line;
    if (perid_ == 0) {
        Ref<PA> g = edits.create(kind_.global);
        if (!g) return;
        g->type2 = 0;
        CharArray text = initGlobal(*g);
        g->editNotes().add(String(""));
        edits.added(*g);
        BJ b(64);
        EditorLines::id(b, g->iid);
        b.append("  ").append(text);
        line = b.getChars();
    } else {
        Ref<PA> per = current();
        int s = per ? ownerSlot(*per) : -1;
        if (s < 0) return;  // no list to hold it: nothing is made
        Ref<PA> p = edits.create(kind_.priv);
        if (!p) return;
        p->type2 = 0;
        CharArray text = initPrivate(*p);
        p->editNotes().add(String(""));
        {
            RecordEdits::Hold hold(edits);
            // A new private record is of use only when its owner lists it. If the link is refused,
            // the record just created is removed again and neither added() nor a new row follows.
            if (!edits.link(*per, RecordEdits::Place::ids(s), *p)) {
                edits.remove(p->iid);
                return;
            }
        }
        edits.added(*p);
        BJ b(64);
        EditorLines::id(b, p->iid);
        b.append("  ");
        // The forward id column is written as 0, with the text from initPrivate after it, so the
        // row has the same columns as privateLine.
        EditorLines::id(b, 0);
        b.append("  ").append(text);
        line = b.getChars();
    }
    pl1sel_ = pl1_->mergeAndSelect(line);
    buttons();
    pl1_->repaintDirect();
}

namespace {
/// Deletes a record's own private evidence and the private groups of its group slot (-1: none).
void deleteOwnPrivate(PL& pl, PA& r, int groupSlot) {
    if (BB* ev = r.evidid.ifHeld(); ev && ev->size() > 0) r.deletePrivate(pl, ev);
    if (groupSlot < 0) return;
    if (Ref<BB> groups = r.peekIds(groupSlot); groups && groups->size() > 0) r.deletePrivate(pl, groups.get());
}
}  // namespace

void TwoListTab::deleteRecord() {
    Ref<PA> r = selectedLeft();
    if (!r) return;
    int id = r->iid;
    bool whole = perid_ == 0;
    // The reference is let go while the question is open; only the id and the mode are carried
    // across, and the record is found again afterwards.
    r = nullptr;
    if (EditorMessages::confirm(*this, 104, {String(kind_.word), EditorMessages::plain(id)}) != PM::YES) return;
    // The box ran the event loop: everything is looked up again.
    PL* pl = pl_.get();
    // If a person became current, or ceased to be, while the box was open, the id was confirmed
    // for the other mode's list, and the deletion is dropped.
    if (!pl || whole != (perid_ == 0)) return;
    r = EditorLines::find(pl, id, whole ? kind_.global : kind_.priv);
    if (!r) return;
    RecordEdits edits(*pl, this);
    if (whole) {
        // A global record still named in refby is not deleted: message 113 tells the user and
        // everything stays as it was. Private records may have holders, as edits.remove below
        // takes the id out of their lists.
        if (r->refby->size() > 0) {
            EditorMessages::info(*this, 113, {EditorMessages::plain(id)});
            return;
        }
        if (refuseGlobalDelete(*r)) return;
        deleteOwnPrivate(*pl, *r, kind_.globalGroupSlot);
    } else {
        Ref<PA> per = current();
        if (!per || ownerSlot(*per) < 0) return;
        if (refusePrivateDelete(*per, *r)) return;
        if (r->refby->size() > 1) sharedDelete(*r);
        // The private record is detached from its global record while both still exist.
        // announceUnlink lets the kind choose whether this happens plainly or under a Hold that
        // lasts for the unlink alone.
        if (Ref<PA> g = EditorLines::find(pl, r->fwdiid, kind_.global)) {
            if (announceUnlink()) {
                edits.unlink(*r, RecordEdits::Place::forward(), *g);
            } else {
                RecordEdits::Hold hold(edits);
                edits.unlink(*r, RecordEdits::Place::forward(), *g);
            }
        }
        deleteOwnPrivate(*pl, *r, kind_.privateGroupSlot);
    }
    // The event for this deletion has the tab as its source and personDeleted skips it, so row and
    // selection are cleared by hand. pl1sel_ has to be -1 before buttons() runs, or the buttons
    // would stay on for a deleted record.
    pl1_->removeStartsWith(id);
    pl1_->clearSelection();
    pl1sel_ = -1;
    // Every list that names it (the owner's, another holder's) loses the id; one RECORD_DELETED.
    edits.remove(id);
    buttons();
    pl1_->repaintDirect();
}

// Moves the selected record one place: from row 2, step -1 swaps it with row 1. The owner's id
// list is changed first and the rows follow only if that worked, so a refused swap leaves both in
// the old order. A step past either end does nothing.
void TwoListTab::moveBy(int step) {
    Ref<PA> per = current();
    int s = per ? ownerSlot(*per) : -1;
    if (!per || s < 0 || pl1sel_ < 0) return;
    int i = pl1sel_, j = i + step;
    if (j < 0 || j >= pl1_->dataSize()) return;
    RecordEdits edits(*pl_.get(), this);
    if (!edits.swap(*per, RecordEdits::Place::ids(s), pl1_->getId(i), pl1_->getId(j))) return;
    pl1_->swapEntries(i, j);
    pl1_->setSelectedIndex(j);
    pl1_->repaintDirect();
}

void TwoListTab::actionSignalled(Object* source, int action) {
    if (!pl_.get()) return;
    if (source == b_sel1_.get()) {
        open(pl1_.get(), pl1sel_);
        return;
    }
    if (source == b_sel2_.get()) {
        open(pl2_.get(), pl2sel_);
        return;
    }
    if (source == b_sel3_.get() || source == b_sel4_.get()) {
        openPanel(source == b_sel3_.get());
        return;
    }
    switch (action) {
        case IT::ADD:
            addRecord();
            return;
        case IT::DELETE:
            deleteRecord();
            return;
        case IT::MOVEUP:
            moveBy(-1);
            return;
        case IT::MOVEDOWN:
            moveBy(1);
            return;
        default:
            unknownAction(action);
            return;
    }
}

// ---- record events of other windows ----

void TwoListTab::useEditors(const Ref<RecordEditor>& global, const String& globalName, const Ref<RecordEditor>& priv,
                            const String& privateName) {
    ged_.use(global, globalName);
    ped_.use(priv, privateName);
}

// One record can have a row in both lists, for instance when the current record and an entry
// behind pl2_ share it, so both are searched. Any type but the global kind is formatted as
// private; callers pass only these two kinds.
void TwoListTab::replaceRows(PA& r) {
    CharArray line = r.type == kind_.global ? globalLine(r) : privateLine(r);
    for (PB* l : {pl1_.get(), pl2_.get()}) {
        if (l->indexStartsWith(r.iid) >= 0) {
            l->setStartsWith(r.iid, line);
            l->repaintRow(r.iid);
        }
    }
}

// refby may also name records of other kinds; find gives null for those and they are passed over.
// Users without a row on screen cost a search but change nothing.
void TwoListTab::replaceUsersOf(PA& g) {
    PL* pl = pl_.get();
    for (int k = 0; k < g.refby->size(); k++)
        if (Ref<PA> p = EditorLines::find(pl, g.refby->get(k), kind_.priv)) replaceRows(*p);
}

// Fills pl1_ with the whole file in slices, each ending around `until`. False means time ran out:
// fill_ stays, and the next call with the same store goes on from it. A different store, a fill
// not yet started or one already finished begins again from an empty GlobalListFill.
bool TwoListTab::fillKept(PL* store, std::chrono::steady_clock::time_point until) {
    if (filled_ || !fill_.started || fill_.store != store) {
        filled_ = false;
        fill_ = GlobalListFill();
        fill_.store = store;
    }
    if (!fillWholeFile(*pl1_, fill_, until)) return false;
    fill_.ids = IntArray();  // only the store is kept of a finished fill
    filled_ = true;
    // The sort count is noted so that fillGlobalKept can tell whether the list was sorted again
    // since; the rows would then no longer be in the order of the fill.
    sorts_ = pl1_->sortCount();
    return true;
}

void TwoListTab::restartKept() {
    filled_ = false;
    fill_ = GlobalListFill();
}

void TwoListTab::fillGlobalKept(PB& list) {
    // The rows are reused only if the fill was finished, belongs to pl1_ and this store, and no
    // sort came after it. If one of these fails, the list is filled from the start.
    if (filled_ && &list == pl1_.get() && fill_.store == pl_.get() && list.sortCount() == sorts_) {
        list.showAsFilled();
        return;
    }
    restartKept();
    fill_.store = pl_.get();
    // With the latest possible time as its limit, the fill runs to its end in this one call, so
    // its result needs no test.
    fillWholeFile(list, fill_, std::chrono::steady_clock::time_point::max());
    fill_.ids = IntArray();
    filled_ = &list == pl1_.get();
    sorts_ = list.sortCount();
}

void TwoListTab::personMarked(const PJ& e) {
    // Cleared ahead of the source test, here and in the other record events, so that the tab's own
    // edits also make the kept fill invalid. Moved below the return, fillGlobalKept could bring
    // back rows from before the edit.
    filled_ = false;
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    Ref<PA> r = EditorLines::find(pl, e.getId1(), perid_ ? kind_.priv : kind_.global);
    if (!r) return;
    for (PB* l : {pl1_.get(), pl2_.get()}) {
        int row = l->indexStartsWith(r->iid);
        if (row >= 0) {
            l->getCD()->setIndex2ValueAt(r->hilite, row);
            l->repaintRow(r->iid);
        }
        // In whole-file mode pl2_ is empty and hidden, so the search ends after pl1_.
        if (!perid_) break;
    }
}

void TwoListTab::personAdded(const PJ& e) {
    filled_ = false;
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    // Only global records are handled here. A new private record means nothing to this tab until
    // an owner lists it, and personLinked adds its row then.
    Ref<PA> g = EditorLines::find(pl, e.getId1(), kind_.global);
    if (!g) return;
    if (perid_ == 0) {
        if (pl1_->indexStartsWith(g->iid) < 0) pl1_->merge(globalLine(*g));
        pl1_->repaintDirect();
    } else {
        replaceUsersOf(*g);
    }
}

void TwoListTab::personChanged(const PJ& e) {
    filled_ = false;
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    if (r->type == kind_.priv && perid_ != 0) {
        replaceRows(*r);
    } else if (r->type == kind_.global && perid_ == 0) {
        replaceRows(*r);
    } else if (r->type == kind_.global) {
        // A global record changed while private rows are shown: it has no row of its own, but its
        // text is part of the rows of the private records that point to it.
        replaceUsersOf(*r);
    }
}

void TwoListTab::personDeleted(const PJ& e) {
    filled_ = false;
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    // The lookup needs the record to be still in the store when this event arrives; if it cannot
    // be found, the rows stay as they are.
    Ref<PA> r = EditorLines::find(pl, e.getId1(), perid_ ? kind_.priv : kind_.global);
    if (!r) return;
    if (pl1_->indexStartsWith(r->iid) >= 0) {
        // The selected id is compared before the row is taken out, since afterwards the list could
        // no longer tell that the selection was this record.
        if (pl1_->getSelectedId() == r->iid) pl1sel_ = -1;
        pl1_->removeStartsWith(r->iid);
        buttons();
        pl1_->repaintDirect();
    }
    if (perid_ && pl2_->indexStartsWith(r->iid) >= 0) {
        if (pl2_->getSelectedId() == r->iid) pl2sel_ = -1;
        pl2_->removeStartsWith(r->iid);
        b_sel2_->setEnabled(pl2sel_ >= 0);
        pl2_->repaintDirect();
    }
}

void TwoListTab::personLinked(const PJ& e) {
    filled_ = false;
    PL* pl = pl_.get();
    if (!pl || perid_ == 0 || e.getSource() == this) return;
    Ref<PA> a = pl->get(e.getId1());
    Ref<PA> b = pl->get(e.getId2());
    if (!a || !b) return;
    // Id1 is the holder and id2 the record it now names. Either the current record gained a
    // private record, which gets a row unless it has one, or a private record gained its global
    // one, whose text then appears in the row.
    if (a->iid == perid_ && b->type == kind_.priv) {
        // A private record given to the current record elsewhere gets its row.
        if (pl1_->indexStartsWith(b->iid) < 0) pl1_->merge(privateLine(*b));
        pl1_->repaintDirect();
    } else if (a->type == kind_.priv && b->type == kind_.global) {
        replaceRows(*a);
        linkChanged(*a);
    }
}

void TwoListTab::personUnLinked(const PJ& e) {
    filled_ = false;
    PL* pl = pl_.get();
    if (!pl || perid_ == 0 || e.getSource() == this) return;
    Ref<PA> a = pl->get(e.getId1());
    Ref<PA> b = pl->get(e.getId2());
    if (!a || !b) return;
    // Only the loss of a global record is handled: the row is rebuilt from what the private record
    // now points to. A private record taken from its owner keeps its row here.
    if (a->type == kind_.priv && b->type == kind_.global) {
        replaceRows(*a);
        linkChanged(*a);
    }
}

}  // namespace stirpola
