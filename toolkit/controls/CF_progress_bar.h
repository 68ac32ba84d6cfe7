// toolkit/controls/CF_progress_bar.h - CF, the progress bar: a bordered strip filled in proportion to a
// value.
#pragma once

#include <mutex>

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// A horizontal or vertical strip inside a standard border, filled with the foreground colour
/// in proportion to a float value between a minimum and a maximum. It remembers when the value
/// has reached the maximum ("finished", while `canfinish` holds) and then ignores further
/// values until a reset. Painted horizontally for any orientation but VERTICAL (1), though any
/// orientation but HORIZONTAL (0) prefers the vertical size 17 x 300.
///
/// Threads: setValue, isFinished and getPerCent may be called from a working thread while the
/// event thread paints; the value and the finished flag are kept under the bar's own lock, and
/// setValue touches no component. Everything else runs on the event thread.
class CF : public AA {
public:
    CF(float minimum, float maximum, int orientation);
    const char* className() const override { return "CF"; }

    bool getComponentPreferredSize(Dimension& out) override;
    void uiColors(IH& ih) override;
    void paintBody(Graphics& g) override;

    bool isFinished() const;
    void setCanFinish(bool b);
    bool getCanFinish() const;
    /// Ignored while finished; clamped into the range; reaching the maximum finishes the bar
    /// while `canfinish` holds. No repaint.
    void setValue(float v);
    void setValue(int v) { setValue(static_cast<float>(v)); }
    /// Value 0, not finished; repaints at once. The range form stores the range first.
    void reset();
    void reset(float minimum, float maximum);
    /// The value as a whole per cent of the range, rounded half up; 0 for an empty range.
    int getPerCent() const;
    void repaintClipped() { repaintDirect(); }
    float getCurrent() const;

private:
    /// The filled share of the range; 0 when it is not a number (an empty range).
    double fraction() const;

    mutable std::mutex m_;
    float minimum_, maximum_;
    float current_ = 0;
    bool canfinish_ = true, finished_ = false;
    int orient_;
};

}  // namespace vexomir
