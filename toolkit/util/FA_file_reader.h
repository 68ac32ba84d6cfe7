// toolkit/util/FA_file_reader.h - FA, the file helper: existence tests, signatures, whole-file line reading and writing.
#pragma once
#include <memory>

#include "platform/io/file.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

class BD;
class BH;
class BP;

/// The helper for one named file. Holds no open stream between calls: each operation opens,
/// uses and closes its own. Text files are UTF-8 without a byte-order mark (one at the start of
/// a read file stays in the first line); a line read ends at LF, CR or CR LF; every line written
/// is followed by the platform line separator. Owned by its caller; the instance operations take
/// no lock, the static folder and file operations share one lock of their own.
class FA {
public:
    /// A helper without a name: setFileName must come first.
    FA() = default;
    explicit FA(const String& path);
    /// A null name fails with NullError.
    void setFileName(const String& path);
    const String& getPath() const { return path_; }

    /// Something (file or folder) exists at the name. Without a name: StateError.
    bool exists() const;
    /// The name is an existing readable file, not a folder (the content is not looked at).
    bool isImageFile() const;

    /// The first four bytes of the file; zeros where nothing was read. Never fails.
    ByteArray readSignature() const;
    /// The first four bytes of the first entry of the ZIP archive the file is; zeros where nothing
    /// was read (not an archive, no entry, a short entry). Never fails.
    ByteArray readZippedSignature() const;

    /// Appends each line of the file to the list (the list is not emptied first). Returns null,
    /// or the input/output failure that stopped the read (a missing file: FileNotFoundError,
    /// silently; any other: after its trace on the standard error stream). Lines read before a
    /// failure stay. A failure of another kind is raised once the file is closed.
    std::shared_ptr<Error> read(BD& doc);
    std::shared_ptr<Error> read(BH& list);
    std::shared_ptr<Error> read(BP& list);
    /// Creates or empties the file and writes every line with a line separator after it; a BD
    /// line is written to its recorded length. Returns null or the failure, as read does.
    std::shared_ptr<Error> write(const BD& doc);
    std::shared_ptr<Error> write(const BH& list);
    std::shared_ptr<Error> write(const BP& list);

    /// Makes one folder level; true when this call made it (false for a null path, something
    /// already there, or a missing parent).
    static bool mkdir(const String& path);
    /// 1 an empty file was made; 0 something was already there (left alone); -1 no path or not
    /// made. After an attempt to make the file, logs that a new empty settings file is used.
    static int create(const String& path);
    /// Always 0; the list is left unchanged (listing is not done here).
    static int listdir(const String& path, BP& list);

private:
    const File& file() const;
    template <class List>
    std::shared_ptr<Error> readInto(List& list);
    template <class List>
    std::shared_ptr<Error> writeFrom(const List& list, bool recordedLength);

    String path_;
    std::unique_ptr<File> file_;
};

}  // namespace vexomir
