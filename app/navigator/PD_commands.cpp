// app/navigator/PD_commands.cpp - PD: the dispatcher, SELECT, add and cross-reference commands
// and the tab veto; the link and delete commands.
#include "app/edit/record_edits.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/text_edits.h"
#include "app/model/record_slots.h"
#include "app/navigator/PD_navigator.h"
#include "app/services/frame_services.h"
#include "toolkit/core/AB_root_pane.h"

namespace stirpola {

using namespace vexomir;

namespace sex = rec::code::sex;
namespace ps = rec::person::slot;
namespace cs = rec::couple::slot;

namespace {
// The opener lives in a function-local static, built on first use, so every PD shares the one that
// setQuickEntryOpener last stored.
PD::QuickEntryOpener& quickEntryOpener() {
    static PD::QuickEntryOpener opener;
    return opener;
}
}  // namespace

// ---- messages ----

void PD::showInfo(int n, const std::vector<String>& args) {
    // The cast gives null when the root pane is not an AB, and the dialog is then made with that
    // null.
    auto pm = make<PM>(dynamic_cast<AB*>(getRootPane()), true);
    pm->showInfo(n, args);
    pm->dispose();
}

// The callers compare the result with PM::YES, so each other answer counts as a refusal and leaves
// the records alone.
int PD::showConfirm(int n, const std::vector<String>& args) {
    auto pm = make<PM>(dynamic_cast<AB*>(getRootPane()), true);
    int r = pm->showConfirm(n, args);
    pm->dispose();
    return r;
}

// The result is used as an index into `options`; the caller checks its range before indexing,
// because closing the dialog need not yield a valid one.
int PD::showOptions(const String& title, const String& text, const std::vector<String>& options) {
    auto pm = make<PM>(dynamic_cast<AB*>(getRootPane()), true);
    int r = pm->showOptions(title, text, options);
    pm->dispose();
    return r;
}

// ---- shared steps ----

void PD::refresh(int person, int couple) {
    // Both cross-references are worked out before either list is repainted, so the painting comes
    // after the marks are up to date.
    doXref(1, person);
    doXref(2, couple);
    pl4_->getPortal()->repaintDirect();
    pl6_->getPortal()->repaintDirect();
}

// Makes an F record and links child `k` to couple `c` through it. Returns null when the record
// cannot be made or the link is refused. It announces nothing itself: callers call added and
// linked once their own steps are done.
Ref<PA> PD::newParentage(PA& c, PA& k) {
    RecordEdits edits(*persons_, this);
    Ref<PA> f = edits.create(u'F');
    if (!f) return nullptr;
    f->editNotes().add(CharArray(0));
    RecordEdits::Hold hold(edits);
    if (!edits.linkChild(k, c, rec::code::parentage::NATURAL, f.get())) {
        // The record was made before the link was tried, so a refused link has to take it away
        // again, or a parentage with neither child nor couple would stay in the file.
        edits.remove(f->iid);
        return nullptr;
    }
    return f;
}

namespace {
// The id held in a partner slot of the couple; the callers read 0 as an empty slot.
int partner(PA& c, int slot) {
    return c.peekIntValue(slot);
}

// The refusal of a link for what the other person ({1}) is to the person linked ({0}): 141 an
// ancestor, 159 a descendant, 160 a brother or sister, 161 a partner, 162 the same person; 0
// when they are not directly related.
int kinshipRefusal(PL::Kinship k) {
    // The switch has no default, which lets a compiler point out a kinship added later without a
    // message number of its own.
    switch (k) {
        case PL::Kinship::Ancestor:
            return 141;
        case PL::Kinship::Descendant:
            return 159;
        case PL::Kinship::Sibling:
            return 160;
        case PL::Kinship::Partner:
            return 161;
        case PL::Kinship::Same:
            return 162;
        case PL::Kinship::None:
            break;
    }
    return 0;
}
}  // namespace

// ---- dispatcher ----

void PD::setQuickEntryOpener(QuickEntryOpener f) {
    // Replaces the opener for all navigators at once. While none is set, the quick entry button
    // passes its file check and then does nothing.
    quickEntryOpener() = std::move(f);
}

// Runs one command for a signal. Several buttons send the same action, so ADD, LINK and DELETE are
// told apart by their source. Each branch checks its selection and file before it starts, because
// the commands read persons_ and the selected ids without asking again.
void PD::actionSignalled(Object* source, int action) {
    holdDiagrams(true);
    // The destructor ends the hold on every way out, including the many early returns below, so
    // diagrams cannot stay held after a command that was refused or cancelled.
    struct Release {
        PD* pd;
        ~Release() { pd->holdDiagrams(false); }
    } release{this};
    auto noPerson = [this] { return pl4_->getSelectedIndex() < 0; };
    auto noCouple = [this] { return pl6_->getSelectedIndex() < 0; };
    // This test also shows message 117, so its place in a condition matters. In `noPerson() ||
    // noFile()` a missing selection returns silently and the message is not reached; with noFile()
    // first, the message comes whether or not something is selected.
    auto noFile = [this] {
        if (persons_) return false;
        showInfo(117, {});
        return true;
    };
    // Choosing a person clears the chosen couple, S2 does the reverse and S3 clears both, so after
    // these commands at most one of selperson_ and selcouple_ is non-zero.
    if (action == S1) {
        if (noPerson() || noFile()) return;
        selperson_ = pl4_->getSelectedId();
        selcouple_ = 0;
        selectPerson(selperson_);
    } else if (action == S2) {
        if (noFile() || noCouple()) return;
        selperson_ = 0;
        selcouple_ = pl6_->getSelectedId();
        selectCouple(selcouple_);
    } else if (action == S3) {
        if (noFile()) return;
        selperson_ = selcouple_ = 0;
        selectWholeFile();
    } else if (action == ADD && source == badd2_.get()) {
        if (noPerson() || noFile()) return;
        cmdCoupleForPerson();
    } else if (action == ADD && source == badd4_.get()) {
        if (noPerson() || noFile()) return;
        cmdPartnerOfPerson();
    } else if (action == ADD && source == badd3_.get()) {
        if (noCouple() || noFile()) return;
        cmdChildOfCouple();
    } else if (action == ADD && source == baddq_.get()) {
        if (noFile()) return;
        if (const QuickEntryOpener& open = quickEntryOpener()) open(quickentry_, *persons_);
    } else if (action == ADD && source == badd1_.get()) {
        if (noFile()) return;
        cmdStandalonePerson();
    } else if (action == ADD && source == badd5_.get()) {
        if (noPerson() || noFile()) return;
        cmdParentsOfChild();
    } else if (action == LINK && source == blink1_.get()) {
        if (noFile() || noPerson() || noCouple()) return;
        cmdLinkChild();
    } else if (action == LINK && source == blink2_.get()) {
        if (noFile() || noPerson() || noCouple()) return;
        cmdLinkPartner();
    } else if (action == DELETE && source == bdel1_.get()) {
        if (noPerson() || noFile()) return;
        cmdDeletePerson();
    } else if (action == DELETE && source == bdel2_.get()) {
        if (noCouple() || noFile()) return;
        cmdDeleteCouple();
    } else if (source == jr1_.get() || source == jr2_.get() || source == jr3_.get()) {
        // The three buttons map to 1, 2 and 3, with 3 also standing for the case that neither of
        // the first two is selected. The setting is stored first because both lists are then
        // cross-referenced again for their present selection.
        FrameSettings::options().xrefd = jr1_->isSelected() ? 1 : jr2_->isSelected() ? 2 : 3;
        doXref(1, pl4_->getSelectedId());
        doXref(2, pl6_->getSelectedId());
    } else if (action == CUT || action == COPY || action == PASTE || action == SELECTALL) {
        // View-only mode stops the two actions that change text; copy and select all still go
        // through.
        if (viewonly_ && (action == CUT || action == PASTE)) return;
        auto* rp = dynamic_cast<AB*>(getRootPane());
        AA* f = rp ? rp->getCurrentFocussedRecord() : nullptr;
        editText(f, action == CUT     ? TextEdit::Cut
                    : action == COPY  ? TextEdit::Copy
                    : action == PASTE ? TextEdit::Paste
                                      : TextEdit::SelectAll);
    }
}

// Returning true keeps the user on the present tab. The page is looked up only for tabs marked
// asksPending, so the others can be left without a question.
bool PD::veto(Object*) {
    NavTab leaving = getCurrentTab();
    NavigatorPage* t = navTabInfo(leaving).asksPending ? page(leaving) : nullptr;
    if (t && t->changePending()) {
        showInfo(139, {});
        return true;
    }
    return false;
}

// ---- add commands ----

void PD::cmdCoupleForPerson() {
    Ref<PA> p = persons_->get(pl4_->getSelectedId());
    if (!p) return;
    Ref<PA> c = addCouple();
    // The couple is made before the person's sex is touched, so a failure here leaves the person
    // as it was.
    if (!c) return;
    // A person without a sex becomes male, which decides the slot below: male goes to
    // MALE_PARTNER, any other value to FEMALE_PARTNER.
    if (p->type2 == rec::code::UNSET) p->type2 = sex::MALE;
    RecordEdits edits(*persons_, this);
    {
        RecordEdits::Hold hold(edits);
        edits.linkPartner(*p, *c, p->type2 == sex::MALE ? cs::MALE_PARTNER : cs::FEMALE_PARTNER);
    }
    updateCouple(c.get());
    edits.added(*c);
    edits.linked(*p, *c);
    doXref(2, c->iid);
    refresh(0, 0);
}

void PD::cmdPartnerOfPerson() {
    Ref<PA> p = persons_->get(pl4_->getSelectedId());
    if (!p) return;
    Ref<PA> c = addCouple();
    if (!c) return;
    // An unset sex counts as male here too, and the new partner gets the opposite sex and slot.
    // For a female person the new record is therefore named "Male in " plus the couple's id and is
    // linked as MALE_PARTNER.
    bool male = p->type2 == rec::code::UNSET || p->type2 == sex::MALE;
    if (p->type2 == rec::code::UNSET) p->type2 = sex::MALE;
    BJ b(32);
    b.append(male ? "Female in " : "Male in ").append(zf(c->iid));
    Ref<PA> q = addPerson(b.getChars());
    if (!q) return;
    q->type2 = male ? sex::FEMALE : sex::MALE;
    RecordEdits edits(*persons_, this);
    {
        // Both links are made under one hold, and the records are announced only after it ends,
        // when the couple already has its two partners.
        RecordEdits::Hold hold(edits);
        edits.linkPartner(*p, *c, male ? cs::MALE_PARTNER : cs::FEMALE_PARTNER);
        edits.linkPartner(*q, *c, male ? cs::FEMALE_PARTNER : cs::MALE_PARTNER);
    }
    updateCouple(c.get());
    edits.added(*c);
    edits.linked(*p, *c);
    edits.added(*q);
    edits.linked(*q, *c);
    doXref(2, c->iid);
    refresh(0, 0);
}

void PD::cmdChildOfCouple() {
    Ref<PA> c = persons_->get(pl6_->getSelectedId());
    if (!c) return;
    // The parentage takes its id before the child.
    RecordEdits edits(*persons_, this);
    // The steps of newParentage are spelled out here because the record must exist before
    // addPerson runs; linkChild is then handed this ready parentage.
    Ref<PA> f = edits.create(u'F');
    if (!f) return;
    f->editNotes().add(CharArray(0));
    BJ b(32);
    b.append("Child in ").append(zf(c->iid));
    Ref<PA> k = addPerson(b.getChars());
    if (!k) return;
    {
        RecordEdits::Hold hold(edits);
        if (!edits.linkChild(*k, *c, rec::code::parentage::NATURAL, f.get())) return;
    }
    // Both new records are announced before the links that name them, first child to parentage,
    // then parentage to couple.
    edits.added(*f);
    edits.added(*k);
    edits.linked(*k, *f);
    edits.linked(*f, *c);
    invalidateDiagrams();
    refresh(k->iid, c->iid);
    invalidateDiagrams();
}

void PD::cmdParentsOfChild() {
    Ref<PA> k = persons_->get(pl4_->getSelectedId());
    if (!k) return;
    int kid = k->iid;
    // A child that already has a parentage gets a further one only after a yes to message 154; a
    // missing or empty list goes on without asking.
    if (Ref<BB> pa = k->peekIds(ps::PARENTAGES); pa && pa->size() > 0)
        if (showConfirm(154, {dec(kid)}) != PM::YES) return;
    Ref<PA> c = addCouple();
    if (!c) return;
    BJ b(32);
    b.append("Male in ").append(zf(c->iid));
    Ref<PA> m = addPerson(b.getChars());
    if (!m) return;
    m->type2 = sex::MALE;
    RecordEdits edits(*persons_, this);
    {
        // Each partner is linked under a short hold of its own, so that the addPerson call for the
        // second partner runs outside any hold.
        RecordEdits::Hold hold(edits);
        edits.linkPartner(*m, *c, cs::MALE_PARTNER);
    }
    b.reset();
    b.append("Female in ").append(zf(c->iid));
    Ref<PA> w = addPerson(b.getChars());
    if (!w) return;
    w->type2 = sex::FEMALE;
    {
        RecordEdits::Hold hold(edits);
        edits.linkPartner(*w, *c, cs::FEMALE_PARTNER);
    }
    // The couple comes first and the child second; both are PA references, so the compiler would
    // not notice them swapped.
    Ref<PA> f = newParentage(*c, *k);
    if (!f) return;
    // Select the child's line again by id (the remembered index may have moved).
    pl4_->setSelectedIndex(pl4_->indexStartsWith(kid));
    pl6_->setSelectedIndex(pl6_->indexStartsWith(c->iid));
    updateCouple(c.get());
    // Nothing is announced until the couple, both partners and the parentage exist and are linked,
    // so whoever is told finds the whole family in place.
    edits.added(*c);
    edits.added(*f);
    edits.added(*w);
    edits.added(*m);
    edits.linked(*k, *f);
    edits.linked(*f, *c);
    edits.linked(*w, *c);
    edits.linked(*m, *c);
    invalidateDiagrams();
    refresh(kid, c->iid);
}

void PD::cmdStandalonePerson() {
    Ref<PA> p = addPerson(String("New standalone"));
    if (!p) return;
    // The new person has no links, so one added call is enough, and only the person list needs
    // painting.
    RecordEdits(*persons_, this).added(*p);
    pl4_->repaintDirect();
}

// ---- link commands ----

void PD::cmdLinkChild() {
    Ref<PA> p = persons_->get(pl4_->getSelectedId());
    Ref<PA> c = persons_->get(pl6_->getSelectedId());
    // The lists give only ids, so the record types are checked before any slot is read: D for the
    // person, E for the couple.
    if (!p || !c || p->type != u'D' || c->type != u'E') return;
    String cline = pl6_->getSelectedValue(), pline = pl4_->getSelectedValue();
    RecordEdits edits(*persons_, this);
    // The command works as a toggle: when the person is already a child of this couple, it offers
    // to undo that link and ends there, whatever the answer.
    if (edits.findParentage(*p, *c)) {
        if (showConfirm(119, {cline, pline}) != PM::YES) return;
        edits.unlinkChild(*p, *c);
        refresh(p->iid, c->iid);
        invalidateDiagrams();
        return;
    }
    int m = partner(*c, cs::MALE_PARTNER), w = partner(*c, cs::FEMALE_PARTNER);
    // A partner of the couple cannot also be its child.
    if (m == p->iid || w == p->iid) {
        showInfo(120, {});
        return;
    }
    // Each partner present is tested and the first refusal ends the command. With partners 7 and 0
    // and person 12, only kinshipOf(12, 7) is asked; if 7 is an ancestor of 12, message 141 is
    // shown with 12 and 7.
    for (int q : {m, w})
        if (int n = q != 0 ? kinshipRefusal(persons_->kinshipOf(p->iid, q)) : 0) {
            showInfo(n, {dec(p->iid), dec(q)});
            return;
        }
    if (showConfirm(121, {cline, pline}) != PM::YES) return;
    Ref<PA> nf = newParentage(*c, *p);
    if (!nf) return;
    refresh(p->iid, c->iid);
    invalidateDiagrams();
    edits.added(*nf);
    edits.linked(*p, *c);
    edits.linked(*p, *nf);
    edits.linked(*nf, *c);
}

// The common end of linking a partner, once the slot is chosen. A refused link returns before the
// lists, the diagrams or the listeners hear of it.
void PD::linkPartner(PA& p, PA& c, int slot) {
    RecordEdits edits(*persons_, this);
    {
        RecordEdits::Hold hold(edits);
        if (!edits.linkPartner(p, c, slot)) return;
    }
    // The couple's line shows its partners, so its text is built again after the link; the line is
    // found by the couple's id.
    pl6_->setAndSelect(pl6_->indexStartsWith(c.iid), getCoupleItem(&c));
    refresh(p.iid, c.iid);
    invalidateDiagrams();
    edits.linked(p, c);
}

void PD::cmdLinkPartner() {
    Ref<PA> p = persons_->get(pl4_->getSelectedId());
    Ref<PA> c = persons_->get(pl6_->getSelectedId());
    if (!p || !c || p->type != u'D' || c->type != u'E') return;
    String cline = pl6_->getSelectedValue(), pline = pl4_->getSelectedValue();
    int m = partner(*c, cs::MALE_PARTNER), w = partner(*c, cs::FEMALE_PARTNER);
    // This command is a toggle as well: a person who is already a partner is offered removal, with
    // message 123 for the male slot and 124 for the female one.
    if (m == p->iid || w == p->iid) {
        if (showConfirm(m == p->iid ? 123 : 124, {cline, pline}) != PM::YES) return;
        RecordEdits edits(*persons_, this);
        {
            RecordEdits::Hold hold(edits);
            if (!edits.unlinkPartner(*p, *c)) return;
        }
        pl6_->setAndSelect(pl6_->indexStartsWith(c->iid), getCoupleItem(c.get()));
        refresh(p->iid, c->iid);
        invalidateDiagrams();
        edits.unlinked(*p, *c);
        return;
    }
    // Past this line at least one slot is empty, so the kinship loop below tests at most one
    // partner and the option list further down has at least one link to offer.
    if (m != 0 && w != 0) return showInfo(127, {});
    if (p->type2 == sex::MALE && m != 0) return showInfo(128, {dec(p->iid)});
    if (p->type2 == sex::FEMALE && w != 0) return showInfo(128, {dec(p->iid)});
    for (int q : {w, m})
        if (int n = q != 0 ? kinshipRefusal(persons_->kinshipOf(p->iid, q)) : 0)
            return showInfo(n, {dec(p->iid), dec(q)});
    // A known sex fixes the slot, and the checks above have shown that slot to be empty. A type2
    // that is neither male, female nor unset ends the command without a message.
    if (p->type2 == sex::MALE || p->type2 == sex::FEMALE) {
        if (showConfirm(126, {cline, pline}) != PM::YES) return;
        linkPartner(*p, *c, p->type2 == sex::MALE ? cs::MALE_PARTNER : cs::FEMALE_PARTNER);
    } else if (p->type2 == rec::code::UNSET) {
        String text(
            "Problem:\nCannot link the selected Couple and Person.\n\nReason:\nThe Person has no sex "
            "defined.\n"
            "\nSolution:\nSelect one of the options displayed below.\n");
        std::vector<String> opts;
        if (m == 0) opts.push_back(String("Link as Male"));
        if (w == 0) opts.push_back(String("Link as Female"));
        opts.push_back(String("Cancel"));
        int a = showOptions(String("Link Couple/Partner"), text, opts);
        if (a < 0 || a >= static_cast<int>(opts.size())) return;
        // The choice is compared by its text because its index depends on what was offered: "Link
        // as Female" is option 1 when both slots are empty, but option 0 when the male slot is
        // taken.
        if (opts[static_cast<size_t>(a)] == String("Link as Male")) {
            // The sex is stored before the link, so the person's record agrees with the slot it is
            // about to take.
            p->type2 = sex::MALE;
            linkPartner(*p, *c, cs::MALE_PARTNER);
        } else if (opts[static_cast<size_t>(a)] == String("Link as Female")) {
            p->type2 = sex::FEMALE;
            linkPartner(*p, *c, cs::FEMALE_PARTNER);
        }
    }
}

// ---- delete commands ----

void PD::deletePersonPrivate(BB* ids) {
    // Deletes the records of one list from the inside out: the evidence and groups of a record
    // first, then the record, and at the end the list is emptied. An id without a record is
    // skipped. A null list is accepted, so the caller need not test its slots.
    if (!ids) return;
    // Going from the end keeps the indexes still to come valid even if the list gets shorter on
    // the way.
    for (int k = ids->size() - 1; k >= 0; --k) {
        Ref<PA> r = persons_->get(ids->get(k));
        if (!r) continue;
        r->deletePrivate(*persons_, r->evidid.ifHeld());
        // A negative slot means that this type of record holds no groups.
        if (int slot = PA::groupSlot(r->type); slot >= 0) r->deletePrivate(*persons_, r->peekIds(slot).get());
        RecordEdits(*persons_, this).remove(r->iid);
    }
    ids->removeAll();
}

void PD::cmdDeletePerson() {
    // The selection as it is now, the line by id.
    Ref<PA> p = persons_->get(pl4_->getSelectedId());
    if (!p || p->type != u'D') return;
    // The id is kept apart because the list, selection and current-record steps still need it
    // after the record has been removed.
    int pid = p->iid;
    if (showConfirm(129, {pl4_->getSelectedValue()}) != PM::YES) return;
    if (Ref<BB> pa = p->peekIds(ps::PARENTAGES)) {
        // The parentages go with their sub-records and evidence, told only by the person's
        // RECORD_DELETED below.
        std::vector<int> ids;
        // The ids are copied first, so the loop does not depend on a list that removing parentages
        // may change.
        for (int k = 0; k < pa->size(); ++k) ids.push_back(pa->get(k));
        RecordEdits edits(*persons_, this);
        RecordEdits::Hold hold(edits);
        for (int id : ids)
            if (Ref<PA> f = persons_->get(id)) edits.removeParentage(*f);
        pa->removeAll();
    }
    if (Ref<BB> cl = p->peekIds(ps::COUPLES)) {
        // Each couple loses the person as partner; the person's own list is emptied at the end.
        std::vector<int> ids;
        for (int k = cl->size() - 1; k >= 0; --k) ids.push_back(cl->get(k));
        RecordEdits edits(*persons_, this);
        RecordEdits::Hold hold(edits);
        for (int id : ids) {
            Ref<PA> c = persons_->get(id);
            if (!c) continue;
            // When the unlink reports failure the couple is touched instead, and its line is
            // rebuilt below in either case.
            if (!edits.unlinkPartner(*p, *c)) edits.touch(*c);
            int i = pl6_->indexStartsWith(c->iid);
            if (i >= 0) {
                pl6_->set(i, getCoupleItem(c.get()));
                cd6_->setIndex1ValueAt(0, i);
            }
        }
        cl->removeAll();
    }
    p->deleteGeneral(*persons_, *p, p->taskid.ifHeld());
    p->deleteGeneral(*persons_, *p, p->noteid.ifHeld());
    // The records in these seven lists can have evidence and groups of their own, so they go
    // through deletePersonPrivate, one list at a time.
    for (int s : {ps::FORENAMES, ps::SURNAMES, ps::TITLES, ps::NATIONALITIES, ps::RELIGIONS, ps::EDUCATIONS,
                  ps::OCCUPATIONS})
        deletePersonPrivate(p->peekIds(s).get());
    p->deletePrivate(*persons_, p->peekIds(ps::PRIVATE_ADDRESSES).get());
    p->deletePrivate(*persons_, p->peekIds(ps::PRIVATE_EVENTS).get());
    p->deletePrivate(*persons_, p->evidid.ifHeld());
    p->deletePrivate(*persons_, p->peekIds(ps::PRIVATE_GROUPS).get());
    // The person's own record goes last, because every step above still reads its slots to find
    // what belongs to it.
    RecordEdits(*persons_, this).remove(pid);
    // If the deleted person was the chosen or the current record, both the choice and the display
    // are cleared, so neither goes on naming an id that no longer exists.
    if (selperson_ == pid || currid_ == pid) {
        selperson_ = 0;
        cd4_->setActiveIndex(-1);
        setCurrentPerson(nullptr, NavTab::Selection, true);
    }
    pl4_->remove(pl4_->indexStartsWith(pid));
    pl4_->clearSelection();
    invalidateDiagrams();
    // No person is selected now, so that side is redone with 0, while the couple list keeps its
    // selection.
    doXref(1, 0);
    doXref(2, pl6_->getSelectedId());
    pl4_->repaintDirect();
    pl6_->repaintDirect();
}

// Unlike deleting a person, this does not undo links: a couple that still has a partner or a child
// is refused with message 158, which names the first one found.
void PD::cmdDeleteCouple() {
    Ref<PA> c = persons_->get(pl6_->getSelectedId());
    if (!c || c->type != u'E') return;
    int cid = c->iid;
    if (showConfirm(157, {pl6_->getSelectedValue()}) != PM::YES) return;
    int m = partner(*c, cs::MALE_PARTNER), w = partner(*c, cs::FEMALE_PARTNER);
    if (m != 0) return showInfo(158, {dec(cid), dec(m), String("as a partner")});
    if (w != 0) return showInfo(158, {dec(cid), dec(w), String("as a partner")});
    if (Ref<BB> ch = c->peekIds(cs::CHILDREN); ch && ch->size() > 0) {
        // A parentage without a child falls back to the parentage's id.
        Ref<PA> f = persons_->get(ch->get(0));
        // If parentage 30 is referred to by child 12, the message names 12; if nothing refers to
        // it, it names 30.
        int child = f && f->refby->size() > 0 ? f->refby->get(0) : ch->get(0);
        return showInfo(158, {dec(cid), dec(child), String("as a child")});
    }
    // From here on the couple has no partners or children, so only its own tasks, notes,
    // addresses, events, evidence and groups are left to go before the record itself.
    c->deleteGeneral(*persons_, *c, c->taskid.ifHeld());
    c->deleteGeneral(*persons_, *c, c->noteid.ifHeld());
    c->deletePrivate(*persons_, c->peekIds(cs::PRIVATE_ADDRESSES).get());
    c->deletePrivate(*persons_, c->peekIds(cs::PRIVATE_EVENTS).get());
    c->deletePrivate(*persons_, c->evidid.ifHeld());
    c->deletePrivate(*persons_, c->peekIds(cs::PRIVATE_GROUPS).get());
    RecordEdits(*persons_, this).remove(cid);
    if (selcouple_ == cid || currid_ == cid) {
        selcouple_ = 0;
        cd6_->setActiveIndex(-1);
        setCurrentPerson(nullptr, NavTab::Selection, true);
    }
    pl6_->remove(pl6_->indexStartsWith(cid));
    pl6_->clearSelection();
    invalidateDiagrams();
    // The reverse of deleting a person: the couple side is redone with 0 and the person list keeps
    // its selection.
    doXref(2, 0);
    doXref(1, pl4_->getSelectedId());
    pl4_->repaintDirect();
    pl6_->repaintDirect();
}

}  // namespace stirpola
