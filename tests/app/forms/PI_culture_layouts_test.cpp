// tests/app/forms/PI_culture_layouts_test.cpp - the education and occupation (5) and nationality and religion
// (7) layouts.
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

namespace {
Ref<PA> career(Family& f, char16_t type, PA& p) {
    Ref<PA> r = f.attribute(
        type, type == u'L' ? rec::person::slot::EDUCATIONS : rec::person::slot::OCCUPATIONS, p, "Weaver");
    r->user->set(rec::career::user::ROLE, String("master"));
    r->user->set(rec::career::user::TYPE, String("trade"));
    r->editEdp().date1 = chars("1880--");
    return r;
}
}  // namespace

TEST(PICareer, EducationAndOccupationShowAndSaveAlike) {
    Family f;
    Ref<PA> p = f.person("Brown", "Ann");
    Ref<PA> l = career(f, u'L', *p), m = career(f, u'M', *p);
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(5);
    std::string seen[2];
    for (int i = 0; i < 2; ++i) {
        w.form->loadInfo(f.pl, i == 0 ? l : m);
        seen[i] = w.text(PI::name3) + "|" + w.text(PI::name1) + "|" + w.text(PI::name2) + "|" +
                  w.text(PI::nuse) + "|" + w.text(PI::edate1);
    }
    EXPECT_EQ(seen[0], "trade|Weaver|master|yes|1880--");
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());
    for (const Ref<PA>& r : {l, m}) {
        w.form->loadInfo(f.pl, r);
        w.typeInto(PI::name1, u" Spinner ");
        w.typeInto(PI::name2, u"journeyman");
        w.typeInto(PI::name3, u"craft");
        w.form->combo(PI::nuse)->setSelectedIndex(rec::code::nameuse::NO);
        w.form->saveInfo(r);
        EXPECT_EQ(u8(r->user->get(rec::career::user::DESCRIPTION)) + "|" +
                      u8(r->user->get(rec::career::user::ROLE)) + "|" +
                      u8(r->user->get(rec::career::user::TYPE)),
                  "Spinner|journeyman|craft");
        EXPECT_EQ(r->type3, rec::code::nameuse::NO);
        EXPECT_EQ(r->user->size(), rec::career::user::COUNT);
    }
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(w.text(PI::nuse), "unset");
    EXPECT_EQ(w.form->emptyRecord()->type, u'L');
}

TEST(PICulture, TheCommunityRowFollowsTheRecordShown) {
    Family f;
    Ref<PA> p = f.person("Brown", "Ann");
    Ref<PA> k = f.attribute(u'K', rec::person::slot::RELIGIONS, *p, "Society of Friends");
    k->user->set(rec::culture::user::ABBREVIATION, String("Quaker"));
    k->user->set(rec::culture::user::COMMUNITY, String("Kew meeting"));
    k->user->set(rec::culture::user::OTHER_CATEGORY, String("plain"));
    k->type4 = 1;
    Ref<PA> j = f.attribute(u'J', rec::person::slot::NATIONALITIES, *p, "British");
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(7);
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_TRUE(w.form->widget(PI::fulldesc)->isVisible()) << "an empty culture form is a religion";
    w.form->loadInfo(f.pl, k);
    w.layOut();
    int categoryY = w.form->widget(PI::ea1)->getY();
    EXPECT_TRUE(w.form->widget(PI::lab1)->isVisible());
    EXPECT_EQ(w.text(PI::name1) + "|" + w.text(PI::shortdesc) + "|" + w.text(PI::fulldesc) + "|" +
                  w.text(PI::other1),
              "Society of Friends|Quaker|Kew meeting|plain");
    w.h.focus(w.form->widget(PI::fulldesc));
    w.form->loadInfo(f.pl, j);
    w.layOut();
    EXPECT_EQ(w.h.rootPane()->getCurrentFocussedRecord(), w.form->widget(PI::name1))
        << "the focus left the hidden row";
    EXPECT_FALSE(w.form->widget(PI::lab1)->isVisible());
    EXPECT_FALSE(w.form->widget(PI::fulldesc)->isVisible());
    EXPECT_EQ(w.text(PI::fulldesc), "");
    EXPECT_EQ(w.form->widget(PI::ea1)->getY(), categoryY) << "the rows below keep their place";
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());
    // A nationality keeps its four lines; a religion's community is saved trimmed.
    w.form->saveInfo(j);
    EXPECT_EQ(j->user->size(), rec::culture::user::NATIONALITY_COUNT);
    w.form->loadInfo(f.pl, k);
    EXPECT_TRUE(w.form->widget(PI::fulldesc)->isVisible());
    w.typeInto(PI::fulldesc, u"  Kew  ");
    w.form->combo(PI::ea1)->setSelectedIndex(2);
    w.form->saveInfo(k);
    EXPECT_EQ(u8(k->user->get(rec::culture::user::COMMUNITY)), "Kew");
    EXPECT_EQ(k->type4, 2);
}
