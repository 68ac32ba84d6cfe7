// app/tools/gallery_thumbnails.cpp - GalleryThumbnails: lookup, adding within the bound, dropping.
#include "app/tools/gallery_thumbnails.h"

#include "app/model/media_moves.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"

namespace stirpola {

// Keeps thumbnails in two linked structures: `order_` holds the entries, most recently used first,
// and `map_` points into it by path. Lookups move an entry to the front, and adding or lowering
// the bound removes from the back, with `bytes_` following each change. The static `moves`
// registers the move listener once, at the first call.
GalleryThumbnails& GalleryThumbnails::shared() {
    static GalleryThumbnails cache(kBound);
    static const int moves =
        MediaMoves::listen([](const vexomir::CharArray& from, const vexomir::CharArray& to) {
            vexomir::String a = FrameSettings::mediaPath(from), b = FrameSettings::mediaPath(to);
            if (a.isNull() || b.isNull()) return;
            vexomir::File f(b);
            bool there = f.exists();
            cache.rename(a.str(), b.str(), there ? f.length() : -1, there ? f.lastModified() : -1);
        });
    (void)moves;
    return cache;
}

void GalleryThumbnails::rename(const std::u16string& from, const std::u16string& to, int64_t length,
                               int64_t modified) {
    if (from == to || map_.find(from) == map_.end()) return;
    remove(to);
    auto it = map_.find(from);
    auto item = it->second;
    map_.erase(it);
    // The list's copy of the key must change with the map's: the dropping loops remove by
    // `order_.back().first`, and a stale name would free nothing and loop forever.
    item->first = to;
    item->second.length = length;
    item->second.modified = modified;
    map_.emplace(to, item);
}

size_t GalleryThumbnails::bytesOf(const Entry& e) {
    // A 96 by 96 thumbnail counts 96 * 96 * 4 + 256 = 37,120 bytes.
    size_t pixels = e.thumb ? size_t(e.thumb->getWidth()) * size_t(e.thumb->getHeight()) * 4 : 0;
    return pixels + kEntryCost + e.failure.size();
}

const GalleryThumbnails::Entry* GalleryThumbnails::find(const std::u16string& name, int xext, int yext) {
    auto it = map_.find(name);
    if (it == map_.end()) return nullptr;
    const Entry& e = it->second->second;
    if (e.xext != xext || e.yext != yext) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &e;
}

void GalleryThumbnails::remove(const std::u16string& name) {
    auto it = map_.find(name);
    if (it == map_.end()) return;
    bytes_ -= bytesOf(it->second->second);
    order_.erase(it->second);
    // Erased by iterator, because `name` may be the string inside the list node just destroyed.
    map_.erase(it);
}

void GalleryThumbnails::put(const std::u16string& name, Entry e) {
    remove(name);
    size_t b = bytesOf(e);
    // An older entry of this name is already gone by now.
    if (b > bound_) return;
    while (bytes_ + b > bound_ && !order_.empty()) remove(order_.back().first);
    order_.emplace_front(name, std::move(e));
    map_[name] = order_.begin();
    bytes_ += b;
}

void GalleryThumbnails::setBound(size_t bound) {
    bound_ = bound;
    while (bytes_ > bound_ && !order_.empty()) remove(order_.back().first);
}

void GalleryThumbnails::clear() {
    order_.clear();
    map_.clear();
    bytes_ = 0;
}

}  // namespace stirpola
