// platform/gfx/graphics.cpp - the parts of Graphics built from its other operations.
#include "platform/gfx/graphics.h"

namespace vexomir {

// Builds child contexts, outlines, bevelled boxes and byte text from the abstract operations a
// surface supplies. The bevel methods change the current colour and put it back at the end. The
// bounded create moves the origin before it clips, so the clip's (0, 0) is the new origin.
Ref<Graphics> Graphics::create(int x, int y, int w, int h) {
    Ref<Graphics> g = create();
    g->translate(x, y);
    g->clipRect(0, 0, w, h);
    return g;
}

void Graphics::drawRect(int x, int y, int w, int h) {
    if (w < 0 || h < 0) return;
    // A flat outline is one strip; as four strips its opposite sides would overlap and cancel in
    // XOR mode.
    if (h == 0 || w == 0) {
        fillRect(x, y, w + 1, h + 1);
        return;
    }
    // Each strip leaves one corner to its neighbour, so no pixel is painted twice: w=3, h=2 paints
    // 3+2+3+2 = 10 pixels, the whole edge of a 4 by 3 block.
    fillRect(x, y, w, 1);
    fillRect(x + w, y, 1, h);
    fillRect(x + 1, y + h, w, 1);
    fillRect(x, y + 1, 1, h);
}

void Graphics::draw3DRect(int x, int y, int w, int h, bool raised) {
    Color c = getColor();
    Color bright = c.brighter(), dark = c.darker();
    setColor(raised ? bright : dark);
    drawLine(x, y, x, y + h);
    drawLine(x + 1, y, x + w - 1, y);
    setColor(raised ? dark : bright);
    drawLine(x + 1, y + h, x + w, y + h);
    drawLine(x + w, y, x + w, y + h - 1);
    setColor(c);
}

void Graphics::fill3DRect(int x, int y, int w, int h, bool raised) {
    Color c = getColor();
    Color bright = c.brighter(), dark = c.darker();
    if (!raised) setColor(dark);
    // The interior leaves a one-pixel border for the bevel, which here stays within w by h.
    fillRect(x + 1, y + 1, w - 2, h - 2);
    setColor(raised ? bright : dark);
    drawLine(x, y, x, y + h - 1);
    drawLine(x + 1, y, x + w - 2, y);
    setColor(raised ? dark : bright);
    drawLine(x + 1, y + h - 1, x + w - 1, y + h - 1);
    drawLine(x + w - 1, y, x + w - 1, y + h - 2);
    setColor(c);
}

void Graphics::drawBytes(const ByteArray& bytes, int off, int len, int x, int y) {
    bytes.checkRange(off, len);
    CharArray chars(len);
    // The uint8_t step prevents sign extension: byte 0xE9 becomes U+00E9, not U+FFE9.
    for (int i = 0; i < len; ++i) chars[i] = char16_t(uint8_t(bytes[off + i]));
    drawChars(chars, 0, len, x, y);
}

}  // namespace vexomir
