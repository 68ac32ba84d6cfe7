// tests/toolkit/text/form_gallery_test.cpp - a form of date, time, position fields, an open combo box, notes
// and the chooser, against a reference.
#include "tests/harness/form_gallery.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace harness;

TEST(FormGallery, MatchesItsReferencePicture) {
    WidgetHarness h(kFormGalleryWidth, kFormGalleryHeight);
    FormGallery g = buildFormGallery(*h.frame());
    h.idle();
    ASSERT_TRUE(g.combo->isPoppedUp());
    EXPECT_EQ(g.combo->getTextField()->getText().str(), u"Male") << "the browsed choice shows";
    EXPECT_GT(g.notes->getCI()->getDataSize(), 3) << "the note is wrapped";
    EXPECT_TRUE(g.chooser->getIncludeButton()->isEnabled());
    EXPECT_TRUE(matchesPicture(h.snapshot(), "toolkit/form_gallery.png"));
}
