// tests/app/cli/stirpola_files_media_test.cpp - stirpola-files and the pictures: what a load left out is told by every command, and the close keeps what a file names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/cli/command_output.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/wait_bound.h"

namespace {

using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

using Result = stirpola::testing_support::CommandResult;

/// Runs the shell command `command`, with STIRPOLA for the program, and collects its standard
/// output and standard error.
Result shell(const std::string& command, const TempFolder& scratch) {
    std::string cmd = command;
    for (size_t at; (at = cmd.find("STIRPOLA")) != std::string::npos;) cmd.replace(at, 8, STIRPOLA_FILES_EXE);
    std::string err = scratch / "stderr.txt";
    Result r = stirpola::testing_support::readCommand("(" + cmd + ") 2>'" + err + "'");
    r.err = TempFolder::read(err);
    return r;
}

/// A native file of an evidence record and its computer file, which names `name`.
std::string nativeFileNaming(const std::string& name) {
    return "AA00280600//0/2/0/0\nBD20260101120000\nBDdesc\nBDorig\nBDStirpola Suite 0.1.0\n"
           "AV0000000000000////1\nBD20260101120000\nBDBaptism\nBR3\nBb4\n"
           "AY0000//4\nBD20260101120000\nBD" +
           name + "\nBDc:\\pics\\baptism.jpg\nBDBaptism\nBR1\nAz/2/0\n";
}

// A picture the load could not write (a disk that takes no file of its size): every command that
// loads the file says so, with the system's reason: load in its report, save beside its status
// lines, the commands whose output is data on standard error. A load that wrote its picture
// reports no problem.
TEST(StirpolaFilesMedia, EveryLoadingCommandSaysWhatTheLoadLeftOut) {
    TempFolder work, files;
    fs::create_directories(work / "MEDIA/TEMP");
    std::string ged = files.write("blob.ged", stirpola::testing_support::gedcomWithPicture(60000));
    const std::string small = "trap '' XFSZ; ulimit -f 16; ";
    const std::string told = "load report: 1 problem line:\n  MEDIA FILE NOT WRITTEN: MM";
    const std::string why = " for OBJE record 1: write failed: " + std::string(std::strerror(EFBIG)) + "\n";
    struct Case {
        std::string args;
        bool onErrors;  // told on standard error
    } cases[] = {
        {"save " + ged + " " + files / "o.per", false},
        {"dump " + ged, true},
        {"report " + ged + " RPT140", true},
        {"worksheet " + ged + " 1 --pdf " + files / "w.pdf", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Result r = shell(small + "STIRPOLA " + c.args + " --workdir " + work.path(), files);
        const std::string& where = c.onErrors ? r.err : r.out;
        size_t at = where.find(told);
        ASSERT_NE(at, std::string::npos) << where;
        EXPECT_EQ(where.substr(at + told.size() + 10, why.size()), why) << where;
        Result whole = shell("STIRPOLA " + c.args + " --workdir " + work.path(), files);
        EXPECT_EQ(whole.out.find("load report:"), std::string::npos) << whole.out;
        EXPECT_EQ(whole.err.find("load report:"), std::string::npos) << whole.err;
    }
    Result load = shell(small + "STIRPOLA load " + ged + " --workdir " + work.path(), files);
    EXPECT_NE(load.out.find("\n  MEDIA FILE NOT WRITTEN: MM"), std::string::npos) << load.out;
    EXPECT_NE(load.out.find(why), std::string::npos) << load.out;
    EXPECT_EQ(load.out.find("IMAGE FILES CREATED:"), std::string::npos) << load.out;
}

// The close of the tool deletes no picture that a loaded file names in MEDIA/TEMP, whatever the
// command; a save that moves it leaves MEDIA/TEMP empty and the picture in MEDIA. A fifo named
// there makes no save wait, and a name that is not UTF-8 text reaches no look-alike: both are
// refused, listed, and left as they are.
TEST(StirpolaFilesMedia, TheCloseKeepsWhatAFileNamesAndNoSaveWaitsOrMissteps) {
    TempFolder work, files;
    const fs::path temp = work / "MEDIA/TEMP";
    fs::create_directories(temp);
    files.write("picture.jpg", "the picture");
    fs::copy_file(files / "picture.jpg", temp / "keep.jpg");
    std::string keep = files.write("keep.per", nativeFileNaming("TEMP/keep.jpg"));
    const std::string in = " --workdir " + work.path();
    for (const std::string& args : {"load " + keep, "dump " + keep, "report " + keep + " RPT140", "load " + keep}) {
        Result r = shell("STIRPOLA " + args + in, files);
        EXPECT_EQ(r.code, 0) << args << r.err;
        EXPECT_EQ(TempFolder::read(temp / "keep.jpg"), "the picture") << args;
    }

    ASSERT_EQ(::mkfifo((temp / "fifo.jpg").c_str(), 0644), 0);
    std::string fifo = files.write("fifo.per", nativeFileNaming("TEMP/fifo.jpg"));
    std::ofstream(temp / "a\xff.jpg") << "the file meant";
    std::ofstream(temp / "a\xef\xbf\xbd.jpg") << "a look-alike";
    std::string odd = files.write("odd.per", nativeFileNaming("TEMP/a\xff.jpg"));
    struct Case {
        std::string file, named;
    } refused[] = {{fifo, "TEMP/fifo.jpg"}, {odd, "TEMP/a\xef\xbf\xbd.jpg"}};
    for (const Case& c : refused) {
        for (const char* out : {"out.per", "out.ged"}) {
            SCOPED_TRACE(c.named + " " + out);
            Result r = shell("timeout " + std::to_string(int(xwatch::kWaitSeconds)) + " STIRPOLA save " +
                                 c.file + " " + files / out + in,
                             files);
            EXPECT_EQ(r.code, 0) << r.out << r.err;
            EXPECT_NE(r.out.find("save status: OK\n"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("\nwarning: File Save - Media Files: "), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(" | " + c.named + " | "), std::string::npos) << r.out;
            EXPECT_TRUE(fs::is_fifo(temp / "fifo.jpg"));
            EXPECT_EQ(TempFolder::read(temp / "a\xff.jpg"), "the file meant");
            EXPECT_EQ(TempFolder::read(temp / "a\xef\xbf\xbd.jpg"), "a look-alike");
        }
    }
    std::vector<std::string> inMedia;
    for (auto& e : fs::directory_iterator(work / "MEDIA"))
        if (e.is_regular_file()) inMedia.push_back(e.path().filename().string());
    EXPECT_TRUE(inMedia.empty()) << inMedia.size();

    Result moved = shell("STIRPOLA save " + keep + " " + files / "moved.per" + in, files);
    EXPECT_EQ(moved.out, "load status: OK\nsave status: OK\n");
    EXPECT_FALSE(fs::exists(temp / "keep.jpg"));
    for (auto& e : fs::directory_iterator(work / "MEDIA")) {
        if (e.is_regular_file()) {
            EXPECT_EQ(TempFolder::read(e.path().string()), "the picture");
        }
    }
}

}  // namespace
