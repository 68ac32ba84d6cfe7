// tests/harness/menu_gallery.h - the menu gallery: a frame's menu bar with an open menu and sub-menu, or a
// pop-up menu.
#pragma once

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DD_menu_item.h"
#include "toolkit/controls/DE_check_menu_item.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/controls/DH_radio_menu_group.h"
#include "toolkit/controls/DJ_popup_menu.h"
#include "toolkit/core/AC_frame.h"

namespace harness {

/// What the menu gallery holds that a test probes.
struct MenuGallery {
    vexomir::DB* bar = nullptr;
    vexomir::Ref<vexomir::DC> view, zoom, go;
    vexomir::Ref<vexomir::DD> refresh, zoomIn, print, centre;
    vexomir::Ref<vexomir::DE> grid, status;
    vexomir::Ref<vexomir::DF> small, large;
    vexomir::Ref<vexomir::DH> icons;
    vexomir::Ref<vexomir::DJ> popup;
    vexomir::Ref<vexomir::AA> field;
};

/// Size of the menu gallery frame.
constexpr int kMenuGalleryWidth = 340, kMenuGalleryHeight = 230;

/// Shows the frame's menu bar with File, Edit, View and, at the right end, Help; View holds a
/// plain item, the sub-menu Zoom, separators, two check items (one on), two radio items of a
/// group (the second on) and a disabled item, each with its mnemonic; a pop-up menu on the bar
/// holds a plain item, a sub-menu, a separator and a check item. A focusable field in the
/// content pane has the focus. The frame must be shown first. Event thread.
MenuGallery buildMenuGallery(vexomir::AC& frame);

/// Opens View and its sub-menu Zoom as the keyboard would (Alt+V, Down, Enter).
void openViewMenu(MenuGallery& g);
/// Closes the menus and shows the pop-up menu at (x, y) of the menu pane.
void showPopup(MenuGallery& g, int x, int y);

}  // namespace harness
