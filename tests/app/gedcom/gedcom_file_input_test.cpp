// tests/app/gedcom/gedcom_file_input_test.cpp - real GEDCOM files in every character set, read end to end.
#include "app/gedcom/gedcom_file_input.h"

#include <gtest/gtest.h>

#include "tests/app/gedcom/gedcom_fixtures.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "tests/app/gedcom/gedcom_test_support.h"

using namespace stirpola;
using vexomir::String;

namespace {

// What one pass over a fixture found. The starting values are those of a file that gave nothing,
// so a reader that returns no records fails the counts and flags the tests compare.
struct Scan {
    int code = -1;
    int indi = 0;
    int records = 0;
    bool trailer = false;
    bool found = false;  // the sample text was seen in some line
};

// Reads the fixture record by record to its end and gathers the facts to compare. The sample is
// looked for in each line after conversion to UTF-8, so a wrong character set shows up as a sample
// that is not found.
Scan scan(const std::string& file, const std::string& sample) {
    RV rv;
    GedcomFileInput in(rv);
    Scan s;
    s.code = in.open(String(testing_support::gedcomFixture(file)));
    for (;;) {
        // The end is asked for before next() and acted on after the record is handled. Testing it
        // straight after next() could drop the last record, and with it the trailer.
        bool last = in.eof();
        vexomir::BP& rec = in.next();
        // An empty record is not counted, and get(0) is not asked of it.
        if (rec.size() > 0) {
            ++s.records;
            std::string first = String::fromChars(rec.get(0)).toUtf8();
            // Counts lines such as "0 @I1@ INDI": 11 characters, so the last 5 start at index 6.
            // The size test keeps size() - 5 from wrapping round on a short line.
            if (first.rfind("0 @", 0) == 0 && first.size() > 5 && first.compare(first.size() - 5, 5, " INDI") == 0) ++s.indi;
            if (first == "0 TRLR") s.trailer = true;
            for (int i = 0; i < rec.size(); ++i)
                if (String::fromChars(rec.get(i)).toUtf8().find(sample) != std::string::npos) s.found = true;
        }
        if (last) break;
    }
    return s;
}

}  // namespace

// The four UTF-16 names are bronte.ged re-encoded by gedcomFixture, so they share its code, person
// count and sample.
TEST(GedcomFileInput, ReadsEveryCharacterSet) {
    struct Case {
        const char* file;
        int code;
        const char* encoding;  // null: ANSEL mode
        int indi;
        const char* sample;
    } cases[] = {
        {"bronte.ged", RV::UTF8, "UTF8", 14, "Patrick /Brontë/"},
        {"bronte-utf16le.ged", RV::UTF8, "UnicodeLittle", 14, "Patrick /Brontë/"},
        {"bronte-utf16be.ged", RV::UTF8, "UnicodeBig", 14, "Patrick /Brontë/"},
        {"bronte-utf16le-bom.ged", RV::UTF8, "UnicodeLittle", 14, "Patrick /Brontë/"},
        {"bronte-utf16be-bom.ged", RV::UTF8, "UnicodeBig", 14, "Patrick /Brontë/"},
        {"Queen.ged", RV::UTF8, "UTF8", 4683, "Scotland’s King David I"},
        {"IrishKings-ansi.ged", RV::ANSI, "Cp1252", 178, "provinces of La Coruña"},
        {"USPresidents-ibmpc.ged", RV::IBMPC, "Cp437", 2145, "John C. Frémont"},
        {"royal92.ged", RV::ANSEL, nullptr, 3010, "1 NAME Victoria  /Hanover/"},
        {"ansel-diacritics.ged", RV::ANSEL, nullptr, 2, "1 NAME José /Brontë/"},
    };
    for (const auto& c : cases) {
        Scan s = scan(c.file, c.sample);
        EXPECT_EQ(s.code, c.code) << c.file;
        EXPECT_EQ(s.indi, c.indi) << c.file;
        EXPECT_TRUE(s.trailer) << c.file;
        EXPECT_TRUE(s.found) << c.file << ": " << c.sample;
    }
}

// ANSEL stores a diacritic before its letter, while Unicode puts a combining mark after it. The
// sample therefore has letters with one mark and one with two (ấ).
TEST(GedcomFileInput, AnselFileKeepsEveryLetter) {
    RV rv;
    GedcomFileInput in(rv);
    in.open(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/ansel-diacritics.ged"));
    // Null is the expected answer for ANSEL, which has no encoding name here.
    EXPECT_EQ(in.encoding(), nullptr);
    in.next();  // header
    auto indi = testing_support::lines(in.next());
    EXPECT_EQ(indi, (std::vector<std::string>{"0 @I1@ INDI", "1 NAME José /Brontë/", "1 NOTE Łódź, Straße, ấ, Niǹ",
                                              "2 CONC ends with a diacritic"}));
    EXPECT_EQ(testing_support::lines(in.next()), (std::vector<std::string>{"0 @I2@ INDI", "1 NAME Ana /Muñoz/"}));
}

// The first five rows show that a recognised Unicode encoding wins over the declared code. With
// plain bytes ("0 HE") the code decides: IBMPC gives Cp437, and UNICODE gives UTF8 because the
// bytes are not 16-bit.
TEST(GedcomFileInput, EncodingChoice) {
    struct Case {
        std::string head;
        const char* sniffed;
        int code;
        const char* chosen;
    } cases[] = {
        {"\xef\xbb\xbf" "0", "UTF8", RV::ANSEL, "UTF8"},
        {"\xff\xfe" "0\0", "UnicodeLittle", RV::ASCII, "UnicodeLittle"},
        {std::string("\xfe\xff\0" "0", 4), "UnicodeBig", RV::UTF8, "UnicodeBig"},
        {std::string("0\0 \0", 4), "UnicodeLittle", RV::UNICODE, "UnicodeLittle"},
        {std::string("\0" "0\0 ", 4), "UnicodeBig", RV::UNICODE, "UnicodeBig"},
        {"0 HE", "Cp1252", RV::ANSEL, nullptr},
        {"0 HE", "Cp1252", RV::ANSI, "Cp1252"},
        {"0 HE", "Cp1252", RV::IBMPC, "Cp437"},
        {"0 HE", "Cp1252", RV::UTF8, "UTF8"},
        {"0 HE", "Cp1252", RV::UNICODE, "UTF8"},
        {"0 HE", "Cp1252", RV::ASCII, "Cp1252"},
        {"0 HE", "Cp1252", RV::DEFAULT, "Cp1252"},
    };
    for (const auto& c : cases) {
        // The length is passed because some heads hold zero bytes, which would end a C string
        // early.
        const char* sniffed = GedcomFileInput::sniffEncoding(reinterpret_cast<const uint8_t*>(c.head.data()), static_cast<int>(c.head.size()));
        EXPECT_STREQ(sniffed, c.sniffed) << testing::PrintToString(c.head);
        // EXPECT_STREQ takes two null pointers as equal, which the ANSEL row relies on.
        EXPECT_STREQ(GedcomFileInput::encodingFor(c.code, sniffed), c.chosen) << testing::PrintToString(c.head) << " " << c.code;
    }
}

// A 16-bit file is read by its bytes whatever its CHAR line says; a CHAR line naming another set
// than UNICODE gets a load report line.
TEST(GedcomFileInput, Utf16FileNamingAnotherSetIsReadByItsBytesAndNoted) {
    // The note gives the named set in capitals: "ansi" is reported as ANSI. An empty note means
    // that no mismatch is expected.
    struct Case {
        const char* charLine;  // empty: no CHAR line
        bool bigEndian;
        const char* note;
    } cases[] = {
        {"1 CHAR ANSEL", false, "HEAD.CHAR MISMATCH: ANSEL named, file read as UTF-16"},
        {"1 CHAR ansi", true, "HEAD.CHAR MISMATCH: ANSI named, file read as UTF-16"},
        {"1 CHAR LATIN9", false, "HEAD.CHAR MISMATCH: LATIN9 named, file read as UTF-16"},
        {"1 CHAR UNICODE", false, ""},
        {"1 CHAR UNICODE", true, ""},
        {"", false, ""},
    };
    // The process id keeps test processes running at the same time off each other's file.
    auto path =
        std::filesystem::temp_directory_path() / ("stirpola-" + std::to_string(getpid()) + "-char16.ged");
    for (const auto& c : cases) {
        // No byte-order mark is written, so the byte order has to be found from the text itself.
        std::u16string text = u"0 HEAD\r\n";
        if (*c.charLine) text += vexomir::utf8ToUtf16(std::string(c.charLine) + "\r\n");
        text += u"0 @I1@ INDI\r\n1 NAME Zo\u00EB /\u0141\u00F3d\u017A/\r\n0 TRLR\r\n";
        std::string bytes;
        for (char16_t ch : text) {
            // Ł is U+0141, so hi is 01 and lo is 41: written 01 41 in big-endian order, 41 01 in
            // little-endian.
            char hi = static_cast<char>(ch >> 8), lo = static_cast<char>(ch & 0xFF);
            bytes += c.bigEndian ? std::string{hi, lo} : std::string{lo, hi};
        }
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // open() reads them. Each case overwrites the file of the one before.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        RV rv;
        GedcomFileInput in(rv);
        in.open(String(path.string()));
        // The note is already there after open(), before a record is read.
        EXPECT_EQ(in.charsetNote().toUtf8(), c.note) << c.charLine;
        EXPECT_STREQ(in.encoding(), c.bigEndian ? "UnicodeBig" : "UnicodeLittle") << c.charLine;
        in.next();  // header
        EXPECT_EQ(testing_support::lines(in.next()),
                  (std::vector<std::string>{"0 @I1@ INDI", "1 NAME Zoë /Łódź/"}))
            << c.charLine;
    }
    // The checks in the loop are EXPECT ones, which do not leave the test, so a failed check still
    // gets here.
    std::filesystem::remove(path);
}
