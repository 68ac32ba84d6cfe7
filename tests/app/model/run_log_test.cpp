// tests/app/model/run_log_test.cpp - the run log after a write that failed: a full disk loses
// the line it met, never the lines written once there is room again.
#include "app/model/run_log.h"

#include <gtest/gtest.h>

#include "app/gedcom/gedcom_load.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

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

// A stream on a disk that takes `room` characters, then refuses the next character offered (as
// a full disk refuses a write: the stream gives up the rest of that write), then has room again.
class RefusingBuffer : public std::streambuf {
public:
    explicit RefusingBuffer(size_t room) : room_(room) {}
    std::string taken;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (offered_++ == room_) return traits_type::eof();
        taken += traits_type::to_char_type(c);
        return c;
    }

private:
    size_t room_, offered_ = 0;
};

// Whatever a failed write left of its line (all of it but the line end, a part, nothing), the
// lines written after it each stand on a line of their own: none runs on in the line before.
TEST(RunLog, EachLineAfterAFailedWriteStartsOnALineOfItsOwn) {
    const std::string first = "Gedcom Charset: UTF-8";  // 21 characters and the line end
    struct Case {
        const char* what;
        size_t room;
        bool firstShows;
    } cases[] = {
        {"its line end", first.size(), true},
        {"the end of its text and its line end", 10, false},
        {"the whole line", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefusingBuffer buffer(c.room);
        std::ostream out(&buffer);
        EXPECT_FALSE(RunLog::writeLine(out, first));
        EXPECT_TRUE(RunLog::writeLine(out, "Gedcom Version: 5.5"));
        EXPECT_TRUE(RunLog::writeLine(out, "Gedcom Source: PAF"));
        std::vector<std::string> lines;
        std::istringstream in(buffer.taken);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        EXPECT_EQ(buffer.taken.back(), '\n');
        auto whole = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
        EXPECT_TRUE(whole("Gedcom Version: 5.5")) << buffer.taken;
        EXPECT_TRUE(whole("Gedcom Source: PAF")) << buffer.taken;
        EXPECT_EQ(whole(first), c.firstShows) << buffer.taken;
    }
}

}  // namespace
}  // namespace stirpola
