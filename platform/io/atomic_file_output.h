// platform/io/atomic_file_output.h - a byte stream that replaces a file only once all of the new content is safely on disk.
#pragma once
#include <string>
#include <vector>

#include "platform/io/byte_streams.h"
#include "platform/io/file.h"

namespace vexomir {

/// What a write of a file meets at its name, checked before anything is written: by every writer
/// of the program (the data file's save and GEDCOM export, report PDF and CSV files, the
/// worksheet PDF, print to file), to refuse in its own words, and by AtomicFileOutputStream.
/// One thread per call.
///
/// A plain file (or a name that does not exist yet) is written whole beside the target and
/// renamed over it. An existing target that is not a plain file is never replaced: a character
/// device or a fifo (named directly or through a link, as "/dev/null", "/dev/stdout" or a pipe
/// are) is written straight into; a folder, a socket and a block device are refused. A target
/// whose own permission bits refuse writing is refused as read-only (whoever runs the program),
/// and so is a plain file's folder that refuses a new file. (A symbolic link that leads to no
/// file, and a name standing for one that is not UTF-8 text, are refused by the stream when it is
/// made, in words that name the link or the other name.)
struct WriteTarget {
    enum class Kind {
        File,     ///< a plain file, new or replaced whole
        InPlace,  ///< an existing character device or fifo, written straight into
        Refused,  ///< nothing may be written; `why` says why
    };
    Kind kind = Kind::File;
    /// Something exists under the name (a file, a device, a fifo, a folder).
    bool exists = false;
    /// Refused because the target itself is marked read-only.
    bool readonly = false;
    /// Why it is refused, as words that follow "cannot be written: " ("its folder does not
    /// exist", "that name is a folder", "it is marked readonly", ...); empty when not refused.
    std::string why;

    bool refused() const noexcept { return kind == Kind::Refused; }
    /// What a write that failed left at the target, as the sentence a writer's message ends
    /// with: written in place, "Part of the file may have been written to it." once `opened`,
    /// else "Nothing was written to it."; replaced, "The previous file is unchanged." when a file
    /// `existed` there, else "No file was written.".
    const char* afterFailure(bool opened, bool existed) const noexcept {
        if (kind == Kind::InPlace) return opened ? "Part of the file may have been written to it." : "Nothing was written to it.";
        return existed ? "The previous file is unchanged." : "No file was written.";
    }
    /// A writer's reason for a failed write, ended with a full stop and followed by the sentence
    /// of afterFailure: "... (write failed: File too large). The previous file is unchanged.".
    std::string told(const std::string& why, bool opened, bool existed) const {
        std::string t = why;
        if (!t.empty() && t.back() != '.') t += '.';
        return t + (t.empty() ? "" : " ") + afterFailure(opened, existed);
    }
    /// The check (reads the file system only; opens nothing).
    static WriteTarget of(const File& target);
};

/// Writes a new version of a file without ever destroying the old one: the bytes go to a new
/// temporary file in the same folder, and commit() flushes it to disk and renames it over the
/// target, so the target holds either the old content or the whole new one, also after a crash.
/// Without commit (a failed write, abort, destruction) the temporary file is removed and the
/// target stays as it was. A target that WriteTarget refuses is refused with IOError, and one it
/// writes in place (a device, a fifo) is written straight into: commit and abort then only close
/// it, and what was written stays written. A fifo is opened without waiting: one that no program
/// reads is refused at once, and a reader that goes away ends the writing with IOError, never the
/// process. A target that is a symbolic link to a file has the linked file
/// replaced and the link kept; a link that leads to no file is refused (written, it would become
/// a plain file). An existing target's permission bits are kept. Owned by its writer; one thread
/// (the static operations and several streams at once may run on any threads).
///
/// The temporary file is named ".NAME.newPID-N" (NAME the target's name, PID this process, N a
/// counter). A name too long for that within the folder's limit on names (255 bytes as a rule)
/// is shortened there to its first bytes, "~" and 16 hexadecimal digits of a hash of the whole
/// name, so every legal target name can be written. A process killed while it writes leaves its
/// file behind: a new stream first removes the leftovers of the same target whose writer is gone
/// (see removeLeftovers).
class AtomicFileOutputStream : public OutputStream {
public:
    /// Removes the target's leftovers, then creates the temporary file. IOError, with nothing
    /// written, when WriteTarget refuses the target (its message: the path, then the reason in
    /// brackets), when the folder does not take the file, and when its name holds U+FFFD and
    /// stands for a name in the folder that is not UTF-8 text (a String cannot hold that name:
    /// see File::isUtf8), which would be written under another name. A target written in place
    /// is opened instead: IOError when it cannot be, as for a fifo that no program is reading.
    explicit AtomicFileOutputStream(const File& target);
    ~AtomicFileOutputStream() override;
    void writeRaw(const int8_t* src, int len) override;
    int64_t rewritablePosition() override { return inPlace_ ? -1 : written_; }
    void rewrite(int64_t pos, const int8_t* src, int len) override;
    /// Ends writing (streams stacked on this one close it); the file is not replaced yet.
    void close() override { closed_ = true; }
    /// Flushes the new content to disk and renames it over the target; IOError on any failure,
    /// after which the temporary file is gone and the target unchanged.
    void commit();
    /// Drops the new content (a target written in place is only closed).
    void abort() noexcept;
    /// Whether the target is written straight into (a device or a fifo) rather than replaced.
    bool inPlace() const noexcept { return inPlace_; }
    /// Path of the temporary file (empty once committed or aborted).
    const std::string& tempPath() const noexcept { return temp_; }
    /// The leftovers that the constructor removed (their paths).
    const std::vector<std::string>& removedLeftovers() const noexcept { return removed_; }

    /// True for a name of the form ".NAME.newPID-N" that a stream gives its temporary file (NAME
    /// also in its shortened form).
    static bool isLeftoverName(const std::string& name);
    /// Removes the temporary files of earlier, unfinished writes of the target (a link taken to
    /// the file it leads to; its NAME in full or shortened) whose process is gone: no process has that id, the process with it
    /// started after the file was last written, or it is this process and no stream of it is
    /// writing that file. Another live process's file is kept. Only plain files are removed.
    /// Gives the paths removed; a folder that cannot be read gives none.
    static std::vector<std::string> removeLeftovers(const File& target);
    /// The same for the leftovers of every target in one folder.
    static std::vector<std::string> removeLeftoversIn(const File& folder);

private:
    /// Opens a device or fifo to be written straight into.
    void openInPlace(const std::string& path);

    std::string target_;
    std::string temp_;
    std::vector<std::string> removed_;
    int fd_ = -1;
    int64_t written_ = 0;
    int64_t sentOn_ = 0;  ///< the bytes before this were handed to the disk's writeback
    static constexpr int64_t kSendOn = 8 << 20;
    bool closed_ = false;
    bool inPlace_ = false;
};

}  // namespace vexomir
