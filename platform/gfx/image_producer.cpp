// platform/gfx/image_producer.cpp - producers, consumers, filters, the pixel grabber and the media tracker.
#include "platform/gfx/image_producer.h"

#include <algorithm>

namespace vexomir {

namespace {
// Moves pictures as streams of pixel rectangles from producers to consumers. startProduction calls
// produce, which normally sends the size, then pixels, then a completion status; a
// FilteredImageSource puts an ImageFilter in between, which can change the calls on their way.
// Image::getSource turns an image into a producer, while createImage and PixelGrabber collect
// pixels again as ARGB ints. The size has to arrive first, because the collecting and scaling code
// sets up its arrays from it. MediaTracker stands apart and derives its status bits from image
// widths.
int32_t pixelAt(const IntArray& a, int i) { return a[i]; }
int32_t pixelAt(const ByteArray& a, int i) { return uint8_t(a[i]); }

// Reports an error to each consumer: the source of a broken image.
class BrokenSource : public ImageProducer {
protected:
    void produce(ImageConsumer& c) override { c.imageComplete(ImageConsumer::IMAGEERROR); }
};

// Builds a raster image from what it receives.
class ImageBuilder : public ImageConsumer {
public:
    int w = -1, h = -1, status = 0;
    IntArray pix;
    void setDimensions(int iw, int ih) override {
        // A size without pixels allocates nothing; with pix still null, put drops what arrives and
        // createImage returns a broken image.
        if (iw <= 0 || ih <= 0) return;
        w = iw;
        h = ih;
        pix = IntArray(int(std::min<int64_t>(int64_t(w) * h, INT32_MAX)));
    }
    void setPixels(int x, int y, int rw, int rh, const Ref<ColorModel>& model, const IntArray& p, int off,
                   int scan) override {
        put(x, y, rw, rh, model, p, off, scan);
    }
    void setPixels(int x, int y, int rw, int rh, const Ref<ColorModel>& model, const ByteArray& p, int off,
                   int scan) override {
        put(x, y, rw, rh, model, p, off, scan);
    }
    void imageComplete(int s) override { status = s; }

private:
    template <class A>
    void put(int x, int y, int rw, int rh, const Ref<ColorModel>& model, const A& p, int off, int scan) {
        if (pix.isNull()) return;
        const ColorModel& m = model ? *model : *ColorModel::getRGBdefault();
        // Clips to the image: a rectangle at y = -2 starts with its row 2, and rows or columns
        // past h or w are dropped, so no pixel spills into a neighbouring row.
        for (int j = std::max(0, -y); j < rh && y + j < h; ++j)
            for (int i = std::max(0, -x); i < rw && x + i < w; ++i)
                pix[(y + j) * w + x + i] = m.getRGB(pixelAt(p, off + j * scan + i));
    }
};
}  // namespace

const Ref<ColorModel>& ColorModel::getRGBdefault() {
    static const Ref<ColorModel> m = make<ColorModel>();
    return m;
}

void ImageConsumer::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels,
                              int off, int scan) {
    // Consumers that take only ints get the bytes widened through the model.
    const ColorModel& m = model ? *model : *ColorModel::getRGBdefault();
    // The same row array is sent for each line, so a consumer has to use the values during the
    // call and not keep the array.
    IntArray row(std::max(w, 0));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) row[i] = m.getRGB(uint8_t(pixels[off + j * scan + i]));
        // The row is already ARGB, so it goes with the default model; passing the original one
        // would convert it twice.
        setPixels(x, y + j, w, 1, ColorModel::getRGBdefault(), row, 0, w);
    }
}

void ImageProducer::addConsumer(ImageConsumer* c) {
    std::lock_guard<std::mutex> lk(m_);
    // Null and repeated consumers are skipped, so startProduction(nullptr) still serves those
    // already registered and nobody gets the image twice in one run.
    if (c && std::find(consumers_.begin(), consumers_.end(), c) == consumers_.end()) consumers_.push_back(c);
}

bool ImageProducer::isConsumer(ImageConsumer* c) const {
    std::lock_guard<std::mutex> lk(m_);
    return std::find(consumers_.begin(), consumers_.end(), c) != consumers_.end();
}

void ImageProducer::removeConsumer(ImageConsumer* c) {
    std::lock_guard<std::mutex> lk(m_);
    consumers_.erase(std::remove(consumers_.begin(), consumers_.end(), c), consumers_.end());
}

// The list is emptied under the lock but produce runs outside it, so a consumer may call back into
// this producer without deadlocking on m_. Consumers added meanwhile wait for the next run, and
// one removed meanwhile still gets its image. If produce throws, the consumers after it have
// already left the list and receive nothing.
void ImageProducer::startProduction(ImageConsumer* c) {
    addConsumer(c);
    std::vector<ImageConsumer*> all;
    {
        std::lock_guard<std::mutex> lk(m_);
        all.swap(consumers_);  // each gets one complete image, then leaves
    }
    for (ImageConsumer* each : all) produce(*each);
}

MemoryImageSource::MemoryImageSource(int w, int h, const IntArray& pix, int off, int scan)
    : w_(w), h_(h), off_(off), scan_(scan), model_(ColorModel::getRGBdefault()), ints_(pix) {
    if (w < 0 || h < 0) throw ArgumentError("image size " + std::to_string(w) + "x" + std::to_string(h));
    if (w > 0 && h > 0) {
        if (off < 0 || scan < w) throw IndexError(off);
        // The span from the first to the last pixel, without padding after the last row: 3x2 with
        // scan 5 needs 5 + 3 = 8 elements. It is worked out in 64 bits and capped, so a huge size
        // cannot wrap to a small one.
        pix.checkRange(off, int(std::min<int64_t>(int64_t(scan) * (h - 1) + w, INT32_MAX)));
    }
}

MemoryImageSource::MemoryImageSource(int w, int h, const Ref<ColorModel>& model, const ByteArray& pix, int off,
                                     int scan)
    : w_(w), h_(h), off_(off), scan_(scan), model_(model ? model : ColorModel::getRGBdefault()), bytes_(pix) {
    if (w < 0 || h < 0) throw ArgumentError("image size " + std::to_string(w) + "x" + std::to_string(h));
    if (w > 0 && h > 0) {
        if (off < 0 || scan < w) throw IndexError(off);
        pix.checkRange(off, int(std::min<int64_t>(int64_t(scan) * (h - 1) + w, INT32_MAX)));
    }
}

void MemoryImageSource::produce(ImageConsumer& c) {
    c.setDimensions(w_, h_);
    c.setColorModel(model_);
    c.setHints(ImageConsumer::TOPDOWNLEFTRIGHT | ImageConsumer::COMPLETESCANLINES | ImageConsumer::SINGLEPASS |
               ImageConsumer::SINGLEFRAME);
    if (w_ > 0 && h_ > 0) {
        if (!ints_.isNull())
            c.setPixels(0, 0, w_, h_, model_, ints_, off_, scan_);
        else
            c.setPixels(0, 0, w_, h_, model_, bytes_, off_, scan_);
    }
    c.imageComplete(ImageConsumer::STATICIMAGEDONE);
}

Ref<ImageProducer> Image::getSource() {
    Ref<RasterImage> r = toRaster();
    if (!r || r->isBroken()) return make<BrokenSource>();
    int w = r->getWidth(), h = r->getHeight();
    IntArray pix(w * h);
    r->getRGB(0, 0, w, h, pix, 0, w);
    return make<MemoryImageSource>(w, h, pix, 0, w);
}

// ---- ImageFilter ----
void ImageFilter::setDimensions(int w, int h) {
    if (consumer_) consumer_->setDimensions(w, h);
}
void ImageFilter::setColorModel(const Ref<ColorModel>& m) {
    if (consumer_) consumer_->setColorModel(m);
}
void ImageFilter::setHints(int hints) {
    if (consumer_) consumer_->setHints(hints);
}
void ImageFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                            int scan) {
    if (consumer_) consumer_->setPixels(x, y, w, h, model, pixels, off, scan);
}
void ImageFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                            int scan) {
    if (consumer_) consumer_->setPixels(x, y, w, h, model, pixels, off, scan);
}
void ImageFilter::imageComplete(int status) {
    if (consumer_) consumer_->imageComplete(status);
}

FilteredImageSource::FilteredImageSource(const Ref<ImageProducer>& source, const Ref<ImageFilter>& filter)
    : source_(source), filter_(filter) {
    if (!source || !filter) throw NullError("filtered image source");
}

// Holds productionM_ for the whole run because the filter keeps its current target in one
// consumer_ field, which a second run would overwrite. A consumer must not start this same source
// again from a callback, as the lock is not recursive.
void FilteredImageSource::produce(ImageConsumer& c) {
    std::lock_guard<std::mutex> lk(productionM_);
    filter_->setConsumer(&c);
    try {
        source_->startProduction(filter_.get());
    } catch (...) {
        // Detach on failure too: the filter outlives this call and would otherwise keep a pointer
        // to a consumer it does not own.
        filter_->setConsumer(nullptr);
        throw;
    }
    filter_->setConsumer(nullptr);
}

// ---- RGBImageFilter ----
void RGBImageFilter::setColorModel(const Ref<ColorModel>&) { ImageFilter::setColorModel(ColorModel::getRGBdefault()); }

// Turns each pixel into ARGB and hands it to filterRGB with its place in the image, not in the
// buffer: for a rectangle at (4, 6), pixel i = 2, j = 1 is filtered as (6, 7). The results go on
// packed, with offset 0 and scan w.
template <class A>
void RGBImageFilter::filterPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off,
                                  int scan) {
    if (w <= 0 || h <= 0) return;
    const ColorModel& m = model ? *model : *ColorModel::getRGBdefault();
    IntArray out(w * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out[j * w + i] = filterRGB(x + i, y + j, m.getRGB(pixelAt(pixels, off + j * scan + i)));
    // The qualified call goes straight to the base version; a plain setPixels would come back here
    // and never end.
    ImageFilter::setPixels(x, y, w, h, ColorModel::getRGBdefault(), out, 0, w);
}

void RGBImageFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels,
                               int off, int scan) {
    filterPixels(x, y, w, h, model, pixels, off, scan);
}
void RGBImageFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels,
                               int off, int scan) {
    filterPixels(x, y, w, h, model, pixels, off, scan);
}

// ---- CropImageFilter ----
void CropImageFilter::setDimensions(int, int) { ImageFilter::setDimensions(cw_, ch_); }

// Intersects the rectangle with the crop area and sends the overlap without copying, by moving off
// and keeping scan. With cx_ = 10 and cw_ = 20, a rectangle with x = 0 and w = 16 gives x1 = 10
// and x2 = 16: six columns go on at x = 0, read from off + 10.
template <class A>
void CropImageFilter::crop(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off,
                           int scan) {
    int x1 = std::max(x, cx_), y1 = std::max(y, cy_);
    int x2 = int(std::min<int64_t>(int64_t(x) + w, int64_t(cx_) + cw_));
    int y2 = int(std::min<int64_t>(int64_t(y) + h, int64_t(cy_) + ch_));
    if (x1 >= x2 || y1 >= y2) return;
    ImageFilter::setPixels(x1 - cx_, y1 - cy_, x2 - x1, y2 - y1, model, pixels, off + (y1 - y) * scan + (x1 - x), scan);
}

void CropImageFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels,
                                int off, int scan) {
    crop(x, y, w, h, model, pixels, off, scan);
}
void CropImageFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels,
                                int off, int scan) {
    crop(x, y, w, h, model, pixels, off, scan);
}

// ---- ReplicateScaleFilter ----
ReplicateScaleFilter::ReplicateScaleFilter(int w, int h) : destWidth(w), destHeight(h) {
    if (w == 0 || h == 0) throw ArgumentError("scaled size " + std::to_string(w) + "x" + std::to_string(h));
}

void ReplicateScaleFilter::setDimensions(int w, int h) {
    srcWidth = w;
    srcHeight = h;
    if (destWidth < 0 && destHeight < 0) {
        destWidth = w;
        destHeight = h;
    } else if (destWidth < 0) {
        // A 200x100 source with destHeight 50 gives 200 * 50 / 100 = 100; the minimum of 1 keeps a
        // very narrow picture from vanishing.
        destWidth = h > 0 ? int(std::max<int64_t>(1, int64_t(w) * destHeight / h)) : w;
    } else if (destHeight < 0) {
        destHeight = w > 0 ? int(std::max<int64_t>(1, int64_t(h) * destWidth / w)) : h;
    }
    srcRows.assign(size_t(std::max(destHeight, 0)), 0);
    srcCols.assign(size_t(std::max(destWidth, 0)), 0);
    // Samples at the middle of each target row: 4 source rows into 2 pick rows 1 and 3, and 2 into
    // 4 pick 0, 0, 1, 1. Columns work the same way; their entries never decrease, which the binary
    // search in scale needs.
    for (int i = 0; i < destHeight; ++i)
        srcRows[size_t(i)] = int((2 * int64_t(i) * srcHeight + srcHeight) / (2 * int64_t(destHeight)));
    for (int i = 0; i < destWidth; ++i)
        srcCols[size_t(i)] = int((2 * int64_t(i) * srcWidth + srcWidth) / (2 * int64_t(destWidth)));
    ImageFilter::setDimensions(destWidth, destHeight);
}

template <class A>
void ReplicateScaleFilter::scale(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off,
                                 int scan) {
    // The destination columns whose source column lies in [x, x+w) form one run.
    auto c0 = std::lower_bound(srcCols.begin(), srcCols.end(), x);
    // With srcCols 0, 0, 1, 1 and a rectangle with x = 1, w = 1, the run starts at dx = 2 and has
    // n = 2.
    auto c1 = std::lower_bound(srcCols.begin(), srcCols.end(), x + w);
    int dx = int(c0 - srcCols.begin()), n = int(c1 - c0);
    if (n <= 0) return;
    A row(n);
    for (int dy = 0; dy < destHeight; ++dy) {
        int sy = srcRows[size_t(dy)];
        if (sy < y || sy >= y + h) continue;
        for (int i = 0; i < n; ++i) row[i] = pixels[off + (sy - y) * scan + srcCols[size_t(dx + i)] - x];
        ImageFilter::setPixels(dx, dy, n, 1, model, row, 0, n);
    }
}

void ReplicateScaleFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels,
                                     int off, int scan) {
    scale(x, y, w, h, model, pixels, off, scan);
}
void ReplicateScaleFilter::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model,
                                     const ByteArray& pixels, int off, int scan) {
    scale(x, y, w, h, model, pixels, off, scan);
}

// ---- PixelGrabber ----
PixelGrabber::PixelGrabber(const Ref<ImageProducer>& p, int x, int y, int w, int h, const IntArray& pix, int off,
                           int scan)
    : producer_(p), x_(x), y_(y), w_(w), h_(h), off_(off), scan_(scan), pix_(pix) {
    if (!p) throw NullError("pixel grabber source");
}

PixelGrabber::PixelGrabber(const Ref<Image>& img, int x, int y, int w, int h, const IntArray& pix, int off, int scan)
    : PixelGrabber(img ? img->getSource() : nullptr, x, y, w, h, pix, off, scan) {}

bool PixelGrabber::grabPixels() {
    if (!done_ && !(status_ & ABORT)) {
        // Set before the run, so production starts at most once even if it throws or calls back;
        // later calls report the stored status.
        done_ = true;
        producer_->startProduction(this);
    }
    return (status_ & (ALLBITS | FRAMEBITS)) != 0 && !(status_ & ABORT);
}

void PixelGrabber::setDimensions(int w, int h) {
    // With x_ = 30 on an image 100 wide, a negative width becomes 70; a start past the edge gives
    // 0. This has to come before the allocation, which uses the results.
    if (w_ < 0) w_ = std::max(0, w - x_);
    if (h_ < 0) h_ = std::max(0, h - y_);
    if (pix_.isNull()) {
        pix_ = IntArray(int(std::min<int64_t>(int64_t(w_) * h_, INT32_MAX)));
        off_ = 0;
        scan_ = w_;
    }
    status_ |= WIDTH | HEIGHT;
}

// Copies the overlap of the sent rectangle and the wanted one. Each pixel is indexed twice,
// relative to (x, y) in the input and to (x_, y_) in pix_: with off_ = 0, scan_ = 20, x_ = 10 and
// y_ = 0, image pixel (12, 1) lands at index 22.
template <class A>
void PixelGrabber::take(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off, int scan) {
    if (pix_.isNull()) return;
    const ColorModel& m = model ? *model : *ColorModel::getRGBdefault();
    int x1 = std::max(x, x_), y1 = std::max(y, y_);
    int x2 = int(std::min<int64_t>(int64_t(x) + w, int64_t(x_) + w_));
    int y2 = int(std::min<int64_t>(int64_t(y) + h, int64_t(y_) + h_));
    for (int py = y1; py < y2; ++py)
        for (int px = x1; px < x2; ++px)
            pix_[off_ + (py - y_) * scan_ + (px - x_)] = m.getRGB(pixelAt(pixels, off + (py - y) * scan + (px - x)));
    if (x1 < x2 && y1 < y2) status_ |= SOMEBITS;
}

void PixelGrabber::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                             int scan) {
    take(x, y, w, h, model, pixels, off, scan);
}
void PixelGrabber::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels,
                             int off, int scan) {
    take(x, y, w, h, model, pixels, off, scan);
}

void PixelGrabber::imageComplete(int status) {
    switch (status) {
        // ABORT is set as well because it makes grabPixels return false even if frame bits came
        // earlier.
        case IMAGEERROR: status_ |= ERROR | ABORT; break;
        case IMAGEABORTED: status_ |= ABORT; break;
        case SINGLEFRAMEDONE: status_ |= FRAMEBITS; break;
        default: status_ |= ALLBITS; break;
    }
}

// ---- MediaTracker ----
void MediaTracker::addImage(const Ref<Image>& img, int id) {
    // statusID and statusAll dereference each entry, so null must not get in.
    if (!img) return;
    std::lock_guard<std::mutex> lk(m_);
    images_.emplace_back(img, id);
}

void MediaTracker::removeImage(const Ref<Image>& img) {
    std::lock_guard<std::mutex> lk(m_);
    std::erase_if(images_, [&](const auto& e) { return e.first == img; });
}

void MediaTracker::removeImage(const Ref<Image>& img, int id) {
    std::lock_guard<std::mutex> lk(m_);
    std::erase_if(images_, [&](const auto& e) { return e.first == img && e.second == id; });
}

int MediaTracker::statusID(int id, bool) const {
    std::lock_guard<std::mutex> lk(m_);
    int s = 0;
    // Flags add up over the images: one good and one failed under the same id give 8 | 4 = 12.
    // LOADING is not set, so checkID is true.
    for (auto& [img, i] : images_)
        if (i == id) s |= img->getWidth() < 0 ? ERRORED : COMPLETE;
    return s;
}

int MediaTracker::statusAll(bool) const {
    std::lock_guard<std::mutex> lk(m_);
    int s = 0;
    for (auto& e : images_) s |= e.first->getWidth() < 0 ? ERRORED : COMPLETE;
    return s;
}

Ref<RasterImage> createImage(const Ref<ImageProducer>& producer) {
    if (!producer) return make<RasterImage>(nullptr);
    // A local builder is enough: startProduction is done with it before returning and keeps no
    // pointer.
    ImageBuilder b;
    producer->startProduction(&b);
    if (b.pix.isNull() || b.status == ImageConsumer::IMAGEERROR || b.status == ImageConsumer::IMAGEABORTED)
        return make<RasterImage>(nullptr);
    return RasterImage::fromPixels(b.w, b.h, b.pix, 0, b.w);
}

}  // namespace vexomir
