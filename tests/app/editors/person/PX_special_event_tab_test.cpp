// tests/app/editors/person/PX_special_event_tab_test.cpp - the birth, death and burial tabs: Add with its
// four events in order, Unlink, View, Link, Apply, Reset, the kind tags and the slot faults; and the
// edit service's special-event pointers they use.
#include <gtest/gtest.h>

#include "app/editors/editor_kinds.h"
#include "tests/app/editors/person/person_fixture.h"

using namespace persontest;

namespace {

TEST_F(PersonTest, AddMakesBothEventsAndSendsFourEventsInOrder) {
    struct Case {
        int kind;
        int slot;
        const char* tag;
    } cases[] = {{2, ps::DEATH_EVENT, "PX2"}, {3, ps::BURIAL_EVENT, "PX3"}};
    auto& p = *showPanel(p1.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        PX& px = c.kind == 2 ? *p.death() : *p.burial();
        tab(c.kind);
        spy->log.clear();
        std::vector<std::string> commands;
        struct Tags : public Object, public PK {
            const char* className() const override { return "Tags"; }
            std::vector<std::string>* out;
            void personLinked(const PJ& e) override { out->push_back(u8(e.getCommand())); }
        };
        auto tags = make<Tags>();
        tags->out = &commands;
        pl->addPersonReceiver(tags.get());
        int before = p.birth()->eventId();
        ASSERT_EQ(u8(px.moreButton()->getText()), "1 Add");
        px.moreButton()->doClick();
        h.idle();
        int ev = p1->peekIntValue(c.slot);
        ASSERT_NE(ev, 0);
        Ref<PA> e = pl->get(ev);
        Ref<PA> g = pl->get(e->fwdiid);
        ASSERT_TRUE(g);
        EXPECT_EQ(e->type, u'O');
        EXPECT_EQ(g->type, u'T');
        EXPECT_EQ(ids(*e->refby), "1");
        EXPECT_EQ(ids(*g->refby), std::to_string(ev));
        EXPECT_EQ(u8(g->user->get(rec::globalevent::user::EVENT_NAME)), "New Global Event (Special)");
        EXPECT_EQ(p1->peekIds(ps::PRIVATE_EVENTS)->get(p1->peekIds(ps::PRIVATE_EVENTS)->size() - 1), ev);
        std::string eid = std::to_string(ev), gid = std::to_string(g->iid);
        ASSERT_EQ(spy->log.size(), 4u);
        EXPECT_EQ(spy->log[0], "ADDED PX " + eid);
        EXPECT_EQ(spy->log[1], "LINKED PX 1 " + eid);
        EXPECT_EQ(spy->log[2], "ADDED PX " + gid);
        EXPECT_EQ(spy->log[3], "LINKED PX " + eid + " " + gid);
        EXPECT_EQ(commands, (std::vector<std::string>{c.tag, c.tag}));
        EXPECT_EQ(u8(px.moreButton()->getText()), "1 View...");
        EXPECT_EQ(u8(px.linkButton()->getText()), "2 Unlink");
        EXPECT_TRUE(px.taskListButton()->isEnabled());
        EXPECT_EQ(p.birth()->eventId(), before) << "the birth tab ignores the other kinds' tags";
        // A second Add changes nothing.
        spy->log.clear();
        px.actionSignalled(px.moreButton(), IT::ADD);
        EXPECT_TRUE(spy->log.empty());
        pl->removePersonReceiver(tags.get());
    }
    EXPECT_EQ(u8(p.statistics()->count(10)), "3") << "the statistics follow";
}

TEST_F(PersonTest, UnlinkKeepsTheEventAndOffersAddAgain) {
    auto& p = *showPanel(p1.get());
    PX& px = *p.birth();
    tab(1);
    px.linkButton()->doClick();
    h.idle();
    EXPECT_EQ(p1->peekIntValue(ps::BIRTH_EVENT), 0);
    ASSERT_TRUE(pl->get(birth->iid));
    EXPECT_TRUE(pl->get(global->iid));
    EXPECT_EQ(ids(*p1->peekIds(ps::PRIVATE_EVENTS)), std::to_string(birth->iid));
    EXPECT_EQ(ids(*birth->refby), "1");
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "UNLINKED PX 1 4");
    EXPECT_EQ(u8(px.moreButton()->getText()), "1 Add");
    EXPECT_EQ(u8(px.linkButton()->getText()), "2 Link...");
    EXPECT_FALSE(px.taskListButton()->isEnabled());
    // Another window makes it the birth event again, tagged for the birth tab: the tab takes it;
    // the death tab ignores the tag.
    RecordEdits(*pl, nullptr).linkSpecial(*p1, RecordEdits::Place::holder(ps::BIRTH_EVENT), *birth, String("PX1"));
    EXPECT_EQ(px.eventId(), birth->iid);
    EXPECT_EQ(p.death()->eventId(), 0);
}

TEST_F(PersonTest, ApplySavesThePersonThenTheEvent) {
    auto& p = *showPanel(p1.get());
    PX& px = *p.birth();
    tab(1);
    EXPECT_EQ(u8(px.notesEditor()->getCharsBP()->get(0)), "Born in Eisenach.");
    px.form()->entry(PI::other2)->setText(String("8 lb"));
    ASSERT_TRUE(px.applyButton()->isEnabled());
    px.applyButton()->doClick();
    h.idle();
    EXPECT_EQ(u8(p1->user->get(rec::person::user::BIRTH_WEIGHT)), "8 lb");
    EXPECT_EQ(u8(birth->notes->get(0)), "Born in Eisenach.") << "the read-only notes go back unchanged";
    ASSERT_EQ(spy->log.size(), 2u);
    EXPECT_EQ(spy->log[0], "CHANGED PX 1");
    EXPECT_EQ(spy->log[1], "CHANGED PX 4");
    EXPECT_FALSE(px.applyButton()->isEnabled());
    // Esc on its press puts unapplied edits back.
    px.form()->entry(PI::other2)->setText(String("9 lb"));
    h.focus(px.form()->entry(PI::other2));
    h.keyDown(27);
    EXPECT_EQ(u8(px.form()->entry(PI::other2)->getText()), "8 lb");
    h.keyUp(27);
}

TEST_F(PersonTest, EventsOfOtherWindowsAndTheKindTags) {
    auto& p = *showPanel(p1.get());
    PX& px = *p.birth();
    RecordEdits other(*pl, nullptr);
    // The event changed elsewhere while edits are pending: the edits stay.
    px.form()->entry(PI::other2)->setText(String("7 lb"));
    birth->editSdp().date1 = chars("1685-03-31");
    other.change(*birth);
    EXPECT_EQ(u8(px.form()->entry(PI::other2)->getText()), "7 lb");
    // Its global event changed: the tab reloads even so.
    other.change(*global);
    EXPECT_EQ(u8(px.form()->entry(PI::other2)->getText()), "");
    // A change tagged for the death tab is not the birth tab's.
    px.form()->entry(PI::other2)->setText(String("7 lb"));
    PJ tagged(pl.get(), nullptr, PJ::RECORD_CHANGED, global->iid, 0, String("PX2"));
    px.personChanged(tagged);
    EXPECT_EQ(u8(px.form()->entry(PI::other2)->getText()), "7 lb");
}

/// A private event editor that notes whether it was already a card in the window (and so had
/// its fonts) when it loaded its record.
class ProbeEventEditor : public RecordEditor {
public:
    ProbeEventEditor(LC* lc, bool viewonly) : RecordEditor(u'O', lc, viewonly, String("Panel PY"), String("EVENT")) {}
    const char* className() const override { return "ProbeEventEditor"; }
    int loads = 0;
    bool loadedOutsideTheWindow = false;

protected:
    void loadFields(PA* r) override {
        if (!r) return;
        ++loads;
        if (!getABOrNull()) loadedOutsideTheWindow = true;
    }
    void saveFields(PA&) override {}
    void setFieldsEditable(bool) override {}
};

TEST_F(PersonTest, ViewOpensThePrivateEventEditorOrSays114) {
    auto& p = *showPanel(p1.get());
    PX& px = *p.birth();
    tab(1);
    // No private event editor registered: nothing opens.
    px.moreButton()->doClick();
    h.idle();
    EXPECT_EQ(px.cards()->getCurrentName().toUtf8(), "2");
    EXPECT_EQ(px.eventEditor(), nullptr);
    // Registered: its card is in the window before it loads the event, and shows; twice, the same card.
    EditorKinds::set(u'O', [](LC* lc, bool viewonly) { return make<ProbeEventEditor>(lc, viewonly); });
    for (int k = 1; k <= 2; ++k) {
        px.moreButton()->doClick();
        h.idle();
        auto* probe = dynamic_cast<ProbeEventEditor*>(px.eventEditor());
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->loads, k);
        EXPECT_FALSE(probe->loadedOutsideTheWindow);
        EXPECT_EQ(px.cards()->getVisibleObject(), probe);
        px.cards()->show(String("2"));
        h.idle();
    }
    EditorKinds::set(u'O', nullptr);
    // The event gone from the store: message 114.
    RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).remove(birth->iid);
    harness::ScriptedBoxes boxes;
    boxes.expect("Error", "OK");
    px.actionSignalled(px.moreButton(), IT::VIEW);
    EXPECT_EQ(boxes.pending(), 0);
    ASSERT_FALSE(boxes.transcript().empty());
    EXPECT_NE(boxes.lastText().find("Unable to find Event item 4."), std::string::npos) << boxes.lastText();
}

TEST_F(PersonTest, LinkOpensTheSpecialEventDialog) {
    auto& p = *showPanel(p3.get());
    PX& px = *p.death();
    tab(2);
    px.linkButton()->doClick();
    h.idle();
    ASSERT_TRUE(px.linkDialog());
    EXPECT_EQ(px.linkDialog()->lastFormat(), 2);
    EXPECT_EQ(px.linkDialog()->lastRecordId(), p3->iid);
    EXPECT_NE(px.cards()->getCurrentName().toUtf8(), "2") << "the dialog's card shows";
}

TEST_F(PersonTest, ASlotNamingAnotherKindOfRecordCountsAsNone) {
    p2->setObjInt(ps::BIRTH_EVENT, c1->iid);  // a reused id: a couple
    auto& p = *showPanel(p2.get());
    EXPECT_EQ(p.birth()->eventId(), 0);
    EXPECT_EQ(u8(p.birth()->moreButton()->getText()), "1 Add");
    p.birth()->form()->entry(PI::other2)->setText(String("x"));
    EXPECT_EQ(u8(c1->user->get(1)), "") << "nothing of the couple is shown or written";
}

}  // namespace
