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

// The names in a folder, sorted.
std::vector<std::string> names(const TempFolder& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
    return sorted(out);
}

std::string messageOf(const File& target) {
    try {
        AtomicFileOutputStream out(target);
    } catch (const IOError& e) {
        return e.getMessage();
    }
    return "no error";
}

// A link to a file is written through and kept; a link that leads to no file is refused, named
// in the error, and stays as it was, with nothing written anywhere.
TEST(AtomicFileOutput, ALinkIsWrittenThroughOnlyWhenItLeadsToAFile) {
    TempFolder dir;
    std::string file = dir.write("real.per", "old");
    std::filesystem::create_symlink("real.per", dir / "good.per");
    AtomicFileOutputStream out{File(String::fromUtf8(dir / "good.per"))};
    write(out, "new");
    out.commit();
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "good.per"));
    EXPECT_EQ(TempFolder::read(file), "new");

    struct Case {
        const char* link;
        const char* to;
        const char* why;
    } cases[] = {{"missing.per", "gone.per", "(a symbolic link to gone.per, which leads to no file; the link is left as it is)"},
                 {"nofolder.ged", "no/such/folder/x.ged", "which leads to no file"},
                 {"loop.pdf", "loop.pdf", "(a symbolic link to loop.pdf, which leads round a loop of links"},
                 {"chain.csv", "missing.per", "(a symbolic link to missing.per, which leads to no file"}};
    for (const Case& c : cases) std::filesystem::create_symlink(c.to, dir / c.link);
    std::vector<std::string> before = names(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        std::string why = messageOf(File(String::fromUtf8(dir / c.link)));
        EXPECT_EQ(why.rfind(dir / c.link + " (", 0), 0u) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_TRUE(std::filesystem::is_symlink(dir / c.link));
        EXPECT_EQ(std::filesystem::read_symlink(dir / c.link).string(), c.to);
    }
    EXPECT_EQ(names(dir), before);
    // The leftovers of such a target are still swept, as those of the link's own name.
    std::string gone = dir.write(leftover("missing.per", deadPid(), 0), "part");
    EXPECT_EQ(AtomicFileOutputStream::removeLeftovers(File(String::fromUtf8(dir / "missing.per"))),
              std::vector<std::string>{gone});
}

// Every legal name can be written, up to the limit of 255 bytes; the name beside it stays within
// the limit, is that target's and this process's alone, and is swept as a leftover once its
// writer is gone, while a user's look-alike file stays.
TEST(AtomicFileOutput, NamesUpToTheLimitAreWritten) {
    TempFolder dir;
    std::string euro = "\xE2\x82\xAC";  // three bytes, to be cut only whole
    for (size_t length : {5u, 229u, 230u, 243u, 244u, 254u, 255u}) {
        std::string name(length - 4, 'n');
        for (size_t i = 0; i + 3 <= name.size(); i += 7) name.replace(i, 3, euro);
        name += ".per";
        ASSERT_EQ(name.size(), length);
        SCOPED_TRACE(length);
        File target(String::fromUtf8(dir / name));
        AtomicFileOutputStream out(target);
        std::string temp = std::filesystem::path(out.tempPath()).filename().string();
        EXPECT_LE(temp.size(), 255u);
        EXPECT_TRUE(AtomicFileOutputStream::isLeftoverName(temp)) << temp;
        EXPECT_TRUE(File::isUtf8(temp)) << temp;
        // Another stream of the same target, and one of a target that differs only at its end,
        // write files of their own.
        std::string other = name.substr(0, name.size() - 1) + "x";
        AtomicFileOutputStream again(target), beside{File(String::fromUtf8(dir / other))};
        EXPECT_NE(again.tempPath(), out.tempPath());
        EXPECT_NE(beside.tempPath(), out.tempPath());
        write(out, "whole");
        out.commit();
        again.abort();
        beside.abort();
        EXPECT_EQ(TempFolder::read(dir / name), "whole");
        EXPECT_EQ(names(dir), std::vector<std::string>{name});

        // The same name beside, left by a process that has ended, goes with the next write; that
        // of the other target stays, as does a user's file that merely looks alike.
        std::string dead = std::to_string(deadPid());
        std::string left = temp.substr(0, temp.rfind(".new") + 4) + dead + "-7";
        std::string otherLeft = std::filesystem::path(beside.tempPath()).filename().string();
        otherLeft = otherLeft.substr(0, otherLeft.rfind(".new") + 4) + dead + "-7";
        std::string user = temp.substr(0, temp.rfind(".new")) + ".notes";
        dir.write(left, "part");
        dir.write(otherLeft, "part");
        dir.write(user, "mine");
        EXPECT_EQ(AtomicFileOutputStream::removeLeftovers(target), std::vector<std::string>{dir / left});
        EXPECT_TRUE(std::filesystem::exists(dir / otherLeft));
        EXPECT_EQ(TempFolder::read(dir / user), "mine");
        std::filesystem::remove(dir / otherLeft);
        std::filesystem::remove(dir / user);
        std::filesystem::remove(dir / name);
    }
    // A name past the limit is refused at once, with nothing written.
    std::string tooLong = dir / (std::string(252, 'n') + ".per");
    EXPECT_EQ(messageOf(File(String::fromUtf8(tooLong))), tooLong + " (cannot create: File name too long)");
    EXPECT_TRUE(names(dir).empty());
    // A leftover of the full form that an earlier write of a long name left is swept too.
    std::string name = std::string(235, 'a') + ".per";
    std::string old = dir.write(leftover(name, deadPid(), 3), "part");
    EXPECT_EQ(AtomicFileOutputStream::removeLeftovers(File(String::fromUtf8(dir / name))), std::vector<std::string>{old});
}

// A String cannot hold a name that is not UTF-8 text: it holds U+FFFD in place of the byte.
// When the folder has such a name the String reads as, nothing is written, under either name.
TEST(AtomicFileOutput, ANameStandingForOneThatIsNotUtf8IsRefused) {
    TempFolder dir;
    std::string raw = "o\xFF.per", shown = "o\xEF\xBF\xBD.per";
    dir.write(raw, "mine");
    File target(String::fromUtf8(dir / raw));
    ASSERT_EQ(target.writePath(), dir / shown);
    std::string why = messageOf(target);
    EXPECT_EQ(why, dir / shown + " (the name stands for o\\xFF.per, which is not UTF-8 text: it cannot be written "
                                  "under its own name)");
    EXPECT_EQ(names(dir), std::vector<std::string>{raw});
    EXPECT_EQ(TempFolder::read(dir / raw), "mine");

    // Without such a name, U+FFFD is the name's own character.
    TempFolder other;
    AtomicFileOutputStream out{File(String::fromUtf8(other / shown))};
    write(out, "new");
    out.commit();
    EXPECT_EQ(TempFolder::read(other / shown), "new");
}

}  // namespace
}  // namespace vexomir
