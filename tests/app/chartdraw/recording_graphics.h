// tests/app/chartdraw/recording_graphics.h - a drawing context that records lines, boxes and texts for the chart tests.
#pragma once
#include <string>
#include <vector>

#include "app/reports/pdf/SA_pdf_writer.h"

namespace stirpola::testing {

/// Records every line, rectangle, round rectangle and text drawn, in order, and draws nothing;
/// measures text as the PDF writer does (Times-Roman at the font's size).
class RecordingGraphics : public SA {
public:
    struct Op {
        std::string kind;  // "line", "rect", "round", "text"
        int x, y, w, h;    // a line's end point is (w, h)
        std::string text;
    };
    std::vector<Op> ops;

    void drawLine(int x1, int y1, int x2, int y2) override { ops.push_back({"line", x1, y1, x2, y2, ""}); }
    void drawRect(int x, int y, int w, int h) override { ops.push_back({"rect", x, y, w, h, ""}); }
    void drawRoundRect(int x, int y, int w, int h, int aw, int) override { ops.push_back({"round", x, y, w, h, std::to_string(aw)}); }
    void fillRect(int x, int y, int w, int h) override { ops.push_back({"fill", x, y, w, h, ""}); }
    void fillRoundRect(int x, int y, int w, int h, int, int) override { ops.push_back({"fillround", x, y, w, h, ""}); }
    void drawString(const vexomir::String& s, int x, int y) override { ops.push_back({"text", x, y, 0, 0, s.toUtf8()}); }
    void drawChars(const vexomir::CharArray& c, int off, int len, int x, int y) override {
        ops.push_back({"text", x, y, 0, 0, vexomir::String::fromChars(c, off, len).toUtf8()});
    }

    std::vector<Op> of(const std::string& kind) const {
        std::vector<Op> out;
        for (const Op& o : ops)
            if (o.kind == kind) out.push_back(o);
        return out;
    }
    const Op* textAt(int x, int y) const {
        for (const Op& o : ops)
            if (o.kind == "text" && o.x == x && o.y == y) return &o;
        return nullptr;
    }
    bool hasText(const std::string& t) const {
        for (const Op& o : ops)
            if (o.kind == "text" && o.text == t) return true;
        return false;
    }
};

}  // namespace stirpola::testing
