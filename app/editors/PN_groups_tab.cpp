// app/editors/PN_groups_tab.cpp - PN, the Groups tab: the lists, the group forms and the group
// actions.
#include "app/editors/PN_groups_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace gslot = rec::globalgroup::slot;

// ---- GroupForm ----

GroupForm::GroupForm(PN& tab, char16_t kind, LC* lc, bool viewonly)
    : RecordEditor(kind, lc, viewonly,
                   EditorButtons::text(kind == u'U' ? QP::getInstance().PN2 : QP::getInstance().PN3),
                   EditorButtons::text(QP::getInstance().PNsz)),
      tab_(&tab), kind_(kind) {
    auto left = make<CA>(make<LE>(M::GAP6));
    ip_ = make<PI>(16, this);
    left->add(ip_, Constraint("P"));
    auto notesRow = make<CA>(make<LD>(M::GAP3));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String("Effective DateZZZ  "));
    notesRow->add(label, Constraint("P"));
    ednotes_ = make<ED>(2, this);
    notesRow->add(ednotes_, Constraint("G"));
    left->add(notesRow, Constraint("G"));
    body().add(left, Constraint("G"));
    auto right = make<CA>(make<LE>(M::GAP6));
    if (kind == u'U') {
        r0_ = make<R0>(String("Group"), lc, viewonly);
        r0_->setMnemonics(u'd', u'i', u'n');
        right->add(r0_, Constraint("P"));
    } else {
        auto box = make<CA>(make<LE>(0));
        box->setBorder(String("Global Group"), AA::EMPTY);
        auto r1 = make<CA>(make<LD>(M::GAP20));
        r1->setBorder(String(), AA::EMPTY, M::GAP16, M::GAP20, M::GAP16, M::GAP20);
        b_gmore_ = make<CP>(String("Add"), IT::ADD, u' ', true);
        b_gmore_->setSizingText(String("View..."));
        b_gmore_->addActionReceiver(this);
        b_glink_ = make<CP>(String("Link..."), IT::LINK, u' ', true);
        b_glink_->setSizingText(String("Link..."));
        b_glink_->addActionReceiver(this);
        r1->add(make<CB>(), Constraint("G"));
        r1->add(b_gmore_, Constraint("P"));
        r1->add(b_glink_, Constraint("P"));
        r1->add(make<CB>(), Constraint("G"));
        auto r2 = make<CA>(make<LD>(M::GAP12));
        r2->add(make<CB>(), Constraint("G"));
        r2->add(make<CM>(String("Id:"), CM::LEFT), Constraint("P"));
        cg3grp_ = make<CG>(10);
        cg3grp_->setEditable(false);
        r2->add(cg3grp_, Constraint("P"));
        r2->add(make<CB>(), Constraint("G"));
        box->add(r1, Constraint("P"));
        box->add(r2, Constraint("P"));
        right->add(box, Constraint("P"));
    }
    r1_ = make<R1>(lc, viewonly);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("P"));
}

void GroupForm::setFile(PL* store) {
    RecordEditor::setFile(store);
    if (r0_) r0_->setFile(store);
    r1_->setFile(store);
}

void GroupForm::setBox(PA* group) {
    if (!cg3grp_) return;
    PL* pl = getFile();
    bool linked = group && pl && EditorLines::find(pl, group->fwdiid, u'U');
    cg3grp_->setText(group ? EditorMessages::plain(group->fwdiid) : String(""));
    b_gmore_->setText(String(linked ? "View..." : "Add"), u' ');
    b_gmore_->setActionValue(linked ? IT::VIEW : IT::ADD);
    b_glink_->setText(String(linked ? "Unlink" : "Link..."), u' ');
    b_glink_->setActionValue(linked ? IT::UNLINK : IT::LINK);
    b_gmore_->repaintDirect();
    b_glink_->repaintDirect();
    cg3grp_->repaintDirect();
}

void GroupForm::loadFields(PA* r) {
    PL* pl = getFile();
    Ref<PL> store = WeakRef<PL>(pl).lock();
    ip_->loadInfo(store, r && store ? store->get(r->iid) : Ref<PA>());
    ednotes_->setChars(r ? r->notes.ifHeld() : nullptr);
    if (r) {
        PN* t = tab_.get();
        Ref<PA> owner = pl && t && t->currentId() ? pl->get(t->currentId()) : nullptr;
        r1_->setList(pathLabel()->getText(), owner.get(), r);
        if (r0_) r0_->setList(pathLabel()->getText(), r);
        ednotes_->setFirstShowingRow(r->notesind);
        ednotes_->setPos(r->notesind, 0);
    }
    setBox(r);
}

void GroupForm::saveFields(PA& r) {
    if (PL* pl = getFile()) ip_->saveInfo(pl->get(r.iid));
    Ref<BP> text = ednotes_->getCharsBP();
    BP& notes = r.editNotes();
    notes.removeAll();
    if (text) notes.append(*text);
    r.notesind = static_cast<int16_t>(ednotes_->getFirstShowingRow());
    ednotes_->setPending(false);
    ednotes_->repaintDirect();
    if (PN* t = tab_.get()) t->groupSaved(r);
}

void GroupForm::setFieldsEditable(bool editable) {
    ip_->setEditable(editable);
    ednotes_->setEditable(editable);
}

void GroupForm::uiCalc() {
    RecordEditor::uiCalc();
    if (cg3grp_) {
        BJ sample(16);
        EditorLines::id(sample, 0);
        sample.append(" ");
        Dimension d = cg3grp_->getSizeFor(sample);
        cg3grp_->setPreferredSize(d.width, d.height);
    }
}

CharArray GroupForm::listLine(PA& r) {
    PN* t = tab_.get();
    if (!t) return CharArray();
    return r.type == u'U' ? t->globalLine(r) : t->privateLine(r);
}

void GroupForm::actionSignalled(Object* source, int action) {
    if (cg3grp_ && (source == b_gmore_.get() || source == b_glink_.get())) {
        Ref<PA> g = record();
        if (PN* t = tab_.get(); t && g) t->globalAction(*g, action);
        return;
    }
    RecordEditor::actionSignalled(source, action);
}

// ---- PN ----

PN::PN(bool viewonly) : viewonly_(viewonly) {
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    buildListCard();
    form2_ = make<GroupForm>(*this, u'U', lc_.get(), viewonly);
    form3_ = make<GroupForm>(*this, u'P', lc_.get(), viewonly);
    add(form2_, Constraint("2"));
    add(form3_, Constraint("3"));
    lc_->show(String("1"));
}

PN::~PN() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

void PN::buildListCard() {
    auto card = make<CA>(make<LE>(0));
    auto inner = make<CA>(make<LE>(M::GAP6));
    inner->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    auto head = make<CA>(make<LD>(0));
    lab1_ = make<CL>(String("GLOBAL GROUPS"));
    head->add(lab1_, Constraint("G"));
    head->add(make<CM>(EditorButtons::text(QP::getInstance().PN1), CM::RIGHT), Constraint("P"));
    inner->add(head, Constraint("P"));
    auto row = make<CA>(make<LD>(M::GAP3));
    pl1a_ = make<PB>(this, true, true, 200);
    pl1b_ = make<PB>(this, true, true, 200);
    auto spacer = [] {
        auto c = make<CA>();
        c->setPreferredSize(M::GAP3, 100);
        return c;
    };
    cb1_ = spacer();
    cb2_ = spacer();
    auto column = make<CA>(make<LE>(0));
    box1_ = make<CA>(make<LE>(M::GAP16));
    box1_->setBorder(String("Action"), AA::EMPTY, M::GAP16, 0, M::GAP12, 0);
    b_sel1_ = EditorButtons::make(14, IT::SELECT, 1, true, this);
    b_add_ = EditorButtons::make(16, IT::ADD, 1, true, this);
    b_del_ = EditorButtons::make(17, IT::DELETE, 1, true, this);
    b_sel3_ = EditorButtons::make(21, IT::SELECT, 1, true, this);
    b_sel4_ = EditorButtons::make(20, IT::SELECT, 1, true, this);
    b_up_ = EditorButtons::make(18, IT::MOVEUP, 1, true, this);
    b_down_ = EditorButtons::make(19, IT::MOVEDOWN, 3, true, this);
    for (const Ref<CP>& b : {b_sel1_, b_add_, b_del_, b_sel3_, b_sel4_, b_up_, b_down_}) box1_->add(b, Constraint("P"));
    box2_ = make<CA>(make<LE>(M::GAP16));
    box2_->setBorder(String("Action ->"), AA::EMPTY, M::GAP16, 0, M::GAP12, 0);
    b_sel2_ = EditorButtons::make(14, IT::SELECT, 2, true, this);
    box2_->add(b_sel2_, Constraint("P"));
    column->add(box1_, Constraint("P"));
    column->add(box2_, Constraint("P"));
    row->add(pl1a_, Constraint("G"));
    row->add(cb1_, Constraint("P"));
    row->add(column, Constraint("P"));
    row->add(cb2_, Constraint("P"));
    row->add(pl1b_, Constraint("G"));
    inner->add(row, Constraint("G"));
    card->add(inner, Constraint("G"));
    nav1_ = make<CM>();
    nav1_->setFontStyle(1);
    nav1_->setColourStyle(7);
    nav1_->setBorder(AA::STANDARD);
    card->add(nav1_, Constraint("P"));
    add(card, Constraint("1"));
}

String PN::addCard(const Ref<AA>& card, const char* code) {
    return EditorCards::add(*this, card, code);
}

Ref<PA> PN::current() const {
    return EditorLines::find(pl_.get(), perid_, pertype_);
}

Ref<PA> PN::selectedUpper() const {
    if (pl1asel_ < 0 || pl1asel_ >= pl1a_->dataSize()) return nullptr;
    return EditorLines::find(pl_.get(), pl1a_->getId(pl1asel_), perid_ ? u'P' : u'U');
}

void PN::setFile(PL* store) {
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    perid_ = 0;
    pl1a_->setListData();
    pl1b_->setListData();
    form2_->setFile(store);
    form3_->setFile(store);
    if (r6_) r6_->setFile(store);
    if (r7_) r7_->setFile(store);
    if (rm_) rm_->setFile(store);
    for (CP* b : {b_sel1_.get(), b_sel2_.get(), b_sel3_.get(), b_sel4_.get(), b_del_.get()}) b->setEnabled(false);
    setCurrentPerson(nullptr);
}

void PN::setCurrentPerson(PA* record) {
    perid_ = record ? record->iid : 0;
    pertype_ = record ? record->type : 0;
    PL* pl = pl_.get();
    bool whole = !record;
    lab1_->setText(String(whole ? "GLOBAL GROUPS" : "PRIVATE GROUPS"));
    box1_->setBorderText(String(whole ? "Action" : "<- Action"));
    pl1b_->setListData();
    if (whole) {
        pl1a_->setGlobalGroupList(pl);
        pl1a_->setTitle(String("Group  (Whole File)"));
        nav1_->setText(String("Whole File / Global Group Selection"));
    } else {
        char16_t t = record->type;
        int s = PA::groupSlot(t);
        Ref<BB> mine = s >= 0 ? record->peekIds(s) : nullptr;
        pl1a_->setGroupList(pl, mine.get());
        if (t == u'D') {
            pl1a_->setTitle(String("Group  (Current Person)"));
            pl1b_->setPersonCouplesGroupList(pl, record);
            pl1b_->setTitle(String("Group  (Couples for Current Person)"));
            nav1_->setText(String("Person / Private Group Selection"));
        } else if (t == u'E') {
            pl1a_->setTitle(String("Group  (Current Couple)"));
            pl1b_->setPartnersGroupList(pl, record);
            pl1b_->setTitle(String("Group  (Partners in Current Couple)"));
            nav1_->setText(String("Couple / Private Group Selection"));
        } else {
            pl1a_->setTitle(String("Group  (?)"));
            pl1b_->setTitle(String("Group  (?)"));
            nav1_->setText(String("? / Pr Group Selection"));
        }
    }
    pl1b_->setVisible(!whole);
    box2_->setVisible(!whole);
    cb1_->setVisible(whole);
    cb2_->setVisible(whole);
    b_up_->setVisible(!whole);
    b_down_->setVisible(!whole);
    pl1asel_ = pl1bsel_ = -1;
    retid_ = 0;
    for (CP* b : {b_sel1_.get(), b_del_.get(), b_up_.get(), b_down_.get(), b_sel2_.get(), b_sel3_.get(), b_sel4_.get()})
        b->setEnabled(false);
    for (GroupForm* f : {form2_.get(), form3_.get()}) {
        f->applyButton()->setEnabled(false);
        f->resetButton()->setEnabled(false);
    }
    lc_->clearStack();
    lc_->show(String("1"));
    relayout(lab1_.get(), this);
    relayout(b_up_.get(), this);
    relayout(pl1a_->getRO(), this);
    relayout(pl1b_->getRO() ? static_cast<AA*>(pl1b_->getRO()) : pl1b_.get(), this);
    repaintDirect();
}

bool PN::changePending() const {
    return form2_->changePending() || form3_->changePending() || (r6_ && r6_->changePending()) ||
           (r7_ && r7_->changePending());
}

CharArray PN::globalLine(PA& g) const {
    return EditorLines::plainLine(g);
}

CharArray PN::privateLine(PA& p) const {
    BJ b(64);
    EditorLines::id(b, p.iid);
    b.append("  ");
    EditorLines::id(b, p.fwdiid);
    b.append("  ");
    if (Ref<PA> g = EditorLines::find(pl_.get(), p.fwdiid, u'U')) b.append(EditorLines::title(*g));
    return b.getChars();
}

void PN::replaceLine(PA& group) {
    CharArray line = group.type == u'U' ? globalLine(group) : privateLine(group);
    for (PB* l : {pl1a_.get(), pl1b_.get()}) {
        if (l->indexStartsWith(group.iid) >= 0) {
            l->setStartsWith(group.iid, line);
            l->repaintRow(group.iid);
        }
    }
}

void PN::groupSaved(PA& group) {
    if (group.type == u'U' && perid_ != 0) {
        // A global group opened from a private group: that group's lines show the new name.
        if (Ref<PA> p = EditorLines::find(pl_.get(), retid_, u'P')) replaceLine(*p);
        return;
    }
    replaceLine(group);
}

void PN::buttons() {
    bool sel = pl1asel_ >= 0;
    for (CP* b : {b_sel1_.get(), b_del_.get(), b_sel3_.get(), b_sel4_.get()}) b->setEnabled(sel);
    bool moves = sel && pl1a_->dataSize() > 1 && perid_ != 0;
    b_up_->setEnabled(moves && pl1asel_ > 0);
    b_down_->setEnabled(moves && pl1asel_ < pl1a_->dataSize() - 1);
}

void PN::personSelected(const PJ& e) {
    if (!pl_.get()) return;
    if (e.getSource() == pl1a_.get()) {
        pl1asel_ = e.getSelectedIndex();
        if (e.getCommand() == String("MC2")) {
            b_sel1_->doClick();
            return;
        }
        buttons();
    } else if (e.getSource() == pl1b_.get()) {
        pl1bsel_ = e.getSelectedIndex();
        if (e.getCommand() == String("MC2")) {
            b_sel2_->doClick();
            return;
        }
        b_sel2_->setEnabled(pl1bsel_ >= 0);
    }
}

void PN::open(PB* list, int index) {
    if (index < 0 || index >= list->dataSize()) return;
    retid_ = 0;
    GroupForm* f = perid_ ? form3_.get() : form2_.get();
    Ref<PA> r = EditorLines::find(pl_.get(), list->getId(index), perid_ ? u'P' : u'U');
    if (!r) return;
    f->open(list, index, nav1_->getText());
    lc_->forward(String(perid_ ? "3" : "2"));
}

void PN::addGroup() {
    PL* pl = pl_.get();
    RecordEdits edits(*pl, this);
    if (perid_ == 0) {
        Ref<PA> g = edits.create(u'U');
        if (!g) return;
        g->user->set(rec::globalgroup::user::NAME, String("New Global Group"));
        g->editNotes().add(String(""));
        edits.added(*g);
        pl1asel_ = pl1a_->mergeAndSelect(globalLine(*g));
    } else {
        Ref<PA> per = current();
        int s = per ? PA::groupSlot(per->type) : -1;
        if (!per) return;
        Ref<PA> p = edits.create(u'P');
        if (!p) return;
        p->editNotes().add(String(""));
        if (s >= 0) {
            RecordEdits::Hold hold(edits);
            edits.link(*per, RecordEdits::Place::ids(s), *p);
        } else {
            p->editRefby().add(per->iid);
        }
        edits.added(*p);
        BJ b(64);
        EditorLines::id(b, p->iid);
        b.append("  ");
        EditorLines::id(b, 0);
        b.append("  New Private Group");
        pl1asel_ = pl1a_->mergeAndSelect(b.getChars());
    }
    buttons();
    pl1a_->repaintDirect();
}

void PN::deleteGroup() {
    Ref<PA> g = selectedUpper();
    if (!g) return;
    int id = g->iid;
    if (EditorMessages::confirm(*this, 104, {String("Group"), EditorMessages::plain(id)}) != PM::YES) return;
    PL* pl = pl_.get();
    g = EditorLines::find(pl, id, perid_ ? u'P' : u'U');
    if (!pl || !g) return;
    if (g->type == u'U') {
        if (g->refby->size() > 0) {
            EditorMessages::info(*this, 113, {EditorMessages::plain(id)});
            return;
        }
        Ref<BB> subs = g->peekIds(gslot::SUBGROUPS);
        if (subs && subs->size() > 0) {
            EditorMessages::info(*this, 133, {EditorMessages::plain(id)});
            return;
        }
    }
    pl1a_->removeStartsWith(id);
    pl1a_->clearSelection();
    pl1asel_ = -1;
    if (BB* ev = g->evidid.ifHeld(); ev && ev->size() > 0) g->deletePrivate(*pl, ev);
    RecordEdits edits(*pl, this);
    edits.remove(id);
    buttons();
    pl1a_->repaintDirect();
}

void PN::moveBy(int step) {
    Ref<PA> per = current();
    int s = per ? PA::groupSlot(per->type) : -1;
    if (!per || s < 0 || pl1asel_ < 0) return;
    int i = pl1asel_, j = i + step;
    if (j < 0 || j >= pl1a_->dataSize()) return;
    RecordEdits edits(*pl_.get(), this);
    if (!edits.swap(*per, RecordEdits::Place::ids(s), pl1a_->getId(i), pl1a_->getId(j))) return;
    pl1a_->swapEntries(i, j);
    pl1a_->setSelectedIndex(j);
    pl1a_->repaintDirect();
}

void PN::openPanel(bool tasks) {
    Ref<PA> g = selectedUpper();
    if (!g) return;
    if (tasks) {
        if (!r7_) {
            r7_ = make<R7>(lc_.get(), viewonly_);
            r7name_ = addCard(r7_, "R7");
            r7_->setFile(pl_.get());
        }
        r7_->setCurrentPerson(g.get(), nav1_.get());
        lc_->forward(r7name_);
    } else {
        if (!rm_) {
            rm_ = make<RM>(lc_.get(), viewonly_);
            rmname_ = addCard(rm_, "RM");
            rm_->setFile(pl_.get());
        }
        rm_->setCurrentPerson(g.get(), nav1_.get());
        lc_->forward(rmname_);
    }
}

void PN::globalAction(PA& group, int action) {
    PL* pl = pl_.get();
    if (!pl || group.type != u'P') return;
    RecordEdits edits(*pl, this);
    switch (action) {
        case IT::VIEW: {
            Ref<PA> g = EditorLines::find(pl, group.fwdiid, u'U');
            if (!g) return;
            retid_ = group.iid;
            BJ path(64), header(64);
            path.append(nav1_->getText()).append(" / Private Group");
            header.append("from Private Group ").append(static_cast<int32_t>(group.iid));
            form2_->openRecord(*g, path.getString(), header.getString());
            lc_->forward(String("2"));
            return;
        }
        case IT::ADD: {
            if (group.fwdiid != 0) return;
            Ref<PA> g = edits.create(u'U');
            if (!g) return;
            g->user->set(rec::globalgroup::user::NAME, String("New Global Group"));
            {
                RecordEdits::Hold hold(edits);
                edits.link(group, RecordEdits::Place::forward(), *g);
            }
            edits.added(*g);
            edits.linked(group, *g);
            return;
        }
        case IT::LINK: {
            if (!r6_) {
                r6_ = make<R6>(lc_.get(), viewonly_);
                r6name_ = addCard(r6_, "R6");
                r6_->setFile(pl);
            }
            BJ line(16);
            EditorLines::id(line, group.iid);
            line.append("  ");
            r6_->setText(form3_->pathLabel()->getText(), u'P', line.getChars());
            lc_->forward(r6name_);
            return;
        }
        case IT::UNLINK: {
            int id = group.iid, gid = group.fwdiid;
            if (EditorLines::find(pl, gid, u'U')) {
                if (EditorMessages::stops(EditorMessages::confirm(
                        *this, 138, {EditorMessages::plain(id), EditorMessages::plain(gid)})))
                    return;
            }
            Ref<PA> p = EditorLines::find(pl, id, u'P');
            if (!p) return;
            if (Ref<PA> g = EditorLines::find(pl, p->fwdiid, u'U')) {
                edits.unlink(*p, RecordEdits::Place::forward(), *g);
            } else if (p->fwdiid != 0) {
                // The global group is gone: the dangling link is cleared and the change told.
                p->fwdiid = 0;
                edits.change(*p);
                form3_->setBox(p.get());
                replaceLine(*p);
            }
            return;
        }
        default:
            return;
    }
}

void PN::actionSignalled(Object* source, int action) {
    if (!pl_.get()) return;
    if (source == b_sel1_.get()) {
        if (pl1asel_ >= 0) open(pl1a_.get(), pl1asel_);
        return;
    }
    if (source == b_sel2_.get()) {
        if (pl1bsel_ >= 0) open(pl1b_.get(), pl1bsel_);
        return;
    }
    if (source == b_sel3_.get() || source == b_sel4_.get()) {
        openPanel(source == b_sel3_.get());
        return;
    }
    switch (action) {
        case IT::ADD:
            addGroup();
            return;
        case IT::DELETE:
            deleteGroup();
            return;
        case IT::MOVEUP:
            moveBy(-1);
            return;
        case IT::MOVEDOWN:
            moveBy(1);
            return;
        default:
            return;
    }
}

void PN::personMarked(const PJ& e) {
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId1(), perid_ ? u'P' : u'U');
    if (!r) return;
    int row = pl1a_->indexStartsWith(r->iid);
    if (row >= 0) pl1a_->getCD()->setIndex2ValueAt(r->hilite, row);
}

void PN::personAdded(const PJ& e) {
    if (!pl_.get() || e.getSource() == this) return;
    Ref<PA> g = EditorLines::find(pl_.get(), e.getId1(), u'U');
    if (!g) return;
    if (perid_ == 0) {
        if (pl1a_->indexStartsWith(g->iid) < 0) pl1a_->add(globalLine(*g));
    } else {
        for (int i = 0; i < pl1a_->dataSize(); i++)
            if (Ref<PA> p = EditorLines::find(pl_.get(), pl1a_->getId(i), u'P'); p && p->fwdiid == g->iid)
                pl1a_->set(i, privateLine(*p));
    }
    pl1a_->repaintDirect();
}

void PN::personChanged(const PJ& e) {
    if (!pl_.get() || e.getSource() == this) return;
    Ref<PA> r = pl_.get()->get(e.getId1());
    if (!r) return;
    if (r->type == u'U' && perid_ == 0) {
        if (pl1a_->indexStartsWith(r->iid) >= 0) pl1a_->setStartsWith(r->iid, globalLine(*r));
    } else if (r->type == u'U') {
        for (int i = 0; i < pl1a_->dataSize(); i++)
            if (Ref<PA> p = EditorLines::find(pl_.get(), pl1a_->getId(i), u'P'); p && p->fwdiid == r->iid)
                pl1a_->set(i, privateLine(*p));
    } else if (r->type == u'P' && perid_ != 0 && pl1a_->indexStartsWith(r->iid) >= 0) {
        pl1a_->setStartsWith(r->iid, privateLine(*r));
    }
    pl1a_->repaintDirect();
}

void PN::personDeleted(const PJ& e) {
    if (!pl_.get() || e.getSource() == this) return;
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId1(), perid_ ? u'P' : u'U');
    if (!r || pl1a_->indexStartsWith(r->iid) < 0) return;
    if (pl1a_->getSelectedId() == r->iid) pl1asel_ = -1;
    pl1a_->removeStartsWith(r->iid);
    buttons();
    pl1a_->repaintDirect();
}

void PN::personLinked(const PJ& e) {
    if (!pl_.get() || perid_ == 0) return;
    Ref<PA> p = EditorLines::find(pl_.get(), e.getId1(), u'P');
    if (!p || !EditorLines::find(pl_.get(), e.getId2(), u'U')) return;
    if (form3_->recordId() == p->iid) form3_->setBox(p.get());
    if (pl1a_->indexStartsWith(p->iid) >= 0) pl1a_->setStartsWith(p->iid, privateLine(*p));
    pl1a_->repaintDirect();
}

void PN::personUnLinked(const PJ& e) {
    if (!pl_.get() || perid_ == 0) return;
    Ref<PA> p = EditorLines::find(pl_.get(), e.getId1(), u'P');
    if (!p) return;
    if (form3_->recordId() == p->iid) form3_->setBox(p.get());
    if (pl1a_->indexStartsWith(p->iid) >= 0) pl1a_->setStartsWith(p->iid, privateLine(*p));
    pl1a_->repaintDirect();
}

}  // namespace stirpola
