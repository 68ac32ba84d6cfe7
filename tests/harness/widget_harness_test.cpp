// tests/harness/widget_harness_test.cpp - the harness itself: picture failures, virtual time, input routing.
#include "tests/harness/widget_harness.h"

#include <filesystem>

#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "tests/harness/text_fit.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/text/CM_display_field.h"

using namespace harness;

namespace {
// A component that logs its mouse and key events and paints itself in one colour.
struct Probe : AA {
    // Mouse entries read id@x,y, then "x" and the click count; key entries read "k", the id, ":"
    // and the key code. Both go into one list, so their order can be checked.
    std::vector<std::string> log;
    Probe() {
        enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK |
                     AWTEvent::KEY_EVENT_MASK | AWTEvent::FOCUS_EVENT_MASK);
    }
    bool isFocusTraversable() override { return true; }
    void processMouseEvent(MouseEvent& e) override {
        log.push_back(std::to_string(e.getID()) + "@" + std::to_string(e.getX()) + "," +
                      std::to_string(e.getY()) + "x" + std::to_string(e.getClickCount()));
    }
    // Logged through the same method, so moves and drags stand in sequence with presses and
    // releases.
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }
    void processKeyEvent(KeyEvent& e) override {
        log.push_back("k" + std::to_string(e.getID()) + ":" + std::to_string(e.getKeyCode()));
        // Only the press is consumed, which gives the routing test one key event answered with
        // true and one with false.
        if (e.getID() == KeyEvent::KEY_PRESSED) e.consume();
    }
    void paintBody(Graphics& g) override {
        // 10, 200, 30 is 0x0AC81E, the value the pixel check expects.
        g.setColor(Color(10, 200, 30));
        g.fillRect(0, 0, getWidth(), getHeight());
    }
};
}  // namespace

TEST(WidgetHarness, RoutesInputInWidgetCoordinatesAndProbesPixels) {
    WidgetHarness h(120, 80);
    auto p = h.place(make<Probe>(), 20, 10, 40, 30);
    h.click(5, 6, 2);
    // The harness sends a move, a press, a release and a click; the entered event (504) is added
    // on the way, before the move (503), as the pointer reaches the probe. The move has click
    // count 0, the button events the 2 asked for. The point reads 5,6 again although it was posted
    // in window coordinates.
    EXPECT_EQ(p->log,
              (std::vector<std::string>{"504@5,6x0", "503@5,6x0", "501@5,6x2", "502@5,6x2", "500@5,6x2"}));
    p->log.clear();
    // Key events go to the component with the focus, so the probe must have it first.
    h.focus();
    EXPECT_TRUE(h.keyDown(KeyEvent::VK_A));
    EXPECT_FALSE(h.keyUp(KeyEvent::VK_A));
    EXPECT_EQ(h.pixel(0, 0), 0x0AC81E);
    // One pixel left of the probe the background shows, which proves that the probe's left edge is
    // where place() put it.
    EXPECT_EQ(h.pixel(-1, 0), h.rootPane()->getIH()->getSecondary3().getRGB() & 0xFFFFFF);
    EXPECT_EQ(h.snapshot(p.get())->getWidth(), 40);
}

TEST(WidgetHarness, AdvanceRunsTimersAtTheirVirtualTimes) {
    WidgetHarness h;
    std::vector<int64_t> at;
    EventQueue::getSystemEventQueue().scheduleTimer(250, [&] { at.push_back(TickClock::now()); });
    EventQueue::getSystemEventQueue().scheduleTimer(450, [&] { at.push_back(TickClock::now()); });
    h.advance(300);
    // The recorded time is the due time, 250, and not the 300 at which advance() ends; the timer
    // for 450 still waits.
    EXPECT_EQ(at, (std::vector<int64_t>{250}));
    // Time goes on from 300 to 500, so the second timer falls due at 450 and the first does not
    // run again.
    h.advance(200);
    EXPECT_EQ(at, (std::vector<int64_t>{250, 450}));
}

TEST(WidgetHarness, PictureMismatchWritesTheActualAndTheDifference) {
    // Writing references would overwrite the one this test compares against.
    if (std::getenv("STIRPOLA_UPDATE_PICTURES")) GTEST_SKIP() << "references are being written";
    auto img = RasterImage::create(8, 8);
    ::testing::AssertionResult missing = matchesPicture(img, "toolkit/no-such-reference.png");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("reference picture missing"), std::string::npos);
    // A picture unlike the stored reference: both files written, named in the message.
    std::string ref = std::string(STIRPOLA_TEST_DATA) + "/toolkit/frame_split.png";
    auto want = RasterImage::read(String(ref));
    // The size has to equal the reference's: otherwise the check would stop at the sizes, with no
    // pixel count and no difference picture.
    auto other = RasterImage::create(want->getWidth(), want->getHeight());
    ::testing::AssertionResult r = matchesPicture(other, "toolkit/frame_split.png");
    EXPECT_FALSE(r);
    std::string msg = r.message();
    EXPECT_NE(msg.find("pixels differ"), std::string::npos) << msg;
    auto dir = std::filesystem::current_path() / "picture-failures";
    // The slash of the reference name has become an underscore.
    EXPECT_TRUE(std::filesystem::exists(dir / "toolkit_frame_split-actual.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "toolkit_frame_split-diff.png"));
    // The counterpart: the reference compared with itself passes, so the failure above came from
    // the pixels.
    EXPECT_TRUE(matchesPicture(want, "toolkit/frame_split.png"));
}

TEST(TextFit, ListsTextPastWhatShowsOfItsComponent) {
    WidgetHarness h;
    auto box = make<CA>();
    h.place(box, 10, 10, 300, 120);
    auto fits = make<CM>(String("Surname"));
    auto narrow = make<CM>(String("A caption far too long for its box"));
    auto right = make<CM>(String("Counts: 123"), CM::RIGHT, CM::TOP);
    auto button = make<CP>(String("Delete Everything"), 1, u'\0', true);
    auto outside = make<CM>(String("Half out"));
    for (const Ref<AA>& c : std::vector<Ref<AA>>{fits, narrow, right, button, outside}) box->add(c);
    fits->setBounds(0, 0, 200, 20);
    narrow->setBounds(0, 20, 60, 20);
    right->setBounds(0, 40, 30, 20);
    button->setBounds(0, 60, 40, 24);
    outside->setBounds(270, 90, 100, 20);  // the panel shows only its first 30 pixels
    // The children were added after place() had walked the theme, so the walk runs again before
    // their text is measured.
    h.retheme();
    std::vector<TextCut> cuts = textCuts(box.get());
    std::vector<std::string> texts;
    for (auto& c : cuts) texts.push_back(c.text);
    // "Surname" fits its 200 pixels and is missing; the others come in the order they were added.
    EXPECT_EQ(texts, (std::vector<std::string>{"A caption far too long for its box", "Counts: 123",
                                               "Delete Everything", "Half out"}))
        << describe(cuts);
    // In the label's own coordinates: the box is 300 wide and the label starts at 270, so 30
    // pixels show.
    EXPECT_EQ(cuts[3].shownRight, 30);
}

// A panel of captions that a scroll pane's bar moves.
struct ScrolledPanel : CA, IG {
    // Only the vertical bar is kept and the horizontal one is answered as null, so the panel
    // counts as scrolled up and down only.
    IF* y = nullptr;
    void setScrollerX(IF*) override {}
    void setScrollerY(IF* bar) override { y = bar; }
    IF* getScrollerX() override { return nullptr; }
    IF* getScrollerY() override { return y; }
    int getUnitIncrement(int, int) override { return 10; }
    Dimension getPortalPreferredSize() override { return getPreferredSize(); }
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}
};

// Below the portal of a vertical bar is not cut (the bar brings it up); past its own width still is.
TEST(TextFit, ScrolledContentIsCutOnlyAcrossItsBar) {
    WidgetHarness h;
    auto content = make<ScrolledPanel>();
    // Taller than the pane's 120, so a caption at 250 lies below what shows until the bar is
    // moved.
    content->setPreferredSize(260, 300);
    auto below = make<CM>(String("Further down"));
    auto narrow = make<CM>(String("A caption far too long for its box"));
    content->add(below);
    content->add(narrow);
    auto pane = make<EM>(content, false, true);
    h.place(pane, 10, 10, 300, 120);
    h.retheme();
    pane->validate();
    // Set after the theme walk and the layout, so these bounds stand as given when the text is
    // measured.
    below->setBounds(0, 250, 200, 20);
    narrow->setBounds(0, 0, 60, 20);
    std::vector<TextCut> cuts = textCuts(pane.get());
    // An assertion that ends the test, since the next line reads the first entry.
    ASSERT_EQ(cuts.size(), 1u) << describe(cuts);
    EXPECT_EQ(cuts[0].text, "A caption far too long for its box");
    // The same captions in a panel with no bar: the lower one is cut below.
    auto plain = make<CA>();
    h.place(plain, 10, 140, 300, 120);
    auto alone = make<CM>(String("Further down"));
    plain->add(alone);
    // The caption's lower edge, 110 + 20 = 130, lies past the panel's height of 120, and here no
    // bar can bring it up.
    alone->setBounds(0, 110, 200, 20);
    h.retheme();
    cuts = textCuts(plain.get());
    ASSERT_EQ(cuts.size(), 1u) << describe(cuts);
    EXPECT_TRUE(cuts[0].below);
}

TEST(SignalRecorder, LogsEachKindWithItsSource) {
    auto r = make<SignalRecorder>();
    // The log keeps bare pointers to the source, so this object must outlive the comparisons
    // below.
    Object src;
    r->genericSignalled(&src, IR::TEXT_CHANGED);
    r->actionSignalled(&src, IT::ENTER);
    r->menuSignalled(&src, String("Open"));
    // Plain numbers on purpose: they hold the values of the two constants fixed. The menu signal
    // has no code and is logged as 0.
    EXPECT_EQ(r->codes(), (std::vector<int>{11, 15, 0}));
    EXPECT_EQ(r->log[2], (Signal{&src, 'L', 0, "Open"}));
}
