// tests/app/datafile/PF_media_races_test.cpp - another file put at a picture's MEDIA/TEMP name while a save moves it or the close deletes it: never deleted, never copied as if it were the picture, named in the run log.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/datafile/PF_data_file.h"
#include "app/model/open_media_folder.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/sys/random_seed.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/datafile/media_work_folder.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using testing::RunLogCapture;
using testing_support::gedcomWithPicture;
using vexomir::String;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Longer than one block of the copy, so that a change after its first block falls in the middle.
constexpr size_t PICTURE = 30000;

/// Every name in a folder (hidden ones too), sorted.
Lines entries(const fs::path& folder) {
    Lines v;
    if (!fs::is_directory(folder)) return v;
    for (auto& e : fs::directory_iterator(folder)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

/// The plain files of a folder, sorted (what a copy leaves in MEDIA).
Lines files(const fs::path& folder) {
    Lines v;
    for (auto& e : fs::directory_iterator(folder))
        if (fs::symlink_status(e.path()).type() == fs::file_type::regular) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

bool sameFolder(int dirfd, const fs::path& folder) {
    struct stat a, b;
    return ::fstat(dirfd, &a) == 0 && ::stat(folder.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// What another program does to the name of the picture, through the open folder.
struct Change {
    const char* what;
    void (*apply)(int dirfd, const std::string& name, const std::string& victim);
    /// The entry now under the name is what the change left there.
    bool (*holds)(const fs::path& path, const std::string& victim);
};

const std::string OTHER(PICTURE, 'Z');  // the size of the picture, every byte another

void renameOver(int dirfd, const char* from, const std::string& name) {
    ASSERT_EQ(::renameat(dirfd, from, dirfd, name.c_str()), 0) << std::strerror(errno);
}

bool holdsOther(const fs::path& p, const std::string&) {
    return fs::symlink_status(p).type() == fs::file_type::regular && TempFolder::read(p.string()) == OTHER;
}

const Change CHANGES[] = {
    {"a file of the same size renamed over it",
     [](int dirfd, const std::string& name, const std::string&) {
         int fd = ::openat(dirfd, ".incoming", O_WRONLY | O_CREAT | O_EXCL, 0644);
         ASSERT_EQ(::write(fd, OTHER.data(), OTHER.size()), static_cast<ssize_t>(OTHER.size()));
         ::close(fd);
         renameOver(dirfd, ".incoming", name);
     },
     holdsOther},
    {"rewritten in place",
     [](int dirfd, const std::string& name, const std::string&) {
         int fd = ::openat(dirfd, name.c_str(), O_WRONLY);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::pwrite(fd, OTHER.data(), OTHER.size(), 0), static_cast<ssize_t>(OTHER.size()));
         ::close(fd);
     },
     holdsOther},
    {"a link renamed over it",
     [](int dirfd, const std::string& name, const std::string& victim) {
         ASSERT_EQ(::symlinkat(victim.c_str(), dirfd, ".link"), 0);
         renameOver(dirfd, ".link", name);
     },
     [](const fs::path& p, const std::string& victim) {
         return fs::is_symlink(p) && fs::read_symlink(p) == victim && TempFolder::read(victim) == "precious";
     }},
    {"a fifo renamed over it",
     [](int dirfd, const std::string& name, const std::string&) {
         ASSERT_EQ(::mkfifoat(dirfd, ".fifo", 0644), 0);
         renameOver(dirfd, ".fifo", name);
     },
     [](const fs::path& p, const std::string&) { return fs::symlink_status(p).type() == fs::file_type::fifo; }},
};

/// A working folder of the test's own with a GEDCOM file whose load writes one picture into
/// MEDIA/TEMP; a watcher that makes one change to that picture's name at one moment.
class PFMediaRaces : public testing::MediaWorkFolderTest {
protected:
    void SetUp() override {
        MediaWorkFolderTest::SetUp();
        ged = data.write("picture.ged", gedcomWithPicture(PICTURE));
        victim = data.write("victim.jpg", "precious");
    }
    void TearDown() override {
        setMediaMomentWatcher({});
        MediaWorkFolderTest::TearDown();
    }
    /// An empty media folder and run log, then the picture file loaded: the picture's name in
    /// MEDIA/TEMP.
    std::string load(PF& pf) {
        fs::remove_all(media());
        fs::create_directories(temp());
        log.lines.clear();
        pf.loadFile(String::fromUtf8(ged));
        EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
        Lines names = entries(temp());
        EXPECT_EQ(names.size(), 1u);
        return names.empty() ? std::string() : names[0];
    }
    /// At `moment` of the picture `name` of MEDIA/TEMP (not of a copy in MEDIA), once: `act`.
    void at(MediaMoment moment, const std::string& name, std::function<void(int, const std::string&)> act) {
        auto done = std::make_shared<bool>(false);
        fs::path folder = temp();
        setMediaMomentWatcher([=](MediaMoment m, int dirfd, const std::string& n, const std::string& aside) {
            if (m != moment || n != name || *done || !sameFolder(dirfd, folder)) return;
            *done = true;
            act(dirfd, aside);
        });
    }
    std::string recordName(PF& pf) {
        vexomir::IntArray ids = pf.persons->indexKeysToIntArray(PC::COMPUTERFILE);
        return ids.length() == 1 ? testing::text(pf.persons->get(ids[0])->user->get(rec::computerfile::user::FILE_NAME))
                                 : std::string("<not one record>");
    }
    /// The run log's lines that begin "MEDIA FILE NOT DELETED: " and the path.
    Lines notDeleted(const fs::path& path) const {
        Lines v;
        for (const std::string& l : log.lines)
            if (l.rfind("MEDIA FILE NOT DELETED: " + path.string(), 0) == 0) v.push_back(l);
        return v;
    }
    /// The boxes titled "File Save - Media Files" shown since `from`.
    size_t mediaBoxes(size_t from) const {
        size_t n = 0;
        for (size_t i = from; i < services.shown().size(); ++i)
            n += services.shown()[i].title.toUtf8() == "File Save - Media Files";
        return n;
    }
    fs::path temp() const { return fs::path(work.path()) / "MEDIA" / "TEMP"; }
    fs::path media() const { return fs::path(work.path()) / "MEDIA"; }

    TempFolder data;
    std::string ged, victim;
};

// Either save moves the import's picture: copied into MEDIA, then the name in MEDIA/TEMP removed,
// but only while it is the very file copied, unchanged. Another file put at the name (or the
// picture rewritten) once the copy has opened the picture, after its first block, or between the
// removal's check and its delete is never deleted, and no copy is left in MEDIA as if it were the
// picture: the record keeps the temporary name, the save's box lists it, the run log names the
// file kept, and the close afterwards deletes it neither. A rewrite before anything is read is
// what the copy reads: the picture so rewritten is moved whole.
TEST_F(PFMediaRaces, ASaveNeverDeletesAFilePutAtThePicturesName) {
    struct Moment {
        const char* what;
        MediaMoment moment;
    } moments[] = {{"before the copy", MediaMoment::CopyOpened},
                   {"during the copy", MediaMoment::CopyRead},
                   {"between the check and the delete", MediaMoment::Checked}};
    for (const char* out : {"saved.per", "saved.ged"}) {
        for (const Moment& m : moments) {
            for (const Change& c : CHANGES) {
                SCOPED_TRACE(std::string(out) + ", " + m.what + ", " + c.what);
                const size_t boxes = services.shown().size();
                PF pf(services);
                std::string name = load(pf);
                const fs::path path = temp() / name;
                at(m.moment, name, [&](int dirfd, const std::string&) { c.apply(dirfd, name, victim); });
                pf.saveFileAs(String::fromUtf8(data / out));
                EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK") << "the data file is written all the same";
                const bool moved = m.moment == MediaMoment::CopyOpened && std::string(c.what) == "rewritten in place";
                if (moved) {
                    EXPECT_EQ(entries(temp()), Lines{});
                    Lines copies = files(media());
                    ASSERT_EQ(copies.size(), 1u);
                    EXPECT_EQ(TempFolder::read((media() / copies[0]).string()), OTHER);
                    EXPECT_EQ(recordName(pf), copies[0]);
                    EXPECT_EQ(notDeleted(path), Lines{});
                } else {
                    EXPECT_TRUE(c.holds(path, victim)) << "the file put there stays";
                    EXPECT_EQ(entries(temp()), Lines{name}) << "nothing left aside";
                    EXPECT_EQ(files(media()), Lines{}) << "no copy of what is not the picture";
                    EXPECT_EQ(recordName(pf), "TEMP/" + name);
                    EXPECT_EQ(mediaBoxes(boxes), 1u) << "the box names the picture";
                    EXPECT_EQ(notDeleted(path).size(), 1u) << ::testing::PrintToString(log.lines);
                }
                setMediaMomentWatcher({});
                pf.closeFile();
                if (!moved) {
                    EXPECT_TRUE(c.holds(path, victim)) << "nor does the close delete it";
                }
            }
        }
    }
}

// With nothing put at the name, both saves move the picture at every moment watched: the copy
// holds it, MEDIA/TEMP is empty, the record names the copy, and the run log keeps nothing.
TEST_F(PFMediaRaces, ASaveUntouchedMovesThePicture) {
    for (const char* out : {"saved.per", "saved.ged"}) {
        SCOPED_TRACE(out);
        PF pf(services);
        std::string name = load(pf);
        const std::string picture = TempFolder::read((temp() / name).string());
        int seen = 0;
        setMediaMomentWatcher([&](MediaMoment, int, const std::string&, const std::string&) { ++seen; });
        pf.saveFileAs(String::fromUtf8(data / out));
        EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
        EXPECT_EQ(seen, 4) << "opened, first block read, checked, moved aside";
        EXPECT_EQ(entries(temp()), Lines{});
        Lines copies = files(media());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(TempFolder::read((media() / copies[0]).string()), picture);
        EXPECT_EQ(recordName(pf), copies[0]);
        EXPECT_EQ(notDeleted(temp() / name), Lines{});
        setMediaMomentWatcher({});
        pf.closeFile();
    }
}

// The close deletes the import's picture only while it is the very file the import wrote: another
// file put at its name (or the picture rewritten) before the close or between the close's check
// and its delete stays, and the run log names it.
TEST_F(PFMediaRaces, TheCloseNeverDeletesAFilePutAtThePicturesName) {
    for (bool during : {false, true}) {
        for (const Change& c : CHANGES) {
            SCOPED_TRACE(std::string(during ? "between the check and the delete, " : "before the close, ") + c.what);
            PF pf(services);
            std::string name = load(pf);
            const fs::path path = temp() / name;
            auto change = [&](int dirfd, const std::string&) { c.apply(dirfd, name, victim); };
            if (during) {
                at(MediaMoment::Checked, name, change);
            } else {
                int dirfd = ::open(temp().c_str(), O_RDONLY | O_DIRECTORY);
                change(dirfd, std::string());
                ::close(dirfd);
            }
            pf.closeFile();
            EXPECT_TRUE(c.holds(path, victim));
            EXPECT_EQ(entries(temp()), Lines{name}) << "nothing left aside";
            EXPECT_EQ(notDeleted(path).size(), 1u) << ::testing::PrintToString(log.lines);
        }
    }
    // Untouched, it goes.
    PF pf(services);
    std::string name = load(pf);
    pf.closeFile();
    EXPECT_EQ(entries(temp()), Lines{});
    EXPECT_EQ(notDeleted(temp() / name), Lines{});
}

// What a removal moved aside and found not to be the file meant goes back under its name; when
// another file has taken the name meanwhile, neither is replaced: what was moved aside stays under
// the name aside, which the run log gives. So for the save and for the close.
TEST_F(PFMediaRaces, AFileMovedAsideNeverReplacesOneThatTookItsName) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "the save" : "the close");
        PF pf(services);
        std::string name = load(pf);
        const fs::path path = temp() / name;
        std::string aside;
        at(MediaMoment::MovedAside, name, [&](int dirfd, const std::string& a) {
            aside = a;
            int fd = ::openat(dirfd, a.c_str(), O_WRONLY);  // what was moved aside changed
            ASSERT_EQ(::pwrite(fd, OTHER.data(), OTHER.size(), 0), static_cast<ssize_t>(OTHER.size()));
            ::close(fd);
            fd = ::openat(dirfd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);  // and a new file named so
            ASSERT_EQ(::write(fd, "new", 3), 3);
            ::close(fd);
        });
        if (save) {
            pf.saveFileAs(String::fromUtf8(data / "saved.per"));
            setMediaMomentWatcher({});
        }
        pf.closeFile();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(TempFolder::read(path.string()), "new");
        EXPECT_EQ(TempFolder::read((temp() / aside).string()), OTHER);
        EXPECT_EQ(entries(temp()), (Lines{aside, name}));
        Lines kept = notDeleted(path);
        ASSERT_FALSE(kept.empty()) << ::testing::PrintToString(log.lines);
        EXPECT_NE(kept[0].find("it is kept as " + (temp() / aside).string() +
                               ", since another file has taken its name meanwhile"),
                  std::string::npos)
            << kept[0];
        if (save) {
            EXPECT_EQ(files(media()), Lines{});
        }
    }
}

}  // namespace
}  // namespace stirpola
