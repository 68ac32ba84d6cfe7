// platform/gfx/page_document.cpp - PageDocument over cairo's PDF and PostScript surfaces.
#include "platform/gfx/page_document.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>

#include "platform/gfx/cairo_surface.h"

namespace vexomir {

// Writes pages to a PDF or PostScript file through one cairo surface, handing out a Graphics for
// each page. newPage ends the open page before starting the next, and close ends the last one and
// finishes the file. The state and surface are shared with the callback given to each Graphics, so
// it stays usable after the PageDocument is gone.
PageDocument::PageDocument(const String& path, Kind kind, int pageWidth, int pageHeight, int unitsPerInch)
    : state_(std::make_shared<State>()), width_(pageWidth), height_(pageHeight), resolution_(unitsPerInch) {
    if (pageWidth <= 0 || pageHeight <= 0 || unitsPerInch <= 0) throw ArgumentError("page size or resolution not positive");
    // Cairo sizes these surfaces in points, 72 to the inch: at 300 units per inch, a width of 2550
    // becomes 2550 * 0.24 = 612.
    double scale = 72.0 / unitsPerInch;
    std::string p = path.toUtf8();
    cairo_surface_t* s = kind == Kind::PDF ? cairo_pdf_surface_create(p.c_str(), pageWidth * scale, pageHeight * scale)
                                           : cairo_ps_surface_create(p.c_str(), pageWidth * scale, pageHeight * scale);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::string why = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        throw IOError(p + ": " + why);
    }
    surface_ = std::make_shared<gfx::Surface>();
    surface_->s = s;
    surface_->width = pageWidth;
    surface_->height = pageHeight;
    surface_->scale = scale;
    surface_->raster = false;
    surface_->print = true;
}

PageDocument::~PageDocument() {
    // close can throw IOError, and an exception leaving a destructor would end the program.
    try {
        close();
    } catch (const Error&) {
    }
}

void PageDocument::endPage() {
    if (!state_->pageOpen) return;
    state_->pageOpen = false;
    cairo_surface_show_page(surface_->s);
}

Ref<Graphics> PageDocument::newPage() {
    if (state_->closed) throw StateError("document is closed");
    endPage();
    state_->pageOpen = true;
    int page = ++state_->pages;
    // Ends the page only while it is still the current one (a later newPage or close has
    // already ended it otherwise).
    return gfx::newGraphics(surface_, [st = state_, surf = surface_, page] {
        if (st->pageOpen && !st->closed && st->pages == page) {
            st->pageOpen = false;
            cairo_surface_show_page(surf->s);
        }
    });
}

void PageDocument::close() {
    if (state_->closed) return;
    endPage();
    // Set before finishing, so a close that throws is not repeated, not even by the destructor.
    state_->closed = true;
    cairo_surface_finish(surface_->s);
    // Finishing writes out what is left, so the status is read only afterwards.
    cairo_status_t st = cairo_surface_status(surface_->s);
    if (st != CAIRO_STATUS_SUCCESS) throw IOError(std::string("page file: ") + cairo_status_to_string(st));
}

}  // namespace vexomir
