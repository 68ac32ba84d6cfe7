// app/navigator/PD_navigator.cpp - PD: construction, attaching a file and the current record
// and the current record, person and couple lines, record events and cross-reference.
#include "app/navigator/PD_navigator.h"

#include <chrono>
#include <iterator>

#include "app/edit/record_edits.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/view_only.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "toolkit/controls/CX_rule_line.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

using namespace vexomir;

namespace {
// Turns a divisor into a spacing by integer division, never below 1: gap(12) is 8, gap(20) is 4,
// and gap(100) would be 0 but gives 1. The divisor must not be zero. A larger argument means a
// smaller gap.
int gap(int n) {
    int g = 96 / n;
    return g < 1 ? 1 : g;
}
}  // namespace

// Builds the selection bar, the rule line and the tab set, with no file attached yet. Apart from
// Selection the tabs start disabled; attachFile() enables them once the lists and pages are
// filled.
PD::PD(bool viewonly) : viewonly_(viewonly) {
    setLayoutManager(make<LE>(0));
    // selection bar
    ca1_ = make<CA>(make<LD>(gap(12)));
    ca1_->setBorder(String(), EMPTY, 0, gap(6), gap(16), gap(6));
    add(ca1_, "P");
    ca1_->add(make<CL>(String("CURRENT SELECTION:")), "P");
    status_ = make<CM>(String(""), CM::LEFT, CM::CENTER);
    status_->setFontStyle(0);
    status_->setColourStyle(7);
    status_->setBorder(STANDARD);
    ca1_->add(status_, "G");
    ca1_->add(make<CM>(String("SELECT:"), CM::LEFT, CM::CENTER), "P");
    bsel1_ = make<CP>(String("Person"), S1, u'P', false);
    bsel2_ = make<CP>(String("Couple"), S2, u'C', false);
    bsel3_ = make<CP>(String("Whole File"), S3, u'L', true);
    for (auto* b : {bsel1_.get(), bsel2_.get(), bsel3_.get()}) b->addActionReceiver(this);
    ca1_->add(bsel1_, "P");
    ca1_->add(bsel2_, "P");
    ca1_->add(bsel3_, "P");
    add(make<CX>(0, 5, 5), "P");
    ch_ = make<CH>();
    ch_->setUseCtrl(true);
    ch_->setBorderModifier(1);
    add(ch_, "G");
    // The Selection page must exist before the loop below, which puts dd0_ into its tab.
    dd0_ = createsel();
    // One slot for each tab index. The slots of Selection, Utilities and Misc. stay empty because
    // those tabs have no NavigatorPage, so code that walks over tabs tests the page before using
    // it.
    pages_.resize(kNavTabCount);
    for (int i = 0; i < kNavTabCount; ++i) {
        NavTab t = tabAt(i);
        const NavTabInfo& info = navTabInfo(t);
        Ref<AA> shown;
        if (t == NavTab::Selection) {
            shown = dd0_;
        } else if (t == NavTab::Utilities) {
            shown = make<CM>(String("NOT IMPLEMENTED"), CM::CENTER, CM::CENTER);
        } else if (t == NavTab::Misc) {
            shown = make<CL>(String(""));
        } else {
            Ref<NavigatorPage> p = NavigatorPages::make(t, *this, viewonly_);
            pages_[static_cast<size_t>(i)] = p;
            // A view-only page looks and never changes: its changing buttons stay disabled.
            if (viewonly_) ViewOnly::lock(p->component());
            // The component is the page itself: it shares the page's ownership.
            shown = Ref<AA>(p, &p->component());
        }
        // Tabs are added in index order, so i here is the same index that tabAt(), setGapAfter()
        // and setEnabledAt() work with.
        ch_->addTab(String(info.title), shown, info.mnemonic);
        if (info.gapAfter) ch_->setGapAfter(i, gap(12));
    }
    for (int i = 0; i < kNavTabCount; ++i)
        if (tabAt(i) != NavTab::Selection) ch_->setEnabledAt(i, false);
    ch_->setVetoHolder(this);
    ch_->setMnemonics();
}

// persons_ does not keep the store alive. The weak reference tells whether the store still exists,
// and a store that has already gone is not called.
PD::~PD() {
    if (persons_ && personslife_.alive()) persons_->removePersonReceiver(this);
}

// Builds the page with the two whole-file lists and, between them, the column of cross-reference
// choices and command buttons. In view-only mode the add, link and delete buttons are never made,
// so their members stay null; enable() and button() allow for that.
Ref<CA> PD::createsel() {
    if (!viewonly_) {
        auto mk = [this](const char* t, int a, char16_t m, bool en) {
            auto b = make<CP>(String(t), a, m, en);
            b->setHiddenBorder(true);
            b->addActionReceiver(this);
            return b;
        };
        baddq_ = mk("Person Quick Add", ADD, u'Q', true);
        badd1_ = mk("Person", ADD, u'R', true);
        badd2_ = mk("Couple for Person x", ADD, u'X', false);
        badd3_ = mk("Child of Couple", ADD, u'D', false);
        badd4_ = mk("Partner of Person", ADD, u'T', false);
        badd5_ = mk("Parents of Child", ADD, u'I', false);
        blink1_ = mk("1 Child/Couple", LINK, u'1', false);
        blink2_ = mk("2 Person/Couple", LINK, u'2', false);
        bdel1_ = mk("3 Person", DELETE, u'3', false);
        bdel2_ = mk("4 Couple", DELETE, u'4', false);
    }
    auto page = make<CA>(make<LE>(0));
    auto first = make<CA>(make<LE>(gap(8)));
    first->setBorder(String(), EMPTY, gap(6), gap(4), gap(6), gap(4));
    page->add(first, "G");
    // The colour code boxes share the row, none narrower than its text while the row holds them.
    auto coloursRow = make<LD>(gap(20));
    coloursRow->setGridKeepsPreferred(true);
    auto colours = make<CA>(coloursRow);
    colours->add(make<CL>(String("Colour Code: ")), "P");
    const char* names[4] = {" Current Person/Couple", " Selected Item in List", " Cross-Reference",
                            " Noted Item"};
    // Parallel to names: entry i gives the colour style of box i, so both arrays must be changed
    // together.
    const int styles[4] = {10, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        auto f = make<CM>(String(names[i]));
        // A blank after the text as before it: the box asks for room for both margins.
        f->setSizingText(String(std::string(names[i]) + " "));
        f->setColourStyle(styles[i]);
        f->setFontStyle(1);
        f->setBorderStyle(1);
        f->setBorder(STANDARD);
        colours->add(f, "G");
    }
    colours->add(make<CM>(String("  ")), "P");
    colours->add(make<CM>(String("Panel PD")), "P");
    first->add(colours, "P");
    auto lists = make<CA>(make<LD>(gap(4)));
    first->add(lists, "G");
    pl4_ = make<PB>(this, true, true, 10000);
    pl4_->setTitle(String("People  (Whole File)"));
    pl4_->setSortOption(u'D');
    cd4_ = pl4_->getCD();
    // Needed because setCurrentPerson() marks the row of the current record through the active
    // index, and uses -1 for no row.
    cd4_->setActiveIndexAllowed(true);
    pl6_ = make<PB>(this, true, true, 5000);
    pl6_->setTitle(String("Couples  (Whole File)"));
    pl6_->setSortOption(u'E');
    cd6_ = pl6_->getCD();
    cd6_->setActiveIndexAllowed(true);
    lists->add(pl4_, "G");
    auto column = make<CA>(make<LE>(gap(20)));
    column->add(make<CL>(String(" ")), "P");
    // Makes a titled box and adds it to the column at once, so the order of the calls below is the
    // order on the screen.
    auto box = [&](const String& title) {
        auto b = make<CA>(make<LE>(0));
        b->setBorder(title, EMPTY, 0, 0, gap(20), 0);
        column->add(b, "P");
        return b;
    };
    jrg_ = make<CQ>(make<LE>(0));
    jrg_->setBorder(String("Cross-Reference"), EMPTY, 0, 0, gap(20), 0);
    jr1_ = make<CO>(String("Partners-Couples"), u'U');
    jr2_ = make<CO>(String("Children-Parents"), u'A');
    jr3_ = make<CO>(String("None"), u'N');
    jrg_->add(jr1_, "P");
    jrg_->add(jr2_, "P");
    jrg_->add(jr3_, "P");
    // Option 1 starts on Partners-Couples and 2 on Children-Parents; any other value shows None.
    // doXref() reads the same option, so the numbers must agree in both places.
    int x = FrameSettings::options().xrefd;
    (x == 1 ? jr1_ : x == 2 ? jr2_ : jr3_)->setSelected(true);
    for (auto* r : {jr1_.get(), jr2_.get(), jr3_.get()}) r->addActionReceiver(this);
    column->add(jrg_, "P");
    auto addbox = box(String("Add"));
    auto linkbox = box(String("Link/Unlink"));
    auto delbox = box(String("Delete"));
    if (!viewonly_) {
        // Partner (badd4_) comes before Child (badd3_) on purpose of layout only; the member
        // numbers do not give the order shown.
        for (auto& b : {baddq_, badd1_, badd2_, badd4_, badd3_, badd5_}) addbox->add(b, "P");
        linkbox->add(blink1_, "P");
        linkbox->add(blink2_, "P");
        delbox->add(bdel1_, "P");
        delbox->add(bdel2_, "P");
    }
    lists->add(column, "P");
    lists->add(pl6_, "G");
    nav_ = make<CM>(String("Primary Selection"));
    nav_->setFontStyle(1);
    nav_->setColourStyle(7);
    nav_->setBorder(STANDARD);
    page->add(nav_, "P");
    return page;
}

// Finds a button by its exact caption. "Person" is the caption of both bsel1_ and badd1_; only
// bsel1_ is in the list, so that caption gives the select button. Returns null when no caption
// matches, as for an add button in view-only mode.
CP* PD::button(const char* caption) const {
    String c(caption);
    for (CP* b : {bsel1_.get(), bsel2_.get(), bsel3_.get(), baddq_.get(), badd2_.get(), badd3_.get(),
                  badd4_.get(), badd5_.get(), blink1_.get(), blink2_.get(), bdel1_.get(), bdel2_.get()})
        if (b && b->getText() == c) return b;
    return nullptr;
}

String PD::getFileName() const {
    return persons_ ? persons_->getFileName() : String("");
}

void PD::setReport(const Ref<LoadReport>& lines, const String& title) {
    if (auto* pw = page(NavTab::Reports)) pw->setReport(lines, title);
}

// Without a Reports page there is nothing to show and the answer is true; otherwise the answer is
// the page's own.
bool PD::showReport(const Ref<LoadReport>& lines, const String& title, std::chrono::steady_clock::time_point until) {
    auto* pw = page(NavTab::Reports);
    return !pw || pw->showReport(lines, title, until);
}

// Places the list dividers by measuring sample text made of zeros, so they follow the font and the
// id length. With an id length of 5, the people sample is 6 characters (five zeros and a blank)
// and the couple sample is 19: three such ids and a dash.
void PD::uiCalc() {
    AA::uiCalc();
    BJ b(32);
    b.append(u'0', FileSettings::idlen()).append(u' ');
    int w1 = cd4_->getSizeFor(b).width;
    int left = getInsets().left;
    IntArray d4(1);
    d4[0] = left + w1;
    cd4_->setDividers(d4);
    BJ c(64);
    for (int i = 0; i < 3; ++i) c.append(u'0', FileSettings::idlen()).append(u' ');
    c.append(u'-');
    IntArray d6(2);
    d6[0] = left + w1;
    d6[1] = cd6_->getSizeFor(c).width;
    cd6_->setDividers(d6);
}

// Highlights one of the select buttons: 1 person, 2 couple, 3 whole file. Any other value, such as
// the 0 used when a file is detached, clears all three.
void PD::setHighlight(int which) {
    hl_ = which;
    bsel1_->setHighLight(which == 1);
    bsel2_->setHighLight(which == 2);
    bsel3_->setHighLight(which == 3);
}

void PD::enable(CP* b, bool on) {
    if (b) b->setEnabled(on);
}

// With a store, attaches it in one go: the deadline is the latest time the clock can express, so
// attachFile() does not stop between steps. With null, detaches the file, and misc is ignored.
void PD::setFile(PL* store, const Ref<AA>& misc) {
    if (store) {
        FileAttach a;
        a.store = store;
        a.misc = misc;
        attachFile(a, std::chrono::steady_clock::time_point::max());
        return;
    }
    // This comes first so that persons_ is already null when setCurrentPerson(nullptr) runs at the
    // end. That null is what makes it show "No File Attached" instead of making the whole file
    // current.
    moveRegistration(nullptr);
    for (NavTab t : kFileOrder)
        if (auto* p = page(t)) p->setFile(nullptr);
    for (int i = 0; i < kNavTabCount; ++i) ch_->setEnabledAt(i, false);
    pl4_->setPersonList(nullptr, false);
    pl6_->setCoupleList(nullptr, false);
    setHighlight(0);
    afterLists();
    setCurrentPerson(nullptr, NavTab::Selection, true);
}

// Leaves the old store before joining the new one, so this navigator is registered with one store
// at a time, and only once if the same store is given again. Null just leaves.
void PD::moveRegistration(PL* store) {
    if (persons_ && personslife_.alive()) persons_->removePersonReceiver(this);
    persons_ = store;
    personslife_ = WeakRef<Object>(store);
    if (store) store->addPersonReceiver(this);
}

// New list contents make the old row numbers meaningless, so both selections go back to -1 and the
// buttons that need a selected row are disabled. Whole File, Person Quick Add and the plain Person
// add need no row and are left alone.
void PD::afterLists() {
    pl4sel_ = pl6sel_ = -1;
    for (CP* b : {bsel1_.get(), bsel2_.get(), badd2_.get(), badd3_.get(), badd4_.get(), badd5_.get(),
                  blink1_.get(), blink2_.get(), bdel1_.get(), bdel2_.get()})
        enable(b, false);
    ch_->invalidateTabs();
}

// Attaches a file in slices. It returns true when the last step is done and false when the time is
// up; the caller then calls again with the same FileAttach, which holds the step reached and how
// far each list fill has got. The deadline is tested after the work, so even a call with an
// expired deadline makes some progress.
bool PD::attachFile(FileAttach& a, std::chrono::steady_clock::time_point until) {
    constexpr int kFileSteps = static_cast<int>(std::size(kFileOrder));
    // If kFileOrder held 6 tabs and kRecordOrder 3, the pages would be steps 3 to 8, the tabs step
    // 9, the whole file step 10, the record tabs steps 11 to 13 and the last step 14.
    constexpr int kRecordSteps = static_cast<int>(std::size(kRecordOrder));
    // Steps: 0 the registration and the Misc. tab; the people list and the couple list, each a
    // part at a time; each page's setFile; the tabs and commands; then the whole file made
    // current, each record tab told in a step of its own.
    constexpr int kPeople = 1, kCouples = 2, kPages = 3, kTabs = kPages + kFileSteps, kWhole = kTabs + 1,
                  kLast = kWhole + 1 + kRecordSteps;
    // Sets up the fill only until it has started. Later slices go on with the store, type and
    // surname style of the first, so a changed option cannot mix two styles in one list.
    auto fill = [&](PB& list, WholeFileFill& f, char16_t type) {
        if (!f.started) {
            f.store = a.store;
            f.type = type;
            f.upper = FrameSettings::surnameupper();
        }
        return list.fillWholeFileList(f, until);
    };
    do {
        const int step = a.step;
        if (step == 0) {
            moveRegistration(a.store);
            // Without a Misc. component the tab keeps what it already shows.
            if (a.misc) {
                misc_ = a.misc;
                ch_->replaceTabAt(tabIndex(NavTab::Misc), a.misc);
            }
        } else if (step == kPeople) {
            // In a do-while loop, continue jumps to the time test and passes over the step count
            // below. An unfinished fill is therefore taken up again at the same step, in this call
            // or in the next. The couple list and the pages rely on the same thing.
            if (!fill(*pl4_, a.people, PC::PERSON)) continue;
        } else if (step == kCouples) {
            if (!fill(*pl6_, a.couples, PC::COUPLE)) continue;
        } else if (step < kTabs) {
            if (auto* p = page(kFileOrder[step - kPages]); p && !p->attachFile(a.store, until)) continue;
        } else if (step == kTabs) {
            // Persons and Couples are disabled again by wholeFileAfter() in the last step,
            // whatever their table entry says, since no single record is current yet.
            for (int i = 0; i < kNavTabCount; ++i) ch_->setEnabledAt(i, navTabInfo(tabAt(i)).enabledWithFile);
            setHighlight(3);
            afterLists();
        } else if (step == kWhole) {
            // From here on the steps repeat the whole-file path of setCurrentPerson(), spread over
            // several slices. A change to the order there belongs here too.
            beginCurrent(nullptr, true);
            wholeFileBefore();
        } else if (step < kLast) {
            // The page is used without a null test, so each tab in kRecordOrder must have a page.
            page(kRecordOrder[step - kWhole - 1])->setCurrentPerson(nullptr);
        } else {
            wholeFileAfter(NavTab::Selection);
        }
        if (++a.step > kLast) return true;
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

// Null means the whole file is current or no file is attached. A person or couple is looked up by
// id at each call, so the store's present record is returned; other kinds of record come from
// currother_. The pointer is not owning, so a caller that keeps it across edits needs its own Ref.
PA* PD::getCurrentPerson() const {
    if (currother_) return currother_.get();
    if (!persons_ || currid_ == 0) return nullptr;
    return persons_->get(currid_).get();
}

// Records what is current before anybody is told, so currenthook_ and the Reports page already get
// the new answer from getCurrentPerson(). People and couples are kept by id alone, with 0 for
// none; any other type is also held in currother_.
void PD::beginCurrent(PA* r, bool report) {
    currother_ = nullptr;
    currid_ = r ? r->iid : 0;
    currtype_ = r ? r->type : 0;
    if (r && r->type != u'D' && r->type != u'E') currother_ = persons_ ? persons_->get(r->iid) : nullptr;
    if (report)
        if (auto* t = page(NavTab::Reports)) t->setCurrentPerson(r);
    if (currenthook_) currenthook_(r);
}

void PD::wholeFileBefore() {
    NavigatorPage* p1 = page(NavTab::Persons);
    NavigatorPage* p2 = page(NavTab::Couples);
    // A page that shows no record is not cleared a second time.
    if (p1->currentId() != 0) p1->setCurrentPersonAt(nullptr, 0);
    if (p2->currentId() != 0) p2->setCurrentPerson(nullptr);
}

// Second half of making the whole file current, run after the record tabs were told. It disables
// Persons and Couples, so the tab passed in must be neither of them; the select methods see to
// that.
void PD::wholeFileAfter(NavTab tab) {
    ch_->setEnabledAt(tabIndex(NavTab::Persons), false);
    ch_->setEnabledAt(tabIndex(NavTab::Couples), false);
    cd4_->setActiveIndex(-1);
    cd6_->setActiveIndex(-1);
    setHighlight(3);
    status_->setText(String("Whole File"));
    doXref(1, 0);
    doXref(2, 0);
    status_->repaintDirect();
    ch_->setSelectedIndex2(tabIndex(tab));
}

// Makes a record current, or the whole file when r is null and a store is attached, and then shows
// the given tab. With report false the Reports page is not told by beginCurrent().
void PD::setCurrentPerson(PA* r, NavTab tab, bool report) {
    // Holds the record for the whole call. r may be the pointer that currother_ keeps, and
    // beginCurrent() clears currother_ first, which could otherwise drop the last reference while
    // r is still in use.
    Ref<PA> keep = r ? persons_ ? persons_->get(r->iid) : nullptr : nullptr;
    beginCurrent(r, report);
    auto tellRecordTabs = [this](PA* record) {
        for (NavTab t : kRecordOrder) page(t)->setCurrentPerson(record);
    };
    if (!r && persons_) {
        wholeFileBefore();
        tellRecordTabs(nullptr);
        wholeFileAfter(tab);
        return;
    }
    NavigatorPage* p1 = page(NavTab::Persons);
    NavigatorPage* p2 = page(NavTab::Couples);
    const int personsTab = tabIndex(NavTab::Persons), couplesTab = tabIndex(NavTab::Couples);
    BZ bz(512);
    if (!r) {
        status_->setText(String("No File Attached"));
        doXref(1, 0);
        doXref(2, 0);
    } else if (r->type == u'D') {
        // A page that already shows this record is not set again. Persons and Couples exclude each
        // other, so one is given the record while the other is cleared and its tab disabled.
        if (p1->currentId() != r->iid) p1->setCurrentPersonAt(r, pl4sel_);
        if (p2->currentId() != 0) p2->setCurrentPerson(nullptr);
        tellRecordTabs(r);
        ch_->setEnabledAt(personsTab, true);
        ch_->setEnabledAt(couplesTab, false);
        cd4_->setActiveIndex(pl4sel_);
        cd6_->setActiveIndex(-1);
        setHighlight(1);
        doXref(1, r->iid);
        if (persons_) status_->setChars(PA::getHeader(*persons_, r, bz));
    } else if (r->type == u'E') {
        if (p1->currentId() != 0) p1->setCurrentPersonAt(nullptr, -1);
        if (p2->currentId() != r->iid) p2->setCurrentPerson(r);
        tellRecordTabs(r);
        ch_->setEnabledAt(personsTab, false);
        ch_->setEnabledAt(couplesTab, true);
        cd4_->setActiveIndex(-1);
        cd6_->setActiveIndex(pl6sel_);
        setHighlight(2);
        doXref(2, r->iid);
        if (persons_) status_->setChars(PA::getHeader(*persons_, r, bz));
    }
    // A record that is neither person nor couple passes both branches: the highlight, the active
    // rows and the status text stay as they were, and only the tab is chosen.
    status_->repaintDirect();
    ch_->setSelectedIndex2(tabIndex(tab));
}

// Makes the person with this id current and keeps the tab where it can. From Couples it moves to
// Persons, since Couples is about to be disabled. An id the store does not know gives a null
// record, which means the whole file, so a record tab then falls back to Selection.
void PD::selectPerson(int id) {
    PA* cur = getCurrentPerson();
    if (cur && cur->iid == id) return;
    Ref<PA> r = persons_ ? persons_->get(id) : nullptr;
    NavTab tab = getCurrentTab();
    if (tab == NavTab::Persons && !r) tab = NavTab::Selection;
    if (tab == NavTab::Couples) tab = r ? NavTab::Persons : NavTab::Selection;
    setCurrentPerson(r.get(), tab, true);
}

// The mirror of selectPerson(): from Persons it moves to Couples, and an unknown id again leads to
// the whole file.
void PD::selectCouple(int id) {
    PA* cur = getCurrentPerson();
    if (cur && cur->iid == id) return;
    Ref<PA> r = persons_ ? persons_->get(id) : nullptr;
    NavTab tab = getCurrentTab();
    if (tab == NavTab::Couples && !r) tab = NavTab::Selection;
    if (tab == NavTab::Persons) tab = r ? NavTab::Couples : NavTab::Selection;
    setCurrentPerson(r.get(), tab, true);
}

void PD::selectWholeFile() {
    if (!getCurrentPerson()) return;
    NavTab tab = getCurrentTab();
    // Both tabs are disabled when the whole file is current, so neither may remain the selected
    // one.
    if (tab == NavTab::Persons || tab == NavTab::Couples) tab = NavTab::Selection;
    setCurrentPerson(nullptr, tab, true);
}

// A lighter way to change the current person than setCurrentPerson(): the row comes from the
// caller instead of pl4sel_, currenthook_ is not run, and the highlight, the enabled tabs and the
// selected tab stay as they are.
void PD::setFromP1(PA* p, int index) {
    if (!p) return;
    currother_ = nullptr;
    currid_ = p->iid;
    currtype_ = p->type;
    for (NavTab t : kRecordOrder) page(t)->setCurrentPerson(p);
    cd4_->setActiveIndex(index);
    doXref(1, p->iid);
    BZ bz(512);
    if (persons_) status_->setChars(PA::getHeader(*persons_, p, bz));
    status_->repaintDirect();
}

// ---- lines ----

CharArray PD::zf(int id) const {
    BJ b(16);
    // Uses the list's own id writer, so the text matches the ids at the start of the rows.
    PB::appendId(b, id);
    return b.getChars();
}

// Plain decimal without padding: 7 gives "7".
String PD::dec(int id) const {
    return String(std::to_string(id).c_str());
}

CharArray PD::getPersonListEntry(PA* p) {
    if (!p || !persons_) return CharArray(0);
    return PB::personLine(*persons_, *p, FrameSettings::surnameupper());
}

CharArray PD::getCoupleItem(PA* c) {
    if (!c || !persons_) return String("(null)").toCharArray();
    // The line a fresh fill of the couple list gives: one writer for both, so a line rewritten
    // after an edit never reads otherwise than after a load (" = " for an unset couple too).
    return PB::coupleLine(*persons_, *c, FrameSettings::surnameupper());
}

Ref<PA> PD::addPerson(const String& name) {
    return addPerson(name.toCharArray());
}

// Creates a person, with name records if the createrec option is set, then adds and selects its
// row. The row is added here because filtered() drops events whose source is this navigator.
// Returns null without a file or when the record cannot be created.
Ref<PA> PD::addPerson(const CharArray& name) {
    if (!persons_) return nullptr;
    RecordEdits edits(*persons_, this);
    Ref<PA> p = edits.create(u'D');
    if (!p) return nullptr;
    p->editNotes().add(CharArray(0));
    if (FrameSettings::options().createrec) addNameRecords(edits, *p, name);
    // The row is written once the person has the names it is made with, by the list's own
    // writer: it reads from the start as a fresh fill of the list would draw it.
    pl4_->addAndSelect(getPersonListEntry(p.get()));
    pl4sel_ = pl4_->getSelectedIndex();
    return p;
}

// Gives a new person one surname, one forename and one title record. For the name "Smith" these
// read "Smith", "New Forename" and "New Title". If a record cannot be created the method stops,
// and the names already linked remain.
void PD::addNameRecords(RecordEdits& edits, PA& p, const CharArray& name) {
    struct N {
        char16_t type;
        int slot;
        // Null stands for the name passed in by the caller.
        const char* text;
    };
    const N names[3] = {{u'H', rec::person::slot::SURNAMES, nullptr},
                        {u'G', rec::person::slot::FORENAMES, "New Forename"},
                        {u'I', rec::person::slot::TITLES, "New Title"}};
    for (const N& n : names) {
        Ref<PA> r = edits.create(n.type);
        if (!r) return;
        {
            // Only the name record's RECORD_ADDED is told; the person's follows from the caller.
            RecordEdits::Hold hold(edits);
            edits.link(p, RecordEdits::Place::ids(n.slot), *r);
        }
        r->user->set(rec::name::user::NAME, n.text ? String(n.text).toCharArray() : name);
        r->editNotes().add(CharArray(0));
        r->type3 = rec::code::nameuse::YES;
        r->type5 = rec::code::namegroupmask::DEFAULT;
        // Told last, when the record is linked and filled, so receivers see it complete.
        edits.added(*r);
    }
}

Ref<PA> PD::addCouple() {
    if (!persons_) return nullptr;
    Ref<PA> c = RecordEdits(*persons_, this).create(u'E');
    if (!c) return nullptr;
    c->editNotes().add(CharArray(0));
    // The couple has no partners yet, so the row starts with the text for an unset couple and is
    // rewritten by updateCouple() when partners are linked.
    pl6_->addAndSelect(getCoupleItem(c.get()));
    pl6sel_ = pl6_->getSelectedIndex();
    return c;
}

// Rewrites the person's row, the status text if the person is current, and the rows of the couples
// the person belongs to, since those lines are written from the partners too. A person without a
// row in the list changes nothing. Repainting the person's row is left to the caller.
void PD::updatePerson(PA* p) {
    if (!p || !persons_) return;
    int i = pl4_->indexStartsWith(p->iid);
    if (i < 0) return;
    pl4_->set(i, getPersonListEntry(p));
    refreshStatus(*p);
    if (Ref<BB> cs = p->peekIds(rec::person::slot::COUPLES))
        for (int k = 0; k < cs->size(); ++k)
            if (Ref<PA> c = persons_->get(cs->get(k))) updateCouple(c.get());
}

// Unlike updatePerson(), this refreshes the status text even when the couple has no row.
void PD::updateCouple(PA* c) {
    if (!c) return;
    int i = pl6_->indexStartsWith(c->iid);
    if (i >= 0) pl6_->set(i, getCoupleItem(c));
    refreshStatus(*c);
}

void PD::refreshStatus(PA& r) {
    PA* cur = getCurrentPerson();
    if (!persons_ || !cur || cur->iid != r.iid) return;
    BZ bz(512);
    status_->setChars(PA::getHeader(*persons_, &r, bz));
    status_->repaintDirect();
}

// Finds the couples whose line depends on a changed event by walking the references backwards. Say
// couple 7 has fwdiid 31 and private event 31 has fwdiid 40: a change to event 40 leads through 31
// to couple 7, while a change to 31 starts one step nearer. persons_ must be set, which filtered()
// has checked for the caller.
void PD::marriageEventChanged(PA& event) {
    // A couple names its marriage (a private event) in fwdiid; the private event names the
    // global event it shares in its own fwdiid.
    auto couplesOf = [this](PA& privateEvent) {
        for (int k = 0; k < privateEvent.refby->size(); ++k) {
            Ref<PA> c = persons_->get(privateEvent.refby->get(k));
            // Being in refby is not enough: the couple must name this very event in fwdiid, or it
            // refers to it for some other reason.
            if (c && c->type == u'E' && c->fwdiid == privateEvent.iid) {
                updateCouple(c.get());
                pl6_->repaintRow(c->iid);
            }
        }
    };
    if (event.type == u'O') {
        couplesOf(event);
        return;
    }
    for (int k = 0; k < event.refby->size(); ++k)
        if (Ref<PA> o = persons_->get(event.refby->get(k)); o && o->type == u'O' && o->fwdiid == event.iid)
            couplesOf(*o);
}

// ---- record events ----

namespace {
/// The records the person tabs keep in a person's id lists and delete: surnames, forenames,
/// titles, nationalities, religions, education and occupations.
bool personHeld(char16_t type) {
    switch (type) {
        case u'G':
        case u'H':
        case u'I':
        case u'J':
        case u'K':
        case u'L':
        case u'M':
            return true;
        default:
            return false;
    }
}
}  // namespace

// True means the event is to be ignored: no file, a change made by this navigator itself, whose
// rows were updated on the spot, or a record the store does not give. After false, both persons_
// and r are set, and the handlers below rely on that.
bool PD::filtered(const PJ& e, Ref<PA>& r) const {
    if (!persons_ || e.getSource() == this) return true;
    r = persons_->get(e.getId1());
    return !r;
}

void PD::peopleButtons() {
    bool on = pl4sel_ >= 0;
    for (CP* b : {bsel1_.get(), badd2_.get(), badd4_.get(), badd5_.get(), bdel1_.get()}) enable(b, on);
    // Linking needs a row in both lists, so both button methods test the two selections, whichever
    // list has changed.
    enable(blink1_.get(), on && pl6sel_ >= 0);
    enable(blink2_.get(), on && pl6sel_ >= 0);
}

void PD::coupleButtons() {
    bool on = pl6sel_ >= 0;
    enable(bsel2_.get(), on);
    enable(badd3_.get(), on);
    enable(blink1_.get(), on && pl4sel_ >= 0);
    enable(blink2_.get(), on && pl4sel_ >= 0);
    enable(bdel2_.get(), on);
}

void PD::personSelected(const PJ& e) {
    if (!persons_) return;
    const String& c = e.getCommand();
    if (e.getSource() == pl4_.get()) {
        // Stored before the command is looked at, because setCurrentPerson() takes the row to mark
        // as active from pl4sel_. A negative index means no row is selected.
        pl4sel_ = e.getSelectedIndex();
        if (c == String("MC0")) {
            selperson_ = 0;
        } else if (c == String("VC") || c == String("MC1")) {
            if (pl4sel_ >= 0) doXref(1, e.getSelectedId());
        } else if (c == String("MC2")) {
            // Goes the same way as a press of the select button, so both lead to the same result.
            if (pl4sel_ >= 0) actionSignalled(bsel1_.get(), S1);
        }
        peopleButtons();
    } else if (e.getSource() == pl6_.get()) {
        pl6sel_ = e.getSelectedIndex();
        if (c == String("MC0")) {
            selcouple_ = 0;
        } else if (c == String("VC") || c == String("MC1")) {
            if (pl6sel_ >= 0) doXref(2, e.getSelectedId());
        } else if (c == String("MC2")) {
            if (pl6sel_ >= 0) actionSignalled(bsel2_.get(), S2);
        }
        coupleButtons();
    }
}

// A name record has no row of its own; its text is part of a person's line. The first id in refby
// that has a row in the people list is taken as the owner, and the search ends there.
void PD::nameRecordChanged(PA& r) {
    for (int k = 0; k < r.refby->size(); ++k) {
        int id = r.refby->get(k);
        if (pl4_->indexStartsWith(id) >= 0) {
            updatePerson(persons_->get(id).get());
            pl4_->repaintRow(id);
            return;
        }
    }
}

void PD::personAdded(const PJ& e) {
    Ref<PA> r;
    if (filtered(e, r)) return;
    if (r->type == u'D') {
        pl4_->add(getPersonListEntry(r.get()));
        pl4_->repaintDirect();
    } else if (r->type == u'E') {
        pl6_->add(getCoupleItem(r.get()));
        pl6_->repaintDirect();
    } else if (r->type == u'H' || r->type == u'G' || r->type == u'I') {
        nameRecordChanged(*r);
    }
}

void PD::personChanged(const PJ& e) {
    Ref<PA> r;
    if (filtered(e, r)) return;
    if (r->type == u'D') {
        updatePerson(r.get());
        pl4_->repaintRow(r->iid);
    } else if (r->type == u'E') {
        updateCouple(r.get());
        pl6_->repaintRow(r->iid);
    } else if (r->type == u'H' || r->type == u'G' || r->type == u'I') {
        nameRecordChanged(*r);
    } else if (r->type == u'O' || r->type == u'T') {
        marriageEventChanged(*r);
    }
}

void PD::personDeleted(const PJ& e) {
    Ref<PA> r;
    // The record must still be obtainable from the store when its deletion is told. Otherwise
    // filtered() drops the event and the row is not removed here.
    if (filtered(e, r)) return;
    if (r->type == u'D') {
        pl4_->remove(pl4_->indexStartsWith(r->iid));
        pl4_->repaintDirect();
    } else if (r->type == u'E') {
        pl6_->remove(pl6_->indexStartsWith(r->iid));
        pl6_->repaintDirect();
    } else if (personHeld(r->type)) {
        nameRecordChanged(*r);
        // The person tabs take the record out of the person (both sides) before they tell of
        // its deletion, so its refby may name nobody now: the current person, whose tabs they
        // are, is built again as a fresh fill gives it.
        PA* cur = getCurrentPerson();
        if (cur && cur->type == u'D') {
            updatePerson(cur);
            pl4_->repaintRow(cur->iid);
        }
    }
}

// Copies the record's hilite value to its row. Only people and couples have lists, so other types
// are ignored.
void PD::personMarked(const PJ& e) {
    Ref<PA> r;
    if (filtered(e, r)) return;
    PB* l = r->type == u'D' ? pl4_.get() : r->type == u'E' ? pl6_.get() : nullptr;
    if (!l) return;
    int i = l->indexStartsWith(r->iid);
    if (i >= 0) l->getCD()->setIndex2ValueAt(r->hilite, i);
}

void PD::personLinked(const PJ& e) {
    Ref<PA> r;
    if (filtered(e, r)) return;
    auto one = [this](PA* x) {
        if (x->type == u'D') {
            updatePerson(x);
            pl4_->repaintRow(x->iid);
        } else if (x->type == u'E') {
            updateCouple(x);
            pl6_->repaintRow(x->iid);
        }
    };
    // Either end of the link may be a person or a couple, and the text of both rows can change.
    // The second record may be missing; the first is then still updated.
    one(r.get());
    Ref<PA> r2 = persons_->get(e.getId2());
    if (!r2) return;
    one(r2.get());
}

void PD::personUnLinked(const PJ& e) {
    // Removing a link affects the same two rows as making one, and both are written from the
    // records as they now stand.
    personLinked(e);
}

// Marks the relatives of a record in the opposite list: kind 1 takes a person and marks couples,
// kind 2 takes a couple and marks people. In mode 1, a person in couples 12 and 15 gets those two
// rows marked; mode 2 follows parents and children instead. Mode 3 clears both lists.
void PD::doXref(int kind, int id) {
    if (!persons_) return;
    int mode = FrameSettings::options().xrefd;
    if (mode == 3) {
        cd4_->clearIndex1Values();
        cd6_->clearIndex1Values();
        cd4_->repaintDirect();
        cd6_->repaintDirect();
        return;
    }
    if (mode != 1 && mode != 2) return;
    Ref<PA> r = persons_->get(id);
    // Id 0 or an unknown record leaves the present marks as they are in modes 1 and 2; only mode
    // 3, handled above, clears them without a record.
    if (!r || id == 0) return;
    if ((kind == 1 && r->type != u'D') || (kind == 2 && r->type != u'E')) return;
    auto mark = [](PB* l, int rid) {
        int i = l->indexStartsWith(rid);
        // An unset partner has id 0 and is passed over, as is a record without a row in the list.
        if (rid != 0 && i >= 0) l->getCD()->setIndex1ValueAt(1, i);
    };
    if (kind == 1) {
        // Only the list about to be marked is cleared; marks in the person's own list stay.
        cd6_->clearIndex1Values();
        if (mode == 1) {
            if (Ref<BB> cs = r->peekIds(rec::person::slot::COUPLES))
                for (int k = 0; k < cs->size(); ++k) mark(pl6_.get(), cs->get(k));
        } else if (Ref<BB> ps = r->peekIds(rec::person::slot::PARENTAGES)) {
            // The person's list holds parentage records, not couples: each leads to the parents'
            // couple through its fwdiid.
            for (int k = 0; k < ps->size(); ++k)
                if (Ref<PA> f = persons_->get(ps->get(k))) mark(pl6_.get(), f->fwdiid);
        }
        cd6_->repaintDirect();
    } else if (kind == 2) {
        cd4_->clearIndex1Values();
        if (mode == 1) {
            mark(pl4_.get(), r->peekIntValue(rec::couple::slot::MALE_PARTNER));
            mark(pl4_.get(), r->peekIntValue(rec::couple::slot::FEMALE_PARTNER));
        } else if (Ref<BB> ch = r->peekIds(rec::couple::slot::CHILDREN)) {
            // The way back from a couple to its children: each linked record is referred to by the
            // child, so the first id in its refby is the person to mark. A record nobody refers to
            // is skipped.
            for (int k = 0; k < ch->size(); ++k)
                if (Ref<PA> f = persons_->get(ch->get(k)); f && f->refby->size() > 0)
                    mark(pl4_.get(), f->refby->get(0));
        }
        cd4_->repaintDirect();
    }
}

// Asks only the pages whose tab entry has asksPending set, and stops at the first that has a
// change pending.
bool PD::changePending() const {
    for (int i = 0; i < kNavTabCount; ++i)
        if (auto* p = page(tabAt(i)); p && navTabInfo(tabAt(i)).asksPending && p->changePending()) return true;
    return false;
}

// Never refuses, and detaches the file as a side effect. It does not consult changePending(), so a
// caller that wants to know about pending changes has to ask before calling this.
bool PD::isCloseAllowed() {
    setFile(nullptr);
    return true;
}

}  // namespace stirpola
