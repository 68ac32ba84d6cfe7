// tests/toolkit/controls/CT_CS_CO_toggles_test.cpp - check boxes, check cell, radio buttons and groups.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/controls/CO_radio_button.h"
#include "toolkit/controls/CQ_radio_group.h"
#include "toolkit/controls/CS_check_cell.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/core/colour_styles.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
constexpr int SEL = IT::TOGGLE_SELECTED, DESEL = IT::TOGGLE_DESELECTED;

// Puts one control of type T in a harness of its own and records its signals. The recorder is
// attached after placing, so signals sent before that are not in the log. The harness is declared
// first and is therefore destroyed last, after the references to the control and the recorder.
template <class T>
struct Toggle {
    WidgetHarness h;
    Ref<T> t;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Toggle(Ref<T> made, int w = 100, int h_ = 24) {
        t = h.place(made, 20, 20, w, h_);
        t->addActionReceiver(rec.get());
    }
};
}  // namespace

TEST(CT, EveryChangeSendsOneToggleAndRepeatsSendNothing) {
    // Four calls make two changes: a new box is already unselected, so the first call sends
    // nothing, and neither does the second true.
    Toggle<CT> b(make<CT>(String("Living"), u'l'));
    b.t->setSelected(false);
    b.t->setSelected(true);
    b.t->setSelected(true);
    b.t->setSelected(false);
    EXPECT_EQ(b.rec->codes(), (std::vector<int>{SEL, DESEL}));
    EXPECT_EQ(b.rec->log[0].source, b.t.get());

    b.rec->clear();
    b.h.click(10, 10);
    EXPECT_TRUE(b.t->isSelected());
    EXPECT_TRUE(b.t->hasFocus()) << "a press takes the focus";
    // The press alone changes nothing; the place of the release decides, so leaving the 100 pixel
    // wide box cancels the click.
    b.h.press(10, 10);
    b.h.drag(-20, 10);
    b.h.release(-20, 10);
    EXPECT_TRUE(b.t->isSelected()) << "dragged off before the release: no change";
    // Plain Space unticks the box on its way up; with Shift held it is ignored. Together with the
    // click above that makes exactly one SEL and one DESEL.
    b.h.key(KeyEvent::VK_SPACE);
    b.h.key(KeyEvent::VK_SPACE, InputEvent::SHIFT_MASK);
    EXPECT_EQ(b.rec->codes(), (std::vector<int>{SEL, DESEL}));
    // VK_A + 11 is the L key, the mnemonic given in the constructor.
    b.h.keyDown((KeyEvent::VK_A + 11), InputEvent::ALT_MASK);
    EXPECT_TRUE(b.t->isKeyAction());
    EXPECT_FALSE(b.t->isSelected()) << "the mnemonic acts when it comes up";
    b.h.keyUp((KeyEvent::VK_A + 11), InputEvent::ALT_MASK);
    EXPECT_TRUE(b.t->isSelected());

    b.rec->clear();
    b.t->doClick();
    EXPECT_TRUE(b.t->isPressed()) << "the click shows its press first";
    // The shown press lasts 200 ms and the toggle comes at its end, so nothing has been sent at
    // 199. The mnemonic left the box ticked, hence a DESEL.
    b.h.advance(199);
    EXPECT_EQ(b.rec->codes().size(), 0u);
    b.h.advance(1);
    EXPECT_EQ(b.rec->codes(), (std::vector<int>{DESEL}));
    EXPECT_FALSE(b.t->isPressed());
}

// A box the user flips shows the edit inside its box (the noted colour, under the pointer still)
// where pending marks are allowed; the program's setSelected, a cleared mark and a receiver that
// sets the state back leave none. Boxes allow no marks until told.
TEST(CT, AFlipByTheUserShowsThePendingColourInsideTheBox) {
    Toggle<CT> b(make<CT>(String("Living"), u'l'));
    Toggle<CS> c(make<CS>(), 24, 24);
    const int noted = notedColour(*b.t->getIH()).getRGB() & 0xFFFFFF;
    // Samples a point just within the outline's top left corner, away from the ends of the tick,
    // so the fill colour is read whether the box is ticked or not. The generic parameter lets it
    // serve both the check box and the check cell.
    auto inside = [](auto& t) {
        Rectangle box = t.t->boxRect();
        return t.h.pixel(box.x + 2, box.y + 2);
    };
    b.h.click(10, 10);
    ASSERT_TRUE(b.t->isSelected());
    EXPECT_NE(inside(b), noted) << "no marks until allowed";
    b.t->setSelected(false);
    b.t->setPendingAllowed(true);
    c.t->setPendingAllowed(true);
    // Flips by mouse and then by Space. The unary plus turns both lambdas into the same function
    // pointer type, which the braced list needs. The click ticks the box and Space unticks it, so
    // the mark is checked in both directions.
    for (auto flip : {+[](Toggle<CT>& t) { t.h.click(10, 10); },
                      +[](Toggle<CT>& t) {
                          t.t->requestFocus();
                          t.h.key(KeyEvent::VK_SPACE);
                      }}) {
        flip(b);
        EXPECT_TRUE(b.t->isPending());
        EXPECT_EQ(inside(b), noted);
        // Sets the state the box already has. Nothing changes and no toggle is sent, yet the call
        // must still clear the pending mark, so setSelected cannot simply return early on an equal
        // value.
        b.t->setSelected(b.t->isSelected());
        b.h.idle();
        EXPECT_FALSE(b.t->isPending()) << "the program's state is no edit";
        EXPECT_NE(inside(b), noted);
    }
    c.h.click(12, 12);
    EXPECT_EQ(inside(c), noted) << "the check cell too";
    // Clears the mark directly and leaves the tick as the user set it.
    c.t->setPending(false);
    c.h.idle();
    EXPECT_NE(inside(c), noted);

    // A receiver refusing the tick sets the box back: nothing is left to show.
    struct Refuser : Object, IT {
        CT* box = nullptr;
        // Runs inside the box's own signal. Setting the box back sends a DESEL, which arrives here
        // again while the first call is still running; testing the code ends the recursion there.
        void actionSignalled(Object*, int code) override {
            if (code == IT::TOGGLE_SELECTED) box->setSelected(false);
        }
    };
    auto refuser = make<Refuser>();
    refuser->box = b.t.get();
    // The box must start unticked, or the click would send DESEL and the refuser would not act.
    b.t->setSelected(false);
    b.t->addActionReceiver(refuser.get());
    b.h.click(10, 10);
    EXPECT_FALSE(b.t->isSelected());
    EXPECT_FALSE(b.t->isPending());
    EXPECT_NE(inside(b), noted);
}

TEST(CT, DisabledBoxBeepsAndMisuseFailsByName) {
    Toggle<CT> b(make<CT>(String("Ignore"), u'i'));
    b.t->setEnabled(false);
    b.h.click(10, 10);
    b.h.keyDown((KeyEvent::VK_A + 8), InputEvent::ALT_MASK);
    b.h.keyUp((KeyEvent::VK_A + 8), InputEvent::ALT_MASK);
    EXPECT_EQ(b.h.beeps(), 2);
    EXPECT_TRUE(b.rec->log.empty());
    EXPECT_FALSE(b.t->isFocusTraversable());

    EXPECT_EQ(errorText([&] { b.t->setBorder(AA::STANDARD); }), "CT cannot have border set");
    EXPECT_EQ(errorText([&] { b.t->add(make<AA>()); }), "CT cannot have children");
    auto co = make<CO>(String("A"), u'a');
    EXPECT_EQ(errorText([&] { co->setBorder(AA::EMPTY); }), "CO cannot have border set");
    EXPECT_EQ(errorText([&] { co->add(make<AA>()); }), "CO cannot have children");
    auto cs = make<CS>();
    // An empty text means that nothing was thrown: the check cell accepts a border, unlike the
    // check box and the radio button.
    EXPECT_EQ(errorText([&] { cs->setBorder(AA::EMPTY); }), "");
    EXPECT_EQ(errorText([&] { cs->add(make<AA>()); }), "CS cannot have children");
}

TEST(CT, GeometryUnderlineAndTick) {
    Toggle<CT> b(make<CT>(String("Ignore"), u'i'), 100, 24);
    Font f = b.t->getFont();
    int asc = FB::getAscent(f), fh = FB::getHeight(f);
    // The side follows the font but is at least 12: an ascent of 8 gives 12, an ascent of 14 gives
    // 15.
    int bw = std::max(asc + 1, 12);
    EXPECT_EQ(b.t->getBoxSide(), bw);
    EXPECT_EQ(b.t->underlineOffset(), 0) << "the 'I' of Ignore, found by its upper-case form";
    EXPECT_EQ(b.t->underlineWidth(), FB::getCharWidth(u'I', f));
    // Integer division matters here: a side of 13 adds 3 * 13 / 2 = 19 to the width. With ascent 8
    // and font height 11 the side is 12 and the height 2 + 11 + 4 = 17.
    EXPECT_EQ(b.t->getPreferredSize(), (Dimension{FB::getStringWidth(String("Ignore"), f) + 12 + 3 * bw / 2,
                                                  (bw - asc) / 2 + fh + 4}));
    Rectangle box = b.t->boxRect();
    EXPECT_EQ(box.x, 6);
    // Box and caption are centred together. With the same font in a height of 24, (24 - 4 - 11 -
    // 2) / 2 + 2 = 5.
    EXPECT_EQ(box.y, (24 - 4 - fh - (bw - asc) / 2) / 2 + 2);
    // Outline corners in ink; the tick's long stroke ends at (bw - 4, 4) of the box.
    EXPECT_EQ(b.h.pixel(box.x, box.y), 0);
    // The far corner is at bw itself, so the outline covers bw + 1 pixels each way.
    EXPECT_EQ(b.h.pixel(box.x + bw, box.y + bw), 0);
    // Read before ticking too, so that the black found there afterwards can only come from the
    // tick.
    EXPECT_NE(b.h.pixel(box.x + bw - 4, box.y + 4), 0);
    b.t->setSelected(true);
    EXPECT_EQ(b.h.pixel(box.x + bw - 4, box.y + 4), 0);
    EXPECT_EQ(b.h.pixel(box.x + 3, box.y + bw - 4), 0);
}

TEST(CS, CentredBoxOnWhiteAndTogglesLikeTheCheckBox) {
    Toggle<CS> c(make<CS>(), 40, 30);
    // The cell's smallest side is 10, not the check box's 12.
    int bw = std::max(FB::getAscent(c.t->getFont()) + 1, 10);
    EXPECT_EQ(c.t->getBoxSide(), bw);
    Insets in = c.t->getInsets();
    EXPECT_EQ(c.t->getPreferredSize(), (Dimension{in.left + in.right + bw + 7, in.top + in.bottom + bw + 7}));
    Rectangle box = c.t->boxRect();
    // Centred within the insets: with insets of 2 and a side of 12, 2 + (40 - 4 - 12) / 2 = 14.
    EXPECT_EQ(box.x, in.left + (40 - in.left - in.right - bw) / 2);
    EXPECT_EQ(c.h.pixel(in.left + 1, in.top + 1), 0xFFFFFF);
    c.h.click(box.x + 2, box.y + 2);
    // A delay of 0 toggles without the clock being advanced. Three toggles in all leave the cell
    // ticked for the pixel check at the end.
    c.t->doClick(0);
    c.h.focus();
    c.h.key(KeyEvent::VK_SPACE);
    EXPECT_EQ(c.rec->codes(), (std::vector<int>{SEL, DESEL, SEL}));
    EXPECT_EQ(c.h.pixel(box.x + bw - 3, box.y + 3), 0) << "the cell's tick reaches (bw - 3, 3)";
}

TEST(CO, GroupClearsThePreviousFirstAndKeepsItsSelection) {
    WidgetHarness h(320, 200);
    auto group = h.place(make<CQ>(), 10, 10, 200, 80);
    auto a = make<CO>(String("Alpha"), u'a');
    auto b = make<CO>(String("Beta"), u'b');
    // Selected before the recorder is attached and before joining, so this change is not in the
    // log.
    a->setSelected(true);
    auto rec = make<SignalRecorder>();
    a->addActionReceiver(rec.get());
    b->addActionReceiver(rec.get());
    group->add(a);
    group->add(b);
    a->setBounds(0, 0, 100, 24);
    b->setBounds(0, 30, 100, 24);
    h.retheme();
    EXPECT_EQ(group->getSelected(), a.get()) << "a selected button joining becomes the selection";

    h.click(10, 10, 1, InputEvent::BUTTON1_MASK, b.get());
    // Exactly two signals also means that joining the group sent none. The old selection is
    // reported before the new one, so a receiver hears of the clearing first.
    ASSERT_EQ(rec->log.size(), 2u);
    EXPECT_EQ(rec->log[0], (Signal{a.get(), 'T', DESEL, {}}));
    EXPECT_EQ(rec->log[1], (Signal{b.get(), 'T', SEL, {}}));
    EXPECT_TRUE(group->isSelected(b.get()));

    rec->clear();
    // Click, Space, Alt with the B key and a direct setSelected(false) all aim at the button
    // already selected, and none may change it or send a signal.
    h.click(10, 10, 1, InputEvent::BUTTON1_MASK, b.get());
    h.key(KeyEvent::VK_SPACE);
    h.key((KeyEvent::VK_A + 1), InputEvent::ALT_MASK);
    b->setSelected(false);
    EXPECT_TRUE(b->isSelected()) << "the group's selection cannot be cleared";
    EXPECT_TRUE(rec->log.empty());

    // Removing cuts the link on both sides but leaves the button's own selected state alone. It
    // sends nothing either: the log, empty until here, later holds only the two explicit changes.
    group->remove(b.get());
    EXPECT_EQ(group->getSelected(), nullptr);
    EXPECT_EQ(b->getGroup(), nullptr);
    EXPECT_TRUE(b->isSelected()) << "still drawn selected";
    b->setSelected(false);
    b->setSelected(true);
    EXPECT_EQ(rec->codes(), (std::vector<int>{DESEL, SEL})) << "ungrouped, it toggles like a check box";
}

TEST(CO, IndicatorIsAnOutlineOrAFilledSquareOverTheSamePixels) {
    Toggle<CO> r(make<CO>(String("Male"), u'm'));
    Rectangle box = r.t->boxRect();
    int bw = r.t->getBoxSide();
    // Coordinates count from the box's corner. With a side of 12 the square runs from 3 to 9, its
    // centre is 6, and 10 is the first pixel outside it.
    auto inkAt = [&](int x, int y) { return r.h.pixel(box.x + x, box.y + y) == 0; };
    EXPECT_TRUE(inkAt(3, 3));
    EXPECT_TRUE(inkAt(bw - 3, bw - 3));
    EXPECT_FALSE(inkAt(bw / 2, bw / 2)) << "unselected: an outline";
    EXPECT_FALSE(inkAt(bw - 2, bw - 2));
    r.t->setSelected(true);
    EXPECT_TRUE(inkAt(bw / 2, bw / 2));
    EXPECT_TRUE(inkAt(bw - 3, bw - 3));
    EXPECT_FALSE(inkAt(bw - 2, bw - 2));
}
