// platform/io/zip_archive.h - ZIP archive streams: reading entries in order, writing entries deflated at level 1.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/byte_streams.h"
#include "platform/io/file.h"

struct zip;
struct zip_file;

namespace vexomir {

/// One entry of an archive as the reader found it.
struct ZipEntry {
    String name;
    int64_t size = -1;  // uncompressed bytes as the archive states them; -1 when unknown
};

/// Reads the entries of a ZIP archive in their order. Made over a stream (a file stream is read
/// in place; any other stream is read into memory first, up to 1 GiB); owns it: close closes it.
/// getNextEntry moves to the next entry; reads then give that entry's uncompressed bytes. A damaged
/// entry (bad data or check value) fails the read with ZipError. Used by one thread at a time.
class ZipInputStream : public InputStream {
public:
    explicit ZipInputStream(Ref<InputStream> in);
    ~ZipInputStream() override;
    /// The next entry, or null when there is none (also when the data is not a ZIP archive at
    /// all). A damaged archive throws ZipError.
    Ref<ZipEntry> getNextEntry();
    int readRaw(int8_t* dst, int len) override;
    /// 1 while the current entry has bytes left, else 0 (its exact size is not known ahead).
    int available() override { return entry_ && !entryEnded_ ? 1 : 0; }
    void close() override;

private:
    void openArchive();
    void closeEntry();
    Ref<InputStream> in_;
    std::string memory_;  // the archive's bytes when the source is not a file
    zip* archive_ = nullptr;
    zip_file* entry_ = nullptr;
    int64_t next_ = 0;
    bool entryEnded_ = false;
    bool opened_ = false;
    bool closed_ = false;
};

/// Writes a ZIP archive onto a stream as the bytes come: each entry is deflated at level 1 (the
/// fastest) in pieces and goes out at once, so the writer holds one piece, never the entry. On a
/// stream that can write over its own bytes (a file; see OutputStream::rewrite) an entry's local
/// header is written first and its sizes and check sum filled in when the entry ends; on any other
/// the entry's compressed bytes are kept until it ends and go out after their header. The archive
/// is byte for byte what the ZIP library writes for the same entries (no extra fields, Unix
/// attributes 0666, the entry time from the platform clock). Owns the stream: close closes it.
/// Entry names must differ (ZipError), and an entry is at most 4 GiB before and after
/// compression (ZipError when it grows past that; the archive is then unusable).
///
/// Threads: used by one thread at a time. An entry that grows past one chunk (1 MiB) is deflated
/// and written on a thread of its own while its writer goes on making bytes (at most four chunks
/// wait); the entry's bytes, and so the archive, are the same as deflated in line. That thread
/// touches the entry's compressor, figures and the stream, nothing else, and ends with the entry
/// (closeEntry, close, or the destructor); an error it meets is thrown to the writer at its next
/// write or at the entry's end.
class ZipOutputStream : public OutputStream {
public:
    explicit ZipOutputStream(Ref<OutputStream> out);
    ~ZipOutputStream() override;
    /// Starts an entry; a current entry is ended first.
    void putNextEntry(const String& name);
    /// Ends the current entry (its compressed bytes and sizes go out).
    void closeEntry();
    void writeRaw(const int8_t* src, int len) override;
    /// Ends the entry, writes the central directory and closes the stream. A failure is ZipError
    /// or IOError.
    void close() override;

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint64_t packed = 0;
        uint64_t size = 0;
        uint64_t offset = 0;  // of its local header, from the archive's start
        uint16_t dosTime = 0;
        uint16_t dosDate = 0;
    };
    struct Deflate;
    struct Worker;
    void emit(const void* src, size_t len);
    /// Hands the bytes gathered (fill_) to the entry's deflating thread, starting it first.
    void handOver();
    /// Waits for the entry's deflating thread to deflate all it was handed, ends it, and throws
    /// what it met.
    void endWorker();
    /// Ends the deflating thread without waiting for its work (the entry is being abandoned).
    void abandonWorker() noexcept;
    void flushOut();
    void deflateSome(const int8_t* src, size_t len, bool finish);

    Ref<OutputStream> out_;
    int64_t base_ = -1;     // out_'s rewritable position at the start; -1 when it cannot rewrite
    uint64_t written_ = 0;  // archive bytes emitted so far
    std::vector<Entry> entries_;
    std::unique_ptr<Deflate> z_;
    std::unique_ptr<Worker> worker_;  // while the current entry is deflated on a thread of its own
    std::string fill_;                // the current entry's bytes not yet deflated or handed over
    std::string pending_;  // bytes not yet handed to out_ (the held entry, or one output piece)
    bool holding_ = false; // the current entry is held until it ends (out_ cannot rewrite)
    bool inEntry_ = false;
    bool closed_ = false;
};

/// Whole-archive helpers.
class ZipArchive {
public:
    /// The uncompressed bytes of the archive's first entry, whatever its name. An archive without
    /// entries, or data that is not an archive, is a ZipError; so is an entry larger than
    /// `maxBytes` (checked against the stated size and against the bytes actually produced), so a
    /// crafted archive cannot exhaust memory.
    static ByteArray readFirstEntry(const File& archive, int64_t maxBytes);
    /// Writes an archive holding one entry (deflate level 1), replacing the file.
    static void writeSingleEntry(const File& archive, const String& entryName, const ByteArray& data);
};

}  // namespace vexomir
