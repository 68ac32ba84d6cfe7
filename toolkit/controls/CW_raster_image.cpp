// toolkit/controls/CW_raster_image.cpp - filling, drawing and reading the raster image.
#include "toolkit/controls/CW_raster_image.h"

#include <string>

#include "platform/gfx/image_header.h"

namespace vexomir {

// Gives the raster its size before a fill writes to it. setData lets a grabber write straight into
// the array, while setDataRescaled makes this object the consumer of a scaling filter, whose
// setPixels calls end in store. getSource and toRaster then offer the same array for drawing.
bool CW::allocate(int w, int h) {
    if (w <= 0 || h <= 0) {
        w_ = h_ = 0;
        ras_ = IntArray(0);
        return false;
    }
    // Widened before multiplying, since 65536 x 65536 does not fit in an int. The test precedes
    // every assignment, so a refused size leaves the old picture in place.
    if (static_cast<long long>(w) * h > gfx::kMaxPicturePixels)
        throw ArgumentError("CW image too large: " + std::to_string(w) + " x " + std::to_string(h));
    ras_ = IntArray(w * h);
    w_ = w;
    h_ = h;
    return true;
}

void CW::flush() {
    // This leaves a null array, whereas allocate leaves one of length zero; getSource and toRaster
    // therefore test both ras_ and w_.
    ras_ = IntArray();
    w_ = h_ = 0;
}

bool CW::setData(const Ref<Image>& img) {
    if (!img || !allocate(img->getWidth(), img->getHeight())) {
        // A null image never reached allocate, so the raster is emptied here; for an image without
        // pixels allocate has already done it.
        if (!img) allocate(0, 0);
        return true;
    }
    PixelGrabber pg(img, 0, 0, w_, h_, ras_, 0, w_);
    pg.grabPixels();
    return (pg.getStatus() & PixelGrabber::ABORT) == 0;
}

bool CW::setDataRescaled(const Ref<Image>& img, int w, int h) {
    if (!img || !allocate(w, h)) {
        if (!img) allocate(0, 0);
        return true;
    }
    status_ = 0;
    Ref<ImageProducer> source = img->getSource();
    if (!source) return true;
    auto filtered = make<FilteredImageSource>(source, make<ReplicateScaleFilter>(w_, h_));
    // Production is synchronous here: every pixel and the completion status have arrived when
    // it returns, so there is nothing to wait for (and no endless wait for a producer that
    // never completes).
    filtered->startProduction(this);
    filtered->removeConsumer(this);
    return true;
}

Ref<ImageProducer> CW::getSource() {
    if (ras_.isNull() || w_ == 0) return nullptr;
    return make<MemoryImageSource>(w_, h_, ras_, 0, w_);
}

Ref<RasterImage> CW::toRaster() {
    if (ras_.isNull() || w_ == 0) return nullptr;
    return RasterImage::fromPixels(w_, h_, ras_, 0, w_);
}

int CW::index(int row, int col) const {
    // Only the column needs its own test: with w_ = 10, row 0 and column 12 would silently read
    // row 1, column 2. With a valid column, a wrong row always gives an index outside the array.
    if (col < 0 || col >= w_) throw IndexError(col);
    return row * w_ + col;
}

template <class A>
void CW::store(int x, int y, int w, int h, const Ref<ColorModel>& model, const A& pixels, int off, int scan) {
    const ColorModel& m = model ? *model : *ColorModel::getRGBdefault();
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int32_t p;
            // Bytes are read unsigned, so a palette index of 200 does not turn into -56.
            if constexpr (std::is_same_v<A, ByteArray>)
                p = static_cast<uint8_t>(pixels[off + j * scan + i]);
            else
                p = pixels[off + j * scan + i];
            ras_[(y + j) * w_ + x + i] = m.getRGB(p);
        }
}

void CW::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const IntArray& pixels, int off,
                   int scan) {
    store(x, y, w, h, model, pixels, off, scan);
}

void CW::setPixels(int x, int y, int w, int h, const Ref<ColorModel>& model, const ByteArray& pixels, int off,
                   int scan) {
    store(x, y, w, h, model, pixels, off, scan);
}

}  // namespace vexomir
