// app/editors/PN_groups_tab.cpp - PN, the Groups tab: the lists, the group forms and the group
// actions.
#include "app/editors/PN_groups_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/editors/link_box.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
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
    // The form takes what the side column (the global group box or the sub-groups, the
    // evidence buttons) leaves, up to its own width; the side column gives way down to that.
    auto fit = make<FittingRow>(M::GAP3);
    body().setLayoutManager(fit);
    auto left = make<CA>(make<LE>(M::GAP6));
    ip_ = make<PI>(PI::Layout::Group, this);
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
    // The kind decides which members exist: a U form makes r0_ and leaves cg3grp_ and the two link
    // buttons null, the other form does the reverse. Later methods test r0_ or cg3grp_ for null
    // instead of looking at the kind.
    if (kind == u'U') {
        r0_ = make<R0>(String("Group"), lc, viewonly);
        r0_->setMnemonics(u'd', u'i', u'n');
        r0_->getCD()->setSizingLines(4);
        right->add(r0_, Constraint("P"));
    } else {
        auto box = make<CA>(make<LE>(0));
        box->setBorder(String("Global Group"), AA::EMPTY);
        auto r1 = make<CA>(make<LD>(M::GAP20));
        r1->setBorder(String(), AA::EMPTY, M::GAP16, M::GAP20, M::GAP16, M::GAP20);
        // Both buttons start in the unlinked state. setBox later changes their texts and action
        // values when the shown group has a live link.
        b_gmore_ = LinkBox::button("Add", IT::ADD, u' ', "View...", this);
        b_glink_ = LinkBox::button("Link...", IT::LINK, u' ', "Link...", this);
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
    // The first component of the right column is r0_ in the global form and the global group box
    // in the private form, so it has to be read after one of them was added. The lambdas below
    // capture raw pointers: both columns, this component and r1_ must stay alive as long as the
    // layout can call them.
    AA* top = right->getComponent(0).get();
    fit->besideYielding(
        &body(), left.get(), [left = left.get()] { return left->getPreferredSize().width; }, right.get(),
        [right = right.get(), top, r1 = r1_.get()] {
            return FittingRow::sideWidth(*right, top->getPreferredSize().width, *r1);
        });
}

void GroupForm::setFile(PL* store) {
    RecordEditor::setFile(store);
    if (r0_) r0_->setFile(store);
    r1_->setFile(store);
}

// Linked means that the global group is found in the file, not just that fwdiid is set. If fwdiid
// is 12 and group 12 is gone, the field still shows 12 but the buttons offer Add and Link...
// again. A null group blanks the field and gives the same two offers.
void GroupForm::setBox(PA* group) {
    if (!cg3grp_) return;
    PL* pl = getFile();
    bool linked = group && pl && EditorLines::find(pl, group->fwdiid, u'U');
    cg3grp_->setText(group ? EditorMessages::plain(group->fwdiid) : String(""));
    b_gmore_->setText(String(linked ? "View..." : "Add"), u' ');
    // Text and action value must change together, because the action that arrives is passed on to
    // PN::globalAction, which chooses its branch by it.
    b_gmore_->setActionValue(linked ? IT::VIEW : IT::ADD);
    b_glink_->setText(String(linked ? "Unlink" : "Link..."), u' ');
    b_glink_->setActionValue(linked ? IT::UNLINK : IT::LINK);
    b_gmore_->repaintDirect();
    b_glink_->repaintDirect();
    cg3grp_->repaintDirect();
}

void GroupForm::loadFields(PA* r) {
    PL* pl = getFile();
    // loadInfo gets owning references, so the raw store pointer is locked again and the record is
    // fetched by its id. Without a store or a record it gets a null record.
    Ref<PL> store = WeakRef<PL>(pl).lock();
    ip_->loadInfo(store, r && store ? store->get(r->iid) : Ref<PA>());
    EditorNotes::load(*ednotes_, r);
    if (r) {
        PN* t = tab_.get();
        // The owner stays null when the tab has no current record, as with the whole-file list of
        // global groups.
        Ref<PA> owner = pl && t && t->currentId() ? pl->get(t->currentId()) : nullptr;
        r1_->setList(pathLabel()->getText(), owner.get(), r);
        if (r0_) r0_->setList(pathLabel()->getText(), r);
    }
    // This runs for a null record too, so that the box does not keep the id of the record shown
    // before. In the global form it returns at once.
    setBox(r);
}

void GroupForm::saveFields(PA& r) {
    if (PL* pl = getFile()) ip_->saveInfo(pl->get(r.iid));
    EditorNotes::save(*ednotes_, r);
    ednotes_->setPending(false);
    ednotes_->repaintDirect();
    // The tab is told last, since it rebuilds the list lines from the record and must find the new
    // values in it.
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

// The record's own type picks the line format. The tab is held weakly, and once it is gone the
// line is empty.
CharArray GroupForm::listLine(PA& r) {
    PN* t = tab_.get();
    if (!t) return CharArray();
    return r.type == u'U' ? t->globalLine(r) : t->privateLine(r);
}

void GroupForm::actionSignalled(Object* source, int action) {
    // The two link buttons are handled here and do not reach the base class, even when no record
    // is shown. The local reference keeps the group alive while the action changes it.
    if (cg3grp_ && (source == b_gmore_.get() || source == b_glink_.get())) {
        Ref<PA> g = record();
        if (PN* t = tab_.get(); t && g) t->globalAction(*g, action);
        return;
    }
    RecordEditor::actionSignalled(source, action);
}

// ---- PN ----

namespace {
TwoListTab::Kind groupKind() {
    TwoListTab::Kind k{};
    k.global = u'U';
    k.priv = u'P';
    k.word = "Group";
    k.globalHeading = "GLOBAL GROUPS";
    k.privateHeading = "PRIVATE GROUPS";
    k.globalNav = "Global Group";
    k.privateNav = "Private Group";
    k.otherNav = "Pr Group";
    k.personSlot = rec::person::slot::PRIVATE_GROUPS;
    k.coupleSlot = rec::couple::slot::PRIVATE_GROUPS;
    k.globalGroupSlot = -1;
    k.privateGroupSlot = -1;
    k.panelKey = QP::getInstance().PN1;
    k.capacity1 = 200;
    k.capacity2 = 200;
    k.globalCode = "2";
    k.privateCode = "3";
    k.listGap = M::GAP3;
    k.boxGap = 0;
    k.buttonGap = M::GAP16;
    k.idColumns = false;
    k.edge = false;
    return k;
}
}  // namespace

PN::PN(bool viewonly) : TwoListTab(groupKind(), viewonly) {
    // The forms are made here and not before the base constructor, because they need the tab's
    // cards().
    form2_ = make<GroupForm>(*this, u'U', cards(), viewonly);
    form3_ = make<GroupForm>(*this, u'P', cards(), viewonly);
    add(form2_, Constraint("2"));
    add(form3_, Constraint("3"));
    useEditors(form2_, String("2"), form3_, String("3"));
    // The tab owns the form and the form keeps this step, so a strong reference to the tab here
    // would be a cycle that keeps both alive.
    WeakRef<PN> self(this);
    form2_->setReturnStep([self] {
        if (PN* t = self.get()) t->globalReturned();
    });
    cards()->show(String("1"));
}

void PN::setFile(PL* store) {
    restartKept();
    // With the latest possible end time the fill is not cut short by the clock. The restart before
    // it drops the progress of an earlier fill.
    attachFile(store, std::chrono::steady_clock::time_point::max());
}

bool PN::attachFile(PL* store, std::chrono::steady_clock::time_point until) {
    // False means that the rows are not finished by the given time; neither the link card nor the
    // base has been given the file then. They get it in the call that completes the list.
    if (!fillKept(store, until)) return false;
    r6_.setFile(store);
    TwoListTab::setFile(store);
    return true;
}

CharArray PN::globalText(PA& g) const {
    return EditorLines::title(g);
}

void PN::fillGlobal(PB& list) {
    fillGlobalKept(list);
}
void PN::fillPrivate(PB& list, const BB* ids) {
    leftNotKept(list);
    list.setGroupList(getFile(), ids);
}
void PN::fillCouples(PB& list, PA& person) {
    list.setPersonCouplesGroupList(getFile(), &person);
}
void PN::fillPartners(PB& list, PA& couple) {
    list.setPartnersGroupList(getFile(), &couple);
}

CharArray PN::initGlobal(PA& g) {
    g.user->set(rec::globalgroup::user::NAME, String("New Global Group"));
    return String("New Global Group").toCharArray();
}

CharArray PN::initPrivate(PA& p) {
    (void)p;
    // Unlike initGlobal, this gives just the text of the row and leaves the record unchanged.
    return String("New Private Group").toCharArray();
}

bool PN::refuseGlobalDelete(PA& g) {
    // A missing sub-group list and an empty one both let the delete go on. With one sub-group or
    // more, message 133 names the group and the delete is refused.
    Ref<BB> subs = g.peekIds(gslot::SUBGROUPS);
    if (!subs || subs->size() == 0) return false;
    EditorMessages::info(*this, 133, {EditorMessages::plain(g.iid)});
    return true;
}

void PN::opening(RecordEditor& editor) {
    (void)editor;
    // Forgets the private group to go back to; with 0 here globalReturned does nothing.
    retid_ = 0;
}

void PN::currentShown() {
    retid_ = 0;
    for (GroupForm* f : {form2_.get(), form3_.get()}) {
        f->applyButton()->setEnabled(false);
        f->resetButton()->setEnabled(false);
    }
}

void PN::linkChanged(PA& p) {
    // If the form shows another record, it is left alone and its unconfirmed edits stay.
    if (form3_->recordId() != p.iid) return;
    // The private form shows its global group's type, name and purpose: it is filled again, typed
    // edits or not, so that it never shows a global group it no longer follows.
    form3_->refill();
}

void PN::linkShown(PA& p) {
    replaceRows(p);
    linkChanged(p);
}

void PN::groupSaved(PA& group) {
    // With a current record the lists hold private groups, so a saved global group has no row of
    // its own. If private group 12 opened global group 7, saving 7 rebuilds the rows of 12.
    if (group.type == u'U' && currentId() != 0) {
        // A global group opened from a private group: that group's lines show the new name.
        if (Ref<PA> p = EditorLines::find(getFile(), retid_, u'P')) replaceRows(*p);
        return;
    }
    replaceRows(group);
}

void PN::globalReturned() {
    if (retid_ == 0) return;
    int id = retid_;
    // Cleared before the refill, so that a second return finds 0 and does nothing.
    retid_ = 0;
    // The arrows come back before the check below, so they show again even if the private form has
    // moved to another record.
    form2_->arrows()->setContentsVisible(true);
    if (form3_->recordId() != id) return;
    form3_->refill();
}

void PN::globalAction(PA& group, int action) {
    PL* pl = getFile();
    if (!pl || group.type != u'P') return;
    RecordEdits edits(*pl, this);
    switch (action) {
        case IT::VIEW: {
            Ref<PA> g = EditorLines::find(pl, group.fwdiid, u'U');
            if (!g) return;
            // Remembered for groupSaved, which rebuilds this group's rows, and for globalReturned,
            // which fills the private form again.
            retid_ = group.iid;
            BJ path(64), header(64);
            path.append(pathLabel()->getText()).append(" / Private Group");
            header.append("from Private Group ").append(static_cast<int32_t>(group.iid));
            form2_->openRecord(*g, path.getString(), header.getString());
            cards()->forward(String("2"));
            return;
        }
        case IT::ADD: {
            // A link to a global group that is gone gives way to the new one.
            if (EditorLines::find(pl, group.fwdiid, u'U')) return;
            Ref<PA> g = edits.create(u'U');
            if (!g) return;
            g->user->set(rec::globalgroup::user::NAME, String("New Global Group"));
            {
                // Clearing the dead link and setting the new one happen under one hold. The block
                // ends it before the new group and then the link are reported below.
                RecordEdits::Hold hold(edits);
                // A live link has returned above, so an id other than 0 here belongs to a global
                // group that is gone.
                if (group.fwdiid != 0) edits.unlinkGlobal(group);
                edits.link(group, RecordEdits::Place::forward(), *g);
            }
            edits.added(*g);
            edits.linked(group, *g);
            linkShown(group);
            return;
        }
        case IT::LINK: {
            BJ line(16);
            EditorLines::id(line, group.iid);
            line.append("  ");
            // The card is made on first use but gets its text each time, so it names the private
            // group shown now.
            r6_.made(cards(), isViewOnly(), "R6", pl)->setText(form3_->pathLabel()->getText(), u'P', line.getChars());
            r6_.show(*cards());
            return;
        }
        case IT::UNLINK: {
            // The ids are copied because the group is looked up afresh after the question; if it
            // is gone by then, nothing is changed.
            int id = group.iid, gid = group.fwdiid;
            // The question comes up just for a global group that still exists. A dangling link is
            // cleared without asking.
            if (EditorLines::find(pl, gid, u'U')) {
                if (EditorMessages::stops(EditorMessages::confirm(
                        *this, 138, {EditorMessages::plain(id), EditorMessages::plain(gid)})))
                    return;
            }
            Ref<PA> p = EditorLines::find(pl, id, u'P');
            if (!p) return;
            // The link is read from the fresh record, not from gid, so a change made while the
            // question was open is followed. If fwdiid is 0 by now, neither branch runs and just
            // the rows and the form are refreshed.
            if (Ref<PA> g = EditorLines::find(pl, p->fwdiid, u'U')) {
                edits.unlink(*p, RecordEdits::Place::forward(), *g);
            } else if (p->fwdiid != 0) {
                // The global group is gone: the dangling link is cleared and stamped; there is
                // no record to announce it with.
                RecordEdits::Hold hold(edits);
                edits.unlinkGlobal(*p);
            }
            linkShown(*p);
            return;
        }
        default:
            return;
    }
}

}  // namespace stirpola
