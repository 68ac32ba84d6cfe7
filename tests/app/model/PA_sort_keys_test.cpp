// tests/app/model/PA_sort_keys_test.cpp - fixed-column sort keys, soundex codes and permanent ids.
#include <gtest/gtest.h>

#include "platform/sys/clock.h"
#include "tests/app/model/model_fixture.h"

namespace stirpola {

using testing::utf8;

namespace {
// Cuts out columns from up to but not including to, so the width is to - from.
std::string cols(const vexomir::CharArray& key, int from, int to) {
    return vexomir::String::fromChars(key, from, to - from).toUtf8();
}
}  // namespace

// A person key has fixed columns: ten for the birth date, 40 for the surname from 10, forenames
// from 50. Column 120 is a digit for where the birth date came from, here 6 for the event's own
// date.
TEST(PASortKeys, PersonKeyColumns) {
    testing::Family f;
    auto p = f.person();
    f.surname(*p, "Smith");
    f.forename(*p, "John");
    p->type2 = rec::code::sex::MALE;
    f.event(*p, 0, "1850-03-12");
    f.event(*p, 1, "", "", "lost at sea");  // death date only as the global event's narrative
    BZ key(512), work(512);
    auto k = PA::getPersonSortKey(f.pl, p.get(), key, work);
    ASSERT_EQ(k.length(), 326);
    EXPECT_EQ(cols(k, 0, 10), "1850-03-12");
    EXPECT_EQ(cols(k, 10, 15), "Smith");
    EXPECT_EQ(cols(k, 50, 54), "John");
    EXPECT_EQ(cols(k, 110, 121), "10000000006");
    // The death column is ten wide, so "lost at sea" is cut to "lost at se"; the 4 after it is the
    // source digit.
    EXPECT_EQ(cols(k, 121, 132), "lost at se4");
    EXPECT_EQ(cols(k, 267, 270), "002");
    EXPECT_EQ(cols(k, 320, 326), "000000");
    EXPECT_TRUE(key.getChars().length() == 326);
    // A null person gives just the ten-character date that sorts after real ones, not a
    // full-length key.
    EXPECT_EQ(utf8(PA::getPersonSortKey(f.pl, nullptr, key, work)), "9999-99-99");
}

TEST(PASortKeys, BirthDateSources) {
    struct Case { int kind; const char* text; int digit; } cases[] = {
        {0, "9999-99-99", 8},   // no birth slot
        {1, "9999-99-99", 7},   // the slot names no record
        {2, "1800", 6},         // the event's own date
        {3, "9999-99-99", 5},   // no date and no global event
        {4, "1799", 5},         // the global event's date
        {5, "          ", 9},   // both empty: sorts before every dated person
    };
    for (const auto& c : cases) {
        testing::Family f;
        auto p = f.person();
        // No record with id 555 was made, so the slot is filled but leads nowhere.
        if (c.kind == 1) p->getObjInt(rec::person::slot::BIRTH_EVENT)->setInt(555);
        if (c.kind == 2) f.event(*p, 0, "1800");
        // Points the event's forward link at an id that is not in the store, which breaks the step
        // from the event to its global event.
        if (c.kind == 3) f.pl.get(f.event(*p, 0, "")->iid)->fwdiid = 777;
        if (c.kind == 4) f.event(*p, 0, "", "1799");
        if (c.kind == 5) f.event(*p, 0, "", "");
        BZ key(512), work(512);
        auto k = PA::getPersonSortKey(f.pl, p.get(), key, work);
        // Only as many characters as the expected text has are compared, so "1800" checks the year
        // and leaves the rest of the date column open.
        EXPECT_EQ(cols(k, 0, 10).substr(0, std::string(c.text).size()), c.text) << c.kind;
        EXPECT_EQ(k[120], u'0' + c.digit) << c.kind;
    }
}

TEST(PASortKeys, PersonNamesAndChildCounts) {
    testing::Family f;
    auto p = f.person();
    f.surname(*p, "Old", 1, 2);
    std::string sixty(60, 's');
    auto q = f.person();
    f.surname(*q, sixty.c_str());
    auto c1 = f.couple(p->iid, 0), c2 = f.couple(p->iid, 0);
    for (int i = 0; i < 2; i++) {
        auto kid = f.person();
        f.child(*c1, *kid);
    }
    for (int i = 0; i < 3; i++) {
        auto kid = f.person();
        f.child(*c2, *kid);
    }
    // The couples have 2 + 3 child links. Taking away one child's record leaves its link in place,
    // and the key must count 2 + 2 = 4 children, as its last three count digits show.
    f.pl.removeFastMode(nullptr,
                        c2->getObjIds(rec::couple::slot::CHILDREN)->get(0));  // a child link naming no record
    BZ key(512), work(512);
    auto k = PA::getPersonSortKey(f.pl, p.get(), key, work);
    EXPECT_EQ(cols(k, 10, 15), "(Old)");
    EXPECT_EQ(cols(k, 50, 52), "()");
    EXPECT_EQ(cols(k, 111, 120), "002002004");
    auto kq = PA::getPersonSortKey(f.pl, q.get(), key, work);
    EXPECT_EQ(cols(kq, 10, 50), std::string(40, 's'));
    // The surname of 60 letters is cut at 40, so the forename column still starts at 50 with its
    // bracket.
    EXPECT_EQ(kq[50], u'(');
}

TEST(PASortKeys, CoupleKeyColumns) {
    testing::Family f;
    auto her = f.person();
    f.surname(*her, "Jones");
    auto c = f.couple(0, her->iid);
    f.event(*c, -1, "1870");
    f.event(*c, -1, "1871");
    BZ key(512), work(512);
    auto k = PA::getCoupleSortKey(f.pl, c.get(), key, work);
    ASSERT_EQ(k.length(), 156);
    EXPECT_EQ(cols(k, 0, 10), "9999-99-99");
    EXPECT_EQ(cols(k, 10, 15), "Jones");
    EXPECT_EQ(cols(k, 60, 66), "801000");
    EXPECT_EQ(cols(k, 66, 77), "9999-99-994");  // two events: no single couple event
    EXPECT_EQ(cols(k, 107, 110), "002");

    auto s1 = f.make(PC::GLOBALADDRESS);
    s1->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(testing::chars("Ten chars!"));
    auto s2 = f.make(PC::GLOBALADDRESS);
    s2->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(testing::chars("Second"));
    for (auto& s : {s1, s2}) {
        // The couple reaches an address in two steps: its slot holds the private record's id, and
        // that record's fwdiid names the global address with the lines.
        auto n = f.make(PC::PRIVATEADDRESS);
        n->fwdiid = s->iid;
        c->getObjIds(rec::couple::slot::PRIVATE_ADDRESSES)->add(n->iid);
    }
    k = PA::getCoupleSortKey(f.pl, c.get(), key, work);
    // The address column is 30 wide: ten characters of the first address and 20 blanks. Nothing of
    // the second address appears.
    EXPECT_EQ(cols(k, 77, 107), "Ten chars!" + std::string(20, ' '));
}

TEST(PASortKeys, NotesEvidenceAndArchiveKeys) {
    testing::Family f;
    BZ key(1024), work(1024);
    auto n = f.make(PC::NOTESRECORD);
    for (const char* l : {"first", "second", "third", "fourth"}) n->editNotes().add(testing::chars(l));
    auto k = PA::getNotesSortKey(f.pl, n.get(), key, work);
    ASSERT_EQ(k.length(), 156);
    // Three lines of 50 columns each fill 0 to 150, so the third starts at 100. The fourth line
    // has no column of its own but is counted in the six digits at the end.
    EXPECT_EQ(cols(k, 100, 105), "third");
    EXPECT_EQ(cols(k, 150, 156), "000004");
    EXPECT_EQ(PA::getNotesSortKey(f.pl, nullptr, key, work).length(), 0);

    auto v = f.make(PC::GLOBALEVIDENCE);
    auto details = v->getObjLines(rec::globalevidence::slot::DETAILS);
    // The list is filled first because setNoCopy() below replaces entry 5, which has to exist by
    // then.
    for (int i = 0; i < 16; i++) details->add(testing::chars(""));
    std::string title(250, 't');
    details->setNoCopy(5, testing::chars(title.c_str()));
    k = PA::getEvidenceSortKey(f.pl, v.get(), key, work);
    ASSERT_EQ(k.length(), 406);
    EXPECT_EQ(cols(k, 0, 200), std::string(200, 't'));

    auto x = f.make(PC::ARCHIVE);
    testing::Family::setUser(*x, 1, "County Record Office");
    k = PA::getArchiveSortKey(f.pl, x.get(), key, work);
    ASSERT_EQ(k.length(), 206);
    EXPECT_EQ(cols(k, 0, 20), "County Record Office");
}

// These codes differ from common Soundex tables. The second letter is coded even when it matches
// the first, so "Lloyd" is L430, and 'h' parts equal codes, so "Ashcraft" is A226. Later
// neighbours with one code merge: "Tymczak" takes a single 2 for "cz". A name that is empty,
// starts with a digit or holds U+0100 gives four blanks.
TEST(PASortKeys, Soundex) {
    struct Case { const char16_t* name; const char* code; } cases[] = {
        {u"Pfister", "P123"}, {u"Lloyd", "L430"}, {u"Ashcraft", "A226"}, {u"Müller", "M460"},
        {u"Tymczak", "T522"}, {u"smith", "S530"}, {u"", "    "}, {u"1abc", "    "}, {u"Ab\u0100c", "    "},
        {u"Lee", "L000"}, {u"O'Connor", "O256"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(PA::getSoundex(vexomir::String(c.name).toCharArray())), c.code) << c.code;
    EXPECT_EQ(utf8(PA::getSoundex(vexomir::String())), "    ");
}

// An id is the clock's milliseconds times 1000000 plus a smaller part, so dividing gives the time
// back. With the clock standing still, the second id must still be one higher.
TEST(PASortKeys, PermanentIdsGrow) {
    vexomir::Clock::setFixed(1700000000000);
    int64_t a = PA::getPermanentId();
    int64_t b = PA::getPermanentId();
    // The fixed clock is shared, so it is released before the checks.
    vexomir::Clock::useSystemTime();
    EXPECT_EQ(b - a, 1);
    EXPECT_EQ(a / 1000000, 1700000000000);
}

}  // namespace stirpola
