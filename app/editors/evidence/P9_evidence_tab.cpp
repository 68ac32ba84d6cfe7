// app/editors/evidence/P9_evidence_tab.cpp - P9, the Evidence tab: modes, gathering, cross-reference
// marks, record events and the actions.
#include "app/editors/evidence/P9_evidence_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace vs = rec::globalevidence::slot;
namespace ps = rec::person::slot;
namespace cs = rec::couple::slot;

namespace {
// Both words serve twice: they start the list titles, to which setText adds the scope, as in
// "Evidence  (Current Person)", and they name the kind of record in the question that comes before
// a deletion (message 104).
constexpr const char* TITLE1 = "Evidence";
constexpr const char* TITLE2 = "Archive";

String plain(int n) {
    return EditorMessages::plain(n);
}

// The slots of a person and of a couple whose records' evidence counts as theirs.
constexpr int PERSON_SLOTS[] = {ps::COUPLES,           ps::FORENAMES,      ps::SURNAMES,      ps::TITLES,
                                ps::EDUCATIONS,        ps::OCCUPATIONS,    ps::PRIVATE_ADDRESSES,
                                ps::PRIVATE_EVENTS,    ps::PRIVATE_GROUPS, ps::PARENTAGES,
                                ps::NATIONALITIES,     ps::RELIGIONS};
constexpr int COUPLE_SLOTS[] = {cs::CHILDREN, cs::PRIVATE_ADDRESSES, cs::PRIVATE_EVENTS, cs::PRIVATE_GROUPS};

// Collects the evidence ids of a record and of the records its listed slots name. It goes one
// level deep: a person's couples add their own evidence, but not that of the couples' children or
// events. A null record gives an empty list.
template <size_t N>
Ref<BB> gather(PL& pl, PA* r, const int (&slots)[N]) {
    auto out = make<BB>(50, 20);
    if (!r) return out;
    if (const BB* own = r->evidid.ifHeld()) out->merge(*own);
    for (int s : slots) {
        // A slot with no ids and an id whose record is not found are both passed over, so a
        // dangling reference costs its own evidence and nothing else.
        Ref<BB> ids = r->peekIds(s);
        if (!ids) continue;
        for (int i = 0; i < ids->size(); i++) {
            Ref<PA> k = pl.get(ids->get(i));
            if (k)
                if (const BB* ev = k->evidid.ifHeld()) out->merge(*ev);
        }
    }
    auto result = make<BB>(out->size() > 0 ? out->size() : 1, 20);
    // Drops repeats by comparing each id with its left neighbour, so it relies on merge leaving
    // equal ids side by side. Gathered ids 12, 12, 15 come out as 12, 15: the second 12 equals the
    // entry before it.
    for (int i = 0; i < out->size(); i++)
        if (i == 0 || out->get(i) != out->get(i - 1)) result->add(out->get(i));
    return result;
}
}  // namespace

// The cross-reference switch is a function-local static handed out by reference, so every P9
// shares one setting, which outlives any single tab. uiCalc copies it back into the check box for
// that reason.
bool& P9::xref() {
    static bool on = false;
    return on;
}

// Builds the main card, named "1": two lists with a column of buttons between them, and below them
// the line nav_, whose text is later handed to the editors as their path. Editors are not made
// here; openEditor and openTasks ask for them when needed, and they show as further cards of lc_.
P9::P9(bool viewonly) : viewonly_(viewonly) {
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    QP& qp = QP::getInstance();
    auto ca0 = make<CA>(make<LE>(0));
    auto ca0a = make<CA>(make<LE>(M::GAP6));
    ca0a->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    auto ca1 = make<CA>(make<LD>(0));
    ce1_ = make<CL>(PA::getTitle(u'V'));
    ca1->add(ce1_, Constraint("P"));
    ca1->add(make<CB>(), Constraint("G"));
    ca1->add(make<CM>(EditorButtons::text(qp.P9), CM::RIGHT), Constraint("P"));
    auto ca3 = make<CA>(make<LD>(M::GAP4));
    pl1_ = make<PB>(this, true, true, 500);
    pl2_ = make<PB>(this, true, true, 500);
    pl1_->setTitle(String(std::string(TITLE1) + "  (Whole File)"));
    pl2_->setTitle(String(std::string(TITLE2) + "  (Whole File)"));
    auto ca5 = make<CA>(make<LE>(M::GAP12));
    struct Def {
        Button b;
        const char* caption;
        char16_t mnemonic;
        int action;
    };
    // Several buttons share one action code, SELECT for four and ADD for three, so actionSignalled
    // must look at the source as well. MOVE, LINK and UNLINK belong to one button each and are
    // told by the code alone. A new button with a shared code needs its own source test there.
    static const Def defs[] = {
        {SEL1, "1 Evidence...", u'1', IT::SELECT},      {SEL2, "2 Archive...", u'2', IT::SELECT},
        {SELTE, "3 Evidence Task List...", u'3', IT::SELECT}, {SELTA, "4 Archive Task List...", u'4', IT::SELECT},
        {ADD1, "5 Evidence", u'5', IT::ADD},            {ADD3, "6 Evidence in Sel Arc", u'6', IT::ADD},
        {ADD2, "7 Archive", u'7', IT::ADD},             {DEL1, "8 Evidence", u'8', IT::DELETE},
        {DEL2, "9 Archive", u'9', IT::DELETE},          {MOV3, "Sel Evid to Sel Arc", u'T', IT::MOVE},
        {LINK, "Link Evid/Arc", u'L', IT::LINK},        {UNLINK, "Unlink Evid/Arc", u'U', IT::UNLINK},
    };
    for (const Def& d : defs) {
        b_[d.b] = make<CP>(String(d.caption), d.action, d.mnemonic, true);
        b_[d.b]->addActionReceiver(this);
    }
    auto group = [&](const String& title, std::initializer_list<Ref<AA>> members) {
        auto g = make<CA>(make<LE>(0));
        g->setBorder(title, AA::EMPTY, 0, 0, M::GAP20, 0);
        for (const Ref<AA>& m : members) g->add(m, Constraint("P"));
        ca5->add(g, Constraint("P"));
    };
    jbj_ = make<CT>(String("Evid / Arc"), u'V');
    jbj_->addActionReceiver(this);
    group(String("View"), {b_[SEL1], b_[SEL2], b_[SELTE], b_[SELTA]});
    group(String("Add"), {b_[ADD1], b_[ADD3], b_[ADD2]});
    group(String("Delete"), {b_[DEL1], b_[DEL2]});
    group(String("Move (Link)"), {b_[MOV3]});
    group(qp.stxt(qp.g49), {b_[LINK], b_[UNLINK]});
    group(String("Cross-Reference"), {jbj_});
    ca3->add(pl1_, Constraint("G"));
    ca3->add(ca5, Constraint("P"));
    ca3->add(pl2_, Constraint("G"));
    ca0a->add(ca1, Constraint("P"));
    ca0a->add(ca3, Constraint("G"));
    ca0->add(ca0a, Constraint("G"));
    nav_ = make<CM>();
    nav_->setFontStyle(1);
    nav_->setColourStyle(7);
    nav_->setBorder(AA::STANDARD);
    ca0->add(nav_, Constraint("P"));
    add(ca0, Constraint("1"));
    lc_->show(String("1"));
}

// The store holds this tab as a receiver, so the tab must sign off before it goes. The weak
// reference covers a store that went first.
P9::~P9() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

// ---- file, mode, filling ----

void P9::setFile(PL* store) {
    // Clearing the flag makes attachFile start from the beginning even for the store already
    // attached; the far-off deadline then lets the whole fill run in one call.
    attaching_ = false;
    attachFile(store, std::chrono::steady_clock::time_point::max());
}

// Attaches a store in steps. It returns false when the deadline stops a fill, and the caller calls
// again with the same store to go on; true means the tab is ready. Another store given midway
// drops the progress and starts over.
bool P9::attachFile(PL* store, std::chrono::steady_clock::time_point until) {
    if (!attaching_ || evidFill_.store != store) {
        beginAttach(store);
        if (!store) {
            setCurrentPerson(nullptr);
            return true;
        }
        attaching_ = true;
        evidFill_ = GlobalListFill();
        evidFill_.store = store;
        arcFill_ = GlobalListFill();
        arcFill_.store = store;
    }
    // The archive list is not begun until the evidence list is complete, because the first false
    // ends the test. Both fill states are members so that the next call resumes where this one
    // stopped.
    if (!pl1_->fillGlobalEvidList(evidFill_, until) || !pl2_->fillArcList(arcFill_, until)) return false;
    attaching_ = false;
    evidFill_ = GlobalListFill();  // the lines are in the lists; nothing else of the fills is kept
    arcFill_ = GlobalListFill();
    // These four values must be set before setCurrentPerson, which runs setText: filledWhole
    // compares against them, and a match lets setText show the fresh lines instead of building
    // both lists a second time.
    filled_ = true;
    sorts1_ = pl1_->sortCount();
    sorts2_ = pl2_->sortCount();
    records_ = store->getRecordCount();
    setCurrentPerson(nullptr);
    return true;
}

// Moves the event subscription from the old store to the new one, then hands the store to both
// lists and to the holders of the editors. A null store is allowed: the lists are emptied and no
// subscription is made.
void P9::beginAttach(PL* store) {
    fillsChanged();
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    pl1_->setPersons(store);
    pl2_->setPersons(store);
    if (!store) {
        pl1_->removeAll();
        pl2_->removeAll();
    }
    p0_.setFile(store);
    p8_.setFile(store);
    pg_.setFile(store);
    r7_.setFile(store);
    for (Button b : {SEL1, SEL2, SELTE, SELTA, DEL1, DEL2}) b_[b]->setEnabled(false);
}

// Switches between one person or couple and the whole file, which a null record stands for. Only
// the id and type are kept, not the record, so setText looks it up afresh. Clearing the card stack
// and showing card "1" leaves any open editor.
void P9::setCurrentPerson(PA* record) {
    for (Button b : {ADD1, ADD2, ADD3, MOV3, LINK, UNLINK}) b_[b]->setEnabled(false);
    if (!record && pl_.get()) {
        b_[ADD1]->setEnabled(true);
        b_[ADD2]->setEnabled(true);
    }
    perid_ = record ? record->iid : 0;
    pertype_ = record ? record->type : 0;
    setText();
    lc_->clearStack();
    lc_->show(String("1"));
    repaintDirect();
}

void P9::setText() {
    PL* pl = pl_.get();
    if (!pl) return;
    // An id that no longer leads to a record gives null here, and the tab falls back to the whole
    // file; perid_ is then reset to 0 so that the mode agrees with what is shown.
    Ref<PA> per = perid_ ? pl->get(perid_) : nullptr;
    // The whole file shown again with nothing changed since its fill: the same lines, shown as
    // a fill leaves them (a long file's lists are not made twice).
    const bool again = !per && filledWhole();
    std::string title = TITLE1;
    if (!per) {
        perid_ = 0;
        ce1_->setText(PA::getTitle(u'V'));
        title += "  (Whole File)";
        if (again)
            pl1_->showAsFilled();
        else
            pl1_->setGlobalEvidList(pl);
        // Whole-file lines carry one id and take one divider. Private evidence lines carry two,
        // their own and the cited global record's, and take the two dividers of princr_.
        pl1_->getCD()->setDividers(shincr_);
        nav_->setText(String("Whole File / Global Evidence Selection"));
    } else {
        ce1_->setText(PA::getTitle(u'Q'));
        Ref<BB> ids;
        if (per->type == u'D') {
            title += "  (Current Person)";
            ids = getPersonEvidList(*pl, per.get());
            nav_->setText(String("Person / Pr Evidence Selection"));
        } else if (per->type == u'E') {
            title += "  (Current Couple)";
            ids = getCoupleEvidList(*pl, per.get());
            nav_->setText(String("Couple / Pr Evidence Selection"));
        } else {
            title += "  (?)";
            // A record that is neither a person (D) nor a couple (E) gets an empty evidence list,
            // so the lines of the previous selection do not stay on show.
            ids = make<BB>(1, 1);
            nav_->setText(String("? / Pr Evidence Selection"));
        }
        pl1_->setEvidList(pl, ids.get());
        pl1_->getCD()->setDividers(princr_);
    }
    pl1_->setTitle(String(title));
    pl2_->setTitle(String(std::string(TITLE2) + "  (Whole File)"));
    if (again)
        pl2_->showAsFilled();
    else
        pl2_->setArcList(pl);
    // Only a whole-file filling may be reused later. With a person or couple shown the flag is
    // false, and the next return to the whole file builds both lists again.
    filled_ = !per;
    sorts1_ = pl1_->sortCount();
    sorts2_ = pl2_->sortCount();
    records_ = pl->getRecordCount();
    pl2_->getCD()->setDividers(shincr_);
    b_[ADD1]->setEnabled(whole());
    b_[ADD2]->setEnabled(whole());
    b_[ADD3]->setEnabled(false);
    for (Button b : {MOV3, LINK, UNLINK}) b_[b]->setEnabled(false);
    // The lists have just been shown anew, so the buttons that act on a selected line start
    // disabled; personSelected enables them once a line is chosen.
    for (Button b : {SEL1, SEL2, SELTE, SELTA, DEL1, DEL2}) b_[b]->setEnabled(false);
    if (xref()) {
        pl1_->getCD()->clearIndex1Values();
        pl2_->getCD()->clearIndex1Values();
    }
    relayout(ce1_.get(), this);
    relayout(pl1_->getRO() ? static_cast<AA*>(pl1_->getRO()) : pl1_.get(), this);
}

// True while the lists still hold an unaltered whole-file fill. The store's record count and each
// list's sort count must equal the values noted at the fill: with 500 records then and 501 now it
// is false, and setText builds the lists again.
bool P9::filledWhole() const {
    const PL* pl = pl_.get();
    return filled_ && pl && pl->getRecordCount() == records_ && pl1_->sortCount() == sorts1_ &&
           pl2_->sortCount() == sorts2_;
}

Ref<BB> P9::getPersonEvidList(PL& pl, PA* person) {
    return gather(pl, person, PERSON_SLOTS);
}

Ref<BB> P9::getCoupleEvidList(PL& pl, PA* couple) {
    return gather(pl, couple, COUPLE_SLOTS);
}

// One editor with unsaved edits is enough to make the tab pending, the task panel included.
bool P9::changePending() const {
    return p0_.changePending() || p8_.changePending() || pg_.changePending() || r7_.changePending();
}

void P9::uiCalc() {
    AA::uiCalc();
    jbj_->setSelected(xref());
    // The dividers are measured from sample text made of zeros. With an id length of 5, the first
    // sample is "00000 " and the second "00000  00000 ", matching the two-space gap that
    // evidenceLine puts between the ids. Changing that gap means changing the second sample too.
    BJ a(16), b(48);
    a.append(u'0', FileSettings::idlen()).append(u' ');
    b.append(u'0', FileSettings::idlen()).append("  ").append(u'0', FileSettings::idlen()).append(u' ');
    int w1 = pl1_->getCD()->getSizeFor(a).width + pl1_->getCD()->getInsets().left;
    int w2 = pl1_->getCD()->getSizeFor(b).width;
    shincr_ = IntArray(1);
    shincr_[0] = w1;
    princr_ = IntArray(2);
    princr_[0] = w1;
    princr_[1] = w2;
    // Widths depend on the font, so the dividers already on show are replaced here; setText uses
    // the stored arrays for later mode changes.
    pl1_->getCD()->setDividers(whole() ? shincr_ : princr_);
    IntArray d2(1);
    d2[0] = pl2_->getCD()->getSizeFor(a).width + pl2_->getCD()->getInsets().left;
    pl2_->getCD()->setDividers(d2);
}

// Makes the list line of a record. Private evidence (Q) shows its own id, then the id and title of
// the global record it cites; when that record is not found, the second id is 0 and no title
// follows. Other types get the plain line.
CharArray P9::evidenceLine(PA& r) const {
    if (r.type != u'Q') return EditorLines::plainLine(r);
    BJ b(64);
    EditorLines::id(b, r.iid);
    b.append("  ");
    Ref<PA> g = EditorLines::find(pl_.get(), r.fwdiid, u'V');
    EditorLines::id(b, g ? g->iid : 0);
    if (g) b.append("  ").append(EditorLines::title(*g));
    return b.getChars();
}

// Turns a list's selection into a record of the wanted type. The result is null without a
// selection, for an index outside the data, or when the lookup finds no such record, so callers
// must test it.
Ref<PA> P9::selected(PB* list, char16_t type) const {
    int i = list->getSelectedIndex();
    if (i < 0 || i >= list->dataSize()) return nullptr;
    return EditorLines::find(pl_.get(), list->getId(i), type);
}

// An archive whose type4 is 2 or 3 takes a single reference: with one entry in refby it counts as
// taken. With any other type4 the number of entries does not matter. newRecord, move and link ask
// this before filing.
bool P9::exclusiveTaken(const PA& a) {
    return (a.type4 == 2 || a.type4 == 3) && a.refby->size() > 0;
}

// ---- selection and cross-reference marks ----

void P9::filingButtons() {
    if (!whole()) {
        for (Button b : {MOV3, LINK, UNLINK}) b_[b]->setEnabled(false);
        return;
    }
    // With both lines chosen, the evidence's filing decides. Archive 7 is selected: evidence filed
    // nowhere (0) may be moved or linked, evidence filed in 4 may only be moved, and evidence
    // already in 7 may only be unlinked.
    Ref<PA> e = selectedEvidence();
    bool both = pl1_->getSelectedIndex() >= 0 && pl2_->getSelectedIndex() >= 0;
    if (both && e) {
        Ref<PA> a = selectedArchive();
        bool unfiled = e->fwdiid == 0, here = a && e->fwdiid == a->iid;
        b_[MOV3]->setEnabled(!here);
        b_[LINK]->setEnabled(unfiled);
        b_[UNLINK]->setEnabled(here);
    } else if (e && e->fwdiid != 0) {
        b_[UNLINK]->setEnabled(true);
    } else {
        for (Button b : {MOV3, LINK, UNLINK}) b_[b]->setEnabled(false);
    }
}

// Handles selection events from the two lists and ignores other sources. The command MC2 presses
// the matching View button, so it opens the editor by the same route as the button does.
void P9::personSelected(const PJ& e) {
    if (!pl_.get()) return;
    bool mc2 = e.getCommand() == String("MC2");
    if (e.getSource() == pl1_.get()) {
        if (mc2) b_[SEL1]->doClick();
        bool sel = pl1_->getSelectedIndex() >= 0;
        for (Button b : {SEL1, SELTE, DEL1}) b_[b]->setEnabled(sel);
    } else if (e.getSource() == pl2_.get()) {
        if (mc2) b_[SEL2]->doClick();
        bool sel = pl2_->getSelectedIndex() >= 0;
        for (Button b : {SEL2, SELTA, DEL2}) b_[b]->setEnabled(sel);
        // Adding evidence into the selected archive needs both an archive line and whole-file
        // mode; the other archive buttons need only the line.
        b_[ADD3]->setEnabled(sel && whole());
    } else {
        return;
    }
    filingButtons();
    if (xref()) {
        // The marks go on the opposite list: a chosen evidence line marks its archive, a chosen
        // archive line marks its evidence.
        if (e.getSource() == pl1_.get()) xrefEvidtoArc();
        else xrefArctoEvid();
    }
}

// Marks the archive that holds the selected evidence. Old marks are cleared first, so a selection
// that leads nowhere leaves the list unmarked.
void P9::xrefEvidtoArc() {
    CD* cd = pl2_->getCD();
    cd->clearIndex1Values();
    Ref<PA> e = selectedEvidence();
    if (e) {
        int arc = 0;
        if (whole()) {
            // A global record points straight at its archive, a private one reaches it in two
            // steps: private evidence 31 cites global 12, which is filed in archive 7, so row 7's
            // line is found by id 7 and marked.
            arc = e->fwdiid;
        } else if (Ref<PA> g = EditorLines::find(pl_.get(), e->fwdiid, u'V')) {
            arc = g->fwdiid;
        }
        int row = arc ? pl2_->indexStartsWith(arc) : -1;
        if (row >= 0) cd->setIndex1ValueAt(1, row);
    }
    pl2_->repaintDirect();
}

// The reverse walk: from the archive back through refby to the global records filed in it, and for
// a person or couple one step further, to the private records that cite them. One archive may
// therefore mark many rows.
void P9::xrefArctoEvid() {
    CD* cd = pl1_->getCD();
    cd->clearIndex1Values();
    Ref<PA> a = selectedArchive();
    if (a) {
        for (int i = 0; i < a->refby->size(); i++) {
            // refby may name records of other types as well; asking for type V keeps the walk to
            // global evidence.
            Ref<PA> g = EditorLines::find(pl_.get(), a->refby->get(i), u'V');
            if (!g) continue;
            if (whole()) {
                int row = pl1_->indexStartsWith(g->iid);
                if (row >= 0) cd->setIndex1ValueAt(1, row);
            } else {
                for (int k = 0; k < g->refby->size(); k++) {
                    // The citing records belong to the whole file, while the list holds those of
                    // one person or couple, so ids without a row here are skipped.
                    int row = pl1_->indexStartsWith(g->refby->get(k));
                    if (row >= 0) cd->setIndex1ValueAt(1, row);
                }
            }
        }
    }
    pl1_->repaintDirect();
}

// ---- actions ----

void P9::actionSignalled(Object* source, int action) {
    fillsChanged();
    if (!pl_.get()) return;
    if (source == jbj_.get()) {
        xref() = jbj_->isSelected();
        if (xref()) {
            xrefEvidtoArc();
            // Switching on marks both ways at once, from whatever is selected in each list.
            xrefArctoEvid();
        } else {
            pl1_->getCD()->clearIndex1Values();
            pl2_->getCD()->clearIndex1Values();
        }
        pl1_->repaintDirect();
        pl2_->repaintDirect();
        return;
    }
    // Viewing is settled before the whole-file test further down, so editors and task lists open
    // for a person or couple too.
    if (action == IT::SELECT) {
        if (source == b_[SEL1].get()) openEditor(true);
        else if (source == b_[SEL2].get()) openEditor(false);
        else if (source == b_[SELTE].get()) openTasks(true);
        else if (source == b_[SELTA].get()) openTasks(false);
        return;
    }
    bool known = true;
    // The action and its source are reduced to one number, from 5 to 12, for the switch below.
    // newRecord receives it as well and reads it: 5 is evidence, 6 an archive, 7 evidence filed in
    // the selected archive.
    int row = -1;
    if (action == IT::ADD && source == b_[ADD1].get()) row = 5;
    else if (action == IT::ADD && source == b_[ADD2].get()) row = 6;
    else if (action == IT::ADD && source == b_[ADD3].get()) row = 7;
    else if (action == IT::DELETE && source == b_[DEL1].get()) row = 8;
    else if (action == IT::DELETE && source == b_[DEL2].get()) row = 9;
    else if (action == IT::MOVE) row = 10;
    else if (action == IT::LINK) row = 11;
    else if (action == IT::UNLINK) row = 12;
    else known = false;
    if (!known) {
        EditorMessages::unknownAction(QP::getInstance().P9, action);
        return;
    }
    if (!whole()) return;  // creating, deleting and filing are for the whole file only
    switch (row) {
        case 5:
        case 6:
        case 7:
            newRecord(row);
            return;
        case 8:
            deleteEvidence();
            return;
        case 9:
            deleteArchive();
            return;
        case 10:
            move();
            return;
        case 11:
            link();
            return;
        default:
            unlink();
            return;
    }
}

void P9::openEditor(bool evidence) {
    PB* list = evidence ? pl1_.get() : pl2_.get();
    int index = list->getSelectedIndex();
    if (index < 0 || list->dataSize() == 0) return;
    PL* pl = pl_.get();
    String path = nav_->getText();
    if (!evidence) {
        PG* pg = pg_.made(lc_.get(), viewonly_, "PG", pl);
        pg->open(list, index, path);
        // The card is shown only if the editor ended up holding a record; otherwise the lists stay
        // in view. The other two branches do the same.
        if (pg->recordId()) pg_.show(*lc_);
    } else if (whole()) {
        P8* p8 = p8_.made(lc_.get(), viewonly_, "P8", pl);
        p8->setText(path, list, index);
        if (p8->recordId()) p8_.show(*lc_);
    } else {
        P0* p0 = p0_.made(lc_.get(), viewonly_, "P0", pl);
        // The owner must be set before the record is opened: private evidence is edited on behalf
        // of the person or couple shown.
        p0->setOwner(perid_);
        p0->open(list, index, path);
        if (p0->recordId()) p0_.show(*lc_);
    }
}

void P9::openTasks(bool evidence) {
    Ref<PA> r = evidence ? selectedEvidence() : selectedArchive();
    if (!r) return;
    r7_.made(lc_.get(), viewonly_, "R7", pl_.get())->setCurrentPerson(r.get(), nav_.get());
    r7_.show(*lc_);
}

// Runs after a successful link, when the selected evidence sits in the selected archive: unlinking
// is then the one filing step left. The marks are renewed in both lists because no selection event
// follows a filing.
void P9::afterFiling() {
    b_[MOV3]->setEnabled(false);
    b_[LINK]->setEnabled(false);
    b_[UNLINK]->setEnabled(true);
    if (xref()) {
        xrefEvidtoArc();
        xrefArctoEvid();
    }
}

// Creates a record, gives it a starting name, announces it and selects its line. The tab is the
// source of the edit and its own personAdded ignores such events, so the line has to be merged
// here.
void P9::newRecord(int row) {
    PL* pl = pl_.get();
    RecordEdits edits(*pl, this);
    bool archive = row == 6;
    Ref<PA> r = edits.create(archive ? u'X' : u'V');
    if (!r) return;
    if (row == 5)
        for (int s : {vs::PARENT_EVIDENCE, vs::DIRECTNESS, vs::CONDITION, vs::SECURITY, vs::TEMPLATE_TYPE})
            r->setObjInt(s, 0);
    r->user->set(archive ? rec::archive::user::NAME : rec::globalevidence::user::DESCRIPTION,
                 String(archive ? "New Archive" : "New Evidence"));
    edits.added(*r);
    PB* list = archive ? pl2_.get() : pl1_.get();
    list->mergeAndSelect(EditorLines::plainLine(*r));
    list->repaintDirect();
    if (archive) {
        b_[SEL2]->setEnabled(true);
        b_[DEL2]->setEnabled(true);
    } else {
        b_[SEL1]->setEnabled(true);
        b_[DEL1]->setEnabled(true);
    }
    if (row != 7) return;
    Ref<PA> a = selectedArchive();
    if (!a) return;
    // The new evidence is kept when the archive is already taken; only the filing is refused, and
    // message 105 names both ids.
    if (exclusiveTaken(*a)) {
        EditorMessages::info(*this, 105, {plain(r->iid), plain(a->iid)});
        return;
    }
    edits.link(*r, RecordEdits::Place::forward(), *a);
    afterFiling();
}

// Deletes global evidence that nothing cites and that has no sub-groups; otherwise message 113 or
// 133 explains the refusal before any question is put.
void P9::deleteEvidence() {
    Ref<PA> e = selectedEvidence();
    if (!e) return;
    int id = e->iid;
    if (e->refby->size() > 0) {
        EditorMessages::info(*this, 113, {plain(id)});
        return;
    }
    if (Ref<BB> subs = e->peekIds(vs::GROUPED); subs && subs->size() > 0) {
        EditorMessages::info(*this, 133, {plain(id)});
        return;
    }
    if (EditorMessages::confirm(*this, 104, {String(TITLE1), plain(id)}) != PM::YES) return;
    PL* pl = pl_.get();
    // The record is looked up again by id after the question, so one that has gone, or has been
    // cited in the meantime, is left alone.
    e = EditorLines::find(pl, id, u'V');
    if (!pl || !e || e->refby->size() > 0) return;
    RecordEdits edits(*pl, this);
    // The filing is undone first, while both records still exist, so the archive does not keep a
    // reference to a deleted record.
    if (Ref<PA> a = EditorLines::find(pl, e->fwdiid, u'X')) edits.unlink(*e, RecordEdits::Place::forward(), *a);
    if (e->fwdiid != 0) {
        // A link to a gone archive: cleared as the record goes, with nothing to tell.
        RecordEdits::Hold quiet(edits);
        edits.unlinkGlobal(*e);
    }
    // The evidence and groups private to this record go before it does, since their ids are read
    // from it.
    if (BB* ev = e->evidid.ifHeld(); ev && ev->size() > 0) e->deletePrivate(*pl, ev);
    if (Ref<BB> groups = e->peekIds(vs::PRIVATE_GROUPS); groups && groups->size() > 0) e->deletePrivate(*pl, groups.get());
    pl1_->removeStartsWith(id);
    pl1_->clearSelection();
    pl1_->repaintDirect();
    b_[SEL1]->setEnabled(false);
    b_[DEL1]->setEnabled(false);
    filingButtons();
    edits.remove(id);
}

// Follows the same order as deleteEvidence: refuse an archive that is referred to or holds
// sub-archives, ask, look it up again, remove what is private to it, then the line and at last the
// record.
void P9::deleteArchive() {
    Ref<PA> a = selectedArchive();
    if (!a) return;
    int id = a->iid;
    if (a->refby->size() > 0) {
        EditorMessages::info(*this, 115, {plain(id)});
        return;
    }
    if (Ref<BB> subs = a->peekIds(rec::archive::slot::HELD); subs && subs->size() > 0) {
        EditorMessages::info(*this, 133, {plain(id)});
        return;
    }
    if (EditorMessages::confirm(*this, 104, {String(TITLE2), plain(id)}) != PM::YES) return;
    PL* pl = pl_.get();
    a = EditorLines::find(pl, id, u'X');
    if (!pl || !a || a->refby->size() > 0) return;
    if (BB* ev = a->evidid.ifHeld(); ev && ev->size() > 0) a->deletePrivate(*pl, ev);
    if (Ref<BB> groups = a->peekIds(rec::archive::slot::PRIVATE_GROUPS); groups && groups->size() > 0)
        a->deletePrivate(*pl, groups.get());
    pl2_->removeStartsWith(id);
    pl2_->clearSelection();
    pl2_->repaintDirect();
    b_[SEL2]->setEnabled(false);
    b_[DEL2]->setEnabled(false);
    b_[ADD3]->setEnabled(false);
    filingButtons();
    // Also takes the archive out of its parent's sub-archives and every list naming it.
    RecordEdits edits(*pl, this);
    edits.remove(id);
}

void P9::move() {
    Ref<PA> e = selectedEvidence(), a = selectedArchive();
    // Unlinking enables this button whatever the archive selection is, so both selections are
    // tested here and message 101 reports a missing one.
    if (pl1_->getSelectedIndex() < 0 || pl2_->getSelectedIndex() < 0) {
        EditorMessages::info(*this, 101);
        return;
    }
    if (!e || !a || e->fwdiid == a->iid) return;
    // Tested before the old filing is undone, so a refused move leaves the evidence where it was.
    if (exclusiveTaken(*a)) {
        EditorMessages::info(*this, 105, {plain(e->iid), plain(a->iid)});
        return;
    }
    RecordEdits edits(*pl_.get(), this);
    // Evidence going from archive 4 to archive 7 is first unlinked from 4, whose line is
    // repainted, and then linked to 7. If 4 no longer exists this step is skipped and the forward
    // id stays set for the next test.
    if (Ref<PA> o = EditorLines::find(pl_.get(), e->fwdiid, u'X')) {
        edits.unlink(*e, RecordEdits::Place::forward(), *o);
        repaintLine(pl2_.get(), o->iid);
    }
    if (e->fwdiid != 0) {
        // A link to a gone archive gives way to the new one; the link announces the change.
        RecordEdits::Hold quiet(edits);
        edits.unlinkGlobal(*e);
    }
    edits.link(*e, RecordEdits::Place::forward(), *a);
    afterFiling();
}

// Unlike move, this files only evidence that has no archive yet; a forward id other than 0 brings
// message 131 and changes nothing.
void P9::link() {
    Ref<PA> e = selectedEvidence(), a = selectedArchive();
    if (pl1_->getSelectedIndex() < 0 || pl2_->getSelectedIndex() < 0) {
        EditorMessages::info(*this, 101);
        return;
    }
    if (!e || !a) return;
    if (e->fwdiid != 0) {
        EditorMessages::info(*this, 131, {plain(e->iid), plain(a->iid)});
        return;
    }
    if (exclusiveTaken(*a)) {
        EditorMessages::info(*this, 105, {plain(e->iid), plain(a->iid)});
        return;
    }
    RecordEdits edits(*pl_.get(), this);
    edits.link(*e, RecordEdits::Place::forward(), *a);
    afterFiling();
}

// Needs only an evidence line. The archive is taken from the evidence, and message 106 names both
// ids in its question.
void P9::unlink() {
    Ref<PA> e = selectedEvidence();
    if (pl1_->getSelectedIndex() < 0 || !e) {
        EditorMessages::info(*this, 136);
        return;
    }
    int id = e->iid;
    if (e->fwdiid == 0) {
        EditorMessages::info(*this, 132, {plain(id)});
        return;
    }
    if (EditorMessages::stops(EditorMessages::confirm(*this, 106, {plain(id), plain(e->fwdiid)}))) return;
    PL* pl = pl_.get();
    // The question may have stood open for a while, so the evidence is fetched again and must
    // still be filed.
    e = pl ? EditorLines::find(pl, id, u'V') : nullptr;
    if (!e || e->fwdiid == 0) return;
    RecordEdits edits(*pl, this);
    if (Ref<PA> a = EditorLines::find(pl, e->fwdiid, u'X')) {
        edits.unlink(*e, RecordEdits::Place::forward(), *a);
    } else {
        // The archive is gone: the filing is cleared and stamped; there is no record to
        // announce it with.
        RecordEdits::Hold hold(edits);
        edits.unlinkGlobal(*e);
    }
    b_[MOV3]->setEnabled(true);
    b_[LINK]->setEnabled(true);
    b_[UNLINK]->setEnabled(false);
    if (xref()) {
        xrefEvidtoArc();
        xrefArctoEvid();
    }
}

// ---- record events ----

void P9::refreshLine(PB* list, PA& r) {
    int row = list->indexStartsWith(r.iid);
    if (row < 0) return;
    list->set(row, evidenceLine(r));
    list->repaintDirect();
}

// Repaints a line without making its text anew, for an archive whose links changed but whose line
// did not.
void P9::repaintLine(PB* list, int id) {
    if (list->indexStartsWith(id) >= 0) list->repaintRow(id);
}

// Adds a line for a record created elsewhere. The event is ignored when this tab caused it, when
// the record's type is in neither list, or when the line is already there, which prevents
// duplicates.
void P9::personAdded(const PJ& e) {
    fillsChanged();
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    PB* list = r->type == evidenceKind() ? pl1_.get() : r->type == u'X' ? pl2_.get() : nullptr;
    if (!list || list->indexStartsWith(r->iid) >= 0) return;
    int row = list->merge(evidenceLine(*r));
    // Highlighting is kept in the Index2 values and cross-reference marks in the Index1 values, so
    // clearing the marks does not remove a highlight.
    if (row >= 0 && r->hilite == 1) list->getCD()->setIndex2ValueAt(1, row);
    list->repaintDirect();
}

void P9::personChanged(const PJ& e) {
    fillsChanged();
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    if (r->type == u'V' && !whole()) {
        // A global record's new title shows in the private lines that cite it.
        for (int i = 0; i < pl1_->dataSize(); i++)
            if (Ref<PA> q = EditorLines::find(pl, pl1_->getId(i), u'Q'); q && q->fwdiid == r->iid)
                pl1_->set(i, evidenceLine(*q));
        pl1_->repaintDirect();
        return;
    }
    PB* list = r->type == evidenceKind() ? pl1_.get() : r->type == u'X' ? pl2_.get() : nullptr;
    if (!list) return;
    int row = list->indexStartsWith(r->iid);
    if (row < 0) return;
    list->set(row, evidenceLine(*r));
    // Written for both outcomes, so a highlight that was taken off disappears from the line as
    // well.
    list->getCD()->setIndex2ValueAt(r->hilite == 1 ? 1 : 0, row);
    list->repaintDirect();
}

void P9::personDeleted(const PJ& e) {
    fillsChanged();
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    // The record must still be readable when this event arrives: its type decides which list loses
    // the line.
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    PB* list = r->type == evidenceKind() ? pl1_.get() : r->type == u'X' ? pl2_.get() : nullptr;
    if (!list || list->indexStartsWith(r->iid) < 0) return;
    list->removeStartsWith(r->iid);
    list->repaintDirect();
}

void P9::personMarked(const PJ& e) {
    fillsChanged();
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    PB* list = r->type == evidenceKind() ? pl1_.get() : r->type == u'X' ? pl2_.get() : nullptr;
    int row = list ? list->indexStartsWith(r->iid) : -1;
    if (row < 0) return;
    list->getCD()->setIndex2ValueAt(r->hilite, row);
    list->repaintDirect();
}

// Matters only while a person or couple is shown. A private record that now cites a global one
// gets a new line, because that line carries the cited id and title; a link to an archive needs
// just a repaint.
void P9::personLinked(const PJ& e) {
    fillsChanged();
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this || whole()) return;
    Ref<PA> a = pl->get(e.getId1()), b = pl->get(e.getId2());
    if (!a || !b || b->type == u'Q') return;
    if (a->type == u'Q' && b->type == u'V') {
        refreshLine(pl1_.get(), *a);
    } else if (b->type == u'X') {
        repaintLine(pl2_.get(), b->iid);
    }
}

// The counterpart for undone links. A private line drops the cited title, and an archive line is
// repainted only when the record unlinked from it is the person or couple on show.
void P9::personUnLinked(const PJ& e) {
    fillsChanged();
    PL* pl = pl_.get();
    if (!pl || e.getSource() == this || whole()) return;
    Ref<PA> a = pl->get(e.getId1()), b = pl->get(e.getId2());
    if (!a || !b) return;
    if (a->type == u'Q' && b->type == u'V') {
        refreshLine(pl1_.get(), *a);
    } else if (a->iid == perid_ && b->type == u'X') {
        repaintLine(pl2_.get(), b->iid);
    }
}

}  // namespace stirpola
