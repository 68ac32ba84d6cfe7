// toolkit/core/GA_desktop.h - GA, the desktop pane: internal frames in z-order, selection and minimised icons.
#pragma once
#include <mutex>
#include <vector>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/GB_internal_frame.h"
#include "toolkit/util/BA_object_vector.h"

namespace vexomir {

/// A pane that holds internal frames and nothing else. Children are in z-order: child 0 lies on
/// top. One frame at a time is selected; selecting raises it. Minimised frames are buttons in
/// rows along the bottom edge, the bottom row first, in the order they were minimised. The
/// desktop owns its frames (as children, and the minimised ones also in its list).
///
/// Event thread. setSelected, setSelectedRotate, moveToFront and moveToBack hold the desktop's
/// (re-entrant) lock while they walk and reorder the children.
class GA : public AA, public ComponentListener {
public:
    GA();
    const char* className() const override { return "GA"; }

    void uiColors(IH& ih) override;
    /// Fills the clip with the background, whatever paintbackground says.
    void paintBody(Graphics& g) override;

    /// A new array of the frames, in child order.
    Array<Ref<GB>> getAllGB() const;
    /// The minimised frames, the list itself.
    ObjectVectorOf<Ref<GB>>& getMinBA() { return mini_; }
    int getNextMinX() const { return np_.x; }
    int getNextMinRow() const { return np_.y; }
    void setNextMinPos(int x, int row) { np_ = Point{x, row}; }

    /// Deselects every other selected frame; a child frame is raised to the top and the desktop
    /// repainted. The frame's own state is its caller's (GB::setSelected).
    void setSelected(GB* frame);
    /// For a child frame: deselects the first selected frame, moves the frames above it to the
    /// bottom in their order (the frame comes to the top) and selects it. Nothing for another.
    void setSelectedRotate(GB* frame);
    /// A child frame becomes the top (front) or the last (back) child; the selection stays.
    void moveToFront(GB* frame);
    void moveToBack(GB* frame);
    /// Places the minimised frames again in rows from the bottom left, in list order; a frame
    /// too wide for a row of its own is narrowed to the row.
    void reLayoutIcons();
    /// The desktop is its own component listener: after a resize, maximised frames follow its
    /// inner size and the icons are placed again. The other component events do nothing.
    void componentResized(ComponentEvent& e) override;

protected:
    /// Anything but an internal frame fails with "Added component must be type GB".
    void checkAddable(AA* child) override;

private:
    void reAdd(GB* frame, int index);
    std::vector<Ref<GB>> frames() const;

    Point np_;
    ObjectVectorOf<Ref<GB>> mini_{5, 5};
    std::recursive_mutex lock_;
};

}  // namespace vexomir
