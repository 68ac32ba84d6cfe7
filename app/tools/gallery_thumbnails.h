// app/tools/gallery_thumbnails.h - GalleryThumbnails, the image gallery's thumbnails of media files, kept for
// the run within a bound in bytes, most recently used first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/gfx/image.h"

namespace stirpola {

/// The one-inch thumbnails the image gallery has made, by media file (its path in the working
/// folder's MEDIA folder, compared exactly), so that a picture shown once is not read
/// and reduced again while its thumbnail is kept: moving between records, back to one seen
/// before, or scrolling back.
///
/// Each entry holds the thumbnail of its extents (a picture), or, for a picture that could not
/// be shown, only its short and full reasons (the gallery draws those itself), and the stamp of
/// the file when it was read (its length and time of change, -1 when it did not exist): the
/// gallery reads a file again when its stamp has changed. The entries' bytes (a thumbnail's
/// pixels, four bytes each, plus a small fixed cost per entry) stay within the bound: adding
/// one drops the least recently used until it fits. A thumbnail handed out stays valid after
/// its entry has gone.
///
/// Event thread only: nothing is locked.
class GalleryThumbnails {
public:
    struct Entry {
        vexomir::Ref<vexomir::RasterImage> thumb;  ///< null: no picture (see reason)
        std::string reason;                        ///< "" for a picture, else the short reason
        std::string failure;                       ///< the run log's reason when not shown
        int xext = 0, yext = 0;
        int64_t length = -1, modified = -1;
    };

    /// The fixed cost counted per entry beside its pixels (its name, reasons and links).
    static constexpr size_t kEntryCost = 256;
    /// The bound of the gallery's cache for the run: 96 MiB, about 2,700 thumbnails of 96 by 96
    /// pixels (36 KiB each), over a thousand at 144 dots per inch.
    static constexpr size_t kBound = size_t(96) << 20;

    explicit GalleryThumbnails(size_t bound) : bound_(bound) {}
    GalleryThumbnails(const GalleryThumbnails&) = delete;
    GalleryThumbnails& operator=(const GalleryThumbnails&) = delete;

    /// The gallery windows' one cache; it follows the saves' moves of media files
    /// (MediaMoves), so a moved picture's thumbnail is kept under its new path.
    static GalleryThumbnails& shared();

    /// The entry of the key made at these extents, moved to the front; null when there is none.
    const Entry* find(const std::u16string& name, int xext, int yext);
    /// Keeps the entry for the key (replacing one there), dropping the least recently used
    /// until the bytes fit; an entry larger than the whole bound is not kept.
    void put(const std::u16string& name, Entry e);
    void remove(const std::u16string& name);
    /// The entry of `from` becomes the entry of `to`, with the stamp of the file now there (one
    /// of `to` there before goes); nothing when `from` has none.
    void rename(const std::u16string& from, const std::u16string& to, int64_t length, int64_t modified);
    void clear();
    /// A new bound; the least recently used entries go until the rest fit.
    void setBound(size_t bound);

    /// The bytes an entry counts.
    static size_t bytesOf(const Entry& e);
    /// Whether an entry of `more` bytes fits without dropping another.
    bool fits(size_t more) const { return bytes_ + more <= bound_; }
    size_t bytes() const { return bytes_; }
    size_t bound() const { return bound_; }
    size_t size() const { return map_.size(); }
    /// Pictures read from files for this cache's entries (for tests and benchmarks).
    long decodes() const { return decodes_; }
    void countDecode() { ++decodes_; }

private:
    using Item = std::pair<std::u16string, Entry>;
    std::list<Item> order_;  // most recently used first
    std::unordered_map<std::u16string, std::list<Item>::iterator> map_;
    size_t bound_;
    size_t bytes_ = 0;
    long decodes_ = 0;
};

}  // namespace stirpola
