// tests/app/frame/gallery_on_real_files_test.cpp - the file window's image gallery over real GEDCOM files
// (their FILE lines make no computer-file records with names here): the gallery lists what the store holds,
// twice in a row the same.
#include <gtest/gtest.h>

#include "app/frame/PF_file_window.h"
#include "app/model/PC_record_constants.h"
#include "app/model/record_slots.h"
#include "app/tools/QV_image_gallery.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class GalleryRealFilesTest : public frametest::DataFolderTest {};

TEST_F(GalleryRealFilesTest, WholeFileGalleryOfEveryFileWithMedia) {
    startWithData({"pres2020.ged", "bourbon.ged", "Queen.ged"});
    harness::ScriptedBoxes boxes;
    for (const char* name : {"pres2020.ged", "bourbon.ged", "Queen.ged"}) {
        boxes.expect("File Load Completed", "OK");
        menuLoad(name);
        PFFileWindow* pf = rz->openFiles().find(String(folder() + name));
        ASSERT_TRUE(pf) << name;
        Ref<PL> pl = pf->getPersons();
        int named = 0;
        for (PL::IndexIterator it = pl->getIndexIterator(PC::COMPUTERFILE); it.hasNext();) {
            Ref<PA> r = it.next();
            if (r->user && r->user->get(rec::computerfile::user::FILE_NAME).length() > 0) named++;
        }
        for (int round = 0; round < 2; round++) {
            pf->openGallery();
            QV* qv = pf->gallery();
            ASSERT_TRUE(qv);
            // The thumbnails are made a slice at a time, each a millisecond after the last.
            frametest::idleUntil([qv] { return !qv->building(); });
            EXPECT_FALSE(qv->building());
            EXPECT_EQ(qv->names().length(), named) << name;
            EXPECT_EQ(qv->thumbnails().length(), named);
            for (const std::string& reason : qv->reasons())
                EXPECT_NE(reason, "") << "no media folder holds them";
            qv->postClosing();
            frametest::idle();
        }
    }
}

}  // namespace
