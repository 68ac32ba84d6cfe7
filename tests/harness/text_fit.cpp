// tests/harness/text_fit.cpp - the text-fit check over a component tree.
#include "tests/harness/text_fit.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/gfx/graphics.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/toggle_base.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/CN_aligned_label.h"
#include "toolkit/util/FB_static_services.h"

namespace harness {

using namespace vexomir;

namespace {

// A context that draws nothing and keeps every string with its place: the translation and the
// font are followed; the clip is kept only so that painting code that reads it sees the whole
// component.
class RecordingGraphics final : public Graphics {
public:
    struct Text {
        String s;
        int x, y;
        Font f;
    };
    explicit RecordingGraphics(std::vector<Text>* out, Rectangle clip) : out_(out), clip_(clip) {}
    const char* className() const override { return "RecordingGraphics"; }
    Ref<Graphics> create() override {
        auto g = make<RecordingGraphics>(out_, clip_);
        g->tx_ = tx_;
        g->ty_ = ty_;
        g->font_ = font_;
        g->color_ = color_;
        return g;
    }
    void translate(int x, int y) override {
        tx_ += x;
        ty_ += y;
        clip_.x -= x;
        clip_.y -= y;
    }
    void dispose() override {}
    Color getColor() const override { return color_; }
    void setColor(const Color& c) override { color_ = c; }
    Color getBackground() const override { return back_; }
    void setBackground(const Color& c) override { back_ = c; }
    void setPaintMode() override {}
    void setXORMode(const Color&) override {}
    bool isXORMode() const override { return false; }
    Font getFont() const override { return font_; }
    void setFont(const Font& f) override { font_ = f; }
    Rectangle getClipBounds() const override { return clip_; }
    void clipRect(int x, int y, int w, int h) override { clip_ = clip_.intersection(Rectangle{x, y, w, h}); }
    void setClip(int x, int y, int w, int h) override { clip_ = Rectangle{x, y, w, h}; }
    void copyArea(int, int, int, int, int, int) override {}
    void drawLine(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void clearRect(int, int, int, int) override {}
    void drawRoundRect(int, int, int, int, int, int) override {}
    void fillRoundRect(int, int, int, int, int, int) override {}
    void drawOval(int, int, int, int) override {}
    void fillOval(int, int, int, int) override {}
    void drawArc(int, int, int, int, int, int) override {}
    void fillArc(int, int, int, int, int, int) override {}
    void drawPolyline(const IntArray&, const IntArray&, int) override {}
    void drawPolygon(const IntArray&, const IntArray&, int) override {}
    void fillPolygon(const IntArray&, const IntArray&, int) override {}
    void drawString(const String& s, int x, int y) override { out_->push_back({s, x + tx_, y + ty_, font_}); }
    void drawChars(const CharArray& chars, int off, int len, int x, int y) override {
        drawString(String::fromChars(chars, off, len), x, y);
    }
    bool drawImage(const Ref<Image>&, int, int, const Color&) override { return true; }
    bool drawImage(const Ref<Image>&, int, int, int, int, const Color&) override { return true; }
    bool drawImage(const Ref<Image>&, int, int, int, int, int, int, int, int, const Color&) override { return true; }

private:
    std::vector<Text>* out_;
    Rectangle clip_;
    int tx_ = 0, ty_ = 0;
    Font font_;
    Color color_, back_;
};

// Text that never scrolls inside its component: its whole body is looked at. A read-only entry
// field is a display: nobody types into it, so its text shows from its start and must fit.
bool fixedText(AA* c) {
    if (auto* cg = dynamic_cast<CG*>(c)) return !cg->isEditable();
    return dynamic_cast<CL*>(c) || dynamic_cast<CM*>(c) || dynamic_cast<CN*>(c) || dynamic_cast<CP*>(c) ||
           dynamic_cast<ToggleBase*>(c) || dynamic_cast<CH*>(c);
}

// The part of c that shows, in c's coordinates: its bounds cut by each ancestor's inner area.
// Above scrolled content (IG with a bar along an axis) nothing cuts along that axis: the bar
// brings every part of the content into view.
Rectangle shownPart(AA* c) {
    Rectangle r{0, 0, c->getWidth(), c->getHeight()};
    int dx = 0, dy = 0;
    bool scrollsX = false, scrollsY = false;
    for (AA* k = c; k->getParent(); k = k->getParent()) {
        if (auto* ig = dynamic_cast<IG*>(k)) {
            scrollsX = scrollsX || ig->getScrollerX();
            scrollsY = scrollsY || ig->getScrollerY();
        }
        dx += k->getX();
        dy += k->getY();
        AA* p = k->getParent();
        Insets in = p->getInsets();
        Rectangle inner{in.left - dx, in.top - dy, p->getWidth() - in.left - in.right,
                        p->getHeight() - in.top - in.bottom};
        if (scrollsX) inner.x = r.x, inner.width = r.width;
        if (scrollsY) inner.y = r.y, inner.height = r.height;
        r = r.intersection(inner);
    }
    return r;
}

// Every text of c and of what it holds shows nowhere: a row or column without room squeezed c
// (or a container around it) to no width or height.
void squeezed(AA* c, std::vector<TextCut>& cuts) {
    if (!c->isVisible() || c->doNotLayout()) return;
    if (fixedText(c)) {
        std::vector<RecordingGraphics::Text> texts;
        RecordingGraphics g(&texts, Rectangle{0, 0, 0, 0});
        g.setFont(c->getFont());
        c->paintBody(g);
        for (const auto& t : texts)
            if (t.s.length() > 0) cuts.push_back({pathOf(c), t.s.toUtf8(), t.x, t.x, 0, 0});
    }
    for (int i = 0; i < c->getComponentCount(); i++) squeezed(c->getComponent(i).get(), cuts);
}

void walk(AA* c, std::vector<TextCut>& cuts) {
    if (!c->isVisible() || c->doNotLayout()) return;
    if (c->getWidth() <= 0 || c->getHeight() <= 0) return squeezed(c, cuts);
    std::vector<RecordingGraphics::Text> texts;
    Rectangle all{0, 0, c->getWidth(), c->getHeight()};
    {
        RecordingGraphics g(&texts, all);
        g.setFont(c->getFont());
        if (fixedText(c)) c->paintBody(g);
        c->paintBorder(g);
    }
    Rectangle shown = shownPart(c);
    for (const auto& t : texts) {
        if (t.s.length() == 0) continue;
        const Font& f = t.f.isNull() ? c->getFont() : t.f;
        int w = FB::getStringWidth(t.s, f);
        int bottom = t.y + FB::getDescent(f), top = t.y - FB::getAscent(f);
        // One pixel of slack at each end: a glyph's side bearing. None at the bottom and the
        // top: the line box holds the tails of g, j, p, q and y and the accents on capitals, and
        // a row of them cut off shows.
        if (t.x < shown.x - 1 || t.x + w > shown.x + shown.width + 1)
            cuts.push_back({pathOf(c), t.s.toUtf8(), t.x, t.x + w, shown.x, shown.x + shown.width});
        else if (bottom > shown.y + shown.height)
            cuts.push_back({pathOf(c), t.s.toUtf8(), t.x, t.x + w, shown.x, shown.x + shown.width, bottom,
                            shown.y + shown.height, true});
        else if (top < shown.y)
            cuts.push_back({pathOf(c), t.s.toUtf8(), t.x, t.x + w, shown.x, shown.x + shown.width, 0, 0, false, top,
                            shown.y, true});
    }
    c->makeParts();  // parts a widget makes at its first paint are checked as well
    for (int i = 0; i < c->getComponentCount(); i++) walk(c->getComponent(i).get(), cuts);
}

}  // namespace

std::string pathOf(AA* c) {
    std::string p = c->className();
    for (AA* k = c->getParent(); k; k = k->getParent()) p = std::string(k->className()) + "/" + p;
    return p;
}

std::vector<TextCut> textCuts(AA* root) {
    std::vector<TextCut> cuts;
    if (root) {
        root->validate();
        walk(root, cuts);
    }
    return cuts;
}

std::vector<DrawnText> drawnTexts(AA* c) {
    std::vector<DrawnText> out;
    if (!c) return out;
    c->validate();
    std::vector<RecordingGraphics::Text> texts;
    RecordingGraphics g(&texts, Rectangle{0, 0, c->getWidth(), c->getHeight()});
    g.setFont(c->getFont());
    c->paint(g);
    for (const auto& t : texts) {
        int w = FB::getStringWidth(t.s, t.f.isNull() ? c->getFont() : t.f);
        out.push_back({t.s.toUtf8(), t.x, t.x + w, t.y});
    }
    return out;
}

std::string overlaps(const std::vector<DrawnText>& texts) {
    std::ostringstream o;
    for (size_t i = 0; i < texts.size(); i++)
        for (size_t j = i + 1; j < texts.size(); j++) {
            const DrawnText &a = texts[i], &b = texts[j];
            if (a.text.empty() || b.text.empty() || std::abs(a.baseline - b.baseline) > 2) continue;
            if (a.left < b.right && b.left < a.right)
                o << "\"" << a.text << "\" " << a.left << ".." << a.right << " and \"" << b.text << "\" "
                  << b.left << ".." << b.right << " at " << a.baseline << "\n";
        }
    return o.str();
}

std::string describe(const std::vector<TextCut>& cuts) {
    std::ostringstream o;
    for (const auto& c : cuts)
        if (c.above)
            o << c.component << ": \"" << c.text << "\" starts at " << c.textTop << ", shows from " << c.shownTop
              << "\n";
        else if (c.below)
            o << c.component << ": \"" << c.text << "\" ends at " << c.textBottom << ", shows down to " << c.shownBottom
              << "\n";
        else
            o << c.component << ": \"" << c.text << "\" at " << c.textLeft << ".." << c.textRight << ", shows "
              << c.shownLeft << ".." << c.shownRight << "\n";
    return o.str();
}

}  // namespace harness
