// platform/io/file_streams.h - byte streams that read or write a file.
#pragma once
#include "platform/io/byte_streams.h"
#include "platform/io/file.h"

namespace vexomir {

/// Reads a file. Opening fails with FileNotFoundError("<path> (<reason>)") when the file is
/// missing, is a folder, or its permission bits do not allow reading (also for the superuser).
/// The file is closed by close() or when the stream is destroyed.
class FileInputStream : public InputStream {
public:
    explicit FileInputStream(const File& file);
    explicit FileInputStream(const String& name) : FileInputStream(File(name)) {}
    ~FileInputStream() override;
    int readRaw(int8_t* dst, int len) override;
    int64_t skip(int64_t n) override;
    int available() override;
    void close() override;
    /// The open descriptor, or -1 once closed. Owned by the stream.
    int fd() const noexcept { return fd_; }
    const String& path() const noexcept { return path_; }

private:
    int fd_ = -1;
    String path_;
};

/// Writes a file: creates it, or cuts an existing one to length 0 (or appends when asked).
/// Opening fails with FileNotFoundError when the file cannot be made or its permission bits do
/// not allow writing (also for the superuser), or it is a folder.
class FileOutputStream : public OutputStream {
public:
    explicit FileOutputStream(const File& file, bool append = false);
    explicit FileOutputStream(const String& name, bool append = false) : FileOutputStream(File(name), append) {}
    ~FileOutputStream() override;
    void writeRaw(const int8_t* src, int len) override;
    /// Bytes written so far; -1 for a stream that appends to an existing file.
    int64_t rewritablePosition() override { return append_ ? -1 : written_; }
    void rewrite(int64_t pos, const int8_t* src, int len) override;
    void close() override;
    int fd() const noexcept { return fd_; }
    const String& path() const noexcept { return path_; }

private:
    int fd_ = -1;
    bool append_ = false;
    int64_t written_ = 0;
    String path_;
};

}  // namespace vexomir
