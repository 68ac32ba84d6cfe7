// tests/platform/io/atomic_file_output_test.cpp - the replacing byte stream: leftovers of interrupted writes.
#include "platform/io/atomic_file_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/io/temp_folder.h"

namespace vexomir {
namespace {

using testing_support::TempFolder;

// The id of a process that has ended.
pid_t deadPid() {
    pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

std::string leftover(const std::string& target, long long pid, int n) {
    return "." + target + ".new" + std::to_string(pid) + "-" + std::to_string(n);
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

void write(AtomicFileOutputStream& out, const std::string& s) {
    out.writeRaw(reinterpret_cast<const int8_t*>(s.data()), static_cast<int>(s.size()));
}

TEST(AtomicFileOutput, LeftoverNames) {
    struct Case {
        const char* name;
        bool leftover;
    } cases[] = {{".a.per.new12-0", true},     {".a.new.per.new12-34", true}, {".x.ged.new1-0", true},
                 {"a.per.new12-0", false},     {".a.per.new12-", false},      {".a.per.new-0", false},
                 {".a.per.new12-0x", false},   {".a.per.new1a-0", false},     {"..new12-0", false},
                 {".a.per.old12-0", false},    {".a.per", false},             {"", false}};
    for (const Case& c : cases) EXPECT_EQ(AtomicFileOutputStream::isLeftoverName(c.name), c.leftover) << c.name;
}

// A new write removes its target's leftovers whose writer is gone, keeps those of a live
// process and of other targets, and never touches what is not a plain file.
TEST(AtomicFileOutput, ANewWriteRemovesTheTargetsLeftoversOfEndedProcesses) {
    TempFolder dir;
    std::string target = dir.write("a.per", "old");
    pid_t dead = deadPid();
    std::string gone = dir.write(leftover("a.per", dead, 0), std::string(5000, 'x'));
    std::string mine = dir.write(leftover("a.per", ::getpid(), 999999), "an earlier run with this id");
    // The parent process lives, but started after this file was last written: not its file.
    std::string reused = dir.write(leftover("a.per", ::getppid(), 5), "id given again");
    struct utimbuf old = {1000000000, 1000000000};
    ASSERT_EQ(::utime(reused.c_str(), &old), 0);
    std::string live = dir.write(leftover("a.per", ::getppid(), 6), "being written");
    std::string other = dir.write(leftover("b.per", dead, 1), "another target");
    std::filesystem::create_directory(dir / leftover("a.per", dead, 2));
    std::filesystem::create_symlink("/etc/hostname", dir / leftover("a.per", dead, 3));

    AtomicFileOutputStream out{File(String::fromUtf8(target))};
    EXPECT_EQ(sorted(out.removedLeftovers()), sorted({gone, mine, reused}));
    // The stream's own file is not a leftover while it writes.
    ASSERT_FALSE(out.tempPath().empty());
    EXPECT_TRUE(AtomicFileOutputStream::removeLeftovers(File(String::fromUtf8(target))).empty());
    EXPECT_TRUE(std::filesystem::exists(out.tempPath()));
    write(out, "new");
    out.close();
    out.commit();
    EXPECT_EQ(TempFolder::read(target), "new");
    for (const std::string& p : {gone, mine, reused}) EXPECT_FALSE(std::filesystem::exists(p)) << p;
    EXPECT_EQ(TempFolder::read(live), "being written");
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::is_directory(dir / leftover("a.per", dead, 2)));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / leftover("a.per", dead, 3)));

    // A folder sweep takes every target's leftovers, and again keeps the live one.
    EXPECT_EQ(AtomicFileOutputStream::removeLeftoversIn(File(String::fromUtf8(dir.path()))),
              std::vector<std::string>{other});
    EXPECT_TRUE(std::filesystem::exists(live));
}

// A target reached through a link: its leftovers lie beside the file the link leads to.
TEST(AtomicFileOutput, LeftoversOfALinkedTargetLieBesideTheLinkedFile) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "real");
    std::string file = dir.write("real/a.per", "old");
    std::filesystem::create_symlink(file, dir / "link.per");
    std::string gone = dir.write("real/" + leftover("a.per", deadPid(), 0), "part");
    EXPECT_EQ(AtomicFileOutputStream::removeLeftovers(File(String::fromUtf8(dir / "link.per"))),
              std::vector<std::string>{gone});
}

}  // namespace
}  // namespace vexomir
