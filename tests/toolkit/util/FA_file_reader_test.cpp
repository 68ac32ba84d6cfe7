// tests/toolkit/util/FA_file_reader_test.cpp - the file helper: reading and writing lines, signatures, folder operations.
#include "toolkit/util/FA_file_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "toolkit/util/BD_text_document.h"

using namespace vexomir;

namespace {
// Creates a uniquely named file holding exactly these bytes and returns its path. The caller has
// to remove the file.
std::string tempFile(const std::string& bytes) {
    // This must be a writable array and not a pointer to a literal, because mkstemp replaces the X
    // characters in place.
    char name[] = "/tmp/fa_reader_XXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    return name;
}
}  // namespace

TEST(FA, ReadsEveryLineWhateverItsEnd) {
    // The literal is split after \xB1 because a hex escape takes every hex digit that follows and
    // would swallow the "a".
    std::string path = tempFile("first\r\nsecond\rthird\nvi\xC3\xB1" "a\n\nlast");
    BD doc;
    doc.add(String("kept"));
    FA reader{String(path)};
    EXPECT_EQ(reader.read(doc), nullptr);
    // read() appends to what the document holds: "kept" plus six lines. The pair \r\n counts as
    // one line end, and the empty line between the two \n is kept.
    ASSERT_EQ(doc.size(), 7);
    EXPECT_EQ(String::fromChars(doc.get(1), 0, doc.getLength(1)).toUtf8(), "first");
    EXPECT_EQ(String::fromChars(doc.get(3), 0, doc.getLength(3)).toUtf8(), "third");
    EXPECT_EQ(String::fromChars(doc.get(4), 0, doc.getLength(4)), String(u"viña"));
    EXPECT_EQ(doc.getLength(5), 0);
    EXPECT_EQ(String::fromChars(doc.get(6), 0, doc.getLength(6)).toUtf8(), "last");
    std::remove(path.c_str());
}

TEST(FA, AMissingFileIsReturnedNotThrown) {
    BD doc;
    FA reader{String("/tmp/no/such/folder/file.txt")};
    // A null result means success. The error object has to stay owned here, as the cast below only
    // looks at it through a raw pointer.
    auto error = reader.read(doc);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(dynamic_cast<FileNotFoundError*>(error.get()), nullptr);
    EXPECT_EQ(doc.size(), 0);
}

#include <filesystem>

#include "platform/io/zip_archive.h"
#include "platform/sys/system.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"

namespace {
// Binary mode keeps the line separators as they are on disk, so tests can compare exact bytes.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
std::vector<std::string> linesOf(const BP& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.size(); ++i) r.push_back(String::fromChars(l.get(i), 0, l.getLength(i)).toUtf8());
    return r;
}
// Widens the signed bytes to int, so that they compare with plain number lists and a failure
// prints numbers rather than characters.
std::vector<int> bytes(const ByteArray& a) {
    std::vector<int> r;
    for (int i = 0; i < a.length(); ++i) r.push_back(a[i]);
    return r;
}
}  // namespace

TEST(FA, LineEndsOfReadFiles) {
    // A line end closes a line and does not open another: "a\nb\n" gives two lines, "\r\n" one
    // empty line and an empty file none. Two \r in a row are two ends with an empty line between
    // them.
    struct Case { std::string bytes; std::vector<std::string> want; } cases[] = {
        {"", {}}, {"\r\n", {""}}, {"a\nb", {"a", "b"}}, {"a\nb\n", {"a", "b"}}, {"a\r\rb", {"a", "", "b"}},
        {"\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},  // a byte-order mark stays in the first line
    };
    for (const auto& c : cases) {
        std::string path = tempFile(c.bytes);
        BP list;
        EXPECT_EQ(FA(String(path)).read(list), nullptr);
        EXPECT_EQ(linesOf(list), c.want) << testing::PrintToString(c.bytes);
        std::remove(path.c_str());
    }
}

TEST(FA, WritesEveryLineWithASeparatorAndReadsItBack) {
    std::string path = tempFile("old content");
    std::string sep = System::lineSeparator().toUtf8();
    FA fa{String(path)};
    BP empty;
    // Writing replaces the file's content, so an empty list leaves a file of zero bytes.
    EXPECT_EQ(fa.write(empty), nullptr);
    EXPECT_EQ(slurp(path), "");
    BH two;
    two.add(String("x"));
    two.add(String(""));
    EXPECT_EQ(fa.write(two), nullptr);
    // Each line is followed by a separator, the last one too; the second sep here belongs to the
    // empty line.
    EXPECT_EQ(slurp(path), "x" + sep + sep);
    BP back;
    back.add(String("before"));
    EXPECT_EQ(fa.read(back), nullptr);
    // Because a final separator opens no extra line when read, write and read give back the same
    // lines.
    EXPECT_EQ(linesOf(back), (std::vector<std::string>{"before", "x", ""}));
    // A document line is written to its recorded length, not its array's.
    BD doc;
    CharArray wide = String("abcdef").toCharArray();
    doc.add(wide, 0, 2);
    ASSERT_LT(doc.getLength(0), wide.length());
    EXPECT_EQ(fa.write(doc), nullptr);
    // The expected text is built from the length the document recorded, so the check holds
    // whatever add() makes of its last argument.
    EXPECT_EQ(slurp(path), std::string("abcdef").substr(0, static_cast<size_t>(doc.getLength(0))) + sep);
    std::remove(path.c_str());
    EXPECT_NE(dynamic_cast<FileNotFoundError*>(FA(String("/tmp/no/such/dir/f")).write(doc).get()), nullptr);
}

TEST(FA, SignaturesOfPlainAndZippedFiles) {
    std::string two = tempFile("PK");
    // The file has only two bytes (80 and 75, "PK"); the missing ones are given as 0. A file that
    // can't be opened gives four zeros and no error.
    EXPECT_EQ(bytes(FA(String(two)).readSignature()), (std::vector<int>{80, 75, 0, 0}));
    EXPECT_EQ(bytes(FA(String("/tmp/no/such/file")).readSignature()), (std::vector<int>{0, 0, 0, 0}));
    // "PK" alone is not a readable archive, and that too ends in zeros.
    EXPECT_EQ(bytes(FA(String(two)).readZippedSignature()), (std::vector<int>{0, 0, 0, 0}));
    std::string zip = tempFile("");
    ByteArray data(6);
    for (int i = 0; i < 6; ++i) data[i] = static_cast<int8_t>(i + 1);
    ZipArchive::writeSingleEntry(File(String(zip)), String("any.txt"), data);
    // These are the first four bytes of the entry after unpacking, while readSignature() on the
    // same file sees the archive's own header.
    EXPECT_EQ(bytes(FA(String(zip)).readZippedSignature()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(bytes(FA(String(zip)).readSignature()), (std::vector<int>{80, 75, 3, 4}));
    std::remove(two.c_str());
    std::remove(zip.c_str());
}

TEST(FA, TestsAndFolderOperations) {
    char dir[] = "/tmp/fa_dir_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string base = dir;
    std::string file = base + "/f.txt";
    std::ofstream(file) << "text";
    EXPECT_TRUE(FA(String(file)).isImageFile()) << "any readable file";
    EXPECT_FALSE(FA(String(base)).isImageFile());
    EXPECT_TRUE(FA(String(base)).exists());
    EXPECT_FALSE(FA(String(base + "/none")).isImageFile());
    // Without a path there is nothing to test, and that is a StateError, unlike a path that does
    // not exist.
    EXPECT_THROW(FA().exists(), StateError);

    // mkdir() gives true only when it made the folder itself. The four calls below fail on an
    // existing folder, on a file of that name, on a missing parent (parents are not created) and
    // on a null name.
    EXPECT_TRUE(FA::mkdir(String(base + "/sub")));
    EXPECT_FALSE(FA::mkdir(String(base + "/sub")));
    EXPECT_FALSE(FA::mkdir(String(file)));
    EXPECT_FALSE(FA::mkdir(String(base + "/a/b")));
    EXPECT_FALSE(FA::mkdir(String()));

    testing::internal::CaptureStdout();
    // create() answers 0 for a file that was already there and is left untouched, 1 for one it
    // made and -1 if it could not make one.
    EXPECT_EQ(FA::create(String(file)), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "an existing file writes no log line";
    EXPECT_EQ(slurp(file), "text");
    testing::internal::CaptureStdout();
    EXPECT_EQ(FA::create(String(base + "/new.prp")), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Stirpola Settings File not found, new empty one used\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(FA::create(String(base + "/no/such.prp")), -1);
    // This ends the capture, so later output goes to the console again; the text itself is not
    // checked.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(FA::create(String()), -1);
    BP list;
    EXPECT_EQ(FA::listdir(String(base), list), 0);
    EXPECT_EQ(list.size(), 0);
    std::filesystem::remove_all(base);
}
