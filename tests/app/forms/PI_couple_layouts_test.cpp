// tests/app/forms/PI_couple_layouts_test.cpp - the couple (layout 2) and its marriage (layout 10).
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

namespace {

/// Tom and Ann, married: the marriage event forwards to a global event at an address.
struct Wedding : Family {
    Ref<PA> tom = person("Grey", "Tom", rec::code::sex::MALE);
    Ref<PA> ann = person("Brown", "Ann", rec::code::sex::FEMALE);
    Ref<PA> c = couple(tom.get(), ann.get(), rec::code::coupletype::MARRIED);
    Ref<PA> church = address("", {"St Mary", "Kew"});
    Ref<PA> global = globalEvent("1875-06-01");
    Ref<PA> marriage = event(*c, -1, nullptr, global.get());
    Wedding() {
        global->editSdp().narrative1 = chars("at noon");
        global->editEdp().date1 = chars("1890--");
        global->editEdp().date1type = RB::BEF;
        global->fwdiid = church->iid;
        c->fwdiid = marriage->iid;
        c->type3 = rec::code::coupleend::DEATH;
        c->user->set(rec::couple::user::OTHER_END_REASON, String("his"));
        c->user->set(rec::couple::user::OTHER_COUPLE_TYPE, String("church"));
        pl->setChanged(false);
    }
};

}  // namespace

TEST(PICouple, ShowsTypeAndPartnersAndSavesTheType) {
    Wedding f;
    Ref<PA> half = f.couple(nullptr, f.ann.get());
    half->setObjInt(rec::couple::slot::MALE_PARTNER, 777);
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(2);
    w.form->loadInfo(f.pl, f.c);
    EXPECT_EQ(w.text(PI::ea1), "married");
    EXPECT_EQ(w.text(PI::other1), "church");
    EXPECT_EQ(w.text(PI::maleid), std::to_string(f.tom->iid));
    EXPECT_EQ(w.text(PI::malename), "Grey, Tom");
    EXPECT_EQ(w.text(PI::femalename), "Brown, Ann");
    w.form->loadInfo(f.pl, half);
    EXPECT_EQ(w.text(PI::maleid), "777");
    EXPECT_EQ(w.text(PI::malename), "(not found)");
    EXPECT_EQ(w.text(PI::femalename), "Brown, Ann");
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(
        w.text(PI::ea1) + "|" + w.text(PI::maleid) + "|" + w.text(PI::malename) + "|" + w.text(PI::femaleid),
        "unset|0|(not found)|0");
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());

    w.form->loadInfo(f.pl, f.c);
    w.typeInto(PI::other1, u" by banns  ");
    w.form->combo(PI::ea1)->setSelectedIndex(3);
    EXPECT_EQ(w.form->saveInfo(f.c), f.c);
    EXPECT_EQ(f.c->type2, 3);
    EXPECT_EQ(u8(f.c->user->get(rec::couple::user::OTHER_COUPLE_TYPE)), "by banns");
    EXPECT_EQ(w.text(PI::other1), "by banns");
    EXPECT_EQ(f.c->peekIntValue(rec::couple::slot::MALE_PARTNER), f.tom->iid) << "partners are never written";
}

TEST(PIMarriage, ShowsDatesLocationAndEndReason) {
    Wedding f;
    std::string before = dumpStore(*f.pl);
    FormWindow w(10);
    for (int twice = 0; twice < 2; ++twice) {
        w.form->loadInfo(f.pl, f.marriage);
        EXPECT_EQ(w.text(PI::sdate1), "1875-06-01") << "the global event's date stands in";
        EXPECT_EQ(w.text(PI::snarrative1), "at noon");
        EXPECT_EQ(w.text(PI::edate1type), "on or before");
        EXPECT_EQ(w.text(PI::edate1), "1890--");
        EXPECT_EQ(w.text(PI::name1), "St Mary") << "no description: the first address line";
        EXPECT_EQ(w.text(PI::endreason), "death");
        EXPECT_EQ(w.text(PI::other1), "his");
    }
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());
    // Its own narrative keeps the marriage's own (empty) date; a description wins over lines.
    f.marriage->editSdp().narrative1 = chars("in spring");
    f.church->user->set(rec::globaladdress::user::DESCRIPTION, String("Kew church"));
    w.form->loadInfo(f.pl, f.marriage);
    EXPECT_EQ(w.text(PI::sdate1) + "|" + w.text(PI::snarrative1), "--|in spring");
    EXPECT_EQ(w.text(PI::name1), "Kew church");
    // A place as a GEDCOM file gives it (its PLAC text alone): that text.
    Ref<PA> place = f.address("", {});
    place->user->set(rec::globaladdress::user::GEDCOM_PLAC, String("Chapel Royal,St. James Palace,England"));
    f.global->fwdiid = place->iid;
    w.form->loadInfo(f.pl, f.marriage);
    EXPECT_EQ(w.text(PI::name1), "Chapel Royal,St. James Palace,England");
    f.global->fwdiid = f.church->iid;
    // No global event: no location. No record: empty dates, "unset" qualifiers and reason.
    f.marriage->fwdiid = 0;
    w.form->loadInfo(f.pl, f.marriage);
    EXPECT_EQ(w.text(PI::name1), "");
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(w.text(PI::sdate1type) + "|" + w.text(PI::sdate1) + "|" + w.text(PI::endreason),
              "unset|--|unset");
    EXPECT_FALSE(w.form->combo(PI::endreason)->isEnabled()) << "no couple: nowhere to save an end reason";
    EXPECT_FALSE(w.form->entry(PI::other1)->isEditable());
    w.form->loadInfo(f.pl, f.marriage);
    EXPECT_TRUE(w.form->combo(PI::endreason)->isEnabled());
    EXPECT_TRUE(w.form->entry(PI::other1)->isEditable());
    w.form->setEditable(false);
    w.form->loadInfo(f.pl, f.marriage);
    EXPECT_FALSE(w.form->combo(PI::endreason)->isEnabled()) << "view-only stays view-only";
}

TEST(PIMarriage, SavesTheEndReasonIntoTheCoupleOnly) {
    Wedding f;
    FormWindow w(10);
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, f.marriage);
    EXPECT_FALSE(w.form->date(PI::sdate1)->part(0)->isEditable()) << "marriage dates are shown, not saved";
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable());
    w.form->combo(PI::endreason)->setSelectedIndex(rec::code::coupleend::DIVORCE);
    w.typeInto(PI::other1, u" court ");
    std::string eventBefore = dump(*f.marriage);
    EXPECT_EQ(w.form->saveInfo(f.marriage), f.c) << "the couple is the record written";
    EXPECT_EQ(f.c->type3, rec::code::coupleend::DIVORCE);
    EXPECT_EQ(u8(f.c->user->get(rec::couple::user::OTHER_END_REASON)), "court");
    EXPECT_EQ(dump(*f.marriage), eventBefore);
}

TEST(PIMarriage, AFirstReferrerThatIsNotTheCoupleIsNeitherShownNorWritten) {
    Wedding f;
    // The event was shared first with the husband: his birth type and appellation are not the
    // couple's end reason and text.
    f.marriage->editRefby().addAtFront(f.tom->iid);
    f.tom->type3 = 1;
    f.tom->user->set(rec::person::user::APPELLATION, String("Mr"));
    std::string before = dumpStore(*f.pl);
    FormWindow w(10);
    w.form->loadInfo(f.pl, f.marriage);
    EXPECT_EQ(w.text(PI::endreason) + "|" + w.text(PI::other1), "unset|");
    w.form->combo(PI::endreason)->setSelectedIndex(rec::code::coupleend::DIVORCE);
    EXPECT_EQ(w.form->saveInfo(f.marriage), nullptr);
    EXPECT_EQ(dumpStore(*f.pl), before);
}
