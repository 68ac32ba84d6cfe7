// toolkit/controls/FC_fade_filter.h - FC, the pixel filter that fades every pixel toward a background colour.
#pragma once

#include "platform/gfx/image_producer.h"

namespace vexomir {

/// Blends every pixel toward a background colour with a fixed weight f1 of 1 to 9, keeping its
/// alpha: each colour channel becomes the whole part of (pixel + f1 * background) / (f1 + 1).
/// The result depends on the colour alone. Holds only values fixed at construction, so it may
/// be used from any thread (one production at a time per filter, as every filter).
class FC : public RGBImageFilter {
public:
    /// Gray background, weight 2.
    FC() : FC(Color(), 2) {}
    explicit FC(const Color& background) : FC(background, 2) {}
    /// A null colour means gray; the weight is clamped to 1..9.
    FC(const Color& background, int weight);
    const char* className() const override { return "FC"; }

    int32_t filterRGB(int x, int y, int32_t argb) override;
    int getWeight() const { return f1_; }

private:
    Color background_;
    int br_, bg_, bb_;  // the background's channels in their byte places, times f1
    int f1_, f2_;
};

}  // namespace vexomir
