// platform/gfx/image_producer.h - images as pixel streams: producers, consumers, filters, grabbing, tracking.
#pragma once
#include <mutex>
#include <vector>

#include "platform/gfx/image.h"

namespace vexomir {

/// Turns a pixel value into 0xAARRGGBB. The default model's pixels already are ARGB.
class ColorModel : public Object {
public:
    const char* className() const override { return "ColorModel"; }
    virtual int32_t getRGB(int32_t pixel) const { return pixel; }
    /// The shared default (ARGB) model.
    static const Ref<ColorModel>& getRGBdefault();
};

/// Receives an image's pixels from a producer: the size first, then pixel rectangles, then
/// imageComplete with one of the statuses. Byte pixels are read as 0..255 through the model.
class ImageConsumer {
public:
    static constexpr int IMAGEERROR = 1, SINGLEFRAMEDONE = 2, STATICIMAGEDONE = 3, IMAGEABORTED = 4;
    static constexpr int RANDOMPIXELORDER = 1, TOPDOWNLEFTRIGHT = 2, COMPLETESCANLINES = 4, SINGLEPASS = 8,
                         SINGLEFRAME = 16;
    virtual ~ImageConsumer() = default;
    virtual void setDimensions(int w, int h) = 0;
    virtual void setColorModel(const Ref<ColorModel>&) {}
    virtual void setHints(int) {}
    /// Pixels of the rectangle (x, y, w, h): pixel (x+i, y+j) is pixels[off + j*scan + i].
    virtual void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                           int scan) = 0;
    virtual void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                           int scan);
    virtual void imageComplete(int status) = 0;
};

/// A source of pixels. Production is synchronous: startProduction delivers the whole image to
/// every registered consumer, and `c`, before it returns. Consumers are not owned; each one is
/// removed again when its image is complete.
class ImageProducer : public Object {
public:
    const char* className() const override { return "ImageProducer"; }
    void addConsumer(ImageConsumer* c);
    bool isConsumer(ImageConsumer* c) const;
    void removeConsumer(ImageConsumer* c);
    void startProduction(ImageConsumer* c);
    void requestTopDownLeftRightResend(ImageConsumer* c) { startProduction(c); }

protected:
    /// Sends the image to c, ending with imageComplete.
    virtual void produce(ImageConsumer& c) = 0;

private:
    mutable std::mutex m_;
    std::vector<ImageConsumer*> consumers_;
};

/// A producer of pixels held in memory (ARGB ints, or bytes through a model). The array is
/// shared, not copied: changes show in the next production.
class MemoryImageSource : public ImageProducer {
public:
    /// Range-checked: an IndexError when w*h pixels from off with rows scan apart do not fit.
    MemoryImageSource(int w, int h, const IntArray& pix, int off, int scan);
    MemoryImageSource(int w, int h, const Ref<ColorModel>& model, const ByteArray& pix, int off, int scan);
    const char* className() const override { return "MemoryImageSource"; }

protected:
    void produce(ImageConsumer& c) override;

private:
    int w_, h_, off_, scan_;
    Ref<ColorModel> model_;
    IntArray ints_;
    ByteArray bytes_;
};

/// A consumer that sits between a producer and the next consumer and passes everything on
/// unchanged; subclasses change what passes. One production at a time per filter object.
class ImageFilter : public Object, public ImageConsumer {
public:
    const char* className() const override { return "ImageFilter"; }
    void setDimensions(int w, int h) override;
    void setColorModel(const Ref<ColorModel>& m) override;
    void setHints(int hints) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                   int scan) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                   int scan) override;
    void imageComplete(int status) override;
    /// The consumer this filter passes to (set by FilteredImageSource during a production).
    void setConsumer(ImageConsumer* c) { consumer_ = c; }

protected:
    ImageConsumer* consumer_ = nullptr;
};

/// A producer that sends another producer's image through a filter.
class FilteredImageSource : public ImageProducer {
public:
    FilteredImageSource(const Ref<ImageProducer>& source, const Ref<ImageFilter>& filter);
    const char* className() const override { return "FilteredImageSource"; }

protected:
    void produce(ImageConsumer& c) override;

private:
    Ref<ImageProducer> source_;
    Ref<ImageFilter> filter_;
    std::mutex productionM_;
};

/// A filter that changes each pixel on its own: filterRGB gets and gives ARGB values, and the
/// image goes on in the default model.
class RGBImageFilter : public ImageFilter {
public:
    const char* className() const override { return "RGBImageFilter"; }
    virtual int32_t filterRGB(int x, int y, int32_t argb) = 0;
    void setColorModel(const Ref<ColorModel>& m) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                   int scan) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                   int scan) override;

protected:
    /// True when filterRGB does not depend on the position (kept for subclasses that say so).
    bool canFilterIndexColorModel = false;

private:
    template <class A>
    void filterPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off, int scan);
};

/// Passes on only the rectangle (x, y, w, h) of the image, moved to the origin.
class CropImageFilter : public ImageFilter {
public:
    CropImageFilter(int x, int y, int w, int h) : cx_(x), cy_(y), cw_(w), ch_(h) {}
    const char* className() const override { return "CropImageFilter"; }
    void setDimensions(int w, int h) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                   int scan) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                   int scan) override;

private:
    template <class A>
    void crop(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off, int scan);
    int cx_, cy_, cw_, ch_;
};

/// Scales by repeating or dropping pixels: destination column i takes source column
/// (2i*srcW + srcW) / (2*dstW), and likewise for rows. A negative width or height keeps the
/// aspect ratio from the other.
class ReplicateScaleFilter : public ImageFilter {
public:
    ReplicateScaleFilter(int w, int h);
    const char* className() const override { return "ReplicateScaleFilter"; }
    void setDimensions(int w, int h) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                   int scan) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                   int scan) override;

protected:
    int srcWidth = 0, srcHeight = 0, destWidth, destHeight;
    std::vector<int> srcRows, srcCols;

private:
    template <class A>
    void scale(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off, int scan);
};

/// Collects a rectangle of an image's pixels as ARGB ints.
class PixelGrabber : public ImageConsumer {
public:
    static constexpr int WIDTH = 1, HEIGHT = 2, SOMEBITS = 8, FRAMEBITS = 16, ALLBITS = 32, ERROR = 64, ABORT = 128;
    /// Grabs (x, y, w, h) into pix at off, rows scan apart. A w or h below 0 reaches to the
    /// image's edge; a null pix is made to fit (rows w apart).
    PixelGrabber(const Ref<ImageProducer>& p, int x, int y, int w, int h, const IntArray& pix, int off, int scan);
    PixelGrabber(const Ref<Image>& img, int x, int y, int w, int h, const IntArray& pix, int off, int scan);
    /// Runs the production; true when the whole image arrived. Since production is
    /// synchronous this never waits; after abortGrabbing it returns false.
    bool grabPixels();
    bool grabPixels(int64_t) { return grabPixels(); }
    void abortGrabbing() { status_ |= ABORT; }
    int getStatus() const { return status_; }
    int getWidth() const { return w_; }
    int getHeight() const { return h_; }
    IntArray getPixels() const { return pix_; }

    void setDimensions(int w, int h) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                   int scan) override;
    void setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                   int scan) override;
    void imageComplete(int status) override;

private:
    template <class A>
    void take(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off, int scan);
    Ref<ImageProducer> producer_;
    int x_, y_, w_, h_, off_, scan_;
    IntArray pix_;
    int status_ = 0;
    bool done_ = false;
};

/// Watches images until they are loaded. Loading is synchronous, so every image is complete
/// (or failed, width -1) as soon as it is added and the waits return at once.
class MediaTracker : public Object {
public:
    static constexpr int LOADING = 1, ABORTED = 2, ERRORED = 4, COMPLETE = 8;
    explicit MediaTracker(Object* = nullptr) {}
    const char* className() const override { return "MediaTracker"; }
    void addImage(const Ref<Image>& img, int id);
    void removeImage(const Ref<Image>& img);
    void removeImage(const Ref<Image>& img, int id);
    void waitForID(int) {}
    bool waitForID(int, int64_t) { return true; }
    void waitForAll() {}
    bool checkID(int id, bool = false) const { return (statusID(id, false) & LOADING) == 0; }
    bool checkAll(bool = false) const { return (statusAll(false) & LOADING) == 0; }
    bool isErrorID(int id) const { return (statusID(id, false) & ERRORED) != 0; }
    bool isErrorAny() const { return (statusAll(false) & ERRORED) != 0; }
    /// COMPLETE and/or ERRORED over the images of id; 0 when there are none.
    int statusID(int id, bool load) const;
    int statusAll(bool load) const;

private:
    mutable std::mutex m_;
    std::vector<std::pair<Ref<Image>, int>> images_;
};

/// An image built from a producer's pixels; a broken image (width -1) when the producer
/// reports an error or sends no size.
Ref<RasterImage> createImage(const Ref<ImageProducer>& producer);

}  // namespace vexomir
