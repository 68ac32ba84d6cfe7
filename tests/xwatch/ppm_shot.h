// tests/xwatch/ppm_shot.h - a picture as window_driver writes it (binary PPM), read back for the tests
// of what a window shows on a real display.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace xwatch {

/// A picture read from a binary PPM (P6); empty (0 by 0) when unreadable.
struct Shot {
    int width = 0, height = 0;
    std::vector<int> rgb;  // 0xRRGGBB, row by row
    int at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
    /// The pixels of the rectangle (x, y, w, h) in which the two pictures differ.
    int differing(const Shot& o, int x0, int y0, int w, int h) const {
        int n = 0;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++) n += at(x, y) != o.at(x, y);
        return n;
    }
    /// The same for a rectangle with x, y, width and height.
    template <class R>
    int differing(const Shot& o, const R& r) const {
        return differing(o, r.x, r.y, r.width, r.height);
    }
};

inline Shot readShot(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream in(bytes);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    Shot s;
    if (!in) return s;
    size_t start = size_t(in.tellg());
    if (magic != "P6" || w <= 0 || h <= 0 || bytes.size() < start + size_t(w) * size_t(h) * 3) return s;
    s.width = w;
    s.height = h;
    for (size_t i = 0; i < size_t(w) * size_t(h); i++) {
        auto c = [&](size_t k) { return static_cast<unsigned char>(bytes[start + i * 3 + k]); };
        s.rgb.push_back(c(0) << 16 | c(1) << 8 | c(2));
    }
    return s;
}

}  // namespace xwatch
