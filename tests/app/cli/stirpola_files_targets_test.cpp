// tests/app/cli/stirpola_files_targets_test.cpp - the harness's writers at targets that are not
// plain files to replace (fifos, devices, read-only files, names ending in "/"), and a command
// whose own output cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "tests/app/cli/command_output.h"
#include "tests/platform/io/fifo_reader.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/wait_bound.h"

namespace {

using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

using Result = stirpola::testing_support::CommandResult;

/// Runs a shell command (the harness named by "$X") and collects what it writes to the pipe;
/// `timeout` ends it should it ever wait (at the bound of tests/xwatch/wait_bound.h).
Result shell(const std::string& command) {
    return stirpola::testing_support::readCommand("X='" + std::string(STIRPOLA_FILES_EXE) + "' timeout " +
                                                  std::to_string(int(xwatch::kWaitSeconds)) + " sh -c '" +
                                                  command + "'");
}

const char* const FILE_TEXT = stirpola::testing_support::SMALL_NATIVE_FILE;

/// Each writer of the harness: its extension, its command (the target follows), how its output
/// begins, and the words it refuses a read-only target with.
struct Writer {
    const char* ext;
    std::string command;
    const char* begins;
    const char* readonly;
};

std::vector<Writer> writers(const std::string& in) {
    const char* saveRefusal = "is marked readonly. | The file save was abandoned.";
    return {{"per", "save " + in + " --plain", "AA0028", saveRefusal},
            {"ged", "save " + in, "0 HEAD", saveRefusal},
            {"pdf", "report " + in + " RPT140 --pdf", "%PDF-", "(it is marked readonly)"},
            {"csv", "report " + in + " RPT140 --csv", "\"Id\"", "(it is marked readonly). The previous file is unchanged."},
            {"pdf", "worksheet " + in + " 5 --pdf", "%PDF-", "(it is marked readonly)"}};
}

using vexomir::testing_support::FifoReader;

bool isFifo(const std::string& p) { return FifoReader::isFifo(p); }

// A fifo is written straight into (a reader gets the whole file, and it stays a fifo); one that no
// program reads is refused at once, never waited on and never replaced.
TEST(StirpolaFilesTargets, AFifoIsWrittenIntoOrRefusedNeverReplaced) {
    TempFolder dir;
    std::string in = dir.write("a.per", FILE_TEXT);
    for (const Writer& w : writers(in)) {
        SCOPED_TRACE(w.command);
        std::string fifo = dir / (std::string("fifo.") + w.ext);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        Result lonely = shell("$X " + w.command + " " + fifo + " 2>&1");
        EXPECT_EQ(lonely.code, 1) << lonely.out;
        EXPECT_NE(lonely.out.find(fifo + " (it is a fifo that no program is reading)"), std::string::npos)
            << lonely.out;
        EXPECT_TRUE(isFifo(fifo));

        FifoReader reader(fifo);
        Result r = shell("$X " + w.command + " " + fifo + " 2>&1");
        std::string got = reader.finish();
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(got.rfind(w.begins, 0), 0u) << got.substr(0, 40);
        EXPECT_TRUE(isFifo(fifo)) << "never replaced by a plain file";
        fs::remove(fifo);
    }
}

// A read-only file is refused by every writer, in the writer's words, and left as it was; a name
// ending in "/" names a folder: refused, and nothing written under the name without it.
TEST(StirpolaFilesTargets, ReadOnlyTargetsAndNamesEndingInASlashAreRefused) {
    TempFolder dir;
    std::string in = dir.write("a.per", FILE_TEXT);
    for (const Writer& w : writers(in)) {
        SCOPED_TRACE(w.command);
        std::string ro = dir.write(std::string("ro.") + w.ext, "old");
        fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read);
        Result r = shell("$X " + w.command + " " + ro + " 2>&1");
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find(ro + (w.ext == std::string("per") || w.ext == std::string("ged") ? " | " : " ") + w.readonly),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(TempFolder::read(ro), "old");
        fs::remove(ro);

        std::string named = dir / (std::string("o.") + w.ext);
        Result slash = shell("$X " + w.command + " " + named + "/ 2>&1");
        EXPECT_EQ(slash.code, 1) << slash.out;
        EXPECT_NE(slash.out.find("its name ends in \"/\", which names a folder"), std::string::npos) << slash.out;
        EXPECT_FALSE(fs::exists(named));
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"a.per"}) << "nothing written beside";
    }
}

// "/dev/null" is written into by every writer and stays the device. (Checked to be a target the
// writers only write into before any of them is run on it: it must never be replaced.)
TEST(StirpolaFilesTargets, DevNullIsWrittenIntoAndStaysTheDevice) {
    struct stat before;
    ASSERT_EQ(::stat("/dev/null", &before), 0);
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    ASSERT_EQ(vexomir::WriteTarget::of(vexomir::File(vexomir::String("/dev/null"))).kind,
              vexomir::WriteTarget::Kind::InPlace);
    TempFolder dir;
    std::string in = dir.write("a.per", FILE_TEXT);
    for (const Writer& w : writers(in)) {
        SCOPED_TRACE(w.command);
        Result r = shell("$X " + w.command + " /dev/null 2>&1");
        EXPECT_EQ(r.code, 0) << r.out;
        struct stat after;
        ASSERT_EQ(::stat("/dev/null", &after), 0);
        ASSERT_TRUE(S_ISCHR(after.st_mode));
        EXPECT_EQ(after.st_rdev, before.st_rdev);
    }
}

// A command whose output or run log could not be written fails and, where standard error can
// still take it, says so.
TEST(StirpolaFilesTargets, OutputThatCouldNotBeWrittenFailsTheCommand) {
    struct stat full;
    if (::stat("/dev/full", &full) != 0 || !S_ISCHR(full.st_mode)) GTEST_SKIP() << "no /dev/full";
    TempFolder dir;
    std::string in = dir.write("a.per", FILE_TEXT);
    for (const std::string& command : {"dump " + in, "load " + in, "report " + in + " RPT140"}) {
        SCOPED_TRACE(command);
        Result ok = shell("$X " + command + " >/dev/null 2>&1");
        EXPECT_EQ(ok.code, 0) << ok.out;
        Result r = shell("$X " + command + " 2>&1 >/dev/full");
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find("stirpola-files: the output could not be written in full to standard output"),
                  std::string::npos)
            << r.out;
    }
    // The run log on standard error: the command fails though its own output is whole.
    std::string ged = dir.write("a.ged", "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME John /Smith/\n0 TRLR\n");
    Result logged = shell("$X load " + ged + " 2>&1 >/dev/null");
    ASSERT_NE(logged.out, "") << "the load writes its run log to standard error";
    Result lost = shell("$X load " + ged + " 2>/dev/full");
    EXPECT_EQ(lost.code, 1) << lost.out;
    EXPECT_EQ(lost.out.rfind("status: OK\n", 0), 0u) << lost.out;
}

}  // namespace
