// tests/app/editors/links/R2_R5_address_test.cpp - the global address panel and the Link Global Address
// dialog: captions by mstart and layout, Add, Link, Unlink with their events, the refusals 102 and
// 134, record events, View and the marks.
#include "app/editors/links/R2_global_address_panel.h"
#include "tests/app/editors/links/links_fixture.h"

using namespace linkstest;

namespace {

// Holds an archive record without an address and two global addresses, s1 with two lines and s2
// with one. No panel is made in SetUp, since mstart and layout are constructor arguments and each
// test picks its own. The address in use is the id in the archive's fwdiid, with 0 for none, and
// the address lists its users in refby.
class AddressTest : public LinksTest {
protected:
    void SetUp() override {
        LinksTest::SetUp();
        arc = rec(u'X', "County Record Office");
        s1 = rec(u'S');
        s1->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("1 High Street"));
        s1->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("Leeds"));
        s2 = rec(u'S');
        s2->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("Mill Lane"));
        clear();
    }
    // Each call hosts another panel on the archive. A link made before the call is read by
    // setText; one made later reaches the panel by its event.
    Ref<R2> panel(int mstart, int layout) {
        auto r2 = host(make<R2>(lc.get(), false, mstart, layout));
        r2->setText(String("Archive"), String(" from ARCHIVE 5").toCharArray(), arc.get(), arc.get());
        return r2;
    }
    // Joins text and mnemonic so one comparison covers both, as in "Add|D". The cast to char is
    // enough for the letters and digits used here.
    static std::string caption(CP* b) { return u8(b->getText()) + "|" + std::string(1, static_cast<char>(b->getMnemonic())); }
    Ref<PA> arc, s1, s2;
};

TEST_F(AddressTest, CaptionsFollowTheLinkAndTheNumbering) {
    // With mstart -1 the mnemonics are letters. With 3 the buttons are numbered from there, first
    // 3 and second 4, and the digit is also the mnemonic. The number stays with the button when
    // its role changes, so "3 Add" turns into "3 View...".
    struct Case {
        int mstart;
        const char *free1, *free2, *linked1, *linked2;
    } cases[] = {
        {-1, "Add|D", "Link...|K", "View...|I", "Unlink|K"},
        {3, "3 Add|3", "4 Link...|4", "3 View...|3", "4 Unlink|4"},
    };
    for (const Case& k : cases) {
        auto r2 = panel(k.mstart, 0);
        EXPECT_EQ(caption(r2->firstButton()), k.free1);
        EXPECT_EQ(caption(r2->secondButton()), k.free2);
        EXPECT_TRUE(r2->firstButton()->isEnabled());
        RecordEdits(*pl, nullptr).linkGlobal(*arc, *s1);
        r2->setText(String("Archive"), CharArray(0), arc.get(), arc.get());
        EXPECT_EQ(caption(r2->firstButton()), k.linked1);
        EXPECT_EQ(caption(r2->secondButton()), k.linked2);
        EXPECT_EQ(u8(r2->idField()->getText()), std::to_string(s1->iid));
        EXPECT_EQ(u8(r2->viewer()->getCV()->getChars(1)), "Leeds");
        // Frees the archive for the next round. The null record then disables both buttons, which
        // show the captions of an unlinked record.
        RecordEdits(*pl, nullptr).unlinkGlobal(*arc);
        r2->setText(String("Archive"), CharArray(0), nullptr, nullptr);
        EXPECT_FALSE(r2->firstButton()->isEnabled());
        EXPECT_FALSE(r2->secondButton()->isEnabled());
        EXPECT_EQ(caption(r2->firstButton()), k.free1);
        // Takes this round's panel out before the next one is hosted.
        home->remove(r2.get());
    }
    // A fwdiid that names a deleted record shows its id with Add and Link....
    arc->fwdiid = 9999;
    auto r2 = panel(-1, 1);
    EXPECT_EQ(u8(r2->idField()->getText()), "9999");
    EXPECT_EQ(caption(r2->firstButton()), "Add|D");
    std::string log = logOf([&] { r2->actionSignalled(r2.get(), 99); });
    EXPECT_NE(log.find("Panel R2 unrecognised Action Value: 99"), std::string::npos) << log;
}

TEST_F(AddressTest, AddUnlinkAndTheDialogsLinkReachThePanel) {
    auto r2 = panel(-1, 0);
    r2->firstButton()->doClick();
    ASSERT_NE(arc->fwdiid, 0);
    Ref<PA> made = pl->get(arc->fwdiid);
    std::string m = std::to_string(made->iid), a = std::to_string(arc->iid);
    EXPECT_EQ(events(), "ADDED R2 " + m + "; LINKED R2 " + a + " " + m);
    EXPECT_EQ(ids(*made->refby), a);
    EXPECT_EQ(made->type2, 0);
    EXPECT_EQ(u8(r2->viewer()->getCV()->getChars(0)), "New Address");
    EXPECT_EQ(caption(r2->secondButton()), "Unlink|K");
    clear();
    // The same button has two roles: it is Unlink while an address is linked and Link... once it
    // is not, so the next click on it opens the dialog.
    r2->secondButton()->doClick();
    EXPECT_EQ(events(), "UNLINKED R2 " + a + " " + m);
    EXPECT_EQ(arc->fwdiid, 0);
    // Unlink clears both ends but keeps the address, which the dialog lists further down.
    EXPECT_EQ(made->refby->size(), 0);
    EXPECT_EQ(caption(r2->firstButton()), "Add|D");
    // Link... opens the dialog for the archive.
    r2->secondButton()->doClick();
    R5* r5 = r2->linkDialog();
    ASSERT_TRUE(r5);
    EXPECT_EQ(shown(), "R5");
    EXPECT_EQ(u8(r5->caption()->getText()), "Link Archive to a Global Address");
    EXPECT_EQ(u8(r5->corner()->getText()), "Panel R588");
    EXPECT_EQ(u8(r5->pathLabel()->getText()), "Archive / Link Gl Address");
    // An address has no title; its lines are joined with a comma, here "1 High Street" and
    // "Leeds".
    EXPECT_EQ(u8(r5->availableList()->get(0)), pad(s1->iid) + "  1 High Street, Leeds");
    EXPECT_EQ(u8(r5->availableList()->get(r5->availableList()->indexStartsWith(made->iid))), pad(made->iid) + "  New Address");
    select(r5->availableList(), 0);
    ASSERT_TRUE(r5->linkButton()->isEnabled());
    clear();
    r5->linkButton()->doClick();
    EXPECT_EQ(events(), "LINKED R5 " + a + " " + std::to_string(s1->iid));
    EXPECT_EQ(arc->fwdiid, s1->iid);
    EXPECT_TRUE(r5->unlinkButton()->isEnabled());
    EXPECT_EQ(u8(r2->idField()->getText()), std::to_string(s1->iid)) << "the panel follows the dialog's link";
    EXPECT_EQ(caption(r2->firstButton()), "View...|I");
    // The address's lines changed elsewhere reach the viewer; another address's do not.
    s1->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->set(1, String("York"));
    // The line was replaced in place, and the viewer shows York after this announcement.
    RecordEdits(*pl, nullptr).change(*s1);
    EXPECT_EQ(u8(r2->viewer()->getCV()->getChars(1)), "York");
    // Unlink in the dialog with an address the archive does not name changes nothing.
    select(r5->availableList(), r5->availableList()->indexStartsWith(s2->iid));
    clear();
    // The archive names s1 while s2 is selected. Without the check that the pair is linked, this
    // would drop the wrong address.
    r5->actionSignalled(r5, IT::UNLINK);
    EXPECT_EQ(events(), "");
    select(r5->availableList(), 0);
    r5->unlinkButton()->doClick();
    EXPECT_EQ(events(), "UNLINKED R5 " + a + " " + std::to_string(s1->iid));
    EXPECT_EQ(caption(r2->firstButton()), "Add|D");
    r5->returnButton()->doClick();
    EXPECT_EQ(shown(), "home");
}

TEST_F(AddressTest, DialogRefusesExclusiveAddressesAndASecondAddress) {
    Ref<PA> ev = rec(u'T'), edu = rec(u'L');
    RecordEdits e(*pl, nullptr);
    // Gives s2 a referrer before it is made exclusive, so the education record would be its
    // second.
    e.linkGlobal(*ev, *s2);
    s2->type4 = rec::code::exclusive::EXCLUSIVE_FIXED;
    // Made without a panel, so the test itself must add it to the deck and give it the store and
    // the record.
    auto r5 = make<R5>(lc.get(), false);
    deck->add(r5, Constraint("r5"));
    r5->setFile(pl.get());
    r5->setText(String("Person"), edu->type, EditorLines::headerLine(*edu));
    EXPECT_EQ(u8(r5->caption()->getText()), "Link Education to a Global Address");
    select(r5->availableList(), r5->availableList()->indexStartsWith(s2->iid));
    clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Address Link", "OK");
        r5->linkButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(edu->fwdiid, 0);
    // Linked past the dialog, so the record already has an address when the dialog tries to give
    // it another.
    e.linkGlobal(*edu, *s1);
    clear();
    select(r5->availableList(), r5->availableList()->indexStartsWith(s1->iid));
    EXPECT_TRUE(r5->unlinkButton()->isEnabled());
    select(r5->availableList(), r5->availableList()->indexStartsWith(s2->iid));
    // Lifts the first refusal, so the click gets as far as the rule of one address per record.
    s2->type4 = 1;
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link Private/Global Event", "OK");
        r5->linkButton()->doClick();
        EXPECT_NE(boxes.lastText().find(std::to_string(edu->iid)), std::string::npos) << boxes.lastText();
    }
    EXPECT_EQ(edu->fwdiid, s1->iid);
    // Covers the second refusal, since the clear() above came after the first.
    EXPECT_EQ(events(), "");
    // Marks: exactly the address the record names.
    r5->xrefBox()->setSelected(true);
    select(r5->currentList(), 0);
    PB* avail = r5->availableList();
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(s1->iid)), 1);
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(s2->iid)), 0);
    EXPECT_TRUE(FrameSettings::options().xrefr5) << "shared with the notes and task dialogs";
    r5->xrefBox()->setSelected(false);
    try {
        r5->setText(String("x"), u'O', EditorLines::headerLine(*edu));
        ADD_FAILURE();
    } catch (const ArgumentError& err) {
        // The kind is printed as a number here: 79 is the character code of O.
        EXPECT_EQ(err.getMessage(), "Panel R5 Invalid Format 79");
    }
    std::string log = logOf([&] { r5->actionSignalled(r5.get(), 99); });
    EXPECT_NE(log.find("Panel R5  unrecognised Action Value: 99"), std::string::npos) << log;
}

TEST_F(AddressTest, ViewOpensTheAddressEditorWhenOneIsRegistered) {
    // Linked before the panel is made, so its first button is View... from the start.
    RecordEdits(*pl, nullptr).linkGlobal(*arc, *s1);
    auto r2 = panel(-1, 0);
    std::string log = logOf([&] { r2->firstButton()->doClick(); });
    EXPECT_NE(log.find("no global address editor"), std::string::npos) << log;
    registerStub(u'S');
    // The same panel finds the editor registered a moment ago, so the earlier failure was not
    // remembered.
    r2->firstButton()->doClick();
    ASSERT_TRUE(r2->addressEditor());
    EXPECT_EQ(shown(), "P4");
    EXPECT_EQ(r2->addressEditor()->recordId(), s1->iid);
    EXPECT_FALSE(r2->changePending());
}

}  // namespace
