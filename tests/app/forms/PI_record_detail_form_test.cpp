// tests/app/forms/PI_record_detail_form_test.cpp - the form's frame: bad layouts, sizing, store registration,
// receivers and field states.
#include <algorithm>

#include "tests/app/forms/form_fixture.h"
#include "toolkit/core/AH_theme.h"

using namespace formtest;
using vexomir::IR;

namespace {

// Counts how often the form is in the store's listener list. It does not stop at the first match,
// so a double registration shows as 2.
int registrations(PL& pl, PK* form) {
    int n = 0;
    for (int i = 0; i < pl.listeners().size(); ++i)
        if (pl.listeners().get(i) == form) ++n;
    return n;
}

/// The editable state of an input widget: entry and date fields by editability, combo boxes
/// (and fields switched by enabling) by being enabled.
bool editable(PI& form, PI::Field f) {
    // Each accessor gives null when the field is not a widget of its kind, so the first match
    // decides, and a field of no known kind counts as not editable. Date, time and position fields
    // are judged by their first part alone.
    if (auto* ea = form.combo(f)) return ea->isEnabled();
    // Both states count, because some text fields are closed by disabling them and not by making
    // them read-only, such as the couple type in layout 2.
    if (auto* cg = form.entry(f)) return cg->isEditable() && cg->isEnabled();
    if (auto* en = form.date(f)) return en->part(0)->isEditable();
    if (auto* ei = form.timeField(f)) return ei->part(0)->isEditable();
    if (auto* es = form.position(f)) return es->part(0)->isEditable();
    return false;
}

}  // namespace

TEST(PIFrame, BadLayoutNumbersFailWithTheText) {
    // Layouts run from 1 to 22, so these values lie just below, just above and on the negative
    // side.
    for (int layout : {0, 23, -1}) {
        auto form = make<PI>(PI::Layout(layout), nullptr);
        Family f;
        // Loading is the one call that accepts a bad layout without throwing; the three operations
        // below refuse it.
        EXPECT_NO_THROW(form->loadInfo(f.pl, f.person("A", "B"))) << layout;
        // Each operation gets its own capture, so the log check also proves that one refusal
        // writes exactly one line. The form is in no window here, yet the message names the
        // layout, so the layout is checked before a theme is needed.
        for (int op = 0; op < 3; ++op) {
            testing::internal::CaptureStdout();
            std::string message;
            try {
                if (op == 0)
                    form->uiCalc();
                else if (op == 1)
                    form->saveInfo(f.person("C", "D"));
                else
                    form->repaintFields();
            } catch (const vexomir::StateError& e) {
                message = e.what();
            }
            std::string logged = testing::internal::GetCapturedStdout();
            EXPECT_EQ(message, "Panel PI unrecognised Format:") << layout << " op " << op;
            EXPECT_EQ(logged, "Panel PI unrecognised Format: " + std::to_string(layout) + "\n") << op;
        }
        EXPECT_FALSE(form->isBuilt());
    }
}

TEST(PIFrame, BuildingOutsideAWindowFailsAndLogs) {
    // A form in no window has no theme to build with: it refuses, says so, and stays unbuilt.
    auto form = make<PI>(PI::Layout::Forename, nullptr);
    Family f;
    Ref<PA> p = f.person("Brown", "Ann");
    testing::internal::CaptureStdout();
    std::string message;
    try {
        // Unlike the bad layouts above, a valid layout makes loadInfo itself throw, because it has
        // to build the widgets first.
        form->loadInfo(f.pl, p);
    } catch (const vexomir::StateError& e) {
        message = e.what();
    }
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(message, "No instance of AB found");
    EXPECT_NE(logged.find("No instance of AB found"), std::string::npos) << logged;
    EXPECT_FALSE(form->isBuilt());
    // Registering with the store before building would leave a half-made form in the listener list
    // after the throw.
    EXPECT_EQ(registrations(*f.pl, form.get()), 0) << "nothing changed before the refusal";
    // Put into a window, the same form builds.
    FormWindow w(4);
    w.form->loadInfo(f.pl, p);
    EXPECT_TRUE(w.form->isBuilt());
}

TEST(PIFrame, SizesFromTheSamplesAndFollowsTheFont) {
    FormWindow w(4);
    PI& form = *w.form;
    auto sample = make<vexomir::CG>(100);
    // The sample and the label are put into the window and themed before they are measured, so
    // that they use the same fonts as the form. The expected sizes are therefore measured, not
    // fixed pixel numbers.
    w.h.content()->add(sample);
    w.h.retheme();
    auto label = PI::getlab(String(""));
    w.h.content()->add(label);
    w.h.retheme();
    EXPECT_EQ(form.labelWidth(), label->getSizeFor(String("Surname ReferenceZ")).width);
    EXPECT_EQ(form.valueWidth(), sample->getSizeFor(String("range excludesXXXZZZZZZ")).width);
    int cellh = sample->getSizeFor(String("Xy")).height;
    // Loading nothing is enough to build the widgets, which must exist before they can be laid out
    // and looked up.
    form.loadInfo(nullptr, nullptr);
    w.layOut();
    // Every cell sits at its column, row and width: column 0 is the label column.
    vexomir::Insets in = form.getInsets();
    for (const PI::Cell& c : PI::cells(PI::Layout::Forename)) {
        // Cells without a field have no widget to look up.
        if (c.field == PI::NONE) continue;
        vexomir::AA* wgt = form.widget(c.field);
        // Column 0 starts at the left inset. Column 1 follows the label column, and each later one
        // lies a value width further on: column 3 starts at left inset + label width + 2 value
        // widths.
        int x = c.col == 0 ? in.left : in.left + form.labelWidth() + (c.col - 1) * form.valueWidth();
        // A cell's width counts value columns, so a width of 2 spans two of them. In column 0 it
        // is ignored and the label width applies.
        int width = c.col == 0 ? form.labelWidth() : c.width * form.valueWidth();
        EXPECT_EQ(wgt->getX(), x) << c.field;
        EXPECT_EQ(wgt->getY(), in.top + c.row * cellh) << c.field;
        EXPECT_EQ(wgt->getWidth(), width) << c.field;
    }
    // The height comes from the grid of 13 rows, each as high as a one-line entry field, plus the
    // top and bottom insets.
    EXPECT_EQ(form.getPreferredHeight(), in.top + 13 * cellh + in.bottom);
    // A bigger font sizes the grid again; cells keep their places in it.
    int oldLabel = form.labelWidth();
    // The new theme goes to the root pane, so the retheme reaches the form and the measuring label
    // alike. The label is then measured again for comparison.
    Ref<vexomir::AH> bigger = vexomir::AH::createNewInstance();
    bigger->setFonts(6);
    w.h.rootPane()->setIH(bigger);
    w.h.retheme();
    EXPECT_GT(form.labelWidth(), oldLabel);
    EXPECT_EQ(form.labelWidth(), label->getSizeFor(String("Surname ReferenceZ")).width);
    EXPECT_EQ(form.emptyRecord()->iid, 0);
    EXPECT_EQ(form.emptyRecord()->type, u'G');
}

TEST(PIFrame, StoreRegistrationMoves) {
    FormWindow w(2);
    Family a, b;
    Ref<PA> ca = a.couple(nullptr, nullptr), cb = b.couple(nullptr, nullptr);
    w.form->loadInfo(a.pl, ca);
    // Loading twice from the same store must not register twice, or each record event would arrive
    // twice.
    w.form->loadInfo(a.pl, ca);
    EXPECT_EQ(registrations(*a.pl, w.form.get()), 1);
    // A load from another store takes the form off the old store's list before the test looks at
    // either list; a null store leaves it on neither.
    w.form->loadInfo(b.pl, cb);
    EXPECT_EQ(registrations(*a.pl, w.form.get()), 0);
    EXPECT_EQ(registrations(*b.pl, w.form.get()), 1);
    w.form->loadInfo(nullptr, nullptr);
    EXPECT_EQ(registrations(*b.pl, w.form.get()), 0);
    w.form->loadInfo(b.pl, cb);
    // Record events reach the form and change nothing it shows.
    std::string before = w.text(PI::maleid) + w.text(PI::malename);
    // The couple really changes, from no male partner to Zed, so a form that refreshed itself on
    // the event would show another id and name.
    cb->setObjInt(rec::couple::slot::MALE_PARTNER, b.person("Zed", "Zoe")->iid);
    b.pl->sendPersonEvent(nullptr, PJ::RECORD_CHANGED, cb.get());
    EXPECT_EQ(w.text(PI::maleid) + w.text(PI::malename), before);
    // A form that dies leaves the store.
    w.form.reset();
    // The window's content is emptied as well, so that no reference there keeps the form alive.
    // The event sent next has to find no trace of it among the listeners.
    w.h.content()->removeAll();
    b.pl->sendPersonEvent(nullptr, PJ::RECORD_CHANGED, cb.get());
}

TEST(PIFrame, ReceiversHearNothingWhileLoadingAndOncePerKeystroke) {
    // A host that is the form's receiver and also adds itself, as the editors do.
    auto host = make<harness::SignalRecorder>();
    // The host is given twice, to the constructor and by addGenericReceiver, and must still hear
    // each signal once.
    FormWindow w(4, host.get());
    w.form->addGenericReceiver(host.get());
    Family f;
    Ref<PA> p = f.person("Brown", "Ann");
    Ref<PA> g = f.pl->get(p->peekIds(rec::person::slot::FORENAMES)->get(0));
    // Gives the load a start date to fill in, so that its silence is tested on date parts as well
    // as on text. The end date stays empty for the typing further down.
    g->editSdp().date1 = chars("1850-03-21");
    auto other = make<harness::SignalRecorder>();  // a further receiver the host passes on
    w.form->loadInfo(f.pl, g);
    w.form->addGenericReceiver(other.get());
    // The earlier load ran before the second receiver was added; this one shows that loads are
    // silent for added receivers too.
    w.form->loadInfo(f.pl, g);
    EXPECT_TRUE(host->log.empty()) << host->log.size();
    EXPECT_TRUE(other->log.empty()) << "loads are silent for every receiver";
    w.form->removeGenericReceiver(other.get());
    w.typeInto(PI::name1, u"X");
    // Select-all and delete is one change, the typed character another: once each.
    EXPECT_EQ(host->codes(), (std::vector<int>{IR::TEXT_CHANGED, IR::TEXT_CHANGED}));
    EXPECT_TRUE(w.form->entry(PI::name1)->isPending());
    host->clear();
    // With nothing to delete first, the digit makes a single signal, where typing over "Ann" made
    // two.
    w.h.focus(w.form->date(PI::edate1));  // empty: a digit goes in
    w.h.type(u"1");
    EXPECT_EQ(host->codes(), (std::vector<int>{IR::TEXT_CHANGED}));
    // Switched off: nothing reaches it, and nothing is replayed when switched on again.
    host->clear();
    w.form->setGenericReceiverEnabled(false);
    w.typeInto(PI::other1, u"ab");
    w.form->setGenericReceiverEnabled(true);
    EXPECT_TRUE(host->log.empty());
    // A load while the host has the signals off leaves them off; on again, they flow.
    w.form->setGenericReceiverEnabled(false);
    w.form->loadInfo(f.pl, g);
    w.typeInto(PI::other1, u"d");
    EXPECT_TRUE(host->log.empty());
    w.form->setGenericReceiverEnabled(true);
    w.typeInto(PI::other1, u"e");
    EXPECT_FALSE(host->log.empty());
    host->clear();
    // One removal is enough although the host was given twice, so it is not held in two places.
    w.form->removeGenericReceiver(host.get());
    w.typeInto(PI::other1, u"c");
    EXPECT_TRUE(host->log.empty());
}

TEST(PIFrame, RememberedReceiverIsTheLastOneBeforeTheBuild) {
    auto r1 = make<harness::SignalRecorder>(), r2 = make<harness::SignalRecorder>();
    // No receiver is passed and nothing is loaded, so the form is still unbuilt and has to
    // remember what it is given until it has widgets.
    FormWindow w(21);
    EXPECT_FALSE(w.form->isBuilt());
    w.form->addGenericReceiver(r1.get());
    w.form->addGenericReceiver(r2.get());
    // A null receiver neither clears nor replaces the remembered one: r2 is still the one that
    // hears the typing.
    w.form->addGenericReceiver(nullptr);
    EXPECT_FALSE(w.form->isBuilt());
    // Setting the edit mode forces the build, and the remembered receiver is attached then. It
    // holds one receiver, so r1 was replaced by r2 and hears nothing.
    w.form->setEditable(true);
    EXPECT_TRUE(w.form->isBuilt());
    w.typeInto(PI::name1, u"S");
    EXPECT_TRUE(r1->log.empty());
    EXPECT_FALSE(r2->log.empty());
    // Removing the remembered receiver from an unbuilt form builds it and leaves it nowhere.
    auto r3 = make<harness::SignalRecorder>();
    FormWindow v(21);
    v.form->addGenericReceiver(r3.get());
    // The removal comes before any build, so a form that only detached receivers from existing
    // widgets would still attach r3 later. Typing afterwards shows that it does not.
    v.form->removeGenericReceiver(r3.get());
    EXPECT_TRUE(v.form->isBuilt());
    v.typeInto(PI::name1, u"S");
    EXPECT_TRUE(r3->log.empty());
}

TEST(PIFrame, AFailedLoadLeavesTheHostListening) {
    auto host = make<harness::SignalRecorder>();
    FormWindow w(1, host.get());
    Family f;
    Ref<PA> p = f.person("Brown", "Ann");
    // A forename record without its text lines makes the name builders fail halfway through the load.
    f.pl->get(p->peekIds(rec::person::slot::FORENAMES)->get(0))->user->removeAll();
    // The receivers are detached while a load runs. An exception that skipped attaching them again
    // would leave the host deaf to later edits, which the typing below would reveal.
    EXPECT_THROW(w.form->loadInfo(f.pl, p), vexomir::Error);
    w.typeInto(PI::name1, u"Z");
    EXPECT_FALSE(host->log.empty()) << "the receiver was attached again after the failure";
}

TEST(PIFrame, SaveWithoutRecordOrBeforeAnyLoadWritesNothing) {
    FormWindow w(4);
    Family f;
    Ref<PA> p = f.person("Brown", "Ann");
    Ref<PA> g = f.pl->get(p->peekIds(rec::person::slot::FORENAMES)->get(0));
    std::string before = dump(*g);
    // The form has shown nothing yet, so its empty fields must not overwrite the record; the save
    // returns null to say that nothing was written.
    EXPECT_EQ(w.form->saveInfo(g), nullptr);
    EXPECT_EQ(dump(*g), before);
    w.form->loadInfo(f.pl, g);
    w.typeInto(PI::name1, u"Kate");
    // A record has been loaded and edited, but there is none to save into. The edit has to survive
    // this call so that the next save can still write "Kate".
    EXPECT_EQ(w.form->saveInfo(nullptr), nullptr);
    EXPECT_TRUE(w.form->entry(PI::name1)->isPending()) << "no record: the pending marks stay";
    EXPECT_EQ(w.form->saveInfo(g), g);
    // Only a save that really wrote clears the pending mark.
    EXPECT_FALSE(w.form->entry(PI::name1)->isPending());
    EXPECT_EQ(u8(g->user->get(rec::forename::user::NAME)), "Kate");
}

TEST(PIFrame, EditableWidgetsPerLayout) {
    // The input widgets of each layout and the ones that stay read-only, from the layouts' lists.
    struct Case {
        int layout;
        // The inputs open and close with setEditable; the read-only ones must stay closed even
        // when editing is on. No record is loaded in this test, so fields that need one are listed
        // as read-only.
        std::vector<PI::Field> inputs, readOnly;
        std::vector<PI::Field> unmarked = {};  // never shows a pending mark
    } cases[] = {
        {1, {PI::name1, PI::esex}, {PI::name4, PI::name5}},
        {2, {PI::ea1, PI::other1}, {}},
        {4,
         {PI::name1,  PI::other1,      PI::other2,      PI::ea1,        PI::surref,     PI::nuse,
          PI::ngrp,   PI::nknownas,    PI::assoc,       PI::sdate1type, PI::sdate2type, PI::sdate1,
          PI::sdate2, PI::snarrative1, PI::snarrative2, PI::edate1type, PI::edate2type, PI::edate1,
          PI::edate2, PI::enarrative1, PI::enarrative2},
         {}},
        {5, {PI::name1, PI::name2, PI::name3, PI::nuse, PI::sdate1, PI::enarrative2}, {}},
        {7, {PI::name1, PI::shortdesc, PI::fulldesc, PI::other1, PI::ea1, PI::nuse, PI::edate2type}, {}},
        // Layouts 10 and 17-19 given no record: the end reason has no couple and the person
        // cells no person to be saved into; they stay read-only (as 16's global group cells).
        {10,
         {},
         {PI::endreason, PI::other1, PI::name1, PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2,
          PI::snarrative1, PI::snarrative2, PI::edate1type, PI::edate2type, PI::edate1, PI::edate2,
          PI::enarrative1, PI::enarrative2}},
        {20,
         {PI::prefix, PI::name1, PI::other1, PI::other2, PI::ea1, PI::ea2, PI::mononame, PI::nuse, PI::ngrp},
         {}},
        {21, {PI::name1, PI::title, PI::other1, PI::other2, PI::ea1, PI::ea2, PI::nuse, PI::ngrp}, {}},
        {6,
         {PI::ea2, PI::other2, PI::ea1, PI::other3, PI::name1, PI::nuse, PI::sdate1type, PI::sdate2type,
          PI::sdate1, PI::sdate2, PI::snarrative1, PI::snarrative2, PI::edate1type, PI::edate2type,
          PI::edate1, PI::edate2, PI::enarrative1, PI::enarrative2, PI::name2},
         {}},
        {8,
         {PI::ea1, PI::other1, PI::ea2, PI::other2, PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2,
          PI::snarrative1, PI::snarrative2, PI::time, PI::edate1type, PI::edate2type, PI::edate1, PI::edate2,
          PI::enarrative1, PI::enarrative2},
         {PI::name1, PI::name2},
         {PI::name1, PI::name2}},
        {9,
         {PI::name1,       PI::ea3,         PI::other3,     PI::name2,     PI::ea4,
          PI::ea5,         PI::ea2,         PI::other2,     PI::ea1,       PI::other1,
          PI::name4,       PI::sdate1type,  PI::sdate2type, PI::sdate1,    PI::sdate2,
          PI::snarrative1, PI::snarrative2, PI::name3,      PI::condition, PI::condother,
          PI::security,    PI::secother,    PI::confi,      PI::gconfi,    PI::exc},
         {}},
        {11,
         {PI::name3, PI::prstatus, PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2, PI::snarrative1,
          PI::snarrative2, PI::prweight, PI::confi, PI::gconfi},
         {PI::name1, PI::name2},
         {PI::name1, PI::name2}},
        {12,
         {PI::ea1, PI::other1, PI::ea2, PI::other2, PI::nuse, PI::sdate1type, PI::sdate1, PI::snarrative1,
          PI::edate2type, PI::edate2, PI::enarrative2},
         {PI::name1},
         {PI::name1}},
        {13,
         {PI::ea1,           PI::other1,     PI::ea2,       PI::other2,      PI::name1,
          PI::shortdesc,     PI::name4,      PI::name5,     PI::name2,       PI::name3utm,
          PI::name3mapother, PI::name3lati,  PI::name3long, PI::sdate1type,  PI::sdate2,
          PI::snarrative2,   PI::edate1type, PI::edate2,    PI::enarrative1, PI::exc},
         {}},
        {14,
         {PI::ea1,         PI::other1,      PI::name1, PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2,
          PI::snarrative1, PI::snarrative2, PI::time,  PI::edate1type, PI::edate2type, PI::edate1, PI::edate2,
          PI::enarrative1, PI::enarrative2, PI::name4, PI::name2,      PI::name3,      PI::exc},
         {}},
        {15,
         {PI::ea1, PI::other1, PI::ea2, PI::other2, PI::name1, PI::shortdesc, PI::name2, PI::name3,
          PI::sdate1type, PI::sdate2, PI::snarrative1, PI::edate2type, PI::edate1, PI::enarrative2, PI::exc},
         {}},
        // A form given no record shows the empty private group: type, name and purpose are the
        // global group's, shown only.
        {16,
         {PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2, PI::snarrative1, PI::snarrative2,
          PI::edate1type, PI::edate2type, PI::edate1, PI::edate2, PI::enarrative1, PI::enarrative2},
         {PI::ea1, PI::other1, PI::name1, PI::shortdesc}},
        {17,
         {},
         {PI::ea2, PI::other1, PI::other2, PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2,
          PI::snarrative1, PI::snarrative2, PI::time, PI::name1},
         {PI::sdate1, PI::time, PI::name1}},
        {18,
         {},
         {PI::other2, PI::ea5, PI::other5, PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2,
          PI::snarrative1, PI::snarrative2, PI::time, PI::name1, PI::name2},
         {PI::name2}},
        {19,
         {},
         {PI::ea2, PI::other1, PI::sdate1type, PI::sdate2type, PI::sdate1, PI::sdate2, PI::snarrative1,
          PI::snarrative2, PI::time, PI::name1}},
        {22,
         {PI::other1, PI::other2, PI::other3, PI::other4, PI::other5, PI::shortdesc},
         {PI::fulldesc, PI::cg1, PI::cg2, PI::ea3, PI::ea1, PI::name3, PI::name1, PI::ea2, PI::name4,
          PI::name2, PI::name5},
         {PI::fulldesc, PI::cg1, PI::ea3, PI::ea1, PI::ea2, PI::name5}},
    };
    for (const Case& c : cases) {
        FormWindow w(c.layout);
        // This first call also builds the form, with the empty record of its layout.
        w.form->setEditable(false);
        EXPECT_TRUE(w.form->isViewOnly());
        // Checked closed first and open afterwards, so a field that never reacts to the switch
        // fails one of the two loops.
        for (PI::Field f : c.inputs) EXPECT_FALSE(editable(*w.form, f)) << c.layout << " " << f;
        w.form->setEditable(true);
        for (PI::Field f : c.inputs) EXPECT_TRUE(editable(*w.form, f)) << c.layout << " " << f;
        for (PI::Field f : c.readOnly) EXPECT_FALSE(editable(*w.form, f)) << c.layout << " " << f;
        w.form->setPending(true);
        for (PI::Field f : c.inputs) {
            // A field may be both an input and unmarked, so it is skipped here and tested for the
            // opposite in the loop below.
            if (std::find(c.unmarked.begin(), c.unmarked.end(), f) == c.unmarked.end()) {
                EXPECT_TRUE(w.form->widget(f)->isPending()) << c.layout << " " << f;
            }
        }
        // Runs over its own list, because most unmarked fields are read-only ones that the loop
        // over the inputs never visits.
        for (PI::Field f : c.unmarked) EXPECT_FALSE(w.form->widget(f)->isPending()) << c.layout << " " << f;
        w.form->setPending(false);
        for (PI::Field f : c.inputs) EXPECT_FALSE(w.form->widget(f)->isPending()) << c.layout << " " << f;
    }
    // Layout 2 in view-only mode disables the couple-type text instead of making it read-only.
    FormWindow w2(2);
    w2.form->setEditable(false);
    // The generic helper would accept either way of closing the field; this asks for the disabled
    // state in particular.
    EXPECT_FALSE(w2.form->entry(PI::other1)->isEnabled());
    // Layout 3 has nothing to switch and is not built by the switches.
    FormWindow w3(3, nullptr, 600, 300, true, "Information");
    w3.form->setEditable(false);
    w3.form->setPending(true);
    w3.form->setGenericReceiverEnabled(false);
    // The view-only state is still remembered, as the next check shows, although no widgets exist
    // to apply it to.
    EXPECT_FALSE(w3.form->isBuilt());
    EXPECT_TRUE(w3.form->isViewOnly());
}

TEST(PIFrame, EveryLayoutSignalsOnceAKeystrokeAndMarksItselfPending) {
    struct Case {
        int layout;
        PI::Field typed;
    } cases[] = {{1, PI::name1},        {2, PI::other1},    {4, PI::other1},  {5, PI::name2},
                 {7, PI::shortdesc},    {10, PI::other1},   {20, PI::prefix}, {21, PI::title},
                 {6, PI::name1},        {8, PI::other1},    {9, PI::name4},   {11, PI::name3},
                 {12, PI::other2},      {13, PI::name3utm}, {14, PI::name4},  {15, PI::name3},
                 {16, PI::snarrative1}, {22, PI::other4}};
    for (const Case& c : cases) {
        auto host = make<harness::SignalRecorder>();
        FormWindow w(c.layout, host.get());
        // The host is registered twice on purpose: with one signal per registration, a keystroke
        // would be heard twice.
        w.form->addGenericReceiver(host.get());  // the editors register themselves too
        Family f;
        // The marriage's end reason opens for a marriage of a couple only: layout 10 shows one.
        Ref<PA> shown;
        if (c.layout == 10) {
            Ref<PA> couple = f.couple(f.person("Grey", "Tom").get(), f.person("Brown", "Ann").get());
            shown = f.event(*couple, -1, nullptr);
            // Layout 10 shows the event but its end reason belongs to the couple, so the couple
            // has to point to the event by fwdiid before the load.
            couple->fwdiid = shown->iid;
        }
        // For the layouts other than 10 the record is null, so they show their empty record. That
        // is enough here, as signals and pending marks come from the widgets.
        w.form->loadInfo(f.pl, shown);
        w.form->setEditable(true);
        EXPECT_TRUE(host->log.empty()) << c.layout;
        // The field is focused without selecting its text, so the character is the only change and
        // the single expected signal is its own.
        w.h.focus(w.form->entry(c.typed));
        w.h.type(u"q");
        EXPECT_EQ(host->codes(), std::vector<int>{IR::TEXT_CHANGED}) << c.layout;
        EXPECT_TRUE(w.form->entry(c.typed)->isPending()) << c.layout;
    }
}

TEST(PIFrame, OutlivesItsStoreAndItsRecord) {
    FormWindow w(1);
    {
        Family f;
        Ref<PA> p = f.person("Brown", "Ann");
        w.form->loadInfo(f.pl, p);
        // The local reference keeps the record alive outside the store, so the save below can
        // still write into it.
        f.pl->remove(nullptr, p->iid);  // the shown record leaves the store; the form still holds it
        w.typeInto(PI::name1, u"Mrs");
        // The save writes into the record it is handed and does not look it up in the store, where
        // its id no longer exists.
        EXPECT_EQ(w.form->saveInfo(p), p);
        EXPECT_EQ(u8(p->user->get(rec::person::user::APPELLATION)), "Mrs");
    }  // the store dies under the registered form
    // The form repaints from what it holds itself; reaching back into the store at this point
    // would touch a dead object.
    w.form->repaintFields();
    // Loading null is also the step that would take the form off its old store's list, so it must
    // cope with that store being gone.
    w.form->loadInfo(nullptr, nullptr);
    EXPECT_EQ(w.text(PI::esname), "");
}
