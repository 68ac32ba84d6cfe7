// tests/app/datafile/datafile_test_support.h - records from native lines and back, and a services recorder, for the data-file tests.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "app/datafile/PA_native_lines.h"
#include "app/services/file_window_services.h"
#include "platform/io/text_writer.h"

namespace stirpola::testing {

using Lines = std::vector<std::string>;

/// Collects what is written, as UTF-8.
class StringWriter : public vexomir::Writer {
public:
    void writeRaw(const char16_t* src, int len) override { text.append(src, static_cast<size_t>(len)); }
    std::u16string text;
    std::string utf8() const { return vexomir::String(text).toUtf8(); }
};

inline Ref<BP> toBP(const Lines& lines) {
    auto bp = vexomir::make<BP>(4, 4);
    for (const auto& l : lines) bp->add(vexomir::String::fromUtf8(l));
    return bp;
}

inline Lines splitLines(const std::string& text) {
    Lines out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

/// A record read by the loading constructor, the way the store makes it during a load.
inline Ref<PA> readRecord(const Lines& lines) {
    PANativeLines::install();
    BO bo;
    Ref<BP> bp = toBP(lines);
    return vexomir::make<PA>(bp->get(0)[1], *bp, bo);
}

inline Lines writeRecord(PA& r) {
    StringWriter w;
    BZ bz(1024);
    PANativeLines::writeRecord(r, w, bz);
    return splitLines(w.utf8());
}

inline std::string text(const CharArray& a) { return a.isNull() ? std::string("<null>") : vexomir::String::fromChars(a).toUtf8(); }
inline CharArray chars(const char* s) { return vexomir::String::fromUtf8(s).toCharArray(); }

/// Captures the run log for the life of the object.
struct RunLogCapture {
    RunLogCapture() {
        RunLog::setSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~RunLogCapture() { RunLog::setSink({}); }
    Lines lines;
};

}  // namespace stirpola::testing
