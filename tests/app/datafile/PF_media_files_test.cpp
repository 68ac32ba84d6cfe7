// tests/app/datafile/PF_media_files_test.cpp - the pictures of a GEDCOM load, its export and its close: never short under their names, never deleted through a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/datafile/PF_data_file.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/io/atomic_file_output.h"
#include "platform/sys/random_seed.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/app/services/cut_writes.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using testing::RunLogCapture;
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

class PFMediaFiles : public ::testing::Test {
protected:
    void SetUp() override {
        saved = FrameSettings::userdir();
        FrameSettings::userdir() = String::fromUtf8(work.path());
        fs::create_directories(work / "MEDIA/TEMP");
        vexomir::RandomSeed::setFixed(7);
        FileSettings::fewermsgs() = true;
    }
    void TearDown() override {
        FrameSettings::userdir() = saved;
        FileSettings::fewermsgs() = false;
    }
    String load(PF& pf, const std::string& path) {
        pf.loadFile(String::fromUtf8(path));
        return pf.getFileStatus();
    }
    TempFolder work, files;
    String saved;
    RunLogCapture log;
    FileWindowServices services;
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

}  // namespace
}  // namespace stirpola
