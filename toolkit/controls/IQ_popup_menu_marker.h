// toolkit/controls/IQ_popup_menu_marker.h - IQ, the marker of pop-up menus.
#pragma once

namespace vexomir {

/// Marks pop-up menus: kept out of the menu bar's row.
class IQ {
public:
    virtual ~IQ() = default;
};

}  // namespace vexomir
