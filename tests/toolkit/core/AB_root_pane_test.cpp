// tests/toolkit/core/AB_root_pane_test.cpp - root pane paint requests around higher panes, focus records,
// window delegations, pop-up closing.
#include "toolkit/core/AB_root_pane.h"

#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "platform/window/window_backend.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/IW_popup_owner.h"
#include "toolkit/core/IX_owned_popup.h"

using namespace vexomir;

namespace {
// Drops the alpha byte so that pixels compare with plain colour numbers: 0xFFFF0000 becomes
// 0xFF0000.
int rgb(const Ref<RasterImage>& img, int x, int y) {
    return img->getRGB(x, y) & 0xFFFFFF;
}

// Adds a plain component with given bounds and hands back the reference, so a test can move or
// hide the child later.
Ref<AA> child(AA* parent, Rectangle b) {
    auto c = make<AA>();
    c->setBounds(b);
    parent->add(c);
    return c;
}

// Counts the requests to close instead of closing anything, so the pop-ups stay in their pane and
// each further trigger can be measured by the counter.
struct Owner : AA, IW {
    int unpops = 0;
    void unpop() override { ++unpops; }
    void unpopAndFocus() override {}
};
// Keeps a plain pointer to its owner, which the test has to keep alive. Null, the initial value,
// stands for a pop-up without an owner.
struct Popup : AA, IX {
    AA* owner = nullptr;
    void setOwner(AA* o) override { owner = o; }
    AA* getOwner() override { return owner; }
};

struct Clip : IC {
    String text{""};
    bool enabled = true;
    void setUserClipboardText(const String& s) override { text = s; }
    String getUserClipboardText() override { return text; }
};
// Window that offers a clipboard of its own. The pointer it returns leads to a member, so it is
// good only while the frame lives. Disabling hides the clipboard by answering null but leaves its
// text in place.
struct ClipFrame : AC {
    Clip clip;
    IC* getUserClipboard() override { return clip.enabled ? &clip : nullptr; }
    void setUserClipboardEnabled(bool b) override { clip.enabled = b; }
};

// A root pane 200 x 150 with its panes laid out.
struct Pane {
    Ref<AB> ab = make<AB>();
    Pane() {
        ab->setBounds(0, 0, 200, 150);
        // Layout divides the size set just before, so the order matters; without this step the
        // panes would not yet have the bounds the tests count on.
        ab->validate();
    }
};
}  // namespace

TEST(ABPaint, ARequestLeavesOutWhatVisibleChildrenOfHigherPanesCover) {
    Pane p;
    AA* content = p.ab->getContentPane();
    const Rectangle area{0, 0, 100, 100};
    // Nothing above: the request is one piece.
    EXPECT_EQ(p.ab->uncoveredParts(content, area), std::vector<Rectangle>{area});
    // The list spans x 20 to 60 and y 30 to 50, an overlap of 40 x 20. The four parts come in a
    // fixed order and do not overlap: 2000 + 4000 + 1200 + 2000 is 9200, the 10000 pixels of the
    // area less the 800 covered.
    auto list = child(p.ab->getPopupPane(), {20, 30, 40, 20});
    // Left and right parts of full height, top and bottom parts as wide as the overlap.
    EXPECT_EQ(p.ab->uncoveredParts(content, area),
              (std::vector<Rectangle>{{0, 0, 20, 100}, {60, 0, 40, 100}, {20, 0, 40, 30}, {20, 50, 40, 50}}));
    // A list over the corner leaves two parts; one over the whole area leaves none.
    list->setBounds(80, 90, 50, 50);
    // Only the overlap counts, here 20 x 10 in the lower right corner. The right and bottom parts
    // would have no width or height and are dropped, leaving 8000 + 1800 = 9800 pixels.
    EXPECT_EQ(p.ab->uncoveredParts(content, area),
              (std::vector<Rectangle>{{0, 0, 80, 100}, {80, 0, 20, 90}}));
    list->setBounds(0, 0, 120, 120);
    EXPECT_TRUE(p.ab->uncoveredParts(content, area).empty());
    // Hidden children, and children kept out of layout and painting, cover nothing.
    list->setVisible(false);
    EXPECT_EQ(p.ab->uncoveredParts(content, area), std::vector<Rectangle>{area});
    list->setVisible(true);
    // A visible child can still be left out of painting, so visibility alone does not decide
    // whether it covers something.
    list->setDoNotLayout(true);
    EXPECT_EQ(p.ab->uncoveredParts(content, area), std::vector<Rectangle>{area});
    list->setDoNotLayout(false);
    // Only panes above count: the pop-up pane itself is covered by the menu pane, not by its own
    // children; the glass pane is painted whole whatever lies below it.
    auto menu = child(p.ab->getMenuPane(), {10, 10, 10, 10});
    // The menu child lies strictly inside the 30 x 30 request and splits it into four. The list,
    // still 120 x 120 in the pop-up pane itself, would leave nothing if a pane's own children
    // counted.
    EXPECT_EQ(p.ab->uncoveredParts(p.ab->getPopupPane(), {0, 0, 30, 30}).size(), 4u);
    EXPECT_EQ(p.ab->uncoveredParts(p.ab->getGlassPane(), area), std::vector<Rectangle>{area});
}

TEST(ABPaint, APaintRequestDoesNotOverdrawAnOpenPopup) {
    Pane p;
    p.ab->setWindowShowing(true);
    auto field = child(p.ab->getContentPane(), {10, 10, 100, 60});
    field->setBackground(Color(255, 0, 0));
    auto list = child(p.ab->getPopupPane(), {40, 30, 30, 20});
    auto img = RasterImage::create(200, 150);
    auto g = img->getGraphics();
    // Files the request; the image is reached only when the requests are processed with its
    // graphics below.
    field->repaintDirect();
    p.ab->processPaintRequests(*g);
    // The probes sit on the edge pixels to catch errors by one. The field ends at x 10 + 100 - 1 =
    // 109, and the list covers x 40 to 69, so 39 and 70 are the nearest columns still painted.
    // White marks pixels left untouched.
    struct Probe {
        int x, y, want;
    } probes[] = {
        {10, 10, 0xFF0000}, {109, 69, 0xFF0000},  // the field's corners
        {39, 40, 0xFF0000}, {70, 40, 0xFF0000},   // left and right of the list
        {50, 29, 0xFF0000}, {50, 50, 0xFF0000},   // above and below it
        {40, 30, 0xFFFFFF}, {69, 49, 0xFFFFFF},   // under the list: not painted
    };
    for (const auto& c : probes) EXPECT_EQ(rgb(img, c.x, c.y), c.want) << c.x << "," << c.y;
    // Wholly covered: the field is not painted at all.
    auto img2 = RasterImage::create(200, 150);
    auto g2 = img2->getGraphics();
    // The list now reaches beyond the field on every side, so no part is left to paint. A new
    // image is needed because the first already holds the red of the field.
    list->setBounds(0, 0, 150, 100);
    field->repaintDirect();
    p.ab->processPaintRequests(*g2);
    EXPECT_EQ(rgb(img2, 10, 10), 0xFFFFFF);
    EXPECT_EQ(rgb(img2, 109, 69), 0xFFFFFF);
}

TEST(ABFocus, RecordsOfGainLossDefaultAndTheLastFocusOutsideTheMenus) {
    Pane p;
    auto field = make<AA>(), item = make<AA>(), hidden = make<AA>();
    p.ab->getContentPane()->add(field);
    p.ab->getMenuPane()->add(item);
    // Focus events are handed to the components directly, so the records of the root pane move
    // without a window and without any real change of focus.
    field->processFocusEvent(AA::FOCUS_GAINED);
    EXPECT_EQ(p.ab->getLastNonMenuFocussed(), field.get());
    // A loss empties the current record and moves the component to the previous one; the next gain
    // fills the current record again.
    field->processFocusEvent(AA::FOCUS_LOST);
    EXPECT_EQ(p.ab->getCurrentFocussedRecord(), nullptr) << "no current focus between a loss and a gain";
    EXPECT_EQ(p.ab->getPreviousFocussedRecord(), field.get());
    item->processFocusEvent(AA::FOCUS_GAINED);
    EXPECT_EQ(p.ab->getCurrentFocussedRecord(), item.get());
    EXPECT_EQ(p.ab->getLastNonMenuFocussed(), field.get()) << "a focus in the menu pane is not recorded";
    AA* bar = p.ab->getMenuBar();
    auto title = make<AA>();
    bar->add(title, "P");
    title->processFocusEvent(AA::FOCUS_GAINED);
    EXPECT_EQ(p.ab->getLastNonMenuFocussed(), field.get()) << "nor one in the menu bar";
    hidden->setVisible(false);
    // An invisible component is refused as the default, and so is null below: both leave the
    // record on title. A visible one then replaces it.
    p.ab->setDefaultFirstFocus(hidden.get());
    EXPECT_EQ(p.ab->getCurrentFocussedRecord(), title.get());
    p.ab->setDefaultFirstFocus(nullptr);
    EXPECT_EQ(p.ab->getCurrentFocussedRecord(), title.get());
    p.ab->setDefaultFirstFocus(field.get());
    EXPECT_EQ(p.ab->getCurrentFocussedRecord(), field.get());
    EXPECT_FALSE(field->hasFocus()) << "only the record changes";
}

// The last component to gain the focus that takes typing stays recorded while the focus moves on
// to components that do not (a list, a check box), is replaced by the next one that does, and is
// gone with the component.
TEST(ABFocus, TheLastTypingFocusOutlastsFocusElsewhere) {
    // Component whose answer to takesTyping can be switched, to stand for both an editable field
    // and one that is shut.
    struct Typing : AA {
        bool typing = true;
        bool takesTyping() override { return typing; }
    };
    Pane p;
    auto field = make<Typing>(), other = make<Typing>(), shut = make<Typing>();
    auto list = make<AA>();
    shut->typing = false;
    for (const Ref<AA>& c : std::vector<Ref<AA>>{field, other, shut, list}) p.ab->getContentPane()->add(c);
    EXPECT_EQ(p.ab->getLastTypingFocussed(), nullptr);
    field->processFocusEvent(AA::FOCUS_GAINED);
    field->processFocusEvent(AA::FOCUS_LOST);
    list->processFocusEvent(AA::FOCUS_GAINED);
    // The two records part here: the general one follows the focus to the list, while the typing
    // one stays with the field.
    EXPECT_EQ(p.ab->getLastNonMenuFocussed(), list.get());
    EXPECT_EQ(p.ab->getLastTypingFocussed(), field.get()) << "a list takes no typing";
    shut->processFocusEvent(AA::FOCUS_GAINED);
    EXPECT_EQ(p.ab->getLastTypingFocussed(), field.get()) << "nor a field that is not editable";
    other->processFocusEvent(AA::FOCUS_GAINED);
    EXPECT_EQ(p.ab->getLastTypingFocussed(), other.get());
    p.ab->getContentPane()->remove(other.get());
    // Removal from the pane and this reset drop the last references, so the component dies. The
    // record turns null by itself, with no focus event, and does not fall back to the earlier
    // field.
    other = nullptr;
    EXPECT_EQ(p.ab->getLastTypingFocussed(), nullptr) << "held weakly";
}

TEST(ABMenuBar, ShownBarTakesItsRowAndAHiddenOneGivesItBack) {
    Pane p;
    AA* bar = p.ab->getMenuBar();
    ASSERT_NE(bar, nullptr) << "every root pane has its bar";
    // The height of 20 is what the content pane gives up: its top moves to y 20 and its height
    // falls from 150 to 130. The width of 10 has no effect on the pane.
    bar->setPreferredSize(10, 20);
    EXPECT_FALSE(bar->isVisible()) << "hidden until shown";
    p.ab->showMenuBar(false);
    p.ab->validate();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(p.ab->getContentPane()->getBounds(), (Rectangle{0, 0, 200, 150}));
    p.ab->showMenuBar(true);
    p.ab->validate();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(p.ab->getContentPane()->getBounds(), (Rectangle{0, 20, 200, 130}));
    p.ab->showMenuBar(false);
    p.ab->validate();
    EXPECT_EQ(p.ab->getContentPane()->getBounds(), (Rectangle{0, 0, 200, 150}));
    // The panes are listed from the lowest to the highest, the order that decides which covers
    // which. The menu bar is not one of them, as it takes a row of its own.
    const auto& panes = p.ab->getPanes();
    EXPECT_EQ(panes, (std::vector<AA*>{p.ab->getContentPane(), p.ab->getPopupPane(), p.ab->getMenuPane(),
                                       p.ab->getGlassPane()}));
}

TEST(ABWindow, WithoutAWindowTheDelegationsAnswerNothing) {
    Pane p;
    auto c = make<AA>();
    p.ab->getContentPane()->add(c);
    EXPECT_FALSE(p.ab->getCursor().has_value());
    EXPECT_FALSE(p.ab->isWaitCursor());
    EXPECT_FALSE(c->isWaitCursor());
    EXPECT_EQ(p.ab->getUserClipboard(), nullptr);
    EXPECT_EQ(c->getUserClipboard(), nullptr);
    // With no window to pass them to, both settings are dropped, not stored for later: the wait
    // cursor set here is not reported afterwards.
    p.ab->setUserClipboardEnabled(true);
    p.ab->setCursor(Cursor(Cursor::WAIT_CURSOR));
    EXPECT_FALSE(p.ab->isWaitCursor());
    EXPECT_EQ(make<AA>()->getUserClipboard(), nullptr) << "no root pane";
}

TEST(ABWindow, CursorWaitCursorAndUserClipboardComeFromTheWindow) {
    // An ordinary frame has no user clipboard, so the pointer found below must come from the
    // override in ClipFrame, passed on by the root pane to the component.
    auto plain = make<AC>();
    EXPECT_EQ(plain->getRootPane()->getUserClipboard(), nullptr);
    auto frame = make<ClipFrame>();
    AB* ab = frame->getRootPane();
    auto c = make<AA>();
    ab->getContentPane()->add(c);
    ASSERT_EQ(c->getUserClipboard(), &frame->clip);
    c->getUserClipboard()->setUserClipboardText(String("copied"));
    EXPECT_EQ(frame->clip.text, String("copied"));
    // The call travels from the root pane to the frame, which then answers null, and the component
    // sees the change at once because it asks anew each time.
    ab->setUserClipboardEnabled(false);
    EXPECT_EQ(c->getUserClipboard(), nullptr);
    EXPECT_EQ(ab->getCursor()->getType(), Cursor::DEFAULT_CURSOR);
    frame->setCursor(Cursor(Cursor::WAIT_CURSOR));
    EXPECT_TRUE(c->isWaitCursor());
    // Works in the other direction: a cursor set on the root pane lands on the frame and ends the
    // wait state.
    ab->setCursor(Cursor(Cursor::N_RESIZE_CURSOR));
    EXPECT_EQ(frame->getCursor().getType(), Cursor::N_RESIZE_CURSOR);
    EXPECT_FALSE(ab->isWaitCursor());
    frame->dispose();
    plain->dispose();
    // Empties the shared queue so that nothing posted by this test is dispatched during a later
    // one.
    EventQueue::getSystemEventQueue().dispatchPending();
}

TEST(ABWindow, BeepsSoundOnlyWhileAllowed) {
    Pane p;
    auto c = make<AA>();
    p.ab->getContentPane()->add(c);
    // The counter is shared by the whole process, so it has to start from zero here.
    HeadlessScreen::resetBeepCount();
    EventQueue& q = EventQueue::getSystemEventQueue();
    c->doBeep();
    p.ab->doBeep(1, 2);
    // Beeps go through the event queue and are counted only once it has been dispatched: one from
    // the component and one from the root pane make 2.
    q.dispatchPending();
    EXPECT_EQ(HeadlessScreen::beepCount(), 2);
    // The switch belongs to the root pane but silences its components as well.
    p.ab->setBeepAllowed(false);
    c->doBeep();
    q.dispatchPending();
    EXPECT_EQ(HeadlessScreen::beepCount(), 2);
}

TEST(ABPopups, OwnersThatCanCloseTheirPopupsAreAskedOnDropDeactivationAndResize) {
    Pane p;
    auto owner = make<Owner>();
    auto plainOwner = make<AA>();
    p.ab->getContentPane()->add(owner);
    // Together with the plain component added below, these cover the four cases: an owner that can
    // close, no owner, an owner that is no IW, and a child that is no pop-up at all. The last
    // three must be passed over without error.
    auto list = make<Popup>(), orphan = make<Popup>(), foreign = make<Popup>();
    list->setOwner(owner.get());
    foreign->setOwner(plainOwner.get());
    for (const Ref<Popup>& x : {list, orphan, foreign}) p.ab->getPopupPane()->add(x, AA::NOLAYOUT);
    p.ab->getPopupPane()->add(make<AA>(), AA::NOLAYOUT);
    owner->dropPopups();
    EXPECT_EQ(owner->unpops, 1) << "only the pop-up whose owner is an IW";
    p.ab->windowActivated(false);
    EXPECT_EQ(owner->unpops, 2);
    // Activation closes nothing; losing it does.
    p.ab->windowActivated(true);
    EXPECT_EQ(owner->unpops, 2);
    // The pane already measures 200 x 150, so nothing has changed; the width of 220 further down
    // is a real resize.
    p.ab->windowResized(200, 150);
    EXPECT_EQ(owner->unpops, 2) << "the same size closes nothing";
    p.ab->windowResized(220, 150);
    EXPECT_EQ(owner->unpops, 3);
    EXPECT_EQ(p.ab->getPopupPane()->getComponentCount(), 4) << "unpop decides what leaves the pane";
}
