// tests/app/datafile/PF_note_lines_test.cpp - a note's lines through the native save and load, exactly as they were.
#include <gtest/gtest.h>

#include "app/datafile/PF_data_file.h"
#include "app/gedcom/RW_record_reader.h"
#include "platform/sys/clock.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/gedcom/note_lines_fixture.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola::testing {
namespace {

using stirpola::testing_support::noteHolders;
using stirpola::testing_support::noteHoldersGedcom;
using stirpola::testing_support::NoteText;
using stirpola::testing_support::noteTexts;
using vexomir::String;
using vexomir::testing_support::TempFolder;

class PFNoteLines : public ::testing::Test {
protected:
    void SetUp() override {
        FileSettings::idlen() = 6;
        FileSettings::fewermsgs() = false;
        vexomir::Clock::setFixed(1767225600000);  // 2026-01-01
        RW::setRunLogSink([](const String&) {});
    }
    void TearDown() override {
        RW::setRunLogSink({});
        FileSettings::compress() = true;
        vexomir::Clock::useSystemTime();
    }
    RunLogCapture log;
    TempFolder dir;
    FileWindowServices services;
};

// Every note text of the table in every kind of record that holds one, saved in the native file
// (plain and zipped) and loaded again: the same lines, character for character.
TEST_F(PFNoteLines, SaveAndLoadGiveTheSameLines) {
    std::string source = dir.write("holders.ged", noteHoldersGedcom());
    int n = 0;
    for (bool zipped : {false, true}) {
        FileSettings::compress() = zipped;
        for (const NoteText& text : noteTexts()) {
            SCOPED_TRACE("note text " + std::to_string(n) + (zipped ? ", zipped" : ", plain"));
            PF first(services);
            first.loadFile(String::fromUtf8(source));
            ASSERT_EQ(first.getFileStatus().toUtf8(), "OK");
            auto a = noteHolders(*first.persons);
            ASSERT_FALSE(a.empty());
            for (const auto& h : a) h.set(text);
            std::string saved = dir / ("saved" + std::to_string(n++) + ".per");
            first.saveFileAs(String::fromUtf8(saved));
            ASSERT_EQ(first.getFileStatus().toUtf8(), "OK");
            PF second(services);
            second.loadFile(String::fromUtf8(saved));
            ASSERT_EQ(second.getFileStatus().toUtf8(), "OK");
            auto b = noteHolders(*second.persons);
            ASSERT_EQ(b.size(), a.size());
            for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i].text(), text) << b[i].what;
        }
    }
}

}  // namespace
}  // namespace stirpola::testing
