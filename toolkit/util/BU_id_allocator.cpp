// toolkit/util/BU_id_allocator.cpp - id allocator over pages of use bytes.
#include "toolkit/util/BU_id_allocator.h"

#include <cstring>

#include "platform/lang/lang_rules.h"

namespace vexomir {

// Tracks ids with one byte each, 1 for used and 0 for free, in pages of interval_ bytes.
// getNextFree searches from floor_ and moves it just past its answer but leaves the byte at 0, so
// the caller must follow with add, or the id can be handed out again once the floor is lowered.
// remove and removeAll lower the floor so that freed ids are found again.
BU::BU() = default;

bool BU::add(int id) {
    if (id < 0 || id > MAX_ID) throw IndexError(id);
    if (id > maxval_) maxval_ = id;
    // With pages of 1000, id 2345 is slot 345 of page 2. Missing pages up to that one are created
    // in order, because a page's index gives its first id.
    int p = id / interval_, s = id - p * interval_;
    while (arr_.size() <= p) arr_.add(ByteArray(interval_));
    const ByteArray& page = arr_.peek(p);
    if (page[s] == 1) return false;
    page[s] = 1;
    return true;
}

bool BU::remove(int id) {
    if (id < 0) throw IndexError(id);
    if (id < floor_) floor_ = id;
    int p = id / interval_;
    if (p >= arr_.size()) return false;
    ByteArray page = arr_.get(p);
    int s = id % interval_;
    if (page[s] == 0) return false;
    page[s] = 0;
    return true;
}

void BU::removeAll() {
    for (int p = 0; p < arr_.size(); ++p) arr_.get(p).fill(0);
    floor_ = 0;
}

int BU::getNextFree() {
    int result = -1;
    // The search enters the floor's page part-way and later pages at slot 0. With floor 1998 it
    // starts at slot 998 of page 1; if 998 and 999 are used, it goes on to page 2.
    int start = floor_ % interval_;
    for (int p = floor_ / interval_; p < arr_.size() && result < 0; ++p) {
        const ByteArray& page = arr_.peek(p);
        // The first free mark of the page at or after start: most often start itself (ids are
        // handed out in turn), else found in bulk.
        const int8_t* marks = page.data();
        if (start < interval_ && marks[start] == 0)
            result = p * interval_ + start;
        else if (const void* hit = std::memchr(marks + start, 0, static_cast<size_t>(interval_ - start)))
            result = p * interval_ + static_cast<int>(static_cast<const int8_t*>(hit) - marks);
        start = 0;
    }
    if (result < 0) {
        // At 9999 pages the product is 9999000, so one more page is allowed and ends exactly at
        // MAX_ID; at 10000 pages the call fails.
        if (static_cast<long long>(arr_.size()) * interval_ > MAX_ID) throw StateError("No free id");
        result = arr_.size() * interval_;
        arr_.add(ByteArray(interval_));
    }
    floor_ = result + 1;
    return result;
}

void BU::setFloor() {
    for (int p = 0; p < arr_.size(); ++p) {
        ByteArray page = arr_.get(p);
        for (int s = 0; s < interval_; ++s) {
            if (page[s] == 0) {
                floor_ = p * interval_ + s;
                return;
            }
        }
    }
    // With no free byte the floor lies just past the last page, so the next getNextFree skips its
    // search and adds a page.
    floor_ = arr_.size() * interval_;
}

String BU::getString() const {
    std::u16string s = u"vexomir.BU floor=";
    s += lang::toString(floor_).str();
    s += u" interval=";
    s += lang::toString(interval_).str();
    s += u" maxval=";
    s += lang::toString(maxval_).str();
    s += u' ';
    for (int p = 0; p < arr_.size(); ++p) {
        ByteArray page = arr_.get(p);
        s += u'[';
        for (int i = 0; i < interval_; ++i) {
            s += lang::toString(static_cast<int32_t>(page[i])).str();
            s += u',';
        }
        s += u']';
    }
    return String(std::move(s));
}

}  // namespace vexomir
