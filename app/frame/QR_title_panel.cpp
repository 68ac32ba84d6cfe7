// app/frame/QR_title_panel.cpp - measuring and painting the title panel.
#include "app/frame/QR_title_panel.h"

#include <cmath>

#include "app/model/PC_record_constants.h"
#include "app/services/frame_metrics.h"

namespace stirpola {

using namespace vexomir;

// Paints three centred lines of text over an optional picture. uiCalc() makes the fonts and
// metrics, measure() turns them into line widths, and the size query and the painting both use
// those. A null first metrics object means no fonts yet, so whichever of the two runs first calls
// uiCalc() itself.
QR::QR() : ch1_(PC::PRODUCTNAME), ch2_(PC::PRODUCTVERSIONLONG), ch3_("No file currently selected") {
    setBorder(String(), EMPTY, FrameMetrics::GAP6, FrameMetrics::GAP6, FrameMetrics::GAP4,
              FrameMetrics::GAP6);
}

std::array<Font, 3> QR::titleFonts(int dpi) {
    // Points become pixels at 72 to the inch, rounded down: 96 dpi gives 53, 29 and 21.
    return {Font(String("Serif"), Font::PLAIN, dpi * 40 / 72), Font(String("Serif"), Font::PLAIN, dpi * 22 / 72),
            Font(String("Serif"), Font::PLAIN, dpi * 16 / 72)};
}

void QR::uiCalc() {
    Ref<IH> ih = getIH();
    if (ih) colour1_ = ih->getPrimary1();
    yspace_ = FrameMetrics::GAP3;
    std::array<Font, 3> f = titleFonts(FrameMetrics::DPI);
    f1_ = f[0];
    f2_ = f[1];
    f3_ = f[2];
    fm1_ = FontMetrics(f1_);
    fm2_ = FontMetrics(f2_);
    fm3_ = FontMetrics(f3_);
    wflag_ = true;
    // Loads the stored name again, so a picture that failed before gets another try.
    setImage(name_);
}

void QR::invalidate() {
    wflag_ = true;
    AA::invalidate();
}

void QR::measure() {
    // Widths are reused until invalidate() or uiCalc() marks them stale; without fonts the flag
    // stays set and measuring remains due.
    if (!wflag_ || fm1_.isNull()) return;
    w1_ = fm1_.stringWidth(ch1_);
    w2_ = fm2_.stringWidth(ch2_);
    w3_ = fm3_.stringWidth(ch3_);
    wflag_ = false;
}

bool QR::getComponentPreferredSize(Dimension& out) {
    if (fm1_.isNull()) uiCalc();
    measure();
    Insets in = getInsets();
    out.width = in.left + std::max(w1_, std::max(w2_, w3_)) + in.right;
    out.height = in.top + fm1_.getHeight() + fm2_.getHeight() + fm3_.getHeight() + 2 * yspace_ + in.bottom;
    return true;
}

void QR::paintBody(Graphics& g) {
    if (fm1_.isNull()) uiCalc();
    measure();
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    Insets in = getInsets();
    int W = getWidth() - in.left - in.right;
    int H = getHeight() - in.top - in.bottom;
    if (im_ && imw_ > 0 && imh_ > 0) {
        // The smaller ratio keeps the proportions and fits both ways: a 400 by 100 picture in a
        // 600 by 300 area scales by 1.5 to 600 by 150, with 75 pixels above and below.
        double scale = std::min(double(W) / imw_, double(H) / imh_);
        double dw = imw_ * scale, dh = imh_ * scale;
        int w = std::isnan(dw) ? 0 : static_cast<int>(dw);
        int h = std::isnan(dh) ? 0 : static_cast<int>(dh);
        int x = in.left + (W - w) / 2, y = in.top + (H - h) / 2;
        g.drawImage(im_, x, y, x + w - 1, y + h - 1, 0, 0, imw_ - 1, imh_ - 1);
    }
    int T = fm1_.getHeight() + fm2_.getHeight() + fm3_.getHeight() + 2 * yspace_;
    int y = in.top + (H - T) / 2;
    g.setColor(colour1_);
    g.setFont(f1_);
    g.drawString(ch1_, in.left + (W - w1_) / 2, y + fm1_.getAscent());
    y += fm1_.getAscent() + yspace_ / 2;
    g.setFont(f2_);
    g.drawString(ch2_, in.left + (W - w2_) / 2, y + fm2_.getAscent());
    y += fm2_.getAscent() + yspace_;
    g.setFont(f3_);
    g.drawString(ch3_, in.left + (W - w3_) / 2, y + fm3_.getAscent());
}

void QR::setImage(const String& name) {
    name_ = name;
    // The old picture is dropped first, so each early return below leaves none and paintBody()
    // draws only text.
    im_ = nullptr;
    imw_ = imh_ = 0;
    if (name.isNull()) return;
    Ref<RasterImage> img = RasterImage::load(name);
    if (!img || img->getWidth() <= 0 || img->getHeight() <= 0) return;
    im_ = img;
    imw_ = img->getWidth();
    imh_ = img->getHeight();
}

}  // namespace stirpola
