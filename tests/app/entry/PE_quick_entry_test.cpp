// tests/app/entry/PE_quick_entry_test.cpp - the person quick entry window: records made and linked, events in order, refusals, modes, help, picture, save and load.
#include "app/entry/PE_quick_entry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/datafile/PA_native_lines.h"
#include "app/datafile/PF_data_file.h"
#include "app/editors/person/PX_special_event_tab.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/gedcom/RX_gedcom_writer.h"
#include "app/model/record_slots.h"
#include "platform/event/event_queue.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/navigator/navigator_fixture.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"

using namespace stirpola;
using namespace vexomir;
namespace ps = rec::person::slot;

namespace {

// Runs the queue until a pass dispatches nothing, since handling one event may post further ones.
// The limit of 1000 passes keeps a test from hanging when events go on posting others.
void idle() {
    auto& q = EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

// A null array and an empty one both come back as "", so the comparisons below cannot tell a field
// never set from one set to empty text.
std::string s8(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

// The fixture puts a quick entry window in mode 0 on a new store, with a spy that logs what the
// store announces. Tests fill the fields, send the window's signals directly and then look at the
// records, the message line and the spy's log. A successful create locks the form, so a test that
// makes several persons sends RESET in between.
class PETest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<harness::WidgetHarness>();
        pl = make<PL>(101);
        // The spy joins before the window exists, so the log covers the window's whole life. Tests
        // that want the announcements of one step clear the log first.
        pl->addPersonReceiver(spy.get());
        pe = make<PE>(pl, nullptr, 0);
        idle();
    }
    void TearDown() override {
        // The window is disposed and its remaining events are run while the harness still stands;
        // the harness goes last.
        pe->dispose();
        idle();
        harness_.reset();
    }
    void type(PE::Field f, const char* t) { pe->entry(f)->setText(String(t)); }
    // The signal goes straight to the handler and not through a click, so it arrives even when the
    // button is disabled.
    void create() { pe->actionSignalled(pe->createButton(), PE::CREATE); }
    std::string message() { return pe->messageArea()->getText().toUtf8(); }
    /// The records of a person's id-list slot, by their user line.
    std::vector<std::string> texts(PA& p, int slot, int line) {
        std::vector<std::string> out;
        Ref<BB> ids = p.peekIds(slot);
        // A slot that was never filled gives a null list, which the loop takes as empty; the
        // result is then an empty vector and not a failure.
        for (int i = 0; ids && i < ids->size(); ++i) out.push_back(s8(pl->get(ids->get(i))->user->get(line)));
        return out;
    }
    // A new store numbers its records from 1 and the person is the first record made, so this is
    // the person of the first create on the fixture's own store.
    Ref<PA> person() { return pl->get(1); }

    stirpola::testing::FixedClock clock;
    std::unique_ptr<harness::WidgetHarness> harness_;
    Ref<PL> pl;
    Ref<navtest::Spy> spy = make<navtest::Spy>();
    Ref<PE> pe;
};

TEST_F(PETest, BuiltEmptyAndEditableInModeZero) {
    EXPECT_EQ(pe->getTitle().toUtf8(), "Quick Data Entry for New Person (Standalone)");
    EXPECT_EQ(message(), "Enter details below.  Press \"Create\" when finished.  Press \"Help\" for guidance.");
    EXPECT_TRUE(pe->createButton()->isEnabled());
    EXPECT_EQ(pe->choice(PE::DOBTYPE)->getSelectedIndex(), 1) << "qualifiers start at \"actual\"";
    EXPECT_EQ(pe->choice(PE::BURIALTYPE)->getSelectedIndex(), 0);
    EXPECT_EQ(pe->getY(), 10);
    EXPECT_EQ(pe->getX(), (1280 - pe->getWidth()) / 2);
    EXPECT_TRUE(pe->isVisible()) << "the deferred show ran";
}

TEST_F(PETest, EveryKindOfRecordMadeLinkedAndAnnounced) {
    type(PE::SURNAME, "Smith, Jones");
    type(PE::FIRSTNAME, "Ann");
    type(PE::TITLE, "Mr, Sir//FRCS");
    type(PE::APPELL, "Nan");
    // The sex code serves directly as the list position, so the order of the list's entries has to
    // follow the codes.
    pe->choice(PE::SEX)->setSelectedIndex(rec::code::sex::FEMALE);
    pe->dateField(PE::BIRTH)->setText(String("1850-03-21"));
    pe->timeField(PE::BIRTH)->setText(String("14:30:00"));
    pe->choice(PE::DOBTYPE)->setSelectedIndex(9);  // "unknown" of the short list
    type(PE::DOBNARR, "spring");
    type(PE::BIRTHWEIGHT, "7lb");
    type(PE::SCHOOL, "Eton");
    type(PE::OCC, "Miller");
    type(PE::NAT, "British");
    type(PE::RELIGION, "Quaker");
    type(PE::HEIGHT, "5ft");
    type(PE::MEDCOND, "gout, asthma");
    pe->notesEditor()->setText(String("first line"));
    // Filling the fields leaves the store alone; the records come with create().
    EXPECT_FALSE(pl->isChanged());
    create();

    // Person 1, surnames 2-3, forename 4, titles 5-7, education 8, occupation 9, nationality 10,
    // religion 11, global event 12, private event 13, medical 14.
    EXPECT_EQ(pe->recordCount(), 14);
    EXPECT_EQ(message(), "Person successfully created (14 records).");
    Ref<PA> p = person();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->type2, rec::code::sex::FEMALE);
    EXPECT_EQ(s8(p->user->get(rec::person::user::APPELLATION)), "Nan");
    EXPECT_EQ(s8(p->user->get(rec::person::user::BIRTH_WEIGHT)), "7lb");
    EXPECT_EQ(s8(p->user->get(rec::STAMP)), "20260102030405");
    EXPECT_EQ(s8(p->notes->get(0)), "first line");
    EXPECT_EQ(texts(*p, ps::SURNAMES, 1), (std::vector<std::string>{"Smith", "Jones"}));
    EXPECT_EQ(texts(*p, ps::FORENAMES, 1), (std::vector<std::string>{"Ann"}));
    // Commas part titles within one position and a slash moves on to the next. "Mr, Sir//FRCS"
    // therefore gives Mr and Sir before the first slash, nothing between the two slashes, and FRCS
    // in the third position, which is POST_FIX.
    EXPECT_EQ(texts(*p, ps::TITLES, 1), (std::vector<std::string>{"Mr", "Sir", "FRCS"}));
    Ref<BB> titles = p->peekIds(ps::TITLES);
    EXPECT_EQ(pl->get(titles->get(0))->type2, rec::code::titlepos::PRE_FIX);
    EXPECT_EQ(pl->get(titles->get(2))->type2, rec::code::titlepos::POST_FIX);
    EXPECT_EQ(texts(*p, ps::EDUCATIONS, rec::career::user::DESCRIPTION), (std::vector<std::string>{"Eton"}));
    EXPECT_EQ(texts(*p, ps::OCCUPATIONS, rec::career::user::ROLE), (std::vector<std::string>{"Miller"}));
    EXPECT_EQ(texts(*p, ps::NATIONALITIES, 1), (std::vector<std::string>{"British"}));
    EXPECT_EQ(texts(*p, ps::RELIGIONS, 1), (std::vector<std::string>{"Quaker"}));
    Ref<PA> h = pl->get(2);
    EXPECT_EQ(h->type3, rec::code::nameuse::YES);
    EXPECT_EQ(h->type5, rec::code::namegroupmask::DEFAULT);
    // Links are kept on both sides: the person's SURNAMES list holds the id of this record, and
    // the record's refby holds the person's id, 1.
    EXPECT_EQ(h->refby->get(0), 1);

    Ref<PA> o = pl->get(p->peekIntValue(ps::BIRTH_EVENT));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->type, u'O');
    EXPECT_EQ(o->type3, rec::code::eventrole::SUBJECT);
    EXPECT_EQ(s8(o->sdp->date1), "1850-03-21");
    EXPECT_EQ(p->peekIds(ps::PRIVATE_EVENTS)->get(0), o->iid);
    // The person holds the event's id in two places, BIRTH_EVENT and PRIVATE_EVENTS, yet the
    // event's refby must count the person once.
    EXPECT_EQ(o->refby->size(), 1) << "the person refers to its event once";
    // The event comes as a pair. The person points to the private event, whose fwdiid leads to the
    // global event with the name, time, qualifier and narrative; the global event's refby leads
    // back to the private one.
    Ref<PA> t = pl->get(o->fwdiid);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->type, u'T');
    EXPECT_EQ(t->type2, rec::code::eventtype::BIRTH);
    EXPECT_EQ(s8(t->user->get(rec::globalevent::user::EVENT_NAME)), "Birth of Smith-Jones, Ann");
    EXPECT_EQ(s8(t->user->get(rec::globalevent::user::EVENT_TIME)), "14:30:00");
    // The window's short qualifier list is numbered differently from the stored codes, so position
    // 9 has to be translated. Storing the position itself would give another qualifier.
    EXPECT_EQ(t->sdp->date1type, rec::code::datequal::UNKNOWN) << "not \"range from\"";
    EXPECT_EQ(s8(t->sdp->narrative1), "spring");
    EXPECT_EQ(t->refby->get(0), o->iid);

    Ref<PA> a = pl->get(p->peekIntValue(ps::MEDICAL));
    ASSERT_TRUE(a);
    EXPECT_EQ(s8(a->user->get(rec::medical::user::HEIGHT)), "5ft");
    Ref<BP> conditions = a->peekLines(rec::medical::slot::CONDITIONS);
    ASSERT_TRUE(conditions);
    EXPECT_EQ(conditions->size(), 2);
    EXPECT_EQ(s8(conditions->get(1)), "asthma");

    std::vector<std::string> want;
    // Ids follow the order of making and the log the order of telling. The global event is made
    // first and gets 12, its private event gets 13, but 13 is told before 12. The person's own
    // CHANGED comes once, after all 14 ADDED lines.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 14}) want.push_back("ADDED " + std::to_string(id) + " 0");
    want.push_back("CHANGED 1 0");
    EXPECT_EQ(spy->log, want) << "the person first, each row's private event before its global event";
    EXPECT_TRUE(pl->isChanged());
    EXPECT_FALSE(pe->createButton()->isEnabled());
    EXPECT_FALSE(pe->entry(PE::SURNAME)->isEditable());
    EXPECT_FALSE(pe->choice(PE::SEX)->isEnabled());
}

TEST_F(PETest, ListFieldsSplitAtCommasAndTitlesAtSlashes) {
    struct Case {
        const char* surnames;
        const char* titles;
        std::vector<std::string> wantSurnames;
        std::vector<int> wantPositions;
    };
    // An empty item between two commas is kept, so "Smith,,Jones" gives three surnames, the middle
    // one blank. A comma at the end adds none, and a field of blanks still makes one surname with
    // empty text. In the titles each slash raises the position by one, so "Mr/of/Esq/x/y" runs
    // from 1 to 5.
    const Case cases[] = {
        {"Smith,,Jones", "", {"Smith", "", "Jones"}, {}},
        {"Smith,", "Mr/of/Esq/x/y", {"Smith"}, {1, 2, 3, 4, 5}},
        {",Smith", "/Jr", {"Smith"}, {1}},  // a leading delimiter is passed over
        {"   ", "", {""}, {}},
    };
    for (const Case& c : cases) {
        // The create of the case before left the form locked, so each case starts from a reset.
        pe->actionSignalled(pe->resetButton(), PE::RESET);
        type(PE::SURNAME, c.surnames);
        type(PE::TITLE, c.titles);
        // Ids run on without gaps here and the person is made before its names, so its id is the
        // old count plus one. The first case starts at 0 and makes person 1 with surnames 2 to 4;
        // the second then finds its person at 5.
        int before = pl->getRecordCount();
        create();
        Ref<PA> p = pl->get(before + 1);
        ASSERT_TRUE(p) << c.surnames;
        EXPECT_EQ(texts(*p, ps::SURNAMES, 1), c.wantSurnames) << c.surnames;
        std::vector<int> pos;
        Ref<BB> t = p->peekIds(ps::TITLES);
        for (int i = 0; t && i < t->size(); ++i) pos.push_back(pl->get(t->get(i))->type2);
        EXPECT_EQ(pos, c.wantPositions) << c.titles;
    }
}

TEST_F(PETest, RowsAndMedicalAlone) {
    // A time without a date makes both events; a year alone is kept as the field yields it.
    pe->timeField(PE::DEATH)->setText(String("08:15:00"));
    // The date field keeps the places of month and day when they are left out, so "1901" is stored
    // as "1901--" in the private event and in the global one.
    pe->dateField(PE::BURIAL)->setText(String("1901"));
    create();
    Ref<PA> p = person();
    Ref<PA> od = pl->get(p->peekIntValue(ps::DEATH_EVENT));
    ASSERT_TRUE(od);
    EXPECT_EQ(s8(od->sdp->date1), "");
    Ref<PA> td = pl->get(od->fwdiid);
    EXPECT_EQ(td->type2, rec::code::eventtype::DEATH);
    EXPECT_EQ(td->sdp->date1type, rec::code::datequal::ACTUAL);
    // The event name joins surname and forename with a comma and a blank. With both missing the
    // separator still stands, which gives "Death of , ".
    EXPECT_EQ(s8(td->user->get(rec::globalevent::user::EVENT_NAME)), "Death of , ") << "no names";
    Ref<PA> ob = pl->get(p->peekIntValue(ps::BURIAL_EVENT));
    EXPECT_EQ(s8(ob->sdp->date1), "1901--");
    EXPECT_EQ(s8(pl->get(ob->fwdiid)->sdp->date1), "1901--");
    // Five records: the person, and a private and a global event for each of the two rows filled
    // in, death and burial.
    EXPECT_EQ(pe->recordCount(), 5);

    // Height alone: the person and one medical record, and no change of the person told.
    pe->actionSignalled(pe->resetButton(), PE::RESET);
    spy->log.clear();
    type(PE::HEIGHT, "6ft");
    create();
    EXPECT_EQ(pe->recordCount(), 2);
    EXPECT_EQ(spy->log, (std::vector<std::string>{"ADDED 6 0", "ADDED 7 0"}));
}

/// Each event row's date, qualifier and narrative as the person's Birth, Death and Burial tabs
/// show them and as the GEDCOM export writes them, for the default qualifier and for "circa",
/// one person after another on the same window.
TEST_F(PETest, EventRowsKeepTheirQualifierAndNarrative) {
    struct Case {
        PE::Row row;
        PE::Choice qualifier;
        PE::Field narrative;
        int kind;  // of the person's tab
        int slot;
        const char* tag;
    };
    const Case rows[] = {
        {PE::BIRTH, PE::DOBTYPE, PE::DOBNARR, 1, ps::BIRTH_EVENT, "1 BIRT"},
        {PE::DEATH, PE::DODTYPE, PE::DODNARR, 2, ps::DEATH_EVENT, "1 DEAT"},
        {PE::BURIAL, PE::DOBURTYPE, PE::DOBURNARR, 3, ps::BURIAL_EVENT, "1 BURI"},
    };
    struct Qualifier {
        int position;
        const char* shown;
        const char* date;
    };
    // The GEDCOM 5.5 date value holds the date; the narrative goes on the NOTE line after it.
    const Qualifier qualifiers[] = {{1, "actual", "2 DATE 19 JUL 1822\n2 NOTE Date narrative: at home"},
                                    {2, "circa", "2 DATE ABT 19 JUL 1822\n2 NOTE Date narrative: at home"}};
    for (const Case& c : rows) {
        for (const Qualifier& q : qualifiers) {
            SCOPED_TRACE(std::string(c.tag) + " " + q.shown);
            pe->actionSignalled(pe->resetButton(), PE::RESET);
            int before = pl->getRecordCount();
            pe->dateField(c.row)->setText(String("1822-07-19"));
            // Position 1, "actual", is where the list starts after a reset. Leaving it untouched
            // tests the default itself and not a choice that happens to equal it.
            if (q.position != 1) pe->choice(c.qualifier)->setSelectedIndex(q.position);
            type(c.narrative, "at home");
            create();
            Ref<PA> p = pl->get(before + 1);
            ASSERT_TRUE(p);
            Ref<PA> o = pl->get(p->peekIntValue(c.slot));
            ASSERT_TRUE(o);

            // The person's tab of the kind, showing the person and the event.
            Ref<PX> tab = harness_->place(make<PX>(c.kind, false), 0, 0, 1000, 600);
            tab->setFile(pl.get());
            tab->setText(String("Person"), p.get(), o.get());
            PI& form = *tab->form();
            EXPECT_EQ(form.combo(PI::sdate1type)->getSelectedIndex(), q.position);
            EXPECT_EQ(form.combo(PI::sdate1type)->getSelectedValue().toUtf8(), q.shown);
            EXPECT_EQ(s8(form.date(PI::sdate1)->getChars()), "1822-07-19");
            EXPECT_EQ(form.entry(PI::snarrative1)->getText().toUtf8(), "at home");
            tab->setFile(nullptr);

            // The export: the event's DATE line under its tag in the person's INDI record.
            RX rx;
            GedcomExportFile file;
            stirpola::testing::StringWriter out;
            rx.setFiles(*pl, file, out);
            rx.writeGEDFile();
            // The closing "@" is part of the search text, so person 1 is not mistaken for person
            // 10 or 12.
            std::string head = "0 @I" + std::to_string(p->iid) + "@ INDI", text = out.utf8();
            size_t at = text.find(head);
            ASSERT_NE(at, std::string::npos) << text;
            // The tag is looked for from the person's own heading onwards, because the persons of
            // earlier rounds are in the same store and in the same export. The line breaks around
            // it demand that the whole line match.
            at = text.find(std::string("\n") + c.tag + "\n", at);
            ASSERT_NE(at, std::string::npos) << text;
            size_t from = text.find('\n', at + 1) + 1;
            // `from` is the start of the line after the tag. The inner find stops at the end of
            // the DATE line and the outer one at the end of the NOTE line, so the two lines are
            // compared together, without the last line break.
            EXPECT_EQ(text.substr(from, text.find('\n', text.find('\n', from) + 1) - from), q.date);
        }
    }
}

TEST_F(PETest, EmptyFormMakesThePersonAloneAndResetStartsAgain) {
    create();
    EXPECT_EQ(pe->recordCount(), 1);
    // With no record besides the person the message has its own wording and gives no count, unlike
    // the "(14 records)" of a full form.
    EXPECT_EQ(message(), "Person successfully created.  Person record only - no data entered for other records.");
    EXPECT_EQ(spy->log, (std::vector<std::string>{"ADDED 1 0"}));
    create();  // the button is disabled; a second signal must not make a second person twice over
    pe->actionSignalled(pe->resetButton(), PE::RESET);
    EXPECT_TRUE(pe->createButton()->isEnabled());
    EXPECT_TRUE(pe->entry(PE::SURNAME)->isEditable());
    EXPECT_EQ(message(), "Enter details below.  Press \"Create\" when finished.  Press \"Help\" for guidance.");
}

/// The window as it stands on the screen and the window painted anew from scratch.
struct Painted {
    Ref<RasterImage> shown, fresh;
};
// Gives the window twice: first after just the repaints it asked for itself, then after a paint of
// the whole root pane. A component that changed without asking for a repaint keeps its old pixels
// in `shown` and has the new ones in `fresh`, so comparing the two finds it.
Painted paintedNowAndAfresh(PE& pe) {
    idle();
    // Copies: the surface image shares the window's pixels.
    Ref<RasterImage> shown = harness::part(pe.getSurfaceImage(), 0, 0, pe.getWidth(), pe.getHeight());
    AB* rp = pe.getRootPane();
    rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    idle();
    return {shown, harness::part(pe.getSurfaceImage(), 0, 0, pe.getWidth(), pe.getHeight())};
}

// What "Create" and "Reset" change is painted at once: the message line with the result and the
// fields turned read-only, then the emptied fields and the opening text, without a click or a
// repaint of the whole window.
TEST_F(PETest, CreateAndResetPaintWhatTheyChange) {
    type(PE::SURNAME, "Smith");
    type(PE::DEATHCAUSE, "Fever");
    type(PE::OCC, "Miller");
    pe->notesEditor()->setText(String("Born at the mill."));
    Painted typed = paintedNowAndAfresh(*pe);
    pe->actionSignalled(pe->createButton(), PE::CREATE);
    // Person, surname and occupation make three. The cause of death is typed too but adds no
    // record to the count.
    ASSERT_EQ(pe->recordCount(), 3);
    Painted created = paintedNowAndAfresh(*pe);
    EXPECT_TRUE(harness::samePixels(created.shown, created.fresh, "quick_entry_after_create"));
    // The message line itself changed (not only a window painted twice alike).
    Rectangle at;
    ASSERT_TRUE(pe->messageArea()->getRectInRootPane(at));
    // Collects the pixels of the message line row by row. The same rectangle is used for each
    // image, so two results can be compared as plain vectors.
    auto line = [&](const Ref<RasterImage>& img) {
        std::vector<int32_t> px;
        for (int y = at.y; y < at.y + at.height; y++)
            for (int x = at.x; x < at.x + at.width; x++) px.push_back(img->getRGB(x, y));
        return px;
    };
    EXPECT_TRUE(line(created.shown) != line(typed.fresh)) << "the message line still shows the opening text";
    pe->actionSignalled(pe->resetButton(), PE::RESET);
    Painted reset = paintedNowAndAfresh(*pe);
    EXPECT_TRUE(harness::samePixels(reset.shown, reset.fresh, "quick_entry_after_reset"));
    // Writes the two pictures out for looking at when the variable is set; no check depends on
    // them.
    if (std::getenv("STIRPOLA_SWEEP_PICTURES")) {
        harness::writeForViewing(created.shown, "quick_entry_after_create.png");
        harness::writeForViewing(reset.shown, "quick_entry_after_reset.png");
    }
}

// The sex list opens below its field in the window's pop-up pane, also after the help text was
// shown (its whole length once made the window pack to it, which took the list down again), and
// Down then Enter choose the next value; the window keeps its size throughout.
TEST_F(PETest, ChoiceListOpensInThePopupPaneAfterHelp) {
    Dimension size{pe->getWidth(), pe->getHeight()};
    pe->actionSignalled(pe->helpButton(), PE::HELP);
    idle();
    pe->actionSignalled(pe->helpReturnButton(), PE::RETURN);
    idle();
    EA* sex = pe->choice(PE::SEX);
    AB* rp = pe->getRootPane();
    // Hands the key event straight to the root pane and runs the queue, so that the effects of one
    // key are complete before the next is sent.
    auto send = [&](int id, int code, char16_t ch) {
        KeyEvent e(WeakRef<Object>(pe.get()), id, 0, 0, code, ch);
        rp->windowKeyEvent(e);
        idle();
    };
    // A key with a character sends pressed, typed and released, the typed event carrying the
    // character and no key code. A key without one, such as Down, sends no typed event.
    auto press = [&](int code, char16_t ch = KeyEvent::CHAR_UNDEFINED) {
        send(KeyEvent::KEY_PRESSED, code, ch);
        if (ch != KeyEvent::CHAR_UNDEFINED) send(KeyEvent::KEY_TYPED, KeyEvent::VK_UNDEFINED, ch);
        send(KeyEvent::KEY_RELEASED, code, ch);
    };
    sex->actionSignalled(sex->getArrow(), IT::POPUP);
    idle();
    EXPECT_EQ((Dimension{pe->getWidth(), pe->getHeight()}), size) << "opening the list resized the window";
    AA* pane = rp->getPopupPane();
    ASSERT_EQ(pane->getComponentCount(), 1) << "the list is not in the pop-up pane";
    AA* list = pane->getComponent(0).get();
    EXPECT_TRUE(list->isShowing());
    Rectangle field, shown;
    ASSERT_TRUE(sex->getRectInRootPane(field));
    ASSERT_TRUE(list->getRectInRootPane(shown));
    EXPECT_EQ(shown.x, field.x);
    EXPECT_EQ(shown.y, field.y + sex->getTextField()->getHeight()) << "right below the field";
    press(KeyEvent::VK_DOWN);
    press(KeyEvent::VK_ENTER, u'\n');
    // The list stood at 0 after construction, so one Down moves it to 1, "male", and Enter takes
    // that choice over.
    EXPECT_EQ(sex->getSelectedIndex(), 1);
    EXPECT_EQ(sex->getTextField()->getText().toUtf8(), "male");
    EXPECT_EQ(pane->getComponentCount(), 0) << "Enter took the list down";
    EXPECT_EQ((Dimension{pe->getWidth(), pe->getHeight()}), size);
}

TEST_F(PETest, RefusalsLeaveTheStoreAsItWas) {
    // A child of a couple that is gone, a partner of a record that is no person: nothing made.
    Ref<PA> c = pl->createFastMode(nullptr, u'E', 50);
    pl->setChanged(false);
    pe->restart(pl, c.get(), 3);
    EXPECT_EQ(pe->getTitle().toUtf8(), "Quick Data Entry for New Person (Child of Couple 50)");
    // The couple goes after the window was set up for it, so the missing record can come to light
    // no earlier than at create().
    pl->remove(nullptr, 50);
    // Making and removing the couple is the test's own doing. The changed mark and the log are
    // cleared here so that the checks below see nothing but what create() does.
    pl->setChanged(false);
    spy->log.clear();
    type(PE::SURNAME, "Smith");
    int before = pl->getRecordCount();
    create();
    EXPECT_EQ(pl->getRecordCount(), before);
    EXPECT_FALSE(pl->isChanged());
    EXPECT_TRUE(spy->log.empty());
    EXPECT_EQ(message(), "Person not created. The related record of this entry is missing.");

    // The file closed: the window holds no store any more.
    Ref<PE> other = make<PE>(make<PL>(11), nullptr, 0);
    // No one else holds the store handed to this window, so it is gone once the window is built.
    // Pressing "Create" then has to report the lack of a store and make nothing.
    other->actionSignalled(other->createButton(), PE::CREATE);
    EXPECT_EQ(other->messageArea()->getText().toUtf8(), "Cannot create records, there is no database accessible");
    EXPECT_FALSE(other->createButton()->isEnabled());
    EXPECT_TRUE(other->entry(PE::SURNAME)->isEditable());
    other->dispose();
}

TEST_F(PETest, ModesOneToThreeLinkTheRelatedRecord) {
    navtest::Family fam;
    // The spy moves from the fixture's own store to the family's store before `pl` lets go of the
    // old one. The two records made next take ids 1 and 2, so the window's records start at 3.
    pl->removePersonReceiver(spy.get());
    pl = fam.pl;
    pl->addPersonReceiver(spy.get());
    Ref<PA> bob = pl->createFastMode(nullptr, u'D', 1);
    bob->type2 = rec::code::sex::MALE;
    Ref<PA> c = pl->createFastMode(nullptr, u'E', 2);

    // Mode 1 makes a partner for a person. Bob is male, so the window sets the sex to female and
    // locks the choice; the new person becomes 3 and the couple joining them 4.
    pe->restart(pl, bob.get(), 1);
    EXPECT_EQ(pe->choice(PE::SEX)->getSelectedIndex(), rec::code::sex::FEMALE);
    EXPECT_FALSE(pe->choice(PE::SEX)->isEnabled());
    spy->log.clear();
    create();
    EXPECT_EQ(pe->recordCount(), 2);
    // Bob's new couple and stamp are told, so an open view of Bob lists the couple.
    EXPECT_EQ(spy->log, (std::vector<std::string>{"ADDED 3 0", "ADDED 4 0", "LINKED 1 4"}));
    Ref<PA> e = pl->get(4);
    ASSERT_TRUE(e && e->type == u'E');
    EXPECT_EQ(e->peekIntValue(rec::couple::slot::MALE_PARTNER), 1);
    EXPECT_EQ(e->peekIntValue(rec::couple::slot::FEMALE_PARTNER), 3);
    EXPECT_EQ(e->peekIntValue(rec::couple::slot::PARTNER_LINK), 1);

    spy->log.clear();
    pe->restart(pl, c.get(), 2);
    EXPECT_TRUE(pe->choice(PE::SEX)->isEnabled()) << "a couple without partners";
    pe->choice(PE::SEX)->setSelectedIndex(rec::code::sex::FEMALE);
    create();
    EXPECT_EQ(c->peekIntValue(rec::couple::slot::MALE_PARTNER), 5) << "the first slot, whatever the sex";
    EXPECT_EQ(pl->get(5)->peekIds(ps::COUPLES)->get(0), 2);
    // Mode 2 joins a couple that already exists, so the person is the one record added, and a
    // LINKED line tells of its tie to couple 2.
    EXPECT_EQ(spy->log, (std::vector<std::string>{"ADDED 5 0", "LINKED 5 2"}));

    pe->restart(pl, c.get(), 3);
    create();
    Ref<PA> child = pl->get(6);
    // Mode 3 puts a parentage record between child and couple. The child's PARENTAGES and the
    // couple's CHILDREN both hold its id, and its fwdiid names the couple.
    Ref<PA> f = pl->get(child->peekIds(ps::PARENTAGES)->get(0));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fwdiid, 2);
    EXPECT_EQ(f->type4, rec::code::parentage::NATURAL);
    EXPECT_EQ(f->type3, rec::code::nameuse::YES);
    EXPECT_EQ(c->peekIds(rec::couple::slot::CHILDREN)->get(0), f->iid);
}

TEST_F(PETest, HelpTextBuiltOnceAndFormattedOnce) {
    const Ref<BE>& help = pe->getHelpText();
    ASSERT_EQ(help->size(), 108);
    int commands = 0;
    for (int i = 0; i < help->size(); ++i)
        if (help->get(i).charAt(0) == u'.') ++commands;
    EXPECT_EQ(commands, 56);
    EXPECT_EQ(pe->getHelpText().get(), help.get()) << "the same list, not a second copy";
    EXPECT_EQ(help->size(), 108);
    EXPECT_EQ(help->get(0).toUtf8(), ".lm 6 .rm -6");
    EXPECT_EQ(help->get(1).toUtf8(), "Help for Person Quick Data Entry Panel");
    EXPECT_EQ(help->get(3).toUtf8(), ".nl .hr 1 .ip What the Person Quick Data Entry Panel is for");
    EXPECT_EQ(help->get(107).toUtf8(), ".nl .hr 1 .sp");
    std::vector<std::string> headings;
    for (int i = 0; i < help->size(); ++i)
        if (help->get(i).toUtf8().rfind(".nl .hr 1 .ip ", 0) == 0) headings.push_back(help->get(i).toUtf8().substr(14));
    EXPECT_EQ(headings, (std::vector<std::string>{"What the Person Quick Data Entry Panel is for",
                                                  "How to use the Person Quick Data Entry Panel",
                                                  "Layout of the Data Entry Panel (from top to bottom)",
                                                  "Clickable Actions", "Data Entry Field Guidance",
                                                  "Other Usage Notes"}));

    pe->actionSignalled(pe->helpButton(), PE::HELP);
    EXPECT_EQ(pe->shownCard().toUtf8(), "2");
    EXPECT_GT(pe->helpViewer()->getCharsBP()->size(), 20);
    pe->actionSignalled(pe->helpReturnButton(), PE::RETURN);
    EXPECT_EQ(pe->shownCard().toUtf8(), "1");
    pe->actionSignalled(pe->helpButton(), PE::HELP);
    // Help was opened twice, yet its text was formatted once: the second opening shows the result
    // of the first.
    EXPECT_EQ(pe->helpFormats(), 1);
}

TEST_F(PETest, ReturnClosesTheWindow) {
    pe->actionSignalled(pe->returnButton(), PE::RETURN);
    idle();
    EXPECT_FALSE(pe->isVisible());
    // "Return" hides the window but leaves it fit for use, so the same object can be started
    // afresh and shown again.
    pe->restart(pl, nullptr, 0);
    pe->setVisible(true);
    EXPECT_TRUE(pe->isVisible()) << "shown again after restart";
}

TEST_F(PETest, Pictures) {
    type(PE::SURNAME, "Smith");
    type(PE::FIRSTNAME, "Ann, Mary");
    pe->dateField(PE::BIRTH)->setText(String("1850-03-21"));
    pe->setVisible(false);
    pe->setVisible(true);
    idle();
    EXPECT_TRUE(harness::matchesPicture(pe->getSurfaceImage(), "app/entry/quick_entry.png"));
    pe->actionSignalled(pe->helpButton(), PE::HELP);
    idle();
    EXPECT_TRUE(harness::matchesPicture(pe->getSurfaceImage(), "app/entry/quick_entry_help.png"));
}

/// Save as native and load again: what quick entry made is there as it was made.
TEST_F(PETest, SurvivesSaveAndLoad) {
    type(PE::SURNAME, "Smith");
    type(PE::FIRSTNAME, "Ann");
    type(PE::OCC, "Miller");
    pe->dateField(PE::BIRTH)->setText(String("1850-03-21"));
    type(PE::HEIGHT, "5ft");
    create();
    vexomir::testing_support::TempFolder dir;
    FileWindowServices services;
    PF first(services);
    first.persons = pl;
    std::string out = dir / "quick.per";
    first.saveFileAs(String::fromUtf8(out));
    // Saving and loading report through the status text. These are assertions because the
    // comparison further down means nothing when either step failed.
    ASSERT_EQ(first.getFileStatus().toUtf8(), "OK");
    PF second(services);
    second.loadFile(String::fromUtf8(out));
    ASSERT_EQ(second.getFileStatus().toUtf8(), "OK");
    // Writes each record in its native form in ascending id order, so two stores with the same
    // records give the same text however they keep them inside.
    auto dump = [](PL& store) {
        stirpola::testing::StringWriter w;
        BZ bz(1024);
        IntArray ids = store.keysToSortedIntArray();
        for (int i = 0; i < ids.length(); i++) PANativeLines::writeRecord(*store.get(ids[i]), w, bz);
        return w.utf8();
    };
    EXPECT_EQ(dump(*second.persons), dump(*pl));
    Ref<PA> p = second.persons->get(1);
    ASSERT_TRUE(p);
    EXPECT_EQ(texts(*p, ps::SURNAMES, 1).size(), 1u);
    EXPECT_EQ(second.persons->get(p->peekIntValue(ps::BIRTH_EVENT))->type, u'O');
}

}  // namespace

#include "app/frame/navigator_page_makers.h"
#include "app/navigator/PD_navigator.h"
#include "app/ui/tool_host.h"

namespace {

/// "Person Quick Add" of a file's navigator: one window, made on first use, started afresh later.
TEST(PENavigator, PersonQuickAddOpensOneWindowForTheFile) {
    stirpola::testing::FixedClock clock;
    harness::WidgetHarness h(1200, 700);
    // The main frame as the windows see it: only its window list is looked at.
    struct Host : ToolHost {
        std::vector<vexomir::Window*> added;
        int getNextWindowId() override { return 1; }
        void addWindow(vexomir::Window* w) override { added.push_back(w); }
        std::vector<Ref<vexomir::Window>> getWindows() const override { return {}; }
    } host;
    ToolHost* kept = ToolHost::current();
    ToolHost::setCurrent(&host);
    setUpNavigatorPages();
    navtest::Family fam;
    auto pd = h.place(make<PD>(false), 0, 0, 1180, 680);
    pd->setFile(fam.pl.get());
    pd->actionSignalled(pd->button("Person Quick Add"), PD::ADD);
    idle();
    auto* pe = dynamic_cast<PE*>(pd->quickEntryWindow());
    // `host` is a local object, so the former tool host is put back as soon as the window is open.
    // Doing it before the assertion matters: a failed ASSERT returns at once and would leave the
    // current host pointing at an object that is gone.
    ToolHost::setCurrent(kept);
    ASSERT_TRUE(pe);
    EXPECT_EQ(host.added, std::vector<vexomir::Window*>{pe}) << "in the main frame's window list";
    EXPECT_TRUE(pe->isVisible());
    EXPECT_EQ(pe->getTitle().toUtf8(), "Quick Data Entry for New Person (Standalone)");
    int before = fam.pl->getRecordCount();
    pe->entry(PE::SURNAME)->setText(String("Quick"));
    pe->actionSignalled(pe->createButton(), PE::CREATE);
    // The surname alone was filled in, so two records are added: the person with id before + 1 and
    // its surname.
    EXPECT_EQ(fam.pl->getRecordCount(), before + 2);
    Painted created = paintedNowAndAfresh(*pe);
    EXPECT_TRUE(harness::samePixels(created.shown, created.fresh, "quick_add_after_create")) << "not painted at once";
    EXPECT_GE(pd->getPeopleList()->indexStartsWith(before + 1), 0) << "the navigator heard of the person";
    pe->actionSignalled(pe->returnButton(), PE::RETURN);
    idle();
    EXPECT_FALSE(pe->isVisible());
    pd->actionSignalled(pd->button("Person Quick Add"), PD::ADD);
    idle();
    // The second press finds the window made by the first and starts it afresh, which shows in the
    // enabled button and the empty surname.
    EXPECT_EQ(pd->quickEntryWindow(), pe) << "the same window again";
    EXPECT_TRUE(pe->isVisible());
    EXPECT_TRUE(pe->createButton()->isEnabled());
    EXPECT_EQ(pe->entry(PE::SURNAME)->getChars().length(), 0);
    pe->dispose();
    idle();
}

}  // namespace

namespace {

// The stand-alone start: the window on an empty store; its "Return" leaves the event loop and the
// start returns the exit code 0.
TEST(PEStandalone, ReturnEndsTheRunWithExitCodeZero) {
    harness::WidgetHarness h;
    int tries = 0;
    bool pressed = false;
    // Runs from inside the event loop that runStandalone() holds. It looks for a visible quick
    // entry window and, finding none, posts itself again. The captured locals stay valid because
    // the test function waits in runStandalone() meanwhile.
    std::function<void()> press = [&] {
        for (const Ref<vexomir::Window>& w : vexomir::Window::getWindows()) {
            auto* pe = dynamic_cast<PE*>(w.get());
            if (!pe || !pe->isVisible()) continue;
            EXPECT_EQ(pe->getTitle().toUtf8(), "Quick Data Entry for New Person (Standalone)");
            pe->entry(PE::SURNAME)->setText(String("Alone"));
            pe->actionSignalled(pe->createButton(), PE::CREATE);
            EXPECT_EQ(pe->recordCount(), 2);
            pressed = true;
            pe->actionSignalled(pe->returnButton(), PE::RETURN);
            return;
        }
        // After 1000 rounds without a window the loop is told to quit, so the test fails on
        // `pressed` and does not hang.
        if (++tries > 1000) {
            EventQueue::getSystemEventQueue().quit();
            return;
        }
        EventQueue::invokeLater(press);
    };
    EventQueue::invokeLater(press);
    EXPECT_EQ(PE::runStandalone(), 0);
    // The stand-alone mark is shared by the whole process, so it is taken back for the tests that
    // run after this one.
    PE::standalone() = false;
    EXPECT_TRUE(pressed) << "the window showed and Return ended the run";
    idle();
}

}  // namespace
