// platform/io/zip_archive.cpp - ZIP reading through libzip, and writing as the bytes come through zlib.
#include "platform/io/zip_archive.h"

#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <ctime>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/io/file_streams.h"
#include "platform/sys/clock.h"

namespace vexomir {
namespace {

// 1 GiB. The test comes before each append, so memory_ never holds more than this.
constexpr int64_t kMemoryArchiveLimit = int64_t(1) << 30;

// The text belongs to the zip_error_t, so it is copied into s before zip_error_fini releases it.
std::string errorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string s = zip_error_strerror(&e);
    zip_error_fini(&e);
    return s;
}

}  // namespace

ZipInputStream::ZipInputStream(Ref<InputStream> in) : in_(std::move(in)) {
    if (!in_) throw NullError("input stream is null");
}

// The open entry goes before its archive. Both go in the body, while memory_ still exists, because
// an archive opened from memory reads from that buffer.
ZipInputStream::~ZipInputStream() {
    closeEntry();
    if (archive_) zip_discard(archive_);
}

void ZipInputStream::openArchive() {
    // Set before anything can throw, so the stream is drained at most once.
    opened_ = true;
    int err = 0;
    if (auto* file = dynamic_cast<FileInputStream*>(in_.get()); file && file->fd() >= 0) {
        // libzip takes over the descriptor it is given and closes it with the archive. The
        // duplicate leaves in_ with its own, which in_->close() ends separately. When zip_fdopen
        // fails, the duplicate is still ours to close.
        int fd = ::dup(file->fd());
        if (fd < 0) throw IOError("cannot read the archive");
        archive_ = zip_fdopen(fd, 0, &err);
        if (!archive_) ::close(fd);
    } else {
        int8_t buf[8192];
        for (int n; (n = in_->readRaw(buf, sizeof buf)) > 0;) {
            if (static_cast<int64_t>(memory_.size()) + n > kMemoryArchiveLimit)
                throw ZipError("ZIP archive too large to read from a stream");
            memory_.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
        }
        zip_error_t ze;
        zip_error_init(&ze);
        // The 0 means libzip neither copies nor frees the buffer: memory_ must stay unchanged for
        // as long as archive_ is open.
        zip_source_t* src = zip_source_buffer_create(memory_.data(), memory_.size(), 0, &ze);
        if (src) {
            // A successful open makes the archive own src. After a failed one it is still ours and
            // is freed here.
            archive_ = zip_open_from_source(src, ZIP_RDONLY, &ze);
            if (!archive_) zip_source_free(src);
        }
        // ze also holds the error when making the source failed, so both failures reach the check
        // below through err.
        err = zip_error_code_zip(&ze);
        zip_error_fini(&ze);
    }
    if (!archive_) {
        if (err == ZIP_ER_NOZIP) return;  // not an archive: it has no entries
        throw ZipError("cannot open ZIP archive: " + errorText(err));
    }
}

void ZipInputStream::closeEntry() {
    if (entry_) zip_fclose(entry_);
    entry_ = nullptr;
}

Ref<ZipEntry> ZipInputStream::getNextEntry() {
    if (closed_) throw IOError("Stream closed");
    if (!opened_) openArchive();
    closeEntry();
    // next_ only moves forward, so entries come in index order. Past the last one the call keeps
    // returning null, with entry_ already closed, and reads then give -1.
    if (!archive_ || next_ >= zip_get_num_entries(archive_, 0)) return nullptr;
    zip_uint64_t index = static_cast<zip_uint64_t>(next_++);
    entry_ = zip_fopen_index(archive_, index, 0);
    entryEnded_ = false;
    if (!entry_) throw ZipError(std::string("cannot read ZIP entry: ") + zip_strerror(archive_));
    auto e = make<ZipEntry>();
    if (const char* name = zip_get_name(archive_, index, 0)) e->name = String::fromUtf8(name);
    zip_stat_t st;
    zip_stat_init(&st);
    // The size counts only when libzip marks it valid; otherwise e->size keeps its -1.
    if (zip_stat_index(archive_, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
        e->size = static_cast<int64_t>(st.size);
    return e;
}

int ZipInputStream::readRaw(int8_t* dst, int len) {
    if (closed_) throw IOError("Stream closed");
    // Before the first getNextEntry, and after the last entry, there is nothing to read, which
    // looks like the end of data.
    if (!entry_) return -1;
    zip_int64_t n = zip_fread(entry_, dst, static_cast<zip_uint64_t>(len));
    if (n < 0) throw ZipError(std::string("damaged ZIP entry: ") + zip_file_strerror(entry_));
    // libzip reports the end of an entry as 0, while this stream's callers get -1. entryEnded_
    // also turns available() to 0.
    if (n == 0) {
        entryEnded_ = true;
        return -1;
    }
    return static_cast<int>(n);
}

void ZipInputStream::close() {
    if (closed_) return;
    closed_ = true;
    closeEntry();
    if (archive_) zip_discard(archive_);
    // Cleared so that the destructor does not discard the archive a second time.
    archive_ = nullptr;
    in_->close();
}

// ---- writing ----
//
// The layout is the one the ZIP library gives a deflated entry whose size it knows: a local
// header with the check sum and sizes in place (no data descriptor), the raw deflate stream
// (level 1, window 15, memory level 9, whose output does not depend on how the input is cut), a
// central directory of one record per entry and its end record, no extra fields or comments.

namespace {

constexpr uint16_t kVersionNeeded = 20;
constexpr uint16_t kVersionMadeBy = 0x033f;  // Unix, 6.3
constexpr uint16_t kFlagsFast = 0x0004;      // deflate at a fast level
constexpr uint16_t kFlagUtf8Name = 0x0800;
constexpr uint16_t kMethodDeflate = 8;
// The upper 16 bits of the external attributes carry the Unix mode: 0100666 is 0x81b6, a regular
// file anyone may read and write, giving 0x81b60000.
constexpr uint32_t kUnixFile0666 = 0100666u << 16;
constexpr size_t kPiece = 64 * 1024;

// Low byte first, as ZIP stores its numbers; bits above the low 16 are dropped.
void put16(std::string& b, uint32_t v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>((v >> 8) & 0xff));
}
// Low half first: 0x04034b50 becomes the bytes 50 4b 03 04, the "PK" that opens a local header.
void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

bool asciiOnly(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// "a.txt" gives 0x0004 and "é.txt" 0x0804. Both the local header and the central directory take
// their flags from here, so the two agree.
uint16_t nameFlags(const std::string& name) {
    return static_cast<uint16_t>(kFlagsFast | (asciiOnly(name) ? 0 : kFlagUtf8Name));
}

/// DOS date and time of the clock, in local time as the library writes them.
void dosClock(uint16_t& time, uint16_t& date) {
    time_t t = static_cast<time_t>(Clock::currentTimeMillis() / 1000);
    struct tm tm {};
    localtime_r(&t, &tm);
    // The year field counts from 1980 and cannot hold an earlier one, so earlier clocks become
    // 1980-01-01 00:00:00.
    if (tm.tm_year < 80) {
        tm.tm_year = 80, tm.tm_mon = 0, tm.tm_mday = 1;
        tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    }
    // Seconds are halved to fit five bits, so odd ones round down: 13:45:31 gives 13<<11 | 45<<5 |
    // 15 = 0x6daf.
    time = static_cast<uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec >> 1));
    // 2024-03-15 gives 44<<9 | 3<<5 | 15 = 0x586f; tm_mon counts from 0, hence the + 1.
    date = static_cast<uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

// 30 fixed bytes, then the name. The length depends on the name alone, so a header built again
// with the final figures covers exactly the one written with zeros.
std::string localHeader(const std::string& name, uint16_t time, uint16_t date, uint32_t crc, uint32_t packed,
                        uint32_t size) {
    std::string h;
    put32(h, 0x04034b50);
    put16(h, kVersionNeeded);
    put16(h, nameFlags(name));
    put16(h, kMethodDeflate);
    put16(h, time);
    put16(h, date);
    put32(h, crc);
    put32(h, packed);
    put32(h, size);
    put16(h, static_cast<uint32_t>(name.size()));
    put16(h, 0);
    h += name;
    return h;
}

}  // namespace

// Holds the zlib state behind a pointer, so the z_stream keeps its address, which zlib's own state
// refers back to. open says whether deflateEnd is still due, so an entry abandoned midway is
// released too.
struct ZipOutputStream::Deflate {
    z_stream z{};
    bool open = false;
    ~Deflate() {
        if (open) deflateEnd(&z);
    }
};

// An entry's bytes are handed to its deflating thread a chunk at a time; at most kQueued wait.
constexpr size_t kChunk = size_t(1) << 20;
constexpr size_t kQueued = 4;

// m guards queue, stop and error. The one cv serves both directions, chunks arriving and room
// appearing, so each change is announced with notify_all.
struct ZipOutputStream::Worker {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::string> queue;  // chunks handed over, in order
    bool stop = false;              // no more chunks come
    std::exception_ptr error;       // the first error met; later chunks are dropped
    std::thread thread;
};

ZipOutputStream::ZipOutputStream(Ref<OutputStream> out) : out_(std::move(out)), z_(std::make_unique<Deflate>()) {
    if (!out_) throw NullError("output stream is null");
    // Entry offsets count from the archive's start; base_ turns them into positions in a stream
    // that may already hold other bytes.
    base_ = out_->rewritablePosition();
}

// The thread uses this object's members, so it must be joined before they go. No central directory
// is written here: only close() completes an archive.
ZipOutputStream::~ZipOutputStream() { abandonWorker(); }

void ZipOutputStream::handOver() {
    if (!worker_) {
        auto w = std::make_unique<Worker>();
        Worker* wp = w.get();
        w->thread = std::thread([this, wp] {
            for (;;) {
                std::string chunk;
                {
                    std::unique_lock<std::mutex> lock(wp->m);
                    wp->cv.wait(lock, [wp] { return !wp->queue.empty() || wp->stop; });
                    // stop alone does not end the thread: it leaves once the queue is empty too,
                    // so endWorker gets all chunks deflated.
                    if (wp->queue.empty()) return;
                    chunk = std::move(wp->queue.front());
                    wp->queue.pop_front();
                }
                wp->cv.notify_all();
                bool failed;
                {
                    std::lock_guard<std::mutex> lock(wp->m);
                    failed = wp->error != nullptr;
                }
                // After an error the thread goes on taking chunks and dropping them. The notify
                // after each pop is what wakes a writer waiting on a full queue, since storing the
                // error notifies nobody.
                if (failed) continue;
                try {
                    // Runs without the lock, so the writer can queue further chunks while this one
                    // is compressed.
                    deflateSome(reinterpret_cast<const int8_t*>(chunk.data()), chunk.size(), false);
                } catch (...) {
                    std::lock_guard<std::mutex> lock(wp->m);
                    wp->error = std::current_exception();
                }
            }
        });
        worker_ = std::move(w);
    }
    Worker& w = *worker_;
    {
        std::unique_lock<std::mutex> lock(w.m);
        w.cv.wait(lock, [&w] { return w.queue.size() < kQueued || w.error; });
        if (w.error) std::rethrow_exception(w.error);
        w.queue.push_back(std::move(fill_));
    }
    w.cv.notify_all();
    // A moved-from string has no guaranteed content, so it is replaced by an empty one, with room
    // for a whole chunk.
    fill_ = std::string();
    fill_.reserve(kChunk);
}

void ZipOutputStream::endWorker() {
    if (!worker_) return;
    {
        std::lock_guard<std::mutex> lock(worker_->m);
        worker_->stop = true;
    }
    worker_->cv.notify_all();
    worker_->thread.join();
    // Read without the lock: after join no other thread can touch it.
    std::exception_ptr error = worker_->error;
    worker_.reset();
    if (error) std::rethrow_exception(error);
}

void ZipOutputStream::abandonWorker() noexcept {
    if (!worker_) return;
    {
        std::lock_guard<std::mutex> lock(worker_->m);
        // Dropping the waiting chunks limits the wait in join to the chunk being deflated now.
        worker_->queue.clear();
        worker_->stop = true;
    }
    worker_->cv.notify_all();
    worker_->thread.join();
    worker_.reset();
}

// Counts bytes when they are produced, not when they reach out_, so written_ is the archive
// position even while bytes are held. A held entry only piles up in pending_; otherwise it is
// flushed at 64 KiB.
void ZipOutputStream::emit(const void* src, size_t len) {
    pending_.append(static_cast<const char*>(src), len);
    written_ += len;
    if (!holding_ && pending_.size() >= kPiece) flushOut();
}

void ZipOutputStream::flushOut() {
    const char* p = pending_.data();
    size_t left = pending_.size();
    while (left > 0) {
        // writeRaw takes an int length, so larger buffers go out in parts of at most 1 GiB.
        int n = static_cast<int>(std::min<size_t>(left, 1 << 30));
        out_->writeRaw(reinterpret_cast<const int8_t*>(p), n);
        p += n;
        left -= static_cast<size_t>(n);
    }
    pending_.clear();
}

void ZipOutputStream::putNextEntry(const String& name) {
    if (closed_) throw IOError("Stream closed");
    if (name.isNull()) throw NullError("entry name is null");
    // Ends the previous entry, and with it any deflating thread, before entries_ grows:
    // deflateSome keeps a reference to the last element, which push_back could move.
    closeEntry();
    std::string n = name.toUtf8();
    // The header's name length field has 16 bits.
    if (n.size() > 0xffff) throw ZipError("ZIP entry name too long");
    for (const Entry& e : entries_)
        if (e.name == n) throw ZipError("ZIP entry written twice: " + n);
    Entry e;
    e.name = std::move(n);
    e.offset = written_;
    dosClock(e.dosTime, e.dosDate);
    // Negative window bits make zlib produce raw deflate data, without its own header and trailer,
    // as ZIP requires.
    if (deflateInit2(&z_->z, 1, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw OutOfMemoryError("cannot make a compressor");
    z_->open = true;
    holding_ = base_ < 0;
    if (!holding_) {
        // Zeros stand in for the check sum and sizes until closeEntry overwrites them.
        std::string h = localHeader(e.name, e.dosTime, e.dosDate, 0, 0, 0);
        emit(h.data(), h.size());
    }
    entries_.push_back(std::move(e));
    inEntry_ = true;
}

// Runs on the deflating thread for chunks handed over and on the caller's for the rest, never at
// once, since closeEntry joins the thread first. The outer loop runs at least once, so a call with
// no bytes and finish set still ends the stream.
void ZipOutputStream::deflateSome(const int8_t* src, size_t len, bool finish) {
    Entry& e = entries_.back();
    char piece[16384];
    z_stream& z = z_->z;
    do {
        unsigned take = static_cast<unsigned>(std::min<size_t>(len, 1u << 30));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<int8_t*>(src));
        z.avail_in = take;
        // Taken before deflate, which advances next_in.
        if (take > 0) e.crc = static_cast<uint32_t>(crc32(e.crc, z.next_in, take));
        src += take;
        len -= take;
        bool last = finish && len == 0;
        int r;
        do {
            z.next_out = reinterpret_cast<Bytef*>(piece);
            z.avail_out = sizeof piece;
            r = ::deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (r == Z_STREAM_ERROR) throw ZipError("cannot compress ZIP entry");
            size_t made = sizeof piece - z.avail_out;
            e.packed += made;
            // A full piece may mean more output is waiting, so the loop goes on. If none was, the
            // next deflate returns Z_BUF_ERROR with nothing made, which is harmless and ends the
            // loop.
            emit(piece, made);
        } while (z.avail_out == 0 || (last && r != Z_STREAM_END));
        e.size += take;
    } while (len > 0);
    // Keeps both figures within 32 bits, so the narrowing casts in closeEntry and close lose
    // nothing.
    if (e.size > 0xffffffffu || e.packed > 0xffffffffu) throw ZipError("ZIP entry larger than 4 GiB");
}

void ZipOutputStream::writeRaw(const int8_t* src, int len) {
    if (closed_) throw IOError("Stream closed");
    if (!inEntry_) throw ZipError("no current ZIP entry");
    if (len <= 0) return;
    fill_.append(reinterpret_cast<const char*>(src), static_cast<size_t>(len));
    // A thread starts only here, so entries under 1 MiB are deflated wholly in closeEntry. 2.5 MiB
    // written in 64 KiB parts makes two chunks and leaves 0.5 MiB for closeEntry. One large write
    // stays one large chunk.
    if (fill_.size() >= kChunk) handOver();
}

void ZipOutputStream::closeEntry() {
    if (!inEntry_) return;
    // Cleared first, so an entry whose ending fails is not ended again by a later call.
    inEntry_ = false;
    std::string rest = std::move(fill_);
    fill_ = std::string();
    try {
        endWorker();
    } catch (...) {
        abandonWorker();
        throw;
    }
    // Must follow endWorker: the last bytes continue the stream after all queued chunks.
    if (!rest.empty()) deflateSome(reinterpret_cast<const int8_t*>(rest.data()), rest.size(), false);
    deflateSome(nullptr, 0, true);
    deflateEnd(&z_->z);
    z_->open = false;
    Entry& e = entries_.back();
    std::string h = localHeader(e.name, e.dosTime, e.dosDate, e.crc, static_cast<uint32_t>(e.packed),
                                static_cast<uint32_t>(e.size));
    if (holding_) {
        // The header goes before the held bytes, which emit already counted.
        pending_.insert(0, h);
        // The entry's offset was taken before its body was counted, so it already points at where
        // this header lands.
        written_ += h.size();
        holding_ = false;
        flushOut();
    } else {
        // A short entry's header may still be in pending_; it must reach out_ before it can be
        // overwritten.
        flushOut();
        // The signature, version, flags, method, time and date fill 14 bytes; the next 12 are
        // check sum, packed size and size.
        out_->rewrite(base_ + static_cast<int64_t>(e.offset) + 14, reinterpret_cast<const int8_t*>(h.data()) + 14, 12);
    }
}

void ZipOutputStream::close() {
    if (closed_) return;
    try {
        closeEntry();
        closed_ = true;
        // Built apart from the output because the end record needs its length: 46 bytes per entry
        // plus the name, so 51 for a lone "a.txt".
        std::string cd;
        for (const Entry& e : entries_) {
            put32(cd, 0x02014b50);
            put16(cd, kVersionMadeBy);
            put16(cd, kVersionNeeded);
            put16(cd, nameFlags(e.name));
            put16(cd, kMethodDeflate);
            put16(cd, e.dosTime);
            put16(cd, e.dosDate);
            put32(cd, e.crc);
            put32(cd, static_cast<uint32_t>(e.packed));
            put32(cd, static_cast<uint32_t>(e.size));
            put16(cd, static_cast<uint32_t>(e.name.size()));
            put16(cd, 0);  // extra
            put16(cd, 0);  // comment
            put16(cd, 0);  // disk
            put16(cd, 0);  // internal attributes
            put32(cd, kUnixFile0666);
            put32(cd, static_cast<uint32_t>(e.offset));
            cd += e.name;
        }
        // Nothing has been emitted since the last entry ended, so this is where the central
        // directory starts. No entry offset exceeds it, so the test below covers the offsets cast
        // above as well.
        uint64_t at = written_;
        if (at > 0xffffffffu) throw ZipError("ZIP archive larger than 4 GiB");
        std::string end;
        put32(end, 0x06054b50);
        put16(end, 0);
        put16(end, 0);
        put16(end, static_cast<uint32_t>(entries_.size()));
        put16(end, static_cast<uint32_t>(entries_.size()));
        put32(end, static_cast<uint32_t>(cd.size()));
        put32(end, static_cast<uint32_t>(at));
        put16(end, 0);
        emit(cd.data(), cd.size());
        emit(end.data(), end.size());
        flushOut();
    } catch (...) {
        closed_ = true;
        out_->close();
        throw;
    }
    entries_.clear();
    out_->close();
}

ByteArray ZipArchive::readFirstEntry(const File& archive, int64_t maxBytes) {
    ZipInputStream zin(make<FileInputStream>(archive));
    Ref<ZipEntry> e = zin.getNextEntry();
    if (!e) throw ZipError(archive.getPath().toUtf8() + ": not a ZIP archive or no entries");
    auto tooLarge = [&](int64_t n) {
        return ZipError(archive.getPath().toUtf8() + ": ZIP entry of " + std::to_string(n) +
                        " bytes is larger than the limit of " + std::to_string(maxBytes) + " bytes");
    };
    // An unknown size is -1 and passes; the running total below then enforces the limit.
    if (e->size > maxBytes) throw tooLarge(e->size);
    // The stated size is only a hint for the first buffer, kept between 32 bytes and 64 MiB: -1
    // gives 32, 1000 gives 1000.
    ByteArrayOutputStream out(static_cast<int>(std::clamp<int64_t>(std::min(e->size, maxBytes), 32, int64_t(1) << 26)));
    int8_t buf[16384];
    int64_t total = 0;
    for (int n; (n = zin.readRaw(buf, sizeof buf)) > 0;) {
        total += n;
        if (total > maxBytes) throw tooLarge(total);
        out.writeRaw(buf, n);
    }
    zin.close();
    return out.toByteArray();
}

void ZipArchive::writeSingleEntry(const File& archive, const String& entryName, const ByteArray& data) {
    ZipOutputStream zout(make<FileOutputStream>(archive));
    zout.putNextEntry(entryName);
    zout.write(data);
    // Needed explicitly, as the destructor would leave the entry unfinished.
    zout.close();
}

}  // namespace vexomir
