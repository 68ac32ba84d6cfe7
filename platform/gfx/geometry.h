// platform/gfx/geometry.h - plain integer value types: Point, Dimension, Rectangle, Insets, Polygon.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/lang/lang_array.h"

namespace vexomir {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Dimension {
    int width = 0, height = 0;
    friend bool operator==(const Dimension&, const Dimension&) = default;
};

struct Insets {
    int top = 0, left = 0, bottom = 0, right = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};

/// An integer rectangle; width or height of 0 or less is empty. Sums are taken in 64 bits and
/// clamped, so rectangles near the int range do not wrap.
struct Rectangle {
    int x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const {
        return !isEmpty() && px >= x && py >= y && int64_t(px) < int64_t(x) + width && int64_t(py) < int64_t(y) + height;
    }
    /// The common part; an empty rectangle (width or height 0) when they do not overlap.
    Rectangle intersection(const Rectangle& o) const {
        int64_t x1 = std::max<int64_t>(x, o.x), y1 = std::max<int64_t>(y, o.y);
        int64_t x2 = std::min<int64_t>(int64_t(x) + width, int64_t(o.x) + o.width);
        int64_t y2 = std::min<int64_t>(int64_t(y) + height, int64_t(o.y) + o.height);
        return {int(x1), int(y1), int(std::clamp<int64_t>(x2 - x1, 0, INT_MAX)), int(std::clamp<int64_t>(y2 - y1, 0, INT_MAX))};
    }
    bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
    /// The smallest rectangle holding both.
    Rectangle unionWith(const Rectangle& o) const {
        int64_t x1 = std::min<int64_t>(x, o.x), y1 = std::min<int64_t>(y, o.y);
        int64_t x2 = std::max<int64_t>(int64_t(x) + width, int64_t(o.x) + o.width);
        int64_t y2 = std::max<int64_t>(int64_t(y) + height, int64_t(o.y) + o.height);
        return {int(x1), int(y1), int(std::min<int64_t>(x2 - x1, INT_MAX)), int(std::min<int64_t>(y2 - y1, INT_MAX))};
    }
    Rectangle translated(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// A closed polygon of integer points; the arrays grow as points are added.
class Polygon {
public:
    Polygon() : xpoints(4), ypoints(4) {}
    /// Copies the first n points; n above either array's length is an IndexError.
    Polygon(const IntArray& xs, const IntArray& ys, int n) : xpoints(std::max(n, 1)), ypoints(std::max(n, 1)), npoints(n) {
        if (n < 0) throw NegativeSizeError(std::to_string(n));
        xs.checkRange(0, n);
        ys.checkRange(0, n);
        IntArray::copy(xs, 0, xpoints, 0, n);
        IntArray::copy(ys, 0, ypoints, 0, n);
    }
    void addPoint(int x, int y) {
        if (npoints == xpoints.length()) {
            xpoints = xpoints.copyOf(npoints * 2);
            ypoints = ypoints.copyOf(npoints * 2);
        }
        xpoints[npoints] = x;
        ypoints[npoints] = y;
        ++npoints;
    }
    Rectangle getBounds() const {
        if (npoints == 0) return {};
        int x1 = xpoints[0], y1 = ypoints[0], x2 = x1, y2 = y1;
        for (int i = 1; i < npoints; ++i) {
            x1 = std::min(x1, xpoints[i]); x2 = std::max(x2, xpoints[i]);
            y1 = std::min(y1, ypoints[i]); y2 = std::max(y2, ypoints[i]);
        }
        return {x1, y1, x2 - x1, y2 - y1};
    }

    IntArray xpoints, ypoints;
    int npoints = 0;
};

}  // namespace vexomir
