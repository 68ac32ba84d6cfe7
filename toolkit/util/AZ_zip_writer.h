// toolkit/util/AZ_zip_writer.h - AZ, the zip archive writer over a file output stream.
#pragma once

#include "platform/io/file_streams.h"
#include "platform/io/zip_archive.h"

namespace vexomir {

/// Writes a zip archive onto an open file stream; every entry is compressed with raw deflate at
/// level 1 (the fastest). The caller starts an entry with putNextEntry(name), writes its bytes and
/// closes the writer (which writes the archive and closes the file stream). Stream errors reach
/// the caller. One thread at a time.
class AZ : public ZipOutputStream {
public:
    /// `out` must not be null (NullError).
    explicit AZ(Ref<FileOutputStream> out);
    const char* className() const override { return "AZ"; }
};

}  // namespace vexomir
