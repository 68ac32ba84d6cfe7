// tests/toolkit/text/list_gallery_test.cpp - marked and string lists in scroll panes against a reference.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/text/CD_marked_list.h"
#include "toolkit/text/CE_string_list.h"

using namespace harness;

// Both lists get their marks and selections before the single idle and snapshot, so one picture
// checks them together, along with the panes around them.
TEST(ListGallery, MarkedAndStringListsInScrollPanesMatchTheReference) {
    WidgetHarness h(320, 180);
    auto cd = make<CD>();
    const char* names[] = {"1 Whitfield, Mary", "2 Whitfield, John", "3 Jones, Ann",    "4 Brown, Eliza",
                           "5 Smith, Thomas",   "6 Smith, Sarah",    "7 Evans, David",  "8 Hughes, Jane",
                           "9 Price, William",  "10 Lewis, Ellen",   "11 Davies, Hugh", "12 Morgan, Rhys"};
    for (const char* n : names) cd->addNoShow(String(n));
    cd->setDividers(IntArray{22});
    auto em = h.place(make<EM>(cd, false, true, EM::BOTH), 6, 6, 190, 168);
    cd->setActiveIndexAllowed(true);
    // The two marks are flipped separately: index 1 gets only the first, index 2 only the second
    // and index 3 both, so the picture holds each combination, with the other rows unmarked.
    cd->flipIndex1ValueAt(1);
    cd->flipIndex2ValueAt(2);
    cd->flipIndex1ValueAt(3);
    cd->flipIndex2ValueAt(3);
    // The active index differs from the index selected below, so the two looks can be told apart
    // in the picture.
    cd->setActiveIndex(5);
    h.focus(cd.get());
    cd->setSelectedIndexAndRepaint(3);
    auto ce = make<CE>(Array<String>{String("Baptism"), String("Birth"), String("Burial"), String("Census"),
                                     String("Death"), String("Marriage")});
    ce->setMultiMode(true);
    h.place(make<EM>(ce, false, true), 204, 6, 110, 100);
    ce->setSelectedIndex(1);
    ce->setSelectedIndex(3);
    ce->repaintDirect();  // the selection setters leave repainting to the caller
    // Scrolling comes after the selection; the check below expects index 3 to be still selected
    // afterwards.
    em->getVerticalSlider()->setPosition(10);
    h.idle();
    EXPECT_TRUE(em->getVerticalSlider()->isSliderPainted());
    EXPECT_EQ(cd->getSelectedIndex(), 3);
    EXPECT_TRUE(matchesPicture(h.snapshot(), "toolkit/list_gallery.png"));
}
