// tests/app/chartdraw/descendant_layout_test.cpp - the descendants tree's grid: placement, markers, links,
// alignment, growth, loops and bounds on hand-made trees.
#include "app/chartdraw/descendant_layout.h"

#include <gtest/gtest.h>

#include "app/datafile/PF_data_file.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
constexpr int M = rec::code::sex::MALE, F = rec::code::sex::FEMALE;

/// Persons 1..99 are made on demand ("P<id>", sex by the caller, names at id + 100 and + 200);
/// couples from 5000 on.
struct Tree : Store {
    DescendantLayout lay;
    Ref<PA> p(int id, int sex = M) {
        if (auto r = pl->get(id)) return r;
        return person(id, ("P" + std::to_string(id)).c_str(), "X", sex);
    }
    /// A couple of `a` and `b` with the children given (parentage records at 1000 + child id).
    Ref<PA> fam(int id, int a, int b, std::vector<int> kids, int male = rec::code::parentage::NATURAL) {
        auto c = couple(id, a, b);
        c->getObjInt(rec::couple::slot::PARTNER_LINK)->setInt(1);
        c->getObjIds(rec::couple::slot::CHILDREN);  // the list exists, maybe empty
        for (int k : kids) child(1000 + k + id * 100, *c, *p(k), male);
        return c;
    }
    void run(int root) { lay.layout(pl.get(), pl->get(root).get()); }
    /// The column as "id@row" for each occupied row.
    std::string column(int c) {
        std::string s;
        for (int r = 0; r < lay.maxrow; r++)
            if (lay.id(r, c) >= 0) s += (s.empty() ? "" : " ") + std::to_string(lay.id(r, c)) + "@" + std::to_string(r);
        return s;
    }
};

TEST(DescendantLayout, SinglePersonAndHiddenOrShownCouples) {
    Tree t;
    t.p(1);
    t.run(1);
    EXPECT_EQ(t.column(0), "1@0");
    EXPECT_EQ(t.lay.partnerMark(0, 0), -1);
    EXPECT_EQ(t.lay.kind(0, 0), -1);
    EXPECT_EQ(t.lay.parentLink(0, 0), 0);
    EXPECT_EQ(t.lay.treex, 1);
    EXPECT_EQ(t.lay.treey, 1);
    EXPECT_EQ(t.lay.passes, 1);

    // Three couples of a man, none with children: kinds 1; the first hidden gives a closed
    // marker on his box, the second an open one.
    Tree u;
    u.p(1);
    auto a = u.fam(5101, 1, 2, {});
    u.fam(5102, 1, 3, {});
    u.fam(5103, 1, 4, {});
    a->getObjInt(rec::couple::slot::PARTNER_LINK)->setInt(0);
    u.run(1);
    EXPECT_EQ(u.column(0), "1@0 5102@1 5103@2");
    EXPECT_EQ(u.lay.kind(0, 0), 0);
    EXPECT_EQ(u.lay.partnerMark(0, 0), 1);
    EXPECT_EQ(u.lay.partnerMark(1, 0), 0);
    EXPECT_EQ(u.lay.partnerMark(2, 0), -1);
    EXPECT_EQ(u.lay.kind(1, 0), 1);
    // Only one couple, hidden: shown all the same, and no marker on the person.
    Tree v;
    v.p(1, F);
    v.fam(5101, 2, 1, {})->getObjInt(rec::couple::slot::PARTNER_LINK)->setInt(0);
    v.run(1);
    EXPECT_EQ(v.column(0), "1@0 5101@1");
    EXPECT_EQ(v.lay.partnerMark(0, 0), -1);
    EXPECT_EQ(v.lay.kind(1, 0), 2);
    // A couple record without a children list: kind 5, no child placed.
    Tree w;
    w.couple(5101, 1, 2);
    w.p(1);
    w.pl->get(1)->getObjIds(rec::person::slot::COUPLES)->add(5101);
    w.run(1);
    EXPECT_EQ(w.lay.kind(1, 0), 5);
    EXPECT_LT(w.lay.first(1, 0), 0);
}

TEST(DescendantLayout, ChildrenBlocksAreAlignedWithTheirCouple) {
    // Three children without couples: the couple ends level with the middle child.
    Tree t;
    t.p(1);
    t.fam(5101, 1, 2, {3, 4, 5});
    t.run(1);
    EXPECT_EQ(t.column(1), "3@0 4@1 5@2");
    EXPECT_EQ(t.column(0), "1@0 5101@1");
    EXPECT_EQ(t.lay.first(1, 0), 0);
    EXPECT_EQ(t.lay.last(1, 0), 2);
    EXPECT_EQ(t.lay.kind(1, 0), 5);
    for (int r = 0; r < 3; r++) EXPECT_EQ(t.lay.parentLink(r, 1), 1);
    EXPECT_EQ(t.lay.treex, 2);
    EXPECT_EQ(t.lay.treey, 3);
    EXPECT_TRUE(t.lay.settled);

    // Two children: the middle is the first child's row. Four children: the couple moves down.
    Tree u;
    u.p(1, F);
    u.fam(5101, 2, 1, {3, 4});
    u.run(1);
    EXPECT_EQ(u.column(0), "1@0 5101@1");
    EXPECT_EQ(u.column(1), "3@1 4@2");
    EXPECT_EQ(u.lay.kind(1, 0), 6);
    Tree v;
    v.p(1);
    v.fam(5101, 1, 2, {3, 4, 5, 6, 7});
    v.run(1);
    EXPECT_EQ(v.column(0), "1@0 5101@2");  // boxes never move up: a gap opens below the person
    EXPECT_EQ(v.column(1), "3@0 4@1 5@2 6@3 7@4");

    // A grandchild's couple lengthens its parent's block; a non-natural parentage gives link 2.
    Tree w;
    w.p(1);
    w.fam(5101, 1, 2, {3, 4});
    w.fam(5102, 3, 5, {6}, rec::code::parentage::ADOPTED);
    w.run(1);
    int row6 = -1;
    for (int r = 0; r < w.lay.maxrow; r++)
        if (w.lay.id(r, 2) == 6) row6 = r;
    ASSERT_GE(row6, 0);
    EXPECT_EQ(w.lay.parentLink(row6, 2), 2);
    // Every couple with children stands at the middle of its block after alignment.
    for (int c = 0; c < w.lay.treex; c++)
        for (int r = 0; r < w.lay.maxrow; r++)
            if (w.lay.first(r, c) >= 0) {
                EXPECT_EQ(r, (w.lay.first(r, c) + w.lay.last(r, c)) / 2) << r << "," << c;
            }
}

TEST(DescendantLayout, PlaceholdersGrowthLoopsAndBounds) {
    // A missing child and a child that is a couple record: placeholders with id 0.
    Tree t;
    t.p(1);
    auto c = t.fam(5101, 1, 2, {3});
    auto f = t.make(PC::PARENTAGE, 2001);
    f->editRefby().add(999);  // no such person
    c->getObjIds(rec::couple::slot::CHILDREN)->add(2001);
    t.run(1);
    EXPECT_EQ(t.column(1), "3@1 0@2");  // the block moved level with its couple
    EXPECT_STREQ(t.lay.reason, "Undefined Person");

    // Thirty children: row 25 is claimed while the tables have 25 rows; they grow to ten rows
    // past it, and rows 26 to 29 fit in those.
    Tree g;
    g.p(1);
    std::vector<int> kids;
    for (int k = 2; k < 32; k++) kids.push_back(k);
    g.fam(5101, 1, 200, kids);
    g.run(1);
    EXPECT_EQ(g.lay.maxrow, 35);
    EXPECT_EQ(g.lay.id(29, 1), 31);
    EXPECT_EQ(g.lay.maxcol, 10) << "two generations fit the first ten columns";

    // A loop: person 1's grandchild is person 1 again. The layout ends, places 1 a second time
    // without couples and says it cut the tree.
    Tree l;
    l.p(1);
    l.fam(5101, 1, 2, {3});
    l.fam(5102, 3, 4, {1});
    l.run(1);
    EXPECT_TRUE(l.lay.cut);
    EXPECT_EQ(l.column(2).find("1@"), 0u);
    EXPECT_EQ(l.lay.treex, 3);

    // Pedigree collapse: two grandchildren (cousins) marry; their child appears under each, and
    // the tree stays finite.
    Tree p;
    p.p(1);
    p.fam(5101, 1, 2, {3, 4});
    p.fam(5102, 3, 30, {5});
    p.fam(5103, 4, 40, {6}, rec::code::parentage::NATURAL);
    p.p(6, F);
    p.fam(5104, 5, 6, {7});
    p.run(1);
    int sevens = 0;
    for (int r = 0; r < p.lay.maxrow; r++) sevens += p.lay.id(r, 3) == 7;
    EXPECT_EQ(sevens, 2);
    EXPECT_FALSE(p.lay.cut);

    // No root: the tables are emptied.
    p.lay.layout(p.pl.get(), nullptr);
    EXPECT_EQ(p.lay.id(0, 0), -1);
}

TEST(DescendantLayout, IntermarryingGenerationsStayBounded) {
    // Two lines whose children marry each other in every generation: each generation's couple
    // is reached through both parents, so the tree doubles per generation until the bound.
    Tree t;
    int a = 1, b = 2;
    t.p(a);
    t.p(b, F);
    for (int g = 0; g < 40; g++) {
        int x = 10 + 2 * g, y = 11 + 2 * g;
        t.p(x);
        t.p(y, F);
        t.fam(5100 + 2 * g, a, b, {x, y});
        a = x;
        b = y;
    }
    t.fam(5500, a, b, {});
    t.run(1);
    EXPECT_TRUE(t.lay.cut);
    EXPECT_LE(t.lay.treey, 4 * DescendantLayout::MAXBOXES);
}

}  // namespace
}  // namespace stirpola

namespace stirpola {
namespace {

TEST(DescendantLayout, RealFilesTwiceInARow) {
    for (const char* name : {"royal92.ged", "bach.ged", "IrishKings-ansi.ged", "pres2020.ged"}) {
        testing::FixedClock clock;
        FileWindowServices services;
        auto pf = vexomir::make<PF>(services);
        pf->loadFile(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name));
        ASSERT_EQ(pf->getFileStatus().toUtf8(), "OK") << name;
        PL& pl = *pf->persons;
        DescendantLayout lay;
        vexomir::IntArray ids = pl.keysToSortedIntArray();
        int laid = 0;
        for (int k = 0; k < ids.length() && laid < 40; k++) {
            Ref<PA> p = pl.get(ids[k]);
            if (!p || p->type != PC::PERSON) continue;
            laid++;
            lay.layout(&pl, p.get());
            int rows = lay.treey, cols = lay.treex;
            lay.layout(&pl, p.get());  // the same tree again: the same grid
            EXPECT_EQ(lay.treey, rows) << name << " " << p->iid;
            EXPECT_EQ(lay.treex, cols);
            EXPECT_EQ(lay.id(0, 0), p->iid);
            if (lay.settled)
                for (int c = 0; c < lay.treex; c++)
                    for (int r = 0; r <= lay.lastRow(c); r++)
                        if (lay.first(r, c) >= 0) {
                            EXPECT_EQ(r, (lay.first(r, c) + lay.last(r, c)) / 2) << name << " " << p->iid;
                        }
        }
    }
}

}  // namespace
}  // namespace stirpola
