// tests/app/datafile/native_record_reader_test.cpp - splitting a native file's text into records: line ends, trimming, lines across read blocks.
#include "app/datafile/native_record_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/datafile/datafile_test_support.h"

namespace stirpola::testing {
namespace {

using vexomir::make;

/// Hands out its text at most `step` characters per read, so lines and CR LF pairs fall across reads.
class PieceReader : public vexomir::Reader {
public:
    PieceReader(std::u16string text, int step) : text_(std::move(text)), step_(step) {}
    int readRaw(char16_t* dst, int len) override {
        int n = std::min({len, step_, static_cast<int>(text_.size() - pos_)});
        if (n <= 0) return -1;
        std::copy(text_.begin() + static_cast<long>(pos_), text_.begin() + static_cast<long>(pos_) + n, dst);
        pos_ += static_cast<size_t>(n);
        return n;
    }

private:
    std::u16string text_;
    size_t pos_ = 0;
    int step_;
};

struct Split {
    std::vector<Lines> records;
    std::vector<int> firstLines;  // line number of each record's first line
    int lines = 0;
};

Split split(const std::u16string& text, int step) {
    NativeRecordReader rv(make<PieceReader>(text, step), 0);
    Split out;
    while (const NativeLines* rec = rv.nextLines()) {
        Lines l;
        for (int i = 0; i < rec->size(); i++) l.push_back(vexomir::String(rec->get(i)).toUtf8());
        out.records.push_back(l);
        out.firstLines.push_back(rv.getRecordLineNumber());
    }
    EXPECT_TRUE(rv.eof());
    EXPECT_EQ(rv.nextLines(), nullptr);
    out.lines = rv.getLineNumber();
    return out;
}

TEST(NativeRecordReader, LineEndsTrimmingAndRecordsAlikeForEveryReadSize) {
    struct Case {
        std::u16string text;
        std::vector<Lines> records;
        std::vector<int> firstLines;
        int lines;
    } cases[] = {
        {u"AC/1\nBEa\nAC/2\n", {{"AC/1", "BEa"}, {"AC/2"}}, {1, 3}, 3},
        {u"AC/1\r\nBEa\r\n\r\nAC/2", {{"AC/1", "BEa"}, {"AC/2"}}, {1, 4}, 4},  // no end on the last line
        {u"AC/1\rBEa\r\rAC/2\r", {{"AC/1", "BEa"}, {"AC/2"}}, {1, 4}, 4},      // CR alone ends a line
        {u"\n\nx\n  \t\nAC/1\n", {{"AC/1"}}, {5}, 5},  // lines before the first record belong to none
        {u"  AC/1 \t\n\x01"
         u"BEa b\x7f \n",
         {{"AC/1", "BEa b\x7f"}},
         {1},
         2},  // below 33 trimmed
        {u"AC/1\t\v\f\x0e\nBEa\x0e\x0f\x10\x11" u"b\x12\rAC/2",
         {{"AC/1",
           "BEa\x0e\x0f\x10\x11"
           "b"},
          {"AC/2"}},
         {1, 3},
         3},
        {u"BEa\nBEb\n", {}, {}, 2},
        {u"", {}, {}, 0},
        {u"AC/1\n\u240A\u2028BE\n", {{"AC/1", "\u240A\u2028BE"}}, {1}, 2},  // only LF and CR end lines
    };
    for (const auto& c : cases) {
        for (int step : {1, 2, 3, 65536}) {
            Split s = split(c.text, step);
            EXPECT_EQ(s.records, c.records) << vexomir::String(c.text).toUtf8() << " step " << step;
            EXPECT_EQ(s.firstLines, c.firstLines) << vexomir::String(c.text).toUtf8() << " step " << step;
            EXPECT_EQ(s.lines, c.lines) << vexomir::String(c.text).toUtf8() << " step " << step;
        }
    }
}

TEST(NativeRecordReader, LinesLongerThanAReadBlockComeBackWhole) {
    // The reader takes 65,536 characters at a time: one line runs over two blocks, and a CR LF
    // pair is parted by the end of the second.
    std::u16string longText(70000, u'q');
    std::u16string head = u"AC/1\nBE" + longText + u"\nAC/2\nBE";
    std::u16string pad(2 * 65536 - head.size() - 1, u'r');
    std::u16string text = head + pad + u"\r\nBEs\nAz/2\n";
    ASSERT_EQ(text[2 * 65536 - 1], u'\r');
    Split s = split(text, 1 << 20);
    ASSERT_EQ(s.records.size(), 3u);
    EXPECT_EQ(s.records[0][1], "BE" + std::string(70000, 'q'));
    EXPECT_EQ(s.records[1][1], "BE" + std::string(pad.size(), 'r'));
    EXPECT_EQ(s.records[1][2], "BEs");
    EXPECT_EQ(s.firstLines, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(s.lines, 6);

    // The line-list form hands out the same lines.
    NativeRecordReader rv(make<PieceReader>(text, 1 << 20), 0);
    Ref<BP> first = rv.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 2);
    EXPECT_EQ(first->get(1).length(), 70002);
}

TEST(NativeRecordReader, PerCentFollowsTheCharactersRead) {
    std::u16string text = u"AC/1\nBEabcdef\nAC/2\nAz/2\n";  // 24 characters
    NativeRecordReader rv(make<PieceReader>(text, 4), 48);
    EXPECT_EQ(rv.getPerCent(), 0);
    rv.nextLines();  // the first record and the "A" line after it are read
    EXPECT_EQ(rv.getPerCent(), (5 + 9 + 5) * 100 / 48);
    while (rv.nextLines()) {
    }
    EXPECT_EQ(rv.getPerCent(), 50);
    NativeRecordReader none(make<PieceReader>(text, 4), 0);
    none.nextLines();
    EXPECT_EQ(none.getPerCent(), 0);
}

}  // namespace
}  // namespace stirpola::testing
