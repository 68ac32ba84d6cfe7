// app/editors/person/P1_person_panel.cpp - P1: construction, the person made current, navigation and
// the record events.
#include "app/editors/person/P1_person_panel.h"

#include <algorithm>

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/editors/record_picture.h"
#include "app/model/record_slots.h"
#include "app/navigator/PD_navigator.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace ps = rec::person::slot;

namespace {
// Shows one person over ten tabs: the summary and couples pages are built here, the others are
// PersonTab objects that are told whom to show. The panel keeps the person's id and looks the
// record up in the store whenever it is needed. Edits on the summary wait in state_ until applyNow
// writes them and announces the change. Events from other sources reload as much as they touch:
// the picture, the form, one couple row or the whole summary. While fields are being filled, the
// ignore flag keeps that from counting as an edit.
Ref<CA> column(int gap) {
    return make<CA>(make<LE>(gap));
}
Ref<CA> row(int gap) {
    return make<CA>(make<LD>(gap));
}

// Turns a constructor argument into a template argument, so that several tabs of one class fit the
// table's plain function pointer: makeTab<PX, 2> makes a PX with 2 as its first argument.
template <class T, int Arg>
Ref<PersonTab> makeTab(LC* panelCards, bool viewonly) {
    (void)panelCards;
    return make<T>(Arg, viewonly);
}

}  // namespace

/// One tab of the panel (its TabId is its place in the table): its caption, mnemonic, whether a
/// gap follows it in the tab row, whether it is told again whenever the summary reloads (the
/// person changed anywhere) and not only when another person becomes current, and how its page
/// is made: a tab of the contract (`make`, given the panel's card layout) or one of the panel's
/// own pages (`own`).
struct P1::TabRow {
    const char* title;
    char16_t mnemonic;
    bool gapAfter;
    // tellTabs compares this with its own argument. A change of person calls it with both values,
    // so each tab is told once.
    bool followsSummary;
    // Null for a page of the panel's own. The constructor calls `own` whenever `make` gives no
    // tab, so each row needs one of the two.
    Ref<PersonTab> (*make)(LC* panelCards, bool viewonly);
    Ref<AA> (P1::*own)();
};

// The position in the table is the tab's index here, in tabs_ and in the tab control.
// setCurrentPersonAt selects index 0 and so relies on the summary being first.
const P1::TabRow P1::kTabs[kTabCount] = {
    {"1. Summary", u'1', true, false, nullptr, &P1::buildSummary},
    {"2. Birth", u'2', false, true, &makeTab<PX, 1>, nullptr},
    {"3. Death", u'3', false, true, &makeTab<PX, 2>, nullptr},
    {"4. Burial", u'4', true, true, &makeTab<PX, 3>, nullptr},
    {"5. Parents", u'5', true, false, [](LC* lc, bool v) -> Ref<PersonTab> { return make<R3>(lc, v); },
     nullptr},
    {"6. Couples", u'6', true, false, nullptr, &P1::buildCouples},
    {"7. Naming", u'7', false, false, &makeTab<P6, 1>, nullptr},
    {"8. Culture", u'8', false, false, &makeTab<P6, 2>, nullptr},
    {"9. Occupation", u'9', false, false, &makeTab<P6, 3>, nullptr},
    {"10. Medical", u' ', false, true, [](LC*, bool v) -> Ref<PersonTab> { return make<RT>(v); }, nullptr},
};

P1::P1(bool viewonly, PD* navigator)
    : viewonly_(viewonly), editable_(!viewonly), pd_(navigator), state_(this) {
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    side_ = std::make_unique<PersonSidePanels>(*lc_, viewonly);
    // These buttons, and the two move buttons below, must exist before the tab loop, because
    // buildSummary and buildCouples put them on their pages.
    b_sel_ = EditorButtons::make(21, IT::SELECT, 1, true, this);
    b_sel2_ = EditorButtons::make(20, IT::SELECT, 1, true, this);
    // Both select buttons are disabled while the summary has pending edits, so no side panel is
    // opened over them.
    state_.setFollower([this](bool pending) {
        b_sel_->setEnabled(!pending);
        b_sel2_->setEnabled(!pending);
    });
    b_up_ = EditorButtons::make(18, IT::MOVEUP, 1, false, this);
    b_down_ = EditorButtons::make(19, IT::MOVEDOWN, 4, false, this);

    auto main = make<CA>(make<LA>());
    main->setBorder(String(), AA::EMPTY, M::GAP8, 0, 0, 0);
    ch_ = make<CH>();
    ch_->setUseCtrl(true);
    main->add(ch_, Constraint("G"));
    add(main, Constraint("2"));

    int index = 0;
    for (const TabRow& row : kTabs) {
        Ref<PersonTab> tab = row.make ? row.make(lc_.get(), viewonly) : nullptr;
        // A null is stored for the panel's own pages as well, which keeps tabs_ in step with
        // kTabs; code that walks tabs_ has to skip these.
        tabs_.push_back(tab);
        ch_->addTab(String(row.title), tab ? Ref<AA>(tab) : (this->*row.own)(), row.mnemonic);
        if (row.gapAfter) ch_->setGapAfter(index, M::GAP12);
        ++index;
    }
    lc_->show(String("2"));
    ch_->setVetoHolder(this);
    // Possible only now, since buildSummary creates both fields in the loop above.
    ip1_->addGenericReceiver(this);
    ednotes_->addGenericReceiver(this);
}

P1::~P1() {
    // The store may be gone already; if it still lives, it must not go on calling a panel that no
    // longer exists.
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

namespace {
// The summary's right column: the statistics with the check boxes over the evidence list, each an
// even share; where the share falls short of the statistics' height they take it whole and the
// list under them, which scrolls, what is left.
class StatsAbove final : public LE {
public:
    explicit StatsAbove(int gap) : LE(gap), gap_(gap) {}
    const char* className() const override { return "StatsAbove"; }
    void layoutContainer(AA* p) override {
        // The base class shares out the height first; what follows only corrects the result when
        // the statistics come out too short.
        LE::layoutContainer(p);
        if (p->getComponentCount() != 2) return;
        AA* stats = p->getComponent(0).get();
        AA* list = p->getComponent(1).get();
        const int need = stats->getPreferredSize().height;
        if (stats->getHeight() >= need) return;
        Insets in = p->getInsets();
        const int W = p->getWidth() - in.left - in.right, B = p->getHeight() - in.bottom;
        // With 500 high, no insets, a gap of 6 and 300 needed, the statistics get 300 and the list
        // starts at 306 with 194 left. If the whole height is less than the need, the statistics
        // take all of it and the list gets 0.
        const int h = std::min(need, std::max(0, B - in.top));
        stats->setBounds(in.left, in.top, W, h);
        const int y = in.top + h + gap_;
        list->setBounds(in.left, y, W, std::max(0, B - y));
    }

private:
    int gap_;
};
}  // namespace

Ref<AA> P1::buildSummary() {
    QP& q = QP::getInstance();
    Ref<CA> inner;
    // The call also sets `inner`, the box that takes the content, and nav1_, the heading whose
    // text is later handed to the tabs and to r1_.
    Ref<CA> page = PersonTabs::card(M::GAP8, inner, nav1_, String("Person"));

    auto head = row(0);
    cm1_ = make<CM>(q.stxt(q.g18));
    cm1_->setSizingText(q.stxt(q.P1sz));
    head->add(cm1_, Constraint("P"));
    ee_ = make<EE>();
    ee_->addActionReceiver(this);
    head->add(ee_, Constraint("P"));
    head->add(make<CB>(), Constraint("G"));
    head->add(make<CM>(q.stxt(q.P1A), CM::RIGHT), Constraint("P"));
    inner->add(head, Constraint("P"));

    // The form keeps its width while the statistics, the buttons, the check boxes and the
    // evidence buttons fit beside it; past that it gives way and narrows its value columns.
    auto twoRow = make<FittingRow>(M::GAP3);
    // The row's layout stays at hand in twoRow, because its width rules can be set only once both
    // halves are built.
    auto two = make<CA>(twoRow);
    auto left = column(0);
    ip1_ = make<PI>(PI::Layout::Person, this);
    left->add(ip1_, Constraint("P"));
    notesRow_ = row(0);
    auto pictureColumn = column(0);
    auto notesLabel = make<CM>(String("Notes"), CM::LEFT);
    notesLabel->setFontStyle(1);
    notesLabel->setSizingText(String("AppellationZWWW  "));
    pictureColumn->add(notesLabel, Constraint("P"));
    cc_ = make<CC>();
    cc_->setScaleToFit(true);
    cc_->setPreserveAspectRatio(true);
    cc_->setAlignment(CC::BOTTOM);
    cc_->setBorder(String(), AA::EMPTY, 0, 0, 0, M::GAP8);
    pictureColumn->add(cc_, Constraint("G"));
    notesRow_->add(pictureColumn, Constraint("P"));
    ednotes_ = make<ED>(2, this);
    notesRow_->add(ednotes_, Constraint("G"));
    left->add(notesRow_, Constraint("G"));
    two->add(left, Constraint("P"));

    auto right = make<CA>(make<StatsAbove>(M::GAP6));
    auto statsRow = row(M::GAP3);
    rc1_ = make<RC>(1, false, String(""));
    statsRow->add(rc1_, Constraint("P"));
    auto boxes = column(M::GAP12);
    auto action = column(M::GAP12);
    action->setBorder(String("Action"), AA::EMPTY, M::GAP24, 0, 0, 0);
    for (const Ref<CP>& b : {b_sel_, b_sel2_, state_.apply(), state_.reset()})
        action->add(b, Constraint("P"));
    boxes->add(action, Constraint("P"));
    auto docs = column(M::GAP12);
    docs->setBorder(String("Documentation Recorded"), AA::EMPTY, M::GAP20, 0, 0, 0);
    certbirth_ = make<CT>(String("Birth Certificate"), u' ');
    certdeath_ = make<CT>(String("Death Certificate"), u' ');
    certcensus_ = make<CT>(String("Census Entry(s)"), u' ');
    for (const Ref<CT>& c : {certbirth_, certdeath_, certcensus_}) {
        c->addActionReceiver(this);
        // Lets a box show that its change is not applied yet; saveText takes that mark off again.
        c->setPendingAllowed(true);
        docs->add(c, Constraint("P"));
    }
    boxes->add(docs, Constraint("P"));
    statsRow->add(boxes, Constraint("G"));
    right->add(statsRow, Constraint("G"));
    r1_ = make<R1>(lc_.get(), viewonly_, true);
    right->add(r1_, Constraint("G"));
    two->add(right, Constraint("G"));
    twoRow->yields(left.get());
    // The least width is worked out when the layout asks for it, from the preferred sizes at that
    // moment: the statistics, a gap, and the wider of the check box column and its title, weighed
    // against what the evidence list needs.
    twoRow->least(right.get(), [right = right.get(), rc1 = rc1_.get(), boxes = boxes.get(), docs = docs.get(),
                                 r1 = r1_.get()] {
        Insets din = docs->getInsets();
        // The check boxes' title is wider than the boxes under it.
        int column = std::max(boxes->getPreferredSize().width, docs->getBorderTextWidth() + din.left + din.right);
        return FittingRow::sideWidth(*right, rc1->getPreferredSize().width + M::GAP3 + column, *r1);
    });
    inner->add(two, Constraint("G"));
    return page;
}

Ref<AA> P1::buildCouples() {
    QP& q = QP::getInstance();
    Ref<CA> inner;
    Ref<CA> page = PersonTabs::card(M::GAP6, inner, nav2_, String("Person / Couples"));
    auto head = row(0);
    head->add(make<CL>(q.stxt(q.g17)), Constraint("P"));
    head->add(make<CB>(), Constraint("G"));
    head->add(make<CM>(q.stxt(q.P1B), CM::RIGHT), Constraint("P"));
    inner->add(head, Constraint("P"));
    auto middle = row(M::GAP4);
    auto spacer = [] {
        auto c = make<CB>();
        c->setPreferredSize(3 * M::DPI / 2, 100);
        return c;
    };
    middle->add(spacer(), Constraint("P"));
    pl2couples_ = make<PB>(this, false, true, 10);
    pl2couples_->setTitle(String("Couples  (Current Person)"));
    pl2couples_->setMarkable(true);
    middle->add(pl2couples_, Constraint("G"));
    auto moves = column(M::GAP6);
    moves->setBorder(String(""), AA::EMPTY);
    // The move buttons stay disabled until selectCouple finds a couple that has room to move;
    // setText disables them again for each person.
    moves->add(b_up_, Constraint("P"));
    moves->add(b_down_, Constraint("P"));
    middle->add(moves, Constraint("P"));
    middle->add(spacer(), Constraint("P"));
    inner->add(middle, Constraint("G"));
    auto bottom = row(M::GAP6);
    ip2_ = make<PI>(PI::Layout::PersonCouple, true, String("Information"), this);
    bottom->add(ip2_, Constraint("G"));
    rc2_ = make<RC>(2, true, String("Record Statistics"));
    bottom->add(rc2_, Constraint("P"));
    inner->add(bottom, Constraint("P"));
    return page;
}

// ---- file, person and list ----

void P1::setList(PB* list) {
    list_ = WeakRef<PB>(list);
    // The index starts again at 0 while the person on show stays the same; setCurrentPersonAt
    // brings the two together.
    listsel_ = 0;
    setPrevNext();
}

Ref<PA> P1::getCurrentPerson() const {
    // The result may be null, for instance when no person is set, so each caller tests it before
    // use.
    return EditorLines::find(pl_.get(), perid_, PC::PERSON);
}

void P1::setFile(PL* store) {
    PersonTabs::moveListener(pl_, store, this);
    for (const Ref<PersonTab>& tab : tabs_)
        if (tab) tab->setFile(store);
    r1_->setFile(store);
    side_->setFile(store);
    // Comes last because it reaches the tabs and r1_ through setText and tellTabs, and by then
    // they must hold the new store.
    setCurrentPersonAt(nullptr, 0);
}

void P1::setCurrentPersonAt(PA* record, int index) {
    // A record that is not a person is treated as no person, and the summary is shown empty.
    perid_ = record && record->type == PC::PERSON ? record->iid : 0;
    listsel_ = index;
    setPrevNext();
    ch_->setSelectedIndex(0);
    setText();
    // setText has already told the tabs that follow the summary; this call reaches the others.
    tellTabs(getCurrentPerson().get(), false);
    pl2couplessel_ = -1;
    // Clears the way back first, so that Return cannot lead to a card opened for the previous
    // person.
    lc_->clearStack();
    lc_->show(String("2"));
}

PersonTab* P1::tab(int index) const {
    // Null has two meanings here: an index outside the table, or one of the panel's own pages, 0
    // and 5.
    return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[static_cast<size_t>(index)].get()
                                                                : nullptr;
}

// Tells one of two groups: with true the birth, death, burial and medical tabs, with false the
// parents, naming, culture and occupation tabs. A null person is passed on, so the tabs can clear
// themselves.
void P1::tellTabs(PA* p, bool withSummary) {
    String heading = nav1_->getText();
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i] && kTabs[i].followsSummary == withSummary) tabs_[i]->setCurrentPerson(heading, p);
}

void P1::setPrevNext() {
    if (PB* list = list_.get()) ee_->checkEnabled(list->dataSize(), listsel_);
}

bool P1::changePending() const {
    // Unsaved work may sit in the summary, in a tab or in a side panel; veto refuses to change
    // tabs as long as one of them reports some.
    if (state_.pending()) return true;
    for (const Ref<PersonTab>& tab : tabs_)
        if (tab && tab->changePending()) return true;
    return side_->changePending();
}

void P1::applyChanges() {
    // The summary goes through the same path as its Apply button, so both ways of applying behave
    // alike.
    if (state_.pending()) actionSignalled(state_.applyButton(), IT::APPLY);
    for (const Ref<PersonTab>& tab : tabs_)
        if (tab) tab->applyChanges();
}

void P1::resetChanges() {
    actionSignalled(state_.resetButton(), IT::RESET);
    for (const Ref<PersonTab>& tab : tabs_)
        if (tab) tab->resetChanges();
}

// A plain switch and not a counter: an inner quiet(false) also ends an outer quiet(true).
void P1::quiet(bool on) {
    ip1_->setGenericReceiverEnabled(!on);
    ednotes_->setGenericReceiverEnabled(!on);
}

void P1::setChecks(const PA& p) {
    // The boxes report to actionSignalled, which marks the summary as edited unless this flag is
    // up.
    FlagGuard q(state_.ignoreFlag());
    // Only the value 1 ticks a box, the same value that saveText writes for a ticked one.
    certbirth_->setSelected(p.peekIntValue(ps::BIRTH_CERTIFICATE) == 1);
    certdeath_->setSelected(p.peekIntValue(ps::DEATH_CERTIFICATE) == 1);
    certcensus_->setSelected(p.peekIntValue(ps::CENSUS_ENTRIES) == 1);
}

void P1::showPicture(const PA& p) {
    RecordPicture::show(*cc_, pl_.get(), &p, r1_->cache());
}

void P1::setText() {
    PL* pl = pl_.get();
    // Without a store nothing is redrawn, and the fields keep what they showed before.
    if (!pl) return;
    QP& q = QP::getInstance();
    // loadInfo takes a counted reference, so the plain pointer is turned into one by way of a weak
    // reference.
    Ref<PL> store = WeakRef<PL>(pl).lock();
    nav1_->setText(String("Person"));
    Ref<PA> p = getCurrentPerson();
    {
        FlagGuard guard(state_.ignoreFlag());
        quiet(true);
        if (!p) {
            cm1_->setText(q.stxt(q.g18));
            ip1_->loadInfo(store, nullptr);
            rc1_->loadInfo(pl, nullptr);
            {
                FlagGuard q2(state_.ignoreFlag());
                certbirth_->setSelected(false);
                certdeath_->setSelected(false);
                certcensus_->setSelected(false);
            }
            cc_->setImage();
            EditorNotes::load(*ednotes_, nullptr);
            pl2couples_->setListData();
            nav2_->setText(String("Person / Couples"));
            ip2_->loadInfo(store, nullptr);
            rc2_->loadInfo(pl, nullptr);
            // Without a person the tab control is disabled, as no tab would have anything to show.
            ch_->setEnabled(false);
            r1_->setList(nav1_->getText(), nullptr, nullptr);
        } else {
            cm1_->setText(q.stxt(q.g19) + EditorMessages::plain(p->iid));
            ip1_->loadInfo(store, p);
            rc1_->loadInfo(pl, p.get());
            setChecks(*p);
            showPicture(*p);
            EditorNotes::load(*ednotes_, p.get());
            pl2couples_->setCoupleList(pl, p.get());
            pl2couples_->clearSelection();
            nav2_->setText(String("Person / Couples"));
            ip2_->loadInfo(store, nullptr);
            rc2_->loadInfo(pl, nullptr);
            ch_->setEnabled(true);
            r1_->setList(nav1_->getText(), p.get(), p.get());
        }
        // Every reload of the summary passes here, which is how the birth, death, burial and
        // medical tabs learn of a change to the same person.
        tellTabs(p.get(), true);
        quiet(false);
    }
    // The couple list has just been filled again and has no selection, so there is nothing to
    // move.
    b_up_->setEnabled(false);
    b_down_->setEnabled(false);
    // Done after all fields are loaded, so the panel starts without pending edits whatever the
    // loading has set off.
    state_.setClean();
    if (!measured_ && ip1_->isBuilt() && ip2_->isBuilt()) {
        // The forms' cells exist from their first load on: the panel measures itself once more.
        measured_ = true;
        remeasure(*this);
    }
    cm1_->repaintDirect();
}

void P1::saveText() {
    Ref<PA> p = getCurrentPerson();
    if (!p) return;
    ip1_->saveInfo(p);
    // A flag is a slot of its own: made or changed only when its box says otherwise.
    for (auto [slot, box] : {std::pair{ps::BIRTH_CERTIFICATE, certbirth_.get()}, std::pair{ps::DEATH_CERTIFICATE, certdeath_.get()},
                             std::pair{ps::CENSUS_ENTRIES, certcensus_.get()}}) {
        if ((p->peekIntValue(slot) == 1) != box->isSelected()) p->setObjInt(slot, box->isSelected() ? 1 : 0);
        // Cleared even when the slot was not written, as for a box that was ticked and then
        // unticked again.
        box->setPending(false);
    }
    EditorNotes::save(*ednotes_, *p);
    ednotes_->repaintDirect();
}

bool P1::applyNow() {
    PL* pl = pl_.get();
    Ref<PA> p = getCurrentPerson();
    if (!pl || !p) return false;
    // The focus is noted before anything is saved, because settle is to work with the place the
    // user was in.
    WeakRef<AA> focus = EditState::focusBefore(*this);
    saveText();
    state_.settle(&focus);
    // Announced last, when the record is written and the panel's state is settled, so listeners
    // read finished data. The panel skips this event in personChanged because it is its own
    // source.
    RecordEdits(*pl, this).change(*p);
    return true;
}

void P1::reloadForm() {
    PL* pl = pl_.get();
    Ref<PA> p = getCurrentPerson();
    if (!pl || !p) return;
    {
        FlagGuard guard(state_.ignoreFlag());
        quiet(true);
        ip1_->loadInfo(WeakRef<PL>(pl).lock(), p);
        quiet(false);
    }
    ip1_->repaintFields();
}

bool P1::followSpecialEvents(const PJ& e) {
    PL* pl = pl_.get();
    Ref<PA> p = getCurrentPerson();
    // False lets the caller go on with its own tests; true means that the form has been reloaded
    // and the event is dealt with.
    if (!pl || !p || !PersonTabs::touchesSpecialEvents(*pl, *p, e)) return false;
    // Only the summary: a full refresh would send the birth, death and burial tabs back to
    // their first card, away from the private event editor the change may have come from.
    reloadForm();
    return true;
}

void P1::refresh() {
    {
        FlagGuard guard(state_.ignoreFlag());
        quiet(true);
        // This is the full reload, which also clears the pending state and tells the tabs that
        // follow the summary; reloadForm is the lighter choice.
        setText();
        quiet(false);
    }
    ip1_->repaintFields();
    rc1_->repaintFields();
    notesRow_->repaintDirect();
}

// ---- navigation ----

void P1::navigate(int action) {
    PL* pl = pl_.get();
    if (!pl) return;
    // The summary is applied when the user lets it, whether or not the person can be applied.
    if (!state_.confirmLeave(*this, [this] {
            // The result of applyNow is not used: the answer is true even when there was no person
            // to write to, so browsing goes on.
            applyNow();
            return true;
        }))
        return;
    PB* list = list_.get();
    if (!list || list->dataSize() == 0) return;
    int to = browseStep(listsel_, list->dataSize(), action);
    // A step that stays on the same row ends here, without a reload.
    if (to == listsel_) return;
    // The next person is looked up before any field changes, so a row whose record is not found
    // leaves the panel as it was.
    Ref<PA> next = EditorLines::find(pl, list->getId(to), PC::PERSON);
    if (!next) return;
    listsel_ = to;
    setPrevNext();
    perid_ = next->iid;
    setText();
    tellTabs(next.get(), false);
    pl2couplessel_ = -1;
    repaintDirect();
    // The navigator is told last, when the panel already shows the new person and row.
    if (PD* pd = pd_.get()) pd->setFromP1(next.get(), listsel_);
}

bool P1::veto(Object* source) {
    (void)source;
    // Returning true holds the user on the present tab, after a message, until the edits are
    // applied or reset.
    if (!changePending()) return false;
    EditorMessages::info(*this, 139);
    return true;
}

void P1::keySignalled(int key, int modifiers, bool pressed) {
    if (key != EditState::ESC) return;
    AB* ab = getABOrNull();
    // The root pane gives the key to the first of the panel and its tabs that registered it:
    // it goes on to the innermost editor around the focus (a tab, a card), which resets itself.
    AA* focused = ab ? ab->getCurrentFocussedRecord() : nullptr;
    // Climbs from the focused component towards the panel and stops at the first tab or record
    // editor that takes keys. Other key receivers on the way are passed over. If none is found,
    // the summary handles the key itself.
    for (AA* k = focused; k && k != this; k = k->getParent()) {
        IK* receiver = dynamic_cast<IK*>(k);
        if (receiver && (dynamic_cast<PersonTab*>(k) || dynamic_cast<RecordEditor*>(k))) {
            receiver->keySignalled(key, modifiers, pressed);
            return;
        }
    }
    state_.escape(*this, key, pressed, true);
}

void P1::genericSignalled(Object* source, int code) {
    (void)source;
    // Only ip1_ and ednotes_ are registered in the constructor, and quiet silences both, so what
    // arrives here normally comes from the user's typing.
    state_.heard(code);
}

void P1::uiCalc() {
    AA::uiCalc();
    registerActionKey(this, EditState::ESC, 0, 3);
    ip1_->setEditable(editable_);
    ednotes_->setEditable(editable_);
    // The documentation flags are the person's data, as the form's cells are.
    for (const Ref<CT>& c : {certbirth_, certdeath_, certcensus_}) c->setEnabled(editable_);
    ch_->setMnemonics();
    fitBeneath(*notesRow_, *ip1_, *ednotes_);
    BJ b(32);
    // Measures an id as wide as it can get, zeros for each digit and one blank: an id length of 5
    // gives five zeros and the blank. With the list's left inset added, the divider falls just
    // behind the id column.
    b.append(u'0', FileSettings::idlen()).append(u' ');
    CD* cd = pl2couples_->getCD();
    IntArray d(1);
    d[0] = cd->getInsets().left + cd->getSizeFor(b).width;
    cd->setDividers(d);
}

void P1::doLayout() {
    // Runs before the base class places the children, so that they are laid out with the widths
    // fitted here.
    fitBeneath(*notesRow_, *ip1_, *ednotes_);
    AA::doLayout();
}

// ---- actions ----

void P1::actionSignalled(Object* source, int action) {
    PL* pl = pl_.get();
    if (!pl) return;
    switch (action) {
        case IT::SELECT: {
            Ref<PA> p = getCurrentPerson();
            // Without a person, or from another source, the action leaves the switch and goes on
            // to the check box test and the log line at the end.
            if (!p || (source != b_sel_.get() && source != b_sel2_.get())) break;
            // One method serves both buttons; its first argument is true for b_sel_ and false for
            // b_sel2_.
            side_->show(source == b_sel_.get(), *p, nav1_.get());
            return;
        }
        case IT::PREVIOUS:
        case IT::FIRST:
        case IT::NEXT:
        case IT::LAST:
            navigate(action);
            return;
        case IT::APPLY:
            applyNow();
            return;
        case IT::RESET: {
            // The reloading is handed over as a function, and the answer tells whether the reset
            // took place; if not, nothing is repainted.
            bool reset = state_.resetWith(*this, [&] {
                Ref<PA> p = getCurrentPerson();
                if (!p) return;
                quiet(true);
                // Loads back only what the summary itself edits: the form, the check boxes and the
                // notes. The couples and the statistics are left alone.
                ip1_->loadInfo(WeakRef<PL>(pl).lock(), p);
                setChecks(*p);
                EditorNotes::load(*ednotes_, p.get());
                quiet(false);
            });
            if (!reset) return;
            ip1_->repaintFields();
            ednotes_->repaintDirect();
            return;
        }
        case IT::MOVEUP:
        case IT::MOVEDOWN:
            // A selection of -1 means that no couple is chosen, and the button press is dropped.
            if (pl2couplessel_ >= 0) moveCouple(action == IT::MOVEUP ? -1 : 1);
            return;
        default:
            break;
    }
    // The check boxes are known by their source and not by an action code, so they are tested
    // after the switch. Changes made by setChecks arrive with the ignore flag up and do not mark
    // the summary.
    if (source == certbirth_.get() || source == certdeath_.get() || source == certcensus_.get()) {
        if (!state_.ignoring()) state_.markPending();
        return;
    }
    QP& q = QP::getInstance();
    AA::log(q.stxt(q.P1) + q.stxt(q.g1), static_cast<int64_t>(action));
}

void P1::moveCouple(int step) {
    PL* pl = pl_.get();
    Ref<PA> p = getCurrentPerson();
    PB& list = *pl2couples_;
    int i = list.getSelectedIndex(), j = i + step;
    // Stops at either end: from row 0 a step of -1 gives -1, and from the last row a step of 1
    // gives dataSize().
    if (!pl || !p || i < 0 || j < 0 || j >= list.dataSize()) return;
    int a = list.getId(i), b = list.getId(j);
    if (list.indexStartsWith(a) < 0 || list.indexStartsWith(b) < 0) return;
    // The person's stored order is changed first; if that is refused, the list is left as it was
    // and the two still agree.
    if (!RecordEdits(*pl, this).swap(*p, RecordEdits::Place::ids(ps::COUPLES), a, b)) return;
    // The panel ignores events it has sent itself, so the rows are exchanged here by hand. Moving
    // row 2 up swaps rows 2 and 1, and the selection goes with the couple to row 1.
    list.swapEntries(i, j);
    list.setSelectedIndex(j);
    pl2couplessel_ = list.getSelectedIndex();
    list.repaintDirect();
}

void P1::selectCouple(int index) {
    PL* pl = pl_.get();
    pl2couplessel_ = index;
    Ref<PL> store = WeakRef<PL>(pl).lock();
    int n = pl2couples_->dataSize();
    Ref<PA> c;
    // An index outside the list, such as the -1 sent after a deletion, clears the couple
    // information through a null record.
    if (index < 0 || index >= n) {
        b_up_->setEnabled(false);
        b_down_->setEnabled(false);
    } else {
        // With three couples, row 0 can only go down, row 2 only up and row 1 both ways; a single
        // couple cannot move.
        b_up_->setEnabled(n > 1 && index > 0);
        b_down_->setEnabled(n > 1 && index < n - 1);
        c = EditorLines::find(pl, pl2couples_->getId(index), PC::COUPLE);
    }
    {
        // Filling the couple's form must not mark the person's summary as edited, so the flag is
        // raised and the form's receiver is off meanwhile.
        FlagGuard guard(state_.ignoreFlag());
        ip2_->setGenericReceiverEnabled(false);
        ip2_->loadInfo(store, c);
        rc2_->loadInfo(pl, c.get());
        ip2_->setGenericReceiverEnabled(true);
    }
    ip2_->repaintFields();
    rc2_->repaintFields();
}

// ---- record events ----

bool P1::isTabRecordType(const PA& r) {
    // These are the record types that the form also shows, so a change to one of them means more
    // than a change to its own tab.
    switch (r.type) {
        case PC::SURNAME:
        case PC::FORENAME:
        case PC::TITLE:
        case PC::NATIONALITY:
        case PC::RELIGION:
        case PC::EDUCATION:
        case PC::OCCUPATION:
            return true;
        default:
            return false;
    }
}

bool P1::isTabRecord(const PA& r) const {
    // The type alone is not enough: the record must also list the current person among those that
    // refer to it.
    return isTabRecordType(r) && r.refby->index(perid_) >= 0;
}

void P1::personSelected(const PJ& e) {
    if (!pl_.get() || e.getSource() == this) return;
    // Only selections in the panel's own couple list count; those of other lists are ignored.
    if (e.getType() == PJ::RECORD_SELECTED && e.getSource() == pl2couples_.get()) selectCouple(e.getSelectedIndex());
}

void P1::personAdded(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    // An added record concerns the summary only if it already refers to this person when the event
    // arrives.
    if (isTabRecord(*r)) reloadForm();
}

void P1::personChanged(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    Ref<PA> p = getCurrentPerson();
    if (!r || !p) return;
    // Tested before the person's own id, so a change that comes from the evidence list redraws
    // only the picture and does not reload the summary.
    if (e.getSource() == r1_.get() || (r->type == PC::COMPUTERFILE && r->iid == p->imageid)) {
        showPicture(*p);
        notesRow_->repaintDirect();
        return;
    }
    if (r->iid == perid_) {
        refresh();
        return;
    }
    // Comes after the test for the person, which reloads everything anyway, and before the tests
    // by type, which would not notice an event of this person's.
    if (followSpecialEvents(e)) return;
    if (r->type == PC::COUPLE) {
        Ref<BB> cl = p->peekIds(ps::COUPLES);
        int k = cl ? cl->index(r->iid) : -1;
        // The row is first tried at the couple's place in the person's own id list and accepted
        // only if the ids agree; otherwise the list is searched for it.
        if (k >= 0 && k < pl2couples_->dataSize() && pl2couples_->getId(k) == r->iid) {
            pl2couples_->set(k, pl2couples_->getCoupleItem(pl, r.get(), p.get()));
            pl2couples_->repaintDirect();
        } else if (int i = pl2couples_->indexStartsWith(r->iid); i >= 0) {
            pl2couples_->set(i, pl2couples_->getCoupleItem(pl, r.get(), p.get()));
            pl2couples_->repaintDirect();
        }
        return;
    }
    if (isTabRecord(*r)) refresh();
}

void P1::personDeleted(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    // A deleted name may already have let go of the person (the naming tab unlinks it first):
    // any record of the naming, culture and occupation tabs deleted rebuilds the summary (its
    // addition too: the summary shows each kind).
    if (isTabRecordType(*r)) {
        reloadForm();
    } else if (r->type == PC::COUPLE) {
        if (int i = pl2couples_->indexStartsWith(r->iid); i >= 0) {
            pl2couples_->remove(i);
            // When the chosen couple is the one deleted, its information and the move buttons must
            // be cleared as well.
            if (pl2couplessel_ == i) selectCouple(-1);
            pl2couples_->repaintDirect();
        }
    }
}

void P1::personMarked(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r || r->type != PC::COUPLE) return;
    if (int i = pl2couples_->indexStartsWith(r->iid); i >= 0) {
        // Only a hilite of 1 sets the mark; another value takes it off, so the same line serves
        // marking and unmarking.
        pl2couples_->getCD()->setIndex2ValueAt(r->hilite == 1 ? 1 : 0, i);
        pl2couples_->repaintDirect();
    }
}

void P1::personLinked(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return;
    // The first id of the event is the record that holds the link, so links of other records end
    // here. Special events are looked at first, as they can matter to this person without carrying
    // the person's id.
    if (followSpecialEvents(e) || e.getId1() != perid_) return;
    Ref<PA> p = getCurrentPerson();
    Ref<PA> b = pl->get(e.getId2());
    if (!p || !b) return;
    if (b->type == PC::COUPLE) {
        // Added only if it is not listed yet, which keeps a repeated event from giving a second
        // row.
        if (pl2couples_->indexStartsWith(b->iid) < 0) pl2couples_->merge(pl2couples_->getCoupleItem(pl, b.get(), p.get()));
        pl2couples_->repaintDirect();
    } else if (b->type == PC::GLOBALADDRESS) {
        // The tabs that follow the summary are told again, while the summary form itself stays as
        // it is.
        tellTabs(p.get(), true);
    } else if (isTabRecord(*b)) {
        reloadForm();
    }
}

void P1::personUnLinked(const PJ& e) {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return;
    if (followSpecialEvents(e) || e.getId1() != perid_) return;
    Ref<PA> b = pl->get(e.getId2());
    if (!b) return;
    // The test further down goes by type alone, because an unlinked record may no longer list the
    // person and isTabRecord would then miss it.
    if (b->type == PC::COUPLE) {
        if (int i = pl2couples_->indexStartsWith(b->iid); i >= 0) pl2couples_->remove(i);
        pl2couples_->repaintDirect();
    } else if (isTabRecordType(*b)) {
        // A shared name taken out of the person (the naming tab's delete): the summary shows the rest.
        reloadForm();
    }
}

}  // namespace stirpola
