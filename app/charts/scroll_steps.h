// app/charts/scroll_steps.h - an arrow step of a chart in its scroll pane that stops at the chart's edge.
#pragma once

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace stirpola {

/// The unit step `step` of a chart shown in a scroll pane's portal (its parent), cut to what is
/// left to scroll in the direction (TOWARDSHOME back to the start, anything else on towards the
/// end), never below 0: the scroll bar moves its content by the step as it is, so a fixed step
/// (a box or a column) would carry the chart's last row or column past the portal's edge and
/// leave the portal's end unpainted. The full step without a parent.
inline int edgeStep(const vexomir::AA& chart, int orientation, int direction, int step) {
    vexomir::AA* portal = chart.getParent();
    if (!portal) return step;
    vexomir::Insets in = portal->getInsets();
    bool across = orientation == 0;
    int hidden = across ? in.left - chart.getX() : in.top - chart.getY();
    int shown = across ? portal->getWidth() - in.left - in.right : portal->getHeight() - in.top - in.bottom;
    int size = across ? chart.getWidth() : chart.getHeight();
    int room = direction == vexomir::AA::TOWARDSHOME ? hidden : size - shown - hidden;
    return std::clamp(room, 0, step);
}

}  // namespace stirpola
