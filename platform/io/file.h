// platform/io/file.h - a file or folder named by a path, with the name mapping the program's paths need.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

/// A path to a file or folder, which need not exist. A value type: cheap to copy, never null.
///
/// Names are mapped once, when the File is made: "\" becomes "/", runs of "/" collapse to one,
/// "." segments are dropped and a trailing "/" is removed, so "MEDIA\TEMP", ".\CONFIG\SETTINGS.PRP"
/// and userdir + "\DATA\" all name the usual Linux paths. A relative path is taken against the
/// working folder. When an existing file is looked up and the exact name is not there, a folder
/// entry that differs only in letter case is used instead (the program builds some names in upper
/// case). ".." is kept as written.
///
/// canRead and canWrite follow the permission bits for the caller's user and groups, not what the
/// superuser may do, so a read-only file behaves read-only for every user; the streams and the
/// folder operations here respect the same rule.
class File {
public:
    explicit File(const String& path);
    File(const String& parent, const String& name);
    File(const File& parent, const String& name);

    /// The mapped path as given (relative stays relative).
    const String& getPath() const noexcept { return path_; }
    /// The last segment; both "/" and "\" count as separators. "" for the root.
    String getName() const;
    /// The path without its last segment, or null when there is none.
    String getParent() const;
    File getParentFile() const;
    /// The path against the working folder.
    String getAbsolutePath() const;
    bool isAbsolute() const { return !path_.isEmpty() && path_.charAt(0) == u'/'; }

    bool exists() const;
    bool isFile() const;
    bool isDirectory() const;
    bool canRead() const;
    bool canWrite() const;
    /// Size in bytes; 0 when missing or not a plain file.
    int64_t length() const;
    /// Last change in milliseconds since 1970 UTC; 0 when missing.
    int64_t lastModified() const;

    /// The names in the folder, sorted by their UTF-8 bytes, without "." and ".."; null when this is
    /// not a readable folder.
    Array<String> list() const;
    /// Makes this one folder (its parent must exist); true when made by this call.
    bool mkdir() const;
    /// Makes this folder and any missing parents; true when this folder was made by this call.
    bool mkdirs() const;
    /// Removes the file or empty folder; true when removed.
    bool remove() const;
    /// Renames to `to`; true on success.
    bool renameTo(const File& to) const;

    /// The UTF-8 path handed to the system, with the letter-case fallback applied to the
    /// segments that exist (a missing last segment is kept as written, for a file to be made).
    std::string nativePath() const;

    /// The UTF-8 path for writing a file: the letter-case fallback applies to the folders on the
    /// way, never to the last segment, which is kept as written (a save as "Same.GED" never
    /// replaces an existing "same.ged").
    std::string writePath() const;
    /// Whether the file exists under the path writePath() gives.
    bool existsForWriting() const;
    /// True when both name one existing file on disk (the same device and inode, whatever the
    /// path: "./../dir/a.ged", a link); this file is taken as writePath() names it, `source` as
    /// opening it finds it.
    bool isSameFileForWriting(const File& source) const;

    /// True when the name as given ends in "/" or "\\" (or in a "." segment): it names a folder,
    /// though the mapped path drops that ending. A writer refuses such a name, never writing the
    /// file it would name without the ending.
    bool namesFolder() const noexcept { return namesFolder_; }
    /// The entry of the open folder `dirfd` whose name equals `name` ignoring letter case (the
    /// fallback of nativePath), or "" when none does; the first in byte order when several do.
    /// Only that folder is listed, whatever its path leads to now.
    static std::string findIgnoringCaseAt(int dirfd, const std::string& name);

    /// Maps a name as the constructor does ("\" to "/", "//", "./", trailing "/").
    static String mapName(const String& name);

    /// The working folder's path, at any depth (the system's call into a fixed buffer stops at
    /// 4,096 bytes); IOError with the reason when the system cannot name it (a removed folder, a
    /// folder on the way that cannot be read).
    static std::string currentFolder();

    /// Whether `bytes` are UTF-8 text, which a String holds as it is: a name that is not turns
    /// into another name (U+FFFD in place of each byte it cannot hold) once it is made a String.
    static bool isUtf8(std::string_view bytes);
    /// `bytes` for a message: each byte that is not part of UTF-8 text shown as "\xFF".
    static std::string printable(std::string_view bytes);
    /// Why the path `native`, given as the system's bytes (a command line's argument), cannot
    /// name a file to be written through a File: its last name is not UTF-8 text, so the file
    /// would be written under another name, or a folder on the way is not and the folder the
    /// name mapping finds for it is another one. Empty when it can.
    static std::string whyNotWritableName(const std::string& native);

    /// Resolves `name`, taken from outside input (a record, an imported file), strictly inside
    /// `folder`: "\" and "/" both separate; an empty name, an absolute name ("/x", "C:..."), any
    /// ".." segment, and a name whose existing part leads out of the folder through a symbolic
    /// link are refused. Gives the path inside the folder, or null when refused.
    static String resolveInside(const File& folder, const String& name);

    friend bool operator==(const File& a, const File& b) { return a.path_ == b.path_; }

private:
    String path_;
    bool namesFolder_ = false;
};

namespace file_access {
/// Permission-bit test for the current user (see File): mode is 4 read, 2 write.
bool permits(const std::string& nativePath, int mode);
}  // namespace file_access

}  // namespace vexomir
