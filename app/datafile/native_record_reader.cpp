// app/datafile/native_record_reader.cpp - native records from lines: trimming, dropping empty lines, grouping at "A" lines.
#include "app/datafile/native_record_reader.h"

namespace stirpola {

using namespace vexomir;

NativeRecordReader::NativeRecordReader(Ref<Reader> in, int64_t expectedChars)
    : in_(make<BufferedReader>(std::move(in), 65536)), expected_(expectedChars) {}

CharArray NativeRecordReader::readLine() {
    for (;;) {
        String s = in_->readLine();
        if (s.isNull()) return CharArray();
        lineNumber_++;
        const std::u16string& u = s.str();
        read_ += static_cast<int64_t>(u.size()) + 1;
        size_t b = 0, e = u.size();
        while (b < e && u[b] < 33) b++;
        while (e > b && u[e - 1] < 33) e--;
        if (b == e) continue;
        CharArray a(static_cast<int>(e - b));
        for (size_t i = b; i < e; i++) a[static_cast<int>(i - b)] = u[i];
        return a;
    }
}

Ref<BP> NativeRecordReader::next() {
    if (eof_) return nullptr;
    while (pending_.isNull()) {
        CharArray l = readLine();
        if (l.isNull()) {
            eof_ = true;
            return nullptr;
        }
        if (l[0] == u'A') {
            pending_ = l;
            pendingLine_ = lineNumber_;
        }
    }
    recordLine_ = pendingLine_;
    auto rec = make<BP>(4, 8);
    rec->addNoCopy(pending_);
    pending_ = CharArray();
    for (;;) {
        CharArray l = readLine();
        if (l.isNull()) {
            eof_ = true;
            break;
        }
        if (l[0] == u'A') {
            pending_ = l;
            pendingLine_ = lineNumber_;
            break;
        }
        rec->addNoCopy(l);
    }
    return rec;
}

int NativeRecordReader::getPerCent() const {
    if (expected_ <= 0) return 0;
    int64_t p = read_ * 100 / expected_;
    return p > 100 ? 100 : static_cast<int>(p);
}

void NativeRecordReader::close() {
    if (in_) in_->close();
}

}  // namespace stirpola
