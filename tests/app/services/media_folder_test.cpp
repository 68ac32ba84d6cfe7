// tests/app/services/media_folder_test.cpp - media files written beside their names, deleted and swept only inside real media folders.
#include "app/services/media_folder.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/io/atomic_file_output.h"
#include "tests/app/services/cut_writes.h"
#include "tests/app/services/media_identity.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using testing_support::FullDisk;
using testing_support::identityOf;
using testing_support::killedWhileWriting;
using vexomir::ByteArray;
using vexomir::String;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> v;
    for (auto& e : fs::directory_iterator(folder)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<ByteArray> picture(int bytes) {
    ByteArray b(bytes);
    for (int i = 0; i < bytes; i++) b[i] = static_cast<int8_t>(i * 7);
    return {b};
}

// A picture is never seen under its name before it is whole: a write killed half way leaves only
// an unfinished file the start's sweep removes; a full disk leaves nothing; a taken name (a file,
// a link) is never written over.
TEST(MediaFiles, APictureTakesItsNameOnlyWhenWhole) {
    TempFolder dir;
    fs::create_directories(dir / "MEDIA/TEMP");
    OpenMediaFolder temp(String::fromUtf8(dir.path()), {"MEDIA", "TEMP"}, false);
    ASSERT_TRUE(temp.ok());
    const std::string tempPath = dir / "MEDIA/TEMP";

    EXPECT_TRUE(killedWhileWriting(16384, [&] { writeNewMediaFileAt(temp.fd(), String("MM000001.JPG"), picture(65536)); }));
    std::vector<std::string> left = entries(tempPath);
    ASSERT_EQ(left.size(), 1u) << "the cut picture is not under its name";
    EXPECT_NE(left[0], "MM000001.JPG");
    EXPECT_TRUE(vexomir::AtomicFileOutputStream::isLeftoverName(left[0])) << left[0];
    std::vector<std::string> refused;
    EXPECT_EQ(removeMediaLeftovers(String::fromUtf8(dir.path()), refused),
              std::vector<std::string>{tempPath + "/" + left[0]});
    EXPECT_TRUE(refused.empty());
    EXPECT_TRUE(entries(tempPath).empty());

    {
        FullDisk full(16384);
        MediaFileWritten made;
        EXPECT_EQ(writeNewMediaFileAt(temp.fd(), String("MM000002.JPG"), picture(65536), &made), MediaWriteResult::Failed);
        EXPECT_EQ(made.failure, std::string("write failed: ") + std::strerror(EFBIG)) << "the system's reason";
    }
    EXPECT_TRUE(entries(tempPath).empty()) << "a failed write leaves nothing behind";

    MediaFileWritten made;
    EXPECT_EQ(writeNewMediaFileAt(temp.fd(), String("MM000003.JPG"), picture(70000), &made), MediaWriteResult::Written);
    EXPECT_EQ(fs::file_size(tempPath + "/MM000003.JPG"), 70000u);
    EXPECT_EQ(made.identity, identityOf(tempPath + "/MM000003.JPG")) << "the very file written, as named";
    EXPECT_EQ(writeNewMediaFileAt(temp.fd(), String("MM000003.JPG"), picture(10)), MediaWriteResult::Exists);
    EXPECT_EQ(fs::file_size(tempPath + "/MM000003.JPG"), 70000u);
    std::string outside = dir.write("outside.jpg", "keep");
    fs::create_symlink(outside, tempPath + "/MM000004.JPG");
    EXPECT_EQ(writeNewMediaFileAt(temp.fd(), String("MM000004.JPG"), picture(10)), MediaWriteResult::Exists);
    EXPECT_EQ(TempFolder::read(outside), "keep");
    EXPECT_EQ(entries(tempPath), (std::vector<std::string>{"MM000003.JPG", "MM000004.JPG"}));
}

// A picture is deleted by its identity only while every part of it is the file's own: the same
// inode with another change time, size, generation (an inode number handed to a new file) or
// content (a rewrite within one tick of the file system's clock) is another file, kept.
TEST(MediaFiles, RemoveFileByIdentityKeepsAnyOtherFile) {
    TempFolder dir;
    fs::create_directories(dir / "MEDIA/TEMP");
    OpenMediaFolder temp(String::fromUtf8(dir.path()), {"MEDIA", "TEMP"}, false);
    ASSERT_TRUE(temp.ok());
    MediaFileWritten made;
    ASSERT_EQ(writeNewMediaFileAt(temp.fd(), String("MM000001.JPG"), picture(1000), &made), MediaWriteResult::Written);
    const MediaFileIdentity written = made.identity;
    ASSERT_GE(written.size, 0) << "the writer tells its file";
    struct Case {
        const char* what;
        void (*change)(MediaFileIdentity&);
    } cases[] = {
        {"another device", [](MediaFileIdentity& i) { i.dev ^= 1; }},
        {"another inode", [](MediaFileIdentity& i) { i.ino ^= 1; }},
        {"another change time", [](MediaFileIdentity& i) { i.changedNanos ^= 1; }},
        {"another second", [](MediaFileIdentity& i) { i.changedSeconds ^= 1; }},
        {"another size", [](MediaFileIdentity& i) { i.size ^= 1; }},
        {"another generation", [](MediaFileIdentity& i) { i.generation ^= 1; }},
        {"none", [](MediaFileIdentity& i) { i = {}; }},
    };
    const std::string path = dir / "MEDIA/TEMP/MM000001.JPG";
    const std::string kept = path + " is not the same file any more: it was changed or replaced since the program"
                                    " wrote or copied it";
    for (const Case& c : cases) {
        MediaFileIdentity other = written;
        c.change(other);
        std::string why;
        EXPECT_EQ(temp.removeFile("MM000001.JPG", why, &other), OpenMediaFolder::Removal::Kept) << c.what;
        EXPECT_EQ(why, kept) << c.what;
        EXPECT_TRUE(fs::exists(path)) << c.what;
    }
    EXPECT_EQ(identityOf(path), written) << "looking changes nothing of it";
    // Another content shows only once the file is moved aside and read there: it is put back
    // under its name, whole.
    MediaFileIdentity other = written;
    other.digest ^= 1;
    std::string why;
    EXPECT_EQ(temp.removeFile("MM000001.JPG", why, &other), OpenMediaFolder::Removal::Kept);
    EXPECT_EQ(why, kept);
    EXPECT_EQ(entries(dir / "MEDIA/TEMP"), std::vector<std::string>{"MM000001.JPG"});
    MediaFileIdentity back = identityOf(path);
    EXPECT_EQ(std::make_tuple(back.ino, back.size, back.digest), std::make_tuple(written.ino, written.size, written.digest));
    EXPECT_EQ(temp.removeFile("MM000001.JPG", why, &back), OpenMediaFolder::Removal::Removed);
    EXPECT_FALSE(fs::exists(path));
}

// Deleting takes only real files of the folder opened; a link, a folder or a name with a way out
// is refused and says what it is.
TEST(MediaFiles, RemoveFileTakesOnlyRealFilesInside) {
    TempFolder dir;
    fs::create_directories(dir / "MEDIA/TEMP/sub");
    std::string victim = dir.write("victim.jpg", "precious");
    dir.write("MEDIA/TEMP/a.jpg", "a");
    fs::create_symlink(victim, dir / "MEDIA/TEMP/link.jpg");
    OpenMediaFolder temp(String::fromUtf8(dir.path()), {"MEDIA", "TEMP"}, false);
    ASSERT_TRUE(temp.ok());
    const std::string at = dir / "MEDIA/TEMP/";
    struct Case {
        const char* name;
        OpenMediaFolder::Removal result;
        std::string why;
    } cases[] = {
        {"a.jpg", OpenMediaFolder::Removal::Removed, ""},
        {"a.jpg", OpenMediaFolder::Removal::Missing, ""},
        {"link.jpg", OpenMediaFolder::Removal::Refused, at + "link.jpg is a symbolic link, not a real file inside the media folder"},
        {"sub", OpenMediaFolder::Removal::Refused, at + "sub is a folder, not a real file inside the media folder"},
        {"../../victim.jpg", OpenMediaFolder::Removal::Refused, at + "../../victim.jpg is not one plain file name"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(temp.removeFile(c.name, why), c.result) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
    EXPECT_EQ(TempFolder::read(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(dir / "MEDIA/TEMP/link.jpg"));
    EXPECT_TRUE(fs::is_directory(dir / "MEDIA/TEMP/sub"));
}

// The start's sweep goes through no link: the unfinished files of a linked MEDIA or MEDIA/TEMP
// stay where the link leads, and the run log is told why.
TEST(MediaFiles, TheSweepGoesThroughNoLink) {
    for (bool tempLinked : {false, true}) {
        SCOPED_TRACE(tempLinked ? "MEDIA/TEMP a link" : "MEDIA a link");
        TempFolder dir, other;
        fs::create_directories(other / "TEMP");
        if (tempLinked) {
            fs::create_directory(dir / "MEDIA");
            fs::create_directory_symlink(other / "TEMP", dir / "MEDIA/TEMP");
        } else {
            fs::create_directory_symlink(other.path(), dir / "MEDIA");
        }
        EXPECT_TRUE(killedWhileWriting(4096, [&] {
            writeNewMediaFile(String::fromUtf8(other / "TEMP"), String("MM000001.JPG"), picture(65536));
        }));
        ASSERT_EQ(entries(other / "TEMP").size(), 1u);
        std::vector<std::string> refused;
        EXPECT_TRUE(removeMediaLeftovers(String::fromUtf8(dir.path()), refused).empty());
        std::string linked = tempLinked ? dir / "MEDIA/TEMP" : dir / "MEDIA";
        EXPECT_EQ(refused, std::vector<std::string>{"MEDIA FOLDER REFUSED: " + linked +
                                                    " is a symbolic link, not a real folder inside the working folder."
                                                    " The leftovers of interrupted writes there were not removed."});
        EXPECT_EQ(entries(other / "TEMP").size(), 1u) << "nothing is removed through a link";
    }
}

// A media folder behind a link is refused before anything there is read: the letter-case
// fallback lists only real folders (a linked MEDIA is never opened, even when its TEMP would be
// found as "temp"), while a real "media" and "temp" are still found for MEDIA/TEMP.
TEST(MediaFiles, ALinkedMediaFolderIsRefusedBeforeItIsListed) {
    for (bool tempLinked : {false, true}) {
        SCOPED_TRACE(tempLinked ? "MEDIA/TEMP a link" : "MEDIA a link");
        TempFolder dir, other;
        // Only a "temp" where TEMP is looked for, so that the fallback would list the folder.
        fs::create_directories(tempLinked ? other / "TEMP/temp" : other / "temp");
        if (tempLinked) {
            fs::create_directory(dir / "MEDIA");
            fs::create_directory_symlink(other / "TEMP", dir / "MEDIA/TEMP");
        } else {
            fs::create_directory_symlink(other.path(), dir / "MEDIA");
        }
        const std::string watched = tempLinked ? other / "TEMP" : other.path();
        int in = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(in, 0);
        ASSERT_GE(::inotify_add_watch(in, watched.c_str(), IN_OPEN | IN_ACCESS), 0);
        std::vector<std::string> steps{"MEDIA", "TEMP"};
        if (tempLinked) steps.push_back("TEMP");  // MEDIA/TEMP/TEMP: found only by listing the link's folder
        OpenMediaFolder folder(String::fromUtf8(dir.path()), steps, false);
        EXPECT_FALSE(folder.ok());
        EXPECT_EQ(folder.refusal(), (tempLinked ? dir / "MEDIA/TEMP" : dir / "MEDIA") +
                                        " is a symbolic link, not a real folder inside the working folder");
        char buf[4096];
        EXPECT_LE(::read(in, buf, sizeof buf), 0) << "the folder behind the link was opened";
        ::close(in);
    }
    TempFolder dir;
    fs::create_directories(dir / "media/temp");
    OpenMediaFolder found(String::fromUtf8(dir.path()), {"MEDIA", "TEMP"}, false);
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(found.path(), dir / "media/temp");
}

}  // namespace
}  // namespace stirpola
