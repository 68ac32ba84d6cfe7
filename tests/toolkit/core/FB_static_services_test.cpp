// tests/toolkit/core/FB_static_services_test.cpp - font widths through the metrics table and the shared lock.
#include "toolkit/core/FB_static_services.h"

#include <gtest/gtest.h>

#include <thread>

#include "../util/buffer_test_support.h"
#include "../util/fixed_width_font.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {
// Measures text through a metrics source that the tests install, and checks that the shared lock
// survives a failing measurement. The source is static state of FB, so it outlasts the test that
// set it unless replaced. One source serves fixed widths and counts its calls; the other returns
// metrics that throw.
struct FailingMetrics : FB::Metrics {
    int charWidth(char16_t) override { throw RuntimeError("no glyph"); }
    int charsWidth(const char16_t*, int) override { throw RuntimeError("no glyph"); }
};
}  // namespace

TEST(FB, WidthsComeFromMetricsObtainedOncePerFont) {
    int made = 0;
    FB::setMetricsSource([&made](const Ref<Object>& f) -> Ref<FB::Metrics> {
        made++;
        auto m = std::make_shared<FixedWidthMetrics>();
        m->font = std::dynamic_pointer_cast<FixedWidthFont>(f);
        // The cast leaves a null font for any other kind of object, and a null result then stands
        // for a font without metrics.
        return m->font ? m : nullptr;
    });
    auto font = make<FixedWidthFont>();
    font->width = 7;
    font->special[u'i'] = 3;
    EXPECT_EQ(FB::getCharWidth(u'm', font), 7);
    // 7 + 3 + 7 = 17; the next call takes two chars from index 1, "im", for 3 + 7 = 10.
    EXPECT_EQ(FB::getCharsWidth(chars("mim"), font), 17);
    EXPECT_EQ(FB::getCharsWidth(chars("mimi"), 1, 2, font), 10);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(FB::getFM(font) == FB::getFM(font));

    EXPECT_EQ(FB::getCharWidth(u'm', nullptr), 0);
    EXPECT_EQ(FB::getCharsWidth(chars("mim"), nullptr), 0);
    EXPECT_THROW(FB::getCharsWidth(CharArray(), font), NullError);
    EXPECT_THROW(FB::getCharsWidth(chars("ab"), 1, 5, font), IndexError);
    EXPECT_EQ(FB::getCharWidth(u'm', make<Object>()), 0);  // a font the source has no metrics for

    BJ b(64);
    b.append("mim").append(u'x', 20).setLength(3);  // stale chars past the text are not measured
    // Measuring the whole buffer instead of the text would add 20 * 7 for the cut-off x chars.
    EXPECT_EQ(b.getCharsWidth(font), 17);
    BZ z;
    EXPECT_EQ(z.getCharsWidth(font), 0);
    FB::setMetricsSource(nullptr);  // the source above refers to this test's locals
}

TEST(FB, TheLockIsReleasedWhenAMeasurementFails) {
    FB::setMetricsSource([](const Ref<Object>&) -> Ref<FB::Metrics> { return std::make_shared<FailingMetrics>(); });
    auto font = make<Object>();
    EXPECT_THROW(FB::getCharWidth(u'a', font), RuntimeError);
    EXPECT_THROW(FB::getCharsWidth(chars("ab"), font), RuntimeError);
    bool locked = false;
    // Probing from a second thread makes a lock still held by this one count as taken, even if it
    // lets its owner in again.
    std::thread other([&] {
        locked = FB::lock().try_lock();
        if (locked) FB::lock().unlock();
    });
    other.join();
    EXPECT_TRUE(locked);
}
