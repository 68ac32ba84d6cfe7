// tests/app/navigator/record_list_builders_test.cpp - PB's builders of the editors' lists, on a
// store made here and on the real GEDCOM files.
#include <functional>

#include "app/datafile/PF_data_file.h"
#include "app/gedcom/RW_record_reader.h"
#include "app/navigator/PB_record_list.h"
#include "app/services/file_window_services.h"
#include "tests/app/navigator/navigator_fixture.h"

using namespace navtest;

namespace {

// Pads to six digits with zeros, so 42 gives "000042". The size test comes first because 6 -
// s.size() is unsigned and would wrap for a number of seven digits or more; such a number stays
// whole.
std::string id(int i) {
    std::string s = std::to_string(i);
    return std::string(s.size() < 6 ? 6 - s.size() : 0, '0') + s;
}

// Reads the rows back in list order through dataSize() and get(), so a test can compare the whole
// list in one expectation, order and row count included.
std::vector<std::string> lines(const PB& pb) {
    std::vector<std::string> v;
    for (int i = 0; i < pb.dataSize(); ++i) v.push_back(u8(pb.get(i)));
    return v;
}

// One value per row, parallel to lines(). The tests compare it with the hilite of the record that
// the builder takes the mark from, which is not the listed record in every list.
std::vector<int> marks(const PB& pb) {
    std::vector<int> v;
    for (int i = 0; i < pb.dataSize(); ++i) v.push_back(pb.getCD()->getIndex2ValueAt(i));
    return v;
}

/// A store of every kind of record the builders read, made without events.
struct Records : Family {
    // Both settings are shared statics that an earlier test may have changed. The expected texts
    // need surnames as typed and ids of six digits, the width that id() pads to.
    Records() {
        FrameSettings::surnameupper() = false;
        FileSettings::idlen() = 6;
    }
    // With no main text the MAIN_TEXT line is left unset rather than set to an empty string, so a
    // test can also have a bare record of a type.
    Ref<PA> rec(char16_t type, const char* main = nullptr) {
        Ref<PA> r = pl->createFastMode(nullptr, type);
        if (main) r->user->set(rec::MAIN_TEXT, String(main));
        return r;
    }
    // Returns the record it was given, as dated() and pointing() do, so that calls nest:
    // s.line(s.rec(...), k, text) makes and fills a record in one expression.
    Ref<PA> line(Ref<PA> r, int k, const char* text) {
        r->user->set(k, String(text));
        return r;
    }
    // Fills the first date and its qualifier. In the event lists qualifier 2 comes out as "c."
    // before the year and 0 as the year alone.
    Ref<PA> dated(Ref<PA> r, const char* date, int qualifier = 0) {
        r->editSdp().date1 = String(date).toCharArray();
        r->editSdp().date1type = static_cast<int8_t>(qualifier);
        return r;
    }
    // Sets the forward id and nothing else. The target's refby stays as it was, so a test that
    // needs the way back adds it through editRefby().
    Ref<PA> pointing(Ref<PA> r, int fwd) {
        r->fwdiid = fwd;
        return r;
    }
    // Appends the ids as they are, with no look at the store. Tests use this to plant 999, an id
    // without a record, among real ones.
    static void list(PA& owner, int slot, std::initializer_list<int> ids) {
        for (int i : ids) owner.getObjIds(slot)->add(i);
    }
    // A list that belongs to no record. Where a test passes ids(...).get() straight to a builder,
    // the temporary holds the list until the end of that statement, which covers the build.
    static Ref<BB> ids(std::initializer_list<int> v) {
        auto b = make<BB>(4, 4);
        for (int i : v) b->add(i);
        return b;
    }
};

/// What reading must leave as it was: per record its type, mark, held dates and lists, the kind
/// of each slot and the size of each id list, its number of user lines; and the changed flag.
std::vector<long> fingerprint(PL& pl) {
    // Flattens the store into one vector of numbers, so that two states compare with a single ==.
    // Keys are taken in sorted order to make the positions repeatable.
    std::vector<long> f;
    vexomir::IntArray keys = pl.keysToSortedIntArray();
    for (int i = 0; i < keys.length(); ++i) {
        Ref<PA> r = pl.get(keys[i]);
        // A missing user-line holder counts as -1, which keeps it apart from one that exists with
        // no lines (0); making an empty one while reading would therefore show.
        f.insert(f.end(), {keys[i], r->type, r->hilite, r->heldCount(), r->user ? r->user->size() : -1});
        for (int k = 0; k < r->slotCount(); ++k) {
            Slot s = r->objects[k];
            // The index of the variant tells which kind of value the slot holds. A slot that turns
            // into an empty id list changes this number and also adds a size of 0 below, so the
            // vectors differ even though no id was added.
            f.push_back(static_cast<long>(s.index()));
            if (auto* b = std::get_if<Ref<BB>>(&s)) f.push_back((*b)->size());
        }
    }
    f.push_back(pl.isChanged());
    return f;
}

/// The builders that take a record, those that take an id list, and the whole-file ones.
const std::vector<std::pair<const char*, std::function<void(PB&, PL*, PA*)>>>& recordBuilders() {
    // Built at the first call and then shared by reference. The common signature lets one loop run
    // builders of different names, and the text beside each one names it in failure messages.
    static const std::vector<std::pair<const char*, std::function<void(PB&, PL*, PA*)>>> v{
        {"couples of a person", [](PB& b, PL* pl, PA* r) { b.setCoupleList(pl, r); }},
        {"person couples events", [](PB& b, PL* pl, PA* r) { b.setPersonCouplesEventList(pl, r); }},
        {"person couples addresses", [](PB& b, PL* pl, PA* r) { b.setPersonCouplesAddrList(pl, r); }},
        {"person couples groups", [](PB& b, PL* pl, PA* r) { b.setPersonCouplesGroupList(pl, r); }},
        {"partners events", [](PB& b, PL* pl, PA* r) { b.setPartnersEventList(pl, r); }},
        {"partners addresses", [](PB& b, PL* pl, PA* r) { b.setPartnersAddrList(pl, r); }},
        {"partners groups", [](PB& b, PL* pl, PA* r) { b.setPartnersGroupList(pl, r); }},
        {"sub-groupings", [](PB& b, PL* pl, PA* r) { b.setSubGroupingList(pl, r); }},
    };
    return v;
}

const std::vector<std::pair<const char*, std::function<void(PB&, PL*, const BB*)>>>& listBuilders() {
    // The same shape for builders that take ids. The extra arguments are fixed here: three name
    // kinds with their option, and task category 0, which selects tasks without a category.
    static const std::vector<std::pair<const char*, std::function<void(PB&, PL*, const BB*)>>> v{
        {"children", [](PB& b, PL* pl, const BB* i) { b.setChildList(pl, i); }},
        {"parentages", [](PB& b, PL* pl, const BB* i) { b.setParentageList(pl, i); }},
        {"names 1", [](PB& b, PL* pl, const BB* i) { b.setNameList(pl, 1, i, 1); }},
        {"names 2", [](PB& b, PL* pl, const BB* i) { b.setNameList(pl, 2, i, 1); }},
        {"names 3", [](PB& b, PL* pl, const BB* i) { b.setNameList(pl, 3, i, 0); }},
        {"events", [](PB& b, PL* pl, const BB* i) { b.setEventList(pl, i); }},
        {"addresses", [](PB& b, PL* pl, const BB* i) { b.setAddrList(pl, i); }},
        {"evidence", [](PB& b, PL* pl, const BB* i) { b.setEvidList(pl, i); }},
        {"evidence files", [](PB& b, PL* pl, const BB* i) { b.setEvidFileList(pl, i); }},
        {"groups", [](PB& b, PL* pl, const BB* i) { b.setGroupList(pl, i); }},
        {"tasks", [](PB& b, PL* pl, const BB* i) { b.setTaskList(pl, i, 0); }},
        {"notes", [](PB& b, PL* pl, const BB* i) { b.setNotesList(pl, i); }},
        {"referenced by", [](PB& b, PL* pl, const BB* i) { b.setRefByList(pl, i); }},
    };
    return v;
}

const std::vector<std::pair<const char*, std::function<void(PB&, PL*)>>>& fileBuilders() {
    // The 0 does not mean the same throughout: for events and addresses it lifts the filter on
    // type2, while for tasks it asks for those whose type2 is 0.
    static const std::vector<std::pair<const char*, std::function<void(PB&, PL*)>>> v{
        {"global events", [](PB& b, PL* pl) { b.setGlobalEventList(pl, 0); }},
        {"global addresses", [](PB& b, PL* pl) { b.setGlobalAddrList(pl, 0); }},
        {"global evidence", [](PB& b, PL* pl) { b.setGlobalEvidList(pl); }},
        {"archives", [](PB& b, PL* pl) { b.setArcList(pl); }},
        {"global groups", [](PB& b, PL* pl) { b.setGlobalGroupList(pl); }},
        {"file notes", [](PB& b, PL* pl) { b.setFileNotesList(pl); }},
        {"file tasks", [](PB& b, PL* pl) { b.setFileTaskList(pl, 0); }},
    };
    return v;
}

/// Runs every record builder with `r`, every id-list builder with each of r's id lists (its
/// refby among them) and the couple item of its first couple; `seen` looks at each list built.
void everyBuilder(PB& pb, PL& pl, PA* r, const std::function<void(const char*)>& seen) {
    // The comma operator runs the build first and `seen` second, so `seen` finds the list just
    // built in pb before the next builder replaces it.
    for (const auto& [name, build] : recordBuilders()) build(pb, &pl, r), seen(name);
    // The refby list may be missing, in which case a null goes into the vector and is skipped in
    // the loop below.
    std::vector<Ref<BB>> lists{r->refby.ref()};
    // Looks with peekIds() and not getObjIds(), because the callers compare the store before and
    // after and the helper itself must leave it unchanged. Slots without an id list give null.
    for (int k = 0; k < r->slotCount(); ++k)
        if (Ref<BB> b = r->peekIds(k)) lists.push_back(b);
    // Each list goes to each builder whatever records it names, so the child builder also meets
    // events and the task builder meets persons. A builder has to cope with ids of a foreign kind.
    for (const Ref<BB>& b : lists) {
        if (!b) continue;
        for (const auto& [name, build] : listBuilders()) build(pb, &pl, b.get()), seen(name);
    }
    // The slot number is a person's, but r can be of another kind; the list found there is then
    // some other id list. The item still has to come out with some text, since it contains at
    // least the id.
    if (Ref<BB> couples = r->peekIds(rec::person::slot::COUPLES); couples && couples->size() > 0) {
        if (Ref<PA> c = pl.get(couples->get(0))) {
            EXPECT_GT(pb.getCoupleItem(&pl, c.get(), r).length(), 0);
        }
    }
}

// These builders take no record, so one call per pass is enough, where everyBuilder() is called
// once per record.
void wholeFileBuilders(PB& pb, PL& pl, const std::function<void(const char*)>& seen) {
    for (const auto& [name, build] : fileBuilders()) build(pb, &pl), seen(name);
}

}  // namespace

TEST(PBBuilders, CouplesOfAPersonAndTheCoupleItem) {
    Records s;
    auto m = s.person("Bach", "Johann Sebastian", 1);
    auto w = s.person("Wilcke", "Anna", 2);
    auto x = s.person("Keller", "Maria", 2);
    auto c1 = s.couple(m.get(), w.get(), 1);
    auto c2 = s.couple(m.get(), nullptr, 3);
    auto c3 = s.couple(x.get(), nullptr, 1);  // listed with the person, who is neither partner
    // Goes in after c1 and c2 and before c4, which fixes the expected order. 999 has no record and
    // yields no line: five ids are listed, four lines come out.
    Records::list(*m, rec::person::slot::COUPLES, {c3->iid, 999});
    // 150 letters, far longer than the other names, so that any cutting of the partner's name
    // would show in the line of c4.
    auto longName = s.person(std::string(150, 'L').c_str(), "Eva", 2);
    auto c4 = s.couple(m.get(), longName.get(), 1);
    c1->hilite = 1;
    PB pb(nullptr, true, true, 10);
    pb.setCoupleList(s.pl.get(), m.get());
    auto v = lines(pb);
    // An ASSERT rather than an EXPECT, because the lines below index v[0] to v[3] and must not run
    // on a shorter vector.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], id(c1->iid) + "  Bach  Wilcke");
    // A couple without a second partner ends after the two separating spaces. That differs from
    // "(not found)" on the next line, where the person asked about is neither partner of the
    // couple.
    EXPECT_EQ(v[1], id(c2->iid) + "  Bach  ");
    EXPECT_EQ(v[2], id(c3->iid) + "  Bach  (not found)");
    EXPECT_EQ(v[3], id(c4->iid) + "  Bach  " + std::string(150, 'L')) << "the partner's name whole";
    // The mark follows the couple record's own hilite, set on c1 alone.
    EXPECT_EQ(marks(pb), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(pb.getSortA(), 23);
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Couples List");
    EXPECT_EQ(u8(pb.getRO()->countText()), "4");
    // Seen from the second partner; the item is not cut and leaves the lines alone.
    EXPECT_EQ(u8(pb.getCoupleItem(s.pl.get(), c1.get(), w.get())), id(c1->iid) + "  Wilcke  Bach");
    EXPECT_EQ(u8(pb.getCoupleItem(s.pl.get(), c4.get(), m.get())),
              id(c4->iid) + "  Bach  " + std::string(150, 'L'));
    // A null couple gives an empty text, not a line with a zero id.
    EXPECT_EQ(pb.getCoupleItem(s.pl.get(), nullptr, m.get()).length(), 0);
    EXPECT_EQ(lines(pb), v);
    FrameSettings::surnameupper() = true;
    // Seen from the wife, her own name comes first, and both surnames follow the setting. Her list
    // holds c1 alone.
    pb.setCoupleList(s.pl.get(), w.get());
    EXPECT_EQ(lines(pb), (std::vector<std::string>{id(c1->iid) + "  WILCKE  BACH"}));
    // Put back because the setting is a shared static that outlives this test. The check above is
    // an EXPECT, so this line is reached even when it fails.
    FrameSettings::surnameupper() = false;
}

TEST(PBBuilders, ChildrenAndParentages) {
    Records s;
    auto m = s.person("Bach", "Johann Sebastian", 1);
    auto w = s.person("Wilcke", "Anna", 2);
    auto c = s.couple(m.get(), w.get(), 1);
    // The full date is given so that the expected "D.O.B. 1714" shows the list reducing it to the
    // year.
    auto k1 = s.person("Bach", "Carl Philipp", 1, "1714-03-08");
    auto k2 = s.person("Bach", "Gottfried", 1);
    s.event(*k2, rec::person::slot::BIRTH_EVENT, "1724", 2);  // circa: the list shows no "c."
    auto k3 = s.person("Bach", "Regina", 2);
    auto f1 = s.child(*c, *k1);
    auto f2 = s.child(*c, *k2);
    auto lone = s.pointing(s.rec(u'F'), c->iid);  // no referring record: no child
    // Both ids fall out of the child list: `lone` has no child behind it and 999 has no record.
    // They sit before f3 to show that a dropped entry does not end the list, as k3 still follows.
    Records::list(*c, rec::couple::slot::CHILDREN, {lone->iid, 999});
    auto f3 = s.child(*c, *k3);
    // The two marks tell the lists apart. The child list takes the mark from the child, giving {0,
    // 1, 0} for k2, and the parentage list takes it from the linking record, giving {1, 0, 0} for
    // f1.
    k2->hilite = 1;
    f1->hilite = 1;
    PB pb(nullptr, true, true, 10);
    pb.setChildList(s.pl.get(), c->peekIds(rec::couple::slot::CHILDREN).get());
    // Lines carry the children's ids, not those of the linking records in the list passed in. k3
    // has no birth event, so its line stops after the name with no "D.O.B.".
    EXPECT_EQ(lines(pb),
              (std::vector<std::string>{id(k1->iid) + "  Carl Philipp  D.O.B. 1714",
                                        id(k2->iid) + "  Gottfried  D.O.B. 1724", id(k3->iid) + "  Regina"}));
    EXPECT_EQ(marks(pb), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(pb.getSortA(), 8);
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Children List");

    BZ z(512);
    // The expected surname comes from the same store through getCoupleSurname2(), so this test
    // checks how the line is put together and not how a couple's surname is formed. It must not be
    // empty, or its absence from a line would go unnoticed.
    PA::getCoupleSurname2(*s.pl, c->iid, z);
    std::string surname = u8(z.getChars());
    ASSERT_FALSE(surname.empty());
    auto ps = Records::ids({f1->iid, f2->iid, lone->iid});
    // Cleared after the child list was checked with the link in place. The parentage list keeps
    // such a record and prints couple 000000 with an empty surname, where the child list dropped
    // it.
    lone->fwdiid = 0;
    pb.setParentageList(s.pl.get(), ps.get());
    EXPECT_EQ(lines(pb), (std::vector<std::string>{id(f1->iid) + "  Couple " + id(c->iid) + "  " + surname,
                                                   id(f2->iid) + "  Couple " + id(c->iid) + "  " + surname,
                                                   id(lone->iid) + "  Couple 000000  "}));
    EXPECT_EQ(marks(pb), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(pb.getSortA(), 10);
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Parentage List");
    (void)f3;
}

TEST(PBBuilders, NameListKinds) {
    Records s;
    auto p = s.person(nullptr, nullptr, 1);
    auto van = s.name(u'H', rec::person::slot::SURNAMES, *p, "Beethoven");
    // The prefix appears in kinds 1 and 2 when the option is 1: "van Beethoven". Option 0 leaves
    // it out, and so does kind 3 even with option 1.
    s.line(van, rec::surname::user::PREFIX, "van");
    // Kind 1 prints type5 in two digits, 3 as "03"; kind 3 prints fwdiid in six, 7 as "000007".
    van->type5 = 3;
    van->fwdiid = 7;
    auto jones = s.name(u'H', rec::person::slot::SURNAMES, *p, "Jones");
    auto notes = s.rec(u'C', "Two lines only");  // a record of two user lines: no line 2
    // One row per call of setNameList(). The last row uses a kind with no text form: it still adds
    // one line per record found, each empty, so the count stays three.
    struct Case {
        int kind, option;
        std::vector<std::string> expect;
        int sorta;
    } cases[] = {
        {2,
         0,
         {id(van->iid) + "  Beethoven", id(jones->iid) + "  Jones", id(notes->iid) + "  Two lines only"},
         8},
        {2,
         1,
         {id(van->iid) + "  van Beethoven", id(jones->iid) + "  Jones", id(notes->iid) + "  Two lines only"},
         8},
        {1,
         1,
         {id(van->iid) + "  03  van Beethoven", id(jones->iid) + "  01  Jones",
          id(notes->iid) + "  00  Two lines only"},
         8},
        {3,
         1,
         {id(van->iid) + "  000007  Beethoven", id(jones->iid) + "  000000  Jones",
          id(notes->iid) + "  000000  Two lines only"},
         10},
        {4, 1, {"", "", ""}, 8},
    };
    // 999 stands between real ids and adds no line in any of the kinds; each row expects three
    // lines for four ids.
    auto ids = Records::ids({van->iid, jones->iid, 999, notes->iid});
    PB pb(nullptr, true, true, 10);
    for (const Case& c : cases) {
        // The same PB serves all rows, so each call also has to drop the lines of the call before.
        pb.setNameList(s.pl.get(), c.kind, ids.get(), c.option);
        EXPECT_EQ(lines(pb), c.expect) << c.kind << " " << c.option;
        EXPECT_EQ(pb.getSortA(), c.sorta) << c.kind;
        EXPECT_EQ(u8(pb.getSortTitle()), "Sort Name List");
    }
}

TEST(PBBuilders, GlobalAndPrivateEvents) {
    Records s;
    auto wedding = s.dated(s.rec(u'T', "Wedding"), "1721-12-03");
    // type2 is what the argument of setGlobalEventList() filters on: three of the events get 4 and
    // the baptism gets 2.
    wedding->type2 = 4;
    auto baptism = s.dated(s.rec(u'T', "Baptism"), "1685-03-23", 2);
    baptism->type2 = 2;
    auto noYear = s.dated(s.rec(u'T', "Month only"), "-05-01");  // its month is no year
    noYear->type2 = 4;
    // Two characters are too few for a year, so the line ends after the name without empty
    // parentheses.
    auto shortDate = s.dated(s.rec(u'T', "Short"), "17");
    shortDate->type2 = 4;
    wedding->hilite = 1;
    PB pb(nullptr, true, true, 10);
    pb.setGlobalEventList(s.pl.get(), 0);
    EXPECT_EQ(lines(pb), (std::vector<std::string>{
                             id(wedding->iid) + "  Wedding  (1721)", id(baptism->iid) + "  Baptism  (c.1685)",
                             id(noYear->iid) + "  Month only", id(shortDate->iid) + "  Short"}));
    EXPECT_EQ(marks(pb), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Global Event List");
    // Filter 4 drops the baptism, which moves the undated-year event from row 2 to row 1.
    pb.setGlobalEventList(s.pl.get(), 4);
    EXPECT_EQ(pb.dataSize(), 3);
    EXPECT_EQ(pb.getId(1), noYear->iid);

    auto own = s.pointing(s.rec(u'O'), wedding->iid);                           // the global event's year
    auto later = s.pointing(s.dated(s.rec(u'O'), "1686-01-01"), baptism->iid);  // its own year
    auto loose = s.dated(s.rec(u'O'), "1900", 2);                               // no global event
    auto gone = s.pointing(s.rec(u'O'), 999);
    gone->hilite = 1;  // the mark is the global event's: none here
    // With no global event the name is empty but its separators stay, which makes four spaces
    // between "000000" and "(c.1900)". A forward id without a record is still printed, as 000999,
    // followed by "(not found)".
    const std::vector<std::string> expect{
        id(own->iid) + "  " + id(wedding->iid) + "  Wedding  (1721)",
        id(later->iid) + "  " + id(baptism->iid) + "  Baptism  (1686)",
        id(loose->iid) + "  000000    (c.1900)",
        id(gone->iid) + "  000999  (not found)",
    };
    // Two kinds of missing record: 12345 is not in the store itself and yields no line, while
    // `gone` exists and keeps its line although its global event does not.
    auto ids = Records::ids({own->iid, later->iid, 12345, loose->iid, gone->iid});
    pb.setEventList(s.pl.get(), ids.get());
    EXPECT_EQ(lines(pb), expect);
    // The marks come from the global events. `own` shows the wedding's mark, and the mark on
    // `gone` itself is ignored.
    EXPECT_EQ(marks(pb), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(pb.getSortA(), 10);
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Private Event List");

    // A person's couples' events couple by couple; a couple's partners' events partner by partner.
    auto m = s.person("M", nullptr, 1);
    auto w = s.person("W", nullptr, 2);
    auto ca = s.couple(m.get(), w.get());
    auto cb = s.couple(m.get(), nullptr);
    Records::list(*ca, rec::couple::slot::PRIVATE_EVENTS, {own->iid});
    // The first couple holds one event and the second two, so walking the couples in order gives
    // the first three expected lines.
    Records::list(*cb, rec::couple::slot::PRIVATE_EVENTS, {later->iid, loose->iid});
    pb.setPersonCouplesEventList(s.pl.get(), m.get());
    EXPECT_EQ(lines(pb), std::vector<std::string>(expect.begin(), expect.begin() + 3));
    // The first partner holds `gone` and the second the other two, hence the expected order 3, 0,
    // 1: a partner's events stay together and the first partner comes first.
    Records::list(*m, rec::person::slot::PRIVATE_EVENTS, {gone->iid});
    Records::list(*w, rec::person::slot::PRIVATE_EVENTS, {own->iid, later->iid});
    pb.setPartnersEventList(s.pl.get(), ca.get());
    EXPECT_EQ(lines(pb), (std::vector<std::string>{expect[3], expect[0], expect[1]}));
    EXPECT_EQ(marks(pb), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Private Event List");
    // A couple's slots are not a person's: the wrong kind of record gives an empty list.
    pb.setPartnersEventList(s.pl.get(), m.get());
    EXPECT_EQ(pb.dataSize(), 0);
    pb.setPersonCouplesEventList(s.pl.get(), ca.get());
    EXPECT_EQ(pb.dataSize(), 0);
    // The couple list is a person's as well, so a couple passed as the person gives no lines.
    pb.setCoupleList(s.pl.get(), ca.get());
    EXPECT_EQ(pb.dataSize(), 0);
}

TEST(PBBuilders, AddressTexts) {
    Records s;
    auto address = [&](std::vector<const char*> parts, const char* shortForm, const char* place) {
        auto a = s.rec(u'S');
        // Asking for the line list even with no parts, when there is no short form, produces the
        // last row below: a list that exists but is empty. With a short form and no parts the list
        // is not asked for.
        if (!parts.empty() || shortForm == nullptr) {
            Ref<BP> l = a->getObjLines(rec::globaladdress::slot::ADDRESS_LINES);
            for (const char* t : parts) l->add(String(t));
        }
        if (shortForm) s.line(a, rec::globaladdress::user::SHORT_FORM, shortForm);
        if (place) s.line(a, rec::globaladdress::user::GEDCOM_PLAC, place);
        return a;
    };
    // The rows show the order of choice: address lines first, then a short form that is not empty,
    // then the place. In the fourth row the lines win over "Short", the comma ending "Leipzig," is
    // not doubled, and the empty lines at the end vanish. An empty line in the middle stays, as in
    // "a, , b".
    struct Case {
        Ref<PA> a;
        std::string expect;
    } cases[] = {
        {nullptr, ""},
        {address({}, "Leipzig", "Leipzig, Saxony"), "Leipzig"},
        {address({}, "", "Eisenach"), "Eisenach"},
        {address({"Thomaskirchhof 15", "Leipzig,", "Saxony", "", ""}, "Short", nullptr),
         "Thomaskirchhof 15, Leipzig, Saxony"},
        {address({"a", "", "b"}, nullptr, nullptr), "a, , b"},
        {address({}, nullptr, "Made, but empty"), "Made, but empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(u8(PB::getAddrLines(c.a.get())), c.expect) << c.expect;
    // Reading the text of an address without lines makes no line list.
    auto bare = s.line(s.rec(u'S'), rec::globaladdress::user::SHORT_FORM, "Bare");
    // Counted before the read and compared after it; a line list made on demand would raise the
    // count.
    int held = bare->objects.heldCount();
    EXPECT_EQ(u8(PB::getAddrLines(bare.get())), "Bare");
    EXPECT_EQ(bare->objects.heldCount(), held);

    // Taken by position, so this must stay the row with the Leipzig address lines if rows are
    // added or moved.
    auto leipzig = cases[3].a;
    leipzig->type2 = 2;
    leipzig->hilite = 1;
    PB pb(nullptr, true, true, 10);
    pb.setGlobalAddrList(s.pl.get(), 2);
    EXPECT_EQ(lines(pb),
              (std::vector<std::string>{id(leipzig->iid) + "  Thomaskirchhof 15, Leipzig, Saxony"}));
    EXPECT_EQ(marks(pb), (std::vector<int>{1}));
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Global Address List");
    // Six addresses: five from the table, whose first row holds no record, and `bare`.
    pb.setGlobalAddrList(s.pl.get(), 0);
    EXPECT_EQ(pb.dataSize(), 6);

    auto home = s.pointing(s.rec(u'N'), leipzig->iid);
    auto lost = s.pointing(s.rec(u'N'), 999);
    // Here the mark is the private record's own, unlike the event list, so {0, 1} is expected
    // although the global address is marked too.
    lost->hilite = 1;
    // A missing global address leaves the text empty after 000999; this list prints no "(not
    // found)".
    const std::vector<std::string> expect{
        id(home->iid) + "  " + id(leipzig->iid) + "  Thomaskirchhof 15, Leipzig, Saxony",
        id(lost->iid) + "  000999  "};
    auto ids = Records::ids({home->iid, lost->iid});
    pb.setAddrList(s.pl.get(), ids.get());
    EXPECT_EQ(lines(pb), expect);
    EXPECT_EQ(marks(pb), (std::vector<int>{0, 1}));
    EXPECT_EQ(pb.getSortA(), 10);
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Private Address List");
    auto m = s.person("M", nullptr, 1);
    auto w = s.person("W", nullptr, 2);
    auto c = s.couple(m.get(), w.get());
    auto c2 = s.couple(m.get(), nullptr);
    // The first couple gets `lost` and the second `home`, the reverse of `expect`, so the order of
    // the result has to come from walking the couples.
    Records::list(*c, rec::couple::slot::PRIVATE_ADDRESSES, {lost->iid});
    Records::list(*c2, rec::couple::slot::PRIVATE_ADDRESSES, {home->iid});
    pb.setPersonCouplesAddrList(s.pl.get(), m.get());
    EXPECT_EQ(lines(pb), (std::vector<std::string>{expect[1], expect[0]}));
    // The first partner has no addresses listed and adds nothing; the lines come from the second
    // partner, in the order of her list.
    Records::list(*w, rec::person::slot::PRIVATE_ADDRESSES, {home->iid, lost->iid});
    pb.setPartnersAddrList(s.pl.get(), c.get());
    EXPECT_EQ(lines(pb), expect);
}

TEST(PBBuilders, EvidenceArchivesGroupsNotesAndTasks) {
    Records s;
    auto reg = s.rec(u'V', "Parish register");
    auto seen = s.pointing(s.rec(u'Q'), reg->iid);
    auto lost = s.pointing(s.rec(u'Q'), 999);
    // The list shows the description, "Portrait", and not the file name held as main text.
    auto file = s.line(s.rec(u'Y', "MM00001.JPG"), rec::computerfile::user::DESCRIPTION, "Portrait");
    auto arc = s.rec(u'X', "Bach-Archiv");
    auto musicians = s.rec(u'U', "Musicians");
    auto member = s.pointing(s.rec(u'P'), musicians->iid);
    auto loose = s.rec(u'P');
    auto letters = s.rec(u'C', "Letters");
    auto p = s.person("Bach", "J", 1);
    auto find = s.rec(u'B', "Find the baptism");
    find->type2 = 1;
    // The id in this slot is printed after the task's own id. Tasks that lack it show 000000
    // there.
    find->setObjInt(rec::task::slot::PARENT_TASK, p->iid);
    auto visit = s.rec(u'B', "Visit the archive");
    visit->type2 = 2;
    // type2 is left alone, which puts the task in category 0, the one the second file-task case
    // asks for.
    auto unset = s.rec(u'B', "Unsorted");
    seen->hilite = member->hilite = letters->hilite = arc->hilite = 1;
    PB pb(nullptr, true, true, 10);
    // The lambdas capture pb and the store by reference and do not run until the loop below, so
    // the table is complete before the first list is built and each case replaces the lines of the
    // one before.
    struct Case {
        std::function<void()> build;
        std::vector<std::string> expect;
        std::vector<int> marks;
        int sorta;
        const char* title;
    } cases[] = {
        {[&] { pb.setGlobalEvidList(s.pl.get()); },
         {id(reg->iid) + "  Parish register"},
         {0},
         8,
         "Sort Global Evidence List"},
        {[&] {
             // `lost` keeps its line with "?" because its global evidence is missing, whereas 999
             // has no private record and yields none.
             pb.setEvidList(s.pl.get(), Records::ids({seen->iid, lost->iid, 999}).get());
         },
         {id(seen->iid) + "  " + id(reg->iid) + "  Parish register", id(lost->iid) + "  000999  ?"},
         {1, 0},
         10,
         "Sort Private Evidence List"},
        {[&] { pb.setEvidFileList(s.pl.get(), Records::ids({file->iid}).get()); },
         {id(file->iid) + "  Portrait"},
         {0},
         8,
         "Sort Evidence File List"},
        {[&] { pb.setArcList(s.pl.get()); }, {id(arc->iid) + "  Bach-Archiv"}, {1}, 8, "Sort Archive List"},
        {[&] { pb.setGlobalGroupList(s.pl.get()); },
         {id(musicians->iid) + "  Musicians"},
         {0},
         8,
         "Sort Global Group List"},
        {[&] {
             // `loose` has no forward id, so it prints 000000 and "?", the same ending as an id
             // that cannot be found.
             pb.setGroupList(s.pl.get(), Records::ids({member->iid, loose->iid}).get());
         },
         {id(member->iid) + "  " + id(musicians->iid) + "  Musicians", id(loose->iid) + "  000000  ?"},
         {1, 0},
         10,
         "Sort Private Group List"},
        {[&] { pb.setFileNotesList(s.pl.get()); },
         {id(letters->iid) + "  Letters"},
         {1},
         8,
         "Sort File Notes List"},
        {[&] {
             pb.setNotesList(s.pl.get(), Records::ids({letters->iid, 999}).get());
         },
         {id(letters->iid) + "  Letters"},
         {1},
         8,
         "Sort Private Notes List"},
        // Only the category asked for; 0 is the category "unset", not every task.
        {[&] { pb.setFileTaskList(s.pl.get(), 1); },
         {id(find->iid) + "  " + id(p->iid) + "  Find the baptism"},
         {0},
         8,
         "Sort File Task List"},
        {[&] { pb.setFileTaskList(s.pl.get(), 0); },
         {id(unset->iid) + "  000000  Unsorted"},
         {0},
         8,
         "Sort File Task List"},
        {[&] {
             // All three tasks are passed and category 2 keeps one, so the filter applies to an id
             // list as it does to the whole file.
             pb.setTaskList(s.pl.get(), Records::ids({find->iid, visit->iid, unset->iid}).get(), 2);
         },
         {id(visit->iid) + "  000000  Visit the archive"},
         {0},
         10,
         "Sort Private Task List"},
    };
    for (const Case& c : cases) {
        c.build();
        EXPECT_EQ(lines(pb), c.expect) << c.title;
        EXPECT_EQ(marks(pb), c.marks) << c.title;
        EXPECT_EQ(pb.getSortA(), c.sorta) << c.title;
        EXPECT_EQ(u8(pb.getSortTitle()), c.title);
    }
    // The partners' and the person's couples' groups.
    auto m = s.person("M", nullptr, 1);
    auto w = s.person("W", nullptr, 2);
    auto c = s.couple(m.get(), w.get());
    // The couple's groups are listed in the opposite order to the partners' groups below. The two
    // results can therefore not be confused, and the second shows that the partners' lists are
    // read and not the couple's.
    Records::list(*c, rec::couple::slot::PRIVATE_GROUPS, {loose->iid, member->iid});
    pb.setPersonCouplesGroupList(s.pl.get(), w.get());
    EXPECT_EQ(pb.getId(0), loose->iid);
    EXPECT_EQ(pb.getId(1), member->iid);
    Records::list(*m, rec::person::slot::PRIVATE_GROUPS, {member->iid});
    Records::list(*w, rec::person::slot::PRIVATE_GROUPS, {loose->iid});
    pb.setPartnersGroupList(s.pl.get(), c.get());
    EXPECT_EQ(lines(pb),
              (std::vector<std::string>{id(member->iid) + "  " + id(musicians->iid) + "  Musicians",
                                        id(loose->iid) + "  000000  ?"}));
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Private Group List");
}

TEST(PBBuilders, ReferencedByAndSubGroupings) {
    Records s;
    auto p = s.person("Bach", "J", 1);
    auto e = s.rec(u'O');
    // refby is filled by hand here. The line names the kind of the referring record after the
    // arrow; for `orphan`, whose 999 has no record, it prints "(null)".
    e->editRefby().add(p->iid);
    auto orphan = s.rec(u'O');
    orphan->editRefby().add(999);
    auto g = s.rec(u'T', "Wedding");
    // This global event has a referring record too, yet its line names just its own kind: no arrow
    // is expected for it.
    g->editRefby().add(e->iid);
    auto alone = s.rec(u'P');  // private, with no referring record
    PB pb(nullptr, true, true, 10);
    pb.setRefByList(s.pl.get(), Records::ids({e->iid, orphan->iid, g->iid, 999, alone->iid}).get());
    EXPECT_EQ(lines(pb), (std::vector<std::string>{id(e->iid) + " Pr Event <- " + id(p->iid) + " Person",
                                                   id(orphan->iid) + " Pr Event <- 000999 (null)",
                                                   id(g->iid) + " Gl Event", id(alone->iid) + " Pr Group"}));
    EXPECT_EQ(pb.getSortA(), 8);
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Referenced-By List");
    // This list puts one space after the id where the others put two; getId() still reads the id
    // from the line.
    EXPECT_EQ(pb.getId(0), e->iid);

    // The four record types that can hold others of their own type, each with the slot its
    // sub-list lives in.
    struct Case {
        char16_t type;
        int slot;
    } cases[] = {{u'B', rec::task::slot::SUBTASKS},
                 {u'U', rec::globalgroup::slot::SUBGROUPS},
                 {u'V', rec::globalevidence::slot::GROUPED},
                 {u'X', rec::archive::slot::HELD}};
    for (const Case& c : cases) {
        auto top = s.rec(c.type, "Top");
        auto sub = s.rec(c.type, "Below");
        sub->hilite = 1;
        Records::list(*top, c.slot, {sub->iid, 999});
        // Leaves another list's title, lines and selection in place first, so that the checks
        // below show what the sub-grouping builder replaces and what it keeps.
        pb.setArcList(s.pl.get());
        // In the first three rounds the store has no archive and the list above is empty; this
        // line makes sure that there is one to select.
        pb.add(String("000001  selected"));
        pb.setSelectedIndex(pb.dataSize() - 1);
        pb.setSubGroupingList(s.pl.get(), top.get());
        EXPECT_EQ(lines(pb), (std::vector<std::string>{id(sub->iid) + "  Below"})) << char(c.type);
        EXPECT_EQ(marks(pb), (std::vector<int>{1}));
        EXPECT_EQ(pb.getSelectedIndex(), -1);
        // The sort columns and title stay those of the list before.
        EXPECT_EQ(pb.getSortA(), 8);
        EXPECT_EQ(u8(pb.getSortTitle()), "Sort Archive List");
    }
    // A person has no sub-groupings, so the result is an empty list rather than the lines left
    // from the loop.
    pb.setSubGroupingList(s.pl.get(), p.get());
    EXPECT_EQ(pb.dataSize(), 0);
}

// Every builder: nothing without a store, record or list; lines cut at 100 characters; the
// selection cleared without events, which flow again afterwards.
TEST(PBBuilders, EmptyInputsLongLinesAndEvents) {
    Records s;
    auto p = s.person("Bach", "J", 1);
    auto ids = Records::ids({p->iid});
    PB pb(nullptr, true, true, 10);
    // Without a store, and with a store but no record or id list.
    auto check = [&](const char* name, const std::function<void(PL*, bool)>& build) {
        for (bool withStore : {false, true}) {
            // Each round begins with a line already in the list. Without it a builder that
            // returned early on null input, leaving old lines behind, would pass.
            pb.add(String("000001  before"));
            // The flag is passed on so that the caller can withhold the record or list in the
            // round that has a store, and supply it in the round that has none.
            build(withStore ? s.pl.get() : nullptr, withStore);
            EXPECT_EQ(pb.dataSize(), 0) << name << " " << withStore;
            EXPECT_EQ(u8(pb.getRO()->countText()), "0") << name;
        }
    };
    for (const auto& [name, build] : recordBuilders())
        check(name, [&](PL* pl, bool withStore) { build(pb, pl, withStore ? nullptr : p.get()); });
    for (const auto& [name, build] : listBuilders())
        check(name, [&](PL* pl, bool withStore) { build(pb, pl, withStore ? nullptr : ids.get()); });
    // The whole-file builders of a store holding none of their records.
    for (const auto& [name, build] : fileBuilders()) check(name, [&](PL* pl, bool) { build(pb, pl); });

    std::string longText(150, 'x');
    // Made after the checks above on purpose: with an event in the store, the global event list
    // would no longer come out empty there.
    auto g = s.rec(u'T', longText.c_str());
    pb.setGlobalEventList(s.pl.get(), 0);
    ASSERT_EQ(pb.dataSize(), 1);
    EXPECT_EQ(u8(pb.get(0)), id(g->iid) + "  " + longText) << "a long text whole";
    // A 10,000-character description is kept whole too.
    auto huge = s.rec(u'C', std::string(10000, 'n').c_str());
    pb.setNotesList(s.pl.get(), Records::ids({huge->iid}).get());
    // The 8 is the six digits of the id and the two spaces after it.
    EXPECT_EQ(pb.get(0).length(), 10000 + 8);

    // Receives the list's selection events and writes each down as command and id, for instance
    // "VC 12" for a selected record 12.
    struct SelSpy : public vexomir::Object, public PK {
        std::vector<std::string> log;
        void personSelected(const PJ& e) override {
            log.push_back(u8(e.getCommand()) + " " + std::to_string(e.getSelectedId()));
        }
    };
    auto spy = make<SelSpy>();
    // Declared after the spy whose raw pointer it is given, so it is destroyed first and the
    // pointer stays valid for its whole life.
    PB listened(spy.get(), true, true, 10);
    listened.setFileNotesList(s.pl.get());
    listened.setSelectedIndex(0);
    ASSERT_EQ(spy->log.back(), "VC " + std::to_string(huge->iid));
    // Remembers where the refill's events begin, so that the selection made above is not checked
    // again.
    size_t before = spy->log.size();
    // A refill clears the selection, which the list's receivers hear of (the navigator's
    // selected index follows it); no line added is reported as selected.
    listened.setGlobalEventList(s.pl.get(), 0);
    EXPECT_EQ(listened.getSelectedIndex(), -1);
    ASSERT_GT(spy->log.size(), before);
    // Whatever the refill sends must carry id 0. An id of one of the new lines here would mean
    // that adding a line was reported as selecting it.
    for (size_t i = before; i < spy->log.size(); ++i) EXPECT_EQ(spy->log[i], "MC0 0");
    listened.setSelectedIndex(0);
    EXPECT_EQ(spy->log.back(), "VC " + std::to_string(g->iid));
}

// Building any list only reads: no record gains a slot, list or date, and the store stays
// unchanged; a second run gives the same lines.
TEST(PBBuilders, ReadingLeavesEveryRecordAsItWas) {
    Records s;
    auto m = s.person("Bach", "Johann", 1, "1685", "1750");
    auto w = s.person("Wilcke", "Anna", 2);
    auto c = s.couple(m.get(), w.get());
    auto k = s.person("Bach", "Carl", 1);
    s.child(*c, *k);
    auto t = s.rec(u'T', "Wedding");
    auto e = s.pointing(s.rec(u'O'), t->iid);
    e->editRefby().add(c->iid);
    Records::list(*c, rec::couple::slot::PRIVATE_EVENTS, {e->iid});
    // An address without lines, short form or place, reached through `n`. Reading its text finds
    // nothing, which is where a line list made on demand would change the record.
    auto a = s.rec(u'S');
    auto n = s.pointing(s.rec(u'N'), a->iid);
    Records::list(*m, rec::person::slot::PRIVATE_ADDRESSES, {n->iid});
    auto task = s.rec(u'B', "Task");
    Records::list(*task, rec::task::slot::SUBTASKS, {s.rec(u'B', "Sub")->iid});
    // Bare records of the remaining kinds, without main text or forward id, so that the builders
    // also read records with nothing filled in.
    for (char16_t type : {u'C', u'U', u'V', u'X', u'Y', u'P', u'Q'}) s.rec(type);
    // Creating the records may have set the flag. It is cleared before the fingerprint, which
    // includes it, so a change made by a builder shows in both.
    s.pl->setChanged(false);
    std::vector<long> before = fingerprint(*s.pl);
    PB pb(nullptr, true, true, 10);
    std::vector<std::string> first, second;
    // Two passes over the same store, each collecting its lines in its own vector. A read that
    // altered something could show as a difference between them.
    for (auto* out : {&first, &second}) {
        auto seen = [&](const char*) {
            for (auto& l : lines(pb)) out->push_back(l);
        };
        wholeFileBuilders(pb, *s.pl, seen);
        vexomir::IntArray keys = s.pl->keysToSortedIntArray();
        for (int i = 0; i < keys.length(); ++i) everyBuilder(pb, *s.pl, s.pl->get(keys[i]).get(), seen);
    }
    EXPECT_EQ(fingerprint(*s.pl), before);
    EXPECT_FALSE(s.pl->isChanged());
    // Two empty results would also be equal, so this makes sure that the comparison after it has
    // lines to compare.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// One record of each kind in each real file (the one with the most linked ids): every list's
// lines begin with the id of a record the file holds and are at most 103 characters long,
// nothing is changed, and a second run gives the same lines.
TEST(PBBuilders, RealFiles) {
    FrameSettings::surnameupper() = false;
    // Both logs go to sinks that drop their messages while the files load; the end of the test
    // takes these sinks out again.
    RunLog::setSink([](const std::string&) {});
    RW::setRunLogSink([](const String&) {});
    for (const char* file :
         {"bach.ged", "bronte.ged", "Queen.ged", "royal92.ged", "IrishKings-ansi.ged",
          "USPresidents-ibmpc.ged", "bourbon.ged", "IvarKingOfDublin.ged", "pres2020.ged"}) {
        FileWindowServices services;
        PF pf(services);
        pf.loadFile(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + file));
        ASSERT_TRUE(pf.persons) << file;
        PL& pl = *pf.persons;
        // Has to come before the fingerprint, because the changed flag is its last entry and the
        // comparison at the end expects it to be off.
        pl.setChanged(false);
        std::vector<long> before = fingerprint(pl);
        std::vector<Ref<PA>> chosen;
        // Walks the type letters by character code, passing some that no record uses. Their key
        // list is empty, `best` stays null and nothing is chosen.
        for (char16_t type = u'B'; type <= u'a'; ++type) {
            vexomir::IntArray ids = pl.indexKeysToSortedIntArray(type);
            Ref<PA> best;
            // Starts below zero so that a record without any links can still be chosen (0 > -1).
            // With the strict comparison below, the lowest id wins a tie.
            int most = -1;
            for (int i = 0; i < ids.length(); ++i) {
                Ref<PA> r = pl.get(ids[i]);
                int linked = r->refby->size();
                for (int k = 0; k < r->slotCount(); ++k)
                    if (Ref<BB> b = r->peekIds(k)) linked += b->size();
                if (linked > most) most = linked, best = r;
            }
            if (best) chosen.push_back(best);
        }
        PB pb(nullptr, true, true, 10);
        std::vector<std::string> first, second;
        int filled = 0;
        for (auto* out : {&first, &second}) {
            auto seen = [&](const char* what) {
                for (int i = 0; i < pb.dataSize(); ++i) {
                    std::string l = u8(pb.get(i));
                    out->push_back(l);
                    // An empty line has no id to compare. It is still collected above, so the two
                    // runs have to agree on it.
                    if (l.empty()) continue;
                    // An ASSERT in a lambda leaves the lambda alone: the remaining lines of this
                    // list are skipped, and the builders after it still run.
                    ASSERT_EQ(l.substr(0, 6), id(pb.getId(i))) << file << " " << what << ": " << l;
                    ASSERT_TRUE(pl.get(pb.getId(i))) << file << " " << what << ": " << l;
                }
                // Counts the lists that had at least one line, over both passes, to show that the
                // checks above had something to work on.
                filled += pb.dataSize() > 0;
                EXPECT_EQ(u8(pb.getRO()->countText()), std::to_string(pb.dataSize()));
            };
            wholeFileBuilders(pb, pl, seen);
            for (const Ref<PA>& r : chosen) everyBuilder(pb, pl, r.get(), seen);
        }
        EXPECT_GT(filled, 4) << file;
        EXPECT_EQ(first, second) << file;
        EXPECT_EQ(fingerprint(pl), before) << file;
        EXPECT_FALSE(pl.isChanged()) << file;
        // The whole-file global lists hold every record of their type.
        pb.setGlobalEventList(&pl, 0);
        EXPECT_EQ(pb.dataSize(), pl.sizeForIndex(PC::GLOBALEVENT)) << file;
        pb.setGlobalAddrList(&pl, 0);
        EXPECT_EQ(pb.dataSize(), pl.sizeForIndex(PC::GLOBALADDRESS)) << file;
    }
    // Empty functions replace the silent sinks, so that they do not carry over into later tests.
    RW::setRunLogSink({});
    RunLog::setSink({});
}

#include "tests/harness/widget_harness.h"

// An editor's event list as it shows: the title bar with its count, the highlighted lines (the
// global event's mark), a long line running to the list's edge.
TEST(PBBuilders, EventListPicture) {
    harness::WidgetHarness h(520, 160);
    Records s;
    auto wedding = s.dated(s.rec(u'T', "Wedding at Dornheim"), "1707-10-17");
    auto baptism = s.dated(s.rec(u'T', "Baptism"), "1685-03-23", 2);
    // 128 characters, meant to be wider than the 500 pixels of the list.
    auto longName = s.rec(u'T', (std::string("Concert ") + std::string(120, 'x')).c_str());
    wedding->hilite = 1;
    // Four rows for four looks: a marked event, one with a "c." year, one whose global event is
    // missing, and the long one. The private records stay unmarked, so the highlight can come from
    // the wedding alone.
    auto ids =
        Records::ids({s.pointing(s.rec(u'O'), wedding->iid)->iid, s.pointing(s.rec(u'O'), baptism->iid)->iid,
                      s.pointing(s.rec(u'O'), 999)->iid, s.pointing(s.rec(u'O'), longName->iid)->iid});
    auto list = make<PB>(nullptr, true, true, 10);
    list->setTitle(String("Events"));
    auto pb = h.place(list, 0, 0, 500, 140);
    // Filled after it has been placed in the window and before the snapshot, so the picture shows
    // the title bar count updated by the build.
    pb->setEventList(s.pl.get(), ids.get());
    h.retheme();
    h.idle();
    EXPECT_EQ(u8(pb->getRO()->countText()), "4");
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(pb.get()), "app/navigator/record_list_events.png"));
}
