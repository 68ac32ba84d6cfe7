// app/datafile/native_record_reader.cpp - native records from lines: trimming, dropping empty lines, grouping at "A" lines.
#include "app/datafile/native_record_reader.h"

#include "platform/io/text_scan.h"

namespace stirpola {

using namespace vexomir;

// Cuts the reader's characters into trimmed, non-empty lines and groups them into records, each
// starting at a line that begins with "A". Characters arrive block by block through fill; rawLine
// cuts out a line, readLine trims and stores it, and nextLines gathers lines into record_. A
// record's end shows only once the next "A" line has been read, so that line waits in pending_ for
// the following call.
NativeRecordReader::NativeRecordReader(Ref<Reader> in, int64_t expectedChars)
    : in_(std::move(in)), buf_(65536), expected_(expectedChars) {}

bool NativeRecordReader::fill() {
    int k = in_->read(buf_, 0, buf_.length());
    pos_ = 0;
    count_ = k > 0 ? k : 0;
    return k > 0;
}

// The view points into buf_ or, for a line that crosses blocks, into partial_, so it holds only
// until the next call.
bool NativeRecordReader::rawLine(std::u16string_view& line) {
    partial_.clear();
    for (;;) {
        if (pos_ >= count_ && !fill()) {
            skipLF_ = false;
            if (partial_.empty()) return false;
            line = std::u16string_view(partial_.data(), partial_.size());
            return true;
        }
        const char16_t* b = buf_.data();
        // The "\n" of a "\r\n" pair may open the next block, so it is skipped here; continue
        // rechecks pos_, which may now equal count_.
        if (skipLF_) {
            skipLF_ = false;
            if (b[pos_] == u'\n') ++pos_;
            continue;
        }
        int start = pos_;
        pos_ = static_cast<int>(text_scan::findLineEnd(b + pos_, b + count_) - b);
        if (pos_ < count_) {
            skipLF_ = b[pos_] == u'\r';
            int end = pos_++;
            if (partial_.empty()) {
                line = std::u16string_view(b + start, static_cast<size_t>(end - start));
            } else {
                partial_.insert(partial_.end(), b + start, b + end);
                line = std::u16string_view(partial_.data(), partial_.size());
            }
            return true;
        }
        partial_.insert(partial_.end(), b + start, b + pos_);
    }
}

bool NativeRecordReader::readLine(NativeLines& into) {
    std::u16string_view u;
    while (rawLine(u)) {
        lineNumber_++;
        // The 1 stands for the line break, also for "\r\n", so read_ is approximate.
        read_ += static_cast<int64_t>(u.size()) + 1;
        size_t b = 0, e = u.size();
        while (b < e && u[b] < 33) b++;
        while (e > b && u[e - 1] < 33) e--;
        if (b == e) continue;
        into.add(u.data() + b, static_cast<int>(e - b));
        return true;
    }
    return false;
}

const NativeLines* NativeRecordReader::nextLines() {
    if (eof_) return nullptr;
    record_.clear();
    if (pending_.size() == 0) {
        // Lines before the first "A" line belong to no record.
        for (;;) {
            if (!readLine(record_)) {
                eof_ = true;
                return nullptr;
            }
            // Index 0 exists because readLine never stores an empty line.
            if (record_.get(record_.size() - 1)[0] == u'A') break;
            record_.clear();
        }
        recordLine_ = lineNumber_;
    } else {
        recordLine_ = pendingLine_;
        record_.add(pending_.get(0));
        pending_.clear();
    }
    for (;;) {
        if (!readLine(record_)) {
            eof_ = true;
            break;
        }
        int last = record_.size() - 1;
        std::u16string_view l = record_.get(last);
        if (l[0] == u'A') {
            // l views record_'s own characters, so it is copied before dropLast cuts them off.
            pending_.add(l);
            pendingLine_ = lineNumber_;
            record_.dropLast();
            break;
        }
    }
    return &record_;
}

Ref<BP> NativeRecordReader::next() {
    const NativeLines* lines = nextLines();
    return lines ? lines->toBP() : nullptr;
}

int NativeRecordReader::getPerCent() const {
    if (expected_ <= 0) return 0;
    int64_t p = read_ * 100 / expected_;
    // With 200 expected, 50 read gives 25 and 210 read is capped at 100.
    return p > 100 ? 100 : static_cast<int>(p);
}

void NativeRecordReader::close() {
    if (in_) in_->close();
}

}  // namespace stirpola
