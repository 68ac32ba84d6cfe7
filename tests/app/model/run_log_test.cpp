// tests/app/model/run_log_test.cpp - the run log after a write that failed: a full disk loses
// the line it met, never the lines written once there is room again.
#include "app/model/run_log.h"

#include <gtest/gtest.h>

#include "app/gedcom/gedcom_load.h"

#include <iostream>
#include <string>

#include "tests/app/services/cut_writes.h"

namespace stirpola {
namespace {

using testing_support::FullDisk;

TEST(RunLog, ALineThatMetAFullDiskLeavesTheNextLinesWritten) {
    // Longer than a stream buffer, so the write reaches the full file at once.
    const std::string lost(20000, 'x');
    struct Case {
        const char* name;
        std::ostream& stream;
        void (*begin)();
        std::string (*end)();
        void (*write)(const std::string&);
    } cases[] = {
        {"standard error", std::cerr, [] { ::testing::internal::CaptureStderr(); },
         [] { return ::testing::internal::GetCapturedStderr(); }, [](const std::string& s) { RunLog::error(s); }},
        {"standard output", std::cout, [] { ::testing::internal::CaptureStdout(); },
         [] { return ::testing::internal::GetCapturedStdout(); },
         [](const std::string& s) {
             RunLog::line(s);
             std::cout.flush();
         }},
        {"the GEDCOM load's run log", std::cout,
         [] {
             GedcomLoad::setRunLogSink(nullptr);  // its own default route
             ::testing::internal::CaptureStdout();
         },
         [] { return ::testing::internal::GetCapturedStdout(); },
         [](const std::string& s) {
             GedcomLoad::runLog(vexomir::String::fromUtf8(s));
             std::cout.flush();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.begin();
        {
            FullDisk full(64);
            c.write(lost);
        }
        bool failed = c.stream.fail();
        c.write("after the disk had room");
        std::string out = c.end();
        c.stream.clear();
        EXPECT_TRUE(failed) << "the full disk was met";
        EXPECT_NE(out.find("after the disk had room\n"), std::string::npos) << out.size();
    }
}

}  // namespace
}  // namespace stirpola
