// tests/toolkit/controls/menu_gallery_test.cpp - the menu gallery (open menu with sub-menu; pop-up menu)
// against a reference.
#include "tests/harness/menu_gallery.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace harness;

TEST(MenuGallery, OpenMenuAndPopupMatchTheReference) {
    WidgetHarness h(kMenuGalleryWidth, kMenuGalleryHeight);
    MenuGallery g = buildMenuGallery(*h.frame());
    h.idle();
    openViewMenu(g);
    h.idle();
    ASSERT_TRUE(g.view->getDropdown()->isVisible());
    ASSERT_TRUE(g.zoom->getDropdown()->isVisible());
    EXPECT_TRUE(g.zoomIn->hasFocus());
    Ref<IH> ih = h.rootPane()->getIH();
    // The open title and the sub-menu's title show the pressed colour only under the pointer;
    // the disabled item's caption is in the disabled colour.
    EXPECT_EQ(h.pixel(1, 1, g.print.get()), ih->getSecondary3().getRGB() & 0xFFFFFF);
    Ref<RasterImage> menus = h.snapshot();
    showPopup(g, 150, 70);
    h.idle();
    ASSERT_TRUE(g.popup->getDropdown()->isVisible());
    EXPECT_FALSE(g.view->getDropdown()->isVisible());
    EXPECT_TRUE(g.centre->hasFocus());
    Ref<RasterImage> popup = h.snapshot();
    // Both states side by side in one picture.
    auto both = RasterImage::create(2 * kMenuGalleryWidth + 4, kMenuGalleryHeight);
    Ref<Graphics> gr = both->getGraphics();
    gr->setColor(Color(0, 0, 0));
    gr->fillRect(0, 0, both->getWidth(), both->getHeight());
    gr->drawImage(menus, 0, 0);
    gr->drawImage(popup, kMenuGalleryWidth + 4, 0);
    EXPECT_TRUE(matchesPicture(both, "toolkit/menu_gallery.png"));
}
