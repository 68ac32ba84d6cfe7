// tests/app/navigator/navigator_test.cpp - PD on a store made in the test: selection, commands
// with their questions answered by scripted boxes, record events and cross-reference.
#include "app/edit/record_edits.h"
#include "app/navigator/PD_navigator.h"
#include "tests/app/navigator/navigator_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace navtest;

namespace {

// Pads an id with leading zeros to the six digits that start each list line: 93 has two digits, so
// four zeros go in front and the result is "000093". The id must have at most six digits; with
// seven, 6 - s.size() wraps around as an unsigned number and the string constructor throws.
std::string zf(int i) {
    std::string s = std::to_string(i);
    return std::string(6 - s.size(), '0') + s;
}

// The smallest family that reaches the commands: m and w are the partners of couple c, js is their
// child and lone is linked to nobody. That makes four persons and one couple, the counts the tests
// start from. Records made through fam reach the lists only by setFile, by an added line or by an
// event the test sends.
class NavTest : public ::testing::Test {
protected:
    // The settings are global and some tests leave them changed (xrefd through the cross-reference
    // buttons, createrec by assignment), so they are put back here before the navigator is built.
    // Without this a result would depend on which test ran before.
    void SetUp() override {
        FrameSettings::options().xrefd = 1;
        FrameSettings::options().createrec = false;
        FrameSettings::surnameupper() = false;
        m = fam.person("Bach", "Johann Ambrosius", 1, "1645", "1695");
        w = fam.person("Lammerhirt", "Elisabeth", 2, "1644", "1694");
        js = fam.person("Bach", "Johann Sebastian", 1, "1685-03-21", "1750-07-28");
        c = fam.couple(m.get(), w.get(), 1);
        // The parentage record that stands between child and couple: the child lists it under
        // PARENTAGES and its fwdiid holds the couple's id. Deleting the child has to remove this
        // record too.
        f = fam.child(*c, *js);
        lone = fam.person("Alone", "Una", 0);
        // viewonly() is asked here and not in a constructor, because only after construction does
        // the virtual call reach the override of a derived fixture.
        pd = h.place(make<PD>(viewonly()), 0, 0, 1180, 680);
        pd->setFile(fam.pl.get());
        spy = make<Spy>();
        // The spy joins after the family is made, so its log holds what the commands send and
        // tests can compare it from index 0.
        fam.pl->addPersonReceiver(spy.get());
        h.idle();
    }
    virtual bool viewonly() const { return false; }
    // Moves only the selection in the people list, by the id that starts the row. It does not make
    // the person current: that takes the "Person" button with S1, or the navigator's own
    // selectPerson. A person without a row gives index -1, which clears the selection.
    void selectPerson(PA& p) {
        pd->getPeopleList()->setSelectedIndex(pd->getPeopleList()->indexStartsWith(p.iid));
    }
    void selectCouple(PA& x) {
        pd->getCoupleList()->setSelectedIndex(pd->getCoupleList()->indexStartsWith(x.iid));
    }
    // Sends the command a click would send, worked out from the caption: "3 Person" and "4 Couple"
    // delete, a caption with a slash such as "1 Child/Couple" links or unlinks, and the rest add.
    // "Person" stands on two buttons; here it means the adding one, so tests that want the
    // selecting one signal it themselves with S1. A missing button ends only this helper, not the
    // test that called it.
    void press(const char* caption) {
        vexomir::CP* b = std::string(caption) == "Person" ? pd->addPersonButton() : pd->button(caption);
        ASSERT_NE(b, nullptr) << caption;
        pd->actionSignalled(b, b == pd->button("3 Person") || b == pd->button("4 Couple") ? PD::DELETE
                               : std::string(caption).find('/') != std::string::npos      ? PD::LINK
                                                                                          : PD::ADD);
    }
    // Only for captions whose button exists. A view-only navigator returns null for the command
    // buttons, and this would dereference it.
    bool enabled(const char* caption) { return pd->button(caption)->isEnabled(); }
    // Reads the first mark of a row, the one cross-reference sets. The second mark, index 2,
    // follows the record's hilite and is independent of it.
    int mark1(PB* l, PA& r) { return l->getCD()->getIndex1ValueAt(l->indexStartsWith(r.iid)); }

    // Members are destroyed in reverse order, so the spy and the navigator are let go before the
    // family whose store they are attached to, and the harness that holds the widgets goes last.
    // Keep this order when adding members.
    harness::WidgetHarness h{1200, 700};
    PageMakers placeholders;
    Family fam;
    Ref<PA> m, w, js, c, f, lone;
    Ref<PD> pd;
    Ref<Spy> spy;
};

}  // namespace

TEST_F(NavTest, FreshFile) {
    EXPECT_EQ(u8(pd->getStatus()->getText()), "Whole File");
    // 3 stands for the whole file; 1 and 2 are seen later for a current person and a current
    // couple.
    EXPECT_EQ(pd->highlighted(), 3);
    EXPECT_EQ(pd->getPeopleList()->dataSize(), 4);
    EXPECT_EQ(pd->getCoupleList()->dataSize(), 1);
    EXPECT_EQ(u8(pd->getPeopleList()->getRO()->countText()), "4");
    // These tabs can work without a current record, so attaching a store is enough to enable them.
    for (NavTab t : {NavTab::Selection, NavTab::Events, NavTab::Addresses, NavTab::Evidence, NavTab::Groups,
                     NavTab::Notes, NavTab::Reports, NavTab::Tasks, NavTab::Misc})
        EXPECT_TRUE(pd->getTabs()->isEnabledAt(tabIndex(t))) << tabIndex(t);
    // Persons and Couples stay off until a record of their own kind is current, as the next test
    // shows.
    for (NavTab t : {NavTab::Persons, NavTab::Couples, NavTab::Utilities})
        EXPECT_FALSE(pd->getTabs()->isEnabledAt(tabIndex(t))) << tabIndex(t);
    // Each of these acts on a selected row, and neither list has a selection yet. The two buttons
    // checked next create a person from nothing and so need none.
    for (const char* b : {"Couple for Person x", "Child of Couple", "Partner of Person", "Parents of Child",
                          "1 Child/Couple", "2 Person/Couple", "3 Person", "4 Couple", "Couple"})
        EXPECT_FALSE(enabled(b)) << b;
    EXPECT_TRUE(enabled("Person Quick Add"));
    EXPECT_TRUE(pd->addPersonButton()->isEnabled());
    // Attaching must reach the tabs as well as the lists: a tab that kept an earlier store would
    // work on the wrong records.
    for (NavTab t : kFileOrder) EXPECT_EQ(pd->placeholder(t)->getFile(), fam.pl.get()) << tabIndex(t);
}

TEST_F(NavTest, SelectionAndCurrentPerson) {
    selectPerson(*js);
    EXPECT_EQ(pd->pl4sel(), pd->getPeopleList()->indexStartsWith(js->iid));
    // These need a person only. Linking as a child needs a row in both lists, so it stays off
    // until the couple is selected too.
    for (const char* b : {"Couple for Person x", "Partner of Person", "Parents of Child", "3 Person"})
        EXPECT_TRUE(enabled(b)) << b;
    EXPECT_FALSE(enabled("1 Child/Couple"));
    selectCouple(*c);
    EXPECT_TRUE(enabled("1 Child/Couple"));
    EXPECT_TRUE(enabled("4 Couple"));
    // Partners-Couples: the couple marks its partners.
    EXPECT_EQ(mark1(pd->getPeopleList(), *m), 1);
    // xrefd is 1 from SetUp. Both partners are marked and the child js is not, since this mode
    // follows partnership alone.
    EXPECT_EQ(mark1(pd->getPeopleList(), *w), 1);
    EXPECT_EQ(mark1(pd->getPeopleList(), *js), 0);
    // Person (SELECT) makes the selected person current.
    pd->actionSignalled(pd->button("Person"), PD::S1);
    // Compares addresses, not ids: the navigator must hold the store's own record, so that later
    // edits to it are seen.
    EXPECT_EQ(pd->getCurrentPerson(), js.get());
    EXPECT_EQ(pd->highlighted(), 1);
    EXPECT_TRUE(pd->getTabs()->isEnabledAt(tabIndex(NavTab::Persons)));
    // A current person opens the Persons tab only; the two record tabs are never both open here.
    EXPECT_FALSE(pd->getTabs()->isEnabledAt(tabIndex(NavTab::Couples)));
    EXPECT_EQ(pd->placeholder(NavTab::Persons)->currentId(), js->iid);
    EXPECT_EQ(pd->placeholder(NavTab::Events)->currentId(), js->iid);
    EXPECT_NE(u8(pd->getStatus()->getText()).find("PERSON"), std::string::npos);
    // Again: nothing changes.
    int calls = pd->placeholder(NavTab::Events)->calls();
    // Goes past the list and asks for the record that is already current. The unchanged call count
    // shows that the tabs are not told again, which would make them reload for nothing.
    pd->selectPerson(js->iid);
    EXPECT_EQ(pd->placeholder(NavTab::Events)->calls(), calls);
    // Children-Parents: the person marks its parents' couple; the couple marks its child.
    pd->xrefButton(2)->setSelected(true);
    // The button writes its mode to the shared options, and doXref works by that mode.
    EXPECT_EQ(FrameSettings::options().xrefd, 2);
    // The first argument names the side the id comes from: 1 is a person, which marks rows in the
    // couple list, and 2 is a couple, which marks rows in the people list.
    pd->doXref(1, js->iid);
    EXPECT_EQ(mark1(pd->getCoupleList(), *c), 1);
    pd->doXref(2, c->iid);
    EXPECT_EQ(mark1(pd->getPeopleList(), *js), 1);
    // The father was marked under Partners-Couples. A mark still here would mean that old marks
    // are not cleared before the new ones are set.
    EXPECT_EQ(mark1(pd->getPeopleList(), *m), 0);
    pd->xrefButton(3)->setSelected(true);
    // The third mode marks nothing, so switching to it has to remove the marks left by the doXref
    // calls above.
    EXPECT_EQ(mark1(pd->getPeopleList(), *js), 0);
    EXPECT_EQ(mark1(pd->getCoupleList(), *c), 0);
    // Couple (SELECT) on the Persons tab switches to the Couples tab.
    pd->getTabs()->setSelectedIndex2(tabIndex(NavTab::Persons));
    // Uses the couple row selected near the start of the test; changing the current record has not
    // disturbed that selection.
    pd->actionSignalled(pd->button("Couple"), PD::S2);
    EXPECT_EQ(pd->getCurrentPerson(), c.get());
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Couples);
    EXPECT_EQ(pd->highlighted(), 2);
    pd->actionSignalled(pd->button("Whole File"), PD::S3);
    EXPECT_EQ(pd->getCurrentPerson(), nullptr);
    // With no current record the Couples tab has nothing to show, so the navigator goes back to
    // Selection by itself.
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection);
    EXPECT_EQ(u8(pd->getStatus()->getText()), "Whole File");
    // Clearing the people selection disables the people-dependent buttons.
    pd->getPeopleList()->setSelectedIndex(-1);
    // The couple is still selected, but a link needs both rows, so losing the person disables "1
    // Child/Couple" along with the person's own delete. The stored id falls back to 0, which means
    // no person.
    EXPECT_FALSE(enabled("3 Person"));
    EXPECT_FALSE(enabled("1 Child/Couple"));
    EXPECT_EQ(pd->selperson(), 0);
}

TEST_F(NavTest, CoupleForPerson) {
    selectPerson(*lone);
    press("Couple for Person x");
    // The command leaves its new couple selected, and that is how the test finds the id.
    Ref<PA> nc = fam.pl->get(pd->getCoupleList()->getSelectedId());
    ASSERT_TRUE(nc);
    EXPECT_EQ(lone->type2, 1);  // unset became male
    // The sex decides the slot: lone began with type2 0, was set to 1, and therefore went into the
    // male slot.
    EXPECT_EQ(nc->peekIntValue(rec::couple::slot::MALE_PARTNER), lone->iid);
    // A link is kept on both sides, the slot in the couple and the id in the person's COUPLES
    // list. Either one alone would leave the store inconsistent.
    EXPECT_EQ(lone->peekIds(rec::person::slot::COUPLES)->get(0), nc->iid);
    // The log reads as event, record id, second record id, with 0 when there is no second record.
    // ADDED has to precede LINKED, so that receivers know the couple before a link refers to it.
    // Comparing the whole log also rules out extra events.
    EXPECT_EQ(spy->log, (std::vector<std::string>{
                            "ADDED " + std::to_string(nc->iid) + " 0",
                            "LINKED " + std::to_string(lone->iid) + " " + std::to_string(nc->iid)}));
    EXPECT_NE(u8(pd->getCoupleList()->getSelectedValue()).find("Alone,U = "), std::string::npos)
        << "a new couple's type is unset: \"=\" as a fill writes it";
    EXPECT_TRUE(fam.pl->isChanged());
}

TEST_F(NavTest, PartnerOfPerson) {
    selectPerson(*w);
    press("Partner of Person");
    Ref<PA> nc = fam.pl->get(pd->getCoupleList()->getSelectedId());
    Ref<PA> q = fam.pl->get(pd->getPeopleList()->getSelectedId());
    // Both new records are left selected, each in its own list, so one command gives the test both
    // ids.
    ASSERT_TRUE(nc && q);
    // Without compound records the name given is kept nowhere: the row reads as a load draws it.
    EXPECT_EQ(u8(pd->getPeopleList()->getSelectedValue()), zf(q->iid) + "  , ");
    // The new partner gets the sex opposite to the selected person's: w is 2, so the partner
    // becomes 1 and takes the male slot while w takes the female one.
    EXPECT_EQ(q->type2, 1);
    EXPECT_EQ(nc->peekIntValue(rec::couple::slot::MALE_PARTNER), q->iid);
    EXPECT_EQ(nc->peekIntValue(rec::couple::slot::FEMALE_PARTNER), w->iid);
    ASSERT_EQ(spy->log.size(), 4u);
    // The partner is announced third of the four events, after the first two have been sent, so
    // the order in which the records are made matters to receivers.
    EXPECT_EQ(spy->log[2], "ADDED " + std::to_string(q->iid) + " 0");
}

TEST_F(NavTest, ChildOfCoupleAndParentsOfChild) {
    selectCouple(*c);
    press("Child of Couple");
    Ref<PA> k = fam.pl->get(pd->getPeopleList()->getSelectedId());
    ASSERT_TRUE(k);
    EXPECT_EQ(u8(pd->getPeopleList()->getSelectedValue()), zf(k->iid) + "  , ");
    // The couple began with js as its only child, and the new one is added beside him.
    EXPECT_EQ(c->peekIds(rec::couple::slot::CHILDREN)->size(), 2);
    Ref<PA> nf = fam.pl->get(k->peekIds(rec::person::slot::PARENTAGES)->get(0));
    ASSERT_TRUE(nf);
    // The child does not point at the couple directly. The way up is child, PARENTAGES, parentage
    // record, and its fwdiid is the couple; both steps must hold for the parents to be found.
    EXPECT_EQ(nf->fwdiid, c->iid);
    EXPECT_EQ(nf->type4, 1);
    ASSERT_EQ(spy->log.size(), 4u);
    // The parentage record is the first to be announced and its link to the couple comes last,
    // when the records at both ends exist.
    EXPECT_EQ(spy->log[0], "ADDED " + std::to_string(nf->iid) + " 0");
    EXPECT_EQ(spy->log[3], "LINKED " + std::to_string(nf->iid) + " " + std::to_string(c->iid));
    // Parents of a person who has parents: 154; No creates nothing.
    spy->log.clear();
    selectPerson(*js);
    // The record count shows more than the lists could: a parentage or name record created by
    // mistake has no row but would still raise it.
    int before = fam.pl->size();
    {
        // Each script lives in its own block, so one set of answers ends before the next begins. A
        // pending count of 0 proves that the question was really asked, and not merely that
        // nothing happened.
        harness::ScriptedBoxes boxes;
        boxes.expect("Add Parents", "No");
        press("Parents of Child");
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(fam.pl->size(), before);
    EXPECT_TRUE(spy->log.empty());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Add Parents", "Yes");
        press("Parents of Child");
    }
    // A person may have more than one parentage: the second is added to the list and the first is
    // kept.
    EXPECT_EQ(js->peekIds(rec::person::slot::PARENTAGES)->size(), 2);
    // The command adds records around the child but must not move the user's selection away from
    // him.
    EXPECT_EQ(pd->getPeopleList()->getSelectedId(), js->iid);
    EXPECT_EQ(spy->log.size(), 8u);
}

TEST_F(NavTest, StandalonePersonWithCompoundRecords) {
    // With this option on, a new person gets real surname, forename and title records, so the
    // names survive. With it off, as in the tests above, the row shows only the comma.
    FrameSettings::options().createrec = true;
    press("Person");
    Ref<PA> p = fam.pl->get(pd->getPeopleList()->getSelectedId());
    ASSERT_TRUE(p);
    // The row as a fresh fill writes it, the forename included.
    EXPECT_EQ(u8(pd->getPeopleList()->getSelectedValue()), zf(p->iid) + "  New standalone, New Forename ");
    // The parts come before the person, so the names can be read when the navigator and other
    // receivers handle the person's own event.
    ASSERT_EQ(spy->log.size(), 4u);  // surname, forename, title, then the person
    EXPECT_EQ(spy->log[3], "ADDED " + std::to_string(p->iid) + " 0");
    Ref<PA> s = fam.pl->get(p->peekIds(rec::person::slot::SURNAMES)->get(0));
    EXPECT_EQ(u8(s->user->get(1)), "New standalone");
    // The back reference. An edit of the surname finds its way to the person's row through refby,
    // so a name record without it would leave rows out of date.
    EXPECT_EQ(s->refby->get(0), p->iid);
    EXPECT_EQ(pd->getPeopleList()->dataSize(), 5);
}

TEST_F(NavTest, LinkChildRefusalsLinkAndUnlink) {
    selectPerson(*m);
    selectCouple(*c);
    {
        // The script names the title of the box and the button to press. Here the box only
        // informs, so OK is its answer and the link is refused.
        harness::ScriptedBoxes boxes;
        boxes.expect("Link Couple/Child", "OK");
        press("1 Child/Couple");  // a partner cannot be a child: 120
        EXPECT_EQ(boxes.pending(), 0);
    }
    // A refusal must come before any change, and the empty log shows that nothing was announced.
    EXPECT_TRUE(spy->log.empty());
    selectPerson(*lone);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Couple/Child Link", "Yes");
        press("1 Child/Couple");
    }
    EXPECT_EQ(c->peekIds(rec::couple::slot::CHILDREN)->size(), 2);
    ASSERT_EQ(spy->log.size(), 4u);
    // Again: unlink after 119, the parentage record is deleted.
    int fid = lone->peekIds(rec::person::slot::PARENTAGES)->get(0);
    spy->log.clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Couple/Child Unlink", "Yes");
        // The same button links and unlinks. What it does depends on whether the two are already
        // linked, so a second press on the same selection takes the link back.
        press("1 Child/Couple");
    }
    EXPECT_FALSE(fam.pl->get(fid));
    EXPECT_EQ(c->peekIds(rec::couple::slot::CHILDREN)->size(), 1);
    // The deletion is announced last, after the events of the unlink, so a receiver never sees a
    // link event for a record it has already dropped.
    EXPECT_EQ(spy->log.back(), "DELETED " + std::to_string(fid) + " 0");
}

TEST_F(NavTest, LinkPartnerRefusalsAndOptions) {
    selectPerson(*lone);
    selectCouple(*c);
    {
        harness::ScriptedBoxes boxes;
        // The check looks at the couple alone: both its slots are filled, so there is no place
        // left whatever the person's sex.
        boxes.expect("Link Couple/Partner", "OK");  // both partners set: 127
        press("2 Person/Couple");
    }
    auto c2 = fam.couple(m.get(), nullptr, 1);
    // fam.couple puts the record in the store without an event, so the navigator has no row for
    // it. The line has to be added by hand before the couple can be selected.
    pd->getCoupleList()->add(pd->getCoupleItem(c2.get()));
    selectCouple(*c2);
    selectPerson(*js);  // male, first partner set: 128
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link Couple/Partner", "OK");
        press("2 Person/Couple");
        // The message names the person concerned, which the title does not show.
        EXPECT_NE(boxes.lastText().find("Person " + std::to_string(js->iid)), std::string::npos)
            << boxes.lastText();
    }
    // Unset sex, only the second slot empty: "Link as Female", "Cancel".
    selectPerson(*lone);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link Couple/Partner", "Cancel");
        press("2 Person/Couple");
        // "Link as Male" is not offered because m holds that slot. The list of buttons is built
        // from the free slots, so a caller cannot pick one that would overwrite a partner.
        EXPECT_EQ(boxes.transcript().at(0).buttons, (std::vector<std::string>{"Link as Female", "Cancel"}));
    }
    // Covers two refusals and one cancel in a row: none of them may have announced anything.
    EXPECT_TRUE(spy->log.empty());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link Couple/Partner", "Link as Female");
        press("2 Person/Couple");
    }
    // The answer settles the sex as well as the slot: type2 goes from 0 to 2, to agree with the
    // female slot the person now fills.
    EXPECT_EQ(lone->type2, 2);
    EXPECT_EQ(c2->peekIntValue(rec::couple::slot::FEMALE_PARTNER), lone->iid);
    EXPECT_EQ(spy->log.back(), "LINKED " + std::to_string(lone->iid) + " " + std::to_string(c2->iid));
    // Unlink the first partner after 123.
    selectPerson(*m);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Couple/Partner Unlink", "Yes");
        press("2 Person/Couple");
    }
    // An empty slot holds 0, which is no record's id. The couple itself stays, with lone as its
    // remaining partner.
    EXPECT_EQ(c2->peekIntValue(rec::couple::slot::MALE_PARTNER), 0);
    // Only c2 leaves m's list; index gives -1 for an id that is not there. His marriage in c is a
    // separate entry.
    EXPECT_EQ(m->peekIds(rec::person::slot::COUPLES)->index(c2->iid), -1);
    // A couple's line is six digits of id, two spaces, then both partners as six digits, a dash
    // and six digits. The pair therefore starts at 8 and is 6 + 1 + 6 = 13 characters long; an
    // empty slot prints as 000000.
    EXPECT_EQ(u8(pd->getCoupleList()->getSelectedValue()).substr(8, 13), "000000-" + zf(lone->iid));
}

TEST_F(NavTest, DeletePerson) {
    selectPerson(*js);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Person Deletion", "No");
        press("3 Person");
    }
    EXPECT_TRUE(fam.pl->get(js->iid));
    EXPECT_EQ(pd->getPeopleList()->dataSize(), 4);
    // js is made current first, so that the deletion also has to clear the current record and not
    // only the row.
    pd->actionSignalled(pd->button("Person"), PD::S1);
    selectPerson(*js);
    // Kept as a number, because the parentage record is expected to be gone when it is looked up
    // again.
    int fid = f->iid;
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Person Deletion", "Yes");
        press("3 Person");
    }
    // The test's own references keep the objects alive, so js->iid can still be read although the
    // store no longer finds the record.
    EXPECT_FALSE(fam.pl->get(js->iid));
    EXPECT_FALSE(fam.pl->get(fid));
    // The couple is cleaned up from its side too; a child id left behind would lead to nothing.
    EXPECT_EQ(c->peekIds(rec::couple::slot::CHILDREN)->size(), 0);
    EXPECT_EQ(pd->getPeopleList()->indexStartsWith(js->iid), -1);
    // The selection is cleared and does not slide to the row that moves up, so a second press
    // cannot delete a neighbour.
    EXPECT_EQ(pd->getPeopleList()->getSelectedIndex(), -1);
    EXPECT_EQ(pd->pl4sel(), -1);
    EXPECT_FALSE(enabled("3 Person"));
    EXPECT_EQ(pd->getCurrentPerson(), nullptr);
    // The person's own event is sent after those for the records around it.
    EXPECT_EQ(spy->log.back(), "DELETED " + std::to_string(js->iid) + " 0");
    // A partner's delete leaves the couple with an empty slot and a rewritten line.
    selectPerson(*w);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Person Deletion", "Yes");
        press("3 Person");
    }
    // Deleting a partner does not delete the couple, which still joins the other partner and the
    // children.
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::FEMALE_PARTNER), 0);
    EXPECT_EQ(u8(pd->getCoupleList()->get(0)).substr(8, 13), zf(m->iid) + "-000000");
}

TEST_F(NavTest, DeleteCouple) {
    selectCouple(*c);
    {
        harness::ScriptedBoxes boxes;
        // Two boxes in order: the user confirms first, and only then does the check for remaining
        // links refuse. The couple is kept.
        boxes.expect("Confirm Couple Deletion", "Yes");
        boxes.expect("Delete Couple", "OK");
        press("4 Couple");
        EXPECT_NE(boxes.lastText().find("(as a partner)"), std::string::npos);
    }
    auto c2 = fam.couple(nullptr, nullptr, 1);
    // With no partners at all, a child alone is enough to block the deletion, and the reason in
    // the box changes to match.
    fam.child(*c2, *lone);
    auto c3 = fam.couple(nullptr, nullptr, 1);
    pd->getCoupleList()->add(pd->getCoupleItem(c2.get()));
    pd->getCoupleList()->add(pd->getCoupleItem(c3.get()));
    selectCouple(*c2);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Couple Deletion", "Yes");
        boxes.expect("Delete Couple", "OK");
        press("4 Couple");
        EXPECT_NE(
            boxes.lastText().find("Person " + std::to_string(lone->iid) + " is still linked (as a child)"),
            std::string::npos);
    }
    selectCouple(*c3);
    {
        harness::ScriptedBoxes boxes;
        // c3 has neither partners nor children, so only the confirmation is scripted and the
        // deletion goes through.
        boxes.expect("Confirm Couple Deletion", "Yes");
        press("4 Couple");
    }
    EXPECT_FALSE(fam.pl->get(c3->iid));
    EXPECT_EQ(pd->getCoupleList()->indexStartsWith(c3->iid), -1);
    // The remembered selection must go with the row, since the delete button is enabled by it.
    EXPECT_EQ(pd->pl6sel(), -1);
    EXPECT_FALSE(enabled("4 Couple"));
}

TEST_F(NavTest, RecordEventsFromOthers) {
    auto other = make<Spy>();
    auto p = fam.person("Neu", "Otto", 1);
    // The source of an event is passed first. Here it is another receiver, so the navigator treats
    // the change as news and adds the row.
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_ADDED, p.get());
    int i = pd->getPeopleList()->indexStartsWith(p->iid);
    ASSERT_GE(i, 0);
    // As a fill of the person list writes it: no " (-)" when neither year is known.
    EXPECT_EQ(u8(pd->getPeopleList()->get(i)), zf(p->iid) + "  Neu, Otto ");
    // A changed surname rewrites the first person that uses it.
    Ref<PA> s = fam.pl->get(p->peekIds(rec::person::slot::SURNAMES)->get(0));
    // The event carries the surname record, not the person. The navigator has to follow the
    // record's refby to reach the row to rewrite.
    s->user->set(1, String("Alt"));
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_CHANGED, s.get());
    EXPECT_EQ(u8(pd->getPeopleList()->get(i)), zf(p->iid) + "  Alt, Otto ");
    p->hilite = 1;
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_MARKED, p.get());
    // A mark changes only the second index of the row; its text is left alone.
    EXPECT_EQ(pd->getPeopleList()->getCD()->getIndex2ValueAt(i), 1);
    // Only the event is sent and the record stays in the store, so the row goes because of the
    // event and not because a lookup fails. This is also why p can still be a partner just below.
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_DELETED, p.get());
    EXPECT_EQ(pd->getPeopleList()->indexStartsWith(p->iid), -1);
    auto nc = fam.couple(p.get(), nullptr, 1);
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_ADDED, nc.get());
    EXPECT_GE(pd->getCoupleList()->indexStartsWith(nc->iid), 0);
    // Events with the navigator as source are not handled twice.
    auto q = fam.person("Self", nullptr, 1);
    // The navigator updates its lists itself while it carries out a command. Handling its own
    // events as well would put the same row in twice, so this row must not appear.
    fam.pl->sendPersonEvent(pd.get(), PJ::RECORD_ADDED, q.get());
    EXPECT_EQ(pd->getPeopleList()->indexStartsWith(q->iid), -1);
}

TEST_F(NavTest, TheCurrentSelectionAndTheCoupleLineFollowEdits) {
    auto other = make<Spy>();
    // A forename of the current person changed elsewhere: the list line and the status follow.
    selectPerson(*js);
    pd->actionSignalled(pd->button("Person"), PD::S1);
    h.idle();
    ASSERT_NE(u8(pd->getStatus()->getText()).find("Johann Sebastian"), std::string::npos)
        << u8(pd->getStatus()->getText());
    Ref<PA> g = fam.pl->get(js->peekIds(rec::person::slot::FORENAMES)->get(0));
    // Two rounds show that the line and the status can be rewritten again after the first rewrite.
    // "Johann" must be gone, which rules out a new name merely added to the old text. A single
    // forename is shown whole in the list, so the name can be searched for there too.
    for (const char* name : {"Sebastian", "Carl"}) {
        g->user->set(rec::name::user::NAME, String(name));
        fam.pl->sendPersonEvent(other.get(), PJ::RECORD_CHANGED, g.get());
        std::string status = u8(pd->getStatus()->getText());
        EXPECT_NE(status.find(name), std::string::npos) << status;
        EXPECT_EQ(status.find("Johann"), std::string::npos) << status;
        EXPECT_NE(u8(pd->getPeopleList()->get(pd->getPeopleList()->indexStartsWith(js->iid))).find(name),
                  std::string::npos);
    }
    // A marriage event given a date (private, then its global event): the couple's line shows
    // the year at once.
    Ref<PA> o = fam.pl->createFastMode(nullptr, u'O');
    Ref<PA> t = fam.pl->createFastMode(nullptr, u'T');
    // Builds the chain couple to O to T through fwdiid, with refby leading back from T to O to c.
    // A change to T reaches the couple's line only if both steps back are followed.
    c->fwdiid = o->iid;
    o->editRefby().add(c->iid);
    o->fwdiid = t->iid;
    t->editRefby().add(o->iid);
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_LINKED, c.get(), o.get());
    // Looks the row up again on each call, so it reads the text as it is now and does not rely on
    // a position taken earlier.
    auto line = [&] { return u8(pd->getCoupleList()->get(pd->getCoupleList()->indexStartsWith(c->iid))); };
    // Neither event has a date yet, so the line has no year and no empty brackets.
    EXPECT_EQ(line().find("("), std::string::npos) << line();
    t->editSdp().date1 = String("1668-10-08").toCharArray();
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_CHANGED, t.get());
    EXPECT_NE(line().find("(1668)"), std::string::npos) << line();
    // O now has a date of its own, and it wins over the one in T: the line goes from 1668 to 1669
    // although T is unchanged.
    o->editSdp().date1 = String("1669-01-01").toCharArray();
    fam.pl->sendPersonEvent(other.get(), PJ::RECORD_CHANGED, o.get());
    EXPECT_NE(line().find("(1669)"), std::string::npos) << line();
}

// A couple's line rewritten after an edit of a partner reads as a fresh fill of the couple list
// writes it, for every couple type (unset and married "=", the others "~"), a circa marriage
// year and upper-case surnames.
TEST_F(NavTest, ACoupleLineRewrittenAfterAnEditReadsAsAFreshFill) {
    auto other = make<Spy>();
    Ref<PA> o = fam.pl->createFastMode(nullptr, u'O');
    o->editSdp().date1 = String("1668-10-08").toCharArray();
    // Date type 2 is the one shown as "c." before the year, so 1668 is expected as "(c.1668)".
    o->editSdp().date1type = 2;
    c->fwdiid = o->iid;
    o->editRefby().add(c->iid);
    Ref<PA> g = fam.pl->get(m->peekIds(rec::person::slot::FORENAMES)->get(0));
    PB* couples = pd->getCoupleList();
    int n = 0;
    for (bool upper : {false, true}) {
        FrameSettings::surnameupper() = upper;
        for (int type : {0, 1, 2, 3, 7}) {
            SCOPED_TRACE("type " + std::to_string(type) + (upper ? " upper" : ""));
            // Set without an event. The new type shows only because the forename event below leads
            // through m to the couple and has the whole line built again.
            c->type2 = static_cast<int8_t>(type);
            // The line shows only the initial, so the new number is not visible in it; what
            // matters is that the event makes the navigator write the line anew.
            g->user->set(rec::name::user::NAME, String(("Ambrosius" + std::to_string(++n)).c_str()));
            fam.pl->sendPersonEvent(other.get(), PJ::RECORD_CHANGED, g.get());
            // A separate list, filled from the store in one go, gives the expected text. Comparing
            // with it keeps the two ways of writing a line in agreement without repeating the full
            // format here.
            PB fill(nullptr, true, true, 10);
            fill.setCoupleList(fam.pl.get(), upper);
            std::string line = u8(couples->get(couples->indexStartsWith(c->iid)));
            EXPECT_EQ(line, u8(fill.get(fill.indexStartsWith(c->iid))));
            // The checks from here on guard against both ways being wrong alike, which the
            // comparison above would not notice.
            EXPECT_NE(line.find(type < 2 ? " = " : " ~ "), std::string::npos) << line;
            EXPECT_NE(line.find("(c.1668)"), std::string::npos) << line;
            EXPECT_NE(line.find(upper ? "BACH,A" : "Bach,A"), std::string::npos) << line;
        }
    }
    FrameSettings::surnameupper() = false;
}

// The same for a person's line: the post-fix titles, "c." before a circa year and the surname
// case come out as the whole-file fill writes them.
TEST_F(NavTest, APersonLineRewrittenAfterAnEditReadsAsAFreshFill) {
    auto other = make<Spy>();
    Ref<PA> title = fam.name(u'I', rec::person::slot::TITLES, *m, "Kantor");
    // The position code puts the title after the name, so the line must read name, "Kantor", then
    // the years.
    title->type2 = rec::code::titlepos::POST_FIX;
    fam.pl->get(m->peekIntValue(rec::person::slot::BIRTH_EVENT))->editSdp().date1type = 2;
    Ref<PA> g = fam.pl->get(m->peekIds(rec::person::slot::FORENAMES)->get(0));
    PB* people = pd->getPeopleList();
    int n = 0;
    for (bool upper : {false, true}) {
        FrameSettings::surnameupper() = upper;
        // The second round rewrites a line that is itself a rewrite, which would show a title or
        // "c." being added twice.
        for (int twice = 0; twice < 2; ++twice) {
            SCOPED_TRACE(std::string(upper ? "upper " : "") + std::to_string(twice));
            g->user->set(rec::name::user::NAME, String(("Ambrosius" + std::to_string(++n)).c_str()));
            fam.pl->sendPersonEvent(other.get(), PJ::RECORD_CHANGED, g.get());
            PB fill(nullptr, true, true, 10);
            fill.setPersonList(fam.pl.get(), upper);
            std::string line = u8(people->get(people->indexStartsWith(m->iid)));
            EXPECT_EQ(line, u8(fill.get(fill.indexStartsWith(m->iid))));
            // The single-line builder used for edits must agree with the list as well, since rows
            // are written from it.
            EXPECT_EQ(u8(pd->getPersonListEntry(m.get())), line);
            EXPECT_NE(line.find(" Kantor ("), std::string::npos) << line;
            // Only the birth is circa, so "c." stands before 1645 and not before 1695.
            EXPECT_NE(line.find("(c.1645-1695)"), std::string::npos) << line;
            EXPECT_NE(line.find(upper ? "BACH, A" : "Bach, A"), std::string::npos) << line;
        }
    }
    FrameSettings::surnameupper() = false;
}

// The person tabs' Delete: the person lets go of the record (both sides, told to nobody), then
// RECORD_DELETED is sent for the record, whose refby names nobody by then. The current person's
// status and list line come out as a fresh fill gives them, for every kind the tabs delete, and
// twice in a row on the same person and list. Only forenames and surnames show there (the
// status is the full name, the navigator's line the surname, initials and years): titles,
// nationalities, religions, education and occupations show in neither, before the delete or
// after it, so nothing of theirs can stay behind; their cases check that they do not show.
TEST_F(NavTest, ADeleteOnThePersonTabsLeavesTheCurrentSelectionAsAFreshFillGivesIt) {
    namespace ps = rec::person::slot;
    auto other = make<Spy>();
    selectPerson(*js);
    pd->actionSignalled(pd->button("Person"), PD::S1);
    h.idle();
    // One row for each kind of record the tabs delete: its type, the list in the person that holds
    // it, a text not otherwise in the family, and whether that text can be seen.
    struct Kind {
        char16_t type;
        int slot;
        const char* text;
        bool shown;  // in the status and the list line
    };
    for (Kind k : {Kind{u'G', ps::FORENAMES, "Carl", true}, Kind{u'H', ps::SURNAMES, "Kantor", true},
                   Kind{u'I', ps::TITLES, "Doktor", false}, Kind{u'J', ps::NATIONALITIES, "Saxon", false},
                   Kind{u'K', ps::RELIGIONS, "Lutheran", false}, Kind{u'L', ps::EDUCATIONS, "Latin", false},
                   Kind{u'M', ps::OCCUPATIONS, "Cantor", false}}) {
        for (int twice = 0; twice < 2; ++twice) {
            SCOPED_TRACE(std::string(1, static_cast<char>(k.type)) + " " + std::to_string(twice));
            // Added as the tabs add it: made and linked, then RECORD_ADDED.
            Ref<PA> r = fam.name(k.type, k.slot, *js, k.text);
            RecordEdits edits(*fam.pl, other.get());
            // fam.name has already made and linked the record, so this only announces it, with the
            // other receiver as source so that the navigator handles it.
            edits.added(*r);
            h.idle();
            PB* people = pd->getPeopleList();
            auto line = [&] { return u8(people->get(people->indexStartsWith(js->iid))); };
            if (k.shown) {
                // Checked before the delete, because a text that never appeared would make its
                // later absence prove nothing.
                ASSERT_NE(u8(pd->getStatus()->getText()).find(k.text), std::string::npos);
            } else {
                ASSERT_EQ(u8(pd->getStatus()->getText()).find(k.text), std::string::npos);
                ASSERT_EQ(line().find(k.text), std::string::npos) << line();
            }
            {
                // The hold covers just the unlink and ends with its block, so that the deletion
                // announced next is heard.
                RecordEdits::Hold hold(edits);
                edits.unlink(*js, RecordEdits::Place::ids(k.slot), *r);
            }
            // Announced while the record is still in the store. Its refby is empty by now, so the
            // navigator cannot find the person through it and has to refresh the current selection
            // regardless.
            edits.deleted(*r);
            {
                // A hold of its own for the removal, since the deletion has been told already and
                // must not be told again.
                RecordEdits::Hold hold(edits);
                edits.remove(r->iid);
            }
            h.idle();
            vexomir::BZ bz(512);
            // The expected status is built directly from the person as he now stands, without the
            // deleted record.
            std::string fresh = u8(PA::getHeader(*fam.pl, js.get(), bz));
            EXPECT_EQ(fresh.find(k.text), std::string::npos) << fresh;
            EXPECT_EQ(u8(pd->getStatus()->getText()), fresh);
            // js keeps his first names throughout, so a row is found each time and can be compared
            // with a newly built entry.
            EXPECT_EQ(line(), u8(pd->getPersonListEntry(js.get())));
        }
    }
}

TEST_F(NavTest, VetoAndPending) {
    // The tab is marked as holding unsaved edits and then shown; the navigator has to find that
    // out by asking the tab.
    pd->placeholder(NavTab::Tasks)->setChangePending(true);
    pd->getTabs()->setSelectedIndex2(tabIndex(NavTab::Tasks));
    EXPECT_TRUE(pd->changePending());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Outstanding Changes", "OK");
        // True means the change is refused. The box tells the user why, and the current tab stays.
        EXPECT_TRUE(pd->veto(pd->getTabs()));
    }
    // Cleared before the next part, so that only the Notes tab can account for what follows.
    pd->placeholder(NavTab::Tasks)->setChangePending(false);
    // The Notes tab's pending edits count too: a new current record would drop them unasked.
    pd->placeholder(NavTab::Notes)->setChangePending(true);
    pd->getTabs()->setSelectedIndex2(tabIndex(NavTab::Notes));
    EXPECT_TRUE(pd->changePending());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Outstanding Changes", "OK");
        EXPECT_TRUE(pd->veto(pd->getTabs()));
    }
    pd->placeholder(NavTab::Notes)->setChangePending(false);
    // With nothing pending the change is allowed, and no box is scripted because none should come
    // up.
    EXPECT_FALSE(pd->veto(pd->getTabs()));
    EXPECT_FALSE(pd->changePending());
}

TEST_F(NavTest, NoFileAttached) {
    pd->setFile(nullptr);
    EXPECT_EQ(u8(pd->getStatus()->getText()), "No File Attached");
    EXPECT_EQ(pd->getPeopleList()->dataSize(), 0);
    // Detaching has emptied the lists, so a row is put in by hand. This makes a couple selected
    // while there is no store, the one way to reach the message about the missing file.
    pd->getCoupleList()->add(String("000001  x"));
    pd->getCoupleList()->setSelectedIndex(0);
    harness::ScriptedBoxes boxes;
    boxes.expect("Perform Action", "OK");
    pd->actionSignalled(pd->button("Couple"), PD::S2);
    EXPECT_EQ(boxes.pending(), 0);
    // The people list is empty, so the command stops at the missing selection, before it gets to
    // the check that shows the box.
    pd->actionSignalled(pd->button("Person"), PD::S1);  // nothing selected: nothing at all
}

namespace {
// Runs the same setup with a view-only navigator by overriding the one hook SetUp reads.
class ViewOnlyNavTest : public NavTest {
protected:
    bool viewonly() const override { return true; }
};
}  // namespace

TEST_F(ViewOnlyNavTest, NoCommandButtons) {
    // The command buttons are not created at all, rather than created and disabled, so callers
    // have to expect null.
    EXPECT_EQ(pd->button("3 Person"), nullptr);
    EXPECT_EQ(pd->addPersonButton(), nullptr);
    selectPerson(*js);
    // Viewing still needs a way to make a person current, so the selecting button remains and
    // works.
    EXPECT_TRUE(pd->button("Person")->isEnabled());
    EXPECT_TRUE(pd->placeholder(NavTab::Events)->viewOnly());
}

TEST_F(NavTest, Picture) {
    h.retheme();
    pd->uiCalc();
    // Selecting in both lists brings selected rows, cross-reference marks and enabled commands
    // into one picture.
    selectPerson(*js);
    selectCouple(*c);
    h.idle();
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(pd.get()), "app/navigator/navigator_selection.png"));
}

#include "app/datafile/PF_data_file.h"
#include "app/services/file_window_services.h"

// A plain test without the fixture, so it sets the options it depends on itself; another test may
// have left them different.
TEST(NavigatorBach, PersonListPicture) {
    FrameSettings::options().xrefd = 1;
    FrameSettings::surnameupper() = false;
    // Swallows the log lines of the load. The sink is global and is taken away again right after
    // it.
    RunLog::setSink([](const std::string&) {});
    FileWindowServices services;
    // Declared after the services it uses and before the harness and the navigator, so it outlives
    // the navigator that shows its store.
    PF pf(services);
    pf.loadFile(String(STIRPOLA_TEST_DATA "/gedcom/bach.ged"));
    RunLog::setSink({});
    ASSERT_TRUE(pf.persons);
    harness::WidgetHarness h(1200, 720);
    auto pd = h.place(make<PD>(false), 0, 0, 1180, 700);
    pd->setFile(pf.persons.get());
    pd->uiCalc();
    EXPECT_EQ(pd->getPeopleList()->dataSize(), 33);
    EXPECT_EQ(pd->getCoupleList()->dataSize(), 14);
    EXPECT_EQ(u8(pd->getPeopleList()->getRO()->countText()), "33");
    int js = pd->getPeopleList()->indexStartsWith(93);
    ASSERT_GE(js, 0);
    // The first forename is written whole and the next as an initial, and two spaces separate the
    // name from the years.
    EXPECT_EQ(u8(pd->getPeopleList()->get(js)), "000093  Bach, Johann S.  (1685-1750)");
    pd->getPeopleList()->setSelectedIndex(js);
    pd->actionSignalled(pd->button("Person"), PD::S1);
    EXPECT_EQ(pd->getCurrentPerson()->iid, 93);
    h.retheme();
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(pd.get()), "app/navigator/navigator_bach.png"));
}

// A link refused because the two are already directly related: the box names what the check
// found the couple's partner ({1}) to be to the person linked ({0}), whichever it is.
TEST_F(NavTest, LinkRefusalNamesTheRelationFound) {
    // Adds a generation above and a sister below: gp is the father of m, and m and w have js and
    // the sister. This gives ancestor, descendant, sibling and partner among a few people.
    Ref<PA> gp = fam.person("Bach", "Christoph", 1, "1613");
    Ref<PA> gpc = fam.couple(gp.get(), nullptr, 1);
    fam.child(*gpc, *m);
    Ref<PA> sister = fam.person("Bach", "Marie", 2, "1690");
    fam.child(*c, *sister);
    // Attaching again refills both lists, since the new people were made in the store without
    // events.
    pd->setFile(fam.pl.get());
    h.idle();
    // Holds plain pointers, which stay valid because the references above outlive the array.
    struct Case {
        PA* person;   // linked as a child ("1 Child/Couple") or a partner ("2 Person/Couple")
        PA* partner;  // the one partner of a new couple
        const char* command;
        std::string reason;
    } cases[] = {
        // The father as the child of a couple of his own son: the son is his descendant.
        {m.get(), js.get(), "1 Child/Couple",
         std::to_string(js->iid) + " is a descendant of " + std::to_string(m->iid) + "."},
        // The son as the child of his grandfather's couple: his ancestor (message 141).
        {js.get(), gp.get(), "1 Child/Couple",
         std::to_string(gp->iid) + " is an ancestor of " + std::to_string(js->iid) + "."},
        {sister.get(), js.get(), "1 Child/Couple",
         std::to_string(js->iid) + " is a brother or sister of " + std::to_string(sister->iid) + "."},
        {w.get(), m.get(), "1 Child/Couple",
         std::to_string(m->iid) + " is a partner of " + std::to_string(w->iid) + "."},
        // As a partner: the daughter with her father.
        {sister.get(), m.get(), "2 Person/Couple",
         std::to_string(m->iid) + " is an ancestor of " + std::to_string(sister->iid) + "."},
        {w.get(), js.get(), "2 Person/Couple",
         std::to_string(js->iid) + " is a descendant of " + std::to_string(w->iid) + "."},
    };
    for (const Case& k : cases) {
        // Each couple has a single partner and the other slot free, so a refusal can only come
        // from the relation and not from a full slot. Nothing gets linked, so the couples left
        // over from earlier cases do not change the relations of later ones.
        Ref<PA> couple = fam.couple(k.partner, nullptr, 1);
        pd->getCoupleList()->add(pd->getCoupleItem(couple.get()));
        selectCouple(*couple);
        selectPerson(*k.person);
        spy->log.clear();
        harness::ScriptedBoxes boxes;
        // "Link" is the part shared by the titles of the child and the partner box, as the cases
        // use both commands.
        boxes.expect("Link", "OK");
        press(k.command);
        EXPECT_EQ(boxes.pending(), 0) << k.reason;
        // The partner is named first and the person to be linked second. In the first case the
        // person is m and the partner js, so the text must say that js is a descendant of m;
        // swapped ids would state the opposite.
        EXPECT_NE(boxes.lastText().find("Reason:\n\n" + k.reason + "\n"), std::string::npos)
            << boxes.lastText();
        // The list is null and not just empty, because no child was ever put in. After a child is
        // removed, an empty list of size 0 remains instead.
        EXPECT_EQ(couple->peekIds(rec::couple::slot::CHILDREN), nullptr);
        EXPECT_TRUE(spy->log.empty());
    }
}

// A name of 10,000 characters: the list lines are cut at 100 characters and the person can still
// be made current, with a selection line that begins with the person's id.
TEST_F(NavTest, TenThousandCharacterName) {
    std::string longname(10000, 'B');
    Ref<PA> big = fam.person(longname.c_str(), "John", 1, "1700");
    Ref<PA> pair = fam.couple(big.get(), w.get(), 1);
    pd->setFile(fam.pl.get());
    PB* people = pd->getPeopleList();
    std::string line = u8(people->get(people->indexStartsWith(big->iid)));
    EXPECT_GT(line.size(), 2000u) << "the name whole, not cut";
    // The id has to stay readable at the front whatever the length of the name, since rows are
    // found by it.
    EXPECT_EQ(std::stoi(line.substr(0, 6)), big->iid);
    EXPECT_EQ(line.substr(6, 7), "  BBBBB") << line;
    EXPECT_EQ(u8(pd->getPersonListEntry(big.get())), line)
        << "the line of a person added or changed later is the same, whole";
    std::string couple = u8(pd->getCoupleList()->get(pd->getCoupleList()->indexStartsWith(pair->iid)));
    EXPECT_GT(couple.size(), 2000u);
    EXPECT_EQ(u8(pd->getCoupleItem(pair.get())), couple) << "and so is a couple's";
    pd->selectPerson(big->iid);
    EXPECT_EQ(pd->getCurrentPerson(), big.get());
    // rfind from position 0 can match only at the start, so this tests the beginning of the text
    // without searching the rest of a very long string.
    EXPECT_EQ(u8(pd->getStatus()->getText()).rfind("PERSON " + std::to_string(big->iid), 0), 0u)
        << u8(pd->getStatus()->getText()).substr(0, 80);
}

// A large store attached a step at a time leaves the navigator as setFile does: the same
// lines and marks in both lists, sort fields, counts, current record, status, tabs and buttons,
// with surnames in capitals or not.
TEST_F(NavTest, AttachedInStepsAsAtOnce) {
    // The remainders mix the cases: 977 surnames that repeat, both sexes, persons with and without
    // years, a hilite on every seventh and a couple for every odd number. For example, i = 1 has a
    // birth year and no death year, and i = 0 the reverse. Couple types 1 to 3 give both "=" and
    // "~" lines.
    for (int i = 0; i < 80000; i++) {
        std::string s = "Sur" + std::to_string(i % 977), g = "Given" + std::to_string(i);
        Ref<PA> p = fam.person(s.c_str(), g.c_str(), 1 + i % 2, i % 3 ? "1801" : nullptr, i % 5 ? nullptr : "1870");
        if (i % 7 == 0) p->hilite = 1;
        if (i % 2) fam.couple(p.get(), w.get(), 1 + i % 3);
    }
    // Turns what the user can see of a navigator into a list of strings, one for each row with its
    // mark and then the summaries, so that two navigators can be compared with one check. A list
    // without a count shows -1, and no current record shows 0.
    auto describe = [](PD& nav) {
        std::vector<std::string> out;
        for (PB* l : {nav.getPeopleList(), nav.getCoupleList()}) {
            for (int i = 0; i < l->dataSize(); i++)
                out.push_back(u8(l->get(i)) + "|" + std::to_string(l->getCD()->getIndex2ValueAt(i)));
            out.push_back("sort " + std::to_string(l->getSortA()) + " " + u8(l->getSortTitle()) + " count " +
                          std::to_string(l->getRO() ? l->getRO()->getCount() : -1) + " selected " +
                          std::to_string(l->getSelectedIndex()) + " active " +
                          std::to_string(l->getCD()->getActiveIndex()));
        }
        std::string tabs;
        for (int i = 0; i < kNavTabCount; i++) tabs += nav.getTabs()->isEnabledAt(i) ? '1' : '0';
        out.push_back("tabs " + tabs + " shown " + std::to_string(nav.getCurrentTabIndex()) + " highlight " +
                      std::to_string(nav.highlighted()) + " status " + u8(nav.getStatus()->getText()) +
                      " current " + std::to_string(nav.getCurrentPerson() ? nav.getCurrentPerson()->iid : 0) +
                      " buttons " + std::to_string(nav.button("Person")->isEnabled()) +
                      std::to_string(nav.button("Couple")->isEnabled()) +
                      std::to_string(nav.button("4 Couple")->isEnabled()));
        return out;
    };
    for (bool upper : {false, true}) {
        FrameSettings::surnameupper() = upper;
        // One pass over all, as the list is refilled by the sort dialog's "Data Sequence".
        PB whole(nullptr, true, true);
        whole.setPersonList(fam.pl.get(), upper);
        auto other = h.place(make<PD>(false), 0, 0, 1180, 680);
        // Keeps the progress between calls, so the same object goes into each call for one
        // navigator, and a new one is made for each pass.
        PD::FileAttach a;
        a.store = fam.pl.get();
        // The deadline is the present moment, so it has passed by the time it is checked and each
        // call does as little as it can. Counting starts at 1 because the last call, which returns
        // true, ends the loop without being counted in it.
        int calls = 1;
        while (!other->attachFile(a, std::chrono::steady_clock::now())) calls++;
        EXPECT_GT(calls, 20) << "a step, or a run of lines, a call";
        pd->setFile(fam.pl.get());
        std::vector<std::string> atOnce = describe(*pd);
        // Guards against two empty descriptions being equal: 80,004 persons and 40,001 couples
        // give 120,005 rows before the summaries.
        ASSERT_GT(atOnce.size(), 120000u);
        EXPECT_EQ(describe(*other), atOnce) << "capitals " << upper;
        // Must hold before the loop, which uses one list's size to index both.
        ASSERT_EQ(whole.dataSize(), other->getPeopleList()->dataSize());
        for (int i = 0; i < whole.dataSize(); i++) {
            ASSERT_EQ(u8(whole.get(i)), u8(other->getPeopleList()->get(i))) << i;
            ASSERT_EQ(whole.getCD()->getIndex2ValueAt(i), other->getPeopleList()->getCD()->getIndex2ValueAt(i));
        }
    }
    FrameSettings::surnameupper() = false;
}
