// app/gedcom/RX_sort_keys.cpp - FoldedKeys: folded sort keys in blocks of UTF-8, ordered eight bytes at a
// time.
#include "app/gedcom/RX_sort_keys.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "toolkit/util/text_order.h"

namespace stirpola {

namespace {

char16_t fold(char16_t c) {
    return c > 0x7F ? vexomir::dropAccents(c) : c;
}

/// Stable order of v[0, n) by `less`, through tmp (room for n): runs of 16 by insertion, then
/// merged bottom-up.
template <class T, class Less>
void stableOrder(T* v, T* tmp, size_t n, Less less) {
    constexpr size_t kRun = 16;
    for (size_t lo = 0; lo < n; lo += kRun) {
        size_t hi = std::min(lo + kRun, n);
        for (size_t i = lo + 1; i < hi; ++i) {
            T x = v[i];
            size_t j = i;
            for (; j > lo && less(x, v[j - 1]); --j) v[j] = v[j - 1];
            v[j] = x;
        }
    }
    T* from = v;
    T* to = tmp;
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) to[k++] = less(from[j], from[i]) ? from[j++] : from[i++];
            while (i < mid) to[k++] = from[i++];
            while (j < hi) to[k++] = from[j++];
        }
        std::swap(from, to);
    }
    if (from != v) std::copy(from, from + n, v);
}

}  // namespace

FoldedKeys::Mapped::Mapped(size_t bytes) : bytes_(bytes) {
    at_ = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at_ == MAP_FAILED) throw std::bad_alloc();
}

FoldedKeys::Mapped::~Mapped() {
    if (at_) ::munmap(at_, bytes_);
}

uint8_t* FoldedKeys::Blocks::take(size_t n) {
    if (blocks.empty() || room - used < n) {
        room = std::max(kBlock, n);
        blocks.emplace_back(room);  // pages are made as they are first written
        used = 0;
    }
    uint8_t* out = static_cast<uint8_t*>(blocks.back().at()) + used;
    used += n;
    return out;
}

FoldedKeys::FoldedKeys(int count) {
    entries_.reserve(static_cast<size_t>(count > 0 ? count : 0));
    kept_.resize(1024);
}

namespace {

constexpr size_t kGiveUpAfter = 65536;

// Eight bytes a step, the last step's padded with zeros (the length is in the hash).
uint32_t hashOf(const uint8_t* key, size_t len) {
    uint64_t h = 0xC2B2AE3D27D4EB4Full ^ len;
    size_t i = 0;
    for (uint64_t w; i + 8 <= len; i += 8) {
        std::memcpy(&w, key + i, sizeof w);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    }
    if (i < len) {
        uint64_t w = 0;
        std::memcpy(&w, key + i, len - i);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

}  // namespace

void FoldedKeys::regrowKept() {
    std::vector<Kept> grown(kept_.size() * 2);
    size_t mask = grown.size() - 1;
    for (const Kept& k : kept_) {
        if (!k.entry) continue;
        size_t i = k.hash & mask;
        while (grown[i].entry) i = (i + 1) & mask;
        grown[i] = k;
    }
    kept_.swap(grown);
}

const uint8_t* FoldedKeys::keptBefore(const uint8_t* key, size_t len, uint32_t hash) {
    if (!sharing_) return nullptr;
    if (looked_ == kGiveUpAfter && found_ * 4 < looked_) {
        sharing_ = false;
        std::vector<Kept>().swap(kept_);
        return nullptr;
    }
    ++looked_;
    size_t mask = kept_.size() - 1;
    size_t i = hash & mask;
    for (; kept_[i].entry; i = (i + 1) & mask) {
        if (kept_[i].hash != hash) continue;
        const Entry& e = entries_[kept_[i].entry - 1];
        if (static_cast<size_t>(e.length) == len && std::memcmp(e.at, key, len) == 0) {
            ++found_;
            return e.at;
        }
    }
    kept_[i] = {hash, static_cast<uint32_t>(entries_.size() + 1)};
    if (++keptCount_ * 2 > kept_.size()) regrowKept();
    return nullptr;
}

void FoldedKeys::add(int id, const vexomir::CharArray& key) {
    if (key.isNull())
        add(id, nullptr, -1);
    else
        add(id, key.data(), key.length());
}

void FoldedKeys::add(int id, const char16_t* key, int n) {
    Entry e{0, nullptr, id, -1};
    if (n < 0) {
        entries_.push_back(e);
        return;
    }
    // Each folded unit in the bytes of its UTF-8 form, three at most.
    const size_t len = static_cast<size_t>(n);
    uint8_t* const out = bytes_.take(3 * len);
    uint8_t* o = out;
    for (size_t i = 0; i < len; ++i) {
        const char16_t c = fold(key[i]);
        if (c < 0x80) {
            *o++ = static_cast<uint8_t>(c);
        } else if (c < 0x800) {
            *o++ = static_cast<uint8_t>(0xC0 | (c >> 6));
            *o++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
        } else {
            *o++ = static_cast<uint8_t>(0xE0 | (c >> 12));
            *o++ = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
        }
    }
    const size_t bytes = static_cast<size_t>(o - out);
    const uint8_t* before = keptBefore(out, bytes, hashOf(out, bytes));
    // (the room not used given back, and all of it where the key is held already)
    bytes_.used -= 3 * len - (before ? 0 : bytes);
    e.at = before ? before : out;
    e.length = static_cast<int32_t>(bytes);
    entries_.push_back(e);
}

// Each run of entries that agree on their first `off` bytes is ordered by the next W bytes (held
// in `head`, padded with zeros) and then by how many of its bytes are left, up to W + 1: a key that
// ends inside those bytes comes before one that goes on with zeros. A run that still ties and
// goes on past them is ordered again W bytes further; one that ties and ends there holds equal
// keys, marked in `tie` (each but the first).
void FoldedKeys::orderRuns(std::vector<uint8_t>& tie) {
    constexpr int W = static_cast<int>(sizeof(uint64_t));
    struct Run {
        size_t lo, hi;
        int off;
    };
    size_t n = entries_.size();
    while (n > 0 && entries_[n - 1].length < 0) --n;  // the null keys, already last
    if (n < 2) return;
    std::vector<Entry> tmp(n);
    std::vector<Run> todo{{0, n, 0}};
    while (!todo.empty()) {
        Run r = todo.back();
        todo.pop_back();
        const int off = r.off;
        for (size_t i = r.lo; i < r.hi; ++i) {
            Entry& e = entries_[i];
            const uint8_t* p = e.at + off;
            int left = e.length - off;
            uint64_t h = 0;
            if (left >= W) {
                std::memcpy(&h, p, sizeof h);
                e.head = __builtin_bswap64(h);
                continue;
            }
            for (int k = 0; k < W; ++k) h = (h << 8) | (k < left ? static_cast<uint64_t>(p[k]) : 0);
            e.head = h;
        }
        auto rest = [off](const Entry& e) { return std::min(e.length - off, W + 1); };
        auto less = [&rest](const Entry& a, const Entry& b) {
            return a.head != b.head ? a.head < b.head : rest(a) < rest(b);
        };
        auto same = [&rest](const Entry& a, const Entry& b) {
            return a.head == b.head && rest(a) == rest(b);
        };
        Entry* v = entries_.data() + r.lo;
        size_t m = r.hi - r.lo;
        bool sorted = true;
        for (size_t i = 1; i < m && sorted; ++i) sorted = !less(v[i], v[i - 1]);
        if (!sorted) stableOrder(v, tmp.data(), m, less);
        for (size_t a = 0; a < m;) {
            size_t b = a + 1;
            while (b < m && same(v[a], v[b])) ++b;
            if (b - a > 1) {
                if (rest(v[a]) > W)
                    todo.push_back({r.lo + a, r.lo + b, off + W});
                else
                    for (size_t k = a + 1; k < b; ++k) tie[r.lo + k] = 1;
            }
            a = b;
        }
    }
}

void FoldedKeys::sortInto(vexomir::BB& ids, std::vector<int32_t>* ranks) {
    // The null keys go last, in their order, and tie with each other.
    size_t n = entries_.size();
    if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.length < 0; })) {
        std::vector<Entry> all;
        all.reserve(n);
        for (const Entry& e : entries_)
            if (e.length >= 0) all.push_back(e);
        for (const Entry& e : entries_)
            if (e.length < 0) all.push_back(e);
        entries_.swap(all);
    }
    std::vector<uint8_t> tie(n, 0);
    for (size_t i = 1; i < n; ++i)
        if (entries_[i].length < 0 && entries_[i - 1].length < 0) tie[i] = 1;
    orderRuns(tie);
    if (ranks) ranks->resize(n);
    int32_t rank = -1;
    for (size_t i = 0; i < n; ++i) {
        ids.set(static_cast<int>(i), entries_[i].id);
        if (!tie[i]) ++rank;
        if (ranks) (*ranks)[i] = rank;
    }
}

}  // namespace stirpola
