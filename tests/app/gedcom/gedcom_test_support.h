// tests/app/gedcom/gedcom_test_support.h - in-memory sources for the line reader tests.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/io/byte_streams.h"
#include "platform/io/text_reader.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola::testing_support {

/// A character source that hands out at most `chunk` characters per read, so tests decide where
/// the reader's fills end.
class ChunkReader : public vexomir::Reader {
public:
    ChunkReader(std::u16string text, int chunk) : text_(std::move(text)), chunk_(chunk) {}
    int readRaw(char16_t* dst, int len) override {
        if (pos_ >= text_.size()) return -1;
        size_t n = std::min<size_t>({static_cast<size_t>(len), static_cast<size_t>(chunk_), text_.size() - pos_});
        std::copy(text_.begin() + pos_, text_.begin() + pos_ + n, dst);
        pos_ += n;
        return static_cast<int>(n);
    }

private:
    std::u16string text_;
    int chunk_;
    size_t pos_ = 0;
};

inline vexomir::Ref<vexomir::Reader> chars(const std::string& utf8, int chunk = 1 << 20) {
    return vexomir::make<ChunkReader>(vexomir::String(utf8).str(), chunk);
}

inline vexomir::Ref<vexomir::InputStream> bytes(const std::string& raw) {
    vexomir::ByteArray b(static_cast<int>(raw.size()));
    std::copy(raw.begin(), raw.end(), reinterpret_cast<char*>(b.data()));
    return vexomir::make<vexomir::ByteArrayInputStream>(b);
}

/// The lines of a record as UTF-8 strings.
inline std::vector<std::string> lines(const vexomir::BP& bp) {
    std::vector<std::string> out;
    for (int i = 0; i < bp.size(); ++i) out.push_back(vexomir::String::fromChars(bp.get(i)).toUtf8());
    return out;
}

}  // namespace stirpola::testing_support
