// platform/io/atomic_file_output.h - a byte stream that replaces a file only once all of the new content is safely on disk.
#pragma once
#include <string>

#include "platform/io/byte_streams.h"
#include "platform/io/file.h"

namespace vexomir {

/// Writes a new version of a file without ever destroying the old one: the bytes go to a new
/// temporary file in the same folder, and commit() flushes it to disk and renames it over the
/// target, so the target holds either the old content or the whole new one, also after a crash.
/// Without commit (a failed write, abort, destruction) the temporary file is removed and the
/// target stays as it was. A target that is a symbolic link has the linked file replaced; an
/// existing target's permission bits are kept. Owned by its writer; one thread.
class AtomicFileOutputStream : public OutputStream {
public:
    /// Creates the temporary file; IOError when the folder does not take it.
    explicit AtomicFileOutputStream(const File& target);
    ~AtomicFileOutputStream() override;
    void writeRaw(const int8_t* src, int len) override;
    /// Ends writing (streams stacked on this one close it); the file is not replaced yet.
    void close() override { closed_ = true; }
    /// Flushes the new content to disk and renames it over the target; IOError on any failure,
    /// after which the temporary file is gone and the target unchanged.
    void commit();
    /// Drops the new content.
    void abort() noexcept;
    /// Path of the temporary file (empty once committed or aborted).
    const std::string& tempPath() const noexcept { return temp_; }

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool closed_ = false;
};

}  // namespace vexomir
