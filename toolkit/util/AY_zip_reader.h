// toolkit/util/AY_zip_reader.h - AY, the zip archive reader over a file input stream.
#pragma once

#include "platform/io/file_streams.h"
#include "platform/io/zip_archive.h"

namespace vexomir {

/// Reads a zip archive from an open file stream, inflating raw deflate entries. The caller moves
/// to an entry with getNextEntry(), reads its uncompressed bytes and closes the reader (which
/// closes the file stream). Stream errors reach the caller. One thread at a time.
class AY : public ZipInputStream {
public:
    /// `in` must not be null (NullError).
    explicit AY(Ref<FileInputStream> in);
    const char* className() const override { return "AY"; }
};

}  // namespace vexomir
