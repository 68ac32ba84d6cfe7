// tests/app/forms/PI_person_layouts_test.cpp - the person summary (layout 1) and a person's couple (layout
// 3).
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

namespace {

/// Ann Brown, born on the date of her birth's global event, with a title, a married name, the
/// four attributes and a main residence.
struct AnnBrown : Family {
    // Made before the constructor body runs, because the body hangs the further records on this
    // person.
    Ref<PA> ann = person("Brown", "Ann", rec::code::sex::FEMALE);
    AnnBrown() {
        Ref<PA> known = name(u'G', rec::person::slot::FORENAMES, *ann, "Nancy");
        known->type4 = rec::code::knownas::YES;
        name(u'H', rec::person::slot::SURNAMES, *ann, "Smith", rec::code::surnametype::MARRIAGE);
        name(u'I', rec::person::slot::TITLES, *ann, "Dr", rec::code::titlepos::PRE_FIX);
        attribute(u'J', rec::person::slot::NATIONALITIES, *ann, "British");
        attribute(u'K', rec::person::slot::RELIGIONS, *ann, "Quaker");
        attribute(u'L', rec::person::slot::EDUCATIONS, *ann, "Girton");
        attribute(u'M', rec::person::slot::OCCUPATIONS, *ann, "Teacher");
        Ref<PA> g = globalEvent("1900-03-05");
        // The person's own birth event gets no date (nullptr). The date has to come from the
        // global event g, and the date checks in the tests rely on that.
        event(*ann, rec::person::slot::BIRTH_EVENT, nullptr, g.get());
        Ref<PA> home = address("Home", {"1 High Street", "Kew"});
        Ref<PA> n = pl->createFastMode(nullptr, u'N');
        // The link record points forward to the address by fwdiid and back to the person through
        // its refby list. The person's address list then names the link, not the address itself.
        n->fwdiid = home->iid;
        n->type5 = rec::code::nameuse::YES;
        n->type3 = rec::code::addr1type::MAIN_RESIDENCE;
        n->editRefby().add(ann->iid);
        ann->getObjIds(rec::person::slot::PRIVATE_ADDRESSES)->add(n->iid);
        ann->user->set(rec::person::user::APPELLATION, String("Mrs"));
        // Resets the mark that building the records may have set, so that a later isChanged()
        // speaks only of what the form did.
        pl->setChanged(false);
    }
};

}  // namespace

TEST(PIPersonSummary, ShowsThePersonAndLeavesItAsItWas) {
    AnnBrown f;
    FrameSettings::surnameupper() = false;
    FormWindow w(1);
    std::string before = dumpStore(*f.pl);
    // The second pass loads over widgets that are already filled, so text left over or added twice
    // would show up as a difference.
    for (int twice = 0; twice < 2; ++twice) {
        w.form->loadInfo(f.pl, f.ann);
        EXPECT_EQ(w.text(PI::esname), "Brown, Ann \"Nancy\"");
        // The stored 1900-03-05 comes out with an ordinal day, a short month and the year. Ann has
        // no death event, so name5 stays empty.
        EXPECT_EQ(w.text(PI::name4), "b. 5th Mar 1900");
        EXPECT_EQ(w.text(PI::name5), "");
        EXPECT_EQ(w.text(PI::eknownas), "Nancy");
        // The title positions are joined by " / " and empty ones keep their separators: with only
        // the PRE_FIX title set, "Dr" is followed by two blanks.
        EXPECT_EQ(w.text(PI::etitle), "Dr /  / ");
        EXPECT_EQ(w.text(PI::enarr), "Smith");
        EXPECT_EQ(w.text(PI::name1), "Mrs");
        EXPECT_EQ(w.text(PI::esex), "female");
        EXPECT_EQ(w.text(PI::enationality), "British");
        EXPECT_EQ(w.text(PI::ereligion), "Quaker");
        EXPECT_EQ(w.text(PI::eeducation), "Girton");
        EXPECT_EQ(w.text(PI::eoccupation), "Teacher");
        // Only the first of the address's two lines is shown; "Kew" is left out.
        EXPECT_EQ(w.text(PI::eaddress), "1 High Street");
    }
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());
    // The setting is shared by the whole process and a new load picks it up. Without the reset at
    // the end, later tests would see surnames in capitals.
    FrameSettings::surnameupper() = true;
    w.form->loadInfo(f.pl, f.ann);
    EXPECT_EQ(w.text(PI::esname), "BROWN, Ann \"Nancy\"");
    FrameSettings::surnameupper() = false;
}

TEST(PIPersonSummary, NamesDatesAndEmptyCells) {
    Family f;
    // A missing surname shows as "(none)" beside a forename, but with both names missing the cell
    // is empty.
    Ref<PA> onlyForename = f.person(nullptr, "John");
    Ref<PA> nobody = f.person(nullptr, nullptr);
    Ref<PA> undated = f.person("Grey", nullptr);
    // A birth event without a date still yields the prefix "b. ", whereas a person without the
    // event gets an empty cell. The partial date "1950--" shows its year alone.
    f.event(*undated, rec::person::slot::BIRTH_EVENT, nullptr);
    f.event(*undated, rec::person::slot::DEATH_EVENT, "1950--");
    FormWindow w(1);
    w.form->loadInfo(f.pl, onlyForename);
    EXPECT_EQ(w.text(PI::esname), "(none), John");
    EXPECT_EQ(w.text(PI::etitle), " /  / ");
    w.form->loadInfo(f.pl, nobody);
    EXPECT_EQ(w.text(PI::esname), "");
    EXPECT_EQ(w.text(PI::name4), "");
    w.form->loadInfo(f.pl, undated);
    EXPECT_EQ(w.text(PI::name4), "b. ");
    EXPECT_EQ(w.text(PI::name5), "d. 1950");
    // No record: the empty person, sex "unset".
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(w.text(PI::esname), "");
    EXPECT_EQ(w.text(PI::esex), "unset");
    EXPECT_EQ(w.form->shownRecord()->iid, 0);
}

TEST(PIPersonSummary, SavesAppellationAndSexOnly) {
    AnnBrown f;
    FormWindow w(1);
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, f.ann);
    EXPECT_FALSE(w.form->entry(PI::name4)->isEditable());
    EXPECT_FALSE(w.form->entry(PI::name5)->isEditable());
    // Drops anything heard while switching and loading, so that the count below starts with the
    // typing.
    w.recorder->clear();
    w.typeInto(PI::name1, u"  Lady Ann ");
    // The typed text has 11 characters, counting two leading spaces and one trailing one, so 1 +
    // 11 = 12 signals. The combo box is set afterwards to stay out of this count.
    EXPECT_EQ(w.recorder->codes().size(), 1u + 11u) << "a clear, then one signal per character";
    w.form->combo(PI::esex)->setSelectedIndex(rec::code::sex::MALE);
    // Taken after the edits but before the save, while the record still holds "Mrs" and FEMALE.
    // Putting those two values back at the end must give this same dump, which shows that the save
    // touched nothing else.
    std::string others = dumpStore(*f.pl);
    EXPECT_EQ(w.form->saveInfo(f.ann), f.ann);
    EXPECT_EQ(u8(f.ann->user->get(rec::person::user::APPELLATION)), "Lady Ann");
    EXPECT_EQ(w.text(PI::name1), "Lady Ann");
    EXPECT_EQ(f.ann->type2, rec::code::sex::MALE);
    EXPECT_EQ(u8(f.ann->user->get(rec::STAMP)), "") << "the host stamps the record";
    EXPECT_FALSE(f.pl->isChanged()) << "the host sends the change";
    // Only the person's two values changed.
    f.ann->user->set(rec::person::user::APPELLATION, String("Mrs"));
    f.ann->type2 = rec::code::sex::FEMALE;
    EXPECT_EQ(dumpStore(*f.pl), others);
}

TEST(PIPersonSummary, LongTextsAreNotCutSilently) {
    Family f;
    std::string longName(600, 'x');
    // The 600-character surname passes the limit of 511, so a message replaces the whole name. The
    // 120-character appellation is cut to 100 in its field, and its full length goes to the log.
    Ref<PA> p = f.person(longName.c_str(), "Ann");
    std::string appellation(120, 'a');
    p->user->set(rec::person::user::APPELLATION, String(appellation.c_str()));
    FormWindow w(1);
    testing::internal::CaptureStdout();
    w.form->loadInfo(f.pl, p);
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(w.text(PI::esname), "(too long to show: more than 511 characters)");
    EXPECT_EQ(w.text(PI::name1), appellation.substr(0, 100));
    EXPECT_NE(logged.find("120 characters"), std::string::npos) << logged;
    // Saved untouched, the appellation keeps all its characters; edited, it is what was typed.
    w.form->saveInfo(p);
    // Writing back the 100 visible characters would lose 20, so a field nobody edited must leave
    // the stored value alone.
    EXPECT_EQ(u8(p->user->get(rec::person::user::APPELLATION)), appellation);
    w.form->loadInfo(f.pl, p);
    w.form->entry(PI::name1)->setChars(chars("short"));
    w.form->saveInfo(p);
    EXPECT_EQ(u8(p->user->get(rec::person::user::APPELLATION)), "short");
}

TEST(PICoupleSummary, ShowsBothPartnersAndTheChildCount) {
    AnnBrown f;
    Ref<PA> tom = f.person("Grey", "Tom", rec::code::sex::MALE);
    Ref<PA> gTom = f.globalEvent("1898-12-01");
    f.event(*tom, rec::person::slot::BIRTH_EVENT, nullptr, gTom.get());
    Ref<PA> c = f.couple(tom.get(), f.ann.get());
    c->getObjIds(rec::couple::slot::CHILDREN);  // an empty child list
    Ref<PA> lonely = f.couple(nullptr, f.ann.get());
    lonely->setObjInt(rec::couple::slot::MALE_PARTNER, 4242);  // names no record
    std::string before = dumpStore(*f.pl);
    FormWindow w(3, nullptr, 600, 300, true, "Information");
    EXPECT_EQ(u8(w.form->getBorderText()), "Information");
    w.form->loadInfo(f.pl, c);
    EXPECT_EQ(w.text(PI::malename), "Grey");
    EXPECT_EQ(w.text(PI::malefnames), "Tom");
    // This layout shows dates in their stored form, unlike the person summary with its "5th Mar
    // 1900".
    EXPECT_EQ(w.text(PI::maledob), "1898-12-01");
    EXPECT_EQ(w.text(PI::femalename), "Brown");
    EXPECT_EQ(w.text(PI::femalefnames), "Ann \"Nancy\"");
    EXPECT_EQ(w.text(PI::femaledob), "1900-03-05");
    // A child list that exists but is empty counts as "0"; the couple without such a list gets an
    // empty cell below.
    EXPECT_EQ(w.text(PI::nchild), "0");
    w.form->loadInfo(f.pl, lonely);
    // The three texts are joined so that one comparison proves them all empty: a partner id that
    // finds no record leaves blanks and does not stop the load.
    EXPECT_EQ(w.text(PI::malename) + w.text(PI::malefnames) + w.text(PI::maledob), "");
    EXPECT_EQ(w.text(PI::femalename), "Brown");
    EXPECT_EQ(w.text(PI::nchild), "");
    FrameSettings::surnameupper() = true;
    w.form->loadInfo(f.pl, c);
    EXPECT_EQ(w.text(PI::malename) + "/" + w.text(PI::femalename), "GREY/BROWN");
    FrameSettings::surnameupper() = false;
    EXPECT_EQ(dumpStore(*f.pl), before) << "no partner holder is made by showing the couple";
    // Nothing to save: the couple stays as it was.
    EXPECT_EQ(w.form->saveInfo(c), nullptr);
    EXPECT_EQ(dumpStore(*f.pl), before);
}
