// toolkit/controls/CC_image_view.cpp - the image view's loading, placement, painting and highlight.
#include "toolkit/controls/CC_image_view.h"

#include <string>

#include "platform/gfx/image_producer.h"
#include "platform/lang/lang_rules.h"
#include "toolkit/controls/class_dpi.h"
#include "toolkit/util/FA_file_reader.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Loads a picture by name, works out where it belongs, paints it and lets the mouse drag a
// highlight over it. Loading by name sets the name, the error text and the picture under one
// recursive lock. pictureRect derives the target rectangle from the picture, insets, scale and
// placement, and paintBody fills the margins around that rectangle before drawing into it. Mouse
// presses and drags change only r_, which is in view coordinates rather than picture pixels, and
// then repaint.
CC::CC(int loaderType) : type_(loaderType >= BUILTIN && loaderType <= JIMI2 ? loaderType : BUILTIN) {
    addMouseListener(this);
    addMouseMotionListener(this);
}

bool CC::isImageFile(const String& name) {
    return !name.isNull() && FA(name).isImageFile();
}

bool CC::isImageFile(const CharArray& name) {
    return !name.isNull() && isImageFile(String::fromChars(name));
}

void CC::setImage(const CharArray& name) {
    // The String overload locks m_ again on the same thread, which is why the mutex has to be
    // recursive.
    std::lock_guard<std::recursive_mutex> l(m_);
    setImage(name.isNull() ? String() : String::fromChars(name));
}

Ref<Image> CC::loadPicture(const String& name, String& reason) {
    // This path leaves the reason null, so a failure is logged with an empty one.
    if (type_ == BUILTIN) return FB::getImage(name);
    // The decoding library's own load, which says why it failed.
    try {
        return RasterImage::read(name);
    } catch (const Error& e) {
        reason = String(e.what());
        // Failure is handed on as an image object built from null, not as a null reference, so the
        // tracker still has something to judge.
        return make<RasterImage>(nullptr);
    }
}

void CC::setImage(const String& name) {
    std::lock_guard<std::recursive_mutex> l(m_);
    imagename_ = name;
    // Cleared before the name check, so a refused name does not keep the error of an earlier load.
    loaderror_ = String();
    if (!isImageFile(name)) {
        im_ = nullptr;
        return;
    }
    auto tracker = make<MediaTracker>(this);
    String reason;
    Ref<Image> img = loadPicture(name, reason);
    tracker->addImage(img, 0);
    // Blocks until the load is settled, with m_ held.
    tracker->waitForID(0);
    if (tracker->isErrorID(0)) {
        loaderror_ = String("CC Image Load Error: " + std::to_string(tracker->statusID(0, false)) + " " +
                            name.toUtf8());
        log(loaderror_, reason.isNull() ? String("") : reason);
        img = nullptr;
    }
    tracker->removeImage(img, 0);
    // Assigned last: the previous picture stays in place while loading, and a failed load replaces
    // it with none.
    im_ = img;
}

void CC::setImage(const Ref<Image>& img) {
    im_ = img;
}

void CC::setImage() {
    im_ = nullptr;
}

CharArray CC::getImageName() const {
    std::lock_guard<std::recursive_mutex> l(m_);
    return imagename_.isNull() ? CharArray() : imagename_.toCharArray();
}

String CC::getLoadError() const {
    std::lock_guard<std::recursive_mutex> l(m_);
    return loaderror_;
}

void CC::setHighlightEnd(int x, int y) {
    // An x of -1 marks no highlight. Sizes are signed: a start at x 50 and an end at x 20 give a
    // width of -30.
    if (r_.x == -1) setHighlightStart(x, y);
    r_.width = x - r_.x;
    r_.height = y - r_.y;
}

// ---- sizes ----

bool CC::getComponentPreferredSize(Dimension& out) {
    Insets in = getInsets();
    int iw = in.left + in.right, ih = in.top + in.bottom;
    if (!im_)
        out = {iw, ih};
    else if (scaletofit_)
        out = {classDpi<CC>() + iw, classDpi<CC>() + ih};
    else
        out = {im_->getWidth() + iw, im_->getHeight() + ih};
    return true;
}

Dimension CC::getPortalPreferredSize() {
    Dimension d;
    getComponentPreferredSize(d);
    return d;
}

int CC::getUnitIncrement(int orientation, int) {
    // A width of 400 gives 20; a width of 15 divides to 0 and is raised to 1, so a scroll step
    // still moves.
    int v = (orientation == HORIZONTAL ? getWidth() : getHeight()) / 20;
    return v < 1 ? 1 : v;
}

// ---- painting ----

Rectangle CC::pictureRect() {
    if (!im_ || im_->getWidth() <= 0 || im_->getHeight() <= 0) return {0, 0, 0, 0};
    Insets in = getInsets();
    int W = getWidth() - in.left - in.right, H = getHeight() - in.top - in.bottom;
    int x0 = in.left, y0 = in.top;
    int sw = lang::d2i(static_cast<double>(im_->getWidth()) * scalefactor_);
    int sh = lang::d2i(static_cast<double>(im_->getHeight()) * scalefactor_);
    int dw = sw, dh = sh;
    if (scaletofit_) {
        // A zero scaled size gives an infinite or undefined factor: the saturating conversion
        // turns it into a size, never undefined behaviour.
        float f = std::min(static_cast<float>(W) / static_cast<float>(sw),
                           static_cast<float>(H) / static_cast<float>(sh));
        dw = lang::d2i(static_cast<double>(sw) * f);
        dh = lang::d2i(static_cast<double>(sh) * f);
    }
    // Placement acts only where room is left over; a larger picture starts at the inset corner.
    // Centring a height of 50 in 100 moves y down by 25. RIGHT shifts only x and BOTTOM only y.
    if (dw < W) {
        if (placement_ == CENTER) x0 += (W - dw) / 2;
        if (placement_ == RIGHT) x0 = in.left + W - dw;
    }
    if (dh < H) {
        if (placement_ == CENTER) y0 += (H - dh) / 2;
        if (placement_ == BOTTOM) y0 = in.top + H - dh;
    }
    return {x0, y0, dw, dh};
}

void CC::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    Insets in = getInsets();
    int W = getWidth() - in.left - in.right, H = getHeight() - in.top - in.bottom;
    // A local reference keeps this picture alive until painting ends.
    Ref<Image> im = im_;
    if (!im || im->getWidth() == 0 || im->getHeight() == 0) {
        if (getPaintBackground()) {
            g.setColor(getBackground());
            g.fillRect(clip.x, clip.y, clip.width, clip.height);
        }
        Font f = getFont();
        // The text is for a view without a picture; a picture of zero size gets the background
        // alone.
        if (im || alttext_.isNull() || f.isNull()) return;
        g.setColor(getForeground());
        g.setFont(f);
        int x = (W - FB::getStringWidth(alttext_, f)) / 2 + in.left;
        // drawString takes the baseline, hence the ascent: with H 100, font height 16 and ascent
        // 12, it lies 42 + 12 = 54 below the top inset.
        g.drawString(alttext_, x, (H - FB::getHeight(f)) / 2 + in.top + FB::getAscent(f));
        return;
    }
    Rectangle p = pictureRect();
    if (getPaintBackground()) {
        g.setColor(getBackground());
        // Four strips, above, left, right and below, so the picture's own rectangle is not filled
        // first.
        g.fillRect(in.left, in.top, W, p.y - in.top);
        g.fillRect(in.left, p.y, p.x - in.left, p.height);
        g.fillRect(p.x + p.width, p.y, in.left + W - p.x - p.width, p.height);
        g.fillRect(in.left, p.y + p.height, W, in.top + H - p.y - p.height);
    }
    g.drawImage(im, p.x, p.y, p.x + p.width, p.y + p.height, 0, 0, im->getWidth(), im->getHeight());
    if (hienabled_) {
        g.setColor(getForeground());
        g.setXORMode(Color::red);
        if (r_.x >= 0) g.drawRect(r_.x, r_.y, r_.width, r_.height);
        // Ends exclusive-or mode, which would otherwise affect later drawing through the same
        // Graphics.
        g.setPaintMode();
    }
}

// ---- mouse ----

void CC::mousePressed(MouseEvent& e) {
    if (ignoremouse_ || !isEnabled() || !(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
    if (!hasFocus()) requestFocus();
    // A press replaces any earlier highlight with an empty one at the pointer, such as {40, 30, 0,
    // 0}, from which a drag extends.
    setHighlightStart(e.getX(), e.getY());
    setHighlightEnd(e.getX(), e.getY());
    repaintDirect();
}

void CC::mouseDragged(MouseEvent& e) {
    if (ignoremouse_ || !isEnabled()) return;
    // A drag that reports no modifiers at all is accepted; one with modifiers but without button 1
    // is not.
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK) && e.getModifiers() != 0) return;
    setHighlightEnd(e.getX(), e.getY());
    repaintDirect();
}

}  // namespace vexomir
