// platform/io/atomic_file_output.h - a byte stream that replaces a file only once all of the new content is safely on disk.
#pragma once
#include <string>
#include <vector>

#include "platform/io/byte_streams.h"
#include "platform/io/file.h"

namespace vexomir {

/// Writes a new version of a file without ever destroying the old one: the bytes go to a new
/// temporary file in the same folder, and commit() flushes it to disk and renames it over the
/// target, so the target holds either the old content or the whole new one, also after a crash.
/// Without commit (a failed write, abort, destruction) the temporary file is removed and the
/// target stays as it was. A target that is a symbolic link to a file has the linked file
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
    /// written, when the folder does not take it, when the target is a symbolic link that leads
    /// to no file, and when its name holds U+FFFD and stands for a name in the folder that is not
    /// UTF-8 text (a String cannot hold that name: see File::isUtf8), which would be written under
    /// another name.
    explicit AtomicFileOutputStream(const File& target);
    ~AtomicFileOutputStream() override;
    void writeRaw(const int8_t* src, int len) override;
    int64_t rewritablePosition() override { return written_; }
    void rewrite(int64_t pos, const int8_t* src, int len) override;
    /// Ends writing (streams stacked on this one close it); the file is not replaced yet.
    void close() override { closed_ = true; }
    /// Flushes the new content to disk and renames it over the target; IOError on any failure,
    /// after which the temporary file is gone and the target unchanged.
    void commit();
    /// Drops the new content.
    void abort() noexcept;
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
    std::string target_;
    std::string temp_;
    std::vector<std::string> removed_;
    int fd_ = -1;
    int64_t written_ = 0;
    int64_t sentOn_ = 0;  ///< the bytes before this were handed to the disk's writeback
    static constexpr int64_t kSendOn = 8 << 20;
    bool closed_ = false;
};

}  // namespace vexomir
