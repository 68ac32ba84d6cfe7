// tests/app/forms/PI_event_layouts_test.cpp - the private event (layout 8), global event (14) and the birth,
// death and burial layouts (17, 18, 19).
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

namespace {

/// Ann, born 1900 and dead 1971; her christening is a private event that forwards to a global
/// event at St Mary's, which carries its date, time and name.
struct Parish : Family {
    Ref<PA> ann = person("Brown", "Ann", rec::code::sex::FEMALE);
    Ref<PA> church = address("St Mary's, Kew", {"Kew Green"});
    Ref<PA> global = globalEvent("1900-04-01");
    Ref<PA> birth = event(*ann, rec::person::slot::BIRTH_EVENT, "1900-03-05");
    Ref<PA> death = event(*ann, rec::person::slot::DEATH_EVENT, "1971-11-22");
    Ref<PA> christening = event(*ann, -1, nullptr, global.get());
    Parish() {
        namespace g = rec::globalevent::user;
        global->fwdiid = church->iid;
        global->type2 = rec::code::eventtype::OTHER;
        global->type4 = rec::code::exclusive::EXCLUSIVE;
        global->editSdp().date1type = RB::EQU;
        global->editSdp().narrative1 = chars("Easter Sunday");
        global->editEdp().date1 = chars("1900-04-02");
        global->user->set(g::EVENT_NAME, String("Easter christenings"));
        global->user->set(g::EVENT_TIME, String("10:30:"));
        global->user->set(g::OFFICIATOR, String("Revd J. Smith"));
        global->user->set(g::RELIGION, String("Anglican"));
        global->user->set(g::OTHER_EVENT_TYPE, String("christening"));
        global->user->set(g::CAUSE, String("custom"));
        christening->type2 = rec::code::eventtype::OTHER;
        christening->type3 = rec::code::eventrole::BABY;
        christening->user->set(rec::privateevent::user::OTHER_ROLE, String("infant"));
        christening->user->set(rec::privateevent::user::OTHER_EVENT_TYPE, String("baptism"));
        ann->getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(christening->iid);
        ann->type3 = rec::code::birthtypes::NATURAL;
        ann->type4 = 4;  // accidental
        ann->type5 = rec::code::burialtypes::CREMATION;
        ann->user->set(rec::person::user::BIRTH_WEIGHT, String("7 lb"));
        ann->user->set(rec::person::user::CAUSE_OF_DEATH, String("a fall"));
        ann->user->set(rec::person::user::OTHER_BIRTH_TYPE, String("at home"));
        ann->user->set(rec::person::user::OTHER_DEATH_TYPE, String("on ice"));
        ann->user->set(rec::person::user::OTHER_BURIAL_TYPE, String("Mortlake"));
        pl->setChanged(false);
    }
};

}  // namespace

TEST(PIPrivateEvent, ShowsItsOwnValuesAndItsGlobalEventsWhereItHasNone) {
    Parish f;
    std::string before = dumpStore(*f.pl);
    FormWindow w(8);
    for (int twice = 0; twice < 2; ++twice) {
        w.form->loadInfo(f.pl, f.christening);
        EXPECT_EQ(w.text(PI::id), std::to_string(f.christening->iid));
        EXPECT_EQ(cells(w, {PI::ea1, PI::other1, PI::ea2, PI::other2}), "baby|infant|other|baptism");
        EXPECT_EQ(w.text(PI::name1), "Easter christenings");
        EXPECT_EQ(cells(w, {PI::sdate1type, PI::sdate1, PI::snarrative1, PI::sdate2}),
                  "actual|1900-04-01|Easter Sunday|--")
            << "no date of its own: the global event's";
        EXPECT_EQ(w.text(PI::edate1), "1900-04-02");
        EXPECT_EQ(w.text(PI::time), "10:30:");
        EXPECT_EQ(w.text(PI::name2), "3 weeks 6 days") << "the age from the global event's date";
    }
    // Dates of its own, start and end chosen apart; "::" (an empty time saved) is no time.
    f.christening->editSdp().date1 = chars("1900-05-06");
    f.christening->user->set(rec::privateevent::user::EVENT_TIME, String("::"));
    w.form->loadInfo(f.pl, f.christening);
    EXPECT_EQ(cells(w, {PI::sdate1type, PI::sdate1, PI::snarrative1, PI::edate1}),
              "unset|1900-05-06||1900-04-02");
    EXPECT_EQ(w.text(PI::time), "10:30:");
    // Own ages: birth "0", a couple's event "not applicable", no owner "not determined".
    w.form->loadInfo(f.pl, f.birth);
    EXPECT_EQ(w.text(PI::name2), "0");
    Ref<PA> c = f.couple(f.ann.get(), nullptr);
    Ref<PA> wedding = f.event(*c, -1, "1925-06-13");
    w.form->loadInfo(f.pl, wedding);
    EXPECT_EQ(w.text(PI::name2), "not applicable");
    // A dangling global event and owner: shown as an event of its own, nothing made.
    Ref<PA> lost = f.event(*f.ann, -1, nullptr);
    lost->fwdiid = 9999;
    lost->editRefby().set(0, 8888);
    f.pl->setChanged(false);
    before = dumpStore(*f.pl);
    w.form->loadInfo(f.pl, lost);
    EXPECT_EQ(cells(w, {PI::name1, PI::sdate1, PI::time, PI::name2}), "|--|::|not determined");
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(cells(w, {PI::id, PI::ea1, PI::name1, PI::name2}), "0|unset||not determined");
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());
}

TEST(PIPrivateEvent, SavesWhatItShowsAndTheAgeFollows) {
    Parish f;
    FormWindow w(8);
    w.form->loadInfo(f.pl, f.christening);
    w.typeInto(PI::other1, u"  first child ");
    w.typeInto(PI::snarrative2, u" late ");
    w.form->combo(PI::ea2)->setSelectedIndex(rec::code::eventtype::BIRTH);
    w.form->date(PI::sdate1)->setText(String("1901-03-05"));
    std::string globalBefore = dump(*f.global);
    EXPECT_EQ(w.form->saveInfo(f.christening), f.christening);
    namespace u = rec::privateevent::user;
    EXPECT_EQ(u8(f.christening->user->get(u::OTHER_ROLE)), "first child");
    EXPECT_EQ(w.text(PI::other1), "first child");
    EXPECT_EQ(f.christening->type2, rec::code::eventtype::BIRTH);
    EXPECT_EQ(f.christening->type3, rec::code::eventrole::BABY);
    EXPECT_EQ(u8(f.christening->sdp->date1), "1901-03-05");
    EXPECT_EQ(u8(f.christening->sdp->narrative1), "Easter Sunday") << "the shown global date is copied";
    EXPECT_EQ(u8(f.christening->sdp->narrative2), " late ") << "narratives as typed";
    EXPECT_EQ(u8(f.christening->edp->date1), "1900-04-02");
    EXPECT_EQ(u8(f.christening->user->get(u::EVENT_TIME)), "10:30:");
    EXPECT_EQ(w.text(PI::name2), "1 year 0 months 0 days") << "the age follows the saved date at once";
    EXPECT_EQ(dump(*f.global), globalBefore) << "the global event is never written";
    EXPECT_FALSE(w.form->widget(PI::other1)->isPending());
    // Saved again unchanged: nothing moves.
    w.form->loadInfo(f.pl, f.christening);
    std::string once = dump(*f.christening);
    w.form->saveInfo(f.christening);
    EXPECT_EQ(dump(*f.christening), once);
}

TEST(PIPrivateEvent, TheEventNameHearsTheHostButTakesNoEdit) {
    Parish f;
    FormWindow w(8);
    w.form->loadInfo(f.pl, f.christening);
    w.form->setEditable(true);
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable());
    w.recorder->log.clear();
    w.form->entry(PI::name1)->setText(String("x"));
    EXPECT_FALSE(w.recorder->log.empty()) << "name1 carries the receiver";
    w.recorder->log.clear();
    w.form->entry(PI::name2)->setText(String("x"));
    EXPECT_TRUE(w.recorder->log.empty()) << "the age does not";
}

TEST(PIGlobalEvent, ShowsAndSavesEveryValue) {
    Parish f;
    std::string before = dumpStore(*f.pl);
    FormWindow w(14);
    w.form->loadInfo(f.pl, f.global);
    EXPECT_EQ(cells(w, {PI::id, PI::ea1, PI::other1, PI::name1}),
              std::to_string(f.global->iid) + "|other|christening|Easter christenings");
    EXPECT_EQ(cells(w, {PI::sdate1type, PI::sdate1, PI::snarrative1, PI::edate1, PI::time}),
              "actual|1900-04-01|Easter Sunday|1900-04-02|10:30:");
    EXPECT_EQ(cells(w, {PI::name4, PI::name2, PI::name3, PI::exc}),
              "custom|Revd J. Smith|Anglican|exclusive");
    EXPECT_EQ(dumpStore(*f.pl), before);

    w.typeInto(PI::name1, u" Whitsun christenings ");
    w.typeInto(PI::name4, u"faith");
    w.typeInto(PI::name2, u"Revd A. Jones");
    w.typeInto(PI::name3, u"Methodist");
    w.typeInto(PI::other1, u"naming");
    w.form->timeField(PI::time)->setText(String("14:00:"));
    w.form->combo(PI::exc)->setSelectedIndex(1);
    w.form->combo(PI::ea1)->setSelectedIndex(rec::code::eventtype::BIRTH);
    int id = f.global->iid;
    EXPECT_EQ(w.form->saveInfo(f.global), f.global);
    namespace g = rec::globalevent::user;
    EXPECT_EQ(u8(f.global->user->get(g::EVENT_NAME)), "Whitsun christenings");
    EXPECT_EQ(u8(f.global->user->get(g::CAUSE)), "faith");
    EXPECT_EQ(u8(f.global->user->get(g::OFFICIATOR)), "Revd A. Jones");
    EXPECT_EQ(u8(f.global->user->get(g::RELIGION)), "Methodist");
    EXPECT_EQ(u8(f.global->user->get(g::OTHER_EVENT_TYPE)), "naming");
    EXPECT_EQ(u8(f.global->user->get(g::EVENT_TIME)), "14:00:");
    EXPECT_EQ(f.global->type4, 1);
    EXPECT_EQ(f.global->type2, rec::code::eventtype::BIRTH);
    EXPECT_EQ(u8(f.global->sdp->narrative1), "Easter Sunday");
    EXPECT_EQ(f.global->iid, id);
}

TEST(PISpecialEvents, ShowTheEventAndSaveIntoThePerson) {
    Parish f;
    // The birth event has no date of its own: each half falls back apart.
    RB& own = f.birth->editSdp();
    own.date1 = CharArray(0);
    own.date2 = chars("1900-03-07");
    own.narrative2 = chars("late");
    f.birth->fwdiid = f.global->iid;
    f.global->editSdp().date2 = chars("1900-04-09");
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    struct Case {
        int layout;
        Ref<PA> event;
        std::string shown;  // type, texts
        std::string dates;  // first qualifier, first date, first narrative, second date, time, location
    } cases[] = {
        {17, f.birth, "natural|at home|7 lb",
         "actual|1900-04-01|Easter Sunday|1900-03-07|10:30:|St Mary's, Kew"},
        {18, f.death, "accidental|on ice|a fall", "unset|1971-11-22||--|::|"},
        {19, nullptr, "unset|", "unset|--||--|::|"},
    };
    for (Case& c : cases) {
        FormWindow w(c.layout);
        for (int twice = 0; twice < 2; ++twice) {
            w.form->loadInfo(f.pl, c.event);
            std::string shown = c.layout == 17   ? cells(w, {PI::ea2, PI::other1, PI::other2})
                                : c.layout == 18 ? cells(w, {PI::ea5, PI::other5, PI::other2})
                                                 : cells(w, {PI::ea2, PI::other1});
            EXPECT_EQ(shown, c.shown) << c.layout;
            EXPECT_EQ(
                cells(w, {PI::sdate1type, PI::sdate1, PI::snarrative1, PI::sdate2, PI::time, PI::name1}),
                c.dates)
                << c.layout;
        }
        if (c.layout == 18) {
            EXPECT_EQ(w.text(PI::name2), "71 years 7 months 21 days");
        }
    }
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());

    // The death tab: the person's values change, the event does not.
    FormWindow w(18);
    w.form->loadInfo(f.pl, f.death);
    w.typeInto(PI::other2, u"  a fall on ice ");
    w.typeInto(PI::other5, u"winter");
    w.form->combo(PI::ea5)->setSelectedIndex(2);
    std::string event = dump(*f.death);
    EXPECT_EQ(w.form->saveInfo(f.ann), f.ann);
    EXPECT_EQ(u8(f.ann->user->get(rec::person::user::CAUSE_OF_DEATH)), "a fall on ice");
    EXPECT_EQ(u8(f.ann->user->get(rec::person::user::OTHER_DEATH_TYPE)), "winter");
    EXPECT_EQ(f.ann->type4, 2);
    EXPECT_EQ(f.ann->type3, rec::code::birthtypes::NATURAL) << "the birth type is not this tab's";
    EXPECT_EQ(dump(*f.death), event);
    EXPECT_FALSE(w.form->widget(PI::other2)->isPending());
    // The birth and burial tabs write their own values only.
    FormWindow b(17);
    b.form->loadInfo(f.pl, f.birth);
    b.typeInto(PI::other2, u"8 lb");
    b.form->combo(PI::ea2)->setSelectedIndex(2);
    EXPECT_EQ(b.form->saveInfo(f.ann), f.ann);
    EXPECT_EQ(u8(f.ann->user->get(rec::person::user::BIRTH_WEIGHT)), "8 lb");
    EXPECT_EQ(f.ann->type3, 2);
    Ref<PA> burial = f.event(*f.ann, rec::person::slot::BURIAL_EVENT, "1971-11-29");
    FormWindow u(19);
    u.form->loadInfo(f.pl, burial);
    EXPECT_EQ(u.text(PI::ea2), "cremation");
    u.typeInto(PI::other1, u"Kew");
    EXPECT_EQ(u.form->saveInfo(f.ann), f.ann);
    EXPECT_EQ(u8(f.ann->user->get(rec::person::user::OTHER_BURIAL_TYPE)), "Kew");
    EXPECT_EQ(f.ann->type5, rec::code::burialtypes::CREMATION);
}

TEST(PISpecialEvents, NeverWriteAnotherPersonsOrBlankValues) {
    Parish f;
    Ref<PA> tom = f.person("Grey", "Tom", rec::code::sex::MALE);
    f.pl->setChanged(false);
    FormWindow w(17);
    // Ann's birth shown, Tom given to the save: nothing is written into Tom.
    w.form->loadInfo(f.pl, f.birth);
    std::string tomBefore = dump(*tom);
    EXPECT_EQ(w.form->saveInfo(tom), nullptr);
    EXPECT_EQ(dump(*tom), tomBefore);
    // No event (the person has none): the cells are read-only and a save blanks nothing.
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_FALSE(w.form->entry(PI::other2)->isEditable());
    EXPECT_FALSE(w.form->combo(PI::ea2)->isEnabled());
    std::string annBefore = dump(*f.ann);
    EXPECT_EQ(w.form->saveInfo(f.ann), nullptr);
    EXPECT_EQ(dump(*f.ann), annBefore);
    // View-only keeps the person cells closed; an editable form opens them for Ann's event.
    w.form->setEditable(false);
    w.form->loadInfo(f.pl, f.birth);
    EXPECT_FALSE(w.form->entry(PI::other2)->isEditable());
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, f.birth);
    EXPECT_TRUE(w.form->entry(PI::other2)->isEditable());
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable()) << "the location stays read-only";
    // Each keystroke in a person cell reaches the host once.
    w.recorder->log.clear();
    w.h.focus(w.form->entry(PI::other2));
    w.h.type(u"q");
    EXPECT_EQ(w.recorder->codes(), std::vector<int>{vexomir::IR::TEXT_CHANGED});
}

// The person cells follow the record shown as well as the mode: a switch to editable (a host's
// theme walk) leaves them closed while no person is shown, and open again for one.
TEST(PISpecialEvents, ASwitchToEditableKeepsThePersonCellsAsTheLoadLeftThem) {
    Parish f;
    Ref<PA> burial = f.event(*f.ann, rec::person::slot::BURIAL_EVENT, "1971-11-25");
    const struct {
        int layout;
        Ref<PA> event;
        PI::Field type, text;
    } cases[] = {{17, f.birth, PI::ea2, PI::other1}, {18, f.death, PI::ea5, PI::other5}, {19, burial, PI::ea2, PI::other1}};
    for (const auto& c : cases) {
        FormWindow w(c.layout);
        auto open = [&] { return w.form->combo(c.type)->isEnabled() && w.form->entry(c.text)->isEditable(); };
        w.form->loadInfo(f.pl, nullptr);
        w.form->setEditable(true);
        EXPECT_FALSE(w.form->combo(c.type)->isEnabled()) << c.layout << ": no event, no person";
        EXPECT_FALSE(w.form->entry(c.text)->isEditable()) << c.layout;
        w.form->loadInfo(f.pl, c.event);
        EXPECT_TRUE(open()) << c.layout;
        w.form->setEditable(false);
        EXPECT_FALSE(w.form->combo(c.type)->isEnabled()) << c.layout << ": view-only";
        EXPECT_FALSE(w.form->entry(c.text)->isEditable()) << c.layout;
        w.form->setEditable(true);
        EXPECT_TRUE(open()) << c.layout;
    }
}

// The death type shows its edit as the birth type does; the age, fixed at build, never.
TEST(PISpecialEvents, TheDeathTypeShowsItsPendingMark) {
    Parish f;
    FormWindow w(18);
    w.form->loadInfo(f.pl, f.death);
    w.form->setPending(true);
    EXPECT_TRUE(w.form->combo(PI::ea5)->isPending());
    EXPECT_TRUE(w.form->entry(PI::other5)->isPending());
    EXPECT_FALSE(w.form->entry(PI::name2)->isPending());
}

TEST(PIGlobalEvent, TimeAndPositionPartsSignalOnceAKeystroke) {
    struct Case {
        int layout;
        PI::Field field;
    } cases[] = {{14, PI::time}, {8, PI::time}, {13, PI::name3lati}, {13, PI::name3long}};
    for (const Case& c : cases) {
        auto host = make<harness::SignalRecorder>();
        FormWindow w(c.layout, host.get(), 900, 700);
        w.form->addGenericReceiver(host.get());
        Family f;
        w.form->loadInfo(f.pl, nullptr);
        w.form->setEditable(true);
        EXPECT_TRUE(host->log.empty()) << c.layout;
        vexomir::PartsField* parts = w.form->timeField(c.field);
        if (!parts) parts = w.form->position(c.field);
        ASSERT_NE(parts, nullptr) << c.layout;
        w.h.focus(parts->part(0));
        w.h.type(u"1");
        EXPECT_EQ(host->codes(), std::vector<int>{vexomir::IR::TEXT_CHANGED}) << c.layout << " " << c.field;
        EXPECT_TRUE(parts->isPending()) << c.layout;
    }
}
