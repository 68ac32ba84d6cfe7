// tests/app/forms/PI_archive_layouts_test.cpp - the archive (layout 15) and parentage (12) layouts.
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

TEST(PIArchive, ShowsItsParentAndSavesEveryValue) {
    Family f;
    namespace u = rec::archive::user;
    Ref<PA> office = f.pl->createFastMode(nullptr, u'X');
    office->user->set(u::NAME, String("Public Record Office"));
    Ref<PA> centre = f.pl->createFastMode(nullptr, u'X');
    centre->user->set(u::NAME, String("Surrey History Centre"));
    centre->user->set(u::DESCRIPTION, String("county archive"));
    centre->user->set(u::OWNER, String("the county"));
    centre->user->set(u::CONTACT, String("Woking"));
    centre->user->set(u::OTHER_OPERATOR_TYPE, String("council"));
    centre->user->set(u::OTHER_ACCESS, String("by appointment"));
    centre->type2 = 1;
    centre->type3 = 2;
    centre->type4 = 99;  // past the end of its list: the last entry
    centre->setObjInt(rec::archive::slot::PARENT_ARCHIVE, office->iid);
    Ref<PA> orphan = f.pl->createFastMode(nullptr, u'X');
    orphan->setObjInt(rec::archive::slot::PARENT_ARCHIVE, 4321);
    Ref<PA> top = f.pl->createFastMode(nullptr, u'X');
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(15, nullptr, 900, 600);
    w.form->loadInfo(f.pl, centre);
    EXPECT_EQ(w.text(PI::parid), std::to_string(office->iid) + " Public Record Office");
    EXPECT_EQ(cells(w, {PI::other1, PI::other2, PI::name1, PI::shortdesc, PI::name2, PI::name3, PI::exc}),
              "council|by appointment|Surrey History Centre|county archive|the county|Woking|unknown");
    w.form->loadInfo(f.pl, orphan);
    EXPECT_EQ(w.text(PI::parid), "4321") << "a parent the store does not hold: the id alone";
    w.form->loadInfo(f.pl, top);
    EXPECT_EQ(w.text(PI::parid), "");
    EXPECT_EQ(dumpStore(*f.pl), before);

    w.form->loadInfo(f.pl, centre);
    w.typeInto(PI::name3, u"  Goldsworth Road  ");
    w.typeInto(PI::enarrative2, u" closed ");
    w.form->combo(PI::ea2)->setSelectedIndex(1);
    EXPECT_EQ(w.form->saveInfo(centre), centre);
    EXPECT_EQ(u8(centre->user->get(u::CONTACT)), "Goldsworth Road");
    EXPECT_EQ(u8(centre->edp->narrative2), " closed ");
    EXPECT_EQ(centre->type3, 1);
    EXPECT_EQ(centre->type4, static_cast<int>(PA::getExclusiveList().length()) - 1);
    EXPECT_EQ(centre->peekIntValue(rec::archive::slot::PARENT_ARCHIVE), office->iid);
}

TEST(PIParentage, ShowsTheCoupleIdReadOnlyAndSavesTheRest) {
    Family f;
    namespace u = rec::parentage::user;
    Ref<PA> c = f.couple(nullptr, nullptr);
    Ref<PA> p = f.pl->createFastMode(nullptr, u'F');
    p->fwdiid = c->iid;
    p->type5 = rec::code::parentage::ADOPTED;
    p->user->set(u::OTHER_FEMALE_PARENTAGE, String("by deed"));
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(12);
    w.form->setEditable(true);
    w.form->loadInfo(f.pl, p);
    EXPECT_EQ(cells(w, {PI::name1, PI::ea1, PI::ea2, PI::other2, PI::nuse}),
              std::to_string(c->iid) + "|natural|adopted|by deed|yes");
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable());
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(cells(w, {PI::id, PI::name1, PI::ea1, PI::ea2, PI::nuse}), "0|0|natural|natural|yes")
        << "the empty parentage is a new one";
    EXPECT_EQ(dumpStore(*f.pl), before);

    w.form->loadInfo(f.pl, p);
    w.typeInto(PI::other1, u" step ");
    w.form->combo(PI::ea1)->setSelectedIndex(rec::code::parentage::STEP);
    w.form->combo(PI::nuse)->setSelectedIndex(rec::code::nameuse::NO);
    w.form->date(PI::sdate1)->setText(String("1930-01-01"));
    int fwd = p->fwdiid;
    EXPECT_EQ(w.form->saveInfo(p), p);
    EXPECT_EQ(u8(p->user->get(u::OTHER_MALE_PARENTAGE)), "step");
    EXPECT_EQ(p->type4, rec::code::parentage::STEP);
    EXPECT_EQ(p->type5, rec::code::parentage::ADOPTED);
    EXPECT_EQ(p->type3, rec::code::nameuse::NO);
    EXPECT_EQ(u8(p->sdp->date1), "1930-01-01");
    EXPECT_EQ(p->fwdiid, fwd);
}

TEST(PIArchive, AParentWithAHugeNameIsNotShownCutAndNothingFails) {
    Family f;
    Ref<PA> parent = f.pl->createFastMode(nullptr, u'X');
    parent->user->set(rec::archive::user::NAME, String(std::string(10000, 'k').c_str()));
    Ref<PA> child = f.pl->createFastMode(nullptr, u'X');
    child->setObjInt(rec::archive::slot::PARENT_ARCHIVE, parent->iid);
    child->user->set(rec::archive::user::NAME, String(std::string(10000, 'n').c_str()));
    f.pl->setChanged(false);
    FormWindow w(15);
    testing::internal::CaptureStdout();
    w.form->loadInfo(f.pl, child);
    w.form->saveInfo(child);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(w.text(PI::parid), "(too long to show: more than 511 characters)");
    EXPECT_EQ(child->user->get(rec::archive::user::NAME).length(), 10000) << "kept whole";
}
