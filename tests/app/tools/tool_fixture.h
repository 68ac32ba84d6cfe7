// tests/app/tools/tool_fixture.h - what the tool window tests share: the queue run, file reading, the words
// of a help document, a working folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/tools/help_documents.h"
#include "platform/event/event_queue.h"
#include "platform/window/print_dialog.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

namespace tooltest {

namespace fs = std::filesystem;

/// Runs the event queue until nothing is left.
inline void idle() {
    auto& q = vexomir::EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

/// The whole file as bytes ("" when missing).
/// The words of the program's help document whose title begins with `title`, one blank apart,
/// its dot commands left out.
inline std::string helpWords(const std::string& title) {
    for (const auto& d : stirpola::HelpDocuments::all()) {
        if (stirpola::HelpDocuments::title(d).rfind(title, 0) != 0) continue;
        std::istringstream in(d.text);
        std::string w, out;
        while (in >> w)
            if (w[0] != '.') out += w + " ";
        return out;
    }
    ADD_FAILURE() << "no help document " << title;
    return "";
}

inline std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A fresh working folder per test with the given sub-folders, made the program's working
/// folder; the run log captured in `log`; the harness's default theme and clipboard.
class ToolFolderTest : public ::testing::Test {
protected:
    explicit ToolFolderTest(std::initializer_list<const char*> folders) : folders_(folders) {}
    void SetUp() override {
        harness = std::make_unique<harness::WidgetHarness>();
        dir = fs::temp_directory_path() / ("stirpola-tools-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        for (const char* f : folders_) fs::create_directories(dir / f);
        kept_ = stirpola::FrameSettings::userdir();
        stirpola::FrameSettings::userdir() = vexomir::String(dir.string());
        stirpola::RunLog::setSink([this](const std::string& l) { log.push_back(l); });
    }
    void TearDown() override {
        idle();
        stirpola::RunLog::setSink({});
        stirpola::FrameSettings::userdir() = kept_;
        fs::remove_all(dir);
        harness.reset();
    }
    void file(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    bool logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<harness::WidgetHarness> harness;
    fs::path dir;
    std::vector<std::string> log;

    /// A print to a file of the PDF folder that exists already: `print` runs twice; the window
    /// asks both times, No keeps the file, Yes replaces it with the print.
    void printOverAnExistingFileAsks(const std::function<void()>& print) {
        fs::create_directories(dir / "PDF");
        std::ofstream(dir / "PDF/kept.pdf") << "kept";
        auto toFile = [] {
            vexomir::PrintDialog::scriptNextAnswer([](vexomir::PrintChoices& c) {
                c.toFile = true;
                c.fileName = vexomir::String("kept.pdf");
                return true;
            });
        };
        harness::ScriptedBoxes boxes;
        boxes.expect("Print", "No");
        toFile();
        print();
        EXPECT_EQ(boxes.pending(), 0) << "asked before replacing";
        EXPECT_NE(boxes.lastText().find("exists already. Replace it?"), std::string::npos) << boxes.lastText();
        EXPECT_EQ(read(dir / "PDF/kept.pdf"), "kept");
        boxes.expect("Print", "Yes");
        toFile();
        print();
        EXPECT_EQ(boxes.pending(), 0);
        EXPECT_EQ(read(dir / "PDF/kept.pdf").rfind("%PDF-", 0), 0u) << "replaced on Yes";
    }

private:
    std::vector<const char*> folders_;
    vexomir::String kept_;
};

}  // namespace tooltest
