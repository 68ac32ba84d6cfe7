// tests/app/forms/PI_address_layouts_test.cpp - the private address (layout 6) and global address (13).
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

// Loading is checked first, by comparing store dumps taken before and after it, and only then are
// edits and saving checked. The record has distinct values in its type fields, user lines and
// dates, so a value shown in the wrong cell makes a comparison fail.
TEST(PIPrivateAddress, ShowsAndSavesEveryValue) {
    Family f;
    Ref<PA> ann = f.person("Brown", "Ann");
    // The text given here is expected in name1, and saving writes that cell to the LOCATION user
    // line.
    Ref<PA> home = f.attribute(u'N', rec::person::slot::PRIVATE_ADDRESSES, *ann, "12 Kew Green");
    namespace u = rec::privateaddress::user;
    // In this layout ea2 shows type2 and ea1 shows type3, so the 1 set here is expected as
    // "general locality" in ea2.
    home->type2 = 1;
    home->type3 = rec::code::addr1type::MAIN_RESIDENCE;
    // No cell shows this value; it is set so that the end of the test can tell whether saving
    // overwrote it.
    home->type4 = 5;
    home->type5 = rec::code::nameuse::YES;
    home->user->set(u::OTHER_CATEGORY, String("village"));
    home->user->set(u::OTHER_TYPE, String("rented"));
    home->user->set(u::CAUSE, String("marriage"));
    home->editSdp().date1 = chars("1926--");
    home->editEdp().narrative1 = chars("until the war");
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(6);
    // The second pass loads over cells that are already filled, so text that was appended instead
    // of replaced would show up.
    for (int twice = 0; twice < 2; ++twice) {
        w.form->loadInfo(f.pl, home);
        EXPECT_EQ(
            cells(w, {PI::id, PI::ea2, PI::other2, PI::ea1, PI::other3, PI::name1, PI::nuse}),
            std::to_string(home->iid) + "|general locality|village|main residence|rented|12 Kew Green|yes");
        EXPECT_EQ(cells(w, {PI::sdate1, PI::enarrative1, PI::name2}), "1926--|until the war|marriage");
    }
    EXPECT_EQ(dumpStore(*f.pl), before);
    // A null record empties the form: the id becomes 0, the three combos "unset", the texts empty
    // and the start date "--".
    w.form->loadInfo(f.pl, nullptr);
    EXPECT_EQ(cells(w, {PI::id, PI::ea2, PI::ea1, PI::nuse, PI::name1, PI::sdate1, PI::snarrative2}),
              "0|unset|unset|unset||--|");

    // The null load emptied the cells, so the record has to be loaded again before editing.
    w.form->loadInfo(f.pl, home);
    // The outer spaces are deliberate: saving trims this cell to "14 Kew Green", while the
    // narrative typed below keeps its spaces as " spring ".
    w.typeInto(PI::name1, u"  14 Kew Green  ");
    w.typeInto(PI::other3, u"owned");
    w.typeInto(PI::name2, u"work");
    w.typeInto(PI::snarrative1, u" spring ");
    w.form->combo(PI::ea2)->setSelectedIndex(rec::code::addrcat::OTHER);
    w.form->combo(PI::nuse)->setSelectedIndex(rec::code::nameuse::NO);
    // A save that writes returns the record it was given; the global address test covers the
    // nullptr result of an unedited form.
    EXPECT_EQ(w.form->saveInfo(home), home);
    EXPECT_EQ(u8(home->user->get(u::LOCATION)), "14 Kew Green");
    // The trimming also reaches the cell on screen, not just the stored line.
    EXPECT_EQ(w.text(PI::name1), "14 Kew Green");
    EXPECT_EQ(u8(home->user->get(u::OTHER_TYPE)), "owned");
    EXPECT_EQ(u8(home->user->get(u::CAUSE)), "work");
    EXPECT_EQ(u8(home->sdp->narrative1), " spring ");
    EXPECT_EQ(u8(home->sdp->date1), "1926--");
    // date2 was never set or typed, and is stored as "--" after the save.
    EXPECT_EQ(u8(home->sdp->date2), "--");
    EXPECT_EQ(home->type2, rec::code::addrcat::OTHER);
    EXPECT_EQ(home->type3, rec::code::addr1type::MAIN_RESIDENCE);
    EXPECT_EQ(home->type5, rec::code::nameuse::NO);
    EXPECT_EQ(home->type4, 5) << "type4 is not this layout's";
}

// Here ea1 shows type2 and ea2 shows an integer kept in an object slot, the reverse of the private
// address layout's use of ea2 for type2.
TEST(PIGlobalAddress, ShowsAndSavesEveryValueAndTheTypeSlot) {
    Family f;
    Ref<PA> church = f.address("St Mary's, Kew", {"Kew Green"});
    namespace u = rec::globaladdress::user;
    church->type2 = rec::code::addrcat::GENERAL_LOCALITY;
    church->type4 = rec::code::exclusive::EXCLUSIVE;
    church->setObjInt(rec::globaladdress::slot::ADDRESS_TYPE, 3);
    const std::pair<int, const char*> texts[] = {
        {u::MAP_OS_REF, "TQ 187 775"},     {u::LATITUDE, "N-51-28-44"},   {u::LONGITUDE, "W-000-17-18"},
        {u::SHORT_FORM, "St Mary's"},      {u::OTHER_CATEGORY, "parish"}, {u::GEDCOM_PLAC, "Kew, Surrey"},
        {u::MAP_UTM_REF, "30U 690 5707"},  {u::OTHER_MAP_REF, "sheet 7"}, {u::OTHER_TYPE, "church"},
        {u::GEDCOM_FORM, "Parish, County"}};
    for (auto [line, text] : texts) church->user->set(line, String(text));
    f.pl->setChanged(false);
    std::string before = dumpStore(*f.pl);
    FormWindow w(13, nullptr, 900, 700);
    w.form->loadInfo(f.pl, church);
    EXPECT_EQ(cells(w, {PI::ea1, PI::other1, PI::other2, PI::name1, PI::shortdesc, PI::name4, PI::name5}),
              "general locality|parish|church|St Mary's, Kew|St Mary's|Kew, Surrey|Parish, County");
    EXPECT_EQ(cells(w, {PI::name2, PI::name3utm, PI::name3mapother, PI::name3lati, PI::name3long, PI::exc}),
              "TQ 187 775|30U 690 5707|sheet 7|N-51-28-44|W-000-17-18|exclusive");
    // The combo's index is the slot's number itself, so the 3 stored above selects entry 3.
    EXPECT_EQ(w.form->combo(PI::ea2)->getSelectedIndex(), 3);
    EXPECT_EQ(dumpStore(*f.pl), before);
    // A new address has no type slot: "unset" shown, no slot made.
    Ref<PA> fresh = f.address("", {});
    f.pl->setChanged(false);
    // This dump is compared after loading and again after an unedited save, so a slot created by
    // either would be noticed.
    std::string freshBefore = dump(*fresh);
    w.form->loadInfo(f.pl, fresh);
    EXPECT_EQ(cells(w, {PI::ea2, PI::name3lati, PI::name3long}), "unset|---|---");
    EXPECT_EQ(dump(*fresh), freshBefore);

    w.form->loadInfo(f.pl, church);
    w.typeInto(PI::name5, u" Parish ");
    w.typeInto(PI::name3utm, u"30U");
    w.form->position(PI::name3lati)->setText(String("S-33-51-35"));
    w.form->combo(PI::ea2)->setSelectedIndex(rec::code::addr2type::OTHER);
    w.form->combo(PI::exc)->setSelectedIndex(1);
    // Neither field is edited here, so their values are kept to show that saving leaves them
    // alone.
    int type3 = church->type3, type5 = church->type5;
    EXPECT_EQ(w.form->saveInfo(church), church);
    EXPECT_EQ(u8(church->user->get(u::GEDCOM_FORM)), "Parish");
    EXPECT_EQ(u8(church->user->get(u::MAP_UTM_REF)), "30U");
    EXPECT_EQ(u8(church->user->get(u::LATITUDE)), "S-33-51-35");
    // The longitude was not edited, yet it must survive a save that rewrites the latitude beside
    // it.
    EXPECT_EQ(u8(church->user->get(u::LONGITUDE)), "W-000-17-18");
    EXPECT_EQ(church->peekIntValue(rec::globaladdress::slot::ADDRESS_TYPE), rec::code::addr2type::OTHER);
    // The selected index 1 is stored unchanged as the code.
    EXPECT_EQ(church->type4, 1);
    EXPECT_EQ(church->type3, type3);
    EXPECT_EQ(church->type5, type5);
    EXPECT_EQ(church->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->size(), 1) << "lines untouched";
    // Saved untouched, the form writes nothing; once a cell is edited, the empty position
    // fields save "---".
    w.form->loadInfo(f.pl, fresh);
    EXPECT_EQ(w.form->saveInfo(fresh), nullptr);
    EXPECT_EQ(dump(*fresh), freshBefore);
    // One edit in an unrelated cell is enough to make the save write the untouched cells too,
    // hence the "---" latitude; the type, still unset, reads as 0.
    w.typeInto(PI::name5, u"Parish");
    w.form->saveInfo(fresh);
    EXPECT_EQ(u8(fresh->user->get(u::LATITUDE)), "---");
    EXPECT_EQ(fresh->peekIntValue(rec::globaladdress::slot::ADDRESS_TYPE), 0);
}
