// app/editors/links/thumbnail_cache.cpp - ThumbnailCache: lookup and move to the front, adding with
// eviction, reading strictly inside the media folder, reduction, and the three shared caches.
#include "app/editors/links/thumbnail_cache.h"

#include "app/model/media_moves.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

namespace {
// Answers picture requests by file name from two parallel arrays, whose slots 0 to count_ - 1 are
// in use with the most recent first. getImage moves a name it finds to slot 0; for a new name it
// reads and reduces the file, drops the last entry if the arrays are full, and inserts in front.
// read leaves the reason for a failure in reason_ and in the run log. Moves of media files rename
// entries through a listener held for the cache's lifetime.
bool sameName(const CharArray& a, const CharArray& b) {
    if (a.isNull() || b.isNull() || a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); i++)
        if (a[i] != b[i]) return false;
    return true;
}
}  // namespace

ThumbnailCache::ThumbnailCache() {
    setMaximum(6);
    // The callback captures `this`, so the token must be kept for the destructor to end the
    // listening before the object goes.
    moves_ = MediaMoves::listen([this](const CharArray& from, const CharArray& to) { rename(from, to); });
}

ThumbnailCache::~ThumbnailCache() {
    MediaMoves::unlisten(moves_);
}

void ThumbnailCache::setExtents(int maxext, int newext) {
    maxext_ = maxext;
    newext_ = newext;
}

void ThumbnailCache::setMaximum(int n) {
    // The old entries go first, while count_ still fits the old arrays; this also flushes their
    // pictures before the references are overwritten.
    removeAll();
    if (n < 0) n = 0;
    names_.assign(static_cast<size_t>(n), CharArray());
    images_.assign(static_cast<size_t>(n), nullptr);
}

int ThumbnailCache::index(const CharArray& name) const {
    for (int i = 0; i < count_; i++)
        if (sameName(names_[static_cast<size_t>(i)], name)) return i;
    return -1;
}

void ThumbnailCache::removeAt(int k) {
    if (k < 0 || k >= count_) return;
    // The pixels are dropped before the shift, which overwrites this reference.
    if (Ref<CW>& r = images_[static_cast<size_t>(k)]) r->flush();
    // Closes the gap: with four entries and k = 1, slots 2 and 3 move to 1 and 2, and slot 3 is
    // then cleared so that its picture is not referred to twice.
    for (int i = k; i + 1 < count_; i++) {
        names_[static_cast<size_t>(i)] = names_[static_cast<size_t>(i) + 1];
        images_[static_cast<size_t>(i)] = images_[static_cast<size_t>(i) + 1];
    }
    --count_;
    names_[static_cast<size_t>(count_)] = CharArray();
    images_[static_cast<size_t>(count_)] = nullptr;
}

void ThumbnailCache::remove(const CharArray& name) {
    // An unknown name gives index -1, which removeAt ignores.
    removeAt(index(name));
}

void ThumbnailCache::rename(const CharArray& from, const CharArray& to) {
    // Equal names must stop here, or removing `to` would drop the very entry that is being
    // renamed.
    if (sameName(from, to) || index(from) < 0) return;
    remove(to);
    // The slot is looked up again because the removal may have shifted it: with `to` in slot 1 and
    // `from` in slot 3, `from` is now in slot 2.
    names_[static_cast<size_t>(index(from))] = to.clone();
}

void ThumbnailCache::removeAll() {
    for (int i = 0; i < count_; i++) {
        if (Ref<CW>& r = images_[static_cast<size_t>(i)]) r->flush();
        names_[static_cast<size_t>(i)] = CharArray(0);
        images_[static_cast<size_t>(i)] = nullptr;
    }
    count_ = 0;
}

Ref<RasterImage> ThumbnailCache::read(const CharArray& name) {
    std::string shown = name.isNull() ? std::string() : String::fromChars(name).toUtf8();
    String path = FrameSettings::mediaPath(name);
    if (path.isNull()) {
        reason_ = name.isNull() || name.length() == 0 ? "no file name" : "the name leads out of the media folder";
    } else if (!File(path).isFile()) {
        reason_ = File(path).exists() ? "not a file" : "missing";
    } else {
        try {
            // Counted before the attempt, so a file that fails to decode counts as well.
            ++decodes_;
            Ref<RasterImage> pic = RasterImage::read(path);
            if (pic && pic->getWidth() > 0 && pic->getHeight() > 0) return pic;
            reason_ = "no picture";
        } catch (const Error& e) {
            reason_ = e.getMessage();
        }
    }
    RunLog::line("Thumbnail of " + shown + " not shown: " + reason_);
    return nullptr;
}

Ref<CW> ThumbnailCache::reduce(const Ref<RasterImage>& pic, const CharArray& name) {
    int w = pic->getWidth(), h = pic->getHeight();
    if (w <= maxext_ && h <= maxext_) return nullptr;
    // The height follows the width: 1200 by 900 reduced to width 300 gives 900 * 300 / 1200 = 225.
    float f = static_cast<float>(h) * static_cast<float>(newext_) / static_cast<float>(w);
    // Keeps the height at least 1 and the conversion to int within range: 2000 by 5 at width 300
    // gives 0.75, which becomes 1.
    int rh = f >= 1.0f && f < 2.0e9f ? static_cast<int>(f) : 1;
    auto raster = make<CW>();
    try {
        raster->setDataRescaled(pic, newext_, rh);
    } catch (const Error& e) {
        // A picture much taller than wide: its reduced copy would pass the platform's limit.
        // It is shown as read, and not kept.
        RunLog::line("Thumbnail of " + String::fromChars(name).toUtf8() + " not reduced: " + e.getMessage());
        return nullptr;
    }
    return raster;
}

Ref<Image> ThumbnailCache::copyOf(const CW& raster) {
    return RasterImage::fromPixels(raster.getWidth(), raster.getHeight(), raster.getData(), 0, raster.getWidth());
}

Ref<Image> ThumbnailCache::getImage(const CharArray& name) {
    reason_.clear();
    if (!FrameSettings::options().cacheallowed) {
        removeAll();
        return read(name);
    }
    int k = index(name);
    if (k > 0) {
        // Name and picture are held aside because the shift overwrites slot k. With k = 2 the
        // order A, B, C becomes C, A, B.
        CharArray n = names_[static_cast<size_t>(k)];
        Ref<CW> r = images_[static_cast<size_t>(k)];
        for (int i = k; i > 0; i--) {
            names_[static_cast<size_t>(i)] = names_[static_cast<size_t>(i) - 1];
            images_[static_cast<size_t>(i)] = images_[static_cast<size_t>(i) - 1];
        }
        names_[0] = n;
        images_[0] = r;
        k = 0;
    }
    if (k == 0) {
        if (Ref<CW> r = images_[0]) return copyOf(*r);
        return read(name);  // an entry without a reduced copy: the file is read again
    }
    // A new entry, with or without a reduced copy.
    if (maximum() == 0) return read(name);
    // From here on there is at least one slot, so writing slot 0 below is within the arrays.
    Ref<RasterImage> pic = read(name);
    Ref<CW> raster = pic ? reduce(pic, name) : nullptr;
    // When the cache is full, count_ equals the array size; the last entry must go first, or the
    // shift would write one slot past the end.
    if (count_ == maximum()) removeAt(count_ - 1);
    for (int i = count_; i > 0; i--) {
        names_[static_cast<size_t>(i)] = names_[static_cast<size_t>(i) - 1];
        images_[static_cast<size_t>(i)] = images_[static_cast<size_t>(i) - 1];
    }
    names_[0] = name.isNull() ? CharArray(0) : name.copyOf(name.length());
    // A failed read is entered too, without a raster. The next request for it finds the entry and
    // reads the file again, so a file that has appeared since is shown.
    images_[0] = raster;
    ++count_;
    if (raster) return copyOf(*raster);
    return pic;
}

namespace {
ThumbnailCache& configured(ThumbnailCache& c, int maxext, int newext, int n) {
    c.setExtents(maxext, newext);
    c.setMaximum(n);
    return c;
}
}  // namespace

ThumbnailCache& ThumbnailCache::p3cache() {
    static ThumbnailCache c;
    // The static reference makes the set-up run once, on the first call. Run on each call,
    // setMaximum would empty the cache every time.
    static ThumbnailCache& once = configured(c, 400, 300, 8);
    return once;
}

ThumbnailCache& ThumbnailCache::p4cache() {
    static ThumbnailCache c;
    static ThumbnailCache& once = configured(c, 400, 300, 8);
    return once;
}

ThumbnailCache& ThumbnailCache::p8cache() {
    static ThumbnailCache c;
    static ThumbnailCache& once = configured(c, 500, 400, 16);
    return once;
}

}  // namespace stirpola
