// tests/app/editors/person/P1_person_panel_test.cpp - the person panel: tabs and loading, navigation with
// message 110, the tab veto 139, Apply, Reset, Esc, the documentation flags, the couples tab and the
// record events of other windows.
#include <gtest/gtest.h>

#include "tests/app/editors/person/person_fixture.h"
#include "toolkit/text/CG_entry_field.h"

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/services/frame_services.h"

using namespace persontest;

namespace {

// Drives the person panel through its buttons, keys and fields and through changes to records made
// elsewhere, then reads back labels, lists, record fields and the messages sent. The panel made by
// showPanel works on the records in `pl`, and `spy` logs the events a save sends out. Edits in a
// field stay pending until Apply writes them to the record or Reset drops them, and moves and tab
// changes depend on that state. A RecordEdits of the test's own plays another window; where many
// steps follow one another, the panel is compared with one freshly built for the same person.
// Values written straight to a record reach the panel only through an announced change or a new
// load.
TEST_F(PersonTest, PanelShowsTheTenTabsAndLoadsThePerson) {
    auto& p = *showPanel(p1.get());
    ASSERT_EQ(p.tabs()->getTabCount(), 10);
    // The order here gives the indices used by the other tests: 2 is Death, 5 Couples and 9
    // Medical.
    const char* titles[] = {"1. Summary", "2. Birth",  "3. Death",      "4. Burial", "5. Parents",
                            "6. Couples", "7. Naming", "8. Culture", "9. Occupation", "10. Medical"};
    for (int i = 0; i < 10; i++) EXPECT_EQ(u8(p.tabs()->getTitleAt(i)), titles[i]);
    EXPECT_EQ(u8(p.title()->getText()), "PERSON SUMMARY for Id 1");
    EXPECT_EQ(u8(p.pathLabel()->getText()), "Person");
    EXPECT_EQ(u8(p.statistics()->count(0)), "1") << "forenames";
    EXPECT_EQ(u8(p.statistics()->count(7)), "2") << "couples";
    EXPECT_EQ(u8(p.statistics()->count(10)), "1") << "events";
    EXPECT_EQ(p.couples()->dataSize(), 2);
    // A line starts with the couple's id padded to six digits, so couple 9 reads 000009.
    EXPECT_EQ(u8(p.couples()->get(0)), "000009  Bach  Bach");
    EXPECT_EQ(u8(p.couples()->get(1)), "000016  Bach  Wilcke");
    EXPECT_EQ(u8(p.birth()->eventIdField()->getText()), "4");
    // The button reads "1 View..." where the person has the event and "1 Add" where there is none;
    // this person has a birth event and no death event.
    EXPECT_EQ(u8(p.birth()->moreButton()->getText()), "1 View...");
    EXPECT_EQ(u8(p.death()->moreButton()->getText()), "1 Add");
    EXPECT_EQ(u8(p.birth()->pathLabel()->getText()), "Person / Birth Event");
    EXPECT_EQ(u8(p.parents()->pathLabel()->getText()), "Person / Parentage Selection");
    EXPECT_EQ(u8(p.naming()->pathLabel()->getText()), "Person / Naming Selection");
    EXPECT_EQ(p.naming()->list(0)->dataSize(), 1);
    EXPECT_EQ(u8(p.medical()->titleLabel()->getText()), "Medical Notes For Id 1");
    EXPECT_TRUE(p.taskListButton()->isEnabled());
    // Loading sets the same fields a user types into, so it must not leave the panel pending or
    // mark the file as changed.
    EXPECT_FALSE(p.applyButton()->isEnabled()) << "loading is no edit";
    EXPECT_FALSE(pl->isChanged()) << "showing a person changes nothing";
    EXPECT_TRUE(spy->log.empty());
    // A person of a longer id: the medical title grows with it and is not cut.
    Ref<PA> far = pl->createFastMode(nullptr, u'D', 93000);
    // Index 0 is not this person's place in the people list; that does not matter here, as only
    // the title is looked at.
    p.setCurrentPersonAt(far.get(), 0);
    tab(9);
    vexomir::CL* title = p.medical()->titleLabel();
    EXPECT_EQ(u8(title->getText()), "Medical Notes For Id 93000");
    EXPECT_GE(title->getWidth(), title->getPreferredSize().width);
}

// Goes through the tabs by index, as the panel does, instead of by name. Two things are checked: a
// new person reaches the tabs, and the panel's own Apply and Reset reach edits pending inside a
// tab.
TEST_F(PersonTest, EveryTabOfTheTableIsToldThePersonAndAppliedAndResetThroughItsContract) {
    auto& p = *showPanel(p1.get());
    for (int i = 0; i < 10; i++) {
        PersonTab* t = p.tab(i);
        if (i == 0 || i == 5) {
            EXPECT_EQ(t, nullptr) << "the summary and couples tabs are the panel's own pages";
            continue;
        }
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->personId(), p1->iid) << i;
        // rfind with position 0 looks only at the start, so this tests that the path begins with
        // "Person / ".
        EXPECT_EQ(u8(t->pathLabel()->getText()).rfind("Person / ", 0), 0u) << i;
    }
    // The second person shows that the tabs are told again on a move and not just on the first
    // load; four of them stand for the rest.
    p.setCurrentPersonAt(p2.get(), people->indexStartsWith(p2->iid));
    for (int i : {1, 4, 6, 9}) EXPECT_EQ(p.tab(i)->personId(), p2->iid) << i;
    // A tab's pending edits: the panel's Apply applies them, its Reset drops them.
    tab(2);
    p.death()->form()->entry(PI::other2)->setText(String("Fever"));
    ASSERT_TRUE(p.changePending());
    // The death tab had no text in this field, so dropping the edit brings it back to empty.
    p.resetChanges();
    EXPECT_FALSE(p.changePending());
    EXPECT_EQ(text(*p.death()->form(), PI::other2), "");
    tab(9);
    p.medical()->form()->entry(PI::shortdesc)->setText(String("Tall"));
    ASSERT_TRUE(p.changePending());
    p.applyChanges();
    EXPECT_FALSE(p.changePending());
    // Apply must leave the person with a medical record, and the typed text must be in that record
    // and not just in the field.
    ASSERT_TRUE(p.medical()->medical());
    EXPECT_EQ(u8(p.medical()->medical()->user->get(rec::medical::user::DESCRIPTION)), "Tall");
}

TEST_F(PersonTest, NextWithPendingEditsAsksMessage110) {
    // "No" and "Cancel" have the same result: the panel stays on the person and the edit stays
    // pending, neither saved nor thrown away. A move happens only together with a save.
    struct Case {
        const char* answer;
        bool moves;
        bool saved;
    } cases[] = {{"No", false, false}, {"Cancel", false, false}, {"Yes", true, true}, {"", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A round that saves leaves "Cantor" on the record, so the appellation is emptied to give
        // the next round the same start.
        p1->user->set(rec::person::user::APPELLATION, String(""));
        auto& p = *showPanel(p1.get());
        p.form()->entry(PI::name1)->setText(String("Cantor"));
        ASSERT_TRUE(p.applyButton()->isEnabled());
        EXPECT_FALSE(p.taskListButton()->isEnabled()) << "pending: the view buttons are off";
        harness::ScriptedBoxes boxes;
        // The answer has to be waiting before the action, because the box is answered while the
        // action runs.
        boxes.expect("Unconfirmed Changes", c.answer);
        p.actionSignalled(p.arrows(), IT::NEXT);
        // Nothing left over means that the box did come up and took its answer.
        EXPECT_EQ(boxes.pending(), 0);
        EXPECT_EQ(p.currentId(), c.moves ? p2->iid : p1->iid);
        EXPECT_EQ(u8(p1->user->get(rec::person::user::APPELLATION)), c.saved ? "Cantor" : "");
        // The save sends exactly one event, for the person being left; the move to the next person
        // sends none.
        EXPECT_EQ(spy->log.size(), c.saved ? 1u : 0u);
        if (c.saved) {
            EXPECT_EQ(spy->log[0], "CHANGED P1 1");
            EXPECT_FALSE(p.applyButton()->isEnabled());
            // The title names the person moved to, whose id is 6, while the log line above is
            // still about person 1.
            EXPECT_EQ(u8(p.title()->getText()), "PERSON SUMMARY for Id 6");
            EXPECT_EQ(p.naming()->list(1)->getId(0), 8) << "the tabs follow the new person";
            EXPECT_EQ(p.listIndex(), 1);
        } else {
            EXPECT_TRUE(p.applyButton()->isEnabled()) << "the edits stay pending";
            EXPECT_EQ(u8(p.form()->entry(PI::name1)->getText()), "Cantor");
        }
        // The spy comes off the file after each round, since the log is expected to hold the
        // events of one round only.
        pl->removePersonReceiver(spy.get());
    }
}

// The list holds four persons at 0 to 3. At 0, Previous and First change nothing; at 3, Next
// changes nothing, so there is no wrapping from end to start. None of these moves asks anything or
// sends an event, because nothing is pending.
TEST_F(PersonTest, MovesStopAtTheEndsOfThePeopleList) {
    auto& p = *showPanel(p1.get());
    p.actionSignalled(p.arrows(), IT::PREVIOUS);
    p.actionSignalled(p.arrows(), IT::FIRST);
    EXPECT_EQ(p.currentId(), p1->iid);
    p.actionSignalled(p.arrows(), IT::LAST);
    EXPECT_EQ(p.currentId(), p4->iid);
    EXPECT_EQ(p.listIndex(), 3);
    p.actionSignalled(p.arrows(), IT::NEXT);
    EXPECT_EQ(p.currentId(), p4->iid);
    p.actionSignalled(p.arrows(), IT::PREVIOUS);
    EXPECT_EQ(p.currentId(), p3->iid);
    // The move back has to reload the tabs as well as the summary.
    EXPECT_EQ(p.parents()->list()->dataSize(), 1) << "the parents tab shows Carl's parentage";
    EXPECT_EQ(u8(p.parents()->list()->get(0)), "000013  Couple 000009  Bach");
    EXPECT_TRUE(spy->log.empty());
}

// The request is refused after the box is answered, and the selected tab stays where it was.
// Saving or resetting has to come first; the box offers no way to do either.
TEST_F(PersonTest, ATabChangeWithPendingEditsIsRefused) {
    auto& p = *showPanel(p1.get());
    tab(2);
    p.death()->form()->entry(PI::other2)->setText(String("Fever"));
    ASSERT_TRUE(p.changePending());
    harness::ScriptedBoxes boxes;
    boxes.expect("Outstanding Changes", "OK");
    // requestTabChange is the path that can be refused, and its result says whether the change
    // took place.
    EXPECT_FALSE(p.tabs()->requestTabChange(0));
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(p.tabs()->getSelectedIndex(), 2);
}

TEST_F(PersonTest, ApplyResetEscAndTheDocumentationFlags) {
    auto& p = *showPanel(p1.get());
    p1->setObjInt(ps::BIRTH_CERTIFICATE, 2);  // not 1: shown unticked
    // The flag was written straight to the record, so the person is set again to make the panel
    // read it. Only the value 1 ticks a box.
    p.setCurrentPersonAt(p1.get(), 0);
    EXPECT_FALSE(p.birthCertificate()->isSelected());
    p.censusEntries()->setSelected(!p.censusEntries()->isSelected());
    h.idle();
    EXPECT_TRUE(p.applyButton()->isEnabled()) << "a ticked box makes the panel pending";
    // Esc acts on its press and puts the box back.
    h.focus(p.form()->entry(PI::name1));
    // Checked between the press and the release, so the reset is shown to hang on the press alone.
    h.keyDown(27);
    EXPECT_FALSE(p.censusEntries()->isSelected());
    EXPECT_FALSE(p.applyButton()->isEnabled());
    // The reset must not take the focus away from the field being used.
    EXPECT_EQ(h.rootPane()->getCurrentFocussedRecord(), p.form()->entry(PI::name1));
    h.keyUp(27);
    // Apply: the flag whose box changed, the notes, the appellation, one RECORD_CHANGED; the
    // birth flag, whose box nobody touched, keeps its odd value.
    p.censusEntries()->setSelected(!p.censusEntries()->isSelected());
    // Typed keys go to the field with the focus, so it is given again before typing.
    h.focus(p.form()->entry(PI::name1));
    h.type(u"Kapellmeister");
    p.notesEditor()->setText(String("Organist at Arnstadt."));
    p.applyButton()->doClick();
    h.idle();
    // Apply writes a flag only if its box changed. Writing every box back would replace this 2
    // with the plain value of an unticked box, although the user never touched it.
    EXPECT_EQ(p1->peekIntValue(ps::BIRTH_CERTIFICATE), 2);
    EXPECT_EQ(p1->peekIntValue(ps::CENSUS_ENTRIES), 1);
    EXPECT_EQ(u8(p1->user->get(rec::person::user::APPELLATION)), "Kapellmeister");
    EXPECT_EQ(u8(p1->notes->get(0)), "Organist at Arnstadt.");
    EXPECT_EQ(stamp(*p1).size(), 14u);
    // Three kinds of edit were applied together, a flag, the name and the notes, yet one event is
    // sent for all of them.
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "CHANGED P1 1");
    EXPECT_TRUE(p.taskListButton()->isEnabled());
    // Reset only while enabled: nothing happens now.
    p.actionSignalled(p.resetButton(), IT::RESET);
    // Had the disabled Reset done something, the applied name would be the likeliest to suffer.
    EXPECT_EQ(u8(p.form()->entry(PI::name1)->getText()), "Kapellmeister");
}

// The field holds 100 characters of a value of 10,000. Apply may therefore write back only what
// was edited; storing the field's text regardless would cut the record's value to 100.
TEST_F(PersonTest, ATenThousandCharacterAppellationIsKeptWhole) {
    std::string longText(10000, 'q');
    p1->user->set(rec::person::user::APPELLATION, String(longText.c_str()));
    auto& p = *showPanel(p1.get());
    EXPECT_EQ(p.form()->entry(PI::name1)->getLength(), 100);
    p.notesEditor()->setText(String("x"));
    p.applyButton()->doClick();
    EXPECT_EQ(u8(p1->user->get(rec::person::user::APPELLATION)), longText) << "an Apply of the notes keeps it";
}

// A move changes the order of the ids on the person at once, without Apply and without an event,
// but it does renew the stamp.
TEST_F(PersonTest, CouplesSelectionAndMoves) {
    auto& p = *showPanel(p1.get());
    tab(5);
    p.couples()->setSelectedIndex(0);
    h.idle();
    EXPECT_EQ(p.coupleSelection(), 0);
    // The first line can only go down; after the move the selected couple is the last one, and the
    // down button goes off.
    EXPECT_FALSE(p.moveUpButton()->isEnabled());
    EXPECT_TRUE(p.moveDownButton()->isEnabled());
    EXPECT_EQ(u8(p.coupleStatistics()->count(0)), "1") << "couple 9 has one child";
    // Three characters, so the 14 found after the move prove that a new stamp was written.
    p1->user->set(rec::STAMP, String("old"));
    p.moveDownButton()->doClick();
    h.idle();
    // The couples were 9 and 16; moving the first one down swaps them, and the list line and the
    // selection go with it.
    EXPECT_EQ(ids(*p1->peekIds(ps::COUPLES)), "16 9");
    EXPECT_EQ(p.couples()->getId(1), 9);
    EXPECT_EQ(p.coupleSelection(), 1) << "the moved couple stays selected";
    EXPECT_EQ(stamp(*p1).size(), 14u);
    EXPECT_TRUE(spy->log.empty()) << "a move sends no event";
    EXPECT_FALSE(p.applyButton()->isEnabled()) << "a move is no pending edit";
    EXPECT_FALSE(p.moveDownButton()->isEnabled());
    // A click on the disabled button must leave the order alone and not step past the end.
    p.moveDownButton()->doClick();
    EXPECT_EQ(ids(*p1->peekIds(ps::COUPLES)), "16 9") << "the last couple does not move down";
    // No person: the couples list keeps no line of the person before.
    p.setCurrentPersonAt(nullptr, 0);
    h.idle();
    EXPECT_EQ(p.couples()->dataSize(), 0);
    EXPECT_EQ(p.couples()->getSelectedIndex(), -1);
    EXPECT_EQ(p.coupleSelection(), -1);
}

TEST_F(PersonTest, RecordEventsOfOtherWindows) {
    auto& p = *showPanel(p1.get());
    // Made with a null second argument, so these edits are not the panel's own; it hears of them
    // as it would of another window's.
    RecordEdits other(*pl, nullptr);
    // Another window changes the person: the summary reloads and drops pending edits.
    p.form()->entry(PI::name1)->setText(String("unapplied"));
    p1->user->set(rec::person::user::APPELLATION, String("Thomaskantor"));
    // The record was changed directly above, and this call is what tells the panel. The reload
    // wins over the unapplied text, which is lost without a question.
    other.change(*p1);
    EXPECT_EQ(u8(p.form()->entry(PI::name1)->getText()), "Thomaskantor");
    EXPECT_FALSE(p.applyButton()->isEnabled());
    // Another person, or an unrelated couple, changes nothing.
    p2->user->set(rec::person::user::APPELLATION, String("x"));
    // The appellation shown must still be the first person's, so the event's record is compared
    // with the one on show.
    other.change(*p2);
    EXPECT_EQ(u8(p.form()->entry(PI::name1)->getText()), "Thomaskantor");
    // A couple of the person deleted: exactly its line goes.
    other.remove(c2->iid);
    // The removed couple was 16; its line goes without a reload being asked for, and couple 9 is
    // left.
    EXPECT_EQ(p.couples()->dataSize(), 1);
    EXPECT_EQ(p.couples()->getId(0), 9);
    // A surname added to the person by another window: the statistics recount.
    Ref<PA> s = other.create(u'H');
    other.link(*p1, RecordEdits::Place::ids(ps::SURNAMES), *s);
    // The person had one surname before, so linking a second gives 2. The new record was not
    // announced separately; the link is enough.
    EXPECT_EQ(u8(p.statistics()->count(1)), "2");
    // The run log takes an action code the panel does not know.
    p.actionSignalled(nullptr, 99);
}

// The summary and the medical tab show the person's life dates (and the age at death) from its
// birth and death events, their own dates or their global events'. Whatever another window does
// to those events (dates changed, events and global events linked and unlinked), both tabs show
// at once what a fresh setText gives.
TEST_F(PersonTest, TheSummaryAndTheMedicalTabFollowTheBirthDeathAndBurialEvents) {
    auto& p = *showPanel(p1.get());
    RecordEdits other(*pl, nullptr);
    using Place = RecordEdits::Place;
    // Takes the panel as an argument so that the one function reads both the panel under test and
    // a fresh one. All fields go into one string, and a single comparison covers both tabs.
    auto datesOf = [&](P1& panel) {
        PI& m = *panel.medical()->form();
        return text(*panel.form(), PI::name4) + " | " + text(*panel.form(), PI::name5) + " | " +
               text(m, PI::cg1) + " | " + text(m, PI::cg2) + " | " + text(m, PI::name5);
    };
    auto shown = [&] { return datesOf(p); };
    auto fresh = [&] { return asAFreshPanelShows(p1.get(), datesOf); };
    // Filled in by the steps below, which capture them by reference. Later steps use what earlier
    // ones made, so the steps cannot be reordered or run singly.
    Ref<PA> death, burial, g2;
    // A new private event of the person named in `slot`, as the birth, death and burial tabs add one.
    auto special = [&](int slot, const char* date) {
        Ref<PA> e = other.create(u'O');
        e->editSdp().date1 = chars(date);
        other.link(*p1, Place::ids(ps::PRIVATE_EVENTS), *e);
        other.linkSpecial(*p1, Place::holder(slot), *e);
        return e;
    };
    // A null date stores an empty array, which clears the event's own date.
    auto dated = [&](const Ref<PA>& r, const char* date) {
        r->editSdp().date1 = date ? chars(date) : CharArray(0);
        other.change(*r);
    };
    // `shows` says whether the text must differ from before. Without it, a step that did nothing
    // at all would still agree with a fresh panel.
    struct Step {
        const char* what;
        std::function<void()> edit;
        bool shows;  // what the two tabs show changes
    };
    // An event's own date goes before that of its global event. The birth shows 1685-03-31 from
    // the global event, then 1686-01-02 once it has its own date, and the global one again when
    // that is cleared. The death runs the other way: its own date is cleared first, and the global
    // event linked afterwards supplies 1749-05-05.
    const Step steps[] = {
        {"the birth's global event dated again", [&] { dated(global, "1685-03-31"); }, true},
        {"the birth event given a date of its own", [&] { dated(birth, "1686-01-02"); }, true},
        {"a death event added", [&] { death = special(ps::DEATH_EVENT, "1750-07-28"); }, true},
        {"the death event dated again", [&] { dated(death, "1751-07-28"); }, true},
        {"the death's own date cleared", [&] { dated(death, nullptr); }, true},
        {"a dated global event linked to the death",
         [&] {
             g2 = other.create(u'T');
             g2->editSdp().date1 = chars("1749-05-05");
             other.linkGlobal(*death, *g2);
         },
         true},
        {"the death's global event dated again", [&] { dated(g2, "1748-05-05"); }, true},
        {"the death's global event unlinked", [&] { other.unlinkGlobal(*death); }, true},
        {"the birth's own date cleared", [&] { dated(birth, nullptr); }, true},
        {"the birth's global event unlinked", [&] { other.unlinkGlobal(*birth); }, true},
        {"the birth's global event linked again", [&] { other.linkGlobal(*birth, *global); }, true},
        {"a burial event added and dated", [&] { burial = special(ps::BURIAL_EVENT, "1750-07-30"); }, false},
        {"the birth event unlinked from the person",
         [&] { other.unlinkSpecial(*p1, Place::holder(ps::BIRTH_EVENT), *birth); }, true},
        {"the death event unlinked from the person",
         [&] { other.unlinkSpecial(*p1, Place::holder(ps::DEATH_EVENT), *death); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Read before the edit, so that the change can be put down to this step and not to an
        // earlier one.
        std::string before = shown();
        step.edit();
        h.idle();
        std::string after = shown();
        if (step.shows) {
            EXPECT_NE(after, before) << "the step shows on the tabs";
        }
        // Checked after every step, including the burial, which changes nothing these fields show.
        EXPECT_EQ(after, fresh());
    }
}

// The records the naming, culture and occupation tabs add and delete (names, titles,
// nationalities, religions, education, occupations), as those tabs tell of them (an add: made,
// linked, then RECORD_ADDED; a delete: let go of both sides untold, then RECORD_DELETED; a
// shared record: RECORD_UNLINKED only): the summary shows at once what a fresh setText gives.
TEST_F(PersonTest, ARecordOfTheNamingCultureAndOccupationTabsAddedOrDeletedShowsOnTheSummary) {
    auto& p = *showPanel(p1.get());
    RecordEdits other(*pl, nullptr);
    using Place = RecordEdits::Place;
    // Forenames and surnames both end up in the one name field, so six fields serve the seven
    // kinds of record below.
    auto summary = [&](P1& panel) {
        std::string s;
        for (PI::Field f : {PI::esname, PI::etitle, PI::enationality, PI::ereligion, PI::eeducation, PI::eoccupation})
            s += text(*panel.form(), f) + " | ";
        return s;
    };
    const struct {
        char16_t type;
        int slot;
        const char* text;
    } kinds[] = {{u'G', ps::FORENAMES, "Sebastian"}, {u'H', ps::SURNAMES, "Kantor"},
                 {u'I', ps::TITLES, "Doktor"},       {u'J', ps::NATIONALITIES, "Saxon"},
                 {u'K', ps::RELIGIONS, "Lutheran"},  {u'L', ps::EDUCATIONS, "Latin School"},
                 {u'M', ps::OCCUPATIONS, "Cantor"}};
    for (const auto& k : kinds) {
        // A shared record is also linked to the second person, so taking it from the first unlinks
        // it and does not delete it.
        for (bool shared : {false, true}) {
            SCOPED_TRACE(std::string(1, static_cast<char>(k.type)) + (shared ? " shared" : ""));
            Ref<PA> r = other.create(k.type);
            // The text is set both as name and as description, so that one loop serves all kinds
            // whichever of the two they show.
            r->user->set(rec::name::user::NAME, String(k.text));
            r->user->set(rec::career::user::DESCRIPTION, String(k.text));
            r->type3 = 1;
            r->type5 = 1;
            {
                // The hold keeps the links from being told one by one. It ends with the block,
                // before added() announces the record, so the panel has to pick up the links from
                // that single event.
                RecordEdits::Hold hold(other);
                other.link(*p1, Place::ids(k.slot), *r);
                if (shared) other.link(*p2, Place::ids(k.slot), *r);
            }
            other.added(*r);
            h.idle();
            std::string added = summary(p);
            EXPECT_EQ(added, asAFreshPanelShows(p1.get(), summary)) << "added";
            if (shared) {
                // Not held: this one unlink message is all the panel gets, as the record lives on
                // with the second person.
                other.unlink(*p1, Place::ids(k.slot), *r);
            } else {
                {
                    RecordEdits::Hold hold(other);
                    other.unlink(*p1, Place::ids(k.slot), *r);
                }
                // The deletion is announced while the record still exists, though already linked
                // to nobody. The removal itself then runs under a hold, so it is not told a second
                // time.
                other.deleted(*r);
                RecordEdits::Hold hold(other);
                other.remove(r->iid);
            }
            h.idle();
            EXPECT_EQ(summary(p), asAFreshPanelShows(p1.get(), summary)) << "deleted";
            // Agreeing with a fresh panel is not enough if both still showed the record, so its
            // text must be gone too.
            EXPECT_EQ(summary(p).find(k.text), std::string::npos) << summary(p);
        }
    }
}

// Taking the file away also drops the person, and the id reads 0. Next and Apply must then do
// nothing. Giving the file back does not bring the person back, so the tabs stay off until one is
// set.
TEST_F(PersonTest, WithoutAStoreEverythingIsIgnored) {
    auto& p = *showPanel(p1.get());
    p.setFile(nullptr);
    EXPECT_EQ(p.currentId(), 0);
    p.actionSignalled(p.arrows(), IT::NEXT);
    p.actionSignalled(p.applyButton(), IT::APPLY);
    EXPECT_EQ(p.currentId(), 0);
    p.setFile(pl.get());
    EXPECT_FALSE(p.tabs()->isEnabled()) << "no person: the tabs are off";
}

}  // namespace

namespace {

// The person's picture is read only from inside the MEDIA folder of the working folder.
TEST_F(PersonTest, PictureFromMediaAndNoneFromOutsideIt) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("stirpola-p1-media-" + std::to_string(::getpid()));
    fs::create_directories(dir / "MEDIA");
    Ref<RasterImage> img = RasterImage::create(40, 30);
    img->writePng(String((dir / "MEDIA" / "face.png").string().c_str()));
    // The same good picture is written outside MEDIA, so when it does not show, the reason is its
    // place and not its contents.
    img->writePng(String((dir / "outside.png").string().c_str()));
    // The working folder is a setting of the whole process. It is kept here and put back at the
    // end, or later tests would look in a folder that has been deleted.
    String keep = FrameSettings::userdir();
    FrameSettings::userdir() = String(dir.string().c_str());
    Ref<PA> file = pl->createFastMode(nullptr, u'Y');
    file->user->set(rec::computerfile::user::FILE_NAME, String("face.png"));
    // Set before the panel is shown, so that the first load already finds the picture's file
    // record.
    p1->imageid = file->iid;
    auto& p = *showPanel(p1.get());
    EXPECT_TRUE(p.picture()->getImage()) << "the picture in MEDIA shows";
    file->user->set(rec::computerfile::user::FILE_NAME, String("../outside.png"));
    // The change is announced for the file record and not for the person, so the panel has to
    // follow the record its picture comes from.
    RecordEdits(*pl, nullptr).change(*file);
    EXPECT_FALSE(p.picture()->getImage()) << "a name leading out of MEDIA shows nothing";
    file->user->set(rec::computerfile::user::FILE_NAME, String("missing.png"));
    // The name now lies inside MEDIA but no such file exists; the picture stays empty here as
    // well.
    RecordEdits(*pl, nullptr).change(*file);
    EXPECT_FALSE(p.picture()->getImage());
    FrameSettings::userdir() = keep;
    fs::remove_all(dir);
}

}  // namespace
