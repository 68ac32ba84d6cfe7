// platform/gfx/cairo_surface.h - the cairo surface behind images, windows and pages (internal to platform/).
#pragma once
#include <cairo.h>

#include <functional>
#include <memory>

#include "platform/gfx/graphics.h"

namespace vexomir::gfx {

/// A cairo surface shared by an image or window and every context drawing on it. `width` and
/// `height` are in drawing units; `scale` is device units per drawing unit (1 for pixels,
/// 72/resolution on a PDF or PostScript page). Raster surfaces allow pixel XOR; print surfaces
/// are PDF or PostScript pages.
struct Surface {
    cairo_surface_t* s = nullptr;
    int width = 0, height = 0;
    double scale = 1.0;
    bool raster = true;
    bool print = false;
    Color background = Color::white;
    ~Surface() {
        if (s) cairo_surface_destroy(s);
    }
};

/// A new ARGB32 image surface of w by h pixels, filled with `fill` (opaque).
std::shared_ptr<Surface> newRasterSurface(int w, int h, const Color& fill);

/// A context on the surface with no clip, origin (0, 0), black, Dialog 12. `onDispose` runs
/// once when this context (not a copy made from it) is disposed.
Ref<Graphics> newGraphics(std::shared_ptr<Surface> surface, std::function<void()> onDispose = {});

}  // namespace vexomir::gfx
