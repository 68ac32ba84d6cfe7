// platform/gfx/image.h - Image (the drawable picture base) and RasterImage (ARGB pixels).
#pragma once
#include <memory>

#include "platform/gfx/graphics.h"

namespace vexomir {

namespace gfx {
struct Surface;
}
class RasterImage;
class ImageProducer;

/// A picture that can be drawn. Subclasses that compute their pixels implement toRaster().
/// Width and height are -1 for a picture that could not be loaded. Images are shared through
/// Ref and may be drawn from any thread that owns the drawing context.
class Image : public Object {
public:
    static constexpr int SCALE_DEFAULT = 1, SCALE_FAST = 2, SCALE_SMOOTH = 4, SCALE_REPLICATE = 8,
                         SCALE_AREA_AVERAGING = 16;

    const char* className() const override { return "Image"; }
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// A context drawing into the image; null for images that cannot be drawn on.
    virtual Ref<Graphics> getGraphics() { return nullptr; }
    /// The pixels to draw; null when there are none (a broken image).
    virtual Ref<RasterImage> toRaster() = 0;
    virtual void flush() {}
    /// A producer of the image's pixels (see image_producer.h); one that reports an error for
    /// a broken image.
    virtual Ref<ImageProducer> getSource();
    /// A new image scaled to w by h; a negative w or h keeps the aspect ratio from the other.
    /// SCALE_REPLICATE and SCALE_FAST pick the nearest pixel, the others average. Null for a
    /// broken image or when both sizes are negative.
    Ref<Image> getScaledInstance(int w, int h, int hints);
};

/// An image held as 32-bit ARGB pixels (an offscreen image, or a picture read from a file).
/// Pixel access takes and gives non-premultiplied 0xAARRGGBB values; coordinates outside the
/// image are an IndexError. A broken image has no pixels and measures -1 by -1.
class RasterImage : public Image {
public:
    /// A new opaque white image; w or h of 0 or less is an ArgumentError.
    static Ref<RasterImage> create(int w, int h);
    /// Reads a JPEG, PNG, GIF, BMP or TIFF file; throws IOError (FileNotFoundError when the
    /// file is missing) with the decoder's reason.
    static Ref<RasterImage> read(const String& path);
    /// As read(), but a failure gives a broken image instead of an error.
    static Ref<RasterImage> load(const String& path);
    /// An image of the given pixels (row by row, w*h values from off).
    static Ref<RasterImage> fromPixels(int w, int h, const IntArray& argb, int off, int scan);

    const char* className() const override { return "RasterImage"; }
    int getWidth() const override;
    int getHeight() const override;
    bool isBroken() const { return !surface_; }
    Ref<Graphics> getGraphics() override;
    Ref<RasterImage> toRaster() override;

    int32_t getRGB(int x, int y) const;
    void setRGB(int x, int y, int32_t argb);
    /// Pixels of (x, y, w, h) into dst at off, rows `scan` apart.
    void getRGB(int x, int y, int w, int h, const IntArray& dst, int off, int scan) const;
    /// Writes the image as PNG; throws IOError when it cannot be written.
    void writePng(const String& path) const;

    explicit RasterImage(std::shared_ptr<gfx::Surface> s);
    const std::shared_ptr<gfx::Surface>& surface() const { return surface_; }

private:
    void checkPoint(int x, int y) const;
    std::shared_ptr<gfx::Surface> surface_;
};

}  // namespace vexomir
