// tests/app/forms/PI_group_layouts_test.cpp - the group (layout 16) and medical (22) layouts.
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

namespace {
struct Meeting : Family {
    // The global group is linked from the private one by fwdiid, and each carries its own start
    // date. With 1900 on one and 1930 on the other, the date shown tells which record it was read
    // from.
    Ref<PA> global = pl->createFastMode(nullptr, u'U');
    Ref<PA> member = pl->createFastMode(nullptr, u'P');
    Meeting() {
        namespace u = rec::globalgroup::user;
        global->type2 = rec::code::group::POSSIBLE_DUPLICATES;
        global->type4 = rec::code::exclusive::EXCLUSIVE;
        global->user->set(u::NAME, String("Kew Friends"));
        global->user->set(u::PURPOSE, String("members of the meeting"));
        global->user->set(u::OTHER_TYPE, String("Quakers"));
        global->editSdp().date1 = chars("1900--");
        member->fwdiid = global->iid;
        member->editSdp().date1 = chars("1930--");
        pl->setChanged(false);
    }
};
}  // namespace

TEST(PIGroup, APrivateGroupShowsItsGlobalGroupReadOnlyAndSavesOnlyItsDates) {
    Meeting f;
    std::string before = dumpStore(*f.pl);
    FormWindow w(16);
    // Editing is switched on before the load, so the closed cells checked below are closed by the
    // private group and not by a view-only form.
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, f.member);
    // The first four values are read through the link from the global group. The date is the
    // member's own: 1930, not 1900.
    EXPECT_EQ(cells(w, {PI::ea1, PI::other1, PI::name1, PI::shortdesc, PI::sdate1}),
              "possible duplicates|Quakers|Kew Friends|members of the meeting|1930--");
    EXPECT_FALSE(w.form->combo(PI::ea1)->isEnabled());
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable());
    EXPECT_FALSE(w.form->widget(PI::exc)->isVisible());
    EXPECT_FALSE(w.form->widget(PI::exclab)->isVisible());
    w.form->setEditable(true);
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable()) << "setEditable keeps the private state";
    // U after P shows the row and opens the texts; P again closes them.
    w.form->loadInfo(f.pl, f.global);
    // The same form object is reused for both kinds, so every load has to undo what the previous
    // kind did: show the row again and reopen the texts.
    EXPECT_TRUE(w.form->widget(PI::exc)->isVisible());
    EXPECT_TRUE(w.form->entry(PI::name1)->isEditable());
    EXPECT_EQ(cells(w, {PI::exc, PI::sdate1}), "exclusive|1900--");
    w.form->loadInfo(f.pl, f.member);
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable());
    // View-only: a global group stays read-only too.
    w.form->setEditable(false);
    // Two conditions decide whether name1 is open: the form must be editable and the group must be
    // global. This load meets the second but not the first.
    w.form->loadInfo(f.pl, f.global);
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable());
    w.form->setEditable(true);
    // A private group whose global group is gone, and no record at all.
    Ref<PA> stray = f.pl->createFastMode(nullptr, u'P');
    stray->fwdiid = 4444;
    f.pl->setChanged(false);
    before = dumpStore(*f.pl);
    w.form->loadInfo(f.pl, stray);
    // The combo falls back to "unset" and the three texts are empty, which gives "unset" followed
    // by three separators. Nothing of the global group loaded before may remain.
    EXPECT_EQ(cells(w, {PI::ea1, PI::other1, PI::name1, PI::shortdesc}), "unset|||");
    // A null record is accepted: the id reads 0, and the exclusive row stays hidden as it does for
    // a private group.
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(cells(w, {PI::id, PI::ea1, PI::name1}), "0|unset|");
    EXPECT_FALSE(w.form->widget(PI::exc)->isVisible());
    EXPECT_EQ(dumpStore(*f.pl), before);

    // Saving the private group writes its dates only.
    w.form->loadInfo(f.pl, f.member);
    w.form->date(PI::edate1)->setText(String("1950-01-01"));
    // setText changes the cell from code although the user cannot type in it. The save therefore
    // has to go by the kind of record and not by whether a cell's text has changed.
    w.form->entry(PI::name1)->setText(String("changed by other means"));
    std::string global = dump(*f.global);
    EXPECT_EQ(w.form->saveInfo(f.member), f.member);
    EXPECT_EQ(u8(f.member->edp->date1), "1950-01-01");
    EXPECT_EQ(dump(*f.global), global);
    // The combo shows the global group's type, but the member's own type2 stays 0, so the
    // displayed value is not copied into the private record.
    EXPECT_EQ(f.member->type2, 0);
}

TEST(PIGroup, AGlobalGroupSavesItsTextsAndARecordOfAnotherKindIsRefused) {
    Meeting f;
    FormWindow w(16);
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, f.global);
    w.typeInto(PI::name1, u"  Kew Meeting ");
    w.typeInto(PI::shortdesc, u"worship");
    w.typeInto(PI::other1, u"Friends");
    // The selected index is itself the stored code: index 1 here becomes type2 == 1, and index 1
    // of exc becomes type4 == 1.
    w.form->combo(PI::ea1)->setSelectedIndex(1);
    w.form->combo(PI::exc)->setSelectedIndex(1);
    EXPECT_EQ(w.form->saveInfo(f.global), f.global);
    namespace u = rec::globalgroup::user;
    EXPECT_EQ(u8(f.global->user->get(u::NAME)), "Kew Meeting");
    EXPECT_EQ(u8(f.global->user->get(u::PURPOSE)), "worship");
    EXPECT_EQ(u8(f.global->user->get(u::OTHER_TYPE)), "Friends");
    EXPECT_EQ(f.global->type2, 1);
    EXPECT_EQ(f.global->type4, 1);

    // A record of kind O does not belong to layout 16. Stdout is captured around the load because
    // the refusal both throws and logs a message naming the layout.
    Ref<PA> event = f.pl->createFastMode(nullptr, u'O');
    testing::internal::CaptureStdout();
    EXPECT_THROW(w.form->loadInfo(f.pl, event), vexomir::StateError);
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_NE(logged.find("Panel PI unrecognised Format: 16"), std::string::npos) << logged;
    // The id cell already shows the refused record, so the exception comes after the form has been
    // partly filled.
    EXPECT_EQ(w.text(PI::id), std::to_string(event->iid));
    // The host still hears edits after the refused load.
    w.form->loadInfo(f.pl, f.global);
    // Entries made by the loads are thrown away, so whatever is in the log afterwards comes from
    // the typing.
    w.recorder->log.clear();
    w.typeInto(PI::name1, u"x");
    EXPECT_FALSE(w.recorder->log.empty());
}

TEST(PIMedical, ShowsThePersonReadOnlyAndSavesItsOwnSixLines) {
    Family f;
    Ref<PA> ann = f.person("Brown", "Ann", rec::code::sex::FEMALE);
    Ref<PA> global = f.globalEvent("1900-03-05");
    // The birth event has no date of its own and takes it from the linked global event, while the
    // death event is dated directly. The two ways of finding a date are thus both covered.
    f.event(*ann, rec::person::slot::BIRTH_EVENT, nullptr, global.get());
    Ref<PA> death = f.event(*ann, rec::person::slot::DEATH_EVENT, "1971-11-22");
    ann->type3 = rec::code::birthtypes::NATURAL;
    ann->type4 = 2;
    ann->user->set(rec::person::user::BIRTH_WEIGHT, String("7 lb"));
    ann->user->set(rec::person::user::CAUSE_OF_DEATH, String("a fall"));
    ann->user->set(rec::person::user::OTHER_BIRTH_TYPE, String("at home"));
    ann->user->set(rec::person::user::OTHER_DEATH_TYPE, String("winter"));
    Ref<PA> m = f.pl->createFastMode(nullptr, u'a');
    // The medical record finds its person through the refby list. The record called nobody has
    // that list left empty.
    m->editRefby().add(ann->iid);
    namespace u = rec::medical::user;
    m->user->set(u::HEIGHT, String("5 ft 6"));
    m->user->set(u::HAIR, String("auburn"));
    m->user->set(u::DESCRIPTION, String("slight"));
    Ref<PA> nobody = f.pl->createFastMode(nullptr, u'a');
    Ref<PA> tom = f.person("Grey", "Tom");  // no birth or death event
    Ref<PA> toms = f.pl->createFastMode(nullptr, u'a');
    toms->editRefby().add(tom->iid);
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(22, nullptr, 2600, 500);
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, m);
    EXPECT_EQ(cells(w, {PI::fulldesc, PI::cg1, PI::cg2, PI::ea3}),
              "Brown, Ann|b. 5th Mar 1900|d. 22nd Nov 1971|female");
    // The last cell is the age at death, worked out from the two events: 5 March 1900 to 5 March
    // 1971 is 71 years, to 5 November 8 months more, and to the 22nd another 17 days.
    EXPECT_EQ(cells(w, {PI::ea1, PI::name3, PI::name1, PI::name4, PI::name2, PI::name5}),
              "natural|at home|7 lb|winter|a fall|71 years 8 months 17 days");
    // No weight was set, hence the empty third value. The save further down fills it.
    EXPECT_EQ(cells(w, {PI::shortdesc, PI::other1, PI::other2, PI::other3}), "slight|5 ft 6||auburn");
    EXPECT_FALSE(w.form->entry(PI::fulldesc)->isEditable());
    EXPECT_FALSE(w.form->combo(PI::ea3)->isEnabled());
    // Tom has neither event, so both date lines and the age must be empty instead of keeping
    // Ann's, which were loaded just before.
    w.form->loadInfo(f.pl, toms);
    EXPECT_EQ(cells(w, {PI::cg1, PI::cg2, PI::name5}), "||");
    w.form->loadInfo(f.pl, m);
    // Ann's data is loaded again first, so that the cells have something to lose when a record
    // without a person follows.
    w.form->loadInfo(f.pl, nobody);
    EXPECT_EQ(cells(w, {PI::fulldesc, PI::cg1, PI::cg2, PI::ea3, PI::ea1, PI::ea2, PI::name1, PI::name5}),
              "|||unset|unset|unset||");
    EXPECT_EQ(dumpStore(*f.pl), before) << "the person's slots are read, never made";

    w.form->loadInfo(f.pl, m);
    w.typeInto(PI::other2, u" 9 st ");
    w.typeInto(PI::other5, u"fair");
    // The person's values share the form with the medical ones, so Ann is dumped to prove that
    // saving leaves her record alone.
    std::string person = dump(*ann);
    EXPECT_EQ(w.form->saveInfo(m), m);
    EXPECT_EQ(u8(m->user->get(u::WEIGHT)), "9 st");
    EXPECT_EQ(u8(m->user->get(u::SKIN)), "fair");
    EXPECT_EQ(u8(m->user->get(u::HEIGHT)), "5 ft 6");
    EXPECT_EQ(dump(*ann), person);
    (void)death;
}

TEST(PIMedical, APersonWithAHugeNameIsShown) {
    Family f;
    // A surname of 10000 letters must still yield a shown name, cut to at most 100 bytes. The
    // output captured during the load is dropped without being examined.
    std::string huge(10000, 'z');
    Ref<PA> p = f.person(huge.c_str(), "Ann");
    Ref<PA> m = f.pl->createFastMode(nullptr, u'a');
    m->editRefby().add(p->iid);
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(22, nullptr, 2600, 500);
    testing::internal::CaptureStdout();
    w.form->loadInfo(f.pl, m);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(w.text(PI::fulldesc).empty());
    EXPECT_LE(w.text(PI::fulldesc).size(), 100u);
    EXPECT_EQ(dumpStore(*f.pl), before);
}

TEST(PIGroup, AFocusedCellLosesTheFocusWhenAPrivateGroupHidesOrClosesIt) {
    Meeting f;
    FormWindow w(16);
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, f.global);
    // The focus sits on a combo that the next load hides. A hidden cell that kept it would go on
    // receiving keys.
    w.h.focus(w.form->combo(PI::exc));
    w.form->loadInfo(f.pl, f.member);
    EXPECT_FALSE(w.form->combo(PI::exc)->hasFocus());
    w.form->loadInfo(f.pl, f.global);
    w.h.focus(w.form->entry(PI::name1));
    // The typed x is never saved, so loading the member restores "Kew Friends" from the global
    // group. The y must then go nowhere, or the final text would differ.
    w.h.type(u"x");
    w.form->loadInfo(f.pl, f.member);
    w.h.type(u"y");
    EXPECT_EQ(w.text(PI::name1), "Kew Friends") << "typing reaches no closed cell";
}
