// tests/app/datafile/PF_media_files_test.cpp - the pictures of a GEDCOM load, its saves and its close: moved into MEDIA by either save, never short under their names, never deleted through a link.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/datafile/PF_data_file.h"
#include "app/edit/record_edits.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/io/atomic_file_output.h"
#include "platform/sys/random_seed.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/datafile/media_work_folder.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/app/services/cut_writes.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using testing::RunLogCapture;
using testing_support::FullDisk;
using testing_support::gedcomWithPicture;
using testing_support::killedWhileWriting;
using vexomir::String;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

/// The names in a folder that are not unfinished writes, sorted.
std::vector<std::string> finished(const fs::path& folder) {
    std::vector<std::string> v;
    if (!fs::is_directory(folder)) return v;
    for (auto& e : fs::directory_iterator(folder)) {
        std::string n = e.path().filename().string();
        if (e.is_regular_file() && !vexomir::AtomicFileOutputStream::isLeftoverName(n)) v.push_back(n);
    }
    std::sort(v.begin(), v.end());
    return v;
}

class PFMediaFiles : public testing::MediaWorkFolderTest {
protected:
    String load(PF& pf, const std::string& path) {
        pf.loadFile(String::fromUtf8(path));
        return pf.getFileStatus();
    }
    /// The file names of the store's computer-file records, in the store's order.
    static std::vector<std::string> mediaNames(PF& pf) {
        std::vector<std::string> v;
        vexomir::IntArray ids = pf.persons->indexKeysToIntArray(PC::COMPUTERFILE);
        for (int i = 0; i < ids.length(); ++i)
            v.push_back(testing::text(pf.persons->get(ids[i])->user->get(rec::computerfile::user::FILE_NAME)));
        return v;
    }
    /// The boxes titled "File Save - Media Files" shown since `from`.
    std::vector<std::string> mediaBoxes(size_t from = 0) const {
        std::vector<std::string> v;
        for (size_t i = from; i < services.shown().size(); ++i)
            if (services.shown()[i].title.toUtf8() == "File Save - Media Files") v.push_back(services.shown()[i].text.toUtf8());
        return v;
    }
    TempFolder files;
};

// A load killed while it writes its picture (the first 16 KB of 60 KB written) leaves no short
// picture under a name of MEDIA/TEMP; a whole load gives the picture its name.
TEST_F(PFMediaFiles, ALoadCutShortLeavesNoShortPicture) {
    std::string ged = files.write("pictures.ged", gedcomWithPicture(60000));
    EXPECT_TRUE(killedWhileWriting(16384, [&] {
        PF pf(services);
        pf.loadFile(String::fromUtf8(ged));
    }));
    EXPECT_EQ(finished(work / "MEDIA/TEMP"), std::vector<std::string>{}) << "no picture looks finished";

    PF pf(services);
    ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
    std::vector<std::string> pictures = finished(work / "MEDIA/TEMP");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(fs::file_size(work / ("MEDIA/TEMP/" + pictures[0])), 60000u);
    pf.closeFile();
    EXPECT_EQ(finished(work / "MEDIA/TEMP"), std::vector<std::string>{}) << "the close takes the temporary picture";
}

// An export killed during its picture copy leaves no short picture under a name of MEDIA; the
// temporary picture it copies from stays whole.
TEST_F(PFMediaFiles, AnExportCutShortLeavesNoShortPicture) {
    std::string ged = files.write("pictures.ged", gedcomWithPicture(60000));
    PF pf(services);
    ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
    std::vector<std::string> temp = finished(work / "MEDIA/TEMP");
    ASSERT_EQ(temp.size(), 1u);
    std::string out = files / "export.ged";
    EXPECT_TRUE(killedWhileWriting(16384, [&] { pf.saveFileAs(String::fromUtf8(out)); }));
    EXPECT_EQ(finished(work / "MEDIA"), std::vector<std::string>{}) << "no copy looks finished";
    EXPECT_EQ(fs::file_size(work / ("MEDIA/TEMP/" + temp[0])), 60000u);
    EXPECT_FALSE(fs::exists(out));

    pf.saveFileAs(String::fromUtf8(out));
    ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
    std::vector<std::string> copied = finished(work / "MEDIA");
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(fs::file_size(work / ("MEDIA/" + copied[0])), 60000u);
    EXPECT_NE(TempFolder::read(out).find("2 FILE " + copied[0] + "\n"), std::string::npos);
}

// A MEDIA/TEMP that became a link while the file was open: the close deletes nothing where it
// leads, and the run log says why.
TEST_F(PFMediaFiles, TheCloseDeletesNothingThroughALinkedTempFolder) {
    std::string ged = files.write("pictures.ged", gedcomWithPicture(3000));
    PF pf(services);
    ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
    std::vector<std::string> pictures = finished(work / "MEDIA/TEMP");
    ASSERT_EQ(pictures.size(), 1u);
    fs::rename(work / "MEDIA/TEMP", files / "OTHER");
    fs::create_directory_symlink(files / "OTHER", work / "MEDIA/TEMP");
    pf.closeFile();
    EXPECT_EQ(finished(files / "OTHER"), pictures) << "nothing is deleted through a link";
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "MEDIA FOLDER REFUSED: " + work / "MEDIA/TEMP" +
                            " is a symbolic link, not a real folder inside the working folder."
                            " The 1 temporary media file(s) of this file were not deleted."),
              log.lines.end())
        << ::testing::PrintToString(log.lines);
}

// A GEDCOM file with a BLOB picture saved as a native file: the save moves the picture into MEDIA
// under a permanent name that the saved record names, so the close deletes nothing the file
// needs; the file reloads with its picture, and saving and closing it again, twice, keeps it.
TEST_F(PFMediaFiles, HostileBlobFileSavedNativelyKeepsItsPictureAfterTheClose) {
    std::string ged = files.write("blob.ged", gedcomWithPicture(60000));
    std::string per = files / "blob.per";
    {
        PF pf(services);
        ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
        ASSERT_EQ(finished(work / "MEDIA/TEMP").size(), 1u);
        pf.saveFileAs(String::fromUtf8(per));
        ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
        std::vector<std::string> moved = finished(work / "MEDIA");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(fs::file_size(work / ("MEDIA/" + moved[0])), 60000u);
        EXPECT_EQ(finished(work / "MEDIA/TEMP"), std::vector<std::string>{}) << "moved, not copied";
        EXPECT_EQ(mediaNames(pf), moved) << "the record names the permanent picture";
        EXPECT_FALSE(pf.persons->isChanged()) << "the saved file holds the new name";
        pf.saveFile(false);
        EXPECT_EQ(finished(work / "MEDIA"), moved) << "a second save copies nothing";
        pf.closeFile();
        EXPECT_EQ(finished(work / "MEDIA"), moved) << "the close deletes nothing the file names";
    }
    std::vector<std::string> picture = finished(work / "MEDIA");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PF back(services);
        ASSERT_EQ(load(back, per).toUtf8(), "OK");
        EXPECT_EQ(mediaNames(back), picture);
        back.saveFileAs(String::fromUtf8(files / "again.per"));
        EXPECT_EQ(back.getFileStatus().toUtf8(), "OK");
        back.closeFile();
        EXPECT_EQ(finished(work / "MEDIA"), picture);
        EXPECT_EQ(fs::file_size(work / ("MEDIA/" + picture[0])), 60000u);
        per = files / "again.per";
    }
    EXPECT_TRUE(mediaBoxes().empty());
}

// The export moves the picture too: once the copy is whole nothing is left in MEDIA/TEMP, and a
// second export of the same store copies nothing more.
TEST_F(PFMediaFiles, AnExportLeavesNoTemporaryPictureBehind) {
    std::string ged = files.write("blob.ged", gedcomWithPicture(30000));
    PF pf(services);
    ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
    for (const char* out : {"one.ged", "two.ged"}) {
        SCOPED_TRACE(out);
        pf.saveFileAs(String::fromUtf8(files / out));
        ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
        EXPECT_EQ(finished(work / "MEDIA/TEMP"), std::vector<std::string>{});
        std::vector<std::string> moved = finished(work / "MEDIA");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(mediaNames(pf), moved);
        EXPECT_NE(TempFolder::read(files / out).find("2 FILE " + moved[0] + "\n"), std::string::npos);
    }
}

// Two computer-file records naming one temporary picture: the native save copies it once and
// gives both the same name.
TEST_F(PFMediaFiles, APictureNamedByTwoRecordsIsCopiedOnce) {
    std::string ged = files.write("blob.ged", gedcomWithPicture(5000));
    PF pf(services);
    ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
    std::vector<std::string> names = mediaNames(pf);
    ASSERT_EQ(names.size(), 1u);
    Ref<PA> second = RecordEdits(*pf.persons, nullptr).create(PC::COMPUTERFILE);
    ASSERT_TRUE(second);
    second->user->set(rec::computerfile::user::FILE_NAME, String::fromUtf8(names[0]).toCharArray());
    pf.saveFileAs(String::fromUtf8(files / "two.per"));
    ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
    std::vector<std::string> moved = finished(work / "MEDIA");
    ASSERT_EQ(moved.size(), 1u) << "one copy";
    EXPECT_EQ(mediaNames(pf), (std::vector<std::string>{moved[0], moved[0]}));
    EXPECT_EQ(finished(work / "MEDIA/TEMP"), std::vector<std::string>{});
    pf.closeFile();
    EXPECT_EQ(finished(work / "MEDIA"), moved);
}

// A picture the native save cannot move (the disk fills during the copy, the picture is gone, the
// picture is a link, MEDIA/TEMP or MEDIA became a link): the record and the temporary file stay as
// they were, nothing is read or written through a link, the file is saved naming the picture, and
// the box names it and says what that means.
TEST_F(PFMediaFiles, AFailedMoveLeavesRecordAndPictureAndTheSaveStillWrites) {
    const fs::path moved = files / "moved";
    auto linkFolder = [moved](const fs::path& folder) {
        fs::rename(folder, moved);
        fs::create_directory_symlink(moved, folder);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path& picture)> shape;
        bool fullDisk;
    } cases[] = {
        {"disk full", [](const fs::path&) {}, true},
        {"picture gone", [](const fs::path& p) { fs::remove(p); }, false},
        {"picture a link",
         [this](const fs::path& p) {
             fs::remove(p);
             fs::create_symlink(files.write("outside.jpg", "outside"), p);
         },
         false},
        {"MEDIA/TEMP a link", [&](const fs::path&) { linkFolder(work / "MEDIA/TEMP"); }, false},
        {"MEDIA a link", [&](const fs::path&) { linkFolder(work / "MEDIA"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PF pf(services);
        ASSERT_EQ(load(pf, files.write("blob.ged", gedcomWithPicture(60000))).toUtf8(), "OK");
        std::vector<std::string> before = mediaNames(pf);
        ASSERT_EQ(before.size(), 1u);
        fs::path picture = work / ("MEDIA/" + before[0]);
        c.shape(picture);
        auto state = [&] { return fs::is_symlink(picture) ? "link" : fs::exists(picture) ? std::to_string(fs::file_size(picture)) : "gone"; };
        std::string was = state();
        size_t boxes = services.shown().size();
        std::string per = files / "failed.per";
        {
            std::optional<FullDisk> full;
            if (c.fullDisk) full.emplace(16384);
            pf.saveFileAs(String::fromUtf8(per));
        }
        EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK") << "the save still writes";
        EXPECT_EQ(mediaNames(pf), before) << "the record keeps its name";
        EXPECT_EQ(state(), was) << "the temporary file is as it was";
        EXPECT_EQ(finished(work / "MEDIA"), std::vector<std::string>{}) << "no copy, whole or part";
        EXPECT_NE(TempFolder::read(per).size(), 0u);
        EXPECT_EQ(mediaBoxes(boxes),
                  std::vector<std::string>{"Warning: These media files could not be copied into the media folder\n"
                                           "and the saved file still names them in the temporary media folder,\n"
                                           "where they are kept when the file is closed:\n" +
                                           before[0] + "\nThe run log says why.\n"});
        pf.closeFile();
        EXPECT_EQ(state(), was) << "the close keeps the picture the saved file names";
        if (fs::exists(moved)) {
            std::vector<std::string> kept;
            for (auto& e : fs::recursive_directory_iterator(moved))
                if (e.is_regular_file()) kept.push_back(e.path().filename().string());
            EXPECT_EQ(kept, std::vector<std::string>{picture.filename().string()}) << "the close deletes nothing through a link";
            fs::remove(fs::is_symlink(work / "MEDIA") ? work / "MEDIA" : work / "MEDIA/TEMP");
            fs::remove_all(moved);
        }
        fs::remove(per);
        fs::remove_all(work / "MEDIA/TEMP");
        fs::create_directories(work / "MEDIA/TEMP");
    }
    EXPECT_EQ(TempFolder::read(files / "outside.jpg"), "outside");
}

// Names a native file or an editor may have put in a record that lead out of MEDIA/TEMP: the
// native save reads, writes and deletes nothing outside, keeps the names, and lists them.
TEST_F(PFMediaFiles, HostileNamesAreNeitherMovedNorDeletedOutsideTheTempFolder) {
    files.write("outside.jpg", "outside");
    fs::create_directories(work / "MEDIA/TEMP/sub");
    std::ofstream(work / "MEDIA/TEMP/sub/x.jpg") << "x";
    std::string rel = fs::relative(files / "outside.jpg", work / "MEDIA/TEMP").string();
    const std::vector<std::string> names{"TEMP/" + rel, "TEMP\\..\\..\\outside.jpg", "TEMP/sub/x.jpg", "TEMP/..",
                                         "TEMP/" + files / "outside.jpg"};
    PF pf(services);
    ASSERT_EQ(load(pf, files.write("blob.ged", gedcomWithPicture(3000))).toUtf8(), "OK");
    vexomir::IntArray ids = pf.persons->indexKeysToIntArray(PC::COMPUTERFILE);
    ASSERT_EQ(ids.length(), 1);
    pf.persons->get(ids[0])->user->set(rec::computerfile::user::FILE_NAME, String::fromUtf8(names[0]).toCharArray());
    for (size_t i = 1; i < names.size(); ++i) {
        Ref<PA> f = RecordEdits(*pf.persons, nullptr).create(PC::COMPUTERFILE);
        f->user->set(rec::computerfile::user::FILE_NAME, String::fromUtf8(names[i]).toCharArray());
    }
    pf.saveFileAs(String::fromUtf8(files / "names.per"));
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
    EXPECT_EQ(mediaNames(pf), names);
    EXPECT_EQ(finished(work / "MEDIA"), std::vector<std::string>{});
    std::vector<std::string> box = mediaBoxes();
    ASSERT_EQ(box.size(), 1u);
    for (const std::string& n : names) EXPECT_NE(box[0].find(n + "\n"), std::string::npos) << n;
    pf.closeFile();
    EXPECT_EQ(TempFolder::read(files / "outside.jpg"), "outside");
    EXPECT_TRUE(fs::exists(work / "MEDIA/TEMP/sub/x.jpg"));
}

// A picture that a saved or a loaded file names outlives every close: a native save whose move
// met a full disk names it in MEDIA/TEMP, and neither that window's close nor the close of the
// native file loaded back deletes it; a later save that can move it does, and the close then
// leaves MEDIA/TEMP empty. A close without a save still takes the import's picture.
TEST_F(PFMediaFiles, APictureASavedOrLoadedFileNamesOutlivesEveryClose) {
    std::string ged = files.write("blob.ged", gedcomWithPicture(60000));
    std::string per = files / "kept.per";
    std::vector<std::string> temp;
    {
        PF pf(services);
        ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
        temp = finished(work / "MEDIA/TEMP");
        ASSERT_EQ(temp.size(), 1u);
        {
            FullDisk full(16384);
            pf.saveFileAs(String::fromUtf8(per));
        }
        ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
        ASSERT_EQ(mediaNames(pf), std::vector<std::string>{"TEMP/" + temp[0]});
        pf.closeFile();
        EXPECT_EQ(finished(work / "MEDIA/TEMP"), temp) << "the saved file names it";
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PF back(services);
        ASSERT_EQ(load(back, per).toUtf8(), "OK");
        EXPECT_EQ(mediaNames(back), std::vector<std::string>{"TEMP/" + temp[0]});
        back.closeFile();
        EXPECT_EQ(finished(work / "MEDIA/TEMP"), temp) << "the loaded file names it";
        EXPECT_EQ(fs::file_size(work / ("MEDIA/TEMP/" + temp[0])), 60000u);
    }
    {
        PF back(services);
        ASSERT_EQ(load(back, per).toUtf8(), "OK");
        back.saveFileAs(String::fromUtf8(files / "moved.per"));
        ASSERT_EQ(back.getFileStatus().toUtf8(), "OK");
        back.closeFile();
        EXPECT_EQ(finished(work / "MEDIA/TEMP"), std::vector<std::string>{});
        std::vector<std::string> moved = finished(work / "MEDIA");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(fs::file_size(work / ("MEDIA/" + moved[0])), 60000u);
    }
    {
        PF pf(services);
        ASSERT_EQ(load(pf, ged).toUtf8(), "OK");
        ASSERT_EQ(finished(work / "MEDIA/TEMP").size(), 1u);
        pf.closeFile();
        EXPECT_EQ(finished(work / "MEDIA/TEMP"), std::vector<std::string>{}) << "no save: the import's picture goes";
    }
}

// A record naming a fifo (or another special file) in MEDIA/TEMP: neither the native save nor the
// export waits on it; both refuse it as they refuse a link, list it in the box, and the fifo stays.
TEST_F(PFMediaFiles, NoSaveWaitsOnAFifoInTheTempFolder) {
    const fs::path fifo = work / "MEDIA/TEMP/fifo.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ::mknod((work / "MEDIA/TEMP/sock.jpg").c_str(), S_IFSOCK | 0644, 0);
    PF pf(services);
    ASSERT_EQ(load(pf, files.write("blob.ged", gedcomWithPicture(3000))).toUtf8(), "OK");
    vexomir::IntArray ids = pf.persons->indexKeysToIntArray(PC::COMPUTERFILE);
    ASSERT_EQ(ids.length(), 1);
    pf.persons->get(ids[0])->user->set(rec::computerfile::user::FILE_NAME, String("TEMP/fifo.jpg").toCharArray());
    for (const char* out : {"fifo.per", "fifo.ged"}) {
        SCOPED_TRACE(out);
        size_t boxes = services.shown().size();
        // Should the save wait on the fifo, a writer comes after five seconds and lets it go on.
        std::atomic<bool> done{false}, released{false};
        std::thread watchdog([&] {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() < until) continue;
                int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    released = true;
                    ::close(fd);
                }
            }
        });
        pf.saveFileAs(String::fromUtf8(files / out));
        done = true;
        watchdog.join();
        EXPECT_FALSE(released) << "the save waited on the fifo";
        EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
        EXPECT_EQ(mediaNames(pf), std::vector<std::string>{"TEMP/fifo.jpg"});
        std::vector<std::string> box = mediaBoxes(boxes);
        ASSERT_EQ(box.size(), 1u);
        EXPECT_NE(box[0].find("\nTEMP/fifo.jpg\n"), std::string::npos) << box[0];
    }
    EXPECT_EQ(finished(work / "MEDIA"), std::vector<std::string>{});
    pf.closeFile();
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A native file whose record names "TEMP/a" + a byte that is not UTF-8 + ".jpg": the name read
// holds U+FFFD, so it names no one file exactly. With that file and its look-alike (U+FFFD in
// UTF-8) both in MEDIA/TEMP, neither save moves either of them, the box lists the name, and
// neither the save nor any close deletes anything.
TEST_F(PFMediaFiles, ANameThatIsNotUtf8ReachesNoLookAlike) {
    const std::string raw = "a\xff.jpg", lookAlike = "a\xef\xbf\xbd.jpg";
    std::ofstream(work / ("MEDIA/TEMP/" + raw)) << "the file the record meant";
    std::ofstream(work / ("MEDIA/TEMP/" + lookAlike)) << "another file";
    std::string per = files / "names.per";
    {
        PF pf(services);
        ASSERT_EQ(load(pf, files.write("blob.ged", gedcomWithPicture(3000))).toUtf8(), "OK");
        vexomir::IntArray ids = pf.persons->indexKeysToIntArray(PC::COMPUTERFILE);
        ASSERT_EQ(ids.length(), 1);
        pf.persons->get(ids[0])->user->set(rec::computerfile::user::FILE_NAME, String("TEMP/aQQQ.jpg").toCharArray());
        FileSettings::compress() = false;
        pf.saveFileAs(String::fromUtf8(per));
        FileSettings::compress() = true;
        ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
        pf.closeFile();
    }
    std::string text = TempFolder::read(per);
    size_t at = text.find("TEMP/aQQQ.jpg");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 6, 3, "\xff");
    std::ofstream(per, std::ios::binary | std::ios::trunc) << text;
    const std::string named = "TEMP/a\xef\xbf\xbd.jpg";  // the name as read, U+FFFD in UTF-8
    for (const char* out : {"out.per", "out.ged"}) {
        SCOPED_TRACE(out);
        PF pf(services);
        ASSERT_EQ(load(pf, per).toUtf8(), "OK");
        ASSERT_EQ(mediaNames(pf), std::vector<std::string>{named});
        size_t boxes = services.shown().size();
        pf.saveFileAs(String::fromUtf8(files / out));
        EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
        EXPECT_EQ(mediaNames(pf), std::vector<std::string>{named});
        std::vector<std::string> box = mediaBoxes(boxes);
        ASSERT_EQ(box.size(), 1u);
        EXPECT_NE(box[0].find("\n" + named + "\n"), std::string::npos) << box[0];
        pf.closeFile();
        EXPECT_EQ(finished(work / "MEDIA"), std::vector<std::string>{});
        EXPECT_EQ(TempFolder::read(work / ("MEDIA/TEMP/" + raw)), "the file the record meant");
        EXPECT_EQ(TempFolder::read(work / ("MEDIA/TEMP/" + lookAlike)), "another file");
    }
}

}  // namespace
}  // namespace stirpola
