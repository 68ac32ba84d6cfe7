// tests/app/gedcom/gedcom_file_input_test.cpp - real GEDCOM files in every character set, read end to end.
#include "app/gedcom/gedcom_file_input.h"

#include <gtest/gtest.h>

#include "tests/app/gedcom/gedcom_fixtures.h"

#include <string>

#include "tests/app/gedcom/gedcom_test_support.h"

using namespace stirpola;
using vexomir::String;

namespace {

struct Scan {
    int code = -1;
    int indi = 0;
    int records = 0;
    bool trailer = false;
    bool found = false;  // the sample text was seen in some line
};

Scan scan(const std::string& file, const std::string& sample) {
    RV rv;
    GedcomFileInput in(rv);
    Scan s;
    s.code = in.open(String(testing_support::gedcomFixture(file)));
    for (;;) {
        bool last = in.eof();
        vexomir::BP& rec = in.next();
        if (rec.size() > 0) {
            ++s.records;
            std::string first = String::fromChars(rec.get(0)).toUtf8();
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

TEST(GedcomFileInput, AnselFileKeepsEveryLetter) {
    RV rv;
    GedcomFileInput in(rv);
    in.open(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/ansel-diacritics.ged"));
    EXPECT_EQ(in.encoding(), nullptr);
    in.next();  // header
    auto indi = testing_support::lines(in.next());
    EXPECT_EQ(indi, (std::vector<std::string>{"0 @I1@ INDI", "1 NAME José /Brontë/", "1 NOTE Łódź, Straße, ấ, Niǹ",
                                              "2 CONC ends with a diacritic"}));
    EXPECT_EQ(testing_support::lines(in.next()), (std::vector<std::string>{"0 @I2@ INDI", "1 NAME Ana /Muñoz/"}));
}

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
        const char* sniffed = GedcomFileInput::sniffEncoding(reinterpret_cast<const uint8_t*>(c.head.data()), static_cast<int>(c.head.size()));
        EXPECT_STREQ(sniffed, c.sniffed) << testing::PrintToString(c.head);
        EXPECT_STREQ(GedcomFileInput::encodingFor(c.code, sniffed), c.chosen) << testing::PrintToString(c.head) << " " << c.code;
    }
}
