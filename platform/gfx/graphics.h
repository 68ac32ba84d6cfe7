// platform/gfx/graphics.h - Graphics: the drawing context every surface (window, image, page) offers.
#pragma once
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_metrics.h"
#include "platform/gfx/geometry.h"
#include "platform/lang/lang_object.h"

namespace vexomir {

class Image;

/// A drawing context. Coordinates are integer pixels (page units on a print page) relative to
/// the context's origin; shapes are drawn without anti-aliasing; outlines are one pixel wide
/// and cover their end points, so drawRect(x, y, w, h) covers w+1 by h+1 pixels while
/// fillRect(x, y, w, h) covers w by h. Text is drawn at its baseline with exactly the integer
/// advances of FontMetrics. The clip is kept in the context's own state: getClipBounds answers
/// without asking the surface. A context is used by one thread at a time; create() gives an
/// independent copy of the state on the same surface; after dispose() every call does nothing.
/// A context made from a context shares its surface, which lives as long as any context on it.
class Graphics : public Object {
public:
    const char* className() const override { return "Graphics"; }

    /// A copy of this context's state (origin, clip, colour, font, paint mode).
    virtual Ref<Graphics> create() = 0;
    /// A copy moved to (x, y) and clipped to (0, 0, w, h) within the current clip.
    virtual Ref<Graphics> create(int x, int y, int w, int h);
    virtual void translate(int x, int y) = 0;
    /// Releases the context; on a print page the page's own context ends the page.
    virtual void dispose() = 0;

    virtual Color getColor() const = 0;
    /// A null colour is ignored.
    virtual void setColor(const Color& c) = 0;
    /// The colour clearRect paints with.
    virtual Color getBackground() const = 0;
    virtual void setBackground(const Color& c) = 0;
    /// Overwriting drawing (the default).
    virtual void setPaintMode() = 0;
    /// Exclusive-or drawing: pixels of the current colour become `alt` and back. Only
    /// rectangle outlines, filled rectangles and lines are meant for it; on a print page it
    /// draws nothing. A null colour is ignored.
    virtual void setXORMode(const Color& alt) = 0;
    virtual bool isXORMode() const = 0;
    virtual Font getFont() const = 0;
    /// A null font is ignored.
    virtual void setFont(const Font& f) = 0;
    /// The measures text is drawn with here: the platform's own unless the surface sets text in
    /// a face of its own (a PDF page), whose measures it gives instead.
    virtual FontMetrics getFontMetrics() const { return FontMetrics(getFont()); }
    virtual FontMetrics getFontMetrics(const Font& f) const { return FontMetrics(f); }

    /// The clip in this context's coordinates; an empty rectangle for "clip everything" and,
    /// when no clip was ever set, the surface's bounds.
    virtual Rectangle getClipBounds() const = 0;
    Rectangle getClipRect() const { return getClipBounds(); }
    /// Intersects the clip with the rectangle.
    virtual void clipRect(int x, int y, int w, int h) = 0;
    /// Replaces the clip with the rectangle.
    virtual void setClip(int x, int y, int w, int h) = 0;
    void setClip(const Rectangle& r) { setClip(r.x, r.y, r.width, r.height); }

    virtual void copyArea(int x, int y, int w, int h, int dx, int dy) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void fillRect(int x, int y, int w, int h) = 0;
    virtual void drawRect(int x, int y, int w, int h);
    /// Fills with the background colour (ignores XOR mode).
    virtual void clearRect(int x, int y, int w, int h) = 0;
    virtual void drawRoundRect(int x, int y, int w, int h, int arcW, int arcH) = 0;
    virtual void fillRoundRect(int x, int y, int w, int h, int arcW, int arcH) = 0;
    /// Raised or sunk outline in brighter and darker shades of the current colour.
    virtual void draw3DRect(int x, int y, int w, int h, bool raised);
    virtual void fill3DRect(int x, int y, int w, int h, bool raised);
    virtual void drawOval(int x, int y, int w, int h) = 0;
    virtual void fillOval(int x, int y, int w, int h) = 0;
    /// Angles in degrees, counter-clockwise from three o'clock, relative to the bounding box.
    virtual void drawArc(int x, int y, int w, int h, int startAngle, int arcAngle) = 0;
    virtual void fillArc(int x, int y, int w, int h, int startAngle, int arcAngle) = 0;
    /// n points of the arrays; n past either array is an IndexError.
    virtual void drawPolyline(const IntArray& xs, const IntArray& ys, int n) = 0;
    virtual void drawPolygon(const IntArray& xs, const IntArray& ys, int n) = 0;
    /// Filled with the even-odd rule.
    virtual void fillPolygon(const IntArray& xs, const IntArray& ys, int n) = 0;
    void drawPolygon(const Polygon& p) { drawPolygon(p.xpoints, p.ypoints, p.npoints); }
    void fillPolygon(const Polygon& p) { fillPolygon(p.xpoints, p.ypoints, p.npoints); }

    /// Text with its baseline at y; a null String throws NullError.
    virtual void drawString(const String& s, int x, int y) = 0;
    /// Chars [off, off+len) of the array; range checked.
    virtual void drawChars(const CharArray& chars, int off, int len, int x, int y) = 0;
    /// Bytes as Latin-1 characters.
    virtual void drawBytes(const ByteArray& bytes, int off, int len, int x, int y);

    /// Draws an image at its own size; `bg`, when not null, fills its transparent pixels.
    /// Returns true (every image is complete when drawn); false for a null or broken image.
    virtual bool drawImage(const Ref<Image>& img, int x, int y, const Color& bg = Color()) = 0;
    /// Scaled into w by h.
    virtual bool drawImage(const Ref<Image>& img, int x, int y, int w, int h, const Color& bg = Color()) = 0;
    /// The source rectangle (sx1, sy1)-(sx2, sy2) scaled into the destination one; swapped
    /// corners mirror the picture.
    virtual bool drawImage(const Ref<Image>& img, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2, int sy2,
                           const Color& bg = Color()) = 0;

    /// True for the contexts of print pages.
    virtual bool isPrintGraphics() const { return false; }
};

}  // namespace vexomir
