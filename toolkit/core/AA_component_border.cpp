// toolkit/core/AA_component_border.cpp - the border operations of AA: setting, insets and painting.
#include <algorithm>

#include "toolkit/core/AA_component.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Type and width pass through a signed byte before the clamp, so only their low eight bits count:
// type 5 becomes STANDARD, type 200 turns into -56 and so NONE, width 200 likewise becomes 0, and
// width 300 becomes 44. The painter is held weakly, so whoever passes one must keep it alive for
// as long as the border is wanted.
void AA::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom, int right) {
    bordercomp_ = WeakRef<AA>(painter);
    int t = static_cast<int8_t>(type & 0xFF);
    bordertype_ = static_cast<int8_t>(t < 0 ? NONE : t > 4 ? STANDARD : t);
    int w = static_cast<int8_t>(width & 0xFF);
    borderwidth_ = static_cast<int8_t>(w < 0 ? 0 : w);
    bordermargin_ = Insets{top, left, bottom, right};
    setBorderText(text);
    // setBorderText resets the cache only when a title appears or disappears. Type, width and
    // margins change the insets too, so the reset here is unconditional and comes before the
    // layout is invalidated.
    cains_.top = -1;
    invalidate();
}

void AA::setBorder(int type) {
    if (type == OTHER) throw ArgumentError("Invalid use of type OTHER");
    // A STANDARD border gets a one-pixel line, while the other types take no line width. OWN
    // records this component as its own painter.
    setBorderImpl(type == OWN ? this : nullptr, type, String(), type == STANDARD ? 1 : 0, 0, 0, 0, 0);
}

void AA::setBorder(AA* painter, int type) {
    if (!painter && type == OTHER) throw ArgumentError("Object must be specified with type OTHER");
    bordercomp_ = WeakRef<AA>(painter);
    if (type == OWN && painter != this) throw ArgumentError("Object must be 'this' with type OWN");
    setBorderImpl(painter, type, String(), 1, 0, 0, 0, 0);
}

void AA::setBorder(const CharArray& text) {
    setBorder(text.isNull() ? String() : String::fromChars(text));
}

void AA::setBorder(const CharArray& text, int type) {
    setBorder(text.isNull() ? String() : String::fromChars(text), type);
}

void AA::setBorder(const String& text) { setBorderImpl(nullptr, STANDARD, text, 1, 0, 0, 0, 0); }

void AA::setBorder(const String& text, int type) {
    // The text forms pass no painter to setBorderImpl, so type OTHER would have nobody to paint
    // it. The check runs before any field changes.
    if (type == OTHER) throw ArgumentError("Invalid use of type OTHER");
    setBorderImpl(nullptr, type, text, type == STANDARD ? 1 : 0, 0, 0, 0, 0);
}

void AA::setBorder(const String& text, int type, int top, int left, int bottom, int right) {
    if (type == OTHER) throw ArgumentError("Invalid use of type OTHER");
    setBorderImpl(nullptr, type, text, 1, top, left, bottom, right);
}

void AA::setBorder(const String& text, int type, int width, int top, int left, int bottom, int right) {
    if (type == OTHER) throw ArgumentError("Invalid use of type OTHER");
    if (type == EMPTY && width > 0) throw ArgumentError("EMPTY border must be zero thickness");
    setBorderImpl(nullptr, type, text, width, top, left, bottom, right);
}

// Changing one title into another keeps the cached insets, because calcHeight depends on the label
// font and not on the words. Only gaining or losing a title marks them for recomputing. The width
// is measured here so that paintBorder can leave a gap in the top line without measuring on each
// paint.
void AA::setBorderText(const String& text) {
    if (text.isNull()) {
        if (!bordertext_.isNull()) cains_.top = -1;
        bordertext_ = String();
        bordertextwidth_ = 0;
        return;
    }
    if (bordertext_.isNull()) cains_.top = -1;
    bordertext_ = text;
    borderfont_ = getIH()->getLabelFont();
    bordertextwidth_ = FB::getStringWidth(text, borderfont_);
}

void AA::setBorderChars(const CharArray& text) {
    if (text.isNull()) throw NullError("border text is null");
    setBorderText(String::fromChars(text));
}

void AA::setBorderModifier(int modifier) {
    bordermodifier_ = static_cast<int8_t>(modifier & 0xFF);
    cains_.top = -1;
    invalidate();
}

// The flags are stored in the order top, left, bottom, right. Only a STANDARD border with modifier
// 0 reads them, both for its insets and for its lines.
void AA::setBorderDrops(bool top, bool left, bool bottom, bool right) {
    borderdrops_[0] = top ? 1 : 0;
    borderdrops_[1] = left ? 1 : 0;
    borderdrops_[2] = bottom ? 1 : 0;
    borderdrops_[3] = right ? 1 : 0;
}

// The room a title needs above the content: a label font 12 high gives 16, and no title gives 0.
int AA::calcHeight() {
    if (bordertext_.isNull()) return 0;
    return FB::getHeight(getIH()->getLabelFont()) + 4;
}

Insets AA::getBorderInsets() {
    if (cains_.top >= 0) return cains_;
    const Insets m = bordermargin_;
    const int w = borderwidth_;
    Insets r;
    switch (bordertype_) {
        case NONE:
            break;
        case OWN: {
            AA* c = bordercomp_.get();
            // A border of type OWN set through a text variant records no component: it then
            // takes no room rather than asking this very operation again.
            if (c && c != this) r = c->getBorderInsets();
            else if (c == this) r = Insets{};
            break;
        }
        case OTHER: {
            AA* c = bordercomp_.get();
            // The painter's answer is cached in this component, so a later change in the painter
            // shows only after this component's own cache is reset. If the painter is gone, the
            // insets stay zero.
            if (c) r = c->getCustomBorderInsets();
            break;
        }
        default: {  // EMPTY and STANDARD
            const int h = calcHeight();
            switch (bordermodifier_) {
                case 0:
                    if (bordertype_ == EMPTY) {
                        // The top takes the larger of margin plus title and the line width, while
                        // the other sides add the line to the margin. With margins of 5, no title
                        // and width 1, the top is 5 and the left is 6.
                        r = {std::max(m.top + h, w), m.left + w, m.bottom + w, m.right + w};
                    } else {
                        r.top = m.top + h;
                        if (!borderdrops_[0]) r.top = std::max(r.top, w);
                        r.left = m.left + (borderdrops_[1] ? 0 : w);
                        r.bottom = m.bottom + (borderdrops_[2] ? 0 : w);
                        r.right = m.right + (borderdrops_[3] ? 0 : w);
                    }
                    break;
                case 1:
                    r = {std::max(m.top + h, w), m.left, m.bottom, m.right};
                    break;
                case 2:
                    // Only the sides have lines here, so neither the title height nor the line
                    // width adds to the top.
                    r = {m.top, m.left + w, m.bottom, m.right + w};
                    break;
                case 3:
                    r = {m.top, m.left + w, m.bottom + w, m.right + w};
                    break;
                default:
                    break;
            }
        }
    }
    // Top -1 would read as "not computed": a painter's insets cannot be negative there.
    if (r.top < 0) r.top = 0;
    cains_ = r;
    return r;
}

void AA::paintBorder(Graphics& g) {
    switch (bordertype_) {
        case NONE:
            return;
        case OWN:
            paintOwnBorder(g);
            return;
        case OTHER:
            // The painter gets this component as an argument, since the border to draw is this
            // one's. Once the weak link is empty, nothing is painted.
            if (AA* c = bordercomp_.get()) c->paintCustomBorder(this, g);
            return;
        default:
            break;
    }
    const int W = w_, H = h_;
    const bool titled = !bordertext_.isNull();
    int A = 0, T = 0, L = 0;
    if (titled) {
        g.setFont(borderfont_);
        A = FB::getAscent(borderfont_);
        T = bordertextwidth_;
        // Puts the top line about halfway up the title's letters: an ascent of 10 gives row 7,
        // with the title's baseline on row 11.
        L = A / 2 + 2;
    }
    // Breaks the line around the title, which starts at x 8. For a title 40 wide, the left piece
    // ends at 6 and the right piece starts at 50, leaving two pixels clear on either side.
    auto top = [&](int xl, int yt, int xr) {
        if (titled) {
            g.drawLine(xl, yt, 6, yt);
            g.drawLine(T + 10, yt, xr, yt);
        } else {
            g.drawLine(xl, yt, xr, yt);
        }
    };
    if (bordertype_ == STANDARD) {
        Color lc = isEnabled() ? bordercolor_ : disabledcolor_;
        // With a null colour, the lines use whatever colour the graphics already holds.
        if (!lc.isNull()) g.setColor(lc);
        const int bw = borderwidth_;
        switch (bordermodifier_) {
            case 0:
                if (bw == 1) {
                    int yt = titled ? L : 0;
                    if (!borderdrops_[0]) top(0, yt, W - 1);
                    if (!borderdrops_[1]) g.drawLine(0, yt, 0, H - 1);
                    if (!borderdrops_[2]) g.drawLine(0, H - 1, W - 1, H - 1);
                    if (!borderdrops_[3]) g.drawLine(W - 1, yt, W - 1, H - 1);
                } else {
                    for (int k = 0; k < bw; ++k) {
                        int xl = k, xr = W - 1 - k, yt = titled ? L + k : k, yb = H - 1 - k;
                        // Each pass draws a frame one pixel further in. The first is always drawn;
                        // later ones stop once the right or bottom edge reaches 0, so a thick
                        // border on a tiny component does not cross over itself.
                        if (k > 0 && (xr <= 0 || yb <= 0)) break;
                        if (!borderdrops_[0]) top(xl, yt, xr);
                        if (!borderdrops_[1]) g.drawLine(xl, yt, xl, yb + 1);
                        if (!borderdrops_[2]) g.drawLine(xl + 1, yb, xr - 1, yb);
                        if (!borderdrops_[3]) g.drawLine(xr, yt, xr, yb + 1);
                    }
                }
                break;
            case 1:
                for (int k = 0; k < bw; ++k) {
                    int xl = k, xr = W - 1 - k, yt = titled ? L + k : k;
                    if (k > 0 && xr <= 0) break;
                    top(xl, yt, xr);
                    // The sides run to the last row and no bottom line joins them, so the frame is
                    // open below.
                    g.drawLine(xl, yt + 1, xl, H - 1);
                    g.drawLine(xr, yt + 1, xr, H - 1);
                }
                break;
            case 2:
                for (int k = 0; k < bw; ++k) {
                    if (k > 0 && W - 1 - k <= 0) break;
                    g.drawLine(k, 0, k, H - 1);
                    g.drawLine(W - 1 - k, 0, W - 1 - k, H - 1);
                }
                break;
            case 3:
                for (int k = 0; k < bw; ++k) {
                    int xl = k, xr = W - 1 - k, yb = H - 1 - k;
                    if (k > 0 && (xr <= 0 || yb <= 0)) break;
                    // The sides start at row 1 and there is no top line, so the frame is open
                    // above.
                    g.drawLine(xl, 1, xl, yb);
                    g.drawLine(xr, 1, xr, yb);
                    g.drawLine(xl + 1, yb, xr - 1, yb);
                }
                break;
            default:
                // getBorderInsets gives zero insets for an unknown modifier, but painting a
                // STANDARD border with one fails here.
                throw StateError("Invalid Border Modifier");
        }
    }
    if (titled) {
        if (!bordertextcolor_.isNull()) g.setColor(bordertextcolor_);
        // The title is drawn last, over the lines. It starts at 8 to fit the gap in a STANDARD top
        // line, and at 0 for EMPTY, which has no line.
        g.drawString(bordertext_, bordertype_ == STANDARD ? 8 : 0, A + 1);
    }
}

}  // namespace vexomir
