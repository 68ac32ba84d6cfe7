// toolkit/core/IG_scrollable.h - IG, scrollable content shown in a scroll pane's portal.
#pragma once

#include "platform/gfx/geometry.h"
#include "platform/lang/lang_array.h"
#include "toolkit/core/IF_scroller.h"

namespace vexomir {

/// Content shown in a scroll pane's portal. The bars are held weakly by the content; null when
/// none is attached.
class IG {
public:
    virtual ~IG() = default;
    virtual void setScrollerX(IF* bar) = 0;
    virtual void setScrollerY(IF* bar) = 0;
    virtual IF* getScrollerX() = 0;
    virtual IF* getScrollerY() = 0;
    virtual int getUnitIncrement(int orientation, int direction) = 0;
    /// How far one notch of the mouse wheel moves the content along an axis, with the portal's
    /// inner extent along it: 0 (the default) for three unit increments, as lists and text move
    /// by rows; otherwise that many pixels (pictures and drawings: wheelShare of the portal).
    virtual int getWheelIncrement(int orientation, int portalExtent) {
        (void)orientation;
        (void)portalExtent;
        return 0;
    }
    /// The wheel step of pictures and drawings: a tenth of what the portal shows, at least a pixel.
    static int wheelShare(int portalExtent) { return portalExtent / 10 > 1 ? portalExtent / 10 : 1; }
    /// A press of the mouse on one of the bars (its track or an arrow): the hand went to the
    /// bars, as it goes to a place in the content with a press there. Nothing by default.
    virtual void scrollerPressed() {}
    /// The size the content wants to show in the portal.
    virtual Dimension getPortalPreferredSize() = 0;
    virtual int searchFor(const CharArray& text) = 0;
    virtual void positionTo(int position) = 0;
    virtual void resetSearch(int a, int b) = 0;
};

}  // namespace vexomir
