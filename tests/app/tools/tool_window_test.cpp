// tests/app/tools/tool_window_test.cpp - the tool window frame: titles, sizes, menus, deferred show, closing.
#include "app/tools/tool_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/services/frame_metrics.h"
#include "platform/event/event_queue.h"
#include "tests/app/tools/tool_fixture.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/core/CA_panel.h"

using namespace stirpola;
using namespace vexomir;

namespace {

// A tool window as a subclass builds one: column layout, a menu bar, a component with "G".
class SampleWindow : public ToolWindow, public IL {
public:
    SampleWindow(int id, ToolClose rule, bool pack = false)
        : ToolWindow(id, numberedTitle(id, String("Sample")), rule) {
        useColumnLayout();
        menu = addMenu(String("Window"), u'W');
        item = addItem(*menu, String("Close"), u'C', this);
        off = addItem(*menu, String("Save"), u'S', this, false);
        check = addCheck(*menu, String("Marks"), u'M', this);
        a = addRadio(*menu, group, String("Append"), u'A', this);
        b = addRadio(*menu, group, String("Replace"), u'R', this);
        endMenus();
        body = make<CA>();
        body->setPreferredSize(Dimension(200, 100));
        rp()->getContentPane()->add(body, Constraint("G"));
        finishFrame(pack);
    }
    const char* className() const override { return "SampleWindow"; }
    void menuSignalled(Object* source, const String&) override {
        heard.push_back(source);
        if (source == item.get()) postClosing();
    }
    bool mayShow() override { return allowShow; }
    void beforeShow() override { shows++; }
    void beforeClose() override { closes++; }
    using ToolWindow::menuBar;
    using ToolWindow::rp;
    Ref<DC> menu;
    Ref<DD> item, off;
    Ref<DE> check;
    DH group;
    Ref<DF> a, b;
    Ref<CA> body;
    std::vector<Object*> heard;
    bool allowShow = true;
    int shows = 0, closes = 0;
};

using tooltest::idle;

void closeBox(Window& w) {
    w.postEvent(make<WindowEvent>(&w, WindowEvent::WINDOW_CLOSING));
    idle();
}

TEST(ToolWindowTest, TitlesIdsAndSizes) {
    EXPECT_EQ(ToolWindow::numberedTitle(7, String("Pad")).toUtf8(), "Stirpola Window 7  Pad");
    EXPECT_EQ(ToolWindow::numberedTitle(12, String("Clipboard Viewer")).toUtf8(),
              "Stirpola Window 12  Clipboard Viewer");
    auto w = make<SampleWindow>(3, ToolClose::Dispose);
    EXPECT_EQ(w->getTitle().toUtf8(), "Stirpola Window 3  Sample");
    EXPECT_EQ(w->getWindowId(), 3);
    EXPECT_FALSE(w->isVisible()) << "the constructor never shows the window";
    // The default sizes of the table, on an odd screen so the remainders are dropped.
    int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    FrameMetrics::screenWidth = 1279;
    FrameMetrics::screenHeight = 1023;
    struct Case {
        int wn, wd, wp, hn, hd, w, h;
    } cases[] = {{3, 4, 9, 3, 4, 968, 767},
                 {3, 4, 0, 2, 3, 959, 682},
                 {1, 2, 0, 1, 2, 639, 511},
                 {4, 10, 0, 1, 3, 511, 341}};
    for (const Case& c : cases) {
        w->sizeFromScreen(c.wn, c.wd, c.wp, c.hn, c.hd);
        EXPECT_EQ(w->getWidth(), c.w);
        EXPECT_EQ(w->getHeight(), c.h);
    }
    w->centreOnScreen();
    EXPECT_EQ(w->getX(), (1279 - 511) / 2);
    EXPECT_EQ(w->getY(), (1023 - 341) / 2);
    FrameMetrics::screenWidth = W;
    FrameMetrics::screenHeight = H;
    // Packed: the size its contents ask for (at least the body's).
    auto p = make<SampleWindow>(4, ToolClose::Dispose, true);
    EXPECT_GE(p->getWidth(), 200);
    EXPECT_GE(p->getHeight(), 100);
    w->dispose();
    p->dispose();
}

TEST(ToolWindowTest, MenusInOrderWithTheirReceiver) {
    auto w = make<SampleWindow>(2, ToolClose::HideOnly);
    DB* bar = w->menuBar();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(w->off->isEnabled());
    EXPECT_TRUE(w->item->isEnabled());
    // Radio items of one group: selecting one deselects the other.
    w->a->setSelected(true);
    w->b->setSelected(true);
    EXPECT_FALSE(w->a->isSelected());
    EXPECT_TRUE(w->b->isSelected());
    w->check->setSelected(true);
    EXPECT_FALSE(w->heard.empty());
    EXPECT_EQ(w->heard.back(), w->check.get());
    w->dispose();
}

TEST(ToolWindowTest, DeferredShowRunsAfterQueuedEvents) {
    auto w = make<SampleWindow>(5, ToolClose::Dispose);
    w->showLater();
    EXPECT_FALSE(w->isVisible());
    idle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->shows, 1);
    w->setVisible(false);
    w->invokeIP(2);  // other values do nothing
    EXPECT_FALSE(w->isVisible());
    w->allowShow = false;  // a window that may not show now (the clipboard viewer's option off)
    w->showLater();
    idle();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->shows, 1);
    w->dispose();
}

TEST(ToolWindowTest, CloseRules) {
    // Dispose: hidden and disposed after its own step.
    auto d = make<SampleWindow>(6, ToolClose::Dispose);
    d->setVisible(true);
    closeBox(*d);
    EXPECT_EQ(d->closes, 1);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->isDisplayable());
    // HideOnly: hidden, shown again with the same contents.
    auto h = make<SampleWindow>(7, ToolClose::HideOnly);
    h->setVisible(true);
    closeBox(*h);
    EXPECT_FALSE(h->isVisible());
    EXPECT_TRUE(h->isDisplayable());
    h->setVisible(true);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->body->getParent(), h->rp()->getContentPane());
    // Stay: the close control leaves it on the screen.
    auto s = make<SampleWindow>(8, ToolClose::Stay);
    s->setVisible(true);
    closeBox(*s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->closes, 1);
    // A window's own "Close" posts the closing event: it closes as by its close control.
    h->setVisible(true);
    h->postClosing();
    EXPECT_TRUE(h->isVisible());
    idle();
    EXPECT_FALSE(h->isVisible());
    h->dispose();
    s->dispose();
}

TEST(ToolWindowTest, ClosingWhileTheLastOwnerLetsGo) {
    // A registry that drops the window in its own closing listener: the window survives its
    // closing step.
    struct Registry : WindowListener {
        Ref<SampleWindow> held;
        void windowClosing(WindowEvent&) override { held = nullptr; }
    } reg;
    {
        auto w = make<SampleWindow>(9, ToolClose::Dispose);
        w->addWindowListener(&reg);
        reg.held = w;
        w->setVisible(true);
    }
    closeBox(*reg.held);
    idle();
    EXPECT_FALSE(reg.held);
}

}  // namespace
