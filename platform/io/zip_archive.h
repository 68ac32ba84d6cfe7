// platform/io/zip_archive.h - ZIP archive streams: reading entries in order, writing entries deflated at level 1.
#pragma once
#include <cstdint>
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

/// Writes a ZIP archive onto a stream. Entries are compressed with deflate at level 1 (the
/// fastest). The archive is assembled in memory and written out, whole, by close(); owns the
/// stream: close closes it.
class ZipOutputStream : public OutputStream {
public:
    explicit ZipOutputStream(Ref<OutputStream> out);
    ~ZipOutputStream() override;
    /// Starts an entry; a current entry is ended first.
    void putNextEntry(const String& name);
    void closeEntry();
    void writeRaw(const int8_t* src, int len) override;
    /// Ends the entry, writes the archive and closes the stream. A failure is ZipError or IOError.
    void close() override;

private:
    struct Entry {
        std::string name;
        std::string data;
    };
    Ref<OutputStream> out_;
    std::vector<Entry> entries_;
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
