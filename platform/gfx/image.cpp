// platform/gfx/image.cpp - RasterImage pixels, decoding through SDL2_image, PNG writing, scaling.
#include "platform/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <cmath>
#include <mutex>

#include "platform/gfx/cairo_surface.h"
#include "platform/gfx/image_header.h"

namespace vexomir {

namespace {

// Moves pixels between the straight ARGB values callers use and the premultiplied ones cairo
// surfaces hold, for loading, pixel access and scaling. A RasterImage with a null surface is the
// broken state, which the methods check before they touch pixels. Code that reads surface memory
// directly flushes cairo first, and code that writes it marks the surface dirty afterwards. File
// decoding runs under one process-wide lock.
uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // A fully transparent pixel loses its colour: 0x00FF0000 is stored as 0 and reads back as 0.
    if (a == 0) return 0;
    // Adding 127 rounds to nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) | m(argb & 0xFF);
}

uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // Rounding can lose a step: the stored 100 at alpha 128 comes back as (25500 + 64) / 128 =
    // 199, not 200. The cap keeps a channel larger than its alpha from spilling into the next one.
    auto u = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (u((p >> 16) & 0xFF) << 16) | (u((p >> 8) & 0xFF) << 8) | u(p & 0xFF);
}

std::mutex& decoderLock() {
    static std::mutex m;
    return m;
}

}  // namespace

RasterImage::RasterImage(std::shared_ptr<gfx::Surface> s) : surface_(std::move(s)) {}

Ref<RasterImage> RasterImage::create(int w, int h) {
    if (w <= 0 || h <= 0) throw ArgumentError("image size " + std::to_string(w) + "x" + std::to_string(h));
    return make<RasterImage>(gfx::newRasterSurface(w, h, Color::white));
}

Ref<RasterImage> RasterImage::fromPixels(int w, int h, const IntArray& argb, int off, int scan) {
    if (w <= 0 || h <= 0) throw ArgumentError("image size " + std::to_string(w) + "x" + std::to_string(h));
    // A scan below w would make rows overlap in the array.
    if (off < 0 || scan < w) throw IndexError(off);
    // The last row needs only w values, not a full scan: w=3, h=2, scan=5 needs 5 + 3 = 8. The
    // 64-bit product is clamped so that a huge size cannot wrap to a small one.
    argb.checkRange(off, int(std::min<int64_t>(int64_t(scan) * (h - 1) + w, INT32_MAX)));
    auto s = gfx::newRasterSurface(w, h, Color());
    unsigned char* d = cairo_image_surface_get_data(s->s);
    int stride = cairo_image_surface_get_stride(s->s);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes, so the row start is found on the byte pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(d + size_t(y) * stride);
        for (int x = 0; x < w; ++x) row[x] = premultiply(uint32_t(argb[off + y * scan + x]));
    }
    // Tells cairo that the pixels changed outside its own drawing calls.
    cairo_surface_mark_dirty(s->s);
    return make<RasterImage>(std::move(s));
}

Ref<RasterImage> RasterImage::read(const String& path) {
    std::string p = path.toUtf8();
    struct stat st;
    // A directory or other non-regular file is reported as not found too.
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) throw FileNotFoundError(p + " (No such file)");
    // Refused before decoding: the decoder would take the whole picture's memory first.
    long long pw = 0, ph = 0;
    if (gfx::readPictureSize(p, pw, ph) && pw * ph > gfx::kMaxPicturePixels)
        throw IOError(p + ": picture too large (" + std::to_string(pw) + " x " + std::to_string(ph) + " pixels)");
    // Taken after the file checks and held until return, so the pixel copy is covered as well as
    // the decoding.
    std::lock_guard<std::mutex> lock(decoderLock());
    SDL_Surface* raw = IMG_Load(p.c_str());
    if (!raw) throw IOError(p + ": " + IMG_GetError());
    // Brings any decoded format to one 32-bit 0xAARRGGBB value per pixel, the layout the copy loop
    // relies on.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    // The decoded surface is done with whether or not the conversion worked, so it is freed before
    // the result is tested.
    SDL_FreeSurface(raw);
    if (!conv) throw IOError(p + ": " + SDL_GetError());
    if (conv->w <= 0 || conv->h <= 0) {
        SDL_FreeSurface(conv);
        throw IOError(p + ": empty picture");
    }
    std::shared_ptr<gfx::Surface> s;
    // conv is a raw pointer, so it must be freed by hand if making the surface throws.
    try {
        s = gfx::newRasterSurface(conv->w, conv->h, Color());
    } catch (...) {
        SDL_FreeSurface(conv);
        throw;
    }
    unsigned char* d = cairo_image_surface_get_data(s->s);
    int stride = cairo_image_surface_get_stride(s->s);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        // Source pitch and target stride are separate byte counts and may differ, so each row is
        // located with its own.
        auto* src = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(conv->pixels) + size_t(y) * conv->pitch);
        auto* row = reinterpret_cast<uint32_t*>(d + size_t(y) * stride);
        for (int x = 0; x < conv->w; ++x) row[x] = premultiply(src[x]);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    cairo_surface_mark_dirty(s->s);
    return make<RasterImage>(std::move(s));
}

// Only Error and its subclasses become a broken image; other exceptions still reach the caller.
Ref<RasterImage> RasterImage::load(const String& path) {
    try {
        return read(path);
    } catch (const Error&) {
        return make<RasterImage>(nullptr);
    }
}

int RasterImage::getWidth() const { return surface_ ? surface_->width : -1; }
int RasterImage::getHeight() const { return surface_ ? surface_->height : -1; }

Ref<Graphics> RasterImage::getGraphics() {
    if (!surface_) return nullptr;
    return gfx::newGraphics(surface_);
}

Ref<RasterImage> RasterImage::toRaster() {
    auto self = std::static_pointer_cast<RasterImage>(selfRef());
    if (self) return self;
    // With no owning reference to hand out, this returns one that points at the image but does not
    // keep it alive, so it must not outlive the image.
    return Ref<RasterImage>(Ref<RasterImage>(), this);
}

// The surface test comes first because the bounds are read from it.
void RasterImage::checkPoint(int x, int y) const {
    if (!surface_) throw StateError("image has no pixels");
    if (x < 0 || x >= surface_->width) throw IndexError(x);
    if (y < 0 || y >= surface_->height) throw IndexError(y);
}

int32_t RasterImage::getRGB(int x, int y) const {
    checkPoint(x, y);
    // Drawing that cairo still holds back has to reach memory before the pixel is read.
    cairo_surface_flush(surface_->s);
    const unsigned char* d = cairo_image_surface_get_data(surface_->s);
    int stride = cairo_image_surface_get_stride(surface_->s);
    return int32_t(unpremultiply(reinterpret_cast<const uint32_t*>(d + size_t(y) * stride)[x]));
}

void RasterImage::setRGB(int x, int y, int32_t argb) {
    checkPoint(x, y);
    // Flushing first keeps pending drawing from landing on top of the new pixel; marking dirty
    // afterwards makes cairo notice it.
    cairo_surface_flush(surface_->s);
    unsigned char* d = cairo_image_surface_get_data(surface_->s);
    int stride = cairo_image_surface_get_stride(surface_->s);
    reinterpret_cast<uint32_t*>(d + size_t(y) * stride)[x] = premultiply(uint32_t(argb));
    cairo_surface_mark_dirty(surface_->s);
}

void RasterImage::getRGB(int x, int y, int w, int h, const IntArray& dst, int off, int scan) const {
    // An empty block returns before any check, so it does not throw even on a broken image.
    if (w <= 0 || h <= 0) return;
    checkPoint(x, y);
    // Checks the opposite corner of the block: in an image 10 wide, x=8 and w=3 give column 10, an
    // IndexError.
    checkPoint(x + w - 1, y + h - 1);
    if (off < 0 || scan < w) throw IndexError(off);
    dst.checkRange(off, int(std::min<int64_t>(int64_t(scan) * (h - 1) + w, INT32_MAX)));
    cairo_surface_flush(surface_->s);
    const unsigned char* d = cairo_image_surface_get_data(surface_->s);
    int stride = cairo_image_surface_get_stride(surface_->s);
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<const uint32_t*>(d + size_t(y + j) * stride);
        for (int i = 0; i < w; ++i) dst[off + j * scan + i] = int32_t(unpremultiply(row[x + i]));
    }
}

void RasterImage::writePng(const String& path) const {
    if (!surface_) throw IOError("image has no pixels");
    cairo_surface_flush(surface_->s);
    std::string p = path.toUtf8();
    cairo_status_t st = cairo_surface_write_to_png(surface_->s, p.c_str());
    if (st != CAIRO_STATUS_SUCCESS) throw IOError(p + ": " + cairo_status_to_string(st));
}

Ref<Image> Image::getScaledInstance(int w, int h, int hints) {
    Ref<RasterImage> src = toRaster();
    if (!src || src->isBroken() || (w < 0 && h < 0)) return nullptr;
    int sw = src->getWidth(), sh = src->getHeight();
    // At most one size is negative here. A 200 by 100 source with h=50 gives w = 200 * 50 / 100 =
    // 100; a result that rounds to 0 is raised to 1.
    if (w < 0) w = std::max(1, int(std::lround(double(sw) * h / sh)));
    if (h < 0) h = std::max(1, int(std::lround(double(sh) * w / sw)));
    // Derived sizes are at least 1, so only a zero passed in by the caller gets this far.
    if (w == 0 || h == 0) throw ArgumentError("scaled size " + std::to_string(w) + "x" + std::to_string(h));
    auto out = gfx::newRasterSurface(w, h, Color());
    // Either of these bits selects nearest-pixel copying, even when combined with a smooth hint.
    if (hints & (SCALE_REPLICATE | SCALE_FAST)) {
        // Nearest source pixel, centre-sampled: the usual replicate scale rule.
        cairo_surface_flush(src->surface()->s);
        const unsigned char* sd = cairo_image_surface_get_data(src->surface()->s);
        int ss = cairo_image_surface_get_stride(src->surface()->s);
        unsigned char* d = cairo_image_surface_get_data(out->s);
        int ds = cairo_image_surface_get_stride(out->s);
        for (int y = 0; y < h; ++y) {
            // Computes (2y + 1) * sh / (2h), the source row under the centre of target row y.
            // Going from 4 rows to 2 picks rows 1 and 3; from 2 to 4 picks 0, 0, 1, 1. The result
            // stays below sh.
            int sy = int((int64_t(2 * y) * sh + sh) / (2 * int64_t(h)));
            auto* srow = reinterpret_cast<const uint32_t*>(sd + size_t(sy) * ss);
            auto* row = reinterpret_cast<uint32_t*>(d + size_t(y) * ds);
            // Columns follow the same rule. Both surfaces hold premultiplied pixels, so values are
            // copied unchanged.
            for (int x = 0; x < w; ++x) row[x] = srow[int((int64_t(2 * x) * sw + sw) / (2 * int64_t(w)))];
        }
        cairo_surface_mark_dirty(out->s);
    } else {
        cairo_t* cr = cairo_create(out->s);
        // The scale must be set before the source, because cairo fixes a source to the coordinate
        // system in force when it is set.
        cairo_scale(cr, double(w) / sw, double(h) / sh);
        cairo_set_source_surface(cr, src->surface()->s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Repeats the border pixels outwards, so filtering at the edges does not blend in
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Replaces target pixels, alpha included, instead of blending over them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    return make<RasterImage>(std::move(out));
}

}  // namespace vexomir
