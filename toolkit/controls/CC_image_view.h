// toolkit/controls/CC_image_view.h - CC, the image view: a picture loaded by name, scaled, aligned and
// highlighted.
#pragma once

#include <mutex>

#include "platform/event/listeners.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"

namespace vexomir {

/// Shows one picture: loaded from a file name (JPEG, PNG, GIF, BMP or TIFF), drawn at its own
/// size times a scale factor or fitted into the inner area (ratio kept), placed by an
/// alignment, the rest filled with the background; a short text when there is no picture. The
/// user may drag out a highlight rectangle (once setIgnoreMouse(false)), drawn in exclusive-or
/// with red so that drawing it twice removes it; the program reads it with
/// getPendingHighlight. It is scrollable content (IG) for a scroll pane, but never moves a
/// scroll bar itself.
///
/// Loading: a name that is not a readable file gives no picture. A file that fails to load
/// (a damaged file, an unknown format, a picture over the platform's size limit, refused
/// before decoding) gives no picture and the run-log line "CC Image Load Error: " + the
/// tracker's status + " " + the name, followed by the reason; getLoadError returns that text
/// (null after a good load). setImage with a name or characters holds the view's lock while it
/// loads, so loading from another thread is serialised per view; everything else runs on the
/// event thread. No repaint is requested after a load: the caller repaints or lays out.
class CC : public AA, public IG, public MouseListener, public MouseMotionListener {
public:
    static constexpr int RECTANGLE = 1, OVAL = 2;
    static constexpr int BUILTIN = 0, JIMI1 = 1, JIMI2 = 2;

    CC() : CC(BUILTIN) {}
    /// A type other than 0, 1 or 2 becomes BUILTIN.
    explicit CC(int loaderType);
    const char* className() const override { return "CC"; }

    bool getComponentPreferredSize(Dimension& out) override;
    void uiFonts(IH& ih) override { setFont(ih.getSystemFont()); }
    void paintBody(Graphics& g) override;

    void setHiliteEnabled(bool b) { hienabled_ = b; }
    /// 0 to 4 (CENTER, TOP, LEFT, BOTTOM, RIGHT); any other value CENTER.
    void setAlignment(int a) { placement_ = (a >= 0 && a <= 4) ? a : CENTER; }
    int getAlignment() const { return placement_; }
    void setIgnoreMouse(bool b) { ignoremouse_ = b; }
    void setImage(const CharArray& name);
    void setImage(const String& name);
    /// Shows the image (the name is left as it was).
    void setImage(const Ref<Image>& img);
    /// Drops the picture (the name is left).
    void setImage();
    Ref<Image> getImage() const { return im_; }
    /// The characters of the last name given; null before any.
    CharArray getImageName() const;
    static bool isImageFile(const String& name);
    static bool isImageFile(const CharArray& name);
    /// Null: nothing shown.
    void setText(const String& s) { alttext_ = s; }
    void setScaleToFit(bool b) { scaletofit_ = b; }
    bool getScaleToFit() const { return scaletofit_; }
    /// Kept and returned; fitting always keeps the ratio.
    void setPreserveAspectRatio(bool b) { par_ = b; }
    bool getPreserveAspectRatio() const { return par_; }
    void setScaleFactor(float f) { scalefactor_ = f; }
    float getScaleFactor() const { return scalefactor_; }
    /// OVAL (2), any other value RECTANGLE; the view always draws a rectangle.
    void setHighlightStyle(int s) { style_ = s == OVAL ? OVAL : RECTANGLE; }
    int getHighlightStyle() const { return style_; }
    void setHighlightStart(int x, int y) { r_ = {x, y, 0, 0}; }
    /// Starts the highlight there first when there is none; width and height may be negative.
    void setHighlightEnd(int x, int y);
    /// The view's own rectangle (not a copy); x is -1 when there is none.
    Rectangle& getPendingHighlight() { return r_; }
    void cancelPendingHighlight() { r_.x = -1; }
    /// The last load failure's text; null when the last load succeeded or none was tried.
    String getLoadError() const;
    /// Where the picture is drawn (x, y, width, height) for the current size and settings;
    /// width 0 when nothing is drawn.
    Rectangle pictureRect();

    // ---- IG ----
    void setScrollerX(IF*) override {}
    void setScrollerY(IF*) override {}
    IF* getScrollerX() override { return nullptr; }
    IF* getScrollerY() override { return nullptr; }
    /// A twentieth of the width (HORIZONTAL) or height, at least 1.
    int getUnitIncrement(int orientation, int direction) override;
    int getWheelIncrement(int, int portalExtent) override { return wheelShare(portalExtent); }
    Dimension getPortalPreferredSize() override;
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

    void mousePressed(MouseEvent& e) override;
    void mouseDragged(MouseEvent& e) override;

private:
    Ref<Image> loadPicture(const String& name, String& reason);

    mutable std::recursive_mutex m_;
    String imagename_;
    Ref<Image> im_;
    float scalefactor_ = 1.0f;
    int placement_ = CENTER;
    int style_ = RECTANGLE;
    Rectangle r_{-1, 0, 0, 0};
    int type_;
    bool scaletofit_ = false, par_ = true, hienabled_ = true, ignoremouse_ = true;
    String alttext_;
    String loaderror_;
};

}  // namespace vexomir
