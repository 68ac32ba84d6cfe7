// app/tools/QU_thumbnail_grid.h - QU, the thumbnail grid of the image gallery: thumbnails with their names in
// rows, one selected.
#pragma once

#include <functional>
#include <vector>

#include "platform/event/listeners.h"
#include "platform/gfx/font_metrics.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"

namespace stirpola {

/// Ready-made thumbnails (each `xext` by `yext`) with the file name under each, flowed left to
/// right into rows as wide as the grid (the scroll pane's viewport), a row starting when the
/// next cell would reach the right inset (the first cell of a row is never moved). A cell is as
/// wide as the larger of the thumbnail and its name. One cell may be selected, marked by a grey
/// frame; the mouse (left button, click and double click) and the keys Left, Right, Home, End
/// and Enter move or use the selection (Up and Down do nothing); a double click or Enter opens
/// the image viewer for the selected cell's name. Painting only copies the thumbnails, never
/// decodes or scales, and asks an image source only for the cells it draws; a change of
/// selection repaints only the two frames.
///
/// The grid shares the arrays handed to `setData` (the gallery keeps them); the opener is
/// called with the name, the viewer's start unless a test sets another. Scrollable content for
/// the scroll pane `EM`. Event thread only.
class QU : public vexomir::AA, public vexomir::IG, public vexomir::MouseListener, public vexomir::KeyListener {
public:
    using Opener = std::function<void(const vexomir::CharArray& name)>;
    /// Cell i's thumbnail at painting time (null: none yet), in place of the images array.
    using ImageSource = std::function<vexomir::Ref<vexomir::Image>(int i)>;

    QU();
    const char* className() const override { return "QU"; }

    /// Takes the arrays (not copies; the ids are kept, not read), clears the selection and
    /// measures every name. Null arrays count as empty.
    void setData(const vexomir::IntArray& ids, const vexomir::Array<vexomir::Ref<vexomir::Image>>& images,
                 const vexomir::Array<vexomir::CharArray>& names);
    /// The names of the arrays taken by `setData` changed in place: measured again, the
    /// selection kept.
    void namesChanged();
    void setSpacing(int xext, int yext, int xspace, int yspace);
    /// The selected cell, -1 for none.
    int getSelectedIndex() const { return selimage_; }
    int size() const { return names_.isNull() ? 0 : names_.length(); }
    /// Cell i's frame rectangle as the last painting placed it.
    vexomir::Rectangle frameOf(int i) const;
    /// Where cell i stands for the current width (its left top and width), as painting places it.
    vexomir::Rectangle cellOf(int i);
    void setOpener(Opener o) { opener_ = std::move(o); }
    /// Painting asks the source for the thumbnails of the cells it draws (those meeting the
    /// clip), in place of the images handed to `setData`; null goes back to those.
    void setImageSource(ImageSource s) { source_ = std::move(s); }
    /// The cells (in order) whose rectangle, for the current width, meets `area`.
    void cellsIn(const vexomir::Rectangle& area, std::vector<int>& out);

    bool isFocusTraversable() override { return true; }
    void uiFonts(vexomir::IH& ih) override;
    void uiCalc() override;
    bool getComponentPreferredSize(vexomir::Dimension& out) override;
    void paintBody(vexomir::Graphics& g) override;

    // ---- IG ----
    void setScrollerX(vexomir::IF*) override {}
    void setScrollerY(vexomir::IF*) override {}
    vexomir::IF* getScrollerX() override { return nullptr; }
    vexomir::IF* getScrollerY() override { return nullptr; }
    int getUnitIncrement(int orientation, int direction) override;
    int getWheelIncrement(int, int portalExtent) override { return wheelShare(portalExtent); }
    vexomir::Dimension getPortalPreferredSize() override;
    int searchFor(const vexomir::CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

    void mouseClicked(vexomir::MouseEvent& e) override;
    void keyPressed(vexomir::KeyEvent& e) override;

private:
    /// Walks the placement rule over the row from `left` to `right`: fn(i, x, y, cw) per cell;
    /// returns the number of rows (at least 1).
    template <class F>
    int place(int left, int right, int top, F&& fn);
    int cellWidth(int i) const;
    void select(int i);
    void drawBox(int i);
    void open();

    vexomir::IntArray fileids_ = vexomir::IntArray(0);
    vexomir::Array<vexomir::Ref<vexomir::Image>> im_ = vexomir::Array<vexomir::Ref<vexomir::Image>>(0);
    vexomir::Array<vexomir::CharArray> names_ = vexomir::Array<vexomir::CharArray>(0);
    std::vector<vexomir::CharArray> shortnames_;
    std::vector<int> snw_, xpos_, ypos_, xpext_, ypext_;
    int selimage_ = -1;
    int xext_, yext_, xspace_, yspace_;
    bool hasFm_ = false;
    vexomir::FontMetrics fm_;
    int fh_ = 0;
    Opener opener_;
    ImageSource source_;
};

}  // namespace stirpola
