// app/editors/links/thumbnail_cache.h - ThumbnailCache, the bounded most-recently-used cache of reduced
// pictures of media files that the editors show, and the three caches the editors share.
#pragma once
#include <string>
#include <vector>

#include "platform/gfx/image.h"
#include "toolkit/controls/CW_raster_image.h"

namespace stirpola {

/// Pictures of media files (a computer-file record's user line 1, a name inside the working
/// folder's "MEDIA" folder), read, reduced and kept so that moving between records does not
/// read and reduce the same file again and again.
///
/// Entries: at most `maximum()` names, most recently used first; each holds the reduced copy of
/// its picture or none (a missing or unreadable file, or a picture whose sides are both within
/// the size limit, which is not kept). A picture with a side over the limit is reduced to the
/// reduced width, its height in proportion. Names are compared exactly (case matters). An entry
/// that leaves the cache drops its pixels; the images handed out own copies of theirs, so a
/// picture on screen never loses its pixels.
///
/// Safety: a name is read only strictly inside the media folder (FrameSettings::mediaPath);
/// a name that leads out, a missing file, a file that is no picture or one over the platform's
/// picture limit gives no picture and one run-log line with its reason, never an error.
/// With the program-wide "Allow Cached Images" off every request empties the cache and reads
/// the picture at full size.
///
/// Threads: the event thread only (the editors' display); nothing is locked.
class ThumbnailCache {
public:
    /// Limit 400, reduced width 300, 6 entries: the person and couple editors' own caches.
    /// Every cache follows the saves' moves of media files (MediaMoves): an entry of a moved
    /// file is named by its new name, so the picture is not read again.
    ThumbnailCache();
    ~ThumbnailCache();
    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    /// The size limit and the reduced width; entries keep their pictures.
    void setExtents(int maxext, int newext);
    /// The number of entries; empties the cache.
    void setMaximum(int n);
    /// The picture of the named media file: its reduced copy, the picture itself when small,
    /// or null (no such file, unreadable, outside the media folder, empty name).
    vexomir::Ref<vexomir::Image> getImage(const vexomir::CharArray& name);
    /// Removes the entry of the name; nothing when there is none.
    void remove(const vexomir::CharArray& name);
    /// The entry of `from` becomes the entry of `to` (one of `to` there before goes); nothing
    /// when `from` has none.
    void rename(const vexomir::CharArray& from, const vexomir::CharArray& to);
    void removeAll();

    int maximum() const { return static_cast<int>(names_.size()); }
    int size() const { return count_; }
    int maxExtent() const { return maxext_; }
    int newExtent() const { return newext_; }
    /// The name in slot i (0 the most recent); the reduced raster there (null: none).
    const vexomir::CharArray& nameAt(int i) const { return names_[static_cast<size_t>(i)]; }
    vexomir::Ref<vexomir::CW> rasterAt(int i) const { return images_[static_cast<size_t>(i)]; }
    /// How many pictures this cache has decoded from files (for tests and benchmarks).
    long decodes() const { return decodes_; }
    /// Why the last request gave no picture ("" when it gave one).
    const std::string& lastReason() const { return reason_; }

    /// The three caches the editors share for the whole run: the global event editor's and
    /// the global address editor's (limit 400, width 300, 8 entries), and the evidence
    /// editors' (limit 500, width 400, 16 entries). Made on first use, event thread only.
    static ThumbnailCache& p3cache();
    static ThumbnailCache& p4cache();
    static ThumbnailCache& p8cache();

private:
    int index(const vexomir::CharArray& name) const;
    void removeAt(int k);
    /// Reads the picture (null and a reason when it cannot be read).
    vexomir::Ref<vexomir::RasterImage> read(const vexomir::CharArray& name);
    /// The reduced copy of a picture over the limit; null when within it (or too large once
    /// reduced, with the reason in the run log).
    vexomir::Ref<vexomir::CW> reduce(const vexomir::Ref<vexomir::RasterImage>& pic, const vexomir::CharArray& name);
    static vexomir::Ref<vexomir::Image> copyOf(const vexomir::CW& raster);

    std::vector<vexomir::CharArray> names_;
    std::vector<vexomir::Ref<vexomir::CW>> images_;
    int count_ = 0;
    int maxext_ = 400, newext_ = 300;
    long decodes_ = 0;
    std::string reason_;
    int moves_ = 0;  // the MediaMoves token
};

}  // namespace stirpola
