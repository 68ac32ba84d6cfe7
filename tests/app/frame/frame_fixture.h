// tests/app/frame/frame_fixture.h - FrameTest: a fresh working folder, the run log captured, the program
// started in it; DataFolderTest: the same with a folder of test data files to load.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "platform/window/file_dialog.h"
#include "toolkit/core/AH_theme.h"

namespace frametest {

namespace fs = std::filesystem;
using stirpola::RZ;
using vexomir::String;

/// Runs the event queue until nothing is left.
inline void idle() {
    auto& q = vexomir::EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

/// Runs the event queue until `done` holds, a millisecond of the clock at a time (virtual or
/// real), at most ten thousand times: for work a window does in slices, as the gallery makes its
/// thumbnails.
inline void idleUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 10000 && !done(); i++) {
        idle();
        if (vexomir::TickClock::isVirtual())
            vexomir::TickClock::advance(1);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    idle();
}

/// A fresh working folder per test, the run log captured in `log`, and `start` building the
/// main frame there on a given screen and system; the program's exits are recorded in `exits`.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("stirpola-frame-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        stirpola::RunLog::setSink([this](const std::string& l) { log.push_back(l); });
    }
    void TearDown() override {
        stop();
        stirpola::RunLog::setSink({});
        fs::remove_all(dir);
        // A start sets the screen figures of its own screen, and the program's theme is the
        // run's current one: the next test finds the figures this one found, and a fresh theme.
        stirpola::FrameMetrics::init(metrics[0], metrics[1], metrics[2], metrics[3]);
        vexomir::AH::deleteCurrentInstance();
    }
    const int metrics[4] = {stirpola::FrameMetrics::screenWidth, stirpola::FrameMetrics::screenHeight,
                            stirpola::FrameMetrics::DPI, stirpola::FrameMetrics::PIX};
    vexomir::Ref<RZ> start(std::vector<std::string> args = {}, int w = 1280, int h = 1024,
                           const char* os = "Linux") {
        stirpola::StartupEnvironment env;
        env.screenWidth = w;
        env.screenHeight = h;
        env.dpi = 96;
        env.osName = String(os);
        env.userdir = String(dir.string());
        env.exit = [this](int code) { exits.push_back(code); };
        std::vector<String> a;
        for (auto& s : args) a.push_back(String(s));
        rz = RZ::start(a, env);
        idle();
        return rz;
    }
    /// Leaves the program (when it runs) and empties the working folder for the next start.
    void stop() {
        if (rz && !rz->hasLeft()) rz->leave(0);
        rz = nullptr;
        idle();
    }
    /// Stops the program and empties the working folder, for the next case of a table.
    void fresh() {
        stop();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void settingsFile(const std::string& text) {
        fs::create_directories(dir / "CONFIG");
        std::ofstream(dir / "CONFIG" / "SETTINGS.PRP") << text;
    }
    bool logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    fs::path dir;
    std::vector<std::string> log;
    std::vector<int> exits;
    vexomir::Ref<RZ> rz;
};

/// FrameTest with the program started over a folder DATA holding copies of test data files,
/// loaded through File > "Load..." with the file dialog's answer scripted.
class DataFolderTest : public FrameTest {
protected:
    /// Starts the program with DATA holding copies of the named files of the GEDCOM test data.
    void startWithData(std::initializer_list<const char*> files, std::vector<std::string> args = {}) {
        stirpola::FrameSettings::options() = stirpola::FrameOptions();
        stirpola::FrameSettings::options().setDefaults();
        vexomir::FileDialog::clearScriptedAnswers();
        start(std::move(args));
        data = dir / "DATA";
        fs::create_directories(data);
        for (const char* f : files) fs::copy_file(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / f, data / f);
    }
    void TearDown() override {
        waitLoads();
        vexomir::FileDialog::clearScriptedAnswers();
        FrameTest::TearDown();
    }
    /// Runs the event queue until every load job has ended; `tick` runs on the event thread
    /// between dispatches.
    void waitLoads(const std::function<void()>& tick = {}) {
        auto& q = vexomir::EventQueue::getSystemEventQueue();
        for (int i = 0; i < 600000 && rz && rz->openFiles().busy(); i++) {
            if (tick) vexomir::EventQueue::invokeLater(tick);
            q.dispatchPending();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        idle();
    }
    std::string folder() const { return data.string() + "/"; }
    /// File > "Load..." of a file in DATA, answered in the scripted file dialog.
    void menuLoad(const std::string& name) {
        vexomir::FileDialog::scriptNextAnswer(String(folder()), String(name));
        rz->runCommand(stirpola::MenuCommand::Load);
        waitLoads();
    }
    fs::path data;
};

}  // namespace frametest
