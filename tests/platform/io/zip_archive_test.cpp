// tests/platform/io/zip_archive_test.cpp - archives of the system's zip tool read back, ours checked by unzip, limits, deflate formats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/io/deflater.h"
#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"
#include "platform/io/text_writer.h"
#include "platform/io/zip_archive.h"
#include "platform/sys/clock.h"
#include "platform/text/date_format.h"
#include "tests/platform/io/temp_folder.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

// Gives the raw status of std::system, which the tests compare only with 0. In a chain joined by
// && a failing command stops the rest, so 0 means that every step ran and succeeded; a tool that
// isn't installed gives another status.
int run(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()); }

std::string text(const ByteArray& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.length()); }

// The length is passed along, so zero bytes inside the data survive; the noise and the archives
// compared below contain them.
ByteArray bytesOf(const std::string& s) {
    return ByteArray::of(reinterpret_cast<const int8_t*>(s.data()), static_cast<int>(s.size()));
}

// Lines that differ only in their number, so they pack well: 12 fixed bytes and 1 to 5 digits
// each, 328890 bytes in all.
std::string payload() {
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "0 @I" + std::to_string(i) + "@ INDI\r\n";
    return s;
}

}  // namespace

TEST(ZipArchive, ReadsTheFirstEntryOfAnArchiveMadeByTheZipTool) {
    TempFolder t;
    std::string body = payload();
    t.write("second.ged", body);
    t.write("first.ged", "0 HEAD\n");
    // The zip tool stores the entries in the order of its arguments, so "second.ged" comes first
    // although it sorts last. A reader that went by name would fail here.
    ASSERT_EQ(run("cd " + t.path() + " && zip -q -9 a.zip second.ged first.ged"), 0) << "zip tool missing";

    // Through the stream, over a file stream and over a memory stream.
    for (bool overFile : {true, false}) {
        Ref<InputStream> src;
        if (overFile)
            src = make<FileInputStream>(String::fromUtf8(t / "a.zip"));
        else
            src = make<ByteArrayInputStream>(bytesOf(TempFolder::read(t / "a.zip")));
        auto zin = make<ZipInputStream>(src);
        Ref<ZipEntry> e = zin->getNextEntry();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->name.toUtf8(), "second.ged");
        EXPECT_EQ(e->size, static_cast<int64_t>(body.size()));
        // The reader decodes from the entry that is open in zin. Only two of its 20000 lines are
        // taken, so the next getNextEntry has to skip the unread rest of the entry.
        BufferedReader r(make<InputStreamReader>(zin, String("UTF8")));
        EXPECT_EQ(r.readLine().toUtf8(), "0 @I0@ INDI");
        EXPECT_EQ(r.readLine().toUtf8(), "0 @I1@ INDI");
        EXPECT_EQ(zin->getNextEntry()->name.toUtf8(), "first.ged");
        // One byte of "0 HEAD" shows that the stream stands at the start of the second entry's
        // data; the call after it skips the rest and finds no third entry.
        EXPECT_EQ(zin->read(), '0');
        EXPECT_FALSE(zin->getNextEntry());
        r.close();
    }
    EXPECT_EQ(text(ZipArchive::readFirstEntry(File(String::fromUtf8(t / "a.zip")), 1 << 20)), body);
}

TEST(ZipArchive, RefusesEntriesAboveTheLimitAndNonArchives) {
    TempFolder t;
    t.write("big.txt", std::string(300000, 'x'));  // compresses to almost nothing
    ASSERT_EQ(run("cd " + t.path() + " && zip -q -X big.zip big.txt"), 0);
    File big(String::fromUtf8(t / "big.zip"));
    try {
        // The limit counts unpacked bytes: the archive itself is far smaller than 100000, yet its
        // entry unpacks to 300000.
        ZipArchive::readFirstEntry(big, 100000);
        FAIL() << "read an entry above the limit";
    } catch (const ZipError& e) {
        // ZipError also reports damage and non-archives, so the message has to show that the limit
        // was the cause.
        EXPECT_NE(e.getMessage().find("limit"), std::string::npos) << e.getMessage();
    }
    // An entry of exactly the limit's size is still read.
    EXPECT_EQ(ZipArchive::readFirstEntry(big, 300000).length(), 300000);

    File plain(String::fromUtf8(t.write("plain.txt", "not an archive at all")));
    EXPECT_THROW(ZipArchive::readFirstEntry(plain, 1000), ZipError);
    // The stream treats a file that is no archive as one without entries: a null entry and -1 from
    // read, where readFirstEntry throws.
    ZipInputStream zin(make<FileInputStream>(plain));
    EXPECT_FALSE(zin.getNextEntry());
    EXPECT_EQ(zin.read(), -1);

    // A damaged entry fails the read instead of giving wrong bytes.
    std::string zip = TempFolder::read(t / "big.zip");
    // The first match is the name in the local header, which has 30 fixed bytes before it; the
    // central directory repeats the name only after the data. So at is 30 + 7 + 2 = 39.
    size_t at = zip.find("big.txt") + 7 + 2;  // into the compressed data (no extra fields with -X)
    zip[at] = static_cast<char>(zip[at] ^ 0x55);
    zip[at + 1] = static_cast<char>(zip[at + 1] ^ 0x55);
    File broken(String::fromUtf8(t.write("broken.zip", zip)));
    EXPECT_THROW(ZipArchive::readFirstEntry(broken, 1 << 20), ZipError);
}

TEST(ZipArchive, WritesAnArchiveTheUnzipToolAccepts) {
    TempFolder t;
    std::string body = payload();
    {
        auto zout = make<ZipOutputStream>(make<FileOutputStream>(String::fromUtf8(t / "out.zip")));
        zout->putNextEntry(String("family.stp"));
        OutputStreamWriter w(zout, String("UTF8"));
        w.write(String::fromUtf8(body));
        // A character outside ASCII shows the encoding: U+00E9 has to arrive as the two bytes C3
        // A9, which the comparison with the extracted file expects.
        w.write(String("\u00E9"));
        w.close();
    }
    // With -t unzip unpacks in memory and compares the checksums without writing files; the next
    // call extracts the entry for the byte comparison.
    ASSERT_EQ(run("unzip -tq " + t / "out.zip"), 0);
    ASSERT_EQ(run("cd " + t.path() + " && unzip -q out.zip"), 0);
    EXPECT_EQ(TempFolder::read(t / "family.stp"), body + "\xC3\xA9");
    EXPECT_LT(TempFolder::read(t / "out.zip").size(), body.size() / 4);  // really compressed

    File single(String::fromUtf8(t / "single.zip"));
    ZipArchive::writeSingleEntry(single, String("x.txt"), bytesOf("hello"));
    EXPECT_EQ(run("unzip -tq " + t / "single.zip"), 0);
    EXPECT_EQ(text(ZipArchive::readFirstEntry(single, 100)), "hello");
}

// A stream that fails while a large entry is deflated on its own thread: the failure reaches the
// writer (at a later write or at the entry's end), nothing hangs, and the stream can be dropped.
TEST(ZipArchive, AFailureOfTheStreamWhileAnEntryIsDeflatedReachesTheWriter) {
    // Takes blocks until one is larger than the room left. That block is refused whole and room
    // stays as it was, so with room 0 the first block that isn't empty throws.
    struct Failing : OutputStream {
        size_t room;
        explicit Failing(size_t r) : room(r) {}
        void writeRaw(const int8_t*, int len) override {
            if (static_cast<size_t>(len) > room) throw IOError("No space left on device");
            room -= static_cast<size_t>(len);
        }
    };
    std::string noise(1 << 20, '\0');
    uint32_t x = 99;
    // A linear congruential generator modulo 2^32, of which the top byte is used because the low
    // bits repeat after short periods. The first byte comes from x = 1873839200, which gives 111.
    // Such noise hardly shrinks, so the packed size stays close to the input and the stream really
    // runs out of room.
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    // Fails at the first block, early in the entry, and after 3 MiB of the 12 MiB written below.
    for (size_t room : {size_t(0), size_t(100000), size_t(3) << 20}) {
        auto zout = make<ZipOutputStream>(make<Failing>(room));
        bool failed = false;
        try {
            zout->putNextEntry(String("big.bin"));
            for (int i = 0; i < 12; i++) zout->write(bytesOf(noise));
            // Inside the try because the failure may show up only here, when the last chunks have
            // been deflated after the final write.
            zout->close();
        } catch (const IOError& e) {
            // The text shows that the stream's own error crossed from the deflating thread, not
            // some other IOError.
            failed = std::string(e.what()).find("No space left") != std::string::npos;
        }
        EXPECT_TRUE(failed) << room;
    }
    // Dropped in the middle of an entry, with chunks still waiting: the thread ends with it.
    auto zout = make<ZipOutputStream>(make<ByteArrayOutputStream>());
    zout->putNextEntry(String("big.bin"));
    for (int i = 0; i < 8; i++) zout->write(bytesOf(noise));
    zout.reset();
}

// The archive goes out as it is written: a file holds most of a large entry before the close (all
// but the few chunks its deflating thread has yet to take), a stream that cannot write over its
// bytes gets the same archive, and every entry reads back.
TEST(ZipArchive, WritesAsTheBytesComeAndTheSameArchiveOnAnyStream) {
    TempFolder t;
    struct FixedClock {  // both archives get one entry time; the system clock is back at the end
        FixedClock() { Clock::setFixed(DateFields::utcMillis(2026, 1, 1, 12, 0, 0, 0)); }
        // Runs also when an ASSERT leaves the test early, so the tests after this one don't
        // inherit the fixed time.
        ~FixedClock() { Clock::useSystemTime(); }
    } fixed;
    std::string noise(16 << 20, '\0');
    uint32_t x = 12345;
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    std::string body = payload();
    auto writeAll = [&](const Ref<OutputStream>& out, const std::string& file) {
        auto zout = make<ZipOutputStream>(out);
        zout->putNextEntry(String("noise.bin"));
        // 168 writes, the last one of 77216 bytes, since substr stops at the end of the string.
        for (size_t at = 0; at < noise.size(); at += 100000)
            zout->write(bytesOf(noise.substr(at, 100000)));
        // Read while the entry is still open. With 6 MiB waiting, about 10 of the 16 MiB are in
        // the file, which is more than the 8 MiB asked for. The memory stream has no file and
        // passes an empty name to skip this.
        if (!file.empty()) {
            EXPECT_GT(TempFolder::read(file).size(), noise.size() / 2);  // already out, at most 6 MiB behind
        }
        zout->putNextEntry(String::fromUtf8("f\xC3\xBCr.txt"));
        zout->write(bytesOf(body));
        // A name already used is refused, and the archive stays usable: the entry after it is
        // added and the list below shows no second "noise.bin".
        EXPECT_THROW(zout->putNextEntry(String("noise.bin")), ZipError);
        zout->putNextEntry(String("empty"));
        zout->close();
    };
    writeAll(make<FileOutputStream>(String::fromUtf8(t / "file.zip")), t / "file.zip");
    auto memory = make<ByteArrayOutputStream>();
    writeAll(memory, "");
    EXPECT_EQ(text(memory->toByteArray()), TempFolder::read(t / "file.zip"));
    ASSERT_EQ(run("unzip -tq " + t / "file.zip"), 0);
    ZipInputStream zin(make<FileInputStream>(File(String::fromUtf8(t / "file.zip"))));
    std::vector<std::string> read;
    while (Ref<ZipEntry> e = zin.getNextEntry()) {
        std::string got;
        int8_t buf[65536];
        // readRaw gives no more bytes at the end of the entry, not of the archive, so the loop
        // stops there and "empty" yields an empty string at once.
        for (int n; (n = zin.readRaw(buf, sizeof buf)) > 0;) got.append(reinterpret_cast<char*>(buf), n);
        read.push_back(e->name.toUtf8() + ":" + std::to_string(got.size()));
        if (e->name.toUtf8() == "noise.bin") {
            EXPECT_EQ(got, noise);
        }
    }
    EXPECT_EQ(read, (std::vector<std::string>{"noise.bin:16777216", "f\xC3\xBCr.txt:" + std::to_string(body.size()),
                                             "empty:0"}));
}

TEST(Deflater, ZlibAndRawFormatsAtBothLevelsRoundTrip) {
    std::string body = payload();
    for (bool raw : {false, true})
        for (int level : {1, 6}) {
            Deflater d(level, raw);
            ByteArrayOutputStream packed;
            ByteArray buf(1000);  // small, so deflate is called many times
            // 47 pieces, the last of 6890 bytes. Each is drained until the deflater asks for
            // input, so setInput never replaces bytes that are still waiting.
            for (size_t pos = 0; pos < body.size(); pos += 7000) {
                d.setInput(bytesOf(body.substr(pos, 7000)));
                while (!d.needsInput()) packed.write(buf, 0, d.deflate(buf));
            }
            // The deflater may hold output back until it knows that the input has ended, so a
            // second loop collects the rest.
            d.finish();
            while (!d.finished()) packed.write(buf, 0, d.deflate(buf));
            EXPECT_EQ(d.getTotalIn(), static_cast<int64_t>(body.size()));
            ByteArray z = packed.toByteArray();
            if (!raw) {
                EXPECT_EQ(static_cast<uint8_t>(z[0]), 0x78);  // zlib header
                // The two header bytes, read as a big-endian number, must be a multiple of 31:
                // 0x78 0x9C is 30876 = 31 * 996.
                EXPECT_EQ((static_cast<uint8_t>(z[0]) * 256 + static_cast<uint8_t>(z[1])) % 31, 0);
            }
            Inflater inf(raw);
            inf.setInput(z);
            ByteArrayOutputStream plain;
            while (!inf.finished()) {
                int n = inf.inflate(buf);
                // No output is acceptable only while input is left; without this check a truncated
                // stream would loop forever.
                ASSERT_TRUE(n > 0 || !inf.needsInput()) << "stalled";
                plain.write(buf, 0, n);
            }
            EXPECT_EQ(text(plain.toByteArray()), body) << raw << level;

            d.reset();  // the same compressor serves a second stream
            d.setInput(bytesOf("again"));
            d.finish();
            ByteArray out(100);
            int n = d.deflate(out);
            EXPECT_TRUE(d.finished());
            Inflater again(raw);
            // Only the first n bytes of out were filled by the deflater.
            again.setInput(out, 0, n);
            ByteArray back(10);
            EXPECT_EQ(again.inflate(back), 5);
            d.end();
            EXPECT_THROW(d.deflate(out), StateError);
        }
}

TEST(Deflater, CompressingStreamAndDamagedInput) {
    ByteArrayOutputStream sink;
    {
        // The sink lives on the stack, so the Ref gets a deleter that does nothing; the default
        // one would delete it.
        DeflaterOutputStream out(Ref<OutputStream>(&sink, [](OutputStream*) {}), 6);
        out.write(bytesOf(payload()));
        out.close();
    }
    Inflater inf;
    inf.setInput(sink.toByteArray());
    // Ten bytes more than the text, so one inflate call can also pass the end of the stream and
    // finished() turns true.
    ByteArray buf(payload().size() + 10);
    EXPECT_EQ(inf.inflate(buf), static_cast<int>(payload().size()));
    EXPECT_TRUE(inf.finished());

    Inflater bad;
    // The header is valid, so the failure comes from the data: the space (0x20) opens a stored
    // block, whose length "ga" isn't matched by its complement "rb".
    bad.setInput(bytesOf("\x78\x9C garbage garbage"));
    EXPECT_THROW(bad.inflate(buf), ZipError);
    EXPECT_THROW(Deflater(12), ArgumentError);
}
