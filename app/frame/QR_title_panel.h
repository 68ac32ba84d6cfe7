// app/frame/QR_title_panel.h - QR, the title panel of the main window: three centred serif lines.
#pragma once

#include <array>

#include "platform/gfx/font_metrics.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AA_component.h"

namespace stirpola {

/// The product's full title, the long version label and "No file currently selected",
/// centred in three sizes of a plain serif font (40, 22 and 16 points at the screen's
/// resolution) in the theme's first primary colour, taken anew at every theme walk. It can
/// paint a picture scaled to fit behind the text; nothing gives it one yet. Event thread only.
class QR : public vexomir::AA {
public:
    QR();
    const char* className() const override { return "QR"; }
    /// The fonts of the three lines at a screen resolution in dots per inch.
    static std::array<vexomir::Font, 3> titleFonts(int dpi);
    void uiCalc() override;
    void invalidate() override;
    bool getComponentPreferredSize(vexomir::Dimension& out) override;
    void paintBody(vexomir::Graphics& g) override;
    /// Sets (a picture file's path) or clears (null) the picture; a file that cannot be decoded
    /// leaves no picture, without a message.
    void setImage(const vexomir::String& name);

private:
    void measure();
    vexomir::String ch1_, ch2_, ch3_;
    vexomir::Color colour1_;
    vexomir::Font f1_, f2_, f3_;
    vexomir::FontMetrics fm1_, fm2_, fm3_;
    int yspace_ = 0;
    int w1_ = 0, w2_ = 0, w3_ = 0;
    bool wflag_ = true;
    vexomir::String name_;
    vexomir::Ref<vexomir::Image> im_;
    int imw_ = 0, imh_ = 0;
};

}  // namespace stirpola
