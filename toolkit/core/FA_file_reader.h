// toolkit/core/FA_file_reader.h - FA, the reader that fills a text document from a UTF-8 text file.
#pragma once
#include <memory>

#include "platform/io/file.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

class BD;

/// Reads one text file into a text document. Made with a path; nothing is opened until read.
/// Owned by its caller, used on one thread.
class FA {
public:
    explicit FA(const String& path);

    /// Opens the file, decodes it as UTF-8 and appends each line, without its end (LF, CR or
    /// CR LF), to doc in file order (copies). Returns null when the whole file was read, else the
    /// error that stopped it (a missing file gives a FileNotFoundError); lines read before it stay
    /// in doc. The file is closed in every case; a failure to close is ignored.
    std::shared_ptr<Error> read(BD& doc);

    const String& getPath() const { return path_; }

private:
    String path_;
    File file_;
};

}  // namespace vexomir
