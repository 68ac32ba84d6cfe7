// tests/toolkit/core/FA_file_reader_test.cpp - reading UTF-8 files into a text document.
#include "toolkit/core/FA_file_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "toolkit/util/BD_text_document.h"

using namespace vexomir;

namespace {
// Reads files with mixed line ends and a missing file through the reader, using throwaway files
// whose bytes are written exactly as given and which the calling test must delete itself.
std::string tempFile(const std::string& bytes) {
    char name[] = "/tmp/fa_reader_XXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    return name;
}
}  // namespace

TEST(FA, ReadsEveryLineWhateverItsEnd) {
    // CR LF counts as one line end, so these bytes hold six lines, one of them empty; "last" needs
    // no line end. The literal is split because the hex escape would otherwise swallow the
    // following "a" as another digit.
    std::string path = tempFile("first\r\nsecond\rthird\nvi\xC3\xB1" "a\n\nlast");
    BD doc;
    doc.add(String("kept"));
    FA reader{String(path)};
    EXPECT_EQ(reader.read(doc), nullptr);
    // One line kept from before plus six read: reading appends, so "first" lands at index 1.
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
    auto error = reader.read(doc);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(dynamic_cast<FileNotFoundError*>(error.get()), nullptr);
    EXPECT_EQ(doc.size(), 0);
}
