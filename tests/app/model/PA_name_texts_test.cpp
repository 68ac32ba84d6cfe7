// tests/app/model/PA_name_texts_test.cpp - person name texts, titles, culture, address and couple texts.
#include <gtest/gtest.h>

#include "app/model/model_settings.h"
#include "tests/app/model/model_fixture.h"

namespace stirpola {

using testing::utf8;

// Surnames of one group are joined by a dash, and the forenames follow after a comma, the known-as
// one in quotes. The second group comes after two spaces in brackets. The upper-case form changes
// surnames only, so John and Jack keep their small letters.
TEST(PANames, FullNameWithGroupsAndKnownAs) {
    testing::Family f;
    auto p = f.person();
    f.surname(*p, "Smith");
    f.surname(*p, "Jones");
    f.forename(*p, "John");
    f.forename(*p, "Jack")->type4 = rec::code::knownas::YES;
    f.surname(*p, "Brown", 2);
    // One buffer serves all these calls without a reset, because each of these getters starts its
    // text afresh. The forms ending in 2 or 3 used further down append instead, so the tests reset
    // the buffer before them.
    BZ bz(512);
    EXPECT_EQ(utf8(PA::getFullName(f.pl, p.get(), bz)), "Smith-Jones, John \"Jack\"  [Brown]");
    EXPECT_EQ(utf8(PA::getFullNameUpper(f.pl, p.get(), bz)), "SMITH-JONES, John \"Jack\"  [BROWN]");
    EXPECT_EQ(utf8(PA::getKnownas(f.pl, p.get(), bz)), "Jack");
    EXPECT_EQ(utf8(PA::getFirstForename(f.pl, p.get(), bz)), "John");
    EXPECT_EQ(utf8(PA::getHeader(f.pl, p.get(), bz)),
              "PERSON " + std::to_string(p->iid) + "  Smith-Jones, John \"Jack\"  [Brown]");
}

TEST(PANames, EmptyAndPartialNames) {
    testing::Family f;
    auto nobody = f.person();
    BZ bz(512);
    EXPECT_EQ(utf8(PA::getFullName(f.pl, nobody.get(), bz)), "");
    EXPECT_EQ(utf8(PA::getSurname(f.pl, nobody.get(), bz)), "");
    EXPECT_EQ(utf8(PA::getHeader(f.pl, nobody.get(), bz)), "PERSON " + std::to_string(nobody->iid) + "  ");
    EXPECT_FALSE(nobody->peekIds(rec::person::slot::FORENAMES));  // the builders never make the slots
    auto fore = f.person();
    f.forename(*fore, "Ann");
    // "(none)" stands in for a surname only when the group has a forename; a person with no names
    // at all gives the empty text.
    EXPECT_EQ(utf8(PA::getFullName(f.pl, fore.get(), bz)), "(none), Ann");
    auto g2 = f.person();
    f.forename(*g2, "Bo", 2);
    // With nothing in the first group, the bracketed part stands alone, without the two spaces
    // before it.
    EXPECT_EQ(utf8(PA::getFullName(f.pl, g2.get(), bz)), "[(none), Bo]");
    auto both = f.person();
    // Group 3 puts the name in both groups, which is why Ray is written twice below.
    f.surname(*both, "Ray", 3);
    f.forename(*both, "Al", 0);  // in no group: written by no builder
    EXPECT_EQ(utf8(PA::getFullName(f.pl, both.get(), bz)), "Ray  [Ray]");
    auto r = f.make(PC::GLOBALEVENT);
    EXPECT_EQ(utf8(PA::getHeader(f.pl, r.get(), bz)), "???");
}

TEST(PANames, InUseNotInUseAndNarrativeSurnames) {
    testing::Family f;
    auto p = f.person();
    f.surname(*p, "Used");
    // The last argument marks this surname as not in use: getSurname leaves it out and getSurname3
    // lists it.
    f.surname(*p, "Old", 1, 2);
    f.surname(*p, "the Bold")->type2 = rec::code::surnametype::NARRATIVE;
    auto unusedNarr = f.surname(*p, "the Tall", 1, 2);
    unusedNarr->type2 = rec::code::surnametype::NARRATIVE;
    f.surname(*p, "Epithet")->type2 = rec::code::surnametype::NARRATIVE_EPITHET;  // an ordinary surname
    auto pre = f.surname(*p, "Berg");
    testing::Family::setUser(*pre, 2, "van");
    BZ bz(512);
    EXPECT_EQ(utf8(PA::getSurname(f.pl, p.get(), bz)), "Used-Epithet-van Berg");
    bz.reset();
    // Gives the surnames not in use, but not the narrative ones: "the Tall" is out of use too and
    // is missing here.
    PA::getSurname3(f.pl, p.get(), bz);
    EXPECT_EQ(utf8(bz.getChars()), "Old");
    // Narrative surnames are listed whether in use or not.
    EXPECT_EQ(utf8(PA::getSurnameNarrative(f.pl, p.get(), bz)), "the Bold-the Tall");
    EXPECT_EQ(utf8(PA::getSurnameUpper(f.pl, p.get(), bz)), "USED-EPITHET-VAN BERG");
    // The appending forms put no dash in front of their first name, whatever the buffer holds.
    bz.reset();
    bz.a(u'X');
    PA::getSurname2(f.pl, p.get(), bz);
    EXPECT_EQ(utf8(bz.getChars()), "XUsed-Epithet-van Berg");

    auto q = f.person();
    f.forename(*q, "In");
    // The forename made with 0 as its last argument is the one getForenames3 gives; "In", made
    // with the default, is left out.
    f.forename(*q, "Out", 1, 0);
    bz.reset();
    PA::getForenames3(f.pl, q.get(), bz);
    EXPECT_EQ(utf8(bz.getChars()), "Out");
}

TEST(PANames, InitialsAndEmptyForenames) {
    testing::Family f;
    auto p = f.person();
    f.forename(*p, "John");
    f.forename(*p, "William");
    f.forename(*p, "Bill")->type2 = rec::code::forenametype::NICKNAME;  // left out of the name with initials
    f.forename(*p, "Robert");
    BZ bz(512);
    // The first forename stays whole and the later ones shrink to an initial, each followed by a
    // dot and a space, so the text ends in a space.
    EXPECT_EQ(utf8(PA::getNameInitials(f.pl, p.get(), bz)), "John W. R. ");
    bz.reset();
    // This form takes each forename down to its initial, nickname included, with dots only between
    // them.
    PA::getInitials2(f.pl, p.get(), bz);
    EXPECT_EQ(utf8(bz.getChars()), "J.W.B.R");

    auto q = f.person();
    f.forename(*q, "Ann");
    f.forename(*q, "");
    f.forename(*q, "Kate")->type4 = rec::code::knownas::YES;
    // The empty forename still gets its separator, hence two spaces between Ann and Kate.
    EXPECT_EQ(utf8(PA::getForenames(f.pl, q.get(), bz)), "Ann  \"Kate\"");
    // An empty forename becomes a question mark, and the known-as Kate is left out.
    EXPECT_EQ(utf8(PA::getNameInitials(f.pl, q.get(), bz)), "Ann ?. ");
    bz.reset();
    PA::getInitials2(f.pl, q.get(), bz);
    // Here the empty forename gives a space in place of its letter, and the known-as initial keeps
    // its quotes.
    EXPECT_EQ(utf8(bz.getChars()), "A. .\"K\"");
}

TEST(PANames, TitlesByPosition) {
    testing::Family f;
    auto p = f.person();
    BZ bz(512);
    // Position 0 asks for the whole title with its slashes, which are written even when there is
    // no title to put between them; position 1 asks for the prefix part alone.
    EXPECT_EQ(utf8(PA::getTitle(f.pl, p.get(), 0, bz)), " /  / ");
    f.name(*p, PC::TITLE, "Dr")->type2 = rec::code::titlepos::PRE_FIX;
    // A title with no position set counts as a prefix for getTitle but is left out by getTitle2,
    // so "Dr Sir" becomes "Dr" below.
    f.name(*p, PC::TITLE, "Sir")->type2 = rec::code::UNSET;
    f.name(*p, PC::TITLE, "OBE")->type2 = rec::code::titlepos::POST_FIX;
    EXPECT_EQ(utf8(PA::getTitle(f.pl, p.get(), 1, bz)), "Dr Sir");
    EXPECT_EQ(utf8(PA::getTitle(f.pl, p.get(), 0, bz)), "Dr Sir /  / OBE");
    bz.reset();
    PA::getTitle2(f.pl, p.get(), 1, bz);
    EXPECT_EQ(utf8(bz.getChars()), "Dr");
    bz.reset();
    PA::getTitle2(f.pl, p.get(), 0, bz);
    EXPECT_EQ(utf8(bz.getChars()), "Dr /  /  OBE");
}

TEST(PANames, LongNamesAreCutToTheBuffer) {
    testing::Family f;
    auto p = f.person();
    std::string longName(600, 'x');
    f.surname(*p, longName.c_str());
    f.forename(*p, "Ann");
    BZ bz(100);
    // A surname of 600 letters is cut to the 100 the buffer was made with. The full name is cut at
    // the same length, so the forename no longer fits.
    EXPECT_EQ(PA::getSurname(f.pl, p.get(), bz).length(), 100);
    EXPECT_EQ(PA::getFullName(f.pl, p.get(), bz).length(), 100);
    BZ key(512), work(512);
    EXPECT_GE(PA::getPersonSortKey(f.pl, p.get(), key, work).length(), 326);
}

TEST(PANames, UpperCaseRule) {
    EXPECT_EQ(PA::upper(u'a'), u'A');
    EXPECT_EQ(PA::upper(u'Z'), u'Z');
    EXPECT_EQ(PA::upper(u'7'), u'7');
    // The backquote is the character just before the small a, so it shows that the range of
    // letters does not start one too early.
    EXPECT_EQ(PA::upper(u'`'), u'`');
    EXPECT_EQ(PA::upper(u'é'), u'É');
}

TEST(PACultureTexts, CultureLinesAndAddresses) {
    testing::Family f;
    auto p = f.person();
    BZ bz(512);
    EXPECT_EQ(utf8(PA::getNationality(f.pl, p.get(), bz)), "");
    // Only nationalities marked as in use are joined, so Irish is missing from the result.
    for (auto [text, use] : {std::pair{"British", rec::code::nameuse::YES},
                             {"Irish", rec::code::nameuse::NO},
                             {"French", rec::code::nameuse::YES}}) {
        auto n = f.make(PC::NATIONALITY);
        testing::Family::setUser(*n, 1, text);
        n->type3 = static_cast<int8_t>(use);
        p->getObjIds(rec::person::slot::NATIONALITIES)->add(n->iid);
    }
    EXPECT_EQ(utf8(PA::getNationality(f.pl, p.get(), bz)), "British-French");

    auto place = [&](std::initializer_list<const char*> lines, const char* plac = "") {
        auto s = f.make(PC::GLOBALADDRESS);
        auto l = s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES);
        for (const char* t : lines) l->add(testing::chars(t));
        testing::Family::setUser(*s, 7, plac);
        return s;
    };
    auto privateAddr = [&](PA& owner, int slot, int globalId, int type3, const char* shortForm = "") {
        auto n = f.make(PC::PRIVATEADDRESS);
        n->fwdiid = globalId;
        n->type3 = static_cast<int8_t>(type3);
        testing::Family::setUser(*n, 1, shortForm);
        owner.getObjIds(slot)->add(n->iid);
        return n;
    };
    auto c = f.couple(p->iid, 0);
    privateAddr(*c, 6, place({"1 High St", "Town"})->iid, 1);
    privateAddr(*c, 6, place({})->iid, 1);
    privateAddr(*c, 6, place({"2 Low Rd"})->iid, 1);
    // Only the first line of each address is taken, so Town is left out, and the address without
    // lines adds no extra dash.
    EXPECT_EQ(utf8(PA::getAddress(f.pl, c.get(), bz)), "1 High St-2 Low Rd");

    // The order of preference for a residence: the first line that is not blank, then the place
    // name, then the private record's own short form. In the second case id 9999 has no record, so
    // only the short form is left; in the third the place name wins over it.
    struct Case { Ref<PA> n; const char* expect; } cases[] = {
        {privateAddr(*p, 13, place({"", "second"})->iid, 0), "second"},
        {privateAddr(*p, 13, 9999, 0, "short"), "short"},
        {privateAddr(*p, 13, place({}, "Paris, France")->iid, 0, "short"), "Paris, France"},
    };
    for (const auto& k : cases) {
        bz.reset();
        PA::getResiAddrLine(f.pl, k.n.get(), bz);
        EXPECT_EQ(utf8(bz.getChars()), k.expect);
    }
    std::string longLine(300, 'a');
    auto n = privateAddr(*p, 13, place({longLine.c_str()})->iid, 0);
    bz.reset();
    PA::getResiAddrLine(f.pl, n.get(), bz);
    // The line of 300 letters is cut at 250 although the buffer has room for 512.
    EXPECT_EQ(bz.length(), 250);
}

TEST(PACoupleTexts, CoupleSurnames) {
    testing::Family f;
    auto him = f.person(), her = f.person();
    f.surname(*him, "Smith");
    f.surname(*her, "Jones");
    BZ bz(512);
    auto both = f.couple(him->iid, her->iid);
    // The first partner's surname stands for the couple; the second's is used only when the first
    // id is 0.
    EXPECT_EQ(utf8(PA::getCoupleSurname(f.pl, both->iid, bz)), "Smith");
    EXPECT_EQ(utf8(PA::getCoupleDoubleSurname(f.pl, both.get(), bz)), "Smith=Jones");
    auto onlyHer = f.couple(0, her->iid);
    EXPECT_EQ(utf8(PA::getCoupleSurname(f.pl, onlyHer->iid, bz)), "Jones");
    // The equals sign stays when the first partner is missing, so the reader can tell which side
    // the name belongs to.
    EXPECT_EQ(utf8(PA::getCoupleDoubleSurname(f.pl, onlyHer.get(), bz)), "=Jones");
    // An id with no record is not the same as 0: the text is empty and does not fall back on
    // Jones.
    auto dangling = f.couple(999, her->iid);
    EXPECT_EQ(utf8(PA::getCoupleSurname(f.pl, dangling->iid, bz)), "");
    EXPECT_EQ(utf8(PA::getCoupleSurname(f.pl, him->iid, bz)), "");  // not a couple
    EXPECT_EQ(utf8(PA::getHeader(f.pl, both.get(), bz)), "COUPLE " + std::to_string(both->iid) + "  Smith");
    ModelSettings::surnameupper() = true;
    EXPECT_EQ(utf8(PA::getHeader(f.pl, both.get(), bz)), "COUPLE " + std::to_string(both->iid) + "  SMITH");
    // The setting is shared by the whole process, so it is put back for the tests that run after
    // this one.
    ModelSettings::surnameupper() = false;

    // Partner surname: only the person's first couple counts.
    EXPECT_EQ(utf8(PA::getPartnerSurname(f.pl, her.get(), bz)), "Smith");
    auto single = f.person();
    // The first couple has no partner, so the answer is empty even though the second one leads to
    // Late.
    f.couple(single->iid, 0);
    auto later = f.person();
    f.surname(*later, "Late");
    f.couple(single->iid, later->iid);
    EXPECT_EQ(utf8(PA::getPartnerSurname(f.pl, single.get(), bz)), "");

    auto kid = f.person();
    f.child(*both, *kid);
    EXPECT_EQ(utf8(PA::getParentCoupleSurname(f.pl, kid.get(), bz)), "Smith=Jones");
}

TEST(PACoupleTexts, BestParentCouple) {
    testing::Family f;
    auto kid = f.person();
    // The natural couple is linked last and still wins, so the choice goes by the parentage values
    // given to f.child, not by the order of links.
    auto step = f.couple(0, 0), unset = f.couple(0, 0), natural = f.couple(0, 0);
    f.child(*step, *kid, 3, 3);
    f.child(*unset, *kid, 0, 0);
    f.child(*natural, *kid, 1, 1);
    EXPECT_EQ(PA::getBestParentCouple(f.pl, kid.get(), true, true), natural);
    auto other = f.person();
    auto mixed = f.couple(0, 0), adopted = f.couple(0, 0);
    // One link of value 1 is enough to place this couple ahead of the one with 4 on both sides.
    f.child(*mixed, *other, 3, 1);
    f.child(*adopted, *other, 4, 4);
    EXPECT_EQ(PA::getBestParentCouple(f.pl, other.get(), true, true), mixed);
    EXPECT_EQ(PA::getBestParentCouple(f.pl, other.get(), false, true), mixed);
    // With only the first flag off the mixed couple is still found; with both off neither couple
    // qualifies and the result is null.
    EXPECT_FALSE(PA::getBestParentCouple(f.pl, other.get(), false, false));
    // A couple passed in place of a person gives null.
    EXPECT_FALSE(PA::getBestParentCouple(f.pl, step.get(), true, true));
}

}  // namespace stirpola
