// tests/toolkit/controls/widget_gallery_test.cpp - the widget gallery against its reference picture.
#include "tests/harness/widget_gallery.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace harness;

// Builds the widget gallery, lets the window go idle and reads focus, selection, hover and a few
// pixels before comparing the whole picture. The single pixels tie a colour to one widget's state,
// which a picture mismatch alone would not.
TEST(WidgetGallery, MatchesItsReferencePicture) {
    WidgetHarness h(kGalleryWidth, kGalleryHeight);
    Gallery g = buildWidgetGallery(*h.frame());
    h.idle();
    // The states themselves, independent of the picture.
    EXPECT_TRUE(g.focused->hasFocus());
    EXPECT_EQ(g.focused->getSelectionStart(), 10);
    EXPECT_EQ(g.focused->getSelectionEnd(), 15);
    EXPECT_TRUE(g.hover->isMouseOver());
    Ref<IH> ih = h.rootPane()->getIH();
    // Character 12 lies inside the selection from 10 to 15, so the left inset plus tabAt(12) gives
    // a column within the band.
    EXPECT_EQ(h.pixel(g.focused->getInsets().left + g.focused->tabAt(12), 16, g.focused.get()),
              ih->getPrimary2().getRGB() & 0xFFFFFF)
        << "the selection band";
    EXPECT_EQ(h.pixel(90, 4, g.noted.get()), 0xCCFFCC) << "the noted colour";
    EXPECT_EQ(h.pixel(100, 4, g.readOnly.get()), ih->getOffWhite().getRGB() & 0xFFFFFF);
    EXPECT_EQ(h.pixel(3, 3, g.hover.get()), ih->getPrimary2().getRGB() & 0xFFFFFF) << "hover";
    EXPECT_EQ(h.pixel(3, 3, g.pending.get()), 0xCCFFCC) << "pending while enabled";
    EXPECT_TRUE(matchesPicture(h.snapshot(), "toolkit/widget_gallery.png"));
}
