// tests/app/reports/generators/media_folder_reports_test.cpp - the reports that read the media folder (RPT012, RPT584) read no linked one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/reports/generators/PR_file_reports.h"
#include "app/reports/generators/QG_evidence_reports.h"
#include "app/services/frame_services.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {
namespace {

using Lines = std::vector<std::string>;
using vexomir::String;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

/// The lines after the three header lines.
Lines afterHeader(const Lines& l) { return l.size() < 3 ? Lines{} : Lines(l.begin() + 3, l.end()); }

// A MEDIA (or a lower-case "media") that is a link to another folder is reported as refused, as
// the loads refuse it: RPT012 lists none of the files it leads to and RPT584 looks at none; a
// real MEDIA holding a linked TEMP is still listed, the link named and not followed.
TEST(MediaFolderReports, ALinkedMediaFolderIsRefused) {
    for (const char* name : {"MEDIA", "media"}) {
        SCOPED_TRACE(name);
        TempFolder work, other;
        std::ofstream(other / "photo.jpg") << std::string(512, 'p');
        fs::create_directory_symlink(other.path(), work / name);
        String saved = FrameSettings::userdir();
        FrameSettings::userdir() = String::fromUtf8(work.path());
        testing::Store s;
        auto f = s.make(PC::COMPUTERFILE, 42);
        testing::Store::setUser(*f, rec::computerfile::user::FILE_NAME, "photo.jpg");
        PR pr(nullptr);
        QG qg(nullptr);
        Lines listing = s.run(pr, "RPT012", nullptr);
        Lines sizes = s.run(qg, "RPT584", nullptr);
        FrameSettings::userdir() = saved;

        const std::string refused = "MEDIA FOLDER REFUSED: " + work / name +
                                    " is a symbolic link, not a real folder inside the working folder.";
        EXPECT_EQ(afterHeader(listing), (Lines{refused + " Its files were not listed."}));
        Lines body = afterHeader(sizes);
        ASSERT_GE(body.size(), 3u);
        EXPECT_EQ(body[0], refused + " No media file was looked at.");
        EXPECT_EQ(body[1], "0-9,999:");
        EXPECT_EQ(body[2], "(none referenced)");
        for (const std::string& l : sizes) EXPECT_EQ(l.find("photo.jpg"), std::string::npos) << l;
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), "Total byte count:  0"), sizes.end());
    }

    TempFolder work, other;
    fs::create_directory(work / "MEDIA");
    std::ofstream(work / "MEDIA/a.jpg") << "aaa";
    std::ofstream(other / "photo.jpg") << "p";
    fs::create_directory_symlink(other.path(), work / "MEDIA/TEMP");
    String saved = FrameSettings::userdir();
    FrameSettings::userdir() = String::fromUtf8(work.path());
    testing::Store s;
    PR pr(nullptr);
    Lines listing = s.run(pr, "RPT012", nullptr);
    FrameSettings::userdir() = saved;
    Lines body = afterHeader(listing);
    ASSERT_GE(body.size(), 4u);
    EXPECT_EQ(Lines(body.begin(), body.begin() + 4),
              (Lines{"TEMP  (link, not followed)", "a.jpg  (3 bytes)", "", "Number listed:  1"}));
}

}  // namespace
}  // namespace stirpola
