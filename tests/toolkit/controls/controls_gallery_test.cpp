// tests/toolkit/controls/controls_gallery_test.cpp - the controls gallery against its reference picture.
#include "tests/harness/controls_gallery.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace harness;

// Builds the controls gallery in a harness window and lets it go idle, then checks selected
// control states one by one before comparing the snapshot with the stored picture, so a wrong
// state fails under its own expression.
TEST(ControlsGallery, MatchesItsReferencePicture) {
    WidgetHarness h(kControlsGalleryWidth, kControlsGalleryHeight);
    ControlsGallery g = buildControlsGallery(*h.frame());
    h.idle();
    EXPECT_EQ(g.table->getSelectedIndex(), 1);
    EXPECT_TRUE(g.table->getRow(2)->getBoolean(1));
    EXPECT_TRUE(g.radios->isSelected(g.second.get()));
    EXPECT_EQ(g.progress->getPerCentLabel()->getText(), String("40%  "));
    EXPECT_EQ(g.slider->getValue(), 100);
    EXPECT_TRUE(matchesPicture(h.snapshot(), "toolkit/controls_gallery.png"));
}
