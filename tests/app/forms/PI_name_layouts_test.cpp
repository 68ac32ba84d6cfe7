// tests/app/forms/PI_name_layouts_test.cpp - the forename, surname and title layouts, the date block and the
// name groups.
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

namespace {

struct Names : Family {
    // The person has to be declared first: members are initialised in the order of declaration,
    // and the three names below use *p.
    Ref<PA> p = person(nullptr, nullptr);
    // The last argument ends up in type5, a set of name groups held as bits. 5 is 1 + 4, shown as
    // "default + 3"; the title's 2 is shown as "2".
    Ref<PA> g = name(u'G', rec::person::slot::FORENAMES, *p, "Ann", rec::code::forenametype::NICKNAME, 5);
    Ref<PA> h = name(u'H', rec::person::slot::SURNAMES, *p, "Robertson", rec::code::surnametype::MARRIAGE, 1);
    Ref<PA> t = name(u'I', rec::person::slot::TITLES, *p, "Dr", rec::code::titlepos::POST_FIX, 2);
    Names() {
        g->user->set(rec::forename::user::OTHER_FORENAME_TYPE, String("pet"));
        g->user->set(rec::forename::user::OTHER_SURNAME_REF, String("ref"));
        g->type4 = rec::code::knownas::YES;
        g->setObjInt(rec::forename::slot::SURNAME_REF, 2);
        g->setObjInt(rec::forename::slot::SEX, rec::code::sex::FEMALE);
        // Start dates are given in full while the end dates are left unset, so filled and empty
        // date cells are tested together.
        g->editSdp() = RB(RB::ABT, chars("1850-03-"), chars("spring"), RB::TO, chars("1851--"), chars(""));
        h->user->set(rec::surname::user::PREFIX, String("van"));
        h->user->set(rec::surname::user::OTHER_STRUCTURE, String("struct"));
        h->user->set(rec::surname::user::OTHER_SURNAME_TYPE, String("by marriage"));
        h->type4 = 1;
        h->setObjInt(rec::surname::slot::STRUCTURE, 1);
        t->user->set(rec::title::user::FULL_VERSION, String("Doctor of Letters"));
        t->user->set(rec::title::user::OTHER_POSITION, String("after"));
        t->user->set(rec::title::user::OTHER_TITLE_TYPE, String("academic"));
        t->type4 = 1;
        pl->setChanged(false);
    }
};

/// The texts of the cells of a form, "field=text" per value cell in table order.
std::string shown(FormWindow& w, int layout) {
    std::string s;
    // Labels and cells without a field hold no value of the record, so they are passed over.
    // Walking the layout's own table means a cell added there is compared as well.
    for (const PI::Cell& c : PI::cells(PI::Layout(layout)))
        if (c.field != PI::NONE && c.kind != PI::LABEL)
            s += std::to_string(c.field) + "=" + w.text(c.field) + ";";
    return s;
}

}  // namespace

TEST(PIForename, ShowsEveryCellAndSavesEveryValue) {
    Names f;
    std::string before = dumpStore(*f.pl);
    FormWindow w(4);
    w.form->loadInfo(f.pl, f.g);
    std::string first = shown(w, 4);
    w.form->loadInfo(f.pl, f.g);
    EXPECT_EQ(shown(w, 4), first) << "a second show is the same";
    EXPECT_EQ(w.text(PI::id), std::to_string(f.g->iid));
    EXPECT_EQ(w.text(PI::name1), "Ann");
    EXPECT_EQ(w.text(PI::ea1), "nickname");
    EXPECT_EQ(w.text(PI::other1), "pet");
    EXPECT_EQ(w.text(PI::other2), "ref");
    // Names() sets no type3 for this record, and the cell still reads "yes". The save below stores
    // NO there.
    EXPECT_EQ(w.text(PI::nuse), "yes");
    EXPECT_EQ(w.text(PI::ngrp), "default + 3");
    EXPECT_EQ(w.text(PI::nknownas), "yes");
    EXPECT_EQ(w.text(PI::assoc), "female");
    EXPECT_EQ(w.text(PI::sdate1type), "circa");
    EXPECT_EQ(w.text(PI::sdate1), "1850-03-");
    EXPECT_EQ(w.text(PI::snarrative1), "spring");
    EXPECT_EQ(w.text(PI::sdate2), "1851--");
    // A date that was never set is shown as "--", its separators without any digits.
    EXPECT_EQ(w.text(PI::edate1), "--");
    EXPECT_EQ(dumpStore(*f.pl), before);
    EXPECT_FALSE(f.pl->isChanged());

    w.form->setEditable(true);
    w.typeInto(PI::name1, u"  Anne ");
    w.typeInto(PI::other1, u"x");
    w.typeInto(PI::other2, u"y ");
    w.typeInto(PI::snarrative1, u" late spring ");
    w.form->combo(PI::ea1)->setSelectedIndex(rec::code::forenametype::PSEUDONYM);
    w.form->combo(PI::surref)->setSelectedIndex(1);
    w.form->combo(PI::nuse)->setSelectedIndex(rec::code::nameuse::NO);
    w.form->combo(PI::nknownas)->setSelectedIndex(0);
    w.form->combo(PI::assoc)->setSelectedIndex(rec::code::sex::MALE);
    // The combo holds two choices, default and 3. Clearing them leaves index 1 as the sole choice,
    // and its bit, 1 << 1, is the 2 expected in type5.
    w.form->combo(PI::ngrp)->clearSelection();
    w.form->combo(PI::ngrp)->setSelectedIndex(1);
    w.form->combo(PI::edate1type)->setSelectedIndex(RB::BEF);
    w.form->date(PI::edate1)->setText(String("1900-01-02"));
    EXPECT_EQ(w.form->saveInfo(f.g), f.g);
    EXPECT_EQ(u8(f.g->user->get(rec::forename::user::NAME)), "Anne");
    // The save trims the cell on screen as well as the stored text, so the two agree afterwards.
    EXPECT_EQ(w.text(PI::name1), "Anne");
    EXPECT_EQ(u8(f.g->user->get(rec::forename::user::OTHER_FORENAME_TYPE)), "x");
    EXPECT_EQ(u8(f.g->user->get(rec::forename::user::OTHER_SURNAME_REF)), "y");
    EXPECT_EQ(f.g->type2, rec::code::forenametype::PSEUDONYM);
    EXPECT_EQ(f.g->type3, rec::code::nameuse::NO);
    EXPECT_EQ(f.g->type4, 0);
    EXPECT_EQ(f.g->type5, 2);
    EXPECT_EQ(f.g->peekIntValue(rec::forename::slot::SURNAME_REF), 1);
    EXPECT_EQ(f.g->peekIntValue(rec::forename::slot::SEX), rec::code::sex::MALE);
    EXPECT_EQ(u8(f.g->sdp->narrative1), " late spring ") << "narratives are saved as typed";
    // Partial dates that were not edited must survive the round trip through the date fields,
    // missing day or month included.
    EXPECT_EQ(u8(f.g->sdp->date1) + "|" + u8(f.g->sdp->date2), "1850-03-|1851--");
    EXPECT_EQ(f.g->edp->date1type, RB::BEF);
    EXPECT_EQ(u8(f.g->edp->date1) + "|" + u8(f.g->edp->date2), "1900-01-02|--")
        << "an empty date field saves --";
    // Fresh arrays: the field's text is not the record's line.
    EXPECT_FALSE(f.g->user->get(rec::forename::user::NAME).same(w.form->entry(PI::name1)->getChars()));
}

TEST(PISurname, SoundexFollowsTheTypingAndIsNeverStored) {
    Names f;
    FormWindow w(20);
    w.form->loadInfo(f.pl, f.h);
    EXPECT_EQ(w.text(PI::prefix), "van");
    EXPECT_EQ(w.text(PI::name1), "Robertson");
    // Soundex keeps the first letter and codes the later consonants: b is 1, r is 6 and t is 3,
    // which gives R163. The remaining letters no longer count once three digits are found.
    EXPECT_EQ(w.text(PI::sndx), "R163");
    EXPECT_EQ(w.text(PI::ea1), "marriage");
    EXPECT_EQ(w.text(PI::other1), "by marriage");
    EXPECT_EQ(w.text(PI::other2), "struct");
    EXPECT_EQ(w.text(PI::ngrp), "default");
    struct Step {
        const char16_t* typed;
        const char* code;
    } steps[] = {{u"R", "R000"}, {u"o", "R000"}, {u"b", "R100"}, {u"ert", "R163"}};
    w.typeInto(PI::name1, u"");
    // With no letter to begin from, the code is four spaces and not an empty text. A name starting
    // with a digit, such as "1ab", gives the same.
    EXPECT_EQ(w.text(PI::sndx), "    ");
    for (const Step& s : steps) {
        w.h.type(s.typed);
        EXPECT_EQ(w.text(PI::sndx), s.code) << u8(w.form->entry(PI::name1)->getText());
    }
    w.typeInto(PI::name1, u"1ab");
    EXPECT_EQ(w.text(PI::sndx), "    ");
    w.typeInto(PI::name1, u" Smith ");
    std::string before = dump(*f.h);
    w.form->saveInfo(f.h);
    EXPECT_EQ(u8(f.h->user->get(rec::surname::user::NAME)), "Smith") << "trimmed, no case change";
    EXPECT_EQ(w.text(PI::sndx), "S530");
    // Every user line is searched, since the code is derived from the name and must not turn up
    // anywhere among the stored texts.
    for (int i = 0; i < f.h->user->size(); ++i) EXPECT_NE(u8(f.h->user->get(i)), "S530");
    EXPECT_NE(dump(*f.h), before);
}

TEST(PITitle, ShowsAndSavesItsValues) {
    Names f;
    FormWindow w(21);
    w.form->loadInfo(f.pl, f.t);
    EXPECT_EQ(w.text(PI::name1), "Dr");
    EXPECT_EQ(w.text(PI::title), "Doctor of Letters");
    EXPECT_EQ(w.text(PI::ea1), "post-fix");
    EXPECT_EQ(w.text(PI::other1), "after");
    EXPECT_EQ(w.text(PI::other2), "academic");
    EXPECT_EQ(w.text(PI::ngrp), "2");
    w.typeInto(PI::title, u" Doctor ");
    // ea2 is stored in type4. The groups and the position in type5 and type2 were not edited and
    // have to keep their values.
    w.form->combo(PI::ea2)->setSelectedIndex(0);
    w.form->saveInfo(f.t);
    EXPECT_EQ(u8(f.t->user->get(rec::title::user::FULL_VERSION)), "Doctor");
    EXPECT_EQ(f.t->type4, 0);
    EXPECT_EQ(f.t->type5, 2);
    EXPECT_EQ(f.t->type2, rec::code::titlepos::POST_FIX);
}

TEST(PINameGroups, LoadShowAndSave) {
    struct Case {
        // Five bits are used, worth 1 to 16. Stored 48 is 32 + 16 and 32 is a higher bit alone,
        // yet both show "5" and are saved as 16. 64 shows "default" and is saved as 1, as is 0.
        int stored;
        const char* shown;
        int saved;
    } cases[] = {
        {0, "default", 1},
        {1, "default", 1},
        {5, "default + 3", 5},
        {32, "5", 16},
        {48, "5", 16},
        {64, "default", 1},
        {31, "default + 2 + 3 + 4 + 5", 31},
    };
    for (const Case& c : cases) {
        // A new fixture and window for each case keep the groups chosen in one from reaching the
        // next.
        Names f;
        f.h->type5 = static_cast<int8_t>(c.stored);
        std::string before = dump(*f.h);
        FormWindow w(20);
        w.form->loadInfo(f.pl, f.h);
        EXPECT_EQ(w.text(PI::ngrp), c.shown) << c.stored;
        EXPECT_EQ(dump(*f.h), before) << "showing a name in no group does not give it one";
        // Saved untouched, the form writes nothing; saved after an edit of another cell, the
        // groups as shown.
        EXPECT_EQ(w.form->saveInfo(f.h), nullptr);
        EXPECT_EQ(dump(*f.h), before) << "an untouched form writes nothing";
        w.typeInto(PI::name1, u"Smyth");
        w.form->saveInfo(f.h);
        EXPECT_EQ(f.h->type5, c.saved) << c.stored;
    }
    // Nothing chosen saves "default" and shows it again.
    Names f;
    FormWindow w(4);
    w.form->loadInfo(f.pl, f.g);
    w.form->combo(PI::ngrp)->clearSelection();
    // An empty selection counts as the default group, value 1, and asking for the grouping also
    // puts "default" back in the combo.
    EXPECT_EQ(w.form->getNameGrouping(), 1);
    EXPECT_EQ(w.text(PI::ngrp), "default");
    vexomir::BB none;
    EXPECT_EQ(u8(PI::displayValue(none)), "");
}

TEST(PINames, EmptyRecordsShowTheirDefaults) {
    for (int layout : {4, 20, 21}) {
        Family f;
        FormWindow w(layout);
        w.form->loadInfo(f.pl, nullptr);
        EXPECT_EQ(w.text(PI::id), "0") << layout;
        EXPECT_EQ(w.text(PI::nuse), "yes") << layout;
        EXPECT_EQ(w.text(PI::ngrp), "default") << layout;
        EXPECT_EQ(w.text(PI::ea1), "unset") << layout;
        EXPECT_EQ(w.text(PI::sdate1type), "unset") << layout;
        EXPECT_EQ(w.form->emptyRecord()->type5, 0) << "the empty record is not changed either";
    }
}
