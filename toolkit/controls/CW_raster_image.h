// toolkit/controls/CW_raster_image.h - CW, the raster image: a picture held as one ARGB int per pixel.
#pragma once

#include <atomic>

#include "platform/gfx/image_producer.h"

namespace vexomir {

/// An image held wholly in memory as one int per pixel in the default ARGB layout, pixel
/// (x, y) at index y * w + x. It is filled from another image at that image's own size
/// (setData, grabbing its pixels) or scaled to a given size by pixel replication
/// (setDataRescaled, the image's pixels run through a replicate-scale filter into this object
/// as consumer), and is drawn like any image: its source is a memory source over the raster
/// itself. It cannot be drawn into (getGraphics is null). A fill larger than the platform's
/// picture limit (gfx::kMaxPicturePixels) fails with "CW image too large: W x H" and leaves the
/// image as it was. Fills run on the caller's thread; the raster is not locked, so one thread
/// fills and others read only afterwards.
class CW : public Image, public ImageConsumer {
public:
    CW() = default;
    const char* className() const override { return "CW"; }

    int getWidth() const override { return w_; }
    int getHeight() const override { return h_; }
    /// A new memory source over the raster each time; null while empty.
    Ref<ImageProducer> getSource() override;
    Ref<RasterImage> toRaster() override;
    /// Drops the raster; the size becomes 0 x 0.
    void flush() override;

    /// Null, or an image of no pixels (a broken one included), empties the raster: true.
    /// Otherwise the raster takes the image's size and pixels; false when the grab was aborted.
    bool setData(const Ref<Image>& img);
    /// Null or a size of 0 empties the raster and starts nothing: true. Otherwise the raster
    /// is w x h and holds the image scaled by replication; true whatever the production's
    /// status (a failed production leaves the pixels it did not reach at 0).
    bool setDataRescaled(const Ref<Image>& img, int w, int h);
    /// The raster itself (shared, not a copy); null while empty.
    const IntArray& getData() const { return ras_; }
    const Ref<ColorModel>& getColorModel() const { return ColorModel::getRGBdefault(); }
    /// The last completion status delivered (0 while a rescaling fill runs).
    int getStatus() const { return status_; }

    /// The default model's reading of a pixel value.
    static int32_t getRGB(int32_t pixel) { return pixel; }
    static int getAlpha(int32_t pixel) { return (static_cast<uint32_t>(pixel) >> 24) & 0xFF; }
    static int getRed(int32_t pixel) { return (pixel >> 16) & 0xFF; }
    static int getGreen(int32_t pixel) { return (pixel >> 8) & 0xFF; }
    static int getBlue(int32_t pixel) { return pixel & 0xFF; }
    /// The pixel stored at row `row`, column `col`; IndexError outside the raster.
    int32_t getRGB(int row, int col) const { return ras_[index(row, col)]; }
    int getAlpha(int row, int col) const { return getAlpha(getRGB(row, col)); }
    int getRed(int row, int col) const { return getRed(getRGB(row, col)); }
    int getGreen(int row, int col) const { return getGreen(getRGB(row, col)); }
    int getBlue(int row, int col) const { return getBlue(getRGB(row, col)); }

    // ---- as image consumer ----
    void setDimensions(int, int) override {}
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                   int scan) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                   int scan) override;
    void imageComplete(int status) override { status_ = status; }

private:
    /// Makes an empty raster of w x h (0 x 0 when either is 0 or less); false when empty.
    bool allocate(int w, int h);
    int index(int row, int col) const;
    template <class A>
    void store(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off, int scan);

    int w_ = 0, h_ = 0;
    IntArray ras_;
    std::atomic<int> status_{0};
};

}  // namespace vexomir
