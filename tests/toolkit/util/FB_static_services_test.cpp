// tests/toolkit/util/FB_static_services_test.cpp - font widths through the metrics table and the shared lock.
#include "toolkit/util/FB_static_services.h"

#include <gtest/gtest.h>

#include <thread>

#include "buffer_test_support.h"
#include "mono_font.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

using namespace vexomir;
using namespace vexomir::testsupport;

TEST(FB, WidthsAreThoseOfThePlatformMetrics) {
    Font font(String("Dialog"), Font::PLAIN, 14);
    FontMetrics fm(font);
    CharArray text = chars("Whitfield, Mary");
    EXPECT_EQ(FB::getCharWidth(u'W', font), fm.charWidth(u'W'));
    EXPECT_EQ(FB::getCharsWidth(text, font), fm.charsWidth(text, 0, text.length()));
    EXPECT_EQ(FB::getCharsWidth(text, 5, 4, font), fm.charsWidth(text, 5, 4));
    // Equal fonts made apart share one table entry.
    EXPECT_EQ(FB::getFM(font).getFont(), FB::getFM(Font(String("Dialog"), Font::PLAIN, 14)).getFont());
    EXPECT_TRUE(FB::getFM(Font()).isNull());

    // A null font measures as 0, whereas null text with a real font is an error. Callers can
    // measure before a font has been set, but not without text.
    EXPECT_EQ(FB::getCharWidth(u'm', Font()), 0);
    EXPECT_EQ(FB::getCharsWidth(text, Font()), 0);
    EXPECT_THROW(FB::getCharsWidth(CharArray(), font), NullError);
    // The range of 5 from position 1 runs past the two characters and is refused, not cut short.
    EXPECT_THROW(FB::getCharsWidth(chars("ab"), 1, 5, font), IndexError);

    BJ b(64);
    b.append("Mary").append(u'x', 20).setLength(4);  // stale chars past the text are not measured
    EXPECT_EQ(b.getCharsWidth(font), FB::getCharsWidth(chars("Mary"), font));
    EXPECT_EQ(BZ().getCharsWidth(font), 0);
    EXPECT_EQ(b.getCharsWidth(Font()), 0);
}

TEST(FB, TheLockIsReleasedWhenAMeasurementFails) {
    // The bad offset makes the measurement throw while the lock is held.
    EXPECT_THROW(FB::getCharsWidth(chars("ab"), -1, 2, monoFont()), IndexError);
    bool locked = false;
    // The check needs a second thread: the mutex is recursive, so this thread could lock it again
    // even if it had been left locked.
    std::thread other([&] {
        locked = FB::lock().try_lock();
        // Only the thread that took the mutex may unlock it, so this has to happen here and not
        // after the join.
        if (locked) FB::lock().unlock();
    });
    other.join();
    EXPECT_TRUE(locked);
}

TEST(FB, ClipboardTextAndTheUnlockedEventQueue) {
    FB::setClipboardContents(String("Mary Whitfield"));
    EXPECT_EQ(FB::getClipboardContents(), String("Mary Whitfield"));
    FB::setClipboardContents(String());
    // A null String empties the clipboard, and it reads back as an empty string, not as null.
    EXPECT_EQ(FB::getClipboardContents(), String(""));
    // The event queue is handed out while another thread holds the services' lock.
    std::lock_guard<std::recursive_mutex> held(FB::lock());
    EventQueue* q = nullptr;
    std::thread other([&] { q = &FB::getSystemEventQueue(); });
    // If getSystemEventQueue() waited for the lock, this join would never return: such a mistake
    // shows as a hang, not as a failed check.
    other.join();
    EXPECT_EQ(q, &EventQueue::getSystemEventQueue());
}

TEST(FB, ImagesOfMissingFilesAreBrokenNotFailures) {
    auto img = FB::getImage(String("/tmp/no/such/picture.png"));
    ASSERT_NE(img, nullptr);
    // The caller gets an image object even when the file is missing; a width of -1 marks it as
    // unusable.
    EXPECT_EQ(img->getWidth(), -1);
    EXPECT_GT(FB::getScreenResolution(), 0);
    EXPECT_GT(FB::getScreenSize().width, 0);
}
