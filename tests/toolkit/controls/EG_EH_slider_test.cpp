// tests/toolkit/controls/EG_EH_slider_test.cpp - slider steps and ranges, keys, clicks, drags and the slim
// form.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/controls/EG_slider.h"
#include "toolkit/controls/EH_scale_slider.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using toolkit_test::errorText;

TEST(EG, SetValuesNormalisesRangeAndSteps) {
    struct Case {
        int min, max, major, minor;
        int emin, emax, eminor, eminor1, emajor1;
    } cases[] = {
        {50, 150, 50, 10, 50, 150, 10, 50, 50}, {-5, 20, 10, 4, 0, 20, 5, 0, 0},
        {30, 10, 10, 5, 10, 30, 5, 10, 10},     {0, 100, 10, 3, 0, 100, 3, 0, 0},
        {5, 7, 10, 5, 5, 7, 5, 5, -1},          {0, 10, 5, 20, 0, 10, 0, -1, 0},
        {0, 10, 0, 0, 0, 10, 0, -1, -1},        {4, 4, 1, 1, 4, 4, 1, 4, 4},
    };
    for (const auto& c : cases) {
        EG eg(c.min, c.max, c.major, c.minor);
        EXPECT_EQ(eg.getMinimum(), c.emin) << c.min << ".." << c.max;
        EXPECT_EQ(eg.getMaximum(), c.emax);
        EXPECT_EQ(eg.getMinorStep(), c.eminor) << c.major << "/" << c.minor;
        EXPECT_EQ(eg.getFirstMinor(), c.eminor1);
        EXPECT_EQ(eg.getFirstMajor(), c.emajor1);
    }
}

TEST(EG, DegenerateStepsRangesAndWidthsPaintAndMoveWithoutTrapping) {
    WidgetHarness h(400, 100);
    struct Case {
        int min, max, major, minor, width;
    } cases[] = {{0, 10, 0, 0, 200},
                 {3, 3, 1, 1, 200},
                 {0, 100, 10, 5, 0},
                 {0, 2000000000, 1, 1, 300},
                 {0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        auto eg = h.place(make<EG>(c.min, c.max, c.major, c.minor), 0, 0, c.width, 60);
        eg->setValue(c.max);
        h.focus();
        h.key(KeyEvent::VK_LEFT);
        h.key(KeyEvent::VK_END);
        h.click(c.width / 2, 10);
        h.drag(c.width, 10);
        h.release(c.width, 10);
        eg->repaintDirect();
        h.idle();
        EXPECT_GE(eg->getValue(), eg->getMinimum());
        EXPECT_LE(eg->getValue(), eg->getMaximum());
        Dimension d = eg->getPreferredSize();
        EXPECT_GE(d.width, 0);
        h.content()->remove(eg.get());
    }
}

TEST(EG, KeysClicksAndDragsTellTheReceivers) {
    WidgetHarness h(400, 100);
    auto eg = h.place(make<EG>(50, 150, 50, 10), 10, 10, 300, 60);
    auto rec = make<SignalRecorder>();
    eg->addGenericReceiver(rec.get());
    eg->addGenericReceiver(rec.get());
    EXPECT_EQ(eg->getThick(), 6) << "96 dpi / 12, at most 6";
    int w = eg->innerWidth();
    Insets in = eg->getInsets();
    EXPECT_EQ(in.left, FB::getStringWidth(String("150"), eg->getFont()) / 2 + 1);
    Dimension d = eg->getPreferredSize();
    EXPECT_EQ(d.width, 2 * FB::getStringWidth(String("150"), eg->getFont()) * 3 + in.left + in.right);

    h.focus();
    EXPECT_FALSE(h.keyDown(KeyEvent::VK_HOME)) << "already at the start: unconsumed";
    EXPECT_TRUE(h.keyDown(KeyEvent::VK_END));
    EXPECT_EQ(eg->getValue(), 150);
    EXPECT_EQ(eg->getThumbPosition(), w);
    EXPECT_FALSE(h.keyDown(KeyEvent::VK_END));
    EXPECT_TRUE(h.keyDown(KeyEvent::VK_ESCAPE));
    EXPECT_EQ(eg->getThumbPosition(), w / 2);
    EXPECT_FALSE(h.keyDown(KeyEvent::VK_ESCAPE));
    EXPECT_FALSE(h.keyDown(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK));
    EXPECT_TRUE(h.keyDown(KeyEvent::VK_UP));
    EXPECT_EQ(eg->getThumbPosition(), w / 2);
    EXPECT_TRUE(h.keyDown(KeyEvent::VK_RIGHT));
    EXPECT_EQ(eg->getThumbPosition(), w / 2 + 1);
    EXPECT_EQ(rec->codes(), (std::vector<int>{-1, -1, -1})) << "held once; End, Escape, Right";

    rec->clear();
    int t = eg->getThick();
    int trackY = in.top + t + t / 2;
    int pos = eg->getThumbPosition();
    h.click(in.left + pos + 3 * t, trackY);
    EXPECT_EQ(eg->getThumbPosition(), pos + 1) << "a click right of the thumb steps a pixel";
    pos = eg->getThumbPosition();
    h.click(in.left + pos, trackY);
    EXPECT_EQ(eg->getThumbPosition(), pos) << "a click on the thumb moves nothing";
    EXPECT_EQ(rec->codes().size(), 2u) << "the step, then the end of the press's drag";

    rec->clear();
    h.press(in.left + pos, in.top + t);
    EXPECT_TRUE(eg->isValueChanging());
    h.drag(in.left + pos + 1, in.top + t);
    EXPECT_TRUE(rec->log.empty() || eg->getValue() != 100) << "same value: nobody told";
    h.drag(in.left + w, in.top + t);
    EXPECT_EQ(eg->getValue(), 150);
    h.drag(in.left + w + 200, in.top + t);
    EXPECT_FALSE(eg->isValueChanging()) << "leaving the slider ends the drag";
    size_t told = rec->log.size();
    h.release(in.left + w + 200, in.top + t);
    EXPECT_EQ(rec->log.size(), told) << "the drag was told its end on leaving";
    EXPECT_EQ(errorText([&] { eg->add(make<AA>()); }), "EG cannot have children");
}

TEST(EH, ScaleOnlyStepsOnUpAndDownAndNeverDrags) {
    WidgetHarness h(400, 100);
    auto eh = h.place(make<EH>(0, 1000, 500, 100), 10, 10, 300, 60);
    auto rec = make<SignalRecorder>();
    eh->addGenericReceiver(rec.get());
    EXPECT_EQ(eh->getPreferredSize(), (Dimension{0, 0}));
    h.focus();
    h.key(KeyEvent::VK_UP);
    h.key(KeyEvent::VK_UP);
    EXPECT_EQ(eh->getThumbPosition(), 2);
    EXPECT_GT(eh->getValue(), 0);
    size_t told = rec->log.size();
    EXPECT_EQ(told, 2u) << "each pixel is more than one value here";
    h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(eh->getThumbPosition(), 1);
    h.press(5, 5);
    EXPECT_FALSE(eh->isValueChanging());
    EXPECT_EQ(errorText([&] { eh->add(make<AA>()); }), "EH cannot have children");
}
