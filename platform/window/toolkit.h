// platform/window/toolkit.h - Toolkit: static platform services (screen, resolution, beep, images, printing).
#pragma once
#include "platform/event/event_queue.h"
#include "platform/gfx/font_metrics.h"
#include "platform/gfx/image.h"
#include "platform/gfx/image_producer.h"
#include "platform/window/clipboard.h"
#include "platform/io/properties.h"
#include "platform/window/print_job.h"

namespace vexomir {

class Window;

/// Services of the platform as a whole. Safe on any thread.
class Toolkit {
public:
    static EventQueue& getSystemEventQueue() { return EventQueue::getSystemEventQueue(); }
    /// The screen's size in pixels (1280x1024 without a display).
    static Dimension getScreenSize();
    /// Dots per inch: the value set, else STIRPOLA_DPI from the environment, else 96.
    static int getScreenResolution();
    /// Fixes the resolution (tests, settings); 0 or less goes back to the default.
    static void setScreenResolution(int dpi);
    static int getColorDepth() { return 24; }
    static void beep();
    static FontMetrics getFontMetrics(const Font& f) { return FontMetrics(f); }
    /// The picture in the file; a broken image (width -1) when it cannot be read.
    static Ref<Image> getImage(const String& path) { return RasterImage::load(path); }
    /// An image of the producer's pixels; a broken image when it reports an error.
    static Ref<Image> createImage(const Ref<ImageProducer>& p) { return vexomir::createImage(p); }
    static Clipboard& getSystemClipboard() { return Clipboard::getSystemClipboard(); }
    /// A print job of US letter pages at 300 units per inch titled `title`.
    static Ref<PrintJob> getPrintJob(const String& title) { return make<PrintJob>(title); }
    /// A print job set up by the print dialog (see PrintDialog), seeded from `props` and with
    /// the choices written back to it; null when the dialog is cancelled. `owner` and `props`
    /// may be null. Pages are 300 units per inch, of the chosen paper and orientation.
    static Ref<PrintJob> getPrintJob(Window* owner, const String& title, Properties* props);
};

}  // namespace vexomir
