// tests/toolkit/composites/EA_combo_box_test.cpp - combo box opening, browsing, accepting, vetoes, scroll mode and
// data.
#include "toolkit/composites/EA_combo_box.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace harness;

namespace {

// Drives a combo box with simulated clicks and keys in a harness window and checks what it shows,
// what it signals and which of its parts exist. Most tests start from Combo, which places a box
// and registers one recorder as both generic and action receiver, so value changes and ACCEPT land
// in one log in the order sent. The choices cycle through eight fixed names, so an index maps to a
// known text: 2 is blue, 3 is yellow. Clicks on the arrow open and close the list, and changes of
// bounds are followed by idle() before the result is read.
Array<String> colours(int n) {
    Array<String> a(n);
    const char* names[] = {"red", "green", "blue", "yellow", "black", "white", "grey", "pink"};
    for (int i = 0; i < n; ++i) a[i] = String(names[i % 8]);
    return a;
}

// The y passed in decides how the list opens: at 10 there is room below the field, at 150 in a
// window 240 high there is not. The box must be placed before arrow() is used, because the click
// point comes from the arrow's laid-out size.
struct Combo {
    WidgetHarness h{320, 240};
    Ref<EA> ea;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    Combo(int n, int y) : ea(make<EA>(colours(n))) {
        h.place(ea, 10, y, 150, 22);
        ea->addGenericReceiver(rec.get());
        ea->addActionReceiver(rec.get());
    }
    // Clicks the middle of the arrow in the arrow's own coordinates. It works as a toggle, so a
    // test has to keep count: one call opens a closed list, the next closes it.
    void arrow() {
        CR* cr = ea->getArrow();
        h.click(cr->getWidth() / 2, cr->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, cr);
    }
};

// Refuses from the moment it is set, since the flag starts true. Tests flip the flag between
// clicks to let a single change through.
class Vetoer : public Object, public IE {
public:
    const char* className() const override { return "Vetoer"; }
    bool veto(Object*) override { return on; }
    bool on = true;
};

}  // namespace

TEST(EA, BrowseAcceptAndEscape) {
    Combo c(8, 10);
    EXPECT_EQ(c.ea->getTextField()->getText().str(), u"red") << "the first choice shows";
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    EXPECT_EQ(c.ea->getPopupScrollPane(), nullptr) << "room below: the list opens directly";
    // The list sits in the pop-up pane and not in the combo box, so getX and getY of the two have
    // different bases. Origins give both positions on a common base.
    Point o = c.h.origin(c.ea->getList()), f = c.h.origin(c.ea.get());
    EXPECT_EQ(o.x, f.x);
    EXPECT_EQ(o.y, f.y + c.ea->getTextField()->getHeight()) << "right under the field";
    EXPECT_TRUE(c.ea->getList()->hasFocus());
    // Two steps from index 0 lead over green to blue at index 2.
    c.h.key(KeyEvent::VK_DOWN);
    c.h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(c.ea->getTextField()->getText().str(), u"blue") << "browsing updates the field at once";
    ASSERT_FALSE(c.rec->log.empty());
    EXPECT_EQ(c.rec->log.back().source, c.ea.get());
    EXPECT_EQ(c.rec->log.back().code, IR::INDEX_VALUE_CHANGED);
    // Emptied here so that the check after Escape sees only what Escape itself causes.
    c.rec->clear();
    c.h.key(KeyEvent::VK_ESCAPE, 0, u'\x1b');
    EXPECT_FALSE(c.ea->isPoppedUp());
    EXPECT_TRUE(c.rec->log.empty()) << "Escape sends nothing";
    EXPECT_EQ(c.ea->getSelectedValue().str(), u"blue") << "and keeps the browsed choice";

    c.arrow();
    c.h.key(KeyEvent::VK_DOWN);
    // Drops the report made by the Down key. The two codes expected below therefore come from the
    // closing click alone: the value is told once more, then ACCEPT.
    c.rec->clear();
    c.arrow();
    EXPECT_FALSE(c.ea->isPoppedUp());
    EXPECT_EQ(c.rec->codes(), (std::vector<int>{IR::INDEX_VALUE_CHANGED, IT::ACCEPT}))
        << "the arrow after moving";
    c.rec->clear();
    // Opens and closes with no key in between, so the selection is the same at both clicks.
    c.arrow();
    c.arrow();
    EXPECT_TRUE(c.rec->log.empty()) << "the arrow without moving sends nothing";

    c.arrow();
    CE* ce = c.ea->getList();
    // Aims at the middle of row 5, counted from 0. With rows 16 high, y is 80 + 8 + 2 = 90, which
    // is still short of row 6 at 96.
    c.h.click(10, ce->getRowHeight() * 5 + ce->getRowHeight() / 2 + 2, 1, InputEvent::BUTTON1_MASK, ce);
    EXPECT_FALSE(c.ea->isPoppedUp());
    EXPECT_EQ(c.ea->getSelectedIndex(), 5);
    EXPECT_EQ(c.rec->codes().back(), IT::ACCEPT);
    EXPECT_TRUE(c.ea->isPending()) << "an accepted choice shows pending";
}

TEST(EA, VetoesAndEmptyData) {
    Combo empty(0, 10);
    empty.arrow();
    EXPECT_FALSE(empty.ea->isPoppedUp());
    // With no choices the index still reads 0 and not -1, so the index alone does not tell whether
    // there is a choice. The data size does.
    EXPECT_EQ(empty.ea->getSelectedIndex(), 0);
    EXPECT_EQ(empty.ea->getSelectedValue().str(), u"");

    Combo c(4, 10);
    auto v = make<Vetoer>();
    c.ea->setVetoHolder(v.get());
    c.arrow();
    EXPECT_FALSE(c.ea->isPoppedUp());
    v->on = false;
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    v->on = true;
    c.arrow();
    EXPECT_TRUE(c.ea->isPoppedUp()) << "a veto keeps an open list up too";
    // The veto is still on at this point, so disabling closes the list without asking for consent.
    // Only the arrow's opening and closing are shown to be refused.
    c.ea->setEnabled(false);
    EXPECT_FALSE(c.ea->isPoppedUp()) << "disabling closes";
}

TEST(EA, NearTheBottomItOpensInAScrollPaneThatIsDroppedAfterwards) {
    // The box spans y 150 to 172, which leaves at most 68 of the window's 240 pixels for eight
    // rows. That shortage is what brings in the scroll pane.
    Combo c(8, 150);
    AA* pane = c.h.rootPane()->getPopupPane();
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    EM* em = c.ea->getPopupScrollPane();
    ASSERT_NE(em, nullptr);
    Point f = c.h.origin(c.ea.get());
    Point pp = c.h.origin(pane);
    // The field's lower edge in the pop-up pane's coordinates, needed because getY of the scroll
    // pane counts from its parent. If the box is at 150, the pane at 0 and the field 22 high, top
    // is 172, and a pane 240 high gives a scroll pane of 240 - 172 - 1 = 67.
    int top = f.y - pp.y + c.ea->getTextField()->getHeight();
    EXPECT_EQ(em->getY(), top);
    EXPECT_EQ(em->getHeight(), pane->getHeight() - top - 1) << "to one pixel above the pane's bottom";
    EXPECT_EQ(em->getWidth(), c.ea->getWidth());
    c.h.key(KeyEvent::VK_ESCAPE, 0, u'\x1b');
    EXPECT_EQ(c.ea->getList()->getScrollerY(), nullptr) << "the dropped pane's bar no longer drives the list";
    EXPECT_EQ(c.ea->getPopupScrollPane(), nullptr);

    // At the very bottom the pane's height is never negative.
    c.ea->setBounds(10, pane->getHeight() - 2, 150, 22);
    c.h.idle();
    c.arrow();
    // Only two pixels of the box lie inside the pane, so the click on the arrow's middle may not
    // open anything. Both outcomes are accepted, and the height is checked only when a list is up.
    if (c.ea->isPoppedUp()) {
        EXPECT_GE(c.ea->getPopupScrollPane()->getHeight(), 0);
    }
    // Leaves the list closed whichever way the click went. Otherwise the next arrow() could close
    // a list instead of opening one.
    c.h.key(KeyEvent::VK_ESCAPE, 0, u'\x1b');

    // Back up with room: direct mode, under the field.
    c.ea->setBounds(10, 10, 150, 22);
    c.h.idle();
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    EXPECT_EQ(c.ea->getPopupScrollPane(), nullptr);
    EXPECT_EQ(c.h.origin(c.ea->getList()).y, c.h.origin(c.ea.get()).y + c.ea->getTextField()->getHeight());
    // Only the width changes, from 150 to 180. A change of position alone keeps the list open, as
    // the test of a moving combo box shows.
    c.ea->setBounds(10, 10, 180, 22);
    c.h.idle();
    EXPECT_FALSE(c.ea->isPoppedUp()) << "a resize closes the list";
}

TEST(EA, DataOperations) {
    Combo c(5, 10);
    // An index past the end is held to the last choice, here 4 of 0 to 4.
    c.ea->setSelectedIndex(99);
    EXPECT_EQ(c.ea->getSelectedIndex(), 4);
    // A default-made String selects the first choice instead of failing.
    c.ea->setSelectedIndex(String());
    EXPECT_EQ(c.ea->getSelectedIndex(), 0);
    // The text is read as a number and not looked up among the choices: "3" picks index 3, yellow.
    c.ea->setSelectedIndex(String("3"));
    EXPECT_EQ(c.ea->getTextField()->getText().str(), u"yellow");
    c.ea->addItem(String("red"));
    EXPECT_EQ(c.ea->dataSize(), 5) << "an existing choice is not added";
    c.ea->addItem(String("violet"));
    EXPECT_EQ(c.ea->getSelectedValue().str(), u"violet");
    c.ea->setSelectedIndex(2);
    // Inserting at the front moves blue from index 2 to 3, and the selected index moves with it,
    // so the chosen value stays the same.
    c.ea->addAtFront(String("first"));
    EXPECT_EQ(c.ea->getSelectedIndex(), 3);
    EXPECT_EQ(c.ea->getSelectedValue().str(), u"blue");
    c.ea->removeItem(String("blue"));
    // Five choices plus violet and first make seven, and without blue six remain. The second "red"
    // was never counted.
    EXPECT_EQ(c.ea->dataSize(), 6);
    c.ea->removeAllItems();
    EXPECT_EQ(c.ea->dataSize(), 0);
    EXPECT_EQ(c.ea->getListData()->size(), 0);
}

namespace {
// Takes the combo box out of its window when it hears ACCEPT, as a dialog closing on a choice does.
class Closer : public Object, public IT {
public:
    const char* className() const override { return "Closer"; }
    // The other codes are passed over, so browsing with Down does not remove the box. The cast
    // relies on this receiver being registered with combo boxes only.
    void actionSignalled(Object* source, int action) override {
        if (action != IT::ACCEPT) return;
        auto* ea = static_cast<EA*>(source);
        // Runs while the combo box is still sending the signal. In the test below the window holds
        // the box by then and the test does not, so this removal can release it in the middle of
        // its own call.
        if (AA* p = ea->getParent()) p->remove(ea);
        ++heard;
    }
    int heard = 0;
};
}  // namespace

TEST(EA, AReceiverMayRemoveTheComboBoxOnAccept) {
    WidgetHarness h(320, 240);
    auto closer = make<Closer>();
    // Watches the box without keeping it alive. A Ref held out here would hide a leak and also
    // keep the box from being released on ACCEPT.
    WeakRef<EA> weak;
    {
        auto ea = h.place(make<EA>(colours(4)), 10, 10, 150, 22);
        ea->addActionReceiver(closer.get());
        weak = WeakRef<EA>(ea.get());
        CR* cr = ea->getArrow();
        h.click(cr->getWidth() / 2, cr->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, cr);
        ASSERT_TRUE(ea->isPoppedUp());
    }
    h.key(KeyEvent::VK_DOWN);
    // The press and the release are sent separately, so one of them can arrive when the box has
    // already gone. The count of 1 below shows that the two together accept once.
    h.keyDown(KeyEvent::VK_ENTER, 0, u'\n');
    h.keyUp(KeyEvent::VK_ENTER, 0, u'\n');
    // Lets timers left over from the click and the keys run out against the removed box before its
    // release is checked.
    h.advance(1000);
    EXPECT_EQ(closer->heard, 1);
    EXPECT_FALSE(weak.alive()) << "removed and released, with nothing left pointing at it";
    EXPECT_EQ(h.rootPane()->getPopupPane()->getComponentCount(), 0);
}

TEST(EA, TheOpenListFollowsTheComboBoxWhenItMoves) {
    Combo c(4, 10);
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    c.ea->setLocation(60, 40);
    c.h.idle();
    ASSERT_TRUE(c.ea->isPoppedUp()) << "a move keeps the list up";
    EXPECT_EQ(c.h.origin(c.ea->getList()).x, c.h.origin(c.ea.get()).x);
    EXPECT_EQ(c.h.origin(c.ea->getList()).y, c.h.origin(c.ea.get()).y + c.ea->getTextField()->getHeight());
}

TEST(EA, NoListenerOutlivesTheComboBox) {
    WidgetHarness h(320, 240);
    {
        auto ea = h.place(make<EA>(colours(4)), 10, 10, 150, 22);
        // In both rounds the box has to find the pop-up pane anew after the theme change. A
        // listener added at each finding and not taken off would be left behind here.
        for (int k = 0; k < 2; ++k) {
            CR* cr = ea->getArrow();
            h.click(cr->getWidth() / 2, cr->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, cr);
            h.retheme();  // forgets the pop-up pane; the next action finds it again
        }
        CR* cr = ea->getArrow();
        h.click(cr->getWidth() / 2, cr->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, cr);
        ASSERT_TRUE(ea->isPoppedUp());
        ea->getList()->setBounds(ea->getList()->getBounds());  // still in the pop-up pane
        // Removes the box while its list is open, and the end of this scope drops the test's own
        // reference. Whatever still listens to the pane after that would be called by the resize
        // below.
        h.content()->remove(ea.get());
    }
    h.idle();
    h.frame()->setBounds(0, 0, 300, 220);  // the pop-up pane resizes with nobody left to tell
    h.idle();
    EXPECT_EQ(h.rootPane()->getPopupPane()->getComponentCount(), 0)
        << "the open list left with the combo box";
}

TEST(EA, ThePopUpPaneIsWatchedFromTheFirstPopUp) {
    Combo c(4, 10);
    // Neither the list nor a known pop-up pane exists yet, so this call and the Escape after it
    // must cope without both.
    c.ea->unpop();  // as a layout or a hidden parent tells a combo box that never opened
    c.ea->actionSignalled(c.ea.get(), IT::ESCAPE);
    EXPECT_FALSE(c.ea->isPoppedUp());
    EXPECT_TRUE(c.ea->getArrow()->hasFocus()) << "Escape before any pop-up still goes to the arrow";
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    c.h.frame()->setBounds(0, 0, 300, 220);  // the pop-up pane resizes
    c.h.idle();
    EXPECT_FALSE(c.ea->isPoppedUp()) << "the first pop-up watches the pane";
    // Closing because the pane was resized is silent, as is the early Escape: the receivers get
    // neither a value change nor ACCEPT.
    EXPECT_TRUE(c.rec->log.empty());
}

TEST(EA, SetAndReadBeforeTheListIsMadeAsAfter) {
    Combo c(5, 10);
    EXPECT_EQ(c.ea->getComponentCount(), 2) << "the field and the arrow, made at the first paint: the list waits for its first use";
    c.ea->setSelectedIndex(3);
    EXPECT_EQ(c.ea->getSelectedIndex(), 3);
    EXPECT_EQ(c.ea->getSelectedValue().str(), u"yellow");
    EXPECT_EQ(c.ea->getTextField()->getText().str(), u"yellow");
    EXPECT_EQ(c.rec->codes(), (std::vector<int>{IR::INDEX_VALUE_CHANGED})) << "told as the list tells it";
    EXPECT_EQ(c.rec->log.back().source, c.ea.get());
    c.ea->setSelectedIndex(99);
    EXPECT_EQ(c.ea->getSelectedIndex(), 4);
    // Indexes below the range are held as well: -7 becomes 0, which is red.
    c.ea->setSelectedIndex(-7);
    EXPECT_EQ(c.ea->getSelectedValue().str(), u"red");
    c.ea->setSelectedIndex(2);
    c.ea->setEnabled(false);
    EXPECT_EQ(c.ea->dataSize(), 5);
    // Still two parts, so selecting, reading, disabling and asking for the size all work from
    // stored state and do not make the list.
    EXPECT_EQ(c.ea->getComponentCount(), 2);

    CE* ce = c.ea->getList();  // made now, as it would have been all along
    EXPECT_EQ(ce->getSelectedIndex(), 2);
    // One entry and not four: the list is given the last selection only, not the ones that came
    // before it.
    EXPECT_EQ(ce->getSelectedIndexes()->size(), 1);
    EXPECT_FALSE(ce->isEnabled()) << "disabled with the combo box";
    EXPECT_FALSE(ce->getFont().isNull()) << "themed as the combo box";
    c.ea->setEnabled(true);
    c.rec->clear();
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    c.h.key(KeyEvent::VK_DOWN);
    c.h.keyDown(KeyEvent::VK_ENTER, 0, u'\n');
    c.h.keyUp(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(c.ea->getSelectedValue().str(), u"yellow");
    EXPECT_EQ(c.rec->codes().back(), IT::ACCEPT);
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    // Narrows the box from 150 to 140 to show that it hears its own resize even though its list
    // was made late.
    c.ea->setSize(140, 22);
    c.h.idle();
    EXPECT_FALSE(c.ea->isPoppedUp()) << "its own resize closes the list, heard from the first pop-up on";
    c.arrow();
    ASSERT_TRUE(c.ea->isPoppedUp());
    c.ea->setVisible(false);
    c.h.idle();
    EXPECT_FALSE(c.ea->isPoppedUp()) << "and so does hiding it";

    // Never placed and without data, so the getters have to answer before anything was themed or
    // painted. Index 2 falls back to 0.
    auto empty = make<EA>();
    empty->setSelectedIndex(2);
    EXPECT_EQ(empty->getSelectedIndex(), 0);
    EXPECT_EQ(empty->getSelectedValue().str(), u"");
    EXPECT_EQ(empty->getTextField()->getText().str(), u"");
    EXPECT_EQ(empty->dataSize(), 0);
}

TEST(EA, TheFieldAndTheArrowWaitForTheirFirstNeedAndLookAsIfMadeAtOnce) {
    // Two combo boxes set alike: one whose parts were asked for at once, one whose parts wait
    // for its first paint. Each must read, paint and answer as the other.
    auto setUp = [](EA& ea) {
        ea.setSelectedIndex(2);
        ea.setPending(true);
        ea.setBorderDrops(true, true, false, false);
        ea.setEnabled(false);
    };
    WidgetHarness h{320, 240};
    auto early = make<EA>(colours(5));
    // Asking for the arrow makes the parts before setUp runs. The setters therefore act on live
    // parts here, while for the other box they must be kept and applied later.
    ASSERT_NE(early->getArrow(), nullptr);
    setUp(*early);
    auto late = make<EA>(colours(5));
    setUp(*late);
    EXPECT_EQ(late->getComponentCount(), 0) << "setting it makes neither part";
    EXPECT_TRUE(late->isPending());
    EXPECT_EQ(late->getSelectedIndex(), 2);
    EXPECT_EQ(late->getSelectedValue().str(), u"blue");
    // The two boxes share x and size and differ only in y, so bounds inside the box and pixels can
    // be compared directly.
    h.place(early, 10, 10, 150, 22);
    h.place(late, 10, 50, 150, 22);  // themed, laid out and painted
    ASSERT_EQ(late->getComponentCount(), 2) << "made at its first paint";
    EXPECT_TRUE(h.content()->isValid()) << "nothing above the combo box was laid out again";
    EXPECT_EQ(late->getTextField()->getText().str(), u"blue");
    EXPECT_TRUE(late->getTextField()->isPending());
    EXPECT_FALSE(late->getArrow()->isEnabled());
    EXPECT_EQ(late->getTextField()->getBounds(), early->getTextField()->getBounds());
    EXPECT_EQ(late->getArrow()->getBounds(), early->getArrow()->getBounds());
    // Takes new snapshots at every call, so it can be used again after both boxes have changed
    // state.
    auto same = [&] { return samePixels(h.snapshot(late.get()), h.snapshot(early.get()), "combo-box-made-late"); };
    EXPECT_TRUE(same()) << "painted as if made at once";
    late->setEnabled(true);
    early->setEnabled(true);
    late->setPending(false);
    early->setPending(false);
    late->repaintAll();
    early->repaintAll();
    EXPECT_TRUE(same());

    // One never painted is found by the pointer all the same: its arrow opens the list.
    auto unseen = make<EA>(colours(5));
    unseen->setSelectedIndex(1);
    h.content()->add(unseen);
    unseen->setBounds(10, 90, 150, 22);
    // Themed and validated by hand with no paint in between. This keeps the part count at 0, so
    // that the click has to bring the parts into being.
    h.rootPane()->trees(unseen.get());
    h.rootPane()->validate();
    ASSERT_EQ(unseen->getComponentCount(), 0);
    // The point is in the combo box's coordinates: x 145 of 150 falls on the arrow at the right
    // end, although no arrow exists when the click is sent.
    h.click(145, 10, 1, InputEvent::BUTTON1_MASK, unseen.get());
    EXPECT_EQ(unseen->getComponentCount(), 2) << "the field and the arrow, the list in the pop-up pane";
    EXPECT_TRUE(unseen->isPoppedUp());
    EXPECT_EQ(unseen->getList()->getSelectedIndex(), 1);
    EXPECT_EQ(unseen->getArrow()->getFont(), early->getArrow()->getFont()) << "themed by the walk it had";
    EXPECT_EQ(unseen->getTextField()->getForeground(), early->getTextField()->getForeground());
}
