// tests/app/navigator/record_list_test.cpp - RO, PB and its person and couple builders.
#include "app/navigator/PB_record_list.h"
#include "app/edit/record_edits.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "tests/app/navigator/navigator_fixture.h"
#include "tests/harness/widget_harness.h"

using namespace navtest;

namespace {
struct SelSpy : public vexomir::Object, public PK {
    std::vector<std::string> log;
    void personSelected(const PJ& e) override {
        log.push_back(u8(e.getCommand()) + " " + std::to_string(e.getSelectedIndex()) + " " +
                      std::to_string(e.getSelectedId()));
        EXPECT_EQ(e.getPL(), nullptr);
    }
};
}  // namespace

TEST(RO, Counts) {
    auto ro = make<RO>();
    EXPECT_EQ(u8(ro->countText()), "?");
    EXPECT_EQ(u8(ro->literalText()), " entries");
    ro->setCount(0);
    EXPECT_EQ(u8(ro->countText()) + u8(ro->literalText()), "0 entries");
    ro->setCount(1);
    EXPECT_EQ(u8(ro->countText()) + u8(ro->literalText()), "1 entry   ");
    ro->setCount(2);
    EXPECT_EQ(u8(ro->countText()) + u8(ro->literalText()), "2 entries");
    ro->setCount(-1);
    EXPECT_EQ(u8(ro->countText()) + u8(ro->literalText()), "");
    ro->setShowCount(false);
    ro->setShowCount(true);
    EXPECT_EQ(u8(ro->countText()), "");
    ro->setShowCount(false);
    ro->setCount(5);
    EXPECT_EQ(u8(ro->countText()) + u8(ro->literalText()), "");
    ro->setShowCount(true);
    EXPECT_EQ(u8(ro->countText()) + u8(ro->literalText()), "5 entries");
    ro->setText(String("People"));
    EXPECT_EQ(u8(ro->titleText()), "People");
}

TEST(PB, ConstructionAndIds) {
    PB plain(nullptr);
    EXPECT_EQ(plain.getRO(), nullptr);
    EXPECT_EQ(plain.getEM()->getSortButton(), nullptr);
    PB pb(nullptr, true, true, 0);
    ASSERT_NE(pb.getRO(), nullptr);
    pb.add(String("000042  Name"));
    pb.add(String(" blank first"));
    pb.add(String("42"));
    pb.add(String("12a4 x"));
    EXPECT_EQ(pb.getId(0), 42);
    EXPECT_EQ(pb.getId(1), 0);
    EXPECT_EQ(pb.getId(2), 42);
    EXPECT_EQ(pb.getId(-1), 0);
    EXPECT_EQ(pb.getId(4), 0);
    EXPECT_EQ(pb.getSelectedId(), 0);
    pb.setSelectedIndex(3);
    EXPECT_EQ(pb.getSelectedId(), 0);
    pb.setSelectedIndex(-2);
    EXPECT_EQ(pb.getSelectedIndex(), 3);
    pb.setSelectedIndex(4);
    EXPECT_EQ(pb.getSelectedIndex(), 3);
    pb.setSelectedIndex(-1);
    EXPECT_EQ(pb.getSelectedIndex(), -1);
    EXPECT_EQ(pb.indexStartsWith(42), 0);
    EXPECT_EQ(u8(pb.getRO()->countText()), "4");
    EXPECT_EQ(u8(pb.get(9)), "");
    // Emptied: no lines, no selection, no marks, the count 0.
    pb.setMarkable(true);
    pb.getCD()->setIndex2ValueAt(1, 0);
    pb.setSelectedIndex(2);
    pb.setListData();
    EXPECT_EQ(pb.dataSize(), 0);
    EXPECT_EQ(pb.getSelectedIndex(), -1);
    EXPECT_EQ(u8(pb.getRO()->countText()), "0");
    pb.add(String("000007  Seven"));
    EXPECT_EQ(pb.getCD()->getIndex2ValueAt(0), 0) << "no mark of an old line";
}

TEST(PB, SelectionEvents) {
    harness::WidgetHarness h(400, 300);
    auto spy = make<SelSpy>();
    auto pb = h.place(make<PB>(spy.get(), false, true, 20), 0, 0, 300, 200);
    pb->add(String("000001  A"));
    pb->add(String("000002  B"));
    h.idle();
    pb->setSelectedIndex(1);
    pb->setSelectedIndex(-1);
    ASSERT_EQ(spy->log.size(), 2u);
    EXPECT_EQ(spy->log[0], "VC 1 2");
    EXPECT_EQ(spy->log[1], "MC0 -1 0");
    pb->setSelectedIndex(0);
    pb->remove(0);  // removing the selected line clears the selection at once
    EXPECT_EQ(spy->log.back(), "MC0 -1 0");
}

TEST(PB, PersonListLines) {
    Family f;
    auto a = f.person("Bach", "Johann Sebastian", 1, "1685-03-21", "1750-07-28");
    auto b = f.person(nullptr, nullptr, 0);
    auto c = f.person("Long", nullptr, 2, nullptr, "1921");
    f.event(*b, rec::person::slot::BIRTH_EVENT, "1850", 2);
    auto d = f.person(std::string(150, 'x').c_str(), nullptr, 0);
    auto e = f.person("Minus", nullptr, 0, "-05-01");
    a->hilite = 1;
    PB pb(nullptr, true, true, 10);
    pb.setPersonList(f.pl.get(), false);
    ASSERT_EQ(pb.dataSize(), 5);
    EXPECT_EQ(u8(pb.get(0)).substr(0, 8), "000001  ");
    EXPECT_NE(u8(pb.get(0)).find("Bach, "), std::string::npos);
    EXPECT_EQ(u8(pb.get(0)).substr(u8(pb.get(0)).size() - 12), " (1685-1750)");
    EXPECT_EQ(pb.getCD()->getIndex2ValueAt(0), 1);
    EXPECT_EQ(pb.getCD()->getIndex2ValueAt(1), 0);
    EXPECT_EQ(u8(pb.get(1)), "00000" + std::to_string(b->iid) + "  ,  (c.1850-)");
    EXPECT_NE(u8(pb.get(2)).find(" (-1921)"), std::string::npos);
    EXPECT_EQ(u8(pb.get(3)), "0000" + std::to_string(d->iid) + "  " + std::string(150, 'x') + ", ")
        << "a long name whole, as a row rebuilt after a change shows it";
    EXPECT_EQ(u8(pb.get(4)).find('('), std::string::npos);
    EXPECT_EQ(pb.getSortA(), 8);
    EXPECT_EQ(u8(pb.getSortTitle()), "Sort Person List");
    EXPECT_EQ(u8(pb.getRO()->countText()), "5");
    (void)c;
    (void)d;
    (void)e;
    pb.setPersonList(nullptr, false);
    EXPECT_EQ(pb.dataSize(), 0);
    EXPECT_EQ(u8(pb.getRO()->countText()), "0");
}

TEST(PB, CoupleListLines) {
    Family f;
    auto m = f.person("Bach", "Johann", 1);
    auto w = f.person("Wilcke", "Anna", 2);
    auto c1 = f.couple(m.get(), w.get(), 1);
    auto c2 = f.couple(nullptr, nullptr, 0);
    auto c3 = f.couple(m.get(), nullptr, 3);
    auto ev = f.pl->createFastMode(nullptr, u'O');
    ev->editSdp().date1 = String("1721-12-03").toCharArray();
    c1->fwdiid = ev->iid;
    auto ev3 = f.pl->createFastMode(nullptr, u'O');
    ev3->editSdp().date1 = String("172").toCharArray();
    c3->fwdiid = ev3->iid;
    PB pb(nullptr, true, true, 10);
    pb.setCoupleList(f.pl.get(), false);
    ASSERT_EQ(pb.dataSize(), 3);
    auto id = [](int i) {
        std::string s = std::to_string(i);
        return std::string(6 - s.size(), '0') + s;
    };
    EXPECT_EQ(u8(pb.get(0)),
              id(c1->iid) + "  " + id(m->iid) + "-" + id(w->iid) + "  Bach,J = Wilcke,A  (1721)");
    EXPECT_EQ(u8(pb.get(1)), id(c2->iid) + "  000000-000000   = ");
    EXPECT_EQ(u8(pb.get(2)), id(c3->iid) + "  " + id(m->iid) + "-000000  Bach,J ~ ");
    EXPECT_EQ(pb.getSortA(), 23);
}

TEST(PB, MarkToggleWritesHilite) {
    harness::WidgetHarness h(400, 300);
    Family f;
    auto a = f.person("Bach", "J", 1);
    auto spy = make<Spy>();
    f.pl->addPersonReceiver(spy.get());
    auto pb = h.place(make<PB>(nullptr, false, true, 20), 0, 0, 300, 200);
    pb->setPersonList(f.pl.get(), false);
    pb->getCD()->setIndex2ValueAt(1, 0);
    pb->genericSignalled(pb->getCD(), vexomir::IR::USER_BASE + 0);
    EXPECT_EQ(a->hilite, 1);
    EXPECT_TRUE(f.pl->isChanged());
    ASSERT_FALSE(spy->log.empty());
    EXPECT_EQ(spy->log.back(), "MARKED " + std::to_string(a->iid) + " 0");
    // Without a store nothing changes.
    auto pb2 = make<PB>(nullptr);
    pb2->add(String("000001  x"));
    pb2->genericSignalled(pb2->getCD(), vexomir::IR::USER_BASE + 0);
}

TEST(PB, DataSequenceSort) {
    Family f;
    f.person("Zed", "A", 1);
    f.person("Abel", "B", 1);
    PB pb(nullptr, true, true, 10);
    pb.setSortOption(u'D');
    pb.setPersonList(f.pl.get(), false);
    EXPECT_NE(u8(pb.get(0)).find("Zed"), std::string::npos);
    pb.sortDataSequence(false);
    EXPECT_NE(u8(pb.get(0)).find("Abel"), std::string::npos);
    EXPECT_NE(u8(pb.get(1)).find("Zed"), std::string::npos);
}

#include "tests/harness/scripted_boxes.h"

TEST(PB, SortDialogAndSorts) {
    harness::WidgetHarness h(400, 300);
    Family f;
    f.person("Zed", "A", 1);
    f.person("Abel", "B", 1);
    auto pb = h.place(make<PB>(nullptr, true, true, 10), 0, 0, 300, 200);
    pb->setSortOption(u'D');
    pb->setPersonList(f.pl.get(), false);
    pb->getCD()->setActiveIndexAllowed(true);
    pb->getCD()->setActiveIndex(0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Sort Person List", "Close Window");
        pb->sortSignalled(pb->getEM());
        ASSERT_EQ(boxes.transcript().size(), 1u);
        const auto& b = boxes.transcript()[0].buttons;
        EXPECT_NE(std::find(b.begin(), b.end(), "Sort"), b.end());
    }
    pb->sortBy(1, false);  // Value
    EXPECT_NE(u8(pb->get(0)).find("Abel"), std::string::npos);
    EXPECT_EQ(pb->getCD()->getActiveIndex(), 1);  // kept by id
    pb->sortBy(0, true);                          // Id, descending
    EXPECT_NE(u8(pb->get(0)).find("Abel"), std::string::npos);
    pb->sortBy(0, false);
    EXPECT_NE(u8(pb->get(0)).find("Zed"), std::string::npos);
    EXPECT_EQ(pb->getCD()->getActiveIndex(), 0);
}

// Each sort shows the rows in their new order at once, without a selection or an active row
// to repaint.
TEST(PB, SortedListIsPaintedAgain) {
    harness::WidgetHarness h(400, 300);
    Family f;
    for (const char* n : {"Zed", "Mid", "Abel"}) f.person(n, "A", 1);
    auto pb = h.place(make<PB>(nullptr, true, true, 10), 0, 0, 300, 200);
    pb->setSortOption(u'D');
    pb->setPersonList(f.pl.get(), false);
    // What the first row shows, as the window has it painted.
    auto firstRow = [&] {
        vexomir::CD* cd = pb->getCD();
        uint64_t sum = 0;
        for (int y = 0; y < cd->getRowHeight(); y++)
            for (int x = 0; x < cd->getWidth(); x++) sum = sum * 31 + h.pixel(x, cd->getInsets().top + y, cd);
        return sum;
    };
    for (int key : {1, 0, 2}) {
        uint64_t before = firstRow();
        pb->sortBy(key, false);  // by value, by id, in data sequence
        EXPECT_NE(firstRow(), before) << key;
    }
}

namespace {

std::string zeroPadded(int id) {
    std::string s = std::to_string(id);
    return std::string(s.size() < 6 ? 6 - s.size() : 0, '0') + s;
}

/// A file large enough for the whole-file lists to be made in several parts: person i is
/// "Name<i>", "Ann", born in 1800 + i % 200 when i is even, highlighted when i % 7 is 3; one
/// person deep in the file has a surname of 10,000 characters; persons 2j and 2j + 1 are a
/// couple for 2j below `couples` * 2.
struct LargeFamily {
    Family f;
    std::vector<Ref<PA>> persons;
    std::vector<Ref<PA>> couples;
    static constexpr int kLong = 41234;

    LargeFamily(int count, int coupleCount) {
        persons.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            std::string sur = i == kLong ? std::string(10000, 'L') : "Name" + std::to_string(i);
            std::string born = std::to_string(1800 + i % 200);
            persons.push_back(f.person(sur.c_str(), "Ann", 1 + i % 2, i % 2 == 0 ? born.c_str() : nullptr));
            if (i % 7 == 3) persons.back()->hilite = 1;
        }
        for (int j = 0; j < coupleCount; ++j)
            couples.push_back(f.couple(persons[2 * j].get(), persons[2 * j + 1].get(), 1));
    }
    std::string surname(int i, bool upper) const {
        if (i == kLong) return std::string(2048, 'L');  // as much as the name builders keep
        return (upper ? "NAME" : "Name") + std::to_string(i);
    }
    std::string personLine(int i, bool upper) const {
        std::string line = zeroPadded(persons[static_cast<size_t>(i)]->iid) + "  " + surname(i, upper) + ", Ann ";
        if (i % 2 == 0) line += " (" + std::to_string(1800 + i % 200) + "-)";
        return line;
    }
    std::string coupleLine(int j) const {
        const PA& m = *persons[static_cast<size_t>(2 * j)];
        const PA& w = *persons[static_cast<size_t>(2 * j + 1)];
        std::string line = zeroPadded(couples[static_cast<size_t>(j)]->iid) + "  " + zeroPadded(m.iid) + "-" +
                           zeroPadded(w.iid) + "  " + surname(2 * j, false) + ",A = " + surname(2 * j + 1, false) + ",A";
        return line;
    }
};

}  // namespace

// The whole-file lists of a large file are made in parts at once and joined: every line comes
// in id order, each with its own record's mark, the same at a second fill over the first, with
// surnames as written and in upper case.
TEST(PB, LargeListsKeepEveryLineAndMarkInOrder) {
    LargeFamily lf(70000, 35000);
    PB pb(nullptr, true, true, 10);
    for (bool upper : {false, true}) {
        for (int fill = 0; fill < 2; ++fill) {
            pb.setPersonList(lf.f.pl.get(), upper);
            ASSERT_EQ(pb.dataSize(), 70000);
            int wrong = 0;
            for (int i = 0; i < 70000 && wrong < 5; ++i) {
                if (u8(pb.get(i)) != lf.personLine(i, upper)) {
                    ++wrong;
                    ADD_FAILURE() << "line " << i << ": " << u8(pb.get(i)) << " | " << lf.personLine(i, upper);
                }
                if (pb.getCD()->getIndex2ValueAt(i) != (i % 7 == 3 ? 1 : 0)) {
                    ++wrong;
                    ADD_FAILURE() << "mark of line " << i;
                }
            }
            EXPECT_EQ(u8(pb.getRO()->countText()), "70000");
        }
    }
    EXPECT_EQ(pb.get(LargeFamily::kLong).length(), 8 + 2048 + 14) << "the long name whole";

    pb.setCoupleList(lf.f.pl.get(), false);
    ASSERT_EQ(pb.dataSize(), 35000);
    for (int j = 0; j < 35000; ++j) ASSERT_EQ(u8(pb.get(j)), lf.coupleLine(j)) << j;

    // Given ids: their order, without the ids of no record or of another type.
    std::vector<int> given;
    for (int i = 69999; i >= 0; --i) given.push_back(lf.persons[static_cast<size_t>(i)]->iid);
    given.insert(given.begin() + 50000, lf.couples[0]->iid);
    given.insert(given.begin() + 20000, 9999999);
    pb.setPersonList(lf.f.pl.get(), false, vexomir::IntArray::of(given.data(), static_cast<int>(given.size())));
    ASSERT_EQ(pb.dataSize(), 70000);
    for (int k = 0; k < 70000; ++k) ASSERT_EQ(u8(pb.get(k)), lf.personLine(69999 - k, false)) << k;
}

// A record that fails its line deep in a large list leaves the lines before it in the list, as
// a fill line by line would, and passes the failure on; the next fill is whole again.
TEST(PB, LargeListFailureKeepsTheLinesBeforeIt) {
    LargeFamily lf(40000, 0);
    PA& bad = *lf.persons[35000];
    Ref<PA> broken = lf.f.pl->createFastMode(nullptr, u'G');
    broken->user.make();  // no name line: reading it fails
    broken->type3 = 1;
    broken->type5 = 1;
    bad.getObjIds(rec::person::slot::FORENAMES)->addAtFront(broken->iid);
    PB pb(nullptr, true, true, 10);
    EXPECT_THROW(pb.setPersonList(lf.f.pl.get(), false), vexomir::IndexError);
    ASSERT_EQ(pb.dataSize(), 35000);
    EXPECT_EQ(u8(pb.get(34999)), lf.personLine(34999, false));
    bad.getObjIds(rec::person::slot::FORENAMES)->removeIndex(0);
    pb.setPersonList(lf.f.pl.get(), false);
    ASSERT_EQ(pb.dataSize(), 40000);
    EXPECT_EQ(u8(pb.get(35000)), lf.personLine(35000, false));
}

// A person made after a removal takes the lowest free id and comes newest in the store's list
// of persons: the whole-file lists still run in id order.
TEST(PB, ListsRunInIdOrderAfterAnIdIsReused) {
    Family f;
    auto a = f.person("Alpha", "A", 1);
    auto b = f.person("Beta", "B", 2);
    auto c = f.couple(a.get(), b.get(), 1);
    const int freed = a->iid;
    f.pl->removeFastMode(nullptr, freed);
    auto d = f.person("Delta", "D", 1);  // its own record takes the freed id, its names later ones
    ASSERT_EQ(d->iid, freed);
    auto e = f.couple(d.get(), b.get(), 1);
    PB pb(nullptr, true, true, 10);
    pb.setPersonList(f.pl.get(), false);
    ASSERT_EQ(pb.dataSize(), 2);
    EXPECT_EQ(u8(pb.get(0)), zeroPadded(freed) + "  Delta, D ");
    EXPECT_EQ(u8(pb.get(1)), zeroPadded(b->iid) + "  Beta, B ");
    pb.setCoupleList(f.pl.get(), false);
    ASSERT_EQ(pb.dataSize(), 2);
    EXPECT_LT(pb.getId(0), pb.getId(1));
    EXPECT_EQ(pb.getId(0), std::min(c->iid, e->iid));
}

// The whole-file lists filled a run at a time, with no time to spare at each call (the ids
// gathered in runs, then lines in runs sized from the pace of the last one), end as one pass
// leaves them: every line and mark in order and the count, with ids in order after an id is
// reused too; every call gains, and a call after the end changes nothing.
TEST(PB, WholeFileListInRunsAsInOnePass) {
    LargeFamily lf(70000, 35000);
    const int reused = lf.persons[5]->iid;
    lf.f.pl->removeFastMode(nullptr, reused);
    auto late = lf.f.person("Late", "L", 1);
    ASSERT_EQ(late->iid, reused) << "newest in the store's list, not last in id order";
    auto lines = [](PB& pb) {
        std::vector<std::string> out;
        for (int i = 0; i < pb.dataSize(); ++i)
            out.push_back(u8(pb.get(i)) + "|" + std::to_string(pb.getCD()->getIndex2ValueAt(i)));
        out.push_back(u8(pb.getRO()->countText()) + " " + std::to_string(pb.getSortA()) + " " +
                      u8(pb.getSortTitle()));
        return out;
    };
    for (char16_t type : {PC::PERSON, PC::COUPLE}) {
        for (bool upper : {false, true}) {
            PB once(nullptr, true, true, 10), runs(nullptr, true, true, 10);
            if (type == PC::PERSON)
                once.setPersonList(lf.f.pl.get(), upper);
            else
                once.setCoupleList(lf.f.pl.get(), upper);
            runs.add(vexomir::String("a line of before"));
            WholeFileFill f;
            f.store = lf.f.pl.get();
            f.type = type;
            f.upper = upper;
            int calls = 0, rows = 0;
            bool whole = false;
            while (!whole) {
                whole = runs.fillWholeFileList(f, std::chrono::steady_clock::now());
                ++calls;
                ASSERT_LT(calls, 1000);
                ASSERT_TRUE(runs.dataSize() > rows || f.next == 0 || whole) << "call " << calls;
                rows = runs.dataSize();
            }
            EXPECT_GT(calls, 3) << "runs, not one pass";
            std::vector<std::string> want = lines(once);
            ASSERT_EQ(lines(runs), want) << "type " << static_cast<int>(type) << " upper " << upper;
            EXPECT_TRUE(runs.fillWholeFileList(f, std::chrono::steady_clock::now()));
            EXPECT_EQ(lines(runs), want);
        }
    }
}

// The id-keyed row operations (setStartsWith, removeStartsWith, repaintRow) act on the row that
// begins with the zero-filled id after merges, sorts, removals and refills; a line whose id is
// not zero-filled, or one without an id, is left alone as before.
TEST(PB, RowsByIdAfterMergesSortsAndRefills) {
    PB pb(nullptr, true, true, 10);
    auto line = [&](int id, const char* text) {
        vexomir::BJ b(16);
        PB::appendId(b, id);
        return (String::fromChars(b.getChars()) + String("  ") + String(text)).toCharArray();
    };
    auto rows = [&] {
        std::string out;
        for (int i = 0; i < pb.dataSize(); ++i) out += u8(pb.get(i)).substr(4) + "|";
        return out;
    };
    for (int id : {5, 2, 9}) pb.merge(line(id, "x"));
    ASSERT_EQ(rows(), "02  x|05  x|09  x|");
    pb.setStartsWith(5, line(5, "five"));
    pb.merge(line(3, "y"));
    pb.setStartsWith(5, line(5, "5b"));
    pb.setStartsWith(9, line(9, "nine"));
    EXPECT_EQ(rows(), "02  x|03  y|05  5b|09  nine|");
    pb.sortBy(0, true);  // by id, descending
    pb.setStartsWith(3, line(3, "three"));
    pb.removeStartsWith(9);
    pb.repaintRow(2);
    EXPECT_EQ(rows(), "05  5b|03  three|02  x|") << "after a sort";
    pb.setListData();
    for (int id : {7, 4}) pb.add(line(id, "z"));
    pb.setStartsWith(4, line(4, "four"));
    pb.setStartsWith(5, line(5, "gone"));
    pb.removeStartsWith(7);
    EXPECT_EQ(rows(), "04  four|") << "after a refill";
    // Lines of other forms before the row: the row beginning with the zero-filled id still.
    for (const char* first : {"(none)", "6  not zero-filled"}) {
        vexomir::BE other;
        other.add(String(first));
        other.add(String::fromChars(line(6, "six")));
        pb.setListData(other);
        pb.setStartsWith(6, line(6, "6b"));
        EXPECT_EQ(u8(pb.get(0)), first);
        EXPECT_EQ(u8(pb.get(1)), u8(String::fromChars(line(6, "6b")))) << first;
    }
}

// The whole-file person, couple and global event lists hold their rows by record id: every row
// is held and reads as the line the fill wrote (the line the event lists write one at a time for
// the global events), its width the one a list of the same texts has; a row set to its record's
// new line stays held, one set to another text holds that text, and a look-up of the rows' text
// finds both.
TEST(PB, WholeFileRowsHeldByIdReadAsTheFillWrote) {
    LargeFamily lf(3000, 1500);
    std::vector<Ref<PA>> events;
    {
        RecordEdits edits(*lf.f.pl, nullptr, RecordEdits::Mode::Fast);
        for (int i = 0; i < 500; ++i) {
            Ref<PA> g = edits.create(u'T');
            g->user->set(rec::globalevent::user::EVENT_NAME, String("Event " + std::to_string(i)));
            if (i % 2) g->editSdp().date1 = String(std::to_string(1700 + i)).toCharArray();
            if (i % 5 == 0) g->hilite = 1;
            events.push_back(g);
        }
    }
    harness::WidgetHarness h{500, 400};
    auto pb = h.place(make<PB>(nullptr, true, true, 10), 0, 0, 240, 300);
    auto texts = make<vexomir::CD>();
    h.place(make<vexomir::EM>(texts, false, true), 250, 0, 240, 300);
    h.idle();
    auto sameWidth = [&](const char* what) {
        texts->removeAll();
        for (int i = 0; i < pb->dataSize(); ++i) texts->addNoShow(pb->getCD()->get(i));
        EXPECT_EQ(pb->getCD()->getPortalPreferredSize().width, texts->getPortalPreferredSize().width) << what;
    };
    pb->setPersonList(lf.f.pl.get(), true);
    ASSERT_EQ(pb->dataSize(), 3000);
    EXPECT_EQ(pb->getCD()->rowsHeldById(), 3000);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(u8(pb->get(i)), lf.personLine(i, true)) << i;
    sameWidth("persons");

    PA& renamed = *lf.persons[1200];
    Ref<PA> sur = lf.f.pl->get(renamed.getObjIds(rec::person::slot::SURNAMES)->get(0));
    ASSERT_TRUE(sur);
    sur->user->set(rec::name::user::NAME, String("Renamed with a far longer surname than any other"));
    const std::string now = u8(pb->get(1200));
    EXPECT_NE(now, lf.personLine(1200, true)) << "a held row reads its record as it is";
    pb->setStartsWith(renamed.iid, String(now).toCharArray());
    EXPECT_EQ(pb->getCD()->rowsHeldById(), 3000) << "set to its record's line: still held";
    pb->setStartsWith(lf.persons[7]->iid, String(zeroPadded(lf.persons[7]->iid) + "  another text").toCharArray());
    EXPECT_EQ(pb->getCD()->rowsHeldById(), 2999);
    EXPECT_EQ(u8(pb->get(7)), zeroPadded(lf.persons[7]->iid) + "  another text");
    EXPECT_EQ(pb->index(String(now)), 1200);
    EXPECT_EQ(pb->indexStartsWith(String(zeroPadded(lf.persons[7]->iid) + "  an")), 7);
    sameWidth("after the sets");

    pb->setCoupleList(lf.f.pl.get(), false);
    EXPECT_EQ(pb->getCD()->rowsHeldById(), 1500);
    for (int j = 0; j < 1500; ++j)
        if (j != 600) {
            ASSERT_EQ(u8(pb->get(j)), lf.coupleLine(j)) << j;
        }

    pb->setGlobalEventList(lf.f.pl.get(), 0);
    ASSERT_EQ(pb->dataSize(), 500);
    EXPECT_EQ(pb->getCD()->rowsHeldById(), 500);
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(u8(pb->get(i)), u8(String::fromChars(PB::getEventItem(lf.f.pl.get(), events[static_cast<size_t>(i)].get()))))
            << i;
        ASSERT_EQ(pb->getCD()->getIndex2ValueAt(i), i % 5 == 0 ? 1 : 0) << i;
    }
    sameWidth("global events");

    pb->setChildList(lf.f.pl.get(), nullptr);
    pb->add(String(u8(String::fromChars(PB::getEventItem(lf.f.pl.get(), events[0].get())))));
    EXPECT_EQ(pb->getCD()->rowsHeldById(), 0) << "the other lists hold their texts";
}
