// tests/platform/io/write_target_test.cpp - what a write meets at its name: plain files replaced
// whole, devices and fifos written straight into and never replaced, read-only targets, folders
// and names ending in "/" refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>

#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "platform/lang/lang_errors.h"
#include "tests/platform/io/fifo_reader.h"
#include "tests/platform/io/temp_folder.h"

namespace vexomir {
namespace {

using testing_support::TempFolder;
namespace fs = std::filesystem;

// Makes one target of each kind in a temporary folder and asks two parties about it:
// WriteTarget::of, which only judges the name, and AtomicFileOutputStream, which has to act on
// that judgement. The two must agree, and the stream's error is the path followed by the reason in
// brackets. Plain files are only put in place by commit(), whereas fifos and devices take each
// write directly, so for them the tests look at what arrived and at whether the entry is still the
// same kind. Fifo tests depend on order, as a reader must be there before the stream is opened.
bool isFifo(const std::string& p) { return testing_support::FifoReader::isFifo(p); }

void write(AtomicFileOutputStream& out, const std::string& bytes) {
    out.writeRaw(reinterpret_cast<const int8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Gives the message of the IOError thrown by the constructor, the write or commit(), or an empty
// string if all went through. The stream is destroyed before the catch runs, so callers see the
// folder as a failed write leaves it.
std::string refusal(const std::string& path) {
    try {
        AtomicFileOutputStream out{File(String::fromUtf8(path))};
        write(out, "new");
        out.commit();
    } catch (const IOError& e) {
        return e.getMessage();
    }
    return std::string();
}

// The one check every writer asks: a table of the targets a user can name.
TEST(WriteTarget, WhatEachKindOfTargetMeets) {
    TempFolder dir;
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / "locked");
    dir.write("plain.txt", "old");
    dir.write("ro.txt", "old");
    fs::permissions(dir / "ro.txt", fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "rofifo").c_str(), 0444), 0);
    // A relative link target is looked up from the link's own folder, so this reaches dir's fifo.
    fs::create_symlink("fifo", dir / "tofifo");
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string sockPath = dir / "sock";
    // A socket address holds only a short path of fixed size, including its final zero. If the
    // temporary folder's path is too long, the socket checks are left out instead of failing.
    bool haveSocket = sockPath.size() < sizeof addr.sun_path;
    if (haveSocket) {
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sockPath.c_str());
        // bind is what creates the entry on disk; if it fails, there is nothing to check.
        haveSocket = ::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    using K = WriteTarget::Kind;
    // readonly speaks of the target itself. "ro.txt" sets it, while "locked/x.txt" is also refused
    // for a readonly mark but leaves it false, because the mark is on the folder.
    struct Case {
        std::string name;
        K kind;
        const char* why;
        bool readonly;
    } cases[] = {
        {dir / "new.txt", K::File, "", false},
        {dir / "plain.txt", K::File, "", false},
        {dir / "ro.txt", K::Refused, "it is marked readonly", true},
        {dir / "sub", K::Refused, "that name is a folder", false},
        {dir / "new.txt/", K::Refused, "its name ends in \"/\", which names a folder", false},
        {dir / "plain.txt/", K::Refused, "its name ends in \"/\", which names a folder", false},
        {dir / "plain.txt\\", K::Refused, "its name ends in \"/\", which names a folder", false},
        {dir / "sub/.", K::Refused, "its name ends in \"/\", which names a folder", false},
        {dir / "missing/x.txt", K::Refused, "its folder does not exist", false},
        {dir / "locked/x.txt", K::Refused, "its folder is marked readonly", false},
        {dir / "fifo", K::InPlace, "", false},
        {dir / "tofifo", K::InPlace, "", false},
        {dir / "rofifo", K::Refused, "it is marked readonly", true},
        {"/dev/null", K::InPlace, "", false},
        {"/dev/stdout", K::InPlace, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking must not change anything: "new.txt" is judged to be a file without being created.
        WriteTarget t = WriteTarget::of(File(String::fromUtf8(c.name)));
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.why, c.why);
        EXPECT_EQ(t.readonly, c.readonly);
    }
    if (haveSocket) {
        WriteTarget t = WriteTarget::of(File(String::fromUtf8(sockPath)));
        EXPECT_EQ(t.kind, K::Refused);
        EXPECT_EQ(t.why, "it is a socket, not a file");
        // The stream must give the same reason as the check, after the path as it was given.
        EXPECT_EQ(refusal(sockPath), sockPath + " (it is a socket, not a file)");
    }
    ::close(sock);
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

// The stream refuses what the check refuses, with nothing written and the target as it was.
TEST(WriteTarget, TheStreamRefusesReadOnlyTargetsAndNamesEndingInASlash) {
    TempFolder dir;
    std::string ro = dir.write("ro.txt", "old");
    fs::permissions(ro, fs::perms::owner_read);
    EXPECT_EQ(refusal(ro), ro + " (it is marked readonly)");
    EXPECT_EQ(TempFolder::read(ro), "old");
    // File drops trailing slashes from its path, so the ending has to be noticed in the name as
    // given. Without that, this would quietly write "o.txt", which the next check rules out.
    EXPECT_EQ(refusal(dir / "o.txt/"), dir / "o.txt/ (its name ends in \"/\", which names a folder)");
    EXPECT_FALSE(fs::exists(dir / "o.txt"));
    std::string plain = dir.write("plain.txt", "old");
    EXPECT_EQ(refusal(plain + "/"), plain + "/ (its name ends in \"/\", which names a folder)");
    EXPECT_EQ(TempFolder::read(plain), "old");
    // Only ro.txt and plain.txt may be there; a temporary file left by a refused write would make
    // three.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2) << "nothing was left beside them";
}

// A fifo is written straight into and stays a fifo; one that nobody reads is refused at once
// (never waited on); a reader that stops early ends the write with an error, not the process.
TEST(WriteTarget, AFifoIsWrittenIntoNeverReplacedAndNeverWaitedOn) {
    TempFolder dir;
    std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    // Nobody has the fifo open yet. An ordinary open for writing would wait here until a reader
    // came, and the test would hang.
    std::string message = refusal(fifo);
    EXPECT_EQ(message, fifo + " (it is a fifo that no program is reading)");
    EXPECT_TRUE(isFifo(fifo));

    // The reader has to be in place before the stream is made, or the stream would be refused as
    // above.
    testing_support::FifoReader got(fifo);
    {
        AtomicFileOutputStream out{File(String::fromUtf8(fifo))};
        EXPECT_TRUE(out.inPlace());
        // Bytes sent into a pipe cannot be gone back to, so there is no position to offer.
        EXPECT_EQ(out.rewritablePosition(), -1) << "a zip over it holds its entries instead";
        write(out, "through the pipe\n");
        out.close();
        out.commit();
    }
    // The stream's block has ended by now, so the writing end is closed and the reader can see the
    // end of the data.
    EXPECT_EQ(got.finish(), "through the pipe\n");
    EXPECT_TRUE(isFifo(fifo)) << "never replaced by a plain file";
    int files = 0;
    for (auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0);

    // The reader reads a little and goes: the next writes fail, and this process lives on.
    int rd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(rd, 0);
    std::string error;
    // Declared outside the block so that the stream is destroyed first; the future of std::async
    // waits for its thread when it is destroyed.
    std::future<void> quitter;
    {
        // The reading end was opened with O_NONBLOCK so as not to wait for a writer. The flag is
        // cleared next, so that the read in the thread waits for data instead of failing at once.
        AtomicFileOutputStream out{File(String::fromUtf8(fifo))};
        ::fcntl(rd, F_SETFL, ::fcntl(rd, F_GETFL) & ~O_NONBLOCK);
        quitter = std::async(std::launch::async, [rd] {
            char b[16];
            (void)::read(rd, b, sizeof b);
            ::close(rd);
        });
        try {
            const std::string block(65536, 'x');
            // 64 blocks of 65,536 bytes make 4 MiB, far more than a pipe normally holds, so the
            // writes cannot all succeed before the reader has gone.
            for (int i = 0; i < 64; i++) write(out, block);
        } catch (const IOError& e) {
            error = e.getMessage();
        }
    }
    quitter.get();
    EXPECT_EQ(error, fifo + " (the program reading it stopped before the end)");
    // Writing to a pipe with no reader raises SIGPIPE, which by default ends the process. Holding
    // it back is not enough: a signal left pending would strike as soon as it was let through.
    sigset_t waiting;
    sigpending(&waiting);
    EXPECT_FALSE(sigismember(&waiting, SIGPIPE)) << "the broken pipe's signal was taken";
    EXPECT_TRUE(isFifo(fifo));
}

// A character device is written straight into: "/dev/null" takes everything and stays the
// device; "/dev/full" fails as a full disk does.
TEST(WriteTarget, ADeviceIsWrittenIntoNeverReplaced) {
    struct stat before;
    ASSERT_EQ(::stat("/dev/null", &before), 0);
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    // Only ever written into (never replaced: that would take the device from the system).
    ASSERT_EQ(WriteTarget::of(File(String("/dev/null"))).kind, WriteTarget::Kind::InPlace);
    {
        AtomicFileOutputStream out{File(String("/dev/null"))};
        EXPECT_TRUE(out.inPlace());
        write(out, "gone");
        out.commit();
        // With no temporary file there is nothing that could be renamed over the device.
        EXPECT_TRUE(out.tempPath().empty());
    }
    struct stat after;
    ASSERT_EQ(::stat("/dev/null", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    // The device number shows that it is the same device, and the inode that the entry was not
    // removed and made again.
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);

    struct stat full;
    // Not every system has this device. The checks on "/dev/null" have already run, so skipping
    // here loses only the part below.
    if (::stat("/dev/full", &full) != 0 || !S_ISCHR(full.st_mode)) GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(WriteTarget::of(File(String("/dev/full"))).kind, WriteTarget::Kind::InPlace);
    std::string error;
    try {
        AtomicFileOutputStream out{File(String("/dev/full"))};
        // commit() is not called, so the error has to come up by the time of the write itself and
        // not be held until the end.
        write(out, "more");
    } catch (const IOError& e) {
        error = e.getMessage();
    }
    // The last words are the system's own text for the error, passed on unchanged.
    EXPECT_EQ(error, "/dev/full (write failed: No space left on device)");
}

}  // namespace
}  // namespace vexomir
