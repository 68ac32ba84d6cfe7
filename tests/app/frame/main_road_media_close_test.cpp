// tests/app/frame/main_road_media_close_test.cpp - the window's Close and the pictures: what a saved or a loaded file names in MEDIA/TEMP outlives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/frame/PF_file_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/services/frame_services.h"
#include "platform/io/atomic_file_output.h"
#include "platform/window/file_dialog.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/app/services/cut_writes.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using vexomir::String;
namespace fs = std::filesystem;

namespace {

class MainRoadMediaClose : public frametest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({});
        std::ofstream(data / "pictures.ged", std::ios::binary) << testing_support::gedcomWithPicture(40000);
    }
    PFFileWindow* loaded(harness::ScriptedBoxes& boxes, const std::string& name) {
        boxes.expect("File Load Completed", "OK");
        menuLoad(name);
        return rz->openFiles().find(String(folder() + name));
    }
    void close(PFFileWindow* pf) {
        FileSettings::fewermsgs() = true;
        EXPECT_TRUE(pf->closeAsked());
        FileSettings::fewermsgs() = false;
        waitLoads();
    }
    std::vector<std::string> pictures(const fs::path& folder) const {
        std::vector<std::string> v;
        for (auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file() && !vexomir::AtomicFileOutputStream::isLeftoverName(e.path().filename().string()))
                v.push_back(e.path().filename().string());
        return v;
    }
};

// Save As of a GEDCOM file whose picture cannot be moved (the disk takes no copy of its size):
// the box says the saved file names it in MEDIA/TEMP and that it is kept there; the window's Close
// keeps it, the native file loads back and its Close keeps it too. A Close without a save takes
// the import's picture, as before.
TEST_F(MainRoadMediaClose, TheClosesKeepThePictureTheSavedFileNames) {
    harness::ScriptedBoxes boxes;
    PFFileWindow* pf = loaded(boxes, "pictures.ged");
    ASSERT_TRUE(pf);
    std::vector<std::string> temp = pictures(dir / "MEDIA/TEMP");
    ASSERT_EQ(temp.size(), 1u);
    const auto size = fs::file_size(dir / "MEDIA/TEMP" / temp[0]);
    boxes.expect("File Save - Media Files", "OK");
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("pictures.per"));
    {
        testing_support::FullDisk full(16384);
        pf->saveAs();
    }
    ASSERT_EQ(pf->getFileName().toUtf8(), folder() + "pictures.per");
    ASSERT_EQ(boxes.pending(), 0);
    std::string box;
    for (const std::string& l : boxes.transcript().back().lines) box += l + "\n";
    EXPECT_NE(box.find("where they are kept when the file is closed"), std::string::npos) << box;
    close(pf);

    // The closes take the store apart on the loader thread, which runs its work in turn: each
    // next load has ended only after the close before it.
    PFFileWindow* back = loaded(boxes, "pictures.per");
    ASSERT_TRUE(back);
    EXPECT_EQ(pictures(dir / "MEDIA/TEMP"), temp) << "the saved file names it";
    close(back);
    PFFileWindow* again = loaded(boxes, "pictures.ged");
    ASSERT_TRUE(again);
    std::vector<std::string> both = pictures(dir / "MEDIA/TEMP");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(std::find(both.begin(), both.end(), temp[0]), both.end()) << "the loaded file names it";
    EXPECT_EQ(fs::file_size(dir / "MEDIA/TEMP" / temp[0]), size);
    close(again);
    for (int i = 0; i < 5000 && pictures(dir / "MEDIA/TEMP").size() > 1; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(pictures(dir / "MEDIA/TEMP"), temp) << "no save: the import's picture goes, the other stays";
    EXPECT_EQ(boxes.pending(), 0);
}

// The import's picture rewritten in place while the file is open (another program saved over it,
// at the same size) is no longer the import's: the Close keeps it. The next import's own picture,
// left as written, goes with its Close. Each look follows a load, which the loader thread runs
// only after the close before it.
TEST_F(MainRoadMediaClose, TheCloseKeepsAPictureRewrittenSinceTheImport) {
    harness::ScriptedBoxes boxes;
    PFFileWindow* pf = loaded(boxes, "pictures.ged");
    ASSERT_TRUE(pf);
    const std::vector<std::string> first = pictures(dir / "MEDIA/TEMP");
    ASSERT_EQ(first.size(), 1u);
    const fs::path edited = dir / "MEDIA/TEMP" / first[0];
    const std::string mine(fs::file_size(edited), 'e');
    std::ofstream(edited, std::ios::binary) << mine;
    close(pf);
    pf = loaded(boxes, "pictures.ged");
    ASSERT_TRUE(pf);
    std::ifstream in(edited, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), mine) << "the rewritten picture stays";
    std::vector<std::string> second = pictures(dir / "MEDIA/TEMP");
    ASSERT_EQ(second.size(), 2u);
    close(pf);
    ASSERT_TRUE(loaded(boxes, "pictures.ged"));
    std::vector<std::string> third = pictures(dir / "MEDIA/TEMP");
    EXPECT_EQ(third.size(), 2u) << "the second import's picture went with its Close";
    EXPECT_NE(std::find(third.begin(), third.end(), first[0]), third.end());
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
