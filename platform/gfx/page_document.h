// platform/gfx/page_document.h - PageDocument: pages drawn through Graphics into a PDF or PostScript file.
#pragma once
#include <memory>

#include "platform/gfx/graphics.h"

namespace vexomir {

namespace gfx {
struct Surface;
}

/// A file of pages. Each page is drawn through the ordinary Graphics in page units of
/// `unitsPerInch` (the drawing is scaled to the file's 72 points per inch); text keeps the
/// integer advances of FontMetrics at the size asked for, so layout measured on the screen
/// holds on paper. XOR drawing does nothing on a page. Used by one thread; not copyable.
class PageDocument : public Object {
public:
    enum class Kind { PDF, PostScript };

    /// Opens the file for writing; throws IOError when it cannot be made. Page width and height
    /// are in page units and must be positive (ArgumentError).
    PageDocument(const String& path, Kind kind, int pageWidth, int pageHeight, int unitsPerInch);
    ~PageDocument() override;
    const char* className() const override { return "PageDocument"; }

    /// Ends the page in progress, if any, and starts a new one. Disposing the returned context
    /// ends the page; contexts made from it with create() do not.
    Ref<Graphics> newPage();
    /// Ends the last page and finishes the file; later calls do nothing. Throws IOError when
    /// the file could not be written completely.
    void close();
    int getPageCount() const { return state_->pages; }
    int getPageWidth() const { return width_; }
    int getPageHeight() const { return height_; }
    int getResolution() const { return resolution_; }

private:
    void endPage();
    std::shared_ptr<gfx::Surface> surface_;
    struct State {
        bool pageOpen = false;
        bool closed = false;
        int pages = 0;
    };
    std::shared_ptr<State> state_;
    int width_, height_, resolution_;
};

}  // namespace vexomir
