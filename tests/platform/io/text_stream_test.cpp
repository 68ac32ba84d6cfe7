// tests/platform/io/text_stream_test.cpp - line ends across buffer edges, char-range reads and writes, file text round trip.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"
#include "platform/io/text_writer.h"
#include "tests/platform/io/temp_folder.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

// Builds chains of readers and writers over memory, files and a deliberately slow source, and
// checks that the text does not depend on where buffers begin and end. Small or odd buffer sizes
// are chosen so that a CR LF pair or the bytes of one character fall on both sides of an edge.
// Reads return a count or -1 at the end, and readLine returns a null String there; the loops rely
// on this to stop.
ByteArray bytesOf(const std::string& s) {
    return ByteArray::of(reinterpret_cast<const int8_t*>(s.data()), static_cast<int>(s.size()));
}

// Hands out at most one byte per read, as a slow pipe may.
class TrickleStream : public InputStream {
public:
    explicit TrickleStream(std::string s) : s_(std::move(s)) {}
    // Ignores the length asked for, so every caller has to cope with short reads. It gives 1 or -1
    // and never 0.
    int readRaw(int8_t* dst, int) override {
        if (pos_ >= s_.size()) return -1;
        *dst = static_cast<int8_t>(s_[pos_++]);
        return 1;
    }

private:
    std::string s_;
    size_t pos_ = 0;
};

// bufferSize counts the characters held by the outer BufferedReader only; the InputStreamReader
// below it is made without a size.
Ref<BufferedReader> readerOver(const std::string& bytes, int bufferSize, const char* enc = "UTF8") {
    auto in = make<ByteArrayInputStream>(bytesOf(bytes));
    return make<BufferedReader>(make<InputStreamReader>(in, String(enc)), bufferSize);
}

std::vector<std::string> lines(BufferedReader& r) {
    std::vector<std::string> out;
    // Only a null String ends the loop. An empty line is not null and must be kept.
    for (String l = r.readLine(); !l.isNull(); l = r.readLine()) out.push_back(l.toUtf8());
    return out;
}

}  // namespace

TEST(BufferedReader, LineEndsLfCrAndCrLfAtAnyBufferEdge) {
    using V = std::vector<std::string>;
    // A line end closes a line and does not open another, so "a\nb\n" has two lines. CR LF is one
    // end but LF CR is two: "x\n\r" gives "x" and an empty line.
    struct Case { std::string bytes; V lines; } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\nb\r", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"ab\r\n\r\ncd", {"ab", "", "cd"}},
        {"x\n\r", {"x", ""}},
        {"\xC3\xA9t\xC3\xA9\r\n\xE2\x82\xAC", {"\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC"}},
    };
    for (const auto& c : cases)
        for (int size : {1, 2, 3, 8192}) {
            // With size 1 every CR LF is split between two fills; with 8192 the whole text sits in
            // one.
            auto r = readerOver(c.bytes, size);
            EXPECT_EQ(lines(*r), c.lines) << testing::PrintToString(c.bytes) << " buffer " << size;
        }
}

TEST(BufferedReader, CharReadsAndSkipsHonourACrLfSplitByReadLine) {
    // Pieces of two characters put the CR at the end of one fill ("e", CR) and the LF at the start
    // of the next. readLine has returned by then, so the reader must remember that an LF is still
    // to be dropped.
    auto r = readerOver("one\r\ntwo three\nfour", 2);
    EXPECT_EQ(r->readLine().toUtf8(), "one");
    EXPECT_EQ(r->read(), 't');  // the LF after the CR belongs to the first line
    CharArray a(8);
    EXPECT_EQ(r->read(a, 1, 2), 2);
    EXPECT_EQ(a[1], u'w');
    EXPECT_EQ(a[2], u'o');
    EXPECT_EQ(r->skip(3), 3);  // " th"
    EXPECT_EQ(r->readLine().toUtf8(), "ree");
    EXPECT_EQ(r->readLine().toUtf8(), "four");
    EXPECT_TRUE(r->readLine().isNull());
    EXPECT_EQ(r->read(), -1);
    EXPECT_EQ(r->read(a, 0, 8), -1);
    // The range 6 to 9 does not fit in 8 characters, and this is reported even though the stream
    // is at its end.
    EXPECT_THROW(r->read(a, 6, 3), IndexError);

    // Here the LF is already in the buffer, and skip has to pass over it without counting it.
    auto s = readerOver("a\r\nb", 8192);
    EXPECT_EQ(s->readLine().toUtf8(), "a");
    EXPECT_EQ(s->skip(1), 1);  // skips "b", not the LF
    EXPECT_EQ(s->read(), -1);
}

TEST(InputStreamReader, MultiByteCharactersArrivingByteByByte) {
    // 8,191 letters put the first byte of the two-byte character at the end of 8 KB and its second
    // byte beyond. The four-byte character after it must come out as two UTF-16 units from two
    // calls of read().
    std::string text = std::string(8191, 'a') + "\xC3\xA9\xF0\x9F\x98\x80z";
    InputStreamReader r(make<TrickleStream>(text), String("UTF8"));
    std::u16string got;
    for (int c = r.read(); c >= 0; c = r.read()) got.push_back(static_cast<char16_t>(c));
    EXPECT_EQ(got, utf8ToUtf16(text));
    EXPECT_EQ(r.getEncoding().toUtf8(), "UTF8");
    // An unknown encoding is refused when the reader is made, not at the first read.
    EXPECT_THROW(InputStreamReader(make<TrickleStream>(""), String("KOI8")), EncodingError);
    EXPECT_EQ(InputStreamReader(make<TrickleStream>("")).getEncoding().toUtf8(), "Cp1252");
}

TEST(TextWriters, WriteCharRangesThroughEachEncodingToAFile) {
    TempFolder t;
    for (const char* enc : {"UTF8", "Unicode", "UnicodeBig", "UnicodeLittle", "Cp1252", "Cp437", "ASCII"}) {
        std::string p = t / (std::string(enc) + ".txt");
        {
            // Characters pass through a buffer of 16, are encoded, and then pass through a buffer
            // of 4,096 bytes to the file.
            auto w = make<BufferedWriter>(
                make<OutputStreamWriter>(make<BufferedOutputStream>(make<FileOutputStream>(String::fromUtf8(p)), 4096),
                                         String(enc)),
                16);
            CharArray line = String("xxHello worldyy").toCharArray();
            // Offset 2 and length 11 pick "Hello world" out of the padding.
            w->write(line, 2, 11);
            w->newLine();
            w->write(String("second"));
            w->newLine();
            w->write(String(std::u16string(5000, u'z')));  // longer than every buffer
            // Closing the outermost writer must push out what every layer still holds, as the file
            // is read again right after.
            w->close();
        }
        auto r = make<BufferedReader>(make<InputStreamReader>(make<FileInputStream>(String::fromUtf8(p)), String(enc)));
        EXPECT_EQ(r->readLine().toUtf8(), "Hello world") << enc;
        EXPECT_EQ(r->readLine().toUtf8(), "second") << enc;
        EXPECT_EQ(r->readLine().length(), 5000) << enc;
        EXPECT_TRUE(r->readLine().isNull()) << enc;
        r->close();
    }
    // newLine writes a single LF: 11 letters and blanks plus one byte make 12.
    EXPECT_EQ(TempFolder::read(t / "UTF8.txt").substr(0, 12), "Hello world\n");
}

TEST(ByteStreams, MemoryAndBufferedStreams) {
    ByteArrayOutputStream out(4);
    // The stream is a local variable, so the Ref gets a deleter that does nothing; a normal one
    // would try to free stack memory.
    BufferedOutputStream b(Ref<OutputStream>(&out, [](OutputStream*) {}), 3);
    for (int i = 0; i < 10; ++i) b.write(i);
    b.write(bytesOf("abcdef"), 1, 4);
    b.flush();
    EXPECT_EQ(out.size(), 14);
    // buffer() gives the storage, which may be longer than what was written; toByteArray() gives
    // exactly the 14 bytes.
    EXPECT_GE(out.buffer().length(), 14);
    ByteArray copy = out.toByteArray();
    EXPECT_EQ(copy.length(), 14);
    EXPECT_EQ(copy[9], 9);
    EXPECT_EQ(copy[10], 'b');
    EXPECT_EQ(copy[13], 'e');

    BufferedInputStream in(make<ByteArrayInputStream>(copy), 4);
    EXPECT_EQ(in.read(), 0);
    // The buffer took in 0 to 3 and read() used the 0, so skip(8) passes 1, 2 and 3 and stops.
    // Callers must look at the count returned.
    EXPECT_EQ(in.skip(8), 3);  // what the buffer still held
    ByteArray got(20);
    EXPECT_EQ(in.read(got, 0, 20), 10);
    EXPECT_EQ(got[0], 4);
    EXPECT_EQ(in.read(got), -1);
    out.reset();
    EXPECT_EQ(out.size(), 0);
}

TEST(InputStreamReader, ABigReadFillsAsFarAsTheSourceHasCharacters) {
    TempFolder t;
    std::string text;
    // The literal is in two parts because a hex escape takes in every hex digit that follows:
    // joined, "abc" would become part of it.
    for (int i = 0; i < 3000; ++i) text += "\xC3\xA9" "abc\n";  // 18000 bytes, 15000 chars
    std::string p = t.write("big.txt", text);
    InputStreamReader r(make<FileInputStream>(String::fromUtf8(p)), String("UTF8"));
    CharArray buf(20000);
    EXPECT_EQ(r.read(buf, 0, 10000), 10000);  // more than one 8 KB piece of input
    EXPECT_EQ(r.read(buf, 0, 20000), 5000);
    EXPECT_EQ(r.read(buf, 0, 20000), -1);

    BufferedReader b(make<InputStreamReader>(make<FileInputStream>(String::fromUtf8(p)), String("UTF8")), 4096);
    // 12,000 characters are asked of a 4,096 buffer, so one call has to go to the source more than
    // once.
    EXPECT_EQ(b.read(buf, 0, 12000), 12000);
    EXPECT_TRUE(b.ready());
    EXPECT_EQ(b.read(buf, 0, 12000), 3000);
    EXPECT_FALSE(b.ready());
}

// Reads of every size, straight into the caller's range or through the piece kept aside, give
// the text decoded at once: nothing is lost or doubled where the two ways meet, a character
// split between two reads of the source included.
TEST(InputStreamReader, ReadsOfAnySizeGiveTheWholeText) {
    std::string text;
    // The runs grow by one letter each round, which moves the longer characters to ever different
    // distances from the edges.
    for (int i = 0; text.size() < 60000; ++i) {
        text += std::string(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26));
        text += i % 3 ? "\xC3\xA9" : "\xF0\x9F\x98\x80";
        if (i % 7 == 0) text += "\xE2\x82";  // malformed
    }
    for (const char* enc : {"UTF8", "Cp1252"}) {
        std::u16string expect = Charset::require(String(enc)).decode(text);
        InputStreamReader r(make<ByteArrayInputStream>(bytesOf(text)), String(enc));
        std::u16string got;
        CharArray buf(9000);
        // The largest size equals the length of buf. Small and large requests alternate so that
        // each way of reading has to take over from the other.
        const int sizes[] = {1, 255, 256, 257, 8192, 3, 9000, 300, 7000, 64};
        for (int i = 0;; ++i) {
            int n = r.read(buf, 0, sizes[i % 10]);
            if (n < 0) break;
            // A read of 0 would never end this loop, so it stops the test at once.
            ASSERT_GT(n, 0);
            got.append(buf.data(), static_cast<size_t>(n));
        }
        EXPECT_EQ(got, expect) << enc;

        // A source that hands out one byte at a time: a large read takes what has arrived, and a
        // character whose bytes arrive one by one is waited for, not lost.
        InputStreamReader slow(make<TrickleStream>(text.substr(0, 3000)), String(enc));
        std::u16string trickled;
        for (int n; (n = slow.read(buf, 0, 9000)) > 0;) trickled.append(buf.data(), static_cast<size_t>(n));
        EXPECT_EQ(trickled, Charset::require(String(enc)).decode(text.substr(0, 3000))) << enc;
    }
}
