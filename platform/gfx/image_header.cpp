// platform/gfx/image_header.cpp - picture sizes from PNG, GIF, BMP, JPEG and TIFF headers.
#include "platform/gfx/image_header.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vexomir::gfx {

namespace {
// Finds a picture's declared size by matching the leading bytes of the file and then reading the
// size fields where that format keeps them. readPictureSize opens the File, handles the
// fixed-offset formats itself and passes JPEG and TIFF to the helpers that have to search for the
// size. Each read seeks to an absolute offset, so reads need no particular order, and a file that
// did not open shows up as a failed read. The two outputs count only when the result is true.
struct File {
    std::FILE* f;
    explicit File(const std::string& p) : f(std::fopen(p.c_str(), "rb")) {}
    ~File() {
        if (f) std::fclose(f);
    }
    bool read(long off, unsigned char* b, size_t n) {
        return f && std::fseek(f, off, SEEK_SET) == 0 && std::fread(b, 1, n, f) == n;
    }
};
uint32_t be16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}
uint32_t le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
uint32_t be32(const unsigned char* p) {
    return (be16(p) << 16) | be16(p + 2);
}
uint32_t le32(const unsigned char* p) {
    return le16(p) | (le16(p + 2) << 16);
}

bool jpegSize(File& f, long long& w, long long& h) {
    long off = 2;
    unsigned char m[9];
    // Walk the marker segments up to the first start-of-frame; a bounded number of them.
    for (int seg = 0; seg < 4096; ++seg) {
        if (!f.read(off, m, 4) || m[0] != 0xFF) return false;
        int marker = m[1];
        // 0xFF may be repeated as padding before a marker, so step one byte and look again.
        if (marker == 0xFF) {
            ++off;
            continue;
        }
        uint32_t len = be16(m + 2);
        // The three excluded codes lie in the frame range but carry no frame header.
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (!f.read(off + 4, m, 5)) return false;
            h = be16(m + 1);
            w = be16(m + 3);
            return true;
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        if (len < 2) return false;
        off += 2 + static_cast<long>(len);
    }
    return false;
}

bool tiffSize(File& f, bool little, long long& w, long long& h) {
    unsigned char b[12];
    auto u16 = [&](const unsigned char* p) { return little ? le16(p) : be16(p); };
    auto u32 = [&](const unsigned char* p) { return little ? le32(p) : be32(p); };
    if (!f.read(4, b, 4)) return false;
    long ifd = static_cast<long>(u32(b));
    if (!f.read(ifd, b, 2)) return false;
    uint32_t n = u16(b);
    w = h = -1;
    for (uint32_t i = 0; i < n && i < 1024; ++i) {
        if (!f.read(ifd + 2 + 12 * static_cast<long>(i), b, 12)) return false;
        uint32_t tag = u16(b), type = u16(b + 2);
        // A 16-bit value fills only the first half of the field: big-endian 02 80 00 00 is 640
        // here, but 41943040 if read as 32 bits.
        long long v = type == 3 ? u16(b + 8) : u32(b + 8);
        if (tag == 256) w = v;
        if (tag == 257) h = v;
    }
    return w >= 0 && h >= 0;
}
}  // namespace

bool readPictureSize(const std::string& path, long long& width, long long& height) {
    File f(path);
    unsigned char b[26];
    if (!f.read(0, b, 4)) return false;
    if (b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        if (!f.read(16, b, 8)) return false;
        width = be32(b);
        height = be32(b + 4);
        return true;
    }
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
        if (!f.read(6, b, 4)) return false;
        width = le16(b);
        height = le16(b + 2);
        return true;
    }
    if (b[0] == 'B' && b[1] == 'M') {
        if (!f.read(18, b, 8)) return false;
        width = static_cast<int32_t>(le32(b));
        // A negative height marks rows stored top-down, so -480 is reported as 480.
        height = std::llabs(static_cast<int32_t>(le32(b + 4)));
        return true;
    }
    if (b[0] == 0xFF && b[1] == 0xD8) return jpegSize(f, width, height);
    if ((b[0] == 'I' && b[1] == 'I' && b[2] == 42) || (b[0] == 'M' && b[1] == 'M' && b[3] == 42))
        return tiffSize(f, b[0] == 'I', width, height);
    return false;
}

}  // namespace vexomir::gfx
