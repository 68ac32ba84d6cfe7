// tests/app/gedcom/RX_media_save_test.cpp - a GEDCOM save whose picture cannot be moved: the file still names it, and the save's box says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/datafile/PF_data_file.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using vexomir::String;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

/// A working folder of the test's own, with its MEDIA/TEMP; the previous one put back at the end.
class RXMediaSave : public ::testing::Test {
protected:
    TempFolder work, files;
    String saved = FrameSettings::userdir();
    testing::RunLogCapture log;
    FileWindowServices services;
    RXMediaSave() {
        FrameSettings::userdir() = String::fromUtf8(work.path());
        fs::create_directories(work / "MEDIA/TEMP");
    }
    ~RXMediaSave() override { FrameSettings::userdir() = saved; }
};

// The picture of the load is gone from MEDIA/TEMP before the save: the source's OBJE block is
// written whole with the name the record holds, and the box names the picture as still in the
// temporary media folder.
TEST_F(RXMediaSave, APictureNotMovedIsStillNamedInTheGedcomFile) {
    PF pf(services);
    pf.loadFile(String::fromUtf8(files.write("pictures.ged", testing_support::gedcomWithPicture(600))));
    ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
    vexomir::IntArray ids = pf.persons->indexKeysToIntArray(PC::COMPUTERFILE);
    ASSERT_EQ(ids.length(), 1);
    std::string name = testing::text(pf.persons->get(ids[0])->user->get(rec::computerfile::user::FILE_NAME));
    ASSERT_EQ(name.rfind("TEMP/", 0), 0u) << name;
    ASSERT_TRUE(fs::remove(fs::path(work / "MEDIA") / name));

    std::string out = files / "export.ged";
    size_t boxes = services.shown().size();
    pf.saveFileAs(String::fromUtf8(out));
    ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
    Lines lines;
    std::ifstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    auto obje = std::find(lines.begin(), lines.end(), "1 OBJE");
    ASSERT_NE(obje, lines.end());
    EXPECT_EQ(Lines(obje, lines.end()), (Lines{"1 OBJE", "2 FORM jpg", "2 TITL Baptism", "2 FILE " + name,
                                               "2 NOTE Original File Name:", "3 CONT c:\\pics\\baptism.jpg",
                                               "0 TRLR"}));
    std::vector<std::string> shown;
    for (size_t i = boxes; i < services.shown().size(); ++i)
        if (services.shown()[i].title.toUtf8() == "File Save - Media Files") shown.push_back(services.shown()[i].text.toUtf8());
    EXPECT_EQ(shown, Lines{"Warning: These media files could not be copied into the media folder\n"
                           "and the saved Gedcom file still names them in the temporary media folder,\n"
                           "where the pictures this window's import wrote are deleted when the file is closed\n"
                           "unless a saved data file names them:\n" +
                           name + "\nThe run log says why.\n"});
    pf.closeFile();
}

// A source's picture saved in a native file and loaded from it: the native file keeps the
// picture's citation but not the source's list of its evidence, so the picture's own source is
// written as a record of its own and the export still carries the picture, twice in a row.
TEST_F(RXMediaSave, ASourcesPictureFromANativeFileIsExported) {
    std::string per = files / "pictures.per";
    {
        PF pf(services);
        pf.loadFile(String::fromUtf8(files.write("pictures.ged", testing_support::gedcomWithPicture(600))));
        ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
        pf.saveFileAs(String::fromUtf8(per));
        ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
        pf.closeFile();
    }
    PF pf(services);
    pf.loadFile(String::fromUtf8(per));
    ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
    vexomir::IntArray ids = pf.persons->indexKeysToIntArray(PC::COMPUTERFILE);
    ASSERT_EQ(ids.length(), 1);
    std::string name = testing::text(pf.persons->get(ids[0])->user->get(rec::computerfile::user::FILE_NAME));
    for (const char* out : {"first.ged", "second.ged"}) {
        SCOPED_TRACE(out);
        pf.saveFileAs(String::fromUtf8(files / out));
        ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
        Lines lines;
        std::ifstream in(files / out);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        auto obje = std::find(lines.begin(), lines.end(), "1 OBJE");
        ASSERT_NE(obje, lines.end());
        EXPECT_NE(std::find(obje, lines.end(), "2 TITL Baptism"), lines.end());
        EXPECT_NE(std::find(obje, lines.end(), "2 FILE " + name), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "1 TITL Register"), lines.end());
    }
    pf.closeFile();
}

}  // namespace
}  // namespace stirpola
