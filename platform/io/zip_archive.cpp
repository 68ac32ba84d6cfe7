// platform/io/zip_archive.cpp - ZIP reading and writing through libzip.
#include "platform/io/zip_archive.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstring>

#include "platform/io/file_streams.h"
#include "platform/sys/clock.h"

namespace vexomir {
namespace {

constexpr int64_t kMemoryArchiveLimit = int64_t(1) << 30;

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

ZipInputStream::~ZipInputStream() {
    closeEntry();
    if (archive_) zip_discard(archive_);
}

void ZipInputStream::openArchive() {
    opened_ = true;
    int err = 0;
    if (auto* file = dynamic_cast<FileInputStream*>(in_.get()); file && file->fd() >= 0) {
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
        zip_source_t* src = zip_source_buffer_create(memory_.data(), memory_.size(), 0, &ze);
        if (src) {
            archive_ = zip_open_from_source(src, ZIP_RDONLY, &ze);
            if (!archive_) zip_source_free(src);
        }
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
    if (!archive_ || next_ >= zip_get_num_entries(archive_, 0)) return nullptr;
    zip_uint64_t index = static_cast<zip_uint64_t>(next_++);
    entry_ = zip_fopen_index(archive_, index, 0);
    entryEnded_ = false;
    if (!entry_) throw ZipError(std::string("cannot read ZIP entry: ") + zip_strerror(archive_));
    auto e = make<ZipEntry>();
    if (const char* name = zip_get_name(archive_, index, 0)) e->name = String::fromUtf8(name);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
        e->size = static_cast<int64_t>(st.size);
    return e;
}

int ZipInputStream::readRaw(int8_t* dst, int len) {
    if (closed_) throw IOError("Stream closed");
    if (!entry_) return -1;
    zip_int64_t n = zip_fread(entry_, dst, static_cast<zip_uint64_t>(len));
    if (n < 0) throw ZipError(std::string("damaged ZIP entry: ") + zip_file_strerror(entry_));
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
    archive_ = nullptr;
    in_->close();
}

ZipOutputStream::ZipOutputStream(Ref<OutputStream> out) : out_(std::move(out)) {
    if (!out_) throw NullError("output stream is null");
}

ZipOutputStream::~ZipOutputStream() = default;

void ZipOutputStream::putNextEntry(const String& name) {
    if (closed_) throw IOError("Stream closed");
    if (name.isNull()) throw NullError("entry name is null");
    closeEntry();
    entries_.push_back({name.toUtf8(), {}});
    inEntry_ = true;
}

void ZipOutputStream::closeEntry() { inEntry_ = false; }

void ZipOutputStream::writeRaw(const int8_t* src, int len) {
    if (closed_) throw IOError("Stream closed");
    if (!inEntry_) throw ZipError("no current ZIP entry");
    entries_.back().data.append(reinterpret_cast<const char*>(src), static_cast<size_t>(len));
}

void ZipOutputStream::close() {
    if (closed_) return;
    closed_ = true;
    inEntry_ = false;
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_t* za = sink ? zip_open_from_source(sink, ZIP_TRUNCATE, &ze) : nullptr;
    auto fail = [&](const std::string& what) {
        std::string msg = what + ": " + (za ? zip_strerror(za) : zip_error_strerror(&ze));
        if (za) zip_discard(za);
        if (sink) zip_source_free(sink);
        zip_error_fini(&ze);
        out_->close();
        throw ZipError(msg);
    };
    if (!za) fail("cannot make ZIP archive");
    zip_source_keep(sink);  // the written archive is read back from it after zip_close
    for (const Entry& e : entries_) {
        zip_source_t* s = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        if (!s) fail("cannot add ZIP entry");
        zip_int64_t idx = zip_file_add(za, e.name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(s);
            fail("cannot add ZIP entry");
        }
        if (zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 1) != 0)
            fail("cannot set ZIP compression");
        // The entry's time comes from the platform clock, so a fixed clock gives the same bytes.
        if (zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), static_cast<time_t>(Clock::currentTimeMillis() / 1000), 0) != 0)
            fail("cannot set ZIP entry time");
    }
    if (zip_close(za) != 0) fail("cannot write ZIP archive");
    za = nullptr;

    if (zip_source_open(sink) != 0) fail("cannot read back ZIP archive");
    char buf[16384];
    try {
        for (zip_int64_t n; (n = zip_source_read(sink, buf, sizeof buf)) > 0;)
            out_->writeRaw(reinterpret_cast<const int8_t*>(buf), static_cast<int>(n));
    } catch (...) {
        zip_source_close(sink);
        zip_source_free(sink);
        zip_error_fini(&ze);
        out_->close();
        throw;
    }
    zip_source_close(sink);
    zip_source_free(sink);
    zip_error_fini(&ze);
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
    if (e->size > maxBytes) throw tooLarge(e->size);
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
    zout.close();
}

}  // namespace vexomir
