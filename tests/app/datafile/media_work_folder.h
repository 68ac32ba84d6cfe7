// tests/app/datafile/media_work_folder.h - a working folder of a test's own for the media tests
// of the data file: MEDIA/TEMP made, fixed random numbers, the file boxes' fewer messages, the run
// log captured; the settings as they were afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/sys/random_seed.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola::testing {

class MediaWorkFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = FrameSettings::userdir();
        FrameSettings::userdir() = vexomir::String::fromUtf8(work.path());
        std::filesystem::create_directories(work / "MEDIA/TEMP");
        vexomir::RandomSeed::setFixed(7);
        FileSettings::fewermsgs() = true;
    }
    void TearDown() override {
        FrameSettings::userdir() = saved;
        FileSettings::fewermsgs() = false;
    }
    vexomir::testing_support::TempFolder work;
    vexomir::String saved;
    RunLogCapture log;
    FileWindowServices services;
};

}  // namespace stirpola::testing
