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
    /// The size the content wants to show in the portal.
    virtual Dimension getPortalPreferredSize() = 0;
    virtual int searchFor(const CharArray& text) = 0;
    virtual void positionTo(int position) = 0;
    virtual void resetSearch(int a, int b) = 0;
};

}  // namespace vexomir
