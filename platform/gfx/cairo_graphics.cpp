// platform/gfx/cairo_graphics.cpp - the one Graphics implementation, over any cairo surface.
#include <cmath>
#include <optional>
#include <vector>

#include "platform/gfx/cairo_surface.h"
#include "platform/gfx/font_engine.h"
#include "platform/gfx/image.h"

namespace vexomir::gfx {

namespace {

// Draws lines, shapes, text and images on a cairo surface that several graphics objects may share.
// Each object keeps its own cairo context, offset, clip, colours and font, while the pixels belong
// to the shared surface. Most shapes and all text go through render(), which either paints
// directly or, in XOR mode, paints a mask and flips the covered pixels. Images, clearRect and
// copyArea write to the context themselves and so ignore XOR mode. The stored offset and clip are
// the reference, and the context's matrix and clip are rebuilt from them.
constexpr double kPi = 3.14159265358979323846;

// Coordinates far outside any surface would only waste cairo's time; clamp them.
double lim(double v) { return std::clamp(v, -1.0e7, 1.0e7); }

void setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgb(cr, c.getRed() / 255.0, c.getGreen() / 255.0, c.getBlue() / 255.0);
}

// An elliptical arc in the y-up sense of the drawing API: angles counter-clockwise from 3 o'clock.
void ellipticArc(cairo_t* cr, double cx, double cy, double rx, double ry, double startDeg, double arcDeg) {
    // The scaling applies only while the path is built. Restoring the matrix before the caller
    // strokes keeps the pen one unit wide all round instead of stretching it with the ellipse.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The negative y scale turns cairo's downward y axis up: 90 degrees lands at cy - ry, the top.
    // Neither radius may be zero, since a matrix that cannot be inverted puts the context into an
    // error state; the callers rule that out first.
    cairo_scale(cr, rx, -ry);
    double a1 = startDeg * kPi / 180.0, a2 = (startDeg + arcDeg) * kPi / 180.0;
    if (arcDeg >= 0)
        cairo_arc(cr, 0, 0, 1, a1, a2);
    else
        cairo_arc_negative(cr, 0, 0, 1, a1, a2);
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double arcW, double arcH) {
    // A radius is half the arc size, capped at half the side, so opposite corners never overlap: w
    // 10 with arcW 30 gives 5, not 15. The sign of the arc size is ignored.
    double rx = std::min(std::abs(arcW) / 2, w / 2), ry = std::min(std::abs(arcH) / 2, h / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Starts afresh so that no line runs in from an earlier current point. The four corners follow
    // counter-clockwise from the top right, and cairo joins each arc to the one before with a
    // straight line, which forms the sides.
    cairo_new_sub_path(cr);
    ellipticArc(cr, x + w - rx, y + ry, rx, ry, 0, 90);
    ellipticArc(cr, x + rx, y + ry, rx, ry, 90, 90);
    ellipticArc(cr, x + rx, y + h - ry, rx, ry, 180, 90);
    ellipticArc(cr, x + w - rx, y + h - ry, rx, ry, 270, 90);
    cairo_close_path(cr);
}

class CairoGraphics final : public Graphics {
public:
    // The callback runs from dispose() only; destroying the object without disposing it frees the
    // context and does not call it.
    CairoGraphics(std::shared_ptr<Surface> s, std::function<void()> onDispose)
        : surf_(std::move(s)), onDispose_(std::move(onDispose)) {
        cr_ = cairo_create(surf_->s);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr_, 1.0);
        bg_ = surf_->background;
        applyMatrix();
    }
    ~CairoGraphics() override { release(); }

    const char* className() const override { return "CairoGraphics"; }

    Ref<Graphics> create() override {
        // The copy gets an empty callback, so disposing it does not trigger the one that belongs
        // to this object.
        auto g = make<CairoGraphics>(surf_, std::function<void()>());
        g->tx_ = tx_;
        g->ty_ = ty_;
        g->clip_ = clip_;
        g->color_ = color_;
        g->bg_ = bg_;
        g->font_ = font_;
        g->xor_ = xor_;
        g->disposed_ = disposed_;
        g->applyMatrix();
        g->applyClip();
        return g;
    }
    // The clip is held in surface coordinates and stays put. With offset 10 a clip at x 5 is
    // stored as 15; after a further translate by 10, getClipBounds() reports it at -5.
    void translate(int x, int y) override {
        tx_ += x;
        ty_ += y;
        applyMatrix();
    }
    void dispose() override {
        if (disposed_) return;
        release();
        if (onDispose_) {
            // Moved to a local before the call, and no member is touched afterwards, so the
            // callback may drop the last reference to this object.
            auto f = std::move(onDispose_);
            onDispose_ = nullptr;
            f();
        }
    }

    Color getColor() const override { return color_; }
    void setColor(const Color& c) override {
        if (!c.isNull()) color_ = c;
    }
    Color getBackground() const override { return bg_; }
    void setBackground(const Color& c) override {
        if (!c.isNull()) bg_ = c;
    }
    void setPaintMode() override { xor_ = Color(); }
    void setXORMode(const Color& alt) override {
        if (!alt.isNull()) xor_ = alt;
    }
    bool isXORMode() const override { return !xor_.isNull(); }
    Font getFont() const override { return font_; }
    void setFont(const Font& f) override {
        if (!f.isNull()) font_ = f;
    }

    Rectangle getClipBounds() const override {
        Rectangle c = clip_ ? *clip_ : Rectangle{0, 0, surf_->width, surf_->height};
        return c.translated(-tx_, -ty_);
    }
    void clipRect(int x, int y, int w, int h) override {
        Rectangle r = abs(x, y, w, h);
        // Can only narrow the present clip, whereas setClip() replaces it, even with a larger one.
        clip_ = clip_ ? clip_->intersection(r) : r;
        applyClip();
    }
    void setClip(int x, int y, int w, int h) override {
        clip_ = abs(x, y, w, h);
        applyClip();
    }

    void copyArea(int x, int y, int w, int h, int dx, int dy) override {
        if (disposed_ || !surf_->raster || w <= 0 || h <= 0) return;
        cairo_surface_flush(surf_->s);
        // Only the part of the source that lies on the surface is copied: on a surface 100 wide, x
        // 90 with w 20 moves 10 columns.
        Rectangle src = abs(x, y, w, h).intersection({0, 0, surf_->width, surf_->height});
        if (src.isEmpty()) return;
        // The detour through a temporary image keeps the copy right when source and destination
        // overlap.
        cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, src.width, src.height);
        cairo_t* t = cairo_create(tmp);
        cairo_set_source_surface(t, surf_->s, -src.x, -src.y);
        cairo_set_operator(t, CAIRO_OPERATOR_SOURCE);
        cairo_paint(t);
        cairo_destroy(t);
        cairo_save(cr_);
        // src already includes the offset, so the matrix must not add it again. The clip survives
        // the change of matrix and still limits the destination.
        cairo_identity_matrix(cr_);
        // SOURCE replaces the pixels, alpha included, instead of blending the copy over what was
        // there.
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr_, tmp, src.x + dx, src.y + dy);
        cairo_rectangle(cr_, src.x + dx, src.y + dy, src.width, src.height);
        cairo_fill(cr_);
        cairo_restore(cr_);
        cairo_surface_destroy(tmp);
    }

    void drawLine(int x1, int y1, int x2, int y2) override {
        if (x1 == x2 || y1 == y2) {
            // Both end points belong to the line, hence the + 1: from (2,5) to (6,5) becomes a
            // rectangle 5 wide and 1 high.
            fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
            return;
        }
        render([=](cairo_t* cr) {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            // The half moves the line from pixel corners to pixel centres.
            cairo_move_to(cr, lim(x1 + 0.5), lim(y1 + 0.5));
            cairo_line_to(cr, lim(x2 + 0.5), lim(y2 + 0.5));
            cairo_stroke(cr);
            // Butt caps stop at the centres of the end pixels, so both end pixels are filled
            // separately to make sure they are drawn.
            cairo_rectangle(cr, x1, y1, 1, 1);
            cairo_rectangle(cr, x2, y2, 1, 1);
            cairo_fill(cr);
        });
    }
    void fillRect(int x, int y, int w, int h) override {
        if (w <= 0 || h <= 0) return;
        render([=](cairo_t* cr) {
            cairo_rectangle(cr, lim(x), lim(y), lim(w), lim(h));
            cairo_fill(cr);
        });
    }
    void clearRect(int x, int y, int w, int h) override {
        if (disposed_ || w <= 0 || h <= 0) return;
        // The namespace is needed because the member setColor() hides the free function.
        gfx::setColor(cr_, bg_);
        cairo_rectangle(cr_, lim(x), lim(y), lim(w), lim(h));
        cairo_fill(cr_);
    }
    void drawRoundRect(int x, int y, int w, int h, int arcW, int arcH) override {
        if (w < 0 || h < 0) return;
        render([=](cairo_t* cr) {
            // The outline runs through pixel centres and so covers one pixel more than w and h: at
            // x 0 with w 4 the stroke reaches from 0 to 5.
            roundRectPath(cr, lim(x + 0.5), lim(y + 0.5), lim(w), lim(h), arcW, arcH);
            cairo_stroke(cr);
        });
    }
    void fillRoundRect(int x, int y, int w, int h, int arcW, int arcH) override {
        if (w <= 0 || h <= 0) return;
        render([=](cairo_t* cr) {
            roundRectPath(cr, lim(x), lim(y), lim(w), lim(h), arcW, arcH);
            cairo_fill(cr);
        });
    }
    void drawOval(int x, int y, int w, int h) override { drawArc(x, y, w, h, 0, 360); }
    void fillOval(int x, int y, int w, int h) override { fillArc(x, y, w, h, 0, 360); }
    void drawArc(int x, int y, int w, int h, int start, int arc) override {
        if (w < 0 || h < 0) return;
        // A flat arc becomes a line, because ellipticArc() cannot work with a zero radius.
        if (w == 0 || h == 0) {
            drawLine(x, y, x + w, y + h);
            return;
        }
        render([=](cairo_t* cr) {
            ellipticArc(cr, lim(x + w / 2.0 + 0.5), lim(y + h / 2.0 + 0.5), lim(w / 2.0), lim(h / 2.0), start,
                        std::clamp(arc, -360, 360));
            cairo_stroke(cr);
        });
    }
    void fillArc(int x, int y, int w, int h, int start, int arc) override {
        if (w <= 0 || h <= 0 || arc == 0) return;
        render([=](cairo_t* cr) {
            double cx = lim(x + w / 2.0), cy = lim(y + h / 2.0);
            int a = std::clamp(arc, -360, 360);
            // Starting at the centre makes a pie slice, which close_path completes with the second
            // radius. A full turn needs no radii.
            if (a != 360 && a != -360) cairo_move_to(cr, cx, cy);
            ellipticArc(cr, cx, cy, lim(w / 2.0), lim(h / 2.0), start, a);
            cairo_close_path(cr);
            cairo_fill(cr);
        });
    }
    void drawPolyline(const IntArray& xs, const IntArray& ys, int n) override { poly(xs, ys, n, false, false); }
    void drawPolygon(const IntArray& xs, const IntArray& ys, int n) override { poly(xs, ys, n, true, false); }
    void fillPolygon(const IntArray& xs, const IntArray& ys, int n) override { poly(xs, ys, n, true, true); }

    void drawString(const String& s, int x, int y) override {
        const std::u16string& t = s.str();
        text(t.data(), static_cast<int>(t.size()), x, y);
    }
    void drawChars(const CharArray& chars, int off, int len, int x, int y) override {
        // Must come before the pointer arithmetic, which has no bounds check of its own.
        chars.checkRange(off, len);
        text(chars.data() + off, len, x, y);
    }

    bool drawImage(const Ref<Image>& img, int x, int y, const Color& bg) override {
        if (!img || img->getWidth() < 0) return false;
        return drawImage(img, x, y, x + img->getWidth(), y + img->getHeight(), 0, 0, img->getWidth(), img->getHeight(), bg);
    }
    bool drawImage(const Ref<Image>& img, int x, int y, int w, int h, const Color& bg) override {
        if (!img || img->getWidth() < 0) return false;
        if (w <= 0 || h <= 0) return true;
        return drawImage(img, x, y, x + w, y + h, 0, 0, img->getWidth(), img->getHeight(), bg);
    }
    // The other overloads end here. Corners may be given in either order, and a reversed pair
    // mirrors the image: dx 10 to 30 with sx 10 to 0 gives a scale of -2, which puts source x 10
    // at 10 and source x 0 at 30. False means there is no usable raster; an empty rectangle draws
    // nothing and still returns true.
    bool drawImage(const Ref<Image>& img, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2, int sy2,
                   const Color& bg) override {
        if (!img) return false;
        Ref<RasterImage> r = img->toRaster();
        if (!r || r->isBroken()) return false;
        if (disposed_ || dx1 == dx2 || dy1 == dy2 || sx1 == sx2 || sy1 == sy2) return true;
        double scx = double(dx2 - dx1) / (sx2 - sx1), scy = double(dy2 - dy1) / (sy2 - sy1);
        cairo_surface_flush(r->surface()->s);
        cairo_save(cr_);
        cairo_rectangle(cr_, std::min(dx1, dx2), std::min(dy1, dy2), std::abs(dx2 - dx1), std::abs(dy2 - dy1));
        cairo_clip(cr_);
        // The background fills the whole destination first and shows wherever the image is
        // transparent.
        if (!bg.isNull()) {
            gfx::setColor(cr_, bg);
            cairo_paint(cr_);
        }
        cairo_translate(cr_, dx1, dy1);
        cairo_scale(cr_, scx, scy);
        // The shift is in source pixels, since the scale is already in force; it brings (sx1, sy1)
        // to (dx1, dy1).
        cairo_set_source_surface(cr_, r->surface()->s, -sx1, -sy1);
        cairo_pattern_t* p = cairo_get_source(cr_);
        // Enlarging replicates pixels; shrinking averages them so that thumbnails stay legible.
        bool enlarging = std::abs(scx) >= 1 - 1e-9 && std::abs(scy) >= 1 - 1e-9;
        // The small tolerance keeps a one-to-one copy on the exact, nearest-pixel path despite
        // rounding in the division.
        cairo_pattern_set_filter(p, enlarging ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        // Repeating the edge pixels stops the filter from blending the border with transparency
        // outside the image.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_paint(cr_);  // the clip is the destination rectangle
        cairo_restore(cr_);
        return true;
    }

    bool isPrintGraphics() const override { return surf_->print; }

private:
    Rectangle abs(int x, int y, int w, int h) const {
        return {x + tx_, y + ty_, std::max(w, 0), std::max(h, 0)};
    }
    void release() {
        if (cr_) cairo_destroy(cr_);
        // The null pointer turns applyMatrix() and applyClip() into no-ops, so offset and clip may
        // still be set after disposal, and a second release does no harm.
        cr_ = nullptr;
        disposed_ = true;
    }
    void applyMatrix() {
        if (!cr_) return;
        cairo_identity_matrix(cr_);
        cairo_scale(cr_, surf_->scale, surf_->scale);
        // Translating after scaling keeps the offset in drawing units: at scale 2 with tx_ 10, x 5
        // lands on device pixel 30.
        cairo_translate(cr_, tx_, ty_);
    }
    void applyClip() {
        if (!cr_) return;
        // A cairo clip can only shrink, so it is dropped and set again from clip_. The rectangle
        // is laid down without the offset, which it already contains, and then the normal matrix
        // returns.
        cairo_reset_clip(cr_);
        if (clip_) {
            cairo_identity_matrix(cr_);
            cairo_scale(cr_, surf_->scale, surf_->scale);
            cairo_rectangle(cr_, clip_->x, clip_->y, clip_->width, clip_->height);
            cairo_clip(cr_);
            applyMatrix();
        }
    }

    // Paints a shape in the current colour, or in XOR mode flips the pixels it covers.
    template <class F>
    void render(F paint) {
        if (disposed_) return;
        if (xor_.isNull()) {
            gfx::setColor(cr_, color_);
            paint(cr_);
            return;
        }
        if (!surf_->raster) return;
        // The shape is painted into a one-bit-deep mask first, because cairo's XOR operator
        // composes alpha instead of flipping colour bits.
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, surf_->width, surf_->height);
        cairo_t* m = cairo_create(mask);
        cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(m, 1.0);
        // The clip is set before the translation because it is in surface coordinates.
        if (clip_) {
            cairo_rectangle(m, clip_->x, clip_->y, clip_->width, clip_->height);
            cairo_clip(m);
        }
        cairo_translate(m, tx_, ty_);
        cairo_set_source_rgb(m, 0, 0, 0);
        paint(m);
        cairo_destroy(m);
        cairo_surface_flush(mask);
        cairo_surface_flush(surf_->s);
        // Alpha is masked out and stays as it was. Black with XOR colour white flips by FFFFFF: a
        // pixel 112233 becomes EEDDCC, and drawing the same shape again brings 112233 back.
        uint32_t flip = (uint32_t(color_.getRGB()) ^ uint32_t(xor_.getRGB())) & 0xFFFFFFu;
        unsigned char* md = cairo_image_surface_get_data(mask);
        int ms = cairo_image_surface_get_stride(mask);
        unsigned char* d = cairo_image_surface_get_data(surf_->s);
        int ds = cairo_image_surface_get_stride(surf_->s);
        for (int yy = 0; yy < surf_->height; ++yy) {
            const unsigned char* mrow = md + size_t(yy) * ms;
            auto* row = reinterpret_cast<uint32_t*>(d + size_t(yy) * ds);
            for (int xx = 0; xx < surf_->width; ++xx)
                if (mrow[xx] >= 128) row[xx] ^= flip;
        }
        // Pixels changed behind cairo's back must be announced, just as the flush above was needed
        // before reading them.
        cairo_surface_mark_dirty(surf_->s);
        cairo_surface_destroy(mask);
    }

    void poly(const IntArray& xs, const IntArray& ys, int n, bool close, bool fill) {
        // Checked before n is used as the size of the vector below.
        if (n < 0) throw NegativeSizeError(std::to_string(n));
        xs.checkRange(0, n);
        ys.checkRange(0, n);
        if (n == 0) return;
        std::vector<std::pair<int, int>> pts(n);
        for (int i = 0; i < n; ++i) pts[i] = {xs[i], ys[i]};
        // A lone point is drawn as one pixel. A filled polygon of one point goes on to render()
        // and covers no area.
        if (n == 1 && !fill) {
            fillRect(pts[0].first, pts[0].second, 1, 1);
            return;
        }
        render([&](cairo_t* cr) {
            double off = fill ? 0.0 : 0.5;
            cairo_move_to(cr, lim(pts[0].first + off), lim(pts[0].second + off));
            for (int i = 1; i < n; ++i) cairo_line_to(cr, lim(pts[i].first + off), lim(pts[i].second + off));
            if (close) cairo_close_path(cr);
            if (fill) {
                // With even-odd filling, an area that the outline encloses twice stays empty.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_fill(cr);
            } else {
                // Square caps reach half a pixel past the end points, so the end pixels are
                // covered in full.
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
                cairo_stroke(cr);
            }
        });
    }

    void text(const char16_t* s, int n, int x, int y) {
        if (disposed_ || n <= 0) return;
        FontMetrics fm(font_);
        const FontInstance& inst = fm.instance();
        std::vector<GlyphInfo> info(n);
        for (int i = 0; i < n; ++i) info[i] = inst.glyph(s[i]);
        render([&](cairo_t* cr) {
            // Text keeps its grey-level edges; shapes stay crisp.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
            std::vector<cairo_glyph_t> run;
            // The pen gathers the advances unrounded, so fractions do not add up to an error along
            // the text.
            double pen = x;
            int i = 0;
            while (i < n) {
                cairo_scaled_font_t* f = info[i].font;
                run.clear();
                // Neighbouring glyphs with the same font are shown in one call. The first glyph
                // always matches f, so each round moves i forward.
                for (; i < n && info[i].font == f; ++i) {
                    run.push_back({info[i].index, lim(pen), lim(double(y))});
                    pen += info[i].advance;
                }
                // Glyphs without a font are not drawn, but their advance has already moved the
                // pen, which leaves a gap in their place.
                if (!f) continue;
                cairo_set_scaled_font(cr, f);
                cairo_show_glyphs(cr, run.data(), static_cast<int>(run.size()));
            }
            // The context may be the long-lived cr_, so later shapes would get soft edges without
            // this reset.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        });
    }

    std::shared_ptr<Surface> surf_;
    std::function<void()> onDispose_;
    cairo_t* cr_ = nullptr;
    int tx_ = 0, ty_ = 0;
    // In surface coordinates, offset included; no value means no clip.
    std::optional<Rectangle> clip_;
    Color color_ = Color::black;
    Color bg_ = Color::white;
    // Null means normal painting; any other colour switches XOR mode on.
    Color xor_;
    Font font_{"Dialog", Font::PLAIN, 12};
    bool disposed_ = false;
};

}  // namespace

std::shared_ptr<Surface> newRasterSurface(int w, int h, const Color& fill) {
    auto s = std::make_shared<Surface>();
    s->s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // On failure cairo returns a surface in an error state, not null, so the status must be asked.
    // Whatever the cause, it is reported as lack of memory.
    if (cairo_surface_status(s->s) != CAIRO_STATUS_SUCCESS) throw OutOfMemoryError("image of " + std::to_string(w) + "x" + std::to_string(h));
    s->width = w;
    s->height = h;
    // Without a fill colour the image stays fully transparent, as cairo creates it.
    if (!fill.isNull()) {
        cairo_t* cr = cairo_create(s->s);
        setColor(cr, fill);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    return s;
}

Ref<Graphics> newGraphics(std::shared_ptr<Surface> surface, std::function<void()> onDispose) {
    return make<CairoGraphics>(std::move(surface), std::move(onDispose));
}

}  // namespace vexomir::gfx
