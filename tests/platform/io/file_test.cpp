// tests/platform/io/file_test.cpp - name mapping, letter-case fallback, permission bits, folders, the inside-folder resolver.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/io/file.h"
#include "platform/io/file_streams.h"
#include "tests/platform/io/temp_folder.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

// Paths are put together in two ways and compared: through File, which takes backslashes and stray
// slashes, and through TempFolder's operator/, which gives a plain std::string joined with "/".
// Name mapping is tried on strings alone; the tests that need real entries make them in a
// TempFolder of their own, so no test depends on files left by another. Permission bits, links and
// badly named folders are set up with system or std::filesystem calls, so that a mistake in File
// cannot hide itself in the setup. The last test needs another current folder, which belongs to
// the whole process, and so works in a forked child.
TEST(File, MapsBackslashesDotsAndDoubleSlashes) {
    // A null parent means that getParent() must be null, which is not the same as empty: "/" has
    // an empty name and no parent, while "/x" has the parent "/". The ".." in "a/../b" stays,
    // since removing it by text alone could name another file where "a" is a link.
    struct Case { const char* given; const char* path; const char* name; const char* parent; } cases[] = {
        {".\\CONFIG\\SETTINGS.PRP", "CONFIG/SETTINGS.PRP", "SETTINGS.PRP", "CONFIG"},
        {"MEDIA\\TEMP", "MEDIA/TEMP", "TEMP", "MEDIA"},
        {"/home/u\\DATA\\", "/home/u/DATA", "DATA", "/home/u"},
        {".//HELP//", "HELP", "HELP", nullptr},
        {"a//b/./c", "a/b/c", "c", "a/b"},
        {"a/../b", "a/../b", "b", "a/.."},
        {"/x", "/x", "x", "/"},
        {"/", "/", "", nullptr},
        {".", ".", ".", nullptr},
        {"STIRLOGA.TXT", "STIRLOGA.TXT", "STIRLOGA.TXT", nullptr},
    };
    for (const auto& c : cases) {
        File f{String(c.given)};
        EXPECT_EQ(f.getPath().toUtf8(), c.path) << c.given;
        EXPECT_EQ(f.getName().toUtf8(), c.name) << c.given;
        // A std::string must not be compared with a null const char*, so the rows without a parent
        // need their own check.
        if (c.parent)
            EXPECT_EQ(f.getParent().toUtf8(), c.parent) << c.given;
        else
            EXPECT_TRUE(f.getParent().isNull()) << c.given;
    }
    // The folder's trailing backslash and the joining slash must come out as one slash.
    EXPECT_EQ(File(String("/home/u\\DATA\\"), String("x.dat")).getPath().toUtf8(), "/home/u/DATA/x.dat");
    EXPECT_EQ(File(File(String("DATA")), String("sub\\x.dat")).getPath().toUtf8(), "DATA/sub/x.dat");
    // Only the leading "/" can be checked, as the rest depends on where the test is run.
    EXPECT_TRUE(File(String("rel")).getAbsolutePath().startsWith(String("/")));
}

TEST(File, FindsAnExistingFileWhoseNameDiffersInLetterCase) {
    TempFolder t;
    std::filesystem::create_directory(t / "Data");
    t.write("Data/Settings.prp", "k=v\n");
    // Both the folder and the file are spelled unlike the ones on disk, so the fallback has to
    // work on every part of the path and not just on the last.
    File upper(String::fromUtf8(t.path()) + String("\\DATA\\SETTINGS.PRP"));
    EXPECT_TRUE(upper.exists());
    EXPECT_TRUE(upper.isFile());
    EXPECT_EQ(upper.length(), 4);
    EXPECT_EQ(upper.nativePath(), t / "Data/Settings.prp");
    FileInputStream in(upper);
    EXPECT_EQ(in.read(), 'k');

    // An exact match wins over a letter-case relative, and a missing name is kept as written.
    t.write("Data/SETTINGS.PRP", "x");
    // The same File object gave "Settings.prp" a moment ago. The answer must follow what is on
    // disk now, so a result kept from the first lookup would fail here.
    EXPECT_EQ(upper.nativePath(), t / "Data/SETTINGS.PRP");
    // "DATA" is matched to the existing "Data" while "NEW.TXT" has no match, so a new file lands
    // in the folder that is there and not in a second one beside it.
    EXPECT_EQ(File(String::fromUtf8(t / "DATA/NEW.TXT")).nativePath(), t / "Data/NEW.TXT");
}

// The system lets the superuser open files whatever their mode says, so these refusals hold for
// that user only if the mode bits themselves are looked at.
TEST(File, PermissionBitsDecideEvenForTheSuperuser) {
    TempFolder t;
    std::string ro = t.write("ro.txt", "abc");
    std::string none = t.write("none.txt", "abc");
    ::chmod(ro.c_str(), 0444);
    ::chmod(none.c_str(), 0000);
    File fro{String::fromUtf8(ro)}, fnone{String::fromUtf8(none)};
    EXPECT_TRUE(fro.canRead());
    EXPECT_FALSE(fro.canWrite());
    EXPECT_FALSE(fnone.canRead());
    EXPECT_FALSE(fnone.canWrite());
    // The braces matter: FileOutputStream(fro) as a statement would declare a new variable called
    // fro and open nothing.
    EXPECT_THROW(FileOutputStream{fro}, FileNotFoundError);
    EXPECT_THROW(FileInputStream{fnone}, FileNotFoundError);
    EXPECT_EQ(TempFolder::read(ro), "abc");  // the refused write cut nothing

    // Mode 0555 lets the folder be listed and entered, but no entry may be added to it. The
    // TempFolder destructor gives the owner's rights back before it removes the tree.
    std::filesystem::create_directory(t / "locked");
    ::chmod((t / "locked").c_str(), 0555);
    File locked{String::fromUtf8(t / "locked")};
    EXPECT_FALSE(locked.canWrite());
    EXPECT_FALSE(File(locked, String("sub")).mkdir());
    EXPECT_THROW(FileOutputStream(File(locked, String("new.txt"))), FileNotFoundError);
    EXPECT_FALSE(std::filesystem::exists(t / "locked/sub"));
}

TEST(File, OpeningFailuresAreNotFoundErrorsNamingThePath) {
    TempFolder t;
    try {
        FileInputStream in(String::fromUtf8(t / "missing.txt"));
        // FAIL() records the failure and returns from the test; it throws nothing, so the catch
        // below cannot swallow it.
        FAIL() << "opened a missing file";
    } catch (const FileNotFoundError& e) {
        EXPECT_NE(e.getMessage().find("missing.txt"), std::string::npos);
    }
    // The system itself allows a folder to be opened for reading, so this refusal takes more than
    // a failed open.
    EXPECT_THROW(FileInputStream(String::fromUtf8(t.path())), FileNotFoundError);
    EXPECT_THROW(FileOutputStream(String::fromUtf8(t.path())), FileNotFoundError);
    // An output stream does not create the folders on the way to its file.
    EXPECT_THROW(FileOutputStream(String::fromUtf8(t / "no/such/dir.txt")), FileNotFoundError);
}

TEST(File, LengthIsSixtyFourBit) {
    TempFolder t;
    std::string p = t.write("big.bin", "");
    // Cut to 32 bits, this size would read as 705,032,704. Growing the file with truncate writes
    // no data, so the test stays quick.
    ASSERT_EQ(::truncate(p.c_str(), 5'000'000'000LL), 0);
    EXPECT_EQ(File(String::fromUtf8(p)).length(), 5'000'000'000LL);
    // A missing name and a folder both give 0, so a length of 0 does not show that a file is
    // there.
    EXPECT_EQ(File(String::fromUtf8(t / "missing")).length(), 0);
    EXPECT_EQ(File(String::fromUtf8(t.path())).length(), 0);
}

TEST(File, FolderOperations) {
    TempFolder t;
    File root{String::fromUtf8(t.path())};
    File data(root, String("DATA"));
    EXPECT_TRUE(data.mkdir());
    EXPECT_FALSE(data.mkdir());  // already there
    EXPECT_TRUE(data.isDirectory());
    EXPECT_FALSE(File(root, String("a\\b\\c")).mkdir());  // one level only
    EXPECT_TRUE(File(root, String("a\\b\\c")).mkdirs());
    EXPECT_TRUE(File(root, String("a/b/c")).isDirectory());

    t.write("DATA/z.txt", "1");
    t.write("DATA/b.txt", "22");
    // z.txt was written first, yet b.txt must come first: the names are sorted, whatever order the
    // system gives them in.
    Array<String> names = data.list();
    ASSERT_EQ(names.length(), 2);
    EXPECT_EQ(names[0].toUtf8(), "b.txt");
    EXPECT_EQ(names[1].toUtf8(), "z.txt");
    // Null, and not an empty array, tells a plain file or a missing name from a folder with
    // nothing in it.
    EXPECT_TRUE(File(data, String("z.txt")).list().isNull());
    EXPECT_TRUE(File(root, String("missing")).list().isNull());

    File from(data, String("b.txt")), to(data, String("c.txt"));
    EXPECT_TRUE(from.renameTo(to));
    // A File holds a name and not an open file, so after the rename the old object simply names
    // nothing.
    EXPECT_FALSE(from.exists());
    EXPECT_EQ(to.length(), 2);
    EXPECT_GT(to.lastModified(), 0);
    EXPECT_FALSE(data.remove());  // not empty
    EXPECT_TRUE(to.remove());
    EXPECT_FALSE(to.remove());
}

TEST(File, ResolvesOutsideNamesStrictlyInsideTheFolder) {
    TempFolder t;
    TempFolder outside;
    std::filesystem::create_directory(t / "media");
    std::filesystem::create_directory(t / "media/sub");
    // Of the two folder links, "out" leads away and "in" leads to a folder that is still under
    // media, so links as such are not refused, only those that leave.
    std::filesystem::create_directory_symlink(outside.path(), t / "media/out");
    std::filesystem::create_directory_symlink(t / "media/sub", t / "media/in");
    // The target does not exist, so the resolver cannot rely on finding it; writing to this name
    // would create a file in the other folder.
    std::filesystem::create_symlink(outside / "gone", t / "media/dangling");
    File media{String::fromUtf8(t / "media")};

    // A null expect means refused. "in/d.jpg" keeps the name of the link instead of its target,
    // and "SUB/B.JPG" becomes "sub/B.JPG" because only the folder exists to be matched.
    struct Case { const char* name; const char* expect; } cases[] = {
        {"a.jpg", "a.jpg"},
        {"sub\\b.jpg", "sub/b.jpg"},
        {".\\sub\\\\c.jpg", "sub/c.jpg"},
        {"in/d.jpg", "in/d.jpg"},
        {"new/e.jpg", "new/e.jpg"},
        {"..\\x.jpg", nullptr},
        {"sub/../../x.jpg", nullptr},
        {"/etc/passwd", nullptr},
        {"\\etc\\passwd", nullptr},
        {"C:\\photos\\x.jpg", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"out/x.jpg", nullptr},
        {"OUT\\x.jpg", nullptr},  // the letter-case fallback would reach the link
        {"SUB/B.JPG", "sub/B.JPG"},
        {"out", nullptr},
        {"dangling", nullptr},
    };
    for (const auto& c : cases) {
        String got = File::resolveInside(media, String(c.name));
        if (c.expect)
            EXPECT_EQ(got.toUtf8(), t / "media" + "/" + c.expect) << c.name;
        else
            EXPECT_TRUE(got.isNull()) << c.name << " gave " << got.toUtf8();
    }
}

// Names given as the system's bytes: UTF-8 text is held as it is; other bytes are shown escaped,
// and a name to be written that a String would turn into another is refused.
TEST(File, NamesThatAreNotUtf8Text) {
    // U+FFFD spelled out in the input is valid text like any other character. In a bad name only
    // the bytes that do not decode are escaped: "a\xE2\x82" keeps its "a".
    struct Case {
        std::string bytes;
        bool utf8;
        std::string shown;
    } cases[] = {{"plain.per", true, "plain.per"},
                 {"\xC3\xA9t\xC3\xA9.per", true, "\xC3\xA9t\xC3\xA9.per"},
                 {"o\xEF\xBF\xBD.per", true, "o\xEF\xBF\xBD.per"},
                 {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
                 {"o\xFF.per", false, "o\\xFF.per"},
                 {"\xC3", false, "\\xC3"},
                 {"\xC0\xAF", false, "\\xC0\\xAF"},           // an overlong "/"
                 {"\xED\xA0\x80", false, "\\xED\\xA0\\x80"},  // a surrogate
                 {"a\xE2\x82", false, "a\\xE2\\x82"}};
    for (const Case& c : cases) {
        EXPECT_EQ(File::isUtf8(c.bytes), c.utf8) << c.shown;
        EXPECT_EQ(File::printable(c.bytes), c.shown);
    }

    TempFolder t;
    std::filesystem::create_directory(t / "d\xFF");
    std::filesystem::create_directory(t / "e\xFF");
    std::filesystem::create_directory(t / "e\xFE");
    // An empty answer means that the name can be written.
    EXPECT_EQ(File::whyNotWritableName(t / "plain.per"), "");
    EXPECT_EQ(File::whyNotWritableName(t / "o\xEF\xBF\xBD.per"), "");
    EXPECT_EQ(File::whyNotWritableName(t / "o\xFF.per"), "its name is not UTF-8 text, so it would be written under another name");
    // A folder the name mapping finds by its text is the one the bytes name; of two that read
    // alike, one is not.
    EXPECT_EQ(File::whyNotWritableName(t / "d\xFF/x.per"), "");
    // Which of the two "e" folders the mapping finds is not fixed, so this asks, and takes the
    // other one for the refusal: if it reaches "e\xFF", the check below uses "e\xFE".
    std::string e = File(String::fromUtf8(t / "e\xFF/x.per")).writePath() == t / "e\xFF/x.per" ? "e\xFE" : "e\xFF";
    EXPECT_EQ(File::whyNotWritableName(t / e + "/x.per"),
              "a folder on its way is not named in UTF-8 text, so it would be written into another folder");
}

// The current folder is named at any depth, past the 4,096 bytes of the system's fixed buffer
// (in a child process, whose folder can change without the other tests noticing).
TEST(File, NamesTheCurrentFolderAtAnyDepth) {
    TempFolder t;
    pid_t child = ::fork();
    if (child == 0) {
        // The child leaves through _exit, which runs no destructors; otherwise its copy of
        // TempFolder would delete the folder under the parent. The codes 10, 11 and 12 tell which
        // step failed.
        if (::chdir(t.path().c_str()) != 0) ::_exit(10);
        // 25 names of 200 bytes, each with its slash, add 5,025 bytes to the path.
        std::string seg(200, 'd'), want = t.path();
        for (int i = 0; i < 25; i++) {
            // The way down goes one short relative name at a time, because a single call would
            // refuse a path this long.
            if (::mkdir(seg.c_str(), 0700) != 0 || ::chdir(seg.c_str()) != 0) ::_exit(11);
            want += "/" + seg;
        }
        ::_exit(File::currentFolder() == want && want.size() > 5000 ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself; a crash is caught here.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
