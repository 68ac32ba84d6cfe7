// tests/app/editors/couple/P2_couple_panel_test.cpp - the couple panel: loading, Apply, Reset and Esc,
// the marriage event, the twins lists, the record events, refusals, pictures and the real files.
#include "app/editors/couple/P2_couple_panel.h"

#include <dirent.h>

#include <algorithm>
#include <chrono>

#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_kinds.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "tests/app/editors/notes_rows.h"
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/navigator/navigator_fixture.h"
#include "tests/app/reports/generators/person_store.h"

using namespace editortest;
using namespace vexomir;
namespace cs = rec::couple::slot;

namespace {

/// A private event editor stand-in for the tests that open the marriage event.
class EventEditor : public RecordEditor {
public:
    EventEditor(LC* lc, bool viewonly)
        : RecordEditor(u'O', lc, viewonly, String("Panel PY"), String("EVENT")) {}
    const char* className() const override { return "EventEditor"; }
    int loads = 0;

protected:
    void loadFields(PA* r) override {
        if (r) ++loads;
    }
    void saveFields(PA&) override {}
    void setFieldsEditable(bool) override {}
};

/// John and Mary Smith (couple `c`) with the children Ann, Tom and Sue (natural on both sides but
/// Sue, adopted by the mother), a married couple `d` of two others with no children.
class P2Test : public ::testing::Test {
protected:
    void SetUp() override {
        EditorKinds::clear();  // none that an earlier test (a main frame it built) registered
        john = fam.person("Smith", "John", rec::code::sex::MALE);
        mary = fam.person("Jones", "Mary", rec::code::sex::FEMALE);
        c = fam.couple(john.get(), mary.get());
        ann = fam.person("Smith", "Ann", rec::code::sex::FEMALE, "1850-03-21");
        tom = fam.person("Smith", "Tom", rec::code::sex::MALE, "1850-03-21");
        sue = fam.person("Smith", "Sue", rec::code::sex::FEMALE);
        for (PA* k : {ann.get(), tom.get(), sue.get()}) {
            Ref<PA> f = fam.child(*c, *k);
            f->type4 = rec::code::parentage::NATURAL;
            f->type5 = k == sue.get() ? rec::code::parentage::ADOPTED : rec::code::parentage::NATURAL;
        }
        d = fam.couple(fam.person("Brown", "Bob", 1).get(), fam.person("Green", "Eve", 2).get());
        pl = fam.pl;
        pl->setChanged(false);
    }
    void TearDown() override { EditorKinds::clear(); }
    /// The panel in a window on the store, the spy listening after it.
    Ref<P2> show(PA* couple, bool viewonly = false) {
        p2 = h.place(make<P2>(viewonly), 0, 0, 1200, 700);
        p2->setFile(pl.get());
        p2->setCurrentPerson(couple);
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
        h.idle();
        return p2;
    }
    CoupleCard& card() { return *p2->card(); }
    std::string line(PB* list, int i) { return u8(list->get(i)); }
    std::vector<std::string> lines(PB* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->dataSize(); i++) out.push_back(line(list, i));
        return out;
    }
    std::vector<std::string> twinsTexts(PA& couple) {
        std::vector<std::string> out;
        Ref<BE> l = couple.peekStrings(cs::MULTIPLE_BIRTHS);
        for (int i = 0; l && i < l->size(); i++) out.push_back(u8(l->get(i)));
        return out;
    }
    static std::string stamp(const PA& r) { return u8(r.user->get(rec::STAMP)); }
    static std::string zf(int id) {
        std::string s = std::to_string(id);
        return std::string(6 - s.size(), '0') + s;
    }
    void select(PB* list, int row) {
        list->setSelectedIndex(row);
        h.idle();
    }
    void click(CP* b) {
        b->doClick();
        h.idle();
    }
    void typeNotes(const char16_t* text) {
        CI* ci = card().notesEditor()->getCI();
        ci->requestFocus();
        h.idle();
        h.type(text);
        h.idle();
    }

    stirpola::testing::FixedClock clock;
    harness::WidgetHarness h{1200, 700};
    navtest::Family fam;
    Ref<PL> pl;
    Ref<PA> john, mary, c, ann, tom, sue, d;
    Ref<P2> p2;
    Ref<Spy> spy;
};

TEST_F(P2Test, LoadingFollowsTheMarriageEventAndTheCertificate) {
    // The event or not, the certificate slot, view-only: the box and the flag.
    Ref<PA> ev = fam.pl->createFastMode(nullptr, u'O');
    pl->setChanged(false);
    struct Case {
        bool event;
        int cert;
        bool viewonly;
        const char* add;
        int addAction;
        const char* link;
        int linkAction;
        bool certOn, certTicked;
    } cases[] = {
        {false, 0, false, "Add", IT::ADD, "Link...", IT::LINK, false, false},
        {false, 1, false, "Add", IT::ADD, "Link...", IT::LINK, false, false},
        {true, 0, false, "View...", IT::VIEW, "Unlink", IT::UNLINK, true, false},
        {true, 1, false, "View...", IT::VIEW, "Unlink", IT::UNLINK, true, true},
        {true, 1, true, "View...", IT::VIEW, "Unlink", IT::UNLINK, false, true},
    };
    for (const Case& k : cases) {
        c->fwdiid = k.event ? ev->iid : 0;
        c->setObjInt(cs::MARRIAGE_CERTIFICATE, k.cert);
        show(c.get(), k.viewonly);
        SCOPED_TRACE(std::string(k.add) + " cert " + std::to_string(k.cert) +
                     (k.viewonly ? " viewonly" : ""));
        EXPECT_EQ(u8(card().titleLabel()->getText()), "COUPLE SUMMARY for Id " + std::to_string(c->iid));
        EXPECT_EQ(u8(card().pathLabel()->getText()), "Couple");
        EXPECT_EQ(u8(card().eventAddButton()->getText()), k.add);
        EXPECT_EQ(card().eventAddButton()->getActionValue(), k.addAction);
        EXPECT_EQ(u8(card().eventLinkButton()->getText()), k.link);
        EXPECT_EQ(card().eventLinkButton()->getActionValue(), k.linkAction);
        EXPECT_EQ(u8(card().eventId()->getText()), k.event ? std::to_string(ev->iid) : "");
        EXPECT_EQ(card().certificate()->isEnabled(), k.certOn);
        EXPECT_EQ(card().certificate()->isSelected(), k.certTicked);
        EXPECT_FALSE(card().applyButton()->isEnabled()) << "loading is never an edit";
        EXPECT_FALSE(card().resetButton()->isEnabled());
        EXPECT_EQ(card().notesEditor()->getCI()->isEditable(), !k.viewonly);
        // View-only locks the forms, the notes and the buttons that change records; the looking
        // ones stay.
        EXPECT_TRUE(card().eventAddButton()->isEnabled());
        EXPECT_EQ(card().twinsAddButton()->isEnabled(), !k.viewonly);
        if (k.viewonly) {
            EXPECT_FALSE(card().eventLinkButton()->isEnabled()) << "Unlink";
        }
        EXPECT_TRUE(card().taskListButton()->isEnabled());
    }
    EXPECT_FALSE(pl->isChanged());
}

TEST_F(P2Test, ChildrenListAndNoCouple) {
    show(c.get());
    EXPECT_EQ(lines(card().children()),
              (std::vector<std::string>{zf(ann->iid) + "  Ann  D.O.B. 1850",
                                        zf(tom->iid) + "  Tom  D.O.B. 1850", zf(sue->iid) + "  Sue"}));
    EXPECT_EQ(p2->currentId(), c->iid);
    p2->setCurrentPerson(nullptr);
    EXPECT_EQ(p2->currentId(), 0);
    EXPECT_EQ(u8(card().titleLabel()->getText()), "COUPLE");
    EXPECT_FALSE(card().eventAddButton()->isEnabled());
    EXPECT_FALSE(card().eventLinkButton()->isEnabled());
    EXPECT_FALSE(card().certificate()->isEnabled());
    EXPECT_EQ(card().children()->dataSize(), 0);
    EXPECT_EQ(card().twins()->dataSize(), 0);
    // A person is no couple.
    p2->setCurrentPerson(ann.get());
    EXPECT_EQ(p2->currentId(), 0);
}

TEST_F(P2Test, EditApplyResetAndEsc) {
    c->editNotes().add(String("Married in spring."));
    show(c.get());
    typeNotes(u"X");
    ASSERT_TRUE(card().applyButton()->isEnabled()) << "typing in the notes makes the panel pending";
    EXPECT_TRUE(p2->changePending());
    // Reset brings the notes back and leaves the lists alone.
    select(card().children(), 1);
    click(card().resetButton());
    EXPECT_FALSE(card().applyButton()->isEnabled());
    EXPECT_EQ(u8(card().notesEditor()->getCharsBP()->get(0)), "Married in spring.");
    EXPECT_EQ(card().children()->getSelectedIndex(), 1);
    EXPECT_TRUE(spy->log.empty());

    // Esc: the press resets, the release does nothing; nothing pending, nothing happens.
    typeNotes(u"Y");
    ASSERT_TRUE(card().resetButton()->isEnabled());
    card().keySignalled(KeyEvent::VK_ESCAPE, 0, false);
    EXPECT_TRUE(card().resetButton()->isEnabled());
    card().keySignalled(KeyEvent::VK_ESCAPE, 0, true);
    EXPECT_FALSE(card().resetButton()->isEnabled());
    card().keySignalled(KeyEvent::VK_ESCAPE, 0, true);

    // The certificate box needs a marriage event; a click on it makes the panel pending.
    click(card().eventAddButton());
    spy->log.clear();
    card().certificate()->doClick();
    h.advance(300);
    h.idle();
    ASSERT_TRUE(card().applyButton()->isEnabled());
    typeNotes(u"Z");
    std::string before = stamp(*c);
    vexomir::Clock::setFixed(1767323045000LL + 3600000);
    click(card().applyButton());
    EXPECT_FALSE(card().applyButton()->isEnabled());
    EXPECT_EQ(spy->log, (std::vector<std::string>{"CHANGED CoupleCard " + std::to_string(c->iid)}))
        << "one RECORD_CHANGED, for the couple only";
    EXPECT_EQ(c->peekIntValue(cs::MARRIAGE_CERTIFICATE), 1);
    EXPECT_EQ(u8(c->notes->get(0)), "ZMarried in spring.");
    // Where the box is scrolled is not an edit: the record keeps its remembered row.
    const int16_t remembered = c->notesind;
    notesrows::farDown(*card().notesEditor());
    typeNotes(u"!");
    click(card().applyButton());
    EXPECT_EQ(c->notesind, remembered);
    EXPECT_NE(stamp(*c), before);
    EXPECT_TRUE(pl->isChanged());
}

TEST_F(P2Test, AFurtherChangeReceiverHearsTheFormsAndNotesUntilRemoved) {
    struct Counter : vexomir::IR {
        int n = 0;
        void genericSignalled(vexomir::Object*, int) override { ++n; }
    } counter;
    show(c.get());
    p2->addGenericReceiver(&counter);
    typeNotes(u"X");
    EXPECT_GT(counter.n, 0) << "typing in the notes is heard by the further receiver";
    click(card().resetButton());
    p2->removeGenericReceiver(&counter);
    int heard = counter.n;
    typeNotes(u"Y");
    EXPECT_EQ(counter.n, heard) << "a removed receiver hears nothing";
    EXPECT_TRUE(card().applyButton()->isEnabled()) << "the panel itself still hears its fields";
}

TEST_F(P2Test, ApplyKeepsTheCertificateOfACoupleWithoutMarriageEvent) {
    c->setObjInt(cs::MARRIAGE_CERTIFICATE, 1);
    show(c.get());
    typeNotes(u"A");
    click(card().applyButton());
    EXPECT_EQ(c->peekIntValue(cs::MARRIAGE_CERTIFICATE), 1) << "the disabled box stores nothing";
}

TEST_F(P2Test, MarriageEventAddViewUnlinkAndLink) {
    show(c.get());
    int records = pl->getRecordCount();
    click(card().eventAddButton());
    ASSERT_EQ(pl->getRecordCount(), records + 1) << "exactly one record";
    int id = c->fwdiid;
    Ref<PA> ev = pl->get(id);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->type, u'O');
    EXPECT_EQ(ev->type2, rec::code::eventtype::MARRIAGE);
    EXPECT_EQ(ev->type3, rec::code::eventrole::COUPLE);
    EXPECT_EQ(ids(*ev->refby), std::to_string(c->iid));
    EXPECT_EQ(ids(*c->peekIds(cs::PRIVATE_EVENTS)), std::to_string(id));
    EXPECT_EQ(stamp(*c), "20260102030405");
    EXPECT_EQ(spy->log, (std::vector<std::string>{
                            "ADDED CoupleCard " + std::to_string(id),
                            "LINKED CoupleCard " + std::to_string(c->iid) + " " + std::to_string(id)}));
    EXPECT_EQ(u8(card().eventAddButton()->getText()), "View...");
    EXPECT_EQ(u8(card().eventLinkButton()->getText()), "Unlink");
    EXPECT_EQ(u8(card().eventId()->getText()), std::to_string(id));
    EXPECT_TRUE(card().certificate()->isEnabled());

    // View: without an editor of private events nothing opens; with one, its card shows.
    ::testing::internal::CaptureStdout();
    click(card().eventAddButton());
    std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(p2->cards()->getCurrentName().toUtf8(), "2");
    EXPECT_NE(log.find("Panel P2"), std::string::npos) << log;
    EditorKinds::set(u'O', [](LC* lc, bool viewonly) { return make<EventEditor>(lc, viewonly); });
    click(card().eventAddButton());
    auto* py = dynamic_cast<EventEditor*>(p2->eventEditor());
    ASSERT_TRUE(py);
    EXPECT_EQ(py->recordId(), id);
    EXPECT_EQ(p2->cards()->getVisibleObject(), py);
    p2->setCurrentPerson(c.get());
    EXPECT_EQ(p2->cards()->getCurrentName().toUtf8(), "2");

    // Unlink: the event stays in the store, among the couple's events, naming the couple.
    spy->log.clear();
    click(card().eventLinkButton());
    EXPECT_EQ(c->fwdiid, 0);
    ASSERT_TRUE(pl->get(id));
    EXPECT_EQ(ids(*c->peekIds(cs::PRIVATE_EVENTS)), std::to_string(id));
    EXPECT_EQ(ids(*ev->refby), std::to_string(c->iid));
    EXPECT_EQ(spy->log, (std::vector<std::string>{"UNLINKED CoupleCard " + std::to_string(c->iid) + " " +
                                                  std::to_string(id)}));
    EXPECT_EQ(u8(card().eventAddButton()->getText()), "Add");

    // Link...: the dialog gets the couple, format 0 and the couple's line.
    click(card().eventLinkButton());
    ASSERT_TRUE(p2->linkDialog());
    EXPECT_EQ(p2->linkDialog()->lastFormat(), 0);
    EXPECT_EQ(p2->linkDialog()->lastRecordId(), c->iid);
    EXPECT_EQ(p2->cards()->getVisibleObject(), p2->linkDialog());
    // What the dialog sends on its Link (the couple first, the event second) reloads the panel.
    p2->setCurrentPerson(c.get());
    {
        RecordEdits edits(*pl, p2->linkDialog());
        edits.linkSpecial(*c, RecordEdits::Place::forward(), *ev);
    }
    EXPECT_EQ(u8(card().eventAddButton()->getText()), "View...");
    EXPECT_EQ(ids(*ev->refby), std::to_string(c->iid)) << "the couple is named once";
}

// The marriage form's Location shows the address of the marriage event's global event. It follows
// that address as it is added and changed in the marriage event's own editor (its address panel
// and the address editor), and as it is unlinked, linked, changed and deleted by another window,
// also when the global event itself is unlinked and linked again; each time it reads as a fresh
// panel shows it, and typed edits of the panel stay.
TEST_F(P2Test, LocationFollowsTheMarriagesPlace) {
    EditorKinds::set(u'O', [](LC* lc, bool viewonly) -> Ref<RecordEditor> { return make<PY>(lc, viewonly); });
    EditorKinds::set(u'S', [](LC* lc, bool viewonly) -> Ref<RecordEditor> { return make<P4>(lc, viewonly); });
    show(c.get());
    auto location = [&] { return u8(card().marriageForm()->entry(PI::name1)->getText()); };
    auto asFresh = [&](const std::string& what) {
        SCOPED_TRACE(what);
        std::string shown = location();
        auto other = make<P2>(false);
        h.place(other, 0, 700, 1200, 700);
        other->setFile(pl.get());
        other->setCurrentPerson(c.get());
        EXPECT_EQ(shown, u8(other->card()->marriageForm()->entry(PI::name1)->getText()));
        other->setFile(nullptr);
        h.content()->remove(other.get());
    };
    // The marriage event and, in its editor, a global event and that event's address.
    click(card().eventAddButton());
    click(card().eventAddButton());
    auto* py = dynamic_cast<PY*>(p2->eventEditor());
    ASSERT_TRUE(py);
    click(py->moreButton());
    Ref<PA> ev = pl->get(c->fwdiid);
    ASSERT_TRUE(ev);
    Ref<PA> g = EditorLines::find(pl.get(), ev->fwdiid, u'T');
    ASSERT_TRUE(g) << "\"1 Add\" gave the marriage event a global event";
    EXPECT_EQ(location(), "");
    // The address panel shows the new global event once the editor is opened again.
    click(py->returnButton());
    click(card().eventAddButton());
    R2* r2 = py->addressPanel();
    click(r2->firstButton());
    Ref<PA> s = EditorLines::find(pl.get(), g->fwdiid, u'S');
    ASSERT_TRUE(s) << "\"3 Add\" gave the global event an address";
    EXPECT_EQ(location(), "New Address") << "added";
    asFresh("added");

    // Changed in the address editor and applied.
    click(r2->firstButton());
    auto* p4 = dynamic_cast<P4*>(r2->addressEditor());
    ASSERT_TRUE(p4);
    CI* lines = p4->linesEditor()->getCI();
    lines->requestFocus();
    h.idle();
    h.type(u", Kirkton");
    ASSERT_TRUE(p4->applyButton()->isEnabled());
    click(p4->applyButton());
    EXPECT_EQ(location(), "New Address, Kirkton") << "changed";
    asFresh("changed");
    click(p4->returnButton());
    click(py->returnButton());
    EXPECT_EQ(p2->cards()->getVisibleObject(), &card());
    EXPECT_EQ(location(), "New Address, Kirkton");

    // Typed edits of the panel stay while the place follows changes of other windows.
    typeNotes(u"Q");
    ASSERT_TRUE(card().applyButton()->isEnabled());
    RecordEdits edits(*pl, nullptr);
    s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->set(0, String("Parish church"));
    edits.change(*s);
    EXPECT_EQ(location(), "Parish church");
    asFresh("changed elsewhere");
    ASSERT_TRUE(edits.unlinkGlobal(*g));
    EXPECT_EQ(location(), "") << "unlinked";
    asFresh("unlinked");
    ASSERT_TRUE(edits.linkGlobal(*g, *s));
    EXPECT_EQ(location(), "Parish church") << "linked";
    ASSERT_TRUE(edits.unlinkGlobal(*ev));
    EXPECT_EQ(location(), "") << "the global event unlinked from the marriage event";
    ASSERT_TRUE(edits.linkGlobal(*ev, *g));
    EXPECT_EQ(location(), "Parish church") << "and linked again";
    EXPECT_TRUE(card().applyButton()->isEnabled());
    EXPECT_EQ(u8(card().notesEditor()->getCharsBP()->get(0)), "Q") << "the typed notes stay";

    // Deleted: still in the store while its RECORD_DELETED is told, shown as gone.
    ASSERT_TRUE(edits.remove(s->iid));
    EXPECT_EQ(location(), "") << "deleted";
    EXPECT_EQ(g->fwdiid, 0);
    asFresh("deleted");
    click(card().applyButton());
    EXPECT_EQ(u8(c->notes->get(0)), "Q");
    EXPECT_EQ(location(), "");
}

TEST_F(P2Test, MarriageEventThatIsGone) {
    c->fwdiid = 999;
    show(c.get());
    harness::ScriptedBoxes boxes;
    boxes.expect("Error", "OK");
    click(card().eventAddButton());
    EXPECT_NE(boxes.lastText().find("Unable to find Event item 999."), std::string::npos) << boxes.lastText();
    EXPECT_TRUE(spy->log.empty());
    // Unlink clears the dangling id, so the couple can have a marriage event again.
    click(card().eventLinkButton());
    EXPECT_EQ(c->fwdiid, 0);
    EXPECT_EQ(spy->log, (std::vector<std::string>{"CHANGED CoupleCard " + std::to_string(c->iid)}));
    EXPECT_EQ(u8(card().eventAddButton()->getText()), "Add");
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(P2Test, AddingTheEventAsksAboutPendingEdits) {
    show(c.get());
    typeNotes(u"Q");
    harness::ScriptedBoxes boxes;
    boxes.expect("Unconfirmed", "No");
    click(card().eventAddButton());
    EXPECT_EQ(c->fwdiid, 0) << "No keeps the edits and adds nothing";
    EXPECT_TRUE(card().applyButton()->isEnabled());
    boxes.expect("Unconfirmed", "Yes");
    click(card().eventAddButton());
    EXPECT_NE(c->fwdiid, 0);
    EXPECT_EQ(u8(c->notes->get(0)), "Q") << "Yes applied the notes first";
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(P2Test, TwinsListsStoredAndShown) {
    show(c.get());
    CoupleCard& k = card();
    // A new list: "Twins list " stored as the empty text, one RECORD_CHANGED.
    click(k.twinsAddButton());
    EXPECT_EQ(lines(k.twins()), (std::vector<std::string>{"Twins list "}));
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{""}));
    EXPECT_EQ(spy->log, (std::vector<std::string>{"CHANGED CoupleCard " + std::to_string(c->iid)}));
    // Link Ann and Tom: two blanks before the first id (the new line's trailing one).
    select(k.twins(), 0);
    select(k.children(), 0);
    ASSERT_TRUE(k.twinsLinkButton()->isEnabled());
    click(k.twinsLinkButton());
    select(k.children(), 1);
    click(k.twinsLinkButton());
    EXPECT_EQ(lines(k.twins()),
              (std::vector<std::string>{"Twins list  " + zf(ann->iid) + " " + zf(tom->iid)}));
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{zf(ann->iid) + "/" + zf(tom->iid) + "/"}));
    // The selected list marks its children.
    select(k.twins(), 0);
    EXPECT_EQ(k.children()->getCD()->getIndex1ValueAt(0), 1);
    EXPECT_EQ(k.children()->getCD()->getIndex1ValueAt(1), 1);
    EXPECT_EQ(k.children()->getCD()->getIndex1ValueAt(2), 0);
    // Shown again: one blank before each id, no message.
    p2->setCurrentPerson(d.get());
    p2->setCurrentPerson(c.get());
    EXPECT_EQ(lines(k.twins()),
              (std::vector<std::string>{"Twins list " + zf(ann->iid) + " " + zf(tom->iid)}));
    EXPECT_EQ(k.selectedTwins(), -1);
    EXPECT_FALSE(k.twinsDeleteButton()->isEnabled());
    // Unlink Ann, then Tom: "/" and the line "Twins list".
    select(k.twins(), 0);
    select(k.children(), 0);
    click(k.twinsUnlinkButton());
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{"/" + zf(tom->iid) + "/"}));
    EXPECT_EQ(lines(k.twins()), (std::vector<std::string>{"Twins list " + zf(tom->iid)}));
    select(k.children(), 1);
    click(k.twinsUnlinkButton());
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{"/"}));
    EXPECT_EQ(lines(k.twins()), (std::vector<std::string>{"Twins list"}));
    // Unlinking a child the list does not hold does nothing.
    spy->log.clear();
    click(k.twinsUnlinkButton());
    EXPECT_TRUE(spy->log.empty());
}

TEST_F(P2Test, TwinsRefusals) {
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(zf(ann->iid) + "/"));
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(""));
    show(c.get());
    CoupleCard& k = card();
    harness::ScriptedBoxes boxes;
    // Ann is in a list already: 143.
    select(k.twins(), 1);
    select(k.children(), 0);
    boxes.expect("Adding to Twins List", "OK");
    click(k.twinsLinkButton());
    EXPECT_NE(boxes.lastText().find("Cannot add Child " + std::to_string(ann->iid) + " to Twins List."),
              std::string::npos)
        << boxes.lastText();
    // Sue's mother adopted her: 150.
    select(k.children(), 2);
    boxes.expect("Link Twins", "OK");
    click(k.twinsLinkButton());
    EXPECT_NE(boxes.lastText().find("Cannot link person " + std::to_string(sue->iid) + " as a twin."),
              std::string::npos);
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{zf(ann->iid) + "/", ""}));
    EXPECT_TRUE(spy->log.empty()) << "nothing changed";
    // Delete answered No keeps the list; Yes removes it.
    boxes.expect("Confirm Deletion", "No");
    click(k.twinsDeleteButton());
    EXPECT_EQ(k.twins()->dataSize(), 2);
    EXPECT_NE(boxes.lastText().find("Selected Twins List"), std::string::npos);
    boxes.expect("Confirm Deletion", "Yes");
    click(k.twinsDeleteButton());
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{zf(ann->iid) + "/"}));
    EXPECT_EQ(lines(k.twins()), (std::vector<std::string>{"Twins list " + zf(ann->iid)}));
    EXPECT_FALSE(k.twinsDeleteButton()->isEnabled());
    EXPECT_EQ(spy->log, (std::vector<std::string>{"CHANGED CoupleCard " + std::to_string(c->iid)}));
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(P2Test, TwinsIdsThatNameNoChildAreReportedAndNotKept) {
    // Persons who are no children, a 10-digit number, letters, and over seventy good ids.
    std::string text = zf(john->iid) + "/" + zf(ann->iid) + "/9999999999/12ab/" + zf(mary->iid) + "/";
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(text));
    std::vector<Ref<PA>> many;
    std::string big;
    for (int i = 0; i < 80; i++) {
        Ref<PA> k = fam.person("Smith", "Kid", 1);
        fam.child(*d, *k)->type4 = rec::code::parentage::NATURAL;
        big += zf(k->iid) + "/";
        many.push_back(k);
    }
    d->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(big));
    pl->setChanged(false);
    harness::ScriptedBoxes boxes;
    for (int i = 0; i < 4; i++) boxes.expect("List Children and Twins", "OK");
    show(c.get());
    ASSERT_EQ(boxes.transcript().size(), 4u);
    EXPECT_NE(boxes.transcript()[0].lines.size(), 0u);
    std::string all;
    for (const auto& b : boxes.transcript())
        for (const auto& l : b.lines) all += l + "\n";
    for (const std::string& want :
         std::vector<std::string>{"Twin " + std::to_string(john->iid) + " is not", "Twin 9999999999 is not",
                                  "Twin 12ab is not", "Twin " + std::to_string(mary->iid) + " is not",
                                  "Couple " + std::to_string(c->iid) + " Twins List contains an error."})
        EXPECT_NE(all.find(want), std::string::npos) << want << "\n" << all;
    EXPECT_EQ(lines(card().twins()), (std::vector<std::string>{"Twins list " + zf(ann->iid)}));
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{text})) << "showing changes nothing";
    EXPECT_FALSE(pl->isChanged());
    // The next change of the list writes it without them.
    click(card().twinsAddButton());
    select(card().twins(), 0);
    select(card().children(), 1);
    click(card().twinsLinkButton());
    EXPECT_EQ(twinsTexts(*c)[0], "/" + zf(ann->iid) + "/" + zf(tom->iid) + "/");

    // Eighty ids in one list: one line with all of them, no message.
    p2->setCurrentPerson(d.get());
    ASSERT_EQ(card().twins()->dataSize(), 1);
    EXPECT_EQ(line(card().twins(), 0).size(), std::string("Twins list").size() + 80 * 7);
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(boxes.transcript().size(), 4u);
}

TEST_F(P2Test, LongTextsAreKeptWhole) {
    // A 10,000-character couple type and notes line: shown, an Apply of another change keeps them.
    std::string longText(10000, 'x');
    c->user->set(rec::couple::user::OTHER_COUPLE_TYPE, String(longText));
    c->editNotes().add(String(longText));
    show(c.get());
    card().notesEditor()->getCI()->requestFocus();
    h.idle();
    h.key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
    h.type(u"!");
    h.idle();
    ASSERT_TRUE(card().applyButton()->isEnabled());
    click(card().applyButton());
    EXPECT_EQ(u8(c->user->get(rec::couple::user::OTHER_COUPLE_TYPE)), longText) << "the field showed it cut";
    std::string notes;
    for (int i = 0; i < c->notes->size(); i++) notes += u8(c->notes->get(i));
    EXPECT_EQ(notes.size(), longText.size() + 1);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), 'x'), 10000);
}

TEST_F(P2Test, PictureNamesOutsideTheMediaFolderAreNotRead) {
    for (const char* name : {"../../etc/passwd", "/etc/passwd", "missing.png"}) {
        Ref<PA> y = fam.pl->createFastMode(nullptr, u'Y');
        y->user->set(rec::computerfile::user::FILE_NAME, String(name));
        c->imageid = y->iid;
        show(c.get());
        EXPECT_FALSE(card().image()->getImage()) << name;
        CharArray shown = card().image()->getImageName();
        EXPECT_TRUE(shown.isNull() || u8(shown).find("etc/passwd") == std::string::npos) << name;
    }
}

TEST_F(P2Test, StaleChildSelectionLinksNothing) {
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(""));
    show(c.get());
    select(card().twins(), 0);
    select(card().children(), 0);
    // Another window makes Ann no child of the couple: her line goes.
    {
        RecordEdits edits(*pl, nullptr);
        ASSERT_TRUE(edits.unlinkChild(*ann, *c));
    }
    EXPECT_EQ(card().children()->indexStartsWith(ann->iid), -1);
    spy->log.clear();
    click(card().twinsLinkButton());
    EXPECT_EQ(twinsTexts(*c), (std::vector<std::string>{""}));
    EXPECT_TRUE(spy->log.empty());
}

TEST_F(P2Test, RecordEventsOfOthers) {
    show(c.get());
    RecordEdits edits(*pl, nullptr);
    // A new child through the navigator's way: the children list follows.
    Ref<PA> k = fam.person("Smith", "Joe", 1);
    ASSERT_TRUE(edits.linkChild(*k, *c, rec::code::parentage::NATURAL));
    EXPECT_EQ(card().children()->indexStartsWith(k->iid), 3);
    // A changed child's line.
    Ref<BB> fn = k->peekIds(rec::person::slot::FORENAMES);
    pl->get(fn->get(0))->user->set(rec::name::user::NAME, String("Joseph"));
    edits.change(*k);
    EXPECT_EQ(line(card().children(), 3), zf(k->iid) + "  Joseph");
    // A mark.
    k->hilite = 1;
    pl->sendPersonEvent(nullptr, PJ::RECORD_MARKED, k.get());
    EXPECT_EQ(card().children()->getCD()->getIndex2ValueAt(3), 1);
    // The couple changed elsewhere: shown again, also while a list was selected.
    c->editNotes().add(String("From elsewhere"));
    edits.change(*c);
    EXPECT_EQ(u8(card().notesEditor()->getCharsBP()->get(0)), "From elsewhere");
    // A deleted child's line goes.
    edits.remove(k->iid);
    EXPECT_EQ(card().children()->indexStartsWith(k->iid), -1);
    // The couple deleted: the panel forgets it.
    edits.remove(d->iid);
    EXPECT_EQ(p2->currentId(), c->iid);
    edits.remove(c->iid);
    EXPECT_EQ(p2->currentId(), 0);
}

TEST_F(P2Test, MessageBoxInsideAStoreEventIsSafe) {
    // A twins list that reports, shown again by a RECORD_CHANGED of another window while a second
    // change of the couple waits in the queue: the box's loop delivers it inside the first send.
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(zf(john->iid) + "/"));
    harness::ScriptedBoxes boxes;
    boxes.expect("List Children and Twins", "OK");
    show(c.get());
    auto late = make<Spy>();
    pl->addPersonReceiver(late.get());
    int id = c->iid;
    EventQueue::invokeLater([this, id] {
        if (Ref<PA> r = pl->get(id)) RecordEdits(*pl, nullptr).change(*r);
    });
    boxes.expect("List Children and Twins", "OK");
    boxes.expect("List Children and Twins", "OK");
    RecordEdits(*pl, nullptr).change(*c);
    h.idle();
    EXPECT_EQ(late->log.size(), 2u) << "every listener heard both sends";
    EXPECT_EQ(lines(card().twins()), (std::vector<std::string>{"Twins list"}));
    EXPECT_FALSE(card().applyButton()->isEnabled());
    typeNotes(u"W");
    EXPECT_TRUE(card().applyButton()->isEnabled()) << "the panel still hears its fields";
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(P2Test, SubPanelsAndUnknownActions) {
    show(c.get());
    click(card().taskListButton());
    ASSERT_TRUE(p2->tasks());
    EXPECT_EQ(p2->cards()->getVisibleObject(), p2->tasks());
    p2->setCurrentPerson(c.get());
    click(card().notesListButton());
    ASSERT_TRUE(p2->notes());
    EXPECT_EQ(p2->cards()->getVisibleObject(), p2->notes());
    p2->setCurrentPerson(c.get());
    ::testing::internal::CaptureStdout();
    card().actionSignalled(nullptr, 99);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Panel P2 unrecognised Action Value: 99\n");
    // Without a store nothing acts.
    p2->setFile(nullptr);
    click(card().twinsAddButton());
    EXPECT_EQ(c->peekStrings(cs::MULTIPLE_BIRTHS), nullptr);
}

TEST_F(P2Test, Picture) {
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(zf(ann->iid) + "/" + zf(tom->iid) + "/"));
    c->editNotes().add(String("Married at St Mary's."));
    Ref<PA> ev = fam.pl->createFastMode(nullptr, u'O');
    ev->type2 = rec::code::eventtype::MARRIAGE;
    ev->editSdp().date1 = String("1849-06-02").toCharArray();
    ev->editRefby().add(c->iid);
    c->fwdiid = ev->iid;
    c->getObjIds(cs::PRIVATE_EVENTS)->add(ev->iid);
    show(c.get());
    select(card().twins(), 0);
    h.idle();
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(p2.get()), "app/editors/couple/couple-panel.png"));
}

std::vector<std::string> gedcomFiles() {
    std::string dir = std::string(STIRPOLA_TEST_DATA) + "/gedcom";
    std::vector<std::string> out;
    for (const char* n : {"royal92.ged", "pres2020.ged"}) out.push_back(dir + "/" + n);
    return out;
}

TEST(P2RealFiles, EveryCoupleShownTwiceChangesNothing) {
    harness::WidgetHarness h(1200, 700);
    auto p2 = h.place(make<P2>(false), 0, 0, 1200, 700);
    harness::ScriptedBoxes boxes;  // any box fails
    for (const std::string& path : gedcomFiles()) {
        Ref<PL> pl = stirpola::testing_support::importGedcomFile(path);
        ASSERT_TRUE(pl) << path;
        pl->setChanged(false);
        std::string before = formtest::dumpStore(*pl);
        p2->setFile(pl.get());
        vexomir::IntArray ids = pl->indexKeysToSortedIntArray(u'E');
        ASSERT_GT(ids.length(), 100) << path;
        size_t children = 0;
        for (int i = 0; i < ids.length(); ++i) {
            Ref<PA> r = pl->get(ids[i]);
            for (int round = 0; round < 2; round++) {
                p2->setCurrentPerson(r.get());
                ASSERT_EQ(p2->currentId(), r->iid);
                ASSERT_FALSE(p2->changePending());
            }
            Ref<BB> fs = r->peekIds(cs::CHILDREN);
            EXPECT_EQ(p2->card()->children()->dataSize(), fs ? fs->size() : 0)
                << path << " couple " << r->iid;
            children += static_cast<size_t>(p2->card()->children()->dataSize());
        }
        p2->setCurrentPerson(nullptr);
        EXPECT_GT(children, 0u);
        EXPECT_EQ(formtest::dumpStore(*pl), before) << path;
        EXPECT_FALSE(pl->isChanged()) << path;
        p2->setFile(nullptr);
    }
    EXPECT_TRUE(boxes.transcript().empty());
}

}  // namespace
